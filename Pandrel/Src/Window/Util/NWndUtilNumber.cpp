#include "Window/NWndUtil.h"

#include <algorithm>
#include <string_view>

NumberToStringConvert::ConvertCache NWndUtil::NumberTextCache;

namespace
{
// Digits with "," before every third character counted from the right (except the first):
// n characters become n + (n - 1) / 3.
FString GroupDigits(std::u16string_view Digits)
{
    const INT Count = static_cast<INT>(Digits.size());
    FString Result;
    for (INT Index = 0; Index < Count; ++Index)
    {
        if (Index > 0 && (Count - Index) % 3 == 0)
            Result += TEXT(',');
        Result += Digits[static_cast<SIZE_T>(Index)];
    }
    return Result;
}

// The decimal digits of Value.
std::u16string DecimalDigits(QWORD Value)
{
    std::u16string Digits;
    do
    {
        Digits.insert(Digits.begin(), static_cast<TCHAR>(TEXT('0') + Value % 10));
        Value /= 10;
    } while (Value > 0);
    return Digits;
}
}

FString NWndUtil::MakeStackableNumStr(SQWORD Value)
{
    // The magnitude is taken unsigned so that the smallest 64-bit value has one too.
    const QWORD Magnitude = Value < 0 ? 0 - static_cast<QWORD>(Value) : static_cast<QWORD>(Value);
    const FString Grouped = GroupDigits(DecimalDigits(Magnitude));
    return Value < 0 ? TEXT("-") + Grouped : Grouped;
}

void NWndUtil::MakeCostString(FString& Out, const TCHAR* Digits)
{
    if (!Digits || !*Digits)
        return;
    Out = GroupDigits(Digits);
}

FString NWndUtil::CeilingNum(const FString& Text, INT Count)
{
    FString Result = Text;
    const INT Zeros = std::clamp(Count, 0, Result.Len());
    for (INT Index = Result.Len() - Zeros; Index < Result.Len(); ++Index)
        Result[Index] = TEXT('0');
    return Result;
}

void NWndUtil::ConvertNumToText(FString& Out, const TCHAR* Digits, UBOOL bNoZovuz)
{
    NumberToStringConvert::ConvertConfig Config;
    Config.Flags = bNoZovuz ? 0 : NumberToStringConvert::CONVERT_ZovuzWord;
    Config.LanguageType = GLanguageType;
    NumberToStringConvert::Converter Convert(NumberTextCache);
    Convert.SetConfig(Config);
    Convert(Out, Digits);
}
