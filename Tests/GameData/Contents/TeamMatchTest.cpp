// The team match's teams: made on first mention, their players and counters, the match's
// settings and which team the player is in.
#include "../GameDataTest.h"
#include "WorldPlayer.h"

#include "UserRecord.h"
#include "GameData/NCTeamMatchManager.h"

// The tests change teams and players through the singleton NCTeamMatchManager and read them back
// by team id, player id or list. A team needs no call to create it: naming its id in a look-up,
// update or removal is enough. Counters and settings arrive as plain numbers, where a certain
// negative value means no change. The base TearDown destroys the singleton, so the reference is
// valid for one test and each starts without teams.
class FTeamMatchTest : public FGameDataTest
{
protected:
    NCTeamMatchManager& Teams = *NCTeamMatchManager::GetObjPtr();
};

TEST_F(FTeamMatchTest, AnyLookUpMakesTheTeamInFirstMentionOrder)
{
    TeamPlayerInfo Player;
    // The 77 shows that a failed look-up leaves the caller's structure as it was.
    Player.killCount = 77;
    EXPECT_EQ(Teams.GetPlayerInfo(4, 1, Player), 0);
    EXPECT_EQ(Player.killCount, 77);
    // The removal fails, but naming team 2 has made it, which gives it second place in the list.
    EXPECT_EQ(Teams.RemovePlayer(2, 1), 0);
    Teams.UpdateTeamInfo(3, 10, -1, TEXT(""));
    TArray<INT> IDs;
    IDs.AddItem(99);
    // The list is replaced and not extended: the 99 put in before must be gone. The order is that
    // of first mention, 4, 2, 3, and not by number.
    Teams.GetTeamIDList(IDs);
    TArray<INT> Expected;
    for (INT ID : {4, 2, 3})
        Expected.AddItem(ID);
    EXPECT_EQ(IDs, Expected);
    EXPECT_NE(Teams.GetTeamInfo(9), nullptr);
}

TEST_F(FTeamMatchTest, PlayersAreKeptOncePerTeamAndTheirCountersUpdatedExceptMinusOne)
{
    EXPECT_EQ(Teams.AddPlayer(1, 10, TEXT("Anna")), 1);
    // The player id decides, not the name: the second add is refused and the name Anna stays.
    EXPECT_EQ(Teams.AddPlayer(1, 10, TEXT("Other")), 0);
    Teams.UpdatePlayerInfo(1, 10, 5, 2, 1, 0, 0);
    // Just -1 means that a counter is kept. Kills stay at 5 and towers at 1, while -2 is stored as
    // the new number of deaths.
    Teams.UpdatePlayerInfo(1, 10, -1, -2, -1, 0, 0);
    TeamPlayerInfo Player;
    ASSERT_EQ(Teams.GetPlayerInfo(1, 10, Player), 1);
    EXPECT_TEXT_EQ(Player.playerName, TEXT("Anna"));
    EXPECT_EQ(Player.killCount, 5);
    EXPECT_EQ(Player.deathCount, -2);
    EXPECT_EQ(Player.towerCount, 1);
    // An update of a player the team does not have adds nobody.
    Teams.UpdatePlayerInfo(1, 11, 1, 1, 1, 0, 0);
    EXPECT_EQ(Teams.GetTeamInfo(1)->GetPlayerList().Num(), 1);
    EXPECT_EQ(Teams.FindPlayerTeam(10), 1);
    EXPECT_EQ(Teams.FindPlayerTeam(11), -1);
    EXPECT_EQ(Teams.RemovePlayer(1, 10), 1);
    EXPECT_EQ(Teams.FindPlayerTeam(10), -1);
}

// Removing a player from the middle keeps every other player found as himself, in adding order,
// and a removed player may join again at the end.
TEST_F(FTeamMatchTest, PlayersLeftAfterARemovalAreFoundInTheirOrder)
{
    for (INT ID = 1; ID <= 5; ++ID)
        Teams.AddPlayer(1, ID, FString::Printf(TEXT("P%d"), ID));
    EXPECT_EQ(Teams.RemovePlayer(1, 2), 1);
    EXPECT_EQ(Teams.RemovePlayer(1, 2), 0);
    // Player 5 has moved up a place since player 2 was removed, so an index remembered from before
    // would put the 9 kills on somebody else or past the end.
    Teams.UpdatePlayerInfo(1, 5, 9, -1, -1, 0, 0);
    EXPECT_EQ(Teams.AddPlayer(1, 2, TEXT("Back")), 1);
    EXPECT_EQ(Teams.AddPlayer(1, 4, TEXT("Again")), 0);
    TArray<FString> Listed;
    for (const TeamPlayerInfo& Player : Teams.GetTeamInfo(1)->GetPlayerList())
        Listed.AddItem(FString::Printf(TEXT("%d %s %d"), Player.playerID, *Player.playerName, Player.killCount));
    // Player 2 comes back last, under the new name and with 0 kills, and the refused add of player
    // 4 has not changed his name.
    EXPECT_TEXT_EQ(Listed, TArray<FString>({TEXT("1 P1 0"), TEXT("3 P3 0"), TEXT("4 P4 0"), TEXT("5 P5 9"), TEXT("2 Back 0")}));
    for (INT ID = 1; ID <= 5; ++ID)
    {
        TeamPlayerInfo Player;
        ASSERT_EQ(Teams.GetPlayerInfo(1, ID, Player), 1) << ID;
        EXPECT_EQ(Player.playerID, ID);
    }
}

TEST_F(FTeamMatchTest, TeamPointsAndCatsChangeOnlyForValuesOfZeroOrMore)
{
    Teams.UpdateTeamInfo(1, 30, 2, TEXT("Tiger"));
    // Points and cat are judged separately: -1 keeps the 30 points while cat 5 and its name are
    // taken. In the later call 0 is a real value for the points, and cat -1 keeps the old name
    // too.
    Teams.UpdateTeamInfo(1, -1, 5, TEXT("Lion"));
    EXPECT_EQ(Teams.GetTeamInfo(1)->teamPoint, 30);
    EXPECT_EQ(Teams.GetTeamInfo(1)->catID, 5);
    Teams.UpdateTeamInfo(1, 0, -1, TEXT("Ignored"));
    EXPECT_EQ(Teams.GetTeamInfo(1)->teamPoint, 0);
    EXPECT_TEXT_EQ(Teams.GetTeamInfo(1)->GetName(), TEXT("Lion"));

    // Called for its side effect: it makes team 2 before the result is set.
    Teams.GetTeamInfo(2);
    Teams.SetMatchResult(2);
    EXPECT_EQ(Teams.GetTeamInfo(1)->isWinner, 0);
    EXPECT_EQ(Teams.GetTeamInfo(2)->isWinner, 1);
}

TEST_F(FTeamMatchTest, ClearKeepsOnlyTheRoomNumber)
{
    Teams.SetReserved(12);
    Teams.SetMinMemberCount(3);
    Teams.SetBalancedMatch(1);
    Teams.UpdateRemainSec(9.5f);
    Teams.AddPlayer(1, 10, TEXT("Anna"));
    Teams.Clear();
    TArray<INT> IDs;
    // This call makes no team, unlike GetTeamInfo, so the list can be checked for being empty.
    Teams.GetTeamIDList(IDs);
    EXPECT_EQ(IDs.Num(), 0);
    EXPECT_EQ(Teams.GetMinMemberCount(), 0);
    EXPECT_EQ(Teams.GetBalancedMatch(), 0);
    EXPECT_FLOAT_EQ(Teams.GetRemainSec(), 0.f);
    EXPECT_EQ(Teams.GetReserved(), 12);
}

class FTeamMatchConsoleTest : public FGameDataConsoleTest
{
};

TEST_F(FTeamMatchConsoleTest, MyTeamNeedsThePlayersRecord)
{
    NCTeamMatchManager* Teams = NCTeamMatchManager::GetObjPtr();
    Teams->AddPlayer(3, 50, TEXT("Me"));
    // The team holds player 50, but there is no user record or pawn yet to say that this is the
    // player himself, so the answer is -1.
    EXPECT_EQ(Teams->GetMyTeamID(), -1);
    User Me;
    Me.ID = 50;
    Engine.GetWorldView()->Users.Set(50, &Me);
    const FWorldPlayerPawn PlayerBody(Engine, 50);
    EXPECT_EQ(Teams->GetMyTeamID(), 3);
    // The world view holds the address of a local variable, so it has to be emptied before Me goes
    // out of scope and the fixture tears the engine down.
    Engine.GetWorldView()->Users.Empty();
}
