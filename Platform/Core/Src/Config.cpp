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
    LogUnreadLines();
    LogRepeatedKeys();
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

TArray<INT> FConfigFile::KeyLines(const TCHAR* Section, const TCHAR* Key) const
{
    TArray<INT> Found;
    UBOOL bInSection = 0;
    for (INT i = 0; i < Lines.Num(); ++i)
    {
        if (Lines[i].Kind == ELineKind::Section)
            bInSection = Lines[i].LineName == Section;
        else if (bInSection && Lines[i].Kind == ELineKind::Key && Lines[i].LineName == Key)
            Found.AddItem(i);
    }
    return Found;
}

INT FConfigFile::NewKeyLine(const TCHAR* Section) const
{
    INT At = INDEX_NONE;
    UBOOL bInSection = 0;
    for (INT i = 0; i < Lines.Num(); ++i)
    {
        if (Lines[i].Kind == ELineKind::Section)
            bInSection = Lines[i].LineName == Section;
        if (bInSection && (Lines[i].Kind == ELineKind::Section || Lines[i].Kind == ELineKind::Key))
            At = i + 1;
    }
    return At;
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

void FConfigFile::InsertLine(INT Index, const FString& Text)
{
    FLine Line = ParseLine(Text);
    Line.Ending = DefaultEnding();
    // Only the last line can lack an ending; a line put after it takes over that role.
    if (Index > 0 && Lines[Index - 1].Ending == ELineEnding::None)
    {
        Lines[Index - 1].Ending = Line.Ending;
        Line.Ending = ELineEnding::None;
    }
    Lines.InsertItem(std::move(Line), Index);
    bDirty = 1;
}

void FConfigFile::InsertKey(const TCHAR* Section, const TCHAR* Key, const FString& Value, INT AfterLine)
{
    if (AfterLine == INDEX_NONE)
    {
        InsertLine(Lines.Num(), FString(TEXT("[")) + Section + TEXT("]"));
        AfterLine = Lines.Num();
    }
    InsertLine(AfterLine, KeyLineText(Key, Value));
}

UBOOL FConfigFile::FindValue(const TCHAR* Section, const TCHAR* Key, FString& Value) const
{
    const TArray<INT> Found = KeyLines(Section, Key);
    if (Found.Num() == 0)
        return 0;
    const FLine& Line = Lines[Found[0]];
    Value = Line.Text.Mid(Line.ValueStart, Line.ValueEnd - Line.ValueStart);
    return 1;
}

TArray<FString> FConfigFile::FindValues(const TCHAR* Section, const TCHAR* Key) const
{
    TArray<FString> Values;
    for (INT Index : KeyLines(Section, Key))
        Values.AddItem(Lines[Index].Text.Mid(Lines[Index].ValueStart, Lines[Index].ValueEnd - Lines[Index].ValueStart));
    return Values;
}

void FConfigFile::SetValue(const TCHAR* Section, const TCHAR* Key, const FString& Value)
{
    const TArray<INT> Found = KeyLines(Section, Key);
    if (Found.Num() == 0)
    {
        InsertKey(Section, Key, Value, NewKeyLine(Section));
        return;
    }
    FLine& Line = Lines[Found[0]];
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
    const TArray<INT> Found = KeyLines(Section, Key);
    if (Found.Num() == 0)
        InsertKey(Section, Key, Value, NewKeyLine(Section));
    else
        InsertLine(Found.Last() + 1, KeyLineText(Key, Value));
}

UBOOL FConfigFile::RemoveKey(const TCHAR* Section, const TCHAR* Key)
{
    const TArray<INT> Found = KeyLines(Section, Key);
    for (INT i = Found.Num() - 1; i >= 0; --i)
    {
        // The line before a removed last line becomes the last, and ends as that one did.
        if (Found[i] == Lines.Num() - 1 && Found[i] > 0)
            Lines[Found[i] - 1].Ending = Lines[Found[i]].Ending;
        Lines.Remove(Found[i]);
    }
    if (Found.Num() > 0)
        bDirty = 1;
    return Found.Num() > 0;
}

TArray<FString> FConfigFile::GetSectionNames() const
{
    TArray<FString> Names;
    for (const FLine& Line : Lines)
    {
        if (Line.Kind == ELineKind::Section)
            Names.AddUniqueItem(Line.LineName);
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

FString FConfigCacheIni::NormalName(const TCHAR* Filename) const
{
    FString Name = FString(Filename ? Filename : DefaultFilename).Substitute(TEXT("\\"), TEXT("/"));
    while (Name.Left(2) == TEXT("./"))
        Name = Name.Mid(2);
    return Name;
}

FConfigFile& FConfigCacheIni::Find(const TCHAR* Filename)
{
    const FString Name = NormalName(Filename);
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
    const FDecodedText Decoded = appDecodeText(Bytes.GetData(), Bytes.Num());
    if (!Decoded.bExact)
        debugf(NAME_Warning, TEXT("Config: '%s' holds malformed text; the bad bytes read as U+FFFD"), *File.Name);
    File.Encoding = Decoded.Encoding;
    File.SetText(Decoded.Text);
    File.bKnown = 1;
}

void FConfigCacheIni::Write(FConfigFile& File)
{
    if (!File.bDirty)
        return;
    if (appSaveArrayToFile(appEncodeText(File.GetText(), File.Encoding), *File.Name))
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

void FConfigCacheIni::AddValue(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const TCHAR* Filename)
{
    Find(Filename).AddValue(Section, Key, FString(Value));
}

UBOOL FConfigCacheIni::RemoveKey(const TCHAR* Section, const TCHAR* Key, const TCHAR* Filename)
{
    return Find(Filename).RemoveKey(Section, Key);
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
    File.SetText(NewText);
    File.bDirty = 1;
}
