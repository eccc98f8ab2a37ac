// The class data natives that read the class information, role and extended statistics tables
// of the game data.
#include "QueryNativesTest.h"

namespace
{
// AddClass fills the class table with values derived from the class ID, and the tests read them
// back through the natives as text, a number or a list of statistics. Roles and extended
// statistics have tables of their own, which the tests fill directly. Several tests also query
// before a table is filled or with a key it lacks, to pin down the neutral answers.
class ClassDataNativesTest : public QueryNativesTest
{
protected:
    static void AddClass(INT ClassID, const TCHAR* RoleName, BYTE TransferDegree)
    {
        FQvClassInfoData Info;
        Info.RoleName = RoleName;
        Info.TransferDegree = TransferDegree;
        Info.Description = FString::Printf(TEXT("class %d"), ClassID);
        // Each value names its class and position: class 4 gets 41 to 48, so a wrong order shows
        // at once.
        for (INT Stat = 0; Stat < FQvClassInfoData::InitialStatCount; ++Stat)
            Info.InitialStats[Stat] = ClassID * 10 + Stat + 1;
        GQvGameData->SetClassInfoData(ClassID, Info);
    }

    TArray<INT> Stats(const TCHAR* Native, const FArguments& Arguments)
    {
        // The one-entry list differs from every list the tests expect, which have eight entries or
        // none.
        return Call<TArray<INT>>(Native, Arguments, TArray<INT>{-7});
    }
    static FArguments Class(INT ClassID)
    {
        return [=](FScriptCall& Call) { Call.Int(ClassID); };
    }
};
}

TEST_F(ClassDataNativesTest, AClassRecordAnswersItsTextsDegreeAndStatisticsWithTheLastTwoSwapped)
{
    AddClass(4, TEXT("Tank"), 2);
    EXPECT_TEXT_EQ(CallText(TEXT("GetClassDescription"), Class(4)), TEXT("class 4"));
    EXPECT_TEXT_EQ(CallText(TEXT("GetClassRoleName"), Class(4)), TEXT("Tank"));
    EXPECT_EQ(CallInt(TEXT("GetClassTransferDegree"), Class(4)), 2);
    // The record holds 47 and 48 in its last two places, and the native must return them as 48,
    // 47.
    EXPECT_EQ(Stats(TEXT("GetClassInitialStat"), Class(4)), (TArray<INT>{41, 42, 43, 44, 45, 46, 48, 47}));
}

TEST_F(ClassDataNativesTest, AnUnknownClassOrAMissingTableAnswersNeutralValues)
{
    const auto ExpectNeutral = [&](INT ClassID) {
        EXPECT_TEXT_EQ(CallText(TEXT("GetClassDescription"), Class(ClassID)), FString()) << ClassID;
        EXPECT_TEXT_EQ(CallText(TEXT("GetClassRoleName"), Class(ClassID)), FString()) << ClassID;
        EXPECT_EQ(CallInt(TEXT("GetClassTransferDegree"), Class(ClassID)), 0) << ClassID;
        EXPECT_EQ(Stats(TEXT("GetClassInitialStat"), Class(ClassID)).Num(), 0) << ClassID;
    };
    // The first check runs before any class is added, the second with a table that has class 4 but
    // not 5. Both must give the same neutral answers.
    ExpectNeutral(4);
    AddClass(4, TEXT("Tank"), 2);
    ExpectNeutral(5);
}

TEST_F(ClassDataNativesTest, ARoleNamesTheRoleOfItsClassByTheRolesLowByte)
{
    AddClass(0, TEXT("Novice"), 0);
    AddClass(30, TEXT("Healer"), 1);
    const auto ByRole = [&](INT Role) {
        return CallText(TEXT("GetClassRoleNameByRole"), [=](FScriptCall& Call) { Call.Int(Role); });
    };
    EXPECT_TEXT_EQ(ByRole(1), FString()) << "no role table";
    GQvGameData->AddClassRole(FQvClassRole{1, 30});
    // 257 is 0x101, whose low byte is 1, so it finds the same role as 1 and through it class 30.
    // Role 9 has no entry and falls back to class 0, the Novice.
    const struct
    {
        INT Role;
        const TCHAR* Name;
    } Cases[] = {{1, TEXT("Healer")}, {257, TEXT("Healer")}, {9, TEXT("Novice")}};
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(ByRole(Case.Role), Case.Name) << Case.Role;
}

TEST_F(ClassDataNativesTest, ExtendedStatisticsAreWidenedInRecordOrderOrEmpty)
{
    FQvCharacterInitialStatExData Record;
    Record.Keys[0] = 1;
    Record.Keys[1] = 2;
    Record.Keys[2] = 3;
    // 65535 is the largest WORD. It must arrive as 65535 and not as -1, so the widening to INT has
    // to be unsigned.
    const WORD Values[] = {10, 20, 30, 40, 50, 60, 70, 65535};
    std::copy(std::begin(Values), std::end(Values), Record.Stats);
    GQvGameData->AddCharacterInitialStatExData(Record);
    const auto Keys = [](INT First, INT Second, INT Third) {
        return [=](FScriptCall& Call) { Call.Int(First).Int(Second).Int(Third); };
    };
    EXPECT_EQ(Stats(TEXT("GetClassInitialStatEx"), Keys(1, 2, 3)), (TArray<INT>{10, 20, 30, 40, 50, 60, 70, 65535}));
    // All three keys must match; a difference in the third alone gives an empty list.
    EXPECT_EQ(Stats(TEXT("GetClassInitialStatEx"), Keys(1, 2, 4)).Num(), 0);
}
