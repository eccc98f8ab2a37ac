// The console's refinery receivers and requests, and the air state notices of the Flash windows.
// The receivers raise the refinery windows' events (all keys int but the counts and the zovuz,
// 64-bit); the requests pass the server ids the refinery holds to the engine's network object.
#include "Console/NConsoleWnd.h"
#include "Flash/GFxUIManager.h"
#include "GameEngine.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

namespace
{
// Connects the refinery windows to the server in both directions. A receiver writes its arguments
// as named keys into an NCParam and raises one of the event ids below with that text. A request
// goes the other way, handing server ids to the network handler under the request's name and
// returning 0 when there is no engine. The table at the end registers the receivers by name during
// static initialization. Nothing is remembered between calls, so each step has to be given again
// the ids that an earlier step used.
enum ERefineryEvent : INT
{
    RefineryShowEvent = 2760,
    RefineryTargetResultEvent = 2770,
    RefineryRefinerResultEvent = 2780,
    RefineryGemStoneResultEvent = 2790,
    RefineryResultEvent = 2800,
    RefineryCancelShowEvent = 2810,
    RefineryCancelItemResultEvent = 2820,
    RefineryCancelResultEvent = 2830,
    AirStateOnEvent = 3420,
    AirStateOffEvent = 3430,
};

// Requests of int values and a trailing gem stone count; the count travels as a 64-bit value.
INT SendWithCount(UGameEngine* Engine, const TCHAR* Request, std::initializer_list<INT> Ids, SQWORD Count)
{
    // Checking here lets callers pass m_pEngine as it is; without an engine nothing is sent and
    // the result is 0, as in the requests that do their own check.
    if (!Engine)
        return 0;
    QvParamStack Stack;
    // The ids keep the order of the braces and the count goes last, so {5, 6, 7} with a count of
    // 20 is pushed as 5, 6, 7, 20. Reordering a caller's list therefore changes the message.
    for (INT Id : Ids)
        Stack.PushBack(static_cast<SQWORD>(Id));
    Stack.PushBack(Count);
    return Engine->GetNetworkHandler()->RequestWithStack(Request, Stack);
}
}

// Opening the window needs no values, so the event goes out with an empty parameter text.
void NConsoleWnd::ReceiveShowRefineryInterface()
{
    guard(NConsoleWnd::ReceiveShowRefineryInterface);
    ExecuteUIEvent(RefineryShowEvent, FString());
    unguard;
}

// Result is passed on unread: the event is raised for a refused item as well as for an accepted
// one, and the window has to look at the key.
void NConsoleWnd::ReceiveConfirmTargetItemResult(INT ServerID, INT ClassID, INT Result)
{
    guard(NConsoleWnd::ReceiveConfirmTargetItemResult);
    NCParam Param;
    Param.AddParam(TEXT("ServerID"), ServerID);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("Result"), Result);
    ExecuteUIEvent(RefineryTargetResultEvent, Param.GetText());
    unguard;
}

// The parameter ClassID1 is published under the key "ClassID_1", so a search for the key does not
// find the parameter.
void NConsoleWnd::ReceiveConfirmRefinerItemResult(INT ServerID, INT ClassID, INT ClassID1, SQWORD GemStoneCount,
                                                  INT Result)
{
    guard(NConsoleWnd::ReceiveConfirmRefinerItemResult);
    NCParam Param;
    Param.AddParam(TEXT("ServerID"), ServerID);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("ClassID_1"), ClassID1);
    Param.AddParam(TEXT("GemStoneCount"), GemStoneCount);
    Param.AddParam(TEXT("Result"), Result);
    ExecuteUIEvent(RefineryRefinerResultEvent, Param.GetText());
    unguard;
}

// Carries two separate counts under two keys. They are neighbouring parameters of the same type,
// so swapping them would still compile.
void NConsoleWnd::ReceiveConfirmGemStoneResult(INT ServerID, INT ClassID, SQWORD GemStoneCount, SQWORD NecessaryCount,
                                               INT Result)
{
    guard(NConsoleWnd::ReceiveConfirmGemStoneResult);
    NCParam Param;
    Param.AddParam(TEXT("ServerID"), ServerID);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("GemStoneCount"), GemStoneCount);
    Param.AddParam(TEXT("NecessaryGemStoneCount"), NecessaryCount);
    Param.AddParam(TEXT("Result"), Result);
    ExecuteUIEvent(RefineryGemStoneResultEvent, Param.GetText());
    unguard;
}

// Names neither the item nor its server id; a window that needs them must still have them from the
// earlier steps.
void NConsoleWnd::ReceiveRefineResult(INT Option1, INT Option2, INT Result)
{
    guard(NConsoleWnd::ReceiveRefineResult);
    NCParam Param;
    Param.AddParam(TEXT("Option1"), Option1);
    Param.AddParam(TEXT("Option2"), Option2);
    Param.AddParam(TEXT("Result"), Result);
    ExecuteUIEvent(RefineryResultEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ReceiveShowRefineryCancelInterface()
{
    guard(NConsoleWnd::ReceiveShowRefineryCancelInterface);
    ExecuteUIEvent(RefineryCancelShowEvent, FString());
    unguard;
}

// Both options of the item travel with the price, which stays a SQWORD so that large amounts are
// not cut to 32 bits.
void NConsoleWnd::ReceiveConfirmCancelItemResult(INT ServerID, INT ClassID, INT Option1, INT Option2, SQWORD Zovuz,
                                                 INT Result)
{
    guard(NConsoleWnd::ReceiveConfirmCancelItemResult);
    NCParam Param;
    Param.AddParam(TEXT("ServerID"), ServerID);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("Option1"), Option1);
    Param.AddParam(TEXT("Option2"), Option2);
    Param.AddParam(TEXT("Zovuz"), Zovuz);
    Param.AddParam(TEXT("Result"), Result);
    ExecuteUIEvent(RefineryCancelItemResultEvent, Param.GetText());
    unguard;
}

// Only the outcome is reported, without an item id, unlike the confirmation step before it.
void NConsoleWnd::ReceiveRefineCancelResult(INT Result)
{
    guard(NConsoleWnd::ReceiveRefineCancelResult);
    NCParam Param;
    Param.AddParam(TEXT("Result"), Result);
    ExecuteUIEvent(RefineryCancelResultEvent, Param.GetText());
    unguard;
}

INT NConsoleWnd::RequestConfirmTargetItem(INT TargetServerID)
{
    guard(NConsoleWnd::RequestConfirmTargetItem);
    // A return of 0 covers the case without an engine, where the handler is never reached;
    // otherwise the handler's own result is returned.
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestConfirmTargetItem"), TargetServerID)
                     : 0;
    unguard;
}

// The target comes first and the refiner second; both are plain INT, so the compiler cannot catch
// a swap.
INT NConsoleWnd::RequestConfirmRefinerItem(INT TargetServerID, INT RefinerServerID)
{
    guard(NConsoleWnd::RequestConfirmRefinerItem);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValues(TEXT("RequestConfirmRefinerItem"),
                                                                         TargetServerID, RefinerServerID)
                     : 0;
    unguard;
}

INT NConsoleWnd::RequestConfirmGemStone(INT TargetServerID, INT RefinerServerID, INT GemStoneServerID,
                                        SQWORD GemStoneCount)
{
    guard(NConsoleWnd::RequestConfirmGemStone);
    // Goes through SendWithCount because RequestWithValue and RequestWithValues are used here for
    // INT ids, while the count must stay 64-bit.
    return SendWithCount(m_pEngine, TEXT("RequestConfirmGemStone"), {TargetServerID, RefinerServerID, GemStoneServerID},
                         GemStoneCount);
    unguard;
}

// Sends the same four values in the same order as RequestConfirmGemStone; only the request name
// tells the two apart.
INT NConsoleWnd::RequestRefine(INT TargetServerID, INT RefinerServerID, INT GemStoneServerID, SQWORD GemStoneCount)
{
    guard(NConsoleWnd::RequestRefine);
    return SendWithCount(m_pEngine, TEXT("RequestRefine"), {TargetServerID, RefinerServerID, GemStoneServerID},
                         GemStoneCount);
    unguard;
}

INT NConsoleWnd::RequestConfirmCancelItem(INT ServerID)
{
    guard(NConsoleWnd::RequestConfirmCancelItem);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestConfirmCancelItem"), ServerID) : 0;
    unguard;
}

INT NConsoleWnd::RequestRefineCancel(INT ServerID)
{
    guard(NConsoleWnd::RequestRefineCancel);
    return m_pEngine ? m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("RequestRefineCancel"), ServerID) : 0;
    unguard;
}

void NConsoleWnd::AirStateOn()
{
    guard(NConsoleWnd::AirStateOn);
    // This event goes to the Flash manager itself, not through the ExecuteUIEvent call that the
    // refinery receivers use. AirStateOff takes the same path.
    GFxUIManager::GetObjPtr()->ExecuteUIEvent(AirStateOnEvent, FString());
    unguard;
}

void NConsoleWnd::AirStateOff()
{
    guard(NConsoleWnd::AirStateOff);
    GFxUIManager::GetObjPtr()->ExecuteUIEvent(AirStateOffEvent, FString());
    unguard;
}

namespace
{
// The constant exists for its initializer: the lambda runs once at startup and registers every
// entry. The order of static initialization between source files is not fixed, so Register has to
// work whenever it is first called.
const UBOOL RefineryReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // ArgsReceiver gets just the method and a name, so the expected arguments follow from
             // the method's signature. Changing a parameter here changes what the message must
             // contain.
             ArgsReceiver<&NConsoleWnd::ReceiveShowRefineryInterface>(TEXT("ReceiveShowRefineryInterface")),
             ArgsReceiver<&NConsoleWnd::ReceiveConfirmTargetItemResult>(TEXT("ReceiveConfirmTargetItemResult")),
             ArgsReceiver<&NConsoleWnd::ReceiveConfirmRefinerItemResult>(TEXT("ReceiveConfirmRefinerItemResult")),
             ArgsReceiver<&NConsoleWnd::ReceiveConfirmGemStoneResult>(TEXT("ReceiveConfirmGemStoneResult")),
             ArgsReceiver<&NConsoleWnd::ReceiveRefineResult>(TEXT("ReceiveRefineResult")),
             ArgsReceiver<&NConsoleWnd::ReceiveShowRefineryCancelInterface>(TEXT("ReceiveShowRefineryCancelInterface")),
             ArgsReceiver<&NConsoleWnd::ReceiveConfirmCancelItemResult>(TEXT("ReceiveConfirmCancelItemResult")),
             ArgsReceiver<&NConsoleWnd::ReceiveRefineCancelResult>(TEXT("ReceiveRefineCancelResult")),
             ArgsReceiver<&NConsoleWnd::AirStateOn>(TEXT("AirStateOn")),
             ArgsReceiver<&NConsoleWnd::AirStateOff>(TEXT("AirStateOff")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
