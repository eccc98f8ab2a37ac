#include "GFxValue.h"

#include <algorithm>

namespace Scaleform::GFx
{
void ObjectInterface::ObjectRelease(Value*)
{
    ++ReleaseCount;
}

Value Value::CreateArray()
{
    Value Array;
    Array.Type = VT_Array;
    return Array;
}

Value Value::CreateManaged(ValueType ObjectType, ObjectInterface* Owner)
{
    Value Managed;
    Managed.Type = ObjectType | VTC_ManagedBit;
    Managed.pObjectInterface = Owner;
    return Managed;
}

void Value::ReleaseManagedValue()
{
    if (IsManagedValue() && pObjectInterface)
        pObjectInterface->ObjectRelease(this);
    SetUndefined();
}

bool Value::PushBack(const Value& Element)
{
    if (!IsArray())
        return false;
    Elements.push_back(Element);
    return true;
}

bool Value::GetElement(INT Index, Value* Out) const
{
    if (!IsArray() || Index < 0 || Index >= GetArraySize())
        return false;
    *Out = Elements[static_cast<size_t>(Index)];
    return true;
}

Value Value::CreateObject()
{
    Value Object;
    Object.Type = VT_Object;
    return Object;
}

bool Value::SetMember(const char* Name, const Value& Member)
{
    if (!IsObject() && !IsArray())
        return false;
    const auto Existing = std::find_if(Members.begin(), Members.end(), [Name](const auto& M) { return M.first == Name; });
    if (Existing != Members.end())
        Existing->second = Member;
    else
        Members.emplace_back(Name, Member);
    return true;
}

bool Value::GetMember(const char* Name, Value* Out) const
{
    const auto Found = std::find_if(Members.begin(), Members.end(), [Name](const auto& M) { return M.first == Name; });
    if (Found == Members.end())
        return false;
    *Out = Found->second;
    return true;
}

std::vector<std::string> Value::GetMemberNames() const
{
    std::vector<std::string> Names;
    for (const auto& Member : Members)
        Names.push_back(Member.first);
    return Names;
}
}
