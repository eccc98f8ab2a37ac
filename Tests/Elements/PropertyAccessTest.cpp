// The UI editor's property access: the property groups' path handling and modes, and the rows of
// the base element and of the window element on a live window.
#include "PropertyRowsTest.h"

#include "Controls/NCFrameWnd.h"
#include "Elements/XMLWindowData.h"
#include "Window/NCEditorInfo.h"

namespace
{
// Drives the editor's property rows against a live window and checks both the answers and the
// window's own state. The setup defines a window inside "Main", then pairs the definition of
// "Main" with the live inner window; the rows act on the control that is passed in, so the two
// need not belong together. Reads and writes go through the shared row helper, while the group
// calls are made directly on the definition with the control's name in front of the path. Changes
// stay on the same window for the rest of a test.
class PropertyAccessTest : public PropertyRowsTest
{
protected:
    void SetUp() override
    {
        // The base setup has to run first, since the element is defined in the store it prepares.
        PropertyRowsTest::SetUp();
        Define(Element("Window", "Inner", ""));
        Data = dynamic_cast<XMLWindowData*>(Store().GetData(TEXT("Main"), nullptr));
        // A fatal failure during the setup keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(Data, nullptr);
        Inner = Created<NCFrameWnd>(TEXT("Inner"));
        ASSERT_NE(Inner, nullptr);
        // The helper receives the two pointers, so this comes after both are known to be set.
        Rows = FRows{Data, Inner};
    }

    NUIEditorPropertyValue Read(const TCHAR* Path, UBOOL* Answer = nullptr) const { return Rows.Read(Path, Answer); }
    UBOOL Write(const TCHAR* Path, INT Number, const TCHAR* Text = TEXT("")) const
    {
        return Rows.Write(Path, Number, Text);
    }

    FRows Rows;
    XMLWindowData* Data = nullptr;
    NCFrameWnd* Inner = nullptr;
};
}

TEST_F(PropertyAccessTest, TheGroupCallsCutTheControlNameAndAnswerOnlyHandledPaths)
{
    // The first part of a path is the control's name and is cut off. "Inner" alone leaves no
    // property, and "Default" is not accepted as a short form of "DefaultProperty". A missing
    // control, an empty path and an unknown row are answered with 0.
    NUIEditorPropertyValue Value;
    EXPECT_TRUE(Data->GetProperty(Inner, TEXT("Inner.DefaultProperty"), Value));
    EXPECT_FALSE(Data->GetProperty(Inner, TEXT("Inner.Default"), Value));
    EXPECT_FALSE(Data->SetProperty(Inner, TEXT("Inner"), Value));
    EXPECT_FALSE(Data->GetProperty(nullptr, TEXT("Inner.DefaultProperty"), Value));
    EXPECT_FALSE(Data->CheckPropertyGroup(Inner, TEXT("")));
    EXPECT_FALSE(Data->GetProperty(Inner, TEXT("Inner.DefaultProperty.Nothing"), Value));
    // The first turn writes to the group and the second checks it. Both are answered as handled.
    for (const UBOOL bCheck : {0, 1})
    {
        EXPECT_TRUE(bCheck ? Data->CheckPropertyGroup(Inner, TEXT("Inner.WorkingConfiguration"))
                           : Write(TEXT("WorkingConfiguration"), 5));
    }

    // A read clears the value first; a delete request answers as a read and removes nothing.
    Value.Text = TEXT("Stale");
    // The value is filled with leftovers first, because a fresh one would be empty even if the
    // failing read never cleared it.
    Value.bDefault = 1;
    EXPECT_FALSE(Data->GetProperty(Inner, TEXT("Inner.DefaultProperty.Tooltip.text"), Value));
    EXPECT_TRUE(Value.Text.IsEmpty());
    EXPECT_EQ(Value.bDefault, 0);
    EXPECT_FALSE(Data->CheckPropertyGroup(Inner, TEXT("Inner.DefaultProperty.Tooltip")));
    // The tooltip group exists only once the window has a tooltip type, which is why the same
    // check fails before this line and succeeds after it.
    Inner->SetTooltipType(TEXT("Text"));
    EXPECT_TRUE(Data->CheckPropertyGroup(Inner, TEXT("Inner.DefaultProperty.Tooltip")));
    EXPECT_TRUE(Data->DeletePropertyGroup(Inner, TEXT("Inner.DefaultProperty.Tooltip")));
    EXPECT_TEXT_EQ(Inner->GetTooltipType(), TEXT("Text"));
}

TEST_F(PropertyAccessTest, EveryNumberRowReadsBackWhatWasWritten)
{
    static const TCHAR* const Paths[] = {
        TEXT("DefaultProperty.Size.AbsoluteSize.width"), TEXT("DefaultProperty.Size.AbsoluteSize.height"),
        TEXT("DefaultProperty.Position.offsetX"),        TEXT("DefaultProperty.Position.offsetY"),
        TEXT("DefaultProperty.Position.anchored"),       TEXT("DefaultProperty.Tooltip.appearanceTime"),
        TEXT("DefaultProperty.alwaysOnTop"),             TEXT("DefaultProperty.alwaysOnBack"),
        TEXT("DefaultProperty.virtual"),                 TEXT("alwaysFullAlpha"),
        TEXT("stuckable"),                               TEXT("draggable"),
        TEXT("hookKeyInput"),                            TEXT("savePosition"),
        TEXT("saveSize"),                                TEXT("UseParentClipRect"),
        TEXT("ShowInArena"),                             TEXT("hidden"),
    };
    for (const TCHAR* Path : Paths)
    {
        SCOPED_TRACE(FString(Path).ToUtf8());
        // The number written is the opposite of the one held: 0 becomes 1, and anything else
        // becomes 0. A row that ignored the write would then read back the old number and fail,
        // which a fixed number might hide.
        const INT Number = Read(Path).Number ? 0 : 1;
        EXPECT_TRUE(Write(Path, Number));
        UBOOL Answer = 0;
        // Number and answer are checked apart, since a row that is not handled could still leave a
        // matching 0 in the value.
        EXPECT_EQ(Read(Path, &Answer).Number, Number);
        EXPECT_TRUE(Answer);
    }
}

TEST_F(PropertyAccessTest, EveryTextRowReadsBackWhatWasWritten)
{
    static const TCHAR* const Paths[] = {
        TEXT("DefaultProperty.Tooltip.type"), TEXT("DefaultProperty.TabOrder.preOrder"),
        TEXT("DefaultProperty.TabOrder.postOrder"), TEXT("DefaultProperty.extends"),
        TEXT("parent"), TEXT("script"), TEXT("state"),
    };
    for (const TCHAR* Path : Paths)
    {
        SCOPED_TRACE(FString(Path).ToUtf8());
        EXPECT_TRUE(Write(Path, 0, TEXT("Written")));
        EXPECT_TEXT_EQ(Read(Path).Text, TEXT("Written"));
    }
    // The tab order group is present now because the loop has written both of its rows.
    EXPECT_TRUE(Data->CheckPropertyGroup(Inner, TEXT("Inner.DefaultProperty.TabOrder")));
}

TEST_F(PropertyAccessTest, TheStyleRowsActOnTheWindowsStyleBits)
{
    // "hidden" works against the style bit: 1 clears NCWS_ShownByDefault and 0 sets it again. The
    // editor info keeps the number as well, so both have to change together.
    EXPECT_TRUE(Write(TEXT("hidden"), 1));
    EXPECT_FALSE(Inner->HasWindowStyle(NCWS_ShownByDefault));
    EXPECT_EQ(Inner->GetEditorInfo()->Hidden, 1);
    EXPECT_TRUE(Write(TEXT("hidden"), 0));
    EXPECT_TRUE(Inner->HasWindowStyle(NCWS_ShownByDefault));
    EXPECT_TRUE(Write(TEXT("DefaultProperty.alwaysOnTop"), 1));
    EXPECT_TRUE(Inner->HasWindowStyle(NCWS_AlwaysOnTop));
}

TEST_F(PropertyAccessTest, ARelativeRateKeepsTheOtherValuesAndAnAbsoluteSizeDropsIt)
{
    // The rates are fractions on the window and percentages in the rows, so 0.5 reads as 50 and a
    // written 25 becomes 0.25.
    Inner->SetWindowSizeRel(0.5f, 0.4f, 3, 4, nullptr);
    EXPECT_EQ(Read(TEXT("DefaultProperty.Size.RelativeSize.widthRate")).Number, 50);
    EXPECT_TRUE(Data->CheckPropertyGroup(Inner, TEXT("Inner.DefaultProperty.Size.RelativeSize")));
    // A window has either a relative or an absolute size, and only the group in use answers the
    // check.
    EXPECT_FALSE(Data->CheckPropertyGroup(Inner, TEXT("Inner.DefaultProperty.Size.AbsoluteSize")));

    EXPECT_TRUE(Write(TEXT("DefaultProperty.Size.RelativeSize.widthRate"), 25));
    FLOAT Rates[2];
    INT Offsets[2];
    // Window sizes are set with all four values at once, so writing one rate has to fetch the
    // other three and pass them on. The second rate and the offsets 3 and 4 must come back
    // untouched.
    Inner->GetWindowSizeRel(Rates[0], Rates[1], Offsets[0], Offsets[1]);
    EXPECT_FLOAT_EQ(Rates[0], 0.25f);
    EXPECT_FLOAT_EQ(Rates[1], 0.4f);
    EXPECT_EQ(Offsets[0], 3);
    EXPECT_EQ(Offsets[1], 4);

    // Writing one absolute side is enough to end the relative size, and the rates are gone with
    // it.
    EXPECT_TRUE(Write(TEXT("DefaultProperty.Size.AbsoluteSize.width"), 60));
    EXPECT_FALSE(Data->CheckPropertyGroup(Inner, TEXT("Inner.DefaultProperty.Size.RelativeSize")));
    EXPECT_FLOAT_EQ(Inner->GetWindowRect().Width, 60.f);
}

TEST_F(PropertyAccessTest, AnchorPointsFallBackAndMarkTheirDefaults)
{
    NCEditorInfo& Info = *Inner->GetEditorInfo();
    // The same number is put in both fields to show that their defaults differ: 5 is the default
    // of the anchor point but not of the relative point.
    Info.AnchorPoint = Info.RelativePoint = 5;
    EXPECT_TRUE(Read(TEXT("DefaultProperty.Position.anchorPoint")).bDefault);
    EXPECT_FALSE(Read(TEXT("DefaultProperty.Position.relativePoint")).bDefault);

    // An unknown name is still answered as handled and stores 1, "TopLeft". For the relative point
    // that is also its default; for the anchor point it is not, as its default is 5.
    EXPECT_TRUE(Write(TEXT("DefaultProperty.Position.relativePoint"), 0, TEXT("NoSuchAnchor")));
    EXPECT_EQ(Info.RelativePoint, 1);
    EXPECT_TRUE(Write(TEXT("DefaultProperty.Position.anchorPoint"), 0, TEXT("NoSuchAnchor")));
    EXPECT_EQ(Info.AnchorPoint, 1);
    EXPECT_TRUE(Read(TEXT("DefaultProperty.Position.relativePoint")).bDefault);
    EXPECT_TEXT_EQ(Read(TEXT("DefaultProperty.Position.relativePoint")).Text, TEXT("TopLeft"));

    // The name "Worksheet" is held in the editor info but reads back as empty text, so an empty
    // answer does not mean that the field is empty.
    Info.RelativeTo = TEXT("Worksheet");
    EXPECT_TRUE(Read(TEXT("DefaultProperty.Position.relativeTo")).Text.IsEmpty());
}

TEST_F(PropertyAccessTest, RenamingFollowsTheRegistryAndRowsNeedingAFrameWindowAnswerNothingWithout)
{
    EXPECT_TRUE(Write(TEXT("DefaultProperty.name"), 0, TEXT("Renamed")));
    // The name is read from the window itself as well as through the row, so a rename kept only on
    // the editor's side would fail.
    EXPECT_TEXT_EQ(Inner->GetWindowName(), TEXT("Renamed"));
    EXPECT_TEXT_EQ(Read(TEXT("DefaultProperty.name")).Text, TEXT("Renamed"));

    // This is a bare window of the base class, not a frame window. The definition stays the same,
    // so the two answers below differ only by what each row needs from the control.
    NCWnd Plain;
    NUIEditorPropertyValue Value;
    EXPECT_FALSE(Data->GetProperty(&Plain, TEXT("Plain.ShowInArena"), Value));
    EXPECT_TRUE(Data->GetProperty(&Plain, TEXT("Plain.stuckable"), Value));
}
