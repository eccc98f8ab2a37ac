// The console's input and render entries: window messages and the engine's own input events go
// to the root window manager, keys nobody takes to the shortcut keys, and the paint pass runs
// over the host canvas after the world is rendered.
#include "GameEngine.h"
#include "Window/NCConsole.h"
#include "Handlers/NCShortcutManager.h"
#include "Input.h"
#include "Window/NCVirtualWndMain.h"
#include "Console/NConsoleWnd.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "WinInput.h"

namespace
{
// The host's input keys and actions.
constexpr INT HostKeyWheelAxis = 231;
constexpr INT HostKeyWheelUp = 236;
constexpr INT HostKeyWheelDown = 237;
constexpr INT ActionPress = 1;
constexpr INT ActionRelease = 3;

// The module's pseudo key codes of the shortcut table.
constexpr INT ShortcutKeyMiddleButton = 4;
constexpr INT ShortcutKeyWheelUp = 236;
constexpr INT ShortcutKeyWheelDown = 237;

// Virtual key codes.
constexpr WPARAM KeyTab = 9;
constexpr WPARAM KeyShift = 16;
constexpr WPARAM KeyControl = 17;
constexpr WPARAM KeyAlt = 18;
constexpr WPARAM KeyEscape = 27;
constexpr WPARAM KeyPrintScreen = 44;
constexpr WPARAM KeyInsert = 45;
constexpr WPARAM KeyF10 = 121;
constexpr WPARAM KeyBackQuote = 192;

// F10 arrives as a system key: the high word of lParam tells its press from its release.
constexpr LPARAM F10PressCodes[] = {0x44, 0x4044};
constexpr LPARAM F10ReleaseCode = 0xC044;

const TCHAR* const TypingEventStates[] = {
    TEXT("GAMINGSTATE"), TEXT("ARENAGAMINGSTATE"), TEXT("ARENABATTLESTATE"), TEXT("TRAININGROOMSTATE"),
    TEXT("OLYMPIADOBSERVERSTATE"),
};

// The pointer's screen position, packed as a window message's lParam.
LPARAM PointerPosition()
{
    POINT Point{0, 0};
    GetCursorPos(&Point);
    return MakePointLParam(Point.x, Point.y);
}

UBOOL IsTypingEventState(const FString& State)
{
    for (const TCHAR* Name : TypingEventStates)
    {
        if (State == Name)
            return 1;
    }
    return 0;
}

UBOOL IsModifierHeld()
{
    return NWndUtil::IsKeyDown(VK_CONTROL) || NWndUtil::IsKeyDown(VK_MENU);
}

NCWindowBase* FocusedWindow()
{
    NCWndHandle* Focused = NCWindowBase::GetFocusedHandle();
    return Focused ? Focused->Window : nullptr;
}

// Whether the focused window takes typed keys itself: a shown text editor, a Flash window taking
// key input, or a window with the hook-key style.
UBOOL FocusedWindowTakesTyping()
{
    NCWindowBase* Window = FocusedWindow();
    if (!Window || !Window->IsShowWindow(0))
        return 0;
    return Window->IsHasEditAbility() || (Window->IsGFxFlashWnd() && Window->IsKeyInputWindow()) ||
           (Window->GetWindowStyle() & NCWS_HookKeyInput);
}

// F10 as a system key becomes a plain key-down or key-up.
UINT NormalizeF10(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if ((Msg != WM_SYSKEYDOWN && Msg != WM_SYSKEYUP) || wParam != KeyF10)
        return Msg;
    const LPARAM Code = (lParam >> 16) & 0xFFFF;
    for (LPARAM PressCode : F10PressCodes)
    {
        if (Code == PressCode)
            return WM_KEYDOWN;
    }
    return Code == F10ReleaseCode ? WM_KEYUP : Msg;
}
}

// Window messages.

INT NConsoleWnd::DispatchWndMsg(HWND, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NConsoleWnd::DispatchWndMsg);
    if (!m_bInitialized)
        return 0;
    const UBOOL bTimedKey = wParam < static_cast<WPARAM>(KeyTimeCount);
    if (Msg == WM_KEYDOWN && bTimedKey && m_KeyPressTimes[wParam] == 0.0)
        m_KeyPressTimes[wParam] = appSeconds();
    else if (Msg == WM_KEYUP && bTimedKey)
        m_KeyPressTimes[wParam] = 0.0;
    if (IsConsoleKeyFiltered(Msg, wParam))
        return 0;
    if ((Msg == WM_KEYDOWN || Msg == WM_SYSKEYDOWN) && !GQvReplayMode && !m_pVirtualWndMain->IsHoldShortCut())
        HandleStateKeys(Msg, wParam);
    if (Msg == WM_KEYUP && wParam == KeyEscape && GetUIState() == TEXT("SpecialCameraState"))
        EscapeScene();
    if (Msg == WM_DESTROY || Msg == WM_CLOSE || Msg == WM_QUIT)
    {
        Finalize();
        return 0;
    }
    if (Msg == WM_PAINT)
        return 0;
    INT Result = m_pVirtualWndMain->DispatchSystemMessage(Msg, wParam, lParam);
    if (!Result && (GIsOnlyQvConsole || (!GQvReplayMode && !m_pVirtualWndMain->IsHoldShortCut())))
        Result = HookShortCutKey(Msg, wParam, lParam);
    if (Msg == WM_KEYDOWN && bTimedKey)
        m_KeyPressTimes[wParam] = appSeconds();
    return Result ? 1 : DispatchUnclaimedMsg(Msg, wParam, lParam);
    unguard;
}

// Print screen never reaches the windows, nor does Shift alone while a window that edits no text
// has the focus; unless modal windows hold the shortcut keys.
UBOOL NConsoleWnd::IsConsoleKeyFiltered(UINT Msg, WPARAM Key) const
{
    if ((Msg != WM_KEYDOWN && Msg != WM_KEYUP) || m_pVirtualWndMain->IsHoldShortCut())
        return 0;
    if (Key == KeyPrintScreen)
        return 1;
    NCWindowBase* Focused = FocusedWindow();
    return Key == KeyShift && Focused && !Focused->IsHasEditAbility() && !Focused->IsGFxFlashWnd();
}

// A typing key in a game state that no text field takes opens the chat entry (UI event 570); at
// login it goes to the login form (UI event 5700). Insert starts or stops the recording of an
// olympiad match being watched.
void NConsoleWnd::HandleStateKeys(UINT Msg, WPARAM Key)
{
    const FString& State = GetUIState();
    if (IsTypingEventState(State))
    {
        if (m_pConsole && m_pConsole->IsCurrentState() && !IsModifierHeld() &&
            NWndUtil::IsTypingKey(static_cast<INT>(Key)) && !GIsEnterChatting && !FocusedWindowTakesTyping())
            ExecuteUIEvent(TypingKeyEvent, FString());
        if (Msg == WM_KEYDOWN && Key == KeyInsert && State == TEXT("OLYMPIADOBSERVERSTATE") && !IsModifierHeld() &&
            m_pEngine)
            m_pEngine->SaveStartStopOnReplay();
        return;
    }
    if (State != TEXT("LOGINSTATE") || IsModifierHeld())
        return;
    NCWindowBase* Focused = FocusedWindow();
    if (Focused && Focused->IsShowWindow(0) && Focused->IsFocused() && Focused->IsHasEditAbility())
        return;
    ExecuteUIEvent(LoginTypingKeyEvent, FString());
    NCWndHandle* Container = m_pConsole ? m_pConsole->FindChildWnd(TEXT("ContainerHUD"), 1) : nullptr;
    if (Container && Container->Window)
        Container->Window->SetFocus();
}

// Builders open the debug console: shown and focused.
UBOOL NConsoleWnd::OpenDebugConsole()
{
    NCWnd* DebugConsole = m_pConsole ? m_pConsole->GetNativeWindows().DebugConsole : nullptr;
    if (!DebugConsole)
        return 0;
    DebugConsole->ShowWindow();
    DebugConsole->SetFocus();
    return 1;
}

// Escape leaves a running cut-scene: the server ends the scenes it plays, the engine its own.
void NConsoleWnd::EscapeScene()
{
    if (!m_pEngine || !m_pEngine->HasSceneManager() || !m_pEngine->IsSceneRunning())
        return;
    if (m_pEngine->IsServerScene())
        RequestExEscapeScene();
    else
        m_pEngine->StopSceneManager();
}

INT NConsoleWnd::RequestExEscapeScene()
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestExEscapeScene"), QvParamStack())
                     : 0;
}

// The beauty shop's preview takes the mouse: buttons and moves with the pointer, the wheel with
// its amount. Each of them is answered, with or without the preview.
UBOOL NConsoleWnd::SendToBeautyShop(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    UGameEngine::FBeautyShop* Shop = m_pEngine ? m_pEngine->GetBeautyShop() : nullptr;
    const LPARAM Point = Msg == WM_LBUTTONDOWN ? NCVirtualWndMain::CoordCompensate(lParam) : lParam;
    const INT X = PointLParamX(Point);
    const INT Y = PointLParamY(Point);
    switch (Msg)
    {
    case WM_LBUTTONDOWN:
        if (Shop)
            Shop->LButtonDown(X, Y);
        return 1;
    case WM_LBUTTONUP:
        if (Shop)
            Shop->LButtonUp(X, Y);
        return 1;
    case WM_RBUTTONDOWN:
        if (Shop)
            Shop->RButtonDown(X, Y);
        return 1;
    case WM_RBUTTONUP:
        if (Shop)
            Shop->RButtonUp(X, Y);
        return 1;
    case WM_MOUSEMOVE:
        if (Shop)
            Shop->MouseMove(X, Y);
        return 1;
    case WM_MOUSEWHEEL:
        if (Shop)
            Shop->MouseWheel(static_cast<SHORT>((wParam >> 16) & 0xFFFF));
        return 1;
    default:
        return 0;
    }
}

// What the host console state does with input no window took.
INT NConsoleWnd::DispatchUnclaimedMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    switch (GetState())
    {
    case QCS_Login:
        return Msg == WM_RBUTTONDOWN;
    case QCS_CharacterSelect:
        // The lobby window takes the keys, the lobby the clicks on its characters; both are
        // answered either way.
        if (Msg == WM_KEYDOWN)
        {
            if (GetLobbyWnd())
                LobbyKeyDown(static_cast<INT>(wParam));
        }
        else if (Msg == WM_LBUTTONDOWN && m_pEngine)
            LobbyCharacterClicked(m_pEngine->GetWorldView()->PointedActor);
        return Msg == WM_LBUTTONDOWN || Msg == WM_KEYDOWN || Msg == WM_RBUTTONDOWN;
    case QCS_BeautyShop:
        return SendToBeautyShop(Msg, wParam, lParam);
    case QCS_TrainingRoom:
        return Msg == WM_LBUTTONDOWN || Msg == WM_LBUTTONUP || Msg == WM_RBUTTONDOWN || Msg == WM_RBUTTONUP ||
               Msg == WM_MBUTTONDOWN || Msg == WM_MBUTTONUP || Msg == WM_MOUSEWHEEL;
    default:
        return 0;
    }
}

DOUBLE NConsoleWnd::GetKeyPressTime(INT Key) const
{
    return Key >= 0 && Key < KeyTimeCount ? m_KeyPressTimes[Key] : 0.0;
}

// The engine's own input events.

INT NConsoleWnd::MasterConsoleEventProcess(INT Key, INT Action, FLOAT Value)
{
    guard(NConsoleWnd::MasterConsoleEventProcess);
    const UBOOL bPress = Action == ActionPress;
    switch (Key)
    {
    case UInput::LeftMouseKey:
        return DispatchWndMsg(GConsoleHwnd, bPress ? WM_LBUTTONDOWN : WM_LBUTTONUP, 0, PointerPosition());
    case UInput::RightMouseKey:
        return DispatchWndMsg(GConsoleHwnd, bPress ? WM_RBUTTONDOWN : WM_RBUTTONUP, 0, PointerPosition());
    case HostKeyWheelAxis:
        m_nWheelDelta = static_cast<INT>(Value);
        return 0;
    case HostKeyWheelUp:
    case HostKeyWheelDown:
        if (bPress)
        {
            if (!DispatchWndMsg(GConsoleHwnd, WM_MOUSEWHEEL, static_cast<WPARAM>(m_nWheelDelta), PointerPosition()))
                return 0;
            m_bWheelConsumed = 1;
            return 1;
        }
        if (Action == ActionRelease && m_bWheelConsumed)
        {
            m_bWheelConsumed = 0;
            return 1;
        }
        return 0;
    default:
        return 0;
    }
    unguard;
}

// Shortcut keys.

INT NConsoleWnd::HookShortCutKey(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NConsoleWnd::HookShortCutKey);
    // A running cut-scene, or a controller that says so, keeps the shortcut keys.
    const AQuorvanePlayerController* Controller = GetPlayerController();
    if ((m_pEngine && m_pEngine->IsSceneRunning()) ||
        (Controller && (Controller->ControlFlags & AQuorvanePlayerController::ShortcutBlockFlags)))
        return 0;
    const INT Key = static_cast<INT>(wParam);
    switch (NormalizeF10(Msg, wParam, lParam))
    {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        return HandleKeyboardInput(Key, ActionPress) != 0;
    case WM_KEYUP:
        // The key under Escape never reaches the shortcuts.
        if (wParam == KeyBackQuote)
            return 1;
        return HandleKeyboardInput(Key, ActionRelease) != 0;
    case WM_MBUTTONDOWN:
        return HandleKeyboardInput(ShortcutKeyMiddleButton, ActionPress) != 0;
    case WM_MOUSEWHEEL:
    {
        const SHORT Delta = static_cast<SHORT>((wParam >> 16) & 0xFFFF);
        if (Delta == 0)
            return 0;
        return HandleKeyboardInput(Delta < 0 ? ShortcutKeyWheelDown : ShortcutKeyWheelUp, ActionPress) != 0;
    }
    default:
        return 0;
    }
    unguard;
}

INT NConsoleWnd::HandleKeyboardInput(INT Key, INT Action)
{
    guard(NConsoleWnd::HandleKeyboardInput);
    if (Key == static_cast<INT>(KeyShift) || Key == static_cast<INT>(KeyControl) || Key == static_cast<INT>(KeyAlt))
        return 0;
    const UBOOL bAlt = NWndUtil::IsKeyDown(VK_MENU);
    const UBOOL bControl = NWndUtil::IsKeyDown(VK_CONTROL);
    INT First = bAlt ? VK_MENU : 0;
    INT Second = 0;
    if (bControl)
        (First ? Second : First) = VK_CONTROL;
    if (!bAlt && !bControl && IsKeyTakenByFocusedWindow(Key))
        return 1;
    if (NWndUtil::IsKeyDown(VK_SHIFT))
    {
        if (!First)
            First = VK_SHIFT;
        else if (!Second)
            Second = VK_SHIFT;
    }
    if (Action == ActionPress && Key == static_cast<INT>(KeyTab) && First == VK_CONTROL && Second == VK_SHIFT &&
        GetBuilderAuthority() && OpenDebugConsole())
        return 1;
    const TCHAR* Command = FindShortcutCommand(Action, Key, First, Second);
    if (!Command)
        return 0;
    const DOUBLE Pressed = GetKeyPressTime(Key);
    const DOUBLE Elapsed = Pressed != 0.0 ? appSeconds() - Pressed : 0.0;
    return ExecuteShortcutCommand(Command, Key, Elapsed);
    unguard;
}

// With neither Alt nor Ctrl held the focused window keeps its own typing keys: all of them when
// it is shown and edits text, the hook keys among them when it hooks them. Keys that are not
// typing keys (Escape among them) always go on to the shortcuts.
UBOOL NConsoleWnd::IsKeyTakenByFocusedWindow(INT Key) const
{
    NCWindowBase* Focused = FocusedWindow();
    if (!Focused || !NWndUtil::IsTypingKey(Key))
        return 0;
    if (Focused->IsShowWindow(0) && Focused->IsHasEditAbility())
        return 1;
    return (Focused->GetWindowStyle() & NCWS_HookKeyInput) && NWndUtil::IsHookKey(Key);
}

// The key's command; failing that, with a held special key taken out of the modifiers, a
// command that uses a shortcut item.
const TCHAR* NConsoleWnd::FindShortcutCommand(INT Action, INT Key, INT First, INT Second)
{
    if (!m_pShortcutManager)
        return nullptr;
    const FString& State = GetUIState();
    if (const TCHAR* Command = m_pShortcutManager->GetCommand(Action, Key, First, Second, State))
        return Command;
    for (INT Special = 0; Special < 2; ++Special)
    {
        const INT SpecialKey = m_pShortcutManager->IsSpecialKeyPressed(Special) ? m_pShortcutManager->GetSpecialKey(Special) : 0;
        if (!SpecialKey)
            continue;
        if (SpecialKey == First)
        {
            First = Second;
            Second = 0;
        }
        else if (SpecialKey == Second)
            Second = 0;
    }
    const TCHAR* Command = m_pShortcutManager->GetCommand(Action, Key, First, Second, State);
    return Command && appStristr(Command, TEXT("UseShortcutItem")) ? Command : nullptr;
}

void NConsoleWnd::OffFullScreenMovie()
{
    ExecuteUIEvent(MovieStoppedEvent, FString());
}

// The frame's end.

INT NConsoleWnd::ConsolePostRender(UCanvas* Canvas)
{
    guard(NConsoleWnd::ConsolePostRender);
    if (m_pConsole)
        UpdateContextCursor();
    if (!m_pVirtualWndMain || !m_bInitialized)
        return 0;
    m_pVirtualWndMain->SetGDevice(Canvas);
    const INT Result = m_pVirtualWndMain->DispatchSystemMessage(WM_PAINT, 0, 0);
    m_pVirtualWndMain->ReleaseGDevice();
    return Result;
    unguard;
}

void NConsoleWnd::PostProcessMessage()
{
    guard(NConsoleWnd::PostProcessMessage);
    if (m_pVirtualWndMain)
        m_pVirtualWndMain->ProcessPendingMouseMoveMessage();
    unguard;
}
