// A Flash event's parameter object read back in tests: a member by name, and the whole object as
// text ("{name=value ... {element} ...}"; numbers without decimals, texts as they are).
#pragma once

#include "Flash/GFxParamObject.h"

#include <cstdio>
#include <cstring>
#include <string>

// Names are matched with letter case, and the first match wins if a name occurs twice. When
// nothing matches, Out is left as the caller passed it, so check the result before reading it.
inline bool FindFlashMember(const GFxParamObject& Params, const char* Name, Scaleform::GFx::Value& Out)
{
    for (INT Index = 0; Index < Params.NumMembers(); ++Index)
    {
        if (std::strcmp(Params.GetMember(Index).GetName(), Name) == 0)
        {
            Params.GetMember(Index).GetValue(Out);
            return true;
        }
    }
    return false;
}

inline std::string DescribeFlashValue(const Scaleform::GFx::Value& Value)
{
    using FValue = Scaleform::GFx::Value;
    switch (Value.GetType())
    {
    case FValue::VT_Int: return std::to_string(Value.GetInt());
    case FValue::VT_UInt: return std::to_string(Value.GetUInt());
    case FValue::VT_Boolean: return Value.GetBool() ? "true" : "false";
    // Rounded to a whole number, so 2.6 reads as "3"; a test of fractions has to read the member
    // itself.
    case FValue::VT_Number:
    {
        char Text[32];
        std::snprintf(Text, sizeof(Text), "%.0f", Value.GetNumber());
        return Text;
    }
    case FValue::VT_String: return Value.GetString();
    // Wide texts are put in quotes, which tells them apart from narrow ones in the expected
    // string.
    case FValue::VT_StringW: return "'" + FString(Value.GetStringW()).ToUtf8() + "'";
    default: return "?";
    }
}

// Members come first, then the elements, each described by recursion and without a name. Members
// a=1 and b=true with one element holding c=2 give "{a=1 b=true {c=2}}"; without members the space
// before the element remains, as in "{ {c=2}}".
inline std::string DescribeFlashParams(const GFxParamObject& Params)
{
    std::string Text = "{";
    for (INT Index = 0; Index < Params.NumMembers(); ++Index)
    {
        Scaleform::GFx::Value Member;
        Params.GetMember(Index).GetValue(Member);
        Text += (Index ? " " : "") + std::string(Params.GetMember(Index).GetName()) + "=" + DescribeFlashValue(Member);
    }
    for (INT Index = 0; Index < Params.NumElements(); ++Index)
        Text += " " + DescribeFlashParams(Params.GetElement(Index));
    return Text + "}";
}
