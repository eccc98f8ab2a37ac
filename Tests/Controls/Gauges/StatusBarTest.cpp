// The status bar: the fill, warning and regeneration for tables of values, the value and title
// texts, scale marks, and the natives of its handle and its API.
#include "GaugesTest.h"

#include "GameData.h"
#include "Log.h"
#include "Time.h"
#include "Controls/NCStatusBarCtrl.h"
#include "Handles/UStatusBarHandle.h"
#include "Loader/XMLUIManager.h"

namespace
{
// The middle piece of the fill. No test sets a fill texture, so this name has to match the one the
// control uses by itself.
const TCHAR* const StatusFill = TEXT("QvUI_CT1.Gauges.Gauge_Mp_02");
const TCHAR* const StatusRegen = TEXT("SampleUI.Status.Regen");
const TCHAR* const StatusWarn = TEXT("SampleUI.Status.Warn");
const TCHAR* const StatusWarnLeft = TEXT("SampleUI.Status.WarnLeft");
const TCHAR* const StatusMark = TEXT("SampleUI.Status.Mark");
// The gauge: 200 x 12 at (20, 100) in the frame, at (120, 200) on the canvas.
constexpr INT StatusLeft = 120;
constexpr INT StatusTop = 200;

// Places one 200-pixel gauge, so each percent of the fill is 2 pixels wide.
class StatusBarTest : public GaugesTest
{
protected:
    void SetUp() override
    {
        GaugesTest::SetUp();
        RegisterTextures({TEXT("QvUI_CT1.Gauges.Gauge_Mp_01"), StatusFill, TEXT("QvUI_CT1.Gauges.Gauge_Mp_03"),
                          TEXT("QvUI_CT1.Gauges.Gauge_Mp_Bg_01"), TEXT("QvUI_CT1.Gauges.Gauge_Mp_Bg_02"),
                          TEXT("QvUI_CT1.Gauges.Gauge_Mp_Bg_03"), StatusRegen, StatusWarn, StatusWarnLeft, StatusMark});
        Bar = Place(new NCStatusBarCtrl, TEXT("Status"), 5, 20.f, 100.f, 200.f, 12.f);
    }

    void TearDown() override
    {
        // The regeneration test switches to a fake clock. Restoring it here also works when a
        // failed ASSERT leaves that test early.
        appUseRealClock();
        GaugesTest::TearDown();
    }

    // Where the texture was drawn at the last paint: its start in the gauge and its width; (0, 0)
    // when it was not.
    std::pair<INT, INT> Drawn(const TCHAR* Texture) const
    {
        for (const FTextureDraw& Draw : TextureDraws(Texture))
        {
            // TextureDraws also returns textures whose names merely begin with the given one, as
            // WarnLeft does for Warn, so the full name is compared here.
            if (Draw.Texture.Equals(Texture))
                return {Draw.X - StatusLeft, Draw.Width};
        }
        return {0, 0};
    }

    // Returns the first match, or null if there is none. The pointer leads into the canvas's own
    // list, so use it before painting again.
    const FCanvasSpecialCall* FindSpecial(ECanvasSpecialOp Op, const TCHAR* Text) const
    {
        for (const FCanvasSpecialCall& Call : Canvas()->GetSpecialCalls())
        {
            if (Call.Op == Op && Call.Text.Equals(Text))
                return &Call;
        }
        return nullptr;
    }

    NCStatusBarCtrl* Bar = nullptr;
};
}

TEST_F(StatusBarTest, TheFillAndTheWarningFollowTheValueInBothModes)
{
    // Fill is the width out of 200, rounded: 2 of 15 gives 26.67, so 27. It is not clamped: 150 of
    // 100 gives 300. In percent mode the minimum counts: (75 - 50) / (150 - 50) is a quarter, so
    // 50.
    struct FCase
    {
        const char* Label;
        UBOOL bPercent;
        SQWORD Current, Minimum, Maximum;
        INT Fill;
        UBOOL bWarning;
    } Cases[] = {
        {"half", 0, 50, 0, 100, 100, 0},
        {"below 30 %", 0, 29, 0, 100, 58, 1},
        {"at 30 %", 0, 30, 0, 100, 60, 0},
        // The threshold is 3 x (15 / 10) = 3, not 4.5.
        {"small maximum, below", 0, 2, 0, 15, 27, 1},
        {"small maximum, at", 0, 3, 0, 15, 40, 0},
        {"zero", 0, 0, 0, 100, 0, 1},
        {"over the maximum", 0, 150, 0, 100, 300, 0},
        {"maximum 0", 0, 10, 0, 0, 0, 0},
        {"64-bit", 0, 3000000000LL, 0, 6000000000LL, 100, 0},
        {"percent", 1, 75, 50, 150, 50, 0},
        {"percent, empty span", 1, 5, 10, 10, 0, 0},
    };
    // One bar goes through all the cases, so the warning also has to switch off again, as between
    // 29 and 30.
    for (const FCase& Case : Cases)
    {
        // SetPoint takes no minimum, so that column matters in percent mode only.
        if (Case.bPercent)
            Bar->SetPointPercent(Case.Current, Case.Minimum, Case.Maximum);
        else
            Bar->SetPoint(Case.Current, Case.Maximum);
        EXPECT_EQ(Bar->GetDisplayMode(), Case.bPercent ? 1 : 0) << Case.Label;
        EXPECT_EQ(Bar->GetFillWidth(200.f), Case.Fill) << Case.Label;
        EXPECT_EQ(Bar->IsWarning(), Case.bWarning) << Case.Label;
    }

    Bar->SetPoint(50, 100);
    Paint();
    // The fill is 100 wide. Its left end piece takes 4 pixels and the middle piece the other 96.
    EXPECT_EQ(Drawn(StatusFill), std::make_pair(4, 96));
    // The background spans the whole gauge: 200 less 4 for each end piece.
    EXPECT_EQ(Drawn(TEXT("QvUI_CT1.Gauges.Gauge_Mp_Bg_02")), std::make_pair(4, 192));
}

// The warning flag depends on the textures as well as on the value, so the order of the setter
// calls below matters.
TEST_F(StatusBarTest, WarningTexturesDrawOverTheFillAndKeepTheirFlag)
{
    Bar->SetWarnTex(StatusWarn);
    Bar->SetWarnLeftTex(StatusWarnLeft);
    Bar->SetPoint(20, 100);
    Paint();
    // 20 of 100 is 40 pixels, less 4 for the left piece.
    EXPECT_EQ(Drawn(StatusWarn), std::make_pair(4, 36));

    // Clearing one warning texture while another is left keeps the flag as it was.
    Bar->SetPoint(90, 100);
    Bar->SetWarnTex(FString());
    EXPECT_FALSE(Bar->IsWarning());
    // Setting a warning texture raises the flag even though the value stands at 90 of 100.
    Bar->SetWarnTex(StatusWarn);
    EXPECT_TRUE(Bar->IsWarning());
    Bar->SetWarnTex(FString());
    EXPECT_TRUE(Bar->IsWarning());
    // With the last warning texture gone, the flag drops.
    Bar->SetWarnLeftTex(FString());
    EXPECT_FALSE(Bar->IsWarning());
}

TEST_F(StatusBarTest, TheValueTextIsCentredWithItsUnitAndThePercentHasTwoDecimals)
{
    Bar->SetUnit(TEXT("pt"));
    // An empty unit is ignored, so "pt" stays.
    Bar->SetUnit(FString());
    EXPECT_TEXT_EQ(Bar->GetUnit(), TEXT("pt"));
    Bar->SetPoint(1234, 5000);
    PaintAgain();
    FTextSize Unit;
    Canvas()->GetUnitSize(Unit, TEXT("pt"));
    const INT UnitWidth = static_cast<INT>(Unit.Width);
    // Half of the whole line: the unit plus the nine characters of "1234/5000" at 8 pixels each.
    // The digits start this far left of the centre, and the unit ends this far right of it.
    const INT Half = (UnitWidth + 9 * 8) / 2;
    // 12 high with 8-pixel digits: the line is 2 below the top; the centre is 100 in.
    const FCanvasSpecialCall* Digits = FindSpecial(CSOP_DrawDigitString, TEXT("1234/5000"));
    ASSERT_NE(Digits, nullptr);
    EXPECT_EQ(Digits->X, static_cast<FLOAT>(StatusLeft + 100 - Half));
    EXPECT_EQ(Digits->Y, static_cast<FLOAT>(StatusTop + 2));
    EXPECT_EQ(Digits->Width, 8.f);
    const FCanvasSpecialCall* UnitCall = FindSpecial(CSOP_DrawUnit, TEXT("pt"));
    ASSERT_NE(UnitCall, nullptr);
    EXPECT_EQ(UnitCall->X, static_cast<FLOAT>(StatusLeft + 100 + Half - UnitWidth));

    // The setters take different arguments, so each case holds a small function that makes its own
    // call. An empty span, 7 to 7, must read 0.00% and not divide by zero.
    struct FCase
    {
        void (*Set)(NCStatusBarCtrl*);
        const TCHAR* Text;
    } Cases[] = {
        {[](NCStatusBarCtrl* B) { B->SetPoint(5000000000LL, 6000000000LL); }, TEXT("5000000000/6000000000")},
        {[](NCStatusBarCtrl* B) { B->SetPointExpPercentRate(0.4567); }, TEXT("45.67%")},
        {[](NCStatusBarCtrl* B) { B->SetPointExpPercentRate(1.0); }, TEXT("100.00%")},
        {[](NCStatusBarCtrl* B) { B->SetPointPercent(7, 7, 7); }, TEXT("0.00%")},
    };
    for (const FCase& Case : Cases)
    {
        Case.Set(Bar);
        EXPECT_TEXT_EQ(Bar->GetPointText(), Case.Text);
    }
    Bar->SetPointExpPercentRate(0.4567);
    // 0.4567 x 200 = 91.34, rounded to 91.
    EXPECT_EQ(Bar->GetFillWidth(200.f), 91);
    PaintAgain();
    const FCanvasSpecialCall* Percent = FindSpecial(CSOP_DrawDigitString, TEXT("45.67%"));
    ASSERT_NE(Percent, nullptr);
    // Six characters of 8 pixels are 48 wide, so the text starts 24 left of the centre. The unit
    // is still set but adds no width, as percentages are drawn without it.
    EXPECT_EQ(Percent->X, static_cast<FLOAT>(StatusLeft + 100 - 24));
    EXPECT_EQ(FindSpecial(CSOP_DrawUnit, TEXT("pt")), nullptr);

    Bar->SetDrawPoint(0);
    PaintAgain();
    EXPECT_TRUE(DigitStrings().Num() == 0);
}

TEST_F(StatusBarTest, TheTitleComesFromTextOrSystemStringsAndIsDrawnAtTheLeft)
{
    ASSERT_NE(GQvGameData, nullptr);
    GQvGameData->SetSystemString(88, TEXT("HP"));
    Bar->SetTitle(TEXT("MP"));
    // These indices leave the title alone. 10000, at the end of the test, is accepted although no
    // string was set for it, and empties the title.
    for (INT Index : {0, -3, 87})
    {
        Bar->SetTitleIndex(Index);
        EXPECT_TEXT_EQ(Bar->GetTitle(), TEXT("MP")) << Index;
    }
    Bar->SetTitleIndex(88);
    EXPECT_TEXT_EQ(Bar->GetTitle(), TEXT("HP"));
    Bar->SetPoint(1, 2);
    PaintAgain();
    const FCanvasSpecialCall* Title = FindSpecial(CSOP_DrawDigitString, TEXT("HP"));
    ASSERT_NE(Title, nullptr);
    // The title starts 9 pixels in from the gauge's left edge.
    EXPECT_EQ(Title->X, static_cast<FLOAT>(StatusLeft + 9));
    // In percent mode the title needs a digit font.
    Bar->SetPointPercent(1, 0, 2);
    PaintAgain();
    EXPECT_EQ(FindSpecial(CSOP_DrawDigitString, TEXT("HP")), nullptr);
    Bar->SetTitleIndex(10000);
    EXPECT_TEXT_EQ(Bar->GetTitle(), TEXT(""));
}

TEST_F(StatusBarTest, ARegenerationShowsWhatIsToComeAndIsUsedUpOnlyByAChangedValue)
{
    // With the clock standing still, the time gone is exactly what appAdvanceFakeClock adds.
    appUseFakeClock(100.0, 0);
    Bar->SetRegenTex(StatusRegen);
    Bar->SetPoint(50, 100);
    // 10 seconds in 10 steps: 10 - 5 x 0.666 seconds left, worth 10.015 of the 10.
    Bar->SetRegenInfo(10, 10, 10.f);
    const DOUBLE Started = Bar->GetRegenRemainingAmount();
    // 10 - 3.33 = 6.67 seconds are left of a span of 6.66, which gives slightly more than the full
    // amount of 10.
    EXPECT_NEAR(Started, (10.0 - 5 * 0.666) / (10 * 0.666) * 10.0, 1e-9);
    Paint();
    const TArray<FTextureDraw> Regen = TextureDraws(StatusRegen);
    ASSERT_EQ(Regen.Num(), 1);
    // The regeneration begins where the 100-pixel fill ends. 10.015 of 100 is 20 pixels, drawn
    // half transparent.
    EXPECT_EQ(Regen[0].X, StatusLeft + 100);
    EXPECT_EQ(Regen[0].Width, 20);
    EXPECT_EQ(Regen[0].Alpha, 128);

    appAdvanceFakeClock(2.0);
    Bar->SetPoint(50, 100);
    // Two seconds have passed, but setting the same value again uses nothing up.
    EXPECT_EQ(Bar->GetRegenRemainingAmount(), Started);
    Bar->SetPoint(60, 100);
    // Now the two seconds count: 10 / 10 / 0.666 x 2 = 3.003 is taken off, leaving about 7.012.
    EXPECT_NEAR(Bar->GetRegenRemainingAmount(), Started - 10.0 / 10 / 0.666 * 2.0, 1e-9);

    // A value of 0 ends the regeneration at once, whatever was left of it.
    Bar->SetPoint(0, 100);
    EXPECT_EQ(Bar->GetRegenRemainingAmount(), 0.0);
    // Without steps there is nothing to regenerate.
    Bar->SetRegenInfo(10, 0, 10.f);
    EXPECT_EQ(Bar->GetRegenRemainingAmount(), 0.0);
    Bar->SetRegenTex(FString());
    Paint();
    EXPECT_EQ(TextureDraws(StatusRegen).Num(), 0);
}

TEST_F(StatusBarTest, ScaleMarksAreSpreadEvenlyAndBadIndicesAreWarnedAbout)
{
    Bar->AddGaugeTexture(StatusMark, 3, 4, 6);
    // An entry with 0 marks draws nothing but still takes an index, so the gauge now has two
    // entries.
    Bar->AddGaugeTexture(StatusMark, 0, 4, 6);
    Paint();
    TArray<INT> Xs;
    for (const FTextureDraw& Draw : TextureDraws(StatusMark))
    {
        Xs.AddItem(Draw.X - StatusLeft);
        EXPECT_EQ(Draw.Width, 4);
        // The whole 16-pixel texture goes into each mark.
        EXPECT_EQ(Draw.U, 0);
        EXPECT_EQ(Draw.UL, 16);
    }
    // Three marks divide 200 into four parts of 50. Each 4-pixel mark is centred on its division,
    // so it starts 2 pixels before 50, 100 and 150.
    EXPECT_EQ(Xs, TArray<INT>({48, 98, 148}));

    // Starts capturing just before the lookups. Index 0 is good; the four calls with index 2 or 5
    // each log one warning and change nothing.
    FLogCapture Log;
    EXPECT_TEXT_EQ(Bar->GetGaugeTextureName(0), TEXT("Mark"));
    EXPECT_TEXT_EQ(Bar->GetGaugeTextureName(2), TEXT("Overflow"));
    EXPECT_EQ(Bar->GetGaugeTextureValue(5), 0);
    // The value comes first and the index second, so this addresses index 2, one past the end.
    Bar->SetGaugeTextureValue(7, 2);
    Bar->RemoveGaugeTexture(2);
    EXPECT_EQ(Bar->GetGaugeTextureCount(), 2);
    INT Warnings = 0;
    for (const FLogCapture::FLine& Line : Log.Lines())
        Warnings += Line.Text.Equals(TEXT("\tWarning : Index overflowed.")) ? 1 : 0;
    EXPECT_EQ(Warnings, 4);

    Bar->SetGaugeTextureValue(5, 1);
    EXPECT_EQ(Bar->GetGaugeTextureValue(1), 5);
    // Removing entry 0 moves the later entry down, and it keeps its value of 5.
    Bar->RemoveGaugeTexture(0);
    EXPECT_EQ(Bar->GetGaugeTextureCount(), 1);
    EXPECT_EQ(Bar->GetGaugeTextureValue(0), 5);
}

// A mark shows its whole texture shrunk to the mark's size: a texture red on its left half and
// blue on its right paints a 4-pixel mark two columns red, two blue.
TEST_F(StatusBarTest, AScaleMarkShowsItsWholeTexture)
{
    // Starts all red; the loops then turn columns 4 to 7 blue.
    FImage TwoTone(8, 2, FColor(255, 0, 0));
    for (INT Y = 0; Y < 2; ++Y)
    {
        for (INT X = 4; X < 8; ++X)
            TwoTone.At(X, Y) = FColor(0, 0, 255);
    }
    RegisterEngineTexture(new UTexture(TEXT("SampleUI.Status.TwoTone"), TwoTone));
    Bar->AddGaugeTexture(TEXT("SampleUI.Status.TwoTone"), 3, 4, 6);
    // The colours are read from the canvas image, so the paint has to be rasterized rather than
    // just recorded as calls.
    Canvas()->SetRasterize(1);
    Paint();
    // The first mark covers the gauge's columns 48 to 51.
    const FImage& Painted = Canvas()->GetImage();
    const INT MarkLeft = StatusLeft + 48;
    // The first and last rows of the 6-pixel-high mark.
    for (const INT Row : {StatusTop, StatusTop + 5})
    {
        EXPECT_EQ(Painted.At(MarkLeft, Row), FColor(255, 0, 0)) << Row;
        EXPECT_EQ(Painted.At(MarkLeft + 1, Row), FColor(255, 0, 0)) << Row;
        EXPECT_EQ(Painted.At(MarkLeft + 2, Row), FColor(0, 0, 255)) << Row;
        EXPECT_EQ(Painted.At(MarkLeft + 3, Row), FColor(0, 0, 255)) << Row;
    }
}

TEST_F(StatusBarTest, HandleAndApiNativesSetTheValues)
{
    UWindowHandle* Handle = Bar->GetScriptHandle();
    ASSERT_NE(Handle, nullptr);
    ASSERT_TRUE(Handle->IsA(UStatusBarHandle::StaticClass()));
    RunNative(Handle, TEXT("SetPoint"), [](FScriptCall& Call) { Call.Int(-5).Int(100); });
    // A negative value is stored as given, not raised to 0.
    EXPECT_EQ(Bar->GetCurrent(), -5);
    EXPECT_EQ(Bar->GetMaximum(), 100);
    FINT64 High;
    // Only the high half is set, so the maximum is 1 << 32, which would be lost if a native passed
    // on just the low 32 bits.
    High.HighValue = 1;
    RunNative(Handle, TEXT("SetPointPercent"),
              [&](FScriptCall& Call) { Call.Struct(FINT64(1)).Struct(FINT64(0)).Struct(High); });
    EXPECT_EQ(Bar->GetCurrent(), 1);
    EXPECT_EQ(Bar->GetMaximum(), 1LL << 32);
    EXPECT_EQ(Bar->GetDisplayMode(), 1);
    RunNative(Handle, TEXT("SetPointExpPercentRate"), [](FScriptCall& Call) { Call.Float(0.5f); });
    EXPECT_TEXT_EQ(Bar->GetPointText(), TEXT("50.00%"));
    RunNative(Handle, TEXT("SetRegenInfo"), [](FScriptCall& Call) { Call.Int(10).Int(10).Float(10.f); });
    EXPECT_GT(Bar->GetRegenRemainingAmount(), 0.0);

    // The API natives find their window by path, so the frame must be known to the manager before
    // "Gauges.Status" can be resolved.
    XMLUIManager::GetObj()->AddWindow(Frame, TEXT("Gauges"));
    auto* Api = Cast<UUIAPI_STATUSBARCTRL>(UObject::StaticConstructObject(
        UUIAPI_STATUSBARCTRL::StaticClass(), UObject::GetTransientPackage(), FName(), 0, nullptr, GError, nullptr));
    ASSERT_NE(Api, nullptr);
    RunNative(Api, TEXT("SetPoint"), [](FScriptCall& Call) { Call.String(TEXT("Gauges.Status")).Int(7).Int(70); });
    EXPECT_EQ(Bar->GetCurrent(), 7);
    // A plain SetPoint also takes the bar out of the percent mode that the handle calls left it
    // in.
    EXPECT_EQ(Bar->GetDisplayMode(), 0);
    // A window of another class is left alone.
    RunNative(Api, TEXT("SetPoint"), [](FScriptCall& Call) { Call.String(TEXT("Gauges")).Int(8).Int(80); });
    EXPECT_EQ(Bar->GetCurrent(), 7);
    // The manager is shared by the whole program, so the frame is taken out again before TearDown.
    XMLUIManager::GetObj()->RemoveWindow(TEXT("Gauges"));
    delete Api;
}
