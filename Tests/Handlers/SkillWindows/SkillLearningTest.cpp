// Skill learning and enchanting: each receiver's event and keys in order, the two modes of the
// learnable skill, the numbering of required items and skills, short messages, and the requests.
#include "SkillWindowTest.h"

// Feeds value stacks or records to the skill learning and enchanting receivers and compares the
// lines the recorder took. SetUp puts just skill 1177 at level 3, sublevel 0 and item 57 into the
// game data, so other ids, and 1177 at sublevel 1001, show how an event looks with its texts left
// empty. A count inside a stack is checked against the values that follow it, and a message that
// falls short raises no event. Requests go the other way and hand the script's stack to the
// network as it is.
class SkillLearningTest : public SkillWindowTest
{
protected:
    void SetUp() override
    {
        SkillWindowTest::SetUp();
        AddSkill(1177, 3, 0);
        GQvItemData->SetItemData(57, ItemRow(57));
    }

    // The 2030 event passes the backslash and n of the description on as two characters, whereas
    // the train info turns them into a line break.
    static constexpr const TCHAR* Texts =
        TEXT(" strName=|Skill1177| strDescription=|Hits\\nhard| strOperateType=|| strIconName=|SkillIcon1177|");
};

TEST_F(SkillLearningTest, ALearnableSkillShowsTheValuesOfItsMode)
{
    struct FCase
    {
        const TCHAR* What;
        std::vector<SQWORD> Values;
        FString Line;
    };
    // The first value is the mode. After the skill's id, level and sublevel, learning (0) reads
    // maximum level, required level, SP, item flag and type; enchanting (1) reads required level,
    // SP, EXP and type. Type 3 in learning needs one more value, the sub-clan index. The required
    // level loses its high bits: 65536 + 40 comes out as 40. An unknown skill keeps its text keys
    // with empty values but gets no strEnchantName.
    const FCase Cases[] = {
        {TEXT("learning"),
         {0, 1177, 3, 0, 4, 65536 + 40, 5000000000, 1, 0},
         FString(TEXT("2030 iID=1177 iLevel=3 iSubLevel=0 iMaxLevel=4 iRequiredLevel=40 iSPConsume=|5000000000| "
                      "bItemConsume=1 iType=0")) + Texts},
        {TEXT("enchanting"),
         {1, 1177, 3, 0, 40, 900, 250, 1},
         FString(TEXT("2030 iID=1177 iLevel=3 iSubLevel=0 strEnchantName=|Power +1| iRequiredLevel=40 "
                      "iSPConsume=|900| iEXPConsume=|250| iType=1")) + Texts},
        {TEXT("sub-clan learning"),
         {0, 1177, 3, 0, 4, 40, 900, 0, 3, 2},
         FString(TEXT("2030 iID=1177 iLevel=3 iSubLevel=0 iMaxLevel=4 iRequiredLevel=40 iSPConsume=|900| "
                      "bItemConsume=0 iType=3")) + Texts + TEXT(" SubClanIndex=2")},
        {TEXT("an unknown skill while enchanting"),
         {1, 50, 1, 0, 40, 900, 250, 1},
         FString(TEXT("2030 iID=50 iLevel=1 iSubLevel=0 iRequiredLevel=40 iSPConsume=|900| iEXPConsume=|250| iType=1 "
                      "strName=|| strDescription=|| strOperateType=|| strIconName=||"))},
    };
    for (const FCase& Case : Cases)
    {
        Feed(&NConsoleWnd::AddAcquireSkillInfo, Case.Values);
        EXPECT_TEXT_EQ(TakeLines(), TArray<FString>({Case.Line})) << Utf8(Case.What);
    }
    Feed(&NConsoleWnd::AddAcquireSkillInfo, {0, 1177, 3});
    // Type 3 without its sub-clan index is one value short.
    Feed(&NConsoleWnd::AddAcquireSkillInfo, {0, 1177, 3, 0, 4, 40, 900, 0, 3});
    EXPECT_EQ(Recorder.Events.Num(), 0) << "a short message raises nothing";
}

TEST_F(SkillLearningTest, TheTrainInfoShowsEnchantValuesOnlyWithTheEnchantFlag)
{
    // Without the flag the type follows the SP directly, and EXP and percent are reported as 0.
    // With it, 5000000000 and 75 stand between the two, and the enchant texts are added at the
    // end.
    Feed(&NConsoleWnd::ShowTrainInfoWnd, {0, 1177, 3, 0, 900, 2});
    Feed(&NConsoleWnd::ShowTrainInfoWnd, {1, 1177, 3, 0, 900, 5000000000, 75, 1});
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("2040 Type=2 iID=1177 iLevel=3 iSubLevel=0 iSPConsume=|900| iEXPConsume=|0| "
                               "strIconName=|SkillIcon1177| strName=|Skill1177| strDescription=|Hits\r\nhard| "
                               "strOperateType=|| iMPConsume=35 iCastRange=600 iPercent=0"),
                          TEXT("2040 Type=1 iID=1177 iLevel=3 iSubLevel=0 iSPConsume=|900| iEXPConsume=|5000000000| "
                               "strIconName=|SkillIcon1177| strName=|Skill1177| strDescription=|Hits\r\nhard| "
                               "strOperateType=|| iMPConsume=35 iCastRange=600 iPercent=75 strEnchantName=|Power +1| "
                               "strEnchantDesc=|Stronger|")}));
}

TEST_F(SkillLearningTest, RequiredItemsAndSkillsAreNumberedFromOneAndEnchantItemsFromZero)
{
    FLearnableSkillRecord Skill;
    Skill.SkillID = 1177;
    Skill.Level = 3;
    Skill.SPCost = 5000000000;
    Skill.RequiredLevel = 85;
    Skill.RequiredDualLevel = 1;
    // Item 58 has no row in the game data, which doesn't matter here, as the event carries ids and
    // counts without names.
    Skill.RequiredItems = {{57, 2}, {58, 5000000000}};
    Skill.RequiredSkills = {{1170, 2, 0}};
    Console->SkillLearningTabAddSkillItem(Skill);
    Console->SkillLearningDetailInfo(FLearnableSkillRecord());
    // The leading 9 appears nowhere in the event. The count of 2 promises two pairs of id and
    // number, 57 with 3 and -5 with 7; an unknown id such as -5 is still listed, with an empty
    // name and icon.
    Feed(&NConsoleWnd::SkillEnchantInfoWndDetail, {9, 1177, 3, 1001, 900, 80, 2, 57, 3, -5, 7});
    Feed(&NConsoleWnd::SkillEnchantInfoWndDetail, {9, 1177, 3, 1001, 900, 80, 0});
    // The count calls for four values and one is left.
    Feed(&NConsoleWnd::SkillEnchantInfoWndDetail, {9, 1177, 3, 1001, 900, 80, 2, 57});
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("2056 ID=1177 Level=3 SubLevel=0 SPConsume=|5000000000| RequiredLevel=85 "
                               "RequiredDualLevel=1 RequiredItemTotalCnt=2 requiredItemID1=57 requiredItemCnt1=|2| "
                               "requiredItemID2=58 requiredItemCnt2=|5000000000| RequiredSkillCnt=1 "
                               "requiredSkillID1=1170 requiredSkillLevel1=2 requiredSkillSubLevel1=0"),
                          TEXT("2058 ID=0 Level=0 SubLevel=0 SPConsume=|0| RequiredLevel=0 RequiredDualLevel=0 "
                               "RequiredItemTotalCnt=0 RequiredSkillCnt=0"),
                          TEXT("2067 SkillID=1177 Level=3 SubLevel=1001 SPConsume=|900| Percent=80 "
                               "strSkillIconName=|| strSkillName=|| ItemSort=2 ItemClassID_0=57 strItemIconName_0=|Icon57| "
                               "strItemName_0=|Item57| ItemNum_0=|3| ItemClassID_1=-5 strItemIconName_1=|| "
                               "strItemName_1=|| ItemNum_1=|7|"),
                          TEXT("2067 SkillID=1177 Level=3 SubLevel=1001 SPConsume=|900| Percent=80 "
                               "strSkillIconName=|| strSkillName=|| ItemSort=0")}))
        << "a count beyond the values left raises nothing";
}

TEST_F(SkillLearningTest, TheWindowsSmallEventsCarryTheirValues)
{
    Feed(&NConsoleWnd::ShowTrainListWnd, {1, 12});
    Feed(&NConsoleWnd::AddAcquireSkillExtendedInfo, {0, 57, 5000000000, 0});
    // There is no row for item 999, so its texts are empty but the amount is still reported.
    Feed(&NConsoleWnd::AddAcquireSkillExtendedInfo, {0, 999, 3, 0});
    // Hiding raises two events, 2050 and then 2020, which is why ten calls give eleven lines.
    Console->HideTrainWnd();
    Console->SkillLearningTabAddSkillBegin(4);
    Console->SkillLearningTabAddSkillEnd();
    Console->SkillLearningNewArrival();
    Feed(&NConsoleWnd::ShowSkillEnchantInfoWnd, {1, 0, 2, 1177, 3, 1001});
    Feed(&NConsoleWnd::SkillEnchantInfoWndAddSkill, {1177, 3, 0});
    Console->EnchantSkillResult(1);
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("2010 Type=1 Count=12"),
                          TEXT("2051 strIconName=|Icon57| strName=|Item57| iNumOfItem=|5000000000|"),
                          TEXT("2051 strIconName=|| strName=|| iNumOfItem=|3|"), TEXT("2050"), TEXT("2020"),
                          TEXT("2055 SkillCnt=4"), TEXT("2057"), TEXT("2059"),
                          TEXT("2064 EnableTrain=1 EnableUnTrain=0 Count=2 SkillID=1177 CurSkillLevel=3 "
                               "CurSkillSubLevel=1001"),
                          TEXT("2065 iID=1177 iLevel=3 iSubLevel=0 strSkillIconName=|SkillIcon1177| "
                               "strSkillName=|Skill1177|"),
                          TEXT("4600 success=1")}));
}

TEST_F(SkillLearningTest, RequestsPassTheScriptsStackUnchanged)
{
    const QvParamStack Stack = MakeStack({1177, 3, 0, 2, 9});
    for (INT (NConsoleWnd::*Request)(QvParamStack&) :
         {&NConsoleWnd::RequestAcquireSkillInfo, &NConsoleWnd::RequestAcquireSkill, &NConsoleWnd::RequestExEnchantSkillInfo,
          &NConsoleWnd::RequestExEnchantSkillInfoDetail, &NConsoleWnd::RequestExEnchantSkill})
    {
        // A request takes the stack by a reference it could change, so each gets a copy of its
        // own.
        QvParamStack Copy = Stack;
        NConsoleWnd* Target = Console;
        EXPECT_EQ((Target->*Request)(Copy), 1);
    }
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestAcquireSkillInfo 1177|3|0|2|9"), TEXT("RequestAcquireSkill 1177|3|0|2|9"),
                                      TEXT("RequestExEnchantSkillInfo 1177|3|0|2|9"),
                                      TEXT("RequestExEnchantSkillInfoDetail 1177|3|0|2|9"),
                                      TEXT("RequestExEnchantSkill 1177|3|0|2|9")}));
}

TEST_F(SkillLearningTest, AGameScriptPlaysTheLearningTabByName)
{
    EXPECT_TRUE(Play(TEXT("SkillLearningTabAddSkillBegin"), MakeStack({1})));
    // After the dual level of 0 comes one item, 57 with a count of 2, and then a skill count of 0.
    EXPECT_TRUE(Play(TEXT("SkillLearningTabAddSkillItem"), MakeStack({1177, 3, 0, 900, 85, 0, 1, 57, 2, 0})));
    // This one announces five items but holds just two values for them. Play still returns true,
    // and no second 2056 line appears.
    EXPECT_TRUE(Play(TEXT("SkillLearningTabAddSkillItem"), MakeStack({1177, 3, 0, 900, 85, 0, 5, 57, 2})));
    EXPECT_TRUE(Play(TEXT("SkillLearningTabAddSkillEnd"), MakeStack({})));
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("2055 SkillCnt=1"),
                          TEXT("2056 ID=1177 Level=3 SubLevel=0 SPConsume=|900| RequiredLevel=85 RequiredDualLevel=0 "
                               "RequiredItemTotalCnt=1 requiredItemID1=57 requiredItemCnt1=|2| RequiredSkillCnt=0"),
                          TEXT("2057")}));
}
