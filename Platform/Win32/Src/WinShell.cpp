/*
 * Looks up special folders in a small table. A path set through the Win32Stub call wins, then the
 * folder's environment variable, then its subfolder of HOME. The result is handed out only if it
 * is an existing directory and fits the caller's buffer.
 */
#include "WinShell.h"

#include "App.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace
{
struct FSpecialFolder
{
    INT Id;
    // Null when only Set can supply the folder; InHome is not read then.
    const char* Variable;
    const char* InHome;
    FString Set;
};

FSpecialFolder SpecialFolders[] = {
    {CSIDL_DESKTOP, "XDG_DESKTOP_DIR", "Desktop", FString()},
    {CSIDL_PERSONAL, "XDG_DOCUMENTS_DIR", "Documents", FString()},
    {CSIDL_DRIVES, nullptr, nullptr, FString()},
};

FSpecialFolder* FindSpecialFolder(INT Id)
{
    for (FSpecialFolder& Folder : SpecialFolders)
    {
        if (Folder.Id == Id)
            return &Folder;
    }
    return nullptr;
}

// The folder the test or the host set, else the desktop session's.
std::filesystem::path SpecialFolderPath(const FSpecialFolder& Folder)
{
    if (!Folder.Set.IsEmpty())
        return Folder.Set.ToUtf8();
    if (!Folder.Variable)
        return {};
    if (const char* Configured = std::getenv(Folder.Variable); Configured && *Configured)
        return Configured;
    if (const char* Home = std::getenv("HOME"); Home && *Home)
        return std::filesystem::path(Home) / Folder.InHome;
    return {};
}
}

BOOL SHGetSpecialFolderPathW(HWND, TCHAR* Path, INT Folder, BOOL)
{
    if (!Path)
        return 0;
    // Emptied first, so each failure below leaves an empty string.
    Path[0] = 0;
    const FSpecialFolder* Known = FindSpecialFolder(Folder);
    if (!Known)
        return 0;
    const std::filesystem::path Found = SpecialFolderPath(*Known);
    std::error_code Error;
    // With an error code, a failed check gives false instead of throwing.
    if (Found.empty() || !std::filesystem::is_directory(Found, Error))
        return 0;
    const FString Text = FString::FromUtf8(Found.string());
    // An equal length is refused too, as the terminator needs a place.
    if (Text.Len() >= SpecialFolderPathChars)
        return 0;
    appStrncpy(Path, *Text, SpecialFolderPathChars);
    return 1;
}

void Win32Stub_SetSpecialFolder(INT Folder, const FString& Path)
{
    // Unknown ids are ignored; an empty Path brings back the environment lookup.
    if (FSpecialFolder* Known = FindSpecialFolder(Folder))
        Known->Set = Path;
}
