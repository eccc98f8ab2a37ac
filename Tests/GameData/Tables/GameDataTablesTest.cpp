// The engine stand-in's game-data tables read from their tab-separated files.
#include "../GameDataTest.h"

#include "DataDir.h"
#include "Log.h"

#include <string>

using FGameDataTablesTest = FGameDataTest;

// Feeds tab-separated text to the game data's import methods and checks what the lookups return
// afterwards. Two tests go through LoadGameDataFolder, with the sample folder and with a path that
// does not exist, while the others hand text or rows straight to the tables. Results are read back
// through GQvGameData and GQvItemData, which are global, so rows stay there until something clears
// them. FLogCapture counts the warnings raised on the way, which tells a line that was refused
// from one that was read.
TEST_F(FGameDataTablesTest, TheSampleFolderLoadsEveryTableWithoutAWarning)
{
    // The capture has to exist before the load, so that warnings raised while the files are read
    // are counted.
    FLogCapture Log;
    // The exact return value is checked next to the warning count, so a table that drops out of
    // the load without logging anything still fails here.
    EXPECT_EQ(GQvGameData->LoadGameDataFolder(*(appDataDir() * TEXT("GameData"))), 26);
    EXPECT_EQ(Log.Count(NAME_Warning), 0);

    const FQvItemDataBase* Sword = GQvItemData->GetItemData(1);
    // ASSERT ends the test on a null row, where EXPECT would go on and the lines below would read
    // through the null pointer. The other lookups asserted in this test follow the same rule.
    ASSERT_NE(Sword, nullptr);
    EXPECT_TEXT_EQ(Sword->Name, TEXT("Iron Shortblade"));
    EXPECT_EQ(Sword->ItemKind, QVITEM_Weapon);
    EXPECT_EQ(Sword->PAttack, 8);
    EXPECT_EQ(GQvGameData->GetSoulShotType(1835, -1), 1);
    // Item 1 is the weapon read above; the lookup answers -1 for it, not 0.
    EXPECT_EQ(GQvGameData->GetSoulShotType(1, -1), -1);
    // A skill is found by three numbers together, which are the first three fields of its row.
    const FQvMagicSkillData* Heal = GQvGameData->GetMSData(1011, 2, 0);
    ASSERT_NE(Heal, nullptr);
    EXPECT_TEXT_EQ(FString(Heal->GetName()), TEXT("Mend"));
    EXPECT_FLOAT_EQ(Heal->HitTime, 5.f);
    EXPECT_TEXT_EQ(GQvGameData->GetNpcName(30001), TEXT("Hollis"));
    EXPECT_TEXT_EQ(GQvGameData->GetQuestName(1, 2), TEXT("A Letter for the Miller"));
    const FQvQuestData* Wolves = GQvGameData->GetQuestData(3, 1);
    ASSERT_NE(Wolves, nullptr);
    EXPECT_TEXT_EQ(Wolves->JournalName, TEXT("Wolves at the Gate"));
    EXPECT_EQ(Wolves->StartNpcIDs, TArray<INT>{30006});
    // This list holds a comma, so the value is wrapped in parentheses; without them the
    // preprocessor would split it into two macro arguments. The single-element list above needs
    // none.
    EXPECT_EQ(Wolves->RewardCounts, (TArray<SQWORD>{1500, 2}));
    EXPECT_EQ(Wolves->TargetLocation, FVector(-84000.f, 244000.f, -3700.f));
    EXPECT_TEXT_EQ(*GQvGameData->FindTableName(QVNAMES_Castle, 3), TEXT("Corvale"));
    ASSERT_NE(GQvGameData->FindTableName(QVNAMES_CastleLocation, 3), nullptr);
    EXPECT_NE(GQvGameData->GetCastleRegionID(3), 0);
    TArray<FQvMSAffectData> Areas;
    // The matches are written into the array passed in, and the sample data gives one for 1184.
    GQvGameData->SelectMSAffectData(1184, Areas);
    EXPECT_EQ(Areas.Num(), 1);
    // Just the sign is checked, so the sample constant can be tuned without touching this test.
    EXPECT_GT(GQvGameData->GetEnchantStatBonusConstant(1, 1, 0).First, 0.f);
    EXPECT_TEXT_EQ(GQvGameData->GetSystemString(258), TEXT("Arcanist"));
    ASSERT_NE(GQvGameData->GetHuntingZoneData(1), nullptr);
    EXPECT_EQ(GQvGameData->GetHuntingZoneData(1)->QuestIDs, (TArray<INT>{1, 3}));
    ASSERT_NE(GQvGameData->GetActionData(6), nullptr);
    EXPECT_TEXT_EQ(GQvGameData->GetActionData(6)->Name, TEXT("Assist"));
    // The word is found with its slash and in capitals. The lookup the other way, from number to
    // word, gives the bare lower-case word.
    EXPECT_EQ(GQvGameData->GetCommandType(TEXT("/ASSIST")), 11);
    EXPECT_TEXT_EQ(FString(GQvGameData->GetCommandString(24)), TEXT("useskillforce"));
    EXPECT_EQ(GQvGameData->GetToppingSkillTable().Num(), 5);
    // The key is the whole command with its argument, and its id comes back; the next line goes
    // from an id to its command.
    EXPECT_EQ(GQvGameData->FindShortcutAliasID(TEXT("useshortcutitem num=0")), 100);
    EXPECT_TEXT_EQ(FString(GQvGameData->GetShortcutAliasCommand(3)), TEXT("MoveLeft"));
    EXPECT_FALSE(GQvGameData->GetSystemString(140).IsEmpty());
    ASSERT_NE(GQvGameData->GetMSConditionData(56, 1, 0), nullptr);
    EXPECT_EQ(GQvGameData->GetMSConditionData(56, 1, 0)->WeaponTypes, TArray<BYTE>{6});
    const FQvNpcData* Wolf = GQvGameData->GetNpcData(20120);
    ASSERT_NE(Wolf, nullptr);
    EXPECT_EQ(Wolf->TextureNames, (TArray<FString>{TEXT("Monsters.wolf_t00"), TEXT("Monsters.wolf_t01")}));
    EXPECT_EQ(Wolf->SummonSort, 3);
    EXPECT_FALSE(GQvGameData->GetHuntingZoneData(1)->Description.IsEmpty());
    EXPECT_TEXT_EQ(*GQvGameData->GetZoneNameFromID(3), TEXT("Beetle Burrows"));
    EXPECT_TEXT_EQ(*GQvGameData->GetStaticObjectName(1003), TEXT("Old Well"));
    ASSERT_NE(GQvGameData->GetRaidData(2), nullptr);
    EXPECT_EQ(GQvGameData->GetRaidData(2)->RecommendMaxLevel, 36);
    const FQvRecipeData* Blade = GQvGameData->GetRecipeDataByIndex(2);
    ASSERT_NE(Blade, nullptr);
    // The count is asserted before Materials[1] is read, since that index is valid only with two
    // materials present.
    ASSERT_EQ(Blade->Materials.Num(), 2);
    EXPECT_EQ(Blade->Materials[1].RecipeID, 1);
    EXPECT_EQ(Blade->SuccessRate, 70);
    ASSERT_NE(GQvGameData->GetRefineryOptionData(3), nullptr);
    EXPECT_TEXT_EQ(GQvGameData->GetRefineryOptionData(3)->Descriptions[2], TEXT("Reuse 60 s"));
    ASSERT_NE(GQvGameData->GetHennaData(3), nullptr);
    // An empty icon name is a legal value and the row is kept. A dye row that lacks the field
    // altogether is refused, as the bad-line table below shows.
    EXPECT_TRUE(GQvGameData->GetHennaData(3)->IconName.IsEmpty());
    ASSERT_NE(GQvGameData->GetGameTipData(2), nullptr);
    EXPECT_TEXT_EQ(GQvGameData->GetGameTipData(2)->Name, TEXT("Macros"));
    TArray<FQvMacroPresetRow> Presets;
    GQvGameData->SelectMacroPresets(2, Presets);
    ASSERT_EQ(Presets.Num(), 1);
    EXPECT_TEXT_EQ(Presets[0].Commands[2], TEXT("/stand"));
    // A preset row has twelve command fields and an unused one is empty text, so the last index,
    // 11, can be read however few commands the preset uses.
    EXPECT_TRUE(Presets[0].Commands[11].IsEmpty());
    const FString* Landing = GQvGameData->FindFlyMoveName(1, -1);
    ASSERT_NE(Landing, nullptr);
    EXPECT_TEXT_EQ(*Landing, TEXT("Landing Field"));
}

// The load goes on after a file it cannot read: one call gives 25 warnings, so the first failure
// does not end it. The return value stays 0 because no table was read.
TEST_F(FGameDataTablesTest, AMissingFileIsReportedAndTheOthersAreStillRead)
{
    FLogCapture Log;
    EXPECT_EQ(GQvGameData->LoadGameDataFolder(TEXT("/nonexistent")), 0);
    EXPECT_EQ(Log.Count(NAME_Warning), 25);
    // The message holds the folder joined with the file name, so the reader of a log can see which
    // path was tried.
    EXPECT_TRUE(Log.Contains(TEXT("cannot read the table /nonexistent/Items.tsv")));
}

// Each row is one table's text with a bad line between two good ones: the bad line is logged with
// its number and skipped, the good ones are taken.
struct FBadLineCase
{
    // Printed when a check fails, as the loop runs all cases inside one test and the line of the
    // check alone would not tell them apart.
    const char* Name;
    // A pointer to the import method, called on GQvGameData. An importer can be listed here only
    // if it takes the table's text and then the file name that its log messages show.
    INT (FQvGameData::*Import)(const FString&, const TCHAR*);
    // Stands before the bad line and shows that rows already taken are kept.
    const char* Good1;
    // Must have exactly one reason to be refused and cost exactly one warning, or the counts in
    // the loop no longer match.
    const char* Bad;
    // Stands after the bad line and shows that reading goes on.
    const char* Good2;
};

// The bad lines mostly sit just past a limit: level 256 where 255 is the largest, attribute 7
// where 6 still passes, "5,2" where a triple is needed. The good lines probe the accepted side,
// such as ".5" for a fraction, a negative coordinate, or a row that ends before its optional
// fields: the first skill row stops after 13 fields, while the third goes on with two more. To add
// a case, keep the ids of the two good lines different.
const FBadLineCase BadLineCases[] = {
    {"item with a bad kind", &FQvGameData::ImportItemTable,
     "1\tweapon\tA\t\ti\t\td\t0\t1\t7\t1\t0\t5\t0\t-1\t1\t2\t0\t0",
     "2\tsword\tB\t\ti\t\td\t0\t1\t7\t1\t0\t5\t0\t-1\t1\t2\t0\t0",
     "3\tetc\tC\t\ti\t\td\t0\t1\t0\t38\t2\t5\t9\t1\t0\t0\t0\t0"},
    {"item with a weight past 16 bits", &FQvGameData::ImportItemTable,
     "1\tarmor\tA\t\ti\t\td\t0\t1\t7\t1\t0\t5\t0\t-1\t1\t2\t0\t0",
     "2\tarmor\tB\t\ti\t\td\t0\t70000\t7\t1\t0\t5\t0\t-1\t1\t2\t0\t0",
     "3\tarmor\tC\t\ti\t\td\t0\t1\t7\t1\t0\t5\t0\t-1\t1\t2\t0\t0"},
    {"item with a missing field", &FQvGameData::ImportItemTable,
     "1\tetc\tA\t\ti\t\td\t0\t1\t0\t1\t0\t5\t0\t-1\t0\t0\t0\t0", "2\tetc\tB",
     "3\tetc\tC\t\ti\t\td\t0\t1\t0\t1\t0\t5\t0\t-1\t0\t0\t0\t0"},
    {"skill with a text hit time", &FQvGameData::ImportSkillTable,
     "1\t1\t0\t0\tA\td\ti\t1\t0\t40\t1.5\t3\t0", "2\t1\t0\t0\tB\td\ti\t1\t0\t40\tfast\t3\t0",
     "3\t1\t0\t0\tC\td\ti\t1\t0\t40\t.5\t3\t0\tE\tED"},
    {"skill with a level past 255", &FQvGameData::ImportSkillTable, "1\t1\t0\t0\tA\td\ti\t1\t0\t40\t1\t3\t0",
     "2\t256\t0\t0\tB\td\ti\t1\t0\t40\t1\t3\t0", "3\t1\t0\t0\tC\td\ti\t1\t0\t40\t1\t3\t0"},
    {"NPC with a trailing comma in its properties", &FQvGameData::ImportNpcTable, "1\tA\t\t1\t1\t2.5\t1\t1,2",
     "2\tB\t\t1\t1\t2.5\t1\t1,", "3\tC\tT\t1\t0"},
    {"quest with a negative id", &FQvGameData::ImportQuestTable, "1\t1\tA\td", "-2\t1\tB\td", "3\t1\tC\td\t1\t0"},
    {"quest with a two-value target location", &FQvGameData::ImportQuestTable,
     "1\t1\tA\td\t1\t1\tJ\ti\tr\t1\t9\t0\t0\t0\t0\t0\t0\tT\t1,2,3\t5\t1,2,3\t7\t1\t2\t57\t10",
     "2\t1\tB\td\t1\t1\tJ\ti\tr\t1\t9\t0\t0\t0\t0\t0\t0\tT\t1,2\t5\t1,2,3\t7\t1\t2\t57\t10",
     "3\t1\tC\td\t1\t1\tJ\ti\tr\t1\t9\t0\t0\t0\t0\t0\t0\tT\t-1,2,3\t\t1,2,3\t\t\t\t\t"},
    {"castle with a region past 16 bits", &FQvGameData::ImportCastleTable, "1\tA", "2\tB\tL\tD\t70000",
     "3\tC\tL\tD\t4"},
    {"ground area with a text range", &FQvGameData::ImportMSAffectTable, "1\t1\tDecal.A\t100", "2\t1\tDecal.B\twide",
     "3\t2\tDecal.C\t300"},
    {"enchant stat bonus with a text constant", &FQvGameData::ImportEnchantStatBonusTable, "1\t1\t0\t1.5\t2",
     "1\t2\t0\thalf\t2", "1\t3\t0\t.5\t2.25"},
    {"zone with a two-value location", &FQvGameData::ImportHuntingZoneTable, "1\tA\t1\t1\t5\t1\t2\t3\t0\t0\t0\t\t0",
     "2\tB\t1\t1\t5\t1\t2\t\t0\t0\t0\t\t0", "3\tC\t1\t1\t5\t-1.5\t2\t3\t0\t0\t0\t4,5\t0"},
    {"action with an empty id", &FQvGameData::ImportActionTable, "1\t0\tA\ti\td", "\t0\tB\ti\td", "3\t0\tC\ti\td\t/c"},
    {"action with a text requirement code", &FQvGameData::ImportActionTable, "1\t4\tA\ti\td\tc\t0\t2\t-1,9001\tj",
     "2\t4\tB\ti\td\tc\t0\t2\t-1,x\tj", "3\t5\tC\ti\td\tc\t0\t0\t-2"},
    {"command with an empty word", &FQvGameData::ImportCommandTable, "1\ta", "2\t", "3\tc"},
    {"skill with a mixed toggle attribute past 6", &FQvGameData::ImportSkillTable,
     "1\t1\t0\t0\tA\td\ti\t1\t0\t40\t1\t3\t0\t\t\t2\tpanel\t6", "2\t1\t0\t0\tB\td\ti\t1\t0\t40\t1\t3\t0\t\t\t0\t\t7",
     "3\t1\t0\t0\tC\td\ti\t1\t0\t40\t1\t3\t0\t\t\t255"},
    {"skill condition with a broken effect triple", &FQvGameData::ImportSkillConditionTable,
     "1\t1\t0\t1\t30\t0\t0\t\t0\t0\t0\t0\t0\t5,2,0\t", "2\t1\t0\t1\t30\t0\t0\t\t0\t0\t0\t0\t0\t5,2\t",
     "3\t1\t0\t0\t0\t0\t2\t1,2\t0\t0\t0\t3\t57\t\t7,1,0,8,1,0"},
    {"skill condition with a stat kind of 7", &FQvGameData::ImportSkillConditionTable,
     "1\t1\t0\t6\t30\t0\t0\t\t0\t0\t0\t0\t0\t\t", "2\t1\t0\t7\t30\t0\t0\t\t0\t0\t0\t0\t0\t\t",
     "3\t1\t0\t0\t0\t0\t0\t\t0\t0\t0\t0\t0\t\t"},
    {"topping skill with a flag of 2", &FQvGameData::ImportToppingSkillTable, "1\t1\t0\t0\t1", "2\t1\t0\t0\t2",
     "3\t1\t0\t0\t0"},
    {"NPC with a text summon grade", &FQvGameData::ImportNpcTable, "1\tA\t\t1\t1\t0\t0\t\ti\tm\tt0,t1\t1\t2\t3",
     "2\tB\t\t1\t1\t0\t0\t\ti\tm\tt0\thigh", "3\tC\t\t1\t1\t0\t0\t\ti"},
    {"raid with a recommended level past 255", &FQvGameData::ImportRaidTable, "1\t5\t20\t1\t0\t0\t0\t10\t20\td",
     "2\t5\t20\t1\t0\t0\t0\t10\t256\td", "3\t5\t20\t1\t0\t0\t0\t10\t20\t"},
    {"recipe with a material pair", &FQvGameData::ImportRecipeTable, "1\t10\t1\t20\t1\t1\t5\t100\t0\t0\td\ti\t7,1,0",
     "2\t10\t1\t20\t1\t1\t5\t100\t0\t0\td\ti\t7,1", "3\t10\t1\t20\t1\t1\t5\t60\t1\t2\td\ti\t"},
    {"refinery option with a text quality", &FQvGameData::ImportRefineryOptionTable, "1\t1\ta\t\t", "2\tgood\ta\t\t",
     "3\t2\ta\tb\tc"},
    {"dye without its icon field", &FQvGameData::ImportHennaTable, "1\tA\td\ta\ti", "2\tB\td\ta", "3\tC\td\t\t"},
    {"game tip with a flag of 2", &FQvGameData::ImportGameTipTable, "1\t1\t2\t0\tt\tn", "2\t1\t2\t2\tt\tn",
     "3\t1\t2\t1\tt\tn"},
    {"macro preset with eleven commands", &FQvGameData::ImportMacroPresetTable,
     "1\t0\tA\td\th\t/a\t\t\t\t\t\t\t\t\t\t\t", "2\t0\tB\td\th\t/a\t\t\t\t\t\t\t\t\t\t",
     "3\t1\tC\td\th\t\t\t\t\t\t\t\t\t\t\t\t/z"},
};

// Runs each case through its own importer and expects the same three results: two rows taken, one
// warning, and the bad line's number in that warning.
TEST_F(FGameDataTablesTest, AMalformedLineIsLoggedWithItsNumberAndSkipped)
{
    for (const FBadLineCase& Case : BadLineCases)
    {
        const std::string Text = std::string("# header\n") + Case.Good1 + "\r\n\n" + Case.Bad + "\n" + Case.Good2;
        // Made anew for each case, so that the count starts from zero.
        FLogCapture Log;
        // The inner parentheses are required, because a call binds tighter than the ->* operator.
        EXPECT_EQ((GQvGameData->*Case.Import)(FString::FromUtf8(Text.c_str()), TEXT("T.tsv")), 2) << Case.Name;
        EXPECT_EQ(Log.Count(NAME_Warning), 1) << Case.Name;
        // The colon is part of the searched text, so a number that merely begins with 4, such as
        // 40, does not match.
        EXPECT_TRUE(Log.Contains(TEXT("T.tsv line 4:"))) << Case.Name;
        // The importers fill global tables and the cases reuse the ids 1 and 3, so rows of one
        // case would otherwise still be there in the next.
        ClearGameDataTables();
    }
}

// Reads back fields from all along the rows, so a column taken one place too early or too late
// shows up as a wrong value.
TEST_F(FGameDataTablesTest, RowsKeepTheirValuesAndALaterRowReplacesAnEarlierOne)
{
    // Both rows with id 7 are valid; they differ in name and price, so the checks can tell which
    // one was kept.
    GQvGameData->ImportItemTable(TEXT("1463\tetc\tShot\tD\ticon\tpanel\tdesc\t1\t5\t0\t38\t2\t12\t10\t1\t0\t0\t0\t0\n"
                                      "7\tweapon\tOld\t\ti\t\td\t0\t1\t7\t4\t0\t5\t0\t-1\t1\t2\t0\t0\n"
                                      "7\tweapon\tNew\t\ti\t\td\t0\t1\t7\t4\t0\t9000000000\t0\t-1\t1\t2\t0\t0\n"),
                                 TEXT("T.tsv"));
    const FQvItemDataBase* Shot = GQvItemData->GetItemData(1463);
    ASSERT_NE(Shot, nullptr);
    EXPECT_TEXT_EQ(Shot->AdditionalName, TEXT("D"));
    EXPECT_TEXT_EQ(Shot->IconPanel, TEXT("panel"));
    // The eleventh field is stored by item kind: 38 lands in EtcItemType for this etc item, while
    // the 4 in the weapon's row lands in WeaponType.
    EXPECT_EQ(Shot->EtcItemType, 38);
    EXPECT_EQ(Shot->ConsumeType, 2);
    EXPECT_EQ(Shot->SortOrder, 10);
    EXPECT_EQ(Shot->SoulShotType, 1);
    ASSERT_NE(GQvItemData->GetItemData(7), nullptr);
    EXPECT_TEXT_EQ(GQvItemData->GetItemData(7)->Name, TEXT("New"));
    EXPECT_EQ(GQvItemData->GetItemData(7)->WeaponType, 4);
    // 9000000000 is above 4294967295, so a price cut to 32 bits on the way would come out
    // different. It also comes from the later row; the earlier one had 5.
    EXPECT_EQ(GQvItemData->GetItemData(7)->ScriptDefaultPrice, 9000000000LL);
    // Three lines were read but two share an id, which leaves two rows.
    EXPECT_EQ(GQvItemData->GetRows().Num(), 2);

    GQvGameData->ImportNpcTable(TEXT("5\tWolf\tPack\t3\t1\t68.5\t5\t1,65535\n"), TEXT("N.tsv"));
    const FQvNpcData* Wolf = GQvGameData->GetNpcData(5);
    ASSERT_NE(Wolf, nullptr);
    EXPECT_TEXT_EQ(Wolf->Nick, TEXT("Pack"));
    EXPECT_DOUBLE_EQ(Wolf->RewardExp, 68.5);
    // 65535 is the largest value a WORD holds and must still be accepted.
    EXPECT_EQ(Wolf->Properties, (TArray<WORD>{1, 65535}));

    // The two empty fields before the 2 keep the places of optional texts. They must be counted,
    // or Debuff, the sixteenth field, would be read from the wrong column.
    GQvGameData->ImportSkillTable(TEXT("9\t1\t0\t3\tFire\td\ti\t1\t0\t40\t1\t3\t0\t\t\t2\tpanel.fire\t4\n"), TEXT("S.tsv"));
    const FQvMagicSkillData* Fire = GQvGameData->GetMSData(9, 1, 0);
    ASSERT_NE(Fire, nullptr);
    EXPECT_EQ(Fire->Debuff, 2);
    EXPECT_TEXT_EQ(Fire->IconPanel, TEXT("panel.fire"));
    EXPECT_EQ(Fire->MixMagicAttribute, 4);
    // The list fields use commas inside one tab-separated field, so "3,5" is a single column with
    // two weapon types.
    GQvGameData->ImportSkillConditionTable(TEXT("9\t1\t0\t4\t30\t1\t2\t3,5\t10\t3\t10\t2\t57\t5,2,0\t6,1,1,7,2,0\n"),
                                           TEXT("C.tsv"));
    const FQvMSConditionData* Condition = GQvGameData->GetMSConditionData(9, 1, 0);
    ASSERT_NE(Condition, nullptr);
    EXPECT_EQ(Condition->StatKind, 4);
    EXPECT_EQ(Condition->StatPercent, 30);
    EXPECT_EQ(Condition->StatMode, 1);
    EXPECT_EQ(Condition->WeaponTypes, (TArray<BYTE>{3, 5}));
    EXPECT_EQ(Condition->HpCost, 10);
    EXPECT_EQ(Condition->FixedMpCost, 3);
    EXPECT_EQ(Condition->ScaledMpCost, 10);
    EXPECT_EQ(Condition->ItemCost, 2);
    EXPECT_EQ(Condition->ItemCostClassID, 57);
    EXPECT_EQ(Condition->CasterEffects, (TArray<MagicSkillUniqueKey>{{5, 2, 0}}));
    // The numbers are cut into groups of three, so 6,1,1,7,2,0 gives two keys. A count that three
    // does not divide is refused.
    EXPECT_EQ(Condition->TargetEffects, (TArray<MagicSkillUniqueKey>{{6, 1, 1}, {7, 2, 0}}));
}

// Words and numbers are looked up in both directions, so giving number 5 a second word has to
// remove the first one from the word lookup too.
TEST_F(FGameDataTablesTest, ARenamedCommandFreesItsOldWord)
{
    GQvGameData->ImportCommandTable(TEXT("5\tattack\n5\tstrike\n"), TEXT("C.tsv"));
    EXPECT_EQ(GQvGameData->GetCommandType(TEXT("attack")), -1);
    // \xFF0F is the full-width slash, which is skipped like the plain one, and case is ignored.
    // The escape ends at the S because that is no hex digit; a word beginning with a to f would be
    // swallowed by it.
    EXPECT_EQ(GQvGameData->GetCommandType(TEXT("\xFF0FStrike")), 5);
    // An unknown number gives a null pointer, while an unknown word gives -1.
    EXPECT_EQ(GQvGameData->GetCommandString(6), nullptr);
}

// Guards a promise to callers that keep a row's pointer: neither adding other rows nor replacing
// this one may move it.
TEST_F(FGameDataTablesTest, ARowFoundStaysWhereItIsWhileRowsAreAddedOrReplaced)
{
    GQvItemData->SetItemData(1, ItemRow(TEXT("First")));
    const FQvItemDataBase* First = GQvItemData->GetItemData(1);
    // Adds 198 more rows, so storage that moved its rows while growing would leave First pointing
    // at the old place.
    for (INT ClassID = 2; ClassID < 200; ++ClassID)
        GQvItemData->SetItemData(ClassID, ItemRow(TEXT("More")));
    // Replacing has to write into the existing row; a freshly allocated one would fail the address
    // check below.
    GQvItemData->SetItemData(1, ItemRow(TEXT("Replaced")));
    EXPECT_EQ(GQvItemData->GetItemData(1), First);
    EXPECT_TEXT_EQ(First->Name, TEXT("Replaced"));
}

// Names of other worlds' characters: the server's world id and the shown world name, both ways.
TEST_F(FGameDataTablesTest, WorldIDsAndWorldNamesConvertBothWays)
{
    GQvGameData->ImportWorldTable(TEXT("3\tCedar\n12\tRowan\n"), TEXT("W.tsv"));
    const struct
    {
        // Input of the first conversion and expected result of the way back.
        const TCHAR* ServerForm;
        // Equal to ServerForm where nothing may be converted.
        const TCHAR* Shown;
    } Cases[] = {
        {TEXT("Anna@3"), TEXT("Anna@Cedar")}, {TEXT("3"), TEXT("Cedar")},
        {TEXT("a@b@12"), TEXT("a@b@Rowan")},  {TEXT("Anna"), TEXT("Anna")},
        {TEXT("Anna@7"), TEXT("Anna@7")},     {TEXT("Anna@"), TEXT("Anna@")},
        {TEXT("Anna@3x"), TEXT("Anna@3x")},   {TEXT(""), TEXT("")},
    };
    for (const auto& Case : Cases)
    {
        // The world is what follows the last @, so "a@b@12" becomes "a@b@Rowan". An unknown number
        // (7), an empty one and one with trailing text (3x) leave the name as it was.
        EXPECT_TEXT_EQ(GQvGameData->ConvertWorldIDToWorldStr(Case.ServerForm), Case.Shown);
        // Only forms with an @ are converted back: "3" gives "Cedar", but a bare "Cedar" does not
        // give "3" again.
        if (FString(Case.Shown).InStr(TEXT("@")) != INDEX_NONE)
        {
            EXPECT_TEXT_EQ(GQvGameData->ConvertWorldStrToWorldID(Case.Shown), Case.ServerForm);
        }
    }
    // A bare world name is a player's name, never a world.
    EXPECT_TEXT_EQ(GQvGameData->ConvertWorldStrToWorldID(TEXT("Cedar")), TEXT("Cedar"));
}
