// The console's small social operations: the couple action, the account's ban information, the
// forced character rename (dialog 71 in game, the lobby window outside), the tutorial list, linked
// item data, the PC cafe coupon window, the chat-selection prompt and a few one-line queries.
#include "Console/NCLobbyWnd.h"
#include "Console/NCOptionManager.h"
#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Flash/GFxParamObject.h"
#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "GameData/NServerItemManager.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PartyEventIDs.h"
#include "Window/NCParam.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/UIEvent.h"

namespace
{
// Receives small server messages and shows them as UI events, a Flash event or a dialog box, and
// sends the player's requests back through the engine's network handler. The receivers that unpack
// a QvParamStack read every value first and act after Values.IsValid() holds, so a malformed
// message has no effect. The requests share one macro that answers 0 when there is no engine. The
// table at the end ties message names to methods during static initialisation; a handler's reads
// and its type string there must change together.
constexpr INT SecondsPerHour = 3600;
const TCHAR* const CommunicationSection = TEXT("CommunIcation");
const TCHAR* const ChattingSelectModeKey = TEXT("EnterChattingSelectMode");
const TCHAR* const OptionIni = TEXT("Option.ini");
}

void NConsoleWnd::OnExNeedToChangeName(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExNeedToChangeName);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExNeedToChangeName"));
    const INT bInGame = Values.ReadInt();
    const INT Kind = Values.ReadInt();
    const FString Name = Values.ReadText();
    if (!Values.IsValid())
        return;
    // Outside the game nothing below applies, and the message is dropped when no lobby window
    // exists.
    if (!bInGame)
    {
        if (NCLobbyWnd* Lobby = GetLobbyWnd())
            Lobby->NeedToChangeName(Kind, Name);
        return;
    }
    NCDialogBoxInfo Info;
    Info.DialogID = ChangeNameDialogID;
    Info.bFirstDialog = 1;
    Info.bUseEditBox = 1;
    Info.EditType = 0;
    Info.Reserved[0] = 1;
    Info.Reserved[1] = 0;
    // Kind travels with the question in Reserved[2] and also chooses the message further down.
    Info.Reserved[2] = Kind;
    Info.EditText = Name;
    // The name offered is kept with the question: an invalid answer offers it again.
    Info.SetReserved(*Name);
    // A nonzero Kind shows a fixed system message. Kind 0 composes the prompt instead, with the
    // name as its first argument and the other four left empty.
    if (Kind != 0)
        Info.SetMessage(ChangeNameKindMsg);
    else
    {
        FString Prompt;
        MakeFullSystemMsg(Prompt, GQvGameData->GetSystemMsgFormat(RenamePromptMsg), Name, FString(), FString(),
                          FString(), FString());
        Info.SetComposedMessage(Prompt);
    }
    ShowDialogBox(&Info);
    unguard;
}

// Passes both values on unchanged; without a main virtual window the answer is 0.
INT NConsoleWnd::IsInterfaceFocused(INT First, INT Second)
{
    guard(NConsoleWnd::IsInterfaceFocused);
    return m_pVirtualWndMain ? m_pVirtualWndMain->IsInterfaceFocused(First, Second) : 0;
    unguard;
}

void NConsoleWnd::SetTutorialList(const BYTE* Block)
{
    guard(NConsoleWnd::SetTutorialList);
    // TutorialListInit receives a bare pointer without a length, so Block must hold
    // NCDataManager::TutorialListBytes bytes. The receiver table names that size for the message;
    // a direct caller has to ensure it.
    if (m_pDataManager && Block)
        m_pDataManager->TutorialListInit(Block);
    unguard;
}

// The returned 1 is fixed and tells nothing about what the item manager did with the record.
INT NConsoleWnd::AddItemLinkData(const ItemSlotRecord& Item)
{
    guard(NConsoleWnd::AddItemLinkData);
    NServerItemManager::GetObj()->AddServerItemData(Item);
    return 1;
    unguard;
}

void NConsoleWnd::OnShowPCCafeCouponShowUI()
{
    guard(NConsoleWnd::OnShowPCCafeCouponShowUI);
    ExecuteUIEvent(PCCafeCouponEvent, FString());
    unguard;
}

INT NConsoleWnd::HasItemOfClass(INT ClassID)
{
    guard(NConsoleWnd::HasItemOfClass);
    // The conditional binds last, so this reads as (manager exists and server ID > 0) ? 1 : 0. An
    // ID of 0 or below, or a missing inventory manager, means the item is not held.
    return m_pInventoryManager && m_pInventoryManager->GetServerID(ClassID) > 0 ? 1 : 0;
    unguard;
}

// The two values are forwarded under their key names without being checked or interpreted here.
void NConsoleWnd::OnTypeAndValue(INT Type, INT Value)
{
    guard(NConsoleWnd::OnTypeAndValue);
    NCParam Param;
    Param.AddParam(TEXT("Type"), Type);
    Param.AddParam(TEXT("Value"), Value);
    ExecuteUIEvent(TypeAndValueEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ShowChatSelectionPrompt()
{
    guard(NConsoleWnd::ShowChatSelectionPrompt);
    // The prompt appears when the localization asks for it and the mode flag is not yet set.
    // Because the flag is set below, a second call returns here.
    if (!GQvLocalizationEnterChattingSelectMode || GIsEnterChattingSelectMode)
        return;
    ExecuteUIEvent(ChatSelectionPromptEvent, FString());
    GIsEnterChattingSelectMode = 1;
    // The choice is stored as an option as well as in the global flag, and the flush that follows
    // writes the cached settings out instead of leaving them in memory.
    NCOptionManager::GetObj()->SetOptionBool(CommunicationSection, ChattingSelectModeKey, 1);
    GConfig->Flush(0, OptionIni);
    unguard;
}

void NConsoleWnd::ShowAskCoupleAction(INT ActionID, INT RequestUserID)
{
    guard(NConsoleWnd::ShowAskCoupleAction);
    NCParam Param;
    // The key spellings, including the lower-case start of requestUserID, are what the event's
    // reader has to look up.
    Param.AddParam(TEXT("ActionID"), ActionID);
    Param.AddParam(TEXT("requestUserID"), RequestUserID);
    ExecuteUIEvent(CoupleActionAskEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReceiveUserBanInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveUserBanInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveUserBanInfo"));
    const INT Status = Values.ReadInt();
    const INT Date = Values.ReadInt();
    const INT End = Values.ReadInt();
    const INT Duration = Values.ReadInt();
    FString Comment = Values.ReadText();
    if (!Values.IsValid())
        return;
    // An empty comment is replaced with a default text from the game data, so the window has a
    // reason to show.
    if (Comment.IsEmpty())
        Comment = GQvGameData->GetSystemString(DefaultBanCommentString);
    GFxParamObject Params;
    Params.AddMember("BanStatus", Status);
    Params.AddMember("BanDate", Date);
    // Whole hours, rounded down but never below 1: 7200 gives 2, 5400 gives 1, and 1800, 0 or a
    // negative duration also give 1.
    Params.AddMember("BanHour", Duration >= SecondsPerHour ? Duration / SecondsPerHour : 1);
    Params.AddMember("BanEnd", End);
    Params.AddMember("Comment", Comment);
    ExecuteGFxEvent(UserBanInfoEvent, &Params);
    unguard;
}

// Call is pasted after the arrow, so it must be a method call on the network handler. Its
// arguments are not evaluated when m_pEngine is null, and the macro works only inside members that
// can see m_pEngine.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestUserBanInfo(INT CharacterID)
{
    guard(NConsoleWnd::RequestUserBanInfo);
    // An ID of 0 stands for the character selected in the lobby. When no character is selected
    // there, 0 itself is sent.
    if (CharacterID == 0)
    {
        const User* Selected = GetLobbyUser(GetLobbySelectedIndex());
        if (Selected)
            CharacterID = Selected->CharacterID;
    }
    return NETWORK_OR_ZERO(RequestUserBanInfo(CharacterID));
    unguard;
}

INT NConsoleWnd::RequestBuySellUIClose()
{
    guard(NConsoleWnd::RequestBuySellUIClose);
    return NETWORK_OR_ZERO(Request(TEXT("RequestBuySellUIClose")));
    unguard;
}

INT NConsoleWnd::AnswerCoupleAction(INT First, INT Second, INT Third)
{
    guard(NConsoleWnd::AnswerCoupleAction);
    QvParamStack Stack;
    // The values are widened to 64 bits and pushed in parameter order, which is the order in which
    // the receiving side finds them.
    for (const INT Value : {First, Second, Third})
        Stack.PushBack(static_cast<SQWORD>(Value));
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("AnswerCoupleAction"), Stack));
    unguard;
}

// The caller's stack is handed on as it is, so its contents and order are the caller's
// responsibility.
INT NConsoleWnd::RequestExSetTutorial(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestExSetTutorial);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestExSetTutorial"), Stack));
    unguard;
}

INT NConsoleWnd::RequestChangeCharacterName(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestChangeCharacterName);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestChangeCharacterName"), Stack));
    unguard;
}

namespace
{
// The lambda runs while this constant is initialised, which registers the receivers without an
// explicit call. The type strings mirror the reads: "iit" is two integers and a text for the
// rename, "iiiit" four integers and a text for the ban information.
const UBOOL SocialMiscReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::IsInterfaceFocused>(TEXT("IsInterfaceFocused")),
             StackReceiver<&NConsoleWnd::OnExNeedToChangeName>(TEXT("OnExNeedToChangeName"), TEXT("iit")),
             // The tutorial marks: the bytes of their bit set.
             BytesReceiver<&NConsoleWnd::SetTutorialList, NCDataManager::TutorialListBytes>(TEXT("SetTutorialList")),
             ArgsReceiver<&NConsoleWnd::AddItemLinkData>(TEXT("AddItemLinkData")),
             ArgsReceiver<&NConsoleWnd::OnShowPCCafeCouponShowUI>(TEXT("OnShowPCCafeCouponShowUI")),
             ArgsReceiver<&NConsoleWnd::HasItemOfClass>(TEXT("HasItemOfClass")),
             ArgsReceiver<&NConsoleWnd::OnTypeAndValue>(TEXT("OnTypeAndValue")),
             ArgsReceiver<&NConsoleWnd::ShowChatSelectionPrompt>(TEXT("ShowChatSelectionPrompt")),
             ArgsReceiver<&NConsoleWnd::ShowAskCoupleAction>(TEXT("ShowAskCoupleAction")),
             StackReceiver<&NConsoleWnd::OnReceiveUserBanInfo>(TEXT("OnReceiveUserBanInfo"), TEXT("iiiit")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
