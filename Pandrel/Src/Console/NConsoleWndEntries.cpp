// Small entries of the console: host queries, the login's acceptance, the Flash UI's frame steps,
// NPC speech, the board and link requests, auto soulshots and the keyboard movement commands.
#include "Flash/GFxUIManager.h"
#include "Chat/NCChatManager.h"
#include "GameData.h"
#include "GameEngine.h"
#include "GameData/NCDataManager.h"
#include "Console/NConsoleWnd.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Loader/XMLUIManager.h"

#include <limits>

namespace
{
// The input object's action state while a movement command runs: pressed and released.
constexpr INT KeyboardActionPress = 1;
constexpr INT KeyboardActionRelease = 3;

// NPC ids travel with this added in the speech of an NPC.
constexpr INT NpcSpeechIdBase = 1000000;

// Returns null without an engine, so callers need to test only the viewport for null.
UViewport* EntriesFirstViewport(UGameEngine* Engine)
{
    return Engine ? Engine->GetFirstViewport() : nullptr;
}
}

// Without an engine or a viewport the answer is 0, the same as for a windowed client.
INT NConsoleWnd::IsFullScreen()
{
    UViewport* Viewport = EntriesFirstViewport(m_pEngine);
    return Viewport && Viewport->IsFullscreen();
}

// Runs the viewport's own ENDFULLSCREEN command with its output going to the log, and hands back
// that command's result, or 0 when there is no viewport.
INT NConsoleWnd::EndFullScreen()
{
    guard(NConsoleWnd::EndFullScreen);
    UViewport* Viewport = EntriesFirstViewport(m_pEngine);
    return Viewport ? Viewport->Exec(TEXT("ENDFULLSCREEN"), *GLog) : 0;
    unguard;
}

NCWnd* NConsoleWnd::FindXMLControl(const FString& Name)
{
    return XMLUIManager::GetObjPtr()->FindControl(Name, nullptr, 0, 0, 1);
}

void NConsoleWnd::OnLoginOK()
{
    guard(NConsoleWnd::OnLoginOK);
    ExecuteUIEvent(LoginOKEvent, FString());
    unguard;
}

void NConsoleWnd::RenderPureFlashes()
{
    if (GGFxEnable)
        GFxUIManager::GetObjPtr()->RenderPureFlashes();
}

void NConsoleWnd::ConsolePostUpdate()
{
    if (GGFxEnable)
        GFxUIManager::GetObjPtr()->UpdateFlashObjectsForUnload();
}

// The reads must stay in this order, since each takes the next value from the stack. They match
// the "iiit" format registered for this receiver at the end of the file: three integers, then the
// text.
INT NConsoleWnd::OnNPCSay(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnNPCSay);
    const INT SenderID = static_cast<INT>(Stack.Top());
    const INT Kind = static_cast<INT>(Stack.Top());
    const INT NpcID = static_cast<INT>(Stack.Top());
    const FString Text = Stack.TopText();
    // Leaves before the name lookup, so an empty text or a missing chat manager adds no chat line
    // and gives 0.
    if (Text.IsEmpty() || !m_pChatManager)
        return 0;
    // An id too small to have the base added names nobody.
    const SQWORD SpeakerID = static_cast<SQWORD>(NpcID) - NpcSpeechIdBase;
    // Takes the base off again: 1012345 looks up NPC 12345. The subtraction runs in 64 bits
    // because an id near the lowest INT would overflow; -2147000000 gives -2148000000, which no
    // longer fits an INT, so the name stays empty instead of being cast.
    const FString NpcName = GQvGameData && SpeakerID >= std::numeric_limits<INT>::min()
                                ? GQvGameData->GetNpcName(static_cast<INT>(SpeakerID))
                                : FString();
    // The last argument is the id as received, with the base still added; only the name lookup
    // uses the reduced one.
    m_pChatManager->AddChatMessage(SenderID, NpcName, Text, Kind, 0, -1, NpcID);
    return 1;
    unguard;
}

// Kind selects the table in which ID is looked up: 1 items, 2 NPCs, 3 the names from GetMSName, 4
// quests. ID2 matters only for quests. An unknown kind or a name that is not found as a pointer
// gives an empty string.
FString NConsoleWnd::GetNameBySayFStrIDType(INT Kind, INT ID, INT ID2)
{
    guard(NConsoleWnd::GetNameBySayFStrIDType);
    switch (Kind)
    {
    case 1:
    {
        const TCHAR* Name = GetItemName(ID);
        return Name ? FString(Name) : FString();
    }
    case 2:
        return GQvGameData ? GQvGameData->GetNpcName(ID) : FString();
    case 3:
    {
        const TCHAR* Name = GetMSName(ID, 1, 0);
        return Name ? FString(Name) : FString();
    }
    case 4:
        return GetQuestName(ID, ID2);
    default:
        return FString();
    }
    unguard;
}

// Passes the caller's stack on unchanged; the network handler picks the request by its name
// string. Without an engine nothing is sent and the result is 0.
INT NConsoleWnd::RequestBBSWrite(QvParamStack& Stack)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestBBSWrite"), Stack) : 0;
}

INT NConsoleWnd::RequestLinkHtml(QvParamStack& Stack)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestLinkHtml"), Stack) : 0;
}

INT NConsoleWnd::RequestTutorialLinkHtml(QvParamStack& Stack)
{
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithStack(TEXT("RequestTutorialLinkHtml"), Stack) : 0;
}

// Auto soulshots.

UBOOL NConsoleWnd::IsUseAutoSoulShot()
{
    // Server types 1 and 2 each have their own switch; with another type the feature counts as
    // off.
    if (GQvServerType == 1)
        return GQvUseAutoEquipSoulShotLive;
    return GQvServerType == 2 ? GQvUseAutoEquipSoulShotVintrel : 0;
}

INT NConsoleWnd::IsAutoSoulShotCooling(INT Kind) const
{
    // Cooling is derived from the remaining time alone, so it ends as soon as that reaches zero.
    return GetAutoSoulShotCoolTime(Kind) > 0.f;
}

void NConsoleWnd::SetAutoSoulShotCoolTime(INT Kind, FLOAT Seconds)
{
    m_AutoSoulShots.SetCoolDown(Kind, Seconds);
}

INT NConsoleWnd::GetAutoSoulShotState(INT Kind) const
{
    // The state is looked up one above Kind, while the cool-down calls pass Kind as it is: Kind 0
    // reads state 1 but cool-down 0.
    return m_AutoSoulShots.GetState(Kind + 1);
}

FLOAT NConsoleWnd::GetAutoSoulShotCoolTime(INT Kind) const
{
    return m_AutoSoulShots.GetCoolDown(Kind);
}

// Keyboard movement.

INT NConsoleWnd::ExecuteKeyboardShortcutCommand(const FString& Alias, INT Key, DOUBLE Amount)
{
    guard(NConsoleWnd::ExecuteKeyboardShortcutCommand);
    const TCHAR* Run = nullptr;
    INT ActionState = 0;
    // Each entry has one alias that starts a movement and one that stops it; the first match wins.
    // The loop needs a reference because the match writes the key into the entry itself.
    for (KeyboardInputCommand& Command : m_KeyboardCommands)
    {
        if (Alias == Command.Command)
        {
            // Remembers which key started the movement; the stop alias sets it back to 0. This
            // happens before the input object is looked up, so it holds even if the call then
            // returns 0.
            Command.Key = Key;
            Run = Command.Press;
            ActionState = KeyboardActionPress;
            break;
        }
        if (Alias == Command.Stop)
        {
            Command.Key = 0;
            Run = Command.Release;
            ActionState = KeyboardActionRelease;
            break;
        }
    }
    // An alias outside the table leaves here, before macros are stopped or the input object is
    // touched.
    if (!Run)
        return 0;
    // A movement the player starts takes over from any running macro.
    if (ActionState == KeyboardActionPress && m_pDataManager)
        m_pDataManager->MacroStopAllExecution();
    UViewport* Viewport = EntriesFirstViewport(m_pEngine);
    UInput* Input = Viewport ? Viewport->GetInput() : nullptr;
    if (!Input)
        return 0;
    // The action state and delta must be set before Exec, which is given only the command and the
    // log. Both are cleared afterwards so that a later command does not run with this one's press
    // or amount.
    Input->ActionState = ActionState;
    Input->Delta = static_cast<FLOAT>(Amount);
    Input->Exec(Run, *GLog);
    Input->ActionState = 0;
    Input->Delta = 0.f;
    return 1;
    unguard;
}

namespace
{
// An NPC's speech: the speaker's object id, the chat kind, the NPC id plus 1,000,000, the text.
const UBOOL NpcSayReceiverRegistered = NCReceiverRegistry::Register(FReceiverEntry{
    TEXT("OnNPCSay"), TEXT("iiit"), [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) { Console.OnNPCSay(Stack); }});
}
