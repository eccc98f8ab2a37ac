// UUIDATA_QUEST through the call builder: a quest record's texts and values, or their neutral
// answer or no write without it, the goals and rewards, the start NPC chosen by the player's race
// and class, the walk over the quest table and the journal name's shortened forms.
#include "DataNativesTest.h"

#include "../Skills/SkillFixtures.h"

#include <memory>
#include <tuple>

namespace
{
// The one quest with a full record. The tests add their own rows under ids 6 to 13, or under this
// id at level 2.
constexpr INT QuestHunt = 5;
constexpr INT QuestAbsent = 999;
constexpr INT ZoneMeadow = 30;

// On top of the game data the fixture keeps a skill world, whose Player carries the race that
// decides between start NPCs. One full quest is stored for every test; the start NPC quests and
// their marks are built by the helpers below.
class QuestNativesTest : public FDataNativesTest
{
protected:
    void SetUp() override
    {
        FDataNativesTest::SetUp();
        // The world is built on Engine, so it comes after the base set-up, and TearDown releases
        // it before the base one runs.
        World = std::make_unique<FSkillWorld>(Engine);
        FQvQuestData Hunt;
        Hunt.QuestID = QuestHunt;
        // A record is found by quest id and level together. Quest() asks for level 1 unless told
        // otherwise and so finds this row.
        Hunt.Level = 1;
        Hunt.Name = TEXT("Wolf Hunt");
        Hunt.JournalName = TEXT("Wolves");
        Hunt.Intro = TEXT("Wolves roam.");
        Hunt.Requirement = TEXT("Level 10");
        Hunt.TargetName = TEXT("Grey Wolf");
        Hunt.Description = TEXT("Hunt them.");
        Hunt.MinLevel = 10;
        Hunt.MaxLevel = 20;
        Hunt.QuestType = 2;
        Hunt.MarkType = 3;
        Hunt.ClearedQuest = 4;
        Hunt.ZoneID = ZoneMeadow;
        Hunt.bCategory = 1;
        Hunt.bMinimapOnly = 1;
        Hunt.bShowableItemNum = 1;
        Hunt.bShowableJournal = 1;
        Hunt.TargetLocation = FVector(1.f, 2.f, 3.f);
        // The three goal lists are matched by index: goal 0 is id 100, type 1, count 10, and goal
        // 1 is 101, 2, 20.
        Hunt.GoalIDs = {100, 101};
        Hunt.GoalTypes = {1, 2};
        Hunt.GoalCounts = {10, 20};
        Hunt.RewardItemIDs = {57, 300};
        // Both rewards have the same count, so a difference between them in the penalty test can
        // only come from the item id. 1001 does not divide evenly at 70 percent, which makes the
        // rounding visible.
        Hunt.RewardCounts = {1001, 1001};
        GQvGameData->SetQuestData(Hunt);
        // The quest holds only the zone's id. GetQuestZoneName has to go through the name table to
        // reach this text.
        GQvGameData->SetTableName(QVNAMES_Zone, ZoneMeadow, TEXT("Meadow"));
    }
    void TearDown() override
    {
        World.reset();
        FDataNativesTest::TearDown();
    }

    static FArguments Quest(INT QuestID, INT Level = 1) { return Ints({QuestID, Level}); }

    // A quest of level 1 whose start NPCs are those given.
    static void SetStartNpcs(INT QuestID, const TArray<INT>& NpcIDs)
    {
        FQvQuestData Row;
        Row.QuestID = QuestID;
        Row.Level = 1;
        Row.StartNpcIDs = NpcIDs;
        // Differs from the places of the marks and from the 9, 9, 9 used for an unwritten vector,
        // so the result tells where a location came from.
        Row.StartNpcLocation = FVector(7.f, 7.f, 7.f);
        GQvGameData->SetQuestData(Row);
    }
    // The mark of QuestID over an NPC, for the race given only.
    static void SetMark(INT QuestID, INT NpcID, INT Race, FLOAT X)
    {
        FQvQuestMarkConditionData Mark;
        Mark.NpcID = NpcID;
        Mark.Races = {Race};
        // X alone tells the marks apart: 50 belongs to NPC 500 and 51 to NPC 501.
        Mark.Location = FVector(X, 0.f, 0.f);
        GQvGameData->SetQuestMarkConditionData(QuestID, NpcID, Mark);
    }

    std::unique_ptr<FSkillWorld> World;
};

TEST_F(QuestNativesTest, TextsOfTheRecordOrTheirAnswerWithoutIt)
{
    struct FCase
    {
        const TCHAR* Native;
        const TCHAR* Found;
        // The answer without the record; null where nothing is written.
        const TCHAR* Missing;
    };
    // Without the record, GetQuestName and GetQuestDescription write an answer of their own, while
    // the other five leave the return value untouched.
    for (const FCase& Case : {FCase{TEXT("GetQuestName"), TEXT("Wolf Hunt"), TEXT("")},
                              FCase{TEXT("GetQuestJournalName"), TEXT("Wolves"), nullptr},
                              FCase{TEXT("GetIntro"), TEXT("Wolves roam."), nullptr},
                              FCase{TEXT("GetRequirement"), TEXT("Level 10"), nullptr},
                              FCase{TEXT("GetTargetName"), TEXT("Grey Wolf"), nullptr},
                              FCase{TEXT("GetQuestZoneName"), TEXT("Meadow"), nullptr},
                              FCase{TEXT("GetQuestDescription"), TEXT("Hunt them."), TEXT("")}})
    {
        const FString Unwritten(TEXT("unwritten"));
        EXPECT_TEXT_EQ(QuestNatives::Call<FString>(Case.Native, Quest(QuestHunt), Unwritten), Case.Found)
            << FString(Case.Native).ToUtf8();
        // The quest exists, but only at level 1. Asking for level 2 shows that there is no
        // fall-back to another level.
        EXPECT_TEXT_EQ(QuestNatives::Call<FString>(Case.Native, Quest(QuestHunt, 2), Unwritten),
                       Case.Missing ? Case.Missing : *Unwritten)
            << FString(Case.Native).ToUtf8();
    }
}

TEST_F(QuestNativesTest, ValuesOfTheRecordOrTheirAnswerWithoutIt)
{
    constexpr INT Unwritten = 77;
    struct FCase
    {
        const TCHAR* Native;
        INT Found;
        INT Missing;
    };
    // The last three, all flags, write 0 without a record. GetQuestIscategory also reads a flag,
    // yet it leaves the 77 alone like the six before it.
    for (const FCase& Case :
         {FCase{TEXT("GetMinLevel"), 10, Unwritten}, FCase{TEXT("GetMaxLevel"), 20, Unwritten},
          FCase{TEXT("GetQuestType"), 2, Unwritten}, FCase{TEXT("GetMarkType"), 3, Unwritten},
          FCase{TEXT("GetClearedQuest"), 4, Unwritten}, FCase{TEXT("GetQuestZone"), ZoneMeadow, Unwritten},
          FCase{TEXT("GetQuestIscategory"), 1, Unwritten}, FCase{TEXT("IsMinimapOnly"), 1, 0},
          FCase{TEXT("IsShowableItemNumQuest"), 1, 0}, FCase{TEXT("IsShowableJournalQuest"), 1, 0}})
    {
        EXPECT_EQ(QuestNatives::Call<INT>(Case.Native, Quest(QuestHunt), Unwritten), Case.Found) << FString(Case.Native).ToUtf8();
        EXPECT_EQ(QuestNatives::Call<INT>(Case.Native, Quest(QuestAbsent), Unwritten), Case.Missing)
            << FString(Case.Native).ToUtf8();
    }
    // Neither the record's location nor a zero vector, so writing zeros for the absent quest would
    // be noticed.
    const FVector Unmoved(9.f, 9.f, 9.f);
    EXPECT_EQ(QuestNatives::Call<FVector>(TEXT("GetTargetLoc"), Quest(QuestHunt), Unmoved), FVector(1.f, 2.f, 3.f));
    EXPECT_EQ(QuestNatives::Call<FVector>(TEXT("GetTargetLoc"), Quest(QuestAbsent), Unmoved), Unmoved);
}

TEST_F(QuestNativesTest, OnlyARecordOfLevelOneMakesAQuestValid)
{
    // Quest 6 has a record at level 2 only. IsValidData takes no level and looks for level 1, so
    // the quest counts as not valid.
    FQvQuestData Later;
    Later.QuestID = 6;
    Later.Level = 2;
    GQvGameData->SetQuestData(Later);
    for (const auto& [QuestID, bValid] : {std::pair{QuestHunt, 1}, std::pair{6, 0}, std::pair{QuestAbsent, 0}})
        EXPECT_EQ(QuestNatives::Call<UBOOL>(TEXT("IsValidData"), Ints({QuestID}), 7), bValid) << QuestID;
}

TEST_F(QuestNativesTest, TheWalkGivesEachQuestOnceThenMinusOne)
{
    // Quest 5 now has records at levels 1 and 2 and must still come up once. Quest 7 has level 2
    // only and must come up all the same, although IsValidData would refuse such a quest.
    FQvQuestData Second;
    Second.QuestID = QuestHunt;
    Second.Level = 2;
    GQvGameData->SetQuestData(Second);
    Second.QuestID = 7;
    GQvGameData->SetQuestData(Second);

    // Before GetFirstID there is no walk to continue, so a step gives -1.
    EXPECT_EQ(QuestNatives::Call<INT>(TEXT("GetNextID"), {}, 77), -1);
    EXPECT_EQ(QuestNatives::Call<INT>(TEXT("GetFirstID"), {}, 77), QuestHunt);
    // A step past the end keeps giving -1 and does not start over.
    for (INT Expected : {7, -1, -1})
        EXPECT_EQ(QuestNatives::Call<INT>(TEXT("GetNextID"), {}, 77), Expected);
}

TEST_F(QuestNativesTest, GoalsAsAParameterTextOnlyWhenIdsAndCountsPairUp)
{
    // Three ids against two counts: no text is written at all, not even for the two goals that
    // would pair up.
    FQvQuestData Uneven;
    Uneven.QuestID = 8;
    Uneven.Level = 1;
    Uneven.GoalIDs = {1, 2, 3};
    Uneven.GoalCounts = {1, 2};
    GQvGameData->SetQuestData(Uneven);

    const FString Goals = QuestNatives::Call<FString>(TEXT("GetQuestItem"), Quest(QuestHunt));
    // The texts are compared whole, so the parameters are added in the order expected of the
    // native: Max first, then id, type and count for each goal.
    NCParam Expected;
    Expected.AddParam(TEXT("Max"), 2);
    for (const auto& [Index, ID, Type, Count] : {std::tuple{0, 100, 1, 10}, std::tuple{1, 101, 2, 20}})
    {
        Expected.AddParam(FString::Printf(TEXT("GoalID_%d"), Index), ID);
        Expected.AddParam(FString::Printf(TEXT("GoalType_%d"), Index), Type);
        Expected.AddParam(FString::Printf(TEXT("GoalNum_%d"), Index), Count);
    }
    EXPECT_TEXT_EQ(Goals, Expected.GetText());
    for (INT QuestID : {8, QuestAbsent})
        EXPECT_TEXT_EQ(QuestNatives::Call<FString>(TEXT("GetQuestItem"), Quest(QuestID), FString(TEXT("kept"))), TEXT("kept"));
}

TEST_F(QuestNativesTest, RewardsShrinkOnlyForItem57OfAListedQuestWhileThePenaltyIsOn)
{
    struct FCase
    {
        INT bPenaltyOn;
        INT ListedQuest;
        SQWORD Item57Count;
    };
    // With the penalty on and this quest listed, 70 percent of 1001 is 700.7, cut to 700. Listing
    // quest 6 instead, or switching the penalty off, leaves the full 1001.
    for (const FCase& Case : {FCase{1, QuestHunt, 700}, FCase{1, 6, 1001}, FCase{0, QuestHunt, 1001}})
    {
        // These are globals, so each case sets all three and does not depend on what the case
        // before left.
        GQvUseQuestRewardPenaltyPer = Case.bPenaltyOn;
        GQvF2PQuestRewardPenaltyPer = 70;
        GQvF2PQuestRewardPenaltyQuests = {Case.ListedQuest};
        // One old entry in each list shows that the rewards replace the contents; appending would
        // give 9, 57, 300.
        TArray<INT> ItemIDs = {9};
        TArray<FINT64> Counts = {FINT64(9)};
        const UBOOL bFound = QuestNatives::Call<UBOOL>(TEXT("GetQuestReward"), [&](FScriptCall& Call) {
            Call.Int(QuestHunt).Int(1).Variable(ItemIDs).Variable(Counts);
        });
        EXPECT_EQ(bFound, 1);
        EXPECT_EQ(ItemIDs, (TArray<INT>{57, 300}));
        // Stops the test on a wrong length, since the next lines index into the list.
        ASSERT_EQ(Counts.Num(), 2);
        EXPECT_EQ(Counts[0].Get(), Case.Item57Count) << Case.bPenaltyOn << " " << Case.ListedQuest;
        // Item 300 keeps its full count even when the penalty applies to the quest.
        EXPECT_EQ(Counts[1].Get(), 1001);
    }

    TArray<INT> ItemIDs = {9};
    TArray<FINT64> Counts = {FINT64(9)};
    EXPECT_EQ(QuestNatives::Call<UBOOL>(TEXT("GetQuestReward"), [&](FScriptCall& Call) {
        Call.Int(QuestAbsent).Int(1).Variable(ItemIDs).Variable(Counts);
    }, 7), 0);
    EXPECT_EQ(ItemIDs, (TArray<INT>{9}));
    EXPECT_EQ(Counts.Num(), 1);
}

TEST_F(QuestNativesTest, StartNpcOfOneOrTheFirstWhoseMarkLetsThePlayerThrough)
{
    World->Player.Race = 2;
    // Quest 10 has no start NPC and 11 has one without a mark. Quest 12 has two NPCs with a mark
    // each, for races 1 and 2, and 13 has two but a mark for the first only.
    SetStartNpcs(10, {});
    SetStartNpcs(11, {500});
    SetStartNpcs(12, {500, 501});
    SetMark(12, 500, 1, 50.f);
    SetMark(12, 501, 2, 51.f);
    SetStartNpcs(13, {500, 501});
    SetMark(13, 500, 1, 50.f);

    constexpr INT Unwritten = 77;
    const FVector Unmoved(9.f, 9.f, 9.f);
    struct FCase
    {
        INT QuestID;
        INT NpcID;
        FVector Location;
    };
    // Quest 10 writes the id 0 yet leaves the location alone. Quest 11 gives its only NPC with the
    // record's own location, and no mark is needed. In 12 the player of race 2 is refused by the
    // mark of 500 and gets 501 at that mark's place. In 13 no mark lets race 2 through, so nothing
    // is written, just as for the absent quest.
    for (const FCase& Case : {FCase{10, 0, Unmoved}, FCase{11, 500, FVector(7.f, 7.f, 7.f)},
                              FCase{12, 501, FVector(51.f, 0.f, 0.f)}, FCase{13, Unwritten, Unmoved},
                              FCase{QuestAbsent, Unwritten, Unmoved}})
    {
        EXPECT_EQ(QuestNatives::Call<INT>(TEXT("GetStartNPCID"), Quest(Case.QuestID), Unwritten), Case.NpcID) << Case.QuestID;
        EXPECT_EQ(QuestNatives::Call<FVector>(TEXT("GetStartNPCLoc"), Quest(Case.QuestID), Unmoved), Case.Location)
            << Case.QuestID;
    }
}

TEST_F(QuestNativesTest, JournalNamesShortenedByLanguageAndMode)
{
    struct FCase
    {
        INT LanguageType;
        INT Mode;
        const TCHAR* Name;
        const TCHAR* Split;
    };
    // Widths: 18 (wide languages, mode 1), 20 (wide), 36 (mode 1), 40; a name of width - 5 or
    // fewer characters stays whole.
    for (const FCase& Case : {FCase{0, 1, TEXT("Abcdefghijklmnop"), TEXT("Abcdefghijklm...")},
                              FCase{0, 1, TEXT("Abcdefghijklm"), TEXT("Abcdefghijklm")},
                              FCase{0, 1, TEXT("Abcdefghijklmn"), TEXT("Abcdefghijklm...")},
                              FCase{2, 0, TEXT("Wolf Hunt of the Hills"), TEXT("Wolf Hunt of...")},
                              FCase{1, 1, TEXT("The Long Hunt of the Grey Wolves of the North"),
                                    TEXT("The Long Hunt of the Grey...")}})
    {
        // The language is a global and is set before each call, because the native takes only the
        // name and the mode.
        GLanguageType = Case.LanguageType;
        EXPECT_TEXT_EQ(QuestNatives::Call<FString>(TEXT("GetQuestJournalNameSplit"), [&](FScriptCall& Call) {
            Call.String(Case.Name).Int(Case.Mode);
        }), Case.Split) << FString(Case.Name).ToUtf8();
    }

    // A name longer than 511 characters is cut to 511 before it is broken.
    FString LongName = TEXT("The hunt ");
    // Nine characters ending in a space, then one unbroken run up to 600, so the only place to
    // break is near the start.
    while (LongName.Len() < 600)
        LongName += TEXT("x");
    // The space at index 8 becomes the line break, and characters 9 to 510 follow, 502 of them,
    // for 511 in all. Both strings must outlive the cases below, which hold plain pointers into
    // them.
    const FString LongNameLine = FString(TEXT("The hunt\n")) + LongName.Mid(9, 511 - 9);
    struct FLineCase
    {
        INT LanguageType;
        const TCHAR* Name;
        const TCHAR* Line;
    };
    // In language 0 a break at a space replaces that space, as after "grey". The 26 letters have
    // no space, so a break is put in after 22 and no letter is lost. Language 1 keeps the same 27
    // characters on one line. The long name gets a single break, however long the rest is.
    for (const FLineCase& Case :
         {FLineCase{0, TEXT("Short name"), TEXT("Short name")},
          FLineCase{0, TEXT("The hunt of the grey wolves"), TEXT("The hunt of the grey\nwolves")},
          FLineCase{0, TEXT("Abcdefghijklmnopqrstuvwxyz"), TEXT("Abcdefghijklmnopqrstuv\nwxyz")},
          FLineCase{1, TEXT("The hunt of the grey wolves"), TEXT("The hunt of the grey wolves")},
          FLineCase{0, *LongName, *LongNameLine}})
    {
        GLanguageType = Case.LanguageType;
        EXPECT_TEXT_EQ(QuestNatives::Call<FString>(TEXT("GetQuestJournalNameLine"), [&](FScriptCall& Call) {
            Call.String(Case.Name);
        }), Case.Line) << FString(Case.Name).ToUtf8();
    }
}
}
