// The host file manager GFileManager, the whole-file helpers and the text file encodings.
//
// Paths are relative to the process's current folder. Paths from the Windows world use
// backslashes and may differ in letter case from the names on disk: every path is taken with
// "\" read as "/", and when the path does not exist as written each folder and file name is
// looked up ignoring letter case (the first match in name order wins).
#pragma once

#include "Archive.h"
#include "Array.h"
#include "CoreTypes.h"
#include "Log.h"
#include "String.h"

// The file is created, or kept, readable and writable by its owner only (mode 0600).
inline constexpr DWORD FILEWRITE_OwnerOnly = 0x10000;
// The file itself is written, emptied first, as the bytes come (a log that grows while it is
// open), rather than replaced when the writer closes.
inline constexpr DWORD FILEWRITE_InPlace = 0x20000;
// The file is made again from its sources when it is lost (a cache): its bytes are written when
// the writer closes, and only when the file there does not already hold them (that file then just
// takes the time of the write); otherwise they replace it as any other write does.
inline constexpr DWORD FILEWRITE_Rebuildable = 0x40000;

// An entry of a folder as FFileManager::FindEntries lists it.
struct FFoundFile
{
    FString Name;
    UBOOL bDirectory = 0;
};

class CORE_API FFileManager
{
public:
    // A reader over the file, or null (and a line on Error) when it cannot be opened.
    // The flags are taken as the callers pass them (0); none changes how the file is read.
    FArchive* CreateFileReader(const TCHAR* Filename, DWORD ReadFlags = 0, FOutputDevice* Error = GNull);
    // A writer that creates or replaces the file, or null (and a line on Error). The bytes go to a
    // new file beside it (hidden, its name short whatever the file's), which replaces it (keeping
    // its mode) when the writer closes with every byte written; on a failure the file on disk
    // stays as it was. A write past the process's file size limit is such a failure, not the end
    // of the process. New files left by a process that ended part-way are removed before a file is
    // first written. Only a regular file is replaced: a folder, a pipe, a device or a read-only file
    // is refused and left alone. A symbolic link, or a name that shares its file with others, is
    // replaced itself, keeping the mode of the file it led to: the write never reaches that file.
    // The flags are taken as the callers pass them (4, 8, 0x1C); only FILEWRITE_OwnerOnly,
    // FILEWRITE_InPlace and FILEWRITE_Rebuildable change how the file is written. Write failures
    // set the archive's error flag, and Close reports them on Error.
    FArchive* CreateFileWriter(const TCHAR* Filename, DWORD WriteFlags = 0, FOutputDevice* Error = GNull);

    // Size in bytes; -1 when there is no such file.
    INT FileSize(const TCHAR* Filename);
    // Last modification time in seconds since 1970-01-01 UTC; 0 when there is no such file.
    SQWORD GetFileTime(const TCHAR* Filename);
    // Deletes a file (never a folder). A missing file counts as deleted unless bRequireExists;
    // a read-only file is kept unless bEvenReadOnly.
    UBOOL Delete(const TCHAR* Filename, UBOOL bRequireExists = 0, UBOOL bEvenReadOnly = 0);
    // Makes the folder; with bTree also every missing folder above it. An existing folder is success.
    UBOOL MakeDirectory(const TCHAR* Path, UBOOL bTree = 0);
    // Names (without folder) of the entries of the pattern's folder whose names match the last
    // part of the pattern ("*" any run, "?" one character, letter case ignored; "*.*" matches
    // every name), sorted ignoring case. "." and ".." are never listed.
    TArray<FString> FindFiles(const TCHAR* Pattern, UBOOL bFiles, UBOOL bDirectories);
    // The same entries with their kinds: one listing tells folders from files. bStarted (when
    // given) tells whether the search could start: false when the pattern's folder is missing, is
    // not a folder or cannot be read, as the system's search of such a pattern fails at once.
    TArray<FFoundFile> FindEntries(const TCHAR* Pattern, UBOOL bFiles, UBOOL bDirectories, UBOOL* bStarted = nullptr);
    // The folder relative paths start from (the process's current folder), without a separator at
    // its end.
    FString GetDefaultDirectory();
    // The path a name opens on disk: "\\" read as "/", and each name that is not there as written
    // found ignoring letter case, as the readers and writers find it.
    FString GetDiskPath(const TCHAR* Filename);
};

CORE_API extern FFileManager* GFileManager;

// How a text file is encoded: told by its byte-order mark; a file without one is UTF-8.
enum class ETextEncoding : BYTE
{
    Utf8,
    Utf8Bom,
    Utf16LeBom,
};

struct FDecodedText
{
    FString Text;
    ETextEncoding Encoding = ETextEncoding::Utf8;
    // False when encoding Text again would not give the same bytes (malformed UTF-8 became
    // U+FFFD, or a UTF-16 file had an odd byte at its end).
    UBOOL bExact = 1;
};

CORE_API FDecodedText appDecodeText(const BYTE* Bytes, INT Count);
// The bytes of Text in the encoding, byte-order mark included.
CORE_API TArray<BYTE> appEncodeText(const FString& Text, ETextEncoding Encoding);

CORE_API UBOOL appLoadFileToArray(TArray<BYTE>& Result, const TCHAR* Filename, FFileManager* FileManager = GFileManager);
// Reads a UTF-16 LE (with byte-order mark) or UTF-8 (with or without) file; the mark is not
// part of the result.
CORE_API UBOOL appLoadFileToString(FString& Result, const TCHAR* Filename, FFileManager* FileManager = GFileManager);
// Writes the bytes as the file's whole content (through CreateFileWriter); false when they could
// not all be written, which Error is told.
CORE_API UBOOL appSaveArrayToFile(const TArray<BYTE>& Bytes, const TCHAR* Filename, FFileManager* FileManager = GFileManager,
                                  DWORD WriteFlags = 0, FOutputDevice* Error = GNull);
// Writes the text as UTF-8 without byte-order mark.
CORE_API UBOOL appSaveStringToFile(const FString& String, const TCHAR* Filename, FFileManager* FileManager = GFileManager, DWORD WriteFlags = 0);
