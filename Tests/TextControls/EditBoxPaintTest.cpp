// The edit box on the recording canvas: the password mask, the placeholder, the caret and the
// selection, and the composition as each client language shows it. The box lies at (120, 120),
// 200 x 20; its text starts 4 pixels in, 2 down, every character 10 pixels wide.
#include "TextControlsTest.h"

#include "Imm.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIMEManager.h"
#include "TextureRegistry.h"

namespace
{
// The box's left edge at 120 plus the 4 pixel inset. Expected positions follow from it: the
// character after n others starts at 124 + 10 * n.
constexpr FLOAT TextX = 124.f;
constexpr FLOAT TextY = 122.f;

// Every test paints and then compares what the canvas recorded. Texts, Rectangles and Underlines
// turn the recorded calls of one kind into short strings in drawing order, so a changed order
// fails as well as a changed place.
class EditBoxPaintTest : public TextControlsTest
{
public:
    void SetUp() override
    {
        TextControlsTest::SetUp();
        Box = AddBox(new NCEditBox);
    }

    // The texts drawn, "text@x,y".
    TArray<FString> Texts() const
    {
        TArray<FString> Drawn;
        for (const FCanvasCall& Call : CallsOf(COP_DrawText))
            Drawn.AddItem(FString::Printf(TEXT("%s@%d,%d"), *Call.Text, static_cast<INT>(Call.X), static_cast<INT>(Call.Y)));
        return Drawn;
    }

    // The material rectangles drawn, "x,y wxh alpha".
    TArray<FString> Rectangles() const
    {
        TArray<FString> Drawn;
        for (const FCanvasCall& Call : CallsOf(COP_DrawMaterialTile))
            Drawn.AddItem(FString::Printf(TEXT("%d,%d %dx%d %d"), static_cast<INT>(Call.X), static_cast<INT>(Call.Y),
                                          static_cast<INT>(Call.Width), static_cast<INT>(Call.Height), Call.Alpha));
        return Drawn;
    }

    // The lines drawn, "x1-x2 at y colour".
    TArray<FString> Underlines() const
    {
        TArray<FString> Drawn;
        for (const FCanvasCall& Call : CallsOf(COP_DrawLine))
            Drawn.AddItem(FString::Printf(TEXT("%d-%d at %d %08X"), static_cast<INT>(Call.X), static_cast<INT>(Call.X2),
                                          static_cast<INT>(Call.Y), Call.Color.DWColor()));
        return Drawn;
    }

    // Calls the caret's timer handler directly, which flips the blink once without the console's
    // clock.
    void BlinkOff() { Box->OnTimer(NCEditBox::CaretTimerID); }

    NCEditBox* Box = nullptr;
};
}

TEST_F(EditBoxPaintTest, APasswordDrawsAsManyStarsAsItHasCharactersUpTo399)
{
    Box->SetType(NCEditBox::EDIT_Password);
    // The caret splits the mask into two drawn texts: five stars from 124 and one from 124 + 5 *
    // 10 = 174.
    Type(TEXT("secret{Left}"));
    Paint();
    EXPECT_EQ(Texts(), Lines({TEXT("*****@124,122"), TEXT("*@174,122")}));

    FString Long;
    // 450 characters, more than the 399 stars that are drawn.
    for (INT Index = 0; Index < 450; ++Index)
        Long += TEXT('s');
    Box->SetString(*Long);
    Paint();
    // With the caret at the end there is no second piece, so a single text is expected.
    ASSERT_EQ(CallsOf(COP_DrawText).Num(), 1);
    EXPECT_EQ(CallsOf(COP_DrawText)[0].Text.Len(), NCEditBox::MaxPasswordStars);
    EXPECT_EQ(CallsOf(COP_DrawText)[0].X, TextX) << "from the start, whatever the show start";
}

TEST_F(EditBoxPaintTest, ThePlaceholderShowsOnlyWhileTheBoxIsEmptyAndUnfocused)
{
    Box->SetDefaultString(TEXT("Name"));
    const struct
    {
        const char* Label;
        UBOOL bFocused;
        const TCHAR* Text;
        TArray<FString> Drawn;
    } Cases[] = {
        {"focused and empty", 1, TEXT(""), {}},
        {"unfocused and empty", 0, TEXT(""), Lines({TEXT("Name@124,122")})},
        {"unfocused with text", 0, TEXT("x"), Lines({TEXT("x@124,122")})},
    };
    for (const auto& Case : Cases)
    {
        Box->SetString(Case.Text);
        // Sets the focus directly, so no click or key changes the box on the way.
        NCWindowBase::SetFocusedHandle(Case.bFocused ? Box->GetHandle() : nullptr);
        Paint();
        EXPECT_EQ(Texts(), Case.Drawn) << Case.Label;
    }
    NCWindowBase::SetFocusedHandle(nullptr);
    Box->SetString(TEXT(""));
    Paint();
    EXPECT_EQ(CallsOf(COP_DrawText)[0].Color.DWColor(), NCEditBox::PlaceholderColor);
}

TEST_F(EditBoxPaintTest, TheCaretShowsAtTheCaretOnlyWithoutSelectionCompositionOrBlink)
{
    // The caret is a rectangle one pixel wide at 124 + 2 * 10 = 144, fully opaque. A selection is
    // drawn instead of it, at alpha 128: one character to the left starts at 134 and is 10 wide,
    // two to the right start at 144 and are 20 wide. An empty list means that neither is drawn.
    const struct
    {
        const char* Label;
        // A plain function pointer, so the lambdas below may not capture; they get the fixture as
        // their argument.
        void (*Change)(EditBoxPaintTest&);
        TArray<FString> Drawn;
    } Cases[] = {
        {"after \"ab\", the font's height", [](EditBoxPaintTest&) {}, Lines({TEXT("144,122 1x12 255")})},
        {"blinked off", [](EditBoxPaintTest& T) { T.BlinkOff(); }, {}},
        {"show cursor off", [](EditBoxPaintTest& T) { T.Box->SetShowCurProp(0); }, {}},
        {"unfocused", [](EditBoxPaintTest&) { NCWindowBase::SetFocusedHandle(nullptr); }, {}},
        {"selection left", [](EditBoxPaintTest& T) { T.Type(TEXT("{+Shift}{Left}{-Shift}")); },
         Lines({TEXT("134,122 10x12 128")})},
        {"selection right", [](EditBoxPaintTest& T) { T.Type(TEXT("{+Shift}{Right}{Right}{-Shift}")); },
         Lines({TEXT("144,122 20x12 128")})},
        {"composing (a client that draws no composition)",
         [](EditBoxPaintTest& T) {
             // This row comes last because the language it sets is not put back for the rows after
             // it.
             GLanguageType = 1;
             NCTestIME* IME = T.AttachIME(T.Box);
             IME->StartComposition();
             IME->Compose(TEXT("k"));
         },
         {}},
    };
    for (const auto& Case : Cases)
    {
        // A new box for each case, since a change such as a hidden cursor or an attached input
        // method would stay with the old one.
        Box->GetParentWnd()->UnRegisterChildWindow(Box->GetHandle());
        delete Box;
        Box = AddBox(new NCEditBox);
        Type(TEXT("abcd{Left}{Left}"));
        // The caret's place is taken while painting.
        Paint();
        Case.Change(*this);
        Paint();
        EXPECT_EQ(Rectangles(), Case.Drawn) << Case.Label;
    }
}

TEST_F(EditBoxPaintTest, AKoreanSyllableBlinksBlackOnWhite)
{
    GLanguageType = 0;
    Type(TEXT("a"));
    NCTestIME* IME = AttachIME(Box);
    IME->StartComposition();
    IME->Compose(TEXT("\uAC00"));
    Paint();
    // The syllable follows "a" at 134, on an opaque rectangle of one character that takes the
    // caret's place.
    EXPECT_EQ(Rectangles(), Lines({TEXT("134,122 10x12 255")}));
    EXPECT_EQ(Texts(), Lines({TEXT("a@124,122"), TEXT("\uAC00@134,122")}));
    EXPECT_EQ(CallsOf(COP_DrawText)[1].Font.Color, 0xFF000000);

    BlinkOff();
    Paint();
    EXPECT_EQ(Rectangles(), TArray<FString>());
    // With the blink off the rectangle is gone, so the syllable may no longer be black.
    EXPECT_NE(CallsOf(COP_DrawText)[1].Font.Color, 0xFF000000);
}

TEST_F(EditBoxPaintTest, JapaneseDotsInputUnderlinesClausesAndMarksErrorsRed)
{
    GLanguageType = 2;
    NCTestIME* IME = AttachIME(Box);
    IME->StartComposition();
    // One attribute for each character: "a" is plain input, "b" the converted target, "c"
    // converted and "d" an error.
    IME->Compose(TEXT("abcd"), {COMPATTR_Input, COMPATTR_TargetConverted, COMPATTR_Converted, COMPATTR_InputError});
    Paint();
    // Lines at the font height + 4 (and + 5 for the target clause) below the window's top.
    EXPECT_EQ(Underlines(), Lines({TEXT("134-144 at 137 FFDCDCDC"), TEXT("134-144 at 136 FFDCDCDC"),
                                   TEXT("144-154 at 136 FFDCDCDC"), TEXT("154-164 at 136 FFFF0000")}));
    EXPECT_EQ(Texts(), Lines({TEXT("a@124,122"), TEXT("b@134,122"), TEXT("c@144,122"), TEXT("d@154,122"),
                              TEXT(".@124,125"), TEXT(".@127,125"), TEXT(".@130,125"), TEXT(".@133,125")}));
}

TEST_F(EditBoxPaintTest, TaiwanMarksTheTargetGreyAndErrorsRedShorterBeforeAClauseEnd)
{
    GLanguageType = 3;
    NCTestIME* IME = AttachIME(Box);
    IME->StartComposition();
    // The second clause starts at character 2, so "b" ends the first one.
    IME->SetCompositionClauses(TArray<INT>({0, 2}));
    IME->Compose(TEXT("abc"), {COMPATTR_TargetConverted, COMPATTR_InputError, COMPATTR_InputError});
    Paint();
    TArray<FCanvasCall> Boxes = CallsOf(COP_DrawStretchedTile);
    ASSERT_GT(Boxes.Num(), 0);
    // The grey tile is drawn after the other stretched tiles, under the target at the start of the
    // text.
    EXPECT_EQ(Boxes.Last().Material, FindEngineTexture(TEXT("Default.GrayTexture")));
    EXPECT_EQ(Boxes.Last().X, TextX);
    EXPECT_EQ(Boxes.Last().Height, 12.f);
    // "b" would reach from 134 to 144 but stops at 143, which leaves a gap before the next clause;
    // "c" keeps its full width.
    EXPECT_EQ(Underlines(), Lines({TEXT("134-143 at 136 FFFF0000"), TEXT("144-154 at 136 FFFF0000")}));
    EXPECT_EQ(CallsOf(COP_DrawText)[1].Font.Color, 0xFF000000) << "the target again in black";
}

TEST_F(EditBoxPaintTest, ChineseCompositionBoxInputsComposeBesideTheBox)
{
    GLanguageType = 4;
    // Together with client language 4 this layout selects input code 9, for which the composition
    // has a box of its own.
    ImmStub_SetKeyboardLayout(0xE0010804, FString());
    NCTestIME* IME = AttachIME(Box);
    NCCompositeBox* Composite = IME->AddCompositeBox();
    Type(TEXT("ab"));
    IME->StartComposition();
    IME->Compose(TEXT("xyz"));
    Paint();
    EXPECT_TRUE(Composite->IsShowWindow(0));
    // X is the caret's place after "ab", 124 + 2 * 10. Y is the edit box's top less the composite
    // box's height, 120 - 15.
    EXPECT_EQ(Composite->GetWindowRect(), (NCRect{144.f, 105.f, 100.f, 15.f})) << "above the box at the caret";
    EXPECT_FALSE(Composite->GetShowCursor()) << "input code 9";
    EXPECT_EQ(Texts(), Lines({TEXT("ab@124,122")})) << "the composition is not drawn in the box";

    IME->EndComposition(0);
    // The composite box is hidden by the paint that follows the end, so the check needs this call.
    Paint();
    EXPECT_FALSE(Composite->IsShowWindow(0));
}

// The candidate box of the Japanese and Taiwan clients stands at the start of the composition,
// also when a later character is the target.
TEST_F(EditBoxPaintTest, TheCandidateBoxIsPlacedAtTheCompositionAboveOrBelowAndKeptInsideTheBox)
{
    // X counts from the edit box's left edge. Fifteen characters put the composition at 4 + 15 *
    // 10 = 154. A width of 100 would reach 254 in a box 200 wide, 54 too far, so X becomes 100; a
    // width of 20 ends at 174 and stays at 154. Above, Y is the candidate box's height of 135 and
    // 2 more, counted upwards.
    const struct
    {
        const char* Label;
        INT ClientLanguage;
        UBOOL bAbove;
        FLOAT Width;
        INT X;
        INT Y;
    } Cases[] = {
        {"Japanese above, sticking out by 54", 2, 1, 100.f, 100, -15 * 9 - 2},
        {"Japanese below, fitting", 2, 0, 20.f, 154, 17},
        {"Taiwan above, sticking out by 54", 3, 1, 100.f, 100, -15 * 9 - 2},
        {"Taiwan below, fitting", 3, 0, 20.f, 154, 17},
    };
    NCTestIME* IME = AttachIME(Box);
    NCCandidateBox* Candidates = IME->AddCandidateBox(100.f);
    Type(TEXT("aaaaaaaaaaaaaaa"));
    IME->StartComposition();
    // The target is the third character, so a position taken from it instead of the composition's
    // start would be 20 pixels off.
    IME->Compose(TEXT("abc"), {COMPATTR_Input, COMPATTR_Input, COMPATTR_TargetConverted});
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.ClientLanguage;
        // Painted again for each language, before the position is asked for, because the place of
        // the composition comes from the painting.
        Paint();
        Box->SetCandidateBoxShowUpPos(Case.bAbove);
        Candidates->SetWindowSize(Case.Width, 135.f);
        IME->AskCandidateBoxPosition();
        EXPECT_EQ(IME->ShownAtX, Case.X) << Case.Label;
        EXPECT_EQ(IME->ShownAtY, Case.Y) << Case.Label;
    }
    EXPECT_FALSE(Box->IsShowCandidateBox());
    Candidates->ShowWindow();
    // Asking uses up the notice: the first call answers yes and the second no, although the box is
    // still shown. A caller that needs the answer twice must keep it.
    EXPECT_TRUE(Box->IsShowCandidateBox());
    EXPECT_FALSE(Box->IsShowCandidateBox()) << "once per showing";
}
