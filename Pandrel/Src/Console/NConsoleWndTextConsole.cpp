// The console's entry points to the developers' text console.
#include "Console/NConsoleWnd.h"
#include "Tools/NConsoleManager.h"

void NConsoleWnd::PrintConsole(const TCHAR* Text, INT Kind, INT bNewLine)
{
    NConsoleManager::GetObj()->PrintConsole(Text, Kind, bNewLine);
}

void NConsoleWnd::ShowConsole()
{
    NConsoleManager::GetObj()->ShowConsole();
}

void NConsoleWnd::HideConsole()
{
    NConsoleManager::GetObj()->HideConsole();
}

void NConsoleWnd::ClearConsole()
{
    NConsoleManager::GetObj();
}
