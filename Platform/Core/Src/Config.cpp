/*
 * Holds configuration files in memory as lists of lines, answers key look-ups through a hash
 * index, and writes changed files back with their unchanged lines copied from the loaded bytes.
 * FConfigCacheIni finds or loads the FConfigFile for a name and passes reads and writes on to it;
 * edits stay in memory until Flush. SplitLines turns the bytes into lines linked by Prev and Next,
 * where a line's id is its slot in Lines. Look-ups build the index when bIndexed is 0, and later
 * insertions and removals patch it. Edits must therefore keep links, index and bDirty in step.
 */
#include "Config.h"

#include "App.h"
#include "Log.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
FConfigCacheIni GConfigInstance;

UBOOL IsBlank(TCHAR Ch)
{
    // A carriage return counts as blank, so one left inside a line's end is trimmed from names and
    // values. U+FEFF counts too, which lets a line that begins with a byte-order mark character
    // still be recognised.
    return Ch == u' ' || Ch == u'\t' || Ch == u'\r' || Ch == 0xFEFF;
}

INT SkipBlanks(std::u16string_view Text, INT From, INT To)
{
    while (From < To && IsBlank(Text[static_cast<SIZE_T>(From)]))
        ++From;
    return From;
}

INT TrimBlanks(std::u16string_view Text, INT From, INT To)
{
    while (To > From && IsBlank(Text[static_cast<SIZE_T>(To - 1)]))
        --To;
    return To;
}

UBOOL ParseBool(const FString& Text)
{
    // Text that is none of the three words is read as an integer, so "1" and "2x" are true, while
    // "0.5" reads as 0 and is false.
    return Text == TEXT("True") || Text == TEXT("Yes") || Text == TEXT("On") || appAtoi(*Text) != 0;
}

FString KeyLineText(const TCHAR* Key, const FString& Value)
{
    return FString(Key) + TEXT("=") + Value;
}

UBOOL HasLineBreak(const FString& Text)
{
    return Text.InStr(TEXT("\r")) != INDEX_NONE || Text.InStr(TEXT("\n")) != INDEX_NONE;
}

UBOOL HasBlankEnds(const FString& Text)
{
    return Text.Len() > 0 && (IsBlank(Text[0]) || IsBlank(Text[Text.Len() - 1]));
}

// A name as a log line can show it: line breaks written as \r and \n.
FString Shown(const FString& Text)
{
    return Text.Substitute(TEXT("\r"), TEXT("\\r")).Substitute(TEXT("\n"), TEXT("\\n"));
}

// How a file's bytes are laid out: its encoding, the size of its byte-order mark, and whether
// this cache can write it back.
struct FByteLayout
{
    ETextEncoding Encoding = ETextEncoding::Utf8;
    INT MarkSize = 0;
    UBOOL bWritable = 1;
};

// UTF-16 without byte-order mark shows as a zero byte in the first character; big-endian UTF-16
// by its own mark. Neither can be written back; both are read as UTF-8.
FByteLayout LayoutOf(const TArray<BYTE>& Bytes)
{
    const INT Count = Bytes.Num();
    // The marks are tested before the guess from zero bytes, because UTF-16 text behind its mark
    // may well contain zero bytes. In the guess, exactly one of the first two bytes must be zero:
    // 41 00 is foreign, 41 42 is not.
    if (Count >= 2 && Bytes[0] == 0xFF && Bytes[1] == 0xFE)
        return {ETextEncoding::Utf16LeBom, 2, 1};
    if (Count >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF)
        return {ETextEncoding::Utf8Bom, 3, 1};
    const UBOOL bForeign = Count >= 2 && ((Bytes[0] == 0xFE && Bytes[1] == 0xFF) || ((Bytes[0] == 0) != (Bytes[1] == 0)));
    return {ETextEncoding::Utf8, 0, !bForeign};
}

UBOOL IsUtf16(ETextEncoding Encoding)
{
    return Encoding == ETextEncoding::Utf16LeBom;
}

FString DecodeLine(const BYTE* Bytes, INT Count, ETextEncoding Encoding)
{
    if (!IsUtf16(Encoding))
        return FString::FromUtf8(std::string_view(reinterpret_cast<const char*>(Bytes), static_cast<SIZE_T>(Count)));
    FString::FStorage Text(static_cast<SIZE_T>(Count / 2), u'\0');
    // Code units are assembled low byte first. An odd last byte has no partner and is left out of
    // the text; GetBytes can still write it because it copies the line's bytes.
    for (INT i = 0; i + 1 < Count; i += 2)
        Text[static_cast<SIZE_T>(i / 2)] = static_cast<TCHAR>(Bytes[i] | (Bytes[i + 1] << 8));
    return FString(std::u16string_view(Text.data(), Text.size()));
}

std::string EncodeLine(const FString& Text, ETextEncoding Encoding)
{
    if (!IsUtf16(Encoding))
        return Text.ToUtf8();
    std::string Bytes(static_cast<SIZE_T>(Text.Len()) * 2, '\0');
    for (INT i = 0; i < Text.Len(); ++i)
    {
        Bytes[static_cast<SIZE_T>(i) * 2] = static_cast<char>(Text[i] & 0xFF);
        Bytes[static_cast<SIZE_T>(i) * 2 + 1] = static_cast<char>(Text[i] >> 8);
    }
    return Bytes;
}

void AppendBytes(TArray<BYTE>& To, const std::string& Bytes)
{
    To.Append(reinterpret_cast<const BYTE*>(Bytes.data()), static_cast<INT>(Bytes.size()));
}

// The folded hash of a name, in the index's width.
DWORD NameHash(std::u16string_view Name)
{
    // The upper half is mixed into the lower one so that all 64 bits affect the 32-bit result.
    // Different names may still collide, so look-ups compare the names after the hash.
    const QWORD Hash = appFoldedHash(Name);
    return static_cast<DWORD>(Hash ^ (Hash >> 32));
}

// The hash of a key under its section.
DWORD KeyHash(DWORD SectionHash, std::u16string_view Key)
{
    return SectionHash ^ (NameHash(Key) + 0x9E3779B9u + (SectionHash << 6) + (SectionHash >> 2));
}

UBOOL SameName(std::u16string_view A, std::u16string_view B)
{
    return FFoldedNameEqual()(A, B);
}

// An order of names that agrees with SameName (names it finds the same are equal here): by
// length, then by their letters folded as host strings fold them.
INT CompareNames(std::u16string_view A, std::u16string_view B)
{
    // Comparing lengths first settles most pairs without folding a letter. The resulting order is
    // not alphabetical, "b" comes before "aa", which does not matter to the index: it needs only a
    // consistent order in which equal names meet.
    if (A.size() != B.size())
        return A.size() < B.size() ? -1 : 1;
    for (SIZE_T i = 0; i < A.size(); ++i)
    {
        const TCHAR Ca = appToUpper(A[i]);
        const TCHAR Cb = appToUpper(B[i]);
        if (Ca != Cb)
            return Ca < Cb ? -1 : 1;
    }
    return 0;
}

// The run of entries of a hash in an index sorted by hash first.
template <typename TIndex>
auto RunOfHash(TIndex& Index, DWORD Hash)
{
    const auto First = std::lower_bound(Index.begin(), Index.end(), Hash, [](const auto& Entry, DWORD Wanted) { return Entry.Hash < Wanted; });
    const auto Last = std::upper_bound(First, Index.end(), Hash, [](DWORD Wanted, const auto& Entry) { return Wanted < Entry.Hash; });
    return std::make_pair(First, Last);
}
}

FConfigCacheIni* GConfig = &GConfigInstance;

// ---------------------------------------------------------------------------------------------
// FConfigFile

FConfigFile::FLineParts FConfigFile::ParseLine(std::u16string_view Text)
{
    // Finds the parts of one line as offsets into Text. For "  Size = 10 " the key runs from 2 to
    // 6 and the value from 9 to 11, ends excluded. Blank lines and comments keep the default kind;
    // a line with no '=' or with nothing before it is Junk.
    FLineParts Parts;
    const INT Length = static_cast<INT>(Text.size());
    const INT Start = SkipBlanks(Text, 0, Length);
    const INT End = TrimBlanks(Text, Start, Length);
    if (Start == End || Text[static_cast<SIZE_T>(Start)] == u';' || Text[static_cast<SIZE_T>(Start)] == u'#')
        return Parts;
    Parts.Kind = ELineKind::Junk;
    if (Text[static_cast<SIZE_T>(Start)] == u'[')
    {
        // The name ends at the first ']' and whatever follows it on the line is ignored. A '['
        // line without ']' stays Junk, even if it contains an '='.
        const SIZE_T Close = Text.find(u']');
        if (Close != std::u16string_view::npos && static_cast<INT>(Close) > Start)
        {
            Parts.Kind = ELineKind::Section;
            Parts.NameStart = SkipBlanks(Text, Start + 1, static_cast<INT>(Close));
            Parts.NameEnd = TrimBlanks(Text, Parts.NameStart, static_cast<INT>(Close));
        }
        return Parts;
    }
    // The first '=' splits the line, so later ones belong to the value: "A=B=C" gives key "A" and
    // value "B=C".
    const SIZE_T Equals = Text.find(u'=');
    const INT KeyEnd = Equals == std::u16string_view::npos ? Start : TrimBlanks(Text, Start, static_cast<INT>(Equals));
    if (KeyEnd > Start)
    {
        Parts.Kind = ELineKind::Key;
        Parts.NameStart = Start;
        Parts.NameEnd = KeyEnd;
        Parts.ValueStart = SkipBlanks(Text, static_cast<INT>(Equals) + 1, End);
        Parts.ValueEnd = std::max(End, Parts.ValueStart);
    }
    return Parts;
}

namespace
{
std::u16string_view NamePart(const FString& Text, INT Start, INT End)
{
    return Text.View().substr(static_cast<SIZE_T>(Start), static_cast<SIZE_T>(End - Start));
}
}

FString FConfigFile::LineText(const FLine& Line) const
{
    // Start has two meanings: for a changed line it is a slot in Texts, otherwise a byte offset
    // into Bytes. Code that sets bChanged must set Start along with it.
    return Line.bChanged ? Texts[Line.Start] : DecodeLine(Bytes.GetData() + Line.Start, Line.Length, Encoding);
}

FString FConfigFile::SectionName(INT SectionLine) const
{
    const FString Text = LineText(Lines[SectionLine]);
    const FLineParts Parts = ParseLine(Text.View());
    return FString(NamePart(Text, Parts.NameStart, Parts.NameEnd));
}

// Cuts Bytes into lines from the offset From and links them in file order, leaving Lines without
// removed slots. Encoding must be set beforehand, since it decides the unit size and the decoding.
// Returns whether each line, decoded and encoded again, gives the same bytes; malformed text does
// not.
UBOOL FConfigFile::SplitLines(INT From)
{
    const INT Count = Bytes.Num();
    const INT Unit = IsUtf16(Encoding) ? 2 : 1;
    // The code unit at a byte offset; -1 for the odd last byte of a UTF-16 file.
    auto UnitAt = [&](INT At) { return Unit == 1 ? Bytes[At] : (At + 1 < Count ? Bytes[At] | (Bytes[At + 1] << 8) : -1); };
    // Line feeds are counted first so that Lines is sized once. There is at most one line more
    // than there are feeds, the one without an ending.
    INT Feeds = 0;
    for (INT At = From; At < Count; At += Unit)
        Feeds += UnitAt(At) == u'\n';
    Lines.Empty(Feeds + 1);
    UBOOL bExact = 1;
    INT Start = From;
    while (Start < Count)
    {
        INT Feed = Start;
        while (Feed < Count && UnitAt(Feed) != u'\n')
            Feed += Unit;
        const UBOOL bFeed = Feed < Count;
        // The carriage return belongs to the ending, not to the line. For "a=1\r\n" at offset 0
        // the feed is at 4 and the return at 3, so the length is 3 and the next line starts at 5.
        const UBOOL bCr = bFeed && Feed - Unit >= Start && UnitAt(Feed - Unit) == u'\r';
        const INT Stop = bFeed ? Feed - (bCr ? Unit : 0) : Count;
        FLine Line;
        Line.Start = Start;
        Line.Length = Stop - Start;
        // The links are those of neighbouring slots. The first line gets Prev -1, as Last does for
        // an empty file, so this relies on INDEX_NONE being -1. The last line's Next points past
        // the end until it is corrected after the loop.
        Line.Prev = Lines.Num() - 1;
        Line.Next = Lines.Num() + 1;
        const FString Text = LineText(Line);
        Line.Kind = ParseLine(Text.View()).Kind;
        Line.Ending = !bFeed ? ELineEnding::None : (bCr ? ELineEnding::CrLf : ELineEnding::Lf);
        bExact = bExact && EncodeLine(Text, Encoding) ==
                               std::string_view(reinterpret_cast<const char*>(Bytes.GetData()) + Start, static_cast<SIZE_T>(Line.Length));
        Lines.AddItem(Line);
        // Text that ends in a line feed leaves Start equal to Count, so no empty extra line is
        // added after it.
        Start = bFeed ? Feed + Unit : Count;
    }
    First = Lines.Num() > 0 ? 0 : INDEX_NONE;
    Last = Lines.Num() - 1;
    if (Lines.Num() > 0)
        Lines.Last().Next = INDEX_NONE;
    RemovedLines = 0;
    return bExact;
}

void FConfigFile::SetText(const FString& Text)
{
    // The new bytes carry no byte-order mark, so the split starts at 0. Encoding is kept, and a
    // later GetBytes writes in the same encoding. Texts can be dropped because no line made by
    // SplitLines refers to it.
    Bytes.Empty();
    AppendBytes(Bytes, EncodeLine(Text, Encoding));
    Texts.Empty();
    bIndexed = 0;
    SplitLines(0);
    CheckLines();
}

void FConfigFile::SetBytes(TArray<BYTE> FileBytes)
{
    const FByteLayout Layout = LayoutOf(FileBytes);
    // The encoding is stored before SplitLines runs, because the split and the decoding of lines
    // depend on it.
    Encoding = Layout.Encoding;
    bWritable = Layout.bWritable;
    Bytes = std::move(FileBytes);
    Texts.Empty();
    bIndexed = 0;
    const UBOOL bExact = SplitLines(Layout.MarkSize);
    if (!bWritable)
        debugf(NAME_Warning, TEXT("Config: '%s' is UTF-16 without byte-order mark or big-endian; it is read as UTF-8 and never written"),
               *Name);
    else if (!bExact)
        debugf(NAME_Warning, TEXT("Config: '%s' holds malformed text; the bad bytes read as U+FFFD and are kept in the lines that hold them"),
               *Name);
    CheckLines();
}

TArray<BYTE> FConfigFile::GetBytes() const
{
    TArray<BYTE> Result = appEncodeText(FString(), Encoding);
    Result.Reserve(Bytes.Num() + 16);
    const std::string Lf = EncodeLine(FString(TEXT("\n")), Encoding);
    const std::string CrLf = EncodeLine(FString(TEXT("\r\n")), Encoding);
    // Of a UTF-16 file of odd length, the last line read holds the stray byte: it is kept while
    // the line stays last, and dropped once lines follow it, which would be a byte out of step.
    const UBOOL bUnits = IsUtf16(Encoding);
    ForEachLine([&](INT, const FLine& Line) {
        // Only changed lines are encoded anew. The others are copied as bytes, so malformed bytes
        // in them survive a write instead of becoming U+FFFD.
        if (Line.bChanged)
            AppendBytes(Result, EncodeLine(Texts[Line.Start], Encoding));
        else
            Result.Append(Bytes.GetData() + Line.Start, bUnits && Line.Ending != ELineEnding::None ? Line.Length & ~1 : Line.Length);
        if (Line.Ending != ELineEnding::None)
            AppendBytes(Result, Line.Ending == ELineEnding::CrLf ? CrLf : Lf);
    });
    return Result;
}

void FConfigFile::CheckLines() const
{
    LogUnreadLines();
    LogRepeatedKeys();
}

// Refuses names and values that ParseLine would read back as something else. A line break would
// split the line, an '=' in a key would end it early, a ']' would end a section name, and a key
// starting with '[', ';' or '#' would turn into a section or a comment. The refusal is logged and
// the file stays unchanged. The emptiness test precedes KeyName[0] for that reason.
UBOOL FConfigFile::CanWrite(const TCHAR* Section, const TCHAR* Key, const FString& Value) const
{
    const FString SectionName(Section);
    const FString KeyName(Key);
    const TCHAR* Reason = nullptr;
    if (HasLineBreak(Value))
        Reason = TEXT("the value holds a line break");
    else if (KeyName.IsEmpty() || HasLineBreak(KeyName) || HasBlankEnds(KeyName) || KeyName.InStr(TEXT("=")) != INDEX_NONE ||
             KeyName[0] == u'[' || KeyName[0] == u';' || KeyName[0] == u'#')
        Reason = TEXT("the key would not read back");
    else if (HasLineBreak(SectionName) || HasBlankEnds(SectionName) || SectionName.InStr(TEXT("]")) != INDEX_NONE)
        Reason = TEXT("the section name would not read back");
    if (!Reason)
        return 1;
    debugf(NAME_Warning, TEXT("Config: '%s': [%s] %s is not written: %s"), *Name, *Shown(SectionName), *Shown(KeyName), Reason);
    return 0;
}

FString FConfigFile::GetText() const
{
    FString Text;
    ForEachLine([&](INT, const FLine& Line) {
        Text += LineText(Line);
        if (Line.Ending == ELineEnding::CrLf)
            Text += TEXT("\r\n");
        else if (Line.Ending == ELineEnding::Lf)
            Text += TEXT("\n");
    });
    return Text;
}

// The returned view points into Text, so the caller must keep Text alive and unchanged while using
// the view. Text is the caller's because LineText returns a fresh string.
std::u16string_view FConfigFile::NameOfLine(INT Line, FString& Text) const
{
    Text = LineText(Lines[Line]);
    const FLineParts Parts = ParseLine(Text.View());
    return NamePart(Text, Parts.NameStart, Parts.NameEnd);
}

// Orders by section name, then by key name. Entries under the same section line skip the section
// comparison, which saves decoding that line twice. The section views are finished with before
// TextA and TextB are reused for the keys.
INT FConfigFile::CompareKeyNames(const FKeyEntry& A, const FKeyEntry& B) const
{
    FString TextA, TextB;
    if (A.SectionLine != B.SectionLine)
    {
        if (const INT Order = CompareNames(NameOfLine(A.SectionLine, TextA), NameOfLine(B.SectionLine, TextB)))
            return Order;
    }
    return A.Line == B.Line ? 0 : CompareNames(NameOfLine(A.Line, TextA), NameOfLine(B.Line, TextB));
}

// Compares an entry with a wanted name in the same order that BuildIndex sorts by: hash, section,
// key. The binary searches depend on the two orders agreeing, so a change to one needs the same
// change in the other.
INT FConfigFile::CompareKey(const FKeyEntry& Entry, DWORD Hash, std::u16string_view Section, std::u16string_view Key) const
{
    if (Entry.Hash != Hash)
        return Entry.Hash < Hash ? -1 : 1;
    FString Text;
    if (const INT Order = CompareNames(NameOfLine(Entry.SectionLine, Text), Section))
        return Order;
    return CompareNames(NameOfLine(Entry.Line, Text), Key);
}

INT FConfigFile::ComparePart(const FPartEntry& Entry, DWORD Hash, std::u16string_view Section) const
{
    if (Entry.Hash != Hash)
        return Entry.Hash < Hash ? -1 : 1;
    FString Text;
    return CompareNames(NameOfLine(Entry.Line, Text), Section);
}

// Rebuilds both sorted arrays from the linked lines and drops the entries added since the last
// build. It is const because the index is only derived from the lines; reads may trigger it. Keys
// before the first section are left out, so look-ups do not find them.
void FConfigFile::BuildIndex() const
{
    INT KeyCount = 0;
    INT SectionCount = 0;
    ForEachLine([&](INT, const FLine& Line) {
        KeyCount += Line.Kind == ELineKind::Key;
        SectionCount += Line.Kind == ELineKind::Section;
    });
    KeyIndex.Empty(KeyCount);
    PartIndex.Empty(SectionCount);
    AddedKeys.clear();
    AddedParts.clear();
    IndexChanges = 0;
    // Where each line is in the file, which orders the entries of one name.
    std::vector<INT> Place(static_cast<SIZE_T>(Lines.Num()));
    INT Ordinal = 0;
    INT SectionLine = INDEX_NONE;
    DWORD SectionHash = 0;
    ForEachLine([&](INT Id, const FLine& Line) {
        // Ids do not follow file order once lines are inserted: a line put in the middle takes the
        // next free slot. The ordinal recorded here gives the real position for the sorts below.
        Place[static_cast<SIZE_T>(Id)] = Ordinal++;
        if (Line.Kind != ELineKind::Section && (Line.Kind != ELineKind::Key || SectionLine == INDEX_NONE))
            return;
        const FString Text = LineText(Line);
        const FLineParts Parts = ParseLine(Text.View());
        const std::u16string_view LineName = NamePart(Text, Parts.NameStart, Parts.NameEnd);
        if (Parts.Kind == ELineKind::Section)
        {
            SectionLine = Id;
            SectionHash = NameHash(LineName);
            // A part is one section line with the keys below it up to the next section line. It
            // starts out ending at its own line, which is where a first key would be inserted
            // after.
            PartIndex.AddItem(FPartEntry{SectionHash, Id, Id});
            return;
        }
        KeyIndex.AddItem(FKeyEntry{KeyHash(SectionHash, LineName), Id, SectionLine});
        // The array is still unsorted here, so its last entry is the part being read.
        PartIndex.Last().LastLine = Id;
    });
    const auto Before = [&](INT LineA, INT LineB) { return Place[static_cast<SIZE_T>(LineA)] < Place[static_cast<SIZE_T>(LineB)]; };
    // Equal names are ordered by place in the file, which std::sort would not keep by itself.
    // Look-ups rely on it: the first entry of a key is the value that single reads return.
    std::sort(KeyIndex.begin(), KeyIndex.end(), [&](const FKeyEntry& A, const FKeyEntry& B) {
        if (A.Hash != B.Hash)
            return A.Hash < B.Hash;
        const INT Order = CompareKeyNames(A, B);
        return Order != 0 ? Order < 0 : Before(A.Line, B.Line);
    });
    std::sort(PartIndex.begin(), PartIndex.end(), [&](const FPartEntry& A, const FPartEntry& B) {
        if (A.Hash != B.Hash)
            return A.Hash < B.Hash;
        FString TextA, TextB;
        const INT Order = A.Line == B.Line ? 0 : CompareNames(NameOfLine(A.Line, TextA), NameOfLine(B.Line, TextB));
        return Order != 0 ? Order < 0 : Before(A.Line, B.Line);
    });
    bIndexed = 1;
}

// Returns the position where the key's entries start or would start. The short way out compares no
// names, so the entry there may belong to another key with the same hash, or to a higher hash; the
// caller has to check both.
INT FConfigFile::FirstKeyEntry(DWORD Hash, std::u16string_view Section, std::u16string_view Key) const
{
    const auto First = std::lower_bound(KeyIndex.begin(), KeyIndex.end(), Hash, [](const FKeyEntry& Entry, DWORD Wanted) { return Entry.Hash < Wanted; });
    // A hash of one entry, as nearly every one is, needs no names compared to find its start.
    if (First == KeyIndex.end() || First + 1 == KeyIndex.end() || First[1].Hash != Hash)
        return static_cast<INT>(First - KeyIndex.begin());
    const auto Last = std::upper_bound(First, KeyIndex.end(), Hash, [](DWORD Wanted, const FKeyEntry& Entry) { return Wanted < Entry.Hash; });
    const auto Found = std::partition_point(First, Last, [&](const FKeyEntry& Entry) { return CompareKey(Entry, Hash, Section, Key) < 0; });
    return static_cast<INT>(Found - KeyIndex.begin());
}

// Gives the half-open range of a section's parts in PartIndex, in file order. First equals End
// when the sorted entries hold no such section. Parts added since the build are not included and
// must be looked up in AddedParts.
FConfigFile::FPartRange FConfigFile::PartsOf(DWORD Hash, std::u16string_view Section) const
{
    const auto [First, Last] = RunOfHash(PartIndex, Hash);
    const auto Start = std::partition_point(First, Last, [&](const FPartEntry& Entry) { return ComparePart(Entry, Hash, Section) < 0; });
    const auto End = std::partition_point(Start, Last, [&](const FPartEntry& Entry) { return ComparePart(Entry, Hash, Section) == 0; });
    return FPartRange{static_cast<INT>(Start - PartIndex.begin()), static_cast<INT>(End - PartIndex.begin())};
}

// Follows the links, so removed lines are not visited although their slots remain in Lines. Visit
// gets a reference into Lines and must not add lines or relink them during the walk.
template <typename TVisit>
void FConfigFile::ForEachLine(TVisit&& Visit) const
{
    for (INT Id = First; Id != INDEX_NONE; Id = Lines[Id].Next)
        Visit(Id, Lines[Id]);
}

FString FConfigFile::AddedKeyName(std::u16string_view Section, std::u16string_view Key)
{
    // Names hold no line break: the break keeps the two names apart.
    FString Name(Section);
    Name += u'\n';
    Name += FString(Key);
    return Name;
}

// Uses the folding of CompareNames, so the maps of added keys and parts ignore letter case just as
// the sorted index does.
bool FConfigFile::FNameOrder::operator()(const FString& A, const FString& B) const
{
    return CompareNames(A.View(), B.View()) < 0;
}

// Visits the lines of a key in the section until Visit returns false, which also skips the added
// lines. Each line's text is a local copy, so a visitor may call ChangeLine, as SetValue does,
// even if Texts moves. Visitors must not insert or remove lines, since that alters the containers
// being walked; AddValue and RemoveKey collect first and act afterwards.
template <typename TVisit>
void FConfigFile::ForEachKeyLine(const TCHAR* Section, const TCHAR* Key, TVisit&& Visit) const
{
    if (!bIndexed)
        BuildIndex();
    const std::u16string_view SectionWanted = appNameView(Section);
    const std::u16string_view KeyWanted = appNameView(Key);
    const DWORD Hash = KeyHash(NameHash(SectionWanted), KeyWanted);
    // The key's lines follow one another in the index, in file order; lines added since it was
    // built come after them.
    for (INT At = FirstKeyEntry(Hash, SectionWanted, KeyWanted); At < KeyIndex.Num() && KeyIndex[At].Hash == Hash; ++At)
    {
        const FKeyEntry Entry = KeyIndex[At];
        const FString Text = LineText(Lines[Entry.Line]);
        const FLineParts Parts = ParseLine(Text.View());
        // The hash alone does not prove the names. Entries of one name are adjacent, so the first
        // that differs ends the run. A removed line still has its text and is passed over rather
        // than ending the search.
        if (!SameName(NamePart(Text, Parts.NameStart, Parts.NameEnd), KeyWanted) ||
            !SameName(SectionName(Entry.SectionLine).View(), SectionWanted))
            break;
        if (!Lines[Entry.Line].bRemoved && !Visit(Entry, Text, Parts))
            return;
    }
    if (AddedKeys.empty())
        return;
    const auto Added = AddedKeys.find(AddedKeyName(SectionWanted, KeyWanted));
    if (Added == AddedKeys.end())
        return;
    for (const FKeyEntry& Entry : Added->second)
    {
        // No test for removal is needed here, because UnindexLine takes added entries out as soon
        // as their line goes.
        const FString Text = LineText(Lines[Entry.Line]);
        if (!Visit(Entry, Text, ParseLine(Text.View())))
            return;
    }
}

// Finds the stored end of the part that starts at SectionLine, among the added parts first and
// then in the sorted index. The pointer leads into an index array and is good only until that
// array changes. Null means that no such part is indexed.
INT* FConfigFile::PartEnd(INT SectionLine) const
{
    FString Text;
    const std::u16string_view Name = NameOfLine(SectionLine, Text);
    // A section is nearly always one part: looked for from the last one.
    const auto Added = AddedParts.find(FString(Name));
    if (Added != AddedParts.end())
    {
        for (INT At = Added->second.Num() - 1; At >= 0; --At)
        {
            if (Added->second[At].Line == SectionLine)
                return &Added->second[At].LastLine;
        }
    }
    const FPartRange Range = PartsOf(NameHash(Name), Name);
    for (INT At = Range.End - 1; At >= Range.First; --At)
    {
        if (PartIndex[At].Line == SectionLine)
            return &PartIndex[At].LastLine;
    }
    return nullptr;
}

// Enters a newly inserted line into the added maps, leaving the sorted arrays alone. The line must
// already be linked, because its Prev decides whether it extends the part.
void FConfigFile::IndexLine(INT Line, INT SectionLine) const
{
    const FString Text = LineText(Lines[Line]);
    const FLineParts Parts = ParseLine(Text.View());
    const std::u16string_view LineName = NamePart(Text, Parts.NameStart, Parts.NameEnd);
    if (Parts.Kind == ELineKind::Section)
    {
        AddedParts[FString(LineName)].AddItem(FPartEntry{NameHash(LineName), Line, Line});
        CountIndexChange();
        return;
    }
    if (Parts.Kind != ELineKind::Key || SectionLine == INDEX_NONE)
        return;
    const FString Section = SectionName(SectionLine);
    // The hash is left at 0 because added entries are found by name through the map and not by
    // hash.
    AddedKeys[AddedKeyName(Section.View(), LineName)].AddItem(FKeyEntry{0, Line, SectionLine});
    // The part the line joined ends at it when it was put after the part's last line.
    INT* End = PartEnd(SectionLine);
    // A key put between existing ones has another Prev than the part's end, and the end then stays
    // where it is.
    if (End && Lines[Line].Prev == *End)
        *End = Line;
    CountIndexChange();
}

// The allowance grows with the index: 10 keys in 2 sections allow 76 changes, and the 77th marks
// the index for rebuilding. This keeps the cost of rebuilding spread over many edits and bounds
// how many stale entries look-ups have to pass.
void FConfigFile::CountIndexChange() const
{
    // Once as many lines came and went as were indexed, the index is built again at its next use.
    if (++IndexChanges > KeyIndex.Num() + PartIndex.Num() + 64)
        bIndexed = 0;
}

// Finds the line after which a new key of the section belongs, which is the last key of its last
// part or that part's section line if it has no keys. SectionLine is set only when a part is
// found; otherwise the result is INDEX_NONE and InsertKey creates the section.
INT FConfigFile::NewKeyLine(const TCHAR* Section, INT& SectionLine) const
{
    if (!bIndexed)
        BuildIndex();
    const std::u16string_view Wanted = appNameView(Section);
    // Parts follow in file order, the parts added since the index was built last: the last one
    // ends last.
    const auto Added = AddedParts.find(FString(Wanted));
    if (Added != AddedParts.end() && Added->second.Num() > 0)
    {
        SectionLine = Added->second.Last().Line;
        return Added->second.Last().LastLine;
    }
    const FPartRange Parts = PartsOf(NameHash(Wanted), Wanted);
    if (Parts.First == Parts.End)
        return INDEX_NONE;
    const FPartEntry& LastPart = PartIndex[Parts.End - 1];
    SectionLine = LastPart.Line;
    return LastPart.LastLine;
}

// New lines take the style of the first line that has an ending, so a file using line feeds alone
// stays that way. A file without any ending gets CR LF.
FConfigFile::ELineEnding FConfigFile::DefaultEnding() const
{
    for (INT Id = First; Id != INDEX_NONE; Id = Lines[Id].Next)
    {
        if (Lines[Id].Ending != ELineEnding::None)
            return Lines[Id].Ending;
    }
    return ELineEnding::CrLf;
}

// Puts a new line after the given one, or at the end of the file for INDEX_NONE, and returns its
// id. The text is stored in Texts as a changed line, so Bytes stays untouched and the offsets of
// other lines remain valid.
INT FConfigFile::InsertLine(INT After, const FString& Text, INT SectionLine)
{
    // A file that was not on disk has content once a value is written into it.
    bKnown = 1;
    if (After == INDEX_NONE)
        After = Last;
    FLine Line;
    Line.Start = Texts.AddItem(Text);
    Line.bChanged = 1;
    Line.Kind = ParseLine(Text.View()).Kind;
    Line.Ending = DefaultEnding();
    // Only the last line can lack an ending; a line put after it takes over that role.
    if (After != INDEX_NONE && Lines[After].Ending == ELineEnding::None)
    {
        Lines[After].Ending = Line.Ending;
        Line.Ending = ELineEnding::None;
    }
    // Inserted lines go into a new slot at the end of Lines, so existing ids keep their meaning
    // for the links and the index. The position in the file comes from Prev and Next alone.
    const INT Id = Lines.Num();
    Line.Prev = After;
    Line.Next = After == INDEX_NONE ? First : Lines[After].Next;
    Lines.AddItem(Line);
    (After == INDEX_NONE ? First : Lines[After].Next) = Id;
    (Line.Next == INDEX_NONE ? Last : Lines[Line.Next].Prev) = Id;
    bDirty = 1;
    // Indexed only after linking, since IndexLine reads Prev. Without a current index nothing is
    // lost, as the next build walks all linked lines.
    if (bIndexed)
        IndexLine(Id, SectionLine);
    return Id;
}

void FConfigFile::InsertKey(const TCHAR* Section, const TCHAR* Key, const FString& Value)
{
    INT SectionLine = INDEX_NONE;
    INT After = NewKeyLine(Section, SectionLine);
    // A new section line goes to the end of the file and serves both as the line to insert after
    // and as the key's section.
    if (After == INDEX_NONE)
        After = SectionLine = InsertLine(INDEX_NONE, FString(TEXT("[")) + Section + TEXT("]"), INDEX_NONE);
    InsertLine(After, KeyLineText(Key, Value), SectionLine);
}

// Replaces a line's text in memory. A line changed before reuses its slot in Texts, so repeated
// writes of one key do not make Texts grow. The index is not updated, so the new text must keep
// the line's kind and name, as SetValue's does.
void FConfigFile::ChangeLine(INT Index, const FString& Text)
{
    FLine& Line = Lines[Index];
    if (Line.bChanged)
        Texts[Line.Start] = Text;
    else
    {
        Line.Start = Texts.AddItem(Text);
        Line.Length = 0;
        Line.bChanged = 1;
    }
    Line.Kind = ParseLine(Text.View()).Kind;
    bDirty = 1;
}

UBOOL FConfigFile::FindValue(const TCHAR* Section, const TCHAR* Key, FString& Value) const
{
    UBOOL bFound = 0;
    ForEachKeyLine(Section, Key, [&](const FKeyEntry&, const FString& Text, const FLineParts& Parts) {
        Value = Text.Mid(Parts.ValueStart, Parts.ValueEnd - Parts.ValueStart);
        bFound = 1;
        // Stopping at the first line makes the earliest one in the file win when a key repeats.
        // Value is left as it was if the key is not found.
        return false;
    });
    return bFound;
}

TArray<FString> FConfigFile::FindValues(const TCHAR* Section, const TCHAR* Key) const
{
    TArray<FString> Values;
    ForEachKeyLine(Section, Key, [&](const FKeyEntry&, const FString& Text, const FLineParts& Parts) {
        Values.AddItem(Text.Mid(Parts.ValueStart, Parts.ValueEnd - Parts.ValueStart));
        return true;
    });
    return Values;
}

// Walks the file instead of the index, so pairs come in file order and a section split into
// several parts is read as one. Keys and Values grow together: the same position in both belongs
// to one line, and repeated keys appear repeatedly.
void FConfigFile::GetSectionPairs(const TCHAR* Section, TArray<FString>& Keys, TArray<FString>& Values) const
{
    Keys.Empty();
    Values.Empty();
    const std::u16string_view Wanted = appNameView(Section);
    UBOOL bInSection = 0;
    ForEachLine([&](INT, const FLine& Line) {
        if (Line.Kind != ELineKind::Section && (Line.Kind != ELineKind::Key || !bInSection))
            return;
        const FString Text = LineText(Line);
        const FLineParts Parts = ParseLine(Text.View());
        if (Parts.Kind == ELineKind::Section)
            bInSection = SameName(NamePart(Text, Parts.NameStart, Parts.NameEnd), Wanted);
        else
        {
            Keys.AddItem(FString(NamePart(Text, Parts.NameStart, Parts.NameEnd)));
            Values.AddItem(Text.Mid(Parts.ValueStart, Parts.ValueEnd - Parts.ValueStart));
        }
    });
}

// Changes the first line of the key, or inserts one if there is none; further lines with the same
// key stay. In "  Size = 10 " a new value 25 gives "  Size = 25 ".
void FConfigFile::SetValue(const TCHAR* Section, const TCHAR* Key, const FString& Value)
{
    if (!CanWrite(Section, Key, Value))
        return;
    UBOOL bFound = 0;
    ForEachKeyLine(Section, Key, [&](const FKeyEntry& Entry, const FString& Text, const FLineParts& Parts) {
        bFound = 1;
        // Only the value is rewritten, keeping the key's spelling and the blanks around the value.
        const FString Changed = Text.Left(Parts.ValueStart) + Value + Text.Mid(Parts.ValueEnd);
        // Writing the value that is already there leaves bDirty alone, so such a call does not
        // cause the file to be written.
        if (!Changed.Equals(Text))
            ChangeLine(Entry.Line, Changed);
        return false;
    });
    if (!bFound)
        InsertKey(Section, Key, Value);
}

// Adds a further line even if the key exists, or even if the same value does. It goes right after
// the key's last line, in that line's part, so FindValues returns it last.
void FConfigFile::AddValue(const TCHAR* Section, const TCHAR* Key, const FString& Value)
{
    if (!CanWrite(Section, Key, Value))
        return;
    FKeyEntry Last{0, INDEX_NONE, INDEX_NONE};
    ForEachKeyLine(Section, Key, [&](const FKeyEntry& Entry, const FString&, const FLineParts&) {
        Last = Entry;
        return true;
    });
    if (Last.Line == INDEX_NONE)
        InsertKey(Section, Key, Value);
    else
        InsertLine(Last.Line, KeyLineText(Key, Value), Last.SectionLine);
}

// The entries are gathered before any is removed, because removal changes the index that
// ForEachKeyLine is walking.
UBOOL FConfigFile::RemoveKey(const TCHAR* Section, const TCHAR* Key)
{
    TArray<FKeyEntry> Found;
    ForEachKeyLine(Section, Key, [&](const FKeyEntry& Entry, const FString&, const FLineParts&) {
        Found.AddItem(Entry);
        return true;
    });
    // Asking to remove a key that is not there (as every write of a key with an older spelling
    // does) keeps the index.
    return RemoveLines(Found);
}

// Removes the keys from each part of the section but leaves section lines, comments and unreadable
// lines in place. The section therefore still shows in GetSectionNames, and later keys go back
// under it.
UBOOL FConfigFile::EmptySection(const TCHAR* Section)
{
    TArray<FKeyEntry> Found;
    const std::u16string_view Wanted = appNameView(Section);
    INT SectionLine = INDEX_NONE;
    ForEachLine([&](INT Id, const FLine& Line) {
        if (Line.Kind == ELineKind::Section)
            SectionLine = SameName(SectionName(Id).View(), Wanted) ? Id : INDEX_NONE;
        else if (Line.Kind == ELineKind::Key && SectionLine != INDEX_NONE)
            Found.AddItem(FKeyEntry{0, Id, SectionLine});
    });
    return RemoveLines(Found);
}

// Unlinks the given key lines and returns whether there were any. The entries hold line ids, so
// CompactLines, which renumbers the lines, must wait until the loop is done.
UBOOL FConfigFile::RemoveLines(const TArray<FKeyEntry>& Found)
{
    if (Found.Num() == 0)
        return 0;
    bDirty = 1;
    for (const FKeyEntry& Entry : Found)
    {
        FLine& Line = Lines[Entry.Line];
        // The line before a removed last line becomes the last: it ends without a line end when
        // the removed one did, and keeps its own otherwise.
        if (Entry.Line == Last && Line.Ending == ELineEnding::None && Line.Prev != INDEX_NONE)
            Lines[Line.Prev].Ending = ELineEnding::None;
        (Line.Prev == INDEX_NONE ? First : Lines[Line.Prev].Next) = Line.Next;
        (Line.Next == INDEX_NONE ? Last : Lines[Line.Next].Prev) = Line.Prev;
        // The slot stays in Lines with its text, because sorted index entries may still refer to
        // it; the mark tells look-ups to skip it.
        Line.bRemoved = 1;
        ++RemovedLines;
        if (bIndexed)
            UnindexLine(Entry);
    }
    CompactLines();
    return 1;
}

// A removed line leaves the index's sorted entries only when they are built again: until then
// look-ups pass it over. An added one leaves the added entries at once.
void FConfigFile::UnindexLine(const FKeyEntry& Found) const
{
    const FLine& Line = Lines[Found.Line];
    FString Text;
    const FString Section = SectionName(Found.SectionLine);
    const auto Added = AddedKeys.find(AddedKeyName(Section.View(), NameOfLine(Found.Line, Text)));
    if (Added != AddedKeys.end())
    {
        TArray<FKeyEntry>& Entries = Added->second;
        const auto At = std::find_if(Entries.begin(), Entries.end(), [&](const FKeyEntry& Entry) { return Entry.Line == Found.Line; });
        if (At != Entries.end())
            Entries.Remove(static_cast<INT>(At - Entries.begin()));
    }
    // A part whose last key went ends at its last key left, or at its own line.
    INT* End = PartEnd(Found.SectionLine);
    if (End && *End == Found.Line)
    {
        // Prev of the removed line still names its former neighbour, so the walk back can start
        // there. It passes comments and blank lines, and ends at the section line at the latest.
        INT Before = Line.Prev;
        while (Before != Found.SectionLine && Lines[Before].Kind != ELineKind::Key)
            Before = Lines[Before].Prev;
        *End = Before;
    }
    CountIndexChange();
}

// Drops the slots of removed lines once they outnumber half of all slots by more than 64: with 200
// slots, the 165th removal does it. Each kept line gets a new id and changed lines a new place in
// KeptTexts, so ids held from before are invalid and the index has to be built again.
void FConfigFile::CompactLines()
{
    if (RemovedLines <= Lines.Num() / 2 + 64)
        return;
    TArray<FLine> Kept;
    Kept.Reserve(Lines.Num() - RemovedLines);
    TArray<FString> KeptTexts;
    ForEachLine([&](INT, const FLine& Old) {
        FLine Line = Old;
        if (Line.bChanged)
            Line.Start = KeptTexts.AddItem(std::move(Texts[Line.Start]));
        Line.Prev = Kept.Num() - 1;
        Line.Next = Kept.Num() + 1;
        Kept.AddItem(Line);
    });
    if (Kept.Num() > 0)
        Kept.Last().Next = INDEX_NONE;
    Lines = std::move(Kept);
    Texts = std::move(KeptTexts);
    First = Lines.Num() > 0 ? 0 : INDEX_NONE;
    Last = Lines.Num() - 1;
    RemovedLines = 0;
    bIndexed = 0;
}

// Lists each section once, in file order and spelled as in its first part. A section line is
// listed only if it is the first part of its name; the sorted parts are asked before the added
// ones because they come earlier in the file.
TArray<FString> FConfigFile::GetSectionNames() const
{
    if (!bIndexed)
        BuildIndex();
    TArray<FString> Names;
    ForEachLine([&](INT Id, const FLine& Line) {
        if (Line.Kind != ELineKind::Section)
            return;
        // A section is listed at its first part: the first entry of its name in the index, or
        // among the parts added since it was built.
        FString LineName = SectionName(Id);
        const FPartRange Parts = PartsOf(NameHash(LineName.View()), LineName.View());
        INT FirstPart = Parts.First < Parts.End ? PartIndex[Parts.First].Line : INDEX_NONE;
        if (FirstPart == INDEX_NONE)
        {
            const auto Added = AddedParts.find(LineName);
            FirstPart = Added != AddedParts.end() && Added->second.Num() > 0 ? Added->second[0].Line : INDEX_NONE;
        }
        if (FirstPart == Id)
            Names.AddItem(std::move(LineName));
    });
    return Names;
}

// Reports once per kind instead of once per line, with the number of the first unreadable line.
// Numbers count from 1 in file order and not by id. These lines are only reported and stay in the
// file.
void FConfigFile::LogUnreadLines() const
{
    INT Orphans = 0, Junk = 0, FirstJunk = 0;
    UBOOL bSectionSeen = 0;
    INT Number = 0;
    ForEachLine([&](INT, const FLine& Line) {
        ++Number;
        bSectionSeen |= Line.Kind == ELineKind::Section;
        Orphans += !bSectionSeen && Line.Kind == ELineKind::Key;
        if (Line.Kind == ELineKind::Junk && Junk++ == 0)
            FirstJunk = Number;
    });
    if (Orphans > 0)
        debugf(NAME_Warning, TEXT("Config: '%s': %d key lines before the first section are kept but not read"), *Name, Orphans);
    if (Junk > 0)
        debugf(NAME_Warning, TEXT("Config: '%s': %d lines are neither section, key nor comment (first at line %d); kept as they are"),
               *Name, Junk, FirstJunk);
}

// Keys of the same names within a section are counted from the index, where the lines of a key
// follow one another.
void FConfigFile::LogRepeatedKeys() const
{
    if (!bIndexed)
        BuildIndex();
    INT Repeated = 0;
    FString FirstSection, FirstKey;
    UBOOL bInRepeat = 0;
    for (INT i = 1; i < KeyIndex.Num(); ++i)
    {
        const FKeyEntry& Entry = KeyIndex[i];
        // The hash is compared first to avoid decoding names for most neighbours. A run counts
        // once however long it is: three lines of one key raise Repeated by 1, since bInRepeat
        // stays set for the third.
        const UBOOL bSame = Entry.Hash == KeyIndex[i - 1].Hash && CompareKeyNames(Entry, KeyIndex[i - 1]) == 0;
        if (bSame && !bInRepeat)
        {
            // Named as its first line spells it.
            const FKeyEntry& First = KeyIndex[i - 1];
            FString Text;
            FString Key(NameOfLine(First.Line, Text));
            FString Section = SectionName(First.SectionLine);
            // The index is ordered by hash, so the first repeat met would be an arbitrary one.
            // Choosing the lowest section and then the lowest key makes the logged example
            // independent of that order.
            if (Repeated++ == 0 || Section < FirstSection || (Section == FirstSection && Key < FirstKey))
            {
                FirstSection = std::move(Section);
                FirstKey = std::move(Key);
            }
        }
        bInRepeat = bSame;
    }
    if (Repeated > 0)
        debugf(NAME_Log, TEXT("Config: '%s': %d keys repeat within their section (first: [%s] %s); single reads take the first value"),
               *Name, Repeated, *FirstSection, *FirstKey);
}

// ---------------------------------------------------------------------------------------------
// FConfigCacheIni

namespace
{
// The path a file name stands for on disk: its folder as one absolute path ("..", "." and links
// to folders followed), then its own name as the disk spells it (found ignoring letter case, as
// the file manager finds it). A link in the last place is not followed: a write replaces the
// link itself.
FString ResolvedPath(const FString& Name)
{
    const fs::path OnDisk(GFileManager->GetDiskPath(*Name).ToUtf8());
    const fs::path Last = OnDisk.filename();
    // A path that ends in "." or ".." names a folder, so it is resolved as a whole instead of
    // having its last part kept aside.
    const UBOOL bFileName = !Last.empty() && Last != "." && Last != "..";
    fs::path Folder = bFileName ? OnDisk.parent_path() : OnDisk;
    std::error_code Ec;
    Folder = fs::absolute(Folder.empty() ? fs::path(".") : Folder, Ec);
    fs::path Resolved = fs::weakly_canonical(Folder, Ec);
    // The calls taking an error code do not throw. If links cannot be followed, the path is tidied
    // by its text alone, so there is still something to compare.
    if (Ec)
        Resolved = Folder.lexically_normal();
    if (bFileName)
        Resolved /= Last;
    return FString::FromUtf8(Resolved.string());
}

// Whether NormalName leaves the name as it is: no backslash, no leading "./".
bool IsNormalConfigName(const TCHAR* Name)
{
    if (!Name || (Name[0] == u'.' && Name[1] == u'/'))
        return false;
    for (const TCHAR* Ch = Name; *Ch; ++Ch)
    {
        if (*Ch == u'\\')
            return false;
    }
    return true;
}
}

// Null stands for DefaultFilename. Backslashes are turned first so that a leading ".\" is
// recognised as well: ".\Sub\A.ini" becomes "./Sub/A.ini" and then "Sub/A.ini".
FString FConfigCacheIni::NormalName(const TCHAR* Filename) const
{
    FString Name = FString(Filename ? Filename : DefaultFilename).Substitute(TEXT("\\"), TEXT("/"));
    while (Name.Left(2) == TEXT("./"))
        Name = Name.Mid(2);
    return Name;
}

// Returns the index of the cached file or INDEX_NONE, without loading anything. Path is filled
// only if the search gets as far as comparing disk paths; when the cache is empty it stays empty,
// and the path is then resolved on the first comparison that needs it.
INT FConfigCacheIni::FindCached(const TCHAR* Filename, FString& Path)
{
    // Names are nearly always given as a file was first asked by, in their normal form already:
    // those are matched as given, without building a normal copy or looking at the disk.
    const TCHAR* Given = Filename ? Filename : DefaultFilename;
    FString Normal;
    const TCHAR* Name = Given;
    if (!IsNormalConfigName(Given))
    {
        Normal = NormalName(Given);
        Name = *Normal;
    }
    for (INT Index = 0; Index < Files.Num(); ++Index)
    {
        if (Files[Index].Name == Name)
            return Index;
    }
    // Another name of a cached file, or a new file: the paths on disk decide. They are resolved
    // when first compared, from the current folder (relative names resolve from it), and again
    // when it changed.
    if (Files.Num() == 0)
        return INDEX_NONE;
    const FString Folder = GFileManager->GetDefaultDirectory();
    // Stored paths were resolved from the former folder. Clearing them makes the loop below
    // resolve each again from the new one.
    if (!Folder.Equals(PathsFolder))
    {
        PathsFolder = Folder;
        for (FConfigFile& File : Files)
            File.Path.Empty();
    }
    Path = ResolvedPath(Name);
    for (INT Index = 0; Index < Files.Num(); ++Index)
    {
        FConfigFile& File = Files[Index];
        if (File.Path.IsEmpty())
            File.Path = ResolvedPath(File.Name);
        if (File.Path == Path)
            return Index;
    }
    return INDEX_NONE;
}

// Returns the cached file for a name, loading it on first use. A file that is not on disk is
// cached too, so the disk is not asked again at each read. The reference points into Files and
// should not be kept across calls that may add or remove files.
FConfigFile& FConfigCacheIni::Find(const TCHAR* Filename)
{
    FString Path;
    const INT Cached = FindCached(Filename, Path);
    if (Cached != INDEX_NONE)
        return Files[Cached];
    FConfigFile& File = Files[Files.AddItem(FConfigFile(NormalName(Filename)))];
    File.Path = std::move(Path);
    Load(File);
    return File;
}

void FConfigCacheIni::Load(FConfigFile& File)
{
    TArray<BYTE> Bytes;
    // When loading fails, bKnown is not set here. SaveFileToBuffer returns null for such a file
    // until a line is inserted or a text is given to it.
    if (!appLoadFileToArray(Bytes, *File.Name))
    {
        debugf(NAME_Log, TEXT("Config: '%s' not found; reads find nothing until it is written"), *File.Name);
        return;
    }
    File.SetBytes(std::move(Bytes));
    File.bKnown = 1;
}

// Writes a changed file and clears bDirty only on success. After a failure, or for an encoding
// that cannot be written, the file stays dirty, so a later Flush tries again and does not discard
// the changes.
void FConfigCacheIni::Write(FConfigFile& File)
{
    if (!File.bDirty)
        return;
    if (!File.bWritable)
    {
        debugf(NAME_Warning, TEXT("Config: '%s' is in an encoding that cannot be written back; its changes stay in memory"), *File.Name);
        return;
    }
    // A file that cannot be written whole is left on disk as it was (the writer's line says why).
    if (appSaveArrayToFile(File.GetBytes(), *File.Name, GFileManager, IsOwnerOnly(File) ? FILEWRITE_OwnerOnly : 0, GWarn))
        File.bDirty = 0;
    else
        debugf(NAME_Warning, TEXT("Config: failed to write '%s'; the file on disk is kept as it was and the changes stay in memory"),
               *File.Name);
}

// A file marked under any of its names: by the name it was marked with, or by the path it stands
// for on disk now.
UBOOL FConfigCacheIni::IsOwnerOnly(const FConfigFile& File) const
{
    // The name is tried first because it needs no look at the disk, and the path is resolved only
    // if some file was marked.
    return OwnerOnlyNames.ContainsItem(File.Name) || (OwnerOnlyPaths.Num() > 0 && OwnerOnlyPaths.ContainsItem(ResolvedPath(File.Name)));
}

// Returns 0 and leaves Value as it was when the key is not found, so callers can set a default
// beforehand. GetInt, GetFloat and GetString do the same. A key that is found but holds no number
// still counts as found and reads as 0.
UBOOL FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, UBOOL& Value, const TCHAR* Filename)
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
        return 0;
    Value = ParseBool(Text);
    return 1;
}

UBOOL FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, INT& Value, const TCHAR* Filename)
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
        return 0;
    Value = appAtoi(*Text);
    return 1;
}

UBOOL FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT& Value, const TCHAR* Filename)
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
        return 0;
    Value = appAtof(*Text);
    return 1;
}

UBOOL FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const TCHAR* Filename)
{
    return Find(Filename).FindValue(Section, Key, Value);
}

UBOOL FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, TCHAR* Value, INT Size, const TCHAR* Filename)
{
    FString Text;
    if (!GetString(Section, Key, Text, Filename))
        return 0;
    if (Value && Size > 0)
    {
        // Size counts the terminator: with Size 4, "Hello" is stored as "Hel". The result tells
        // only whether the key was found and is 1 for a shortened copy too.
        const INT Count = std::min(Text.Len(), Size - 1);
        std::copy_n(*Text, Count, Value);
        Value[Count] = 0;
    }
    return 1;
}

void FConfigCacheIni::SetBool(const TCHAR* Section, const TCHAR* Key, UBOOL Value, const TCHAR* Filename)
{
    SetString(Section, Key, Value ? TEXT("True") : TEXT("False"), Filename);
}

void FConfigCacheIni::SetInt(const TCHAR* Section, const TCHAR* Key, INT Value, const TCHAR* Filename)
{
    SetString(Section, Key, *FString::Printf(TEXT("%d"), Value), Filename);
}

void FConfigCacheIni::SetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT Value, const TCHAR* Filename)
{
    // The value is stored with six digits after the point, so 0.5 is written as "0.500000".
    SetString(Section, Key, *FString::Printf(TEXT("%f"), static_cast<DOUBLE>(Value)), Filename);
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const TCHAR* Filename)
{
    Find(Filename).SetValue(Section, Key, FString(Value));
}

UBOOL FConfigCacheIni::GetValues(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Values, const TCHAR* Filename)
{
    // Values is replaced and not appended to, so it comes back empty when the key is not found.
    Values = Find(Filename).FindValues(Section, Key);
    return Values.Num() > 0;
}

void FConfigCacheIni::GetSectionPairs(const TCHAR* Section, TArray<FString>& Keys, TArray<FString>& Values,
                                     const TCHAR* Filename)
{
    Find(Filename).GetSectionPairs(Section, Keys, Values);
}

void FConfigCacheIni::AddValue(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const TCHAR* Filename)
{
    Find(Filename).AddValue(Section, Key, FString(Value));
}

UBOOL FConfigCacheIni::RemoveKey(const TCHAR* Section, const TCHAR* Key, const TCHAR* Filename)
{
    return Find(Filename).RemoveKey(Section, Key);
}

UBOOL FConfigCacheIni::EmptySection(const TCHAR* Section, const TCHAR* Filename)
{
    return Find(Filename).EmptySection(Section);
}

// Writes changed files and, with bRead, drops them from the cache so that the next request loads
// them from disk again. Here a null Filename means all cached files and not DefaultFilename as
// elsewhere. A name that is not cached does nothing.
void FConfigCacheIni::Flush(UBOOL bRead, const TCHAR* Filename)
{
    FString Path;
    const INT Named = Filename ? FindCached(Filename, Path) : INDEX_NONE;
    // Counts down because Remove shifts the later files, which have been handled by then.
    for (INT i = Files.Num() - 1; i >= 0; --i)
    {
        if (Filename && i != Named)
            continue;
        Write(Files[i]);
        // A file that is still dirty could not be written. It stays cached, since dropping it
        // would lose the changes.
        if (bRead && !Files[i].bDirty)
            Files.Remove(i);
    }
}

TArray<FString> FConfigCacheIni::GetSectionNames(const TCHAR* Filename)
{
    return Find(Filename).GetSectionNames();
}

// Records the mark under both the name and the path on disk, so it also holds when the file is
// opened by another name. Nothing is loaded or written here; the mark takes effect at the next
// Write of the file.
void FConfigCacheIni::SetOwnerOnly(const TCHAR* Filename)
{
    const FString Name = NormalName(Filename);
    if (!OwnerOnlyNames.ContainsItem(Name))
        OwnerOnlyNames.AddItem(Name);
    const FString Path = ResolvedPath(Name);
    if (!OwnerOnlyPaths.ContainsItem(Path))
        OwnerOnlyPaths.AddItem(Path);
}

// Returns the file's current text as UTF-8, whatever its encoding on disk, including changes not
// yet written. OutSize counts the terminating zero, so an empty known file gives 1. The buffer
// comes from appMalloc and belongs to the caller. For an unknown file the result is null and
// OutSize 0.
ANSICHAR* FConfigCacheIni::SaveFileToBuffer(const TCHAR* Filename, INT& OutSize)
{
    const FConfigFile& File = Find(Filename);
    OutSize = 0;
    if (!File.bKnown)
        return nullptr;
    const std::string Utf8 = File.GetText().ToUtf8();
    OutSize = static_cast<INT>(Utf8.size()) + 1;
    auto* Buffer = static_cast<ANSICHAR*>(appMalloc(static_cast<SIZE_T>(OutSize), "Config"));
    std::memcpy(Buffer, Utf8.c_str(), static_cast<SIZE_T>(OutSize));
    return Buffer;
}

// Replaces the file's whole text in memory; Flush writes it later. Null text or a length of 0 or
// less stands for empty text.
void FConfigCacheIni::LoadFileFromBuffer(const TCHAR* Filename, const ANSICHAR* Text, INT Length)
{
    FConfigFile& File = Find(Filename);
    const std::string_view Utf8(Text ? Text : "", static_cast<SIZE_T>(Text && Length > 0 ? Length : 0));
    const FString NewText = FString::FromUtf8(Utf8);
    if (!(NewText.ToUtf8() == Utf8))
        debugf(NAME_Warning, TEXT("Config: text given for '%s' is not valid UTF-8; the bad bytes read as U+FFFD"), *File.Name);
    // Set before the comparison, so giving an empty text to a file that was not on disk makes it
    // known although nothing else changes.
    File.bKnown = 1;
    // The same text again leaves the file clean and its lines and index as they are.
    if (NewText.Equals(File.GetText()))
        return;
    // The whole text is replaced: nothing of a file in a foreign encoding is left to mix with.
    File.SetText(NewText);
    File.bWritable = 1;
    File.bDirty = 1;
}

// Looks the key up in the "Errors" section of the package's .int file, which is read through the
// same cache as other files. If it is not there, the key itself is returned, so the caller still
// has something to show.
FString LocalizeError(const TCHAR* Key, const TCHAR* Package)
{
    FString Text;
    const FString Filename = FString(Package) + TEXT(".int");
    return GConfig->GetString(TEXT("Errors"), Key, Text, *Filename) ? Text : FString(Key);
}
