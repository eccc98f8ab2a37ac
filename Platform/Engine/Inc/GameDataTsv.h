// The game data's table files: tab-separated fields, one record per line, UTF-8 or UTF-16 text.
// Empty lines and lines starting with "#" are ignored; a line that a table refuses is logged with
// the file's name, its line number and the reason, and skipped.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

// The fields of one line, as spans of the table's text (valid while the text lives).
class CORE_API FQvTsvRow
{
public:
    static constexpr INT MaxFields = 32;

    FQvTsvRow(const TCHAR* Line, INT Length);

    // The number of fields; a line with more than MaxFields counts MaxFields + 1.
    INT Num() const { return Count; }
    FString Text(INT Index) const { return FString(Starts[Index], Lengths[Index]); }
    UBOOL TextEquals(INT Index, const TCHAR* Word) const;
    // A whole decimal number (an optional "-" and digits, nothing else) within [Min, Max].
    UBOOL Int(INT Index, INT Min, INT Max, INT& Out) const;
    UBOOL Int64(INT Index, SQWORD Min, SQWORD Max, SQWORD& Out) const;
    // Digits with an optional "-" and one optional point.
    UBOOL Double(INT Index, DOUBLE& Out) const;
    UBOOL Float(INT Index, FLOAT& Out) const;
    // Comma-separated numbers within [Min, Max]; an empty field is an empty list.
    UBOOL IntList(INT Index, INT Min, INT Max, TArray<INT>& Out) const;

private:
    static UBOOL ReadInt64(const TCHAR* Start, INT Length, SQWORD Min, SQWORD Max, SQWORD& Out);

    const TCHAR* Starts[MaxFields] = {};
    INT Lengths[MaxFields] = {};
    INT Count = 0;
};

// Hands each record line of Text to Import, which returns null when it took the row and else the
// reason it refused it; rows with fewer than MinFields or more than MaxFields fields are refused
// before. Returns the number of rows taken.
template <typename FImport>
INT ImportTsvRows(const FString& Text, const TCHAR* SourceName, INT MinFields, INT MaxFields, FImport&& Import);

// Logs a refused line.
CORE_API void WarnTsvLine(const TCHAR* SourceName, INT LineNumber, const TCHAR* Reason);

template <typename FImport>
INT ImportTsvRows(const FString& Text, const TCHAR* SourceName, INT MinFields, INT MaxFields, FImport&& Import)
{
    INT Taken = 0;
    INT LineNumber = 0;
    const TCHAR* Cursor = *Text;
    const TCHAR* const End = Cursor + Text.Len();
    while (Cursor < End)
    {
        const TCHAR* LineEnd = Cursor;
        while (LineEnd < End && *LineEnd != u'\n')
            ++LineEnd;
        ++LineNumber;
        INT Length = static_cast<INT>(LineEnd - Cursor);
        if (Length > 0 && Cursor[Length - 1] == u'\r')
            --Length;
        if (Length > 0 && *Cursor != u'#')
        {
            const FQvTsvRow Row(Cursor, Length);
            if (Row.Num() < MinFields || Row.Num() > MaxFields)
                WarnTsvLine(SourceName, LineNumber,
                            *FString::Printf(TEXT("a row has %d to %d fields, this one %d%s"), MinFields, MaxFields,
                                             Row.Num(), Row.Num() > FQvTsvRow::MaxFields ? TEXT(" or more") : TEXT("")));
            else if (const TCHAR* Reason = Import(Row))
                WarnTsvLine(SourceName, LineNumber, Reason);
            else
                ++Taken;
        }
        Cursor = LineEnd + 1;
    }
    return Taken;
}
