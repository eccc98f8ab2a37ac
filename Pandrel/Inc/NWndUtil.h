// NWndUtil: stateless UI utilities: display widths of names, shaping of texts for the screen,
// numbers with digit grouping and in the reading form of the language, texts of times, and the
// names of anchor points. Texts are built into growable strings.
#pragma once

#include "Engine.h"
#include "NumberToStringConvert.h"
#include "Package.h"

// The forms of MakeTimeStr.
enum ETimeTextForm : INT
{
    // The largest unit that is not zero, down to the seconds ("2" and the day word).
    TIMETEXT_LargestUnit,
    // Days, hours and minutes, zeros included, seconds dropped.
    TIMETEXT_DaysHoursMinutes,
};

// Anchor points of windows; 0 is none.
enum EAnchorType : INT
{
    ANCHOR_None = 0,
    ANCHOR_TopLeft,
    ANCHOR_TopCenter,
    ANCHOR_TopRight,
    ANCHOR_CenterLeft,
    ANCHOR_CenterCenter,
    ANCHOR_CenterRight,
    ANCHOR_BottomLeft,
    ANCHOR_BottomCenter,
    ANCHOR_BottomRight,
};

class PANDREL_API NWndUtil
{
public:
    // Width of a text in display units up to its end or first zero character: one unit for
    // Latin, basic Cyrillic, half-width forms and currency signs, two for every other character
    // (Hangul, CJK, control characters ...). 0 for null.
    static INT GetNativeStrLen(const TCHAR* Text);
    // 0 for a precomposed Hangul syllable with a final consonant, 1 for any other character.
    static INT Han_ChongSung_AType_Check(TCHAR Ch);

    // Text shortened from its end until, wrapped at WrapWidth and measured on the canvas, it is
    // at most MaxHeight high; a shortened text ends in "..". Texts of 2 characters or fewer are
    // returned as they are.
    static FString EllipsisStringMultiline(const FString& Text, INT WrapWidth, INT MaxHeight, const FontDrawInfo* Info,
                                           UCanvas& Canvas);
    // Finds Pattern in Text with blanks skipped in both: Start is the index of the first matched
    // character, End one past the last. False for a null or empty pattern or text and for a
    // pattern of blanks only.
    static bool StrstrWsp(const TCHAR* Pattern, const TCHAR* Text, INT& Start, INT& End);
    // Splits a writable text at the separator U+0008 in place: Token is the part before the next
    // separator without its trailing blanks; returns the rest after the separator, or the end.
    // A leading separator is skipped; an empty (or null) text is returned with Token untouched.
    static TCHAR* GetLeftString(TCHAR* Text, TCHAR*& Token);
    // One "*" per character.
    static FString GetPasswordString(const FString& Text);
    // Every backslash-n pair replaced by a carriage return and line feed.
    static FString GetNewLineString(const FString& Text);

    // Decimal text of Value with "," between groups of three digits, "-" before a negative value.
    static FString MakeStackableNumStr(SQWORD Value);
    // Out = Digits with "," between groups of three characters counted from the right; a null or
    // empty Digits leaves Out untouched.
    static void MakeCostString(FString& Out, const TCHAR* Digits);
    // Text with its last Count characters replaced by "0" (all of them when Count is larger).
    static FString CeilingNum(const FString& Text, INT Count);
    // Out = Digits in the reading form of the host's language; with the currency word unless bNoZovuz.
    static void ConvertNumToText(FString& Out, const TCHAR* Digits, UBOOL bNoZovuz);

    // The whole days, else hours, else minutes (possibly 0) of Seconds, with the unit's word.
    static FString ConvertTimeToString(FLOAT Seconds);
    static FString MakeTimeStr(SQWORD Seconds, ETimeTextForm Form);
    // A - B in seconds.
    static FLOAT GetDiffTime(SQWORD A, SQWORD B);
    // Local time of Time (seconds since 1970): years since 1900, month 0 to 11, day 1 to 31, hour,
    // minute, second; all 0 when Time cannot be converted.
    static void ProcessTime(SQWORD Time, INT& Year, INT& Month, INT& Day, INT& Hour, INT& Minute, INT& Second);

    // The anchor value of a name ("TopLeft" ... "BottomRight", letter case ignored); 0 for any other text.
    static INT GetText2AnchorType(const FString& Text);
    // The anchor name of a value 1 to 9; empty for any other value.
    static FString GetAnchorType2Text(INT Value);

    // The results of recent number-to-text conversions, shared by every conversion.
    static NumberToStringConvert::ConvertCache NumberTextCache;
};
