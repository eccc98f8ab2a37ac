// FStats: the host's statistics, as far as the module drives them: the start of a performance
// analysis, counted, and the network log lines fed to them, kept, so that tests can read them.
#pragma once

#include "CoreTypes.h"
#include "String.h"

class CORE_API FStats
{
public:
    void PerfAnalysisStart() { ++PerfAnalysisStarts; }
    void Netlog(const TCHAR* Line) { NetlogLines.AddItem(Line); }
    void NetlogClear() { NetlogLines.Empty(); }
    INT PerfAnalysisStarts = 0;
    // Whether the scene player gathers its statistics; the scene editor's preview sets it.
    UBOOL bSceneStats = 0;
    TArray<FString> NetlogLines;
};

CORE_API extern FStats GStats;
