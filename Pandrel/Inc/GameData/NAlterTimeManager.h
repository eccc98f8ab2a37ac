// NAlterTimeManager: the timers of the alter skills that replace a skill for a while, kept by the data manager. The data manager creates it with itself and deletes it in its Destroy;
// it holds nothing yet: its data and operations come with the feature that fills it.
#pragma once

#include "Core.h"
#include "Binding/ScriptClass.h"

class PANDREL_API NAlterTimeManager : public UObject
{
    DECLARE_SCRIPT_CLASS(NAlterTimeManager, UObject)
};
