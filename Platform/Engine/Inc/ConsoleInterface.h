// UQvConsoleWnd: the engine's UI-console interface, which the module's console implements, and
// GQvConsole, the console the host drives. Registered in the package "Engine".
//
// The module implements the interface's operations; the few that keep the engine's own bodies
// (camera and environment by console state) are recorded here, as is the host console state.
#pragma once

#include "Array.h"
#include "String.h"
#include "Subsystem.h"
#include "Win32Types.h"

class FQvNameable;
class FRenderInterface;
class FSceneNode;
class UCanvas;
class UGameEngine;
class User;
class UViewport;
struct FVector;

// The host's console state: what unclaimed mouse input and the camera do.
enum QvConsoleState : INT
{
    QCS_None = 0,
    QCS_MapChange = 1,
    QCS_Login = 2,
    QCS_CharacterCreate = 3,
    QCS_CharacterSelect = 4,
    QCS_Game = 5,
    QCS_PawnViewer = 7,
    QCS_BeautyShop = 9,
    QCS_TrainingRoom = 10,
};

class CORE_API UQvConsoleWnd : public USubsystem
{
    DECLARE_CLASS(UQvConsoleWnd, USubsystem)

    // The console interface as the host calls it; the module's console overrides these.
    // Starts the console on the engine; 0 when it could not.
    virtual INT Init(UGameEngine* Engine);

    // Input and render entries: a window message of the game window, one of the engine's own
    // input events (key, action, axis value), the paint over the rendered frame, and the end of
    // the frame's input. Each answers whether it handled its call; the engine's bodies handle nothing.
    virtual INT DispatchWndMsg(HWND, UINT, WPARAM, LPARAM) { return 0; }
    virtual INT MasterConsoleEventProcess(INT, INT, FLOAT) { return 0; }
    virtual INT ConsolePostRender(UCanvas*) { return 0; }
    virtual void PostProcessMessage() {}
    // A right click over the world that no window took, in the viewport; the engine's body does
    // nothing.
    virtual void OnContextMenu(UViewport*) {}
    // The screen size changed: every window back to its default place, or every window kept in
    // its place relative to the new screen. The engine's bodies do nothing.
    virtual void DefaultPosition() {}
    virtual void RearrangePosition() {}
    // Switches the UI to the named UI state (bForce: even when it is the current one); the
    // engine's body does nothing.
    virtual void SetUIState(const FString&, INT) {}

    // The name plates over characters and static objects, once per frame: the ready call, one
    // draw per actor the engine labels (the user form answers the plate's chat-balloon offset),
    // then the reserved draw. The chat text of an actor changed, or every balloon went. The
    // engine's bodies draw nothing.
    virtual void ReadyForReservedTargetName() {}
    virtual INT DrawTargetName(FSceneNode*, FRenderInterface*, const FVector&, DWORD&, User*, INT, INT, DWORD&)
    {
        return 0;
    }
    virtual INT DrawTargetName(FSceneNode*, INT, const FVector&, DWORD&, FQvNameable*, INT, INT, DWORD&) { return 0; }
    virtual void DrawReservedTargetName(FSceneNode*, FRenderInterface*) {}
    virtual void NotifyChangedChatText(INT) {}
    virtual void NotifyClearedChatBox() {}
    virtual UBOOL IsUseGFxChatBox() { return 0; }
    // The cast bars over casting characters, once per frame: a reservation per caster (server id,
    // world place) during the world pass, then the draw after it. The engine's bodies draw nothing.
    virtual void ReserveSkillBreathBarDrawing(INT, const FVector&) {}
    virtual void DrawSkillBreathBar(FSceneNode*, UViewport*) {}

    // Operations that keep the engine's bodies: each is recorded as its name and arguments
    // ("MoveCameraByState 0 2").
    virtual void MoveCameraByState(QvConsoleState From, QvConsoleState To);
    virtual void SetEnvTypeByState(QvConsoleState State);
    virtual void StopIntroMusic();
    virtual void PlayIntroMusic();

    void SetState(QvConsoleState NewState);
    QvConsoleState GetState() const { return State; }

    const TArray<FString>& GetEngineCalls() const { return EngineCalls; }

private:
    QvConsoleState State = QCS_None;
    TArray<FString> EngineCalls;
};

// The console the host drives; the host sets it when it creates the console, the console's
// teardown clears it.
CORE_API extern UQvConsoleWnd* GQvConsole;
