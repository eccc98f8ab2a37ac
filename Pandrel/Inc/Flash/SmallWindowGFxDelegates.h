// The small callback sets of single Flash windows: the olympiad arena list (handler id 1), skill
// use (2), the damage-text movie (4), statistics (5), the end of a video (6), the clan-union
// window (7, no callbacks), two token events (8), the Christmas wish card (15), the
// personal-information agreement at login (16), card rewards (17), currency division (18), a
// Flash value inspector (20), the lucky game (21), the training room (22) and automatic fishing
// (26). Nearly all send a request; a few answer a value. Each checks the argument count and
// converts its arguments in order; a call that fails the checks sends and answers nothing.
#pragma once

#include "Flash/FxDelegate.h"

class PANDREL_API OlympiadArenaListWnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    static void EnterArena(const FxDelegateArgs& Params);
    static void RefreshArenaList(const FxDelegateArgs& Params);
};

class PANDREL_API UseSkill_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    // The skill with the player's attack mode and standing flag.
    static void UseSkill(const FxDelegateArgs& Params);
};

class PANDREL_API DamageText_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    static void NotifyDamageTextDisappear(const FxDelegateArgs& Params);
};

class PANDREL_API StatisticWnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    static void RequestWorldStatistics(const FxDelegateArgs& Params);
    static void RequestUserStatistics(const FxDelegateArgs& Params);
    static void RequestHotLinkStatistics(const FxDelegateArgs& Params);
};

// The video movie tells that it ended; nothing waits for it.
class PANDREL_API NotifyUSMEnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    static void NotifyUSMEnd(const FxDelegateArgs& Params);
};

class PANDREL_API ClanUnionAction_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
};

class PANDREL_API EventRozevWnd_GfxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    // The rewards come with the event's state; the movie's call asks for nothing.
    static void GetRewardItem(const FxDelegateArgs& Params);
    static void GetEventRozevToken(const FxDelegateArgs& Params);
    static void GetEventZazavarToken(const FxDelegateArgs& Params);
};

class PANDREL_API EventChristmasWnd_GFxDelegate : public FxDelegateHandler
{
public:
    static constexpr INT MaxWishLength = 256;

    void Accept(CallbackProcessor& Processor) override;
    // The wish, cut to its first MaxWishLength characters.
    static void RequestRegisterXMasWishCard(const FxDelegateArgs& Params);
};

class PANDREL_API LoginPIAgreementWnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    static void GetPIAgreementText(const FxDelegateArgs& Params);
    // Agreed: the agreement is sent. Refused: the login stops and the UI returns to the login.
    static void AgreePI(const FxDelegateArgs& Params);
};

class PANDREL_API EventCardWnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    static void RequestCardReward(const FxDelegateArgs& Params);
    static void RequestEntireCardRewardList(const FxDelegateArgs& Params);
};

class PANDREL_API ZovuzDistributionWnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    static void RequestDivideZovuzStart(const FxDelegateArgs& Params);
    // An int and the amount as a decimal text.
    static void RequestDivideZovuz(const FxDelegateArgs& Params);
    static void RequestDivideZovuzCancel(const FxDelegateArgs& Params);
    // The player's money as a decimal text.
    static void GetZovuzStr(const FxDelegateArgs& Params);
};

// An inspector of Flash values for debugging movies.
class PANDREL_API GFxDebug_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    // A named movie's "_root", or the member of a path under it.
    static void GetVar(const FxDelegateArgs& Params);
    static void GetChild(const FxDelegateArgs& Params);
    // The member names of a value, joined by ",".
    static void GetChildrenName(const FxDelegateArgs& Params);
    static void ToString(const FxDelegateArgs& Params);
};

class PANDREL_API LuckyGameWnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    static void RequestLuckyGamePlay(const FxDelegateArgs& Params);
    // The rewards of the last result, which the console hands out once.
    static void GetLuckyGameResult(const FxDelegateArgs& Params);
};

class PANDREL_API TrainingRoomWnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    static void RequestTrainingRoomStatusUpdate(const FxDelegateArgs& Params);
    static void RequestTrainingRoomEnd(const FxDelegateArgs& Params);
};

class PANDREL_API FishWnd_GFxDelegate : public FxDelegateHandler
{
public:
    void Accept(CallbackProcessor& Processor) override;
    static void RequestAutoFish(const FxDelegateArgs& Params);
};
