// The window API: natives that name their window and look it up on every call.
#include "HandlesTest.h"
#include "ExactText.h"

#include "Log.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCFrameWnd.h"
#include "Handles/UUIAPI_WINDOW.h"
#include "Window/NCIcon.h"

namespace
{
// Main (a frame window) with the children A, B and C.
class WindowAPINativesTest : public HandlesTest
{
protected:
    // Main has to be a frame window: the radio button search answers for frame windows, and the
    // title test needs its decoration. A, B and C are plain windows, which serves as the
    // counterexample in both.
    void SetUp() override
    {
        HandlesTest::SetUp();
        Api = NewObject<UUIAPI_WINDOW>();
        Main = AddWnd<NCFrameWnd>(TEXT("Main"), nullptr, 0.f, 0.f, 400.f, 300.f);
        A = AddWnd(TEXT("A"), Main);
        B = AddWnd(TEXT("B"), Main);
        C = AddWnd(TEXT("C"), Main);
    }
    // Undoes SetUp in reverse: the API object made after the base set-up is deleted before the
    // base tears down.
    void TearDown() override
    {
        delete Api;
        HandlesTest::TearDown();
    }

    // Runs the API native with the window's name first.
    void Call(const TCHAR* Native, const TCHAR* Name, const std::function<void(FScriptCall&)>& Rest,
              void* Result = nullptr)
    {
        // String returns the call it was added to, so Rest goes on adding to the same one. The
        // arguments must be added in the order in which the native reads them, with the name
        // first.
        Run(Api, Native, [&](FScriptCall& Script) { Rest(Script.String(Name)); }, Result);
    }
    // For natives that take nothing but the name. The third argument decides between the two
    // overloads: a pointer such as &Rect picks this one as the result, a lambda picks the other
    // one as further arguments.
    void Call(const TCHAR* Native, const TCHAR* Name, void* Result = nullptr)
    {
        Call(Native, Name, [](FScriptCall&) {}, Result);
    }

    UUIAPI_WINDOW* Api = nullptr;
    NCWnd* Main = nullptr;
    NCWnd* A = nullptr;
    NCWnd* B = nullptr;
    NCWnd* C = nullptr;
};
}

TEST_F(WindowAPINativesTest, AnUnknownNameIsReportedAndWritesOnlyTheResultsItNames)
{
    // A value that no yes-or-no native answers, so "left alone" can be told from both 0 and 1.
    constexpr INT Untouched = 0x5A5A;
    struct FCase
    {
        const TCHAR* Native;
        INT Expected;
    };
    // With no window found, the first two leave the result as it was and the last two write 0.
    // Scripts see this difference, so a common fallback for all four would change behaviour.
    const FCase Cases[] = {
        {TEXT("IsShowWindow"), Untouched}, {TEXT("IsFocused"), Untouched},
        {TEXT("IsEnableWindow"), 0},       {TEXT("IsMinimizedWindow"), 0},
    };
    for (const FCase& Case : Cases)
    {
        // A new capture for each case, so that the message must come from this native and not from
        // the one before it.
        FLogCapture Log;
        INT Result = Untouched;
        Call(Case.Native, TEXT("Main.Nowhere"), &Result);
        EXPECT_EQ(Result, Case.Expected) << FString(Case.Native).ToUtf8();
        EXPECT_TRUE(Log.Contains(TEXT("Maybe incorrect WindowName or ParentName!!!! Window Name : 'Main.Nowhere'")));
    }
    // Starts with other values, so equality with a default rectangle proves that GetRect
    // overwrites its result even without a window. The two strings below are seeded for the same
    // reason.
    FRect Rect = FilledRect();
    Call(TEXT("GetRect"), TEXT("Nowhere"), &Rect);
    EXPECT_EQ(AsNCRect(Rect), NCRect());
    FString Tooltip = TEXT("untouched");
    Call(TEXT("GetTooltipText"), TEXT("Nowhere"), &Tooltip);
    EXPECT_EQ(Tooltip.Len(), 0);
    FString Selected = TEXT("untouched");
    Call(TEXT("GetSelectedRadioButtonName"), TEXT("Nowhere"), [](FScriptCall& Script) { Script.Int(1); }, &Selected);
    EXPECT_EQ(Selected.Len(), 0);
    // An empty name is reported with a message of its own, different from the one for a name that
    // finds nothing.
    FLogCapture Log;
    Call(TEXT("ShowWindow"), TEXT(""));
    EXPECT_TRUE(Log.Contains(TEXT("ControlName is NULL!! ~~~~~~~~")));
}

TEST_F(WindowAPINativesTest, NativesActOnTheNamedWindow)
{
    Call(TEXT("HideWindow"), TEXT("Main.B"));
    UBOOL bShown = 7;
    // The path is in lower case on purpose: the lookup ignores letter case. The seed 7 is neither
    // 0 nor 1, so the answer must have been written.
    Call(TEXT("IsShowWindow"), TEXT("main.b"), &bShown);
    EXPECT_EQ(bShown, 0u);
    Call(TEXT("ShowWindow"), TEXT("Main.B"));
    EXPECT_TRUE(B->IsShowWindow(0));

    // Disabling the parent reaches its child C, which was never named.
    Call(TEXT("DisableWindow"), TEXT("Main"));
    EXPECT_FALSE(C->IsEnabled());
    // Enabling C by its own name is enough for it to answer 1; the test does not enable Main
    // again.
    Call(TEXT("EnableWindow"), TEXT("Main.C"));
    UBOOL bEnabled = 7;
    Call(TEXT("IsEnableWindow"), TEXT("Main.C"), &bEnabled);
    EXPECT_EQ(bEnabled, 1u);

    // Sets the bit first and clears it second, so the clearing has something to remove.
    for (const UBOOL bOnTop : {1u, 0u})
    {
        Call(TEXT("SetAlwaysOnTop"), TEXT("Main.A"), [bOnTop](FScriptCall& Script) { Script.Bool(bOnTop); });
        EXPECT_EQ((A->GetWindowStyle() & NCWS_AlwaysOnTop) != 0, bOnTop != 0);
    }

    // The calls build on each other: MoveTo puts A at 30,40, MoveEx adds 1,-1 to give 31,39, and
    // SetWindowSize changes the size without moving it. Main lies at 0,0, so this test does not
    // tell parent coordinates from screen coordinates.
    Call(TEXT("MoveTo"), TEXT("Main.A"), [](FScriptCall& Script) { Script.Int(30).Int(40); });
    Call(TEXT("MoveEx"), TEXT("Main.A"), [](FScriptCall& Script) { Script.Int(1).Int(-1); });
    Call(TEXT("SetWindowSize"), TEXT("Main.A"), [](FScriptCall& Script) { Script.Int(20).Int(10); });
    EXPECT_EQ(A->GetWindowRect(), (NCRect{31.f, 39.f, 20.f, 10.f}));
    FRect Rect;
    Call(TEXT("GetRect"), TEXT("Main.A"), &Rect);
    EXPECT_EQ(AsNCRect(Rect), (NCRect{31.f, 39.f, 20.f, 10.f}));
}

TEST_F(WindowAPINativesTest, TheIconAnswersForAMinimizedWindow)
{
    UBOOL bMinimized = 7;
    Call(TEXT("IsMinimizedWindow"), TEXT("Main.A"), &bMinimized);
    EXPECT_EQ(bMinimized, 0u);
    // There is no icon yet, so nothing can be alarmed; the call just has to return normally.
    Call(TEXT("NotifyAlarm"), TEXT("Main.A"));

    // Owning an icon does not make a window minimized: the answer stays 0 until the icon itself is
    // shown, and then becomes 1.
    A->AddIcon();
    NCIcon* Icon = A->GetIcon();
    ASSERT_NE(Icon, nullptr);
    Call(TEXT("IsMinimizedWindow"), TEXT("Main.A"), &bMinimized);
    EXPECT_EQ(bMinimized, 0u);
    Icon->ShowWindow();
    Call(TEXT("IsMinimizedWindow"), TEXT("Main.A"), &bMinimized);
    EXPECT_EQ(bMinimized, 1u);

    // Iconize on a window that already has an icon changes that icon: the pointer fetched above
    // reports the new texture.
    Call(TEXT("Iconize"), TEXT("Main.A"),
         [](FScriptCall& Script) { Script.String(TEXT("Default.ButtonNormal")).Int(-1); });
    FString Texture;
    INT LabelID = 0;
    Icon->GetIconInfo(Texture, LabelID);
    EXPECT_TEXT_EQ(Texture, TEXT("Default.ButtonNormal"));
    // The same call as before the icon existed now reaches the icon and sets its alarm.
    Call(TEXT("NotifyAlarm"), TEXT("Main.A"));
    EXPECT_TRUE(Icon->IsAlarming());
}

TEST_F(WindowAPINativesTest, MovesReportAnAnchoredWindowUnderTheNameGivenOrItsOwn)
{
    A->SetAnchor(1, 1, nullptr, NCPoint{5.f, 5.f});
    struct FCase
    {
        const TCHAR* Native;
        std::function<void(FScriptCall&)> Rest;
        const TCHAR* Reported;
    };
    // The path is given in lower case so that the two possible sources of the reported name
    // differ. Move repeats the name it was called with, "main.a"; MoveShake reports the window's
    // own name, "A", without its parent.
    const FCase Cases[] = {
        {TEXT("Move"), [](FScriptCall& Script) { Script.Int(3).Int(4).Float(0.f); }, TEXT("main.a")},
        {TEXT("MoveShake"), [](FScriptCall& Script) { Script.Int(3).Bool(0).Float(0.f); }, TEXT("A")},
    };
    for (const FCase& Case : Cases)
    {
        FLogCapture Log;
        Call(Case.Native, TEXT("main.a"), Case.Rest);
        // The brackets belong to the expected text, so a report with a longer path that merely
        // ends in the name does not match.
        const FString Expected = FString::Printf(TEXT("XMLUI ERROR - Cannot move anchored window(%s)"), Case.Reported);
        EXPECT_TRUE(Log.Contains(*Expected)) << FString(Case.Native).ToUtf8();
    }
}

// The target is looked up like the window itself; an empty name anchors to the root window.
TEST_F(WindowAPINativesTest, SetAnchorFindsItsTargetByName)
{
    struct FCase
    {
        const TCHAR* RelativeTo;
        NCWindowBase* ExpectedTarget;
    };
    const FCase Cases[] = {{TEXT("Main.C"), C}, {TEXT(""), Root()}};
    for (const FCase& Case : Cases)
    {
        // The target's point comes before the window's own: "BottomLeft" is read back as target
        // point 7 and "TopLeft" as own point 1. The last two numbers are the offset.
        Call(TEXT("SetAnchor"), TEXT("Main.A"),
             [&](FScriptCall& Script)
             { Script.String(Case.RelativeTo).String(TEXT("BottomLeft")).String(TEXT("TopLeft")).Int(1).Int(2); });
        EXPECT_EQ(A->GetAnchorTarget(), Case.ExpectedTarget) << FString(Case.RelativeTo).ToUtf8();
        EXPECT_EQ(A->GetAnchor().GetOwnPoint(), 1);
        EXPECT_EQ(A->GetAnchor().GetTargetPoint(), 7);
    }
    Call(TEXT("ClearAnchor"), TEXT("Main.A"));
    EXPECT_FALSE(A->IsAnchored());
}

TEST_F(WindowAPINativesTest, SetTabOrderLinksTheNextAndThePreviousWindow)
{
    // The inner lambda copies both pointers because it is called after Names has returned; a
    // capture by reference would dangle.
    const auto Names = [](const TCHAR* Next, const TCHAR* Previous) {
        return [=](FScriptCall& Script) { Script.String(Next).String(Previous); };
    };
    Call(TEXT("SetTabOrder"), TEXT("Main.A"), Names(TEXT("Main.B"), TEXT("Main.C")));
    EXPECT_EQ(A->GetNextOrder(), B);
    EXPECT_EQ(A->GetPreOrder(), C);
    // A name that finds nothing leaves its side as it was.
    Call(TEXT("SetTabOrder"), TEXT("Main.A"), Names(TEXT("Main.Nowhere"), TEXT("Main.B")));
    // The two sides are handled apart: the unknown next name keeps B, while the valid previous
    // name still replaces C with B.
    EXPECT_EQ(A->GetNextOrder(), B);
    EXPECT_EQ(A->GetPreOrder(), B);
    // A first name that is neither a window nor a Flash window does nothing.
    Call(TEXT("SetTabOrder"), TEXT("Nowhere"), Names(TEXT("Main.C"), TEXT("Main.C")));
    EXPECT_EQ(A->GetNextOrder(), B);
}

TEST_F(WindowAPINativesTest, TheSelectedRadioButtonIsTheCheckedOneOfTheGroupAmongTheFramesChildren)
{
    struct FRadio
    {
        const TCHAR* Name;
        INT Group;
        UBOOL bChecked;
    };
    // Group 1 has an unchecked button before the checked one, and group 2 has a checked button of
    // its own, so the search has to match both the group and the check mark.
    for (const FRadio& Radio : {FRadio{TEXT("First"), 1, 0}, FRadio{TEXT("Second"), 1, 1}, FRadio{TEXT("Other"), 2, 1}})
    {
        NCRadioButton* Button = AddWnd<NCRadioButton>(Radio.Name, Main);
        Button->SetRadioGroupID(Radio.Group);
        Button->SetChecked(Radio.bChecked);
    }
    // Checked, but a grandchild of Main. Group 3 is therefore empty for Main, which looks at its
    // direct children, and also for A, which holds the button but is no frame window.
    NCRadioButton* Inner = AddWnd<NCRadioButton>(TEXT("Inner"), A);
    Inner->SetRadioGroupID(3);
    Inner->SetChecked(1);
    struct FCase
    {
        const TCHAR* Window;
        INT Group;
        const TCHAR* Expected;
    };
    const FCase Cases[] = {
        {TEXT("Main"), 1, TEXT("Second")}, {TEXT("Main"), 2, TEXT("Other")}, {TEXT("Main"), 3, TEXT("")},
        {TEXT("Main.A"), 3, TEXT("")}, // not a frame window
    };
    for (const FCase& Case : Cases)
    {
        // The seed shows that "no button found" is answered by writing an empty string.
        FString Name = TEXT("untouched");
        Call(TEXT("GetSelectedRadioButtonName"), Case.Window, [&](FScriptCall& Script) { Script.Int(Case.Group); },
             &Name);
        EXPECT_TEXT_EQ(Name, Case.Expected) << Case.Group << " " << Name.ToUtf8();
    }
}

// The handle's title falls back to the parent's decoration, the API's never does.
TEST_F(WindowAPINativesTest, TitlesGoToTheFrameDecoration)
{
    // The decoration is what holds the title, so it must exist before a title can be set or read
    // back.
    Main->AddFrame(1, 0, 0);
    ASSERT_NE(Main->GetFrame(), nullptr);
    // Runs while Main has no title yet, so a length of 0 proves that the API did not pass A's
    // title up to the parent. The same request through A's handle, next, does reach Main.
    Call(TEXT("SetWindowTitleByText"), TEXT("Main.A"), [](FScriptCall& Script) { Script.String(TEXT("Ignored")); });
    EXPECT_EQ(Main->GetWindowTitle().Len(), 0);
    Run(A->GetScriptHandle(), TEXT("SetWindowTitle"), [](FScriptCall& Script) { Script.String(TEXT("From A")); });
    EXPECT_TEXT_EQ(Main->GetWindowTitle(), TEXT("From A"));
    Call(TEXT("SetWindowTitleByText"), TEXT("Main"), [](FScriptCall& Script) { Script.String(TEXT("Own")); });
    EXPECT_TEXT_EQ(Main->GetWindowTitle(), TEXT("Own"));
}
