// The console's castle, fortress and agit receivers: the castle siege window (its information,
// the attacker and defender lists and the siege time choice) with the requests behind it, the
// lists of castles, fortresses and agits, the fortress siege and barrack maps, the agit siege
// overview, the castle war season and its reward, and the PvP match scoreboard. None keeps state.
#include "Console/NConsoleWnd.h"
#include "ContentRecords.h"
#include "GameEngine.h"
#include "Globals.h"
#include "Handlers/ContentEventIDs.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NWndUtil.h"

namespace
{
// The siege window's names are shown from buffers of 256 characters.
constexpr INT MaxSiegeNameLength = 255;

// Takes the next text from the message and keeps its first 255 characters, which leaves one place
// of the 256 for the terminator: a name of 300 characters loses its last 45. The call moves the
// reading on by one value, so its place among the other reads matters.
FString SiegeName(NCReceiverValues& Values)
{
    return Values.ReadText().Left(MaxSiegeNameLength);
}

// The six local-time keys of a siege time (years since 1900, months from 0); Suffix numbers them.
void AddSiegeTimeKeys(NCParam& Param, SQWORD Time, const FString& Suffix)
{
    // The parts start at zero and are filled in the order year, month, day, hour, minute, second.
    // The key table below has to keep this same order, because parts and keys are matched by index
    // alone.
    INT Fields[6] = {};
    NWndUtil::ProcessTime(Time, Fields[0], Fields[1], Fields[2], Fields[3], Fields[4], Fields[5]);
    const TCHAR* Keys[6] = {TEXT("NextSiegeYear"), TEXT("NextSiegeMonth"), TEXT("NextSiegeDay"),
                            TEXT("NextSiegeHour"), TEXT("NextSiegeMin"),   TEXT("NextSiegeSec")};
    // With an empty suffix the first key is NextSiegeYear, as OnCastleInfo uses it; with the
    // suffix "2" it is NextSiegeYear2, as the agit siege overview needs it to keep its entries
    // apart.
    for (INT Index = 0; Index < 6; ++Index)
        Param.AddParam(FString(Keys[Index]) + Suffix, Fields[Index]);
}

// A clan of the attacker (without a status) or defender list.
void RaiseCastleSiegeListItem(QvParamStack& Stack, const TCHAR* Receiver, INT ListType)
{
    // Both list receivers come through here, and the receiver's name is passed in so that the
    // reader is set up under the name of the one that was called.
    Stack.Restart();
    NCReceiverValues Values(Stack, Receiver);
    // The values are taken into locals because the message order differs from the key order below:
    // ProposeTime is the fifth value read but the last key before Status. Moving one of these
    // reads would shift the values behind it into the wrong fields.
    const INT ClanID = Values.ReadInt();
    const FString ClanName = SiegeName(Values);
    const FString ClanMasterName = SiegeName(Values);
    const INT ClanCrestID = Values.ReadInt();
    const INT ProposeTime = Values.ReadInt();
    // Only a defender message carries a status, so its signature has nine values against eight for
    // an attacker. Reading one for an attacker would take the alliance ID as the status and push
    // the remaining reads one value too far.
    const INT Status = ListType == CastleSiegeDefenderList ? Values.ReadInt() : 0;
    const INT AllianceID = Values.ReadInt();
    const FString AllianceName = SiegeName(Values);
    const FString AllianceMasterName = SiegeName(Values);
    // Checked once after the last read, so a message that did not read properly raises no event,
    // instead of a row with some fields filled.
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("Type"), ListType);
    Param.AddParam(TEXT("ClanID"), ClanID);
    Param.AddParam(TEXT("ClanName"), ClanName);
    Param.AddParam(TEXT("ClanMasterName"), ClanMasterName);
    Param.AddParam(TEXT("ClanCrestID"), ClanCrestID);
    Param.AddParam(TEXT("AllianceID"), AllianceID);
    Param.AddParam(TEXT("AllianceName"), AllianceName);
    Param.AddParam(TEXT("AllianceMasterName"), AllianceMasterName);
    Param.AddParam(TEXT("ProposeTime"), ProposeTime);
    // An attacker row goes out without the Status key altogether, rather than with a status of 0.
    if (ListType == CastleSiegeDefenderList)
        Param.AddParam(TEXT("Status"), Status);
    ExecuteUIEvent(CastleSiegeListItemEvent, Param.GetText());
}
}

// Gives 0 when there is no engine, otherwise what the network handler's call returns. It names
// m_pEngine directly, so it works only where that member is in reach, as in the console's own
// methods.
#define SIEGE_NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

// The stack is handed on unread, together with the request's name. The name is plain text, so a
// typing slip in it would not be caught when the code is built. The four stack requests that
// follow work the same way.
INT NConsoleWnd::RequestCastleSiegeAttackerList(QvParamStack& Stack)
{
    return SIEGE_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestCastleSiegeAttackerList"), Stack));
}

INT NConsoleWnd::RequestCastleSiegeDefenderList(QvParamStack& Stack)
{
    return SIEGE_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestCastleSiegeDefenderList"), Stack));
}

INT NConsoleWnd::RequestJoinCastleSiege(QvParamStack& Stack)
{
    return SIEGE_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestJoinCastleSiege"), Stack));
}

INT NConsoleWnd::RequestConfirmCastleSiegeWaitingList(QvParamStack& Stack)
{
    return SIEGE_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestConfirmCastleSiegeWaitingList"), Stack));
}

// Sends the choice of a siege time; in the other direction, OnCastleSiegeTime hands a time ID from
// a message to the interface.
INT NConsoleWnd::RequestSetCastleSiegeTime(QvParamStack& Stack)
{
    return SIEGE_NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestSetCastleSiegeTime"), Stack));
}

// Takes one plain number instead of a stack, so it goes through RequestWithValue. The outcome
// comes separately through ReceiveCastleWarSeasonReward; the value returned here is just that of
// the handler's call, or 0 without an engine.
INT NConsoleWnd::RequestCastleWarSeasonReward(INT Value)
{
    guard(NConsoleWnd::RequestCastleWarSeasonReward);
    return SIEGE_NETWORK_OR_ZERO(RequestWithValue(TEXT("RequestCastleWarSeasonReward"), Value));
    unguard;
}

void NConsoleWnd::OnCastleSiegeInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnCastleSiegeInfo);
    // The message is read from its start, however far the stack was read before.
    Stack.Restart();
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnCastleSiegeInfo"));
    // The nine reads follow the signature iiittitii given at the registration: three numbers, two
    // names, a number, a name and two times. Both have to change together if the message changes.
    const INT CastleID = Values.ReadInt();
    const INT bOwner = Values.ReadInt();
    const INT ClanID = Values.ReadInt();
    const FString ClanName = SiegeName(Values);
    const FString OwnerName = SiegeName(Values);
    const INT AllianceID = Values.ReadInt();
    const FString AllianceName = SiegeName(Values);
    const INT NowTime = Values.ReadInt();
    const INT SiegeTime = Values.ReadInt();
    if (!Values.IsValid())
        return;
    // OwnerName is placed before ClanID here although it was read after ClanName. That is possible
    // because the values already sit in locals; the keys are named, so their order does not decide
    // which value belongs to which.
    NCParam Param;
    Param.AddParam(TEXT("CastleID"), CastleID);
    Param.AddParam(TEXT("IsOwner"), bOwner);
    Param.AddParam(TEXT("OwnerName"), OwnerName);
    Param.AddParam(TEXT("ClanID"), ClanID);
    Param.AddParam(TEXT("ClanName"), ClanName);
    Param.AddParam(TEXT("AllianceID"), AllianceID);
    Param.AddParam(TEXT("AllianceName"), AllianceName);
    // Both times are passed as the numbers received, without the year-to-second keys that the
    // castle list adds for its siege time.
    Param.AddParam(TEXT("NowTime"), NowTime);
    Param.AddParam(TEXT("SiegeTime"), SiegeTime);
    ExecuteUIEvent(CastleSiegeInfoEvent, Param.GetText());
    unguard;
}

// The list type passed here decides two things in the shared helper: whether a status is read from
// the message, and which Type the event carries.
void NConsoleWnd::OnCastleSiegeAttackerListItem(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnCastleSiegeAttackerListItem);
    RaiseCastleSiegeListItem(Stack, TEXT("NConsoleWnd::OnCastleSiegeAttackerListItem"), CastleSiegeAttackerList);
    unguard;
}

void NConsoleWnd::OnCastleSiegeDefenderListItem(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnCastleSiegeDefenderListItem);
    RaiseCastleSiegeListItem(Stack, TEXT("NConsoleWnd::OnCastleSiegeDefenderListItem"), CastleSiegeDefenderList);
    unguard;
}

void NConsoleWnd::OnCastleSiegeTime(INT TimeID)
{
    guard(NConsoleWnd::OnCastleSiegeTime);
    // The ID is passed on as it came, with no check of its range.
    RaiseIntEvent(CastleSiegeTimeEvent, TEXT("TimeID"), TimeID);
    unguard;
}

void NConsoleWnd::OnCastleSiegeAttackerListEnd()
{
    guard(NConsoleWnd::OnCastleSiegeAttackerListEnd);
    // The attacker and defender lists share one event for the start, one for an item and one for
    // the end. Type is what tells the lists apart, so it must be the same constant in all three.
    RaiseIntEvent(CastleSiegeListEndEvent, TEXT("Type"), CastleSiegeAttackerList);
    unguard;
}

void NConsoleWnd::OnCastleSiegeDefenderListEnd()
{
    guard(NConsoleWnd::OnCastleSiegeDefenderListEnd);
    RaiseIntEvent(CastleSiegeListEndEvent, TEXT("Type"), CastleSiegeDefenderList);
    unguard;
}

void NConsoleWnd::OnCastleSiegeAttackerListStart()
{
    guard(NConsoleWnd::OnCastleSiegeAttackerListStart);
    // Nothing is cleared or counted here. The start event just announces the list, and its rows
    // follow as separate item events.
    RaiseIntEvent(CastleSiegeListStartEvent, TEXT("Type"), CastleSiegeAttackerList);
    unguard;
}

void NConsoleWnd::OnCastleSiegeDefenderListStart()
{
    guard(NConsoleWnd::OnCastleSiegeDefenderListStart);
    RaiseIntEvent(CastleSiegeListStartEvent, TEXT("Type"), CastleSiegeDefenderList);
    unguard;
}

void NConsoleWnd::OnShowCastleInfo(INT CastleCount)
{
    guard(NConsoleWnd::OnShowCastleInfo);
    // Carries the number of castles alone; the details come through OnCastleInfo, one event per
    // castle. The fortress and agit lists below are split in the same way.
    RaiseIntEvent(ShowCastleInfoEvent, TEXT("CastleCnt"), CastleCount);
    unguard;
}

void NConsoleWnd::OnCastleInfo(INT CastleID, const FString& OwnerClanName, INT TaxRate, INT NextSiegeTime,
                               INT SiegeState, INT CastleType)
{
    guard(NConsoleWnd::OnCastleInfo);
    // The parameters are built by hand because the owner clan's name is text, while the short
    // RaiseIntEvent form used for the counts carries a single number.
    NCParam Param;
    Param.AddParam(TEXT("CastleID"), CastleID);
    Param.AddParam(TEXT("OwnerClanName"), OwnerClanName);
    Param.AddParam(TEXT("TaxRate"), TaxRate);
    // The empty suffix leaves the six key names bare, which is enough since this event describes a
    // single castle.
    AddSiegeTimeKeys(Param, NextSiegeTime, FString());
    Param.AddParam(TEXT("SiegeState"), SiegeState);
    Param.AddParam(TEXT("CastleType"), CastleType);
    // The undivided time is added to the six keys above but is filled in only when GLanguageType
    // is not zero. With GLanguageType 0 the key is still present and holds 0, while the six keys
    // carry the real time.
    Param.AddParam(TEXT("NextSiegeTime"), GLanguageType ? NextSiegeTime : 0);
    ExecuteUIEvent(CastleInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnShowFortressInfo(INT FortressCount)
{
    guard(NConsoleWnd::OnShowFortressInfo);
    RaiseIntEvent(ShowFortressInfoEvent, TEXT("FortressCnt"), FortressCount);
    unguard;
}

void NConsoleWnd::OnFortressInfo(INT FortressID, const FString& OwnerClanName, INT SiegeState, INT LastOwnedTime)
{
    guard(NConsoleWnd::OnFortressInfo);
    NCParam Param;
    Param.AddParam(TEXT("FortressID"), FortressID);
    Param.AddParam(TEXT("OwnerClanName"), OwnerClanName);
    Param.AddParam(TEXT("SiegeStatae"), SiegeState);
    // This time is passed as one number, not split into date parts as a castle's next siege is.
    Param.AddParam(TEXT("LastOwnedTime"), LastOwnedTime);
    ExecuteUIEvent(FortressInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnShowAgitInfo(INT AgitCount)
{
    guard(NConsoleWnd::OnShowAgitInfo);
    RaiseIntEvent(ShowAgitInfoEvent, TEXT("AgitCnt"), AgitCount);
    unguard;
}

void NConsoleWnd::OnAgitInfo(INT AgitID, const FString& OwnerClanName, const FString& OwnerClanMasterName, INT Type)
{
    guard(NConsoleWnd::OnAgitInfo);
    NCParam Param;
    Param.AddParam(TEXT("AgitID"), AgitID);
    Param.AddParam(TEXT("OwnerClanName"), OwnerClanName);
    Param.AddParam(TEXT("OwnerClanMasterName"), OwnerClanMasterName);
    // The same key names, with an index added, appear in the agit siege overview further down;
    // here they stand bare because one event describes one agit.
    Param.AddParam(TEXT("Type"), Type);
    ExecuteUIEvent(AgitInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnShowFortressSiegeInfo(INT FortressID, INT TotalBarracks, INT CapturedBarracks)
{
    guard(NConsoleWnd::OnShowFortressSiegeInfo);
    // All three values are numbers, so the key and value pairs are listed in place and no
    // parameter object is needed. The map event below shares the FortressID and TotalBarrackCnt
    // keys but reports a siege status instead of the captured count.
    RaiseIntKeysEvent(FortressSiegeInfoEvent, {{TEXT("FortressID"), FortressID},
                                               {TEXT("TotalBarrackCnt"), TotalBarracks},
                                               {TEXT("CapturedBarrackCnt"), CapturedBarracks}});
    unguard;
}

void NConsoleWnd::OnShowFortressMapInfo(INT FortressID, INT SiegeStatus, INT TotalBarracks)
{
    guard(NConsoleWnd::OnShowFortressMapInfo);
    RaiseIntKeysEvent(FortressMapInfoEvent, {{TEXT("FortressID"), FortressID},
                                             {TEXT("SiegeStatus"), SiegeStatus},
                                             {TEXT("TotalBarrackCnt"), TotalBarracks}});
    unguard;
}

void NConsoleWnd::FortressMapBarrackInfo(INT BarrackID, INT BarrackStatus)
{
    guard(NConsoleWnd::FortressMapBarrackInfo);
    // One event describes one barrack and does not name the fortress, so a listener has to relate
    // it to the map information it was given.
    RaiseIntKeysEvent(FortressBarrackEvent, {{TEXT("BarrackID"), BarrackID}, {TEXT("BarrackStatus"), BarrackStatus}});
    unguard;
}

void NConsoleWnd::OnPVPMatchRecord(INT CurrentState, INT WinnerIndex, INT LoserIndex, INT BlueTeamKills,
                                   INT RedTeamKills)
{
    guard(NConsoleWnd::OnPVPMatchRecord);
    // The team totals use the keys BlueTeamTotalKillCnt and RedTeamTotalKillCnt here, whereas
    // OnPVPMatchUserDie sends BlueTeamKillCnt and RedTeamKillCnt. A listener to both events has to
    // look for both spellings.
    RaiseIntKeysEvent(PVPMatchRecordEvent, {{TEXT("CurrentState"), CurrentState},
                                            {TEXT("WinnerIndex"), WinnerIndex},
                                            {TEXT("LoserIndex"), LoserIndex},
                                            {TEXT("BlueTeamTotalKillCnt"), BlueTeamKills},
                                            {TEXT("RedTeamTotalKillCnt"), RedTeamKills}});
    unguard;
}

// Raises one event per player, apart from the match record, with Team telling the side the player
// belongs to.
void NConsoleWnd::OnPVPMatchRecordEachUserInfo(INT Team, const FString& PlayerName, INT Kills, INT Deaths)
{
    guard(NConsoleWnd::OnPVPMatchRecordEachUserInfo);
    NCParam Param;
    Param.AddParam(TEXT("Team"), Team);
    Param.AddParam(TEXT("PlayerName"), PlayerName);
    Param.AddParam(TEXT("KillCnt"), Kills);
    Param.AddParam(TEXT("DeathCnt"), Deaths);
    ExecuteUIEvent(PVPMatchUserInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnPVPMatchUserDie(INT BlueTeamKills, INT RedTeamKills)
{
    guard(NConsoleWnd::OnPVPMatchUserDie);
    RaiseIntKeysEvent(PVPMatchUserDieEvent, {{TEXT("BlueTeamKillCnt"), BlueTeamKills}, {TEXT("RedTeamKillCnt"), RedTeamKills}});
    unguard;
}

void NConsoleWnd::ReceiveCastleWarSeasonResult(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveCastleWarSeasonResult);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveCastleWarSeasonResult"));
    // Here the parameters are filled while the message is still being read, which works because
    // keys and values come in the same order. If the reading fails, the half-filled object is
    // simply dropped at the end.
    NCParam Param;
    Param.AddParam(TEXT("ChoiceSeason"), Values.ReadInt());
    Param.AddParam(TEXT("SeasonCastleID"), Values.ReadInt());
    Param.AddParam(TEXT("SeasonWinPledgeID"), Values.ReadInt());
    Param.AddParam(TEXT("SeasonWinPledgeName"), Values.ReadText());
    Param.AddParam(TEXT("SeasonWinAllianceID"), Values.ReadInt());
    Param.AddParam(TEXT("SeasonMaxCount"), Values.ReadInt());
    // Each week takes four values; the button type follows the last.
    const INT Count = Values.ReadCount(4);
    // The count is taken from the message before this key is added, so the key and the loop below
    // use the same number.
    Param.AddParam(TEXT("SeasonCount"), Count);
    // Weeks are numbered from 1, unlike the agits below, which start at 0. With a count of 2 the
    // loop takes eight values and writes WeekNum_1 to WeekWinAllianceID_2; with a count of 0 the
    // next value read is already the button type.
    for (INT Week = 1; Week <= Count; ++Week)
    {
        Param.AddParam(FString::Printf(TEXT("WeekNum_%d"), Week), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("WeekWinPledgeID_%d"), Week), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("WeekWinPledgeName_%d"), Week), Values.ReadText());
        Param.AddParam(FString::Printf(TEXT("WeekWinAllianceID_%d"), Week), Values.ReadInt());
    }
    // Has to stay behind the loop, since its place in the message depends on how many weeks came
    // before it.
    Param.AddParam(TEXT("ButtonType"), Values.ReadInt());
    if (Values.IsValid())
        ExecuteUIEvent(CastleWarSeasonResultEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveCastleWarSeasonReward(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveCastleWarSeasonReward);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveCastleWarSeasonReward"));
    // Read into a local first, so that the check can come between the reading and the event.
    const INT Result = Values.ReadInt();
    if (Values.IsValid())
        RaiseIntEvent(CastleWarSeasonRewardEvent, TEXT("Result"), Result);
    unguard;
}

void NConsoleWnd::OnReceiveExShowAgitSiegeInfo(const FAgitSiegeInfo& Info)
{
    guard(NConsoleWnd::OnReceiveExShowAgitSiegeInfo);
    NCParam Param;
    // This is the count the server gave, kept apart from the number of entries in the array. The
    // loop runs over the array itself, so it cannot step past the entries that are really there.
    Param.AddParam(TEXT("AgitCount"), Info.Count);
    for (INT Index = 0; Index < Info.Agits.Num(); ++Index)
    {
        const FAgitSiegeEntry& Agit = Info.Agits[Index];
        // The index is joined to the key without an underscore and starts at 0: the second agit is
        // found under AgitID1, OwnerClanName1 and NextSiegeYear1.
        const FString Suffix = appItoa(Index);
        Param.AddParam(FString(TEXT("AgitID")) + Suffix, Agit.AgitID);
        Param.AddParam(FString(TEXT("OwnerClanName")) + Suffix, Agit.OwnerClanName);
        Param.AddParam(FString(TEXT("OwnerClanMasterName")) + Suffix, Agit.OwnerClanMasterName);
        Param.AddParam(FString(TEXT("Type")) + Suffix, Agit.Type);
        AddSiegeTimeKeys(Param, Agit.NextSiegeTime, Suffix);
        Param.AddParam(FString(TEXT("SiegeState")) + Suffix, Agit.SiegeState);
    }
    ExecuteUIEvent(AgitSiegeInfoEvent, Param.GetText());
    unguard;
}

namespace
{
// The record as a message: the server's count, then the counted agits (id, next siege time,
// owner clan and its master, type and siege state as signed bytes).
void PlayExShowAgitSiegeInfo(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    FAgitSiegeInfo Info;
    // Two numbers stand before the entries, as the signature ii+ shows: this one is stored for the
    // interface, and the next one controls how many entries are read.
    Info.Count = Values.ReadInt();
    // The 6 is the number of values read per agit in the loop. It must be raised or lowered along
    // with the reads there.
    const INT Count = Values.ReadCount(6);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // The reference points into the array, so it is good only until the next entry is added,
        // which may move the storage. It is taken anew on every pass for that reason.
        FAgitSiegeEntry& Agit = Info.Agits[Info.Agits.Add()];
        Agit.AgitID = Values.ReadInt();
        Agit.NextSiegeTime = Values.ReadInt();
        Agit.OwnerClanName = Values.ReadText();
        Agit.OwnerClanMasterName = Values.ReadText();
        Agit.Type = Values.ReadSignedByte();
        Agit.SiegeState = Values.ReadSignedByte();
    }
    // The receiver gets the record only when the whole message was read properly, so it needs no
    // check of its own.
    if (Values.IsValid())
        Console.OnReceiveExShowAgitSiegeInfo(Info);
}

// Runs while the program's globals are being set up, before any message can be handled. In the
// signatures i stands for a number, t for a text and the closing + for the counted entries.
// ArgsReceiver entries give no signature, while the agit overview is entered by hand because its
// receiver takes a record, which PlayExShowAgitSiegeInfo has to build first.
const UBOOL SiegeReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             StackReceiver<&NConsoleWnd::OnCastleSiegeInfo>(TEXT("OnCastleSiegeInfo"), TEXT("iiittitii")),
             StackReceiver<&NConsoleWnd::OnCastleSiegeAttackerListItem>(TEXT("OnCastleSiegeAttackerListItem"),
                                                                         TEXT("ittiiitt")),
             StackReceiver<&NConsoleWnd::OnCastleSiegeDefenderListItem>(TEXT("OnCastleSiegeDefenderListItem"),
                                                                         TEXT("ittiiiitt")),
             ArgsReceiver<&NConsoleWnd::OnCastleSiegeTime>(TEXT("OnCastleSiegeTime")),
             ArgsReceiver<&NConsoleWnd::OnCastleSiegeAttackerListEnd>(TEXT("OnCastleSiegeAttackerListEnd")),
             ArgsReceiver<&NConsoleWnd::OnCastleSiegeDefenderListEnd>(TEXT("OnCastleSiegeDefenderListEnd")),
             ArgsReceiver<&NConsoleWnd::OnCastleSiegeAttackerListStart>(TEXT("OnCastleSiegeAttackerListStart")),
             ArgsReceiver<&NConsoleWnd::OnCastleSiegeDefenderListStart>(TEXT("OnCastleSiegeDefenderListStart")),
             ArgsReceiver<&NConsoleWnd::OnShowCastleInfo>(TEXT("OnShowCastleInfo")),
             ArgsReceiver<&NConsoleWnd::OnCastleInfo>(TEXT("OnCastleInfo")),
             ArgsReceiver<&NConsoleWnd::OnShowFortressInfo>(TEXT("OnShowFortressInfo")),
             ArgsReceiver<&NConsoleWnd::OnFortressInfo>(TEXT("OnFortressInfo")),
             ArgsReceiver<&NConsoleWnd::OnShowAgitInfo>(TEXT("OnShowAgitInfo")),
             ArgsReceiver<&NConsoleWnd::OnAgitInfo>(TEXT("OnAgitInfo")),
             ArgsReceiver<&NConsoleWnd::OnShowFortressSiegeInfo>(TEXT("OnShowFortressSiegeInfo")),
             ArgsReceiver<&NConsoleWnd::OnShowFortressMapInfo>(TEXT("OnShowFortressMapInfo")),
             ArgsReceiver<&NConsoleWnd::FortressMapBarrackInfo>(TEXT("FortressMapBarrackInfo")),
             ArgsReceiver<&NConsoleWnd::OnPVPMatchRecord>(TEXT("OnPVPMatchRecord")),
             ArgsReceiver<&NConsoleWnd::OnPVPMatchRecordEachUserInfo>(TEXT("OnPVPMatchRecordEachUserInfo")),
             ArgsReceiver<&NConsoleWnd::OnPVPMatchUserDie>(TEXT("OnPVPMatchUserDie")),
             StackReceiver<&NConsoleWnd::ReceiveCastleWarSeasonResult>(TEXT("ReceiveCastleWarSeasonResult"),
                                                                        TEXT("iiitiii+")),
             StackReceiver<&NConsoleWnd::ReceiveCastleWarSeasonReward>(TEXT("ReceiveCastleWarSeasonReward"),
                                                                        TEXT("i")),
             FReceiverEntry{TEXT("OnReceiveExShowAgitSiegeInfo"), TEXT("ii+"), PlayExShowAgitSiegeInfo},
         })
        NCReceiverRegistry::Register(Entry);
    // The value itself means nothing; the lambda returns something so that a constant can be
    // initialised with it and the registration runs.
    return 1;
}();
}
