// UPetAPI and UVehicleAPI: the moves between the inventories with their checks and 64-bit counts,
// the pet's inventory listed as UI events, the airship controls and the airship teleport.
#include "RequestNativesTest.h"

#include "ClassNatives.h"
#include "Binding/PetAPI.h"
#include "Binding/ScriptStructsItem.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ItemEvents.h"
#include "Handlers/NCShortcutManager.h"
#include "Input.h"
#include "ItemRecords.h"
#include "Window/NWndUtil.h"
#include "PlayerController.h"
#include "UserRecord.h"
#include "Viewport.h"
#include "WorldView.h"

#include <memory>

namespace
{
// The tests run the pet and vehicle natives through the shared table helpers and check three kinds
// of result: requests at the network object, UI events, and input commands at the engine's
// viewport. Items are built with a fixed class id and a chosen server id, the part that shows up
// in the requests. The fixture starts Self at the UPetAPI instance, and the airship tests point it
// at the UVehicleAPI one. Tests that lock commands or put objects of their own into the viewport
// undo that before they end.
FItemID PetItem(INT ServerID)
{
    FItemID ID;
    ID.ClassID = 2515;
    ID.ServerID = ServerID;
    return ID;
}
}

class PetAPITest : public RequestNativesTest
{
protected:
    void SetUp() override
    {
        RequestNativesTest::SetUp();
        Self = Pets.get();
    }

    static FArguments Move(INT ServerID, SQWORD Count)
    {
        return [=](FScriptCall& Call) { Call.Struct(PetItem(ServerID)).Struct(FINT64(Count)); };
    }
    // The flag is a UBOOL, an integer type, so a row can pass a value other than 0 and 1.
    static FArguments MoveBack(INT ServerID, SQWORD Count, UBOOL bFlag)
    {
        return [=](FScriptCall& Call) { Call.Struct(PetItem(ServerID)).Struct(FINT64(Count)).Bool(bFlag); };
    }

    std::unique_ptr<UPetAPI> Pets = std::make_unique<UPetAPI>();
    std::unique_ptr<UVehicleAPI> Vehicles = std::make_unique<UVehicleAPI>();
};

TEST_F(PetAPITest, MovesNeedAnItemAndACountOfOne)
{
    // The large counts have a low half of 0: 4294967296 is high 1, low 0, and its negative is high
    // -1, low 0. A check of the low half alone would refuse the first, and one that ignored the
    // sign would send the second. A flag of 5 goes out as 1.
    ExpectSends({
        {TEXT("RequestGiveItemToPet"), Move(31, 4294967296LL), {TEXT("RequestGiveItemToPet 31|4294967296")}},
        {TEXT("RequestGiveItemToPet"), Move(31, 0), {}},
        {TEXT("RequestGiveItemToPet"), Move(31, -4294967296LL), {}},
        {TEXT("RequestGiveItemToPet"), Move(0, 5), {}},
        {TEXT("RequestGetItemFromPet"), MoveBack(31, 2, 5), {TEXT("RequestGetItemFromPet 31|2|1")}},
        {TEXT("RequestGetItemFromPet"), MoveBack(31, 2, 0), {TEXT("RequestGetItemFromPet 31|2|0")}},
        {TEXT("RequestGetItemFromPet"), MoveBack(-3, 2, 1), {}},
        {TEXT("RequestPetUseItem"), [](FScriptCall& Call) { Call.Struct(PetItem(31)); }, {TEXT("RequestPetUseItem 31")}},
        {TEXT("RequestPetUseItem"), [](FScriptCall& Call) { Call.Struct(PetItem(0)); }, {}},
    });
}

TEST_F(PetAPITest, ThePetsInventoryIsListedWithoutARequest)
{
    Listen({PetInventoryListEvent, PetInventoryAddEvent});
    ExpectSends({{TEXT("RequestPetInventoryItemList"), {}, {}}});
    // The list event comes even for an empty inventory; only the add events depend on there being
    // items.
    EXPECT_TEXT_EQ(EventParams(PetInventoryListEvent), TArray<FString>({TEXT("")}));
    EXPECT_EQ(EventCount(PetInventoryAddEvent), 0);

    // The two records differ only in their server id, which is what lets the last check tell their
    // order.
    for (INT ServerID : {41, 42})
    {
        ItemSlotRecord Record;
        Record.ServerID = ServerID;
        Record.ClassID = 2515;
        Record.ItemNum = 3;
        Console->GetDataManager()->PetInventoryAddItem(Record);
    }
    ExpectSends({{TEXT("RequestPetInventoryItemList"), {}, {}}});
    // Counts run on through the test: one list event from the empty listing and one from this one.
    EXPECT_EQ(EventCount(PetInventoryListEvent), 2);
    // One event per item, in the inventory's order, with the item's parameter text.
    TArray<FString> Expected;
    // The expected texts come from the same conversion applied to the inventory itself, so the
    // check is about which items are listed and in what order, not about how the text is laid out.
    for (INT Index = 0; Index < 2; ++Index)
    {
        NCParam Param;
        NWndUtil::NCItemToNCParam(Console->GetDataManager()->PetInventoryGetNth(Index), Param);
        Expected.AddItem(Param.GetText());
    }
    EXPECT_TEXT_EQ(EventParams(PetInventoryAddEvent), Expected);
}

TEST_F(PetAPITest, TheAirshipRunsItsBoundCommandsUnlessTheyAreLocked)
{
    Self = Vehicles.get();
    // The unlocked pass has to come first, as the lock set in the second pass stays on until the
    // end of the test.
    for (UBOOL bLocked : {0, 1})
    {
        if (bLocked)
            Console->GetShortcutManager()->LockCommand();
        // Run is used instead of a table because the result is a command at the viewport's input,
        // not a request.
        for (const TCHAR* Native : {TEXT("AirShipMoveUp"), TEXT("AirShipMoveDown")})
            Run(Native);
        const TArray<FString> Expected =
            bLocked ? TArray<FString>() : TArray<FString>({TEXT("KeyboardMoveUpAirship"), TEXT("KeyboardMoveDownAirship")});
        UInput* Input = Engine.GetFirstViewport()->GetInput();
        TArray<FString> Commands;
        for (const FInputCommand& Command : Input->GetCommands())
            Commands.AddItem(Command.Command);
        EXPECT_TEXT_EQ(Commands, Expected) << bLocked;
        // Without clearing, the two commands of the first pass would still be there when the
        // locked pass expects none.
        Input->ClearCommands();
    }
    Console->GetShortcutManager()->UnlockCommand();
}

TEST_F(PetAPITest, AVehicleIsAnsweredByItsObjectID)
{
    // The vehicle is filed under 31, and the answer is the record's second value, 700, not its
    // first. An id that isn't filed, such as 32, gives 0 rather than the -7 passed in.
    Network().Vehicles.Set(31, FQvVehicleData{268451, 700});
    const auto Vehicle = [](INT ID) {
        return TClassNatives<UVehicleAPI>::Call<INT>(TEXT("GetVehicle"), [=](FScriptCall& Call) { Call.Int(ID); }, -7);
    };
    EXPECT_EQ(Vehicle(31), 700);
    EXPECT_EQ(Vehicle(32), 0);
}

TEST_F(PetAPITest, TheAirshipTeleportIsSentOnlyWhileThePlayerSteersAVehicle)
{
    Self = Vehicles.get();
    AQuorvanePlayerController Controller;
    APawn Pawn;
    Pawn.ObjectID = 268451;
    Pawn.Location = FVector{-120.f, 40.5f, 3000.f};
    const FArguments Teleport = Ints({3});
    // The pawn's object id appears first and again after the two positions, both of which are the
    // pawn's location. The script's 3 comes last.
    const TArray<FString> Sends = {TEXT("RequestVehicleMove 268451|(-120,40.5,3000)|(-120,40.5,3000)|268451|0|4|3")};
    // The first row has all three conditions and sends; the others each lack at least one and send
    // nothing. In the third the pawn is flagged as a vehicle, but no controller is in the viewport
    // to lead to it.
    const struct
    {
        UBOOL bController;
        UBOOL bPawn;
        UBOOL bVehicle;
        TArray<FString> Expected;
    } Cases[] = {
        {1, 1, 1, Sends},
        {1, 1, 0, {}},
        {0, 1, 1, {}},
        {1, 0, 0, {}},
    };
    for (const auto& Case : Cases)
    {
        Engine.GetFirstViewport()->Actor = Case.bController ? &Controller : nullptr;
        Controller.Pawn = Case.bPawn ? &Pawn : nullptr;
        Pawn.bVehicleClass = Case.bVehicle;
        ExpectSends({{TEXT("RequestExAirShipTeleport"), Teleport, Case.Expected}});
    }
    // Controller and Pawn live on this function's stack, so the viewport must not keep a pointer
    // to them after it returns.
    Engine.GetFirstViewport()->Actor = nullptr;
}

TEST_F(PetAPITest, BothClassesBindTheirNatives)
{
    for (const TCHAR* Native : {TEXT("RequestGetItemFromPet"), TEXT("RequestGiveItemToPet"),
                                TEXT("RequestPetInventoryItemList"), TEXT("RequestPetUseItem")})
        EXPECT_TRUE(TClassNatives<UPetAPI>::Binds(Native)) << Utf8(Native);
    for (const TCHAR* Native :
         {TEXT("AirShipMoveUp"), TEXT("AirShipMoveDown"), TEXT("GetVehicle"), TEXT("RequestExAirShipTeleport")})
        EXPECT_TRUE(TClassNatives<UVehicleAPI>::Binds(Native)) << Utf8(Native);
}
