// The window handle's natives of state and placement, run as compiled script code runs them.
#include "HandlesTest.h"

#include "Log.h"
#include "Binding/ScriptStructsClientData.h"
#include "Controls/NCFrameWnd.h"
#include "Handles/UUIAPI_WINDOW.h"

namespace
{
// One top-level frame window and its own script handle. Tests that depend on the position set it
// again themselves; the fractions given here are for the placement as such.
class WindowStateNativesTest : public HandlesTest
{
protected:
    void SetUp() override
    {
        HandlesTest::SetUp();
        Main = AddWnd<NCFrameWnd>(TEXT("Main"), nullptr, 10.7f, 20.2f, 100.9f, 50.5f);
        Handle = Main->GetScriptHandle();
        ASSERT_NE(Handle, nullptr);
    }

    NCWnd* Main = nullptr;
    UWindowHandle* Handle = nullptr;
};

using FArguments = std::function<void(FScriptCall&)>;

// Builds the arguments for natives that take exactly two integers, such as MoveTo, SetWindowSize
// and SetTimer. The numbers are copied into the function, so it can be stored in a table of cases
// and run later.
FArguments Ints(INT First, INT Second)
{
    return [=](FScriptCall& Call) { Call.Int(First).Int(Second); };
}
}

TEST_F(WindowStateNativesTest, RectanglesAreTruncatedTowardZero)
{
    struct FCase
    {
        NCRect Placed;
        NCRect Expected;
    };
    // The negative row is the one that tells truncation from rounding down: -3.7 gives -3 and not
    // -4, and -0.5 gives 0 and not -1. A width of 0.9 becomes 0.
    const FCase Cases[] = {
        {{10.7f, 20.2f, 100.9f, 50.5f}, {10.f, 20.f, 100.f, 50.f}},
        {{-3.7f, -0.5f, 0.9f, 1.f}, {-3.f, 0.f, 0.f, 1.f}},
    };
    for (const FCase& Case : Cases)
    {
        Main->SetPosition(Case.Placed.X, Case.Placed.Y, Case.Placed.Width, Case.Placed.Height);
        FRect Rect;
        Run(Handle, TEXT("GetRect"), &Rect);
        EXPECT_EQ(AsNCRect(Rect), Case.Expected) << Case.Placed.X;
        // GetWindowSize answers through its two parameters and not through a result. Both start at
        // -1 because 0 is an expected width.
        INT Width = -1;
        INT Height = -1;
        Run(Handle, TEXT("GetWindowSize"), [&](FScriptCall& Call) { Call.Variable(Width).Variable(Height); });
        EXPECT_EQ(Width, static_cast<INT>(Case.Expected.Width));
        EXPECT_EQ(Height, static_cast<INT>(Case.Expected.Height));
    }
}

// The handle clamps the alpha to 0 .. 255, the window API passes it on as it is; GetAlpha gives
// the low 8 bits of the truncated alpha.
TEST_F(WindowStateNativesTest, TheHandleClampsTheAlphaAndTheAPIDoesNot)
{
    UUIAPI_WINDOW* Api = NewObject<UUIAPI_WINDOW>();
    struct FCase
    {
        UObject* Self;
        INT Alpha;
        FLOAT ExpectedAlpha;
        INT ExpectedGetAlpha;
    };
    // The handle turns -5 into 0 and 300 into 255. Through the API 300 is stored unchanged, and
    // GetAlpha then answers 300 - 256 = 44.
    const FCase Cases[] = {
        {Handle, -5, 0.f, 0}, {Handle, 300, 255.f, 255}, {Handle, 128, 128.f, 128}, {Api, 300, 300.f, 300 & 0xFF},
    };
    for (const FCase& Case : Cases)
    {
        // Tells the two signatures apart: the API needs the window's name before the alpha, the
        // handle does not.
        const UBOOL bApi = Case.Self == Api;
        Run(Case.Self, TEXT("SetAlpha"),
            [&](FScriptCall& Call)
            {
                if (bApi)
                    Call.String(TEXT("Main"));
                Call.Int(Case.Alpha).Float(0.f);
            });
        // Checks the stored alpha on the window itself; GetAlpha below cannot show 300, as it
        // keeps only the low 8 bits.
        EXPECT_EQ(Main->GetAlpha(), static_cast<INT>(Case.ExpectedAlpha)) << Case.Alpha;
        INT Alpha = -1;
        Run(Handle, TEXT("GetAlpha"), &Alpha);
        EXPECT_EQ(Alpha, Case.ExpectedGetAlpha) << Case.Alpha;
    }
    delete Api;
}

// Point names give codes 1 to 9 (letter case ignored), anything else 0; an empty target name
// anchors to the root window; the anchor point is the window's own.
TEST_F(WindowStateNativesTest, AnchorPointNamesGiveTheirCodes)
{
    NCWnd* Other = AddWnd<NCFrameWnd>(TEXT("Other"), nullptr, 200.f, 200.f);
    struct FCase
    {
        const TCHAR* RelativeTo;
        const TCHAR* RelativePoint;
        const TCHAR* AnchorPoint;
        NCWindowBase* ExpectedTarget;
        INT ExpectedOwnPoint;
        INT ExpectedTargetPoint;
    };
    // The names and the expected codes are in opposite order: the target's point is named first,
    // but its code is the last column. In the first row "BottomRight" gives the target point 9 and
    // "TopLeft" the own point 1. The codes run row by row: the top row has 1 to 3, the centre row
    // 4 to 6, the bottom row 7 to 9.
    const FCase Cases[] = {
        {TEXT(""), TEXT("BottomRight"), TEXT("TopLeft"), Root(), 1, 9},
        {TEXT("Other"), TEXT("centercenter"), TEXT("TopCenter"), Other, 2, 5},
        {TEXT("Other"), TEXT("CenterLeft"), TEXT("BottomCenter"), Other, 8, 4},
        {TEXT("Other"), TEXT("TopRight"), TEXT("CenterRight"), Other, 6, 3},
        {TEXT("Other"), TEXT("BottomLeft"), TEXT("Middle"), Other, 7, 7}, // own point 0 takes the target's
    };
    for (const FCase& Case : Cases)
    {
        // Drops the anchor of the case before, so the target and the points read below can come
        // only from this call.
        Run(Handle, TEXT("ClearAnchor"));
        Run(Handle, TEXT("SetAnchor"),
            [&](FScriptCall& Call)
            { Call.String(Case.RelativeTo).String(Case.RelativePoint).String(Case.AnchorPoint).Int(3).Int(4); });
        EXPECT_EQ(Main->GetAnchorTarget(), Case.ExpectedTarget) << FString(Case.AnchorPoint).ToUtf8();
        EXPECT_EQ(Main->GetAnchor().GetOwnPoint(), Case.ExpectedOwnPoint) << FString(Case.AnchorPoint).ToUtf8();
        EXPECT_EQ(Main->GetAnchor().GetTargetPoint(), Case.ExpectedTargetPoint) << FString(Case.AnchorPoint).ToUtf8();
        EXPECT_EQ(Main->GetAnchorOffset(), (NCPoint{3.f, 4.f}));
        UBOOL bAnchored = 0;
        Run(Handle, TEXT("IsAnchored"), &bAnchored);
        EXPECT_EQ(bAnchored, 1u);
    }

    // A target that the strict search cannot find anchors nothing.
    Run(Handle, TEXT("ClearAnchor"));
    // The window is free of its anchor before this call, so IsAnchored shows what the failed
    // search did, and the capture holds the report of that search.
    FLogCapture Log;
    Run(Handle, TEXT("SetAnchor"),
        [](FScriptCall& Call)
        { Call.String(TEXT("Nowhere")).String(TEXT("TopLeft")).String(TEXT("TopLeft")).Int(0).Int(0); });
    EXPECT_FALSE(Main->IsAnchored());
    EXPECT_TRUE(Log.Contains(TEXT("Can't Find Window Name : 'Nowhere'")));
}

TEST_F(WindowStateNativesTest, MovingAnAnchoredWindowIsReportedAndTheMoveIsMadeAllTheSame)
{
    Main->SetPosition(0.f, 0.f, 100.f, 50.f);
    // The first two numbers are a distance: from 0,0 the window gets to 5,7. The last argument is
    // 0, and the new place can be read directly after the call.
    const FArguments MoveBy = [](FScriptCall& Call) { Call.Int(5).Int(7).Float(0.f); };
    {
        // The counterpart to the anchored cases: a free window moves without a report. The inner
        // scope ends this capture before the next ones begin.
        FLogCapture Log;
        Run(Handle, TEXT("Move"), MoveBy);
        EXPECT_FALSE(Log.Contains(TEXT("Cannot move anchored window")));
        EXPECT_EQ(Main->GetWindowRect(), (NCRect{5.f, 7.f, 100.f, 50.f}));
    }
    // Ties the window's top left point (code 1) to that of the root window, 40,30 away from it.
    // That is the place expected after each move below.
    Main->SetAnchor(1, 1, Root(), NCPoint{40.f, 30.f});
    struct FCase
    {
        const TCHAR* Native;
        FArguments Arguments;
    };
    const FCase Cases[] = {
        {TEXT("Move"), MoveBy},
        {TEXT("MoveShake"), [](FScriptCall& Call) { Call.Int(5).Bool(1).Float(0.f); }},
    };
    for (const FCase& Case : Cases)
    {
        FLogCapture Log;
        Run(Handle, Case.Native, Case.Arguments);
        EXPECT_TRUE(Log.Contains(TEXT("XMLUI ERROR - Cannot move anchored window(Main)")))
            << FString(Case.Native).ToUtf8();
        // The anchor holds the window in its place.
        EXPECT_EQ(Main->GetWindowRect(), (NCRect{40.f, 30.f, 100.f, 50.f})) << FString(Case.Native).ToUtf8();
    }
}

TEST_F(WindowStateNativesTest, MovesAndSizesReachTheWindow)
{
    // The natives run on the child's own handle, while Main serves as the origin for the moves
    // that count from the parent.
    NCWnd* Child = AddWnd(TEXT("Child"), Main, 0.f, 0.f, 10.f, 10.f);
    UWindowHandle* ChildHandle = Child->GetScriptHandle();
    // Main is put at 100,100 so that screen and parent coordinates differ. MoveTo 150,120 ends
    // exactly there, while MoveC 5,6 ends at 105,106.
    Main->SetPosition(100.f, 100.f, 200.f, 100.f);
    struct FCase
    {
        const TCHAR* Native;
        FArguments Arguments;
        NCRect Expected;
    };
    // Each row starts where the one before it ended, so rows cannot be reordered or removed alone.
    // From 105,106 MoveEx by -5,4 gives 100,110, and the timed move by 1,1 gives 101,111. The size
    // 30 x 20 then changes by 5,-5 to 35 x 15, with the position kept.
    const FCase Cases[] = {
        {TEXT("MoveTo"), Ints(150, 120), {150.f, 120.f, 10.f, 10.f}},
        {TEXT("MoveC"), Ints(5, 6), {105.f, 106.f, 10.f, 10.f}},
        {TEXT("MoveEx"), Ints(-5, 4), {100.f, 110.f, 10.f, 10.f}},
        {TEXT("MoveExWithTime"), [](FScriptCall& Call) { Call.Int(1).Int(1).Float(0.f); }, {101.f, 111.f, 10.f, 10.f}},
        {TEXT("SetWindowSize"), Ints(30, 20), {101.f, 111.f, 30.f, 20.f}},
        {TEXT("AddWindowSize"), Ints(5, -5), {101.f, 111.f, 35.f, 15.f}},
    };
    for (const FCase& Case : Cases)
    {
        Run(ChildHandle, Case.Native, Case.Arguments);
        EXPECT_EQ(Child->GetWindowRect(), Case.Expected) << FString(Case.Native).ToUtf8();
    }
}

TEST_F(WindowStateNativesTest, StyleSettersSetAndClearTheirBit)
{
    struct FCase
    {
        const TCHAR* Setter;
        const TCHAR* Query;
        DWORD Bit;
    };
    // A null query means that the bit is checked in the window's style alone.
    const FCase Cases[] = {
        {TEXT("SetDraggable"), TEXT("IsDraggable"), NCWS_Draggable},
        {TEXT("SetStuckable"), nullptr, NCWS_Stuckable},
        {TEXT("SetSettledWnd"), nullptr, NCWS_Settled},
        {TEXT("SetVirtualDrag"), TEXT("IsVirtualDrag"), NCWS_VirtualDrag},
        {TEXT("SetAlwaysFullAlpha"), nullptr, NCWS_AlwaysFullAlpha},
        {TEXT("SetEditable"), nullptr, NCWS_Editable},
    };
    for (const FCase& Case : Cases)
    {
        // The bit has to be clear at the start, or setting it would prove nothing. Comparing the
        // whole style with Before, and not just the one bit, also shows that the setter leaves the
        // other bits alone.
        const DWORD Before = Main->GetWindowStyle();
        ASSERT_EQ(Before & Case.Bit, 0u) << FString(Case.Setter).ToUtf8();
        // Clearing comes last, so the window has its former style again when the next row begins.
        for (const UBOOL bSet : {1u, 0u})
        {
            Run(Handle, Case.Setter, [bSet](FScriptCall& Call) { Call.Bool(bSet); });
            EXPECT_EQ(Main->GetWindowStyle(), bSet ? Before | Case.Bit : Before) << FString(Case.Setter).ToUtf8();
            if (!Case.Query)
                continue;
            UBOOL bAnswer = 7;
            Run(Handle, Case.Query, &bAnswer);
            // Compared for equality and not just for truth: the query has to answer 1, not the
            // value of the style bit.
            EXPECT_EQ(bAnswer, bSet) << FString(Case.Query).ToUtf8();
        }
    }

    struct FQuery
    {
        const TCHAR* Native;
        DWORD Bit;
    };
    // These bits are set on the window directly, so the queries are tested without the help of a
    // setter native.
    const FQuery Queries[] = {
        {TEXT("IsVirtual"), NCWS_Virtual},
        {TEXT("IsAlwaysOnTop"), NCWS_AlwaysOnTop},
        {TEXT("IsAlwaysOnBack"), NCWS_AlwaysOnBack},
    };
    for (const FQuery& Query : Queries)
    {
        for (const UBOOL bSet : {1u, 0u})
        {
            if (bSet)
                Main->AddWindowStyle(Query.Bit);
            else
                Main->RemoveWindowStyle(Query.Bit);
            UBOOL bAnswer = 7;
            Run(Handle, Query.Native, &bAnswer);
            EXPECT_EQ(bAnswer, bSet) << FString(Query.Native).ToUtf8();
        }
    }
}

TEST_F(WindowStateNativesTest, FlagNativesStoreTheirValues)
{
    // Leaving the state first gives a known start; the answer must then go from 0 to 1 with
    // EnterState.
    Run(Handle, TEXT("ExitState"));
    UBOOL bCurrent = 7;
    Run(Handle, TEXT("IsCurrentState"), &bCurrent);
    EXPECT_EQ(bCurrent, 0u);
    Run(Handle, TEXT("EnterState"));
    Run(Handle, TEXT("IsCurrentState"), &bCurrent);
    EXPECT_EQ(bCurrent, 1u);

    // Read back from the window, as no query native is used for this flag here.
    Run(Handle, TEXT("EnableDynamicAlpha"), [](FScriptCall& Call) { Call.Bool(1); });
    EXPECT_TRUE(Main->IsDynamicAlpha());

    // A window shown unconditionally ignores requests to hide it.
    Run(Handle, TEXT("SetUnConditionalShow"), [](FScriptCall& Call) { Call.Bool(1); });
    Run(Handle, TEXT("HideWindow"));
    EXPECT_TRUE(Main->IsShowWindow(0));
    // With the flag cleared, a new HideWindow takes effect; the test sends the request again and
    // does not count on the refused one being remembered.
    Run(Handle, TEXT("SetUnConditionalShow"), [](FScriptCall& Call) { Call.Bool(0); });
    Run(Handle, TEXT("HideWindow"));
    UBOOL bShown = 7;
    Run(Handle, TEXT("IsShowWindow"), &bShown);
    EXPECT_EQ(bShown, 0u);

    Run(Handle, TEXT("DisableWindow"));
    UBOOL bEnabled = 7;
    Run(Handle, TEXT("IsEnableWindow"), &bEnabled);
    EXPECT_EQ(bEnabled, 0u);
}

// Two timers of one id on one window stay two; a kill stops the first live one.
TEST_F(WindowStateNativesTest, TimersOfTheSameIDAreNeverMerged)
{
    UUIAPI_WINDOW* Api = NewObject<UUIAPI_WINDOW>();
    // The console's own windows run their timers first (the caret of each edit box).
    const INT Base = Console->GetTimers().Num();
    // Same window and same ID, one timer through the handle and one through the API. The intervals
    // 100 and 200 are what tells them apart afterwards.
    Run(Handle, TEXT("SetTimer"), Ints(7, 100));
    Run(Api, TEXT("SetUITimer"), [](FScriptCall& Call) { Call.String(TEXT("Main")).Int(7).Int(200); });
    // A reference to the console's own list, so the kills further down show up in it without
    // asking again.
    const TArray<NCTimerInfo>& Timers = Console->GetTimers();
    ASSERT_EQ(Timers.Num(), Base + 2);
    EXPECT_EQ(Timers[Base].Interval, 100u);
    EXPECT_EQ(Timers[Base + 1].Interval, 200u);
    for (INT Index = Base; Index < Timers.Num(); ++Index)
    {
        EXPECT_EQ(Timers[Index].ID, 7);
        EXPECT_EQ(Timers[Index].Owner, Main);
    }

    // Each way of killing is used once: the handle's native stops the first timer, and the API's
    // native, finding that one already killed, stops the second.
    const TCHAR* Killers[] = {TEXT("KillTimer"), TEXT("KillUITimer")};
    for (INT Index = 0; Index < 2; ++Index)
    {
        if (Index == 0)
            Run(Handle, Killers[Index], [](FScriptCall& Call) { Call.Int(7); });
        else
            Run(Api, Killers[Index], [](FScriptCall& Call) { Call.String(TEXT("Main")).Int(7); });
        // A killed timer is marked and keeps its place in the list, so the indexes stay valid.
        // Timer <= Index expects 1,0 after the first round and 1,1 after the second.
        for (INT Timer = 0; Timer < 2; ++Timer)
            EXPECT_EQ(Timers[Base + Timer].bKilled, Timer <= Index ? 1u : 0u) << Index << " " << Timer;
    }
    delete Api;
}

// A handle of a name that no window holds: each native looks it up, finds nothing and writes its
// result only where it names a value for a missing window.
TEST_F(WindowStateNativesTest, ANativeWithoutWindowWritesOnlyTheResultItNames)
{
    // A handle can be had for a name without a window; the lookup fails later, when a native runs.
    UWindowHandle* Ghost = HandleOf(TEXT("Ghost"));
    constexpr INT Untouched = 0x5A5A;
    struct FCase
    {
        const TCHAR* Native;
        INT Expected;
    };
    // The last two leave the result as it was, the others write 0. IsShowWindow and IsFocused
    // differ here from the window API, which leaves their results untouched for an unknown name.
    const FCase Cases[] = {
        {TEXT("IsShowWindow"), 0},   {TEXT("IsFront"), 0},          {TEXT("IsFocused"), 0},
        {TEXT("IsMinimizedWindow"), 0}, {TEXT("IsEnableWindow"), 0}, {TEXT("IsDraggable"), 0},
        {TEXT("IsVirtualDrag"), 0},  {TEXT("IsRelativeSize"), 0},   {TEXT("IsAnchored"), 0},
        {TEXT("IsControlContainer"), 0}, {TEXT("GetControlType"), 0},
        {TEXT("IsCurrentState"), Untouched}, {TEXT("GetAlpha"), Untouched},
    };
    for (const FCase& Case : Cases)
    {
        INT Result = Untouched;
        Run(Ghost, Case.Native, &Result);
        EXPECT_EQ(Result, Case.Expected) << FString(Case.Native).ToUtf8();
    }

    // Filled beforehand, so a default rectangle afterwards was written by GetRect.
    FRect Rect = FilledRect();
    Run(Ghost, TEXT("GetRect"), &Rect);
    EXPECT_EQ(AsNCRect(Rect), NCRect());
    // GetWindowSizeRel answers through four parameters. Without a window they keep their 9s,
    // unlike the rectangle above; the first and the last are checked.
    FLOAT Rates[] = {9.f, 9.f};
    INT Offsets[] = {9, 9};
    Run(Ghost, TEXT("GetWindowSizeRel"),
        [&](FScriptCall& Call)
        { Call.Variable(Rates[0]).Variable(Rates[1]).Variable(Offsets[0]).Variable(Offsets[1]); });
    EXPECT_EQ(Rates[0], 9.f);
    EXPECT_EQ(Offsets[1], 9);
    // After all these calls the handle still has no window: a failed lookup leaves nothing behind
    // that a later call could use.
    EXPECT_EQ(Ghost->GetTargetWnd(), nullptr);
}
