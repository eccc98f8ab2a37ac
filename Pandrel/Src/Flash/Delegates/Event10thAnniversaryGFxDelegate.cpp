// The account attendance event's callback set.
#include "GlobalDelegateSupport.h"

#include "Log.h"
#include "Console/NConsoleWnd.h"
#include "Flash/Event10thAnniversaryGFxDelegate.h"
#include "Loader/XMLUIManager.h"

using namespace GlobalDelegate;

void Event10thAnniversary_GFxDelegate::Accept(CallbackProcessor& Processor)
{
    Processor.Process("RequestAccountAttendanceInfo", &RequestAccountAttendanceInfo);
    Processor.Process("RequestAccountAttendanceReward", &RequestAccountAttendanceReward);
}

void Event10thAnniversary_GFxDelegate::RequestAccountAttendanceInfo(const FxDelegateArgs& Params)
{
    guard(Event10thAnniversary_GFxDelegate::RequestAccountAttendanceInfo);
    // A call without a movie ends here, before the trace is built or a request is made.
    if (!Params.GetMovie())
        return;
    const FString Trace = CallTrace(TEXT("RequestAccountAttendanceInfo"));
    if (GConsoleWnd)
        GConsoleWnd->RequestAccountAttendanceInfo();
    // The trace is written whether or not a console window was there, so it shows that the movie
    // called, not that a request went out.
    debugf(TEXT("%s"), *Trace);
    XMLUIManager::GetObj()->PrintScriptDebugMsg(Trace);
    unguard;
}

void Event10thAnniversary_GFxDelegate::RequestAccountAttendanceReward(const FxDelegateArgs& Params)
{
    guard(Event10thAnniversary_GFxDelegate::RequestAccountAttendanceReward);
    if (!Params.GetMovie())
        return;
    FString Trace = CallTrace(TEXT("RequestAccountAttendanceReward"));
    INT Button = 0;
    if (ReadArgs(Params, Button))
    {
        if (GConsoleWnd)
            GConsoleWnd->RequestAccountAttendanceReward(Button);
        // The trace shows the low byte of Button as a character: 65 gives A, and so does 321,
        // because 321 & 0xFF is 65. The request above gets the whole number.
        Trace += FString::Printf(TEXT("param1 : %d, converted : %c\r\n"), Button, static_cast<TCHAR>(Button & 0xFF));
        debugf(TEXT("%s"), *Trace);
    }
    // This runs for unreadable arguments too, and then prints the bare call trace without the
    // param1 line.
    XMLUIManager::GetObj()->PrintScriptDebugMsg(Trace);
    unguard;
}
