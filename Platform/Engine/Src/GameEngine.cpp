#include "GameEngine.h"

UViewport* UGameEngine::OpenViewport(HWND Window, INT Width, INT Height)
{
    if (!Client)
        Client = new UClient;
    return Client->AddViewport(Window, Width, Height, &FontManager);
}
