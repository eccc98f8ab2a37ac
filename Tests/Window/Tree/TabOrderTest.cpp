// Tab and Shift+Tab move the focus along the tab order; a destroyed target is forgotten.
#include "WindowTreeTest.h"

#include "WinInput.h"

// Frame holds Source, Next and Previous as siblings, and Source starts with the focus. No tab
// order is set here, so each test chooses its own targets or names.
class TabOrderTest : public WindowTreeTest
{
protected:
    void SetUp() override
    {
        WindowTreeTest::SetUp();
        Frame = AddWnd(Root, TEXT("Frame"));
        // Of these windows only Frame is given a script here, yet the tests expect the key events
        // of Source in the journal.
        Frame->Script = NewScript();
        Source = AddWnd(Frame, TEXT("Source"));
        Next = AddWnd(Frame, TEXT("Next"));
        Previous = AddWnd(Frame, TEXT("Previous"));
        Source->SetFocus();
    }

    // The result of Tab on the source, with the modifiers held.
    INT PressTab(std::initializer_list<INT> Modifiers = {})
    {
        // The modifiers are not part of the message: they are read from the key state, so they
        // must be down before the dispatch and up again before the next press.
        for (INT Key : Modifiers)
            Win32Stub_SetKeyDown(Key, 1);
        // Key 9 is Tab. The tests expect 1 when the focus moved and 0 when it did not.
        const INT Result = Source->DispatchWndMsg(WM_KEYDOWN, 9, 0);
        for (INT Key : Modifiers)
            Win32Stub_SetKeyDown(Key, 0);
        return Result;
    }

    NCTreeWnd* Frame = nullptr;
    NCTreeWnd* Source = nullptr;
    NCTreeWnd* Next = nullptr;
    NCTreeWnd* Previous = nullptr;
};

TEST_F(TabOrderTest, TabAndShiftTabFocusTheTargetsAndRaiseOnKeyDown)
{
    Source->SetTabOrder(Next, Previous);
    EXPECT_EQ(Source->GetNextOrder(), Next);
    EXPECT_EQ(Source->GetPreOrder(), Previous);
    Journal().Empty();
    EXPECT_EQ(PressTab(), 1);
    EXPECT_TRUE(Next->IsFocused());
    EXPECT_TRUE(Journal().ContainsItem(TEXT("OnKeyDown Source 9")));

    // The first press left the focus on Next, so Source takes it back to give the second press a
    // known start.
    Source->SetFocus();
    EXPECT_EQ(PressTab({VK_SHIFT}), 1);
    EXPECT_TRUE(Previous->IsFocused());

    // With Ctrl or Alt held Tab moves nothing but still reaches the script.
    for (INT Modifier : {VK_CONTROL, VK_MENU})
    {
        Source->SetFocus();
        Journal().Empty();
        EXPECT_EQ(PressTab({Modifier}), 0) << Modifier;
        EXPECT_TRUE(Source->IsFocused());
        EXPECT_TRUE(Journal().ContainsItem(TEXT("OnKeyDown Source 9")));
    }
}

TEST_F(TabOrderTest, ANullArgumentLeavesThatTargetAlone)
{
    Source->SetTabOrder(Next, Previous);
    // The null keeps Next as the next target, while the second argument replaces Previous, so both
    // getters return Next.
    Source->SetTabOrder(nullptr, Next);
    EXPECT_EQ(Source->GetNextOrder(), Next);
    EXPECT_EQ(Source->GetPreOrder(), Next);
}

TEST_F(TabOrderTest, WithoutATargetTheOrderNamesAreLookedUp)
{
    Source->SetTabPostOrderWnd(TEXT("Next"));
    // No window has this name, so Shift+Tab returns 0 and the focus stays.
    Source->SetTabPreOrderWnd(TEXT("Missing"));
    EXPECT_EQ(PressTab(), 1);
    EXPECT_TRUE(Next->IsFocused());
    Source->SetFocus();
    EXPECT_EQ(PressTab({VK_SHIFT}), 0);
    EXPECT_TRUE(Source->IsFocused());
}

TEST_F(TabOrderTest, WithNeitherTargetNorNameTabOnlyRaisesTheEvent)
{
    Journal().Empty();
    EXPECT_EQ(PressTab(), 0);
    // A single entry shows that the press caused no focus event either.
    EXPECT_EQ(Journal().Num(), 1);
    EXPECT_TEXT_EQ(Journal()[0], FString(TEXT("OnKeyDown Source 9")));
}

TEST_F(TabOrderTest, ADestroyedTargetIsForgottenByEveryWindowThatNamedIt)
{
    NCTreeWnd* Another = AddWnd(Frame, TEXT("Another"));
    // Next fills both slots of Source and one of Another, so its destruction has three references
    // to clear.
    Source->SetTabOrder(Next, Next);
    Another->SetTabOrder(Next, nullptr);
    RemoveWnd(Next);
    EXPECT_EQ(Source->GetNextOrder(), nullptr);
    EXPECT_EQ(Source->GetPreOrder(), nullptr);
    EXPECT_EQ(Another->GetNextOrder(), nullptr);
    EXPECT_EQ(PressTab(), 0);
    EXPECT_EQ(PressTab({VK_SHIFT}), 0);
    EXPECT_TRUE(Source->IsFocused());
}

TEST_F(TabOrderTest, ADestroyedSourceLeavesItsTargetsUntouched)
{
    Source->SetTabOrder(Next, Previous);
    RemoveWnd(Source);
    Source = nullptr;
    // Next no longer lists the source: destroying it now reaches no freed window.
    RemoveWnd(Next);
    // A window may be its own target.
    Previous->SetTabOrder(Previous, nullptr);
    EXPECT_EQ(Previous->GetNextOrder(), Previous);
}
