// Reading a list text of a request native into a parameter stack.
#include "Binding/RequestNative.h"

#include "Log.h"

FListTextReader::FListTextReader(const FString& Text) : Param(Text)
{
    TArray<FString> Keys;
    TArray<FString> Values;
    Param.ParseMatchesAndValues(Keys, Values);
    PairCount = Keys.Num();
}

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

void FListTextReader::PushLow32(const TCHAR* Key)
{
    SQWORD Value = 0;
    Param.GetValue(FString(Key), Value);
    ::PushInt(Stack, static_cast<INT>(static_cast<DWORD>(Value)));
}

INT FListTextReader::PushCount(const TCHAR* Key)
{
    const INT Count = PushInt(Key);
    return CheckCount(Key, Count);
}

UBOOL FListTextReader::ReadInt(const TCHAR* Key, INT& Value) const
{
    Value = 0;
    return Param.GetValue(FString(Key), Value);
}

UBOOL FListTextReader::ReadInt64(const TCHAR* Key, SQWORD& Value) const
{
    Value = 0;
    return Param.GetValue(FString(Key), Value);
}

INT FListTextReader::ReadCount(const TCHAR* Key)
{
    INT Count = 0;
    ReadInt(Key, Count);
    return CheckCount(Key, Count);
}

INT FListTextReader::CheckCount(const TCHAR* Key, INT Count)
{
    if (Count > PairCount)
    {
        debugf(NAME_Warning, TEXT("List text: count %s=%d exceeds the %d pairs of the text; the request is not sent"),
               Key, Count, PairCount);
        bRefused = 1;
        return 0;
    }
    return Count > 0 ? Count : 0;
}
