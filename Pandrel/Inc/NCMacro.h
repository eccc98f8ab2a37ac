// NCMacro: one of the player's macros, kept by the data manager; a running macro is advanced
// every frame.
#pragma once

#include "Core.h"

class NCMacro
{
public:
    DECLARE_GMALLOC_NEW

    UBOOL IsRunning() const { return m_bRunning; }
    // Advances a running macro; its commands come with the macro handlers.
    void Tick(FLOAT) {}

private:
    UBOOL m_bRunning = 0;
};
