#include "Viewport.h"

UViewport::UViewport(HWND InWindow, INT Width, INT Height, UFontManager* Fonts)
    : Window(InWindow), Canvas(Width, Height, Fonts)
{
}

UClient::~UClient()
{
    for (UViewport* Viewport : Viewports)
        delete Viewport;
}

UViewport* UClient::AddViewport(HWND Window, INT Width, INT Height, UFontManager* Fonts)
{
    UViewport* Viewport = new UViewport(Window, Width, Height, Fonts);
    Viewports.AddItem(Viewport);
    return Viewport;
}
