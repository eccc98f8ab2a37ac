// The fixture of the UI editor's property grid: a started console with the sample schema in the
// interface folder, and a window "Main" made from its document holding a check box "Box" (caption
// "Opt", checked, 70 wide at most), a report list "List" with two columns and the grid "Grid".
#pragma once

#include "DefinitionsTest.h"
#include "TestScripts.h"
#include "UIEventRecorder.h"
#include "Controls/NCButton.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCComboBox.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCListCtrl.h"
#include "Tools/NCPropertyController.h"
#include "Tools/NCPropertyGroup.h"
#include "Tools/NCPropertyGroupCtrl.h"
#include "Tools/NCPropertyItemCtrl.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/UIEventIDs.h"

class PropertyGridTest : public DefinitionsConsoleTest
{
protected:
    static constexpr WPARAM EnterKey = 0x0D;
    static constexpr WPARAM DownKey = 0x28;

    // The heights that the window's script heard of, with the grid's handle each time.
    struct FResize
    {
        UWindowHandle* Handle;
        INT Height;
    };
    static TArray<FResize>& Resizes()
    {
        static TArray<FResize> Heard;
        return Heard;
    }
    static void DeclareScript()
    {
        static const int Declared = [] {
            UClass* Script =
                UClass::DeclareScriptClass(TEXT("Interface"), TEXT("PropertyGridTestScript"), UUIScript::StaticClass());
            Script->DeclareScriptFunction(TEXT("OnPropertyControllerResize"), sizeof(FResize),
                                          [](UObject*, void* Parms) { Resizes().AddItem(ParmsAs<FResize>(Parms)); });
            return 1;
        }();
        (void)Declared;
    }

    void SetUp() override
    {
        DeclareScript();
        Resizes().Empty();
        DefinitionsConsoleTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartConsole());
        std::filesystem::copy_file(InterfaceFile("Schema.xsd").ToUtf8(), Scratch / "Schema.xsd");
        ASSERT_TRUE(ProcessFile(
            Store(),
            WriteDocument("Edited.xml",
                          "<Window script=\"PropertyGridTestScript\"><DefaultProperty name=\"Main\"><Size><AbsoluteSize width=\"600\" height=\"700\"/></Size>"
                          "<Position/></DefaultProperty>"
                          "<CheckBox string=\"0\" TitleText=\"Opt\" checked=\"true\" maxWidth=\"70\"><DefaultProperty name=\"Box\">"
                          "<Size><AbsoluteSize width=\"60\" height=\"16\"/></Size><Position/></DefaultProperty></CheckBox>"
                          "<ListCtrl><DefaultProperty name=\"List\"><Size><AbsoluteSize width=\"200\" height=\"100\"/></Size>"
                          "<Position/></DefaultProperty><ListColumn width=\"40\"/><ListColumn width=\"60\"/></ListCtrl>"
                          "<PropertyController><DefaultProperty name=\"Grid\"><Size><AbsoluteSize width=\"300\" "
                          "height=\"200\"/></Size><Position anchorPoint=\"TopLeft\" relativePoint=\"TopLeft\" "
                          "offsetX=\"250\" offsetY=\"0\"/></DefaultProperty></PropertyController>"
                          "</Window>\n")));
        // The script event names and the window's script, as the UI's start makes them.
        Manager()->InitializeAllUIScript();
        ASSERT_TRUE(Store().CreateFrameWndScript());
        ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Main")));
        Main = Manager()->GetCurrentNameMap()->FindRef(TEXT("Main"));
        ASSERT_NE(Main, nullptr);
        Grid = Cast<NCPropertyController>(Manager()->FindChildControl(Main, TEXT("Grid")));
        Box = Cast<NCCheckBox>(Manager()->FindChildControl(Main, TEXT("Box")));
        List = Cast<NCListCtrl>(Manager()->FindChildControl(Main, TEXT("List")));
        ASSERT_NE(Grid, nullptr);
        ASSERT_NE(Box, nullptr);
        ASSERT_NE(List, nullptr);
        Events.Listen({EditorPropertyItemChangedEvent});
    }
    void TearDown() override
    {
        Events.DeleteListeners();
        DefinitionsConsoleTest::TearDown();
    }

    static INT TypeOf(const TCHAR* Element) { return XMLUIManager::GetXMLControlIndex(Element); }
    static NUIEditorTaskManager* History() { return NUIEditorTaskManager::GetObj(); }
    void ShowBox() { Grid->SetProperty(TypeOf(TEXT("CheckBox")), Box); }
    void ShowList() { Grid->SetProperty(TypeOf(TEXT("ListCtrl")), List); }
    // The editor of an item row, ASSERTed by the caller.
    NCEditBox* EditorOf(const TCHAR* ItemPath)
    {
        NCPropertyItemCtrl* Row = Grid->FindPropertyItemCtrl(ItemPath);
        return Row ? Row->GetEditBox() : nullptr;
    }
    // Types the text into the edit box as keys do; with bEnter also presses Enter.
    static void Type(NCEditBox* Edit, const TCHAR* Text, UBOOL bEnter)
    {
        Edit->SetFocus();
        Edit->Clear();
        for (const TCHAR* Char = Text; *Char; ++Char)
            Edit->OnChar(static_cast<WPARAM>(*Char), 0);
        if (bEnter)
            Edit->OnKeyDown(EnterKey, 0);
    }
    // The short names of a group row's child rows, with ":hidden" for one hidden or with its
    // hidden flag set.
    static TArray<FString> ChildRows(NCPropertyGroupCtrl* Row)
    {
        TArray<FString> Names;
        for (NCPropertyGroupCtrl* Child : Row->GetChildPropertyGroupCtrlList())
        {
            NCPropertyGroup* Group = Child->GetPropertyGroup();
            const FString Name = Group ? Group->GetGroupName(1) : FString(TEXT("?"));
            Names.AddItem(Child->IsShowWindow(0) && Child->IsVisible() ? Name : Name + TEXT(":hidden"));
        }
        return Names;
    }
    TArray<FString> PropertyNamesRaised() const
    {
        TArray<FString> Names;
        for (const FString& Param : Events.Params(EditorPropertyItemChangedEvent))
            Names.AddItem(ChatParam(Param, TEXT("PropertyName")));
        return Names;
    }

    FUIEventRecorder Events;
    NCWnd* Main = nullptr;
    NCPropertyController* Grid = nullptr;
    NCCheckBox* Box = nullptr;
    NCListCtrl* List = nullptr;
};
