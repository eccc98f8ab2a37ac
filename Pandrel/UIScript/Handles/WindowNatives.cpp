/*
 * Carries out the window steps behind the script natives, mostly by converting script integers to
 * floats and forwarding them to the window. The header's templates read the parameters, find the
 * window and run an action only when it is not null. The steps here rely on that and use the
 * window unchecked, except Anchor, which tests both of its windows itself.
 */
#include "WindowNatives.h"

#include "Controls/NCFrameCtrl.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"
#include "Loader/XMLUIManager.h"

namespace
{
constexpr const TCHAR* AnchoredMoveMessage = TEXT("Cannot move anchored window(%s)");

// Going through INT drops the fraction, so 10.9 gives 10 and -3.7 gives -3, not -4. The value must
// fit an INT, as the cast is undefined outside that range.
FLOAT Truncated(FLOAT Value)
{
    return static_cast<FLOAT>(static_cast<INT>(Value));
}

void ReportAnchoredMove(NCWnd* Window, const FString& ReportedName)
{
    if (Window->IsAnchored())
        XMLUIManager::GetObj()->PrintErrorMsg(AnchoredMoveMessage, *ReportedName);
}
}

NCWnd* WindowNatives::FNamedWindow::operator()() const
{
    return XMLUIManager::GetObj()->GetWindowPtr(Name);
}

void WindowNatives::MoveWindowTo(NCWnd* Window, INT X, INT Y)
{
    Window->MoveWindowAbs(AsFloat(X), AsFloat(Y), 0.f);
}

void WindowNatives::MoveWindowBy(NCWnd* Window, INT X, INT Y)
{
    Window->MoveWindowEX(X, Y);
}

void WindowNatives::ResizeWindow(NCWnd* Window, INT Width, INT Height)
{
    Window->SetWindowSize(AsFloat(Width), AsFloat(Height));
}

void WindowNatives::ResizeFrame(NCWnd* Window, INT Width, INT Height)
{
    Window->SetFrameSize(AsFloat(Width), AsFloat(Height));
}

void WindowNatives::ResizeRelative(NCWnd* Window, FLOAT WidthRate, FLOAT HeightRate, INT OffsetWidth, INT OffsetHeight)
{
    Window->SetWindowSizeRel(WidthRate, HeightRate, OffsetWidth, OffsetHeight, nullptr);
}

void WindowNatives::ResizeRelative43(NCWnd* Window, FLOAT WidthRate, FLOAT HeightRate, INT OffsetWidth,
                                     INT OffsetHeight)
{
    Window->SetWindowSizeRel43(WidthRate, HeightRate, OffsetWidth, OffsetHeight);
}

void WindowNatives::SetTooltipText(NCWnd* Window, const FString& Text)
{
    Window->SetTooltipText(Text);
}

void WindowNatives::SetTooltipType(NCWnd* Window, const FString& Type)
{
    Window->SetTooltipType(Type);
}

void WindowNatives::StartWindowTimer(NCWnd* Window, INT ID, INT IntervalMs)
{
    NConsoleWnd::NSetTimer(ID, IntervalMs, Window);
}

void WindowNatives::StopWindowTimer(NCWnd* Window, INT ID)
{
    NConsoleWnd::NKillTimer(ID, Window);
}

FRect WindowNatives::TruncatedRect(NCWnd* Window)
{
    // Position and size are cut separately, so the right edge can shift: X 10.6 and Width 20.6
    // give 10 and 20, ending at 30 instead of 31.2.
    const NCRect Rect = Window->GetWindowRect();
    FRect Result;
    Result.X = Truncated(Rect.X);
    Result.Y = Truncated(Rect.Y);
    Result.Width = Truncated(Rect.Width);
    Result.Height = Truncated(Rect.Height);
    return Result;
}

void WindowNatives::Move(NCWnd* Window, const FString& ReportedName, INT X, INT Y, FLOAT Time)
{
    ReportAnchoredMove(Window, ReportedName);
    Window->MoveWindow(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), Time);
}

void WindowNatives::Shake(NCWnd* Window, INT Distance, UBOOL bFlag, FLOAT Time)
{
    ReportAnchoredMove(Window, Window->GetWindowName());
    Window->MoveWindowShake(Distance, bFlag, Time);
}

void WindowNatives::SetResizeGripSize(NCWnd* Window, INT Width, INT Height)
{
    // A resize frame of another class fails the cast and counts as no grip.
    NCResizeFrame* Grip = Cast<NCResizeFrame>(Window->GetResizeFrame());
    if (!Grip)
        return;
    // Rect is a copy that starts from the current rectangle to preserve X and Y; the new size
    // takes effect only through the set call below.
    NCRect Rect = Grip->GetResizeFrameRect();
    Rect.Width = static_cast<FLOAT>(Width);
    Rect.Height = static_cast<FLOAT>(Height);
    Grip->SetResizeFrameRect(Rect);
}

void WindowNatives::Anchor(NCWindowBase* Window, NCWindowBase* Target, const FString& RelativePoint,
                           const FString& AnchorPoint, INT OffsetX, INT OffsetY)
{
    // RootWindow can supply a null target.
    if (!Window || !Target)
        return;
    const NCPoint Offset{static_cast<FLOAT>(OffsetX), static_cast<FLOAT>(OffsetY)};
    // The window's own point goes first, the reverse of this function's parameter order. Both are
    // strings, so a swap would still compile.
    Window->SetAnchor(NWndUtil::GetText2AnchorType(AnchorPoint), NWndUtil::GetText2AnchorType(RelativePoint), Target,
                      Offset);
}

NCWindowBase* WindowNatives::RootWindow()
{
    return GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
}
