/*
 * Runs viewports and a render interface over canvases, recording frame and render calls as text.
 * Drawing goes wherever the device's Surface points: SetRenderTarget switches it to a target's own
 * picture, and End or a null target returns it to the screen canvas. The client owns its
 * viewports, and the render device owns the texture resources it hands out.
 */
#include "Viewport.h"
#include "Texture.h"

#include <algorithm>

UViewport::UViewport(HWND InWindow, INT Width, INT Height, UFontManager* Fonts)
    : Window(InWindow), Canvas(Width, Height, Fonts)
{
    Canvas.SetViewport(this);
}

// A failed lock is still recorded but leaves bFrameOutstanding as it was. After a successful one,
// CompleteFrame clears the flag; Unlock does not.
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

FColor FAuxRenderTarget::Sample(FLOAT U, FLOAT V) const
{
    if (!Picture)
        return FColor(0, 0, 0, 0);
    const FImage& Image = Picture->GetImage();
    // U and V are pixel positions, not fractions of the size. The cast drops the fraction, so 3.9
    // reads column 3 and -0.5 reads column 0.
    const INT X = static_cast<INT>(U);
    const INT Y = static_cast<INT>(V);
    if (X < 0 || Y < 0 || X >= Image.GetWidth() || Y >= Image.GetHeight())
        return FColor(0, 0, 0, 0);
    return Image.At(X, Y);
}

UCanvas* FAuxRenderTarget::GetPicture(const UCanvas* Surface)
{
    // The picture is made on first use and keeps the font manager of that moment, whereas the
    // rasterize setting follows the surface on each call.
    if (!Picture)
        Picture = std::make_unique<UCanvas>(Width, Height, Surface ? Surface->GetFontManager() : nullptr);
    Picture->SetRasterize(Surface ? Surface->IsRasterizing() : 1);
    return Picture.get();
}

void FRenderInterface::Attach(FD3D9Device* InDevice, UCanvas* InScreen)
{
    Device = InDevice;
    Screen = InScreen;
}

UBOOL FRenderInterface::End()
{
    Calls.AddItem(TEXT("End"));
    // Target and surface are reset before the result is returned, so a failing End also leaves
    // drawing on the screen.
    Target = nullptr;
    if (Device)
        Device->Surface = Screen;
    return !bEndFails;
}

void FRenderInterface::Clear(UBOOL bClearColor, FColor Color, UBOOL bClearDepth, FLOAT Depth, UBOOL bClearStencil,
                             DWORD Stencil)
{
    Calls.AddItem(FString::Printf(TEXT("Clear %d %08X %d %.1f %d %u"), bClearColor, Color.DWColor(), bClearDepth, Depth,
                                  bClearStencil, Stencil));
    // Only a colour clear with a target bound changes pixels; other clears are just recorded.
    if (Device && Target && bClearColor)
        Target->GetPicture(Screen)->ClearImage(Color);
}

void FRenderInterface::SetRenderTarget(FAuxRenderTarget* InTarget, INT Flag)
{
    Calls.AddItem(InTarget ? FString::Printf(TEXT("SetRenderTarget %d %d %d"), InTarget->Width, InTarget->Height, Flag)
                           : FString(TEXT("SetRenderTarget none")));
    Target = InTarget;
    if (Device)
        Device->Surface = Target ? Target->GetPicture(Screen) : Screen;
}

UClient::~UClient()
{
    for (UViewport* Viewport : Viewports)
        delete Viewport;
}

UViewport* UClient::AddViewport(HWND Window, INT Width, INT Height, UFontManager* Fonts)
{
    UViewport* Viewport = new UViewport(Window, Width, Height, Fonts);
    // Tested before the viewport is added, so only the first one is attached to the device; later
    // ones leave its surface alone.
    if (!Viewports.Num())
    {
        RenderDevice.D3DDevice.Surface = Viewport->GetCanvas();
        Viewport->GetRenderInterface()->Attach(&RenderDevice.D3DDevice, Viewport->GetCanvas());
    }
    Viewports.AddItem(Viewport);
    return Viewport;
}

UBOOL UViewport::Exec(const TCHAR* Cmd, FOutputDevice&)
{
    Commands.AddItem(Cmd);
    if (FString(Cmd) == TEXT("ENDFULLSCREEN"))
        bFullscreen = 0;
    return UnknownCommands.FindItemIndex(FString(Cmd)) == INDEX_NONE;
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
    // Resources are cached by texture pointer, so repeated requests return the same object, with
    // the size read at the first request. The destructor deletes them, so callers must not.
    for (const auto& [Known, Resource] : TextureResources)
    {
        if (Known == Texture)
            return Resource;
    }
    FD3D9Texture* Made = new FD3D9Texture(Texture->GetUSize(), Texture->GetVSize());
    TextureResources.AddItem({Texture, Made});
    return Made;
}
