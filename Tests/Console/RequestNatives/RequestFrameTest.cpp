// What every request native shares: no console means no request, 64-bit halves are joined
// unsigned, list texts warn once per missing key and send 0 for it, also for the elements of a
// count larger than the text holds.
#include "RequestNativesTest.h"

#include "Log.h"

// These tests pick a few request natives to check behaviour that doesn't belong to one of them.
// They run a native by name with Run, then read the requests with Sent or straight from the
// network object. Tests of missing keys also capture the log while the native runs, and
// MissingKeyWarnings filters out the lines that matter so that other log output can't upset the
// counts.
class RequestFrameTest : public RequestNativesTest
{
protected:
    // The warnings of missing parameter keys among the captured lines, in order.
    static TArray<FString> MissingKeyWarnings(const FLogCapture& Log)
    {
        TArray<FString> Warnings;
        // InStr gives -1 when the text isn't found, so a match at position 0 counts as well.
        for (const FLogCapture::FLine& Line : Log.Lines())
            if (Line.Text.InStr(TEXT("Mismatch param")) >= 0)
                Warnings.AddItem(Line.Text);
        return Warnings;
    }
};

TEST_F(RequestFrameTest, WithoutAConsoleEveryPathSendsNothing)
{
    // The rows mix natives with plain values, a list text, strings and no arguments at all.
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
    // The console pointer is global, so it is kept and put back before the checks; tear-down and
    // later tests need it again.
    NConsoleWnd* const Kept = GConsoleWnd;
    GConsoleWnd = nullptr;
    for (const auto& Case : Cases)
        Run(Case.Native, Case.Arguments);
    GConsoleWnd = Kept;
    EXPECT_EQ(Network().GetRequests().Num(), 0);
    // The post effect goes to the engine and not to the network, so its calls are counted
    // separately.
    EXPECT_EQ(Engine.PostEffectCalls.Num(), 0);
}

TEST_F(RequestFrameTest, Int64HalvesJoinWithTheLowHalfUnsigned)
{
    // The value is High * 4294967296 plus Low read as unsigned. For 0 and -1 that gives
    // 4294967295, where a signed low half would give -1. For -1 and -1 it is -4294967296 +
    // 4294967295 = -1.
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
    // ManorID and TomorrowSalesVolume0 are missing, so the request has 0 in first and fourth
    // place, and the two warnings come in that reading order.
    Run(TEXT("RequestSetSeed"), Text(TEXT("SeedCnt=1 SeedID0=5 TomorrowPrice0=\x7F" "900\x7F")));
    EXPECT_TEXT_EQ(Sent(), TArray<FString>{TEXT("RequestSetSeed 0|1|5|0|900")});
    const TArray<FString> Warnings = MissingKeyWarnings(Log);
    // The lines below index into the array, so the test has to stop if there are fewer warnings.
    ASSERT_EQ(Warnings.Num(), 2);
    EXPECT_GE(Warnings[0].InStr(TEXT("keyword(ManorID)")), 0);
    EXPECT_GE(Warnings[1].InStr(TEXT("keyword(TomorrowSalesVolume0)")), 0);
    appResetHostGlobals();
}

TEST_F(RequestFrameTest, ACountBeyondTheTextSendsZerosAndWarnsForEachMissingKey)
{
    GQvShowUIScriptDebugInfo = 1;
    // Three deposits of two values make six, of which the text holds the first two: four zeros and
    // four warnings. A refund has one value per item, so num=2 without any index gives two of
    // each.
    const struct
    {
        const TCHAR* Native;
        const TCHAR* Text;
        const TCHAR* Expected;
        std::initializer_list<const TCHAR*> MissingKeys;
    } Cases[] = {
        {TEXT("RequestWarehouseDeposit"), TEXT("num=3 dbID0=1 count0=5"), TEXT("RequestWarehouseDeposit 3|1|5|0|0|0|0"),
         {TEXT("dbID1"), TEXT("count1"), TEXT("dbID2"), TEXT("count2")}},
        {TEXT("RequestRefundItem"), TEXT("merchant=9 num=2"), TEXT("RequestRefundItem 9|2|0|0"),
         {TEXT("index_0"), TEXT("index_1")}},
    };
    for (const auto& Case : Cases)
    {
        // A capture per case keeps the first case's four warnings out of the second one's count.
        FLogCapture Log;
        Run(Case.Native, Text(Case.Text));
        EXPECT_TEXT_EQ(Sent(), TArray<FString>{Case.Expected}) << Utf8(Case.Native);
        const TArray<FString> Warnings = MissingKeyWarnings(Log);
        ASSERT_EQ(Warnings.Num(), static_cast<INT>(Case.MissingKeys.size())) << Utf8(Case.Native);
        INT Index = 0;
        for (const TCHAR* Key : Case.MissingKeys)
            EXPECT_GE(Warnings[Index++].InStr(FString::Printf(TEXT("keyword(%s)"), Key)), 0) << Utf8(Key);
    }
    appResetHostGlobals();
}
