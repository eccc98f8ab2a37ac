// The edit box's text model under typed characters and keys: the text either side of the caret,
// the limit and room, number formatting, the character rules of the edit types and languages,
// and the notifications and script events of Enter, Escape and changes.
#include "ExactText.h"
#include "NetworkRequests.h"
#include "TextControlsTest.h"

#include "Imm.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCIMEManager.h"

namespace
{
// Keyboard layouts: language id low, input method's device id high.
constexpr DWORD ThaiLayout = 0x041E041E;
// The low word 0x0804 is the language id and the high word 0xE023 the input method's. The
// acceptance cases below call this layout "input code 13", under which e acute passes even in the
// Korean client.
constexpr DWORD ChineseUnicodeLayout = 0xE0230804;
constexpr DWORD EnglishLayout = 0x04090409;

// One row of the key-sequence table: a box of the given type and limit gets the script, then its
// text, caret and room are compared.
struct FTypingCase
{
    const char* Label;
    INT EditType;
    // 0 sets no limit for the row. A number box still stops by itself, as the 400-character test
    // shows.
    INT Limit;
    // A name in braces is a key press, {+Shift} and {-Shift} hold and release the modifier, and
    // the rest is typed character by character.
    const TCHAR* Script;
    // The fore and back strings as "fore|back".
    const TCHAR* Text;
    // Compared for equality with HasRoom, so it has to be exactly 0 or 1.
    UBOOL bRoom;
};

// Keeps one edit box at a time in Box. A table test calls Fresh for each row, so no text, caret or
// selection carries over from the row before.
class EditBoxTypingTest : public TextControlsTest
{
protected:
    // Replaces the current box and leaves the new one both in Box and as the result. A pointer
    // taken from an earlier call is dead after the next one.
    NCEditBox* Fresh(INT EditType, INT Limit)
    {
        // The parent and the handle are read from the box itself, so it has to be unregistered
        // before it is deleted; otherwise the parent would keep a window that no longer exists.
        if (Box)
            Box->GetParentWnd()->UnRegisterChildWindow(Box->GetHandle());
        // On the first call Box is null and the delete does nothing.
        delete Box;
        Box = AddBox(new NCEditBox(EditType, 0, 1, 0, 0, 0));
        Box->SetLimitedCharNum(Limit);
        return Box;
    }

    void TearDown() override
    {
        // Only the pointer is dropped here. The last box is not deleted and is still registered
        // with its parent when the base fixture's teardown starts.
        Box = nullptr;
        TextControlsTest::TearDown();
    }

    NCEditBox* Box = nullptr;
};
}

TEST_F(EditBoxTypingTest, KeyAndCharacterSequencesGiveTheTextAroundTheCaret)
{
    // In "left then typed", two Lefts turn abc| into a|bc and x gives ax|bc. In "number backspace
    // after a separator", three Lefts stop at 1,|234; Back removes the 1 and its separator goes
    // with it, leaving |234. In the last row the literal is split after \x1B because c is a hex
    // digit and would be read as part of the escape.
    const FTypingCase Cases[] = {
        {"typed", 0, 0, TEXT("abc"), TEXT("abc|"), 1},
        {"left then typed", 0, 0, TEXT("abc{Left}{Left}x"), TEXT("ax|bc"), 1},
        {"home then typed", 0, 0, TEXT("abc{Home}x"), TEXT("x|abc"), 1},
        {"end after home", 0, 0, TEXT("abc{Home}{End}"), TEXT("abc|"), 1},
        {"right past the end", 0, 0, TEXT("ab{Left}{Right}{Right}"), TEXT("ab|"), 1},
        {"backspace in the middle", 0, 0, TEXT("abc{Left}{Back}"), TEXT("a|c"), 1},
        {"delete at the start", 0, 0, TEXT("abc{Home}{Delete}"), TEXT("|bc"), 1},
        {"limit stops typing", 0, 3, TEXT("abcd"), TEXT("abc|"), 0},
        {"backspace frees room", 0, 3, TEXT("abcd{Back}"), TEXT("ab|"), 1},
        {"full box types over a selection", 0, 3, TEXT("abc{+Shift}{Home}{-Shift}x"), TEXT("x|"), 1},
        {"shift+delete deletes the selection only", 0, 0, TEXT("abcd{Left}{Left}{+Shift}{Right}{Delete}{-Shift}"),
         TEXT("ab|d"), 1},
        {"shift+delete without selection keeps the text", 0, 0, TEXT("abc{Home}{+Shift}{Delete}{-Shift}"),
         TEXT("|abc"), 1},
        {"number groups its digits", 3, 0, TEXT("1234"), TEXT("1,234|"), 1},
        {"number refuses letters", 3, 0, TEXT("12a34"), TEXT("1,234|"), 1},
        {"number left steps over the separator", 3, 0, TEXT("1234{Left}{Left}{Left}{Left}"), TEXT("|1,234"), 1},
        {"number backspace after a separator", 3, 0, TEXT("1234{Left}{Left}{Left}{Back}"), TEXT("|234"), 1},
        {"number delete before a separator", 3, 0, TEXT("1234{Home}{Delete}"), TEXT("|234"), 1},
        {"signed decimal", 4, 0, TEXT("-1.5,x"), TEXT("-1.5|"), 1},
        {"password keeps the text", 2, 0, TEXT("pw1"), TEXT("pw1|"), 1},
        {"control characters are not text", 0, 0, TEXT("a\tb\x1B" "c\x08"), TEXT("abc|"), 1},
    };
    for (const FTypingCase& Case : Cases)
    {
        Fresh(Case.EditType, Case.Limit);
        Type(Case.Script);
        // Text joins the fore and back strings with "|", so this one comparison checks both the
        // content and the caret's place.
        EXPECT_TEXT_EQ(Text(Box), Case.Text) << Case.Label << ": " << Text(Box).ToUtf8();
        EXPECT_EQ(Box->HasRoom(), Case.bRoom) << Case.Label;
    }
}

TEST_F(EditBoxTypingTest, EachChangeNotifiesAndRaisesTheScriptEventAndCaretMovesNotify)
{
    Fresh(0, 0);
    Type(TEXT("ab{Left}{Back}{Escape}"));
    // In order: 6 with the script event for a, the same for b, 8 alone for Left, 6 with the event
    // for the backspace, and 7 alone for Escape. Moving the caret or pressing Escape raises no
    // script event.
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 21 6"), TEXT("OnChangeEditBox Edit"), TEXT("0x501 21 6"),
                                    TEXT("OnChangeEditBox Edit"), TEXT("0x501 21 8"), TEXT("0x501 21 6"),
                                    TEXT("OnChangeEditBox Edit"), TEXT("0x501 21 7")}));
    EXPECT_EQ(PressKey(27), 0) << "Escape is never consumed";
}

TEST_F(EditBoxTypingTest, EnterCompletesATextOrReportsAnEmptyBoxAndNeverCompletesAComposition)
{
    Fresh(0, 0);
    Type(TEXT("{Enter}"));
    // The empty box notifies with 0 and raises no completion event, so a script is not handed an
    // empty line.
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 21 0")}));

    Type(TEXT("hi"));
    // Typing "hi" journaled its own changes; they are cleared so that the next comparison holds
    // only what Enter causes.
    Journal().Empty();
    Type(TEXT("{Enter}"));
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 21 1"), TEXT("OnCompleteEditBox Edit")}));
    EXPECT_TEXT_EQ(Text(Box), TEXT("hi|")) << "the text stays for the script";

    // From here the box has a composition in progress. Enter then belongs to the composition,
    // although the box still holds "hi" and would otherwise complete it.
    NCTestIME* IME = AttachIME(Box);
    IME->StartComposition();
    IME->Compose(TEXT("k"));
    Journal().Empty();
    Type(TEXT("{Enter}"));
    // Neither the notification nor the script event may appear; a completion here would send a
    // line whose last syllable is still being composed.
    EXPECT_EQ(Journal(), TArray<FString>());
}

// The chat window's road for a typed line: the keys reach the focused box through the console,
// blanks included; Enter leaves the line to the script, whose chat native sends it as plain chat.
TEST_F(EditBoxTypingTest, ALineTypedAndEnteredReachesTheServerThroughTheChatNative)
{
    Fresh(0, 0);
    Type(TEXT("Hello everyone{Enter}"));
    // Only the last entry is compared, because each of the characters typed before Enter has
    // journaled its change.
    EXPECT_TEXT_EQ(Journal().Last(), TEXT("OnCompleteEditBox Edit"));
    // GetBuffer is null for an empty box, so the test stops here rather than pass null on as the
    // chat text.
    ASSERT_NE(Box->GetBuffer(), nullptr);
    FScriptCall Call;
    Call.String(Box->GetBuffer()).Int(0).Bool(0);
    EXPECT_TRUE(Call.Run(Script, TEXT("ProcessChatMessage")));
    EXPECT_TEXT_EQ(NetworkRequestLines(*Engine.GetNetworkHandler()), Lines({TEXT("RequestSay 0|Hello everyone|")}));
}

TEST_F(EditBoxTypingTest, TextsPastTheLimitAreRefusedWholeWithTheBackStringCounted)
{
    Fresh(0, 5);
    // Seven characters against a limit of 5. The box stays empty, which GetBuffer reports as null.
    Box->SetString(TEXT("toolong"));
    EXPECT_EQ(Box->GetBuffer(), nullptr) << "refused, not cut";

    // Home moves all three characters into the back string. The next additions therefore go in
    // with an empty fore string, and a limit that counted only that side would wrongly let "xyz"
    // through.
    Type(TEXT("abc{Home}"));
    Box->AddString(TEXT("xyz"), 1);
    EXPECT_TEXT_EQ(Text(Box), TEXT("|abc")) << "3 before and 3 after the caret pass 5";
    // 2 new characters and 3 behind the caret make exactly 5: the limit itself is still allowed,
    // and only passing it is refused.
    Box->AddString(TEXT("xy"), 1);
    EXPECT_TEXT_EQ(Text(Box), TEXT("xy|abc"));
    EXPECT_FALSE(Box->HasRoom());
    // The same refusal for a text enclosed in 0x08 marks, which must not get past a full box
    // either.
    Box->AddString(TEXT("\x08" "link\x08"), 1);
    EXPECT_TEXT_EQ(Text(Box), TEXT("xy|abc")) << "a full box takes nothing";
}

TEST_F(EditBoxTypingTest, ANumberBoxReadsWithoutSeparatorsAndStopsAt400Characters)
{
    Fresh(3, 0);
    EXPECT_EQ(Box->GetBuffer(), nullptr);
    Type(TEXT("1234567"));
    // The separators are part of the fore string, while GetBuffer leaves them out, so a reader of
    // the number need not strip them.
    EXPECT_TEXT_EQ(Box->GetForeString(), TEXT("1,234,567"));
    EXPECT_TEXT_EQ(FString(Box->GetBuffer()), TEXT("1234567"));

    Fresh(3, 0);
    // More digits than the box can take, so that the loop runs well past the stop.
    for (INT Digit = 0; Digit < 450; ++Digit)
        Type(TEXT("9"));
    EXPECT_FALSE(Box->HasRoom());
    // The stop is tested before a digit goes in. 300 digits carry 99 separators, 399 characters in
    // all, so one more digit is accepted; it brings a separator of its own and the length jumps to
    // 401.
    EXPECT_EQ(Box->GetForeString().Len() + Box->GetBackString().Len(), 401) << "301 digits and 100 separators";
}

TEST_F(EditBoxTypingTest, CharactersAreAcceptedByClientLanguageAndInputLanguage)
{
    const struct
    {
        const char* Label;
        INT Language;
        DWORD Layout;
        TCHAR Ch;
        UBOOL bAccepted;
    } Cases[] = {
        {"Cyrillic in the Korean client", 0, EnglishLayout, 0x0416, 1},
        {"Cyrillic in the Russian client", 8, EnglishLayout, 0x0416, 0},
        {"e acute in the European client", 9, EnglishLayout, 0x00E9, 1},
        {"e acute in the Korean client", 0, EnglishLayout, 0x00E9, 0},
        {"e acute with input code 13", 0, ChineseUnicodeLayout, 0x00E9, 1},
        {"a link marker with input code 13", 0, ChineseUnicodeLayout, 0x0008, 0},
        {"a delimiter with input code 13", 0, ChineseUnicodeLayout, 0x001B, 0},
        {"full-width form", 0, EnglishLayout, 0xFF21, 1},
        {"CJK in the Taiwan client", 3, EnglishLayout, 0x4E2D, 1},
        {"CJK in the China client", 4, EnglishLayout, 0x4E2D, 0},
    };
    for (const auto& Case : Cases)
    {
        // The language and the layout are both in place before the box is made, so creation, focus
        // and typing see the same client.
        GLanguageType = Case.Language;
        ImmStub_SetKeyboardLayout(Case.Layout, FString());
        Fresh(0, 0);
        // Type takes a terminated string, so the single character is wrapped in one.
        const TCHAR Typed[] = {Case.Ch, 0};
        Type(Typed);
        EXPECT_EQ(Box->GetForeString().Len(), Case.bAccepted ? 1 : 0) << Case.Label;
    }
}

TEST_F(EditBoxTypingTest, ThaiMarksNeedAThaiKeyboardAndABaseBeforeThem)
{
    GLanguageType = 5;
    // A refused character leaves no trace and does not stop the ones after it. With the English
    // layout the consonant is refused as well as the tone mark, so that row keeps nothing; after
    // the vowel U+0E32 only the upper vowel is dropped.
    const struct
    {
        const char* Label;
        DWORD Layout;
        const TCHAR* Typed;
        const TCHAR* Kept;
    } Cases[] = {
        {"tone mark alone", ThaiLayout, TEXT("\u0E48"), TEXT("")},
        {"tone mark after a consonant", ThaiLayout, TEXT("\u0E01\u0E48"), TEXT("\u0E01\u0E48")},
        {"tone mark with another keyboard", EnglishLayout, TEXT("\u0E01\u0E48"), TEXT("")},
        {"upper vowel after a consonant", ThaiLayout, TEXT("\u0E01\u0E34"), TEXT("\u0E01\u0E34")},
        {"upper vowel after a vowel", ThaiLayout, TEXT("\u0E32\u0E34"), TEXT("\u0E32")},
        {"tone mark after an upper vowel", ThaiLayout, TEXT("\u0E01\u0E34\u0E48"), TEXT("\u0E01\u0E34\u0E48")},
        {"SARA AM after consonant and tone mark", ThaiLayout, TEXT("\u0E01\u0E48\u0E33"), TEXT("\u0E01\u0E48\u0E33")},
        {"SARA AM at the start", ThaiLayout, TEXT("\u0E33"), TEXT("")},
        {"Thai digit", ThaiLayout, TEXT("\u0E51"), TEXT("\u0E51")},
    };
    for (const auto& Case : Cases)
    {
        ImmStub_SetKeyboardLayout(Case.Layout, FString());
        Fresh(0, 0);
        Type(Case.Typed);
        EXPECT_TEXT_EQ(Box->GetForeString(), Case.Kept) << Case.Label;
    }
}

TEST_F(EditBoxTypingTest, ThaiCaretStepsAndDeletionsTakeWholeCells)
{
    GLanguageType = 5;
    ImmStub_SetKeyboardLayout(ThaiLayout, FString());
    Fresh(0, 0);
    // Two cells: a consonant with a tone mark, then a consonant with a vowel and a tone mark.
    Type(TEXT("\u0E01\u0E48\u0E02\u0E34\u0E49"));
    // One Left passes three characters, since the consonant, its vowel and its tone mark are a
    // single cell.
    Type(TEXT("{Left}"));
    EXPECT_TEXT_EQ(Text(Box), TEXT("\u0E01\u0E48|\u0E02\u0E34\u0E49"));
    Type(TEXT("{+Shift}{Right}{-Shift}"));
    EXPECT_EQ(Box->GetSelectionWidth(), CharWidth) << "the consonant; its vowel and tone mark above take no width";
    // The same place reached from the other side: Right from the start passes the two characters
    // of the first cell.
    Type(TEXT("{Home}{Right}"));
    EXPECT_TEXT_EQ(Text(Box), TEXT("\u0E01\u0E48|\u0E02\u0E34\u0E49"));
    Type(TEXT("{Delete}"));
    EXPECT_TEXT_EQ(Text(Box), TEXT("\u0E01\u0E48|"));
    Type(TEXT("{+Shift}{Home}{-Shift}"));
    // The selection runs backwards from its anchor, hence the minus sign. It is counted in cells:
    // two characters are selected, yet the length is 1.
    EXPECT_EQ(Box->GetSelectionLength(), -1) << "one cell";
    Type(TEXT("{Back}"));
    EXPECT_TEXT_EQ(Text(Box), TEXT("|"));
}

// A cell measures its base and the vowel written beside it; marks above and below take no room.
// Without a base, the cell measures that vowel, else its remaining mark.
TEST_F(EditBoxTypingTest, AThaiCellIsAsWideAsItsBaseAndTheVowelBesideIt)
{
    // Texts that the splitter turns into one cell each. U+0E40 is written before its consonant and
    // has a width of its own, so that pair measures two characters; the vowels and tone mark above
    // or below add nothing.
    const struct
    {
        const TCHAR* Text;
        INT Width;
    } Split[] = {
        {TEXT("\u0E01"), CharWidth},          {TEXT("\u0E01\u0E34"), CharWidth},
        {TEXT("\u0E01\u0E38"), CharWidth},    {TEXT("\u0E01\u0E34\u0E48"), CharWidth},
        {TEXT("\u0E40\u0E01"), 2 * CharWidth}, {TEXT("a"), CharWidth},
    };
    for (const auto& Case : Split)
    {
        TArray<FThaiCharCell> Cells;
        FString Converted;
        ThaiCharUtil::MakeThaiCharArray(Case.Text, Cells, Converted);
        // Cells[0] is read next, so a text that split into no cell has to end the test here.
        ASSERT_EQ(Cells.Num(), 1) << FString(Case.Text).ToUtf8();
        EXPECT_EQ(NCEditBox::GetThaiClusterWidth(Cells[0]), Case.Width) << FString(Case.Text).ToUtf8();
    }

    // Cells filled slot by slot, a base of 0 standing for none. The two marks without a base
    // differ by slot: U+0E48 in THAISLOT_Mark measures a character, U+0E34 in THAISLOT_Above
    // measures 0.
    const struct
    {
        const char* Label;
        TCHAR Base;
        INT Slot;
        TCHAR Ch;
        INT Width;
    } Hand[] = {
        {"base and SARA AM", 0x0E01, THAISLOT_Leading, 0x0E33, 2 * CharWidth},
        {"vowel without a base", 0, THAISLOT_Leading, 0x0E40, CharWidth},
        {"mark without a base", 0, THAISLOT_Mark, 0x0E48, CharWidth},
        {"vowel above without a base", 0, THAISLOT_Above, 0x0E34, 0},
    };
    for (const auto& Case : Hand)
    {
        FThaiCharCell Cell;
        Cell.Slots[THAISLOT_Base] = Case.Base;
        Cell.Slots[Case.Slot] = Case.Ch;
        EXPECT_EQ(NCEditBox::GetThaiClusterWidth(Cell), Case.Width) << Case.Label;
    }
}

// A text set into a box scrolls so that its end shows. The Thai client keeps 12 pixels clear for
// the caret and scrolls by whole character cells, so a text that only just fits is scrolled too.
TEST_F(EditBoxTypingTest, ASetTextScrollsUntilItsEndShows)
{
    constexpr FLOAT BoxWidth = 48.f; // 40 pixels of text: four characters
    // For the Thai client 40 pixels less 12 leave 28, room for two characters of 10. "255" needs
    // 30 and starts at 1, "2550" at 2, "2550123" at 5. ShowStart counts characters, not cells, so
    // stepping over the first two-character cell of the last row gives 2.
    const struct
    {
        INT Language;
        const TCHAR* Text;
        INT ShowStart;
    } Cases[] = {
        {1, TEXT("255"), 0},  {1, TEXT("2550123"), 4}, {5, TEXT("25"), 0},
        {5, TEXT("255"), 1},  {5, TEXT("2550"), 2},    {5, TEXT("2550123"), 5},
        // One cell of two characters, then two of one: the start steps over the whole first cell.
        {5, TEXT("\u0E01\u0E34\u0E02\u0E04"), 2},
    };
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.Language;
        Fresh(0, 0);
        // The width has to be set before the text, because the scroll is worked out against the
        // width the box has when the text arrives.
        Box->SetWindowSize(BoxWidth, 20.f);
        Box->SetString(Case.Text);
        EXPECT_EQ(Box->GetShowStart(), Case.ShowStart) << Case.Language << " " << FString(Case.Text).ToUtf8();
    }
}

TEST_F(EditBoxTypingTest, TheKeyAnswersSayWhichKeysTheBoxUsed)
{
    Fresh(0, 0);
    Type(TEXT("ab"));
    // The box is called directly below, so a held modifier has to be visible in the viewport's
    // input state rather than come from a typed script.
    UInput* Input = Engine.GetFirstViewport()->GetInput();
    const struct
    {
        const char* Label;
        INT Key;
        INT HeldModifier;
        INT Answer;
    } Cases[] = {
        {"caps lock alone", 20, 0, 1},   {"ctrl+caps lock", 20, 17, 0}, {"escape", 27, 0, 0},
        {"space", 32, 0, 1},             {"left", 37, 0, 1},            {"unknown key", 65, 0, 0},
        {"ctrl+c with copy off", 67, 17, 0},
    };
    for (const auto& Case : Cases)
    {
        if (Case.HeldModifier)
            Input->SetKeyDown(Case.HeldModifier, 1);
        // 1 means the box used the key. The rows share one box, and "left" really moves its caret,
        // so from that row on the text stands as a|b.
        EXPECT_EQ(Box->HandleKeyDown(Case.Key, 0), Case.Answer) << Case.Label;
        if (Case.HeldModifier)
            Input->SetKeyDown(Case.HeldModifier, 0);
    }
    // With the caret at a|b this selects the a. The backspace then leaves |b, but the answer is
    // still 0.
    Type(TEXT("{+Shift}{Left}{-Shift}"));
    EXPECT_EQ(Box->HandleKeyDown(8, 0), 0) << "backspace that deletes a selection";
    EXPECT_TEXT_EQ(Text(Box), TEXT("|b"));
}

TEST_F(EditBoxTypingTest, AChatMarkedBoxGivesALimitedLineToItsScriptAndEmpties)
{
    auto* Chat = AddBox(new NCEditBox(1, 0, 1, 0, 1, 0));
    Box = Chat;
    // Routes event 1600 to the test's script, so that the refusal message shows up in the journal
    // checked below.
    XMLUIManager::GetObj()->RegisterUIEvent(1600, Script);
    // The same ten characters seven times reach a sentence mark of 18974; the eighth passes 20000.
    for (INT Line = 0; Line < 7; ++Line)
    {
        Chat->SetString(TEXT("0123456789"));
        // Cleared after the text is set, so that only the lines caused by Enter are compared.
        Journal().Empty();
        Type(TEXT("{Enter}"));
        EXPECT_EQ(Journal(), Lines({TEXT("0x501 21 1"), TEXT("OnCompleteEditBox Edit")})) << Line;
    }
    Chat->SetString(TEXT("0123456789"));
    Journal().Empty();
    Type(TEXT("{Enter}"));
    // The completion notification and OnCompleteEditBox are both missing: a limited line is
    // reported through the event and OnChatMarkedEditBox instead.
    EXPECT_EQ(Journal(), Lines({TEXT("Event 1600 SayType=5 Msg=\x7F\x7F"), TEXT("OnChatMarkedEditBox Edit")}));
    EXPECT_EQ(Chat->GetBuffer(), nullptr);
    EXPECT_EQ(Chat->GetChatMarkRecord().GetChatLimitRemainSec(), 65);
}

TEST_F(EditBoxTypingTest, SetFocusMakesTheInputEnglishOnlyByLanguageAndType)
{
    // In language 0, types 2, 3 and 7 force English input while 0 and 1 do not. Type 0 is forced
    // in languages 1 and 9 but left free in 5.
    const struct
    {
        INT Language;
        INT EditType;
        UBOOL bEnglishOnly;
    } Cases[] = {{0, 0, 0}, {0, 2, 1}, {0, 3, 1}, {0, 7, 1}, {0, 1, 0}, {1, 0, 1}, {5, 0, 0}, {9, 0, 1}, {8, 4, 1}};
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.Language;
        // No focus call is needed here, as the box already has the focus once Fresh has added it.
        Fresh(Case.EditType, 0);
        EXPECT_EQ(Box->IsEnglishIMEOnly(), Case.bEnglishOnly) << Case.Language << " " << Case.EditType;
    }
}
