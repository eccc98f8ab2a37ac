/*
 * Turns folder listings, fixed drives and calendar times into the structures handed to UI scripts.
 * The functions share no state: the two listings build a new array for each call, and the time
 * functions convert between seconds and local calendar parts. A missing folder gives an error
 * message and an empty list.
 */
#include "Binding/ScriptStructFill.h"

#include "FileManager.h"
#include "WinDrive.h"
#include "Loader/XMLUIManager.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace
{
// The text after the file name's last "."; empty without one or when the dot is last.
FString ExtensionOf(const FString& FileName)
{
    const INT Dot = FileName.InStr(TEXT("."), 1);
    return Dot == INDEX_NONE ? FString() : FileName.Mid(Dot + 1);
}

// Compares with the extension without its dot. The entry "*" accepts every file, even one without
// an extension; an empty list accepts none.
UBOOL IsListedExtension(const FString& Extension, const TArray<FString>& Extensions)
{
    for (const FString& Listed : Extensions)
    {
        if (Listed == Extension || Listed == TEXT("*"))
            return 1;
    }
    return 0;
}
}

TArray<FFileNameInfo> ListFolderEntries(const FString& Folder, const TArray<FString>& Extensions)
{
    guard(ListFolderEntries);
    const FString Pattern = Folder + TEXT("\\*");
    TArray<FFileNameInfo> Entries;
    // The file manager gives a folder's time, and 0 when there is no such folder.
    if (GFileManager->GetFileTime(*Folder) == 0)
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("can't find any files or directories in this folder : %s."),
                                              *Pattern);
        return Entries;
    }
    for (const FString& Name : GFileManager->FindFiles(*Pattern, 0, 1))
    {
        // The reference points into the array and may dangle once Add grows it, so it is taken
        // afresh for each entry.
        FFileNameInfo& Entry = Entries[Entries.Add()];
        Entry.Name = FString(TEXT("\\")) + Name;
    }
    for (const FString& Name : GFileManager->FindFiles(*Pattern, 1, 0))
    {
        if (!IsListedExtension(ExtensionOf(Name), Extensions))
            continue;
        FFileNameInfo& Entry = Entries[Entries.Add()];
        Entry.Name = Name;
        Entry.bFile = 1;
    }
    return Entries;
    unguard;
}

TArray<FDriveInfo> ListFixedDrives()
{
    guard(ListFixedDrives);
    TArray<FDriveInfo> Drives;
    for (TCHAR Letter = u'A'; Letter <= u'Z'; ++Letter)
    {
        const TCHAR Root[] = {Letter, u':', u'\\', 0};
        if (GetDriveTypeW(Root) == DRIVE_FIXED)
            Drives[Drives.Add()].Name = Root;
    }
    // This system has no drive letters: the root of its file tree is its fixed drive.
    if (GetDriveTypeW(FileTreeRoot) == DRIVE_FIXED)
        Drives[Drives.Add()].Name = FileTreeRoot;
    return Drives;
    unguard;
}

// Returns 0 and leaves Out untouched for time 0 or a failed conversion.
UBOOL FillUITime(SQWORD Time, FQvUITime& Out)
{
    const std::time_t Value = static_cast<std::time_t>(Time);
    std::tm Parts{};
    if (Time == 0 || !localtime_r(&Value, &Parts))
        return 0;
    // The C library counts years from 1900 and months from 0; DayOfWeek (Sunday is 0) and
    // DayOfYear stay zero-based.
    Out.Year = Parts.tm_year + 1900;
    Out.Month = Parts.tm_mon + 1;
    Out.Day = Parts.tm_mday;
    Out.Hour = Parts.tm_hour;
    Out.Min = Parts.tm_min;
    Out.Sec = Parts.tm_sec;
    Out.DayOfWeek = Parts.tm_wday;
    Out.DayOfYear = Parts.tm_yday;
    return 1;
}

// Date is read as YYMMDD and Time as HHMM, in local time: 240315 and 1830 give tm_year 124, tm_mon
// 2, day 15 and 18:30, that is 15 March 2024.
INT MakeEventAlarmTimeStamp(INT Date, INT Time)
{
    std::tm Parts{};
    Parts.tm_year = 100 + Date / 10000;
    Parts.tm_mon = Date / 100 % 100 - 1;
    Parts.tm_mday = Date % 100;
    Parts.tm_hour = Time / 100;
    Parts.tm_min = Time % 100;
    // A negative value makes mktime work out itself whether daylight saving applies.
    Parts.tm_isdst = -1;
    const SQWORD Seconds = std::mktime(&Parts);
    return static_cast<INT>(std::clamp<SQWORD>(Seconds, std::numeric_limits<INT>::min(), std::numeric_limits<INT>::max()));
}
