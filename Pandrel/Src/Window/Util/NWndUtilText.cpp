/*
 * Measures, searches, shortens, splits and joins text for the windows, and turns anchor names into
 * numbers and back. The functions keep no state between calls; they share only the constant tables
 * and small helpers at the top. Results mostly come back as new strings, but GetLeftString cuts
 * the caller's buffer in place and is meant to be called again with the pointer it returned.
 * Lengths and positions count code units, except in GetNativeStrLen, which counts display units.
 */
#include "Window/NWndUtil.h"

#include <iterator>

namespace
{
// Code-unit ranges that take one display unit; everything else takes two.
struct FNarrowRange
{
    TCHAR First;
    TCHAR Last;
};

// Both ends of a range belong to it. The ranges are scanned in full, so their order does not
// matter.
constexpr FNarrowRange NarrowRanges[] = {
    {0x0020, 0x024F}, // Latin, Latin-1, Latin Extended
    {0x0410, 0x044F}, // basic Cyrillic
    {0x1E00, 0x1EFF}, // Latin Extended Additional
    {0x20A0, 0x20CF}, // currency signs
    {0x2C60, 0x2C7F}, // Latin Extended-C
    {0xA720, 0xA7FF}, // Latin Extended-D
    {0xFF61, 0xFFDC}, // half-width forms
    {0xFFE8, 0xFFEE}, // half-width symbols
};

INT GetNativeCharLen(TCHAR Ch)
{
    for (const FNarrowRange& Range : NarrowRanges)
    {
        if (Ch >= Range.First && Ch <= Range.Last)
            return 1;
    }
    // Control characters and Hangul end up here, and so does each half of a surrogate pair, which
    // makes such a pair count four.
    return 2;
}

constexpr TCHAR FirstHangulSyllable = 0xAC00;
constexpr TCHAR LastHangulSyllable = 0xD7A3;
// Syllables come in runs of 28: the first of a run has no final consonant.
constexpr INT HangulFinalConsonants = 28;

constexpr TCHAR LeftStringSeparator = 0x0008;

// The order must follow the ANCHOR_ values from ANCHOR_TopLeft on, because both conversions use
// the index as the offset from that value.
constexpr const TCHAR* AnchorNames[] = {
    TEXT("TopLeft"),    TEXT("TopCenter"),    TEXT("TopRight"),
    TEXT("CenterLeft"), TEXT("CenterCenter"), TEXT("CenterRight"),
    TEXT("BottomLeft"), TEXT("BottomCenter"), TEXT("BottomRight"),
};

FLOAT MeasureHeight(UCanvas& Canvas, const FString& Text, INT WrapWidth, const FontDrawInfo* Info)
{
    FTextSize Size;
    Canvas.GetTextSizeTTF(Size, *Text, Info, WrapWidth, 0, nullptr, 0);
    return Size.Height;
}

// Whether Pattern has a character other than a blank.
bool HasNonBlank(const TCHAR* Pattern)
{
    for (; *Pattern; ++Pattern)
    {
        if (*Pattern != TEXT(' '))
            return true;
    }
    return false;
}
}

INT NWndUtil::GetNativeStrLen(const TCHAR* Text)
{
    INT Length = 0;
    for (; Text && *Text; ++Text)
        Length += GetNativeCharLen(*Text);
    return Length;
}

INT NWndUtil::Han_ChongSung_AType_Check(TCHAR Ch)
{
    if (Ch < FirstHangulSyllable || Ch > LastHangulSyllable)
        return 1;
    // 0xAC00 has offset 0 and gives 1 (no final consonant); 0xAC01 has offset 1 and gives 0.
    // Characters outside the syllables have already answered 1.
    return (Ch - FirstHangulSyllable) % HangulFinalConsonants == 0 ? 1 : 0;
}

FString NWndUtil::EllipsisStringMultiline(const FString& Text, INT WrapWidth, INT MaxHeight, const FontDrawInfo* Info,
                                          UCanvas& Canvas)
{
    FString Result = Text;
    // Each round drops one more character and ends the rest in two dots: "Hello" becomes "He..",
    // then "H..", then "..". Requiring more than two characters keeps both index writes valid, and
    // means the last result is returned even if it is still too tall.
    while (Result.Len() > 2 && MeasureHeight(Canvas, Result, WrapWidth, Info) > static_cast<FLOAT>(MaxHeight))
    {
        Result = Result.LeftChop(1);
        Result[Result.Len() - 1] = TEXT('.');
        Result[Result.Len() - 2] = TEXT('.');
    }
    return Result;
}

bool NWndUtil::StrstrWsp(const TCHAR* Pattern, const TCHAR* Text, INT& Start, INT& End)
{
    // A cursor over a text that reads it with the blanks left out.
    struct StringWrap
    {
        const TCHAR* Text;
        INT Index = 0;

        TCHAR GetNextNonWsChar()
        {
            while (Text[Index] == TEXT(' '))
                ++Index;
            const TCHAR Ch = Text[Index];
            // The cursor stays on the terminator, so reading again at the end yields 0 and never
            // runs past the text.
            if (Ch)
                ++Index;
            return Ch;
        }
    };

    // Whether the rest of the pattern follows from the text cursor on; the text cursor then
    // stands one past the last matched character.
    const auto Matches = [](StringWrap& PatternCursor, StringWrap& TextCursor)
    {
        for (TCHAR Wanted = PatternCursor.GetNextNonWsChar(); Wanted; Wanted = PatternCursor.GetNextNonWsChar())
        {
            // Wanted is never 0 here, so a text that ends early counts as a mismatch.
            if (TextCursor.GetNextNonWsChar() != Wanted)
                return false;
        }
        return true;
    };

    // A pattern of blanks alone would match at once with nothing read, so it is refused. Start and
    // End are written only on success.
    if (!Pattern || !Text || !*Text || !HasNonBlank(Pattern))
        return false;
    for (INT First = 0; Text[First]; ++First)
    {
        // Skipping blanks makes Start fall on the first matched character. Pattern "ab" in "x a b"
        // gives Start 2 and End 5.
        if (Text[First] == TEXT(' '))
            continue;
        StringWrap PatternCursor{Pattern};
        StringWrap TextCursor{Text, First};
        if (Matches(PatternCursor, TextCursor))
        {
            Start = First;
            End = TextCursor.Index;
            return true;
        }
    }
    return false;
}

// Token points into the caller's buffer. With nothing left to read it is not assigned, so a caller
// must not take it for a new token then.
TCHAR* NWndUtil::GetLeftString(TCHAR* Text, TCHAR*& Token)
{
    if (!Text)
        return Text;
    if (*Text == LeftStringSeparator)
        ++Text;
    if (!*Text)
        return Text;
    Token = Text;
    TCHAR* Separator = Text;
    while (*Separator && *Separator != LeftStringSeparator)
        ++Separator;
    // Blanks before the separator are cut off, but the first character is kept even if it is a
    // blank.
    for (TCHAR* Last = Separator - 1; Last > Text && *Last == TEXT(' '); --Last)
        *Last = 0;
    // At the end of the text the returned pointer stands on the terminator, and a further call
    // returns it unchanged.
    if (!*Separator)
        return Separator;
    *Separator = 0;
    return Separator + 1;
}

FString NWndUtil::JoinTexts(std::u16string_view First, std::u16string_view Second, std::u16string_view Third)
{
    TCHAR Buffer[256];
    const SIZE_T Length = First.size() + Second.size() + Third.size();
    // Exactly 256 code units still fit, since the string is built from an explicit length and the
    // buffer needs no terminator.
    if (Length > std::size(Buffer))
    {
        FString Joined(First);
        Joined.AppendChars(Second.data(), static_cast<INT>(Second.size()));
        Joined.AppendChars(Third.data(), static_cast<INT>(Third.size()));
        return Joined;
    }
    TCHAR* End = Buffer;
    for (const std::u16string_view Part : {First, Second, Third})
    {
        std::char_traits<TCHAR>::copy(End, Part.data(), Part.size());
        End += Part.size();
    }
    return FString(Buffer, static_cast<INT>(Length));
}

FString NWndUtil::GetPasswordString(const FString& Text)
{
    FString Result;
    for (INT Index = 0; Index < Text.Len(); ++Index)
        Result += TEXT('*');
    return Result;
}

UBOOL NWndUtil::IsWebAddress(const FString& Url)
{
    const FString Lower = Url.Locs();
    return Lower.Left(7).Equals(TEXT("http://")) || Lower.Left(8).Equals(TEXT("https://"));
}

FString NWndUtil::GetNewLineString(const FString& Text)
{
    // Replaces the two typed characters, backslash and n, not a real line feed.
    return Text.Substitute(TEXT("\\n"), TEXT("\r\n"));
}

INT NWndUtil::GetText2AnchorType(const FString& Text)
{
    for (INT Index = 0; Index < static_cast<INT>(std::size(AnchorNames)); ++Index)
    {
        if (Text == AnchorNames[Index])
            return ANCHOR_TopLeft + Index;
    }
    return ANCHOR_None;
}

FString NWndUtil::GetAnchorType2Text(INT Value)
{
    // The check comes before the subtraction so that the index stays inside AnchorNames.
    if (Value < ANCHOR_TopLeft || Value > ANCHOR_BottomRight)
        return FString();
    return FString(AnchorNames[Value - ANCHOR_TopLeft]);
}
