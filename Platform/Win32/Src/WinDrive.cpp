/*
 * Answers drive type queries from a table of 26 letters, all DRIVE_NO_ROOT_DIR until set. The
 * query and the setter share one letter lookup, so 'c' and 'C' both reach index 2.
 */
#include "WinDrive.h"

#include "App.h"

namespace
{
constexpr INT LetterCount = 26;

struct FDriveTypes
{
    UINT Types[LetterCount] = {};

    FDriveTypes() { Reset(); }
    void Reset()
    {
        for (UINT& Type : Types)
            Type = DRIVE_NO_ROOT_DIR;
    }
};

FDriveTypes& Drives()
{
    static FDriveTypes Instance;
    return Instance;
}

INT LetterIndex(TCHAR Letter)
{
    const TCHAR Upper = appToUpper(Letter);
    return Upper >= u'A' && Upper <= u'Z' ? Upper - u'A' : INDEX_NONE;
}
}

UINT GetDriveTypeW(const TCHAR* RootPath)
{
    // The file tree's root is matched first, since it lacks the drive form required below.
    if (RootPath && appStrcmp(RootPath, FileTreeRoot) == 0)
        return DRIVE_FIXED;
    // Only letter, colon, backslash passes: "C:" is too short.
    if (!RootPath || appStrlen(RootPath) != 3 || RootPath[1] != u':' || RootPath[2] != u'\\')
        return DRIVE_NO_ROOT_DIR;
    const INT Index = LetterIndex(RootPath[0]);
    return Index == INDEX_NONE ? DRIVE_NO_ROOT_DIR : Drives().Types[Index];
}

void Win32Stub_SetDriveType(TCHAR Letter, UINT Type)
{
    const INT Index = LetterIndex(Letter);
    if (Index != INDEX_NONE)
        Drives().Types[Index] = Type;
}

void Win32Stub_ResetDrives() { Drives().Reset(); }
