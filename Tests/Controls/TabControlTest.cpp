// The tab control and its tab buttons: adding tabs directly and from pending records at load,
// selecting by click and without events, the looks, splitting a movable tab off by a drag and
// merging it back, disabling and removing tabs.
#include "ControlsTest.h"

#include "Controls/NCTabButton.h"
#include "Controls/NCTabControl.h"
#include "Log.h"
#include "Window/NCGDevice.h"

namespace
{
// The frame at (100, 100); the tab control at (10, 10) inside it, its tabs 60 x 20 with a gap
// of 4; the pages below.
constexpr INT TabsId = 61;
constexpr INT TabTop = 110;
constexpr INT TabWidth = 60;
constexpr INT TabGap = 4;
constexpr INT PageCount = 4;
const TCHAR* const TabSound = TEXT("PlaySound itemsound.window_open 0");

// The screen x of the middle of tab Index in the row.
INT TabMiddle(INT Index)
{
    return 110 + Index * (TabWidth + TabGap) + TabWidth / 2;
}

class TabControlTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        Frame = AddFrame(TEXT("Frame"), NewScript(), 100.f, 100.f, 400.f, 300.f);
        Tabs = new NCTabControl;
        Tabs->SetWindowName(TEXT("Tabs"), 0);
        Tabs->SetControlID(TabsId);
        Tabs->SetPosition(10.f, 10.f, 380.f, 20.f);
        ASSERT_NE(Frame->RegisterChildWindow(Tabs, NCWS_Shown), nullptr);
        for (INT Index = 0; Index < PageCount; ++Index)
        {
            Pages[Index] = new NCWnd;
            Pages[Index]->SetWindowName(*FString::Printf(TEXT("Page%d"), Index), 0);
            Pages[Index]->SetPosition(10.f, 40.f, 380.f, 200.f);
            ASSERT_NE(Frame->RegisterChildWindow(Pages[Index], NCWS_Shown), nullptr);
        }
    }

    // Tabs by caption text, one per page, each 60 x 20 with the gap.
    void AddTextTabs(INT Count)
    {
        for (INT Index = 0; Index < Count; ++Index)
            Tabs->AddTabControl(*FString::Printf(TEXT("Tab %d"), Index), Pages[Index], TabWidth, 20,
                                TEXT("SampleUI.Tab.Normal"), TEXT("SampleUI.Tab.Pushed"), TabGap, -1, 0, 0);
        Journal().Empty();
        Engine.GetAudioSubsystem()->ClearCalls();
    }

    // Movable tabs by system-string caption, one per page.
    void AddMovableTabs(INT Count)
    {
        for (INT Index = 0; Index < Count; ++Index)
            Tabs->AddTabControl(1003, Pages[Index], FString(), TabWidth, 20, TEXT("SampleUI.Tab.Normal"),
                                TEXT("SampleUI.Tab.Pushed"), TabGap, -1, 1, 0, 0, 0);
        Journal().Empty();
    }

    NCTabButton* Button(INT Index) const { return Tabs->GetTabArray()[Index]; }

    // Which pages are shown, "1010".
    FString ShownPages() const
    {
        FString Shown;
        for (NCWnd* Page : Pages)
            Shown += Page->IsShowWindow(0) ? TEXT("1") : TEXT("0");
        return Shown;
    }

    void ClickTab(INT Index, UBOOL bRight = 0)
    {
        MoveTo(TabMiddle(Index), TabTop + 10);
        Send(bRight ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, bRight ? 0 : static_cast<WPARAM>(MK_LBUTTON), MakePointLParam(TabMiddle(Index), TabTop + 10));
        Send(bRight ? WM_RBUTTONUP : WM_LBUTTONUP, 0, MakePointLParam(TabMiddle(Index), TabTop + 10));
    }

    // The journal lines of a tab button's own click on release.
    FString ButtonClickNotice() const
    {
        return FString::Printf(TEXT("0x501 %d %d"), Button(0)->GetControlID(), Button(0)->GetControlID());
    }

    NCControlsTestFrame* Frame = nullptr;
    NCTabControl* Tabs = nullptr;
    NCWnd* Pages[PageCount] = {};
};
}

TEST_F(TabControlTest, TabsLineUpAndTheFirstIsCurrentWithTheSelectedLook)
{
    AddTextTabs(3);
    ASSERT_EQ(Tabs->GetTabCount(), 3);
    EXPECT_EQ(Tabs->GetCurrentWindow(), Pages[0]);
    for (INT Index = 0; Index < 3; ++Index)
    {
        SCOPED_TRACE(Index);
        EXPECT_EQ(Button(Index)->GetWindowRect(), (NCRect{110.f + Index * 64.f, 110.f, 60.f, 20.f}));
        EXPECT_EQ(Button(Index)->GetArrayNum(), Index);
        EXPECT_EQ(Button(Index)->GetButtonState(), Index == 0 ? NCButton::BS_Pushed : NCButton::BS_Normal);
        EXPECT_EQ(Button(Index)->GetControlID(), Button(0)->GetControlID());
        EXPECT_TRUE(Pages[Index]->HasWindowStyle(NCWS_TabControl));
        EXPECT_TRUE(Tabs->GetWndNameArray()[Index].Equals(*FString::Printf(TEXT("Page%d"), Index)));
    }
    EXPECT_TRUE(Button(1)->GetButtonName().Equals(TEXT("Tab 1")));
    EXPECT_TRUE(Tabs->MakeTabButtonName(12).Equals(TEXT("Tabs12")));

    // A null caption or a null window adds nothing; a caption without size or textures is measured
    // and takes the default looks.
    EXPECT_EQ(Tabs->AddTabControl(nullptr, Pages[3], 60, 20, nullptr, nullptr, 0, -1, 0, 0), -1);
    EXPECT_EQ(Tabs->AddTabControl(1003, nullptr, FString(), 60, 20, FString(), FString(), 0, -1, 0, 0, 0, 0), -1);
    EXPECT_EQ(Tabs->AddTabControl(TEXT("Wide"), nullptr, 0, 0, nullptr, nullptr, 0, -1, 0, 0), 3);
    FTextSize Size;
    NCGDevice::GetTextSize(TEXT("Wide"), Size, 0);
    EXPECT_EQ(Button(3)->GetWindowRect().Width, static_cast<FLOAT>(static_cast<INT>(Size.Width) + 10));
    EXPECT_TRUE(Button(3)->GetForeground().Equals(TEXT("Default.BlackTexture")));
    EXPECT_TRUE(Tabs->GetWndNameArray()[3].IsEmpty());
}

TEST_F(TabControlTest, AClickShowsTheTabsWindowRaisesItsEventAndNotifies)
{
    AddTextTabs(3);
    ClickTab(1);
    EXPECT_TRUE(ShownPages().Equals(TEXT("0101")));
    EXPECT_EQ(Tabs->GetCurrentWindow(), Pages[1]);
    EXPECT_EQ(Tabs->GetTopIndex(), 1);
    EXPECT_EQ(Button(1)->GetButtonState(), NCButton::BS_Pushed);
    EXPECT_EQ(Button(0)->GetButtonState(), NCButton::BS_Normal);
    EXPECT_TRUE(Pages[1]->IsFocused());
    EXPECT_EQ(Journal(), Lines({TEXT("OnClickButton Tabs1"), TEXT("0x501 61 1"), TEXT("OnClickButton "),
                                        TEXT("OnClickButtonWithHandle null"), *ButtonClickNotice()}));
    EXPECT_EQ(Sounds(), Lines({ClickSound, TabSound}));

    // The current tab again: no tab sound, but the event and notice again. The right button raises
    // the right-click event.
    Journal().Empty();
    Engine.GetAudioSubsystem()->ClearCalls();
    Send(WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(TabMiddle(1), TabTop + 10));
    EXPECT_EQ(Journal(), Lines({TEXT("OnClickButton Tabs1"), TEXT("0x501 61 1")}));
    EXPECT_EQ(Sounds(), Lines({ClickSound}));
    Send(WM_LBUTTONUP, 0, MakePointLParam(TabMiddle(1), TabTop + 10));

    Journal().Empty();
    ClickTab(2, 1);
    EXPECT_EQ(Journal(), Lines({TEXT("OnRClickButton Tabs2"), TEXT("0x501 61 2")}));
    EXPECT_TRUE(ShownPages().Equals(TEXT("0011")));
}

// The selected tab keeps the pushed look under the pointer; another tab lights up.
TEST_F(TabControlTest, TheSelectedTabStaysPushedWhileTheOthersHighlightUnderThePointer)
{
    AddTextTabs(2);
    MoveTo(TabMiddle(0), TabTop + 10);
    EXPECT_EQ(Button(0)->GetButtonState(), NCButton::BS_Pushed);
    MoveTo(TabMiddle(1), TabTop + 10);
    EXPECT_EQ(Button(0)->GetButtonState(), NCButton::BS_Pushed);
    EXPECT_EQ(Button(1)->GetButtonState(), NCButton::BS_Highlight);
    MoveTo(300, 300);
    EXPECT_EQ(Button(1)->GetButtonState(), NCButton::BS_Normal);
    const TArray<FString> Tiles = PaintedTiles();
    EXPECT_NE(Tiles.FindItemIndex(TEXT("SampleUI.Tab.Pushed 110 110 60 20 255")), INDEX_NONE);
    EXPECT_NE(Tiles.FindItemIndex(TEXT("SampleUI.Tab.Normal 174 110 60 20 255")), INDEX_NONE);
}

TEST_F(TabControlTest, SetTopOrderSelectsWithoutSoundEventOrFocus)
{
    AddTextTabs(3);
    Tabs->SetTopOrder(2, 0);
    EXPECT_TRUE(ShownPages().Equals(TEXT("0011")));
    EXPECT_EQ(Tabs->GetTopIndex(), 2);
    EXPECT_EQ(Journal(), TArray<FString>());
    EXPECT_EQ(Sounds(), TArray<FString>());
    Tabs->SetTopOrder(1, 1);
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 61 1")}));
    Tabs->SetTopOrder(7, 1);
    Tabs->SetTopOrder(-1, 1);
    EXPECT_EQ(Tabs->GetTopIndex(), 1);
}

// Records whose window cannot be found are reported and skipped; the others become tabs under the
// names the records give, and the first tab is selected with a notice.
TEST_F(TabControlTest, PendingRecordsBecomeTabsAtLoad)
{
    const TCHAR* Names[] = {TEXT("Page0"), TEXT("Missing"), TEXT("Page2")};
    for (const TCHAR* Name : Names)
    {
        TabControlInfo Info;
        Info.CaptionID = 1003;
        Info.CaptionText = FString(Name).Equals(TEXT("Page2")) ? FString(TEXT("undefined")) : FString(Name);
        Info.WindowName = Name;
        Info.Width = TabWidth;
        Info.Height = 20;
        Info.NormalTexture = TEXT("SampleUI.Tab.Normal");
        Info.PushedTexture = TEXT("SampleUI.Tab.Pushed");
        Info.bMovable = 1;
        Tabs->AddTabControlInfoList(Info);
    }
    FLogCapture Log;
    Tabs->DispatchWndMsg(WM_NC_LOAD, 0, 0);
    EXPECT_TRUE(Log.Contains(TEXT("NCTabControl::OnLoad() : Can't Find Window : 'Missing'")));
    ASSERT_EQ(Tabs->GetTabCount(), 2);
    EXPECT_TRUE(Tabs->GetPendingTabs().Num() == 0);
    EXPECT_TRUE(Tabs->GetWndNameArray()[0].Equals(TEXT("Page0")));
    EXPECT_TRUE(Tabs->GetWndNameArray()[1].Equals(TEXT("Page2")));
    EXPECT_TRUE(Button(0)->GetButtonName().Equals(TEXT("Page0")));
    EXPECT_EQ(Button(0)->GetMovable(), 0u);
    EXPECT_EQ(Button(1)->GetButtonNameIndex(), 1003);
    EXPECT_EQ(Button(1)->GetMovable(), 1u);
    EXPECT_TRUE(Tabs->IsMovableMode());
    EXPECT_TRUE(ShownPages().Equals(TEXT("1101")));
    EXPECT_EQ(Journal(), Lines({TEXT("0x501 61 0")}));
}

// Tab 2 of 4 dragged off its row splits: its window stays shown and follows it; released over its
// home it merges back with the notice 2 + 4.
TEST_F(TabControlTest, AMovableTabDraggedOffSplitsAndDroppedHomeMerges)
{
    AddMovableTabs(4);
    EXPECT_TRUE(Button(2)->HasWindowStyle(NCWS_Draggable | NCWS_ChildrenOutside));
    MoveTo(TabMiddle(2), TabTop + 10);
    Press(TabMiddle(2), TabTop + 10);
    Journal().Empty();
    MoveTo(TabMiddle(2) + 30, TabTop + 80, 1);
    EXPECT_TRUE(Tabs->IsSplit(2));
    EXPECT_TRUE(Tabs->IsSplit(Pages[2]));
    EXPECT_EQ(Journal(), Lines({TEXT("OnTabSplit Tabs2"), TEXT("OnClickButton Tabs0"), TEXT("0x501 61 0"),
                                        TEXT("OnClickButton Tabs2"), TEXT("0x501 61 2")}));
    EXPECT_EQ(Pages[2]->GetWindowRect().X, 140.f);
    EXPECT_EQ(Pages[2]->GetWindowRect().Y, 210.f);
    EXPECT_TRUE(ShownPages().Equals(TEXT("1010")));

    // Another tab hides the row's windows but not the split one.
    Tabs->OnTabClick(1, 1, 1);
    EXPECT_TRUE(ShownPages().Equals(TEXT("0110")));

    Journal().Empty();
    MoveTo(TabMiddle(2) + 4, TabTop + 12, 1);
    Release(TabMiddle(2) + 4, TabTop + 12);
    EXPECT_FALSE(Tabs->IsSplit(2));
    EXPECT_EQ(Button(2)->GetWindowRect().X, 238.f);
    EXPECT_EQ(Button(2)->GetWindowRect().Y, 110.f);
    EXPECT_EQ(Pages[2]->GetWindowRect().X, 110.f);
    EXPECT_EQ(Pages[2]->GetWindowRect().Y, 140.f);
    // The merge notice, the click on the merged tab, then the merge event.
    const TArray<FString>& Noted = Journal();
    const INT Merged = Noted.FindItemIndex(TEXT("0x501 61 6"));
    ASSERT_NE(Merged, INDEX_NONE);
    ASSERT_LT(Merged + 3, Noted.Num());
    EXPECT_EQ(Noted[Merged + 1], FString(TEXT("OnClickButton Tabs2")));
    EXPECT_EQ(Noted[Merged + 2], FString(TEXT("0x501 61 2")));
    EXPECT_EQ(Noted[Merged + 3], FString(TEXT("OnTabMerge Tabs2")));
}

TEST_F(TabControlTest, ASplitTabReleasedAwayStaysSplitUntilMerged)
{
    AddMovableTabs(3);
    MoveTo(TabMiddle(1), TabTop + 10);
    Press(TabMiddle(1), TabTop + 10);
    MoveTo(TabMiddle(1), TabTop + 150, 1);
    Release(TabMiddle(1), TabTop + 150);
    EXPECT_TRUE(Tabs->IsSplit(1));

    Journal().Empty();
    Tabs->MergeTab(1);
    EXPECT_FALSE(Tabs->IsSplit(1));
    EXPECT_EQ(Button(1)->GetWindowRect().Y, 110.f);
    EXPECT_EQ(Pages[1]->GetWindowRect().Y, 140.f);
    EXPECT_EQ(Journal()[0], FString(TEXT("0x501 61 4")));
}

TEST_F(TabControlTest, NothingSplitsWhileNoTabIsMovable)
{
    AddTextTabs(2);
    MoveTo(TabMiddle(1), TabTop + 10);
    Press(TabMiddle(1), TabTop + 10);
    MoveTo(TabMiddle(1), TabTop + 150, 1);
    Release(TabMiddle(1), TabTop + 150);
    EXPECT_EQ(Button(1)->GetWindowRect().Y, 110.f);
    EXPECT_EQ(Tabs->OnTabMove(1, 0, 50), 1);
    EXPECT_FALSE(Tabs->IsSplit(1));
    EXPECT_EQ(Pages[1]->GetWindowRect().Y, 140.f);
    EXPECT_EQ(Tabs->OnTabMove(5, 0, 50), 0);
    EXPECT_EQ(Tabs->OnTabRelease(-1), 0);
}

// The first tab is never disabled; a disabled tab neither selects nor drags.
TEST_F(TabControlTest, DisablingATabKeepsTheFirstAndStopsTheOthersClicksAndDrags)
{
    AddMovableTabs(2);
    Tabs->SetDisable(0, 1);
    EXPECT_TRUE(Button(0)->IsEnabled());
    Tabs->SetDisable(1, 1);
    EXPECT_FALSE(Button(1)->IsEnabled());
    EXPECT_FALSE(Button(1)->HasWindowStyle(NCWS_Draggable));
    ClickTab(1);
    EXPECT_EQ(Tabs->GetTopIndex(), 0);
    EXPECT_TRUE(ShownPages().Equals(TEXT("1111")));
    Tabs->SetDisable(1, 0);
    EXPECT_TRUE(Button(1)->HasWindowStyle(NCWS_Draggable));
}

// The buttons after a removed tab close the row up and take its numbers; the tab's window stays.
TEST_F(TabControlTest, RemovingATabClosesTheRowAndRenumbersTheRest)
{
    AddTextTabs(3);
    Tabs->RemoveTabControl(-1);
    Tabs->RemoveTabControl(3);
    ASSERT_EQ(Tabs->GetTabCount(), 3);
    Tabs->RemoveTabControl(0);
    ASSERT_EQ(Tabs->GetTabCount(), 2);
    EXPECT_EQ(Button(0)->GetWindowRect().X, 110.f);
    EXPECT_EQ(Button(1)->GetWindowRect().X, 174.f);
    EXPECT_EQ(Button(1)->GetArrayNum(), 1);
    EXPECT_EQ(Pages[0]->GetParentWnd(), Frame);
    EXPECT_TRUE(Tabs->GetWndNameArray()[0].Equals(TEXT("Page1")));
    Journal().Empty();
    ClickTab(1);
    EXPECT_EQ(Tabs->GetCurrentWindow(), Pages[2]);
    EXPECT_EQ(Journal()[0], FString(TEXT("OnClickButton Tabs1")));
}

TEST_F(TabControlTest, TheHomeRectangleNeedsARectangleAndATabControlParent)
{
    AddMovableTabs(2);
    NCRect Home;
    EXPECT_FALSE(Button(1)->GetOriginalRect(nullptr));
    ASSERT_TRUE(Button(1)->GetOriginalRect(&Home));
    EXPECT_EQ(Home, (NCRect{174.f, 110.f, 60.f, 20.f}));
    auto* Loose = new NCTabButton;
    ASSERT_NE(Frame->RegisterChildWindow(Loose, NCWS_Shown), nullptr);
    EXPECT_FALSE(Loose->GetOriginalRect(&Home));
}
