// The NPC viewer's arrangement file: NPCs spawned from "NpcLoc.ini" where its lines place them
// (the player's place filling what a line leaves out), dropped onto the ground, written back with
// whole-number coordinates, and destroyed again by the next load.
#include "ViewerTest.h"

#include "Tools/NCLoadNPCFromINISetting.h"

#include <cstring>
#include <string>

class NpcArrangementTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        SetFile("");
        AddNpc(123, TEXT("Npcs.Guard"));
        AddNpc(7, TEXT("Npcs.Merchant"));
    }
    static void SetFile(const char* Text)
    {
        GConfig->LoadFileFromBuffer(NCLoadNPCFromINISetting::ArrangementFile, Text,
                                    static_cast<INT>(std::strlen(Text)));
    }
    static std::string FileText()
    {
        INT Size = 0;
        ANSICHAR* Buffer = GConfig->SaveFileToBuffer(NCLoadNPCFromINISetting::ArrangementFile, Size);
        std::string Text = Buffer ? std::string(Buffer, static_cast<SIZE_T>(Size - 1)) : std::string();
        appFree(Buffer);
        return Text;
    }
    // "id x y z pitch yaw roll" of every spawned pawn, in spawn order.
    TArray<FString> SpawnedPlaces() const
    {
        TArray<FString> Places;
        for (const APawn* Pawn : Arrangement.GetSpawnedPawns())
            Places.AddItem(FString::Printf(TEXT("%d %g %g %g %d %d %d"), Pawn->NpcID, Pawn->Location.X,
                                           Pawn->Location.Y, Pawn->Location.Z, Pawn->Rotation.Pitch,
                                           Pawn->Rotation.Yaw, Pawn->Rotation.Roll));
        return Places;
    }

    NCLoadNPCFromINISetting Arrangement;
};

TEST_F(NpcArrangementTest, LinesPlaceTheirNpcsAndMissingPartsComeFromThePlayer)
{
    SetFile("[PawnViewerNPCArrangement]\n"
            "123=(Yaw=100)\n"
            "7=(Roll=2,Z=5,X=12.7,Y=-3.2,Pitch=1,Yaw=300)\n"
            "abc=(X=1)\n"
            "99=(X=1)\n");
    EXPECT_EQ(Arrangement.LoadNPCFromINI(), 1);
    EXPECT_TEXT_EQ(SpawnedPlaces(), Lines({TEXT("123 100 200 300 10 100 30"), TEXT("7 12.7 -3.2 5 1 300 2")}));
    EXPECT_EQ(Arrangement.GetArrangement().Num(), 2);

    const APawn* Guard = Arrangement.GetSpawnedPawns()[0];
    EXPECT_TEXT_EQ(Guard->ClassName, TEXT("Npcs.Guard"));
    ASSERT_NE(Guard->Controller, nullptr);
    EXPECT_EQ(Guard->Controller->Pawn, Guard);
    EXPECT_EQ(Guard->Role, 4);
    EXPECT_TEXT_EQ(Guard->Calls, Lines({TEXT("SetPhysicsState 1 0 (0,0,1)"), TEXT("SpawnEnterEvent")}));
}

TEST_F(NpcArrangementTest, TheSectionIsFoundWhateverTheCaseOfItsName)
{
    SetFile("[pawnviewernpcarrangement]\n123=(Yaw=100)\n");
    EXPECT_EQ(Arrangement.LoadNPCFromINI(), 1);
    EXPECT_TEXT_EQ(SpawnedPlaces(), Lines({TEXT("123 100 200 300 10 100 30")}));
}

TEST_F(NpcArrangementTest, SavingWritesTheLinesWithWholeCoordinatesAndKeepsTheRestOfTheFile)
{
    SetFile("[Other]\nKeep=1\n[PawnViewerNPCArrangement]\n123=(X=12.7,Y=-3.2,Z=100.0,Yaw=300,Pitch=0,Roll=0)\n"
            "7=(X=-0.5)\n");
    ASSERT_EQ(Arrangement.LoadNPCFromINI(), 1);
    Arrangement.SaveNPCSettingToINI();
    const std::string Saved = FileText();
    EXPECT_NE(Saved.find("[Other]"), std::string::npos);
    EXPECT_NE(Saved.find("Keep=1"), std::string::npos);
    EXPECT_NE(Saved.find("123=(X=12,Y=-3,Z=100,Pitch=0,Yaw=300,Roll=0)"), std::string::npos);
    EXPECT_NE(Saved.find("7=(X=0,Y=200,Z=300,Pitch=10,Yaw=20,Roll=30)"), std::string::npos);
    EXPECT_EQ(Saved.find("12.7"), std::string::npos);

    // Loading again destroys the first NPCs before spawning the saved ones.
    TakeLevelCalls();
    ASSERT_EQ(Arrangement.LoadNPCFromINI(), 1);
    const TArray<FString> Calls = TakeLevelCalls();
    ASSERT_GE(Calls.Num(), 2);
    EXPECT_TEXT_EQ(Calls[0], TEXT("DestroyPawn Npcs.Guard"));
    EXPECT_TEXT_EQ(Calls[1], TEXT("DestroyPawn Npcs.Merchant"));
    EXPECT_EQ(Level.GetPawns().Num(), 2);
    EXPECT_TEXT_EQ(SpawnedPlaces(), Lines({TEXT("123 12 -3 100 0 300 0"), TEXT("7 0 200 300 10 20 30")}));
}

// A file whose lines end in different ways: saving what the saved text loads writes it again.
TEST_F(NpcArrangementTest, ASavedArrangementLoadedAndSavedAgainGivesTheSameText)
{
    SetFile("[Other]\r\n[PawnViewerNPCArrangement]\n123=(X=1)\n");
    ASSERT_EQ(Arrangement.LoadNPCFromINI(), 1);
    Arrangement.SaveNPCSettingToINI();
    const std::string Saved = FileText();
    EXPECT_EQ(Saved, "[Other]\r\n[PawnViewerNPCArrangement]\n123=(X=1,Y=200,Z=300,Pitch=10,Yaw=20,Roll=30)\r\n");
    ASSERT_EQ(Arrangement.LoadNPCFromINI(), 1);
    Arrangement.SaveNPCSettingToINI();
    EXPECT_EQ(FileText(), Saved);
}

// NPCs placed before any load are saved to the arrangement file too (nothing goes to a cache
// entry without a name, which no file receives); after a load, spawned NPCs are saved with the
// loaded ones, both placements of one NPC side by side.
TEST_F(NpcArrangementTest, SavesGoToTheArrangementFileBeforeAndAfterALoad)
{
    EXPECT_EQ(Arrangement.SpawnActorAtMyLocation(7, PlayerSpot, FRotator{0, 5, 0}), 1);
    EXPECT_EQ(Arrangement.SaveNPCSettingToINI(), 0);
    EXPECT_NE(FileText().find("7=(X=100,Y=200,Z=300,Pitch=0,Yaw=5,Roll=0)"), std::string::npos) << FileText();
    TArray<FString> Keys;
    TArray<FString> Values;
    GConfig->GetSectionPairs(NCLoadNPCFromINISetting::ArrangementSection, Keys, Values, TEXT(""));
    EXPECT_EQ(Keys.Num(), 0);

    SetFile("[PawnViewerNPCArrangement]\n123=(X=1.9)\n");
    ASSERT_EQ(Arrangement.LoadNPCFromINI(), 1);
    EXPECT_EQ(Arrangement.SpawnActorAtMyLocation(7, PlayerSpot, FRotator{0, 5, 0}), 1);
    EXPECT_EQ(Arrangement.SpawnActorAtMyLocation(7, FVector{1.f, 2.f, 3.f}, FRotator()), 1);
    EXPECT_EQ(Arrangement.SaveNPCSettingToINI(), 0);
    const std::string Saved = FileText();
    EXPECT_NE(Saved.find("123=(X=1,Y=200,Z=300,Pitch=10,Yaw=20,Roll=30)"), std::string::npos) << Saved;
    const size_t First = Saved.find("7=(X=100,Y=200,Z=300,Pitch=0,Yaw=5,Roll=0)");
    const size_t Second = Saved.find("7=(X=1,Y=2,Z=3,Pitch=0,Yaw=0,Roll=0)");
    ASSERT_NE(First, std::string::npos) << Saved;
    ASSERT_NE(Second, std::string::npos) << Saved;
    EXPECT_LT(First, Second);
    // Both placements of the NPC come back.
    ASSERT_EQ(Arrangement.LoadNPCFromINI(), 1);
    EXPECT_EQ(Arrangement.GetSpawnedPawns().Num(), 3);
}

TEST_F(NpcArrangementTest, NpcsThatCannotBeSpawnedAreNotArranged)
{
    Level.UnknownClasses.AddItem(TEXT("Npcs.Guard"));
    EXPECT_EQ(Arrangement.SpawnActorAtMyLocation(123, PlayerSpot, FRotator()), 0);
    EXPECT_EQ(Arrangement.SpawnActorAtMyLocation(0, PlayerSpot, FRotator()), 0);
    EXPECT_EQ(Arrangement.GetArrangement().Num(), 0);
    EXPECT_EQ(Level.GetPawns().Num(), 0);
}

TEST_F(NpcArrangementTest, WithoutSectionOrPlayerTheLoadReportsNothingLoaded)
{
    ASSERT_EQ(Arrangement.SpawnActorAtMyLocation(7, PlayerSpot, FRotator()), 1);
    RemovePlayer();
    EXPECT_EQ(Arrangement.LoadNPCFromINI(), 0);
    EXPECT_EQ(Level.GetPawns().Num(), 1);

    PlayerController.Pawn = &PlayerPawn;
    EXPECT_EQ(Arrangement.LoadNPCFromINI(), 0);
    EXPECT_EQ(Level.GetPawns().Num(), 0);
    EXPECT_EQ(Arrangement.GetArrangement().Num(), 0);
}

TEST_F(NpcArrangementTest, ASpawnedNpcIsDroppedOntoTheFloorBelowIt)
{
    // The first trace runs from 380 down to 270 and hits a tenth of the way: at 369, raised by
    // 2.15 less twelve tenths.
    Level.FloorHitTime = 0.1f;
    ASSERT_EQ(Arrangement.SpawnActorAtMyLocation(7, PlayerSpot, FRotator()), 1);
    EXPECT_FLOAT_EQ(Arrangement.GetSpawnedPawns()[0]->Location.Z, 369.95f);

    Level.FloorHitTime = 1.f;
    TakeLevelCalls();
    ASSERT_EQ(Arrangement.SpawnActorAtMyLocation(7, PlayerSpot, FRotator()), 1);
    EXPECT_FLOAT_EQ(Arrangement.GetSpawnedPawns()[1]->Location.Z, 300.f);
    INT Traces = 0;
    for (const FString& Call : TakeLevelCalls())
        Traces += Call.InStr(TEXT("SingleLineCheck")) == 0;
    EXPECT_EQ(Traces, 30);
}
