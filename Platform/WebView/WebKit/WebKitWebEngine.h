// The WebKitGTK engine of the web views: pages load, run and paint off screen in a GTK
// off-screen window on the game thread, whose GLib main context the core's update steps.
#pragma once

#include "WebEngine.h"

// Makes WebKitGTK the engine that the next awe_webcore_initialize starts. It needs a display
// (DISPLAY or WAYLAND_DISPLAY); without one the core logs why and makes no views.
CORE_API void appUseWebKitEngine();
// The factory itself, for a scope that swaps engines.
CORE_API FWebEngine* appMakeWebKitEngine();
