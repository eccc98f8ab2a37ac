// NConsoleWnd: the lobby's character creation, name check, deletion and restoration, and the
// secondary password of the account, as requests to the network object and the server's answers.
#include "Console/NConsoleWnd.h"

#include "GameData.h"
#include "GameEngine.h"
#include "LobbyGlobals.h"
#include "NetworkHandler.h"
#include "OptionGlobals.h"
#include "Console/CharacterCreateEventIDs.h"
#include "Console/NCLobbyWnd.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// Compared with the Kind given to AcceptNewCharacter. It lies outside the refusal tables, whose
// kinds start at 0, so acceptance and refusal can't be confused.
constexpr INT CharacterCreateAcceptedKind = -1;
constexpr INT CharacterCreateFailedMessage = 128;
constexpr INT CharacterDeleteBackToLobbyType = 4;

// A refusal of the server: the system message shown and the UI event raised (0: none).
struct FCharacterCreateRefusal
{
    // The server's reason code and the search key in the tables below. The same code can be listed
    // in one table and absent from the other, as 2, 3 and 4 are.
    INT Kind;
    INT Message;
    INT Event;
};

// Answers to the request to enter the creation screen, used by AcceptNewCharacter. A kind without
// a row, such as 2, produces neither message nor event.
constexpr FCharacterCreateRefusal NewCharacterRefusals[] = {
    {0, CharacterCreateFailedMessage, 0},
    {1, 77, CharacterCreateNameRefusedEvent},
    {5, 1882, CharacterCreateRefusedEvent},
    {6, 2037, CharacterCreateRefusedEvent},
    {8, 4053, CharacterCreateRefusedEvent},
};

// Answers to a submitted character, used by RefuseCharacterCreate.
constexpr FCharacterCreateRefusal CreateRefusals[] = {
    {0, CharacterCreateFailedMessage, 0},
    {1, 77, CharacterCreateNameRefusedEvent},
    {2, 79, CharacterCreateRefusedEvent},
    {3, 80, CharacterCreateRefusedEvent},
    {4, 204, CharacterCreateRefusedEvent},
    {5, 1882, CharacterCreateRefusedEvent},
    {6, 2037, CharacterCreateRefusedEvent},
};

// Count is deduced from the array, so both tables share this search without passing a size. The
// first matching row wins: kind 1 shows message 77 and raises CharacterCreateNameRefusedEvent,
// while kind 0 shows message 128 and raises nothing because its event is 0. An unlisted kind
// leaves the loop without any effect.
template <size_t Count>
void CharacterCreateReportRefusal(NConsoleWnd& Console, const FCharacterCreateRefusal (&Table)[Count], INT Kind)
{
    for (const FCharacterCreateRefusal& Refusal : Table)
    {
        if (Refusal.Kind != Kind)
            continue;
        Console.SendMessageToUIMessageWnd(GQvGameData->GetSystemMsgFormat(Refusal.Message));
        if (Refusal.Event)
            ExecuteUIEvent(Refusal.Event, FString());
        return;
    }
}

// The secondary password's answers go to the script windows only.
void CharacterCreateRaiseAuthEvent(INT EventID, const NCParam& Param)
{
    XMLUIManager::GetObj()->ExecuteUIEvent(EventID, Param.GetText());
}

// Builds names such as "SystemMsg_e.char_creation"; the "e" gives way to GCountryCode when
// GIsNative is set. The string is returned by value, so callers dereference it within the call
// that uses it, while the temporary still lives.
FString CharacterCreateVoice(const TCHAR* Name)
{
    return FString::Printf(TEXT("SystemMsg_%s.%s"), GIsNative ? GCountryCode : TEXT("e"), Name);
}

void CharacterCreateRaiseAuthError(INT Code)
{
    NCParam Param;
    Param.AddParam(TEXT("ErrorCode"), Code);
    CharacterCreateRaiseAuthEvent(SecondaryAuthErrorEvent, Param);
}

// A longer password is dropped silently.
UBOOL CharacterCreateIsPasswordAllowed(const FString& Password)
{
    // A password of exactly the maximum length still passes.
    return Password.Len() <= NConsoleWnd::MaxSecondaryPasswordLength;
}
}

// The lobby window is told of the answer before the outcome is examined, so it hears of refusals
// too. Acceptance sets up the creation scene and returns early; every other kind falls through to
// character selection.
void NConsoleWnd::AcceptNewCharacter(INT Kind)
{
    guard(NConsoleWnd::AcceptNewCharacter);
    if (NCLobbyWnd* Lobby = GetLobbyWnd())
        Lobby->OnReceiveNewCharacter();
    if (Kind == CharacterCreateAcceptedKind)
    {
        SetUIState(TEXT("CharacterCreateState"), 0);
        MoveCameraByState(QCS_None, QCS_CharacterCreate);
        SetEnvTypeByState(QCS_CharacterCreate);
        SetState(QCS_CharacterCreate);
        PlayConsoleVoice(*CharacterCreateVoice(TEXT("char_creation")));
        InitializeDefaultCharacters();
        NCParam Param;
        Param.AddParam(TEXT("Description"), GQvGameData->GetSystemString(0));
        ExecuteUIEvent(CharacterCreateScreenEvent, Param.GetText());
        return;
    }
    // The state goes back to selection even when the kind has no row in the table and nothing is
    // shown.
    SetState(QCS_CharacterSelect);
    SetEnvTypeByState(QCS_CharacterSelect);
    CharacterCreateReportRefusal(*this, NewCharacterRefusals, Kind);
    unguard;
}

// The state changes to QCS_MapChange only if the network handler reports the request as sent with
// a nonzero result. On 0 the player stays where they were. RefuseCharacterCreate later undoes this
// change.
INT NConsoleWnd::RequestCharacterCreate(FCharacterCreateRecord Character)
{
    guard(NConsoleWnd::RequestCharacterCreate);
    if (!m_pEngine || !m_pEngine->GetNetworkHandler()->RequestCharacterCreate(Character))
        return 0;
    SetState(QCS_MapChange);
    return 1;
    unguard;
}

// Success and failure differ only in the voice or message; the cleanup, map change and new list
// request run for both. The return value is that of the list request, not of the creation.
INT NConsoleWnd::AcceptCharacterCreate(INT bSuccess)
{
    guard(NConsoleWnd::AcceptCharacterCreate);
    if (bSuccess)
        PlayConsoleVoice(*CharacterCreateVoice(TEXT("char_lobby")));
    else
        SendMessageToUIMessageWnd(GQvGameData->GetSystemMsgFormat(CharacterCreateFailedMessage));
    // Either the console or its creation window may be absent, in which case there is nothing to
    // clear.
    if (NCWnd* CreationWnd = m_pConsole ? m_pConsole->GetNativeWindows().PawnCreateWnd : nullptr)
        CreationWnd->Clear();
    MapChange();
    ClearAllDefaultCharacters();
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestCharacterList() : 0;
    unguard;
}

void NConsoleWnd::SuccessNewCharacter()
{
    guard(NConsoleWnd::SuccessNewCharacter);
    NCLobbyWnd::ClearCharacterName();
    ClearAllLobbyCharacter();
    SetState(QCS_MapChange);
    SetUIState(TEXT("LoadingState"), 0);
    unguard;
}

void NConsoleWnd::RefuseCharacterCreate(UINT Reason)
{
    guard(NConsoleWnd::RefuseCharacterCreate);
    // Reason is unsigned while the table uses INT. Values above MAXINT would turn negative in the
    // cast (0xFFFFFFFF becomes -1), so they skip the lookup, yet the state below still returns to
    // creation.
    if (Reason <= static_cast<UINT>(MAXINT))
        CharacterCreateReportRefusal(*this, CreateRefusals, static_cast<INT>(Reason));
    SetState(QCS_CharacterCreate);
    unguard;
}

INT NConsoleWnd::RequestCharacterNameCreatable(const FString& Name)
{
    guard(NConsoleWnd::RequestCharacterNameCreatable);
    // A name outside 1 to 24 characters is not sent, and nothing is reported.
    if (Name.Len() < 1 || Name.Len() > MaxCharacterNameLength)
        return 0;
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestCharacterNameCreatable(Name) : 0;
    unguard;
}

void NConsoleWnd::OnCharacterNameCreatable(UINT FailType)
{
    NCParam Param;
    // The code is forwarded without being judged here, so whoever handles the event must tell a
    // usable name from a refused one.
    Param.AddParam(TEXT("CreateFailType"), static_cast<INT>(FailType));
    ExecuteUIEvent(CharacterNameCreatableEvent, Param.GetText());
}

INT NConsoleWnd::RequestCharacterRestore(INT LobbyIndex)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestCharacterRestore(LobbyIndex) : 0;
}

// The event is raised for each type, but only type 4 also moves the console back to character
// selection.
void NConsoleWnd::AcceptCharacterDelete(INT Type)
{
    guard(NConsoleWnd::AcceptCharacterDelete);
    NCParam Param;
    Param.AddParam(TEXT("type"), Type);
    ExecuteUIEvent(CharacterDeleteEvent, Param.GetText());
    if (Type != CharacterDeleteBackToLobbyType)
        return;
    SetState(QCS_CharacterSelect);
    SetEnvTypeByState(QCS_CharacterSelect);
    unguard;
}

INT NConsoleWnd::RequestSecondaryAuthCreate(const FString& Password)
{
    guard(NConsoleWnd::RequestSecondaryAuthCreate);
    if (!CharacterCreateIsPasswordAllowed(Password) || !m_pEngine)
        return 0;
    // Creation and modification share one network call: 0 with no second password creates, 2 with
    // a pointer to the new password modifies.
    return m_pEngine->GetNetworkHandler()->RequestSecondaryAuthCreateOrModify(0, Password, nullptr);
    unguard;
}

INT NConsoleWnd::RequestSecondaryAuthModify(const FString& OldPassword, const FString& NewPassword)
{
    guard(NConsoleWnd::RequestSecondaryAuthModify);
    // Both passwords must fit the limit, otherwise nothing is sent and 0 is returned.
    if (!CharacterCreateIsPasswordAllowed(OldPassword) || !CharacterCreateIsPasswordAllowed(NewPassword) || !m_pEngine)
        return 0;
    return m_pEngine->GetNetworkHandler()->RequestSecondaryAuthCreateOrModify(2, OldPassword, &NewPassword);
    unguard;
}

INT NConsoleWnd::RequestSecondaryAuthVerify(const FString& Password)
{
    guard(NConsoleWnd::RequestSecondaryAuthVerify);
    if (!CharacterCreateIsPasswordAllowed(Password) || !m_pEngine)
        return 0;
    return m_pEngine->GetNetworkHandler()->RequestSecondaryAuthVerify(Password);
    unguard;
}

// Type uses the values 0 and 2 that the create and modify requests pass. Kind 0 reports Type to
// the windows, 1 depends on Type, 2 shuts the client down, and any other kind is raised as an
// error code.
void NConsoleWnd::OnExSecondaryAuthAck(INT Type, INT Kind, UINT Count)
{
    guard(NConsoleWnd::OnExSecondaryAuthAck);
    NCParam Param;
    switch (Kind)
    {
    case 0:
        Param.AddParam(TEXT("Type"), Type);
        CharacterCreateRaiseAuthEvent(SecondaryAuthAckEvent, Param);
        break;
    case 1:
        // Other types raise no event for this kind.
        if (Type != 0 && Type != 2)
            break;
        Param.AddParam(TEXT("Result"), 1);
        Param.AddParam(TEXT("Count"), static_cast<INT>(Count));
        // Type 2 raises the same event as a failed verification, but with Result as well as Count;
        // OnExSecondaryAuthVerify sends Count alone.
        CharacterCreateRaiseAuthEvent(Type == 0 ? SecondaryAuthCreatedEvent : SecondaryAuthVerifyFailedEvent, Param);
        break;
    case 2:
        ShutDownForSecondaryAuth(0);
        break;
    default:
        CharacterCreateRaiseAuthError(Kind);
        break;
    }
    unguard;
}

void NConsoleWnd::OnExSecondaryAuthVerify(INT Kind, UINT Count)
{
    guard(NConsoleWnd::OnExSecondaryAuthVerify);
    NCParam Param;
    switch (Kind)
    {
    case 0:
        // Kind 0 ends the password step in the lobby; without a lobby window the answer has no
        // effect.
        if (NCLobbyWnd* Lobby = GetLobbyWnd())
            Lobby->SecondaryAuthEndProcess();
        break;
    case 1:
        Param.AddParam(TEXT("Count"), static_cast<INT>(Count));
        CharacterCreateRaiseAuthEvent(SecondaryAuthVerifyFailedEvent, Param);
        break;
    case 2:
        ShutDownForSecondaryAuth(0);
        break;
    default:
        CharacterCreateRaiseAuthError(Kind);
        break;
    }
    unguard;
}

// The kinds are numbered differently from the other two answers: here 2 ends the password step,
// whereas there it shuts the client down.
void NConsoleWnd::OnExSecondaryAuthCheck(INT Kind, INT Value)
{
    guard(NConsoleWnd::OnExSecondaryAuthCheck);
    switch (Kind)
    {
    case 0:
        CharacterCreateRaiseAuthEvent(SecondaryAuthCreateEvent, NCParam());
        break;
    case 1:
        // A positive Value is handed on as the Seconds of the shutdown, so 600 gives 600. Zero or
        // less asks for the password again instead.
        if (Value > 0)
            ShutDownForSecondaryAuth(Value);
        else
            CharacterCreateRaiseAuthEvent(SecondaryAuthCheckAgainEvent, NCParam());
        break;
    case 2:
        if (NCLobbyWnd* Lobby = GetLobbyWnd())
            Lobby->SecondaryAuthEndProcess();
        break;
    default:
        CharacterCreateRaiseAuthError(Kind);
        break;
    }
    unguard;
}

// Seconds is 0 when called from the ack and verify answers, and positive from the check answer.
// Without a lobby window nothing happens.
void NConsoleWnd::ShutDownForSecondaryAuth(INT Seconds)
{
    if (NCLobbyWnd* Lobby = GetLobbyWnd())
        Lobby->SecondaryAuthShutDownClient(Seconds);
}
