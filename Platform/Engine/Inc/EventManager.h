// ZB_EventManager: the engine's manager of the seasonal events, as far as the UI asks it: whether
// the event UI shows (the host or a test sets ShowEventUI).
#pragma once

#include "CoreTypes.h"
#include "Singleton.h"

class CORE_API ZB_EventManager : public TSingleton<ZB_EventManager>
{
public:
    INT GetShowEventUI() const { return ShowEventUI; }
    INT ShowEventUI = 0;
};
