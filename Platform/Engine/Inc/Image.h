// FImage: a picture of 32-bit pixels (FColor, blue-green-red-alpha in memory), rows top to bottom.
// The canvas paints into one; textures keep their pixels in one.
#pragma once

#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Malloc.h"

class CORE_API FImage
{
public:
    DECLARE_GMALLOC_NEW

    FImage() = default;
    // A Width x Height picture filled with Fill; a negative size counts as 0.
    FImage(INT InWidth, INT InHeight, FColor Fill = FColor(0, 0, 0, 0));
    FImage(const FImage& Other);
    FImage(FImage&& Other) noexcept;
    FImage& operator=(const FImage& Other);
    FImage& operator=(FImage&& Other) noexcept;
    ~FImage();

    INT GetWidth() const { return Width; }
    INT GetHeight() const { return Height; }
    UBOOL IsEmpty() const { return Width == 0 || Height == 0; }

    FColor& At(INT X, INT Y) { return Pixels[Y * Width + X]; }
    const FColor& At(INT X, INT Y) const { return Pixels[Y * Width + X]; }
    FColor* GetData() { return Pixels; }
    const FColor* GetData() const { return Pixels; }

    void Fill(FColor Color);
    bool operator==(const FImage& Other) const;

private:
    SIZE_T Count() const { return static_cast<SIZE_T>(Width) * static_cast<SIZE_T>(Height); }
    void Allocate();
    void Release();

    INT Width = 0;
    INT Height = 0;
    // One block of Width x Height pixels from GMalloc, written in bulk: a picture of the screen's
    // size is made for every viewport's canvas.
    FColor* Pixels = nullptr;
};
