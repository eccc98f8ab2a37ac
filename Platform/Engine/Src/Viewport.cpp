#include "Viewport.h"
#include "Texture.h"

UViewport::UViewport(HWND InWindow, INT Width, INT Height, UFontManager* Fonts)
    : Window(InWindow), Canvas(Width, Height, Fonts)
{
    Canvas.SetViewport(this);
}

UBOOL UViewport::Lock()
{
    FrameCalls.AddItem(TEXT("Lock"));
    if (bLockFails)
        return 0;
    bFrameOutstanding = 1;
    return 1;
}

void UViewport::Unlock()
{
    FrameCalls.AddItem(TEXT("Unlock"));
}

void UViewport::CompleteFrame()
{
    FrameCalls.AddItem(TEXT("CompleteFrame"));
    bFrameOutstanding = 0;
}

void FRenderInterface::Clear(UBOOL bClearColor, FColor Color, UBOOL bClearDepth, FLOAT Depth, UBOOL bClearStencil,
                             DWORD Stencil)
{
    Calls.AddItem(FString::Printf(TEXT("Clear %d %08X %d %.1f %d %u"), bClearColor, Color.DWColor(), bClearDepth, Depth,
                                  bClearStencil, Stencil));
}

void FRenderInterface::SetRenderTarget(FAuxRenderTarget* Target, INT Flag)
{
    Calls.AddItem(Target ? FString::Printf(TEXT("SetRenderTarget %d %d %d"), Target->Width, Target->Height, Flag)
                         : FString(TEXT("SetRenderTarget none")));
}

UClient::~UClient()
{
    for (UViewport* Viewport : Viewports)
        delete Viewport;
}

UViewport* UClient::AddViewport(HWND Window, INT Width, INT Height, UFontManager* Fonts)
{
    UViewport* Viewport = new UViewport(Window, Width, Height, Fonts);
    if (!Viewports.Num())
        RenderDevice.D3DDevice.Surface = Viewport->GetCanvas();
    Viewports.AddItem(Viewport);
    return Viewport;
}

UBOOL UViewport::Exec(const TCHAR* Cmd, FOutputDevice&)
{
    Commands.AddItem(Cmd);
    if (FString(Cmd) == TEXT("ENDFULLSCREEN"))
        bFullscreen = 0;
    return 1;
}

URenderDevice::~URenderDevice()
{
    for (const auto& [Texture, Resource] : TextureResources)
        delete Resource;
}

FD3D9Texture* URenderDevice::GetTextureResource(UTexture* Texture)
{
    if (!Texture)
        return nullptr;
    for (const auto& [Known, Resource] : TextureResources)
    {
        if (Known == Texture)
            return Resource;
    }
    FD3D9Texture* Made = new FD3D9Texture(Texture->GetUSize(), Texture->GetVSize());
    TextureResources.AddItem({Texture, Made});
    return Made;
}
