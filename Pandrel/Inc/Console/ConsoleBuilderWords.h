// The console's own client builder words: UI and Flash reloads and switches, the recall list,
// shortcut groups, petition tests, chat capture, text pages and position reports.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NConsoleWnd;

// Matches the words in their order at the start of Line; a word that continues lets the
// matching go on with the rest of the line. 1 when a word took the line.
PANDREL_API UBOOL RunConsoleBuilderWords(NConsoleWnd& Console, const TCHAR* Line);
