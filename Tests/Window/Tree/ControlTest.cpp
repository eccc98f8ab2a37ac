// Controls notify their parents; the framework object's conveniences and its host-object mark.
#include "WindowTreeTest.h"

#include "Window/NCPositionInfo.h"

using ControlTest = WindowTreeTest;

TEST_F(ControlTest, SendEventMessageClimbsUntilAParentTakesIt)
{
    NCTreeWnd* Top = AddWnd(Root, TEXT("Top"));
    NCTreeWnd* Great = AddWnd(Top, TEXT("Great"));
    NCTreeWnd* Grand = AddWnd(Great, TEXT("Grand"));
    NCTreeWnd* Parent = AddWnd(Grand, TEXT("Parent"));
    NControl* Control = AddWnd<NControl>(Parent, TEXT("Control"));
    Control->SetControlID(7);
    // Top would take the message as well, but the climb ends at Great, so Top must not appear in
    // the journal. The lines carry the control's id 7, not the event number 42.
    Great->NotifyResult = 1;
    Top->NotifyResult = 1;
    EXPECT_EQ(Control->SendEventMessage(42), 1);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("notify Parent 7"), TEXT("notify Grand 7"), TEXT("notify Great 7")}));

    // Nobody takes it.
    Great->NotifyResult = 0;
    Top->NotifyResult = 0;
    Journal().Empty();
    EXPECT_EQ(Control->SendEventMessage(42), 0);
    // Parent, Grand, Great and Top are each asked once before the answer is 0.
    EXPECT_EQ(Journal().Num(), 4);
}

TEST_F(ControlTest, SendMessageToParentAnswersOneWhateverTheParentSays)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"));
    NControl* Control = AddWnd<NControl>(Parent, TEXT("Control"));
    // The parent does not take the message, yet the result is 1: it says that there was a parent
    // to send to. The orphan in the next test gets 0.
    EXPECT_EQ(Control->SendMessageToParent(WM_NC_NOTIFY, 3, 0), 1);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("notify Parent 3")}));
}

TEST_F(ControlTest, AControlWithoutAParentSendsNothing)
{
    // Never registered, so it has neither a parent nor a handle, and the test deletes it itself.
    NCTreeControl* Orphan = new NCTreeControl;
    Orphan->SetControlID(5);
    EXPECT_EQ(Orphan->SendMessageToParent(WM_NC_NOTIFY, 5, 0), 0);
    EXPECT_EQ(Orphan->SendMessageToParentUntilHandled(5, 0), 0);
    EXPECT_EQ(Orphan->SendEventMessage(0), 0);
    Orphan->ActiveParent();
    EXPECT_EQ(NCWindowBase::GetFocusedHandle(), nullptr);
    delete Orphan;
}

TEST_F(ControlTest, SendMessageWAnswersWhetherTheWindowTookTheMessage)
{
    NCTreeControl* Control = AddWnd<NCTreeControl>(Root, TEXT("Control"));
    // A null handle is accepted and answers 0, the same as a window that refuses.
    EXPECT_EQ(NControl::SendMessageW(nullptr, WM_NC_NOTIFY, 1, 0), 0);
    EXPECT_EQ(NControl::SendMessageW(Control->GetHandle(), WM_NC_NOTIFY, 1, 0), 0);
    Control->NotifyResult = 5;
    // The window's own answer of 5 is reduced to 1.
    EXPECT_EQ(NControl::SendMessageW(Control->GetHandle(), WM_NC_NOTIFY, 1, 0), 1);
    // A control's own dispatch answers 0 or 1.
    EXPECT_EQ(Control->NControl::DispatchWndMsg(WM_NC_NOTIFY, NCResizeFrameControlID, 0), 1);
    EXPECT_EQ(Control->NControl::DispatchWndMsg(WM_NC_NOTIFY, 1, 0), 0);
}

TEST_F(ControlTest, ActiveParentFocusesTheParent)
{
    NCTreeWnd* Parent = AddWnd(Root, TEXT("Parent"));
    AddWnd<NControl>(Parent, TEXT("Control"))->ActiveParent();
    EXPECT_TRUE(Parent->IsFocused());
}

TEST_F(ControlTest, TheScriptVariableNameAndTheDataOfAPlainControl)
{
    NCTreeControl* Control = new NCTreeControl;
    EXPECT_EQ(Control->GetScriptVarName().Len(), 0);
    Control->SetScriptVarName(TEXT("price"));
    EXPECT_TEXT_EQ(Control->GetScriptVarName(), FString(TEXT("price")));
    EXPECT_EQ(Control->GetData().Len(), 0);
    delete Control;
}

TEST(FrameworkObjectTest, TheHostObjectMarkLivesUntilDestroy)
{
    // The mark is set by construction. A width and height of -1 are the values before any are
    // assigned.
    NCPositionInfo* Info = new NCPositionInfo;
    EXPECT_TRUE(Info->GetFlags() & RF_NativeObject);
    EXPECT_EQ(Info->GetWidth(), -1);
    EXPECT_EQ(Info->GetHeight(), -1);
    Info->ConditionalDestroy();
    EXPECT_FALSE(Info->GetFlags() & RF_NativeObject);
    // ConditionalDestroy clears the mark but does not free the object, so the delete is still
    // needed.
    delete Info;
}

TEST(FrameworkObjectTest, TheDragCursorLockAndTheSilentDebugMessage)
{
    NCObject::SetDragCursorLock();
    EXPECT_EQ(GDragCursorLock, 1);
    // The lock is a global, so it has to be released before other tests run.
    NCObject::ClearDragCursorLock();
    EXPECT_EQ(GDragCursorLock, 0);
    EXPECT_EQ(NCObject::DebugMessage(TEXT("Can not open Html file : %s"), TEXT("x.htm")), 0);
    EXPECT_EQ(NCObject::GetDeltaTime(), 0.f);
}
