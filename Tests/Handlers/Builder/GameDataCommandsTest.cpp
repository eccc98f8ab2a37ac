// The builder commands that reload game-data tables and show its texts: the loads made in order,
// the notices of success and failure, the texts looked up and filled, the zone at a position and
// the quest debug displays and the quest arrow.
#include "WorldBuilderTest.h"

#include "GameData/NCDataManager.h"
#include "DataDir.h"
#include "ItemData.h"
#include "MagicSkillData.h"

#include <filesystem>
#include <fstream>
#include <string>

// The fixture adds nothing to WorldBuilderTest. It gives these tests a suite name of their own and
// takes its set-up from the base.
class GameDataCommandsTest : public WorldBuilderTest
{
};

// GQvGameData records the loads a command makes. Each record is compared as a whole, so a missing,
// extra or reordered load fails the case.
TEST_F(GameDataCommandsTest, AReloadMakesEveryLoadAndReportsTheResult)
{
    const struct
    {
        // The one load made to fail for this line, or null when all of them are to succeed.
        const TCHAR* Line;
        const TCHAR* Failing;
        // The expected record in order. An entry is the name of a load, followed by its argument
        // where one is recorded, as in "HairExDataLoad 1".
        TArray<FString> Loads;
        const TCHAR* Notice;
    } Cases[] = {
        {TEXT("SkillGrp_Reload"), nullptr, {TEXT("MSGrpDataLoadAdditional")}, TEXT("Skillgrp has reloaded successfully")},
        {TEXT("WeaponGrp_Reload"), nullptr, {TEXT("WeaponItemDataLoadAdditional")},
         TEXT("Weapongrp has reloaded successfully")},
        {TEXT("AdditionalEffect_Reload"), TEXT("AdditionalEffectDataLoadAdditional"),
         {TEXT("AdditionalEffectDataLoadAdditional")}, TEXT("AdditionalEffectDataLoadAdditional failed")},
        // The face table is emptied with the hair tables and not loaded again.
        {TEXT("HairExGrp_Reload"),
         nullptr,
         {TEXT("HairExDataClear"), TEXT("HairExDataInit"), TEXT("FaceExDataClear"), TEXT("FaceExDataInit"),
          TEXT("HairExDataLoad 1"), TEXT("HairExDataNameLoad 1"), TEXT("ColorExDataLoad 1"), TEXT("ColorExDataNameLoad 1")},
         TEXT("hairexgrp(name)/colorexgrp(name) has reloaded successfully")},
        // A failed load does not keep the next one from being made.
        {TEXT("FaceExGrp_Reload"), TEXT("FaceExDataLoad"), {TEXT("FaceExDataLoad 1"), TEXT("FaceExDataNameLoad 1")},
         TEXT("FaceExDataLoad failed")},
        {TEXT("ELC_Reload"), nullptr, {TEXT("EventLookChangeDataLoad 1")}, TEXT("EventLookChange has reloaded successfully")},
    };
    // The tables must be loaded before any line is typed, since a reload goes back to the folder
    // they came from. The test stops here if nothing was loaded.
    ASSERT_GT(GQvGameData->LoadGameDataFolder(*(appDataDir() * TEXT("GameData"))), 0);
    for (const auto& Case : Cases)
    {
        // Both lists belong to the shared GQvGameData and not to a case. Left as they were, they
        // would carry the calls and the failing load of one case into the next.
        GQvGameData->ReloadCalls.Empty();
        GQvGameData->FailingLoads.Empty();
        if (Case.Failing)
            GQvGameData->FailingLoads.AddItem(Case.Failing);
        Type(Case.Line);
        EXPECT_TEXT_EQ(GQvGameData->ReloadCalls, Case.Loads) << Utf8(Case.Line);
        // This has to be an assertion that ends the test, because the next line reads the first
        // notice.
        ASSERT_GE(Notices().Num(), 1) << Utf8(Case.Line);
        // Only the first notice is compared, so a command may show more after it without failing
        // here.
        EXPECT_TEXT_EQ(Notices()[0], FString(Case.Notice)) << Utf8(Case.Line);
    }
}

// A reload reads its table file again from the folder the game data came from: a changed row
// shows, the item reloads take only the rows of their kind, and a table that cannot be read
// fails with the path it tried.
TEST_F(GameDataCommandsTest, AReloadReadsTheChangedTableAgain)
{
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next command reads it. An existing file of that name is replaced.
    const auto Write = [](const char* Name, const std::string& Text) { std::ofstream(Name) << Text; };
    // Builds one tab-separated row. Only the id, the kind and the name vary, so a difference seen
    // after a reload comes from one of these.
    const auto ItemRow = [](const char* Kind, const char* Name, int ClassID) {
        return std::to_string(ClassID) + "\t" + Kind + "\t" + Name + "\t\ticon.x\t\t\t0\t10\t7\t1\t0\t5\t0\t-1\t1\t1\t0\t0\n";
    };
    // The row starts with 300, 1 and 0, the same numbers the skill lookups below pass.
    const auto SkillRow = [](const char* Name) {
        return std::string("300\t1\t0\t2\t") + Name + "\t\ticon.s\t10\t0\t400\t1.0\t5.0\t0\n";
    };
    Write("Skills.tsv", SkillRow("Ember"));
    Write("Items.tsv", ItemRow("weapon", "Old Blade", 1) + ItemRow("armor", "Old Mail", 2));
    Write("Npcs.tsv", "900\tWarden\t\t10\t1\n");
    // Loads from the current directory, which is where the relative names given to Write end up.
    // The later reloads read the rewritten files from here.
    GQvGameData->LoadGameDataFolder(*FString(std::filesystem::current_path().u16string().c_str()));

    Write("Skills.tsv", SkillRow("Inferno"));
    // Both item rows change at once, before either item reload. After WeaponGrp_Reload the file
    // already says "New Mail" while item 2 must still be "Old Mail", which shows that the rows are
    // chosen by kind.
    Write("Items.tsv", ItemRow("weapon", "New Blade", 1) + ItemRow("armor", "New Mail", 2));
    Write("Npcs.tsv", "900\tHigh Warden\t\t10\t1\n");
    EXPECT_TEXT_EQ(GQvGameData->GetMagicSkillData(300, 1, 0)->Name, TEXT("Ember")) << "nothing changes before a reload";
    Type(TEXT("SkillGrp_Reload"));
    EXPECT_TEXT_EQ(GQvGameData->GetMagicSkillData(300, 1, 0)->Name, TEXT("Inferno"));
    Type(TEXT("WeaponGrp_Reload"));
    EXPECT_TEXT_EQ(GQvItemData->GetItemName(1), TEXT("New Blade"));
    EXPECT_TEXT_EQ(GQvItemData->GetItemName(2), TEXT("Old Mail")) << "the weapon reload leaves the armour";
    Type(TEXT("ArmorGrp_Reload"));
    EXPECT_TEXT_EQ(GQvItemData->GetItemName(2), TEXT("New Mail"));
    Type(TEXT("NpcGrp_Reload"));
    EXPECT_TEXT_EQ(GQvGameData->GetNpcName(900), TEXT("High Warden"));

    // With the file gone the same command that just succeeded has to fail.
    std::filesystem::remove("Npcs.tsv");
    Type(TEXT("NpcGrp_Reload"));
    ASSERT_GE(Notices().Num(), 1);
    // A result of 0 means the notice begins with this text. The path that follows depends on where
    // the test runs, so it is not compared.
    EXPECT_EQ(Notices()[0].InStr(TEXT("NpcGrpDataLoadAdditional: cannot read")), 0) << Utf8(Notices()[0]);
}

TEST_F(GameDataCommandsTest, TheTextLookupsShowTheTextFilledWithTheTypedParameters)
{
    GQvGameData->SetSystemString(12, TEXT("Inventory"));
    // There are two places to fill, so a single typed word leaves the second one empty: "ns 7 Ann"
    // gives "Welcome, Ann of !".
    GQvGameData->SetTableName(QVNAMES_NpcString, 7, TEXT("Welcome, $s1 of $s2!"));
    FQvSystemMsgData Message;
    Message.Format = TEXT("$s1 has $s2 coins");
    // Comes back as the SysType of the chat line at the end of the test.
    Message.Kind = 3;
    GQvGameData->SetSystemMsgData(5, Message);
    const struct
    {
        const TCHAR* Line;
        // The complete list of notices for the line. An empty list means that nothing may be
        // shown.
        TArray<FString> Notices;
    } Cases[] = {
        {TEXT("ss 12"), {TEXT("Inventory")}},
        // An empty text shows no chat line.
        {TEXT("ss 10000"), {}},
        {TEXT("ss -1"), {}},
        {TEXT("ss"), {TEXT("Usage: ///ss SysStringID")}},
        {TEXT("ns 7 Ann Tarrow"), {TEXT("Welcome, Ann of Tarrow!")}},
        {TEXT("ns 7 Ann"), {TEXT("Welcome, Ann of !")}},
        {TEXT("ns original 7 Ann"), {TEXT("Welcome, $s1 of $s2!")}},
        {TEXT("ns 8"), {}},
        {TEXT("ns original"), {TEXT("Usage: ///ns [original] NPCStringID [param1 param2 param3 param4 param5]")}},
        {TEXT("sm 5 Bob 300"), {TEXT("Bob has 300 coins")}},
        {TEXT("sm original"), {TEXT("Usage: ///sm [original] SysMsgID [param1 param2 param3 param4 param5]")}},
        {TEXT("sm"), {TEXT("Usage: ///sm [original] SysMsgID [param1 param2 param3 param4 param5]")}},
    };
    for (const auto& Case : Cases)
    {
        Type(Case.Line);
        EXPECT_TEXT_EQ(Notices(), Case.Notices) << Utf8(Case.Line);
    }
    // A system message keeps its id and its kind.
    Type(TEXT("sm 5 Bob 300"));
    // Exactly one chat line is expected although the loop has shown several, so the check relies
    // on each typed line starting a fresh record.
    ASSERT_EQ(Recorder.Params(ChatLineEvent).Num(), 1);
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(ChatLineEvent)[0], TEXT("SysMsgIndex")), FString(TEXT("5")));
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(ChatLineEvent)[0], TEXT("SysType")), FString(TEXT("3")));
}

// Where "ns original" shows the unfilled text as a notice, "sm original" is checked by the id of
// the message shown.
TEST_F(GameDataCommandsTest, TheOriginalSystemMessageIsShownAsTheGameShowsIt)
{
    // Listening has to start before the line is typed for message 5 to be noticed.
    ListenMessages({5});
    Type(TEXT("sm original 5 Bob"));
    EXPECT_EQ(ShownMessages(), TArray<INT>({5}));
}

TEST_F(GameDataCommandsTest, ATestChatLineIsNamedAfterItsChatType)
{
    // The speaker's name is a system string picked by the chat type: types 4 and 26 both give
    // string 128, type 40 gives string 0 and type 0 gives string 144. A line without a type counts
    // as type 0.
    GQvGameData->SetSystemString(128, TEXT("Clan"));
    GQvGameData->SetSystemString(0, TEXT("None"));
    GQvGameData->SetSystemString(144, TEXT("All"));
    const struct
    {
        const TCHAR* Line;
        INT Type;
        // The name and the type as they open the line. For type 4 the whole text begins
        // "Clan,TypeID=4: The quick brown fox".
        const TCHAR* Speaker;
    } Cases[] = {
        {TEXT("say type=4"), 4, TEXT("Clan,TypeID=4")},
        {TEXT("say type=26"), 26, TEXT("Clan,TypeID=26")},
        {TEXT("say type=40"), 40, TEXT("None,TypeID=40")},
        {TEXT("say"), 0, TEXT("All,TypeID=0")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Type(Case.Line), 1) << Utf8(Case.Line);
        const TArray<FString> Shown = Recorder.Params(ChatLineEvent);
        ASSERT_EQ(Shown.Num(), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(ChatParam(Shown[0], TEXT("Type")), FString::Printf(TEXT("%d"), Case.Type)) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(ChatParam(Shown[0], TEXT("FilteredMsg")),
                       FString::Printf(TEXT("%s: The quick brown fox jumps over the lazy dog 0123456789"), Case.Speaker))
            << Utf8(Case.Line);
    }
}

TEST_F(GameDataCommandsTest, TheZoneOfAPositionIsShownWithItsFloor)
{
    FQvZoneData Garden;
    // A negative id, so that the notice is seen to keep the sign.
    Garden.ZoneID = -3;
    Garden.Name = TEXT("Garden");
    // The zone is stored under the key of a position, not under the position itself. Garden is set
    // at (100, 200, 0) and is also found at (100, 200, -5) and at (10, 20, 30), but not at (5, -5,
    // 0).
    GQvGameData->SetZoneData(GQvGameData->GetZoneKey(FVector{100.f, 200.f, 0.f}), Garden);
    FQvZoneData Tower;
    Tower.ZoneID = 40;
    Tower.Name = TEXT("Tower");
    // A zone with floors shows them after its name as "(2/5)". Garden sets none and shows no such
    // part.
    Tower.Floor = 2;
    Tower.FloorCount = 5;
    GQvGameData->SetZoneData(GQvGameData->GetZoneKey(FVector{-40000.f, 70000.f, 0.f}), Tower);
    const struct
    {
        const TCHAR* Line;
        // The position is printed back from float values, so 1e30 appears as
        // 1000000015047466219876688855040, the nearest float. The names of the components are
        // taken in either case, and leaving one out gives the usage text.
        const TCHAR* Notice;
    } Cases[] = {
        {TEXT("zone X=100 Y=200 Z=-5"), TEXT("ZoneID : -3 ZoneName : Garden at (100 200 -5)")},
        {TEXT("zone me"), TEXT("ZoneID : -3 ZoneName : Garden at (10 20 30) - me")},
        {TEXT("zone x=-40000 y=70000 z=8"), TEXT("ZoneID : 40 ZoneName : Tower (2/5)\uCE35 at (-40000 70000 8)")},
        {TEXT("zone X=900000 Y=1e30 Z=0"), TEXT("No zone found at (900000 1000000015047466219876688855040 0)")},
        {TEXT("zone X=5 Y=-5 Z=0"), TEXT("No zone found at (5 -5 0)")},
        {TEXT("zone X=1 Y=2"), TEXT("Invalid Input. Usage : ///zone [me] [x= y= z=]")},
        {TEXT("zone"), TEXT("Invalid Input. Usage : ///zone [me] [x= y= z=]")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Type(Case.Line), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(Notices(), Lines({Case.Notice})) << Utf8(Case.Line);
    }
}

// The cases build on each other and must stay in this order: "quest hide zoneid" leaves ArrowInfo
// only because "quest show all" came before it.
TEST_F(GameDataCommandsTest, TheQuestDebugDisplaysAreSwitchedByKind)
{
    const struct
    {
        const TCHAR* Line;
        // The names of the displays that are on, joined without a gap, or NONE. "quest show"
        // without a kind changes nothing and only reports them.
        const TCHAR* Status;
    } Cases[] = {
        {TEXT("quest show all"), TEXT("QuestDebugInfo - ZoneIDArrowInfo")},
        {TEXT("quest hide zoneid"), TEXT("QuestDebugInfo - ArrowInfo")},
        {TEXT("quest show"), TEXT("QuestDebugInfo - ArrowInfo")},
        {TEXT("quest hide all"), TEXT("QuestDebugInfo - NONE")},
        {TEXT("quest show zoneid"), TEXT("QuestDebugInfo - ZoneID")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Type(Case.Line), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(Notices(), Lines({Case.Status})) << Utf8(Case.Line);
    }
    // An unknown word is still taken as a quest command, but it shows no notice.
    EXPECT_EQ(Type(TEXT("quest other")), 1);
    EXPECT_TEXT_EQ(Notices(), Lines({}));
}

// A component that is not typed keeps its last value, so the order of the cases matters: after
// (10, 20, 30), "Off Z=5" gives (10, 20, 5), and a bare "on" keeps that.
TEST_F(GameDataCommandsTest, TheQuestArrowIsSwitchedAndAimedAgainWithTheGivenComponents)
{
    // The Vintrel edition aims the arrow at the target without gatekeepers.
    GQvServerType = ServerType::ST_VINTREL;
    NCDataManager& Data = *Console->GetDataManager();
    const struct
    {
        const TCHAR* Line;
        // Stays 1 in all the cases. The word on or Off changes ShowArrow alone, and the target
        // moves even while the arrow is off.
        UBOOL bQuestOn;
        INT ShowArrow;
        FVector Target;
    } Cases[] = {
        {TEXT("quest arrow on X=10 Y=20 Z=30"), 1, 1, {10.f, 20.f, 30.f}},
        {TEXT("quest arrow Off Z=5"), 1, 0, {10.f, 20.f, 5.f}},
        {TEXT("quest arrow on"), 1, 1, {10.f, 20.f, 5.f}},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Type(Case.Line), 1) << Utf8(Case.Line);
        EXPECT_EQ(Data.bQuestOn, Case.bQuestOn) << Utf8(Case.Line);
        EXPECT_EQ(Data.ShowArrow, Case.ShowArrow) << Utf8(Case.Line);
        EXPECT_EQ(Console->GetTargetPos(), Case.Target) << Utf8(Case.Line);
        EXPECT_EQ(Console->Get3DArrowTargetPos(), Case.Target) << Utf8(Case.Line);
        EXPECT_EQ(Console->Get3DArrowTargetType(), 1) << Utf8(Case.Line);
    }
    // Switched off, the arrow is not aimed again.
    Console->SetQuestOn(0);
    Type(TEXT("quest arrow Off X=99"));
    // Had the line aimed the arrow again, the first component would now be 99.
    EXPECT_EQ(Console->GetTargetPos(), (FVector{10.f, 20.f, 5.f}));
}
