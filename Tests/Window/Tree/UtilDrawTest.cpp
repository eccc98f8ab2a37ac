// Textures by name, gauge bars and macro captions on a recording canvas.
#include "ExactText.h"
#include "FontManager.h"
#include "Log.h"
#include "Window/NCGDevice.h"
#include "Console/NConsoleWnd.h"
#include "Window/KeptTexture.h"
#include "Window/NCObject.h"
#include "Window/NWndUtil.h"
#include "Texture.h"
#include "TextureRegistry.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The part of a tile call that a gauge decides: where it starts, how wide it is, and which
// horizontal piece of the texture it shows. The comparison is exact, so expected values must be
// exact floats.
struct FTile
{
    FLOAT X, Width, U, UL;
    bool operator==(const FTile&) const = default;
};

// GoogleTest finds this function by its name and argument type and uses it to print the tiles when
// a comparison fails.
void PrintTo(const TArray<FTile>& Tiles, std::ostream* Out)
{
    for (const FTile& Tile : Tiles)
        *Out << "{x " << Tile.X << " w " << Tile.Width << " u " << Tile.U << " ul " << Tile.UL << "}";
}

class DrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests read the recorded calls, so no pixels need to be drawn.
        Canvas.SetRasterize(0);
        Fonts.SetDefault(TEXT("Fixed"), 0xFFFFFFFF);
        Device = new NCGDevice;
        Device->RegisterDevice(&Canvas);
        // An origin other than zero shows whether the drawing code adds it. Tiles() and the
        // caption test subtract it again.
        Device->SetOrg(100.f, 50.f);
        Left = LoadEngineTexture(TEXT("Default.BlackTexture"));
        Middle = LoadEngineTexture(TEXT("Default.WhiteTexture"));
        Right = LoadEngineTexture(TEXT("Default.GrayTexture"));
        GConsoleCanvas = &Canvas;
    }
    void TearDown() override
    {
        // The global points at a member of this fixture, so it is cleared before the fixture is
        // destroyed.
        GConsoleCanvas = nullptr;
        delete Device;
    }

    // The tiles drawn, relative to the device's origin.
    TArray<FTile> Tiles() const
    {
        TArray<FTile> Result;
        for (const FCanvasCall& Call : Canvas.GetCalls())
        {
            if (Call.Op == COP_DrawTile)
                Result.AddItem(FTile{Call.X - 100.f, Call.Width, Call.U, Call.UL});
        }
        return Result;
    }

    // Members are constructed in the order of declaration, so Fonts must stand before FixedFont
    // and Canvas, which use it.
    UFontManager Fonts;
    FONTID FixedFont = Fonts.CreateFixedFont(TEXT("Fixed"), 6, 10);
    UCanvas Canvas{300, 200, &Fonts};
    NCGDevice* Device = nullptr;
    UTexture* Left = nullptr;
    UTexture* Middle = nullptr;
    UTexture* Right = nullptr;
};
}

TEST_F(DrawTest, LoadTextureFallsBackToTheBlackTextureWhenAsked)
{
    EXPECT_EQ(NWndUtil::LoadTexture(TEXT("Default.WhiteTexture"), 0), Middle);
    EXPECT_EQ(NWndUtil::LoadTexture(TEXT(""), 0), nullptr);
    FLogCapture Log;
    // The same empty name now gives the black texture, which SetUp stored as Left, and one log
    // line.
    EXPECT_EQ(NWndUtil::LoadTexture(TEXT(""), 1), Left);
    ASSERT_EQ(Log.Lines().Num(), 1);
    EXPECT_TEXT_EQ(Log.Lines()[0].Text, FString(TEXT("Can not find Texture : ")));
}

TEST_F(DrawTest, ATextureFoundByItsNameCarriesTheNativeObjectMark)
{
    FKeptTexture Kept(TEXT("Default.BlackTexture"));
    const struct
    {
        const char* Name;
        UTexture* Texture;
        std::function<UTexture*()> Load;
    } Cases[] = {
        {"name", Middle, [] { return NWndUtil::LoadTexture(TEXT("Default.WhiteTexture"), 0); }},
        {"name and suffix", Right, [] { return NWndUtil::LoadTexture(u"Default.Gray", u"Texture", 1); }},
        {"kept", Left, [&Kept] { return Kept.Load(0); }},
    };
    for (const auto& Case : Cases)
    {
        // The mark is cleared first because an earlier lookup may have set it; only then does the
        // check prove that this load sets it.
        Case.Texture->ObjectFlags &= ~RF_NativeObject;
        EXPECT_EQ(Case.Load(), Case.Texture) << Case.Name;
        EXPECT_NE(Case.Texture->ObjectFlags & RF_NativeObject, 0u) << Case.Name;
    }
}

TEST_F(DrawTest, AKeptTextureFollowsAReplacedTextureAndAResetRegistry)
{
    FKeptTexture Skin(TEXT("Kept.Skin.Piece"));
    FLogCapture Log;
    // The miss must not be remembered: the same object has to find the texture once it is
    // registered.
    EXPECT_EQ(Skin.Load(0), nullptr);
    auto* First = RegisterEngineTexture(new UTexture(TEXT("Kept.Skin.Piece"), FImage(2, 2, FColor(1, 2, 3))));
    EXPECT_EQ(Skin.Load(0), First);
    // The second texture has the same name as the first, so a kept pointer to First would be out
    // of date.
    auto* Second = RegisterEngineTexture(new UTexture(TEXT("Kept.Skin.Piece"), FImage(2, 2, FColor(4, 5, 6))));
    EXPECT_EQ(Skin.Load(0), Second);
    appResetEngineTextures();
    EXPECT_EQ(Skin.Load(0), nullptr);
}

// The gauge is 100 wide with caps of 10, which leaves 80 for the middle. The middle stretches its
// 10 texels over the filled width, but a cap is cut: a fill of 95 draws 5 pixels of the right cap
// from 5 texels. A start of 30 lies past the left cap, so the middle runs from 30 to 90.
TEST_F(DrawTest, AGaugeDrawsItsCapsAndMiddleForTheFilledPart)
{
    const struct
    {
        INT Start, Fill;
        TArray<FTile> Expected;
        const char* What;
    } Cases[] = {
        {0, 0, {}, "empty"},
        {0, 100, {{0.f, 10.f, 0.f, 10.f}, {10.f, 80.f, 0.f, 10.f}, {90.f, 10.f, 0.f, 10.f}}, "full"},
        {0, 50, {{0.f, 10.f, 0.f, 10.f}, {10.f, 40.f, 0.f, 10.f}}, "half"},
        {0, 4, {{0.f, 4.f, 0.f, 4.f}}, "inside the left cap"},
        {0, 95, {{0.f, 10.f, 0.f, 10.f}, {10.f, 80.f, 0.f, 10.f}, {90.f, 5.f, 0.f, 5.f}}, "into the right cap"},
        {30, 100, {{30.f, 60.f, 0.f, 10.f}, {90.f, 10.f, 0.f, 10.f}}, "from a start"},
    };
    for (const auto& Case : Cases)
    {
        // The canvas keeps adding to its list of calls, so each case starts with an empty one.
        Canvas.ClearCalls();
        NWndUtil::DrawGauge(Device, Left, Middle, Right, 10, 12, Case.Start, Case.Fill, 8, 100, 255);
        EXPECT_EQ(Tiles(), Case.Expected) << Case.What;
    }
}

// Each tick is the whole texture, shrunk or stretched to the tick's size.
TEST_F(DrawTest, GaugeTicksAreSpreadEvenlyEachTheWholeTexture)
{
    // Ticks 6 wide of a texture 4 wide.
    NWndUtil::DrawGaugeTicks(Device, Middle, 3, 6, 3, 100);
    const FLOAT Whole = static_cast<FLOAT>(Middle->GetUSize());
    ASSERT_EQ(Whole, 4.f);
    // Three ticks divide the width of 100 into four parts of 25. The centres are 25, 50 and 75,
    // and half a tick of 6 less gives 22, 47 and 72.
    const TArray<FTile> Expected = {{22.f, 6.f, 0.f, Whole}, {47.f, 6.f, 0.f, Whole}, {72.f, 6.f, 0.f, Whole}};
    EXPECT_EQ(Tiles(), Expected);
}

TEST_F(DrawTest, AMacroCaptionTakesOneCellPerCharacter)
{
    NWndUtil::DrawMacroText(Device, 0, 0, FColor(255, 0, 0), TEXT("ABC"));
    TArray<FCanvasCall> Texts;
    for (const FCanvasCall& Call : Canvas.GetCalls())
    {
        if (Call.Op == COP_DrawText)
            Texts.AddItem(Call);
    }
    ASSERT_EQ(Texts.Num(), 3);
    // With three characters the first two share a row, 13 apart, and the third starts a second row
    // 13 lower.
    const FLOAT CentreX[] = {10.f, 23.f, 10.f};
    const FLOAT CentreY[] = {11.f, 11.f, 24.f};
    for (INT Index = 0; Index < 3; ++Index)
    {
        EXPECT_EQ(Texts[Index].Text, FString(TEXT("ABC")).Mid(Index, 1));
        // A glyph is 6 wide and 10 high, so the text starts 3 left of the cell's centre and,
        // below, 5 above it.
        EXPECT_EQ(Texts[Index].X - 100.f, CentreX[Index] - 3.f) << Index;
        EXPECT_EQ(Texts[Index].Y - 50.f, CentreY[Index] - 5.f) << Index;
        EXPECT_EQ(Texts[Index].Font.Flags, 32);
        EXPECT_EQ(Texts[Index].Color, FColor(255, 0, 0));
    }
    Canvas.ClearCalls();
    // Neither five characters nor an empty caption draws anything; the one check below covers
    // both.
    NWndUtil::DrawMacroText(Device, 0, 0, FColor(255, 0, 0), TEXT("ABCDE"));
    NWndUtil::DrawMacroText(Device, 0, 0, FColor(255, 0, 0), TEXT(""));
    EXPECT_EQ(Canvas.GetCalls().Num(), 0);
}
