// UUIEventManager, the base of every script-side class: the natives scripts use for UI events,
// UI states and event parameters.
#pragma once

#include "Binding/ScriptClass.h"

class PANDREL_API UUIEventManager : public UInteractions
{
    DECLARE_SCRIPT_CLASS(UUIEventManager, UInteractions)

    // (int EventID): subscribes this object, when it is a UUIScript, to the UI event.
    void execRegisterEvent(FFrame& Stack, void* const Result);
    void execMessageBox(FFrame& Stack, void* const Result);
    void execSMessageBox(FFrame& Stack, void* const Result);
    // (int EventID, optional string Param = ""): raises the UI event.
    void execExecuteEvent(FFrame& Stack, void* const Result);
    // string (): the current UI state's name; empty before the console exists.
    void execGetUIState(FFrame& Stack, void* const Result);
    // (string State): asks for a change to the state, without forcing it.
    void execSetUIState(FFrame& Stack, void* const Result);
    // (string WindowName, string State): adds the window, found by its name (and created on
    // demand), to the state's windows; a missing window is reported by the UI manager.
    void execRegisterState(FFrame& Stack, void* const Result);
    // (out string Param, string Key, string Value): appends a wrapped string pair.
    void execParamAdd(FFrame& Stack, void* const Result);
    // (out string Param, string Key, INT64 Value): appends a wrapped 64-bit pair.
    void execParamAddINT64(FFrame& Stack, void* const Result);
    // bool (string Param, string Key, out int Value) and the 64-bit, float and string forms:
    // TRUE and the value when the key is present; FALSE, and the variable kept, when not.
    void execParseInt(FFrame& Stack, void* const Result);
    void execParseINT64(FFrame& Stack, void* const Result);
    void execParseFloat(FFrame& Stack, void* const Result);
    void execParseString(FFrame& Stack, void* const Result);
};
