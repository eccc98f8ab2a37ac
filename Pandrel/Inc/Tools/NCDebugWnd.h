// NCDebugWnd: a list box of debug lines (50 rows kept, 10 shown) with no behaviour of its own;
// the viewers' animation lists derive from it.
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
