// NCPawnView_ShortCutWnd: the pawn viewer's shortcut bar of ten command slots.
#pragma once

#include "Window/NCWnd.h"

class PANDREL_API NCPawnView_ShortCutWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnView_ShortCutWnd, NCWnd)
};
