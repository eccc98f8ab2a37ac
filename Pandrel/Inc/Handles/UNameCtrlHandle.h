// UNameCtrlHandle: the script handle of a name control. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UNameCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UNameCtrlHandle, UWindowHandle)
};
