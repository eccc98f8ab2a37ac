/*
 * Starts and stops the Direct3D 9 side of the kit and draws movies on the device's surface.
 * Renderer2D takes the device from its HAL and hands the surface on to Movie::Display, while
 * texture images share device textures by reference count. Fault switches can make creation,
 * start-up or the restore after a reset fail.
 */
#include "Canvas.h"
#include "GFxMovie.h"
#include "D3D9Device.h"
#include "GFxRender.h"

namespace Scaleform::Render
{
TextureImage::TextureImage(INT InFormat, INT InWidth, INT InHeight, DWORD, Texture* InTexture)
    : Format(InFormat), Area{0, 0, InWidth, InHeight}, pTexture(InTexture)
{
    if (pTexture)
        pTexture->AddRef();
}

TextureImage::~TextureImage()
{
    if (pTexture)
        pTexture->Release();
}

TextureImage* TextureImage::CreateSubImage(const Rect& Part)
{
    // The sub-image takes its own reference to the texture, so it can outlive the image it was cut
    // from. Its area starts empty and is then set to Part.
    TextureImage* Sub = new TextureImage(Format, 0, 0, 0, pTexture);
    Sub->Area = Part;
    return Sub;
}

namespace D3D9
{
Texture* TextureManager::CreateTexture(FD3D9Texture* DeviceTexture, INT Width, INT Height)
{
    return DeviceTexture ? new Texture(DeviceTexture, Width, Height) : nullptr;
}

DWORD TextureManager::GetTextureUseCaps(INT)
{
    return 0x1FF;
}

HAL* HAL::Create()
{
    return KitFaults().bHALCreateFails ? nullptr : new HAL();
}

bool HAL::InitHAL(const HALInitParams& InParams)
{
    // Noted before the checks, so a refused start shows in the journal too; Params and bRunning
    // change only on success.
    KitNote(TEXT("HAL Start"));
    if (KitFaults().bHALStartFails || !InParams.Device)
        return false;
    Params = InParams;
    bRunning = true;
    return true;
}

bool HAL::ShutdownHAL()
{
    KitNote(TEXT("HAL Stop"));
    bRunning = false;
    Params = HALInitParams();
    return true;
}

bool HAL::PrepareForReset()
{
    KitNote(TEXT("HAL PrepareForReset"));
    return true;
}

bool HAL::RestoreAfterReset()
{
    KitNote(TEXT("HAL RestoreAfterReset"));
    return !KitFaults().bRestoreAfterResetFails;
}
}

void Renderer2D::Display(GFx::Movie* Shown)
{
    // Without a HAL or device the surface is null; the movie still counts the frame but paints
    // nothing.
    FD3D9Device* Device = pHAL ? pHAL->GetDevice() : nullptr;
    UCanvas* Surface = Device ? Device->Surface : nullptr;
    // The kit draws on the whole picture, whatever clip 2D drawing left.
    if (Surface)
        Surface->SetClip(0, 0, Surface->GetWidth(), Surface->GetHeight());
    Shown->Display(Surface);
}

Renderer2D* Renderer2D::Create(D3D9::HAL* OverHAL)
{
    return KitFaults().bRendererCreateFails ? nullptr : new Renderer2D(OverHAL);
}
}
