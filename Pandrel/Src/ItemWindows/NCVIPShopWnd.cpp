/*
 * Paints two scrolling panes, one with details of the items given to it and one with needed items
 * and their counts. Both use the same row layout and keep their item names in a VIPShopNameRows,
 * which owns one child control per row. Icons and text are painted afresh under an origin shifted
 * by the scroll offset, but the names are real child windows, so OnScrolled has to move them to
 * match. The first pane copies items into entries made in OnCreate and completes them from the
 * game data; with one item it paints a detail view, with more a list of icon rows.
 */
#include "ItemWindows/NCVIPShopWnd.h"

#include "Binding/ScriptStructsItem.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCNameCtrl.h"
#include "GameData.h"
#include "ItemData.h"
#include "ItemWindows/NCItem.h"
#include "ParamStack.h"
#include "Texture.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"

#include <algorithm>

IMPLEMENT_SCRIPT_CLASS(NCVIPShopItemInfoWnd)
IMPLEMENT_SCRIPT_CLASS(NCVIPShopNeededItemWnd)

namespace
{
using Rows = VIPShopRowLayout;

// The system strings that label the detail view's rows.
enum EStatLabel : INT
{
    LabelWeight = 52,
    LabelPhysicalDamage = 94,
    LabelPhysicalDefense = 95,
    LabelAvoid = 97,
    LabelMagicalDamage = 98,
    LabelMagicalDefense = 99,
    LabelAttackSpeed = 111,
    LabelShieldRate = 317,
    LabelMpBonus = 388,
    LabelSoulshots = 404,
    LabelSpiritshots = 496,
};

constexpr INT TitleGap = 20;
constexpr INT FirstTitleGap = 12;
constexpr INT RowGap = 4;
constexpr INT DescriptionMargin = 24;
constexpr INT InfoNameMargin = 64;
constexpr INT DetailFrameX = 9;
constexpr INT DetailFrameY = 3;
constexpr INT DetailIconX = 10;
constexpr INT DetailIconY = 4;
constexpr INT StatX = 10;
// Weapon types 1 to 18 are looked up by name; any other type leaves the name part of the title
// empty.
constexpr INT LastNamedWeaponType = 18;
// Either bit marks an item of type 1 as a shield in DrawTypeRows; the mask comes to 0x180.
constexpr SQWORD ShieldSlotBits = 0x100 | 0x80;

// Scales the whole texture into a square of the given size. A null texture is skipped, so callers
// can pass optional icons and panels directly.
void DrawWhole(NCGDevice* Device, INT X, INT Y, INT Size, UTexture* Texture)
{
    if (Texture)
        Device->DrawTexture(X, Y, Size, Size, 0, 0, Texture->GetUSize(), Texture->GetVSize(), Texture, 255, 0);
}

UTexture* LoadNamed(const FString& Name)
{
    // An empty name gives null without a load, so an item without extra icons does not ask for
    // them.
    return Name.IsEmpty() ? nullptr : NCObject::LoadTexture(Name, 0);
}

INT TextWidth(const FString& Text, const FontDrawInfo& Font)
{
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*Text, Size, &Font, 0, 0, nullptr, 0);
    return static_cast<INT>(Size.Width);
}

FString SystemString(INT Index)
{
    // Before the game data exists a label is just empty, and the row is drawn with its value
    // alone.
    return GQvGameData ? GQvGameData->GetSystemString(Index) : FString();
}

FString Number(INT Value)
{
    return FString::Printf(TEXT("%d"), Value);
}

// The pane's top-left corner as the origin, clipped to the pane.
void BeginPanePaint(NCGDevice* Device, NCWnd& Pane)
{
    const NCRect Rect = Pane.GetWindowRect();
    Device->SetOrg(Rect.X, Rect.Y);
    Device->SetClip(Rect);
}

void EndPanePaint(NCGDevice* Device)
{
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
}
}

void VIPShopRowLayout::DrawRowIcon(NCGDevice* Device, INT Row, UTexture* Frame, UTexture* Icon, UTexture* Panel)
{
    const INT Top = RowHeight * Row;
    // The order stacks them: the frame at the bottom, the icon on it and the panel over the icon.
    DrawWhole(Device, FrameX, Top + FrameTop, FrameSize, Frame);
    DrawWhole(Device, IconX, Top + IconTop, IconSize, Icon);
    DrawWhole(Device, IconX, Top + IconTop, IconSize, Panel);
}

// VIPShopNameRows

NCNameCtrl* VIPShopNameRows::Place(NCScrollWnd& Pane, INT Slot, INT Width, QvParamStack& Values,
                                   UBOOL bShowStackNumber)
{
    guard(VIPShopNameRows::Place);
    if (Slot < 0 || Slot >= SlotCount)
        return nullptr;
    // Whatever the slot held is released first, so filling a row again does not leave two names on
    // top of each other.
    ReleaseSlot(Pane, Slot);
    auto* Name = new NCNameCtrl;
    // Rows are painted shifted by the scroll offset, and a child window has to include that offset
    // itself to line up with its row in a pane that is already scrolled.
    const FLOAT Top = static_cast<FLOAT>(Rows::RowHeight * Slot + Rows::NameTop) + Pane.GetScrollOffsetY();
    Name->SetPosition(static_cast<FLOAT>(Rows::NameX), Top, static_cast<FLOAT>(Width),
                      static_cast<FLOAT>(Rows::NameHeight), 0, 0, 3);
    // A control the pane does not take is deleted at once, and the slot stays null. One that is
    // accepted belongs to m_Slots; the returned pointer is good until the slot is released or
    // refilled.
    if (!Pane.RegisterChildWindow(Name, NameStyle))
    {
        delete Name;
        return nullptr;
    }
    if (!bShowStackNumber)
        Name->SetShowStackNumber(0);
    Name->SetNameData(Values, NCNameCtrl::NCT_Item, NCNameCtrl::NCA_Left);
    m_Slots[Slot] = Name;
    return Name;
    unguard;
}

void VIPShopNameRows::ReleaseSlot(NCScrollWnd& Pane, INT Slot)
{
    // A reference to the array element, so that setting it to null at the end clears the slot
    // itself.
    NCNameCtrl*& Name = m_Slots[Slot];
    if (!Name)
        return;
    // Unregistered before the delete, so the pane is not left holding a control that no longer
    // exists.
    if (NCWndHandle* Handle = Name->GetHandle())
        Pane.UnRegisterChildWindow(Handle);
    delete Name;
    Name = nullptr;
}

void VIPShopNameRows::Release(NCScrollWnd& Pane)
{
    for (INT Slot = 0; Slot < SlotCount; ++Slot)
        ReleaseSlot(Pane, Slot);
}

// Shifts the names by Dy and, on request, hides those wholly above or below the pane. In a pane
// 200 high, a name 20 high at -30 ends at -10 and is hidden; at -10 it ends at 10 and is shown. A
// Dy of 0 just brings the visibility up to date.
void VIPShopNameRows::Move(NCScrollWnd& Pane, FLOAT Dy, UBOOL bHideOutside)
{
    const NCRect PaneRect = Pane.GetWindowRect();
    for (NCNameCtrl* Name : m_Slots)
    {
        if (!Name)
            continue;
        Name->MoveWindow(0.f, Dy, 0.f);
        if (!bHideOutside)
            continue;
        const NCRect Rect = Name->GetWindowRect();
        const FLOAT Top = Rect.Y - PaneRect.Y;
        if (Top > PaneRect.Height || Top + Rect.Height < 0.f)
            Name->HideWindow();
        else
            Name->ShowWindow();
    }
}

// NCVIPShopItemInfoWnd

const NCItem* NCVIPShopItemInfoWnd::GetItem(INT Index) const
{
    // An index out of range gives null, as does an entry before OnCreate or after OnDestroy.
    return Index >= 0 && Index < MaxEntries ? m_Items[Index].get() : nullptr;
}

INT NCVIPShopItemInfoWnd::OnCreate()
{
    guard(NCVIPShopItemInfoWnd::OnCreate);
    NCScrollWnd::OnCreate();
    m_pIconFrame = NCObject::LoadTexture(Rows::IconFrameTexture, 1);
    // The entries are made once and reused: Clear empties them, and SetItemInfo refuses an index
    // whose entry does not exist.
    for (auto& Item : m_Items)
        Item = std::make_unique<NCItem>();
    return 1;
    unguard;
}

INT NCVIPShopItemInfoWnd::OnDestroy()
{
    guard(NCVIPShopItemInfoWnd::OnDestroy);
    // Comes first because it takes the name controls out of the pane, which must happen while the
    // pane still exists.
    Clear();
    for (auto& Item : m_Items)
        Item.reset();
    return NCScrollWnd::OnDestroy();
    unguard;
}

void NCVIPShopItemInfoWnd::SetItemInfo(INT Index, const FItemInfo& Info)
{
    guard(NCVIPShopItemInfoWnd::SetItemInfo);
    // A short-lived item that carries the loaded textures to the other overload, which copies it
    // into the entry.
    NCItem Temporary(Info);
    Temporary.IconTex = LoadNamed(Temporary.IconName);
    Temporary.IconTexEx1 = LoadNamed(Temporary.IconNameEx1);
    Temporary.IconTexEx2 = LoadNamed(Temporary.IconNameEx2);
    Temporary.IconTexEx3 = LoadNamed(Temporary.IconNameEx3);
    Temporary.IconTexEx4 = LoadNamed(Temporary.IconNameEx4);
    Temporary.IconPanelTex = LoadNamed(Temporary.IconPanel);
    SetItemInfo(Index, Temporary);
    unguard;
}

void NCVIPShopItemInfoWnd::SetItemInfo(INT Index, const NCItem& Item)
{
    guard(NCVIPShopItemInfoWnd::SetItemInfo);
    if (Index < 0 || Index >= MaxEntries || !m_Items[Index])
        return;
    // The count grows with the call, not with the index, and painting goes from 0 up to it.
    // Entries should therefore be filled once each from index 0 after a Clear.
    m_nItemCount = std::min(m_nItemCount + 1, MaxEntries);
    NCItem& Entry = *m_Items[Index];
    Entry.CopyItem(Item);
    // An item unknown to the game data keeps what was copied from the caller but gets no name
    // control.
    if (Entry.ClassID < 0 || !GQvItemData || !GQvItemData->GetItemData(Entry.ClassID))
        return;
    CompleteFromGameData(Entry, Item);
    QvParamStack Values;
    // The name control takes these by position: name, class id, item type, enchant level, crystal
    // type, amount, then the two option lists. NCVIPShopNeededItemWnd::AddData builds its list in
    // the same order.
    Values.PushBack(Entry.Name);
    Values.PushBack(static_cast<SQWORD>(Entry.ClassID));
    Values.PushBack(static_cast<SQWORD>(Entry.ItemType));
    Values.PushBack(static_cast<SQWORD>(Entry.Enchanted));
    Values.PushBack(static_cast<SQWORD>(Entry.CrystalType));
    Values.PushBack(Entry.ItemNum);
    // No soul-crystal options: two empty lists.
    Values.PushBack(SQWORD(0));
    Values.PushBack(SQWORD(0));
    // A pane 300 wide leaves 236 for the name; one narrower than the margin gives 0 and not a
    // negative width.
    const INT Width = std::max(static_cast<INT>(GetWindowRect().Width) - InfoNameMargin, 0);
    m_Names.Place(*this, Index, Width, Values, 1);
    unguard;
}

// The names, icons, description and stats of the game data's record; the item type, slot bits,
// enchant level and refinery options stay the given item's.
void NCVIPShopItemInfoWnd::CompleteFromGameData(NCItem& Entry, const NCItem& Given) const
{
    // Dereferenced without a test because SetItemInfo has already made sure that the record
    // exists.
    const FQvItemDataBase& Data = *GQvItemData->GetItemData(Entry.ClassID);
    Entry.Name = GQvItemData->GetItemName(Entry.ClassID);
    if (GConsoleWnd)
    {
        const FString Additional = GConsoleWnd->GetAdditionalItemName(Entry.ClassID);
        // An empty additional name does not overwrite the one copied from the given item.
        if (!Additional.IsEmpty())
            Entry.AdditionalName = Additional;
    }
    Entry.IconName = Data.IconName;
    Entry.IconPanel = Data.IconPanel;
    Entry.Description = GQvItemData->GetItemDescription(Entry.ClassID);
    Entry.ItemType = Given.ItemType;
    Entry.SlotBitType = Given.SlotBitType;
    Entry.Enchanted = Given.Enchanted;
    Entry.RefineryOp1 = Given.RefineryOp1;
    Entry.RefineryOp2 = Given.RefineryOp2;
    Entry.SetCombatValues(Data);
    Entry.enchant_bonus = Data.EnchantBonus;
    Entry.n64DefaultPriceFromScript = Data.ScriptDefaultPrice;
    // Relies on QVITEM_Etc being the highest kind that has the fields below; a kind numbered above
    // it keeps the copied values for them.
    if (Data.ItemKind > QVITEM_Etc)
        return;
    // What every kind of item has, then what its kind adds.
    Entry.Weight = Data.Weight;
    Entry.MaterialType = Data.MaterialType;
    Entry.Durability = Data.Durability;
    // An item of the Etc kind keeps the crystal type it was given.
    if (Data.ItemKind != QVITEM_Etc)
        Entry.CrystalType = Data.CrystalType;
    if (Data.ItemKind == QVITEM_Weapon)
    {
        Entry.WeaponType = Data.WeaponType;
        Entry.RandomDamage = Data.RandomDamage;
        Entry.MpConsume = Data.MpConsume;
        Entry.SoulshotCount = Data.SoulshotCount;
        Entry.SpiritshotCount = Data.SpiritshotCount;
    }
    else if (Data.ItemKind == QVITEM_Armor)
    {
        Entry.ArmorType = Data.ArmorType;
        Entry.MpBonus = Data.MpBonus;
    }
    else
    {
        // Reached by the Etc kind and by any other kind below it that is neither weapon nor armor.
        Entry.ConsumeType = Data.ConsumeType;
        if (Data.IsArrow())
            Entry.bArrow = 1;
    }
}

void NCVIPShopItemInfoWnd::Clear()
{
    guard(NCVIPShopItemInfoWnd::Clear);
    for (auto& Item : m_Items)
    {
        if (Item)
            Item->Clear();
    }
    // The names go before the scroll to the top, so a resulting OnScrolled finds none to move.
    m_Names.Release(*this);
    m_nItemCount = 0;
    ScrollTo(0.f, 1);
    unguard;
}

void NCVIPShopItemInfoWnd::ShowWindow()
{
    guard(NCVIPShopItemInfoWnd::ShowWindow);
    ScrollTo(0.f, 1);
    NCScrollWnd::ShowWindow();
    // Runs after the base has shown the window, so that names of rows outside the pane end up
    // hidden and not shown with it.
    m_Names.Move(*this, 0.f, 1);
    unguard;
}

void NCVIPShopItemInfoWnd::OnScrolled()
{
    // Content moves against the scroll: a delta of 30 moves the names up by 30.
    m_Names.Move(*this, -GetLastScrollDeltaY(), 1);
}

FontDrawInfo NCVIPShopItemInfoWnd::ColoredFont(DWORD Color)
{
    // Works on a copy, so the colour does not change the font that the pane shares with its other
    // text.
    FontDrawInfo Font = *GetFontDrawInfo();
    Font.Color = Color;
    return Font;
}

void NCVIPShopItemInfoWnd::DrawStatRow(NCGDevice* Device, INT X, INT Y, INT Label, const FString& Value,
                                       DWORD LabelTextColor)
{
    static const FString Separator = TEXT(" : ");
    const FString LabelText = SystemString(Label);
    const FontDrawInfo LabelFont = ColoredFont(LabelTextColor);
    const FontDrawInfo SeparatorFont = ColoredFont(SeparatorColor);
    const FontDrawInfo ValueFont = ColoredFont(ValueColor);
    // The three parts are measured and set end to end: at X = 10, with a label 50 wide and a
    // separator 10 wide, the value starts at 70.
    const INT LabelWidth = TextWidth(LabelText, LabelFont);
    Device->DrawTextTTF(X, Y, *LabelText, &LabelFont, 0, 0, nullptr, 255, nullptr);
    Device->DrawTextTTF(X + LabelWidth, Y, *Separator, &SeparatorFont, 0, 0, nullptr, 255, nullptr);
    const INT ValueX = X + LabelWidth + TextWidth(Separator, SeparatorFont);
    Device->DrawTextTTF(ValueX, Y, *Value, &ValueFont, 0, 0, nullptr, 255, nullptr);
}

// Draws the title and the stats that belong to the item type. X and Y are references, so DrawInfo
// carries on where the last row ended; a type without rows here leaves both as they were.
void NCVIPShopItemInfoWnd::DrawTypeRows(NCGDevice* Device, const NCItem& Item, const FString& TypeLine, INT RowStep,
                                        INT& X, INT& Y)
{
    const FontDrawInfo TitleFont = ColoredFont(ValueColor);
    // The title stands beside the icon, at NameX. It then moves X back to the left, as the stat
    // rows start below the icon.
    const auto Title = [&](const FString& Text) {
        Device->DrawTextTTF(Rows::NameX, Y, *Text, &TitleFont, 0, 0, nullptr, 255, nullptr);
        X = StatX;
        Y += TitleGap;
    };
    const auto Row = [&](INT Label, const FString& Value, DWORD LabelColorOfRow = LabelColor) {
        DrawStatRow(Device, X, Y, Label, Value, LabelColorOfRow);
        Y += RowStep;
    };
    const INT Crystal = Item.CrystalType;
    const INT Level = Item.Enchanted;
    const INT Kind = Item.Attribution;
    switch (Item.ItemType)
    {
    case 0:
    {
        const FString WeaponName = Item.WeaponType >= 1 && Item.WeaponType <= LastNamedWeaponType
                                       ? NConsoleWnd::GetWeaponTypeString(Item.WeaponType)
                                       : FString();
        Title(FString::Printf(TEXT("%s / %s"), *WeaponName, *TypeLine));
        // The physical and magical formulas take the same arguments, so the function is passed in
        // along with the base value it works on.
        const auto Damage = [&](auto Formula, FLOAT Base) {
            return Number(Formula(Item.WeaponType, Item.SlotBitType, Crystal, Level, static_cast<INT>(Base), Kind));
        };
        Row(LabelPhysicalDamage, Damage(&NConsoleWnd::GetPhysicalDamage, Item.pAttack));
        Row(LabelMagicalDamage, Damage(&NConsoleWnd::GetMagicalDamage, Item.mAttack));
        Row(LabelAttackSpeed, NConsoleWnd::GetAttackSpeedString(static_cast<INT>(Item.pAttackSpeed)));
        Row(LabelSoulshots, FString::Printf(TEXT("X %d"), Item.SoulshotCount));
        Row(LabelSpiritshots, FString::Printf(TEXT("X %d"), Item.SpiritshotCount));
        break;
    }
    case 1:
        Title(TypeLine);
        if (Item.SlotBitType & ShieldSlotBits)
        {
            // A shield with no shield defense of its own falls back to its physical defense as the
            // base.
            const FLOAT Defense = Item.ShieldDefense != 0.f ? Item.ShieldDefense : Item.pDefense;
            Row(LabelPhysicalDefense,
                Number(NConsoleWnd::GetShieldDefense(Crystal, Level, static_cast<INT>(Defense), Kind)));
            Row(LabelShieldRate, Number(static_cast<INT>(Item.ShieldDefenseRate)));
            Row(LabelAvoid, Number(static_cast<INT>(Item.pAvoid)));
            // Leaves the whole case, so a shield does not get the armor rows below.
            break;
        }
        if (NConsoleWnd::IsMagicalArmor(Item.ClassID))
            Row(LabelMpBonus, Number(Item.MpBonus), ValueColor);
        Row(LabelPhysicalDefense,
            Number(NConsoleWnd::GetPhysicalDefense(Crystal, Level, static_cast<INT>(Item.pDefense), Kind)));
        break;
    case 2:
        Title(TypeLine);
        Row(LabelMagicalDefense,
            Number(NConsoleWnd::GetMagicalDefense(Crystal, Level, static_cast<INT>(Item.mDefense), Kind)));
        break;
    default:
        break;
    }
}

// Returns the Y it reached, which OnPaint sets as the scroll height. With characters 12 high,
// RowStep is 16 and the title stands at 24; for a weapon the stats start at 44, five rows bring Y
// to 124 for the weight, and a description starts at 140.
INT NCVIPShopItemInfoWnd::DrawInfo(NCGDevice* Device, const NCItem* Item)
{
    guard(NCVIPShopItemInfoWnd::DrawInfo);
    if (!Item)
        return EmptyInfoHeight;
    DrawWhole(Device, DetailFrameX, DetailFrameY, Rows::FrameSize, m_pIconFrame);
    DrawWhole(Device, DetailIconX, DetailIconY, Rows::IconSize, Item->GetIconTex());
    DrawWhole(Device, DetailIconX, DetailIconY, Rows::IconSize, Item->GetIconPanel());
    FTextSize CharSize;
    NCGDevice::GetCharSize(TEXT('A'), CharSize, FONTID());
    const INT RowStep = static_cast<INT>(CharSize.Height) + RowGap;
    const FString Description = NWndUtil::GetNewLineString(Item->Description);
    FString TypeLine;
    NConsoleWnd::GetSlotTypeString(Item->ItemType, Item->SlotBitType, TypeLine, Item->ArmorType);

    INT X = Rows::NameX;
    INT Y = static_cast<INT>(CharSize.Height) + FirstTitleGap;
    DrawTypeRows(Device, *Item, TypeLine, RowStep, X, Y);
    switch (Item->ItemType)
    {
    case 0:
    case 1:
    // Item type 5 gets no title from DrawTypeRows, so its weight is drawn at NameX, beside the
    // icon.
    case 2:
    case 5:
        DrawStatRow(Device, X, Y, LabelWeight, Number(Item->Weight), LabelColor);
        break;
    case 3:
    {
        const FontDrawInfo TitleFont = ColoredFont(ValueColor);
        Device->DrawTextTTF(Rows::NameX, Y, *TypeLine, &TitleFont, 0, 0, nullptr, 255, nullptr);
        break;
    }
    default:
        break;
    }
    if (!Description.IsEmpty())
    {
        Y += RowStep;
        const FontDrawInfo Font = ColoredFont(DescriptionColor);
        const INT Width = std::max(static_cast<INT>(GetWindowRect().Width) - DescriptionMargin, 0);
        Device->DrawTextTTF(StatX, Y, *Description, &Font, Width, 0, nullptr, 255, nullptr);
        FTextSize Size;
        // Measured with the same font and width as it was drawn with, so that the height allows
        // for the lines the text wraps to.
        NCGDevice::GetTextSizeTTF(*Description, Size, &Font, Width, 0, nullptr, 0);
        Y += static_cast<INT>(Size.Height);
    }
    return Y;
    unguard;
}

INT NCVIPShopItemInfoWnd::OnPaint(NCGDevice* Device)
{
    guard(NCVIPShopItemInfoWnd::OnPaint);
    BeginPanePaint(Device, *this);
    // Adds the scroll offset to the pane's origin, so the painting below can use unscrolled
    // positions. It is popped before the origin is reset.
    Device->PushOrg(NCPoint{0.f, GetScrollOffsetY()});
    // One item, expected at index 0, gets the detail view. An empty pane draws nothing and keeps
    // its last scroll height.
    if (m_nItemCount == 1)
    {
        SetMaxHeight(DrawInfo(Device, m_Items[0].get()));
    }
    else if (m_nItemCount > 1)
    {
        for (INT Index = 0; Index < m_nItemCount; ++Index)
        {
            const NCItem* Item = m_Items[Index].get();
            if (Item)
                Rows::DrawRowIcon(Device, Index, m_pIconFrame, Item->GetIconTex(), Item->GetIconPanel());
        }
        SetMaxHeight(Rows::ContentHeight(m_nItemCount));
    }
    Device->PopOrg();
    EndPanePaint(Device);
    return 1;
    unguard;
}

// NCVIPShopNeededItemWnd

INT NCVIPShopNeededItemWnd::OnCreate()
{
    guard(NCVIPShopNeededItemWnd::OnCreate);
    NCScrollWnd::OnCreate();
    m_pIconFrame = NCObject::LoadTexture(Rows::IconFrameTexture, 1);
    return 1;
    unguard;
}

INT NCVIPShopNeededItemWnd::OnDestroy()
{
    guard(NCVIPShopNeededItemWnd::OnDestroy);
    Clear();
    return NCScrollWnd::OnDestroy();
    unguard;
}

void NCVIPShopNeededItemWnd::AddData(const MultiSellNeededItemData& Record, const FString& IconName,
                                     const FString& IconPanelName)
{
    guard(NCVIPShopNeededItemWnd::AddData);
    MultiSellNeededItemData Row = Record;
    // A texture replaces the record's own just when its name could be loaded; otherwise the icon
    // or panel given in the record stays.
    if (UTexture* Icon = LoadNamed(IconName))
        Row.Icon = Icon;
    if (UTexture* Panel = LoadNamed(IconPanelName))
        Row.IconPanel = Panel;
    AddData(Row);
    unguard;
}

void NCVIPShopNeededItemWnd::AddData(const MultiSellNeededItemData& Record)
{
    guard(NCVIPShopNeededItemWnd::AddData);
    // Rows past the limit are dropped with a warning, so the rows and their name controls keep the
    // same indices.
    if (m_Rows.Num() >= MaxRows)
    {
        debugf(NAME_Warning, TEXT("%s: a needed item past the %dth row is left out (class id %d)"),
               *GetWindowName(), MaxRows, Record.ID);
        return;
    }
    // A reference into the array, valid as long as no further row is added; the cut name is
    // thereby stored in the row itself.
    MultiSellNeededItemData& Row = m_Rows[m_Rows.AddItem(Record)];
    Row.Name = Row.Name.Left(MultiSellNeededItemData::MaxNameLength);
    QvParamStack Values;
    Values.PushBack(Row.Name);
    for (INT Value : {Row.ID, Row.ItemType, Row.Enchant, Row.CrystalType, Row.Num})
        Values.PushBack(static_cast<SQWORD>(Value));
    for (const TArray<INT>& Options : Row.EnsoulOptions)
    {
        // The count goes ahead of the options so that the reader can tell the lists apart: options
        // 11 and 12 are sent as 2, 11, 12, and an empty list as 0.
        Values.PushBack(static_cast<SQWORD>(Options.Num()));
        for (INT Option : Options)
            Values.PushBack(static_cast<SQWORD>(Option));
    }
    // The row just added is the last one, so its index is also the slot of its name. The stack
    // number is switched off because OnPaint draws the amount itself, as "x 5" for five.
    m_Names.Place(*this, m_Rows.Num() - 1, NameWidth, Values, 0);
    unguard;
}

void NCVIPShopNeededItemWnd::Clear()
{
    guard(NCVIPShopNeededItemWnd::Clear);
    m_Rows.Empty();
    // Released before the scroll to the top, as in the other pane, so there are no leftover names
    // to move.
    m_Names.Release(*this);
    ScrollTo(0.f, 1);
    unguard;
}

void NCVIPShopNeededItemWnd::OnScrolled()
{
    // Passes 0 for hiding: names outside the pane are moved along but not hidden here.
    m_Names.Move(*this, -GetLastScrollDeltaY(), 0);
}

INT NCVIPShopNeededItemWnd::OnPaint(NCGDevice* Device)
{
    guard(NCVIPShopNeededItemWnd::OnPaint);
    BeginPanePaint(Device, *this);
    if (m_Rows.Num() > 0)
    {
        Device->PushOrg(NCPoint{0.f, GetScrollOffsetY()});
        for (INT Index = 0; Index < m_Rows.Num(); ++Index)
        {
            const MultiSellNeededItemData& Row = m_Rows[Index];
            Rows::DrawRowIcon(Device, Index, m_pIconFrame, Row.Icon, Row.IconPanel);
            const FString Count = FString::Printf(TEXT("x %d"), Row.Num);
            Device->DrawTextTTF(Rows::NameX, Rows::RowHeight * Index + Rows::CountTop, *Count, GetFontDrawInfo(), 0, 0,
                                nullptr, 255, nullptr);
        }
        // Set while there are rows to paint; an empty list leaves the scroll height as it was.
        SetMaxHeight(Rows::ContentHeight(m_Rows.Num()));
        Device->PopOrg();
    }
    EndPanePaint(Device);
    return 1;
    unguard;
}
