// The small per-window callback sets: their registration tables and callbacks.
#include "GlobalDelegateSupport.h"

#include "GameData.h"
#include "GameEngine.h"
#include "Globals.h"
#include "Log.h"
#include "ParamStack.h"
#include "Console/NConsoleWnd.h"
#include "Flash/GFxUIManager.h"
#include "Flash/GFxValueUtil.h"
#include "Flash/SmallWindowGFxDelegates.h"
#include "GameData/NCInventoryManager.h"
#include "Loader/XMLUIManager.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

#define SMALL_DELEGATE_NAME(Set, Callback) TEXT(#Set "::" #Callback)

namespace
{
const FDelegateCallback OlympiadArenaCallbacks[] = {
    {"EnterArena", &OlympiadArenaListWnd_GFxDelegate::EnterArena},
    {"RefreshArenaList", &OlympiadArenaListWnd_GFxDelegate::RefreshArenaList},
};
const FDelegateCallback UseSkillCallbacks[] = {{"UseSkill", &UseSkill_GFxDelegate::UseSkill}};
const FDelegateCallback DamageTextCallbacks[] = {
    {"NotifyDamageTextDisappear", &DamageText_GFxDelegate::NotifyDamageTextDisappear}};
const FDelegateCallback StatisticCallbacks[] = {
    {"RequestWorldStatistics", &StatisticWnd_GFxDelegate::RequestWorldStatistics},
    {"RequestUserStatistics", &StatisticWnd_GFxDelegate::RequestUserStatistics},
    {"RequestHotLinkStatistics", &StatisticWnd_GFxDelegate::RequestHotLinkStatistics},
};
const FDelegateCallback USMEndCallbacks[] = {{"NotifyUSMEnd", &NotifyUSMEnd_GFxDelegate::NotifyUSMEnd}};
const FDelegateCallback EventRozevCallbacks[] = {
    {"GetRewardItem", &EventRozevWnd_GfxDelegate::GetRewardItem},
    {"GetEventRozevToken", &EventRozevWnd_GfxDelegate::GetEventRozevToken},
    {"GetEventZazavarToken", &EventRozevWnd_GfxDelegate::GetEventZazavarToken},
};
const FDelegateCallback ChristmasCallbacks[] = {
    {"RequestRegisterXMasWishCard", &EventChristmasWnd_GFxDelegate::RequestRegisterXMasWishCard}};
const FDelegateCallback PIAgreementCallbacks[] = {
    {"GetPIAgreementText", &LoginPIAgreementWnd_GFxDelegate::GetPIAgreementText},
    {"AgreePI", &LoginPIAgreementWnd_GFxDelegate::AgreePI},
};
const FDelegateCallback EventCardCallbacks[] = {
    {"RequestCardReward", &EventCardWnd_GFxDelegate::RequestCardReward},
    {"RequestEntireCardRewardList", &EventCardWnd_GFxDelegate::RequestEntireCardRewardList},
};
const FDelegateCallback ZovuzDistributionCallbacks[] = {
    {"RequestDivideZovuzStart", &ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuzStart},
    {"RequestDivideZovuz", &ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuz},
    {"RequestDivideZovuzCancel", &ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuzCancel},
    {"GetZovuzStr", &ZovuzDistributionWnd_GFxDelegate::GetZovuzStr},
};
const FDelegateCallback GFxDebugCallbacks[] = {
    {"GetVar", &GFxDebug_GFxDelegate::GetVar},
    {"GetChild", &GFxDebug_GFxDelegate::GetChild},
    {"GetChildrenName", &GFxDebug_GFxDelegate::GetChildrenName},
    {"ToString", &GFxDebug_GFxDelegate::ToString},
};
const FDelegateCallback LuckyGameCallbacks[] = {
    {"RequestLuckyGamePlay", &LuckyGameWnd_GFxDelegate::RequestLuckyGamePlay},
    {"GetLuckyGameResult", &LuckyGameWnd_GFxDelegate::GetLuckyGameResult},
};
const FDelegateCallback TrainingRoomCallbacks[] = {
    {"RequestTrainingRoomStatusUpdate", &TrainingRoomWnd_GFxDelegate::RequestTrainingRoomStatusUpdate},
    {"RequestTrainingRoomEnd", &TrainingRoomWnd_GFxDelegate::RequestTrainingRoomEnd},
};
const FDelegateCallback FishCallbacks[] = {{"RequestAutoFish", &FishWnd_GFxDelegate::RequestAutoFish}};

const TCHAR* const InspectedRoot = TEXT("_root");

// The console's request of one int read from the call's first argument.
void SmallWindowSendInt(const FxDelegateArgs& Params, INT (NConsoleWnd::*Request)(INT))
{
    INT Number = 0;
    if (ReadArgs(Params, Number) && GConsoleWnd)
        (GConsoleWnd->*Request)(Number);
}

// The console's request of no values.
void SmallWindowSend(INT (NConsoleWnd::*Request)())
{
    if (GConsoleWnd)
        (GConsoleWnd->*Request)();
}

// Writes that a request was sent, to the log and to the script debug output.
void NoteCalledFunction(const TCHAR* Name)
{
    const FString Line = FString::Printf(TEXT("called function name : %s\r\n"), Name);
    debugf(TEXT("%s"), *Line);
    XMLUIManager::GetObj()->PrintScriptDebugMsg(Line);
}

bool IsInspectable(const Value& Object)
{
    return Object.IsObject() || Object.IsArray() || Object.IsDisplayObject();
}
}

void OlympiadArenaListWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, OlympiadArenaCallbacks);
}

void OlympiadArenaListWnd_GFxDelegate::EnterArena(const FxDelegateArgs& Params)
{
    SmallWindowSendInt(Params, &NConsoleWnd::RequestExOlympiadWatchGame);
}

void OlympiadArenaListWnd_GFxDelegate::RefreshArenaList(const FxDelegateArgs&)
{
    SmallWindowSend(&NConsoleWnd::RequestOlympiadMatchList);
}

void UseSkill_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, UseSkillCallbacks);
}

void UseSkill_GFxDelegate::UseSkill(const FxDelegateArgs& Params)
{
    INT SkillID = 0;
    if (!ReadArgs(Params, SkillID) || !GConsoleWnd)
        return;
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(SkillID));
    Stack.PushBack(static_cast<SQWORD>(GConsoleWnd->IsPKMode()));
    Stack.PushBack(static_cast<SQWORD>(GConsoleWnd->IsStandingAttack()));
    GConsoleWnd->RequestMagicSkillUse(Stack);
}

void DamageText_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, DamageTextCallbacks);
}

void DamageText_GFxDelegate::NotifyDamageTextDisappear(const FxDelegateArgs& Params)
{
    INT PawnID = 0;
    UGameEngine* Engine = ConsoleEngine();
    if (ReadArgs(Params, PawnID) && Engine)
        Engine->RemoveDamageTextPawnID(PawnID);
}

void StatisticWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, StatisticCallbacks);
}

void StatisticWnd_GFxDelegate::RequestWorldStatistics(const FxDelegateArgs& Params)
{
    SmallWindowSendInt(Params, &NConsoleWnd::RequestWorldStatistics);
}

void StatisticWnd_GFxDelegate::RequestUserStatistics(const FxDelegateArgs&)
{
    SmallWindowSend(&NConsoleWnd::RequestUserStatistics);
}

void StatisticWnd_GFxDelegate::RequestHotLinkStatistics(const FxDelegateArgs& Params)
{
    SmallWindowSendInt(Params, &NConsoleWnd::RequestHotLinkStatistics);
}

void NotifyUSMEnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, USMEndCallbacks);
}

void NotifyUSMEnd_GFxDelegate::NotifyUSMEnd(const FxDelegateArgs&) {}

void ClanUnionAction_GFxDelegate::Accept(CallbackProcessor&) {}

void EventRozevWnd_GfxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, EventRozevCallbacks);
}

void EventRozevWnd_GfxDelegate::GetRewardItem(const FxDelegateArgs&) {}

void EventRozevWnd_GfxDelegate::GetEventRozevToken(const FxDelegateArgs&)
{
    SmallWindowSend(&NConsoleWnd::RequestEventRozevToken);
}

void EventRozevWnd_GfxDelegate::GetEventZazavarToken(const FxDelegateArgs&)
{
    SmallWindowSend(&NConsoleWnd::RequestEventZazavarToken);
}

void EventChristmasWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, ChristmasCallbacks);
}

void EventChristmasWnd_GFxDelegate::RequestRegisterXMasWishCard(const FxDelegateArgs& Params)
{
    FString Wish;
    UNetworkHandler* Network = ConsoleNetwork();
    if (ReadArgs(Params, Wish) && Network)
        Network->RequestWithText(TEXT("RequestRegisterXMasWishCard"), Wish.Left(MaxWishLength));
}

void LoginPIAgreementWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, PIAgreementCallbacks);
}

void LoginPIAgreementWnd_GFxDelegate::GetPIAgreementText(const FxDelegateArgs& Params)
{
    Reply(Params, Value(*GQvGameData->GetPIAgreementText()),
          SMALL_DELEGATE_NAME(LoginPIAgreementWnd_GFxDelegate, GetPIAgreementText));
}

void LoginPIAgreementWnd_GFxDelegate::AgreePI(const FxDelegateArgs& Params)
{
    bool bAgreed = false;
    if (!ReadArgs(Params, bAgreed) || !GConsoleWnd)
        return;
    if (bAgreed)
    {
        GConsoleWnd->RequestPIAgreement();
        return;
    }
    if (UNetworkHandler* Network = ConsoleNetwork())
        Network->RequestLoginCancel();
    GConsoleWnd->GetStateManager().SetState(TEXT("LoginState"), 0);
    GConsoleWnd->SetState(QCS_Login);
}

void EventCardWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, EventCardCallbacks);
}

void EventCardWnd_GFxDelegate::RequestCardReward(const FxDelegateArgs& Params)
{
    SmallWindowSendInt(Params, &NConsoleWnd::RequestCardReward);
}

void EventCardWnd_GFxDelegate::RequestEntireCardRewardList(const FxDelegateArgs& Params)
{
    if (!Params.GetMovie() || !GConsoleWnd)
        return;
    GConsoleWnd->RequestEntireCardRewardList();
    NoteCalledFunction(TEXT("RequestCardRewardList"));
}

void ZovuzDistributionWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, ZovuzDistributionCallbacks);
}

void ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuzStart(const FxDelegateArgs&)
{
    if (UNetworkHandler* Network = ConsoleNetwork())
        Network->Request(TEXT("RequestDivideZovuzStart"));
}

void ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuz(const FxDelegateArgs& Params)
{
    INT Kind = 0;
    FString AmountText;
    UNetworkHandler* Network = ConsoleNetwork();
    if (!ReadArgs(Params, Kind, AmountText) || !Network)
        return;
    const SQWORD Amount = appAtoI64(*AmountText);
    Network->RequestWithArguments(TEXT("RequestDivideZovuz"), {appItoa(Kind), FString::Printf(TEXT("%I64d"), Amount)});
}

void ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuzCancel(const FxDelegateArgs& Params)
{
    INT Kind = 0;
    UNetworkHandler* Network = ConsoleNetwork();
    if (ReadArgs(Params, Kind) && Network)
        Network->RequestWithValue(TEXT("RequestDivideZovuzCancel"), Kind);
}

void ZovuzDistributionWnd_GFxDelegate::GetZovuzStr(const FxDelegateArgs& Params)
{
    const NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    const SQWORD Zovuz = Inventory ? Inventory->GetZovuz() : 0;
    Reply(Params, Value(*FString::Printf(TEXT("%I64d"), Zovuz)),
          SMALL_DELEGATE_NAME(ZovuzDistributionWnd_GFxDelegate, GetZovuzStr));
}

void GFxDebug_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, GFxDebugCallbacks);
}

void GFxDebug_GFxDelegate::GetVar(const FxDelegateArgs& Params)
{
    FString MovieName;
    FString Path = InspectedRoot;
    if (!Params.GetMovie() || !ReadArgs(Params, MovieName) || (Params.GetArgCount() >= 2 && !GFxValueToFString(Params[1], Path)))
        return;
    Scaleform::GFx::Movie* Movie = GFxUIManager::GetObj()->GetFlashMovieFromName(MovieName);
    Value Root;
    if (!Movie || !Movie->GetVariable(&Root, "_root"))
        return;
    if (Path == InspectedRoot)
    {
        Reply(Params, Root, SMALL_DELEGATE_NAME(GFxDebug_GFxDelegate, GetVar));
        return;
    }
    Value Found;
    if (GFxValueChildByName(&Found, Root, *Path))
        Reply(Params, Found, SMALL_DELEGATE_NAME(GFxDebug_GFxDelegate, GetVar));
}

void GFxDebug_GFxDelegate::GetChild(const FxDelegateArgs& Params)
{
    FString Path;
    if (!Params.GetMovie() || Params.GetArgCount() < 2 || !IsInspectable(Params[0]) || !GFxValueToFString(Params[1], Path))
        return;
    Value Found;
    if (GFxValueChildByName(&Found, Params[0], *Path))
        Reply(Params, Found, SMALL_DELEGATE_NAME(GFxDebug_GFxDelegate, GetChild));
}

void GFxDebug_GFxDelegate::GetChildrenName(const FxDelegateArgs& Params)
{
    if (!Params.GetMovie() || Params.GetArgCount() < 1 || !IsInspectable(Params[0]))
        return;
    GFxValueNameVisitor Names(false);
    Params[0].VisitMembers(&Names);
    Reply(Params, Value(*Names.Text), SMALL_DELEGATE_NAME(GFxDebug_GFxDelegate, GetChildrenName));
}

void GFxDebug_GFxDelegate::ToString(const FxDelegateArgs& Params)
{
    bool bIncludeAS3 = true;
    if (!Params.GetMovie() || Params.GetArgCount() < 1 || (Params.GetArgCount() >= 2 && !GFxValueToBool(Params[1], bIncludeAS3)))
        return;
    Reply(Params, Value(*GFxValueToString(Params[0], bIncludeAS3, false)),
          SMALL_DELEGATE_NAME(GFxDebug_GFxDelegate, ToString));
}

void LuckyGameWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, LuckyGameCallbacks);
}

void LuckyGameWnd_GFxDelegate::RequestLuckyGamePlay(const FxDelegateArgs& Params)
{
    INT First = 0;
    INT Second = 0;
    UNetworkHandler* Network = ConsoleNetwork();
    if (Params.GetMovie() && ReadArgs(Params, First, Second) && Network)
        Network->RequestWithValues(TEXT("RequestLuckyGamePlay"), First, Second);
}

void LuckyGameWnd_GFxDelegate::GetLuckyGameResult(const FxDelegateArgs& Params)
{
    if (!Params.GetMovie() || !GConsoleWnd)
        return;
    const FLuckyGameResult& Result = GConsoleWnd->GetLuckyGameResult();
    Value Rewards = NewArray(Params);
    for (INT Index = 0; Index < Result.Rewards.Num(); ++Index)
    {
        const FLuckyGameResultReward& Reward = Result.Rewards[Index];
        Rewards.SetElement(Index, MakeObject(Params, {
                                                         {"RewardType", Value(Reward.RewardType)},
                                                         {"ItemID", Value(Reward.ItemID)},
                                                         {"ItemAmount", Value(Reward.ItemAmount)},
                                                     }));
    }
    Reply(Params, Rewards, SMALL_DELEGATE_NAME(LuckyGameWnd_GFxDelegate, GetLuckyGameResult));
}

void TrainingRoomWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, TrainingRoomCallbacks);
}

void TrainingRoomWnd_GFxDelegate::RequestTrainingRoomStatusUpdate(const FxDelegateArgs& Params)
{
    UNetworkHandler* Network = ConsoleNetwork();
    if (Params.GetMovie() && Network)
        Network->Request(TEXT("RequestTrainingRoomStatusUpdate"));
}

void TrainingRoomWnd_GFxDelegate::RequestTrainingRoomEnd(const FxDelegateArgs& Params)
{
    if (!Params.GetMovie() || !GConsoleWnd)
        return;
    GConsoleWnd->RequestTrainingRoomEnd();
    NoteCalledFunction(TEXT("RequestTrainingRoomEnd"));
}

void FishWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, FishCallbacks);
}

void FishWnd_GFxDelegate::RequestAutoFish(const FxDelegateArgs& Params)
{
    bool bOn = false;
    if (ReadExactArgs(Params, bOn) && GConsoleWnd)
        GConsoleWnd->RequestAutoFish(bOn);
}
