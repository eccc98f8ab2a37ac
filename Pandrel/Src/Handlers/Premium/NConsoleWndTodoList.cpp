// The to-do list and one-day rewards: the server's recommended contents, instance zones, pages
// and reward lists become UI events, the rewards' static parts (items, target, level and day
// conditions) coming from the game data; the window's requests; the switch of the window.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PremiumEventIDs.h"
#include "LobbyGlobals.h"

namespace
{
// Recommended contents and instance zones share 20161, with partly different keys; the HTML page
// has its own number.
constexpr INT TodoListEntryEvent = 20161;
constexpr INT TodoListHtmlEvent = 20162;
constexpr INT TodoListRecommandRenewEvent = 20163;
constexpr INT TodoListInzoneRenewEvent = 20164;
constexpr INT TodoListRecommandEndEvent = 20165;
constexpr INT TodoListInzoneEndEvent = 20166;
constexpr INT OneDayRewardListStartEvent = 20170;
constexpr INT OneDayRewardListEvent = 20171;
constexpr INT OneDayRewardListEndEvent = 20172;
constexpr INT OneDayRewardItemListStartEvent = 20173;
constexpr INT OneDayRewardItemEvent = 20174;
constexpr INT OneDayRewardItemListEndEvent = 20175;
// One message, OnReceiveConnectedTimeAndGettableReward, raises both of these.
constexpr INT ConnectedTimeEvent = 20176;
constexpr INT GettableRewardEvent = 20177;

// A to-do entry: listType, then its texts under their keys in order, then priority.
void RaiseTodoEntry(QvParamStack& Stack, const TCHAR* Receiver, INT EventID,
                    std::initializer_list<const TCHAR*> TextKeys, UBOOL bWithPriority)
{
    // Values are read in the order the message carries them, so the order of TextKeys is part of
    // the message layout: swapping two keys would put each text under the other's name.
    NCReceiverValues Values(Stack, Receiver);
    NCParam Param;
    Param.AddParam(TEXT("listType"), Values.ReadInt());
    for (const TCHAR* Key : TextKeys)
        Param.AddParam(Key, Values.ReadText());
    if (bWithPriority)
        Param.AddParam(TEXT("priority"), Values.ReadInt());
    // Validity is asked after the last read, when a failure in any of them is known; a bad message
    // raises no event instead of a half-filled entry.
    if (Values.IsValid())
        ExecuteUIEvent(EventID, Param.GetText());
}
}

// The five keys and the priority, together with listType, make up the seven values of the
// signature "ittttti" in the table at the end.
void NConsoleWnd::OnReceiveTodoListRecommand(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveTodoListRecommand);
    RaiseTodoEntry(Stack, TEXT("NConsoleWnd::OnReceiveTodoListRecommand"), TodoListEntryEvent,
                   {TEXT("typeID"), TEXT("name"), TEXT("time"), TEXT("level"), TEXT("progress")}, 1);
    unguard;
}

// Raises the same event as the recommended entries and also carries five texts, but the third is
// level here and time there. The key lists are therefore not interchangeable.
void NConsoleWnd::OnReceiveTodoListInzone(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveTodoListInzone);
    RaiseTodoEntry(Stack, TEXT("NConsoleWnd::OnReceiveTodoListInzone"), TodoListEntryEvent,
                   {TEXT("typeID"), TEXT("name"), TEXT("level"), TEXT("enterInfo"), TEXT("personNum")}, 1);
    unguard;
}

// An HTML page has two texts and no priority, hence the last argument 0 and the shorter signature
// "itt".
void NConsoleWnd::OnReceiveTodoListHTML(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveTodoListHTML);
    RaiseTodoEntry(Stack, TEXT("NConsoleWnd::OnReceiveTodoListHTML"), TodoListHtmlEvent,
                   {TEXT("typeID"), TEXT("html")}, 0);
    unguard;
}

// The renew and end notices for both lists have no payload; the list they concern is told by the
// event number, so recommended contents and instance zones have separate ones.
void NConsoleWnd::OnReceiveTodoListRecommandRenew()
{
    guard(NConsoleWnd::OnReceiveTodoListRecommandRenew);
    ExecuteUIEvent(TodoListRecommandRenewEvent, FString());
    unguard;
}

void NConsoleWnd::OnReceiveTodoListInzoneRenew()
{
    guard(NConsoleWnd::OnReceiveTodoListInzoneRenew);
    ExecuteUIEvent(TodoListInzoneRenewEvent, FString());
    unguard;
}

void NConsoleWnd::OnReceiveTodoListRecommandEnd()
{
    guard(NConsoleWnd::OnReceiveTodoListRecommandEnd);
    ExecuteUIEvent(TodoListRecommandEndEvent, FString());
    unguard;
}

void NConsoleWnd::OnReceiveTodoListInzoneEnd()
{
    guard(NConsoleWnd::OnReceiveTodoListInzoneEnd);
    ExecuteUIEvent(TodoListInzoneEndEvent, FString());
    unguard;
}

// Opens the reward list. The day and the three remaining times are forwarded as received, with no
// conversion of units.
void NConsoleWnd::OnReceiveOneDayRewardListStart(INT UseInzone, INT ServerDay, INT DayRemainTime, INT WeekRemainTime,
                                                 INT MonthRemainTime)
{
    guard(NConsoleWnd::OnReceiveOneDayRewardListStart);
    RaiseIntKeys(OneDayRewardListStartEvent, {{TEXT("UseInzone"), UseInzone},
                                              {TEXT("ServerDay"), ServerDay},
                                              {TEXT("DayRemainTime"), DayRemainTime},
                                              {TEXT("WeekRemainTime"), WeekRemainTime},
                                              {TEXT("MonthRemainTime"), MonthRemainTime}});
    unguard;
}

void NConsoleWnd::OnReceiveOneDayRewardList(INT ServerID, INT RewardID, const FString& RewardName, INT RewardStatus,
                                            INT CurrentCount, INT MaxCount)
{
    guard(NConsoleWnd::OnReceiveOneDayRewardList);
    const FQvOneDayRewardData* Reward = GQvGameData->GetOneDayRewardSystem(RewardID);
    // A reward that the game data does not know still raises the list event, with an empty string,
    // so a handler must cope with an entry that has no keys at all.
    if (!Reward)
    {
        ExecuteUIEvent(OneDayRewardListEvent, FString());
        return;
    }
    // The range is shown when QuestRangeCount is positive. The flag depends on that count and not
    // on Targets, so it can be 1 while the target below is the default one.
    const INT bShowQuestRange = Reward->QuestRangeCount > 0 ? 1 : 0;
    // The size check keeps an empty Targets from being indexed. The first target is the one used;
    // without a range the default target is sent, so the three coordinate keys are present either
    // way.
    const FQvOneDayRewardTarget Target =
        bShowQuestRange && Reward->Targets.Num() > 0 ? Reward->Targets[0] : FQvOneDayRewardTarget{};
    NCParam Param;
    Param.AddParam(TEXT("serverID"), ServerID);
    Param.AddParam(TEXT("rewardID"), RewardID);
    Param.AddParam(TEXT("rewardName"), RewardName);
    Param.AddParam(TEXT("rewardStatus"), RewardStatus);
    Param.AddParam(TEXT("CurrentCount"), CurrentCount);
    Param.AddParam(TEXT("MaxCount"), MaxCount);
    Param.AddParam(TEXT("ShowQuestRange"), bShowQuestRange);
    Param.AddParam(TEXT("TargetX"), static_cast<FLOAT>(Target.X));
    Param.AddParam(TEXT("TargetY"), static_cast<FLOAT>(Target.Y));
    Param.AddParam(TEXT("TargetZ"), static_cast<FLOAT>(Target.Z));
    Param.AddParam(TEXT("ResetPeriod"), Reward->ResetPeriod);
    Param.AddParam(TEXT("CanConditionLvMin"), Reward->MinLevel);
    Param.AddParam(TEXT("CanConditionLvMax"), Reward->MaxLevel);
    Param.AddParam(TEXT("NewEvent"), Reward->NewEvent);
    // The count goes first because the day keys are numbered. They start at 0, unlike the numbered
    // keys of the VIP lists: two days give a count of 2, then CanConditionDay0 and
    // CanConditionDay1.
    Param.AddParam(TEXT("CanConditionDayCount"), Reward->ConditionDays.Num());
    for (INT Index = 0; Index < Reward->ConditionDays.Num(); ++Index)
        Param.AddParam(*FString::Printf(TEXT("CanConditionDay%d"), Index), Reward->ConditionDays[Index]);
    ExecuteUIEvent(OneDayRewardListEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReceiveOneDayRewardListEnd()
{
    guard(NConsoleWnd::OnReceiveOneDayRewardListEnd);
    ExecuteUIEvent(OneDayRewardListEndEvent, FString());
    unguard;
}

void NConsoleWnd::OnReceiveOneDayRewardItemListStart()
{
    guard(NConsoleWnd::OnReceiveOneDayRewardItemListStart);
    ExecuteUIEvent(OneDayRewardItemListStartEvent, FString());
    unguard;
}

// The message carries just the reward's id; its items come from the game data, one event for each.
// An unknown reward raises none, which leaves the list empty between its start and end events.
void NConsoleWnd::OnReceiveOneDayRewardItemList(INT RewardID)
{
    guard(NConsoleWnd::OnReceiveOneDayRewardItemList);
    const FQvOneDayRewardData* Reward = GQvGameData->GetOneDayRewardSystem(RewardID);
    if (!Reward)
        return;
    for (const FQvOneDayRewardItem& Item : Reward->Items)
        RaiseIntKeys(OneDayRewardItemEvent, {{TEXT("classID"), Item.ClassID}, {TEXT("itemCount"), Item.Count}});
    unguard;
}

void NConsoleWnd::OnReceiveOneDayRewardItemListEnd()
{
    guard(NConsoleWnd::OnReceiveOneDayRewardItemListEnd);
    ExecuteUIEvent(OneDayRewardItemListEndEvent, FString());
    unguard;
}

// The five reads follow the signature "iiiil" and are finished before anything is raised, so a bad
// message cannot raise one of the two events without the other.
void NConsoleWnd::OnReceiveConnectedTimeAndGettableReward(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnReceiveConnectedTimeAndGettableReward);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnReceiveConnectedTimeAndGettableReward"));
    const INT AccessTime = Values.ReadInt();
    const INT RewardCount = Values.ReadInt();
    const INT QTAccessTime = Values.ReadInt();
    const INT QTRewardCount = Values.ReadInt();
    // This value travels as 64 bits and must be read as such; the cast then keeps its low 32 bits
    // for the INT key.
    const INT NewYearEventAccessTime = static_cast<INT>(Values.ReadInt64());
    if (!Values.IsValid())
        return;
    // The reward count goes out twice: alone in this event, then again beside the access times in
    // the next one.
    RaiseIntKeys(GettableRewardEvent, {{TEXT("rewardCount"), RewardCount}});
    RaiseIntKeys(ConnectedTimeEvent, {{TEXT("accessTime"), AccessTime},
                                      {TEXT("rewardCount"), RewardCount},
                                      {TEXT("QTAccessTime"), QTAccessTime},
                                      {TEXT("QTRewardCount"), QTRewardCount},
                                      {TEXT("NewYearEventAccessTime"), NewYearEventAccessTime}});
    unguard;
}

INT NConsoleWnd::FindIdToOnedayRewardId(INT First, INT Second)
{
    return GQvGameData->GetShopTables().FindIdToOnedayRewardId(First, Second);
}

// The server type picks which of the two settings counts: 2 reads GQvUseTodoListVintrel, 1 reads
// GQvUseTodoListLive, and any other type has the window switched off whatever the settings say.
INT NConsoleWnd::IsUseTodoList()
{
    if (GQvServerType == 2)
        return GQvUseTodoListVintrel;
    if (GQvServerType == 1)
        return GQvUseTodoListLive;
    return 0;
}

// Gives 0 without an engine and otherwise the handler's result. Call is the text of a member call,
// which is why the uses below begin with the request's name and not with an object.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

// The request name is RequestTodoList, shared with the instance zone and one-day reward requests,
// so ListType is what tells the server which list is wanted.
INT NConsoleWnd::RequestTodoListRecommand(INT ListType, INT Value)
{
    guard(NConsoleWnd::RequestTodoListRecommand);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestTodoList"), {ListType, Value}));
    unguard;
}

// Sends exactly what RequestTodoListRecommand would send for the same arguments; the method does
// not set a list type of its own, so the caller has to pass the right one.
INT NConsoleWnd::RequestTodoListInzone(INT ListType, INT Value)
{
    guard(NConsoleWnd::RequestTodoListInzone);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestTodoList"), {ListType, Value}));
    unguard;
}

INT NConsoleWnd::RequestTodoListHTML(INT ListType, INT Value)
{
    guard(NConsoleWnd::RequestTodoListHTML);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestTodoListHTML"), {ListType, Value}));
    unguard;
}

// RequestTodoList is sent with two numbers by the other callers, so the second is filled with 0
// here.
INT NConsoleWnd::RequestTodoListOneDayReward(INT ListType)
{
    guard(NConsoleWnd::RequestTodoListOneDayReward);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestTodoList"), {ListType, 0}));
    unguard;
}

// Nothing is sent to the server: the three receiver methods are called directly and answer from
// the game data before this returns. The order matters to the UI, which sees a start, the items
// and an end. A reward with two items raises 20173, 20174 twice and 20175; an unknown one raises
// 20173 and 20175.
void NConsoleWnd::RequestOneDayRewardItemList(INT RewardID)
{
    guard(NConsoleWnd::RequestOneDayRewardItemList);
    OnReceiveOneDayRewardItemListStart();
    OnReceiveOneDayRewardItemList(RewardID);
    OnReceiveOneDayRewardItemListEnd();
    unguard;
}

// Unlike the item list above, this goes to the server, and the result is the handler's answer to
// the sending, not the outcome of the claim.
INT NConsoleWnd::RequestOneDayRewardReceive(INT RewardID)
{
    guard(NConsoleWnd::RequestOneDayRewardReceive);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestOneDayRewardReceive"), {RewardID}));
    unguard;
}

namespace
{
// The signature strings describe what the stack methods read: i for an integer, t for a text and l
// for a 64-bit integer. "ittttti" is listType, five texts and priority. A key added to one of
// those methods needs its letter here. ArgsReceiver entries have no such string, as the method's
// own parameters give the layout.
const UBOOL TodoListReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::OnReceiveTodoListStartOption>(TEXT("OnReceiveTodoListStartOption")),
             StackReceiver<&NConsoleWnd::OnReceiveTodoListRecommand>(TEXT("OnReceiveTodoListRecommand"),
                                                                     TEXT("ittttti")),
             StackReceiver<&NConsoleWnd::OnReceiveTodoListInzone>(TEXT("OnReceiveTodoListInzone"), TEXT("ittttti")),
             StackReceiver<&NConsoleWnd::OnReceiveTodoListHTML>(TEXT("OnReceiveTodoListHTML"), TEXT("itt")),
             ArgsReceiver<&NConsoleWnd::OnReceiveTodoListRecommandRenew>(TEXT("OnReceiveTodoListRecommandRenew")),
             ArgsReceiver<&NConsoleWnd::OnReceiveTodoListInzoneRenew>(TEXT("OnReceiveTodoListInzoneRenew")),
             ArgsReceiver<&NConsoleWnd::OnReceiveTodoListRecommandEnd>(TEXT("OnReceiveTodoListRecommandEnd")),
             ArgsReceiver<&NConsoleWnd::OnReceiveTodoListInzoneEnd>(TEXT("OnReceiveTodoListInzoneEnd")),
             ArgsReceiver<&NConsoleWnd::OnReceiveOneDayRewardListStart>(TEXT("OnReceiveOneDayRewardListStart")),
             ArgsReceiver<&NConsoleWnd::OnReceiveOneDayRewardList>(TEXT("OnReceiveOneDayRewardList")),
             ArgsReceiver<&NConsoleWnd::OnReceiveOneDayRewardListEnd>(TEXT("OnReceiveOneDayRewardListEnd")),
             ArgsReceiver<&NConsoleWnd::OnReceiveOneDayRewardItemListStart>(
                 TEXT("OnReceiveOneDayRewardItemListStart")),
             ArgsReceiver<&NConsoleWnd::OnReceiveOneDayRewardItemList>(TEXT("OnReceiveOneDayRewardItemList")),
             ArgsReceiver<&NConsoleWnd::OnReceiveOneDayRewardItemListEnd>(TEXT("OnReceiveOneDayRewardItemListEnd")),
             StackReceiver<&NConsoleWnd::OnReceiveConnectedTimeAndGettableReward>(
                 TEXT("OnReceiveConnectedTimeAndGettableReward"), TEXT("iiiil")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
