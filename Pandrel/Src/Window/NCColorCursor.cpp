/*
 * Builds the pixel data of a colour cursor: an overlay can be laid over the texture, and the
 * pixels become a one-bit AND mask plus colour bits of 32 or 16 bits each. Both bit makers refill
 * their output arrays from scratch and need at least Width * Height entries in Pixels, which they
 * do not check.
 */
#include "Window/NCColorCursor.h"

#include <cstring>

TArray<FColor> ComposeCursorOverlay(const TArray<FColor>& Texture, INT Width, INT Height,
                                    const TArray<FColor>& Overlay, INT OverlayWidth, INT OverlayHeight)
{
    TArray<FColor> Composed = Texture;
    if (Composed.Num() < Width * Height || Overlay.Num() < OverlayWidth * OverlayHeight)
        return Composed;
    for (INT Y = 0; Y < Height && Y < OverlayHeight; ++Y)
    {
        for (INT X = 0; X < Width && X < OverlayWidth; ++X)
        {
            const FColor& Over = Overlay[Y * OverlayWidth + X];
            if (Over.A != 0)
                Composed[Y * Width + X] = Over;
        }
    }
    return Composed;
}

// Rows are padded to whole 16-bit words: a width of 16 gives 2 bytes, 17 gives (17 + 15) / 16 * 2
// = 4.
INT CursorMaskRowBytes(INT Width)
{
    return (Width + 15) / 16 * 2;
}

void MakeCursorBits32(const TArray<FColor>& Pixels, INT Width, INT Height, TArray<BYTE>& AndMask,
                      TArray<BYTE>& XorBits)
{
    AndMask.Empty();
    // The mask stays zero here; transparency is left to the alpha copied with the pixels.
    AndMask.AddZeroed(CursorMaskRowBytes(Width) * Height);
    XorBits.Empty();
    XorBits.AddZeroed(Width * Height * 4);
    std::memcpy(XorBits.GetData(), Pixels.GetData(), static_cast<size_t>(XorBits.Num()));
}

void MakeCursorBits16(const TArray<FColor>& Pixels, INT Width, INT Height, TArray<BYTE>& AndMask,
                      TArray<BYTE>& XorBits)
{
    const INT RowBytes = CursorMaskRowBytes(Width);
    AndMask.Empty();
    AndMask.AddZeroed(RowBytes * Height);
    XorBits.Empty();
    XorBits.AddZeroed(Width * Height * 2);
    for (INT Y = 0; Y < Height; ++Y)
    {
        for (INT X = 0; X < Width; ++X)
        {
            const INT Index = Y * Width + X;
            const FColor& Pixel = Pixels[Index];
            // A transparent pixel keeps Word at 0 and sets its mask bit, leftmost pixel in the top
            // bit: X = 10 sets 0x20 in the row's byte 1. Others pack as 5-6-5 bits: R 255, G 128,
            // B 64 give 0xFC08, stored low byte first as 08 FC.
            WORD Word = 0;
            if (Pixel.A != 0)
                Word = static_cast<WORD>(((Pixel.R >> 3) << 11) | ((Pixel.G & 0xFC) << 3) | (Pixel.B >> 3));
            else
                AndMask[Y * RowBytes + X / 8] |= static_cast<BYTE>(0x80 >> (X % 8));
            XorBits[Index * 2] = static_cast<BYTE>(Word & 0xFF);
            XorBits[Index * 2 + 1] = static_cast<BYTE>(Word >> 8);
        }
    }
}
