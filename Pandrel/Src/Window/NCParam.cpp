#include "Window/NCParam.h"

#include "App.h"
#include "Window/UIEvent.h"
#include "Loader/XMLUIManager.h"

#include <algorithm>
#include <array>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// Reads a parameter text through a window of 32 characters whose blanks and delimiters are marked
// in bit masks: the next blank or delimiter in the window is a bit scan away, so most pairs are
// stepped over without touching the text again.
class FPairScanner
{
public:
    FPairScanner(const TCHAR* InBegin, const TCHAR* InEnd, TCHAR InDelimiter)
        : End(InEnd), Delimiter(InDelimiter)
    {
#if defined(__SSE2__)
        WantBlank = _mm_set1_epi16(u' ');
        WantDelimiter = _mm_set1_epi16(static_cast<short>(InDelimiter));
#endif
        Load(InBegin);
    }

    // The first character at or after At that is a blank (bBlanks) or the delimiter (bDelimiters),
    // or End. A position past the window moves the window there.
    template <bool bBlanks, bool bDelimiters>
    [[gnu::always_inline]] const TCHAR* Next(const TCHAR* At)
    {
        for (;;)
        {
            const SIZE_T Offset = static_cast<SIZE_T>(At - Base);
            if (Offset < 32)
            {
                uint32_t Marks = 0;
                if constexpr (bBlanks)
                    Marks |= BlankMarks;
                if constexpr (bDelimiters)
                    Marks |= DelimiterMarks;
                Marks >>= Offset;
                if (Marks != 0)
                    return At + __builtin_ctz(Marks);
                At = Base + 32;
            }
            if (At >= End)
                return End;
            Load(At);
        }
    }

private:
    void Load(const TCHAR* At)
    {
        Base = At;
        const TCHAR* Chars = At;
        TCHAR Padded[32];
        if (End - At < 32)
        {
            // Past the end the window reads 0, which is neither a blank nor a delimiter.
            const SIZE_T Left = End > At ? static_cast<SIZE_T>(End - At) : 0;
            std::copy(At, At + Left, Padded);
            std::fill(Padded + Left, Padded + 32, TCHAR(0));
            Chars = Padded;
        }
#if defined(__SSE2__)
        const __m128i A = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Chars));
        const __m128i B = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Chars + 8));
        const __m128i C = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Chars + 16));
        const __m128i D = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Chars + 24));
        const auto Marks = [&](__m128i Want) {
            const unsigned Low = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(A, Want), _mm_cmpeq_epi16(B, Want))));
            const unsigned High = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(C, Want), _mm_cmpeq_epi16(D, Want))));
            return static_cast<uint32_t>(Low | (High << 16));
        };
        BlankMarks = Marks(WantBlank);
        DelimiterMarks = Marks(WantDelimiter);
#else
        BlankMarks = DelimiterMarks = 0;
        for (int i = 0; i < 32; ++i)
        {
            BlankMarks |= uint32_t(Chars[i] == u' ') << i;
            DelimiterMarks |= uint32_t(Chars[i] == Delimiter) << i;
        }
#endif
    }

    const TCHAR* Base = nullptr;
    const TCHAR* const End;
    [[maybe_unused]] const TCHAR Delimiter;
    uint32_t BlankMarks = 0;
    uint32_t DelimiterMarks = 0;
#if defined(__SSE2__)
    __m128i WantBlank;
    __m128i WantDelimiter;
#endif
};

// Whether the characters at Start, of which at least Wanted.size() are left, are Wanted without
// regard to letter case.
bool KeyStartsAt(const TCHAR* Start, std::u16string_view Wanted)
{
    for (SIZE_T i = 0; i < Wanted.size(); ++i)
    {
        if (Start[i] != Wanted[i] && appToUpper(Start[i]) != appToUpper(Wanted[i]))
            return false;
    }
    return true;
}

// The first "=" at or after From, which the caller knows to be there.
const TCHAR* FirstEquals(const TCHAR* From)
{
    while (*From != u'=')
        ++From;
    return From;
}

// Whether a wanted key can name a pair: not empty, without a blank or "=" (a pair's key ends at its
// first "=" and holds no blank).
bool CanNamePair(std::u16string_view Wanted)
{
    return !Wanted.empty() && Wanted.find_first_of(u" =") == Wanted.npos;
}

// The value of Key in Text, cut to the longest value read; false when the key is absent. Reads the
// text pair by pair from the left, without cutting each key out: a pair's key is the wanted one
// exactly when the wanted characters start the pair and "=" follows them (a wanted key holding a
// blank or "=" never matches), and any other pair is stepped over by one scan for a blank or the
// delimiter, where a delimiter opens a wrapped value only right after the pair's first "=".
bool FindView(std::u16string_view Text, TCHAR Delimiter, std::u16string_view Wanted, std::u16string_view& OutValue)
{
    if (!CanNamePair(Wanted))
        return false;
    const SIZE_T KeyLength = Wanted.size();
    const TCHAR* const End = Text.data() + Text.size();
    FPairScanner Scan(Text.data(), End, Delimiter);
    const TCHAR* Cursor = Text.data();
    for (;;)
    {
        while (Cursor < End && *Cursor == u' ')
            ++Cursor;
        if (Cursor == End)
            return false;
        const TCHAR* const PairStart = Cursor;
        if (static_cast<SIZE_T>(End - PairStart) > KeyLength && PairStart[KeyLength] == u'=' &&
            KeyStartsAt(PairStart, Wanted))
        {
            const TCHAR* ValueStart = PairStart + KeyLength + 1;
            const bool bWrapped = ValueStart < End && *ValueStart == Delimiter;
            if (bWrapped)
                ++ValueStart;
            const TCHAR* const ValueEnd =
                bWrapped ? Scan.Next<false, true>(ValueStart) : Scan.Next<true, false>(ValueStart);
            OutValue = std::u16string_view(ValueStart, static_cast<SIZE_T>(ValueEnd - ValueStart))
                           .substr(0, NCParamParse::MaxValueLength);
            return true;
        }
        for (;;)
        {
            Cursor = Scan.Next<true, true>(Cursor);
            if (Cursor == End || *Cursor == u' ')
                break;
            if (Cursor > PairStart && Cursor[-1] == u'=' && FirstEquals(PairStart) == Cursor - 1)
            {
                Cursor = Scan.Next<false, true>(Cursor + 1);
                if (Cursor < End)
                    ++Cursor; // the closing delimiter
                break;
            }
            ++Cursor; // a delimiter inside a key or a bare value
        }
    }
}

// The first pair of every key of one text, found in one reading of it by the rules FindView reads
// by: each pair's key runs from its start to its first "=", which must come before any blank, and
// its value is wrapped when the delimiter follows that "=". Keys compare ignoring letter case.
// Positions are kept, not characters: a lookup reads the text it is given, which must be the
// indexed text or an equal one.
class FPairIndex
{
public:
    void Build(std::u16string_view Text, TCHAR Delimiter)
    {
        Slots.assign(64, FPair());
        Used = 0;
        const TCHAR* const Begin = Text.data();
        const TCHAR* const End = Begin + Text.size();
        FPairScanner Scan(Begin, End, Delimiter);
        const TCHAR* Cursor = Begin;
        for (;;)
        {
            while (Cursor < End && *Cursor == u' ')
                ++Cursor;
            if (Cursor == End)
                return;
            const TCHAR* const PairStart = Cursor;
            const TCHAR* Equals = PairStart;
            while (Equals < End && *Equals != u'=' && *Equals != u' ')
                ++Equals;
            if (Equals == End || *Equals == u' ')
            {
                // No key: the pair ends at the blank.
                Cursor = Equals;
                continue;
            }
            const TCHAR* ValueStart = Equals + 1;
            const bool bWrapped = ValueStart < End && *ValueStart == Delimiter;
            if (bWrapped)
                ++ValueStart;
            const TCHAR* const ValueEnd =
                bWrapped ? Scan.Next<false, true>(ValueStart) : Scan.Next<true, false>(ValueStart);
            if (Equals > PairStart)
                Add(Text, Offset(Begin, PairStart), Offset(PairStart, Equals), Offset(Begin, ValueStart),
                    Offset(ValueStart, ValueEnd));
            Cursor = bWrapped && ValueEnd < End ? ValueEnd + 1 : ValueEnd;
        }
    }

    bool Find(std::u16string_view Text, std::u16string_view Wanted, std::u16string_view& OutValue) const
    {
        if (!CanNamePair(Wanted))
            return false;
        const UINT Hash = KeyHash(Wanted);
        for (SIZE_T At = Hash & Mask();; At = (At + 1) & Mask())
        {
            const FPair& Pair = Slots[At];
            if (Pair.KeyLength == 0)
                return false;
            if (Pair.Hash == Hash && Pair.KeyLength == Wanted.size() && KeyStartsAt(Text.data() + Pair.KeyStart, Wanted))
            {
                OutValue = Text.substr(Pair.ValueStart, std::min<SIZE_T>(Pair.ValueLength, NCParamParse::MaxValueLength));
                return true;
            }
        }
    }

private:
    // A key's place, its value's place and its hash; a free slot has no key.
    struct FPair
    {
        UINT Hash = 0;
        UINT KeyStart = 0;
        UINT KeyLength = 0;
        UINT ValueStart = 0;
        UINT ValueLength = 0;
    };

    static UINT Offset(const TCHAR* From, const TCHAR* To) { return static_cast<UINT>(To - From); }
    static UINT KeyHash(std::u16string_view Key)
    {
        const SIZE_T Hash = appFoldedHash(Key);
        return static_cast<UINT>(Hash ^ (Hash >> 32));
    }
    SIZE_T Mask() const { return Slots.size() - 1; }

    // Keeps the pair unless an earlier pair has its key: the first pair of a key is the one read.
    void Add(std::u16string_view Text, UINT KeyStart, UINT KeyLength, UINT ValueStart, UINT ValueLength)
    {
        const std::u16string_view Key = Text.substr(KeyStart, KeyLength);
        const UINT Hash = KeyHash(Key);
        SIZE_T At = Hash & Mask();
        for (; Slots[At].KeyLength != 0; At = (At + 1) & Mask())
        {
            const FPair& Pair = Slots[At];
            if (Pair.Hash == Hash && Pair.KeyLength == KeyLength && KeyStartsAt(Text.data() + Pair.KeyStart, Key))
                return;
        }
        Slots[At] = FPair{Hash, KeyStart, KeyLength, ValueStart, ValueLength};
        if (++Used * 2 > Slots.size())
            Grow();
    }
    void Grow()
    {
        std::vector<FPair> Old(Slots.size() * 2);
        Old.swap(Slots);
        for (const FPair& Pair : Old)
        {
            if (Pair.KeyLength == 0)
                continue;
            SIZE_T At = Pair.Hash & Mask();
            while (Slots[At].KeyLength != 0)
                At = (At + 1) & Mask();
            Slots[At] = Pair;
        }
    }

    std::vector<FPair> Slots;
    SIZE_T Used = 0;
};

// The indexes of the last few long texts read more than once. A script reads an event's text key by
// key, and the text can be long (a key or more for every entry of a server's list): read by a scan
// each time, one server message of 16,000 status entries froze a frame for 37 s, a hang from outside
// input. So a text is first read by a plain scan, and from its second lookup on through its index,
// built once, so that reading every key of a text costs time linear in the text instead of its
// square; every answer is the scan's (the first pair of the key, whole keys, pair by pair). Texts are known
// by their content stamps, which change with any change of the text; an index built under one
// letter folding (the language type decides whether Cyrillic folds) serves lookups under that one.
class FPairIndexCache
{
public:
    bool Find(const FString& Text, TCHAR Delimiter, std::u16string_view Wanted, std::u16string_view& OutValue)
    {
        const QWORD Stamp = Text.ContentStamp();
        FEntry* Entry = Lookup(Stamp, Delimiter);
        if (!Entry)
        {
            Remember(Stamp, Delimiter);
            return FindView(Text.View(), Delimiter, Wanted, OutValue);
        }
        Entry->LastUse = ++Uses;
        if (!Entry->bIndexed)
        {
            Entry->Index.Build(Text.View(), Delimiter);
            Entry->bIndexed = true;
        }
        return Entry->Index.Find(Text.View(), Wanted, OutValue);
    }

private:
    struct FEntry
    {
        QWORD Stamp = 0;
        TCHAR Delimiter = 0;
        INT LanguageType = 0;
        bool bIndexed = false;
        QWORD LastUse = 0;
        FPairIndex Index;
    };

    FEntry* Lookup(QWORD Stamp, TCHAR Delimiter)
    {
        for (FEntry& Entry : Entries)
        {
            if (Entry.Stamp == Stamp && Entry.Delimiter == Delimiter && Entry.LanguageType == GLanguageType)
                return &Entry;
        }
        return nullptr;
    }
    // Takes the place of the entry used longest ago: texts read once in passing never push out the
    // index of the text a script is reading key by key.
    void Remember(QWORD Stamp, TCHAR Delimiter)
    {
        FEntry& Entry = *std::min_element(Entries.begin(), Entries.end(), [](const FEntry& A, const FEntry& B) {
            return A.LastUse < B.LastUse;
        });
        Entry.Stamp = Stamp;
        Entry.Delimiter = Delimiter;
        Entry.LanguageType = GLanguageType;
        Entry.bIndexed = false;
        Entry.LastUse = ++Uses;
        Entry.Index = FPairIndex();
    }

    std::array<FEntry, 4> Entries;
    QWORD Uses = 0;
};

// Texts shorter than this are always scanned: their scan costs less than a look at the cache.
constexpr INT IndexedTextLength = 1024;

// The value of Key in a text that may be read again: as FindView, through the text's index once
// the text is long and read more than once.
bool FindInText(const FString& Text, TCHAR Delimiter, std::u16string_view Wanted, std::u16string_view& OutValue)
{
    if (Text.Len() < IndexedTextLength)
        return FindView(Text.View(), Delimiter, Wanted, OutValue);
    static FPairIndexCache Cache;
    return Cache.Find(Text, Delimiter, Wanted, OutValue);
}

UBOOL FindIn(std::u16string_view Text, TCHAR Delimiter, const TCHAR* Key, FString& OutValue)
{
    std::u16string_view Value;
    if (!Key || !FindView(Text, Delimiter, Key, Value))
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
UBOOL ReadConverted(const FString& Text, TCHAR Delimiter, const FString& Key, T& Out)
{
    std::u16string_view Value;
    if (!FindInText(Text, Delimiter, Key.View(), Value))
        return 0;
    Convert(Value, Out);
    return 1;
}

template <typename T>
UBOOL ReadConverted(const NCParamParse& Param, const FString& Key, T& Out)
{
    return ReadConverted(Param.GetText(), Param.GetDelimiter(), Key, Out);
}

// The type words of the missing-key warning.
const TCHAR* TypeWord(const INT*) { return TEXT("int"); }
const TCHAR* TypeWord(const FLOAT*) { return TEXT("float"); }
const TCHAR* TypeWord(const FString*) { return TEXT("string"); }
const TCHAR* TypeWord(const SQWORD*) { return TEXT("__int64"); }
const TCHAR* TypeWord(const FINT64*) { return TEXT("INT64"); }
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
UBOOL NCParam::GetValueReported(const FString& InText, TCHAR InDelimiter, const FString& Key, T& Out)
{
    if (Key.IsEmpty() || InText.IsEmpty())
        return 0;
    if (ReadConverted(InText, InDelimiter, Key, Out))
        return 1;
    ReportMissing(TypeWord(&Out), *Key);
    return 0;
}

template <typename T>
UBOOL NCParam::GetValueOf(const FString& InText, const FString& Key, T& Out)
{
    return GetValueReported(InText, EventDelimiter, Key, Out);
}
template PANDREL_API UBOOL NCParam::GetValueOf(const FString&, const FString&, INT&);
template PANDREL_API UBOOL NCParam::GetValueOf(const FString&, const FString&, FLOAT&);
template PANDREL_API UBOOL NCParam::GetValueOf(const FString&, const FString&, FString&);
template PANDREL_API UBOOL NCParam::GetValueOf(const FString&, const FString&, SQWORD&);
template PANDREL_API UBOOL NCParam::GetValueOf(const FString&, const FString&, FINT64&);

UBOOL NCParam::GetValue(const FString& Key, INT& Out) const { return GetValueReported(Text, Delimiter, Key, Out); }
UBOOL NCParam::GetValue(const FString& Key, FLOAT& Out) const { return GetValueReported(Text, Delimiter, Key, Out); }
UBOOL NCParam::GetValue(const FString& Key, FString& Out) const { return GetValueReported(Text, Delimiter, Key, Out); }
UBOOL NCParam::GetValue(const FString& Key, SQWORD& Out) const { return GetValueReported(Text, Delimiter, Key, Out); }
UBOOL NCParam::GetValue(const FString& Key, FINT64& Out) const { return GetValueReported(Text, Delimiter, Key, Out); }

void NCParam::ParseError(const TCHAR* TypeName, const TCHAR* Key) const
{
    ReportMissing(TypeName, Key);
}

void NCParam::ReportMissing(const TCHAR* TypeName, const TCHAR* Key)
{
    XMLUIManager::GetObj()->PrintWarningMsg(TEXT("Event %d: Mismatch param %s keyword(%s) does not exist. "),
                                            GExecutingUIEventID, TypeName, Key);
}

void NCParam::ParseMatchesAndValues(TArray<FString>& OutMatches, TArray<FString>& OutValues) const
{
    // Each pair is cut at the first "=" of the rest, so a token without "=" joins the next key
    // (its blanks and tabs removed); an empty key or nothing after "=" ends the split.
    std::u16string_view Rest = Text.View();
    for (;;)
    {
        const SIZE_T Equals = Rest.find(u'=');
        if (Equals == Rest.npos || Equals == 0 || Equals + 1 == Rest.size())
            return;
        const std::u16string_view Key = Rest.substr(0, Equals);
        Rest.remove_prefix(Equals + 1);
        std::u16string_view Value;
        if (Rest.front() == Delimiter)
        {
            Rest.remove_prefix(1);
            const SIZE_T Close = std::min(Rest.find(Delimiter), Rest.size());
            Value = Rest.substr(0, Close);
            Rest.remove_prefix(std::min(Close + 1, Rest.size()));
        }
        else
        {
            const SIZE_T Blank = std::min(Rest.find(u' '), Rest.size());
            Value = Rest.substr(0, Blank);
            Rest.remove_prefix(std::min(Blank + 1, Rest.size()));
        }
        FString Match;
        for (const TCHAR Ch : Key)
        {
            if (Ch != u' ' && Ch != u'\t')
                Match += Ch;
        }
        OutMatches.AddItem(Match);
        OutValues.AddItem(FString(Value));
    }
}
