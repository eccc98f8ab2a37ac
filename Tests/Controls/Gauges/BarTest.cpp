// The bar control: the three fill pieces for a table of values, the background, and the
// natives of its handle.
#include "GaugesTest.h"

#include "Controls/NCBarCtrl.h"
#include "Handles/UBarHandle.h"

namespace
{
const TCHAR* const BarFillLeft = TEXT("QvUI_CT1.Gauges.Gauge_Mp_01");
const TCHAR* const BarFillMiddle = TEXT("QvUI_CT1.Gauges.Gauge_Mp_02");
const TCHAR* const BarFillRight = TEXT("QvUI_CT1.Gauges.Gauge_Mp_03");
// The bar: 200 x 11 at (20, 20) in the frame, at (120, 120) on the canvas.
constexpr INT BarLeft = 120;
constexpr INT BarTop = 120;

class BarTest : public GaugesTest
{
protected:
    void SetUp() override
    {
        GaugesTest::SetUp();
        RegisterTextures({BarFillLeft, BarFillMiddle, BarFillRight, TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_01"),
                          TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_02"), TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_03")});
        Bar = Place(new NCBarCtrl, TEXT("Bar"), 7, 20.f, 20.f, 200.f, 11.f);
    }

    // A cap shows its columns one to one; the middle stretches the cap-wide region.
    static FTextureDraw Piece(const TCHAR* Texture, INT X, INT Width)
    {
        const UBOOL bMiddle = FString(Texture).Right(2).Equals(TEXT("02"));
        return FTextureDraw{Texture, BarLeft + X, BarTop, Width, 11, 0, bMiddle ? 4 : Width, 255};
    }

    NCBarCtrl* Bar = nullptr;
};
}

TEST_F(BarTest, TheFillTakesTheShareOfTheWidthThatTheValueTakesOfTheMaximum)
{
    struct FCase
    {
        INT Maximum;
        INT Current;
        TArray<FTextureDraw> Fill;
    };
    const TArray<FTextureDraw> Half = {Piece(BarFillLeft, 0, 4), Piece(BarFillMiddle, 4, 96)};
    const FTextureDraw FullMiddle = Piece(BarFillMiddle, 4, 192);
    const FCase Cases[] = {
        {100, 50, Half},
        // The fill reaches 196: the right cap is not drawn yet.
        {100, 98, {Piece(BarFillLeft, 0, 4), FullMiddle}},
        // At 198 two of its four columns show.
        {100, 99, {Piece(BarFillLeft, 0, 4), FullMiddle, Piece(BarFillRight, 196, 2)}},
        {100, 100, {Piece(BarFillLeft, 0, 4), FullMiddle, Piece(BarFillRight, 196, 4)}},
        // Over the maximum the right cap runs past the bar, where the clip cuts it.
        {100, 150, {Piece(BarFillLeft, 0, 4), FullMiddle, Piece(BarFillRight, 196, 104)}},
        {0, 10, {}},
        {100, 0, {}},
        {100, -10, {}},
    };
    for (const FCase& Case : Cases)
    {
        Bar->SetValue(Case.Maximum, Case.Current);
        Paint();
        EXPECT_EQ(TextureDraws(TEXT("QvUI_CT1.Gauges.Gauge_Mp_0")), Case.Fill) << Case.Maximum << "/" << Case.Current;
        const TArray<FTextureDraw> Back = {Piece(TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_01"), 0, 4),
                                           Piece(TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_02"), 4, 192),
                                           Piece(TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_03"), 196, 4)};
        EXPECT_EQ(TextureDraws(TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG")), Back) << Case.Maximum << "/" << Case.Current;
    }
    // The values are kept as given.
    INT Maximum = 0, Current = 0;
    Bar->GetValue(Maximum, Current);
    EXPECT_EQ(Maximum, 100);
    EXPECT_EQ(Current, -10);
}

// The fill's share is taken of the bar's own width, fractions included: 95 of 100 of 10.8 pixels
// is 10, the whole drawn width, so the fill's right cap shows all of its 4 columns.
TEST_F(BarTest, TheFillIsTheShareOfTheFractionalWidth)
{
    Bar->SetPosition(20.f, 20.f, 10.8f, 11.f);
    const struct
    {
        INT Current;
        INT RightCapColumns;
    } Cases[] = {{95, 4}, {90, 3}, {60, 0}};
    for (const auto& Case : Cases)
    {
        Bar->SetValue(100, Case.Current);
        Paint();
        INT Columns = 0;
        for (const FTextureDraw& Draw : TextureDraws(BarFillRight))
            Columns = Draw.Width;
        EXPECT_EQ(Columns, Case.RightCapColumns) << Case.Current;
    }
}

TEST_F(BarTest, AnEmptyTextureNameLeavesItsPieceUndrawn)
{
    Bar->SetForeTexture(FString());
    EXPECT_TEXT_EQ(Bar->GetForeTexture(), TEXT(""));
    EXPECT_TEXT_EQ(Bar->GetForeLeftTexture(), BarFillLeft);
    Bar->SetValue(100, 100);
    Paint();
    EXPECT_EQ(TextureDraws(TEXT("QvUI_CT1.Gauges.Gauge_Mp_0")),
              TArray<FTextureDraw>({Piece(BarFillLeft, 0, 4), Piece(BarFillRight, 196, 4)}));
}

TEST_F(BarTest, HandleNativesSetAndReadTheValuesAndTheTexturesOfTheirParts)
{
    UWindowHandle* Handle = Bar->GetScriptHandle();
    ASSERT_NE(Handle, nullptr);
    ASSERT_TRUE(Handle->IsA(UBarHandle::StaticClass()));

    RunNative(Handle, TEXT("SetValue"), [](FScriptCall& Call) { Call.Int(80).Int(20); });
    INT Maximum = 0, Value = 0;
    RunNative(Handle, TEXT("GetValue"), [&](FScriptCall& Call) { Call.Variable(Maximum).Variable(Value); });
    EXPECT_EQ(Maximum, 80);
    EXPECT_EQ(Value, 20);

    const TCHAR* const Sample = TEXT("SampleUI.Button.Normal");
    for (INT Part : {-1, 6})
        RunNative(Handle, TEXT("SetTexture"), [&](FScriptCall& Call) { Call.Int(Part).String(Sample); });
    const TArray<FString> Untouched = {Bar->GetForeLeftTexture(), Bar->GetForeTexture(), Bar->GetForeRightTexture(),
                                       Bar->GetBackLeftTexture(), Bar->GetBackTexture(), Bar->GetBackRightTexture()};
    EXPECT_TEXT_EQ(Untouched, Lines({BarFillLeft, BarFillMiddle, BarFillRight, TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_01"),
                                     TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_02"), TEXT("QvUI_CT1.Gauges.Gauge_Mp_BG_03")}));
    for (INT Part = 0; Part < 6; ++Part)
        RunNative(Handle, TEXT("SetTexture"), [&](FScriptCall& Call) { Call.Int(Part).String(Sample); });
    const TArray<FString> Replaced = {Bar->GetForeLeftTexture(), Bar->GetForeTexture(), Bar->GetForeRightTexture(),
                                      Bar->GetBackLeftTexture(), Bar->GetBackTexture(), Bar->GetBackRightTexture()};
    EXPECT_TEXT_EQ(Replaced, Lines({Sample, Sample, Sample, Sample, Sample, Sample}));

    RunNative(Handle, TEXT("Clear"), [](FScriptCall&) {});
    Bar->GetValue(Maximum, Value);
    EXPECT_EQ(Maximum, 0);
    EXPECT_EQ(Value, 0);
}

TEST_F(BarTest, GetValueOfAHandleWithoutBarLeavesItsOutParametersAlone)
{
    auto* Loose = Cast<UBarHandle>(UObject::StaticConstructObject(UBarHandle::StaticClass(), UObject::GetTransientPackage(),
                                                                  FName(), 0, nullptr, GError, nullptr));
    ASSERT_NE(Loose, nullptr);
    INT Maximum = 7, Value = 9;
    RunNative(Loose, TEXT("GetValue"), [&](FScriptCall& Call) { Call.Variable(Maximum).Variable(Value); });
    EXPECT_EQ(Maximum, 7);
    EXPECT_EQ(Value, 9);
    delete Loose;
}

// Edited in the UI editor with the example animation on, a bar shows 0 to 999 of 1000 instead of
// its values, a step further at each paint; the setting off or the bar not edited, its own.
TEST_F(BarTest, AnEditedBarShowsTheExampleAnimationInsteadOfItsValues)
{
    const auto FillWidth = [&]
    {
        Paint();
        INT Width = 0;
        for (const FTextureDraw& Draw : TextureDraws(TEXT("QvUI_CT1.Gauges.Gauge_Mp_0")))
            Width += Draw.Width;
        return Width;
    };
    Bar->SetValue(100, 50);
    Bar->AddWindowStyle(NCWS_Editable);
    EXPECT_EQ(FillWidth(), 100) << "the setting is off";

    GQvShowExampleAnimation = 1;
    // The demonstration goes on from the values the last bar showed: 51, 52 ... of 1000.
    TArray<INT> Widths;
    for (INT Step = 0; Step < 3; ++Step)
        Widths.AddItem(FillWidth());
    EXPECT_EQ(Widths, TArray<INT>({10, 10, 10}));
    for (INT Step = 0; Step < 945; ++Step)
        Paint();
    EXPECT_EQ(FillWidth(), 199) << "999 of 1000";
    EXPECT_EQ(FillWidth(), 0) << "after 999 it starts again";
    EXPECT_EQ(FillWidth(), 0);
    INT Maximum = 0, Current = 0;
    Bar->GetValue(Maximum, Current);
    EXPECT_EQ(Current, 50) << "the bar's own values stay";

    Bar->RemoveWindowStyle(NCWS_Editable);
    EXPECT_EQ(FillWidth(), 100);
}
