// NCWnd: the three decoration children a window can own (the frame decoration with the window
// title, the resize grip and the icon the window minimises into) and minimising to the icon.
// Without the decoration an operation does nothing.
#include "Controls/NCFrameCtrl.h"
#include "Window/NCIcon.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"
#include "Console/NConsoleWnd.h"

namespace
{
// Registration styles: a grip is shown, has no exit button and stays on top; an icon has a custom
// tooltip, is stuckable and always drawn at full alpha.
constexpr DWORD GripStyle = NCWS_Shown | NCWS_NoExitButton | NCWS_AlwaysOnTop;
constexpr DWORD IconStyle = NCWS_CustomTooltip | NCWS_Stuckable | NCWS_AlwaysFullAlpha;
constexpr INT IconControlID = 15;
constexpr FLOAT IconSize = 32.f;
constexpr INT MaximizeSound = 5;
constexpr INT MinimizeSound = 6;

// Frame decorations are numbered from 65,792 on, one number per decoration made.
INT NextFrameControlID()
{
    static INT NextID = 0x10100;
    return NextID++;
}

NCFrameCtrl* NewFrame(UBOOL bDrawing, INT LeftSide, INT Small)
{
    if (LeftSide == 1 && Small == 1)
        return new NCSmallLeftsideFrameCtrl(bDrawing);
    if (LeftSide == 0 && Small == 1)
        return new NCSmallTopFrameCtrl(bDrawing);
    return new NCBigTopFrameCtrl(bDrawing);
}

void PlayWindowSound(INT Index)
{
    if (GConsoleWnd)
        GConsoleWnd->PlayConsoleSound(Index);
}

// Unregisters and deletes a decoration child; the pointer is forgotten.
template <typename T>
void DestroyChild(NCWnd* Owner, T*& Child)
{
    if (!Child)
        return;
    Owner->UnRegisterChildWindow(Child->GetHandle());
    delete Child;
    Child = nullptr;
}
}

// Frame decoration and title.

void NCWnd::AddFrame(UBOOL bDrawing, INT LeftSide, INT Small)
{
    guard(NCWnd::AddFrame);
    if (m_pFrame)
        return;
    NCFrameCtrl* Frame = NewFrame(bDrawing, LeftSide, Small);
    Frame->SetControlID(NextFrameControlID());
    if (!RegisterChildWindow(Frame, NCWS_Shown))
    {
        delete Frame;
        return;
    }
    m_pFrame = Frame;
    Frame->SetAnchor(ANCHOR_TopLeft, ANCHOR_TopLeft, nullptr, NCPoint{});
    AddWindowStyle(NCWS_Frame);
    unguard;
}

void NCWnd::RemoveFrame()
{
    guard(NCWnd::RemoveFrame);
    RemoveWindowStyle(NCWS_Frame);
    DestroyChild(this, m_pFrame);
    unguard;
}

void NCWnd::SetFrameSize(FLOAT Width, FLOAT Height)
{
    guard(NCWnd::SetFrameSize);
    if (m_pFrame)
        m_pFrame->SetWindowSize(Width, Height);
    unguard;
}

void NCWnd::SetWindowTitle(INT SystemStringID)
{
    guard(NCWnd::SetWindowTitle);
    if (NCFrameCtrl* Frame = Cast<NCFrameCtrl>(m_pFrame))
        Frame->InsertTitle(SystemStringID);
    unguard;
}

UBOOL NCWnd::SetWindowTitle(const FString& Title)
{
    guard(NCWnd::SetWindowTitle);
    NCFrameCtrl* Frame = Cast<NCFrameCtrl>(m_pFrame);
    if (!Frame || Title.IsEmpty())
        return 0;
    Frame->InsertTitle(*Title);
    return 1;
    unguard;
}

FString NCWnd::GetWindowTitle()
{
    NCFrameCtrl* Frame = Cast<NCFrameCtrl>(m_pFrame);
    return Frame ? Frame->GetTitleText() : FString();
}

void NCWnd::GetWindowTitle(FString& Title, INT& TitleID)
{
    if (NCFrameCtrl* Frame = Cast<NCFrameCtrl>(m_pFrame))
        Frame->GetTitle(Title, TitleID);
}

void NCWnd::SetTitlePositionOffset(INT X, INT Y)
{
    guard(NCWnd::SetTitlePositionOffset);
    if (m_pFrame)
        m_pFrame->SetTitlePositionOffset(X, Y);
    unguard;
}

// Resize grip.

void NCWnd::AddResizeFrame(FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, INT Kind)
{
    guard(NCWnd::AddResizeFrame);
    if (m_pResizeFrame)
        return;
    NCResizeFrame* Grip = nullptr;
    if (Kind == RESIZE_Free)
    {
        Grip = new NCFreeResizeFrame(RESIZE_Free, 1);
        Grip->SetControlID(static_cast<INT>(NCFreeResizeFrameControlID));
        Grip->SetFullPathName(m_strFullPathName + TEXT(".FreeResizeFrame"));
    }
    else
    {
        Grip = new NCResizeFrame(Kind, 1);
        Grip->SetControlID(static_cast<INT>(NCResizeFrameControlID));
    }
    Grip->SetResizeFrameRect(NCRect{X, Y, Width, Height});
    Grip->SetPosition(X, Y, Width, Height, 0, 0, 3);
    if (!RegisterChildWindow(Grip, GripStyle))
    {
        delete Grip;
        return;
    }
    m_pResizeFrame = Grip;
    AddWindowStyle(NCWS_ResizeGrip);
    unguard;
}

void NCWnd::RemoveResizeFrame()
{
    guard(NCWnd::RemoveResizeFrame);
    RemoveWindowStyle(NCWS_ResizeGrip);
    DestroyChild(this, m_pResizeFrame);
    unguard;
}

void NCWnd::SetResizeFrameOffset(INT WidthBase, INT HeightBase)
{
    guard(NCWnd::SetResizeFrameOffset);
    if (NCFreeResizeFrame* Grip = Cast<NCFreeResizeFrame>(m_pResizeFrame))
    {
        Grip->SetResizeOffset(static_cast<INT>(m_fWidth) - WidthBase);
        Grip->SetResizeOffset2(static_cast<INT>(m_fHeight) - HeightBase);
    }
    unguard;
}

// Icon.

void NCWnd::AddIcon()
{
    guard(NCWnd::AddIcon);
    if (m_pIcon)
        return;
    NCIcon* Icon = new NCIcon;
    Icon->SetControlID(IconControlID);
    Icon->SetPosition(0.f, 0.f, IconSize, IconSize, 0, 0, 3);
    if (!RegisterChildWindow(Icon, IconStyle))
    {
        delete Icon;
        return;
    }
    m_pIcon = Icon;
    Icon->HideWindow();
    AddWindowStyle(NCWS_Iconable);
    unguard;
}

void NCWnd::RemoveIcon()
{
    guard(NCWnd::RemoveIcon);
    RemoveWindowStyle(NCWS_Iconable);
    DestroyChild(this, m_pIcon);
    unguard;
}

UBOOL NCWnd::IsMinimizedWindow()
{
    guard(NCWnd::IsMinimizedWindow);
    if (!(m_dwStyle & NCWS_Iconable))
        return 0;
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (NCIcon* Icon = Cast<NCIcon>(Node->Handle->Window))
            return (Icon->GetWindowStyle() & NCWS_Shown) != 0;
    }
    return 0;
    unguard;
}

// The window hides and its icon shows in its place; a window left of the screen brings its icon
// back onto it.
void NCWnd::MinimizeWindow()
{
    guard(NCWnd::MinimizeWindow);
    if (!m_pIcon)
        return;
    PlayWindowSound(MinimizeSound);
    if (m_fX < 0.f)
        m_pIcon->MoveWindowEX(static_cast<INT>(-m_fX), 0);
    HideWindow();
    m_pIcon->ShowWindow();
    m_pIcon->SetFocus();
    unguard;
}

// The window comes back where the icon was; the icon returns to the window's top left.
void NCWnd::MaximizeWindow()
{
    guard(NCWnd::MaximizeWindow);
    if (!m_pIcon)
        return;
    PlayWindowSound(MaximizeSound);
    const NCRect IconRect = m_pIcon->GetWindowRect();
    SetPosition(IconRect.X, IconRect.Y, m_fWidth, m_fHeight, 0, 0, 3);
    m_pIcon->SetPosition(0.f, 0.f, IconRect.Width, IconRect.Height, 0, 0, 3);
    ShowWindow();
    SetFocus();
    m_pIcon->HideWindow();
    unguard;
}

void NCWnd::NotifyAlarm()
{
    guard(NCWnd::NotifyAlarm);
    if (m_pIcon && (m_pIcon->GetWindowStyle() & NCWS_Shown))
        m_pIcon->NotifyAlarm();
    unguard;
}
