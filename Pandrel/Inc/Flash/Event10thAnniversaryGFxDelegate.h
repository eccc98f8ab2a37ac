// Event10thAnniversary_GFxDelegate: the callback set of the account attendance event (handler id
// 23): the attendance information and the reward requests, each traced to the UI debug window and
// the log. It registers only its own two names.
#pragma once

#include "Flash/GlobalGFxDelegate.h"

class PANDREL_API Event10thAnniversary_GFxDelegate : public GlobalGFxDelegate
{
public:
    void Accept(CallbackProcessor& Processor) override;

    static void RequestAccountAttendanceInfo(const FxDelegateArgs& Params);
    // (button number).
    static void RequestAccountAttendanceReward(const FxDelegateArgs& Params);
};
