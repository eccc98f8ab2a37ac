// The castle, fortress and agit receivers: the siege window's lists with their types and the
// defenders' status, siege times split into local-time keys (years since 1900, months from 0; all
// zero before 1970), the language gate of the raw time, weeks numbered from 1, odd key spellings,
// long names, and the requests passing their stacks on.
#include "ContentsTest.h"

#include "Globals.h"
#include "ScopedTimeZone.h"

namespace
{
// 15 March 2018, 12:30:45 UTC.
constexpr INT MarchSiege = 1521117045;
}

// Each case names a receiver, the values of its message and the event lines it must raise. The
// order of the values is not the order of the keys: the attacker's propose time 1500 comes fifth
// in the message but is written last. The defender message also has a status after the time, so
// its alliance values sit one place later than the attacker's, and only Type=1 items carry Status.
TEST_F(ContentsTest, CastleSiegeWindowRaisesItsListsInTheServersOrder)
{
    PlayCases({
        {TEXT("OnCastleSiegeInfo"),
         {3, 1, 70, TEXT("Oakmen"), TEXT("Aldo"), 80, TEXT("Greenway"), 1000, 2000},
         {TEXT("1450 CastleID=3 IsOwner=1 OwnerName=|Aldo| ClanID=70 ClanName=|Oakmen| AllianceID=80 "
               "AllianceName=|Greenway| NowTime=1000 SiegeTime=2000")}},
        {TEXT("OnCastleSiegeAttackerListStart"), {}, {TEXT("1460 Type=0")}},
        {TEXT("OnCastleSiegeAttackerListItem"),
         {71, TEXT("Reeds"), TEXT("Bree"), 9, 1500, 81, TEXT("Marsh"), TEXT("Cato")},
         {TEXT("1470 Type=0 ClanID=71 ClanName=|Reeds| ClanMasterName=|Bree| ClanCrestID=9 AllianceID=81 "
               "AllianceName=|Marsh| AllianceMasterName=|Cato| ProposeTime=1500")}},
        {TEXT("OnCastleSiegeAttackerListEnd"), {}, {TEXT("1480 Type=0")}},
        {TEXT("OnCastleSiegeDefenderListStart"), {}, {TEXT("1460 Type=1")}},
        {TEXT("OnCastleSiegeDefenderListItem"),
         {72, TEXT("Stones"), TEXT("Dara"), 10, 1600, 2, 82, TEXT("Cliffs"), TEXT("Eryn")},
         {TEXT("1470 Type=1 ClanID=72 ClanName=|Stones| ClanMasterName=|Dara| ClanCrestID=10 AllianceID=82 "
               "AllianceName=|Cliffs| AllianceMasterName=|Eryn| ProposeTime=1600 Status=2")}},
        {TEXT("OnCastleSiegeDefenderListEnd"), {}, {TEXT("1480 Type=1")}},
        {TEXT("OnCastleSiegeTime"), {4}, {TEXT("1490 TimeID=4")}},
    });
}

// The receivers are called directly rather than by name, so that the test holds each stack and can
// read from it first. A receiver that went on from where the reading stopped would take 70 for the
// castle in the first case, instead of 3.
TEST_F(ContentsTest, MessagesThatRestartAreReadFromTheirStartWhateverReadThemBefore)
{
    const struct
    {
        void (NConsoleWnd::*Receiver)(QvParamStack&);
        // The array behind each list lives as long as Cases, because the lists are initialised
        // inside the table's own initialiser. A case copied out of this function would be left
        // with a dangling list.
        std::initializer_list<FStackValue> Values;
    } Cases[] = {
        {&NConsoleWnd::OnCastleSiegeInfo, {3, 1, 70, TEXT("Oakmen"), TEXT("Aldo"), 80, TEXT("Greenway"), 1000, 2000}},
        {&NConsoleWnd::OnCastleSiegeAttackerListItem,
         {71, TEXT("Reeds"), TEXT("Bree"), 9, 1500, 81, TEXT("Marsh"), TEXT("Cato")}},
        {&NConsoleWnd::OnCastleSiegeDefenderListItem,
         {72, TEXT("Stones"), TEXT("Dara"), 10, 1600, 2, 82, TEXT("Cliffs"), TEXT("Eryn")}},
        {&NConsoleWnd::OnOlympiadUserInfo, {1, 73, TEXT("Aldo"), 88, 100, 200, 50, 60}},
        {&NConsoleWnd::OnOlympiadSpelledInfo, {74, 0}},
    };
    for (const auto& Case : Cases)
    {
        QvParamStack Stack = MakeStack(Case.Values);
        // Two reads move the stack past its first two values before the receiver sees it.
        Stack.Top();
        Stack.Top();
        (Console->*Case.Receiver)(Stack);
    }
    const TArray<FString> Raised = Recorder.Lines();
    // The lines are indexed below, so a missing event has to stop the test here. Their order is
    // that of the cases, one line for each.
    ASSERT_EQ(Raised.Num(), 5);
    // The space after the number belongs to the search: without it, CastleID=30 would match as
    // well.
    EXPECT_NE(Raised[0].InStr(TEXT("CastleID=3 ")), -1) << Utf8(*Raised[0]);
    EXPECT_NE(Raised[1].InStr(TEXT("ClanID=71 ")), -1) << Utf8(*Raised[1]);
    EXPECT_NE(Raised[2].InStr(TEXT("ClanID=72 ")), -1) << Utf8(*Raised[2]);
    // The user's ID is the second value of its message, so this also shows that the leading 1 was
    // read and not skipped.
    EXPECT_NE(Raised[3].InStr(TEXT("ID_0=73 ")), -1) << Utf8(*Raised[3]);
    EXPECT_NE(Raised[4].InStr(TEXT("PlayerID=74 ")), -1) << Utf8(*Raised[4]);
}

// A name of 300 characters must reach the event as its first 255, with the event still raised and
// not dropped.
TEST_F(ContentsTest, SiegeNamesAreCutTo255Characters)
{
    const FString Long(std::u16string(300, u'w'));
    // The pointer handed over belongs to Long, which therefore has to outlive the call.
    Play(TEXT("OnCastleSiegeAttackerListItem"), {71, *Long, TEXT("Bree"), 9, 1500, 81, TEXT("Marsh"), TEXT("Cato")});
    EXPECT_EQ(ChatParam(Recorder.Params(CastleSiegeListItemEvent)[0], TEXT("ClanName")).Len(), 255);
}

TEST_F(ContentsTest, TerritoryListsAndScoreboardsRaiseTheirKeys)
{
    // Keys are compared as whole text, so spellings such as SiegeStatae are part of what scripts
    // read and must stay. In the season result the seventh value counts the weeks, and each week
    // takes four values: number, clan ID, clan name and alliance ID. With a count of 2 the button
    // type is thus the sixteenth value, with 0 the eighth. The last case has its one week in full
    // but no button type, and raises nothing at all rather than an event with a key missing.
    PlayCases({
        {TEXT("OnShowCastleInfo"), {9}, {TEXT("3140 CastleCnt=9")}},
        {TEXT("OnShowFortressInfo"), {21}, {TEXT("3160 FortressCnt=21")}},
        {TEXT("OnFortressInfo"), {101, TEXT("Oakmen"), 1, 3600},
         {TEXT("3170 FortressID=101 OwnerClanName=|Oakmen| SiegeStatae=1 LastOwnedTime=3600")}},
        {TEXT("OnShowAgitInfo"), {40}, {TEXT("3180 AgitCnt=40")}},
        {TEXT("OnAgitInfo"), {21, TEXT("Oakmen"), TEXT("Aldo"), 2},
         {TEXT("3190 AgitID=21 OwnerClanName=|Oakmen| OwnerClanMasterName=|Aldo| Type=2")}},
        {TEXT("OnShowFortressSiegeInfo"), {101, 4, 1},
         {TEXT("3200 FortressID=101 TotalBarrackCnt=4 CapturedBarrackCnt=1")}},
        {TEXT("OnShowFortressMapInfo"), {101, 2, 4}, {TEXT("3201 FortressID=101 SiegeStatus=2 TotalBarrackCnt=4")}},
        {TEXT("FortressMapBarrackInfo"), {3, 1}, {TEXT("3202 BarrackID=3 BarrackStatus=1")}},
        {TEXT("OnPVPMatchRecord"), {2, 0, 1, 30, 25},
         {TEXT("3370 CurrentState=2 WinnerIndex=0 LoserIndex=1 BlueTeamTotalKillCnt=30 RedTeamTotalKillCnt=25")}},
        {TEXT("OnPVPMatchRecordEachUserInfo"), {1, TEXT("Aldo"), 7, 2},
         {TEXT("3380 Team=1 PlayerName=|Aldo| KillCnt=7 DeathCnt=2")}},
        {TEXT("OnPVPMatchUserDie"), {31, 25}, {TEXT("3390 BlueTeamKillCnt=31 RedTeamKillCnt=25")}},
        {TEXT("ReceiveCastleWarSeasonReward"), {1}, {TEXT("10071 Result=1")}},
        // Weeks are numbered from 1; the button type comes last, also without weeks.
        {TEXT("ReceiveCastleWarSeasonResult"),
         {2, 3, 70, TEXT("Oakmen"), 80, 4, 2, 1, 70, TEXT("Oakmen"), 80, 2, 71, TEXT("Reeds"), 0, 1},
         {TEXT("10070 ChoiceSeason=2 SeasonCastleID=3 SeasonWinPledgeID=70 SeasonWinPledgeName=|Oakmen| "
               "SeasonWinAllianceID=80 SeasonMaxCount=4 SeasonCount=2 WeekNum_1=1 WeekWinPledgeID_1=70 "
               "WeekWinPledgeName_1=|Oakmen| WeekWinAllianceID_1=80 WeekNum_2=2 WeekWinPledgeID_2=71 "
               "WeekWinPledgeName_2=|Reeds| WeekWinAllianceID_2=0 ButtonType=1")}},
        {TEXT("ReceiveCastleWarSeasonResult"), {2, 3, 70, TEXT("Oakmen"), 80, 4, 0, 5},
         {TEXT("10070 ChoiceSeason=2 SeasonCastleID=3 SeasonWinPledgeID=70 SeasonWinPledgeName=|Oakmen| "
               "SeasonWinAllianceID=80 SeasonMaxCount=4 SeasonCount=0 ButtonType=5")}},
        {TEXT("ReceiveCastleWarSeasonResult"), {2, 3, 70, TEXT("Oakmen"), 80, 4, 1, 1, 70, TEXT("Oakmen"), 80}, {}},
    });
}

TEST_F(ContentsTest, SiegeTimesSplitIntoLocalTimeAndTheRawTimeFollowsTheLanguage)
{
    // The receiver splits the time by the local zone, so the zone is fixed before the first
    // message. In UTC the sample time gives hour 12; elsewhere the hour, and near midnight the
    // day, would differ from the expected text.
    const FScopedTimeZone Zone("UTC0");
    Play(TEXT("OnCastleInfo"), {3, TEXT("Oakmen"), 10, MarchSiege, 1, 0});
    // A time of -1 lies before 1970, so all six split keys become 0 while the event is still
    // raised with its other values.
    Play(TEXT("OnCastleInfo"), {3, TEXT("Oakmen"), 10, -1, 1, 0});
    // The language changes between the messages: the two castle events before it carry
    // NextSiegeTime=0, and the same siege sent again after it carries 1521117045. The split keys
    // are the same under both languages.
    GLanguageType = 2;
    Play(TEXT("OnCastleInfo"), {3, TEXT("Oakmen"), 10, MarchSiege, 1, 0});
    // The first value, 2, goes out as AgitCount, while the second, 1, is the number of rows in
    // this message, so only keys ending in 0 follow. The type 0x1FF keeps its low byte 0xFF, which
    // is -1 when signed. This event has no raw time key, even with the language at 2.
    Play(TEXT("OnReceiveExShowAgitSiegeInfo"), {2, 1, 21, MarchSiege, TEXT("Oakmen"), TEXT("Aldo"), 0x1FF, 2});
    // Without rows the event is still raised, with the count alone.
    Play(TEXT("OnReceiveExShowAgitSiegeInfo"), {0, 0});
    EXPECT_TEXT_EQ(
        TakeLines(),
        Lines({TEXT("3150 CastleID=3 OwnerClanName=|Oakmen| TaxRate=10 NextSiegeYear=118 NextSiegeMonth=2 NextSiegeDay=15 "
                    "NextSiegeHour=12 NextSiegeMin=30 NextSiegeSec=45 SiegeState=1 CastleType=0 NextSiegeTime=0"),
               TEXT("3150 CastleID=3 OwnerClanName=|Oakmen| TaxRate=10 NextSiegeYear=0 NextSiegeMonth=0 NextSiegeDay=0 "
                    "NextSiegeHour=0 NextSiegeMin=0 NextSiegeSec=0 SiegeState=1 CastleType=0 NextSiegeTime=0"),
               TEXT("3150 CastleID=3 OwnerClanName=|Oakmen| TaxRate=10 NextSiegeYear=118 NextSiegeMonth=2 NextSiegeDay=15 "
                    "NextSiegeHour=12 NextSiegeMin=30 NextSiegeSec=45 SiegeState=1 CastleType=0 "
                    "NextSiegeTime=1521117045"),
               TEXT("10180 AgitCount=2 AgitID0=21 OwnerClanName0=|Oakmen| OwnerClanMasterName0=|Aldo| Type0=-1 "
                    "NextSiegeYear0=118 NextSiegeMonth0=2 NextSiegeDay0=15 NextSiegeHour0=12 NextSiegeMin0=30 "
                    "NextSiegeSec0=45 SiegeState0=2"),
               TEXT("10180 AgitCount=0")}));
}

TEST_F(ContentsTest, CastleSiegeRequestsPassTheirStacksOn)
{
    // One stack serves five requests, and each must show 3|1|0, so passing it on may not use up
    // its values for the next. The lambdas hold it by reference, which is why it is declared
    // outside the table.
    QvParamStack Stack = MakeStack({3, 1, 0});
    SendCases({
        {[&](NConsoleWnd& C) { C.RequestCastleSiegeAttackerList(Stack); }, TEXT("RequestCastleSiegeAttackerList 3|1|0")},
        {[&](NConsoleWnd& C) { C.RequestCastleSiegeDefenderList(Stack); }, TEXT("RequestCastleSiegeDefenderList 3|1|0")},
        {[&](NConsoleWnd& C) { C.RequestJoinCastleSiege(Stack); }, TEXT("RequestJoinCastleSiege 3|1|0")},
        {[&](NConsoleWnd& C) { C.RequestConfirmCastleSiegeWaitingList(Stack); },
         TEXT("RequestConfirmCastleSiegeWaitingList 3|1|0")},
        {[&](NConsoleWnd& C) { C.RequestSetCastleSiegeTime(Stack); }, TEXT("RequestSetCastleSiegeTime 3|1|0")},
        {[](NConsoleWnd& C) { C.RequestCastleWarSeasonReward(2); }, TEXT("RequestCastleWarSeasonReward 2")},
    });
}
