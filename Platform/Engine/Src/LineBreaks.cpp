#include "LineBreaks.h"

#include "Globals.h"
#include "ThaiLineBreaks.h"

namespace
{
constexpr INT ThaiLanguage = 5;

// ASCII, Thai and full-width digits.
bool IsNumberDigit(TCHAR Ch)
{
    return (Ch >= '0' && Ch <= '9') || (Ch >= 0x0E50 && Ch <= 0x0E59) || (Ch >= 0xFF10 && Ch <= 0xFF19);
}

bool IsNumberSeparator(TCHAR Ch)
{
    return Ch == ',' || Ch == '.' || Ch == '/' || Ch == ':';
}

bool IsNumberSign(TCHAR Ch)
{
    return Ch == '-' || Ch == '+';
}

// The combining marks of the Latin and the Thai scripts, drawn with the character before them.
bool IsCombiningMark(TCHAR Ch)
{
    return (Ch >= 0x0300 && Ch <= 0x036F) || Ch == 0x0E31 || (Ch >= 0x0E34 && Ch <= 0x0E3A) ||
           (Ch >= 0x0E47 && Ch <= 0x0E4E);
}
}

FLineBreaks::FLineBreaks(const TCHAR* Text, INT Length)
{
    if (!Text || Length <= 0)
        return;
    Allowed.Add(Length);
    if (GLanguageType == ThaiLanguage)
        FindThaiBreaks(Text, Length);
    else
        KeepNumbersWhole(Text, Length);
}

// Every place but those inside a number and those before a mark drawn over or under the character
// before it.
void FLineBreaks::KeepNumbersWhole(const TCHAR* Text, INT Length)
{
    for (INT Index = 1; Index < Length; ++Index)
    {
        const TCHAR Before = Text[Index - 1];
        const TCHAR Ch = Text[Index];
        const bool bAfterDigit = IsNumberDigit(Before);
        bool bInside = false;
        if (IsNumberDigit(Ch))
            bInside = bAfterDigit || (IsNumberSeparator(Before) && Index >= 2 && IsNumberDigit(Text[Index - 2])) ||
                      (IsNumberSign(Before) && (Index < 2 || !IsNumberDigit(Text[Index - 2])));
        else if (IsNumberSeparator(Ch))
            bInside = bAfterDigit && Index + 1 < Length && IsNumberDigit(Text[Index + 1]);
        else if (Ch == '%')
            bInside = bAfterDigit;
        Allowed[Index] = bInside || IsCombiningMark(Ch) ? 0 : 1;
    }
}

// The places ICU's line breaker finds with its Thai dictionary; without ICU's data, those of the
// other clients.
void FLineBreaks::FindThaiBreaks(const TCHAR* Text, INT Length)
{
    if (!FindThaiLineBreaks(Text, Length, Allowed.GetData()))
        KeepNumbersWhole(Text, Length);
}
