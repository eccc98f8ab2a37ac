// Arena_GFxDelegate: the callback set of the arena windows (handler id 28): match groups,
// matching, the class choice, leaving, rankings, custom notifications and skill enchanting go to
// the server; two queries answer from the skill data. Requests answer nothing.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API Arena_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;

    // Match groups: user names may be empty.
    static void RequestMatchGroup(const FxDelegateArgs& Params);
    static void RequestMatchGroupAsk(const FxDelegateArgs& Params);
    static void RequestMatchGroupAnswer(const FxDelegateArgs& Params);
    static void RequestMatchGroupWithdraw(const FxDelegateArgs& Params);
    static void RequestMatchGroupOust(const FxDelegateArgs& Params);
    static void RequestMatchGroupChangeMaster(const FxDelegateArgs& Params);

    // Matching, the class, leaving and rankings.
    static void RequestMatchArena(const FxDelegateArgs& Params);
    static void ConfirmMatchArena(const FxDelegateArgs& Params);
    static void CancelMatchArena(const FxDelegateArgs& Params);
    static void ChangeClassArena(const FxDelegateArgs& Params);
    static void ConfirmClassArena(const FxDelegateArgs& Params);
    static void ExitArena(const FxDelegateArgs& Params);
    static void ArenaCustomNotification(const FxDelegateArgs& Params);
    static void RequestArenaRankAll(const FxDelegateArgs& Params);
    static void RequestArenaMyRank(const FxDelegateArgs& Params);

    // Skill enchanting and the enchanted skill's name and icon (skill id, level, sub-level).
    static void RequestExEnchantSkillInfo(const FxDelegateArgs& Params);
    static void RequestExEnchantSkill(const FxDelegateArgs& Params);
    static void GetEnchantIcon(const FxDelegateArgs& Params);
    static void GetEnchantName(const FxDelegateArgs& Params);
};
