// What the script classes of the sample library share.
#pragma once

class UClass;

// Declares the events a sample script's windows raise that the script has nothing to do with,
// with the sizes of their parameters.
void DeclareQuietSampleEvents(UClass* Script);

// Hides, for good, the sample windows of the definition but "SampleWnd" of the game state (the
// login and game screens stand alone).
void HideSampleWindows();
