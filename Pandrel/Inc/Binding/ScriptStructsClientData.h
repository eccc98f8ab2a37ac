// Script structures of client data. The rules of script structures are those of ScriptStructsItem.h.
#pragma once

#include "Core.h"

// A window's rectangle as the window keeps it.
struct FRect
{
    FLOAT X = 0.f;
    FLOAT Y = 0.f;
    FLOAT Width = 0.f;
    FLOAT Height = 0.f;
};
