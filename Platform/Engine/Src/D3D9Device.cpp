/*
 * Answers device calls from results and values stored in the device object. A stored result other
 * than D3D_OK is returned as it is, and the two queries then leave the caller's structure
 * untouched.
 */
#include "D3D9Device.h"

FD3D9Device::~FD3D9Device() = default;

// Out is nulled first, so a failed call leaves null behind and adds nothing to StateBlocksMade.
HRESULT FD3D9Device::CreateStateBlock(FD3D9StateBlock** Out)
{
    *Out = nullptr;
    if (CreateStateBlockResult != D3D_OK)
        return CreateStateBlockResult;
    *Out = new FD3D9StateBlock();
    ++StateBlocksMade;
    return D3D_OK;
}

HRESULT FD3D9Device::GetDeviceCaps(FD3DCaps* Out) const
{
    if (GetDeviceCapsResult == D3D_OK)
        *Out = Caps;
    return GetDeviceCapsResult;
}

HRESULT FD3D9Device::GetCreationParameters(FD3DCreationParameters* Out) const
{
    if (GetCreationParametersResult == D3D_OK)
        *Out = CreationParameters;
    return GetCreationParametersResult;
}
