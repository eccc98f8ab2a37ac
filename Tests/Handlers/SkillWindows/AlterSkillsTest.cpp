// Alter skills switched on and off by trigger passes with their Flash events, and the skill cool
// times the server starts and resets.
#include "SkillWindowTest.h"

#include "Handlers/NCShortcutManager.h"
#include "Time.h"

// Fixture whose character has learned skills 10, 11 and 12 and nothing else, so a test uses base
// skill 99 when it needs one that was not learned.
class AlterSkillsTest : public SkillWindowTest
{
protected:
    void SetUp() override
    {
        SkillWindowTest::SetUp();
        TArray<NCSkillStateCache::FCurrentSkill*> Learned;
        for (const INT SkillID : {10, 11, 12})
        {
            auto* Node = new NCSkillStateCache::FCurrentSkill;
            Node->SkillID = SkillID;
            Learned.AddItem(Node);
        }
        Data()->SetCurrentSkill(Learned);
        // With the clock held at a fixed time, nothing elapses between starting a cool time and
        // reading it, so a test can expect exactly 12 of 12 seconds left.
        appUseFakeClock(1000.0, 0);
    }

    static FQvAlterSkillData Pair(INT Base, INT Alter, INT ObjectType = 0, INT TriggerID = 0)
    {
        return FQvAlterSkillData{Base, Alter, ObjectType, TriggerID};
    }

    void TearDown() override
    {
        // The fake clock is global state, so it is put back here to keep it from leaking into
        // later tests.
        appUseRealClock();
        SkillWindowTest::TearDown();
    }
};

// Each call is one whole pass. The first turns 10 on (5130). The second turns 11 on, then 10 off
// because it was not triggered again (5130 5131). The third names 99, which is not learned, so
// nothing turns on and 11 just goes off (5131).
TEST_F(AlterSkillsTest, EachTriggerPassSwitchesOffWhatItDidNotActivateAgain)
{
    struct FStep
    {
        INT Base, Alter;
        UBOOL bBaseActive;
        // Event IDs in the order they were sent, separated by spaces, so the order is checked as
        // well as the set.
        const TCHAR* Events;
    };
    const FStep Steps[] = {
        {10, 20, 1, TEXT("5130")},
        {11, 21, 1, TEXT("5130 5131")},
        {99, 29, 0, TEXT("5131")},
    };
    // Zero stands for no earlier pass, which works because no step uses 0 as its base skill.
    INT Previous = 0;
    for (const FStep& Step : Steps)
    {
        Console->TriggerAutoAlterSkill(Step.Base, Step.Alter, 30);
        FString Events;
        for (const FRecordedUIEvent& Event : Recorder.Events)
            Events += FString::Printf(Events.IsEmpty() ? TEXT("%d") : TEXT(" %d"), Event.EventID);
        // Cleared on every step so that each row is compared with its own events only.
        Recorder.Clear();
        EXPECT_TEXT_EQ(Events, Step.Events) << Step.Base;
        EXPECT_EQ(Data()->IsActivateAlterSkill(Step.Base), Step.bBaseActive) << Step.Base;
        if (Previous)
        {
            EXPECT_FALSE(Data()->IsExistAlterTime(Previous)) << "the earlier skill is off";
        }
        Previous = Step.Base;
    }
}

TEST_F(AlterSkillsTest, AnotherTypesActiveAlterSkillBlocksTheAutomaticTrigger)
{
    GQvGameData->SetAlterSkillData(1, Pair(10, 20, 1, 555));
    // Same type and trigger as the entry above, but base skill 99 is not learned, so it must not
    // add to the activation.
    GQvGameData->SetAlterSkillData(2, Pair(99, 29, 1, 555));
    Console->SetInvalidAlterSkill(1);
    EXPECT_TRUE(Console->UpdateAlterSkillAboutAbnormalState(1, 555, 20)) << "only the learned base skill";
    // No entry has trigger 556, so nothing is activated and the result is false.
    EXPECT_FALSE(Console->UpdateAlterSkillAboutAbnormalState(1, 556, 20));
    Console->InactivaInvalidAlterSkill();
    // The update came between the two invalidation calls, so 10 must survive the second one. The
    // rest of the test depends on it being active.
    ASSERT_TRUE(Data()->IsActivateAlterSkill(10));

    // Skill 11 is learned and this same call activates it in the test above, so only the active
    // type 1 skill can be what holds it back.
    Console->TriggerAutoAlterSkill(11, 21, 30);
    EXPECT_FALSE(Data()->IsExistAlterTime(11)) << "type 1 is still active";
    EXPECT_TRUE(Data()->IsActivateAlterSkill(10));

    Console->ClearAlterSkill(1);
    EXPECT_FALSE(Data()->IsExistAlterTime(10));
    // Clearing the type already removed skill 10, so a second switch-off returns 0 and sends no
    // further event. The recorder is not cleared in this test, so the count of one covers all of
    // it.
    EXPECT_EQ(Console->InactivateAlterSkill(10), 0);
    EXPECT_EQ(Recorder.Count(InactivateAlterSkillEvent), 1) << "only the skill that had a time";
}

TEST_F(AlterSkillsTest, TheActivationAnnouncesTheSlotsKeyAndTheAlterSkillsCoolTime)
{
    NCShortcutManager* Keys = Console->GetShortcutManager();
    const INT F1 = NCShortcutManager::GetInputKey(TEXT("F1"));
    const INT Ctrl = NCShortcutManager::GetInputKey(TEXT("Ctrl"));
    // Slot 1 is matched by Num=1 in the command, and the Ctrl modifier is what appears as
    // ctrlFlag=1 in the first expected line.
    ASSERT_TRUE(Keys->SetCommand(1, TEXT("UseShortcutItem Num=1"), F1, Ctrl, 0, TEXT("GamingStateShortcut"),
                                 TEXT("GamingState"), 1));
    // Slot 0 has a key too, but a skill there is announced without one.
    ASSERT_TRUE(Keys->SetCommand(2, TEXT("UseShortcutItem Num=0"), NCShortcutManager::GetInputKey(TEXT("F2")), 0, 0,
                                 TEXT("GamingStateShortcut"), TEXT("GamingState"), 1));
    // The cool time belongs to alter skill 20, not base skill 10, which shows whose time the event
    // carries.
    Data()->CoolTimeAddItem(20, NCCooltimeManager::COOLTIME_Skill, -1);
    Data()->CoolTimeStart(20, NCCooltimeManager::COOLTIME_Skill, 12.f, -1, 12.f);

    Console->SendGFXEventActivateAlterSkill(Pair(10, 20), 1, 30);
    Console->SendGFXEventActivateAlterSkill(Pair(10, 20), 0, 30);
    Console->SendGFXEventActivateAlterSkill(Pair(10, 20), -1, 30);
    // Slot 5 has no shortcut and skill 21 no cool time, so the key is empty and both times are 0.
    Console->SendGFXEventActivateAlterSkill(Pair(11, 21), 5, 30);
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("5130 originalSkillID=10 skillID=20 level=1 time=30 mainKey=|F1| altFlag=0 shiftFlag=0 "
                               "ctrlFlag=1 totalCoolTime=12 remainCoolTime=12"),
                          TEXT("5130 originalSkillID=10 skillID=20 level=1 time=30 mainKey=|| altFlag=0 shiftFlag=0 "
                               "ctrlFlag=0 totalCoolTime=12 remainCoolTime=12"),
                          TEXT("5130 originalSkillID=10 skillID=20 level=1 time=30 mainKey=|| altFlag=0 shiftFlag=0 "
                               "ctrlFlag=0 totalCoolTime=12 remainCoolTime=12"),
                          TEXT("5130 originalSkillID=11 skillID=21 level=1 time=30 mainKey=|| altFlag=0 shiftFlag=0 "
                               "ctrlFlag=0 totalCoolTime=0 remainCoolTime=0")}));
}

TEST_F(AlterSkillsTest, CoolTimesStartOnlyWithinTheirTotalAndReachTheAlterSkill)
{
    Data()->CoolTimeAddItem(20, NCCooltimeManager::COOLTIME_Skill, -1);
    Data()->CoolTimeAddItem(21, NCCooltimeManager::COOLTIME_Skill, -1);
    // Makes 20 the active alter skill while 21 stays inactive. Its activation event is then
    // cleared so that only cool time events are counted.
    Console->TriggerAutoAlterSkill(10, 20, 30);
    Recorder.Clear();

    // The engine plays them by name, the seconds as decimal texts.
    const INT Skill = NCCooltimeManager::COOLTIME_Skill;
    // The total comes before the remaining time, so this asks for 12 seconds left out of 10 and is
    // refused. Play still returns true, so the refusal shows only in the cool time state.
    EXPECT_TRUE(Play(TEXT("StartCoolTime"), MakeStack({20, Skill, TEXT("10"), TEXT("12"), 0})));
    // The remaining time is below the total here, but negative values are refused as well.
    EXPECT_TRUE(Play(TEXT("StartCoolTime"), MakeStack({20, Skill, TEXT("-1"), TEXT("-2"), 0})));
    EXPECT_TRUE(Play(TEXT("StartCoolTime"), MakeStack({20, Skill, TEXT("soon"), TEXT("1"), 0})));
    EXPECT_FALSE(Data()->IsCoolTimeProgressing(20, NCCooltimeManager::COOLTIME_Skill));
    // Valid times, but 21 is not an active alter skill, so no event goes out.
    EXPECT_TRUE(Play(TEXT("StartCoolTime"), MakeStack({21, Skill, TEXT("10"), TEXT("4"), 0})));
    EXPECT_EQ(Recorder.Events.Num(), 0) << "no alter skill's cool time runs yet";

    // The event carries whole seconds with the fraction cut off, not rounded: 30.5 becomes 30 and
    // 25.9 becomes 25.
    EXPECT_TRUE(Play(TEXT("StartCoolTime"), MakeStack({20, Skill, TEXT("30.5"), TEXT("25.9"), 0})));
    EXPECT_TRUE(Data()->IsCoolTimeProgressing(20, NCCooltimeManager::COOLTIME_Skill));
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("5132 skillID=20 totalCoolTime=30 remainCoolTime=25")}));

    // An item cool time runs beside the skill's to show that the reset ends skill cool times and
    // leaves items alone.
    Data()->CoolTimeAddItem(700, NCCooltimeManager::COOLTIME_Item, -1);
    Console->ReceiveUseShardGroupItem(700, -1, 5, 10);
    Console->ResetSkillCoolTime();
    EXPECT_TRUE(Data()->IsCoolTimeProgressing(700, NCCooltimeManager::COOLTIME_Item));
    EXPECT_FALSE(Data()->IsCoolTimeProgressing(20, NCCooltimeManager::COOLTIME_Skill));
}
