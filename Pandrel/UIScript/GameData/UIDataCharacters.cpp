// UUIDATA_TARGET, UUIDATA_PLAYER, UUIDATA_USER and UUIDATA_PET: the engine's character records as
// the console hands them out: the selected target, the player, any character by its server id,
// and the player's pet and summons.
#include "GameData/UIDataClasses.h"

#include "NetworkHandler.h"
#include "PetRecord.h"
#include "UserRecord.h"
#include "DataNatives.h"

using namespace DataNatives;

// Each native registered here has an exec method of the same name below, and the two lists have to
// stay in step. The methods share a pattern: take the parameters, finish them, fetch the record
// from the console, then return a field or a neutral value.
IMPLEMENT_SCRIPT_CLASS(UUIDATA_PET)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_PLAYER)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_TARGET)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_USER)

IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PET, GetPetEXPRate)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PET, GetSummonNum)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PET, IsHavePet)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PLAYER, GetInventoryCount)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PLAYER, GetInventoryLimit)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PLAYER, GetPlayerEXPRate)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PLAYER, GetPlayerEnvironment)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PLAYER, GetPlayerID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PLAYER, GetPlayerMoveType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PLAYER, GetRecipeShopMsg)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PLAYER, HasCrystallizeAbility)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PLAYER, IsHero)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, GetTargetActor)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, GetTargetClassID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, GetTargetHP)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, GetTargetID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, GetTargetMP)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, GetTargetMaxHP)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, GetTargetMaxMP)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, GetTargetName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, GetTargetNameColor)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, GetTargetPledgeID)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, GetTargetUserRank)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, IsCanBeAttacked)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, IsHPShowableNPC)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, IsNpc)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, IsPet)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, IsServerObject)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_TARGET, IsVehicle)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_USER, GetClanType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_USER, GetPrologueGrowType)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_USER, GetUserName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_USER, IsPrologueGrowType)

namespace
{
// Null covers both a missing console and a console without a selected user. A result that is not
// null proves that GConsoleWnd exists, and some callers rely on that instead of testing it again.
User* SelectedUser()
{
    return GConsoleWnd ? GConsoleWnd->GetSelectedUser() : nullptr;
}

// Fetched anew on each call and never kept, so the natives see the record the console holds at
// that moment.
User* Player()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
}

// An actor can be selected without a user record, which is the case execIsServerObject looks for.
// As with SelectedUser, a pointer that is not null implies a console.
APawn* SelectedActor()
{
    return GConsoleWnd ? GConsoleWnd->GetSelectedActorPointer() : nullptr;
}

// The natives without parameters that read an integer of a record: 0 without the record.
void ReturnUserInt(FFrame& Stack, void* const Result, const User* Record, INT User::*Field)
{
    // The member pointer picks the field, so one helper serves all these natives. The script
    // cannot tell a missing record from a stored 0.
    FinishParams(Stack);
    ReturnValue<INT>(Result, Record ? Record->*Field : 0);
}

// The same for a flag, handed on as stored.
void ReturnUserFlag(FFrame& Stack, void* const Result, const User* Record, UBOOL User::*Field)
{
    FinishParams(Stack);
    ReturnValue<UBOOL>(Result, Record ? Record->*Field : 0);
}

// The name colour of a level difference: red far below, through grey, to blue far above.
struct FNameColorBand
{
    // Inclusive lower limit of the band; its upper end is set by the entry before it.
    INT LowestDifference;
    DWORD Color;
};
// Must stay sorted from the highest limit to the lowest, because NameColorOf takes the first
// match. With {-2} at the front, a difference of 7 would come out grey.
constexpr FNameColorBand NameColorBands[] = {
    {9, 0xFF0000FF}, {6, 0xFFA2A8FC}, {3, 0xFFA2FFAB}, {-2, 0xFFDCDCDC}, {-5, 0xFFFAFE91}, {-8, 0xFFFF9191},
};
constexpr DWORD FarBelowNameColor = 0xFFFF0000;

DWORD NameColorOf(INT LevelDifference)
{
    // A difference of 7 fails 9 and meets 6, giving 0xFFA2A8FC; 0 falls through to -2 and gives
    // the grey. From -9 downwards no band matches and the loop ends without a result.
    for (const FNameColorBand& Band : NameColorBands)
    {
        if (LevelDifference >= Band.LowestDifference)
            return Band.Color;
    }
    return FarBelowNameColor;
}

// The pet's experience within its level, in percent; 0 without a level span.
FLOAT PetExpRate(const PetInfo& Pet)
{
    // For a level from 1000 to 3000 and Exp 1500 the span is 2000 and the result 500 * 100 / 2000
    // = 25. The test for a span of 0 or less prevents a division by zero. The result is not
    // clamped, so Exp outside the level's limits gives less than 0 or more than 100.
    const SQWORD Span = Pet.NextLevelExp - Pet.LevelStartExp;
    if (Span <= 0)
        return 0.f;
    return static_cast<FLOAT>(static_cast<DOUBLE>(Pet.Exp - Pet.LevelStartExp)) * 100.f /
           static_cast<FLOAT>(static_cast<DOUBLE>(Span));
}
}

// UUIDATA_TARGET.

void UUIDATA_TARGET::execGetTargetActor(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execGetTargetActor);
    FinishParams(Stack);
    // Hands out the pawn pointer itself, or null without a console.
    ReturnValue<APawn*>(Result, GConsoleWnd ? GConsoleWnd->GetTargetedActor(0) : nullptr);
    unguard;
}

void UUIDATA_TARGET::execGetTargetID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execGetTargetID);
    FinishParams(Stack);
    INT TargetID = 0;
    // Three sources are tried in order: the user record, the selected actor, then the console's
    // creature id. An id of 0 counts as missing, so a user record with ID 0 still lets an actor
    // with ObjectID 500 answer 500. Changing the order could change the id whenever two sources
    // disagree.
    if (const User* Target = SelectedUser(); Target && Target->ID != 0)
        TargetID = Target->ID;
    else if (const APawn* Actor = SelectedActor(); Actor && Actor->ObjectID != 0)
        TargetID = Actor->ObjectID;
    else if (GConsoleWnd)
        TargetID = GConsoleWnd->GetSelectedCreatureID();
    ReturnValue<INT>(Result, TargetID);
    unguard;
}

void UUIDATA_TARGET::execGetTargetClassID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execGetTargetClassID);
    // The same field that execIsHPShowableNPC passes to the console.
    ReturnUserInt(Stack, Result, SelectedUser(), &User::CurrentClassID);
    unguard;
}

void UUIDATA_TARGET::execGetTargetHP(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execGetTargetHP);
    // A 0 here means either no selected user or a stored HP of 0, so a script that must tell them
    // apart needs another query.
    ReturnUserInt(Stack, Result, SelectedUser(), &User::HP);
    unguard;
}

void UUIDATA_TARGET::execGetTargetMaxHP(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execGetTargetMaxHP);
    ReturnUserInt(Stack, Result, SelectedUser(), &User::MaxHP);
    unguard;
}

void UUIDATA_TARGET::execGetTargetMP(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execGetTargetMP);
    ReturnUserInt(Stack, Result, SelectedUser(), &User::MP);
    unguard;
}

void UUIDATA_TARGET::execGetTargetMaxMP(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execGetTargetMaxMP);
    ReturnUserInt(Stack, Result, SelectedUser(), &User::MaxMP);
    unguard;
}

void UUIDATA_TARGET::execGetTargetName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execGetTargetName);
    FinishParams(Stack);
    const User* Target = SelectedUser();
    ReturnString(Result, Target ? Target->GetName() : TEXT(""));
    unguard;
}

void UUIDATA_TARGET::execGetTargetPledgeID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execGetTargetPledgeID);
    // The script's pledge id is the record's ClanID; 0 also stands for no selected user.
    ReturnUserInt(Stack, Result, SelectedUser(), &User::ClanID);
    unguard;
}

void UUIDATA_TARGET::execGetTargetUserRank(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execGetTargetUserRank);
    ReturnUserInt(Stack, Result, SelectedUser(), &User::UserRank);
    unguard;
}

void UUIDATA_TARGET::execIsCanBeAttacked(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execIsCanBeAttacked);
    ReturnUserFlag(Stack, Result, SelectedUser(), &User::bAttackable);
    unguard;
}

void UUIDATA_TARGET::execIsNpc(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execIsNpc);
    ReturnUserFlag(Stack, Result, SelectedUser(), &User::bNPC);
    unguard;
}

void UUIDATA_TARGET::execIsPet(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execIsPet);
    ReturnUserFlag(Stack, Result, SelectedUser(), &User::bPet);
    unguard;
}

void UUIDATA_TARGET::execIsHPShowableNPC(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execIsHPShowableNPC);
    FinishParams(Stack);
    const User* Target = SelectedUser();
    // GConsoleWnd is used without a test because a Target can only have come from an existing
    // console. The same holds for the actor in execIsServerObject.
    ReturnValue<UBOOL>(Result, Target ? GConsoleWnd->IsHPShowableNPC(Target->CurrentClassID) : 0);
    unguard;
}

void UUIDATA_TARGET::execIsServerObject(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execIsServerObject);
    FinishParams(Stack);
    // A selected user record rules out a server object, so the actor is looked up only when there
    // is none. The actor's ObjectID must then also be known to the console as a server object.
    const APawn* Actor = SelectedUser() ? nullptr : SelectedActor();
    ReturnBool(Result, Actor && GConsoleWnd->GetServerObjectInfo(Actor->ObjectID));
    unguard;
}

void UUIDATA_TARGET::execIsVehicle(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execIsVehicle);
    FinishParams(Stack);
    // Unlike execIsServerObject, this asks for the actor whether or not a user record is selected.
    const APawn* Actor = SelectedActor();
    ReturnBool(Result, Actor && Actor->bVehicleClass);
    unguard;
}

void UUIDATA_TARGET::execGetTargetNameColor(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_TARGET::execGetTargetNameColor);
    // The colour depends only on the level difference the script passes in; the selected target is
    // not consulted.
    const INT LevelDifference = ReadIntOnly(Stack);
    ReturnValue<FColor>(Result, FColor::FromDWORD(NameColorOf(LevelDifference)));
    unguard;
}

// UUIDATA_PLAYER.

void UUIDATA_PLAYER::execGetPlayerID(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PLAYER::execGetPlayerID);
    ReturnUserInt(Stack, Result, Player(), &User::ID);
    unguard;
}

void UUIDATA_PLAYER::execGetPlayerEXPRate(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PLAYER::execGetPlayerEXPRate);
    FinishParams(Stack);
    const User* Record = Player();
    // The record works out the player's percentage itself, whereas the pet's is calculated here by
    // PetExpRate.
    ReturnValue<FLOAT>(Result, Record ? static_cast<FLOAT>(Record->GetExpPercentRate()) : 0.f);
    unguard;
}

void UUIDATA_PLAYER::execGetPlayerEnvironment(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PLAYER::execGetPlayerEnvironment);
    FinishParams(Stack);
    const User* Record = Player();
    const APawn* Pawn = Record ? Record->Pawn : nullptr;
    // -1 stands for no pawn and fails the range test below. Stored values 0 to 3 become 1 to 4,
    // for example 2 becomes 3, which leaves 0 free to mean unknown.
    const INT Environment = Pawn ? Pawn->Environment : -1;
    ReturnValue<INT>(Result, Environment >= 0 && Environment <= 3 ? Environment + 1 : 0);
    unguard;
}

void UUIDATA_PLAYER::execGetPlayerMoveType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PLAYER::execGetPlayerMoveType);
    FinishParams(Stack);
    const User* Record = Player();
    const APawn* Pawn = Record ? Record->Pawn : nullptr;
    // Shifted by one for the same reason: 0 becomes 1 and 1 becomes 2, while a higher value gives
    // 0, as does a missing pawn.
    ReturnValue<INT>(Result, Pawn && Pawn->MoveType <= 1 ? Pawn->MoveType + 1 : 0);
    unguard;
}

void UUIDATA_PLAYER::execGetRecipeShopMsg(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PLAYER::execGetRecipeShopMsg);
    FinishParams(Stack);
    const User* Record = Player();
    const APawn* Pawn = Record ? Record->Pawn : nullptr;
    ReturnString(Result, Pawn ? Pawn->RecipeShopMsg : FString());
    unguard;
}

void UUIDATA_PLAYER::execHasCrystallizeAbility(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PLAYER::execHasCrystallizeAbility);
    FinishParams(Stack);
    const User* Record = Player();
    // The stored number is reduced to yes or no, so the script does not see its value.
    ReturnBool(Result, Record && Record->CrystallizeAbility != 0);
    unguard;
}

void UUIDATA_PLAYER::execIsHero(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PLAYER::execIsHero);
    ReturnUserFlag(Stack, Result, Player(), &User::bHero);
    unguard;
}

void UUIDATA_PLAYER::execGetInventoryLimit(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PLAYER::execGetInventoryLimit);
    ReturnUserInt(Stack, Result, Player(), &User::InventoryLimit);
    unguard;
}

void UUIDATA_PLAYER::execGetInventoryCount(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PLAYER::execGetInventoryCount);
    FinishParams(Stack);
    const NCInventoryManager* Inventory = InventoryManager();
    // Carried and equipped items are counted separately by the manager and added here: 20 and 5
    // give 25.
    ReturnValue<INT>(Result, Inventory ? Inventory->GetInvenItemCount() + Inventory->GetEquipItemCount() : 0);
    unguard;
}

// UUIDATA_USER.

void UUIDATA_USER::execGetUserName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_USER::execGetUserName);
    const INT ServerID = ReadIntOnly(Stack);
    const User* Record = GConsoleWnd ? GConsoleWnd->GetUserDataInfo(ServerID) : nullptr;
    // The name is tested as well as the record, so a record without one answers with the empty
    // string.
    ReturnString(Result, Record && Record->GetName() ? Record->GetName() : TEXT(""));
    unguard;
}

void UUIDATA_USER::execGetClanType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_USER::execGetClanType);
    const INT ServerID = ReadParam<INT>(Stack);
    TOutParam<INT> ClanType(Stack);
    FinishParams(Stack);
    const User* Record = GConsoleWnd ? GConsoleWnd->GetUserDataInfo(ServerID) : nullptr;
    // A ClanID of 0 or less counts as no clan. ClanType is then left as the script passed it, and
    // the result is false.
    const UBOOL bInClan = Record && Record->ClanID > 0;
    if (bInClan)
        *ClanType = Record->ClanType;
    ReturnBool(Result, bInClan);
    unguard;
}

void UUIDATA_USER::execGetPrologueGrowType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_USER::execGetPrologueGrowType);
    const INT ServerID = ReadParam<INT>(Stack);
    TOutParam<INT> GrowType(Stack);
    FinishParams(Stack);
    const User* Record = GConsoleWnd ? GConsoleWnd->GetUserDataInfo(ServerID) : nullptr;
    // The flag returned only says that the record was found. Whether its class is a prologue grow
    // type is in GrowType, which stays unwritten without a record.
    if (Record)
        *GrowType = User::IsPrologueGrowType(Record->CurrentClassID);
    ReturnBool(Result, Record != nullptr);
    unguard;
}

void UUIDATA_USER::execIsPrologueGrowType(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_USER::execIsPrologueGrowType);
    // Takes a class id, not a server id as execGetPrologueGrowType does, so it needs neither a
    // console nor a record. ReadIntOnly has finished the parameters before the check runs.
    ReturnValue<INT>(Result, User::IsPrologueGrowType(ReadIntOnly(Stack)));
    unguard;
}

// UUIDATA_PET.

void UUIDATA_PET::execIsHavePet(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PET::execIsHavePet);
    FinishParams(Stack);
    ReturnBool(Result, GConsoleWnd && GConsoleWnd->IsHavePet());
    unguard;
}

void UUIDATA_PET::execGetSummonNum(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PET::execGetSummonNum);
    FinishParams(Stack);
    // Without a console the answer is 0, the same as for a player with no summons.
    ReturnValue<INT>(Result, GConsoleWnd ? GConsoleWnd->GetSummonNum() : 0);
    unguard;
}

void UUIDATA_PET::execGetPetEXPRate(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PET::execGetPetEXPRate);
    FinishParams(Stack);
    const PetInfo* Pet = GConsoleWnd ? GConsoleWnd->GetPetInfo() : nullptr;
    // PetExpRate takes a reference, so the pointer has to be tested first. No pet and a pet at the
    // very start of its level both give 0.
    ReturnValue<FLOAT>(Result, Pet ? PetExpRate(*Pet) : 0.f);
    unguard;
}
