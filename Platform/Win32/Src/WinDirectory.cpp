/*
 * Answers the Windows folder query from one shared string that the Win32Stub calls replace or
 * reset; an empty string makes the query return 0.
 */
#include "WinDirectory.h"

#include "App.h"

namespace
{
FString& WindowsFolder()
{
    static FString Folder(WindowsFolderDefault);
    return Folder;
}
}

UINT GetWindowsDirectoryW(TCHAR* Buffer, UINT Size)
{
    const FString& Folder = WindowsFolder();
    if (Folder.IsEmpty())
        return 0;
    const UINT Length = static_cast<UINT>(Folder.Len());
    // A 10-character folder needs Size 11 for the terminator.
    if (!Buffer || Size <= Length)
        return Length + 1;
    appStrncpy(Buffer, *Folder, static_cast<INT>(Size));
    return Length;
}

void Win32Stub_SetWindowsDirectory(const FString& Folder)
{
    WindowsFolder() = Folder;
}

void Win32Stub_ResetWindowsDirectory()
{
    WindowsFolder() = WindowsFolderDefault;
}
