// The conversions of the engine's contents records (monster book, event alarms, factions) into
// the scripts' structures.
#include "../GameDataTest.h"
#include "WorldPlayer.h"

#include "UserRecord.h"
#include "WorldView.h"
#include "Binding/ScriptStructsContent.h"
#include "GameData/NCDataManager.h"

#include <cstdlib>
#include <ctime>

namespace
{
// Every reference in this record (NPC 20120, items 57 and 999, zone 2, faction 3) points into the
// engine's tables, which stay as the calling test left them. The same record therefore serves both
// the test that fills those tables and the one that leaves them empty.
FQvMonsterBookData Book()
{
    FQvMonsterBookData Record;
    Record.BookID = 4;
    Record.NpcID = 20120;
    Record.ExpFactor = 2.5;
    Record.SpFactor = 0.5;
    Record.RewardItemIDs = {57, 999};
    Record.HuntingZoneID = 2;
    Record.FactionID = 3;
    Record.Values = {7, 65535};
    // The first number of a pair comes out as LowValue and the second as HighValue, so {1, 2} is
    // read back as low 1 and high 2.
    Record.Pairs.AddItem(FQvMonsterBookData::FPair{1, 2});
    Record.Lists[0] = {5};
    // Each slot has its own target list: slot 0 ends up in arrRewardSP and slot 4 in
    // arrRewardItem4. Different lengths and values make a mix-up of slots visible.
    Record.Lists[4] = {8, 9};
    Record.ViewX = -20;
    Record.ViewScale = 1.5f;
    Record.ViewDist = 300;
    return Record;
}
}

using FConversionsTest = FGameDataTest;

TEST_F(FConversionsTest, AMonsterBookEntryTakesItsNpcItemsZoneAndFaction)
{
    FQvNpcData Wolf;
    Wolf.Name = TEXT("Wolf");
    Wolf.Nick = TEXT("Pack");
    // The record's factors scale these two rewards, and the results are read back as nNpcHP and
    // nNpcMP: 68 * 2.5 = 170, and 5 * 0.5 = 2.5, which loses its fraction and gives 2.
    Wolf.RewardExp = 68;
    Wolf.RewardSP = 5;
    Wolf.Properties = {1, 2};
    GQvGameData->SetNpcData(20120, Wolf);
    // Only item 57 gets a row. Item 999 keeps its place in the id list with an empty name, so ids
    // and names stay parallel.
    GQvItemData->SetItemData(57, ItemRow(TEXT("Zovuz")));
    FQvHuntingZoneData Zone;
    Zone.ZoneID = 2;
    Zone.Name = TEXT("Fields");
    GQvGameData->SetHuntingZoneData(Zone);
    FQvFactionData Faction;
    Faction.FactionID = 3;
    Faction.Name = TEXT("Hunters");
    Faction.EmblemTexture = TEXT("emblem");
    GQvGameData->SetFactionData(Faction);

    const FQvMonsterBookData Record = Book();
    FQvMonsterBookUIData Out;
    // Converting twice into one structure gives the same lists, not doubled ones.
    NCDataManager::ConvertMonsterBookDataToUIData(&Record, &Out);
    NCDataManager::ConvertMonsterBookDataToUIData(&Record, &Out);
    EXPECT_EQ(Out.nMonsterBookID, 4);
    EXPECT_TEXT_EQ(Out.strNpcName, TEXT("Wolf"));
    EXPECT_TEXT_EQ(Out.strNpcNick, TEXT("Pack"));
    EXPECT_EQ(Out.nNpcHP.Get(), 170);
    EXPECT_EQ(Out.nNpcMP.Get(), 2);
    EXPECT_EQ(Out.arrNpcProperty, (TArray<INT>{1, 2}));
    // No player progress can be read in this fixture, so level and count fall back to 0 and the
    // maximum to 1. The console test at the end of the file covers real progress.
    EXPECT_EQ(Out.nTrophyLevel, 0);
    EXPECT_EQ(Out.nTrophyCount, 0);
    EXPECT_EQ(Out.nTrophyMax, 1);
    EXPECT_EQ(Out.arrDropItemID, (TArray<INT>{57, 999}));
    EXPECT_TEXT_EQ(Out.arrDropItemName, (TArray<FString>{TEXT("Zovuz"), TEXT("")}));
    EXPECT_TEXT_EQ(Out.strZoneName, TEXT("Fields"));
    EXPECT_TEXT_EQ(Out.strFactionName, TEXT("Hunters"));
    EXPECT_TEXT_EQ(Out.strFactionEmblem, TEXT("emblem"));
    EXPECT_EQ(Out.arrRewardFP, (TArray<INT>{7, 65535}));
    ASSERT_EQ(Out.arrRewardExp.Num(), 1);
    EXPECT_EQ(Out.arrRewardExp[0].HighValue, 2);
    EXPECT_EQ(Out.arrRewardExp[0].LowValue, 1);
    EXPECT_EQ(Out.arrRewardSP, (TArray<INT>{5}));
    EXPECT_EQ(Out.arrRewardItem4, (TArray<INT>{8, 9}));
    EXPECT_EQ(Out.nViewX, -20);
    EXPECT_FLOAT_EQ(Out.fViewScale, 1.5f);
    EXPECT_EQ(Out.nViewDist, 300);
}

// A failed look-up writes nothing, neither a blank nor a zero. A caller that reuses one structure
// for several entries must therefore reset these fields itself, or the last entry's NPC and zone
// stay in it.
TEST_F(FConversionsTest, AMonsterBookEntryWithoutItsNpcKeepsTheCallersNpcValues)
{
    const FQvMonsterBookData Record = Book();
    FQvMonsterBookUIData Out;
    Out.strNpcName = TEXT("kept");
    Out.nNpcHP = FINT64(9);
    Out.strZoneName = TEXT("kept zone");
    NCDataManager::ConvertMonsterBookDataToUIData(&Record, &Out);
    EXPECT_TEXT_EQ(Out.strNpcName, TEXT("kept"));
    EXPECT_EQ(Out.nNpcHP.Get(), 9);
    EXPECT_TEXT_EQ(Out.strZoneName, TEXT("kept zone"));
    // A null on either side has to be a plain no-op. There is nothing to compare afterwards; a
    // crash is what would fail the test here.
    NCDataManager::ConvertMonsterBookDataToUIData(nullptr, &Out);
    NCDataManager::ConvertMonsterBookDataToUIData(&Record, nullptr);
}

// Dates are read as yymmdd and times as hhmm in the process's time zone. With UTC, 180119 starts
// at second 1516320000, and 930 adds 9 * 3600 + 30 * 60 = 34200, which gives 1516354200. An end
// time of 0 is midnight at the start of 180120.
TEST_F(FConversionsTest, AnEventAlarmsDatesAndTimesBecomeLocalSeconds)
{
    const char* Previous = std::getenv("TZ");
    // The value is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string Saved = Previous ? Previous : "";
    setenv("TZ", "UTC", 1);
    tzset();
    FQvEventAlarmData Record;
    Record.EventID = 12;
    Record.StartDate = 180119;
    Record.StartTime = 930;
    Record.EndDate = 180120;
    Record.EndTime = 0;
    Record.DayValues[6] = 3;
    FEventAlarmUIData Out;
    NCDataManager::ConvertEventAlarmDatatoUIData(&Record, &Out);
    EXPECT_EQ(Out.EventID, 12);
    EXPECT_EQ(Out.StartDate, 180119);
    EXPECT_EQ(Out.StartTimeStamp, 1516354200);
    EXPECT_EQ(Out.EndTimeStamp, 1516406400);
    ASSERT_EQ(Out.DayValues.Num(), 7);
    EXPECT_EQ(Out.DayValues[6], 3);
    // An unset variable is removed again and not set to an empty string, because the C library
    // treats an empty TZ differently from a missing one.
    if (Previous)
        setenv("TZ", Saved.c_str(), 1);
    else
        unsetenv("TZ");
    // The C library keeps its own copy of the zone, so it has to be told about the restored value
    // as well.
    tzset();
}

TEST_F(FConversionsTest, AFactionTakesItsNamesAndQuestPairsAndAReusedStructureHoldsOnlyTheNewOne)
{
    GQvGameData->SetQuestName(1, 2, TEXT("Letters"));
    FQvNpcData Npc;
    Npc.Name = TEXT("Edric");
    GQvGameData->SetNpcData(30048, Npc);
    FQvFactionData Faction;
    Faction.FactionID = 3;
    Faction.Name = TEXT("Hunters");
    // NPC 30048 has a name and NPC 1 has no row, so the second name comes out empty but keeps its
    // position.
    Faction.NpcIDs = {30048, 1};
    // Zone 77 is not in the table, and its area zone id comes out as 0; the entry is not dropped.
    Faction.HuntingZoneIDs = {77};
    FQvFactionLevelData Level;
    Level.Level = 1;
    // The flat list is read two at a time as quest id and level: (1, 2) and (5, 1). The trailing 9
    // has no partner and is left out. Only quest 1 at level 2 was given a name above, so quest 5
    // gets an empty one.
    Level.QuestPairs = {1, 2, 5, 1, 9};
    Level.RewardTitles[4] = TEXT("Last");
    Faction.Levels.AddItem(Level);

    FQvFactionUIData Out;
    Out.FactionNPCName = {TEXT("old")};
    NCDataManager::ConvertFactionDataToUIData(&Faction, &Out);
    EXPECT_TEXT_EQ(Out.FactionNPCName, (TArray<FString>{TEXT("Edric"), TEXT("")}));
    EXPECT_EQ(Out.FactionAreaZoneID, (TArray<INT>{0}));
    ASSERT_EQ(Out.LevelDataArray.Num(), 1);
    const FQvFactionLevelUIData& LevelOut = Out.LevelDataArray[0];
    EXPECT_EQ(LevelOut.QuestID, (TArray<INT>{1, 5}));
    EXPECT_EQ(LevelOut.QuestLevel, (TArray<INT>{2, 1}));
    EXPECT_TEXT_EQ(LevelOut.QuestName, (TArray<FString>{TEXT("Letters"), TEXT("")}));
    ASSERT_EQ(LevelOut.FactionRewardTitle.Num(), 5);
    EXPECT_TEXT_EQ(LevelOut.FactionRewardTitle[4], TEXT("Last"));
}

TEST_F(FConversionsTest, AUsersFactionFlagsArePackedIntoTheirBitsAndTheRestStays)
{
    QvUserFactionInfo Record;
    Record.FactionID = 3;
    Record.Level = 2;
    Record.PointRate = 0.25f;
    // Only the lowest bit of each flag survives the packing: 3 gives 1, but 2 gives 0. A test for
    // non-zero would give 1 for both.
    Record.LevelLimited = 3;
    Record.RewardIcon = 2;
    FQvUserFactionUIInfo Out;
    // The remaining bits of the flag word belong to the caller, and the conversion must leave them
    // as they are.
    Out.FlagWordRest = 5;
    NCDataManager::ConvertUserFactionInfoToUIInfo(&Record, &Out);
    EXPECT_EQ(Out.FactionID, 3);
    EXPECT_EQ(Out.FactionLevel, 2);
    EXPECT_FLOAT_EQ(Out.FactionPointRate, 0.25f);
    EXPECT_EQ(Out.IsFactionLevelLimited, 1u);
    EXPECT_EQ(Out.IsFactionRewardIcon, 0u);
    EXPECT_EQ(Out.FlagWordRest, 5u);
}

// The player's own progress, read through the console.
using FConversionsConsoleTest = FGameDataConsoleTest;

TEST_F(FConversionsConsoleTest, AMonsterBookEntryShowsThePlayersProgress)
{
    User Player;
    Player.ID = 5;
    // The first number matches the BookID of Book(), which is how the entry finds its progress;
    // level 2, count 30 and maximum 50 follow.
    Player.MonsterBookInfos.AddItem(FQvUserMonsterBookInfo{4, 2, 30, 50});
    FQvWorldView* World = Engine.GetWorldView();
    World->Users.Set(5, &Player);
    const FWorldPlayerPawn PlayerBody(Engine, 5);
    const FQvMonsterBookData Record = Book();
    FQvMonsterBookUIData Out;
    NCDataManager::ConvertMonsterBookDataToUIData(&Record, &Out);
    EXPECT_EQ(Out.nTrophyLevel, 2);
    EXPECT_EQ(Out.nTrophyCount, 30);
    EXPECT_EQ(Out.nTrophyMax, 50);
    // The world's table was given the address of a local record, so the entry must go before the
    // record leaves scope. The player id is reset with it, so that nothing looks up user 5
    // afterwards.
    World->Users.Remove(5);
    World->PlayerID = 0;
}
