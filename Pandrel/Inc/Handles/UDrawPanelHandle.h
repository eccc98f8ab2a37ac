// UDrawPanelHandle: the script handle of a draw panel. Its own natives come with the control.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UDrawPanelHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UDrawPanelHandle, UWindowHandle)
};
