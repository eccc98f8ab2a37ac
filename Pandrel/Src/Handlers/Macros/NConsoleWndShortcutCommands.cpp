// The bound-command executor: one command text bound to a key, or given by script, moves the
// player, turns the camera, uses shortcut slots, opens windows and turns display switches; a word
// it does not know goes to the scripts as UI event 90.
#include "Chat/NCChatConsole.h"
#include "Console/NCNoticeWnd.h"
#include "Console/NCOptionManager.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCDataManager.h"
#include "GameEngine.h"
#include "Handlers/MacroEventIDs.h"
#include "Handlers/NCMacroGameServices.h"
#include "Handlers/NCShortcutManager.h"
#include "GameData.h"
#include "Input.h"
#include "NetworkHandler.h"
#include "Overlays/NCTargetNameManager.h"
#include "ParamStack.h"
#include "Parse.h"
#include "PlayerController.h"
#include "Tools/NCPawnViewShortCutWnd.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/NCWnd.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

namespace
{
// RunInputCommand puts one of these three values in the input object's ActionState while a command
// runs.
constexpr INT InputPress = 1;
constexpr INT InputHold = 2;
constexpr INT InputRelease = 3;
// The highest slot a reserved shortcut may use, itself included, so slots 0 to 263 pass and -1
// does not.
constexpr INT LastShortcutNumber = 263;
// While the pawn's PrimeAction has this value, ActionCancel asks for the target to be dropped
// instead of closing a window.
constexpr INT TargetCancelPrimeAction = 5;
constexpr INT SystemMsgMinFrameOn = 1284;
constexpr INT SystemMsgMinFrameOff = 1283;
constexpr INT ReplayRecordAction = 55;
constexpr INT ArenaZone = 49;
constexpr INT SecondArenaZone = 267;
constexpr INT ArenaServerType = 3;

// A word that becomes a fixed command of the engine's input object.
struct FInputRow
{
    const TCHAR* Word;
    const TCHAR* Input;
    INT Action;
    // The player takes over from any running macro.
    UBOOL bStopsMacros;
    // Only while not logged in to a game server (the viewers' reloads).
    UBOOL bOffline;
};

// RunInputShortcutCommand searches from the top and stops at the first match. RollClock, for
// example, stops the macros and runs "KeyboardMoveStart Dir=64" as a press, while StopRollClock
// runs the finishing command as a release and leaves macros running.
constexpr FInputRow InputRows[] = {
    {TEXT("ZoomIn"), TEXT("ZoomInPress Speed=20.0"), InputPress, 0, 0},
    {TEXT("ZoomOut"), TEXT("ZoomOutPress Speed=20.0"), InputPress, 0, 0},
    {TEXT("TurnBack"), TEXT("TurnBack"), InputPress, 1, 0},
    {TEXT("RollClock"), TEXT("KeyboardMoveStart Dir=64"), InputPress, 1, 0},
    {TEXT("RollAntiClock"), TEXT("KeyboardMoveStart Dir=128"), InputPress, 1, 0},
    {TEXT("StopRollClock"), TEXT("KeyboardMoveFinishAll OnRelease"), InputRelease, 0, 0},
    {TEXT("StopRollAntiClock"), TEXT("KeyboardMoveFinishAll OnRelease"), InputRelease, 0, 0},
    {TEXT("StopMove"), TEXT("KeyboardBackMoveFinish"), InputPress, 0, 0},
    {TEXT("StopMoveAll"), TEXT("KeyboardMoveFinishAll"), InputPress, 0, 0},
    {TEXT("AutoMove"), TEXT("KeyboardPermanentMove"), InputPress, 1, 0},
    {TEXT("AutoMovingForward"), TEXT("KeyboardPermanentMovingForward OnRelease"), InputRelease, 1, 0},
    {TEXT("MoveUpAirship"), TEXT("KeyboardMoveUpAirship"), InputPress, 0, 0},
    {TEXT("MoveDownAirship"), TEXT("KeyboardMoveDownAirship"), InputPress, 0, 0},
    {TEXT("StopMoveAirship"), TEXT("KeyboardStopMoveAirship"), InputPress, 0, 0},
    {TEXT("PawnViewerReload"), TEXT("pv r"), InputPress, 0, 1},
    {TEXT("NpcViewerReload"), TEXT("nv r"), InputPress, 0, 1},
    {TEXT("MagicSkillViewerReload"), TEXT("sv r"), InputPress, 0, 1},
};

// A word that only raises a UI event without parameters.
struct FEventRow
{
    const TCHAR* Word;
    INT EventID;
};

constexpr FEventRow EventRows[] = {
    {TEXT("ShowInventoryWindow"), ShowInventoryWindowEvent},
    {TEXT("ShowMacroListWindow"), ShowMacroListWindowEvent},
    {TEXT("ShowShortcutWnd"), ShowShortcutWndEvent},
    {TEXT("ShowPCCafeEvent"), ShowPCCafeEvent},
};

// Camera words that pass on their parameters as a held input command.
constexpr const TCHAR* HeldCameraWords[] = {TEXT("CAMERAPITCH"), TEXT("CAMERAYAW"), TEXT("ZOOMINHOLD"),
                                            TEXT("ZOOMOUTHOLD")};

void RaiseWithInt(INT EventID, const TCHAR* Key, INT Value)
{
    NCParam Param;
    Param.AddParam(Key, Value);
    ExecuteUIEvent(EventID, Param.GetText());
}

INT ParseIntOr(const TCHAR* Stream, const TCHAR* Key, INT Default)
{
    // Parse writes the value only when it finds the key, so the default survives a missing one:
    // "UseShortcutItem" without "Num=" yields -1.
    INT Value = Default;
    Parse(Stream, Key, Value);
    return Value;
}

FLOAT ParseSpeedOr(const TCHAR* Stream, FLOAT Default)
{
    FLOAT Value = Default;
    Parse(Stream, TEXT("SPEED="), Value);
    return Value;
}

void ToggleSwitch(UBOOL& Switch)
{
    Switch = !Switch;
}

// The pawn viewer's shortcut slot named by the next token; nothing without a token or without the
// root window's shortcut bar.
void RunPawnViewerShortcut(NConsoleWnd& Console, const TCHAR* Stream)
{
    NCConsole* Root = Console.GetConsole();
    auto* Bar = Root ? Cast<NCPawnView_ShortCutWnd>(Root->GetNativeWindows().PawnViewShortCutWnd) : nullptr;
    if (!Bar)
        return;
    const FString Token = ParseToken(Stream, 0);
    // Text that is not a number converts to 0 and therefore asks for slot 0.
    if (!Token.IsEmpty())
        Bar->Shortcut(static_cast<UINT>(appAtoi(*Token)));
}

NCWindowBase* FocusedWindow()
{
    // Having no focused handle is a normal case, so callers must test the result for null.
    NCWndHandle* Focused = NCWindowBase::GetFocusedHandle();
    return Focused ? Focused->Window : nullptr;
}
}

// Tries the groups of commands one after another until one knows the word. Stream is shared by
// them: a match moves it past the word, leaving the parameters to the code that matched, and a
// miss leaves it where it was. The result is 1 on each path, including ignored and unknown
// commands, so it does not tell a caller whether anything was done.
INT NConsoleWnd::ExecuteShortcutCommand(const FString& Command, INT Key, DOUBLE Seconds)
{
    guard(NConsoleWnd::ExecuteShortcutCommand);
    // The lock is tested before any word is read, so it also holds back builder commands.
    if (Command.IsEmpty() || (m_pShortcutManager && m_pShortcutManager->IsCommandLocked()))
        return 1;
    const TCHAR* Stream = *Command;
    if (ParseCommand(&Stream, TEXT("BuilderCommand")))
    {
        NCConsoleChatServices::Get().ExecuteClientBuilderCommand(Stream);
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("PawnViewerShortcut")))
    {
        RunPawnViewerShortcut(*this, Stream);
        return 1;
    }
    // This step receives the whole command text rather than Stream, along with the key, and a true
    // result keeps the groups below from running.
    if (ExecuteKeyboardShortcutCommand(Command, Key, Seconds))
        return 1;
    // The order decides who gets a word that two groups would accept, since the first true result
    // skips the remaining calls.
    if (RunShortcutSlotCommand(Stream) || RunInputShortcutCommand(Stream, Seconds) || RunWindowShortcutCommand(Stream) ||
        RunSwitchShortcutCommand(Stream))
        return 1;
    if (ParseCommand(&Stream, TEXT("ActionCancel")))
    {
        CancelActionByShortcut();
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("ScrMsg")))
    {
        // The message shows on the screen; the rest of the text runs on through the camera and
        // game commands below.
        FString Message;
        Parse(Stream, TEXT("msg="), Message);
        QvParamStack Stack;
        // The receiver takes its values by position, so these ten numbers must go in first and the
        // text must be the eleventh.
        for (const INT Value : {1, 0, 2, 0, 0, 0, 0, 0, 2000, 1})
            Stack.PushBack(static_cast<SQWORD>(Value));
        Stack.PushBack(Message);
        OnExShowScreenMessage(Stack, 0);
    }
    if (RunCameraShortcutCommand(Stream, Seconds) || RunGameShortcutCommand(Stream))
        return 1;
    // Reached when no group took the text. After ScrMsg the stream already stands behind that
    // word, so the scripts then receive only its parameters.
    RaiseUnknownShortcutCommand(Stream);
    return 1;
    unguard;
}

// Sends the remaining text whole and also picks two numbers out of it, with -1 for one that is
// absent. "Foo nParam1=3" arrives as Command "Foo nParam1=3", Param1 3 and Param2 -1.
// ReplayRecToggle uses this too, with its own word already removed.
void NConsoleWnd::RaiseUnknownShortcutCommand(const TCHAR* Rest)
{
    NCParam Param;
    Param.AddParam(TEXT("Command"), FString(Rest));
    Param.AddParam(TEXT("Param1"), ParseIntOr(Rest, TEXT("nParam1="), -1));
    Param.AddParam(TEXT("Param2"), ParseIntOr(Rest, TEXT("nParam2="), -1));
    ExecuteUIEvent(UnknownShortcutCommandEvent, Param.GetText());
}

// Runs a text on the engine's input object as if a key had caused it. Without an input object the
// command is dropped.
void NConsoleWnd::RunInputCommand(const FString& Text, INT Action, DOUBLE Seconds)
{
    UInput* Input = GetInputPointer();
    if (!Input)
        return;
    // The action and the elapsed time travel through fields of the input object, not as arguments,
    // so they must be set before Exec.
    Input->ActionState = Action;
    Input->Delta = static_cast<FLOAT>(Seconds);
    Input->Exec(*Text, *GLog);
    // Resetting both fields keeps a later Exec from running with this command's action and time.
    Input->ActionState = 0;
    Input->Delta = 0.f;
}

// As in the other command groups, 1 means the word was recognised, even when a missing service or
// an unusable number left nothing to do. Returning 0 would send the word on to the next group.
UBOOL NConsoleWnd::RunShortcutSlotCommand(const TCHAR*& Stream)
{
    if (ParseCommand(&Stream, TEXT("UseShortcutItem")))
    {
        // Using a slot by hand ends running macros first, which the reserved use further down does
        // not do.
        StopAllMacro();
        RaiseWithInt(UseShortcutItemEvent, TEXT("Slot"), ParseIntOr(Stream, TEXT("Num="), -1));
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("ReserveShortcutItem")))
    {
        // The slot is stored for a later UseReservedShortcutItem. A missing number stores -1, and
        // the later command then uses nothing.
        const INT Slot = ParseIntOr(Stream, TEXT("Num="), -1);
        if (m_pMacroGameServices)
            m_pMacroGameServices->SetReservedShortcutItemNo(Slot);
        RaiseWithInt(ReserveShortcutItemEvent, TEXT("Slot"), Slot);
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("UseReservedShortcutItem")))
    {
        const INT Slot = m_pMacroGameServices ? m_pMacroGameServices->GetReservedShortcutItemNo() : -1;
        // After "ReserveShortcutItem Num=12" this raises the event for slot 12. With -1, whether
        // stored or taken for want of the services, no event is raised.
        if (Slot >= 0 && Slot <= LastShortcutNumber)
            RaiseWithInt(UseShortcutItemEvent, TEXT("Slot"), Slot);
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("SetShortcutPage")))
    {
        if (m_pMacroGameServices)
            m_pMacroGameServices->SetShortcutPage(ParseIntOr(Stream, TEXT("Num="), -1));
        return 1;
    }
    return 0;
}

UBOOL NConsoleWnd::RunInputShortcutCommand(const TCHAR*& Stream, DOUBLE Seconds)
{
    for (const FInputRow& Row : InputRows)
    {
        if (!ParseCommand(&Stream, Row.Word))
            continue;
        // The word counts as handled here; returning 0 would let it run on and reach the scripts
        // as an unknown command.
        if (Row.bOffline && GIsDaDerIzive)
            return 1;
        // Macros stop before the movement begins, so the new input is not given while one is still
        // running.
        if (Row.bStopsMacros)
            StopAllMacro();
        RunInputCommand(Row.Input, Row.Action, Seconds);
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("DeleteRoll")))
    {
        if (AQuorvanePlayerController* Controller = GetPlayerController())
            Controller->Roll = 0;
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("FixedDefaultCamera")))
    {
        const FString Rest(Stream);
        // Parameters are passed on behind the word, and without them the bare word is sent with no
        // trailing space.
        RunInputCommand(Rest.IsEmpty() ? FString(TEXT("FixedDefaultCamera")) : TEXT("FixedDefaultCamera ") + Rest,
                        InputPress, Seconds);
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("FocusChatWindow")))
    {
        FocusChatByShortcut(Seconds);
        return 1;
    }
    return 0;
}

// Typing starts: the movement keys held so far are let go, unless a shown text editor has the
// focus already.
void NConsoleWnd::FocusChatByShortcut(DOUBLE Seconds)
{
    // Outside this chat mode the key does nothing, though the caller still counts the command as
    // handled.
    if (!GIsEnterChatting)
        return;
    NCWindowBase* Focused = FocusedWindow();
    if (Focused && Focused->IsHasEditAbility() && Focused->IsShowWindow(0))
        return;
    for (KeyboardInputCommand& Held : m_KeyboardCommands)
    {
        // Clearing Key frees the entry, and its own release text ends the movement it stands for.
        // The loop goes through the whole table without looking at whether a key was held.
        Held.Key = 0;
        RunInputCommand(Held.Release, InputRelease, Seconds);
    }
    // The event follows the releases, so movement has been told to end before the scripts begin
    // typing.
    ExecuteUIEvent(TypingKeyEvent, FString());
}

UBOOL NConsoleWnd::RunWindowShortcutCommand(const TCHAR*& Stream)
{
    for (const FEventRow& Row : EventRows)
    {
        if (ParseCommand(&Stream, Row.Word))
        {
            ExecuteUIEvent(Row.EventID, FString());
            return 1;
        }
    }
    if (ParseCommand(&Stream, TEXT("TabShowInventoryWindow")))
    {
        // Tab moves between the fields of a window that has them.
        NCWindowBase* Focused = FocusedWindow();
        // The inventory opens only in the game state, and not while the focused window has a next
        // or previous field. The key is used up either way.
        if (GetState() == QCS_Game && !(Focused && (Focused->GetNextOrder() || Focused->GetPreOrder())))
            ExecuteUIEvent(ShowInventoryWindowEvent, FString());
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("ShowBoardWindow")))
    {
        RaiseWithInt(ShowBoardWindowEvent, TEXT("Init"), 1);
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("HideAllWindow")))
    {
        HideAllWindowByShortcut();
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("SetGamingState")))
    {
        SetUIState(TEXT("GamingState"), 0);
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("ShowGMWindow")))
    {
        const INT Authority = GetBuilderAuthority();
        // Levels 1 to 6 may open the window, while 0 or 7 may not unless GIsOnlyQvConsole is set.
        // A refusal is silent.
        if ((Authority >= 1 && Authority <= 6) || GIsOnlyQvConsole)
            ExecuteUIEvent(ShowGMWindowEvent, FString());
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("RequestOpenMinimap")))
    {
        QvParamStack Empty;
        RequestOpenMinimap(Empty);
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("ShowPartyBuff")))
    {
        // The scripts show or hide the party's buffs by the flag, which the key then inverts.
        if (m_pDataManager)
        {
            NCParam Param;
            // The flag's value before the change is what gets sent: with the flag at 1, this press
            // sends "1" and the next one sends "0". Inverting it earlier would swap the two.
            Param.AddParam(TEXT("Show"), FString(m_pDataManager->bShowPartyBuff ? TEXT("1") : TEXT("0")));
            ExecuteUIEvent(ShowPartyBuffEvent, Param.GetText());
            m_pDataManager->bShowPartyBuff = !m_pDataManager->bShowPartyBuff;
        }
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("ShowOptionWindow")))
    {
        ShowOptionWnd();
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("ShowWindow")))
    {
        FString Name;
        // An absent or empty name raises no event, but the word is still consumed.
        if (Parse(Stream, TEXT("Name="), Name) && !Name.IsEmpty())
        {
            NCParam Param;
            Param.AddParam(TEXT("Name"), Name);
            ExecuteUIEvent(ShowWindowByNameEvent, Param.GetText());
        }
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("ShowGFxWindow")))
    {
        FString Name;
        // Unlike ShowWindow, this goes straight to the Flash manager by name and involves no
        // script event.
        if (Parse(Stream, TEXT("Name="), Name) && !Name.IsEmpty())
            GFxUIManager::GetObjPtr()->ShowHideWindow(FName(*Name));
        return 1;
    }
    // Accepting these two words without an action keeps them from travelling on to the scripts as
    // unknown commands.
    if (ParseCommand(&Stream, TEXT("EulaWndOKButton")) || ParseCommand(&Stream, TEXT("ServerSelectOKButton")))
        return 1;
    if (ParseCommand(&Stream, TEXT("ChinaWarnMsgOKButton")))
    {
        // Enter on the shown warning window confirms it as its OK button does.
        NCWarningWnd* Warning = GetWarningWnd();
        if (Warning && Warning->IsShowWindow(0))
        {
            PlayConsoleSound(0);
            Warning->OnOkBtnClick();
        }
        return 1;
    }
    return 0;
}

// The toggle of the whole interface: a window that held the focus lets it go when all hide.
void NConsoleWnd::HideAllWindowByShortcut()
{
    if (!m_pConsole)
        return;
    // The toggle must come first, because the test below asks for the new state. Focus is released
    // only when the windows have just been hidden; showing them again leaves it alone.
    m_pConsole->ToggleHideAllWindow();
    NCWindowBase* Focused = FocusedWindow();
    if (m_pConsole->IsHideAllWindow() && Focused)
        Focused->ReleaseFocus();
}

// Game requests and modes: the block-game vote, leaving the NPC zoom, the editor's undo, the Flash
// windows, the arena's HP gauges and target selection, and the replay recording, which hands the
// rest of the text on to the scripts.
UBOOL NConsoleWnd::RunGameShortcutCommand(const TCHAR*& Stream)
{
    if (ParseCommand(&Stream, TEXT("BlockGameVote")))
        RequestExBlockGameVote(ParseIntOr(Stream, TEXT("stage="), 0), ParseIntOr(Stream, TEXT("start="), 0));
    else if (ParseCommand(&Stream, TEXT("NpcZoomModeOff")))
    {
        // The parser is reset and the zoom finished before the engine leaves its camera mode; only
        // that last step needs an engine.
        ResetNpcHtmlParser();
        FinishNpcZoomMode();
        if (m_pEngine)
            m_pEngine->TurnOffCameraMode();
    }
    else if (ParseCommand(&Stream, TEXT("Undo")))
        NUIEditorTaskManager::GetObj()->Undo();
    else if (ParseCommand(&Stream, TEXT("Redo")))
        NUIEditorTaskManager::GetObj()->Redo();
    else if (ParseCommand(&Stream, TEXT("ToggleAllGFx")))
        GFxUIManager::GetObjPtr()->ToggleAllGFxWnd();
    else if (ParseCommand(&Stream, TEXT("ToggleHpGauge")))
    {
        // Only in the two arena zones that show every HP gauge.
        const INT Zone = GQvGameData ? GQvGameData->GetCurrentZoneID() : 0;
        NCTargetNameManager* Plates = NCTargetNameManager::GetObj();
        if (Zone == ArenaZone || Zone == SecondArenaZone)
            Plates->SetShowHpGaugeAll(!Plates->IsShowHpGaugeAll());
    }
    else if (ParseCommand(&Stream, TEXT("ArenaSelectTarget")))
        SelectArenaTargetByShortcut();
    else if (ParseCommand(&Stream, TEXT("ReplayRecToggle")))
    {
        if (m_pMacroGameServices)
            m_pMacroGameServices->UseAction(ReplayRecordAction, 0, 0);
        // The word is already cut off, so the scripts receive only what followed ReplayRecToggle.
        RaiseUnknownShortcutCommand(Stream);
    }
    else
        return 0;
    return 1;
}

// In the arena server the pawn under the pointer becomes the target of the arena's selection
// when the engine holds a finished record with a body for it.
void NConsoleWnd::SelectArenaTargetByShortcut()
{
    if (GQvServerType != ArenaServerType || !m_pEngine)
        return;
    const APawn* Pointed = m_pEngine->GetWorldView()->PointedActor;
    // Vehicle parts are passed over; for another pawn its object id leads to the user record. With
    // nothing under the pointer the record is null and no request goes out.
    const User* Record = Pointed && !Pointed->bVehiclePartClass ? GetUserDataInfo(Pointed->ObjectID) : nullptr;
    if (Record && Record->Pawn && Record->bValid)
        m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestArenaTargetSelect"), Record->Pawn->ObjectID);
}

UBOOL NConsoleWnd::RunSwitchShortcutCommand(const TCHAR*& Stream)
{
    if (ParseCommand(&Stream, TEXT("SimpleEmitterToggle")))
        ToggleSwitch(GQvbSpawnSimpleEmitter);
    else if (ParseCommand(&Stream, TEXT("ToggleUpdateSlowly")))
        GQvUpdateSlowlyState = (GQvUpdateSlowlyState + 1) % 3;
    else if (ParseCommand(&Stream, TEXT("ToggleTerrain")))
        ToggleSwitch(GQvbRenderTerrain);
    else if (ParseCommand(&Stream, TEXT("ToggleAnitiportal")))
        ToggleSwitch(GQvUseAntiPortalClipping);
    else if (ParseCommand(&Stream, TEXT("UseYaw")))
        GQvUseServerYaw = 1;
    else if (ParseCommand(&Stream, TEXT("ApplyMinFrame")))
    {
        // The option is read and reported, not changed: a set option shows message 1284, a cleared
        // one 1283. The event then goes to the Flash windows.
        INT bKeep = 0;
        NCOptionManager::GetObjPtr()->GetOptionBool(TEXT("Video"), TEXT("ISKEEPMINFRAMERATE"), bKeep);
        AddSystemMessage(bKeep ? SystemMsgMinFrameOn : SystemMsgMinFrameOff);
        GFxUIManager::GetObjPtr()->ExecuteUIEvent(ApplyMinFrameEvent, FString());
    }
    else if (ParseCommand(&Stream, TEXT("EventMatchToggleTargetName")))
        NCTargetNameManager::GetObj()->ToggleBroadcastObserverTargetName();
    else if (ParseCommand(&Stream, TEXT("ShowShopMsg")))
    {
        // Shop messages cycle through their three settings.
        INT Setting = 0;
        NCOptionManager::GetObjPtr()->GetOptionInt(TEXT("Game"), TEXT("ShowShopMsg"), Setting);
        // The stored setting moves from 0 to 1, 1 to 2 and 2 to 0, and a value outside that range
        // also becomes 0. The global and the option are written together so that they agree.
        GQvShowShopMsg = Setting >= 0 && Setting < 2 ? Setting + 1 : 0;
        NCOptionManager::GetObjPtr()->SetOptionInt(TEXT("Game"), TEXT("ShowShopMsg"), GQvShowShopMsg);
    }
    else
        return 0;
    return 1;
}

// One press undoes one thing, in a fixed order: a projected skill region, then the target or the
// first head window. Macros are handled separately at the end.
void NConsoleWnd::CancelActionByShortcut()
{
    AQuorvanePlayerController* Controller = GetPlayerController();
    if (!Controller)
        return;
    const APawn* Pawn = GetPlayerSelfPawn();
    // A true result from ClearProjectedSkillRegion uses up the press, so the target and windows
    // stay untouched. It is called only when the player has a pawn.
    if (Pawn && !(m_pMacroGameServices && m_pMacroGameServices->ClearProjectedSkillRegion()))
    {
        if (Pawn->PrimeAction == TargetCancelPrimeAction)
        {
            QvParamStack Stack;
            Stack.PushBack(static_cast<SQWORD>(0));
            RequestTargetCancel(&Stack);
        }
        else
            CloseFirstHeadWnd();
    }
    // This applies whichever step ran above, but in camera mode the macros go on running.
    if (!Controller->bCameraMode)
        StopAllMacro();
}

UBOOL NConsoleWnd::RunCameraShortcutCommand(const TCHAR*& Stream, DOUBLE Seconds)
{
    AQuorvanePlayerController* Controller = GetPlayerController();
    if (ParseCommand(&Stream, TEXT("Perspective")))
    {
        // A perspective value never rests at 0.
        const FLOAT Speed = ParseSpeedOr(Stream, 1.f);
        // Without a controller the word is still taken; otherwise it would go on to the scripts.
        if (!Controller)
            return 1;
        for (FLOAT& Value : Controller->Perspective)
        {
            Value += Speed;
            // With the default speed of 1, a value of -1 would land on 0 and is set to 5 instead.
            if (Value == 0.f)
                Value = 5.f;
        }
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("CameraSpeed")))
    {
        if (Controller)
            Controller->CameraSpeed += ParseSpeedOr(Stream, 0.f);
        return 1;
    }
    if (ParseCommand(&Stream, TEXT("CAMERAVIEWHEIGHTADJUST")))
    {
        // A missing speed adds 2 here, while CameraSpeed adds 0 and so stays unchanged.
        if (Controller)
            Controller->ViewHeightAdjust += ParseSpeedOr(Stream, 2.f);
        return 1;
    }
    // The start word is tested first and its result kept, because both words share the conditions
    // below.
    const UBOOL bStart = ParseCommand(&Stream, TEXT("MODMAXAIRSPEEDSTART"));
    if (bStart || ParseCommand(&Stream, TEXT("MODMAXAIRSPEEDFINISH")))
    {
        // Only a pawn in the air, free to change its speed; a start without a speed keeps it.
        const BYTE Mode = Controller ? Controller->MovementMode : 0;
        FLOAT Speed = 0.f;
        // A start also needs its control flag clear and a "SPEED=" value, so "MODMAXAIRSPEEDSTART
        // SPEED=300" writes 300. A finish skips those two tests and writes the initial 0. The
        // state flag and the excluded movement modes apply to both.
        if (Controller && Controller->bHasPawn && !(Controller->StateFlags & AQuorvanePlayerController::AirSpeedLockStateFlag) &&
            Mode != 0 && Mode != 2 && Mode != 4 &&
            !(bStart && (Controller->ControlFlags & AQuorvanePlayerController::AirSpeedLockControlFlag)) &&
            (!bStart || Parse(Stream, TEXT("SPEED="), Speed)))
            Controller->PawnMaxAirSpeed = Speed;
        return 1;
    }
    for (const TCHAR* Word : HeldCameraWords)
    {
        if (ParseCommand(&Stream, Word))
        {
            // ParseCommand has removed the word from the stream, so it is put back in front of its
            // parameters for the input object.
            RunInputCommand(FString(Word) + TEXT(" ") + Stream, InputHold, Seconds);
            return 1;
        }
    }
    if (ParseCommand(&Stream, TEXT("CAMERAMODESELECTINGCANCEL")))
    {
        // The camera mode itself stays on; only a selection in progress is dropped.
        if (Controller && Controller->bCameraMode && Controller->CameraModeSelection != 0)
            Controller->CameraModeSelection = 0;
        return 1;
    }
    return 0;
}
