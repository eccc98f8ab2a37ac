// UCheckBoxHandle: the script handle of a check box, bound by the check box when it is created.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UCheckBoxHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UCheckBoxHandle, UWindowHandle)
};
