// Materials: what a canvas tile is painted with. A texture is one (Texture.h); a constant colour
// and a blend of another material are the others the module uses.
#pragma once

#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Malloc.h"

class CORE_API UMaterial
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~UMaterial() = default;
    // The colour at texel (U, V); texture coordinates wrap around the material's size.
    virtual FColor Sample(FLOAT U, FLOAT V) const = 0;
};

// One colour everywhere.
class CORE_API UConstantColor : public UMaterial
{
public:
    explicit UConstantColor(FColor InColor = FColor(255, 255, 255)) : Color(InColor) {}
    FColor Sample(FLOAT, FLOAT) const override { return Color; }

    FColor Color;
};

// Draws another material with blending settings; the canvas paints it as its material.
class CORE_API UFinalBlend : public UMaterial
{
public:
    FColor Sample(FLOAT U, FLOAT V) const override { return Material ? Material->Sample(U, V) : FColor(0, 0, 0, 0); }

    UMaterial* Material = nullptr;
    BYTE FrameBufferBlending = 0;
    DWORD Flags = 0;
    BYTE AlphaRef = 0;
};
