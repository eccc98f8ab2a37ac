// NCDebugConsole: the builders' one-line debug console along the bottom of the screen, which the
// root window makes hidden and a builder's Ctrl+Shift+Tab shows. Its command line comes with the
// builder commands.
#pragma once

#include "Window/NCWnd.h"

class PANDREL_API NCDebugConsole : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCDebugConsole, NCWnd)
};
