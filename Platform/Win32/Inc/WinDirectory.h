// The Windows folder, as GetWindowsDirectoryW tells it. This system has none: the stand-in answers
// WindowsFolderDefault, or the folder a test or the host set; with an empty one set, the query
// fails.
#pragma once

#include "CoreTypes.h"
#include "String.h"

inline constexpr const TCHAR* WindowsFolderDefault = TEXT("C:\\Windows");

// Writes the folder's path into Buffer and answers its length; when Size characters do not hold
// it and its terminator, answers the size needed (terminator included) and writes nothing; 0 when
// there is no folder.
CORE_API UINT GetWindowsDirectoryW(TCHAR* Buffer, UINT Size);

// The stand-in's settings: Folder answers from now on (empty: the query fails); the reset brings
// back WindowsFolderDefault.
CORE_API void Win32Stub_SetWindowsDirectory(const FString& Folder);
CORE_API void Win32Stub_ResetWindowsDirectory();
