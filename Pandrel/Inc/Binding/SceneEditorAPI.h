// USceneEditorAPI: the cut-scene editor's script side. Each native runs the console's scene
// editor service of its name (NConsoleWndSceneEditor.cpp) on the scene being edited; nothing
// reaches the server, and without a console nothing happens (results 0).
#pragma once

#include "Binding/ScriptClass.h"

class PANDREL_API USceneEditorAPI : public UObject
{
    DECLARE_SCRIPT_CLASS(USceneEditorAPI, UObject)

    void execInitSceneEditorData(FFrame& Stack, void* const Result);
    // (int StepIndex)
    void execAddScene(FFrame& Stack, void* const Result);
    // (int From, int To)
    void execCopyScene(FFrame& Stack, void* const Result);
    // (int StepIndex)
    void execDeleteScene(FFrame& Stack, void* const Result);
    // (int StepIndex, out float PlayRate)
    void execGetCurScenePlayRate(FFrame& Stack, void* const Result);
    // (int StepIndex, out int Time, out string Desc)
    void execGetCurSceneTimeAndDesc(FFrame& Stack, void* const Result);
    // (int StepIndex, int Time, string Desc, float PlayRate)
    void execSaveCurSceneTimeAndDesc(FFrame& Stack, void* const Result);
    // (int ForceToPlay, int IsEscapable, int IsShowMyPC, int IsShowOtherPCs, float PlayRate,
    // float NearClippingPlane, float FarClippingPlane)
    void execSetSceneInfoAttribute(FFrame& Stack, void* const Result);
    // (int, int LastStep, int, int bStats, int)
    void execPlayScene(FFrame& Stack, void* const Result);
    // (string ClassName, string Folder, bool ForceToPlay, bool IsEscapable, bool IsShowMyPC,
    // bool IsShowOtherPCs, float PlayRate, optional float NearClippingPlane = -1, optional float
    // FarClippingPlane = -1): int, nonzero when the source was written.
    void execSaveSceneData(FFrame& Stack, void* const Result);
    // (string ClassName)
    void execLoadSceneData(FFrame& Stack, void* const Result);
    // (): int, the script compiler's result.
    void execIsReloadSceneData(FFrame& Stack, void* const Result);
    void execReloadSceneData(FFrame& Stack, void* const Result);
};
