// The multi-line edit: its line store, the row layout with the fixed-advance font, typing, Enter
// and Backspace across lines, the caret keys, the mouse, the text limit, scrolling, the input
// method's composition and the recorded painting. The edit lies at (120, 120), 136 wide (rows
// wrap at 100 pixels, ten characters), its font 12 high with a line gap of 2 (rows 14 apart).
#include "TextControlsTest.h"

#include "ExactText.h"
#include "TestWindows.h"
#include "Imm.h"
#include "Controls/NCPushButton.h"
#include "Controls/NCSliderBar.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/NCIMEMessageInterface.h"
#include "TextControls/NCMultiEdit.h"
#include "WinInput.h"

#include <string>
#include <vector>

namespace
{
// Expected coordinates are relative to this corner, so the offset of 20 has to match the position
// AddEdit gives the edit inside the frame.
constexpr INT MultiEditLeft = TextControlsTest::FrameX + 20;
constexpr INT MultiEditTop = TextControlsTest::FrameY + 20;
constexpr INT MultiEditGap = 2;
constexpr INT MultiEditPitch = FontHeight + MultiEditGap;

WPARAM MultiEditWheel(INT Notches)
{
    // The wheel distance travels in the high word as a signed 16-bit number. Masking keeps a
    // negative distance in 16 bits: -5 notches are -600, which becomes 0xFDA8 and then 0xFDA80000.
    // The cast to UINT comes before the shift so that the top bit is not shifted into the sign of
    // an INT.
    return static_cast<WPARAM>(static_cast<UINT>((Notches * 120) & 0xFFFF) << 16);
}

// Draws a Chinese composition as the edit's own painting does.
class NCMultiEditChineseDrawing : public NCMultiEdit
{
public:
    using NCMultiEdit::DrawChineseAttribute;
    using NCMultiEdit::NCMultiEdit;
};

// "check source" of each failed internal check.
std::vector<std::string> MultiEditFailedChecks;

// Has the signature of a fail-assert hook. The line number is left unnamed and out of the record,
// so the expected strings don't depend on where in the source a check stands.
void NoteMultiEditFailedCheck(const ANSICHAR* Expr, const ANSICHAR* File, INT)
{
    // The list is shared by the whole program and keeps growing, so a test has to clear it before
    // the call it wants to watch.
    MultiEditFailedChecks.push_back(std::string(Expr) + " " + File);
}

// The fixture for tests that need a window. AddEdit makes the edit, the inherited helpers send
// keys, clicks and paints, and Lines, Caret, Texts and Rectangles turn the resulting state into
// short strings, so that a failed comparison shows the whole state at once.
class MultiEditTest : public TextControlsTest
{
public:
    void SetUp() override
    {
        // The base set-up has to run first, because the font manager is taken from the engine
        // right after it.
        TextControlsTest::SetUp();
        UFontManager* Fonts = Engine.GetFontManager();
        // The gap belongs to the shared font and not to one edit. It has to be set before an edit
        // is laid out, because the 14-pixel row distance in the expected positions is the font
        // height of 12 plus this gap.
        Fonts->SetLineGap(Fonts->GetFont(TEXT("__SystemEditBoxFont")), MultiEditGap);
    }

    // A shown, focused multi-line edit named "Multi" with room for Rows rows.
    NCMultiEdit* AddEdit(INT Rows = 4, INT ShowRow = 4, FLOAT Width = 136.f)
    {
        auto* Edit = new NCMultiEdit(100, ShowRow);
        Edit->SetWindowName(TEXT("Multi"), 0);
        Edit->SetFullPathName(TEXT("TextFrame.Multi"));
        Edit->SetControlID(BoxId);
        // One gap lies above the first row, so four rows need 2 + 4 * 14 = 58 pixels and two rows
        // need 30. That is also why the first row is drawn at y 2 and the second at y 16.
        Edit->SetPosition(20.f, 20.f, Width, static_cast<FLOAT>(MultiEditGap + Rows * MultiEditPitch));
        EXPECT_NE(Frame->RegisterChildWindow(Edit, NCWS_Shown), nullptr);
        Edit->SetFocus();
        // Dropping what the set-up recorded leaves a test with the calls made after this point.
        Journal().Empty();
        return Edit;
    }

    // Replaces the edit's input method with one that a test drives by hand through
    // StartComposition, Compose, Commit and EndComposition. The edit is focused again afterwards,
    // since AddEdit gave it the focus before this input method was attached.
    NCTestIME* AttachMultiEditIME(NCMultiEdit* Edit)
    {
        auto* IME = new NCTestIME;
        Edit->GetIMEManager()->AttachIME(IME);
        Edit->SetFocus();
        return IME;
    }

    // The data lines with their line ends spelled "\r" and "\n", joined by "|".
    static FString Lines(NCMultiEdit* Edit)
    {
        FString All;
        for (INT Line = 0; Line < Edit->GetLines().GetStrNum(); ++Line)
        {
            // The bar goes between lines and not after the last one, so an empty last line still
            // shows: "ab", Enter and nothing more reads "ab\r\n|".
            if (Line > 0)
                All += TEXT("|");
            All += Edit->GetLineText(Line).Substitute(TEXT("\r"), TEXT("\\r")).Substitute(TEXT("\n"), TEXT("\\n"));
        }
        return All;
    }

    // "line,index row,x".
    static FString Caret(const NCMultiEdit* Edit)
    {
        // Line and index say where the caret is in the text, row and x where it is in the layout.
        // "0,11 1,10" is index 11 of the first line, shown on the second row after one character.
        // The x counts from the start of the row's text, without the 2 pixels of margin that
        // painted positions include.
        return FString::Printf(TEXT("%d,%d %d,%d"), Edit->GetCaretLine(), Edit->GetCaretIndex(), Edit->GetCaretRow(),
                               Edit->GetCaretX());
    }

    // Takes a point relative to the edit, as Texts and Rectangles report theirs, and adds the
    // edit's corner for Click.
    void ClickAt(INT X, INT Y) { Click(MultiEditLeft + X, MultiEditTop + Y); }

    // The texts drawn, "text@x,y" relative to the edit.
    TArray<FString> Texts() const
    {
        // Keeps the order of the draw calls, so tests can compare the list as a whole or pick the
        // first and last text.
        TArray<FString> Drawn;
        for (const FCanvasCall& Call : CallsOf(COP_DrawText))
            Drawn.AddItem(FString::Printf(TEXT("%s@%d,%d"), *Call.Text, static_cast<INT>(Call.X) - MultiEditLeft,
                                          static_cast<INT>(Call.Y) - MultiEditTop));
        return Drawn;
    }

    // The material rectangles drawn, "x,y wxh" relative to the edit.
    TArray<FString> Rectangles() const
    {
        TArray<FString> Drawn;
        for (const FCanvasCall& Call : CallsOf(COP_DrawMaterialTile))
            Drawn.AddItem(FString::Printf(TEXT("%d,%d %dx%d"), static_cast<INT>(Call.X) - MultiEditLeft,
                                          static_cast<INT>(Call.Y) - MultiEditTop, static_cast<INT>(Call.Width),
                                          static_cast<INT>(Call.Height)));
        return Drawn;
    }
};
}

// The line store.

TEST(MultiEditLinesTest, ANewStoreHoldsOneEmptyLineAndIndexingPastItGivesTheSentinel)
{
    // The store is itself the sentinel node: an index past the end returns the address of the
    // store, while a negative index gives the first line. Callers can therefore recognise "no such
    // line" by comparing with the store and not with null.
    MStringArray Lines;
    EXPECT_EQ(Lines.GetStrNum(), 1);
    EXPECT_EQ(Lines.GetTotalDataSize(), 0);
    MString* First = Lines(0);
    EXPECT_NE(First, &Lines);
    EXPECT_EQ(Lines(1), &Lines);
    EXPECT_EQ(Lines(-3), First);
    // Add returns how many lines it added. With one line in the store, 3 lies past the end and -2
    // is no position, so both add nothing; -1 is the value that appends.
    EXPECT_EQ(Lines.Add(3), 0);
    EXPECT_EQ(Lines.Add(-2), 0);
    EXPECT_EQ(Lines.GetStrNum(), 1);

    // DeleteAll leaves no line at all, unlike a new store, so a line has to be appended before
    // index 0 is valid again.
    Lines.DeleteAll();
    EXPECT_EQ(Lines.GetStrNum(), 0);
    EXPECT_EQ(Lines.Add(-1), 1);
    EXPECT_EQ(Lines.GetStrNum(), 1);
    EXPECT_TRUE(Lines(0)->m_Str.IsEmpty());
    EXPECT_EQ(Lines.GetCurrentIndex(), 0);
}

TEST(MultiEditLinesTest, TheCachedPositionKeepsItsNodeThroughInsertionsAndMovesOffADeletedOne)
{
    MStringArray Lines;
    for (const TCHAR* Text : {TEXT("b"), TEXT("c"), TEXT("d")})
    {
        Lines.Add(-1);
        Lines(Lines.GetStrNum() - 1)->m_Str = Text;
    }
    Lines(0)->m_Str = TEXT("a");
    // Reading a line also makes it the cached position, here index 2, and the insertion below
    // relies on that.
    MString* Cached = Lines(2);
    EXPECT_TEXT_EQ(Cached->m_Str, TEXT("c"));

    // Inserting at the cached index pushes the cached node one place on.
    ASSERT_EQ(Lines.Add(2), 1);
    EXPECT_EQ(Lines.GetCurrentIndex(), 3);
    EXPECT_EQ(Lines.GetCurrent(), Cached);
    EXPECT_TRUE(Lines(2)->m_Str.IsEmpty());
    EXPECT_TEXT_EQ(Lines(4)->m_Str, TEXT("d"));

    // Walks from either end and from the cache reach the same lines.
    const TCHAR* const Expected[] = {TEXT("a"), TEXT("b"), TEXT(""), TEXT("c"), TEXT("d")};
    // The order mixes long jumps with single steps in both directions, so that each lookup starts
    // from a different cached index.
    for (INT Index : {4, 0, 3, 1, 2, 4})
        EXPECT_TEXT_EQ(Lines(Index)->m_Str, Expected[Index]) << Index;

    // Deleting the cached first node moves the cache to the new first node.
    Lines(0);
    Lines.Delete(0);
    EXPECT_EQ(Lines.GetCurrentIndex(), 0);
    EXPECT_TEXT_EQ(Lines.GetCurrent()->m_Str, TEXT("b"));
    Lines.Delete(7);
    EXPECT_EQ(Lines.GetStrNum(), 4);
    EXPECT_EQ(Lines.GetTotalDataSize(), 3);
}

// The layout.

TEST_F(MultiEditTest, TheLineEndIsNotPartOfTheLengthWithoutNewLine)
{
    // A line end is "\n" with or without a "\r" before it. A "\r" alone is ordinary text and
    // counts, which is why the last case gives 1.
    const struct
    {
        const TCHAR* Text;
        INT Length;
    } Cases[] = {{TEXT("ab\r\n"), 2}, {TEXT("ab\n"), 2}, {TEXT("ab"), 2}, {TEXT(""), 0}, {TEXT("\r"), 1}};
    for (const auto& Case : Cases)
        EXPECT_EQ(NCMultiEdit::GetStrLenWithoutNewLine(Case.Text), Case.Length) << FString(Case.Text).ToUtf8();
}

// Three characters take 90 of the 100 pixels and a fourth would reach 120, so the rows hold 3, 3
// and 1 characters and start at the indices 0, 3 and 6.
TEST_F(MultiEditTest, ALineOfSevenThirtyPixelCharactersTakesThreeRows)
{
    NCMultiEdit* Edit = AddEdit();
    UFontManager* Fonts = Engine.GetFontManager();
    Fonts->SetDefault(TEXT("Wide"), 0xFFFFFFFF);
    Fonts->CreateFixedFont(TEXT("Wide"), 30, FontHeight);
    Fonts->SetDefault(TEXT("Wide"), 0xFFFFFFFF);
    Edit->InsertString(TEXT("abcdefg"));
    EXPECT_EQ(Edit->GetTotalRow(), 3);
    EXPECT_EQ(Edit->CalculateLineNum(0, 0), 3);
    const INT Starts[] = {0, 3, 6};
    for (INT Row = 0; Row < 3; ++Row)
    {
        EXPECT_EQ(Edit->FindFirstIndexInRow(Row), Starts[Row]);
        EXPECT_EQ(Edit->FindDataRow(Row), 0);
        // The flag tells whether a row's start index counts in the composition or in the line's
        // text. It is cleared because the starts passed below are text indices.
        Edit->SetCompInRow(0);
        // The last row of a line has no following start, which is reported as 0.
        EXPECT_EQ(Edit->FindNextIndexInRow(Starts[Row], 0), Row < 2 ? Starts[Row + 1] : 0);
    }
    // There is no fourth row and no second line. Both are answered with -1, which differs from the
    // 0 for "no further row in this line".
    EXPECT_EQ(Edit->FindFirstIndexInRow(3), -1);
    EXPECT_EQ(Edit->FindDataRow(3), -1);
    EXPECT_EQ(Edit->FindNextIndexInRow(0, 1), -1);
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("0,7 2,30"));
}

// Typing, Enter and Backspace.

TEST_F(MultiEditTest, TypingPastTheWrapWidthMovesTheCaretToTheNextRow)
{
    NCMultiEdit* Edit = AddEdit();
    Type(TEXT("abcdefghij"));
    // Ten characters fill the 100 pixels exactly and still fit; a row breaks when the next
    // character would go beyond the width. The caret after the tenth therefore stays on row 0 at x
    // 100.
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("0,10 0,100"));
    Type(TEXT("k"));
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("0,11 1,10"));
    EXPECT_EQ(Edit->GetTotalRow(), 2);
    // The full re-layout agrees with the incremental one.
    Edit->SetVisibleRect();
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("0,11 1,10"));
    EXPECT_EQ(Edit->GetTotalSizeOfText(), 11);
}

// The full re-layout takes the caret before the character at it is placed: a caret where a row
// breaks stays at the end of the row before, where the caret x of its position puts it too.
TEST_F(MultiEditTest, AFullRelayoutKeepsACaretAtARowBreakAtTheEndOfTheRowBefore)
{
    NCMultiEdit* Edit = AddEdit();
    Edit->InsertString(TEXT("abcdefghijklm"));
    const struct
    {
        INT Index;
        const TCHAR* Caret;
    } Cases[] = {{9, TEXT("0,9 0,90")}, {10, TEXT("0,10 0,100")}, {11, TEXT("0,11 1,10")}, {13, TEXT("0,13 1,30")}};
    for (const auto& Case : Cases)
    {
        // Row and x are passed as 0 whatever the index is, so the values checked below must come
        // from the layout and not from this call.
        Edit->SetCaret(0, Case.Index, 0, 0);
        Edit->SetVisibleRect();
        EXPECT_EQ(Edit->GetTotalRow(), 2) << Case.Index;
        EXPECT_TEXT_EQ(Caret(Edit), Case.Caret);
        const INT RelaidX = Edit->GetCaretX();
        // Works out x from line and index alone. At index 10 both "end of row 0" and "start of row
        // 1" would be possible, so the two ways have to agree on x 100.
        Edit->FindCaretXPos(0, Case.Index);
        EXPECT_EQ(Edit->GetCaretX(), RelaidX) << Case.Index;
    }
}

// Enter puts "\r\n" at the caret and moves what follows to a new line. Backspace at index 0 takes
// out both characters of the line end in one step and leaves the caret at the joint, index 2.
TEST_F(MultiEditTest, EnterSplitsTheLineAndBackspaceAtALineStartJoinsItBack)
{
    NCMultiEdit* Edit = AddEdit();
    Type(TEXT("abcd{Left}{Left}{Enter}"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("ab\\r\\n|cd"));
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("1,0 1,0"));
    EXPECT_EQ(Edit->GetTotalRow(), 2);
    EXPECT_EQ(Edit->GetDataLineNum(), 2);
    EXPECT_TEXT_EQ(FString(Edit->GetBuffer()), TEXT("ab\r\ncd"));

    Type(TEXT("{Back}"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("abcd"));
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("0,2 0,20"));
    EXPECT_EQ(Edit->GetTotalRow(), 1);
    // From the joint between b and c, Backspace removes the b before the caret and Delete the c
    // after it.
    Type(TEXT("{Back}{Delete}"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("ad"));
}

// A resize lays the rows out again: the caret's row must stay the row of its own line, or a key
// that starts from the row's first character takes it from another line.
TEST_F(MultiEditTest, AfterAResizeTheCaretKeysStayOnTheCaretLine)
{
    NCMultiEdit* Edit = AddEdit();
    Type(TEXT("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa{Enter}b"));
    // Thirty characters fill the rows 0 to 2, so the second line starts on row 3.
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("1,1 3,10"));
    // Two characters a row: the first line takes fifteen rows (its line end has no width).
    Edit->SetWindowSize(56.f, Edit->GetWindowRect().Height);
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("1,1 15,10"));
    EXPECT_EQ(Edit->GetTotalRow(), 16);
    Type(TEXT("{Home}"));
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("1,0 15,0"));
    // Home has to leave the caret at index 0 of the second line for this key to join the lines.
    // The caret then stands behind the thirty characters of the first.
    Type(TEXT("{Back}"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab"));
    EXPECT_EQ(Edit->GetCaretIndex(), 30);
}

// Typing keeps the caret line's layout from key to key; a new wrap width lays it out anew.
TEST_F(MultiEditTest, TypingAfterAResizeCountsRowsAtTheNewWidth)
{
    NCMultiEdit* Edit = AddEdit();
    Type(TEXT("abcde"));
    EXPECT_EQ(Edit->GetTotalRow(), 1);
    // At 56 wide a row holds two characters, so the next key has to lay out "abcdef" as "ab",
    // "cd", "ef": three rows, with the caret at x 20 of the last.
    Edit->SetWindowSize(56.f, Edit->GetWindowRect().Height);
    Type(TEXT("f"));
    EXPECT_EQ(Edit->GetTotalRow(), 3);
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("0,6 2,20"));
    // Three steps left from index 6 lead to index 3, and the eight characters after the insertion
    // take four rows.
    Type(TEXT("{Left}{Left}{Left}xy"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("abcxydef"));
    EXPECT_EQ(Edit->GetTotalRow(), 4);
}

// Inserts the same text once as a whole and once character by character, and compares lines,
// caret, row count and line count as one string. The caret "2,13 4,30" follows from the wrapping:
// the first line takes rows 0 and 1, "AB" row 2, and index 13 of the third line lies three
// characters into its second row, row 4.
TEST_F(MultiEditTest, TextWithLineFeedsInsideALongLineCountsRowsAsCharacterByCharacter)
{
    NCMultiEdit* Edit = AddEdit();
    NCTestIME* IME = AttachMultiEditIME(Edit);
    const FString Inserted = TEXT("12345678\nAB\n1234567890123");
    // The state after inserting in the middle of a 25-character line, with "xyz" composed at the
    // caret or not.
    auto InsertInMiddle = [&](UBOOL bComposing, auto&& Insert) {
        // The runs share one edit, so each starts from an empty text.
        Edit->Clear();
        Edit->InsertString(TEXT("abcdefghijklmnopqrstuvwxy"));
        // Index 5 lies on row 0 at x 50; all four values are given so that the caret is consistent
        // before the insertion.
        Edit->SetCaret(0, 5, 0, 50);
        if (bComposing)
        {
            IME->StartComposition();
            IME->Compose(TEXT("xyz"));
        }
        Insert();
        // The state is taken while the composition is still open, because emptying and ending it
        // below could change what is recorded.
        const FString State = Lines(Edit) + TEXT(" ") + Caret(Edit) +
                              FString::Printf(TEXT(" %d %d"), Edit->GetTotalRow(), Edit->GetDataLineNum());
        if (bComposing)
        {
            // Closes the composition so that the next run doesn't begin with one still open.
            IME->Compose(TEXT(""));
            IME->EndComposition(0);
        }
        return State;
    };
    const struct
    {
        UBOOL bComposing;
        const TCHAR* State;
    } Cases[] = {
        {0, TEXT("abcde12345678\\n|AB\\n|1234567890123fghijklmnopqrstuvwxy 2,13 4,30 9 3")},
        {1, TEXT("abcde12345678\\n|AB\\n|1234567890123fghijklmnopqrstuvwxy 2,13 4,30 7 3")},
    };
    for (const auto& Case : Cases)
    {
        const FString Whole = InsertInMiddle(Case.bComposing, [&] { Edit->InsertString(*Inserted); });
        const FString OneByOne = InsertInMiddle(Case.bComposing, [&] {
            for (INT Index = 0; Index < Inserted.Len(); ++Index)
                Edit->InsertCharacter(Inserted[Index]);
        });
        EXPECT_TEXT_EQ(Whole, Case.State) << Case.bComposing;
        EXPECT_TEXT_EQ(OneByOne, Whole) << Case.bComposing;
    }
}

// Left from a line start and End both stop before the whole line end, so typed text never lands
// between the carriage return and its line feed.
TEST_F(MultiEditTest, TheCaretStopsBeforeTheWholeLineEnd)
{
    NCMultiEdit* Edit = AddEdit();
    // Home goes to "1,0", and Left from there goes to "0,2", before both characters of the line
    // end, so x lands directly after "ab".
    Type(TEXT("ab{Enter}cd{Home}{Left}x"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("abx\\r\\n|cd"));
    Type(TEXT("{Down}{End}{Up}{End}y"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("abxy\\r\\n|cd"));
    // The caret is behind the y. The first Right goes to the start of the second line and the
    // second passes the c, so z lands between c and d.
    Type(TEXT("{Right}{Right}z"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("abxy\\r\\n|czd")) << "Right passes the line end in one step";
}

TEST_F(MultiEditTest, KeysAtTheEndsOfTheTextLeaveTheCaretWhereItIs)
{
    NCMultiEdit* Edit = AddEdit();
    Type(TEXT("{Left}{Up}{Back}"));
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("0,0 0,0"));
    Type(TEXT("ab{Right}{Down}{Delete}"));
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("0,2 0,20"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("ab"));
    // The edit answers both keys with 1, although they leave the caret alone.
    for (INT Key : {0x21, 0x22})
        EXPECT_EQ(PressKey(Key), 1);
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("0,2 0,20"));
}

// Each step starts where the one before it ended, so their order matters. Up and Down keep the
// character offset within the row and cut it to the length of the target row: from offset 4, Up
// onto "klm" stops at 3. Index 10 appears twice, as the end of row 0 after End and as the start of
// row 1 after Down.
TEST_F(MultiEditTest, UpDownHomeAndEndMoveOverWrappedRows)
{
    NCMultiEdit* Edit = AddEdit();
    // Row 0 "abcdefghij", row 1 "klm", then line 2 "nopq".
    Edit->InsertString(TEXT("abcdefghijklm\r\nnopq"));
    EXPECT_EQ(Edit->GetTotalRow(), 3);
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("1,4 2,40"));
    const struct
    {
        const TCHAR* Keys;
        const TCHAR* Caret;
    } Steps[] = {
        {TEXT("{Up}"), TEXT("0,13 1,30")},   {TEXT("{Up}"), TEXT("0,3 0,30")},  {TEXT("{End}"), TEXT("0,10 0,100")},
        {TEXT("{Home}"), TEXT("0,0 0,0")},   {TEXT("{Down}"), TEXT("0,10 1,0")}, {TEXT("{End}"), TEXT("0,13 1,30")},
        {TEXT("{Down}"), TEXT("1,3 2,30")},  {TEXT("{End}"), TEXT("1,4 2,40")},  {TEXT("{Left}{Left}"), TEXT("1,2 2,20")},
    };
    for (const auto& Step : Steps)
    {
        Type(Step.Keys);
        EXPECT_TEXT_EQ(Caret(Edit), Step.Caret) << FString(Step.Keys).ToUtf8();
    }
}

// The Thai client keeps the caret's offset in character clusters: "ko ko + mai ek" is one cluster
// of two characters.
TEST_F(MultiEditTest, UpAndDownKeepTheOffsetInThaiClusters)
{
    GLanguageType = NCIMEManager::ThaiLanguage;
    NCMultiEdit* Edit = AddEdit();
    Edit->InsertString(TEXT("\u0E01\u0E48\u0E02\u0E04\r\n\u0E01\u0E02\u0E04"));
    // Leaves two clusters before the caret in the second line. Up then has to pass two clusters in
    // the first line, which are three characters there, and Down turns index 3 back into 2.
    Type(TEXT("{Left}"));
    EXPECT_EQ(Edit->GetCaretIndex(), 2);
    Type(TEXT("{Up}"));
    EXPECT_EQ(Edit->GetCaretLine(), 0);
    EXPECT_EQ(Edit->GetCaretIndex(), 3);
    Type(TEXT("{Down}"));
    EXPECT_EQ(Edit->GetCaretLine(), 1);
    EXPECT_EQ(Edit->GetCaretIndex(), 2);
}

// Rows begin at y 2, 16 and 30, so the y values 3, 17 and 33 hit the three rows. A click behind
// the end of "klm" goes to its end, and y 55, below the last row, counts as a click on that last
// row. The x values 34 and 36 lie on either side of the point where the caret changes from index 3
// to 4.
TEST_F(MultiEditTest, AClickPlacesTheCaretOnTheRowAndCharacterUnderIt)
{
    NCMultiEdit* Edit = AddEdit();
    Edit->InsertString(TEXT("abcdefghijklm\r\nnopq"));
    const struct
    {
        INT X;
        INT Y;
        const TCHAR* Caret;
    } Clicks[] = {
        {36, 3, TEXT("0,4 0,40")},          {34, 3, TEXT("0,3 0,30")},   {110, MultiEditPitch + 3, TEXT("0,13 1,30")},
        {0, 2 * MultiEditPitch + 5, TEXT("1,0 2,0")}, {14, 3, TEXT("0,1 0,10")},   {25, 55, TEXT("1,2 2,20")},
    };
    for (const auto& Hit : Clicks)
    {
        ClickAt(Hit.X, Hit.Y);
        EXPECT_TEXT_EQ(Caret(Edit), Hit.Caret) << Hit.X << "," << Hit.Y;
    }
}

// The limit.

TEST_F(MultiEditTest, InsertionStopsAtTheLimitUntilTextIsDeleted)
{
    NCMultiEdit* Edit = AddEdit();
    Edit->SetMaxSizeOfText(5);
    Type(TEXT("abcd"));
    // One place is left of the five, so x goes in and the rest of the string is dropped; the
    // insertion is not refused as a whole.
    Edit->InsertString(TEXT("xyz"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("abcdx"));
    EXPECT_FALSE(Edit->IsEnableInsertText());
    Type(TEXT("q{Enter}"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("abcdx"));
    // Deleting one character opens insertion again, without the limit being set anew.
    Type(TEXT("{Back}q"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("abcdq"));
}

// Eight characters are in the edit. A limit of 10 leaves room for two, but "a\r" would split the
// line end, so the length falls back to 1; a limit of 11 leaves room for the whole "a\r\n". A
// limit of 0 means no limit, and the full length is returned.
TEST_F(MultiEditTest, TheInsertableLengthNeverEndsOnACarriageReturn)
{
    NCMultiEdit* Edit = AddEdit();
    Edit->InsertString(TEXT("12345678"));
    const struct
    {
        INT Limit;
        const TCHAR* Text;
        INT Length;
    } Cases[] = {{10, TEXT("abc"), 2}, {10, TEXT("a\r\n"), 1}, {11, TEXT("a\r\n"), 3}, {8, TEXT("a"), 0},
                 {0, TEXT("abcdef"), 6}};
    for (const auto& Case : Cases)
    {
        Edit->SetMaxSizeOfText(Case.Limit);
        Edit->RecalculateTotalSizeOfText();
        EXPECT_EQ(Edit->GetLengthOfEnbleInsertString(Case.Text), Case.Length) << Case.Limit;
    }
    // A null string has no insertable length. The limit is still 0 from the last case, which the
    // check after this one depends on.
    EXPECT_EQ(Edit->GetLengthOfEnbleInsertString(nullptr), 0);
    EXPECT_TRUE(Edit->IsEnableInsertText()) << "no limit never disables insertion";
}

// An empty text is given as a null pointer and not as an empty string, so a caller must check the
// result of GetBuffer. Clearing still leaves one line and one row for the caret to stand on.
TEST_F(MultiEditTest, ClearEmptiesTheTextAndGetBufferThenGivesNull)
{
    NCMultiEdit* Edit = AddEdit();
    EXPECT_EQ(Edit->GetBuffer(), nullptr);
    Type(TEXT("ab{Enter}cd"));
    Edit->Clear();
    EXPECT_EQ(Edit->GetBuffer(), nullptr);
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("0,0 0,0"));
    EXPECT_EQ(Edit->GetLines().GetStrNum(), 1);
    EXPECT_EQ(Edit->GetTotalRow(), 1);
}

// The same character can be accepted under one language value and refused under another: 0x0416
// goes in under 0 but not under 8, and 0x00E9 under 10 but not under 0. The control character
// 0x0007 is refused.
TEST_F(MultiEditTest, CharactersAreAcceptedByTheClientLanguage)
{
    const struct
    {
        INT Language;
        TCHAR Ch;
        UBOOL bInserted;
    } Cases[] = {{0, TEXT('a'), 1},       {0, 0x0416, 1},    {8, 0x0416, 0}, {0, 0x00E9, 0},
                 {10, 0x00E9, 1},         {0, 0xFF21, 1},    {0, 0x0007, 0}, {10, 0x1E00, 1}};
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.Language;
        // Every case gets its own edit, removed at the end, so the text size starts at 0 and is 1
        // exactly when the character was taken.
        NCMultiEdit* Edit = AddEdit();
        Console->DispatchWndMsg(GConsoleHwnd, WM_CHAR, Case.Ch, 1);
        EXPECT_EQ(Edit->GetTotalSizeOfText(), Case.bInserted ? 1 : 0) << Case.Language << " " << static_cast<INT>(Case.Ch);
        RemoveWnd(Edit);
    }
}

// Scrolling.

TEST_F(MultiEditTest, ButtonsWheelAndSliderScrollOnlyWhileRowsAreHidden)
{
    NCMultiEdit* Edit = AddEdit(2, 2);
    Edit->InsertString(TEXT("a"));
    // The notification is sent straight to the edit with the button's ID, in place of a click on
    // the button.
    Edit->DispatchWndMsg(WM_NC_NOTIFY, static_cast<WPARAM>(NCMultiEdit::DownButtonID), 0);
    EXPECT_EQ(Edit->GetStartRow(), 0) << "all rows fit";
    EXPECT_FALSE(Edit->GetSliderBar()->IsShowWindow(0));

    Edit->InsertString(TEXT("\r\nb\r\nc\r\nd"));
    EXPECT_EQ(Edit->GetTotalRow(), 4);
    // Four rows with two visible make 2 the last possible start row, which is also the one that
    // shows the caret on row 3.
    EXPECT_EQ(Edit->GetStartRow(), 2) << "the caret row shows";
    EXPECT_TRUE(Edit->GetSliderBar()->IsShowWindow(0));
    Edit->DispatchWndMsg(WM_NC_NOTIFY, static_cast<WPARAM>(NCMultiEdit::DownButtonID), 0);
    EXPECT_EQ(Edit->GetStartRow(), 2) << "not past the last page";
    Edit->DispatchWndMsg(WM_NC_NOTIFY, static_cast<WPARAM>(NCMultiEdit::UpButtonID), 0);
    EXPECT_EQ(Edit->GetStartRow(), 1);
    EXPECT_EQ(Edit->GetSliderBar()->GetCurrentPos(), 1);
    Edit->OnMouseWheel(MultiEditWheel(2), 0);
    EXPECT_EQ(Edit->GetStartRow(), 0) << "240 up from 1 stops at 0";
    // Five notches down from row 0 would go far beyond the text; the start row is held at 2.
    Edit->OnMouseWheel(MultiEditWheel(-5), 0);
    EXPECT_EQ(Edit->GetStartRow(), 2);
    // For the slider, the last argument is the row to scroll to, here 1.
    Edit->DispatchWndMsg(WM_NC_NOTIFY, static_cast<WPARAM>(NCMultiEdit::SliderID), 1);
    EXPECT_EQ(Edit->GetStartRow(), 1);
    EXPECT_EQ(Edit->GetUpButton()->GetControlID(), NCMultiEdit::UpButtonID);
}

TEST_F(MultiEditTest, TheBlinkTimerTogglesTheCaretAndDiesWithTheEdit)
{
    const INT Before = Console->GetTimers().Num();
    NCMultiEdit* Edit = AddEdit();
    ASSERT_EQ(Console->GetTimers().Num(), Before + 1);
    EXPECT_EQ(Console->GetTimers().Last().ID, NCMultiEdit::CaretTimerID);
    EXPECT_EQ(Console->GetTimers().Last().Interval, 500u);
    EXPECT_FALSE(Edit->IsShowCaret());
    // 0.55 seconds pass the 500 millisecond interval once, so the caret, hidden at first, has been
    // toggled a single time.
    Console->Tick(0.55f);
    EXPECT_TRUE(Edit->IsShowCaret());
    RemoveWnd(Edit);
    // The timers are counted after one more tick, so the check allows the console to drop the
    // timer during that tick.
    Console->Tick(0.01f);
    EXPECT_EQ(Console->GetTimers().Num(), Before);
}

// The input method's composition.

TEST_F(MultiEditTest, ACompositionPushesTheRestOfItsRowOnAndCommittingPartOfItKeepsTheRest)
{
    NCMultiEdit* Edit = AddEdit();
    NCTestIME* IME = AttachMultiEditIME(Edit);
    Type(TEXT("abcdefgh{Left}{Left}{Left}{Left}"));
    IME->StartComposition();
    IME->Compose(TEXT("xyz"));
    EXPECT_TEXT_EQ(Edit->GetCompStr(), TEXT("xyz"));
    EXPECT_EQ(Edit->GetTotalRow(), 2) << "abcd xyz efg | h";
    // The index counts in the line's own text, where h is number 7; the three composed characters
    // in front of it are not included. The cleared flag below says the same.
    EXPECT_EQ(Edit->FindFirstIndexInRow(1), 7);
    EXPECT_FALSE(Edit->IsCompInRow());

    // Only the committed part enters the text. The caret moves behind it to index 6, and the z
    // stays as the composition.
    IME->Commit(TEXT("xy"));
    EXPECT_TEXT_EQ(Lines(Edit), TEXT("abcdxyefgh"));
    EXPECT_TEXT_EQ(Edit->GetCompStr(), TEXT("z"));
    EXPECT_TEXT_EQ(Caret(Edit), TEXT("0,6 0,60"));

    // The row count only grows until the next full layout.
    IME->Compose(TEXT(""));
    EXPECT_TRUE(Edit->GetCompStr().IsEmpty());
    EXPECT_EQ(Edit->GetTotalRow(), 2);
    IME->EndComposition(1);
    // The ten characters now in the line fit the 100 pixels, so the full layout brings the count
    // down from 2 to 1.
    Edit->SetVisibleRect();
    EXPECT_EQ(Edit->GetTotalRow(), 1);
}

// The eight typed characters and "xy" fill row 0, so z opens row 1. Its start index, 2, counts in
// the composition and not in the text, and IsCompInRow is what tells the two apart.
TEST_F(MultiEditTest, ACompositionThatReachesTheWrapWidthStartsARowInsideIt)
{
    NCMultiEdit* Edit = AddEdit();
    NCTestIME* IME = AttachMultiEditIME(Edit);
    Type(TEXT("abcdefgh"));
    IME->StartComposition();
    IME->Compose(TEXT("xyz"));
    EXPECT_EQ(Edit->GetTotalRow(), 2);
    EXPECT_EQ(Edit->FindFirstIndexInRow(1), 2);
    EXPECT_TRUE(Edit->IsCompInRow()) << "the second row begins with the composition's z";
    EXPECT_EQ(Edit->FindDataRow(1), 0);
    EXPECT_EQ(Edit->FindNextIndexInRow(2, 0), 0);
}

TEST_F(MultiEditTest, TheCandidateBoxAnswerStaysInsideTheEdit)
{
    GLanguageType = NCIMEManager::JapaneseLanguage;
    // The wide edit keeps the 24 characters and the composition on one row, which puts the target
    // close to the right edge.
    NCMultiEdit* Edit = AddEdit(4, 4, 300.f);
    NCTestIME* IME = AttachMultiEditIME(Edit);
    IME->AddCandidateBox(100.f);
    Edit->InsertString(TEXT("aaaaaaaaaaaaaaaaaaaaaaaa"));
    IME->StartComposition();
    IME->Compose(TEXT("xy"), {COMPATTR_Input, COMPATTR_TargetConverted});
    // The caret starts hidden. One timer call shows it, without which the rectangle compared at
    // the end would not be painted.
    Edit->OnTimer(NCMultiEdit::CaretTimerID);
    Paint();
    EXPECT_EQ(Edit->GetCandBoxX(), 252) << "the target y, after 25 characters and the gap";
    EXPECT_EQ(Edit->GetCandBoxY(), MultiEditGap + 15);
    IME->AskCandidateBoxPosition();
    // A box 100 wide at x 252 would reach 352, beyond the 300 of the edit, so it is moved left to
    // 300 - 100 = 200. The y stays as it was.
    EXPECT_EQ(IME->ShownAtX, 200);
    EXPECT_EQ(IME->ShownAtY, 17);
    // Underlines: the input x once in grey, the target y twice; the caret after the composition.
    TArray<FString> Underlines;
    for (const FCanvasCall& Call : CallsOf(COP_DrawLine))
        Underlines.AddItem(FString::Printf(TEXT("%d-%d at %d %08X"), static_cast<INT>(Call.X) - MultiEditLeft,
                                           static_cast<INT>(Call.X2) - MultiEditLeft, static_cast<INT>(Call.Y) - MultiEditTop,
                                           Call.Color.DWColor()));
    EXPECT_TEXT_EQ(Underlines, TArray<FString>({TEXT("242-252 at 15 FFDCDCDC"), TEXT("252-262 at 15 FFDCDCDC"),
                                                TEXT("252-262 at 16 FFDCDCDC")}));
    EXPECT_TEXT_EQ(Rectangles(), TArray<FString>({TEXT("262,2 1x12")}));
}

// Japanese input not yet converted is dotted from its first character, a dot every 3 pixels
// three pixels below the row's top, as in the one-line box.
TEST_F(MultiEditTest, UnconvertedJapaneseInputIsDottedFromItsFirstCharacter)
{
    GLanguageType = NCIMEManager::JapaneseLanguage;
    NCMultiEdit* Edit = AddEdit();
    NCTestIME* IME = AttachMultiEditIME(Edit);
    Type(TEXT("ab"));
    IME->StartComposition();
    // The converted x takes the pixels 22 to 32, after "ab" and the margin. The dots begin at 32
    // with the first unconverted character and end at 50, since the next at 53 would lie behind
    // the end of z at 52.
    IME->Compose(TEXT("xyz"), {COMPATTR_TargetConverted, COMPATTR_Input, COMPATTR_Input});
    Paint();
    TArray<FString> Dots;
    for (const FString& Drawn : Texts())
        if (Drawn.View().starts_with(u".@"))
            Dots.AddItem(Drawn);
    EXPECT_TEXT_EQ(Dots, TArray<FString>({TEXT(".@32,5"), TEXT(".@35,5"), TEXT(".@38,5"), TEXT(".@41,5"),
                                          TEXT(".@44,5"), TEXT(".@47,5"), TEXT(".@50,5")}));
}

// A composed syllable is marked by a block as large as the character, 10 by 12, in place of the
// 1-pixel caret. While the block shows, the syllable is drawn on it in black; when the timer hides
// the block, the syllable is still drawn.
TEST_F(MultiEditTest, AKoreanSyllableBlinksWithTheCaret)
{
    NCMultiEdit* Edit = AddEdit();
    NCTestIME* IME = AttachMultiEditIME(Edit);
    Type(TEXT("ab"));
    IME->StartComposition();
    IME->Compose(TEXT("\uAC00"));
    Edit->OnTimer(NCMultiEdit::CaretTimerID);
    Paint();
    EXPECT_TEXT_EQ(Rectangles(), TArray<FString>({TEXT("22,2 10x12")}));
    ASSERT_EQ(CallsOf(COP_DrawText).Num(), 2);
    EXPECT_EQ(CallsOf(COP_DrawText)[1].Font.Color, 0xFF000000u);
    Edit->OnTimer(NCMultiEdit::CaretTimerID);
    Paint();
    EXPECT_EQ(Rectangles().Num(), 0);
    EXPECT_TEXT_EQ(Texts(), TArray<FString>({TEXT("ab@2,2"), TEXT("\uAC00@22,2")}));
}

// The simplified Chinese input method of the client, driven through the system's messages: its
// composition box shows the composition, its cursor following the composition as it grows and
// shrinks.
TEST_F(MultiEditTest, AChineseBoxInputShowsTheCompositionUnderTheRow)
{
    GLanguageType = NCIMEManager::ChinaLanguage;
    // Set before the edit is made, so that the layout is in place when the edit gets its input
    // method; the assertion below checks which kind it got.
    ImmStub_SetKeyboardLayout(0xE0040804, FString());
    NCMultiEdit* Edit = AddEdit();
    NCIME* IME = Edit->GetIMEManager()->GetIME();
    ASSERT_NE(dynamic_cast<NCIMEMessageInterface*>(IME), nullptr);
    NCCompositeBox* Composite = IME->GetCompositeBox();
    NCCandidateBox* Candidate = IME->GetCandidateBox();
    ASSERT_NE(Composite, nullptr);
    ASSERT_NE(Candidate, nullptr);
    Type(TEXT("ab"));
    IME->DispatchWndMsg(WM_IME_STARTCOMPOSITION, 0, 0);
    for (const TCHAR* Typed : {TEXT("x"), TEXT("xyz0"), TEXT("xyz")})
    {
        // The stub holds the composition and the message merely announces it, so the string has to
        // be stored before the message is sent.
        ImmStub_SetComposition(FImmComposition{FString(), Typed, {}, {}, 0});
        IME->DispatchWndMsg(WM_IME_COMPOSITION, 0, GCS_COMPSTR);
    }
    EXPECT_EQ(Composite->GetCursor(), 1) << "one step right, one right, one left";
    EXPECT_EQ(Edit->GetTotalRow(), 1) << "the composition takes no room in the rows";
    Paint();
    EXPECT_TRUE(Composite->IsShowWindow(0));
    EXPECT_TEXT_EQ(Composite->GetString(), TEXT("xyz"));
    // The box starts below the composition's place in the row: x 22 is the margin plus "ab", and y
    // 17 is 15 below the row's top at 2. The candidate box follows at the same height, 5 pixels
    // behind its right edge: 22 + 100 + 5 = 127.
    EXPECT_EQ(Composite->GetWindowRect(), (NCRect{MultiEditLeft + 22.f, MultiEditTop + 17.f, 100.f, 15.f}));
    EXPECT_EQ(Candidate->GetWindowRect().X, MultiEditLeft + 127.f);
    EXPECT_EQ(Candidate->GetWindowRect().Y, MultiEditTop + 17.f);
    EXPECT_TEXT_EQ(Texts()[0], TEXT("ab@2,2"));
    EXPECT_TEXT_EQ(Texts().Last(), TEXT("z@45,20")) << "drawn by the composition box alone";
}

// Drawing a Chinese composition without the input method is an internal error: the failed check
// names what is missing, and nothing is drawn.
TEST_F(MultiEditTest, AChineseCompositionDrawnWithoutTheInputMethodFailsItsCheck)
{
    GLanguageType = 9; // a client language without an input method of its own
    // This edit is never registered with a window and so has no input method manager. The other
    // one is registered and has a manager, but under this language no Chinese input method, so
    // each fails a different check.
    NCMultiEditChineseDrawing Unmade(100, 4);
    auto* Made = new NCMultiEditChineseDrawing(100, 4);
    Made->SetPosition(20.f, 20.f, 136.f, 60.f);
    ASSERT_NE(Frame->RegisterChildWindow(Made, NCWS_Shown), nullptr);
    ASSERT_NE(Made->GetIMEManager(), nullptr);
    const struct
    {
        NCMultiEditChineseDrawing* Edit;
        const char* Check;
    } Cases[] = {{&Unmade, "m_pIMEManager Src\\NMultiEdit"}, {Made, "pChineseIME Src\\NMultiEdit"}};
    for (const auto& Case : Cases)
    {
        MultiEditFailedChecks.clear();
        // The hook is installed for this one call and put back before the expectations run, so
        // other failed checks go to the previous hook. It returns, so the drawing goes on after
        // the failed check and has to come back with width 0.
        const FFailAssertHook Previous = appSetFailAssertHook(&NoteMultiEditFailedCheck);
        const INT Width = Case.Edit->DrawChineseAttribute(TEXT("xyz"), 0, 2, 2, nullptr);
        appSetFailAssertHook(Previous);
        EXPECT_EQ(Width, 0) << Case.Check;
        EXPECT_EQ(MultiEditFailedChecks, std::vector<std::string>{Case.Check});
    }
}

// Painting.

TEST_F(MultiEditTest, RowsAreDrawnFromTheScrollPositionWithTheCaretOnItsRow)
{
    NCMultiEdit* Edit = AddEdit(2, 2);
    Edit->InsertString(TEXT("abcdefghijklm\r\nnopq"));
    Edit->OnTimer(NCMultiEdit::CaretTimerID);
    Paint();
    // Three rows with two visible give start row 1, so "klm" is drawn in the first place. The
    // caret after "nopq" is at 2 + 40 = 42 on the second visible row, y 16.
    EXPECT_EQ(Edit->GetStartRow(), 1);
    EXPECT_TEXT_EQ(Texts(), TArray<FString>({TEXT("klm@2,2"), TEXT("nopq@2,16")}));
    EXPECT_TEXT_EQ(Rectangles(), TArray<FString>({TEXT("42,16 1x12")}));

    // One notch up moves the start row from 1 to 0; the first two rows are then drawn at the same
    // heights, 2 and 16.
    Edit->OnMouseWheel(MultiEditWheel(1), 0);
    Frame->SetFocus();
    Paint();
    EXPECT_TEXT_EQ(Texts(), TArray<FString>({TEXT("abcdefghij@2,2"), TEXT("klm@2,16")}));
    EXPECT_EQ(Rectangles().Num(), 0) << "no caret without the focus";
}
