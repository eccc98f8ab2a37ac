// What windows keep for the UI editor and the handles: control types, the editable mark, and the
// name of the frame window that holds a control.
#include "HandlesTest.h"
#include "ExactText.h"

#include "Controls/NCButton.h"
#include "Controls/NCFrameWnd.h"

using WindowEditorDataTest = HandlesTest;

TEST_F(WindowEditorDataTest, TheControlTypeFallsBackToTheClassNameOutsideDefinitions)
{
    // Looked up by name, so the test does not depend on the number that buttons have in the table.
    const INT ButtonType = XMLUIManager::GetXMLControlIndex(TEXT("Button"));
    struct FCase
    {
        const char* What;
        NCWnd* Window;
        INT StoredType;
        UBOOL bFromDefinition;
        INT Expected;
    };
    // The first two rows differ only in the definition mark: without it a stored 0 is replaced by
    // the type of the class name, with it the 0 stands. A stored type other than 0, here 9, is
    // returned as it is. The last row has no type to fall back to.
    const FCase Cases[] = {
        {"a native button", new NCButton, 0, 0, ButtonType},
        {"a button made from a definition", new NCButton, 0, 1, 0},
        {"a stored type", new NCButton, 9, 1, 9},
        {"a class without a control type", new NCWnd, 0, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        Case.Window->SetControlType(Case.StoredType);
        Case.Window->SetXMLWnd(Case.bFromDefinition);
        EXPECT_EQ(Case.Window->GetControlType(), Case.Expected) << Case.What;
        // The windows are made with plain new and have no parent, so the loop has to delete them
        // itself.
        delete Case.Window;
    }
}

// Converting marks the window and every child made from a definition with a control type, and
// shows them; other children and their subtrees are left alone.
TEST_F(WindowEditorDataTest, ConvertToEditableSkipsChildrenWithoutAControlType)
{
    NCWnd* Main = AddWnd<NCFrameWnd>(TEXT("Main"));
    NCWnd* Typed = AddWnd(TEXT("Typed"), Main);
    NCWnd* Untyped = AddWnd(TEXT("Untyped"), Main);
    struct FCase
    {
        NCWnd* Window;
        INT Type;
        UBOOL bFromDefinition;
        UBOOL bConverted;
    };
    // "UnderUntyped" meets both conditions itself and is still skipped, because the walk does not
    // go below "Untyped". "NotDefined" has a type but lacks the definition mark.
    const FCase Cases[] = {
        {Typed, 2, 1, 1},
        {AddWnd(TEXT("TypedChild"), Typed), 2, 1, 1},
        {Untyped, 0, 1, 0},
        {AddWnd(TEXT("UnderUntyped"), Untyped), 2, 1, 0},
        {AddWnd(TEXT("NotDefined"), Main), 2, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        Case.Window->SetControlType(Case.Type);
        Case.Window->SetXMLWnd(Case.bFromDefinition);
        // All start hidden, so a window that is shown afterwards was shown by the conversion.
        Case.Window->HideWindow();
    }
    Main->HideWindow();

    Run(Main->GetScriptHandle(), TEXT("ConvertToEditable"));
    EXPECT_TRUE(Main->IsEditable());
    EXPECT_TRUE(Main->IsShowWindow(0));
    for (const FCase& Case : Cases)
    {
        const std::string Name = Case.Window->GetWindowName().ToUtf8();
        // Both sides are reduced to true or false, because a UBOOL may be any value other than 0,
        // such as a style bit.
        EXPECT_EQ(Case.Window->IsEditable() != 0, Case.bConverted != 0) << Name;
        EXPECT_EQ(Case.Window->IsShowWindow(0) != 0, Case.bConverted != 0) << Name;
    }
    // An editable window cannot be hidden until it is no longer editable.
    Run(Main->GetScriptHandle(), TEXT("HideWindow"));
    EXPECT_TRUE(Main->IsShowWindow(0));
    Run(Main->GetScriptHandle(), TEXT("SetEditable"), [](FScriptCall& Call) { Call.Bool(0); });
    Run(Main->GetScriptHandle(), TEXT("HideWindow"));
    EXPECT_FALSE(Main->IsShowWindow(0));
}

TEST_F(WindowEditorDataTest, TheParentWindowNameIsTheTopLevelFrameWindowsName)
{
    // Inner is a frame window too, yet it and the control below it answer "Outer": the search does
    // not stop at the nearest frame window.
    NCWnd* Outer = AddWnd<NCFrameWnd>(TEXT("Outer"));
    NCWnd* Inner = AddWnd<NCFrameWnd>(TEXT("Inner"), Outer);
    NCWnd* Control = AddWnd(TEXT("Control"), AddWnd(TEXT("Group"), Inner));
    // Top level but no frame window, so the child "Loose" gets an empty name and not "Plain".
    NCWnd* Plain = AddWnd(TEXT("Plain"));
    struct FCase
    {
        NCWnd* Window;
        const TCHAR* Expected;
    };
    const FCase Cases[] = {
        {Outer, TEXT("Outer")},
        {Inner, TEXT("Outer")},
        {Control, TEXT("Outer")},
        {AddWnd(TEXT("Loose"), Plain), TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        const FString Name = Case.Window->GetParentWndName();
        EXPECT_TEXT_EQ(Name, Case.Expected)
            << Case.Window->GetWindowName().ToUtf8() << ": " << Name.ToUtf8();
    }
}
