// The class data natives of UUIScript: a new character's starting class, and a class's role
// type, index, level, promotion step and type name.
#include "Binding/ScriptNative.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"

IMPLEMENT_SCRIPT_NATIVE(UUIScript, CharacterCreateGetClassType)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassRoleType)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassIndex)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassStep)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetClassType)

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

INT ClassDataNativesStartingClass(INT Race, INT Kind, INT Gender)
{
    if (Race < 0 || Race >= static_cast<INT>(std::size(StartingClasses)))
        return -1;
    const FStartingClass& Start = StartingClasses[Race];
    const INT Value = Start.DecidedBy == EStartDecidedBy::Kind ? Kind : Start.DecidedBy == EStartDecidedBy::Gender ? Gender : 0;
    return Value == 0 ? Start.ForZero : Value == 1 ? Start.ForOne : Start.ForOther;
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
    const TCHAR* Name = GConsoleWnd ? GConsoleWnd->GetClassType(ClassID) : nullptr;
    ReturnValue<FString>(Result, Name ? FString(Name) : FString());
    unguard;
}
