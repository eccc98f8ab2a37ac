// The edit fields of pages as they look and scroll: the edit box's background, the multi-line
// field's box of nine pieces, its rows, and the scrolling of its rows by buttons and wheel.
#include "HtmlViewerTest.h"

#include "Controls/NCPushButton.h"
#include "Controls/NCSliderBar.h"

#include <functional>

namespace
{
using FFormFieldTest = FHtmlViewerTest;

// Loads pages holding a single edit field, fetches its control after the viewer has painted, and
// compares what the control draws with lists of "texture X Y Width Height" lines. Expected places
// are worked out from the control's own window rectangle, cut to whole pixels just as the painted
// ones are, so the tests hold wherever the layout puts the field. The scrolling test instead sends
// wheel and button events straight to the field and reads back its first row and its slider.
struct FBox
{
    INT X, Y, Width, Height;
};

FBox BoxOf(NCWnd& Control)
{
    const NCRect Rect = Control.GetWindowRect();
    return {static_cast<INT>(Rect.X), static_cast<INT>(Rect.Y), static_cast<INT>(Rect.Width),
            static_cast<INT>(Rect.Height)};
}

// The wheel's wParam for notches (above 0 up, below 0 down).
WPARAM WheelNotches(INT Notches)
{
    // The notch count sits in the high word as a signed 16-bit multiple of 120: -1 gives -120,
    // 0xFF88, and so 0xFF880000. Going through WORD before widening keeps a negative count from
    // filling the bits above. Counts beyond 273 either way no longer fit.
    return static_cast<WPARAM>(static_cast<DWORD>(static_cast<WORD>(static_cast<SWORD>(Notches * 120))) << 16);
}
}

TEST_F(FFormFieldTest, AnEditFieldDrawsItsOwnBackgroundCutToItsColumnsAndThePagesRows)
{
    NCHtmlViewer* Viewer = AddViewer(316.f, 60.f);
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><edit var=a width=80 height=15></html>")));
    Viewer->OnPaint(Device());
    NCHtmlEdit* Edit = ControlAt<NCHtmlEdit>(Viewer, 0);
    ASSERT_NE(Edit, nullptr);
    const FBox Box = BoxOf(*Edit);

    const FPaintedControl Painted = PaintAlone(*Edit);
    ASSERT_GE(Painted.Clips.Num(), 1);
    // The viewer stands at 10, 20 and is 60 high, hence rows from 20 for 60 pixels, while X and
    // width are the field's own.
    EXPECT_EQ(Painted.Clips[0], (FCanvasClip{Box.X, 20, Box.Width, 60})) << "its columns, the viewer's rows";
    TArray<FString> Expected;
    Expected.AddItem(FString::Printf(TEXT("QvUI.EtcWnd.Edit_Back %d %d %d %d"), Box.X, Box.Y, Box.Width, Box.Height));
    EXPECT_TEXT_EQ(Painted.Tiles, Expected) << "the background in place of the frame pieces";
}

TEST_F(FFormFieldTest, AMultiLineFieldDrawsItsBoxByFocusAndItsRowsUnderEachOther)
{
    NCHtmlViewer* Viewer = AddViewer(316.f, 60.f);
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><multiedit var=d width=100 height=40></html>")));
    Viewer->OnPaint(Device());
    NCHtmlMultiEdit* Edit = ControlAt<NCHtmlMultiEdit>(Viewer, 0);
    ASSERT_NE(Edit, nullptr);
    Edit->InsertString(TEXT("one\ntwo"));
    const auto [X, Y, W, H] = BoxOf(*Edit);
    // Listed row by row, since the index plus one is the digit in the texture's name: index 4, the
    // middle, is M_inputbox05. Corners stay 4 x 4 and the others stretch, so each row adds up to 4
    // + (W - 8) + 4 = W.
    const FBox Pieces[] = {{X, Y, 4, 4},         {X + 4, Y, W - 8, 4},         {X + W - 4, Y, 4, 4},
                           {X, Y + 4, 4, H - 8}, {X + 4, Y + 4, W - 8, H - 8}, {X + W - 4, Y + 4, 4, H - 8},
                           {X, Y + H - 4, 4, 4}, {X + 4, Y + H - 4, W - 8, 4}, {X + W - 4, Y + H - 4, 4, 4}};

    const struct
    {
        UBOOL bFocused;
        const TCHAR* Suffix;
    } Cases[] = {{1, TEXT("")}, {0, TEXT("_disable")}};
    for (const auto& Case : Cases)
    {
        if (Case.bFocused)
            Edit->SetFocus();
        else
            Edit->ReleaseFocus();
        // Stops here if the focus did not change, as the suffix expected below would then be the
        // wrong one.
        ASSERT_EQ(Edit->IsFocused(), Case.bFocused);
        const FPaintedControl Painted = PaintAlone(*Edit);
        ASSERT_GE(Painted.Clips.Num(), 1);
        EXPECT_EQ(Painted.Clips[0], (FCanvasClip{X, 20, W, 60}));
        TArray<FString> Expected;
        for (INT Piece = 0; Piece < 9; ++Piece)
            Expected.AddItem(FString::Printf(TEXT("qvui_ch3.multiedit.M_inputbox0%d%s %d %d %d %d"), Piece + 1,
                                             Case.Suffix, Pieces[Piece].X, Pieces[Piece].Y, Pieces[Piece].Width,
                                             Pieces[Piece].Height));
        EXPECT_TEXT_EQ(Painted.Tiles, Expected) << Case.bFocused;

        // PaintAlone leaves its calls on the canvas, and its tiles leave out text, so the rows are
        // read from the same paint, relative to the field's corner.
        TArray<FString> Rows;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
            if (Call.Op == COP_DrawText)
                Rows.AddItem(FString::Printf(TEXT("%s %d %d"), *Call.Text, static_cast<INT>(Call.X) - X,
                                             static_cast<INT>(Call.Y) - Y));
        // The second row starts at 2 + 12 + 2 = 16.
        EXPECT_TEXT_EQ(Rows, HtmlLines({TEXT("one 2 2"), TEXT("two 2 16")})) << "rows as high as A, 2 apart";
    }
}

TEST_F(FFormFieldTest, AMultiLineFieldShowsTheRowsThatFitAndScrollsThemByButtonsAndWheel)
{
    NCHtmlViewer* Viewer = AddViewer(316.f, 200.f);
    ASSERT_TRUE(Viewer->LoadHtmlFromString(TEXT("<html><multiedit var=d width=100 height=94></html>")));
    Viewer->OnPaint(Device());
    NCHtmlMultiEdit* Edit = ControlAt<NCHtmlMultiEdit>(Viewer, 0);
    ASSERT_NE(Edit, nullptr);
    NCSliderBar* Slider = Edit->GetSliderBar();
    ASSERT_TRUE(Slider && Edit->GetUpButton() && Edit->GetDownButton());
    const auto [X, Y, W, H] = BoxOf(*Edit);
    // The page asks for 94 and the field comes out 6 higher; the row count and the button places
    // below rest on this 100.
    ASSERT_EQ(H, 100);
    EXPECT_EQ(Edit->GetVisibleRow(), 7) << "(100 - 2) / (12 + 2)";
    const FBox Up = BoxOf(*Edit->GetUpButton()), Down = BoxOf(*Edit->GetDownButton()), Bar = BoxOf(*Slider);
    EXPECT_TEXT_EQ(FString::Printf(TEXT("%d %d %d %d | %d %d %d %d | %d %d %d %d"), Up.X - X, Up.Y - Y, Up.Width,
                                   Up.Height, Down.X - X, Down.Y - Y, Down.Width, Down.Height, Bar.X - X, Bar.Y - Y,
                                   Bar.Width, Bar.Height),
                   FString::Printf(TEXT("85 0 15 15 | 85 85 15 15 | 85 15 15 70")));

    // The last number has no line break after it, which would otherwise start a row 21.
    FString Text;
    for (INT Line = 1; Line <= 20; ++Line)
        Text += FString::Printf(Line < 20 ? TEXT("%d\n") : TEXT("%d"), Line);
    Edit->InsertString(*Text);
    ASSERT_EQ(Edit->GetTotalRow(), 20);
    // Starts the steps from the first row, wherever the insertion left the view.
    Edit->OnScrollMove(0);

    // The steps run in order, each from the row where the one before ended. With 20 rows and 7
    // visible the first row can be at most 20 - 7 = 13, so twenty notches down from row 1 stop at
    // 13.
    const struct
    {
        const TCHAR* Step;
        std::function<void()> Run;
        INT FirstRow;
    } Steps[] = {
        {TEXT("one notch down"), [&] { Edit->OnMouseWheel(WheelNotches(-1), 0); }, 1},
        {TEXT("twenty notches down"), [&] { Edit->OnMouseWheel(WheelNotches(-20), 0); }, 13},
        {TEXT("down button at the end"), [&] { Edit->OnDownBtnClick(); }, 13},
        {TEXT("up button"), [&] { Edit->OnUpBtnClick(); }, 12},
        {TEXT("twenty notches up"), [&] { Edit->OnMouseWheel(WheelNotches(20), 0); }, 0},
        {TEXT("up button at the top"), [&] { Edit->OnUpBtnClick(); }, 0},
    };
    for (const auto& Step : Steps)
    {
        Step.Run();
        EXPECT_EQ(Edit->GetStartRow(), Step.FirstRow) << FString(Step.Step).ToUtf8();
        // The slider has to follow the rows whichever way they were scrolled.
        EXPECT_EQ(Slider->GetCurrentPos(), Step.FirstRow) << FString(Step.Step).ToUtf8();
    }
}
