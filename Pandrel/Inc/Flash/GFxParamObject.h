// GFxParamObject: the parameters of a UI event for the Flash UI, a Flash object value whose
// members are the named parameters, in the order they were added.
#pragma once

#include "Core.h"
#include "GFxValue.h"
#include "Binding/Package.h"

class PANDREL_API GFxParamObject
{
public:
    DECLARE_GMALLOC_NEW

    GFxParamObject() : m_Value(Scaleform::GFx::Value::CreateObject()) {}
    // A list: named members and, after them, its elements in the order they were added.
    struct FList
    {
    };
    explicit GFxParamObject(FList) : m_Value(Scaleform::GFx::Value::CreateArray()) {}

    // Adds a member, or replaces the one of that name.
    void AddMember(const char* Name, INT Value) { m_Value.SetMember(Name, Scaleform::GFx::Value(Value)); }
    void AddMember(const char* Name, const FString& Value) { m_Value.SetMember(Name, Scaleform::GFx::Value(*Value)); }
    // A 64-bit value is a Flash number.
    void AddMember(const char* Name, SQWORD Value)
    {
        m_Value.SetMember(Name, Scaleform::GFx::Value(static_cast<DOUBLE>(Value)));
    }
    void AddMember(const char* Name, FLOAT Value)
    {
        m_Value.SetMember(Name, Scaleform::GFx::Value(static_cast<DOUBLE>(Value)));
    }

    // Appends an element to a list; nothing for an object made without FList.
    void AddElement(const GFxParamObject& Element) { m_Value.PushBack(Element.m_Value); }

    const Scaleform::GFx::Value& GetValue() const { return m_Value; }

private:
    Scaleform::GFx::Value m_Value;
};
