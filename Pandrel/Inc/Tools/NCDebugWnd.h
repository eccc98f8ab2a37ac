// NCDebugWnd: a plain list box for developer lists (50 rows kept, 10 shown); the viewers' lists
// derive from it.
#pragma once

#include "TextControls/NCListBox.h"

class PANDREL_API NCDebugWnd : public NCListBox
{
    DECLARE_SCRIPT_CLASS(NCDebugWnd, NCListBox)

public:
    static constexpr INT KeptRows = 50;
    static constexpr INT ShownRows = 10;

    NCDebugWnd() : NCListBox(KeptRows, ShownRows) {}
};
