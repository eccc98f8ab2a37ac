// NCEventMatchData: the record of the event match being watched: its two teams, their players, scores and buffs, kept by the data manager. The data manager creates it with itself and deletes it in its Destroy;
// it holds nothing yet: its data and operations come with the feature that fills it.
#pragma once

#include "Core.h"
#include "Binding/ScriptClass.h"

class PANDREL_API NCEventMatchData : public UObject
{
    DECLARE_SCRIPT_CLASS(NCEventMatchData, UObject)
};
