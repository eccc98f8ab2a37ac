#include "Window/UIEvent.h"

#include "Flash/GFxUIManager.h"
#include "Window/UIEventIDs.h"
#include "Console/NConsoleWnd.h"
#include "Window/NUIStatsManager.h"
#include "Loader/XMLUIManager.h"

INT GExecutingUIEventID = 0;

namespace
{
constexpr FLOAT SlowEventMilliseconds = 1.0f;

UBOOL IsDebuggingEvent(INT EventID) { return EventID >= FirstDebuggingEvent && EventID <= LastDebuggingEvent; }

// Reports a raise that took longer than the threshold; timing is on while the host saves its log.
void ReportIfSlow(DOUBLE StartSeconds, const TCHAR* Format, INT EventID)
{
    const FLOAT Milliseconds = static_cast<FLOAT>((appSecondsQPC() - StartSeconds) * 1000.0);
    if (Milliseconds > SlowEventMilliseconds)
        XMLUIManager::GetObj()->PrintErrorMsg(Format, EventID, Milliseconds);
}
}

UBOOL ExecuteUIEvent(INT EventID, const FString& Param)
{
    UBOOL bHandled = 0;
    guard(ExecuteUIEvent);
    const DOUBLE StartSeconds = GQvSaveLog ? appSecondsQPC() : 0.0;
    if (GGFxEnable)
    {
        // The id names the event while it runs and is 0 again afterwards; an outer raise's id is
        // not put back, so after a nested raise returns the rest of the outer one reads 0.
        GExecutingUIEventID = EventID;
        bHandled = XMLUIManager::GetObj()->ExecuteUIEvent(EventID, Param);
        if (GQvSendMsgToGFX)
            bHandled = GFxUIManager::GetObj()->ExecuteUIEvent(EventID, Param) || bHandled;
        if (!bHandled && !IsDebuggingEvent(EventID))
        {
            const FString Warning = FString::Printf(TEXT("Warning : UIScript not found, event id : %d"), EventID);
            GLog->Log(NAME_XMLUI, *Warning);
            if (GConsoleWnd)
                GConsoleWnd->PrintMsgUIDebugWnd(*Warning, 1, 0);
        }
        NUIStatsManager::GetObj()->CountExecutedUIEvent(EventID);
        GExecutingUIEventID = 0;
    }
    if (GQvSaveLog)
        ReportIfSlow(StartSeconds, TEXT("Too Long time to process UI Event ID(%d) - Elapse Time : %.2f ms"), EventID);
    unguard;
    return bHandled;
}

UBOOL ExecuteGFxEvent(INT EventID, GFxParamObject* Params)
{
    UBOOL bResult = 0;
    guard(ExecuteGFxEvent);
    const DOUBLE StartSeconds = GQvSaveLog ? appSecondsQPC() : 0.0;
    bResult = GFxUIManager::GetObj()->ExecuteUIEvent(EventID, Params);
    if (GQvSaveLog)
        ReportIfSlow(StartSeconds, TEXT("Too Long time to process GFx UI Event ID(%d) - Elapse Time : %.2f ms"), EventID);
    unguard;
    return bResult;
}
