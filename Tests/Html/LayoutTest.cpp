// The layout of frames and text runs on the fixed-advance font (10 pixels a character, lines 12
// high; a text unit is its text's height plus 6): lines, continuation, centring, fonts, FSTRING
// and the page strings.
#include "HtmlTest.h"

namespace
{
// The text drawing calls of a paint.
TArray<FCanvasCall> HtmlTextCalls(const UCanvas* Canvas)
{
    TArray<FCanvasCall> Texts;
    for (const FCanvasCall& Call : Canvas->GetCalls())
        if (Call.Op == COP_DrawText)
            Texts.AddItem(Call);
    return Texts;
}
} // namespace

class FHtmlLayoutTest : public FHtmlTest
{
protected:
    TArray<FCanvasCall> Paint()
    {
        Canvas()->ClearCalls();
        Root->Draw(Device());
        return HtmlTextCalls(Canvas());
    }
};

TEST_F(FHtmlLayoutTest, TextWrapsAtTheViewerWidthLess16)
{
    NCHtmlFrame& Page = Layout(TEXT("<html><body>xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx</body></html>"));
    ASSERT_EQ(Page.GetChildren().Num(), 1);
    EXPECT_EQ(Unit(0)->WrapWidth, 300);
    EXPECT_EQ(Unit(0)->Width, 300);
    EXPECT_EQ(Unit(0)->Height, 2 * LineHeight + 6);
    EXPECT_EQ(Page.Width, 300);
    EXPECT_EQ(Page.Height, 30);
    const TArray<FCanvasCall> Texts = Paint();
    ASSERT_EQ(Texts.Num(), 1);
    EXPECT_EQ(Texts[0].WrapWidth, 300);

    NCHtmlFrame& Empty = Layout(TEXT("<html><body></body></html>"));
    EXPECT_EQ(Empty.Width, 300);
    EXPECT_EQ(Empty.Height, 0);
}

TEST_F(FHtmlLayoutTest, LineBreaksAddNineOrNoPixels)
{
    Layout(TEXT("<html>aa<br>bb</html>"));
    EXPECT_EQ(Unit(1)->Y, 18.f);
    EXPECT_EQ(Unit(2)->Y, 27.f);
    Layout(TEXT("<html>aa<br1>bb</html>"));
    EXPECT_EQ(Unit(2)->Y, 18.f);
}

TEST_F(FHtmlLayoutTest, TextsSplitByFontContinueOneLineAndDrawOnce)
{
    NCHtmlFrame& Page = Layout(TEXT("<html>aa <font color=FF0000>bb</font> cc<br>dd</html>"));
    ASSERT_EQ(Page.GetChildren().Num(), 5);
    EXPECT_EQ(Unit(0)->Width, 80);
    EXPECT_EQ(Unit(0)->EndX, 80);
    EXPECT_EQ(Unit(1)->Y, 0.f);
    EXPECT_EQ(Unit(2)->Y, 0.f);
    EXPECT_EQ(Unit(1)->GetFontDrawInfo().Color, 0xFFFF0000u);
    EXPECT_EQ(Unit(4)->Y, 27.f);
    const TArray<FCanvasCall> Texts = Paint();
    ASSERT_EQ(Texts.Num(), 2);
    EXPECT_TEXT_EQ(Texts[0].Text, TEXT("aa bb cc"));
    EXPECT_TEXT_EQ(Texts[1].Text, TEXT("dd"));
}

// A cell is as wide as its widest run of text: texts split only by FONT elements add up, and a
// text that the reader leaves empty (blanks before a text that is not a tag) keeps the run going.
TEST_F(FHtmlLayoutTest, AnEmptyTextKeepsTheRunOfTextGoing)
{
    for (const TCHAR* Cell : {TEXT("aa<font>bb</font><- cc"), TEXT("aa<font>bb</font>   <- cc")})
    {
        Layout(*(FString(TEXT("<html><table><tr><td>")) + Cell + TEXT("</td></tr></table></html>")));
        ASSERT_NE(Table(0), nullptr);
        EXPECT_EQ(Table(0)->GetColumnWidths()[0], 90 - 2) << Utf8(Cell);
    }
}

TEST_F(FHtmlLayoutTest, CentredTextsFormOneGroup)
{
    NCHtmlFrame& Page = Layout(TEXT("<html><center>aa<font>bb</font></center></html>"));
    EXPECT_EQ(Unit(0)->LineOffset, (300 - 40) / 2);
    EXPECT_EQ(Unit(1)->LineOffset, (300 - 40) / 2 + 40);
    EXPECT_EQ(Page.Height, 18);
    const TArray<FCanvasCall> Texts = Paint();
    ASSERT_EQ(Texts.Num(), 1);
    EXPECT_EQ(Texts[0].FirstLineX, 130);
    EXPECT_TEXT_EQ(Texts[0].Text, TEXT("aabb"));

    Layout(TEXT("<html>aa<center>bbbb</center></html>"));
    EXPECT_EQ(Unit(1)->Y, 18.f);
    EXPECT_EQ(Unit(1)->LineOffset, (300 - 40) / 2);
}

// A run that continues a line is placed at its line offset, where its link or action registers;
// its text is still drawn from the line's start with the offset as its first line's start.
TEST_F(FHtmlLayoutTest, RunsThatContinueALineArePlacedWhereTheyStart)
{
    Layout(TEXT("<html>aaaa<a link=p>bb</a><a action=x>cc</a><center>dd<font>ee</font></center></html>"));
    EXPECT_EQ(Unit(1)->X, 40.f);
    EXPECT_EQ(Unit(2)->X, 60.f);
    EXPECT_EQ(Unit(3)->X, static_cast<FLOAT>((300 - 40) / 2));
    EXPECT_EQ(Unit(4)->X, static_cast<FLOAT>((300 - 40) / 2 + 40));
    EXPECT_TEXT_EQ(Recorder.Lines, HtmlLines({TEXT("Link 40,0 60x18 end 60 p "), TEXT("Action 60,0 80x18 end 80 x ")}));
    const TArray<FCanvasCall> Texts = Paint();
    ASSERT_EQ(Texts.Num(), 4);
    const struct
    {
        const TCHAR* Text;
        INT FirstLineX;
    } Drawn[] = {{TEXT("aaaa"), 0}, {TEXT("bb"), 40}, {TEXT("cc"), 60}, {TEXT("ddee"), 130}};
    for (INT Index = 0; Index < 4; ++Index)
    {
        EXPECT_TEXT_EQ(Texts[Index].Text, Drawn[Index].Text);
        EXPECT_EQ(Texts[Index].X, 0.f) << Index;
        EXPECT_EQ(Texts[Index].FirstLineX, Drawn[Index].FirstLineX) << Index;
    }
}

TEST_F(FHtmlLayoutTest, ClosingTagsWithEmptyStacksChangeNothingAndOpenFontsPersist)
{
    Layout(TEXT("<html></center></font>a<font color=00FF00>b<br>c</html>"));
    EXPECT_EQ(Unit(0)->HAlign, NCHALIGN_None);
    EXPECT_FALSE(Unit(0)->GetFontDrawInfo().HasColor());
    EXPECT_EQ(Unit(3)->GetFontDrawInfo().Color, 0xFF00FF00u);
    EXPECT_EQ(GHtmlFontStack.Num(), 1);
    ClearHtmlPageState();
    EXPECT_EQ(GHtmlFontStack.Num(), 0);
}

TEST_F(FHtmlLayoutTest, ImageInsideALinkEndsTheLink)
{
    Layout(TEXT("<html><a link=next>go<img src=Pic width=10 height=8>on</a></html>"));
    EXPECT_EQ(Unit(0)->UnitType, HTMLUNIT_Link);
    EXPECT_EQ(Unit(1)->UnitType, HTMLUNIT_Image);
    EXPECT_EQ(Unit(1)->Kind, IMG);
    EXPECT_EQ(Unit(2)->UnitType, HTMLUNIT_Plain);
    EXPECT_TEXT_EQ(Recorder.Lines, HtmlLines({TEXT("Link 0,0 20x18 end 20 next "), TEXT("Image Pic")}));
}

// Units register by their type: a line break inside a link is a link too (the text after it is
// plain).
TEST_F(FHtmlLayoutTest, ALineBreakInsideALinkRegistersALinker)
{
    Layout(TEXT("<html><a link=p.htm>go<br>on</a></html>"));
    EXPECT_TEXT_EQ(Recorder.Lines, HtmlLines({TEXT("Link 0,0 20x18 end 20 p.htm "), TEXT("Link 0,18 1x9 end 0 p.htm ")}));
}

TEST_F(FHtmlLayoutTest, AnchorsPickLinkActionOrCommand)
{
    Layout(TEXT("<html><a link=p action=q>l</a><br><a action=\"bypass -h x\" msg=Sure>a</a><br>"
                "<a cmd=\"/sit\">c</a><br><a href=x>h</a></html>"));
    EXPECT_EQ(Unit(0)->UnitType, HTMLUNIT_Link);
    EXPECT_EQ(Unit(2)->UnitType, HTMLUNIT_Action);
    EXPECT_EQ(Unit(4)->UnitType, HTMLUNIT_Command);
    EXPECT_EQ(Unit(6)->UnitType, HTMLUNIT_Plain);
    EXPECT_TEXT_EQ(Recorder.Lines, HtmlLines({TEXT("Link 0,0 10x18 end 10 p "), TEXT("Action 0,27 10x18 end 10 bypass -h x Sure"),
                                              TEXT("Link 0,54 10x18 end 10 /sit /sit")}));
}

TEST_F(FHtmlLayoutTest, FStringShowsTheNpcStringWithItsMarkup)
{
    GQvGameData->SetTableName(QVNAMES_NpcString, 100, TEXT("one<br>two"));
    GQvGameData->SetTableName(QVNAMES_NpcString, 101, TEXT("Hi $s1"));
    GQvGameData->SetTableName(QVNAMES_NpcString, 102, TEXT("Bob"));
    NCHtmlFrame& Page = Layout(TEXT("<html><fstring>100</fstring></html>"));
    ASSERT_EQ(Page.GetChildren().Num(), 3);
    EXPECT_TEXT_EQ(Unit(0)->Text, TEXT("one"));
    EXPECT_EQ(Unit(2)->Y, 27.f);

    Layout(TEXT("<html><fstring p1=102>101</fstring></html>"));
    EXPECT_TEXT_EQ(Unit(0)->Text, TEXT("Hi Bob"));
    Layout(TEXT("<html><fstring>999</fstring></html>"));
    EXPECT_TEXT_EQ(Unit(0)->Text, TEXT("invalid npcstring idx. nchtmltaginfo::MakeTextcodeinfo"));
}

// The markup of an NPC string is loaded however deep strings bring in others; a string that brings
// in itself is shown as it is where it comes back.
TEST_F(FHtmlLayoutTest, FStringMarkupNestsUntilAStringBringsInItself)
{
    for (INT ID = 11; ID < 16; ++ID)
        GQvGameData->SetTableName(QVNAMES_NpcString, ID, FString::Printf(TEXT("%c<fstring>%d</fstring>"), u'a' + ID - 11, ID + 1));
    GQvGameData->SetTableName(QVNAMES_NpcString, 16, TEXT("f"));
    NCHtmlFrame& Chain = Layout(TEXT("<html><fstring>11</fstring></html>"));
    ASSERT_EQ(Chain.GetChildren().Num(), 6);
    for (INT Index = 0; Index < 6; ++Index)
        EXPECT_TEXT_EQ(Unit(Index)->Text, FString::Printf(TEXT("%c"), u'a' + Index));

    const TCHAR* const Twice = TEXT("x<fstring>7</fstring><fstring>7</fstring>");
    GQvGameData->SetTableName(QVNAMES_NpcString, 7, Twice);
    FLogCapture Log;
    NCHtmlFrame& Page = Layout(TEXT("<html><fstring>7</fstring></html>"));
    ASSERT_EQ(Page.GetChildren().Num(), 3);
    EXPECT_TEXT_EQ(Unit(0)->Text, TEXT("x"));
    EXPECT_TEXT_EQ(Unit(1)->Text, Twice);
    EXPECT_TEXT_EQ(Unit(2)->Text, Twice);
    EXPECT_TRUE(Log.Contains(TEXT("HTML page: NPC string 7 brings in itself; it is shown as it is")));
}

TEST_F(FHtmlLayoutTest, PageStringsCutTextsIntoPiecesOf30)
{
    FString Text;
    for (INT Index = 0; Index < 65; ++Index)
        Text += static_cast<TCHAR>(u'a' + Index % 26);
    NCHtmlFrame& Page = Layout(*(FString(TEXT("<html><font color=123456>")) + Text + TEXT("</font></html>")));
    Page.LoadStringsFromHTML();
    ASSERT_EQ(Page.GetPageStrings().Num(), 3);
    EXPECT_EQ(Page.GetPageStrings()[2].Text.Len(), 5);
    EXPECT_TEXT_EQ(Page.GetPageStrings()[1].Text, Text.Mid(30, 30));
    EXPECT_EQ(Page.GetPageStrings()[0].Color, 0xFF123456u);
}

TEST_F(FHtmlLayoutTest, ViewTypesByName)
{
    EXPECT_EQ(ConvertStringToHtmlViewTypeName(TEXT("Normal")), 0);
    EXPECT_EQ(ConvertStringToHtmlViewTypeName(TEXT("Tutorial")), 1);
    EXPECT_EQ(ConvertStringToHtmlViewTypeName(TEXT("QuestTutorial")), 2);
    EXPECT_EQ(ConvertStringToHtmlViewTypeName(TEXT("Other")), 3);
}

// Painted for real: a glyph of the fixed-advance font is a solid block of the text's colour.
TEST_F(FHtmlLayoutTest, LinksDrawInTheLinkColoursUnlessTheirFontHasOne)
{
    Layout(TEXT("<html><a link=x>ab</a><br><a action=y itemtooltip=5>cd</a><br>"
                "<a link=z><font color=00FF00>ef</font></a></html>"));
    Canvas()->SetRasterize(1);
    Root->Draw(Device());
    const FImage& Image = Canvas()->GetImage();
    const auto ColorAt = [&Image](INT X, INT Y) {
        const FColor& Pixel = Image.At(X, Y);
        return (DWORD(Pixel.R) << 16) | (DWORD(Pixel.G) << 8) | DWORD(Pixel.B);
    };
    EXPECT_EQ(ColorAt(5, 6), NCHtmlTagInfo::LinkColor & 0xFFFFFF);
    EXPECT_EQ(ColorAt(5, 27 + 6), NCHtmlTagInfo::ItemLinkColor & 0xFFFFFF);
    EXPECT_EQ(ColorAt(5, 54 + 6), 0x00FF00u);
}
