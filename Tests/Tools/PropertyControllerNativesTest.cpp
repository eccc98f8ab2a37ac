// The property grid's script handle: its natives run through the call builder as compiled script
// code runs them, on the grid of "Main" editing the check box and the report list.
#include "PropertyGridTest.h"

#include "Script.h"
#include "Handles/UPropertyControllerHandle.h"
#include "Loader/WindowHandleManager.h"

#include <functional>

namespace
{
// Drives the property grid's script natives the way compiled script calls them and compares the
// answers with the live grid, check box and list. SetUp fetches the script handle of the grid
// "Main.Grid", Show points that grid at a window through another handle, and Run and Query push
// arguments and collect results. Show has to come before rows are read or changed, because the
// rows belong to the window being shown. The tests also compare with the windows and the edit
// history, since script changes to rows must not reach either.
class PropertyControllerNativesTest : public PropertyGridTest
{
protected:
    void SetUp() override
    {
        PropertyGridTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // handle lookup would go on with no console or grid.
        if (HasFatalFailure())
            return;
        Handle = Cast<UPropertyControllerHandle>(
            WindowHandleManager::GetObj()->GetHandle(TEXT("Main.Grid"), UPropertyControllerHandle::StaticClass()));
        ASSERT_NE(Handle, nullptr);
        ASSERT_EQ(Handle->GetTargetWnd(), Grid);
    }
    // Arguments pushes the parameters in the native's declared order, and Result receives the
    // return value. The stop position must equal the end of the call, which catches a native that
    // reads too few or too many parameters. The assertion returns from Run only, so the calling
    // test carries on after a failure.
    static void Run(UObject* Self, const TCHAR* Native, const std::function<void(FScriptCall&)>& Arguments,
                    void* Result = nullptr)
    {
        FScriptCall Call;
        Arguments(Call);
        ASSERT_TRUE(Call.Run(Self, Native, Result)) << FString(Native).ToUtf8();
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << FString(Native).ToUtf8();
    }
    void Show(INT ControlType, UObject* Edited)
    {
        Run(Handle, TEXT("SetProperty"), [&](FScriptCall& Call) { Call.Int(ControlType).Object(Edited); });
    }
    // A path without a window still gives a handle, one whose target window is null; the last test
    // relies on this.
    static UWindowHandle* HandleOf(const TCHAR* Name) { return WindowHandleManager::GetObj()->GetHandle(Name, nullptr); }
    template <typename T>
    T Query(UObject* Self, const TCHAR* Native, const TCHAR* Path, T Initial)
    {
        T Value = Initial;
        Run(Self, Native, [Path](FScriptCall& Call) { Call.String(Path); }, &Value);
        return Value;
    }
    template <typename T>
    T Query(const TCHAR* Native, const TCHAR* Path, T Initial)
    {
        return Query(Handle, Native, Path, Initial);
    }

    UPropertyControllerHandle* Handle = nullptr;
};
}

TEST_F(PropertyControllerNativesTest, TheGridShowsTheWindowOfTheGivenHandleAndAnswersByPath)
{
    Show(TypeOf(TEXT("CheckBox")), HandleOf(TEXT("Main.Box")));
    EXPECT_EQ(Grid->GetTargetWindow(), Box);
    // Item types are 1 for a boolean row, 2 for an integer and 3 for a string; 0 means that no row
    // has this path.
    EXPECT_EQ(Query<INT>(TEXT("GetItemType"), TEXT("checked"), -1), 1);
    EXPECT_EQ(Query<INT>(TEXT("GetItemType"), TEXT("TitleText"), -1), 3);
    EXPECT_EQ(Query<INT>(TEXT("GetItemType"), TEXT("nothing"), -1), 0);
    EXPECT_EQ(Query<UBOOL>(TEXT("GetItemBooleanValue"), TEXT("checked"), 0), 1);
    EXPECT_EQ(Query<INT>(TEXT("GetItemIntegerValue"), TEXT("maxWidth"), -1), 70);
    // A boolean item has no integer value.
    EXPECT_EQ(Query<INT>(TEXT("GetItemIntegerValue"), TEXT("checked"), -1), 0);
    EXPECT_TEXT_EQ(Query<FString>(TEXT("GetItemStringValue"), TEXT("TitleText"), FString()), FString(TEXT("Opt")));
    EXPECT_EQ(Query<INT>(TEXT("GetGroupType"), TEXT("DefaultProperty"), -1), NCPropertyGroup::GROUP_Required);
    EXPECT_EQ(Query<INT>(TEXT("GetGroupType"), TEXT("Nothing"), -1), 0);
    EXPECT_EQ(Query<UBOOL>(TEXT("GetGroupCheck"), TEXT("DefaultProperty.Size"), 0), 1);
    EXPECT_EQ(Query<UBOOL>(TEXT("GetGroupCheck"), TEXT("Nothing"), 1), 0);
    INT Height = -1;
    // This native takes no path, so it goes through Run directly instead of Query, which pushes
    // one.
    Run(Handle, TEXT("GetPropertyHeight"), [](FScriptCall&) {}, &Height);
    EXPECT_EQ(Height, Grid->GetPropertyHeight());

    // The setters fill the rows only.
    Run(Handle, TEXT("SetItemIntegerValue"), [](FScriptCall& Call) { Call.String(TEXT("maxWidth")).Int(33); });
    Run(Handle, TEXT("SetItemBooleanValue"), [](FScriptCall& Call) { Call.String(TEXT("checked")).Bool(0); });
    Run(Handle, TEXT("SetItemStringValue"), [](FScriptCall& Call) { Call.String(TEXT("TitleText")).String(TEXT("New")); });
    EXPECT_EQ(Query<INT>(TEXT("GetItemIntegerValue"), TEXT("maxWidth"), -1), 33);
    EXPECT_EQ(Query<UBOOL>(TEXT("GetItemBooleanValue"), TEXT("checked"), 1), 0);
    EXPECT_TEXT_EQ(Query<FString>(TEXT("GetItemStringValue"), TEXT("TitleText"), FString()), FString(TEXT("New")));
    // The row now reads 33 while the check box still has its limit of 70, so the setter did not
    // write through.
    EXPECT_EQ(Box->GetMaxWidth(), 70);
    EXPECT_TRUE(Box->IsChecked());
    // The group reads its values from the window again.
    Run(Handle, TEXT("UpdatePropertyGroup"), [](FScriptCall& Call) { Call.String(TEXT("")); });
    // The box never lost its 70, so reading it again replaces the 33 that the script put into the
    // row.
    EXPECT_EQ(Query<INT>(TEXT("GetItemIntegerValue"), TEXT("maxWidth"), -1), 70);
    EXPECT_TEXT_EQ(Query<FString>(TEXT("GetItemStringValue"), TEXT("TitleText"), FString()), FString(TEXT("Opt")));
    Run(Handle, TEXT("ClearValue"), [](FScriptCall&) {});
    EXPECT_TEXT_EQ(Query<FString>(TEXT("GetItemStringValue"), TEXT("TitleText"), FString(TEXT("x"))), FString());
    // An edit by the user adds a history step; none of the script calls above may do so.
    EXPECT_EQ(History()->GetTaskCount(), 0);
}

TEST_F(PropertyControllerNativesTest, GroupNativesSelectExpandHideAddAndDelete)
{
    Show(TypeOf(TEXT("ListCtrl")), HandleOf(TEXT("Main.List")));
    Run(Handle, TEXT("SetGroupCheck"), [](FScriptCall& Call) { Call.String(TEXT("DefaultProperty.Tooltip")).Bool(1); });
    EXPECT_TRUE(Grid->GetGroupCheck(TEXT("DefaultProperty.Tooltip")));
    Run(Handle, TEXT("SetGroupExpandState"), [](FScriptCall& Call) { Call.String(TEXT("DefaultProperty")).Bool(0); });
    EXPECT_FALSE(Grid->FindPropertyGroupCtrl(TEXT("DefaultProperty"))->GetExpandState());
    Run(Handle, TEXT("SetGroupVisible"), [](FScriptCall& Call) { Call.String(TEXT("DefaultProperty")).Bool(0); });
    EXPECT_FALSE(Grid->FindPropertyGroupCtrl(TEXT("DefaultProperty"))->IsVisible());

    // The start text shows that AddGroup wrote its result, which is the short group name without
    // the instance number.
    FString Added = TEXT("untouched");
    Run(Handle, TEXT("AddGroup"), [](FScriptCall&) {}, &Added);
    EXPECT_TEXT_EQ(Added, FString(TEXT("ListColumn")));
    // The list's two columns and its filler, then the one added.
    EXPECT_TEXT_EQ(ChildRows(Grid->GetRootGroupCtrl()),
                   (TArray<FString>{TEXT("ListCtrl.DefaultProperty:hidden"), TEXT("ListCtrl.ListColumn.0"),
                                    TEXT("ListCtrl.ListColumn.1"), TEXT("ListCtrl.ListColumn.2"),
                                    TEXT("ListCtrl.ListColumn.3")}));
    Run(Handle, TEXT("DeleteGroup"), [](FScriptCall& Call) { Call.String(TEXT("ListColumn")); });
    // DeleteGroup only marks the row, which is removed at the next tick. Five child rows, the
    // hidden one included, then become four.
    Grid->GetRootGroupCtrl()->Tick(0.f);
    EXPECT_EQ(Grid->GetRootGroupCtrl()->GetChildPropertyGroupCtrlList().Num(), 4);
    // Two declared columns and the filler make three; neither the added nor the deleted row
    // changed the list itself.
    EXPECT_EQ(List->GetColumnCount(), 3);

    Run(Handle, TEXT("Clear"), [](FScriptCall&) {});
    EXPECT_EQ(Grid->GetCurrentControlType(), 0);
    EXPECT_EQ(Grid->GetTargetWindow(), nullptr);
    // Clear drops the rows at once, with no tick needed, unlike DeleteGroup.
    EXPECT_EQ(Grid->GetRootGroupCtrl()->GetChildPropertyGroupCtrlList().Num(), 0);
}

TEST_F(PropertyControllerNativesTest, AHandleWithoutItsWindowPassesNoneAndAMissingGridAnswersTheDefaults)
{
    // A handle never bound, and None, give the grid no window: it does nothing.
    UWindowHandle* Unbound = HandleOf(TEXT("Main.Nothing"));
    ASSERT_NE(Unbound, nullptr);
    // The calls below prove something only if this handle really has no window.
    ASSERT_EQ(Unbound->GetTargetWnd(), nullptr);
    Show(TypeOf(TEXT("CheckBox")), Unbound);
    Show(TypeOf(TEXT("CheckBox")), nullptr);
    // The control type was valid, yet it stays 0: without a window the whole call is dropped, type
    // included.
    EXPECT_EQ(Grid->GetCurrentControlType(), 0);
    EXPECT_EQ(Grid->GetTargetWindow(), nullptr);

    // A grid handle whose window is no grid.
    UWindowHandle* Other = WindowHandleManager::GetObj()->CreateHandle(TEXT("Main.Box"), UPropertyControllerHandle::StaticClass());
    ASSERT_NE(Other, nullptr);
    EXPECT_EQ(Query<UBOOL>(Other, TEXT("GetItemBooleanValue"), TEXT("checked"), 1), 0);
    EXPECT_EQ(Query<INT>(Other, TEXT("GetItemIntegerValue"), TEXT("maxWidth"), -1), 0);
    EXPECT_TEXT_EQ(Query<FString>(Other, TEXT("GetItemStringValue"), TEXT("TitleText"), FString(TEXT("x"))), FString());
    // Without a grid the answer is -1, whereas a grid that lacks the row answers 0.
    EXPECT_EQ(Query<INT>(Other, TEXT("GetItemType"), TEXT("checked"), -1), -1);
    INT Height = -1;
    Run(Other, TEXT("GetPropertyHeight"), [](FScriptCall&) {}, &Height);
    EXPECT_EQ(Height, 0);
}
