#include "ExactText.h"
#include "FoldedNameMap.h"
#include "Globals.h"

#include <gtest/gtest.h>

namespace
{
struct FFoldCase
{
    const TCHAR* A;
    const TCHAR* B;
    INT LanguageType;
};

// The map's keys must compare exactly as FString's == does, and keys that compare equal must
// hash alike, or a lookup by a differently spelled name would miss.
TEST(FoldedNameMapTest, KeysCompareAndHashLikeFStringEquality)
{
    const FFoldCase Cases[] = {
        {TEXT("QvUI.Frames.Left"), TEXT("QvUI.Frames.Left"), 0},
        {TEXT("QvUI.Frames.Left"), TEXT("qvui.FRAMES.left"), 0},
        {TEXT("QvUI.Frames.Left"), TEXT("QvUI.Frames.Lef"), 0},
        {TEXT("QvUI.Frames.Left"), TEXT("QvUI.Frames.Righ"), 0},
        {TEXT(""), TEXT(""), 0},
        {TEXT("A@[Z"), TEXT("a`{z"), 0}, // only letters fold, not their neighbours 0x20 apart
        {TEXT("Окно_1"), TEXT("ОКНО_1"), 0},
        {TEXT("Окно_1"), TEXT("ОКНО_1"), 8},
        {TEXT("Окно_1"), TEXT("окно_1"), 9},
        {TEXT("ёж"), TEXT("ЁЖ"), 8}, // ё lies outside the folded range
    };
    const FFoldedNameHash Hash;
    const FFoldedNameEqual Equal;
    for (const FFoldCase& Case : Cases)
    {
        appResetHostGlobals();
        GLanguageType = Case.LanguageType;
        const FString A(Case.A);
        const FString B(Case.B);
        const bool bExpected = A == B;
        SCOPED_TRACE(A.ToUtf8() + " / " + B.ToUtf8() + " language " + std::to_string(Case.LanguageType));
        EXPECT_EQ(Equal(A, B), bExpected);
        EXPECT_EQ(Equal(A.View(), B), bExpected);
        if (bExpected)
        {
            EXPECT_EQ(Hash(A), Hash(B.View()));
        }
    }
    appResetHostGlobals();
}

// Characters 0x20 apart that are not a letter and its capital stay apart in the hash, in a word
// of four ASCII characters, in a shorter text and beside a character beyond ASCII: a file of names
// differing only in them would otherwise put them all in one bucket.
TEST(FoldedNameMapTest, OnlyLettersFoldInTheHash)
{
    const TCHAR* Pairs[][2] = {
        {TEXT("K@@@"), TEXT("K```")},          {TEXT("[S]"), TEXT("{S}")}, {TEXT("a_b\\"), TEXT("a\x7F" "b|")},
        {TEXT("^^"), TEXT("~~")},              {TEXT("1"), TEXT("\x11")},  {TEXT("Ок@"), TEXT("Ок`")},
    };
    appResetHostGlobals();
    for (const auto& Pair : Pairs)
    {
        SCOPED_TRACE(FString(Pair[0]).ToUtf8() + " / " + FString(Pair[1]).ToUtf8());
        ASSERT_FALSE(FString(Pair[0]) == FString(Pair[1]));
        EXPECT_NE(appFoldedHash(appNameView(Pair[0])), appFoldedHash(appNameView(Pair[1])));
    }
}

struct FHashValueCase
{
    const TCHAR* Text;
    SIZE_T Count;
    QWORD Hash;
};

// The hash of a text is fixed: a table's bucket order depends on it. The cases cover texts shorter
// than one four-character word, whole words, one to three characters after the last word, letters
// beyond ASCII in a word and after the last one, and a view ending inside a longer text.
TEST(FoldedNameMapTest, TheHashOfATextIsItsOwnAndFixed)
{
    const FHashValueCase Cases[] = {
        {TEXT(""), 0, 0x0000000000000000ull},
        {TEXT("a"), 1, 0xcf5b6a92df4c279full},
        {TEXT("Ab"), 2, 0x7185a935b8169dafull},
        {TEXT("aBc"), 3, 0x1b71fd72d7365c32ull},
        {TEXT("QvUI"), 4, 0xd8e3c88564b9aacbull},
        {TEXT("QvUI.F"), 6, 0x1c30129465edfdd3ull},
        {TEXT("QvUI.Frames.Lef"), 15, 0x640b8bc09f94abe9ull},
        {TEXT("QvUI.Frames.Left"), 16, 0xa729679b8d2b4791ull},
        {TEXT("QvUI.Frames.Left"), 5, 0x8ca933425c2a4759ull},
        {TEXT("Окно_1"), 6, 0x7087ac59ac76f69cull},
        {TEXT("ab_Ок"), 5, 0x754dabfbce242438ull},
    };
    appResetHostGlobals();
    for (const FHashValueCase& Case : Cases)
    {
        const std::u16string_view Text(Case.Text, Case.Count);
        SCOPED_TRACE(FString(Text).ToUtf8());
        EXPECT_EQ(appFoldedHash(Text), Case.Hash);
    }
}

TEST(FoldedNameMapTest, ABareTextFindsTheKeyWhateverItsCase)
{
    TFoldedNameMap<INT> Map;
    Map[FString(TEXT("Default.BlackTexture"))] = 1;
    Map[FString(TEXT("DEFAULT.blacktexture"))] = 2; // the same key: the value is replaced
    Map[FString(TEXT("Default.WhiteTexture"))] = 3;

    EXPECT_EQ(Map.size(), 2u);
    EXPECT_EQ(FindFoldedName(Map, appNameView(TEXT("default.BLACKTEXTURE"))), 2);
    EXPECT_EQ(FindFoldedName(Map, appNameView(TEXT("Default.WhiteTexture"))), 3);
    EXPECT_EQ(FindFoldedName(Map, appNameView(TEXT("Default.GrayTexture"))), 0);
    EXPECT_EQ(FindFoldedName(Map, appNameView(nullptr)), 0);
    // The first spelling of a key stays.
    EXPECT_TEXT_EQ(Map.find(appNameView(TEXT("default.blacktexture")))->first, TEXT("Default.BlackTexture"));
}
}
