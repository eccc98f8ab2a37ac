// CardUpdownGame_GFxDelegate: the callback set of the card mini-game (handler id 34): its four
// requests to the server.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API CardUpdownGame_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    static void CardUpdownGamePickNumber(const FxDelegateArgs& Params);
    static void CardUpdownGameRewardRequest(const FxDelegateArgs& Params);
    static void CardUpdownGameRetry(const FxDelegateArgs& Params);
    static void CardUpdownGameQuit(const FxDelegateArgs& Params);
};
