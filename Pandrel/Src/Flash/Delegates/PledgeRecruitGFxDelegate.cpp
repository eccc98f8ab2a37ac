// The clan-recruitment callback set: each callback passes its arguments to the console's request.
#include "GlobalDelegateSupport.h"

#include "Console/NConsoleWnd.h"
#include "Flash/PledgeRecruitGFxDelegate.h"

#include <tuple>
#include <type_traits>

using namespace GlobalDelegate;

namespace
{
using RecruitSet = PledgeRecruit_GFxDelegate;

// Each entry ties the name the script calls to the method that serves it, and the two differ: a
// call to "PledgeRecruitBoardSearch" runs BoardSearch. Renaming a method therefore leaves the
// script's side untouched, while changing a string here breaks the callers of that name. A method
// left out of the table is never offered to the processor by Accept.
const FDelegateCallback RecruitCallbacks[] = {
    {"PledgeRecruitInfo", &RecruitSet::RecruitInfo},
    {"PledgeRecruitApplyInfo", &RecruitSet::ApplyInfo},
    {"PledgeRecruitBoardSearch", &RecruitSet::BoardSearch},
    {"PledgeRecruitBoardAccess", &RecruitSet::BoardAccess},
    {"PledgeRecruitBoardDetail", &RecruitSet::BoardDetail},
    {"PledgeWaitingApply", &RecruitSet::WaitingApply},
    {"PledgeWaitingApplied", &RecruitSet::WaitingApplied},
    {"PledgeWaitingList", &RecruitSet::WaitingList},
    {"PledgeWaitingUser", &RecruitSet::WaitingUser},
    {"PledgeWaitingUserAccept", &RecruitSet::WaitingUserAccept},
    {"PledgeDraftListSearch", &RecruitSet::DraftListSearch},
    {"PledgeDraftListApply", &RecruitSet::DraftListApply},
    {"PledgeSignInForOpenJoiningMethod", &RecruitSet::SignInForOpenJoiningMethod},
};

// Reads the call's first arguments as the request's parameters, in order, and sends it.
template <typename... T>
void SendRecruitRequest(const FxDelegateArgs& Params, INT (NConsoleWnd::*Request)(T...))
{
    // T... is deduced from the request's own parameter list. Stripping const and the reference
    // gives storage that can be written: a const FString& parameter is held as a plain FString.
    // The tuple's default constructor value-initializes its elements, so numbers start at 0.
    std::tuple<std::remove_cvref_t<T>...> Values;
    // std::apply unpacks the tuple into references, so ReadArgs fills Values in place. For a
    // request of two ints this becomes ReadArgs(Params, A, B), with A and B being the tuple's own
    // elements.
    const bool bRead = std::apply([&Params](auto&... Out) { return ReadArgs(Params, Out...); }, Values);
    // A failed read or a missing console drops the call without any answer to the script.
    if (bRead && GConsoleWnd)
        std::apply([Request](auto&... In) { (GConsoleWnd->*Request)(In...); }, Values);
}
}

void PledgeRecruit_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, RecruitCallbacks);
}

void PledgeRecruit_GFxDelegate::RecruitInfo(const FxDelegateArgs& Params)
{
    guard(PledgeRecruit_GFxDelegate::RecruitInfo);
    // The request's declaration decides what the script must pass: adding a parameter to it
    // changes the arguments read here without an edit to this method. The name must stay free of
    // overloads, or T... can no longer be deduced.
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeRecruitInfo);
    unguard;
}

void PledgeRecruit_GFxDelegate::ApplyInfo(const FxDelegateArgs&)
{
    guard(PledgeRecruit_GFxDelegate::ApplyInfo);
    // With no argument to read, the request is called directly and needs just the console check.
    // Anything the script passes is ignored.
    if (GConsoleWnd)
        GConsoleWnd->RequestPledgeRecruitApplyInfo();
    unguard;
}

void PledgeRecruit_GFxDelegate::BoardSearch(const FxDelegateArgs& Params)
{
    guard(PledgeRecruit_GFxDelegate::BoardSearch);
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeRecruitBoardSearch);
    unguard;
}

void PledgeRecruit_GFxDelegate::BoardAccess(const FxDelegateArgs& Params)
{
    guard(PledgeRecruit_GFxDelegate::BoardAccess);
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeRecruitBoardAccess);
    unguard;
}

void PledgeRecruit_GFxDelegate::BoardDetail(const FxDelegateArgs& Params)
{
    guard(PledgeRecruit_GFxDelegate::BoardDetail);
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeRecruitBoardDetail);
    unguard;
}

void PledgeRecruit_GFxDelegate::WaitingApply(const FxDelegateArgs& Params)
{
    guard(PledgeRecruit_GFxDelegate::WaitingApply);
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeWaitingApply);
    unguard;
}

void PledgeRecruit_GFxDelegate::WaitingApplied(const FxDelegateArgs&)
{
    guard(PledgeRecruit_GFxDelegate::WaitingApplied);
    // Like ApplyInfo, this has no values to read and skips SendRecruitRequest.
    if (GConsoleWnd)
        GConsoleWnd->RequestPledgeWaitingApplied();
    unguard;
}

void PledgeRecruit_GFxDelegate::WaitingList(const FxDelegateArgs& Params)
{
    guard(PledgeRecruit_GFxDelegate::WaitingList);
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeWaitingList);
    unguard;
}

void PledgeRecruit_GFxDelegate::WaitingUser(const FxDelegateArgs& Params)
{
    guard(PledgeRecruit_GFxDelegate::WaitingUser);
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeWaitingUser);
    unguard;
}

void PledgeRecruit_GFxDelegate::WaitingUserAccept(const FxDelegateArgs& Params)
{
    guard(PledgeRecruit_GFxDelegate::WaitingUserAccept);
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeWaitingUserAccept);
    unguard;
}

void PledgeRecruit_GFxDelegate::DraftListSearch(const FxDelegateArgs& Params)
{
    guard(PledgeRecruit_GFxDelegate::DraftListSearch);
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeDraftListSearch);
    unguard;
}

void PledgeRecruit_GFxDelegate::DraftListApply(const FxDelegateArgs& Params)
{
    guard(PledgeRecruit_GFxDelegate::DraftListApply);
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeDraftListApply);
    unguard;
}

void PledgeRecruit_GFxDelegate::SignInForOpenJoiningMethod(const FxDelegateArgs& Params)
{
    guard(PledgeRecruit_GFxDelegate::SignInForOpenJoiningMethod);
    // The request's result is discarded, as it is for the other callbacks of this set, so the
    // script learns nothing from the call itself.
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeSignInForOpenJoiningMethod);
    unguard;
}
