// NCTextBox: construction, setters, resolving the text, line splitting and layout.
#include "TextControls/NCTextBox.h"

#include "GameData.h"
#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "Handles/UTextBoxHandle.h"
#include "Window/NCGDevice.h"
#include "Window/NCObject.h"

#include <algorithm>

// Shows a text that comes from a literal, a system string ID or a system message ID, where -1
// marks an ID as unset. Changes of text or alignment go through SetProperText, which resolves the
// source, splits it at line escapes and has RefreshTextCoords place the result. With auto size on,
// that step moves and resizes the window around the text; otherwise it computes an offset inside a
// fixed window. Painting relies on the stored line count, line widths and offsets, so these must
// be brought up to date whenever the text or font changes.
IMPLEMENT_SCRIPT_CLASS(NCTextBox)

namespace
{
// The two characters backslash and n, and the line break they become.
constexpr const TCHAR* LineEscape = TEXT("\\n");
constexpr const TCHAR* LineBreak = TEXT("\r\n");
constexpr INT LineEscapeLength = 2;

UBOOL IsTableID(INT ID)
{
    return ID >= 0 && ID < NCTextBox::MaxTableID;
}
}

NCTextBox::NCTextBox()
{
    SetTextColor(DefaultTextColor);
}

NCTextBox::NCTextBox(const FCreateInfo& Info)
    : m_Text(Info.Text), m_iAlign(Info.Align), m_iVAlign(Info.VAlign), m_SourceText(Info.Text),
      m_iSysStringID(Info.SysStringID),
      m_iSystemMsgID(Info.SystemMsgID),
      m_bAutoSize(Info.bAutoSize)
{
    SetBackTex(Info.BackTex);
    SetTextColor(Info.TextColor);
    SetProperText();
}

void NCTextBox::SetText(const FString& Text)
{
    guard(NCTextBox::SetText);
    m_iSysStringID = -1;
    m_iSystemMsgID = -1;
    m_Text = Text;
    m_SourceText = Text;
    SetProperText();
    unguard;
}

FString NCTextBox::GetText(UBOOL bLiteralOnly) const
{
    if (bLiteralOnly && (m_iSysStringID > 0 || m_iSystemMsgID > 0))
        return FString();
    return m_Text;
}

void NCTextBox::SetSysString(INT ID)
{
    guard(NCTextBox::SetSysString);
    m_iSysStringID = ID;
    m_iSystemMsgID = -1;
    m_Text.Empty();
    m_SourceText.Empty();
    SetProperText();
    unguard;
}

void NCTextBox::SetSystemMsg(INT ID)
{
    guard(NCTextBox::SetSystemMsg);
    m_iSystemMsgID = ID;
    // ResolveText tests the system string first, so an ID left over here would win over the new
    // message.
    m_iSysStringID = -1;
    m_Text.Empty();
    m_SourceText.Empty();
    SetProperText();
    unguard;
}

void NCTextBox::SetAlign(INT Align)
{
    m_iAlign = Align;
    SetProperText();
}

void NCTextBox::SetVAlign(INT VAlign)
{
    m_iVAlign = VAlign;
    SetProperText();
}

void NCTextBox::SetAutoSize(UBOOL bAutoSize)
{
    guard(NCTextBox::SetAutoSize);
    if (bAutoSize && !m_bAutoSize)
        m_bNeedAutoSize = 1;
    const UBOOL bChanged = (bAutoSize != 0) != (m_bAutoSize != 0);
    m_bAutoSize = bAutoSize;
    if (bChanged)
        SetProperText();
    unguard;
}

void NCTextBox::SetTextColor(DWORD Color)
{
    // Kept twice because painting needs both: macro captions and special digits take m_TextColor,
    // while other text is drawn with the colour in the font info.
    m_TextColor = Color;
    SetFontColor(FColor::FromDWORD(Color));
}

void NCTextBox::SetBackTex(const FString& Name)
{
    guard(NCTextBox::SetBackTex);
    m_BackTexName = Name;
    if (!Name.IsEmpty())
        m_pBackTex = NCObject::LoadTexture(Name, 1);
    unguard;
}

void NCTextBox::SetUseLineBreak()
{
    MakeFontDrawInfo().bUseLineBreak = 1;
}

// An ID that is set but out of range, or asked for while there is no game data, gives an empty
// text; it does not fall back to m_SourceText.
FString NCTextBox::ResolveText() const
{
    if (m_iSysStringID != -1)
        return IsTableID(m_iSysStringID) && GQvGameData ? GQvGameData->GetSystemString(m_iSysStringID) : FString();
    if (m_iSystemMsgID != -1)
        return IsTableID(m_iSystemMsgID) && GQvGameData ? GQvGameData->GetSystemMsgFormat(m_iSystemMsgID) : FString();
    return m_SourceText;
}

// Starts from the untouched source each time, since m_Text has already had its escapes replaced.
// The line data must be reset first because ParseNewLineCharacter adds to it. An empty text skips
// the layout, so the window keeps its place and size.
void NCTextBox::SetProperText()
{
    guard(NCTextBox::SetProperText);
    const FString Text = ResolveText();
    InitMultiLine();
    ParseNewLineCharacter(Text, m_Text);
    m_bNeedAutoSize = m_bAutoSize;
    if (!m_Text.IsEmpty())
        RefreshTextCoords();
    unguard;
}

void NCTextBox::InitMultiLine()
{
    m_iLineNum = 0;
    m_LineTexts.Empty();
    m_LineWidths.Empty();
}

FTextSize NCTextBox::MeasureText(const FString& Text, INT WrapWidth)
{
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(*Text, Size, GetFontDrawInfo(), WrapWidth, 0, nullptr, 0);
    return Size;
}

// For "ab\ncd" written with the two-character escape, the lines become "ab" and "cd", m_iLineNum
// grows by 2 and Destination holds a real break. Without an escape, or with a special font, the
// count grows by 1 and no line is stored, so painting uses m_Text. Source and Destination must be
// different strings: Destination is overwritten while a view of Source is still being read.
void NCTextBox::ParseNewLineCharacter(const FString& Source, FString& Destination)
{
    guard(NCTextBox::ParseNewLineCharacter);
    Destination = Source;
    ++m_iLineNum;
    if (m_iSpecialFontType != -1)
        return;
    // One pass: each escape becomes a break of the same length and ends a line; the text after the
    // last escape is the last line.
    const std::u16string_view Text = Source.View();
    SIZE_T Escape = Text.find(LineEscape);
    if (Escape == std::u16string_view::npos)
        return;
    Destination = FString();
    SIZE_T LineStart = 0;
    for (; Escape != std::u16string_view::npos; Escape = Text.find(LineEscape, LineStart))
    {
        const FString Line(Text.substr(LineStart, Escape - LineStart));
        Destination += Line;
        Destination += LineBreak;
        m_LineTexts.AddItem(Line);
        m_LineWidths.AddItem(static_cast<INT>(MeasureText(Line, 0).Width));
        LineStart = Escape + LineEscapeLength;
        ++m_iLineNum;
    }
    const FString Rest(Text.substr(LineStart));
    Destination += Rest;
    const FTextSize RestSize = MeasureText(Rest, 0);
    m_LineTexts.AddItem(Rest);
    m_LineWidths.AddItem(static_cast<INT>(RestSize.Width));
    m_iLineHeight = static_cast<INT>(RestSize.Height);
    unguard;
}

// Refreshes the widths without splitting again. A text with no escapes has no stored lines, so
// nothing changes; otherwise m_iLineHeight ends up as the height of the last line.
void NCTextBox::MeasureLines()
{
    for (INT Line = 0; Line < m_LineTexts.Num() && Line < m_LineWidths.Num(); ++Line)
    {
        const FTextSize Size = MeasureText(m_LineTexts[Line], 0);
        m_LineWidths[Line] = static_cast<INT>(Size.Width);
        m_iLineHeight = static_cast<INT>(Size.Height);
    }
}

void NCTextBox::RefreshTextCoords()
{
    guard(NCTextBox::RefreshTextCoords);
    m_iTextX = 0;
    m_iTextY = 0;
    const FLOAT Width = m_fWidth;
    const FLOAT Height = m_fHeight;
    if (m_bAutoSize)
    {
        // The window shrinks or grows around its aligned point: a centred text 40 wide in a window
        // 100 wide moves it right by 50 - 20 = 30 and sets its width to 40. Running the layout
        // again then gives 20 - 20 = 0, so the window stays put.
        const FTextSize Size = MeasureText(m_Text, 0);
        m_iTextWidth = static_cast<INT>(Size.Width);
        m_iTextHeight = static_cast<INT>(Size.Height);
        FLOAT Dx = 0.f;
        if (m_iAlign == TBA_Center)
            Dx = Width * 0.5f - static_cast<FLOAT>(m_iTextWidth / 2);
        else if (m_iAlign == TBA_Right)
            Dx = Width - static_cast<FLOAT>(m_iTextWidth);
        FLOAT Dy = 0.f;
        if (m_iVAlign == TBV_Middle)
            Dy = Height * 0.5f - static_cast<FLOAT>(m_iTextHeight / 2);
        else if (m_iVAlign == TBV_Bottom)
            Dy = Height - static_cast<FLOAT>(m_iTextHeight);
        MoveWindowAbs(m_fX + Dx, m_fY + Dy, 0.f);
        UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
        const INT MaxHeight = Engine ? Engine->GetFontManager()->GetMaxHeight(GetFontDrawInfo()->Font) : 0;
        // The font's greatest height is a lower limit, so a text of low characters still gets a
        // full row.
        SetWindowSize(static_cast<FLOAT>(m_iTextWidth), static_cast<FLOAT>(std::max(m_iTextHeight, MaxHeight)));
        return;
    }
    const FTextSize Size = MeasureText(m_Text, static_cast<INT>(Width));
    m_iTextWidth = static_cast<INT>(Size.Width);
    m_iTextHeight = static_cast<INT>(Size.Height);
    if (m_iAlign == TBA_Center)
        m_iTextX = static_cast<INT>(Width * 0.5f - static_cast<FLOAT>(m_iTextWidth / 2));
    else if (m_iAlign == TBA_Right)
        m_iTextX = static_cast<INT>(Width - static_cast<FLOAT>(m_iTextWidth));
    // A text wider than the window would get a negative offset when centred or right-aligned; it
    // starts at the left edge instead, so its beginning stays visible.
    if (m_iTextX < 1)
        m_iTextX = 0;
    if (m_iVAlign == TBV_Middle)
        m_iTextY = static_cast<INT>(Height * 0.5f - static_cast<FLOAT>(m_iTextHeight / 2));
    else if (m_iVAlign == TBV_Bottom)
        m_iTextY = static_cast<INT>(Height - static_cast<FLOAT>(m_iTextHeight));
    unguard;
}

INT NCTextBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCWnd::DispatchWndMsg(Msg, wParam, lParam);
}

INT NCTextBox::OnLoad()
{
    guard(NCTextBox::OnLoad);
    NControl::OnLoad();
    // The lines were measured when the text was set, before the definition gave the window its
    // font: measured again, a centred or right-aligned line sits where the font draws it.
    MeasureLines();
    RefreshTextCoords();
    return 1;
    unguard;
}

INT NCTextBox::OnDestroy()
{
    guard(NCTextBox::OnDestroy);
    // The handle is released only while it still points at this box, as it may have been given
    // another target since.
    if (m_pScriptHandle && m_pScriptHandle->GetTargetWnd() == this)
        m_pScriptHandle->SetTargetWnd(nullptr);
    NControl::OnDestroy();
    return 1;
    unguard;
}

void NCTextBox::CreateScriptHandle()
{
    guard(NCTextBox::CreateScriptHandle);
    CreateScriptHandleT<UTextBoxHandle>();
    unguard;
}

INT NCTextBox::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCTextBox::OnLButtonDown);
    NControl::OnLButtonDown(wParam, Point);
    // Passing the press on lets a parent such as NCPageBrowser find the pressed box from the same
    // point. The parent's answer becomes the result.
    return SendMessageToParent(WM_LBUTTONDOWN, wParam, Point);
    unguard;
}

INT NCTextBox::OnLanguageChanged()
{
    guard(NCTextBox::OnLanguageChanged);
    NControl::OnLanguageChanged();
    // Fetches a text set by ID again from the game data; a literal is merely split and laid out
    // anew.
    SetProperText();
    return 1;
    unguard;
}
