// The olympiad receivers: the participants' map (overwritten in place, the player's side after its
// entry, the observer and replay states), the match mode's branches, hero and buff lists, the
// result and game list for the Flash windows, and the olympiad requests.
#include "ContentsTest.h"

#include "Globals.h"
#include "UserRecord.h"
#include "WorldPlayer.h"
#include "WorldView.h"

// Drives the olympiad receivers with a player of id 21 placed in the world, which lets the
// participant event tell the player's own side. Participant messages fill a map in the console,
// and mode messages switch the UI state and empty that map, so the order of calls within a test
// matters. Ordinary events are compared as recorded lines, match results as Flash objects, and
// requests as the text they send.
class OlympiadTest : public ContentsTest
{
protected:
    // The id has to be set before the next two steps, since it is both the key in the user map and
    // the id the body is placed under. The map receives the address of the fixture's member, so
    // changes to Player are seen through it.
    void SetUp() override
    {
        ContentsTest::SetUp();
        Player.ID = 21;
        Engine.GetWorldView()->Users.Set(Player.ID, &Player);
        PlayerBody.Place(Engine, Player.ID);
    }

    User Player;
    FWorldPlayerPawn PlayerBody;
};

TEST_F(OlympiadTest, UserInfoKeepsOneEntryPerIdInArrivalOrderWithThePlayersSideAfterIt)
{
    Console->SetUIState(TEXT("GamingState"), 0);
    Play(TEXT("OnOlympiadUserInfo"), {1, 20, TEXT("Aldo"), 88, 100, 200, 50, 60});
    // 0x102 is read as side 2 from its low byte. Id 21 is the fixture's player, which is where
    // MyTeamNum=2 comes from.
    Play(TEXT("OnOlympiadUserInfo"), {0x102, 21, TEXT("Bree"), 90, 150, 150, 70, 70});
    // Id 20 again with lower HP and CP: its entry must be updated at index 0, not appended as a
    // third one.
    Play(TEXT("OnOlympiadUserInfo"), {1, 20, TEXT("Aldo"), 88, 80, 200, 40, 60});
    const TArray<FString> Events = TakeLines();
    // Each message raises one event with the whole map, so the third event alone shows the final
    // state of both entries.
    ASSERT_EQ(Events.Num(), 3);
    EXPECT_TEXT_EQ(Events[2],
                   FString(TEXT("920 TotalCount=2 PlayerNum_0=1 ID_0=20 Name_0=|Aldo| ClassID_0=88 CurHP_0=80 MaxHP_0=200 "
                                "CurCP_0=40 MaxCP_0=60 PlayerNum_1=2 ID_1=21 Name_1=|Bree| ClassID_1=90 CurHP_1=150 "
                                "MaxHP_1=150 CurCP_1=70 MaxCP_1=70 MyTeamNum=2 IsPlayer=0")));
    EXPECT_EQ(Console->GetOlympiadUsers().Num(), 2);
}

TEST_F(OlympiadTest, UserInfoIsSilentInReplaysAndTellsTheObserverState)
{
    Console->SetUIState(TEXT("ReplayState"), 0);
    Play(TEXT("OnOlympiadUserInfo"), {1, 20, TEXT("Aldo"), 88, 100, 200, 50, 60});
    // The replay state only silences the event; the entry is still stored.
    EXPECT_EQ(Recorder.Count(OlympiadUserInfoEvent), 0);
    EXPECT_EQ(Console->GetOlympiadUsers().Num(), 1);

    Console->SetUIState(TEXT("GamingState"), 0);
    Play(TEXT("OnOlympiadMode"), {3});
    ExpectUIState(TEXT("OlympiadObserverState"));
    // Entering observation starts the map again.
    EXPECT_EQ(Console->GetOlympiadUsers().Num(), 0);
    // The replay message raised nothing, so this event is the first one recorded and Params[0]
    // refers to it. IsPlayer is 1 here because of the observer state, although id 22 is not the
    // player.
    Play(TEXT("OnOlympiadUserInfo"), {2, 22, TEXT("Cato"), 92, 1, 2, 3, 4});
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(OlympiadUserInfoEvent)[0], TEXT("IsPlayer")), FString(TEXT("1")));
}

TEST_F(OlympiadTest, MatchModesSwitchObservationAndNumberTheSidesTheOtherWayRound)
{
    Console->SetUIState(TEXT("GamingState"), 0);
    // Modes 1 and 2 report PlayerNum 2 and 1, that is, 3 minus the mode. Mode 4, and mode 0
    // outside observation, raise nothing.
    Play(TEXT("OnOlympiadMode"), {1});
    Play(TEXT("OnOlympiadMode"), {2});
    Play(TEXT("OnOlympiadMode"), {4});
    Play(TEXT("OnOlympiadMode"), {0});
    ExpectUIState(TEXT("GamingState"));
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("900 PlayerNum=|2|"), TEXT("900 PlayerNum=|1|")}));

    // Only the low byte counts, so 0x103 enters observation as mode 3.
    Play(TEXT("OnOlympiadMode"), {0x103});
    ExpectUIState(TEXT("OlympiadObserverState"));
    // Gives the map an entry; otherwise the check for an empty map after the second mode 3 would
    // prove nothing.
    Play(TEXT("OnOlympiadUserInfo"), {1, 20, TEXT("Aldo"), 88, 100, 200, 50, 60});
    // Drops the lines recorded so far, so that only the end of the match is compared.
    Recorder.Clear();
    // A second mode 3 while observing ends the match: the event and an empty map.
    Play(TEXT("OnOlympiadMode"), {3});
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("910")}));
    EXPECT_EQ(Console->GetOlympiadUsers().Num(), 0);
    // The end of the match does not leave observation; that takes mode 0.
    ExpectUIState(TEXT("OlympiadObserverState"));
    Play(TEXT("OnOlympiadMode"), {0});
    ExpectUIState(TEXT("GamingState"));

    // In a replay only the pawn's hiding follows modes 3 and 0.
    GQvReplayMode = 1;
    Play(TEXT("OnOlympiadMode"), {3});
    Play(TEXT("OnOlympiadMode"), {1});
    ExpectUIState(TEXT("GamingState"));
    // No lines were taken since the 910 check, so this also shows that leaving observation with
    // mode 0 was silent. Mode 1, which raised event 900 earlier, is silent in a replay.
    EXPECT_TRUE(TakeLines().Num() == 0);
}

TEST_F(OlympiadTest, ListReceiversNumberTheirKeysFromZero)
{
    // Rows whose count exceeds their entries expect no event, even where the first entry is
    // complete, as in the last game list. In the spell row, 0x10002 is cut to 16 bits, giving
    // level 2, and the sub level comes from the separate 0 after it. Skill 1204 has no data here,
    // so its texts are empty.
    PlayCases({
        {TEXT("OnHeroList"),
         {1, TEXT("Aldo"), 88, TEXT("Oakmen"), 5, TEXT("Greenway"), 6, 12, TEXT("Aster")},
         {TEXT("880 Max=1 Name_0=|Aldo| ClassId_0=88 PledgeName_0=|Oakmen| PledgeCrestId_0=5 "
               "AllianceName_0=|Greenway| AllianceCrestId_0=6 WinCount_0=12 ServerName_0=|Aster|")}},
        {TEXT("OnHeroList"), {0}, {TEXT("880 Max=0")}},
        {TEXT("OnHeroList"), {2, TEXT("Aldo"), 88}, {}},
        {TEXT("OnOlympiadSpelledInfo"),
         {20, 1, 1204, 0x10002, 0, 21, 30},
         {TEXT("940 PlayerID=20 Max=1 ClassID_0=1204 SkillLevel_0=2 SkillSubLevel_0=0 SpellerID_0=21 RemainTime_0=30 "
               "Name_0=|| IconName_0=|| Description_0=||")}},
        {TEXT("AckRecStateToUI"), {1}, {TEXT("5020")}},
        {TEXT("AckRecStateToUI"), {0}, {TEXT("5021")}},
        {TEXT("OnOlympiadMatchEnd"), {}, {TEXT("910")}},
        {TEXT("OnExReceiveOlympiadGameList"),
         {2, SQWORD(1), SQWORD(7), SQWORD(1), SQWORD(2), TEXT("Aldo"), TEXT("Bree"), SQWORD(8), SQWORD(0), SQWORD(1),
          TEXT("Cato"), TEXT("Dara")},
         {TEXT("5080 gameNum=2 bRemain=|1| num_0=|7| arenaType_0=|1| arenaState_0=|2| player1Name_0=|Aldo| "
               "player2Name_0=|Bree| num_1=|8| arenaType_1=|0| arenaState_1=|1| player1Name_1=|Cato| player2Name_1=|Dara|")}},
        {TEXT("OnExReceiveOlympiadGameList"), {3, SQWORD(0), SQWORD(7), SQWORD(1), SQWORD(2), TEXT("Aldo"), TEXT("Bree")},
         {}},
    });
}

TEST_F(OlympiadTest, ResultsListBothSidesAndDropTheWinnerWithoutOne)
{
    // A leading 1 drops the winner's name although the message carries "Aldo". Then each side
    // follows as colour, member count and members: colour 3 with one member, colour 4 with none.
    Play(TEXT("OnExReceiveOlympiadResult"),
         {1, TEXT("Aldo"), 3, 1, TEXT("Aldo"), TEXT("Oakmen"), SQWORD(9), SQWORD(88), SQWORD(5000), SQWORD(40),
          SQWORD(10), SQWORD(2), 4, 0});
    EXPECT_EQ(TakeFlashObjects(),
              std::vector<std::string>{"5081 {winnerName='' teamColor=3 winMemberNum=1 loseMemberNum=0 "
                                       "{pcName='Aldo' teamColor=3 bloodAllianceName='Oakmen' bloodAllianceImage=9 "
                                       "className=88 totalDamage=5000 currentPoint=40 getPoint=10 serverName=2}}"});
    // With a leading 0 the name stays. The first side is empty, so Bree is listed with the second
    // side's colour 4, while the outer teamColor remains 3. The -5 checks that points can be
    // negative.
    Play(TEXT("OnExReceiveOlympiadResult"),
         {0, TEXT("Aldo"), 3, 0, 4, 1, TEXT("Bree"), TEXT(""), SQWORD(0), SQWORD(90), SQWORD(100), SQWORD(20),
          SQWORD(-5), SQWORD(1)});
    EXPECT_EQ(TakeFlashObjects(),
              std::vector<std::string>{"5081 {winnerName='Aldo' teamColor=3 winMemberNum=0 loseMemberNum=1 "
                                       "{pcName='Bree' teamColor=4 bloodAllianceName='' bloodAllianceImage=0 "
                                       "className=90 totalDamage=100 currentPoint=20 getPoint=-5 serverName=1}}"});
}

TEST_F(OlympiadTest, RequestsSendTheirValuesAndTheWatchBypass)
{
    // Watching a game has no request of its own: it goes out as a bypass text with the field
    // number written in, and a negative number keeps its sign.
    SendCases({
        {[](NConsoleWnd& C) { C.RequestOlympiadMatchList(); }, TEXT("RequestOlympiadMatchList")},
        {[](NConsoleWnd& C) { C.RequestOlympiadObserverEnd(); }, TEXT("RequestOlympiadObserverEnd")},
        {[](NConsoleWnd& C) { C.RequestWriteHeroWords(TEXT("For the valley")); },
         TEXT("RequestWriteHeroWords For the valley")},
        {[](NConsoleWnd& C) { C.RequestExOlympiadWatchGame(-12); },
         TEXT("RequestBypassToServer _olympiad?command=move_op_field&field=-12")},
    });
}
