/*
 * Records each command with the current ActionState and Delta, a null command as empty text, and
 * reports it as handled.
 */
#include "Input.h"

UBOOL UInput::Exec(const TCHAR* Cmd, FOutputDevice&)
{
    Commands.AddItem(FInputCommand{FString(Cmd ? Cmd : TEXT("")), ActionState, Delta});
    return 1;
}
