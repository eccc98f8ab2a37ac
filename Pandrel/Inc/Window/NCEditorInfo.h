// NCEditorInfo: what the UI editor keeps per window about the definition it came from: whether it
// is defined hidden, the texts its property grid shows (state, script, parent, extends, font
// style) and the anchor the definition gives, from which the editor re-places the window.
#pragma once

#include "Core.h"

struct NCEditorInfo
{
    DECLARE_GMALLOC_NEW

    INT Hidden = 0;
    FString State;
    FString Script;
    FString Parent;
    FString Extends;
    FString FontStyle;
    INT AnchorPoint = 1;
    INT RelativePoint = 1;
    FString RelativeTo;
    INT Anchored = 0;
    FLOAT OffsetX = 0.f;
    FLOAT OffsetY = 0.f;
};
