// The console's system messages, chat lines and popups, and the checks of names typed by the
// player.
#include "GameData.h"
#include "Chat/NCChatManager.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Window/NCParam.h"
#include "Console/NConsoleWnd.h"
#include "Window/NSystemMessageManager.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

namespace
{
// The popup of this system message carries its id back with the answer.
constexpr INT ReservedPopupMsgID = 147;

void PreparePopup(NCDialogBoxInfo& Info, INT Id)
{
    Info.DialogID = NCDialogBoxInfo::MessageBoxDialogID;
    Info.bFirstDialog = 1;
    Info.bUseEditBox = 0;
    Info.TargetWnd = nullptr;
    if (Id == ReservedPopupMsgID)
        Info.SetReserved(ReservedPopupMsgID, -1, -1);
}
}

void NConsoleWnd::AddSystemMessage(INT Id)
{
    guard(NConsoleWnd::AddSystemMessage);
    NSystemMessageManager::GetObj()->AddSystemMessage(Id);
    unguard;
}

void NConsoleWnd::AddSystemMessage(const FString& Text, INT Id, INT Kind)
{
    guard(NConsoleWnd::AddSystemMessage);
    if (m_pChatManager)
        m_pChatManager->AddSystemMessage(Text, Id, Kind);
    unguard;
}

void NConsoleWnd::MakeFullSystemMsg(FString& Out, const FString& Format, const TArray<FString>& Params,
                                    UBOOL bKoreanParticle)
{
    NSystemMessageManager::MakeFullSystemMsg(Out, Format, Params, bKoreanParticle);
}

void NConsoleWnd::MakeFullSystemMsg(FString& Out, const FString& Format, const FString& Param1, const FString& Param2,
                                    const FString& Param3, const FString& Param4, const FString& Param5)
{
    NSystemMessageManager::MakeFullSystemMsg(Out, Format, Param1, Param2, Param3, Param4, Param5);
}

void NConsoleWnd::SendMessageToUIMessageWnd(const FString& Text)
{
    guard(NConsoleWnd::SendMessageToUIMessageWnd);
    if (Text.IsEmpty())
        return;
    NCParam Param;
    Param.AddParam(TEXT("Message"), Text);
    ExecuteUIEvent(UIMessageEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ShowSystemMsgPopupDialog(const FString& Text, INT Id)
{
    guard(NConsoleWnd::ShowSystemMsgPopupDialog);
    NCDialogBoxInfo Info;
    PreparePopup(Info, Id);
    Info.SetComposedMessage(Text);
    ShowDialogBox(&Info);
    unguard;
}

void NConsoleWnd::ShowSystemMsgPopupDialog(INT Id)
{
    guard(NConsoleWnd::ShowSystemMsgPopupDialog);
    NCDialogBoxInfo Info;
    PreparePopup(Info, Id);
    Info.SetMessage(Id);
    ShowDialogBox(&Info);
    unguard;
}

INT NConsoleWnd::FilterObsceneString(FString& Text)
{
    guard(NConsoleWnd::FilterObsceneString);
    FString Lowered = Text.Locs();
    UBOOL bFound = 0;
    for (const FString& Word : GQvGameData->GetFilteredWords())
    {
        if (Word.IsEmpty() || Lowered.InStr(Word) == INDEX_NONE)
            continue;
        bFound = 1;
        Lowered = Lowered.Substitute(*Word, *GQvGameData->GetFilterReplacement());
    }
    Text = Lowered;
    return bFound;
    unguard;
}

INT NConsoleWnd::CheckUsableName(const FString& Name)
{
    guard(NConsoleWnd::CheckUsableName);
    if (Name.IsEmpty())
        return 0;
    FString Filtered = Name;
    if (FilterObsceneString(Filtered))
        return 0;
    for (const auto& Npc : GQvGameData->GetNpcTable())
    {
        if (Npc.Value.Name == Name)
            return 0;
    }
    return 1;
    unguard;
}

INT NConsoleWnd::CheckHTMLDelimiterChar(const FString& Text)
{
    return Text.InStr(TEXT("&")) == INDEX_NONE ? 1 : 0;
}
