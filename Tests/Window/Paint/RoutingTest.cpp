/*
 * Checks which window gets an input message and what becomes of a message that no window takes.
 * The tests lay out journaling windows, send raw window messages to the console, and compare the
 * journal, the focus, the returned value or the commands that reached the input object. A result
 * of 1 means the message was handled, which includes being swallowed without reaching a window.
 * Mouse moves need a further PostProcessMessage call before they are routed, while presses,
 * releases and keys take effect within Send.
 */
#include "PaintTest.h"
#include "ExactText.h"

#include "Imm.h"
#include "Controls/NCFrameCtrl.h"
#include "Controls/NCTabButton.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCShortcutManager.h"
#include "PlayerController.h"
#include "UserRecord.h"
#include "WorldPlayer.h"

namespace
{
// Virtual-key codes, as Windows passes them in wParam of a key message.
constexpr WPARAM KeyF1 = 112;
constexpr WPARAM KeyA = 65;
constexpr WPARAM KeyTab = 9;

LPARAM At(INT X, INT Y)
{
    return MakePointLParam(X, Y);
}

NCWindowBase* Focused()
{
    // Without a focused window there is no handle, so the result is null and can be compared
    // directly.
    NCWndHandle* Handle = NCWindowBase::GetFocusedHandle();
    return Handle ? Handle->Window : nullptr;
}
}

using RoutingTest = PaintTest;

TEST_F(RoutingTest, AClickGoesToTheTopMostWindowUnderThePointerAndFocusesIt)
{
    // A plain window is added below its earlier siblings.
    NCPaintTestWnd* Above = AddWnd(TEXT("Above"), 50, 50, 100, 100);
    NCPaintTestWnd* Below = AddWnd(TEXT("Below"), 10, 10, 100, 100);
    // Inner covers 55 to 65 on the screen and so contains the click at 60, 60. It still loses,
    // because its parent lies below Above: the order of siblings counts before depth.
    AddWnd(TEXT("Inner"), 45, 45, 10, 10, Below);

    EXPECT_EQ(Click(60, 60), 1);

    EXPECT_EQ(Focused(), Above);
    EXPECT_TEXT_EQ(JournalOf(TEXT("ldown ")), Lines({TEXT("ldown Above")}));
    EXPECT_TEXT_EQ(JournalOf(TEXT("focus+ ")), Lines({TEXT("focus+ Above")}));
}

TEST_F(RoutingTest, AClickOnEmptyScreenReleasesTheFocus)
{
    NCPaintTestWnd* Window = AddWnd(TEXT("Window"), 10, 10, 100, 100);
    Click(20, 20);
    ASSERT_EQ(Focused(), Window);

    // Only the root window lies at 500, 500, so the press is reported as not handled while the
    // focus is still cleared.
    EXPECT_EQ(Send(WM_LBUTTONDOWN, MK_LBUTTON, At(500, 500)), 0);

    EXPECT_EQ(Focused(), nullptr);
}

TEST_F(RoutingTest, AModalWindowBlocksClicksElsewhereButNotKeys)
{
    NCPaintTestWnd* Outside = AddWnd(TEXT("Outside"), 10, 10, 100, 100);
    NCPaintTestWnd* Modal = AddWnd(TEXT("Modal"), 300, 300, 100, 100);
    Click(20, 20);
    ASSERT_EQ(Focused(), Outside);
    // The window is its own modal handle here. From now on presses outside it are blocked,
    // although the focus stays where the earlier click put it.
    Modal->AddModalWindow(Modal->GetHandle());
    Journal().Empty();

    // The result is 1 although no window hears of the press: the modal window swallows it, so it
    // does not fall through to the game.
    EXPECT_EQ(Click(20, 20), 1);
    EXPECT_EQ(Send(WM_KEYDOWN, KeyA, 0), 1);

    EXPECT_EQ(JournalOf(TEXT("ldown ")).Num(), 0);
    EXPECT_EQ(Focused(), Outside);
    EXPECT_TEXT_EQ(JournalOf(TEXT("keydown ")), Lines({TEXT("keydown Outside")}));

    // This point lies inside the modal window, which covers 300 to 400, so the press gets through.
    Click(310, 310);
    EXPECT_TEXT_EQ(JournalOf(TEXT("ldown ")), Lines({TEXT("ldown Modal")}));
}

TEST_F(RoutingTest, TheButtonDownAfterADoubleClickIsSwallowed)
{
    AddWnd(TEXT("Window"), 10, 10, 100, 100);
    Send(WM_LBUTTONDBLCLK, MK_LBUTTON, At(20, 20));
    Journal().Empty();

    // Handled but not journaled. The swallowing works once: after the release, the next press
    // reaches the window, which leaves a single entry in the journal.
    EXPECT_EQ(Send(WM_LBUTTONDOWN, MK_LBUTTON, At(20, 20)), 1);
    Send(WM_LBUTTONUP, 0, At(20, 20));
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(20, 20));

    EXPECT_TEXT_EQ(JournalOf(TEXT("ldown ")), Lines({TEXT("ldown Window")}));
}

TEST_F(RoutingTest, MouseMovesAreStoredAndRoutedOncePerFrame)
{
    AddWnd(TEXT("Left"), 10, 10, 100, 100);
    AddWnd(TEXT("Right"), 200, 10, 100, 100);

    Send(WM_MOUSEMOVE, 0, At(20, 20));
    // Overwrites the stored move to 20, 20, so Left never hears of the pointer.
    Send(WM_MOUSEMOVE, 0, At(210, 20));
    EXPECT_EQ(JournalOf(TEXT("move ")).Num(), 0);
    Console->PostProcessMessage();
    // The second call finds no stored move and must not route the first one again.
    Console->PostProcessMessage();

    EXPECT_TEXT_EQ(JournalOf(TEXT("move ")), Lines({TEXT("move Right")}));
    EXPECT_TEXT_EQ(JournalOf(TEXT("over ")), Lines({TEXT("over Right")}));

    // A move to where the pointer already is waits for nothing.
    Send(WM_MOUSEMOVE, 0, At(210, 20));
    Console->PostProcessMessage();
    EXPECT_EQ(JournalOf(TEXT("move ")).Num(), 1);

    // Going from Right to Left sends "out" to the window left behind and "over" to the one
    // entered. The journal was not emptied, so the "over" of Right is still listed first.
    Send(WM_MOUSEMOVE, 0, At(20, 20));
    Console->PostProcessMessage();
    EXPECT_TEXT_EQ(JournalOf(TEXT("out ")), Lines({TEXT("out Right")}));
    EXPECT_TEXT_EQ(JournalOf(TEXT("over ")), Lines({TEXT("over Right"), TEXT("over Left")}));
}

TEST_F(RoutingTest, WhileTheUIIsInactiveMouseMovesAreDropped)
{
    AddWnd(TEXT("Window"), 10, 10, 100, 100);
    AQuorvanePlayerController Controller;
    // The viewport takes its player controller from here, and the flag set next is read when a
    // move arrives.
    Engine.GetFirstViewport()->Actor = &Controller;
    Controller.UIFlags = AQuorvanePlayerController::UIInactiveFlag;
    Send(WM_MOUSEMOVE, 0, At(20, 20));
    Console->PostProcessMessage();
    EXPECT_EQ(JournalOf(TEXT("move ")).Num(), 0);

    // The dropped move was not remembered: the same position routes once the UI is active.
    Controller.UIFlags = 0;
    Send(WM_MOUSEMOVE, 0, At(20, 20));
    Console->PostProcessMessage();
    EXPECT_TEXT_EQ(JournalOf(TEXT("move ")), Lines({TEXT("move Window")}));
    // The controller is a local object and the engine outlives it, so the pointer must be cleared
    // before the test returns.
    Engine.GetFirstViewport()->Actor = nullptr;
}

TEST_F(RoutingTest, ALeftButtonPressStopsTheRunningMacros)
{
    NCDataManager* Macros = Console->GetDataManager();
    for (INT Id : {7, 8})
        ASSERT_NE(Macros->MacroAdd(MacroRecord{Id}), nullptr);
    Console->UseMacro(7);
    Console->UseMacro(8);
    // A right press at the same empty spot leaves the first macro running, which shows that the
    // left button is what stops them.
    Send(WM_RBUTTONDOWN, 0, At(500, 500));
    EXPECT_TRUE(Macros->MacroGetNth(0)->IsRunning());

    // No window lies under the pointer, so stopping the macros does not depend on a window taking
    // the press.
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(500, 500));

    EXPECT_FALSE(Macros->MacroGetNth(0)->IsRunning());
    EXPECT_FALSE(Macros->MacroGetNth(1)->IsRunning());
}

TEST_F(RoutingTest, MovesWithTheLeftButtonHeldDragOverWindowsWhileAnItemIsDragged)
{
    NCPaintTestWnd* Source = AddWnd(TEXT("Source"), 10, 10, 100, 100);
    AddWnd(TEXT("Target"), 200, 10, 100, 100);
    // Starts the drag by hand, with Source as the window the item came from, instead of playing a
    // press and a move.
    Console->SetDragDropState(1, nullptr, nullptr, Source);

    // The button flag in wParam matters: with it and an item in hand, the move arrives as a drag
    // over the window and not as a plain move.
    Send(WM_MOUSEMOVE, MK_LBUTTON, At(210, 20));
    Console->PostProcessMessage();

    EXPECT_TEXT_EQ(JournalOf(TEXT("dragover ")), Lines({TEXT("dragover Target")}));
    EXPECT_TEXT_EQ(JournalOf(TEXT("ldrag ")), Lines({TEXT("ldrag Target")}));
    EXPECT_EQ(JournalOf(TEXT("move ")).Num(), 0);
}

TEST_F(RoutingTest, ADropNobodyAcceptsGoesBackToItsSourceWithTheRootWindow)
{
    NCPaintTestWnd* Source = AddWnd(TEXT("Source"), 10, 10, 100, 100);
    NCPaintTestWnd* Refuser = AddWnd(TEXT("Refuser"), 200, 10, 100, 100);
    // An explicit 0 refuses the drop and keeps the base class from answering instead.
    Refuser->Answers[WM_NC_DROPITEM] = 0;
    Console->SetDragDropState(1, nullptr, nullptr, Source);

    Send(WM_LBUTTONUP, 0, At(210, 20));

    // With no taker the source is told the root window, whose name is "Console", rather than null.
    // The filter without a space catches both messages, so their order is checked too.
    EXPECT_TEXT_EQ(JournalOf(TEXT("drop")), Lines({TEXT("drop Refuser"), TEXT("dropsource Source Console")}));
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), NConsoleWnd::DDS_None);
}

TEST_F(RoutingTest, AnAcceptedDropTellsTheSourceItsTarget)
{
    NCPaintTestWnd* Source = AddWnd(TEXT("Source"), 10, 10, 100, 100);
    NCPaintTestWnd* Target = AddWnd(TEXT("Target"), 200, 10, 100, 100);
    Target->Answers[WM_NC_DROPITEM] = 1;
    // Accepting alone does not name the target; the window has to record itself with the console
    // while it handles the drop.
    Target->bRecordsDropTarget = 1;
    Console->SetDragDropState(1, nullptr, nullptr, Source);

    Send(WM_LBUTTONUP, 0, At(210, 20));

    EXPECT_TEXT_EQ(JournalOf(TEXT("drop")), Lines({TEXT("drop Target"), TEXT("dropsource Source Target")}));
    EXPECT_EQ(Console->GetDragDropState(nullptr, nullptr), NConsoleWnd::DDS_None);
    // The recorded target is cleared once the source knows it, so it cannot leak into the next
    // drag.
    EXPECT_EQ(Console->GetDropTargetWnd(), nullptr);
}

TEST_F(RoutingTest, TheWheelFallsBackFromTheFocusedWindowToItsAncestors)
{
    NCPaintTestWnd* Outer = AddWnd(TEXT("Outer"), 10, 10, 200, 200);
    NCPaintTestWnd* Middle = AddWnd(TEXT("Middle"), 10, 10, 100, 100, Outer);
    NCPaintTestWnd* Leaf = AddWnd(TEXT("Leaf"), 10, 10, 50, 50, Middle);
    Outer->Answers[WM_MOUSEWHEEL] = 1;
    Leaf->SetFocus();

    // The high word of wParam holds the wheel movement, and 120 is one notch. Leaf and Middle do
    // not take it, so it climbs until Outer answers 1.
    EXPECT_EQ(Send(WM_MOUSEWHEEL, 120 << 16, At(40, 40)), 1);

    EXPECT_TEXT_EQ(JournalOf(TEXT("wheel ")), Lines({TEXT("wheel Leaf"), TEXT("wheel Middle"), TEXT("wheel Outer")}));
}

TEST_F(RoutingTest, AScrollHolderOffersTheWheelToItsDescendantsFirst)
{
    NCPaintTestWnd* Outer = AddWnd(TEXT("Outer"), 10, 10, 200, 200);
    NCPaintTestWnd* Holder = AddWnd(TEXT("Holder"), 10, 10, 100, 100, Outer, NCWS_Shown | NCWS_HoldsScrollWnd);
    NCPaintTestWnd* Scroll = AddWnd(TEXT("Scroll"), 10, 10, 50, 50, Holder);
    Scroll->Answers[WM_MOUSEWHEEL] = 1;
    // The focus is on the holder, so it hears the wheel first. Scroll, a descendant, then takes
    // it, and Outer above them is not asked.
    Holder->SetFocus();

    EXPECT_EQ(Send(WM_MOUSEWHEEL, 120 << 16, At(40, 40)), 1);

    EXPECT_TEXT_EQ(JournalOf(TEXT("wheel ")), Lines({TEXT("wheel Holder"), TEXT("wheel Scroll")}));
}

TEST_F(RoutingTest, KeysGoToCapturedWindowsAndTheFocusedWindow)
{
    NCPaintTestWnd* Captor = AddWnd(TEXT("Captor"), 10, 10, 50, 50);
    NCPaintTestWnd* Window = AddWnd(TEXT("Window"), 100, 10, 50, 50);
    // Capturing does not make the keys exclusive: the captor is told first, and the focused window
    // still gets its own copy.
    Captor->SetCapture();
    Window->SetFocus();

    Send(WM_KEYDOWN, KeyF1, 0);

    EXPECT_TEXT_EQ(JournalOf(TEXT("keydown ")), Lines({TEXT("keydown Captor"), TEXT("keydown Window")}));
}

TEST_F(RoutingTest, KeysNobodyTakesReachTheShortcutKeys)
{
    NCPaintTestWnd* Window = AddWnd(TEXT("Window"), 10, 10, 50, 50);
    Window->SetFocus();
    // The same key is bound twice and differs in the modifier alone, so the state of the control
    // key at the press picks the command.
    Console->GetShortcutManager()->AddCommand(1, static_cast<INT>(KeyF1), 0, 0, TEXT("ZoomIn"));
    Console->GetShortcutManager()->AddCommand(1, static_cast<INT>(KeyF1), VK_CONTROL, 0, TEXT("ZoomOut"));

    EXPECT_EQ(Send(WM_KEYDOWN, KeyF1, 0), 1);
    Win32Stub_SetKeyDown(VK_CONTROL, 1);
    EXPECT_EQ(Send(WM_KEYDOWN, KeyF1, 0), 1);
    Win32Stub_SetKeyDown(VK_CONTROL, 0);
    // Now the window takes the key itself. It is journaled a third time, but no third command is
    // added, so the count below stays at 2.
    Window->Answers[WM_KEYDOWN] = 1;
    EXPECT_EQ(Send(WM_KEYDOWN, KeyF1, 0), 1);

    ASSERT_EQ(Input()->GetCommands().Num(), 2);
    EXPECT_TEXT_EQ(Input()->GetCommands()[0].Command, TEXT("ZoomInPress Speed=20.0"));
    EXPECT_TEXT_EQ(Input()->GetCommands()[1].Command, TEXT("ZoomOutPress Speed=20.0"));
    EXPECT_EQ(JournalOf(TEXT("keydown ")).Num(), 3);
}

TEST_F(RoutingTest, ARunningCutSceneOrTheControllerKeepsTheShortcutKeys)
{
    Console->GetShortcutManager()->AddCommand(1, static_cast<INT>(KeyF1), 0, 0, TEXT("ZoomIn"));
    AQuorvanePlayerController Controller;
    Engine.GetFirstViewport()->Actor = &Controller;
    struct FCase
    {
        UBOOL bSceneRunning;
        DWORD ControlFlags;
        INT Result;
    };
    // The result doubles as the number of commands, as a key kept from the shortcuts is reported
    // as not handled. A running scene blocks them, as do the control flags 0x400 and 0x800; 0x20
    // does not.
    const FCase Cases[] = {{0, 0, 1}, {1, 0, 0}, {0, 0x400, 0}, {0, 0x800, 0}, {0, 0x20, 1}};
    for (const FCase& Case : Cases)
    {
        // Commands pile up on the input object, so without this the count would include earlier
        // cases.
        Input()->ClearCommands();
        Engine.bSceneRunning = Case.bSceneRunning;
        Controller.ControlFlags = Case.ControlFlags;
        EXPECT_EQ(Send(WM_KEYDOWN, KeyF1, 0), Case.Result) << Case.bSceneRunning << " " << Case.ControlFlags;
        EXPECT_EQ(Input()->GetCommands().Num(), Case.Result);
    }
    Engine.GetFirstViewport()->Actor = nullptr;
}

TEST_F(RoutingTest, BuildersOpenTheDebugConsoleWithCtrlShiftTab)
{
    NCWnd* DebugConsole = Root()->GetNativeWindows().DebugConsole;
    ASSERT_NE(DebugConsole, nullptr);
    User Player;
    Engine.GetWorldView()->Users.Set(9, &Player);
    // Ties the player's pawn to the user stored under the same number, 9, which is how the builder
    // level can be looked up.
    const FWorldPlayerPawn PlayerBody(Engine, 9);
    Win32Stub_SetKeyDown(VK_CONTROL, 1);
    Win32Stub_SetKeyDown(VK_SHIFT, 1);
    // With builder level 0 the same keys do nothing and count as not handled.
    EXPECT_EQ(Send(WM_KEYDOWN, KeyTab, 0), 0);
    EXPECT_FALSE(DebugConsole->IsShowWindow(0));
    Player.BuilderLevel = 1;
    EXPECT_EQ(Send(WM_KEYDOWN, KeyTab, 0), 1);
    EXPECT_TRUE(DebugConsole->IsShowWindow(0));
    ASSERT_NE(Focused(), nullptr);
    EXPECT_TRUE(Focused()->IsChildOf(DebugConsole)) << "the console's command line takes the focus";
    Win32Stub_SetKeyDown(VK_CONTROL, 0);
    Win32Stub_SetKeyDown(VK_SHIFT, 0);
    // The table holds the address of the local Player, so it is emptied before that object goes
    // away.
    Engine.GetWorldView()->Users.Empty();
}

TEST_F(RoutingTest, ATextFieldKeepsItsTypingKeysFromTheShortcuts)
{
    NCPaintTestWnd* Field = AddWnd(TEXT("Field"), 10, 10, 50, 50);
    Field->bEditsText = 1;
    Field->SetFocus();
    Console->GetShortcutManager()->AddCommand(1, static_cast<INT>(KeyA), 0, 0, TEXT("Attack"));

    // The field sets no answer, yet the key counts as handled because the window says it edits
    // text. The command bound to the same key must not run.
    EXPECT_EQ(Send(WM_KEYDOWN, KeyA, 0), 1);

    EXPECT_EQ(Input()->GetCommands().Num(), 0);
}

TEST_F(RoutingTest, TheKeyUnderEscapeNeverReachesTheShortcuts)
{
    Console->GetShortcutManager()->AddCommand(3, 192, 0, 0, TEXT("Console"));
    // A command is bound to this very key, so an empty command list shows that the key was stopped
    // before the lookup and not merely unbound.
    EXPECT_EQ(Send(WM_KEYUP, 192, 0), 1);
    EXPECT_EQ(Input()->GetCommands().Num(), 0);
}

TEST_F(RoutingTest, ASystemKeyF10ReachesTheShortcutsAsAKeyDown)
{
    Console->GetShortcutManager()->AddCommand(1, 121, 0, 0, TEXT("StopMoveAll"));
    // Windows reports F10, key code 121, as a system key, because it opens the menu bar. The 0x44
    // in bits 16 to 23 is its scan code.
    EXPECT_EQ(Send(WM_SYSKEYDOWN, 121, static_cast<LPARAM>(0x44) << 16), 1);
    ASSERT_EQ(Input()->GetCommands().Num(), 1);
    EXPECT_TEXT_EQ(Input()->GetCommands()[0].Command, TEXT("KeyboardMoveFinishAll"));
}

TEST_F(RoutingTest, TheLanguageChangeReachesEveryWindowChildrenFirst)
{
    NCPaintTestWnd* Parent = AddWnd(TEXT("Parent"), 10, 10, 50, 50);
    AddWnd(TEXT("Child"), 0, 0, 10, 10, Parent);

    // The message carries no position and needs no focus: it walks the tree, and a child is told
    // before its parent.
    Send(WM_NC_LANGUAGECHANGED, 0, 0);

    EXPECT_TEXT_EQ(JournalOf(TEXT("language ")), Lines({TEXT("language Child"), TEXT("language Parent")}));
}

struct FFullShapeCase
{
    INT LanguageType;
    DWORD ModeBefore;
    DWORD ModeAfter;
};

class RoutingFullShapeTest : public PaintTest, public ::testing::WithParamInterface<FFullShapeCase>
{
};

TEST_P(RoutingFullShapeTest, AnInputMethodKeyLeavesFullShapeModeForLanguageZero)
{
    const FFullShapeCase& Case = GetParam();
    GLanguageType = Case.LanguageType;
    ImmStub_SetConversionMode(Case.ModeBefore);
    // The mode changes as a side effect; the result stays 0, so the message still counts as not
    // handled.
    EXPECT_EQ(Main()->DispatchSystemMessage(WM_IME_KEYDOWN, 0, 0), 0);
    EXPECT_EQ(ImmStub_GetConversionMode(), Case.ModeAfter);
}

// For language 0 the full-shape bit alone is removed, so full shape combined with 1 becomes 1, and
// a mode without the bit stays as it was. For language 1 the bit survives.
INSTANTIATE_TEST_SUITE_P(Languages, RoutingFullShapeTest,
                         ::testing::Values(FFullShapeCase{0, IME_CMODE_FULLSHAPE | 1, 1}, FFullShapeCase{0, 1, 1},
                                           FFullShapeCase{1, IME_CMODE_FULLSHAPE, IME_CMODE_FULLSHAPE}));

TEST_F(RoutingTest, WhileAFullScreenMovieRunsInputIsSwallowedButPaintingGoesOn)
{
    NCPaintTestWnd* Window = AddWnd(TEXT("Window"), 10, 10, 50, 50);
    GQvIsMovieRender = 1;

    // Swallowed input is reported as handled, though the window gets neither the press nor the
    // focus.
    EXPECT_EQ(Click(20, 20), 1);
    Paint();

    EXPECT_EQ(JournalOf(TEXT("ldown ")).Num(), 0);
    EXPECT_TEXT_EQ(JournalOf(TEXT("paint ")), Lines({TEXT("paint Window")}));
    EXPECT_NE(Focused(), Window);
}

TEST_F(RoutingTest, MessagesOutsideTheFilterAreNotHandled)
{
    EXPECT_TRUE(NCVirtualWndMain::MessageFilter(WM_LBUTTONDOWN));
    EXPECT_FALSE(NCVirtualWndMain::MessageFilter(646));
    // A message the filter turns down gets 0, the same result as one that no window took.
    EXPECT_EQ(Main()->DispatchSystemMessage(646, 0, 0), 0);
}

TEST_F(RoutingTest, MessagesBeforeInitializeAndAfterFinalizeAreNotHandled)
{
    // Destroying the game window shuts the console down. The object itself remains until TearDown,
    // so later messages must be turned away by the initialized state.
    EXPECT_EQ(Send(WM_DESTROY), 0);
    EXPECT_FALSE(Console->IsInitialized());
    EXPECT_EQ(Send(WM_KEYDOWN, KeyF1, 0), 0);
}

// While the UI editor edits a window, its frame decoration and its tab buttons do not take the
// pointer: the window under them does.
TEST_F(RoutingTest, TheEditedWindowsFrameDecorationAndTabButtonsAreNotPointable)
{
    NCPaintTestWnd* Edited = AddWnd(TEXT("Edited"), 100, 100, 200, 100);
    NCWnd* Controls[] = {new NCSmallTopFrameCtrl(0), new NCTabButton};
    for (NCWnd* Control : Controls)
    {
        // Relative to Edited at 100, 100 this covers 110 to 160 across and 110 to 130 down, so the
        // probe at 120, 120 hits the control.
        Control->SetPosition(10.f, 10.f, 50.f, 20.f);
        ASSERT_NE(Edited->RegisterChildWindow(Control, NCWS_Shown), nullptr);
        const NCWndHandle* Found = Main()->FindPandrel(120, 120);
        // A miss gives a null handle, which the conditional turns into a failed comparison instead
        // of a crash.
        EXPECT_EQ(Found ? Found->Window : nullptr, Control);
        Edited->SetEditable(1);
        Found = Main()->FindPandrel(120, 120);
        EXPECT_EQ(Found ? Found->Window : nullptr, Edited);
        Edited->SetEditable(0);
        // The parent must let go of the control before it is deleted. This also frees the spot for
        // the next control, which is placed at the same position.
        Edited->UnRegisterChildWindow(Control->GetHandle());
        delete Control;
    }
}
