// The console's accessors of the engine's world: user records by name, the camera, the input
// object, the player's world id and time differences.
#include "../HandlerTest.h"

#include "PlayerController.h"
#include "Viewport.h"

class EngineAccessorsTest : public HandlerTest
{
};

TEST_F(EngineAccessorsTest, FindsAUserRecordByNameAndNothingForAnUnknownOrEmptyName)
{
    User Aldric;
    Aldric.ID = 7;
    Aldric.Name = TEXT("Aldric");
    Engine.GetWorldView()->Users.Set(Aldric.ID, &Aldric);
    EXPECT_EQ(Console->GetUserDataInfo(TEXT("Aldric")), &Aldric);
    EXPECT_EQ(Console->GetUserDataInfo(TEXT("Brenna")), nullptr);
    EXPECT_EQ(Console->GetUserDataInfo(TEXT("")), nullptr);
    EXPECT_EQ(Console->GetUserDataInfo(static_cast<const TCHAR*>(nullptr)), nullptr);
    Engine.GetWorldView()->Users.Empty();
}

TEST_F(EngineAccessorsTest, AnswersFromTheFirstViewportAndTheNetworkObject)
{
    EXPECT_EQ(Console->GetCameraPosition(), FVector());
    AQuorvanePlayerController Controller;
    Controller.Location = FVector{1.f, -2.f, 3.5f};
    Engine.GetFirstViewport()->Actor = &Controller;
    EXPECT_EQ(Console->GetCameraPosition(), (FVector{1.f, -2.f, 3.5f}));
    Engine.GetFirstViewport()->Actor = nullptr;

    EXPECT_EQ(Console->GetInputPointer(), Engine.GetFirstViewport()->GetInput());
    Engine.GetNetworkHandler()->MyWorldID = 12;
    EXPECT_EQ(Console->GetMyWorldID(), 12);
    EXPECT_FLOAT_EQ(Console->GetDiffTime(1000, 940), 60.f);
    EXPECT_FLOAT_EQ(Console->GetDiffTime(940, 1000), -60.f);
}
