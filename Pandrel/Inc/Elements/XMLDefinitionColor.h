// The opaque colour of the document-level definitions (fonts, styles, chat channels): 0xAARRGGBB
// with alpha 255. Each component is kept to 0..255, so that an out-of-range value cannot spill
// into its neighbours.
#pragma once

#include "Core.h"

#include <algorithm>

inline DWORD PackOpaqueDefinitionColor(INT R, INT G, INT B)
{
    const auto Component = [](INT Value) { return static_cast<DWORD>(std::clamp(Value, 0, 255)); };
    return 0xFF000000u | (Component(R) << 16) | (Component(G) << 8) | Component(B);
}
