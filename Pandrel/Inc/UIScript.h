// The script classes of windows: UUIEventManager, the base of every script-side class, and
// UUIScript, the script class of frame windows.
#pragma once

#include "ScriptClass.h"

class PANDREL_API UUIEventManager : public UInteractions
{
    DECLARE_SCRIPT_CLASS(UUIEventManager, UInteractions)
};

class PANDREL_API UUIScript : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UUIScript, UUIEventManager)

public:
    // Bit 0 of the flag word: the script's frame window exists.
    static constexpr DWORD FLAG_WindowExists = 0x1;

    UBOOL IsWindowExists() const { return (m_dwScriptFlags & FLAG_WindowExists) != 0; }
    void SetWindowExists(UBOOL bExists)
    {
        m_dwScriptFlags = bExists ? (m_dwScriptFlags | FLAG_WindowExists) : (m_dwScriptFlags & ~FLAG_WindowExists);
    }

    // Script events: each calls the script function of its name with its parameters.
    void eventOnEvent(INT EventID, const FString& Param);

    DWORD m_dwScriptFlags;
};
