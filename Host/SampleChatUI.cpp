// "Interface.SampleChatScript", the script of "SampleChatWnd": it subscribes to the UI event that
// ends the loader's start-up, so its window is created then, and when the window loads it fills
// its chat list, as the chat window's script does with the lines of the chat: system messages, a
// whisper and a line with an item link, in their channels' colours. And "Interface.SampleGameChatWnd",
// the script of the game's chat window "ChatWnd": it writes each line the chat manager raises
// into the general list in its channel's colour, takes the typed keys into the chat line, hands a
// line ended with Enter to the chat manager and opens a line's menu on a right click.
#include "Binding/UIScript.h"
#include "Chat/NCChatChannelManager.h"
#include "Chat/NCChatListBox.h"
#include "Chat/NCChatManager.h"
#include "Clipboard.h"
#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
constexpr DWORD SystemColor = 0xFFFFD060;
constexpr DWORD WhisperColor = 0xFFFF80FF;
constexpr DWORD NormalColor = 0xFFDCDCDC;
constexpr DWORD ShoutColor = 0xFFFF7800;
// The chat tab kind of the general list ("NormalChat").
constexpr INT GeneralChatTab = 0;

struct FChatPointParms
{
    UObject* Window;
    INT X;
    INT Y;
};

FString Linked(INT Type, INT ID, DWORD Color, const TCHAR* Title)
{
    FString Out;
    TextLinkInfo(Type, ID, static_cast<INT>(Color), Title, TEXTLINK_Link, 0).MakeTextLink(Out, 1);
    return Out;
}

void OnChatRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
}

void OnChatLoad(UObject*, void*)
{
    auto* List = Cast<NCChatListBox>(XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleChatWnd.SampleChatList")));
    if (!List || List->GetRowCount() > 0)
        return;
    List->AddString(TEXT("Welcome to the sample world."), SystemColor, -1, 0);
    List->AddString(TEXT("The chat window keeps its newest line in view."), SystemColor, -1, 0);
    List->AddString(TEXT("Ann whispers: Meet me at the gate in five minutes, please."), WhisperColor, -1, 0);
    List->AddString(*(TEXT("Bob: Selling ") + Linked(TLT_ItemKind, 57, 0xFFFFC040, TEXT("Sword of Dawn")) +
                      TEXT(" for a fair price")),
                    NormalColor, -1, 0);
    List->AddString(TEXT("Cyd: Party for the north camp?"), ShoutColor, -1, 0);
}

NCEditBox* ChatLine()
{
    return Cast<NCEditBox>(XMLUIManager::GetObj()->GetWindowPtr(TEXT("ChatWnd.ChatEditBox")));
}

NCChatListBox* GeneralChatList()
{
    return Cast<NCChatListBox>(XMLUIManager::GetObj()->GetWindowPtr(TEXT("ChatWnd.NormalChat")));
}

// Whether the name is another player's character: not the player, nor a creature of the world.
UBOOL IsOtherPlayer(const FString& Name)
{
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (Name.IsEmpty() || (Player && Name == Player->Name) || !Engine)
        return 0;
    for (const auto& Pair : Engine->GetWorldView()->Users)
    {
        if (Pair.Value && Pair.Value->bNPC && Pair.Value->Name == Name)
            return 0;
    }
    return 1;
}

// The right-click menu of a chat line: a whisper to another player who spoke it starts in the
// chat line, and the line can be copied.
void ShowChatLineMenu(const FString& Speaker, const FString& Line)
{
    std::vector<FSampleMenuChoice> Choices;
    if (IsOtherPlayer(Speaker))
        Choices.push_back({TEXT("Whisper ") + Speaker, [Speaker] {
                               if (NCEditBox* Line = ChatLine())
                               {
                                   Line->SetString(*(TEXT("\"") + Speaker + TEXT(" ")));
                                   Line->SetFocus();
                               }
                           }});
    if (!Line.IsEmpty())
        Choices.push_back({TEXT("Copy the line"), [Line] { appClipboardCopy(*Line); }});
    ShowSampleMenu(std::move(Choices));
}

// A right click on the chat window over a line of the general list (which lets the pointer
// through to its window): the line and its speaker, the name before the colon.
void OnChatWindowRightClick(UObject*, void* Parms)
{
    const auto* Click = static_cast<const FChatPointParms*>(Parms);
    NCChatListBox* List = GeneralChatList();
    FString Text;
    if (!List || List->GetText(List->GetPointedNum(Click->X, Click->Y), Text) < 0)
        return;
    const INT Colon = Text.InStr(TEXT(": "));
    ShowChatLineMenu(Colon > 0 ? Text.Left(Colon) : FString(), Text);
}

// A line of the chat goes to the general list; a typing key outside any edit line focuses the
// chat line, as the game's chat window does; a right click on a speaker's name opens the line's
// menu.
void OnGameChatEvent(const FSampleEventParms& Event)
{
    XMLUIManager* Manager = XMLUIManager::GetObj();
    if (Event.EventID == TextLinkRightClickedEvent)
    {
        ShowChatLineMenu(SampleParamValue(Event.Param, TEXT("Title")), SampleParamValue(Event.Param, TEXT("ChatMsg")));
        return;
    }
    if (Event.EventID == TypingKeyEvent)
    {
        if (NCWnd* Line = Manager->GetWindowPtr(TEXT("ChatWnd.ChatEditBox")))
            Line->SetFocus();
        return;
    }
    NCChatListBox* List = GeneralChatList();
    const NCChatChannelManager* Channels = GConsoleWnd ? GConsoleWnd->GetChatChannelManager() : nullptr;
    if (!List)
        return;
    const INT Type = appAtoi(*SampleParamValue(Event.Param, TEXT("Type")));
    const DWORD Color = Channels ? Channels->GetChannelColor(Type) : NormalColor;
    List->AddString(*SampleParamValue(Event.Param, TEXT("Msg")), Color, -1, 0);
}

// Enter in the chat line: the typed line goes to the chat manager as a line of the general tab
// (a chat command runs, plain chat goes to the server, whose echo comes back as a line of the
// chat) and the line is emptied for the next.
void OnGameChatComplete(UObject*, void* Parms)
{
    const FString& Name = *static_cast<const FString*>(Parms);
    NCEditBox* Line = ChatLine();
    NCChatManager* Chat = GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr;
    if (!Line || Name != Line->GetWindowName() || !Chat)
        return;
    const FString Typed = Line->GetBuffer();
    Line->SetString(TEXT(""));
    Chat->ProcessChatLine(Typed, GeneralChatTab);
}

const int ChatScriptDeclared = [] {
    UClass* GameChat =
        DeclareListeningScript(TEXT("SampleGameChatWnd"),
                               TArray<INT>({ChatMessageEvent, TypingKeyEvent, TextLinkRightClickedEvent}), &OnGameChatEvent);
    GameChat->DeclareScriptFunction(TEXT("OnCompleteEditBox"), sizeof(FString), &OnGameChatComplete);
    GameChat->DeclareScriptFunction(TEXT("OnRButtonUp"), sizeof(FChatPointParms), &OnChatWindowRightClick);
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleChatScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnChatRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnChatLoad);
    return 1;
}();
}
