// The character viewport: its camera over ticks, the drag that turns it with the rotate cursor
// locked (and the lock given back on every way a drag can end), its paint of the engine's scene
// node, the fade of an NPC, and the pawns it spawns, animates and removes in the recording level.
#include "../ControlsTest.h"

#include "CanvasSpecial.h"
#include "MeshContainer.h"

#include <functional>
#include "PlayerController.h"
#include "PreviewScene.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "UIEventRecorder.h"
#include "ItemWindows/NCCharacterViewportWnd.h"
#include "ItemWindows/NCFishViewportWnd.h"

namespace
{
// The viewport fills the frame at (100, 100), 200 x 150.
constexpr INT ViewportLeft = 100;
constexpr INT ViewportTop = 100;

// NpcID 0 makes a viewport for the player, a nonzero one a viewport for an NPC. The recording
// scene notes what is spawned and destroyed. Player and Controller are members because the
// viewports and the engine are given their addresses.
class CharacterViewportTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        RegisterEngineTexture(new UTexture(TEXT("View.Back"), FImage(8, 8)));
        RegisterEngineTexture(new UTexture(TEXT("View.Mask"), FImage(8, 8)));
        Frame = AddFrame(TEXT("Preview"), NewScript(), static_cast<FLOAT>(ViewportLeft), static_cast<FLOAT>(ViewportTop), 200.f,
                         150.f);
        Engine.GetFirstViewport()->Actor = &Controller;
        // 7 and 8 share the package Npcs and 9 lies in Monsters; the garbage collection test
        // depends on that split.
        FPreviewScene::AddNpc(7, TEXT("Npcs.Guard"));
        FPreviewScene::AddNpc(8, TEXT("Npcs.Trader"));
        FPreviewScene::AddNpc(9, TEXT("Monsters.Wolf"));
    }

    // A shown viewport filling the frame: distance 100 to 300, pitch -1000, yaw 0, zoom rate 10,
    // rotation rate 512.
    NCCharacterViewportWnd* AddViewport(INT NpcID = 0, const TCHAR* Name = TEXT("View"))
    {
        auto* View = new NCCharacterViewportWnd(1.f, 0, 0, 100, 300, -1000, 0, 10, 512, TEXT("View.Back"),
                                                TEXT("View.Mask"), NpcID);
        View->SetWindowName(Name, 0);
        View->SetPosition(0.f, 0.f, 200.f, 150.f);
        EXPECT_NE(Frame->RegisterChildWindow(View, NCWS_Shown), nullptr);
        return View;
    }

    // A player's viewport with a pawn of the class.
    NCCharacterViewportWnd* AddPlayerViewport(const TCHAR* PawnClass = TEXT("Pawn.Race0Sex1"))
    {
        NCCharacterViewportWnd* View = AddViewport();
        Player = FPreviewScene::Player(PawnClass);
        View->UpdateUser(&Player, 0, 0, TArray<INT>());
        EXPECT_NE(View->GetUserPawn()->Pawn, nullptr);
        return View;
    }

    void TickOnce() { Tick(1, SixtiethSecond); }

    // The character views drawn by the last paint.
    TArray<FCanvasSpecialCall> PaintViews()
    {
        Canvas()->ClearSpecialCalls();
        Paint();
        TArray<FCanvasSpecialCall> Views;
        for (const FCanvasSpecialCall& Call : Canvas()->GetSpecialCalls())
        {
            if (Call.Op == CSOP_DrawCharacterViewport)
                Views.AddItem(Call);
        }
        return Views;
    }

    void EnterState(const TCHAR* State)
    {
        // The tick counter moves by hand before each change, so no two state changes in a test
        // share a GTicks value.
        ++GTicks;
        Console->SetUIState(State, 0);
    }

    NCControlsTestFrame* Frame = nullptr;
    AQuorvanePlayerController Controller;
    FPreviewScene Scene{Engine};
    User Player;
};
}

// The range keeps its width of 200 when it moves: 100 to 300 becomes 200 to 400, and the current
// distance goes to the new minimum.
TEST_F(CharacterViewportTest, TheDistanceRangeMovesAndEachTickStepsAndClamps)
{
    NCCharacterViewportWnd* View = AddPlayerViewport();
    EXPECT_EQ(View->GetCurrentCameraDist(), 100);
    View->SetCameraDistance(200);
    EXPECT_EQ(View->GetCameraDistMin(), 200);
    EXPECT_EQ(View->GetCameraDistMax(), 400);
    EXPECT_EQ(View->GetCurrentCameraDist(), 200);

    View->SetCameraDistance(100);
    // A positive zoom moves the camera away by 10 a tick: from 100 three ticks give 130, from 290
    // the second and third are held at 300. From 130 inward the limit of 100 is reached after
    // three of the five ticks. The rows without zoom show that a tick clamps by itself.
    const struct
    {
        INT Start;
        INT Zoom;
        INT Ticks;
        INT Distance;
    } Cases[] = {{500, 0, 1, 300}, {50, 0, 1, 100}, {100, 1, 3, 130}, {290, 1, 3, 300}, {130, -1, 5, 100}};
    for (const auto& Case : Cases)
    {
        View->SetCurrentCameraDist(Case.Start);
        if (Case.Zoom != 0)
            View->StartZoom(Case.Zoom > 0);
        Tick(Case.Ticks, SixtiethSecond);
        View->EndZoom();
        EXPECT_EQ(View->GetCurrentCameraDist(), Case.Distance) << Case.Start << " " << Case.Zoom;
    }

    View->StartRotation(0);
    // The ticks last half a second each, yet the turn is 2 x 512 = 1024: the rate counts per tick,
    // not per second. The extra tick after EndRotation must add nothing.
    Tick(2, 0.5f);
    View->EndRotation();
    TickOnce();
    EXPECT_EQ(View->GetCurrentCameraYaw(), -1024);
}

// The distance is set to 900, past the maximum of 300, and stays there: with no pawn the tick
// leaves the camera alone, and neither the zoom nor the rotation reads as running.
TEST_F(CharacterViewportTest, WithoutAPawnTheCameraNeitherStepsNorClamps)
{
    NCCharacterViewportWnd* View = AddViewport();
    View->StartZoom(1);
    View->StartRotation(1);
    View->SetCurrentCameraDist(900);
    Tick(3, SixtiethSecond);
    EXPECT_FALSE(View->IsZooming());
    EXPECT_FALSE(View->IsRotating());
    EXPECT_EQ(View->GetCurrentCameraDist(), 900);
    EXPECT_EQ(View->GetCurrentCameraYaw(), 0);
}

// The yaw follows horizontal movement: 10 pixels right at 20 per pixel give 200, then 5 back leave
// 100, while the 10 pixels down in the same move add nothing.
TEST_F(CharacterViewportTest, DraggingTurnsByTheRatePerPixelUnderTheLockedRotateCursor)
{
    NCCharacterViewportWnd* View = AddPlayerViewport();
    View->SetDragRotationRate(20);
    Press(ViewportLeft + 100, ViewportTop + 50);
    EXPECT_EQ(GDragCursorLock, 1);
    MoveTo(ViewportLeft + 110, ViewportTop + 50, 1);
    EXPECT_EQ(View->GetCurrentCameraYaw(), 200);
    MoveTo(ViewportLeft + 105, ViewportTop + 60, 1);
    EXPECT_EQ(View->GetCurrentCameraYaw(), 100);
    Release(ViewportLeft + 105, ViewportTop + 60);
    EXPECT_EQ(GDragCursorLock, 0);

    // A rate of 0 neither turns nor takes the lock.
    View->SetDragRotationRate(0);
    Press(ViewportLeft + 100, ViewportTop + 50);
    EXPECT_EQ(GDragCursorLock, 0);
    MoveTo(ViewportLeft + 150, ViewportTop + 50, 1);
    EXPECT_EQ(View->GetCurrentCameraYaw(), 100);
    Release(ViewportLeft + 150, ViewportTop + 50);
}

// A lock left behind would outlast the drag, so each ending is checked for a count of 0. The
// viewports here have no pawn; the drag takes the lock all the same.
TEST_F(CharacterViewportTest, TheCursorLockIsGivenBackOnEveryWayADragEnds)
{
    const struct
    {
        const char* Way;
        std::function<void(NCCharacterViewportWnd*)> End;
    } Cases[] = {
        {"release", [this](NCCharacterViewportWnd*) { Release(ViewportLeft + 20, ViewportTop + 20); }},
        {"hide", [](NCCharacterViewportWnd* View) { View->HideWindow(); }},
        {"destroy", [](NCCharacterViewportWnd* View) { RemoveWnd(View); }},
        {"lost press", [this](NCCharacterViewportWnd*) { MoveTo(ViewportLeft + 30, ViewportTop + 20, 0); }},
    };
    for (const auto& Case : Cases)
    {
        NCCharacterViewportWnd* View = AddViewport(0, TEXT("Dragged"));
        View->SetDragRotationRate(4);
        Press(ViewportLeft + 20, ViewportTop + 20);
        ASSERT_EQ(GDragCursorLock, 1) << Case.Way;
        Case.End(View);
        EXPECT_EQ(GDragCursorLock, 0) << Case.Way;
        // After the destroy case View points to a dead window, so the frame is asked by name
        // whether it is still there. The pointer is used when the name is found.
        if (Frame->GetChildWindow(TEXT("Dragged")))
            RemoveWnd(View);
        Release(ViewportLeft + 20, ViewportTop + 20);
    }
}

// The lock is taken here outside the viewport. Hiding a viewport that is not dragging must leave
// it at 1, so a viewport may give back a lock that it took itself and no other.
TEST_F(CharacterViewportTest, ALockHeldByAnotherDragIsNotTakenAway)
{
    NCCharacterViewportWnd* View = AddPlayerViewport();
    NCObject::SetDragCursorLock();
    View->HideWindow();
    EXPECT_EQ(GDragCursorLock, 1);
}

TEST_F(CharacterViewportTest, ThePaintDrawsTheSceneNodeWithTheCameraWhereTheModelMayShow)
{
    NCCharacterViewportWnd* View = AddPlayerViewport();
    View->SetCharacterOffset(FVector{1.f, 2.f, 3.f});
    View->SetCurrentCameraYaw(4096);
    EnterState(TEXT("CharacterSelectState"));
    TArray<FCanvasSpecialCall> Views = PaintViews();
    ASSERT_EQ(Views.Num(), 1);
    const FCanvasSpecialCall& Drawn = Views[0];
    EXPECT_EQ(Drawn.Pawn, View->GetUserPawn()->Pawn);
    EXPECT_EQ(Drawn.Location, (FVector{1.f, 2.f, 3.f}));
    EXPECT_EQ(Drawn.Rotation, (FRotator{-1000, 4096, 0}));
    // The options carry the camera distance first, 100 from the fixture's minimum, then the view's
    // rectangle on the screen. The pitch of -1000 above comes from the constructor, the yaw from
    // the setter.
    const INT Expected[5] = {100, ViewportLeft, ViewportTop, 200, 150};
    for (INT Index = 0; Index < 5; ++Index)
        EXPECT_EQ(Drawn.Options[Index], Expected[Index]) << Index;
    EXPECT_TEXT_EQ(static_cast<UTexture*>(Drawn.Material)->GetName(), TEXT("View.Back"));
    EXPECT_TEXT_EQ(static_cast<UTexture*>(Drawn.Material2)->GetName(), TEXT("View.Mask"));

    // The login state draws without a pawn in the world, the gaming state needs one. In the editor
    // nothing is drawn, nor without a player controller, even where the controller is marked as
    // having a pawn.
    const struct
    {
        const TCHAR* State;
        UBOOL bEditor;
        UBOOL bController;
        UBOOL bInWorld;
        INT Drawn;
    } Cases[] = {{TEXT("LoginState"), 0, 1, 0, 1},  {TEXT("GamingState"), 0, 1, 0, 0},
                 {TEXT("GamingState"), 0, 1, 1, 1}, {TEXT("CharacterSelectState"), 1, 1, 1, 0},
                 {TEXT("CharacterCreateState"), 0, 0, 1, 0}};
    for (const auto& Case : Cases)
    {
        EnterState(Case.State);
        GIsEditor = Case.bEditor;
        Controller.bHasPawn = Case.bInWorld;
        Engine.GetFirstViewport()->Actor = Case.bController ? &Controller : nullptr;
        EXPECT_EQ(PaintViews().Num(), Case.Drawn) << Utf8(FString(Case.State)) << Case.bEditor << Case.bController;
    }
    GIsEditor = 0;
}

// The login state is one that draws a viewport with a pawn, so the missing pawn is the one reason
// left for an empty list.
TEST_F(CharacterViewportTest, AViewportWithoutAPawnPaintsNothing)
{
    AddViewport();
    EnterState(TEXT("LoginState"));
    EXPECT_EQ(PaintViews().Num(), 0);
}

TEST_F(CharacterViewportTest, AFadingNpcHidesItsWindowAtTheTickThatEmptiesIt)
{
    NCCharacterViewportWnd* View = AddViewport(7);
    ASSERT_EQ(View->SpawnNPC(), 1);
    APawn* Pawn = View->GetUserPawn()->Pawn;
    TickOnce();
    View->HideNPC(0.5f);
    EXPECT_EQ(Pawn->ViewType, APawn::ViewTypeDisappearing);
    // The opacity is set by hand in steps of 30 and the window is checked after each tick: at 45
    // it is still shown, at 15 it is hidden.
    const BYTE Opacities[] = {225, 195, 165, 135, 105, 75, 45, 15};
    for (const BYTE Opacity : Opacities)
    {
        Pawn->Opacity = Opacity;
        TickOnce();
        EXPECT_EQ(View->IsShowWindow(0), Opacity > 30) << static_cast<int>(Opacity);
    }
}

TEST_F(CharacterViewportTest, APlayerPawnIsSpawnedOnceAndAgainOnlyForANewClass)
{
    NCCharacterViewportWnd* View = AddViewport();
    View->SetSpawnDuration(0.25f);
    View->SetAutoAttacking(1);
    Player = FPreviewScene::Player(TEXT("Pawn.Race0Sex1"));
    Player.ItemClassIDs[7] = 3001;
    Player.ItemClassIDs[33] = 55;
    Player.CollisionRadius = 10.f;
    Player.CollisionHeight = 30.f;
    View->SetCharacterScale(2.f);
    // Of the four effects 71 and 76 reach the pawn, 70 and 77 are left out. The second update has
    // no effects and the same class, so it spawns nothing.
    View->UpdateUser(&Player, 0, 0, TArray<INT>({70, 71, 76, 77}));
    View->UpdateUser(&Player, 0, 0, TArray<INT>());
    EXPECT_TEXT_EQ(Scene.TakeCalls(), Lines({TEXT("SpawnController Engine.PlayerController"),
                                        TEXT("SpawnPawn Pawn.Race0Sex1 -86055 240921 -3720 0")}));
    APawn* Pawn = View->GetUserPawn()->Pawn;
    ASSERT_NE(Pawn, nullptr);
    // The first seven calls belong to the first update, the last three to the second, which
    // refreshes the effects without repeating the physics, collision and animation setup. The
    // collision size is 10 and 30 times the scale of 2.
    EXPECT_TEXT_EQ(Pawn->Calls, Lines({TEXT("SetPhysicsState 1 0 (0,0,1)"), TEXT("AdjustHeroWeapon"),
                                  TEXT("SetCollisionSize 20 60"), TEXT("PlayAnimation 0 Wait 1.000 0.000 1 0 0"),
                                  TEXT("ChangeAbnormalVisualEffectType 71 76"), TEXT("UpdateAllEffectState 1e-06"),
                                  TEXT("ForceActiveEnchantedWeaponEffect"), TEXT("ChangeAbnormalVisualEffectType"),
                                  TEXT("UpdateAllEffectState 1e-06"), TEXT("ForceActiveEnchantedWeaponEffect")}));
    // A dressed pawn's meshes are brought up to date with its effects.
    UMeshContainer Container;
    Pawn->MeshContainer = &Container;
    View->UpdateUser(&Player, 0, 0, TArray<INT>());
    Pawn->MeshContainer = nullptr;
    EXPECT_TEXT_EQ(Container.Calls, Lines({TEXT("Tick 1e-06")}));
    EXPECT_EQ(Pawn->WeaponClassID, 3001);
    EXPECT_EQ(Pawn->ExtraItemClassID, 55);
    EXPECT_EQ(Pawn->DrawScale, 2.f);
    EXPECT_EQ(Pawn->TransitionDuration, 0.25f);
    EXPECT_TRUE(Pawn->Controller->bAutoAttack);

    Player.PawnClassName = TEXT("Pawn.Race1Sex0");
    View->UpdateUser(&Player, 0, 0, TArray<INT>());
    // The old pawn and its controller go before the new pair is spawned. TakeCalls has emptied the
    // record above, so this list starts with the class change.
    EXPECT_TEXT_EQ(Scene.TakeCalls(), Lines({TEXT("DestroyPawn Pawn.Race0Sex1"),
                                        TEXT("DestroyController Engine.PlayerController"),
                                        TEXT("SpawnController Engine.PlayerController"),
                                        TEXT("SpawnPawn Pawn.Race1Sex0 -86055 240921 -3720 0")}));

    View->DeleteUserPawn();
    EXPECT_TEXT_EQ(Scene.TakeCalls(), Lines({TEXT("DestroyPawn Pawn.Race1Sex0"),
                                        TEXT("DestroyController Engine.PlayerController")}));
    // The user record outlives its pawn: a non-null GetUserPawn does not mean that a pawn exists.
    EXPECT_NE(View->GetUserPawn(), nullptr);
    EXPECT_EQ(Scene.Level.GetControllers().Num(), 0);
}

TEST_F(CharacterViewportTest, ATransformedLookSetsTheCameraAndAnyOtherMeshIsAnnounced)
{
    FUIEventRecorder Events;
    Events.Listen({3810});
    FQvTransformData Transform;
    Transform.TransformID = 4;
    Transform.Scale = 1.5f;
    Transform.OffsetX = 10.f;
    Transform.OffsetY = -20.f;
    GQvGameData->SetTransformData(Transform);
    // Both rows carry transform 4, so the mesh type decides: 18 takes the scale and offset of the
    // transform data and raises no event, 3 keeps scale 1 and no offset and raises event 3810 with
    // its type.
    const struct
    {
        INT MeshType;
        FLOAT Scale;
        FVector Offset;
        TArray<FString> Events;
    } Cases[] = {{18, 1.5f, FVector{10.f, -20.f, 0.f}, TArray<FString>()},
                 {3, 1.f, FVector{}, TArray<FString>({TEXT("MeshType=3")})}};
    for (const auto& Case : Cases)
    {
        NCCharacterViewportWnd* View = AddViewport();
        Player = FPreviewScene::Player(TEXT("Pawn.Race0Sex1"), Case.MeshType);
        Player.TransformID = 4;
        View->UpdateUser(&Player, 0, 0, TArray<INT>());
        EXPECT_EQ(View->GetCharacterScale(), Case.Scale) << Case.MeshType;
        EXPECT_EQ(View->GetCharacterOffset(), Case.Offset) << Case.MeshType;
        EXPECT_TEXT_EQ(Events.Params(3810), Case.Events) << Case.MeshType;
        RemoveWnd(View);
    }
}

TEST_F(CharacterViewportTest, AnNpcViewportLeavesThePlayerAloneAndAPlayerViewportTheNpcs)
{
    NCCharacterViewportWnd* Npc = AddViewport(7);
    Player = FPreviewScene::Player(TEXT("Pawn.Race0Sex1"));
    Npc->UpdateUser(&Player, 0, 0, TArray<INT>());
    EXPECT_EQ(Npc->GetUserPawn(), nullptr);

    NCCharacterViewportWnd* Own = AddPlayerViewport();
    Scene.TakeCalls();
    EXPECT_EQ(Own->SetNPCInfo(7), 0);
    EXPECT_NE(Own->GetUserPawn()->Pawn, nullptr);
    EXPECT_EQ(Own->GetNpcID(), 0);
    EXPECT_EQ(Own->SpawnEffect(TEXT("Effects.Glow")), 0);
    EXPECT_EQ(Scene.TakeCalls().Num(), 0);
}

TEST_F(CharacterViewportTest, AnNpcIsSpawnedFromItsRecordAndItsPackageChangeCollectsGarbage)
{
    NCCharacterViewportWnd* View = AddViewport(7);
    View->SetUISound(1);
    ASSERT_EQ(View->SpawnNPC(), 1);
    // A second spawn is refused while the pawn stands, and the record shows a single pair of
    // calls.
    EXPECT_EQ(View->SpawnNPC(), 0);
    EXPECT_TEXT_EQ(Scene.TakeCalls(), Lines({TEXT("SpawnController Engine.PlayerController"),
                                        TEXT("SpawnPawn Npcs.Guard -86055 240921 -3820 0")}));
    APawn* Pawn = View->GetUserPawn()->Pawn;
    EXPECT_TEXT_EQ(Pawn->Calls, Lines({TEXT("SetPhysicsState 4 0 (0,0,1)"),
                                  TEXT("PlayAnimation 0 WaitCurrent 1.000 0.000 1 0 0")}));
    EXPECT_TRUE(Pawn->bNpc);
    EXPECT_EQ(Pawn->NpcID, 7);
    EXPECT_TRUE(Pawn->bUISound);
    EXPECT_EQ(View->GetUserPawn()->ID, 7);

    // The counts add up over the rows: 7 to 8 stays in Npcs and collects nothing, 8 to 9 enters
    // Monsters for the first collection, 9 to 7 goes back for the second.
    const struct
    {
        INT NpcID;
        INT Collections;
    } Cases[] = {{8, 0}, {9, 1}, {7, 2}};
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(View->SetNPCInfo(Case.NpcID), 1);
        // A new NPC id drops the whole user record, unlike DeleteUserPawn, and SpawnNPC can run
        // again.
        EXPECT_EQ(View->GetUserPawn(), nullptr);
        EXPECT_EQ(View->SpawnNPC(), 1);
        EXPECT_EQ(Engine.GarbageCollections.Num(), Case.Collections) << Case.NpcID;
    }
    // One pair is left after four spawns: each change of id removed the earlier pawn with its
    // controller.
    EXPECT_EQ(Scene.Level.GetControllers().Num(), 1);
    EXPECT_EQ(Scene.Level.GetPawns().Num(), 1);
}

TEST_F(CharacterViewportTest, AnNpcThatCannotBeSpawnedLeavesNoActor)
{
    Scene.Level.UnknownClasses.AddItem(TEXT("Npcs.Guard"));
    // 7 has a record whose class cannot be spawned, 6 has no record, and 0 stands for no NPC.
    const INT NpcIDs[] = {7, 6, 0};
    for (const INT NpcID : NpcIDs)
    {
        NCCharacterViewportWnd* View = AddViewport(NpcID);
        EXPECT_EQ(View->SpawnNPC(), 0) << NpcID;
        RemoveWnd(View);
    }
    // A successful spawn makes the controller before the pawn, so a failure at the pawn must not
    // leave a controller behind either.
    EXPECT_EQ(Scene.Level.GetControllers().Num(), 0);
    EXPECT_EQ(Scene.Level.GetPawns().Num(), 0);
}

TEST_F(CharacterViewportTest, ShowingAndHidingRunTheTransitionsAndQuietTheSoundsFirst)
{
    Scene.Level.UnknownClasses.AddItem(TEXT("Effects.Missing"));
    NCCharacterViewportWnd* View = AddViewport(7);
    View->SetUISound(1);
    View->HideWindow();
    // Without a pawn the first ShowNPC spawns it but leaves the window hidden; the second call,
    // with the pawn there, shows it.
    View->ShowNPC(0.5f);
    EXPECT_FALSE(View->IsShowWindow(0));
    APawn* Pawn = View->GetUserPawn()->Pawn;
    EXPECT_EQ(View->SpawnEffect(TEXT("Effects.Glow")), 1);
    // SpawnEffect returns 1 even for a class that cannot be spawned; the list of attached effects
    // tells the two apart.
    EXPECT_EQ(View->SpawnEffect(TEXT("Effects.Missing")), 1);
    ASSERT_EQ(Pawn->AttachedEffects.Num(), 1);
    EXPECT_TRUE(Pawn->AttachedEffects[0]->bUISound);

    View->ShowNPC(0.5f);
    EXPECT_TRUE(View->IsShowWindow(0));
    View->HideNPC(0.75f);
    EXPECT_FALSE(Pawn->bUISound);
    EXPECT_FALSE(Pawn->AttachedEffects[0]->bUISound);
    View->HideNPC(0.75f);
    // Two calls come from the spawn, one from showing and one from hiding. The second HideNPC,
    // with the fade already begun, adds none.
    EXPECT_EQ(Pawn->Calls.Num(), 4);
    EXPECT_TEXT_EQ(Pawn->Calls[2], TEXT("ViewType 14 1 0 0.50"));
    EXPECT_TEXT_EQ(Pawn->Calls[3], TEXT("ViewType 15 1 0 0.75"));
}

TEST_F(CharacterViewportTest, AttackAnimationsPlayAtTheAttackSpeedTimesTheirRate)
{
    NCCharacterViewportWnd* View = AddViewport(7);
    View->SpawnNPC();
    APawn* Pawn = View->GetUserPawn()->Pawn;
    // The playing speed is the attack speed times the rate times 1.1, and the number after it is
    // 0.1 divided by the product before the 1.1: 1 x 2 gives 2.200 and 0.050. A speed of 0.05 is
    // raised to 0.1, giving 0.110 and 1.000. Kinds 0 and 7 leave the rate out: a speed of 4 gives
    // 4.400 and 0.025.
    const struct
    {
        INT Kind;
        UBOOL bAuto;
        FLOAT Speed;
        FLOAT Rate;
        const TCHAR* Played;
    } Cases[] = {{2, 0, 0.05f, 1.f, TEXT("PlayAnimation 0 Atk02 0.110 1.000 0 1 0")},
                 {1, 0, 2.f, 0.5f, TEXT("PlayAnimation 0 Atk01 1.100 0.100 0 1 0")},
                 {3, 1, 1.f, 2.f, TEXT("PlayAnimation 0 Atk03 2.200 0.050 0 1 0")},
                 {0, 0, 1.f, 3.f, TEXT("PlayAnimation 0 AtkWait 1.100 0.100 0 1 0")},
                 {7, 1, 4.f, 3.f, TEXT("PlayAnimation 0  4.400 0.025 0 1 0")}};
    for (const auto& Case : Cases)
    {
        View->SetAutoAttacking(Case.bAuto);
        Pawn->AttackAnimSpeed = Case.Speed;
        Pawn->Atk02AnimRate = Case.Rate;
        View->PlayAttackAnimation(Case.Kind);
        EXPECT_TEXT_EQ(Pawn->Calls.Last(), Case.Played) << Case.Kind;
        EXPECT_EQ(Pawn->Controller->bAutoAttack, Case.bAuto);
    }
    // The social animation takes the pawn's AnimSpeed as it is, without the factor of 1.1.
    Pawn->AnimSpeed = 0.8f;
    View->PlayAnimation(3);
    EXPECT_TEXT_EQ(Pawn->Calls.Last(), TEXT("PlayAnimation 0 Social03 0.800 0.000 0 1 0"));
}

TEST_F(CharacterViewportTest, TheConsoleDrivesItsViewportsAndForgetsDestroyedOnes)
{
    NCCharacterViewportWnd* Own = AddViewport();
    NCCharacterViewportWnd* Second = AddViewport(0, TEXT("Second"));
    NCCharacterViewportWnd* Npc = AddViewport(7, TEXT("Npc"));
    Console->SetCharacterViewportWnd(Own);
    Console->SetCharacterViewportWnd(Second);
    Console->AddNPCViewportList(Npc);
    // The first viewport given to the console stays; the second does not replace it.
    EXPECT_EQ(Console->GetCharacterViewportWnd(), Own);
    Player = FPreviewScene::Player(TEXT("Pawn.Race0Sex1"));
    Console->UpdateCharacterViewportUser(&Player, 0, 0, TArray<INT>());
    EXPECT_EQ(Console->GetCharacterViewportUser(), Own->GetUserPawn());
    Npc->SpawnNPC();
    Console->DeleteCharacterViewportUserPawn();
    // The NPC's pawn is gone as well as the player's: the one console call clears both kinds of
    // viewport.
    EXPECT_EQ(Scene.Level.GetPawns().Num(), 0);

    EXPECT_TRUE(Console->GetTickingWindows().ContainsItem(Npc));
    RemoveWnd(Npc);
    RemoveWnd(Own);
    // Second is still in the frame, but it does not move up into the freed place.
    EXPECT_EQ(Console->GetCharacterViewportWnd(), nullptr);
    EXPECT_EQ(Console->GetNPCViewportList().Num(), 0);
    EXPECT_FALSE(Console->GetTickingWindows().ContainsItem(Npc));
    // With the destroyed viewports forgotten, the console must take the delete and a further tick
    // without reaching a dead window.
    Console->DeleteCharacterViewportUserPawn();
    TickOnce();
}

// Every restart deletes the preview pawn and the next appearance spawns it again: the level holds
// one controller while the pawn is shown and none after, however often that happens.
TEST_F(CharacterViewportTest, DeletingAndRespawningThePlayersPawnLeavesNoControllerBehind)
{
    Console->SetCharacterViewportWnd(AddViewport());
    Player = FPreviewScene::Player(TEXT("Pawn.Race0Sex1"));
    for (INT Cycle = 0; Cycle < 3; ++Cycle)
    {
        Console->UpdateCharacterViewportUser(&Player, 0, 0, TArray<INT>());
        EXPECT_EQ(Scene.Level.GetControllers().Num(), 1) << Cycle;
        Console->DeleteCharacterViewportUserPawn();
        EXPECT_EQ(Scene.Level.GetControllers().Num(), 0) << Cycle;
        EXPECT_EQ(Scene.Level.GetPawns().Num(), 0) << Cycle;
    }
}

TEST_F(CharacterViewportTest, TheFishingViewLaysOutFromItsFirstSizeAndIsDrawnThere)
{
    auto* Fish = new NCFishViewportWnd;
    Fish->SetWindowName(TEXT("Fish"), 0);
    Fish->SetPosition(0.f, 0.f, 100.f, 100.f);
    ASSERT_NE(Frame->RegisterChildWindow(Fish, NCWS_Shown), nullptr);
    // The first resize fixes the layout and the second, to 300 x 300, changes nothing: 200 - 4 =
    // 196 wide and 150 - 22 = 128 high, from 2,20.
    Fish->SetWindowSize(200.f, 150.f);
    Fish->SetWindowSize(300.f, 300.f);
    const NCViewport& View = Fish->GetViewport();
    EXPECT_EQ((NCRect{View.X, View.Y, View.Width, View.Height}), (NCRect{2.f, 20.f, 196.f, 128.f}));

    Canvas()->ClearSpecialCalls();
    Paint();
    TArray<FCanvasSpecialCall> Drawn;
    for (const FCanvasSpecialCall& Call : Canvas()->GetSpecialCalls())
    {
        if (Call.Op == CSOP_DrawViewport)
            Drawn.AddItem(Call);
    }
    ASSERT_EQ(Drawn.Num(), 1);
    EXPECT_EQ((NCRect{Drawn[0].X, Drawn[0].Y, Drawn[0].Width, Drawn[0].Height}),
              (NCRect{ViewportLeft + 2.f, ViewportTop + 20.f, 196.f, 128.f}));
}
