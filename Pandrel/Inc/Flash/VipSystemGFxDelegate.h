// VipSystem_GFxDelegate: the callback set of the VIP windows (handler id 27): whether the VIP
// information window is on, which products are daily gifts, and the VIP, lucky-game and premium
// shop requests. Every callback does nothing when the call has no movie.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API VipSystem_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    static void IsVipInfoSystemEnable(const FxDelegateArgs& Params);
    static void IsVipProductDailyGift(const FxDelegateArgs& Params);
    static void RequestVipInfo(const FxDelegateArgs& Params);
    static void RequestVipProductList(const FxDelegateArgs& Params);
    static void RequestVipProductBuy(const FxDelegateArgs& Params);
    static void RequestVipLuckyGameInfo(const FxDelegateArgs& Params);
    static void RequestVipLuckyGameBonus(const FxDelegateArgs& Params);
    static void RequestVipLuckyGameItemList(const FxDelegateArgs& Params);
    static void RequestVipIconBtnWnd(const FxDelegateArgs& Params);
    static void RequestVipGamePoint(const FxDelegateArgs& Params);
    static void RequestVipLuckyGameStartInfo(const FxDelegateArgs& Params);
};
