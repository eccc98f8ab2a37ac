// NCWnd: the window's own tooltip: its text, system string and type, the record that holds the
// content and fades it in, and the post-paint handlers that build and draw it.
#include "Window/NCWnd.h"

#include "GameData.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCTooltip.h"
#include "Window/NCTooltipManager.h"

#include <algorithm>

namespace
{
constexpr INT LastTooltipSystemString = 9999;
constexpr INT FullTooltipAlpha = 255;

// A setter before OnCreate is a programming error; it is reported and ignored.
UBOOL HasTooltipRecord(const NCTooltip* Tooltip)
{
    if (!Tooltip)
        appFailAssert("m_pTooltip", "Src\\NWnd", __LINE__);
    return Tooltip != nullptr;
}
}

void NCWnd::CreateTooltip()
{
    if (!m_pTooltip)
        m_pTooltip = &m_Tooltip.emplace();
}

void NCWnd::DestroyTooltip()
{
    m_pTooltip = nullptr;
    m_Tooltip.reset();
}

TooltipInfo* NCWnd::GetTooltipInfo() const
{
    return m_pTooltip ? m_pTooltip->GetTooltipInfo() : nullptr;
}

void NCWnd::SetTooltipText(const FString& Text)
{
    if (!HasTooltipRecord(m_pTooltip))
        return;
    m_pTooltip->GetTooltipInfo()->Clear();
    m_strTooltipText = Text;
}

void NCWnd::SetTooltipText(INT SystemStringID)
{
    if (!HasTooltipRecord(m_pTooltip))
        return;
    m_pTooltip->GetTooltipInfo()->Clear();
    m_nTooltipTextID = SystemStringID;
}

void NCWnd::SetTooltipType(const FString& Type)
{
    if (!HasTooltipRecord(m_pTooltip))
        return;
    m_pTooltip->GetTooltipInfo()->Clear();
    m_strTooltipType = Type;
    if (Type.IsEmpty())
        RemoveWindowStyle(NCWS_CustomTooltip);
    else
        AddWindowStyle(NCWS_CustomTooltip);
}

FString NCWnd::GetTooltipText()
{
    if (m_nTooltipTextID <= 0)
        return m_strTooltipText;
    return m_nTooltipTextID <= LastTooltipSystemString ? GQvGameData->GetSystemString(m_nTooltipTextID) : FString();
}

NCTooltip* NCWnd::setToolTipAlpha()
{
    if (m_pTooltip)
        m_pTooltip->SetAlpha(0);
    return m_pTooltip;
}

// Tells the console that this window shows its tooltip, fades the tooltip in by the frame's
// share of the appearance time, then draws it.
INT NCWnd::OnPostPaintWrapper(NCGDevice* Device)
{
    if (GConsoleWnd)
        GConsoleWnd->SetToolTipFocusedWnd(this);
    if (m_pTooltip && m_nTooltipAppearanceTime >= 1 && GConsoleWnd)
    {
        const INT Step = static_cast<INT>(GConsoleWnd->GetDeltaTime() * FullTooltipAlpha * 1000.f /
                                          static_cast<FLOAT>(m_nTooltipAppearanceTime));
        m_pTooltip->SetAlpha(static_cast<BYTE>(std::min(m_pTooltip->GetAlpha() + Step, FullTooltipAlpha)));
    }
    OnPostPaint(Device);
    return 0;
}

UBOOL NCWnd::MakeOwnTooltipInfo(const FString& Text, UBOOL bDescription)
{
    NCTooltipManager* Manager = GConsoleWnd ? GConsoleWnd->GetTooltipManager() : nullptr;
    if (!Manager || !m_pTooltip)
        return 0;
    if (m_nTooltipTextID >= 0)
        return Manager->MakeTooltipInfo(m_nTooltipTextID, m_pTooltip->GetTooltipInfo());
    if (!Text.IsEmpty())
        return Manager->MakeTooltipInfo(Text, m_pTooltip->GetTooltipInfo(), bDescription);
    return 0;
}

INT NCWnd::OnPostPaint(NCGDevice* Device)
{
    guard(NCWnd::OnPostPaint);
    MakeOwnTooltipInfo(m_strTooltipText, 0);
    if (m_pTooltip)
    {
        const NCRect Rect = GetWindowRect();
        m_pTooltip->DrawTooltip(Device, m_pTooltip->GetTooltipInfo(), 0.f, 0.f, Rect.X, Rect.Y, Rect.Width,
                                Rect.Height);
    }
    return 0;
    unguard;
}
