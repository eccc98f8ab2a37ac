// NCTooltipManager: tooltip requests to the UI scripts, the equipped items for compare tooltips
// and the Flash tooltip.
#include "Window/NCTooltipManager.h"

#include "GameData.h"
#include "ItemRecords.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NCPeriodItemManager.h"
#include "ItemWindows/NCItem.h"
#include "TextControls/NCLVData.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Window/NCTooltip.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

namespace
{
// "SourceType" of a request.
constexpr INT TooltipSourceText = 0;
constexpr INT TooltipSourceItem = 1;
constexpr INT TooltipSourceRow = 2;

// The object flag of the item a class-id request builds.
constexpr DWORD ItemOfClassIDFlag = 0x4000000;

// The item kinds that are compared with equipped items: weapons, armour, accessories.
constexpr INT LastComparedItemType = 2;

// The requests built here start with these two keys; the caller adds its own before passing the
// result to Ask.
NCParam TooltipRequest(INT SourceType, const FString& TooltipType)
{
    NCParam Param;
    Param.AddParam(TEXT("SourceType"), SourceType);
    Param.AddParam(TEXT("TooltipType"), TooltipType);
    return Param;
}

// The item object of an item record: what its tooltip request sends.
NCItem* NewItemOfRecord(const ItemSlotRecord& Record)
{
    // The object lives in the transient package, and the caller owns it: it has to be released
    // through DestroyItemObject.
    UObject* Object = UObject::StaticConstructObject(NCItem::StaticClass(), UObject::GetTransientPackage(), FName(), 0,
                                                     nullptr, GError, nullptr);
    NCItem* Item = Cast<NCItem>(Object);
    Item->SetFromItemRecord(Record);
    return Item;
}

void DestroyItemObject(NCItem* Item)
{
    if (!Item)
        return;
    // ConditionalDestroy runs the object's own teardown, which has to happen before delete frees
    // its memory.
    Item->ConditionalDestroy();
    delete Item;
}
}

// The equipped items.

SQWORD NCCompareTooltipManager::GetCompareBit(SQWORD SlotBits)
{
    // Items whose bits fall in one group are compared with each other, and the first matching
    // group wins. 0x80 lies in 0x4080, so the whole 0x4080 is returned and equipped items with
    // either bit match; 0x40 lies in no group and comes back unchanged.
    for (const SQWORD Group : {0x4080LL, 0x8400LL, 0x6LL, 0x30LL, 0xD0000LL})
    {
        if (SlotBits & Group)
            return Group;
    }
    return SlotBits;
}

void NCCompareTooltipManager::AddCompareTooltipItem(const ItemSlotRecord& Record)
{
    // Records outside CompareMask are dropped, in line with MakeCompareTooltipInfo, which refuses
    // the same slots. The list owns the item objects it gets here.
    if (Record.SlotBitType & CompareMask)
        m_EquipItems.AddItem(NewItemOfRecord(Record));
}

void NCCompareTooltipManager::DeleteCompareTooltipItem(INT ServerID)
{
    for (INT Index = 0; Index < m_EquipItems.Num(); ++Index)
    {
        if (m_EquipItems[Index]->ServerID == ServerID)
        {
            // The object goes before its entry, because the entry is the pointer needed to destroy
            // it. Only the first match is removed, and returning at once keeps the loop from
            // running on over shifted indexes.
            DestroyItemObject(m_EquipItems[Index]);
            m_EquipItems.Remove(Index);
            return;
        }
    }
}

void NCCompareTooltipManager::ClearEquipItemArray()
{
    // Empty only drops the pointers, so the objects are destroyed first. Pointers handed out by
    // GatherCompared lead into these items and must not be used after this.
    for (NCItem* Item : m_EquipItems)
        DestroyItemObject(Item);
    m_EquipItems.Empty();
}

// The manager.

NCTooltipManager::NCTooltipManager() : m_pTooltip(new NCTooltip)
{
    // Clear passes m_pOwnedItem to DestroyItemObject, so that member must already be null at this
    // point.
    Clear();
}

NCTooltipManager::~NCTooltipManager()
{
    DestroyItemObject(m_pOwnedItem);
    delete m_pTooltip;
}

// This also destroys the item that the class-id overload of MakeTooltipInfo returned last, so a
// caller must not keep that pointer across a call.
void NCTooltipManager::Clear()
{
    m_nLanguageVer = 0;
    DestroyItemObject(m_pOwnedItem);
    m_pOwnedItem = nullptr;
}

// The answering half of Ask. It has to be called while the request event is still executing,
// because Ask looks at m_bAnswered as soon as ExecuteUIEvent returns.
void NCTooltipManager::ReturnTooltipInfo(const FCustomTooltip& Answer)
{
    m_Answer = Answer;
    m_bAnswered = 1;
}

UBOOL NCTooltipManager::Ask(const NCParam& Param, TooltipInfo* Info)
{
    // Reset first, so that the answer to an earlier request cannot pass for the answer to this
    // one.
    m_bAnswered = 0;
    ExecuteUIEvent(TooltipRequestEvent, Param.GetText());
    // Without an answer Info is left untouched.
    if (!m_bAnswered)
        return 0;
    Info->SetTooltipInfo(m_Answer);
    // The stamp lets IsCurrentText and IsCurrentItem notice later that the text was made under
    // another language version.
    Info->SetLanguageVer(m_nLanguageVer);
    return 1;
}

UBOOL NCTooltipManager::IsCurrentText(TooltipInfo* Info) const
{
    // Despite being const, this changes Info: text stamped with version 1 while the manager is at
    // 2 is cleared, the test below then fails, and the caller asks again.
    if (Info->GetLanguageVer() != m_nLanguageVer)
        Info->Clear();
    return Info->IsExistTooltipInfo();
}

UBOOL NCTooltipManager::IsCurrentItem(TooltipInfo* Info, PTRINT CompareMark) const
{
    // The compare mark is part of the request, so info made with a different mark is as stale as
    // info in another language version.
    if (Info->GetLanguageVer() != m_nLanguageVer || Info->IsCompareTooltip() != CompareMark)
        Info->Clear();
    return Info->IsExistTooltipInfo();
}

UBOOL NCTooltipManager::MakeTooltipInfo(const FString& Text, TooltipInfo* Info, UBOOL bDescription)
{
    guard(NCTooltipManager::MakeTooltipInfo);
    if (!Info || Text.IsEmpty())
        return 0;
    // Current info is returned without comparing the text, so a caller that reuses Info for a
    // different text has to clear it first.
    if (IsCurrentText(Info))
        return 1;
    NCParam Param = TooltipRequest(TooltipSourceText, bDescription ? TEXT("Description") : TEXT("Text"));
    Param.AddParam(TEXT("Text"), Text);
    return Ask(Param, Info);
    unguard;
}

UBOOL NCTooltipManager::MakeTooltipInfo(const FString& Text, const FString& TooltipType, TooltipInfo* Info)
{
    guard(NCTooltipManager::MakeTooltipInfo);
    if (!Info || Text.IsEmpty() || TooltipType.IsEmpty())
        return 0;
    if (IsCurrentText(Info))
        return 1;
    NCParam Param = TooltipRequest(TooltipSourceText, TooltipType);
    Param.AddParam(TEXT("Text"), Text);
    return Ask(Param, Info);
    unguard;
}

UBOOL NCTooltipManager::MakeTooltipInfo(INT Id, TooltipInfo* Info)
{
    guard(NCTooltipManager::MakeTooltipInfo);
    if (!Info || Id <= 0)
        return 0;
    if (IsCurrentText(Info))
        return 1;
    NCParam Param = TooltipRequest(TooltipSourceText, TEXT("Text"));
    Param.AddParam(TEXT("ID"), Id);
    return Ask(Param, Info);
    unguard;
}

UBOOL NCTooltipManager::MakeTooltipInfo(const FString& CharName, INT Flags, INT Level, TooltipInfo* Info)
{
    guard(NCTooltipManager::MakeTooltipInfo);
    if (!Info)
        return 0;
    if (IsCurrentText(Info))
        return 1;
    NCParam Param = TooltipRequest(TooltipSourceText, TEXT("UserFakeInfo"));
    Param.AddParam(TEXT("CharName"), CharName);
    // The keys carry the masked bit itself, not 0 or 1. Flags of 0x12 send IsPledge as 2 and IsGM
    // as 16, and the other three as 0.
    Param.AddParam(TEXT("IsFriend"), Flags & 0x1);
    Param.AddParam(TEXT("IsPledge"), Flags & 0x2);
    Param.AddParam(TEXT("IsMentoring"), Flags & 0x4);
    Param.AddParam(TEXT("IsAlliance"), Flags & 0x8);
    Param.AddParam(TEXT("IsGM"), Flags & 0x10);
    // Only the low byte is sent, read as signed: 85 stays 85, while 200 would arrive as -56.
    Param.AddParam(TEXT("Level"), static_cast<INT>(static_cast<int8_t>(Level)));
    return Ask(Param, Info);
    unguard;
}

UBOOL NCTooltipManager::MakeTooltipInfo(NCItem* Item, const FString& TooltipType, TooltipInfo* Info,
                                        PTRINT CompareMark)
{
    guard(NCTooltipManager::MakeTooltipInfo);
    if (!Item)
        return 0;
    TooltipInfo* Target = Info ? Info : &Item->Tooltip;
    // The item's own tooltip is checked even when Info is the target, because the check also
    // clears it if its language version or mark is out of date.
    const UBOOL bOwnCurrent = IsCurrentItem(&Item->Tooltip, CompareMark);
    const UBOOL bTargetCurrent = Info ? IsCurrentItem(Info, CompareMark) : bOwnCurrent;
    if (bTargetCurrent)
        return 1;
    NCParam Param = TooltipRequest(TooltipSourceItem, TooltipType);
    Param.AddParam(TEXT("IsCompareItem"), static_cast<INT>(CompareMark));
    NWndUtil::NCItemOnlyToNCParam(Item, Param);
    if (!Ask(Param, Target))
        return 0;
    // Stored only after a successful answer; IsCurrentItem compares it on the next call.
    Target->SetCompareTooltip(CompareMark);
    return 1;
    unguard;
}

UBOOL NCTooltipManager::MakeTooltipInfo(NCLVDataRecord* Row, const FString& TooltipType, PTRINT CompareMark)
{
    guard(NCTooltipManager::MakeTooltipInfo);
    if (!Row)
        return 0;
    if (IsCurrentItem(&Row->Tooltip, CompareMark))
        return 1;
    NCParam Param = TooltipRequest(TooltipSourceRow, TooltipType);
    Param.AddParam(TEXT("IsCompareItem"), static_cast<INT>(CompareMark));
    Param.AddParam(TEXT("szReserved"), Row->Data);
    Param.AddParam(TEXT("nReserved1"), Row->Value1);
    Param.AddParam(TEXT("nReserved2"), Row->Value2);
    Param.AddParam(TEXT("nReserved3"), Row->Value3);
    Param.AddParam(TEXT("MaxColumn"), Row->GetCellCount());
    // Cell keys end in the column index, from 0 to MaxColumn - 1. A row of two cells sends
    // szData_0 and szData_1, while the row's own values go without an index.
    for (INT Index = 0; Index < Row->GetCellCount(); ++Index)
    {
        const NCLVData& Cell = Row->Cells[Index];
        Param.AddParam(*FString::Printf(TEXT("szData_%d"), Index), Cell.Text);
        Param.AddParam(*FString::Printf(TEXT("szReserved_%d"), Index), Cell.Data);
        Param.AddParam(*FString::Printf(TEXT("nReserved1_%d"), Index), Cell.Value1);
        Param.AddParam(*FString::Printf(TEXT("nReserved2_%d"), Index), Cell.Value2);
        Param.AddParam(*FString::Printf(TEXT("nReserved3_%d"), Index), Cell.Value3);
    }
    if (!Ask(Param, &Row->Tooltip))
        return 0;
    Row->Tooltip.SetCompareTooltip(CompareMark);
    return 1;
    unguard;
}

// A shortcut without a server id stands for a warehouse item, kept under its reserved id.
UBOOL NCTooltipManager::IsChangingShortcutItem(NCItem* Item)
{
    const NCPeriodItemManager* Periods = NCPeriodItemManager::GetObjPtr();
    const INT Remain = Item->ServerID != 0 ? Periods->RemainPeriodSecond(Item->ServerID)
                                           : Periods->RemainWareHousePeriodSecond(Item->Reserved);
    // A remaining time of 0 or more counts as a period and refreshes the item, so the request
    // built afterwards carries the new value. A negative one leaves the item as it is.
    if (Remain >= 0)
        Item->CurrentPeriod = Remain;
    if (Item->Durability != 0 || Remain >= 0)
        return 1;
    // The energy lookup below goes by server id, so an item without one stops here as unchanging.
    if (Item->ServerID == 0)
        return 0;
    const NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    // Energy goes in through local copies and only the call's result is used, so the item's own
    // values stay as they are.
    INT Energy = Item->ZB_CurrentEnergy;
    INT MaxEnergy = Item->ZB_MaxEnergy;
    return Inventory && Inventory->GetItemEnergy(Item->ServerID, Energy, MaxEnergy);
}

UBOOL NCTooltipManager::MakeTooltipInfoShortcut(NCItem* Item, INT ShortcutID, TooltipInfo* Info)
{
    guard(NCTooltipManager::MakeTooltipInfoShortcut);
    if (!Item)
        return 0;
    TooltipInfo* Target = Info ? Info : &Item->Tooltip;
    // A changing item loses its stored info and is asked for on each call, while an unchanging one
    // is asked for again only after a language change or when it has no info. This check must come
    // before the request is filled, because it may update CurrentPeriod.
    if (IsChangingShortcutItem(Item))
        Target->Clear();
    else if (IsCurrentText(Target))
        return 1;
    NCParam Param = TooltipRequest(TooltipSourceItem, TEXT("Shortcut"));
    Param.AddParam(TEXT("ShortcutID"), ShortcutID);
    NWndUtil::NCItemOnlyToNCParam(Item, Param);
    return Ask(Param, Target);
    unguard;
}

NCItem* NCTooltipManager::MakeTooltipInfo(INT ClassID, INT SourceType, const FString& TooltipType)
{
    guard(NCTooltipManager::MakeTooltipInfo);
    ItemSlotRecord Record;
    const NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    const UBOOL bFound = Inventory && Inventory->FindAnyItemByClassID(ClassID, Record);
    NCParam Param = TooltipRequest(SourceType, TooltipType);
    NWndUtil::ItemInfoToNCParam(Record, Param);
    if (!bFound)
    {
        // The scripts still receive the request for an item that was not found, but the answer
        // lands in a local and the caller gets null.
        TooltipInfo Unused;
        Ask(Param, &Unused);
        return nullptr;
    }
    NCItem* Item = NewItemOfRecord(Record);
    Item->SetFlags(ItemOfClassIDFlag);
    if (!Ask(Param, &Item->Tooltip))
    {
        DestroyItemObject(Item);
        return nullptr;
    }
    // The previous item is destroyed only once the new one has its answer, so a failed request
    // leaves it alive. The manager owns the returned item, which lasts until the next successful
    // call, Clear or the destructor.
    DestroyItemObject(m_pOwnedItem);
    m_pOwnedItem = Item;
    return Item;
    unguard;
}

UBOOL NCTooltipManager::IsComparableTooltip(const NCItem* Item, const void* Other)
{
    // Other is tested only for null. An item that is already equipped is not compared, and neither
    // is one whose type lies outside 0 to 2.
    return Item && Item->bEquipped == 0 && Other && Item->ItemType >= 0 && Item->ItemType <= LastComparedItemType;
}

UBOOL NCTooltipManager::GatherCompared(SQWORD SlotBits, INT SourceType, const FString& TooltipType,
                                       TArray<TooltipInfo*>& Out)
{
    const SQWORD Group = NCCompareTooltipManager::GetCompareBit(SlotBits);
    for (NCItem* Equipped : m_CompareManager.GetEquipItems())
    {
        if (!(Equipped->SlotBitType & Group))
            continue;
        // An equipped item's info is requested once and then reused for later comparisons.
        if (!Equipped->Tooltip.IsExistTooltipInfo())
        {
            NCParam Param = TooltipRequest(SourceType, TooltipType);
            Param.AddParam(TEXT("IsCompareItem"), 1);
            Param.AddParam(TEXT("IsComparingEquip"), 1);
            NWndUtil::NCItemOnlyToNCParam(Equipped, Param);
            // One unanswered request ends the whole gathering. Out may already hold earlier
            // entries by then, so the caller must go by the result and not by what Out contains.
            if (!Ask(Param, &Equipped->Tooltip))
                return 0;
        }
        // Out receives pointers into the equipped items, not copies, so they last only as long as
        // those items stay in the compare manager.
        Out.AddItem(&Equipped->Tooltip);
    }
    return Out.Num() > 0;
}

UBOOL NCTooltipManager::MakeCompareTooltipInfo(const FString& TooltipType, NCItem* Item, TArray<TooltipInfo*>& Out)
{
    guard(NCTooltipManager::MakeCompareTooltipInfo);
    Out.Empty();
    if (!Item || !(Item->SlotBitType & NCCompareTooltipManager::CompareMask))
        return 0;
    return GatherCompared(Item->SlotBitType, TooltipSourceItem, TooltipType, Out);
    unguard;
}

UBOOL NCTooltipManager::MakeCompareTooltipInfo(const FString& RowParam, const FString& TooltipType,
                                               TArray<TooltipInfo*>& Out)
{
    guard(NCTooltipManager::MakeCompareTooltipInfo);
    const NCParam Row(RowParam);
    // A row without the slotBitType key keeps 0 here and is refused by the mask test below.
    SQWORD SlotBits = 0;
    Row.GetValue(FString(TEXT("slotBitType")), SlotBits);
    if (!(SlotBits & NCCompareTooltipManager::CompareMask))
        return 0;
    // -1 makes a row without an ItemType fail the range test, since 0 is a valid type.
    INT ItemType = -1;
    Row.GetValue(FString(TEXT("ItemType")), ItemType);
    INT Equipped = 0;
    // A row without the Equipped key counts as not equipped and goes on to the comparison.
    if (Row.GetValue(FString(TEXT("Equipped")), Equipped) && Equipped != 0)
        return 0;
    if (ItemType < 0 || ItemType > LastComparedItemType)
        return 0;
    return GatherCompared(SlotBits, TooltipSourceRow, TooltipType, Out);
    unguard;
}

// Flash tooltips.

void NCTooltipManager::StartGfxRequest(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
{
    // Cleared before the request, so that an unanswered one leaves empty info instead of the
    // previous tooltip's text with the new rectangle.
    m_GfxInfo.Clear();
    m_GfxRect = NCRect{X, Y, Width, Height};
}

UBOOL NCTooltipManager::MakeGfxItemTooltipInfo(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, NCItem* Item,
                                               const FString& TooltipType)
{
    guard(NCTooltipManager::MakeGfxItemTooltipInfo);
    if (!Item)
        return 0;
    StartGfxRequest(X, Y, Width, Height);
    NCParam Param = TooltipRequest(TooltipSourceItem, TooltipType);
    NWndUtil::NCItemOnlyToNCParam(Item, Param);
    return Ask(Param, &m_GfxInfo);
    unguard;
}

UBOOL NCTooltipManager::MakeGfxSkillTooltipInfo(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, INT ClassID, INT Level,
                                                INT SubLevel, const FString& TooltipType)
{
    guard(NCTooltipManager::MakeGfxSkillTooltipInfo);
    if (ClassID <= 0)
        return 0;
    StartGfxRequest(X, Y, Width, Height);
    // The lookup comes after StartGfxRequest, so an unknown skill also empties the previous info,
    // while a class id of 0 or less returns earlier and leaves it alone.
    const FQvMagicSkillData* Skill = GQvGameData ? GQvGameData->GetMagicSkillData(ClassID, Level, SubLevel) : nullptr;
    if (!Skill)
        return 0;
    NCParam Param = TooltipRequest(TooltipSourceItem, TooltipType);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("Level"), Level);
    Param.AddParam(TEXT("SubLevel"), SubLevel);
    Param.AddParam(TEXT("Name"), Skill->Name);
    FString EnchantName;
    Skill->MakeEnchantName(EnchantName);
    Param.AddParam(TEXT("AdditionalName"), EnchantName);
    FString Description;
    Skill->MakeDescription(Description);
    Param.AddParam(TEXT("Description"), Description);
    return Ask(Param, &m_GfxInfo);
    unguard;
}

UBOOL NCTooltipManager::MakeGfxTextTooltipInfo(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, const FString& Text,
                                               const FString& TooltipType)
{
    guard(NCTooltipManager::MakeGfxTextTooltipInfo);
    StartGfxRequest(X, Y, Width, Height);
    NCParam Param = TooltipRequest(TooltipSourceText, TooltipType);
    Param.AddParam(TEXT("Text"), Text);
    return Ask(Param, &m_GfxInfo);
    unguard;
}

void NCTooltipManager::DrawXMLTooltip(NCGDevice* Device)
{
    guard(NCTooltipManager::DrawXMLTooltip);
    // The request methods above fill m_GfxInfo and m_GfxRect but do not set this flag, so a
    // successful request alone does not make the tooltip appear.
    if (!m_bGfxTooltipShown || !Device)
        return;
    Device->SetOrg(m_GfxRect.X, m_GfxRect.Y);
    Device->SetClip(m_GfxRect);
    // The point is 0, 0 with the rectangle's corner as origin, so the box sits on top of the
    // rectangle if there is room. For a rectangle at 300, 200 and a box 120 high, Top is -120,
    // which is 80 on the screen.
    m_pTooltip->DrawTooltip(Device, &m_GfxInfo, 0.f, 0.f, m_GfxRect.X, m_GfxRect.Y, m_GfxRect.Width, m_GfxRect.Height);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    unguard;
}
