// UTexture: a picture the canvas draws, either plain 32-bit pixels or DXT1/DXT3 compressed blocks
// (kept as given and decoded once for drawing).
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Image.h"
#include "Material.h"
#include "String.h"

enum ETextureFormat : BYTE
{
    TEXF_RGBA8 = 0,
    TEXF_DXT1 = 3,
    TEXF_DXT3 = 7,
    // 32 bits a pixel, 8 bits a channel with alpha (blue, green, red, alpha in memory): the
    // format of textures the module fills itself.
    TEXF_BGRA8 = 5,
};

class UClass;
class UTexture;

// What the renderer keeps of a texture. Only the static kind lends its pixels.
class CORE_API FTextureRenderInterface
{
public:
    virtual ~FTextureRenderInterface() = default;
};

// The render interface of a texture whose pixels the module writes: it lends the memory of a mip
// level (only level 0 exists) and takes it back. It counts both so that a test can check that
// every loan was returned.
class CORE_API FStaticTexture : public FTextureRenderInterface
{
public:
    explicit FStaticTexture(UTexture* InOwner) : Owner(InOwner) {}
    // The pixels of the mip level, rows of USize * 4 bytes; null for another level.
    BYTE* GetRawTextureData(INT MipIndex);
    void UnloadRawTextureData(INT MipIndex);

    INT Lent = 0;
    INT Returned = 0;

private:
    UTexture* Owner;
};

class CORE_API UTexture : public UMaterial
{
public:
    // The host's class object of textures ("Engine.Texture"): the base under which a texture
    // class of the module registers. The stand-in's textures are plain objects, not host
    // objects: the class has no constructor, and the host makes no texture through it.
    static constexpr const TCHAR* StaticCppName = TEXT("UTexture");
    static UClass PrivateStaticClass;
    static UClass* StaticClass() { return &PrivateStaticClass; }

    // A plain texture; an empty picture gives a texture of size 0 (one that drawing skips).
    UTexture(const FString& InName, FImage InPixels);
    // A DXT1 or DXT3 texture from its blocks (4 x 4 pixels each, rows of blocks top to bottom);
    // null, with a warning, for another format, a size below 1 or too few bytes.
    static UTexture* CreateDXT(const FString& Name, ETextureFormat Format, INT USize, INT VSize,
                               const TArray<BYTE>& Blocks);
    // The visible stand-in for a texture that could not be loaded: magenta and black checks.
    static UTexture* CreatePlaceholder(const FString& Name);

    const FString& GetName() const { return Name; }
    BYTE GetFormat() const { return Format; }
    INT GetUSize() const { return Pixels.GetWidth(); }
    INT GetVSize() const { return Pixels.GetHeight(); }
    UBOOL IsPlaceholder() const { return bPlaceholder; }
    const FImage& GetPixels() const { return Pixels; }

    // Decompresses a DXT1 or DXT3 texture into USize x VSize pixels (FColor: blue, green, red,
    // alpha bytes), rows top to bottom; 0 and an empty Out for any other format.
    UBOOL ConvertDXT(TArray<FColor>& Out) const;

    // The engine's dynamic texture, as the module makes one: the format is set, then Init gives it
    // USize x VSize transparent texels, then PostLoad makes its render interface (a static
    // texture for a plain 32-bit format).
    void SetFormat(BYTE InFormat) { Format = InFormat; }
    void Init(INT InUSize, INT InVSize);
    void PostLoad();
    // The host is told the pixels changed; counted.
    void PostEditChange() { ++EditChanges; }
    // Null before PostLoad and after Destroy.
    FTextureRenderInterface* GetRenderInterface() const { return RenderInterface; }
    // A test may put another render interface in place.
    void SetRenderInterface(FTextureRenderInterface* Interface) { RenderInterface = Interface; }
    // Lets go of the render interface and the pixels.
    void Destroy();
    UBOOL IsDestroyed() const { return bDestroyed; }
    // The engine's texture flag word.
    DWORD TextureFlags = 0;
    INT EditChanges = 0;

    // Replaces the texture's picture (a capture's or a render target's result): it becomes a plain
    // texture of that size.
    void SetPixels(FImage InPixels);

    FColor Sample(FLOAT U, FLOAT V) const override;

    // How the texture is addressed beyond its edges along U and V (2 clamps); the canvas
    // stand-in keeps the values and samples as before.
    void SetAddressMode(BYTE U, BYTE V)
    {
        UAddressMode = U;
        VAddressMode = V;
    }
    BYTE UAddressMode = 0;
    BYTE VAddressMode = 0;

    // Flip-book animation: each frame names the next one; the first frame keeps the frame drawn
    // for it, its rate in frames per second, its frame count, the position within the animation
    // and the seconds gathered towards the next frame.
    UTexture* AnimNext = nullptr;
    UTexture* AnimCur = nullptr;
    FLOAT FrameRate = 0.f;
    INT FrameCount = 0;
    FLOAT AnimPosition = 0.f;
    FLOAT Accumulator = 0.f;
    // Starts the animation over from its first frame; each restart is counted.
    void ResetAnimation()
    {
        AnimCur = this;
        AnimPosition = 0.f;
        Accumulator = 0.f;
        ++AnimationResets;
    }
    INT AnimationResets = 0;

    // The host object flag word; the module marks crest textures in it (kept, let go) and leaves
    // textures with a locked bit alone.
    DWORD ObjectFlags = 0;

private:
    FString Name;
    BYTE Format = TEXF_RGBA8;
    UBOOL bPlaceholder = 0;
    FImage Pixels;
    TArray<BYTE> Blocks;
    FStaticTexture StaticTexture{this};
    FTextureRenderInterface* RenderInterface = nullptr;
    UBOOL bDestroyed = 0;

    friend class FStaticTexture;
};
