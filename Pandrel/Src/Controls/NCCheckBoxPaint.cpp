// NCCheckBox: painting. The box comes first and the caption after it, or the other way round for
// a left-aligned box; a disabled box is drawn with its disabled textures and a grey caption.
#include "Controls/NCCheckBox.h"

#include "Window/NCGDevice.h"
#include "Texture.h"

namespace
{
constexpr BYTE OpaqueAlpha = 255;
}

UTexture* NCCheckBox::GetBoxTexture(BYTE& Alpha, DWORD& CaptionColor) const
{
    Alpha = OpaqueAlpha;
    if (!m_bDisabled)
    {
        CaptionColor = EnabledCaptionColor;
        return m_bChecked ? m_pCheckedTexture : m_pUncheckedTexture;
    }
    CaptionColor = DisabledCaptionColor;
    // A left-aligned box always shows the disabled textures; otherwise only a check box does,
    // and a radio button fades its normal box instead.
    if (m_bLeftAligned || m_bIsCheckBox)
        return m_bChecked ? m_pDisabledCheckedTexture : m_pDisabledTexture;
    Alpha = DisabledRadioAlpha;
    return m_bChecked ? m_pCheckedTexture : m_pUncheckedTexture;
}

void NCCheckBox::DrawBox(NCGDevice* Device, INT X, UTexture* Texture, BYTE Alpha)
{
    if (!Texture)
        return;
    Device->DrawTexture(X, 0, m_nBoxWidth, m_nBoxHeight, 0, 0, Texture->GetUSize(), Texture->GetVSize(), Texture,
                        Alpha, 1);
}

INT NCCheckBox::OnPaint(NCGDevice* Device)
{
    guard(NCCheckBox::OnPaint);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    // The caption text is drawn where it lies; only a system string is fetched (as GetCaption does).
    const FString SystemCaption = m_nCaptionIndex > 0 ? GetCaption() : FString();
    const FString& Caption = m_nCaptionIndex > 0 ? SystemCaption : m_strCaption;
    FontDrawInfo Font = *GetFontDrawInfo();
    BYTE Alpha = OpaqueAlpha;
    UTexture* Box = GetBoxTexture(Alpha, Font.Color);
    INT CaptionX = m_nBoxWidth + CaptionGap;
    if (m_bLeftAligned)
    {
        FTextSize Size;
        NCGDevice::GetTextSizeTTF(*Caption, Size, &Font, m_nMaxWidth, 0, nullptr, 0);
        DrawBox(Device, static_cast<INT>(Size.Width) + CaptionGap, Box, Alpha);
        CaptionX = 0;
    }
    else
    {
        DrawBox(Device, 0, Box, Alpha);
    }
    Device->DrawTextTTF(CaptionX, 0, *Caption, &Font, m_nMaxWidth, 0, nullptr, OpaqueAlpha, nullptr);
    Device->Flush();
    Device->SetOrg(0.f, 0.f);
    return 1;
    unguard;
}
