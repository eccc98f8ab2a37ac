// FKeptTexture: a texture of a fixed name (a control's built-in skin, a frame look's piece) found
// once and used again while the engine's textures stay the same, instead of being looked up by
// name for every window. A name not found yet is loaded as NWndUtil::LoadTexture does, each time.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class UTexture;

class PANDREL_API FKeptTexture
{
public:
    constexpr FKeptTexture(const TCHAR* InName) : Name(InName) {}

    const TCHAR* GetName() const { return Name; }
    // The texture of the name; when there is none, as NWndUtil::LoadTexture with bFallback.
    UTexture* Load(INT bFallback);

private:
    const TCHAR* Name;
    UTexture* Texture = nullptr;
    DWORD Generation = 0;
};
