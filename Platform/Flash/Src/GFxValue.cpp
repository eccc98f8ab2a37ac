/*
 * Builds tagged values and lets copies of an object, array or display object share one block of
 * members, elements and methods. MakeReference creates that block, and later changes go through
 * the shared pointer, so a change made through one copy shows in the others. Member and element
 * calls on a value of the wrong kind change nothing. Making a value undefined lets go of its own
 * reference only; the block lives on while another copy holds it.
 */
#include "GFxValue.h"

#include <algorithm>

namespace Scaleform::GFx
{
void ObjectInterface::ObjectRelease(Value*)
{
    ++ReleaseCount;
}

Value Value::MakeReference(DWORD ObjectType)
{
    Value Made;
    Made.Type = ObjectType;
    Made.Data = std::make_shared<FObjectData>();
    return Made;
}

Value Value::Null()
{
    Value Made;
    Made.Type = VT_Null;
    return Made;
}

Value Value::UInt(UINT InValue)
{
    Value Made;
    Made.Type = VT_UInt;
    // The bits are kept in Int and cast back by GetUInt: 4294967295 is stored as -1 and read as
    // 4294967295 again.
    Made.Int = static_cast<INT>(InValue);
    return Made;
}

Value Value::CreateObject()
{
    return MakeReference(VT_Object);
}

Value Value::CreateArray()
{
    return MakeReference(VT_Array);
}

Value Value::CreateManaged(ValueType ObjectType, ObjectInterface* Owner)
{
    // VT_Object (8) with the managed bit is 0x48; GetType masks with 0x8F and gives 8 again, so
    // IsObject and the like work on managed values.
    Value Managed = MakeReference(ObjectType | VTC_ManagedBit);
    Managed.pObjectInterface = Owner;
    return Managed;
}

void Value::ReleaseManagedValue()
{
    // The interface is told first, while the value still refers to its object; SetUndefined then
    // drops both the object and the interface pointer.
    if (IsManagedValue() && pObjectInterface)
        pObjectInterface->ObjectRelease(this);
    SetUndefined();
}

bool Value::SetMember(const char* Name, const Value& Member)
{
    if (!IsObject() && !IsArray() && !IsDisplayObject())
        return false;
    auto& Members = Data->Members;
    // A linear search, as the vector keeps the order of first setting; a replaced member keeps its
    // place.
    const auto Existing = std::find_if(Members.begin(), Members.end(), [Name](const auto& M) { return M.first == Name; });
    if (Existing != Members.end())
        Existing->second = Member;
    else
        Members.emplace_back(Name, Member);
    return true;
}

bool Value::GetMember(const char* Name, Value* Out) const
{
    if (!Data)
        return false;
    const auto& Members = Data->Members;
    const auto Found = std::find_if(Members.begin(), Members.end(), [Name](const auto& M) { return M.first == Name; });
    if (Found == Members.end())
        return false;
    *Out = Found->second;
    return true;
}

std::vector<std::string> Value::GetMemberNames() const
{
    std::vector<std::string> Names;
    if (Data)
    {
        for (const auto& Member : Data->Members)
            Names.push_back(Member.first);
    }
    return Names;
}

void Value::VisitMembers(ObjectVisitor* Visitor) const
{
    if (!Visitor || !Data || IsArray())
        return;
    // A copy: a visit may change the object it walks.
    const auto Members = Data->Members;
    for (const auto& Member : Members)
        Visitor->Visit(Member.first.c_str(), Member.second);
}

bool Value::PushBack(const Value& Element)
{
    if (!IsArray())
        return false;
    Data->Elements.push_back(Element);
    return true;
}

bool Value::ClearElements()
{
    if (!IsArray())
        return false;
    Data->Elements.clear();
    return true;
}

bool Value::SetElement(INT Index, const Value& Element)
{
    if (!IsArray() || Index < 0)
        return false;
    auto& Elements = Data->Elements;
    // With two elements, setting index 4 resizes to 5 and leaves elements 2 and 3 undefined.
    if (static_cast<size_t>(Index) >= Elements.size())
        Elements.resize(static_cast<size_t>(Index) + 1);
    Elements[static_cast<size_t>(Index)] = Element;
    return true;
}

INT Value::GetArraySize() const
{
    return IsArray() ? static_cast<INT>(Data->Elements.size()) : 0;
}

bool Value::GetElement(INT Index, Value* Out) const
{
    if (!IsArray() || Index < 0 || Index >= GetArraySize())
        return false;
    *Out = Data->Elements[static_cast<size_t>(Index)];
    return true;
}

void Value::DefineMethod(const std::string& Name, Method Body)
{
    // Methods belong to the shared block, so copies gain them too; for arrays and plain values the
    // call does nothing.
    if (Data && !IsArray())
        Data->Methods[Name] = std::move(Body);
}

bool Value::Invoke(const char* Name, Value* Result, const Value* Args, UINT Count) const
{
    if (!Data)
        return false;
    const auto Found = Data->Methods.find(Name);
    if (Found == Data->Methods.end())
        return false;
    // A copy: the method may redefine itself.
    const Method Body = Found->second;
    // Gives the method a place to write even when the caller wants no result.
    Value Ignored;
    return Body(Args, Count, Result ? Result : &Ignored);
}
}
