#include "StatesTest.h"

namespace
{
constexpr INT Unset = 9;

// One character of the world, with its pawn and its user record.
struct FCharacter
{
    APawn Pawn;
    User Record;
};
}

class ContextCursorTest : public StatesTest
{
public:
    FQvWorldView& World() { return *Engine.GetWorldView(); }
    UViewport& Viewport() { return *Engine.GetFirstViewport(); }
    NConsoleWnd& TheConsole() { return *Console; }

    FCharacter Player;
    FCharacter Target;

protected:
    void SetUp() override
    {
        StatesTest::SetUp();
        World().PlayerPawn = &Player.Pawn;
        World().PlayerID = 1;
        Player.Pawn.ObjectID = 1;
        Player.Record.ID = 1;
        Target.Record.ID = 2;
        Target.Pawn.ObjectID = 2;
        World().Users.Set(1, &Player.Record);
        World().Users.Set(2, &Target.Record);
        // Over the world, away from the root window's children.
        Viewport().MouseX = 100.f;
        Viewport().MouseY = 100.f;
    }

    // The cursor chosen for this frame; Unset when none was set.
    INT Choose()
    {
        GDragCursorLock = 0;
        Console->SetQvCursor(Unset, nullptr, nullptr);
        Console->UpdateContextCursor();
        return Console->GetVirtualWndMain()->GetCurrentCursor();
    }
};

TEST_F(ContextCursorTest, TheCursorFollowsWhatLiesUnderThePointer)
{
    struct FCase
    {
        const char* Name;
        void (*Arrange)(ContextCursorTest&);
        INT Expected;
    };
    const FCase Cases[] = {
        {"nothing", [](ContextCursorTest&) {}, 0},
        {"nothing in PK mode", [](ContextCursorTest& T) { T.TheConsole().EnablePKMode(); T.TheConsole().SetServerAgeLimit(1); }, 1},
        {"aiming an area skill", [](ContextCursorTest& T) { T.Player.Pawn.PrimeAction = 11; }, 7},
        {"an item", [](ContextCursorTest& T) { T.World().PointedItem = &T.Target.Pawn; }, 3},
        {"an item-like actor", [](ContextCursorTest& T) {
             T.Target.Pawn.bItemLike = 1;
             T.World().PointedActor = &T.Target.Pawn;
         }, 0},
        {"an actor without a record", [](ContextCursorTest& T) {
             T.Target.Pawn.ObjectID = 77;
             T.World().PointedActor = &T.Target.Pawn;
         }, 0},
        {"another user", [](ContextCursorTest& T) { T.World().PointedActor = &T.Target.Pawn; }, 0},
        {"a disguised target", [](ContextCursorTest& T) {
             T.Target.Record.DisguiseType = 19;
             T.World().PointedActor = &T.Target.Pawn;
         }, 1},
        {"the player disguised", [](ContextCursorTest& T) {
             T.Player.Record.DisguiseType = 1;
             T.World().PointedActor = &T.Target.Pawn;
         }, 1},
        {"the disguised player's pet", [](ContextCursorTest& T) {
             T.Player.Record.DisguiseType = 1;
             T.TheConsole().SetPetInfo(2, 2, 0, 0, 0);
             T.World().PointedActor = &T.Target.Pawn;
         }, 0},
        {"the disguised player's summon", [](ContextCursorTest& T) {
             T.Player.Record.DisguiseType = 1;
             T.TheConsole().SetSummonInfo(2, 1, 2, 0, 0, 0);
             T.World().PointedActor = &T.Target.Pawn;
         }, 0},
        {"the disguised player's dismissed pet", [](ContextCursorTest& T) {
             T.Player.Record.DisguiseType = 1;
             T.TheConsole().SetPetInfo(2, 2, 0, 0, 0);
             T.TheConsole().SetPetInfo(2, -1, 0, 0, 0);
             T.World().PointedActor = &T.Target.Pawn;
         }, 1},
        {"a selected hostile target", [](ContextCursorTest& T) {
             T.World().SelectedID = 2;
             T.Target.Record.StateFlags = 0xC000;
             T.World().PointedActor = &T.Target.Pawn;
         }, 1},
        {"a selected target, half hostile", [](ContextCursorTest& T) {
             T.World().SelectedID = 2;
             T.Target.Record.StateFlags = 0x4000;
             T.World().PointedActor = &T.Target.Pawn;
         }, 0},
        {"a selected target of the first test", [](ContextCursorTest& T) {
             T.World().SelectedID = 2;
             T.Target.Pawn.bFirstCursorTest = 1;
             T.Target.Pawn.bSecondCursorTest = 1;
             T.World().PointedActor = &T.Target.Pawn;
         }, 1},
        {"a selected target of the second test", [](ContextCursorTest& T) {
             T.World().SelectedID = 2;
             T.Target.Pawn.bSecondCursorTest = 1;
             T.World().PointedActor = &T.Target.Pawn;
         }, 2},
        {"a selected private shop", [](ContextCursorTest& T) {
             T.World().SelectedID = 2;
             T.Target.Record.bPrivateShopOpen = 1;
             T.World().PointedActor = &T.Target.Pawn;
         }, 2},
        {"the pointer outside the viewport", [](ContextCursorTest& T) { T.Viewport().MouseX = -1.f; }, Unset},
    };
    for (const FCase& Case : Cases)
    {
        const FCharacter CleanPlayer = Player;
        const FCharacter CleanTarget = Target;
        Case.Arrange(*this);
        EXPECT_EQ(Choose(), Case.Expected) << Case.Name;
        Player = CleanPlayer;
        Target = CleanTarget;
        World().PointedActor = nullptr;
        World().PointedItem = nullptr;
        Console->SetPetInfo(2, -1, 0, 0, 0);
        Console->DeleteAllSummonInfo();
        World().SelectedID = 0;
        Viewport().MouseX = 100.f;
        Console->DisablePKMode();
        Console->SetServerAgeLimit(0);
    }
}

TEST_F(ContextCursorTest, AWindowUnderThePointerShowsTheNormalCursor)
{
    Player.Pawn.PrimeAction = 6;
    EXPECT_EQ(Choose(), 7);
    AddWnd(TEXT("Panel"), NCWS_Shown)->SetPosition(50.f, 50.f, 200.f, 200.f);
    Console->GetVirtualWndMain()->SetCursorOnWindow(Console->GetConsole()->FindChildWnd(TEXT("Panel"), 0), 0,
                                                    MakePointLParam(100, 100));
    EXPECT_EQ(Choose(), 0);
}

TEST_F(ContextCursorTest, NothingIsSetWithoutColourCursorsOverACharacter)
{
    World().PointedActor = &Target.Pawn;
    EXPECT_EQ(Choose(), 0);
    GQvUseColorCursor = 0;
    Console->GetVirtualWndMain()->SetCursorShape(2, nullptr, nullptr);
    const INT Before = Console->GetVirtualWndMain()->GetCurrentCursor();
    Console->UpdateContextCursor();
    EXPECT_EQ(Console->GetVirtualWndMain()->GetCurrentCursor(), Before);
}
