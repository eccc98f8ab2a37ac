// What the script classes of the sample library share.
#pragma once

#include "Core.h"

class UClass;

// The parameters of a script's OnEvent: a UI event's id and parameter text.
struct FSampleEventParms
{
    INT EventID;
    FString Param;
};

// Declares the script class Name, whose objects listen to Events and hand each to OnEvent; the
// list box clicks and the other events of its windows are quiet.
void DeclareListeningScript(const TCHAR* Name, const TArray<INT>& Events, void (*OnEvent)(const FSampleEventParms&));

// The value of Key in an event's parameter text; empty when it has none.
FString SampleParamValue(const FString& Param, const TCHAR* Key);

// Declares the events a sample script's windows raise that the script has nothing to do with,
// with the sizes of their parameters.
void DeclareQuietSampleEvents(UClass* Script);

// Hides, for good, the sample windows of the definition but "SampleWnd" of the game state (the
// login and game screens stand alone).
void HideSampleWindows();
