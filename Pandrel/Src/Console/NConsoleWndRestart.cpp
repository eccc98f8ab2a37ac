// NConsoleWnd: leaving a screen that cannot simply be closed: the restart from the game to the
// character selection, the death screen's restart points, the logout, the reload of the lobby map,
// and the services beside them (replay screens, game-data movies, closing the front window).
#include "Console/NConsoleWnd.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NCShortcutItemManager.h"

#include "GameData.h"
#include "GameEngine.h"
#include "Config.h"
#include "Log.h"
#include "NetworkHandler.h"
#include "PledgeManagerBase.h"
#include "Console/RestartEventIDs.h"
#include "Controls/NCModalessDialogBox.h"
#include "GameData/NCDataManager.h"
#include "GameData/NDynamicQuestManager.h"
#include "GameData/NServerItemManager.h"
#include "Overlays/NCTargetNameManager.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/UIEvent.h"
#include "Binding/UIScript.h"
#include "Window/WindowMessages.h"
#include "PlayerController.h"
#include "Viewport.h"

#include <cmath>

namespace
{
// Carries the console out of the running game and handles the server's messages around that.
// RestartBegin clears the session's data and shows the loading state; RestartEnd then goes to the
// login screen or browses the engine to the lobby map. Requests to the server go out through the
// engine's network handler, while answers come in through the receivers at the end and reach the
// UI as events. The methods share m_pEngine and the manager pointers, which may be null, so they
// are tested before use.
constexpr INT RestartToLoginReason = 30;
constexpr const TCHAR* RestartLobbyMap = TEXT("Lobby01");
constexpr const TCHAR* RestartLobbyMapFile = TEXT("Lobby01.unr");
constexpr INT RestartTravelType = 1;
constexpr DWORD RestartTrainingRoomDamageFlag = 4;
// Sizes the key list and the read loop together. The type string of ReceiveRestartPoint must
// follow it: eight places and three more values make its eleven letters.
constexpr INT RestartPointCount = 8;
// The restart places in the order the server sends them.
constexpr const TCHAR* RestartPointKeys[RestartPointCount] = {
    TEXT("Village"), TEXT("Agit"),     TEXT("Castle"),   TEXT("BattleCamp"),
    TEXT("Original"), TEXT("Fortress"), TEXT("Agathion"), TEXT("Arena"),
};
constexpr WPARAM RestartCloseRequestID = 0xF000001D;
// The movies after which the player turns to face the scene's point.
struct FRestartScenePoint
{
    INT MovieID;
    FVector Point;
};
constexpr FRestartScenePoint RestartScenePoints[] = {
    {148, FVector{-114371.f, 260304.f, -1192.f}},
    {147, FVector{-80634.f, 251653.f, -3024.f}},
};
// A half turn, pi radians, is 32768 units, so a full circle is 65536 and a quarter turn 16384.
constexpr FLOAT RestartYawPerRadian = 32768.f / 3.14159265f;

// Asks a window that closes on Esc to close: through its script when it has one, else by the
// close-request notification.
void RestartCloseWindow(NCWindowBase* Window)
{
    // Only one of the two ways is used, so a window with a script gets no close-request
    // notification from here.
    if (UUIScript* Script = Window->GetUIScript())
        Script->eventOnReceivedCloseUI();
    else
        Window->DispatchWndMsg(WM_NC_NOTIFY, RestartCloseRequestID, 0);
}

// Accepts null, so callers can pass the window of an empty handle without testing it.
UBOOL RestartIsClosable(NCWindowBase* Window)
{
    return Window && Window->IsShowWindow(0) && Window->IsClosingOnESC();
}
}

void NConsoleWnd::RestartBegin()
{
    guard(NConsoleWnd::RestartBegin);
    // The old data goes first, so whatever the event triggers no longer finds the previous
    // character's.
    ClearDataForRestart();
    ExecuteUIEvent(RestartBeginEvent, FString());
    // A console that is already in the login state keeps its UI state.
    if (GetState() != QCS_Login)
        SetUIState(TEXT("LoadingState"), 0);
    unguard;
}

void NConsoleWnd::ClearDataForRestart()
{
    guard(NConsoleWnd::ClearDataForRestart);
    DeleteCharacterViewportUserPawn();
    // The managers held by pointer may not exist yet; the ones reached through GetObjPtr are
    // cleared without a test. A new manager that keeps data of one character needs its Clear here,
    // or the data survives into the next character.
    if (m_pShortcutItemManager)
        m_pShortcutItemManager->Clear();
    if (m_pDataManager)
        m_pDataManager->Clear();
    if (m_pPledgeManager)
        m_pPledgeManager->Clear();
    NServerItemManager::GetObjPtr()->Clear();
    NDynamicQuestManager::GetObjPtr()->clearContents();
    NCTargetNameManager::GetObjPtr()->Clear();
    m_nCompassZoneCode = 0;
    unguard;
}

void NConsoleWnd::RestartEnd(INT Reason)
{
    guard(NConsoleWnd::RestartEnd);
    // Reason 30 leads to the login screen, on the next tick rather than inside this call. Any
    // other reason loads the lobby map.
    if (Reason == RestartToLoginReason)
    {
        if (m_pEngine)
            m_pEngine->LevelInfoMapName = RestartLobbyMap;
        GotoLoginNextTick();
    }
    else if (m_pEngine)
    {
        // The player's saved defaults are the base on which the lobby address is built; the
        // QvRestart option is then added to it.
        FURL Player;
        Player.LoadURLConfig(TEXT("DefaultPlayer"), TEXT("User"));
        FURL Lobby(&Player, RestartLobbyMap, RestartTravelType);
        Lobby.AddOption(TEXT("QvRestart"));
        FString Error;
        // The browse error goes after the localized text, never into it as a format. The failure
        // is only logged, with the error device's kind, and the UI waits for the engine: the error
        // device itself ends the program, which a map that cannot be entered must not do (a crash).
        if (!m_pEngine->Browse(Lobby, Error))
            GLog->Logf(NAME_Critical, TEXT("%s: %s"), *LocalizeError(TEXT("FailedBrowse"), TEXT("Engine")), *Error);
    }
    // Set for both reasons, and also after a failed browse.
    SetGMChangeServerState(3);
    unguard;
}

void NConsoleWnd::ShowRestartMenu()
{
    ExecuteUIEvent(ShowRestartMenuEvent, FString());
}

void NConsoleWnd::HideRestartMenu()
{
    ExecuteUIEvent(HideRestartMenuEvent, FString());
}

void NConsoleWnd::ReceiveRestartPoint(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveRestartPoint);
    // Each Top hands out the next value of the message, so these reads must keep the order in
    // which the server sends them.
    INT Points[RestartPointCount];
    UBOOL bAnyPoint = 0;
    for (INT& Point : Points)
    {
        Point = static_cast<INT>(Stack.Top());
        bAnyPoint |= Point != 0;
    }
    // These three are read before any test, because the rebirth item count helps decide whether
    // there is anything to offer.
    const INT PenaltyTime = static_cast<INT>(Stack.Top());
    const INT RebirthItemDelay = static_cast<INT>(Stack.Top());
    const INT RebirthItemCount = static_cast<INT>(Stack.Top());
    NCParam Param;
    // With no place and no rebirth item the event goes out without parameters, and a penalty time
    // is then not passed on either. One nonzero place is enough to send all eight keys, each
    // reduced to 0 or 1.
    if (bAnyPoint || RebirthItemCount != 0)
    {
        for (INT Index = 0; Index < RestartPointCount; ++Index)
            Param.AddParam(RestartPointKeys[Index], Points[Index] != 0 ? 1 : 0);
        Param.AddParam(TEXT("PenaltyTime"), PenaltyTime);
        Param.AddParam(TEXT("DelayToUseRebirthItem"), RebirthItemDelay);
        Param.AddParam(TEXT("AvailableCountRebirthItem"), RebirthItemCount);
    }
    ExecuteUIEvent(RestartPointEvent, Param.GetText());
    // Dropping the target takes a request with a single 0 on the stack. The stack is local and is
    // only lent to the call.
    QvParamStack Cancel;
    Cancel.PushBack(SQWORD{0});
    RequestTargetCancel(&Cancel);
    if (NCModalessDialogBox* Box = m_pConsole ? m_pConsole->GetModalessDialogBox(0) : nullptr)
        Box->SendEventMessage(0);
    unguard;
}

INT NConsoleWnd::RequestRestartPoint(QvParamStack* Stack)
{
    // Gives 0 without an engine or a stack, else the network handler's answer.
    return m_pEngine && Stack ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestRestartPoint"), *Stack) : 0;
}

INT NConsoleWnd::RequestTargetCancel(QvParamStack* Stack)
{
    return m_pEngine && Stack ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestTargetCancel"), *Stack) : 0;
}

void NConsoleWnd::RequestRestart(QvParamStack* Stack)
{
    guard(NConsoleWnd::RequestRestart);
    // Without a stack only the request is skipped; the replay is still stopped and the shortcuts
    // are still reset.
    if (m_pEngine && Stack)
        m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestRestart"), *Stack);
    if (m_pEngine)
        m_pEngine->SaveStopOnReplay();
    ResetShortcutData();
    // Leaving the training room undoes its display settings: the mask clears just the bit of value
    // 4 (flags 7 become 3), and damage texts are switched on.
    if (GetState() == QCS_TrainingRoom)
    {
        if (m_pEngine)
            m_pEngine->EngineFlags &= ~RestartTrainingRoomDamageFlag;
        GQvShowDamageText = 1;
    }
    unguard;
}

void NConsoleWnd::ResetShortcutData()
{
    guard(NConsoleWnd::ResetShortcutData);
    // The shortcut command runs before the event, so the UI hears of the reset after it was
    // carried out.
    ExecuteShortcutCommand(TEXT("shortcutreset"), 0, 0.0);
    ExecuteUIEvent(ShortcutResetEvent, FString());
    unguard;
}

// Only asks the server and stops the replay; the program goes on running until AcceptLogOut.
void NConsoleWnd::RequestLogOut()
{
    guard(NConsoleWnd::RequestLogOut);
    if (!m_pEngine)
        return;
    m_pEngine->GetNetworkHandler()->RequestLogout();
    m_pEngine->SaveStopOnReplay();
    unguard;
}

void NConsoleWnd::AcceptLogOut()
{
    guard(NConsoleWnd::AcceptLogOut);
    DeleteCharacterViewportUserPawn();
    // The 0 asks for an orderly exit: the main loop ends by itself, and the process is not cut off
    // inside this call.
    appRequestExit(0);
    unguard;
}

void NConsoleWnd::MapChange()
{
    guard(NConsoleWnd::MapChange);
    if (m_pEngine)
        m_pEngine->MapChange(RestartLobbyMapFile);
    // Both states change even without an engine; only the map load depends on it.
    SetState(QCS_MapChange);
    SetUIState(TEXT("LoadingState"), 0);
    unguard;
}

void NConsoleWnd::ShowReplayWnd()
{
    guard(NConsoleWnd::ShowReplayWnd);
    if (!GQvReplayMode || !m_pEngine)
        return;
    // The menu is tested before the result, and play is what remains when neither applies.
    if (m_pEngine->IsReplayMenuStateOnReplay())
        SetUIState(TEXT("BenchMarkMenuState"), 0);
    else if (m_pEngine->IsReplayResultStateOnReplay())
        SetUIState(TEXT("BenchMarkResultState"), 0);
    else
        SetUIState(TEXT("BenchMarkPlayState"), 0);
    unguard;
}

void NConsoleWnd::FlashMoviePlayStart(INT MovieID)
{
    guard(NConsoleWnd::FlashMoviePlayStart);
    const FQvUsmMovieData* Movie = GQvGameData->GetUsmMovieData(MovieID);
    // An id that the game data does not know raises no event.
    if (!Movie)
        return;
    NCParam Param;
    Param.AddParam(TEXT("MovieID"), Movie->ID);
    Param.AddParam(TEXT("FileName"), Movie->FileName);
    Param.AddParam(TEXT("targetAnchorPointType"), Movie->TargetAnchorPointType);
    Param.AddParam(TEXT("clipAnchorPointType"), Movie->ClipAnchorPointType);
    Param.AddParam(TEXT("SkipButtonType"), Movie->SkipButtonType);
    Param.AddParam(TEXT("SkinType"), Movie->SkinType);
    // A movie with neither width nor height fills the screen: on a 1920 by 1080 screen, 0 by 0 is
    // sent as position 0, 0 and size 1920 by 1080, with the full-screen event. If only one of the
    // two is 0, the movie keeps its own values and the ordinary event.
    const UBOOL bFullScreen = Movie->Height == 0 && Movie->Width == 0;
    Param.AddParam(TEXT("PosX"), bFullScreen ? 0 : Movie->PosX);
    Param.AddParam(TEXT("PosY"), bFullScreen ? 0 : Movie->PosY);
    Param.AddParam(TEXT("Width"), bFullScreen ? GSEKScreenX : Movie->Width);
    Param.AddParam(TEXT("Height"), bFullScreen ? GSEKScreenY : Movie->Height);
    ExecuteUIEvent(bFullScreen ? FullScreenMoviePlayEvent : MoviePlayEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnShowUsmPacket(INT MovieID)
{
    guard(NConsoleWnd::OnShowUsmPacket);
    NCParam Param;
    Param.AddParam(TEXT("MovieID"), MovieID);
    // Sent before the player is looked up, so the UI gets the movie even when there is no pawn to
    // turn.
    ExecuteUIEvent(MoviePacketEvent, Param.GetText());
    User* Player = m_pEngine ? GetPlayerInfo() : nullptr;
    APawn* Pawn = Player ? Player->Pawn : nullptr;
    // Past this point m_pEngine is not null, since a pawn is only found with an engine; the
    // viewport lookup below relies on that.
    if (!Pawn)
        return;
    for (const FRestartScenePoint& Scene : RestartScenePoints)
    {
        if (Scene.MovieID != MovieID)
            continue;
        // The angle from the pawn to the scene's point, from -pi to pi. A point straight along +Y
        // gives pi/2 and a yaw of about 16384; along -Y it gives about -16384, which the mask
        // wraps to 49152.
        const FLOAT Angle = std::atan2(Scene.Point.Y - Pawn->Location.Y, Scene.Point.X - Pawn->Location.X);
        const INT Yaw = static_cast<INT>(Angle * RestartYawPerRadian) & 0xFFFF;
        Pawn->Rotation = FRotator{0, Yaw, 0};
        // The desired rotation is set too, or the pawn would turn back towards its old one.
        Pawn->DesiredRotation = Pawn->Rotation;
        UViewport* Viewport = m_pEngine->GetFirstViewport();
        // Only the yaw is copied, so the view keeps its pitch and roll.
        if (Viewport && Viewport->Actor)
            Viewport->Actor->Rotation.Yaw = Pawn->Rotation.Yaw;
    }
    unguard;
}

void NConsoleWnd::DeletePawnChatMsg(INT ObjectID)
{
    guard(NConsoleWnd::DeletePawnChatMsg);
    User* Target = GetUserDataInfo(ObjectID);
    if (!Target || !Target->Pawn)
        return;
    Target->Pawn->ChatBalloonText.Empty();
    // The count moves along with the text, so a change can be noticed without comparing texts.
    ++Target->Pawn->ChatBalloonChangeCount;
    unguard;
}

void NConsoleWnd::CloseFirstHeadWnd()
{
    guard(NConsoleWnd::CloseFirstHeadWnd);
    // The focused window has precedence; the child list is searched only when that window cannot
    // be closed. One call closes at most one window.
    NCWndHandle* Focused = NCWindowBase::GetFocusedHandle();
    if (Focused && RestartIsClosable(Focused->Window))
    {
        RestartCloseWindow(Focused->Window);
        return;
    }
    if (!m_pConsole)
        return;
    for (NCChildNode* Node = m_pConsole->GetChildHead(); Node; Node = Node->Next)
    {
        NCWindowBase* Child = Node->Handle ? Node->Handle->Window : nullptr;
        if (!RestartIsClosable(Child))
            continue;
        // The window gets the focus before it is asked to close and gives it up afterwards.
        if (!Child->IsFocused())
            Child->SetFocus();
        RestartCloseWindow(Child);
        Child->ReleaseFocus();
        return;
    }
    unguard;
}

INT NConsoleWnd::GetPartyMemberCount()
{
    // Counts 0 members while there is no data manager.
    return m_pDataManager ? m_pDataManager->GetPartyMemberCount() : 0;
}

namespace
{
// The restart's begin and end, the death screen's restart points (eight places, then the penalty
// time and the rebirth item's delay and count), a character's chat balloon cleared, and a game-data
// movie the server shows.
const UBOOL RestartReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // ArgsReceiver entries are given no type string. ReceiveRestartPoint reads the stack
             // itself, so its string is written out and must change together with its reads.
             ArgsReceiver<&NConsoleWnd::RestartBegin>(TEXT("RestartBegin")),
             ArgsReceiver<&NConsoleWnd::RestartEnd>(TEXT("RestartEnd")),
             StackReceiver<&NConsoleWnd::ReceiveRestartPoint>(TEXT("ReceiveRestartPoint"), TEXT("iiiiiiiiiii")),
             ArgsReceiver<&NConsoleWnd::DeletePawnChatMsg>(TEXT("DeletePawnChatMsg")),
             ArgsReceiver<&NConsoleWnd::OnShowUsmPacket>(TEXT("OnShowUsmPacket")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
