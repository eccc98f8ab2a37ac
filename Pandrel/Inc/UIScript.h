// The script classes of windows: UUIEventManager, the base of every script-side class, and
// UUIScript, the script class of frame windows.
#pragma once

#include "ScriptClass.h"

class PANDREL_API UUIEventManager : public UInteractions
{
    DECLARE_SCRIPT_CLASS(UUIEventManager, UInteractions)
};

class PANDREL_API UUIScript : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UUIScript, UUIEventManager)
};
