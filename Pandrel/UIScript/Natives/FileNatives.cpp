// The file natives of UUIScript: the fixed drives, folder and file listings, the desktop folder
// and the deletion of a recorded replay.
//
// The scripts are the client's own: they browse any folder of the disk (the file selection window
// shows the desktop and the drives) and delete the replay they name.
#include "FileManager.h"
#include "WinShell.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructFill.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"

IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetDrivesInfoList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetDirList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetFileList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetFilesInfoList)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetDesktopPath)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, EraseReplayFile)

namespace
{
// The characters of a folder search pattern, terminator included.
constexpr INT MaxSearchPattern = 256;
// A replay's name is its 8-character stem and this extension, in this folder.
constexpr INT ReplayStemLength = 8;
constexpr INT ReplayExtensionLength = 4;
constexpr const TCHAR* ReplayFolder = TEXT("..\\REPLAY");

// Whether a folder search may run on the pattern: one that fits its buffer. A longer pattern is
// logged with the native's name and searches nothing rather than a cut pattern's other folder.
bool FileNativesMaySearch(const TCHAR* Native, const FString& Pattern)
{
    if (Pattern.Len() < MaxSearchPattern)
        return true;
    debugf(TEXT("%s: the search pattern is longer than %d characters: %s"), Native, MaxSearchPattern - 1, *Pattern);
    return false;
}

FString FileNativesWithoutTrailingBackslash(const FString& Path)
{
    return Path.Right(1) == TEXT("\\") ? Path.LeftChop(1) : Path;
}
}

void UUIScript::execGetDrivesInfoList(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetDrivesInfoList);
    FinishParams(Stack);
    ReturnValue<TArray<FDriveInfo>>(Result, ListFixedDrives());
    unguard;
}

void UUIScript::execGetDirList(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetDirList);
    TOutParam<TArray<FString>> Folders(Stack);
    const FString Path = ReadParam<FString>(Stack);
    FinishParams(Stack);
    Folders->Empty();
    if (Path.IsEmpty())
        return;
    const FString Pattern = FileNativesWithoutTrailingBackslash(Path) + TEXT("\\*");
    if (FileNativesMaySearch(TEXT("GetDirList"), Pattern))
        *Folders = GFileManager->FindFiles(*Pattern, 0, 1);
    unguard;
}

void UUIScript::execGetFileList(FFrame& Stack, void* const)
{
    guard(UUIScript::execGetFileList);
    TOutParam<TArray<FString>> Files(Stack);
    const FString Folder = ReadParam<FString>(Stack);
    const FString Extension = ReadParam<FString>(Stack);
    FinishParams(Stack);
    Files->Empty();
    // The host's base folder is the one the client runs in.
    const FString SearchFolder = Folder.IsEmpty() ? FString(TEXT(".")) : FileNativesWithoutTrailingBackslash(Folder);
    const FString Pattern = SearchFolder + TEXT("\\*") + Extension;
    if (FileNativesMaySearch(TEXT("GetFileList"), Pattern))
        *Files = GFileManager->FindFiles(*Pattern, 1, 0);
    unguard;
}

void UUIScript::execGetFilesInfoList(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetFilesInfoList);
    const FString Folder = ReadParam<FString>(Stack);
    TOutParam<TArray<FString>> Extensions(Stack);
    FinishParams(Stack);
    ReturnValue<TArray<FFileNameInfo>>(Result, ListFolderEntries(Folder, *Extensions));
    unguard;
}

void UUIScript::execGetDesktopPath(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetDesktopPath);
    FinishParams(Stack);
    TCHAR Desktop[SpecialFolderPathChars] = {};
    const BOOL bFound = SHGetSpecialFolderPathW(GConsoleHwnd, Desktop, CSIDL_DESKTOP, 0);
    ReturnValue<FString>(Result, bFound ? FString(Desktop) : FString());
    unguard;
}

void UUIScript::execEraseReplayFile(FFrame& Stack, void* const)
{
    guard(UUIScript::execEraseReplayFile);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    const FString Stem = Name.Right(ReplayStemLength + ReplayExtensionLength).Left(ReplayStemLength);
    GFileManager->Delete(*(FString(ReplayFolder) + TEXT("\\") + Stem + TEXT(".QvR")), 0, 0);
    unguard;
}
