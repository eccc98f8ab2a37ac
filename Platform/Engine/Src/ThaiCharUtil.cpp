#include "ThaiCharUtil.h"

namespace
{
enum EThaiSlot : INT
{
    SLOT_Leading = 0,
    SLOT_Base = 1,
    SLOT_Above = 2,
    SLOT_Below = 3,
    SLOT_Tone = 4,
    SLOT_SecondAbove = 6,
    SLOT_Single = 7,
};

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
        return SLOT_Above;
    if (Ch >= 0x0E38 && Ch <= 0x0E3A)
        return SLOT_Below;
    if (Ch >= 0x0E48 && Ch <= 0x0E4E)
        return SLOT_Tone;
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
    if (Slot != SLOT_Below && Cell.Slots[SLOT_SecondAbove] == 0)
    {
        Cell.Slots[SLOT_SecondAbove] = Ch;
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
        if (IsLeadingVowel(Ch) && Index + 1 < Length && IsBase(Converted[Index + 1]))
        {
            Cell.Slots[SLOT_Leading] = Ch;
            Ch = Converted[++Index];
        }
        if (!IsBase(Ch))
        {
            Cell.Slots[SLOT_Single] = Ch;
            ++Index;
            continue;
        }
        Cell.Slots[SLOT_Base] = Ch;
        ++Index;
        while (Index < Length && MarkSlot(Converted[Index]) >= 0 &&
               AddMark(Cell, Converted[Index], MarkSlot(Converted[Index])))
            ++Index;
    }
}
