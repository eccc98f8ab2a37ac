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

// A number written with a thousands separator every three digits ("3,250,000,000").
FString SampleGrouped(const FString& Digits);

// The name of the character whose object id the text holds, as the world's records know it; the
// id itself for a character the world does not hold.
FString SampleCharacterName(const FString& ID);

// Declares the events a sample script's windows raise that the script has nothing to do with
// (such as the close button's click), with the sizes of their parameters; an event the script
// declared before keeps its handler.
void DeclareQuietSampleEvents(UClass* Script);

// Hides, for good, the windows of the sample screen: the definition's and the Flash UI's windows
// that belong to no UI state (the login and game screens stand alone).
void HideSampleWindows();

// The frame of the scripted login's last line; -1 without a scripted login.
int SampleLoginLastFrame();
