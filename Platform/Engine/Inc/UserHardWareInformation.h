// QvUserHardWareInformation: the engine's record of the client's screen, a process-wide
// singleton. The UI asks for a screen mode by setting the flags; the engine applies a change
// whose changed flag is set.
#pragma once

#include "Singleton.h"

class CORE_API QvUserHardWareInformation : public TSingleton<QvUserHardWareInformation>
{
public:
    UBOOL bFullScreen = 0;
    UBOOL bFullScreenChanged = 0;
    // A borderless window the size of the screen.
    UBOOL bFakeFullScreen = 0;
    UBOOL bFakeFullScreenChanged = 0;
};
