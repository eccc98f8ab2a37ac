#include "TextControls/NCIME.h"

#include "Window/UIEvent.h"

namespace
{
constexpr INT InputMethodEvent = 1500;
}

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
