/*
 * Holds the field set that NCItem and NCItemInfo share and moves it to and from the script struct
 * FItemInfo. SetFromScript and CopyToScript are mirror images: a field added to one but not the
 * other is lost on a round trip. Values are narrowed on the way in, to 16 bits for the attributes
 * and Blessed, and flags are masked on the way out. NCItemInfo::Set clears before it fills, and
 * LoadIconTex then turns the stored names into textures, so it has to run after the names are set.
 * The use-count helpers at the end serve the items' highlighting.
 */
#include "ItemWindows/NCItemInfo.h"

#include "Binding/ScriptStructsItem.h"
#include "ItemData.h"
#include "Window/NCObject.h"

namespace
{
// A texture name counts when it is not empty and not "None".
UTexture* LoadNamed(const FString& Name, INT bFallback)
{
    if (Name.IsEmpty() || Name == TEXT("None"))
        return nullptr;
    return NCObject::LoadTexture(Name, bFallback);
}

// A texture that is already set stays, even if its name has changed since. One that could not be
// loaded stays null and is tried again on the next call.
void LoadIfUnset(UTexture*& Texture, const FString& Name, INT bFallback)
{
    if (!Texture)
        Texture = LoadNamed(Name, bFallback);
}

// Keeps the low 16 bits and reads them as signed: 70000 becomes 4464, 40000 becomes -25536, and -1
// stays -1. The explicit cast is also needed because a braced list of SWORD doesn't accept an INT
// variable.
SWORD Low16(INT Value)
{
    return static_cast<SWORD>(static_cast<WORD>(static_cast<DWORD>(Value)));
}
}

// Replaces the shared part with a default-built one; members added by derived classes are not
// touched, so their own Clear has to reset them. The durability is a parameter because the two
// callers differ: -1 for an item, 0 for an info.
void NCItemFields::ResetFields(INT InCurrentDurability)
{
    *this = NCItemFields();
    CurrentDurability = InCurrentDurability;
}

// The position in the array gives the meaning: attack type, attack value, then fire, water, wind,
// earth, holy and unholy. Each caller has to keep this order, since the compiler can't notice two
// swapped entries.
void NCItemFields::SetAttributes(const SWORD (&Values)[8])
{
    AttackAttributeType = Values[0];
    AttackAttributeValue = Values[1];
    DefenseAttributeValueFire = Values[2];
    DefenseAttributeValueWater = Values[3];
    DefenseAttributeValueWind = Values[4];
    DefenseAttributeValueEarth = Values[5];
    DefenseAttributeValueHoly = Values[6];
    DefenseAttributeValueUnholy = Values[7];
}

// Takes the combat numbers from a game data row. mAttackSpeed is not among them and keeps its
// value, whereas the script path does set it.
void NCItemFields::SetCombatValues(const FQvItemDataBase& Row)
{
    pDefense = Row.PDefense;
    mDefense = Row.MDefense;
    pAttack = Row.PAttack;
    mAttack = Row.MAttack;
    pAttackSpeed = Row.PAttackSpeed;
    pHitRate = Row.PHitRate;
    mHitRate = Row.MHitRate;
    pCriRate = Row.PCriRate;
    mCriRate = Row.MCriRate;
    pAvoid = Row.PAvoid;
    mAvoid = Row.MAvoid;
    MoveSpeed = Row.MoveSpeed;
    ShieldDefense = Row.ShieldDefense;
    ShieldDefenseRate = Row.ShieldDefenseRate;
}

// Overwrites field by field without clearing first, so whatever isn't listed keeps its value; both
// callers clear beforehand. bLockFlags decides whether the lock state and PropertyParams are taken
// from script: Set passes 1, the NCItem constructor 0.
void NCItemFields::SetFromScript(const FItemInfo& Info, UBOOL bLockFlags)
{
    ClassID = Info.ClassID;
    ServerID = Info.ServerID;
    Name = Info.Name;
    AdditionalName = Info.AdditionalName;
    IconName = Info.IconName;
    IconNameEx1 = Info.IconNameEx1;
    IconNameEx2 = Info.IconNameEx2;
    IconNameEx3 = Info.IconNameEx3;
    IconNameEx4 = Info.IconNameEx4;
    ForeTexture = Info.ForeTexture;
    Description = Info.Description;
    DragSrcName = Info.DragSrcName;
    IconPanel = Info.IconPanel;
    DragSrcReserved = Info.DragSrcReserved;
    MacroCommand = Info.MacroCommand;
    ItemType = Info.ItemType;
    ItemSubType = Info.ItemSubType;
    // Script holds 64-bit numbers in an FINT64 wrapper; Get takes the plain value out, and
    // CopyToScript wraps it again.
    ItemNum = Info.ItemNum.Get();
    Price = Info.Price.Get();
    Level = Info.Level;
    SubLevel = Info.SubLevel;
    SlotBitType = Info.SlotBitType.Get();
    Weight = Info.Weight;
    MaterialType = Info.MaterialType;
    WeaponType = Info.WeaponType;
    pDefense = Info.pDefense;
    mDefense = Info.mDefense;
    pAttack = Info.pAttack;
    mAttack = Info.mAttack;
    pAttackSpeed = Info.pAttackSpeed;
    mAttackSpeed = Info.mAttackSpeed;
    pHitRate = Info.pHitRate;
    mHitRate = Info.mHitRate;
    pCriRate = Info.pCriRate;
    mCriRate = Info.mCriRate;
    MoveSpeed = Info.MoveSpeed;
    ShieldDefense = Info.ShieldDefense;
    ShieldDefenseRate = Info.ShieldDefenseRate;
    pAvoid = Info.pAvoid;
    mAvoid = Info.mAvoid;
    enchant_bonus = Info.enchant_bonus;
    n64DefaultPriceFromScript = Info.n64DefaultPriceFromScript.Get();
    Durability = Info.Durability;
    CrystalType = Info.CrystalType;
    RandomDamage = Info.RandomDamage;
    MpConsume = Info.MpConsume;
    ArmorType = Info.ArmorType;
    Damaged = Info.Damaged;
    Enchanted = Info.Enchanted;
    MpBonus = Info.MpBonus;
    SoulshotCount = Info.SoulshotCount;
    SpiritshotCount = Info.SpiritshotCount;
    PopMsgNum = Info.PopMsgNum;
    BodyPart = Info.BodyPart;
    RefineryOp1 = Info.RefineryOp1;
    RefineryOp2 = Info.RefineryOp2;
    CurrentDurability = Info.CurrentDurability;
    CurrentPeriod = Info.CurrentPeriod;
    EnchantOption1 = Info.EnchantOption1;
    EnchantOption2 = Info.EnchantOption2;
    EnchantOption3 = Info.EnchantOption3;
    Reserved = Info.Reserved;
    Reserved64 = Info.Reserved64.Get();
    DefaultPrice = Info.DefaultPrice.Get();
    ConsumeType = Info.ConsumeType;
    // Only the low 16 bits are kept, so 65537 arrives as 1.
    Blessed = static_cast<WORD>(static_cast<DWORD>(Info.Blessed));
    AllItemCount = Info.AllItemCount.Get();
    IconIndex = Info.IconIndex;
    bEquipped = Info.bEquipped;
    bRecipe = Info.bRecipe;
    bArrow = Info.bArrow;
    bShowCount = Info.bShowCount;
    bDisabled = Info.bDisabled;
    iSkillDisabled = Info.iSkillDisabled;
    // With 0 these four keep what the object already holds.
    if (bLockFlags)
    {
        bIsLock = Info.bIsLock;
        SecurityLockable = Info.SecurityLockable;
        SecurityLock = Info.SecurityLock;
        PropertyParams = Info.PropertyParams;
    }
    // Each value is cut to 16 bits first, so what CopyToScript later returns can differ from what
    // came in: 70000 in, 4464 out.
    SetAttributes({Low16(Info.AttackAttributeType), Low16(Info.AttackAttributeValue),
                   Low16(Info.DefenseAttributeValueFire), Low16(Info.DefenseAttributeValueWater),
                   Low16(Info.DefenseAttributeValueWind), Low16(Info.DefenseAttributeValueEarth),
                   Low16(Info.DefenseAttributeValueHoly), Low16(Info.DefenseAttributeValueUnholy)});
    ReuseDelayShareGroupID = Info.ReuseDelayShareGroupID;
    Attribution = Info.Attribution;
    IsToggleSkill = Info.IsToggleSkill;
    IsToggle = Info.IsToggle;
    IsZBPremium = Info.IsZBPremium;
    ZB_CurrentEnergy = Info.ZB_CurrentEnergy;
    ZB_MaxEnergy = Info.ZB_MaxEnergy;
    LookChangeIconID = Info.LookChangeIconID;
    LookChangeItemID = Info.LookChangeItemID;
    LookChangeItemName = Info.LookChangeItemName;
    LookChangeIconPanel = Info.LookChangeIconPanel;
    // Only the option IDs of a slot are carried; anything else in the script's slot struct is
    // ignored here and left alone by CopyToScript.
    for (INT Slot = 0; Slot < EnsoulSlotCount; ++Slot)
        EnsoulOptionIDs[Slot] = Info.EnsoulOption[Slot].OptionIDs;
    Order = Info.Order;
    tooltipTexutre = Info.tooltipTexutre;
    CurUseCount = Info.CurUseCount;
    MaxUseCount = Info.MaxUseCount;
    // A remaining delay means something only together with ReceivedAppSec, the clock value it
    // counts from, so the two have to be copied as a pair.
    RemainReuseDelay = Info.RemainReuseDelay;
    MaxReuseDelay = Info.MaxReuseDelay;
    ReceivedAppSec = Info.ReceivedAppSec;
}

// Writes each field that SetFromScript reads, including the lock flags and PropertyParams, which
// are not conditional in this direction. Fields of Info that aren't listed keep the caller's
// values.
void NCItemFields::CopyToScript(FItemInfo& Info) const
{
    Info.ClassID = ClassID;
    Info.ServerID = ServerID;
    Info.Name = Name;
    Info.AdditionalName = AdditionalName;
    Info.IconName = IconName;
    Info.IconNameEx1 = IconNameEx1;
    Info.IconNameEx2 = IconNameEx2;
    Info.IconNameEx3 = IconNameEx3;
    Info.IconNameEx4 = IconNameEx4;
    Info.ForeTexture = ForeTexture;
    Info.Description = Description;
    Info.DragSrcName = DragSrcName;
    Info.IconPanel = IconPanel;
    Info.DragSrcReserved = DragSrcReserved;
    Info.MacroCommand = MacroCommand;
    Info.ItemType = ItemType;
    Info.ItemSubType = ItemSubType;
    Info.ItemNum = FINT64(ItemNum);
    Info.Price = FINT64(Price);
    Info.Level = Level;
    Info.SubLevel = SubLevel;
    Info.SlotBitType = FINT64(SlotBitType);
    Info.Weight = Weight;
    Info.MaterialType = MaterialType;
    Info.WeaponType = WeaponType;
    Info.pDefense = pDefense;
    Info.mDefense = mDefense;
    Info.pAttack = pAttack;
    Info.mAttack = mAttack;
    Info.pAttackSpeed = pAttackSpeed;
    Info.mAttackSpeed = mAttackSpeed;
    Info.pHitRate = pHitRate;
    Info.mHitRate = mHitRate;
    Info.pCriRate = pCriRate;
    Info.mCriRate = mCriRate;
    Info.MoveSpeed = MoveSpeed;
    Info.ShieldDefense = ShieldDefense;
    Info.ShieldDefenseRate = ShieldDefenseRate;
    Info.pAvoid = pAvoid;
    Info.mAvoid = mAvoid;
    Info.enchant_bonus = enchant_bonus;
    Info.n64DefaultPriceFromScript = FINT64(n64DefaultPriceFromScript);
    Info.Durability = Durability;
    Info.CrystalType = CrystalType;
    Info.RandomDamage = RandomDamage;
    Info.MpConsume = MpConsume;
    Info.ArmorType = ArmorType;
    Info.Damaged = Damaged;
    Info.Enchanted = Enchanted;
    Info.MpBonus = MpBonus;
    Info.SoulshotCount = SoulshotCount;
    Info.SpiritshotCount = SpiritshotCount;
    Info.PopMsgNum = PopMsgNum;
    Info.BodyPart = BodyPart;
    Info.RefineryOp1 = RefineryOp1;
    Info.RefineryOp2 = RefineryOp2;
    Info.CurrentDurability = CurrentDurability;
    Info.CurrentPeriod = CurrentPeriod;
    Info.EnchantOption1 = EnchantOption1;
    Info.EnchantOption2 = EnchantOption2;
    Info.EnchantOption3 = EnchantOption3;
    Info.Reserved = Reserved;
    Info.Reserved64 = FINT64(Reserved64);
    Info.DefaultPrice = FINT64(DefaultPrice);
    Info.ConsumeType = ConsumeType;
    Info.Blessed = Blessed;
    Info.AllItemCount = FINT64(AllItemCount);
    Info.IconIndex = IconIndex;
    // Only the lowest bit is passed on, so a stored 2 reaches script as 0 and a 3 as 1.
    Info.bEquipped = bEquipped & 1;
    Info.bRecipe = bRecipe & 1;
    Info.bArrow = bArrow & 1;
    Info.bShowCount = bShowCount & 1;
    // Copied whole like iSkillDisabled below, without the masking that the flags get.
    Info.bDisabled = bDisabled;
    Info.iSkillDisabled = iSkillDisabled;
    Info.bIsLock = bIsLock & 1;
    Info.SecurityLockable = SecurityLockable & 1;
    Info.SecurityLock = SecurityLock & 1;
    Info.AttackAttributeType = AttackAttributeType;
    Info.AttackAttributeValue = AttackAttributeValue;
    Info.DefenseAttributeValueFire = DefenseAttributeValueFire;
    Info.DefenseAttributeValueWater = DefenseAttributeValueWater;
    Info.DefenseAttributeValueWind = DefenseAttributeValueWind;
    Info.DefenseAttributeValueEarth = DefenseAttributeValueEarth;
    Info.DefenseAttributeValueHoly = DefenseAttributeValueHoly;
    Info.DefenseAttributeValueUnholy = DefenseAttributeValueUnholy;
    Info.ReuseDelayShareGroupID = ReuseDelayShareGroupID;
    Info.Attribution = Attribution;
    Info.PropertyParams = PropertyParams;
    Info.IsToggleSkill = IsToggleSkill & 1;
    Info.IsToggle = IsToggle & 1;
    Info.IsZBPremium = IsZBPremium;
    Info.ZB_CurrentEnergy = ZB_CurrentEnergy;
    Info.ZB_MaxEnergy = ZB_MaxEnergy;
    Info.LookChangeIconID = LookChangeIconID;
    Info.LookChangeItemID = LookChangeItemID;
    Info.LookChangeItemName = LookChangeItemName;
    Info.LookChangeIconPanel = LookChangeIconPanel;
    for (INT Slot = 0; Slot < EnsoulSlotCount; ++Slot)
        Info.EnsoulOption[Slot].OptionIDs = EnsoulOptionIDs[Slot];
    Info.Order = Order;
    Info.tooltipTexutre = tooltipTexutre;
    Info.CurUseCount = CurUseCount;
    Info.MaxUseCount = MaxUseCount;
    Info.RemainReuseDelay = RemainReuseDelay;
    Info.MaxReuseDelay = MaxReuseDelay;
    Info.ReceivedAppSec = ReceivedAppSec;
}

NCItemInfo::NCItemInfo()
{
    Clear();
}

NCItemInfo::NCItemInfo(const FItemInfo& Info)
{
    Set(Info);
}

// Clearing first puts back to their defaults the fields that FItemInfo doesn't carry. The
// attributes survive Clear but are overwritten right after it.
void NCItemInfo::Set(const FItemInfo& Info)
{
    Clear();
    SetFromScript(Info, 1);
}

// The eight attribute values are saved around the reset, so a cleared info still has the
// attributes it had before; everything else in the shared part returns to its default.
void NCItemInfo::Clear()
{
    SWORD Attributes[8] = {AttackAttributeType,       AttackAttributeValue,      DefenseAttributeValueFire,
                           DefenseAttributeValueWater, DefenseAttributeValueWind, DefenseAttributeValueEarth,
                           DefenseAttributeValueHoly,  DefenseAttributeValueUnholy};
    // Must come after the attributes are saved and before they are put back, as it replaces them
    // too.
    ResetFields(0);
    SetAttributes(Attributes);
    OwnerKind = 0;
}

// The main icon and ForeTex are loaded anew on each call, while the extra icons and the panels are
// loaded only if still unset. bFallback applies to the main and extra icons alone; the panels and
// ForeTex pass 1.
void NCItemInfo::LoadIconTex(INT bFallback)
{
    IconTex = nullptr;
    ForeTex = nullptr;
    // A refined weapon shows its variation icon when the weapon has one; else its plain icon.
    const FQvItemDataBase* Data =
        GQvItemData && (RefineryOp1 > 0 || RefineryOp2 > 0) ? GQvItemData->GetItemData(ClassID) : nullptr;
    // Data is looked up only when one of the refinery options is above 0, so an unrefined weapon
    // doesn't get here with a row. A null result from the load leaves the choice to the plain icon
    // name.
    if (Data && Data->ItemKind == QVITEM_Weapon)
        IconTex = LoadNamed(Data->GetVariationIconTexName(IconIndex), 0);
    // Does nothing if the variation icon was found, so this order gives the variation precedence
    // over IconName.
    LoadIfUnset(IconTex, IconName, bFallback);
    LoadIfUnset(IconTexEx1, IconNameEx1, bFallback);
    LoadIfUnset(IconTexEx2, IconNameEx2, bFallback);
    LoadIfUnset(IconTexEx3, IconNameEx3, bFallback);
    LoadIfUnset(IconTexEx4, IconNameEx4, bFallback);
    LoadIfUnset(IconPanelTex, IconPanel, 1);
    LoadIfUnset(LookChangeIconPanelTex, LookChangeIconPanel, 1);
    // ForeTex was reset above, so an empty name or "None" leaves it null and an earlier overlay
    // disappears.
    ForeTex = LoadNamed(ForeTexture, 1);
}

// Goes in two steps: the item's row supplies UseCountItemID, and that selects the use-count row.
// Without loaded game data or with an unknown class ID the result is null, so callers must test
// it.
const FQvUseCountItemData* FindUseCountData(INT ClassID)
{
    const FQvItemDataBase* Data = GQvItemData ? GQvItemData->GetItemData(ClassID) : nullptr;
    return Data ? GQvItemData->GetUseCountItemData(Data->UseCountItemID) : nullptr;
}

// Tells whether the coming use is one that the item's table marks. An item without a use-count row
// gives 0, so callers needn't check for one first.
INT IsUseCountHighlighted(INT ClassID, INT CurUseCount)
{
    const FQvUseCountItemData* Row = FindUseCountData(ClassID);
    if (!Row)
        return 0;
    // The use about to happen is compared, not the last one: with 4 uses made, the item is
    // highlighted if 5 is listed. The number is cut to a byte like the table entries, so 255 wraps
    // to 0.
    const BYTE Next = static_cast<BYTE>(CurUseCount + 1);
    for (BYTE Count : Row->EffectCounts)
    {
        if (Count == Next)
            return 1;
    }
    return 0;
}
