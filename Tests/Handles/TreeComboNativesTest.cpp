// The scripted tree's and the combo box's natives through their handles and by name, run as
// compiled script code runs them.
#include "ExactText.h"
#include "HandlesTest.h"

#include "GameData.h"
#include "Binding/ScriptStructsControl.h"
#include "Controls/NCComboBox.h"
#include "Handles/UComboBoxHandle.h"
#include "Handles/UTreeHandle.h"
#include "TextControls/NCXMLTreeCtrl.h"

namespace
{
// "Main" with the scripted tree "Tree", the combo box "Combo" and the plain window "Plain".
class TreeComboNativesTest : public HandlesTest
{
protected:
    // The handles are asked for last because HandleOf looks windows up by path, and the windows on
    // those paths are made just above. A failed ASSERT in SetUp makes the test framework skip the
    // test body, so the tests use both handles without checking them.
    void SetUp() override
    {
        HandlesTest::SetUp();
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        Tree = AddWnd<NCXMLTreeCtrl>(TEXT("Tree"), Main, 10.f, 10.f, 200.f, 150.f);
        Combo = AddWnd<NCComboBox>(TEXT("Combo"), Main, 220.f, 10.f, 150.f, 20.f);
        AddWnd(TEXT("Plain"), Main);
        TreeHandle = Cast<UTreeHandle>(HandleOf(TEXT("Main.Tree"), UTreeHandle::StaticClass()));
        ComboHandle = Cast<UComboBoxHandle>(HandleOf(TEXT("Main.Combo"), UComboBoxHandle::StaticClass()));
        ASSERT_NE(TreeHandle, nullptr);
        ASSERT_NE(ComboHandle, nullptr);
    }

    // Sets the name alone; the other fields keep the defaults of the struct, so the tests using it
    // depend on nothing but name and parent path.
    static FXMLTreeNodeInfo Node(const TCHAR* Name)
    {
        FXMLTreeNodeInfo Info;
        Info.strName = Name;
        return Info;
    }

    // Serves both kinds of caller. A handle already stands for its window, so Window is null and
    // the parent path comes first; the API object takes the window's path as an extra leading
    // argument. Path starts as "unwritten" so that an empty answer proves that the native wrote
    // its result.
    FString InsertNode(UObject* Self, const TCHAR* Window, const TCHAR* Parent, const TCHAR* Name)
    {
        FString Path = TEXT("unwritten");
        Run(
            Self, TEXT("InsertNode"),
            [&](FScriptCall& Call) {
                if (Window)
                    Call.String(Window);
                Call.String(Parent).Struct(Node(Name));
            },
            &Path);
        return Path;
    }

    // Hands Run the address of a value already set to Untouched. Where the seed differs from the
    // expected answer, the check proves that the native wrote it; where both are equal, as for
    // GetNumOfItems on the plain window, it proves that the native kept away. T must be the
    // native's own result type, because the result travels through an untyped pointer.
    template <typename T>
    T Ask(UObject* Self, const TCHAR* Native, const std::function<void(FScriptCall&)>& Arguments, const T& Untouched)
    {
        T Value = Untouched;
        Run(Self, Native, Arguments, &Value);
        return Value;
    }

    NCWnd* Main = nullptr;
    NCXMLTreeCtrl* Tree = nullptr;
    NCComboBox* Combo = nullptr;
    UTreeHandle* TreeHandle = nullptr;
    UComboBoxHandle* ComboHandle = nullptr;
};
}

TEST_F(TreeComboNativesTest, TreeNativesBuildWalkAndPruneTheTreeByPath)
{
    // An empty parent path puts the node at the top level. The answer is the full path of the new
    // node, so "b" under "a" comes back as "a.b".
    EXPECT_TEXT_EQ(InsertNode(TreeHandle, nullptr, TEXT(""), TEXT("a")), FString(TEXT("a")));
    EXPECT_TEXT_EQ(InsertNode(TreeHandle, nullptr, TEXT("a"), TEXT("b")), FString(TEXT("a.b")));
    // A second "b" under "a" is refused and answered with an empty path; the child list below
    // still holds "a.b" once.
    EXPECT_TEXT_EQ(InsertNode(TreeHandle, nullptr, TEXT("a"), TEXT("b")), FString());
    UUIAPI_TREECTRL* Api = NewObject<UUIAPI_TREECTRL>();
    // The API object reaches the same tree by its window path, so both ways of calling add to one
    // set of nodes.
    EXPECT_TEXT_EQ(InsertNode(Api, TEXT("Main.Tree"), TEXT("a"), TEXT("c")), FString(TEXT("a.c")));

    // Of the two children only "a.c" is expanded, which lets GetExpandedNode give a shorter list
    // than GetChildNode for the same parent.
    Run(TreeHandle, TEXT("SetExpandedNode"), [](FScriptCall& Call) { Call.String(TEXT("a.c")).Bool(1); });
    const auto OfPath = [](const TCHAR* Path) { return [Path](FScriptCall& Call) { Call.String(Path); }; };
    // Several paths come back as one string, joined by "|" in the order of insertion, each a full
    // path and not a bare name.
    EXPECT_TEXT_EQ(Ask<FString>(TreeHandle, TEXT("GetChildNode"), OfPath(TEXT("a")), FString()),
                   FString(TEXT("a.b|a.c")));
    EXPECT_TEXT_EQ(Ask<FString>(TreeHandle, TEXT("GetExpandedNode"), OfPath(TEXT("a")), FString()),
                   FString(TEXT("a.c")));
    EXPECT_TEXT_EQ(Ask<FString>(TreeHandle, TEXT("GetParentNode"), OfPath(TEXT("a.b")), FString()),
                   FString(TEXT("a")));
    // The seeds of the yes-or-no questions are the opposite of the expected answers, so a result
    // left unwritten fails the check.
    EXPECT_TRUE(Ask<UBOOL>(TreeHandle, TEXT("IsExpandedNode"), OfPath(TEXT("a.c")), 0));
    EXPECT_TRUE(Ask<UBOOL>(TreeHandle, TEXT("IsNodeNameExist"), OfPath(TEXT("a.b")), 0));
    EXPECT_FALSE(Ask<UBOOL>(TreeHandle, TEXT("DeleteNode"), OfPath(TEXT("zz")), 1));
    EXPECT_TRUE(Ask<UBOOL>(TreeHandle, TEXT("DeleteNode"), OfPath(TEXT("a.b")), 0));

    // The ID 4 is the key by which the two setters below find this item within node "a".
    FXMLTreeNodeItemInfo Item;
    Item.eType = 1;
    Item.nID = 4;
    Item.strText = TEXT("old");
    Run(Api, TEXT("InsertNodeItem"), [&](FScriptCall& Call) { Call.String(TEXT("Main.Tree")).String(TEXT("a")).Struct(Item); });
    Run(TreeHandle, TEXT("SetNodeItemText"), [](FScriptCall& Call) { Call.String(TEXT("a")).Int(4).String(TEXT("new")); });
    // An empty texture name with zeros is accepted; the checks after it show that the node still
    // has its one item with the new text.
    Run(TreeHandle, TEXT("SetNodeItemTexture"),
        [](FScriptCall& Call) { Call.String(TEXT("a")).Int(4).String(TEXT("")).Int(0).Int(0).Int(0); });
    // Read from the tree itself and not through a native, so that a setter and a getter with the
    // same mistake cannot hide each other. The ASSERT on the count protects the access to item 0.
    const NCXMLTreeNode* Root = Tree->GetTree()->FindNode(TEXT("a"));
    ASSERT_EQ(Root->Items.Num(), 1);
    EXPECT_TEXT_EQ(Root->Items[0]->Text, FString(TEXT("new")));

    Run(TreeHandle, TEXT("ShowScrollBar"), [](FScriptCall& Call) { Call.Bool(0); });
    EXPECT_FALSE(Tree->IsShowScrollBar());
    // "a" and "a.c" are still in the tree here, so a count of 0 shows that Clear removes nested
    // nodes as well.
    Run(Api, TEXT("Clear"), [](FScriptCall& Call) { Call.String(TEXT("Main.Tree")); });
    EXPECT_EQ(Tree->GetTree()->GetNodeCount(), 0);
    delete Api;
}

// A window that is no scripted tree: nothing happens, and the answers are false or empty.
TEST_F(TreeComboNativesTest, TreeNativesOnAnotherWindowAnswerFalseOrEmpty)
{
    UUIAPI_TREECTRL* Api = NewObject<UUIAPI_TREECTRL>();
    // Two ways to miss: "Main.Plain" exists but has another class, "Main.Missing" does not exist
    // at all. Both must give the same answers.
    for (const TCHAR* Window : {TEXT("Main.Plain"), TEXT("Main.Missing")})
    {
        EXPECT_TEXT_EQ(InsertNode(Api, Window, TEXT(""), TEXT("a")), FString()) << Utf8(Window);
        EXPECT_FALSE(Ask<UBOOL>(Api, TEXT("IsNodeNameExist"),
                                [&](FScriptCall& Call) { Call.String(Window).String(TEXT("a")); }, 1));
        EXPECT_TEXT_EQ(Ask<FString>(Api, TEXT("GetChildNode"),
                                    [&](FScriptCall& Call) { Call.String(Window).String(TEXT("a")); },
                                    FString(TEXT("unwritten"))),
                       FString());
    }
    delete Api;
    // The real tree beside them stays empty too, so no insertion landed in it by mistake.
    EXPECT_EQ(Tree->GetTree()->GetNodeCount(), 0);
}

TEST_F(TreeComboNativesTest, ComboNativesFillReadAndSelectEntries)
{
    // The SYS_ natives take a number in place of a text. Number 3 gets its text here, and
    // GetString reads it back from entry 2 below.
    GQvGameData->SetSystemString(3, TEXT("Three"));
    // Of the three calls with an empty text, just one leaves an entry, at index 0; the "tint" call
    // then makes entry 1.
    Run(ComboHandle, TEXT("AddString"), [](FScriptCall& Call) { Call.String(TEXT("")); });
    Run(ComboHandle, TEXT("AddStringWithReserved"), [](FScriptCall& Call) { Call.String(TEXT("")).Int(1); });
    Run(ComboHandle, TEXT("AddStringWithColor"), [](FScriptCall& Call) { Call.String(TEXT("")).Struct(FColor(1, 2, 3, 4)); });
    Run(ComboHandle, TEXT("AddStringWithColor"), [](FScriptCall& Call) { Call.String(TEXT("tint")).Struct(FColor(1, 2, 3, 4)); });
    // The number -1 adds no entry, which is why the text of system string 3 lands at index 2,
    // directly after "tint".
    Run(ComboHandle, TEXT("SYS_AddString"), [](FScriptCall& Call) { Call.Int(-1); });
    Run(ComboHandle, TEXT("SYS_AddStringWithReserved"), [](FScriptCall& Call) { Call.Int(3).Int(8); });
    // Used three times: as the argument, as the expected answer for entry 3, and as a seed that is
    // not empty for an index out of range.
    TArray<FString> Extensions({TEXT("txt"), TEXT("ini")});
    Run(ComboHandle, TEXT("AddStringWithFileExt"),
        [&](FScriptCall& Call) { Call.String(TEXT("files")).Variable(Extensions); });
    Run(ComboHandle, TEXT("AddStringWithIconWithGapWithStr"), [](FScriptCall& Call) {
        Call.String(TEXT("icon")).String(TEXT("SampleUI.Tree.Leaf")).Int(2).String(TEXT("extra"));
    });
    // Eight calls, five entries: an empty text, "tint", "Three", "files" and "icon", at indexes 0
    // to 4. The index checks below depend on this order, and the ASSERT protects GetItem(1).
    ASSERT_EQ(Combo->GetNumOfItems(), 5);
    EXPECT_EQ(Combo->GetItem(1)->m_dwColor, FColor(1, 2, 3, 4).DWColor());

    const auto AtIndex = [](INT Index) { return [Index](FScriptCall& Call) { Call.Int(Index); }; };
    EXPECT_TEXT_EQ(Ask<FString>(ComboHandle, TEXT("GetString"), AtIndex(2), FString()), FString(TEXT("Three")));
    // Index 9 is past the end; the seed "x" must be replaced by an empty string, not kept.
    EXPECT_TEXT_EQ(Ask<FString>(ComboHandle, TEXT("GetString"), AtIndex(9), FString(TEXT("x"))), FString());
    EXPECT_EQ(Ask<INT>(ComboHandle, TEXT("GetReserved"), AtIndex(2), 0), 8);
    // For an index out of range the reserved value is -1, so a caller cannot tell a missing entry
    // from one that stores -1.
    EXPECT_EQ(Ask<INT>(ComboHandle, TEXT("GetReserved"), AtIndex(-1), 0), -1);
    EXPECT_TEXT_EQ(Ask<FString>(ComboHandle, TEXT("GetAdditionalString"), AtIndex(4), FString()),
                   FString(TEXT("extra")));
    EXPECT_TEXT_EQ(Ask<FString>(ComboHandle, TEXT("GetAdditionalString"), AtIndex(9), FString(TEXT("x"))), FString());
    EXPECT_TEXT_EQ(Ask<TArray<FString>>(ComboHandle, TEXT("GetFileExtInfo"), AtIndex(3), TArray<FString>()), Extensions);
    // The array starts with two elements, so zero elements afterwards means that the native
    // emptied it.
    EXPECT_TRUE(Ask<TArray<FString>>(ComboHandle, TEXT("GetFileExtInfo"), AtIndex(9), Extensions).Num() == 0);

    UUIAPI_COMBOBOX* Api = NewObject<UUIAPI_COMBOBOX>();
    // The selection is stored without being checked against the entries: 12 is kept and read back
    // although there are only five.
    Run(Api, TEXT("SetSelectedNum"), [](FScriptCall& Call) { Call.String(TEXT("Main.Combo")).Int(12); });
    EXPECT_EQ(Ask<INT>(ComboHandle, TEXT("GetSelectedNum"), [](FScriptCall&) {}, 0), 12);
    Run(ComboHandle, TEXT("Clear"));
    // Clear resets the selection to -1 as well as dropping the entries; otherwise the 12 set above
    // would still be answered.
    EXPECT_EQ(Ask<INT>(Api, TEXT("GetSelectedNum"), [](FScriptCall& Call) { Call.String(TEXT("Main.Combo")); }, 0), -1);
    EXPECT_EQ(Ask<INT>(Api, TEXT("GetNumOfItems"), [](FScriptCall& Call) { Call.String(TEXT("Main.Combo")); }, 7), 0);
    // A window that is no combo box leaves the answer as it was.
    EXPECT_EQ(Ask<INT>(Api, TEXT("GetNumOfItems"), [](FScriptCall& Call) { Call.String(TEXT("Main.Plain")); }, 7), 7);
    delete Api;
}
