// NCButton: the button's tooltip: its text or system string, built through the tooltip manager
// and drawn over the button.
#include "Controls/NCButton.h"

#include "Window/NCGDevice.h"
#include "Window/NCTooltip.h"

void NCButton::SetToolTip(const FString& Text)
{
    if (!m_pTooltip)
        return;
    m_pTooltip->GetTooltipInfo()->Clear();
    if (Text.IsEmpty())
        return;
    // The text is only stored here; OnPostPaint passes it to MakeOwnTooltipInfo when the tooltip
    // is to be drawn.
    m_strToolTip = Text;
    m_bDescriptionToolTip = 0;
}

void NCButton::SetToolTip(INT SystemStringID)
{
    if (!m_pTooltip)
        return;
    m_pTooltip->GetTooltipInfo()->Clear();
    // A negative ID clears the tooltip info and keeps the previous ID.
    if (SystemStringID >= 0)
        m_nTooltipTextID = SystemStringID;
}

INT NCButton::OnPostPaint(NCGDevice* Device)
{
    guard(NCButton::OnPostPaint);
    const NCRect Rect = GetWindowRect();
    Device->SetOrg(Rect.X, Rect.Y);
    Device->SetClip(Rect);
    // The info is rebuilt at every post-paint and must come before the drawing below, which reads
    // it.
    MakeOwnTooltipInfo(m_strToolTip, m_bDescriptionToolTip);
    if (m_pTooltip)
    {
        TooltipInfo* Info = m_pTooltip->GetTooltipInfo();
        // The simple form is used only for a tooltip that is not a description and has no tooltip
        // type set.
        if (!m_bDescriptionToolTip && m_strTooltipType.IsEmpty())
            m_pTooltip->DrawSimpleTooltip(Device, Info, 0, 0, Rect.X, Rect.Y);
        else
            m_pTooltip->DrawTooltip(Device, Info, 0.f, 0.f, Rect.X, Rect.Y, Rect.Width, Rect.Height);
    }
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}
