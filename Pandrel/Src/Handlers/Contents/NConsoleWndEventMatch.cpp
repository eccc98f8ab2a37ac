// The console's event match receivers: the match watched (its observer UI states), its teams,
// members and their buffs filled into the data manager's event-match data, the scores and
// messages, and the game masters' management window; the request that ends observation.
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCEventMatchData.h"
#include "GameEngine.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/ItemEvents.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// The observer kinds: leave, watch, watch as a broadcast viewer.
constexpr INT EventMatchLeaveObserver = 0;
constexpr INT EventMatchObserver = 1;
constexpr INT EventMatchBroadcastObserver = 2;

// The event carries the team's index and nothing else, so whatever a listener shows of the team
// has to come from the event-match data, which must be filled before this is called.
void RaiseEventMatchTeam(INT TeamID)
{
    RaiseIntEvent(EventMatchTeamInfoEvent, TEXT("TeamID"), TeamID);
}

// What goes out as "UserID" is the member value kept by the data, such as the Member that
// UpdateUserInfo reports, and not the UserID that the server sent to OnEventMatchUserInfo.
void RaiseEventMatchUser(INT TeamID, INT Member)
{
    NCParam Param;
    Param.AddParam(TEXT("TeamID"), TeamID);
    Param.AddParam(TEXT("UserID"), Member);
    ExecuteUIEvent(EventMatchUserInfoEvent, Param.GetText());
}
}

// Gives null without a data manager, so each caller tests the result. The observer, score, create
// and management receivers skip the storing and still raise their events; the team end, user and
// buff end receivers return, since their events are built from the data.
NCEventMatchData* NConsoleWnd::GetEventMatchData() const
{
    return m_pDataManager ? m_pDataManager->GetEventMatchData() : nullptr;
}

void NConsoleWnd::OnEventMatchObserver(INT MatchID, INT Kind, INT, const FString& FirstTeamName,
                                       const FString& SecondTeamName)
{
    guard(NConsoleWnd::OnEventMatchObserver);
    // Both the switch and the "Builder" parameter use the reduced value, not the raw Kind, so the
    // event reports the same kind that chose the state.
    const INT SignedKind = LowSignedByte(Kind);
    switch (SignedKind)
    {
    // Leaving changes the UI state and ends here: the match id and team names stay in the data,
    // and neither observer event is raised.
    case EventMatchLeaveObserver: SetUIState(TEXT("GamingState"), 0); return;
    case EventMatchObserver: SetUIState(TEXT("EventMatchObserverState"), 0); break;
    case EventMatchBroadcastObserver: SetUIState(TEXT("BroadcastUserObserverState"), 0); break;
    // An unknown kind changes nothing: no state, no data, no event.
    default: return;
    }
    // The data is filled before the events below, so a listener that reads it in response finds
    // the new id and names.
    if (NCEventMatchData* Data = GetEventMatchData())
    {
        Data->SetMatchID(MatchID);
        Data->SetTeamName(0, FirstTeamName);
        Data->SetTeamName(1, SecondTeamName);
    }
    NCParam Param;
    Param.AddParam(TEXT("Builder"), SignedKind);
    Param.AddParam(TEXT("MatchID"), MatchID);
    ExecuteUIEvent(EventMatchObserverEvent, Param.GetText());
    // The start event has no parameters, so it comes second: the kind and match id have already
    // gone out with the event before it.
    ExecuteUIEvent(EventMatchObserverStartEvent, FString());
    unguard;
}

void NConsoleWnd::OnEventMatchMessage(INT Type, const FString& Message)
{
    guard(NConsoleWnd::OnEventMatchMessage);
    NCParam Param;
    Param.AddParam(TEXT("Type"), LowSignedByte(Type));
    Param.AddParam(TEXT("Message"), Message);
    ExecuteUIEvent(EventMatchMessageEvent, Param.GetText());
    unguard;
}

// The scores are stored first because the event's text is empty: a listener can get them from the
// data alone. Scores of 3 and 1 become score 3 for team 0 and 1 for team 1. The first argument is
// not used.
void NConsoleWnd::OnEventMatchScore(INT, INT FirstScore, INT SecondScore)
{
    guard(NConsoleWnd::OnEventMatchScore);
    if (NCEventMatchData* Data = GetEventMatchData())
    {
        Data->SetScore(0, FirstScore);
        Data->SetScore(1, SecondScore);
    }
    ExecuteUIEvent(EventMatchScoreEvent, FString());
    unguard;
}

// Opens a team update, which runs over several messages: this one names the match, the team and
// the count, OnEventMatchTeamInfo fills in one member per call, and OnEventMatchTeamInfoEnd
// announces the team and closes the update.
void NConsoleWnd::OnEventMatchTeamInfoStart(INT MatchID, INT TeamKind, INT Count)
{
    guard(NConsoleWnd::OnEventMatchTeamInfoStart);
    // Kind 2 is the second team; every other kind the first.
    if (NCEventMatchData* Data = GetEventMatchData())
        Data->UpdateTeamInfoStart(MatchID, LowSignedByte(TeamKind) == 2 ? 1 : 0, Count);
    unguard;
}

// No team is passed here; the member belongs to the team that OnEventMatchTeamInfoStart chose, so
// this has to come between start and end.
void NConsoleWnd::OnEventMatchTeamInfo(INT Member, INT UserID, const FString& Name, INT V0, INT V1, INT V2, INT V3,
                                       INT V4, INT V5, INT V6, INT V7, INT V8, INT V9)
{
    guard(NConsoleWnd::OnEventMatchTeamInfo);
    // The array has the size that the data expects. If StatusValueCount fell below ten this would
    // not compile; if it rose, the extra places would be 0 until more arguments were added.
    const INT Status[NCEventMatchData::StatusValueCount] = {V0, V1, V2, V3, V4, V5, V6, V7, V8, V9};
    if (NCEventMatchData* Data = GetEventMatchData())
        Data->UpdateTeamInfo(Member, UserID, Name, Status);
    unguard;
}

void NConsoleWnd::OnEventMatchTeamInfoEnd()
{
    guard(NConsoleWnd::OnEventMatchTeamInfoEnd);
    NCEventMatchData* Data = GetEventMatchData();
    if (!Data)
        return;
    // The team id belongs to the running update, so it is read and announced before
    // UpdateTeamInfoEnd closes that update.
    RaiseEventMatchTeam(Data->GetUpdatingTeamID());
    Data->UpdateTeamInfoEnd();
    unguard;
}

void NConsoleWnd::OnEventMatchCreate(INT MatchID)
{
    guard(NConsoleWnd::OnEventMatchCreate);
    if (NCEventMatchData* Data = GetEventMatchData())
        Data->SetMatchID(MatchID);
    RaiseIntEvent(EventMatchCreateEvent, TEXT("MatchID"), MatchID);
    unguard;
}

// Refreshes one user outside the start and end sequence: the data is given the user id and reports
// back the team and member it belongs to. There are eight status values here, not the ten of a
// team member.
void NConsoleWnd::OnEventMatchUserInfo(INT UserID, const FString& Name, INT V0, INT V1, INT V2, INT V3, INT V4,
                                       INT V5, INT V6, INT V7)
{
    guard(NConsoleWnd::OnEventMatchUserInfo);
    NCEventMatchData* Data = GetEventMatchData();
    if (!Data)
        return;
    const INT Status[8] = {V0, V1, V2, V3, V4, V5, V6, V7};
    // -1 marks "not placed", since 0 is a valid index. If UpdateUserInfo leaves either value at
    // -1, no event is raised.
    INT Team = -1;
    INT Member = -1;
    Data->UpdateUserInfo(UserID, Name, Status, &Team, &Member);
    if (Team != -1 && Member != -1)
        RaiseEventMatchUser(Team, Member);
    unguard;
}

// Opens the buff update of one user, in the same three steps as a team update: start, one
// OnEventMatchSpellInfo per buff, end.
void NConsoleWnd::OnEventMatchSpellInfoStart(INT MatchID, INT UserID, INT Count)
{
    guard(NConsoleWnd::OnEventMatchSpellInfoStart);
    if (NCEventMatchData* Data = GetEventMatchData())
        Data->UpdateBuffInfoStart(MatchID, UserID, Count);
    unguard;
}

// Of the five values just the second and the fifth are stored. The user is not passed, so the call
// depends on OnEventMatchSpellInfoStart having named one.
void NConsoleWnd::OnEventMatchSpellInfo(INT, INT SkillID, INT, INT, INT FifthValue)
{
    guard(NConsoleWnd::OnEventMatchSpellInfo);
    if (NCEventMatchData* Data = GetEventMatchData())
        Data->UpdateBuffInfo(SkillID, FifthValue);
    unguard;
}

void NConsoleWnd::OnEventMatchSpellInfoEnd()
{
    guard(NConsoleWnd::OnEventMatchSpellInfoEnd);
    NCEventMatchData* Data = GetEventMatchData();
    if (!Data)
        return;
    // If either id is -1 there is nobody to announce and the event is skipped, but the update is
    // still closed below. The ids are read before the close because they describe the running
    // update.
    if (Data->GetUpdatingBuffTeamID() != -1 && Data->GetUpdatingBuffUserID() != -1)
        RaiseEventMatchUser(Data->GetUpdatingBuffTeamID(), Data->GetUpdatingBuffUserID());
    Data->UpdateBuffInfoEnd();
    unguard;
}

void NConsoleWnd::OnEventMatchGMTest()
{
    guard(NConsoleWnd::OnEventMatchGMTest);
    RaiseEmptyEvent(EventMatchGMTestEvent);
    unguard;
}

void NConsoleWnd::OnExEventMatchManage(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExEventMatchManage);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExEventMatchManage"));
    // The reads follow the signature "iiititi": the match id, two state bytes, then a name and a
    // state byte for each team. All of them go into locals first, so an invalid message returns
    // with the data untouched.
    const INT MatchID = Values.ReadInt();
    const INT MatchState = Values.ReadSignedByte();
    const INT FenceState = Values.ReadSignedByte();
    const FString FirstTeamName = Values.ReadText();
    const INT FirstTeamState = Values.ReadSignedByte();
    const FString SecondTeamName = Values.ReadText();
    const INT SecondTeamState = Values.ReadSignedByte();
    if (!Values.IsValid())
        return;
    if (NCEventMatchData* Data = GetEventMatchData())
    {
        // Clear comes before SetMatchID; the other way round, the new id could be lost with the
        // old contents.
        Data->Clear();
        Data->SetMatchID(MatchID);
    }
    // The team names and states go out with the event and are not stored, unlike in
    // OnEventMatchObserver, which keeps the names.
    NCParam Param;
    Param.AddParam(TEXT("MatchID"), MatchID);
    Param.AddParam(TEXT("MatchStat"), MatchState);
    Param.AddParam(TEXT("FenceStat"), FenceState);
    Param.AddParam(TEXT("Team1Name"), FirstTeamName);
    Param.AddParam(TEXT("Team2Name"), SecondTeamName);
    Param.AddParam(TEXT("Team1Stat"), FirstTeamState);
    Param.AddParam(TEXT("Team2Stat"), SecondTeamState);
    ExecuteUIEvent(EventMatchManageEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnExEventMatchManageAddMember(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExEventMatchManageAddMember);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExEventMatchManageAddMember"));
    const INT MatchID = Values.ReadInt();
    const INT TeamNumber = Values.ReadSignedByte();
    const INT bNotify = Values.ReadSignedByte();
    const INT UserID = Values.ReadInt();
    const FString UserName = Values.ReadText();
    const INT ValueA = Values.ReadInt();
    const INT ValueB = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // The data ignores a team other than 1 or 2 and a tenth member.
    if (NCEventMatchData* Data = GetEventMatchData())
    {
        Data->SetMatchID(MatchID);
        // Teams are numbered 1 and 2 in the message and 0 and 1 in the data, so team 2 is stored
        // at index 1, while the event below sends the 2 unchanged as "TeamIndex". ValueB is passed
        // before ValueA although it is read after it.
        Data->UpdateTeamMemberInfo(TeamNumber - 1, UserID, UserName, ValueB, ValueA);
    }
    // The member is already stored at this point; the flag decides about the event alone, and
    // nothing but exactly 1 raises it.
    if (bNotify != 1)
        return;
    NCParam Param;
    Param.AddParam(TEXT("TeamIndex"), TeamNumber);
    Param.AddParam(TEXT("UserName"), UserName);
    ExecuteUIEvent(EventMatchManageAddMemberEvent, Param.GetText());
    unguard;
}

// Announces both teams by index without looking at the data, so a team with no members is
// announced too.
void NConsoleWnd::OnEventMatchManageEnd()
{
    guard(NConsoleWnd::OnEventMatchManageEnd);
    RaiseEventMatchTeam(0);
    RaiseEventMatchTeam(1);
    unguard;
}

// Returns 0 when there is no engine, otherwise whatever the network handler returns for the
// request.
INT NConsoleWnd::RequestEventMatchObserverEnd(INT Value)
{
    guard(NConsoleWnd::RequestEventMatchObserverEnd);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestEventMatchObserverEnd"), Value)
                     : 0;
    unguard;
}

namespace
{
const UBOOL EventMatchReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // An ArgsReceiver entry needs no signature, as the handler has typed parameters. The
             // two StackReceiver entries read the stack themselves and spell out its layout, with
             // "i" for ints and bytes and "t" for texts.
             ArgsReceiver<&NConsoleWnd::OnEventMatchObserver>(TEXT("OnEventMatchObserver")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchMessage>(TEXT("OnEventMatchMessage")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchScore>(TEXT("OnEventMatchScore")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchTeamInfoStart>(TEXT("OnEventMatchTeamInfoStart")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchTeamInfo>(TEXT("OnEventMatchTeamInfo")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchTeamInfoEnd>(TEXT("OnEventMatchTeamInfoEnd")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchCreate>(TEXT("OnEventMatchCreate")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchUserInfo>(TEXT("OnEventMatchUserInfo")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchSpellInfoStart>(TEXT("OnEventMatchSpellInfoStart")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchSpellInfo>(TEXT("OnEventMatchSpellInfo")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchSpellInfoEnd>(TEXT("OnEventMatchSpellInfoEnd")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchTeamUnlocked>(TEXT("OnEventMatchTeamUnlocked")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchGMTest>(TEXT("OnEventMatchGMTest")),
             StackReceiver<&NConsoleWnd::OnExEventMatchManage>(TEXT("OnExEventMatchManage"), TEXT("iiititi")),
             StackReceiver<&NConsoleWnd::OnExEventMatchManageAddMember>(TEXT("OnExEventMatchManageAddMember"),
                                                                         TEXT("iiiitii")),
             ArgsReceiver<&NConsoleWnd::OnEventMatchManageEnd>(TEXT("OnEventMatchManageEnd")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
