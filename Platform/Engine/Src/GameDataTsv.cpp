/*
 * Splits one line of tab-separated text into fields and turns single fields into checked numbers
 * or lists. The constructor records where each field starts and its length without copying, so the
 * line's text must outlive the row. The readers need the index of a stored field, return 0 for
 * text they refuse, and write their output only on success.
 */
#include "GameDataTsv.h"

#include "Log.h"

FQvTsvRow::FQvTsvRow(const TCHAR* Line, INT Length)
{
    const TCHAR* Field = Line;
    const TCHAR* const End = Line + Length;
    for (const TCHAR* Cursor = Line;; ++Cursor)
    {
        // Testing against End first leaves the character there unread and closes the last field,
        // so "a" followed by a tab gives two fields, the second empty.
        if (Cursor < End && *Cursor != u'\t')
            continue;
        // A count of MaxFields + 1 marks a line with too many fields; nothing is stored for the
        // extra one.
        if (Count == MaxFields)
        {
            ++Count;
            return;
        }
        Starts[Count] = Field;
        Lengths[Count] = static_cast<INT>(Cursor - Field);
        ++Count;
        if (Cursor == End)
            return;
        Field = Cursor + 1;
    }
}

UBOOL FQvTsvRow::TextEquals(INT Index, const TCHAR* Word) const
{
    const INT Length = appStrlen(Word);
    if (Lengths[Index] != Length)
        return 0;
    for (INT Char = 0; Char < Length; ++Char)
    {
        if (Starts[Index][Char] != Word[Char])
            return 0;
    }
    return 1;
}

UBOOL FQvTsvRow::ReadInt64(const TCHAR* Start, INT Length, SQWORD Min, SQWORD Max, SQWORD& Out)
{
    const INT Sign = Length > 0 && Start[0] == u'-' ? 1 : 0;
    // Refuses an empty field or a lone minus. At most 18 digits stay below 10^18, so the sum below
    // cannot overflow 64 bits; leading zeros count too.
    if (Length == Sign || Length - Sign > 18)
        return 0;
    SQWORD Number = 0;
    for (INT Index = Sign; Index < Length; ++Index)
    {
        if (Start[Index] < u'0' || Start[Index] > u'9')
            return 0;
        Number = Number * 10 + (Start[Index] - u'0');
    }
    Number = Sign ? -Number : Number;
    if (Number < Min || Number > Max)
        return 0;
    Out = Number;
    return 1;
}

UBOOL FQvTsvRow::Int(INT Index, INT Min, INT Max, INT& Out) const
{
    SQWORD Number = 0;
    if (!ReadInt64(Starts[Index], Lengths[Index], Min, Max, Number))
        return 0;
    Out = static_cast<INT>(Number);
    return 1;
}

UBOOL FQvTsvRow::Int64(INT Index, SQWORD Min, SQWORD Max, SQWORD& Out) const
{
    return ReadInt64(Starts[Index], Lengths[Index], Min, Max, Out);
}

UBOOL FQvTsvRow::Double(INT Index, DOUBLE& Out) const
{
    const TCHAR* Start = Starts[Index];
    const INT Length = Lengths[Index];
    const INT Sign = Length > 0 && Start[0] == u'-' ? 1 : 0;
    DOUBLE Number = 0.0;
    DOUBLE Scale = 0.0;
    INT Digits = 0;
    for (INT Char = Sign; Char < Length; ++Char)
    {
        // Scale is 0 until the point is met, so it also serves to refuse a second one. For "12.5"
        // Number reaches 125 and Scale 10, giving 12.5.
        if (Start[Char] == u'.' && Scale == 0.0)
        {
            Scale = 1.0;
            continue;
        }
        if (Start[Char] < u'0' || Start[Char] > u'9' || Digits == 18)
            return 0;
        Number = Number * 10.0 + (Start[Char] - u'0');
        Scale *= 10.0;
        ++Digits;
    }
    if (Digits == 0)
        return 0;
    Number = Scale > 0.0 ? Number / Scale : Number;
    Out = Sign ? -Number : Number;
    return 1;
}

UBOOL FQvTsvRow::Float(INT Index, FLOAT& Out) const
{
    DOUBLE Number = 0.0;
    if (!Double(Index, Number))
        return 0;
    Out = static_cast<FLOAT>(Number);
    return 1;
}

UBOOL FQvTsvRow::IntList(INT Index, INT Min, INT Max, TArray<INT>& Out) const
{
    const TCHAR* Start = Starts[Index];
    const TCHAR* const End = Start + Lengths[Index];
    TArray<INT> Values;
    while (Start < End)
    {
        const TCHAR* Comma = Start;
        while (Comma < End && *Comma != u',')
            ++Comma;
        SQWORD Number = 0;
        if (!ReadInt64(Start, static_cast<INT>(Comma - Start), Min, Max, Number))
            return 0;
        Values.AddItem(static_cast<INT>(Number));
        // Refuses a trailing comma, as ReadInt64 refuses the empty item in "1,,2"; a wholly empty
        // field skips the loop and gives an empty list.
        if (Comma + 1 == End)
            return 0;
        Start = Comma + 1;
    }
    Out = Values;
    return 1;
}

void WarnTsvLine(const TCHAR* SourceName, INT LineNumber, const TCHAR* Reason)
{
    debugf(NAME_Warning, TEXT("GameData: %s line %d: %s; line skipped"), SourceName, LineNumber, Reason);
}
