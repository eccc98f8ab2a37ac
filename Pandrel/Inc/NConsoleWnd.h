// NConsoleWnd: the UI console object, the module's implementation of the host's UI-console
// interface.
#pragma once

#include "ScriptClass.h"

class PANDREL_API NConsoleWnd : public UQvConsoleWnd
{
    DECLARE_SCRIPT_CLASS(NConsoleWnd, UQvConsoleWnd)
};
