/*
 * Fills window items from several sources and keeps the state derived from them current. An item
 * can start from an NCItemInfo, a script FItemInfo, an ItemSlotRecord or a bare class ID with its
 * game data row; the record and class ID paths meet in SetFromItemData, which needs ClassID set
 * beforehand. Use-count highlighting and remaining periods are worked out while the item is
 * filled, whereas the skill flags wait for the Reset methods. Reuse time is kept as a delay plus
 * the moment it was received, and is compared with the clock whenever it is asked for. The two
 * Update methods rewrite single tooltip lines from those values.
 */
#include "ItemWindows/NCItem.h"

#include "Binding/ScriptStructsControl.h"
#include "Binding/ScriptStructsItem.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCPeriodItemManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCMacro.h"
#include "MagicSkillData.h"
#include "ItemData.h"
#include "ItemRecords.h"
#include "Time.h"
#include "Window/NCDrawItem.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"

IMPLEMENT_SCRIPT_CLASS(NCItem)

namespace
{
// A weapon row whose slot mask is exactly this and whose WeaponType is 0 gets item type 1 instead
// of 0.
constexpr SQWORD RightHandSlot = 0x100;
// Armour with this BodyPart, used as the look of another item, selects the "_All" look-change
// panel.
constexpr INT LookChangeAllBodyPart = 9;
constexpr INT SkillSubType = 2;
constexpr INT AttributeToggleSkillSubType = 7;

// The armour slots that make an accessory (item type 2).
bool IsAccessorySlot(SQWORD Slot)
{
    // Whole masks are compared, not single bits: 0x2 matches, but 0x6, the union of 0x2 and 0x4,
    // does not and would leave the armour at item type 1.
    static constexpr SQWORD Slots[] = {0x2,         0x4,         0x8,          0x10,         0x20,
                                       0x100000,    0x200000,    0x400000,     0x800000,     0x1000000,
                                       0x2000000,   0x4000000,   0x8000000,    0x20000000,   0x40000000,
                                       0x80000000,  0x100000000, 0x200000000,  0x400000000,  0x800000000,
                                       0x1000000000, 0x2000000000, 0x4000000000, 0x8000000000, 0x10000000000};
    for (SQWORD Each : Slots)
    {
        if (Slot == Each)
            return true;
    }
    return false;
}

// Carries tooltip content over through an FCustomTooltip. A source without content clears the
// target, so an old tooltip does not outlive the copy.
void CopyTooltip(const TooltipInfo& From, TooltipInfo& To)
{
    FCustomTooltip Content;
    From.GetCustomTooltipInfo(Content);
    if (From.IsExistTooltipInfo())
        To.SetTooltipInfo(Content);
    else
        To.Clear();
}
}

NCItem::NCItem()
{
    SetFlags(ItemObjectFlag);
    Clear();
}

NCItem::NCItem(const NCItemInfo& Info)
{
    SetFlags(ItemObjectFlag);
    Init(Info);
}

NCItem::NCItem(const ItemSlotRecord& Record) : NCItem()
{
    SetFromItemRecord(Record);
}

NCItem::NCItem(INT InClassID, const FQvItemDataBase& Data) : NCItem()
{
    // Must come before SetFromItemData, which looks the description up by ClassID and not by the
    // row passed in.
    ClassID = InClassID;
    SetFromItemData(Data);
    switch (Data.ItemKind)
    {
    case QVITEM_Weapon:
        SlotBitType = NWndUtil::BodyPartToSlotBits(Data.BodyPart);
        // Slot 0x100 with WeaponType 0 gives 1; the same slot with WeaponType 3, or another slot,
        // gives 0.
        ItemType = SlotBitType == RightHandSlot && Data.WeaponType == 0 ? 1 : 0;
        break;
    case QVITEM_Armor:
        SlotBitType = NWndUtil::BodyPartToSlotBits(Data.BodyPart);
        ItemType = IsAccessorySlot(SlotBitType) ? 2 : 1;
        break;
    case QVITEM_Etc:
        // An item tied to at least one quest becomes type 3, the rest of this kind type 5.
        ItemType = Data.RelatedQuestIDs.Num() > 0 ? 3 : 5;
        break;
    default:
        break;
    }
    // There is no record to supply a current energy here, so the item starts full.
    ZB_CurrentEnergy = Data.MaxEnergy;
    ZB_MaxEnergy = Data.MaxEnergy;
    LookChangeIconID = Data.LookChangeIconID;
}

NCItem::NCItem(const FItemInfo& Info) : NCItem()
{
    // With 0 the lock flags and PropertyParams are not taken from Info and keep the values the
    // delegated constructor gave them.
    SetFromScript(Info, 0);
    // bHighlighted was cleared by the delegated constructor, so skipping this leaves it 0.
    if (MaxUseCount > 0 && FindUseCountData(ClassID))
        bHighlighted = IsUseCountHighlighted(ClassID, CurUseCount);
}

void NCItem::Destroy()
{
    UObject::Destroy();
    ClearFlags(ItemObjectFlag);
}

void NCItem::Clear()
{
    // A cleared item has a CurrentDurability of -1, where a cleared NCItemInfo has 0.
    ResetFields(-1);
    SourceName.Empty();
    bSelected = 0;
    bMagicSkillToChange = 0;
    bHighlighted = 0;
}

void NCItem::Init(const NCItemInfo& Info)
{
    // The assignment below reaches only the shared base fields; Clear resets the item's own ones,
    // such as the selection and the highlight.
    Clear();
    static_cast<NCItemFields&>(*this) = Info;
    NCPeriodItemManager* Periods = NCPeriodItemManager::GetObj();
    // An item without a server ID is looked up among the warehouse periods by Reserved, the others
    // by ServerID. If there is no entry, the CurrentPeriod copied from Info stays.
    if (ServerID == 0)
    {
        if (Periods->IsExistWareHousePeriodItem(Reserved))
            CurrentPeriod = Periods->RemainWareHousePeriodSecond(Reserved);
    }
    else if (Periods->IsExistPeriodItem(ServerID))
        CurrentPeriod = Periods->RemainPeriodSecond(ServerID);
    if (MaxUseCount > 0 && FindUseCountData(ClassID))
        bHighlighted = IsUseCountHighlighted(ClassID, CurUseCount);
}

// Other must be a different item, because Clear runs before anything is read from it.
void NCItem::CopyItem(const NCItem& Other)
{
    Clear();
    static_cast<NCItemFields&>(*this) = Other;
    SourceName = Other.GetFullName();
    bSelected = Other.bSelected;
    CopyTooltip(Other.Tooltip, Tooltip);
    // These are dropped after the base assignment, which has just copied them. ResetIsToggleSkill
    // can work out IsToggleSkill again for a skill.
    PropertyParams = 0;
    IsToggleSkill = 0;
    IsToggle = 0;
}

// The game data's names, texts and statistics of the item, and those of its kind.
void NCItem::SetFromItemData(const FQvItemDataBase& Data)
{
    Name = Data.Name;
    AdditionalName = Data.AdditionalName;
    IconName = Data.IconName;
    IconNameEx1 = Data.ExtraIconNames[0];
    IconNameEx2 = Data.ExtraIconNames[1];
    IconNameEx3 = Data.ExtraIconNames[2];
    IconNameEx4 = Data.ExtraIconNames[3];
    IconPanel = Data.IconPanel;
    PopMsgNum = Data.PopMsgNum;
    n64DefaultPriceFromScript = Data.ScriptDefaultPrice;
    enchant_bonus = Data.EnchantBonus;
    Description = GQvItemData->GetItemDescription(ClassID);
    SetCombatValues(Data);
    Weight = Data.Weight;
    MaterialType = Data.MaterialType;
    Durability = Data.Durability;
    CrystalType = Data.CrystalType;
    // Only the fields of the row's own kind are written; those of the other kinds keep what they
    // had, so BodyPart, for one, is set here for armour alone.
    switch (Data.ItemKind)
    {
    case QVITEM_Weapon:
        WeaponType = Data.WeaponType;
        RandomDamage = Data.RandomDamage;
        MpConsume = Data.MpConsume;
        SoulshotCount = Data.SoulshotCount;
        SpiritshotCount = Data.SpiritshotCount;
        break;
    case QVITEM_Armor:
        ArmorType = Data.ArmorType;
        MpBonus = Data.MpBonus;
        BodyPart = Data.BodyPart;
        break;
    case QVITEM_Etc:
        ConsumeType = Data.ConsumeType;
        ItemSubType = Data.EtcItemType;
        // An arrow is not tested for being a recipe. The flags are only raised here, not lowered,
        // so a reused item has to be cleared first.
        if (Data.IsArrow())
            bArrow = 1;
        else if (Data.IsRecipe())
            bRecipe = 1;
        break;
    default:
        break;
    }
}

// Works in two stages: the record's own values are copied first, then the game data is added. An
// unknown class ID ends after the first stage. Nothing is cleared at the start.
void NCItem::SetFromItemRecord(const ItemSlotRecord& Record)
{
    ServerID = Record.ServerID;
    ClassID = Record.ClassID;
    ItemType = Record.ItemType;
    ItemNum = Record.ItemNum;
    Price = Record.Price;
    Level = Record.Level;
    SubLevel = Record.SubLevel;
    SlotBitType = Record.SlotBitType;
    Blessed = Record.Blessed;
    bEquipped = Record.Equipped;
    Enchanted = Record.Enchanted;
    Damaged = Record.Damaged;
    DefaultPrice = Record.DefaultPrice;
    Reserved = Record.Reserved;
    Reserved64 = Record.Reserved64;
    RefineryOp1 = Record.RefineryOp1;
    RefineryOp2 = Record.RefineryOp2;
    CurrentDurability = Record.CurrentDurability;
    CurrentPeriod = Record.CurrentPeriod;
    // Inverts the meaning: Usable 0 gives 1, and any other value gives 0.
    bDisabled = Record.Usable == 0 ? 1 : 0;
    EnchantOption1 = Record.EnchantOptions[0];
    EnchantOption2 = Record.EnchantOptions[1];
    EnchantOption3 = Record.EnchantOptions[2];
    const SWORD* Defense = Record.DefenseAttributeValues;
    // The order is fixed by SetAttributes: attack type, attack value, then fire, water, wind,
    // earth, holy and unholy defence.
    SetAttributes({Record.AttackAttributeType, Record.AttackAttributeValue, Defense[0], Defense[1], Defense[2],
                   Defense[3], Defense[4], Defense[5]});
    const FQvItemDataBase* Data = ClassID >= 0 ? GQvItemData->GetItemData(ClassID) : nullptr;
    if (!Data)
        return;
    Attribution = Data->Attribution;
    PropertyParams = Data->PropertyParams;
    SetFromItemData(*Data);
    if (Data->ItemKind == QVITEM_Etc)
    {
        // The limits come from the use-count table and the progress from the record.
        // RemainReuseDelay and ReceivedAppSec belong together, as GetRemainReuseDelay adds them to
        // find the end time.
        if (const FQvUseCountItemData* UseCount = FindUseCountData(ClassID))
        {
            CurUseCount = Record.CurUseCount;
            MaxUseCount = UseCount->MaxUseCount;
            MaxReuseDelay = UseCount->MaxReuseDelay;
            bHighlighted = IsUseCountHighlighted(ClassID, CurUseCount);
            RemainReuseDelay = Record.RemainReuseDelay;
            ReceivedAppSec = Record.ReceivedAppSec;
        }
    }
    ZB_CurrentEnergy = Record.CurrentEnergy;
    ZB_MaxEnergy = Data->MaxEnergy;
    LookChangeIconID = Data->LookChangeIconID;
    LookChangeItemID = Record.LookChangeItemID;
    // Emptied before the lookup, so that an item without a changed look, or with an unknown one,
    // shows no earlier name.
    LookChangeItemName.Empty();
    if (const FQvItemDataBase* Look = LookChangeItemID > 0 ? GQvItemData->GetItemData(LookChangeItemID) : nullptr)
    {
        LookChangeItemName = Look->Name;
        LookChangeIconPanel = Look->ItemKind == QVITEM_Armor && Look->BodyPart == LookChangeAllBodyPart
                                  ? TEXT("BranchSys3.Icon.pannel_lookChange_All")
                                  : TEXT("BranchSys3.Icon.pannel_lookChange");
    }
    for (INT Slot = 0; Slot < EnsoulSlotCount; ++Slot)
        EnsoulOptionIDs[Slot] = Record.EnsoulOptionIDs[Slot];
    Order = Record.Order;
    tooltipTexutre = Data->TooltipTexture;
    SecurityLockable = Data->SecurityLockable;
    SecurityLock = Record.SecurityLock;
}

void NCItem::Copy(FItemInfo& Out) const
{
    CopyToScript(Out);
}

// Reads ClassID, Level and SubLevel as the key of the skill, so they must be set first. Items of
// other subtypes keep their flag.
void NCItem::ResetIsToggleSkill()
{
    if (ItemSubType == SkillSubType || ItemSubType == AttributeToggleSkillSubType)
        IsToggleSkill = NMagicSkillDataManager::GetObj()->IsToggleSkill(ClassID, Level, SubLevel);
}

// Unlike the toggle and ultimate lookups, this covers subtype 2 only. A skill that isn't found
// counts as 0.
void NCItem::ResetIsMagicSkillToChange()
{
    if (ItemSubType != SkillSubType)
        return;
    const FQvMagicSkillData* Skill = NMagicSkillDataManager::GetObj()->GetMagicSkillData(ClassID, Level, SubLevel);
    bMagicSkillToChange = Skill && Skill->IsMagicToChangeByAttribute() ? 1 : 0;
}

// The result tells whether the item is of a skill subtype, not whether an ultimate level was
// found.
INT NCItem::ResetUltimateSkill()
{
    if (ItemSubType != SkillSubType && ItemSubType != AttributeToggleSkillSubType)
        return 0;
    UltimateSkillLevel = NMagicSkillDataManager::GetObj()->GetMSUltimateSkillLevel(ClassID, Level, SubLevel);
    return 1;
}

UTexture* NCItem::GetCurrentIconTex() const
{
    switch (IconIndex)
    {
    case 1:
        return IconTexEx1;
    case 2:
        return IconTexEx2;
    case 3:
        return IconTexEx3;
    case 4:
        return IconTexEx4;
    // Index 0 and anything outside 1 to 4 select the main icon.
    default:
        return IconTex;
    }
}

UTexture* NCItem::GetMacroSkillIconTex() const
{
    NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    const NCMacro* Macro = Data ? Data->MacroGetByMacroID(ClassID) : nullptr;
    const INT SkillID = Macro ? Macro->GetIconSkillID() : 0;
    // SkillID can only be non-zero when Data was found, so the test order protects the call
    // through Data. A missing window, manager or macro ends here with the item's own icon.
    if (SkillID == 0 || !Data->IsContainsCurrentSkill(SkillID))
        return IconTex;
    // The icon is asked for at level 1, sublevel 0, whatever level the player has.
    const TCHAR* Icon = NMagicSkillDataManager::GetObj()->GetMSIcon(SkillID, 1, 0);
    return Icon && *Icon ? NWndUtil::LoadTexture(FString(Icon), 1) : IconTex;
}

UTexture* NCItem::GetCursorTex() const
{
    // Subtype 4 takes the macro's skill icon; the others use the main icon even when IconIndex
    // selects an extra one.
    return ItemSubType == 4 ? GetMacroSkillIconTex() : IconTex;
}

FLOAT NCItem::GetRemainReuseDelay() const
{
    if (RemainReuseDelay <= 0.f)
        return 0.f;
    // Received at 100 with a delay of 30, the item has 18 seconds left when the clock reads 112,
    // and 0 from 130 on.
    const DOUBLE Remain = static_cast<DOUBLE>(ReceivedAppSec + RemainReuseDelay) - appSecondsQPC();
    return Remain > 0.0 ? static_cast<FLOAT>(Remain) : 0.f;
}

// A null Info means the item's own tooltip. A tooltip without a CurrentEnergy line is left as it
// is.
void NCItem::UpdateEnergyLine(TooltipInfo* Info)
{
    TooltipInfo& Target = Info ? *Info : Tooltip;
    if (NCDrawItem* Line = Target.GetDrawItem(TEXT("CurrentEnergy")))
    {
        NCParam Param;
        Param.AddParam(TEXT("Type"), FString(TEXT("CurrentEnergy")));
        Param.AddParam(TEXT("Current"), ZB_CurrentEnergy);
        Param.AddParam(TEXT("Max"), ZB_MaxEnergy);
        Line->Condition = Param.GetText();
    }
}

void NCItem::UpdateRemainReuseDelay(TooltipInfo* Info)
{
    if (RemainReuseDelay <= 0.f)
        return;
    TooltipInfo& Target = Info ? *Info : Tooltip;
    NCDrawItem* Line = Target.GetDrawItem(TEXT("ReuseDelay"));
    const FLOAT Remain = GetRemainReuseDelay();
    if (Remain > 0.f)
    {
        if (Line)
        {
            NCParam Param;
            Param.AddParam(TEXT("Type"), FString(TEXT("ReuseDelay")));
            Param.AddParam(TEXT("Value"), Remain);
            Line->Condition = Param.GetText();
        }
        return;
    }
    // Zeroing the delay makes later calls return at the first test. A tooltip that had the reuse
    // line is cleared as a whole, not just that line.
    RemainReuseDelay = 0.f;
    if (Line)
        Target.Clear();
}
