// UListCtrlHandle: the script handle of a report list control. Its own natives come with the
// control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UListCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UListCtrlHandle, UWindowHandle)
};
