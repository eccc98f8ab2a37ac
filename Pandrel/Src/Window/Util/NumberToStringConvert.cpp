#include "Window/NumberToStringConvert.h"

#include "GameData.h"
#include "Window/NWndUtil.h"

#include <memory>

namespace NumberToStringConvert
{
namespace
{
// System strings that hold the words, each a comma-separated list.
constexpr INT DigitWordsString = 1278;
constexpr INT UnitWordsString = 1279;
constexpr INT FourDigitGroupWordsString = 1280;
constexpr INT ThreeDigitGroupWordsString = 1281;
constexpr INT ThaiWordsString = 1282;
constexpr INT ZovuzWordString = 469;

// A digit string of this length or more is not converted.
constexpr INT OverLength = 25;

// The Thai words: after a number of a million or more, a final 1, a 2 in the tens.
constexpr INT ThaiMillionWord = 0;
constexpr INT ThaiFinalOneWord = 1;
constexpr INT ThaiTensTwoWord = 2;

// The comma-separated list of a system string.
TArray<FString> GetWordList(INT SystemString)
{
    TArray<FString> Words;
    GQvGameData->GetSystemString(SystemString).ParseIntoArray(TEXT(","), &Words);
    return Words;
}

INT DigitAt(const FString& Digits, INT Index)
{
    return Digits[Index] - TEXT('0');
}
}

// One conversion: the words, the layout of the segments and the digits without leading zeros.
struct ConvertData
{
    TArray<FString> DigitWords;
    TArray<FString> UnitWords;
    TArray<FString> SegmentWords;
    UBOOL bDigitWords = 0;
    INT SegmentSize = 4;
    TCHAR Delimiter = TEXT(' ');
    FString Digits;
    INT Length = 0;
};

// A rule set: how the segments of a number are written.
class IConvert
{
public:
    DECLARE_GMALLOC_NEW

    virtual ~IConvert() = default;
    // Whether the language can write a number whose last segment index is LastSegment.
    virtual UBOOL DoVerify(const ConvertData& Data, INT LastSegment) = 0;
    virtual void DoBuild(const ConvertData& Data) = 0;
    virtual void CopyDigit(const ConvertData& Data, FString& Out, INT Start, INT End) = 0;
    virtual void CopyUnit(const ConvertData& Data, FString& Out, INT Segment) = 0;
    virtual UBOOL IsUnitWordEnable() = 0;
    virtual UBOOL IsIgnoreZero() = 0;
    virtual UBOOL IsDelimEnable() = 0;

    // Writes the number segment by segment, each followed by its group word; false when the
    // number has no digit or the language cannot write it.
    UBOOL Make(const ConvertData& Data, FString& Out)
    {
        const INT Size = Data.SegmentSize;
        const INT LastSegment = Data.Length / Size - (Data.Length % Size == 0 ? 1 : 0);
        if (LastSegment < 0 || !DoVerify(Data, LastSegment))
            return 0;
        INT Start = 0;
        INT End = Data.Length - LastSegment * Size;
        for (INT Segment = LastSegment; Segment >= 0; --Segment)
        {
            CopyDigit(Data, Out, Start, End);
            if (IsUnitWordEnable())
                CopyUnit(Data, Out, Segment);
            Start = End;
            End += Size;
        }
        return 1;
    }

protected:
    // Writes the digits of one segment (leading zeros skipped while IsIgnoreZero holds), the
    // delimiter before the first of them in every segment but the first; true when any was written.
    UBOOL DoCopyDigit(const ConvertData& Data, FString& Out, INT Start, INT End)
    {
        UBOOL bWritten = 0;
        UBOOL bSkipZeros = IsIgnoreZero();
        for (INT Index = Start; Index < End; ++Index)
        {
            if (bSkipZeros && DigitAt(Data.Digits, Index) == 0)
                continue;
            bSkipZeros = 0;
            if (!bWritten && Start > 0 && IsDelimEnable())
                Out += Data.Delimiter;
            AddDigit(Data, Out, Index, End);
            bWritten = 1;
        }
        return bWritten;
    }

    // The digit itself, or with digit words its word and, before the segment's last digit, the
    // word of its place.
    static void AddDigit(const ConvertData& Data, FString& Out, INT Index, INT End)
    {
        const INT Digit = DigitAt(Data.Digits, Index);
        if (!Data.bDigitWords)
        {
            Out += Data.Digits[Index];
            return;
        }
        if (Digit == 0)
            return;
        AddText(Out, Data.DigitWords, Digit - 1);
        if (Index < End - 1)
            AddText(Out, Data.UnitWords, End - Index - 2);
    }

    // Word Index of the list; nothing when the language data lacks it.
    static void AddText(FString& Out, const TArray<FString>& Words, INT Index)
    {
        if (Words.IsValidIndex(Index))
            Out += Words[Index];
    }
};

// Four-digit groups, each with its group word when it wrote a digit.
class DefaultConvert : public IConvert
{
public:
    UBOOL DoVerify(const ConvertData& Data, INT LastSegment) override { return LastSegment - 1 < Data.SegmentWords.Num(); }
    void DoBuild(const ConvertData&) override { bUnitWord = 0; }
    void CopyDigit(const ConvertData& Data, FString& Out, INT Start, INT End) override
    {
        bUnitWord = DoCopyDigit(Data, Out, Start, End);
    }
    void CopyUnit(const ConvertData& Data, FString& Out, INT Segment) override
    {
        if (Segment > 0)
            AddText(Out, Data.SegmentWords, Segment - 1);
    }
    UBOOL IsUnitWordEnable() override { return bUnitWord; }
    UBOOL IsIgnoreZero() override { return 1; }
    UBOOL IsDelimEnable() override { return 1; }

protected:
    UBOOL bUnitWord = 1;
};

// Three-digit groups; otherwise as the default rules.
class EnglishConvert : public DefaultConvert
{
public:
    void DoBuild(const ConvertData&) override {}
};

// Thai: words below a million; from a million on the digits in millions with a decimal point
// before the last six digits, followed by the million word.
class ThaiConvert : public DefaultConvert
{
public:
    UBOOL DoVerify(const ConvertData&, INT) override { return 1; }
    void DoBuild(const ConvertData& Data) override
    {
        bOverMillion = Data.Length >= 7;
        bUnitWord = 1;
    }
    void CopyDigit(const ConvertData& Data, FString& Out, INT Start, INT End) override
    {
        if (IsOverMillion())
            CopyOverMillionDigit(Data, Out, Start, End);
        else
            CopyDigitWord(Data, Out, Start, End);
    }
    void CopyUnit(const ConvertData& Data, FString& Out, INT Segment) override
    {
        if (IsOverMillion() && Segment == 0)
            AddText(Out, Data.SegmentWords, ThaiMillionWord);
    }
    UBOOL IsIgnoreZero() override { return 0; }
    UBOOL IsDelimEnable() override { return bDelim; }

private:
    UBOOL IsOverMillion() const { return bOverMillion; }
    static UBOOL IsMillionPosition(const ConvertData& Data, INT Start) { return Start == Data.Length - 6; }

    void CopyOverMillionDigit(const ConvertData& Data, FString& Out, INT Start, INT End)
    {
        bDelim = !IsMillionPosition(Data, Start);
        if (!bDelim)
            AddPointText(Out);
        DoCopyDigit(Data, Out, Start, End);
    }

    static void AddPointText(FString& Out) { Out += TEXT('.'); }

    static void CopyDigitWord(const ConvertData& Data, FString& Out, INT Start, INT End)
    {
        INT Index = Start;
        while (Index < End && DigitAt(Data.Digits, Index) == 0)
            ++Index;
        for (; Index < End; ++Index)
            AddDigitText(Data, Out, DigitAt(Data.Digits, Index), Data.Length - Index);
    }

    // The words of Digit at Place (1 for the units, counted from the right).
    static void AddDigitText(const ConvertData& Data, FString& Out, INT Digit, INT Place)
    {
        if (Digit == 0)
            return;
        const bool bTens = Place == 2;
        if (Digit == 1 && Place == 1 && Data.Length >= 2)
            AddText(Out, Data.SegmentWords, ThaiFinalOneWord);
        else if (Digit == 2 && bTens)
            AddText(Out, Data.SegmentWords, ThaiTensTwoWord);
        else if (Digit != 1 || !bTens) // a 1 in the tens is said by the place word alone
            AddText(Out, Data.DigitWords, Digit - 1);
        if (Place >= 2)
            AddText(Out, Data.UnitWords, Place - 2);
    }

    UBOOL bOverMillion = 0;
    UBOOL bDelim = 1;
};

namespace
{
enum ERuleSet
{
    RULES_Default,
    RULES_English,
    RULES_Thai,
};

// The layout and the group words of each rule set.
struct FRuleSetResource
{
    INT SegmentSize;
    TCHAR Delimiter;
    INT SegmentWordsString;
};

constexpr FRuleSetResource RuleSetResources[] = {
    {4, TEXT(' '), FourDigitGroupWordsString},
    {3, TEXT(' '), ThreeDigitGroupWordsString},
    {3, TEXT(','), ThaiWordsString},
};

ERuleSet GetRuleSet(INT LanguageType)
{
    if (LanguageType == 5)
        return RULES_Thai;
    if (LanguageType == 1 || (LanguageType >= 6 && LanguageType <= 13))
        return RULES_English;
    return RULES_Default;
}

std::unique_ptr<IConvert> CreateConvert(ERuleSet Rules)
{
    switch (Rules)
    {
    case RULES_English:
        return std::make_unique<EnglishConvert>();
    case RULES_Thai:
        return std::make_unique<ThaiConvert>();
    default:
        return std::make_unique<DefaultConvert>();
    }
}

// The digits after the leading zeros.
FString CreateRemovedZeroString(const TCHAR* Digits)
{
    while (*Digits == TEXT('0'))
        ++Digits;
    return FString(Digits);
}

// The rule set of the language with its words and layout in Data.
std::unique_ptr<IConvert> BuildResource(const ConvertConfig& Config, ConvertData& Data)
{
    const ERuleSet Rules = GetRuleSet(Config.LanguageType);
    const FRuleSetResource& Resource = RuleSetResources[Rules];
    std::unique_ptr<IConvert> Rule = CreateConvert(Rules);
    Rule->DoBuild(Data);
    Data.bDigitWords = (Config.Flags & CONVERT_DigitWords) != 0;
    Data.SegmentSize = Resource.SegmentSize;
    Data.Delimiter = Resource.Delimiter;
    Data.DigitWords = GetWordList(DigitWordsString);
    Data.UnitWords = GetWordList(UnitWordsString);
    Data.SegmentWords = GetWordList(Resource.SegmentWordsString);
    return Rule;
}
}

void ConvertCache::Clear()
{
    for (INT Slot = 0; Slot < NumSlots; ++Slot)
    {
        Inputs[Slot].Empty();
        Outputs[Slot].Empty();
    }
}

void ConvertCache::Refresh(INT InLanguageType, DWORD InTextRevision)
{
    if (LanguageType == InLanguageType && TextRevision == InTextRevision)
        return;
    Clear();
    LanguageType = InLanguageType;
    TextRevision = InTextRevision;
}

void Converter::operator()(FString& Out, const TCHAR* Digits)
{
    Out.Empty();
    const INT Length = appStrlen(Digits);
    Cache->Refresh(Config.LanguageType, GQvGameData->GetTextRevision());
    const INT Slot = VerifyString(Digits, Length) ? GetCacheStringIndex(Digits, Length) : 0;
    switch (Verify(Digits, Length, Slot))
    {
    case VERIFY_Empty:
        return;
    case VERIFY_Cached:
        Out = Cache->Outputs[Slot];
        break;
    case VERIFY_Convert:
        if (Convert(Out, Digits))
        {
            Cache->Inputs[Slot] = FString(Digits);
            Cache->Outputs[Slot] = Out;
            break;
        }
        [[fallthrough]];
    case VERIFY_OverLength:
        NWndUtil::MakeCostString(Out, Digits);
        break;
    }
    if ((Config.Flags & CONVERT_ZovuzWord) && !Out.IsEmpty())
        AddZovuzWord(Out);
}

Converter::EVerifyResult Converter::Verify(const TCHAR* Digits, INT Length, INT Slot) const
{
    if (!VerifyString(Digits, Length) || (Length == 1 && Digits[0] == TEXT('0')))
        return VERIFY_Empty;
    if (Length >= OverLength)
        return VERIFY_OverLength;
    if (Cache->Inputs[Slot].Equals(FString(Digits)))
        return VERIFY_Cached;
    return VERIFY_Convert;
}

UBOOL Converter::VerifyString(const TCHAR* Digits, INT Length)
{
    if (Length == 0)
        return 0;
    for (INT Index = 0; Index < Length; ++Index)
    {
        if (Digits[Index] < TEXT('0') || Digits[Index] > TEXT('9'))
            return 0;
    }
    return 1;
}

INT Converter::GetCacheStringIndex(const TCHAR* Digits, INT Length)
{
    const INT Middle = (Length - 1) / 2;
    const INT Other = (Length - Middle - 1) / 2;
    return ((Digits[Middle] - TEXT('0')) + (Digits[Other] - TEXT('0'))) % ConvertCache::NumSlots;
}

UBOOL Converter::Convert(FString& Out, const TCHAR* Digits) const
{
    ConvertData Data;
    Data.Digits = CreateRemovedZeroString(Digits);
    Data.Length = Data.Digits.Len();
    const std::unique_ptr<IConvert> Rule = BuildResource(Config, Data);
    FString Text;
    if (!Rule->Make(Data, Text))
        return 0;
    Out = Text;
    return 1;
}

void Converter::AddZovuzWord(FString& Out) const
{
    Out += TEXT(' ');
    Out += GQvGameData->GetSystemString(ZovuzWordString);
}
}
