// FLineBreaks: where a wrapped line may end in a client whose lines break between characters
// rather than at blanks (every client but the English one, see FTextLayout). A line may begin at
// any character except inside a number: digits with the separators between them (",", ".", "/",
// ":"), a sign right before the first digit and a "%" right after the last, so "540/940" and
// "-1,234.5%" stay whole. The Thai client writes its words without blanks between them: there a
// line may begin only where the Unicode line-breaking rules, with ICU's Thai dictionary, allow,
// so no Thai word (nor any syllable of it) and no number or Latin word is cut.
#pragma once

#include "Array.h"
#include "CoreTypes.h"

class CORE_API FLineBreaks
{
public:
    // The breaks of Text's first Length characters for the client language GLanguageType.
    FLineBreaks(const TCHAR* Text, INT Length);

    // Whether a line may begin at the character of Index (never at the first one).
    UBOOL MayBreakBefore(INT Index) const { return Index > 0 && Index < Allowed.Num() && Allowed[Index]; }

private:
    void KeepNumbersWhole(const TCHAR* Text, INT Length);
    void FindThaiBreaks(const TCHAR* Text, INT Length);

    TArray<BYTE> Allowed;
};
