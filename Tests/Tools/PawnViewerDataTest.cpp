// The pawn viewer's data: its ready-made characters, the test pawns it spawns around the player,
// the skills they may use and the style maps of the hair and face lists.
#include "ViewerTest.h"

#include "Tools/NPawnViewerDataManager.h"

#include <cmath>

// Exercises one shared manager, reached afresh through GetObjPtr on every use, so what a test
// creates is read back by slot or row index. Tests that depend on class types first fill
// GPawnClassType with rows of their own.
class PawnViewerDataTest : public ViewerTest
{
protected:
    static NPawnViewerDataManager* Data() { return NPawnViewerDataManager::GetObjPtr(); }
    // Reads the table at call time, so the rows must be filled first. A row {4, 0, 4} gives
    // "Pawn.Race4Sex0".
    static FString ClassOfType(INT ClassType)
    {
        const NPawnClassType& Type = GPawnClassType[ClassType];
        return FString::Printf(TEXT("Pawn.Race%dSex%d"), Type.Race, Type.Sex);
    }
};

TEST_F(PawnViewerDataTest, CharacterRecordsFollowTheClassTypesAndStrayIndexesGiveTheFirst)
{
    // Race repeats every 7 rows and sex every 2, but the class number is unique, so a record built
    // from the wrong row cannot pass. Row 9 gives race 2, sex 1 and class 109.
    for (INT Index = 0; Index < DefaultCharacterCount; ++Index)
        GPawnClassType[Index] = NPawnClassType{Index % 7, Index % 2, 100 + Index};
    for (INT Index = 0; Index < NPawnViewerDataManager::CharacterCount; ++Index)
    {
        const User* Record = Data()->GetCharacterData(Index);
        EXPECT_EQ(Record->Race, Index % 7);
        EXPECT_EQ(Record->Sex, Index % 2);
        EXPECT_EQ(Record->OriginalClassID, 100 + Index);
    }
    for (const INT Stray : {18, 1000, -1})
        EXPECT_EQ(Data()->GetCharacterData(Stray), Data()->GetCharacterData(0)) << Stray;
}

TEST_F(PawnViewerDataTest, TestPawnKindFollowsThePercentAndClassPawnsUseTheShortClassList)
{
    // Race equals the row number, so each type has its own class name and the list check below can
    // tell them apart.
    for (INT Index = 0; Index < DefaultCharacterCount; ++Index)
        GPawnClassType[Index] = NPawnClassType{Index, 0, Index};
    TArray<FString> ClassList;
    for (const INT Type : {0, 1, 4, 5, 7, 8})
        ClassList.AddItem(ClassOfType(Type));

    // Only the two ends make the kind certain: 0 gives skill pawns alone and 100 gives class pawns
    // alone.
    for (const FLOAT Percent : {0.f, 100.f})
    {
        // Dropping the manager empties its slots, so the second round's pawns start again at slot
        // 0.
        NPawnViewerDataManager::DestroyObj();
        for (INT Count = 0; Count < 20; ++Count)
            Data()->CreateTestPawn(Percent);
        for (INT Index = 0; Index < 20; ++Index)
        {
            const APawn* Pawn = Data()->GetTestPawn(Index);
            ASSERT_NE(Pawn, nullptr);
            if (Percent == 0.f)
                EXPECT_EQ(Data()->GetTestPawnType(Index), NPawnViewerDataManager::SkillTestPawn);
            else
            {
                EXPECT_EQ(Data()->GetTestPawnType(Index), NPawnViewerDataManager::ClassTestPawn);
                EXPECT_TRUE(ClassList.ContainsItem(Pawn->ClassName)) << Utf8(Pawn->ClassName);
            }
        }
    }
}

TEST_F(PawnViewerDataTest, ATestPawnStandsOnOneSideOfThePlayerLinkedToItsControllerAndIdling)
{
    for (INT Count = 0; Count < 30; ++Count)
        Data()->CreateTestPawn(50.f);
    for (INT Index = 0; Index < 30; ++Index)
    {
        const APawn* Pawn = Data()->GetTestPawn(Index);
        ASSERT_NE(Pawn, nullptr);
        const FLOAT DX = Pawn->Location.X - PlayerSpot.X;
        const FLOAT DY = Pawn->Location.Y - PlayerSpot.Y;
        // Pawns may stand left or right in X but not below the player in Y, and about 300 units
        // away at the most. An offset of (-180, 240) is exactly 300 long and passes.
        EXPECT_GE(DY, 0.f);
        EXPECT_LE(std::sqrt(DX * DX + DY * DY), 300.5f);
        EXPECT_FLOAT_EQ(Pawn->Location.Z, PlayerSpot.Z + 50.f);
        ASSERT_NE(Pawn->Controller, nullptr);
        EXPECT_EQ(Pawn->Controller->Pawn, Pawn);
        EXPECT_TEXT_EQ(Pawn->Controller->ClassName, TEXT("Engine.PlayerController"));
        EXPECT_EQ(Pawn->Role, 4);
        EXPECT_EQ(Pawn->Controller->Role, 4);
        EXPECT_TEXT_EQ(Pawn->Calls, Lines({TEXT("SetPhysicsState 1 0 (0,0,1)"),
                                           TEXT("PlayAnimation 0 Wait 1.000 0.000 1 0 0")}));
    }
}

TEST_F(PawnViewerDataTest, EntriesAreReservedDestroyedAndReplacedInPlace)
{
    Data()->ReserveTestPawn(20);
    EXPECT_EQ(Data()->GetTestPawn(0), nullptr);
    Data()->CreateTestPawn(100.f);
    Data()->CreateTestPawn(100.f);
    ASSERT_NE(Data()->GetTestPawn(1), nullptr);
    EXPECT_EQ(Data()->GetTestPawn(2), nullptr);

    // Throws away the calls logged by the two spawns, so the next count covers the destroy alone.
    TakeLevelCalls();
    Data()->DestroyTestPawn(0);
    EXPECT_EQ(TakeLevelCalls().Num(), 1);
    EXPECT_EQ(Data()->GetTestPawn(0), nullptr);
    // The slot outlives its pawn and keeps its type, which is what lets a pawn be put back in the
    // same place.
    EXPECT_EQ(Data()->GetTestPawnType(0), NPawnViewerDataManager::ClassTestPawn);
    // A second destroy finds no pawn to destroy.
    Data()->DestroyTestPawn(0);
    EXPECT_EQ(TakeLevelCalls().Num(), 0);

    Data()->ReCreateTestPawn(0.f, 0);
    EXPECT_NE(Data()->GetTestPawn(0), nullptr);
    EXPECT_EQ(Data()->GetTestPawnType(0), NPawnViewerDataManager::SkillTestPawn);
    // Slot 2 was never created, so it is ignored and not appended.
    Data()->ReCreateTestPawn(0.f, 2);
    Data()->DestroyTestPawn(-1);
    EXPECT_EQ(Data()->GetTestPawn(2), nullptr);
}

TEST_F(PawnViewerDataTest, APawnThatCannotBeSpawnedLeavesNoControllerBehind)
{
    // With every class name unknown to the level, the pawn's spawn fails whichever type is drawn.
    for (INT Index = 0; Index < DefaultCharacterCount; ++Index)
    {
        GPawnClassType[Index] = NPawnClassType{Index, 0, Index};
        Level.UnknownClasses.AddItem(ClassOfType(Index));
    }
    const INT ControllersBefore = Level.GetControllers().Num();
    Data()->CreateTestPawn(100.f);
    EXPECT_EQ(Data()->GetTestPawn(0), nullptr);
    EXPECT_EQ(Level.GetControllers().Num(), ControllersBefore);
}

TEST_F(PawnViewerDataTest, WithoutAPlayerPawnNoTestPawnIsAdded)
{
    RemovePlayer();
    Data()->CreateTestPawn(50.f);
    EXPECT_EQ(Data()->GetTestPawn(0), nullptr);
    EXPECT_EQ(TakeLevelCalls().Num(), 0);
}

TEST_F(PawnViewerDataTest, UsableSkillsAreLevelOneSkillsWithAnimationsNotOfOperateTypeTwo)
{
    // Each rejected row breaks a single condition: 11 is level 2, 12 has operate type 2 and 13 has
    // no animation name. Rows 10 and 14 show that operate types 0 and 1 both pass.
    const struct
    {
        WORD SkillID;
        BYTE Level;
        BYTE OperateType;
        const TCHAR* Anim;
    } Skills[] = {
        {10, 1, 0, TEXT("Cast")}, {11, 2, 0, TEXT("Cast")}, {12, 1, 2, TEXT("Cast")},
        {13, 1, 1, TEXT("")},     {14, 1, 1, TEXT("Shoot")},
    };
    for (const auto& Row : Skills)
    {
        FQvMagicSkillData Skill;
        Skill.SkillID = Row.SkillID;
        Skill.SkillLevel = Row.Level;
        Skill.OperateType = Row.OperateType;
        Skill.AnimName = Row.Anim;
        GQvGameData->SetMagicSkillData(Skill);
    }
    ASSERT_EQ(Data()->GetSkillCnt(), 2);
    EXPECT_EQ(Data()->GetSkill(0), 10);
    EXPECT_EQ(Data()->GetSkill(1), 14);
    // Index 2 equals the count, so it lies past the end and reads as 0.
    EXPECT_EQ(Data()->GetSkill(2), 0);
}

TEST_F(PawnViewerDataTest, StyleMapsHoldEveryListRowAndIgnoreOthers)
{
    // The first and last rows. Each list gets its own hundred, so a write landing in another
    // list's map would show: row 14 holds 114, 214 and 314.
    for (const INT Row : {0, 14})
    {
        EXPECT_EQ(Data()->SetFrontHairUserData(Row, 100 + Row), Row);
        Data()->SetRearHairUserData(Row, 200 + Row);
        Data()->SetFaceUserData(Row, 300 + Row);
        EXPECT_EQ(Data()->GetFrontHairUserData(Row), 100 + Row);
        EXPECT_EQ(Data()->GetRearHairUserData(Row), 200 + Row);
        EXPECT_EQ(Data()->GetFaceUserData(Row), 300 + Row);
    }
    // The nearest rows outside the map: the value 9 is dropped, yet the setter still returns the
    // row it was given.
    for (const INT Row : {-1, 15})
    {
        EXPECT_EQ(Data()->SetFrontHairUserData(Row, 9), Row);
        EXPECT_EQ(Data()->GetFrontHairUserData(Row), 0);
    }
}
