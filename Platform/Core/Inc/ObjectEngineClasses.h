// Classes of the host's Engine module that module classes derive from, as shells until the
// Engine stand-ins hold them: UInteractions (base of the script event managers) and
// UQvConsoleWnd (the UI-console interface). Both are registered in the package "Engine".
#pragma once

#include "Object.h"

class CORE_API UInteractions : public UObject
{
    DECLARE_CLASS(UInteractions, UObject)
};

class CORE_API UQvConsoleWnd : public UObject
{
    DECLARE_CLASS(UQvConsoleWnd, UObject)
};
