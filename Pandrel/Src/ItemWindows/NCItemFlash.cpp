// Items as Flash item objects: one member per shared field, named as the field; 64-bit values
// travel as decimal text.
#include "ItemWindows/NCItem.h"

#include "Binding/ScriptStructsItem.h"
#include "GFxValue.h"

using Scaleform::GFx::Value;

namespace
{
// Visitor that writes fields to a Flash object. Its methods have the same names and signatures as
// those of FFlashReader, so VisitFlashMembers runs with either; that is why the fields come as
// non-const references although nothing here changes them.
class FFlashWriter
{
public:
    FFlashWriter(Value& InOut, bool bInBooleanFlags) : Out(InOut), bBooleanFlags(bInBooleanFlags) {}

    void Int(const char* Name, INT& Field) { Out.SetMember(Name, Value(Field)); }
    void Number(const char* Name, FLOAT& Field) { Out.SetMember(Name, Value(static_cast<DOUBLE>(Field))); }
    void Text(const char* Name, FString& Field) { Out.SetMember(Name, Value(*Field)); }
    void Int64(const char* Name, FINT64& Field)
    {
        // A Flash Number is a double, exact for whole numbers only up to 2^53: 9007199254740993
        // would come out as a neighbouring value, but as text it keeps each digit.
        Out.SetMember(Name, Value(*FString::Printf(TEXT("%I64d"), Field.Get())));
    }
    // Flags go in by value and come back as the result, which also suits bit-fields, as those
    // can't bind to a non-const reference. The writer returns the flag unchanged, so the caller's
    // assignment has no effect.
    DWORD Flag(const char* Name, DWORD Field)
    {
        Out.SetMember(Name, bBooleanFlags ? Value(Field != 0) : Value(static_cast<INT>(Field)));
        return Field;
    }

private:
    // Held by reference: the object must outlive the writer, which is satisfied by the local
    // writers below.
    Value& Out;
    bool bBooleanFlags;
};

// Members the object lacks, or of another kind, leave their fields as they are.
class FFlashReader
{
public:
    // Keeps a reference to the object, so a reader must not outlive it.
    explicit FFlashReader(const Value& InIn) : In(InIn) {}

    void Int(const char* Name, INT& Field)
    {
        Value Member;
        // Kinds are not converted: a member holding 5.0 as VT_Number is not taken for an INT
        // field, even though the value is whole.
        if (In.GetMember(Name, &Member) && Member.GetType() == Value::VT_Int)
            Field = Member.GetInt();
    }
    void Number(const char* Name, FLOAT& Field)
    {
        Value Member;
        // The reverse holds too: a member stored as VT_Int does not reach a FLOAT field.
        if (In.GetMember(Name, &Member) && Member.GetType() == Value::VT_Number)
            Field = static_cast<FLOAT>(Member.GetNumber());
    }
    void Text(const char* Name, FString& Field)
    {
        Value Member;
        // Only wide strings count; a VT_String member leaves the field alone.
        if (In.GetMember(Name, &Member) && Member.GetType() == Value::VT_StringW)
            Field = Member.GetStringW();
    }
    void Int64(const char* Name, FINT64& Field)
    {
        Value Member;
        // Expects the text form that the writer produces: "1500" is parsed, while a numeric 1500
        // is ignored.
        if (In.GetMember(Name, &Member) && Member.GetType() == Value::VT_StringW)
            Field = FINT64(appAtoI64(Member.GetStringW()));
    }
    // Accepts both forms the writer can produce, booleans and integers. A missing member or one of
    // another kind gives back the flag passed in, so the caller's assignment then keeps the old
    // state.
    DWORD Flag(const char* Name, DWORD Field)
    {
        Value Member;
        if (!In.GetMember(Name, &Member))
            return Field;
        if (Member.GetType() == Value::VT_Boolean)
            return Member.GetBool() ? 1 : 0;
        // Only the lowest bit counts: 3 gives 1, but 2 gives 0.
        if (Member.GetType() == Value::VT_Int)
            return Member.GetInt() & 1;
        return Field;
    }

private:
    const Value& In;
};

// The members of a Flash item object; bItemSet adds the two that only an item writes
// (n64DefaultPriceFromScript and SubLevel).
template <typename TVisitor>
void VisitFlashMembers(FItemInfo& Info, TVisitor& Visit, bool bItemSet)
{
    // One list serves both directions, so a member has the same name and kind when written and
    // when read. A field added to FItemInfo travels only once it is listed here; EnsoulOption, for
    // example, is not.
    Visit.Int("ClassID", Info.ClassID);
    Visit.Int("ServerID", Info.ServerID);
    Visit.Text("Name", Info.Name);
    Visit.Text("AdditionalName", Info.AdditionalName);
    Visit.Text("IconName", Info.IconName);
    Visit.Text("IconNameEx1", Info.IconNameEx1);
    Visit.Text("IconNameEx2", Info.IconNameEx2);
    Visit.Text("IconNameEx3", Info.IconNameEx3);
    Visit.Text("IconNameEx4", Info.IconNameEx4);
    Visit.Text("ForeTexture", Info.ForeTexture);
    Visit.Text("Description", Info.Description);
    Visit.Text("DragSrcName", Info.DragSrcName);
    Visit.Text("IconPanel", Info.IconPanel);
    Visit.Int("DragSrcReserved", Info.DragSrcReserved);
    Visit.Text("MacroCommand", Info.MacroCommand);
    Visit.Int("ItemType", Info.ItemType);
    Visit.Int("ItemSubType", Info.ItemSubType);
    Visit.Int64("ItemNum", Info.ItemNum);
    Visit.Int64("Price", Info.Price);
    Visit.Int("Level", Info.Level);
    // Without bItemSet the member is neither written by Convert nor read back, so an FItemInfo
    // filled from Flash keeps the SubLevel it had.
    if (bItemSet)
        Visit.Int("SubLevel", Info.SubLevel);
    // Slot masks reach 0x10000000000, beyond 32 bits, so this one goes as text: "1099511627776".
    Visit.Int64("SlotBitType", Info.SlotBitType);
    Visit.Int("Weight", Info.Weight);
    Visit.Int("MaterialType", Info.MaterialType);
    Visit.Int("WeaponType", Info.WeaponType);
    Visit.Number("pDefense", Info.pDefense);
    Visit.Number("mDefense", Info.mDefense);
    Visit.Number("pAttack", Info.pAttack);
    Visit.Number("mAttack", Info.mAttack);
    Visit.Number("pAttackSpeed", Info.pAttackSpeed);
    Visit.Number("mAttackSpeed", Info.mAttackSpeed);
    Visit.Number("pHitRate", Info.pHitRate);
    Visit.Number("mHitRate", Info.mHitRate);
    Visit.Number("pCriRate", Info.pCriRate);
    Visit.Number("mCriRate", Info.mCriRate);
    Visit.Number("MoveSpeed", Info.MoveSpeed);
    Visit.Number("ShieldDefense", Info.ShieldDefense);
    Visit.Number("ShieldDefenseRate", Info.ShieldDefenseRate);
    Visit.Number("pAvoid", Info.pAvoid);
    Visit.Number("mAvoid", Info.mAvoid);
    Visit.Int("enchant_bonus", Info.enchant_bonus);
    // Left out under the same condition as SubLevel, so both directions that use an FItemInfo
    // alone skip it.
    if (bItemSet)
        Visit.Int64("n64DefaultPriceFromScript", Info.n64DefaultPriceFromScript);
    Visit.Int("Durability", Info.Durability);
    Visit.Int("CrystalType", Info.CrystalType);
    Visit.Int("RandomDamage", Info.RandomDamage);
    Visit.Int("MpConsume", Info.MpConsume);
    Visit.Int("ArmorType", Info.ArmorType);
    Visit.Int("Damaged", Info.Damaged);
    Visit.Int("Enchanted", Info.Enchanted);
    Visit.Int("MpBonus", Info.MpBonus);
    Visit.Int("SoulshotCount", Info.SoulshotCount);
    Visit.Int("SpiritshotCount", Info.SpiritshotCount);
    Visit.Int("PopMsgNum", Info.PopMsgNum);
    Visit.Int("BodyPart", Info.BodyPart);
    Visit.Int("RefineryOp1", Info.RefineryOp1);
    Visit.Int("RefineryOp2", Info.RefineryOp2);
    Visit.Int("CurrentDurability", Info.CurrentDurability);
    Visit.Int("CurrentPeriod", Info.CurrentPeriod);
    Visit.Int("EnchantOption1", Info.EnchantOption1);
    Visit.Int("EnchantOption2", Info.EnchantOption2);
    Visit.Int("EnchantOption3", Info.EnchantOption3);
    Visit.Int("Reserved", Info.Reserved);
    Visit.Int64("Reserved64", Info.Reserved64);
    Visit.Int64("DefaultPrice", Info.DefaultPrice);
    Visit.Int("ConsumeType", Info.ConsumeType);
    Visit.Int("Blessed", Info.Blessed);
    Visit.Int64("AllItemCount", Info.AllItemCount);
    Visit.Int("IconIndex", Info.IconIndex);
    // The assignment matters when reading, where Flag returns the new state; when writing it
    // stores the same value again.
    Info.bEquipped = Visit.Flag("bEquipped", Info.bEquipped);
    Info.bRecipe = Visit.Flag("bRecipe", Info.bRecipe);
    Info.bArrow = Visit.Flag("bArrow", Info.bArrow);
    Info.bShowCount = Visit.Flag("bShowCount", Info.bShowCount);
    // Handled as a plain integer in spite of its prefix: it is written as a number even when flags
    // go out as booleans, and a boolean member is not accepted on reading.
    Visit.Int("bDisabled", Info.bDisabled);
    Visit.Int("iSkillDisabled", Info.iSkillDisabled);
    Info.bIsLock = Visit.Flag("bIsLock", Info.bIsLock);
    Info.SecurityLockable = Visit.Flag("SecurityLockable", Info.SecurityLockable);
    Info.SecurityLock = Visit.Flag("SecurityLock", Info.SecurityLock);
    Visit.Int("AttackAttributeType", Info.AttackAttributeType);
    Visit.Int("AttackAttributeValue", Info.AttackAttributeValue);
    Visit.Int("DefenseAttributeValueFire", Info.DefenseAttributeValueFire);
    Visit.Int("DefenseAttributeValueWater", Info.DefenseAttributeValueWater);
    Visit.Int("DefenseAttributeValueWind", Info.DefenseAttributeValueWind);
    Visit.Int("DefenseAttributeValueEarth", Info.DefenseAttributeValueEarth);
    Visit.Int("DefenseAttributeValueHoly", Info.DefenseAttributeValueHoly);
    Visit.Int("DefenseAttributeValueUnholy", Info.DefenseAttributeValueUnholy);
    Visit.Int("ReuseDelayShareGroupID", Info.ReuseDelayShareGroupID);
    Visit.Int("Attribution", Info.Attribution);
    Visit.Int("PropertyParams", Info.PropertyParams);
    Info.IsToggleSkill = Visit.Flag("IsToggleSkill", Info.IsToggleSkill);
    Info.IsToggle = Visit.Flag("IsToggle", Info.IsToggle);
    Visit.Int("IsZBPremium", Info.IsZBPremium);
    Visit.Int("ZB_CurrentEnergy", Info.ZB_CurrentEnergy);
    Visit.Int("ZB_MaxEnergy", Info.ZB_MaxEnergy);
    Visit.Int("LookChangeIconID", Info.LookChangeIconID);
    Visit.Int("LookChangeItemID", Info.LookChangeItemID);
    Visit.Text("LookChangeItemName", Info.LookChangeItemName);
    Visit.Text("LookChangeIconPanel", Info.LookChangeIconPanel);
    Visit.Int("Order", Info.Order);
    Visit.Text("tooltipTexutre", Info.tooltipTexutre);
    Visit.Int("CurUseCount", Info.CurUseCount);
    Visit.Int("MaxUseCount", Info.MaxUseCount);
    Visit.Number("RemainReuseDelay", Info.RemainReuseDelay);
    Visit.Number("MaxReuseDelay", Info.MaxReuseDelay);
    Visit.Number("ReceivedAppSec", Info.ReceivedAppSec);
}
}

// Goes through a temporary FItemInfo, so the Flash object gets what script would see. Flags are
// written as 0 or 1, and the two item-only members are included. Whatever Out held before is
// replaced.
void NCItem::Copy(Value& Out) const
{
    FItemInfo Info;
    Copy(Info);
    Out = Value::CreateObject();
    FFlashWriter Writer(Out, false);
    VisitFlashMembers(Info, Writer, true);
}

// Updates Out in place: members that the Flash object lacks keep the caller's values, so Out
// should already hold sensible defaults. No field of an item is used.
void NCItem::Copy(const Value& In, FItemInfo& Out)
{
    FFlashReader Reader(In);
    VisitFlashMembers(Out, Reader, false);
}

void NCItem::Convert(const FItemInfo& In, Value& Out)
{
    // The visitor takes non-const references, so it works on a copy and the caller's struct stays
    // untouched.
    FItemInfo Info = In;
    Out = Value::CreateObject();
    // Here flags become Flash booleans, unlike the 0 or 1 that an item writes; the reader
    // understands both.
    FFlashWriter Writer(Out, true);
    VisitFlashMembers(Info, Writer, false);
}
