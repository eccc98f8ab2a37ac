// The minimap's direction arrows: where the line from the window's centre to a destination
// crosses the rail rectangle, and the arrow's picture turned toward the destination there.
#include "Overlays/MinimapDirection.h"

#include "Controls/NCTextureCtrl.h"
#include "Overlays/NCMinimapWnd.h"
#include "Window/NCGDevice.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Window/WindowMessages.h"

#include <cmath>

namespace
{
constexpr const TCHAR* ArrowPictures[TargetDirection::ARROW_Count] = {TEXT("QvUI_CT1.Minimap_DF_Arrow_Quest"),
                                                                      TEXT("QvUI_CT1.Minimap_DF_Arrow_Me")};
// For a window 200 wide and 300 high, Update makes a rail from x 17 to 183 and from y 45 to 245.
// That leaves 17 pixels free at either side, 45 at the top and 55 at the bottom.
constexpr FLOAT RailLeft = 17.f;
constexpr FLOAT RailTop = 45.f;
constexpr FLOAT RailWidthLoss = 34.f;
constexpr FLOAT RailHeightLoss = 100.f;
constexpr INT VisibleMargin = 12;
constexpr FLOAT HalfIcon = 18.5f;
constexpr DOUBLE RadiansToDegrees = 180.0 / 3.14159265358979323846;

}

TargetDirectionIcon::TargetDirectionIcon(const FString& Picture)
    : m_pControl(new NCTextureCtrl(Picture, 0, NCRect{}))
{
    m_pControl->SetWindowSize(IconSize, IconSize);
    m_pControl->DispatchWndMsg(WM_CREATE, 0, 0);
    m_pControl->AddWindowStyle(NCWS_Shown);
    // The name is kept because the copy constructor needs it to build a control of its own.
    m_Picture = Picture;
}

// Two icons must not own one control, so a copy builds a fresh one from the picture's name.
// Nothing else is carried over: the destination, the enabled flag and the rest start as in a new
// icon.
TargetDirectionIcon::TargetDirectionIcon(const TargetDirectionIcon& Other) : TargetDirectionIcon(Other.m_Picture)
{
}

void TargetDirectionIcon::FControlDeleter::operator()(NCTextureCtrl* Control) const
{
    // The constructor sends WM_CREATE by hand, so its counterpart is sent here while the control
    // is still whole.
    Control->DispatchWndMsg(WM_DESTROY, 0, 0);
    delete Control;
}

TargetDirectionIcon::~TargetDirectionIcon() = default;

// Sets what Draw relies on: the rail, the centre and whether the destination already shows in the
// window. It has to run again after the window's size, the scroll or the destination changes.
void TargetDirectionIcon::Update(NCMinimapWnd& Minimap, FLOAT Width, FLOAT Height)
{
    Rail = NCRect{RailLeft, RailTop, Width - RailWidthLoss, Height - RailHeightLoss};
    MapCenter = FVector{Width * 0.5f, Height * 0.5f, 0.f};
    INT X = 0, Y = 0;
    if (!Minimap.GetWindowPosition(NCMinimapWnd::ToWhole(Destination.X), NCMinimapWnd::ToWhole(Destination.Y), NCMinimapWnd::ToWhole(Destination.Z), X, Y))
    {
        // The destination is a special place on another continent, so no direction on this map
        // leads to it. Counting it as visible keeps both the arrow and its tooltip away.
        bDestinationVisible = 1;
        return;
    }
    // In a window 200 wide, x 13 to 187 counts as visible; a destination at 12 or 188 gets an
    // arrow.
    bDestinationVisible = X > VisibleMargin && static_cast<FLOAT>(X) < Width - VisibleMargin && Y > VisibleMargin &&
                          static_cast<FLOAT>(Y) < Height - VisibleMargin;
}

void TargetDirectionIcon::Draw(NCGDevice* Device, NCMinimapWnd& Minimap)
{
    guard(TargetDirectionIcon::Draw);
    if (!bEnabled || bDestinationVisible)
        return;
    INT Dx = 0, Dy = 0;
    if (!Minimap.GetWindowPosition(NCMinimapWnd::ToWhole(Destination.X), NCMinimapWnd::ToWhole(Destination.Y), NCMinimapWnd::ToWhole(Destination.Z), Dx, Dy))
        return;
    const INT L = NCMinimapWnd::ToWhole(Rail.X), T = NCMinimapWnd::ToWhole(Rail.Y);
    const INT R = NCMinimapWnd::ToWhole(static_cast<FLOAT>(L) + Rail.Width), B = NCMinimapWnd::ToWhole(static_cast<FLOAT>(T) + Rail.Height);
    // The corners run clockwise on the screen and the first is repeated, so each edge is a corner
    // and the one after it. The sign test on D depends on this direction.
    const INT Corners[5][2] = {{L, T}, {R, T}, {R, B}, {L, B}, {L, T}};
    const INT Cx = NCMinimapWnd::ToWhole(MapCenter.X), Cy = NCMinimapWnd::ToWhole(MapCenter.Y);
    const NCRect WindowRect = Minimap.GetWindowRect();
    for (INT Edge = 0; Edge < 4; ++Edge)
    {
        const INT X1 = Corners[Edge][0], Y1 = Corners[Edge][1];
        const INT Ex = Corners[Edge + 1][0] - X1, Ey = Corners[Edge + 1][1] - Y1;
        // Solves corner + S * edge = a point on the line through destination and centre, with S =
        // N / D. With the 17 to 183 by 45 to 245 rail, centre (100, 150) and destination (300,
        // 150), the right edge gives D = 40000, N = 21000 and S = 0.525, which is the point (183,
        // 150).
        const INT D = Ex * (Cy - Dy) - Ey * (Cx - Dx);
        const INT N = (Y1 - Dy) * (Cx - Dx) - (X1 - Dx) * (Cy - Dy);
        // D is positive just for edges on the destination's side of the centre. This drops the
        // line's second crossing on the opposite edge, and parallel edges, where D is 0 and the
        // division would fail.
        if (D <= 0)
            continue;
        const FLOAT S = static_cast<FLOAT>(N) / static_cast<FLOAT>(D);
        // Outside 0 to 1 the line meets the edge's extension, beyond its corners.
        if (S < 0.f || S > 1.f)
            continue;
        // Screen y grows downward, so a destination straight to the right gives 0 degrees and one
        // straight below gives 90.
        const FLOAT Angle = static_cast<FLOAT>(
            std::atan2(static_cast<DOUBLE>(Dy - Cy), static_cast<DOUBLE>(Dx - Cx)) * RadiansToDegrees);
        DrawOnEdge(Device, WindowRect, static_cast<FLOAT>(X1) + static_cast<FLOAT>(Ex) * S,
                   static_cast<FLOAT>(Y1) + static_cast<FLOAT>(Ey) * S, Angle);
    }
    unguard;
}

void TargetDirectionIcon::DrawOnEdge(NCGDevice* Device, const NCRect& WindowRect, FLOAT Px, FLOAT Py, FLOAT Angle)
{
    Device->ClearRotation();
    // The pivot is given in screen pixels, hence the window's position is added, while the picture
    // below is placed relative to the window.
    Device->SetAxisAngleRotation(FVector{0.f, 0.f, 1.f}, Angle, NCMinimapWnd::ToWhole(WindowRect.X + Px),
                                 NCMinimapWnd::ToWhole(WindowRect.Y + Py));
    const INT Left = NCMinimapWnd::ToWhole(Px - HalfIcon);
    const INT Top = NCMinimapWnd::ToWhole(Py - HalfIcon);
    const INT Size = static_cast<INT>(IconSize);
    if (UTexture* Picture = m_pControl->GetTexture())
        Device->DrawTexture(Left, Top, Size, Size, 0, 0, Size, Size, Picture, 255, 0);
    // Without this, whatever is drawn next would be turned as well.
    Device->ClearRotation();
    // The arrow is drawn from the control's texture, not by the control. Moving the control along
    // gives IsPointInside and DrawTooltip the arrow's current place.
    m_pControl->MoveWindowAbs(static_cast<FLOAT>(Left), static_cast<FLOAT>(Top), 0.f);
    m_pControl->SetWindowSize(IconSize, IconSize);
}

// Takes a point relative to the minimap window, as DrawOnEdge places the control. The border
// itself is outside: a control at x 100 with width 30 takes 101 to 129.
UBOOL TargetDirectionIcon::IsPointInside(INT X, INT Y) const
{
    const NCRect Rect = m_pControl->GetWindowRect();
    const INT Left = NCMinimapWnd::ToWhole(Rect.X), Top = NCMinimapWnd::ToWhole(Rect.Y);
    return Left < X && X < Left + NCMinimapWnd::ToWhole(Rect.Width) && Top < Y && Y < Top + NCMinimapWnd::ToWhole(Rect.Height);
}

void TargetDirectionIcon::OnLButtonDown(INT X, INT Y)
{
    if (!IsPointInside(X, Y))
        return;
    NCParam Param;
    Param.AddParam(TEXT("LocX"), NCMinimapWnd::ToWhole(Destination.X));
    Param.AddParam(TEXT("LocY"), NCMinimapWnd::ToWhole(Destination.Y));
    Param.AddParam(TEXT("LocZ"), NCMinimapWnd::ToWhole(Destination.Z));
    ExecuteUIEvent(MinimapArrowClickEvent, Param.GetText());
}

void TargetDirectionIcon::DrawTooltip(NCGDevice* Device, const NCRect& WindowRect, INT X, INT Y)
{
    if (bDestinationVisible || !IsPointInside(X, Y))
        return;
    const NCRect Rect = m_pControl->GetWindowRect();
    // The tooltip is painted in screen coordinates, so the control is shifted by the window's
    // position for that one message and then put back, or the next hit test would miss the arrow.
    m_pControl->MoveWindowAbs(Rect.X + WindowRect.X, Rect.Y + WindowRect.Y, 0.f);
    m_pControl->DispatchWndMsg(WM_NC_POSTPAINT, reinterpret_cast<WPARAM>(Device), 0);
    m_pControl->MoveWindowAbs(Rect.X, Rect.Y, 0.f);
}

void TargetDirection::Initialize()
{
    m_Icons.clear();
    // Room for all icons is made first, so adding one does not relocate those already in the list.
    m_Icons.reserve(ARROW_Count);
    for (const TCHAR* Picture : ArrowPictures)
        m_Icons.emplace_back(Picture);
}

// Gives null for an index out of range, which includes any index before Initialize; the setters
// below then do nothing. Initialize rebuilds the list, so the pointer must not be kept across it.
TargetDirectionIcon* TargetDirection::GetIcon(INT Index)
{
    return Index >= 0 && Index < static_cast<INT>(m_Icons.size()) ? &m_Icons[Index] : nullptr;
}

void TargetDirection::SetDestination(INT Index, const FVector& Destination)
{
    if (TargetDirectionIcon* Icon = GetIcon(Index))
        Icon->Destination = Destination;
}

// The centre set here holds until the next Update, which replaces it with the middle of the
// window.
void TargetDirection::SetMapCenter(INT Index, const FVector& Center)
{
    if (TargetDirectionIcon* Icon = GetIcon(Index))
    {
        Icon->MapCenter = Center;
        Icon->GetControl()->MoveWindowAbs(Center.X, Center.Y, 0.f);
    }
}

void TargetDirection::SetTooltip(INT Index, const FString& Text)
{
    if (TargetDirectionIcon* Icon = GetIcon(Index))
        Icon->GetControl()->SetTooltipText(Text);
}

void TargetDirection::EnableIcon(INT Index, UBOOL bEnable)
{
    if (TargetDirectionIcon* Icon = GetIcon(Index))
        Icon->bEnabled = bEnable;
}

void TargetDirection::Update(NCMinimapWnd& Minimap, FLOAT Width, FLOAT Height)
{
    for (TargetDirectionIcon& Icon : m_Icons)
        Icon.Update(Minimap, Width, Height);
}

void TargetDirection::Draw(NCGDevice* Device, NCMinimapWnd& Minimap)
{
    for (TargetDirectionIcon& Icon : m_Icons)
        Icon.Draw(Device, Minimap);
}

void TargetDirection::OnLButtonDown(INT X, INT Y)
{
    for (TargetDirectionIcon& Icon : m_Icons)
    {
        if (Icon.bEnabled)
            Icon.OnLButtonDown(X, Y);
    }
}

void TargetDirection::DrawTooltip(NCGDevice* Device, const NCRect& WindowRect, INT X, INT Y)
{
    for (TargetDirectionIcon& Icon : m_Icons)
    {
        if (Icon.bEnabled)
            Icon.DrawTooltip(Device, WindowRect, X, Y);
    }
}
