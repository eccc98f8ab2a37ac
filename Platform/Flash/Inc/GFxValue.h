// The Flash UI kit's value: undefined, null, a boolean, an integer (signed or not), a number, a
// string (UTF-8 or wide), an object with named members, an array of elements or a display object
// (a movie clip). Objects, arrays and display objects are references: copies of a value share the
// one object, so a member set through any copy is seen through all. An object's members keep the
// order in which they were first set. A value that a movie made for one of its own objects is
// managed: its type carries the managed bit, and letting it go releases the object through the
// movie's object interface. Objects and display objects may carry methods (ActionScript functions
// of a clip, or the call of a function value), run by Invoke.
#pragma once

#include "CoreTypes.h"
#include "String.h"

#include <functional>
#include <map>
#include <memory>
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

// Walks the named members of an object.
class CORE_API ObjectVisitor
{
public:
    virtual ~ObjectVisitor() = default;
    // Whether the public members of ActionScript 3 objects are visited too.
    virtual bool IncludeAS3PublicMembers() const { return false; }
    virtual void Visit(const char* Name, const Value& Member) = 0;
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
    // A method: the arguments in, the result out; false when the call fails.
    using Method = std::function<bool(const Value* Args, UINT Count, Value* Result)>;

    Value() = default;
    explicit Value(bool InValue) : Type(VT_Boolean), Bool(InValue) {}
    explicit Value(INT InValue) : Type(VT_Int), Int(InValue) {}
    explicit Value(DOUBLE InValue) : Type(VT_Number), Number(InValue) {}
    explicit Value(const TCHAR* InValue) : Type(VT_StringW), String(InValue) {}
    explicit Value(const char* InUtf8) : Type(VT_String), Utf8(InUtf8) {}

    static Value Null();
    static Value UInt(UINT InValue);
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
    bool IsUndefined() const { return GetType() == VT_Undefined; }
    bool IsObject() const { return GetType() == VT_Object; }
    bool IsArray() const { return GetType() == VT_Array; }
    bool IsDisplayObject() const { return GetType() == VT_DisplayObject; }
    bool IsNumber() const { return GetType() == VT_Number; }
    // An object, an array or a display object.
    bool HasMembers() const { return IsObject() || IsArray() || IsDisplayObject(); }
    // Whether both values refer to the one object.
    bool IsSameObject(const Value& Other) const { return Data && Data == Other.Data; }
    // The identity of the object a value refers to; null for other values.
    const void* GetObjectID() const { return Data.get(); }
    bool GetBool() const { return Bool; }
    INT GetInt() const { return Int; }
    UINT GetUInt() const { return static_cast<UINT>(Int); }
    DOUBLE GetNumber() const { return Number; }
    const TCHAR* GetStringW() const { return *String; }
    const char* GetString() const { return Utf8.c_str(); }

    // False, and nothing set, unless this is an object, an array (an array is an object too and
    // takes named members besides its elements) or a display object.
    bool SetMember(const char* Name, const Value& Member);
    // False, and Out untouched, when this has no such member.
    bool GetMember(const char* Name, Value* Out) const;
    // The members' names in the order they were first set.
    std::vector<std::string> GetMemberNames() const;
    // Visits the members of an object or display object in order; nothing for other values.
    void VisitMembers(ObjectVisitor* Visitor) const;

    // False, and nothing added, unless this is an array.
    bool PushBack(const Value& Element);
    // Sets the element, growing the array with undefined values up to it; false unless this is
    // an array and the index is not negative.
    bool SetElement(INT Index, const Value& Element);
    INT GetArraySize() const;
    // Removes every element; false unless this is an array.
    bool ClearElements();
    // False, and Out untouched, when this is not an array or the index is outside it.
    bool GetElement(INT Index, Value* Out) const;

    // Methods of objects and display objects: a call of a method that is not defined fails.
    void DefineMethod(const std::string& Name, Method Body);
    bool Invoke(const char* Name, Value* Result, const Value* Args, UINT Count) const;

private:
    struct FObjectData
    {
        std::vector<std::pair<std::string, Value>> Members;
        std::vector<Value> Elements;
        std::map<std::string, Method> Methods;
    };
    static Value MakeReference(DWORD ObjectType);

    DWORD Type = VT_Undefined;
    ObjectInterface* pObjectInterface = nullptr;
    bool Bool = false;
    INT Int = 0;
    DOUBLE Number = 0.0;
    FString String;
    std::string Utf8;
    std::shared_ptr<FObjectData> Data;
};
}
