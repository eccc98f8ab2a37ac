// The natives of the competitive and group contents: the event match the player observes (read
// from the console's cache, with the observer's selection marked on the users' pawns), the
// olympiad, the hero tower and the command channel requests.
#include "Binding/EventContentAPI.h"
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsContent.h"
#include "GameData/NCEventMatchData.h"
#include "UserRecord.h"

// Serves four script classes that either read the console's event match cache or send requests
// through the console. The readers fetch the cache afresh on each call and answer a default or
// false when there is none. The selection native walks a team's places, finds each user's pawn
// through the engine's user record and sets or clears the mark on it. The requests hand
// RunConsoleRequest a small function that receives the console and the script's value, so they
// hold no console checks of their own.
IMPLEMENT_SCRIPT_CLASS(UEventMatchAPI)
IMPLEMENT_SCRIPT_NATIVE(UEventMatchAPI, GetEventMatchData)
IMPLEMENT_SCRIPT_NATIVE(UEventMatchAPI, GetScore)
IMPLEMENT_SCRIPT_NATIVE(UEventMatchAPI, GetTeamName)
IMPLEMENT_SCRIPT_NATIVE(UEventMatchAPI, GetPartyMemberCount)
IMPLEMENT_SCRIPT_NATIVE(UEventMatchAPI, GetUserData)
IMPLEMENT_SCRIPT_NATIVE(UEventMatchAPI, SetSelectedUser)
IMPLEMENT_SCRIPT_NATIVE(UEventMatchAPI, RequestEventMatchObserverEnd)

IMPLEMENT_SCRIPT_CLASS(UOlympiadAPI)
IMPLEMENT_SCRIPT_NATIVE(UOlympiadAPI, RequestOlympiadMatchList)
IMPLEMENT_SCRIPT_NATIVE(UOlympiadAPI, RequestOlympiadObserverEnd)

IMPLEMENT_SCRIPT_CLASS(UHeroTowerAPI)
IMPLEMENT_SCRIPT_NATIVE(UHeroTowerAPI, RequestHeroMatchRecord)
IMPLEMENT_SCRIPT_NATIVE(UHeroTowerAPI, RequestWriteHeroWords)

IMPLEMENT_SCRIPT_CLASS(UCommandChannelAPI)
IMPLEMENT_SCRIPT_NATIVE(UCommandChannelAPI, RequestCommandChannelInfo)
IMPLEMENT_SCRIPT_NATIVE(UCommandChannelAPI, RequestCommandChannelWithdraw)
IMPLEMENT_SCRIPT_NATIVE(UCommandChannelAPI, RequestCommandChannelBanParty)
IMPLEMENT_SCRIPT_NATIVE(UCommandChannelAPI, RequestCommandChannelPartyMembersInfo)

namespace
{
// The appendix effects that mark the selected user of each team, and the pawn's flag bit.
constexpr INT SelectionEffects[FEventMatchData::TeamCount] = {32, 16};
// A single bit, set with OR and cleared with AND NOT so that the pawn's other flags survive: 0x5
// becomes 0xD when selected and 0x5 again when cleared.
constexpr DWORD SelectedUserFlag = 0x8;

// Info and withdraw share one console request, RequestCommandChannelAction, and differ only in
// this number.
constexpr INT CommandChannelInfoAction = 97;
constexpr INT CommandChannelWithdrawAction = 96;

// Hero words travel in a buffer of 1,024 characters with its terminator.
constexpr INT MaxHeroWordsLength = 1023;

// The cache belongs to the console, so callers use the pointer within one call and do not keep it.
NCEventMatchData* EventMatchCache()
{
    return GConsoleWnd ? GConsoleWnd->GetEventMatchData() : nullptr;
}

// The pawn of the user at a place of the team; null for an empty place or a user the engine does
// not know.
APawn* EventMatchPawn(NCEventMatchData& Cache, INT Team, INT Place)
{
    const FEventMatchUserData* Data = Cache.GetUserData(Team, Place);
    // A place can have a record and still be empty: a UserID of -1 marks that and must not be
    // looked up as a user.
    if (!Data || Data->UserID == -1)
        return nullptr;
    // GConsoleWnd is used without a test because the Cache argument can only have come from it
    // through EventMatchCache. A caller that gets its cache elsewhere would have to check the
    // console first.
    User* Record = GConsoleWnd->GetUserDataInfo(Data->UserID);
    return Record ? Record->Pawn : nullptr;
}

// Reads the team parameter, finishes and answers Read(cache, team), or Default without a cache.
template <typename T, typename TRead>
void ReturnTeamValue(FFrame& Stack, void* const Result, TRead&& Read)
{
    const INT Team = ReadParam<INT>(Stack);
    FinishParams(Stack);
    NCEventMatchData* Cache = EventMatchCache();
    // T() is the answer without a cache: 0 for the score and the member count, an empty string for
    // the team name. A script cannot tell that 0 from a real score of 0.
    ReturnValue<T>(Result, Cache ? Read(*Cache, Team) : T());
}

// A request of one value pushed on a parameter stack.
template <typename T>
void SendOneValueStack(FFrame& Stack, INT (NConsoleWnd::*Request)(QvParamStack&))
{
    RunConsoleRequest<T>(Stack, [Request](NConsoleWnd& Console, const T& Value) {
        QvParamStack Values;
        // The choice is made at compile time, so only the branch that fits T is built: strings are
        // pushed as they are, other values go through PushInt.
        if constexpr (std::is_same_v<T, FString>)
            Values.PushBack(Value);
        else
            PushInt(Values, Value);
        (Console.*Request)(Values);
    });
}
}

void UEventMatchAPI::execGetEventMatchData(FFrame& Stack, void* const Result)
{
    guard(UEventMatchAPI::execGetEventMatchData);
    TOutParam<FEventMatchData> Data(Stack);
    FinishParams(Stack);
    NCEventMatchData* Cache = EventMatchCache();
    // Without a cache the out parameter is not written, so the script has to look at the returned
    // bool before using the data.
    if (Cache)
        *Data = Cache->GetEventMatchData();
    ReturnBool(Result, Cache != nullptr);
    unguard;
}

void UEventMatchAPI::execGetScore(FFrame& Stack, void* const Result)
{
    guard(UEventMatchAPI::execGetScore);
    ReturnTeamValue<INT>(Stack, Result, [](NCEventMatchData& Cache, INT Team) { return Cache.GetScore(Team); });
    unguard;
}

void UEventMatchAPI::execGetTeamName(FFrame& Stack, void* const Result)
{
    guard(UEventMatchAPI::execGetTeamName);
    ReturnTeamValue<FString>(Stack, Result, [](NCEventMatchData& Cache, INT Team) { return Cache.GetTeamName(Team); });
    unguard;
}

void UEventMatchAPI::execGetPartyMemberCount(FFrame& Stack, void* const Result)
{
    guard(UEventMatchAPI::execGetPartyMemberCount);
    ReturnTeamValue<INT>(Stack, Result,
                         [](NCEventMatchData& Cache, INT Team) { return Cache.GetPartyMemberCount(Team); });
    unguard;
}

void UEventMatchAPI::execGetUserData(FFrame& Stack, void* const Result)
{
    guard(UEventMatchAPI::execGetUserData);
    const INT Team = ReadParam<INT>(Stack);
    const INT Place = ReadParam<INT>(Stack);
    TOutParam<FEventMatchUserData> Data(Stack);
    FinishParams(Stack);
    NCEventMatchData* Cache = EventMatchCache();
    // Found is null without a cache or when the cache has no record for the place. A record whose
    // UserID is -1 still counts as found and answers true; only EventMatchPawn treats it as an
    // empty place.
    const FEventMatchUserData* Found = Cache ? Cache->GetUserData(Team, Place) : nullptr;
    if (Found)
        *Data = *Found;
    ReturnBool(Result, Found != nullptr);
    unguard;
}

void UEventMatchAPI::execSetSelectedUser(FFrame& Stack, void* const)
{
    guard(UEventMatchAPI::execSetSelectedUser);
    const INT Team = ReadParam<INT>(Stack);
    const INT Selected = ReadParam<INT>(Stack);
    FinishParams(Stack);
    NCEventMatchData* Cache = EventMatchCache();
    // The team must be checked before it indexes SelectionEffects, which has just TeamCount
    // entries.
    if (!Cache || !NCEventMatchData::IsValidTeamID(Team))
        return;
    const INT Effect = SelectionEffects[Team];
    // Every place of the team is visited, so the former selection is cleared without being
    // remembered anywhere. Moving from place 0 to place 1 unmarks the first pawn and marks the
    // second in one pass. A Selected that matches no place, such as -1, clears the whole team, and
    // the other team is never touched.
    for (INT Place = 0; Place < FEventMatchTeamData::UserCount; ++Place)
    {
        APawn* Pawn = EventMatchPawn(*Cache, Team, Place);
        // A user without a pawn is skipped and nothing is kept for later, so a pawn that appears
        // afterwards stays unmarked until the script selects again.
        if (!Pawn)
            continue;
        if (Place == Selected)
        {
            Pawn->AppendixEffectFlags |= SelectedUserFlag;
            Pawn->AddAppendixEffect(Effect);
        }
        else
        {
            // Flag and effect are changed together in both branches, so that the bit and the
            // visible effect agree.
            Pawn->AppendixEffectFlags &= ~SelectedUserFlag;
            Pawn->DeleteAppendixEffect(Effect);
        }
    }
    unguard;
}

void UEventMatchAPI::execRequestEventMatchObserverEnd(FFrame& Stack, void* const)
{
    guard(UEventMatchAPI::execRequestEventMatchObserverEnd);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Value) { Console.RequestEventMatchObserverEnd(Value); });
    unguard;
}

void UOlympiadAPI::execRequestOlympiadMatchList(FFrame& Stack, void* const)
{
    guard(UOlympiadAPI::execRequestOlympiadMatchList);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestOlympiadMatchList(); });
    unguard;
}

void UOlympiadAPI::execRequestOlympiadObserverEnd(FFrame& Stack, void* const)
{
    guard(UOlympiadAPI::execRequestOlympiadObserverEnd);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.RequestOlympiadObserverEnd(); });
    unguard;
}

void UHeroTowerAPI::execRequestHeroMatchRecord(FFrame& Stack, void* const)
{
    guard(UHeroTowerAPI::execRequestHeroMatchRecord);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT ClassID) {
        QvParamStack Values;
        // The request is a text command inside a parameter stack and asks for the first page:
        // class 88 gives "_match?class=88&page=1".
        Values.PushBack(FString::Printf(TEXT("_match?class=%d&page=1"), ClassID));
        Console.RequestBypassToServer(Values);
    });
    unguard;
}

void UHeroTowerAPI::execRequestWriteHeroWords(FFrame& Stack, void* const)
{
    guard(UHeroTowerAPI::execRequestWriteHeroWords);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Words) {
        // The cut makes a copy, which the filter needs because it edits its argument in place and
        // Words is const. From 1,500 characters the first 1,023 remain, and the text sent is the
        // filtered one.
        FString Filtered = Words.Left(MaxHeroWordsLength);
        Console.FilterObsceneString(Filtered);
        Console.RequestWriteHeroWords(Filtered);
    });
    unguard;
}

void UCommandChannelAPI::execRequestCommandChannelInfo(FFrame& Stack, void* const)
{
    guard(UCommandChannelAPI::execRequestCommandChannelInfo);
    RunConsoleRequest<>(Stack,
                        [](NConsoleWnd& Console) { Console.RequestCommandChannelAction(CommandChannelInfoAction); });
    unguard;
}

void UCommandChannelAPI::execRequestCommandChannelWithdraw(FFrame& Stack, void* const)
{
    guard(UCommandChannelAPI::execRequestCommandChannelWithdraw);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) {
        Console.RequestCommandChannelAction(CommandChannelWithdrawAction);
    });
    unguard;
}

void UCommandChannelAPI::execRequestCommandChannelBanParty(FFrame& Stack, void* const)
{
    guard(UCommandChannelAPI::execRequestCommandChannelBanParty);
    // Sends the script's string unchanged as the only value of the stack.
    SendOneValueStack<FString>(Stack, &NConsoleWnd::RequestCommandChannelBanParty);
    unguard;
}

void UCommandChannelAPI::execRequestCommandChannelPartyMembersInfo(FFrame& Stack, void* const)
{
    guard(UCommandChannelAPI::execRequestCommandChannelPartyMembersInfo);
    // The same path as the ban request, but the value is an INT and is therefore pushed with
    // PushInt.
    SendOneValueStack<INT>(Stack, &NConsoleWnd::RequestExMPCCShowPartyMembersInfo);
    unguard;
}
