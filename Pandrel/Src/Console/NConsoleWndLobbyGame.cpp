// The console's move into the game: the game-start request and its answers, the lobby map's
// scene events and the server's enter-world time.
#include "GameEngine.h"
#include "LobbyGlobals.h"
#include "OptionGlobals.h"
#include "NetworkHandler.h"
#include "UserHardWareInformation.h"
#include "Console/NCLobbyWnd.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Window/NUIStatsManager.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

namespace
{
// These ids go to ExecuteUIEvent. The entered and to-do events are sent with an empty string,
// while the server time event carries named fields.
constexpr INT LobbyGameEnteredEvent = 9750;
constexpr INT LobbyGameServerTimeEvent = 10230;
constexpr INT LobbyGameTodoListEvent = 20160;
}

// Returns what the network handler answers, or 0 without an engine. The statistics are started
// before the engine is tested, so counting can begin even when no request goes out.
INT NConsoleWnd::RequestGameStart(INT Index)
{
    guard(NConsoleWnd::RequestGameStart);
    // A GM server change enters the world at its target location.
    const INT bLocation = IsGMChangeServerPending() ? 1 : 0;
    INT X = 0, Y = 0, Z = 0;
    // Without a pending change the coordinates stay 0, 0, 0 and bLocation is 0, which goes along
    // with them in the request.
    if (bLocation)
        GetGMChangeServerLocation(X, Y, Z);
    // Counting starts from 0 at the first request and runs on across later ones.
    NUIStatsManager* Stats = NUIStatsManager::GetObjPtr();
    if (Stats->bSendingWanted && !Stats->bCounting)
    {
        Stats->Reset();
        Stats->bCounting = 1;
    }
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestGameStart(Index, bLocation, X, Y, Z) : 0;
    unguard;
}

void NConsoleWnd::ReceiveCharacterSelectedPacket()
{
    guard(NConsoleWnd::ReceiveCharacterSelectedPacket);
    // A missing lobby window only skips the notification; the change to the loading state below
    // still happens.
    if (NCLobbyWnd* Lobby = GetLobbyWnd())
        Lobby->ReceiveCharacterSelectedPacket();
    SetState(QCS_MapChange);
    SetUIState(TEXT("LoadingState"), 0);
    unguard;
}

INT NConsoleWnd::RequestManorList()
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestManorList() : 0;
}

void NConsoleWnd::OnReceiveTodoListStartOption()
{
    guard(NConsoleWnd::OnReceiveTodoListStartOption);
    ExecuteUIEvent(LobbyGameTodoListEvent, FString());
    unguard;
}

// Needs the console, the engine and a first viewport. The resolution is settled before the state
// becomes QCS_Game, and the UI state is set before the entered event is sent.
void NConsoleWnd::AcceptGameStart()
{
    guard(NConsoleWnd::AcceptGameStart);
    check(m_pConsole);
    check(m_pEngine);
    UViewport* Viewport = m_pEngine->GetFirstViewport();
    check(Viewport);
    RequestManorList();
    INT Width = 0;
    INT Height = 0;
    GetViewportSize(Width, Height);
    // SetRes is reached only when the widths differ: a viewport 1024 wide with GSEKScreenX at 1280
    // asks for the change. GColorBits / 8 turns bits into bytes per pixel, so 32 gives 4.
    if (Width != GSEKScreenX &&
        m_pEngine->GetClient()->GetRenderDevice()->SetRes(GSEKScreenX, GSEKScreenY,
                                                          QvUserHardWareInformation::GetObjPtr()->bFullScreen,
                                                          GColorBits / 8, 1, GRefreshRate))
    {
        // Read back after a successful change, so the globals hold the size the viewport really
        // has rather than the one asked for.
        GetViewportSize(GSEKScreenX, GSEKScreenY);
    }
    SetState(QCS_Game);
    if (IsUseAutoSoulShot())
    {
        m_AutoSoulShots.Reset();
        m_nAutoSoulShotValue = 0;
    }
    // ReceiveCharacterInfo compares against these two names to ignore a character list that
    // arrives during play, so a renamed state has to change there too.
    SetUIState(GQvServerType == 3 ? TEXT("ArenaGamingState") : TEXT("GamingState"), 0);
    // When the handler already reports being in the game, the states above are still set, but the
    // entered event and the to-do list are not sent again.
    if (m_pEngine->GetNetworkHandler()->IsInGame())
        return;
    ExecuteUIEvent(LobbyGameEnteredEvent, FString());
    if (GQvTodoListOption && IsUseTodoList())
        OnReceiveTodoListStartOption();
    unguard;
}

void NConsoleWnd::ExecLobbyEvent(const TCHAR* EventName, INT bWithInstigator)
{
    guard(NConsoleWnd::ExecLobbyEvent);
    AQuorvanePlayerController* Actor = GetPlayerController();
    // Tested before the FName is built from the text. Without a controller or a name the event is
    // dropped silently.
    if (!Actor || !EventName)
        return;
    // The instigator is the player controller itself, or null when the caller asks for none.
    Actor->eventTriggerEvent(FName(EventName), bWithInstigator ? Actor : nullptr);
    unguard;
}

void NConsoleWnd::ExecLobbyNextEvent(const TCHAR* First, const TCHAR* Second, DWORD Value)
{
    guard(NConsoleWnd::ExecLobbyNextEvent);
    AQuorvanePlayerController* Actor = GetPlayerController();
    if (!Actor || !First || !Second)
        return;
    Actor->eventNextSceneEvent(FName(First), FName(Second), Value);
    unguard;
}

// Sends the time twice over: split into calendar fields, and as the unsplit number under
// ServerTime.
void NConsoleWnd::OnReceiveExEnterWorldPacket(SQWORD ServerTime)
{
    guard(NConsoleWnd::OnReceiveExEnterWorldPacket);
    INT Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    NWndUtil::ProcessTime(ServerTime, Year, Month, Day, Hour, Minute, Second);
    NCParam Param;
    Param.AddParam(TEXT("Year"), Year);
    Param.AddParam(TEXT("Month"), Month);
    Param.AddParam(TEXT("Day"), Day);
    Param.AddParam(TEXT("Hour"), Hour);
    Param.AddParam(TEXT("Min"), Minute);
    Param.AddParam(TEXT("Sec"), Second);
    Param.AddParam(TEXT("ServerTime"), ServerTime);
    ExecuteUIEvent(LobbyGameServerTimeEvent, Param.GetText());
    unguard;
}

namespace
{
// The lambda runs during static initialisation, and the constant exists only to trigger it. The
// order across source files is not defined then, so Register has to work before other files'
// globals are set up.
const UBOOL LobbyGameReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ReceiveCharacterSelectedPacket>(TEXT("ReceiveCharacterSelectedPacket")),
             ArgsReceiver<&NConsoleWnd::OnReceiveExEnterWorldPacket>(TEXT("OnReceiveExEnterWorldPacket")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
