// The pixel rules of the colour cursor that the root window manager builds from a texture (an
// item being dragged): plain functions over decompressed texture pixels (FColor, rows top to
// bottom), for the Windows icon calls that make the cursor.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

// The texture's pixels with the overlay drawn over them without blending: the overlay's colour
// where its alpha byte is not 0, the texture's elsewhere and where the overlay does not reach.
PANDREL_API TArray<FColor> ComposeCursorOverlay(const TArray<FColor>& Texture, INT Width, INT Height,
                                                const TArray<FColor>& Overlay, INT OverlayWidth, INT OverlayHeight);

// Bytes per row of a cursor's AND mask (one bit a pixel, most significant bit first): whole
// 16-bit words, so that a row always holds its pixels.
PANDREL_API INT CursorMaskRowBytes(INT Width);

// A 32-bit cursor: an all-zero AND mask (opaque everywhere) and the pixels as the XOR image
// (blue, green, red, alpha bytes).
PANDREL_API void MakeCursorBits32(const TArray<FColor>& Pixels, INT Width, INT Height, TArray<BYTE>& AndMask,
                                  TArray<BYTE>& XorBits);

// A 16-bit cursor: each pixel whose alpha byte is not 0 as a 5-6-5 word (little-endian), every
// other pixel 0 with its AND-mask bit set (transparent).
PANDREL_API void MakeCursorBits16(const TArray<FColor>& Pixels, INT Width, INT Height, TArray<BYTE>& AndMask,
                                  TArray<BYTE>& XorBits);
