// The class data natives of UUIScript: a new character's starting class, and a class's
// description, initial statistics, role, index, level, promotion step, transfer degree and type
// name.
#include "GameData.h"
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"

// Answers the interface scripts' questions about character classes. A native reads its parameters
// in the order the script passes them, calls FinishParams, and only then looks up and returns its
// value. The answers come from the constant starting-class table here, from the tables held by
// GQvGameData, which must exist before the lookups there run, and from NConsoleWnd. A failed
// lookup in the code here is no error: it gives an empty string, an empty array, 0 or, for a
// starting class, -1.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, CharacterCreateGetClassType)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassRoleType)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassStep)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassType)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassDescription)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassInitialStat)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassInitialStatEx)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassRoleName)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassRoleNameByRole)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassTransferDegree)

namespace
{
// The class every character of this id is before any class of its own.
constexpr INT StarterClassID = 2;

// What decides a race's starting class, and the class for the values 0 and 1 and for any other.
enum class EStartDecidedBy
{
    Kind,
    Gender,
    Nothing,
};

// One race's row: DecidedBy names the character property to look at, and that property's value
// picks one of the three class columns. A -1 in a column means that the value has no class.
struct FStartingClass
{
    EStartDecidedBy DecidedBy;
    INT ForZero;
    INT ForOne;
    INT ForOther;
};

// By race, 0 to 6.
constexpr FStartingClass StartingClasses[] = {
    {EStartDecidedBy::Kind, 0, 10, -1},      {EStartDecidedBy::Kind, 18, 25, -1},
    {EStartDecidedBy::Kind, 31, 38, -1},     {EStartDecidedBy::Kind, 44, 49, -1},
    {EStartDecidedBy::Nothing, 53, 53, 53},  {EStartDecidedBy::Gender, 123, 124, 123},
    {EStartDecidedBy::Kind, 182, 183, 183},
};

// Race 1 with Kind 1 gives 25, and race 5 with Gender 1 gives 124 whatever Kind is. Race 0 with
// Kind 2 gives -1, while race 6 with Kind 2 gives 183, because its last column holds a class.
INT ClassDataNativesStartingClass(INT Race, INT Kind, INT Gender)
{
    // The race indexes the table directly, so this test has to come first; -1 and 7 are the
    // nearest values it turns away.
    if (Race < 0 || Race >= static_cast<INT>(std::size(StartingClasses)))
        return -1;
    const FStartingClass& Start = StartingClasses[Race];
    // A race decided by nothing takes the value 0 and so its ForZero class, which is 53 for race
    // 4.
    const INT Value = Start.DecidedBy == EStartDecidedBy::Kind ? Kind : Start.DecidedBy == EStartDecidedBy::Gender ? Gender : 0;
    return Value == 0 ? Start.ForZero : Value == 1 ? Start.ForOne : Start.ForOther;
}

// The class's record of the class information table; null without the table or the class.
const FQvClassInfoData* ClassDataNativesClassInfo(INT ClassID)
{
    // The result points at the table's own record, not a copy, so use it at once and don't keep
    // it.
    const TMap<INT, FQvClassInfoData>* Table = GQvGameData->GetClassInfoTable();
    return Table ? Table->Find(ClassID) : nullptr;
}

FString ClassDataNativesRoleName(INT ClassID)
{
    const FQvClassInfoData* Info = ClassDataNativesClassInfo(ClassID);
    return Info ? Info->RoleName : FString();
}

// The class of the first role-table entry of the role (its low byte); 0 when none holds it.
INT ClassDataNativesClassOfRole(INT Role)
{
    // Where several classes share a role, the order of the list decides: the first match ends the
    // search.
    for (const FQvClassRole& Entry : GQvGameData->GetClassRoleList())
    {
        // Only the low byte of the script's number counts, so 259 finds the same entry as 3.
        if (Entry.Role == static_cast<BYTE>(Role))
            return Entry.ClassID;
    }
    // 0 is a real class id as well, race 0's first starting class, so a caller can't tell it from
    // "not found".
    return 0;
}

// The statistics in the scripts' order: the first six, then the eighth before the seventh.
TArray<INT> ClassDataNativesInitialStats(const FQvClassInfoData& Info)
{
    // Statistics stored as 10, 11, 12, 13, 14, 15, 16, 17 come out as 10, 11, 12, 13, 14, 15, 17,
    // 16. If InitialStatCount grows, this list must grow with it, since missing entries would
    // become 0 and repeat the first statistic.
    constexpr INT Order[FQvClassInfoData::InitialStatCount] = {0, 1, 2, 3, 4, 5, 7, 6};
    TArray<INT> Stats;
    for (const INT Index : Order)
        Stats.AddItem(Info.InitialStats[Index]);
    return Stats;
}

// The natives that read one class id and answer one int.
void ClassDataNativesAnswerInt(FFrame& Stack, void* const Result, INT (*Answer)(INT))
{
    const INT ClassID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<INT>(Result, Answer(ClassID));
}
}

void UUIScript::execCharacterCreateGetClassType(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execCharacterCreateGetClassType);
    const INT Race = ReadParam<INT>(Stack);
    const INT Kind = ReadParam<INT>(Stack);
    const INT Gender = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<INT>(Result, ClassDataNativesStartingClass(Race, Kind, Gender));
    unguard;
}

void UUIScript::execGetClassRoleType(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClassRoleType);
    ClassDataNativesAnswerInt(Stack, Result, &NConsoleWnd::GetClassRoleType);
    unguard;
}

void UUIScript::execGetClassIndex(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClassIndex);
    ClassDataNativesAnswerInt(Stack, Result, [](INT ClassID) {
        // The starter class is answered here as 0, without asking NConsoleWnd.
        return ClassID == StarterClassID ? 0 : NConsoleWnd::GetClassIndex(ClassID);
    });
    unguard;
}

void UUIScript::execGetClassLevel(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClassLevel);
    ClassDataNativesAnswerInt(Stack, Result, &NConsoleWnd::GetClassLevel);
    unguard;
}

void UUIScript::execGetClassStep(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClassStep);
    ClassDataNativesAnswerInt(Stack, Result, &NConsoleWnd::GetClassStep);
    unguard;
}

void UUIScript::execGetClassType(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClassType);
    const INT ClassID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // Unlike the role type, level and step lookups, this one is called on the console object, so
    // it needs the null test; a null name also becomes an empty string.
    const TCHAR* Name = GConsoleWnd ? GConsoleWnd->GetClassType(ClassID) : nullptr;
    ReturnValue<FString>(Result, Name ? FString(Name) : FString());
    unguard;
}

void UUIScript::execGetClassDescription(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClassDescription);
    const INT ClassID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const FQvClassInfoData* Info = ClassDataNativesClassInfo(ClassID);
    ReturnValue<FString>(Result, Info ? Info->Description : FString());
    unguard;
}

void UUIScript::execGetClassInitialStat(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClassInitialStat);
    const INT ClassID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const FQvClassInfoData* Info = ClassDataNativesClassInfo(ClassID);
    // An unknown class gives an empty array, so scripts should check the length before indexing.
    ReturnValue<TArray<INT>>(Result, Info ? ClassDataNativesInitialStats(*Info) : TArray<INT>());
    unguard;
}

void UUIScript::execGetClassInitialStatEx(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClassInitialStatEx);
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    const INT Third = ReadParam<INT>(Stack);
    FinishParams(Stack);
    TArray<INT> Stats;
    // The three numbers together select one record; without a match the array stays empty.
    if (const FQvCharacterInitialStatExData* Record = GQvGameData->GetCharacterInitialStatExData(First, Second, Third))
    {
        // These values keep the record's own order, without the swap that GetClassInitialStat
        // makes, and widen from WORD, so they are never negative.
        for (const WORD Stat : Record->Stats)
            Stats.AddItem(Stat);
    }
    ReturnValue<TArray<INT>>(Result, Stats);
    unguard;
}

void UUIScript::execGetClassRoleName(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClassRoleName);
    const INT ClassID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, ClassDataNativesRoleName(ClassID));
    unguard;
}

void UUIScript::execGetClassRoleNameByRole(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClassRoleNameByRole);
    const INT Role = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // With an empty role list the search would answer 0 and the script would get class 0's role
    // name; this test gives an empty string instead. A role missing from a filled list does still
    // end at class 0.
    const bool bHasRoles = GQvGameData->GetClassRoleList().Num() > 0;
    ReturnValue<FString>(Result, bHasRoles ? ClassDataNativesRoleName(ClassDataNativesClassOfRole(Role)) : FString());
    unguard;
}

void UUIScript::execGetClassTransferDegree(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetClassTransferDegree);
    ClassDataNativesAnswerInt(Stack, Result, [](INT ClassID) {
        const FQvClassInfoData* Info = ClassDataNativesClassInfo(ClassID);
        // 0 stands both for a stored degree of 0 and for an unknown class.
        return Info ? static_cast<INT>(Info->TransferDegree) : 0;
    });
    unguard;
}
