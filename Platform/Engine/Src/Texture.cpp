/*
 * Keeps a texture as a decoded image and, for DXT formats, also the compressed blocks it came
 * from. CreateDXT checks format, size and block bytes, then fills the image through ConvertDXT,
 * which works in blocks of 4 by 4 pixels. Sample reads the decoded image with wrapping
 * coordinates. PostLoad offers StaticTexture as the render interface for the uncompressed formats;
 * it lends out the image's own memory and counts loans and returns.
 */
#include "Texture.h"

#include "Log.h"
#include "Object.h"
#include "Png.h"

#include <cmath>

namespace
{
// A DXT1 block is 8 bytes of colour; a DXT3 block has 8 bytes of alpha in front of them.
INT BlockBytes(BYTE Format)
{
    return Format == TEXF_DXT1 ? 8 : 16;
}

// The top bits of each channel are repeated in its low bits so that the full range is reached: a
// red of 31 gives 248 | 7 = 255, where a plain shift would stop at 248.
FColor Expand565(WORD Packed)
{
    const INT R = (Packed >> 11) & 31, G = (Packed >> 5) & 63, B = Packed & 31;
    return FColor(static_cast<BYTE>((R << 3) | (R >> 2)), static_cast<BYTE>((G << 2) | (G >> 4)),
                  static_cast<BYTE>((B << 3) | (B >> 2)));
}

// Integer division rounds down: channels 255 and 0 with weights 2 and 1 give 510 / 3 = 170.
FColor Mix(FColor A, FColor B, INT WeightA, INT WeightB)
{
    const INT Sum = WeightA + WeightB;
    return FColor(static_cast<BYTE>((A.R * WeightA + B.R * WeightB) / Sum),
                  static_cast<BYTE>((A.G * WeightA + B.G * WeightB) / Sum),
                  static_cast<BYTE>((A.B * WeightA + B.B * WeightB) / Sum));
}

// Starts at the last byte, the most significant one, so the bytes 34 12 (hex) give 0x1234. Count
// may be at most 4, the size of a DWORD.
DWORD ReadLittleEndian(const BYTE* Bytes, INT Count)
{
    DWORD Value = 0;
    for (INT Index = Count - 1; Index >= 0; --Index)
        Value = (Value << 8) | Bytes[Index];
    return Value;
}

// The 16 pixels of a colour block. Two endpoint colours and two mixed ones; when the first
// endpoint is not above the second and the block may be transparent (DXT1), the third is the
// midpoint and the fourth transparent black.
void DecodeColorBlock(const BYTE* Block, UBOOL bMayBeTransparent, FColor Out[16])
{
    const WORD Packed0 = static_cast<WORD>(ReadLittleEndian(Block, 2));
    const WORD Packed1 = static_cast<WORD>(ReadLittleEndian(Block + 2, 2));
    const FColor C0 = Expand565(Packed0), C1 = Expand565(Packed1);
    FColor Palette[4] = {C0, C1, Mix(C0, C1, 2, 1), Mix(C0, C1, 1, 2)};
    if (bMayBeTransparent && Packed0 <= Packed1)
    {
        Palette[2] = Mix(C0, C1, 1, 1);
        Palette[3] = FColor(0, 0, 0, 0);
    }
    // Two bits a pixel, the first pixel in the lowest: a low byte of 0xE4 gives the first four
    // pixels palette entries 0, 1, 2 and 3.
    const DWORD Indices = ReadLittleEndian(Block + 4, 4);
    for (INT Pixel = 0; Pixel < 16; ++Pixel)
        Out[Pixel] = Palette[(Indices >> (2 * Pixel)) & 3];
}

// Explicit alpha: 4 bits a pixel, the first pixel in the low bits.
void ApplyExplicitAlpha(const BYTE* Block, FColor Pixels[16])
{
    for (INT Pixel = 0; Pixel < 16; ++Pixel)
    {
        const INT Alpha4 = (Block[Pixel / 2] >> (4 * (Pixel % 2))) & 15;
        // Multiplying by 17 spreads 0..15 evenly over 0..255, so 15 becomes 255 and 8 becomes 136.
        Pixels[Pixel].A = static_cast<BYTE>(Alpha4 * 17);
    }
}

// Blocks must hold one block for each started 4 by 4 square, row by row; the length is not checked
// here.
void DecodeBlocks(BYTE Format, INT Width, INT Height, const BYTE* Blocks, TArray<FColor>& Out)
{
    Out.Empty();
    Out.Add(Width * Height);
    // Rounded up, so a width of 5 takes two blocks.
    const INT BlocksWide = (Width + 3) / 4;
    for (INT BlockY = 0; BlockY < (Height + 3) / 4; ++BlockY)
    {
        for (INT BlockX = 0; BlockX < BlocksWide; ++BlockX)
        {
            const BYTE* Block = Blocks + (BlockY * BlocksWide + BlockX) * BlockBytes(Format);
            FColor Pixels[16];
            if (Format == TEXF_DXT1)
                DecodeColorBlock(Block, 1, Pixels);
            else
            {
                // Colour has to be decoded first: it writes whole pixels, and would overwrite
                // alpha that was already applied.
                DecodeColorBlock(Block + 8, 0, Pixels);
                ApplyExplicitAlpha(Block, Pixels);
            }
            for (INT Pixel = 0; Pixel < 16; ++Pixel)
            {
                const INT X = BlockX * 4 + Pixel % 4, Y = BlockY * 4 + Pixel / 4;
                // Blocks at the right and bottom edges may reach past the picture. At width 5 the
                // second block supplies only column 4, and its other columns are dropped.
                if (X < Width && Y < Height)
                    Out[Y * Width + X] = Pixels[Pixel];
            }
        }
    }
}

INT WrapTexel(FLOAT Coordinate, INT Size)
{
    // NaN and infinity have no texel and could not be converted to an integer, so they read texel
    // 0.
    if (!std::isfinite(Coordinate))
        return 0;
    // fmod keeps the sign of the coordinate: with size 16, -1 stays -1 and becomes 15 once the
    // size is added.
    FLOAT Wrapped = std::fmod(Coordinate, static_cast<FLOAT>(Size));
    if (Wrapped < 0.f)
        Wrapped += static_cast<FLOAT>(Size);
    const INT Texel = static_cast<INT>(Wrapped);
    // A tiny negative coordinate plus Size can round to Size itself, one past the last texel,
    // hence the clamp.
    return Texel < Size ? Texel : Size - 1;
}
}

UClass UTexture::PrivateStaticClass(EC_NativeConstructor, sizeof(UTexture), 0, UObject::StaticClass(),
                                    UObject::StaticClass(), FGuid(), TEXT("Texture"), TEXT("Engine"),
                                    UObject::StaticConfigName(), 0, nullptr, &UObject::StaticConstructor);

UTexture::UTexture(const FString& InName, FImage InPixels) : Name(InName), Pixels(std::move(InPixels))
{
}

UTexture* UTexture::CreateDXT(const FString& Name, ETextureFormat Format, INT USize, INT VSize,
                              const TArray<BYTE>& Blocks)
{
    if (Format != TEXF_DXT1 && Format != TEXF_DXT3)
    {
        debugf(NAME_Warning, TEXT("Texture %s: format %d is not DXT1 or DXT3"), *Name, static_cast<INT>(Format));
        return nullptr;
    }
    if (USize < 1 || VSize < 1 || USize > PNG_MAX_SIDE || VSize > PNG_MAX_SIDE)
    {
        debugf(NAME_Warning, TEXT("Texture %s: size %d x %d out of range"), *Name, USize, VSize);
        return nullptr;
    }
    // A 5 by 5 DXT1 picture needs 2 * 2 * 8 = 32 bytes. Surplus bytes are accepted and kept in
    // Blocks.
    const INT Needed = ((USize + 3) / 4) * ((VSize + 3) / 4) * BlockBytes(Format);
    if (Blocks.Num() < Needed)
    {
        debugf(NAME_Warning, TEXT("Texture %s: %d bytes of blocks, %d needed"), *Name, Blocks.Num(), Needed);
        return nullptr;
    }
    UTexture* Texture = new UTexture(Name, FImage(USize, VSize));
    // Format and Blocks must be set before ConvertDXT, which reads both.
    Texture->Format = Format;
    Texture->Blocks = Blocks;
    TArray<FColor> Decoded;
    Texture->ConvertDXT(Decoded);
    for (INT Index = 0; Index < Decoded.Num(); ++Index)
        Texture->Pixels.GetData()[Index] = Decoded[Index];
    return Texture;
}

UTexture* UTexture::CreatePlaceholder(const FString& Name)
{
    // Checks of 4 pixels alternate magenta and black, with magenta at the top left.
    constexpr INT Size = 16, Check = 4;
    FImage Checks(Size, Size);
    for (INT Y = 0; Y < Size; ++Y)
    {
        for (INT X = 0; X < Size; ++X)
            Checks.At(X, Y) = ((X / Check + Y / Check) % 2) ? FColor(0, 0, 0) : FColor(255, 0, 255);
    }
    UTexture* Texture = new UTexture(Name, std::move(Checks));
    Texture->bPlaceholder = 1;
    return Texture;
}

UBOOL UTexture::ConvertDXT(TArray<FColor>& Out) const
{
    // Out is emptied even when the format is refused.
    Out.Empty();
    if (Format != TEXF_DXT1 && Format != TEXF_DXT3)
        return 0;
    DecodeBlocks(Format, GetUSize(), GetVSize(), Blocks.GetData(), Out);
    return 1;
}

FColor UTexture::Sample(FLOAT U, FLOAT V) const
{
    if (Pixels.IsEmpty())
        return FColor(0, 0, 0, 0);
    return Pixels.At(WrapTexel(U, GetUSize()), WrapTexel(V, GetVSize()));
}

void UTexture::SetPixels(FImage InPixels)
{
    Pixels = std::move(InPixels);
    // The format changes with the image, so that ConvertDXT refuses the texture once its blocks
    // are dropped.
    Format = TEXF_RGBA8;
    Blocks.Empty();
}

void UTexture::Init(INT InUSize, INT InVSize)
{
    Pixels = FImage(InUSize, InVSize);
    Blocks.Empty();
    bDestroyed = 0;
}

void UTexture::PostLoad()
{
    RenderInterface = (Format == TEXF_RGBA8 || Format == TEXF_BGRA8) ? &StaticTexture : nullptr;
}

// Gives up the image but not the object, which Init can bring back with a new one.
void UTexture::Destroy()
{
    RenderInterface = nullptr;
    Pixels = FImage();
    bDestroyed = 1;
}

BYTE* FStaticTexture::GetRawTextureData(INT MipIndex)
{
    // Only mip 0 exists, and a refused request is not counted in Lent.
    if (MipIndex != 0 || Owner->Pixels.IsEmpty())
        return nullptr;
    ++Lent;
    // The memory stays with the owner, so the pointer is good only until the owner's image is
    // replaced.
    return reinterpret_cast<BYTE*>(Owner->Pixels.GetData());
}

void FStaticTexture::UnloadRawTextureData(INT MipIndex)
{
    if (MipIndex == 0)
        ++Returned;
}
