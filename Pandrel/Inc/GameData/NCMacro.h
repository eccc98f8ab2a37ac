// NCMacro: one of the player's macros, kept by the data manager; a running macro is advanced
// every frame.
#pragma once

#include "Core.h"

// A macro as the server's macro list carries it; its commands come with the macro handlers.
struct MacroRecord
{
    INT MacroID = 0;
};

class NCMacro
{
public:
    DECLARE_GMALLOC_NEW

    explicit NCMacro(const MacroRecord& Record) : m_nID(Record.MacroID) {}

    INT GetID() const { return m_nID; }
    UBOOL IsRunning() const { return m_bRunning; }
    // Starts one run of the macro; its steps come with the macro handlers.
    void SetUsed() { m_bRunning = 1; }
    // Ends the run.
    void StopMacroExecution() { m_bRunning = 0; }
    // Advances a running macro; its commands come with the macro handlers.
    void Tick(FLOAT) {}

private:
    INT m_nID = 0;
    UBOOL m_bRunning = 0;
};
