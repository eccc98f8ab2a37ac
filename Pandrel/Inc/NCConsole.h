// NCConsole: the root window, "Console".
#pragma once

#include "NCWnd.h"

class PANDREL_API NCConsole : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCConsole, NCWnd)
};
