// NCMinimapWnd: input (dragging the map, the town buttons' notifications, the travel click and
// the arrows), the per-frame tick and the game clock.
#include "Overlays/NCMinimapWnd.h"

#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Window/WindowMessages.h"
#include "WinInput.h"

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr INT MapDragCursor = 3;
constexpr INT MyLocationReach = 10;
constexpr FLOAT TravelHeight = 2000.f;
constexpr INT MinutesPerHour = 60;

// The new scroll after a drag by Delta, kept in [0, Span] (0 when the span is negative); a drag
// towards the start only keeps it from going below 0.
INT DraggedScroll(INT Scroll, INT Delta, INT Span)
{
    const INT Moved = Scroll + Delta;
    if (Delta <= 0)
        return std::max(Moved, 0);
    if (Span < 0)
        return 0;
    return std::clamp(Moved, 0, Span);
}
}

INT NCMinimapWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    const INT Result = NCWnd::DispatchWndMsg(Msg, wParam, lParam);
    if (Result || Msg != WM_NC_NOTIFY)
        return Result;
    const INT ID = static_cast<INT>(wParam);
    if (ID >= TownButtonBaseID && ID <= TownButtonBaseID + TownButtonCount)
        return OnBtnClick(ID);
    return Result;
}

INT NCMinimapWnd::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCMinimapWnd::OnLButtonDown);
    NCWnd::OnLButtonDown(wParam, Point);
    const INT X = PointLParamX(Point) - static_cast<INT>(m_fX);
    const INT Y = PointLParamY(Point) - static_cast<INT>(m_fY);
    if (X > 0 && static_cast<FLOAT>(X) <= m_fWidth && Y > 0 && static_cast<FLOAT>(Y) <= m_fHeight)
    {
        m_nDragX = X;
        m_nDragY = Y;
        if (GConsoleWnd)
            GConsoleWnd->SetQvCursor(MapDragCursor, nullptr, nullptr);
        SetDragCursorLock();
    }
    StartMinimapTravel(m_nDragX, m_nDragY);
    m_Direction.OnLButtonDown(X, Y);
    return 1;
    unguard;
}

INT NCMinimapWnd::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCMinimapWnd::OnLButtonUp);
    NCWnd::OnLButtonUp(wParam, Point);
    ClearDragCursorLock();
    return 1;
    unguard;
}

void NCMinimapWnd::DragMap(INT X, INT Y)
{
    m_nScrollX = DraggedScroll(m_nScrollX, m_nDragX - X, GetMapWidth(m_nMapIndex) - static_cast<INT>(m_fWidth));
    m_nScrollY = DraggedScroll(m_nScrollY, m_nDragY - Y, GetMapHeight(m_nMapIndex) - static_cast<INT>(m_fHeight));
    RearrangeOpenTownMapButton();
    ReArrangeRegionInfoWnd();
}

INT NCMinimapWnd::OnMouseMove(WPARAM Buttons, LPARAM Point)
{
    guard(NCMinimapWnd::OnMouseMove);
    const INT X = PointLParamX(Point) - static_cast<INT>(m_fX);
    const INT Y = PointLParamY(Point) - static_cast<INT>(m_fY);
    const UBOOL bInside = X > 0 && static_cast<FLOAT>(X) <= m_fWidth && Y > 0 && static_cast<FLOAT>(Y) <= m_fHeight;
    if ((Buttons & 1) && bInside)
        DragMap(X, Y);
    const INT MarkX = static_cast<INT>(m_MyLocMark.X);
    const INT MarkY = static_cast<INT>(m_MyLocMark.Y);
    m_bOverMyLocation = MarkX >= MarkMargin && static_cast<FLOAT>(MarkX) <= m_fWidth - MarkMargin &&
                        MarkY >= MarkMargin && static_cast<FLOAT>(MarkY) < m_fHeight - MarkMargin &&
                        std::abs(X - MarkX) <= MyLocationReach && std::abs(Y - MarkY) <= MyLocationReach;
    ProcessCursedWeaponTooltip(X, Y);
    ProcessQuestTooltip(X, Y);
    m_nDragX = m_nPointerX = X;
    m_nDragY = m_nPointerY = Y;
    return 0;
    unguard;
}

void NCMinimapWnd::Tick(FLOAT Delta)
{
    guard(NCMinimapWnd::Tick);
    NCWnd::Tick(Delta);
    m_Direction.Update(*this, m_fWidth, m_fHeight);
    ProcessTime();
    unguard;
}

void NCMinimapWnd::ProcessTime()
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Engine)
        return;
    const UGameEngine::FEnvManager* Env = Engine->GetEnvManager();
    const FLOAT Time = Env->GetCandleEventState() ? Env->GetFakeTime() : Env->GetClock();
    INT Hour = static_cast<INT>(Time);
    INT Minute = static_cast<INT>((Time - static_cast<FLOAT>(Hour)) * static_cast<FLOAT>(MinutesPerHour));
    if (Minute >= MinutesPerHour)
    {
        Minute -= MinutesPerHour;
        ++Hour;
    }
    if (Minute == m_nLastMinute)
        return;
    m_nLastMinute = Minute;
    NCParam Param;
    Param.AddParam(TEXT("GameHour"), Hour);
    Param.AddParam(TEXT("GameMinute"), Minute);
    ExecuteUIEvent(MinimapGameTimeEvent, Param.GetText());
}

void NCMinimapWnd::StartMinimapTravel(INT X, INT Y)
{
    guard(NCMinimapWnd::StartMinimapTravel);
    if (!GConsoleWnd || !GConsoleWnd->GetPlayerInfo() || GetKeyState(VK_SHIFT) >= 0 || GetKeyState(VK_CONTROL) >= 0)
        return;
    INT WorldX = X + m_nScrollX;
    INT WorldY = Y + m_nScrollY;
    if (!MinimapPos2WorldPos(WorldX, WorldY, m_nMapIndex))
        return;
    if (GIsDaDerIzive)
    {
        NCParam Param;
        Param.AddParam(TEXT("TravelX"), WorldX);
        Param.AddParam(TEXT("TravelY"), WorldY);
        ExecuteUIEvent(MinimapTravelEvent, Param.GetText());
        return;
    }
    if (UGameEngine* Engine = GConsoleWnd->GetEngine())
        Engine->Qv_Teleport(GConsoleWnd->GetPlayerSelfPawn(),
                            FVector{static_cast<FLOAT>(WorldX), static_cast<FLOAT>(WorldY), TravelHeight}, 0, 1, 0);
    unguard;
}

void NCMinimapWnd::SetDirIconDest(INT Index, const FVector& Destination, const FString& Tooltip)
{
    if (!m_Direction.GetIcon(Index))
        return;
    m_Direction.SetDestination(Index, Destination);
    m_Direction.SetMapCenter(Index, FVector{m_fWidth * 0.5f, m_fHeight * 0.5f, 0.f});
    m_Direction.SetTooltip(Index, Tooltip);
    m_Direction.EnableIcon(Index, 1);
}

void NCMinimapWnd::DisableDirIcon(INT Index)
{
    m_Direction.EnableIcon(Index, 0);
}
