// The cleft and block game receivers: the team-match model they fill, the stored values sent
// for values the server left out (negative), the team move as an add then a remove, the own
// team's win, and the requests with the entry refused for the player's own team.
#include "ContentsTest.h"

#include "GameData/NCTeamMatchManager.h"
#include "UserRecord.h"
#include "WorldPlayer.h"
#include "WorldView.h"

class TeamMatchTest : public ContentsTest
{
protected:
    void SetUp() override
    {
        ContentsTest::SetUp();
        Recorder.Listen({CleftListInfoEvent, CleftListStartEvent, CleftListAddEvent, CleftListRemoveEvent,
                         CleftListCloseEvent, CleftStateTeamEvent, CleftStatePlayerEvent, CleftStateResultEvent,
                         BlockGameRemainTimeEvent, BlockGameListStartEvent, BlockGameListAddEvent, BlockGameListRemoveEvent,
                         BlockGameListCloseEvent, BlockGameListVoteEvent, BlockGameListTimeUpsetEvent, BlockGameStateTeamEvent,
                         BlockGameStatePlayerEvent, BlockGameStateResultEvent});
    }

    void TearDown() override
    {
        // The world view holds a pointer to the Player member, so the entry has to go while the
        // fixture still exists. It is found by Player.ID, which a test must not change after
        // BecomePlayer.
        Engine.GetWorldView()->Users.Remove(Player.ID);
        ContentsTest::TearDown();
    }

    // The player's own character, in team 2 of the current match.
    void BecomePlayer(INT ID)
    {
        // The ID comes first, because the entry in the world view and the placed body both take it
        // from the record.
        Player.ID = ID;
        Engine.GetWorldView()->Users.Set(Player.ID, &Player);
        PlayerBody.Place(Engine, Player.ID);
    }

    // One manager serves both games, so what a message of one stores is seen by the other.
    static NCTeamMatchManager& Model() { return *NCTeamMatchManager::GetObj(); }

    User Player;
    FWorldPlayerPawn PlayerBody;
};

TEST_F(TeamMatchTest, BlockGameListAndStateReceiversFillTheModelAndRaiseTheirKeys)
{
    // The cases build on each other, so their order matters. A second add of player 100 to team 1
    // raises nothing, nor does a move from team 1 to team 1. After the move to team 2 the removal
    // from team 1 finds nobody. Player 300, never added, is still moved, with an empty name and no
    // remove event. Negative scores and times are left out of these events.
    PlayCases({
        {TEXT("OnExBlockListStart"), {7}, {TEXT("3830 RoomNumber=7")}},
        {TEXT("OnExBlockListAdd"), {1, 100, TEXT("Aria")}, {TEXT("3840 TeamID=1 PlayerID=100 PlayerName=|Aria|")}},
        {TEXT("OnExBlockListAdd"), {1, 100, TEXT("Aria")}, {}},
        {TEXT("OnExBlockListAdd"), {2, 200, TEXT("Bren")}, {TEXT("3840 TeamID=2 PlayerID=200 PlayerName=|Bren|")}},
        {TEXT("OnExBlockListChange"), {1, 1, 100}, {}},
        {TEXT("OnExBlockListChange"), {1, 2, 100},
         {TEXT("3840 TeamID=2 PlayerID=100 PlayerName=|Aria|"), TEXT("3850 TeamID=1 PlayerID=100")}},
        {TEXT("OnExBlockListRemove"), {1, 100}, {}},
        {TEXT("OnExBlockListChange"), {1, 2, 300}, {TEXT("3840 TeamID=2 PlayerID=300 PlayerName=||")}},
        {TEXT("OnExBlockStateTeam"), {2, 15, 90}, {TEXT("3890 TeamID=2 TeamScore=15 RemainSec=90")}},
        {TEXT("OnExBlockStateTeam"), {2, -1, -1}, {TEXT("3890 TeamID=2")}},
        {TEXT("OnExBlockStatePlayer"), {2, 100, 4, 80},
         {TEXT("3900 TeamID=2 PlayerID=100 PlayerName=|Aria| PlayerScore=4 RemainSec=80")}},
        {TEXT("OnExBlockStatePlayer"), {2, 100, -1, -1}, {TEXT("3900 TeamID=2 PlayerID=100 PlayerName=|Aria|")}},
        {TEXT("OnExBlockRemainTime"), {30}, {TEXT("3820 RemainTime=30")}},
        {TEXT("OnExBlockListClose"), {}, {TEXT("3860")}},
        {TEXT("OnExBlockListVote"), {}, {TEXT("3870")}},
        {TEXT("OnExBlockListTimeUpset"), {}, {TEXT("3880")}},
        {TEXT("OnExBlockStateResult"), {2}, {TEXT("3910 WinTeamID=2")}},
    });
    // The room number of the list start ends up in the model's reserved value.
    EXPECT_EQ(Model().GetReserved(), 7);
    EXPECT_FLOAT_EQ(Model().GetRemainSec(), -1.f);
    // Still 15 after the later message with -1, so a negative score does not overwrite the stored
    // one.
    EXPECT_EQ(Model().GetTeamInfo(2)->teamPoint, 15);
    EXPECT_EQ(Model().GetTeamInfo(2)->isWinner, 1);
    TeamPlayerInfo Moved;
    ASSERT_TRUE(Model().GetPlayerInfo(2, 100, Moved));
    // The block game's player score is stored as the kill count, and the -1 sent afterwards leaves
    // the 4 in place.
    EXPECT_EQ(Moved.killCount, 4);
    EXPECT_FALSE(Model().GetPlayerInfo(1, 100, Moved));
}

TEST_F(TeamMatchTest, CleftStateSendsStoredValuesForThoseNotSent)
{
    // Unlike the block game, negative values here are replaced by the stored ones: after 40
    // points, -1 still sends 40. A negative cat ID also discards the name that comes with it, so
    // Bear is ignored and Wolf stays. The remaining time is passed on as it is, even -5, and a
    // negative tower type drops its key. ShowUI is 1 for a start value of 0 and 0 for 3.
    PlayCases({
        {TEXT("OnExCleftListStart"), {0}, {TEXT("3700 ShowUI=1")}},
        {TEXT("OnExCleftListStart"), {3}, {TEXT("3700 ShowUI=0")}},
        {TEXT("OnExCleftListInfo"), {6, 1}, {TEXT("3690 MinMemberCount=6 bBalancedMatch=1")}},
        {TEXT("OnExCleftListAdd"), {1, 100, TEXT("Aria")}, {TEXT("3710 TeamID=1 PlayerID=100 PlayerName=|Aria|")}},
        {TEXT("OnExCleftListChange"), {1, 1, 100}, {}},
        {TEXT("OnExCleftStateTeam"), {1, 40, 2, TEXT("Wolf"), 120},
         {TEXT("3740 TeamID=1 TeamPoint=40 CatID=2 CatName=|Wolf| RemainSec=120")}},
        {TEXT("OnExCleftStateTeam"), {1, -1, -1, TEXT("Bear"), -5},
         {TEXT("3740 TeamID=1 TeamPoint=40 CatID=2 CatName=|Wolf| RemainSec=-5")}},
        {TEXT("OnExCleftStatePlayer"), {1, 100, 3, 1, 2, 60, 0},
         {TEXT("3750 TeamID=1 PlayerID=100 PlayerName=|Aria| KillCount=3 DeathCount=1 CleftTowerCount=2 "
               "RemainSec=60 TowerType=0")}},
        {TEXT("OnExCleftStatePlayer"), {1, 100, -1, -1, -1, -1, -1},
         {TEXT("3750 TeamID=1 PlayerID=100 PlayerName=|Aria| KillCount=3 DeathCount=1 CleftTowerCount=2 "
               "RemainSec=-1")}},
        {TEXT("OnExCleftListRemove"), {2, 100}, {}},
        {TEXT("OnExCleftListRemove"), {1, 100}, {TEXT("3720 TeamID=1 PlayerID=100")}},
        {TEXT("OnExCleftListClose"), {}, {TEXT("3730")}},
    });
    // Closing the list does not clear the model; the minimum is still there after the close.
    EXPECT_EQ(Model().GetMinMemberCount(), 6);
}

TEST_F(TeamMatchTest, CleftResultTellsWhetherThePlayersTeamWon)
{
    // Without a player record the own team is -1.
    PlayCases({
        {TEXT("OnExCleftStateResult"), {1}, {TEXT("3760 WinTeamID=1 MyTeamWin=0")}},
        {TEXT("OnExCleftStateResult"), {-1}, {TEXT("3760 WinTeamID=-1 MyTeamWin=1")}},
    });
    // The record alone gives no team. The own team is known once player 100 is also in the model,
    // which the add to team 2 below brings about.
    BecomePlayer(100);
    PlayCases({
        {TEXT("OnExCleftListAdd"), {2, 100, TEXT("Aria")}, {TEXT("3710 TeamID=2 PlayerID=100 PlayerName=|Aria|")}},
        {TEXT("OnExCleftStateResult"), {1}, {TEXT("3760 WinTeamID=1 MyTeamWin=0")}},
        {TEXT("OnExCleftStateResult"), {2}, {TEXT("3760 WinTeamID=2 MyTeamWin=1")}},
    });
}

TEST_F(TeamMatchTest, ListStartOfEitherGameEmptiesTheSharedModel)
{
    // Both the members and the minimum are filled by cleft messages, so that the block game's
    // start has something of the other game to clear.
    Play(TEXT("OnExCleftListAdd"), {1, 100, TEXT("Aria")});
    Play(TEXT("OnExCleftListInfo"), {6, 1});
    Play(TEXT("OnExBlockListStart"), {3});
    TArray<INT> Teams;
    Model().GetTeamIDList(Teams);
    EXPECT_EQ(Teams.Num(), 0);
    EXPECT_EQ(Model().GetMinMemberCount(), 0);
    // The room number is stored after the clearing; the other way round it would be lost.
    EXPECT_EQ(Model().GetReserved(), 3);
}

TEST_F(TeamMatchTest, RequestsPassTheirValuesAndEntryToTheOwnTeamSendsNothing)
{
    BecomePlayer(100);
    // Puts the player in team 2, which makes the next request one for the own team. The request
    // for team 1 in the table goes out.
    Play(TEXT("OnExBlockListAdd"), {2, 100, TEXT("Aria")});
    Console->RequestExBlockGameEnter(5, 2);
    SendCases({
        {[](NConsoleWnd& Console) { Console.RequestExBlockGameEnter(5, 1); }, TEXT("RequestExBlockGameEnter 5|1")},
        {[](NConsoleWnd& Console) { Console.RequestExBlockGameVote(3, 1); }, TEXT("RequestExBlockGameVote 3|1")},
        {[](NConsoleWnd& Console) { Console.RequestExCleftEnter(9); }, TEXT("RequestExCleftEnter 9")},
    });
}
