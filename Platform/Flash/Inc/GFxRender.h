// The kit's renderer on the engine's Direct3D 9 device: the HAL (started over a device, stopped,
// prepared for and restored after a device reset, viewport flags), the 2D renderer that draws
// movies, the texture manager that wraps a device texture, and texture images with sub-images.
#pragma once

#include "GFxKitBase.h"

class FD3D9Device;
class FD3D9Texture;
struct FD3DPresentParameters;

namespace Scaleform::GFx
{
class Movie;
}

namespace Scaleform::Render
{
struct Rect
{
    INT Left = 0;
    INT Top = 0;
    INT Right = 0;
    INT Bottom = 0;
};

class CORE_API Texture : public RefCountBase
{
public:
    Texture(FD3D9Texture* InDeviceTexture, INT InWidth, INT InHeight)
        : DeviceTexture(InDeviceTexture), Width(InWidth), Height(InHeight)
    {
    }
    FD3D9Texture* GetDeviceTexture() const { return DeviceTexture; }
    INT GetWidth() const { return Width; }
    INT GetHeight() const { return Height; }

private:
    FD3D9Texture* DeviceTexture;
    INT Width;
    INT Height;
};

// An image made from a texture, or the part of another image within a rectangle.
class CORE_API TextureImage : public RefCountBase
{
public:
    TextureImage(INT InFormat, INT InWidth, INT InHeight, DWORD InUse, Texture* InTexture);
    ~TextureImage() override;
    // The part of this image within the rectangle (one reference for the caller).
    TextureImage* CreateSubImage(const Rect& Area);

    INT GetFormat() const { return Format; }
    INT GetWidth() const { return Area.Right - Area.Left; }
    INT GetHeight() const { return Area.Bottom - Area.Top; }
    const Rect& GetArea() const { return Area; }
    Texture* GetTexture() const { return pTexture; }

private:
    INT Format;
    Rect Area;
    Texture* pTexture;
};

class CORE_API ImageUpdateSync
{
public:
    virtual ~ImageUpdateSync() = default;
};

namespace D3D9
{
struct TextureManagerOptions
{
    DWORD MaxTextureWidth = 0;
    DWORD MaxTextureHeight = 0;
    DWORD BehaviorFlags = 0;
};

class CORE_API TextureManager : public RefCountBase, public ImageUpdateSync
{
public:
    // The render thread and its command queue are the kit's to use; this stand-in renders on the
    // calling thread and takes them only to keep the kit's constructor.
    TextureManager(FD3D9Device* InDevice, const TextureManagerOptions& InOptions, INT /*RenderThreadId*/,
                   void* /*CommandQueue*/)
        : Device(InDevice), Options(InOptions)
    {
    }
    // A kit texture over the device texture (one reference for the caller); null for none.
    Texture* CreateTexture(FD3D9Texture* DeviceTexture, INT Width, INT Height);
    // The uses the image format supports, as bits.
    virtual DWORD GetTextureUseCaps(INT ImageFormat);
    FD3D9Device* GetDevice() const { return Device; }
    const TextureManagerOptions& GetOptions() const { return Options; }

private:
    FD3D9Device* Device;
    TextureManagerOptions Options;
};

struct HALInitParams
{
    FD3D9Device* Device = nullptr;
    const FD3DPresentParameters* PresentParams = nullptr;
    TextureManager* pTextureManager = nullptr;
    INT RenderThreadId = 0;
};

class CORE_API HAL : public RefCountBase
{
public:
    // A new HAL; null while the kit cannot make one (KitFaults).
    static HAL* Create();
    bool InitHAL(const HALInitParams& Params);
    bool ShutdownHAL();
    bool PrepareForReset();
    bool RestoreAfterReset();
    TextureManager* GetTextureManager() const { return Params.pTextureManager; }
    void* GetThreadCommandQueue() const { return nullptr; }
    DWORD ViewportFlags = 0;
    bool IsRunning() const { return bRunning; }
    FD3D9Device* GetDevice() const { return Params.Device; }

private:
    HALInitParams Params;
    bool bRunning = false;
};
}

// Draws movies through the HAL.
class CORE_API Renderer2D : public RefCountBase
{
public:
    explicit Renderer2D(D3D9::HAL* InHAL)
        : pHAL(InHAL)
    {
    }
    // A new renderer over the HAL; null while the kit cannot make one (KitFaults).
    static Renderer2D* Create(D3D9::HAL* OverHAL);
    // Displays the movie on the picture of the HAL's device.
    void Display(GFx::Movie* Shown);

private:
    D3D9::HAL* pHAL;
};
}
