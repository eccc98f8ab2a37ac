#include "Controls/NCProgressCtrl.h"

#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GaugePieces.h"
#include "Globals.h"
#include "Handles/UProgressCtrlHandle.h"
#include "Window/NCGDevice.h"

IMPLEMENT_SCRIPT_CLASS(NCProgressCtrl)

namespace
{
constexpr BYTE ProgressAlpha = 255;

UBOOL IsVertical(INT Type)
{
    return Type == NCProgressCtrl::PBT_VerticalEmptying || Type == NCProgressCtrl::PBT_VerticalFilling;
}

UBOOL IsHorizontal(INT Type)
{
    return Type == NCProgressCtrl::PBT_HorizontalEmptying || Type == NCProgressCtrl::PBT_HorizontalFilling;
}

// The frame time in whole milliseconds; the fractions are dropped each frame.
DWORD FrameMilliseconds()
{
    return GConsoleWnd ? static_cast<DWORD>(GConsoleWnd->GetDeltaTime() * 1000.0) : 0;
}
}

NCProgressCtrl::NCProgressCtrl()
{
    SetBackTexture(FString(), FString(), FString());
    SetBarTexture(FString(), FString(), FString());
    SetTextureSize(4, 12);
}

void NCProgressCtrl::SetPos(DWORD RemainingMs)
{
    m_dwElapsed = RemainingMs > m_dwTotal ? 0 : m_dwTotal - RemainingMs;
}

void NCProgressCtrl::Reset()
{
    m_dwElapsed = 0;
    m_bStopped = 1;
}

void NCProgressCtrl::SetType(INT Type)
{
    if (Type != 0)
        m_nType = Type;
}

void NCProgressCtrl::SetTextureSize(INT Width, INT Height)
{
    m_nTextureWidth = Width;
    m_nTextureHeight = Height;
}

void NCProgressCtrl::GetTextureSize(INT& Width, INT& Height) const
{
    Width = m_nTextureWidth;
    Height = m_nTextureHeight;
}

void NCProgressCtrl::SetBackTexture(const FString& Left, const FString& Middle, const FString& Right)
{
    GaugePieces::SetSlot(m_pBackLeftTexture, Left);
    GaugePieces::SetSlot(m_pBackTexture, Middle);
    GaugePieces::SetSlot(m_pBackRightTexture, Right);
}

void NCProgressCtrl::SetBarTexture(const FString& Left, const FString& Middle, const FString& Right)
{
    GaugePieces::SetSlot(m_pBarLeftTexture, Left);
    GaugePieces::SetSlot(m_pBarTexture, Middle);
    GaugePieces::SetSlot(m_pBarRightTexture, Right);
}

void NCProgressCtrl::GetBackTexture(FString& Left, FString& Middle, FString& Right) const
{
    Left = NWndUtil::GetTextureName(m_pBackLeftTexture);
    Middle = NWndUtil::GetTextureName(m_pBackTexture);
    Right = NWndUtil::GetTextureName(m_pBackRightTexture);
}

void NCProgressCtrl::GetBarTexture(FString& Left, FString& Middle, FString& Right) const
{
    Left = NWndUtil::GetTextureName(m_pBarLeftTexture);
    Middle = NWndUtil::GetTextureName(m_pBarTexture);
    Right = NWndUtil::GetTextureName(m_pBarRightTexture);
}

INT NCProgressCtrl::GetBarLength() const
{
    if (IsHorizontal(m_nType))
        return static_cast<INT>(m_fWidth - 2.f * m_nGap);
    if (IsVertical(m_nType))
        return static_cast<INT>(m_fHeight - 2.f * m_nGap);
    return 0;
}

INT NCProgressCtrl::GetElapsedLength(INT Length) const
{
    if (m_dwTotal == 0)
        return Length;
    return static_cast<INT>(static_cast<SQWORD>(m_dwElapsed) * Length / static_cast<SQWORD>(m_dwTotal));
}

void NCProgressCtrl::CreateScriptHandle()
{
    guard(NCProgressCtrl::CreateScriptHandle);
    CreateScriptHandleT<UProgressCtrlHandle>();
    unguard;
}

// While running, the frame time adds up; reaching the total raises the end once and stops. The
// end is announced first and the control marked stopped and full after: what a handler of the end
// sets (a Reset and Start) gives way to that. A control edited in the UI editor with the example
// animation on runs stopped or not, and starts again from 0 at every end.
void NCProgressCtrl::Advance()
{
    if (m_bStopped && !(IsEditable() && GQvShowExampleAnimation))
        return;
    m_dwElapsed += FrameMilliseconds();
    if (m_dwElapsed < m_dwTotal)
        return;
    if (UUIScript* Script = GetUIScript())
        Script->eventOnProgressTimeUp(m_strName);
    SendEventMessage(0);
    m_dwElapsed = m_dwTotal;
    m_bStopped = 1;
    if (IsEditable())
        m_dwElapsed = 0;
}

INT NCProgressCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCProgressCtrl::OnPaint);
    Advance();
    Device->SetClip(GetWindowRect());
    Device->SetOrg(m_fX, m_fY);
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    if (m_pBackTexture)
    {
        if (IsVertical(m_nType))
            Device->DrawTexture(0, 0, Width, Height, 0, 0, Width, Height, m_pBackTexture, ProgressAlpha, 1);
        const GaugePieces::FPieces Back{m_pBackLeftTexture, m_pBackTexture, m_pBackRightTexture};
        Back.Draw(Device, m_nTextureWidth, m_nTextureHeight, 0, Width, Height, Width, ProgressAlpha);
    }
    if (m_pBarTexture)
        DrawBar(Device);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

// Vertical bars stand on the bottom inset and are drawn from the middle texture alone; horizontal
// bars run from the left inset as three pieces.
void NCProgressCtrl::DrawBar(NCGDevice* Device)
{
    const INT Length = GetBarLength();
    const INT Elapsed = GetElapsedLength(Length);
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    if (IsVertical(m_nType))
    {
        const INT Bar = m_nType == PBT_VerticalEmptying ? Length - Elapsed : Elapsed;
        Device->DrawTexture(m_nGap, static_cast<INT>(m_fHeight - m_nGap - Bar), static_cast<INT>(m_fWidth - 2.f * m_nGap),
                            Bar, 0, 0, Width, Height, m_pBarTexture, ProgressAlpha, 1);
        return;
    }
    const INT Drawn = m_nType == PBT_HorizontalFilling ? Elapsed : Length - Elapsed;
    const FLOAT Gap = static_cast<FLOAT>(m_nGap);
    Device->PushOrg(NCPoint{Gap, Gap});
    const GaugePieces::FPieces Bar{m_pBarLeftTexture, m_pBarTexture, m_pBarRightTexture};
    Bar.Draw(Device, m_nTextureWidth, m_nTextureHeight, 0, Drawn, static_cast<INT>(m_fHeight - 2.f * m_nGap), Length,
             ProgressAlpha);
    Device->PopOrg();
}
