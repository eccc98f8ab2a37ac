// FStats: the host's statistics, as far as the module drives them: the start of a performance
// analysis, counted so that tests can read it.
#pragma once

#include "CoreTypes.h"

class CORE_API FStats
{
public:
    void PerfAnalysisStart() { ++PerfAnalysisStarts; }
    INT PerfAnalysisStarts = 0;
};

CORE_API extern FStats GStats;
