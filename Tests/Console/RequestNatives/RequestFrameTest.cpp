// What every request native shares: no console means no request, 64-bit halves are joined
// unsigned, list texts warn once per missing key and refuse counts that no text could hold.
#include "RequestNativesTest.h"

#include "Log.h"

class RequestFrameTest : public RequestNativesTest
{
};

TEST_F(RequestFrameTest, WithoutAConsoleEveryPathSendsNothing)
{
    const struct
    {
        const TCHAR* Native;
        FArguments Arguments;
    } Cases[] = {
        {TEXT("RequestHennaEquip"), Ints({5})},
        {TEXT("RequestWarehouseDeposit"), Text(TEXT("num=1 dbID0=7 count0=1"))},
        {TEXT("RequestTargetCancel"), {}},
        {TEXT("RequestJoinCuriousHouse"), {}},
        {TEXT("RequestPledgeItemBuy"), Ints({7, 3})},
        {TEXT("RequestSetPostEffect"), Ints({1, 2})},
        {TEXT("RequestLogin"), [](FScriptCall& Call) { Call.String(TEXT("a")).String(TEXT("b")).Int(0); }},
    };
    NConsoleWnd* const Kept = GConsoleWnd;
    GConsoleWnd = nullptr;
    for (const auto& Case : Cases)
        Run(Case.Native, Case.Arguments);
    GConsoleWnd = Kept;
    EXPECT_EQ(Network().GetRequests().Num(), 0);
    EXPECT_EQ(Engine.PostEffectCalls.Num(), 0);
}

TEST_F(RequestFrameTest, Int64HalvesJoinWithTheLowHalfUnsigned)
{
    const struct
    {
        INT High;
        INT Low;
        const TCHAR* Joined;
    } Cases[] = {
        {1, 5, TEXT("4294967301")},
        {0, -1, TEXT("4294967295")},
        {-1, -1, TEXT("-1")},
        {0, 0, TEXT("0")},
    };
    for (const auto& Case : Cases)
    {
        FINT64 Count;
        Count.HighValue = Case.High;
        Count.LowValue = Case.Low;
        Run(TEXT("RequestWithDrawPremiumItem"), [&](FScriptCall& Call) { Call.Int(3).Struct(Count); });
        EXPECT_TEXT_EQ(Sent(), TArray<FString>{FString(TEXT("RequestWithDrawPremiumItem 3|")) + Case.Joined});
    }
}

TEST_F(RequestFrameTest, AMissingListKeySendsZeroAndIsWarnedOnce)
{
    GQvShowUIScriptDebugInfo = 1;
    FLogCapture Log;
    Run(TEXT("RequestSetSeed"), Text(TEXT("SeedCnt=1 SeedID0=5 TomorrowPrice0=\x7F" "900\x7F")));
    EXPECT_TEXT_EQ(Sent(), TArray<FString>{TEXT("RequestSetSeed 0|1|5|0|900")});
    TArray<FString> Warnings;
    for (const FLogCapture::FLine& Line : Log.Lines())
        if (Line.Text.InStr(TEXT("Mismatch param")) >= 0)
            Warnings.AddItem(Line.Text);
    ASSERT_EQ(Warnings.Num(), 2);
    EXPECT_GE(Warnings[0].InStr(TEXT("keyword(ManorID)")), 0);
    EXPECT_GE(Warnings[1].InStr(TEXT("keyword(TomorrowSalesVolume0)")), 0);
    appResetHostGlobals();
}

TEST_F(RequestFrameTest, ACountNoTextCouldHoldIsRefused)
{
    const TCHAR* const Texts[] = {
        TEXT("num=2000000000 dbID0=1 count0=1"),
        TEXT("num=4 dbID0=1 count0=1"),
    };
    for (const TCHAR* Text : Texts)
    {
        FLogCapture Log;
        Run(TEXT("RequestWarehouseDeposit"), RequestNativesTest::Text(Text));
        EXPECT_EQ(Network().GetRequests().Num(), 0) << Utf8(Text);
        EXPECT_TRUE(Log.Contains(TEXT("List text: count num="))) << Utf8(Text);
    }
    Run(TEXT("RequestMultiSellChoose"), Text(TEXT("EnsoulOptionNum_2=99999")));
    EXPECT_EQ(Network().GetRequests().Num(), 0);
}
