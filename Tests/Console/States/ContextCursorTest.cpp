/*
 * These tests check the cursor the console picks each frame from what lies under the pointer, and
 * the work done along with it: moving and fading the aimed region and drawing an item's name. The
 * fixture links a player and a target character to the world by matching IDs and puts the pointer
 * over the world. A test changes fields of those objects, then Choose sets a marker cursor, runs
 * UpdateContextCursor and reads the cursor back. The world, viewport and controller hold plain
 * pointers to these objects, so a test that points them at its own locals must clear them before
 * it ends.
 */
#include "StatesTest.h"
#include "PlayerPawn.h"

#include "Canvas.h"
#include "ItemData.h"
#include "PlayerController.h"
#include "Viewport.h"

namespace
{
// Differs from the cursors the update picks in these tests (0, 1, 2, 3 and 7), so reading it back
// means the update left the cursor alone.
constexpr INT Unset = 9;

// One character of the world, with its pawn and its user record.
struct FCharacter
{
    APawn Pawn;
    User Record;
};
}

// The accessors and characters are public because the case lambdas receive a ContextCursorTest
// reference inside a derived test class, where C++ would refuse access to protected members
// through it.
class ContextCursorTest : public StatesTest
{
public:
    FQvWorldView& World() { return *Engine.GetWorldView(); }
    UViewport& Viewport() { return *Engine.GetFirstViewport(); }
    NConsoleWnd& TheConsole() { return *Console; }

    // The player's controller selects the target character.
    void Select() { PlayerController.Target = &Target.Pawn; }

    FCharacter Player;
    FCharacter Target;
    AController PlayerController;

protected:
    void SetUp() override
    {
        StatesTest::SetUp();
        SetPlayerPawn(Engine, &Player.Pawn);
        // The world's player ID, the pawn's object ID, the record's ID and the key in Users must
        // agree, 1 for the player and 2 for the target. The pawn's object ID is what leads from an
        // actor to its record.
        World().PlayerID = 1;
        Player.Pawn.ObjectID = 1;
        Player.Pawn.Controller = &PlayerController;
        PlayerController.Pawn = &Player.Pawn;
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
        // This is a global, so a value left by earlier code would otherwise carry over into this
        // choice.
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
        // A plain function pointer, so the lambdas cannot capture and reach the fixture through
        // their argument.
        void (*Arrange)(ContextCursorTest&);
        INT Expected;
    };
    const FCase Cases[] = {
        {"nothing", [](ContextCursorTest&) {}, 0},
        {"nothing in PK mode", [](ContextCursorTest& T) { T.TheConsole().EnablePKMode(); T.TheConsole().SetServerAgeLimit(1); }, 1},
        {"aiming an area skill", [](ContextCursorTest& T) { T.Player.Pawn.PrimeAction = 11; }, 7},
        {"an item on the ground", [](ContextCursorTest& T) {
             T.Target.Pawn.bPickupClass = 1;
             T.World().PointedActor = &T.Target.Pawn;
         }, 3},
        {"an item-like actor", [](ContextCursorTest& T) {
             // Being item-like is not enough for the pick-up cursor 3; that takes bPickupClass.
             T.Target.Pawn.bItemLike = 1;
             T.World().PointedActor = &T.Target.Pawn;
         }, 0},
        {"an actor without a record", [](ContextCursorTest& T) {
             // No entry in Users has key 77, so the actor has no record and the normal cursor 0 is
             // kept.
             T.Target.Pawn.ObjectID = 77;
             T.World().PointedActor = &T.Target.Pawn;
         }, 0},
        {"another user", [](ContextCursorTest& T) { T.World().PointedActor = &T.Target.Pawn; }, 0},
        {"a disguised target", [](ContextCursorTest& T) {
             // A disguise on either side turns the cursor over another user from 0 to 1: here the
             // target's, in the next case the player's.
             T.Target.Record.DisguiseType = 19;
             T.World().PointedActor = &T.Target.Pawn;
         }, 1},
        {"the player disguised", [](ContextCursorTest& T) {
             T.Player.Record.DisguiseType = 1;
             T.World().PointedActor = &T.Target.Pawn;
         }, 1},
        {"the disguised player's pet", [](ContextCursorTest& T) {
             T.Player.Record.DisguiseType = 1;
             // The pet carries the target's ID 2, which exempts it from the disguise rule.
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
             // A second argument of -1 removes the pet, so the disguise rule applies to the same
             // actor again.
             T.TheConsole().SetPetInfo(2, -1, 0, 0, 0);
             T.World().PointedActor = &T.Target.Pawn;
         }, 1},
        {"a selected hostile target", [](ContextCursorTest& T) {
             T.Select();
             // Both bits, 0x8000 and 0x4000, are needed for the hostile cursor. The next case sets
             // 0x4000 alone and gets 0.
             T.Target.Record.StateFlags = 0xC000;
             T.World().PointedActor = &T.Target.Pawn;
         }, 1},
        {"a selected target, half hostile", [](ContextCursorTest& T) {
             T.Select();
             T.Target.Record.StateFlags = 0x4000;
             T.World().PointedActor = &T.Target.Pawn;
         }, 0},
        {"a selected target of the first test", [](ContextCursorTest& T) {
             T.Select();
             // With both flags set the first test wins and gives 1; the second flag alone gives 2
             // in the next case.
             T.Target.Pawn.bFirstCursorTest = 1;
             T.Target.Pawn.bSecondCursorTest = 1;
             T.World().PointedActor = &T.Target.Pawn;
         }, 1},
        {"a selected target of the second test", [](ContextCursorTest& T) {
             T.Select();
             T.Target.Pawn.bSecondCursorTest = 1;
             T.World().PointedActor = &T.Target.Pawn;
         }, 2},
        {"a selected private shop", [](ContextCursorTest& T) {
             T.Select();
             T.Target.Record.bPrivateShopOpen = 1;
             T.World().PointedActor = &T.Target.Pawn;
         }, 2},
        {"the pointer outside the viewport", [](ContextCursorTest& T) { T.Viewport().MouseX = -1.f; }, Unset},
    };
    for (const FCase& Case : Cases)
    {
        // Copies taken before Arrange undo whatever a case writes to the characters. Assigning
        // them back keeps the objects at the same addresses, so the pointers in Users and in the
        // controller stay valid.
        const FCharacter CleanPlayer = Player;
        const FCharacter CleanTarget = Target;
        Case.Arrange(*this);
        EXPECT_EQ(Choose(), Case.Expected) << Case.Name;
        Player = CleanPlayer;
        Target = CleanTarget;
        // The state from here on lives outside the two characters and has to be reset by hand. A
        // new case that touches other state needs its own reset here.
        World().PointedActor = nullptr;
        PlayerController.Target = nullptr;
        Console->SetPetInfo(2, -1, 0, 0, 0);
        Console->DeleteAllSummonInfo();
        Viewport().MouseX = 100.f;
        Console->DisablePKMode();
        Console->SetServerAgeLimit(0);
    }
}

TEST_F(ContextCursorTest, AWindowUnderThePointerShowsTheNormalCursor)
{
    Player.Pawn.PrimeAction = 6;
    EXPECT_EQ(Choose(), 7);
    // The panel covers 50 to 250 on both axes, so the pointer at (100, 100) is inside it.
    AddWnd(TEXT("Panel"), NCWS_Shown)->SetPosition(50.f, 50.f, 200.f, 200.f);
    Console->GetVirtualWndMain()->SetCursorOnWindow(Console->GetConsole()->FindChildWnd(TEXT("Panel"), 0), 0,
                                                    MakePointLParam(100, 100));
    // The window outranks the aimed skill, which gave 7 a moment ago.
    EXPECT_EQ(Choose(), 0);
}

TEST_F(ContextCursorTest, NothingIsSetWithoutColourCursorsOverACharacter)
{
    World().PointedActor = &Target.Pawn;
    EXPECT_EQ(Choose(), 0);
    GQvUseColorCursor = 0;
    // Choose is not used here because it sets a cursor itself. Before is read after this call, so
    // the check holds whatever number that yields.
    Console->GetVirtualWndMain()->SetCursorShape(2, nullptr, nullptr);
    const INT Before = Console->GetVirtualWndMain()->GetCurrentCursor();
    Console->UpdateContextCursor();
    EXPECT_EQ(Console->GetVirtualWndMain()->GetCurrentCursor(), Before);
}

// While an area skill is aimed, its ground region follows the aim point and fades while it lies
// beyond eight tenths of the cast range from the player, measured on the ground only.
TEST_F(ContextCursorTest, TheAimedRegionFollowsTheAimPointAndFadesOutOfRange)
{
    Player.Pawn.PrimeAction = 6;
    // Distances are taken from x = 100, y = 100, not from the origin.
    Player.Pawn.Location = FVector{100.f, 100.f, 0.f};
    struct FCase
    {
        const char* Name;
        INT CastRange;
        FVector Region;
        FLOAT Alpha;
    };
    // With range 1000 the limit is 800. Region x 800 is 700 away and stays opaque, while 901 is
    // 801 away and fades. At (700, 700) each axis is only 600 off, but the distance is about 849,
    // so it fades. Height is ignored, and for range 1, where eight tenths is below one, even 4900
    // away does not fade.
    const FCase Cases[] = {
        {"within range", 1000, {800.f, 100.f, 0.f}, 1.f},
        {"beyond range", 1000, {901.f, 100.f, 0.f}, 0.2f},
        {"beyond range across", 1000, {700.f, 700.f, 0.f}, 0.2f},
        {"high above", 1000, {100.f, 100.f, 5000.f}, 1.f},
        {"a range below one", 1, {5000.f, 100.f, 0.f}, 1.f},
    };
    EXPECT_EQ(Choose(), 7) << "no region yet";
    for (const FCase& Case : Cases)
    {
        Engine.CreateProjectedRegionEffect(TEXT("Decal.Ring"), Case.Region);
        Engine.SetProjRegionCastRange(Case.CastRange);
        // The aim point is only about 139 from the player on the ground, so an alpha of 0.2 can
        // only come from the region's place before it is moved here.
        Engine.AimLocation = FVector{1.f, 2.f, 3.f};
        EXPECT_EQ(Choose(), 7) << Case.Name;
        const UGameEngine::FProjectedRegion* Region = Engine.GetProjectedRegionEffect();
        EXPECT_FLOAT_EQ(Region->Alpha, Case.Alpha) << Case.Name;
        EXPECT_EQ(Region->Location, Engine.AimLocation) << Case.Name;
    }
}

// An item under the pointer shows the pick-up cursor, and its name over it when the engine knows
// the item and shows its mesh.
TEST_F(ContextCursorTest, AnItemUnderThePointerIsNamed)
{
    AQuorvanePlayerController Camera;
    Viewport().Actor = &Camera;
    FQvItemDataBase Axe;
    Axe.Name = TEXT("Axe");
    GQvItemData->SetItemData(58, Axe);
    FQvDroppedItem Dropped;
    // The class ID links the dropped item to the name stored under 58.
    Dropped.ClassID = 58;
    APawn Item;
    Item.Location = FVector{100.f, 0.f, -22.f};
    Item.bPickupClass = 1;
    World().PointedActor = &Item;
    UCanvas* Canvas = Viewport().GetCanvas();
    // Counts the text draws that read exactly Axe, so a name drawn twice would fail as well.
    const auto Named = [Canvas] {
        INT Count = 0;
        for (const FCanvasCall& Call : Canvas->GetCalls())
            Count += Call.Op == COP_DrawText && Call.Text.Equals(TEXT("Axe"));
        return Count;
    };
    const struct
    {
        const char* Name;
        const FQvDroppedItem* Record;
        UBOOL bHasMesh;
        INT Expected;
    } Cases[] = {{"unknown to the engine", nullptr, 1, 0}, {"without a mesh", &Dropped, 0, 0}, {"shown", &Dropped, 1, 1}};
    for (const auto& Case : Cases)
    {
        Canvas->ClearCalls();
        Item.DroppedItem = Case.Record;
        Item.bHasMesh = Case.bHasMesh;
        // The cursor is 3 in all three cases; a missing record or mesh suppresses only the name.
        EXPECT_EQ(Choose(), 3) << Case.Name;
        EXPECT_EQ(Named(), Case.Expected) << Case.Name;
    }
    // Item and Camera are locals and the item data is global, so the pointers and the entry are
    // removed before the test ends.
    World().PointedActor = nullptr;
    Viewport().Actor = nullptr;
    GQvItemData->Clear();
}
