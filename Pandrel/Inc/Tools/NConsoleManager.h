// NConsoleManager: the developers' text console beside the game window. Once shown, printed
// lines go to the process's standard output, in the colour of their log kind when it is a
// terminal; while it is not shown, they go to the host log instead.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

#include <cstdio>
#include <string>
#include <unistd.h>

class PANDREL_API NConsoleManager : public TSingleton<NConsoleManager>
{
public:
    // Opens the console; nothing when it is open.
    void ShowConsole() { m_bOpen = 1; }
    void HideConsole()
    {
        std::fflush(stdout);
        m_bOpen = 0;
    }
    // The text in the colour of Kind, then a line end when asked.
    void PrintConsole(const TCHAR* Text, INT Kind, UBOOL bNewLine)
    {
        if (!m_bOpen)
        {
            debugf(TEXT("PrintConsole: %s"), Text ? Text : TEXT(""));
            return;
        }
        const std::string Utf8 = FString(Text ? Text : TEXT("")).ToUtf8();
        const bool bColored = isatty(fileno(stdout));
        std::printf("%s%s%s%s", bColored ? ColorOfKind(Kind) : "", Utf8.c_str(), bColored ? "\x1b[0m" : "",
                    bNewLine ? "\n" : "");
        std::fflush(stdout);
    }
    void PrintConsole(const FString& Text, INT Kind) { PrintConsole(*Text, Kind, 1); }

    UBOOL IsConsoleShown() const { return m_bOpen; }

private:
    // The terminal colour of a log kind, after the console attributes the kinds select.
    static const char* ColorOfKind(INT Kind)
    {
        switch (Kind)
        {
        case 634:
            return "\x1b[0;37m";
        case 767:
        case 807:
            return "\x1b[1;33m";
        case 789:
        case 802:
            return "\x1b[1;31m";
        case 795:
        case 803:
            return "\x1b[1;32m";
        case 804:
            return "\x1b[1;34;43m";
        case 805:
            return "\x1b[1;36m";
        case 806:
            return "\x1b[1;35m";
        default:
            return "\x1b[1;37m";
        }
    }

    UBOOL m_bOpen = 0;
};
