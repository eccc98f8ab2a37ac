// NCPawnView_CharacterSelect_List: the pawn viewer's animation list; a row's data is the name of the
// animation it plays.
#pragma once

#include "Tools/NCDebugWnd.h"

class PANDREL_API NCPawnView_CharacterSelect_List : public NCDebugWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnView_CharacterSelect_List, NCDebugWnd)
};
