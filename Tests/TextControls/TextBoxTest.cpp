// The text box: where its text comes from, splitting at the escape "\n", cutting with "...",
// alignment and auto size, the click passed to the parent, and what it paints.
#include "TextBoxesTest.h"

#include "GameData.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "TextControls/NCTextBox.h"

namespace
{
class TextBoxTest : public TextBoxesTest
{
protected:
    void SetUp() override
    {
        TextBoxesTest::SetUp();
        // The tables are filled after the base SetUp, which clears them. String 5 and message 7
        // are the entries the tests refer to, and 10000 serves as a number without an entry.
        GQvGameData->SetSystemString(5, TEXT("Five"));
        FQvSystemMsgData Message;
        Message.Format = TEXT("Saved");
        GQvGameData->SetSystemMsgData(7, Message);
    }

    // The position is relative to the frame, so 20,20 appears on the screen as 120,120, the corner
    // from which the drawn positions below are counted.
    NCTextBox* AddBox(const NCTextBox::FCreateInfo& Info, FLOAT Width = 100.f, FLOAT Height = 30.f)
    {
        return Add(new NCTextBox(Info), TEXT("Box"), 20.f, 20.f, Width, Height);
    }

    // Sets the text and alignment and leaves the remaining fields at their defaults, for the
    // caller to change before the box is made.
    static NCTextBox::FCreateInfo Literal(const TCHAR* Text, INT Align = TBA_Left)
    {
        NCTextBox::FCreateInfo Info;
        Info.Text = Text;
        Info.Align = Align;
        return Info;
    }
};
}

TEST_F(TextBoxTest, TheTextComesFromTheStringTableTheMessageTableOrTheLiteral)
{
    struct FCase
    {
        INT SysString;
        INT SystemMsg;
        const TCHAR* Shown;
        const TCHAR* LiteralOnly;
    };
    // The string number goes before the message number, and both before the literal; -1 means
    // none. A number without an entry gives an empty text and does not fall back: {10000, 7} shows
    // nothing, not "Saved". GetText(1) returns the literal, and that only while neither number is
    // set.
    const FCase Cases[] = {
        {-1, -1, TEXT("Lit"), TEXT("Lit")}, {5, -1, TEXT("Five"), TEXT("")},  {-1, 7, TEXT("Saved"), TEXT("")},
        {-1, 10000, TEXT(""), TEXT("")},    {10000, 7, TEXT(""), TEXT("")},   {5, 7, TEXT("Five"), TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        NCTextBox::FCreateInfo Info = Literal(TEXT("Lit"));
        Info.SysStringID = Case.SysString;
        Info.SystemMsgID = Case.SystemMsg;
        const NCTextBox* Box = AddBox(Info);
        EXPECT_TEXT_EQ(Box->GetText(0), Case.Shown) << Case.SysString << " " << Case.SystemMsg;
        EXPECT_TEXT_EQ(Box->GetText(1), Case.LiteralOnly) << Case.SysString << " " << Case.SystemMsg;
    }

    NCTextBox* Box = AddBox(Literal(TEXT("Lit")));
    // The three setters replace one another's source: setting a message resets the string number
    // to -1, and setting a text resets the message number.
    Box->SetSysString(5);
    EXPECT_TEXT_EQ(Box->GetText(0), TEXT("Five"));
    Box->SetSystemMsg(7);
    EXPECT_EQ(Box->GetSysString(), -1);
    EXPECT_TEXT_EQ(Box->GetText(0), TEXT("Saved"));
    Box->SetText(TEXT("Again"));
    EXPECT_EQ(Box->GetSystemMsg(), -1);
    EXPECT_TEXT_EQ(Box->GetText(1), TEXT("Again"));

    // A language change reads the tables again.
    Box->SetSysString(5);
    // The box keeps the text it has already read, so a changed table shows only after the language
    // message.
    GQvGameData->SetSystemString(5, TEXT("Fuenf"));
    EXPECT_TEXT_EQ(Box->GetText(0), TEXT("Five"));
    Box->DispatchWndMsg(WM_NC_LANGUAGECHANGED, 0, 0);
    EXPECT_TEXT_EQ(Box->GetText(0), TEXT("Fuenf"));
}

TEST_F(TextBoxTest, TheEscapeSplitsLinesAndARealLineFeedDoesNot)
{
    // The C++ literal holds a backslash and an "n" as two characters. That pair splits the text,
    // and GetText joins the lines again with a carriage return and a line feed.
    NCTextBox* Box = AddBox(Literal(TEXT("Left\\nRight")));
    EXPECT_EQ(Box->GetLineNum(), 2);
    EXPECT_TEXT_EQ(Box->GetLineTexts(), (TArray<FString>{TEXT("Left"), TEXT("Right")}));
    EXPECT_EQ(Box->GetLineWidths(), (TArray<INT>{4 * Advance, 5 * Advance}));
    EXPECT_TEXT_EQ(Box->GetText(0), TEXT("Left\r\nRight"));

    Box->SetText(TEXT("a\nb"));
    // Without the escape the text counts as one line, but the list of split lines stays empty.
    // Code reading GetLineTexts must not expect GetLineNum entries in this case.
    EXPECT_EQ(Box->GetLineNum(), 1);
    EXPECT_EQ(Box->GetLineTexts().Num(), 0);

    // Several lines are stacked by their height, each centred on its own.
    Box->SetText(TEXT("AB\\nABCD"));
    Box->SetAlign(TBA_Center);
    Paint();
    // A character is 10 pixels wide, so "AB" starts at 120 + (100 - 20) / 2 = 160 and "ABCD" at
    // 120 + (100 - 40) / 2 = 150. The second line is one line height, 12, further down.
    EXPECT_TEXT_EQ(DrawnTexts(), (TArray<FString>{TEXT("160,120 AB"), TEXT("150,132 ABCD")}));
}

// A later layout (alignment, vertical alignment, language) places each line of the escape on its
// own, as the first one did.
TEST_F(TextBoxTest, ALaterLayoutKeepsEachLineInItsOwnPlace)
{
    // Each action triggers a new layout without changing the outcome: the box is already
    // right-aligned and at the top, so the lines must stay where they were.
    const struct
    {
        const char* Label;
        void (*Act)(NCTextBox*);
    } Cases[] = {
        {"alignment", [](NCTextBox* Box) { Box->SetAlign(TBA_Right); }},
        {"vertical alignment", [](NCTextBox* Box) { Box->SetVAlign(TBV_Top); }},
        {"language", [](NCTextBox* Box) { Box->DispatchWndMsg(WM_NC_LANGUAGECHANGED, 0, 0); }},
    };
    for (const auto& Case : Cases)
    {
        NCTextBox* Box = AddBox(Literal(TEXT("AB\\nABCD"), TBA_Right));
        Case.Act(Box);
        EXPECT_EQ(Box->GetLineNum(), 2) << Case.Label;
        Paint();
        // The right edge is at 220: 220 - 20 = 200 for "AB" and 220 - 40 = 180 for "ABCD".
        EXPECT_TEXT_EQ(DrawnTexts(), (TArray<FString>{TEXT("200,120 AB"), TEXT("180,132 ABCD")})) << Case.Label;
        // The box is removed so that the next case's paint does not draw its lines as well.
        RemoveWnd(Box);
    }
}

TEST_F(TextBoxTest, LinesAreCentredInTheFontTheWindowHasWhenLoaded)
{
    // A definition sets the text, then the font (20 pixels a character, lines 16 high), then loads
    // the window.
    Fonts()->CreateFixedFont(TEXT("Wide"), 20, 16);
    NCTextBox* Box = new NCTextBox(Literal(TEXT("AB\\nABCD"), TBA_Center));
    Box->SetFontIDByName(TEXT("Wide"), 0);
    Add(Box, TEXT("Box"), 20.f, 20.f, 100.f, 30.f);
    // The load message has to come after the font is set, as the widths expected next are those of
    // the wide font and not of the default one.
    Box->DispatchWndMsg(WM_NC_LOAD, 0, 0);
    EXPECT_EQ(Box->GetLineWidths(), (TArray<INT>{40, 80}));
    Paint();
    // The lines are 40 and 80 wide, leaving 30 and 10 pixels on the left: 120 + 30 = 150 and 120 +
    // 10 = 130. The second line is 16 lower.
    EXPECT_TEXT_EQ(DrawnTexts(), (TArray<FString>{TEXT("150,120 AB"), TEXT("130,136 ABCD")}));
}

TEST_F(TextBoxTest, AnEllipsisWidthCutsTheLineUntilTextAndDotsFit)
{
    struct FCase
    {
        INT Width;
        const TCHAR* Drawn;
    };
    // "ABCDEFGH" is 80 pixels wide.
    const FCase Cases[] = {
        {-1, TEXT("ABCDEFGH")}, {80, TEXT("ABCDEFGH")}, {79, TEXT("ABCD...")},
        {50, TEXT("AB...")},    {30, TEXT("...")},      {20, nullptr},
    };
    NCTextBox* Box = AddBox(Literal(TEXT("ABCDEFGH")));
    for (const FCase& Case : Cases)
    {
        Box->SetTextEllipsisWidth(Case.Width);
        Paint();
        const TArray<FString> Texts = DrawnTexts();
        if (!Case.Drawn)
            EXPECT_EQ(Texts.Num(), 0) << Case.Width;
        else
            EXPECT_TEXT_EQ(Texts, (TArray<FString>{FString(TEXT("120,120 ")) + Case.Drawn})) << Case.Width;
    }
}

TEST_F(TextBoxTest, AlignmentPlacesTheTextInsideTheControl)
{
    struct FCase
    {
        const TCHAR* Text;
        INT Align;
        INT VAlign;
        INT X;
        INT Y;
    };
    // The control is 100 x 30; "ABC" is 30 x 12.
    const FCase Cases[] = {
        {TEXT("ABC"), TBA_Left, TBV_Top, 0, 0},
        {TEXT("ABC"), TBA_Center, TBV_Middle, 35, 9},
        {TEXT("ABC"), TBA_Right, TBV_Bottom, 70, 18},
        {TEXT("ABCDEFGHIJKL"), TBA_Center, TBV_Top, 0, 0},
        {TEXT("ABCDEFGHIJKL"), TBA_Right, TBV_Top, 0, 0},
    };
    NCTextBox* Box = AddBox(Literal(TEXT("")));
    for (const FCase& Case : Cases)
    {
        Box->SetVAlign(Case.VAlign);
        Box->SetAlign(Case.Align);
        // The text is set last, so it has to be placed by the alignments chosen before it.
        Box->SetText(Case.Text);
        EXPECT_EQ(Box->GetTextX(), Case.X) << FString(Case.Text).ToUtf8() << Case.Align;
        EXPECT_EQ(Box->GetTextY(), Case.Y) << FString(Case.Text).ToUtf8() << Case.VAlign;
    }
}

TEST_F(TextBoxTest, AutoSizeFitsTheControlToItsTextOnceAndKeepsTheTextInPlace)
{
    NCTextBox* Box = AddBox(Literal(TEXT("ABC"), TBA_Center));
    Box->SetVAlign(TBV_Middle);
    Box->SetAutoSize(1);
    const NCRect Fitted = Box->GetWindowRect();
    // The text stood 35 to the right and 9 down inside the control. The window moves by that much
    // and shrinks to 30 x 12, so the text stays put on the screen while its own offset becomes 0.
    EXPECT_EQ(Fitted, (NCRect{FrameX + 20.f + 35.f, FrameY + 20.f + 9.f, 30.f, 12.f}));
    // A second call must not add the offset again or shrink the window further.
    Box->SetAutoSize(1);
    EXPECT_EQ(Box->GetWindowRect(), Fitted);
    EXPECT_EQ(Box->GetTextX(), 0);
}

TEST_F(TextBoxTest, AClickReachesTheParentAsTheSameMessage)
{
    AddBox(Literal(TEXT("ABC")));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(125, 127));
    // 513 is WM_LBUTTONDOWN. The point reaches the frame unchanged, in screen coordinates and not
    // relative to the box.
    EXPECT_EQ(JournalCount(TEXT("parent 513 125 127")), 1);
}

TEST_F(TextBoxTest, PaintTilesTheBackgroundAndDrawsTheTextInItsColourAndSpecialDigits)
{
    RegisterEngineTexture(new UTexture(TEXT("Test.TextBack"), FImage(8, 8)));
    NCTextBox::FCreateInfo Info = Literal(TEXT("42"));
    Info.BackTex = TEXT("Test.TextBack");
    Info.TextColor = 0xFF102030;
    NCTextBox* Box = AddBox(Info);
    Paint();
    ASSERT_EQ(DrawnTextures().Num(), 1);
    const FCanvasCall* Back = nullptr;
    const FCanvasCall* Text = nullptr;
    for (const FCanvasCall& Call : Calls())
    {
        // Tiles without a material are passed over, so Back is the textured background. If several
        // calls matched, the last would be kept.
        Back = Call.Op == COP_DrawTile && Call.Material ? &Call : Back;
        Text = Call.Op == COP_DrawText ? &Call : Text;
    }
    ASSERT_NE(Back, nullptr);
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ((NCRect{Back->X, Back->Y, Back->Width, Back->Height}), (NCRect{120.f, 120.f, 100.f, 30.f}));
    // The texture is 8 x 8, but the source area is as large as the control, 100 x 30, so the
    // picture repeats instead of being stretched.
    EXPECT_EQ((NCRect{Back->U, Back->V, Back->UL, Back->VL}), (NCRect{0.f, 0.f, 100.f, 30.f}));
    EXPECT_EQ(Text->Color, FColor::FromDWORD(0xFF102030));
    EXPECT_EQ(Text->WrapWidth, 100);

    // An empty background name keeps the texture; special digits replace the text.
    Box->SetBackTex(FString());
    Box->SetSpecialFontType(1);
    Paint();
    EXPECT_EQ(DrawnTextures().Num(), 1);
    // Special digits go through a canvas call of their own, so no ordinary text call is left,
    // while the background is still painted.
    EXPECT_EQ(DrawnTexts().Num(), 0);
    ASSERT_EQ(Canvas()->GetSpecialCalls().Num(), 1);
}
