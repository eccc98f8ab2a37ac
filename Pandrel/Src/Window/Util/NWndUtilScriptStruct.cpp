/*
 * Fills the flat structures that describe items, users and skills from the game's own records, and
 * copies a filled skill structure into a Scaleform object. An item is looked up by class ID, its
 * old state is reset, the common values are copied, and then one branch for its kind adds the rest
 * and settles the final item type. A skill takes two steps: MagicSkillData2FSkillInfo fills the
 * structure, and FSkillInfoToGFxValue publishes it member by member. The caller owns every target,
 * and a missing source or target leaves it untouched.
 */
#include "GFxValue.h"
#include "ItemData.h"
#include "MagicSkillData.h"
#include "Window/NWndUtil.h"
#include "Binding/ScriptStructsCharacter.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/ScriptStructsSkill.h"
#include "UserRecord.h"

#include <algorithm>

namespace
{
// The slot bit of each body part 0 to 40, as a shift.
constexpr INT BodyPartSlotShifts[] = {0,  1,  2,  3,  4,  5,  6,  14, 15, 17, 19, 20, 21, 22,
                                      23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                      37, 38, 39, 40, 9,  10, 11, 12, 13, 16, 18, 7,  8};
// Taken from the table itself, so the bounds check in BodyPartToSlotBits follows when entries are
// added.
constexpr INT BodyPartCount = static_cast<INT>(std::size(BodyPartSlotShifts));
// Bit 8, which the table gives for body part 40; CopyWeaponValues compares against it.
constexpr SQWORD RightHandSlot = 0x100;

// The 1 is widened before the shift because the table goes up to 40, beyond what a 32-bit integer
// can hold.
constexpr SQWORD Bit(INT Shift) { return SQWORD(1) << Shift; }

// Earrings, necklace, rings and the other accessory slots.
bool IsAccessorySlot(SQWORD Slot)
{
    // Compares the whole value with one bit at a time, so an empty mask or a mask of several bits
    // never matches.
    const auto IsIn = [Slot](INT First, INT Last) {
        for (INT Shift = First; Shift <= Last; ++Shift)
        {
            if (Slot == Bit(Shift))
                return true;
        }
        return false;
    };
    // These are shifts, not body part numbers: body part 11 has shift 20 and counts as an
    // accessory, while body part 7 has shift 14 and does not.
    return IsIn(1, 5) || IsIn(20, 27) || IsIn(36, 40);
}

// The values a fill from the game data starts over: what an earlier item may have left.
// The slot bits are reset with the count: only weapons and armour set them again.
void ResetItemState(FItemInfo& Info)
{
    // GetFItemInfo calls this only once the item's row is found, and before any copying; run
    // later, it would wipe the slot bits and extra values just filled in.
    Info.ItemNum = FINT64();
    Info.SlotBitType = FINT64();
    // Cleared in full because CopyCommonItemValues writes only as many entries as the row has, and
    // the rest must not show an earlier item's values.
    std::fill(std::begin(Info.ExtraValues2), std::end(Info.ExtraValues2), 0);
    Info.ZB_CurrentEnergy = -1;
    Info.LookChangeItemID = 0;
    Info.LookChangeItemName.Empty();
    Info.LookChangeIconPanel.Empty();
    // The slots themselves stay; only their option lists are emptied.
    for (FEnsoulOptionInfo& Slot : Info.EnsoulOption)
        Slot.OptionIDs.Empty();
}

void CopyCommonItemValues(INT ClassID, const FQvItemDataBase& Data, FItemInfo& Info)
{
    Info.ClassID = ClassID;
    Info.Name = Data.Name;
    Info.AdditionalName = Data.AdditionalName;
    Info.IconName = Data.IconName;
    Info.IconPanel = Data.IconPanel;
    Info.Description = Data.Description;
    // Provisional for weapons, armour and etc items, whose own copy functions overwrite it
    // afterwards; an item of another kind keeps this value.
    Info.ItemType = Data.ItemKind;
    // The smaller of the two sizes, so that neither the row's list is read past its end nor the
    // fixed array written past its end.
    const INT ExtraCount = std::min(Data.ExtraValues.Num(), FItemInfo::ExtraValueCount);
    std::copy_n(Data.ExtraValues.GetData(), ExtraCount, Info.ExtraValues2);
    Info.ZB_MaxEnergy = Data.MaxEnergy;
    Info.LookChangeIconID = Data.LookChangeIconID;
    Info.pDefense = Data.PDefense;
    Info.mDefense = Data.MDefense;
    Info.pAttack = Data.PAttack;
    Info.mAttack = Data.MAttack;
    Info.pAttackSpeed = Data.PAttackSpeed;
    Info.pHitRate = Data.PHitRate;
    Info.mHitRate = Data.MHitRate;
    Info.pCriRate = Data.PCriRate;
    Info.mCriRate = Data.MCriRate;
    Info.MoveSpeed = Data.MoveSpeed;
    Info.ShieldDefense = Data.ShieldDefense;
    Info.ShieldDefenseRate = Data.ShieldDefenseRate;
    Info.pAvoid = Data.PAvoid;
    Info.mAvoid = Data.MAvoid;
    Info.enchant_bonus = Data.EnchantBonus;
    Info.Attribution = Data.Attribution;
    Info.tooltipTexutre = Data.TooltipTexture;
}

// The values every kind of item has.
void CopyMaterialValues(const FQvItemDataBase& Data, FItemInfo& Info)
{
    Info.Weight = Data.Weight;
    Info.MaterialType = Data.MaterialType;
    Info.Durability = Data.Durability;
    Info.CrystalType = Data.CrystalType;
}

void CopyWeaponValues(const FQvItemDataBase& Data, FItemInfo& Info)
{
    CopyMaterialValues(Data, Info);
    const SQWORD Slot = NWndUtil::BodyPartToSlotBits(Data.BodyPart);
    Info.SlotBitType = FINT64(Slot);
    // A right-hand item with weapon type 0 gets type 1, the same as non-accessory armour; all
    // other weapons get 0. For example, body part 40 gives 1 << 8 = 0x100, so only its weapon type
    // then decides.
    Info.ItemType = Slot == RightHandSlot && Data.WeaponType == 0 ? 1 : 0;
    Info.WeaponType = Data.WeaponType;
    Info.RandomDamage = Data.RandomDamage;
    Info.MpConsume = Data.MpConsume;
    Info.SoulshotCount = Data.SoulshotCount;
    Info.SpiritshotCount = Data.SpiritshotCount;
    // These two do not come from the row; fixed starting values replace whatever an earlier item
    // left.
    Info.CurrentDurability = -1;
    Info.CurrentPeriod = 0;
}

void CopyArmorValues(const FQvItemDataBase& Data, FItemInfo& Info)
{
    CopyMaterialValues(Data, Info);
    const SQWORD Slot = NWndUtil::BodyPartToSlotBits(Data.BodyPart);
    Info.SlotBitType = FINT64(Slot);
    // Accessories share the armour kind in the data and are told apart by slot alone: 2 for an
    // accessory, 1 for other armour, including armour whose body part is out of range and gives
    // slot 0.
    Info.ItemType = IsAccessorySlot(Slot) ? 2 : 1;
    Info.ArmorType = Data.ArmorType;
    Info.BodyPart = Data.BodyPart;
}

void CopyEtcValues(const FQvItemDataBase& Data, FItemInfo& Info)
{
    CopyMaterialValues(Data, Info);
    // A fixed type for the whole kind; the finer division is in ItemSubType. SlotBitType is not
    // written here and stays at the zero from ResetItemState.
    Info.ItemType = 5;
    Info.ConsumeType = Data.ConsumeType;
    Info.ItemSubType = Data.EtcItemType;
}

// The count comes from the source array's type, so it can't drift from the record. Nothing checks
// the target: Dest must have room for Count values. Narrower sources, such as shorts, are widened
// one element at a time.
template <typename TSource, SIZE_T Count>
void CopyValues(const TSource (&Source)[Count], INT* Dest)
{
    std::copy_n(Source, Count, Dest);
}
}

SQWORD NWndUtil::BodyPartToSlotBits(INT BodyPart)
{
    // Zero means no slot and is returned for numbers outside 0 to 40. Body part 0 is a real entry
    // and gives bit 0, that is 1; body part 7 gives 1 << 14 = 0x4000.
    return BodyPart >= 0 && BodyPart < BodyPartCount ? Bit(BodyPartSlotShifts[BodyPart]) : 0;
}

UBOOL NWndUtil::GetFItemInfo(INT ClassID, FItemInfo& Info)
{
    guard(NWndUtil::GetFItemInfo);
    const FQvItemDataBase* Data = GQvItemData->GetItemData(ClassID);
    // Returns before the reset, so after a failed lookup Info still holds what the caller had.
    if (!Data)
        return 0;
    ResetItemState(Info);
    CopyCommonItemValues(ClassID, *Data, Info);
    switch (Data->ItemKind)
    {
    case QVITEM_Weapon:
        CopyWeaponValues(*Data, Info);
        break;
    case QVITEM_Armor:
        CopyArmorValues(*Data, Info);
        break;
    case QVITEM_Etc:
        CopyEtcValues(*Data, Info);
        break;
    // Other kinds keep just the common values and still count as success.
    default:
        break;
    }
    return 1;
    unguard;
}

void NWndUtil::User2FUserInfo(const User* Record, FUserInfo* Info)
{
    guard(NWndUtil::User2FUserInfo);
    if (!Record || !Info)
        return;
    Info->nID = Record->ID;
    Info->Name = Record->GetName();
    Info->Name2 = InlineName(Record->Name2, User::InlineNameLength);
    Info->UserValue1 = Record->UserValue1;
    Info->nRace = Record->Race;
    Info->nOriginalClassID = Record->OriginalClassID;
    Info->nLevel = Record->Level;
    Info->UserValue2 = Record->UserValue2;
    Info->nCurrentClassID = Record->CurrentClassID;
    Info->nSP = FINT64(Record->SP);
    Info->HP = Record->HP;
    Info->MaxHP = Record->MaxHP;
    Info->MP = Record->MP;
    Info->MaxMP = Record->MaxMP;
    Info->CP = Record->CP;
    Info->MaxCP = Record->MaxCP;
    Info->UserValue64A = FINT64(Record->UserValue64A);
    Info->UserValue5 = Record->UserValue5;
    Info->nClanID = Record->ClanID;
    Info->UserValue6 = Record->UserValue6;
    Info->UserValue64B = FINT64(Record->UserValue64B);
    CopyValues(Record->UserValues7, Info->UserValues7);
    // The structure holds a FLOAT, so the record's double loses precision here.
    Info->fUserValue = static_cast<FLOAT>(Record->UserValueDouble);
    CopyValues(Record->UserValues8, Info->UserValues8);
    // The second group goes directly behind the first: the offset is the length of the record's
    // first array, and the target must have room for both.
    CopyValues(Record->UserValues8Short, Info->UserValues8 + std::size(Record->UserValues8));
    Info->nNobless = Record->Nobless;
    // The comparisons with 0 here and below turn any nonzero flag into exactly 1.
    Info->bHero = Record->bHero != 0;
    Info->IsNPC = Record->bNPC != 0;
    Info->bUserFlag3 = Record->bUserFlags[0] != 0;
    Info->bUserFlag4 = Record->bUserFlags[1] != 0;
    Info->bUserFlag5 = Record->bUserFlags[2] != 0;
    Info->bUserFlag6 = Record->bUserFlags[3] != 0;
    // The position exists only on the pawn; without one the three coordinates keep the values the
    // caller passed in.
    if (Record->Pawn)
    {
        Info->locX = Record->Pawn->Location.X;
        Info->locY = Record->Pawn->Location.Y;
        Info->locZ = Record->Pawn->Location.Z;
    }
    CopyValues(Record->AttrValues, Info->AttrValues);
    Info->TransformID = Record->TransformID;
    // One array gathers two record fields: the single short takes index 0 and the others follow
    // from index 1, so the target needs one entry more than the record's array.
    Info->UserValues9[0] = Record->UserValue9Short;
    CopyValues(Record->UserValues9, Info->UserValues9 + 1);
    Info->NickColor = Record->NickColor;
    CopyValues(Record->UserValues10, Info->UserValues10);
    Info->DecoyMasterID = Record->GetDecoyMasterID();
    CopyValues(Record->UserValues11, Info->UserValues11);
    Info->fExpPercentRate = static_cast<FLOAT>(Record->GetExpPercentRate());
    Info->UltimateSkillPoint = Record->GetUltimateSkillPoint();
    Info->TacticalSign = Record->TacticalSign;
    Info->nRemainAbilityPoint = Record->RemainAbilityPoint;
    unguard;
}

bool NWndUtil::MagicSkillData2FSkillInfo(const FQvMagicSkillData* Data, FSkillInfo* Info)
{
    guard(NWndUtil::MagicSkillData2FSkillInfo);
    if (!Data || !Info)
        return false;
    Info->SkillName = Data->GetName();
    // Emptied first so that MakeDescription starts from an empty string and not from an earlier
    // skill's text; the two enchant texts below are treated the same way.
    Info->SkillDesc.Empty();
    Data->MakeDescription(Info->SkillDesc);
    Info->SkillID = Data->SkillID;
    Info->SkillLevel = Data->SkillLevel;
    Info->SkillSubLevel = Data->SkillSubLevel;
    Info->OperateType = Data->OperateType;
    Info->MpConsume = Data->MpConsume;
    Info->HpConsume = Data->HpConsume;
    Info->CastRange = Data->CastRange;
    Info->CastStyle = Data->CastStyle;
    Info->HitTime = Data->HitTime;
    Info->CoolTime = Data->CoolTime;
    Info->ReuseDelay = Data->ReuseDelay;
    Info->IsMagic = Data->IsMagic;
    Info->IsDouble = Data->IsDouble;
    // A name the row lacks keeps the structure's value: callers that list several skills give
    // each its own fresh record.
    const auto CopyWhenHeld = [](const FString& From, FString& To) {
        if (!From.IsEmpty())
            To = From;
    };
    CopyWhenHeld(Data->AnimName, Info->AnimName);
    CopyWhenHeld(Data->SkillPresetName, Info->SkillPresetName);
    CopyWhenHeld(Data->TexName, Info->TexName);
    CopyWhenHeld(Data->IconPanel, Info->IconPanel);
    Info->IconType = Data->IconType;
    Info->Debuff = Data->Debuff;
    Info->EnchantName.Empty();
    Data->MakeEnchantName(Info->EnchantName);
    Info->EnchantDesc.Empty();
    Data->MakeEnchantDescription(Info->EnchantDesc);
    // Derived from the sub-level and not stored in the row: sub-level 0 gives 0, any other gives
    // 1.
    Info->Enchanted = Data->SkillSubLevel != 0 ? 1 : 0;
    Info->EnchantSkillLevel = Data->EnchantSkillLevel;
    // Copied even when empty, unlike the four names that go through CopyWhenHeld.
    Info->EnchantIcon = Data->EnchantIcon;
    Info->RumbleSelf = Data->RumbleSelf;
    Info->RumbleTarget = Data->RumbleTarget;
    Info->MagicType = Data->MagicType;
    return true;
    unguard;
}

bool NWndUtil::FSkillInfoToGFxValue(const FSkillInfo* Info, Scaleform::GFx::Value* Out)
{
    guard(NWndUtil::FSkillInfoToGFxValue);
    using Scaleform::GFx::Value;
    // Out must already hold a Scaleform object, since SetMember adds to an object and does not
    // create one. The result reports only that both pointers were given.
    if (!Info || !Out)
        return false;
    // The member names are the contract with the interface script, which finds values by this
    // text; a renamed field must keep its string here.
    const auto Text = [Out](const char* Name, const FString& Field) { Out->SetMember(Name, Value(*Field)); };
    const auto Int = [Out](const char* Name, INT Field) { Out->SetMember(Name, Value(Field)); };
    // Scaleform numbers are doubles, so the FLOAT is widened explicitly.
    const auto Number = [Out](const char* Name, FLOAT Field) { Out->SetMember(Name, Value(DOUBLE(Field))); };
    Text("SkillName", Info->SkillName);
    Text("SkillDesc", Info->SkillDesc);
    Int("SkillID", Info->SkillID);
    Int("SkillLevel", Info->SkillLevel);
    Int("SkillSubLevel", Info->SkillSubLevel);
    Int("OperateType", Info->OperateType);
    Int("MpConsume", Info->MpConsume);
    Int("HpConsume", Info->HpConsume);
    Int("CastRange", Info->CastRange);
    Int("CastStyle", Info->CastStyle);
    Number("HitTime", Info->HitTime);
    Number("CoolTime", Info->CoolTime);
    Number("ReuseDelay", Info->ReuseDelay);
    // Passed as a Boolean, while IsMagic, IsDouble and Enchanted go out as numbers.
    // MagicSkillData2FSkillInfo does not set IsUsed, so its value is whatever the structure's
    // owner put there.
    Out->SetMember("IsUsed", Value(Info->IsUsed != 0));
    Int("IsMagic", Info->IsMagic);
    Int("IsDouble", Info->IsDouble);
    Text("AnimName", Info->AnimName);
    Text("SkillPresetName", Info->SkillPresetName);
    Text("TexName", Info->TexName);
    Text("IconPanel", Info->IconPanel);
    Int("IconType", Info->IconType);
    Int("Debuff", Info->Debuff);
    Text("EnchantName", Info->EnchantName);
    Text("EnchantDesc", Info->EnchantDesc);
    Int("Enchanted", Info->Enchanted);
    Int("EnchantSkillLevel", Info->EnchantSkillLevel);
    Text("EnchantIcon", Info->EnchantIcon);
    Int("RumbleSelf", Info->RumbleSelf);
    Int("RumbleTarget", Info->RumbleTarget);
    Int("MagicType", Info->MagicType);
    return true;
    unguard;
}
