/*
 * Collects named, typed members and turns them into a movie object or a line of text. The
 * AddMember overloads reduce their argument to one of five stored types, and the matching GetValue
 * specialisation later makes the Scaleform value from it. ConvertFrom fills the object from parsed
 * key and value text, choosing number or text for each value. SetData and ToString both read
 * members through GetValue, and SetData calls itself for each nested element.
 */
#include "Flash/GFxParamObject.h"

#include "Flash/GFxValueUtil.h"
#include "Window/NCParam.h"

using Scaleform::GFx::Value;

template <>
void GFxParam<bool>::GetValue(Value& Out) const
{
    Out = Value(Stored);
}

template <>
void GFxParam<INT>::GetValue(Value& Out) const
{
    Out = Value(Stored);
}

template <>
void GFxParam<DWORD>::GetValue(Value& Out) const
{
    Out = Value::UInt(Stored);
}

template <>
void GFxParam<DOUBLE>::GetValue(Value& Out) const
{
    Out = Value(Stored);
}

template <>
void GFxParam<FString>::GetValue(Value& Out) const
{
    Out = Value(*Stored);
}

namespace
{
const char ColorMemberName[] = "colorValue";

// Digits, points and blanks only (an empty text too): the value travels as a number.
bool IsNumberText(const FString& Text)
{
    for (INT Index = 0; Index < Text.Len(); ++Index)
    {
        const TCHAR Char = Text[Index];
        if (!((Char >= '0' && Char <= '9') || Char == '.' || Char == ' '))
            return false;
    }
    return true;
}
}

void GFxParamObject::AddMember(const char* Name, bool Value)
{
    Append(Name, Value);
}

void GFxParamObject::AddMember(const char* Name, INT Value)
{
    Append(Name, Value);
}

// The caller's name is dropped: a DWORD member always travels as "colorValue", so a number that
// needs its own name must come as one of the other number types.
void GFxParamObject::AddMember(const char*, DWORD Value)
{
    Append(ColorMemberName, Value);
}

void GFxParamObject::AddMember(const char* Name, SQWORD Value)
{
    // A DOUBLE holds whole numbers exactly up to 9007199254740992 (2^53); larger values may be
    // rounded.
    Append(Name, static_cast<DOUBLE>(Value));
}

void GFxParamObject::AddMember(const char* Name, FLOAT Value)
{
    Append(Name, static_cast<DOUBLE>(Value));
}

void GFxParamObject::AddMember(const char* Name, DOUBLE Value)
{
    Append(Name, Value);
}

void GFxParamObject::AddMember(const char* Name, const TCHAR* Value)
{
    // Null becomes an empty text, so the stored string can be read without a check.
    Append(Name, FString(Value ? Value : TEXT("")));
}

void GFxParamObject::ConvertFrom(const NCParam* Param)
{
    guard(GFxParamObject::ConvertFrom);
    if (!Param)
        return;
    TArray<FString> Keys;
    TArray<FString> Values;
    Param->ParseMatchesAndValues(Keys, Values);
    for (INT Index = 0; Index < Keys.Num() && Index < Values.Num(); ++Index)
    {
        const std::string Key = Keys[Index].ToUtf8();
        // The text "250" becomes the number 250, while "-5" stays text because IsNumberText
        // accepts no sign. Numbers pass through a 64-bit integer, so they reach the movie whole.
        if (IsNumberText(Values[Index]))
            AddMember(Key.c_str(), static_cast<DOUBLE>(appAtoI64(*Values[Index])));
        else
            AddMember(Key.c_str(), *Values[Index]);
    }
    unguard;
}

void GFxParamObject::SetData(Value* Out, Scaleform::GFx::Movie* Movie) const
{
    guard(GFxParamObject::SetData);
    if (!Out || !Movie)
        return;
    *Out = Movie->CreateObject();
    for (const auto& Member : m_Members)
    {
        Value MemberValue;
        Member->GetValue(MemberValue);
        Out->SetMember(Member->GetName(), MemberValue);
    }
    // Objects without elements get no "Elements" member at all, rather than an empty array.
    if (!m_Elements.Num())
        return;
    Value Elements = Movie->CreateArray();
    for (INT Index = 0; Index < m_Elements.Num(); ++Index)
    {
        Value Element;
        m_Elements[Index].SetData(&Element, Movie);
        Elements.SetElement(Index, Element);
    }
    Out->SetMember("Elements", Elements);
    unguard;
}

FString GFxParamObject::ToString() const
{
    if (!m_Members.Num() && !m_Elements.Num())
        return TEXT("void");
    FString Text;
    for (const auto& Member : m_Members)
    {
        Value MemberValue;
        Member->GetValue(MemberValue);
        if (Text.Len())
            Text += TEXT(",");
        Text += FString::FromUtf8(Member->GetName()) + TEXT("=") + GFxValueToString(MemberValue, false, false);
    }
    if (m_Elements.Num())
        Text += FString::Printf(TEXT("%sElements(%d)"), m_Members.Num() ? TEXT(",") : TEXT(""), m_Elements.Num());
    return Text;
}
