// The console's developer output: the text console beside the game window.
#include "Console/NConsoleWnd.h"
#include "Tools/NConsoleManager.h"

// Goes straight to the one shared console manager and reads no member of this window, so a line
// can be printed before the engine or the root window is set.
void NConsoleWnd::PrintConsole(const TCHAR* Text, INT Kind, INT bNewLine)
{
    NConsoleManager::GetObjPtr()->PrintConsole(Text, Kind, bNewLine);
}

// Takes the raw-text route.
void NConsoleWnd::PrintConsole(const FString& Text, INT Kind, INT bNewLine)
{
    NConsoleManager::GetObjPtr()->PrintConsole(*Text, Kind, bNewLine);
}

void NConsoleWnd::ShowConsole()
{
    NConsoleManager::GetObjPtr()->ShowConsole();
}

void NConsoleWnd::HideConsole()
{
    NConsoleManager::GetObjPtr()->HideConsole();
}

void NConsoleWnd::ClearConsole()
{
    NConsoleManager::GetObjPtr();
}
