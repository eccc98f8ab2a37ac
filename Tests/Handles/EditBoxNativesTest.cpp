// The edit box's natives through its handle and by name, run as compiled script code runs them.
#include "ExactText.h"
#include "HandlesTest.h"

#include "Handles/UEditBoxHandle.h"
#include "Log.h"
#include "TextControls/NCAutoCompleteWnd.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCTextLinkBox.h"
#include "TextControls/TextLinkInfo.h"

namespace
{
// "Main" (a plain window) with the edit boxes "Edit" and "Listed" (with auto-completion) and
// the plain window "Plain".
class EditBoxNativesTest : public HandlesTest
{
protected:
    // The base fixture comes first because the windows and handles are made with its helpers. A
    // failed ASSERT here keeps the test body from running, so the tests use both handles without
    // checking them again.
    void SetUp() override
    {
        HandlesTest::SetUp();
        Api = NewObject<UUIAPI_EDITBOX>();
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        Edit = AddWnd<NCEditBox>(TEXT("Edit"), Main, 10.f, 10.f, 200.f, 20.f);
        // Created by hand because this box needs constructor arguments; Place then gives it its
        // name, parent and rectangle, as AddWnd does for the others.
        Listed = new NCEditBox(0, 0, 1, 0, 0, 1);
        Place(Listed, TEXT("Listed"), Main, 10.f, 40.f, 200.f, 20.f);
        AddWnd(TEXT("Plain"), Main);
        Handle = Cast<UEditBoxHandle>(HandleOf(TEXT("Main.Edit"), UEditBoxHandle::StaticClass()));
        ListedHandle = Cast<UEditBoxHandle>(HandleOf(TEXT("Main.Listed"), UEditBoxHandle::StaticClass()));
        ASSERT_NE(Handle, nullptr);
        ASSERT_NE(ListedHandle, nullptr);
    }
    void TearDown() override
    {
        // The API object is the fixture's own, so it is deleted here. The handles came from
        // HandleOf and are left alone.
        delete Api;
        HandlesTest::TearDown();
    }

    // A handle knows its window and needs no name; for the API object the window's full name has
    // to be passed.
    static FString GetString(UObject* Self, const TCHAR* Name = nullptr) { return GetStringThrough(Self, Name); }

    UUIAPI_EDITBOX* Api = nullptr;
    NCWnd* Main = nullptr;
    NCEditBox* Edit = nullptr;
    NCEditBox* Listed = nullptr;
    UEditBoxHandle* Handle = nullptr;
    UEditBoxHandle* ListedHandle = nullptr;
};
}

TEST_F(EditBoxNativesTest, SetStringReplacesAddStringAppendsAndGetStringReads)
{
    Run(Handle, TEXT("SetString"), [](FScriptCall& Call) { Call.String(TEXT("abc")); });
    Run(Handle, TEXT("AddString"), [](FScriptCall& Call) { Call.String(TEXT("de")); });
    EXPECT_TEXT_EQ(GetString(Handle), TEXT("abcde"));
    // The box still holds "abcde", so reading back just "x" shows that SetString replaces the text
    // where AddString extends it.
    Run(Handle, TEXT("SetString"), [](FScriptCall& Call) { Call.String(TEXT("x")); });
    EXPECT_TEXT_EQ(GetString(Handle), TEXT("x"));
    Run(Handle, TEXT("Clear"));
    EXPECT_TRUE(GetString(Handle).IsEmpty());

    Run(Api, TEXT("SetString"), [](FScriptCall& Call) { Call.String(TEXT("Main.Edit")).String(TEXT("by name")); });
    Run(Api, TEXT("AddString"), [](FScriptCall& Call) { Call.String(TEXT("Main.Edit")).String(TEXT("!")); });
    EXPECT_TEXT_EQ(GetString(Api, TEXT("Main.Edit")), TEXT("by name!"));
    Run(Api, TEXT("AllSelect"), [](FScriptCall& Call) { Call.String(TEXT("Main.Edit")); });
    // The selection length carries a sign: "by name!" has 8 characters, and selecting all of them
    // gives -8.
    EXPECT_EQ(Edit->GetSelectionLength(), -8);
    // The handle acts on the selection that the API made, since both reach the same box. With all
    // eight characters selected, nothing is left.
    Run(Handle, TEXT("DeleteClipBoard"));
    EXPECT_TRUE(GetString(Handle).IsEmpty());
}

TEST_F(EditBoxNativesTest, AMissingBoxOrAWindowOfAnotherClassWritesTheNamedResults)
{
    FLogCapture Log;
    EXPECT_TRUE(GetString(Api, TEXT("Main.Plain")).IsEmpty());
    EXPECT_TRUE(GetString(Api, TEXT("Main.Nowhere")).IsEmpty());
    // HandleOf gives a handle even though no window has this name, which lets the natives run
    // without a target.
    UEditBoxHandle* Missing = Cast<UEditBoxHandle>(HandleOf(TEXT("Main.Nowhere"), UEditBoxHandle::StaticClass()));
    ASSERT_NE(Missing, nullptr);
    // The first two natives write 0 when the box is missing. The third, ClearHistory, has no
    // result and must leave the variable alone.
    const TCHAR* const ZeroResults[] = {TEXT("GetMaxLength"), TEXT("IsShowCandidateBox"), TEXT("ClearHistory")};
    for (const TCHAR* Native : ZeroResults)
    {
        INT Result = 0x5A5A;
        Run(Missing, Native, &Result);
        // Comparing pointers is enough here because Native is taken from this very array.
        // ClearHistory is expected to keep 0x5A5A, the others to overwrite it with 0.
        EXPECT_EQ(Result, Native == ZeroResults[2] ? 0x5A5A : 0) << FString(Native).ToUtf8();
    }
    // Starts as true, so reading false proves that the native wrote its result.
    UBOOL Added = 1;
    Run(Missing, TEXT("AddItemToAutoCompleteHistory"), [](FScriptCall& Call) { Call.String(TEXT("x")); }, &Added);
    EXPECT_FALSE(Added);
    Run(Api, TEXT("SetString"), [](FScriptCall& Call) { Call.String(TEXT("Main.Plain")).String(TEXT("x")); });
    // Nothing in this test has written to "Edit", so an empty text shows that the string meant for
    // "Plain" did not land there.
    EXPECT_TRUE(GetString(Handle).IsEmpty());
}

TEST_F(EditBoxNativesTest, SetEditTypeTakesTheScriptsWordsAndReportsOthers)
{
    const struct
    {
        const TCHAR* Word;
        // The number that GetType answers after the word has been set.
        INT Type;
    } Cases[] = {{TEXT("number"), 3}, {TEXT("PASSWORD"), 2}, {TEXT("normal"), 0}, {TEXT("number"), 3}, {TEXT("date"), 3}};
    // The type is not reset between the cases, so each word meets the type left by the one before.
    // "PASSWORD" is accepted in capitals, and after "date" the type reads 3, as it does after
    // "number".
    for (const auto& Case : Cases)
    {
        Run(Handle, TEXT("SetEditType"), [&](FScriptCall& Call) { Call.String(Case.Word); });
        EXPECT_EQ(Edit->GetType(), Case.Type) << FString(Case.Word).ToUtf8();
    }
    FLogCapture Log;
    // An unknown word leaves the type at 3 and is logged with the box's short name, "Edit",
    // although the call named it by its full path.
    Run(Api, TEXT("SetEditType"), [](FScriptCall& Call) { Call.String(TEXT("Main.Edit")).String(TEXT("time")); });
    EXPECT_EQ(Edit->GetType(), 3);
    EXPECT_TRUE(Log.Contains(TEXT("SetEditType(Edit): unknown edit type \"time\"")));

    Run(Handle, TEXT("SetMaxLength"), [](FScriptCall& Call) { Call.Int(5); });
    // A negative length is ignored: the limit of 5 set just before stays in force.
    Run(Handle, TEXT("SetMaxLength"), [](FScriptCall& Call) { Call.Int(-3); });
    INT MaxLength = 0;
    Run(Handle, TEXT("GetMaxLength"), &MaxLength);
    EXPECT_EQ(MaxLength, 5);
    Run(Api, TEXT("SetHighLight"), [](FScriptCall& Call) { Call.String(TEXT("Main.Edit")).Bool(1); });
    EXPECT_TRUE(Edit->GetHighLight());
}

TEST_F(EditBoxNativesTest, WithTextLinksOnAnAddedItemLinkShowsItsTitleAndIsDeletedWhole)
{
    FString Link;
    // MakeTextLink writes the link's text form into Link. The 57 given here comes back below as
    // the id of the box that stands for the link.
    TextLinkInfo(TLT_ItemKind, 57, 0, TEXT("Sword"), TEXTLINK_Link, 0).MakeTextLink(Link, 1);
    // Text links are switched on first, so that the box already handles them when AddString brings
    // the link.
    Run(Handle, TEXT("SetEnableTextLink"), [](FScriptCall& Call) { Call.Bool(1); });
    EXPECT_TRUE(Edit->IsEnableTextLink());
    Run(Handle, TEXT("SetString"), [](FScriptCall& Call) { Call.String(TEXT("get ")); });
    Run(Handle, TEXT("AddString"), [&Link](FScriptCall& Call) { Call.String(*Link); });
    // The box keeps two views of its text: the shown one has just the link's title, while
    // GetString returns the full link text.
    EXPECT_TEXT_EQ(Edit->GetForeString(), TEXT("get Sword"));
    EXPECT_TEXT_EQ(GetString(Handle), TEXT("get ") + Link) << "the script reads the link back whole";
    // Checked before item 1 is fetched: the added link is an item of its own, after the one for
    // the text in front of it.
    ASSERT_EQ(Edit->GetForeLink().GetItemCount(), 2);
    NCTextLinkBox* Box = Edit->GetForeLink().GetItem(1)->GetTextLink();
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->GetParentWnd(), Edit);
    EXPECT_EQ(Box->GetID(), 57);

    // The link counts as one unit, so a single Backspace removes it all and leaves "get " with its
    // trailing space.
    Run(Handle, TEXT("SimulateBackspace"));
    EXPECT_TEXT_EQ(GetString(Handle), TEXT("get ")) << "one Backspace takes the whole link";
}

TEST_F(EditBoxNativesTest, TheAutoCompleteNativesActOnlyOnABoxWithItsList)
{
    NCAutoCompleteWnd* List = Listed->GetAutoCompleteWnd();
    ASSERT_NE(List, nullptr);
    // The result starts at 7, which is neither of the expected answers, so a native that writes
    // nothing fails both the 0 and the 1 checks.
    auto RunBool = [](UEditBoxHandle* Self, const TCHAR* Native, const std::function<void(FScriptCall&)>& Args) {
        UBOOL Result = 7;
        Run(Self, Native, Args, &Result);
        return Result;
    };
    auto Text = [](const TCHAR* Value) { return [Value](FScriptCall& Call) { Call.String(Value); }; };
    EXPECT_EQ(RunBool(ListedHandle, TEXT("AddItemToAutoCompleteHistory"), Text(TEXT("kim"))), 1u);
    // "KIM" is refused because "kim" is already in the history: entries that differ only in case
    // count as duplicates.
    EXPECT_EQ(RunBool(ListedHandle, TEXT("AddItemToAutoCompleteHistory"), Text(TEXT("KIM"))), 0u);
    EXPECT_EQ(RunBool(Handle, TEXT("AddItemToAutoCompleteHistory"), Text(TEXT("kim"))), 0u) << "no list";
    EXPECT_EQ(RunBool(ListedHandle, TEXT("AddNameToAdditionalSearchList"),
                      [](FScriptCall& Call) { Call.String(TEXT("lee")).Int(4); }),
              1u);
    // "lee" was added under 4, so deleting it under 9 finds nothing and answers 0.
    EXPECT_EQ(RunBool(ListedHandle, TEXT("DeleteNameFromAdditionalSearchList"),
                      [](FScriptCall& Call) { Call.String(TEXT("lee")).Int(9); }),
              0u);
    // Stays empty on purpose. List 4 still holds "lee" at this point, so finding no items
    // afterwards shows that filling replaces the old contents.
    TArray<FString> Names;
    EXPECT_EQ(RunBool(ListedHandle, TEXT("FillAdditionalSearchList"),
                      [&Names](FScriptCall& Call) { Call.Variable(Names).Int(4); }),
              1u);
    // Guards the index 0 below. A count of 1 also shows that the failed deletion under 9 has not
    // created a second list.
    ASSERT_EQ(List->GetSearchLists().Num(), 1);
    EXPECT_EQ(List->GetSearchLists()[0].ItemList.Num(), 0) << "an empty array leaves an empty list";
    // Clearing takes away the list itself and not just its items: the count falls from 1 to 0.
    EXPECT_EQ(RunBool(ListedHandle, TEXT("ClearAdditionalSearchList"), [](FScriptCall& Call) { Call.Int(4); }), 1u);
    EXPECT_EQ(List->GetSearchLists().Num(), 0);
    Run(ListedHandle, TEXT("SetDownList"), [](FScriptCall& Call) { Call.Bool(0); });
    EXPECT_FALSE(List->IsDownList());
    // The history still holds "kim" from the first step, so there is an entry for this call to
    // remove.
    Run(ListedHandle, TEXT("ClearHistory"));
    EXPECT_EQ(List->GetHistory().Num(), 0);
}

TEST_F(EditBoxNativesTest, TheHandlesBackspaceGoesStraightToTheKeysTheAPIsThroughTheWindow)
{
    Edit->SetString(TEXT("abc"));
    Run(Handle, TEXT("SimulateBackspace"));
    EXPECT_TEXT_EQ(GetString(Handle), TEXT("ab")) << "even without the focus";
    Run(Api, TEXT("SimulateBackspace"), [](FScriptCall& Call) { Call.String(TEXT("Main.Edit")); });
    EXPECT_TEXT_EQ(GetString(Handle), TEXT("ab")) << "the key handling wants the focus";
    // Nothing but the focus differs from the API call before, so the step from "ab" to "a" is due
    // to it.
    Edit->SetFocus();
    Run(Api, TEXT("SimulateBackspace"), [](FScriptCall& Call) { Call.String(TEXT("Main.Edit")); });
    EXPECT_TEXT_EQ(GetString(Handle), TEXT("a"));
}
