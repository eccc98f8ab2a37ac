#include "GameData.h"

#include "FileManager.h"
#include "Log.h"
#include "TextureRegistry.h"

namespace
{
FQvGameData GGameDataInstance;

constexpr INT TimeUnitStrings[] = {1109, 1110, 1111, 2001};
constexpr INT LessThanMinuteMsg = 4360;

// Reads a whole decimal field (an optional "-" and at least one digit, nothing else) within
// [Min, Max]; false for anything else.
UBOOL ReadIntField(const FString& Field, INT Min, INT Max, INT& Value)
{
    const INT Start = Field.Len() > 0 && Field[0] == TEXT('-') ? 1 : 0;
    if (Field.Len() == Start || Field.Len() - Start > 10)
        return 0;
    SQWORD Number = 0;
    for (INT Index = Start; Index < Field.Len(); ++Index)
    {
        if (Field[Index] < TEXT('0') || Field[Index] > TEXT('9'))
            return 0;
        Number = Number * 10 + (Field[Index] - TEXT('0'));
    }
    Number = Start ? -Number : Number;
    if (Number < Min || Number > Max)
        return 0;
    Value = static_cast<INT>(Number);
    return 1;
}

void WarnBadLine(const TCHAR* SourceName, INT LineNumber, const TCHAR* Reason)
{
    debugf(NAME_Warning, TEXT("GameData: %s line %d: %s; line skipped"), SourceName, LineNumber, Reason);
}
}

FQvGameData* GQvGameData = &GGameDataInstance;

FString FQvGameData::GetSystemString(INT Index) const
{
    return SystemStrings.FindRef(Index);
}

void FQvGameData::SetSystemString(INT Index, const FString& Text)
{
    if (Index < 0 || Index >= MaxSystemStrings)
    {
        debugf(NAME_Warning, TEXT("GameData: system string %d is outside 0 to %d; ignored"), Index, MaxSystemStrings - 1);
        return;
    }
    SystemStrings.Set(Index, Text);
    ++TextRevision;
}

const FQvSystemMsgData* FQvGameData::GetSystemMsgData(INT Id) const
{
    return SystemMessages.Find(Id);
}

FString FQvGameData::GetSystemMsgFormat(INT Id) const
{
    const FQvSystemMsgData* Record = GetSystemMsgData(Id);
    return Record ? Record->Format : FString();
}

void FQvGameData::SetSystemMsgData(INT Id, const FQvSystemMsgData& Record)
{
    if (Id < 0 || Id >= MaxSystemMessages)
    {
        debugf(NAME_Warning, TEXT("GameData: system message %d is outside 0 to %d; ignored"), Id, MaxSystemMessages - 1);
        return;
    }
    SystemMessages.Set(Id, Record);
    ++TextRevision;
}

FString FQvGameData::GetTimeUnitWord(EQvTimeUnit Unit) const
{
    return GetSystemString(TimeUnitStrings[Unit]);
}

FString FQvGameData::GetLessThanMinuteFormat() const
{
    return GetSystemMsgFormat(LessThanMinuteMsg);
}

UBOOL FQvGameData::LoadSystemTexts(const TCHAR* Filename)
{
    FString Text;
    if (!appLoadFileToString(Text, Filename))
    {
        debugf(NAME_Warning, TEXT("GameData: cannot read the system-text table %s"), Filename);
        return 0;
    }
    ImportSystemTexts(Text, Filename);
    return 1;
}

INT FQvGameData::ImportSystemTexts(const FString& Text, const TCHAR* SourceName)
{
    TArray<FString> Lines;
    Text.ParseIntoArray(TEXT("\n"), &Lines);
    INT Imported = 0;
    for (INT Index = 0; Index < Lines.Num(); ++Index)
    {
        FString Line = Lines[Index];
        if (Line.Len() > 0 && Line[Line.Len() - 1] == TEXT('\r'))
            Line = Line.LeftChop(1);
        if (Line.IsEmpty() || Line[0] == TEXT('#'))
            continue;
        Imported += ImportLine(Line, SourceName, Index + 1);
    }
    return Imported;
}

UBOOL FQvGameData::ImportLine(const FString& Line, const TCHAR* SourceName, INT LineNumber)
{
    TArray<FString> Fields;
    Line.ParseIntoArray(TEXT("\t"), &Fields);
    if (Fields[0].Equals(FString(TEXT("String"))))
        return ImportStringRecord(Fields, SourceName, LineNumber);
    if (Fields[0].Equals(FString(TEXT("Message"))))
        return ImportMessageRecord(Fields, SourceName, LineNumber);
    WarnBadLine(SourceName, LineNumber, TEXT("the record kind is neither String nor Message"));
    return 0;
}

UBOOL FQvGameData::ImportStringRecord(const TArray<FString>& Fields, const TCHAR* SourceName, INT LineNumber)
{
    INT Id = 0;
    if (Fields.Num() != 3)
        WarnBadLine(SourceName, LineNumber, TEXT("a String record has 3 fields"));
    else if (!ReadIntField(Fields[1], 0, MaxSystemStrings - 1, Id))
        WarnBadLine(SourceName, LineNumber, TEXT("the id is not a number from 0 to 9999"));
    else
    {
        SetSystemString(Id, Fields[2]);
        return 1;
    }
    return 0;
}

UBOOL FQvGameData::ImportMessageRecord(const TArray<FString>& Fields, const TCHAR* SourceName, INT LineNumber)
{
    INT Id = 0;
    FQvSystemMsgData Record;
    if (Fields.Num() < 4 || Fields.Num() > 8)
        WarnBadLine(SourceName, LineNumber, TEXT("a Message record has 4 to 8 fields"));
    else if (!ReadIntField(Fields[1], 0, MaxSystemMessages - 1, Id))
        WarnBadLine(SourceName, LineNumber, TEXT("the id is not a number from 0 to 9999"));
    else if (!ReadIntField(Fields[2], -MAXINT, MAXINT, Record.Kind))
        WarnBadLine(SourceName, LineNumber, TEXT("the kind is not a number"));
    else
    {
        FString* Texts[] = {&Record.Format, &Record.SoundName, &Record.VoiceName, &Record.ScreenMsg, &Record.ScreenMsgParam};
        for (INT Index = 3; Index < Fields.Num(); ++Index)
            *Texts[Index - 3] = Fields[Index];
        SetSystemMsgData(Id, Record);
        return 1;
    }
    return 0;
}

INT FQvGameData::GetCommandType(const FString& Word) const
{
    constexpr TCHAR FullWidthSolidus = 0xFF0F;
    FString Key = Word;
    if (Key.Len() > 0 && Key[0] == FullWidthSolidus)
        Key[0] = u'/';
    if (Key.Left(3) == TEXT("///"))
        return 0x10000001;
    if (Key.Left(2) == TEXT("//"))
        return 0x10000000;
    const INT* Type = Commands.Find(Key);
    return Type ? *Type : -1;
}

FString FQvGameData::GetNpcName(INT Id) const
{
    const FQvNpcData* Npc = Npcs.Find(Id);
    return Npc ? Npc->Name : FString();
}

static QWORD QuestNameKey(INT QuestID, INT Level)
{
    return (static_cast<QWORD>(static_cast<DWORD>(QuestID)) << 32) | static_cast<DWORD>(Level);
}

FString FQvGameData::GetQuestName(INT QuestID, INT Level) const
{
    const FString* Name = QuestNames.Find(QuestNameKey(QuestID, Level));
    return Name ? *Name : FString();
}

void FQvGameData::SetQuestName(INT QuestID, INT Level, const FString& Name)
{
    QuestNames.Set(QuestNameKey(QuestID, Level), Name);
}

const FQvMagicSkillData* FQvGameData::GetMagicSkillData(INT SkillID, INT Level, INT SubLevel) const
{
    for (const FQvMagicSkillData& Row : MagicSkills)
    {
        if (Row.SkillID == SkillID && Row.SkillLevel == Level && Row.SkillSubLevel == SubLevel)
            return &Row;
    }
    return nullptr;
}

void FQvGameData::SetMagicSkillData(const FQvMagicSkillData& Row)
{
    for (FQvMagicSkillData& Kept : MagicSkills)
    {
        if (Kept.SkillID == Row.SkillID && Kept.SkillLevel == Row.SkillLevel && Kept.SkillSubLevel == Row.SkillSubLevel)
        {
            Kept = Row;
            return;
        }
    }
    MagicSkills.AddItem(Row);
}

const FString* FQvGameData::FindTableName(EQvNameTable Table, INT Id) const
{
    return Table >= 0 && Table < QVNAMES_Count ? TableNames[Table].Find(Id) : nullptr;
}

void FQvGameData::SetTableName(EQvNameTable Table, INT Id, const FString& Name)
{
    if (Table >= 0 && Table < QVNAMES_Count)
        TableNames[Table].Set(Id, Name);
}

UTexture* FQvGameData::GetSymbolTextureFromAlias(const FString& Alias) const
{
    const FString* Name = SymbolTextures.Find(Alias);
    return Name ? LoadEngineTexture(**Name) : nullptr;
}

void FQvGameData::Clear()
{
    SystemStrings.Empty();
    SystemMessages.Empty();
    Npcs.Empty();
    QuestNames.Empty();
    for (TMap<INT, FString>& Names : TableNames)
        Names.Empty();
    FilteredWords.Empty();
    FilterReplacement.Empty();
    RefineryPrefix.Empty();
    RefinedItemNameFormat.Empty();
    SetItems.Empty();
    Movies.Empty();
    EnsoulOptions.Empty();
    SymbolTextures.Empty();
    EulaTexts[0].Empty();
    EulaTexts[1].Empty();
    WarningText.Empty();
    ++TextRevision;
}
