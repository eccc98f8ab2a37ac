// The GM view: the observed character's skills, quests, clan, warehouse and inventory raised for
// the GM scripts as UI events with their keys, the chat snooping relay, and the GM requests.
#include "../HandlerTest.h"

#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCGMData.h"

// Plays GM view messages into the console by receiver name and compares what comes out: the UI
// events the recorder listens for, the user kept for the GM scripts, or the requests sent on. A
// test that needs game data fills it in before playing the message, because names and commands are
// looked up while the message is handled. Those tables are global, so TearDown empties them before
// the next test runs.
class GMViewTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        Recorder.Listen({2290, 2300, 2310, 2320, 2330, 2340, 2350, 2360, 2380, 2390, 2400, 2402, 2410});
    }
    void TearDown() override
    {
        GQvGameData->Clear();
        HandlerTest::TearDown();
    }
};

// Quest 7 has a usable record and quest 9 has none. The value 3 is the current step, so it raises
// levels 1 to 3 with the last one not completed. The value 0 and the quest without a record add
// nothing between 2320 and 2340.
TEST_F(GMViewTest, QuestStepsOfTheObservedCharacter)
{
    FQvQuestNameData Row;
    Row.bUsed = 1;
    Row.QuestID = 7;
    GQvGameData->AddQuestNameData(Row);
    Play(TEXT("GMViewReceiveQuestList"), {});
    Play(TEXT("GMViewAddQuestID"), {7, 3});
    Play(TEXT("GMViewAddQuestID"), {7, 0});
    Play(TEXT("GMViewAddQuestID"), {9, 3});
    Play(TEXT("GMViewReceiveQuestListEnd"), {});
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({TEXT("2320"), TEXT("2330 QuestID=7 Level=1 Completed=1"),
                          TEXT("2330 QuestID=7 Level=2 Completed=1"), TEXT("2330 QuestID=7 Level=3 Completed=0"),
                          TEXT("2340")}));
    Recorder.Clear();
    // As bits, -2 is 0xFFFFFFFE. The top bit marks the value as a set of steps, bit 0 is clear,
    // and bits 1 to 30 stand for steps 2 to 31, which makes 30 events.
    Play(TEXT("GMViewAddQuestID"), {7, -2});
    const TArray<FString> Steps = Recorder.Params(2330);
    ASSERT_EQ(Steps.Num(), 30);
    EXPECT_TEXT_EQ(ChatParam(Steps[0], TEXT("Level")), TEXT("2"));
    EXPECT_TEXT_EQ(ChatParam(Steps.Last(), TEXT("Level")), TEXT("31"));
}

// For type 0 the command is a slash, the text of command 24 and the skill's name. Type 1 still
// raises the event but leaves the command empty. The only record is for level 2, so level 0 raises
// nothing.
TEST_F(GMViewTest, SkillsOfTheObservedCharacterAndTheirChatCommand)
{
    GQvGameData->SetCommand(24, TEXT("useskill"));
    FQvMagicSkillData Skill;
    Skill.SkillID = 101;
    Skill.SkillLevel = 2;
    Skill.Name = TEXT("Blaze");
    Skill.EnchantSkillLevel = 1;
    Skill.EnchantName = TEXT("Power");
    GQvGameData->SetMagicSkillData(Skill);
    const struct
    {
        INT Type;
        INT Level;
        // nullptr expects no event at all, while an empty string expects an event whose Command is
        // empty.
        const TCHAR* Command;
    } Cases[] = {
        {0, 2, TEXT("/useskill Blaze")},
        {1, 2, TEXT("")},
        {0, 0, nullptr},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Play(TEXT("GMViewSkillListPacket"), {Case.Type, Case.Level, 0, 101, 99, 1, 0});
        const TArray<FString> Raised = Recorder.Params(2310);
        if (!Case.Command)
        {
            EXPECT_EQ(Raised.Num(), 0);
            continue;
        }
        ASSERT_EQ(Raised.Num(), 1) << Case.Type;
        EXPECT_TEXT_EQ(ChatParam(Raised[0], TEXT("Command")), Case.Command);
        EXPECT_TEXT_EQ(ChatParam(Raised[0], TEXT("Name")), TEXT("Blaze"));
        EXPECT_TEXT_EQ(ChatParam(Raised[0], TEXT("EnchantName")), TEXT("Power"));
        EXPECT_TEXT_EQ(ChatParam(Raised[0], TEXT("Lock")), TEXT("1"));
    }
}

TEST_F(GMViewTest, ClanWarehouseAndSnoopedChatCarryTheirKeys)
{
    Play(TEXT("GMViewReceivePledgeInfo"),
         {41, TEXT("Ravens"), TEXT("Corvin"), 5, 3, 1, 2, 6, 0, 4, 9, 1, 0, 77, TEXT("Night"), 8, 1, 0});
    Play(TEXT("GMViewAddPledgeMember"), {TEXT("Brenna"), 40, 12, 1, 2, 300, 1});
    // The amount is more than 32 bits can hold; cut down to them it would read 705032704.
    Play(TEXT("GMViewReceiveWithdrawPacket"), {SQWORD(5000000000LL)});
    Play(TEXT("GMSnoop"), {3, TEXT("Watch"), 200, 2, TEXT("Brenna"), TEXT("hello")});
    Play(TEXT("GMViewReceiveItemList"), {80});
    const TArray<FString> Clan = Recorder.Params(2380);
    ASSERT_EQ(Clan.Num(), 1);
    EXPECT_TEXT_EQ(ChatParam(Clan[0], TEXT("ClanMasterName")), TEXT("Corvin"));
    EXPECT_TEXT_EQ(ChatParam(Clan[0], TEXT("AllianceName")), TEXT("Night"));
    EXPECT_TEXT_EQ(ChatParam(Clan[0], TEXT("AllianceCrestID")), TEXT("8"));
    EXPECT_TEXT_EQ(ChatParam(Clan[0], TEXT("ClanType")), TEXT("0"));
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(2400)[0], TEXT("MemberActive")), TEXT("1"));
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(2360)[0], TEXT("zovuz")), TEXT("5000000000"));
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(2360)[0], TEXT("type")), TEXT("withdraw"));
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(2410)[0], TEXT("ChatMessage")), TEXT("hello"));
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(2402)[0], TEXT("InvenLimit")), TEXT("80"));

    // A snooped line without its message raises nothing.
    Recorder.Clear();
    Play(TEXT("GMSnoop"), {3, TEXT("Watch"), 200, 2, TEXT("Brenna")});
    EXPECT_EQ(Recorder.Count(2410), 0);
}

TEST_F(GMViewTest, TheObservedCharacterIsKeptForTheGMScripts)
{
    User Observed;
    Observed.ID = 55;
    Observed.Name = TEXT("Brenna");
    // The world view is given the address of a local, so the entry has to be removed before this
    // test returns.
    Engine.GetWorldView()->Users.Set(Observed.ID, &Observed);
    // A message names the character by its object id; one the world does not hold is dropped.
    Play(TEXT("GMViewCharacterInfo"), {99});
    EXPECT_EQ(Recorder.Count(2290), 0);
    Play(TEXT("GMViewCharacterInfo"), {55});
    ASSERT_NE(Console->GetDataManager()->GetGMData(), nullptr);
    EXPECT_TEXT_EQ(Console->GetDataManager()->GetGMData()->GetObservingUser().Name, TEXT("Brenna"));
    EXPECT_EQ(Recorder.Count(2290), 1);
    Engine.GetWorldView()->Users.Empty();
}

// Requests() lists the calls in order, with their arguments joined by a bar. The GM command goes
// out with its text before its number, the reverse of the call, and SendBypassBuildCmd leaves as
// RequestBuilderCommand.
TEST_F(GMViewTest, GMRequestsAndLinesGoToTheServer)
{
    EXPECT_EQ(Console->RequestGMCommand(3, TEXT("kick Brenna")), 1);
    Console->RequestSnoopEnd(4);
    Console->RequestPetition(TEXT("help me"), 2);
    Console->SendBypassBuildCmd(TEXT("gmspeed 5"));
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestGMCommand kick Brenna|3"), TEXT("RequestSnoopEnd 4"),
                                      TEXT("RequestPetition help me|2"), TEXT("RequestBuilderCommand gmspeed 5")}));
}
