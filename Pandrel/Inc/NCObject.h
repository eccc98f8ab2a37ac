// NCObject: the root of the module's window classes.
#pragma once

#include "ScriptClass.h"

class PANDREL_API NCObject : public UObject
{
    DECLARE_SCRIPT_CLASS(NCObject, UObject)
};
