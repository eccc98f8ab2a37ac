// GConfig: the host's cache of ini files, addressed by section, key and file name.
//
// A file is read on first use (relative to the current folder, resolved by GFileManager) and
// kept in memory, once whatever names reach it; changes reach the disk only when the file is
// flushed. Every line is kept as it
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
// unchanged, so bytes that are not valid text survive a change elsewhere (the stray last byte of
// a UTF-16 file of odd length goes once lines are added after it). A file in UTF-16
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

#include <map>
#include <string>
#include <string_view>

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
    void SetBytes(TArray<BYTE> FileBytes);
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
    // Where the file is on disk (see FConfigCacheIni::Find), as the current folder last gave it.
    FString Path;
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
    // A line, kept small so that a file takes little more memory than its bytes: an unchanged
    // line is a place in Bytes (its bytes as read, without the line ending), decoded when asked;
    // a line changed or added holds its text in Texts. Lines keep their place in Lines (their id)
    // while lines are added and removed around them; the file's order is the chain of Next.
    struct FLine
    {
        INT Start = 0; // the offset in Bytes, or the index in Texts of a changed line
        INT Length = 0; // bytes in Bytes
        INT Next = INDEX_NONE;
        INT Prev = INDEX_NONE;
        ELineKind Kind = ELineKind::Comment;
        ELineEnding Ending = ELineEnding::None;
        BYTE bChanged = 0;
        BYTE bRemoved = 0;
    };
    // Where a line's name (section or key) and value are in its text.
    struct FLineParts
    {
        ELineKind Kind = ELineKind::Comment;
        INT NameStart = 0;
        INT NameEnd = 0;
        INT ValueStart = 0;
        INT ValueEnd = 0;
    };
    // The index that finds keys and sections without going through the file: one entry per key
    // line under a section (the folded hash of its section and key names, its line and the line
    // of its section) and one per section line (the folded hash of its name, its line and the
    // last section or key line of that part). Each is sorted by hash, then by the names in the
    // lines (compared as host strings compare), then by file order: the lines of one name follow
    // one another in file order, and names that share a hash are told apart by binary search,
    // never by going through all of them. Built on first use. Lines added later are entered
    // beside it, by their names (AddedKeys, AddedParts: a line added always comes after the lines
    // of its names already there); a removed line stays in the sorted entries, skipped, until so
    // many lines came and went that the index is built again. Adding or removing a line thus
    // costs a look-up, not a pass over the file.
    struct FKeyEntry
    {
        DWORD Hash;
        INT Line;
        INT SectionLine;
    };
    struct FPartEntry
    {
        DWORD Hash;
        INT Line;
        INT LastLine;
    };
    // The entries [First, End) of the index.
    struct FPartRange
    {
        INT First;
        INT End;
    };

    // The order of the added entries' names: as CompareNames orders names.
    struct FNameOrder
    {
        bool operator()(const FString& A, const FString& B) const;
    };
    template <typename T>
    using TByName = std::map<FString, TArray<T>, FNameOrder, TStdAllocator<std::pair<const FString, TArray<T>>>>;

    static FLineParts ParseLine(std::u16string_view Text);
    // Calls Visit(line id, line) for each line in file order.
    template <typename TVisit>
    void ForEachLine(TVisit&& Visit) const;
    // The name an added key line is entered under: its section's and its own.
    static FString AddedKeyName(std::u16string_view Section, std::u16string_view Key);
    FString LineText(const FLine& Line) const;
    // The name of the section line.
    FString SectionName(INT SectionLine) const;
    // Makes the lines of Bytes from offset From on; false when a line's text would not give its
    // bytes back.
    UBOOL SplitLines(INT From);
    // The name (section or key) of the line, whose text is read into Text.
    std::u16string_view NameOfLine(INT Line, FString& Text) const;
    // The index's order of entries of one hash: by section name, by key name, then by line.
    INT CompareKeyNames(const FKeyEntry& A, const FKeyEntry& B) const;
    INT CompareKey(const FKeyEntry& Entry, DWORD Hash, std::u16string_view Section, std::u16string_view Key) const;
    INT ComparePart(const FPartEntry& Entry, DWORD Hash, std::u16string_view Section) const;
    void BuildIndex() const;
    // Where the key's entries start in the index (or would start, when it has none).
    INT FirstKeyEntry(DWORD Hash, std::u16string_view Section, std::u16string_view Key) const;
    // The entries of the section's parts, in file order.
    FPartRange PartsOf(DWORD Hash, std::u16string_view Section) const;
    // Calls Visit (entry, line text, its parts) for each line of the key, in file order, until it
    // returns false.
    template <typename TVisit>
    void ForEachKeyLine(const TCHAR* Section, const TCHAR* Key, TVisit&& Visit) const;
    // The last line of the part that opens at the section line (in a built index), or null.
    INT* PartEnd(INT SectionLine) const;
    // Enters the line, which the file just gained, in a built index; a key line belongs to the
    // section at SectionLine.
    void IndexLine(INT Line, INT SectionLine) const;
    void CountIndexChange() const;
    // Whether the section, key and value would read back as given; logs why not.
    UBOOL CanWrite(const TCHAR* Section, const TCHAR* Key, const FString& Value) const;
    void CheckLines() const;
    ELineEnding DefaultEnding() const;
    // The line a new key of the section goes after (its last key line), INDEX_NONE without the
    // section; SectionLine is the section line of that part.
    INT NewKeyLine(const TCHAR* Section, INT& SectionLine) const;
    // Inserts a line of the section at SectionLine (INDEX_NONE for a section line) after the line
    // After (INDEX_NONE: at the end of the file); gives the new line.
    INT InsertLine(INT After, const FString& Text, INT SectionLine);
    void InsertKey(const TCHAR* Section, const TCHAR* Key, const FString& Value);
    void ChangeLine(INT Line, const FString& Text);
    // Removes the key lines (each with its section line); false when there are none.
    UBOOL RemoveLines(const TArray<FKeyEntry>& Found);
    void UnindexLine(const FKeyEntry& Found) const;
    // Drops the removed lines from Lines and Texts once they outnumber the others.
    void CompactLines();
    void LogUnreadLines() const;
    void LogRepeatedKeys() const;

    // The bytes of the file as read (or of the text given), which unchanged lines point into.
    TArray<BYTE> Bytes;
    TArray<FString> Texts;
    TArray<FLine> Lines;
    INT First = INDEX_NONE;
    INT Last = INDEX_NONE;
    INT RemovedLines = 0;
    mutable TArray<FKeyEntry> KeyIndex;
    mutable TArray<FPartEntry> PartIndex;
    mutable TByName<FKeyEntry> AddedKeys;
    mutable TByName<FPartEntry> AddedParts;
    // Entries added beside the sorted ones, and sorted entries of removed lines.
    mutable INT IndexChanges = 0;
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
    // only, whichever name it is written under.
    void SetOwnerOnly(const TCHAR* Filename);

    // The file's whole text as UTF-8 with a terminating zero, allocated from GMalloc (the caller
    // frees it with appFree); OutSize counts the terminator. Null and 0 for a file that neither
    // exists nor was given content or a value.
    ANSICHAR* SaveFileToBuffer(const TCHAR* Filename, INT& OutSize);
    // Replaces the file's content with Length bytes of UTF-8 text; written at the next flush.
    void LoadFileFromBuffer(const TCHAR* Filename, const ANSICHAR* Text, INT Length);

private:
    // One file is cached once, whatever names it is asked by: a name is matched as given to the
    // names files were first asked by, and otherwise by the path it stands for on disk (its folder
    // resolved to one absolute path, "..", links to folders and letter case included), so that
    // "Option.ini" and "..\System\Option.ini" in System are one file.
    FConfigFile& Find(const TCHAR* Filename);
    // The cached file of the name, or INDEX_NONE; Path is the name's path on disk when it was
    // needed (the name is not one a file was first asked by).
    INT FindCached(const TCHAR* Filename, FString& Path);
    void Load(FConfigFile& File);
    void Write(FConfigFile& File);
    UBOOL IsOwnerOnly(const FConfigFile& File) const;
    FString NormalName(const TCHAR* Filename) const;

    const TCHAR* DefaultFilename;
    TArray<FConfigFile> Files;
    // The current folder the files' paths were resolved in.
    FString PathsFolder;
    // The files written readable by their owner only, by name and by path, kept while their
    // content comes and goes.
    TArray<FString> OwnerOnlyNames;
    TArray<FString> OwnerOnlyPaths;
};

CORE_API extern FConfigCacheIni* GConfig;

// The host's localized error texts: the text of Key in the section "Errors" of the package's
// localization file ("<Package>.int", read through GConfig); the key itself when the file has
// none.
CORE_API FString LocalizeError(const TCHAR* Key, const TCHAR* Package);
