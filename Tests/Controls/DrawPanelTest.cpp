// The draw panel: its pieces from script records, measuring, vertical centring, clearing and
// painting on the recording canvas.
#include "ControlsTest.h"

#include "Binding/ScriptStructsControl.h"
#include "Controls/NCDrawPanel.h"
#include "GameData.h"
#include "ItemData.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Window/NCDrawItem.h"
#include "Window/NCWndHandle.h"
#include "Window/UIEventIDs.h"

namespace
{
// The same name registers the bitmap in SetUp and fills TextureName in each texture piece, so the
// pieces resolve to the very texture that Drawn looks for.
constexpr const TCHAR* PanelTexture = TEXT("PanelTest.Pic.Bar");
// The frame at (100, 100); the panel at (20, 20) inside it, 200 x 100.
constexpr FLOAT PanelX = 120.f;
constexpr FLOAT PanelY = 120.f;

// A texture piece whose UL and VL stay 0 is drawn with its own size as the source size: 30 x 20
// comes out as "30x20 30x20", while 40 x 10 with UL 8 and VL 4 comes out as "40x10 8x4".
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

// The ID decides where the words come from. 0 keeps the Text given here, and another ID takes the
// system string of that number and ignores Text, so ID 5 shows "five" and ID 10000, which has no
// string, shows an empty text.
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
        Script = NewScript();
        NCControlsTestFrame* Frame = AddFrame(TEXT("Frame"), Script, 100.f, 100.f, 300.f, 200.f);
        Panel = new NCDrawPanel;
        Panel->SetWindowName(TEXT("Panel"), 0);
        Panel->SetPosition(20.f, 20.f, 200.f, 100.f);
        // A fatal failure in SetUp keeps the test body from running, so no test works on a panel
        // that is not in the window tree.
        ASSERT_NE(Frame->RegisterChildWindow(Panel, NCWS_Shown), nullptr);
    }

    // What the panel drew: its textures as "X,Y WxH UL x VL" and its texts, relative to the panel.
    TArray<FString> Drawn()
    {
        Paint();
        TArray<FString> Found;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            // Comparing the material pointer leaves out the tiles of other windows. Texts have no
            // such mark, so the next branch picks them by a clip equal to the panel's own
            // rectangle; the titles painted by link boxes do not appear in the result.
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
        // The rectangle starts at 999 x 999 so that a size PreCheckPanelSize fails to write shows
        // up as a wrong number instead of passing as zero.
        NCRect Rect{0.f, 0.f, 999.f, 999.f};
        Panel->PreCheckPanelSize(Rect, Width);
        return Rect;
    }

    // The link boxes the panel's pieces made, in the panel's child order.
    TArray<NCTextLinkBox*> LinkBoxes() const
    {
        TArray<NCTextLinkBox*> Boxes;
        for (const NCChildNode* Node = Panel->GetChildHead(); Node; Node = Node->Next)
        {
            if (auto* Box = dynamic_cast<NCTextLinkBox*>(Node->Handle->Window))
                Boxes.AddItem(Box);
        }
        return Boxes;
    }

    UTexture* Bar = nullptr;
    NCDrawPanel* Panel = nullptr;
    UUIScript* Script = nullptr;
};
}

TEST_F(DrawPanelTest, AnEmptyPanelDrawsNothingAndMeasuresZero)
{
    EXPECT_TEXT_EQ(Drawn(), Lines({}));
    // With no pieces the width handed in does not count as a least width: 200 goes in and 0 comes
    // out.
    EXPECT_EQ(Measured(200), (NCRect{0.f, 0.f, 0.f, 0.f}));
}

TEST_F(DrawPanelTest, PiecesAreLaidOutLeftToRightWithLineBreaksAndMeasuredAlike)
{
    ASSERT_NE(GQvGameData, nullptr);
    GQvGameData->SetSystemString(5, TEXT("five"));
    // The first two pieces share a row that is as high as its tallest piece, max(20, 10) = 20. The
    // third has a line break, so it returns to x 0 and starts at y 20.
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
    // The width is that of the widest row, max(30, 40) = 40, and the height is the sum of the
    // rows, 20 + 10 = 30.
    EXPECT_EQ(Measured(0), (NCRect{0.f, 0.f, 40.f, 30.f}));
    EXPECT_EQ(Measured(100), (NCRect{0.f, 0.f, 100.f, 30.f})) << "the width given is the least width";
}

TEST_F(DrawPanelTest, AnItemNameTheGameDataLacksIsInsertedWithoutText)
{
    FDrawItemInfo Info;
    Info.Type = DRAWITEM_ItemName;
    Info.ID = 987654;
    // For an item name the text comes from the item data by ID, so this "Sword" must not turn up
    // in the piece even though the lookup finds nothing.
    Info.Text = TEXT("Sword");
    Panel->InsertDrawItem(Info);
    ASSERT_EQ(Panel->GetDrawItems().Num(), 1);
    EXPECT_EQ(Panel->GetDrawItems()[0]->ID, 987654);
    EXPECT_TRUE(Panel->GetDrawItems()[0]->Text.IsEmpty());
}

TEST_F(DrawPanelTest, ItemNamesAndLinksInTextsBecomeClickableLinksOfThePanel)
{
    FQvItemDataBase Sword;
    Sword.Name = TEXT("Sword");
    // The item has to be known before the insert, since the piece takes its name when it is
    // inserted and stays without text otherwise.
    GQvItemData->SetItemData(57, Sword);
    FDrawItemInfo Name;
    Name.Type = DRAWITEM_ItemName;
    Name.ID = 57;
    Panel->InsertDrawItem(Name);
    TextLinkInfo Site(TLT_WebAddress, -2, 0, TEXT("site"), TEXTLINK_WebLink, 0);
    Site.URL = TEXT("https://example.org/");
    FString Text = TEXT("see ");
    Site.MakeTextLink(Text, 1);
    FDrawItemInfo Linked = TextPiece(0, *Text);
    // The break puts the text on a row below the item name, so the second link box is placed from
    // the panel's left edge plus the width of "see " alone.
    Linked.bLineBreak = 1;
    Panel->InsertDrawItem(Linked);

    const TArray<FString> Texts = Drawn();
    EXPECT_TEXT_EQ(Texts, Lines({TEXT("text see ")})) << "titles are drawn by their link boxes, no markup by the panel";
    const TArray<NCTextLinkBox*> Boxes = LinkBoxes();
    ASSERT_EQ(Boxes.Num(), 2);
    EXPECT_EQ(Boxes[0]->GetType(), TLT_ItemKind);
    EXPECT_EQ(Boxes[0]->GetID(), 57);
    EXPECT_TEXT_EQ(Boxes[0]->GetText(0), TEXT("Sword"));
    EXPECT_TRUE(Boxes[0]->IsShowWindow(0));
    EXPECT_EQ(Boxes[0]->GetWindowRect().X, PanelX);
    EXPECT_EQ(Boxes[0]->GetWindowRect().Y, PanelY);
    EXPECT_TEXT_EQ(Boxes[1]->GetURL(), TEXT("https://example.org/"));
    EXPECT_TRUE(Boxes[1]->IsShowWindow(0));
    // The text before it measures as the device measures it.
    FTextSize Before;
    NCGDevice::GetTextSizeTTF(TEXT("see "), Before, nullptr, 0, 0, nullptr, 0);
    // The measured width is cut to whole pixels before it is added, as a piece starts on a whole
    // pixel.
    EXPECT_EQ(Boxes[1]->GetWindowRect().X, PanelX + static_cast<INT>(Before.Width));

    XMLUIManager::GetObj()->RegisterUIEvent(TextLinkClickedEvent, Script);
    Journal().Empty();
    // Five pixels in from the panel's corner lies on the first link box, that of the item. The
    // press alone raises the event; no release is needed.
    Press(static_cast<INT>(PanelX) + 5, static_cast<INT>(PanelY) + 5);
    ASSERT_EQ(Journal().Num(), 1);
    // A result of 0 means the entry begins with this text, so whatever the event carries after the
    // title does not matter here.
    EXPECT_EQ(Journal()[0].InStr(TEXT("OnEvent 3000 Type=2 ID=57 Title=\x7FSword\x7F")), 0) << Journal()[0].ToUtf8();

    Panel->Clear();
    EXPECT_EQ(LinkBoxes().Num(), 0) << "the pieces take their link boxes with them";
}

TEST_F(DrawPanelTest, MiddleAlignMovesTheFirstPieceDownByHalfTheRoomOnEveryCall)
{
    Panel->InsertDrawItem(TexturePiece(30, 20));
    Panel->SetMiddleAlign(0, 0);
    EXPECT_EQ(Panel->GetDrawItems()[0]->OffsetY, 0);
    // The panel is 100 high and the piece 20, so the offset grows by (100 - 20) / 2 = 40. The call
    // adds to the offset already there, which is why repeating it gives 80 and not 40 again.
    Panel->SetMiddleAlign(1, 0);
    EXPECT_EQ(Panel->GetDrawItems()[0]->OffsetY, 40);
    Panel->SetMiddleAlign(1, 0);
    EXPECT_EQ(Panel->GetDrawItems()[0]->OffsetY, 80);

    // A text is measured at the wrap width given: the room left is what the device measures.
    Panel->Clear();
    Panel->InsertDrawItem(TextPiece(0, TEXT("centred")));
    FTextSize Size;
    // The expected height is measured with the same wrap width of 150 that SetMiddleAlign gets;
    // another width could wrap the text into a different number of lines.
    NCGDevice::GetTextSizeTTF(TEXT("centred"), Size, nullptr, 150, 0, nullptr, 0);
    Panel->SetMiddleAlign(1, 150);
    EXPECT_EQ(Panel->GetDrawItems()[0]->OffsetY, (100 - static_cast<INT>(Size.Height)) / 2);
}
