// UProgressCtrlHandle: the script handle of a progress control. Its own natives come with the
// control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UProgressCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UProgressCtrlHandle, UWindowHandle)
};
