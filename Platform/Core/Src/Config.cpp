#include "Config.h"

#include "App.h"
#include "Log.h"

#include <algorithm>
#include <cstring>

namespace
{
FConfigCacheIni GConfigInstance;

UBOOL IsBlank(TCHAR Ch)
{
    return Ch == u' ' || Ch == u'\t' || Ch == u'\r' || Ch == 0xFEFF;
}

INT SkipBlanks(const FString& Text, INT From, INT To)
{
    while (From < To && IsBlank(Text[From]))
        ++From;
    return From;
}

INT TrimBlanks(const FString& Text, INT From, INT To)
{
    while (To > From && IsBlank(Text[To - 1]))
        --To;
    return To;
}

UBOOL ParseBool(const FString& Text)
{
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
    FString Text;
    for (INT i = 0; i + 1 < Count; i += 2)
        Text += static_cast<TCHAR>(Bytes[i] | (Bytes[i + 1] << 8));
    return Text;
}

std::string EncodeLine(const FString& Text, ETextEncoding Encoding)
{
    if (!IsUtf16(Encoding))
        return Text.ToUtf8();
    std::string Bytes;
    for (INT i = 0; i < Text.Len(); ++i)
    {
        Bytes += static_cast<char>(Text[i] & 0xFF);
        Bytes += static_cast<char>(Text[i] >> 8);
    }
    return Bytes;
}
}

FConfigCacheIni* GConfig = &GConfigInstance;

// ---------------------------------------------------------------------------------------------
// FConfigFile

FConfigFile::FLine FConfigFile::ParseLine(const FString& Text)
{
    FLine Line;
    Line.Text = Text;
    const INT Start = SkipBlanks(Text, 0, Text.Len());
    const INT End = TrimBlanks(Text, Start, Text.Len());
    if (Start == End || Text[Start] == u';' || Text[Start] == u'#')
        return Line;
    Line.Kind = ELineKind::Junk;
    if (Text[Start] == u'[')
    {
        const INT Close = Text.InStr(TEXT("]"));
        if (Close > Start)
        {
            const INT NameStart = SkipBlanks(Text, Start + 1, Close);
            Line.Kind = ELineKind::Section;
            Line.LineName = Text.Mid(NameStart, TrimBlanks(Text, NameStart, Close) - NameStart);
        }
        return Line;
    }
    const INT Equals = Text.InStr(TEXT("="));
    const INT KeyEnd = Equals == INDEX_NONE ? Start : TrimBlanks(Text, Start, Equals);
    if (KeyEnd > Start)
    {
        Line.Kind = ELineKind::Key;
        Line.LineName = Text.Mid(Start, KeyEnd - Start);
        Line.ValueStart = SkipBlanks(Text, Equals + 1, End);
        Line.ValueEnd = std::max(End, Line.ValueStart);
    }
    return Line;
}

void FConfigFile::SetText(const FString& Text)
{
    Lines.Empty();
    bIndexed = 0;
    const std::u16string_view View = Text.View();
    INT Start = 0;
    while (Start < Text.Len())
    {
        const SIZE_T Feed = View.find(u'\n', static_cast<SIZE_T>(Start));
        const UBOOL bFeed = Feed != std::u16string_view::npos;
        const INT Stop = bFeed ? static_cast<INT>(Feed) : Text.Len();
        const UBOOL bCr = bFeed && Stop > Start && Text[Stop - 1] == u'\r';
        FLine Line = ParseLine(Text.Mid(Start, Stop - Start - (bCr ? 1 : 0)));
        Line.Ending = !bFeed ? ELineEnding::None : (bCr ? ELineEnding::CrLf : ELineEnding::Lf);
        Lines.AddItem(std::move(Line));
        Start = Stop + 1;
    }
    CheckLines();
}

void FConfigFile::SetBytes(const TArray<BYTE>& Bytes)
{
    const FByteLayout Layout = LayoutOf(Bytes);
    Encoding = Layout.Encoding;
    bWritable = Layout.bWritable;
    Lines.Empty();
    bIndexed = 0;
    const INT Count = Bytes.Num();
    const INT Unit = IsUtf16(Encoding) ? 2 : 1;
    // The code unit at a byte offset; -1 for the odd last byte of a UTF-16 file.
    auto UnitAt = [&](INT At) { return Unit == 1 ? Bytes[At] : (At + 1 < Count ? Bytes[At] | (Bytes[At + 1] << 8) : -1); };
    UBOOL bExact = 1;
    INT Start = Layout.MarkSize;
    while (Start < Count)
    {
        INT Feed = Start;
        while (Feed < Count && UnitAt(Feed) != u'\n')
            Feed += Unit;
        const UBOOL bFeed = Feed < Count;
        const UBOOL bCr = bFeed && Feed - Unit >= Start && UnitAt(Feed - Unit) == u'\r';
        const INT Stop = bFeed ? Feed - (bCr ? Unit : 0) : Count;
        FLine Line = ParseLine(DecodeLine(Bytes.GetData() + Start, Stop - Start, Encoding));
        Line.Raw.assign(reinterpret_cast<const char*>(Bytes.GetData()) + Start, static_cast<SIZE_T>(Stop - Start));
        Line.bRaw = 1;
        bExact = bExact && EncodeLine(Line.Text, Encoding) == Line.Raw;
        Line.Ending = !bFeed ? ELineEnding::None : (bCr ? ELineEnding::CrLf : ELineEnding::Lf);
        Lines.AddItem(std::move(Line));
        Start = bFeed ? Feed + Unit : Count;
    }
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
    std::string Bytes;
    for (const FLine& Line : Lines)
    {
        Bytes += Line.bRaw ? Line.Raw : EncodeLine(Line.Text, Encoding);
        if (Line.Ending != ELineEnding::None)
            Bytes += EncodeLine(Line.Ending == ELineEnding::CrLf ? TEXT("\r\n") : TEXT("\n"), Encoding);
    }
    TArray<BYTE> Result = appEncodeText(FString(), Encoding);
    const INT Mark = Result.Num();
    if (!Bytes.empty())
    {
        Result.Add(static_cast<INT>(Bytes.size()));
        std::memcpy(Result.GetData() + Mark, Bytes.data(), Bytes.size());
    }
    return Result;
}

void FConfigFile::CheckLines() const
{
    LogUnreadLines();
    LogRepeatedKeys();
}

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
    for (const FLine& Line : Lines)
    {
        Text += Line.Text;
        if (Line.Ending == ELineEnding::CrLf)
            Text += TEXT("\r\n");
        else if (Line.Ending == ELineEnding::Lf)
            Text += TEXT("\n");
    }
    return Text;
}

const FConfigFile::FLineIndex& FConfigFile::GetIndex() const
{
    if (bIndexed)
        return Index;
    Index.clear();
    FSectionLines* Section = nullptr;
    for (INT i = 0; i < Lines.Num(); ++i)
    {
        if (Lines[i].Kind == ELineKind::Section)
            Section = &Index[Lines[i].LineName];
        else if (!Section || Lines[i].Kind != ELineKind::Key)
            continue;
        if (Lines[i].Kind == ELineKind::Key)
            Section->Keys[Lines[i].LineName].AddItem(i);
        Section->LastLine = i;
    }
    bIndexed = 1;
    return Index;
}

const TArray<INT>* FConfigFile::FindKeyLines(const TCHAR* Section, const TCHAR* Key) const
{
    const FLineIndex& Sections = GetIndex();
    const auto FoundSection = Sections.find(appNameView(Section));
    if (FoundSection == Sections.end())
        return nullptr;
    const auto FoundKey = FoundSection->second.Keys.find(appNameView(Key));
    return FoundKey == FoundSection->second.Keys.end() ? nullptr : &FoundKey->second;
}

void FConfigFile::ShiftIndex(INT From) const
{
    for (auto& [Name, Section] : Index)
    {
        for (auto& [Key, KeyLines] : Section.Keys)
        {
            for (INT& Line : KeyLines)
                Line += Line >= From;
        }
        Section.LastLine += Section.LastLine >= From;
    }
}

void FConfigFile::IndexLine(INT At, const FString& SectionName) const
{
    FSectionLines& Section = Index[SectionName];
    if (Lines[At].Kind == ELineKind::Key)
    {
        TArray<INT>& KeyLines = Section.Keys[Lines[At].LineName];
        INT Place = KeyLines.Num();
        while (Place > 0 && KeyLines[Place - 1] > At)
            --Place;
        KeyLines.InsertItem(At, Place);
    }
    Section.LastLine = std::max(Section.LastLine, At);
}

INT FConfigFile::NewKeyLine(const TCHAR* Section) const
{
    const FLineIndex& Sections = GetIndex();
    const auto Found = Sections.find(appNameView(Section));
    return Found == Sections.end() ? INDEX_NONE : Found->second.LastLine + 1;
}

FConfigFile::ELineEnding FConfigFile::DefaultEnding() const
{
    for (const FLine& Line : Lines)
    {
        if (Line.Ending != ELineEnding::None)
            return Line.Ending;
    }
    return ELineEnding::CrLf;
}

void FConfigFile::InsertLine(INT At, const FString& Text, const TCHAR* Section)
{
    // A file that was not on disk has content once a value is written into it.
    bKnown = 1;
    FLine Line = ParseLine(Text);
    Line.Ending = DefaultEnding();
    // Only the last line can lack an ending; a line put after it takes over that role.
    if (At > 0 && Lines[At - 1].Ending == ELineEnding::None)
    {
        Lines[At - 1].Ending = Line.Ending;
        Line.Ending = ELineEnding::None;
    }
    Lines.InsertItem(std::move(Line), At);
    bDirty = 1;
    if (!bIndexed)
        return;
    if (At < Lines.Num() - 1)
        ShiftIndex(At);
    IndexLine(At, Section);
}

void FConfigFile::InsertKey(const TCHAR* Section, const TCHAR* Key, const FString& Value, INT AfterLine)
{
    if (AfterLine == INDEX_NONE)
    {
        InsertLine(Lines.Num(), FString(TEXT("[")) + Section + TEXT("]"), Section);
        AfterLine = Lines.Num();
    }
    InsertLine(AfterLine, KeyLineText(Key, Value), Section);
}

UBOOL FConfigFile::FindValue(const TCHAR* Section, const TCHAR* Key, FString& Value) const
{
    const TArray<INT>* Found = FindKeyLines(Section, Key);
    if (!Found)
        return 0;
    const FLine& Line = Lines[(*Found)[0]];
    Value = Line.Text.Mid(Line.ValueStart, Line.ValueEnd - Line.ValueStart);
    return 1;
}

TArray<FString> FConfigFile::FindValues(const TCHAR* Section, const TCHAR* Key) const
{
    TArray<FString> Values;
    const TArray<INT>* Found = FindKeyLines(Section, Key);
    if (!Found)
        return Values;
    for (INT Index : *Found)
        Values.AddItem(Lines[Index].Text.Mid(Lines[Index].ValueStart, Lines[Index].ValueEnd - Lines[Index].ValueStart));
    return Values;
}

void FConfigFile::GetSectionPairs(const TCHAR* Section, TArray<FString>& Keys, TArray<FString>& Values) const
{
    Keys.Empty();
    Values.Empty();
    UBOOL bInSection = 0;
    for (const FLine& Line : Lines)
    {
        if (Line.Kind == ELineKind::Section)
            bInSection = Line.LineName == Section;
        else if (Line.Kind == ELineKind::Key && bInSection)
        {
            Keys.AddItem(Line.LineName);
            Values.AddItem(Line.Text.Mid(Line.ValueStart, Line.ValueEnd - Line.ValueStart));
        }
    }
}

void FConfigFile::SetValue(const TCHAR* Section, const TCHAR* Key, const FString& Value)
{
    if (!CanWrite(Section, Key, Value))
        return;
    const TArray<INT>* Found = FindKeyLines(Section, Key);
    if (!Found)
    {
        InsertKey(Section, Key, Value, NewKeyLine(Section));
        return;
    }
    // The key stays as it is: the line keeps its place in the index.
    FLine& Line = Lines[(*Found)[0]];
    // Rewrite only the value, keeping the key's spelling and the blanks around the value.
    const FString Text = Line.Text.Left(Line.ValueStart) + Value + Line.Text.Mid(Line.ValueEnd);
    if (Text.Equals(Line.Text))
        return;
    const ELineEnding Ending = Line.Ending;
    Line = ParseLine(Text);
    Line.Ending = Ending;
    bDirty = 1;
}

void FConfigFile::AddValue(const TCHAR* Section, const TCHAR* Key, const FString& Value)
{
    if (!CanWrite(Section, Key, Value))
        return;
    const TArray<INT>* Found = FindKeyLines(Section, Key);
    if (!Found)
        InsertKey(Section, Key, Value, NewKeyLine(Section));
    else
        InsertLine(Found->Last() + 1, KeyLineText(Key, Value), Section);
}

UBOOL FConfigFile::RemoveKey(const TCHAR* Section, const TCHAR* Key)
{
    const TArray<INT>* Found = FindKeyLines(Section, Key);
    // Asking to remove a key that is not there (as every write of a key with an older spelling
    // does) keeps the index.
    return Found && RemoveLines(TArray<INT>(*Found));
}

UBOOL FConfigFile::EmptySection(const TCHAR* Section)
{
    TArray<INT> Found;
    UBOOL bInSection = 0;
    for (INT Index = 0; Index < Lines.Num(); ++Index)
    {
        if (Lines[Index].Kind == ELineKind::Section)
            bInSection = Lines[Index].LineName == Section;
        else if (Lines[Index].Kind == ELineKind::Key && bInSection)
            Found.AddItem(Index);
    }
    return RemoveLines(Found);
}

UBOOL FConfigFile::RemoveLines(const TArray<INT>& Found)
{
    if (Found.Num() == 0)
        return 0;
    // Removals are rare: the index is built again on next use.
    bIndexed = 0;
    bDirty = 1;
    // The line before a removed last line becomes the last: it ends without a line end when the
    // removed one did, and keeps its own otherwise.
    const UBOOL bEndsWithoutLineEnd = Found.Last() == Lines.Num() - 1 && Lines.Last().Ending == ELineEnding::None;
    TArray<FLine> Kept;
    Kept.Reserve(Lines.Num() - Found.Num());
    INT Next = 0;
    for (INT Index = 0; Index < Lines.Num(); ++Index)
    {
        if (Next < Found.Num() && Found[Next] == Index)
            ++Next;
        else
            Kept.AddItem(std::move(Lines[Index]));
    }
    Lines = std::move(Kept);
    if (bEndsWithoutLineEnd && Lines.Num() > 0)
        Lines.Last().Ending = ELineEnding::None;
    return 1;
}

TArray<FString> FConfigFile::GetSectionNames() const
{
    TArray<FString> Names;
    TFoldedNameMap<UBOOL> Seen;
    for (const FLine& Line : Lines)
    {
        if (Line.Kind == ELineKind::Section && Seen.emplace(Line.LineName, 1).second)
            Names.AddItem(Line.LineName);
    }
    return Names;
}

void FConfigFile::LogUnreadLines() const
{
    INT Orphans = 0, Junk = 0, FirstJunk = 0;
    UBOOL bSectionSeen = 0;
    for (INT i = 0; i < Lines.Num(); ++i)
    {
        bSectionSeen |= Lines[i].Kind == ELineKind::Section;
        Orphans += !bSectionSeen && Lines[i].Kind == ELineKind::Key;
        if (Lines[i].Kind == ELineKind::Junk && Junk++ == 0)
            FirstJunk = i + 1;
    }
    if (Orphans > 0)
        debugf(NAME_Warning, TEXT("Config: '%s': %d key lines before the first section are kept but not read"), *Name, Orphans);
    if (Junk > 0)
        debugf(NAME_Warning, TEXT("Config: '%s': %d lines are neither section, key nor comment (first at line %d); kept as they are"),
               *Name, Junk, FirstJunk);
}

void FConfigFile::LogRepeatedKeys() const
{
    struct FEntry
    {
        FString Section;
        FString Key;
        bool operator<(const FEntry& Other) const
        {
            return Section < Other.Section || (Section == Other.Section && Key < Other.Key);
        }
        bool operator==(const FEntry& Other) const { return Section == Other.Section && Key == Other.Key; }
    };
    TArray<FEntry> Entries;
    const FString* Section = nullptr;
    for (const FLine& Line : Lines)
    {
        if (Line.Kind == ELineKind::Section)
            Section = &Line.LineName;
        else if (Section && Line.Kind == ELineKind::Key)
            Entries.AddItem({*Section, Line.LineName});
    }
    std::sort(Entries.begin(), Entries.end());
    const auto Repeat = std::adjacent_find(Entries.begin(), Entries.end());
    if (Repeat == Entries.end())
        return;
    INT Repeated = 0;
    for (INT i = 1; i < Entries.Num(); ++i)
        Repeated += Entries[i] == Entries[i - 1] && (i == 1 || !(Entries[i - 1] == Entries[i - 2]));
    debugf(NAME_Log, TEXT("Config: '%s': %d keys repeat within their section (first: [%s] %s); single reads take the first value"),
           *Name, Repeated, *Repeat->Section, *Repeat->Key);
}

// ---------------------------------------------------------------------------------------------
// FConfigCacheIni

namespace
{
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

FString FConfigCacheIni::NormalName(const TCHAR* Filename) const
{
    FString Name = FString(Filename ? Filename : DefaultFilename).Substitute(TEXT("\\"), TEXT("/"));
    while (Name.Left(2) == TEXT("./"))
        Name = Name.Mid(2);
    return Name;
}

FConfigFile& FConfigCacheIni::Find(const TCHAR* Filename)
{
    // Names are nearly always given in their normal form already: those are matched as given,
    // without building a normal copy.
    const TCHAR* Given = Filename ? Filename : DefaultFilename;
    FString Normal;
    const TCHAR* Name = Given;
    if (!IsNormalConfigName(Given))
    {
        Normal = NormalName(Given);
        Name = *Normal;
    }
    for (FConfigFile& File : Files)
    {
        if (File.Name == Name)
            return File;
    }
    FConfigFile& File = Files[Files.AddItem(FConfigFile(Name))];
    Load(File);
    return File;
}

void FConfigCacheIni::Load(FConfigFile& File)
{
    TArray<BYTE> Bytes;
    if (!appLoadFileToArray(Bytes, *File.Name))
    {
        debugf(NAME_Log, TEXT("Config: '%s' not found; reads find nothing until it is written"), *File.Name);
        return;
    }
    File.SetBytes(Bytes);
    File.bKnown = 1;
}

void FConfigCacheIni::Write(FConfigFile& File)
{
    if (!File.bDirty)
        return;
    if (!File.bWritable)
    {
        debugf(NAME_Warning, TEXT("Config: '%s' is in an encoding that cannot be written back; its changes stay in memory"), *File.Name);
        return;
    }
    if (appSaveArrayToFile(File.GetBytes(), *File.Name, GFileManager, OwnerOnlyNames.ContainsItem(File.Name) ? FILEWRITE_OwnerOnly : 0))
        File.bDirty = 0;
    else
        debugf(NAME_Warning, TEXT("Config: failed to write '%s'; its changes stay in memory"), *File.Name);
}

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
    SetString(Section, Key, *FString::Printf(TEXT("%f"), static_cast<DOUBLE>(Value)), Filename);
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const TCHAR* Filename)
{
    Find(Filename).SetValue(Section, Key, FString(Value));
}

UBOOL FConfigCacheIni::GetValues(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Values, const TCHAR* Filename)
{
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

void FConfigCacheIni::Flush(UBOOL bRead, const TCHAR* Filename)
{
    const FString Name = Filename ? NormalName(Filename) : FString();
    for (INT i = Files.Num() - 1; i >= 0; --i)
    {
        if (Filename && !(Files[i].Name == Name))
            continue;
        Write(Files[i]);
        if (bRead && !Files[i].bDirty)
            Files.Remove(i);
    }
}

TArray<FString> FConfigCacheIni::GetSectionNames(const TCHAR* Filename)
{
    return Find(Filename).GetSectionNames();
}

void FConfigCacheIni::SetOwnerOnly(const TCHAR* Filename)
{
    const FString Name = NormalName(Filename);
    if (!OwnerOnlyNames.ContainsItem(Name))
        OwnerOnlyNames.AddItem(Name);
}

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

void FConfigCacheIni::LoadFileFromBuffer(const TCHAR* Filename, const ANSICHAR* Text, INT Length)
{
    FConfigFile& File = Find(Filename);
    const std::string_view Utf8(Text ? Text : "", static_cast<SIZE_T>(Text && Length > 0 ? Length : 0));
    const FString NewText = FString::FromUtf8(Utf8);
    if (!(NewText.ToUtf8() == Utf8))
        debugf(NAME_Warning, TEXT("Config: text given for '%s' is not valid UTF-8; the bad bytes read as U+FFFD"), *File.Name);
    File.bKnown = 1;
    if (NewText.Equals(File.GetText()))
        return;
    // The whole text is replaced: nothing of a file in a foreign encoding is left to mix with.
    File.SetText(NewText);
    File.bWritable = 1;
    File.bDirty = 1;
}
