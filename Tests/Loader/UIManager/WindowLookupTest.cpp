// Finding windows by dotted name, ignoring letter case, with the reports of slow and failed searches.
#include "UIManagerTest.h"

#include "Log.h"
#include "Loader/XMLUIRecords.h"

namespace
{
// Both fragments leave out the window name and the searched path, so one constant counts the
// matching reports whatever name a case looks for.
constexpr const TCHAR* SlowFromConsole = TEXT(", From Console. >>> SLOW!");
constexpr const TCHAR* NotFound = TEXT("XMLUI ERROR - Can't Find Window Name");
}

// Builds two small trees for the searches. Inventory > ItemWnd > Slot hangs from a name in the
// name map, while Stray > Loose can be reached only by searching below the root window. Which tree
// a path starts in decides whether a lookup counts as slow.
class WindowLookupTest : public UIManagerTest
{
protected:
    void SetUp() override
    {
        UIManagerTest::SetUp();
        Inventory = AddNamedWnd(TEXT("Inventory"));
        ItemWnd = AddWnd(TEXT("ItemWnd"), Inventory);
        Slot = AddWnd(TEXT("Slot"), ItemWnd);
        Stray = AddWnd(TEXT("Stray")); // under the root window, not in the name map
        Loose = AddWnd(TEXT("Loose"), Stray);
    }

    NCWnd* Inventory = nullptr;
    NCWnd* ItemWnd = nullptr;
    NCWnd* Slot = nullptr;
    NCWnd* Stray = nullptr;
    NCWnd* Loose = nullptr;
};

TEST_F(WindowLookupTest, PathsResolveSegmentBySegmentIgnoringLetterCase)
{
    struct FCase
    {
        const TCHAR* Name;
        NCWnd* Expected;
    };
    const FCase Cases[] = {
        {TEXT("inventory"), Inventory},
        {TEXT("INVENTORY.itemwnd"), ItemWnd},
        {TEXT("Inventory.ItemWnd.SLOT"), Slot},
        {TEXT("Inventory.Slot"), Slot}, // a descendant, not only a direct child
    };
    for (const FCase& Case : Cases)
    {
        // A fresh capture per round keeps the zero count below tied to the current name.
        FLogCapture Log;
        EXPECT_EQ(Manager()->GetWindowPtr(Case.Name), Case.Expected) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(Manager()->FindControl(Case.Name, nullptr, 0, 0, 1), Case.Expected);
        EXPECT_EQ(Log.Count(NAME_XMLUI), 0) << FString(Case.Name).ToUtf8();
    }
}

TEST_F(WindowLookupTest, SearchesThatLeaveTheNameMapAreReported)
{
    struct FCase
    {
        const TCHAR* Name;
        UBOOL bStrict;
        NCWnd* Expected;
        INT SlowReports;
        INT NotFoundReports;
    };
    // The two counts are exact, so a report that is doubled or dropped fails the case.
    // Inventory.Loose shows the limit of the search: Inventory comes from the name map, Loose
    // exists but lies under Stray, so the result is null with one not-found report and no slow
    // one.
    const FCase Cases[] = {
        // Not a top-level name: the root window becomes the search root, and finding it there is slow.
        {TEXT("Stray.Loose"), 0, Loose, 2, 0},
        {TEXT("ItemWnd.Slot"), 0, Slot, 2, 0},
        // Later segments are searched below the first window found only.
        {TEXT("Inventory.Loose"), 0, nullptr, 0, 1},
        {TEXT("Nowhere"), 0, nullptr, 1, 1},
        // Strict: no search below a search root.
        {TEXT("Stray.Loose"), 1, nullptr, 0, 1},
    };
    for (const FCase& Case : Cases)
    {
        FLogCapture Log;
        // The fourth argument is the strict flag. It alone turns Stray.Loose from a slow success
        // into a failure.
        EXPECT_EQ(Manager()->FindControl(Case.Name, nullptr, 0, Case.bStrict, 1), Case.Expected)
            << FString(Case.Name).ToUtf8();
        EXPECT_EQ(CountLines(Log, SlowFromConsole), Case.SlowReports) << FString(Case.Name).ToUtf8();
        EXPECT_EQ(CountLines(Log, NotFound), Case.NotFoundReports) << FString(Case.Name).ToUtf8();
    }

    FLogCapture Log;
    Manager()->FindControl(TEXT("stray.LOOSE"), nullptr, 0, 0, 1);
    // The report repeats the caller's spelling, first the segment 'stray' and then the whole path,
    // not the window's own name Stray.
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - Find Window Name : stray, From Console. >>> SLOW!('stray.LOOSE')")));
    // The segment that failed is named apart from the path: Inventory is found, so the report
    // blames 'Gone'.
    Manager()->FindControl(TEXT("Inventory.Gone"), nullptr, 0, 0, 1);
    EXPECT_TRUE(Log.Contains(
        TEXT("XMLUI ERROR - Can't Find Window Name : 'Gone', From Console. >>> Remove It!('Inventory.Gone')")));
}

TEST_F(WindowLookupTest, GetWindowPtrAsksForTheTopLevelWindowThenReports)
{
    GQvShowUIScriptDebugInfo = 1;
    FLogCapture Log;
    EXPECT_EQ(Manager()->GetWindowPtr(TEXT("Missing.Child")), nullptr);
    // The creation request carries the first segment, Missing, and not the full path.
    EXPECT_TRUE(Log.Contains(TEXT("XMLUI - Create window Name Missing ")));
    // One slow and one not-found line, although GetWindowPtr tries more than once: the first try
    // is quiet and the reports come from the later one.
    EXPECT_EQ(CountLines(Log, SlowFromConsole), 1);
    EXPECT_EQ(CountLines(Log, NotFound), 1);
    EXPECT_TRUE(Log.Contains(
        TEXT("XMLUI ERROR - Maybe incorrect WindowName or ParentName!!!! Window Name : 'Missing.Child'")));

    // Found without reports on the quiet first try.
    FLogCapture Quiet;
    // Loose is reached through the root window here too, which FindControl reports as slow in the
    // test above. Quiet starts after the reports held by Log, so its count covers this call alone.
    EXPECT_EQ(Manager()->GetWindowPtr(TEXT("stray.loose")), Loose);
    EXPECT_EQ(Quiet.Count(NAME_XMLUI), 0);

    FLogCapture Empty;
    EXPECT_EQ(Manager()->GetWindowPtr(FString()), nullptr);
    EXPECT_TRUE(Empty.Contains(TEXT("XMLUI ERROR - ControlName is NULL!! ~~~~~~~~")));
}

TEST_F(WindowLookupTest, ANameStartingWithADotIsOneTopLevelName)
{
    NCWnd* Odd = AddWnd(TEXT("Odd"));
    // Registers the window under a second name that contains dots. Splitting that name at its dots
    // would give an empty first segment, so the lookup has to take it whole, still ignoring letter
    // case.
    Manager()->AddWindow(Odd, TEXT(".Odd.Name"));
    EXPECT_EQ(Manager()->GetWindowPtr(TEXT(".odd.name")), Odd);
    FLogCapture Log;
    EXPECT_EQ(Manager()->CreateParentWindow(TEXT(".Odd.Name")), 0);
}

TEST_F(WindowLookupTest, LongPathsOfRepeatedNamesDoNotExhaustTheStack)
{
    // The path gets 100,001 segments and 1,000,009 characters. A search that called itself once
    // per segment would need that many stack frames.
    FString Path(TEXT("Inventory"));
    for (INT Index = 0; Index < 100000; ++Index)
        Path += TEXT(".Inventory");
    // A segment that names the window already reached stays on that window, so the whole path ends
    // at Inventory.
    EXPECT_EQ(Manager()->FindControl(Path, nullptr, 0, 0, 0), Inventory);
    EXPECT_EQ(Manager()->FindChildControl(Inventory, Path), Inventory);
}

TEST_F(WindowLookupTest, ChildControlsResolveInsideTheWindowFirst)
{
    // A second window called Slot makes the bare name ambiguous, so the results below depend on
    // where the search starts.
    NCWnd* Other = AddNamedWnd(TEXT("Other"));
    NCWnd* OtherSlot = AddWnd(TEXT("Slot"), Other);
    EXPECT_EQ(Manager()->FindChildControl(Inventory, TEXT("itemwnd.slot")), Slot);
    // The path may begin with the name of the start window itself.
    EXPECT_EQ(Manager()->FindChildControl(Inventory, TEXT("Inventory.ItemWnd.Slot")), Slot);
    // Other is a top-level window, yet the result is null: this search does not leave Inventory.
    EXPECT_EQ(Manager()->FindChildControl(Inventory, TEXT("Other")), nullptr);
    EXPECT_EQ(Manager()->FindChildControl(nullptr, TEXT("Slot")), nullptr);

    // Relative to a window: its top frame window first, then anywhere.
    EXPECT_EQ(Manager()->FindControlInOrder(OtherSlot, TEXT("Slot")), OtherSlot);
    EXPECT_EQ(Manager()->FindControlInOrder(Slot, TEXT("Slot")), Slot);
    // Nothing below Inventory matches Other.Slot, so the search goes on outside the frame window
    // of Slot.
    EXPECT_EQ(Manager()->FindControlInOrder(Slot, TEXT("Other.Slot")), OtherSlot);
    EXPECT_EQ(Manager()->FindControlInOrder(Slot, FString()), nullptr);
}

// A relative size measures the parent window it was given, or the live window it names, and is
// 0 x 0 without either.
TEST_F(WindowLookupTest, ARelativeSizeMeasuresItsParentOrTheNamedLiveWindow)
{
    Inventory->SetWindowSize(301.f, 40.f);
    // Factors come first, then pixel offsets. The width is 301 * 0.5 + 10 = 160.5, with the
    // fraction dropped 160; the height is 40 * 0.25 - 2 = 8.
    XMLUIRelativeSize Named(0.5f, 0.25f, 10, -2, TEXT("INVENTORY"));
    EXPECT_EQ(Named.GetWidth(), 160);
    EXPECT_EQ(Named.GetHeight(), 8);

    XMLUIRelativeSize OfParent(1.0f, 1.0f, -20, 0, FString());
    // Without a window to measure the offset is not applied either: the result is 0, not -20.
    EXPECT_EQ(OfParent.GetWidth(), 0);
    OfParent.SetParentWnd(Inventory);
    // The same object now gives 301 - 20 = 281, so the size is worked out on request and not fixed
    // at construction.
    EXPECT_EQ(OfParent.GetWidth(), 281);
    EXPECT_EQ(OfParent.GetHeight(), 40);

    // A child is no top-level name.
    XMLUIRelativeSize NotTopLevel(1.0f, 1.0f, 0, 0, TEXT("ItemWnd"));
    EXPECT_EQ(NotTopLevel.GetWidth(), 0);
    EXPECT_EQ(NotTopLevel.GetHeight(), 0);
}
