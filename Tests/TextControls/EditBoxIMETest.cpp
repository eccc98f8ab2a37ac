// The edit box against the input-method protocol: compositions and results as the input method
// announces them, the reading string, the caret keys while composing, and the focus and mouse
// handing the composition back.
#include "ExactText.h"
#include "TextControlsTest.h"

#include "Imm.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/NCIMEProtocol.h"

namespace
{
// The box under test is driven by NCTestIME, which plays the input method: StartComposition,
// Compose, Commit and EndComposition reach the box as they would while someone types. Tests
// compare State, which shows the text with its caret and the open composition side by side, and
// use the journal to see what was announced.
class EditBoxIMETest : public TextControlsTest
{
public:
    void SetUp() override
    {
        TextControlsTest::SetUp();
        Box = AddBox(new NCEditBox);
        // Attached after the box exists, since it works on that box.
        IME = AttachIME(Box);
    }

    // "fore|back (composition)".
    FString State() const { return Text(Box) + TEXT(" (") + Box->GetCompositionString() + TEXT(")"); }

    NCEditBox* Box = nullptr;
    NCTestIME* IME = nullptr;
};
}

TEST_F(EditBoxIMETest, AKoreanSyllableCompletedWhileTheNextStartsArrivesAsResultThenComposition)
{
    IME->StartComposition();
    IME->Compose(TEXT("\u3131"));
    EXPECT_TEXT_EQ(State(), TEXT("| (\u3131)"));
    IME->Compose(TEXT("\uAC00"));
    // Emptied just before the commit, so the single change notice below belongs to the result; the
    // composition that follows adds none.
    Journal().Empty();
    // The result arrives while the composition is still open. It must enter the text before the
    // next syllable is composed, or the two would mix.
    IME->Commit(TEXT("\uAC00"));
    IME->Compose(TEXT("\uB098"));
    EXPECT_TEXT_EQ(State(), TEXT("\uAC00| (\uB098)")) << State().ToUtf8();
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 21 6"), TEXT("OnChangeEditBox Edit")}));

    IME->Commit(TEXT("\uB098"));
    IME->Compose(TEXT(""));
    IME->EndComposition(0);
    EXPECT_TEXT_EQ(State(), TEXT("\uAC00\uB098| ()"));
}

TEST_F(EditBoxIMETest, ACompositionReplacesTheSelectionAndEndsOnlyWhenTheInputMethodIsIdle)
{
    Type(TEXT("abc{+Shift}{Left}{Left}{-Shift}"));
    IME->StartComposition();
    // Starting a composition already deletes the selected "bc", before anything is composed.
    EXPECT_TEXT_EQ(State(), TEXT("a| ()"));
    IME->Compose(TEXT("x"));
    // An end notice alone does not close the composition; while the input method is still
    // composing, "x" stays.
    Box->DispatchWndMsg(WM_NIME_ENDCOMPOSITION, 0, 0);
    EXPECT_TEXT_EQ(State(), TEXT("a| (x)")) << "still composing";
    // Ending without a commit throws the composition away, so "x" never reaches the text.
    IME->EndComposition(1);
    EXPECT_TEXT_EQ(State(), TEXT("a| ()"));
}

TEST_F(EditBoxIMETest, CandidateNoticesShowOrDropTheComposition)
{
    IME->StartComposition();
    IME->Compose(TEXT("ab"));
    // Hides the composition without losing it: the next notice brings "ab" back although nothing
    // was composed in between.
    Box->DispatchWndMsg(WM_NIME_CANDSTR, 1, 1);
    EXPECT_TRUE(Box->GetCompositionString().IsEmpty());
    Box->DispatchWndMsg(WM_NIME_CANDSTR, 0, 0);
    EXPECT_TEXT_EQ(Box->GetCompositionString(), TEXT("ab"));
    IME->SetCompositionCursor(1);
    IME->Compose(TEXT("abc"));
    EXPECT_TEXT_EQ(Box->GetCompositionString(), TEXT("abc"));
}

TEST_F(EditBoxIMETest, ANumberBoxTakesOnlyDigitsFromTheInputMethod)
{
    Box->SetType(NCEditBox::EDIT_Number);
    IME->StartComposition();
    IME->Compose(TEXT("x"));
    EXPECT_TRUE(Box->GetCompositionString().IsEmpty());
    IME->Compose(TEXT("12"));
    // A number box takes its text from the digits composed before, not from the result string, so
    // "ignored" leaves no trace.
    IME->Commit(TEXT("ignored"));
    EXPECT_TEXT_EQ(State(), TEXT("12| ()")) << "the composed digits become the text";
}

TEST_F(EditBoxIMETest, AReadingStringShowsWhileTheBoxHasRoom)
{
    Box->SetLimitedCharNum(2);
    IME->StartComposition();
    IME->SetReadingStr(TEXT("\u3105\u3106"), 2, -1);
    EXPECT_TEXT_EQ(Box->GetReadingString(), TEXT("\u3105\u3106"));
    // Two characters fill the limit of 2, so the next reading string is not shown.
    Type(TEXT("ab"));
    IME->SetReadingStr(TEXT("\u3107"), 1, 0);
    EXPECT_TRUE(Box->GetReadingString().IsEmpty());
    EXPECT_FALSE(Box->HasRoom());
}

TEST_F(EditBoxIMETest, CaretKeysWaitForTheCompositionExceptWithTheChineseInputMethods)
{
    // Left and Home are typed while "k" is being composed. "abc|" means that the box ignored them;
    // "|abc" means that they moved the caret to the start.
    const struct
    {
        const char* Label;
        DWORD Layout;
        INT ClientLanguage;
        const TCHAR* Expected;
    } Cases[] = {
        {"Korean", 0x04120412, 0, TEXT("abc|")},
        {"Japanese", 0x04110411, 2, TEXT("abc|")},
        {"Chinese input code 9", 0xE0010804, 4, TEXT("|abc")},
        {"Chinese input code 11", 0xE0200804, 4, TEXT("|abc")},
    };
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.ClientLanguage;
        ImmStub_SetKeyboardLayout(Case.Layout, FString());
        // Setting the text puts the caret at its end, so each case starts from "abc|".
        Box->SetString(TEXT("abc"));
        IME->StartComposition();
        IME->Compose(TEXT("k"));
        Type(TEXT("{Left}{Home}"));
        EXPECT_TEXT_EQ(Text(Box), Case.Expected) << Case.Label << ": " << Text(Box).ToUtf8();
        // Closes the composition, or the next case would start inside this one.
        IME->EndComposition(0);
    }
}

TEST_F(EditBoxIMETest, LosingTheFocusReleasesTheInputMethodAndAClickFinishesTheComposition)
{
    Type(TEXT("ab"));
    IME->StartComposition();
    IME->Compose(TEXT("k"));
    // The box stands 20 pixels into the frame, so this lands 5 pixels inside it.
    Click(FrameX + 20 + 5, FrameY + 20 + 5);
    EXPECT_EQ(IME->FinalizeCount, 1);

    Journal().Empty();
    Box->DispatchWndMsg(WM_NC_LOSTFOCUS, 0, 0);
    EXPECT_TRUE(Box->GetCompositionString().IsEmpty()) << "the input method emptied it";
    EXPECT_FALSE(IME->IsActive());
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 21 10")}));
}

TEST_F(EditBoxIMETest, TheCurrentInputLanguageFollowsTheKeyboardLayout)
{
    // The layout alone does not decide the code. 0x04120412 gives 0 or 1 by conversion mode,
    // 0x04110411 gives 2 when open and 1 when closed, 0xE0200804 gives 11 for client language 4
    // but 1 for client language 0, and the file name cintlgnt.ime turns 7 into 4. The last row, a
    // layout with no code, gives -1.
    const struct
    {
        DWORD Layout;
        INT ClientLanguage;
        BOOL bOpen;
        DWORD Conversion;
        const TCHAR* FileName;
        INT Code;
    } Cases[] = {
        {0x04090409, 0, 1, 0, TEXT(""), 1},          {0x04120412, 0, 1, 1, TEXT(""), 0},
        {0x04120412, 0, 1, 0, TEXT(""), 1},          {0x04110411, 2, 1, 0, TEXT(""), 2},
        {0x04110411, 2, 0, 0, TEXT(""), 1},          {0xE0200404, 3, 1, 0, TEXT(""), 7},
        {0xE0200804, 4, 1, 0, TEXT(""), 11},         {0xE0200804, 0, 1, 0, TEXT(""), 1},
        {0xE0200404, 3, 1, 0, TEXT("cintlgnt.ime"), 4}, {0xE0020804, 4, 0, 0, TEXT(""), 1},
        {0x041E041E, 5, 1, 0, TEXT(""), 14},         {0x04190419, 8, 1, 0, TEXT(""), 15},
        {0x04070407, 10, 1, 0, TEXT(""), 16},        {0x041F041F, 13, 1, 0, TEXT(""), 19},
        {0x04130413, 9, 1, 0, TEXT(""), -1},
    };
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.ClientLanguage;
        ImmStub_SetKeyboardLayout(Case.Layout, Case.FileName);
        ImmStub_SetOpenStatus(Case.bOpen);
        ImmStub_SetConversionMode(Case.Conversion);
        EXPECT_EQ(NCIME::GetCurrentInputLanguage(), Case.Code) << std::hex << Case.Layout;
    }
}

TEST_F(EditBoxIMETest, AClickPlacesTheCaretAndADragSelectsMeasuredAsDrawn)
{
    // Where the first character is drawn: the box's offset in the frame plus the text's inset.
    const INT TextLeft = FrameX + 20 + 4;
    Type(TEXT("abcdef"));
    Paint();
    // Characters are 10 pixels wide, so 24 lies nearer the gap at 20 than the one at 30.
    Click(TextLeft + 24, FrameY + 25);
    EXPECT_TEXT_EQ(Text(Box), TEXT("ab|cdef")) << "nearer the gap after b";
    Paint();
    // The press at 21 sets the caret at position 2, from which both drags are measured. Dragging
    // to 190 stops at the end of the six characters, 6 - 2 = 4; dragging to 1 gives 0 - 2 = -2,
    // negative because it runs left of the caret.
    Console->DispatchWndMsg(GConsoleHwnd, WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(TextLeft + 21, FrameY + 25));
    DragTo(TextLeft + 190, FrameY + 25);
    EXPECT_EQ(Box->GetSelectionLength(), 4) << "never more positions than the text has";
    EXPECT_EQ(Box->GetSelectionWidth(), 40);
    DragTo(TextLeft + 1, FrameY + 25);
    EXPECT_EQ(Box->GetSelectionLength(), -2);

    Journal().Empty();
    Console->DispatchWndMsg(GConsoleHwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MakePointLParam(TextLeft, FrameY + 25));
    // The double click selects all six characters, counted back from a caret at the end.
    EXPECT_EQ(Box->GetSelectionLength(), -6);
    EXPECT_TRUE(Journal().ContainsItem(TEXT("0x501 21 9")));
}

// A result goes in whole before the caret while the box has room, past the limit too; a full box
// takes none. Control characters (link markers, line ends) are dropped.
TEST_F(EditBoxIMETest, ACommitGoesInWholeWhileTheBoxHasRoom)
{
    Box->SetLimitedCharNum(5);
    Type(TEXT("ab{Left}"));
    IME->StartComposition();
    IME->Compose(TEXT("\uAC00"));
    Journal().Empty();
    // Two characters are in the box, so there is room and all six go in, making eight against a
    // limit of 5. The commit of one more below finds no room.
    IME->Commit(TEXT("\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05"));
    EXPECT_TEXT_EQ(State(), TEXT("a\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05|b ()")) << State().ToUtf8();
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 21 6"), TEXT("OnChangeEditBox Edit")}));
    EXPECT_FALSE(Box->HasRoom());
    IME->Commit(TEXT("\uAC06"));
    EXPECT_TEXT_EQ(State(), TEXT("a\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05|b ()")) << "a full box takes nothing";

    Box->Clear();
    // Zero lifts the limit, so the long result is tested for its dropped characters alone.
    Box->SetLimitedCharNum(0);
    IME->Commit(TEXT("a\x08\tType=2 \tID=57 \tTitle=\x1BSword\x1B\x08\r\nb"));
    EXPECT_TEXT_EQ(State(), TEXT("aType=2 ID=57 Title=Swordb| ()")) << State().ToUtf8();
}
