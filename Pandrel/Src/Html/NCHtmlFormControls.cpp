// The form fields of a page: their values and their requests to be scrolled into view.
#include "Html/NCHtmlFormControls.h"

#include "Html/NCHtmlScrollParts.h"
#include "Html/NCHtmlViewer.h"

IMPLEMENT_SCRIPT_CLASS(NCHtmlEdit)
IMPLEMENT_SCRIPT_CLASS(NCHtmlMultiEdit)
IMPLEMENT_SCRIPT_CLASS(NCHtmlComboBox)

namespace
{
// The control's top within its parent, sent up as a scroll request.
void RequestScrollIntoView(NControl& Control)
{
    const NCRect Rect = Control.GetClientRect();
    Control.SendEventMessage(MakeHtmlScrollRequest(static_cast<INT>(Rect.Y)));
}
}

LPARAM MakeHtmlScrollRequest(INT Top)
{
    return static_cast<LPARAM>((static_cast<DWORD>(Top & 0xFFFF) << 16) | NCHtmlViewer::ScrollRequest);
}

NCHtmlEdit::NCHtmlEdit(INT EditType) : NCEditBox(EditType, 0, 1, 0, 0, 0), m_nHtmlEditType(EditType)
{
}

INT NCHtmlEdit::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCEditBox::DispatchWndMsg(Msg, wParam, lParam) != 0;
}

INT NCHtmlEdit::OnLButtonDown(WPARAM, LPARAM)
{
    RequestScrollIntoView(*this);
    return 1;
}

FString NCHtmlEdit::GetData()
{
    FString Text(GetBuffer());
    if (m_nHtmlEditType == NumberType)
        Text = Text.Substitute(TEXT(","), TEXT(""));
    return Text;
}

INT NCHtmlMultiEdit::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCMultiEdit::DispatchWndMsg(Msg, wParam, lParam) != 0;
}

INT NCHtmlMultiEdit::OnLButtonDown(WPARAM, LPARAM)
{
    RequestScrollIntoView(*this);
    return 1;
}

FString NCHtmlMultiEdit::GetData()
{
    return FString(GetBuffer());
}

FScrollParts NCHtmlMultiEdit::MakeScrollParts()
{
    using Look = FDefaultScrollBarTextures;
    FScrollParts Parts;
    Parts.Up = new NCHtmlPushButton(Look::Up, Look::UpPushed);
    Parts.Down = new NCHtmlPushButton(Look::Down, Look::DownPushed);
    Parts.Slider = new NCHtmlSliderBar(Look::ThumbTop, Look::ThumbMiddle, Look::ThumbBottom);
    return FScrollParts::Attach(this, Parts, UpButtonID, DownButtonID, SliderID);
}

INT NCHtmlComboBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCComboBox::DispatchWndMsg(Msg, wParam, lParam) != 0;
}

INT NCHtmlComboBox::OnCreate()
{
    guard(NCHtmlComboBox::OnCreate);
    const INT Result = NCComboBox::OnCreate();
    const TCHAR* const NormalNames[] = {TEXT("QvUI_CH3.Etc.inputbox1"), TEXT("QvUI_CH3.Etc.inputbox2"),
                                        TEXT("QvUI_CH3.Etc.inputbox3")};
    const TCHAR* const DisabledNames[] = {TEXT("QvUI_CH3.Etc.inputbox1_disable"),
                                          TEXT("QvUI_CH3.Etc.inputbox2_disable"),
                                          TEXT("QvUI_CH3.Etc.inputbox3_disable")};
    for (INT Piece = 0; Piece < 3; ++Piece)
    {
        m_pNormalBack[Piece] = NCObject::LoadTexture(NormalNames[Piece], 1);
        m_pDisabledBack[Piece] = NCObject::LoadTexture(DisabledNames[Piece], 1);
    }
    return Result;
    unguard;
}

FString NCHtmlComboBox::GetData()
{
    FString Text;
    if (GetSelectedNum() < 0 || !GetString(GetSelectedNum(), Text))
        return FString();
    return Text;
}

INT NCHtmlComboBox::SetListString(const FString& List, const FString& Selected)
{
    if (List.IsEmpty())
        return 1;
    TArray<FString> Items;
    List.ParseIntoArray(TEXT(";"), &Items);
    INT Added = 0;
    for (const FString& Item : Items)
    {
        if (Item.IsEmpty())
            continue;
        AddString(*Item);
        if (!Selected.IsEmpty() && Item.Equals(Selected))
            SetSelectedNum(Added);
        ++Added;
    }
    if (Selected.IsEmpty() && Added > 0)
        SetSelectedNum(0);
    return 1;
}
