// UUIDATA_SKILL through the call builder: a skill's texts, costs and enchant data, the walk over
// the skill table, the learned skills and the topping-skill records.
#include "DataNativesTest.h"

#include "Binding/ScriptStructsSkill.h"
#include "../Skills/SkillFixtures.h"

namespace
{
constexpr INT SkillMight = 10;
// SetUp stores no row under this id, so tests use it to reach the answers given for a skill that
// is not in the table.
constexpr INT SkillAbsent = 999;

// Each test starts with three rows of one skill id: level 2 plain, level 2 with sub-level 1001,
// and level 3 with sub-level 0. Tests that count or walk the table rely on exactly these rows.
class SkillNativesTest : public FDataNativesTest
{
protected:
    void SetUp() override
    {
        FDataNativesTest::SetUp();
        FQvMagicSkillData Might = SkillRow(SkillMight, 2);
        Might.Name = TEXT("Might");
        Might.TexName = TEXT("icon.might");
        Might.Description = TEXT("Raises power.");
        Might.HpConsume = 5;
        Might.MpConsume = 30;
        Might.CastRange = 600;
        GQvGameData->SetMagicSkillData(Might);
        // Copying the plain row keeps its name, icon and costs, so the two level 2 rows differ
        // only in sub-level and enchant fields.
        FQvMagicSkillData Enchanted = Might;
        Enchanted.SkillSubLevel = 1001;
        Enchanted.EnchantName = TEXT("Power +1");
        Enchanted.EnchantIcon = TEXT("icon.might_e");
        Enchanted.EnchantSkillLevel = 1;
        GQvGameData->SetMagicSkillData(Enchanted);
        // This row keeps the enchant texts copied from the row above although its sub-level is 0.
        // An empty enchant answer for it therefore comes from the sub-level, not from empty
        // fields.
        FQvMagicSkillData AtSubLevelZero = Enchanted;
        AtSubLevelZero.SkillLevel = 3;
        AtSubLevelZero.SkillSubLevel = 0;
        GQvGameData->SetMagicSkillData(AtSubLevelZero);
    }

    // Adds the id, level and sub-level in that order and returns the call, so that a test can
    // append further arguments, as the topping lookup does with its output record.
    static FScriptCall& AddSkill(FScriptCall& Call, INT SkillID, INT Level, INT SubLevel)
    {
        return Call.Struct(ScriptID(SkillID)).Int(Level).Int(SubLevel);
    }
    static FArguments Skill(INT SkillID, INT Level, INT SubLevel)
    {
        // The captures are by value because the returned function runs after this one has ended
        // and its parameters are gone.
        return [=](FScriptCall& Call) { AddSkill(Call, SkillID, Level, SubLevel); };
    }

    // Makes the learned skills.
    void Learn(std::initializer_list<INT> SkillIDs)
    {
        TArray<NCSkillStateCache::FCurrentSkill*> Nodes;
        for (INT SkillID : SkillIDs)
        {
            auto* Node = new NCSkillStateCache::FCurrentSkill;
            Node->SkillID = SkillID;
            Nodes.AddItem(Node);
        }
        Console->GetDataManager()->SetCurrentSkill(Nodes);
    }

    static FQvToppingSkillData Topping(INT SkillID, INT Level, INT SubLevel, INT Extra, INT bDefault)
    {
        FQvToppingSkillData Row;
        Row.SkillID = SkillID;
        Row.Level = Level;
        Row.SubLevel = SubLevel;
        Row.ExtraValue = Extra;
        Row.bDefault = bDefault;
        return Row;
    }
};

TEST_F(SkillNativesTest, TextsAndCostsOfTheSkillOrTheirNeutralAnswer)
{
    struct FTextCase
    {
        const TCHAR* Native;
        const TCHAR* Found;
    };
    for (const FTextCase& Case : {FTextCase{TEXT("GetName"), TEXT("Might")}, FTextCase{TEXT("GetIconName"), TEXT("icon.might")},
                                  FTextCase{TEXT("GetDescription"), TEXT("Raises power.")}})
    {
        // The last argument matches no expected answer, here or for the absent skill, so a result
        // still holding it fails the check.
        EXPECT_TEXT_EQ(SkillNatives::Call<FString>(Case.Native, Skill(SkillMight, 2, 0), FString(TEXT("x"))), Case.Found)
            << FString(Case.Native).ToUtf8();
        EXPECT_TEXT_EQ(SkillNatives::Call<FString>(Case.Native, Skill(SkillAbsent, 2, 0), FString(TEXT("x"))), TEXT(""))
            << FString(Case.Native).ToUtf8();
    }
    struct FNumberCase
    {
        const TCHAR* Native;
        INT Found;
    };
    // SetUp leaves the ultimate level alone, so 0 is expected even for the stored skill; only the
    // difference from 77 shows that an answer was given.
    for (const FNumberCase& Case : {FNumberCase{TEXT("GetHpConsume"), 5}, FNumberCase{TEXT("GetMpConsume"), 30},
                                    FNumberCase{TEXT("GetCastRange"), 600}, FNumberCase{TEXT("GetUltimateSkillLevel"), 0}})
    {
        EXPECT_EQ(SkillNatives::Call<INT>(Case.Native, Skill(SkillMight, 2, 0), 77), Case.Found)
            << FString(Case.Native).ToUtf8();
        EXPECT_EQ(SkillNatives::Call<INT>(Case.Native, Skill(SkillAbsent, 2, 0), 77), 0) << FString(Case.Native).ToUtf8();
    }
    // All captions get the same text, so the check does not depend on which caption the row's
    // operate type selects.
    for (INT Caption = 0; Caption < FQvGameData::OPCAPTION_Count; ++Caption)
        GQvGameData->SetOperateTypeCaption(static_cast<FQvGameData::EOperateTypeCaption>(Caption), TEXT("Magic"));
    EXPECT_TEXT_EQ(SkillNatives::Call<FString>(TEXT("GetOperateType"), Skill(SkillMight, 2, 0)), TEXT("Magic"));
    EXPECT_TEXT_EQ(SkillNatives::Call<FString>(TEXT("GetOperateType"), Skill(SkillAbsent, 2, 0), FString(TEXT("x"))),
                   TEXT(""));
}

TEST_F(SkillNativesTest, EnchantDataOnlyForAnEnchantedRow)
{
    struct FCase
    {
        INT Level;
        INT SubLevel;
        const TCHAR* Name;
        const TCHAR* Icon;
        INT EnchantLevel;
    };
    // The cases are an enchanted row, a stored row with sub-level 0 that still holds enchant
    // texts, and a level with no row. Only the first gives its data; the other two give empty
    // texts and 0.
    for (const FCase& Case : {FCase{2, 1001, TEXT("Power +1"), TEXT("icon.might_e"), 1}, FCase{3, 0, TEXT(""), TEXT(""), 0},
                              FCase{4, 1001, TEXT(""), TEXT(""), 0}})
    {
        EXPECT_TEXT_EQ(SkillNatives::Call<FString>(TEXT("GetEnchantName"), Skill(SkillMight, Case.Level, Case.SubLevel)),
                       Case.Name);
        EXPECT_TEXT_EQ(SkillNatives::Call<FString>(TEXT("GetEnchantIcon"), Skill(SkillMight, Case.Level, Case.SubLevel)),
                       Case.Icon);
        EXPECT_EQ(SkillNatives::Call<INT>(TEXT("GetEnchantSkillLevel"), Skill(SkillMight, Case.Level, Case.SubLevel), 77),
                  Case.EnchantLevel);
    }
}

TEST_F(SkillNativesTest, LearnedSkillsReplaceTheScriptsList)
{
    // The list starts with two stale entries. With nothing learned it must come back empty, which
    // shows that the native replaces the contents instead of appending to them.
    TArray<FItemID> Skills = {ScriptID(1, 1), ScriptID(2, 2)};
    const auto CurrentList = [&] { Run<UUIDATA_SKILL>(TEXT("GetCurrentSkillList"), [&](FScriptCall& Call) { Call.Variable(Skills); }); };
    CurrentList();
    EXPECT_EQ(Skills.Num(), 0);

    Learn({SkillMight, 20});
    CurrentList();
    ASSERT_EQ(Skills.Num(), 2);
    EXPECT_EQ(Skills[0].ClassID, SkillMight);
    EXPECT_EQ(Skills[1].ClassID, 20);
    // The entry that stood here before had server id 2, so 0 shows that the whole id was
    // rewritten.
    EXPECT_EQ(Skills[1].ServerID, 0);

    // Skill 20 is in the learned list set above and 21 is not. The preset 7 is neither of the two
    // answers.
    EXPECT_EQ(SkillNatives::Call<UBOOL>(TEXT("SkillIsNewOrUp"), IDAndInts(20), 7), 1);
    EXPECT_EQ(SkillNatives::Call<UBOOL>(TEXT("SkillIsNewOrUp"), IDAndInts(21), 7), 0);
}

TEST_F(SkillNativesTest, TheWalkOverTheSkillTableGivesIDsWithServerIDZero)
{
    // Rows are counted, not distinct ids: the three rows all belong to one skill.
    EXPECT_EQ(SkillNatives::Call<INT>(TEXT("GetDataCount")), 3);
    const FItemID First = SkillNatives::Call<FItemID>(TEXT("GetFirstID"), {}, ScriptID(5, 5));
    EXPECT_EQ(First.ClassID, SkillMight);
    EXPECT_EQ(First.ServerID, 0);
    // The position is kept between calls, so GetFirstID has to come first. The walk goes row by
    // row, so the same id appears twice more for the remaining rows, and then -1 marks the end.
    for (INT Expected : {SkillMight, SkillMight, -1})
        EXPECT_EQ(SkillNatives::Call<FItemID>(TEXT("GetNextID")).ClassID, Expected);
}

TEST_F(SkillNativesTest, ToppingRecordsFillOnlyWhenFound)
{
    GQvGameData->AddToppingSkillData(Topping(SkillMight, 1, 0, 4, 1));
    GQvGameData->AddToppingSkillData(Topping(SkillMight, 2, 0, 9, 0));
    GQvGameData->AddToppingSkillData(Topping(30, 1, 0, 5, 1));

    // The record is filled with recognisable values beforehand, so the checks can tell which
    // fields a lookup writes and which it leaves alone.
    FToppingSkillExtraInfo Info;
    Info.ExtraValue = -5;
    Info.bExtraFlag = 1;
    Info.FlagWordRest = 0x55;
    const auto Find = [&](INT SkillID, INT Level, INT SubLevel) {
        return SkillNatives::Call<UBOOL>(TEXT("GetToppingSkillExtraInfo"), [&](FScriptCall& Call) {
            AddSkill(Call, SkillID, Level, SubLevel).Variable(Info);
        }, 7);
    };
    // Skill 10 has topping records for levels 1 and 2 only, so level 3 answers 0 and the preset -5
    // stays.
    EXPECT_EQ(Find(SkillMight, 3, 0), 0);
    EXPECT_EQ(Info.ExtraValue, -5);
    EXPECT_EQ(Find(SkillMight, 2, 0), 1);
    EXPECT_EQ(Info.Key1, SkillMight);
    EXPECT_EQ(Info.Key2, 2);
    EXPECT_EQ(Info.ExtraValue, 9);
    // The level 2 record was made with bDefault 0, so the flag preset to 1 is cleared, while the
    // rest of the flag word keeps 0x55.
    EXPECT_EQ(Info.bExtraFlag, 0u);
    EXPECT_EQ(Info.FlagWordRest, 0x55u);
    EXPECT_EQ(SkillNatives::Call<UBOOL>(TEXT("IsToppingSkill"), Skill(SkillMight, 2, 0), 7), 1);
    // The sub-level has to match as well: the same skill and level with sub-level 1 is not found.
    EXPECT_EQ(SkillNatives::Call<UBOOL>(TEXT("IsToppingSkill"), Skill(SkillMight, 2, 1), 7), 0);

    // The default walk: the rows with the default flag, then false.
    TArray<INT> Defaults;
    // The id is collected only on success, because a failed call leaves the previous record in
    // Info and would add its id again.
    const auto Walk = [&](const TCHAR* Native) {
        const UBOOL bFound = SkillNatives::Call<UBOOL>(Native, [&](FScriptCall& Call) { Call.Variable(Info); }, 7);
        if (bFound)
            Defaults.AddItem(Info.Key1);
        return bFound;
    };
    // Asking for the next record before the first was requested answers 0, and nothing is
    // collected.
    EXPECT_EQ(Walk(TEXT("GetNextDefaultToppingSkillExtraInfo")), 0);
    EXPECT_EQ(Walk(TEXT("GetFirstDefaultToppingSkillExtraInfo")), 1);
    while (Walk(TEXT("GetNextDefaultToppingSkillExtraInfo")))
    {
    }
    // Skill 10 appears once, for its level 1 record; its level 2 record lacks the default flag and
    // is skipped.
    EXPECT_EQ(Defaults, (TArray<INT>{SkillMight, 30}));
    EXPECT_EQ(Info.bExtraFlag, 1u);
}

TEST_F(SkillNativesTest, AlchemySkillsAreThoseOfOperateTypeFour)
{
    FQvMagicSkillData Mix = SkillRow(40, 1);
    Mix.OperateType = 4;
    GQvGameData->SetMagicSkillData(Mix);
    const auto IsAlchemy = [](INT SkillID) {
        // The 1 passed after the id matches the level of the row stored above for skill 40.
        return SkillNatives::Call<UBOOL>(TEXT("IsAlchemySkill"), IDAndInts(SkillID, {1}), 7);
    };
    EXPECT_EQ(IsAlchemy(40), 1);
    EXPECT_EQ(IsAlchemy(SkillMight), 0);
}
}
