// The console's party substitute receivers (the waiting state, registrations, the exchange),
// mentoring (the mentor's and mentees' information, the mentee waiting list and its requests) and
// the division of zovuz among a party, whose Flash events carry amounts as decimal texts.
#include "Console/NConsoleWnd.h"
#include "Flash/GFxParamObject.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PartyEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// Joins the pairs into one parameter text, in list order, and raises a single event with it.
// OnRegistPartySubstitute(1, 42), for example, sends OK=1 and then UserID=42. The values are plain
// INT, so a receiver with a text among its values builds its own NCParam instead. The list's
// backing array lives just as long as the call, so it must not be kept.
void RaiseWithKeys(INT EventID, std::initializer_list<std::pair<const TCHAR*, INT>> Keys)
{
    NCParam Param;
    for (const auto& [Key, Value] : Keys)
        Param.AddParam(Key, Value);
    ExecuteUIEvent(EventID, Param.GetText());
}

// A 64-bit amount as the decimal text the Flash side reads without losing precision.
FString DecimalText(SQWORD Amount)
{
    // %I64d is the Microsoft runtime's form for a signed 64-bit value; %d would take 32 bits of
    // it. Flash numbers are doubles, exact up to 2^53: 9007199254740993 sent as a number would
    // arrive as 9007199254740992, while as text it keeps its last digit.
    return FString::Printf(TEXT("%I64d"), Amount);
}
}

void NConsoleWnd::OnWaitWaitingSubstituteInfo()
{
    guard(NConsoleWnd::OnWaitWaitingSubstituteInfo);
    m_bSubstituteWait = 0;
    ExecuteUIEvent(SubstituteWaitEvent, FString());
    unguard;
}

void NConsoleWnd::OnCancelWaitingSubstituteInfo()
{
    guard(NConsoleWnd::OnCancelWaitingSubstituteInfo);
    m_bSubstituteWait = 1;
    ExecuteUIEvent(SubstituteWaitCancelEvent, FString());
    unguard;
}

// The event carries no coordinates. They serve to look up the zone's name here, and the remaining
// values pass through unchecked.
void NConsoleWnd::OnRegistWaitingSubstituteOk(INT X, INT Y, INT Z, INT InstanceZoneID, INT ClassID, INT PartyID,
                                              INT ChangeUserID)
{
    guard(NConsoleWnd::OnRegistWaitingSubstituteOk);
    // Braced initialisation refuses an implicit INT to FLOAT conversion, hence the casts. A FLOAT
    // holds whole numbers exactly up to 16777216; larger coordinates would be rounded before the
    // zone lookup.
    const FVector Location{static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(Z)};
    NCParam Param;
    Param.AddParam(TEXT("ZoneName"), GQvGameData->GetZoneName(Location));
    Param.AddParam(TEXT("InzoneID"), InstanceZoneID);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("PartyID"), PartyID);
    Param.AddParam(TEXT("ChangeUserID"), ChangeUserID);
    ExecuteUIEvent(SubstituteRegisteredEvent, Param.GetText());
    unguard;
}

// Success and failure raise the same event. Result goes out unexamined under OK, so the handler of
// the event has to look at that key before it acts on UserID.
void NConsoleWnd::OnRegistPartySubstitute(INT Result, INT UserID)
{
    guard(NConsoleWnd::OnRegistPartySubstitute);
    RaiseWithKeys(PartySubstituteRegisteredEvent, {{TEXT("OK"), Result}, {TEXT("UserID"), UserID}});
    unguard;
}

void NConsoleWnd::OnDeletePartySubstitute(INT Result, INT UserID)
{
    guard(NConsoleWnd::OnDeletePartySubstitute);
    RaiseWithKeys(PartySubstituteDeletedEvent, {{TEXT("OK"), Result}, {TEXT("UserID"), UserID}});
    unguard;
}

void NConsoleWnd::OnTimeOverPartySubstitute(INT UserID)
{
    guard(NConsoleWnd::OnTimeOverPartySubstitute);
    RaiseWithKeys(PartySubstituteTimeOverEvent, {{TEXT("UserID"), UserID}});
    unguard;
}

void NConsoleWnd::OnExchangeSubstitute(INT MemberServerID, INT ChangeMemberServerID, INT WaitingPlayerServerID)
{
    guard(NConsoleWnd::OnExchangeSubstitute);
    RaiseWithKeys(SubstituteExchangeEvent, {{TEXT("PartyMemberServerID"), MemberServerID},
                                            {TEXT("PartyChangeMemberServerID"), ChangeMemberServerID},
                                            {TEXT("WaitingPlayerServerID"), WaitingPlayerServerID}});
    unguard;
}

// Built by hand because the mentor's name is text, which RaiseWithKeys cannot take.
void NConsoleWnd::OnConfirmMentee(const FString& MentorName, INT ClassID, INT Level)
{
    guard(NConsoleWnd::OnConfirmMentee);
    NCParam Param;
    Param.AddParam(TEXT("MentorName"), MentorName);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("Level"), Level);
    ExecuteUIEvent(MenteeConfirmEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnMentorMenteeListStart(INT Role, INT DisableSeconds)
{
    guard(NConsoleWnd::OnMentorMenteeListStart);
    RaiseWithKeys(MentorListStartEvent, {{TEXT("Role"), Role}, {TEXT("DisableTimeInSec"), DisableSeconds}});
    unguard;
}

// One call describes one person and raises one event; nothing is collected or counted here.
void NConsoleWnd::OnMentorMenteeInfo(INT DatabaseID, const FString& Name, INT ClassID, INT Level, INT Status)
{
    guard(NConsoleWnd::OnMentorMenteeInfo);
    NCParam Param;
    Param.AddParam(TEXT("DbId"), DatabaseID);
    Param.AddParam(TEXT("Name"), Name);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("Level"), Level);
    Param.AddParam(TEXT("Status"), Status);
    ExecuteUIEvent(MentorMenteeInfoEvent, Param.GetText());
    unguard;
}

// Plays one page of the list as a start event with the page numbers, one event for each row, and
// an end event.
void NConsoleWnd::OnListMenteeWaiting(INT CurrentPage, INT TotalPages, const TArray<FString>& Names,
                                      const TArray<INT>& ClassIDs, const TArray<INT>& Levels)
{
    guard(NConsoleWnd::OnListMenteeWaiting);
    RaiseWithKeys(MenteeWaitingStartEvent, {{TEXT("CurPage"), CurrentPage}, {TEXT("TotalPage"), TotalPages}});
    // One index walks the three lists, so they must be equally long. With 3 names, 3 class ids and
    // 2 levels no row is raised, as the third level would be read past its list's end.
    if (Names.Num() == ClassIDs.Num() && Names.Num() == Levels.Num())
    {
        for (INT Index = 0; Index < Names.Num(); ++Index)
        {
            NCParam Param;
            Param.AddParam(TEXT("Name"), Names[Index]);
            Param.AddParam(TEXT("Class"), ClassIDs[Index]);
            Param.AddParam(TEXT("Level"), Levels[Index]);
            ExecuteUIEvent(MenteeWaitingEvent, Param.GetText());
        }
    }
    // Raised outside the length check, so a handler that opened its list at the start event is
    // told to close it even when the page is empty or its rows were dropped.
    ExecuteUIEvent(MenteeWaitingEndEvent, FString());
    unguard;
}

void NConsoleWnd::ReceiveDivideZovuzStart()
{
    guard(NConsoleWnd::ReceiveDivideZovuzStart);
    // The event has no members, yet it still gets an object, like the other two division events.
    GFxParamObject Params;
    ExecuteGFxEvent(DivideZovuzStartEvent, &Params);
    unguard;
}

void NConsoleWnd::ReceiveDivideZovuzCancel(INT CancelType)
{
    guard(NConsoleWnd::ReceiveDivideZovuzCancel);
    GFxParamObject Params;
    // Keeps the low byte and reads it as signed: 255 becomes -1, while 1 stays 1. The outer cast
    // widens the result back to INT for the member.
    Params.AddMember("CancelType", static_cast<INT>(static_cast<signed char>(CancelType)));
    ExecuteGFxEvent(DivideZovuzCancelEvent, &Params);
    unguard;
}

// Takes its values from the stack itself. The reads must stay in this order, since they follow the
// message's layout; swapping the two 64-bit reads would exchange the share and the total without
// failing the validity check.
void NConsoleWnd::ReceiveDivideZovuzDone(QvParamStack& Stack)
{
    guard(NConsoleWnd::ReceiveDivideZovuzDone);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::ReceiveDivideZovuzDone"));
    const INT bMaster = Values.ReadInt();
    const INT bCommandChannel = Values.ReadInt();
    const INT MemberCount = Values.ReadInt();
    const SQWORD Each = Values.ReadInt64();
    const SQWORD Total = Values.ReadInt64();
    const FString MasterName = Values.ReadText();
    // One check after the last read covers the whole message, so nothing reaches Flash from a
    // message that broke halfway.
    if (!Values.IsValid())
        return;
    GFxParamObject Params;
    Params.AddMember("IsMaster", bMaster);
    Params.AddMember("IsMPCC", bCommandChannel);
    Params.AddMember("MemberCount", MemberCount);
    // Both amounts are 64-bit and go as text, whereas the count and the two flags fit a Flash
    // number.
    Params.AddMember("EachZovuz", DecimalText(Each));
    Params.AddMember("TotalZovuz", DecimalText(Total));
    Params.AddMember("MasterName", MasterName);
    ExecuteGFxEvent(DivideZovuzDoneEvent, &Params);
    unguard;
}

// Call is pasted behind the arrow, so it must be a method of the network handler with its
// arguments. Without an engine the result is 0 and the arguments are not evaluated. The handler is
// not tested, so it has to exist whenever the engine does.
#define NETWORK_OR_ZERO(Call) (m_pEngine ? m_pEngine->GetNetworkHandler()->Call : 0)

INT NConsoleWnd::RequestMenteeWaitingList(INT First, INT Second, INT Third)
{
    guard(NConsoleWnd::RequestMenteeWaitingList);
    return NETWORK_OR_ZERO(RequestWithInts(TEXT("RequestMenteeWaitingList"), {First, Second, Third}));
    unguard;
}

// The number comes first here and the name second; ConfirmMenteeAdd sends its name first. The
// argument list holds texts, so the number goes through appItoa.
INT NConsoleWnd::RequestMentorCancel(INT Value, const FString& Name)
{
    guard(NConsoleWnd::RequestMentorCancel);
    return NETWORK_OR_ZERO(RequestWithArguments(TEXT("RequestMentorCancel"), {appItoa(Value), Name}));
    unguard;
}

INT NConsoleWnd::ConfirmMenteeAdd(const FString& MentorName, INT Answer)
{
    return NETWORK_OR_ZERO(RequestWithArguments(TEXT("ConfirmMenteeAdd"), {MentorName, appItoa(Answer)}));
}

INT NConsoleWnd::RequestMentorList()
{
    guard(NConsoleWnd::RequestMentorList);
    return NETWORK_OR_ZERO(Request(TEXT("RequestMentorList")));
    unguard;
}

INT NConsoleWnd::RequestMenteeAdd(const FString& Name)
{
    guard(NConsoleWnd::RequestMenteeAdd);
    return NETWORK_OR_ZERO(RequestWithArguments(TEXT("RequestMenteeAdd"), {Name}));
    unguard;
}

namespace
{
// The engine hands over three lists; as a message: the pages, then each list counted (the
// names, the class ids, the levels).
void PlayListMenteeWaiting(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    // Example: 1, 5, 2, A, B, 2, 10, 11, 2, 40, 41 gives page 1 of 5 with the rows A (10, 40) and
    // B (11, 41).
    NCReceiverValues Values(Stack, Name);
    const INT CurrentPage = Values.ReadInt();
    const INT TotalPages = Values.ReadInt();
    TArray<FString> Names;
    const INT NameCount = Values.ReadCount(1);
    for (INT Index = 0; Index < NameCount; ++Index)
        Names.AddItem(Values.ReadText());
    // These lists bring their own counts, which can differ from the name count;
    // OnListMenteeWaiting compares them, not this function.
    const TArray<INT> ClassIDs = Values.ReadIntList();
    const TArray<INT> Levels = Values.ReadIntList();
    if (Values.IsValid())
        Console.OnListMenteeWaiting(CurrentPage, TotalPages, Names, ClassIDs, Levels);
}

// The lambda runs while the program's globals are being initialised. The language fixes no order
// between source files for that, so the registry must be usable from its first Register call.
const UBOOL MentoringReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // The compiler checks the method pointer but not the text beside it, so a misspelt
             // name still builds. Where a shape text is given, its letters follow the receiver's
             // reads: i for an integer, l for a 64-bit one, t for a text, and + for a tail whose
             // length depends on counts.
             ArgsReceiver<&NConsoleWnd::OnWaitWaitingSubstituteInfo>(TEXT("OnWaitWaitingSubstituteInfo")),
             ArgsReceiver<&NConsoleWnd::OnCancelWaitingSubstituteInfo>(TEXT("OnCancelWaitingSubstituteInfo")),
             ArgsReceiver<&NConsoleWnd::OnRegistWaitingSubstituteOk>(TEXT("OnRegistWaitingSubstituteOk")),
             ArgsReceiver<&NConsoleWnd::OnRegistPartySubstitute>(TEXT("OnRegistPartySubstitute")),
             ArgsReceiver<&NConsoleWnd::OnDeletePartySubstitute>(TEXT("OnDeletePartySubstitute")),
             ArgsReceiver<&NConsoleWnd::OnTimeOverPartySubstitute>(TEXT("OnTimeOverPartySubstitute")),
             ArgsReceiver<&NConsoleWnd::OnExchangeSubstitute>(TEXT("OnExchangeSubstitute")),
             ArgsReceiver<&NConsoleWnd::StartSubstituteExchange>(TEXT("StartSubstituteExchange")),
             ArgsReceiver<&NConsoleWnd::StopSubstituteExchange>(TEXT("StopSubstituteExchange")),
             ArgsReceiver<&NConsoleWnd::OnConfirmMentee>(TEXT("OnConfirmMentee")),
             ArgsReceiver<&NConsoleWnd::OnMentorMenteeListStart>(TEXT("OnMentorMenteeListStart")),
             ArgsReceiver<&NConsoleWnd::OnMentorMenteeInfo>(TEXT("OnMentorMenteeInfo")),
             FReceiverEntry{TEXT("OnListMenteeWaiting"), TEXT("iii+"), PlayListMenteeWaiting},
             ArgsReceiver<&NConsoleWnd::ReceiveDivideZovuzStart>(TEXT("ReceiveDivideZovuzStart")),
             ArgsReceiver<&NConsoleWnd::ReceiveDivideZovuzCancel>(TEXT("ReceiveDivideZovuzCancel")),
             StackReceiver<&NConsoleWnd::ReceiveDivideZovuzDone>(TEXT("ReceiveDivideZovuzDone"), TEXT("iiillt")),
         })
        NCReceiverRegistry::Register(Entry);
    // The value merely gives the constant something to hold; the loop's registrations are the
    // purpose.
    return 1;
}();
}
