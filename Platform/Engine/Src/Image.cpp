/*
 * An image that owns a single block of pixels taken from GMalloc. Construction, copy and move keep
 * the two sizes and the pointer in step, and an empty image has a null pointer. Copy assignment is
 * built from the copy constructor and move assignment, so the old block is freed in one place.
 */
#include "Image.h"

#include <cstring>
#include <utility>

static_assert(sizeof(FColor) == 4, "pixels are copied and compared as bytes");

// A clear picture (the default) is a zeroed block, whose pages cost nothing until drawn on.
FImage::FImage(INT InWidth, INT InHeight, FColor Fill)
    : Width(InWidth > 0 && InHeight > 0 ? InWidth : 0), Height(InWidth > 0 && InHeight > 0 ? InHeight : 0)
{
    // By now both sizes are positive or both are 0: 5 by -1 has become 0 by 0 and gets no block.
    if (Fill.DWColor() == 0)
    {
        Pixels = Count() ? static_cast<FColor*>(GMalloc->MallocZeroed(Count() * sizeof(FColor), EMallocTag::Std)) : nullptr;
        return;
    }
    // Allocate does not set the pixels, so Fill has to follow it.
    Allocate();
    this->Fill(Fill);
}

FImage::FImage(const FImage& Other) : Width(Other.Width), Height(Other.Height)
{
    Allocate();
    if (Count())
        std::memcpy(Pixels, Other.Pixels, Count() * sizeof(FColor));
}

FImage::FImage(FImage&& Other) noexcept
    : Width(std::exchange(Other.Width, 0)), Height(std::exchange(Other.Height, 0)),
      Pixels(std::exchange(Other.Pixels, nullptr))
{
}

FImage& FImage::operator=(const FImage& Other)
{
    // The copy is complete before the move assignment frees the old block.
    if (this != &Other)
        *this = FImage(Other);
    return *this;
}

FImage& FImage::operator=(FImage&& Other) noexcept
{
    if (this != &Other)
    {
        // The old block must be freed before its pointer is overwritten. The check above keeps an
        // image moved onto itself from freeing the pixels it is about to take.
        Release();
        Width = std::exchange(Other.Width, 0);
        Height = std::exchange(Other.Height, 0);
        Pixels = std::exchange(Other.Pixels, nullptr);
    }
    return *this;
}

FImage::~FImage()
{
    Release();
}

void FImage::Allocate()
{
    Pixels = Count() ? static_cast<FColor*>(GMalloc->Malloc(Count() * sizeof(FColor), EMallocTag::Std)) : nullptr;
}

void FImage::Release()
{
    if (Pixels)
        GMalloc->Free(Pixels);
    Pixels = nullptr;
}

// The first row pixel by pixel, then the filled part copied over the rest, doubling each time.
void FImage::Fill(FColor Color)
{
    const SIZE_T Total = Count();
    SIZE_T Done = Total < static_cast<SIZE_T>(Width) ? Total : static_cast<SIZE_T>(Width);
    for (SIZE_T Index = 0; Index < Done; ++Index)
        Pixels[Index] = Color;
    while (Done < Total)
    {
        // With Width 4 and Total 20, Done goes 4, 8, 16, 20. Chunk is never larger than Done, so
        // source and target do not overlap, as memcpy requires.
        const SIZE_T Chunk = Done < Total - Done ? Done : Total - Done;
        std::memcpy(Pixels + Done, Pixels, Chunk * sizeof(FColor));
        Done += Chunk;
    }
}

bool FImage::operator==(const FImage& Other) const
{
    // Sizes are compared first, so 2 by 8 and 4 by 4 differ even with equal bytes; empty images
    // never reach memcmp with null pointers.
    return Width == Other.Width && Height == Other.Height &&
           (Count() == 0 || std::memcmp(Pixels, Other.Pixels, Count() * sizeof(FColor)) == 0);
}
