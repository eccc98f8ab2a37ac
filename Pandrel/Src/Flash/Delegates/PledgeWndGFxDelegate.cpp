// The clan window's callback set: its registration order and the callbacks that send requests.
#include "GlobalDelegateSupport.h"

#include "Globals.h"
#include "ParamStack.h"
#include "Flash/PledgeWndGFxDelegate.h"
#include "Console/NConsoleWnd.h"
#include "Window/NWndUtil.h"

#include <algorithm>

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

namespace
{
// One registration entry: Accept passes both fields to the processor unchanged. The names are
// string literals, so the pointers stay valid for the whole run.
struct FPledgeCallback
{
    const char* Name;
    FxDelegateHandler::CallbackFn Function;
};

using P = PledgeWnd_GFxDelegate;

// The set's names in the order the clan window registers them.
const FPledgeCallback PledgeCallbacks[] = {
    {"GetPledgeMemberInfo", &P::GetPledgeMemberInfo},
    {"GetPledgeGradeList", &P::GetPledgeGradeList},
    {"RequestPledgeChangeGrade", &P::RequestPledgeChangeGrade},
    {"RequestPledgeLeave", &P::RequestPledgeLeave},
    {"RequestPledgeExpelMember", &P::RequestPledgeExpelMember},
    {"RequestPledgeAskJoint", &P::RequestPledgeAskJoint},
    {"RequestPledgeAskJointByName", &P::RequestPledgeAskJointByName},
    {"RequestPledgeWarList", &P::RequestPledgeWarList},
    {"RequestPledgeDeclareWar", &P::RequestPledgeDeclareWar},
    {"RequestPledgeWithdrawWar", &P::RequestPledgeWithdrawWar},
    {"RequestPledgeReorganizeMember", &P::RequestPledgeReorganizeMember},
    {"RequestPledgeRegisterCrest", &P::RequestPledgeRegisterCrest},
    {"RequestPledgeUnregisterCrest", &P::RequestPledgeUnregisterCrest},
    {"RequestPledgeRegisterEmblem", &P::RequestPledgeRegisterEmblem},
    {"RequestPledgeUnregisterEmblem", &P::RequestPledgeUnregisterEmblem},
    {"HasPledgeCrest", &P::HasPledgeCrest},
    {"HasPledgeEmblem", &P::HasPledgeEmblem},
    {"HasAllyCrest", &P::HasAllyCrest},
    {"RequestPledgeChangeNickName", &P::RequestPledgeChangeNickName},
    {"GetPledgeName", &P::GetPledgeName},
    {"GetPledgeNameValue", &P::GetPledgeNameValue},
    {"RequestPledgeAuth", &P::RequestPledgeAuth},
    {"RequestEditPledgeAuth", &P::RequestEditPledgeAuth},
    {"RequestPledgeMemberAuth", &P::RequestPledgeMemberAuth},
    {"RequestPledgeBonusOpen", &P::RequestPledgeBonusOpen},
    {"RequestPledgeBonusReward", &P::RequestPledgeBonusReward},
    {"RequestPledgeBonusRewardList", &P::RequestPledgeBonusRewardList},
    {"IsUserPledgeBonus", &P::IsUserPledgeBonus},
    {"GetPledgeInfo", &P::GetPledgeInfo},
    {"GetPledgeSkillList", &P::GetPledgeSkillList},
    {"GetPledgeSkillLevel", &P::GetPledgeSkillLevel},
    {"GetAllianceName", &P::GetAllianceName},
    {"GetCrestTexture", &P::GetCrestTexture},
    {"GetEmblemTexture", &P::GetEmblemTexture},
    {"GetAllianceCrestTexture", &P::GetAllianceCrestTexture},
    {"RequestDeletePledgeCrest", &P::RequestDeletePledgeCrest},
    // The window's script spells this name without the second "E".
    {"RequestDeletePledgemblem", &P::RequestDeletePledgeEmblem},
    {"RequestDeleteAllyCrest", &P::RequestDeleteAllyCrest},
    {"RequestPledgeContributionRank", &P::RequestPledgeContributionRank},
    {"RequestPledgeContributionInfo", &P::RequestPledgeContributionInfo},
    {"RequestPledgeContributionReward", &P::RequestPledgeContributionReward},
    {"GetCastleName", &P::GetCastleName},
    {"GetInZoneNameWithZoneID", &P::GetInZoneNameWithZoneID},
    {"RequestPledgeLevelUp", &P::RequestPledgeLevelUp},
    {"RequestPledgeMasteryInfo", &P::RequestPledgeMasteryInfo},
    {"RequestPledgeMasterySet", &P::RequestPledgeMasterySet},
    {"RequestPledgeMasteryReset", &P::RequestPledgeMasteryReset},
    {"RequestExPledgeSkillInfo", &P::RequestExPledgeSkillInfo},
    {"RequestExPledgeSkillActivate", &P::RequestExPledgeSkillActivate},
    {"RequestExPledgeAnnounce", &P::RequestExPledgeAnnounce},
    {"RequestExPledgeAnnounceSet", &P::RequestExPledgeAnnounceSet},
    {"GetPledgeMasteryInfo", &P::GetPledgeMasteryInfo},
    {"GetPledgeLevelDesc", &P::GetPledgeLevelDesc},
    {"GetPledgeDefaultAuth", &P::GetPledgeDefaultAuth},
};

// A stack of one text.
QvParamStack TextStack(const FString& Text)
{
    QvParamStack Stack;
    Stack.PushBack(Text);
    return Stack;
}

// A crest or emblem file chosen for upload: the path and 0.
QvParamStack FileStack(const FString& Path)
{
    QvParamStack Stack = TextStack(Path);
    // The entry's position matters: the path comes first and the number second. The cast makes the
    // literal a 64-bit integer, the same type the other numbers in this file are pushed as.
    Stack.PushBack(static_cast<SQWORD>(0));
    return Stack;
}

// The console's request with the call's first argument as a one-text stack.
void SendNamed(const FxDelegateArgs& Params, INT (NConsoleWnd::*Request)(QvParamStack&))
{
    FString Name;
    // A missing or unreadable text, or no console, drops the call before a stack is built; the
    // script gets no answer.
    if (!ReadArgs(Params, Name) || !GConsoleWnd)
        return;
    // The stack needs a name of its own because the request takes a non-const reference, which
    // cannot bind to the temporary that TextStack returns.
    QvParamStack Stack = TextStack(Name);
    (GConsoleWnd->*Request)(Stack);
}

// The console's request with the call's first argument as a file stack.
void SendFile(const FxDelegateArgs& Params, void (NConsoleWnd::*Request)(QvParamStack&))
{
    // This mirrors SendNamed but takes requests that return void; a member pointer's type includes
    // its return type, so one of these helpers cannot accept the other's requests.
    FString Path;
    if (!ReadArgs(Params, Path) || !GConsoleWnd)
        return;
    // As in SendNamed, a named stack is needed for the non-const reference.
    QvParamStack Stack = FileStack(Path);
    (GConsoleWnd->*Request)(Stack);
}

// The console's request of no values, and of one int read from the call's first argument.
template <typename R>
void Send(R (NConsoleWnd::*Request)())
{
    // R is deduced from the request, so requests with different return types fit the same helper.
    // The result is discarded.
    if (GConsoleWnd)
        (GConsoleWnd->*Request)();
}

// The read takes the first argument and does not insist on the count, unlike the two helpers after
// it, which refuse a call with extra arguments.
void SendInt(const FxDelegateArgs& Params, INT (NConsoleWnd::*Request)(INT))
{
    INT Number = 0;
    if (ReadArgs(Params, Number) && GConsoleWnd)
        (GConsoleWnd->*Request)(Number);
}

// The console's request of two ints: the call has exactly those two.
void SendIntPair(const FxDelegateArgs& Params, INT (NConsoleWnd::*Request)(INT, INT))
{
    INT First = 0;
    INT Second = 0;
    // Both numbers must be present and nothing more: a call with one or three arguments sends
    // nothing, so no request goes out with a leftover 0 in place of a missing value.
    if (ReadExactArgs(Params, First, Second) && GConsoleWnd)
        (GConsoleWnd->*Request)(First, Second);
}

// The console's request of an int and a text: the call has exactly those two.
void SendIntText(const FxDelegateArgs& Params, INT (NConsoleWnd::*Request)(INT, const FString&))
{
    // The order is fixed: the number comes first, then the text. RequestPledgeChangeGrade takes
    // them the other way round and so reads its arguments itself.
    INT Number = 0;
    FString Text;
    if (ReadExactArgs(Params, Number, Text) && GConsoleWnd)
        (GConsoleWnd->*Request)(Number, Text);
}

// The two modes of RequestPledgePower. The query is sent with a null privilege array, the set with
// an array of PrivilegeCount flags.
constexpr INT PrivilegeQuery = 1;
constexpr INT PrivilegeSet = 2;
}

void PledgeWnd_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    // The table is walked from first to last, so its order is the order in which the processor
    // sees the names. A new callback needs an entry there; declaring the method is not enough.
    for (const FPledgeCallback& Callback : PledgeCallbacks)
        Processor.Process(Callback.Name, Callback.Function);
}

void PledgeWnd_GFxDelegate::GetPledgeMemberInfo(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetPledgeMemberInfo);
    // The script passes the int before the text, and both are required.
    SendIntText(Params, &NConsoleWnd::RequestPledgeMemberInfo);
    unguard;
}

void PledgeWnd_GFxDelegate::GetPledgeGradeList(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::GetPledgeGradeList);
    Send(&NConsoleWnd::RequestPledgePowerGradeList);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeChangeGrade(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeChangeGrade);
    FString Member;
    INT Grade = 0;
    // The member's name comes first and the grade second. The grade is not checked for range here.
    if (ReadExactArgs(Params, Member, Grade) && GConsoleWnd)
        GConsoleWnd->RequestPledgeSetMemberPowerGrade(Member, Grade);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeLeave(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeLeave);
    Send(&NConsoleWnd::RequestWithDrawalPledge);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeExpelMember(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeExpelMember);
    // The first argument is the text that goes into the stack; it is forwarded as it is, even when
    // empty.
    SendNamed(Params, &NConsoleWnd::RequestOustPledgeMember);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeAskJoint(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeAskJoint);
    INT TargetID = 0;
    // The id starts at 0, and values of 0 or less are refused, so no join request is sent without
    // a target.
    if (!ReadArgs(Params, TargetID) || TargetID <= 0 || !GConsoleWnd)
        return;
    QvParamStack Stack;
    // The request takes its target from the stack, where numbers are held as 64-bit values, hence
    // the widening from INT.
    Stack.PushBack(static_cast<SQWORD>(TargetID));
    GConsoleWnd->RequestJoinPledge(Stack);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeAskJointByName(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeAskJointByName);
    FString Name;
    // This variant takes the text directly instead of in a stack, and its second argument is fixed
    // at 0. An empty name is not filtered out.
    if (ReadArgs(Params, Name) && GConsoleWnd)
        GConsoleWnd->RequestJoinPledgeByName(Name, 0);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeReorganizeMember(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeReorganizeMember);
    INT First = 0;
    FString FirstName;
    INT Second = 0;
    FString SecondName;
    // All four arguments must be there in this order and with no others; a partial call sends
    // nothing.
    if (!ReadExactArgs(Params, First, FirstName, Second, SecondName) || !GConsoleWnd)
        return;
    QvParamStack Stack;
    // The stack repeats the order of the arguments: a call with (1, "A", 2, "B") pushes 1, "A", 2,
    // "B". The entries carry no names, so swapping two pushes would change the meaning of the
    // request.
    Stack.PushBack(static_cast<SQWORD>(First));
    Stack.PushBack(FirstName);
    Stack.PushBack(static_cast<SQWORD>(Second));
    Stack.PushBack(SecondName);
    GConsoleWnd->RequestPledgeReorganizeMember(Stack);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeChangeNickName(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeChangeNickName);
    FString Member;
    FString Nickname;
    // The check sees the nickname as the script passed it, line breaks included. A refused
    // nickname ends the call silently, so any message to the player has to come from elsewhere.
    if (!ReadExactArgs(Params, Member, Nickname) || !NWndUtil::IsValidNickname(Nickname) || !GConsoleWnd)
        return;
    QvParamStack Stack = TextStack(Member);
    // Line breaks are taken out for the request, so "ab\ncd" is sent as "abcd". The member's name
    // was pushed first and must stay in front of the nickname.
    Stack.PushBack(Nickname.Substitute(TEXT("\n"), TEXT("")));
    GConsoleWnd->RequestGiveNickName(Stack);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeAuth(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeAuth);
    INT Grade = 0;
    // Grade 0 is accepted here, although GetPledgeDefaultAuth starts at 1. A query carries no
    // flags, hence the null pointer.
    if (ReadArgs(Params, Grade) && Grade >= 0 && GConsoleWnd)
        GConsoleWnd->RequestPledgePower(Grade, PrivilegeQuery, nullptr);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestEditPledgeAuth(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestEditPledgeAuth);
    INT Grade = 0;
    // The order of the tests matters: the count of 2 is confirmed before Params[1] is touched, and
    // IsArray before its size and elements are read. Only the lower bound of the grade is checked.
    if (Params.GetArgCount() != 2 || !ReadArgs(Params, Grade) || Grade < 0 || !Params[1].IsArray() || !GConsoleWnd)
        return;
    // Starting from zeros means that privileges beyond the end of the script's array are sent as
    // off.
    BYTE Privileges[PrivilegeCount] = {};
    // The limit protects the fixed buffer from a longer array, whose extra elements are ignored,
    // and keeps a shorter one from being read past its end.
    const INT Taken = std::min(Params[1].GetArraySize(), PrivilegeCount);
    for (INT Index = 0; Index < Taken; ++Index)
    {
        Value Element;
        INT Flag = 0;
        // The chain yields a bool, so what is stored is exactly 0 or 1: an element of 5 becomes 1.
        // An element that cannot be fetched or converted counts as 0 and does not abort the
        // request.
        Privileges[Index] = Params[1].GetElement(Index, &Element) && GFxValueToInt(Element, Flag) && Flag != 0;
    }
    // The request carries the grade's full set, not just the changes. An array [1, 0, 1] sends
    // positions 0 and 2 as on and the rest as off, so the script has to pass all the flags it
    // wants to keep.
    GConsoleWnd->RequestPledgePower(Grade, PrivilegeSet, Privileges);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeMemberAuth(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeMemberAuth);
    // The arguments are the same int and text as for GetPledgeMemberInfo; only the request
    // differs.
    SendIntText(Params, &NConsoleWnd::RequestPledgeMemberPowerInfo);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeWarList(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeWarList);
    // Neither number is checked for range here; SendIntPair tests just that there are exactly two.
    SendIntPair(Params, &NConsoleWnd::RequestPledgeWarList);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeDeclareWar(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeDeclareWar);
    // The war requests name the other clan by text, so they go through the one-text stack and not
    // through an id.
    SendNamed(Params, &NConsoleWnd::RequestPledgeWar);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeWithdrawWar(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeWithdrawWar);
    SendNamed(Params, &NConsoleWnd::RequestStopPledgeWar);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeRegisterCrest(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeRegisterCrest);
    // The script passes just the path; FileStack adds the trailing 0 that goes with it.
    SendFile(Params, &NConsoleWnd::RequestSetPledgeCrest);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeUnregisterCrest(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeUnregisterCrest);
    // RequestDeletePledgeCrest sends this same request, so the script can reach it under two
    // names. A change to one of the methods should be weighed against the other.
    Send(&NConsoleWnd::RequestDelPledgeCrest);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeRegisterEmblem(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeRegisterEmblem);
    SendFile(Params, &NConsoleWnd::RequestSetPledgeEmblem);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeUnregisterEmblem(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeUnregisterEmblem);
    // The emblem too has two names for one request: this one and RequestDeletePledgeEmblem.
    Send(&NConsoleWnd::RequestDelPledgeEmblem);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestDeletePledgeCrest(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestDeletePledgeCrest);
    Send(&NConsoleWnd::RequestDelPledgeCrest);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestDeletePledgeEmblem(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestDeletePledgeEmblem);
    // The script reaches this method as "RequestDeletePledgemblem", the spelling used in the
    // table, so searching the script for the method's name will not find its callers.
    Send(&NConsoleWnd::RequestDelPledgeEmblem);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestDeleteAllyCrest(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestDeleteAllyCrest);
    // Unlike the crest and the emblem, the alliance crest can only be deleted through this set;
    // the table has no callback that registers one.
    Send(&NConsoleWnd::RequestDelAllyCrest);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeBonusOpen(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeBonusOpen);
    Send(&NConsoleWnd::RequestPledgeBonusOpen);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeBonusReward(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeBonusReward);
    // The number is passed on without a range check, and further arguments are ignored.
    SendInt(Params, &NConsoleWnd::RequestPledgeBonusReward);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeBonusRewardList(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeBonusRewardList);
    Send(&NConsoleWnd::RequestPledgeBonusRewardList);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeContributionRank(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeContributionRank);
    bool bFlag = false;
    // The flag is read as a boolean and turned into 1 or 0 for the request. The initial false is
    // never sent by itself, because a failed read stops the call.
    if (ReadArgs(Params, bFlag) && GConsoleWnd)
        GConsoleWnd->RequestExPledgeContributionRank(bFlag ? 1 : 0);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeContributionInfo(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeContributionInfo);
    // The request takes one argument, fixed at 0 here, so it does not fit Send, which handles
    // requests without parameters; that is why the console is tested directly.
    if (GConsoleWnd)
        GConsoleWnd->RequestExPledgeContributionInfo(0);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeContributionReward(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeContributionReward);
    SendInt(Params, &NConsoleWnd::RequestExPledgeContributionReward);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeLevelUp(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeLevelUp);
    Send(&NConsoleWnd::RequestExPledgeLevelUp);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeMasteryInfo(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeMasteryInfo);
    // As with the contribution info, the fixed 0 rules out Send, and arguments from the script are
    // ignored.
    if (GConsoleWnd)
        GConsoleWnd->RequestExPledgeMasteryInfo(0);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeMasterySet(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeMasterySet);
    // The script's number goes to the request unchecked; whether the mastery can be set is not
    // tested on this path.
    SendInt(Params, &NConsoleWnd::RequestExPledgeMasterySet);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestPledgeMasteryReset(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestPledgeMasteryReset);
    // The script cannot choose what is reset: the argument is fixed at 0 and anything it passes is
    // ignored.
    if (GConsoleWnd)
        GConsoleWnd->RequestExPledgeMasteryReset(0);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestExPledgeSkillInfo(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestExPledgeSkillInfo);
    // Both numbers are required, in the order of the request's parameters.
    // RequestExPledgeSkillActivate takes its pair in the same way.
    SendIntPair(Params, &NConsoleWnd::RequestExPledgeSkillInfo);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestExPledgeSkillActivate(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestExPledgeSkillActivate);
    SendIntPair(Params, &NConsoleWnd::RequestExPledgeSkillActivate);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestExPledgeAnnounce(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::RequestExPledgeAnnounce);
    // This asks for the announcement with a fixed 0; changing it goes through
    // RequestExPledgeAnnounceSet.
    if (GConsoleWnd)
        GConsoleWnd->RequestExPledgeAnnounce(0);
    unguard;
}

void PledgeWnd_GFxDelegate::RequestExPledgeAnnounceSet(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::RequestExPledgeAnnounceSet);
    FString Announcement;
    bool bFlag = false;
    // The text comes first and the flag second, and both are required, so a call with the text
    // alone changes nothing. An empty text passes the test and is sent like any other.
    if (ReadExactArgs(Params, Announcement, bFlag) && GConsoleWnd)
        GConsoleWnd->RequestExPledgeAnnounceSet(Announcement, bFlag ? 1 : 0);
    unguard;
}
