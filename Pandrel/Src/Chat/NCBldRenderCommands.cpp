// The builder commands that switch the engine's rendering and world display.
#include "Chat/NCBldWorldCommands.h"

#include "GameEngine.h"
#include "Globals.h"
#include "PlayerController.h"
#include "SubLevel.h"
#include "UserRecord.h"
#include "WorldDebugGlobals.h"
#include "Console/NConsoleWnd.h"
#include "NCBldWorldSupport.h"

#include <iterator>

namespace
{
constexpr FLOAT RenderDefaultDiffuse = 0.5f;
constexpr INT RenderDefaultShadowSkip = 1;
constexpr FLOAT RenderDefaultHitLightDuration = 0.1f;
// Used only to choose the notice's wording; the typed limit is stored unchanged, this value
// included.
constexpr INT RenderNoEmitterLimit = -1;

// Any value other than 0 goes to 0, and 0 goes to 1, so a flag holding 2 is switched off.
void RenderToggle(INT& Flag)
{
    Flag = !Flag;
}

// The five debug flags, by index.
BYTE* const RenderDebugFlags[] = {&GQvDebugGlobal0, &GQvDebugGlobal1, &GQvDebugGlobal2, &GQvDebugGlobal3,
                                  &GQvDebugGlobal4};

// Ties a typed word to the entry of the outline colour table that it changes.
struct FRenderOutlineWord
{
    const TCHAR* Word;
    QvOutlineColor::EOutline Outline;
};

// Tried in this order; a word matches only whole, so "target" is not "targetnpc".
const FRenderOutlineWord RenderOutlineWords[] = {
    {TEXT("targetfriend"), QvOutlineColor::TargetFriend}, {TEXT("target"), QvOutlineColor::Target},
    {TEXT("targetnpc"), QvOutlineColor::TargetNpc},       {TEXT("targetme"), QvOutlineColor::TargetMe},
    {TEXT("clickfriend"), QvOutlineColor::ClickFriend},   {TEXT("click"), QvOutlineColor::Click},
    {TEXT("clicknpc"), QvOutlineColor::ClickNpc},
};

// A colour byte set from a typed value: only a value of zero or more counts, as its low byte.
void RenderSetColorByte(BYTE& Byte, const TCHAR* Args, const TCHAR* Key)
{
    // The starting -1 marks a key that was not typed, so a missing or negative value leaves the
    // byte alone. Larger values wrap: 256 becomes 0 and 300 becomes 44.
    INT Value = -1;
    Parse(Args, Key, Value);
    if (Value >= 0)
        Byte = static_cast<BYTE>(Value & 0xFF);
}

// Asks the engine to rebuild the shown meshes after a single-mesh switch.
void RenderRefreshMeshes()
{
    if (UGameEngine* Engine = BldEngine())
        Engine->GetNetworkHandler()->RefreshMesh(1);
}
}

// Parse writes only when it finds its key, so a component that is not typed keeps its present
// value.
INT NCBldCmdClickActorColorScale::RunCmd(const TCHAR* Args)
{
    Parse(Args, TEXT("R="), GQvClickActorColorScaleR);
    Parse(Args, TEXT("G="), GQvClickActorColorScaleG);
    Parse(Args, TEXT("B="), GQvClickActorColorScaleB);
    return 1;
}

void NCBldCmdClickActorColorScale::OutputSystemMsg()
{
    BldDebugNotice(FString::Printf(TEXT("Clickactor colorscale R=%d G=%d B=%d"),
                                   static_cast<INT>(GQvClickActorColorScaleR), static_cast<INT>(GQvClickActorColorScaleG),
                                   static_cast<INT>(GQvClickActorColorScaleB)));
}

INT NCBldCmdDramaticSunLightDiffuse::RunCmd(const TCHAR* Args)
{
    // Unlike the colour scale above, a missing key does not keep the current value but puts the
    // default back.
    FLOAT Diffuse = RenderDefaultDiffuse;
    Parse(Args, TEXT("diffuse="), Diffuse);
    GQvDramaticSunLightDiffuseValue = Diffuse;
    return 1;
}

void NCBldCmdDramaticSunLightDiffuse::OutputSystemMsg()
{
    BldDebugNotice(FString::Printf(TEXT("Clickactor Diffuse = %f (default is 0.5)"), GQvDramaticSunLightDiffuseValue));
}

INT NCBldCmdShadowSkip::RunCmd(const TCHAR* Args)
{
    // Typing the command without "rate=" is the way back to the default of 1.
    INT Rate = RenderDefaultShadowSkip;
    Parse(Args, TEXT("rate="), Rate);
    GQvShadowRenderSkipCnt = Rate;
    return 1;
}

void NCBldCmdShadowSkip::OutputSystemMsg()
{
    BldDebugNotice(FString::Printf(TEXT("ShadowSkip = %d (default is 1)"), GQvShadowRenderSkipCnt));
}

INT NCBldCmdRenderTerrain::RunCmd(const TCHAR*)
{
    GQvbRenderTerrain = !GQvbRenderTerrain;
    return 1;
}

void NCBldCmdRenderTerrain::OutputSystemMsg()
{
    BldDebugNotice(FString::Printf(TEXT("RenderTerrain : %s"), BldOnOff(GQvbRenderTerrain)));
}

INT NCBldCmdUseAntiPortal::RunCmd(const TCHAR*)
{
    GQvUseAntiPortalClipping = !GQvUseAntiPortalClipping;
    return 1;
}

void NCBldCmdUseAntiPortal::OutputSystemMsg()
{
    BldDebugNotice(FString::Printf(TEXT("Use AntiPortal Clipping : %s"), BldOnOff(GQvUseAntiPortalClipping)));
}

INT NCBldCmdShowPortal::RunCmd(const TCHAR*)
{
    RenderToggle(GQvShowPortalPoly);
    return 1;
}

void NCBldCmdShowPortal::OutputSystemMsg()
{
    BldDebugNotice(FString::Printf(TEXT("Render Portal Polygon : %s"), BldOnOff(GQvShowPortalPoly)));
}

// Changes no state; the lists are produced by OutputSystemMsg.
INT NCBldCmdShowTargetZoneLeaf::RunCmd(const TCHAR*)
{
    return 1;
}

// Prints the leaves the chosen pawn lies in while gathering their zones, then prints each zone
// once. Leaves 3, 4 and 9 in zones 1, 1 and 2 give 3, 4, 9 and then 1, 2.
void NCBldCmdShowTargetZoneLeaf::OutputSystemMsg()
{
    const AQuorvanePlayerController* Controller = BldPlayerController();
    // The player's target comes first; the player's own pawn is used only when nothing is
    // targeted.
    APawn* Selected = Controller && Controller->Target ? Controller->Target : BldPlayerSelfPawn();
    if (!Selected)
        return;
    BldDebugNotice(TEXT("==== SelectedActor Leave list ===="));
    TArray<INT> Zones;
    // Leaf numbers are looked up in the model of the sub-level at the pawn's location. If there is
    // none, both headings still appear with nothing under them.
    if (const USWLevel* SubLevel = UMasterLevel::GetCurrentSWLevel(Selected->XLevel, Selected->Location))
    {
        for (const INT Leaf : Selected->Leaves)
        {
            BldDebugNotice(FString::Printf(TEXT("%d"), Leaf));
            Zones.AddUniqueItem(SubLevel->Model.GetLeafZone(Leaf));
        }
    }
    BldDebugNotice(TEXT("==== SelectedActor Zone list ===="));
    for (const INT Zone : Zones)
        BldDebugNotice(FString::Printf(TEXT("%d"), Zone));
}

INT NCBldCmdShowBspBound::RunCmd(const TCHAR* Args)
{
    APawn* Pawn = BldPlayerSelfPawn();
    const USWLevel* SubLevel = Pawn ? UMasterLevel::GetCurrentSWLevel(Pawn->XLevel, Pawn->Location) : nullptr;
    // Without a pawn or a sub-level there is no model to show, so the bounds set up earlier are
    // dropped and the command reports 0.
    if (!SubLevel)
    {
        gShowBspBoundListRender.DeleteAll();
        return 0;
    }
    // Done on every run, before the words are read, so typing the command with no word rebuilds
    // the list for the place where the pawn now stands.
    gShowBspBoundListRender.SetupBspBound(&SubLevel->Model);
    const TCHAR* Stream = Args;
    // Two separate tests on one stream make the order count: "collision render" toggles both, but
    // "render collision" toggles only the render bounds, as nothing looks for "collision" again.
    if (ParseCommand(&Stream, TEXT("collision")))
        gShowBspBoundListRender.SetShowCollisionBound(!gShowBspBoundListRender.IsShowCollisionBound());
    if (ParseCommand(&Stream, TEXT("render")))
        gShowBspBoundListRender.SetShowRenderBound(!gShowBspBoundListRender.IsShowRenderBound());
    return 1;
}

INT NCBldCmdShowLODLevel::RunCmd(const TCHAR* Args)
{
    INT SpecularOff = 0;
    FLOAT Pivot = 0.f;
    // The branch is chosen by whether the key was found, not by its value, so "s=0" turns specular
    // back on instead of falling through. When both keys are typed only "s=" is used, and with
    // neither the level display is toggled.
    if (Parse(Args, TEXT("s="), SpecularOff))
    {
        GQvLODSpecularOff = SpecularOff;
        BldDebugNotice(SpecularOff ? TEXT("specular OFF at low lod") : TEXT("specular ON at low lod"));
    }
    else if (Parse(Args, TEXT("p="), Pivot))
    {
        GQvLODPivot = Pivot;
        BldDebugNotice(FString::Printf(TEXT("lodpivot = %f"), Pivot));
    }
    else
        RenderToggle(GQvDrawLODLevel);
    return 1;
}

INT NCBldCmdToggleSpecularTerm::RunCmd(const TCHAR*)
{
    RenderToggle(GQvUseUShaderSpecularTerm);
    BldDebugNotice(GQvUseUShaderSpecularTerm ? TEXT("Use SpecularTerm") : TEXT("Do not Use SpecularTerm"));
    return 1;
}

INT NCBldCmdUseSimpleEmitter::RunCmd(const TCHAR*)
{
    GQvbSpawnSimpleEmitter = !GQvbSpawnSimpleEmitter;
    return 1;
}

void NCBldCmdUseSimpleEmitter::OutputSystemMsg()
{
    BldDebugNotice(FString::Printf(TEXT("UseSimpleEmitter : %s"), BldOnOff(GQvbSpawnSimpleEmitter)));
}

INT NCBldCmdDumpMemory::RunCmd(const TCHAR*)
{
    RenderToggle(GQvEnableMemDump);
    return 1;
}

void NCBldCmdDumpMemory::OutputSystemMsg()
{
    BldDebugNotice(FString::Printf(TEXT("DumpMemory : %s"), BldOnOff(GQvEnableMemDump)));
}

// Takes three forms, tried in this order: an emitter limit, a zone event with "in" or "out", and a
// mode number. The first two return before the mode is touched, and a line with none of them
// changes nothing.
INT NCBldCmdSingleMeshRendering::RunCmd(const TCHAR* Args)
{
    INT EmitterMax = 0;
    if (Parse(Args, TEXT("emitter="), EmitterMax))
    {
        GQvRenderEmitterMax = EmitterMax;
        BldNotice(EmitterMax == RenderNoEmitterLimit ? FString(TEXT("emitter limit OFF"))
                                                     : FString::Printf(TEXT("emitter max : %d"), EmitterMax));
        return 1;
    }
    const TCHAR* Stream = Args;
    // Kept in a variable because a match moves the stream on and cannot be tested again. The same
    // value later tells the two zone events apart.
    const UBOOL bInside = ParseCommand(&Stream, TEXT("in"));
    if (bInside || ParseCommand(&Stream, TEXT("out")))
    {
        if (GConsoleWnd)
            GConsoleWnd->ExecuteGFxEventForSingleMeshZone(bInside);
        BldNotice(bInside ? TEXT("\uB2E8\uC77C\uBA54\uC2DC\uC874 \uB0B4\uBD80") : TEXT("\uB2E8\uC77C\uBA54\uC2DC\uC874 \uC678\uBD80"));
        return 1;
    }
    FString Token;
    if (!ParseToken(Stream, Token, 0))
        return 1;
    const INT Mode = appAtoi(*Token);
    // Stored before the number is looked at, so a mode without a case of its own takes effect too.
    GQvUseSingleMeshRendering = Mode;
    switch (Mode)
    {
    case 0:
        GQvChangeSingleMeshForBuilder = 0;
        BldNotice(TEXT("\uB2E8\uC77C\uBA54\uC2DC \uB054"));
        break;
    case 1:
        GQvChangeSingleMeshForBuilder = 1;
        BldNotice(TEXT("\uB2E8\uC77C\uBA54\uC2DC \uCF2C"));
        break;
    // Leaves the builder switch as the last mode 0 or 1 set it.
    case 2:
        BldNotice(TEXT("\uCF54\uC2A4\uD2AD\uD14C\uC2A4\uD2B8 \uCF2C"));
        break;
    // Other numbers get no notice and a single refresh, and return here before the double refresh
    // below.
    default:
        RenderRefreshMeshes();
        return 1;
    }
    // Once for the module's console and once for the host's, as both follow the switch.
    RenderRefreshMeshes();
    RenderRefreshMeshes();
    return 1;
}

INT NCBldCmdToggleSpoilEffect::RunCmd(const TCHAR*)
{
    // Anything other than 1 becomes 1, so the flag ends up as exactly 0 or 1 whatever it held
    // before.
    GQvToggleSpoilEffect = GQvToggleSpoilEffect != 1 ? 1 : 0;
    BldOnOffNotice(TEXT("Spoil Effect "), GQvToggleSpoilEffect);
    return 1;
}

INT NCBldCmdTestBurningDespawn::RunCmd(const TCHAR*)
{
    // The notice comes before the toggle and so picks its text from the old value: a flag that is
    // on announces the plain death that is about to apply. Moving the toggle up would swap the two
    // messages.
    BldNotice(GUseBurningDespawn ? TEXT("\uADF8\uB0E5 \uC8FD\uC74C") : TEXT("\uBD88\uD0C0\uBA74\uC11C \uC8FD\uC74C"));
    RenderToggle(GUseBurningDespawn);
    return 1;
}

INT NCBldCmdToggleUseDucking::RunCmd(const TCHAR*)
{
    RenderToggle(GUseDucking);
    BldOnOffNotice(TEXT("UseDucking "), GUseDucking);
    return 1;
}

INT NCBldCmdToggleCollisionCheck::RunCmd(const TCHAR*)
{
    APawn* Pawn = BldPlayerPawn();
    // Refused with 0 on any other server type, or when the player has no pawn.
    if (GQvServerType != ServerType::ST_VINTREL || !Pawn)
        return 0;
    // Flips this one bit and keeps the pawn's other flags. The bit means "no check", which is why
    // the notice below reports on when it is clear.
    Pawn->PawnFlags ^= APawn::NoCollisionCheckFlag;
    BldOnOffNotice(TEXT("CollisionCheck "), (Pawn->PawnFlags & APawn::NoCollisionCheckFlag) == 0);
    return 1;
}

// A colour needs all three components: "R=255 G=0" stores none of them. "D=" alone changes the
// duration and leaves the light's switch as it is. With neither a full colour nor a duration the
// command toggles the light.
INT NCBldCmdDamageLight::RunCmd(const TCHAR* Args)
{
    // Components not typed show as 0.
    INT Color[3] = {0, 0, 0};
    // Each key is parsed in its own statement so that one missing component does not stop the
    // others from being read for the notice.
    const UBOOL bRed = Parse(Args, TEXT("R="), Color[0]);
    const UBOOL bGreen = Parse(Args, TEXT("G="), Color[1]);
    const UBOOL bBlue = Parse(Args, TEXT("B="), Color[2]);
    const UBOOL bColor = bRed && bGreen && bBlue;
    if (bColor)
    {
        for (INT Index = 0; Index < 3; ++Index)
            GQvDamagingColor[Index] = Color[Index];
        // Typing a full colour also turns the light on, even if it was off.
        GQvUseDamageLight = 1;
    }
    FLOAT Duration = RenderDefaultHitLightDuration;
    const UBOOL bDuration = Parse(Args, TEXT("D="), Duration);
    if (bDuration)
        GQvDamageLightDuration = Duration;
    if (!bColor && !bDuration)
        RenderToggle(GQvUseDamageLight);
    // Shows what was typed, with the defaults for the rest. After a bare toggle it reads Color(0,
    // 0, 0) and 0.10, whatever is stored.
    BldNotice(FString::Printf(TEXT("\uD0C0\uACA9\uD6A8\uACFC \uC801\uC6A9 : Color(%d, %d, %d) Duration (%.2f)"), Color[0],
                              Color[1], Color[2], Duration));
    return 1;
}

// Finds the typed word in the table and edits that colour in place through a reference. Components
// that are not typed stay as they were, and an unknown word changes nothing.
INT NCBldCmd_Outline::RunCmd(const TCHAR* Args)
{
    for (const FRenderOutlineWord& Word : RenderOutlineWords)
    {
        // Each word is tried from the start of the arguments; after a match the stream stands
        // behind the word, where the colour keys follow.
        const TCHAR* Stream = Args;
        if (!ParseCommand(&Stream, Word.Word))
            continue;
        FColor& Color = QvOutlineColor::Get().Colors[Word.Outline];
        RenderSetColorByte(Color.R, Stream, TEXT("R="));
        RenderSetColorByte(Color.G, Stream, TEXT("G="));
        RenderSetColorByte(Color.B, Stream, TEXT("B="));
        RenderSetColorByte(Color.A, Stream, TEXT("A="));
        break;
    }
    return 1;
}

INT NCBldGlobalDebugBoolean::RunCmd(const TCHAR* Args)
{
    // Without "idx=" no flag changes.
    INT Index = -1;
    Parse(Args, TEXT("idx="), Index);
    // The upper limit comes from the array itself, so it follows when a flag is added. With five
    // flags 4 is the last index accepted.
    if (Index >= 0 && Index < static_cast<INT>(std::size(RenderDebugFlags)))
        *RenderDebugFlags[Index] = !*RenderDebugFlags[Index];
    return 1;
}

void NCBldGlobalDebugBoolean::OutputSystemMsg()
{
    BldNotice(FString::Printf(TEXT("GDBs are =%d %d %d %d %d"), GQvDebugGlobal0, GQvDebugGlobal1, GQvDebugGlobal2,
                              GQvDebugGlobal3, GQvDebugGlobal4));
}

INT NCBldCmdShowFakeNPC::RunCmd(const TCHAR* Args)
{
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("on")))
    {
        QvGlobalVariables::Get().bShowFakeNpc = 1;
        BldNotice(TEXT("Now, Show fake npc on!!!"));
    }
    else if (ParseCommand(&Stream, TEXT("off")))
    {
        QvGlobalVariables::Get().bShowFakeNpc = 0;
        BldNotice(TEXT("Now, Show fake npc off!!!"));
    }
    else
        BldNotice(TEXT("usage : ///showfakenpc [on/off]"));
    return 1;
}

// Sets the box shown for the packet broadcast range. The pawn is required even for "off" or a
// change of size, since its absence is checked first.
INT NCBldCmdBroadcastRange::RunCmd(const TCHAR* Args)
{
    const APawn* Pawn = BldPlayerPawn();
    if (!Pawn)
        return 1;
    const TCHAR* Stream = Args;
    if (ParseCommand(&Stream, TEXT("on")))
    {
        GShowPacketBroadcastRange = 1;
        // The centre is a copy of the location at this moment, so it does not move along with the
        // pawn; "reset" takes a new copy without changing whether the range is shown.
        GCenterOfPacketBroadcastRange = Pawn->Location;
    }
    else if (ParseCommand(&Stream, TEXT("off")))
        GShowPacketBroadcastRange = 0;
    else if (ParseCommand(&Stream, TEXT("reset")))
        GCenterOfPacketBroadcastRange = Pawn->Location;
    INT Value = 0;
    // The sizes are read after the word, or on their own without one. "on w=300 h=100" switches
    // the display on and sets X and Y to 300 and Z to 100.
    if (Parse(Stream, TEXT("w="), Value))
        GSizeOfPacketBroadcastRange.X = GSizeOfPacketBroadcastRange.Y = static_cast<FLOAT>(Value);
    if (Parse(Stream, TEXT("h="), Value))
        GSizeOfPacketBroadcastRange.Z = static_cast<FLOAT>(Value);
    return 1;
}

INT NCBldCmdAI::RunCmd(const TCHAR*)
{
    return 1;
}

INT NCBldCmdUcBP::RunCmd(const TCHAR*)
{
    return 1;
}

INT NCBldCmdChannelChatServer::RunCmd(const TCHAR*)
{
    return 1;
}
