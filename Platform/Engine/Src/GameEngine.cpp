#include "GameEngine.h"

UViewport* UGameEngine::OpenViewport(HWND Window, INT Width, INT Height)
{
    if (!Client)
        Client = new UClient;
    return Client->AddViewport(Window, Width, Height, &FontManager);
}

UBOOL UGameEngine::Browse(const FURL& URL, FString& Error)
{
    TravelCalls.AddItem(FString::Printf(TEXT("Browse %s %d"), *URL.String(), URL.TravelType));
    if (!BrowseResult)
        Error = BrowseError;
    return BrowseResult;
}
