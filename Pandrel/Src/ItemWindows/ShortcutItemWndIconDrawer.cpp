/*
 * Draws one shortcut slot as layers laid over each other: the icon, its panels, the slot's button
 * frame and last the effects. Draw is the entry and returns 0 for an empty slot; the steps it
 * calls use Item without testing it, so they rely on that check. Shared icon work is left to
 * ItemIconDrawer, which gets its cool times, alter times and macros from a small adapter over the
 * console's data manager. The adapter answers null or 0 while there is no console or data manager.
 */
#include "ItemWindows/ShortcutItemWndIconDrawer.h"

#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCUserBookMarkManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCMacro.h"
#include "Handlers/NCShortCutItem.h"
#include "Handlers/NCShortcutItemManager.h"
#include "ItemWindows/NCShortcutItemWnd.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

namespace
{
// The stack count's digit cells and where the last one ends.
constexpr INT CountCellWidth = 8;
constexpr INT CountCellHeight = 10;
constexpr INT CountCells = 4;
constexpr INT CountY = 22;
// The item type whose stacks show no count.
constexpr INT UncountedItemType = 4;
// The kind a macro command's item has when it is a skill.
constexpr INT MacroSkillItemKind = 2;
// The brightness the macro's transition frames are drawn with.
constexpr DWORD TransitionBrightness = 0xFF008080;

// The running cool and alter times, as the console's data manager keeps them.
class FShortcutIconTimes : public ItemIconTimeSource
{
public:
    NCCoolTimeIcon* CoolTimeFindItem(INT ClassID, INT SubType) override
    {
        // Starts as null because the lookup hands its result back through the pointer; with no
        // data manager the null is returned as it is.
        NCCoolTimeIcon* Found = nullptr;
        if (NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr)
            Data->CoolTimeFindItem(ClassID, SubType, &Found);
        return Found;
    }
    INT IsCoolTimeProgressing(INT ClassID, INT SubType) override
    {
        NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
        return Data && Data->IsCoolTimeProgressing(ClassID, SubType) ? 1 : 0;
    }
    NAlterTimeIcon* AlterTimeFindItemUsingOriginalClassID(INT ClassID) override
    {
        NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
        return Data ? Data->AlterTimeFindItemUsingOriginalClassID(ClassID) : nullptr;
    }
    NCMacro* MacroGetByMacroID(INT MacroID) override
    {
        NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
        return Data ? Data->MacroGetByMacroID(MacroID) : nullptr;
    }
};

// The adapter holds no state, so one instance serves every drawer. It is built on the first call
// and lives until the program ends, which keeps the pointer given to the base class valid.
ItemIconTimeSource* ShortcutIconTimes()
{
    static FShortcutIconTimes Times;
    return &Times;
}
}

// InSlot is read in the initializer list for the icon size, so it must not be null. InItem may be
// null, since Draw tests it.
ShortcutItemWndIconDrawer::ShortcutItemWndIconDrawer(NCGDevice* InDevice, NCShortcutItemWnd* InSlot,
                                                     NCShortCutItem* InItem)
    : ItemIconDrawer(1, 1, InSlot->GetIconWidth(), InSlot->GetIconHeight(), ShortcutIconTimes()), Device(InDevice),
      Slot(InSlot), Item(InItem)
{
}

INT ShortcutItemWndIconDrawer::Draw()
{
    if (!Item)
        return 0;
    DrawIcon();
    DrawPanel();
    DrawButton();
    DrawEffect();
    return 1;
}

void ShortcutItemWndIconDrawer::DrawIcon()
{
    // A result of 1 means the skill icon already fills the slot. With 0 the base class draws the
    // item's own icon.
    if (IsMacro(Item) && DrawIcon_ItemTransition(Item->ClassID))
        return;
    ItemIconDrawer::DrawIcon(Device, Item);
}

// While a running macro's current command waits out its delay, the slot shows the icon of the
// skill that command uses, when the player has it, and the command's index feeds the macro's
// transition effect, which plays over the icon box when the running command changes.
INT ShortcutItemWndIconDrawer::DrawIcon_ItemTransition(INT MacroID)
{
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    NCMacro* Macro = Data ? Data->MacroGetByMacroID(MacroID) : nullptr;
    if (!Macro)
        return 0;
    INT bDrawn = 0;
    const INT Index = Macro->GetProgressIndex();
    if (Macro->IsRunning() && Macro->GetCommandDelay(Index) > 0.f)
    {
        INT SkillID = 0;
        INT Kind = 0;
        Macro->GetMacroItem(Index, SkillID, Kind);
        // Both tests must pass for the skill icon to replace the macro's own; otherwise bDrawn
        // stays 0 and the caller draws the usual icon.
        if (Kind == MacroSkillItemKind && Data->IsContainsCurrentSkill(SkillID))
        {
            const TCHAR* IconName = NMagicSkillDataManager::GetObjPtr()->GetMSIcon(SkillID, 1, 0);
            DrawStretch(Device, NWndUtil::LoadTexture(FString(IconName ? IconName : TEXT("")), 1));
            bDrawn = 1;
        }
        // Fed only while the command waits, whether or not its skill icon was drawn.
        Macro->GetTransition().Update(Index);
    }
    // Outside the block above, so a frame the transition still offers is drawn even when the macro
    // has stopped or has no delay. Coming after the skill icon, it lies over it.
    if (UTexture* Frame = Macro->GetTransition().GetTransitionMaterial())
        Device->DrawBrightenTexture(X, Y, Width, Height, 0, 0, Width, Height, Frame,
                                    static_cast<INT>(TransitionBrightness));
    return bDrawn;
}

void ShortcutItemWndIconDrawer::DrawMacroEffect()
{
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    if (const NCMacro* Macro = Data ? Data->MacroGetByMacroID(Item->ClassID) : nullptr)
        DrawMacroText(Device, Macro->GetAcronym());
}

void ShortcutItemWndIconDrawer::DrawPanel()
{
    // The two panels are independent and may both be drawn, the look-change one on top.
    if (Item->IsEnableIconPanel())
        DrawStretch(Device, Item->GetIconPanel());
    if (Item->LookChangeIconPanelTex)
        DrawStretch(Device, Item->LookChangeIconPanelTex);
}

void ShortcutItemWndIconDrawer::DrawButton()
{
    Slot->DrawButtonFrame(Device);
}

void ShortcutItemWndIconDrawer::DrawEffect()
{
    if (IsDisableSkillIcon(Item))
        DrawEffectWithDisableSkill();
    else
        DrawEffectWithDefault();
}

void ShortcutItemWndIconDrawer::DrawEffectWithDisableSkill()
{
    // Cool time goes first so that the inactivity texture covers it. No count, text, toggle or
    // lock is drawn for a disabled skill.
    if (IsNeedToShowCoolTime(Item))
        DrawCoolTime(Device, Item);
    DrawDisableSkillEffect(Device, Slot->GetIconInactivityTexture());
}

// Later calls paint over earlier ones, so the order here is the stacking order, with the lock on
// top. The tests are separate, and one item can get several effects.
void ShortcutItemWndIconDrawer::DrawEffectWithDefault()
{
    if (IsNeedToShowCount())
        DrawCountOfStack();
    if (IsMacro(Item))
        DrawMacroEffect();
    if (IsBookmark(Item))
        DrawBookmarkEffect();
    if (IsToggle())
        DrawToggleEffect(Device, Slot->GetIconToggleTexture(), 1, 1, GetWidth(), GetHeight());
    if (IsNeedToShowChangedEffect(Item))
        DrawChangedEffect(Device);
    if (IsRecipe(Item))
        DrawRecipeEffect(Device, Slot->GetIconRecipeTexture());
    // A macro takes its own cool time path without asking IsNeedToShowCoolTime, and the else keeps
    // the ordinary cool time from being drawn as well.
    if (IsMacro(Item))
        DrawCoolTimeOfMacro(Device, Item);
    else if (IsNeedToShowCoolTime(Item))
        DrawCoolTime(Device, Item);
    if (IsNeedToShowAlterTime(Item))
        DrawAlterTime(Device, Item);
    if (IsNeedToShowUltimateEffect(Item))
        DrawUltimateEffect(Device, Item);
    DrawLockedEffect(Device, Item);
}

INT ShortcutItemWndIconDrawer::IsNeedToShowCount() const
{
    // All three conditions must hold: an item shortcut, a stackable item, and a type other than 4.
    return Item->GetShortcutType() == NCShortcutItemManager::SCT_Item && Item->IsStackable() &&
                   Item->ItemType != UncountedItemType
               ? 1
               : 0;
}

void ShortcutItemWndIconDrawer::DrawCountOfStack()
{
    NCShortcutItemManager* Manager = GConsoleWnd ? GConsoleWnd->GetShortcutItemManager() : nullptr;
    if (!Manager)
        return;
    const FString Text = MakeStackCountText(Item->ItemNum);
    // Right-aligns the text in four cells of 8 pixels. "25" has length 2, so it starts at (4 - 2)
    // * 8 = 16 and ends at 32; four characters start at 0. Text longer than four would start left
    // of the slot.
    Device->DrawSpecialDigit(Manager->GetShortCutCountTexture(), CountCellWidth, CountCellHeight,
                             (CountCells - Text.Len()) * CountCellWidth, CountY, 0, *Text, 0);
}

INT ShortcutItemWndIconDrawer::IsToggle() const
{
    // Any one of the three is enough. The conditional applies to the whole "or" chain, so the
    // result is exactly 1 or 0.
    return ItemIconDrawer::IsToggle(Item) || Item->IsAutoEquip() || Item->GetIsToggle() ? 1 : 0;
}

void ShortcutItemWndIconDrawer::DrawBookmarkEffect()
{
    // For a bookmark shortcut ClassID is the key of the bookmark, as it is the macro's ID for a
    // macro; both titles go through DrawMacroText.
    DrawMacroText(Device, NCUserBookMarkManager::GetObjPtr()->getBookMarkIconTitle(Item->ClassID));
}
