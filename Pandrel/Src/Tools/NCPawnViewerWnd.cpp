#include "Tools/NCPawnViewerWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnViewerWnd)

User* NCPawnViewerWnd::GetRosterRecord(INT)
{
    return nullptr;
}

NCPawnView_CharacterSelectWnd* NCPawnViewerWnd::GetCharacterSelectWnd() const
{
    return nullptr;
}
