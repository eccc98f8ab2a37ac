// Thai text cut into the character cells the engine draws as one: a consonant with the vowel
// and the tone mark written above or below it. Any other character is a cell of its own; a vowel
// or mark with no consonant to sit on makes a cell without base.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Malloc.h"

struct ThaiCharacter
{
    // A character that is a cell alone (no Thai combination), or 0.
    TCHAR StandAlone = 0;
    // The consonant the marks sit on, or 0.
    TCHAR Base = 0;
    // An upper or lower vowel (U+0E31, U+0E34 to U+0E3A, U+0E47, U+0E4D) or SARA AM (U+0E33).
    TCHAR Vowel = 0;
    // A tone mark (U+0E48 to U+0E4B) or THANTHAKHAT (U+0E4C).
    TCHAR Mark = 0;

    // The number of characters the cell was made from.
    INT GetLength() const;
};

class CORE_API ThaiCharUtil
{
public:
    // Replaces Out by the cells of Text (none for null or empty).
    static void MakeThaiCharArray(const TCHAR* Text, TArray<ThaiCharacter>& Out);
};
