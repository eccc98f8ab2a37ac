// The teleport and airship receivers: the loading state around a teleport, the bookmark
// forwarders, the airship events with their keys, and the sheathing settings.
#include "../HandlerTest.h"

#include "GameData/NCUserBookMarkManager.h"
#include "Handlers/WorldEventIDs.h"
#include "SheathingData.h"
#include "Window/UIEventIDs.h"

// Plays the teleport, bookmark and airship receivers and compares the recorded event lines, the
// interface state and the bookmark positions. Interface state changes depend on the global tick
// counter, so the loading test advances it between changes. The airship test runs its table once
// outside replay mode and once inside it, because some events are held back during a replay. The
// sheathing test calls the console directly and checks one long event line.
class TeleportReceiversTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        Recorder.Listen({ServerAgeLimitEvent, NCUserBookMarkManager::BookMarkListEvent, AirShipUpdateEvent,
                         AirShipStateEvent, AirShipAltitudeEvent, AirShipTeleportHeaderEvent, AirShipTeleportEvent,
                         SheathingSettingsEvent});
    }

    // The state manager takes one change per tick.
    void NextTick() { ++GTicks; }
};

TEST_F(TeleportReceiversTest, LoadingReturnsToTheStateBeforeTheTeleport)
{
    // Moves past the current tick, so a change already made in it cannot block the one below.
    NextTick();
    Console->SetUIState(TEXT("GamingState"), 0);
    NextTick();
    // Beginning a teleport raises the age limit event and enters the loading state. State names
    // are read back in upper case, whatever case they were set in.
    Play(TEXT("BeginTeleportLoading"), {});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("170 ServerAgeLimit=2")}));
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOADINGSTATE"));
    NextTick();
    Play(TEXT("EndTeleportLoading"), {});
    // GamingState is not named in the message; it is remembered from before the loading began.
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("GAMINGSTATE"));
}

TEST_F(TeleportReceiversTest, BookmarksReachTheBookmarkManager)
{
    Play(TEXT("InitializeBookMarkInfo"), {2, 0});
    Play(TEXT("AddBookMarkSlot"), {2, 100, -200, 300, TEXT("Harbor"), 7, TEXT("Anchor")});
    // This message breaks off after one coordinate and has text where a number belongs. It must
    // not disturb slot 2, whose position is checked next.
    Play(TEXT("AddBookMarkSlot"), {2, 100, TEXT("short")});
    EXPECT_EQ(Console->GetBookMarkPos(2), (FVector{100.f, -200.f, 300.f}));
    // A slot that was not filled answers with the zero vector.
    EXPECT_EQ(Console->GetBookMarkPos(3), FVector());
    Play(TEXT("ShowBookMark"), {});
    ASSERT_EQ(Recorder.Lines().Num(), 1);
    // The bookmark was added under slot 2 and appears under SlotName_1, so the key number is one
    // below the slot number.
    EXPECT_TEXT_EQ(ChatParam(Recorder.Events[0].Param, TEXT("SlotName_1")), TEXT("Harbor"));
    EXPECT_TEXT_EQ(ChatParam(Recorder.Events[0].Param, TEXT("Count")), TEXT("2"));
}

TEST_F(TeleportReceiversTest, AirshipEventsCarryTheirKeysInOrder)
{
    // Only vehicle 31 is known to the network handler. Its OnAirShipState line therefore gets a
    // DriverID, while the line for vehicle 32 leaves that key out instead of sending a zero.
    Engine.GetNetworkHandler()->Vehicles.Set(31, FQvVehicleData{268451});
    const struct
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        const TCHAR* Expected;
        // Null means silence during a replay. That holds for update, state and altitude; the
        // teleport list is raised in both modes. In that list a first value of 1 gives the header
        // with the airport id, and 0 gives one destination.
        const TCHAR* DuringReplay;
    } Cases[] = {
        {TEXT("OnAirShipUpdate"), {31}, TEXT("3530 VehicleID=31"), nullptr},
        {TEXT("OnAirShipUpdate"), {0}, nullptr, nullptr},
        {TEXT("OnAirShipState"), {31, 1}, TEXT("3540 VehicleID=31 DriverID=268451 IsDriver=1"), nullptr},
        {TEXT("OnAirShipState"), {32, 0}, TEXT("3540 VehicleID=32 IsDriver=0"), nullptr},
        {TEXT("OnAirShipAltitude"), {10, 20, -35}, TEXT("3541 Z=-35.000000"), nullptr},
        {TEXT("OnExAirShipTeleportList"), {1, 7, 8, 9, 10, 11}, TEXT("3542 AirportID=7"), TEXT("3542 AirportID=7")},
        {TEXT("OnExAirShipTeleportList"), {0, 2, 40, -100, 200, 3000},
         TEXT("3543 ID=2 FuelConsume=40 X=-100 Y=200 Z=3000"), TEXT("3543 ID=2 FuelConsume=40 X=-100 Y=200 Z=3000")},
    };
    for (const UBOOL bReplay : {0, 1})
    {
        GQvReplayMode = bReplay;
        for (const auto& Case : Cases)
        {
            Recorder.Clear();
            Play(Case.Receiver, Case.Values);
            // The same messages are played in both modes; only the expected column changes.
            const TCHAR* Expected = bReplay ? Case.DuringReplay : Case.Expected;
            EXPECT_TEXT_EQ(Recorder.Lines(), Expected ? Lines({Expected}) : TArray<FString>())
                << Utf8(Case.Receiver) << " replay " << bReplay;
        }
    }
}

TEST_F(TeleportReceiversTest, SheathingSettingsGoToTheScriptsBySide)
{
    FQvSheathingEntry Left;
    Left.BoneName = TEXT("Bip01 Spine");
    Left.Rotation = FRotator{1, 2, 3};
    Left.Offset = FVector{0.5f, 1.f, 1.5f};
    Left.MantleOffset = FVector{2.f, 0.f, -1.f};
    // Flags of 3 give LeftHideSheathing=1 while the right side's 2 gives 0, so the hide key
    // follows the lowest bit.
    Left.Flags = 3;
    // Everything but the flags keeps its default, which shows that unset fields are still sent as
    // zeros. The bars around a bone name hold it together when it contains a space, as the left
    // one does.
    FQvSheathingEntry Right;
    Right.Flags = 2;
    Console->SendToSheathingMgrUI(Left, Right);
    EXPECT_TEXT_EQ(
        Recorder.Lines(),
        Lines({TEXT("5170 LeftBoneName=|Bip01 Spine| LeftRotationPitch=1 LeftRotationYaw=2 LeftRotationRoll=3 "
                    "LeftOffsetX=0.500000 LeftOffsetY=1.000000 LeftOffsetZ=1.500000 LeftMantleOffsetX=2.000000 "
                    "LeftMantleOffsetY=0.000000 LeftMantleOffsetZ=-1.000000 LeftHideSheathing=1 RightBoneName=|| "
                    "RightRotationPitch=0 RightRotationYaw=0 RightRotationRoll=0 RightOffsetX=0.000000 "
                    "RightOffsetY=0.000000 RightOffsetZ=0.000000 RightMantleOffsetX=0.000000 "
                    "RightMantleOffsetY=0.000000 RightMantleOffsetZ=0.000000 RightHideSheathing=0")}));
}
