// The curious house, castle morality and token event receivers: keys by table with the low 16
// bits of the victory and observer mode values, the observer mode's UI states, one morality
// record per castle, and the token states suppressed only with nothing to show and the event's
// buff held.
#include "ContentsTest.h"

#include "Controls/NCStatusIconCtrl.h"
#include "GameData/NCDataManager.h"

// Subscribes the recorder to the curious house events before each test, so a case can compare them
// as text lines. The token event tests do not use those lines: their results arrive as Flash
// objects and are read through TakeFlashObjects or PlayFlashCases.
class CuriousHouseTest : public ContentsTest
{
protected:
    void SetUp() override
    {
        // Runs first because Recorder comes from the base fixture and is used on the next line.
        ContentsTest::SetUp();
        Recorder.Listen({CuriousHouseStateEvent, CuriousHouseEnterEvent, CuriousHouseLeaveEvent,
                         CuriousHouseMemberListStartEvent, CuriousHouseMemberListEvent, CuriousHouseMemberListEndEvent,
                         CuriousHouseMemberUpdateEvent, CuriousHouseRemainTimeEvent, CuriousHouseResultIsVictoryEvent,
                         CuriousHouseResultStartEvent, CuriousHouseResultEvent, CuriousHouseResultEndEvent,
                         CuriousHouseObserveListStartEvent, CuriousHouseObserveListEvent,
                         CuriousHouseObserveListEndEvent, CuriousHouseObserverModeEvent, CuriousHouseObserverEndEvent});
    }

    // Puts a buff in the data manager's list so that the token event updates find it. The item is
    // created with new and handed to BuffAddList; the fixture keeps no pointer to it and does not
    // delete it.
    void GiveBuff(INT SkillID, WORD Level)
    {
        auto* Buff = new NCStatusIconItem;
        Buff->ClassID = SkillID;
        Buff->Level = Level;
        Console->GetDataManager()->BuffAddList(Buff);
    }
};

TEST_F(CuriousHouseTest, ReceiversRaiseTheirKeys)
{
    // Each expected text begins with the event's number, and a message without values is expected
    // as the bare number. The victory case sends 0x10001, which is 65537 as a whole; its low 16
    // bits are 1, hence isVictory=1. Sending a plain 1 would pass even if the whole value were
    // relayed.
    PlayCases({
        {TEXT("OnCuriousHouseState"), {2}, {TEXT("9310 State=2")}},
        {TEXT("OnCuriousHouseEnter"), {}, {TEXT("9320")}},
        {TEXT("OnCuriousHouseLeave"), {}, {TEXT("9330")}},
        {TEXT("OnCuriousHouseMemberListStart"), {}, {TEXT("9340")}},
        {TEXT("OnCuriousHouseMemberList"), {501, TEXT("Aldo"), 3000, 1500, 2800, 1400},
         {TEXT("9341 ServerID=501 UserName=|Aldo| MaxHP=3000 MaxCP=1500 InitialHP=2800 InitialCP=1400")}},
        {TEXT("OnCuriousHouseMemberListEnd"), {}, {TEXT("9342")}},
        {TEXT("OnCuriousHouseMemberUpdate"), {501, 3000, 1500, 10, 0},
         {TEXT("9350 ServerID=501 MaxHP=3000 MaxCP=1500 CurrentHP=10 CurrentCP=0")}},
        {TEXT("OnCuriousHouseRemainTime"), {90}, {TEXT("9360 RemainTimeInSec=90")}},
        {TEXT("OnCuriousHouseResultIsVictory"), {0x10001}, {TEXT("9370 isVictory=1")}},
        {TEXT("OnCuriousHouseResultStart"), {}, {TEXT("9380")}},
        {TEXT("OnCuriousHouseResult"), {TEXT("Aldo"), 88, 300, 4},
         {TEXT("9381 UserName=|Aldo| ClassID=88 LifeTimeInSec=300 KillCnt=4")}},
        {TEXT("OnCuriousHouseResultEnd"), {}, {TEXT("9382")}},
        {TEXT("OnCuriousHouseObserveListStart"), {}, {TEXT("9390")}},
        {TEXT("OnCuriousHouseObserveList"), {3, TEXT("Hall"), 1, 12},
         {TEXT("9391 ID=3 HouseName=|Hall| State=1 Count=12")}},
        {TEXT("OnCuriousHouseObserveListEnd"), {}, {TEXT("9392")}},
    });
}

TEST_F(CuriousHouseTest, ObserveModeTestsTheLowHalfAndSwitchesTheUIState)
{
    // 0x10000 is not zero as a whole, but its low 16 bits are 0. The observer state is therefore
    // expected here, while the plain 1 below leads back to GamingState. A test of the full value
    // would treat both messages alike.
    Play(TEXT("OnCuriousHouseObserveMode"), {0x10000});
    ExpectUIState(TEXT("CuriousHouseObserverState"));
    Play(TEXT("OnCuriousHouseObserveMode"), {1});
    ExpectUIState(TEXT("GamingState"));
    // The lines are taken once after both messages, so this also checks the order: 9400 for the
    // first, 9401 for the second.
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("9400"), TEXT("9401")}));
}

TEST_F(CuriousHouseTest, CastleMoralityKeepsOneRecordPerCastleUntilTheConsoleFinalises)
{
    Play(TEXT("OnUpdateCastleMorality"), {3, 40});
    Play(TEXT("OnUpdateCastleMorality"), {5, 10});
    // The second message for castle 3 must replace its 40 with -20 rather than add a record or sum
    // the two. The map therefore holds castles 3 and 5, and the negative value must keep its sign.
    Play(TEXT("OnUpdateCastleMorality"), {3, -20});
    FCastleInfoMap* Castles = Console->GetCastleInfoMap();
    ASSERT_NE(Castles, nullptr);
    EXPECT_EQ(Castles->Num(), 2);
    ASSERT_NE(Castles->Find(3), nullptr);
    EXPECT_EQ(Castles->Find(3)->CastleID, 3);
    EXPECT_EQ(Castles->Find(3)->Morality, -20);
    Console->DeleteCastleMoralityInfo();
    // The map pointer fetched earlier is used again, so DeleteCastleMoralityInfo has to empty the
    // map and leave the map object itself in place.
    EXPECT_EQ(Castles->Num(), 0);
}

TEST_F(CuriousHouseTest, TokenEventStatesAreSuppressedOnlyWithNothingToShowAndTheBuffHeld)
{
    FZazavarEventState Idle;
    // -1 stands for nothing to show here; a count of 0 still counts as something, as the second
    // Rozev call shows.
    Idle.RewardTokenCount = -1;
    // Copied from Idle, so the token count stays -1 and only the participation and running flags
    // can make the difference in the result.
    FZazavarEventState Participating = Idle;
    Participating.Participated = 1;
    Participating.bRunning = 1;
    // Makes the four updates in one go and collects their return values. Braced initialisers are
    // evaluated from left to right, so the Flash objects arrive in the same order as the results.
    const auto States = [&] {
        return std::vector<INT>{Console->UpdateEventRozevState(1, 2, 3, -1, 0), Console->UpdateEventRozevState(1, 2, 3, 0, 0),
                                Console->UpdateEventZazavarState(Idle), Console->UpdateEventZazavarState(Participating)};
    };
    // Without the buffs even the two states with -1 are raised: having nothing to show is not
    // enough to suppress them.
    EXPECT_EQ(States(), (std::vector<INT>{1, 1, 1, 1}));
    EXPECT_EQ(TakeFlashObjects(),
              (std::vector<std::string>{"9430 {CurrentState=1 Progress=2 CurrentRewardItem=3 ItemCount=-1 Enabled=0}",
                                        "9430 {CurrentState=1 Progress=2 CurrentRewardItem=3 ItemCount=0 Enabled=0}",
                                        "9433 {CurrentState=0 Progress=0 CurrentRewardItem=0 RewardTokenCount=-1 "
                                        "Participated=0 Running=false}",
                                        "9433 {CurrentState=0 Progress=0 CurrentRewardItem=0 RewardTokenCount=-1 "
                                        "Participated=1 Running=true}"}));
    GiveBuff(EventRozevBuffID, 2);
    GiveBuff(EventZazavarBuffID, 1);
    // With the buffs held, the Rozev call with -1 and the idle Zazavar state return 0, while an
    // item count of 0 and the participating state still return 1.
    EXPECT_EQ(States(), (std::vector<INT>{0, 1, 0, 1}));
    // A return of 0 goes with no Flash object: four calls less two suppressed ones leave two.
    EXPECT_EQ(TakeFlashObjects().size(), 2u);
}

TEST_F(CuriousHouseTest, JackpotNoticesAndTokenRequests)
{
    // The Zazavar state message has seven values but the object six members. The leading 0 shows
    // up in none of them; the 1 after it becomes CurrentState, then 50 is Progress, and the final
    // 1 becomes Running=true.
    PlayFlashCases({{TEXT("NotifyEventRozevJackpotUser"), {}, {"9431 {}"}},
                    {TEXT("NotifyEventZazavarJackpotUser"), {}, {"9434 {}"}},
                    {TEXT("UpdateEventZazavarState"), {0, 1, 50, 7, 2, 1, 1},
                     {"9433 {CurrentState=1 Progress=50 CurrentRewardItem=7 RewardTokenCount=2 Participated=1 "
                      "Running=true}"}}});
    // Pairs a call on the console with the text expected for the request it sends; neither request
    // has arguments.
    SendCases({
        {[](NConsoleWnd& Console) { Console.RequestEventRozevToken(); }, TEXT("RequestEventRozevToken")},
        {[](NConsoleWnd& Console) { Console.RequestEventZazavarToken(); }, TEXT("RequestEventZazavarToken")},
    });
}
