// The buttons of pages, their confirmation dialog and the conversion of confirmation messages.
#include "Html/NCHtmlButton.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameData.h"
#include "ItemData.h"
#include "ItemRecords.h"
#include "ItemWindows/NCItem.h"
#include "Window/NCTooltipManager.h"
#include "Window/NSystemMessageManager.h"

// Turns clicks on page buttons into action messages and builds the texts of their confirmation
// dialogs and item tooltips. A click enters at OnClickButton: without a dialog the action goes out
// at once, with one the stored message is converted and the box opened. In that case the action
// waits until ConfirmMsg arrives through DispatchWndMsg. The free functions take the owner or
// window as a parameter, so they are not tied to this button class.
IMPLEMENT_SCRIPT_CLASS(NCHtmlButton)

namespace
{
constexpr INT MaxTemplate = 255;

// Only the upper bound is checked here; SetHtmlDialogMsg has already turned away IDs of zero or
// less. A missing table or an ID past the end gives an empty template.
FString SystemMessageTemplate(INT ID)
{
    return GQvGameData && ID <= FQvGameData::MaxSystemMessages - 1 ? GQvGameData->GetSystemMsgFormat(ID) : FString();
}

FString NpcStringParameter(const FString& IDText)
{
    const INT ID = appAtoi(*IDText);
    // A bad ID does not stop the conversion: the text returned here becomes the parameter and so
    // shows up inside the dialog's message.
    if (ID <= 0)
        return TEXT("invalid npcstring idx");
    const FString* Text = GQvGameData ? GQvGameData->FindTableName(QVNAMES_NpcString, ID) : nullptr;
    if (!Text || Text->IsEmpty())
        return TEXT("Invalid npcstring idx. SetHtmlDialogMsg");
    return *Text;
}

INT CountSemicolons(const FString& Text)
{
    INT Count = 0;
    for (INT Index = 0; Index < Text.Len(); ++Index)
        Count += Text[Index] == TEXT(';');
    return Count;
}

// "id;kind;argument": the kinds S (the argument) and F (an NPC string) fill the first parameter.
FString ConvertKindMessage(const FString& Message, INT ID)
{
    // The caller has counted exactly two semicolons, so both searches succeed. For "12;S;Bob",
    // Rest is "S;Bob", Kind is "S" and Argument is "Bob". With another kind the whole message
    // comes back unconverted.
    const INT First = Message.InStr(TEXT(";"));
    const FString Rest = Message.Mid(First + 1);
    const INT Second = Rest.InStr(TEXT(";"));
    const FString Kind = Rest.Left(Second);
    const FString Argument = Rest.Mid(Second + 1);
    FString Parameter;
    if (Kind == TEXT("S"))
        Parameter = Argument;
    else if (Kind == TEXT("F"))
        Parameter = NpcStringParameter(Argument);
    else
        return Message;
    FString Result;
    NSystemMessageManager::MakeFullSystemMsg(Result, SystemMessageTemplate(ID), Parameter, FString(), FString(),
                                             FString(), FString());
    return Result;
}

// "id" or "id;...;text": the template's first "$s1" replaced by the text after the last ";".
FString ConvertPlainMessage(const FString& Message, INT ID)
{
    FString Template = SystemMessageTemplate(ID).Left(MaxTemplate);
    FString Parameter;
    // One closing semicolon is dropped so that it does not count as the last separator: "12;a;b;"
    // gives the parameter "b", and "12;" gives none, which removes "$s1" from the template.
    const FString Body = Message.Right(1) == TEXT(";") ? Message.LeftChop(1) : Message;
    const INT Last = Body.InStr(TEXT(";"), 1);
    if (Last >= 0)
        Parameter = Body.Mid(Last + 1).Left(MaxTemplate);
    const INT Marker = Template.InStr(TEXT("$s1"));
    if (Marker < 0)
        return Template;
    return Template.Left(Marker) + Parameter + Template.Mid(Marker + 3);
}
}

FString SetHtmlDialogMsg(const FString& Message)
{
    // appAtoi reads the leading number only, so a message that does not begin with a number above
    // zero is taken as plain text and just cut to length.
    const INT ID = appAtoi(*Message);
    if (ID <= 0)
        return Message.Left(NCHtmlButton::MaxDialogMessage);
    const FString Result =
        CountSemicolons(Message) == 2 ? ConvertKindMessage(Message, ID) : ConvertPlainMessage(Message, ID);
    return Result.Left(NCHtmlButton::MaxDialogMessage);
}

INT ShowHtmlConfirmDialog(NCWindowBase* Owner, const FString& Message)
{
    // Without a console no box opens, so a button that asks for confirmation sends no action
    // either.
    if (!GConsoleWnd)
        return 0;
    NCDialogBoxInfo Info;
    Info.DialogID = NCHtmlButton::ConfirmDialogKind;
    Info.bFirstDialog = 1;
    Info.TargetWnd = Owner;
    Info.SetComposedMessage(Message);
    return GConsoleWnd->ShowDialogBox(&Info);
}

NCHtmlButton::NCHtmlButton(const FString& Normal, const FString& Pressed, const FString& Action)
    : NCButton(Normal, Pressed, 0), m_strAction(Action)
{
}

INT NCHtmlButton::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCHtmlButton::DispatchWndMsg);
    // The base class sees each message first; ConfirmMsg counts only when the base has not handled
    // it.
    if (NCButton::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == ConfirmMsg)
        return OnDialogMsg(wParam, lParam);
    return 0;
    unguard;
}

INT NCHtmlButton::OnClickButton()
{
    if (IsUsingDialog())
        ShowDialogBox();
    else
        SendAction();
    return 1;
}

INT NCHtmlButton::OnDialogMsg(WPARAM, LPARAM)
{
    SendAction();
    return 1;
}

void NCHtmlButton::SendAction()
{
    // The message carries a pointer into m_strAction rather than a copy, so it holds only while
    // this button lives and the string stays unchanged.
    SendEventMessage(reinterpret_cast<LPARAM>(*m_strAction));
}

void NCHtmlButton::ShowDialogBox()
{
    m_strDialogMessage = SetHtmlDialogMsg(m_strDialogMessage);
    ShowHtmlConfirmDialog(this, m_strDialogMessage);
}

void SetHtmlItemTooltipOf(NCWnd& Window, INT ItemID)
{
    guard(SetHtmlItemTooltipOf);
    const FQvItemDataBase* Item = GQvItemData ? GQvItemData->GetItemData(ItemID) : nullptr;
    NCTooltipManager* Manager = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr;
    // Everything needed is checked before the item is created, so leaving here has nothing to
    // free.
    if (!Item || !Window.GetTooltipInfo() || !Manager)
        return;
    Window.SetTooltipType(HtmlViewerTooltipType);
    // The item exists only to carry the record to MakeTooltipInfo and is deleted right after; of
    // the record, only ClassID is filled in.
    NCItem* Temporary = new NCItem;
    ItemSlotRecord Record;
    Record.ClassID = ItemID;
    Temporary->SetFromItemRecord(Record);
    Manager->MakeTooltipInfo(Temporary, HtmlViewerTooltipType, Window.GetTooltipInfo(), 0);
    delete Temporary;
    unguard;
}

void NCHtmlButton::SetHtmlItemTooltip(INT ItemID)
{
    SetHtmlItemTooltipOf(*this, ItemID);
}

void NCHtmlButton::SetHtmlTooltipText(const FString& Text)
{
    SetTooltipType(HtmlViewerTooltipType);
    SetToolTip(Text);
}
