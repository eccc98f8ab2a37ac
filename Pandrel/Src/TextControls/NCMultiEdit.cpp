// NCMultiEdit: construction and life cycle, the scroll bar and scrolling, messages, focus, the
// caret's blink and the font metrics.
#include "TextControls/NCMultiEdit.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCPushButton.h"
#include "Controls/NCSliderBar.h"
#include "Controls/ScrollParts.h"
#include "GameEngine.h"
#include "Handles/UMultiEditBoxHandle.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/NCIMEProtocol.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"
#include "Window/WindowMessages.h"

#include <algorithm>

// Runs a multi-line edit window from creation to destruction and keeps its scrolled view in step
// with its text. OnCreate builds the input method manager, the caret timer and the scroll parts;
// those pointers can be null outside the window's life, so the focus and scrolling code tests
// them. The buttons, the wheel and the slider all act on m_iStartRow, the row the view starts
// from. The number of visible rows comes from the window height and the font metrics, so the
// metrics have to be set before the size. Input method messages are routed to the editing
// handlers.
IMPLEMENT_SCRIPT_CLASS(NCMultiEdit)

namespace
{
constexpr INT MultiEditCaretBlinkMs = 500;
constexpr INT MultiEditButtonRepeatMs = 200;
// One notch of the wheel, as Windows reports it in the message's high word.
constexpr INT MultiEditWheelDelta = 120;
constexpr FLOAT MultiEditButtonExtent = static_cast<FLOAT>(NCMultiEdit::ScrollBarWidth);
constexpr const TCHAR* MultiEditFallbackFont = TEXT("__SystemEditBoxFont");
// Without the engine's fonts: the height of this sample and a gap of 2.
constexpr const TCHAR* MultiEditHeightSample = TEXT("Ag");
constexpr INT MultiEditThaiHeight = 12;
constexpr INT MultiEditDefaultGap = 2;
}

NCMultiEdit::NCMultiEdit(INT MaxRow, INT ShowRow) : m_iShowRow(ShowRow), m_iMaxRow(MaxRow)
{
}

INT NCMultiEdit::OnCreate()
{
    guard(NCMultiEdit::OnCreate);
    if (!NControl::OnCreate())
        return 0;
    m_pIMEManager = new NCIMEManager;
    // An unregistered manager has no parent to destroy it, so it is deleted here and the pointer
    // cleared. Creation still succeeds, and the edit then works without an input method.
    if (!RegisterChildWindow(m_pIMEManager, NCWS_Shown))
    {
        delete m_pIMEManager;
        m_pIMEManager = nullptr;
    }
    m_iCaretTimerID = NSetTimer(CaretTimerID, MultiEditCaretBlinkMs);
    // Must come before SetWindowSize, which divides the height by the line gap plus font height to
    // get m_iVisibleRow.
    UpdateFontScale();
    SetWindowSize(m_fWidth, m_fHeight);
    m_iDataLineNum = 1;
    const FScrollParts Parts = MakeScrollParts();
    m_pUpButton = Parts.Up;
    m_pDownButton = Parts.Down;
    m_pSliderBar = Parts.Slider;
    m_pUpButton->SetAnchor(ANCHOR_TopRight, NCPoint{0.f, 0.f});
    m_pDownButton->SetAnchor(ANCHOR_BottomRight, NCPoint{0.f, 0.f});
    // As high as the edit less one button at each end; the anchor below then moves the slider down
    // past the upper button.
    m_pSliderBar->SetWindowSizeRel(0.f, 1.f, ScrollBarWidth, -2 * ScrollBarWidth, nullptr);
    m_pSliderBar->SetAnchor(ANCHOR_TopRight, NCPoint{0.f, MultiEditButtonExtent});
    InitScrollBarSize();
    m_pCaretColor = new UConstantColor(FColor(255, 255, 255, 255));
    return 1;
    unguard;
}

FScrollParts NCMultiEdit::MakeScrollParts()
{
    return FScrollParts::Make(this, UpButtonID, DownButtonID, SliderID);
}

INT NCMultiEdit::OnDestroy()
{
    guard(NCMultiEdit::OnDestroy);
    // Destroy frees the same two objects, so each pointer is cleared after its delete; whichever
    // method runs second deletes null, which does nothing.
    delete m_pCaretColor;
    m_pCaretColor = nullptr;
    m_iCaretLine = 0;
    m_iCaretIndex = 0;
    m_Lines.DeleteAll();
    delete[] m_pBuffer;
    m_pBuffer = nullptr;
    if (m_iCaretTimerID)
        NKillTimer(CaretTimerID);
    m_iCaretTimerID = 0;
    // The manager and the scroll parts are child windows and go with the window tree.
    m_pIMEManager = nullptr;
    m_pUpButton = m_pDownButton = nullptr;
    m_pSliderBar = nullptr;
    // The handle may have been given another window since, and that link must stay.
    if (m_pScriptHandle && m_pScriptHandle->GetTargetWnd() == this)
        m_pScriptHandle->SetTargetWnd(nullptr);
    return NControl::OnDestroy();
    unguard;
}

void NCMultiEdit::Destroy()
{
    guard(NCMultiEdit::Destroy);
    delete[] m_pBuffer;
    m_pBuffer = nullptr;
    delete m_pCaretColor;
    m_pCaretColor = nullptr;
    NControl::Destroy();
    unguard;
}

void NCMultiEdit::CreateScriptHandle()
{
    guard(NCMultiEdit::CreateScriptHandle);
    CreateScriptHandleT<UMultiEditBoxHandle>();
    unguard;
}

void NCMultiEdit::Clear()
{
    guard(NCMultiEdit::Clear);
    m_Lines.DeleteAll();
    // The text keeps one empty line at all times, because the editing code reads the caret's line
    // without checking that it exists. The line and row counts below are 1 for the same reason.
    m_Lines.Add(-1);
    m_Typing = FTypingLayout();
    m_iCaretLine = m_iCaretIndex = m_iCaretRow = m_iCaretX = 0;
    m_iStartRow = 0;
    m_bCompInRow = 0;
    m_bShowBopomofo = 0;
    m_iDataLineNum = 1;
    m_iTotalRow = 1;
    delete[] m_pBuffer;
    m_pBuffer = nullptr;
    m_iTotalSizeOfText = 0;
    m_bEnableInsertText = 1;
    unguard;
}

void NCMultiEdit::SetCaret(INT Line, INT Index, INT Row, INT X)
{
    m_iCaretLine = Line;
    m_iCaretIndex = Index;
    m_iCaretRow = Row;
    m_iCaretX = X;
}

void NCMultiEdit::ShowWindow()
{
    guard(NCMultiEdit::ShowWindow);
    NControl::ShowWindow();
    ResizeScrollBar();
    unguard;
}

void NCMultiEdit::SetWindowSize(FLOAT Width, FLOAT Height)
{
    guard(NCMultiEdit::SetWindowSize);
    // Taken before the base class changes the size, so that the comparison below sees a real
    // change of wrap width.
    const INT OldWrapWidth = GetWrapWidth();
    NControl::SetWindowSize(Width, Height);
    const INT Pitch = m_iLineGap + m_iFontHeight;
    // One gap stands above the first row and each row takes a pitch. With a height of 100, a gap
    // of 2 and a font height of 12, (100 - 2) / 14 gives 7 whole rows. A pitch of 0, before the
    // metrics are known, gives none.
    m_iVisibleRow = Pitch > 0 ? (static_cast<INT>(m_fHeight) - m_iLineGap) / Pitch : 0;
    // The rows follow a new width at once: the caret's row must stay a row of the caret's line,
    // since the caret keys take their indexes from it.
    if (GetWrapWidth() != OldWrapWidth)
    {
        SetVisibleRect();
        ResizeScrollBar();
    }
    unguard;
}

void NCMultiEdit::SetFocus()
{
    guard(NCMultiEdit::SetFocus);
    NControl::SetFocus();
    if (m_pIMEManager)
        m_pIMEManager->SetIME();
    unguard;
}

INT NCMultiEdit::OnLostFocus()
{
    guard(NCMultiEdit::OnLostFocus);
    if (m_pIMEManager)
        m_pIMEManager->ReleaseIME();
    return 1;
    unguard;
}

INT NCMultiEdit::OnTimer(INT)
{
    // Each tick turns the caret on or off, so a full blink takes two ticks, 1000 ms.
    m_bShowCaret = !m_bShowCaret;
    return 1;
}

FontDrawInfo* NCMultiEdit::GetFontDrawInfo()
{
    if (m_pFontDrawInfo)
        return m_pFontDrawInfo;
    // One object shared by all edits without their own font. Its font is looked up again on each
    // call for as long as its id has no name, so a call made before the fonts are loaded does no
    // lasting harm.
    static FontDrawInfo Fallback;
    UFontManager* Fonts = NCEditBox::EngineFonts();
    if (Fonts && Fonts->GetFontName(Fallback.Font).IsEmpty())
        Fallback.Font = Fonts->GetFont(MultiEditFallbackFont);
    return &Fallback;
}

void NCMultiEdit::UpdateFontScale()
{
    const FontDrawInfo* Info = GetFontDrawInfo();
    if (const UFontManager* Fonts = NCEditBox::EngineFonts())
    {
        // An id without a name is replaced by the default font, so the gap and height come from a
        // font the manager knows.
        const FONTID Font = Fonts->GetFontName(Info->Font).IsEmpty() ? Fonts->GetDefaultFontID() : Info->Font;
        m_iLineGap = Fonts->GetLineGap(Font);
        m_iFontHeight = Fonts->GetHeight(Font);
        return;
    }
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(MultiEditHeightSample, Size, Info, 0, 0, nullptr, 0);
    m_iFontHeight = GLanguageType == NCIMEManager::ThaiLanguage ? MultiEditThaiHeight : static_cast<INT>(Size.Height);
    m_iLineGap = MultiEditDefaultGap;
}

// Messages.

INT NCMultiEdit::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCMultiEdit::DispatchWndMsg);
    // The base class goes first; a message it reports as handled does not reach the cases below.
    if (NControl::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    switch (Msg)
    {
    case WM_NC_NOTIFY:
        return DispatchScrollPartNotify(*this, wParam, lParam);
    case WM_NIME_COMPSTR:
        return OnNIMECompStr(wParam, lParam);
    case WM_NIME_RESULTSTR:
        return OnNIMEResultStr(wParam, lParam);
    case WM_NIME_GETCANDBOXPOS:
        return OnNIMEGetCandBoxPos(wParam, lParam);
    case WM_NIME_CANDSTR:
        return OnNIMECandStr(wParam, lParam);
    case WM_NIME_BOPOMOFOSTR:
        return OnNIMEBopomofoStr(wParam, lParam);
    default:
        return 0;
    }
    unguard;
}

// The scroll bar and scrolling.

void NCMultiEdit::SetScrollButtonTime()
{
    for (NCPushButton* Button : {m_pUpButton, m_pDownButton})
    {
        if (Button)
            Button->SetRepeatInterval(MultiEditButtonRepeatMs);
    }
}

void NCMultiEdit::InitScrollBarSize()
{
    SetScrollButtonTime();
    if (!m_pSliderBar)
        return;
    m_pSliderBar->SetMaxRange(m_iStartRow, m_iVisibleRow);
    m_pSliderBar->SetCurrentPos(m_iStartRow);
}

void NCMultiEdit::ResizeScrollBar()
{
    if (!m_pSliderBar)
        return;
    m_pSliderBar->SetMaxRange(m_iTotalRow, m_iVisibleRow);
    m_pSliderBar->SetCurrentPos(m_iStartRow);
}

INT NCMultiEdit::OnUpBtnClick()
{
    guard(NCMultiEdit::OnUpBtnClick);
    // Text that fits the window does not scroll. Otherwise the start row goes back by one and
    // stops at 0.
    if (m_iVisibleRow < m_iTotalRow)
    {
        m_iStartRow = std::max(m_iStartRow - 1, 0);
        if (m_pSliderBar)
            m_pSliderBar->SetCurrentPos(m_iStartRow);
    }
    debugf(ScrollLogKind, TEXT("NCMultiEdit::OnUpBtnClick()%i"), m_iStartRow);
    return 1;
    unguard;
}

INT NCMultiEdit::OnDownBtnClick()
{
    guard(NCMultiEdit::OnDownBtnClick);
    if (m_iVisibleRow < m_iTotalRow)
    {
        // The last start row is the one that leaves the window full: with 10 rows and 4 visible it
        // is 6.
        m_iStartRow = std::min(m_iStartRow + 1, m_iTotalRow - m_iVisibleRow);
        if (m_pSliderBar)
            m_pSliderBar->SetCurrentPos(m_iStartRow);
    }
    debugf(ScrollLogKind, TEXT("NCMultiEdit::OnUpBtnClick()%i"), m_iStartRow);
    return 1;
    unguard;
}

INT NCMultiEdit::OnMouseWheel(WPARAM wParam, LPARAM)
{
    guard(NCMultiEdit::OnMouseWheel);
    // The high word is signed. 0xFF88 is -120, which gives -1 step and moves the start row one
    // down; 240 gives 2 steps and moves it two up. A turn of less than one notch divides to 0.
    const INT Steps = static_cast<SWORD>((static_cast<UINT>(wParam) >> 16) & 0xFFFF) / MultiEditWheelDelta;
    if (Steps > 0)
        m_iStartRow = std::max(m_iStartRow - Steps, 0);
    else
        m_iStartRow = std::min(m_iStartRow - Steps, std::max(m_iTotalRow - m_iVisibleRow, 0));
    if (m_pSliderBar)
        m_pSliderBar->SetCurrentPos(m_iStartRow);
    debugf(ScrollLogKind, TEXT("3NCMultiEdit::OnUpBtnClick()%i"), m_iStartRow);
    return 1;
    unguard;
}

INT NCMultiEdit::OnScrollMove(INT Position)
{
    // The slider is the source of this position, so it is not set again as the other scrolling
    // methods do.
    m_iStartRow = Position;
    return 1;
}
