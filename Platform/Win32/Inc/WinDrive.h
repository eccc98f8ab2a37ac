// The kind of each drive letter, as GetDriveTypeW tells it. The stand-in knows the kinds a test
// or the host sets; after a reset "C:\" is the one fixed drive and every other letter has no drive.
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

// The kind of the drive of a root path "X:\"; DRIVE_NO_ROOT_DIR for any other path.
CORE_API UINT GetDriveTypeW(const TCHAR* RootPath);

// The stand-in's settings; a letter outside A to Z is ignored.
CORE_API void Win32Stub_SetDriveType(TCHAR Letter, UINT Type);
CORE_API void Win32Stub_ResetDrives();
