// ThaiCharUtil: the engine's splitter of Thai text into display cells, each a base character with
// the marks drawn with it, and the copy of the text that the cells index (here the text itself:
// the cells cover it in order, each as many characters as it holds).
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

// A cell is eight 16-bit slots and a 32-bit value.
//   slot 0  a leading vowel written before its consonant (U+0E40 to U+0E44)
//   slot 1  the base character (a consonant, a spacing vowel or a digit of the Thai block)
//   slot 2  a vowel above (U+0E31, U+0E34 to U+0E37, U+0E47)
//   slot 3  a vowel below (U+0E38 to U+0E3A)
//   slot 4  a tone mark or sign above (U+0E48 to U+0E4E)
//   slot 5  a mark of a cell without base (this splitter leaves it 0)
//   slot 6  a second mark above, after slots 2 and 4 are taken
//   slot 7  the character of a single-character cell: anything else, and a mark without a base
// Value: the index of the cell's first character in the text.
// The slots by name:
enum EThaiCellSlot : INT
{
    THAISLOT_Leading = 0,
    THAISLOT_Base = 1,
    THAISLOT_Above = 2,
    THAISLOT_Below = 3,
    THAISLOT_Tone = 4,
    THAISLOT_Mark = 5,
    THAISLOT_SecondAbove = 6,
    THAISLOT_Single = 7,
};

struct FThaiCharCell
{
    WORD Slots[8] = {};
    DWORD Value = 0;
};

class CORE_API ThaiCharUtil
{
public:
    // Splits Text (up to its end or first zero character) into cells; Converted is the text the
    // cells cover. Both are emptied first; a null text gives none.
    static void MakeThaiCharArray(const TCHAR* Text, TArray<FThaiCharCell>& Cells, FString& Converted);
};
