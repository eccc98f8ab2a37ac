// NCCharacterViewportWnd: the window side of a character viewport: its camera, its per-tick zoom
// and rotation, the drag that turns the model with the rotate cursor locked, the paint of the
// engine's scene node and the life cycle. The pawns are in NCCharacterViewportActors.cpp.
#include "ItemWindows/NCCharacterViewportWnd.h"

#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Globals.h"
#include "Handles/UCharacterViewportWindowHandle.h"
#include "PlayerController.h"
#include "Texture.h"
#include "UserRecord.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCCharacterViewportWnd)

namespace
{
// The UI states of the login and character screens: the model is drawn there although the player
// is not in the world.
constexpr const TCHAR* LobbyStates[] = {TEXT("LoginState"),        TEXT("LoginWaitState"),
                                        TEXT("EulaMsgState"),      TEXT("ServerListState"),
                                        TEXT("CharacterSelectState"), TEXT("CharacterCreateState")};
}

// The camera starts at the near end of its range and at the given yaw. The pitch and the default
// yaw are kept apart from the moving values.
NCCharacterViewportWnd::NCCharacterViewportWnd(FLOAT Scale, INT OffsetX, INT OffsetY, INT DistMin, INT DistMax,
                                               INT Pitch, INT Yaw, INT ZoomRate, INT RotationRate,
                                               const FString& BackgroundTex, const FString& MaskTex, INT NpcID)
    : m_CharacterScale(Scale), m_CharacterOffset{static_cast<FLOAT>(OffsetX), static_cast<FLOAT>(OffsetY), 0.f},
      m_CurrentCameraDist(DistMin), m_CameraDistMax(DistMax), m_CameraDistMin(DistMin), m_CurrentCameraYaw(Yaw),
      m_DefaultCameraPitch(Pitch), m_DefaultCameraYaw(Yaw), m_ZoomRate(ZoomRate), m_RotationRate(RotationRate),
      m_NpcID(NpcID)
{
    // The literal name "undefined" means no background, so no load is tried for it. The mask name
    // gets no such test.
    if (!BackgroundTex.Equals(TEXT("undefined")))
        m_pBackgroundTex = LoadTexture(BackgroundTex, 0);
    m_pMaskTex = LoadTexture(MaskTex, 0);
}

void NCCharacterViewportWnd::CreateScriptHandle()
{
    guard(NCCharacterViewportWnd::CreateScriptHandle);
    CreateScriptHandleT<UCharacterViewportWindowHandle>();
    unguard;
}

INT NCCharacterViewportWnd::OnCreate()
{
    guard(NCCharacterViewportWnd::OnCreate);
    const INT Result = NCWnd::OnCreate();
    // Rotation, zoom and the fade check are driven from Tick, so without this call StartRotation
    // and StartZoom would set their flags and nothing would move.
    EnableTick();
    return Result;
    unguard;
}

// The console forgets the window (its player registration and its NPC list) before the record
// goes, so that no later pawn deletion reaches a destroyed window.
INT NCCharacterViewportWnd::OnDestroy()
{
    guard(NCCharacterViewportWnd::OnDestroy);
    ReleaseCursorLock();
    if (GConsoleWnd)
        GConsoleWnd->NotifyCharacterViewportWndDestroyed(this);
    DestroyPreviewRecord();
    return NCWnd::OnDestroy();
    unguard;
}

void NCCharacterViewportWnd::HideWindow()
{
    guard(NCCharacterViewportWnd::HideWindow);
    // A window can be hidden in mid-drag, by TickAlpha for one, so the lock is given back here
    // rather than left to a later button release.
    ReleaseCursorLock();
    NCWnd::HideWindow();
    unguard;
}

INT NCCharacterViewportWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCCharacterViewportWnd::DispatchWndMsg);
    // The base class sees the message first; a drag is turned into rotation only when the base
    // left it unhandled.
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_LBUTTONDRAG)
        return OnLMouseDragMove(lParam) != 0;
    return 0;
    unguard;
}

// Camera.

void NCCharacterViewportWnd::StartRotation(UBOOL bDirection)
{
    // Without a pawn the request is dropped. With one, the flag stays set and Tick keeps turning
    // until EndRotation; a nonzero argument adds to the yaw, zero subtracts.
    if (!GetPawn())
        return;
    m_bRotating = 1;
    m_RotationDirection = bDirection ? 1 : -1;
}

void NCCharacterViewportWnd::EndRotation()
{
    if (GetPawn())
        m_bRotating = 0;
}

void NCCharacterViewportWnd::StartZoom(UBOOL bDirection)
{
    if (!GetPawn())
        return;
    m_bZooming = 1;
    // With a positive zoom rate, a nonzero argument moves the camera out towards the maximum and
    // zero moves it in towards the minimum.
    m_ZoomDirection = bDirection ? 1 : -1;
}

void NCCharacterViewportWnd::EndZoom()
{
    if (GetPawn())
        m_bZooming = 0;
}

// Moves the whole range along with the camera, so the room left to zoom either way stays the same.
// With a range of 100 to 300 and the camera at 150, a distance of 200 gives a range of 150 to 350.
// The current distance must be assigned last, because both limits are worked out from its old
// value.
void NCCharacterViewportWnd::SetCameraDistance(INT D)
{
    m_CameraDistMin = m_CameraDistMin - m_CurrentCameraDist + D;
    m_CameraDistMax = m_CameraDistMax - m_CurrentCameraDist + D;
    m_CurrentCameraDist = D;
}

void NCCharacterViewportWnd::SetMaskTex(const FString& Name)
{
    // An empty name removes the mask.
    m_pMaskTex = Name.Len() > 0 ? LoadTexture(Name, 0) : nullptr;
}

FString NCCharacterViewportWnd::GetMaskTex() const
{
    return m_pMaskTex ? m_pMaskTex->GetName() : FString();
}

// Whole steps per tick whatever the elapsed time; a distance set outside the range is brought
// back here.
void NCCharacterViewportWnd::Tick(FLOAT)
{
    guard(NCCharacterViewportWnd::Tick);
    if (!GetPawn())
        return;
    if (m_bRotating)
        m_CurrentCameraYaw += m_RotationDirection * m_RotationRate;
    if (m_bZooming)
        m_CurrentCameraDist += m_ZoomDirection * m_ZoomRate;
    // The limits are applied on each tick that has a pawn, zooming or not. At a maximum of 300, a
    // step of 20 from 290 ends at 300 instead of 310.
    if (m_CurrentCameraDist >= m_CameraDistMax)
        m_CurrentCameraDist = m_CameraDistMax;
    else if (m_CurrentCameraDist <= m_CameraDistMin)
        m_CurrentCameraDist = m_CameraDistMin;
    if (m_NpcID > 0)
        TickAlpha();
    unguard;
}

// Hides the window just before a disappearing pawn would fade out completely, judging by how much
// opacity the last tick took away.
void NCCharacterViewportWnd::TickAlpha()
{
    guard(NCCharacterViewportWnd::TickAlpha);
    APawn* Pawn = GetPawn();
    if (!Pawn)
        return;
    const BYTE Opacity = Pawn->Opacity;
    // The loss is taken modulo 256. From 40 to 20 the step is 20, and since 20 is no more than the
    // step, another such tick would reach zero and the window is hidden now. A rise from 20 to 40
    // wraps to 236, which would pass the same comparison, so the view type has to be tested as
    // well.
    const BYTE Step = static_cast<BYTE>(m_LastAlpha - Opacity);
    if (Pawn->GetActorViewType() == APawn::ViewTypeDisappearing && Opacity <= Step && IsShowWindow(0))
        HideWindow();
    m_LastAlpha = Opacity;
    unguard;
}

// Dragging.

INT NCCharacterViewportWnd::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCCharacterViewportWnd::OnLButtonDown);
    NCWnd::OnLButtonDown(wParam, Point);
    // The press position is the base for the first drag message; without it the model would jump
    // by the distance from the previous drag's end.
    m_LastDragX = PointLParamX(Point);
    // A drag rate of zero turns off drag rotation, and then the cursor is neither changed nor
    // locked.
    if (m_DragRotationRate != 0)
    {
        SetQvCursor(RotateCursor, nullptr);
        SetDragCursorLock();
        // Records that the lock is this window's own, which is what ReleaseCursorLock tests before
        // it clears anything.
        m_bHoldsCursorLock = 1;
    }
    return 1;
    unguard;
}

INT NCCharacterViewportWnd::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCCharacterViewportWnd::OnLButtonUp);
    const INT Result = NCWnd::OnLButtonUp(wParam, Point);
    ReleaseCursorLock();
    return Result;
    unguard;
}

INT NCCharacterViewportWnd::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCCharacterViewportWnd::OnMouseMove);
    // A move without the left button means the drag has ended, even if the release was not
    // delivered to this window, so the lock must not outlast it.
    if (!(wParam & MK_LBUTTON))
        ReleaseCursorLock();
    return NCWnd::OnMouseMove(wParam, Point);
    unguard;
}

// Turns by the distance since the previous message, not since the press. At a rate of 50, a move
// from 100 to 104 adds 200 to the yaw, and moving back takes the same amount off.
INT NCCharacterViewportWnd::OnLMouseDragMove(LPARAM Point)
{
    if (m_DragRotationRate != 0)
    {
        const INT X = PointLParamX(Point);
        m_CurrentCameraYaw += m_DragRotationRate * (X - m_LastDragX);
        m_LastDragX = X;
    }
    return 1;
}

// Only the lock this window took is released, so that another holder (an item drag, the Flash
// UI's rotate cursor) keeps its own.
void NCCharacterViewportWnd::ReleaseCursorLock()
{
    if (!m_bHoldsCursorLock)
        return;
    // Clearing the flag makes a second call do nothing, so button release, hiding and destruction
    // can each call this without checking.
    m_bHoldsCursorLock = 0;
    ClearDragCursorLock();
}

// Painting.

UBOOL NCCharacterViewportWnd::IsDrawCharacterViewport() const
{
    if (GIsEditor || !GConsoleWnd)
        return 0;
    const AQuorvanePlayerController* Controller = GConsoleWnd->GetPlayerController();
    if (!Controller)
        return 0;
    // In a lobby state a controller is enough; in any other state it must also report a pawn.
    const FString& State = GConsoleWnd->GetUIState();
    for (const TCHAR* Lobby : LobbyStates)
    {
        if (State == Lobby)
            return 1;
    }
    return Controller->bHasPawn;
}

INT NCCharacterViewportWnd::OnPaint(NCGDevice* Device)
{
    guard(NCCharacterViewportWnd::OnPaint);
    APawn* Pawn = GetPawn();
    if (!Pawn || !Device)
        return 1;
    Device->SetClip(m_fX, m_fY, m_fWidth, m_fHeight);
    Device->SetOrg(m_fX, m_fY);
    if (IsDrawCharacterViewport())
    {
        const FRotator Camera{m_DefaultCameraPitch, m_CurrentCameraYaw, 0};
        // The order is fixed by position: distance, left, top, width, height. The rectangle uses
        // the window's own position, although the origin has been moved there too.
        const INT Options[5] = {m_CurrentCameraDist, static_cast<INT>(m_fX), static_cast<INT>(m_fY),
                                static_cast<INT>(m_fWidth), static_cast<INT>(m_fHeight)};
        Device->DrawCharacterViewportSceneNode(Pawn, m_CharacterOffset, Camera, Options, m_pBackgroundTex,
                                               m_pMaskTex);
    }
    // The origin is put back even when no scene was drawn, so that later painting does not inherit
    // this window's offset.
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}
