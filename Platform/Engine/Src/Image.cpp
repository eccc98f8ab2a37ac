#include "Image.h"

FImage::FImage(INT InWidth, INT InHeight, FColor Fill)
    : Width(InWidth > 0 && InHeight > 0 ? InWidth : 0), Height(InWidth > 0 && InHeight > 0 ? InHeight : 0)
{
    Pixels.Add(Width * Height);
    this->Fill(Fill);
}

void FImage::Fill(FColor Color)
{
    for (FColor& Pixel : Pixels)
        Pixel = Color;
}

bool FImage::operator==(const FImage& Other) const
{
    return Width == Other.Width && Height == Other.Height && Pixels == Other.Pixels;
}
