// The macro natives: the macro list from the console's macro cache, the check of an edited macro's
// command lines and their conversion into the entries the server stores, and the make, delete and
// use requests.
#include "Binding/MacroAPI.h"
#include "Binding/RequestNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Chat/NConsoleCmdParser.h"
#include "GameData/NCDataManager.h"
#include "Handlers/MacroEventIDs.h"
#include "Handlers/NCMacro.h"
#include "Handlers/NCShortCutItem.h"
#include "UserRecord.h"
#include "Window/UIEvent.h"

#include <cstdlib>

IMPLEMENT_SCRIPT_CLASS(UMacroAPI)
IMPLEMENT_SCRIPT_NATIVE(UMacroAPI, RequestMacroList)
IMPLEMENT_SCRIPT_NATIVE(UMacroAPI, RequestMakeMacro)
IMPLEMENT_SCRIPT_NATIVE(UMacroAPI, RequestDeleteMacro)
IMPLEMENT_SCRIPT_NATIVE(UMacroAPI, RequestUseMacro)

namespace
{
// The engine's command types a macro line can have.
constexpr INT PlainTextCommand = 0x20000000;
constexpr INT SkillUseCommand = 24;
constexpr INT ShortcutUseCommand = 27;
constexpr INT ShortcutUseLast = 29;
constexpr INT DelayCommand = 76;
constexpr INT BuilderCommand = 0x10000000;
constexpr INT BuilderCommandAlso = 0x10000001;
// The highest command type the check lets through, and the highest one a stored macro keeps: a line
// of type 167 passes the check and is left out of the stored macro, like any line that cannot be
// converted.
constexpr INT LastCheckedCommandType = 167;
constexpr INT LastStoredCommandType = 166;

// A shortcut slot holding a macro cannot be referred to from a macro.
constexpr INT MacroShortcutType = 4;
// The longest line the check parses, and the longest skill name a skill line gives.
constexpr INT MaxCheckedLineLength = 255;
constexpr INT MaxSkillNameLength = 299;
constexpr INT MaxDelayHundredths = 99;
// The longest delay an entry holds: the most whole seconds a 32-bit value takes, and 99
// hundredths. A longer delay ("/delay 1e10", "/delay inf") is stored as this one; converted as it
// stands it would overflow the whole seconds.
constexpr DOUBLE MaxDelaySeconds = 2147483647.99;

constexpr INT UnsafeMacroMessage = 810;
constexpr INT EmptyMacroNameMessage = 838;
constexpr INT DuplicateMacroNameMessage = 839;

// What the server stores of one line.
enum EMacroEntryKind : INT
{
    EntrySkill = 1,
    EntryText = 3,
    EntryShortcut = 4,
    EntryDelay = 6,
};

struct FMacroEntry
{
    INT Kind = EntryText;
    INT Value1 = 0;
    INT Value2 = 0;
    // The line of a text entry.
    FString Text;
};

NCDataManager* MacroCache()
{
    return GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
}

UBOOL IsBuilderCommand(INT Type)
{
    return Type == BuilderCommand || Type == BuilderCommandAlso;
}

UBOOL IsCheckedCommandType(INT Type)
{
    return Type <= LastCheckedCommandType || Type == PlainTextCommand;
}

UBOOL IsStoredCommandType(INT Type)
{
    return Type <= LastStoredCommandType || Type == PlainTextCommand;
}

UBOOL IsPlayerBuilder()
{
    User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    return Player && Player->BuilderLevel != 0;
}

// The next token as a delay of 0 seconds or more; false when it is missing or no such number.
UBOOL ReadDelaySeconds(NConsoleCmdParser& Parser, DOUBLE& Seconds)
{
    const FString* Token = Parser.GetNextToken();
    if (!Token || Token->IsEmpty())
        return 0;
    const std::string Text = Token->ToUtf8();
    char* End = nullptr;
    Seconds = std::strtod(Text.c_str(), &End);
    return End && *End == '\0' && Seconds >= 0.0;
}

UBOOL IsSafeLine(NConsoleCmdParser& Parser, const FString& Line)
{
    const INT Type = Parser.GetCommandType(*Line);
    if (Type == DelayCommand)
    {
        DOUBLE Seconds = 0.0;
        return ReadDelaySeconds(Parser, Seconds);
    }
    if (Type >= ShortcutUseCommand && Type <= ShortcutUseLast)
    {
        INT Page = 0;
        INT Slot = 0;
        if (!Parser.GetNextTokensToShortcutID(Page, Slot))
            return 0;
        const NCShortCutItem* Shortcut = NConsoleWnd::GetShortcutItem(Page, Slot);
        return Shortcut && Shortcut->GetShortcutType() != MacroShortcutType;
    }
    if (IsBuilderCommand(Type))
        return IsPlayerBuilder();
    return IsCheckedCommandType(Type);
}

// The remaining tokens joined by single blanks, cut to the longest skill name.
FString RemainingSkillName(NConsoleCmdParser& Parser)
{
    FString Name;
    for (const FString* Token = Parser.GetNextToken(); Token; Token = Parser.GetNextToken())
        Name += Name.IsEmpty() ? *Token : FString(TEXT(" ")) + *Token;
    return Name.Left(MaxSkillNameLength);
}

FMacroEntry TextEntry(const FString& Line)
{
    FMacroEntry Entry;
    Entry.Text = Line;
    return Entry;
}

FMacroEntry ValuesEntry(INT Kind, INT Value1, INT Value2 = 0)
{
    FMacroEntry Entry;
    Entry.Kind = Kind;
    Entry.Value1 = Value1;
    Entry.Value2 = Value2;
    return Entry;
}

// Appends the entry of one line; a line that cannot be converted appends none.
void ConvertLine(NCDataManager& Data, const FString& Line, TArray<FMacroEntry>& Entries)
{
    NConsoleCmdParser& Parser = Data.MacroGetCmdParser();
    if (Line.IsEmpty() || Parser.HasCooltimeTag(*Line))
    {
        Entries.AddItem(TextEntry(Line));
        return;
    }
    const INT Type = Parser.GetCommandType(*Line);
    if (Type == SkillUseCommand)
    {
        const INT SkillID = Data.GetCurrentSkillID(RemainingSkillName(Parser));
        Entries.AddItem(ValuesEntry(EntrySkill, SkillID >= 1 ? SkillID : 0));
    }
    else if (Type == ShortcutUseCommand)
    {
        INT Page = 0;
        INT Slot = 0;
        if (Parser.GetNextTokensToShortcutID(Page, Slot))
            Entries.AddItem(ValuesEntry(EntryShortcut, Page, Slot));
    }
    else if (Type == DelayCommand)
    {
        DOUBLE Seconds = 0.0;
        if (!ReadDelaySeconds(Parser, Seconds))
            return;
        Seconds = Seconds < MaxDelaySeconds ? Seconds : MaxDelaySeconds;
        const INT Whole = static_cast<INT>(Seconds);
        const INT Hundredths = static_cast<INT>((Seconds - Whole) * 100.0 + 0.5);
        const INT Capped = Hundredths < MaxDelayHundredths ? Hundredths : MaxDelayHundredths;
        Entries.AddItem(ValuesEntry(EntryDelay, Whole, Capped));
    }
    else if (IsBuilderCommand(Type) ? IsPlayerBuilder() : IsStoredCommandType(Type))
        Entries.AddItem(TextEntry(Line));
}

// A text as the request carries it: the text, or 0 for an empty one.
void PushTextOrZero(QvParamStack& Stack, const FString& Text)
{
    if (Text.IsEmpty())
        Stack.PushBack(static_cast<SQWORD>(0));
    else
        Stack.PushBack(Text);
}

// Whether another cached macro has the name; the macro being edited may keep its own name.
UBOOL IsDuplicateMacroName(NCDataManager& Data, INT MacroID, const FString& Name)
{
    for (INT Index = 0; Index < Data.MacroGetCount(); ++Index)
    {
        const NCMacro* Macro = Data.MacroGetNth(Index);
        if (!Macro || Macro->GetName().IsEmpty() || !(Macro->GetName() == Name))
            continue;
        if (MacroID < 1 || MacroID != Macro->GetID())
            return 1;
    }
    return 0;
}

void AddTextIfAny(NCParam& Param, const TCHAR* Pattern, INT Index, const FString& Text)
{
    if (!Text.IsEmpty())
        Param.AddParam(FString::Printf(Pattern, Index), Text);
}
}

INT UMacroAPI::IsSafeMacro(const TArray<FString>& Lines)
{
    NCDataManager* Data = MacroCache();
    if (!Data || Lines.Num() != CommandLineCount)
        return 0;
    NConsoleCmdParser& Parser = Data->MacroGetCmdParser();
    UBOOL bLeadingBlock = 1;
    for (INT Index = 0; Index < CommandLineCount; ++Index)
    {
        const FString& Line = Lines[Index];
        if (Line.IsEmpty())
        {
            if (Index == 0)
                return 0;
            bLeadingBlock = 0;
            continue;
        }
        if (!bLeadingBlock || !IsSafeLine(Parser, Line.Left(MaxCheckedLineLength)))
            return 0;
    }
    return 1;
}

void UMacroAPI::SaveMacroFromCommandList(QvParamStack* Stack, const TArray<FString>& Lines)
{
    NCDataManager* Data = MacroCache();
    if (!Stack || !Data)
        return;
    const INT LineCount = Lines.Num() < CommandLineCount ? Lines.Num() : CommandLineCount;
    // The count is that of the leading non-empty lines; the empty lines after them still give
    // entries, beyond the count.
    INT Leading = 0;
    while (Leading < LineCount && !Lines[Leading].IsEmpty())
        ++Leading;
    Stack->PushBack(static_cast<SQWORD>(Leading));
    TArray<FMacroEntry> Entries;
    for (INT Index = 0; Index < LineCount; ++Index)
        ConvertLine(*Data, Lines[Index], Entries);
    for (INT Index = 0; Index < Entries.Num(); ++Index)
    {
        const FMacroEntry& Entry = Entries[Index];
        Stack->PushBack(static_cast<SQWORD>(Index + 1));
        Stack->PushBack(static_cast<SQWORD>(Entry.Kind));
        Stack->PushBack(static_cast<SQWORD>(Entry.Value1));
        Stack->PushBack(static_cast<SQWORD>(Entry.Value2));
        if (Entry.Kind == EntryText)
            Stack->PushBack(Entry.Text);
        else
            Stack->PushBack(static_cast<SQWORD>(0));
    }
}

void UMacroAPI::execRequestMacroList(FFrame& Stack, void* const)
{
    guard(UMacroAPI::execRequestMacroList);
    FinishParams(Stack);
    NCDataManager* Data = MacroCache();
    if (!Data)
        return;
    NCParam Param;
    Param.AddParam(TEXT("Max"), Data->MacroGetCount());
    for (INT Index = 0; Index < Data->MacroGetCount(); ++Index)
    {
        const NCMacro* Macro = Data->MacroGetNth(Index);
        if (!Macro)
            continue;
        Param.AddParam(FString::Printf(TEXT("ClassID_%d"), Index), Macro->GetID());
        AddTextIfAny(Param, TEXT("IconName_%d"), Index, Macro->GetAcronym());
        AddTextIfAny(Param, TEXT("MacroName_%d"), Index, Macro->GetName());
        AddTextIfAny(Param, TEXT("Description_%d"), Index, Macro->GetDescription());
        AddTextIfAny(Param, TEXT("TextureName_%d"), Index, Macro->GetIconTextureName());
    }
    ExecuteUIEvent(MacroListEvent, Param.GetText());
    unguard;
}

void UMacroAPI::execRequestMakeMacro(FFrame& Stack, void* const Result)
{
    guard(UMacroAPI::execRequestMakeMacro);
    const FItemID Macro = ReadParam<FItemID>(Stack);
    const FString Name = ReadParam<FString>(Stack);
    const FString FirstText = ReadParam<FString>(Stack);
    const INT LowHalf = ReadParam<INT>(Stack);
    const INT HighHalf = ReadParam<INT>(Stack);
    const FString SecondText = ReadParam<FString>(Stack);
    TOutParam<TArray<FString>> Lines(Stack);
    FinishParams(Stack);
    const INT Packed = static_cast<INT>(((static_cast<DWORD>(HighHalf) & 0xFFFF) << 16) |
                                        (static_cast<DWORD>(LowHalf) & 0xFFFF));
    NCDataManager* Data = MacroCache();
    INT Refusal = 0;
    if (!IsSafeMacro(*Lines))
        Refusal = UnsafeMacroMessage;
    else if (Name.IsEmpty())
        Refusal = EmptyMacroNameMessage;
    else if (IsDuplicateMacroName(*Data, Macro.ClassID, Name))
        Refusal = DuplicateMacroNameMessage;
    if (Refusal)
    {
        if (GConsoleWnd)
            GConsoleWnd->AddSystemMessage(Refusal);
        ReturnBool(Result, false);
        return;
    }
    QvParamStack Request;
    Request.PushBack(static_cast<SQWORD>(Macro.ClassID < 1 ? 0 : Macro.ClassID));
    PushTextOrZero(Request, Name);
    PushTextOrZero(Request, SecondText);
    PushTextOrZero(Request, FirstText);
    Request.PushBack(static_cast<SQWORD>(Packed));
    SaveMacroFromCommandList(&Request, *Lines);
    GConsoleWnd->RequestMakeMacro(Request);
    ReturnBool(Result, true);
    unguard;
}

void UMacroAPI::execRequestDeleteMacro(FFrame& Stack, void* const)
{
    guard(UMacroAPI::execRequestDeleteMacro);
    RunConsoleRequest<FItemID>(Stack, [](NConsoleWnd& Console, const FItemID& Macro) {
        QvParamStack Request;
        PushInt(Request, Macro.ClassID);
        Console.RequestDeleteMacro(Request);
        NCParam Deleted;
        Deleted.AddParam(TEXT("ClassID"), Macro.ClassID);
        ExecuteUIEvent(MacroDeletedEvent, Deleted.GetText());
    });
    unguard;
}

void UMacroAPI::execRequestUseMacro(FFrame& Stack, void* const)
{
    guard(UMacroAPI::execRequestUseMacro);
    const FItemID Macro = ReadParam<FItemID>(Stack);
    FinishParams(Stack);
    if (NCDataManager* Data = MacroCache())
        Data->MacroSetUsed(Macro.ClassID);
    unguard;
}
