/*
 * Checks the global callbacks that act on windows, the cursor, the UI state and item tooltips,
 * called from one window's movie and often aimed at another window. The fixture adds two targets
 * to the caller: "Inventory", a plain window the XML UI manager knows by name, and "Bag", a second
 * Flash window. The tests send script values through the movie's external call, then read the
 * effect from the windows, the unload queue, the cursor, the recorded events or the callback's own
 * answer. Refused arguments are followed by a look at the state, to show that nothing changed.
 */
#include "GlobalDelegateTest.h"

#include "ItemData.h"
#include "ItemRecords.h"
#include "Time.h"
#include "UIEventRecorder.h"

#include "GameData/NCInventoryManager.h"
#include "Loader/XMLUIManager.h"
#include "Window/NCObject.h"
#include "Window/NCVirtualWndMain.h"
#include "Window/UIEventIDs.h"

#include <cmath>

#include <limits>

using Scaleform::GFx::Value;

namespace
{
// With an XML-UI window "Inventory" and a second Flash window "Bag", both shown.
class FGlobalWindowsTest : public FGlobalDelegateTest
{
protected:
    void SetUp() override
    {
        FGlobalDelegateTest::SetUp();
        Inventory = new NCWnd;
        Inventory->SetWindowName(TEXT("Inventory"), 0);
        ASSERT_NE(Root()->RegisterChildWindow(Inventory, NCWS_Shown), nullptr);
        // The window is entered twice, as a child of the root and by name in the XML UI manager,
        // and TearDown has to undo both.
        XMLUIManager::GetObj()->AddWindow(Inventory, TEXT("Inventory"));
        WriteMovie(TEXT("Bag"));
        Bag = NewWindow(TEXT("Bag"));
        Bag->ShowWindow();
        Journal().Empty();
    }
    void TearDown() override
    {
        // The lock is reached through a static call and not through the console, so a test that
        // stops while the rotate cursor is set must not hand it on to the next test.
        NCObject::ClearDragCursorLock();
        // The fixture made this window and deletes it, so both entries have to go first; otherwise
        // the manager and the root would be left with a pointer to a freed window.
        XMLUIManager::GetObj()->RemoveWindow(TEXT("Inventory"));
        Root()->UnRegisterChildWindow(Inventory->GetHandle());
        delete Inventory;
        FGlobalDelegateTest::TearDown();
    }
    INT Cursor() const { return Console->GetVirtualWndMain()->GetCurrentCursor(); }

    NCWnd* Inventory = nullptr;
    GFxFlashWnd* Bag = nullptr;
};
}

// The unload queue tells the two kinds of window apart: closing "Inventory" with unload hides it
// and leaves the queue empty, while "Bag" is hidden and queued.
TEST_F(FGlobalWindowsTest, ClosingByNameHidesAnXmlWindowAndQueuesOnlyFlashMovies)
{
    Call("CloseUIWithUnload", {Value(TEXT("Inventory"))});
    EXPECT_FALSE(Inventory->IsShowWindow(0));
    EXPECT_EQ(0, Manager()->GetUnloadQueue().Num());

    Call("CloseUI", {Value(TEXT("Bag")), Value(1)});
    EXPECT_TRUE(Bag->IsShowWindow(0)) << "two arguments close nothing";
    Call("CloseUI", {Value(3)});
    EXPECT_TRUE(Bag->IsShowWindow(0));

    Call("CloseUIWithUnload", {Value(TEXT("Bag"))});
    EXPECT_FALSE(Bag->IsShowWindow(0));
    ASSERT_EQ(1, Manager()->GetUnloadQueue().Num());
    EXPECT_EQ(Bag, Manager()->GetUnloadQueue()[0]);

    // Without a name the call closes the window whose movie made it. Plain CloseUI queues nothing,
    // so the count stays at the one entry "Bag" left.
    Call("CloseUI");
    EXPECT_FALSE(Caller->IsShowWindow(0));
    EXPECT_EQ(1, Manager()->GetUnloadQueue().Num());
}

TEST_F(FGlobalWindowsTest, ShowingAndAskingFindXmlWindowsFirst)
{
    Inventory->HideWindow();
    Bag->HideWindow();
    Caller->HideWindow();
    // The rows are one script and depend on their order: each IsShowWindow row reads what the rows
    // above it did. "Bag" still answers FALSE after the two refused ShowWindow calls and TRUE once
    // it is named alone. The row with no arguments shows the caller, which the last row confirms.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {"IsShowWindow", {Value(TEXT("Inventory"))}, TEXT("FALSE")},
        {"ShowWindow", {Value(TEXT("Inventory")), Value(TEXT("Bag"))}, TEXT("none")},
        {"ShowWindow", {Value(5)}, TEXT("none")},
        {"IsShowWindow", {Value(TEXT("Bag"))}, TEXT("FALSE")},
        {"ShowWindow", {Value(TEXT("Inventory"))}, TEXT("none")},
        {"IsShowWindow", {Value(TEXT("Inventory"))}, TEXT("TRUE")},
        {"ShowWindow", {Value("Bag")}, TEXT("none")},
        {"IsShowWindow", {Value(TEXT("Bag"))}, TEXT("TRUE")},
        {"IsShowWindow", {Value(TEXT("Nowhere"))}, TEXT("FALSE")},
        {"IsShowWindow", {}, TEXT("none")},
        {"IsShowWindow", {Value(1)}, TEXT("none")},
        {"ShowWindow", {}, TEXT("none")},
        {"IsShowWindow", {Value(TEXT("Caller"))}, TEXT("TRUE")},
    };
    for (const auto& Case : Cases)
    {
        Value Result;
        const bool bAnswered =
            Caller->GetMovie()->CallExternal(Case.Name, Case.Args.data(), static_cast<UINT>(Case.Args.size()), &Result);
        EXPECT_TEXT_EQ(bAnswered ? GFxValueToString(Result, false, true) : FString(TEXT("none")), FString(Case.Answer))
            << Case.Name;
    }
}

TEST_F(FGlobalWindowsTest, AnchorPointsPlaceTheNamedWindowOnTheScreen)
{
    // Points 1 to 9 run left to right, then top to bottom, in a grid of three by three. Point 5 is
    // the middle at 412, 334, and point 9 is twice that, 824, 668. A fraction is cut off, so 6.7
    // counts as 6: third column, second row, hence 824, 334. Infinity has to be refused before it
    // is turned into an integer, as C++ does not define that conversion.
    const struct
    {
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {{Value(TEXT("Bag")), Value(5)}, TEXT("{X=412.000000,Y=334.000000}")},
        {{Value(TEXT("Bag")), Value(1)}, TEXT("{X=0.000000,Y=0.000000}")},
        {{Value(TEXT("Bag")), Value(9)}, TEXT("{X=824.000000,Y=668.000000}")},
        {{Value(TEXT("Bag")), Value(6.7)}, TEXT("{X=824.000000,Y=334.000000}")},
        {{Value(TEXT("Bag")), Value(0)}, TEXT("none")},
        {{Value(TEXT("Bag")), Value(10)}, TEXT("none")},
        {{Value(TEXT("Bag")), Value(std::numeric_limits<DOUBLE>::infinity())}, TEXT("none")},
        {{Value(TEXT("Nowhere")), Value(5)}, TEXT("none")},
        {{Value(TEXT("Bag"))}, TEXT("none")},
        {{Value(TEXT("Bag")), Value(5), Value(5)}, TEXT("none")},
    };
    for (const auto& Case : Cases)
    {
        Value Result;
        const bool bAnswered = Caller->GetMovie()->CallExternal("GetAnchorPointFromWindow", Case.Args.data(),
                                                                static_cast<UINT>(Case.Args.size()), &Result);
        EXPECT_TEXT_EQ(bAnswered ? GFxValueToString(Result, false, true) : FString(TEXT("none")), FString(Case.Answer));
    }
    // An unknown window is answered with FALSE here, whereas the anchor point call above gives no
    // answer for one.
    EXPECT_TEXT_EQ(Call("IsAnchored", {Value(TEXT("Nowhere"))}), FString(TEXT("FALSE")));
    EXPECT_TEXT_EQ(Call("IsSavedInfo", {Value(TEXT("Bag"))}), FString(TEXT("FALSE")));
}

TEST_F(FGlobalWindowsTest, TheRotateCursorHoldsUntilItIsUnset)
{
    Call("SetRotateCursor");
    EXPECT_EQ(6, Cursor());
    Console->SetQvCursor(2, nullptr, nullptr);
    EXPECT_EQ(6, Cursor()) << "locked";
    Call("UnsetRotateCursor");
    EXPECT_EQ(0, Cursor());
    // Setting a cursor works again only because the unset call dropped the lock as well as putting
    // cursor 0 back.
    Call("SetRotateCursor", {Value(3)});
    EXPECT_EQ(3, Cursor());
    Call("UnsetRotateCursor");
    Call("SetRotateCursor", {Value(TEXT("3"))});
    EXPECT_EQ(0, Cursor()) << "a cursor that is not a number sets nothing";
}

TEST_F(FGlobalWindowsTest, StateAndFlagsOfTheCallingWindow)
{
    ++GTicks; // a frame after the one that started the console
    Call("SetUIState", {Value(TEXT("GamingState"))});
    EXPECT_TEXT_EQ(Call("GetUIState"), FString(TEXT("GAMINGSTATE")));
    // The tick moves on once more so that the second argument, and not a second change within one
    // frame, is what keeps the state as it was.
    ++GTicks;
    Call("SetUIState", {Value(TEXT("LoginState")), Value(1)});
    EXPECT_TEXT_EQ(Call("GetUIState"), FString(TEXT("GAMINGSTATE")));

    EXPECT_FALSE(Bag->IsClosingOnESC());
    Call("SetClosingOnESC", {Value(TEXT("Bag"))});
    EXPECT_TRUE(Bag->IsClosingOnESC());
}

TEST_F(FGlobalWindowsTest, ItemTooltipsShowThePlayersItemElseTheItemOfTheClass)
{
    // Items 100 and 101 share one record, so only the class id in a request tells which of them
    // was shown. The player owns server id 8, which is of class 101.
    FQvItemDataBase Cap;
    Cap.ItemKind = QVITEM_Armor;
    Cap.Name = TEXT("Cap");
    GQvItemData->SetItemData(100, Cap);
    GQvItemData->SetItemData(101, Cap);
    ItemSlotRecord Letter;
    Letter.ServerID = 8;
    Letter.ClassID = 101;
    Console->GetInventoryManager()->AddQuestItem(Letter);
    FUIEventRecorder Events;
    Events.Listen({TooltipRequestEvent});
    const auto Show = [this](INT ClassID, const Value& ServerID, std::vector<Value> Tail = {Value(TEXT("Inventory"))}) {
        std::vector<Value> Args = {Value(1), Value(2), Value(3), Value(4), Value(ClassID), ServerID};
        Args.insert(Args.end(), Tail.begin(), Tail.end());
        Call("ShowItemToolTip", Args);
    };

    // Server id 8 is found, so its own class 101 wins over the 100 passed in. Server id 0 means no
    // owned item, and class 100 is shown. The others request nothing: no ids at all, an owned item
    // that does not exist (9, with no falling back to the class), a class without a record, NaN, a
    // server id given as text, and a missing seventh argument.
    Show(100, Value(8));
    Show(100, Value(0));
    Show(0, Value(0));
    Show(100, Value(9));
    Show(102, Value(0));
    Show(100, Value(std::nan("")));
    Show(100, Value(TEXT("8")));
    Show(100, Value(8), {});
    Call("ShowItemToolTip", {Value(1), Value(2), Value(3), Value(TEXT("4")), Value(100), Value(8), Value(TEXT("x"))});
    const TArray<FString> Requests = Events.Params(TooltipRequestEvent);
    ASSERT_EQ(Requests.Num(), 2) << "the quest item, then the class's item; nothing else";
    EXPECT_NE(Requests[0].InStr(TEXT("ServerID=8")), INDEX_NONE) << Utf8(Requests[0]);
    EXPECT_NE(Requests[0].InStr(TEXT("ClassID=101")), INDEX_NONE) << Utf8(Requests[0]);
    EXPECT_NE(Requests[1].InStr(TEXT("ClassID=100")), INDEX_NONE) << Utf8(Requests[1]);
    // The item table is global, so the records added here would otherwise be seen by later tests.
    GQvItemData->Clear();
}
