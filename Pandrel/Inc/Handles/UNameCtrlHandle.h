// UNameCtrlHandle: the script handle of a name control. Its natives do nothing while the handle's
// window is not a name control; GetName then gives the empty string.
#pragma once

#include "Handles/UWindowHandle.h"

class PANDREL_API UNameCtrlHandle : public UWindowHandle
{
    DECLARE_SCRIPT_CLASS(UNameCtrlHandle, UWindowHandle)

    // string (): the name text.
    void execGetName(FFrame& Stack, void* const Result);
    // (string Name, int Type, int Align): in light grey.
    void execSetName(FFrame& Stack, void* const Result);
    // (FItemInfo Item, int Type, int Align): the item's (refined) name, class id, item type,
    // enchant level and crystal type.
    void execSetNameUsingItem(FFrame& Stack, void* const Result);
    // (string Name, int Type, int Align, Color Colour)
    void execSetNameWithColor(FFrame& Stack, void* const Result);
};
