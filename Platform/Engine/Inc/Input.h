// UInput: the engine's input object of a viewport. Commands run through it read its action state
// and delta while they run; the stand-in records every command with the two values in effect.
#pragma once

#include "Array.h"
#include "Malloc.h"
#include "String.h"
#include "Subsystem.h"

struct FInputCommand
{
    FString Command;
    INT ActionState;
    FLOAT Delta;
};

class CORE_API UInput : public FExec
{
public:
    DECLARE_GMALLOC_NEW

    // Records the command; every command is taken.
    UBOOL Exec(const TCHAR* Cmd, FOutputDevice& Ar) override;

    const TArray<FInputCommand>& GetCommands() const { return Commands; }
    void ClearCommands() { Commands.Empty(); }

    // The host's input key numbers of the mouse buttons.
    static constexpr INT LeftMouseKey = 1;
    static constexpr INT RightMouseKey = 2;

    // The host's input keys held (1 left mouse, 2 right mouse, ...), as the host reports them.
    UBOOL KeyDown(INT Key) const { return Key >= 0 && Key < MaxKeys && KeysDown[Key]; }
    void SetKeyDown(INT Key, UBOOL bDown)
    {
        if (Key >= 0 && Key < MaxKeys)
            KeysDown[Key] = bDown != 0;
    }

    INT ActionState = 0;
    FLOAT Delta = 0.f;

private:
    static constexpr INT MaxKeys = 256;

    TArray<FInputCommand> Commands;
    bool KeysDown[MaxKeys] = {};
};
