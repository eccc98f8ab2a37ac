// A tooltip's content on its own: filling it from an answer or piece by piece, its two measured
// sizes, clearing it, finding a piece by its role and reading it back as script records.
#include "TooltipTest.h"

#include "Window/NCDrawItem.h"
#include "Window/NCParam.h"

namespace
{
// A white texture piece of that size, starting a new line when asked, tagged with Tag.
FDrawItemInfo ContentTexturePiece(INT Width, INT Height, UBOOL bNewLine, const FString& Tag = FString())
{
    FDrawItemInfo Piece;
    Piece.Type = DRAWITEM_Texture;
    Piece.Width = Width;
    Piece.Height = Height;
    Piece.bLineBreak = bNewLine ? 1 : 0;
    Piece.TextureName = TEXT("Default.WhiteTexture");
    Piece.Tag = Tag;
    return Piece;
}

// Four lines: 60x10, then 80x20, 40x30 and 50x5, each of the last three starting with a line
// break; the whole list is 80 wide and 65 high.
FCustomTooltip FourLineAnswer(INT MinimumWidth, INT HeadLineCount)
{
    FCustomTooltip Answer;
    Answer.MinimumWidth = MinimumWidth;
    Answer.HeadLineCount = HeadLineCount;
    Answer.DrawItems.AddItem(ContentTexturePiece(60, 10, 0));
    Answer.DrawItems.AddItem(ContentTexturePiece(80, 20, 1));
    Answer.DrawItems.AddItem(ContentTexturePiece(40, 30, 1));
    Answer.DrawItems.AddItem(ContentTexturePiece(50, 5, 1));
    return Answer;
}

FString RoleTag(const TCHAR* Type, INT Value)
{
    NCParam Param;
    Param.AddParam(TEXT("Type"), FString(Type));
    Param.AddParam(TEXT("Value"), Value);
    return Param.GetText();
}

// Every field a caller can read equals that of a content just constructed.
void ExpectEmptyContent(const TooltipInfo& Info)
{
    EXPECT_EQ(Info.IsCompareTooltip(), 0);
    EXPECT_FALSE(Info.IsExistTooltipInfo());
    EXPECT_EQ(Info.GetFullSize(), NCRect());
    EXPECT_EQ(Info.GetShortSize(), NCRect());
    EXPECT_EQ(Info.GetMinimumWidth(), 0);
    EXPECT_EQ(Info.GetShortLineCount(), 1);
    EXPECT_EQ(Info.GetDrawList(), nullptr);
    EXPECT_EQ(Info.GetLanguageVer(), 0);
}

class TooltipContentTest : public TooltipTest
{
};
}

TEST_F(TooltipContentTest, AnAnswerReplacesTheContentAndMeasuresTheFullAndShortForms)
{
    struct FCase
    {
        INT MinimumWidth, HeadLineCount;
        INT KeptWidth, KeptLines;
        NCRect Full, Short;
    };
    const FCase Cases[] = {
        {0, 0, 0, 1, {0, 0, 80, 65}, {0, 0, 60, 10}}, // neither given: the values after clearing
        {-5, -1, 0, 1, {0, 0, 80, 65}, {0, 0, 60, 10}},
        {0, 2, 0, 2, {0, 0, 80, 65}, {0, 0, 80, 30}},
        {120, 2, 120, 2, {0, 0, 120, 65}, {0, 0, 120, 30}},
        {0, 3, 0, 3, {0, 0, 80, 65}, {0, 0, 80, 65}}, // the last line: the short form is the whole
        {0, 9, 0, 9, {0, 0, 80, 65}, {0, 0, 80, 65}},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.MinimumWidth << "," << Case.HeadLineCount);
        TooltipInfo Info;
        Info.SetTooltipInfo(FourLineAnswer(300, 4));
        Info.InsertDrawItem(ContentTexturePiece(500, 500, 1));
        Info.SetLanguageVer(3);
        Info.SetCompareTooltip(7);

        Info.SetTooltipInfo(FourLineAnswer(Case.MinimumWidth, Case.HeadLineCount));
        EXPECT_TRUE(Info.IsExistTooltipInfo());
        ASSERT_NE(Info.GetDrawList(), nullptr);
        EXPECT_EQ(Info.GetDrawList()->Num(), 4);
        EXPECT_EQ((*Info.GetDrawList())[1]->Width, 80);
        EXPECT_EQ(Info.GetMinimumWidth(), Case.KeptWidth);
        EXPECT_EQ(Info.GetShortLineCount(), Case.KeptLines);
        EXPECT_EQ(Info.GetFullSize(), Case.Full);
        EXPECT_EQ(Info.GetShortSize(), Case.Short);
        // Filling starts from empty; the tooltip manager stamps its own version and mark after.
        EXPECT_EQ(Info.GetLanguageVer(), 0);
        EXPECT_EQ(Info.IsCompareTooltip(), 0);
    }
}

TEST_F(TooltipContentTest, PiecesAddedOneByOneAreMeasuredOnlyWhenAFixedWidthIsSet)
{
    TooltipInfo Info;
    Info.InsertDrawItem(ContentTexturePiece(60, 10, 0));
    ASSERT_NE(Info.GetDrawList(), nullptr);
    EXPECT_EQ(Info.GetDrawList()->Num(), 1);
    EXPECT_EQ(Info.GetFullSize(), NCRect());
    EXPECT_FALSE(Info.IsExistTooltipInfo());

    Info.SetFixedWidth(150);
    EXPECT_EQ(Info.GetMinimumWidth(), 150);
    EXPECT_EQ(Info.GetFullSize(), (NCRect{0, 0, 150, 10}));

    // A width of 0 or less keeps the minimum width and still measures the new pieces.
    Info.InsertDrawItem(ContentTexturePiece(200, 20, 1));
    EXPECT_EQ(Info.GetFullSize(), (NCRect{0, 0, 150, 10}));
    Info.SetFixedWidth(0);
    EXPECT_EQ(Info.GetMinimumWidth(), 150);
    EXPECT_EQ(Info.GetFullSize(), (NCRect{0, 0, 200, 30}));
    Info.InsertDrawItem(ContentTexturePiece(10, 15, 1));
    Info.SetFixedWidth(-4);
    EXPECT_EQ(Info.GetMinimumWidth(), 150);
    EXPECT_EQ(Info.GetFullSize(), (NCRect{0, 0, 200, 45}));
    EXPECT_FALSE(Info.IsExistTooltipInfo());
}

TEST_F(TooltipContentTest, ClearReturnsEveryFieldToItsFirstValue)
{
    TooltipInfo Info;
    Info.Clear();
    ExpectEmptyContent(Info);

    Info.SetTooltipInfo(FourLineAnswer(120, 2));
    Info.SetLanguageVer(5);
    Info.SetCompareTooltip(9);
    Info.Clear();
    ExpectEmptyContent(Info);
    EXPECT_EQ(Info.GetDrawItem(FString(TEXT("Name"))), nullptr);

    // Emptied, it fills again as new.
    Info.InsertDrawItem(ContentTexturePiece(30, 5, 0));
    ASSERT_NE(Info.GetDrawList(), nullptr);
    EXPECT_EQ(Info.GetDrawList()->Num(), 1);
}

TEST_F(TooltipContentTest, APieceIsFoundByTheFirstTypeInItsParameterText)
{
    FCustomTooltip Answer;
    Answer.DrawItems.AddItem(ContentTexturePiece(10, 5, 0));
    Answer.DrawItems.AddItem(ContentTexturePiece(11, 5, 0, TEXT("Value=4")));
    Answer.DrawItems.AddItem(ContentTexturePiece(12, 5, 1, RoleTag(TEXT("Name"), 0)));
    Answer.DrawItems.AddItem(ContentTexturePiece(13, 5, 1, RoleTag(TEXT("RemainTime"), 1)));
    Answer.DrawItems.AddItem(ContentTexturePiece(14, 5, 1, RoleTag(TEXT("RemainTime"), 2)));
    TooltipInfo Info;
    EXPECT_EQ(Info.GetDrawItem(FString(TEXT("Name"))), nullptr); // no list yet
    Info.SetTooltipInfo(Answer);

    struct FCase
    {
        const TCHAR* Type;
        INT Width; // of the piece found; 0 for none
    };
    const FCase Cases[] = {
        {TEXT("Name"), 12},
        {TEXT("RemainTime"), 13},
        {TEXT("remaintime"), 13}, // host strings compare without letter case
        {TEXT("PeriodTime"), 0},
        {TEXT("Value"), 0},
        {TEXT(""), 0}, // pieces without a "Type" are skipped
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "case " << &Case - Cases);
        const NCDrawItem* Found = Info.GetDrawItem(FString(Case.Type));
        if (Case.Width == 0)
        {
            EXPECT_EQ(Found, nullptr);
            continue;
        }
        ASSERT_NE(Found, nullptr);
        EXPECT_EQ(Found->Width, Case.Width);
    }
}

TEST_F(TooltipContentTest, TheContentReadsBackAfterWhatTheRecordAlreadyHolds)
{
    FCustomTooltip Out;
    Out.DrawItems.AddItem(ContentTexturePiece(5, 5, 0));
    TooltipInfo Info;
    Info.GetCustomTooltipInfo(Out);
    EXPECT_EQ(Out.DrawItems.Num(), 1);

    Info.InsertDrawItem(ContentTexturePiece(40, 12, 0));
    Info.InsertDrawItem(ContentTexturePiece(70, 8, 1, RoleTag(TEXT("Name"), 3)));
    Info.GetCustomTooltipInfo(Out);
    ASSERT_EQ(Out.DrawItems.Num(), 3);
    EXPECT_EQ(Out.DrawItems[0].Width, 5);
    const FDrawItemInfo& Back = Out.DrawItems[2];
    EXPECT_EQ(static_cast<INT>(Back.Type), DRAWITEM_Texture);
    EXPECT_EQ(Back.Width, 70);
    EXPECT_EQ(Back.Height, 8);
    EXPECT_EQ(static_cast<DWORD>(Back.bLineBreak), 1u);
    EXPECT_TEXT_EQ(Back.TextureName, TEXT("Default.WhiteTexture"));
    EXPECT_TEXT_EQ(Back.Tag, RoleTag(TEXT("Name"), 3));
    EXPECT_EQ(static_cast<DWORD>(Out.DrawItems[1].bLineBreak), 0u);
}
