/*
 * Implements the natives through which UI scripts register for and raise events, read and set the
 * UI state, show message boxes, and build or read parameter texts. A native takes its arguments
 * from the script frame in the order the script passes them, closes the parameter list, and hands
 * the work to the console window, the window manager or NCParam. Results go back through Result or
 * through an out parameter that refers to the script's own variable. The order of the reads is
 * part of the script interface and must match the script's declaration.
 */
#include "GameData.h"
#include "Window/NCParam.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "Binding/ScriptNative.h"
#include "Window/UIEvent.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"

// The order of these lines is free, as queued natives are sorted by class and native name before
// the host gets them.
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, RegisterEvent)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ExecuteEvent)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, GetUIState)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, SetUIState)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, RegisterState)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParamAdd)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParamAddINT64)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParseInt)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParseINT64)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParseFloat)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, ParseString)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, MessageBox)
IMPLEMENT_SCRIPT_NATIVE(UUIEventManager, SMessageBox)

namespace
{
// The Parse natives: (string Param, string Key, out T Value) returning whether the key was found.
// The value is written to the script variable only when found. A script reads an event's text key
// by key, each read a call: the text is read where the script keeps it, not copied for each call,
// and a long text read again is read through its index (NCParam), so that reading every key of a
// long text costs time linear in its length.
template <typename T>
void ParseParam(FFrame& Stack, void* const Result)
{
    const TReadOnlyParam<FString> Param(Stack);
    const FString Key = ReadParam<FString>(Stack);
    // Taken third because the script passes it third; moving this read would shift the arguments.
    TOutParam<T> Value(Stack);
    FinishParams(Stack);
    // The lookup fills a local rather than the script variable, so whatever it leaves behind on a
    // miss cannot reach the script.
    T Read{};
    const UBOOL bFound = NCParam::GetValueOf(*Param, Key, Read);
    if (bFound)
        *Value = Read;
    ReturnBool(Result, bFound);
}
}

void UUIEventManager::execRegisterEvent(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execRegisterEvent);
    const INT EventID = ReadParam<INT>(Stack);
    // The list is closed even where nothing is returned; otherwise the script would go on from the
    // middle of this call.
    FinishParams(Stack);
    // The script object itself is registered as the receiver, not its window.
    NConsoleWnd::RegisterUIEvent(EventID, this);
    unguard;
}

void UUIEventManager::execMessageBox(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execMessageBox);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    NConsoleWnd::ShowMessageBox(Text);
    unguard;
}

void UUIEventManager::execSMessageBox(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execSMessageBox);
    const INT SystemMsgID = ReadParam<INT>(Stack);
    // One unsigned comparison rejects both ends of the range: -1 becomes 4294967295, far above the
    // maximum. An unknown id still shows a box, with an empty text.
    const UBOOL bKnownId = static_cast<UINT>(SystemMsgID) < static_cast<UINT>(FQvGameData::MaxSystemMessages);
    NConsoleWnd::ShowMessageBox(bKnownId ? GQvGameData->GetSystemMsgFormat(SystemMsgID) : FString());
    FinishParams(Stack);
    unguard;
}

void UUIEventManager::execExecuteEvent(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execExecuteEvent);
    const INT EventID = ReadParam<INT>(Stack);
    // The script may leave this argument out; the event then gets an empty text.
    const FString Param = ReadParam<FString>(Stack, FString());
    FinishParams(Stack);
    ExecuteUIEvent(EventID, Param);
    unguard;
}

void UUIEventManager::execGetUIState(FFrame& Stack, void* const Result)
{
    guard(UUIEventManager::execGetUIState);
    FinishParams(Stack);
    // Without a console window the script gets an empty string, so Result is written on both
    // paths.
    ReturnValue<FString>(Result, GConsoleWnd ? GConsoleWnd->GetUIState() : FString());
    unguard;
}

void UUIEventManager::execSetUIState(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execSetUIState);
    const FString State = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // Without a console window the new state is dropped silently.
    if (GConsoleWnd)
        GConsoleWnd->SetUIState(State, 0);
    unguard;
}

void UUIEventManager::execRegisterState(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execRegisterState);
    const FString WindowName = ReadParam<FString>(Stack);
    const FString State = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // The state is registered for the window found under this name; for an unknown name nothing
    // happens.
    if (NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(WindowName))
        NConsoleWnd::RegisterUIState(Window, State);
    unguard;
}

void UUIEventManager::execParamAdd(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execParamAdd);
    // Both input and output: the text is read from the script's variable and the longer text
    // written back to it.
    TOutParam<FString> Param(Stack);
    const FString Key = ReadParam<FString>(Stack);
    const FString Value = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // Starting from the current text keeps the keys added before, so a script builds an event text
    // by repeated calls on one variable.
    NCParam Text(*Param);
    Text.AddParam(*Key, Value);
    *Param = Text.GetText();
    unguard;
}

// Works as execParamAdd does, but the value stays a FINT64 up to AddParam, which picks the
// overload for it.
void UUIEventManager::execParamAddINT64(FFrame& Stack, void* const)
{
    guard(UUIEventManager::execParamAddINT64);
    TOutParam<FString> Param(Stack);
    const FString Key = ReadParam<FString>(Stack);
    const FINT64 Value = ReadParam<FINT64>(Stack);
    FinishParams(Stack);
    NCParam Text(*Param);
    Text.AddParam(*Key, Value);
    *Param = Text.GetText();
    unguard;
}

// The template argument sets both how NCParam reads the value and the type written to the script,
// so it has to match the out parameter the script declares.
void UUIEventManager::execParseInt(FFrame& Stack, void* const Result)
{
    guard(UUIEventManager::execParseInt);
    ParseParam<INT>(Stack, Result);
    unguard;
}

void UUIEventManager::execParseINT64(FFrame& Stack, void* const Result)
{
    guard(UUIEventManager::execParseINT64);
    ParseParam<FINT64>(Stack, Result);
    unguard;
}

void UUIEventManager::execParseFloat(FFrame& Stack, void* const Result)
{
    guard(UUIEventManager::execParseFloat);
    ParseParam<FLOAT>(Stack, Result);
    unguard;
}

void UUIEventManager::execParseString(FFrame& Stack, void* const Result)
{
    guard(UUIEventManager::execParseString);
    ParseParam<FString>(Stack, Result);
    unguard;
}
