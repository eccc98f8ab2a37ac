// NCFrameWnd: the flip about an axis (a card turn). The tick turns the window by the rotation
// angle the paint pass applies about its centre, fading its alpha on the way; a turn that reaches
// 180 degrees ends with the other side showing and UI event 3360.
#include "Controls/NCFrameWnd.h"

#include "Texture.h"
#include "Window/NCParam.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/UIEvent.h"

#include <cmath>

namespace
{
constexpr INT RotationEndedEvent = 3360;
constexpr DOUBLE DegreesToRadians = 0.017453292519943295;
constexpr FLOAT HalfTurn = 180.f;
// The engine's settings of a texture the module fills itself.
constexpr DWORD CaptureObjectFlags = 0x4008000;
}

void FrameWndRotateInfo::SetRotateInfo(INT DurationMs, INT InStartAlpha, INT InEndAlpha, UBOOL bInReverse,
                                       DOUBLE InExponent)
{
    CurrentAlpha = StartAlpha = InStartAlpha;
    EndAlpha = InEndAlpha;
    Duration = static_cast<FLOAT>(DurationMs);
    Elapsed = 0.f;
    bReverse = bInReverse;
    Exponent = InExponent;
    AlphaStep = static_cast<FLOAT>(InStartAlpha - InEndAlpha);
    ProgressAngle = 0.f;
    Angle = 0.f;
    bActive = 1;
}

void FrameWndRotateInfo::ProcessTick(FLOAT DeltaSeconds)
{
    Elapsed += DeltaSeconds * 1000.f;
    const DOUBLE Progress = static_cast<DOUBLE>(Elapsed) / static_cast<DOUBLE>(Duration);
    ProgressAngle = static_cast<FLOAT>(Progress * 45.0);
    const DOUBLE Sine = std::sin(static_cast<DOUBLE>(ProgressAngle) * DegreesToRadians);
    const FLOAT Curve = static_cast<FLOAT>(std::pow(Sine, Exponent));
    Angle = static_cast<FLOAT>(Progress * 180.0 * Curve);
    if (!std::isfinite(Angle))
    {
        Angle = HalfTurn;
        CurrentAlpha = EndAlpha;
        return;
    }
    if (StartAlpha == EndAlpha)
    {
        CurrentAlpha = 255;
        return;
    }
    const DOUBLE Alpha = StartAlpha - AlphaStep * Progress * Curve * 2.0;
    CurrentAlpha = static_cast<INT>(Alpha < 0.0 ? 0.0 : Alpha > 255.0 ? 255.0 : Alpha);
}

void NCFrameWnd::Rotate(INT bUseCapture, INT DurationMs, const FVector& Axis, INT StartAlpha, INT EndAlpha,
                        INT bReverse, DOUBLE Exponent)
{
    guard(NCFrameWnd::Rotate);
    NCVirtualWndMain* Main = GetMain();
    if (bUseCapture && !m_RotateInfo.bCapture && Main)
    {
        m_pRotationTexture = new UTexture(m_strName, FImage());
        m_pRotationTexture->ObjectFlags |= CaptureObjectFlags;
        Main->CaptureWindow(m_pHandle, m_pRotationTexture);
        m_RotateInfo.bCapture = 1;
    }
    m_RotateInfo.SetRotateInfo(DurationMs, StartAlpha, EndAlpha, bReverse, Exponent);
    SetAxisVector(Axis);
    EnableTick();
    unguard;
}

void NCFrameWnd::InitRotation()
{
    guard(NCFrameWnd::InitRotation);
    EndRotation(1, 255);
    SetAxisVector(FVector());
    SetRotationAngle(0.f);
    unguard;
}

// The angle of the last tick turns the window: from 0 to 180 on the front side, from 180 to 360
// on the back (the other way round when reversed). A turn whose angle leaves 0 to 180 ends.
void NCFrameWnd::ProcessRotate()
{
    guard(NCFrameWnd::ProcessRotate);
    const FLOAT Angle = m_RotateInfo.Angle;
    const UBOOL bEnded = !(Angle >= 0.f && Angle < HalfTurn);
    if (m_RotateInfo.bFront)
        SetRotationAngle(bEnded ? HalfTurn : m_RotateInfo.bReverse ? -Angle : Angle);
    else
        SetRotationAngle(bEnded ? 0.f : m_RotateInfo.bReverse ? HalfTurn - Angle : Angle + HalfTurn);
    if (bEnded)
    {
        StopRotating();
        return;
    }
    m_RotateInfo.ProcessTick(GetDeltaTime());
    SetAlpha(static_cast<FLOAT>(m_RotateInfo.CurrentAlpha), 0.f, 1);
    unguard;
}

void NCFrameWnd::StopRotating()
{
    guard(NCFrameWnd::StopRotating);
    EndRotation(!m_RotateInfo.bFront, m_RotateInfo.EndAlpha);
    NCParam Param;
    Param.AddParam(TEXT("WindowName"), m_strName);
    ExecuteUIEvent(RotationEndedEvent, Param.GetText());
    unguard;
}

void NCFrameWnd::EndRotation(UBOOL bFront, INT Alpha)
{
    FreeRotationTexture();
    m_RotateInfo.bCapture = 0;
    m_RotateInfo.bActive = 0;
    m_RotateInfo.bFront = bFront;
    SetAlpha(static_cast<FLOAT>(Alpha), 0.f, 1);
}

void NCFrameWnd::FreeRotationTexture()
{
    delete m_pRotationTexture;
    m_pRotationTexture = nullptr;
}
