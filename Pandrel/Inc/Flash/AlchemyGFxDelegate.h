// Alchemy_GFxDelegate: the callback set of the alchemy windows (handler id 25). It answers from
// the game data's alchemy and mix-cube tables, works out a mix cube's expected reward before it
// is used, raises the windows' Flash events, and sends the alchemy requests.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API Alchemy_GFxDelegate : public FxDelegateHandler
{
public:
    // The mix cube's reward count for an amount put in: the amount divided by the divisor, times
    // 0.3 for kinds 1 and 2 and 0.5 for kinds 3 and 4, truncated (never below 0). False for an
    // amount of 0 or less, another kind or a divisor of 0.
    static bool CalcRewardItemCountByPushItem(INT Kind, SQWORD Divisor, SQWORD Amount, SQWORD& Count);
    // The additional reward of a price and count: the multiple (price x count) / 10,000,000 up to
    // 2, and the gain rate count / 1,000 up to 0.49. False for a price or count of 0 or less, or a
    // product that does not fit in 64 bits.
    static bool CalcRewardItemCountByPushItem(SQWORD Price, SQWORD Count, DOUBLE& Multiple, DOUBLE& GainRate);

    void Accept(CallbackProcessor& Processor) override;

    static void RequestAlchemySkillInfoFromScript(const FxDelegateArgs& Params);
    static void RequestAlchemySkillList(const FxDelegateArgs& Params);
    // (item class id, row id).
    static void RequestMixCubeInfo(const FxDelegateArgs& Params);
    // (item class id, row id, kind, divisor, amount).
    static void RequestPushItemOnMixCube(const FxDelegateArgs& Params);
    // (two ints, price, count).
    static void RequestAdditionPushItemOnMixCube(const FxDelegateArgs& Params);
    // (item class ids, amounts): two arrays of one length.
    static void RequestAlchemyTryMixCube(const FxDelegateArgs& Params);
    // (two ints, try count, item class ids, amounts).
    static void RequestAlchemyConversion(const FxDelegateArgs& Params);
    // (skill id, level).
    static void IsAlchemySkill(const FxDelegateArgs& Params);
};
