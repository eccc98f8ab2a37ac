// The Flash UI kit's value: undefined, null, a boolean, an integer, a number, a wide string, an
// object with named members or an array of elements. An object is made as a movie makes one
// (CreateObject); its members keep the order in which they were first set. A value that a movie
// made for one of its own objects is managed: its type carries the managed bit, and letting it go
// releases the object through the movie's object interface.
#pragma once

#include "CoreTypes.h"
#include "String.h"

#include <string>
#include <utility>
#include <vector>

namespace Scaleform::GFx
{
class Value;

// The side of a movie that keeps the objects its managed values refer to; counts the releases.
class CORE_API ObjectInterface
{
public:
    void ObjectRelease(Value* Released);
    INT GetReleaseCount() const { return ReleaseCount; }

private:
    INT ReleaseCount = 0;
};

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
        VT_DisplayObject = 10,
        VTC_ManagedBit = 0x40,
        VTC_TypeMask = 0x8F,
    };

    Value() = default;
    explicit Value(bool InValue) : Type(VT_Boolean), Bool(InValue) {}
    explicit Value(INT InValue) : Type(VT_Int), Int(InValue) {}
    explicit Value(DOUBLE InValue) : Type(VT_Number), Number(InValue) {}
    explicit Value(const TCHAR* InValue) : Type(VT_StringW), String(InValue) {}

    static Value CreateObject();
    static Value CreateArray();
    // A managed value of the type, whose object the interface keeps.
    static Value CreateManaged(ValueType ObjectType, ObjectInterface* Owner);

    // The type without the managed bit.
    ValueType GetType() const { return static_cast<ValueType>(Type & VTC_TypeMask); }
    DWORD GetRawType() const { return Type; }
    bool IsManagedValue() const { return (Type & VTC_ManagedBit) != 0; }
    ObjectInterface* GetObjectInterface() const { return pObjectInterface; }
    // Lets go of a managed value's object through its interface; the value becomes undefined.
    void ReleaseManagedValue();
    void SetUndefined() { *this = Value(); }
    bool IsObject() const { return GetType() == VT_Object; }
    bool IsArray() const { return GetType() == VT_Array; }
    bool GetBool() const { return Bool; }
    INT GetInt() const { return Int; }
    DOUBLE GetNumber() const { return Number; }
    const TCHAR* GetStringW() const { return *String; }

    // False, and nothing set, unless this is an object or an array (an array is an object too and
    // takes named members besides its elements).
    bool SetMember(const char* Name, const Value& Member);
    // False, and Out untouched, when there is no such member.
    bool GetMember(const char* Name, Value* Out) const;
    // The members' names in the order they were first set.
    std::vector<std::string> GetMemberNames() const;

    // False, and nothing added, unless this is an array.
    bool PushBack(const Value& Element);
    INT GetArraySize() const { return static_cast<INT>(Elements.size()); }
    // False, and Out untouched, when this is not an array or the index is outside it.
    bool GetElement(INT Index, Value* Out) const;

private:
    DWORD Type = VT_Undefined;
    ObjectInterface* pObjectInterface = nullptr;
    bool Bool = false;
    INT Int = 0;
    DOUBLE Number = 0.0;
    FString String;
    std::vector<std::pair<std::string, Value>> Members;
    std::vector<Value> Elements;
};
}
