// The console's receivers and requests around the character's class: the awakening and
// class-change offers, the ability window of the Flash UI, the subjob lists and the basic actions.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "LobbyGlobals.h"
#include "Flash/GFxParamObject.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/SkillWindowEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

void NConsoleWnd::ReceiveCallToChangeClass(INT ClassID, INT bImmediate, INT UserType)
{
    guard(NConsoleWnd::ReceiveCallToChangeClass);
    NCParam Param;
    Param.AddParam(TEXT("Class"), ClassID);
    Param.AddParam(TEXT("Immediate"), bImmediate);
    Param.AddParam(TEXT("UserType"), UserType);
    ExecuteUIEvent(CallToChangeClassEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveChangeToAwakenedClass(INT ClassID)
{
    guard(NConsoleWnd::ReceiveChangeToAwakenedClass);
    NCParam Param;
    Param.AddParam(TEXT("Class"), ClassID);
    // The value is text, not a number: a language type above 0 gives a hyphen followed by the
    // country code, and 0 or less gives an empty string.
    Param.AddParam(TEXT("LanguageType"), GLanguageType > 0 ? FString(TEXT("-")) + GCountryCode : FString());
    ExecuteUIEvent(ChangeToAwakenedClassEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveShowAbilityWnd()
{
    guard(NConsoleWnd::ReceiveShowAbilityWnd);
    // The event has nothing to say beyond its ID, but ExecuteGFxEvent is given an object all the
    // same, here an empty one.
    GFxParamObject Params;
    ExecuteGFxEvent(ShowAbilityWndEvent, &Params);
    unguard;
}

void NConsoleWnd::ReceiveCloseAbilityWnd()
{
    guard(NConsoleWnd::ReceiveCloseAbilityWnd);
    GFxParamObject Params;
    ExecuteGFxEvent(CloseAbilityWndEvent, &Params);
    unguard;
}

void NConsoleWnd::ReceiveAbilityList(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveAbilityList);
    // Everything is read before the first event is raised, so a malformed stack cannot leave the
    // window with half a list. The reads must keep the order of the registered format.
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveAbilityList"));
    const INT Success = Values.ReadInt();
    const SQWORD ResetSP = Values.ReadInt64();
    const INT GotAP = Values.ReadInt();
    const INT UsedAP = Values.ReadInt();
    // The argument is the number of values in each entry, here an ID and a level.
    const INT AbilityCount = Values.ReadCount(2);
    TArray<INT> Abilities;
    // The pairs are stored flat: 3 abilities give 6 numbers, and the ability at index 1 has its ID
    // at position 2 and its level at position 3.
    for (INT Index = 0; Index < AbilityCount * 2; ++Index)
        Abilities.AddItem(Values.ReadInt());
    if (!Values.IsValid())
        return;
    GFxParamObject Totals;
    Totals.AddMember("Success", Success);
    // The 64-bit amount is passed as text so that it is not narrowed on its way to Flash.
    Totals.AddMember("ResetSP", FString::Printf(TEXT("%I64d"), ResetSP));
    Totals.AddMember("GotAP", GotAP);
    Totals.AddMember("UsedAP", UsedAP);
    Totals.AddMember("AbilityCount", AbilityCount);
    // The totals go first, so the window knows the count before the entries follow, one event for
    // each. With a count of 0 only the totals are sent.
    ExecuteGFxEvent(AbilityListEvent, &Totals);
    for (INT Index = 0; Index < AbilityCount; ++Index)
    {
        GFxParamObject Ability;
        Ability.AddMember("AbilityID", Abilities[Index * 2]);
        Ability.AddMember("AbilityLev", Abilities[Index * 2 + 1]);
        ExecuteGFxEvent(AbilityEntryEvent, &Ability);
    }
    unguard;
}

INT NConsoleWnd::ConvertSubjobInfoParamForSendUIEvent(QvParamStack& Stack, NCParam& Param)
{
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ConvertSubjobInfoParamForSendUIEvent"));
    const TCHAR* const Totals[] = {TEXT("CurrentSubjobClassID"), TEXT("Race")};
    const TCHAR* const Entries[] = {TEXT("SubjobID_%d"), TEXT("SubjobClassID_%d"), TEXT("SubjobLevel_%d"),
                                    TEXT("SubjobType_%d")};
    // The values are collected in a local object and copied to Param only at the end, so the
    // caller's object is unchanged when the stack turns out to be invalid.
    NCParam Read;
    for (const TCHAR* Key : Totals)
        Read.AddParam(Key, Values.ReadInt());
    // The 4 must match the number of keys in Entries; a key added there needs this argument raised
    // too.
    const INT Count = Values.ReadCount(4);
    Read.AddParam(TEXT("Count"), Count);
    for (INT Index = 0; Index < Count; ++Index)
    {
        // The keys are filled in array order, so that order is also the order of the values on the
        // stack. For Index 1 the names are SubjobID_1, SubjobClassID_1, SubjobLevel_1 and
        // SubjobType_1.
        for (const TCHAR* Key : Entries)
            Read.AddParam(FString::Printf(Key, Index), Values.ReadInt());
    }
    if (!Values.IsValid())
        return 0;
    Param = Read;
    return 1;
}

void NConsoleWnd::RaiseSubjobEvent(INT EventID, QvParamStack& Stack)
{
    NCParam Param;
    // An invalid stack raises no event at all. The three subjob receivers below share this path
    // and differ only in the event ID.
    if (ConvertSubjobInfoParamForSendUIEvent(Stack, Param))
        ExecuteUIEvent(EventID, Param.GetText());
}

void NConsoleWnd::OnNotifySubjob(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnNotifySubjob);
    RaiseSubjobEvent(NotifySubjobEvent, Stack);
    unguard;
}

void NConsoleWnd::OnCreatedSubjob(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnCreatedSubjob);
    RaiseSubjobEvent(CreatedSubjobEvent, Stack);
    unguard;
}

void NConsoleWnd::OnChangedSubjob(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnChangedSubjob);
    RaiseSubjobEvent(ChangedSubjobEvent, Stack);
    unguard;
}

void NConsoleWnd::ReceiveBasicActionList(const TArray<INT>& ActionIDs)
{
    guard(NConsoleWnd::ReceiveBasicActionList);
    // The list is stored before the event is raised, because the event carries no data and a
    // listener that asks the data manager must find the new actions there. Without a data manager
    // the event is still raised.
    if (m_pDataManager)
        m_pDataManager->SetBasicAction(ActionIDs);
    ExecuteUIEvent(BasicActionListEvent, FString());
    unguard;
}

INT NConsoleWnd::RequestChangeToAwakenedClass(INT Value)
{
    guard(NConsoleWnd::RequestChangeToAwakenedClass);
    // The network object's result is passed back unchanged, and 0 stands for a missing engine.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestChangeToAwakenedClass(Value) : 0;
    unguard;
}

INT NConsoleWnd::RequestCallToChangeClass(INT Value)
{
    guard(NConsoleWnd::RequestCallToChangeClass);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestCallToChangeClass(Value) : 0;
    unguard;
}

INT NConsoleWnd::ActionTest(INT ActionID)
{
    guard(NConsoleWnd::ActionTest);
    // Both flags are passed as 0, but UseAction still honours PK mode and the standing key, so
    // held modifiers affect this call as well.
    return UseAction(ActionID, 0, 0);
    unguard;
}

namespace
{
// The format strings mirror the reads of each receiver. In iliii+ they are the success flag, the
// 64-bit ResetSP, the two AP values, and then the count with further integers behind it; in iii+
// they are the class, the race, and the count with its entries. A change to a read needs the same
// change here.
const UBOOL ClassChangeReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             ArgsReceiver<&NConsoleWnd::ReceiveCallToChangeClass>(TEXT("ReceiveCallToChangeClass")),
             ArgsReceiver<&NConsoleWnd::ReceiveChangeToAwakenedClass>(TEXT("ReceiveChangeToAwakenedClass")),
             ArgsReceiver<&NConsoleWnd::ReceiveShowAbilityWnd>(TEXT("ReceiveShowAbilityWnd")),
             ArgsReceiver<&NConsoleWnd::ReceiveCloseAbilityWnd>(TEXT("ReceiveCloseAbilityWnd")),
             StackReceiver<&NConsoleWnd::ReceiveAbilityList>(TEXT("ReceiveAbilityList"), TEXT("iliii+")),
             StackReceiver<&NConsoleWnd::OnNotifySubjob>(TEXT("OnNotifySubjob"), TEXT("iii+")),
             StackReceiver<&NConsoleWnd::OnCreatedSubjob>(TEXT("OnCreatedSubjob"), TEXT("iii+")),
             StackReceiver<&NConsoleWnd::OnChangedSubjob>(TEXT("OnChangedSubjob"), TEXT("iii+")),
             ArgsReceiver<&NConsoleWnd::ActionTest>(TEXT("ActionTest")),
             // The action ids after their count.
             FReceiverEntry{TEXT("ReceiveBasicActionList"), TEXT("i+"),
                            [](NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* QualifiedName) {
                                // This receiver unpacks the stack itself because the method takes
                                // a finished array. The method is called only if all reads
                                // succeeded, so a broken list never replaces the stored one.
                                NCReceiverValues Values(Stack, QualifiedName);
                                TArray<INT> ActionIDs;
                                const INT Count = Values.ReadCount(1);
                                for (INT Index = 0; Index < Count; ++Index)
                                    ActionIDs.AddItem(Values.ReadInt());
                                if (Values.IsValid())
                                    Console.ReceiveBasicActionList(ActionIDs);
                            }},
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
