// The shell's special folders, as SHGetSpecialFolderPathW tells them. The stand-in answers the
// desktop and the documents folder of the desktop session (its XDG_DESKTOP_DIR and
// XDG_DOCUMENTS_DIR, else "Desktop" and "Documents" in the home folder), or the folder a test or
// the host set; the query fails for a folder that does not exist, as it does without creation.
// The computer's drives folder is a virtual folder without a path of its own: the stand-in
// answers it only when a test or the host set one.
#pragma once

#include "CoreTypes.h"
#include "String.h"
#include "Win32Types.h"

inline constexpr INT CSIDL_DESKTOP = 0;
inline constexpr INT CSIDL_PERSONAL = 5;
inline constexpr INT CSIDL_DRIVES = 0x11;

// The characters the stand-in writes at most, terminator included; callers pass a buffer this long.
inline constexpr INT SpecialFolderPathChars = 1024;

// Writes the folder's path into Path; FALSE, and Path emptied, when the folder is unknown, does
// not exist or its path does not fit. The owner window is not read, and no folder is ever created
// (bCreate is not read either).
CORE_API BOOL SHGetSpecialFolderPathW(HWND Owner, TCHAR* Path, INT Folder, BOOL bCreate);

// The stand-in's settings: Path answers for the folder from now on; an empty path restores the
// desktop session's folder.
CORE_API void Win32Stub_SetSpecialFolder(INT Folder, const FString& Path);
