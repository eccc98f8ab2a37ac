// The arena and match-group receivers: Flash objects with their members and elements in order,
// the arena state and UI states of the flow, the automatic refusal of invitations, the battle
// result's key order, and the NPC viewport pages.
#include "ContentsTest.h"

#include "OptionGlobals.h"

using ArenaTest = ContentsTest;

// Numbers wider than their field are cut to its size and then read as signed. For a byte, 0x1FF
// leaves 0xFF, which is -1, and 0x80 is -128; for a half, 0x1FFFF leaves 0xFFFF, which is -1, and
// 0x10064 leaves 100.
TEST_F(ArenaTest, ReceiversRaiseTheirFlashObjectsWithSignedBytesAndHalves)
{
    // Members without a name of their own, such as ranked characters, appear as nested braces in
    // message order. A row with an empty list, such as the observe message, must raise no object.
    // The dashboard brings the time, then a count and five values per user for both teams in turn.
    // In its last row the first team is complete with zero users, but the second promises two and
    // holds one, so the whole object is dropped.
    PlayFlashCases({
        {TEXT("OnReceiveExMatchGroupWithdraw"), {}, {"8220 {}"}},
        {TEXT("OnReceiveExMatchGroupOust"), {}, {"8230 {}"}},
        {TEXT("OnReceiveExRequestMatchArena"), {0x1FF, 0x1FFFF}, {"8300 {Result=-1 Time=-1}"}},
        {TEXT("OnReceiveExCompleteMatchArena"), {}, {"8310 {}"}},
        {TEXT("OnReceiveExConfirmMatchArena"), {0x80}, {"8320 {Result=-128}"}},
        {TEXT("OnReceiveExStartChooseClassArena"), {2, 11, TEXT("Aldo"), 88, 12, TEXT("Bree"), 90},
         {"8340 {TeamCount=2 {UserSID=11 UserName='Aldo' ClassID=88} {UserSID=12 UserName='Bree' ClassID=90}}"}},
        {TEXT("OnReceiveExChangeClassArena"), {1, 11, 92}, {"8350 {Result=1 UserSID=11 ClassID=92}"}},
        {TEXT("OnReceiveExConfirmClassArena"), {0, 11}, {"8360 {Result=0 UserSID=11}"}},
        {TEXT("OnReceiveExStartBattleReadyArena"), {}, {"8370 {}"}},
        {TEXT("OnReceiveClosingArena"), {}, {"8420 {}"}},
        {TEXT("OnReceiveExExitArena"), {}, {"8410 {}"}},
        {TEXT("OnReceiveExArenaUpdateEquipSlot"), {11, 1, 2, 3}, {"8510 {UserSID=11 Weapon=1 Chest=2 Neck=3}"}},
        {TEXT("OnReceiveExArenaKillInfo"), {11, 0xFE, 12, 7}, {"8520 {DeadSID=11 KilledBy=-2 KillerSID=12 KillerTotalKill=7}"}},
        {TEXT("OnReceiveExArenaCustomNotification"), {3, -10, 20, 30, 11, 500},
         {"8600 {type=3 x=-10 y=20 z=30 SenderID=11 ObjectID=500}"}},
        {TEXT("OnReceiveExArenaShowEnemyPartyLocation"), {15}, {"8610 {duration=15}"}},
        {TEXT("OnReceiveExArenaRankAll"), {2, TEXT("Aldo"), 0x10064, TEXT("Bree"), 0xFFFF},
         {"8650 { {CharName='Aldo' RatingPoint=100} {CharName='Bree' RatingPoint=-1}}"}},
        {TEXT("OnReceiveExArenaMyRank"), {4, 1500}, {"8660 {Rank=4 RatingPoint=1500}"}},
        {TEXT("OnReceiveExArenaObserve"), {1}, {}},
        // Both teams are named by the console, also when empty.
        {TEXT("OnReceiveExArenaDashboard"), {300, 0, 0},
         {"8500 {ArenaRemainTime=300 {TeamName='Zadavo' TeamCount=0} {TeamName='Divova' TeamCount=0}}"}},
        {TEXT("OnReceiveExArenaDashboard"), {300, 1, 11, TEXT("Aldo"), 88, 40, 3, 1, 12, TEXT("Bree"), 90, 41, 5},
         {"8500 {ArenaRemainTime=300 {TeamName='Zadavo' TeamCount=1 {UserSID=11 UserName='Aldo' ClassID=88 Level=40 "
          "TotalKill=3}} {TeamName='Divova' TeamCount=1 {UserSID=12 UserName='Bree' ClassID=90 Level=41 TotalKill=5}}}"}},
        // The second team's count promises more users than the message holds: nothing is raised.
        {TEXT("OnReceiveExArenaDashboard"), {300, 0, 2, 12, TEXT("Bree"), 90, 41, 5}, {}},
    });
}

// The arena state and the UI state move separately. The battle-ready message sets both: 0 and 2
// lead to the battle state with 5, and 1 leads to the observer state with 7. Closing the arena
// sets the arena state back to 0. A cancelled match returns to the arena's waiting UI but leaves
// the arena state as it was.
TEST_F(ArenaTest, TheArenaFlowSwitchesStatesAndKeepsTheArenaState)
{
    // The flag is on before the host has said anything, so the 0 set below is a real change.
    EXPECT_EQ(Console->GetArenaLazyLoadEnable(), 1);
    struct FCase
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        const TCHAR* State;
        // The arena state expected after the row, including rows that must not change it.
        INT ArenaState;
    };
    // Gives the first row a known UI state, which the refused request must leave in place.
    Console->SetUIState(TEXT("GamingState"), 0);
    // The host sets the flag and the state by name.
    Play(TEXT("SetArenaLazyLoadEnable"), {0});
    EXPECT_EQ(Console->GetArenaLazyLoadEnable(), 0);
    // A value that none of the messages below sets, so seeing 3 again proves a row did not touch
    // it.
    Play(TEXT("SetArenaState"), {3});
    // The rows are one continuous run and cannot be reordered, since a row that changes nothing
    // expects what an earlier one left: the first cancel sees 5 from the battle before it, the
    // last sees 7 from the observer. The value 0x101 is cut to its low byte, 1, and so also means
    // observer.
    for (const FCase& Case : std::initializer_list<FCase>{
             // A refused request leaves everything as it was.
             {TEXT("OnReceiveExRequestMatchArena"), {0, 60}, TEXT("GamingState"), 3},
             {TEXT("OnReceiveExRequestMatchArena"), {1, 60}, TEXT("ArenaGamingState"), 3},
             {TEXT("OnReceiveExStartChooseClassArena"), {0}, TEXT("ArenaPickState"), 3},
             {TEXT("OnReceiveExBattleReadyArena"), {0}, TEXT("ArenaBattleState"), 5},
             {TEXT("OnReceiveExCancelMatchArena"), {0}, TEXT("ArenaGamingState"), 5},
             {TEXT("OnReceiveExBattleReadyArena"), {1}, TEXT("ArenaObserverState"), 7},
             {TEXT("OnReceiveExBattleReadyArena"), {2}, TEXT("ArenaBattleState"), 5},
             {TEXT("OnReceiveClosedArena"), {}, TEXT("ArenaGamingState"), 0},
             {TEXT("OnReceiveExBattleReadyArena"), {0x101}, TEXT("ArenaObserverState"), 7},
             {TEXT("OnReceiveExCancelMatchArena"), {5}, TEXT("ArenaGamingState"), 7},
         })
    {
        SCOPED_TRACE(Utf8(Case.Receiver));
        Play(Case.Receiver, Case.Values);
        ExpectUIState(Case.State);
        EXPECT_EQ(Console->GetArenaState(), Case.ArenaState);
    }
    // Read once after the loop, so the ten objects must match the ten rows in order. The refused
    // request raises its object too, though it switches no state.
    EXPECT_EQ(TakeFlashObjects(), (std::vector<std::string>{
                                      "8300 {Result=0 Time=60}", "8300 {Result=1 Time=60}", "8340 {TeamCount=0}",
                                      "8380 {Result=0}", "8330 {Result=0}", "8380 {Result=1}", "8380 {Result=2}",
                                      "8430 {}", "8380 {Result=1}", "8330 {Result=5}"}));
}

// An invitation is normally passed to Flash and waits for the player, with no request sent. With
// the ignore option on, no Flash object appears and an answer goes out at once. The chat line is
// written in both cases.
TEST_F(ArenaTest, MatchGroupsShowChatLinesAndInvitationsAreRefusedWhileIgnored)
{
    Play(TEXT("OnReceiveExMatchGroup"), {7, 11, 0});
    // A group with no members gives an object without nested elements; the next message adds two.
    Play(TEXT("OnReceiveExMatchGroup"), {7, 11, 2, 11, TEXT("Aldo"), 12, TEXT("Bree %s")});
    EXPECT_EQ(TakeFlashObjects(),
              (std::vector<std::string>{"8200 {MatchGroupSID=7 MasterSID=11}",
                                        "8200 {MatchGroupSID=7 MasterSID=11 {MemberSID=11 MemberName='Aldo'} "
                                        "{MemberSID=12 MemberName='Bree %s'}}"}));
    Play(TEXT("OnReceiveExMatchGroupAsk"), {TEXT("Cato")});
    EXPECT_EQ(TakeFlashObjects(), std::vector<std::string>{"8210 {RequestUserName='Cato'}"});
    EXPECT_EQ(Requests().Num(), 0);

    // The option is a global, read when the next invitation arrives.
    GIgnorePartyInviting = 1;
    Play(TEXT("OnReceiveExMatchGroupAsk"), {TEXT("Cato")});
    EXPECT_TRUE(TakeFlashObjects().empty());
    const TArray<FNetworkRequest>& Sent = Engine.GetNetworkHandler()->GetRequests();
    // Guards the reads of the first entry that follow.
    ASSERT_EQ(Sent.Num(), 1);
    EXPECT_TEXT_EQ(Sent[0].Operation, FString(TEXT("RequestExMatchGroupAnswer")));
    // The refusal is a single byte, 2.
    EXPECT_EQ(Sent[0].PacketBytes, (TArray<BYTE>{2}));

    // Collects the chat lines of the whole test, so the groups and both invitations are checked
    // together. The name "Bree %s" must come out unchanged, which shows that it is not used as a
    // format.
    TArray<FString> Chat;
    for (const FString& Line : Recorder.Params(ChatMessageEvent))
        Chat.AddItem(ChatParam(Line, TEXT("Msg")));
    EXPECT_TEXT_EQ(Chat, Lines({TEXT("ExMatchGroup : 7, 11"), TEXT("ExMatchGroup : 7, 11"), TEXT("member 0 : 11, Aldo"),
                                TEXT("member 1 : 12, Bree %s"), TEXT("ExMatchGroupAsk from Cato"),
                                TEXT("ExMatchGroupAsk from Cato")}));
}

// One result message raises three objects: the ratings, the rewards and the users.
TEST_F(ArenaTest, BattleResultsListRewardsAndUsersWithTheDamagesInTheWindowsOrder)
{
    // Both counts are zero, yet the reward and user objects are still raised, empty. The old
    // rating 0x1FFFF is cut to 16 bits and read as -1.
    Play(TEXT("OnReceiveExBattleResultArena"), {1, 0x1FFFF, 1200, 0, 0});
    EXPECT_EQ(TakeFlashObjects(), (std::vector<std::string>{"8400 {Result=1 OldRatingPoint=-1 NewRatingPoint=1200}",
                                                            "8401 {}", "8402 {}"}));
    // Record order: kills, deaths, multi-kills, NPC kills, zovuz, damage to users, PvP taken,
    // damage to NPCs, PvE taken, healing.
    Play(TEXT("OnReceiveExBattleResultArena"),
         {0xFF, 1000, 980, 1, 57, SQWORD(5000000000LL), 1, TEXT("Aldo"), 1, 2, 3, 4, 5, 60, 70, 80, 90, 100});
    // The keys do not follow the record: the values 60, 70, 80 and 90 arrive in that order, but
    // the damage to NPCs, 80, is written before the PvP damage taken, 70. The reward amount is
    // larger than 32 bits can hold and must not be cut.
    EXPECT_EQ(TakeFlashObjects(),
              (std::vector<std::string>{
                  "8400 {Result=-1 OldRatingPoint=1000 NewRatingPoint=980}",
                  "8401 { {ItemClassID=57 Amount=5000000000}}",
                  "8402 { {UserName='Aldo' Kill=1 Death=2 MultiKill=3 NpcKill=4 ZovuzEarned=5 DamageToUser=60 "
                  "DamageToNpc=80 PvpTaken=70 PveTaken=90 Healing=100}}"}));
}

// The same pages are played without and with viewport data, so the table is the one thing that
// changes between the two halves.
TEST_F(ArenaTest, NpcViewportPagesNeedTheTableAndAKnownId)
{
    Play(TEXT("OnHtmlWithNPCViewport"), {-1, TEXT("<html>Hi</html>")});
    Play(TEXT("OnHtmlWithNPCViewport"), {3, TEXT("<html>Hi</html>")});
    // With no data set, neither the -1 page nor page 3 raises an event.
    EXPECT_TRUE(Recorder.Lines().Num() == 0);

    FQvNpcViewportData Entry;
    Entry.bShow = 1;
    Entry.AttackAnim = 4;
    Entry.SocialAnim = 9;
    // One entry is enough to make the table usable. The fixture clears it again after the test.
    GQvGameData->SetNpcViewportData(3, Entry);
    Play(TEXT("OnHtmlWithNPCViewport"), {-1, TEXT("<html>Hi</html>")});
    Play(TEXT("OnHtmlWithNPCViewport"), {4, TEXT("<html>Hi</html>")});
    Play(TEXT("OnHtmlWithNPCViewport"), {3, TEXT("<html>Hi</html>")});
    // Three pages give two events. The id -1 raises 8701 without any text, 4 has no entry and is
    // passed over, and 3 raises 8700 with the entry's show flag and animations next to the page.
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("8701"),
                                       TEXT("8700 ID=3 Show=1 AttackAnim=4 SocialAnim=9 HtmlStr=|<html>Hi</html>|")}));
}
