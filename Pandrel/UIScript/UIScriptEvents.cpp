#include "UIScriptEvents.h"

// Zero (None) until the UI manager makes them.
#define DEFINE_UI_SCRIPT_EVENT_NAME(Name) FName PANDREL_##Name;
UI_SCRIPT_EVENT_NAMES(DEFINE_UI_SCRIPT_EVENT_NAME)
#undef DEFINE_UI_SCRIPT_EVENT_NAME
