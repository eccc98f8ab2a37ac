// The system's drives and the kind of each, as GetDriveTypeW tells it. This system has no drive
// letters: its one file tree, whose root is "/", is its one fixed drive. The stand-in also keeps
// letter drives of the kinds a test or the host sets; after a reset no letter has a drive.
#pragma once

#include "CoreTypes.h"

enum : UINT
{
    DRIVE_UNKNOWN = 0,
    DRIVE_NO_ROOT_DIR = 1,
    DRIVE_REMOVABLE = 2,
    DRIVE_FIXED = 3,
    DRIVE_REMOTE = 4,
    DRIVE_CDROM = 5,
    DRIVE_RAMDISK = 6,
};

// The root of the file tree.
inline constexpr const TCHAR* FileTreeRoot = TEXT("/");

// The kind of the drive of a root path: "X:\" for a letter drive, FileTreeRoot for the file
// tree; DRIVE_NO_ROOT_DIR for any other path.
CORE_API UINT GetDriveTypeW(const TCHAR* RootPath);

// The stand-in's settings; a letter outside A to Z is ignored.
CORE_API void Win32Stub_SetDriveType(TCHAR Letter, UINT Type);
CORE_API void Win32Stub_ResetDrives();
