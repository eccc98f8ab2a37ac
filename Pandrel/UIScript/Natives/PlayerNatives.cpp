// The player, item and skill natives of UUIScript: the clan master question, the player's
// money, the accessories, agathions and decorations the player wears, an agathion's skills,
// alchemy grades, the shots the automatic shot use may take, debuff types, item count limits,
// enchant bonuses, the private market cache, basic actions and the answer to a couple action.
#include "GameData.h"
#include "ParamStack.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Binding/ScriptStructsSkill.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "ItemWindows/NCItem.h"

#include <memory>
#include "Window/NWndUtil.h"

// Answers script questions about the player, items and skills, and passes on a few player actions.
// A native reads its parameters in script order, calls FinishParams, then asks the console, one of
// its managers or the game data, and writes the result or fills the script's out parameters.
// Natives of the same shape share a helper, which receives a member or function pointer that
// selects the skill list, slot array or bonus function. Console pointers are tested on each call,
// and a missing console or manager gives a neutral answer such as 0, -1, false or an empty list.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, AmILeader)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetZovuz)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetAgathionMainSkillList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetAgathionSubSkillList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetActivityUltimateSkillLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetDebuffType)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CheckItemLimit)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetArmorBonusEnchantValue)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetEnchantedMagicalDamageBonus)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetEnchantedPhysicalDamageBonus)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetEnchantedMagicalDefenseBonus)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetEnchantedPhysicalDefenseBonus)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetEnchantedShieldDefenseBonus)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, ClearAllPrivateMarketInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, DoAction)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, AnswerTradeRequest)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, AnswerCoupleAction)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetAccessoryItemID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetAgathionIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetDecoIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetAlchemySkillGradeType)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetAutoEquipShotList)

namespace
{
// The count limits of stackable etc items by consume type, and the message shown past them.
struct FItemCountLimit
{
    // Matched for equality against the item's consume type; a type without a row here has no
    // limit.
    INT ConsumeType;
    // The highest count still accepted. It is 64 bits wide because the script's count is, and may
    // exceed the range of an INT.
    SQWORD MaxCount;
    INT SystemMsgID;
};

// With a count of 1000001, an item of consume type 2 is refused with message 1338, while one of
// type 3 passes because its limit is 2000000000.
constexpr FItemCountLimit ItemCountLimits[] = {
    {2, 1000000, 1338},
    {3, 2000000000, 1369},
};

// Whether Count of the item class is within its limit; past it the limit's message dialog shows.
bool PlayerNativesWithinItemLimit(INT ClassID, SQWORD Count)
{
    const INT ConsumeType = NConsoleWnd::GetEtcItemConsumeType(ClassID);
    for (const FItemCountLimit& Limit : ItemCountLimits)
    {
        // Moves on when the row is for another type or the count fits. The limit itself fits:
        // exactly 1000000 of type 2 is accepted.
        if (Limit.ConsumeType != ConsumeType || Count <= Limit.MaxCount)
            continue;
        // Without a console only the dialog is skipped; the count is still refused.
        if (GConsoleWnd)
            GConsoleWnd->ShowMessageDialogBox(Limit.SystemMsgID);
        return false;
    }
    return true;
}

// Fills Skills with the known skills of one of the agathion's lists; their number.
void PlayerNativesAgathionSkills(FFrame& Stack, void* const Result, TArray<FQvAgathionSkill> FQvAgathionData::*List)
{
    // The member pointer List is the only difference between the main and the sub skill native, so
    // both read the same three parameters: id, level and the output array.
    const INT AgathionID = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    TOutParam<TArray<FSkillInfo>> Skills(Stack);
    FinishParams(Stack);
    // Emptied before the lookup, so an unknown agathion or level leaves an empty array and a
    // result of 0, not the entries the script passed in.
    Skills->Empty();
    INT Count = 0;
    if (const FQvAgathionData* Agathion = GQvGameData->GetAgathionData(AgathionID, Level))
    {
        for (const FQvAgathionSkill& Skill : Agathion->*List)
        {
            // A listed skill without game data is left out, so the result can be smaller than the
            // agathion's own list: three listed skills with one unknown give 2.
            const FQvMagicSkillData* Data = GQvGameData->GetMSData(Skill.SkillID, Skill.Level, 0);
            if (!Data)
                continue;
            // Add grows the array and returns the new index. The element's address is used for
            // this one call only, because a later Add may move the storage.
            NWndUtil::MagicSkillData2FSkillInfo(Data, &(*Skills)[Skills->Add()]);
            ++Count;
        }
    }
    // Count rises once for each element added, so it equals the length of the array handed back.
    ReturnValue<INT>(Result, Count);
}

// The index of the first of the player's slots that holds the item's server id; -1 for none or
// before the player is in the world.
template <INT Count>
void PlayerNativesSlotIndex(FFrame& Stack, void* const Result, INT (User::*Slots)[Count])
{
    // Count in the template is deduced from the array member itself, so the loop bound follows the
    // size declared in User.
    const FItemID Item = ReadParam<FItemID>(Stack);
    FinishParams(Stack);
    INT Index = -1;
    if (User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr)
    {
        // The second condition ends the loop at the first match: slots holding 40, 70, 70 and
        // server id 70 give index 1.
        for (INT Slot = 0; Slot < Count && Index < 0; ++Slot)
        {
            // Only the server id is compared; the class id in the script's FItemID plays no part.
            if ((Player->*Slots)[Slot] == Item.ServerID)
                Index = Slot;
        }
    }
    ReturnValue<INT>(Result, Index);
}

// The grade type of the first record of the skill at the level; -1 for none.
INT PlayerNativesAlchemyGradeType(INT SkillID, INT Level)
{
    const TArray<FQvAlchemySkillData>* Skills = GQvGameData->GetAlchemyTables().GetAlchemySkills();
    if (!Skills)
        return -1;
    for (const FQvAlchemySkillData& Record : *Skills)
    {
        // Skill id and level must both match. If several records do, the earliest in the table
        // decides and the rest are not looked at.
        if (Record.SkillID == SkillID && Record.SkillLevel == Level)
            return Record.GradeType;
    }
    return -1;
}

// Appends, for each shot class of the type, the first inventory item of that class (once per
// class, however many stacks of it the list names).
void PlayerNativesShotList(INT ShotType, TArray<FItemInfo>& Out)
{
    // Cleared before the inventory test, so the script gets an empty list and not its old contents
    // when there is no inventory.
    Out.Empty();
    NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    if (!Inventory)
        return;
    TArray<INT> ShotClassIDs;
    // The order of these class ids decides the order of the output, whatever the order of the
    // inventory.
    GConsoleWnd->GetSoulShotList(ShotType, ShotClassIDs);
    // Remembers the classes already handled. With class ids 10, 11, 10 and an inventory of two
    // stacks of 10 and none of 11, the output has one entry, the first stack of 10.
    TArray<INT> Listed;
    for (const INT ClassID : ShotClassIDs)
    {
        if (Listed.FindItemIndex(ClassID) != INDEX_NONE)
            continue;
        // Noted before the search, so a class the player does not own is also searched for only
        // once.
        Listed.AddItem(ClassID);
        for (INT Index = 0; Index < Inventory->GetInvenItemCount(); ++Index)
        {
            ItemSlotRecord Record;
            // The order of the two tests matters: ClassID is looked at only after GetInvenItem has
            // succeeded for this index.
            if (!Inventory->GetInvenItem(Index, Record) || Record.ClassID != ClassID)
                continue;
            // A temporary item that exists only to turn the slot record into the script's
            // FItemInfo. The unique_ptr frees it when the block is left, including by the break
            // below.
            const std::unique_ptr<NCItem> Item(new NCItem(Record));
            // A default FItemInfo is appended first, and Copy then works on that element in place.
            Item->Copy(Out[Out.AddItem(FItemInfo())]);
            // Leaves the inventory loop only; the outer loop goes on with the next shot class.
            break;
        }
    }
}

// The bonus natives of weapons: attack type, body-part mask, crystal type, enchant level and kind.
void PlayerNativesWeaponBonus(FFrame& Stack, void* const Result, INT (*Bonus)(INT, SQWORD, INT, INT, INT))
{
    // Each value is read in its own statement because C++ does not fix the order in which function
    // arguments are evaluated. Reads nested in the call to Bonus could take the values off the
    // stack in the wrong order.
    const INT AttackType = ReadParam<INT>(Stack);
    const FINT64 SlotBits = ReadParam<FINT64>(Stack);
    const INT CrystalType = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT Kind = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<INT>(Result, Bonus(AttackType, SlotBits.Get(), CrystalType, Level, Kind));
}

// The bonus natives of armour: crystal type, enchant level and kind.
void PlayerNativesArmorBonus(FFrame& Stack, void* const Result, INT (*Bonus)(INT, INT, INT))
{
    // The same scheme as for weapons, without the attack type and the body-part mask.
    const INT CrystalType = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT Kind = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<INT>(Result, Bonus(CrystalType, Level, Kind));
}
}

void UUIScript::execAmILeader(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execAmILeader);
    FinishParams(Stack);
    const NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    // The null test comes first, so without a console or data manager the script is told false.
    ReturnBool(Result, Data && Data->AmIMaster());
    unguard;
}

void UUIScript::execGetZovuz(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetZovuz);
    FinishParams(Stack);
    const NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    // The amount is returned as FINT64, the scripts' 64-bit type, and is 0 while there is no
    // inventory manager.
    ReturnValue<FINT64>(Result, FINT64(Inventory ? Inventory->GetZovuz() : 0));
    unguard;
}

void UUIScript::execGetAgathionMainSkillList(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetAgathionMainSkillList);
    PlayerNativesAgathionSkills(Stack, Result, &FQvAgathionData::FirstSkills);
    unguard;
}

void UUIScript::execGetAgathionSubSkillList(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetAgathionSubSkillList);
    PlayerNativesAgathionSkills(Stack, Result, &FQvAgathionData::SecondSkills);
    unguard;
}

void UUIScript::execGetActivityUltimateSkillLevel(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetActivityUltimateSkillLevel);
    FinishParams(Stack);
    ReturnValue<INT>(Result, GConsoleWnd ? GConsoleWnd->GetActivityUltimateSkillLevel() : 0);
    unguard;
}

void UUIScript::execGetDebuffType(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetDebuffType);
    const FItemID Skill = ReadParam<FItemID>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT SubLevel = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The skill id arrives in the ClassID of an FItemID; its server id is ignored. The lookup is a
    // static function, so it needs no console window.
    ReturnValue<INT>(Result, NConsoleWnd::GetDeBuffType(Skill.ClassID, Level, SubLevel));
    unguard;
}

void UUIScript::execCheckItemLimit(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execCheckItemLimit);
    const FItemID Item = ReadParam<FItemID>(Stack);
    const FINT64 Count = ReadParam<FINT64>(Stack);
    FinishParams(Stack);
    // More than a question: when the count is past the limit, this call also opens the message
    // dialog. A script that polls it would open the dialog again on each refusal.
    ReturnBool(Result, PlayerNativesWithinItemLimit(Item.ClassID, Count.Get()));
    unguard;
}

void UUIScript::execGetArmorBonusEnchantValue(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetArmorBonusEnchantValue);
    const FINT64 SlotBits = ReadParam<FINT64>(Stack);
    const INT CrystalType = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT Kind = ReadParam<INT>(Stack);
    // The out parameter is last in the script's list, so it is taken after the four values and
    // before FinishParams.
    TOutParam<FArmorEnchantBonusValue> Bonus(Stack);
    FinishParams(Stack);
    NConsoleWnd::GetArmorBonusEnchantValue(SlotBits.Get(), CrystalType, Level, Kind, *Bonus);
    // The result is true whatever the lookup wrote, so a script has to judge by the contents of
    // Bonus.
    ReturnBool(Result, true);
    unguard;
}

void UUIScript::execGetEnchantedMagicalDamageBonus(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetEnchantedMagicalDamageBonus);
    // This native and its physical counterpart differ only in the function passed here, whose
    // signature must match the five values the helper reads.
    PlayerNativesWeaponBonus(Stack, Result, &NConsoleWnd::GetEnchantedMagicalDamageBonus);
    unguard;
}

void UUIScript::execGetEnchantedPhysicalDamageBonus(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetEnchantedPhysicalDamageBonus);
    PlayerNativesWeaponBonus(Stack, Result, &NConsoleWnd::GetEnchantedPhysicalDamageBonus);
    unguard;
}

void UUIScript::execGetEnchantedMagicalDefenseBonus(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetEnchantedMagicalDefenseBonus);
    PlayerNativesArmorBonus(Stack, Result, &NConsoleWnd::GetEnchantedMagicalDefenseBonus);
    unguard;
}

void UUIScript::execGetEnchantedPhysicalDefenseBonus(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetEnchantedPhysicalDefenseBonus);
    PlayerNativesArmorBonus(Stack, Result, &NConsoleWnd::GetEnchantedPhysicalDefenseBonus);
    unguard;
}

void UUIScript::execGetEnchantedShieldDefenseBonus(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetEnchantedShieldDefenseBonus);
    PlayerNativesArmorBonus(Stack, Result, &NConsoleWnd::GetEnchantedShieldDefenseBonus);
    unguard;
}

void UUIScript::execClearAllPrivateMarketInfo(FFrame& Stack, void* const)
{
    guard(UUIScript::execClearAllPrivateMarketInfo);
    FinishParams(Stack);
    if (NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr)
    {
        // Both sets of private market data are dropped in one call, so merchants and items do not
        // outlive each other.
        Data->DeleteAllPrivateMarketMerchantInfo();
        Data->DeleteAllPrivateMarketItemInfo();
    }
    unguard;
}

void UUIScript::execDoAction(FFrame& Stack, void* const)
{
    guard(UUIScript::execDoAction);
    const FItemID Action = ReadParam<FItemID>(Stack);
    FinishParams(Stack);
    // The action's id travels in ClassID, and the two remaining arguments are fixed at 0. Without
    // a console the action is dropped.
    if (GConsoleWnd)
        GConsoleWnd->UseAction(Action.ClassID, 0, 0);
    unguard;
}

void UUIScript::execAnswerCoupleAction(FFrame& Stack, void* const)
{
    guard(UUIScript::execAnswerCoupleAction);
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    const INT Third = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The three numbers go on in the order read, with no range check here.
    if (GConsoleWnd)
        GConsoleWnd->AnswerCoupleAction(First, Second, Third);
    unguard;
}

void UUIScript::execAnswerTradeRequest(FFrame& Stack, void* const)
{
    guard(UUIScript::execAnswerTradeRequest);
    const UBOOL bAccept = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    // Comes after FinishParams, so leaving early still consumes the script's parameter.
    if (!GConsoleWnd)
        return;
    QvParamStack Answer;
    // Any nonzero answer becomes 1, and the cast makes the pushed value 64 bits wide.
    Answer.PushBack(static_cast<SQWORD>(bAccept ? 1 : 0));
    GConsoleWnd->AnswerTradeRequest(Answer);
    unguard;
}

void UUIScript::execGetAccessoryItemID(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetAccessoryItemID);
    TOutParam<FItemID> First(Stack);
    TOutParam<FItemID> Second(Stack);
    TOutParam<FItemID> Third(Stack);
    TOutParam<FItemID> Fourth(Stack);
    FinishParams(Stack);
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    // Without a player the four outputs are left untouched and the result is false, so a script
    // must test the result before using the ids. With a player only ServerID is written; the other
    // members keep what the script passed in.
    if (Player)
    {
        // The scripts' order pairs the record's slots crosswise: second, first, fourth, third.
        First->ServerID = Player->AccessoryIDs[1];
        Second->ServerID = Player->AccessoryIDs[0];
        Third->ServerID = Player->AccessoryIDs[3];
        Fourth->ServerID = Player->AccessoryIDs[2];
    }
    ReturnBool(Result, Player != nullptr);
    unguard;
}

void UUIScript::execGetAgathionIndex(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetAgathionIndex);
    // The array's length is deduced from this member pointer, so the agathion and decoration slots
    // may differ in number.
    PlayerNativesSlotIndex(Stack, Result, &User::AgathionIDs);
    unguard;
}

void UUIScript::execGetDecoIndex(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetDecoIndex);
    PlayerNativesSlotIndex(Stack, Result, &User::DecorationIDs);
    unguard;
}

void UUIScript::execGetAlchemySkillGradeType(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetAlchemySkillGradeType);
    const INT SkillID = ReadParam<INT>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<INT>(Result, PlayerNativesAlchemyGradeType(SkillID, Level));
    unguard;
}

void UUIScript::execGetAutoEquipShotList(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetAutoEquipShotList);
    const INT ShotType = ReadParam<INT>(Stack);
    TOutParam<TArray<FItemInfo>> Shots(Stack);
    FinishParams(Stack);
    // There is no return value: an empty array is how the script learns that nothing was found.
    PlayerNativesShotList(ShotType, *Shots);
    unguard;
}
