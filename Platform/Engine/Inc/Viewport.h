// UClient and UViewport: the engine's client and the viewports it shows the game in. The module
// reaches the first viewport for the game window handle, the canvas it paints on, the input
// object, the actor whose camera shows the world, and the render interface and frame operations
// that a capture of a window into a texture goes through; the client also holds the render
// device the Flash UI renders through.
#pragma once

#include "Array.h"
#include "Canvas.h"
#include "D3D9Device.h"
#include "Input.h"
#include "Malloc.h"
#include "Map.h"
#include "Material.h"
#include "PlayerController.h"
#include "Win32Types.h"

#include <memory>

// The engine's rendering device, handed on to the Flash UI. The client options reach its
// trilinear filtering, a refresh, and the display gamma with the engine's operation that applies
// it; each change is kept as a line: "SetTrilinear <0|1>", "Refresh", "ApplyGamma". The Flash UI
// reads its Direct3D 9 device and present parameters, and asks after a device reset whether the
// reset made the device anew (bResetRecreatedDevice).
class FSceneNode;

class CORE_API URenderDevice
{
public:
    DECLARE_GMALLOC_NEW

    UBOOL GetTrilinear() const { return bTrilinear; }
    void SetTrilinear(UBOOL bOn)
    {
        bTrilinear = bOn;
        Calls.AddItem(FString::Printf(TEXT("SetTrilinear %d"), bOn ? 1 : 0));
    }
    void Refresh() { Calls.AddItem(TEXT("Refresh")); }
    // The device operation the player's basic action 77 runs: kept as "ActionOperation", it
    // answers ActionOperationResult.
    INT RunActionOperation()
    {
        Calls.AddItem(TEXT("ActionOperation"));
        return ActionOperationResult;
    }
    INT ActionOperationResult = 1;
    void ApplyGamma() { Calls.AddItem(TEXT("ApplyGamma")); }
    // Reloads the textures at the texture detail the host setting now holds: "UpdateTextureDetail".
    void UpdateTextureDetail() { Calls.AddItem(TEXT("UpdateTextureDetail")); }
    // The device's two shader versions (vertex, then pixel; 30 is version 3.0).
    void GetShaderVersion(INT& First, INT& Second) const
    {
        First = ShaderVersions[0];
        Second = ShaderVersions[1];
    }
    INT ShaderVersions[2] = {30, 30};
    // The device's answer to a capability query (16 asks for high dynamic range); 0 for a
    // capability a test did not set.
    INT QueryCapability(INT Capability) const
    {
        const INT* Answer = CapabilityAnswers.Find(Capability);
        return Answer ? *Answer : 0;
    }
    TMap<INT, INT> CapabilityAnswers;
    // The screen modes the device offers, in its order, each with its refresh rates (a test sets
    // them).
    struct FDisplayMode
    {
        INT Width = 0;
        INT Height = 0;
        INT ColorBits = 0;
        TArray<INT> RefreshRates;
    };
    TArray<FDisplayMode> DisplayModes;
    // The display-mode list: the first Max modes into the three arrays; the number filled.
    INT GetDisplayModeList(INT Max, INT* Widths, INT* Heights, INT* ColorBits) const
    {
        const INT Count = DisplayModes.Num() < Max ? DisplayModes.Num() : Max;
        for (INT Index = 0; Index < Count; ++Index)
        {
            Widths[Index] = DisplayModes[Index].Width;
            Heights[Index] = DisplayModes[Index].Height;
            ColorBits[Index] = DisplayModes[Index].ColorBits;
        }
        return Count;
    }
    // The first Max refresh rates of the mode of that size and depth; the number filled (0 for a
    // mode the device does not offer).
    INT GetRefreshRateList(INT Max, INT Width, INT Height, INT Bits, INT* Rates) const
    {
        for (const FDisplayMode& Mode : DisplayModes)
        {
            if (Mode.Width != Width || Mode.Height != Height || Mode.ColorBits != Bits)
                continue;
            const INT Count = Mode.RefreshRates.Num() < Max ? Mode.RefreshRates.Num() : Max;
            for (INT Index = 0; Index < Count; ++Index)
                Rates[Index] = Mode.RefreshRates[Index];
            return Count;
        }
        return 0;
    }
    // The size of the device's screen and its multisample setting (a test sets them).
    INT GetCurrentWidth() const { return CurrentWidth; }
    INT GetCurrentHeight() const { return CurrentHeight; }
    INT GetMultiSample() const { return MultiSample; }
    INT CurrentWidth = 1024;
    INT CurrentHeight = 768;
    INT MultiSample = 0;
    // A new resolution for the viewport: "SetRes <w> <h> <full screen> <bytes per pixel> <flag>
    // <refresh>"; 0 while bSetResFails is set.
    UBOOL SetRes(INT Width, INT Height, UBOOL bFullscreen, INT BytesPerPixel, INT Flag, INT Refresh)
    {
        Calls.AddItem(FString::Printf(TEXT("SetRes %d %d %d %d %d %d"), Width, Height, bFullscreen, BytesPerPixel,
                                      Flag, Refresh));
        return !bSetResFails;
    }
    UBOOL bSetResFails = 0;

    // The Direct3D 9 device; null while bNoD3DDevice is set.
    FD3D9Device* GetD3DDevice() { return bNoD3DDevice ? nullptr : &D3DDevice; }
    const FD3DPresentParameters& GetPresentParameters() const { return PresentParameters; }
    UBOOL WasDeviceRecreatedByReset() const { return bResetRecreatedDevice; }
    FD3D9Device D3DDevice;
    FD3DPresentParameters PresentParameters;
    UBOOL bNoD3DDevice = 0;
    UBOOL bResetRecreatedDevice = 0;
    // The device texture of an engine texture, of its size, made on first use and kept while the
    // render device lives.
    FD3D9Texture* GetTextureResource(UTexture* Texture);
    ~URenderDevice();
    URenderDevice() = default;
    URenderDevice(const URenderDevice&) = delete;
    URenderDevice& operator=(const URenderDevice&) = delete;

private:
    TArray<std::pair<UTexture*, FD3D9Texture*>> TextureResources;

public:

    UBOOL bTrilinear = 1;
    FLOAT Gamma = 1.0f;
    TArray<FString> Calls;
};


// A texture the engine draws into: its format and size, and its picture once something was drawn
// into it. As a material it shows that picture (transparent before anything was drawn).
class CORE_API FAuxRenderTarget : public UMaterial
{
public:
    FAuxRenderTarget(INT InWidth, INT InHeight, INT InFormat, INT InFlag)
        : Width(InWidth), Height(InHeight), Format(InFormat), Flag(InFlag)
    {
    }
    FColor Sample(FLOAT U, FLOAT V) const override;
    // The canvas that draws into the picture, made at the first call with the surface's fonts;
    // it rasterizes when the surface does.
    UCanvas* GetPicture(const UCanvas* Surface);

    INT Width;
    INT Height;
    INT Format;
    INT Flag;

private:
    std::unique_ptr<UCanvas> Picture;
};

// A material that shows whatever texture it is given.
class CORE_API UProxyBitmapMaterial
{
public:
    DECLARE_GMALLOC_NEW
    void SetTextureInterface(FAuxRenderTarget* Target)
    {
        Texture = Target;
        USize = Target ? Target->Width : 0;
        VSize = Target ? Target->Height : 0;
    }
    FAuxRenderTarget* Texture = nullptr;
    INT USize = 0;
    INT VSize = 0;
    DWORD ObjectFlags = 0;
};

// The viewport's render interface. Every call is recorded. The first viewport's interface also
// draws: while a render target is set, the device's surface (where the Flash kit paints) is the
// target's picture, and a colour clear fills that picture; "End" gives the surface back.
class CORE_API FRenderInterface
{
public:
    // The frame bracket: recorded as "Begin" and "End". End answers whether the frame closed:
    // true unless bEndFails is set.
    void Begin() { Calls.AddItem(TEXT("Begin")); }
    UBOOL End();
    // Recorded as "SetRenderTarget <width> <height> <flag>", or "SetRenderTarget none".
    void SetRenderTarget(FAuxRenderTarget* Target, INT Flag);
    // Recorded as "Clear <color flag> <colour as 8 hex digits> <depth flag> <depth> <stencil flag> <stencil>".
    void Clear(UBOOL bClearColor, FColor Color, UBOOL bClearDepth, FLOAT Depth, UBOOL bClearStencil, DWORD Stencil);
    // The device whose surface targets replace, and the screen it gives back.
    void Attach(FD3D9Device* InDevice, UCanvas* InScreen);

    TArray<FString> Calls;
    UBOOL bEndFails = 0;

private:
    FD3D9Device* Device = nullptr;
    UCanvas* Screen = nullptr;
    FAuxRenderTarget* Target = nullptr;
};

class CORE_API UViewport
{
public:
    DECLARE_GMALLOC_NEW

    // A viewport shown in the game window Window, with a canvas of Width x Height pixels.
    UViewport(HWND Window, INT Width, INT Height, UFontManager* Fonts);
    UViewport(const UViewport&) = delete;
    UViewport& operator=(const UViewport&) = delete;

    HWND GetWindow() const { return Window; }
    UCanvas* GetCanvas() { return &Canvas; }
    UInput* GetInput() { return &Input; }

    // Whether the game is shown full-screen (client and screen coordinates then coincide).
    UBOOL IsFullscreen() const { return bFullscreen; }
    void SetFullscreen(UBOOL bOn) { bFullscreen = bOn; }
    // Viewport commands: "ENDFULLSCREEN" leaves full screen; every command is recorded in
    // Commands and known (1), except those a test lists in UnknownCommands (0).
    UBOOL Exec(const TCHAR* Cmd, FOutputDevice& Ar);
    TArray<FString> Commands;
    TArray<FString> UnknownCommands;
    // The pointer in the viewport, in pixels from its top-left corner, as the host last saw it.
    FLOAT MouseX = 0.f;
    FLOAT MouseY = 0.f;
    // The controller of the player the viewport shows, whose camera it shows; null while there
    // is none. Not owned.
    AQuorvanePlayerController* Actor = nullptr;

    FRenderInterface* GetRenderInterface() { return &RenderInterface; }
    // The cast bar over a casting character at a world location: Fill of Length pixels filled,
    // in the hostile style or not; each kept in BarCalls as "SkillBreathBar (x,y,z) <fill>
    // <a> <b> <length> <hostile>".
    void DrawSkillBreathBar(FSceneNode*, FRenderInterface*, const FVector& Location, UINT Fill, INT A, INT B,
                            FLOAT Length, UBOOL bHostile)
    {
        BarCalls.AddItem(FString::Printf(TEXT("SkillBreathBar (%g,%g,%g) %u %d %d %g %d"), Location.X, Location.Y,
                                         Location.Z, Fill, A, B, Length, bHostile ? 1 : 0));
    }
    TArray<FString> BarCalls;
    // The frame operations, each recorded by name in FrameCalls ("Lock", "Unlock",
    // "CompleteFrame"). A lock fails while bLockFails is set; a frame is outstanding from a lock
    // until it is completed.
    UBOOL Lock();
    void Unlock();
    UBOOL IsFrameOutstanding() const { return bFrameOutstanding; }
    void CompleteFrame();
    UBOOL bLockFails = 0;
    TArray<FString> FrameCalls;
    // The force-feedback devices follow the frame; the stand-in keeps the time of each call.
    void UpdateForceFeedback(FLOAT DeltaSeconds) { ForceFeedbackUpdates.AddItem(DeltaSeconds); }
    TArray<FLOAT> ForceFeedbackUpdates;

private:
    HWND Window;
    UCanvas Canvas;
    UInput Input;
    UBOOL bFullscreen = 0;
    FRenderInterface RenderInterface;
    UBOOL bFrameOutstanding = 0;
};

class CORE_API UClient
{
public:
    DECLARE_GMALLOC_NEW

    UClient() = default;
    ~UClient();
    UClient(const UClient&) = delete;
    UClient& operator=(const UClient&) = delete;

    // Opens one more viewport; the client owns it.
    UViewport* AddViewport(HWND Window, INT Width, INT Height, UFontManager* Fonts);
    // The first viewport, null when none is open.
    UViewport* GetFirstViewport() const { return Viewports.Num() ? Viewports[0] : nullptr; }
    URenderDevice* GetRenderDevice() { return &RenderDevice; }
    // The test gamma the environment tools switch on, and its three values.
    void SetTestGamma(UBOOL bOn) { bTestGamma = bOn; }
    void SetTestGammaSetting(FLOAT First, FLOAT Second, FLOAT Third)
    {
        TestGammaSetting[0] = First;
        TestGammaSetting[1] = Second;
        TestGammaSetting[2] = Third;
    }
    UBOOL bTestGamma = 0;
    FLOAT TestGammaSetting[3] = {};
    // The operation the client runs before an outside browser opens (the charge page calls it);
    // what it does is the engine's. Each call is kept in Calls as "BeforeExternalBrowser".
    void BeforeExternalBrowser() { Calls.AddItem(TEXT("BeforeExternalBrowser")); }
    TArray<FString> Calls;

private:
    TArray<UViewport*> Viewports;
    URenderDevice RenderDevice;
};
