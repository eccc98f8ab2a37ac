// The pawn viewer's commands on the world around the player: map change and teleport, the time of
// day, the camera's distance limit, face rotation, attack mode and attacks, taking over a pawn, a
// dressed copy of the selected character, and the engine's colour variation.
#include "Tools/NCPawnViewerWnd.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCComboBox.h"
#include "GameEngine.h"
#include "Level.h"
#include "Log.h"
#include "PlayerController.h"
#include "TextControls/NCEditBox.h"
#include "Tools/NCPawnViewCharacterSelectWnd.h"
#include "Tools/NCPawnViewerHairChangeWnd.h"
#include "Tools/ViewerSpawn.h"
#include "UserRecord.h"
#include "Viewport.h"

#include <cmath>

namespace
{
// Set until the process's first map change.
UBOOL GPawnViewerFirstMapChange = 1;

// 99 is the largest number that still fits the two-digit fields of the map name that the open
// command builds.
constexpr INT ViewerLastMapNumber = 99;
constexpr INT ViewerLastHour = 24;
constexpr FLOAT ViewerInfiniteZoom = 1000000.f;
constexpr FLOAT ViewerNormalZoom = 250.f;
constexpr FLOAT ViewerStoppedTimeRatio = 0.f;
constexpr FLOAT ViewerRunningTimeRatio = 6.f;
// A map square of the seamless world is 32768 units wide; square (20, 18) starts at the origin.
constexpr DOUBLE ViewerMapSquareSize = 32768.0;
// Every teleport uses this same Z, because the height of the ground in the destination square is
// not looked up here.
constexpr FLOAT ViewerTeleportHeight = -1000.f;
constexpr FLOAT ViewerDuplicateRaise = 50.f;

// Null until the console window exists, as with the two helpers below, so each command tests the
// result before using it.
UGameEngine* ViewerEngine()
{
    return GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
}

APawn* ViewerPlayerPawn()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
}

AQuorvanePlayerController* ViewerPlayerController()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
}

// A missing check box counts as unchecked, so the commands then take their unchecked branch.
UBOOL IsChecked(const NCCheckBox* Box)
{
    return Box && Box->IsChecked();
}

// The edit box's text; null when it has none.
const TCHAR* EditText(NCEditBox* Edit)
{
    return Edit ? Edit->GetBuffer() : nullptr;
}
}

// After this call the next map change goes through the open command again, even in the seamless
// world.
void NCPawnViewerWnd::ResetFirstMapChange()
{
    GPawnViewerFirstMapChange = 1;
}

// Checking the box only sets the flag on the player's pawn. Unchecking clears the flag and also
// passes the pawn a default-constructed rotator.
INT NCPawnViewerWnd::OnFaceRotationCheck()
{
    guard(NCPawnViewerWnd::OnFaceRotationCheck);
    APawn* Pawn = ViewerPlayerPawn();
    if (!Pawn)
        return 1;
    if (IsChecked(m_pFaceRotationCheck))
    {
        Pawn->PawnFlags |= APawn::FaceRotationFlag;
        return 1;
    }
    Pawn->PawnFlags &= ~APawn::FaceRotationFlag;
    Pawn->FaceRotation(FRotator());
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnAttackModeBtnClick()
{
    // The bit is flipped rather than set, so a second click undoes the first; the state lives only
    // in the controller's flags.
    if (AQuorvanePlayerController* Controller = ViewerPlayerController())
        Controller->ControlFlags ^= AQuorvanePlayerController::AttackModeFlag;
    return 1;
}

INT NCPawnViewerWnd::OnTargetAttackedBtnClick()
{
    guard(NCPawnViewerWnd::OnTargetAttackedBtnClick);
    APawn* Pawn = ViewerPlayerPawn();
    AQuorvanePlayerController* Controller = ViewerPlayerController();
    // The attack is made by the player's own pawn on the controller's current target; without a
    // target the click does nothing.
    if (Pawn && Controller && Controller->Target)
        Pawn->Action_Attack(Controller->Target, 1, 0, 0, 1, 0, 0, 0, 1);
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnColorVariationColorSelected(DWORD Color)
{
    // Picking a colour leaves bit 0 of ColorVariationFlags alone; only the check box handler below
    // changes that bit.
    if (UGameEngine* Engine = ViewerEngine())
        Engine->SetColorVariationColor(Color);
    return 1;
}

INT NCPawnViewerWnd::OnColorVariationUseSelectedColor()
{
    if (UGameEngine* Engine = ViewerEngine())
    {
        // Only bit 0 is touched, so the other variation flags survive a change of the box.
        if (IsChecked(m_pUseColorCheck))
            Engine->ColorVariationFlags |= 1u;
        else
            Engine->ColorVariationFlags &= ~1u;
    }
    return 1;
}

INT NCPawnViewerWnd::OnTeleportMapBtnClick()
{
    guard(NCPawnViewerWnd::OnTeleportMapBtnClick);
    const TCHAR* TextX = EditText(m_pMapXEdit);
    const TCHAR* TextY = EditText(m_pMapYEdit);
    UGameEngine* Engine = ViewerEngine();
    UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    APawn* Pawn = ViewerPlayerPawn();
    // A non-null Viewport implies a non-null Engine, so the GetLevel call at the end of this test
    // must stay behind the Viewport test.
    if (!TextX || !TextY || !Viewport || !Viewport->Actor || !Pawn || !Engine->GetLevel())
        return 1;
    const INT X = appAtoi(TextX);
    const INT Y = appAtoi(TextY);
    if (X > ViewerLastMapNumber || Y > ViewerLastMapNumber)
        return 1;
    // Teleporting needs both the seamless world and an earlier open command; otherwise the map is
    // opened by name. For square 21_17, X is 12 * 32768 - 360448 + 16384 = 49152 and Y is 8 *
    // 32768 - 294912 + 16384 = -16384.
    if (GIsQvSeamless && !GPawnViewerFirstMapChange)
    {
        // The centre of map square X_Y.
        const FVector Location{static_cast<FLOAT>((X - 9) * ViewerMapSquareSize - 360448.0 + 16384.0),
                               static_cast<FLOAT>((Y - 9) * ViewerMapSquareSize - 294912.0 + 16384.0),
                               ViewerTeleportHeight};
        Engine->Qv_Teleport(Pawn, Location, 0, 1, 0);
        return 1;
    }
    // Single digits are padded with a zero, so 5 and 18 give "open 05_18.unr".
    Engine->Exec(*FString::Printf(TEXT("open %02d_%02d.unr"), X, Y), *GLog);
    GPawnViewerFirstMapChange = 0;
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnInfiniteZoomCheck()
{
    guard(NCPawnViewerWnd::OnInfiniteZoomCheck);
    AQuorvanePlayerController* Controller = ViewerPlayerController();
    if (!Controller)
        return 1;
    if (IsChecked(m_pInfiniteZoomCheck))
    {
        Controller->MaxZoomDistance = ViewerInfiniteZoom;
        return 1;
    }
    Controller->MaxZoomDistance = ViewerNormalZoom;
    // Lowering the limit does not itself change the stored distances. When entry 1 exceeds entry
    // 0, both are pulled to the normal value: 300 and 4000 become 250 and 250.
    if (Controller->CameraDistances[1] > Controller->CameraDistances[0])
        Controller->CameraDistances[0] = Controller->CameraDistances[1] = ViewerNormalZoom;
    return 1;
    unguard;
}

// Splits the fractional hour into hour, minute and second, writes that same moment back, then sets
// the new ratio. A time of 13.51 gives hour 13 and 1836 seconds, which is minute 30 and second 36.
INT NCPawnViewerWnd::OnTimeStopCheck()
{
    guard(NCPawnViewerWnd::OnTimeStopCheck);
    UGameEngine* Engine = ViewerEngine();
    if (!Engine)
        return 1;
    UGameEngine::FEnvManager* Env = Engine->GetEnvManager();
    const FLOAT Ratio = IsChecked(m_pTimeStopCheck) ? ViewerStoppedTimeRatio : ViewerRunningTimeRatio;
    const DOUBLE Time = Env->TimeOfDay;
    BYTE Hour = static_cast<BYTE>(static_cast<INT>(Time));
    // The seconds past the hour, to the microsecond: a time of day at a whole minute stops at
    // that minute and second 0 rather than a hair before it.
    const DOUBLE Seconds = std::round((Time - Hour) * 3600.0 * 1000000.0) / 1000000.0;
    INT WholeMinutes = static_cast<INT>(Seconds / 60.0);
    // Rounding can lift the remainder to a full 3600 seconds, as with 13.9999999999. The division
    // then gives 60, the clamp keeps minute 59, and the other 60 seconds go into Second; the hour
    // is not carried.
    if (WholeMinutes > 59)
        WholeMinutes = 59;
    BYTE Minute = static_cast<BYTE>(WholeMinutes);
    FLOAT Second = static_cast<FLOAT>(Seconds - WholeMinutes * 60.0);
    Env->SetNTime(Hour, Minute, Second);
    Env->SetNTimeRatio(Ratio);
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnChangeTimeBtnClick()
{
    guard(NCPawnViewerWnd::OnChangeTimeBtnClick);
    const TCHAR* Text = EditText(m_pHourEdit);
    // A new hour is ignored while the time-stop box is checked.
    if (IsChecked(m_pTimeStopCheck) || !Text)
        return 1;
    const INT Hour = appAtoi(Text);
    UGameEngine* Engine = ViewerEngine();
    UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    // Both ends are included, so 0 and 24 are accepted.
    if (Viewport && Hour >= 0 && Hour <= ViewerLastHour)
        Viewport->Exec(*FString::Printf(TEXT("settime time=%02d"), Hour), *GLog);
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnChangeCharacterBtnClick()
{
    guard(NCPawnViewerWnd::OnChangeCharacterBtnClick);
    AQuorvanePlayerController* Controller = ViewerPlayerController();
    APawn* Target = Controller ? Controller->Target : nullptr;
    if (!Target)
        return 1;
    Controller->Possess(Target);
    // Assigned explicitly, so the controller's Pawn is the target whatever Possess left there.
    Controller->Pawn = Target;
    // The name list and the roster index both take the target's CharacterIndex, keeping the
    // selection window in step with the possessed pawn before its animations are added.
    if (m_pCharacterSelectWnd)
    {
        if (NCComboBox* Names = m_pCharacterSelectWnd->GetNameComboBox())
            Names->SetSelectedNum(Target->CharacterIndex);
        m_pCharacterSelectWnd->SetSelectedRosterIndex(Target->CharacterIndex);
        m_pCharacterSelectWnd->AddAnimations();
    }
    // The cast gives null when page 1 is absent or of another class, and the appearance reload is
    // then skipped.
    if (auto* Hair = Cast<NCPawnViewer_HairChangeWnd>(m_pToolPages[1]))
        Hair->LoadUserAppearance();
    return 1;
    unguard;
}

INT NCPawnViewerWnd::OnDuplicateBtnClick()
{
    DuplicatePawn();
    return 1;
}

// The look comes from the roster entry chosen in the character window, not from the player's pawn,
// which supplies only the position and rotation.
void NCPawnViewerWnd::DuplicatePawn()
{
    guard(NCPawnViewerWnd::DuplicatePawn);
    UGameEngine* Engine = ViewerEngine();
    UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    APawn* PlayerPawn = ViewerPlayerPawn();
    ULevel* Level = Engine ? Engine->GetLevel() : nullptr;
    if (!Viewport || !Viewport->Actor || !PlayerPawn || !Level || !m_pCharacterSelectWnd)
        return;
    NCComboBox* Names = m_pCharacterSelectWnd->GetNameComboBox();
    // Without a name list the index is -1. A null record ends the command before anything has been
    // spawned.
    User* Record = GetRosterRecord(Names ? Names->GetSelectedNum() : -1);
    if (!Record)
        return;
    const FVector Location = PlayerPawn->Location;
    // The controller comes first because spawning the pawn takes it as an argument, so a failed
    // pawn leaves a controller to remove.
    AController* Controller = SpawnViewerController(*Level);
    if (!Controller)
        return;
    APawn* Pawn = SpawnViewerPawn(*Level, *Controller, Record->GetClassNameW(), Location, PlayerPawn->Rotation);
    if (!Pawn)
    {
        // No pawn class: the controller spawned for it goes again.
        Level->DestroyActor(Controller);
        return;
    }
    // A copy dresses the new pawn; the roster keeps its own record.
    User Copy = *Record;
    // SetPawnResource is given no pawn, so the copy must point at the new one first; until then it
    // still holds the roster record's pawn.
    Copy.Pawn = Pawn;
    Copy.SetPawnResource(0);
    // The first position is 50 units above the player's and the second is the player's own: at Z
    // -3000 they are -2950 and -3000.
    DropViewerPawnOnGround(*Level, *Pawn, FVector{Location.X, Location.Y, Location.Z + ViewerDuplicateRaise},
                           Location);
    unguard;
}
