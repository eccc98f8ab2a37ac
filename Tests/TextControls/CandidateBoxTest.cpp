// The candidate and composition boxes: paging by the selection, sizes, clicks, the shown mark,
// the composition box's view following its cursor, and both painted on the recording canvas.
#include "ExactText.h"
#include "TextControlsTest.h"

#include "Texture.h"
#include "TextureRegistry.h"
#include "TextControls/NCCandidateBox.h"

namespace
{
// Drives the candidate box and the composition box as children of the test frame, through their
// methods and mouse messages, and checks state or recorded canvas calls. AddCandidateBox supplies
// the textures and a box filled with one-letter candidates; the composition box is built in its
// own test. Expected positions are relative to BoxX and BoxY, because both messages and canvas
// calls use screen coordinates.
class CandidateBoxTest : public TextControlsTest
{
public:
    // The box at (10, 10) in the frame.
    static constexpr INT BoxX = FrameX + 10;
    static constexpr INT BoxY = FrameY + 10;

    NCCandidateBox* AddCandidateBox(INT Count)
    {
        // Registered textures outlive the box, so a name that an earlier call registered is left
        // as it is.
        for (const TCHAR* Name : {TEXT("QvUI_CT1.CandidateWnd_df_19_left"), TEXT("QvUI_CT1.CandidateWnd_df_19_left_Disable"),
                                  TEXT("QvUI_CT1.CandidateWnd_df_19_center"), TEXT("QvUI_CT1.CandidateWnd_df_19_right")})
            if (!FindEngineTexture(Name))
                RegisterEngineTexture(new UTexture(Name, FImage(18, 138)));
        auto* Box = new NCCandidateBox;
        // The height of 135 holds nine rows of 15 pixels, the page size the paging test relies on.
        Box->SetPosition(10.f, 10.f, 100.f, 135.f);
        EXPECT_NE(Frame->RegisterChildWindow(Box, NCWS_Shown), nullptr);
        for (INT Index = 0; Index < Count; ++Index)
        {
            // Letters run on from a, so a count above 26 would leave the alphabet. The string is
            // built with an explicit length because a single character has no terminator.
            const TCHAR Letter = static_cast<TCHAR>(TEXT('a') + Index);
            Box->AddCandidate(*FString(&Letter, 1));
        }
        return Box;
    }
};
}

TEST_F(CandidateBoxTest, TheSelectionStepsAndTurnsThePageAtItsEdges)
{
    NCCandidateBox* Box = AddCandidateBox(20);
    // Pages start at multiples of nine. Next from 8 gives 9 and turns to page start 9; previous
    // from 9 turns back to 0. The ends do not wrap: 19 is the last of 20 and stays. The row with
    // selection 0 on page 9 shows that a page start that does not fit the selection is corrected
    // even when the selection cannot move.
    const struct
    {
        INT Selected;
        INT PageStart;
        UBOOL bNext;
        INT ExpectedSelected;
        INT ExpectedPageStart;
    } Cases[] = {
        {8, 0, 1, 9, 9},   {9, 9, 0, 8, 0},  {1, 0, 0, 0, 0},  {0, 9, 0, 0, 0},
        {17, 9, 1, 18, 18}, {19, 18, 1, 19, 18}, {4, 0, 1, 5, 0},
    };
    for (const auto& Case : Cases)
    {
        Box->SetSelected(Case.Selected);
        Box->SetPageStart(Case.PageStart);
        Case.bNext ? Box->SelectNext() : Box->SelectPrevious();
        EXPECT_EQ(Box->GetSelected(), Case.ExpectedSelected) << Case.Selected << (Case.bNext ? " next" : " previous");
        EXPECT_EQ(Box->GetPageStart(), Case.ExpectedPageStart) << Case.Selected;
    }
}

// A width that is too small is refused, not raised to the minimum: 50 leaves the former 100, while
// 80 is accepted. The height changes between four and five rows, and the smaller count gets the
// taller box, 150 against 135.
TEST_F(CandidateBoxTest, SizesKeepAMinimumWidthAndRowsChooseTheHeight)
{
    NCCandidateBox* Box = AddCandidateBox(0);
    Box->SetSize(50, 135);
    EXPECT_EQ(Box->GetWindowRect().Width, 100.f) << "too narrow: the width it had";
    Box->SetSize(80, 135);
    EXPECT_EQ(Box->GetWindowRect().Width, 80.f);
    Box->SetHeightForRows(4);
    EXPECT_EQ(Box->GetWindowRect().Height, 150.f);
    Box->SetHeightForRows(5);
    EXPECT_EQ(Box->GetWindowRect().Height, 135.f);

    const std::u16string Long(1500, u'x');
    Box->AddCandidate(Long.c_str());
    EXPECT_EQ(Box->GetCandidate(0).Len(), NCCandidateBox::MaxCandidateUnits) << "a long candidate is cut";
}

// Reading the shown mark clears it. A box registered as shown has no mark yet; only ShowWindow
// sets it.
TEST_F(CandidateBoxTest, AClickSelectsItsRowAndTheReleaseHidesTheBoxWhichMarksEachShowing)
{
    NCCandidateBox* Box = AddCandidateBox(4);
    EXPECT_FALSE(Box->TakeShownMark());
    Box->ShowWindow();
    EXPECT_TRUE(Box->TakeShownMark());
    EXPECT_FALSE(Box->TakeShownMark()) << "once per showing";
    // Two rows of 15 plus 5 falls in the third row, index 2.
    Box->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(BoxX + 30, BoxY + 2 * 15 + 5));
    EXPECT_EQ(Box->GetSelected(), 2);
    Box->DispatchWndMsg(WM_LBUTTONUP, 0, MakePointLParam(BoxX + 30, BoxY + 2 * 15 + 5));
    EXPECT_FALSE(Box->IsShowWindow(0));
    // The box is hidden by now, so IsInclude goes by the rectangle alone.
    EXPECT_TRUE(Box->IsInclude(BoxX + 100, BoxY + 135)) << "edges included";
    EXPECT_FALSE(Box->IsInclude(BoxX + 101, BoxY));
}

// Texts start 4 pixels down and follow every 15, so b, row 1, is at 19. Its highlight starts at 2
// + 15 = 17 and is 3 pixels wider than its one character.
TEST_F(CandidateBoxTest, APageIsPaintedWithTheSelectionHighlightedAndEmptyRowsDisabled)
{
    NCCandidateBox* Box = AddCandidateBox(4);
    Box->SetSelected(1);
    Paint();
    TArray<FString> Texts;
    for (const FCanvasCall& Call : CallsOf(COP_DrawText))
    {
        Texts.AddItem(FString::Printf(TEXT("%s %d %d"), *Call.Text, static_cast<INT>(Call.X) - BoxX,
                                      static_cast<INT>(Call.Y) - BoxY));
        EXPECT_EQ(Call.Clip, (FCanvasClip{BoxX, BoxY, 100, 135})) << "clipped to the box where it is";
        if (Call.Text.Equals(TEXT("b")))
        {
            EXPECT_EQ(Call.Color.DWColor(), 0xFF000000u) << "the selected text colour";
        }
    }
    EXPECT_EQ(Texts, Lines({TEXT("a 21 4"), TEXT("b 21 19"), TEXT("c 21 34"), TEXT("d 21 49")}));

    const TArray<FCanvasCall> Highlights = CallsOf(COP_DrawMaterialTile);
    ASSERT_EQ(Highlights.Num(), 1);
    EXPECT_EQ(Highlights[0].X, BoxX + 19.f);
    EXPECT_EQ(Highlights[0].Y, BoxY + 17.f);
    EXPECT_EQ(Highlights[0].Width, CharWidth + 3.f);
    EXPECT_EQ(Highlights[0].Height, 15.f);

    // Other tiles are painted too, so the loop looks for one that matches exactly. The cover
    // starts below the four filled rows, at 4 * 15 + 1 = 61, and its 77 pixels reach 138, the
    // height of the texture.
    UBOOL bDisabledRows = 0;
    for (const FCanvasCall& Call : CallsOf(COP_DrawTile))
        bDisabledRows |= Call.X == BoxX + 1.f && Call.Y == BoxY + 61.f && Call.Width == 16.f && Call.Height == 77.f;
    EXPECT_TRUE(bDisabledRows) << "rows 5 to 9 covered";
}

// The view moves only when the cursor would leave it. With the cursor at 12 and room for nine
// characters of 10 pixels the start becomes 3; going back to 2 pulls the start along to 2.
TEST_F(CandidateBoxTest, TheCompositionBoxKeepsItsCursorInViewAndPaintsFromTheViewStart)
{
    auto* Box = new NCCompositeBox(1);
    Box->SetPosition(10.f, 10.f, 100.f, 15.f);
    ASSERT_NE(Frame->RegisterChildWindow(Box, NCWS_Shown), nullptr);
    Box->SetString(TEXT("abcdefghijklmnop"));
    for (INT Step = 0; Step < 12; ++Step)
        Box->MoveCursorRight();
    EXPECT_EQ(Box->GetViewStart(), 3) << "nine characters fit before the cursor";
    while (Box->GetCursor() > 2)
        Box->MoveCursorLeft();
    EXPECT_EQ(Box->GetViewStart(), 2);
    // A null text leaves the present one in place.
    Box->SetString(nullptr);
    EXPECT_TEXT_EQ(Box->GetString(), TEXT("abcdefghijklmnop"));

    Box->SetShowCursor(1);
    Paint();
    TArray<FString> Texts;
    for (const FCanvasCall& Call : CallsOf(COP_DrawText))
    {
        Texts.AddItem(FString::Printf(TEXT("%s%d"), *Call.Text, static_cast<INT>(Call.X) - BoxX));
        EXPECT_EQ(Call.Clip, (FCanvasClip{BoxX, BoxY, 100, 15})) << "clipped to the box where it is";
    }
    // The cursor stands at the view start, so its mark comes before c. The letter l begins at 93,
    // still short of 97, and is painted although it ends at 103; the clip cuts off the rest.
    EXPECT_EQ(Texts, Lines({TEXT("|1"), TEXT("c3"), TEXT("d13"), TEXT("e23"), TEXT("f33"), TEXT("g43"), TEXT("h53"),
                            TEXT("i63"), TEXT("j73"), TEXT("k83"), TEXT("l93")}))
        << "the view ends after the character passing 97 pixels";
}
