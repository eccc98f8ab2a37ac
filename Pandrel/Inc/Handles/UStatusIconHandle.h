// UStatusIconHandle: the script handle of a status icon grid. Its own natives come with the
// control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UStatusIconHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UStatusIconHandle, UWindowHandle)
};
