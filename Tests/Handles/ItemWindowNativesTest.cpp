// The item grid's natives through its handle and by name, run as compiled script code runs them:
// items in and out as script records, the search rules, the item members, and the answers of a
// missing window.
#include "ExactText.h"
#include "HandlesTest.h"

#include "Binding/ScriptStructsItem.h"
#include "GameData/NCInventoryManager.h"
#include "Handles/UItemWindowHandle.h"
#include "ItemWindows/NCItem.h"
#include "ItemWindows/NCItemWnd.h"

#include <functional>

namespace
{
// "Main" with the item grid "Grid" (4 columns, 3 rows of 33-pixel cells at (10, 10)) and the
// plain window "Plain".
class ItemWindowNativesTest : public HandlesTest
{
protected:
    // A fatal assertion here ends SetUp early; GoogleTest then skips the test body but still runs
    // TearDown, so the pointers not yet set must stay null.
    void SetUp() override
    {
        HandlesTest::SetUp();
        Main = AddWnd(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        // Built by hand instead of through AddWnd because the grid's constructor takes its layout
        // as arguments; Place then gives it its name, parent and rectangle.
        Grid = new NCItemWnd(4, 3, 80, 32, 32, 1, 1, 0, 0, 0, 0, 1, 0);
        Place(Grid, TEXT("Grid"), Main, 10.f, 10.f, 150.f, 100.f);
        AddWnd(TEXT("Plain"), Main);
        // The cast gives null when the handle is of another class, so the assertion below covers
        // both a missing and a wrong handle.
        Handle = Cast<UItemWindowHandle>(HandleOf(TEXT("Main.Grid"), UItemWindowHandle::StaticClass()));
        ASSERT_NE(Handle, nullptr);
        // Made by the fixture and deleted by it in TearDown. Its natives take the window's name as
        // their first argument, where the handle's natives are bound to their window.
        Api = NewObject<UUIAPI_ITEMWINDOW>();
    }

    void TearDown() override
    {
        // Api is still null if SetUp stopped at its assertion, and deleting null does nothing.
        delete Api;
        HandlesTest::TearDown();
    }

    // Reserved is -1 unless given, so that items which do not set it differ from those with a
    // Reserved of 0 or 12 in the search test. The other fields keep the record's defaults.
    static FItemInfo Info(INT ClassID, INT ServerID, INT Reserved = -1)
    {
        FItemInfo Item;
        Item.ClassID = ClassID;
        Item.ServerID = ServerID;
        Item.Reserved = Reserved;
        return Item;
    }

    // Goes through the handle's native rather than the grid's own method, so the record takes the
    // same way as a script argument. Items are appended: the first has index 0.
    void Add(const FItemInfo& Item)
    {
        Run(Handle, TEXT("AddItem"), [&](FScriptCall& Call) { Call.Struct(Item); });
    }

    // Runs a native whose result starts out as Untouched. A native that writes no answer therefore
    // gives Untouched back. Pass a value that differs from the expected answer to prove the native
    // wrote it, or expect Untouched itself to prove it did not. T is named at the call so that
    // plain literals convert to it.
    template <typename T>
    T Ask(UObject* Self, const TCHAR* Native, const std::function<void(FScriptCall&)>& Arguments, const T& Untouched)
    {
        T Value = Untouched;
        Run(Self, Native, Arguments, &Value);
        return Value;
    }

    // The start value 99 is neither an index of the three items in the search test nor the -1 of a
    // failed search, so an unwritten answer shows up as a failure.
    INT Find(const TCHAR* Native, const std::function<void(FScriptCall&)>& Arguments)
    {
        return Ask<INT>(Handle, Native, Arguments, 99);
    }

    // Of these four pointers the fixture deletes just Api itself.
    NCWnd* Main = nullptr;
    NCItemWnd* Grid = nullptr;
    UItemWindowHandle* Handle = nullptr;
    UUIAPI_ITEMWINDOW* Api = nullptr;
};
}

// Follows one grid through a chain of changes, so each step depends on the one before. The classes
// go from 57, 58, 59 to 60, 61, 59 by SetItem, to 59, 61, 60 by the swap, to 61, 60 by the delete,
// and then to none.
TEST_F(ItemWindowNativesTest, ItemsGoInAndOutAsScriptRecords)
{
    Add(Info(57, 1));
    Run(Api, TEXT("AddItem"), [](FScriptCall& Call) { Call.String(TEXT("Main.Grid")).Struct(Info(58, 2)); });
    // The faded item is an ordinary third item whose bDisabled is set, as the check on index 2
    // shows.
    Run(Handle, TEXT("AddItemWithFaded"), [](FScriptCall& Call) { Call.Struct(Info(59, 3)); });
    EXPECT_EQ(Ask<INT>(Handle, TEXT("GetItemNum"), [](FScriptCall&) {}, 0), 3);
    EXPECT_EQ(Grid->GetItem(2)->bDisabled, 1);

    // The -5 marks let the checks tell a record the native filled from one it left alone.
    FItemInfo Out = Info(-5, -5);
    // Variable hands over Out itself, so the native can write to it; Struct above passes a record
    // for reading.
    EXPECT_TRUE(Ask<UBOOL>(Handle, TEXT("GetItem"), [&](FScriptCall& Call) { Call.Int(1).Variable(Out); }, 0));
    EXPECT_EQ(Out.ClassID, 58);
    // An index equal to the count answers false and leaves the record.
    Out = Info(-5, -5);
    // Three items have the indices 0 to 2, so 3 is the first one out of range. The result starts
    // at 1 so that false has to come from the native.
    EXPECT_FALSE(Ask<UBOOL>(Handle, TEXT("GetItem"), [&](FScriptCall& Call) { Call.Int(3).Variable(Out); }, 1));
    EXPECT_EQ(Out.ClassID, -5);

    // The start values are the opposite of the expected answers: 0 for the index that exists, 1
    // for index 9, which does not.
    EXPECT_TRUE(Ask<UBOOL>(Handle, TEXT("SetItem"), [](FScriptCall& Call) { Call.Int(0).Struct(Info(60, 4)); }, 0));
    EXPECT_FALSE(Ask<UBOOL>(Handle, TEXT("SetItem"), [](FScriptCall& Call) { Call.Int(9).Struct(Info(60, 4)); }, 1));
    Run(Api, TEXT("SetItem"), [](FScriptCall& Call) { Call.String(TEXT("Main.Grid")).Int(1).Struct(Info(61, 5)); });
    EXPECT_EQ(Grid->GetItem(0)->ClassID, 60);
    EXPECT_EQ(Grid->GetItem(1)->ClassID, 61);

    // Index 1 now holds class 61 with server id 5 from the named SetItem, which is why
    // GetSelectedItem must give back a ServerID of 5.
    Run(Handle, TEXT("SetSelectedNum"), [](FScriptCall& Call) { Call.Int(1); });
    EXPECT_EQ(Ask<INT>(Api, TEXT("GetSelectedNum"), [](FScriptCall& Call) { Call.String(TEXT("Main.Grid")); }, 9), 1);
    EXPECT_TRUE(Ask<UBOOL>(Handle, TEXT("GetSelectedItem"), [&](FScriptCall& Call) { Call.Variable(Out); }, 0));
    EXPECT_EQ(Out.ServerID, 5);

    // The first swap puts class 59 at index 0 and class 60 at index 2. The second has an invalid
    // index and must do nothing; if -1 were taken as 0, class 60 would come back to index 0 and
    // the check would fail.
    Run(Handle, TEXT("SwapItems"), [](FScriptCall& Call) { Call.Int(0).Int(2); });
    Run(Handle, TEXT("SwapItems"), [](FScriptCall& Call) { Call.Int(-1).Int(2); });
    EXPECT_EQ(Grid->GetItem(0)->ClassID, 59);
    Run(Api, TEXT("DeleteItem"), [](FScriptCall& Call) { Call.String(TEXT("Main.Grid")).Int(0); });
    EXPECT_EQ(Grid->GetItemNum(), 2);
    Run(Api, TEXT("Clear"), [](FScriptCall& Call) { Call.String(TEXT("Main.Grid")); });
    EXPECT_EQ(Grid->GetItemNum(), 0);
}

// The identity rule: an id part of 0 or less is not compared; two such parts match nothing.
TEST_F(ItemWindowNativesTest, SearchesFollowTheIdentityPropertyAndReservedRules)
{
    // The search order is fixed here: index 0 is 57/7 with Reserved -1, index 1 is 57/8 with
    // Reserved 0, and index 2 is the Fire item 60/9 with Reserved 12.
    Add(Info(57, 7));
    Add(Info(57, 8, 0));
    FItemInfo Fire = Info(60, 9, 12);
    Fire.Enchanted = 3;
    Fire.AttackAttributeType = -2;
    Fire.DefenseAttributeValueFire = 40;
    Add(Fire);
    // Makes the argument builder for one id. The inner lambda copies ID because the local is gone
    // by the time Run calls it.
    const auto Id = [](INT ClassID, INT ServerID) {
        FItemID ID;
        ID.ClassID = ClassID;
        ID.ServerID = ServerID;
        return [ID](FScriptCall& Call) { Call.Struct(ID); };
    };
    const struct
    {
        // Found is the expected index. 57/0 compares the class alone and gives the first of two
        // matches, 57/8 passes over index 0 because the server id differs, and -1/8 compares the
        // server id alone. 57/9 finds nothing: both parts exist in the grid, but not on the same
        // item.
        INT ClassID, ServerID, Found;
    } Identities[] = {{57, 0, 0}, {57, 8, 1}, {0, 9, 2}, {0, 0, -1}, {57, 9, -1}, {-1, 8, 1}};
    for (const auto& Case : Identities)
        EXPECT_EQ(Find(TEXT("FindItem"), Id(Case.ClassID, Case.ServerID)), Case.Found)
            << Case.ClassID << "/" << Case.ServerID;
    // A default id finds nothing, and the native says so with -1 instead of leaving the 99.
    EXPECT_EQ(Ask<INT>(Api, TEXT("FindItem"),
                       [](FScriptCall& Call) { Call.String(TEXT("Main.Grid")).Struct(FItemID()); }, 99),
              -1);

    EXPECT_EQ(Find(TEXT("FindItemByClassID"), [](FScriptCall& Call) { Call.Int(60); }), 2);
    EXPECT_EQ(Find(TEXT("FindItemByClassID"), [](FScriptCall& Call) { Call.Int(0); }), -1);

    // The attribute type 65534 has the low 16 bits of -2.
    FItemInfo Wanted = Fire;
    // As 32-bit numbers these are 0x0000FFFE and 0xFFFFFFFE, so a comparison of the full width
    // would answer -1 here.
    Wanted.AttackAttributeType = 65534;
    EXPECT_EQ(Find(TEXT("FindItemWithAllProperty"), [&](FScriptCall& Call) { Call.Variable(Wanted); }), 2);
    // One defence value now differs by 1 while the rest still matches, which is enough to lose the
    // item.
    Wanted.DefenseAttributeValueFire = 41;
    EXPECT_EQ(Find(TEXT("FindItemWithAllProperty"), [&](FScriptCall& Call) { Call.Variable(Wanted); }), -1);

    // The argument is a 64-bit number. 12 finds the Fire item, but 0 finds nothing although the
    // item at index 1 has a Reserved of 0. The last search adds 2 to the power of 32 to 12, which
    // leaves the low 32 bits at 12; cutting the number to 32 bits would wrongly find index 2.
    EXPECT_EQ(Find(TEXT("FindItemWithReserved"), [](FScriptCall& Call) { Call.Struct(FINT64(12)); }), 2);
    EXPECT_EQ(Find(TEXT("FindItemWithReserved"), [](FScriptCall& Call) { Call.Struct(FINT64(0)); }), -1);
    EXPECT_EQ(Find(TEXT("FindItemWithReserved"), [](FScriptCall& Call) { Call.Struct(FINT64(12 + (1LL << 32))); }), -1);
}

// The grid holds a single item, so index 0 is valid and 1, 3 and 4 are not.
TEST_F(ItemWindowNativesTest, MemberNativesReachOnlyItemsThatExist)
{
    FItemInfo Skill = Info(5, 0);
    Skill.Level = 3;
    Skill.SubLevel = 2;
    Add(Skill);
    Run(Handle, TEXT("SetIconIndex"), [](FScriptCall& Call) { Call.Int(0).Int(6); });
    Run(Api, TEXT("SetToggleEffect"), [](FScriptCall& Call) { Call.String(TEXT("Main.Grid")).Int(0).Bool(1); });
    Run(Handle, TEXT("SetItemSkillDisabled"), [](FScriptCall& Call) { Call.Int(0).Int(4); });
    // Created after the three valid calls, so the one warning counted belongs to SetIconIndex on
    // index 3.
    FLogCapture Log;
    Run(Handle, TEXT("SetIconIndex"), [](FScriptCall& Call) { Call.Int(3).Int(6); });
    EXPECT_EQ(Log.Count(NAME_Warning), 1);
    const NCItem* Item = Grid->GetItem(0);
    EXPECT_EQ(Item->IconIndex, 6);
    EXPECT_EQ(Item->GetIsToggle(), 1);
    EXPECT_EQ(Ask<INT>(Handle, TEXT("GetItemSkillDisabled"), [](FScriptCall& Call) { Call.Int(0); }, 0), 4);
    // Without an item the native writes no answer: the 99 stays.
    EXPECT_EQ(Ask<INT>(Handle, TEXT("GetItemSkillDisabled"), [](FScriptCall& Call) { Call.Int(1); }, 99), 99);

    // The three results come back through variables passed by reference, in the order class,
    // level, sublevel.
    INT ClassID = -1, Level = -1, SubLevel = -1;
    Run(Handle, TEXT("GetItemIdLevel"),
        [&](FScriptCall& Call) { Call.Int(0).Variable(ClassID).Variable(Level).Variable(SubLevel); });
    EXPECT_EQ(ClassID, 5);
    EXPECT_EQ(Level, 3);
    EXPECT_EQ(SubLevel, 2);
    // Only ClassID is reset and checked for the missing index 4; the other two still hold 3 and 2
    // from the first call.
    ClassID = -1;
    Run(Handle, TEXT("GetItemIdLevel"),
        [&](FScriptCall& Call) { Call.Int(4).Variable(ClassID).Variable(Level).Variable(SubLevel); });
    EXPECT_EQ(ClassID, -1);

    // With an empty usability list the disabled marks stay.
    Grid->GetItem(0)->bDisabled = 1;
    Run(Handle, TEXT("SetItemUsability"));
    EXPECT_EQ(Grid->GetItem(0)->bDisabled, 1);
}

// The server's usability list marks the grid's items: with mode 1 the listed classes are usable
// and the others disabled, with mode 0 the other way round; an item without a class is usable.
TEST_F(ItemWindowNativesTest, TheUsabilityListMarksTheItemsOfItsClasses)
{
    // Class 0 stands for the item without a class; the server ids run from 100 to 108 so that this
    // item has one too.
    for (const INT ClassID : {3, 0, 5, 8, 1})
        Add(Info(ClassID, 100 + ClassID));
    // The second round marks the same items again without refilling the grid, so the native has to
    // clear old marks as well as set new ones.
    for (const INT Mode : {1, 0})
    {
        // The native takes no arguments and works from the list stored here. The list is unsorted
        // and holds classes 9 and 12, which the grid does not have.
        Console->GetInventoryManager()->SetItemUsability(Mode, TArray<INT>{9, 5, 3, 12});
        Run(Handle, TEXT("SetItemUsability"));
        for (INT Index = 0; Index < 5; ++Index)
        {
            const NCItem* Item = Grid->GetItem(Index);
            const bool bListed = Item->ClassID == 3 || Item->ClassID == 5;
            // With mode 1, class 3 gives !1 = 0 and class 8 gives 1; with mode 0, class 3 gives 1
            // and class 8 gives 0. Class 0 gives 0 in both rounds.
            const INT Expected = Item->ClassID <= 0 ? 0 : (bListed ? !Mode : Mode);
            EXPECT_EQ(Item->bDisabled, Expected) << "mode " << Mode << ", class " << Item->ClassID;
        }
    }
}

// Settings are made through the natives and read back from the grid, or the other way round where
// the native is the query.
TEST_F(ItemWindowNativesTest, GridSettingsPagingAndHitTestingGoThroughTheHandle)
{
    for (INT ClassID = 1; ClassID <= 10; ++ClassID)
        Add(Info(ClassID, ClassID));
    Run(Handle, TEXT("SetCol"), [](FScriptCall& Call) { Call.Int(2); });
    Run(Handle, TEXT("SetRow"), [](FScriptCall& Call) { Call.Int(2); });
    // The type is set on the grid directly, and ResizeScrollBar runs after columns, rows and type
    // are in place. Two by two cells make 4 items a page, so 10 items need 3 pages.
    Grid->SetWndType(NCItemWnd::ITEMWNDTYPE_SideButtonType);
    Run(Handle, TEXT("ResizeScrollBar"));
    EXPECT_EQ(Ask<INT>(Handle, TEXT("GetSideTypePageNum"), [](FScriptCall&) {}, 0), 3);
    // Pages count from 0: next goes from 0 to 1, and previous goes back to 0.
    Run(Handle, TEXT("PushSideTypeNextBtn"));
    EXPECT_EQ(Ask<INT>(Handle, TEXT("GetSideTypeCurPage"), [](FScriptCall&) {}, 0), 1);
    Run(Handle, TEXT("PushSideTypePrevBtn"));
    EXPECT_EQ(Ask<INT>(Handle, TEXT("GetSideTypeCurPage"), [](FScriptCall&) {}, 9), 0);
    // The point (50, 50) lies 40 pixels inside the grid on both axes. 40 / 33 gives column 1 and
    // row 1, and with 2 columns that is 1 * 2 + 1 = 3 on the first page.
    EXPECT_EQ(Ask<INT>(Handle, TEXT("GetIndexAt"),
                       [](FScriptCall& Call) { Call.Int(10 + 40).Int(10 + 40).Int(0).Int(0); }, 9),
              3);

    Run(Api, TEXT("SetFaded"), [](FScriptCall& Call) { Call.String(TEXT("Main.Grid")).Bool(1); });
    EXPECT_TRUE(Grid->IsFaded());
    Run(Api, TEXT("ShowScrollBar"), [](FScriptCall& Call) { Call.String(TEXT("Main.Grid")).Bool(0); });
    EXPECT_FALSE(Grid->IsShowScrollBar());
    Run(Handle, TEXT("SetIconDrawType"), [](FScriptCall& Call) { Call.Int(1); });
    EXPECT_EQ(Grid->GetIconDrawType(), 1);
    Grid->AddExpandTexture(FString(), 4, 4, 1);
    // No check follows this call or ClearSelect below; they are run to show that the natives are
    // found and go through.
    Run(Handle, TEXT("SetExpandItemNum"), [](FScriptCall& Call) { Call.Int(0).Int(5); });
    Run(Handle, TEXT("SetDisableTex"), [](FScriptCall& Call) { Call.String(TEXT("")); });
    EXPECT_EQ(Grid->GetDisabledTexture(), nullptr);
    Run(Handle, TEXT("ClearSelect"));
}

// The API leaves the answers of a missing or other window as they were; a handle without its
// window answers false to its item queries.
TEST_F(ItemWindowNativesTest, AMissingGridLeavesAnswersOrAnswersFalse)
{
    FItemInfo Out;
    // The first window exists but is no item grid, the second does not exist; the API must treat
    // them alike.
    for (const TCHAR* Window : {TEXT("Main.Plain"), TEXT("Main.Missing")})
    {
        // The result starts at 1, so true here means that nothing was written, not that an item
        // was found.
        EXPECT_TRUE(Ask<UBOOL>(Api, TEXT("GetItem"),
                               [&](FScriptCall& Call) { Call.String(Window).Int(0).Variable(Out); }, 1))
            << Utf8(FString(Window));
        EXPECT_EQ(Ask<INT>(Api, TEXT("GetItemNum"), [&](FScriptCall& Call) { Call.String(Window); }, 7), 7);
    }
    // A handle object is still given for a name without a window, and its natives can be run.
    UItemWindowHandle* Unbound = Cast<UItemWindowHandle>(HandleOf(TEXT("Main.Missing"), UItemWindowHandle::StaticClass()));
    ASSERT_NE(Unbound, nullptr);
    EXPECT_FALSE(Ask<UBOOL>(Unbound, TEXT("GetItem"), [&](FScriptCall& Call) { Call.Int(0).Variable(Out); }, 1));
    EXPECT_FALSE(Ask<UBOOL>(Unbound, TEXT("GetSelectedItem"), [&](FScriptCall& Call) { Call.Variable(Out); }, 1));
    EXPECT_FALSE(Ask<UBOOL>(Unbound, TEXT("SetItem"), [](FScriptCall& Call) { Call.Int(0).Struct(Info(1, 1)); }, 1));
    // GetItemNum differs from the three queries above: it writes nothing, so the 7 stays.
    EXPECT_EQ(Ask<INT>(Unbound, TEXT("GetItemNum"), [](FScriptCall&) {}, 7), 7);
}
