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
    std::tuple<std::remove_cvref_t<T>...> Values;
    const bool bRead = std::apply([&Params](auto&... Out) { return ReadArgs(Params, Out...); }, Values);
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
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeRecruitInfo);
}

void PledgeRecruit_GFxDelegate::ApplyInfo(const FxDelegateArgs&)
{
    if (GConsoleWnd)
        GConsoleWnd->RequestPledgeRecruitApplyInfo();
}

void PledgeRecruit_GFxDelegate::BoardSearch(const FxDelegateArgs& Params)
{
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeRecruitBoardSearch);
}

void PledgeRecruit_GFxDelegate::BoardAccess(const FxDelegateArgs& Params)
{
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeRecruitBoardAccess);
}

void PledgeRecruit_GFxDelegate::BoardDetail(const FxDelegateArgs& Params)
{
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeRecruitBoardDetail);
}

void PledgeRecruit_GFxDelegate::WaitingApply(const FxDelegateArgs& Params)
{
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeWaitingApply);
}

void PledgeRecruit_GFxDelegate::WaitingApplied(const FxDelegateArgs&)
{
    if (GConsoleWnd)
        GConsoleWnd->RequestPledgeWaitingApplied();
}

void PledgeRecruit_GFxDelegate::WaitingList(const FxDelegateArgs& Params)
{
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeWaitingList);
}

void PledgeRecruit_GFxDelegate::WaitingUser(const FxDelegateArgs& Params)
{
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeWaitingUser);
}

void PledgeRecruit_GFxDelegate::WaitingUserAccept(const FxDelegateArgs& Params)
{
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeWaitingUserAccept);
}

void PledgeRecruit_GFxDelegate::DraftListSearch(const FxDelegateArgs& Params)
{
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeDraftListSearch);
}

void PledgeRecruit_GFxDelegate::DraftListApply(const FxDelegateArgs& Params)
{
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeDraftListApply);
}

void PledgeRecruit_GFxDelegate::SignInForOpenJoiningMethod(const FxDelegateArgs& Params)
{
    SendRecruitRequest(Params, &NConsoleWnd::RequestPledgeSignInForOpenJoiningMethod);
}
