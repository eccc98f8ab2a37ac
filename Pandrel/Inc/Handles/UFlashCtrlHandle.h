// UFlashCtrlHandle: the script handle of a Flash control. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UFlashCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UFlashCtrlHandle, UWindowHandle)
};
