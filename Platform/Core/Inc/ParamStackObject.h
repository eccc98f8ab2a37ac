// UParamStack: the host's script class "Core.ParamStack". Scripts use a parameter stack through an
// object of it; the stack itself is native and bound to the object by whoever made both.
#pragma once

#include "Object.h"
#include "ParamStack.h"

class CORE_API UParamStack : public UObject
{
    DECLARE_CLASS(UParamStack, UObject)

    // The bound stack, not owned; null until one is bound.
    QvParamStack* NativeStack = nullptr;
};
