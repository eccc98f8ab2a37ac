// NCScrollWnd: its parts, the content height, the bar's placement and visibility, container mode
// and paint.
#include "Controls/NCScrollWnd.h"

#include "Controls/NCPushButton.h"
#include "Controls/NCSliderBar.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"

// Shows a window onto taller content and moves that content with a bar made of two buttons and a
// slider. The parts report by message to DispatchWndMsg, which picks the handler by part identity;
// the handlers set the scroll offset and call RearrangeChildWnd. The offset is 0 at the top and
// falls to m_nMinOffset at the bottom, while the slider counts the same distance upwards from 0.
// The parts exist only after OnCreate, so code that uses them checks for null.
IMPLEMENT_SCRIPT_CLASS(NCScrollWnd)

INT NCScrollWnd::s_nNextPartIdentity = NCScrollWnd::FirstPartIdentity;

namespace
{
using ScrollLook = FDefaultScrollBarTextures;
constexpr FLOAT ButtonExtent = static_cast<FLOAT>(NCScrollWnd::BarWidth);
// The two buttons take this much of the window's height from the slider.
constexpr INT ButtonsHeight = 2 * NCScrollWnd::BarWidth;
constexpr INT ButtonRepeatInterval = 200;

NCPoint Offset(INT X, INT Y)
{
    return NCPoint{static_cast<FLOAT>(X), static_cast<FLOAT>(Y)};
}
}

// The counter is shared by all scroll windows, so each part gets an identity of its own for
// DispatchWndMsg to match. A part that can't be registered is deleted here and its pointer becomes
// null.
template <typename TPart>
TPart* NCScrollWnd::AddPart(TPart* Part, INT& Identity)
{
    Identity = s_nNextPartIdentity++;
    Part->SetControlID(Identity);
    Part->SetPosition(0.f, 0.f, ButtonExtent, ButtonExtent);
    if (!RegisterChildWindow(Part, NCWS_Shown))
    {
        delete Part;
        return nullptr;
    }
    return Part;
}

INT NCScrollWnd::OnCreate()
{
    guard(NCScrollWnd::OnCreate);
    NCWnd::OnCreate();
    m_pUpButton = AddPart(new NCPushButton(ScrollLook::Up, ScrollLook::UpPushed), m_nUpID);
    m_pDownButton = AddPart(new NCPushButton(ScrollLook::Down, ScrollLook::DownPushed), m_nDownID);
    m_pSlider = AddPart(new NCSliderBar(ScrollLook::ThumbTop, ScrollLook::ThumbMiddle, ScrollLook::ThumbBottom, 0),
                        m_nSliderID);
    PlaceBar();
    return 1;
    unguard;
}

INT NCScrollWnd::OnDestroy()
{
    guard(NCScrollWnd::OnDestroy);
    // Cleared before the base tears down, so that a call arriving meanwhile finds null and skips
    // the parts.
    m_pUpButton = m_pDownButton = nullptr;
    m_pSlider = nullptr;
    return NCWnd::OnDestroy();
    unguard;
}

// The up button at the top right, the down button at the bottom right and the slider between
// them, all shifted by the bar's offsets; the slider's height follows the window's.
void NCScrollWnd::PlaceBar()
{
    if (m_pUpButton)
    {
        m_pUpButton->SetWindowSize(ButtonExtent, ButtonExtent);
        m_pUpButton->SetAnchor(ANCHOR_TopRight, Offset(m_nBarX, m_nBarTop));
    }
    if (m_pDownButton)
    {
        m_pDownButton->SetWindowSize(ButtonExtent, ButtonExtent);
        m_pDownButton->SetAnchor(ANCHOR_BottomRight, Offset(m_nBarX, m_nBarBottom));
    }
    if (m_pSlider)
    {
        m_pSlider->SetAnchor(ANCHOR_TopRight, Offset(m_nBarX, m_nBarTop + BarWidth));
        // The height is the window's full height plus a correction. For a window 200 high with
        // m_nBarTop 10 and m_nBarBottom -5, that is 185 less the two buttons.
        m_pSlider->SetWindowSizeRel(0.f, 1.f, BarWidth, m_nBarBottom - m_nBarTop - ButtonsHeight, nullptr);
    }
}

// Can be called before OnCreate: the offsets are stored, PlaceBar skips the null parts, and
// OnCreate places the bar by them later.
void NCScrollWnd::SetScrollBarPosition(INT X, INT Top, INT Bottom)
{
    guard(NCScrollWnd::SetScrollBarPosition);
    m_nBarX = X;
    m_nBarTop = Top;
    m_nBarBottom = Bottom;
    PlaceBar();
    unguard;
}

void NCScrollWnd::GetScrollBarPosition(INT& X, INT& Top, INT& Bottom)
{
    X = m_nBarX;
    Top = m_nBarTop;
    Bottom = m_nBarBottom;
}

void NCScrollWnd::SetMaxHeight(INT ContentHeight)
{
    guard(NCScrollWnd::SetMaxHeight);
    m_nContentHeight = ContentHeight;
    const INT Height = static_cast<INT>(m_fHeight);
    if (ContentHeight > Height)
    {
        // Content of 500 in a window of 200 gives -300, the offset at which the last content pixel
        // meets the bottom edge. Content exactly as high as the window takes the other branch and
        // does not scroll.
        m_nMinOffset = static_cast<INT>(m_fHeight - static_cast<FLOAT>(ContentHeight));
        if (m_pSlider)
            m_pSlider->SetMaxRange(ContentHeight, Height);
    }
    else
    {
        m_nContentHeight = 0;
        m_nMinOffset = 0;
        if (m_pSlider)
            m_pSlider->SetMaxRange(0, Height);
        SetScrollPosition(0);
    }
    UpdateScrollButtons();
    unguard;
}

// Looks at the thumb before anything else: if its end lies past the track, which is the window
// height less both buttons, the view returns to the top.
void NCScrollWnd::SetMaxHeight2(INT ContentHeight)
{
    guard(NCScrollWnd::SetMaxHeight2);
    const INT Height = static_cast<INT>(m_fHeight);
    if (m_pSlider && m_pSlider->GetThumbPos() + m_pSlider->GetThumbLength() > Height - ButtonsHeight)
    {
        OnScrollMove(0);
        m_nMinOffset = 0;
        m_pSlider->SetCurrentPos(0);
    }
    else
    {
        m_nMinOffset = ContentHeight > Height ? static_cast<INT>(m_fHeight - static_cast<FLOAT>(ContentHeight)) : 0;
        if (m_pSlider)
            m_pSlider->SetMaxRange(ContentHeight, Height);
    }
    UpdateScrollButtons();
    unguard;
}

// Reads the free track from the slider, so it has to run after the slider's range is set. Without
// a slider there is no room and both buttons are hidden; a button already in the wanted state is
// left alone.
void NCScrollWnd::UpdateScrollButtons()
{
    const UBOOL bRoom = m_pSlider && m_pSlider->GetFreeTrack() > 0;
    for (NCPushButton* Button : {m_pUpButton, m_pDownButton})
    {
        if (!Button || (Button->IsShowWindow(0) != 0) == bRoom)
            continue;
        if (bRoom)
            Button->ShowWindow();
        else
            Button->HideWindow();
    }
}

void NCScrollWnd::SetScrollPosition(INT Position)
{
    guard(NCScrollWnd::SetScrollPosition);
    if (!m_pSlider)
        return;
    m_pSlider->SetCurrentPos(Position);
    // Sent in the slider's name, so the position comes back through DispatchWndMsg to
    // OnScrollMove, which sets the offset. The slider must be moved first, because
    // RearrangeChildWnd reads its position.
    m_pSlider->SendEventMessage(Position);
    unguard;
}

// Leaves m_nScrollUnit alone and resets only the slider's position.
void NCScrollWnd::ClearScrollUnit()
{
    if (m_pSlider)
        m_pSlider->ResetPosition();
}

void NCScrollWnd::ShowScrollBar(UBOOL bShow)
{
    guard(NCScrollWnd::ShowScrollBar);
    m_bShowScrollBar = bShow;
    NWndUtil::ShowWindows({m_pSlider, m_pUpButton, m_pDownButton}, bShow);
    unguard;
}

void NCScrollWnd::ShowWindow()
{
    guard(NCScrollWnd::ShowWindow);
    NCWnd::ShowWindow();
    // Applied after the base call, so that a bar turned off through ShowScrollBar is hidden again
    // when the window is shown.
    ShowScrollBar(m_bShowScrollBar);
    unguard;
}

// Turns container mode on whatever the argument. In this mode RearrangeChildWnd moves the children
// and OnPaint sets the base clip.
void NCScrollWnd::SetBaseClip(INT)
{
    m_bContainer = 1;
}

// Gives both buttons the same fixed interval and ignores the argument.
void NCScrollWnd::SetScrollButtonTime(INT)
{
    if (!m_pUpButton || !m_pDownButton)
        return;
    m_pUpButton->SetRepeatInterval(ButtonRepeatInterval);
    m_pDownButton->SetRepeatInterval(ButtonRepeatInterval);
}

UBOOL NCScrollWnd::IsPart(const NCWindowBase* Window) const
{
    return Window == m_pUpButton || Window == m_pDownButton || Window == m_pSlider;
}

// The children follow the slider to the pixel, while the offset holds whole scroll units after a
// slider move.
void NCScrollWnd::RearrangeChildWnd()
{
    guard(NCScrollWnd::RearrangeChildWnd);
    if (!m_bContainer || !m_pSlider)
        return;
    const INT Position = m_pSlider->GetCurrentPos();
    // Only the change since the last call is applied: from 100 to 130 Dy is -30 and the children
    // move up by 30, and a second call at 130 moves them by 0. The bar's parts are children too
    // and must be left out, or they would scroll away with the content.
    const INT Dy = m_nLastSliderPos - Position;
    m_nLastSliderPos = Position;
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        NCWnd* Child = Cast<NCWnd>(Node->Handle->Window);
        if (Child && !IsPart(Child))
            Child->MoveWindow(0.f, static_cast<FLOAT>(Dy), 0.f);
    }
    unguard;
}

INT NCScrollWnd::OnPaint(NCGDevice* Device)
{
    guard(NCScrollWnd::OnPaint);
    if (!m_bContainer)
        return NCWnd::OnPaint(Device);
    const NCRect Rect = GetWindowRect();
    Device->SetBaseClip(1, Rect);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(Rect);
    // The first paint catches up with a slider position set earlier that the children have not
    // followed yet.
    if (!m_bPaintedOnce)
    {
        m_bPaintedOnce = 1;
        RearrangeChildWnd();
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// For the slider lParam is the new position; for the buttons it is ignored, so a press and each
// timer repeat both count as one step.
INT NCScrollWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCScrollWnd::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    const INT Identity = static_cast<INT>(wParam);
    if (Identity == m_nUpID)
        return OnUpBtnClick() != 0;
    if (Identity == m_nDownID)
        return OnDownBtnClick() != 0;
    if (Identity == m_nSliderID)
        return OnScrollMove(static_cast<INT>(lParam)) != 0;
    return 0;
    unguard;
}
