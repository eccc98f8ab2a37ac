#include "Flash/GFxUIManager.h"

#include "CanvasUtil.h"
#include "D3D9Device.h"
#include "OptionGlobals.h"
#include "UserHardWareInformation.h"
#include "Viewport.h"

namespace
{
// An address as the unwind lines print it, in hexadecimal.
QWORD AddressOf(const void* Pointer)
{
    return static_cast<QWORD>(reinterpret_cast<uintptr_t>(Pointer));
}
}

void GFxUIManager::Tick(FLOAT DeltaSeconds)
{
    guard(GFxUIManager::Tick);
    m_fDeltaTime = DeltaSeconds;
    ValidateDeviceStatus();
    unguard;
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
        // A critical report, repeated every frame while no restart is tried. The host's error
        // device would stop the program at the first one, so the line goes to the log with the
        // critical kind that device gives it, and the rest of the UI keeps running without Flash.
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
    guard(GFxUIManager::UpdateDeviceStatus);
    FD3D9Device* Device = m_pRenDev ? m_pRenDev->GetD3DDevice() : nullptr;
    if (!Device)
        return;
    const HRESULT Result = Device->TestCooperativeLevel();
    if (Result != D3D_OK)
        m_DeviceStatus = Result == D3DERR_DEVICELOST ? DS_DeviceLost : DS_NeedsReset;
    unguard;
}

void GFxUIManager::CaptureState()
{
    guard(GFxUIManager::CaptureState);
    if (!m_pStateBlock)
        return;
    m_pStateBlock->Capture();
    m_bDeviceCaptured = 1;
    unguardf(DescribeStateBlock());
}

void GFxUIManager::ApplyState()
{
    guard(GFxUIManager::ApplyState);
    if (!m_pStateBlock)
        return;
    m_pStateBlock->Apply();
    m_bDeviceCaptured = 0;
    unguardf(DescribeStateBlock());
}

FString GFxUIManager::DescribeStateBlock() const
{
    return FString::Printf(TEXT("m_pStateBlock:%I64x, m_bDeviceCaptured:%d"), AddressOf(m_pStateBlock),
                           m_bDeviceCaptured);
}

void GFxUIManager::SetViewportFlags(INT)
{
    guard(GFxUIManager::SetViewportFlags);
    if (m_pHAL)
        m_pHAL->ViewportFlags |= 2;
    unguard;
}

void GFxUIManager::ClearViewportFlags(INT)
{
    guard(GFxUIManager::ClearViewportFlags);
    if (m_pHAL)
        m_pHAL->ViewportFlags &= ~2u;
    unguard;
}

void GFxUIManager::OnLostDevice()
{
    guard(GFxUIManager::OnLostDevice);
    delete m_pStateBlock;
    m_pStateBlock = nullptr;
    m_bDeviceCaptured = 0;
    if (m_pHAL && m_DeviceStatus != DS_NeedsReset && m_DeviceStatus != DS_HALNotStarted)
        m_pHAL->PrepareForReset();
    unguard;
}

UBOOL GFxUIManager::ResetDevice(URenderDevice* RenderDevice)
{
    guard(GFxUIManager::ResetDevice);
    m_pRenDev = RenderDevice;
    check(m_pRenDev);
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
    PANDREL_GUARD_END(WriteResetDetails(appUnwindf), WriteResetDetails(appUnwindMsgf));
}

void GFxUIManager::WriteResetDetails(void (*Write)(const TCHAR*, ...)) const
{
    FD3D9Device* Device = m_pRenDev ? m_pRenDev->GetD3DDevice() : nullptr;
    Write(TEXT("Hal: 0x%08I64X, Device: 0x%08I64X"), AddressOf(m_pHAL), AddressOf(Device));
    Write(TEXT("DeviceResetFail: %i"), GQvDeviceResetFail);
}

void GFxUIManager::ResizeGFx()
{
    guard(GFxUIManager::ResizeGFx);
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
    unguard;
}
