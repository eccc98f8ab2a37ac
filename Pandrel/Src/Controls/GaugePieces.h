// Steps the gauge controls share: a texture slot set by name, a texture's own name and the three
// pieces of a bar.
#pragma once

#include "Window/NCObject.h"
#include "Window/NWndUtil.h"

namespace GaugePieces
{
// A non-empty name loads the texture with fallback; an empty name clears the slot.
inline void SetSlot(UTexture*& Slot, const FString& Name)
{
    Slot = Name.Len() > 0 ? NCObject::LoadTexture(Name, 1) : nullptr;
}

// The part of a texture's name after its package and group; empty for none.
inline FString ObjectName(const UTexture* Texture)
{
    const FString Path = NWndUtil::GetTextureName(Texture);
    const INT Dot = Path.InStr(TEXT("."), 1);
    return Dot >= 0 ? Path.Mid(Dot + 1) : Path;
}

// Left cap, stretched middle and right cap of one layer of a bar.
struct FPieces
{
    UTexture* Left = nullptr;
    UTexture* Middle = nullptr;
    UTexture* Right = nullptr;

    // The segment from From to To of a bar FullWidth wide and Height high.
    void Draw(NCGDevice* Device, INT CapWidth, INT TextureHeight, INT From, INT To, INT Height, INT FullWidth,
              BYTE Alpha) const
    {
        NWndUtil::DrawGauge(Device, Left, Middle, Right, CapWidth, TextureHeight, From, To, Height, FullWidth, Alpha);
    }
};
}
