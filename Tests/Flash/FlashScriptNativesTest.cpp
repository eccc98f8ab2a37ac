// The natives of Flash window scripts and of Flash value objects, run by name through the call
// builder as compiled script code runs them.
#include "FlashWindowTest.h"

#include "ClassNatives.h"
#include "GameData.h"
#include "LobbyGlobals.h"
#include "OptionGlobals.h"
#include "TempFolder.h"
#include "UIEventRecorder.h"
#include "Binding/ClientToolAPI.h"
#include "Flash/UGFxValue.h"
#include "Window/WindowMessages.h"
#include "Window/NCVirtualWndMain.h"

#include <functional>

using Scaleform::GFx::Value;

// Runs script natives by name and checks what they do to a window, its movie, the console and the
// value pool. SetUp writes the movie file, then makes a script and its window, but does not show
// the window; the movie is loaded by ShowWindow, so tests that create movie objects or expect
// movie calls show it first. Run makes a native call with the arguments a lambda adds, and
// NewValue uses it to take a value object from the pool. Calls into the movie are read back from a
// journal, which tests empty just before the step they check.
class FlashScriptNativesTest : public FFlashWindowTest
{
protected:
    void SetUp() override
    {
        FFlashWindowTest::SetUp();
        WriteMovie(TEXT("Panel"));
        Script = NewScript(TEXT("Panel"));
        Window = Manager()->CreateWindowByUIScript(Script);
    }
    // Runs the native with the arguments Arguments adds, checking that it read them all.
    static void Run(UObject* Self, const TCHAR* Native, const std::function<void(FScriptCall&)>& Arguments = {},
                    void* Result = nullptr)
    {
        // A fresh call is built for each run, so no argument is left over from an earlier one.
        FScriptCall Call;
        if (Arguments)
            Arguments(Call);
        // A fatal assertion leaves just this function, so the calling test goes on after a failed
        // run. It also needs a void function, which is why the native's result comes back through
        // a pointer.
        ASSERT_TRUE(Call.Run(Self, Native, Result)) << FString(Native).ToUtf8();
        // A native that reads too few or too many arguments stops somewhere other than the end of
        // the call, even when its effect looks right.
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << FString(Native).ToUtf8();
    }
    // The native hands the object back through its variable argument, not as a result, so Made
    // stays null if nothing is written to it. The caller owns the pool slot until it runs one of
    // the dealloc natives.
    UGFxValue* NewValue()
    {
        UGFxValue* Made = nullptr;
        Run(Script, TEXT("AllocGFxValue"), [&Made](FScriptCall& Call) { Call.Variable(Made); });
        return Made;
    }

    UGFxUIScript* Script = nullptr;
    GFxFlashWnd* Window = nullptr;
};

// The style natives set and clear their bits; SetHavingFocus works the other way round.
TEST_F(FlashScriptNativesTest, StyleNativesSetAndClearTheirBits)
{
    // bSetBy is the argument that turns the bit on: 1 for the first five natives, 0 for
    // SetHavingFocus, where passing 1 clears bit 0x1.
    const struct
    {
        const TCHAR* Native;
        DWORD Bit;
        UBOOL bSetBy;
    } Cases[] = {{TEXT("SetAlwaysOnTop"), 0x400000, 1},  {TEXT("SetDefaultShow"), 0x2000000, 1},
                 {TEXT("SetAlwaysFullAlpha"), 0x1000000, 1}, {TEXT("SetMsgPassThrough"), 0x8, 1},
                 {TEXT("IgnoreUIEvent"), 0x4, 1},           {TEXT("SetHavingFocus"), 0x1, 0}};
    for (const auto& Case : Cases)
    {
        // The setting argument goes first, so that the second pass has a bit to clear and cannot
        // succeed merely because it was never set.
        for (const UBOOL bArgument : {Case.bSetBy, static_cast<UBOOL>(!Case.bSetBy)})
        {
            Run(Script, Case.Native, [bArgument](FScriptCall& Call) { Call.Bool(bArgument); });
            // The bit must be on exactly when the argument equals bSetBy. For SetHavingFocus with
            // 0 both sides are true, with 1 both are false.
            EXPECT_EQ((Window->GetWindowStyle() & Case.Bit) != 0, bArgument == Case.bSetBy)
                << FString(Case.Native).ToUtf8() << " " << bArgument;
        }
    }
    // This native takes no argument, so there is no clearing direction to check.
    Run(Script, TEXT("SetRestartableFlash"));
    EXPECT_TRUE(Window->HasWindowStyle(0x80000000));
}

// Each flag is set through a native and read back from the window itself; the last two groups
// check the effect on messages and painting instead of a getter alone.
TEST_F(FlashScriptNativesTest, FlagNativesSetTheWindowsFlags)
{
    Run(Script, TEXT("SetHUD"));
    Run(Script, TEXT("SetClosingOnESC"));
    Run(Script, TEXT("SetModal"), [](FScriptCall& Call) { Call.Bool(1); });
    Run(Script, TEXT("HasTextField"), [](FScriptCall& Call) { Call.Bool(1); });
    EXPECT_TRUE(Window->IsHUD());
    EXPECT_EQ(Window->IsClosingOnESC(), 1);
    EXPECT_TRUE(Window->IsModal());
    EXPECT_TRUE(Window->HasTextField());
    // HasTextField and SetHasGFxTextField write the same flag: the first turned it on above, the
    // second turns it off here.
    Run(Script, TEXT("SetHasGFxTextField"), [](FScriptCall& Call) { Call.Bool(0); });
    EXPECT_FALSE(Window->HasTextField());

    Run(Script, TEXT("SetStateChangeNotification"));
    Window->ShowWindow();
    // Emptied after the window is shown, so that whatever showing it called in the movie is not
    // compared with the state message.
    Journal().Empty();
    // The state's name travels as a pointer in the WPARAM, so the text must outlive the dispatch;
    // a literal does.
    Window->DispatchWndMsg(WM_NC_ENTERSTATE, reinterpret_cast<WPARAM>(TEXT("GamingState")), 0);
    EXPECT_TEXT_EQ(MovieCalls(), Lines({TEXT("onStateIn(GamingState)")}));

    Run(Script, TEXT("SetRenderOnTop"), [](FScriptCall& Call) { Call.Bool(1); });
    Run(Script, TEXT("MakeRenderToTexture"), [](FScriptCall& Call) { Call.Bool(1); });
    EXPECT_TRUE(Window->IsRenderableToTexture());
    Manager()->InitStateBlock();
    // The movie's advance count stands for drawing here. It must be unchanged after WM_PAINT and
    // one higher after WM_NC_POSTPAINT, which shows that the window is drawn once, and in the
    // later pass.
    const INT Drawn = Window->GetFlashObjRef()->GetAdvanceCount();
    Window->DispatchWndMsg(WM_PAINT, 0, 0);
    EXPECT_EQ(Window->GetFlashObjRef()->GetAdvanceCount(), Drawn) << "drawn in the post-paint pass";
    Window->DispatchWndMsg(WM_NC_POSTPAINT, 0, 0);
    EXPECT_EQ(Window->GetFlashObjRef()->GetAdvanceCount(), Drawn + 1);
}

// The first window found, by whichever name, becomes the script's window; once that window is
// destroyed no script reaches it any more and the next native searches again.
TEST_F(FlashScriptNativesTest, ShowHideAndFocusActOnTheFirstWindowFound)
{
    WriteMovie(TEXT("Other"));
    UGFxUIScript* Fresh = NewScript(TEXT("Fresh"));
    GFxFlashWnd* Other = NewWindow(TEXT("Other"));
    // No window is called Fresh yet, so the search by the given name is what finds Other, and the
    // script keeps it.
    Run(Fresh, TEXT("ShowWindow"), [](FScriptCall& Call) { Call.String(TEXT("Other")); });
    EXPECT_TRUE(Other->IsShowWindow(0));
    UBOOL bShown = 0;
    // With an empty name the answer can come only from the kept window, so true shows that Other
    // was remembered.
    Run(Fresh, TEXT("IsShowWindow"), [](FScriptCall& Call) { Call.String(TEXT("")); }, &bShown);
    EXPECT_TRUE(bShown);
    Run(Fresh, TEXT("HideWindow"), [](FScriptCall& Call) { Call.String(TEXT("")); });
    EXPECT_FALSE(Other->IsShowWindow(0));

    Run(Script, TEXT("ShowWindow"), [](FScriptCall& Call) { Call.String(TEXT("")); });
    Run(Script, TEXT("SetFocus"), [](FScriptCall& Call) { Call.String(TEXT("")); });
    EXPECT_TRUE(Window->IsFocused());
    // A second visible window is needed, or SetNextFocus would have nowhere to pass the focus.
    // Panel's window is brought to the front first, and the focus must then leave it for Other.
    Other->ShowWindow();
    Run(Script, TEXT("BringToFront"), [](FScriptCall& Call) { Call.String(TEXT("")); });
    Run(Script, TEXT("SetNextFocus"));
    EXPECT_TRUE(Other->IsFocused());
    // Once the script keeps its window, another name reaches that window.
    Run(Script, TEXT("HideWindow"), [](FScriptCall& Call) { Call.String(TEXT("Other")); });
    // Both windows are checked, because hiding the one that was named instead of the kept one
    // would otherwise go unnoticed.
    EXPECT_FALSE(Window->IsShowWindow(0));
    EXPECT_TRUE(Other->IsShowWindow(0));

    EXPECT_TRUE(Manager()->DestroyWindow(Other));
    // Set to 1 first, so that false has to be written by the native and is not a leftover.
    bShown = 1;
    Run(Fresh, TEXT("IsShowWindow"), [](FScriptCall& Call) { Call.String(TEXT("")); }, &bShown);
    EXPECT_FALSE(bShown) << "the destroyed window is not reached";
    // The window bears the script's own name, which is what the search falls back on when the name
    // passed is empty.
    GFxFlashWnd* Again = NewWindow(TEXT("Fresh"));
    Run(Fresh, TEXT("ShowWindow"), [](FScriptCall& Call) { Call.String(TEXT("")); });
    EXPECT_TRUE(Again->IsShowWindow(0)) << "the script's own window, found by the next search";

    // A script that has never had a window gets false as well, so callers need not check for one
    // first.
    UGFxUIScript* Lost = NewScript(TEXT("Nowhere"));
    bShown = 1;
    Run(Lost, TEXT("IsShowWindow"), [](FScriptCall& Call) { Call.String(TEXT("")); }, &bShown);
    EXPECT_FALSE(bShown);
}

// Anchor points on a 1024 x 768 screen for a 200 x 100 movie; other points write nothing.
TEST_F(FlashScriptNativesTest, AnchorPointsAndFixedPositions)
{
    Window->ShowWindow();
    // The points run from top left (1) to bottom right (9). Point 5 is the centre: (1024 - 200) /
    // 2 = 412 and (768 - 100) / 2 = 334. Point 9 is 1024 - 200 = 824 and 768 - 100 = 668.
    const struct
    {
        INT Point;
        FLOAT X;
        FLOAT Y;
    } Cases[] = {{1, 0.f, 0.f}, {5, 412.f, 334.f}, {9, 824.f, 668.f}, {0, -1.f, -1.f}, {10, -1.f, -1.f}};
    for (const auto& Case : Cases)
    {
        // The start value is -1, which none of the valid points gives, so an untouched variable
        // can be told from one set to 0.
        FLOAT X = -1.f;
        FLOAT Y = -1.f;
        // The two variables to be written come before the point in the argument list.
        Run(Script, TEXT("GetAnchorPointFromWindow"),
            [&](FScriptCall& Call) { Call.Variable(X).Variable(Y).Int(Case.Point); });
        EXPECT_EQ(X, Case.X) << Case.Point;
        EXPECT_EQ(Y, Case.Y) << Case.Point;
    }

    Journal().Empty();
    // Rates are held between 0 and 1, so 1.5 becomes 1 and -0.2 becomes 0. Setting them stores
    // them without moving the window.
    Run(Script, TEXT("SetFixedPositionRate"), [](FScriptCall& Call) { Call.Float(1.5f).Float(-0.2f); });
    EXPECT_EQ(Window->GetFixedRateX(), 1.f);
    EXPECT_EQ(Window->GetFixedRateY(), 0.f);
    EXPECT_TEXT_EQ(MovieCalls(), Lines({})) << "not moved yet";
    Run(Script, TEXT("ApplyFixedPositionRate"));
    // The window's centre goes to the rate's place on the screen: 1 * 1024 - 200 / 2 = 924 and 0 *
    // 768 - 100 / 2 = -50. The result is not clamped, so part of the window may lie outside the
    // screen.
    EXPECT_TEXT_EQ(MovieCalls(), Lines({TEXT("onMove(924.000000,-50.000000)")}));

    // The window named as the anchor does not exist, yet the offset, 10 and 20 as the last two
    // arguments, is still stored.
    Run(Script, TEXT("SetAnchor"),
        [](FScriptCall& Call) { Call.String(TEXT("Missing")).Int(1).Int(3).Int(10).Int(20); });
    EXPECT_EQ(Window->GetAnchorOffset().X, 10.f);
    // This read is thrown away, so that the next one is compared with the mouse move alone.
    KitCalls(Window);
    Run(Script, TEXT("ForceToMoveMousePos"), [](FScriptCall& Call) { Call.Float(3.f).Float(4.f); });
    EXPECT_TEXT_EQ(KitCalls(Window), Lines({TEXT("MouseMove 3 4 0")}));
}

// After the screen size changes, the console centres a window placed at rates of the screen on its
// rates of the new screen, before the root's own resize, which leaves such a window where it is.
TEST_F(FlashScriptNativesTest, ANewScreenSizeCentresAWindowAtItsRates)
{
    Window->ShowWindow();
    Run(Script, TEXT("SetFixedPositionRate"), [](FScriptCall& Call) { Call.Float(0.5f).Float(0.25f); });
    // The screen size is global and other tests rely on it, so it is put back right after the one
    // call that needs the new size, before an expectation can fail.
    const INT KeptX = GSEKScreenX;
    const INT KeptY = GSEKScreenY;
    GSEKScreenX = 800;
    GSEKScreenY = 600;
    Journal().Empty();
    Console->RearrangePosition();
    GSEKScreenX = KeptX;
    GSEKScreenY = KeptY;
    // Only the moves are kept, since a rearrangement may call other movie functions too; position
    // 0 means that the call begins with onMove.
    TArray<FString> Moves;
    for (const FString& Call : MovieCalls())
    {
        if (Call.InStr(TEXT("onMove(")) == 0)
            Moves.AddItem(Call);
    }
    // 0.5 * 800 - 200 / 2 = 300 and 0.25 * 600 - 100 / 2 = 100. A single move is expected, so a
    // second one from the root's resize would fail here.
    EXPECT_TEXT_EQ(Moves, Lines({TEXT("onMove(300.000000,100.000000)")}));
}

// A script adds callback sets by handler type to its window's movie; a type outside the table is
// logged and changes nothing, as does a type without a set.
TEST_F(FlashScriptNativesTest, DelegateHandlersAreAddedByTypeToTheWindowsMovie)
{
    Window->ShowWindow();
    // Kept for the comparison below: registering a set must add to the movie's delegate, not put
    // another in its place.
    FxDelegate* Delegate = Window->GetDelegate();
    ASSERT_NE(Delegate, nullptr);
    // The capture has to exist before the natives run, or their log lines would be missed.
    FLogCapture Log;
    for (const INT Type : {-1, 37, 33, 0})
        Run(Script, TEXT("RegisterDelegateHandler"), [Type](FScriptCall& Call) { Call.Int(Type); });
    EXPECT_TRUE(Log.Contains(TEXT("Panel: no delegate handler type -1")));
    EXPECT_TRUE(Log.Contains(TEXT("Panel: no delegate handler type 37")));
    EXPECT_EQ(Delegate, Window->GetDelegate());
    Scaleform::GFx::Value Answer;
    // Asked the way the movie asks, this shows that callbacks still answer after the refused
    // types.
    EXPECT_TRUE(Window->GetMovie()->CallExternal("IsClient", nullptr, 0, &Answer));
    EXPECT_TRUE(Answer.GetBool());
}

// The start-up made one script per Flash window class, named after it; a missing container is
// made from its script and shown.
TEST_F(FlashScriptNativesTest, TheContainerIsMadeWhenMissing)
{
    // The file must be there before the container is made, since showing that window loads it.
    WriteMovie(TEXT("FlashTestScript"));
    UGFxUIScript* HubScript = Manager()->GetGFxUIScript(FName(TEXT("FlashTestScript")));
    ASSERT_NE(HubScript, nullptr);
    // Start-up may have left this script a window, and SetContainer makes one only when it is
    // missing, so the window is destroyed first.
    EXPECT_TRUE(Manager()->DestroyWindow(HubScript->FindFlashWnd()));
    Run(Script, TEXT("SetContainer"), [](FScriptCall& Call) { Call.String(TEXT("FlashTestScript")); });
    ASSERT_NE(Window->GetContainerWnd(), nullptr);
    // The script must find the very window that became the container; a second window with the
    // same name would show up here.
    EXPECT_EQ(Window->GetContainerWnd(), HubScript->FindFlashWnd());
    EXPECT_TRUE(Window->GetContainerWnd()->IsShowWindow(0));
}

// Natives whose effect lies outside the window itself: in the event lists, the console's timers,
// global values and the events other listeners hear.
TEST_F(FlashScriptNativesTest, SubscriptionsStatesTimersAndCommands)
{
    Run(Script, TEXT("RegisterGFxEvent"), [](FScriptCall& Call) { Call.Int(700); });
    // The event is now registered both ways, and the loaded-only registration wins: event 700 does
    // not reach the movie while it is not loaded.
    Run(Script, TEXT("RegisterGFxEventForLoaded"), [](FScriptCall& Call) { Call.Int(700); });
    Run(Script, TEXT("RegisterEvent"), [](FScriptCall& Call) { Call.Int(701); });
    // Registering twice is deliberate: the count of 1 below shows that a repeated subscription
    // does not deliver the event twice.
    Run(Script, TEXT("RegisterEvent"), [](FScriptCall& Call) { Call.Int(701); });
    Journal().Empty();
    Manager()->ExecuteUIEvent(700, FString());
    EXPECT_TEXT_EQ(MovieCalls(), Lines({})) << "loaded-only, and not loaded";
    Manager()->ExecuteUIEvent(701, FString());
    EXPECT_EQ(JournalCount(TEXT("OnEvent")), 1);

    // The console's own windows run their timers first (the caret of each edit box).
    const INT BaseTimers = Console->GetTimers().Num();
    // The arguments are the timer's id, 3, and its interval, 250. The new timer goes to the end of
    // the list, at index BaseTimers.
    Run(Script, TEXT("SetTimer"), [](FScriptCall& Call) { Call.Int(3).Int(250); });
    ASSERT_EQ(Console->GetTimers().Num(), BaseTimers + 1);
    EXPECT_EQ(Console->GetTimers()[BaseTimers].Owner, Window);
    Run(Script, TEXT("KillTimer"), [](FScriptCall& Call) { Call.Int(3); });
    // Killing marks the entry and leaves it in the list, so the same index can still be read.
    EXPECT_TRUE(Console->GetTimers()[BaseTimers].bKilled);

    // Nothing is compared afterwards; what is checked is Run's own test that the native exists and
    // reads both strings.
    Run(Script, TEXT("RegisterState"), [](FScriptCall& Call) { Call.String(TEXT("Panel")).String(TEXT("GamingState")); });
    GQvUserPremiumLevel = 4;
    INT Level = 0;
    Run(Script, TEXT("GetUserPremiumLevel"), {}, &Level);
    EXPECT_EQ(Level, 4);

    FUIEventRecorder Recorder;
    // The recorder must be listening before the native runs. The event arrives with empty
    // parameters, so the 9 passed to the native is not handed on.
    Recorder.Listen({5621});
    Run(Script, TEXT("FlashMoviePlayEnd"), [](FScriptCall& Call) { Call.Int(9); });
    EXPECT_TEXT_EQ(Recorder.Params(5621), Lines({TEXT("")}));
    // This call and the next are checked just for being found and for reading their arguments to
    // the end.
    Run(Script, TEXT("FlashMoviePlayStart"), [](FScriptCall& Call) { Call.Int(12345); });
    Run(Script, TEXT("SendCommandToServer"), [](FScriptCall& Call) { Call.String(TEXT("/loc")); });

    Run(Script, TEXT("SetRotateCursor"));
    EXPECT_EQ(GDragCursorLock, 1);
    Run(Script, TEXT("UnsetRotateCursor"));
    EXPECT_EQ(GDragCursorLock, 0);
}

// Value objects: numbers are stored as numbers (so GetInt leaves the result alone), members only
// on object kinds, slots back to the pool on deallocation.
TEST_F(FlashScriptNativesTest, ValueObjectsReadAndWriteTheirValues)
{
    UGFxValue* Number = NewValue();
    ASSERT_NE(Number, nullptr);
    Run(Number, TEXT("SetInt"), [](FScriptCall& Call) { Call.Int(7); });
    // The start value -1 must survive GetInt, because the 7 was stored as a floating number and
    // GetInt writes nothing for that kind.
    INT AsInt = -1;
    FLOAT AsFloat = 0.f;
    Run(Number, TEXT("GetInt"), {}, &AsInt);
    Run(Number, TEXT("GetFloat"), {}, &AsFloat);
    EXPECT_EQ(AsInt, -1);
    EXPECT_EQ(AsFloat, 7.f);
    // A script's true need not be 1, so 2 is passed and must read back as true.
    Run(Number, TEXT("SetBool"), [](FScriptCall& Call) { Call.Bool(2); });
    UBOOL AsBool = 0;
    Run(Number, TEXT("GetBool"), {}, &AsBool);
    EXPECT_TRUE(AsBool);
    // Starts as 1, so the native must write the failure and cannot pass by leaving the result
    // alone.
    UBOOL bSet = 1;
    Run(Number, TEXT("SetMemberInt"), [](FScriptCall& Call) { Call.String(TEXT("a")).Int(1); }, &bSet);
    EXPECT_FALSE(bSet) << "not an object";

    // Objects and arrays belong to a movie, so the window has to load one before CreateObject can
    // work.
    Window->ShowWindow();
    UGFxValue* Object = NewValue();
    Run(Script, TEXT("CreateObject"), [&Object](FScriptCall& Call) { Call.Variable(Object); });
    UGFxValue* None = nullptr;
    // A null value object is refused and adds no member.
    Run(Object, TEXT("SetMemberValue"), [&None](FScriptCall& Call) { Call.String(TEXT("v")).Variable(None); }, &bSet);
    EXPECT_FALSE(bSet);
    // Each call overwrites bSet, so the flag checked below belongs to the last one; the text
    // comparison is what covers all five members.
    Run(Object, TEXT("SetMemberInt"), [](FScriptCall& Call) { Call.String(TEXT("i")).Int(2); }, &bSet);
    Run(Object, TEXT("SetMemberFloat"), [](FScriptCall& Call) { Call.String(TEXT("f")).Float(0.5f); }, &bSet);
    Run(Object, TEXT("SetMemberBool"), [](FScriptCall& Call) { Call.String(TEXT("b")).Bool(1); }, &bSet);
    Run(Object, TEXT("SetMemberString"), [](FScriptCall& Call) { Call.String(TEXT("s")).String(TEXT("hi")); }, &bSet);
    Run(Object, TEXT("SetMemberValue"), [&Number](FScriptCall& Call) { Call.String(TEXT("v")).Variable(Number); },
        &bSet);
    EXPECT_TRUE(bSet);
    // The integer prints as 2.000000 because it is stored as a floating number, and v is TRUE
    // because Number last received a boolean.
    EXPECT_TEXT_EQ(GFxValueToString(*Object->GetValue(), false, true),
                   TEXT("{i=2.000000,f=0.500000,b=TRUE,s=hi,v=TRUE}"));

    UGFxValue* Array = NewValue();
    Run(Script, TEXT("CreateArray"), [&Array](FScriptCall& Call) { Call.Variable(Array); });
    // Writing element 1 of an empty array makes it two long, with element 0 left as a gap.
    Run(Array, TEXT("SetElement"), [&Object](FScriptCall& Call) { Call.Int(1).Variable(Object); }, &bSet);
    EXPECT_TRUE(bSet);
    EXPECT_EQ(Array->GetValue()->GetArraySize(), 2);

    // The value is filled with narrow text directly, to check that GetString converts it to the
    // wide text scripts use.
    UGFxValue* Text = NewValue();
    *Text->GetValue() = Value("utf8 text");
    FString Read = TEXT("unwritten");
    Run(Text, TEXT("GetString"), {}, &Read);
    EXPECT_TEXT_EQ(Read, TEXT("utf8 text"));
}

// Making a value anew (an object, an array, a function or a movie variable) releases the movie
// object it held first, so that repeats on one value leave no reference behind.
TEST_F(FlashScriptNativesTest, RemakingAValueReleasesTheMovieObjectItHeld)
{
    Window->ShowWindow();
    const Scaleform::GFx::ObjectInterface& Objects = Window->GetMovie()->GetObjectInterface();
    // A new value holds no movie object, which is why the first step expects no release.
    UGFxValue* Made = NewValue();
    UBOOL bRead = 0;
    // Released is the running total, not the count for one step. Each successful remake adds one
    // for the object it replaces; the missing variable leaves the total at 3, so the function is
    // still held, and the next step releases it to reach 4.
    const struct
    {
        const char* Step;
        std::function<void()> Action;
        INT Released;
    } Steps[] = {
        {"first object", [&] { Run(Script, TEXT("CreateObject"), [&](FScriptCall& Call) { Call.Variable(Made); }); }, 0},
        {"second object", [&] { Run(Script, TEXT("CreateObject"), [&](FScriptCall& Call) { Call.Variable(Made); }); }, 1},
        {"array", [&] { Run(Script, TEXT("CreateArray"), [&](FScriptCall& Call) { Call.Variable(Made); }); }, 2},
        {"function", [&] { Run(Script, TEXT("GetFunction"), [&](FScriptCall& Call) { Call.Variable(Made).Int(1); }); }, 3},
        {"missing variable",
         [&] {
             Run(Script, TEXT("GetVariable"), [&](FScriptCall& Call) { Call.Variable(Made).String(TEXT("_root.none")); },
                 &bRead);
         },
         3},
        {"variable",
         [&] {
             Run(Script, TEXT("GetVariable"),
                 [&](FScriptCall& Call) { Call.Variable(Made).String(TEXT("_root.frameMC")); }, &bRead);
         },
         4},
    };
    for (const auto& Step : Steps)
    {
        Step.Action();
        EXPECT_EQ(Objects.GetReleaseCount(), Step.Released) << Step.Step;
    }
    // The flag comes from the last step, as the missing variable before it wrote to the same one.
    EXPECT_TRUE(bRead);
    EXPECT_TEXT_EQ(GFxValueToString(*Made->GetValue(), false, false),
                   TEXT("{_x=40.000000,_y=30.000000,_width=200.000000,_height=100.000000}"));
}

// Follows slots through the pool: allocation appends to the script's array, deallocation empties
// it, and freed slots are used again before the pool grows.
TEST_F(FlashScriptNativesTest, ValueObjectsComeFromAndGoBackToThePool)
{
    TArray<UGFxValue*> Values;
    Values.AddItem(NewValue());
    Values.AddItem(NewValue());
    // Taken after two allocations and compared at the end, so the later ones must fit into the
    // capacity already there.
    const INT Capacity = Manager()->GetValueManager().GetCapacity();
    Run(Script, TEXT("AllocGFxValues"), [&Values](FScriptCall& Call) { Call.Variable(Values).Int(3); });
    Run(Script, TEXT("AllocGFxValues"), [&Values](FScriptCall& Call) { Call.Variable(Values).Int(-1); });
    // The two values already present stay, three are added and the count of -1 adds none: 2 + 3 +
    // 0 = 5.
    ASSERT_EQ(Values.Num(), 5);
    // The slot's address must be read now, since deallocation empties the array. Element 4 is the
    // last freed, so it is the first to be reused.
    Scaleform::GFx::Value* Slot = Values[4]->GetValue();
    Run(Script, TEXT("DeallocGFxValues"), [&Values](FScriptCall& Call) { Call.Variable(Values); });
    EXPECT_EQ(Values.Num(), 0);
    UGFxValue* Reused = NewValue();
    EXPECT_EQ(Reused->GetValue(), Slot) << "the last slot freed is the first given again";
    Run(Script, TEXT("DeallocGFxValue"), [&Reused](FScriptCall& Call) { Call.Variable(Reused); });
    // The native clears the caller's variable, so the script is not left holding an object whose
    // slot has gone back.
    EXPECT_EQ(Reused, nullptr);
    EXPECT_EQ(Manager()->GetValueManager().GetCapacity(), Capacity);
}

// Invoke, GetVariable and GetFunction through the window's movie; Invoke answers false without a
// window and true, calling nothing, while the window's movie is not loaded.
TEST_F(FlashScriptNativesTest, MovieCallsThroughValueObjects)
{
    TArray<UGFxValue*> Args;
    UGFxValue* Result = NewValue();
    UBOOL bDone = 0;
    Run(Script, TEXT("Invoke"), [&](FScriptCall& Call) { Call.String(TEXT("answer")).Variable(Args).Variable(Result); },
        &bDone);
    EXPECT_TRUE(bDone) << "no movie loaded";
    EXPECT_FALSE(Window->HasLoadedFlash());
    // The call counts as done without a movie, but the result value is not written.
    EXPECT_TRUE(Result->GetValue()->IsUndefined());
    UGFxUIScript* Lost = NewScript(TEXT("Nowhere"));
    Run(Lost, TEXT("Invoke"), [&](FScriptCall& Call) { Call.String(TEXT("answer")).Variable(Args).Variable(Result); },
        &bDone);
    EXPECT_FALSE(bDone);

    Window->ShowWindow();
    Journal().Empty();
    // The second argument is a null object, to show that it keeps its place in the call and
    // arrives as Undefined rather than being dropped.
    Args.AddItem(NewValue());
    Args.AddItem(nullptr);
    Run(Args[0], TEXT("SetInt"), [](FScriptCall& Call) { Call.Int(5); });
    Run(Script, TEXT("Invoke"), [&](FScriptCall& Call) { Call.String(TEXT("answer")).Variable(Args).Variable(Result); },
        &bDone);
    EXPECT_TRUE(bDone);
    EXPECT_EQ(Result->GetValue()->GetInt(), 42);
    EXPECT_TEXT_EQ(MovieCalls(), Lines({TEXT("answer(5.000000,Undefined)")}));
    // With no result object the call is still made and its answer is dropped.
    UGFxValue* NoResult = nullptr;
    Args.Empty();
    Run(Script, TEXT("Invoke"), [&](FScriptCall& Call) { Call.String(TEXT("answer")).Variable(Args).Variable(NoResult); },
        &bDone);
    // The journal was not emptied after the earlier call, so just the newest entry is compared.
    EXPECT_TEXT_EQ(MovieCalls().Last(), TEXT("answer()"));

    UGFxValue* Frame = NewValue();
    Run(Script, TEXT("GetVariable"), [&Frame](FScriptCall& Call) { Call.Variable(Frame).String(TEXT("_root.frameMC")); },
        &bDone);
    EXPECT_TRUE(bDone);
    EXPECT_TEXT_EQ(GFxValueToString(*Frame->GetValue(), false, false),
                   TEXT("{_x=40.000000,_y=30.000000,_width=200.000000,_height=100.000000}"));
    Run(Frame, TEXT("SetMemberInt"), [](FScriptCall& Call) { Call.String(TEXT("_x")).Int(90); }, &bDone);
    EXPECT_EQ(Window->GetWindowRect().X, 90.f) << "the value is the movie's own object";
    Run(Script, TEXT("GetVariable"), [&Frame](FScriptCall& Call) { Call.Variable(Frame).String(TEXT("_root.none")); },
        &bDone);
    EXPECT_FALSE(bDone);

    GQvGameData->SetSystemString(12, TEXT("Twelve"));
    // Function kind 1 turns a key such as $12 into the system string with that number, here the
    // one set just above.
    UGFxValue* Function = NewValue();
    Run(Script, TEXT("GetFunction"), [&Function](FScriptCall& Call) { Call.Variable(Function).Int(1); });
    const Value Key(TEXT("$12"));
    Value Answer;
    ASSERT_TRUE(Function->GetValue()->Invoke("call", &Answer, &Key, 1));
    EXPECT_TEXT_EQ(FString(Answer.GetStringW()), TEXT("Twelve"));
    // Kind 2 has no function behind it, so the value stays undefined instead of holding something
    // that cannot be called.
    UGFxValue* Unserved = NewValue();
    Run(Script, TEXT("GetFunction"), [&Unserved](FScriptCall& Call) { Call.Variable(Unserved).Int(2); });
    EXPECT_TRUE(Unserved->GetValue()->IsUndefined());
}

// Each call's answer replaces the result value, releasing the movie object the value held; a
// failed call leaves it; the copies of object arguments are released after the call.
TEST_F(FlashScriptNativesTest, InvokeReleasesTheReferencesItReplacesAndCopies)
{
    Window->ShowWindow();
    Scaleform::GFx::Movie* Movie = Window->GetMovie();
    // Each call answers a new array, a movie object with its own reference, so the release count
    // shows whether the replaced answer was let go.
    Movie->DefineFunction("makeList", [](Scaleform::GFx::Movie& Self, const Value*, UINT, Value* Answer) {
        *Answer = Self.CreateArray();
        return true;
    });
    const Scaleform::GFx::ObjectInterface& Objects = Movie->GetObjectInterface();
    TArray<UGFxValue*> Args;
    UGFxValue* Result = NewValue();
    UBOOL bDone = 0;
    const auto Call = [&](const TCHAR* Function) {
        Run(Script, TEXT("Invoke"),
            [&](FScriptCall& Call) { Call.String(Function).Variable(Args).Variable(Result); }, &bDone);
    };
    // Released is the running total. The first answer replaces nothing; the second and third each
    // release the one before. The failed call releases nothing. The last step adds two, from 2 to
    // 4: the replaced answer and the copy of the object argument.
    const struct
    {
        const char* Step;
        const TCHAR* Function;
        INT ObjectArguments;
        UBOOL bDone;
        INT Released;
    } Steps[] = {{"first answer", TEXT("makeList"), 0, 1, 0},
                 {"second answer", TEXT("makeList"), 0, 1, 1},
                 {"third answer", TEXT("makeList"), 0, 1, 2},
                 {"failed call", TEXT("noSuchFunction"), 0, 0, 2},
                 {"with an object argument", TEXT("makeList"), 1, 1, 4}};
    for (const auto& Step : Steps)
    {
        // Arguments are added only when a step asks for them. Creating an object in a fresh value
        // releases nothing, so this does not disturb the count.
        while (Args.Num() < Step.ObjectArguments)
        {
            Args.AddItem(NewValue());
            Run(Script, TEXT("CreateObject"), [&Args](FScriptCall& Call) { Call.Variable(Args.Last()); });
        }
        Call(Step.Function);
        EXPECT_EQ(bDone, Step.bDone) << Step.Step;
        EXPECT_EQ(Objects.GetReleaseCount(), Step.Released) << Step.Step;
        // Checked after the failed call too, where the result must still be the array from the
        // third answer.
        EXPECT_TRUE(Result->GetValue()->IsArray()) << Step.Step;
        EXPECT_TRUE(Result->GetValue()->IsManagedValue()) << Step.Step;
    }
    // Only the copy made for the call was released, so the script can pass the same object again.
    EXPECT_TRUE(Args[0]->GetValue()->IsObject()) << "the argument object keeps its own value";
}

// The native writes the licence text into a named member of an object, choosing text 0 or 1 by the
// server kind at the time of the call.
TEST_F(FlashScriptNativesTest, TheEulaTextFollowsTheServerKind)
{
    GQvGameData->SetEulaText(0, TEXT("Live terms"));
    GQvGameData->SetEulaText(1, TEXT("Test terms"));
    Window->ShowWindow();
    UGFxValue* Object = NewValue();
    Run(Script, TEXT("CreateObject"), [&Object](FScriptCall& Call) { Call.Variable(Object); });
    Run(Script, TEXT("SetEulaText"), [&Object](FScriptCall& Call) { Call.Variable(Object).String(TEXT("Text")); });
    // Changed between two calls on the same object, so the differing members show that the kind is
    // read anew each time.
    GQvTestServer = 1;
    Run(Script, TEXT("SetEulaText"), [&Object](FScriptCall& Call) { Call.Variable(Object).String(TEXT("Test")); });
    EXPECT_TEXT_EQ(GFxValueToString(*Object->GetValue(), false, false), TEXT("{Text=Live terms,Test=Test terms}"));
    // A value that is not an object cannot take a member; the native leaves it undefined and does
    // not turn it into one.
    UGFxValue* Plain = NewValue();
    Run(Script, TEXT("SetEulaText"), [&Plain](FScriptCall& Call) { Call.Variable(Plain).String(TEXT("Text")); });
    EXPECT_TRUE(Plain->GetValue()->IsUndefined());
}

// The file selection window opens the movie file it found, wherever it lies: the folder it
// listed (here one outside the game's) and the file's name joined by a backslash. The answer is
// true.
TEST_F(FlashScriptNativesTest, TheFileListWindowOpensAMovieFileFromAnyFolder)
{
    FTempFolder Desktop(FTempFolder::InBuildTree());
    // Real movie bytes are needed, as the window must load the file and not merely find it.
    const std::vector<BYTE> Bytes = Scaleform::GFx::MovieFileBytes("window", false);
    Desktop.WriteText("Extra.gfx", std::string(Bytes.begin(), Bytes.end()));
    const FString Path = Desktop.Get() + TEXT("\\Extra.gfx");
    EXPECT_EQ(TClassNatives<UFileListAPI>::Call<UBOOL>(TEXT("ShowFlash"),
                                                      [&](FScriptCall& Call) { Call.String(*Path); }, 7),
              1u);
    // The window is looked up by object name, which is the file's name without folder and
    // extension.
    auto* Extra = Cast<GFxFlashWnd>(
        UObject::StaticFindObject(GFxFlashWnd::StaticClass(), UObject::GetTransientPackage(), TEXT("Extra"), 1));
    ASSERT_NE(Extra, nullptr);
    EXPECT_TRUE(Manager()->IsLoaded(FName(TEXT("Extra"))));
    EXPECT_TRUE(Extra->IsFocused());
}

// A movie file opens as a focused window under the root; asked again without a new instance, the
// loaded window is shown and no other is made. A path that names no movie still makes a focused
// window under the root, with no movie in it; the answer is 1 whatever happens.
TEST_F(FlashScriptNativesTest, AMovieFileOpensAsAFocusedWindowOnce)
{
    WriteMovie(TEXT("Movies/Extra.gfx"));
    // The path uses a backslash, as a script would write it, and the 0 asks for no new instance.
    Run(Script, TEXT("ShowFlashFromFilePath"), [](FScriptCall& Call) { Call.String(TEXT("Movies\\Extra.gfx")).Bool(0); });
    auto* Extra = Cast<GFxFlashWnd>(
        UObject::StaticFindObject(GFxFlashWnd::StaticClass(), UObject::GetTransientPackage(), TEXT("Extra"), 1));
    ASSERT_NE(Extra, nullptr);
    EXPECT_TRUE(Manager()->IsLoaded(FName(TEXT("Extra"))));
    EXPECT_EQ(Extra->GetParentWnd(), Root());
    EXPECT_TRUE(Extra->IsFocused());

    // Hidden first, so that being visible again can only come from the second request; the window
    // count is taken before it.
    Extra->HideWindow();
    const INT Windows = UObject::GetObjectsOfClass(GFxFlashWnd::StaticClass()).Num();
    EXPECT_TRUE(Console->ShowFlashFromFilePath(TEXT("Movies\\Extra.gfx"), 0));
    EXPECT_TRUE(Extra->IsShowWindow(0));
    EXPECT_EQ(UObject::GetObjectsOfClass(GFxFlashWnd::StaticClass()).Num(), Windows);

    // The new window's name is not assumed. It is found as the one object that was not in the list
    // taken before the call.
    const TArray<UObject*> Before = UObject::GetObjectsOfClass(GFxFlashWnd::StaticClass());
    EXPECT_TRUE(Console->ShowFlashFromFilePath(TEXT("Movies\\Extra.txt"), 0));
    GFxFlashWnd* Empty = nullptr;
    for (UObject* Object : UObject::GetObjectsOfClass(GFxFlashWnd::StaticClass()))
    {
        if (Before.FindItemIndex(Object) == INDEX_NONE)
            Empty = Cast<GFxFlashWnd>(Object);
    }
    ASSERT_NE(Empty, nullptr);
    EXPECT_EQ(UObject::GetObjectsOfClass(GFxFlashWnd::StaticClass()).Num(), Windows + 1);
    // A movie id of 0 means that no movie is loaded, although the window is made, placed under the
    // root and focused like the others.
    EXPECT_EQ(Empty->GetMovieID(), 0u);
    EXPECT_EQ(Empty->GetParentWnd(), Root());
    EXPECT_TRUE(Empty->IsFocused());
}
