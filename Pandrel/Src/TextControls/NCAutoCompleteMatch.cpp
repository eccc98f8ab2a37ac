// NCAutoCompleteWnd: the prefix test that understands a Korean syllable still being composed.
// Hangul syllables (U+AC00 to U+D7A3) are numbered (initial * 21 + vowel) * 28 + final, with 19
// initials, 21 vowels and 28 finals (0 none).
#include "TextControls/NCAutoCompleteWnd.h"

#include <algorithm>

namespace
{
constexpr INT FirstSyllable = 0xAC00;
constexpr INT LastSyllable = 0xD7A3;
constexpr INT FinalCount = 28;
constexpr INT VowelCount = 21;
constexpr INT SyllablesPerInitial = VowelCount * FinalCount;
constexpr INT PrecomposedSyllable = 19;
constexpr INT NotKorean = 400;
// The vowels whose compound vowels follow them: the next three blocks for ㅗ and ㅜ, the next one
// for ㅡ.
constexpr INT VowelO = 8;
constexpr INT VowelU = 13;
constexpr INT VowelEu = 18;

// The compatibility jamo of the 19 initial consonants, in initial order.
constexpr TCHAR InitialJamo[] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141, 0x3142, 0x3143, 0x3145,
                                 0x3146, 0x3147, 0x3148, 0x3149, 0x314A, 0x314B, 0x314C, 0x314D, 0x314E};

// Splitting a final: the final the open syllable keeps, and the consonant that leaves it.
struct FFinalSplit
{
    INT KeptFinal;
    TCHAR Consonant;
};
constexpr FFinalSplit FinalSplits[FinalCount] = {
    {0, 0},       {0, 0x3131}, {0, 0x3132}, {1, 0x3145},  {0, 0x3134},  {4, 0x3148},  {4, 0x314E},
    {0, 0x3137},  {0, 0x3139}, {8, 0x3131}, {8, 0x3141},  {8, 0x3142},  {8, 0x3145},  {8, 0x314C},
    {8, 0x314D},  {8, 0x314E}, {0, 0x3141}, {0, 0x3142},  {17, 0x3145}, {0, 0x3145},  {0, 0x3146},
    {0, 0x3147},  {0, 0x3148}, {0, 0x314A}, {0, 0x314B},  {0, 0x314C},  {0, 0x314D},  {0, 0x314E}};

// The finals that can still grow into double finals: the first of those and their number.
struct FFinalGrowth
{
    INT Final;
    INT FirstDouble;
    INT Count;
};
constexpr FFinalGrowth FinalGrowths[] = {{1, 3, 1}, {4, 5, 2}, {8, 9, 7}, {17, 18, 1}};

UBOOL IsSyllable(TCHAR Ch)
{
    return Ch >= FirstSyllable && Ch <= LastSyllable;
}

// 0 to 18 for the compatibility jamo of an initial, 19 for a syllable, 400 for anything else.
INT InitialIndex(TCHAR Ch)
{
    const TCHAR* Found = std::find(std::begin(InitialJamo), std::end(InitialJamo), Ch);
    if (Found != std::end(InitialJamo))
        return static_cast<INT>(Found - std::begin(InitialJamo));
    return IsSyllable(Ch) ? PrecomposedSyllable : NotKorean;
}

UBOOL InBlock(TCHAR Ch, INT First, INT Count)
{
    return Ch >= First && Ch < First + Count;
}

UBOOL BeginsWith(const FString& Text, INT From, const FString& Head)
{
    return Text.Mid(From, Head.Len()) == Head;
}
}

UBOOL NCAutoCompleteWnd::SplitFinalConsonant(TCHAR Syllable, TCHAR& Open, TCHAR& LastConsonant, TCHAR& FirstDouble,
                                             INT& DoubleCount)
{
    if (!IsSyllable(Syllable))
        return 0;
    const INT Final = (Syllable - FirstSyllable) % FinalCount;
    if (Final == 0)
        return 0;
    const TCHAR Bare = static_cast<TCHAR>(Syllable - Final);
    Open = static_cast<TCHAR>(Bare + FinalSplits[Final].KeptFinal);
    LastConsonant = FinalSplits[Final].Consonant;
    FirstDouble = 0;
    DoubleCount = 0;
    for (const FFinalGrowth& Growth : FinalGrowths)
    {
        if (Growth.Final == Final)
        {
            FirstDouble = static_cast<TCHAR>(Bare + Growth.FirstDouble);
            DoubleCount = Growth.Count;
        }
    }
    return 1;
}

UBOOL NCAutoCompleteWnd::MatchHangulTyping(const FString& Composition, const FString& Back, const FString& Rest)
{
    if (Rest.Len() < Composition.Len() + Back.Len())
        return 0;
    if (Composition.IsEmpty())
        return BeginsWith(Rest, 0, Back);
    const TCHAR Typed = Composition[0];
    const TCHAR First = Rest[0];
    const INT Initial = InitialIndex(Typed);
    if (Initial == NotKorean)
        return BeginsWith(Rest, 0, Composition + Back);
    // A lone initial consonant: any syllable that begins with it.
    if (Initial < PrecomposedSyllable)
        return (First == Typed || InBlock(First, FirstSyllable + SyllablesPerInitial * Initial, SyllablesPerInitial)) &&
               BeginsWith(Rest, 1, Back);
    const INT Index = Typed - FirstSyllable;
    if (Index % FinalCount == 0)
    {
        // Initial and vowel typed: any final, or a compound vowel built on ㅗ, ㅜ or ㅡ.
        const INT Open = Index / FinalCount;
        const INT Vowel = Open % VowelCount;
        if (InBlock(First, FirstSyllable + FinalCount * Open, FinalCount) && BeginsWith(Rest, 1, Back))
            return 1;
        if (Vowel == VowelO || Vowel == VowelU)
            return InBlock(First, FirstSyllable + FinalCount * (Open + 1), 3 * FinalCount);
        if (Vowel == VowelEu)
            return InBlock(First, FirstSyllable + FinalCount * (Open + 1), FinalCount);
        return 0;
    }
    if (First == Typed && BeginsWith(Rest, 1, Back))
        return 1;
    TCHAR OpenSyllable = 0;
    TCHAR Consonant = 0;
    TCHAR FirstDouble = 0;
    INT DoubleCount = 0;
    SplitFinalConsonant(Typed, OpenSyllable, Consonant, FirstDouble, DoubleCount);
    // The final may still grow into a double final.
    if (InBlock(First, FirstDouble, DoubleCount) && BeginsWith(Rest, 1, Back))
        return 1;
    // Or the final consonant moves on to begin the next syllable.
    const INT MovedInitial = InitialIndex(Consonant);
    return First == OpenSyllable && Rest.Len() >= 2 && MovedInitial < PrecomposedSyllable &&
           InBlock(Rest[1], FirstSyllable + SyllablesPerInitial * MovedInitial, SyllablesPerInitial) &&
           BeginsWith(Rest, 2, Back);
}
