// NCHennaData: the player's dyes and the dye shop's list, kept by the data manager. The data manager creates it with itself and deletes it in its Destroy;
// it holds nothing yet: its data and operations come with the feature that fills it.
#pragma once

#include "Core.h"
#include "Binding/ScriptClass.h"

class PANDREL_API NCHennaData : public UObject
{
    DECLARE_SCRIPT_CLASS(NCHennaData, UObject)
};
