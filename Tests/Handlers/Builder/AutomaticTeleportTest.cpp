// The automatic teleport tour over frame ticks: the requests and their times, the wrap to the
// first location, a location where the player stands skipped, stopping, a missing pawn, an empty
// list, and the refusal without a connection.
#include "ToolCommandTest.h"
#include "PlayerPawn.h"

#include "Chat/NCBuilderCommandManager.h"
#include "Chat/NCBldToolCommands.h"

#include <utility>

class AutomaticTeleportTest : public ToolCommandTest
{
protected:
    static constexpr FLOAT Frame = 0.5f;

    void SetUp() override
    {
        ToolCommandTest::SetUp();
        GIsDaDerIzive = 1;
        Engine.GetNetworkHandler()->ClearRequests();
    }

    NCBuilderCommandManager& Manager() { return Console->GetBuilderCommandManager(); }
    NCBldCmdAutomaticTeleport* Tour()
    {
        for (NCBuilderCommand* Command : Manager().GetCommands())
            if (auto* Found = dynamic_cast<NCBldCmdAutomaticTeleport*>(Command))
                return Found;
        return nullptr;
    }

    // Ticks the frames for Seconds; each teleport request is kept with the second it was sent at.
    TArray<FString> TickFor(FLOAT Seconds)
    {
        TArray<FString> Sent;
        for (INT Step = 0; Step < static_cast<INT>(Seconds / Frame); ++Step)
        {
            Engine.GetNetworkHandler()->ClearRequests();
            Manager().TickBuilderCommand(Frame);
            Clock += Frame;
            for (const FString& Request : Requests())
                Sent.AddItem(FString::Printf(TEXT("%.1f %s"), Clock, *Request));
        }
        return Sent;
    }

    FLOAT Clock = 0.f;
};

TEST_F(AutomaticTeleportTest, ACustomTourVisitsEachLocationEveryTwelveSecondsAndWraps)
{
    for (const TCHAR* Line : {TEXT("autotel reg x=100 y=200 z=-30"), TEXT("autotel reg x=400.7 y=500 z=60"),
                              TEXT("autotel reg x=-700 y=800")})
        EXPECT_EQ(Run(Line), 1) << Utf8(Line);
    EXPECT_EQ(Run(TEXT("autotel custom")), 1);
    EXPECT_EQ(Manager().GetActiveCommands().Num(), 1);
    EXPECT_TEXT_EQ(TickFor(40.f), Lines({TEXT("1.0 RequestBuilderCommand teleport 100 200 -30"),
                                         TEXT("13.0 RequestBuilderCommand teleport 400 500 60"),
                                         TEXT("25.0 RequestBuilderCommand teleport -700 800 0"),
                                         TEXT("37.0 RequestBuilderCommand teleport 100 200 -30")}));
    // Each request is shown in chat under the name "Autotel".
    EXPECT_EQ(Recorder.Count(ChatLineEvent), 4);

    EXPECT_EQ(Run(TEXT("autotel stop")), 1);
    EXPECT_EQ(Manager().GetActiveCommands().Num(), 0);
    EXPECT_TEXT_EQ(TickFor(20.f), Lines({}));
}

TEST_F(AutomaticTeleportTest, ALocationWhereThePlayerStandsIsSkipped)
{
    Run(TEXT("autotel reg x=1 y=2 z=3"));
    Run(TEXT("autotel reg x=10 y=20 z=999"));
    Run(TEXT("autotel reg x=7 y=8 z=9"));
    // The player stands at the second location (x and y), whatever the height.
    Scene->PlayerPawn.Location = FVector{10.f, 20.f, 30.f};
    Run(TEXT("autotel custom"));
    EXPECT_TEXT_EQ(TickFor(16.f), Lines({TEXT("1.0 RequestBuilderCommand teleport 1 2 3"),
                                         TEXT("14.0 RequestBuilderCommand teleport 7 8 9")}));
}

TEST_F(AutomaticTeleportTest, TheGameDataTourAndItsEnds)
{
    GQvGameData->TeleportLocations = {FQvTeleportLocationData{FVector{5.f, 6.f, 7.f}}};
    Run(TEXT("autotel auto"));
    EXPECT_TEXT_EQ(TickFor(2.f), Lines({TEXT("1.0 RequestBuilderCommand teleport 5 6 7")}));
    // The player's pawn gone: the tour ends at its next step.
    SetPlayerPawn(Engine, nullptr);
    TickFor(12.f);
    EXPECT_FALSE(Tour()->IsActive());
    SetPlayerPawn(Engine, &Scene->PlayerPawn);

    // A tour without locations does not start.
    GQvGameData->TeleportLocations.Empty();
    Run(TEXT("autotel auto"));
    Run(TEXT("autotel custom"));
    EXPECT_FALSE(Tour()->IsActive());
    EXPECT_TEXT_EQ(TickFor(20.f), Lines({}));
}

TEST_F(AutomaticTeleportTest, WithoutAConnectionTheLineGoesOn)
{
    GIsDaDerIzive = 0;
    for (const TCHAR* Line : {TEXT("autotel reg x=1 y=2 z=3"), TEXT("autotel custom"), TEXT("autotel stop")})
        EXPECT_EQ(Run(Line), 0) << Utf8(Line);
    GIsDaDerIzive = 1;
    Run(TEXT("autotel custom"));
    EXPECT_FALSE(Tour()->IsActive());
}
