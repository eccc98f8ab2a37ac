// The file natives of UUIScript: the fixed drives, folder and file listings, the desktop folder
// and the deletion of a recorded replay.
//
// Scripts name folders relative to the folder the client runs in (its "System" folder). A
// listing or deletion reaches only the client's own folder, the one above it, where the replays
// and the other client folders live: a path that is absolute, names a drive or climbs out of it
// (through ".." or a link) lists and deletes nothing, and is logged.
#include "FileManager.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructFill.h"
#include "Binding/UIScript.h"
#include "Loader/XMLUIManager.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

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

// Whether the folder a search pattern (or a file path) names, the part before its last "\" or
// "/", lies inside the client's folder.
bool FileNativesInsideClient(const FString& Pattern)
{
    namespace fs = std::filesystem;
    std::string Path = Pattern.ToUtf8();
    std::replace(Path.begin(), Path.end(), '\\', '/');
    const size_t LastSeparator = Path.rfind('/');
    const std::string Folder = LastSeparator == std::string::npos ? std::string() : Path.substr(0, LastSeparator + 1);
    if (Folder.starts_with('/') || Folder.find(':') != std::string::npos)
        return false;
    std::error_code Error;
    const fs::path Current = fs::current_path(Error);
    const fs::path Root = fs::weakly_canonical(Current.parent_path(), Error);
    const fs::path Target = fs::weakly_canonical(Current / Folder, Error);
    if (Error)
        return false;
    return std::mismatch(Root.begin(), Root.end(), Target.begin(), Target.end()).first == Root.end();
}

// Whether a folder search may run on the pattern: one that fits its buffer and stays inside the
// client's folder. A refused pattern is logged with the native's name.
bool FileNativesMaySearch(const TCHAR* Native, const FString& Pattern)
{
    if (Pattern.Len() >= MaxSearchPattern)
    {
        debugf(TEXT("%s: the search pattern is longer than %d characters: %s"), Native, MaxSearchPattern - 1, *Pattern);
        return false;
    }
    if (!FileNativesInsideClient(Pattern))
    {
        debugf(TEXT("%s: %s is outside the client's folder; nothing is searched."), Native, *Pattern);
        return false;
    }
    return true;
}

FString FileNativesWithoutTrailingBackslash(const FString& Path)
{
    return Path.Right(1) == TEXT("\\") ? Path.LeftChop(1) : Path;
}

bool FileNativesIsReplayStem(const FString& Stem)
{
    if (Stem.Len() != ReplayStemLength)
        return false;
    for (INT Index = 0; Index < Stem.Len(); ++Index)
    {
        const TCHAR Letter = Stem[Index];
        const bool bAlphanumeric = (Letter >= u'0' && Letter <= u'9') || (Letter >= u'A' && Letter <= u'Z') ||
                                   (Letter >= u'a' && Letter <= u'z');
        if (!bAlphanumeric)
            return false;
    }
    return true;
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
    // An extension with a separator would move the search into another folder.
    if (Extension.InStr(TEXT("\\")) != INDEX_NONE || Extension.InStr(TEXT("/")) != INDEX_NONE)
    {
        debugf(TEXT("GetFileList: the extension %s holds a folder separator; nothing is searched."), *Extension);
        return;
    }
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
    const FString Pattern = Folder + TEXT("\\*");
    if (FileNativesInsideClient(Pattern))
    {
        ReturnValue<TArray<FFileNameInfo>>(Result, ListFolderEntries(Folder, *Extensions));
        return;
    }
    debugf(TEXT("GetFilesInfoList: %s is outside the client's folder; nothing is searched."), *Pattern);
    XMLUIManager::GetObj()->PrintErrorMsg(TEXT("can't find any files or directories in this folder : %s."), *Pattern);
    ReturnValue<TArray<FFileNameInfo>>(Result, TArray<FFileNameInfo>());
    unguard;
}

void UUIScript::execGetDesktopPath(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetDesktopPath);
    FinishParams(Stack);
    namespace fs = std::filesystem;
    fs::path Desktop;
    if (const char* Configured = std::getenv("XDG_DESKTOP_DIR"); Configured && *Configured)
        Desktop = Configured;
    else if (const char* Home = std::getenv("HOME"); Home && *Home)
        Desktop = fs::path(Home) / "Desktop";
    std::error_code Error;
    const bool bFound = !Desktop.empty() && fs::is_directory(Desktop, Error);
    ReturnValue<FString>(Result, bFound ? FString::FromUtf8(Desktop.string()) : FString());
    unguard;
}

void UUIScript::execEraseReplayFile(FFrame& Stack, void* const)
{
    guard(UUIScript::execEraseReplayFile);
    const FString Name = ReadParam<FString>(Stack);
    FinishParams(Stack);
    const FString Stem = Name.Right(ReplayStemLength + ReplayExtensionLength).Left(ReplayStemLength);
    // Only letters and digits: a stem never names a file outside the replay folder.
    if (!FileNativesIsReplayStem(Stem))
    {
        debugf(TEXT("EraseReplayFile: %s does not end in a replay name; nothing is deleted."), *Name);
        return;
    }
    GFileManager->Delete(*(FString(ReplayFolder) + TEXT("\\") + Stem + TEXT(".QvR")), 0, 0);
    unguard;
}
