#include "Tools/NCPawnViewerHairChangeWnd.h"

IMPLEMENT_SCRIPT_CLASS(NCPawnViewer_HairChangeWnd)

void NCPawnViewer_HairChangeWnd::LoadUserAppearance()
{
}
