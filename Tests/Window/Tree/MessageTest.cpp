// Window messages: the button handlers, the left-button window drag, mouse over and out, the
// load message and the resize grips.
#include "WindowTreeTest.h"

#include "Loader/XMLUIManager.h"

// Sends messages straight to windows through DispatchWndMsg and checks the answer, the resulting
// rectangles and the journal of script events. The windows hang under a shared Frame whose script
// does the recording, so SetUp must run before a window is added. Creating windows can itself
// write to the journal, so the tests empty it just before the step they measure. The derived grip
// fixture adds a window with a resize grip, where a pixel delta changes both the window's
// rectangle and the offset the grip remembers.
class MessageTest : public WindowTreeTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines after it use the inherited Root.
        WindowTreeTest::SetUp();
        Frame = AddWnd(Root, TEXT("Frame"), NCWS_Shown, 0.f, 0.f, 500.f, 500.f);
        // The script is set on Frame alone, yet the events of the windows below it, such as
        // Button, reach the journal too.
        Frame->Script = NewScript();
    }

    NCTreeWnd* Frame = nullptr;
};

namespace
{
// The bit a mouse message carries in WPARAM while the left button is down, equal to MK_LBUTTON. A
// drag goes on only while moves arrive with it.
constexpr WPARAM LeftHeld = 0x0001;
}

TEST_F(MessageTest, ButtonHandlersAnswerAndRaiseTheirEventsUnlessTheWindowIsVirtual)
{
    const struct
    {
        UINT Msg;
        // Presses and double clicks of the left and right buttons answer 1, while releases and the
        // middle button answer 0. The event is raised either way, so the answer says nothing about
        // whether a script was called.
        INT Result;
        const TCHAR* Event;
    } Cases[] = {
        {WM_LBUTTONDOWN, 1, TEXT("OnLButtonDown Button 3 4")},
        {WM_LBUTTONUP, 0, TEXT("OnLButtonUp Button 3 4")},
        {WM_LBUTTONDBLCLK, 1, TEXT("OnLButtonDblClick Button 3 4")},
        {WM_RBUTTONDOWN, 1, TEXT("OnRButtonDown Button 3 4")},
        {WM_RBUTTONUP, 0, TEXT("OnRButtonUp Button 3 4")},
        {WM_RBUTTONDBLCLK, 1, TEXT("OnRButtonDblClick Button 3 4")},
        {WM_MBUTTONDOWN, 0, TEXT("OnMButtonDown Button 3 4")},
        {WM_MBUTTONUP, 0, TEXT("OnMButtonUp Button 3 4")},
    };
    NCTreeWnd* Button = AddWnd(Frame, TEXT("Button"));
    NCTreeWnd* Virtual = AddWnd(Frame, TEXT("Virtual"), NCWS_Shown | NCWS_Virtual);
    for (const auto& Case : Cases)
    {
        Journal().Empty();
        EXPECT_EQ(Button->DispatchWndMsg(Case.Msg, 0, MakePointLParam(3, 4)), Case.Result) << Case.Msg;
        EXPECT_TEXT_EQ(Journal(), Lines({Case.Event})) << Case.Msg;
        // Emptied again, so that the count below covers the virtual window alone.
        Journal().Empty();
        EXPECT_EQ(Virtual->DispatchWndMsg(Case.Msg, 0, MakePointLParam(3, 4)), 0) << Case.Msg;
        EXPECT_EQ(Journal().Num(), 0) << Case.Msg;
    }
    // A virtual window still takes mouse moves.
    Journal().Empty();
    // The answer is 0 even though the event is raised.
    EXPECT_EQ(Virtual->DispatchWndMsg(WM_MOUSEMOVE, 0, MakePointLParam(1, 2)), 0);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnMouseMove Virtual 1 2")}));
}

TEST_F(MessageTest, ADraggableWindowFollowsThePointerWithItsChildren)
{
    NCTreeWnd* Window = AddWnd(Frame, TEXT("Window"), NCWS_Shown | NCWS_Draggable, 100.f, 100.f, 50.f, 50.f);
    NCTreeWnd* Child = AddWnd(Window, TEXT("Child"), NCWS_Shown, 5.f, 5.f);
    Journal().Empty();
    // The press point is the base for the drag and need not lie inside the window's rectangle,
    // since only differences between points matter.
    EXPECT_EQ(Window->DispatchWndMsg(WM_LBUTTONDOWN, LeftHeld, MakePointLParam(10, 10)), 1);
    EXPECT_TRUE(Window->IsLButtonDown());
    EXPECT_TRUE(Main->GetCapturedList().ContainsItem(Window->GetHandle()));
    EXPECT_EQ(GDragCursorLock, 1);

    EXPECT_EQ(Window->DispatchWndMsg(WM_MOUSEMOVE, LeftHeld, MakePointLParam(15, 7)), 1);
    // The pointer went from 10, 10 to 15, 7, so the window moves by 5, -3 from 100, 100, and the
    // child goes along from 105, 105.
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{105.f, 97.f, 50.f, 50.f}));
    EXPECT_EQ(Child->GetWindowRect(), (NCRect{110.f, 102.f, 10.f, 10.f}));

    // A move that comes without the left button ends the drag where it is.
    EXPECT_EQ(Window->DispatchWndMsg(WM_MOUSEMOVE, 0, MakePointLParam(40, 40)), 1);
    EXPECT_FALSE(Window->IsLButtonDown());
    EXPECT_FALSE(Main->GetCapturedList().ContainsItem(Window->GetHandle()));
    // The jump to 40, 40 is not applied, because that message no longer carried the button.
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{105.f, 97.f, 50.f, 50.f}));

    // The release is still answered with 1 after the drag has ended, and once it has been handled
    // the cursor lock is back at 0.
    EXPECT_EQ(Window->DispatchWndMsg(WM_LBUTTONUP, 0, MakePointLParam(40, 40)), 1);
    EXPECT_EQ(GDragCursorLock, 0);
    // While dragging, neither the moves nor the release reach the script, only the press that
    // began it.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnLButtonDown Window 10 10")}));
}

TEST_F(MessageTest, ADragOnAChildMovesTheDraggableAncestorUnlessItKeepsItsDrags)
{
    NCTreeWnd* Draggable = AddWnd(Frame, TEXT("Draggable"), NCWS_Shown | NCWS_Draggable, 100.f, 100.f, 50.f, 50.f);
    NCTreeWnd* Label = AddWnd(Draggable, TEXT("Label"));
    Label->DispatchWndMsg(WM_LBUTTONDOWN, LeftHeld, MakePointLParam(110, 110));
    Journal().Empty();
    // The label hands the drag to its draggable parent, which moves by 10, 5. The move is used up
    // by the drag, so no OnMouseMove is raised.
    EXPECT_EQ(Label->DispatchWndMsg(WM_MOUSEMOVE, LeftHeld, MakePointLParam(120, 115)), 1);
    EXPECT_EQ(Draggable->GetWindowRect().X, 110.f);
    EXPECT_EQ(Draggable->GetWindowRect().Y, 105.f);
    EXPECT_EQ(Journal().Num(), 0);
    // Answers 1 because the release ends a drag; a plain button release answers 0.
    EXPECT_EQ(Label->DispatchWndMsg(WM_LBUTTONUP, 0, MakePointLParam(120, 115)), 1);
    EXPECT_FALSE(Draggable->IsLButtonDown());

    // With 0 the label keeps its drags to itself: the same press and move leave the parent at 110,
    // and the label gets its own OnMouseMove.
    Label->SetDragParent(0);
    Label->DispatchWndMsg(WM_LBUTTONDOWN, LeftHeld, MakePointLParam(110, 110));
    Journal().Empty();
    EXPECT_EQ(Label->DispatchWndMsg(WM_MOUSEMOVE, LeftHeld, MakePointLParam(120, 115)), 0);
    EXPECT_EQ(Draggable->GetWindowRect().X, 110.f);
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnMouseMove Label 120 115")}));
}

TEST_F(MessageTest, GetDragableParentWndStopsAtAnAncestorThatKeepsItsDrags)
{
    NCTreeWnd* Outer = AddWnd(Frame, TEXT("Outer"), NCWS_Shown | NCWS_Draggable);
    NCTreeWnd* Middle = AddWnd(Outer, TEXT("Middle"));
    NCTreeWnd* Inner = AddWnd(Middle, TEXT("Inner"));
    // The search climbs through Middle, which is not draggable but lets drags pass.
    EXPECT_EQ(Inner->GetDragableParentWnd(), Outer);
    Middle->SetDragParent(0);
    EXPECT_EQ(Inner->GetDragableParentWnd(), nullptr);
    // The search starts above the window itself, so being draggable does not make Outer its own
    // answer, and neither Frame nor the root has the style.
    EXPECT_EQ(Outer->GetDragableParentWnd(), nullptr);
}

TEST_F(MessageTest, MouseOverAndOutRaiseTheScriptEventAndForANamedWindowTheUIEvent)
{
    GGFxEnable = 1;
    UUIScript* Listener = NewScript();
    XMLUIManager::GetObj()->RegisterUIEvent(3060, Listener);
    XMLUIManager::GetObj()->RegisterUIEvent(3070, Listener);
    NCTreeWnd* Named = AddWnd(Frame, TEXT("Named"));
    // An empty name still gets the script events, but no UI event is sent for it.
    NCTreeWnd* Unnamed = AddWnd(Frame, TEXT(""));
    Journal().Empty();

    EXPECT_EQ(Named->DispatchWndMsg(WM_NC_MOUSEOVER, 0, 0), 1);
    EXPECT_EQ(Named->DispatchWndMsg(WM_NC_MOUSEOUT, 0, 0), 1);
    EXPECT_EQ(Unnamed->DispatchWndMsg(WM_NC_MOUSEOVER, 0, 0), 1);
    // The literal is split after \x7F because a hex escape takes in every hex digit that follows,
    // and the F of Frame would be read as one. The N of Named is no hex digit and needs no split.
    // The top window given is Frame, not the root above it.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnMouseOver Named"),
                                     TEXT("event 3060 TopWndName=\x7F"
                                          "Frame\x7F Name=\x7FNamed\x7F"),
                                     TEXT("OnMouseOut Named"),
                                     TEXT("event 3070 TopWndName=\x7F"
                                          "Frame\x7F Name=\x7FNamed\x7F"),
                                     TEXT("OnMouseOver ")}));
}

TEST_F(MessageTest, TheLoadMessageTravelsDownParentsFirst)
{
    NCTreeWnd* A = AddWnd(Frame, TEXT("A"));
    AddWnd(A, TEXT("A1"));
    AddWnd(Frame, TEXT("B"));
    Journal().Empty();
    EXPECT_EQ(Frame->DispatchWndMsg(WM_NC_LOAD, 0, 0), 1);
    // Each window comes before its children, and a whole branch is finished before the next
    // sibling: A1 is loaded before B.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("load Frame"), TEXT("load A"), TEXT("load A1"), TEXT("load B")}));
}

TEST_F(MessageTest, PostPaintIsTakenShownOrNotAndOtherNotificationsAreNot)
{
    NCTreeWnd* Hidden = AddWnd(Frame, TEXT("Hidden"), 0);
    EXPECT_EQ(Hidden->DispatchWndMsg(WM_NC_POSTPAINT, 0, 0), 1);
    EXPECT_EQ(Frame->DispatchWndMsg(WM_NC_POSTPAINT, 0, 0), 1);
    // The qualified call runs the NCWnd handler itself and passes by any override in the derived
    // window class.
    EXPECT_EQ(Frame->NCWnd::DispatchWndMsg(WM_NC_NOTIFY, 7, 1), 0);
    EXPECT_EQ(Frame->DispatchWndMsg(WM_NC_XMLLOADED, 0, 0), 0);
    EXPECT_EQ(Frame->DispatchWndMsg(WM_NC_GOTFOCUS, 0, 0), 1);
    EXPECT_EQ(Frame->DispatchWndMsg(WM_NC_LANGUAGECHANGED, 0, 0), 1);
}

// The resize grips.

class ResizeGripTest : public MessageTest
{
protected:
    // A window with a one-axis grip in Direction, grown Offset of at most Max.
    NCTreeWnd* AddGripped(INT Direction, INT Offset, INT Max, const TCHAR* Name = TEXT("Gripped"))
    {
        NCTreeWnd* Window = AddWnd(Frame, Name, NCWS_Shown | NCWS_ResizeGrip, 100.f, 100.f, 200.f, 100.f);
        Grip = Direction == RESIZE_Free ? new NCFreeResizeFrame : new NCResizeFrame(Direction);
        Grip->SetWindowName(TEXT("Grip"), 0);
        Grip->SetPosition(0.f, 90.f, 200.f, 10.f);
        // This has to be an EXPECT: the ASSERT macros return without a value, which a function
        // returning a pointer does not allow.
        EXPECT_NE(Window->RegisterChildWindow(Grip, NCWS_Shown), nullptr);
        // The control ID must match the one a WM_NC_NOTIFY message carries, as that is how the
        // window is told which grip is speaking.
        Grip->SetControlID(Direction == RESIZE_Free ? NCFreeResizeFrameControlID : NCResizeFrameControlID);
        Grip->SetResizeOffset(Offset);
        Grip->SetResizeMaxValue(Max);
        Window->SetResizeGrip(Grip);
        return Window;
    }

    // The grip made by the latest AddGripped call; each call replaces it.
    NCResizeFrame* Grip = nullptr;
};

TEST_F(ResizeGripTest, AGripGrowsTheWindowUpToItsMaximum)
{
    NCTreeWnd* Window = AddGripped(RESIZE_Right, 95, 100);
    EXPECT_EQ(Grip->SendEventMessage(10), 1);
    // Of the 10 pixels asked for only 100 - 95 = 5 are left, so the width goes from 200 to 205.
    EXPECT_EQ(Window->GetWindowRect(), (NCRect{100.f, 100.f, 205.f, 100.f}));
    EXPECT_EQ(Grip->GetResizeOffset(), 100);
    EXPECT_FALSE(Grip->IsResizing());
    Grip->SendEventMessage(10);
    EXPECT_EQ(Window->GetWindowRect().Width, 205.f);
    // Shrinking stops at offset 0.
    Grip->SendEventMessage(-150);
    // Only the 100 pixels held in the offset can be taken back, not the 150 asked for: 205 - 100 =
    // 105. That is less than the starting 200 because the window began with an offset of 95.
    EXPECT_EQ(Window->GetWindowRect().Width, 105.f);
    EXPECT_EQ(Grip->GetResizeOffset(), 0);
}

TEST_F(ResizeGripTest, EachDirectionGrowsItsEdge)
{
    const struct
    {
        INT Direction;
        // Growing to the left also moves X from 100 to 90, so the right edge stays at 300. Growing
        // by the top changes the height only and leaves Y at 100.
        NCRect Expected;
    } Cases[] = {
        {RESIZE_Left, {90.f, 100.f, 210.f, 100.f}},
        {RESIZE_Right, {100.f, 100.f, 210.f, 100.f}},
        {RESIZE_Top, {100.f, 100.f, 200.f, 110.f}},
        {RESIZE_Bottom, {100.f, 100.f, 200.f, 110.f}},
    };
    for (const auto& Case : Cases)
    {
        NCTreeWnd* Window = AddGripped(Case.Direction, 0, 50);
        EXPECT_EQ(Window->DispatchWndMsg(WM_NC_NOTIFY, NCResizeFrameControlID, 10), 1);
        EXPECT_EQ(Window->GetWindowRect(), Case.Expected) << Case.Direction;
        // The bottom grip sits at the window's new bottom edge.
        if (Case.Direction == RESIZE_Bottom)
        {
            // The window now ends at 100 + 110 = 210, and the grip is 10 high.
            EXPECT_EQ(Grip->GetWindowRect().Y, 200.f);
        }
        RemoveWnd(Window);
    }
}

TEST_F(ResizeGripTest, WithoutTheStyleOrTheGripNothingChanges)
{
    NCTreeWnd* Window = AddGripped(RESIZE_Right, 0, 50);
    Window->RemoveWindowStyle(NCWS_ResizeGrip);
    // The notification is still answered with 1, but without the style neither the window nor the
    // grip's offset changes.
    EXPECT_EQ(Window->DispatchWndMsg(WM_NC_NOTIFY, NCResizeFrameControlID, 10), 1);
    EXPECT_EQ(Window->GetWindowRect().Width, 200.f);
    EXPECT_EQ(Grip->GetResizeOffset(), 0);
}
