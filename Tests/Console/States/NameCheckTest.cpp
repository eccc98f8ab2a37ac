/*
 * Checks the rules for nicknames, character names and clan names, together with the word filter
 * and the text for buff times. The fixture defines one filtered word, its replacement, one NPC
 * name and two system messages, and the tests run tables of names at and just beyond each limit.
 * Each kind of name is measured in its own way, so the same text can pass one check and fail
 * another.
 */
#include "StatesTest.h"

#include "RepeatText.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "WinLocale.h"

namespace
{
const TCHAR* const Ga = TEXT("\uAC00"); // one Hangul syllable: one character, two display units
const TCHAR* const Eacute = TEXT("\u00E9"); // one accented Latin letter
}

class NameCheckTest : public StatesTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the lines after it work on the game data and the
        // listener.
        StatesTest::SetUp();
        // Message 80 answers a nickname that is too wide, 204 one that contains a filtered word.
        DefineMessages({80, 204});
        GQvGameData->AddFilteredWord(TEXT("BadWord"));
        GQvGameData->SetFilterReplacement(TEXT("***"));
        GQvGameData->SetNpcData(1, FQvNpcData{TEXT("Gatekeeper"), 0});
        Listen({ScriptMessage});
    }
};

TEST_F(NameCheckTest, NicknamesAreCheckedForWordsAndWidth)
{
    struct FCase
    {
        FString Name;
        INT bValid;
        // -1 stands for no message shown.
        INT ShownMessage;
    };
    // The limit is 16 display units: 16 letters or 8 syllables fit, while 9 syllables make 18. An
    // empty nickname is accepted, unlike an empty character or clan name.
    const FCase Cases[] = {
        {FString(), 1, -1},
        {RepeatText(TEXT("a"), 16), 1, -1},
        {RepeatText(Ga, 8), 1, -1},
        {RepeatText(Ga, 9), 0, 80},
        {TEXT("myBADWORDname"), 0, 204},
    };
    for (const FCase& Case : Cases)
    {
        Events.Empty();
        // The check gets a copy, so the comparison below can show that it leaves the typed text as
        // it was.
        FString Typed = Case.Name;
        EXPECT_EQ(NWndUtil::IsValidNickname(Typed), Case.bValid) << Case.Name.ToUtf8();
        EXPECT_TEXT_EQ(Typed, Case.Name);
        EXPECT_EQ(ShownMessages(), Case.ShownMessage < 0 ? TArray<INT>() : TArray<INT>{Case.ShownMessage});
    }
}

TEST_F(NameCheckTest, CharacterNamesMustBeUsableAndNarrowEnough)
{
    struct FCase
    {
        FString Name;
        INT LanguageType;
        INT bValid;
    };
    // Language type 5 has a lower limit: six syllables (12 units) pass and seven (14) fail, where
    // type 0 allows eight. The last two names fit but match the NPC name and the filtered word
    // regardless of case.
    const FCase Cases[] = {
        {FString(), 0, 0},
        {RepeatText(TEXT("b"), 16), 0, 1},
        {RepeatText(TEXT("b"), 17), 0, 0},
        {RepeatText(Ga, 8), 0, 1},
        {RepeatText(Ga, 9), 0, 0},
        {RepeatText(Ga, 6), 5, 1},
        {RepeatText(Ga, 7), 5, 0},
        {TEXT("gateKEEPER"), 0, 0},
        {TEXT("xbadwordx"), 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        GLanguageType = Case.LanguageType;
        EXPECT_EQ(NWndUtil::CheckCharacterName(Case.Name), Case.bValid) << Case.Name.ToUtf8();
    }
}

// A clan name's length is its byte count in the system's ANSI code page: accented Latin letters
// take a byte each in code page 1252, Hangul syllables two each in code page 949.
TEST_F(NameCheckTest, ClanNamesAreMeasuredInTheSystemsAnsiCodePage)
{
    struct FResetLocale
    {
        // Runs on every way out of the test, so the code page set in the loop does not reach later
        // tests.
        ~FResetLocale() { Win32Stub_ResetLocale(); }
    } ResetLocale;
    struct FCase
    {
        FString Name;
        UINT CodePage;
        INT bValid;
    };
    // Nine accented letters take 9 bytes here but would take 18 in UTF-8, so they tell the two
    // measures apart. The last name has only 13 bytes and is refused for its characters.
    const FCase Cases[] = {
        {FString(), 1252, 0},
        {RepeatText(TEXT("c"), 16), 1252, 1},
        {RepeatText(TEXT("c"), 17), 1252, 0},
        {RepeatText(Eacute, 9), 1252, 1},
        {RepeatText(Eacute, 16), 1252, 1},
        {RepeatText(Ga, 8), 949, 1},
        {RepeatText(Ga, 9), 949, 0},
        {TEXT("Salt & Pepper"), 1252, 0},
    };
    for (const FCase& Case : Cases)
    {
        Win32Stub_SetAnsiCodePage(Case.CodePage);
        EXPECT_EQ(NWndUtil::CheckClanName(Case.Name), Case.bValid) << Case.Name.ToUtf8() << " in " << Case.CodePage;
    }
}

TEST_F(NameCheckTest, UsableNamesAndDelimiters)
{
    EXPECT_EQ(Console->CheckUsableName(TEXT("gatekeeper")), 0);
    EXPECT_EQ(Console->CheckUsableName(TEXT("Wanderer")), 1);
    EXPECT_EQ(NConsoleWnd::CheckHTMLDelimiterChar(FString()), 1);
    EXPECT_EQ(NConsoleWnd::CheckHTMLDelimiterChar(TEXT("a&b")), 0);
    FString Text = TEXT("a BadWord and badword");
    // Edits the text in place, replacing both spellings, and returns 1.
    EXPECT_EQ(Console->FilterObsceneString(Text), 1);
    EXPECT_TEXT_EQ(Text, TEXT("a *** and ***"));
}

TEST_F(NameCheckTest, ToppingBuffTimesNameTheUnitsThatAreNotZero)
{
    GQvGameData->SetSystemString(1109, TEXT("d"));
    GQvGameData->SetSystemString(1110, TEXT("h"));
    GQvGameData->SetSystemString(1111, TEXT("m"));
    FQvSystemMsgData LessThanMinute;
    LessThanMinute.Format = TEXT("under $s1m");
    GQvGameData->SetSystemMsgData(4360, LessThanMinute);
    struct FCase
    {
        SQWORD Seconds;
        const TCHAR* Expected;
    };
    // 90061 seconds are 86400 + 3600 + 60 + 1, and the last second is dropped. Days and hours
    // bring their own trailing space even when nothing follows. The last case is 2,592,000,000
    // seconds, beyond a signed 32-bit integer, hence the LL.
    for (const FCase Case : {FCase{59, TEXT("under 1m")}, FCase{60, TEXT("1m")}, FCase{3600, TEXT("1h ")},
                             FCase{90061, TEXT("1d 1h 1m")}, FCase{86400LL * 30000, TEXT("30000d ")}})
        EXPECT_TEXT_EQ(NWndUtil::MakeToppingBuffTimeStr(Case.Seconds), Case.Expected) << Case.Seconds;
}
