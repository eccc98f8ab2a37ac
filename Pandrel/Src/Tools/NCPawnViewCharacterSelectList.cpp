#include "Tools/NCPawnViewCharacterSelectList.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnView_CharacterSelect_List)
