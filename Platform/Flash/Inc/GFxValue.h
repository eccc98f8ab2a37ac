// The Flash UI kit's value: undefined, null, a boolean, an integer, a number, a wide string or an
// object with named members. An object is made as a movie makes one (CreateObject); its members
// keep the order in which they were first set.
#pragma once

#include "CoreTypes.h"
#include "String.h"

#include <string>
#include <utility>
#include <vector>

namespace Scaleform::GFx
{
class CORE_API Value
{
public:
    enum ValueType : DWORD
    {
        VT_Undefined = 0,
        VT_Null = 1,
        VT_Boolean = 2,
        VT_Int = 3,
        VT_UInt = 4,
        VT_Number = 5,
        VT_String = 6,
        VT_StringW = 7,
        VT_Object = 8,
        VT_Array = 9,
    };

    Value() = default;
    explicit Value(bool InValue) : Type(VT_Boolean), Bool(InValue) {}
    explicit Value(INT InValue) : Type(VT_Int), Int(InValue) {}
    explicit Value(DOUBLE InValue) : Type(VT_Number), Number(InValue) {}
    explicit Value(const TCHAR* InValue) : Type(VT_StringW), String(InValue) {}

    static Value CreateObject();

    ValueType GetType() const { return Type; }
    bool IsObject() const { return Type == VT_Object; }
    bool GetBool() const { return Bool; }
    INT GetInt() const { return Int; }
    DOUBLE GetNumber() const { return Number; }
    const TCHAR* GetStringW() const { return *String; }

    // False, and nothing set, unless this is an object.
    bool SetMember(const char* Name, const Value& Member);
    // False, and Out untouched, when this is not an object or has no such member.
    bool GetMember(const char* Name, Value* Out) const;
    // The members' names in the order they were first set.
    std::vector<std::string> GetMemberNames() const;

private:
    ValueType Type = VT_Undefined;
    bool Bool = false;
    INT Int = 0;
    DOUBLE Number = 0.0;
    FString String;
    std::vector<std::pair<std::string, Value>> Members;
};
}
