// NConsoleWnd: the player's clan, alliance and war actions to the server, and the server's short
// answers to them (system messages, and the alliance questions as dialogs). The newer clan
// functions travel as client packets. Requests pass their callers' values on unchanged.
#include "Console/NConsoleWnd.h"
#include "Console/ClientPackets.h"
#include "Controls/NCDialogBoxInfo.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"

namespace
{
constexpr INT CreatePledgeFailedMsg = 189;
constexpr INT CreatePledgeDoneMsg = 190;
constexpr INT JoinPledgeFailedMsg = 308;
constexpr INT AskJoinAllyMsg = 527;
constexpr INT StartAllianceWarMsg = 665;
constexpr INT StopAllianceWarMsg = 666;
constexpr INT AskJoinAllyDialog = 37;
constexpr INT StartAllianceWarDialog = 38;
constexpr INT StopAllianceWarDialog = 39;

// An alliance result: the first message when the result is not 0, the second when it is.
struct FAllyResultMessages
{
    // Chosen by a result other than 0. The order matters, since the constants below are filled by
    // position: DismissAllyMessages gives 523 for failure and 524 for success.
    INT Failed;
    INT Done;
};
constexpr FAllyResultMessages DismissAllyMessages = {523, 524};
constexpr FAllyResultMessages JoinAllyMessages = {517, 518};
constexpr FAllyResultMessages OustAllyMessages = {521, 522};
constexpr FAllyResultMessages WithdrawAllyMessages = {519, 520};

// Builds the stack for requests that send a number first and a text second. Requests with the text
// first fill their own stack, because the order of the values is part of the request.
// SQWORD{Value} widens the number to the 64-bit type used for numbers on these stacks.
QvParamStack StackOf(INT Value, const FString& Text)
{
    QvParamStack Stack;
    Stack.PushBack(SQWORD{Value});
    Stack.PushBack(Text);
    return Stack;
}

// The alliance war question with both texts, or its answer at once (the second text, or 0, and
// -1) when one is missing.
void AskAllianceWar(NConsoleWnd& Console, const TCHAR* First, const TCHAR* Second, INT DialogID, INT Message,
                    UBOOL bProgress, INT (NConsoleWnd::*Reply)(QvParamStack&))
{
    // Both texts are needed to show the question. After ShowDialogBox the function returns at
    // once, so no automatic reply is sent for a question that was shown.
    if (First && Second)
    {
        NCDialogBoxInfo Info;
        Info.DialogID = DialogID;
        Info.SetMessage(Message);
        Info.SetTarget(First, Second, nullptr);
        // The second text is also kept as the dialog's reserved value; it is the same text that
        // the immediate answer below puts first.
        Info.SetReserved(Second);
        Info.bFirstDialog = 0;
        Info.bShowProgress = bProgress;
        Console.ShowDialogBox(&Info);
        return;
    }
    // The immediate answer always has two values. With only the second text present, say "Red", it
    // is "Red", -1; with the second missing it is 0, -1, even if the first was given. The 0 holds
    // the place of the text so that -1 stays in second position.
    QvParamStack Answer;
    if (Second)
        Answer.PushBack(Second);
    else
        Answer.PushBack(SQWORD{0});
    Answer.PushBack(SQWORD{-1});
    (Console.*Reply)(Answer);
}
}

// Gives 0 when there is no engine. Call is a single macro parameter, which works because the
// commas of the calls lie inside their parentheses; a bare braced list with commas would need a
// variadic macro.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

void NConsoleWnd::ReceivePledgeExtendedInfo(QvParamStack&)
{
}

void NConsoleWnd::ReceiveCreatePledge(INT Result)
{
    guard(NConsoleWnd::ReceiveCreatePledge);
    // Here 0 means success: it shows message 190, while any other result shows 189.
    AddSystemMessage(Result ? CreatePledgeFailedMsg : CreatePledgeDoneMsg);
    unguard;
}

// The sense is the reverse of ReceiveCreatePledge: 0 is the failure and shows a message, and any
// other result stays silent here.
void NConsoleWnd::ReceiveJoinPledge(SQWORD Result)
{
    guard(NConsoleWnd::ReceiveJoinPledge);
    // Only the low 32 bits decide. A value of 0x100000000 therefore counts as 0 and shows the
    // failure message, whereas -1 becomes 0xFFFFFFFF and does not.
    if (static_cast<DWORD>(Result) == 0)
        AddSystemMessage(JoinPledgeFailedMsg);
    unguard;
}

// Turns an alliance invitation into a dialog, or declines it at once when the inviter's user data
// is not available.
void NConsoleWnd::ReceiveAskJoinAlly(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveAskJoinAlly);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveAskJoinAlly"));
    // The reads must follow the registered format "itit": a number, a text, a number that is
    // skipped, and a text. Dropping Skip would make the last read meet the number instead of the
    // second text.
    const INT InviterID = Values.ReadInt();
    const FString First = Values.ReadText();
    Values.Skip();
    const FString Second = Values.ReadText();
    // Checked once after all reads. A stack that did not fit ends here, with neither a dialog nor
    // a reply.
    if (!Values.IsValid())
        return;
    // Without data for the inviter no question is shown. The single 0 sent through AnswerJoinAlly
    // is the refusal, so the server still gets an answer.
    if (!GetUserDataInfo(InviterID))
    {
        QvParamStack Decline;
        Decline.PushBack(SQWORD{0});
        AnswerJoinAlly(Decline);
        return;
    }
    NCDialogBoxInfo Info;
    Info.DialogID = AskJoinAllyDialog;
    Info.SetMessage(AskJoinAllyMsg);
    // Passes raw pointers into First and Second, which live until the end of this function and so
    // outlast the ShowDialogBox call.
    Info.SetTarget(*First, *Second, nullptr);
    Info.bFirstDialog = 0;
    Info.bShowProgress = 1;
    ShowDialogBox(&Info);
    unguard;
}

void NConsoleWnd::ReceiveDismissAlly(INT Result)
{
    guard(NConsoleWnd::ReceiveDismissAlly);
    AddSystemMessage(Result ? DismissAllyMessages.Failed : DismissAllyMessages.Done);
    unguard;
}

void NConsoleWnd::ReceiveJoinAlly(INT Result)
{
    guard(NConsoleWnd::ReceiveJoinAlly);
    AddSystemMessage(Result ? JoinAllyMessages.Failed : JoinAllyMessages.Done);
    unguard;
}

void NConsoleWnd::ReceiveOustAlly(INT Result)
{
    guard(NConsoleWnd::ReceiveOustAlly);
    AddSystemMessage(Result ? OustAllyMessages.Failed : OustAllyMessages.Done);
    unguard;
}

void NConsoleWnd::ReceiveWithdrawAlly(INT Result)
{
    guard(NConsoleWnd::ReceiveWithdrawAlly);
    AddSystemMessage(Result ? WithdrawAllyMessages.Failed : WithdrawAllyMessages.Done);
    unguard;
}

// Either pointer may be null, which PlayAllianceWar uses for a text the server left out. The start
// question shows progress and the stop question does not; otherwise the two differ only in dialog,
// message and reply method. The spelling Allince is also that of the registered name, so both must
// be changed together or not at all.
void NConsoleWnd::ReceiveStartAllinceWar(const TCHAR* First, const TCHAR* Second)
{
    guard(NConsoleWnd::ReceiveStartAllinceWar);
    AskAllianceWar(*this, First, Second, StartAllianceWarDialog, StartAllianceWarMsg, 1,
                   &NConsoleWnd::ReplyStartAllianceWar);
    unguard;
}

void NConsoleWnd::ReceiveStopAllinceWar(const TCHAR* First, const TCHAR* Second)
{
    guard(NConsoleWnd::ReceiveStopAllinceWar);
    AskAllianceWar(*this, First, Second, StopAllianceWarDialog, StopAllianceWarMsg, 0,
                   &NConsoleWnd::ReplyStopAllianceWar);
    unguard;
}

INT NConsoleWnd::RequestStartAllianceWar(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestStartAllianceWar);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestStartAllianceWar"), Stack));
    unguard;
}

// Sends the reply to the start question. AskAllianceWar calls it through a member pointer when a
// text is missing, so its signature has to stay the same as that of ReplyStopAllianceWar.
INT NConsoleWnd::ReplyStartAllianceWar(QvParamStack& Stack)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("ReplyStartAllianceWar"), Stack));
}

INT NConsoleWnd::RequestStopAllianceWar(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestStopAllianceWar);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestStopAllianceWar"), Stack));
    unguard;
}

INT NConsoleWnd::ReplyStopAllianceWar(QvParamStack& Stack)
{
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("ReplyStopAllianceWar"), Stack));
}

INT NConsoleWnd::RequestSurrenderAllianceWar(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestSurrenderAllianceWar);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestSurrenderAllianceWar"), Stack));
    unguard;
}

INT NConsoleWnd::RequestExPledgeLevelUp()
{
    guard(NConsoleWnd::RequestExPledgeLevelUp);
    return NETWORK_OR_ZERO(Request(TEXT("RequestExPledgeLevelUp")));
    unguard;
}

INT NConsoleWnd::RequestPCCafeCouponUse(const FString& Coupon)
{
    guard(NConsoleWnd::RequestPCCafeCouponUse);
    QvParamStack Stack;
    Stack.PushBack(Coupon);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestPCCafeCouponUse"), Stack));
    unguard;
}

INT NConsoleWnd::RequestPledgeReorganizeMember(QvParamStack& Stack)
{
    guard(NConsoleWnd::RequestPledgeReorganizeMember);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestPledgeReorganizeMember"), Stack));
    unguard;
}

// Two plain numbers go through RequestWithValues, with no stack to build.
INT NConsoleWnd::RequestPledgeWarList(INT First, INT Second)
{
    guard(NConsoleWnd::RequestPledgeWarList);
    return NETWORK_OR_ZERO(RequestWithValues(TEXT("RequestPledgeWarList"), First, Second));
    unguard;
}

INT NConsoleWnd::RequestPledgeMemberInfo(INT Value, const FString& Name)
{
    guard(NConsoleWnd::RequestPledgeMemberInfo);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestPledgeMemberInfo"), StackOf(Value, Name)));
    unguard;
}

// The name goes before the grade, the opposite of StackOf's order, hence the stack filled by hand.
INT NConsoleWnd::RequestPledgeSetMemberPowerGrade(const FString& MemberName, INT Grade)
{
    guard(NConsoleWnd::RequestPledgeSetMemberPowerGrade);
    QvParamStack Stack;
    Stack.PushBack(MemberName);
    Stack.PushBack(SQWORD{Grade});
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestPledgeSetMemberPowerGrade"), Stack));
    unguard;
}

INT NConsoleWnd::RequestPledgeMemberPowerInfo(INT Value, const FString& Name)
{
    guard(NConsoleWnd::RequestPledgeMemberPowerInfo);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestPledgeMemberPowerInfo"), StackOf(Value, Name)));
    unguard;
}

INT NConsoleWnd::RequestPledgePowerGradeList()
{
    guard(NConsoleWnd::RequestPledgePowerGradeList);
    return NETWORK_OR_ZERO(Request(TEXT("RequestPledgePowerGradeList")));
    unguard;
}

// Sends three values in the order Mode, Sponsor, Apprentice: StackOf places the first two and the
// last is pushed behind them.
INT NConsoleWnd::RequestPledgeSetAcademyMasterPupil(INT Mode, const FString& Sponsor, const FString& Apprentice)
{
    guard(NConsoleWnd::RequestPledgeSetAcademyMasterPupil);
    QvParamStack Stack = StackOf(Mode, Sponsor);
    Stack.PushBack(Apprentice);
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestPledgeSetAcademyMasterPupil"), Stack));
    unguard;
}

INT NConsoleWnd::RequestWithDrawalPledge()
{
    guard(NConsoleWnd::RequestWithDrawalPledge);
    return NETWORK_OR_ZERO(Request(TEXT("RequestWithDrawalPledge")));
    unguard;
}

// As in RequestPledgeSetMemberPowerGrade, the text goes first and the number second.
INT NConsoleWnd::RequestJoinPledgeByName(const FString& Name, INT Value)
{
    guard(NConsoleWnd::RequestJoinPledgeByName);
    QvParamStack Stack;
    Stack.PushBack(Name);
    Stack.PushBack(SQWORD{Value});
    return NETWORK_OR_ZERO(RequestWithStack(TEXT("RequestJoinPledgeByName"), Stack));
    unguard;
}

// The requests whose values travel in their callers' stacks, each under its own name.
#define STACK_REQUEST(Name)                                                                        \
    INT NConsoleWnd::Name(QvParamStack& Stack) { return NETWORK_OR_ZERO(RequestWithStack(TEXT(#Name), Stack)); }
// The name in each line becomes both the method and, through #Name, the text of the request, so
// renaming a method here also changes what is sent. The caller must have the stack filled in the
// order the request expects, as nothing checks it here. AnswerJoinAlly is also called by
// ReceiveAskJoinAlly to decline an invitation.
STACK_REQUEST(RequestJoinPledge)
STACK_REQUEST(RequestSurrenderPersonally)
STACK_REQUEST(RequestSurrenderPledgeWar)
STACK_REQUEST(RequestReplyStopPledgeWar)
STACK_REQUEST(RequestStopPledgeWar)
STACK_REQUEST(RequestReplyStartPledgeWar)
STACK_REQUEST(RequestPledgeWar)
STACK_REQUEST(RequestOustPledgeMember)
STACK_REQUEST(RequestAnswerJoinPledge)
STACK_REQUEST(AnswerJoinAlly)
STACK_REQUEST(RequestAllyCommandWithName)
#undef STACK_REQUEST

INT NConsoleWnd::RequestAllyCommandA()
{
    return NETWORK_OR_ZERO(Request(TEXT("RequestAllyCommandA")));
}

INT NConsoleWnd::RequestAllyCommandB()
{
    return NETWORK_OR_ZERO(Request(TEXT("RequestAllyCommandB")));
}

namespace
{
// Works for any packet type with an nValue member. Being a free function, it reaches the engine
// through GetEngine instead of NETWORK_OR_ZERO, which names the member m_pEngine. Without an
// engine the filled packet is dropped and the result is 0.
template <typename TPacket>
INT SendValuePacket(NConsoleWnd& Console, const TCHAR* Request, INT Value)
{
    TPacket Packet;
    Packet.nValue = Value;
    return Console.GetEngine() ? Console.GetEngine()->GetNetworkHandler()->SendPacket(Request, Packet) : 0;
}

// The counterpart for packets with nFirst and nSecond. The two values keep their order, and a
// missing engine again gives 0.
template <typename TPacket>
INT SendPairPacket(NConsoleWnd& Console, const TCHAR* Request, INT First, INT Second)
{
    TPacket Packet;
    Packet.nFirst = First;
    Packet.nSecond = Second;
    return Console.GetEngine() ? Console.GetEngine()->GetNetworkHandler()->SendPacket(Request, Packet) : 0;
}
}

// Fills its packet by hand because it carries a text beside the number, which neither packet
// helper can set. Flag travels in nValue.
INT NConsoleWnd::RequestExPledgeAnnounceSet(const FString& Announcement, INT Flag)
{
    guard(NConsoleWnd::RequestExPledgeAnnounceSet);
    qv::C_EX_PLEDGE_ANNOUNCE_SET Packet;
    Packet.strAnnounce = Announcement;
    Packet.nValue = Flag;
    return NETWORK_OR_ZERO(SendPacket(TEXT("RequestExPledgeAnnounceSet"), Packet));
    unguard;
}

// The packet requests of one or two int values, each filling its own packet type.
#define VALUE_PACKET_REQUEST(Name, Packet)                                                         \
    INT NConsoleWnd::Name(INT Value) { return SendValuePacket<qv::Packet>(*this, TEXT(#Name), Value); }
#define PAIR_PACKET_REQUEST(Name, Packet)                                                          \
    INT NConsoleWnd::Name(INT First, INT Second)                                                   \
    {                                                                                              \
        return SendPairPacket<qv::Packet>(*this, TEXT(#Name), First, Second);                      \
    }
// The first argument is the method name and the request text, the second the packet type within
// qv. The macro must fit the packet: a type without nValue does not compile with
// VALUE_PACKET_REQUEST, nor one without nFirst and nSecond with PAIR_PACKET_REQUEST.
VALUE_PACKET_REQUEST(RequestExPledgeAnnounce, C_EX_PLEDGE_ANNOUNCE)
PAIR_PACKET_REQUEST(RequestExPledgeItemBuy, C_EX_PLEDGE_ITEM_BUY)
VALUE_PACKET_REQUEST(RequestExPledgeItemInfo, C_EX_PLEDGE_ITEM_INFO)
VALUE_PACKET_REQUEST(RequestExPledgeItemActivate, C_EX_PLEDGE_ITEM_ACTIVATE)
VALUE_PACKET_REQUEST(RequestExPledgeItemList, C_EX_PLEDGE_ITEM_LIST)
PAIR_PACKET_REQUEST(RequestExPledgeSkillActivate, C_EX_PLEDGE_SKILL_ACTIVATE)
PAIR_PACKET_REQUEST(RequestExPledgeSkillInfo, C_EX_PLEDGE_SKILL_INFO)
VALUE_PACKET_REQUEST(RequestExPledgeMasteryReset, C_EX_PLEDGE_MASTERY_RESET)
VALUE_PACKET_REQUEST(RequestExPledgeMasterySet, C_EX_PLEDGE_MASTERY_SET)
VALUE_PACKET_REQUEST(RequestExPledgeMasteryInfo, C_EX_PLEDGE_MASTERY_INFO)
VALUE_PACKET_REQUEST(RequestExPledgeContributionReward, C_EX_PLEDGE_CONTRIBUTION_REWARD)
VALUE_PACKET_REQUEST(RequestExPledgeContributionInfo, C_EX_PLEDGE_CONTRIBUTION_INFO)
VALUE_PACKET_REQUEST(RequestExPledgeContributionRank, C_EX_PLEDGE_CONTRIBUTION_RANK)
#undef VALUE_PACKET_REQUEST
#undef PAIR_PACKET_REQUEST

namespace
{
// The alliance war questions as the engine's message gives them: two texts, either of which the
// server may leave out (a number in its place), so that the question is answered at once.
void PlayAllianceWar(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name,
                     void (NConsoleWnd::*Receiver)(const TCHAR*, const TCHAR*))
{
    // The two reads take the values in order and record whether each was a text. A number followed
    // by "Red" leads to nullptr and "Red", which AskAllianceWar answers with "Red", -1. If the
    // stack does not fit, the receiver is not called and no answer goes out.
    NCReceiverValues Values(Stack, Name);
    FString First;
    FString Second;
    const UBOOL bFirst = Values.ReadOptionalText(First);
    const UBOOL bSecond = Values.ReadOptionalText(Second);
    if (Values.IsValid())
        (Console.*Receiver)(bFirst ? *First : nullptr, bSecond ? *Second : nullptr);
}

// Registers the receivers during static initialization, through the lambda that initializes this
// constant. StackReceiver entries state their format themselves, and it must agree with what the
// method reads, as "itit" does for ReceiveAskJoinAlly; ArgsReceiver entries are given only a name.
const UBOOL PledgeReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             StackReceiver<&NConsoleWnd::ReceivePledgeExtendedInfo>(TEXT("ReceivePledgeExtendedInfo"), TEXT("+")),
             ArgsReceiver<&NConsoleWnd::ReceiveCreatePledge>(TEXT("ReceiveCreatePledge")),
             ArgsReceiver<&NConsoleWnd::ReceiveJoinPledge>(TEXT("ReceiveJoinPledge")),
             StackReceiver<&NConsoleWnd::ReceiveAskJoinAlly>(TEXT("ReceiveAskJoinAlly"), TEXT("itit")),
             ArgsReceiver<&NConsoleWnd::ReceiveDismissAlly>(TEXT("ReceiveDismissAlly")),
             ArgsReceiver<&NConsoleWnd::ReceiveJoinAlly>(TEXT("ReceiveJoinAlly")),
             ArgsReceiver<&NConsoleWnd::ReceiveOustAlly>(TEXT("ReceiveOustAlly")),
             ArgsReceiver<&NConsoleWnd::ReceiveWithdrawAlly>(TEXT("ReceiveWithdrawAlly")),
             FReceiverEntry{TEXT("ReceiveStartAllinceWar"), TEXT("+"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name) {
                                // The war questions go through PlayAllianceWar since a left-out
                                // text has to become a null pointer before the receiver is called.
                                // Their entries name FReceiverEntry explicitly, with a lambda that
                                // captures nothing and gets the console, stack and name as
                                // arguments.
                                PlayAllianceWar(Console, Stack, Name, &NConsoleWnd::ReceiveStartAllinceWar);
                            }},
             FReceiverEntry{TEXT("ReceiveStopAllinceWar"), TEXT("+"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name) {
                                PlayAllianceWar(Console, Stack, Name, &NConsoleWnd::ReceiveStopAllinceWar);
                            }},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
