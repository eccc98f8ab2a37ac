/*
 * Runs one shortcut slot as a button that shows a shortcut, uses it on a click and can be dragged
 * from and dropped on. SetItem binds the slot to a shortcut id and caches the manager's item for
 * it; painting, clicking and dragging then work through that pointer. A drag starts in
 * OnMouseMove, which notes the source on the dragged item, and the receiving slot's OnDropItem
 * reads those notes and sends a registration to the console instead of changing its own pointer.
 * m_ShortcutID names the registered shortcut, while m_SlotID separately selects the key label and
 * is passed on for the tooltip.
 */
#include "ItemWindows/NCShortcutItemWnd.h"

#include "Texture.h"
#include "ItemWindows/ShortcutItemWndIconDrawer.h"

#include "ParamStack.h"
#include "Binding/ScriptStructsClientData.h"
#include "Console/NCOptionManager.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/NCShortcutManager.h"
#include "Handlers/NCShortcutUseServices.h"
#include "Window/NCGDevice.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"
#include "Window/NCParam.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

#include <initializer_list>

IMPLEMENT_SCRIPT_CLASS(NCShortcutItemWnd)

namespace
{
// Key and modifier names are appended to this, as are the fixed names "Ellipsis" and "AND", to
// form the name of a label texture.
constexpr const TCHAR* KeyTexturePrefix = TEXT("QvUI_CT1.ShortcutWnd_DF_Key_");

NCShortcutItemManager* SlotManager()
{
    return GConsoleWnd ? GConsoleWnd->GetShortcutItemManager() : nullptr;
}

// Sends a registration: type, shortcut id, id, level, sub-level, then the further values.
void RegisterShortcut(INT Type, INT ShortcutID, INT ID, const NCItem& Item, std::initializer_list<INT> Further)
{
    if (!GConsoleWnd)
        return;
    // The receiver gets a plain list of 64-bit values, so their order carries the meaning: five
    // fixed ones, then as many as the caller adds. Three further values make a stack of eight.
    QvParamStack Stack;
    for (const INT Value : {Type, ShortcutID, ID, Item.Level, Item.SubLevel})
        Stack.PushBack(static_cast<SQWORD>(Value));
    for (const INT Value : Further)
        Stack.PushBack(static_cast<SQWORD>(Value));
    GConsoleWnd->RequestShortCutReg(Stack);
}

// A shortcut registered again under another id, as it is.
void RegisterShortcutItem(const NCShortCutItem& Item, INT ShortcutID)
{
    const INT Type = Item.GetShortcutType();
    // Items and recipes are registered by their server id, the other types by class id.
    // DropFromWindow makes the same choice for what comes from other windows.
    const INT ID = Type == NCShortcutItemManager::SCT_Item || Type == NCShortcutItemManager::SCT_Recipe ? Item.ServerID
                                                                                                        : Item.ClassID;
    // Passes on the owner kind and both disabled values, so a moved shortcut keeps them.
    RegisterShortcut(Type, ShortcutID, ID, Item, {Item.OwnerKind, Item.bDisabled, Item.iSkillDisabled});
}

// Compares whole names, unlike the InStr tests in DropFromWindow, which accept a name that merely
// contains the text.
UBOOL NameIs(const FString& Name, std::initializer_list<const TCHAR*> Names)
{
    for (const TCHAR* Each : Names)
    {
        if (Name.Equals(Each))
            return 1;
    }
    return 0;
}

UBOOL IsActionSource(const FString& Name)
{
    return NameIs(Name, {TEXT("ActionBasicItem"), TEXT("ActionPartyItem"), TEXT("ActionSocialItem"),
                         TEXT("PetActionWnd"), TEXT("SummonedActionWnd"), TEXT("SummonedActionWnd2"),
                         TEXT("SummonedActionWnd3"), TEXT("SummonedActionWnd_Before"), TEXT("ItemBookMarkItem"),
                         TEXT("ActionMarkItem")});
}
}

INT NCShortcutItemWnd::SetItem(INT ShortcutID)
{
    guard(NCShortcutItemWnd::SetItem);
    // Stored before the lookup, so a slot whose shortcut is empty still knows its id and can take
    // a drop.
    m_ShortcutID = ShortcutID;
    NCShortcutItemManager* Manager = SlotManager();
    m_pItem = Manager ? Manager->GetShortcutItem(ShortcutID) : nullptr;
    if (!m_pItem)
        return 0;
    m_pItem->ResetIsToggleSkill();
    m_pItem->ResetIsMagicSkillToChange();
    m_pItem->ResetUltimateSkill();
    // A slot whose shortcut is unused is silenced.
    SetDefaultSoundOn(m_pItem->IsUsed());
    ClearTooltipInfo();
    return 1;
    unguard;
}

INT NCShortcutItemWnd::DeleteItem()
{
    guard(NCShortcutItemWnd::DeleteItem);
    // -1 marks a slot bound to no shortcut, the state that Clear leaves behind. Deleting keeps
    // m_ShortcutID, so the emptied slot can be dropped on again.
    if (m_ShortcutID == -1)
        return 0;
    if (NCShortcutItemManager* Manager = SlotManager())
        Manager->DeleteShortcutItem(m_ShortcutID);
    ClearTooltipInfo();
    return 1;
    unguard;
}

void NCShortcutItemWnd::SetShortcutSlotID(INT SlotID)
{
    // An invalid id is ignored and the earlier one stays in force.
    if (NCShortcutItemManager::IsValidShortcutID(SlotID))
        m_SlotID = SlotID;
}

void NCShortcutItemWnd::ClearTooltipInfo()
{
    if (TooltipInfo* Info = GetTooltipInfo())
        Info->Clear();
}

UBOOL NCShortcutItemWnd::HoldsUsedItem() const
{
    return m_pItem && m_pItem->IsUsed();
}

// Unbinds the slot without telling the manager, so the shortcut itself stays registered;
// DeleteItem is the call that removes it.
void NCShortcutItemWnd::Clear()
{
    m_ShortcutID = -1;
    m_pItem = nullptr;
    ClearTooltipInfo();
}

INT NCShortcutItemWnd::OnCreate()
{
    guard(NCShortcutItemWnd::OnCreate);
    m_pItem = nullptr;
    m_pIconToggle = NWndUtil::LoadTexture(TEXT("Qv_SkillTime.ToggleEffect.ToggleEffect001"), 1);
    m_pIconRecipe = NWndUtil::LoadTexture(TEXT("QvUI_ch3.ShortcutWnd.shortcut_recipeicon"), 1);
    m_pIconInActivity = NWndUtil::LoadTexture(TEXT("QvUI_CH3.Etc.IconBox"), 1);
    SetForeground(TEXT("QvUI_CH3.Etc.menu_outline"));
    SetBackground(TEXT("QvUI_CH3.Etc.menu_outline_down"));
    return NCButton::OnCreate();
    unguard;
}

INT NCShortcutItemWnd::OnDestroy()
{
    m_pItem = nullptr;
    return NCButton::OnDestroy();
}

INT NCShortcutItemWnd::OnClickButton()
{
    guard(NCShortcutItemWnd::OnClickButton);
    NCButton::OnClickButton();
    if (!HoldsUsedItem() || !m_pItem->IsActivity() || !GConsoleWnd)
        return 1;
    // In reserved mode a click does not use the shortcut: it records the id with the manager and
    // raises an event that carries it as "Slot". The toggle action selected further down is
    // updated in both modes.
    if (m_bUseReservedShortcut)
    {
        if (NCShortcutItemManager* Manager = SlotManager())
            Manager->SetReservedShortcutItemNo(m_ShortcutID);
        NCParam Param;
        Param.AddParam(TEXT("Slot"), m_ShortcutID);
        ExecuteUIEvent(ReservedShortcutClickEvent, Param.GetText());
    }
    else
        GConsoleWnd->UseShortcut(m_ShortcutID, 0, 0);
    if (NCDataManager* Data = GConsoleWnd->GetDataManager())
        Data->ChangeCurrentSelectedToggleAction(m_pItem->ClassID);
    return 1;
    unguard;
}

INT NCShortcutItemWnd::OnRButtonDown(WPARAM, LPARAM)
{
    guard(NCShortcutItemWnd::OnRButtonDown);
    NCShortcutItemManager* Manager = SlotManager();
    if (m_ShortcutID == -1 || !m_pItem || !Manager)
        return 1;
    // Turns the current state round: 0 asks for 1, and any other value asks for 0.
    const INT bSwitchTo = m_pItem->GetAutoEquip() == 0 ? 1 : 0;
    NCShortcutUseServices* Services = GConsoleWnd ? GConsoleWnd->GetShortcutUseServices() : nullptr;
    // Switching shots by right click applies just while the console's own automatic soul shots are
    // not in use. The macro switch below does not depend on that setting.
    if (!NConsoleWnd::IsUseAutoSoulShot() && m_pItem->ItemType != -1 && Services &&
        Services->IsSoulShotItem(m_pItem->ClassID))
        Manager->RequestAutoSoulShot(m_pItem->ClassID, bSwitchTo);
    if (m_pItem->GetShortcutType() == NCShortcutItemManager::SCT_Macro)
        Manager->SetAutoMacro(m_pItem->ClassID, bSwitchTo);
    return 1;
    unguard;
}

INT NCShortcutItemWnd::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCShortcutItemWnd::OnMouseMove);
    // Starts a drag when the pushed button is moved with the left mouse button held. The test for
    // DDS_None keeps further moves from starting it again while it is under way.
    if (GetButtonState() == BS_Pushed && (wParam & MK_LBUTTON) && HoldsUsedItem() && GConsoleWnd &&
        GConsoleWnd->GetDragDropState(nullptr, nullptr) == NConsoleWnd::DDS_None)
    {
        // DropFromSlot reads the shortcut id back from here to know where a displaced shortcut has
        // to go, and OnDropItem gets this slot back as the source window.
        m_pItem->DragSrcReserved = m_ShortcutID;
        m_pItem->DragSrcName = GetName();
        GConsoleWnd->SetDragDropState(1, m_pItem, m_pItem->GetCursorTex(), this);
    }
    return NCButton::OnMouseMove(wParam, Point);
    unguard;
}

// A release outside the slot removes its shortcut, unless a window lies under the point or the
// point is within the margin of the slot's edge.
INT NCShortcutItemWnd::OnDragButton(INT X, INT Y)
{
    guard(NCShortcutItemWnd::OnDragButton);
    NCVirtualWndMain* Main = GetMain();
    if (Main && Main->FindPandrel(X, Y))
        return 1;
    const NCRect Rect = GetWindowRect();
    // Pulls the point towards the slot by the margin on whichever axis it lies outside. Were the
    // margin 10 and the left edge at 100, a release at 97 would become 107 and count as inside,
    // while one at 85 would become 95 and still be outside.
    if (X < Rect.X)
        X += DragOutMargin;
    else if (X > Rect.X + Rect.Width)
        X -= DragOutMargin;
    if (Y < Rect.Y)
        Y += DragOutMargin;
    else if (Y > Rect.Y + Rect.Height)
        Y -= DragOutMargin;
    if (!(IsShowWindow(0) && IsFocus(X, Y)))
        DeleteItem();
    return 1;
    unguard;
}

INT NCShortcutItemWnd::OnDropItem(WPARAM Dragged, LPARAM Point)
{
    guard(NCShortcutItemWnd::OnDropItem);
    NCButton::OnDropItem(Dragged, Point);
    if (NCShortcutItemManager::IsShortcutWndLocked() || !GConsoleWnd)
        return 1;
    UObject* DraggedObject = nullptr;
    NCWindowBase* Source = nullptr;
    GConsoleWnd->GetDragDropState(&DraggedObject, &Source);
    // The drag state holds a general object; a drag of something other than an item ends here with
    // no effect.
    auto* DraggedItem = Cast<NCItem>(DraggedObject);
    if (!DraggedItem)
        return 1;
    auto* SourceSlot = Cast<NCShortcutItemWnd>(Source);
    auto* DraggedShortcut = Cast<NCShortCutItem>(DraggedItem);
    // A shortcut dragged from another slot is moved or exchanged. An item from elsewhere is judged
    // by its source's name, and a drag without a source window is ignored.
    if (SourceSlot && DraggedShortcut)
        DropFromSlot(*SourceSlot, *DraggedShortcut);
    else if (Source)
        DropFromWindow(*DraggedItem);
    return 1;
    unguard;
}

void NCShortcutItemWnd::DropFromSlot(NCShortcutItemWnd& Source, NCShortCutItem& Dragged)
{
    NCShortcutItemManager* Manager = SlotManager();
    // Dropping a shortcut back on its own slot changes nothing.
    if (&Dragged == m_pItem || !Manager)
        return;
    // This slot's shortcut is copied before the registration below can replace it, as the copy is
    // what goes to the source. Dragging shortcut 3 onto 7 registers the dragged one under 7 and
    // then the old content of 7 under 3; if 7 held nothing in use, the source slot deletes its
    // shortcut instead, which makes it a move.
    auto* Previous = new NCShortCutItem;
    if (m_pItem)
        Previous->CopyItem(*m_pItem);
    const INT SourceID = Dragged.DragSrcReserved;
    RegisterShortcutItem(Dragged, m_ShortcutID);
    if (Previous->IsUsed())
    {
        RegisterShortcutItem(*Previous, SourceID);
        // The registration does not carry the automatic shot state, so it is requested separately
        // for whichever of the two shortcuts has it, after both are in place.
        if (Previous->IsAutoEquip())
            Manager->RequestAutoSoulShot(Previous->ClassID, Previous->GetAutoEquip());
    }
    else
        Source.DeleteItem();
    if (Dragged.IsAutoEquip())
        Manager->RequestAutoSoulShot(Dragged.ClassID, Dragged.GetAutoEquip());
    delete Previous;
}

// Picks the type, the id and the further values from the name of the window the drag came from,
// and sends nothing for a name it does not know.
void NCShortcutItemWnd::DropFromWindow(const NCItem& Dragged)
{
    const FString& From = Dragged.DragSrcName;
    if (From.IsEmpty())
        return;
    // A real item needs both an item type and a positive server id, since the server id is what
    // gets registered.
    const UBOOL bHeldItem = Dragged.ItemType != -1 && Dragged.ServerID > 0;
    UBOOL bRegistered = 1;
    if (From.InStr(TEXT("InventoryItem")) != INDEX_NONE || From.InStr(TEXT("EquipItem")) != INDEX_NONE)
    {
        // The assignment inside the condition is intended: bRegistered records whether a
        // registration was sent, and the end of the method relies on it. The further value stands
        // where RegisterShortcutItem sends OwnerKind: 1 from the inventory or equipment, 2 from
        // the pet inventory.
        if ((bRegistered = bHeldItem))
            RegisterShortcut(NCShortcutItemManager::SCT_Item, m_ShortcutID, Dragged.ServerID, Dragged, {1});
    }
    else if (NameIs(From, {TEXT("PetInvenWnd")}))
    {
        if ((bRegistered = bHeldItem))
            RegisterShortcut(NCShortcutItemManager::SCT_Item, m_ShortcutID, Dragged.ServerID, Dragged, {2});
    }
    else if (NameIs(From, {TEXT("MacroItem"), TEXT("SkillItem")}) || From.InStr(TEXT("ASkillItem")) != INDEX_NONE)
        RegisterShortcut(Dragged.ItemSubType, m_ShortcutID, Dragged.ClassID, Dragged,
                         {1, Dragged.bDisabled, Dragged.iSkillDisabled});
    else if (IsActionSource(From))
    {
        // Class ids 0 to 14 send 1 and 15 to 27 send 2, so class id 20 sends 2. The remaining ids
        // send just the five fixed values.
        if (Dragged.ClassID >= 0 && Dragged.ClassID <= 14)
            RegisterShortcut(Dragged.ItemSubType, m_ShortcutID, Dragged.ClassID, Dragged, {1});
        else if (Dragged.ClassID >= 15 && Dragged.ClassID <= 27)
            RegisterShortcut(Dragged.ItemSubType, m_ShortcutID, Dragged.ClassID, Dragged, {2});
        else
            RegisterShortcut(Dragged.ItemSubType, m_ShortcutID, Dragged.ClassID, Dragged, {});
    }
    else if (NameIs(From, {TEXT("RecipeItem")}))
    {
        if ((bRegistered = Dragged.ServerID > 0))
            RegisterShortcut(NCShortcutItemManager::SCT_Recipe, m_ShortcutID, Dragged.ServerID, Dragged, {1});
    }
    else
        bRegistered = 0;
    NCShortcutItemManager* Manager = SlotManager();
    // Once something has been registered over a shortcut with automatic use on, that use is
    // switched off for its class. A refused drop leaves it running.
    if (bRegistered && m_pItem && m_pItem->IsAutoEquip() && Manager)
        Manager->RequestAutoSoulShot(m_pItem->ClassID, 0);
}

INT NCShortcutItemWnd::GetIconWidth() const
{
    // Leaves room for the frame: a slot 36 wide gets an icon 32 wide. The height follows the same
    // rule.
    return static_cast<INT>(m_fWidth - 4.f);
}

INT NCShortcutItemWnd::GetIconHeight() const
{
    return static_cast<INT>(m_fHeight - 4.f);
}

void NCShortcutItemWnd::DrawActivityShortCut(NCGDevice* Device)
{
    ShortcutItemWndIconDrawer Drawer(Device, this, m_pItem);
    Drawer.Draw();
}

void NCShortcutItemWnd::DrawButtonFrame(NCGDevice* Device)
{
    DrawButton(Device);
}

INT NCShortcutItemWnd::OnPaint(NCGDevice* Device)
{
    guard(NCShortcutItemWnd::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(m_fX - 6.f, m_fY - 6.f, m_fWidth + 6.f, m_fHeight + 6.f);
    if (HoldsUsedItem())
    {
        // The full drawer is for a shortcut that can be used now. A disabled, inactive or still
        // cooling one gets its plain icon and the button, with the inactivity box laid over them.
        if (m_pItem->IsActivity() && !m_pItem->bDisabled && m_pItem->GetRemainReuseDelay() == 0.f)
            DrawActivityShortCut(Device);
        else
        {
            const INT Width = GetIconWidth();
            const INT Height = GetIconHeight();
            Device->DrawTexture(1, 1, Width, Height, m_nClipOffsetX, m_nClipOffsetY, Width, Height,
                                m_pItem->GetIconTex(), static_cast<BYTE>(255), 1);
            DrawButton(Device);
            Device->DrawTexture(1, 1, 33, 33, 0, 0, 32, 32, m_pIconInActivity, static_cast<BYTE>(255), 1);
        }
        // Drawn after the icon and button so that the key stays readable on top of them.
        DrawKeyLabel(Device);
        if (NCShortcutItemManager* Manager = SlotManager())
            Manager->UpdateActionGroupToggleEffect();
    }
    else if (m_bAlwaysShowOutline)
    {
        // An empty slot shows its outline as if at rest, even when it is being pressed. The real
        // state is put back at once because the rest of the button still depends on it.
        const INT SavedState = m_nButtonState;
        m_nButtonState = BS_Normal;
        DrawButton(Device);
        m_nButtonState = SavedState;
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

INT NCShortcutItemWnd::OnPostPaint(NCGDevice* Device)
{
    guard(NCShortcutItemWnd::OnPostPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetOrg(Rect.X, Rect.Y);
    Device->SetClip(Rect);
    if (TooltipInfo* Info = GetTooltipInfo())
    {
        // Called for an empty slot too, with a null item, so the manager decides from the slot id
        // what the tooltip holds. The energy and reuse updates come after it because they work on
        // the info it was given.
        if (NCTooltipManager* Manager = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr)
            Manager->MakeTooltipInfoShortcut(m_pItem, m_SlotID, Info);
        if (m_pItem)
        {
            NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
            if (m_pItem->ZB_MaxEnergy > 0 && Inventory &&
                Inventory->GetItemEnergy(m_pItem->ServerID, m_pItem->ZB_CurrentEnergy, m_pItem->ZB_MaxEnergy))
                m_pItem->UpdateEnergyLine(Info);
            m_pItem->UpdateRemainReuseDelay(Info);
        }
        GetTooltip()->DrawTooltip(Device, Info, 0.f, 0.f, Rect.X, Rect.Y, Rect.Width, Rect.Height);
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

void NCShortcutItemWnd::DrawKeyLabel(NCGDevice* Device)
{
    NCShortcutManager* Keys = GConsoleWnd ? GConsoleWnd->GetShortcutManager() : nullptr;
    FShortcutCommandItem Command;
    // A slot without an id, or with no key found for it, gets no label.
    if (Keys && m_SlotID >= 0 && Keys->GetKeyFromReserved(m_SlotID, Command))
        DrawShortCutCommandTexture(Device, Command);
}

void NCShortcutItemWnd::DrawShortCutCommandTexture(NCGDevice* Device, const FShortcutCommandItem& Command)
{
    NCShortcutItemManager* Manager = SlotManager();
    if (!Manager)
        return;
    const auto Texture = [Manager](const FString& Name) {
        return Manager->GetShortCutTexture(FString(KeyTexturePrefix) + Name);
    };
    const auto DrawModifier = [Device](UTexture* Modifier) {
        // The result tells whether a texture was there, which decides if the key below has to make
        // room for a modifier.
        if (!Modifier)
            return 0;
        Device->DrawTexture(0, 0, 12, 11, 0, 0, 12, 11, Modifier, static_cast<BYTE>(255), 1);
        return 1;
    };
    // Two modifiers and a key do not fit in the label, so the ellipsis stands for all three.
    if (!Command.Key.IsEmpty() && !Command.subkey1.IsEmpty() && !Command.subkey2.IsEmpty())
    {
        DrawModifier(Texture(TEXT("Ellipsis")));
        return;
    }
    UBOOL bModifier = 0;
    for (const FString* Modifier : {&Command.subkey1, &Command.subkey2})
    {
        if (!Modifier->IsEmpty())
            bModifier |= DrawModifier(Texture(*Modifier));
    }
    // The parts sit side by side: the modifier from 0 to 12, the joining sign from 11 to 16,
    // overlapping it by one, and the key from 16. Without a drawn modifier the key starts at 0.
    if (bModifier)
        Device->DrawTexture(11, 0, 5, 9, 0, 0, 5, 9, Texture(TEXT("AND")), static_cast<BYTE>(255), 1);
    UTexture* Key = Command.Key.IsEmpty() ? nullptr : Texture(Command.Key);
    if (Key)
        Device->DrawTexture(bModifier ? 16 : 0, 0, Key->GetUSize(), Key->GetVSize(), 0, 0, Key->GetUSize(), Key->GetVSize(), Key,
                            static_cast<BYTE>(255), 1);
}
