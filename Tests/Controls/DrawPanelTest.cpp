// The draw panel: its pieces from script records, measuring, vertical centring, clearing and
// painting on the recording canvas.
#include "ControlsTest.h"

#include "Binding/ScriptStructsControl.h"
#include "Controls/NCDrawPanel.h"
#include "GameData.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Window/NCDrawItem.h"

namespace
{
constexpr const TCHAR* PanelTexture = TEXT("PanelTest.Pic.Bar");
// The frame at (100, 100); the panel at (20, 20) inside it, 200 x 100.
constexpr FLOAT PanelX = 120.f;
constexpr FLOAT PanelY = 120.f;

FDrawItemInfo TexturePiece(INT Width, INT Height, UBOOL bLineBreak = 0, INT UL = 0, INT VL = 0)
{
    FDrawItemInfo Info;
    Info.Type = DRAWITEM_Texture;
    Info.Width = Width;
    Info.Height = Height;
    Info.UL = UL;
    Info.VL = VL;
    Info.bLineBreak = bLineBreak;
    Info.TextureName = PanelTexture;
    return Info;
}

FDrawItemInfo TextPiece(INT ID, const TCHAR* Text)
{
    FDrawItemInfo Info;
    Info.Type = DRAWITEM_Text;
    Info.ID = ID;
    Info.Text = Text;
    return Info;
}

class DrawPanelTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Bar = RegisterEngineTexture(new UTexture(PanelTexture, FImage(64, 64)));
        NCControlsTestFrame* Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 300.f, 200.f);
        Panel = new NCDrawPanel;
        Panel->SetWindowName(TEXT("Panel"), 0);
        Panel->SetPosition(20.f, 20.f, 200.f, 100.f);
        ASSERT_NE(Frame->RegisterChildWindow(Panel, NCWS_Shown), nullptr);
    }

    // What the panel drew: its textures as "X,Y WxH UL x VL" and its texts, relative to the panel.
    TArray<FString> Drawn()
    {
        Paint();
        TArray<FString> Found;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_DrawTile && Call.Material == Bar)
                Found.AddItem(FString::Printf(TEXT("%g,%g %gx%g %gx%g"), Call.X - PanelX, Call.Y - PanelY, Call.Width,
                                              Call.Height, Call.UL, Call.VL));
            else if (Call.Op == COP_DrawText && Call.Clip == (FCanvasClip{120, 120, 200, 100}))
                Found.AddItem(TEXT("text ") + Call.Text);
        }
        return Found;
    }

    NCRect Measured(INT Width)
    {
        NCRect Rect{0.f, 0.f, 999.f, 999.f};
        Panel->PreCheckPanelSize(Rect, Width);
        return Rect;
    }

    UTexture* Bar = nullptr;
    NCDrawPanel* Panel = nullptr;
};
}

TEST_F(DrawPanelTest, AnEmptyPanelDrawsNothingAndMeasuresZero)
{
    EXPECT_TEXT_EQ(Drawn(), Lines({}));
    EXPECT_EQ(Measured(200), (NCRect{0.f, 0.f, 0.f, 0.f}));
}

TEST_F(DrawPanelTest, PiecesAreLaidOutLeftToRightWithLineBreaksAndMeasuredAlike)
{
    ASSERT_NE(GQvGameData, nullptr);
    GQvGameData->SetSystemString(5, TEXT("five"));
    Panel->InsertDrawItem(TexturePiece(30, 20));
    Panel->InsertDrawItem(TexturePiece(40, 10, 0, 8, 4));
    Panel->InsertDrawItem(TexturePiece(50, 16, 1));
    Panel->InsertDrawItem(TextPiece(5, TEXT("ignored")));
    Panel->InsertDrawItem(TextPiece(10000, TEXT("gone")));
    Panel->InsertDrawItem(TextPiece(0, TEXT("own")));
    EXPECT_TEXT_EQ(Drawn(), Lines({TEXT("0,0 30x20 30x20"), TEXT("30,0 40x10 8x4"), TEXT("0,20 50x16 50x16"),
                                   TEXT("text five"), TEXT("text "), TEXT("text own")}));

    Panel->Clear();
    Panel->InsertDrawItem(TexturePiece(30, 20));
    Panel->InsertDrawItem(TexturePiece(40, 10, 1));
    EXPECT_TEXT_EQ(Drawn(), Lines({TEXT("0,0 30x20 30x20"), TEXT("0,20 40x10 40x10")})) << "no old piece remains";
    EXPECT_EQ(Measured(0), (NCRect{0.f, 0.f, 40.f, 30.f}));
    EXPECT_EQ(Measured(100), (NCRect{0.f, 0.f, 100.f, 30.f})) << "the width given is the least width";
}

TEST_F(DrawPanelTest, AnItemNameTheGameDataLacksIsInsertedWithoutText)
{
    FDrawItemInfo Info;
    Info.Type = DRAWITEM_ItemName;
    Info.ID = 987654;
    Info.Text = TEXT("Sword");
    Panel->InsertDrawItem(Info);
    ASSERT_EQ(Panel->GetDrawItems().Num(), 1);
    EXPECT_EQ(Panel->GetDrawItems()[0]->ID, 987654);
    EXPECT_TRUE(Panel->GetDrawItems()[0]->Text.IsEmpty());
}

TEST_F(DrawPanelTest, MiddleAlignMovesTheFirstPieceDownByHalfTheRoomOnEveryCall)
{
    Panel->InsertDrawItem(TexturePiece(30, 20));
    Panel->SetMiddleAlign(0, 0);
    EXPECT_EQ(Panel->GetDrawItems()[0]->OffsetY, 0);
    Panel->SetMiddleAlign(1, 0);
    EXPECT_EQ(Panel->GetDrawItems()[0]->OffsetY, 40);
    Panel->SetMiddleAlign(1, 0);
    EXPECT_EQ(Panel->GetDrawItems()[0]->OffsetY, 80);
    EXPECT_EQ(Panel->GetMiddleAlign(), 1);

    // A text is measured at the wrap width given: the room left is what the device measures.
    Panel->Clear();
    Panel->InsertDrawItem(TextPiece(0, TEXT("centred")));
    FTextSize Size;
    NCGDevice::GetTextSizeTTF(TEXT("centred"), Size, nullptr, 150, 0, nullptr, 0);
    Panel->SetMiddleAlign(1, 150);
    EXPECT_EQ(Panel->GetDrawItems()[0]->OffsetY, (100 - static_cast<INT>(Size.Height)) / 2);
    EXPECT_EQ(Panel->GetMiddleAlignWidth(), 150);
}
