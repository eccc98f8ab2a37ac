/*
 * Translates between enum values and names, a value being the position of its name in Names.
 */
#include "ObjectEnum.h"

IMPLEMENT_CLASS(UEnum, 0, TEXT("Core"))

UEnum::UEnum(ENativeConstructor, UObject* InOuter, const TCHAR* InName, const TArray<FName>& InNames)
    : UObject(EC_NativeConstructor, UEnum::StaticClass(), InOuter, FName(InName, FNAME_Add), 0), Names(InNames)
{
}

FName UEnum::GetEnum(INT Value) const
{
    // With three names, 2 gives the last one, while 3 and -1 give a default FName.
    return Value >= 0 && Value < Names.Num() ? Names[Value] : FName();
}

INT UEnum::FindEnumIndex(FName Name) const
{
    for (INT Index = 0; Index < Names.Num(); ++Index)
    {
        if (Names[Index] == Name)
            return Index;
    }
    return INDEX_NONE;
}
