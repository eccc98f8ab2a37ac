// UChatWindowHandle: the script handle of a chat window's list. Its own natives come with the
// control.
#pragma once

#include "Handles/UTextListBoxHandle.h"

class PANDREL_API UChatWindowHandle : public UTextListBoxHandle
{
    DECLARE_SCRIPT_CLASS(UChatWindowHandle, UTextListBoxHandle)
};
