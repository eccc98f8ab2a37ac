/*
 * Builds lists of draw pieces and checks how NWndUtil lays them out, draws, measures and centres
 * them, and converts them to and from script records. The fixture owns the pieces: tests append
 * them through the Add helpers, Draw sends the list to the device, and Drawn turns the recorded
 * canvas calls into short strings to compare. Item data and system strings live in global tables,
 * so they must be set before the draw or conversion that reads them.
 */
#include "Binding/ScriptStructsControl.h"
#include "ExactText.h"
#include "ItemData.h"
#include "TextTest.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCDrawItem.h"
#include "Window/NWndUtil.h"

#include <memory>
#include <vector>

namespace
{
class DrawItemTest : public FTextTest
{
protected:
    // The list holds raw pointers, so the pieces are deleted here; the null entry of the centring
    // test is harmless to delete. GQvItemData is global and is emptied so that no item reaches the
    // next test.
    void TearDown() override
    {
        for (NCDrawItem* Item : Items)
            delete Item;
        GQvItemData->Clear();
        FTextTest::TearDown();
    }

    // The reference stays good while the list grows, because the array holds pointers to
    // separately allocated pieces.
    NCDrawItem& Add(INT Type, UBOOL bLineBreak = 0)
    {
        NCDrawItem* Item = new NCDrawItem;
        Item->Type = Type;
        Item->bLineBreak = bLineBreak;
        Items.AddItem(Item);
        return *Item;
    }
    NCDrawItem& AddText(const TCHAR* Text, UBOOL bLineBreak = 0)
    {
        NCDrawItem& Item = Add(DRAWITEM_Text, bLineBreak);
        Item.Text = Text;
        return Item;
    }
    NCDrawItem& AddTexture(INT Type, INT Width, INT Height, UBOOL bLineBreak = 0)
    {
        NCDrawItem& Item = Add(Type, bLineBreak);
        Item.Width = Width;
        Item.Height = Height;
        Item.UL = Item.VL = 4;
        Item.Texture = LoadEngineTexture(TEXT("Default.WhiteTexture"));
        return Item;
    }
    void Draw(INT Left, INT Top, INT ListWidth, INT StopLine = 0)
    {
        Canvas()->ClearCalls();
        NWndUtil::DrawItemList(Device(), Items, Left, Top, ListWidth, StopLine, 255);
    }
    // What was drawn: "text <x> <y>" or "tile <x> <y> <width> <height>".
    TArray<FString> Drawn() const
    {
        // %g drops trailing zeros, so 105.0 reads as 105. Calls of other kinds are passed over.
        TArray<FString> Lines;
        for (const FCanvasCall& Call : Calls())
        {
            if (Call.Op == COP_DrawText)
                Lines.AddItem(FString::Printf(TEXT("%s %g %g"), *Call.Text, Call.X, Call.Y));
            else if (Call.Op == COP_DrawTile || Call.Op == COP_DrawStretchedTile)
                Lines.AddItem(FString::Printf(TEXT("tile %g %g %g %g"), Call.X, Call.Y, Call.Width, Call.Height));
        }
        return Lines;
    }

    TArray<NCDrawItem*> Items;
};
}

// Every character of the fixed font is 10 wide and 12 high. The texts are on one line each (the
// list width grows with the widest line, and later texts would wrap at it). Lines count from the
// first line break; below the last line, the first N lines measure what drawing with stop line N
// shows, and asking for the last line or more lines than the list has gives the whole list.
TEST_F(DrawItemTest, ListWithBreakGapTextAndTextureMeasuresAndDrawsAtTheSpecifiedPositions)
{
    AddText(TEXT("abc")).OffsetX = 5;
    AddTexture(DRAWITEM_Texture, 20, 16, 1).OffsetY = 2;
    AddText(TEXT("de")).OffsetX = 3;
    Add(DRAWITEM_Gap).BlankHeight = 7;
    AddText(TEXT("fghij"));
    for (NCDrawItem* Item : Items)
        Item->bOneLine = 1;

    // The texture's break starts the second row at 200 + 12 = 212, and its OffsetY of 2 lowers the
    // tile alone, to 214. The next text follows at 100 + 20 + 3 = 123 and stays at 212. That row
    // is 2 + 16 = 18 high, so the gap begins at 230, and its 7 put the last text at 237.
    Draw(100, 200, 0);
    EXPECT_TEXT_EQ(Drawn(), Lines({TEXT("abc 105 200"), TEXT("tile 100 214 20 16"), TEXT("de 123 212"),
                              TEXT("fghij 100 237")}));

    // The full height is 12 + 18 + 7 + 12 = 49, and the widest row is fghij with 50. One line
    // gives abc alone, 5 + 30 = 35 wide.
    const struct
    {
        INT LineCount;
        FLOAT PartialWidth, PartialHeight;
    } Cases[] = {{1, 35.f, 12.f}, {2, 50.f, 49.f}, {3, 50.f, 49.f}};
    for (const auto& Case : Cases)
    {
        NCRect Total, Partial;
        NWndUtil::CalculateDrawItemListRect(Items, Total, Partial, 0, Case.LineCount);
        EXPECT_EQ(Total.Width, 50.f);
        EXPECT_EQ(Total.Height, 49.f);
        EXPECT_EQ(Partial.Width, Case.PartialWidth) << Case.LineCount;
        EXPECT_EQ(Partial.Height, Case.PartialHeight) << Case.LineCount;
    }
    Draw(100, 200, 0, 2);
    EXPECT_TEXT_EQ(Drawn(), Lines({TEXT("abc 105 200"), TEXT("tile 100 214 20 16"), TEXT("de 123 212")}));
}

TEST_F(DrawItemTest, StopLineEndsDrawingBeforeThatLine)
{
    AddText(TEXT("a"), 1);
    AddText(TEXT("b"), 1);
    Draw(0, 0, 0, 1);
    EXPECT_EQ(Drawn().Num(), 0);
    Draw(0, 0, 0, 2);
    EXPECT_TEXT_EQ(Drawn(), Lines({TEXT("a 0 0")}));
}

TEST_F(DrawItemTest, TextsTakeSystemStringsGradeIconsAlignmentAndWrapping)
{
    GQvGameData->SetSystemString(5, TEXT("five\\nsix"));
    // An ID picks the system string in place of Text. The backslash and n stored in it become a
    // real line break, and ID 10000, for which no string is set here, draws as one blank.
    AddText(TEXT("ignored")).ID = 5;
    AddText(TEXT("ignored"), 1).ID = 10000;
    AddText(TEXT("[grades]"), 1);
    AddText(TEXT("x"));
    AddText(TEXT("right"), 1).Align = DRAWITEM_AlignRight;
    AddText(TEXT("mid"), 1).Align = DRAWITEM_AlignCenter;
    NCDrawItem& Wrapped = AddText(TEXT("wrap me"), 1);
    Wrapped.WrapWidth = 40;
    AddTexture(DRAWITEM_FullWidthTexture, 30, 2, 1);
    NCDrawItem& Name = Add(DRAWITEM_ItemName, 1);
    Name.Text = TEXT("Sword");
    Name.Color = 0xFF112233;

    // right is 50 wide and starts at 10 + 200 - 50 = 160, mid at 10 + (200 - 30) / 2 = 95. The
    // blank adds no height, so the grade mark shares its 24. wrap me is 70 wide, takes two lines
    // at 40 and puts the tile at 60 + 24 = 84. The full-width tile ignores its width of 30 and
    // reaches 4 past either side: x 6, width 208.
    Draw(10, 0, 200);
    // Line heights: two lines of the system string, the empty string, the grade icon (12), ...
    EXPECT_TEXT_EQ(Drawn(), Lines({TEXT("five\r\nsix 10 0"), TEXT(" 10 24"), TEXT("[grades] 10 24"), TEXT("x 22 24"),
                              TEXT("right 160 36"), TEXT("mid 95 48"), TEXT("wrap me 10 60"),
                              TEXT("tile 6 84 208 2"), TEXT("Sword 10 86")}));
    const FCanvasCall* WrappedCall = nullptr;
    for (const FCanvasCall& Call : Calls())
    {
        if (Call.Op == COP_DrawText && Call.Text.Equals(TEXT("wrap me")))
            WrappedCall = &Call;
        if (Call.Op == COP_DrawText && Call.Text.Equals(TEXT("Sword")))
        {
            EXPECT_EQ(Call.Font.Color, 0xFF112233u);
        }
    }
    ASSERT_NE(WrappedCall, nullptr);
    EXPECT_EQ(WrappedCall->WrapWidth, 40);
}

TEST_F(DrawItemTest, CentringAddsHalfTheFreeHeightToTheFirstPiece)
{
    // A null entry is passed over, so the offset lands on Items[1], the first real piece.
    Items.AddItem(nullptr);
    AddText(TEXT("abcdef"));
    AddTexture(DRAWITEM_Texture, 10, 10).VL = 8;
    AddTexture(DRAWITEM_FullWidthTexture, 10, 10);
    // The text wraps at 30 into two lines (24), the texture counts its region height (8).
    NWndUtil::CenterDrawItemListVertically(Items, 100, 50, 30);
    // The free height is 100 - 24 - 8 = 68, half of it 34; the full-width texture is not counted.
    // In a height of 10 the pieces do not fit, and the offset stays as it was.
    EXPECT_EQ(Items[1]->OffsetY, 34);
    NWndUtil::CenterDrawItemListVertically(Items, 10, 50, 0);
    EXPECT_EQ(Items[1]->OffsetY, 34);
}

TEST_F(DrawItemTest, ScriptRecordsConvertByType)
{
    FQvItemDataBase Sword;
    Sword.Name = TEXT("Sword");
    GQvItemData->SetItemData(57, Sword);
    // Fills fields of several types at once, so that a field the type does not take shows up as
    // left at its default, such as BlankHeight on the text.
    const auto Record = [](BYTE Type)
    {
        FDrawItemInfo Info;
        Info.Type = Type;
        Info.OffsetX = 1;
        Info.bLineBreak = 1;
        Info.BlankHeight = 5;
        Info.ID = 57;
        Info.Color = 0;
        Info.Width = 20;
        Info.Height = 10;
        Info.VL = 4;
        Info.TextureName = TEXT("SampleUI.Button.Normal");
        Info.Tag = TEXT("Type=Role");
        Info.Align = 2;
        return Info;
    };
    NCDrawItem Gap, Text, Texture, Name, Unknown;
    NWndUtil::DrawInfoToNCDrawItem(Record(DRAWITEM_Gap), Gap);
    NWndUtil::DrawInfoToNCDrawItem(Record(DRAWITEM_Text), Text);
    NWndUtil::DrawInfoToNCDrawItem(Record(DRAWITEM_Texture), Texture);
    NWndUtil::DrawInfoToNCDrawItem(Record(DRAWITEM_ItemName), Name);
    FDrawItemInfo NoItem = Record(DRAWITEM_ItemName);
    NoItem.ID = 58;
    NWndUtil::DrawInfoToNCDrawItem(NoItem, Unknown);

    EXPECT_EQ(Gap.BlankHeight, 5);
    EXPECT_TRUE(Gap.bLineBreak);
    EXPECT_TEXT_EQ(Gap.Condition, TEXT("Type=Role"));
    EXPECT_EQ(Text.ID, 57);
    EXPECT_EQ(Text.Color, 0xFFFFFFFFu);
    EXPECT_EQ(Text.BlankHeight, 0);
    // The record sets no UL, and the width 20 takes its place; VL was given as 4 and is kept
    // although the height is 10.
    EXPECT_EQ(Texture.UL, 20);
    EXPECT_EQ(Texture.VL, 4);
    ASSERT_NE(Texture.Texture, nullptr);
    EXPECT_TEXT_EQ(Texture.Texture->GetName(), TEXT("SampleUI.Button.Normal"));
    // The name becomes an item link of the class, in the piece's colour.
    TArray<TextLinkInfo> NameLink;
    TextLinkInfo::ParseTextLinks(Name.Text, NameLink);
    ASSERT_EQ(NameLink.Num(), 1);
    EXPECT_EQ(NameLink[0].Kind, TEXTLINK_Link);
    EXPECT_EQ(NameLink[0].Type, TLT_ItemKind);
    EXPECT_EQ(NameLink[0].ID, 57);
    EXPECT_EQ(NameLink[0].Color, -1);
    EXPECT_TEXT_EQ(NameLink[0].Title, TEXT("Sword"));
    EXPECT_EQ(Name.Align, 2);
    // The class has no item data: the conversion stops after the class id.
    EXPECT_EQ(Unknown.ID, 58);
    EXPECT_TRUE(Unknown.Text.IsEmpty());
    EXPECT_EQ(Unknown.Align, 0);

    FDrawItemInfo Back;
    Texture.UL = 0;
    NWndUtil::NCDrawItemToDrawInfo(Texture, Back);
    EXPECT_EQ(Back.Type, DRAWITEM_Texture);
    EXPECT_EQ(Back.OffsetX, 1);
    EXPECT_EQ(Back.UL, 0);
    EXPECT_EQ(Back.VL, 4);
    EXPECT_TEXT_EQ(Back.TextureName, TEXT("SampleUI.Button.Normal"));
    EXPECT_TEXT_EQ(Back.Tag, TEXT("Type=Role"));
    FDrawItemInfo NameBack;
    NWndUtil::NCDrawItemToDrawInfo(Name, NameBack);
    // Neither the link text nor the class id of a name piece goes back into the record.
    EXPECT_TRUE(NameBack.Text.IsEmpty());
    EXPECT_EQ(NameBack.ID, 0);
}
