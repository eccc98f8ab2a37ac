// The builder commands that switch the engine's rendering and world display: the values they
// store, the notices they show and the engine calls they make.
#include "WorldBuilderTest.h"

#include "Globals.h"
#include "WorldDebugGlobals.h"

#include <functional>

// Each test types console lines through the base fixture, then compares engine globals, notices
// and recorded calls with what the line should leave. Most tests give TypeCases a table whose rows
// run in order on the same globals, so an expected value often includes what earlier rows stored;
// moving or removing a row can break those after it. Small formatters turn several values into one
// text, so a row also shows which neighbours stayed unchanged. Tests that also need engine events,
// refresh requests or changes to the pawn have loops or single steps of their own.
class RenderSwitchCommandsTest : public WorldBuilderTest
{
protected:
    struct FSwitchCase
    {
        const TCHAR* Line;
        // A callable rather than a value, because the globals must be read after the line has been
        // typed, not while the table is being built.
        std::function<FString()> Value;
        const TCHAR* Expected;
        // Compared as a whole list, so an empty one asserts that the line shows nothing.
        TArray<FString> Notices;
    };
    // Runs the lines in order: each is taken and leaves the value and the notices expected.
    void TypeCases(std::initializer_list<FSwitchCase> Cases)
    {
        for (const FSwitchCase& Case : Cases)
        {
            // A result of 1 means the console took the line. The line itself is the failure
            // message, since all rows share these three checks.
            EXPECT_EQ(Type(Case.Line), 1) << Utf8(Case.Line);
            EXPECT_TEXT_EQ(Case.Value(), FString(Case.Expected)) << Utf8(Case.Line);
            EXPECT_TEXT_EQ(Notices(), Case.Notices) << Utf8(Case.Line);
        }
    }

    // Joins the values with single spaces at two decimals: 1, 0.25 and 1 give "1.00 0.25 1.00".
    // The text is still empty only for the first value, which therefore gets no leading space.
    // Differences too small for two decimals go unnoticed.
    static FString Floats(std::initializer_list<FLOAT> Values)
    {
        FString Text;
        for (const FLOAT Value : Values)
            Text += FString::Printf(Text.IsEmpty() ? TEXT("%.2f") : TEXT(" %.2f"), Value);
        return Text;
    }
    // A braced list rejects narrowing conversions, so a flag whose type does not fit INT
    // implicitly has to be cast by the caller.
    static FString Ints(std::initializer_list<INT> Values)
    {
        FString Text;
        for (const INT Value : Values)
            Text += FString::Printf(Text.IsEmpty() ? TEXT("%d") : TEXT(" %d"), Value);
        return Text;
    }
    // The order is always R, G, B, A, so "44 255 255 255" is a colour whose red alone was changed.
    static FString Colour(const FColor& Color) { return Ints({Color.R, Color.G, Color.B, Color.A}); }
};

TEST_F(RenderSwitchCommandsTest, TheSwitchesStoreTheTypedValueOrTheirDefault)
{
    // Components that a line leaves out keep their value: after G=0.25, the line with R=2 and
    // B=3.5 still shows 0.25 in the middle.
    const auto ClickScale = [] {
        return Floats({GQvClickActorColorScaleR, GQvClickActorColorScaleG, GQvClickActorColorScaleB});
    };
    // Reads as specular switch, drawn level, pivot. The bare "lod" changes only the middle number,
    // while s= and p= each store their own.
    const auto Lod = [] { return Ints({GQvLODSpecularOff, GQvDrawLODLevel}) + TEXT(" ") + Floats({GQvLODPivot}); };
    // An index flips its flag, so the second "gdb idx=2" brings it back to 0. Index 7 is outside
    // the five flags and, like a missing index, changes nothing, yet the list is still shown.
    const auto DebugFlags = [] {
        return Ints({GQvDebugGlobal0, GQvDebugGlobal1, GQvDebugGlobal2, GQvDebugGlobal3, GQvDebugGlobal4});
    };
    // A bare "clickactor" or "ShadowSkip" does not keep the typed value but returns to the
    // default: 0.80 goes to 0.50 and 4 goes to 1.
    TypeCases({
        {TEXT("cc G=0.25"), ClickScale, TEXT("1.00 0.25 1.00"), {}},
        {TEXT("cc R=2 B=3.5"), ClickScale, TEXT("2.00 0.25 3.50"), {}},
        {TEXT("clickactor diffuse=0.8"), [] { return Floats({GQvDramaticSunLightDiffuseValue}); }, TEXT("0.80"), {}},
        {TEXT("clickactor"), [] { return Floats({GQvDramaticSunLightDiffuseValue}); }, TEXT("0.50"), {}},
        {TEXT("ShadowSkip rate=4"), [] { return Ints({GQvShadowRenderSkipCnt}); }, TEXT("4"), {}},
        {TEXT("ShadowSkip"), [] { return Ints({GQvShadowRenderSkipCnt}); }, TEXT("1"), {}},
        {TEXT("lod s=1"), Lod, TEXT("1 0 0.00"), {}},
        {TEXT("lod p=2.5"), Lod, TEXT("1 0 2.50"), {}},
        {TEXT("lod"), Lod, TEXT("1 1 2.50"), {}},
        {TEXT("gdb idx=2"), DebugFlags, TEXT("0 0 1 0 0"), {TEXT("GDBs are =0 0 1 0 0")}},
        {TEXT("gdb idx=7"), DebugFlags, TEXT("0 0 1 0 0"), {TEXT("GDBs are =0 0 1 0 0")}},
        {TEXT("gdb"), DebugFlags, TEXT("0 0 1 0 0"), {TEXT("GDBs are =0 0 1 0 0")}},
        {TEXT("gdb idx=2"), DebugFlags, TEXT("0 0 0 0 0"), {TEXT("GDBs are =0 0 0 0 0")}},
    });
}

TEST_F(RenderSwitchCommandsTest, TheTogglesFlipTheirFlagAndSomeSayWhatItIsNow)
{
    // Each expected number is one flip away from the starting state, so a 0 on a first toggle
    // means the flag began switched on. "burn" is typed twice to see both directions.
    // "showfakenpc" sets rather than flips, and without a word it shows its usage and keeps the 1.
    // The last three rows have no value to read: their empty text leaves only the checks that the
    // line is taken and shows nothing.
    TypeCases({
        {TEXT("ToggleTerrain"), [] { return Ints({static_cast<INT>(GQvbRenderTerrain)}); }, TEXT("0"), {}},
        {TEXT("ToggleAntiPortal"), [] { return Ints({static_cast<INT>(GQvUseAntiPortalClipping)}); }, TEXT("0"), {}},
        {TEXT("portal"), [] { return Ints({GQvShowPortalPoly}); }, TEXT("1"), {}},
        {TEXT("ts"), [] { return Ints({GQvUseUShaderSpecularTerm}); }, TEXT("0"), {}},
        {TEXT("simpleemitter"), [] { return Ints({static_cast<INT>(GQvbSpawnSimpleEmitter)}); }, TEXT("1"), {}},
        {TEXT("dumpmem"), [] { return Ints({GQvEnableMemDump}); }, TEXT("1"), {}},
        {TEXT("burn"), [] { return Ints({GUseBurningDespawn}); }, TEXT("1"),
         {TEXT("\uBD88\uD0C0\uBA74\uC11C \uC8FD\uC74C")}},
        {TEXT("burn"), [] { return Ints({GUseBurningDespawn}); }, TEXT("0"), {TEXT("\uADF8\uB0E5 \uC8FD\uC74C")}},
        {TEXT("showfakenpc on"), [] { return Ints({QvGlobalVariables::Get().bShowFakeNpc}); }, TEXT("1"),
         {TEXT("Now, Show fake npc on!!!")}},
        {TEXT("showfakenpc"), [] { return Ints({QvGlobalVariables::Get().bShowFakeNpc}); }, TEXT("1"),
         {TEXT("usage : ///showfakenpc [on/off]")}},
        {TEXT("showfakenpc off"), [] { return Ints({QvGlobalVariables::Get().bShowFakeNpc}); }, TEXT("0"),
         {TEXT("Now, Show fake npc off!!!")}},
        {TEXT("ai anything"), [] { return FString(); }, TEXT(""), {}},
        {TEXT("UcBp"), [] { return FString(); }, TEXT(""), {}},
        {TEXT("channelchat 3"), [] { return FString(); }, TEXT(""), {}},
    });
}

TEST_F(RenderSwitchCommandsTest, TheOnOffLinesFollowTheNewValue)
{
    // Starts from a value that is neither 0 nor 1. A plain logical not would turn 5 into 0, but
    // the first "spoil" must give 1 and only the second 0.
    GQvToggleSpoilEffect = 5;
    const struct
    {
        const TCHAR* Line;
        // A reference, so the check reads the global as the command left it; a copy would hold the
        // value from when the table was built.
        const INT& Flag;
        INT Expected;
        const TCHAR* Shown;
    } Cases[] = {
        {TEXT("spoil"), GQvToggleSpoilEffect, 1, TEXT("Spoil Effect On")},
        {TEXT("spoil"), GQvToggleSpoilEffect, 0, TEXT("Spoil Effect Off")},
        {TEXT("UseDucking"), GUseDucking, 1, TEXT("UseDucking On")},
        {TEXT("UseDucking"), GUseDucking, 0, TEXT("UseDucking Off")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Type(Case.Line), 1) << Utf8(Case.Line);
        EXPECT_EQ(Case.Flag, Case.Expected) << Utf8(Case.Line);
        // An assertion that ends the test, because the next line indexes the first notice and must
        // not run on an empty list.
        ASSERT_EQ(Notices().Num(), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(OnOffLine(Notices()[0]), FString(Case.Shown)) << Utf8(Case.Line);
    }
}

TEST_F(RenderSwitchCommandsTest, TheHitLightTakesAWholeColourOrTogglesWhenNothingIsGiven)
{
    // Reads as red, green, blue, the switch, then the duration, so one text shows which of the
    // three parts a line touched.
    const auto HitLight = [] {
        return Ints({GQvDamagingColor[0], GQvDamagingColor[1], GQvDamagingColor[2], GQvUseDamageLight}) + TEXT(" ") +
               Floats({GQvDamageLightDuration});
    };
    // The notice shows what was parsed, not what is stored. For "CLight R=1 G=2" it says Color(1,
    // 2, 0) and the default 0.10, while the stored colour stays 10 20 30 and the duration 0.50. A
    // duration alone is stored without moving the switch; the bare line flips it back from 0 to 1.
    TypeCases({
        {TEXT("CLight R=10 G=20 B=30 D=0.5"), HitLight, TEXT("10 20 30 1 0.50"),
         {TEXT("\uD0C0\uACA9\uD6A8\uACFC \uC801\uC6A9 : Color(10, 20, 30) Duration (0.50)")}},
        // Two components are no colour; with no duration either the light is switched.
        {TEXT("CLight R=1 G=2"), HitLight, TEXT("10 20 30 0 0.50"),
         {TEXT("\uD0C0\uACA9\uD6A8\uACFC \uC801\uC6A9 : Color(1, 2, 0) Duration (0.10)")}},
        {TEXT("CLight D=0.25"), HitLight, TEXT("10 20 30 0 0.25"),
         {TEXT("\uD0C0\uACA9\uD6A8\uACFC \uC801\uC6A9 : Color(0, 0, 0) Duration (0.25)")}},
        {TEXT("CLight"), HitLight, TEXT("10 20 30 1 0.25"),
         {TEXT("\uD0C0\uACA9\uD6A8\uACFC \uC801\uC6A9 : Color(0, 0, 0) Duration (0.10)")}},
    });
}

TEST_F(RenderSwitchCommandsTest, AnOutlineWordSetsTheBytesOfItsColourThatAreGiven)
{
    const auto Outline = [](QvOutlineColor::EOutline Which) {
        // Which is captured by value because the returned callable runs later, when the parameter
        // of the outer call is gone.
        return [Which] { return Colour(QvOutlineColor::Get().Colors[Which]); };
    };
    // Components are stored as bytes, so R=300 wraps to 300 - 256 = 44. A negative one counts as
    // not given: G=-5 leaves 255 instead of wrapping to 251. Zero is a real value, as A=0 shows.
    TypeCases({
        {TEXT("Outline click A=0"), Outline(QvOutlineColor::Click), TEXT("255 255 255 0"), {}},
        {TEXT("Outline target R=300"), Outline(QvOutlineColor::Target), TEXT("44 255 255 255"), {}},
        {TEXT("Outline targetnpc G=-5 B=7"), Outline(QvOutlineColor::TargetNpc), TEXT("255 255 7 255"), {}},
        {TEXT("Outline clicknpc R=1 G=2 B=3 A=4"), Outline(QvOutlineColor::ClickNpc), TEXT("1 2 3 4"), {}},
        // Neither the longer word nor an unknown one touches "target".
        {TEXT("Outline targetme R=9"), Outline(QvOutlineColor::Target), TEXT("44 255 255 255"), {}},
        {TEXT("Outline targets R=9"), Outline(QvOutlineColor::Target), TEXT("44 255 255 255"), {}},
    });
    // The "targetme" row only proved that "target" was left alone; this shows that its red went to
    // its own entry.
    EXPECT_TEXT_EQ(Colour(QvOutlineColor::Get().Colors[QvOutlineColor::TargetMe]), FString(TEXT("9 255 255 255")));
}

TEST_F(RenderSwitchCommandsTest, SingleMeshRenderingSetsTheLimitTheZoneOrTheModeAndRefreshesTheMeshes)
{
    // The recorder has to be listening before the zone lines at the end of the test raise these
    // events.
    Recorder.Listen({SingleMeshZoneEnterEvent, SingleMeshZoneLeaveEvent});
    const struct
    {
        const TCHAR* Line;
        INT Mode;
        INT EmitterMax;
        INT BuilderMode;
        // How many requests the line sends to refresh the meshes; lines that only set the emitter
        // limit send none.
        INT Refreshes;
        TArray<FString> Notices;
    } Cases[] = {
        {TEXT("SMR emitter=40"), 0, 40, 0, 0, {TEXT("emitter max : 40")}},
        {TEXT("SMR emitter=-1"), 0, -1, 0, 0, {TEXT("emitter limit OFF")}},
        {TEXT("SMR 1"), 1, -1, 1, 2, {TEXT("\uB2E8\uC77C\uBA54\uC2DC \uCF2C")}},
        {TEXT("SMR 2"), 2, -1, 1, 2, {TEXT("\uCF54\uC2A4\uD2AD\uD14C\uC2A4\uD2B8 \uCF2C")}},
        {TEXT("SMR 5"), 5, -1, 1, 1, {}},
        {TEXT("SMR 0"), 0, -1, 0, 2, {TEXT("\uB2E8\uC77C\uBA54\uC2DC \uB054")}},
        {TEXT("SMR"), 0, -1, 0, 0, {}},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Type(Case.Line), 1) << Utf8(Case.Line);
        EXPECT_EQ(GQvUseSingleMeshRendering, Case.Mode) << Utf8(Case.Line);
        EXPECT_EQ(GQvRenderEmitterMax, Case.EmitterMax) << Utf8(Case.Line);
        EXPECT_EQ(GQvChangeSingleMeshForBuilder, Case.BuilderMode) << Utf8(Case.Line);
        EXPECT_EQ(Requests().Num(), Case.Refreshes) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(Notices(), Case.Notices) << Utf8(Case.Line);
    }
    // Requests cover the last typed line only, so the earlier refreshes are not in the list after
    // the bare "SMR".
    EXPECT_TEXT_EQ(Requests(), Lines({}));

    Type(TEXT("SMR in"));
    EXPECT_EQ(Recorder.Count(SingleMeshZoneEnterEvent), 1);
    EXPECT_TEXT_EQ(Notices(), Lines({TEXT("\uB2E8\uC77C\uBA54\uC2DC\uC874 \uB0B4\uBD80")}));
    Type(TEXT("SMR out"));
    EXPECT_EQ(Recorder.Count(SingleMeshZoneLeaveEvent), 1);
    EXPECT_TEXT_EQ(Notices(), Lines({TEXT("\uB2E8\uC77C\uBA54\uC2DC\uC874 \uC678\uBD80")}));
}

TEST_F(RenderSwitchCommandsTest, TheCollisionSwitchNeedsTheEditionServerAndThePlayersPawn)
{
    APawn& Pawn = Scene->PlayerPawn;
    // Typed before the server type is set, so the flag has to stay clear even though the pawn is
    // there.
    Type(TEXT("ToggleCollision"));
    EXPECT_EQ(Pawn.PawnFlags, 0u);

    GQvServerType = ServerType::ST_VINTREL;
    EXPECT_EQ(Type(TEXT("ToggleCollision")), 1);
    // The flag means that checks are skipped, so setting it is announced as "Off" and clearing it
    // as "On".
    EXPECT_EQ(Pawn.PawnFlags, APawn::NoCollisionCheckFlag);
    ASSERT_EQ(Notices().Num(), 1);
    EXPECT_TEXT_EQ(OnOffLine(Notices()[0]), FString(TEXT("CollisionCheck Off")));
    EXPECT_EQ(Type(TEXT("ToggleCollision")), 1);
    EXPECT_EQ(Pawn.PawnFlags, 0u);
    ASSERT_EQ(Notices().Num(), 1);
    EXPECT_TEXT_EQ(OnOffLine(Notices()[0]), FString(TEXT("CollisionCheck On")));

    // The local reference still reaches the scene's pawn, which shows that the command did not
    // find it by another way than the controller.
    PlayerController.Pawn = nullptr;
    Type(TEXT("ToggleCollision"));
    EXPECT_EQ(Pawn.PawnFlags, 0u);
}

TEST_F(RenderSwitchCommandsTest, TheBroadcastRangeFollowsThePlayersPawn)
{
    APawn& Pawn = Scene->PlayerPawn;
    // Reads as the switch, the centre's X and Y, then the size's X, Y and Z.
    const auto Range = [] {
        return Ints({GShowPacketBroadcastRange}) + TEXT(" ") +
               Floats({GCenterOfPacketBroadcastRange.X, GCenterOfPacketBroadcastRange.Y, GSizeOfPacketBroadcastRange.X,
                       GSizeOfPacketBroadcastRange.Y, GSizeOfPacketBroadcastRange.Z});
    };
    // One width fills both X and Y of the size, and the height goes to Z: w=300 h=50 gives 300 300
    // 50.
    TypeCases({{TEXT("BCRange on w=300 h=50"), Range, TEXT("1 10.00 20.00 300.00 300.00 50.00"), {}}});
    // Moving the pawn tells the two next lines apart: "off" keeps the old centre 10, 20, while
    // "reset" takes the new 70, 80 and leaves the switch and size as they were.
    Pawn.Location = FVector{70.f, 80.f, 0.f};
    TypeCases({
        {TEXT("BCRange off h=10"), Range, TEXT("0 10.00 20.00 300.00 300.00 10.00"), {}},
        {TEXT("BCRange reset"), Range, TEXT("0 70.00 80.00 300.00 300.00 10.00"), {}},
    });
    // Without the player's pawn (and so without the builder rights the console checks first) the
    // command changes nothing.
    PlayerController.Pawn = nullptr;
    // Goes straight to the command manager, past the console's own check. The command still
    // reports the line as handled.
    EXPECT_TRUE(Console->GetBuilderCommandManager().ProcessBuilderCommand(TEXT("BCRange on w=1")));
    EXPECT_TEXT_EQ(Range(), TEXT("0 70.00 80.00 300.00 300.00 10.00"));
}

TEST_F(RenderSwitchCommandsTest, TheBspBoundsShowTheSubLevelOfThePlayersOwnPawn)
{
    ULevel Level;
    USWLevel SubLevel;
    SubLevel.Model.Name = TEXT("Field");
    Scene->PlayerPawn.XLevel = &Level;

    // With no current sub-level, the list is emptied and the typed word does not switch its flag.
    Type(TEXT("bspbound collision"));
    EXPECT_FALSE(gShowBspBoundListRender.IsShowCollisionBound());
    EXPECT_TEXT_EQ(gShowBspBoundListRender.Calls, Lines({TEXT("DeleteAll")}));

    Level.CurrentSubLevel = &SubLevel;
    EXPECT_EQ(Type(TEXT("bspbound collision render")), 1);
    EXPECT_TRUE(gShowBspBoundListRender.IsShowCollisionBound());
    EXPECT_TRUE(gShowBspBoundListRender.IsShowRenderBound());
    // Each word flips its own flag, so "render" alone turns that one off again and leaves the
    // collision bounds showing.
    EXPECT_EQ(Type(TEXT("bspbound render")), 1);
    EXPECT_TRUE(gShowBspBoundListRender.IsShowCollisionBound());
    EXPECT_FALSE(gShowBspBoundListRender.IsShowRenderBound());
    // The calls add up over the test: one DeleteAll from the line without a sub-level, then one
    // set-up for each of the two lines with it.
    EXPECT_TEXT_EQ(gShowBspBoundListRender.Calls,
                   Lines({TEXT("DeleteAll"), TEXT("SetupBspBound Field"), TEXT("SetupBspBound Field")}));
    // Level is a local that dies before the fixture is torn down, so the pawn must not keep its
    // address.
    Scene->PlayerPawn.XLevel = nullptr;
}
