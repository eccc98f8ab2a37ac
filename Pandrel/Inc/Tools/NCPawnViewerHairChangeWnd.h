// NCPawnViewer_HairChangeWnd: the pawn viewer's page for the selected character's hair, hair colour,
// face and hair accessory.
#pragma once

#include "Window/NCWnd.h"

class PANDREL_API NCPawnViewer_HairChangeWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_HairChangeWnd, NCWnd)

public:
    // Reloads the combo boxes from the selected roster record.
    void LoadUserAppearance();
};
