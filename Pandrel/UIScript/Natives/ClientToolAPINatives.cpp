// The natives of the client tool classes: UAudioAPI, UGraphicAPI, UFileListAPI, UGMAPI, UOBSAPI
// and UPCCafeAPI.
#include "Binding/ClientToolAPI.h"

#include "DepthOfField.h"
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructFill.h"
#include "Binding/ScriptStructsCharacter.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCGMData.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCWnd.h"
#include "Window/NWndUtil.h"

// Lets UI script drive the console window, the depth-of-field object and the file listing. Where a
// native reads the frame itself, it takes the parameters in the script's order, calls
// FinishParams, and only then acts or writes its result. Music, sound, snoop and PC cafe calls
// instead hand a typed lambda to RunConsoleRequest. The depth-of-field natives keep no state here;
// they all work on the one object that FDepthOfField::GetObj gives.
IMPLEMENT_SCRIPT_CLASS(UAudioAPI)
IMPLEMENT_SCRIPT_CLASS(UFileListAPI)
IMPLEMENT_SCRIPT_CLASS(UGMAPI)
IMPLEMENT_SCRIPT_CLASS(UGraphicAPI)
IMPLEMENT_SCRIPT_CLASS(UOBSAPI)
IMPLEMENT_SCRIPT_CLASS(UPCCafeAPI)

IMPLEMENT_SCRIPT_NATIVE(UAudioAPI, PlayMusic)
IMPLEMENT_SCRIPT_NATIVE(UAudioAPI, PlaySound)
IMPLEMENT_SCRIPT_NATIVE(UAudioAPI, StopMusic)
IMPLEMENT_SCRIPT_NATIVE(UFileListAPI, GetDriveInfoList)
IMPLEMENT_SCRIPT_NATIVE(UFileListAPI, GetFileInfoList)
IMPLEMENT_SCRIPT_NATIVE(UFileListAPI, ShowFlash)
IMPLEMENT_SCRIPT_NATIVE(UGMAPI, BeginGMChangeServer)
IMPLEMENT_SCRIPT_NATIVE(UGMAPI, GetObservingUserInfo)
IMPLEMENT_SCRIPT_NATIVE(UGMAPI, RequestGMCommand)
IMPLEMENT_SCRIPT_NATIVE(UGMAPI, RequestSnoopEnd)
IMPLEMENT_SCRIPT_NATIVE(UGraphicAPI, DoFPause)
IMPLEMENT_SCRIPT_NATIVE(UGraphicAPI, DoFResume)
IMPLEMENT_SCRIPT_NATIVE(UGraphicAPI, DoFSetEndDistance)
IMPLEMENT_SCRIPT_NATIVE(UGraphicAPI, DoFSetFocusActor)
IMPLEMENT_SCRIPT_NATIVE(UGraphicAPI, DoFSetFocusDistance)
IMPLEMENT_SCRIPT_NATIVE(UGraphicAPI, DoFSetFocusLocation)
IMPLEMENT_SCRIPT_NATIVE(UGraphicAPI, DoFSetFocusPlayer)
IMPLEMENT_SCRIPT_NATIVE(UGraphicAPI, DoFSetStartDistance)
IMPLEMENT_SCRIPT_NATIVE(UOBSAPI, IsStartStream)
IMPLEMENT_SCRIPT_NATIVE(UPCCafeAPI, RequestOpenWndWithoutNPC)

namespace
{
// The file selection window, without which nothing is listed.
constexpr const TCHAR* FileListWindowName = TEXT("FileListWnd");

// The depth-of-field natives without a value.
void RunDepthOfField(FFrame& Stack, void (FDepthOfField::*Operation)())
{
    // The parameter list is closed before the operation runs, even though there is no value to
    // read, because the script frame has to move past the end of the call.
    FinishParams(Stack);
    (FDepthOfField::GetObj()->*Operation)();
}

// The depth-of-field natives that set one distance.
void SetDepthOfFieldDistance(FFrame& Stack, void (FDepthOfField::*Operation)(FLOAT))
{
    // The distance goes on exactly as the script gave it; no range or order between start, end and
    // focus distance is checked on this side.
    const FLOAT Distance = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    (FDepthOfField::GetObj()->*Operation)(Distance);
}
}

void UAudioAPI::execPlayMusic(FFrame& Stack, void* const)
{
    guard(UAudioAPI::execPlayMusic);
    // Only the name and the fade-in time come from script. The second and third arguments of
    // PlayConsoleMusic are fixed at 0, so script has no way to set them through this native.
    RunConsoleRequest<FString, FLOAT>(Stack, [](NConsoleWnd& Console, const FString& Name, FLOAT FadeIn) {
        Console.PlayConsoleMusic(Name, 0, 0.f, FadeIn);
    });
    unguard;
}

void UAudioAPI::execPlaySound(FFrame& Stack, void* const)
{
    guard(UAudioAPI::execPlaySound);
    // PlayConsoleSound takes the raw characters, hence *Name, while PlayConsoleMusic takes the
    // FString itself.
    RunConsoleRequest<FString>(Stack, [](NConsoleWnd& Console, const FString& Name) { Console.PlayConsoleSound(*Name, 0); });
    unguard;
}

void UAudioAPI::execStopMusic(FFrame& Stack, void* const)
{
    guard(UAudioAPI::execStopMusic);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.StopConsoleMusic(); });
    unguard;
}

void UGraphicAPI::execDoFPause(FFrame& Stack, void* const)
{
    guard(UGraphicAPI::execDoFPause);
    RunDepthOfField(Stack, &FDepthOfField::Pause);
    unguard;
}

void UGraphicAPI::execDoFResume(FFrame& Stack, void* const)
{
    guard(UGraphicAPI::execDoFResume);
    RunDepthOfField(Stack, &FDepthOfField::Resume);
    unguard;
}

void UGraphicAPI::execDoFSetStartDistance(FFrame& Stack, void* const)
{
    guard(UGraphicAPI::execDoFSetStartDistance);
    // Start, end and focus distance share one helper and differ only in the member function
    // passed, so a new distance setter needs just another pointer of the same signature.
    SetDepthOfFieldDistance(Stack, &FDepthOfField::SetStartDistance);
    unguard;
}

void UGraphicAPI::execDoFSetEndDistance(FFrame& Stack, void* const)
{
    guard(UGraphicAPI::execDoFSetEndDistance);
    SetDepthOfFieldDistance(Stack, &FDepthOfField::SetEndDistance);
    unguard;
}

void UGraphicAPI::execDoFSetFocusDistance(FFrame& Stack, void* const)
{
    guard(UGraphicAPI::execDoFSetFocusDistance);
    SetDepthOfFieldDistance(Stack, &FDepthOfField::SetFocusDistance);
    unguard;
}

void UGraphicAPI::execDoFSetFocusLocation(FFrame& Stack, void* const)
{
    guard(UGraphicAPI::execDoFSetFocusLocation);
    // The vector is read as one FVector parameter, not as three floats, so the script declaration
    // must keep it a single vector.
    const FVector Location = ReadParam<FVector>(Stack);
    FinishParams(Stack);
    FDepthOfField::GetObj()->SetFocusLocation(Location);
    unguard;
}

void UGraphicAPI::execDoFSetFocusActor(FFrame& Stack, void* const)
{
    guard(UGraphicAPI::execDoFSetFocusActor);
    // The object arrives as a plain UObject pointer and is not cast or tested here. A script None
    // comes through as null and is passed to SetFocusActor like any other value.
    UObject* const Actor = ReadParam<UObject*>(Stack);
    FinishParams(Stack);
    FDepthOfField::GetObj()->SetFocusActor(Actor);
    unguard;
}

void UGraphicAPI::execDoFSetFocusPlayer(FFrame& Stack, void* const)
{
    guard(UGraphicAPI::execDoFSetFocusPlayer);
    // This takes no value from script, so it goes through the helper for parameterless operations,
    // unlike the other focus setters.
    RunDepthOfField(Stack, &FDepthOfField::SetFocusPlayer);
    unguard;
}

void UFileListAPI::execGetDriveInfoList(FFrame& Stack, void* const Result)
{
    guard(UFileListAPI::execGetDriveInfoList);
    FinishParams(Stack);
    ReturnValue<TArray<FDriveInfo>>(Result, ListFixedDrives());
    unguard;
}

void UFileListAPI::execGetFileInfoList(FFrame& Stack, void* const Result)
{
    guard(UFileListAPI::execGetFileInfoList);
    const FString Folder = ReadParam<FString>(Stack);
    // Extensions is bound as an out parameter, that is to the caller's own array, while Folder is
    // read by value. The two must stay in this order to match the script call.
    TOutParam<TArray<FString>> Extensions(Stack);
    FinishParams(Stack);
    XMLUIManager* Manager = XMLUIManager::GetObj();
    NCWnd* Window = Manager->FindControlXML(FileListWindowName, nullptr, 0, 0);
    // Listing needs both the window and a script attached to it. The two failures are kept apart
    // only to log different messages; for the caller both end in an empty list.
    const UBOOL bScripted = Window && Window->GetUIScript();
    if (!Window)
        Manager->PrintErrorMsg(TEXT("mismatched window name : %s"), FileListWindowName);
    else if (!bScripted)
        Manager->PrintErrorMsg(TEXT("can't find UIscript of %s"), FileListWindowName);
    // The result is written on every path, so a refused call gives an empty array and not whatever
    // the result slot held before.
    ReturnValue<TArray<FFileNameInfo>>(Result, bScripted ? ListFolderEntries(Folder, *Extensions) : TArray<FFileNameInfo>());
    unguard;
}

void UFileListAPI::execShowFlash(FFrame& Stack, void* const Result)
{
    guard(UFileListAPI::execShowFlash);
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // The file selection window's movie, wherever it lies on the disk.
    if (GConsoleWnd)
        GConsoleWnd->ShowFlashFromFilePath(Path, 1);
    // The answer is true even when there was no console window to show the movie, so script can't
    // use it to tell whether anything is playing.
    ReturnBool(Result, true);
    unguard;
}

void UGMAPI::execGetObservingUserInfo(FFrame& Stack, void* const Result)
{
    guard(UGMAPI::execGetObservingUserInfo);
    TOutParam<FUserInfo> Info(Stack);
    FinishParams(Stack);
    // The lookup goes from console to data manager to GM data, and a null at any step makes GM
    // null, which skips the fill below and answers false.
    const NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    const NCGMData* GM = Data ? Data->GetGMData() : nullptr;
    if (GM)
    {
        // The user is held in a local so that its address stays valid while User2FUserInfo
        // converts it into the caller's struct.
        const User Observed = GM->GetObservingUser();
        NWndUtil::User2FUserInfo(&Observed, &*Info);
    }
    // True means that the GM data exists. It does not say that somebody is being observed.
    ReturnBool(Result, GM != nullptr);
    unguard;
}

void UGMAPI::execRequestGMCommand(FFrame& Stack, void* const)
{
    guard(UGMAPI::execRequestGMCommand);
    const INT Command = ReadParam<INT>(Stack);
    // The text has a default, so a script call with the command number alone sends an empty
    // string.
    const FString Text = ReadParam<FString>(Stack, FString());
    FinishParams(Stack);
    if (GConsoleWnd)
        GConsoleWnd->RequestGMCommand(Command, Text);
    unguard;
}

void UGMAPI::execRequestSnoopEnd(FFrame& Stack, void* const)
{
    guard(UGMAPI::execRequestSnoopEnd);
    RunConsoleRequest<INT>(Stack, [](NConsoleWnd& Console, INT SnoopID) { Console.RequestSnoopEnd(SnoopID); });
    unguard;
}

void UGMAPI::execBeginGMChangeServer(FFrame& Stack, void* const)
{
    guard(UGMAPI::execBeginGMChangeServer);
    // Both values are read and dropped: the arguments are in the script stream whether or not they
    // are used, and must be consumed before FinishParams.
    ReadParam<INT>(Stack);
    ReadParam<FString>(Stack);
    FinishParams(Stack);
    unguard;
}

void UOBSAPI::execIsStartStream(FFrame& Stack, void* const Result)
{
    guard(UOBSAPI::execIsStartStream);
    FinishParams(Stack);
    // The answer is a constant false, so script code that waits for a stream to start never sees
    // one through this native.
    ReturnBool(Result, false);
    unguard;
}

void UPCCafeAPI::execRequestOpenWndWithoutNPC(FFrame& Stack, void* const)
{
    guard(UPCCafeAPI::execRequestOpenWndWithoutNPC);
    RunConsoleRequest<>(Stack, [](NConsoleWnd& Console) { Console.OnPCCafeRequestOpenWindowWithoutNPC(); });
    unguard;
}
