// NCTargetNameManager: the name plates over characters, a process-wide singleton that the console
// starts and finishes. The plates come with the world overlays.
#pragma once

#include "Core.h"

class NCTargetNameManager : public TSingleton<NCTargetNameManager>
{
public:
    static void Initialize() { GetObjPtr(); }
    // Ends the singleton.
    static void Finalize() { DestroyObj(); }
    // The name plates of the broadcast observer mode; they come with the world overlays.
    void StartBroadcastObserverMode() {}
    void FinishBroadcastObserverMode() {}
};
