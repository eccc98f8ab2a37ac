// The character, item and game-state natives of UUIScript: the player, the target and other
// users, the lobby's characters, kinds of items and skills, the stackable-item lists and a few
// states of the client (full screen, keys, movie capture). Each only reads.
#include "GameData.h"
#include "GameEngine.h"
#include "Globals.h"
#include "NetworkHandler.h"
#include "PlayerController.h"
#include "UserRecord.h"
#include "VideoRecoder.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsCharacter.h"
#include "Binding/ScriptStructsContent.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/PledgeInfo.h"
#include "Window/NWndUtil.h"

// Answers script queries about the player, other users, the lobby, items, skills and client state,
// looking things up through GConsoleWnd and a few other globals. An exec body first takes its
// parameters off the FFrame in order and calls FinishParams, and only then does the lookup and
// writes its answer. Lookups through GConsoleWnd test it for null, so without a console a script
// gets a default such as false, zero or an empty list, though IsPlayerStand then answers true.
// Natives with the same parameters share a helper in the unnamed namespace, which does the reading
// and receives the actual test as a function pointer or lambda.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTargetInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetUserInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetUserFactionInfoList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSummonPoint)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, HasClanCrest)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, HasClanEmblem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsUsePrivateStore)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsPlayerStand)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsPKMode)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsPlayerOnWorldRaidServer)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsActivateCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsDisciplineCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsScheduledToDeleteCharacter)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsMagicalArmor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsSigilArmor)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsSongDance)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsTriggerSkill)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsStackableItem)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, HasStackableItemInInventory)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, HasStackableItemInWareHouse)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTeleportBookMarkCount)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetTeleportFlagCount)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsFullScreen)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsKeyDown)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, IsNowMovieCapturing)

namespace
{
// The item types that stack: 1 to 3.
constexpr INT CharacterQueryFirstStackableType = 1;
constexpr INT CharacterQueryLastStackableType = 3;
// The clan id a target under a virtual name shows.
constexpr INT CharacterQueryHiddenClanID = -1;

// The clan's record of the player's clan, when the player has a clan and its record is cached.
const PledgeInfo* CharacterQueryNativesPlayerClanRecord()
{
    if (!GConsoleWnd)
        return nullptr;
    const User* Player = GConsoleWnd->GetPlayerInfo();
    // A clan id of 0 or below counts as no clan and is never looked up. Callers get the same null
    // for no console, no player, no clan and no cached record, so they must test the pointer
    // before reading the crest or emblem.
    return Player && Player->ClanID > 0 ? GConsoleWnd->GetPledgeInfo(Player->ClanID) : nullptr;
}

// A native of one lobby index answering whether that character exists and meets the test.
template <typename FTest>
void CharacterQueryNativesLobbyCharacterIs(FFrame& Stack, void* const Result, FTest Test)
{
    // The parameter is read even when there turns out to be no console: the script continues from
    // where the frame's code pointer stands, so leaving a parameter unread would make it misread
    // what follows.
    const INT Index = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const User* Character = GConsoleWnd ? GConsoleWnd->GetLobbyUser(Index) : nullptr;
    // The null test comes first and short-circuits, which is why the tests can take the user by
    // reference. A false answer means either that the slot has no character or that its character
    // fails the test.
    ReturnBool(Result, Character && Test(*Character));
}

// A native of one item id answering the console's test of its class id.
void CharacterQueryNativesItemIs(FFrame& Stack, void* const Result, UBOOL (*Test)(INT))
{
    const FItemID Item = ReadParam<FItemID>(Stack);
    FinishParams(Stack);
    // Only the class id of the item takes part; the rest of the FItemID is ignored. Test is a
    // plain function pointer, so the console tests passed in are static members and need no
    // GConsoleWnd.
    ReturnBool(Result, Test(Item.ClassID) != 0);
}

// A native of a skill id, level and sub-level answering the console's test of the skill.
void CharacterQueryNativesSkillIs(FFrame& Stack, void* const Result, UBOOL (*Test)(INT, INT, INT))
{
    // The skill id travels in an FItemID too, and its ClassID part is what the test receives.
    // Level and sub-level follow as separate ints and must be read in this order.
    const FItemID Skill = ReadParam<FItemID>(Stack);
    const INT Level = ReadParam<INT>(Stack);
    const INT SubLevel = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnBool(Result, Test(Skill.ClassID, Level, SubLevel) != 0);
}

// A native of a list key and a value answering whether the console's list holds the value.
void CharacterQueryNativesStackableListHolds(FFrame& Stack, void* const Result,
                        UBOOL (NConsoleWnd::*Holds)(INT, INT) const)
{
    const INT Key = ReadParam<INT>(Stack);
    const INT Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Holds is a pointer to a const member, so it needs the console object and the inner
    // parentheses around ->*. With HasStackableItemInInventory passed in, this becomes
    // GConsoleWnd->HasStackableItemInInventory(Key, Value). Without a console the answer is false.
    ReturnBool(Result, GConsoleWnd && (GConsoleWnd->*Holds)(Key, Value) != 0);
}

// A native without parameters answering an int of the console's inventory manager.
void CharacterQueryNativesInventoryCount(FFrame& Stack, void* const Result, INT (NCInventoryManager::*Count)() const)
{
    FinishParams(Stack);
    const NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    // A missing console or inventory manager also gives 0, so a script cannot tell that case from
    // a real count of zero.
    ReturnValue<INT>(Result, Inventory ? (Inventory->*Count)() : 0);
}
}

// Fills the script's struct from the selected user and answers whether there was one. With no
// target the struct is not written, so a script has to check the answer before it uses the fields.
void UUIScript::execGetTargetInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetTargetInfo);
    TOutParam<FUserInfo> Info(Stack);
    FinishParams(Stack);
    const User* Target = GConsoleWnd ? GConsoleWnd->GetSelectedUser() : nullptr;
    if (Target)
    {
        User2FUserInfo(Target, &*Info);
        // This follows the conversion so that it has the last word on nClanID: a disguised target
        // shows -1 instead of the clan id from its record.
        if (Target->IsCursedDisguise())
            Info->nClanID = CharacterQueryHiddenClanID;
    }
    ReturnBool(Result, Target != nullptr);
    unguard;
}

// Looks a user up by object id and converts the record as it stands; the clan id replacement done
// for a disguised target in GetTargetInfo is not applied here. An unknown id answers false and
// leaves the struct unwritten.
void UUIScript::execGetUserInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetUserInfo);
    const INT ObjectID = ReadParam<INT>(Stack);
    TOutParam<FUserInfo> Info(Stack);
    FinishParams(Stack);
    const User* Record = GConsoleWnd ? GConsoleWnd->GetUserDataInfo(ObjectID) : nullptr;
    if (Record)
        User2FUserInfo(Record, &*Info);
    ReturnBool(Result, Record != nullptr);
    unguard;
}

void UUIScript::execGetUserFactionInfoList(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetUserFactionInfoList);
    const INT ObjectID = ReadParam<INT>(Stack);
    TOutParam<TArray<FQvUserFactionUIInfo>> List(Stack);
    FinishParams(Stack);
    // Emptied before the lookup, so that an unknown user gives an empty list and not the entries
    // of an earlier call.
    List->Empty();
    const User* Record = GConsoleWnd ? GConsoleWnd->GetUserDataInfo(ObjectID) : nullptr;
    if (!Record)
        return;
    // The loop runs over the game's faction table and not over the user's standings, so the list
    // has one entry for each faction in the table, whichever of them the user has a standing with.
    for (const auto& Faction : GQvGameData->GetFactionTable())
    {
        // Add returns the index of the new element. The reference holds only until the next Add,
        // which may move the array, so it is taken anew in each round.
        FQvUserFactionUIInfo& Entry = (*List)[List->Add()];
        // Set ahead of the standing lookup, so that a faction without a standing still appears
        // under its id.
        Entry.FactionID = Faction.Value.FactionID;
        if (const QvUserFactionInfo* Standing = Record->GetUserFactionInfo(Faction.Value.FactionID))
            NCDataManager::ConvertUserFactionInfoToUIInfo(Standing, &Entry);
    }
    unguard;
}

void UUIScript::execGetSummonPoint(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetSummonPoint);
    TOutParam<INT> First(Stack);
    TOutParam<INT> Second(Stack);
    FinishParams(Stack);
    // The console writes straight into the two script variables. Without a console they keep the
    // values they had, and the script gets no sign of it, since this native returns nothing.
    if (GConsoleWnd)
        GConsoleWnd->GetSummonPoint(*First, *Second);
    unguard;
}

void UUIScript::execHasClanCrest(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execHasClanCrest);
    FinishParams(Stack);
    const PledgeInfo* Clan = CharacterQueryNativesPlayerClanRecord();
    // An id of 0 means no crest. The helper's null record also ends here as false, so a clan whose
    // record is not cached yet looks like one without a crest.
    ReturnBool(Result, Clan && Clan->CrestID > 0);
    unguard;
}

void UUIScript::execHasClanEmblem(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execHasClanEmblem);
    FinishParams(Stack);
    const PledgeInfo* Clan = CharacterQueryNativesPlayerClanRecord();
    // Same path as the crest, but decided by the emblem's own id: a clan can have one and not the
    // other.
    ReturnBool(Result, Clan && Clan->EmblemID > 0);
    unguard;
}

void UUIScript::execIsUsePrivateStore(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsUsePrivateStore);
    FinishParams(Stack);
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    ReturnBool(Result, Player && Player->IsPrivateShopOpenState());
    unguard;
}

void UUIScript::execIsPlayerStand(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsPlayerStand);
    FinishParams(Stack);
    const AQuorvanePlayerController* Controller = GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
    // No console or no controller counts as standing, the opposite default to the other yes/no
    // natives here. The first operand is then true and Posture is not touched.
    ReturnBool(Result, !Controller || Controller->Posture == AQuorvanePlayerController::StandingPosture);
    unguard;
}

void UUIScript::execIsPKMode(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsPKMode);
    FinishParams(Stack);
    ReturnBool(Result, GConsoleWnd && GConsoleWnd->IsPKMode() != 0);
    unguard;
}

void UUIScript::execIsPlayerOnWorldRaidServer(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsPlayerOnWorldRaidServer);
    FinishParams(Stack);
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    // The server kind is asked of the engine's network handler, reached through the console.
    // Without a console or engine the answer is false.
    ReturnBool(Result, Engine && Engine->GetNetworkHandler()->IsWorldRaidServer());
    unguard;
}

void UUIScript::execIsActivateCharacter(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsActivateCharacter);
    // State 1 is the single value that counts as not activated; 0, 2 and the rest answer true. An
    // empty slot answers false like a state of 1.
    CharacterQueryNativesLobbyCharacterIs(Stack, Result, [](const User& Character) { return Character.ActivateState != 1; });
    unguard;
}

void UUIScript::execIsDisciplineCharacter(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsDisciplineCharacter);
    CharacterQueryNativesLobbyCharacterIs(Stack, Result, [](const User& Character) { return Character.Discipline != 0; });
    unguard;
}

void UUIScript::execIsScheduledToDeleteCharacter(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsScheduledToDeleteCharacter);
    // Zero and negative values mean that no deletion is pending: a time left of 1 answers true, 0
    // answers false.
    CharacterQueryNativesLobbyCharacterIs(Stack, Result, [](const User& Character) { return Character.DeleteTimeLeft > 0; });
    unguard;
}

void UUIScript::execIsMagicalArmor(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsMagicalArmor);
    // The address of a static member function is an ordinary function pointer, which is what the
    // helper's Test parameter takes.
    CharacterQueryNativesItemIs(Stack, Result, &NConsoleWnd::IsMagicalArmor);
    unguard;
}

void UUIScript::execIsSigilArmor(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsSigilArmor);
    CharacterQueryNativesItemIs(Stack, Result, &NConsoleWnd::IsSigilArmor);
    unguard;
}

void UUIScript::execIsSongDance(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsSongDance);
    CharacterQueryNativesSkillIs(Stack, Result, &NConsoleWnd::IsSongDance);
    unguard;
}

void UUIScript::execIsTriggerSkill(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsTriggerSkill);
    CharacterQueryNativesSkillIs(Stack, Result, &NConsoleWnd::IsTriggerSkill);
    unguard;
}

void UUIScript::execIsStackableItem(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsStackableItem);
    const INT ItemType = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Both ends belong to the range: types 1, 2 and 3 answer true, 0 and 4 answer false. It is
    // decided by the type number alone, with no item lookup.
    ReturnBool(Result, ItemType >= CharacterQueryFirstStackableType && ItemType <= CharacterQueryLastStackableType);
    unguard;
}

void UUIScript::execHasStackableItemInInventory(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execHasStackableItemInInventory);
    // Inventory and warehouse differ just in the member passed to the helper, so both take the key
    // first and the value second.
    CharacterQueryNativesStackableListHolds(Stack, Result, &NConsoleWnd::HasStackableItemInInventory);
    unguard;
}

void UUIScript::execHasStackableItemInWareHouse(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execHasStackableItemInWareHouse);
    CharacterQueryNativesStackableListHolds(Stack, Result, &NConsoleWnd::HasStackableItemInWareHouse);
    unguard;
}

void UUIScript::execGetTeleportBookMarkCount(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetTeleportBookMarkCount);
    // The manager spells this getter with a capital P, unlike the native, and the pointer has to
    // follow the manager's spelling.
    CharacterQueryNativesInventoryCount(Stack, Result, &NCInventoryManager::GetTelePortBookMarkCount);
    unguard;
}

void UUIScript::execGetTeleportFlagCount(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetTeleportFlagCount);
    CharacterQueryNativesInventoryCount(Stack, Result, &NCInventoryManager::GetTeleportFlagCount);
    unguard;
}

void UUIScript::execIsFullScreen(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsFullScreen);
    FinishParams(Stack);
    // Without a console the client is reported as not in full screen.
    ReturnValue<UBOOL>(Result, GConsoleWnd ? static_cast<UBOOL>(GConsoleWnd->IsFullScreen()) : 0);
    unguard;
}

void UUIScript::execIsKeyDown(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsKeyDown);
    const INT VirtualKey = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The key code goes to NWndUtil unchanged and no console is consulted, so this native has no
    // null case of its own.
    ReturnBool(Result, NWndUtil::IsKeyDown(VirtualKey) != 0);
    unguard;
}

void UUIScript::execIsNowMovieCapturing(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execIsNowMovieCapturing);
    FinishParams(Stack);
    ReturnBool(Result, GQvVideoRecoder->IsCapturing() != 0);
    unguard;
}
