// UGFxValue: the script object that owns one Flash value, held in a slot of the Flash UI
// manager's value pool from construction until Destroy returns it. Its natives read and write the
// value and the members and elements of an object, array or display object value.
#pragma once

#include "GFxValue.h"
#include "Binding/ScriptClass.h"

class PANDREL_API UGFxValue : public UObject
{
    DECLARE_SCRIPT_CLASS(UGFxValue, UObject)

public:
    // Takes a slot from the pool.
    UGFxValue();
    // Gives the slot back to the pool, then the host's Destroy.
    void Destroy() override;

    Scaleform::GFx::Value* GetValue() const { return m_pValue; }
    // No slot.
    UBOOL IsIgnoredValue() const { return m_pValue == nullptr; }
    // No slot, or a value that is not an object, array or display object.
    UBOOL IsIgnoredObject() const { return !m_pValue || !m_pValue->HasMembers(); }
    // Replaces the value, first releasing the movie reference it held; nothing without a slot.
    void Store(const Scaleform::GFx::Value& NewValue);

    // int (): the value when it is an integer; the result is not written otherwise.
    void execGetInt(FFrame& Stack, void* const Result);
    // float (): the value when it is a number.
    void execGetFloat(FFrame& Stack, void* const Result);
    // bool (): the value when it is a boolean.
    void execGetBool(FFrame& Stack, void* const Result);
    // string (): the value when it is a string.
    void execGetString(FFrame& Stack, void* const Result);
    // (int), (float), (bool): the value becomes a number (integers too) or a boolean.
    void execSetInt(FFrame& Stack, void* const Result);
    void execSetFloat(FFrame& Stack, void* const Result);
    void execSetBool(FFrame& Stack, void* const Result);
    // bool (string Name, value): sets the member; false unless the value is an object kind.
    void execSetMemberInt(FFrame& Stack, void* const Result);
    void execSetMemberFloat(FFrame& Stack, void* const Result);
    void execSetMemberBool(FFrame& Stack, void* const Result);
    void execSetMemberString(FFrame& Stack, void* const Result);
    // bool (string Name, out UGFxValue Other): false also for a none other object.
    void execSetMemberValue(FFrame& Stack, void* const Result);
    // bool (int Index, out UGFxValue Other): sets the array's element.
    void execSetElement(FFrame& Stack, void* const Result);

private:
    UBOOL SetMember(const FString& Name, const Scaleform::GFx::Value& Member);

    Scaleform::GFx::Value* m_pValue = nullptr;
};
