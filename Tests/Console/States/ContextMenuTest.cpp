/*
 * These tests check which character the console offers a context menu for, and what the raised
 * flash event carries. There are two candidates: the actor picked by the viewport's controller and
 * the target the world view points at. The fixture registers both under different names, so the
 * name in the event tells which one was chosen. A test places them with PickAt and TargetAt, sets
 * the pointer, calls OnContextMenu and reads the result through RaisedName.
 */
#include "StatesTest.h"

#include "NetworkHandler.h"
#include "PlayerController.h"
#include "Viewport.h"
#include "Window/NCParam.h"
#include "Window/UIEventIDs.h"

class ContextMenuTest : public StatesTest
{
public:
    // The camera stands at the origin looking along +X; these lie on its axis or off to its right.
    static constexpr FVector Far{500.f, 0.f, 0.f};
    // Near and Far share the camera's axis, so both lie under a centred pointer and only distance
    // separates them.
    static constexpr FVector Near{300.f, 0.f, 0.f};
    static constexpr FVector FarRight{500.f, 400.f, 0.f};
    // Differs from the user IDs 2 and 3, so the event shows whether it carries the network
    // handler's answer or the user's own ID.
    static constexpr INT CharacterID = 4242;

    struct FCharacter
    {
        APawn Pawn;
        User Record;
    };

    FCharacter Picked;
    FCharacter Target;
    // The records point to this object, so it has to live as long as the fixture.
    FUserCharacterRecord Allowed{1};
    AQuorvanePlayerController Controller;

    void SetUp() override
    {
        StatesTest::SetUp();
        ListenFlash({CharacterContextMenuEvent});
        // Sets the answer to the character ID request before any menu is opened.
        Engine.GetNetworkHandler()->SetResult(TEXT("GetUserCharacterID"), CharacterID);
        PlaceCharacter(Picked, 2, TEXT("PickedOne"));
        PlaceCharacter(Target, 3, TEXT("TargetOne"));
        Viewport().Actor = &Controller;
        PointAtCentre();
    }

    // Gives the pawn, the record and the key in Users the same ID, which is how an actor is
    // matched to its user. It sets no location; PickAt and TargetAt do that.
    void PlaceCharacter(FCharacter& Character, INT ID, const TCHAR* Name)
    {
        Character.Pawn.ObjectID = ID;
        Character.Record.ID = ID;
        Character.Record.Name = Name;
        Character.Record.CharacterRecord = &Allowed;
        Engine.GetWorldView()->Users.Set(ID, &Character.Record);
    }

    UViewport& Viewport() { return *Engine.GetFirstViewport(); }
    void PointAtCentre()
    {
        // A point on the camera's axis projects to the middle of the canvas, so this puts the
        // pointer over Near and Far.
        Viewport().MouseX = Viewport().GetCanvas()->GetWidth() * 0.5f;
        Viewport().MouseY = Viewport().GetCanvas()->GetHeight() * 0.5f;
    }
    void PickAt(const FVector& Where)
    {
        Picked.Pawn.Location = Where;
        Controller.PickedActor = &Picked.Pawn;
    }
    void TargetAt(const FVector& Where)
    {
        Target.Pawn.Location = Where;
        Engine.GetWorldView()->PointedActor = &Target.Pawn;
    }

    // The name the raised event carries; empty when none was raised.
    FString RaisedName() const
    {
        const TArray<FString> Params = EventParams(CharacterContextMenuEvent);
        FString Name;
        // Several events would give an empty name just as none does, which is why the case table
        // also checks the event count.
        if (Params.Num() == 1)
            NCParam(Params[0]).GetValue(FString(TEXT("Name")), Name);
        return Name;
    }
};

TEST_F(ContextMenuTest, ThePickedCharacterOrTheTargetIsOffered)
{
    struct FCase
    {
        const char* Name;
        void (*Arrange)(ContextMenuTest&);
        const TCHAR* Expected;
    };
    const FCase Cases[] = {
        {"pointer on the picked actor, no target", [](ContextMenuTest& T) { T.PickAt(ContextMenuTest::Far); }, TEXT("PickedOne")},
        {"picked actor beyond the target", [](ContextMenuTest& T) {
             // Both are under the pointer, the target at 300 and the picked actor at 500, so the
             // nearer target is offered. The next case swaps the distances and the result.
             T.PickAt(ContextMenuTest::Far);
             T.TargetAt(ContextMenuTest::Near);
         }, TEXT("TargetOne")},
        {"picked actor before the target", [](ContextMenuTest& T) {
             T.PickAt(ContextMenuTest::Near);
             T.TargetAt(ContextMenuTest::Far);
         }, TEXT("PickedOne")},
        {"pointer off both, the target wins", [](ContextMenuTest& T) {
             T.PickAt(ContextMenuTest::Far);
             T.TargetAt(ContextMenuTest::FarRight);
             // At (1, 1) the pointer is off both characters. The target is still offered, whereas
             // a picked actor needs the pointer on it, as the next case shows.
             T.Viewport().MouseX = T.Viewport().MouseY = 1.f;
         }, TEXT("TargetOne")},
        {"pointer off the picked actor, no target", [](ContextMenuTest& T) {
             T.PickAt(ContextMenuTest::Far);
             T.Viewport().MouseX = T.Viewport().MouseY = 1.f;
         }, TEXT("")},
        {"picked actor behind the camera", [](ContextMenuTest& T) { T.PickAt(FVector{-500.f, 0.f, 0.f}); }, TEXT("")},
        {"nothing picked, no target", [](ContextMenuTest&) {}, TEXT("")},
        {"no character record", [](ContextMenuTest& T) {
             T.PickAt(ContextMenuTest::Far);
             T.Picked.Record.CharacterRecord = nullptr;
         }, TEXT("")},
        {"server flag 0", [](ContextMenuTest& T) {
             // Static because the record keeps its address, which is read after this lambda has
             // returned.
             static const FUserCharacterRecord Barred{0};
             T.PickAt(ContextMenuTest::Far);
             T.Picked.Record.CharacterRecord = &Barred;
         }, TEXT("")},
        {"picked actor without a user", [](ContextMenuTest& T) {
             T.PickAt(ContextMenuTest::Far);
             T.Picked.Pawn.ObjectID = 77;
         }, TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Events.Empty();
        // Fresh characters undo a case that cleared the record or changed the object ID. They must
        // be placed again before Arrange, which relies on their IDs and names.
        Picked = FCharacter{};
        Target = FCharacter{};
        PlaceCharacter(Picked, 2, TEXT("PickedOne"));
        PlaceCharacter(Target, 3, TEXT("TargetOne"));
        Controller.PickedActor = nullptr;
        Engine.GetWorldView()->PointedActor = nullptr;
        PointAtCentre();
        Case.Arrange(*this);
        Console->OnContextMenu(&Viewport());
        EXPECT_TEXT_EQ(RaisedName(), Case.Expected);
        EXPECT_LE(EventCount(CharacterContextMenuEvent), 1);
    }
}

TEST_F(ContextMenuTest, TheEventCarriesTheCharacterIdNameAndPointer)
{
    PickAt(Far);
    // Moves the pointer off the exact centre while it stays on the character, so X must come from
    // the mouse, fraction included.
    Viewport().MouseX += 2.5f;
    Console->OnContextMenu(&Viewport());

    // The request is made with the user ID 2, and its answer, 4242, is the ID expected in the
    // event.
    EXPECT_EQ(Requests(TEXT("GetUserCharacterID")), TArray<FString>{TEXT("2")});
    ASSERT_EQ(EventCount(CharacterContextMenuEvent), 1);
    const NCParam Param(EventParams(CharacterContextMenuEvent)[0]);
    INT ID = 0;
    FLOAT X = 0.f, Y = 0.f;
    EXPECT_TRUE(Param.GetValue(FString(TEXT("ID")), ID));
    EXPECT_TRUE(Param.GetValue(FString(TEXT("X")), X));
    EXPECT_TRUE(Param.GetValue(FString(TEXT("Y")), Y));
    EXPECT_EQ(ID, CharacterID);
    EXPECT_TEXT_EQ(RaisedName(), TEXT("PickedOne"));
    EXPECT_FLOAT_EQ(X, Viewport().MouseX);
    EXPECT_FLOAT_EQ(Y, Viewport().MouseY);
}

TEST_F(ContextMenuTest, MissingViewportControllerOrUsersRaiseNothing)
{
    // This setup alone would raise the event, so each call below fails only for the part that is
    // missing.
    PickAt(Far);
    Console->OnContextMenu(nullptr);
    Viewport().Actor = nullptr;
    Console->OnContextMenu(&Viewport());
    // The controller is put back so that the empty user list is the only thing missing in the last
    // call.
    Viewport().Actor = &Controller;
    Engine.GetWorldView()->Users.Empty();
    Console->OnContextMenu(&Viewport());
    EXPECT_EQ(EventCount(CharacterContextMenuEvent), 0);
}
