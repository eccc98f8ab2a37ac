// InputAPI_GFxDelegate: the callback set of key names and codes and the modifier keys' state
// (handler id 11). Queries answer only when the call has a movie.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API InputAPI_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    static void IsShiftPressed(const FxDelegateArgs& Params);
    static void IsCtrlPressed(const FxDelegateArgs& Params);
    static void IsAltPressed(const FxDelegateArgs& Params);
    // The engine's name of an input-key code in upper case without its prefix; empty for a code
    // outside the engine's list.
    static void GetKeyString(const FxDelegateArgs& Params);
    // The code of a key name of the 8-bit string kind (letter case ignored); 0 when none.
    static void GetInputKey(const FxDelegateArgs& Params);
};
