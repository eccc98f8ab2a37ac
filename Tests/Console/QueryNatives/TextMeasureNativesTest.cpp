// The text measurement and time natives against the fixed-advance test font (10 pixels a
// character, lines 12 high): sizes in a named and the default font, the pieces of a split text,
// the local clock, a time's calendar parts and the duration texts.
#include "ScopedTimeZone.h"
#include "Script.h"
#include "TestScripts.h"
#include "TextTest.h"
#include "Time.h"
#include "Binding/ScriptStructsClientData.h"
#include "Binding/UIScript.h"

#include <functional>

class TextMeasureNativesTest : public FTextTest
{
protected:
    using FArguments = std::function<void(FScriptCall&)>;

    void SetUp() override
    {
        FTextTest::SetUp();
        Script = Scripts.Add(UUIScript::StaticClass());
    }

    void TearDown() override
    {
        Scripts.DeleteAll();
        appUseRealClock();
        FTextTest::TearDown();
    }

    FString CallText(const TCHAR* Native, const FArguments& Arguments = {})
    {
        FScriptCall Run;
        if (Arguments)
            Arguments(Run);
        FString Result(TEXT("unwritten"));
        EXPECT_TRUE(Run.Run(Script, Native, &Result)) << Utf8(Native);
        EXPECT_EQ(Run.StoppedAt(), Run.EndOfCall()) << Utf8(Native);
        return Result;
    }

    // Runs a size native with the arguments before its two out-parameters; width and height.
    std::pair<INT, INT> Size(const TCHAR* Native, const FArguments& Arguments)
    {
        INT Width = -7;
        INT Height = -7;
        FScriptCall Run;
        Arguments(Run);
        Run.Variable(Width).Variable(Height);
        EXPECT_TRUE(Run.Run(Script, Native)) << Utf8(Native);
        return {Width, Height};
    }

    FString Next(INT Width)
    {
        return CallText(TEXT("NextStringWithWidth"), [Width](FScriptCall& Call) { Call.Int(Width); });
    }

    FTestScripts Scripts;
    UUIScript* Script = nullptr;
};

TEST_F(TextMeasureNativesTest, TextsAreMeasuredInTheNamedOrTheDefaultFont)
{
    const auto Named = [](const TCHAR* Text, const TCHAR* Font) {
        return [=](FScriptCall& Call) { Call.String(Text).String(Font); };
    };
    EXPECT_EQ(Size(TEXT("GetTextSize"), Named(TEXT("abc"), TEXT("Fixed"))), std::make_pair(30, 12));
    EXPECT_EQ(Size(TEXT("GetTextSize"), Named(TEXT("abc"), TEXT("NoSuchFont"))), std::make_pair(0, 0));
    EXPECT_EQ(Size(TEXT("GetTextSize"), Named(TEXT(""), TEXT("Fixed"))).first, 0);
    const auto Default = [](const TCHAR* Text) { return [=](FScriptCall& Call) { Call.String(Text); }; };
    EXPECT_EQ(Size(TEXT("GetTextSizeDefault"), Default(TEXT("abcd"))), std::make_pair(40, 12));
}

TEST_F(TextMeasureNativesTest, ASplitTextComesOutPieceByPiece)
{
    EXPECT_TEXT_EQ(FString(NCGDevice::DivideStringWithWidth(TEXT("ab\ncd"), 100)), FString(TEXT("ab\n")));
    EXPECT_TEXT_EQ(Next(100), FString(TEXT("cd")));
    EXPECT_TEXT_EQ(Next(100), FString());
    EXPECT_TEXT_EQ(Next(100), FString());

    EXPECT_TEXT_EQ(FString(NCGDevice::DivideStringWithWidth(TEXT("abcdefgh"), 25)), FString(TEXT("ab")));
    // Narrower than the next character: nothing, and the read position stays.
    EXPECT_TEXT_EQ(Next(5), FString());
    EXPECT_TEXT_EQ(Next(25), FString(TEXT("cd")));
    // A negative width is taken unsigned: it never ends a piece by width.
    EXPECT_TEXT_EQ(Next(-1), FString(TEXT("efgh")));

    // The native that starts a split takes its width the same way.
    const auto Divide = [this](const TCHAR* Text, INT Width) {
        return CallText(TEXT("DivideStringWithWidth"), [=](FScriptCall& Call) { Call.String(Text).Int(Width); });
    };
    EXPECT_TEXT_EQ(Divide(TEXT("abcdefgh"), 25), FString(TEXT("ab")));
    EXPECT_TEXT_EQ(Next(35), FString(TEXT("cde")));
    EXPECT_TEXT_EQ(Divide(TEXT("abcdefgh"), -1), FString(TEXT("abcdefgh")));
    EXPECT_TEXT_EQ(Next(-1), FString());
    EXPECT_TEXT_EQ(Divide(TEXT("ab\ncd"), -20), FString(TEXT("ab\n")));
    EXPECT_TEXT_EQ(Next(100), FString(TEXT("cd")));
}

// With word wrapping a piece that overflows is cut at the last blank it holds, even when the
// overflowing character is itself a blank; the next piece begins with that blank.
TEST_F(TextMeasureNativesTest, AnOverflowingPieceIsCutAtTheLastBlankItHolds)
{
    GEnglishCountry = 1;
    const auto Divide = [](FScriptCall& Call) { Call.String(TEXT("x\nab cd ef")).Int(55); };
    EXPECT_TEXT_EQ(CallText(TEXT("DivideStringWithWidth"), Divide), FString(TEXT("x\n")));
    EXPECT_TEXT_EQ(Next(55), FString(TEXT("ab")));
    EXPECT_TEXT_EQ(Next(55), FString(TEXT(" cd")));
    EXPECT_TEXT_EQ(Next(55), FString(TEXT(" ef")));
    EXPECT_TEXT_EQ(Next(55), FString());
}

TEST_F(TextMeasureNativesTest, TheClockAndATimesCalendarPartsAreLocal)
{
    FScopedTimeZone Zone("UTC");
    appUseFakeClock(0.0, 13 * 3600 + 5 * 60 + 7);
    EXPECT_TEXT_EQ(CallText(TEXT("GetTimeString")), FString(TEXT("13:05:07")));

    const auto Parts = [&](INT Time) {
        FQvUITime Out;
        Out.Year = -1;
        FScriptCall Run;
        Run.Int(Time).Variable(Out);
        EXPECT_TRUE(Run.Run(Script, TEXT("GetTimeStruct")));
        return Out;
    };
    EXPECT_EQ(Parts(0).Year, -1);
    // 1 March 1971, 10:20:30, a Monday, day 59 of the year.
    const FQvUITime March = Parts((365 + 59) * 86400 + 10 * 3600 + 20 * 60 + 30);
    EXPECT_EQ(March.Year, 1971);
    EXPECT_EQ(March.Month, 3);
    EXPECT_EQ(March.Day, 1);
    EXPECT_EQ(March.Hour, 10);
    EXPECT_EQ(March.Min, 20);
    EXPECT_EQ(March.Sec, 30);
    EXPECT_EQ(March.DayOfWeek, 1);
    EXPECT_EQ(March.DayOfYear, 59);
}

TEST_F(TextMeasureNativesTest, DurationsUseTheGameDatasUnitWords)
{
    GQvGameData->SetSystemString(1109, TEXT("d"));
    GQvGameData->SetSystemString(1110, TEXT("h"));
    GQvGameData->SetSystemString(1111, TEXT("m"));
    GQvGameData->SetSystemString(2001, TEXT("s"));
    FQvSystemMsgData LessThanMinute;
    LessThanMinute.Format = TEXT("under $s1 minute");
    GQvGameData->SetSystemMsgData(4360, LessThanMinute);
    const struct
    {
        const TCHAR* Native;
        INT Seconds;
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("MakeBuffTimeStr"), 90061, TEXT("1d")},
        {TEXT("MakeBuffTimeStr"), 3661, TEXT("1h")},
        {TEXT("MakeBuffTimeStr"), 61, TEXT("1m")},
        {TEXT("MakeBuffTimeStr"), 59, TEXT("59s")},
        {TEXT("MakeTimeStr"), 59, TEXT("0d 0h 0m")},
        {TEXT("MakeTimeStr"), 90061, TEXT("1d 1h 1m")},
        {TEXT("MakeToppingBuffTimeStr"), 3600, TEXT("1h ")},
        {TEXT("MakeToppingBuffTimeStr"), 90060, TEXT("1d 1h 1m")},
        {TEXT("MakeToppingBuffTimeStr"), 30, TEXT("under 1 minute")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_TEXT_EQ(CallText(Case.Native, [&](FScriptCall& Call) { Call.Int(Case.Seconds); }), FString(Case.Expected))
            << Utf8(Case.Native) << " " << Case.Seconds;
    }
}
