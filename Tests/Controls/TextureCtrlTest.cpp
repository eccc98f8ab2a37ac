// The texture control: each drawing mode on the recording canvas, the drag of a draggable texture
// with the windows anchored to it, automatic rotation, and its parameters.
#include "ControlsTest.h"

#include "Controls/NCTextureCtrl.h"
#include "PlayerController.h"
#include "Texture.h"
#include "TextureRegistry.h"

namespace
{
constexpr const TCHAR* BigTexture = TEXT("TextureTest.Pic.Big");
constexpr const TCHAR* MaskTexture = TEXT("TextureTest.Pic.Mask");
// The frame at (100, 100), 300 x 200; the control at (20, 20) inside it.
constexpr INT TextureX = 120;
constexpr INT TextureY = 120;

// Shared by the tests below: AddTexture puts one control in the frame, and Tiles and FirstTile
// paint before they read the canvas, so a test changes the control first and then asks what was
// drawn.
class TextureCtrlTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        // The sides differ, so a mix-up of width and height shows. For a control of 100 x 100 the
        // room to pan is 256 - 100 = 156 across and 128 - 100 = 28 down, the limits the drag test
        // expects.
        FImage Pixels(256, 128, FColor(10, 20, 30, 255));
        // One texel unlike the rest lets the texel reads prove their coordinates: with X and Y
        // swapped, (5, 7) would return the common colour.
        Pixels.At(5, 7) = FColor(1, 2, 3, 4);
        Big = RegisterEngineTexture(new UTexture(BigTexture, Pixels));
        Mask = RegisterEngineTexture(new UTexture(MaskTexture, FImage(16, 16, FColor(255, 255, 255, 255))));
        Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 300.f, 200.f);
    }

    // The control is handed to the frame as a shown child. The registration is checked with
    // EXPECT_NE because gtest's ASSERT macros need a function that returns void, and this one
    // returns the control.
    NCTextureCtrl* AddTexture(INT Type, const NCRect& Coords, FLOAT Width, FLOAT Height, const TCHAR* Name = BigTexture)
    {
        auto* Texture = new NCTextureCtrl(Name, Type, Coords);
        Texture->SetWindowName(TEXT("Picture"), 0);
        Texture->SetPosition(20.f, 20.f, Width, Height);
        EXPECT_NE(Frame->RegisterChildWindow(Texture, NCWS_Shown), nullptr);
        return Texture;
    }

    // The tiles drawn with the control's texture, as "X,Y WxH from U,V ULxVL" in canvas pixels.
    TArray<FString> Tiles()
    {
        Paint();
        TArray<FString> Found;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Material != Big)
                continue;
            // Positions are made relative to the control's corner, so a call at canvas (130, 120)
            // reads as 10,0. Sizes and the source region are printed as recorded.
            Found.AddItem(FString::Printf(TEXT("%s %g,%g %gx%g from %g,%g %gx%g"), GetCanvasOpName(Call.Op),
                                          Call.X - TextureX, Call.Y - TextureY, Call.Width, Call.Height, Call.U,
                                          Call.V, Call.UL, Call.VL));
        }
        return Found;
    }

    // Null means that nothing was drawn with the texture, so callers assert on it first. The
    // pointer leads to a recorded call; read it before the next paint.
    const FCanvasCall* FirstTile()
    {
        Paint();
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Material == Big)
                return &Call;
        }
        return nullptr;
    }

    UTexture* Big = nullptr;
    UTexture* Mask = nullptr;
    NCControlsTestFrame* Frame = nullptr;
};
}

// Each region is U, V, width, height. A size of 0 takes the control's: {4, 2, 0, 0} on a 128 x 128
// control reads 128 x 128 texels from 4,2. Stretch scales the region to the control, while Normal
// and Control keep its own size.
TEST_F(TextureCtrlTest, EachTypeDrawsItsRegionAtTheDocumentedPlace)
{
    // A tile row of 25 in steps of 10 needs three tiles, at 0, 10 and 20; the last is drawn whole,
    // up to 30. The draggable type holds its offset within the room left: 250,90 becomes 156,28,
    // and a 50 x 50 region smaller than the 100 x 100 control falls back to 0,0.
    struct FCase
    {
        const char* Label;
        INT Type;
        NCRect Coords;
        FLOAT Width, Height;
        TArray<FString> Expected;
    } Cases[] = {
        {"stretch, region of the control's size", TEXTURECTRL_Stretch, {4, 2, 0, 0}, 128, 128,
         Lines({TEXT("DrawTile 0,0 128x128 from 4,2 128x128")})},
        {"stretch, smaller region scaled up", TEXTURECTRL_Stretch, {0, 0, 64, 32}, 128, 128,
         Lines({TEXT("DrawTile 0,0 128x128 from 0,0 64x32")})},
        {"normal, region of the control's size", TEXTURECTRL_Normal, {0, 0, 0, 0}, 128, 128,
         Lines({TEXT("DrawTile 0,0 128x128 from 0,0 128x128")})},
        {"normal, region at its own size", TEXTURECTRL_Normal, {0, 0, 64, 32}, 128, 128,
         Lines({TEXT("DrawTile 0,0 64x32 from 0,0 64x32")})},
        {"control as normal", TEXTURECTRL_Control, {0, 0, 64, 32}, 128, 128,
         Lines({TEXT("DrawTile 0,0 64x32 from 0,0 64x32")})},
        {"tile, 25 wide in tiles of 10", TEXTURECTRL_Tile, {3, 0, 10, 8}, 25, 8,
         Lines({TEXT("DrawTile 0,0 10x8 from 3,0 10x8"), TEXT("DrawTile 10,0 10x8 from 3,0 10x8"),
                TEXT("DrawTile 20,0 10x8 from 3,0 10x8")})},
        {"tile, 20 wide in tiles of 10, two rows", TEXTURECTRL_Tile, {0, 0, 10, 5}, 20, 10,
         Lines({TEXT("DrawTile 0,0 10x5 from 0,0 10x5"), TEXT("DrawTile 10,0 10x5 from 0,0 10x5"),
                TEXT("DrawTile 0,5 10x5 from 0,0 10x5"), TEXT("DrawTile 10,5 10x5 from 0,0 10x5")})},
        {"tile of a control without size", TEXTURECTRL_Tile, {0, 0, 0, 0}, 0, 0, Lines({})},
        {"draggable smaller than the control", TEXTURECTRL_Draggable, {40, 30, 50, 50}, 100, 100,
         Lines({TEXT("DrawTile 0,0 100x100 from 0,0 100x100")})},
        {"draggable offset past its room", TEXTURECTRL_Draggable, {250, 90, 256, 128}, 100, 100,
         Lines({TEXT("DrawTile 0,0 100x100 from 156,28 100x100")})},
        {"mask", TEXTURECTRL_Mask, {1, 2, 30, 40}, 60, 80,
         Lines({TEXT("DrawMaskedTile 0,0 60x80 from 1,2 30x40")})},
        {"unknown type", 9, {0, 0, 0, 0}, 60, 80, Lines({})},
    };
    for (const FCase& Case : Cases)
    {
        NCTextureCtrl* Texture = AddTexture(Case.Type, Case.Coords, Case.Width, Case.Height);
        EXPECT_TEXT_EQ(Tiles(), Case.Expected) << Case.Label;
        // The control goes before the next case adds its own; otherwise both would be painted with
        // the same texture and the list would hold tiles of two cases.
        RemoveWnd(Texture);
    }
}

TEST_F(TextureCtrlTest, ATinyTileCoversALargeControlAndTheMaskTypeCarriesItsLayer)
{
    // The region is repeated over the whole control, however many tiles that takes.
    AddTexture(TEXTURECTRL_Tile, {0, 0, 1, 1}, 100, 100);
    Paint();
    INT Drawn = 0;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
        Drawn += Call.Material == Big ? 1 : 0;
    EXPECT_EQ(Drawn, 100 * 100);

    NCTextureCtrl* Masked = AddTexture(TEXTURECTRL_Mask, {0, 0, 0, 0}, 10, 10);
    Masked->SetMaskLayer(0.75f);
    Masked->SetTextureAlpha(90);
    // The tiled control is still in the frame and draws with the same texture, so the masked call
    // is picked by its operation, not by its material.
    const FCanvasCall* Last = nullptr;
    Paint();
    for (const FCanvasCall& Call : Canvas()->GetCalls())
        Last = Call.Op == COP_DrawMaskedTile ? &Call : Last;
    ASSERT_NE(Last, nullptr);
    EXPECT_FLOAT_EQ(Last->ExtraFloat, 0.75f);
    EXPECT_EQ(Last->Alpha, 90);
}

// The control is of the tile type with a 20 x 10 region, yet the mask brings one rotating masked
// call over the whole 64 x 48 control, with the region as its source.
TEST_F(TextureCtrlTest, AnAlphaMaskDrawsTheTextureTurnedInsideItWhateverTheType)
{
    AQuorvanePlayerController Controller;
    Controller.Rotation.Yaw = 16384;
    // The viewport keeps a pointer to this local controller, so it is set back to null before the
    // test returns.
    Engine.GetFirstViewport()->Actor = &Controller;
    NCTextureCtrl* Texture = AddTexture(TEXTURECTRL_Tile, {2, 3, 20, 10}, 64, 48);
    EXPECT_FALSE(Texture->SetAlphaMaskTexture(TEXT("")));
    EXPECT_TRUE(Texture->SetAlphaMaskTexture(MaskTexture));
    Texture->SetAutoRotateType(TEXTUREROTATE_Camera);

    const FCanvasCall* Call = FirstTile();
    ASSERT_NE(Call, nullptr);
    EXPECT_EQ(Call->Op, COP_DrawRotatingMaskedTile);
    EXPECT_EQ(Call->Mask, Mask);
    EXPECT_EQ((NCRect{Call->X, Call->Y, Call->Width, Call->Height}), (NCRect{120.f, 120.f, 64.f, 48.f}));
    EXPECT_EQ((NCRect{Call->U, Call->V, Call->UL, Call->VL}), (NCRect{2.f, 3.f, 20.f, 10.f}));
    // The turn travels in the call's extra float: the camera yaw of 16384, a quarter turn in
    // Unreal's 65536 units, is drawn as -180 when no direction has been set.
    EXPECT_FLOAT_EQ(Call->ExtraFloat, -180.f);

    // The window itself stays still while the mask turns the texture.
    Tick(1, 0.1f);
    EXPECT_FLOAT_EQ(Texture->GetRotationAngle(), 0.f);
    EXPECT_FALSE(Texture->SetAlphaMaskTexture(TEXT("TextureTest.Pic.Missing")));
    EXPECT_TRUE(Texture->GetAlphaMaskTextureName().IsEmpty());
    Engine.GetFirstViewport()->Actor = nullptr;
}

TEST_F(TextureCtrlTest, TheClipIsTheControlCutByTheRightAndBottomEdgesOfItsParent)
{
    // 300 x 200 frame at (100, 100); the control reaches 40 pixels past its right edge.
    NCTextureCtrl* Texture = AddTexture(TEXTURECTRL_Stretch, {0, 0, 0, 0}, 320, 50);
    const FCanvasCall* Call = FirstTile();
    ASSERT_NE(Call, nullptr);
    // The frame ends at x = 400 and the control starts at 120, which leaves 280 of its 320 pixels.
    // The height of 50 fits and stays whole.
    EXPECT_EQ(Call->Clip, (FCanvasClip{TextureX, TextureY, 280, 50}));

    Texture->SetScreenCentered(1);
    Texture->SetWindowSize(100.f, 60.f);
    Paint();
    const NCRect Rect = Texture->GetWindowRect();
    EXPECT_FLOAT_EQ(Rect.X, static_cast<FLOAT>(GSEKScreenX / 2) - 50.f);
    // X is centred by the window's size, 100 / 2 = 50. Y lies 28 percent down the screen less 50,
    // which is not half the height of 60.
    EXPECT_FLOAT_EQ(Rect.Y, static_cast<FLOAT>(GSEKScreenY) * 0.28f - 50.f);
}

TEST_F(TextureCtrlTest, DraggingPansADraggableTextureWithinItsRoomAndMovesTheWindowsAnchoredToIt)
{
    NCTextureCtrl* Texture = AddTexture(TEXTURECTRL_Draggable, {10, 10, 256, 128}, 100, 100);
    NCWnd* Marker = new NCWnd;
    Marker->SetPosition(0.f, 0.f, 4.f, 4.f);
    ASSERT_NE(Frame->RegisterChildWindow(Marker, NCWS_Shown), nullptr);
    Marker->SetAnchor(1, 1, Texture, NCPoint{30.f, 40.f});

    Press(TextureX + 50, TextureY + 50);
    MoveTo(TextureX + 45, TextureY + 47, 1);
    EXPECT_EQ(Texture->GetU(), 15);
    EXPECT_EQ(Texture->GetV(), 13);
    // The pointer went 5 left and 3 up, so the region's start grows by 5 and 3 and the marker's
    // offset shrinks by the same: 30,40 becomes 25,37.
    EXPECT_EQ(Marker->GetAnchorOffset(), (NCPoint{25.f, 37.f}));
    EXPECT_EQ(GDragCursorLock, 1);

    // Far past the texture's right and bottom edges: held at 256 - 100 and 128 - 100.
    MoveTo(TextureX - 400, TextureY - 400, 1);
    EXPECT_EQ(Texture->GetU(), 156);
    EXPECT_EQ(Texture->GetV(), 28);
    // The marker follows the clamped pan, not the pointer: U went from 15 to 156, which is 141,
    // and V from 13 to 28, which is 15, so 25,37 becomes -116,22.
    EXPECT_EQ(Marker->GetAnchorOffset(), (NCPoint{-116.f, 22.f}));
    Release(TextureX - 400, TextureY - 400);
    EXPECT_EQ(GDragCursorLock, 0);
}

TEST_F(TextureCtrlTest, DraggingAnyOtherTypeChangesNothing)
{
    NCTextureCtrl* Texture = AddTexture(TEXTURECTRL_Control, {10, 10, 256, 128}, 100, 100);
    Press(TextureX + 50, TextureY + 50);
    MoveTo(TextureX + 20, TextureY + 20, 1);
    Release(TextureX + 20, TextureY + 20);
    EXPECT_EQ(Texture->GetU(), 10);
    EXPECT_EQ(Texture->GetV(), 10);
    EXPECT_EQ(GDragCursorLock, 0);
}

TEST_F(TextureCtrlTest, AutomaticRotationFollowsTheCameraOrThePawnInTheSetDirection)
{
    AQuorvanePlayerController Controller;
    Controller.Rotation.Yaw = 16384;
    Controller.bHasPawn = 1;
    Controller.PawnYaw = 8192;
    NCTextureCtrl* Texture = AddTexture(TEXTURECTRL_Stretch, {0, 0, 0, 0}, 32, 32);
    EXPECT_FLOAT_EQ(Texture->GetCurrentAngle(), 0.f) << "no rotation type";
    Texture->SetAutoRotateType(TEXTUREROTATE_Camera);
    EXPECT_FLOAT_EQ(Texture->GetCurrentAngle(), 0.f) << "no player controller";
    Engine.GetFirstViewport()->Actor = &Controller;

    // The direction sets the sign: 0 turns like -1 for the camera, and for the pawn 2 turns
    // opposite to -1. The pawn's yaw of 8192 is an eighth turn, 45 degrees.
    struct FCase
    {
        INT Type;
        INT Direction;
        FLOAT Angle;
    } Cases[] = {
        {TEXTUREROTATE_Camera, -1, -180.f}, {TEXTUREROTATE_Camera, 0, -180.f}, {TEXTUREROTATE_Camera, 1, 180.f},
        {TEXTUREROTATE_Pawn, 2, -45.f},     {TEXTUREROTATE_Pawn, -1, 45.f},
    };
    for (const FCase& Case : Cases)
    {
        Texture->SetAutoRotateType(Case.Type);
        Texture->SetRotatingDirection(Case.Direction);
        Tick(1, 0.1f);
        EXPECT_EQ(Texture->GetAxisVector(), (FVector{0.f, 0.f, 1.f})) << Case.Type << " " << Case.Direction;
        EXPECT_FLOAT_EQ(Texture->GetRotationAngle(), Case.Angle) << Case.Type << " " << Case.Direction;
    }
    Texture->SetAutoRotateType(TEXTUREROTATE_None);
    EXPECT_EQ(Texture->GetAxisVector(), FVector{});
    EXPECT_FLOAT_EQ(Texture->GetRotationAngle(), 0.f);
    Engine.GetFirstViewport()->Actor = nullptr;
}

TEST_F(TextureCtrlTest, TextureParametersAndTexelReads)
{
    NCTextureCtrl* Texture = AddTexture(TEXTURECTRL_Stretch, {0, 0, 0, 0}, 32, 32);
    EXPECT_TRUE(Texture->SetTexture(BigTexture));
    EXPECT_EQ(Texture->GetTexture(), Big) << "the same name keeps the loaded texture";
    EXPECT_TEXT_EQ(Texture->GetTextureName(), BigTexture);

    // Colours are packed as alpha, red, green, blue, so FColor(1, 2, 3, 4) reads 0x04010203. The
    // last texel is 255,127; 256, 128 and negative coordinates give 0.
    struct FTexel
    {
        INT X, Y;
        DWORD Color;
    } Texels[] = {{5, 7, 0x04010203}, {0, 0, 0xFF0A141E}, {255, 127, 0xFF0A141E}, {-1, 0, 0},
                  {256, 0, 0},        {0, 128, 0},         {0, -1, 0},             {-1, 1, 0}};
    for (const FTexel& Texel : Texels)
        EXPECT_EQ(Texture->GetColor(Texel.X, Texel.Y), Texel.Color) << Texel.X << "," << Texel.Y;

    const INT Alphas[][2] = {{300, 255}, {-5, 0}, {128, 128}};
    for (const auto& Alpha : Alphas)
    {
        Texture->SetTextureAlpha(Alpha[0]);
        EXPECT_EQ(Texture->GetTextureAlpha(), Alpha[1]);
    }
    Texture->SetColorModify(FColor(1, 2, 3, 4));
    // The colour's own alpha of 4 is ignored: the 128 set last as the texture's alpha stays.
    EXPECT_EQ(Texture->GetColorModify(), FColor(1, 2, 3, 128));

    // A failed lookup empties the control instead of keeping the old texture, so the texel read
    // returns 0 afterwards.
    EXPECT_FALSE(Texture->SetTexture(TEXT("TextureTest.Pic.Missing")));
    EXPECT_TRUE(Texture->GetTextureName().IsEmpty());
    EXPECT_EQ(Texture->GetColor(0, 0), 0u);
    EXPECT_TRUE(Texture->SetTexture(Big));
    EXPECT_FALSE(Texture->SetTexture(TEXT("")));
    EXPECT_EQ(Texture->GetTexture(), nullptr);
}

TEST_F(TextureCtrlTest, WithoutATextureThePledgesCrestIsDrawnAtTheControlsCorner)
{
    UTexture* Crest = RegisterEngineTexture(new UTexture(TEXT("TextureTest.Pic.Crest"), FImage(16, 16)));
    Console->AddPledgeInfo(5, 77, 0, 0, 0, 0, -1);
    Console->SetImportedCrestID(0, 77, Crest);
    NCTextureCtrl* Texture = AddTexture(TEXTURECTRL_Stretch, {0, 0, 0, 0}, 32, 32);
    Texture->SetTextureWithPledgeCrest(5);
    auto CrestCalls = [&] {
        Paint();
        TArray<FString> Found;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Material == Crest)
                Found.AddItem(FString::Printf(TEXT("%g,%g"), Call.X, Call.Y));
        }
        return Found;
    };
    EXPECT_TEXT_EQ(CrestCalls(), Lines({})) << "the texture hides the crest";
    // An empty name takes the texture away, and with it the thing that hid the crest, which then
    // appears at 120,120, the control's corner on the screen.
    Texture->SetTexture(TEXT(""));
    EXPECT_TEXT_EQ(CrestCalls(), Lines({TEXT("120,120")}));
}
