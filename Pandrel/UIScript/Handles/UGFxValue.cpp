/*
 * Wraps one Scaleform value so that scripts can read it, overwrite it, and set members or elements
 * on it. The value comes from the value manager of GFxUIManager when the object is constructed and
 * goes back there in Destroy. Getters answer only if the stored type is the one they ask for, and
 * otherwise leave Result unwritten. Plain setters go through Store, member setters through
 * SetMember, and the latter report success to the script.
 */
#include "Flash/UGFxValue.h"

#include "Binding/ScriptNative.h"
#include "Flash/GFxUIManager.h"

using Scaleform::GFx::Value;

IMPLEMENT_SCRIPT_CLASS(UGFxValue)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, GetInt)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, GetFloat)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, GetBool)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, GetString)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, SetInt)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, SetFloat)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, SetBool)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, SetMemberInt)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, SetMemberFloat)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, SetMemberBool)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, SetMemberString)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, SetMemberValue)
IMPLEMENT_SCRIPT_NATIVE(UGFxValue, SetElement)

UGFxValue::UGFxValue()
    : m_pValue(GFxUIManager::GetObjPtr()->GetValueManager().AllocValue())
{
}

// Hands the value back to the manager it came from. The manager is tested too, so the call is
// skipped if it no longer exists. Clearing m_pValue afterwards keeps a second Destroy from
// returning the same value twice and makes the getters and Store do nothing.
void UGFxValue::Destroy()
{
    guard(UGFxValue::Destroy);
    if (m_pValue && GFxUIManager::GetObj())
        GFxUIManager::GetObj()->GetValueManager().DeallocValue(m_pValue);
    m_pValue = nullptr;
    Super::Destroy();
    unguard;
}

void UGFxValue::Store(const Value& NewValue)
{
    if (!m_pValue)
        return;
    // The old content is released before it is overwritten. In the reverse order, the release
    // would hit the content just stored.
    m_pValue->ReleaseManagedValue();
    *m_pValue = NewValue;
}

// Common path of the member setters. The IsIgnoredObject test has to stay ahead of the call, since
// m_pValue is dereferenced without another check. The UTF-8 copy of the name is a temporary that
// lives until the call returns, so its c_str() pointer stays valid throughout.
UBOOL UGFxValue::SetMember(const FString& Name, const Value& Member)
{
    if (IsIgnoredObject())
        return 0;
    return m_pValue->SetMember(Name.ToUtf8().c_str(), Member);
}

void UGFxValue::execGetInt(FFrame& Stack, void* const Result)
{
    guard(UGFxValue::execGetInt);
    FinishParams(Stack);
    if (m_pValue && m_pValue->GetType() == Value::VT_Int)
        ReturnValue<INT>(Result, m_pValue->GetInt());
    unguard;
}

void UGFxValue::execGetFloat(FFrame& Stack, void* const Result)
{
    guard(UGFxValue::execGetFloat);
    FinishParams(Stack);
    // Scaleform keeps a Number as a double, so narrowing it to FLOAT can lose digits.
    if (m_pValue && m_pValue->GetType() == Value::VT_Number)
        ReturnValue<FLOAT>(Result, static_cast<FLOAT>(m_pValue->GetNumber()));
    unguard;
}

void UGFxValue::execGetBool(FFrame& Stack, void* const Result)
{
    guard(UGFxValue::execGetBool);
    FinishParams(Stack);
    if (m_pValue && m_pValue->GetType() == Value::VT_Boolean)
        ReturnBool(Result, m_pValue->GetBool());
    unguard;
}

void UGFxValue::execGetString(FFrame& Stack, void* const Result)
{
    guard(UGFxValue::execGetString);
    FinishParams(Stack);
    if (!m_pValue)
        return;
    // Text may be held in two forms: VT_String is decoded from UTF-8, while VT_StringW is already
    // wide and is taken as it is.
    if (m_pValue->GetType() == Value::VT_String)
        ReturnValue<FString>(Result, FString::FromUtf8(m_pValue->GetString()));
    else if (m_pValue->GetType() == Value::VT_StringW)
        ReturnValue<FString>(Result, FString(m_pValue->GetStringW()));
    unguard;
}

void UGFxValue::execSetInt(FFrame& Stack, void* const)
{
    guard(UGFxValue::execSetInt);
    const INT NewValue = ReadParam<INT>(Stack);
    FinishParams(Stack);
    Store(Value(static_cast<DOUBLE>(NewValue)));
    unguard;
}

void UGFxValue::execSetFloat(FFrame& Stack, void* const)
{
    guard(UGFxValue::execSetFloat);
    const FLOAT NewValue = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    Store(Value(static_cast<DOUBLE>(NewValue)));
    unguard;
}

void UGFxValue::execSetBool(FFrame& Stack, void* const)
{
    guard(UGFxValue::execSetBool);
    const UBOOL NewValue = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    // The comparison yields a real bool, so a Boolean value is built and not a number. A UBOOL of
    // 2, for example, is stored as true.
    Store(Value(NewValue != 0));
    unguard;
}

void UGFxValue::execSetMemberInt(FFrame& Stack, void* const Result)
{
    guard(UGFxValue::execSetMemberInt);
    const FString Name = ReadParam<FString>(Stack);
    const INT Member = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // A double holds every 32-bit INT exactly. 16777217, for example, arrives unchanged, while a
    // FLOAT would round it to 16777216.
    ReturnBool(Result, SetMember(Name, Value(static_cast<DOUBLE>(Member))));
    unguard;
}

void UGFxValue::execSetMemberFloat(FFrame& Stack, void* const Result)
{
    guard(UGFxValue::execSetMemberFloat);
    const FString Name = ReadParam<FString>(Stack);
    const FLOAT Member = ReadParam<FLOAT>(Stack);
    FinishParams(Stack);
    ReturnBool(Result, SetMember(Name, Value(static_cast<DOUBLE>(Member))));
    unguard;
}

void UGFxValue::execSetMemberBool(FFrame& Stack, void* const Result)
{
    guard(UGFxValue::execSetMemberBool);
    const FString Name = ReadParam<FString>(Stack);
    const UBOOL Member = ReadParam<UBOOL>(Stack);
    FinishParams(Stack);
    ReturnBool(Result, SetMember(Name, Value(Member != 0)));
    unguard;
}

void UGFxValue::execSetMemberString(FFrame& Stack, void* const Result)
{
    guard(UGFxValue::execSetMemberString);
    const FString Name = ReadParam<FString>(Stack);
    const FString Text = ReadParam<FString>(Stack);
    FinishParams(Stack);
    // The value is built from a pointer into Text, which is a local and so stays alive until
    // SetMember has returned.
    ReturnBool(Result, SetMember(Name, Value(*Text)));
    unguard;
}

void UGFxValue::execSetMemberValue(FFrame& Stack, void* const Result)
{
    guard(UGFxValue::execSetMemberValue);
    const FString Name = ReadParam<FString>(Stack);
    TOutParam<UGFxValue*> Other(Stack);
    FinishParams(Stack);
    UGFxValue* Source = *Other;
    // The order of the tests matters: Source must be non-null before it is asked anything, and its
    // value is dereferenced only once it is known not to be ignored. SetMember then checks this
    // object itself.
    ReturnBool(Result, Source && !Source->IsIgnoredValue() && SetMember(Name, *Source->GetValue()));
    unguard;
}

void UGFxValue::execSetElement(FFrame& Stack, void* const Result)
{
    guard(UGFxValue::execSetElement);
    const INT Index = ReadParam<INT>(Stack);
    TOutParam<UGFxValue*> Other(Stack);
    FinishParams(Stack);
    UGFxValue* Source = *Other;
    // There is no shared helper for elements, so the IsIgnoredObject test that SetMember makes for
    // members is repeated here, before m_pValue is used. Index goes to Scaleform without a range
    // check.
    ReturnBool(Result, Source && !Source->IsIgnoredValue() && !IsIgnoredObject() &&
                           m_pValue->SetElement(Index, *Source->GetValue()));
    unguard;
}
