// The feature script classes of the input keys (UInputAPI) and of the macro window (UMacroAPI).
// They keep no state. Sources: UIScript/Natives/InputNatives.cpp and MacroNatives.cpp.
#pragma once

#include "Binding/UIEventManager.h"

class QvParamStack;

class PANDREL_API UInputAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UInputAPI, UUIEventManager)

    // Between the engine's input-key codes and their display strings.
    void execGetInputKey(FFrame& Stack, void* const Result);
    void execGetKeyString(FFrame& Stack, void* const Result);
    // Whether the modifier key is held down.
    void execIsAltPressed(FFrame& Stack, void* const Result);
    void execIsCtrlPressed(FFrame& Stack, void* const Result);
    void execIsShiftPressed(FFrame& Stack, void* const Result);
};

class PANDREL_API UMacroAPI : public UUIEventManager
{
    DECLARE_SCRIPT_CLASS(UMacroAPI, UUIEventManager)

public:
    // A macro holds exactly this many command lines.
    static constexpr INT CommandLineCount = 12;

    // 1 when the lines may be stored: the non-empty lines come first (line 1 among them), each of
    // a known command type, with the values its type needs; else 0.
    static INT IsSafeMacro(const TArray<FString>& Lines);
    // Appends the number of leading non-empty lines, then the entries of all the lines (number,
    // kind and three values each): an empty line gives an empty text entry, a line that cannot be
    // converted none.
    static void SaveMacroFromCommandList(QvParamStack* Stack, const TArray<FString>& Lines);

    // Raises the macro list (1250) from the console's macro cache.
    void execRequestMacroList(FFrame& Stack, void* const Result);
    // Checks and sends a new or edited macro; system messages 810, 838, 839 for a refusal.
    void execRequestMakeMacro(FFrame& Stack, void* const Result);
    // Sends the deletion and reports it to the scripts (1270) at once, before the server answers.
    void execRequestDeleteMacro(FFrame& Stack, void* const Result);
    void execRequestUseMacro(FFrame& Stack, void* const Result);
};
