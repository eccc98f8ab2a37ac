// The module entry and the chat keyword highlighter.
#include "ScriptEventsTest.h"

#include "Binding/ScriptUtil.h"

#include <dlfcn.h>

#include <vector>

namespace
{
// Underline is not set here, so the records that Search leaves alone show the structure's own
// default, 0 in the expected texts.
TextLinkInfo Piece(INT Kind, const TCHAR* Title, INT ID = 0)
{
    TextLinkInfo Link;
    Link.Kind = Kind;
    Link.Title = Title;
    Link.ID = ID;
    return Link;
}

// Each record as "kind:ID:underline:title".
std::vector<std::string> Describe(const TArray<TextLinkInfo>& Links)
{
    std::vector<std::string> Result;
    for (const TextLinkInfo& Link : Links)
        Result.push_back(std::to_string(Link.Kind) + ":" + std::to_string(Link.ID) + ":" +
                         std::to_string(Link.Underline) + ":" + Utf8(Link.Title));
    return Result;
}
}

TEST(ScriptUtilTest, SearchMarksEveryHit)
{
    struct FCase
    {
        const char* What;
        // The input stays const in the table; Search rewrites the list it is given, so the loop
        // hands it a TArray filled from this one.
        std::vector<TextLinkInfo> Links;
        const TCHAR* Keyword;
        INT Hits;
        std::vector<std::string> Expected;
    };
    // In the first row "xaby" splits into three: x and y keep kind 1 and ID 5, while the hit
    // becomes kind 3 with ID -1 and underline 2. A record of kind 2 is not split: it keeps its ID
    // and title, is underlined whole and counts as one hit, even with "ab" in it three times.
    const FCase Cases[] = {
        {"hit inside a plain record", {Piece(1, TEXT("xaby"), 5)}, TEXT("ab"), 1, {"1:5:0:x", "3:-1:2:ab", "1:5:0:y"}},
        {"the right part is searched again", {Piece(1, TEXT("abab"))}, TEXT("ab"), 2, {"3:-1:2:ab", "3:-1:2:ab"}},
        {"blank in the keyword skipped", {Piece(1, TEXT("xab"))}, TEXT("a b"), 1, {"1:0:0:x", "3:-1:2:ab"}},
        {"blank in the title kept in the hit", {Piece(1, TEXT("a b!"))}, TEXT("ab"), 1, {"3:-1:2:a b", "1:0:0:!"}},
        {"a link is underlined once", {Piece(2, TEXT("ab ab ab"), 9)}, TEXT("ab"), 1, {"2:9:2:ab ab ab"}},
        {"records after a split", {Piece(1, TEXT("ab")), Piece(2, TEXT("xab"), 3), Piece(1, TEXT(""))}, TEXT("ab"), 2,
         {"3:-1:2:ab", "2:3:2:xab", "1:0:0:"}},
        {"blanks only", {Piece(1, TEXT("a  b"))}, TEXT("  "), 0, {"1:0:0:a  b"}},
        {"letter case counts", {Piece(1, TEXT("AB"))}, TEXT("ab"), 0, {"1:0:0:AB"}},
        {"empty keyword", {Piece(1, TEXT("ab"))}, TEXT(""), 0, {"1:0:0:ab"}},
        {"a highlight is split again", {Piece(3, TEXT("xaby"), -1)}, TEXT("a"), 1,
         {"3:-1:0:x", "3:-1:2:a", "3:-1:0:by"}},
    };
    for (const FCase& Case : Cases)
    {
        TArray<TextLinkInfo> Links;
        for (const TextLinkInfo& Link : Case.Links)
            Links.AddItem(Link);
        // Search must run before Describe, since it returns the number of hits and leaves the
        // split records in Links.
        EXPECT_EQ(Search(Links, FString(Case.Keyword)), Case.Hits) << Case.What;
        EXPECT_EQ(Describe(Links), Case.Expected) << Case.What;
    }
}

TEST(ScriptUtilTest, SearchOnNoRecordsFindsNothing)
{
    TArray<TextLinkInfo> Links;
    EXPECT_EQ(Search(Links, FString(TEXT("ab"))), 0);
    EXPECT_EQ(Links.Num(), 0);
}

TEST(ScriptUtilTest, KeywordsCompareByLength)
{
    // The result is the difference of the lengths, 3 - 1 = 2 here and 0 - 2 = -2 below. The
    // letters play no part, so "AB" and "ab" compare as equal.
    EXPECT_EQ(CompareKeywordLength(FString(TEXT("abc")), FString(TEXT("a"))), 2);
    EXPECT_EQ(CompareKeywordLength(FString(), FString(TEXT("ab"))), -2);
    EXPECT_EQ(CompareKeywordLength(FString(TEXT("AB")), FString(TEXT("ab"))), 0);
}

TEST(ScriptUtilTest, TheModuleKnowsItsInstanceFromLoading)
{
    Dl_info Info;
    // dladdr finds the loaded module that contains DllMain and gives its base address, which the
    // instance handle must already equal before this test calls DllMain itself.
    ASSERT_TRUE(dladdr(reinterpret_cast<void*>(&DllMain), &Info));
    EXPECT_EQ(static_cast<void*>(GModuleInstance), Info.dli_fbase);

    const HINSTANCE Loaded = GModuleInstance;
    // Any value other than the real base will do, and the address of a local variable is one.
    HINSTANCE Other = reinterpret_cast<HINSTANCE>(&Info);
    EXPECT_EQ(DllMain(Other, DLL_PROCESS_DETACH, nullptr), 1);
    EXPECT_EQ(GModuleInstance, Other);
    // This call also puts the global handle back; without it, later tests in the process would see
    // the address of a local variable that is gone.
    EXPECT_EQ(DllMain(Loaded, DLL_PROCESS_ATTACH, nullptr), 1);
    EXPECT_EQ(GModuleInstance, Loaded);
}
