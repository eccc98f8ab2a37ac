#include "Flash/GFxUIManager.h"

#include "CanvasUtil.h"
#include "D3D9Device.h"
#include "OptionGlobals.h"
#include "UserHardWareInformation.h"
#include "Viewport.h"

void GFxUIManager::Tick(FLOAT DeltaSeconds)
{
    m_fDeltaTime = DeltaSeconds;
    ValidateDeviceStatus();
}

UBOOL GFxUIManager::ValidateDeviceStatus()
{
    guard(GFxUIManager::ValidateDeviceStatus);
    if (m_DeviceStatus == DS_Ready || m_DeviceStatus == DS_DeviceLost)
        return 1;
    if (!m_pHAL)
        return 0;
    if (m_ReconfigureCount > MaxReconfigureCount)
    {
        // Reported every frame, but not fatal: the rest of the UI keeps running without Flash.
        GLog->Log(NAME_Critical, TEXT("GFx Device Reconfigure failed!!"));
        return 0;
    }
    if (!ShutdownGFxHAL())
        return 0;
    UpdateDeviceStatus();
    if (m_DeviceStatus != DS_HALNotStarted)
    {
        const UBOOL bFullscreen = QvUserHardWareInformation::GetObj()->bFullScreen;
        if (!m_pRenDev->SetRes(GSEKScreenX, GSEKScreenY, bFullscreen, GColorBits / 8, 1, GRefreshRate))
            return 0;
        m_DeviceStatus = DS_HALNotStarted;
    }
    if (!InitGFxHAL())
        return 0;
    ForceUpdateGFxImages();
    ++m_ReconfigureCount;
    return 1;
    unguard;
}

void GFxUIManager::UpdateDeviceStatus()
{
    FD3D9Device* Device = m_pRenDev ? m_pRenDev->GetD3DDevice() : nullptr;
    if (!Device)
        return;
    const HRESULT Result = Device->TestCooperativeLevel();
    if (Result != D3D_OK)
        m_DeviceStatus = Result == D3DERR_DEVICELOST ? DS_DeviceLost : DS_NeedsReset;
}

void GFxUIManager::CaptureState()
{
    if (!m_pStateBlock)
        return;
    m_pStateBlock->Capture();
    m_bDeviceCaptured = 1;
}

void GFxUIManager::ApplyState()
{
    if (!m_pStateBlock)
        return;
    m_pStateBlock->Apply();
    m_bDeviceCaptured = 0;
}

void GFxUIManager::SetViewportFlags(INT)
{
    if (m_pHAL)
        m_pHAL->ViewportFlags |= 2;
}

void GFxUIManager::ClearViewportFlags(INT)
{
    if (m_pHAL)
        m_pHAL->ViewportFlags &= ~2u;
}

void GFxUIManager::OnLostDevice()
{
    delete m_pStateBlock;
    m_pStateBlock = nullptr;
    m_bDeviceCaptured = 0;
    if (m_pHAL && m_DeviceStatus != DS_NeedsReset && m_DeviceStatus != DS_HALNotStarted)
        m_pHAL->PrepareForReset();
}

UBOOL GFxUIManager::ResetDevice(URenderDevice* RenderDevice)
{
    guard(GFxUIManager::ResetDevice);
    check(RenderDevice);
    m_pRenDev = RenderDevice;
    if (!m_pHAL)
        return 0;
    if (RenderDevice->WasDeviceRecreatedByReset() || m_DeviceStatus == DS_HALNotStarted)
    {
        if (!ShutdownGFxHAL() || !InitGFxHAL())
            return 0;
        ForceUpdateGFxImages();
    }
    else if (!m_pHAL->RestoreAfterReset())
        return 0;
    InitStateBlock();
    ResizeGFx();
    return 1;
    unguard;
}

void GFxUIManager::ResizeGFx()
{
    if (!m_pRenDev)
    {
        debugf(NAME_Warning, TEXT("Warning : URenderDevice object doesn't exists!"));
        return;
    }
    Scaleform::GFx::Viewport Screen;
    Screen.BufferWidth = Screen.Width = GSEKScreenX;
    Screen.BufferHeight = Screen.Height = GSEKScreenY;
    for (const auto& Entry : m_FlashByID)
    {
        if (Scaleform::GFx::Movie* Movie = Entry.Value->GetMovie())
            Movie->SetViewport(Screen);
    }
    m_LastScreenWidth = GSEKScreenX;
    m_LastScreenHeight = GSEKScreenY;
}
