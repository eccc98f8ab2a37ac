// The natives of USceneEditorAPI: each reads its arguments and runs the console's scene editor
// service of its name.
#include "Binding/SceneEditorAPI.h"

#include "Binding/RequestNative.h"
#include "Binding/ScriptNative.h"
#include "Console/NConsoleWnd.h"
#include "Tools/NCSceneEditorItem.h"

// Connects the script's scene editor to the console window, which does the work on the scenes.
// Calls that only hand values over go through RunConsoleRequest. Getters bind the script's
// variables as out parameters for the console to fill, and the two natives with a result return 0
// when there is no console window. Those that do not use RunConsoleRequest read all their
// arguments and call FinishParams before they touch the console.
IMPLEMENT_SCRIPT_CLASS(USceneEditorAPI)

IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, InitSceneEditorData)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, AddScene)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, CopyScene)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, DeleteScene)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, GetCurScenePlayRate)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, GetCurSceneTimeAndDesc)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, SaveCurSceneTimeAndDesc)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, SetSceneInfoAttribute)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, PlayScene)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, SaveSceneData)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, LoadSceneData)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, IsReloadSceneData)
IMPLEMENT_SCRIPT_NATIVE(USceneEditorAPI, ReloadSceneData)

void USceneEditorAPI::execInitSceneEditorData(FFrame& Stack, void* const)
{
    guard(USceneEditorAPI::execInitSceneEditorData);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.InitSceneEditorData(); });
    unguard;
}

void USceneEditorAPI::execAddScene(FFrame& Stack, void* const)
{
    guard(USceneEditorAPI::execAddScene);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Index) { Console.AddScene(Index); });
    unguard;
}

void USceneEditorAPI::execCopyScene(FFrame& Stack, void* const)
{
    guard(USceneEditorAPI::execCopyScene);
    // Both arguments are INT, so their order alone tells the source from the destination: (2, 5)
    // is passed as from 2, to 5.
    RunConsoleRequest<INT, INT>(Stack, [](NConsoleWnd& Console, INT From, INT To) { Console.CopyScene(From, To); });
    unguard;
}

void USceneEditorAPI::execDeleteScene(FFrame& Stack, void* const)
{
    guard(USceneEditorAPI::execDeleteScene);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT Index) { Console.DeleteScene(Index); });
    unguard;
}

void USceneEditorAPI::execGetCurScenePlayRate(FFrame& Stack, void* const)
{
    guard(USceneEditorAPI::execGetCurScenePlayRate);
    const INT Index = ReadParam<INT>(Stack);
    // The out parameter stands for the script's own variable, so what the console writes through
    // *PlayRate is what the script sees after the call.
    TOutParam<FLOAT> PlayRate(Stack);
    FinishParams(Stack);
    // Without a console window this native writes nothing to the script's variable and has no
    // result to say so.
    if (GConsoleWnd)
        GConsoleWnd->GetCurScenePlayRate(Index, *PlayRate);
    unguard;
}

void USceneEditorAPI::execGetCurSceneTimeAndDesc(FFrame& Stack, void* const)
{
    guard(USceneEditorAPI::execGetCurSceneTimeAndDesc);
    const INT Index = ReadParam<INT>(Stack);
    // Time and description are bound in the script's order, after the index, and filled by a
    // single console call.
    TOutParam<INT> Time(Stack);
    TOutParam<FString> Desc(Stack);
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->GetCurSceneTimeAndDesc(Index, *Time, *Desc);
    unguard;
}

void USceneEditorAPI::execSaveCurSceneTimeAndDesc(FFrame& Stack, void* const)
{
    guard(USceneEditorAPI::execSaveCurSceneTimeAndDesc);
    // The play rate is saved here together with the time and the description, although it is read
    // back through a getter of its own.
    RunConsoleRequest<INT, INT, FString, FLOAT>(
        Stack, [](NConsoleWnd& Console, INT Index, INT Time, const FString& Desc, FLOAT PlayRate) {
            Console.SaveCurSceneTimeAndDesc(Index, Time, Desc, PlayRate);
        });
    unguard;
}

void USceneEditorAPI::execSetSceneInfoAttribute(FFrame& Stack, void* const)
{
    guard(USceneEditorAPI::execSetSceneInfoAttribute);
    // The first four arguments are flags taken as INT and passed on unchanged, while
    // execSaveSceneData reads the same four as UBOOL and reduces them to 0 or 1.
    RunConsoleRequest<INT, INT, INT, INT, FLOAT, FLOAT, FLOAT>(
        Stack, [](NConsoleWnd& Console, INT ForceToPlay, INT IsEscapable, INT IsShowMyPC, INT IsShowOtherPCs,
                  FLOAT PlayRate, FLOAT Near, FLOAT Far) {
            Console.SetSceneInfoAttribute(ForceToPlay, IsEscapable, IsShowMyPC, IsShowOtherPCs, PlayRate, Near, Far);
        });
    unguard;
}

void USceneEditorAPI::execPlayScene(FFrame& Stack, void* const)
{
    guard(USceneEditorAPI::execPlayScene);
    // Five arguments of one type go on in the order they came, so a swap would compile without a
    // warning.
    RunConsoleRequest<INT, INT, INT, INT, INT>(
        Stack, [](NConsoleWnd& Console, INT PassOn1, INT LastStep, INT PassOn2, INT bStats, INT PassOn3) {
            Console.PlaySceneByPlayer(PassOn1, LastStep, PassOn2, bStats, PassOn3);
        });
    unguard;
}

void USceneEditorAPI::execSaveSceneData(FFrame& Stack, void* const Result)
{
    guard(USceneEditorAPI::execSaveSceneData);
    // The request is filled field by field, and each line reads the next script argument. Moving a
    // line therefore changes which argument lands in which field.
    FSceneSaveRequest Request;
    Request.ClassName = ReadParam<FString>(Stack);
    Request.Folder = ReadParam<FString>(Stack);
    // A script bool may come as any nonzero value, so the four flags are brought to exactly 1 or
    // 0: a value of 4 is stored as 1.
    Request.ForceToPlay = ReadParam<UBOOL>(Stack) ? 1 : 0;
    Request.IsEscapable = ReadParam<UBOOL>(Stack) ? 1 : 0;
    Request.IsShowMyPC = ReadParam<UBOOL>(Stack) ? 1 : 0;
    Request.IsShowOtherPCs = ReadParam<UBOOL>(Stack) ? 1 : 0;
    Request.PlayRate = ReadParam<FLOAT>(Stack);
    // The second argument is the value used when the script leaves out this optional parameter, so
    // a plane that is not given reaches the request as -1.
    Request.NearClippingPlane = ReadParam<FLOAT>(Stack, -1.f);
    Request.FarClippingPlane = ReadParam<FLOAT>(Stack, -1.f);
    FinishParams(Stack);
    // The console's own result goes back to the script; 0 stands for a call made without a console
    // window.
    ReturnValue<INT>(Result, GConsoleWnd ? GConsoleWnd->SaveSceneData(Request) : 0);
    unguard;
}

void USceneEditorAPI::execLoadSceneData(FFrame& Stack, void* const)
{
    guard(USceneEditorAPI::execLoadSceneData);
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Name) { Console.LoadSceneData(Name); });
    unguard;
}

void USceneEditorAPI::execIsReloadSceneData(FFrame& Stack, void* const Result)
{
    guard(USceneEditorAPI::execIsReloadSceneData);
    // Even with no arguments to read, the call's end marker has to be consumed before the result
    // is written.
    FinishParams(Stack);
    ReturnValue<INT>(Result, GConsoleWnd ? GConsoleWnd->IsReloadSceneData() : 0);
    unguard;
}

void USceneEditorAPI::execReloadSceneData(FFrame& Stack, void* const)
{
    guard(USceneEditorAPI::execReloadSceneData);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.ReloadSceneData(); });
    unguard;
}
