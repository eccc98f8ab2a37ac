// Script structures filled from the platform: folder and drive listings, broken-down local times
// and the timestamps of event alarms.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Binding/ScriptStructsClientData.h"

// The entries of one folder, through the file manager: its subfolders first ("\" and the name,
// "." and ".." left out), then its files whose extension (the text after the last ".") equals
// an element of Extensions or that hold "*", letter case ignored. Only the folder itself is
// searched. A folder that does not exist gives an empty list and an error line.
PANDREL_API TArray<FFileNameInfo> ListFolderEntries(const FString& Folder, const TArray<FString>& Extensions);
// The roots of the fixed drives: "A:\" to "Z:\" in letter order, then "/", the root of this
// system's file tree (it has no drive letters).
PANDREL_API TArray<FDriveInfo> ListFixedDrives();

// Out = the local time of Time (seconds since 1970), the full year and the month from 1; FALSE,
// and Out untouched, for 0 or a time the local-time conversion refuses.
PANDREL_API UBOOL FillUITime(SQWORD Time, FQvUITime& Out);
// The seconds since 1970 of a local date YYMMDD (the year counted from 2000) and time HHMM,
// second 0; a date past what 32 bits hold gives the largest value.
PANDREL_API INT MakeEventAlarmTimeStamp(INT Date, INT Time);
