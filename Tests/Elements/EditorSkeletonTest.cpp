// The UI editor's control list of a window and the script skeleton written from it.
#include "ElementsTest.h"

#include "ExactText.h"
#include "TempFolder.h"
#include "Loader/XMLDocumentInfo.h"
#include "Loader/XMLUIManager.h"
#include "Window/NWndUtil.h"

#include <fstream>
#include <sstream>

namespace
{
// Tests build "Main" through CreateMain, let MakeBaseUC write the skeleton, then compare the
// file's raw text with the script expected.
class EditorSkeletonTest : public ElementsTest
{
protected:
    // Creates "Main" holding the elements, shown, with a document header.
    NCWnd* CreateMain(const std::string& Elements)
    {
        // A failed assertion inside Define returns from Define alone, so control comes back here.
        // Callers must check the answer for null.
        Define(Elements);
        EXPECT_TRUE(Manager()->CreateWindowByName(TEXT("Main")));
        NCWnd* Main = Manager()->GetCurrentNameMap()->FindRef(TEXT("Main"));
        if (Main)
        {
            Main->ShowWindow();
            // MakeBaseUC refuses a window without a document header; a default-constructed one is
            // enough.
            Main->SetXMLDocumentInfo(XMLDocumentInfo());
        }
        return Main;
    }

    static std::string ReadInterfaceFile(const char* Name)
    {
        // Binary mode keeps each "\r\n" as written, which the exact comparisons need. A file that
        // can't be opened reads as an empty string, just like an empty file.
        std::ifstream In(NWndUtil::GetInterfaceDir().ToUtf8() + "/" + Name, std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        return Text.str();
    }
};
}

TEST_F(EditorSkeletonTest, AWindowWithTwoButtonsGetsItsHandlesLookupsAndClickFunctions)
{
    NCWnd* Main = CreateMain(Element("Button", "Ok", "") + Element("Button", "Cancel", ""));
    ASSERT_NE(Main, nullptr);

    TArray<XMLControlRecord> Records;
    // The window itself is record 0 and its controls follow in definition order: Ok is 1, Cancel
    // is 2. The last argument is put before each path, so "Main.Cancel" becomes
    // "Outer.Main.Cancel".
    Manager()->GetXMLControlList(Main, &Records, TEXT("Outer"));
    ASSERT_EQ(Records.Num(), 3);
    EXPECT_TEXT_EQ(Records[0].FullPath, TEXT("Outer.Main"));
    EXPECT_TEXT_EQ(Records[2].FullPath, TEXT("Outer.Main.Cancel"));
    EXPECT_TEXT_EQ(Records[1].HandleClassName, TEXT("ButtonHandle"));

    ASSERT_TRUE(Manager()->MakeBaseUC(TEXT("MainWnd"), TEXT("MainWnd.uc"), Main));
    // The lookups start at "Main", without the "Outer" prefix of the list above. Both buttons
    // appear in definition order in the variables, lookups, switch cases and click functions.
    EXPECT_EQ(ReadInterfaceFile("MainWnd.uc"),
              "class MainWnd extends UICommonAPI;\r\n\r\n"
              "var WindowHandle Me;\r\nvar ButtonHandle Ok;\r\nvar ButtonHandle Cancel;\r\n\r\n"
              "function OnRegisterEvent()\r\n{\r\n\t//RegisterEvent(  );\r\n}\r\n\r\n"
              "function OnLoad()\r\n{\r\n\tInitialize();\r\n\tLoad();\r\n}\r\n\r\n"
              "function Initialize()\r\n{\r\n"
              "\tMe = GetWindowHandle( \"Main\" );\r\n"
              "\tOk = GetButtonHandle( \"Main.Ok\" );\r\n"
              "\tCancel = GetButtonHandle( \"Main.Cancel\" );\r\n}\r\n\r\n"
              "function Load()\r\n{\r\n}\r\n\r\n"
              "function OnClickButton( string Name )\r\n{\r\n\tswitch( Name )\r\n\t{\r\n"
              "\tcase \"Ok\":\r\n\t\tOnOkClick();\r\n\t\tbreak;\r\n"
              "\tcase \"Cancel\":\r\n\t\tOnCancelClick();\r\n\t\tbreak;\r\n"
              "\t}\r\n}\r\n\r\n"
              "function OnOkClick()\r\n{\r\n}\r\n\r\nfunction OnCancelClick()\r\n{\r\n}\r\n\r\n");
}

TEST_F(EditorSkeletonTest, AWindowWithoutButtonsGetsNoClickFunctions)
{
    NCWnd* Main = CreateMain(Element("TextBox", "Label", ""));
    ASSERT_NE(Main, nullptr);
    // The class name and the file name are separate arguments and need not match.
    ASSERT_TRUE(Manager()->MakeBaseUC(TEXT("Plain_1"), TEXT("Plain.uc"), Main));
    const std::string Text = ReadInterfaceFile("Plain.uc");
    EXPECT_EQ(Text.find("OnClickButton"), std::string::npos);
    EXPECT_NE(Text.find("\tLabel = GetTextBoxHandle( \"Main.Label\" );\r\n"), std::string::npos);
}

// The skeleton goes to the file the editor names, wherever it lies; only a missing window, one
// without a document header or an empty file name is refused.
TEST_F(EditorSkeletonTest, TheSkeletonGoesToTheNamedFileAndOnlyMissingThingsAreRefused)
{
    NCWnd* Main = CreateMain(Element("Button", "Ok", ""));
    ASSERT_NE(Main, nullptr);
    FTempFolder Elsewhere(FTempFolder::InBuildTree());
    // This path lies outside the interface folder, so the file is opened directly instead of
    // through ReadInterfaceFile.
    const FString Outside = Elsewhere.File("Scripts/MainWnd.uc");
    ASSERT_TRUE(Manager()->MakeBaseUC(TEXT("MainWnd"), Outside, Main));
    std::ifstream In(Outside.ToUtf8(), std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(Text.str().rfind("class MainWnd extends UICommonAPI;\r\n\r\nvar WindowHandle Me;\r\n", 0), 0u);

    EXPECT_FALSE(Manager()->MakeBaseUC(TEXT("Wnd"), TEXT(""), Main));
    EXPECT_FALSE(Manager()->MakeBaseUC(TEXT("Wnd"), TEXT("A.uc"), nullptr));
    // CreateMain sets a header on "Main" alone, so its button is an existing window that lacks
    // one.
    NCWnd* Ok = Manager()->FindChildControl(Main, TEXT("Ok"));
    ASSERT_NE(Ok, nullptr);
    EXPECT_EQ(Ok->GetXMLDocumentInfo(), nullptr);
    EXPECT_FALSE(Manager()->MakeBaseUC(TEXT("Wnd"), TEXT("A.uc"), Ok));
    // Neither refused call that named "A.uc" may leave text behind.
    EXPECT_TRUE(ReadInterfaceFile("A.uc").empty());
}
