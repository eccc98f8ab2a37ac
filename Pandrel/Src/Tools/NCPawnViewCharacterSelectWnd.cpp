#include "Tools/NCPawnViewCharacterSelectWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnView_CharacterSelectWnd)
IMPLEMENT_SCRIPT_CLASS(NCPawnViewer_MixAnimWnd)

INT NCPawnView_CharacterSelectWnd::SpawnPawnviewerCharacter(INT)
{
    return 0;
}

void NCPawnView_CharacterSelectWnd::AddAnimations()
{
}
