// The console's arena receivers: match groups (with the automatic refusal of invitations while
// invitations are ignored), the match, class choice, battle and result, the dashboard and ranks,
// all as Flash object events; the arena state and UI states that the flow switches; the NPC
// dialog pages shown with an NPC viewport.
#include "Console/ClientPackets.h"
#include "Console/NConsoleWnd.h"
#include "ContentRecords.h"
#include "Flash/GFxParamObject.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/NCReceiverRegistry.h"
#include "OptionGlobals.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// The dashboard message carries no team names: the first team read from it gets the first name and
// the second team the other.
const TCHAR* const FirstArenaTeamName = TEXT("Zadavo");
const TCHAR* const SecondArenaTeamName = TEXT("Divova");

// Raises a Flash event whose object holds just named integers. Events with text, 64-bit amounts or
// nested elements build their own GFxParamObject instead. An empty list still raises the event,
// with an object that has no members.
void RaiseArenaObject(INT EventID, std::initializer_list<std::pair<const char*, INT>> Members)
{
    GFxParamObject Params;
    for (const auto& [Name, Value] : Members)
        Params.AddMember(Name, Value);
    ExecuteGFxEvent(EventID, &Params);
}

// A team of the dashboard: its name and count, then one element per user.
UBOOL ReadArenaDashboardTeam(NCReceiverValues& Values, const TCHAR* TeamName, GFxParamObject& Team)
{
    // The 5 matches the five values read for each user below, so a value added to or taken from
    // the loop has to change it as well.
    const INT Count = Values.ReadCount(5);
    Team.AddMember("TeamName", TeamName);
    Team.AddMember("TeamCount", Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // The reads take values in sequence, so the order of these statements is the message's own
        // order: ID, name, class, level, kills. Swapping two lines would put values under the
        // wrong names.
        GFxParamObject User;
        User.AddMember("UserSID", Values.ReadInt());
        User.AddMember("UserName", Values.ReadText());
        User.AddMember("ClassID", Values.ReadInt());
        User.AddMember("Level", Values.ReadInt());
        User.AddMember("TotalKill", Values.ReadInt());
        Team.AddElement(User);
    }
    // Validity is checked once, after the loop, so on failure Team may be partly filled and the
    // caller has to drop it.
    return Values.IsValid();
}
}

// Receives a group that PlayExMatchGroup has already read in full and found valid. It echoes the
// group and each member as system messages, then raises one event with a nested element per
// member.
void NConsoleWnd::OnReceiveExMatchGroup(const FArenaMatchGroup& Group)
{
    guard(NConsoleWnd::OnReceiveExMatchGroup);
    AddSystemMessage(FString::Printf(TEXT("ExMatchGroup : %d, %d"), Group.GroupID, Group.MasterID), -1, 2);
    GFxParamObject Params;
    Params.AddMember("MatchGroupSID", Group.GroupID);
    Params.AddMember("MasterSID", Group.MasterID);
    for (INT Index = 0; Index < Group.Members.Num(); ++Index)
    {
        const FArenaMatchGroupMember& Member = Group.Members[Index];
        AddSystemMessage(FString::Printf(TEXT("member %d : %d, %s"), Index, Member.MemberID, *Member.Name), -1, 2);
        GFxParamObject Element;
        Element.AddMember("MemberSID", Member.MemberID);
        Element.AddMember("MemberName", Member.Name);
        // Members go in as elements without a separate count member, unlike the dashboard teams,
        // which also carry TeamCount.
        Params.AddElement(Element);
    }
    ExecuteGFxEvent(MatchGroupEvent, &Params);
    unguard;
}

// Either passes an invitation on to the window or, while invitations are ignored, answers it with
// a refusal. The system message is added in both cases, before the choice is made.
void NConsoleWnd::OnReceiveExMatchGroupAsk(const FString& InviterName)
{
    guard(NConsoleWnd::OnReceiveExMatchGroupAsk);
    AddSystemMessage(FString::Printf(TEXT("ExMatchGroupAsk from %s"), *InviterName), -1, 2);
    if (GIgnorePartyInviting)
    {
        // Without an engine no answer can be sent, yet the invitation is still kept from the
        // window, because the return below stands outside this check.
        if (m_pEngine)
        {
            qv::C_EX_MATCHGROUP_ANSWER Answer;
            Answer.nValue = MatchGroupAutoRefusal;
            m_pEngine->GetNetworkHandler()->SendPacket(TEXT("RequestExMatchGroupAnswer"), Answer);
        }
        // Returning here keeps the ask event from being raised, so the player is not prompted for
        // an invitation that has already been refused.
        return;
    }
    GFxParamObject Params;
    Params.AddMember("RequestUserName", InviterName);
    ExecuteGFxEvent(MatchGroupAskEvent, &Params);
    unguard;
}

void NConsoleWnd::OnReceiveExMatchGroupWithdraw()
{
    guard(NConsoleWnd::OnReceiveExMatchGroupWithdraw);
    AddSystemMessage(TEXT("ExMatchGroupWithdraw"), -1, 2);
    // The empty list gives the window an event object without members; the event ID alone carries
    // the news.
    RaiseArenaObject(MatchGroupWithdrawEvent, {});
    unguard;
}

void NConsoleWnd::OnReceiveExMatchGroupOust()
{
    guard(NConsoleWnd::OnReceiveExMatchGroupOust);
    AddSystemMessage(TEXT("ExMatchGroupOust"), -1, 2);
    RaiseArenaObject(MatchGroupOustEvent, {});
    unguard;
}

// Moves the UI to the gaming state when the narrowed result is 1; with another result the state
// stays as it is. The event goes out either way, so the window can also show a request that did
// not succeed.
void NConsoleWnd::OnReceiveExRequestMatchArena(INT Result, INT Time)
{
    guard(NConsoleWnd::OnReceiveExRequestMatchArena);
    if (LowSignedByte(Result) == 1)
        SetUIState(TEXT("ArenaGamingState"), 0);
    // Both values arrive as full integers and are narrowed here, the result to a signed byte and
    // the time to 16 bits, so the window sees the same result that was tested above.
    RaiseArenaObject(ArenaRequestMatchEvent, {{"Result", LowSignedByte(Result)}, {"Time", LowSigned16(Time)}});
    unguard;
}

void NConsoleWnd::OnReceiveExCompleteMatchArena()
{
    guard(NConsoleWnd::OnReceiveExCompleteMatchArena);
    RaiseArenaObject(ArenaCompleteMatchEvent, {});
    unguard;
}

// Reports the result without touching the UI state, in contrast to the request and cancel
// receivers.
void NConsoleWnd::OnReceiveExConfirmMatchArena(INT Result)
{
    guard(NConsoleWnd::OnReceiveExConfirmMatchArena);
    RaiseArenaObject(ArenaConfirmMatchEvent, {{"Result", LowSignedByte(Result)}});
    unguard;
}

// Switches the UI to the gaming state whatever the result is, while a match request does so just
// for a result of 1.
void NConsoleWnd::OnReceiveExCancelMatchArena(INT Result)
{
    guard(NConsoleWnd::OnReceiveExCancelMatchArena);
    SetUIState(TEXT("ArenaGamingState"), 0);
    RaiseArenaObject(ArenaCancelMatchEvent, {{"Result", LowSignedByte(Result)}});
    unguard;
}

// Reads the message straight from the stack: a count, then an ID, a name and a class for each
// user. The object is filled while reading, but nothing becomes visible until the whole message
// has proved valid.
void NConsoleWnd::OnReceiveExStartChooseClassArena(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveExStartChooseClassArena);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveExStartChooseClassArena"));
    // The 3 is the number of values read per user in the loop below and has to stay in step with
    // it.
    const INT Count = Values.ReadCount(3);
    GFxParamObject Params;
    Params.AddMember("TeamCount", Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        GFxParamObject User;
        User.AddMember("UserSID", Values.ReadInt());
        User.AddMember("UserName", Values.ReadText());
        User.AddMember("ClassID", Values.ReadInt());
        Params.AddElement(User);
    }
    // This check comes before the state switch, so a malformed message neither opens the pick
    // state nor raises the event.
    if (!Values.IsValid())
        return;
    // The pick state is set before the event, so the switch has already been asked for when the
    // user list is delivered.
    SetUIState(TEXT("ArenaPickState"), 0);
    ExecuteGFxEvent(ArenaStartChooseClassEvent, &Params);
    unguard;
}

// Narrows just the result; the user and class IDs pass through at full width.
void NConsoleWnd::OnReceiveExChangeClassArena(INT Result, INT UserID, INT ClassID)
{
    guard(NConsoleWnd::OnReceiveExChangeClassArena);
    RaiseArenaObject(ArenaChangeClassEvent, {{"Result", LowSignedByte(Result)}, {"UserSID", UserID}, {"ClassID", ClassID}});
    unguard;
}

void NConsoleWnd::OnReceiveExConfirmClassArena(INT Result, INT UserID)
{
    guard(NConsoleWnd::OnReceiveExConfirmClassArena);
    RaiseArenaObject(ArenaConfirmClassEvent, {{"Result", LowSignedByte(Result)}, {"UserSID", UserID}});
    unguard;
}

void NConsoleWnd::OnReceiveExStartBattleReadyArena()
{
    guard(NConsoleWnd::OnReceiveExStartBattleReadyArena);
    RaiseArenaObject(ArenaStartBattleReadyEvent, {});
    unguard;
}

// Chooses between watching and fighting: a result of 1 gives ArenaStateObserver with the observer
// UI state, and another value, such as 0, gives ArenaStateBattle with the battle UI state.
void NConsoleWnd::OnReceiveExBattleReadyArena(INT Result)
{
    guard(NConsoleWnd::OnReceiveExBattleReadyArena);
    const UBOOL bWatching = LowSignedByte(Result) == 1;
    // The member is set before the UI state and the event, so code that either of them runs
    // already finds the new arena state. Both choices hang on the same flag, which keeps the
    // member and the UI state in agreement.
    m_nArenaState = bWatching ? ArenaStateObserver : ArenaStateBattle;
    SetUIState(bWatching ? TEXT("ArenaObserverState") : TEXT("ArenaBattleState"), 0);
    RaiseArenaObject(ArenaBattleReadyEvent, {{"Result", LowSignedByte(Result)}});
    unguard;
}

// Splits one result record into three events, in this order: the outcome with both ratings, the
// rewards, then the users. The last two are raised even when their lists are empty, so the window
// hears of each part every time.
void NConsoleWnd::OnReceiveExBattleResultArena(const FArenaBattleResult& Result)
{
    guard(NConsoleWnd::OnReceiveExBattleResultArena);
    // No narrowing is needed here, since PlayExBattleResultArena already read these values as a
    // signed byte and two signed 16-bit numbers.
    RaiseArenaObject(ArenaBattleResultEvent,
                     {{"Result", Result.Result}, {"OldRatingPoint", Result.OldRating}, {"NewRatingPoint", Result.NewRating}});
    // Rewards and users each get an object of their own, because elements carry no mark that would
    // tell a reward from a user in a shared list.
    GFxParamObject Rewards;
    for (const FArenaReward& Reward : Result.Rewards)
    {
        GFxParamObject Element;
        Element.AddMember("ItemClassID", Reward.ItemClassID);
        Element.AddMember("Amount", Reward.Amount);
        Rewards.AddElement(Element);
    }
    ExecuteGFxEvent(ArenaBattleRewardsEvent, &Rewards);
    GFxParamObject Users;
    for (const FArenaBattleUser& User : Result.Users)
    {
        GFxParamObject Element;
        Element.AddMember("UserName", User.Name);
        // The windows read the damages in this order, not the record's.
        for (const auto& [Name, Value] : std::initializer_list<std::pair<const char*, INT>>{
                 {"Kill", User.Kills},
                 {"Death", User.Deaths},
                 {"MultiKill", User.MultiKills},
                 {"NpcKill", User.NpcKills},
                 {"ZovuzEarned", User.ZovuzEarned},
                 {"DamageToUser", User.DamageToUsers},
                 {"DamageToNpc", User.DamageToNpcs},
                 {"PvpTaken", User.PvpDamageTaken},
                 {"PveTaken", User.PveDamageTaken},
                 {"Healing", User.Healing}})
            Element.AddMember(Name, Value);
        Users.AddElement(Element);
    }
    ExecuteGFxEvent(ArenaBattleUsersEvent, &Users);
    unguard;
}

// Announces the closing and leaves the arena state and UI state alone; both change when
// OnReceiveClosedArena runs.
void NConsoleWnd::OnReceiveClosingArena()
{
    guard(NConsoleWnd::OnReceiveClosingArena);
    RaiseArenaObject(ArenaClosingEvent, {});
    unguard;
}

// Records the closed state first, then returns the UI to the gaming state and raises the event, so
// handlers of either find m_nArenaState already updated.
void NConsoleWnd::OnReceiveClosedArena()
{
    guard(NConsoleWnd::OnReceiveClosedArena);
    m_nArenaState = ArenaStateClosed;
    SetUIState(TEXT("ArenaGamingState"), 0);
    RaiseArenaObject(ArenaClosedEvent, {});
    unguard;
}

// Reads the remaining time, then two team blocks of the same layout, each a count followed by its
// users. The event is raised when both teams have been read validly; otherwise the whole dashboard
// is dropped.
void NConsoleWnd::OnReceiveExArenaDashboard(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveExArenaDashboard);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveExArenaDashboard"));
    GFxParamObject Params;
    Params.AddMember("ArenaRemainTime", Values.ReadInt());
    GFxParamObject FirstTeam;
    GFxParamObject SecondTeam;
    // The left operand runs first, which matters because both calls read from the same values: the
    // first block must be consumed before the second. If the first fails, the second is not read
    // at all.
    if (!ReadArenaDashboardTeam(Values, FirstArenaTeamName, FirstTeam) ||
        !ReadArenaDashboardTeam(Values, SecondArenaTeamName, SecondTeam))
        return;
    // The teams are added in reading order, first then second, and after they are completely
    // filled.
    Params.AddElement(FirstTeam);
    Params.AddElement(SecondTeam);
    ExecuteGFxEvent(ArenaDashboardEvent, &Params);
    unguard;
}

void NConsoleWnd::OnReceiveExArenaUpdateEquipSlot(INT UserID, INT Weapon, INT Chest, INT Neck)
{
    guard(NConsoleWnd::OnReceiveExArenaUpdateEquipSlot);
    RaiseArenaObject(ArenaEquipSlotEvent, {{"UserSID", UserID}, {"Weapon", Weapon}, {"Chest", Chest}, {"Neck", Neck}});
    unguard;
}

// Narrows just KilledBy to a signed byte; the two IDs and the kill total are passed on whole.
void NConsoleWnd::OnReceiveExArenaKillInfo(INT DeadID, INT KilledBy, INT KillerID, INT KillerTotalKills)
{
    guard(NConsoleWnd::OnReceiveExArenaKillInfo);
    RaiseArenaObject(ArenaKillInfoEvent, {{"DeadSID", DeadID},
                                          {"KilledBy", LowSignedByte(KilledBy)},
                                          {"KillerSID", KillerID},
                                          {"KillerTotalKill", KillerTotalKills}});
    unguard;
}

void NConsoleWnd::OnReceiveExExitArena()
{
    guard(NConsoleWnd::OnReceiveExExitArena);
    RaiseArenaObject(ArenaExitEvent, {});
    unguard;
}

// Narrows the type alone. The coordinates stay full integers, so positions that do not fit in a
// byte or in 16 bits come through unchanged.
void NConsoleWnd::OnReceiveExArenaCustomNotification(INT Type, INT X, INT Y, INT Z, INT SenderID, INT ObjectID)
{
    guard(NConsoleWnd::OnReceiveExArenaCustomNotification);
    RaiseArenaObject(ArenaCustomNotificationEvent, {{"type", LowSignedByte(Type)},
                                                    {"x", X},
                                                    {"y", Y},
                                                    {"z", Z},
                                                    {"SenderID", SenderID},
                                                    {"ObjectID", ObjectID}});
    unguard;
}

void NConsoleWnd::OnReceiveExArenaShowEnemyPartyLocation(INT Duration)
{
    guard(NConsoleWnd::OnReceiveExArenaShowEnemyPartyLocation);
    RaiseArenaObject(ArenaEnemyPartyLocationEvent, {{"duration", Duration}});
    unguard;
}

// The elements hold a name and a rating but no rank number, so the order of the list is all the
// window gets to rank by. Keep the order of Ranks when changing this loop. An empty list still
// raises the event.
void NConsoleWnd::OnReceiveExArenaRankAll(const TArray<FArenaRankEntry>& Ranks)
{
    guard(NConsoleWnd::OnReceiveExArenaRankAll);
    GFxParamObject Params;
    for (const FArenaRankEntry& Rank : Ranks)
    {
        GFxParamObject Element;
        Element.AddMember("CharName", Rank.Name);
        Element.AddMember("RatingPoint", Rank.Rating);
        Params.AddElement(Element);
    }
    ExecuteGFxEvent(ArenaRankAllEvent, &Params);
    unguard;
}

void NConsoleWnd::OnReceiveExArenaMyRank(const FArenaMyRank& Rank)
{
    guard(NConsoleWnd::OnReceiveExArenaMyRank);
    RaiseArenaObject(ArenaMyRankEvent, {{"Rank", Rank.Rank}, {"RatingPoint", Rank.Rating}});
    unguard;
}

// Sends the page as a text parameter through ExecuteUIEvent, not as a Flash object like the arena
// events. Without the viewport table it does nothing, even for a close request.
void NConsoleWnd::OnHtmlWithNPCViewport(INT ViewportID, const FString& Page)
{
    guard(NConsoleWnd::OnHtmlWithNPCViewport);
    if (!GQvGameData->HasNpcViewportTable())
        return;
    // An ID of -1 asks for the viewport to be closed. It is handled before the lookup, since it is
    // a signal and not a table key, and the page text is ignored in that case.
    if (ViewportID == -1)
    {
        ExecuteUIEvent(NpcViewportCloseEvent, FString());
        return;
    }
    const FQvNpcViewportData* Entry = GQvGameData->GetNpcViewportData(ViewportID);
    // An ID that the table does not hold raises no event, so whatever is on show stays as it was.
    if (!Entry)
        return;
    NCParam Param;
    Param.AddParam(TEXT("ID"), ViewportID);
    Param.AddParam(TEXT("Show"), Entry->bShow);
    Param.AddParam(TEXT("AttackAnim"), Entry->AttackAnim);
    Param.AddParam(TEXT("SocialAnim"), Entry->SocialAnim);
    Param.AddParam(TEXT("HtmlStr"), Page);
    ExecuteUIEvent(NpcViewportHtmlEvent, Param.GetText());
    unguard;
}

namespace
{
// The engine's records as messages: the group id, the master id, then the counted members
// (id, name).
void PlayExMatchGroup(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FArenaMatchGroup Group;
    Group.GroupID = Values.ReadInt();
    Group.MasterID = Values.ReadInt();
    // The 2 stands for the two values read per member, the ID and the name.
    const INT Count = Values.ReadCount(2);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // Add gives the index of the new slot, which is filled in place. The reference is taken
        // afresh on each turn, because growing the array may move its elements.
        FArenaMatchGroupMember& Member = Group.Members[Group.Members.Add()];
        Member.MemberID = Values.ReadInt();
        Member.Name = Values.ReadText();
    }
    // The console gets the group just when the whole message was valid, so OnReceiveExMatchGroup
    // need not check for missing members.
    if (Values.IsValid())
        Console.OnReceiveExMatchGroup(Group);
}

// Result, the two ratings, the counted rewards (class id, amount), the counted users (name and
// their ten values in the record's order).
void PlayExBattleResultArena(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FArenaBattleResult Result;
    // The widths are applied while reading, so the record already holds the final signed values
    // that the receiver puts in its event.
    Result.Result = Values.ReadSignedByte();
    Result.OldRating = Values.ReadSigned16();
    Result.NewRating = Values.ReadSigned16();
    const INT RewardCount = Values.ReadCount(2);
    for (INT Index = 0; Index < RewardCount; ++Index)
    {
        FArenaReward& Reward = Result.Rewards[Result.Rewards.Add()];
        Reward.ItemClassID = Values.ReadInt();
        Reward.Amount = Values.ReadInt64();
    }
    // Eleven values per user: one name and the ten integers read by the inner loop.
    const INT UserCount = Values.ReadCount(11);
    for (INT Index = 0; Index < UserCount; ++Index)
    {
        FArenaBattleUser& User = Result.Users[Result.Users.Add()];
        User.Name = Values.ReadText();
        // The list of addresses fixes which number lands in which field. The seventh number goes
        // to PvpDamageTaken and the eighth to DamageToNpcs, whereas the users event names
        // DamageToNpc seventh. Reordering this list to match the event would silently swap the
        // damages. The addresses stay good for the loop, as Users does not grow meanwhile.
        for (INT* Field : {&User.Kills, &User.Deaths, &User.MultiKills, &User.NpcKills, &User.ZovuzEarned,
                           &User.DamageToUsers, &User.PvpDamageTaken, &User.DamageToNpcs, &User.PveDamageTaken,
                           &User.Healing})
            *Field = Values.ReadInt();
    }
    if (Values.IsValid())
        Console.OnReceiveExBattleResultArena(Result);
}

// The counted entries (name, rating).
void PlayExArenaRankAll(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    TArray<FArenaRankEntry> Ranks;
    // Two values make up an entry, the name and the rating.
    const INT Count = Values.ReadCount(2);
    for (INT Index = 0; Index < Count; ++Index)
    {
        FArenaRankEntry& Rank = Ranks[Ranks.Add()];
        Rank.Name = Values.ReadText();
        // The rating is read as a signed 16-bit number, as it is for the player's own rank and the
        // battle result, so ratings agree across these events.
        Rank.Rating = Values.ReadSigned16();
    }
    if (Values.IsValid())
        Console.OnReceiveExArenaRankAll(Ranks);
}

// Reads a fixed message of two integers, with no count: the rank at full width, then the rating as
// signed 16 bits. An invalid message is dropped before the console sees it.
void PlayExArenaMyRank(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FArenaMyRank Rank;
    Rank.Rank = Values.ReadInt();
    Rank.Rating = Values.ReadSigned16();
    if (Values.IsValid())
        Console.OnReceiveExArenaMyRank(Rank);
}

// Registers the receivers while static objects are being initialised, as a side effect of
// computing this constant, so no explicit call is needed. The registry must therefore be usable
// that early.
const UBOOL ArenaReceiversRegistered = [] {
    // A loop over a braced list needs elements of one type, so ArgsReceiver and StackReceiver have
    // to yield the same FReceiverEntry that is written out for the Play functions. ArgsReceiver
    // serves methods with ordinary parameters, StackReceiver those that read the stack themselves,
    // and the Play functions build a record first.
    for (const FReceiverEntry& Entry : {
             // The pattern has an i for each leading integer and a plus where counted data
             // follows. Here "iii+" covers the group ID, the master ID and the member count; the
             // battle result's "iiii+" covers the result, two ratings and the reward count. It has
             // to change along with the reads.
             FReceiverEntry{TEXT("OnReceiveExMatchGroup"), TEXT("iii+"), PlayExMatchGroup},
             ArgsReceiver<&NConsoleWnd::OnReceiveExMatchGroupAsk>(TEXT("OnReceiveExMatchGroupAsk")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExMatchGroupWithdraw>(TEXT("OnReceiveExMatchGroupWithdraw")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExMatchGroupOust>(TEXT("OnReceiveExMatchGroupOust")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExRequestMatchArena>(TEXT("OnReceiveExRequestMatchArena")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExCompleteMatchArena>(TEXT("OnReceiveExCompleteMatchArena")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExConfirmMatchArena>(TEXT("OnReceiveExConfirmMatchArena")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExCancelMatchArena>(TEXT("OnReceiveExCancelMatchArena")),
             StackReceiver<&NConsoleWnd::OnReceiveExStartChooseClassArena>(TEXT("OnReceiveExStartChooseClassArena"),
                                                                           TEXT("i+")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExChangeClassArena>(TEXT("OnReceiveExChangeClassArena")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExConfirmClassArena>(TEXT("OnReceiveExConfirmClassArena")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExStartBattleReadyArena>(TEXT("OnReceiveExStartBattleReadyArena")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExBattleReadyArena>(TEXT("OnReceiveExBattleReadyArena")),
             FReceiverEntry{TEXT("OnReceiveExBattleResultArena"), TEXT("iiii+"), PlayExBattleResultArena},
             ArgsReceiver<&NConsoleWnd::OnReceiveClosingArena>(TEXT("OnReceiveClosingArena")),
             ArgsReceiver<&NConsoleWnd::OnReceiveClosedArena>(TEXT("OnReceiveClosedArena")),
             StackReceiver<&NConsoleWnd::OnReceiveExArenaDashboard>(TEXT("OnReceiveExArenaDashboard"), TEXT("ii+")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExArenaUpdateEquipSlot>(TEXT("OnReceiveExArenaUpdateEquipSlot")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExArenaKillInfo>(TEXT("OnReceiveExArenaKillInfo")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExExitArena>(TEXT("OnReceiveExExitArena")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExArenaCustomNotification>(
                 TEXT("OnReceiveExArenaCustomNotification")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExArenaShowEnemyPartyLocation>(
                 TEXT("OnReceiveExArenaShowEnemyPartyLocation")),
             FReceiverEntry{TEXT("OnReceiveExArenaRankAll"), TEXT("i+"), PlayExArenaRankAll},
             FReceiverEntry{TEXT("OnReceiveExArenaMyRank"), TEXT("ii"), PlayExArenaMyRank},
             ArgsReceiver<&NConsoleWnd::OnReceiveExArenaObserve>(TEXT("OnReceiveExArenaObserve")),
             ArgsReceiver<&NConsoleWnd::OnHtmlWithNPCViewport>(TEXT("OnHtmlWithNPCViewport")),
             ArgsReceiver<&NConsoleWnd::SetArenaLazyLoadEnable>(TEXT("SetArenaLazyLoadEnable")),
             ArgsReceiver<&NConsoleWnd::SetArenaState>(TEXT("SetArenaState")),
         })
        NCReceiverRegistry::Register(Entry);
    // The value just gives the constant something to hold; registering is the work that matters.
    return 1;
}();
}
