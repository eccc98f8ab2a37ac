// NConsoleManager: the developers' text console beside the game window. It opens on request and
// prints coloured lines, the colour chosen by the line's log kind; while no console is open,
// printed lines go to the host log instead.
#pragma once

#include "Binding/Package.h"
#include "Core.h"
#include "Singleton.h"
#include "WinConsole.h"

class PANDREL_API NConsoleManager : public TSingleton<NConsoleManager>
{
public:
    ~NConsoleManager() override;

    // Opens the console unless one is open; a failure is logged and leaves the manager closed.
    void ShowConsole();
    // Closes the console; a failure is logged, and the manager counts as closed either way.
    void HideConsole();
    // Writes Text in the colour of Kind, then a line break when bNewLine is set; without an open
    // console, the host log gets "PrintConsole: <Text>".
    void PrintConsole(const TCHAR* Text, INT Kind, UBOOL bNewLine);
    void PrintConsole(const FString& Text, INT Kind) { PrintConsole(*Text, Kind, 1); }

    // The console text attribute of a log kind.
    static WORD GetTextAttribute(INT Kind);
    UBOOL IsOpen() const { return m_bOpen; }

private:
    HANDLE m_hOutput = nullptr;
    UBOOL m_bOpen = 0;
};
