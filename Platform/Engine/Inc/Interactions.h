// UInteractions: the engine's base of input-handling script objects, base of the module's script
// event managers. Registered in the package "Engine".
#pragma once

#include "Object.h"

class CORE_API UInteractions : public UObject
{
    DECLARE_CLASS(UInteractions, UObject)
};
