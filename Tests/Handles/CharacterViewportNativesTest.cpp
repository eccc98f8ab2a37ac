// The character viewport handle's natives run through the call builder: each reaches its
// operation of the viewport, the game data's presets apply by kind, and a window of another class
// is left alone.
#include "HandlesTest.h"

#include "ExactText.h"
#include "GameData.h"
#include "Journal.h"
#include "PreviewScene.h"
#include "Handles/UCharacterViewportWindowHandle.h"
#include "ItemWindows/NCCharacterViewportWnd.h"

namespace
{
// Runs the viewport handle's script natives and checks what they did to the viewport window, its
// pawn and the level. The fixture registers two npcs, adds the window and fetches its handle by
// name. The first test follows a pawn from its settings through spawning to animation and camera,
// reading the pawn's call log. The second applies presets of different kinds to a view reset for
// each, and the last shows that a window of another class stays untouched.
class CharacterViewportNativesTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        FPreviewScene::AddNpc(7, TEXT("Npcs.Guard"));
        FPreviewScene::AddNpc(8, TEXT("Npcs.Trader"));
        View = AddWnd<NCCharacterViewportWnd>(TEXT("View"), nullptr, 0.f, 0.f, 200.f, 150.f);
        // A known starting limit, which the camera distance check in the first test builds on.
        View->SetCameraDistMax(300);
        Handle = HandleOf(TEXT("View"), UCharacterViewportWindowHandle::StaticClass());
        ASSERT_NE(Handle, nullptr);
    }

    // Each field the view takes over is given a value that differs from what the preset test
    // resets it to, so a field that was not applied shows up.
    static FQvNpcViewportData Preset(INT NpcID, INT Kind)
    {
        FQvNpcViewportData Data;
        Data.NpcID = NpcID;
        Data.Kind = Kind;
        Data.SpawnDuration = 0.4f;
        // The fractions matter: the view ends up with 12 and -3, so offsets are cut towards zero,
        // not rounded to 13 and -4.
        Data.OffsetX = 12.9f;
        Data.OffsetY = -3.7f;
        Data.OffsetZ = 2.f;
        Data.Scale = 1.25f;
        Data.CameraYaw = 8192;
        Data.CameraDistance = 150;
        Data.bAutoAttacking = 1;
        return Data;
    }

    FPreviewScene Scene{Engine};
    NCCharacterViewportWnd* View = nullptr;
    UWindowHandle* Handle = nullptr;
};
}

TEST_F(CharacterViewportNativesTest, EachNativeReachesItsViewportOperation)
{
    // The npc, the sound flag and the duration are set before SpawnNPC because the pawn takes them
    // over as it is spawned. The checks after it read them from the pawn, not from the view.
    Run(Handle, TEXT("SetNPCInfo"), [](FScriptCall& Call) { Call.Int(7); });
    Run(Handle, TEXT("SetUISound"), [](FScriptCall& Call) { Call.Int(1); });
    Run(Handle, TEXT("SetSpawnDuration"), [](FScriptCall& Call) { Call.Float(0.5f); });
    Run(Handle, TEXT("SpawnNPC"));
    ASSERT_NE(View->GetUserPawn(), nullptr);
    APawn* Pawn = View->GetUserPawn()->Pawn;
    ASSERT_NE(Pawn, nullptr);
    EXPECT_EQ(Pawn->NpcID, 7);
    EXPECT_TRUE(Pawn->bUISound);
    EXPECT_EQ(Pawn->TransitionDuration, 0.5f);

    Run(Handle, TEXT("SpawnEffect"), [](FScriptCall& Call) { Call.String(TEXT("Effects.Glow")); });
    Run(Handle, TEXT("AutoAttacking"), [](FScriptCall& Call) { Call.Bool(1); });
    Run(Handle, TEXT("PlayAnimation"), [](FScriptCall& Call) { Call.Int(4); });
    Run(Handle, TEXT("PlayAttackAnimation"), [](FScriptCall& Call) { Call.Int(1); });
    // Two hides in a row leave a single ViewType 15 line in the log, the one with 0.25 seconds.
    // Showing the npc again logs ViewType 14.
    Run(Handle, TEXT("HideNPC"), [](FScriptCall& Call) { Call.Float(0.5f); });
    Run(Handle, TEXT("HideNPC"), [](FScriptCall& Call) { Call.Float(0.25f); });
    Run(Handle, TEXT("ShowNPC"), [](FScriptCall& Call) { Call.Float(0.75f); });
    EXPECT_EQ(Pawn->AttachedEffects.Num(), 1);
    EXPECT_TRUE(View->GetAutoAttacking());
    // The log starts with the two lines of the spawn. Number 4 became Social04 and attack 1 became
    // Atk01, while attaching the effect and switching on auto attacking add no line; those two are
    // checked separately above.
    EXPECT_TEXT_EQ(Pawn->Calls, Lines({TEXT("SetPhysicsState 4 0 (0,0,1)"), TEXT("PlayAnimation 0 WaitCurrent 1.000 0.000 1 0 0"),
                                  TEXT("PlayAnimation 0 Social04 1.000 0.000 0 1 0"),
                                  TEXT("PlayAnimation 0 Atk01 1.100 0.100 0 1 0"), TEXT("ViewType 15 1 0 0.25"),
                                  TEXT("ViewType 14 1 0 0.75")}));

    // The whole vector goes first because the next two calls each replace one axis: (1,2,3)
    // becomes (1,9,3) and then (1,9,-4).
    Run(Handle, TEXT("SetCharacterOffset"), [](FScriptCall& Call) { Call.Struct(FVector{1.f, 2.f, 3.f}); });
    Run(Handle, TEXT("SetCharacterOffsetY"), [](FScriptCall& Call) { Call.Int(9); });
    Run(Handle, TEXT("SetCharacterOffsetZ"), [](FScriptCall& Call) { Call.Int(-4); });
    Run(Handle, TEXT("SetCharacterScale"), [](FScriptCall& Call) { Call.Float(1.5f); });
    Run(Handle, TEXT("SetCurrentRotation"), [](FScriptCall& Call) { Call.Int(1000); });
    Run(Handle, TEXT("SetCameraDistance"), [](FScriptCall& Call) { Call.Int(50); });
    Run(Handle, TEXT("SetDragRotationRate"), [](FScriptCall& Call) { Call.Int(6); });
    EXPECT_EQ(View->GetCharacterOffset(), (FVector{1.f, 9.f, -4.f}));
    EXPECT_EQ(View->GetCharacterScale(), 1.5f);
    EXPECT_EQ(View->GetCurrentCameraYaw(), 1000);
    // The distance of 50 is added to the limit of 300 set by the fixture.
    EXPECT_EQ(View->GetCameraDistMax(), 350);
    EXPECT_EQ(View->GetDragRotationRate(), 6);

    Run(Handle, TEXT("StartRotation"), [](FScriptCall& Call) { Call.Int(1); });
    // The argument 0 does not switch the zoom off; it still starts one, and EndZoom is what stops
    // it.
    Run(Handle, TEXT("StartZoom"), [](FScriptCall& Call) { Call.Int(0); });
    EXPECT_TRUE(View->IsRotating());
    EXPECT_TRUE(View->IsZooming());
    Run(Handle, TEXT("EndRotation"));
    Run(Handle, TEXT("EndZoom"));
    EXPECT_FALSE(View->IsRotating());
    EXPECT_FALSE(View->IsZooming());
}

TEST_F(CharacterViewportNativesTest, APresetAppliesTheNpcTheViewOrBothByItsKind)
{
    // Four presets with the same contents and different kinds. Kind 0 changes only the npc, kind 2
    // only the view and kind 1 both, while kind 5 matches none of them and changes nothing.
    GQvGameData->SetNpcViewportData(1, Preset(8, 0));
    GQvGameData->SetNpcViewportData(2, Preset(8, 2));
    GQvGameData->SetNpcViewportData(3, Preset(8, 1));
    GQvGameData->SetNpcViewportData(4, Preset(8, 5));
    // Preset 99 is not registered and must leave the npc at 7 and the view as it was reset. NpcID
    // is the npc expected afterwards, and bView tells whether the view's fields must have followed
    // the preset.
    const struct
    {
        INT PresetID;
        INT NpcID;
        UBOOL bView;
    } Cases[] = {{99, 7, 0}, {1, 8, 0}, {2, 7, 1}, {3, 8, 1}, {4, 7, 0}};
    for (const auto& Case : Cases)
    {
        // The same view serves all rows, so the npc and each checked field go back to a known
        // value. Otherwise a row that should change nothing would still show the preset applied
        // before it.
        View->SetNPCInfo(7);
        View->SetCharacterOffset(FVector());
        View->SetCharacterScale(1.f);
        View->SetCurrentCameraYaw(0);
        View->SetCameraDistance(0);
        View->SetAutoAttacking(0);
        View->SetSpawnDuration(0.f);
        Run(Handle, TEXT("SetNPCViewportData"), [&](FScriptCall& Call) { Call.Int(Case.PresetID); });
        EXPECT_EQ(View->GetNpcID(), Case.NpcID) << Case.PresetID;
        // The preset's offset after its fractions are cut off: 12.9 gives 12 and -3.7 gives -3.
        const FVector Offset = Case.bView ? FVector{12.f, -3.f, 2.f} : FVector();
        EXPECT_EQ(View->GetCharacterOffset(), Offset) << Case.PresetID;
        EXPECT_EQ(View->GetCharacterScale(), Case.bView ? 1.25f : 1.f) << Case.PresetID;
        EXPECT_EQ(View->GetCurrentCameraYaw(), Case.bView ? 8192 : 0) << Case.PresetID;
        EXPECT_EQ(View->GetCurrentCameraDist(), Case.bView ? 150 : 0) << Case.PresetID;
        EXPECT_EQ(View->GetAutoAttacking(), Case.bView) << Case.PresetID;
        EXPECT_EQ(View->GetSpawnDuration(), Case.bView ? 0.4f : 0.f) << Case.PresetID;
    }
}

TEST_F(CharacterViewportNativesTest, TheNativesLeaveAWindowOfAnotherClassAlone)
{
    // A script asked for a viewport's handle of a window that is a plain one.
    UWindowHandle* Plain = HandleOf(TEXT("Plain"), UCharacterViewportWindowHandle::StaticClass());
    ASSERT_NE(Plain, nullptr);
    AddWnd<NCWnd>(TEXT("Plain"));
    // Kind 1 would change both the npc and the view, so it is the preset with the most to show if
    // the native acted.
    GQvGameData->SetNpcViewportData(1, Preset(8, 1));
    Run(Plain, TEXT("SetNPCViewportData"), [](FScriptCall& Call) { Call.Int(1); });
    Run(Plain, TEXT("SpawnNPC"));
    Run(Plain, TEXT("SetCameraDistance"), [](FScriptCall& Call) { Call.Int(50); });
    Run(Plain, TEXT("SpawnEffect"), [](FScriptCall& Call) { Call.String(TEXT("Effects.Glow")); });
    // Nothing was asked of the level, so neither SpawnNPC nor SpawnEffect got through.
    EXPECT_EQ(Scene.Level.Calls.Num(), 0);
    // The fixture's real viewport must not be changed in place of the plain window.
    EXPECT_EQ(View->GetCameraDistMax(), 300);
}
