// The console's system messages, chat lines and popups, and the checks of names typed by the
// player.
#include "GameData.h"
#include "ParamStack.h"
#include "Time.h"
#include "Chat/NCChatManager.h"
#include "Controls/NCDialogBoxInfo.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Console/NConsoleWnd.h"
#include "Window/NSystemMessageManager.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

#include <iterator>

namespace
{
// The popup of this system message carries its id back with the answer.
constexpr INT ReservedPopupMsgID = 147;
// "$s1 year $s2 month $s3 day $s4:$s5" in the game data's language.
constexpr INT DateTimeMsgID = 713;
constexpr SQWORD TextParamType = 0;
constexpr SQWORD IntParamType = 17;

void PreparePopup(NCDialogBoxInfo& Info, INT Id)
{
    Info.DialogID = NCDialogBoxInfo::MessageBoxDialogID;
    Info.bFirstDialog = 1;
    Info.bUseEditBox = 0;
    Info.TargetWnd = nullptr;
    if (Id == ReservedPopupMsgID)
        Info.SetReserved(ReservedPopupMsgID, -1, -1);
}

// The server's confirmation requests: each parameter of the message (its type, then the values the
// type carries), then the request itself (the message id, the gauge value, the reserved value).
const UBOOL ConfirmReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             FReceiverEntry{TEXT("AddSystemMessageParam"), TEXT("i+"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR*) {
                                Console.AddSystemMessageParam(Stack);
                            }},
             StackReceiver<&NConsoleWnd::ConfirmDlg>(TEXT("ConfirmDlg"), TEXT("iil")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}

INT NConsoleWnd::AddSystemMessageParam(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddSystemMessageParam);
    return NSystemMessageManager::GetObj()->AddSystemMessageParam(Stack);
    unguard;
}

void NConsoleWnd::AddSystemMessageParam(const FString& ParamText)
{
    NSystemMessageManager::GetObj()->AddSystemMessageParam(ParamText);
}

void NConsoleWnd::EndSystemMessageParam(QvParamStack& Stack, UBOOL bIntoText, FString* OutText, UBOOL bConfirm)
{
    NSystemMessageManager::GetObj()->EndSystemMessageParam(Stack, bIntoText, OutText, bConfirm);
}

void NConsoleWnd::GetSystemMsgWithParamNumber(INT Id, INT Number, FString& OutText)
{
    NSystemMessageManager::GetObj()->GetSystemMsgWithParamNumber(Id, Number, OutText);
}

void NConsoleWnd::SetSystemMessageParam(QvParamStack& Stack, FString& OutText)
{
    NSystemMessageManager::GetObj()->SetSystemMessageParam(Stack, OutText);
}

void NConsoleWnd::ConfirmDlg(QvParamStack& Stack)
{
    guard(NConsoleWnd::ConfirmDlg);
    EndSystemMessageParam(Stack, 0, nullptr, 1);
    unguard;
}

void NConsoleWnd::ConvertTimeToStr(INT Time, FString& OutText)
{
    guard(NConsoleWnd::ConvertTimeToStr);
    INT Year = 0, Month = 0, Day = 0, Hour = 0, Min = 0;
    appConvertIntToTime(Time, Year, Month, Day, Hour, Min);
    // The texts stay alive while the manager reads them from the stack.
    const FString Texts[] = {FString::Printf(TEXT("%02d"), Month), FString::Printf(TEXT("%02d"), Day),
                             FString::Printf(TEXT("%02d"), Hour), FString::Printf(TEXT("%02d"), Min)};
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(DateTimeMsgID));
    Stack.PushBack(static_cast<SQWORD>(1 + std::size(Texts)));
    Stack.PushBack(IntParamType);
    Stack.PushBack(static_cast<SQWORD>(Year));
    for (const FString& Text : Texts)
    {
        Stack.PushBack(TextParamType);
        Stack.PushBack(Text);
    }
    SetSystemMessageParam(Stack, OutText);
    unguard;
}

void NConsoleWnd::ZB_ConvertTimeToStr(INT Time, FString& OutText, INT Format)
{
    guard(NConsoleWnd::ZB_ConvertTimeToStr);
    INT Year = 0, Month = 0, Day = 0, Hour = 0, Min = 0;
    if (Time > 0)
        appConvertIntToTime(Time, Year, Month, Day, Hour, Min);
    if (Format == 1)
        OutText = FString::Printf(TEXT("%d/%02d/%02d"), Year, Month, Day);
    else if (Format >= 2)
        OutText = FString::Printf(TEXT("%02d/%02d"), Month, Day);
    else
        OutText = FString::Printf(TEXT("%d/%02d/%02d %02d:%02d"), Year, Month, Day, Hour, Min);
    unguard;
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

namespace
{
// The Russian client folds Cyrillic capitals too.
constexpr INT RussianLanguageType = 8;

// A to Z to lower case, and with Cyrillic folding U+0410-U+042F and U+0400-U+040F to their
// small letters; every other character stays.
FString FoldForFilter(const FString& Text, UBOOL bCyrillic)
{
    FString Folded = Text;
    for (INT Index = 0; Index < Folded.Len(); ++Index)
    {
        const TCHAR Char = Folded[Index];
        if (Char >= TEXT('A') && Char <= TEXT('Z'))
            Folded[Index] = static_cast<TCHAR>(Char + (TEXT('a') - TEXT('A')));
        else if (bCyrillic && Char >= 0x0410 && Char <= 0x042F)
            Folded[Index] = static_cast<TCHAR>(Char + 0x20);
        else if (bCyrillic && Char >= 0x0400 && Char <= 0x040F)
            Folded[Index] = static_cast<TCHAR>(Char + 0x50);
    }
    return Folded;
}

FString ReplaceSpan(const FString& Text, INT Position, INT Length, const FString& Replacement)
{
    return Text.Left(Position) + Replacement + Text.Mid(Position + Length);
}
}

INT NConsoleWnd::FilterObsceneString(FString& Text)
{
    guard(NConsoleWnd::FilterObsceneString);
    FString Folded = FoldForFilter(Text, GLanguageType == RussianLanguageType);
    const FString& Replacement = GQvGameData->GetFilterReplacement();
    UBOOL bFound = 0;
    for (const FString& Word : GQvGameData->GetFilteredWords())
    {
        if (Word.IsEmpty())
            continue;
        // The copy is searched from its start again after each replacement, so that a word the
        // replacement forms with its neighbours ("bbadad") goes too. A replacement that holds the
        // word itself would be found again without end (a hang): then the search goes on after
        // the replacement instead, one pass over the text.
        const UBOOL bReplacementHoldsWord = Replacement.InStr(Word) != INDEX_NONE;
        for (INT From = Folded.InStr(Word); From != INDEX_NONE;)
        {
            Text = ReplaceSpan(Text, From, Word.Len(), Replacement);
            Folded = ReplaceSpan(Folded, From, Word.Len(), Replacement);
            bFound = 1;
            if (!bReplacementHoldsWord)
            {
                From = Folded.InStr(Word);
                continue;
            }
            const INT Next = Folded.Mid(From + Replacement.Len()).InStr(Word);
            From = Next == INDEX_NONE ? INDEX_NONE : From + Replacement.Len() + Next;
        }
    }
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
