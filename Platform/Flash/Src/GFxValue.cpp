#include "GFxValue.h"

#include <algorithm>

namespace Scaleform::GFx
{
Value Value::CreateObject()
{
    Value Object;
    Object.Type = VT_Object;
    return Object;
}

bool Value::SetMember(const char* Name, const Value& Member)
{
    if (!IsObject())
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
