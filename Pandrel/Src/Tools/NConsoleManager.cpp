/*
 * Opens a Windows console for the process and prints coloured text to it, with m_bOpen deciding
 * whether the text goes there or to the debug log.
 */
#include "Tools/NConsoleManager.h"

namespace
{
// The kind of the manager's own failure lines (and of yellow console lines).
constexpr INT ConsoleManagerFailureKind = 767;

struct FConsoleKindColour
{
    INT Kind;
    WORD Attribute;
};

constexpr FConsoleKindColour ConsoleKindColours[] = {
    {634, 0x07}, // grey
    {767, 0x0E}, // bright yellow
    {807, 0x0E},
    {789, 0x0C}, // bright red
    {802, 0x0C},
    {795, 0x0A}, // bright green
    {803, 0x0A},
    {804, 0x69}, // bright blue on dark yellow
    {805, 0x0B}, // bright cyan
    {806, 0x0D}, // bright magenta
};

constexpr WORD ConsoleDefaultAttribute = 0x0F; // bright white
}

NConsoleManager::~NConsoleManager()
{
    if (m_bOpen)
        FreeConsole();
}

void NConsoleManager::ShowConsole()
{
    if (m_bOpen)
        return;
    if (!AllocConsole())
    {
        debugf(ConsoleManagerFailureKind, TEXT("AllocConsole Failed"));
        return;
    }
    // Taken after AllocConsole, which gives the process new standard handles.
    m_hOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    m_bOpen = 1;
}

void NConsoleManager::HideConsole()
{
    if (!FreeConsole())
        debugf(ConsoleManagerFailureKind, TEXT("FreeConsole Failed"));
    // Cleared even when FreeConsole fails, so later text goes to the log.
    m_bOpen = 0;
}

void NConsoleManager::PrintConsole(const TCHAR* Text, INT Kind, UBOOL bNewLine)
{
    if (!Text)
        Text = TEXT("");
    if (!m_bOpen)
    {
        debugf(TEXT("PrintConsole: %s"), Text);
        return;
    }
    // Set before writing, since the attribute applies to text written after it.
    SetConsoleTextAttribute(m_hOutput, GetTextAttribute(Kind));
    DWORD Written = 0;
    WriteConsoleW(m_hOutput, Text, static_cast<DWORD>(appStrlen(Text)), &Written, nullptr);
    if (bNewLine)
        WriteConsoleW(m_hOutput, TEXT("\n"), 1, &Written, nullptr);
}

// The first matching row wins, and a kind without a row is bright white: 634 gives 0x07, 700 gives
// 0x0F.
WORD NConsoleManager::GetTextAttribute(INT Kind)
{
    for (const FConsoleKindColour& Colour : ConsoleKindColours)
    {
        if (Colour.Kind == Kind)
            return Colour.Attribute;
    }
    return ConsoleDefaultAttribute;
}
