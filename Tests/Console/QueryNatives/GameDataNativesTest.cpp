// The game data natives: texts by id, minimap region buttons, monster book entries and ids,
// manors, skills, shortcut keys, crests and the item distribution, lottery and race ticket texts.
#include "QueryNativesTest.h"

#include "GameData.h"
#include "Globals.h"
#include "Binding/ScriptStructsClientData.h"
#include "Binding/ScriptStructsContent.h"
#include "Binding/ScriptStructsSkill.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCShortcutManager.h"

#include <vector>

// Each test fills the shared GQvGameData tables or one of the console's managers, then calls a
// script native by name through CallInt, CallText or Call. A lambda pushes the arguments in the
// order the native reads them, and Variable hands over a structure or array for it to fill. Failed
// lookups are checked as closely as found ones: outputs are often preset with a marker value, so
// that an unwanted write, or a missing one, shows. GQvGameData is not owned by any test, so one
// that needs an empty table clears it first.
TEST_F(QueryNativesTest, LotteryAndRaceTicketNumbersAreSpelledFromTheirBits)
{
    // For the lottery, bit n stands for the number n + 1: 5 has bits 0 and 2 and gives "1,3", and
    // the sign bit counts as 32. A race ticket keeps one number in its low four bits and another
    // in the twelve above: 0x23 gives "3,2" and -1 gives "15,4095". A zero low part is left out
    // but its comma stays, while a zero high part drops the comma too.
    const struct
    {
        const TCHAR* Native;
        INT Value;
        const TCHAR* Text;
    } Cases[] = {
        {TEXT("GetLottoString"), 5, TEXT("1,3")},
        {TEXT("GetLottoString"), 0, TEXT("")},
        {TEXT("GetLottoString"), static_cast<INT>(0x80000000u), TEXT("32")},
        {TEXT("GetLottoString"), -1,
         TEXT("1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32")},
        {TEXT("GetRaceTicketString"), 0x23, TEXT("3,2")},
        {TEXT("GetRaceTicketString"), 0x20, TEXT(",2")},
        {TEXT("GetRaceTicketString"), 0x7, TEXT("7")},
        {TEXT("GetRaceTicketString"), 0, TEXT("")},
        {TEXT("GetRaceTicketString"), -1, TEXT("15,4095")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(CallText(Case.Native, [&](FScriptCall& Call) { Call.Int(Case.Value); }), Case.Text);
}

TEST_F(QueryNativesTest, TextsByIdAnswerTheirTableOrTheirOwnFallBack)
{
    GQvGameData->SetTableName(QVNAMES_InstantZone, 12, TEXT("Crystal Caverns"));
    GQvGameData->SetTableName(QVNAMES_NpcString, 1000, TEXT("Welcome, $s1."));
    GQvGameData->SetTableName(QVNAMES_PledgeMastery, 3, TEXT("Fortitude"));
    // Mastery 0 is given a name so that its empty answer below comes from the native turning down
    // id 0, not from a gap in the table.
    GQvGameData->SetTableName(QVNAMES_PledgeMastery, 0, TEXT("Unnamed"));
    // An unknown zone answers a fixed English text, while an unknown string or mastery answers the
    // empty string.
    const struct
    {
        const TCHAR* Native;
        INT ID;
        const TCHAR* Text;
    } Cases[] = {
        {TEXT("GetInZoneNameWithZoneID"), 12, TEXT("Crystal Caverns")},
        {TEXT("GetInZoneNameWithZoneID"), 13, TEXT("Invalid inzone ID")},
        {TEXT("GetNpcString"), 1000, TEXT("Welcome, $s1.")},
        {TEXT("GetNpcString"), 1001, TEXT("")},
        {TEXT("GetPledgeMasteryName"), 3, TEXT("Fortitude")},
        {TEXT("GetPledgeMasteryName"), 0, TEXT("")},
        {TEXT("GetPledgeMasteryName"), 4, TEXT("")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(CallText(Case.Native, [&](FScriptCall& Call) { Call.Int(Case.ID); }), Case.Text);
}

TEST_F(QueryNativesTest, TheManorListAnswersByPlaceAndInvalidOutsideIt)
{
    Console->GetDataManager()->AddManorInfo(3, TEXT("Oakmen"));
    Console->GetDataManager()->AddManorInfo(5, TEXT("Fernhold"));
    EXPECT_EQ(CallInt(TEXT("GetManorCount")), 2);
    // The argument is a place in the list, not a manor id: place 1 holds id 5. Index 2 equals the
    // count and is the first place past the end.
    const struct
    {
        INT Index;
        INT ManorID;
        const TCHAR* Name;
    } Cases[] = {{1, 5, TEXT("Fernhold")}, {0, 3, TEXT("Oakmen")}, {2, -1, TEXT("Invalid")}, {-1, -1, TEXT("Invalid")}};
    for (const auto& Case : Cases)
    {
        const auto Index = [&](FScriptCall& Call) { Call.Int(Case.Index); };
        EXPECT_EQ(CallInt(TEXT("GetManorIDInManorList"), Index), Case.ManorID) << Case.Index;
        EXPECT_TEXT_EQ(CallText(TEXT("GetManorNameInManorList"), Index), Case.Name);
    }
}

TEST_F(QueryNativesTest, RecordsAreCopiedOnlyWhenFound)
{
    FQvMagicSkillData Skill;
    Skill.SkillID = 30;
    Skill.SkillLevel = 2;
    Skill.Name = TEXT("Blaze");
    GQvGameData->SetMagicSkillData(Skill);
    FSkillInfo Info;
    // The missing level is asked for first, while Info is still blank, so the empty name proves
    // that a miss copies nothing. It also shows that the level is part of the key: skill 30
    // exists, but only at level 2.
    EXPECT_EQ(CallInt(TEXT("GetSkillInfo"), [&](FScriptCall& Call) { Call.Int(30).Int(3).Int(0).Variable(Info); }), 0);
    EXPECT_TEXT_EQ(Info.SkillName, TEXT(""));
    EXPECT_EQ(CallInt(TEXT("GetSkillInfo"), [&](FScriptCall& Call) { Call.Int(30).Int(2).Int(0).Variable(Info); }), 1);
    EXPECT_TEXT_EQ(Info.SkillName, TEXT("Blaze"));

    FQvMonsterBookData Entry;
    Entry.BookID = 7;
    Entry.SortOrder = 2;
    GQvGameData->SetMonsterBookData(Entry);
    // The same record is stored again as book 0, still with sort order 2. If the native looked up
    // id 0 like any other, that 2 would replace the -1 set below.
    Entry.BookID = 0;
    GQvGameData->SetMonsterBookData(Entry);
    FQvMonsterBookUIData Book;
    Book.nSortOrder = -1;
    // Book 0 is stored but not answered, and book 8 was not stored. Both calls use the same
    // structure, so a write by either would change the -1.
    CallInt(TEXT("GetMonsterBookData"), [&](FScriptCall& Call) { Call.Int(0).Variable(Book); });
    CallInt(TEXT("GetMonsterBookData"), [&](FScriptCall& Call) { Call.Int(8).Variable(Book); });
    EXPECT_EQ(Book.nSortOrder, -1);
    CallInt(TEXT("GetMonsterBookData"), [&](FScriptCall& Call) { Call.Int(7).Variable(Book); });
    EXPECT_EQ(Book.nMonsterBookID, 7);
    EXPECT_EQ(Book.nSortOrder, 2);
}

TEST_F(QueryNativesTest, AnAgathionSkillListGivesEachSkillOnlyItsOwnNames)
{
    // Only the first skill has texture, panel and animation names. It comes before the plain one
    // in the list, so names carried over from one entry to the next would show up in the second.
    FQvMagicSkillData WithIcon;
    WithIcon.SkillID = 31;
    WithIcon.SkillLevel = 1;
    WithIcon.TexName = TEXT("Icon.Guard");
    WithIcon.IconPanel = TEXT("Panel.Guard");
    WithIcon.AnimName = TEXT("Anim.Guard");
    GQvGameData->SetMagicSkillData(WithIcon);
    FQvMagicSkillData Plain;
    Plain.SkillID = 32;
    Plain.SkillLevel = 1;
    GQvGameData->SetMagicSkillData(Plain);
    FQvAgathionData Agathion;
    // Each entry pairs a skill id with a level, and both must match a stored skill for its names
    // to be found.
    Agathion.FirstSkills.AddItem({31, 1});
    Agathion.FirstSkills.AddItem({32, 1});
    GQvGameData->SetAgathionData(700, 0, Agathion);

    TArray<FSkillInfo> Skills;
    EXPECT_EQ(CallInt(TEXT("GetAgathionMainSkillList"), [&](FScriptCall& Call) { Call.Int(700).Int(0).Variable(Skills); }),
              2);
    // The length is asserted, not just expected, because the lines below index both entries.
    ASSERT_EQ(Skills.Num(), 2);
    EXPECT_TEXT_EQ(Skills[0].TexName, TEXT("Icon.Guard"));
    EXPECT_EQ(Skills[1].SkillID, 32);
    for (const FString* Name : {&Skills[1].TexName, &Skills[1].IconPanel, &Skills[1].AnimName})
        EXPECT_TRUE(Name->IsEmpty()) << Utf8(*Name);
}

TEST_F(QueryNativesTest, AShortcutSlotAnswersTheKeyOfTheGroupOfTheChatState)
{
    NCShortcutManager* Keys = Console->GetShortcutManager();
    // The same command is bound in two groups: key code 49, the character 1, in
    // GamingStateShortcut and 50, the character 2, in TempStateShortcut. The key that comes back
    // therefore tells which group was searched.
    Keys->SetCommand(1, TEXT("UseShortcutItem Num=4"), 49, 0, 0, TEXT("GamingStateShortcut"), TEXT("GamingState"), 1);
    Keys->SetCommand(1, TEXT("UseShortcutItem Num=4"), 50, 0, 0, TEXT("TempStateShortcut"), TEXT("GamingState"), 0);
    const auto KeyOf = [&](INT Slot) {
        FShortcutCommandItem Item;
        // The preset text survives when no command uses the slot, as with slot 5.
        Item.Key = TEXT("none");
        CallInt(TEXT("GetShortcutString"), [&](FScriptCall& Call) { Call.Int(Slot).Variable(Item); });
        return Item.Key;
    };
    EXPECT_TEXT_EQ(KeyOf(4), TEXT("1"));
    EXPECT_TEXT_EQ(KeyOf(5), TEXT("none"));
    // While this flag is set the lookup goes to TempStateShortcut, so slot 4 changes from key 1 to
    // key 2. The flag is global, so the test puts it back itself.
    GIsEnterChatting = 1;
    EXPECT_TEXT_EQ(KeyOf(4), TEXT("2"));
    GIsEnterChatting = 0;
}

TEST_F(QueryNativesTest, AClanCrestOfNoClanIsNone)
{
    // Stands for a result left unwritten; never dereferenced.
    INT Marker = 0;
    UTexture* const Unwritten = reinterpret_cast<UTexture*>(&Marker);
    // Zero, a negative id and an id with no crest must each write a null texture. A native that
    // returned without writing would leave the marker pointer and fail the comparison.
    for (const INT CrestID : {0, -4, 777})
    {
        EXPECT_EQ(Call<UTexture*>(TEXT("GetPledgeCrestTexFromPledgeCrestID"),
                                  [&](FScriptCall& Call) { Call.Int(CrestID); }, Unwritten),
                  nullptr)
            << CrestID;
    }
}

TEST_F(QueryNativesTest, TheItemDistributionTextNamesTheFiveTypes)
{
    // Only the first and last of the five types get a text, which checks both ends of the range.
    // Types 5 and -1 must give an empty string, without even the label.
    GQvGameData->RoutingLabel = TEXT("Loot");
    GQvGameData->RoutingTypeTexts[0] = TEXT("Finder");
    GQvGameData->RoutingTypeTexts[4] = TEXT("Turns and spoil");
    const struct
    {
        INT Type;
        const TCHAR* Text;
    } Cases[] = {{0, TEXT("Loot : Finder")}, {4, TEXT("Loot : Turns and spoil")}, {5, TEXT("")}, {-1, TEXT("")}};
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(CallText(TEXT("GetRoutingString"), [&](FScriptCall& Call) { Call.Int(Case.Type); }), Case.Text);
    GQvGameData->ResetRoutingTexts();
}

TEST_F(QueryNativesTest, MonsterBookIdsAreTheBooksInItsOrderAndNoneBeforeItIsLoaded)
{
    // Books stored by another test would stay in the shared data, so the table is emptied before
    // the unloaded case is checked.
    GQvGameData->Clear();
    const auto BookIDs = [&] {
        TArray<INT> IDs;
        // The list starts with a stray element, so an empty result proves that the native clears
        // the array even when there are no books.
        IDs.AddItem(-5);
        CallInt(TEXT("GetMonsterBookIDs"), [&](FScriptCall& Call) { Call.Variable(IDs); });
        return std::vector<INT>(IDs.begin(), IDs.end());
    };
    EXPECT_EQ(BookIDs(), std::vector<INT>());
    // These ids are neither rising nor falling, so a native that sorted them in either direction
    // would fail.
    for (const WORD ID : {9, 3, 40})
    {
        FQvMonsterBookData Entry;
        Entry.BookID = ID;
        GQvGameData->SetMonsterBookData(Entry);
    }
    EXPECT_EQ(BookIDs(), (std::vector<INT>{9, 3, 40}));
    GQvGameData->Clear();
}

TEST_F(QueryNativesTest, AMinimapRegionsButtonIsCopiedAndAnUnknownRegionLeavesItAlone)
{
    FQvMinimapRegionData Record;
    Record.TexNormal = TEXT("map.btn_n");
    Record.TexOver = TEXT("map.btn_o");
    Record.TexPushed = TEXT("map.btn_p");
    Record.WorldX = -81000;
    Record.WorldY = 147000;
    Record.Width = 60000;
    Record.Height = 32;
    Record.DescOffsetX = -12;
    Record.DescOffsetY = 7;
    Record.DescFontName = TEXT("hs10");
    GQvGameData->SetMinimapRegionData(21, Record);

    FMinimapRegionIconData Icon;
    // These presets tell three behaviours apart once region 21 is found: WorldZ goes from 5 to 0,
    // ExtraX and ExtraY keep 3 and 4, and the texture name is replaced.
    Icon.WorldZ = 5;
    Icon.ExtraX = 3;
    Icon.ExtraY = 4;
    Icon.BtnTexNormal = TEXT("kept");
    const auto Region = [&](INT ID) {
        return CallInt(TEXT("GetMinimapRegionIconData"), [&](FScriptCall& Call) { Call.Int(ID).Variable(Icon); });
    };
    // The unknown region has to be asked for first, while the presets are still there to be
    // damaged.
    EXPECT_EQ(Region(22), 0);
    EXPECT_TEXT_EQ(Icon.BtnTexNormal, TEXT("kept"));
    EXPECT_EQ(Icon.WorldZ, 5);

    EXPECT_EQ(Region(21), 1);
    EXPECT_TEXT_EQ(Icon.BtnTexNormal, TEXT("map.btn_n"));
    EXPECT_TEXT_EQ(Icon.BtnTexOver, TEXT("map.btn_o"));
    EXPECT_TEXT_EQ(Icon.BtnTexPushed, TEXT("map.btn_p"));
    EXPECT_TEXT_EQ(Icon.DescFontName, TEXT("hs10"));
    EXPECT_EQ(std::vector<INT>({Icon.WorldX, Icon.WorldY, Icon.WorldZ, Icon.BtnWidth, Icon.BtnHeight, Icon.ExtraX,
                                Icon.ExtraY, Icon.DescOffsetX, Icon.DescOffsetY}),
              std::vector<INT>({-81000, 147000, 0, 60000, 32, 3, 4, -12, 7}));
}

TEST_F(QueryNativesTest, AClanMissionIsCopiedWithItsMasteryDaysAndRewards)
{
    GQvGameData->SetTableName(QVNAMES_PledgeMastery, 9, TEXT("Vigilance"));
    FQvPledgeMissionData Record;
    // This id, like the 65535 and 40000 below, is above 32767, so reading it as a signed 16-bit
    // value would turn it negative.
    Record.MissionID = 60000;
    Record.MissionValue = 200;
    // Any nonzero flag has to arrive as 1: the 2 here and the 9 in ConditionFlags[2] would
    // otherwise reach the script unchanged or lose their set bit.
    Record.MissionFlag = 2;
    Record.Name = TEXT("Hunt together");
    Record.ConditionValue1 = 7;
    Record.MasteryID = 9;
    Record.ConditionValue2 = 1;
    Record.ConditionValue3 = 250;
    Record.ConditionFlags[0] = 1;
    Record.ConditionFlags[2] = 9;
    Record.ConditionShort = 65535;
    Record.ConditionInts[0] = -5;
    Record.ConditionInts[1] = 100000;
    Record.ConditionShorts[0] = 1;
    Record.ConditionShorts[3] = 40000;
    Record.DayFlags[0] = 1;
    Record.DayFlags[3] = 2;
    Record.DayFlags[6] = 1;
    Record.Text = TEXT("Defeat monsters with the clan.");
    Record.MissionValues[0] = 3;
    Record.MissionValues[2] = -1;
    Record.Rewards.AddItem({57, 1000});
    Record.Rewards.AddItem({91, 2});
    GQvGameData->SetPledgeMissionData(Record);

    FPledgeMissionUIData Mission;
    Mission.MissionName = TEXT("kept");
    // The three condition flags are written beside this value, and the copy must leave it at 5.
    Mission.Condition.FlagWordRest = 5;
    const auto Copy = [&](INT ID) {
        return CallInt(TEXT("GetPledgeMissionData"), [&](FScriptCall& Call) { Call.Int(ID).Variable(Mission); });
    };
    EXPECT_EQ(Copy(60001), 0);
    EXPECT_TEXT_EQ(Mission.MissionName, TEXT("kept"));

    ASSERT_EQ(Copy(60000), 1);
    EXPECT_EQ(std::vector<INT>({Mission.MissionID, Mission.MissionValue, INT(Mission.bMissionFlag)}),
              std::vector<INT>({60000, 200, 1}));
    EXPECT_TEXT_EQ(Mission.MissionName, TEXT("Hunt together"));
    const FPledgeMissionCondition& Condition = Mission.Condition;
    EXPECT_TEXT_EQ(Condition.MasteryName, TEXT("Vigilance"));
    EXPECT_EQ(std::vector<INT>({Condition.ConditionValue1, Condition.ConditionValue2, Condition.ConditionValue3,
                                INT(Condition.bCondFlag1), INT(Condition.bCondFlag2), INT(Condition.bCondFlag3),
                                INT(Condition.FlagWordRest)}),
              std::vector<INT>({7, 1, 250, 1, 0, 1, 5}));
    // The seven values are joined from three fields in this order: ConditionShort, the two
    // ConditionInts, then the four ConditionShorts.
    EXPECT_EQ(std::vector<INT>(Condition.ConditionValues, Condition.ConditionValues + 7),
              std::vector<INT>({65535, -5, 100000, 1, 0, 0, 40000}));
    // The day flags become a list of the positions that are nonzero, counted from 0: flags at 0, 3
    // and 6 give 0, 3, 6, and the value 2 at position 3 counts like a 1.
    EXPECT_EQ(std::vector<INT>(Condition.DayIndexList.begin(), Condition.DayIndexList.end()),
              std::vector<INT>({0, 3, 6}));
    EXPECT_TEXT_EQ(Mission.MissionText, TEXT("Defeat monsters with the clan."));
    EXPECT_EQ(std::vector<INT>(Mission.MissionValues, Mission.MissionValues + 3), std::vector<INT>({3, 0, -1}));
    ASSERT_EQ(Mission.RewardItems.Num(), 2);
    EXPECT_EQ(std::vector<INT>({Mission.RewardItems[0].RewardValue1, Mission.RewardItems[0].RewardValue2,
                                Mission.RewardItems[1].RewardValue1, Mission.RewardItems[1].RewardValue2}),
              std::vector<INT>({57, 1000, 91, 2}));

    // The second mission is copied into the same structure. Mastery 10 has no name and the rewards
    // are empty, so the name "Vigilance" and the two earlier rewards must be cleared, not left or
    // added to.
    Record.MissionID = 60002;
    Record.MasteryID = 10;
    Record.Rewards.Empty();
    GQvGameData->SetPledgeMissionData(Record);
    ASSERT_EQ(Copy(60002), 1);
    EXPECT_TEXT_EQ(Mission.Condition.MasteryName, TEXT(""));
    EXPECT_EQ(Mission.RewardItems.Num(), 0);
}
