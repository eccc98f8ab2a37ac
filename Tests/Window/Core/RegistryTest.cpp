/*
 * Exercises the window manager: its registry of handles, the top-level, modal, captured and
 * stuckable lists, and the search for the window under a point. The root is the first top-level
 * window, and further ones are registered straight with the manager under a null parent, after
 * which the caller stores the returned handle in the window. The lists hold plain handle pointers,
 * so much of the checking is that an unregistered window leaves each of them. The limit tests
 * build a manager of their own without a console, while the others use the shared fixture.
 */
#include "WindowCoreTest.h"

#include <memory>
#include <vector>

using RootWindowTest = WindowCoreTest;

TEST_F(RootWindowTest, ConsoleIsTheFirstTopLevelWindow)
{
    NCWndHandle* Handle = Root->GetHandle();
    ASSERT_NE(Handle, nullptr);
    ASSERT_EQ(Main->GetTopLevelList().Num(), 1);
    EXPECT_EQ(Main->GetTopLevelList()[0], Handle);
    EXPECT_TRUE(Main->IsMainConsole(Handle));
    EXPECT_EQ(Main->GetRegisteredCount(), 1);
    EXPECT_EQ(Handle->Marker, 1);
    EXPECT_EQ(Handle->Window, Root);
    EXPECT_EQ(Handle->Main, Main);
    EXPECT_EQ(Handle->Parent, nullptr);
    EXPECT_TEXT_EQ(Root->GetWindowName(), TEXT("Console"));
    EXPECT_EQ(Root->GetWindowStyle(), 10u);
    EXPECT_EQ(Root->GetWindowRect(), (NCRect{0.f, 0.f, 1024.f, 768.f}));
}

TEST_F(RootWindowTest, TakesTheScreenSizeOfTheHost)
{
    // The fixture's root has to go first so that the new one becomes the first top-level window.
    // The screen size is set before the new root is created, because its rectangle is taken from
    // it then.
    DestroyRoot();
    GSEKScreenX = 1920;
    GSEKScreenY = 1080;
    Root = NCConsole::CreateRootWindow(Main);
    ASSERT_NE(Root, nullptr);
    EXPECT_EQ(Root->GetWindowRect(), (NCRect{0.f, 0.f, 1920.f, 1080.f}));
    EXPECT_TRUE(Main->IsMainConsole(Root->GetHandle()));
}

TEST_F(RootWindowTest, UnregisteringTheRootEmptiesEveryList)
{
    // The style, the modal show and the capture are there to put the child on the stuckable, modal
    // and captured lists, so that the teardown has something to clear from each.
    NCTestWnd* Child = AddWnd(Root, TEXT("Child"), NCWS_Shown | NCWS_Stuckable);
    Child->SetModal(1);
    Child->ShowWindow();
    Child->SetCapture();
    DestroyRoot();
    EXPECT_EQ(Main->GetRegisteredCount(), 0);
    // The handles die with their windows, so an entry left in any of these lists would point at
    // freed memory.
    for (const TArray<NCWndHandle*>* List : {&Main->GetRegistry(), &Main->GetTopLevelList(), &Main->GetModalList(),
                                             &Main->GetCapturedList(), &Main->GetStuckableList()})
        EXPECT_EQ(List->Num(), 0);
}

TEST(RootWindowManagerTest, IsMainConsoleIsFalseWhileNothingIsTopLevel)
{
    NCVirtualWndMain* Main = new NCVirtualWndMain;
    NCWndHandle Handle;
    EXPECT_FALSE(Main->IsMainConsole(&Handle));
    // With no top-level window there is no first entry, and null must not be taken as matching
    // that absence.
    EXPECT_FALSE(Main->IsMainConsole(nullptr));
    delete Main;
}

TEST(RootWindowManagerTest, IsANativeHostObjectInTheTransientPackage)
{
    NCVirtualWndMain* Main = new NCVirtualWndMain;
    EXPECT_EQ(Main->GetOuter(), UObject::GetTransientPackage());
    EXPECT_EQ(Main->GetClass(), NCVirtualWndMain::StaticClass());
    EXPECT_NE(Main->GetFlags() & RF_NativeObject, 0u);
    delete Main;
}

// Registration limit: every handle is a live top-level window registered as the root is.
class RegistryLimitTest : public ::testing::Test
{
protected:
    // The manager only returns the handle; storing it in the window is the caller's part. On a
    // refusal the window is left untouched and null is passed on.
    NCWndHandle* RegisterTopLevel(NCWindowBase* Window)
    {
        NCWndHandle* Handle = Main->RegisterPandrel(Window, NCWS_Shown, nullptr);
        if (Handle)
            Window->SetHandle(Handle);
        return Handle;
    }

    // The loop ends because each unregistration takes its entry off the top-level list. The order
    // matters: handles go while their windows still exist, and the manager goes last.
    void TearDown() override
    {
        while (Main->GetTopLevelList().Num() > 0)
            Main->UnRegisterPandrel(Main->GetTopLevelList().Last());
        for (NCWnd* Window : Windows)
            delete Window;
        delete Main;
    }

    NCVirtualWndMain* Main = new NCVirtualWndMain;
    // These are owning pointers, registered or not, and TearDown deletes them.
    std::vector<NCWnd*> Windows;
};

TEST_F(RegistryLimitTest, RefusesTheRegistrationAfterTheLimitUntilOneIsUnregistered)
{
    const INT Limit = NCVirtualWndMain::MaxRegisteredWindows;
    ASSERT_EQ(Limit, 25000);
    // One window more than the limit is made, so Windows[Limit] is the one to be refused.
    for (INT Index = 0; Index < Limit + 1; ++Index)
        Windows.push_back(new NCWnd);

    for (INT Index = 0; Index < Limit; ++Index)
        ASSERT_NE(RegisterTopLevel(Windows[Index]), nullptr) << Index;
    EXPECT_EQ(Main->GetRegisteredCount(), Limit);

    NCWnd* Last = Windows[Limit];
    // The style is set beforehand to show that a refused registration does not mix NCWS_Shown into
    // it.
    Last->SetWindowStyle(NCWS_Draggable);
    FLogCapture Log;
    EXPECT_EQ(RegisterTopLevel(Last), nullptr);
    EXPECT_EQ(Last->GetHandle(), nullptr);
    EXPECT_EQ(Last->GetWindowStyle(), static_cast<DWORD>(NCWS_Draggable));
    EXPECT_EQ(Main->GetRegisteredCount(), Limit);
    EXPECT_EQ(Main->GetTopLevelList().Num(), Limit);
    // The refusal is silent; null is the only sign the caller gets.
    EXPECT_EQ(Log.Lines().Num(), 0);

    // One unregistration frees exactly one place. Last takes it, which brings the count back to
    // the limit, so the window that gave up its place is now refused in turn.
    Main->UnRegisterPandrel(Windows[100]->GetHandle());
    EXPECT_EQ(Main->GetRegisteredCount(), Limit - 1);
    EXPECT_EQ(Windows[100]->GetHandle(), nullptr);
    EXPECT_NE(RegisterTopLevel(Last), nullptr);
    EXPECT_EQ(Main->GetRegisteredCount(), Limit);
    EXPECT_EQ(RegisterTopLevel(Windows[100]), nullptr);
}

// Unregistering leaves the others in the registry in the order they registered, whichever
// handles go and in whichever order.
TEST_F(RegistryLimitTest, TheRegistryKeepsTheOrderOfRegistration)
{
    for (INT Index = 0; Index < 10; ++Index)
    {
        Windows.push_back(new NCWnd);
        ASSERT_NE(RegisterTopLevel(Windows.back()), nullptr);
    }
    // The picks cover the middle, the front and the end, then neighbours of gaps already made.
    // Windows 1, 2, 7 and 8 remain.
    for (const INT Gone : {4, 0, 9, 5, 3, 6})
    {
        Main->UnRegisterPandrel(Windows[Gone]->GetHandle());
        // The count equals the array's length after each step, so no empty slots are left behind.
        EXPECT_EQ(Main->GetRegisteredCount(), Main->GetRegistry().Num());
    }
    // A window that registers again goes to the end instead of its old place, hence 1, 2, 7, 8, 4.
    ASSERT_NE(RegisterTopLevel(Windows[4]), nullptr);
    std::vector<NCWindowBase*> Order;
    for (NCWndHandle* Handle : Main->GetRegistry())
        Order.push_back(Handle->Window);
    EXPECT_EQ(Order, (std::vector<NCWindowBase*>{Windows[1], Windows[2], Windows[7], Windows[8], Windows[4]}));
    EXPECT_EQ(Main->GetRegisteredCount(), 5);
}

// List operations of the manager.
using ManagerListTest = WindowCoreTest;

TEST_F(ManagerListTest, AddingTwiceKeepsOneEntryAndNullIsIgnored)
{
    NCTestWnd* Window = AddWnd(Root, TEXT("Window"));
    NCWndHandle* Handle = Window->GetHandle();
    // The three lists follow the same rules, so member pointers let one loop check them all. The
    // handle is added directly, without the window's own modal or capture calls.
    const struct
    {
        const char* List;
        void (NCVirtualWndMain::*Add)(NCWndHandle*);
        void (NCVirtualWndMain::*Delete)(NCWndHandle*);
        const TArray<NCWndHandle*>& (NCVirtualWndMain::*Get)() const;
    } Cases[] = {
        {"modal", &NCVirtualWndMain::AddModalWindow, &NCVirtualWndMain::DeleteModalWindow,
         &NCVirtualWndMain::GetModalList},
        {"captured", &NCVirtualWndMain::AddCapturedWindow, &NCVirtualWndMain::DeleteCapturedWindow,
         &NCVirtualWndMain::GetCapturedList},
        {"stuckable", &NCVirtualWndMain::AddStuckableWindow, &NCVirtualWndMain::DeleteStuckableWindow,
         &NCVirtualWndMain::GetStuckableList},
    };
    for (const auto& Case : Cases)
    {
        (Main->*Case.Add)(Handle);
        (Main->*Case.Add)(Handle);
        (Main->*Case.Add)(nullptr);
        ASSERT_EQ((Main->*Case.Get)().Num(), 1) << Case.List;
        EXPECT_EQ((Main->*Case.Get)()[0], Handle) << Case.List;
        (Main->*Case.Delete)(nullptr);
        EXPECT_EQ((Main->*Case.Get)().Num(), 1) << Case.List;
        (Main->*Case.Delete)(Handle);
        EXPECT_EQ((Main->*Case.Get)().Num(), 0) << Case.List;
    }
}

TEST_F(ManagerListTest, CaptureAndShortcutHoldCountTheirLists)
{
    NCTestWnd* First = AddWnd(Root, TEXT("First"));
    NCTestWnd* Second = AddWnd(Root, TEXT("Second"));
    First->SetCapture();
    Second->SetCapture();
    EXPECT_EQ(Main->GetCapturedWndCnt(), 2);
    First->ReleaseCapture();
    EXPECT_EQ(Main->GetCapturedWndCnt(), 1);
    // Captures do not hold the shortcuts; only the modal window shown next does.
    EXPECT_EQ(Main->IsHoldShortCut(), 0);
    First->SetModal(1);
    First->ShowWindow();
    EXPECT_EQ(Main->IsHoldShortCut(), 1);
}

TEST_F(ManagerListTest, DeletingTheTopModalWindowFocusesTheOneBelow)
{
    NCTestWnd* Lower = AddWnd(Root, TEXT("Lower"));
    NCTestWnd* Upper = AddWnd(Root, TEXT("Upper"));
    for (NCTestWnd* Window : {Lower, Upper})
    {
        Window->SetModal(1);
        Window->ShowWindow();
        // The style bit mirrors membership of the modal list: set on entry and cleared again when
        // the window is hidden.
        EXPECT_TRUE(Window->HasWindowStyle(NCWS_InModalList));
    }
    Upper->SetFocus();
    // Emptied after SetFocus, so that a focus line found later can only come from hiding the
    // window.
    Journal().Empty();

    // Hiding is enough to leave the modal list, and the focus passes to the modal window that is
    // now on top.
    Upper->HideWindow();
    EXPECT_FALSE(Upper->HasWindowStyle(NCWS_InModalList));
    ASSERT_EQ(Main->GetModalList().Num(), 1);
    EXPECT_EQ(Main->GetModalList()[0], Lower->GetHandle());
    EXPECT_TRUE(Lower->IsFocused());
    EXPECT_TRUE(Journal().ContainsItem(TEXT("focus+ Lower")));

    Journal().Empty();
    Lower->HideWindow();
    EXPECT_EQ(Main->GetModalList().Num(), 0);
    // With no modal window below, the focus must not return to Upper, which is hidden and off the
    // list.
    EXPECT_EQ(Journal().FindItemIndex(TEXT("focus+ Upper")), INDEX_NONE);
}

// Pointer search.
using FindPandrelTest = WindowCoreTest;

TEST_F(FindPandrelTest, FindsTheDeepestShownWindowUnderThePoint)
{
    NCTestWnd* Panel = AddWnd(Root, TEXT("Panel"), NCWS_Shown, 100.f, 100.f, 200.f, 200.f);
    NCTestWnd* Button = AddWnd(Panel, TEXT("Button"), NCWS_Shown, 10.f, 10.f, 50.f, 20.f);
    AddWnd(Panel, TEXT("Hidden"), 0, 100.f, 100.f, 50.f, 50.f);
    AddWnd(Panel, TEXT("Ignored"), NCWS_Shown | NCWS_IgnoredByPointer, 100.f, 10.f, 50.f, 50.f);

    // In absolute terms the panel spans 100 to 300 both ways and the button 110 to 160 by 110 to
    // 130, so (160, 130) is its last pixel. The hidden window starts at (200, 200) and the ignored
    // one at (200, 110); points in them fall through to the panel.
    const struct
    {
        INT X, Y;
        NCWindowBase* Expected;
    } Cases[] = {
        {120, 115, Button}, {110, 110, Button}, {160, 130, Button}, // inside the button, its edges included
        {161, 131, Panel},  {220, 220, Panel},                      // the panel around it; the hidden window
        {220, 120, Panel},                                          // the window skipped by the pointer
        {50, 50, nullptr},  {500, 500, nullptr},                    // only the root, which lets the pointer pass
    };
    for (const auto& Case : Cases)
    {
        NCWndHandle* Found = Main->FindPandrel(Case.X, Case.Y);
        EXPECT_EQ(Found ? Found->Window : nullptr, Case.Expected) << Case.X << "," << Case.Y;
        // The manager remembers the result of each search, and a miss overwrites the previous
        // window with null.
        EXPECT_EQ(Main->GetLastPointingWnd(), Found) << Case.X << "," << Case.Y;
    }
}

TEST_F(FindPandrelTest, LaterTopLevelWindowsAreSearchedAfterTheRoot)
{
    NCTestWnd* Inside = AddWnd(Root, TEXT("Inside"), NCWS_Shown, 0.f, 0.f, 100.f, 100.f);
    // The pointer's deleter frees the window however the test ends, as no parent owns it.
    std::unique_ptr<NCTestWnd, void (*)(NCTestWnd*)> Tool(MakeWnd(TEXT("Tool"), 50.f, 50.f, 100.f, 100.f),
                                                          [](NCTestWnd* Window) { delete Window; });
    NCWndHandle* ToolHandle = Main->RegisterPandrel(Tool.get(), NCWS_Shown, nullptr);
    ASSERT_NE(ToolHandle, nullptr);
    Tool->SetHandle(ToolHandle);
    // The point (60, 60) lies in both windows, Inside covering 0 to 100 and Tool 50 to 150. The
    // root's tree comes first, so Inside wins. At (120, 120) the root's tree has no hit, and the
    // search goes on to Tool.
    EXPECT_EQ(Main->FindPandrel(60, 60)->Window, Inside);
    EXPECT_EQ(Main->FindPandrel(120, 120)->Window, Tool.get());
    // Unregistered here, before the deleter runs, so the manager never holds a handle to a deleted
    // window.
    Main->UnRegisterPandrel(ToolHandle);
    EXPECT_EQ(Main->FindPandrel(120, 120), nullptr);
}

// Only the number of live handles bounds the registry, not the depth: a chain far deeper than any
// definition document nests registers, the pointer search finds its deepest window, and the
// teardown goes through it depth first.
using DeepTreeTest = WindowCoreTest;

TEST_F(DeepTreeTest, AChainFarDeeperThanAnyDocumentRegistersIsSearchedAndTearsDownDepthFirst)
{
    constexpr INT Levels = 1000;
    NCWindowBase* Parent = Root;
    // Counting starts at 2 because the root is level 1, so 1000 levels are 1000 handles.
    for (INT Level = 2; Level <= Levels; ++Level)
    {
        Parent = AddWnd(Parent, *FString::Printf(TEXT("Level%d"), Level));
        ASSERT_NE(Parent->GetHandle(), nullptr) << Level;
    }
    EXPECT_EQ(Main->GetRegisteredCount(), Levels);
    ASSERT_NE(Main->FindPandrel(5, 5), nullptr);
    EXPECT_EQ(Main->FindPandrel(5, 5)->Window, Parent);

    Journal().Empty();
    DestroyRoot();
    EXPECT_EQ(Main->GetRegisteredCount(), 0);
    // Each of the 999 test windows writes one destroy and one delete line, 1998 in all; the root
    // writes none.
    ASSERT_EQ(Journal().Num(), 2 * (Levels - 1));
    for (INT Level = 2; Level <= Levels; ++Level)
    {
        // Destroy lines run down the chain and delete lines back up it. Level2 is destroyed at
        // index 0 and Level1000 at 998; Level1000 is then deleted at 1998 - 999 = 999 and Level2
        // last, at 1997.
        EXPECT_TEXT_EQ(Journal()[Level - 2], FString::Printf(TEXT("destroy Level%d"), Level));
        EXPECT_TEXT_EQ(Journal()[2 * (Levels - 1) - (Level - 1)], FString::Printf(TEXT("delete Level%d"), Level));
    }
}
