// NConsoleWnd: the target window, the status gauges and the cast bars: the server's target, HP,
// MP and CP changes and casting states go to the windows as UI events; cast bars reserved over
// casting characters during the engine's world pass are drawn after it.
#include "Console/NConsoleWnd.h"
#include "Controller.h"
#include "GameData.h"
#include "GameEngine.h"
#include "SceneNode.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/TargetingEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <cmath>

namespace
{
// The server type whose clients show no target casting.
constexpr INT NoTargetCastServerType = 2;
// The slots are counted from 0 in the record and from 1 in the keys, so slot 0 becomes
// "bUseSlot1".
constexpr INT CastingSlotCount = 2;
// The cast bar: its length in pixels, the two style values the viewport takes, and the lift per
// 1,000 units of distance.
constexpr FLOAT SkillBreathBarLength = 96.f;
constexpr INT SkillBreathBarStyleA = 2;
constexpr INT SkillBreathBarStyleB = 3;
// Used by DrawSkillBreathBar, which raises a bar further the further its character is from the
// view.
constexpr FLOAT SkillBreathBarLiftPer1000 = 6.f;

// A set flag selects the event numbered one above the base, so for every gauge that next number
// has to belong to the flagged variant of the same gauge.
void RaiseGauge(INT BaseEventID, const TCHAR* ValueKey, INT ServerID, INT Value, INT Flag)
{
    NCParam Param;
    Param.AddParam(TEXT("ServerID"), ServerID);
    Param.AddParam(ValueKey, Value);
    ExecuteUIEvent(Flag ? BaseEventID + 1 : BaseEventID, Param.GetText());
}

// The keys of the casting slots of a user record; the skill's name (and whether its cast can be
// resisted) only for a skill the engine knows.
void AddCastingSlots(NCParam& Param, const User& Caster, UBOOL bWithResist)
{
    for (INT Slot = 0; Slot < CastingSlotCount; ++Slot)
    {
        const User::FCastingSlot& Casting = Caster.CastingSlots[Slot];
        const INT Number = Slot + 1;
        // Written for unused slots too, so a window can tell a slot that has ended from one it was
        // not told about. The other keys are left out for an unused slot.
        Param.AddParam(*FString::Printf(TEXT("bUseSlot%d"), Number), Casting.bUsed ? 1 : 0);
        if (!Casting.bUsed)
            continue;
        Param.AddParam(*FString::Printf(TEXT("fTotalTimeSlot%d"), Number), Casting.TotalTime);
        Param.AddParam(*FString::Printf(TEXT("fElapsedTimeSlot%d"), Number), Casting.ElapsedTime);
        const FQvMagicSkillData* Skill =
            GQvGameData ? GQvGameData->GetMSData(Casting.Skill.SkillID, Casting.Skill.Level, Casting.Skill.SubLevel)
                        : nullptr;
        // The times are already written at this point, so a cast of an unknown skill still shows
        // its progress, only without a name.
        if (!Skill)
            continue;
        Param.AddParam(*FString::Printf(TEXT("SkillNameSlot%d"), Number), FString(Skill->GetName()));
        if (bWithResist)
            Param.AddParam(*FString::Printf(TEXT("ResistCast%d"), Number), Skill->IsResistCast() ? 1 : 0);
    }
}
}

void NConsoleWnd::ReceiveTargetLevelDiff(INT LevelDiff)
{
    guard(NConsoleWnd::ReceiveTargetLevelDiff);
    NCParam Param;
    Param.AddParam(TEXT("LevelDiff"), LevelDiff);
    ExecuteUIEvent(TargetLevelDiffEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnTargetStatusUpdate(INT ServerID)
{
    guard(NConsoleWnd::OnTargetStatusUpdate);
    // An update for a creature other than the selected one is dropped. Ids of 0 and below are
    // refused even if they equal the selected id.
    if (ServerID > 0 && ServerID == GetSelectedCreatureID())
        SendMyTargetUpdateEvent();
    unguard;
}

void NConsoleWnd::SendMyTargetUpdateEvent()
{
    guard(NConsoleWnd::SendMyTargetUpdateEvent);
    // The event carries no values; a window that handles it has to look the target up itself.
    ExecuteUIEvent(MyTargetUpdateEvent, FString());
    unguard;
}

void NConsoleWnd::SendTargetSkillInfo(INT ServerID)
{
    guard(NConsoleWnd::SendTargetSkillInfo);
    if (GQvServerType == NoTargetCastServerType)
        return;
    const User* Target = GetUserDataInfo(ServerID);
    if (!Target)
    {
        // An unknown target still raises the event, without any keys, whereas the server type
        // above raises nothing at all.
        ExecuteUIEvent(TargetSkillInfoEvent, FString());
        return;
    }
    NCParam Param;
    Param.AddParam(TEXT("bIsHostile"), Target->IsHostileForSkillBarTexture() ? 1 : 0);
    // The last argument asks for the resist keys, which are sent for a target's casts and not for
    // the player's own.
    AddCastingSlots(Param, *Target, 1);
    ExecuteUIEvent(TargetSkillInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::SendTargetSkillCancel()
{
    guard(NConsoleWnd::SendTargetSkillCancel);
    ExecuteUIEvent(TargetSkillCancelEvent, FString());
    unguard;
}

void NConsoleWnd::SendOwnSkillInfo()
{
    guard(NConsoleWnd::SendOwnSkillInfo);
    const APawn* Pawn = GetPlayerSelfPawn();
    // The pawn's id is read only when the switch is on and a pawn exists. If either is missing,
    // the player's record stays null and no event is raised.
    const User* Player = GIsDaDerIzive && Pawn ? GetUserDataInfo(Pawn->ObjectID) : nullptr;
    if (!Player)
        return;
    NCParam Param;
    AddCastingSlots(Param, *Player, 0);
    ExecuteUIEvent(OwnSkillInfoEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::SendOwnSkillCancel()
{
    guard(NConsoleWnd::SendOwnSkillCancel);
    // The same switch as in SendOwnSkillInfo, so a client that is not shown its own casts gets no
    // cancel for them either.
    if (GIsDaDerIzive)
        ExecuteUIEvent(OwnSkillCancelEvent, FString());
    unguard;
}

// The six gauge methods differ only in their event and value key. Here a Flag of 0 raises
// HPGaugeEvent with "CurrentHP", and any other value raises HPGaugeEvent + 1 with the same keys.
void NConsoleWnd::OnUpdateHPbarEachWindow(INT ServerID, INT Value, INT Flag)
{
    guard(NConsoleWnd::OnUpdateHPbarEachWindow);
    RaiseGauge(HPGaugeEvent, TEXT("CurrentHP"), ServerID, Value, Flag);
    unguard;
}

void NConsoleWnd::OnUpdateMaxHPbarEachWindow(INT ServerID, INT Value, INT Flag)
{
    guard(NConsoleWnd::OnUpdateMaxHPbarEachWindow);
    RaiseGauge(MaxHPGaugeEvent, TEXT("MaxHP"), ServerID, Value, Flag);
    unguard;
}

void NConsoleWnd::OnUpdateMPbarEachWindow(INT ServerID, INT Value, INT Flag)
{
    guard(NConsoleWnd::OnUpdateMPbarEachWindow);
    RaiseGauge(MPGaugeEvent, TEXT("CurrentMP"), ServerID, Value, Flag);
    unguard;
}

void NConsoleWnd::OnUpdateMaxMPbarEachWindow(INT ServerID, INT Value, INT Flag)
{
    guard(NConsoleWnd::OnUpdateMaxMPbarEachWindow);
    RaiseGauge(MaxMPGaugeEvent, TEXT("MaxMP"), ServerID, Value, Flag);
    unguard;
}

void NConsoleWnd::OnUpdateCPbarEachWindow(INT ServerID, INT Value, INT Flag)
{
    guard(NConsoleWnd::OnUpdateCPbarEachWindow);
    RaiseGauge(CPGaugeEvent, TEXT("CurrentCP"), ServerID, Value, Flag);
    unguard;
}

void NConsoleWnd::OnUpdateMaxCPbarEachWindow(INT ServerID, INT Value, INT Flag)
{
    guard(NConsoleWnd::OnUpdateMaxCPbarEachWindow);
    RaiseGauge(MaxCPGaugeEvent, TEXT("MaxCP"), ServerID, Value, Flag);
    unguard;
}

void NConsoleWnd::ReserveSkillBreathBarDrawing(INT ServerID, const FVector& Location)
{
    guard(NConsoleWnd::ReserveSkillBreathBarDrawing);
    // Keyed by the caster, so a second reservation before the drawing replaces the place and does
    // not add a second bar. Only the place is kept; the progress of the cast is read when the bar
    // is drawn.
    m_ReservedSkillBreathBars.Set(ServerID, Location);
    unguard;
}

namespace
{
// The player sees the cast bar of its own character, of the one it targets, and of one that
// targets the player and shows its cast to its target.
UBOOL IsSkillBreathBarVisible(const User& Caster, const APawn* PlayerPawn)
{
    // The caster must have a pawn, since it is dereferenced below; DrawSkillBreathBar checks that
    // before it calls.
    if (Caster.Pawn == PlayerPawn)
        return 1;
    const AController* CasterController = Caster.Pawn->Controller;
    // Both pointers are tested first, so a controller without a target does not match a player
    // without a pawn.
    const UBOOL bTargetsPlayer = CasterController && PlayerPawn && CasterController->Target == PlayerPawn;
    const AController* PlayerController = PlayerPawn ? PlayerPawn->Controller : nullptr;
    // The caster's flag matters only when it targets the player. A character the player has
    // targeted shows its bar whatever the flag says.
    return (Caster.bShowsCastToTarget && bTargetsPlayer) ||
           (PlayerController && PlayerController->Target == Caster.Pawn);
}

FVector ScreenUpDirection(const FSceneNode& Node)
{
    // Takes the world points behind the middle of the screen and behind a point straight above it.
    // The step from one to the other is the direction that looks like up from the current camera.
    const FVector Centre = Node.Deproject(FPlane{0.f, 0.f, 0.f, 1.f});
    const FVector Above = Node.Deproject(FPlane{0.f, -1.f, 0.f, 1.f});
    FVector Up{Above.X - Centre.X, Above.Y - Centre.Y, Above.Z - Centre.Z};
    const FLOAT Length = std::sqrt(Up.X * Up.X + Up.Y * Up.Y + Up.Z * Up.Z);
    // Two points that fall together leave a zero vector, which is returned as it is instead of
    // being divided by its length; the bar is then not lifted.
    if (Length > 0.f)
        Up = FVector{Up.X / Length, Up.Y / Length, Up.Z / Length};
    return Up;
}

// The filled share of the bar; a cast without a length (or with more left than its length)
// shows nothing filled rather than a wrapped or divided-by-zero value.
UINT SkillBreathBarFill(const User& Caster)
{
    // With a total of 4 and 1 remaining, (4 - 1) * 96 / 4 fills 72 of the 96 pixels. The division
    // needs a total above zero, which DrawSkillBreathBar checks before it calls.
    const FLOAT Fill = (Caster.CastTotalTime - Caster.CastRemainingTime) * SkillBreathBarLength / Caster.CastTotalTime;
    // Limited while still a float, because a negative value has no defined conversion to an
    // unsigned one. With 5 remaining of 4 the result is -24, which becomes 0.
    return static_cast<UINT>(Fill < 0.f ? 0.f : Fill > SkillBreathBarLength ? SkillBreathBarLength : Fill);
}
}

void NConsoleWnd::DrawSkillBreathBar(FSceneNode* Node, UViewport* Viewport)
{
    if (m_ReservedSkillBreathBars.Num() == 0)
        return;
    const APawn* PlayerPawn = GetPlayerSelfPawn();
    for (const auto& Pair : m_ReservedSkillBreathBars)
    {
        const User* Caster = GetUserDataInfo(Pair.Key);
        // The order matters: the record and its pawn are tested before IsSkillBreathBarVisible
        // uses them. Without a node or viewport every bar is skipped, but the reservations are
        // still cleared below.
        if (!Caster || !Caster->Pawn || !Node || !Viewport || !IsSkillBreathBarVisible(*Caster, PlayerPawn))
            continue;
        const FVector& View = Node->GetViewLocation();
        const FVector& At = Pair.Value;
        const FLOAT DX = At.X - View.X, DY = At.Y - View.Y, DZ = At.Z - View.Z;
        const INT Distance = static_cast<INT>(std::sqrt(DX * DX + DY * DY + DZ * DZ));
        const FVector Up = ScreenUpDirection(*Node);
        // The distance is cut to whole units first: at 2500.9 it counts as 2500, which gives 2500
        // / 1000 * 6 = 15 units along the screen's up direction.
        const FLOAT Lift = static_cast<FLOAT>(Distance) / 1000.f * SkillBreathBarLiftPer1000;
        const FVector Raised{At.X + Up.X * Lift, At.Y + Up.Y * Lift, At.Z + Up.Z * Lift};
        // The cast is looked at now, not when the bar was reserved, so one that ended in between
        // draws nothing. The test for the total also protects the division in SkillBreathBarFill.
        if (Caster->bCasting && Caster->CastTotalTime > 0.f)
            Viewport->DrawSkillBreathBar(Node, Viewport->GetRenderInterface(), Raised, SkillBreathBarFill(*Caster),
                                         SkillBreathBarStyleA, SkillBreathBarStyleB, SkillBreathBarLength,
                                         Caster->Pawn->bHostile);
    }
    // A reservation lasts for one drawing. Casters have to be reserved again for the next one;
    // without this, a bar would stay at its old place after its character was no longer reserved.
    m_ReservedSkillBreathBars.Empty();
}

namespace
{
// Registers the receivers during static initialization, as a side effect of giving this constant
// its value.
const UBOOL TargetingReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ReceiveTargetLevelDiff>(TEXT("ReceiveTargetLevelDiff")),
             ArgsReceiver<&NConsoleWnd::OnTargetStatusUpdate>(TEXT("OnTargetStatusUpdate")),
             ArgsReceiver<&NConsoleWnd::SendMyTargetUpdateEvent>(TEXT("SendMyTargetUpdateEvent")),
             ArgsReceiver<&NConsoleWnd::SendTargetSkillInfo>(TEXT("SendTargetSkillInfo")),
             ArgsReceiver<&NConsoleWnd::SendTargetSkillCancel>(TEXT("SendTargetSkillCancel")),
             ArgsReceiver<&NConsoleWnd::SendOwnSkillInfo>(TEXT("SendOwnSkillInfo")),
             ArgsReceiver<&NConsoleWnd::SendOwnSkillCancel>(TEXT("SendOwnSkillCancel")),
             ArgsReceiver<&NConsoleWnd::OnUpdateHPbarEachWindow>(TEXT("OnUpdateHPbarEachWindow")),
             ArgsReceiver<&NConsoleWnd::OnUpdateMaxHPbarEachWindow>(TEXT("OnUpdateMaxHPbarEachWindow")),
             ArgsReceiver<&NConsoleWnd::OnUpdateMPbarEachWindow>(TEXT("OnUpdateMPbarEachWindow")),
             ArgsReceiver<&NConsoleWnd::OnUpdateMaxMPbarEachWindow>(TEXT("OnUpdateMaxMPbarEachWindow")),
             ArgsReceiver<&NConsoleWnd::OnUpdateCPbarEachWindow>(TEXT("OnUpdateCPbarEachWindow")),
             ArgsReceiver<&NConsoleWnd::OnUpdateMaxCPbarEachWindow>(TEXT("OnUpdateMaxCPbarEachWindow")),
             // The caster's server id, then its place as decimal texts.
             FReceiverEntry{TEXT("ReserveSkillBreathBarDrawing"), TEXT("iddd"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                // This receiver is written out because its place arrives as text
                                // and has to be put together into one vector before the method can
                                // be called.
                                NCReceiverValues Values(Stack, QualifiedName);
                                const INT ServerID = Values.ReadInt();
                                FVector Location;
                                // Each read moves on to the next value, so these statements must
                                // keep the order of the message: id, X, Y, Z.
                                Location.X = Values.ReadDecimal();
                                Location.Y = Values.ReadDecimal();
                                Location.Z = Values.ReadDecimal();
                                // One check after the last read covers all four values; if any of
                                // them failed, no bar is reserved.
                                if (Values.IsValid())
                                    Console.ReserveSkillBreathBarDrawing(ServerID, Location);
                            }},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
