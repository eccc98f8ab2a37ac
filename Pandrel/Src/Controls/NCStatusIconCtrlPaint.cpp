// NCStatusIconCtrl: painting. Each visible icon draws its back frame, the icon at its blink
// alpha, its remaining seconds, its debuff frame and its day panel; the icon under the pointer
// becomes the pointed one, and its tooltip is drawn over it.
#include "Controls/NCStatusIconCtrl.h"

#include "Console/NConsoleWnd.h"
#include "Window/NCGDevice.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"

namespace
{
constexpr BYTE IconFrameAlpha = 255;
// The digits: kind 2 (11 x 14 cells) at alpha 204.
constexpr INT TimeDigitKind = 2;
// DrawSpecialDigit is given transparency rather than alpha, so the value is inverted: 255 - 204 =
// 51.
constexpr BYTE TimeDigitTransparency = 255 - 204;
constexpr DWORD TimeDigitColor = 0xFFDCDCDC;
// An exclusive limit: 59 is drawn and 60 is not, so the text never has more than two digits.
constexpr INT DigitsBelowSeconds = 60;
constexpr INT IconDaySeconds = 86400;
constexpr INT DebuffFrameTexels = 26;

// StepBlink leaves the alpha within 0 to 255, so narrowing it to a byte loses nothing.
BYTE BlinkAlpha(const NCStatusIconItem* Item)
{
    return static_cast<BYTE>(Item->m_nBlinkAlpha);
}

// Both edges count as inside, so a point on the border of two cells lies in both. In OnPaint the
// icon visited later then becomes the pointed one.
UBOOL Contains(const NCRect& Rect, FLOAT X, FLOAT Y)
{
    return X >= Rect.X && X <= Rect.X + Rect.Width && Y >= Rect.Y && Y <= Rect.Y + Rect.Height;
}
}

// The order decides: the hide flag beats everything, then the always-show flag or a debuff shows
// the time in any mode, and other icons show it only when the grid draws with clip.
UBOOL NCStatusIconCtrl::IsRemainTimeShowable(const NCStatusIconItem* Item) const
{
    if (Item->m_bHideTime)
        return 0;
    if (Item->m_bAlwaysShowTime || Item->m_nDebuffType > 0)
        return 1;
    return !m_bNoClip;
}

INT NCStatusIconCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCStatusIconCtrl::OnPaint);
    Device->SetClip(GetWindowRect());
    Device->SetOrg(m_fX, m_fY);
    // Found anew on every paint, so a pointer that has left the icons, or an icon that was hidden,
    // leaves no old tooltip behind. OnPostPaint uses the result.
    m_pPointedItem = nullptr;
    for (const NCStatusIconTable::FRow& Row : m_Table.GetRows())
    {
        for (NCStatusIconItem* Item : Row)
        {
            if (!Item->IsVisible())
                continue;
            DrawStatusIconItem(Device, Item);
            if (!m_bNoTooltip && Contains(Item->m_CellRect, m_fPointerX, m_fPointerY))
                m_pPointedItem = Item;
        }
    }
    // Puts the origin back so that whatever is drawn next is not shifted by this window's
    // position.
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

INT NCStatusIconCtrl::OnPostPaint(NCGDevice* Device)
{
    guard(NCStatusIconCtrl::OnPostPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetOrg(Rect.X, Rect.Y);
    Device->SetClip(Rect);
    NCStatusIconItem* Item = m_pPointedItem;
    NCTooltipManager* Manager = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr;
    if (Item && Item->IsVisible() && Manager)
    {
        // The tooltip is rebuilt on the item itself before it is drawn, so it reflects the item's
        // present data, including the seconds CountDown has taken off.
        Manager->MakeTooltipInfo(Item, GetTooltipType(), &Item->Tooltip, 0);
        if (m_pTooltip)
            m_pTooltip->DrawTooltip(Device, &Item->Tooltip, Item->m_CellRect.X + 1.f, Item->m_CellRect.Y + 1.f,
                                    Rect.X, Rect.Y, Rect.Width, Rect.Height);
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}

// Draws from back to front, so later pieces cover earlier ones. The icon, debuff frame and day
// panel fade with the blink alpha, while the back frame and digits keep a fixed strength.
void NCStatusIconCtrl::DrawStatusIconItem(NCGDevice* Device, const NCStatusIconItem* Item) const
{
    const INT X = static_cast<INT>(Item->m_CellRect.X);
    const INT Y = static_cast<INT>(Item->m_CellRect.Y);
    const INT Clip = m_bNoClip ? 0 : 1;
    const INT Cell = Item->m_nCellSize;
    const INT Icon = Item->m_nIconSize;
    INT Offset = 0;
    if (Item->m_pBackTexture)
    {
        Device->DrawTexture(X, Y, Cell, Cell, 0, 0, Cell, Cell, Item->m_pBackTexture, IconFrameAlpha, Clip);
        // Moves the icon inside the one-pixel frame that the cell size allows for.
        Offset = 1;
    }
    Device->DrawStretchedTexture(static_cast<FLOAT>(X + Offset), static_cast<FLOAT>(Y + Offset),
                                 static_cast<FLOAT>(Icon), static_cast<FLOAT>(Icon), Item->m_pIconTexture, Clip,
                                 BlinkAlpha(Item));
    const INT Remain = Item->m_nRemainTime;
    if (IsRemainTimeShowable(Item) && Remain >= 0 && Remain < DigitsBelowSeconds)
    {
        const FString Text = FString::Printf(TEXT("%d"), Remain);
        // A single digit starts further right than a pair, so that both sit near the middle.
        INT Dx = Remain < 10 ? 7 : 2;
        INT Dy = 10;
        if (Item->m_bBounceBlink)
        {
            FTextSize Size;
            NCGDevice::GetTextSize(*Text, Size, 0);
            // Centres the measured text on X 12: a width of 14 gives 12 - 7 = 5.
            Dx = 12 - static_cast<INT>(Size.Width) / 2;
            Dy = 8;
        }
        Device->DrawSpecialDigit(TimeDigitKind, X + Dx, Y + Dy, FColor::FromDWORD(TimeDigitColor), *Text,
                                 TimeDigitTransparency);
    }
    if (Item->m_nDebuffType > 0)
        Device->DrawTexture(X + Offset, Y + Offset, Icon, Icon, 0, 0, DebuffFrameTexels, DebuffFrameTexels,
                            m_pDebuffTexture, BlinkAlpha(Item), Clip);
    // The panel shows from 1 to 86399 seconds; an expired icon or one with a full day left has
    // none. It covers the whole cell, frame included.
    if (m_bAlarmBelow24Hour && Remain > 0 && Remain < IconDaySeconds && m_p24HourTexture)
        Device->DrawStretchedTexture(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Cell),
                                     static_cast<FLOAT>(Cell), m_p24HourTexture, Clip, BlinkAlpha(Item));
}
