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

// Both arguments are turned into text exactly as typed, and the adjacent literals join into one:
// SMALL_DELEGATE_NAME(GFxDebug_GFxDelegate, GetVar) gives "GFxDebug_GFxDelegate::GetVar". The
// compiler does not check that text against a real member, so a renamed callback needs its label
// changed by hand.
#define SMALL_DELEGATE_NAME(Set, Callback) TEXT(#Set "::" #Callback)

namespace
{
// An entry pairs the name a callback is registered under with its handler. Handlers of different
// classes fit the same entry type because they are static members, so a handler has no object of
// its own and works from its arguments and the globals. The text and the function are separate, so
// renaming one does not rename the other.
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
// These four let a script look inside movies: GetVar starts from a movie's name, while the other
// three start from a value that the script already holds and passes in.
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

// Serves both as GetVar's default path and as the mark for answering with the root itself, so a
// call without a path and a call that passes "_root" end the same way.
const TCHAR* const InspectedRoot = TEXT("_root");

// The console's request of one int read from the call's first argument.
void SmallWindowSendInt(const FxDelegateArgs& Params, INT (NConsoleWnd::*Request)(INT))
{
    // Taking the request as a member pointer lets several callbacks share one read and one console
    // check. A console method with another signature does not fit and needs its own code, as
    // UseSkill has.
    INT Number = 0;
    // An argument that cannot be read drops the request, so the initial 0 is not sent in its
    // place. A missing console drops it too, and the script is told of neither. The INT that the
    // console method returns is ignored.
    if (ReadArgs(Params, Number) && GConsoleWnd)
        (GConsoleWnd->*Request)(Number);
}

// The console's request of no values.
void SmallWindowSend(INT (NConsoleWnd::*Request)())
{
    // The console may be absent, in which case nothing is sent and nothing is reported.
    if (GConsoleWnd)
        (GConsoleWnd->*Request)();
}

// Writes that a request was sent, to the log and to the script debug output.
void NoteCalledFunction(const TCHAR* Name)
{
    const FString Line = FString::Printf(TEXT("called function name : %s\r\n"), Name);
    // The finished line goes through "%s" rather than serving as the format itself, so a percent
    // sign in it would be printed and not read as a conversion.
    debugf(TEXT("%s"), *Line);
    XMLUIManager::GetObj()->PrintScriptDebugMsg(Line);
}

// Guards the callbacks that look up or walk members: a number, a string or an undefined value has
// none to offer and is turned away before the lookup.
bool IsInspectable(const Value& Object)
{
    return Object.IsObject() || Object.IsArray() || Object.IsDisplayObject();
}
}

// Names come from the table alone, so a new callback needs an entry in OlympiadArenaCallbacks as
// well as a body. The other sets in this file that use a table follow the same rule.
void OlympiadArenaListWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, OlympiadArenaCallbacks);
}

void OlympiadArenaListWnd_GFxDelegate::EnterArena(const FxDelegateArgs& Params)
{
    // The guard and unguard macros bracket the body and must stay paired within one function. They
    // open and close a scope, so a variable declared between them cannot be used after unguard.
    guard(OlympiadArenaListWnd_GFxDelegate::EnterArena);
    SmallWindowSendInt(Params, &NConsoleWnd::RequestExOlympiadWatchGame);
    unguard;
}

// The argument object is left unnamed because the request carries no value; whatever the script
// passes is ignored.
void OlympiadArenaListWnd_GFxDelegate::RefreshArenaList(const FxDelegateArgs&)
{
    guard(OlympiadArenaListWnd_GFxDelegate::RefreshArenaList);
    SmallWindowSend(&NConsoleWnd::RequestOlympiadMatchList);
    unguard;
}

void UseSkill_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, UseSkillCallbacks);
}

void UseSkill_GFxDelegate::UseSkill(const FxDelegateArgs& Params)
{
    guard(UseSkill_GFxDelegate::UseSkill);
    INT SkillID = 0;
    // The console is needed here already, not just for the final call, because two of the three
    // values sent are read from it.
    if (!ReadArgs(Params, SkillID) || !GConsoleWnd)
        return;
    // The stack carries values by position, so the order of the pushes is the contract with
    // RequestMagicSkillUse: skill ID, PK mode, standing attack. With skill 56, PK mode reading 1
    // and standing attack reading 0, it holds 56, 1, 0. The casts give the three values one width.
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(SkillID));
    Stack.PushBack(static_cast<SQWORD>(GConsoleWnd->IsPKMode()));
    Stack.PushBack(static_cast<SQWORD>(GConsoleWnd->IsStandingAttack()));
    GConsoleWnd->RequestMagicSkillUse(Stack);
    unguard;
}

void DamageText_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, DamageTextCallbacks);
}

void DamageText_GFxDelegate::NotifyDamageTextDisappear(const FxDelegateArgs& Params)
{
    guard(DamageText_GFxDelegate::NotifyDamageTextDisappear);
    INT PawnID = 0;
    // The engine is fetched through the console and may be null, so it is tested together with the
    // argument. Without either, the pawn ID stays registered with the engine.
    UGameEngine* Engine = ConsoleEngine();
    if (ReadArgs(Params, PawnID) && Engine)
        Engine->RemoveDamageTextPawnID(PawnID);
    unguard;
}

void StatisticWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, StatisticCallbacks);
}

// The script's int is handed on unchanged; its range is not checked at this point.
void StatisticWnd_GFxDelegate::RequestWorldStatistics(const FxDelegateArgs& Params)
{
    guard(StatisticWnd_GFxDelegate::RequestWorldStatistics);
    SmallWindowSendInt(Params, &NConsoleWnd::RequestWorldStatistics);
    unguard;
}

// Unlike the two requests beside it, this one takes no value from the script, hence the other
// helper.
void StatisticWnd_GFxDelegate::RequestUserStatistics(const FxDelegateArgs&)
{
    guard(StatisticWnd_GFxDelegate::RequestUserStatistics);
    SmallWindowSend(&NConsoleWnd::RequestUserStatistics);
    unguard;
}

void StatisticWnd_GFxDelegate::RequestHotLinkStatistics(const FxDelegateArgs& Params)
{
    guard(StatisticWnd_GFxDelegate::RequestHotLinkStatistics);
    SmallWindowSendInt(Params, &NConsoleWnd::RequestHotLinkStatistics);
    unguard;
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

// Sends a request and replies with nothing, despite the name: the script gets no token back from
// this call.
void EventRozevWnd_GfxDelegate::GetEventRozevToken(const FxDelegateArgs&)
{
    guard(EventRozevWnd_GfxDelegate::GetEventRozevToken);
    SmallWindowSend(&NConsoleWnd::RequestEventRozevToken);
    unguard;
}

void EventRozevWnd_GfxDelegate::GetEventZazavarToken(const FxDelegateArgs&)
{
    guard(EventRozevWnd_GfxDelegate::GetEventZazavarToken);
    SmallWindowSend(&NConsoleWnd::RequestEventZazavarToken);
    unguard;
}

void EventChristmasWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, ChristmasCallbacks);
}

void EventChristmasWnd_GFxDelegate::RequestRegisterXMasWishCard(const FxDelegateArgs& Params)
{
    guard(EventChristmasWnd_GFxDelegate::RequestRegisterXMasWishCard);
    FString Wish;
    UNetworkHandler* Network = ConsoleNetwork();
    // A wish longer than MaxWishLength is cut to its first MaxWishLength characters and still
    // sent, not refused. The text goes straight to the network handler under the request's name,
    // without passing through a console method.
    if (ReadArgs(Params, Wish) && Network)
        Network->RequestWithText(TEXT("RequestRegisterXMasWishCard"), Wish.Left(MaxWishLength));
    unguard;
}

void LoginPIAgreementWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, PIAgreementCallbacks);
}

void LoginPIAgreementWnd_GFxDelegate::GetPIAgreementText(const FxDelegateArgs& Params)
{
    guard(LoginPIAgreementWnd_GFxDelegate::GetPIAgreementText);
    Reply(Params, Value(*GQvGameData->GetPIAgreementText()),
          SMALL_DELEGATE_NAME(LoginPIAgreementWnd_GFxDelegate, GetPIAgreementText));
    unguard;
}

void LoginPIAgreementWnd_GFxDelegate::AgreePI(const FxDelegateArgs& Params)
{
    guard(LoginPIAgreementWnd_GFxDelegate::AgreePI);
    bool bAgreed = false;
    // An answer that cannot be read counts as neither yes nor no: no agreement is sent and the
    // login is not cancelled.
    if (!ReadArgs(Params, bAgreed) || !GConsoleWnd)
        return;
    // Agreeing sends one request and leaves the client's state alone. Only a refusal runs the
    // steps below that lead back to the login.
    if (bAgreed)
    {
        GConsoleWnd->RequestPIAgreement();
        return;
    }
    // The cancel is sent before the states change. A missing network handler skips just this step,
    // so the player still returns to the login screen.
    if (UNetworkHandler* Network = ConsoleNetwork())
        Network->RequestLoginCancel();
    // The state manager and the console each keep a state, and both are set so that they agree on
    // being at login. Changing one without the other would leave them apart.
    GConsoleWnd->GetStateManager().SetState(TEXT("LoginState"), 0);
    GConsoleWnd->SetState(QCS_Login);
    unguard;
}

void EventCardWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, EventCardCallbacks);
}

// The helper reads the first argument and drops the request when it is not an int.
void EventCardWnd_GFxDelegate::RequestCardReward(const FxDelegateArgs& Params)
{
    guard(EventCardWnd_GFxDelegate::RequestCardReward);
    SmallWindowSendInt(Params, &NConsoleWnd::RequestCardReward);
    unguard;
}

void EventCardWnd_GFxDelegate::RequestEntireCardRewardList(const FxDelegateArgs& Params)
{
    guard(EventCardWnd_GFxDelegate::RequestEntireCardRewardList);
    if (!Params.GetMovie() || !GConsoleWnd)
        return;
    GConsoleWnd->RequestEntireCardRewardList();
    // Noted after the request, so the line appears only for a call that had a movie and a console.
    NoteCalledFunction(TEXT("RequestCardRewardList"));
    unguard;
}

void ZovuzDistributionWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, ZovuzDistributionCallbacks);
}

// Carries no value. The distribution requests go to the network handler by name, whereas
// GetZovuzStr answers from local data and sends nothing.
void ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuzStart(const FxDelegateArgs&)
{
    guard(ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuzStart);
    if (UNetworkHandler* Network = ConsoleNetwork())
        Network->Request(TEXT("RequestDivideZovuzStart"));
    unguard;
}

void ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuz(const FxDelegateArgs& Params)
{
    guard(ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuz);
    INT Kind = 0;
    // The amount travels as text because it may exceed an INT, whose largest value is 2147483647.
    // An amount of "5000000000" is read into an SQWORD whole and leaves as 5000000000.
    FString AmountText;
    UNetworkHandler* Network = ConsoleNetwork();
    if (!ReadArgs(Params, Kind, AmountText) || !Network)
        return;
    const SQWORD Amount = appAtoI64(*AmountText);
    // The arguments are positional: the kind first, then the amount. Printing the parsed number
    // again means that the server is sent a plain decimal and not the script's own text.
    Network->RequestWithArguments(TEXT("RequestDivideZovuz"), {appItoa(Kind), FString::Printf(TEXT("%I64d"), Amount)});
    unguard;
}

void ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuzCancel(const FxDelegateArgs& Params)
{
    guard(ZovuzDistributionWnd_GFxDelegate::RequestDivideZovuzCancel);
    INT Kind = 0;
    // Unlike the request above, a cancel names just the kind and carries no amount.
    UNetworkHandler* Network = ConsoleNetwork();
    if (ReadArgs(Params, Kind) && Network)
        Network->RequestWithValue(TEXT("RequestDivideZovuzCancel"), Kind);
    unguard;
}

void ZovuzDistributionWnd_GFxDelegate::GetZovuzStr(const FxDelegateArgs& Params)
{
    guard(ZovuzDistributionWnd_GFxDelegate::GetZovuzStr);
    const NCInventoryManager* Inventory = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    // Without a console or an inventory the amount falls back to 0, so the script still gets an
    // answer, "0", rather than none.
    const SQWORD Zovuz = Inventory ? Inventory->GetZovuz() : 0;
    // The amount is sent as text to keep all 64 bits. The formatted string is a temporary that
    // lives until the end of this statement, so it still exists while Reply runs.
    Reply(Params, Value(*FString::Printf(TEXT("%I64d"), Zovuz)),
          SMALL_DELEGATE_NAME(ZovuzDistributionWnd_GFxDelegate, GetZovuzStr));
    unguard;
}

void GFxDebug_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, GFxDebugCallbacks);
}

void GFxDebug_GFxDelegate::GetVar(const FxDelegateArgs& Params)
{
    guard(GFxDebug_GFxDelegate::GetVar);
    FString MovieName;
    FString Path = InspectedRoot;
    // The path is optional, but one that is present must convert to text or the call ends without
    // a reply. The count is tested before Params[1] is touched, and a one-argument call keeps the
    // "_root" default.
    if (!Params.GetMovie() || !ReadArgs(Params, MovieName) || (Params.GetArgCount() >= 2 && !GFxValueToFString(Params[1], Path)))
        return;
    // The movie inspected is the one named by the first argument, which need not be the movie that
    // made the call.
    Scaleform::GFx::Movie* Movie = GFxUIManager::GetObj()->GetFlashMovieFromName(MovieName);
    Value Root;
    if (!Movie || !Movie->GetVariable(&Root, "_root"))
        return;
    // The root is already in hand, so it is answered directly; the lookup below searches beneath
    // it and would be looking for a child called "_root".
    if (Path == InspectedRoot)
    {
        Reply(Params, Root, SMALL_DELEGATE_NAME(GFxDebug_GFxDelegate, GetVar));
        return;
    }
    Value Found;
    // A path that leads nowhere gets no reply, the same as an unknown movie name.
    if (GFxValueChildByName(&Found, Root, *Path))
        Reply(Params, Found, SMALL_DELEGATE_NAME(GFxDebug_GFxDelegate, GetVar));
    unguard;
}

void GFxDebug_GFxDelegate::GetChild(const FxDelegateArgs& Params)
{
    guard(GFxDebug_GFxDelegate::GetChild);
    FString Path;
    // The order of the tests matters: the count must be known to be at least 2 before Params[0]
    // and Params[1] are read. The first is the value to search in, the second the path below it.
    if (!Params.GetMovie() || Params.GetArgCount() < 2 || !IsInspectable(Params[0]) || !GFxValueToFString(Params[1], Path))
        return;
    Value Found;
    if (GFxValueChildByName(&Found, Params[0], *Path))
        Reply(Params, Found, SMALL_DELEGATE_NAME(GFxDebug_GFxDelegate, GetChild));
    unguard;
}

void GFxDebug_GFxDelegate::GetChildrenName(const FxDelegateArgs& Params)
{
    guard(GFxDebug_GFxDelegate::GetChildrenName);
    if (!Params.GetMovie() || Params.GetArgCount() < 1 || !IsInspectable(Params[0]))
        return;
    // The visitor gathers text as VisitMembers calls it for each member, so Names.Text is complete
    // only once the visit has returned. A value without members still gets a reply.
    GFxValueNameVisitor Names(false);
    Params[0].VisitMembers(&Names);
    Reply(Params, Value(*Names.Text), SMALL_DELEGATE_NAME(GFxDebug_GFxDelegate, GetChildrenName));
    unguard;
}

void GFxDebug_GFxDelegate::ToString(const FxDelegateArgs& Params)
{
    guard(GFxDebug_GFxDelegate::ToString);
    // Used when the script leaves out the second argument. One that is given but does not convert
    // to a bool ends the call without a reply.
    bool bIncludeAS3 = true;
    if (!Params.GetMovie() || Params.GetArgCount() < 1 || (Params.GetArgCount() >= 2 && !GFxValueToBool(Params[1], bIncludeAS3)))
        return;
    // There is no IsInspectable test here, since plain values such as numbers and strings can be
    // turned into text as well.
    Reply(Params, Value(*GFxValueToString(Params[0], bIncludeAS3, false)),
          SMALL_DELEGATE_NAME(GFxDebug_GFxDelegate, ToString));
    unguard;
}

void LuckyGameWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, LuckyGameCallbacks);
}

void LuckyGameWnd_GFxDelegate::RequestLuckyGamePlay(const FxDelegateArgs& Params)
{
    guard(LuckyGameWnd_GFxDelegate::RequestLuckyGamePlay);
    INT First = 0;
    INT Second = 0;
    UNetworkHandler* Network = ConsoleNetwork();
    // Both ints must be read before the request leaves; they are sent in the order in which the
    // script passed them.
    if (Params.GetMovie() && ReadArgs(Params, First, Second) && Network)
        Network->RequestWithValues(TEXT("RequestLuckyGamePlay"), First, Second);
    unguard;
}

void LuckyGameWnd_GFxDelegate::GetLuckyGameResult(const FxDelegateArgs& Params)
{
    guard(LuckyGameWnd_GFxDelegate::GetLuckyGameResult);
    // A missing console gives no reply at all, which differs from a result without rewards: that
    // one is answered with an empty array.
    if (!Params.GetMovie() || !GConsoleWnd)
        return;
    // Reads the result that the console already holds. No request is sent, so RequestLuckyGamePlay
    // and the server's answer have to come first for there to be something new to show.
    const FLuckyGameResult& Result = GConsoleWnd->GetLuckyGameResult();
    Value Rewards = NewArray(Params);
    // The same index is used for reading and writing, so the script's array keeps the order of the
    // rewards and has no gaps.
    for (INT Index = 0; Index < Result.Rewards.Num(); ++Index)
    {
        const FLuckyGameResultReward& Reward = Result.Rewards[Index];
        // The script reads these fields by name, so the key texts are part of the interface and
        // must change together with the movie.
        Rewards.SetElement(Index, MakeObject(Params, {
                                                         {"RewardType", Value(Reward.RewardType)},
                                                         {"ItemID", Value(Reward.ItemID)},
                                                         {"ItemAmount", Value(Reward.ItemAmount)},
                                                     }));
    }
    Reply(Params, Rewards, SMALL_DELEGATE_NAME(LuckyGameWnd_GFxDelegate, GetLuckyGameResult));
    unguard;
}

void TrainingRoomWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, TrainingRoomCallbacks);
}

// Goes directly to the network handler and needs no console method, whereas ending the room goes
// through the console and is also logged.
void TrainingRoomWnd_GFxDelegate::RequestTrainingRoomStatusUpdate(const FxDelegateArgs& Params)
{
    guard(TrainingRoomWnd_GFxDelegate::RequestTrainingRoomStatusUpdate);
    UNetworkHandler* Network = ConsoleNetwork();
    if (Params.GetMovie() && Network)
        Network->Request(TEXT("RequestTrainingRoomStatusUpdate"));
    unguard;
}

void TrainingRoomWnd_GFxDelegate::RequestTrainingRoomEnd(const FxDelegateArgs& Params)
{
    guard(TrainingRoomWnd_GFxDelegate::RequestTrainingRoomEnd);
    // The movie is required even though no argument is read and no reply is made.
    if (!Params.GetMovie() || !GConsoleWnd)
        return;
    GConsoleWnd->RequestTrainingRoomEnd();
    NoteCalledFunction(TEXT("RequestTrainingRoomEnd"));
    unguard;
}

void FishWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    AcceptCallbacks(Processor, FishCallbacks);
}

void FishWnd_GFxDelegate::RequestAutoFish(const FxDelegateArgs& Params)
{
    guard(FishWnd_GFxDelegate::RequestAutoFish);
    bool bOn = false;
    // The argument count must match exactly: a call with a second argument is dropped, where the
    // ReadArgs callbacks in this file would go by the leading ones. The flag is passed on as it
    // is, so one callback covers both switching on and switching off.
    if (ReadExactArgs(Params, bOn) && GConsoleWnd)
        GConsoleWnd->RequestAutoFish(bOn);
    unguard;
}
