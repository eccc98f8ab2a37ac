// The list boxes' natives through their handles and by name, run as compiled script code runs them.
#include "ExactText.h"
#include "HandlesTest.h"

#include "FontManager.h"
#include "Handles/UListBoxHandle.h"
#include "Handles/UTextListBoxHandle.h"
#include "TextControls/NCListBox.h"

#include <string>

namespace
{
// "Main" with the list box "List", the text list box "Text" and the plain window "Plain".
class ListBoxNativesTest : public HandlesTest
{
protected:
    // Both controls get a handle of their own class, and both casts are checked before a test uses
    // them.
    void SetUp() override
    {
        HandlesTest::SetUp();
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        List = AddWnd<NCListBox>(TEXT("List"), Main, 10.f, 10.f, 200.f, 100.f);
        Text = AddWnd<NCTextListBox>(TEXT("Text"), Main, 10.f, 120.f, 200.f, 100.f);
        AddWnd(TEXT("Plain"), Main);
        ListHandle = Cast<UListBoxHandle>(HandleOf(TEXT("Main.List"), UListBoxHandle::StaticClass()));
        TextHandle = Cast<UTextListBoxHandle>(HandleOf(TEXT("Main.Text"), UTextListBoxHandle::StaticClass()));
        ASSERT_NE(ListHandle, nullptr);
        ASSERT_NE(TextHandle, nullptr);
    }

    // A left click on the row, as the pointer gives it.
    void SelectRow(INT Row)
    {
        // The click lands 5 pixels from the left edge and 2 pixels below the top of the row. For
        // row 1 of this list at (10, 10) that is x 15 and y 10 + RowHeight + 2. Row counts from
        // the top of the window, so it equals the list's own row index only while the list is not
        // scrolled.
        const INT X = static_cast<INT>(List->GetWindowRect().X) + 5;
        const INT Y = static_cast<INT>(List->GetWindowRect().Y) + Row * NCListBox::RowHeight + 2;
        List->OnLButtonDown(0, MakePointLParam(X, Y));
    }

    // For natives without arguments. The result starts as Untouched, so a default that the native
    // writes can be told from a result it left alone.
    template <typename T>
    T Selected(const TCHAR* Native, UObject* Self, const T& Untouched)
    {
        T Value = Untouched;
        Run(Self, Native, &Value);
        return Value;
    }

    NCWnd* Main = nullptr;
    NCListBox* List = nullptr;
    NCTextListBox* Text = nullptr;
    UListBoxHandle* ListHandle = nullptr;
    UTextListBoxHandle* TextHandle = nullptr;
};
}

// The list box makes its colours opaque; the text list box passes them on as given.
TEST_F(ListBoxNativesTest, RowsAreAddedWithTheirColoursAndData)
{
    // Given text alone, the row gets the default colour 0xFFDCDCDC and a Data of -1.
    Run(ListHandle, TEXT("AddString"), [](FScriptCall& Call) { Call.String(TEXT("plain")); });
    // The alpha given is 0, yet the row's colour must come out as 0xFF010203: the top byte is
    // forced to FF and red, green and blue stay 1, 2, 3.
    Run(ListHandle, TEXT("AddStringWithData"),
        [](FScriptCall& Call) { Call.String(TEXT("clear")).Struct(FColor(1, 2, 3, 0)).Int(42); });
    // Fatal because the next lines read through the row pointers.
    ASSERT_EQ(List->GetRowCount(), 2);
    EXPECT_EQ(List->GetRow(0)->Color, 0xFFDCDCDCu);
    EXPECT_EQ(List->GetRow(0)->Data, -1);
    EXPECT_EQ(List->GetRow(1)->Color, 0xFF010203u);
    EXPECT_EQ(List->GetRow(1)->Data, 42);

    // The same colour as for the list box above, but here the alpha of 0 survives as 0x00010203.
    Run(TextHandle, TEXT("AddString"),
        [](FScriptCall& Call) { Call.String(TEXT("faint")).Struct(FColor(1, 2, 3, 0)); });
    // Belongs to this test alone, which deletes it after its last call by name.
    UUIAPI_TEXTLISTBOX* Api = NewObject<UUIAPI_TEXTLISTBOX>();
    Run(Api, TEXT("AddString"),
        [](FScriptCall& Call) { Call.String(TEXT("Main.Text")).String(TEXT("named")).Struct(FColor(9, 9, 9)); });
    ASSERT_EQ(Text->GetRowCount(), 2);
    EXPECT_EQ(Text->GetRow(0)->Color, 0x00010203u);
    EXPECT_EQ(Text->GetRow(0)->Data, -1);
    EXPECT_TEXT_EQ(Text->GetRow(1)->Text, FString(TEXT("named")));
    Run(Api, TEXT("Clear"), [](FScriptCall& Call) { Call.String(TEXT("Main.Text")); });
    EXPECT_EQ(Text->GetRowCount(), 0);
    // The API's and the text handle's natives leave a plain list box alone.
    Run(Api, TEXT("Clear"), [](FScriptCall& Call) { Call.String(TEXT("Main.List")); });
    // The list is a plain list box and not a text list box, so both rows must survive a Clear that
    // names it.
    EXPECT_EQ(List->GetRowCount(), 2);
    delete Api;

    Run(ListHandle, TEXT("Clear"));
    EXPECT_EQ(List->GetRowCount(), 0);
}

// Reads the selection in three states: no row selected, a row selected, and a handle without a
// window.
TEST_F(ListBoxNativesTest, TheSelectedRowIsReadWholeOrAsItsDefaults)
{
    // 201 characters with a different one at the end, so a copy that is cut short anywhere fails
    // the comparison.
    const FString Long = FString((std::u16string(200, u'y') + u"!").c_str());
    // The rows differ in text and data, so an answer taken from row 0 instead of the selected row
    // 1 is noticed.
    Run(ListHandle, TEXT("AddStringWithData"),
        [](FScriptCall& Call) { Call.String(TEXT("first")).Struct(FColor(0, 0, 0)).Int(7); });
    Run(ListHandle, TEXT("AddStringWithData"),
        [&Long](FScriptCall& Call) { Call.String(*Long).Struct(FColor(0, 0, 0)).Int(8); });
    // Without a selection the natives do write: -1 over the 5 and an empty text over "untouched".
    // -1 is also the Data of a row added without any, so it does not by itself prove that nothing
    // is selected.
    EXPECT_EQ(Selected<INT>(TEXT("GetSelectedItemData"), ListHandle, 5), -1);
    EXPECT_TEXT_EQ(Selected<FString>(TEXT("GetSelectedString"), ListHandle, TEXT("untouched")), FString());

    SelectRow(1);
    // Checks the click helper first; if it missed the row, the two answers below would say nothing
    // about the natives.
    ASSERT_EQ(List->GetSelectedRow(), 1);
    EXPECT_EQ(Selected<INT>(TEXT("GetSelectedItemData"), ListHandle, 5), 8);
    EXPECT_TEXT_EQ(Selected<FString>(TEXT("GetSelectedString"), ListHandle, TEXT("untouched")), Long);

    // A handle without its list box answers the same defaults.
    UListBoxHandle* Missing = Cast<UListBoxHandle>(HandleOf(TEXT("Main.Nowhere"), UListBoxHandle::StaticClass()));
    ASSERT_NE(Missing, nullptr);
    EXPECT_EQ(Selected<INT>(TEXT("GetSelectedItemData"), Missing, 5), -1);
    EXPECT_TEXT_EQ(Selected<FString>(TEXT("GetSelectedString"), Missing, TEXT("untouched")), FString());
}

// Sets values through the handles and reads them back from the controls.
TEST_F(ListBoxNativesTest, OffsetsLimitsAndScrollPositionsReachTheList)
{
    Run(ListHandle, TEXT("SetDrawOffset"), [](FScriptCall& Call) { Call.Int(3).Int(4); });
    EXPECT_EQ(List->GetOffsetX(), 3);
    EXPECT_EQ(List->GetOffsetY(), 4);
    for (INT Index = 0; Index < 12; ++Index)
        Run(ListHandle, TEXT("AddString"), [](FScriptCall& Call) { Call.String(TEXT("row")); });
    // The limit is set while the list already holds 12 rows. Lowering it to 5 removes none of
    // them, but the next AddString no longer makes the list longer. The check sees just the count,
    // not whether the new row was turned away or an old one gave way.
    Run(ListHandle, TEXT("SetMaxRow"), [](FScriptCall& Call) { Call.Int(5); });
    EXPECT_EQ(List->GetRowCount(), 12);
    Run(ListHandle, TEXT("AddString"), [](FScriptCall& Call) { Call.String(TEXT("row")); });
    EXPECT_EQ(List->GetRowCount(), 12);
    Run(ListHandle, TEXT("SetListBoxScrollPosition"), [](FScriptCall& Call) { Call.Int(2); });
    EXPECT_EQ(List->GetStartRow(), 2);

    // The text list box is filled through its own method, since only its scroll native is tested
    // here.
    for (INT Index = 0; Index < 12; ++Index)
        Text->AddString(TEXT("row"), 0, -1, 0);
    Run(TextHandle, TEXT("SetTextListBoxScrollPosition"), [](FScriptCall& Call) { Call.Int(1); });
    EXPECT_EQ(Text->GetStartRow(), 1);
}

// Mode 0 keeps the list's gap, 1 takes the font's maximum height less its height plus 1, any
// other the given gap; the font keeps the gap too. An unknown font changes nothing.
TEST_F(ListBoxNativesTest, SetFontIDByNameChoosesTheLineGapByItsMode)
{
    // The font has to be created before it can be looked up by name, and the lookup is checked
    // because the expected gap is computed from it.
    UFontManager* Fonts = Engine.GetFontManager();
    Fonts->CreateFixedFont(TEXT("ListFont"), 8, 12);
    const FONTID Font = Fonts->GetFont(TEXT("ListFont"));
    ASSERT_TRUE(Font.IsValid());
    // Computed from the font's own heights so that the test does not depend on a fixed number.
    const INT FromFont = Fonts->GetMaxHeight(Font) - Fonts->GetHeight(Font) + 1;
    // The start value for the first case: mode 0 must keep this 14 and ignore the 30 it is given.
    Text->SetLineGap(14);
    // The cases build on each other and must stay in this order. Mode 0 keeps 14, mode 2 takes the
    // given 30, and leaving out the last three arguments gives the gap computed from the font, so
    // a missing mode acts as mode 1. The unknown font must then leave that gap in place and not
    // take the 99.
    const struct
    {
        const char* Label;
        // Lambdas each have a type of their own; std::function lets them share one table.
        std::function<void(FScriptCall&)> Arguments;
        INT Gap;
    } Cases[] = {
        {"mode 0", [](FScriptCall& Call) { Call.String(TEXT("ListFont")).Bool(1).Int(0).Int(30); }, 14},
        {"mode 2", [](FScriptCall& Call) { Call.String(TEXT("ListFont")).Bool(0).Int(2).Int(30); }, 30},
        {"left out", [](FScriptCall& Call) { Call.String(TEXT("ListFont")).LeaveOut().LeaveOut().LeaveOut(); },
         FromFont},
        {"unknown font", [](FScriptCall& Call) { Call.String(TEXT("NoSuchFont")).Bool(1).Int(2).Int(99); },
         FromFont},
    };
    for (const auto& Case : Cases)
    {
        Run(TextHandle, TEXT("SetFontIDByName"), Case.Arguments);
        EXPECT_EQ(Text->GetLineGap(), Case.Gap) << Case.Label;
        // Asked of ListFont in the last case too: the failed call must not have changed the gap
        // kept with it.
        EXPECT_EQ(Fonts->GetLineGap(Font), Case.Gap) << Case.Label;
    }
    // After the unknown font the control still draws with ListFont.
    EXPECT_EQ(Text->GetFontDrawInfo()->Font.Id, Font.Id);
}
