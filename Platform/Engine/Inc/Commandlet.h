// UCommandlet: a host object that runs one job on a command text (its Main), as the engine's
// editor tools do. The module loads such classes by name and runs them.
#pragma once

#include "Object.h"

class CORE_API UCommandlet : public UObject
{
    DECLARE_CLASS(UCommandlet, UObject)

    // Runs the job; what the result means is the commandlet's (the base does nothing: 0).
    virtual INT Main(const TCHAR* Params);
};
