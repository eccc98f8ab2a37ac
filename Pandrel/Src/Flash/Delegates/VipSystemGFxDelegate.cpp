// The VIP windows' callback set.
#include "GlobalDelegateSupport.h"

#include "Config.h"
#include "Globals.h"
#include "Console/NConsoleWnd.h"
#include "Flash/VipSystemGFxDelegate.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

namespace
{
// Both ends belong to the range, so it covers the seven IDs 100001 to 100007.
constexpr INT VipFirstDailyGift = 100001;
constexpr INT VipLastDailyGift = 100007;
constexpr INT VipProductServerType = 2;

// The console's request of no values, for a call that has a movie.
void VipSend(const FxDelegateArgs& Params, INT (NConsoleWnd::*Request)())
{
    // The movie is tested although no argument is read, so a call without one sends nothing.
    if (Params.GetMovie() && GConsoleWnd)
        (GConsoleWnd->*Request)();
}

// The console's request of the call's one int (exactly one).
void VipSendOne(const FxDelegateArgs& Params, INT (NConsoleWnd::*Request)(INT))
{
    // Inside this helper the name Value means the int and hides the Scaleform type of the same
    // name.
    INT Value = 0;
    if (Params.GetMovie() && ReadExactArgs(Params, Value) && GConsoleWnd)
        (GConsoleWnd->*Request)(Value);
}

// The console's request of the call's first two ints.
void VipSendTwo(const FxDelegateArgs& Params, INT (NConsoleWnd::*Request)(INT, INT))
{
    INT First = 0;
    INT Second = 0;
    // Extra arguments are tolerated here, unlike in VipSendOne. The two ints keep the script's
    // order when they reach the console.
    if (Params.GetMovie() && ReadArgs(Params, First, Second) && GConsoleWnd)
        (GConsoleWnd->*Request)(First, Second);
}
}

// Registers the callbacks one by one instead of through a table. The plain & on a member name
// works because the callbacks are static. A new callback needs its line here or the processor is
// never told of it.
void VipSystem_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    Processor.Process("IsVipInfoSystemEnable", &IsVipInfoSystemEnable);
    Processor.Process("IsVipProductDailyGift", &IsVipProductDailyGift);
    Processor.Process("RequestVipInfo", &RequestVipInfo);
    Processor.Process("RequestVipProductList", &RequestVipProductList);
    Processor.Process("RequestVipProductBuy", &RequestVipProductBuy);
    Processor.Process("RequestVipLuckyGameInfo", &RequestVipLuckyGameInfo);
    Processor.Process("RequestVipLuckyGameBonus", &RequestVipLuckyGameBonus);
    Processor.Process("RequestVipLuckyGameItemList", &RequestVipLuckyGameItemList);
    Processor.Process("RequestVipIconBtnWnd", &RequestVipIconBtnWnd);
    Processor.Process("RequestVipGamePoint", &RequestVipGamePoint);
    Processor.Process("RequestVipLuckyGameStartInfo", &RequestVipLuckyGameStartInfo);
}

void VipSystem_GFxDelegate::IsVipInfoSystemEnable(const FxDelegateArgs& Params)
{
    guard(VipSystem_GFxDelegate::IsVipInfoSystemEnable);
    // Starts at 0 so that a setting missing from the file counts as switched off.
    UBOOL bEnabled = 0;
    GConfig->GetBool(TEXT("VipSystem"), TEXT("UseVipInfoWnd"), bEnabled, TEXT("qv.ini"));
    // The comparison turns the UBOOL, an integer type, into a real bool, so the script receives
    // true or false and not a number.
    Reply(Params, Value(bEnabled != 0), TEXT("VipSystem_GFxDelegate::IsVipInfoSystemEnable"));
    unguard;
}

void VipSystem_GFxDelegate::IsVipProductDailyGift(const FxDelegateArgs& Params)
{
    guard(VipSystem_GFxDelegate::IsVipProductDailyGift);
    INT ProductID = 0;
    // 100004 gives true and 100008 gives false. A call with the wrong number or kind of arguments
    // gives false as well, so the script gets an answer in either case.
    const bool bGift = ReadExactArgs(Params, ProductID) && ProductID >= VipFirstDailyGift && ProductID <= VipLastDailyGift;
    Reply(Params, Value(bGift), TEXT("VipSystem_GFxDelegate::IsVipProductDailyGift"));
    unguard;
}

void VipSystem_GFxDelegate::RequestVipInfo(const FxDelegateArgs& Params)
{
    guard(VipSystem_GFxDelegate::RequestVipInfo);
    VipSend(Params, &NConsoleWnd::RequestVipInfo);
    unguard;
}

void VipSystem_GFxDelegate::RequestVipProductList(const FxDelegateArgs& Params)
{
    guard(VipSystem_GFxDelegate::RequestVipProductList);
    // The list is asked for on one server type only. On the others the call ends quietly and the
    // script is not told. The buy request below makes no such test.
    if (GQvServerType == VipProductServerType)
        VipSend(Params, &NConsoleWnd::RequestVipProductList);
    unguard;
}

void VipSystem_GFxDelegate::RequestVipProductBuy(const FxDelegateArgs& Params)
{
    guard(VipSystem_GFxDelegate::RequestVipProductBuy);
    // The console method has a different name from the callback; the script's two ints are passed
    // through in order.
    VipSendTwo(Params, &NConsoleWnd::RequestZB_BuyProduct);
    unguard;
}

void VipSystem_GFxDelegate::RequestVipLuckyGameInfo(const FxDelegateArgs& Params)
{
    guard(VipSystem_GFxDelegate::RequestVipLuckyGameInfo);
    VipSend(Params, &NConsoleWnd::RequestVipLuckyGameInfo);
    unguard;
}

void VipSystem_GFxDelegate::RequestVipLuckyGameBonus(const FxDelegateArgs& Params)
{
    guard(VipSystem_GFxDelegate::RequestVipLuckyGameBonus);
    // Needs two ints; with fewer, nothing is sent.
    VipSendTwo(Params, &NConsoleWnd::RequestVipLuckyGameBonus);
    unguard;
}

void VipSystem_GFxDelegate::RequestVipLuckyGameItemList(const FxDelegateArgs& Params)
{
    guard(VipSystem_GFxDelegate::RequestVipLuckyGameItemList);
    // Takes exactly one int: a call with two is dropped, not shortened.
    VipSendOne(Params, &NConsoleWnd::RequestVipLuckyGameItemList);
    unguard;
}

void VipSystem_GFxDelegate::RequestVipIconBtnWnd(const FxDelegateArgs& Params)
{
    guard(VipSystem_GFxDelegate::RequestVipIconBtnWnd);
    // The script's name and the console's name differ, so a search for one will not find the
    // other.
    VipSend(Params, &NConsoleWnd::RequestZB_NewIConCashBtnWnd);
    unguard;
}

void VipSystem_GFxDelegate::RequestVipGamePoint(const FxDelegateArgs& Params)
{
    guard(VipSystem_GFxDelegate::RequestVipGamePoint);
    VipSend(Params, &NConsoleWnd::RequestZB_GamePoint);
    unguard;
}

void VipSystem_GFxDelegate::RequestVipLuckyGameStartInfo(const FxDelegateArgs& Params)
{
    guard(VipSystem_GFxDelegate::RequestVipLuckyGameStartInfo);
    // This console request has no "Vip" in its name, though the callback does. It takes exactly
    // one int.
    VipSendOne(Params, &NConsoleWnd::RequestLuckyGameStartInfo);
    unguard;
}
