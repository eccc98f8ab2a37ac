// UEnum: a script enumeration of the host, kept as an object under the class that declares it
// (the enumeration "EInputKey" lives inside the class UInteractions). It holds the names of its
// values in value order.
#pragma once

#include "Object.h"

class CORE_API UEnum : public UObject
{
    DECLARE_CLASS(UEnum, UObject)

    UEnum() = default;
    // An enumeration in static storage, declared by a class of the host: rooted for the life
    // of the process.
    UEnum(ENativeConstructor, UObject* InOuter, const TCHAR* InName, const TArray<FName>& InNames);

    INT NumEnums() const { return Names.Num(); }
    // The name of the value; None outside 0 .. NumEnums() - 1.
    FName GetEnum(INT Value) const;
    // The value whose name it is (names compare ignoring case); INDEX_NONE when none.
    INT FindEnumIndex(FName Name) const;

    TArray<FName> Names;
};
