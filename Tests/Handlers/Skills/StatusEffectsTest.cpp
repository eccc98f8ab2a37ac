// The status-effect lists: each receiver's event with its keys in order, the player's buff list,
// the entries dropped without a gap, and messages whose counts the values cannot fill.
#include "../HandlerTest.h"

#include "GameData.h"
#include "TargetingScene.h"
#include "GameData/NCDataManager.h"
#include "GameData/NMagicSkillDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/TargetingEventIDs.h"

// Plays status lists as flat rows of numbers to their receivers and checks the three things that
// can follow: the event with its keys, the player's buff list in the data manager, and the alter
// skills that a target's effects switch on or off. A list starts with its count, after the
// target's id where there is one, and the receiver works through the entries, looks up their texts
// and raises one event. The player's own list also replaces the stored buffs. Lists that can't be
// read in full must leave events and buffs untouched, so several tests store one buff first and
// look for it afterwards.
class StatusEffectsTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // The only skill with data. An entry for 1068 at level 3 gets its texts, while the entry
        // for skill 4 shows that a missing row gives empty ones.
        FQvMagicSkillData Might;
        Might.SkillID = 1068;
        Might.SkillLevel = 3;
        Might.Name = TEXT("Might");
        Might.TexName = TEXT("icon.skill_1068");
        Might.Description = TEXT("P. Atk. +8%");
        GQvGameData->SetMagicSkillData(Might);
        Recorder.Listen({AbnormalStatusEvent, EtcStatusEvent, ShortStatusEvent, TargetAbnormalStatusEvent});
    }
};

TEST_F(StatusEffectsTest, EachListRaisesItsEventWithItsKeysInOrder)
{
    // The ServerID=100 in the first expected event is the id of this scene's player.
    FTargetingScene Scene(Engine);
    const struct
    {
        const TCHAR* Receiver;
        // Values per entry differ by list: five for the abnormal list (id, level, sub-level,
        // caster, time), four for the short one (the same without the caster), two for the etc
        // list (id, level) and six for a target's. In the target's entry the fourth value, 77, is
        // read but does not appear in the event.
        std::initializer_list<FStackValue> Values;
        // In the short list the second entry has id 0 and is dropped: the third one moves up to
        // index 1, and Max, written last, says 2 instead of the 3 received. The etc list has no
        // times and reports -1. The clearing receivers raise the same event numbers with Max=0
        // alone.
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("AddAbnormalStatus"), {2, 1068, 3, 0, 500, 120, 4, 1, 0, 0, 30},
         TEXT("950 ServerID=100 Max=2 ClassID_0=1068 SkillLevel_0=3 SkillSubLevel_0=0 SpellerID_0=500 "
              "RemainTime_0=120 Name_0=|Might| IconName_0=|icon.skill_1068| Description_0=|P. Atk. +8%| ClassID_1=4 "
              "SkillLevel_1=1 SkillSubLevel_1=0 SpellerID_1=0 RemainTime_1=30 Name_1=|| IconName_1=|| "
              "Description_1=||")},
        {TEXT("AddShortStatus"), {3, 1068, 3, 0, 15, 0, 1, 0, 9, 4, 1, 0, 7},
         TEXT("970 ClassID_0=1068 SkillLevel_0=3 SkillSubLevel_0=0 RemainTime_0=15 Name_0=|Might| "
              "IconName_0=|icon.skill_1068| Description_0=|P. Atk. +8%| ClassID_1=4 SkillLevel_1=1 SkillSubLevel_1=0 "
              "RemainTime_1=7 Name_1=|| IconName_1=|| Description_1=|| Max=2")},
        {TEXT("AddEtcStatus"), {1, 1068, 3},
         TEXT("960 Max=1 ClassID_0=1068 SkillLevel_0=3 RemainTime_0=-1 Name_0=|Might| IconName_0=|icon.skill_1068| "
              "Description_0=|P. Atk. +8%|")},
        {TEXT("AddTargetAbnormalStatus"), {200, 1, 1068, 3, 0, 77, 90, 1},
         TEXT("5120 ID=200 Max=1 ClassID_0=1068 Level_0=3 SubLevel_0=0 Sec_0=90 Ownership_0=1")},
        {TEXT("ClearAbnormalStatus"), {}, TEXT("950 Max=0")},
        {TEXT("ClearShortStatus"), {}, TEXT("970 Max=0")},
        {TEXT("ClearEtcStatus"), {}, TEXT("960 Max=0")},
    };
    for (const auto& Case : Cases)
    {
        // Each case expects exactly one line, so the events of the case before are removed.
        Recorder.Clear();
        Play(Case.Receiver, Case.Values);
        EXPECT_TEXT_EQ(Recorder.Lines(), Lines({Case.Expected})) << Utf8(Case.Receiver);
    }
}

TEST_F(StatusEffectsTest, ThePlayersListReplacesTheBuffsAndMarksCasterConditionsChanged)
{
    NCDataManager* Data = Console->GetDataManager();
    NMagicSkillDataManager* Skills = NMagicSkillDataManager::GetObj();
    // Brings the conditions to a clean state, so that the mark checked at the end can only come
    // from the two lists below.
    Skills->ApplyCondition();
    ASSERT_FALSE(Skills->GetConditionManager().IsDirty());
    Play(TEXT("AddAbnormalStatus"), {2, 1068, 3, 0, 500, 120, 4, 1, 0, 0, 30});
    // The second list holds one entry. If lists were added up the count would be 3, and if the old
    // entries stayed it would be 2.
    Play(TEXT("AddAbnormalStatus"), {1, 1068, 3, 0, 500, 110});
    ASSERT_EQ(Data->BuffGetCount(), 1);
    EXPECT_EQ(Data->BuffGetClassID(0), 1068);
    // The stored buff has level 3 and the question asks for level 2: a higher level meets it.
    EXPECT_TRUE(Data->HaveBuff({1068, 2, 0}));
    EXPECT_TRUE(Skills->GetConditionManager().IsDirty());
}

TEST_F(StatusEffectsTest, APlayersListIsReadFromItsStartWhateverReadItBefore)
{
    // The receivers are called through member pointers and not by name, because the test has to
    // hand over a stack that was already read.
    for (void (NConsoleWnd::*Receiver)(QvParamStack&) :
         {&NConsoleWnd::AddAbnormalStatus, &NConsoleWnd::AddShortStatus, &NConsoleWnd::AddEtcStatus})
    {
        QvParamStack Stack = MakeStack({1, 1068, 3, 0, 500, 120});
        // Reads the stack to its end. A receiver that went on from there would find no values, so
        // each has to go back to the start by itself.
        while (Stack.Remaining() > 0)
            Stack.Top();
        (Console->*Receiver)(Stack);
    }
    // Just the abnormal list fills the buffs; the short and the etc list raise their events and
    // leave the count at 1.
    EXPECT_EQ(Console->GetDataManager()->BuffGetCount(), 1);
    const TArray<FString> Raised = Recorder.Lines();
    ASSERT_EQ(Raised.Num(), 3);
    for (const FString& Line : Raised)
        EXPECT_NE(Line.InStr(TEXT("ClassID_0=1068")), -1) << Utf8(*Line);
}

TEST_F(StatusEffectsTest, TheObserverOfAnOlympiadMatchKeepsItsList)
{
    Play(TEXT("AddAbnormalStatus"), {1, 1068, 3, 0, 500, 120});
    ++GTicks;
    Console->SetUIState(TEXT("OlympiadObserverState"), 0);
    // The state is kept in capitals whatever case it was set in. Asserted, since the rest means
    // nothing unless the state was really entered.
    ASSERT_TEXT_EQ(Console->GetUIState(), TEXT("OLYMPIADOBSERVERSTATE"));
    Recorder.Clear();
    // For a player an empty list would clear the buffs. In the observer state it is skipped whole,
    // so the buff stays and no event is raised.
    Play(TEXT("AddAbnormalStatus"), {0});
    EXPECT_EQ(Console->GetDataManager()->BuffGetCount(), 1);
    EXPECT_EQ(Recorder.Count(AbnormalStatusEvent), 0);
}

TEST_F(StatusEffectsTest, AListLongerThanItsValuesChangesNothing)
{
    Play(TEXT("AddAbnormalStatus"), {1, 1068, 3, 0, 500, 120});
    Recorder.Clear();
    // A count of 3 needs 15, 12 and 6 values in these lists, but only five follow. The first entry
    // is complete in each, yet it isn't raised either: the message counts as a whole or not at
    // all.
    for (const TCHAR* Receiver : {TEXT("AddAbnormalStatus"), TEXT("AddShortStatus"), TEXT("AddEtcStatus")})
        Play(Receiver, {3, 1068, 3, 0, 500, 120});
    Play(TEXT("AddTargetAbnormalStatus"), {200, 2, 1068, 3, 0, 77, 90, 1});
    // A negative count is dropped like one that is too large and is not taken for an empty list.
    Play(TEXT("AddShortStatus"), {-1});
    EXPECT_TEXT_EQ(Recorder.Lines(), TArray<FString>());
    EXPECT_EQ(Console->GetDataManager()->BuffGetCount(), 1);
}

TEST_F(StatusEffectsTest, ATargetsEffectsSwitchAlterSkillsOnOnlyWhereTheyMay)
{
    FTargetingScene Scene(Engine);
    // Ties the skill 10 to the trigger 77, the number the effects below carry as their fourth
    // value.
    GQvGameData->SetAlterSkillData(1, FQvAlterSkillData{10, 20, 1, 77});
    auto* Learned = new NCSkillStateCache::FCurrentSkill;
    Learned->SkillID = 10;
    TArray<NCSkillStateCache::FCurrentSkill*> Skills;
    Skills.AddItem(Learned);
    NCDataManager* Data = Console->GetDataManager();
    Data->SetCurrentSkill(Skills);
    const struct
    {
        const TCHAR* Name;
        User* Selected;
        INT TargetID;
        UBOOL bTargetCounts;
        INT ServerType;
        // The unknown target 300 expects 1 because its list is ignored and the switch keeps the
        // state it was given at the start of the case. In the other cases the list is judged anew.
        UBOOL bActive;
    } Cases[] = {
        {TEXT("a target whose effects count"), &Scene.Other, 200, 1, 0, 1},
        {TEXT("a target whose effects do not"), &Scene.Other, 200, 0, 0, 0},
        {TEXT("a target the engine does not know"), &Scene.Other, 300, 0, 0, 1},
        {TEXT("the server type without alter skills"), &Scene.Other, 200, 1, 2, 0},
        {TEXT("the player selected itself"), &Scene.Player, 100, 1, 0, 0},
    };
    for (const auto& Case : Cases)
    {
        // Each case starts with the alter skill on, so that a list without it switches it off.
        Console->ClearAlterSkill(1);
        // The first list of a case runs with all conditions met: server type 0, the target
        // selected and its effects counting. What the case itself changes must wait until the
        // assertion below has passed.
        GQvServerType = 0;
        Scene.Select(&Scene.Other);
        Scene.Other.bStatusActivatesAlterSkills = 1;
        Play(TEXT("AddTargetAbnormalStatus"), {200, 1, 1068, 3, 0, 77, 90, 1});
        ASSERT_TRUE(Data->IsActivateAlterSkill(10)) << Utf8(Case.Name);

        Scene.Select(Case.Selected);
        // Both characters get the flag, so when the player has selected itself it is the selection
        // that decides and not a missing flag.
        Scene.Other.bStatusActivatesAlterSkills = Case.bTargetCounts;
        Scene.Player.bStatusActivatesAlterSkills = Case.bTargetCounts;
        GQvServerType = Case.ServerType;
        Play(TEXT("AddTargetAbnormalStatus"), {Case.TargetID, 1, 1068, 3, 0, 77, 90, 1});
        EXPECT_EQ(Data->IsActivateAlterSkill(10), Case.bActive) << Utf8(Case.Name);
    }
    GQvServerType = 0;
    Scene.Select(&Scene.Other);
    Scene.Other.bStatusActivatesAlterSkills = 1;
    // Server type, selection and flag all allow the switch here; only the trigger 78 doesn't fit
    // the 77 of the alter skill's row.
    Play(TEXT("AddTargetAbnormalStatus"), {200, 1, 1068, 3, 0, 78, 90, 1});
    EXPECT_FALSE(Data->IsActivateAlterSkill(10)) << "an effect of another trigger switches it off";
}
