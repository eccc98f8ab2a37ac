// Copy, cut and paste: the copy-and-paste settings, the password box that never lets its text
// out, pasted text filtered as typed text is, and the paste handed to the scripts.
#include "ExactText.h"
#include "TextControlsTest.h"

#include "Clipboard.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCParam.h"

#include <string>

namespace
{
// Each case gets its box from Fresh, seeds the clipboard stub, plays keys through Type and
// compares the clipboard, the text or the journal. In the key scripts {+Ctrl} holds a key down and
// {-Ctrl} lets it go; in the expected texts "|" marks the caret.
class EditBoxClipboardTest : public TextControlsTest
{
protected:
    // Replaces the box of the case before, so no text, caret or selection carries over.
    // CopyPasteMode 0 turns copy and paste off, 1 turns them on and 2 hands a paste to the
    // scripts; a Limit of 0 sets no limit.
    NCEditBox* Fresh(INT EditType, INT Limit, INT CopyPasteMode)
    {
        // The first call of a test has no box yet, so there is no parent to ask; the delete below
        // does nothing on null.
        if (Box)
            Box->GetParentWnd()->UnRegisterChildWindow(Box->GetHandle());
        delete Box;
        Box = AddBox(new NCEditBox(EditType, 0, 1, 0, 0, 0));
        Box->SetLimitedCharNum(Limit);
        Box->SetEnableCopynPaste(CopyPasteMode);
        return Box;
    }

    void TearDown() override
    {
        // Only the pointer is dropped here; the last box is not deleted by this fixture.
        Box = nullptr;
        TextControlsTest::TearDown();
    }

    NCEditBox* Box = nullptr;
};
}

TEST_F(EditBoxClipboardTest, CopyAndCutPutTheSelectionOnTheClipboardExceptFromAPassword)
{
    // Extending a selection leaves the caret where it was: after "abcd" two shifted Lefts select
    // "cd", yet the text still reads "abcd|". A cut does move it, as "abc|" shows.
    const struct
    {
        const char* Label;
        INT EditType;
        INT Mode;
        const TCHAR* Script;
        const TCHAR* Clipboard;
        const TCHAR* Text;
    } Cases[] = {
        {"copy left of the caret", 0, 1, TEXT("abcd{+Shift}{Left}{Left}{-Shift}{+Ctrl}{C}{-Ctrl}"), TEXT("cd"),
         TEXT("abcd|")},
        {"copy right of the caret", 0, 1, TEXT("abcd{Home}{+Shift}{Right}{-Shift}{+Ctrl}{C}{-Ctrl}"), TEXT("a"),
         TEXT("|abcd")},
        {"cut", 0, 1, TEXT("abcd{+Shift}{Left}{-Shift}{+Ctrl}{X}{-Ctrl}"), TEXT("d"), TEXT("abc|")},
        {"nothing selected", 0, 1, TEXT("abcd{+Ctrl}{C}{-Ctrl}"), TEXT("old"), TEXT("abcd|")},
        {"copy and paste off", 0, 0, TEXT("abcd{+Shift}{Home}{-Shift}{+Ctrl}{C}{-Ctrl}"), TEXT("old"),
         TEXT("abcd|")},
        {"password copy", 2, 1, TEXT("pass{+Shift}{Home}{-Shift}{+Ctrl}{C}{-Ctrl}"), TEXT("old"), TEXT("pass|")},
        {"password cut", 2, 1, TEXT("pass{+Shift}{Home}{-Shift}{+Ctrl}{X}{-Ctrl}"), TEXT("old"), TEXT("pass|")},
    };
    for (const auto& Case : Cases)
    {
        // A known text goes in first, so that a refused copy shows as "old" still being there.
        ClipboardStub_SetText(TEXT("old"));
        Fresh(Case.EditType, 0, Case.Mode);
        Type(Case.Script);
        EXPECT_TEXT_EQ(ClipboardStub_GetText(), Case.Clipboard) << Case.Label;
        EXPECT_TEXT_EQ(Text(Box), Case.Text) << Case.Label << ": " << Text(Box).ToUtf8();
    }
}

// A paste goes in whole at the caret, as added text does, whatever the client's typing rules: the
// Hangul, kana and ideographs of the clients with input methods too. Only control characters are
// dropped (no link and no line break from the clipboard), and a text that would pass the limit is
// refused whole.
TEST_F(EditBoxClipboardTest, PastedTextGoesInWholeOrNotAtAll)
{
    // One window message and one script callback stand for the whole paste, however many
    // characters it brings.
    const TArray<FString> Changed = Lines({TEXT("0x501 21 6"), TEXT("OnChangeEditBox Edit")});
    // With a limit of 5, "ab" takes "cde" (2 + 3 = 5) but nothing of "cdefg" (2 + 5 = 7). The row
    // with the marker holds seven characters, and the six left without it are still too many. In
    // the number box "1" and "2345" join to 12345 and are then regrouped as "12,345".
    const struct
    {
        const char* Label;
        INT ClientLanguage;
        INT EditType;
        INT Limit;
        const TCHAR* Before;
        const TCHAR* Clipboard;
        const TCHAR* Text;
        UBOOL bChanged;
    } Cases[] = {
        {"plain", 1, 0, 0, TEXT("ab"), TEXT("cd"), TEXT("abcd|"), 1},
        {"up to the limit", 1, 0, 5, TEXT("ab"), TEXT("cde"), TEXT("abcde|"), 1},
        {"past the limit: refused whole", 1, 0, 5, TEXT("ab"), TEXT("cdefg"), TEXT("ab|"), 0},
        {"link markers and controls dropped", 1, 0, 0, TEXT(""),
         TEXT("x\x08\tType=1 \tID=5 \tTitle=\x1BSword\x1B\x08\r\ny"), TEXT("xType=1 ID=5 Title=Swordy|"), 1},
        {"a marker does not pass the limit", 1, 0, 5, TEXT(""), TEXT("\x08" "abcdef"), TEXT("|"), 0},
        {"number grouped", 1, 3, 0, TEXT("1"), TEXT("2345"), TEXT("12,345|"), 1},
        {"Korean Hangul", 0, 0, 0, TEXT("a"), TEXT("\uC548\uB155"), TEXT("a\uC548\uB155|"), 1},
        {"Japanese kana", 2, 0, 0, TEXT("a"), TEXT("\u304B\u306A"), TEXT("a\u304B\u306A|"), 1},
        {"Chinese ideographs", 4, 0, 0, TEXT("a"), TEXT("\u4F60\u597D"), TEXT("a\u4F60\u597D|"), 1},
    };
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.ClientLanguage;
        Fresh(Case.EditType, Case.Limit, 1);
        Type(Case.Before);
        ClipboardStub_SetText(Case.Clipboard);
        // Typing the text before the paste reports changes too, so the journal is emptied between
        // the two.
        Journal().Empty();
        Type(TEXT("{+Ctrl}{V}{-Ctrl}"));
        EXPECT_TEXT_EQ(Text(Box), Case.Text) << Case.Label << ": " << Text(Box).ToUtf8();
        EXPECT_EQ(Journal(), Case.bChanged ? Changed : TArray<FString>()) << Case.Label;
    }
}

TEST_F(EditBoxClipboardTest, PasteReplacesTheSelectionAndFallsBackOnTheLastCopiedText)
{
    Fresh(0, 0, 1);
    Type(TEXT("abc{+Shift}{Left}{-Shift}{+Ctrl}{C}{-Ctrl}"));
    // Empties the clipboard after "c" was copied, so the paste can only come from the text the
    // program itself remembers. That "c" then replaces the selected "a" of "abc", giving "c|bc".
    ClipboardStub_Reset();
    Type(TEXT("{Home}{+Shift}{Right}{-Shift}{+Ctrl}{V}{-Ctrl}"));
    EXPECT_TEXT_EQ(Text(Box), TEXT("c|bc")) << Text(Box).ToUtf8();
}

TEST_F(EditBoxClipboardTest, AnEventBoxHandsThePasteToTheScriptsInstead)
{
    XMLUIManager::GetObj()->RegisterUIEvent(20, Script);
    Fresh(0, 0, 2);
    ClipboardStub_SetText(TEXT("a b"));
    Type(TEXT("{+Ctrl}{V}{-Ctrl}"));
    // A box that holds no text returns a null buffer, which proves that the paste did not enter
    // it.
    EXPECT_EQ(Box->GetBuffer(), nullptr);
    EXPECT_EQ(Journal(), Lines({TEXT("Event 20 WindowName=\x7FTextFrame.Edit\x7F Clipboard=\x7F" "a b\x7F")}));

    Journal().Empty();
    ClipboardStub_Reset();
    Type(TEXT("{+Ctrl}{V}{-Ctrl}"));
    EXPECT_EQ(Journal(), TArray<FString>()) << "no event for an empty clipboard";
}

// The scripts get the clipboard's text as it is, whatever the box's limit, up to what a parameter
// value carries.
TEST_F(EditBoxClipboardTest, APasteHandedToTheScriptsIsCutOnlyToWhatTheyCanRead)
{
    XMLUIManager::GetObj()->RegisterUIEvent(20, Script);
    // The box's limit plays no part here: with a limit of 5, all 10 characters arrive. Only the
    // second row goes over the parameter's maximum, by 100, and only that row expects a log line.
    const struct
    {
        const char* Label;
        INT Limit;
        INT Pasted;
        INT Arrived;
        UBOOL bLogged;
    } Cases[] = {
        {"past the box's limit", 5, 10, 10, 0},
        {"what a parameter value carries", 0, NCParam::MaxValueLength + 100, NCParam::MaxValueLength, 1},
        {"all of it when it fits", 0, 12, 12, 0},
    };
    for (const auto& Case : Cases)
    {
        Fresh(0, Case.Limit, 2);
        Journal().Empty();
        ClipboardStub_SetText(FString(std::u16string(Case.Pasted, u'p')));
        // Made anew for each case, so a cut logged by one row cannot count for the next.
        FLogCapture Log;
        Type(TEXT("{+Ctrl}{V}{-Ctrl}"));
        // Must stop the test on failure, since the next line reads the first journal entry.
        ASSERT_EQ(Journal().Num(), 1) << Case.Label;
        // Cuts off the leading "Event 20 " so that the rest parses as a parameter string.
        NCParam Received(Journal()[0].Mid(FString(TEXT("Event 20 ")).Len()));
        FString Clipboard;
        Received.GetValue(FString(TEXT("Clipboard")), Clipboard);
        EXPECT_EQ(Clipboard.Len(), Case.Arrived) << Case.Label;
        EXPECT_EQ(Log.Contains(TEXT("is cut to the 16384 a script can read")), Case.bLogged) << Case.Label;
    }
}
