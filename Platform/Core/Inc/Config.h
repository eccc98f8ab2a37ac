// GConfig: the host's cache of ini files, addressed by section, key and file name.
//
// A file is read on first use (relative to the current folder, resolved by GFileManager) and
// kept in memory; changes reach the disk only when the file is flushed. Every line is kept as it
// was read, so a file that was not changed writes back byte for byte, comments, unknown keys,
// line endings (CRLF or LF) and order included. A changed value rewrites only its own line.
//
// Format: "[Section]" lines open a section; "Key=Value" lines hold values (blanks around key and
// value are not part of them); lines starting with ";" or "#" are comments. Section and key
// names match without regard to letter case. A section may appear more than once: its parts
// read as one section. A key repeated within a section is a multi-value key; single reads see
// its first value. Lines before the first section and lines of no known form are kept but never
// read (the load logs them).
//
// Encodings: a file is read as UTF-16 LE with byte-order mark or UTF-8 (with or without mark),
// and is written back in the encoding it was read in; each line read keeps its bytes while it is
// unchanged, so bytes that are not valid text survive a change elsewhere. A file in UTF-16
// without byte-order mark or big-endian is read as it is and never written (logged). A file that
// did not exist is written as UTF-16 LE with byte-order mark, as Windows clients expect. The text
// buffers of SaveFileToBuffer / LoadFileFromBuffer are UTF-8 without byte-order mark.
//
// Writes that could not be read back are refused with a log line: a value holding a line break;
// a key that is empty, holds a line break or "=", starts with "[", ";" or "#", or starts or ends
// with a blank; a section name that holds a line break or "]", or starts or ends with a blank.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "FileManager.h"
#include "FoldedNameMap.h"
#include "String.h"

#include <string>

// One ini file as its lines.
class CORE_API FConfigFile
{
public:
    explicit FConfigFile(const FString& InName) : Name(InName) {}

    // Replaces the content with the lines of Text; logs lines that will never be read.
    void SetText(const FString& Text);
    FString GetText() const;
    // Replaces the content with the lines of a file's bytes (byte-order mark included), each line
    // keeping its bytes; logs bad bytes, a foreign encoding and lines that will never be read.
    void SetBytes(const TArray<BYTE>& Bytes);
    // The bytes to write: unchanged lines as they were read, the others in the file's encoding.
    TArray<BYTE> GetBytes() const;

    UBOOL FindValue(const TCHAR* Section, const TCHAR* Key, FString& Value) const;
    // Every value of the key in the section, in file order.
    TArray<FString> FindValues(const TCHAR* Section, const TCHAR* Key) const;
    // Sets the first value of the key (adding the key, and the section, when missing).
    void SetValue(const TCHAR* Section, const TCHAR* Key, const FString& Value);
    // Adds one more value of the key, after its last one.
    void AddValue(const TCHAR* Section, const TCHAR* Key, const FString& Value);
    // Removes every value of the key; false when there was none.
    UBOOL RemoveKey(const TCHAR* Section, const TCHAR* Key);
    // Removes every key line of the section (over all its parts), whatever its key holds; the
    // section's name and its other lines stay. False when it had none.
    UBOOL EmptySection(const TCHAR* Section);
    // Each section once, in the order of first appearance.
    TArray<FString> GetSectionNames() const;
    // Every key line of the section (over all its parts) as a key and its value, in file order.
    void GetSectionPairs(const TCHAR* Section, TArray<FString>& Keys, TArray<FString>& Values) const;

    FString Name;
    ETextEncoding Encoding = ETextEncoding::Utf16LeBom;
    // Changed since read or last written.
    UBOOL bDirty = 0;
    // Read from disk, given content or given a value; a file never seen yields no buffer.
    UBOOL bKnown = 0;
    // False for a file read in an encoding this cache cannot write back.
    UBOOL bWritable = 1;

private:
    enum class ELineKind : BYTE
    {
        Comment, // also blank
        Section,
        Key,
        Junk,
    };
    enum class ELineEnding : BYTE
    {
        None,
        Lf,
        CrLf,
    };
    struct FLine
    {
        FString Text; // without its line ending
        ELineEnding Ending = ELineEnding::None;
        ELineKind Kind = ELineKind::Comment;
        FString LineName; // section or key name
        INT ValueStart = 0;
        INT ValueEnd = 0;
        // The bytes of Text as read from disk, while the line is unchanged.
        std::string Raw;
        UBOOL bRaw = 0;
    };

    // Where each section's key lines are, so that reads and writes find a key without going
    // through the file: built on first use, kept up to date as lines come and go.
    struct FSectionLines
    {
        // Each key's lines in file order.
        TFoldedNameMap<TArray<INT>> Keys;
        // The section's last section or key line (over all its parts).
        INT LastLine = INDEX_NONE;
    };
    using FLineIndex = TFoldedNameMap<FSectionLines>;

    static FLine ParseLine(const FString& Text);
    const FLineIndex& GetIndex() const;
    // The key's lines in file order; null when it has none.
    const TArray<INT>* FindKeyLines(const TCHAR* Section, const TCHAR* Key) const;
    // Enters line At, of the section, in a built index whose lines from At on moved one down.
    void IndexLine(INT At, const FString& Section) const;
    void ShiftIndex(INT From) const;
    // Whether the section, key and value would read back as given; logs why not.
    UBOOL CanWrite(const TCHAR* Section, const TCHAR* Key, const FString& Value) const;
    void CheckLines() const;
    ELineEnding DefaultEnding() const;
    // Where a new key of the section goes (after its last key line), INDEX_NONE without the section.
    INT NewKeyLine(const TCHAR* Section) const;
    // Inserts a line of the section.
    void InsertLine(INT Index, const FString& Text, const TCHAR* Section);
    void InsertKey(const TCHAR* Section, const TCHAR* Key, const FString& Value, INT AfterLine);
    // Removes the lines at the indexes (in file order) in one pass; false when there are none.
    UBOOL RemoveLines(const TArray<INT>& Found);
    void LogUnreadLines() const;
    void LogRepeatedKeys() const;

    TArray<FLine> Lines;
    mutable FLineIndex Index;
    mutable UBOOL bIndexed = 0;
};

class CORE_API FConfigCacheIni
{
public:
    // A null file name in the operations below stands for DefaultFilename.
    explicit FConfigCacheIni(const TCHAR* InDefaultFilename = TEXT("qv.ini")) : DefaultFilename(InDefaultFilename) {}

    // Reads write Value only when the key is found. Booleans are "True", "Yes", "On" (any case)
    // or a nonzero number.
    UBOOL GetBool(const TCHAR* Section, const TCHAR* Key, UBOOL& Value, const TCHAR* Filename = nullptr);
    UBOOL GetInt(const TCHAR* Section, const TCHAR* Key, INT& Value, const TCHAR* Filename = nullptr);
    UBOOL GetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT& Value, const TCHAR* Filename = nullptr);
    UBOOL GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const TCHAR* Filename = nullptr);
    // Copies at most Size - 1 characters and a terminator.
    UBOOL GetString(const TCHAR* Section, const TCHAR* Key, TCHAR* Value, INT Size, const TCHAR* Filename = nullptr);

    // Booleans are written "True" / "False", floats with six decimals.
    void SetBool(const TCHAR* Section, const TCHAR* Key, UBOOL Value, const TCHAR* Filename = nullptr);
    void SetInt(const TCHAR* Section, const TCHAR* Key, INT Value, const TCHAR* Filename = nullptr);
    void SetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT Value, const TCHAR* Filename = nullptr);
    void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const TCHAR* Filename = nullptr);

    // Multi-value keys: every value of the key in file order (Values is emptied first); false
    // when there is none. AddValue appends one value after the key's last one.
    UBOOL GetValues(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Values, const TCHAR* Filename = nullptr);
    void AddValue(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const TCHAR* Filename = nullptr);

    // Removes every value of the key; false when there was none.
    UBOOL RemoveKey(const TCHAR* Section, const TCHAR* Key, const TCHAR* Filename = nullptr);
    // Removes every key of the section; false when it had none.
    UBOOL EmptySection(const TCHAR* Section, const TCHAR* Filename = nullptr);

    // Writes the changed files (every file, or only the named one). With bRead the flushed files
    // are also dropped from the cache, so that the next use reads them from disk again; a file
    // that could not be written stays cached.
    void Flush(UBOOL bRead, const TCHAR* Filename = nullptr);

    TArray<FString> GetSectionNames(const TCHAR* Filename = nullptr);
    // Every key of the section with its value, in file order (both lists are emptied first).
    void GetSectionPairs(const TCHAR* Section, TArray<FString>& Keys, TArray<FString>& Values,
                         const TCHAR* Filename = nullptr);

    // The file holds something private: every write creates or keeps it readable by its owner
    // only.
    void SetOwnerOnly(const TCHAR* Filename);

    // The file's whole text as UTF-8 with a terminating zero, allocated from GMalloc (the caller
    // frees it with appFree); OutSize counts the terminator. Null and 0 for a file that neither
    // exists nor was given content or a value.
    ANSICHAR* SaveFileToBuffer(const TCHAR* Filename, INT& OutSize);
    // Replaces the file's content with Length bytes of UTF-8 text; written at the next flush.
    void LoadFileFromBuffer(const TCHAR* Filename, const ANSICHAR* Text, INT Length);

private:
    FConfigFile& Find(const TCHAR* Filename);
    void Load(FConfigFile& File);
    void Write(FConfigFile& File);
    FString NormalName(const TCHAR* Filename) const;

    const TCHAR* DefaultFilename;
    TArray<FConfigFile> Files;
    // The files written readable by their owner only, kept while their content comes and goes.
    TArray<FString> OwnerOnlyNames;
};

CORE_API extern FConfigCacheIni* GConfig;
