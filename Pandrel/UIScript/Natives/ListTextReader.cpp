// Reading a list text of a request native into a parameter stack.
#include "Binding/RequestNative.h"

// Takes numbers from a keyed text and pushes them on the parameter stack in call order, each read
// starting from 0.
INT FListTextReader::PushInt(const TCHAR* Key)
{
    INT Value = 0;
    Param.GetValue(FString(Key), Value);
    ::PushInt(Stack, Value);
    return Value;
}

SQWORD FListTextReader::PushInt64(const TCHAR* Key)
{
    SQWORD Value = 0;
    Param.GetValue(FString(Key), Value);
    Stack.PushBack(Value);
    return Value;
}

// Drops the upper half: 4294967297 is pushed as 1, 4294967295 as -1.
void FListTextReader::PushLow32(const TCHAR* Key)
{
    SQWORD Value = 0;
    Param.GetValue(FString(Key), Value);
    ::PushInt(Stack, static_cast<INT>(static_cast<DWORD>(Value)));
}

// The pushed number stays as read: -3 is pushed, yet 0 is returned.
INT FListTextReader::PushCount(const TCHAR* Key)
{
    const INT Count = PushInt(Key);
    return Count > 0 ? Count : 0;
}

UBOOL FListTextReader::ReadInt(const TCHAR* Key, INT& Value) const
{
    Value = 0;
    return Param.GetValue(FString(Key), Value);
}
