// FactionWnd_GFxDelegate: the callback set (handler id 29) of the Flash faction window and its
// monster book. Four callbacks answer from the game data and the player's standings (filled
// through the data manager's script structures); four send the window's requests. The data
// callbacks answer whenever the call has a movie, with the empty structure's values for a missing
// record or a bad argument; the requests send nothing for too few or non-numeric arguments.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API FactionWnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    static void RequestUserFactionInfo(const FxDelegateArgs& Params);
    // The standings of a user (by object id) in every faction of the game data, in table order.
    static void GetUserFactionInfoList(const FxDelegateArgs& Params);
    static void GetFactionData(const FxDelegateArgs& Params);
    static void RequestMonsterBookOpen(const FxDelegateArgs& Params);
    static void RequestMonsterBookClose(const FxDelegateArgs& Params);
    static void RequestMonsterBookReward(const FxDelegateArgs& Params);
    // Every monster-book id of the game data, in table order.
    static void GetMonsterBookIDs(const FxDelegateArgs& Params);
    static void GetMonsterBookData(const FxDelegateArgs& Params);
};
