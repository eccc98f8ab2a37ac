// The UI editor's rows of the "TextBox", "EditBox" and "MultiEdit" elements on their live
// controls: numbers, texts and words read and written, ids without a text, the editor anchor that
// some writes re-place the text box by, and the paths they leave to others.
#include "PropertyRowsTest.h"

#include "GameData.h"
#include "Elements/XMLEditBoxData.h"
#include "Elements/XMLMultiEditData.h"
#include "Elements/XMLTextBoxData.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCMultiEdit.h"
#include "TextControls/NCTextBox.h"
#include "Window/NCEditorInfo.h"

namespace
{
class PropertyRowsTextTest : public PropertyRowsTest
{
protected:
    void SetUp() override
    {
        PropertyRowsTest::SetUp();
        Define(Element("TextBox", "Text", "") + Element("EditBox", "Edit", R"( UseAutoCompletion="false")") + Element("MultiEdit", "Multi", ""));
        Text = RowsOf<XMLTextBoxData>(TEXT("Text"), &TextBox);
        Edit = RowsOf<XMLEditBoxData>(TEXT("Edit"), &EditBox);
        Multi = RowsOf<XMLMultiEditData>(TEXT("Multi"), &MultiEdit);
        ASSERT_TRUE(TextBox && EditBox && MultiEdit);
    }

    // Reads a word row with Before in the value's text, as the editor's grid may hold it.
    static FString ReadWord(const FRows& Rows, const TCHAR* Path, const TCHAR* Before)
    {
        NUIEditorPropertyValue Value;
        Value.Text = Before;
        EXPECT_TRUE(Rows.Data->AccessProperty(Rows.Wnd, Path, Value, XMLPropertyMode{}));
        return Value.Text;
    }

    FRows Text, Edit, Multi;
    NCTextBox* TextBox = nullptr;
    NCEditBox* EditBox = nullptr;
    NCMultiEdit* MultiEdit = nullptr;
};

// A word written, the number the control then holds, and what a read gives when the grid held
// "Kept" before.
struct FWordRowCase
{
    const TCHAR* Path;
    const TCHAR* Word;
    INT Number;
    const TCHAR* Read;
};
}

TEST_F(PropertyRowsTextTest, TheTextBoxNumberRowsReadAndWriteTheControl)
{
    // Ids that give no text read as 0.
    EXPECT_EQ(Text.Read(TEXT("systemMsg")).Number, 0);
    EXPECT_EQ(Text.Read(TEXT("sysstring")).Number, 0);
    EXPECT_EQ(TextBox->GetSysString(), -1);
    const FNumberRowCase<NCTextBox> Cases[] = {
        {TEXT("systemMsg"), 12, [](NCTextBox& Box) { return Box.GetSystemMsg(); }},
        {TEXT("sysstring"), 7, [](NCTextBox& Box) { return Box.GetSysString(); }},
        {TEXT("autosize"), 1, [](NCTextBox& Box) { return static_cast<INT>(Box.GetAutoSize()); }},
    };
    ExpectNumberRows(Text, *TextBox, Cases);
    ExpectOnlyOwnPaths(Text, TEXT("sysstring"), EditBox);
}

TEST_F(PropertyRowsTextTest, TheTextBoxTextRowsAndTheLiteralOnlyRead)
{
    EXPECT_TRUE(Text.Write(TEXT("text"), 0, TEXT("Hello")));
    EXPECT_TEXT_EQ(TextBox->GetText(0), TEXT("Hello"));
    EXPECT_TEXT_EQ(Text.Read(TEXT("text")).Text, TEXT("Hello"));
    EXPECT_TRUE(Text.Write(TEXT("backTex"), 0, TEXT("QvUI.Back.Plain")));
    EXPECT_TEXT_EQ(TextBox->GetBackTex(), TEXT("QvUI.Back.Plain"));
    EXPECT_TEXT_EQ(Text.Read(TEXT("backTex")).Text, TEXT("QvUI.Back.Plain"));

    // While a system string gives the text, the editor's text row is empty.
    GQvGameData->SetSystemString(11, TEXT("Eleven"));
    EXPECT_TRUE(Text.Write(TEXT("sysstring"), 11));
    EXPECT_TEXT_EQ(TextBox->GetText(0), TEXT("Eleven"));
    EXPECT_TEXT_EQ(Text.Read(TEXT("text")).Text, TEXT(""));
}

TEST_F(PropertyRowsTextTest, TheTextBoxAlignmentsAreWordsAndLeftAndTopHaveNone)
{
    const FWordRowCase Cases[] = {
        {TEXT("align"), TEXT("Center"), TBA_Center, TEXT("Center")},
        {TEXT("align"), TEXT("Right"), TBA_Right, TEXT("Right")},
        {TEXT("align"), TEXT("MacroIcon"), TBA_MacroIcon, TEXT("MacroIcon")},
        {TEXT("align"), TEXT("Left"), TBA_Left, TEXT("Kept")},
        // Words compare as host strings do, letter case ignored.
        {TEXT("align"), TEXT("right"), TBA_Right, TEXT("Right")},
        {TEXT("valign"), TEXT("Middle"), TBV_Middle, TEXT("Middle")},
        {TEXT("valign"), TEXT("Bottom"), TBV_Bottom, TEXT("Bottom")},
        {TEXT("valign"), TEXT("Top"), TBV_Top, TEXT("Kept")},
        {TEXT("valign"), TEXT("Center"), TBV_Top, TEXT("Kept")},
    };
    for (const FWordRowCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Path).ToUtf8() + " " + FString(Case.Word).ToUtf8());
        EXPECT_TRUE(Text.Write(Case.Path, 0, Case.Word));
        EXPECT_EQ(FString(Case.Path).Equals(TEXT("align")) ? TextBox->GetAlign() : TextBox->GetVAlign(), Case.Number);
        EXPECT_TEXT_EQ(ReadWord(Text, Case.Path, TEXT("Kept")), Case.Read);
    }
}

// The rows that change what the box shows re-place it by its editor anchor; the others leave it.
TEST_F(PropertyRowsTextTest, OnlyTheTextIdAndSizeRowsRePlaceTheTextBox)
{
    const struct
    {
        const TCHAR* Path;
        INT Number;
        const TCHAR* Text;
        UBOOL bRePlaces;
    } Cases[] = {
        {TEXT("backTex"), 0, TEXT("QvUI.Back.Plain"), 0}, {TEXT("align"), 0, TEXT("Right"), 0},
        {TEXT("valign"), 0, TEXT("Bottom"), 0},           {TEXT("text"), 0, TEXT("Moved"), 1},
        {TEXT("sysstring"), 3, TEXT(""), 1},              {TEXT("systemMsg"), 4, TEXT(""), 1},
        {TEXT("autosize"), 0, TEXT(""), 1},
    };
    FLOAT Offset = 40.f;
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Path).ToUtf8());
        const FLOAT Before = TextBox->GetWindowRect().X;
        TextBox->GetEditorInfo()->OffsetX = ++Offset;
        EXPECT_TRUE(Text.Write(Case.Path, Case.Number, Case.Text));
        EXPECT_EQ(TextBox->GetWindowRect().X != Before, Case.bRePlaces);
    }
}

TEST_F(PropertyRowsTextTest, TheEditBoxNumberRowsReadAndWriteTheControl)
{
    const FNumberRowCase<NCEditBox> Cases[] = {
        {TEXT("maxLength"), 12, [](NCEditBox& Box) { return Box.GetLimitedCharNum(); }},
        {TEXT("bShowCursor"), 0, [](NCEditBox& Box) { return Box.GetShowCurProp(); }},
        {TEXT("ChatMarkOn"), 1, [](NCEditBox& Box) { return Box.GetChatMark(); }},
        {TEXT("OffsetX"), 5, [](NCEditBox& Box) { return Box.GetOffsetX(); }},
        {TEXT("bCandidateBoxShowUpPos"), 0, [](NCEditBox& Box) { return Box.GetCandidateBoxShowUpPos(); }},
        {TEXT("UseAutoCompletion"), 1, [](NCEditBox& Box) { return static_cast<INT>(Box.GetAutoComplete()); }},
    };
    ExpectNumberRows(Edit, *EditBox, Cases);
    // Only the flag: the list window comes with the box's creation, when the flag is on then.
    EXPECT_EQ(EditBox->GetAutoCompleteWnd(), nullptr);
    ExpectOnlyOwnPaths(Edit, TEXT("OffsetX"), TextBox);
}

TEST_F(PropertyRowsTextTest, TheEditBoxTypeAndCopyPasteRowsAreWords)
{
    const FWordRowCase Cases[] = {
        {TEXT("editBoxType"), TEXT("Chat"), 1, TEXT("Chat")},
        {TEXT("editBoxType"), TEXT("Password"), 2, TEXT("Password")},
        {TEXT("editBoxType"), TEXT("Number"), 3, TEXT("Number")},
        {TEXT("editBoxType"), TEXT("Date"), 5, TEXT("Date")},
        {TEXT("editBoxType"), TEXT("Time"), 6, TEXT("Time")},
        {TEXT("editBoxType"), TEXT("ID"), 7, TEXT("ID")},
        {TEXT("editBoxType"), TEXT("4"), 0, TEXT("Default")},
        {TEXT("EnableCopyNPaste"), TEXT("true"), NCEditBox::COPYPASTE_On, TEXT("true")},
        {TEXT("EnableCopyNPaste"), TEXT("event"), NCEditBox::COPYPASTE_Event, TEXT("event")},
        {TEXT("EnableCopyNPaste"), TEXT("Event"), NCEditBox::COPYPASTE_Event, TEXT("event")},
        {TEXT("EnableCopyNPaste"), TEXT("other"), NCEditBox::COPYPASTE_Off, TEXT("false")},
    };
    for (const FWordRowCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Path).ToUtf8() + " " + FString(Case.Word).ToUtf8());
        EXPECT_TRUE(Edit.Write(Case.Path, 0, Case.Word));
        const UBOOL bType = FString(Case.Path).Equals(TEXT("editBoxType"));
        EXPECT_EQ(bType ? EditBox->GetType() : EditBox->GetEnableCopynPaste(), Case.Number);
        EXPECT_TEXT_EQ(ReadWord(Edit, Case.Path, TEXT("Kept")), Case.Read);
    }
    // Numbers without a word read as the word of 0.
    EditBox->SetType(4);
    EXPECT_TEXT_EQ(Edit.Read(TEXT("editBoxType")).Text, TEXT("Default"));
    EditBox->SetEnableCopynPaste(9);
    EXPECT_TEXT_EQ(Edit.Read(TEXT("EnableCopyNPaste")).Text, TEXT("false"));
}

TEST_F(PropertyRowsTextTest, TheMultiEditRowsReadAndWriteTheControl)
{
    const FNumberRowCase<NCMultiEdit> Cases[] = {
        {TEXT("maxRow"), 20, [](NCMultiEdit& Box) { return Box.GetMaxRow(); }},
        {TEXT("showRow"), 4, [](NCMultiEdit& Box) { return Box.GetShowRow(); }},
        {TEXT("maxLength"), 0, [](NCMultiEdit& Box) { return Box.GetMaxSizeOfText(); }},
        {TEXT("maxLength"), 300, [](NCMultiEdit& Box) { return Box.GetMaxSizeOfText(); }},
    };
    ExpectNumberRows(Multi, *MultiEdit, Cases);
    ExpectOnlyOwnPaths(Multi, TEXT("maxRow"), EditBox);
}
