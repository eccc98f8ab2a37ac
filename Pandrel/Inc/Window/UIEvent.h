// Raising numbered UI events: the only way the module hands an event to the script UI and the
// Flash UI.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class GFxParamObject;

// The id of the event being raised, 0 when none. A raise sets it back to 0 when it ends, also one
// raised from inside another: the rest of the outer raise then reads 0.
PANDREL_API extern INT GExecutingUIEventID;

// Hands the event to the script UI and, when forwarding is on, the Flash UI; TRUE when a listener
// took it. Dropped (FALSE) until the Flash UI has been initialised (GGFxEnable).
PANDREL_API UBOOL ExecuteUIEvent(INT EventID, const FString& Param);
// Hands a ready Flash value tree to the Flash UI only.
PANDREL_API UBOOL ExecuteGFxEvent(INT EventID, GFxParamObject* Params);
