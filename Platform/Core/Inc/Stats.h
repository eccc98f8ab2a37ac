// FStats: the host's statistics, as far as the module drives them: the start of a performance
// analysis, counted; the network log lines fed to them, kept; the UI events routed to the Flash UI,
// counted with the processor cycles their routing took; the cycles of the Flash movies' hit tests
// and of the Flash windows' drawing in the current frame. Tests read them.
#pragma once

#include "CoreTypes.h"
#include "Map.h"
#include "String.h"

class CORE_API FStats
{
public:
    struct FUIEventTotal
    {
        INT Count = 0;
        QWORD Cycles = 0;
    };

    void PerfAnalysisStart() { ++PerfAnalysisStarts; }
    void Netlog(const TCHAR* Line) { NetlogLines.AddItem(Line); }
    void NetlogClear() { NetlogLines.Empty(); }
    void UIEvent(INT EventID, DWORD Cycles)
    {
        FUIEventTotal& Total = UIEvents.FindOrAdd(EventID);
        ++Total.Count;
        Total.Cycles += Cycles;
    }
    // The host starts a frame: the per-frame counters begin again.
    void NextFrame()
    {
        GFxHitTestCycles = 0;
        GFxRenderCycles = 0;
    }

    INT PerfAnalysisStarts = 0;
    TMap<INT, FUIEventTotal> UIEvents;
    DWORD GFxHitTestCycles = 0;
    DWORD GFxRenderCycles = 0;
    // Whether the scene player gathers its statistics; the scene editor's preview sets it.
    UBOOL bSceneStats = 0;
    TArray<FString> NetlogLines;
};

CORE_API extern FStats GStats;
