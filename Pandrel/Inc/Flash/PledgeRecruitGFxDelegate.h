// PledgeRecruit_GFxDelegate: the callback set (handler id 14) of the Flash clan-recruitment
// window: the recruiting board, a clan's waiting list and the draft list of players looking for a
// clan. Every callback converts its arguments (ints, and texts that must be Flash strings) and
// sends the console's request of the same name; too few arguments or one of the wrong type send
// nothing, and arguments beyond those read are ignored.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API PledgeRecruit_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    static void RecruitInfo(const FxDelegateArgs& Params);
    static void ApplyInfo(const FxDelegateArgs& Params);
    static void BoardSearch(const FxDelegateArgs& Params);
    static void BoardAccess(const FxDelegateArgs& Params);
    static void BoardDetail(const FxDelegateArgs& Params);
    static void WaitingApply(const FxDelegateArgs& Params);
    static void WaitingApplied(const FxDelegateArgs& Params);
    static void WaitingList(const FxDelegateArgs& Params);
    static void WaitingUser(const FxDelegateArgs& Params);
    static void WaitingUserAccept(const FxDelegateArgs& Params);
    static void DraftListSearch(const FxDelegateArgs& Params);
    static void DraftListApply(const FxDelegateArgs& Params);
    static void SignInForOpenJoiningMethod(const FxDelegateArgs& Params);
};
