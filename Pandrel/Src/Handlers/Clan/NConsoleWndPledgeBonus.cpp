// NConsoleWnd: the clan bonus, the clan missions, the Vintrel edition's clan raid and small clan
// notices. Nothing is kept: each message becomes one UI event (the mission list one per mission)
// and each request goes to the server unchanged.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/NCPledgeEvent.h"
#include "Handlers/NCReceiverRegistry.h"
#include "PledgeRecords.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// These ids are what most handlers below pass to ExecuteUIEvent; the three count notices write
// theirs, 9550, 9560 and 9570, in place instead. A listener knows an event by its number, so a
// change here has to be matched there.
constexpr INT PledgeBonusOpenEvent = 20190;
constexpr INT PledgeBonusRewardListEvent = 20191;
constexpr INT PledgeBonusMarkResetEvent = 20192;
constexpr INT PledgeBonusUpdateEvent = 20193;
constexpr INT PledgeVintrelRaidEvent = 20194;
constexpr INT PledgeMissionEvent = 10440;
constexpr INT PledgeMissionRewardCountEvent = 10441;
constexpr INT TutorialShowEvent = 10700;
constexpr INT PledgeCreateShowEvent = 10800;

// One half of the bonus window: the button flag comes after the reward level in the message and
// before it in the event.
void AddPledgeBonusHalf(NCReceiverValues& Values, NCParam& Param, const TCHAR* Prefix)
{
    // The six values are read in index order before the first is written, which lets the event use
    // another order than the message. Read[4] is the reward level and Read[5] the button flag. Two
    // calls take 12 values, the 12 kinds registered for ReceivePledgeBonusOpen.
    INT Read[6];
    for (INT& Value : Read)
        Value = Values.ReadInt();
    // The prefix keeps the two halves apart in one parameter text: Access gives AccessBonusMax,
    // Hunt gives HuntBonusMax.
    Param.AddParam(FString::Printf(TEXT("%sBonusMax"), Prefix), Read[0]);
    Param.AddParam(FString::Printf(TEXT("%sBonusCurr"), Prefix), Read[1]);
    Param.AddParam(FString::Printf(TEXT("%sRewardType"), Prefix), Read[2]);
    Param.AddParam(FString::Printf(TEXT("%sRewardID"), Prefix), Read[3]);
    Param.AddParam(FString::Printf(TEXT("%sBtnActive"), Prefix), Read[5]);
    Param.AddParam(FString::Printf(TEXT("%sRewardLV"), Prefix), Read[4]);
}
}

void NConsoleWnd::ReceiveUnReadMainCount(INT Count)
{
    guard(NConsoleWnd::ReceiveUnReadMainCount);
    NCPledgeEvent(9550, NCPledgeEvent::Object).Add(TEXT("UnReadMailCount"), Count).Raise();
    unguard;
}

void NConsoleWnd::ReceivePledgeCount(INT Count)
{
    guard(NConsoleWnd::ReceivePledgeCount);
    NCPledgeEvent(9560, NCPledgeEvent::Object).Add(TEXT("PledgeCount"), Count).Raise();
    unguard;
}

void NConsoleWnd::ReceiveZovuzInvenCount(SQWORD Zovuz, INT InventoryCount)
{
    guard(NConsoleWnd::ReceiveZovuzInvenCount);
    NCParam Param;
    // Zovuz is taken as a 64-bit SQWORD and passed on without a cast, so this method itself does
    // not narrow an amount above 2,147,483,647.
    Param.AddParam(TEXT("Zovuz"), Zovuz);
    Param.AddParam(TEXT("InvenCount"), InventoryCount);
    ExecuteUIEvent(9570, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceivePledgeBonusOpen(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceivePledgeBonusOpen);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceivePledgeBonusOpen"));
    NCParam Param;
    // The Access half comes first in the message. Both halves are six plain numbers, so swapping
    // these two calls would still read cleanly and put each half's numbers under the other's
    // names.
    AddPledgeBonusHalf(Values, Param, TEXT("Access"));
    AddPledgeBonusHalf(Values, Param, TEXT("Hunt"));
    // Param is filled while the message is still being read, so after a failed read it can hold
    // values that mean nothing. The check therefore stands after the last read, and a bad message
    // raises no event.
    if (Values.IsValid())
        ExecuteUIEvent(PledgeBonusOpenEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceivePledgeBonusRewardList(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceivePledgeBonusRewardList);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceivePledgeBonusRewardList"));
    NCParam Param;
    // Each prefix takes five values, a type and four rewards, so the two passes read the ten
    // values of the registered kinds.
    for (const TCHAR* Prefix : {TEXT("Access"), TEXT("Hunt")})
    {
        Param.AddParam(FString::Printf(TEXT("%sType"), Prefix), Values.ReadInt());
        // Rewards count from 1, giving AccessReward1 to AccessReward4. One argument of the call
        // reads from the message, so the order in which C++ evaluates the arguments does not
        // matter.
        for (INT Reward = 1; Reward <= 4; ++Reward)
            Param.AddParam(FString::Printf(TEXT("%sReward%d"), Prefix, Reward), Values.ReadInt());
    }
    if (Values.IsValid())
        ExecuteUIEvent(PledgeBonusRewardListEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceivePledgeBonusMarkReset()
{
    guard(NConsoleWnd::ReceivePledgeBonusMarkReset);
    ExecuteUIEvent(PledgeBonusMarkResetEvent, FString());
    unguard;
}

void NConsoleWnd::ReceivePledgeBonusUpdate(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceivePledgeBonusUpdate);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceivePledgeBonusUpdate"));
    const INT MissionType = Values.ReadInt();
    const INT Point = Values.ReadInt();
    // Both values sit in locals here, so a bad message leaves before a parameter is built.
    if (!Values.IsValid())
        return;
    NCParam Param;
    Param.AddParam(TEXT("MissionType"), MissionType);
    Param.AddParam(TEXT("CurrPoint"), Point);
    ExecuteUIEvent(PledgeBonusUpdateEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceivePledgeVintrelRaidInfo(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceivePledgeVintrelRaidInfo);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceivePledgeVintrelRaidInfo"));
    NCParam Param;
    Param.AddParam(TEXT("LastRaidPhase"), Values.ReadInt());
    // The 2 matches the two reads per skill in the loop below; a value added to a skill has to
    // change both.
    const INT Count = Values.ReadCount(2);
    // SkillCount says how many numbered pairs follow: 2 gives SkillID_0, SkillLV_0, SkillID_1 and
    // SkillLV_1. With 0 the event is still raised, holding just the phase and the count.
    Param.AddParam(TEXT("SkillCount"), Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // The id and the level are read in separate statements because the message holds them in
        // that order; two reads in one argument list would have no fixed order.
        Param.AddParam(FString::Printf(TEXT("SkillID_%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("SkillLV_%d"), Index), Values.ReadInt());
    }
    if (Values.IsValid())
        ExecuteUIEvent(PledgeVintrelRaidEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReceiveExPledgeMissionInfo(const FPledgeMissionInfoRecord& Record)
{
    guard(NConsoleWnd::OnReceiveExPledgeMissionInfo);
    // Each mission gets a fresh Param, so no value carries over from the one before. No event
    // marks the start or the end of the list, and an empty list raises nothing.
    for (const FPledgeMissionEntry& Entry : Record.Entries)
    {
        NCParam Param;
        Param.AddParam(TEXT("MissionID"), Entry.MissionID);
        Param.AddParam(TEXT("ProgressCount"), Entry.ProgressCount);
        // The reader below stores the state through a signed char; the cast hands it to AddParam
        // as a number, so that -1 goes out as -1 and not as a character.
        Param.AddParam(TEXT("CurState"), INT(Entry.CurState));
        ExecuteUIEvent(PledgeMissionEvent, Param.GetText());
    }
    unguard;
}

void NConsoleWnd::OnReceiveExPledgeMissionRewardCount(const FPledgeMissionRewardCountRecord& Record)
{
    guard(NConsoleWnd::OnReceiveExPledgeMissionRewardCount);
    NCParam Param;
    Param.AddParam(TEXT("CurRewardCount"), Record.CurRewardCount);
    Param.AddParam(TEXT("MaxRewardCount"), Record.MaxRewardCount);
    ExecuteUIEvent(PledgeMissionRewardCountEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReceiveExTutorialShowID(INT TutorialID)
{
    guard(NConsoleWnd::OnReceiveExTutorialShowID);
    NCParam Param;
    Param.AddParam(TEXT("ID"), TutorialID);
    ExecuteUIEvent(TutorialShowEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnReceivePledgeCreateShow()
{
    guard(NConsoleWnd::OnReceivePledgeCreateShow);
    ExecuteUIEvent(PledgeCreateShowEvent, FString());
    unguard;
}

INT NConsoleWnd::RequestPledgeBonusOpen()
{
    guard(NConsoleWnd::RequestPledgeBonusOpen);
    // 0 stands for no engine; otherwise the network handler's own result goes back to the caller.
    // The other requests below follow the same pattern.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestPledgeBonusOpen")) : 0;
    unguard;
}

INT NConsoleWnd::RequestPledgeBonusReward(INT Choice)
{
    guard(NConsoleWnd::RequestPledgeBonusReward);
    // Choice goes out as given, with no range check here, so the caller has to pass a meaningful
    // one.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestPledgeBonusReward"), Choice) : 0;
    unguard;
}

INT NConsoleWnd::RequestPledgeBonusRewardList()
{
    guard(NConsoleWnd::RequestPledgeBonusRewardList);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->Request(TEXT("RequestPledgeBonusRewardList")) : 0;
    unguard;
}

INT NConsoleWnd::RequestCreatePledge(const FString& ClanName)
{
    guard(NConsoleWnd::RequestCreatePledge);
    // Both overloads send the request name RequestCreatePledge, this one with a text and the other
    // with a number. The type of the caller's argument alone decides which is sent.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithText(TEXT("RequestCreatePledge"), ClanName) : 0;
    unguard;
}

INT NConsoleWnd::RequestCreatePledge(INT Value)
{
    guard(NConsoleWnd::RequestCreatePledge);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestCreatePledge"), Value) : 0;
    unguard;
}

namespace
{
void ReadPledgeMissionInfo(NCReceiverValues& Values, FPledgeMissionInfoRecord& Record)
{
    // The 3 matches the three reads per mission below. Entries are appended, so the record has to
    // come in empty, as the receiver's fresh local does.
    const INT Count = Values.ReadCount(3);
    for (INT Index = 0; Index < Count; ++Index)
    {
        FPledgeMissionEntry Entry;
        Entry.MissionID = Values.ReadInt();
        Entry.ProgressCount = Values.ReadInt();
        // signed char is written out because the sign of plain char is up to the compiler, and a
        // negative state has to stay negative.
        Entry.CurState = static_cast<signed char>(Values.ReadSignedByte());
        Record.Entries.AddItem(Entry);
    }
}

// The constant exists so that its initialiser runs: the lambda registers the receivers while the
// program's static objects are set up. C++ fixes no such order between source files, so the
// registry has to work whichever file comes first.
const UBOOL PledgeBonusReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // ArgsReceiver entries name just the method and its text; methods that read the stack
             // themselves also state the kinds of their values. In ii+, for the raid, the two i
             // are the phase and the skill count, and + covers the skills that follow.
             ArgsReceiver<&NConsoleWnd::ReceiveUnReadMainCount>(TEXT("ReceiveUnReadMainCount")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeCount>(TEXT("ReceivePledgeCount")),
             ArgsReceiver<&NConsoleWnd::ReceiveZovuzInvenCount>(TEXT("ReceiveZovuzInvenCount")),
             StackReceiver<&NConsoleWnd::ReceivePledgeBonusOpen>(TEXT("ReceivePledgeBonusOpen"), TEXT("iiiiiiiiiiii")),
             StackReceiver<&NConsoleWnd::ReceivePledgeBonusRewardList>(TEXT("ReceivePledgeBonusRewardList"),
                                                                       TEXT("iiiiiiiiii")),
             ArgsReceiver<&NConsoleWnd::ReceivePledgeBonusMarkReset>(TEXT("ReceivePledgeBonusMarkReset")),
             StackReceiver<&NConsoleWnd::ReceivePledgeBonusUpdate>(TEXT("ReceivePledgeBonusUpdate"), TEXT("ii")),
             StackReceiver<&NConsoleWnd::ReceivePledgeVintrelRaidInfo>(TEXT("ReceivePledgeVintrelRaidInfo"),
                                                                       TEXT("ii+")),
             FReceiverEntry{TEXT("OnReceiveExPledgeMissionInfo"), TEXT("i+"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                // The whole message is decoded into a local record before the
                                // handler is called, so a fault in the last mission also holds
                                // back the events of the earlier ones.
                                NCReceiverValues Values(Stack, QualifiedName);
                                FPledgeMissionInfoRecord Record;
                                ReadPledgeMissionInfo(Values, Record);
                                if (Values.IsValid())
                                    Console.OnReceiveExPledgeMissionInfo(Record);
                            }},
             FReceiverEntry{TEXT("OnReceiveExPledgeMissionRewardCount"), TEXT("ii"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                NCReceiverValues Values(Stack, QualifiedName);
                                FPledgeMissionRewardCountRecord Record;
                                Record.CurRewardCount = Values.ReadInt();
                                Record.MaxRewardCount = Values.ReadInt();
                                if (Values.IsValid())
                                    Console.OnReceiveExPledgeMissionRewardCount(Record);
                            }},
             ArgsReceiver<&NConsoleWnd::OnReceiveExTutorialShowID>(TEXT("OnReceiveExTutorialShowID")),
             ArgsReceiver<&NConsoleWnd::OnReceivePledgeCreateShow>(TEXT("OnReceivePledgeCreateShow")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
