// NCCooltimeManager: the cool times of items, skills and actions and of their reuse groups, kept by the data manager. The data manager creates it with itself and deletes it in its Destroy;
// it holds nothing yet: its data and operations come with the feature that fills it.
#pragma once

#include "Core.h"
#include "Binding/ScriptClass.h"

class PANDREL_API NCCooltimeManager : public UObject
{
    DECLARE_SCRIPT_CLASS(NCCooltimeManager, UObject)
};
