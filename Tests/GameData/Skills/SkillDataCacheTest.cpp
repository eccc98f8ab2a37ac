// The skill data cache: one record kept between look-ups, what its answers give for known and
// unknown skills, and the topping-skill and operate-type rules.
#include "../GameDataTest.h"
#include "SkillFixtures.h"

#include "Globals.h"
#include "GameData/NMagicSkillDataManager.h"

namespace
{
// Fills the engine's skill tables, asks the skill manager about skills and checks the answers and
// how often the engine was searched for them. LookUps asks for ids at level 1 and returns the
// growth of the engine's counter, so a request met by the manager's kept record adds nothing. The
// server type is a global that decides whether that record still holds, and TearDown puts it back
// to 0 so that no later test inherits it.
class FSkillDataCacheTest : public FGameDataTest
{
protected:
    void SetUp() override
    {
        FGameDataTest::SetUp();
        GQvGameData->SetMagicSkillData(SkillRow(10, 1));
        GQvGameData->SetMagicSkillData(SkillRow(20, 1));
        Skills = NMagicSkillDataManager::GetObj();
    }
    void TearDown() override
    {
        GQvServerType = 0;
        FGameDataTest::TearDown();
    }
    // Engine look-ups made by Ask.
    INT LookUps(std::initializer_list<INT> SkillIDs)
    {
        const INT Before = GQvGameData->GetMSDataLookUps();
        for (const INT ID : SkillIDs)
            Skills->GetMagicSkillData(ID, 1, 0);
        return GQvGameData->GetMSDataLookUps() - Before;
    }

    NMagicSkillDataManager* Skills = nullptr;
};
}

TEST_F(FSkillDataCacheTest, OnlyTheLastRecordFoundIsKept)
{
    // The first request reaches the engine and the second is met by the kept record, which also
    // serves the next line.
    EXPECT_EQ(LookUps({10, 10}), 1);
    EXPECT_EQ(LookUps({10}), 0);
    // Only one record is kept, so 20 pushes out 10 and both requests reach the engine.
    EXPECT_EQ(LookUps({20, 10}), 2);
    // A skill the engine lacks keeps the record before it.
    EXPECT_EQ(LookUps({99, 10}), 1);
}

TEST_F(FSkillDataCacheTest, AServerTypeChangeOrAResetForgetsTheRecord)
{
    LookUps({10});
    GQvServerType = 3;
    // The record of 10 was read under the earlier server type, so the first request looks it up
    // anew and the second finds it kept.
    EXPECT_EQ(LookUps({10, 10}), 1);
    Skills->ResetCache();
    EXPECT_EQ(LookUps({10}), 1);
}

TEST_F(FSkillDataCacheTest, UnknownSkillsGiveTheNeutralAnswers)
{
    const MagicSkillUniqueKey Unknown{99, 1, 0};
    EXPECT_EQ(Skills->GetMSName(Unknown), nullptr);
    // The text is filled beforehand to show that an unknown skill leaves the caller's string
    // untouched.
    FString Description(TEXT("kept"));
    Skills->MakeMSItemDescription(Unknown, Description);
    EXPECT_TEXT_EQ(Description, TEXT("kept"));
    EXPECT_EQ(Skills->GetMSIcon(99, 1, 0), nullptr);
    // The answer is -1 because 0 is a valid debuff type, as the known skill in the next test
    // shows.
    EXPECT_EQ(Skills->GetDeBuffType(99, 1, 0), -1);
    EXPECT_EQ(Skills->GetMSHpConsume(99, 1, 0), 0);
    EXPECT_EQ(Skills->GetMSOperateType(99, 1, 0), nullptr);
    EXPECT_FALSE(Skills->IsToggleSkill(99, 1, 0));
}

TEST_F(FSkillDataCacheTest, KnownSkillsAnswerFromTheirRecord)
{
    FQvMagicSkillData Row = SkillRow(30, 2, 1);
    Row.Name = TEXT("Storm");
    // A negative HP use keeps its sign in the answer.
    Row.HpConsume = -5;
    Row.MpConsume = 12;
    Row.CastRange = 600;
    Row.Debuff = 0;
    Row.OperateType = 3;
    Row.MagicType = 4;
    Row.IconPanel = TEXT("icon.panel");
    GQvGameData->SetMagicSkillData(Row);
    EXPECT_TEXT_EQ(FString(Skills->GetMSName({30, 2, 1})), TEXT("Storm"));
    EXPECT_EQ(Skills->GetMSHpConsume(30, 2, 1), -5);
    EXPECT_EQ(Skills->GetMSMpConsume(30, 2, 1), 12);
    EXPECT_EQ(Skills->GetMSCastRange(30, 2, 1), 600);
    EXPECT_EQ(Skills->GetDeBuffType(30, 2, 1), 0);
    // Operate type 3 counts as toggle and as trigger, so the two answers do not exclude each
    // other.
    EXPECT_TRUE(Skills->IsToggleSkill(30, 2, 1));
    EXPECT_TRUE(Skills->IsTriggerSkill(30, 2, 1));
    EXPECT_FALSE(Skills->IsSongDance(30, 2, 1));
    // An empty icon name is no icon, not an empty text.
    EXPECT_EQ(Skills->GetMSIcon(30, 2, 1), nullptr);
    EXPECT_TEXT_EQ(FString(Skills->GetMSIconPanel(30, 2, 1)), TEXT("icon.panel"));
    EXPECT_EQ(Skills->GetMSUltimateSkillLevel(30, 2, 1), 0);
}

TEST_F(FSkillDataCacheTest, TheOperateTypeCaptionFollowsOperateAndMagicType)
{
    // The order must follow EOperateTypeCaption, since the loop below turns the index into the
    // enum value.
    const TCHAR* Captions[] = {TEXT("active"), TEXT("ordinary"), TEXT("song"), TEXT("other"), TEXT("passive")};
    for (INT Caption = 0; Caption < FQvGameData::OPCAPTION_Count; ++Caption)
        GQvGameData->SetOperateTypeCaption(static_cast<FQvGameData::EOperateTypeCaption>(Caption), Captions[Caption]);
    struct FRow
    {
        BYTE OperateType;
        BYTE MagicType;
        const TCHAR* Caption;
    };
    // Operate types 4 and 3 give passive and ordinary in these rows. Under operate type 2 the
    // magic type decides: 0 and 6 are active, 3 is song, 1 and 4 are other. So magic type 3 gives
    // song in one row and passive in another.
    const FRow Rows[] = {
        {4, 3, TEXT("passive")}, {2, 0, TEXT("active")}, {2, 6, TEXT("active")}, {3, 0, TEXT("ordinary")},
        {2, 3, TEXT("song")},    {2, 1, TEXT("other")},  {2, 4, TEXT("other")},
    };
    INT ID = 100;
    for (const FRow& Row : Rows)
    {
        // A new id for each row keeps the record cached for the row before from answering.
        FQvMagicSkillData Skill = SkillRow(++ID, 1);
        Skill.OperateType = Row.OperateType;
        Skill.MagicType = Row.MagicType;
        GQvGameData->SetMagicSkillData(Skill);
        EXPECT_TEXT_EQ(FString(Skills->GetMSOperateType(ID, 1, 0)), Row.Caption)
            << "operate type " << INT(Row.OperateType) << ", magic type " << INT(Row.MagicType);
    }
}

TEST_F(FSkillDataCacheTest, AToppingSkillMatchesItsIdLevelAndSubLevel)
{
    EXPECT_FALSE(Skills->IsToppingSkill(7, 1, 0));
    FQvToppingSkillData Row;
    Row.SkillID = 7;
    Row.Level = 2;
    Row.SubLevel = 0;
    GQvGameData->AddToppingSkillData(Row);
    Row.Level = 1;
    Row.SubLevel = 5;
    GQvGameData->AddToppingSkillData(Row);
    // Level 1 stands in one row and sub-level 0 in the other. All three values must match within a
    // single row.
    EXPECT_FALSE(Skills->IsToppingSkill(7, 1, 0));
    EXPECT_TRUE(Skills->IsToppingSkill(7, 2, 0));
    EXPECT_TRUE(Skills->IsToppingSkill(7, 1, 5));
}
