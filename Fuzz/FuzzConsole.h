// The console of the fuzz harnesses that lay out and draw: made once per process as the host makes
// it, on an engine whose canvas records its calls without painting them, with a fixed-advance font
// (7 pixels a character, lines 12 high) as the default font; it lives as long as the process.
// Returns the drawing device, bound to the canvas.
#pragma once

#include "../Tests/Support/HostConsole.h"

#include "GameEngine.h"
#include "Console/NConsoleWnd.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"

inline NCGDevice* StartFuzzConsole(const TCHAR* FontName)
{
    static UGameEngine Engine;
    static int GameWindow;
    GLog->bEchoToStderr = 0;
    Engine.GetFontManager()->CreateFixedFont(FontName, 7, 12);
    Engine.GetFontManager()->SetDefault(FontName, 0xFFFFFFFF);
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    Engine.GetFirstViewport()->GetCanvas()->SetRasterize(0);
    ConstructHostConsole(Engine)->Init(&Engine);
    NCGDevice* Device = GConsoleWnd->GetVirtualWndMain()->GetGDevice();
    Device->RegisterDevice(Engine.GetFirstViewport()->GetCanvas());
    return Device;
}
