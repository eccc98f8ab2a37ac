// Container_GFxDelegate: the callback set of movies inside the Flash window layer (handler id 3).
// A container movie that loads other windows' movies as clips reports an accepted or finished
// load; any movie says whether it has a text field (and wants the input method) and whether
// clicks pass through it. Bad arguments and unknown windows of the load reports are logged.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API Container_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    // (window name, clip, frame clip): binds the clip to the window unless its movie is loaded.
    static void OnLoadComplete(const FxDelegateArgs& Params);
    // (has text field, optional: input method wanted).
    static void SetHasTextField(const FxDelegateArgs& Params);
    static void SetGFxPassThrough(const FxDelegateArgs& Params);
    // (window name, result).
    static void SetRequestLoadResult(const FxDelegateArgs& Params);
};
