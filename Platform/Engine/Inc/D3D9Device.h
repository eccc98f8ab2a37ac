// The engine's Direct3D 9 device as the Flash UI uses it: the cooperative-level test, state
// blocks, the Direct3D object's capabilities and the creation parameters, and device textures.
// Every answer is a field a test can set; state blocks count their captures and applies, and
// fail when a test makes them.
#pragma once

#include "CoreTypes.h"
#include "Malloc.h"

using HRESULT = INT;
constexpr HRESULT D3D_OK = 0;
constexpr HRESULT D3DERR_DEVICELOST = static_cast<HRESULT>(0x88760868);
constexpr HRESULT D3DERR_DEVICENOTRESET = static_cast<HRESULT>(0x88760869);
constexpr HRESULT D3DERR_INVALIDCALL = static_cast<HRESULT>(0x8876086C);
constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = static_cast<HRESULT>(0x8876017C);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);

struct FD3DPresentParameters
{
    UINT BackBufferWidth = 0;
    UINT BackBufferHeight = 0;
    UBOOL bWindowed = 1;
};

struct FD3DCaps
{
    DWORD MaxTextureWidth = 4096;
    DWORD MaxTextureHeight = 4096;
};

struct FD3DCreationParameters
{
    DWORD BehaviorFlags = 0;
};

// The fault a state block raises when a test sets bFaults: the driver failing inside the call.
struct FD3DDriverFault
{
};

class CORE_API FD3D9StateBlock
{
public:
    DECLARE_GMALLOC_NEW
    void Capture()
    {
        FailWhenFaulty();
        ++CaptureCount;
    }
    void Apply()
    {
        FailWhenFaulty();
        ++ApplyCount;
    }
    INT CaptureCount = 0;
    INT ApplyCount = 0;
    UBOOL bFaults = 0;

private:
    void FailWhenFaulty() const
    {
        if (bFaults)
            throw FD3DDriverFault();
    }
};

// A device texture of a size.
class CORE_API FD3D9Texture
{
public:
    FD3D9Texture(INT InWidth, INT InHeight)
        : Width(InWidth), Height(InHeight)
    {
    }
    INT Width;
    INT Height;
};

class UCanvas;

class CORE_API FD3D9Device
{
public:
    DECLARE_GMALLOC_NEW
    FD3D9Device() = default;
    ~FD3D9Device();
    FD3D9Device(const FD3D9Device&) = delete;
    FD3D9Device& operator=(const FD3D9Device&) = delete;

    HRESULT TestCooperativeLevel() const { return CooperativeLevel; }
    // A new state block (owned by the caller) unless CreateStateBlockResult is a failure.
    HRESULT CreateStateBlock(FD3D9StateBlock** Out);
    HRESULT GetDirect3D() const { return GetDirect3DResult; }
    HRESULT GetDeviceCaps(FD3DCaps* Out) const;
    HRESULT GetCreationParameters(FD3DCreationParameters* Out) const;

    HRESULT CooperativeLevel = D3D_OK;
    HRESULT CreateStateBlockResult = D3D_OK;
    HRESULT GetDirect3DResult = D3D_OK;
    HRESULT GetDeviceCapsResult = D3D_OK;
    HRESULT GetCreationParametersResult = D3D_OK;
    FD3DCaps Caps;
    FD3DCreationParameters CreationParameters;
    INT StateBlocksMade = 0;
    // The picture the device presents: the first viewport's canvas, where the stand-in Flash kit
    // paints its movies. Null until a viewport opened.
    UCanvas* Surface = nullptr;
};
