/*
 * Shows a small picture with an optional text label below it and turns mouse input into actions on
 * the parent window. Dragging sends the parent WM_MOVE with offsets, while a press released
 * without movement maximizes it. Press, move, release and paint share the pointer position, the
 * grab point and the drag flag. An alarm starts a timer that flips a blink flag, which the paint
 * reads to brighten the picture until a click stops it.
 */
#include "Window/NCIcon.h"

#include "GameData.h"
#include "Texture.h"
#include "Win32Types.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCIcon)

void NCIcon::SetIconEnable(const FString& TextureName, INT LabelID)
{
    guard(NCIcon::SetIconEnable);
    if (!TextureName.IsEmpty())
        m_pIconTexture = LoadTexture(TextureName, 1);
    m_strTextureName = TextureName;
    // A negative id changes the picture alone: the earlier id and label stay.
    if (LabelID < 0)
        return;
    m_nLabelID = LabelID;
    // An id past the table, or a call while GQvGameData is null, gives an empty label, which
    // OnPostPaint does not draw.
    m_strLabel = LabelID < FQvGameData::MaxSystemStrings && GQvGameData ? GQvGameData->GetSystemString(LabelID) : FString();
    unguard;
}

void NCIcon::GetIconInfo(FString& TextureName, INT& LabelID) const
{
    TextureName = m_strTextureName;
    LabelID = m_nLabelID;
}

void NCIcon::NotifyAlarm()
{
    guard(NCIcon::NotifyAlarm);
    // A repeated alarm returns here, so the timer is not set again while the icon already blinks.
    if (!(m_dwStyle & NCWS_Shown) || m_bAlarming)
        return;
    m_bAlarming = 1;
    NSetTimer(AlarmTimerID, AlarmIntervalMs);
    unguard;
}

INT NCIcon::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    // The base class goes first, so a double click gets to the handler below only when the base
    // returned 0.
    if (NControl::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    return Msg == WM_LBUTTONDBLCLK ? OnLButtonDblClick(wParam, lParam) : 0;
}

INT NCIcon::OnCreate()
{
    guard(NCIcon::OnCreate);
    const INT Result = NControl::OnCreate();
    m_pLabelBackTexture = LoadTexture(LabelBackTexture, 0);
    return Result;
    unguard;
}

INT NCIcon::OnTimer(INT TimerID)
{
    // Each tick flips the flag, so one full blink takes two intervals.
    if (TimerID == AlarmTimerID)
        m_bBlinkOn = !m_bBlinkOn;
    return 1;
}

void NCIcon::MoveOwner(INT Dx, INT Dy)
{
    if (NCWindowBase* Owner = GetParentWnd())
        Owner->DispatchWndMsg(WM_MOVE, 0, MakePointLParam(Dx, Dy));
}

INT NCIcon::OnLButtonDown(WPARAM wParam, LPARAM Point)
{
    guard(NCIcon::OnLButtonDown);
    NCWnd::OnLButtonDown(wParam, Point);
    SetDragCursorLock();
    m_LastPointer = NCPoint{static_cast<FLOAT>(PointLParamX(Point)), static_cast<FLOAT>(PointLParamY(Point))};
    // The pointer's offset inside the icon, which OnPaint uses to find how far the icon lags
    // behind the mouse. Pressed at 110 with the icon at 100, X is 10.
    m_GrabPoint = NCPoint{m_LastPointer.X - m_fX, m_LastPointer.Y - m_fY};
    return 1;
    unguard;
}

INT NCIcon::OnMouseMove(WPARAM wParam, LPARAM Point)
{
    guard(NCIcon::OnMouseMove);
    if (!(wParam & MK_LBUTTON))
        return 1;
    const NCPoint Pointer{static_cast<FLOAT>(PointLParamX(Point)), static_cast<FLOAT>(PointLParamY(Point))};
    const INT Dx = static_cast<INT>(Pointer.X - m_LastPointer.X);
    const INT Dy = static_cast<INT>(Pointer.Y - m_LastPointer.Y);
    // Any whole-pixel movement turns the press into a drag; a move message with no change leaves
    // it a click.
    if (Dx != 0 || Dy != 0)
        m_bDragging = 1;
    MoveOwner(Dx, Dy);
    m_LastPointer = Pointer;
    return 1;
    unguard;
}

INT NCIcon::OnLButtonUp(WPARAM wParam, LPARAM Point)
{
    guard(NCIcon::OnLButtonUp);
    NCWnd::OnLButtonUp(wParam, Point);
    // A drag's release ends here, so it neither maximizes the parent nor stops a running alarm.
    if (m_bDragging)
    {
        ClearDragCursorLock();
        ActiveParent();
        m_bDragging = 0;
        return 1;
    }
    if (NCWnd* Owner = Cast<NCWnd>(GetParentWnd()))
        Owner->MaximizeWindow();
    m_bAlarming = 0;
    NKillTimer(AlarmTimerID);
    return 1;
    unguard;
}

INT NCIcon::OnLButtonDblClick(WPARAM, LPARAM)
{
    return 1;
}

INT NCIcon::OnPaint(NCGDevice* Device)
{
    guard(NCIcon::OnPaint);
    if (m_bDragging)
    {
        INT MouseX = 0;
        INT MouseY = 0;
        // Despite its name, this call gives the mouse position.
        GetViewportSize(MouseX, MouseY);
        // The distance still to move: with a grab offset of 10, the icon at 100 and the mouse at
        // 130, it is 130 - (10 + 100) = 20, and 0 once the icon stands at 120.
        MoveOwner(static_cast<INT>(static_cast<FLOAT>(MouseX) - (m_GrabPoint.X + m_fX)),
                  static_cast<INT>(static_cast<FLOAT>(MouseY) - (m_GrabPoint.Y + m_fY)));
    }
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    if (m_pIconTexture)
    {
        Device->DrawTexture(0, 0, PictureSize, PictureSize, 0, 0, PictureSize, PictureSize, m_pIconTexture,
                            static_cast<BYTE>(255), 1);
        if (m_bAlarming && m_bBlinkOn)
            Device->DrawBrightenTexture(0, 0, PictureSize, PictureSize, 0, 0, PictureSize, PictureSize,
                                        m_pIconTexture, static_cast<INT>(BlinkColor));
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

INT NCIcon::OnPostPaint(NCGDevice* Device)
{
    guard(NCIcon::OnPostPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    if (!m_strLabel.IsEmpty())
    {
        FTextSize Size;
        NCGDevice::GetTextSizeTTF(*m_strLabel, Size, GetFontDrawInfo(), 0, 0, nullptr, 0);
        NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
        const FLOAT ScreenWidth = Root ? Root->GetClientRect().Width : 0.f;
        // A label that would cross the right screen edge is shifted left to end at it: with the
        // icon at 780, a 60 wide label and an 800 wide screen, Left is 740.
        const FLOAT Left = m_fX + Size.Width > ScreenWidth ? ScreenWidth - Size.Width : m_fX;
        const FLOAT Top = m_fY + m_fHeight;
        Device->SetClip(Left, Top, Size.Width, Size.Height);
        // Drawing is relative to the origin set above, while the clip takes screen positions, so
        // the icon's own position is subtracted: 740 - 780 gives -40.
        const INT X = static_cast<INT>(Left - m_fX);
        const INT Y = static_cast<INT>(m_fHeight);
        if (m_pLabelBackTexture)
            Device->DrawStretchedTexture(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), Size.Width, Size.Height,
                                         m_pLabelBackTexture, 1, static_cast<BYTE>(255));
        Device->DrawTextTTF(X, Y, *m_strLabel, GetFontDrawInfo(), 0, 0, nullptr, static_cast<BYTE>(255), nullptr);
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}
