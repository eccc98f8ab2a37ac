// "Interface.SampleChatScript", the script of "SampleChatWnd": it subscribes to the UI event that
// ends the loader's start-up, so its window is created then, and when the window loads it fills
// its chat list, as the chat window's script does with the lines of the chat: system messages, a
// whisper and a line with an item link, in their channels' colours.
#include "Binding/UIScript.h"
#include "Chat/NCChatListBox.h"
#include "Loader/XMLUIManager.h"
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

const int ChatScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleChatScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnChatRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnChatLoad);
    return 1;
}();
}
