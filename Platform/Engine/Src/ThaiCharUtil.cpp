/*
 * Splits text into cells, each holding either a Thai base character with its leading vowel and
 * combining marks in separate slots, or one other character in the single slot. The text is walked
 * once, and each cell's Value is the index in Converted where it starts.
 */
#include "ThaiCharUtil.h"

namespace
{
UBOOL IsLeadingVowel(TCHAR Ch)
{
    return Ch >= 0x0E40 && Ch <= 0x0E44;
}

UBOOL IsBase(TCHAR Ch)
{
    return (Ch >= 0x0E01 && Ch <= 0x0E30) || Ch == 0x0E32 || Ch == 0x0E33 || (Ch >= 0x0E45 && Ch <= 0x0E46) ||
           (Ch >= 0x0E4F && Ch <= 0x0E5B);
}

// The slot of a combining mark, or -1 for a character that is none.
INT MarkSlot(TCHAR Ch)
{
    if (Ch == 0x0E31 || (Ch >= 0x0E34 && Ch <= 0x0E37) || Ch == 0x0E47)
        return THAISLOT_Above;
    if (Ch >= 0x0E38 && Ch <= 0x0E3A)
        return THAISLOT_Below;
    if (Ch >= 0x0E48 && Ch <= 0x0E4E)
        return THAISLOT_Tone;
    return -1;
}

// Puts a mark into the cell; false when its slot (and the spare slot above) is taken.
UBOOL AddMark(FThaiCharCell& Cell, TCHAR Ch, INT Slot)
{
    if (Cell.Slots[Slot] == 0)
    {
        Cell.Slots[Slot] = Ch;
        return 1;
    }
    // A second tone or above mark moves to the spare slot; a second below mark has nowhere to go.
    if (Slot != THAISLOT_Below && Cell.Slots[THAISLOT_SecondAbove] == 0)
    {
        Cell.Slots[THAISLOT_SecondAbove] = Ch;
        return 1;
    }
    return 0;
}
}

void ThaiCharUtil::MakeThaiCharArray(const TCHAR* Text, TArray<FThaiCharCell>& Cells, FString& Converted)
{
    Cells.Empty();
    Converted = FString();
    if (!Text)
        return;
    Converted = Text;
    const INT Length = Converted.Len();
    INT Index = 0;
    while (Index < Length)
    {
        FThaiCharCell& Cell = Cells[Cells.Add()];
        Cell.Value = static_cast<DWORD>(Index);
        TCHAR Ch = Converted[Index];
        // Leading vowels are stored before the base they belong to. One with no base after it
        // falls through and gets a cell of its own.
        if (IsLeadingVowel(Ch) && Index + 1 < Length && IsBase(Converted[Index + 1]))
        {
            Cell.Slots[THAISLOT_Leading] = Ch;
            Ch = Converted[++Index];
        }
        if (!IsBase(Ch))
        {
            Cell.Slots[THAISLOT_Single] = Ch;
            ++Index;
            continue;
        }
        Cell.Slots[THAISLOT_Base] = Ch;
        ++Index;
        for (INT Slot; Index < Length && (Slot = MarkSlot(Converted[Index])) >= 0; ++Index)
        {
            // A refused mark is not consumed, so it opens the next cell as a single character:
            // after a base, three tone marks fill the tone slot, the spare slot and a new cell.
            if (!AddMark(Cell, Converted[Index], Slot))
                break;
        }
    }
}
