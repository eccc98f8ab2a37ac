#include "TextControls/NCIME.h"

#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"

void NCIME::EnableIME()
{
    ExecuteUIEvent(InputMethodEvent, FString());
}

void NCIME::DisableIME(UBOOL)
{
    ExecuteUIEvent(InputMethodEvent, FString());
}

void NCIME::EnableGFxIME(UBOOL)
{
    ExecuteUIEvent(InputMethodEvent, FString());
}
