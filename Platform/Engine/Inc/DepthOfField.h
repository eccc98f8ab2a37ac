// FDepthOfField: the engine's depth-of-field effect, a process-wide singleton. The stand-in keeps
// what it was last given and records every call as a line, for the tests.
#pragma once

#include "Array.h"
#include "CoreRecords.h"
#include "Singleton.h"
#include "String.h"

class UObject;

class CORE_API FDepthOfField : public TSingleton<FDepthOfField>
{
public:
    void Pause() { Calls.AddItem(TEXT("Pause")); }
    void Resume() { Calls.AddItem(TEXT("Resume")); }
    void SetStartDistance(FLOAT Distance) { Calls.AddItem(FString::Printf(TEXT("StartDistance %g"), Distance)); }
    void SetEndDistance(FLOAT Distance) { Calls.AddItem(FString::Printf(TEXT("EndDistance %g"), Distance)); }
    void SetFocusDistance(FLOAT Distance) { Calls.AddItem(FString::Printf(TEXT("FocusDistance %g"), Distance)); }
    void SetFocusLocation(const FVector& Location)
    {
        Calls.AddItem(FString::Printf(TEXT("FocusLocation %g %g %g"), Location.X, Location.Y, Location.Z));
    }
    void SetFocusActor(UObject* Actor)
    {
        FocusActor = Actor;
        Calls.AddItem(TEXT("FocusActor"));
    }
    void SetFocusPlayer() { Calls.AddItem(TEXT("FocusPlayer")); }

    const TArray<FString>& GetCalls() const { return Calls; }
    UObject* GetFocusActor() const { return FocusActor; }

private:
    TArray<FString> Calls;
    UObject* FocusActor = nullptr;
};
