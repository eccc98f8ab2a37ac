// NCFlashCtrl: the movie's life through the engine's Flash player, painting, input and messages.
#include "Controls/NCFlashCtrl.h"

#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handles/UFlashCtrlHandle.h"
#include "Window/NCGDevice.h"
#include "WinInput.h"

// Shows a Flash movie inside a window by handing the work to the engine's player. InitFlash opens
// the file and keeps the handle and the movie's size; painting stretches the movie's material over
// the window, and pointer positions are scaled back the other way. Messages from the movie go to
// the window's script through OnEvent. The player is looked up again at each use and may be
// absent, so the methods here test for it before calling it. A handle of 0 means that no movie is
// open.
IMPLEMENT_SCRIPT_CLASS(NCFlashCtrl)

namespace
{
constexpr INT MovieLeftButton = 0;
constexpr BYTE MovieAlpha = 255;
constexpr INT MovieMaterialFlag = 1;
}

// Null while the console window, its engine or the engine's player is missing. Callers don't keep
// the result beyond their own call.
UFlashPlayer* NCFlashCtrl::GetPlayer()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    return Engine ? Engine->GetFlashPlayer() : nullptr;
}

void NCFlashCtrl::CloseMovie(UFlashPlayer* Player)
{
    if (Player && m_nMovieHandle != 0)
        Player->Close(m_nMovieHandle);
    // Cleared even without a player, so the old handle is not used again.
    m_nMovieHandle = 0;
}

UBOOL NCFlashCtrl::InitFlash()
{
    guard(NCFlashCtrl::InitFlash);
    UFlashPlayer* Player = GetPlayer();
    // Both tests come before CloseMovie, so a call without a file name or a player leaves the
    // current handle as it was.
    if (m_strFlashFile.IsEmpty() || !Player)
        return 0;
    // Closing first keeps one movie for each control: Open would otherwise overwrite the only copy
    // of the old handle.
    CloseMovie(Player);
    m_nMovieHandle = Player->Open(m_strFlashFile, this);
    if (m_nMovieHandle == 0)
        return 0;
    FFlashMovieInfo Info;
    if (!Player->GetInfo(m_nMovieHandle, Info))
        return 0;
    // Written only after GetInfo succeeds. OnPaint uses the width and height as its source size
    // and OnMouseMove as its scale.
    m_nTotalFrames = Info.TotalFrames;
    m_nMovieWidth = Info.Width;
    m_nMovieHeight = Info.Height;
    return 1;
    unguard;
}

UBOOL NCFlashCtrl::SetFlashFile(const FString& FlashFile)
{
    guard(NCFlashCtrl::SetFlashFile);
    m_strFlashFile = FlashFile;
    if (InitFlash())
        return 1;
    // A file that could not be loaded is forgotten, so a later InitFlash from OnCreate stops at
    // its empty name test and does not try it again.
    m_strFlashFile.Empty();
    return 0;
    unguard;
}

INT NCFlashCtrl::Play()
{
    UFlashPlayer* Player = GetPlayer();
    // Returns 0 without a player, as Stop, Pause, GetCurrentFrame and GotoFrame do.
    return Player ? Player->Play(m_nMovieHandle) : 0;
}

INT NCFlashCtrl::Stop()
{
    UFlashPlayer* Player = GetPlayer();
    return Player ? Player->Stop(m_nMovieHandle) : 0;
}

INT NCFlashCtrl::Pause()
{
    UFlashPlayer* Player = GetPlayer();
    return Player ? Player->Pause(m_nMovieHandle) : 0;
}

INT NCFlashCtrl::GetCurrentFrame()
{
    UFlashPlayer* Player = GetPlayer();
    return Player ? Player->GetCurrentFrame(m_nMovieHandle) : 0;
}

INT NCFlashCtrl::GotoFrame(INT Frame)
{
    UFlashPlayer* Player = GetPlayer();
    return Player ? Player->GotoFrame(m_nMovieHandle, Frame) : 0;
}

INT NCFlashCtrl::Invoke(const FString& Function, const FParamMap& Params)
{
    if (UFlashPlayer* Player = GetPlayer())
        Player->Invoke(m_nMovieHandle, Function, Params);
    // The result is 1 with or without a player, so it does not tell the caller that the function
    // ran.
    return 1;
}

void NCFlashCtrl::OnEvent(FString, FString Message)
{
    guard(NCFlashCtrl::OnEvent);
    // Only the second string reaches the script; the first is ignored. The cast matches the handle
    // type that CreateScriptHandle makes.
    if (UUIScript* Script = GetUIScript())
        Script->eventOnFlashCtrlMsg(Cast<UFlashCtrlHandle>(GetScriptHandle()), Message);
    unguard;
}

void NCFlashCtrl::CreateScriptHandle()
{
    guard(NCFlashCtrl::CreateScriptHandle);
    CreateScriptHandleT<UFlashCtrlHandle>();
    unguard;
}

INT NCFlashCtrl::OnCreate()
{
    guard(NCFlashCtrl::OnCreate);
    NCWnd::OnCreate();
    // Opens the file named before creation. If SetFlashFile already opened it, InitFlash closes
    // that movie and opens it afresh. The result of creation is the result of the load.
    return InitFlash();
    unguard;
}

INT NCFlashCtrl::OnDestroy()
{
    guard(NCFlashCtrl::OnDestroy);
    // The movie was opened with this control as an argument, so it is closed before the base class
    // destroys the window.
    CloseMovie(GetPlayer());
    return NCWnd::OnDestroy();
    unguard;
}

// The whole movie stretched over the window; nothing while the engine has no player.
INT NCFlashCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCFlashCtrl::OnPaint);
    UFlashPlayer* Player = GetPlayer();
    if (!Player)
        return 1;
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    Device->DrawMaterial(0, 0, static_cast<INT>(m_fWidth), static_cast<INT>(m_fHeight), 0, 0, m_nMovieWidth,
                         m_nMovieHeight, Player->GetMaterial(m_nMovieHandle), MovieAlpha, MovieMaterialFlag);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// The pointer in movie pixels: its place in the window scaled to the movie's size.
INT NCFlashCtrl::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCFlashCtrl::OnMouseMove);
    UFlashPlayer* Player = GetPlayer();
    // The size tests guard the divisions below against a window without width or height.
    if (Player && m_nMovieHandle != 0 && m_fWidth > 0.f && m_fHeight > 0.f)
    {
        // With the window at 100, 200 wide, and a movie 400 wide, a pointer at 150 gives (150 -
        // 100) / 200 * 400 = 100.
        const FLOAT X = (static_cast<FLOAT>(PointLParamX(Point)) - m_fX) / m_fWidth * static_cast<FLOAT>(m_nMovieWidth);
        const FLOAT Y =
            (static_cast<FLOAT>(PointLParamY(Point)) - m_fY) / m_fHeight * static_cast<FLOAT>(m_nMovieHeight);
        Player->MouseMove(static_cast<INT>(X), static_cast<INT>(Y));
    }
    return NCWnd::OnMouseMove(wParam, Point);
    unguard;
}

void NCFlashCtrl::SendLeftButton(INT bPressed)
{
    UFlashPlayer* Player = GetPlayer();
    // MouseButton takes no movie handle, so this test is what keeps a control without a movie from
    // sending clicks to the player.
    if (Player && m_nMovieHandle != 0)
        Player->MouseButton(MovieLeftButton, bPressed);
}

INT NCFlashCtrl::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCFlashCtrl::OnLButtonDown);
    SendLeftButton(1);
    return NCWnd::OnLButtonDown(wParam, Point);
    unguard;
}

INT NCFlashCtrl::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCFlashCtrl::OnLButtonUp);
    SendLeftButton(0);
    return NCWnd::OnLButtonUp(wParam, Point);
    unguard;
}
