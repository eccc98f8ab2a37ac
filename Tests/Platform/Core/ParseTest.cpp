/*
 * Checks the readers that take command lines apart: ParseCommand and ParseToken consume text from
 * the front and move the caller's stream pointer, while Parse, ParseUBOOL and ParseParam search a
 * whole line and leave it where it is. They match keys and words whatever their case, and only
 * where a word starts. The return value tells whether something was found, apart from the value
 * read, so an empty or unreadable value still counts as found.
 */
#include "ExactText.h"
#include "Core.h"

#include <gtest/gtest.h>

TEST(ParseTest, ParseCommandMatchesWholeWordsAndMovesTheStreamOnlyOnAMatch)
{
    struct FCase
    {
        const TCHAR* Line;
        const TCHAR* Word;
        UBOOL bMatches;
        const TCHAR* Rest; // Where the stream stands afterwards.
    };
    // A letter, digit or underscore after the word continues it and prevents a match, Korean
    // letters included. A comma ends the word and stays in the stream, while blanks after a match
    // are skipped. Without a match even the leading blanks stay.
    const FCase Cases[] = {
        {TEXT("UI"), TEXT("UI"), TRUE, TEXT("")},
        {TEXT("UIDebug clear"), TEXT("UI"), FALSE, TEXT("UIDebug clear")},
        {TEXT("  uidebug   clear"), TEXT("UIDebug"), TRUE, TEXT("clear")},
        {TEXT("NewPetCome"), TEXT("NewPet"), FALSE, TEXT("NewPetCome")},
        {TEXT("Delgfxall"), TEXT("Delgfx"), FALSE, TEXT("Delgfxall")},
        {TEXT("Delgfx\tmovie name"), TEXT("DELGFX"), TRUE, TEXT("movie name")},
        {TEXT("group_ask x"), TEXT("group"), FALSE, TEXT("group_ask x")},
        {TEXT("zone2"), TEXT("zone"), FALSE, TEXT("zone2")},
        {TEXT("re,5"), TEXT("re"), TRUE, TEXT(",5")},
        {TEXT("매크로저장 my macro"), TEXT("매크로저장"), TRUE, TEXT("my macro")},
        {TEXT("매크로저장"), TEXT("매크로"), FALSE, TEXT("매크로저장")},
        {TEXT("ui"), TEXT("UIDebug"), FALSE, TEXT("ui")},
        {TEXT(""), TEXT("UI"), FALSE, TEXT("")},
        {TEXT("UI"), TEXT(""), FALSE, TEXT("UI")},
    };
    for (const FCase& Case : Cases)
    {
        const TCHAR* Stream = Case.Line;
        EXPECT_EQ(ParseCommand(&Stream, Case.Word), Case.bMatches) << FString(Case.Line).ToUtf8();
        EXPECT_TEXT_EQ(FString(Stream), Case.Rest) << FString(Case.Line).ToUtf8();
    }
    const TCHAR* Null = nullptr;
    EXPECT_FALSE(ParseCommand(&Null, TEXT("UI")));
}

TEST(ParseTest, CommandWordsAreMatchedInTurnOnTheRestOfTheLine)
{
    const TCHAR* Stream = TEXT("  TextCapture ON  chatlog");
    // A failed try leaves the stream alone, so a caller can test one command word after another on
    // the same text.
    EXPECT_FALSE(ParseCommand(&Stream, TEXT("Text")));
    EXPECT_TRUE(ParseCommand(&Stream, TEXT("textcapture")));
    EXPECT_FALSE(ParseCommand(&Stream, TEXT("OFF")));
    EXPECT_TRUE(ParseCommand(&Stream, TEXT("on")));
    EXPECT_TEXT_EQ(ParseToken(Stream, FALSE), TEXT("chatlog"));
}

TEST(ParseTest, ParseReadsTextValuesAfterTheirKey)
{
    const TCHAR* Line = TEXT("npcview ID=23812 name=\"Long Sword\" dump=a,b max=3 x=-4 empty= ");
    struct FCase
    {
        const TCHAR* Key;
        UBOOL bFound;
        const TCHAR* Value;
    };
    // An unquoted value ends at a blank or a comma, so dump= gives a. The key must start a word:
    // x= passes over the end of max=3 and reads -4, and d= is not found although ID= ends in it. A
    // missing key leaves the value untouched.
    const FCase Cases[] = {
        {TEXT("id="), TRUE, TEXT("23812")},
        {TEXT("NAME="), TRUE, TEXT("Long Sword")},
        {TEXT("dump="), TRUE, TEXT("a")},
        {TEXT("x="), TRUE, TEXT("-4")},
        {TEXT("empty="), TRUE, TEXT("")},
        {TEXT("var="), FALSE, TEXT("untouched")},
        {TEXT("d="), FALSE, TEXT("untouched")},
    };
    for (const FCase& Case : Cases)
    {
        FString Value(TEXT("untouched"));
        EXPECT_EQ(Parse(Line, Case.Key, Value), Case.bFound) << FString(Case.Key).ToUtf8();
        EXPECT_TEXT_EQ(Value, Case.Value) << FString(Case.Key).ToUtf8();
    }

    FString Path;
    // The var= inside getvar= is passed over.
    EXPECT_TRUE(Parse(TEXT("getvar=movie var=_root.a"), TEXT("var="), Path));
    EXPECT_TEXT_EQ(Path, TEXT("_root.a"));

    FString Unclosed;
    // Without a closing quote the value runs to the end of the text.
    EXPECT_TRUE(Parse(TEXT("msg=\"open end"), TEXT("msg="), Unclosed));
    EXPECT_TEXT_EQ(Unclosed, TEXT("open end"));
}

TEST(ParseTest, ParseReadsNumbersAfterTheirKey)
{
    const TCHAR* Line = TEXT("w=362 h=-5 s=1.5 big=99999999999 q=12345678901234 word=abc ReqAttendReward 3");

    INT Int = 7;
    EXPECT_TRUE(Parse(Line, TEXT("w="), Int));
    EXPECT_EQ(Int, 362);
    // 99999999999 does not fit an INT and is held at the largest one instead of wrapping.
    EXPECT_TRUE(Parse(Line, TEXT("big="), Int));
    EXPECT_EQ(Int, MAXINT);
    // Text that is no number reads as 0 but still counts as found, so the old value is
    // overwritten.
    EXPECT_TRUE(Parse(Line, TEXT("word="), Int));
    EXPECT_EQ(Int, 0);
    // A key need not end in an equals sign; the blank before the 3 is skipped.
    EXPECT_TRUE(Parse(Line, TEXT("ReqAttendReward"), Int));
    EXPECT_EQ(Int, 3);
    Int = 7;
    EXPECT_FALSE(Parse(Line, TEXT("flag="), Int));
    EXPECT_EQ(Int, 7);

    DWORD Unsigned = 0;
    // An unsigned value is held to its range at both ends: -5 becomes 0, and 12345678901234
    // becomes the largest DWORD.
    EXPECT_TRUE(Parse(Line, TEXT("h="), Unsigned));
    EXPECT_EQ(Unsigned, 0u);
    EXPECT_TRUE(Parse(Line, TEXT("q="), Unsigned));
    EXPECT_EQ(Unsigned, 0xFFFFFFFFu);

    FLOAT Float = 0.0f;
    EXPECT_TRUE(Parse(Line, TEXT("S="), Float));
    EXPECT_EQ(Float, 1.5f);

    SQWORD Int64 = 0;
    EXPECT_TRUE(Parse(Line, TEXT("q="), Int64));
    EXPECT_EQ(Int64, 12345678901234LL);
}

TEST(ParseTest, ParseUBOOLReadsWordsAndNumbers)
{
    struct FCase
    {
        const TCHAR* Line;
        UBOOL Expected;
    };
    const FCase Cases[] = {
        {TEXT("Voice=true"), TRUE}, {TEXT("Voice=ON"), TRUE},   {TEXT("Voice=yes"), TRUE}, {TEXT("Voice=1"), TRUE},
        {TEXT("Voice=5,x"), TRUE},  {TEXT("Voice=False"), FALSE}, {TEXT("Voice=off"), FALSE}, {TEXT("Voice=no"), FALSE},
        {TEXT("Voice=0"), FALSE},   {TEXT("Voice=maybe"), FALSE}, {TEXT("Voice="), FALSE},
    };
    for (const FCase& Case : Cases)
    {
        // 2 is neither TRUE nor FALSE, so a value that was not written would show. Unknown words
        // and an empty value are written as FALSE.
        UBOOL Value = 2;
        EXPECT_TRUE(ParseUBOOL(Case.Line, TEXT("Voice="), Value)) << FString(Case.Line).ToUtf8();
        EXPECT_EQ(Value, Case.Expected) << FString(Case.Line).ToUtf8();
    }
    UBOOL Untouched = 2;
    EXPECT_FALSE(ParseUBOOL(TEXT("PlayUntilEnd=1"), TEXT("Voice="), Untouched));
    EXPECT_EQ(Untouched, 2u);
}

TEST(ParseTest, ParseTokenReadsBlankSeparatedAndQuotedTokens)
{
    // With TRUE as the last argument, a backslash inside quotes keeps the next quote or backslash
    // as part of the token.
    const TCHAR* Stream = TEXT("  movie  \"say \\\"hi\\\" \\\\ now\" \"\" last");
    FString Token;
    EXPECT_TRUE(ParseToken(Stream, Token, TRUE));
    EXPECT_TEXT_EQ(Token, TEXT("movie"));
    EXPECT_TRUE(ParseToken(Stream, Token, TRUE));
    EXPECT_TEXT_EQ(Token, TEXT("say \"hi\" \\ now"));
    // An empty pair of quotes is a token, and only the return value tells it from the end of the
    // text, where Token is emptied too.
    EXPECT_TRUE(ParseToken(Stream, Token, TRUE));
    EXPECT_TRUE(Token.IsEmpty());
    EXPECT_TEXT_EQ(ParseToken(Stream, FALSE), TEXT("last"));
    EXPECT_FALSE(ParseToken(Stream, Token, TRUE));
    EXPECT_TRUE(Token.IsEmpty());
    EXPECT_TRUE(ParseToken(Stream, FALSE).IsEmpty());

    const TCHAR* Raw = TEXT("\"a\\\"b\" c");
    EXPECT_TEXT_EQ(ParseToken(Raw, FALSE), TEXT("a\\"));
    EXPECT_TEXT_EQ(FString(Raw), TEXT("b\" c"));

    const TCHAR* Unclosed = TEXT("  \"no end");
    EXPECT_TEXT_EQ(ParseToken(Unclosed, FALSE), TEXT("no end"));
    EXPECT_EQ(*Unclosed, 0);

    const TCHAR* Null = nullptr;
    EXPECT_FALSE(ParseToken(Null, Token, FALSE));
}

TEST(ParseTest, ParseParamFindsASwitchAsAWordOfItsOwn)
{
    struct FCase
    {
        const TCHAR* CommandLine;
        UBOOL Expected;
    };
    // The switch may follow the start of the line or a blank, with at most one dash between. A
    // second dash or a letter before the dash rules it out, as does a letter right after the name.
    const FCase Cases[] = {
        {TEXT("-SILENTBUILD"), TRUE},
        {TEXT("game.exe silentbuild"), TRUE},
        {TEXT("ACCOUNT=a -SilentBuild PASSWORD=b"), TRUE},
        {TEXT("-SILENTBUILDX"), FALSE},
        {TEXT("X-SILENTBUILD"), FALSE},
        {TEXT("--SILENTBUILD"), FALSE},
        {TEXT("SILENT BUILD"), FALSE},
        {TEXT(""), FALSE},
        {nullptr, FALSE},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(ParseParam(Case.CommandLine, TEXT("SILENTBUILD")), Case.Expected) << FString(Case.CommandLine).ToUtf8();
    // An empty name is not found, even behind a lone dash.
    EXPECT_FALSE(ParseParam(TEXT("-"), TEXT("")));
}
