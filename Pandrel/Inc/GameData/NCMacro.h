// NCMacro: one of the player's macros, kept by the data manager's macro list; a running macro is
// advanced every frame.
#pragma once

#include "Core.h"

// A macro as the server's macro list carries it; its commands come with the macro handlers.
struct MacroRecord
{
    MacroRecord() = default;
    explicit MacroRecord(INT InMacroID) : MacroID(InMacroID) {}

    INT MacroID = 0;
    FString Name;
    // The macro's icon texture; empty for the default icon.
    FString IconTextureName;
};

class NCMacro
{
public:
    DECLARE_GMALLOC_NEW

    explicit NCMacro(const MacroRecord& Record) { SetMacro(Record); }

    // Takes the record's id, name and icon.
    void SetMacro(const MacroRecord& Record)
    {
        m_nID = Record.MacroID;
        m_Name = Record.Name;
        m_IconTextureName = Record.IconTextureName;
    }
    INT GetID() const { return m_nID; }
    const FString& GetName() const { return m_Name; }
    const FString& GetIconTextureName() const { return m_IconTextureName; }
    UBOOL IsRunning() const { return m_bRunning; }
    UBOOL IsAutoRepeat() const { return m_bAutoRepeat; }
    UBOOL IsStarted() const { return m_bStarted; }
    // Starts one run of the macro, or (SetAuto) runs it over and over; its steps come with the
    // macro handlers.
    void SetUsed()
    {
        m_bRunning = 1;
        m_bStarted = 0;
    }
    void SetAuto()
    {
        SetUsed();
        m_bAutoRepeat = 1;
    }
    // Marks the macro as not running; a repeating macro stays set to repeat.
    void SetUnused()
    {
        m_bRunning = 0;
        m_bStarted = 0;
    }
    // Ends the run.
    void StopMacroExecution() { m_bRunning = 0; }
    // Advances a running macro; its commands come with the macro handlers.
    void Tick(FLOAT) {}

private:
    INT m_nID = 0;
    FString m_Name;
    FString m_IconTextureName;
    UBOOL m_bRunning = 0;
    UBOOL m_bAutoRepeat = 0;
    UBOOL m_bStarted = 0;
};
