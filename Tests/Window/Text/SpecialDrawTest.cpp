/*
 * Checks what the device hands to the canvas for digits, game marks, clan crests and the names of
 * dropped items. The drawing tests go through the device, some under a shifted origin or a changed
 * alpha, then read back the recorded calls: SpecialCalls for digits and marks, Calls or the
 * filtered TextCalls for tiles and text. Item data, strings and the viewport's actor are shared
 * state that must be in place before the draw that uses them.
 */
#include "PlayerController.h"
#include "ExactText.h"
#include "ItemData.h"
#include "TextTest.h"

#include <tuple>
#include <vector>

namespace
{
class SpecialDrawTest : public FTextTest
{
protected:
    void TearDown() override
    {
        GQvItemData->Clear();
        FTextTest::TearDown();
    }

    TArray<FCanvasCall> TextCalls() const
    {
        TArray<FCanvasCall> Found;
        for (const FCanvasCall& Call : Calls())
        {
            if (Call.Op == COP_DrawText)
                Found.AddItem(Call);
        }
        return Found;
    }
};
}

TEST(SpecialDigitSizeTest, KindOneMeasuresEightByEightWhateverCellIsGiven)
{
    const struct
    {
        const TCHAR* Text;
        INT Kind, CellWidth, CellHeight;
        FLOAT Width, Height;
    } Cases[] = {
        {TEXT("1234"), 1, 5, 5, 32.f, 8.f},
        {TEXT("1234"), 0, 5, 5, 20.f, 5.f},
        {TEXT("12"), 2, 11, 14, 22.f, 14.f},
        {nullptr, 1, 5, 5, 0.f, 0.f},
    };
    for (const auto& Case : Cases)
    {
        // Starts at 9 so that a size left unwritten would show; null text must still write 0. Kind
        // 1 gives 4 * 8 = 32 for 1234 despite the 5 by 5 cell, while kind 0 gives 4 * 5 = 20.
        FTextSize Size{9.f, 9.f};
        NCGDevice::GetTextSizeSpecialDigit(Case.Text, Size, Case.Kind, 0, Case.CellWidth, Case.CellHeight);
        EXPECT_EQ(Size.Width, Case.Width);
        EXPECT_EQ(Size.Height, Case.Height);
    }
}

TEST_F(SpecialDrawTest, DigitsTakeTheKindsTextureAndCellAtTheOrigin)
{
    Device()->PushOrg(NCPoint{100.f, 50.f});
    Device()->DrawSpecialDigit(1, 5, 6, FColor(1, 2, 3), TEXT("42"), 55);
    Device()->DrawSpecialDigit(7, 0, 0, FColor(1, 2, 3), TEXT("9"), 0);
    UTexture* Texture = Device()->GetDigitTexture(2);
    Device()->DrawSpecialDigit(Texture, 4, 6, 1, 2, 99, TEXT("7"), 99);
    Device()->DrawSpecialDigit(1, 0, 0, FColor(1, 2, 3), nullptr, 0);
    Device()->DrawSpecialDigit(nullptr, 4, 6, 1, 2, 0, TEXT("7"), 0);
    Device()->PopOrg();

    const TArray<FCanvasSpecialCall>& Drawn = SpecialCalls();
    // Five calls leave three records, because null text and a null texture draw nothing.
    ASSERT_EQ(Drawn.Num(), 3);
    EXPECT_EQ(Drawn[0].Op, CSOP_DrawDigitString);
    // Origin plus position: 100 + 5 and 50 + 6. Kind 1 brings its own 8 by 8 cell, as in the size
    // test.
    EXPECT_EQ(Drawn[0].X, 105.f);
    EXPECT_EQ(Drawn[0].Y, 56.f);
    EXPECT_EQ(Drawn[0].Width, 8.f);
    EXPECT_EQ(Drawn[0].Height, 8.f);
    EXPECT_EQ(Drawn[0].Material, Device()->GetDigitTexture(1));
    EXPECT_NE(Drawn[0].Material, nullptr);
    // The last argument counts down from opaque: 255 - 55 = 200.
    EXPECT_EQ(Drawn[0].Alpha, 200);
    EXPECT_TEXT_EQ(Drawn[0].Text, TEXT("42"));
    // Another kind draws with no texture and a zero cell.
    EXPECT_EQ(Drawn[1].Width, 0.f);
    EXPECT_EQ(Drawn[1].Material, nullptr);
    // Any texture: light grey, opaque (alpha 0 would hide the digits), the integers after the
    // position not read.
    EXPECT_EQ(Drawn[2].X, 101.f);
    EXPECT_EQ(Drawn[2].Width, 4.f);
    EXPECT_EQ(Drawn[2].Color.DWColor(), 0xFFDCDCDCu);
    EXPECT_EQ(Drawn[2].Alpha, 255);
}

TEST_F(SpecialDrawTest, GameMarksGoToTheCanvasWithOriginAndAlpha)
{
    APawn Pawn;
    UTexture* Mark = Device()->GetDigitTexture(0);
    Device()->SetAlpha(200);
    Device()->PushOrg(NCPoint{10.f, 20.f});
    Device()->DrawUnit(1, 2, TEXT("km"), 7, 7);
    Device()->DrawRadarBack(FColor(1, 2, 3));
    Device()->DrawRadarEtc();
    Device()->DrawRadarTarget(3, 4);
    Device()->DrawMinimapLoc(5, 6, Mark, 0);
    // A mark without a texture is dropped, so the nine calls leave eight records.
    Device()->DrawMinimapLoc(5, 6, nullptr, 0);
    Device()->Draw3DCoordText(FVector{1.f, 2.f, 3.f}, FColor(4, 5, 6), TEXT("hello"), 9, 9, 9, 9, 9);
    const INT Options[5] = {1, 2, 3, 4, 5};
    Device()->DrawCharacterViewportSceneNode(&Pawn, FVector{7.f, 8.f, 9.f}, FRotator{1, 2, 3}, Options, Mark, nullptr);
    Device()->DrawViewport(Engine.GetFirstViewport(), 30, 40, 50, 60);
    Device()->PopOrg();

    const TArray<FCanvasSpecialCall>& Drawn = SpecialCalls();
    const ECanvasSpecialOp Expected[] = {CSOP_DrawUnit,        CSOP_DrawRadarBack,   CSOP_DrawRadarEtc,
                                         CSOP_DrawRadarTarget, CSOP_DrawMinimapLoc,  CSOP_Draw3DCoordText,
                                         CSOP_DrawCharacterViewport, CSOP_DrawViewport};
    ASSERT_EQ(Drawn.Num(), static_cast<INT>(std::size(Expected)));
    for (INT Index = 0; Index < Drawn.Num(); ++Index)
        EXPECT_EQ(Drawn[Index].Op, Expected[Index]) << Index;
    // The unit is moved by the origin, 10 + 1 = 11, but the radar target below keeps its own 3.
    // The minimap mark lands at 10 + 5 and 20 + 6 and takes the device's alpha of 200.
    EXPECT_EQ(Drawn[0].X, 11.f);
    EXPECT_EQ(Drawn[0].Color.DWColor(), 0xFFDCDCDCu);
    EXPECT_EQ(Drawn[0].Options[0], 0);
    EXPECT_EQ(Drawn[3].X, 3.f);
    EXPECT_EQ(Drawn[4].X, 15.f);
    EXPECT_EQ(Drawn[4].Y, 26.f);
    EXPECT_EQ(Drawn[4].Alpha, 200);
    EXPECT_EQ(Drawn[5].Options[0], 2);
    EXPECT_EQ(Drawn[5].Options[1], 1);
    EXPECT_EQ(Drawn[5].Material, nullptr);
    EXPECT_EQ(Drawn[6].Pawn, &Pawn);
    EXPECT_EQ(Drawn[6].Options[4], 5);
    EXPECT_EQ(Drawn[6].Alpha, 200);
    EXPECT_EQ(Drawn[7].Viewport, Engine.GetFirstViewport());
    EXPECT_EQ(Drawn[7].X, 40.f);
    EXPECT_EQ(Drawn[7].Height, 60.f);
}

TEST_F(SpecialDrawTest, PledgeCrestIsTheClansLoadedCrestAtTheOrigin)
{
    // The result is 0 for clan 0 and for a clan the console does not hold yet. The crest is then
    // found in two steps: clan 5 names crest 77, and 77 names the imported texture.
    EXPECT_EQ(Device()->DrawPledgeCrest(1, 1, 0), 0);
    EXPECT_EQ(Device()->DrawPledgeCrest(1, 1, 5), 0);
    Console->AddPledgeInfo(5, 77, 0, 0, 0, 0, -1);
    Console->SetImportedCrestID(0, 77, LoadEngineTexture(TEXT("SampleUI.Button.Normal")));
    Device()->SetAlpha(100);
    Device()->SetOrg(30.f, 40.f);
    EXPECT_EQ(Device()->DrawPledgeCrest(1, 1, 5), 1);
    ASSERT_EQ(Calls().Num(), 1);
    const FCanvasCall& Tile = Calls()[0];
    EXPECT_EQ(Tile.Op, COP_DrawTile);
    // The tile sits on the origin itself, the passed 1, 1 not being added. It shows 12 rows of the
    // texture from V 4 on, and stays opaque although the device's alpha is 100.
    EXPECT_EQ(Tile.X, 30.f);
    EXPECT_EQ(Tile.Y, 40.f);
    EXPECT_EQ(Tile.Width, 16.f);
    EXPECT_EQ(Tile.Height, 12.f);
    EXPECT_EQ(Tile.V, 4.f);
    EXPECT_EQ(Tile.UL, 16.f);
    EXPECT_EQ(Tile.VL, 12.f);
    EXPECT_EQ(Tile.Alpha, 255);
    EXPECT_EQ(Tile.Flag, 1);
    // SetOrg is not paired with a pop as PushOrg is, so the origin is put back by hand.
    Device()->SetOrg(0.f, 0.f);
}

// The camera looks along +X from the origin, so a point ahead lies at the middle of the screen.
TEST_F(SpecialDrawTest, DroppedItemNameIsCentredOverItsPointAndStandsOnIt)
{
    AQuorvanePlayerController Camera;
    FQvItemDataBase Sword;
    Sword.Name = TEXT("Sword");
    Sword.AdditionalName = TEXT("Blessed");
    GQvItemData->SetItemData(57, Sword);
    FQvItemDataBase Axe;
    Axe.Name = TEXT("Axe");
    GQvItemData->SetItemData(58, Axe);
    // The pattern puts the refinery name, $s2, before the item name, $s1, which gives Refined
    // Sword.
    GQvGameData->SetRefinedItemNames(TEXT("Refined"), TEXT("$s2 $s1"));
    GQvGameData->SetSystemString(2554, TEXT("Bonus"));
    GQvGameData->SetSystemString(7312, TEXT("Gain"));
    const FVector Ahead{100.f, 0.f, 0.f};

    FQvDroppedItem Plain;
    Plain.ClassID = 58;
    NCGDevice::Draw3DCoordItemName(Ahead, Plain);
    EXPECT_EQ(TextCalls().Num(), 0) << "without the viewport's actor nothing is drawn";
    Engine.GetFirstViewport()->Actor = &Camera;

    FQvDroppedItem Full;
    Full.ClassID = 57;
    Full.EnchantLevel = 3;
    Full.RefineryVariation = 1;
    Full.bShowCount = 1;
    Full.Count = 1200;
    Full.SpecialMultiplier = 2;
    // The parts are laid side by side and centred as one. Axe is 30 wide, so it starts at 512 - 15
    // = 497. The full name is 30 + 130 + 80 + 100 + 70 = 410 wide and starts at 512 - 205 = 307;
    // each later part begins where the one before it ends, the second at 307 + 30 = 337.
    const struct
    {
        FQvDroppedItem Item;
        INT ServerType;
        std::vector<std::tuple<const TCHAR*, FLOAT, DWORD>> Parts;
    } Cases[] = {
        {Plain, 0, {{TEXT("Axe"), 497.f, 0xFFDCDCDC}}},
        {Full,
         1,
         {{TEXT("+3 "), 307.f, 0xFFAA6EE6},
          {TEXT("Refined Sword"), 337.f, 0xFFDCDCDC},
          {TEXT(" Blessed"), 467.f, 0xFFFFD969},
          {TEXT(" (Gainx2) "), 547.f, 0xFFFFD969},
          {TEXT("(1,200)"), 647.f, 0xFFDCDCDC}}},
    };
    for (const auto& Case : Cases)
    {
        Canvas()->ClearCalls();
        GQvServerType = Case.ServerType;
        NCGDevice::Draw3DCoordItemName(Ahead, Case.Item);
        const TArray<FCanvasCall> Texts = TextCalls();
        ASSERT_EQ(Texts.Num(), static_cast<INT>(Case.Parts.size()));
        for (INT Index = 0; Index < Texts.Num(); ++Index)
        {
            const auto& [Text, X, Color] = Case.Parts[Index];
            EXPECT_TEXT_EQ(Texts[Index].Text, Text) << Texts[Index].Text.ToUtf8();
            EXPECT_EQ(Texts[Index].X, X) << Index;
            // The text is 12 high and its foot is on the point: 372 + 12 = 384.
            EXPECT_EQ(Texts[Index].Y, 372.f) << Index;
            EXPECT_EQ(Texts[Index].Font.Color, Color) << Index;
        }
    }
    // Camera is local to this test, so the viewport must let go of it before it is destroyed.
    Engine.GetFirstViewport()->Actor = nullptr;
}
