// The root window manager's paint pass: every shown window is painted every frame through the
// drawing device, with the device alpha, transparency, base clip and rotation set around each
// window and put back after it; then the post-paint step and the developer overlays.
#include "Canvas.h"
#include "Console/NConsoleWnd.h"
#include "PlayerController.h"
#include "Texture.h"
#include "Tools/NCWindowDebugInfoWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"
#include "Window/NCIcon.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr DWORD TrackerBoxColor = 0xFF808080;
constexpr DWORD FocusedDebugColor = 0xFFFF0000;
constexpr DWORD FlashBoxColor = 0xFF929292;
constexpr DWORD PlainBoxColor = 0xFFFFFFFF;
constexpr DWORD FlashNameColor = 0xFF00B800;
constexpr DWORD PlainNameColor = 0xFF00FF00;

// The values of GQvShowWindowBox and GQvShowWindowName.
enum : INT
{
    ShowEveryWindow = 1,
    ShowFocusedWindow = 2,
    ShowPointingWindow = 3,
};

UBOOL IsShownAndCurrent(NCWindowBase* Window)
{
    return (Window->GetWindowStyle() & NCWS_Shown) && Window->IsCurrentState();
}

// A child's handle (which holds its list node) and its window are separate heap blocks, each a
// cache miss. While one child paints, this fetches the next child's window and the handle after
// it; each was fetched one child earlier, so none of these reads waits on memory.
void PrefetchSiblings(const NCChildNode* Next)
{
    if (!Next)
        return;
    if (Next->Handle)
        __builtin_prefetch(Next->Handle->Window);
    if (const NCChildNode* AfterNext = Next->Prev)
        __builtin_prefetch(AfterNext->Prev);
}

UBOOL HasRotationAxis(const FVector& Axis)
{
    return Axis.X != 0.f || Axis.Y != 0.f || Axis.Z != 0.f;
}


// Puts the device's base clip back as it was when made: a window that narrows it while it paints
// or post-paints bounds only its own drawing, not the windows painted after it.
class FKeptBaseClip
{
public:
    explicit FKeptBaseClip(NCGDevice* InDevice) : Device(InDevice), bHad(InDevice->IsUseBaseClip(Saved)) {}
    FKeptBaseClip(const FKeptBaseClip&) = delete;
    FKeptBaseClip& operator=(const FKeptBaseClip&) = delete;
    ~FKeptBaseClip()
    {
        if (bHad)
            Device->SetBaseClip(1, Saved);
        else
            Device->ReleaseBaseClip();
    }

private:
    NCGDevice* Device;
    NCRect Saved;
    UBOOL bHad;
};
}

NCVirtualWndMain::NCVirtualWndMain()
{
    m_pGDevice = new NCGDevice;
    m_pGDevice->InitTextures();
}

void NCVirtualWndMain::Destroy()
{
    guard(NCVirtualWndMain::Destroy);
    DestroyCursors();
    if (m_pGDevice)
    {
        m_pGDevice->ConditionalDestroy();
        delete m_pGDevice;
        m_pGDevice = nullptr;
    }
    Super::Destroy();
    unguard;
}

INT NCVirtualWndMain::SetGDevice(UCanvas* Canvas)
{
    return m_pGDevice->RegisterDevice(Canvas);
}

void NCVirtualWndMain::ReleaseGDevice()
{
    m_pGDevice->UnRegisterDevice();
}

// Message 15. A top-level window's own paint handler runs twice: once alone, once with its subtree.
// Nothing is painted while the root window hides the whole interface.
void NCVirtualWndMain::PaintWindows()
{
    guard(NCVirtualWndMain::PaintWindows);
    const NCConsole* Root =
        m_TopLevelList.Num() > 0 && m_TopLevelList[0] ? Cast<NCConsole>(m_TopLevelList[0]->Window) : nullptr;
    if (!m_pGDevice->GetCanvas() || (Root && Root->IsHideAllWindow()))
        return;
    for (INT Index = 0; Index < m_TopLevelList.Num(); ++Index)
    {
        NCWndHandle* Handle = m_TopLevelList[Index];
        if (!Handle || !Handle->Window || !(Handle->Window->GetWindowStyle() & NCWS_Shown))
            continue;
        Handle->Window->DispatchWndMsg(WM_PAINT, reinterpret_cast<WPARAM>(m_pGDevice), 0);
        DrawChildWindow(Handle);
        PostDrawChildWindow(Handle);
        DrawWindowEnableTracker(Handle);
        DrawWindowDebugInfo(Handle);
    }
    unguard;
}

void NCVirtualWndMain::DrawChildWindow(NCWndHandle* Handle)
{
    guard(NCVirtualWndMain::DrawChildWindow);
    NCWindowBase* Window = Handle ? Handle->Window : nullptr;
    if (!Window || !Window->IsCurrentState() || !Window->IsVisible())
        return;
    const DWORD Style = Window->GetWindowStyle();
    // An iconified window shows only its icon, painted with the window's alpha.
    const UBOOL bIconified = IsIconified(Window);
    if (!(Style & NCWS_Shown) && !bIconified)
        return;
    if (Window->IsGFxFlashWnd())
    {
        if (bIconified)
            PaintIcon(Window);
        else
            PaintWindowAndChildren(Window, 0);
        return;
    }
    NCGDevice* Device = m_pGDevice;
    // Every child of the root window but its active one is dimmed in transparency mode.
    const UBOOL bDimmed = GIsTransparencyMode && !(Style & NCWS_AlwaysFullAlpha) && m_TopLevelList.Num() > 0 &&
                          Handle->Parent == m_TopLevelList[0] && !m_TopLevelList[0]->Window->IsChildHead(Handle);
    if (bDimmed)
        Device->SetTransparency(1);
    Device->SetAlpha(static_cast<BYTE>(Window->GetAlpha()));
    {
        const FKeptBaseClip KeptBaseClip(Device);
        if (bIconified)
            PaintIcon(Window);
        else
            PaintWindowAndChildren(Window, 1);
    }
    Device->SetAlpha(255);
    if (bDimmed)
        Device->SetTransparency(0);
    unguard;
}

void NCVirtualWndMain::PaintIcon(NCWindowBase* Window)
{
    if (NCIcon* Icon = Window->GetIcon())
        Icon->DispatchWndMsg(WM_PAINT, reinterpret_cast<WPARAM>(m_pGDevice), 0);
}

// The window, rotated about its centre when it has an angle and an axis (its children too when
// the axis lies in the screen plane), then its children bottom-most first, then DrawAfterChild.
// A drawer slides out from behind its owner: it is painted before the owner itself.
void NCVirtualWndMain::PaintWindowAndChildren(NCWindowBase* Window, UBOOL bRotatable)
{
    NCGDevice* Device = m_pGDevice;
    // Every drawer child, however it became one (a definition or a later attachment), goes first.
    UBOOL bHasDrawers = 0;
    for (NCChildNode* Node = Window->GetChildTail(); Node; Node = Node->Prev)
    {
        if (Node->Handle->Window->IsDrawerFrame())
        {
            DrawChildWindow(Node->Handle);
            bHasDrawers = 1;
        }
    }
    UBOOL bRotated = 0;
    FVector Axis;
    if (bRotatable)
    {
        Axis = Window->GetAxisVector();
        const FLOAT Angle = Window->GetRotationAngle();
        if (Angle != 0.f && HasRotationAxis(Axis))
        {
            const NCRect Rect = Window->GetWindowRect();
            Device->SetAxisAngleRotation(Axis, Angle, static_cast<INT>(Rect.Width * 0.5f + Rect.X),
                                         static_cast<INT>(Rect.Height * 0.5f + Rect.Y));
            bRotated = 1;
        }
    }
    Window->DispatchWndMsg(WM_PAINT, reinterpret_cast<WPARAM>(Device), 0);
    if (bRotated && Axis.Z != 0.f)
    {
        Device->ClearRotation();
        bRotated = 0;
    }
    for (NCChildNode* Node = Window->GetChildTail(); Node;)
    {
        NCChildNode* Above = Node->Prev;
        PrefetchSiblings(Above);
        if (!bHasDrawers || !Node->Handle->Window->IsDrawerFrame())
            DrawChildWindow(Node->Handle);
        Node = Above;
    }
    Window->DrawAfterChild(Device);
    if (bRotated)
        Device->ClearRotation();
}

void NCVirtualWndMain::PostDrawChildWindow(NCWndHandle* Handle)
{
    guard(NCVirtualWndMain::PostDrawChildWindow);
    NCWindowBase* Window = Handle ? Handle->Window : nullptr;
    if (!Window || !Window->IsCurrentState())
        return;
    const WPARAM Device = reinterpret_cast<WPARAM>(m_pGDevice);
    for (NCChildNode* Node = Window->GetChildHead(); Node; Node = Node->Next)
    {
        NCWindowBase* Child = Node->Handle->Window;
        if (Child && Child->IsGFxFlashWnd())
        {
            const FKeptBaseClip KeptBaseClip(m_pGDevice);
            Child->DispatchWndMsg(WM_NC_POSTPAINT, Device, 0);
        }
    }
    PostPaintTooltip();
    unguard;
}

// Unless the player's controller makes the UI inactive: the console saves the tooltip focus of
// the frame before, the window showing a tooltip under the pointer paints it, and the console
// draws its own tooltips above.
void NCVirtualWndMain::PostPaintTooltip()
{
    const AQuorvanePlayerController* Controller = GConsoleWnd ? GConsoleWnd->GetPlayerController() : nullptr;
    if (Controller && Controller->IsUIInactive())
        return;
    if (GConsoleWnd)
        GConsoleWnd->SaveToolTipFocusedWnd();
    if (!PostPaintTooltipWindow())
        return;
    if (GConsoleWnd)
        GConsoleWnd->DrawXMLTooltip();
}

// Whether the window and all its ancestors are shown. A minimised window counts as shown here: it
// stands on the screen as its icon, which the paint pass and the pointer reach in its place. (Its
// hidden style alone would keep the icon, the pointed window under it, from ever getting the
// post-paint message that draws the icon's label: a fault, mended so the label can be seen.)
UBOOL NCVirtualWndMain::IsShownWithAncestors(NCWindowBase* Window)
{
    for (; Window; Window = Window->GetParentWnd())
    {
        if (!(Window->GetWindowStyle() & NCWS_Shown) && !IsIconified(Window))
            return 0;
    }
    return 1;
}

// The nearest window from the one under the pointer upward that is shown with all its ancestors
// and shows a tooltip of its own gets the post-paint message. FALSE when the window under the
// pointer is gone.
UBOOL NCVirtualWndMain::PostPaintTooltipWindow()
{
    if (!m_pLastPointingWnd)
        return 1;
    if (!m_pLastPointingWnd->Window)
        return 0;
    for (NCWindowBase* Window = m_pLastPointingWnd->Window; Window; Window = Window->GetParentWnd())
    {
        if (IsShownWithAncestors(Window) && (Window->GetWindowStyle() & NCWS_CustomTooltip))
        {
            const FKeptBaseClip KeptBaseClip(m_pGDevice);
            Window->DispatchWndMsg(WM_NC_POSTPAINT, reinterpret_cast<WPARAM>(m_pGDevice), 0);
            break;
        }
    }
    return 1;
}

// Developer overlays.

void NCVirtualWndMain::DrawWindowEnableTracker(NCWndHandle* Handle)
{
    guard(NCVirtualWndMain::DrawWindowEnableTracker);
    NCWindowBase* Window = Handle ? Handle->Window : nullptr;
    if (GQvShowEnableTrackerBox && Window && IsShownAndCurrent(Window))
        DrawTrackerBoxes(Window);
    unguard;
}

void NCVirtualWndMain::DrawTrackerBoxes(NCWindowBase* Window)
{
    for (NCChildNode* Node = Window->GetChildTail(); Node; Node = Node->Prev)
    {
        NCWindowBase* Child = Node->Handle->Window;
        if (!IsShownAndCurrent(Child))
            continue;
        if (Child->IsEditable())
        {
            const NCRect Rect = Child->GetWindowRect();
            m_pGDevice->DrawBox(static_cast<INT>(Rect.X), static_cast<INT>(Rect.Y), static_cast<INT>(Rect.Width),
                                static_cast<INT>(Rect.Height), FColor::FromDWORD(TrackerBoxColor));
        }
        DrawTrackerBoxes(Child);
    }
}

void NCVirtualWndMain::DrawWindowDebugInfo(NCWndHandle* Handle)
{
    guard(NCVirtualWndMain::DrawWindowDebugInfo);
    NCWindowBase* Window = Handle ? Handle->Window : nullptr;
    if (!Window || !IsShownAndCurrent(Window))
        return;
    if (GQvShowWindowInfo)
    {
        NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
        if (NCWindowDebugInfoManagerWnd* Overlay = Root ? Root->GetNativeWindows().WindowDebugInfoManagerWnd : nullptr)
            DrawWindowInfo(Overlay, Window);
    }
    else if (GQvShowWindowBox || GQvShowWindowName)
        DrawDebugBoxes(Window);
    unguard;
}

// Each shown descendant, back to front, to the window information overlay.
void NCVirtualWndMain::DrawWindowInfo(NCWindowDebugInfoManagerWnd* Overlay, NCWindowBase* Window)
{
    for (NCChildNode* Node = Window->GetChildTail(); Node; Node = Node->Prev)
    {
        NCWindowBase* Child = Node->Handle->Window;
        if (!IsShownAndCurrent(Child))
            continue;
        Overlay->Draw(m_pGDevice, Child);
        DrawWindowInfo(Overlay, Child);
    }
}

void NCVirtualWndMain::DrawDebugBoxes(NCWindowBase* Window)
{
    for (NCChildNode* Node = Window->GetChildTail(); Node; Node = Node->Prev)
    {
        NCWindowBase* Child = Node->Handle->Window;
        if (!IsShownAndCurrent(Child))
            continue;
        DrawDebugBox(Child);
        DrawDebugBoxes(Child);
    }
}

// The window's box and name, as GQvShowWindowBox and GQvShowWindowName ask.
void NCVirtualWndMain::DrawDebugBox(NCWindowBase* Window)
{
    const UBOOL bFocused = Window->IsFocused();
    const UBOOL bFlash = Window->IsGFxFlashWnd();
    const NCRect Rect = Window->GetWindowRect();
    const INT X = static_cast<INT>(Rect.X);
    const INT Y = static_cast<INT>(Rect.Y);
    if (GQvShowWindowBox == ShowEveryWindow || (GQvShowWindowBox == ShowFocusedWindow && bFocused))
    {
        const DWORD Color = bFocused ? FocusedDebugColor : bFlash ? FlashBoxColor : PlainBoxColor;
        m_pGDevice->DrawBox(X, Y, static_cast<INT>(Rect.Width), static_cast<INT>(Rect.Height),
                            FColor::FromDWORD(Color));
    }
    const FString& Name = Window->GetWindowName();
    if (Name.Len() == 0)
        return;
    FString Text;
    DWORD Color = FocusedDebugColor;
    if (GQvShowWindowName == ShowEveryWindow)
    {
        Text = Name;
        Color = bFocused ? FocusedDebugColor : bFlash ? FlashNameColor : PlainNameColor;
    }
    else if ((GQvShowWindowName == ShowFocusedWindow && bFocused) ||
             (GQvShowWindowName == ShowPointingWindow && m_pLastPointingWnd == Window->GetHandle()))
        Text = Name + FString::Printf(TEXT("(%.1f %.1f %.1f %.1f)"), Rect.X, Rect.Y, Rect.Width, Rect.Height);
    else
        return;
    FontDrawInfo Info;
    Info.Color = Color;
    m_pGDevice->SetClip(Rect);
    m_pGDevice->DrawTextW(X, Y, *Text, &Info, 0);
    m_pGDevice->Flush();
}
