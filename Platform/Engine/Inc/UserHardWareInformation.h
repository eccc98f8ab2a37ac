// QvUserHardWareInformation: the engine's record of the client's screen, a process-wide
// singleton. The UI asks for a screen mode by setting the flags; the engine applies a change
// whose changed flag is set. The UI also reports the saved window layout, the joystick switch and
// the installed input methods.
#pragma once

#include "Array.h"
#include "Singleton.h"
#include "String.h"

class CORE_API QvUserHardWareInformation : public TSingleton<QvUserHardWareInformation>
{
public:
    UBOOL bFullScreen = 0;
    UBOOL bFullScreenChanged = 0;
    // A borderless window the size of the screen.
    UBOOL bFakeFullScreen = 0;
    UBOOL bFakeFullScreenChanged = 0;
    // Whether the client starts in full screen, and whether the mouse wheel is reversed.
    UBOOL bStartUpFullScreen = 0;
    UBOOL bWheelReversed = 0;

    // Each report as a line: "Pos Name X Y" and "Size Name Width Height".
    void SetWndPos(const FString& Name, INT X, INT Y)
    {
        WindowReports.AddItem(FString::Printf(TEXT("Pos %s %d %d"), *Name, X, Y));
    }
    void SetWndSize(const FString& Name, INT Width, INT Height)
    {
        WindowReports.AddItem(FString::Printf(TEXT("Size %s %d %d"), *Name, Width, Height));
    }
    void SetUseJoystick(UBOOL bUse) { bUseJoystick = bUse; }
    // An installed input method, as "IME LangID Layout Description FileName" (ids in hex).
    void AddIMEInfo(DWORD LangID, DWORD Layout, const FString& Description, const FString& FileName)
    {
        IMEReports.AddItem(FString::Printf(TEXT("IME 0x%04x 0x%08x %s %s"), LangID, Layout, *Description, *FileName));
    }

    TArray<FString> WindowReports;
    TArray<FString> IMEReports;
    UBOOL bUseJoystick = 0;
    // The high-dynamic-range level (0 to 5) and the screen size the UI asks for, each applied by
    // the engine when its changed flag is set.
    INT HDRLevel = 0;
    UBOOL bHDRChanged = 0;
    INT RequestedWidth = 0;
    INT RequestedHeight = 0;
    UBOOL bResolutionChanged = 0;
    // The engine's shader switch was asked to change; the engine applies it.
    UBOOL bShaderChanged = 0;
};
