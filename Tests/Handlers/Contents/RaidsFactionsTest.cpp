// The raid, faction, monster book and small event receivers: keys by table, the monster book's
// loop over the values left with the player's progress or its default, faction ids as 64-bit
// values counted from what the message holds, and the stage content's type filter.
#include "ContentsTest.h"

#include "UserRecord.h"
#include "WorldPlayer.h"
#include "WorldView.h"

// Checks small receivers in one table, each row giving a message and the lines it must raise, and
// then the monster book, whose lines depend on whether the player in the world has progress for a
// book. Neither the monster book update nor the faction list carries a count; both are read until
// the message runs out.
TEST_F(ContentsTest, SmallContentReceiversRaiseTheirKeys)
{
    // The two stage content rows differ only in their type: 0 raises the event, 1 is ignored. The
    // faction rows get Count from the number of values, so an empty message gives Count=0, while
    // the raid boss list states its own count.
    PlayCases({
        {TEXT("ShowXMasSeal"), {8001}, {TEXT("3330 ClassID=8001")}},
        {TEXT("OnExAIContentUIEvent"), {0, 12, 3, 40, 90},
         {TEXT("10130 Type=0 InstantZoneID=12 StageNum=3 CurStageScore=40 TotalStageScore=90")}},
        {TEXT("OnExAIContentUIEvent"), {1, 12, 3, 40, 90}, {}},
        {TEXT("OnExDuzaroEventStepUIEvent"), {2, 600, 1000}, {TEXT("10200 Step=2 RemainTime=600 GoalPoint=1000")}},
        {TEXT("OnExDuzaroEventPointUIEvent"), {450}, {TEXT("10210 CurPoint=450")}},
        {TEXT("OnReceiveExFactionInfo"), {1, 501}, {TEXT("10080 RequestType=1 UserServerID=501")}},
        {TEXT("OnReceiveMonsterBookRewardIcon"), {}, {TEXT("10160")}},
        {TEXT("OnReceiveMonsterBookOpenResult"), {1}, {TEXT("10161 Result=1")}},
        {TEXT("OnReceiveMonsterBookCloseForce"), {}, {TEXT("10162")}},
        {TEXT("OnReceiveFactionLevelUpNotify"), {}, {TEXT("10171")}},
        {TEXT("SendGotoWorldRaidServerUIEvnet"), {}, {TEXT("10140")}},
        {TEXT("OnReceiveFactionDataRewardIcon"), {3, SQWORD(5000000000LL), -1},
         {TEXT("10170 Count=3 FactionID0=|3| FactionID1=|5000000000| FactionID2=|-1|")}},
        {TEXT("OnReceiveFactionDataRewardIcon"), {}, {TEXT("10170 Count=0")}},
        {TEXT("OnReceiveExRaidBossSpawnInfo"), {2, 29001, 29002}, {TEXT("10181 NpcCount=2 NpcId_0=29001 NpcId_1=29002")}},
        {TEXT("OnReceiveExRaidBossSpawnInfo"), {0}, {TEXT("10181 NpcCount=0")}},
        {TEXT("OnReceiveExRaidServerInfo"), {1, 0xFF}, {TEXT("10182 WorldRaidState=1 WorldCastleSiegeState=-1")}},
    });
}

TEST_F(ContentsTest, MonsterBookUpdatesReportEachIdWithThePlayersProgressOrTheDefault)
{
    // Played before any player is in the world, so book 7 gets the default of level 0, count 0 and
    // maximum 1.
    Play(TEXT("OnReceiveMonsterBookUpdate"), {7});
    User Player;
    FWorldPlayerPawn PlayerBody;
    Player.ID = 21;
    FQvUserMonsterBookInfo Info;
    Info.BookID = 7;
    Info.Level = 2;
    Info.Count = 40;
    Info.MaxCount = 50;
    Player.MonsterBookInfos.AddItem(Info);
    Engine.GetWorldView()->Users.Set(Player.ID, &Player);
    PlayerBody.Place(Engine, Player.ID);
    // Without ids, the opening 10150 and the closing 10152 are still raised.
    Play(TEXT("OnReceiveMonsterBookUpdate"), {});
    // Ids are 16 bits wide: 0x10008 is read as 8. The player has progress for book 7 only, so 8
    // falls back to the default.
    Play(TEXT("OnReceiveMonsterBookUpdate"), {7, 0x10008});
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("10150"), TEXT("10151 nMonsterBookID=7 nTrophyLevel=0 nTrophyCount=0 nTrophyMax=1"),
                          TEXT("10152"), TEXT("10150"), TEXT("10152"), TEXT("10150"),
                          TEXT("10151 nMonsterBookID=7 nTrophyLevel=2 nTrophyCount=40 nTrophyMax=50"),
                          TEXT("10151 nMonsterBookID=8 nTrophyLevel=0 nTrophyCount=0 nTrophyMax=1"), TEXT("10152")}));
    // The user map holds the address of a local variable, so the entry must be gone before this
    // function returns.
    Engine.GetWorldView()->Users.Remove(Player.ID);
}
