// Alter times and cool times through the central cache, over a fake clock.
#include "../GameDataTest.h"
#include "SkillFixtures.h"

#include "Time.h"
#include "GameData/NCDataManager.h"
#include "ItemWindows/NAlterTimeIcon.h"
#include "ItemWindows/NCCoolTimeIcon.h"

namespace
{
constexpr INT CoolItem = 1;
constexpr INT CoolSkill = 2;
constexpr INT CoolAction = 3;

class FAlterCoolTimeTest : public FDataManagerTest
{
protected:
    void SetUp() override
    {
        appUseFakeClock(1000.0, 0);
        FDataManagerTest::SetUp();
    }
    void TearDown() override
    {
        FDataManagerTest::TearDown();
        appUseRealClock();
    }
};
}

TEST_F(FAlterCoolTimeTest, AnAlterTimeRunsFromItsStartUntilItsSecondsAreOver)
{
    EXPECT_EQ(Data->AlterTimeStart(10, 5.f), 0);
    EXPECT_EQ(Data->AlterTimeAddItem(10, 11), 1);
    EXPECT_FALSE(Data->IsExistAlterTime(10));
    EXPECT_EQ(Data->AlterTimeStart(10, 5.9f), 1);
    EXPECT_TRUE(Data->IsExistAlterTime(10));
    EXPECT_TRUE(Data->IsActivateAlterSkill(10));
    NAlterTimeIcon* Overlay = Data->AlterTimeFindItemUsingOriginalClassID(10);
    ASSERT_NE(Overlay, nullptr);
    appAdvanceFakeClock(4.5);
    Overlay->Update();
    EXPECT_TRUE(Data->IsActivateAlterSkill(10));
    // A query reads the remaining time as the overlay's last update (the drawer's paint) left it.
    appAdvanceFakeClock(0.5);
    EXPECT_TRUE(Data->IsExistAlterTime(10));
    EXPECT_TRUE(Data->IsActivateAlterSkill(10));
    EXPECT_FALSE(Overlay->IsInvalid());
    Overlay->Update();
    EXPECT_FALSE(Data->IsExistAlterTime(10));
    EXPECT_FALSE(Data->IsActivateAlterSkill(10));
    EXPECT_EQ(Data->AlterTimeFindItemUsingOriginalClassID(10), Overlay);
    EXPECT_EQ(Overlay->GetAlteredClassID(), 11);

    // A second add keeps the one overlay, set up anew.
    Data->AlterTimeAddItem(10, 12);
    EXPECT_EQ(Data->AlterTimeFindItemUsingOriginalClassID(10), Overlay);
    EXPECT_EQ(Overlay->GetAlteredClassID(), 12);
    EXPECT_EQ(Data->AlterTimeRemoveItem(10), 1);
    EXPECT_EQ(Data->AlterTimeRemoveItem(10), 0);
    EXPECT_EQ(Data->AlterTimeFindItemUsingOriginalClassID(10), nullptr);
}

TEST_F(FAlterCoolTimeTest, InvalidationTakesATypeOnlyWhenNoOverlayIsLeftValid)
{
    Data->AlterTimeAddItem(10, 11);
    Data->AlterTimeStart(10, 60.f);
    struct FStep
    {
        INT Type;
        INT Result;
        UBOOL bStillActive;
    };
    // Type 5 is refused while the overlay is valid; type 0 invalidates it; then any type is taken.
    const FStep Steps[] = {{5, 0, 1}, {0, 1, 0}, {5, 1, 0}, {6, 1, 0}, {6, 1, 0}};
    for (const FStep& Step : Steps)
    {
        EXPECT_EQ(Data->SetInvalidAlterSkill(Step.Type), Step.Result) << "type " << Step.Type;
        EXPECT_EQ(Data->IsActivateAlterSkill(10), Step.bStillActive) << "type " << Step.Type;
    }
    TArray<INT> Invalid;
    EXPECT_EQ(Data->GetInvalidAlterSkillList(Invalid), 1);
    EXPECT_EQ(Invalid, TArray<INT>{10});
    // A restart of the timer makes the overlay valid again.
    Data->AlterTimeStart(10, 60.f);
    EXPECT_TRUE(Data->IsActivateAlterSkill(10));
    Data->GetInvalidAlterSkillList(Invalid);
    EXPECT_EQ(Invalid.Num(), 0);
}

TEST_F(FAlterCoolTimeTest, AnAlteredSkillsCoolTimeIsSeen)
{
    Data->AlterTimeAddItem(10, 11);
    Data->CoolTimeAddItem(11, CoolSkill, -1);
    EXPECT_FALSE(Data->IsExistAlterSkillStartedCoolTime());
    Data->CoolTimeStart(11, CoolSkill, 0.f, -1, 3.f);
    EXPECT_TRUE(Data->IsExistAlterSkillStartedCoolTime());
    appAdvanceFakeClock(3.01);
    EXPECT_FALSE(Data->IsExistAlterSkillStartedCoolTime());
}

TEST_F(FAlterCoolTimeTest, AReuseGroupStartsTogether)
{
    Data->CoolTimeAddItem(100, CoolItem, 7);
    Data->CoolTimeAddItem(101, CoolItem, 7);
    Data->CoolTimeAddItem(102, CoolItem, -1);
    // An id never added, with the group: every record of the group starts, none is made.
    Data->CoolTimeStart(555, CoolItem, 0.f, 7, 10.f);
    EXPECT_TRUE(Data->IsCoolTimeProgressing(100, CoolItem));
    EXPECT_TRUE(Data->IsCoolTimeProgressing(101, CoolItem));
    EXPECT_FALSE(Data->IsCoolTimeProgressing(102, CoolItem));
    EXPECT_EQ(Data->CoolTimeFindItem(555, CoolItem, nullptr), 0);
    appAdvanceFakeClock(10.01);
    EXPECT_FALSE(Data->IsCoolTimeProgressing(100, CoolItem));

    // A grouped record starts its group; an ungrouped one only itself.
    Data->CoolTimeStart(101, CoolItem, 4.f, -1, 10.f);
    EXPECT_TRUE(Data->IsCoolTimeProgressing(100, CoolItem));
    NCCoolTimeIcon* Record = nullptr;
    ASSERT_EQ(Data->CoolTimeFindItem(100, CoolItem, &Record), 1);
    EXPECT_EQ(Record->GetRemainingTime(), 4);
    appAdvanceFakeClock(4.01);
    Data->CoolTimeStart(102, CoolItem, 0.f, 7, 10.f);
    EXPECT_TRUE(Data->IsCoolTimeProgressing(102, CoolItem));
    EXPECT_FALSE(Data->IsCoolTimeProgressing(100, CoolItem));
}

TEST_F(FAlterCoolTimeTest, BadTimesAndKindsStartNothing)
{
    Data->CoolTimeAddItem(100, CoolItem, -1);
    Data->CoolTimeStart(100, CoolItem, 12.f, -1, 10.f);
    Data->CoolTimeStart(100, CoolItem, 0.f, -1, -1.f);
    EXPECT_FALSE(Data->IsCoolTimeProgressing(100, CoolItem));
    EXPECT_EQ(Data->CoolTimeAddItem(100, 5, -1), nullptr);
    NCCoolTimeIcon* Record = reinterpret_cast<NCCoolTimeIcon*>(1);
    EXPECT_EQ(Data->CoolTimeFindItem(100, 0, &Record), 0);
    EXPECT_EQ(Record, nullptr);
    // Kinds other than skill and action look among the items when asked whether they run; kind 4
    // never counts.
    Data->CoolTimeStart(100, CoolItem, 0.f, -1, 10.f);
    EXPECT_TRUE(Data->IsCoolTimeProgressing(100, 0));
    EXPECT_TRUE(Data->IsCoolTimeProgressing(100, 5));
    EXPECT_FALSE(Data->IsCoolTimeProgressing(100, 4));
}

TEST_F(FAlterCoolTimeTest, AResetEndsOnlySkillCoolTimesAndAClearDeletesEveryRecord)
{
    Data->CoolTimeAddItem(1, CoolItem, -1);
    Data->CoolTimeAddItem(1, CoolSkill, -1);
    Data->CoolTimeAddItem(1, CoolAction, -1);
    for (const INT Kind : {CoolItem, CoolSkill, CoolAction})
        Data->CoolTimeStart(1, Kind, 0.f, -1, 30.f);
    Data->CoolTimeReset();
    EXPECT_TRUE(Data->IsCoolTimeProgressing(1, CoolItem));
    EXPECT_FALSE(Data->IsCoolTimeProgressing(1, CoolSkill));
    EXPECT_TRUE(Data->IsCoolTimeProgressing(1, CoolAction));
    // The later add's group holds.
    Data->CoolTimeAddItem(1, CoolItem, 9);
    NCCoolTimeIcon* Record = nullptr;
    Data->CoolTimeFindItem(1, CoolItem, &Record);
    EXPECT_EQ(Record->ReuseGroup, 9);
    Data->Clear();
    for (const INT Kind : {CoolItem, CoolSkill, CoolAction})
        EXPECT_EQ(Data->CoolTimeFindItem(1, Kind, nullptr), 0);
}
