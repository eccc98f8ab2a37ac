// FStats: the host's statistics, as far as the module drives them: the start of a performance
// analysis, counted; the network log lines fed to them, kept; the UI events routed to the Flash UI,
// counted with the processor cycles their routing took; the cycles of the Flash movies' hit tests
// and of the Flash windows' drawing in the current frame; the engine's cycle counters (GEngineStats
// names them), of which a part of the frame that accounts its own time pauses the running one.
// Tests read them.
#pragma once

#include "CoreTypes.h"
#include "Map.h"
#include "String.h"
#include "Time.h"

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
    // A cycle counter: the cycles it gathered while it ran, and how often it was started.
    struct FCycleCounter
    {
        QWORD Cycles = 0;
        INT Runs = 0;
        DWORD StartedAt = 0;
        UBOOL bRunning = 0;
    };
    // Starts the counter (nothing when it runs already).
    void Clock(INT Counter)
    {
        FCycleCounter& Found = CycleCounters.FindOrAdd(Counter);
        if (Found.bRunning)
            return;
        Found.bRunning = 1;
        ++Found.Runs;
        Found.StartedAt = appCycles();
    }
    // Stops the counter, adding the cycles since its start; whether it was running.
    UBOOL Unclock(INT Counter)
    {
        FCycleCounter* Found = CycleCounters.Find(Counter);
        if (!Found || !Found->bRunning)
            return 0;
        Found->bRunning = 0;
        Found->Cycles += static_cast<DWORD>(appCycles() - Found->StartedAt);
        return 1;
    }
    const FCycleCounter* FindCounter(INT Counter) const { return CycleCounters.Find(Counter); }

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
    TMap<INT, FCycleCounter> CycleCounters;
};

// The engine's cycle counters by name: the one running while the world is drawn, and the one of
// the name plates drawn over characters.
struct FEngineStats
{
    INT WorldDrawCycles = 1;
    INT NamePlateCycles = 2;
};

CORE_API extern FStats GStats;
CORE_API extern FEngineStats GEngineStats;
