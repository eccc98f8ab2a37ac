#include "Window/NCParam.h"

#include "App.h"
#include "Window/UIEvent.h"
#include "Loader/XMLUIManager.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// One key=value pair of a parameter text, as views into the text.
struct FPairView
{
    std::u16string_view Key;
    std::u16string_view Value;
    UBOOL bNothingAfterEquals = 0;
};

// The first character in [From, End) that is A or B, or End. Parameter texts are scanned on every
// UI event, so eight characters are compared at a time where the processor allows.
const TCHAR* FindEither(const TCHAR* From, const TCHAR* End, TCHAR A, TCHAR B)
{
#if defined(__SSE2__)
    const __m128i WantA = _mm_set1_epi16(static_cast<short>(A));
    const __m128i WantB = _mm_set1_epi16(static_cast<short>(B));
    for (; End - From >= 8; From += 8)
    {
        const __m128i Chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From));
        const __m128i Hits = _mm_or_si128(_mm_cmpeq_epi16(Chunk, WantA), _mm_cmpeq_epi16(Chunk, WantB));
        const int Mask = _mm_movemask_epi8(Hits);
        if (Mask != 0)
            return From + __builtin_ctz(static_cast<unsigned>(Mask)) / 2;
    }
#endif
    while (From < End && *From != A && *From != B)
        ++From;
    return From;
}

// Reads the pair that starts at or after Pos and moves Pos past it. A token without "=" is
// stepped over. Returns false at the end of the text.
[[gnu::always_inline]] inline bool NextPair(std::u16string_view Text, TCHAR Delimiter, SIZE_T& Pos, FPairView& Out)
{
    const TCHAR* const Begin = Text.data();
    const TCHAR* const End = Begin + Text.size();
    const TCHAR* Cursor = Begin + Pos;
    while (Cursor < End)
    {
        while (Cursor < End && *Cursor == u' ')
            ++Cursor;
        const TCHAR* const KeyStart = Cursor;
        Cursor = FindEither(Cursor, End, u'=', u' ');
        if (Cursor == End || *Cursor == u' ')
            continue; // no "=" in this token
        Out.Key = std::u16string_view(KeyStart, static_cast<SIZE_T>(Cursor - KeyStart));
        ++Cursor; // "="
        Out.bNothingAfterEquals = Cursor == End;
        const bool bWrapped = Cursor < End && *Cursor == Delimiter;
        const TCHAR* const ValueStart = bWrapped ? ++Cursor : Cursor;
        const TCHAR Stop = bWrapped ? Delimiter : u' ';
        Cursor = FindEither(Cursor, End, Stop, Stop);
        Out.Value = std::u16string_view(ValueStart, static_cast<SIZE_T>(Cursor - ValueStart));
        if (bWrapped && Cursor < End)
            ++Cursor; // the closing delimiter
        if (!Out.Key.empty())
        {
            Pos = static_cast<SIZE_T>(Cursor - Begin);
            return true;
        }
    }
    Pos = Text.size();
    return false;
}

bool KeysMatch(std::u16string_view A, std::u16string_view B)
{
    if (A.size() != B.size())
        return false;
    for (SIZE_T i = 0; i < A.size(); ++i)
    {
        if (A[i] != B[i] && appToUpper(A[i]) != appToUpper(B[i]))
            return false;
    }
    return true;
}

// The value of Key in Text, cut to the longest value read; false when the key is absent.
bool FindView(std::u16string_view Text, TCHAR Delimiter, const TCHAR* Key, std::u16string_view& OutValue)
{
    if (!Key || !*Key)
        return false;
    const std::u16string_view Wanted(Key);
    SIZE_T Pos = 0;
    FPairView Pair;
    while (NextPair(Text, Delimiter, Pos, Pair))
    {
        if (KeysMatch(Pair.Key, Wanted))
        {
            OutValue = Pair.Value.substr(0, NCParamParse::MaxValueLength);
            return true;
        }
    }
    return false;
}

UBOOL FindIn(std::u16string_view Text, TCHAR Delimiter, const TCHAR* Key, FString& OutValue)
{
    std::u16string_view Value;
    if (!FindView(Text, Delimiter, Key, Value))
        return 0;
    OutValue = FString(Value);
    return 1;
}

// Numbers are read from a terminated copy of the value: on the stack where it is short, as
// numbers are, so that reading one costs no allocation.
template <typename FRead>
auto ReadNumber(std::u16string_view Value, FRead&& Read)
{
    constexpr SIZE_T ShortValue = 64;
    if (Value.size() >= ShortValue)
        return Read(*FString(Value));
    TCHAR Copy[ShortValue];
    std::copy(Value.begin(), Value.end(), Copy);
    Copy[Value.size()] = 0;
    return Read(Copy);
}

void Convert(std::u16string_view Value, INT& Out) { Out = ReadNumber(Value, appAtoi); }
void Convert(std::u16string_view Value, FLOAT& Out) { Out = ReadNumber(Value, appAtof); }
void Convert(std::u16string_view Value, FString& Out) { Out = FString(Value); }
void Convert(std::u16string_view Value, SQWORD& Out) { Out = ReadNumber(Value, appAtoI64); }
void Convert(std::u16string_view Value, FINT64& Out) { Out = FINT64(ReadNumber(Value, appAtoI64)); }

template <typename T>
UBOOL ReadConverted(const NCParamParse& Param, const FString& Key, T& Out)
{
    std::u16string_view Value;
    if (!FindView(Param.GetText().View(), Param.GetDelimiter(), *Key, Value))
        return 0;
    Convert(Value, Out);
    return 1;
}
}

UBOOL NCParamParse::Parse(const TCHAR* InText, const TCHAR* Key, FString& OutValue)
{
    return InText ? FindIn(InText, EventDelimiter, Key, OutValue) : 0;
}

UBOOL NCParamParse::FindValue(const TCHAR* Key, FString& OutValue) const
{
    return FindIn(Text.View(), Delimiter, Key, OutValue);
}

UBOOL NCParamParse::GetValue(const FString& Key, INT& Out) const { return ReadConverted(*this, Key, Out); }
UBOOL NCParamParse::GetValue(const FString& Key, FLOAT& Out) const { return ReadConverted(*this, Key, Out); }
UBOOL NCParamParse::GetValue(const FString& Key, FString& Out) const { return ReadConverted(*this, Key, Out); }
UBOOL NCParamParse::GetValue(const FString& Key, SQWORD& Out) const { return ReadConverted(*this, Key, Out); }
UBOOL NCParamParse::GetValue(const FString& Key, FINT64& Out) const { return ReadConverted(*this, Key, Out); }

void NCParam::Add(const TCHAR* Key, const FString& Value, UBOOL bWrap)
{
    if (!Key || !*Key)
        return;
    if (Text.Len() > 0)
        Text += u' ';
    Text += Key;
    Text += u'=';
    if (!bWrap)
    {
        Text += Value;
        return;
    }
    // Only the delimiter of this text could end the value early; any other (a text link's inside
    // an event's value) is kept, so that the value reads back whole.
    Text += Delimiter;
    const std::u16string_view Rest = Value.View();
    SIZE_T Start = 0;
    for (SIZE_T Found = Rest.find(Delimiter); Found != Rest.npos; Found = Rest.find(Delimiter, Start))
    {
        Text.AppendChars(Rest.data() + Start, static_cast<INT>(Found - Start));
        Start = Found + 1;
    }
    Text.AppendChars(Rest.data() + Start, static_cast<INT>(Rest.size() - Start));
    Text += Delimiter;
}

void NCParam::AddParam(const TCHAR* Key, INT Value) { Add(Key, FString::Printf(TEXT("%d"), Value), 0); }
void NCParam::AddParam(const TCHAR* Key, FLOAT Value) { Add(Key, FString::Printf(TEXT("%f"), Value), 0); }
void NCParam::AddParam(const TCHAR* Key, const FString& Value) { Add(Key, Value, 1); }
void NCParam::AddParam(const TCHAR* Key, SQWORD Value) { Add(Key, FString::Printf(TEXT("%I64d"), Value), 1); }
void NCParam::AddParam(const TCHAR* Key, const FINT64& Value) { AddParam(Key, Value.Get()); }

template <typename T>
UBOOL NCParam::GetValueReported(const FString& Key, T& Out, const TCHAR* TypeName) const
{
    if (Key.IsEmpty() || Text.IsEmpty())
        return 0;
    if (NCParamParse::GetValue(Key, Out))
        return 1;
    ParseError(TypeName, *Key);
    return 0;
}

UBOOL NCParam::GetValue(const FString& Key, INT& Out) const { return GetValueReported(Key, Out, TEXT("int")); }
UBOOL NCParam::GetValue(const FString& Key, FLOAT& Out) const { return GetValueReported(Key, Out, TEXT("float")); }
UBOOL NCParam::GetValue(const FString& Key, FString& Out) const { return GetValueReported(Key, Out, TEXT("string")); }
UBOOL NCParam::GetValue(const FString& Key, SQWORD& Out) const { return GetValueReported(Key, Out, TEXT("__int64")); }
UBOOL NCParam::GetValue(const FString& Key, FINT64& Out) const { return GetValueReported(Key, Out, TEXT("INT64")); }

void NCParam::ParseError(const TCHAR* TypeName, const TCHAR* Key) const
{
    XMLUIManager::GetObj()->PrintWarningMsg(TEXT("Event %d: Mismatch param %s keyword(%s) does not exist. "),
                                            GExecutingUIEventID, TypeName, Key);
}

void NCParam::ParseMatchesAndValues(TArray<FString>& OutMatches, TArray<FString>& OutValues) const
{
    const std::u16string_view View = Text.View();
    SIZE_T Pos = 0;
    FPairView Pair;
    while (NextPair(View, Delimiter, Pos, Pair) && !Pair.bNothingAfterEquals)
    {
        FString Key;
        for (const TCHAR Ch : Pair.Key)
        {
            if (Ch != u'\t')
                Key += Ch;
        }
        OutMatches.AddItem(Key);
        OutValues.AddItem(FString(Pair.Value));
    }
}
