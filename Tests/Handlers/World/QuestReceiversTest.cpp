// The quest receivers: the player's quest list and its replay to the quest windows, one-time
// quests, the startable quest list from the game data, quest marks, alarms and requests.
#include "../HandlerTest.h"
#include "WorldPlayer.h"

#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/WorldEventIDs.h"

// Plays quest messages into the console and checks the events, stored quest state and requests
// that follow. AddQuestID raises the steps of one quest at once, while AddQuestIDToMyQuestInfo
// only stores a value that EndQuestList later replays as a whole list. Both depend on usable quest
// records in the global game data, so a test adds its rows before it plays the messages. The
// answers to script queries come from the stored list, the one-time bits or the game data.
class QuestReceiversTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        Recorder.Listen({QuestListStartEvent, QuestListStepEvent, QuestListEndEvent, QuestMarkEvent,
                         StartableQuestListEvent, StartableQuestEvent, ExpandQuestAlarmEvent,
                         ExpandQuestAlarmSub1Event, ExpandQuestAlarmSub2Event});
    }

    void TearDown() override
    {
        GQvGameData->Clear();
        HandlerTest::TearDown();
    }

    // A record passes as usable unless bUsed is given as 0. The name is made from the id, so quest
    // 7 becomes Quest7 and an expected line can be matched to its row.
    static FQvQuestNameData Row(INT QuestID, INT Level, INT bUsed = 1)
    {
        FQvQuestNameData Data;
        Data.bUsed = bUsed;
        Data.QuestID = QuestID;
        Data.Level = Level;
        Data.Name = FString::Printf(TEXT("Quest%d"), QuestID);
        return Data;
    }

    // The race and class decide which NPC names the startable list shows. A second call in the
    // same test changes the same Player and puts it back under id 5.
    void PlayerOf(INT Race, INT ClassID)
    {
        Player.ID = 5;
        Player.Race = Race;
        Player.CurrentClassID = ClassID;
        Engine.GetWorldView()->Users.Set(Player.ID, &Player);
        PlayerBody.Place(Engine, Player.ID);
    }

    // A member rather than a local of PlayerOf, because the world view is handed its address and
    // must still reach it after PlayerOf has returned.
    User Player;
    FWorldPlayerPawn PlayerBody;
};

// Value 3 means steps 1 to 3. With the top bit set, the other bits name the steps instead: bits 0
// and 4 give steps 1 and 5, and the gap between them is not filled. In both forms the highest step
// is the current one and is raised as not completed. Quest 8 has a record marked unused and quest
// 9 has none, so neither raises anything.
TEST_F(QuestReceiversTest, ReplaysEachStepOfAStepValue)
{
    GQvGameData->AddQuestNameData(Row(7, 1));
    GQvGameData->AddQuestNameData(Row(8, 1, 0));
    const struct
    {
        INT QuestID;
        INT StepValue;
        std::initializer_list<const TCHAR*> Expected;
    } Cases[] = {
        {7, 3, {TEXT("710 QuestID=7 Level=1 Completed=1"), TEXT("710 QuestID=7 Level=2 Completed=1"),
                TEXT("710 QuestID=7 Level=3 Completed=0")}},
        {7, 0, {}},
        {7, 1 | (1 << 4) | INT(0x80000000), {TEXT("710 QuestID=7 Level=1 Completed=1"),
                                              TEXT("710 QuestID=7 Level=5 Completed=0")}},
        {8, 3, {}},
        {9, 3, {}},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Play(TEXT("AddQuestID"), {Case.QuestID, Case.StepValue});
        EXPECT_TEXT_EQ(Recorder.Lines(), Lines(Case.Expected)) << Case.QuestID << " " << Case.StepValue;
    }
}

// A value without the top bit counts up from 1 and stops at 31, so 40 gives 31 steps. With the top
// bit set, bit n stands for step n + 1: 0x80000011 gives 1 and 5, 0xC0000000 gives just 31, and
// the top bit alone gives an empty list.
TEST_F(QuestReceiversTest, StepValuesBecomeStepLists)
{
    const struct
    {
        INT StepValue;
        TArray<INT> Steps;
    } Cases[] = {
        {0, {}},
        {2, {1, 2}},
        {40, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
              17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
        {INT(0x80000011), {1, 5}},
        {INT(0xC0000000), {31}},
        {INT(0x80000000), {}},
    };
    for (const auto& Case : Cases)
    {
        TArray<INT> Steps;
        ConvertQuestLevelFlagToLevelList(Steps, Case.StepValue);
        EXPECT_EQ(Steps, Case.Steps) << Case.StepValue;
    }
}

// IsDoingQuest reads the stored value as bits, unlike the replay, which takes a small value as a
// step number: 4 is bit 2 and so step 3. A stored 0 counts as step 1. Asking for step 0 asks
// whether the quest is in the list at all, which is why it holds for quests 1 and 3 but not for
// quest 9.
TEST_F(QuestReceiversTest, TellsTheStepAQuestIsAt)
{
    Play(TEXT("AddQuestIDToMyQuestInfo"), {1, 0});
    Play(TEXT("AddQuestIDToMyQuestInfo"), {2, 1});
    Play(TEXT("AddQuestIDToMyQuestInfo"), {3, 4});
    Play(TEXT("AddQuestIDToMyQuestInfo"), {4, 7});
    // A second value for the same quest replaces the first. Here bit 3 decides, giving step 4; bit
    // 30 does not turn it into step 31.
    Play(TEXT("AddQuestIDToMyQuestInfo"), {4, 1 << 30 | 1 << 3});
    const struct
    {
        INT QuestID;
        INT Step;
        INT Expected;
    } Cases[] = {
        {1, 1, 1}, {1, 0, 1}, {2, 1, 1}, {2, 2, 0}, {3, 3, 1}, {3, 1, 0},
        {3, 0, 1}, {4, 4, 1}, {4, 3, 0}, {9, 0, 0}, {9, 1, 0},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Console->IsDoingQuest(Case.QuestID, Case.Step), Case.Expected) << Case.QuestID << " " << Case.Step;
    Play(TEXT("QuestInfoClear"), {});
    EXPECT_EQ(Console->IsDoingQuest(1, 0), 0);
}

TEST_F(QuestReceiversTest, ReadsClearedOnetimeQuestsFromTheirBits)
{
    // The message holds the bit set's bytes; the ones it leaves out are 0.
    QvParamStack Bits;
    // Byte 0 sets bit 0, byte 31 sets bits 248 to 255, and byte 255 sets bit 2047 alone, so the
    // cases below can test both sides of each id range.
    for (INT Index = 0; Index < MyQuestInfo::OnetimeQuestBytes; ++Index)
        Bits.PushBack(static_cast<SQWORD>(Index == 0 ? 0x01 : Index == 31 ? 0xFF : Index == 255 ? 0x80 : 0));
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("SetOneTimeQuestInfo"), Bits));
    // Ids 0 to 254 use the bit of their own number, and ids from 10255 to 12047 use the bit of the
    // id less 10000. So 254 is bit 6 of byte 31, 10255 is bit 7 of the same byte, and 12047 is the
    // last bit of byte 255. Ids outside both ranges count as not cleared even where a bit of that
    // number is set: 255 and 2047 answer 0, as do 10254, 12048 and -1.
    const struct
    {
        INT QuestID;
        INT Expected;
    } Cases[] = {
        {0, 1}, {1, 0}, {254, 1}, {255, 0}, {10255, 1}, {10254, 0}, {12047, 1}, {12048, 0}, {-1, 0}, {2047, 0},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Console->IsClearedOnetimeQuest(Case.QuestID), Case.Expected) << Case.QuestID;
    Play(TEXT("QuestInfoClear"), {});
    EXPECT_EQ(Console->IsClearedOnetimeQuest(0), 0);

    // The second byte holds bits 8 to 15, so 0x02 is bit 9.
    Play(TEXT("SetOneTimeQuestInfo"), {0, 0x02});
    EXPECT_EQ(Console->IsClearedOnetimeQuest(9), 1);
    EXPECT_EQ(Console->IsClearedOnetimeQuest(254), 0);
    // A value that is no byte, or more bytes than the set holds, change nothing.
    Play(TEXT("SetOneTimeQuestInfo"), {0x01, 256});
    // One byte more than the set holds. Invoke still returns true, so the refusal shows only in
    // the state: byte 0 of this message would have cleared quest 0, and quest 9 would have been
    // lost.
    Bits.PushBack(SQWORD{1});
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("SetOneTimeQuestInfo"), Bits));
    EXPECT_EQ(Console->IsClearedOnetimeQuest(0), 0);
    EXPECT_EQ(Console->IsClearedOnetimeQuest(9), 1);
}

// The replay follows the order in which quests were first added. Quest 9 is sent twice, so it
// keeps its place ahead of quest 7 but is replayed with its second value, 2.
TEST_F(QuestReceiversTest, PublishesTheListAndDropsAStaleQuestTarget)
{
    GQvGameData->AddQuestNameData(Row(7, 1));
    GQvGameData->AddQuestNameData(Row(9, 1));
    NCDataManager* Data = Console->GetDataManager();
    // Quest 8 is not in the list that follows, so EndQuestList resets the target position. With
    // quest 7, which is in the list, the position stays.
    Data->QuestID = 8;
    Data->TargetPos = FVector{1.f, 2.f, 3.f};
    Play(TEXT("QuestInfoClear"), {});
    Play(TEXT("AddQuestIDToMyQuestInfo"), {9, 1});
    Play(TEXT("AddQuestIDToMyQuestInfo"), {7, 2});
    Play(TEXT("AddQuestIDToMyQuestInfo"), {9, 2});
    Play(TEXT("EndQuestList"), {});
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({TEXT("700"), TEXT("710 QuestID=9 Level=1 Completed=1"),
                          TEXT("710 QuestID=9 Level=2 Completed=0"), TEXT("710 QuestID=7 Level=1 Completed=1"),
                          TEXT("710 QuestID=7 Level=2 Completed=0"), TEXT("720")}));
    EXPECT_EQ(Data->TargetPos, FVector());

    Data->QuestID = 7;
    Data->TargetPos = FVector{1.f, 2.f, 3.f};
    Play(TEXT("EndQuestList"), {});
    EXPECT_EQ(Data->TargetPos, (FVector{1.f, 2.f, 3.f}));

    Recorder.Clear();
    // With this flag set, EndQuestList raises no events, not even the start and end of the list.
    GIsOnlyQvConsole = 1;
    Play(TEXT("EndQuestList"), {});
    EXPECT_TEXT_EQ(Recorder.Lines(), TArray<FString>());
}

// The level text depends on which limits are set: neither gives the "Any" text, a minimum alone
// gives "20 or above", and both give "20~40". A quest without NPCs shows None, and one with a
// single NPC shows its name without needing a condition.
TEST_F(QuestReceiversTest, ListsTheQuestsThatStartAtStepOne)
{
    GQvGameData->QuestNoMinLevelText = TEXT("Any");
    GQvGameData->QuestNoMaxLevelText = TEXT("or above");
    GQvGameData->SetNpcData(100, FQvNpcData(TEXT("Gerda")));
    GQvGameData->SetNpcData(101, FQvNpcData(TEXT("Holm")));
    GQvGameData->SetNpcData(102, FQvNpcData(TEXT("Ivo")));
    FQvQuestNameData Plain = Row(1, 1);
    Plain.Requirement = TEXT("Req");
    Plain.Description = TEXT("Desc");
    Plain.QuestType = 2;
    FQvQuestNameData OneNpc = Row(2, 1);
    OneNpc.MinLevel = 20;
    OneNpc.NpcIDs = {100};
    FQvQuestNameData Ranged = Row(3, 1);
    Ranged.MinLevel = 20;
    Ranged.MaxLevel = 40;
    Ranged.NpcIDs = {100, 101, 102};
    // Quest 3 has three NPCs, and its names depend on the conditions. Race 1 with class 10 meets
    // both, which lists Holm (101) and Ivo (102). Gerda (100) is the NpcID of neither condition
    // and stays out. An empty race list does not restrict the player.
    FQvQuestMarkConditionData ForElves;
    ForElves.NpcID = 101;
    ForElves.Races = {1};
    GQvGameData->SetQuestMarkConditionData(3, 100, ForElves);
    FQvQuestMarkConditionData ForMages = ForElves;
    ForMages.NpcID = 102;
    ForMages.Races = {};
    ForMages.Classes = {10};
    GQvGameData->SetQuestMarkConditionData(3, 102, ForMages);
    // Row(2, 2) is a later step and Row(4, 1, 0) is unused, so neither may show up in the list.
    for (const FQvQuestNameData& Data : {Plain, OneNpc, Row(2, 2), Ranged, Row(4, 1, 0)})
        GQvGameData->AddQuestNameData(Data);
    PlayerOf(1, 10);

    Play(TEXT("ShowQuestInfo"), {0});
    EXPECT_TEXT_EQ(
        Recorder.Lines(),
        Lines({TEXT("2840"),
               TEXT("2850 QuestID=1 QuestName=|Quest1| QuestRequirement=|Req| QuestLevel=|Any| QuestType=2 "
                    "QuestNpcName=|None| QuestDecription=|Desc|"),
               TEXT("2850 QuestID=2 QuestName=|Quest2| QuestRequirement=|| QuestLevel=|20 or above| QuestType=0 "
                    "QuestNpcName=|Gerda| QuestDecription=||"),
               TEXT("2850 QuestID=3 QuestName=|Quest3| QuestRequirement=|| QuestLevel=|20~40| QuestType=0 "
                    "QuestNpcName=|Holm| QuestNpcName=|Ivo| QuestDecription=||")}));

    Recorder.Clear();
    // Race 2 with class 11 meets neither condition. The quest is still listed, but its line has no
    // QuestNpcName key, not even None.
    PlayerOf(2, 11);
    Play(TEXT("ShowQuestInfo"), {0});
    ASSERT_EQ(Recorder.Lines().Num(), 4);
    EXPECT_TEXT_EQ(Recorder.Lines()[3],
                   TEXT("2850 QuestID=3 QuestName=|Quest3| QuestRequirement=|| QuestLevel=|20~40| QuestType=0 "
                        "QuestDecription=||"));
}

// A message that lacks a value, or has text where a number belongs, raises nothing; nullptr marks
// those cases. The alarm message brings the quest id before the type, while its event puts the
// type first.
TEST_F(QuestReceiversTest, RaisesMarksAndAlarmsWithTheirKeys)
{
    const struct
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("ShowQuestMark"), {31, 2}, TEXT("1520 QuestID=31 QuestLevel=2")},
        {TEXT("ShowQuestMark"), {31}, nullptr},
        {TEXT("OnReceiveExpandQuestAlarm"), {31, 1, 20500, 12},
         TEXT("4930 type=1 questId=31 npcId=20500 numOfKillMonsters=12")},
        {TEXT("OnReceiveExpandQuestAlarm"), {31, 1, TEXT("x"), 12}, nullptr},
        {TEXT("OnExpandQuestAlarmSub1"), {}, TEXT("4931")},
        {TEXT("OnExpandQuestAlarmSub2"), {}, TEXT("4932")},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Play(Case.Receiver, Case.Values);
        EXPECT_TEXT_EQ(Recorder.Lines(), Case.Expected ? Lines({Case.Expected}) : TArray<FString>())
            << Utf8(Case.Receiver);
    }
}

// Records are searched in the order they were added. The unused one is passed over, the step 1
// record does not match, and "Down the Well" is found before "Again". A step without a record
// gives an empty name, not that of another step.
TEST_F(QuestReceiversTest, AQuestsNameIsThatOfTheFirstUsableRecordOfItsStep)
{
    FQvQuestNameData Unused = Row(12, 2, 0);
    Unused.Name = TEXT("Draft");
    FQvQuestNameData Other = Row(12, 1);
    Other.Name = TEXT("The Well");
    FQvQuestNameData Step = Row(12, 2);
    Step.Name = TEXT("Down the Well");
    FQvQuestNameData Later = Row(12, 2);
    Later.Name = TEXT("Again");
    for (const FQvQuestNameData& Record : {Unused, Other, Step, Later})
        GQvGameData->AddQuestNameData(Record);
    // This name is kept apart from the quest records and must not win over them.
    GQvGameData->SetQuestName(12, 2, TEXT("Another table's name"));
    EXPECT_TEXT_EQ(Console->GetQuestName(12, 2), TEXT("Down the Well"));
    EXPECT_TEXT_EQ(Console->GetQuestName(12, 1), TEXT("The Well"));
    EXPECT_TEXT_EQ(Console->GetQuestName(12, 3), TEXT(""));
    EXPECT_TEXT_EQ(Console->GetQuestName(13, 2), TEXT(""));
}

// The lookup needs both quest id and step: step 4 of quest 12 has no data, so its text is empty
// and its flag 0. The journal flag was not set on the stored record and also answers 0.
TEST_F(QuestReceiversTest, AnswersQuestDataAndSendsQuestRequests)
{
    FQvQuestData Data;
    Data.QuestID = 12;
    Data.Level = 3;
    Data.Description = TEXT("Find the well");
    Data.bShowableItemNum = 1;
    GQvGameData->SetQuestData(Data);
    EXPECT_TEXT_EQ(Console->GetQuestDescrition(12, 3), TEXT("Find the well"));
    EXPECT_EQ(Console->IsShowableItemNumQuest(12, 3), 1);
    EXPECT_EQ(Console->IsShowableJournalQuest(12, 3), 0);
    EXPECT_TEXT_EQ(Console->GetQuestDescrition(12, 4), TEXT(""));
    EXPECT_EQ(Console->IsShowableItemNumQuest(12, 4), 0);

    Console->RequestDestroyQuest(12);
    Console->RequestAddExpandQuestAlarm(5);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestDestroyQuest 12"), TEXT("RequestAddExpandQuestAlarm 5")}));
}
