// QvWordWrapperWnd: the tool window of the Thai HTML word-wrap mode, a top-level window in the
// middle of the screen that the console makes at start-up in that mode only.
#pragma once

#include "Window/NCWnd.h"

class PANDREL_API QvWordWrapperWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(QvWordWrapperWnd, NCWnd)
};
