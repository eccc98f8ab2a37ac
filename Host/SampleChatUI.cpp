// "Interface.SampleChatScript", the script of "SampleChatWnd": it subscribes to the UI event that
// ends the loader's start-up, so its window is created then, and to the chat window's event; when
// the window loads it sends system messages, a whisper and a line with an item link through the
// console's chat, and it places every line of the chat window's event into its chat list in the
// colour of the line's channel.
#include "Binding/UIScript.h"
#include "Chat/NCChatChannelManager.h"
#include "Chat/NCChatListBox.h"
#include "Chat/NCChatManager.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCParam.h"
#include "Window/UIEventIDs.h"
#include "SampleScripts.h"

namespace
{
struct FChatEventParms
{
    INT EventID;
    FString Param;
};

NCChatListBox* SampleChatList()
{
    return Cast<NCChatListBox>(XMLUIManager::GetObj()->GetWindowPtr(TEXT("SampleChatWnd.SampleChatList")));
}

void OnChatRegisterEvent(UObject* Self, void*)
{
    XMLUIManager::GetObj()->RegisterUIEvent(EndOfCreateWindowsEvent, Self);
    XMLUIManager::GetObj()->RegisterUIEvent(ChatMessageEvent, Self);
}

void OnChatEvent(UObject*, void* Parms)
{
    const auto* Block = static_cast<const FChatEventParms*>(Parms);
    NCChatListBox* List = SampleChatList();
    if (Block->EventID != ChatMessageEvent || !List)
        return;
    const NCParam Param(Block->Param);
    INT Type = 0;
    FString Message;
    Param.GetValue(TEXT("Type"), Type);
    Param.GetValue(TEXT("Msg"), Message);
    NCChatChannelManager* Channels = GConsoleWnd->GetChatChannelManager();
    const DWORD Color = Type == 5 ? 0xFFFFD060 : Channels ? Channels->GetChannelColor(Type) : 0xFFDCDCDC;
    List->AddString(*Message, Color | 0xFF000000, -1, 0);
}

void OnChatLoad(UObject*, void*)
{
    NCChatListBox* List = SampleChatList();
    NCXMLChatManager* Chat = GConsoleWnd ? GConsoleWnd->GetChatManager() : nullptr;
    if (!List || !Chat || List->GetRowCount() > 0)
        return;
    List->EnableTexture(1);
    Chat->AddSystemMessage(TEXT("Welcome to the sample world."), 1, 1);
    Chat->AddSystemMessage(TEXT("The chat window keeps its newest line in view."), 2, 1);
    Chat->AddChatMessage(12, TEXT("Ann"), TEXT("Meet me at the gate in five minutes, please."), CHAT_Whisper, 3, 40, 5);
    FString Sword;
    TextLinkInfo(TLT_ItemKind, 57, static_cast<INT>(0xFFFFC040), TEXT("Sword of Dawn"), TEXTLINK_Link, 0)
        .MakeTextLink(Sword, 1);
    Chat->AddChatMessage(21, TEXT("Bob"), TEXT("Selling ") + Sword + TEXT(" for a fair price"), CHAT_Normal, 0, -1, 0);
    Chat->AddChatMessage(22, TEXT("Cyd"), TEXT("Party for the north camp?"), CHAT_Exclamation, 0, -1, 0);
}

const int ChatScriptDeclared = [] {
    UClass* Script = UClass::DeclareScriptClass(TEXT("Interface"), TEXT("SampleChatScript"), UUIScript::StaticClass());
    Script->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, &OnChatRegisterEvent);
    DeclareQuietSampleEvents(Script);
    Script->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FChatEventParms), &OnChatEvent);
    Script->DeclareScriptFunction(TEXT("OnLoad"), 0, &OnChatLoad);
    return 1;
}();
}
