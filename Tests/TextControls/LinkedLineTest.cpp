// The linked text line: building it from text (with the item-link check), its length, deleting a
// character, cutting it, and drawing it so that a link box wraps with the line and catches the
// pointer only over its title.
#include "TextBoxesTest.h"

#include "ItemData.h"
#include "TextControls/NCTextLink.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"

namespace
{
// The link parameter text of a link between markers.
FString MarkedLink(INT ID, const TCHAR* Title, INT Type = TLT_ItemKind, INT ClassID = 0, INT Level = 0)
{
    // The ID also picks the kind of link: -1 makes a styled text, -2 a web link, and other IDs an
    // ordinary link.
    TextLinkInfo Info(Type, ID, static_cast<INT>(0xFF00FF00), Title, ID == -1 ? TEXTLINK_Styled : (ID == -2 ? TEXTLINK_WebLink : TEXTLINK_Link), 0);
    Info.ClassID = ClassID;
    Info.Level = Level;
    Info.URL = TEXT("https://example.org");
    FString Text;
    Info.MakeTextLink(Text, 1);
    return Text;
}

// Lists the types in line order, so one array comparison checks both the number of pieces and
// their sequence.
TArray<INT> PieceTypes(const NCTextLink& Line)
{
    TArray<INT> Found;
    for (INT Index = 0; Index < Line.GetItemCount(); ++Index)
        Found.AddItem(Line.GetItem(Index)->GetType());
    return Found;
}

// Line is the line under test and Cut receives the result of a cut. Both are members, so TearDown
// can clear them even after a failed ASSERT has left the test early.
class LinkedLineTest : public TextBoxesTest
{
protected:
    void TearDown() override
    {
        // Lines clear while their control exists.
        Line.Clear();
        Cut.Clear();
        TextBoxesTest::TearDown();
    }

    NCTextLink Line;
    NCTextLink Cut;
};
}

TEST_F(LinkedLineTest, MakeBuildsOnePiecePerRunAndLink)
{
    struct FCase
    {
        FString Text;
        TArray<INT> Types;
        const TCHAR* Shown;
    };
    // The fourth case chops the closing marker off the link: the unclosed link is dropped, and
    // only the "ab" before it stays.
    const FCase Cases[] = {
        {TEXT("ab") + MarkedLink(57, TEXT("Sword")) + TEXT("cd"), {TDI_String, TDI_Link, TDI_String}, TEXT("abSwordcd")},
        {MarkedLink(-1, TEXT("Red")), {TDI_StyledString}, TEXT("Red")},
        {MarkedLink(-2, TEXT("Site")), {TDI_WebLink}, TEXT("Site")},
        {TEXT("ab") + MarkedLink(57, TEXT("Sword")).LeftChop(1), {TDI_String}, TEXT("ab")},
        {FString(), {}, TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        // The same line is rebuilt for each case, so Make has to replace the former pieces;
        // otherwise the second case would find four instead of one.
        Line.Make(Frame, Case.Text, 0);
        EXPECT_EQ(PieceTypes(Line), Case.Types) << Case.Text.ToUtf8();
        EXPECT_TEXT_EQ(Line.GetShownText(), Case.Shown);
    }
    // A styled piece keeps the link's colour; a web link's box holds the address.
    Line.Make(Frame, MarkedLink(-1, TEXT("Red")) + MarkedLink(-2, TEXT("Site")), 0);
    ASSERT_EQ(Line.GetItemCount(), 2);
    EXPECT_EQ(Line.GetItem(0)->GetFont()->Color, 0xFF00FF00u);
    NCTextLinkBox* Box = Line.GetItem(1)->GetTextLink();
    ASSERT_NE(Box, nullptr);
    EXPECT_TEXT_EQ(Box->GetURL(), TEXT("https://example.org"));
    // Building a link leaves its box hidden; drawing the line is what shows it.
    EXPECT_FALSE(Box->IsShowWindow(0));
    EXPECT_EQ(Box->GetParentWnd(), Frame);
    // Without a control nothing is built.
    Line.Make(nullptr, TEXT("ab"), 0);
    // The line held two pieces before this call, so a count of 0 also shows that the old ones are
    // gone.
    EXPECT_EQ(Line.GetItemCount(), 0);
}

TEST_F(LinkedLineTest, ValidationEmptiesTheLineOfAForgedItemLink)
{
    FQvItemDataBase Row;
    Row.Name = TEXT("Sword");
    GQvItemData->SetItemData(57, Row);
    struct FCase
    {
        INT ClassID;
        const TCHAR* Title;
        UBOOL bValidate;
        INT Pieces;
    };
    // With the check on, the title must contain the name of the class's row, in upper or lower
    // case: "my SWORD +3" passes for class 57, "Axe" does not. Class 99 gets no row here and
    // fails, while class 0 is not checked at all. A failure costs the whole line, the plain "a"
    // and "b" included, hence 0 pieces and not 2.
    const FCase Cases[] = {
        {57, TEXT("Sword"), 1, 3},   {57, TEXT("my SWORD +3"), 1, 3}, {57, TEXT("Axe"), 1, 0},
        {99, TEXT("Sword"), 1, 0},   {0, TEXT("Axe"), 1, 3},          {57, TEXT("Axe"), 0, 3},
    };
    for (const FCase& Case : Cases)
    {
        // The link's ID is 5 throughout, so the outcome hangs on the class and the title, not on
        // the ID.
        Line.Make(Frame, TEXT("a") + MarkedLink(5, Case.Title, TLT_ItemKind, Case.ClassID) + TEXT("b"), Case.bValidate);
        EXPECT_EQ(Line.GetItemCount(), Case.Pieces) << Case.ClassID << " " << FString(Case.Title).ToUtf8();
    }
}

TEST_F(LinkedLineTest, ALinkCountsAsOnePositionAndGoesWholeWhenDeleted)
{
    const FString LinkText = MarkedLink(57, TEXT("Sword"));
    Line.Make(Frame, TEXT("ab") + LinkText + TEXT("c"), 0);
    // Two letters, one link and one letter make 4, however long the title is.
    EXPECT_EQ(Line.Len(), 4);
    EXPECT_TEXT_EQ(Line.GetLinkText(), TEXT("ab") + LinkText + TEXT("c"));
    // The piece gives its link text without the marker at either end, while GetLinkText above
    // includes them.
    EXPECT_TEXT_EQ(Line.GetItem(1)->GetText(1), LinkText.Mid(1, LinkText.Len() - 2));

    // Positions 0 and 1 are "a" and "b", so 2 is the link. The strings on both sides stay separate
    // pieces afterwards.
    Line.DeleteItem(2);
    EXPECT_EQ(PieceTypes(Line), (TArray<INT>{TDI_String, TDI_String}));
    EXPECT_TEXT_EQ(Line.GetShownText(), TEXT("abc"));
    Line.DeleteItem(0);
    EXPECT_TEXT_EQ(Line.GetShownText(), TEXT("bc"));
    // Deleting the last character of a string piece removes the piece too, so the line ends with
    // no pieces rather than two empty ones.
    Line.DeleteItem(1);
    Line.DeleteItem(0);
    EXPECT_EQ(Line.GetItemCount(), 0);
}

TEST_F(LinkedLineTest, CuttingKeepsTheLinksPartOfItsTitle)
{
    const FString Text = TEXT("ab") + MarkedLink(57, TEXT("Sword")) + TEXT("cd");
    enum ECut
    {
        LeftCut,
        MidCut,
        RightCut
    };
    struct FCase
    {
        ECut Kind;
        INT Count;
        // When set, the link takes one position of Count; when 0, each character of its title
        // takes one. Right has no such parameter and counts the link as one.
        UBOOL bLinkAsOne;
        const TCHAR* Shown;
        INT StartPos;
    };
    // The start position is the link box's, -1 without a link.
    const FCase Cases[] = {
        {LeftCut, 3, 1, TEXT("abSword"), 0}, {LeftCut, 2, 1, TEXT("ab"), -1},    {LeftCut, 4, 0, TEXT("abSw"), 0},
        {LeftCut, 0, 1, TEXT(""), -1},       {MidCut, 2, 1, TEXT("Swordcd"), 0}, {MidCut, 4, 0, TEXT("ordcd"), 2},
        {MidCut, 8, 0, TEXT("d"), -1},       {RightCut, 2, 1, TEXT("cd"), -1},   {RightCut, 3, 1, TEXT("Swordcd"), 0},
    };
    for (const FCase& Case : Cases)
    {
        Line.Make(Frame, Text, 0);
        if (Case.Kind == LeftCut)
            Line.Left(Frame, Case.Count, &Cut, Case.bLinkAsOne);
        else if (Case.Kind == MidCut)
            Line.Mid(Frame, Case.Count, &Cut, Case.bLinkAsOne);
        else
            Line.Right(Frame, Case.Count, &Cut);
        // Cut is not cleared between cases, so each cut must replace what the last one left there:
        // Left 0 has to turn "abSw" into an empty line.
        EXPECT_TEXT_EQ(Cut.GetShownText(), Case.Shown) << Case.Kind << " " << Case.Count;
        INT StartPos = -1;
        for (INT Index = 0; Index < Cut.GetItemCount(); ++Index)
            StartPos = Cut.GetItem(Index)->GetTextLink() ? Cut.GetItem(Index)->GetTextLink()->GetStartPos() : StartPos;
        EXPECT_EQ(StartPos, Case.StartPos) << Case.Kind << " " << Case.Count;
    }
    // Without an output line the result replaces the line.
    Line.Make(Frame, Text, 0);
    Line.Left(Frame, 3, nullptr, 1);
    EXPECT_TEXT_EQ(Line.GetShownText(), TEXT("abSword"));
}

TEST_F(LinkedLineTest, ACharacterLinkTakesTheChatTextThatFollowsIt)
{
    // No text stands before this link, so it is piece 0; in the second line "to " comes first and
    // the link is piece 1.
    Line.Make(Frame, MarkedLink(9, TEXT("Ann"), TLT_Character) + TEXT(": hello"), 0);
    EXPECT_TEXT_EQ(Line.GetItem(0)->GetTextLink()->GetTempChatMsg(), TEXT(": hello"));
    Line.Make(Frame, TEXT("to ") + MarkedLink(9, TEXT("Ann"), TLT_Character), 0);
    EXPECT_TEXT_EQ(Line.GetItem(1)->GetTextLink()->GetTempChatMsg(), TEXT(""));
}

TEST_F(LinkedLineTest, AWrappedLinkCatchesThePointerOnlyOverItsLines)
{
    // "abcd" takes 40 of the 60 pixels of a line: "Sw" ends the first line, "ordfi" starts the
    // second. The character link has no level, so no icon.
    Line.Make(Frame, TEXT("abcd") + MarkedLink(9, TEXT("Swordfi"), TLT_Character, 0, -1), 0);
    NCGDevice* Device = Console->GetVirtualWndMain()->GetGDevice();
    // The canvas is registered just for this direct call of Draw and must be there before it.
    Device->RegisterDevice(Canvas());
    INT Lines = 0;
    Line.Draw(Device, 0, 0, nullptr, 0, 60, LineHeight, &Lines);
    Device->UnRegisterDevice();
    // Lines counts the wraps, not the lines drawn: two lines give 1.
    EXPECT_EQ(Lines, 1);
    NCTextLinkBox* Box = Line.GetItem(1)->GetTextLink();
    ASSERT_TRUE(Box->IsShowWindow(0));
    // The rectangle is that of the unwrapped title: it starts after "abcd" at 40 and is 7
    // characters of 10 pixels wide, though only 20 pixels are left on the line.
    EXPECT_EQ(Box->GetClientRect(), (NCRect{40.f, 0.f, 70.f, 12.f}));

    Paint();
    // The line rectangles are relative to the box. "Sw" is 20 wide at its origin; "ordfi" is 50
    // wide and starts at the line's left edge, 40 pixels left of the box and one line down.
    EXPECT_EQ(Box->GetLineRects(),
              (TArray<NCRect>{NCRect{0.f, 0.f, 20.f, 16.f}, NCRect{-40.f, 16.f, 50.f, 16.f}}));
    const INT BoxX = static_cast<INT>(FrameX) + 40;
    const INT BoxY = static_cast<INT>(FrameY);
    struct FCase
    {
        INT X;
        INT Y;
        UBOOL bOnLink;
    };
    // Inside the box's rectangle beside the first line's "Sw"; on "Sw"; on the second line.
    const FCase Cases[] = {{BoxX + 30, BoxY + 5, 0}, {BoxX + 5, BoxY + 5, 1}, {BoxX - 30, BoxY + 20, 1}};
    for (const FCase& Case : Cases)
        EXPECT_EQ(Box->IsFocus(Case.X, Case.Y), Case.bOnLink) << Case.X << "," << Case.Y;

    Line.DrawOff();
    EXPECT_FALSE(Box->IsShowWindow(0));
    // This point hit the link before DrawOff, so a hidden box must refuse the pointer even over
    // its title.
    EXPECT_FALSE(Box->IsFocus(BoxX + 5, BoxY + 5));
}
