// NCGDevice: splitting text into lines that fit a pixel width.
#include "Window/NCGDevice.h"

#include "Console/NConsoleWnd.h"

#include <algorithm>

namespace
{
constexpr INT MaxSplitChars = 2047;
constexpr INT ThaiLanguage = 5;
constexpr TCHAR CarriageReturn = 13;
constexpr TCHAR LineFeed = 10;
constexpr TCHAR Blank = 32;

enum EThaiCellSlot : INT
{
    CELL_Leading = 0,
    CELL_Base = 1,
    CELL_Replacement = 5,
    CELL_Single = 7,
};
// The slots that count towards a composed cell's length besides its base.
constexpr INT CountedSlots[] = {0, 2, 3, 4, 6};

// The split in progress.
struct FLineSplit
{
    TCHAR Source[MaxSplitChars + 1] = {};
    INT Length = 0;
    INT Position = 0;
    TCHAR Line[MaxSplitChars + 1] = {};
};
FLineSplit GLineSplit;

FLOAT CharWidth(TCHAR Ch)
{
    FTextSize Size;
    return NCGDevice::GetCharSize(Ch, Size, FONTID()) ? Size.Width : 0.f;
}

void SetSource(const TCHAR* Text)
{
    INT Length = 0;
    while (Length < MaxSplitChars && Text[Length])
    {
        GLineSplit.Source[Length] = Text[Length];
        ++Length;
    }
    GLineSplit.Source[Length] = 0;
    GLineSplit.Length = Length;
    GLineSplit.Position = 0;
}

const TCHAR* FinishLine(INT LineLength)
{
    GLineSplit.Line[LineLength] = 0;
    return LineLength > 0 ? GLineSplit.Line : nullptr;
}

enum class EControl
{
    None,
    Taken,
    EndsLine,
};

// A control character at the position: a carriage return stays in the line, a line feed stays and
// ends it, any other is dropped. None when Ch is no control character.
EControl TakeControlChar(TCHAR Ch, INT& LineLength)
{
    if (Ch >= Blank)
        return EControl::None;
    if (Ch == CarriageReturn || Ch == LineFeed)
        GLineSplit.Line[LineLength++] = Ch;
    ++GLineSplit.Position;
    return Ch == LineFeed ? EControl::EndsLine : EControl::Taken;
}

void AppendChar(TCHAR Ch, INT& LineLength)
{
    GLineSplit.Line[LineLength++] = Ch;
    ++GLineSplit.Position;
}

// One line from the position. The blank a word-wrapped line ends before is remembered by its
// place in the source, which differs from its place in the line after dropped control characters.
const TCHAR* TakeLine(DWORD Width)
{
    FLineSplit& Split = GLineSplit;
    const UBOOL bWordWrap = GEnglishCountry != 0;
    INT LineLength = 0, LastBlank = 0, LastBlankSource = 0;
    FLOAT Accumulated = 0.f;
    while (Split.Position < Split.Length && Split.Source[Split.Position])
    {
        const TCHAR Ch = Split.Source[Split.Position];
        const EControl Control = TakeControlChar(Ch, LineLength);
        if (Control == EControl::EndsLine)
            break;
        if (Control == EControl::Taken)
            continue;
        if (Ch == Blank)
        {
            LastBlank = LineLength;
            LastBlankSource = Split.Position;
        }
        Accumulated += CharWidth(Ch);
        if (Accumulated > static_cast<FLOAT>(Width))
        {
            if (bWordWrap && LastBlank != 0)
            {
                LineLength = LastBlank;
                Split.Position = LastBlankSource;
            }
            break;
        }
        AppendChar(Ch, LineLength);
    }
    return FinishLine(LineLength);
}

// One piece for the script: the running width is whole pixels (each character's width added in
// float, the sum truncated), and with GEnglishCountry a piece that overflows is cut at the last
// blank it already holds after its first character, so an overflowing blank is never the cut.
const TCHAR* TakeScriptPiece(DWORD Width)
{
    FLineSplit& Split = GLineSplit;
    INT PieceLength = 0, LastBlank = 0, LastBlankSource = 0;
    DWORD Accumulated = 0;
    while (Split.Position < Split.Length && Split.Source[Split.Position])
    {
        const TCHAR Ch = Split.Source[Split.Position];
        const EControl Control = TakeControlChar(Ch, PieceLength);
        if (Control == EControl::EndsLine)
            break;
        if (Control == EControl::Taken)
            continue;
        Accumulated = static_cast<DWORD>(static_cast<FLOAT>(Accumulated) + CharWidth(Ch));
        if (Accumulated > Width)
        {
            if (GEnglishCountry && LastBlank != 0)
            {
                PieceLength = LastBlank;
                Split.Position = LastBlankSource;
            }
            break;
        }
        if (Ch == Blank)
        {
            LastBlank = PieceLength;
            LastBlankSource = Split.Position;
        }
        AppendChar(Ch, PieceLength);
    }
    return FinishLine(PieceLength);
}

FLOAT CellWidth(const FThaiCharCell& Cell)
{
    if (Cell.Slots[CELL_Base])
        return CharWidth(Cell.Slots[CELL_Base]) + (Cell.Slots[CELL_Leading] ? CharWidth(Cell.Slots[CELL_Leading]) : 0.f);
    return CharWidth(Cell.Slots[CELL_Leading] ? Cell.Slots[CELL_Leading] : Cell.Slots[CELL_Replacement]);
}

// One Thai line of the cells of Converted, the converted copy of the source from the position.
const TCHAR* TakeThaiLine(const TArray<FThaiCharCell>& Cells, const FString& Converted, DWORD Width)
{
    INT Taken = 0;
    FLOAT Accumulated = 0.f;
    for (const FThaiCharCell& Cell : Cells)
    {
        const INT Length = CharCluster::GetLength(Cell);
        const TCHAR Single = Cell.Slots[CELL_Single];
        if (Taken + Length > MaxSplitChars || Taken + Length > Converted.Len())
            break;
        Accumulated += Single ? CharWidth(Single) : CellWidth(Cell);
        // A control character counts its width but is taken whatever the total; a line feed ends the line.
        if (Single && Single < Blank)
        {
            Taken += Length;
            GLineSplit.Position += Length;
            if (Single == LineFeed)
                break;
            continue;
        }
        if (Accumulated > static_cast<FLOAT>(Width))
            break;
        Taken += Length;
        GLineSplit.Position += Length;
    }
    std::copy_n(*Converted, Taken, GLineSplit.Line);
    return FinishLine(Taken);
}

const TCHAR* TakeThaiLineFrom(const TCHAR* Text, DWORD Width, UBOOL bRestart)
{
    TArray<FThaiCharCell> Cells;
    FString Converted;
    ThaiCharUtil::MakeThaiCharArray(Text, Cells, Converted);
    if (bRestart)
        SetSource(*Converted);
    return TakeThaiLine(Cells, Converted, Width);
}
}

INT CharCluster::GetLength(const FThaiCharCell& Cell)
{
    if (Cell.Slots[CELL_Base] == 0)
        return 1;
    INT Length = 1;
    for (const INT Slot : CountedSlots)
        Length += Cell.Slots[Slot] != 0;
    return Length;
}

const TCHAR* NCGDevice::DivideStringWithWidth(const TCHAR* Text, DWORD Width)
{
    guard(NCGDevice::DivideStringWithWidth);
    if (!Text || !GConsoleCanvas)
        return nullptr;
    if (GLanguageType == ThaiLanguage)
        return TakeThaiLineFrom(Text, Width, 1);
    SetSource(Text);
    return TakeLine(Width);
    unguard;
}

const TCHAR* NCGDevice::NextStringWithWidth(DWORD Width)
{
    guard(NCGDevice::NextStringWithWidth);
    if (!GConsoleCanvas || GLineSplit.Position >= GLineSplit.Length)
        return nullptr;
    if (GLanguageType == ThaiLanguage)
        return TakeThaiLineFrom(GLineSplit.Source + GLineSplit.Position, Width, 0);
    return TakeLine(Width);
    unguard;
}

const TCHAR* NCGDevice::NextScriptStringWithWidth(DWORD Width)
{
    guard(NCGDevice::NextScriptStringWithWidth);
    if (!GConsoleCanvas || GLineSplit.Position >= GLineSplit.Length)
        return nullptr;
    if (GLanguageType == ThaiLanguage)
        return TakeThaiLineFrom(GLineSplit.Source + GLineSplit.Position, Width, 0);
    return TakeScriptPiece(Width);
    unguard;
}
