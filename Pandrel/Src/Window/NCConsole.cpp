#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"

IMPLEMENT_SCRIPT_CLASS(NCConsole)

NCConsole* NCConsole::CreateRootWindow(NCVirtualWndMain* Main)
{
    guard(NCConsole::CreateRootWindow);
    NCConsole* Root = new NCConsole;
    Root->SetWindowName(TEXT("Console"), 0);
    Root->SetPosition(0.f, 0.f, static_cast<FLOAT>(GSEKScreenX), static_cast<FLOAT>(GSEKScreenY));
    NCWndHandle* Handle = Main ? Main->RegisterPandrel(Root, RootWindowStyle, nullptr) : nullptr;
    if (!Handle)
    {
        delete Root;
        return nullptr;
    }
    Root->SetHandle(Handle);
    return Root;
    unguard;
}
