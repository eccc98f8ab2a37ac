// The form fields of a page: their looks, their values and their requests to be scrolled into
// view.
#include "Html/NCHtmlFormControls.h"

#include "Html/NCHtmlScrollParts.h"
#include "Html/NCHtmlViewer.h"
#include "Window/NCGDevice.h"

// Implements the fields a page form can hold: a single-line edit, a multi-line edit and a combo
// box. Each hands its value over as text through GetData. A click in either edit field sends the
// page a request to scroll to it, with the field's top packed into the message. Both edit fields
// draw between BeginFieldPaint and EndFieldPaint, which set and reset the drawing origin. The
// combo box is filled from a single semicolon-separated string.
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

// Drawing origin at the field; the clip keeps the field's own columns and the page window's rows
// (no clip without a page window).
void BeginFieldPaint(NCWnd& Field, NCGDevice* Device)
{
    const NCRect Own = Field.GetWindowRect();
    Device->SetOrg(Own.X, Own.Y);
    if (NCWindowBase* Page = FindHtmlPageWindow(Field))
    {
        const NCRect Rows = Page->GetWindowRect();
        Device->SetClip(Own.X, Rows.Y, Own.Width, Rows.Height);
    }
}

// The origin goes back to zero so that whatever is drawn next does not start at this field.
void EndFieldPaint(NCGDevice* Device)
{
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
}
}

// Packs the top into the high word and the request code into the low word, so the code must fit 16
// bits. A top of 300 (0x012C) gives 0x012C0000 plus the code. Only the low 16 bits survive: -5
// travels as 0xFFFB, and the receiver has to read the word as signed to get it back.
LPARAM MakeHtmlScrollRequest(INT Top)
{
    return static_cast<LPARAM>((static_cast<DWORD>(Top & 0xFFFF) << 16) | NCHtmlViewer::ScrollRequest);
}

NCHtmlEdit::NCHtmlEdit(INT EditType) : NCEditBox(EditType, 0, 1, 0, 0, 0), m_nHtmlEditType(EditType)
{
    // The default texture is loaded only if the base constructor has left the field without a
    // background.
    if (!GetBackground())
        SetBackground(NCObject::LoadTexture(BackgroundTexture, 1));
}

INT NCHtmlEdit::OnPaint(NCGDevice* Device)
{
    guard(NCHtmlEdit::OnPaint);
    BeginFieldPaint(*this, Device);
    Draw(Device);
    EndFieldPaint(Device);
    return 1;
    unguard;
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
    // Number fields drop their grouping commas, so "1,234,567" is handed over as "1234567"; in
    // other types commas belong to the text.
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

INT NCHtmlMultiEdit::OnCreate()
{
    guard(NCHtmlMultiEdit::OnCreate);
    if (!NCMultiEdit::OnCreate())
        return 0;
    for (INT Piece = 0; Piece < BoxPieces; ++Piece)
    {
        // Index 0 loads the texture ending in 01, and so on. The order must match the layout table
        // in DrawBox, which picks textures by the same index.
        m_pBox[Piece] = NCObject::LoadTexture(FString::Printf(TEXT("qvui_ch3.multiedit.M_inputbox0%d"), Piece + 1), 1);
        m_pInactiveBox[Piece] =
            NCObject::LoadTexture(FString::Printf(TEXT("qvui_ch3.multiedit.M_inputbox0%d_disable"), Piece + 1), 1);
    }
    FTextSize Size;
    // Each row gets the height of a single "A", and this has to be known before the window size is
    // set below.
    NCGDevice::GetTextSize(TEXT("A"), Size, 0);
    m_iFontHeight = static_cast<INT>(Size.Height);
    m_iLineGap = RowGap;
    // The visible rows follow from the new row height.
    SetWindowSize(m_fWidth, m_fHeight);
    InitScrollBarSize();
    return 1;
    unguard;
}

INT NCHtmlMultiEdit::OnPaint(NCGDevice* Device)
{
    guard(NCHtmlMultiEdit::OnPaint);
    BeginFieldPaint(*this, Device);
    DrawBox(Device);
    DrawRows(Device);
    EndFieldPaint(Device);
    return 1;
    unguard;
}

void NCHtmlMultiEdit::DrawBox(NCGDevice* Device)
{
    // Both sets hold the same pieces in the same order, so focus changes the textures and not the
    // layout.
    UTexture* const* Pieces = IsFocused() ? m_pBox : m_pInactiveBox;
    constexpr FLOAT Corner = static_cast<FLOAT>(BoxCorner);
    const FLOAT Far = m_fWidth - Corner;
    const FLOAT Bottom = m_fHeight - Corner;
    // If the corner were 10 and the field 200 wide, the right column would start at 190 and the
    // middle would be 180 wide. A field smaller than two corners would make these sizes negative.
    const FLOAT Across = m_fWidth - 2.f * Corner;
    const FLOAT Down = m_fHeight - 2.f * Corner;
    // Rows of three: top, middle, bottom; the corners at their own size, the edges and the middle
    // stretched between them.
    const NCRect Layout[BoxPieces] = {{0.f, 0.f, Corner, Corner},    {Corner, 0.f, Across, Corner},
                                      {Far, 0.f, Corner, Corner},    {0.f, Corner, Corner, Down},
                                      {Corner, Corner, Across, Down}, {Far, Corner, Corner, Down},
                                      {0.f, Bottom, Corner, Corner}, {Corner, Bottom, Across, Corner},
                                      {Far, Bottom, Corner, Corner}};
    for (INT Piece = 0; Piece < BoxPieces; ++Piece)
    {
        const NCRect& Place = Layout[Piece];
        const UBOOL bCorner = Piece == 0 || Piece == 2 || Piece == 6 || Piece == 8;
        if (bCorner)
            Device->DrawTexture(static_cast<INT>(Place.X), static_cast<INT>(Place.Y), BoxCorner, BoxCorner, 0, 0,
                                BoxCorner, BoxCorner, Pieces[Piece], static_cast<BYTE>(255), 0);
        else
            Device->DrawStretchedTexture(Place.X, Place.Y, Place.Width, Place.Height, Pieces[Piece], 0, 255);
    }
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
    // The base result is only kept for the return: the textures are loaded even if the base
    // reports failure, unlike in the multi-line edit.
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
    // A negative number means nothing is selected, and it must not reach GetString.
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
    // Counts the items really added, not their places in the list, since empty entries are
    // skipped: in "Red;;Blue" the item "Blue" gets number 1. Counting from zero requires the box
    // to be empty beforehand.
    INT Added = 0;
    for (const FString& Item : Items)
    {
        if (Item.IsEmpty())
            continue;
        AddString(*Item);
        // If an item occurs twice, the later match wins, as each match sets the selection again.
        if (!Selected.IsEmpty() && Item.Equals(Selected))
            SetSelectedNum(Added);
        ++Added;
    }
    // The first item is the default only when no selection was asked for; a requested text that
    // matches nothing selects nothing here.
    if (Selected.IsEmpty() && Added > 0)
        SetSelectedNum(0);
    return 1;
}
