// The console's side of the server list: the list handed to the scripts row by row, the server
// login request, the chosen server's age rating, and the game server closing the connection.
#include "GameData.h"
#include "GameEngine.h"
#include "NetworkHandler.h"
#include "ServerManager.h"
#include "Console/LoginEventIDs.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Controls/NCModalessDialogBox.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
constexpr INT ServerCloseDialogID = 28;
constexpr INT PlatformServerCloseDialogID = 75;
constexpr INT ServerClosedMessage = 127;
constexpr INT PlatformExitMessage = 6825;
constexpr INT ServerListAgeText15 = 462;
constexpr INT ServerListAgeText18 = 461;
constexpr INT ServerCloseContinueValue = 30;

// The key is written either way, so a row carries an explicit 0 when the server lacks the
// property.
void AddServerFlag(NCParam& Param, const TCHAR* Key, UBOOL bSet)
{
    Param.AddParam(Key, bSet ? 1 : 0);
}

// The key is left out when the mark does not apply, so a reader must take a missing key as no
// mark.
void AddServerMark(NCParam& Param, const TCHAR* Key, UBOOL bSet, const FString& Texture)
{
    if (bSet)
        Param.AddParam(Key, Texture);
}

// Builds one server's row as parameter text for ServerListRowEvent. Receivers find the values by
// key, so renaming a key here breaks their lookup.
FString ServerRowParam(const ServerManager& Servers, const ServerInfoData& Server)
{
    const ServerTextureNameManager& Marks = *ServerTextureNameManager::GetObjPtr();
    FString StateText;
    DWORD StateColor = 0;
    Server.GetServerState(StateText, StateColor);
    NCParam Param;
    Param.AddParam(TEXT("ID"), Server.ServerID);
    Param.AddParam(TEXT("Name"), Server.GetServerName());
    Param.AddParam(TEXT("State"), StateText);
    // StateColor holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8040 gives
    // 255, 128 and 64.
    Param.AddParam(TEXT("StateColorR"), static_cast<INT>((StateColor >> 16) & 0xFF));
    Param.AddParam(TEXT("StateColorG"), static_cast<INT>((StateColor >> 8) & 0xFF));
    Param.AddParam(TEXT("StateColorB"), static_cast<INT>(StateColor & 0xFF));
    Param.AddParam(TEXT("CharCnt"), Server.CharacterCount);
    Param.AddParam(TEXT("AgeLimit"), Server.AgeLimit);
    AddServerFlag(Param, TEXT("IsRelaxServer"), Server.IsRelaxServer());
    AddServerFlag(Param, TEXT("IsTestServer"), Server.IsTestServer());
    AddServerFlag(Param, TEXT("IsBroadServer"), Server.IsBroadServer());
    AddServerFlag(Param, TEXT("IsCreateRestrictServer"), Server.IsCreateRestrictServer());
    AddServerFlag(Param, TEXT("IsEventServer"), Server.IsEventServer());
    AddServerFlag(Param, TEXT("IsFreeServer"), Server.IsFreeServer());
    AddServerFlag(Param, TEXT("IsNewServer"), Server.IsNewServer());
    Param.AddParam(TEXT("IsForbiddenServer"), Servers.IsForbiddenServer(Server.ServerID));
    AddServerFlag(Param, TEXT("IsWorldRaidServer"), Server.IsWorldRaidServer());
    AddServerFlag(Param, TEXT("IsVintrelServer"), Server.IsVintrelServer());
    AddServerFlag(Param, TEXT("IsArenaServer"), Server.IsArenaServer());
    // Only limits of exactly 15 and 18 have a texture. For another value the key is omitted, while
    // AgeLimit still carries the number.
    if (Server.AgeLimit == 18 || Server.AgeLimit == 15)
        Param.AddParam(TEXT("AgeLimitTexName"), Server.AgeLimit == 18 ? Marks.AgeLimit18 : Marks.AgeLimit15);
    AddServerMark(Param, TEXT("RelaxServerTexName"), Server.IsRelaxServer(), Marks.RelaxServer);
    AddServerMark(Param, TEXT("CreateRestrictServerTexName"), Server.IsCreateRestrictServer(), Marks.CreateRestrictServer);
    AddServerMark(Param, TEXT("EventServerTexName"), Server.IsEventServer(), Marks.EventServer);
    AddServerMark(Param, TEXT("FreeServerTexName"), Server.IsFreeServer(), Marks.FreeServer);
    AddServerMark(Param, TEXT("VintrelServerTexName"), Server.IsVintrelServer(), Marks.VintrelServer);
    return Param.GetText();
}
}

void NConsoleWnd::ReceiveServerList()
{
    guard(NConsoleWnd::ReceiveServerList);
    SetUIState(TEXT("ServerListState"), 0);
    unguard;
}

// Sends the list as a start event, one event per server and an end event. An empty list still
// sends the start and the end.
void NConsoleWnd::SendServerListToUI(UBOOL bSort)
{
    guard(NConsoleWnd::SendServerListToUI);
    ServerManager& Servers = *ServerManager::GetObjPtr();
    // The sort has to run before the ids are read below, or it could not affect the order of the
    // rows.
    if (bSort)
        Servers.SortRecommandServer();
    ExecuteUIEvent(ServerListStartEvent, FString());
    for (const INT ID : Servers.GetServerIDs())
    {
        // An id without server data is skipped and produces no row.
        if (const ServerInfoData* Server = Servers.GetServerInfoData(ID))
            ExecuteUIEvent(ServerListRowEvent, ServerRowParam(Servers, *Server));
    }
    ExecuteUIEvent(ServerListEndEvent, FString());
    unguard;
}

INT NConsoleWnd::RequestServerLogin(QvParamStack& Stack)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestServerLogin(Stack) : 0;
}

// Converts the current server's limit to an age-limit code and hands it to the INT overload, which
// stores and announces it. Without data for the current server the old code stays in place.
void NConsoleWnd::SendCurrentServerAgeLimitToUI()
{
    guard(NConsoleWnd::SendCurrentServerAgeLimitToUI);
    ServerManager& Servers = *ServerManager::GetObjPtr();
    const ServerInfoData* Server = Servers.GetServerInfoData(Servers.GetCurrentServerID());
    if (!Server)
        return;
    SetServerAgeLimit(ServerAgeLimitCode(Server->AgeLimit));
    unguard;
}

// Maps a displayed age text to a code: the text for 15 gives 0, the text for 18 gives 1, other
// text gives 2. It compares against the system strings, so the text must match them exactly.
void NConsoleWnd::SetServerAgeLimit(const FString& AgeText)
{
    const FString Text15 = GQvGameData ? GQvGameData->GetSystemString(ServerListAgeText15) : FString();
    const FString Text18 = GQvGameData ? GQvGameData->GetSystemString(ServerListAgeText18) : FString();
    SetServerAgeLimit(AgeText == Text15 ? 0 : AgeText == Text18 ? 1 : 2);
}

// Decides by the name of the current UI state. ContinueServerClose uses the answer to choose
// between going back to the login and disconnecting.
INT NConsoleWnd::IsInTheLobbyMap()
{
    static const TCHAR* const LobbyStates[] = {TEXT("LogInWaitState"), TEXT("CharacterSelectState"),
                                               TEXT("EulaMsgState"), TEXT("ChinaWarnMsgState"), TEXT("ServerListState")};
    for (const TCHAR* State : LobbyStates)
    {
        if (GetUIState() == FString(State))
            return 1;
    }
    return 0;
}

// Tries three cases in order: platform login, whatever Kind is; then in game; then the console's
// modeless box. In the last two, Kind 0 to 3 adds the closed message, so Kind 2 has the text and
// Kind 4 does not.
void NConsoleWnd::ServerClose(INT Kind)
{
    guard(NConsoleWnd::ServerClose);
    const UBOOL bInGame = GetState() == QCS_Game;
    const UBOOL bHasMessage = Kind >= 0 && Kind <= 3;
    NCDialogBoxInfo Info;
    if (GQvUseTokenAutoLogin || GQvUseSteamUI)
    {
        Info.DialogID = PlatformServerCloseDialogID;
        Info.bFirstDialog = 1;
        Info.SetMessage(bInGame ? ServerClosedMessage : PlatformExitMessage);
        ShowDialogBox(&Info);
        return;
    }
    Info.DialogID = ServerCloseDialogID;
    if (bHasMessage)
        Info.SetMessage(ServerClosedMessage);
    if (bInGame)
    {
        Info.bFirstDialog = 1;
        ShowDialogBox(&Info);
        return;
    }
    // Outside the game the question shows even without a message: it is the way back.
    NCModalessDialogBox* Box = m_pConsole ? m_pConsole->GetModalessDialogBox(1) : nullptr;
    if (!Box)
        return;
    Box->SetDialogBox(Info);
    Box->ShowWindow();
    unguard;
}

void NConsoleWnd::ContinueServerClose()
{
    guard(NConsoleWnd::ContinueServerClose);
    if (!m_pEngine)
        return;
    UNetworkHandler* Network = m_pEngine->GetNetworkHandler();
    // Clears bit 0 and keeps the others, so 5 becomes 4. This comes before the branch, so both
    // ways out leave the bit cleared.
    Network->ServerCloseFlags &= ~1u;
    if (IsInTheLobbyMap())
    {
        GotoLogin();
        return;
    }
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(ServerCloseContinueValue));
    // The request must go out before RequestDisconnect, which asks for the connection it travels
    // on to be closed.
    Network->RequestWithStack(TEXT("ContinueServerClose"), Stack);
    Network->RequestDisconnect();
    unguard;
}

namespace
{
// The server list's arrival and end (its servers are the engine's server manager's), and the game
// server closing the connection.
const UBOOL ServerListReceiversRegistered = [] {
    // Runs during static initialisation, so the registry must already be usable then. Each entry
    // ties a receiver name to a console method; a new receiver needs an entry here.
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ReceiveServerList>(TEXT("ReceiveServerList")),
             ArgsReceiver<&NConsoleWnd::EndServerList>(TEXT("EndServerList")),
             ArgsReceiver<&NConsoleWnd::ServerClose>(TEXT("ServerClose")),
         })
        NCReceiverRegistry::Register(Entry);
    // The value carries no information; the constant exists so that its initialiser performs the
    // registration.
    return 1;
}();
}
