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
