/*
 * Draws debugging overlays for the other windows of the interface. The manager is asked to draw
 * for one window at a time, makes a label child on the first request and keeps the pair in
 * m_InfoWnds; the label then boxes and names its window. On each tick the manager moves and sizes
 * its labels, and a right click steps a label through three modes: a strip over the window, a
 * panel with address and class, and a panel with geometry and anchors. GQvShowWindowInfo governs
 * what is drawn. ForgetWindow must be called when a window goes away, because its label keeps a
 * plain pointer to it.
 */
#include "Tools/NCWindowDebugInfoWnd.h"

#include "Console/NConsoleWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/NWndUtil.h"

#include <algorithm>
#include <cstdint>

IMPLEMENT_SCRIPT_CLASS(NCWindowDebugInfoWnd)
IMPLEMENT_SCRIPT_CLASS(NCWindowDebugInfoManagerWnd)

namespace
{
// GQvShowWindowInfo: every window, only the focused window, only the label under the pointer.
enum : INT
{
    WindowInfoEveryWindow = 1,
    WindowInfoFocusedWindow = 2,
    WindowInfoPointedLabel = 3,
};

constexpr DWORD WindowInfoFocusedColor = 0xFFFF0000;
constexpr DWORD WindowInfoPlainBoxColor = 0xFFFFFFFF;
constexpr DWORD WindowInfoPlainNameColor = 0xFF00FF00;
constexpr DWORD WindowInfoPanelColor = 0xFFFFFF00;
constexpr DWORD WindowInfoTextColor = 0xFF0000FF;
// The alpha byte is zero because OnPaint fills in the label's current alpha.
constexpr DWORD WindowInfoLabelColor = 0x0000FFFF;
constexpr DWORD WindowInfoChildStyle = NCWS_AlwaysOnTop | NCWS_Shown;
// The label's alpha at rest and under the pointer, and the time it takes to change.
constexpr FLOAT WindowInfoRestAlpha = 30.f;
constexpr FLOAT WindowInfoHoverAlpha = 200.f;
constexpr FLOAT WindowInfoFadeSeconds = 0.5f;
constexpr FLOAT WindowInfoLabelWidth = 100.f;
constexpr FLOAT WindowInfoLabelHeight = 20.f;
constexpr FLOAT WindowInfoCreateWidth = 300.f;
constexpr FLOAT WindowInfoCreateHeight = 400.f;

FString WindowInfoRectText(const NCRect& Rect)
{
    return FString::Printf(TEXT("(%.1f %.1f %.1f %.1f)"), Rect.X, Rect.Y, Rect.Width, Rect.Height);
}

// The label grows from its resting size to the whole window as the alpha rises from 30 to 200.
FLOAT WindowInfoLabelExtent(FLOAT Observed, FLOAT Rest, FLOAT Alpha)
{
    // A window smaller than the resting size limits the label to its own size. For a window 300
    // wide with a rest of 100, alpha 115 gives (300 - 100) * 85 / 170 + 100 = 200, and alpha 200
    // gives the full 300.
    const FLOAT Small = std::min(Observed, Rest);
    if (Alpha <= WindowInfoRestAlpha)
        return Small;
    return (Observed - Small) * (Alpha - WindowInfoRestAlpha) / (WindowInfoHoverAlpha - WindowInfoRestAlpha) + Small;
}
}

// NCWindowDebugInfoWnd

FString NCWindowDebugInfoWnd::GetAnchorTypeString(INT Point)
{
    if (Point == 0)
        return TEXT("None");
    const FString Name = NWndUtil::GetAnchorType2Text(Point);
    return Name.IsEmpty() ? FString(TEXT("???")) : Name;
}

INT NCWindowDebugInfoWnd::OnCreate()
{
    NCWnd::OnCreate();
    SetWindowSize(WindowInfoCreateWidth, WindowInfoCreateHeight);
    m_fAlpha = WindowInfoRestAlpha;
    return 1;
}

void NCWindowDebugInfoWnd::ProcessTick()
{
    guard(NCWindowDebugInfoWnd::ProcessTick);
    // Both panel modes fix the size and leave the position alone, so a panel stays where it was
    // put. Only the label goes on to follow the observed window.
    if (m_nMode == Mode_Identity)
    {
        SetWindowSize(200.f, 100.f);
        return;
    }
    if (m_nMode == Mode_Geometry)
    {
        SetWindowSize(250.f, 200.f);
        return;
    }
    if (!m_pObservedWnd)
        return;
    const NCRect Observed = m_pObservedWnd->GetWindowRect();
    SetPosition(Observed.X, Observed.Y, 0.f, 0.f);
    // The size is worked out from m_fAlpha, so the fade begun by the mouse handlers also makes the
    // label grow and shrink.
    SetWindowSize(WindowInfoLabelExtent(Observed.Width, WindowInfoLabelWidth, m_fAlpha),
                  WindowInfoLabelExtent(Observed.Height, WindowInfoLabelHeight, m_fAlpha));
    unguard;
}

// Draws on behalf of the observed window, at that window's rectangle, while OnPaint paints the
// label itself. Mode 1 boxes each window and writes its name, mode 2 does so for the focused
// window and adds the rectangle, and mode 3 writes name and rectangle without a box.
void NCWindowDebugInfoWnd::Draw(NCGDevice* Device)
{
    guard(NCWindowDebugInfoWnd::Draw);
    if (!GQvShowWindowInfo || !m_pObservedWnd || !Device)
        return;
    // OnPaint takes this style away while the display is off, so it has to be put back here once
    // the display is on again.
    AddWindowStyle(NCWS_Shown);
    const NCRect Rect = m_pObservedWnd->GetWindowRect();
    const UBOOL bFocused = m_pObservedWnd->IsFocused();
    if (GQvShowWindowInfo == WindowInfoEveryWindow || (GQvShowWindowInfo == WindowInfoFocusedWindow && bFocused))
        Device->DrawBox(static_cast<INT>(Rect.X), static_cast<INT>(Rect.Y), static_cast<INT>(Rect.Width),
                        static_cast<INT>(Rect.Height),
                        FColor::FromDWORD(bFocused ? WindowInfoFocusedColor : WindowInfoPlainBoxColor));
    const FString& Name = m_pObservedWnd->GetWindowName();
    // The box is already drawn by now; a window without a name gets no text.
    if (Name.Len() == 0)
        return;
    FString Text;
    DWORD Color = WindowInfoFocusedColor;
    // Mode 3 compares the pointed window with this label's handle, not the observed window's, so
    // the text appears while the pointer is over the label.
    NCVirtualWndMain* Main = GetMain();
    if (GQvShowWindowInfo == WindowInfoEveryWindow)
    {
        Text = Name;
        Color = bFocused ? WindowInfoFocusedColor : WindowInfoPlainNameColor;
    }
    else if ((GQvShowWindowInfo == WindowInfoFocusedWindow && bFocused) ||
             (GQvShowWindowInfo == WindowInfoPointedLabel && Main && Main->GetLastPointingWnd() == GetHandle()))
        Text = Name + WindowInfoRectText(Rect);
    else
        return;
    FontDrawInfo Info;
    Info.Color = Color;
    Device->SetClip(Rect);
    Device->DrawTextW(static_cast<INT>(Rect.X), static_cast<INT>(Rect.Y), *Text, &Info, 0);
    Device->Flush();
    unguard;
}

INT NCWindowDebugInfoWnd::OnPaint(NCGDevice* Device)
{
    guard(NCWindowDebugInfoWnd::OnPaint);
    if (!GQvShowWindowInfo)
    {
        RemoveWindowStyle(NCWS_Shown);
        return 0;
    }
    if (!m_pObservedWnd || !Device)
        return 1;
    const NCRect Observed = m_pObservedWnd->GetWindowRect();
    // Everything below is drawn relative to this window's corner. The origin goes back to zero at
    // the end, or later drawing would be shifted by the label's position.
    Device->SetOrg(m_fX, m_fY);
    if (m_nMode == Mode_Label)
    {
        // The alpha goes into the top byte above the colour: 30 gives 0x1E00FFFF and 200 gives
        // 0xC800FFFF.
        const DWORD Alpha = static_cast<DWORD>(static_cast<INT>(m_fAlpha)) << 24;
        Device->DrawRect(0, 0, static_cast<INT>(m_fWidth), static_cast<INT>(m_fHeight),
                         FColor::FromDWORD(Alpha | WindowInfoLabelColor), 0);
    }
    else
    {
        PaintPanel(Device, Observed);
        if (m_nMode == Mode_Identity)
            PaintIdentity(Device);
        else
            PaintGeometry(Device, Observed);
    }
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// The panel, lines from its corners to the observed window's, and the window's name underlined.
void NCWindowDebugInfoWnd::PaintPanel(NCGDevice* Device, const NCRect& Observed)
{
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    // The observed corner in panel coordinates, which may be negative: a panel at (100, 100) and a
    // window at (300, 50) give Dx 200 and Dy -50. Each line joins a panel corner to the same
    // corner of the window.
    const INT Dx = static_cast<INT>(Observed.X - m_fX);
    const INT Dy = static_cast<INT>(Observed.Y - m_fY);
    const INT ObservedWidth = static_cast<INT>(Observed.Width);
    const INT ObservedHeight = static_cast<INT>(Observed.Height);
    const FColor Panel = FColor::FromDWORD(WindowInfoPanelColor);
    Device->DrawRect(0, 0, Width, Height, Panel, 0);
    Device->DrawLine(0, 0, Dx, Dy, Panel, 0);
    Device->DrawLine(Width, 0, Dx + ObservedWidth, Dy, Panel, 0);
    Device->DrawLine(Width, Height, Dx + ObservedWidth, Dy + ObservedHeight, Panel, 0);
    Device->DrawLine(0, Height, Dx, Dy + ObservedHeight, Panel, 0);
    FontDrawInfo Info;
    Info.Color = WindowInfoTextColor;
    Device->DrawTextTTF(10, 5, *m_pObservedWnd->GetWindowName(), &Info, 0, 0, nullptr, 255, nullptr);
    Device->DrawLine(10, 25, Width - 10, 25, FColor::FromDWORD(WindowInfoTextColor), 0);
}

void NCWindowDebugInfoWnd::PaintIdentity(NCGDevice* Device)
{
    FontDrawInfo Info;
    Info.Color = WindowInfoTextColor;
    // The whole address: a 64-bit address cut to 32 bits would name another object.
    const auto Address = static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(m_pObservedWnd));
    Device->DrawTextW(10, 30, *FString::Printf(TEXT("Address : 0x%08llX"), Address), &Info, 0);
    Device->DrawTextW(10, 50, *FString::Printf(TEXT("Class : %s"), m_pObservedWnd->GetClass()->GetName()), &Info, 0);
}

void NCWindowDebugInfoWnd::PaintGeometry(NCGDevice* Device, const NCRect& Observed)
{
    FontDrawInfo Info;
    Info.Color = WindowInfoTextColor;
    AnchorWindow& Anchor = m_pObservedWnd->GetAnchor();
    FString TargetLine = TEXT("AnchorTarget : ");
    // The anchor's own target wins. Without one the window's GetAnchorTarget is shown, marked [P],
    // and a bare [P] means that neither gave a window.
    if (NCWindowBase* Target = Anchor.GetAnchorTargetWindow())
        TargetLine += Target->GetWindowName();
    else if (NCWindowBase* Fallback = m_pObservedWnd->GetAnchorTarget())
        TargetLine += FString(TEXT("[P]")) + Fallback->GetWindowName();
    else
        TargetLine += TEXT("[P]");
    // Eight lines, 20 apart from 30, put the last at 170, inside the height of 200 that
    // ProcessTick gives this panel, so adding lines means checking that height. The format %1.f
    // rounds to whole numbers: 12.6 prints as 13.
    const FString Lines[] = {
        FString::Printf(TEXT("X : %1.f"), Observed.X),
        FString::Printf(TEXT("Y : %1.f"), Observed.Y),
        FString::Printf(TEXT("Width : %1.f"), Observed.Width),
        FString::Printf(TEXT("Height : %1.f"), Observed.Height),
        FString::Printf(TEXT("AnchorTarget : %s"), *Anchor.GetTargetName()),
        TargetLine,
        FString::Printf(TEXT("AnchorPointType : %s"), *GetAnchorTypeString(Anchor.GetOwnPoint())),
        FString::Printf(TEXT("TargetPointType : %s"), *GetAnchorTypeString(Anchor.GetTargetPoint())),
    };
    INT Y = 30;
    for (const FString& Line : Lines)
    {
        Device->DrawTextW(10, Y, *Line, &Info, 0);
        Y += 20;
    }
}

INT NCWindowDebugInfoWnd::OnMouseOver(WPARAM, LPARAM)
{
    if (m_nMode == Mode_Label)
        SetAlpha(WindowInfoHoverAlpha, WindowInfoFadeSeconds, 0);
    return 1;
}

INT NCWindowDebugInfoWnd::OnMouseOut(WPARAM, LPARAM)
{
    if (m_nMode == Mode_Label)
        SetAlpha(WindowInfoRestAlpha, WindowInfoFadeSeconds, 0);
    return 1;
}

INT NCWindowDebugInfoWnd::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    NCWnd::OnLButtonDown(wParam, Point);
    return 0;
}

INT NCWindowDebugInfoWnd::OnRButtonDown(WPARAM, LPARAM Point)
{
    guard(NCWindowDebugInfoWnd::OnRButtonDown);
    m_nMode = (m_nMode + 1) % 3;
    if (m_nMode == Mode_Identity)
    {
        // A zero duration applies the alpha at once. The panel jumps to the click and can be
        // dragged, because ProcessTick does not reposition it in this mode. Mode_Geometry has no
        // branch, so it keeps the alpha, position and style it finds.
        SetAlpha(WindowInfoHoverAlpha, 0.f, 1);
        AddWindowStyle(NCWS_Draggable);
        SetPosition(static_cast<FLOAT>(PointLParamX(Point)),
                    static_cast<FLOAT>(PointLParamY(Point)), 0.f, 0.f);
    }
    else if (m_nMode == Mode_Label)
    {
        // A label must not be draggable, since the next ProcessTick puts it back on the observed
        // window.
        SetAlpha(WindowInfoRestAlpha, 0.f, 1);
        RemoveWindowStyle(NCWS_Draggable);
    }
    return 1;
    unguard;
}

// NCWindowDebugInfoManagerWnd

INT NCWindowDebugInfoManagerWnd::OnCreate()
{
    NCWnd::OnCreate();
    SetWindowSize(static_cast<FLOAT>(GSEKScreenX), static_cast<FLOAT>(GSEKScreenY));
    // Tick drives ProcessTick for the labels; without it they would not follow their windows.
    EnableTick();
    return 1;
}

INT NCWindowDebugInfoManagerWnd::OnDestroy()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    // Cleared only if it names this window, so another manager registered in its place stays.
    if (Root && Root->GetNativeWindows().WindowDebugInfoManagerWnd == this)
        Root->GetNativeWindows().WindowDebugInfoManagerWnd = nullptr;
    m_InfoWnds.Empty();
    return NCWnd::OnDestroy();
}

void NCWindowDebugInfoManagerWnd::Draw(NCGDevice* Device, NCWindowBase* Window)
{
    guard(NCWindowDebugInfoManagerWnd::Draw);
    if (!Window)
        return;
    NCWindowDebugInfoWnd* Info = m_InfoWnds.FindRef(Window);
    if (!Info)
    {
        // The debug windows themselves are left out, or each label would be given a label of its
        // own, and so on without end.
        if (Window->IsA(NCWindowDebugInfoWnd::StaticClass()) || Window->IsA(StaticClass()))
            return;
        Info = new NCWindowDebugInfoWnd;
        Info->SetObservedWindow(Window);
        // The map entry is made only after registration succeeds. A label that fails is deleted at
        // once, and the next Draw for the window tries again.
        if (!RegisterChildWindow(Info, WindowInfoChildStyle))
        {
            delete Info;
            return;
        }
        m_InfoWnds.Set(Window, Info);
    }
    Info->Draw(Device);
    unguard;
}

void NCWindowDebugInfoManagerWnd::ForgetWindow(NCWindowBase* Window)
{
    guard(NCWindowDebugInfoManagerWnd::ForgetWindow);
    if (NCWindowDebugInfoWnd* Info = m_InfoWnds.FindRef(Window))
    {
        // The entry goes first, so the map does not lead to a label that is being taken apart, and
        // the handle is read while the label still exists.
        m_InfoWnds.Remove(Window);
        UnRegisterChildWindow(Info->GetHandle());
        delete Info;
        return;
    }
    // Window may be a label instead of an observed window. The map is keyed by observed window, so
    // the values are searched, and the removal waits until the loop has ended so that the map does
    // not change while it is walked.
    NCWindowBase* Observed = nullptr;
    for (const auto& Pair : m_InfoWnds)
    {
        if (Pair.Value == Window)
            Observed = Pair.Key;
    }
    if (Observed)
        m_InfoWnds.Remove(Observed);
    unguard;
}

void NCWindowDebugInfoManagerWnd::Tick(FLOAT Delta)
{
    guard(NCWindowDebugInfoManagerWnd::Tick);
    NCWnd::Tick(Delta);
    // ProcessTick only moves and resizes, so the child list stays intact during the walk. The cast
    // passes over other kinds of children.
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (auto* Info = Cast<NCWindowDebugInfoWnd>(Node->Handle->Window))
            Info->ProcessTick();
    }
    unguard;
}

void NCWindowDebugInfoManagerWnd::Clear()
{
    guard(NCWindowDebugInfoManagerWnd::Clear);
    UnRegisterAllChildWindows();
    // The stored pointers must go together with the children; the next Draw for a window then
    // makes a new label.
    m_InfoWnds.Empty();
    unguard;
}
