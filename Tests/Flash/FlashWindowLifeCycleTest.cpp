#include "FlashWindowTest.h"

#include "Stats.h"
#include "ThrowingLog.h"
#include "Flash/UGFxValue.h"
#include "TextControls/NCIME.h"
#include "Window/NCParam.h"
#include "Window/WindowMessages.h"

#include <array>
#include <functional>

using Scaleform::GFx::Value;

using FlashWindowLifeCycleTest = FFlashWindowTest;

// The scripts made from the script package belong to the manager and go with it, also when their
// windows were destroyed before.
TEST_F(FlashWindowLifeCycleTest, DestroyingTheManagerDeletesItsScripts)
{
    TArray<FString> Names;
    for (UGFxUIScript* Script : Manager()->GetGFxScripts())
        Names.AddItem(Script->GetName());
    ASSERT_GT(Names.Num(), 0);
    while (Manager()->GetGFxWnds().Num())
        Manager()->DestroyWindow(Manager()->GetGFxWnds()[0]);
    GFxUIManager::DestroyObj();
    for (const FString& Name : Names)
        EXPECT_EQ(UObject::StaticFindObject(UGFxUIScript::StaticClass(), UObject::GetTransientPackage(), *Name), nullptr)
            << Name.ToUtf8();
}

// Made by its script, loaded on the first show, drawn in its frame, hidden, and destroyed with
// its movie.
TEST_F(FlashWindowLifeCycleTest, AScriptWindowLoadsOnShowAndUnloadsWhenDestroyed)
{
    WriteMovie(TEXT("Bag"));
    GFxFlashWnd* Window = NewWindow(TEXT("Bag"));
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Manager()->CreateWindowByUIScript(Window->GetScript()), Window);
    EXPECT_EQ(Window->GetParentWnd(), Root());
    EXPECT_TRUE(Window->GetScript()->IsWindowExists());
    EXPECT_FALSE(Window->HasLoadedFlash());
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnLoad")}));

    Journal().Empty();
    Window->ShowWindow();
    EXPECT_TRUE(Window->HasLoadedFlash());
    EXPECT_TRUE(Manager()->IsLoaded(FName(TEXT("Bag"))));
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnFlashLoaded"), TEXT("OnShow"), TEXT("OnFocus 1 1")}));
    EXPECT_TRUE(Window->IsFocused());
    EXPECT_EQ(GFxFlashWnd::GetLastFocusedMovieID(), Window->GetMovieID());
    const NCRect Rect = Window->GetWindowRect();
    EXPECT_EQ((std::array{Rect.X, Rect.Y, Rect.Width, Rect.Height}), (std::array{40.f, 30.f, 200.f, 100.f}));

    Journal().Empty();
    KitCalls(Window);
    Window->HideWindow();
    EXPECT_TEXT_EQ(KitCalls(Window), Lines({TEXT("Pause 1"), TEXT("Visible 0")}));
    ASSERT_GT(Journal().Num(), 0);
    EXPECT_TEXT_EQ(Journal().Last(), TEXT("OnHide"));
    EXPECT_FALSE(Window->IsFocused());

    UGFxUIScript* Script = Window->GetScript();
    const INT Windows = Manager()->GetGFxWnds().Num();
    EXPECT_TRUE(Manager()->DestroyWindow(Window));
    EXPECT_FALSE(Manager()->IsLoaded(FName(TEXT("Bag"))));
    EXPECT_EQ(Manager()->GetGFxWnds().Num(), Windows - 1);
    EXPECT_FALSE(Script->IsWindowExists());
    EXPECT_EQ(Script->FindFlashWnd(), nullptr);
}

// An ActionScript 2 movie is called under "_root."; a window with no movie answers true and calls
// nothing.
TEST_F(FlashWindowLifeCycleTest, CallsGoIntoTheMovieOnlyOnceItIsLoaded)
{
    WriteMovie(TEXT("Quest"));
    GFxFlashWnd* Window = NewWindow(TEXT("Quest"));
    EXPECT_TRUE(Window->Invoke("answer", nullptr, nullptr, 0));
    Window->CallGFxFunction(TEXT("Refresh"), TEXT("a b"));
    GFxParamObject Params;
    Params.AddMember("Count", 3);
    Window->SendGFxEvent(77, Params);
    Window->SetWindowPosition(5, 6);
    EXPECT_TEXT_EQ(MovieCalls(), Lines({TEXT("onCallGFxFunction(Refresh,a b)"), TEXT("onEvent(77,{Count=3})"),
                                        TEXT("onMove(5.000000,6.000000)")}));
    EXPECT_TRUE(KitCalls(Window).ContainsItem(TEXT("Invoke _root.onEvent 2")));
}

// UI events reach the windows subscribed to them; a loaded-only subscription skips a window whose
// movie is not loaded, and a second subscription only replaces the flag.
TEST_F(FlashWindowLifeCycleTest, EventsReachSubscribedWindowsByTheirFlag)
{
    WriteMovie(TEXT("Always"));
    WriteMovie(TEXT("Loaded"));
    UGFxUIScript* Always = NewScript(TEXT("Always"));
    UGFxUIScript* Loaded = NewScript(TEXT("Loaded"));
    Manager()->RegisterGFxEvent(900, Always, 0);
    Manager()->RegisterGFxEvent(900, Loaded, 0);
    Manager()->RegisterGFxEvent(900, Loaded, 1);
    Journal().Empty();
    GStats.UIEvents.Empty();
    NCParam Text;
    Text.AddParam(TEXT("Count"), 3);
    Text.Add(TEXT("Name"), TEXT("abc"), 1);
    EXPECT_EQ(Manager()->ExecuteUIEvent(900, Text.GetText()), 1);
    EXPECT_TEXT_EQ(MovieCalls(), Lines({TEXT("onEvent(900,{Count=3.000000,Name=abc})")}));
    EXPECT_NE(Always->FindFlashWnd(), nullptr) << "made on demand";
    ASSERT_NE(Loaded->FindFlashWnd(), nullptr);
    EXPECT_FALSE(Loaded->FindFlashWnd()->HasLoadedFlash());

    Loaded->FindFlashWnd()->ShowWindow();
    Journal().Empty();
    GFxParamObject Params;
    EXPECT_EQ(Manager()->ExecuteUIEvent(900, &Params), 1);
    EXPECT_EQ(MovieCalls().Num(), 2);
    EXPECT_EQ(Manager()->ExecuteUIEvent(901, &Params), 1) << "answered even without subscribers";
    // Both forms report each event to the host's statistics.
    EXPECT_EQ(GStats.UIEvents.FindRef(900).Count, 2);
    EXPECT_EQ(GStats.UIEvents.FindRef(901).Count, 1);
}

// An exception out of a movie's event handler leaves each routing step's name and what it routed
// in the unwind log: the event id, and for both entry points the parameters as text.
TEST_F(FlashWindowLifeCycleTest, AnExceptionLeavesTheRoutedEventInTheUnwindLog)
{
    WriteMovie(TEXT("Thrower"));
    GFxFlashWnd* Window = NewWindow(TEXT("Thrower"));
    Manager()->RegisterGFxEvent(910, Window->GetScript(), 0);
    Window->ShowWindow();
    Window->GetMovie()->DefineFunction("onEvent", [](Scaleform::GFx::Movie&, const Value*, UINT, Value*) -> bool {
        throw QvException(TEXT("the movie failed"));
    });
    GFxParamObject Params;
    Params.AddMember("Count", 3);
    Params.AddMember("Name", TEXT("abc"));
    const struct
    {
        const char* Form;
        std::function<void()> Route;
        const TCHAR* ParamLine;
    } Cases[] = {
        {"text", [&] { Manager()->ExecuteUIEvent(910, FString(TEXT("Count=3"))); }, TEXT("ID:910, param:Count=3")},
        {"object", [&] { Manager()->ExecuteUIEvent(910, &Params); }, TEXT("ID:910, param:Count=3,Name=abc")},
    };
    for (const auto& Case : Cases)
    {
        FLogCapture Log;
        GErrorHist.Empty();
        EXPECT_THROW(Case.Route(), QvException) << Case.Form;
        // The window's and the movie's own steps come first; the manager's close the log.
        const TArray<FString> Unwind = FThrowingLog::UnwindLines(Log);
        ASSERT_GE(Unwind.Num(), 4) << Case.Form;
        TArray<FString> Routing;
        for (INT Index = Unwind.Num() - 4; Index < Unwind.Num(); ++Index)
            Routing.AddItem(Unwind[Index]);
        EXPECT_TEXT_EQ(Routing, Lines({TEXT("GFxUIManager::SendGFxEvent"), TEXT("ID:910"), TEXT("GFxUIManager::ExecuteUIEvent"),
                                       Case.ParamLine}))
            << Case.Form;
    }
    GErrorHist.Empty();
}

// A contained window asks its container once per UI state and keeps events and calls until the
// clip arrives; then the events go first, in order, and the calls after them.
TEST_F(FlashWindowLifeCycleTest, AContainedWindowQueuesUntilItsClipLoads)
{
    WriteMovie(TEXT("Hub"));
    GFxFlashWnd* Hub = NewWindow(TEXT("Hub"));
    GFxFlashWnd* Part = NewWindow(TEXT("Part"));
    Part->SetContainer(Hub);
    GFxParamObject First;
    First.AddMember("n", 1);
    GFxParamObject Second;
    Second.AddMember("n", 2);
    Part->SendGFxEvent(10, First);
    Part->CallGFxFunction(TEXT("Later"), TEXT(""));
    Part->SendGFxEvent(11, Second);
    Part->ShowWindow();
    EXPECT_TEXT_EQ(MovieCalls(), Lines({TEXT("loadFlash(Part)")}));
    EXPECT_EQ(Part->GetQueuedEventCount(), 2);
    EXPECT_EQ(Part->GetQueuedCallCount(), 1);
    EXPECT_FALSE(Part->IsShowWindow(0)) << "the show waits for the clip";
    EXPECT_TRUE(Hub->IsShowWindow(0));

    Journal().Empty();
    Part->SetRequestLoadResult(1);
    Value Clip = Hub->GetMovie()->CreateDisplayObject();
    for (const char* Name : {"onEvent", "onCallGFxFunction", "showWindow"})
    {
        Clip.DefineMethod(Name, [Name](const Value* Args, UINT Count, Value*) {
            FString Text = FString::FromUtf8(Name) + TEXT("(");
            for (UINT Index = 0; Index < Count; ++Index)
                Text += (Index ? TEXT(",") : TEXT("")) + GFxValueToString(Args[Index], false, true);
            Note(Text + TEXT(")"));
            return true;
        });
    }
    Value Frame = Value::CreateObject();
    Frame.SetMember("x", Value(7.0));
    Frame.SetMember("width", Value(50.0));
    EXPECT_TRUE(Part->InitFlash(Clip, Frame, FName(TEXT("Part"))));
    EXPECT_TEXT_EQ(MovieCalls(), Lines({TEXT("showWindow()"), TEXT("onEvent(10,{n=1})"), TEXT("onEvent(11,{n=2})"),
                                        TEXT("onCallGFxFunction(Later,)")}));
    EXPECT_TRUE(Part->IsShowWindow(0));
    EXPECT_EQ(Part->GetQueuedEventCount() + Part->GetQueuedCallCount(), 0);
    EXPECT_EQ(Part->GetWindowRect().X, 7.f);
    EXPECT_EQ(Part->GetWindowRect().Width, 50.f);
}

// A refused request drops what was kept; without a container nothing is kept.
TEST_F(FlashWindowLifeCycleTest, ARefusedRequestDropsTheQueues)
{
    WriteMovie(TEXT("Hub"));
    GFxFlashWnd* Hub = NewWindow(TEXT("Hub"));
    GFxFlashWnd* Part = NewWindow(TEXT("Part"));
    Part->SetContainer(Hub);
    Part->SendGFxEvent(10, GFxParamObject());
    Part->SendGFxEvent(11, GFxParamObject());
    EXPECT_EQ(Part->GetPendingRequests(), 1);
    Part->SetRequestLoadResult(0);
    EXPECT_EQ(Part->GetQueuedEventCount(), 0);

    GFxFlashWnd* Lone = NewWindow(TEXT("Lone"));
    Lone->SendGFxEvent(10, GFxParamObject());
    EXPECT_EQ(Lone->GetQueuedEventCount(), 0);
}

// The unload queue takes a window once and unloads after the post-update; the window's later
// destruction releases nothing twice, so two new movies get two ids.
TEST_F(FlashWindowLifeCycleTest, TheUnloadQueueUnloadsOnceAfterThePostUpdate)
{
    WriteMovie(TEXT("Shop"));
    WriteMovie(TEXT("Mail"));
    WriteMovie(TEXT("Map"));
    GFxFlashWnd* Window = NewWindow(TEXT("Shop"));
    Window->ShowWindow();
    const DWORD ID = Window->GetMovieID();
    EXPECT_FALSE(Manager()->AddToUnloadFlashObject(0));
    EXPECT_TRUE(Manager()->AddToUnloadFlashObject(ID));
    EXPECT_TRUE(Manager()->AddToUnloadFlashObject(ID));
    EXPECT_EQ(Manager()->GetUnloadQueue().Num(), 1);
    EXPECT_TRUE(Manager()->IsLoaded(FName(TEXT("Shop"))));
    Console->ConsolePostUpdate();
    EXPECT_FALSE(Manager()->IsLoaded(FName(TEXT("Shop"))));
    EXPECT_FALSE(Window->HasLoadedFlash());
    Manager()->DestroyWindow(Window);
    GFxFlashWnd* Mail = NewWindow(TEXT("Mail"));
    GFxFlashWnd* Map = NewWindow(TEXT("Map"));
    Mail->ShowWindow();
    Map->ShowWindow();
    EXPECT_NE(Mail->GetMovieID(), Map->GetMovieID());
    EXPECT_TRUE(Manager()->IsLoaded(FName(TEXT("Mail"))));
}

// Taking the focus tells the window that held the front, and the game window's activation goes to
// the movie that last took it.
TEST_F(FlashWindowLifeCycleTest, FocusMovesBetweenWindowsAndFollowsActivation)
{
    WriteMovie(TEXT("Left"));
    WriteMovie(TEXT("Right"));
    GFxFlashWnd* Left = NewWindow(TEXT("Left"));
    GFxFlashWnd* Right = NewWindow(TEXT("Right"));
    Manager()->Activate(1);
    Left->ShowWindow();
    Journal().Empty();
    Right->ShowWindow();
    EXPECT_TEXT_EQ(Journal().Last(), TEXT("OnFocus 1 1"));
    EXPECT_EQ(JournalCount(TEXT("OnFocus 0 0")), 2) << "released, and passed over at the head";
    EXPECT_TRUE(Right->IsFocused());
    EXPECT_EQ(Root()->GetFirstChildWnd(), Right);
    KitCalls(Right);
    Manager()->Activate(0);
    EXPECT_TEXT_EQ(KitCalls(Right), Lines({TEXT("Event 9")}));

    Journal().Empty();
    Right->HideWindow();
    EXPECT_TRUE(Left->IsFocused()) << "the focus goes on to the next shown window";
    Right->SetWindowStyle(Right->GetWindowStyle() | GFxFlashWnd::FWS_NoFocusOnShow);
    Right->ShowWindow();
    EXPECT_TRUE(Left->IsFocused());
}

// The developer's variable reads: a member of "_root" by name, "_root" whole, a full path.
TEST_F(FlashWindowLifeCycleTest, VariablesAreReadForTheDebugWindow)
{
    WriteMovie(TEXT("Vars"));
    NewWindow(TEXT("Vars"))->ShowWindow();
    const FName Movie(TEXT("Vars"));
    EXPECT_TEXT_EQ(Manager()->GetVar(Movie, TEXT("_width")), TEXT("Var - _width=200.000000"));
    EXPECT_TEXT_EQ(Manager()->GetVar(Movie, TEXT("missing")), TEXT("Var - missing is not avaliable"));
    EXPECT_TEXT_EQ(Manager()->GetVar(Movie, TEXT("_root")),
                   TEXT("Var - _root={frameMC={_x=40.000000,_y=30.000000,_width=200.000000,_height=100.000000}}"));
    EXPECT_TEXT_EQ(Manager()->VarDump(Movie, TEXT("_root.frameMC._y")), TEXT("Var - _root.frameMC._y=30.000000"));
    EXPECT_TEXT_EQ(Manager()->VarDump(Movie, TEXT("_root.none")), TEXT("Var - _root.none is not avaliable"));
}

// The bound commands: "ShowGFxWindow" toggles the loaded window of its name, "ToggleAllGFx" every
// loaded window.
TEST_F(FlashWindowLifeCycleTest, BoundCommandsShowAndHideLoadedWindows)
{
    WriteMovie(TEXT("Mail"));
    WriteMovie(TEXT("Map"));
    GFxFlashWnd* Mail = NewWindow(TEXT("Mail"));
    GFxFlashWnd* Map = NewWindow(TEXT("Map"));
    Mail->ShowWindow();
    Map->ShowWindow();
    const auto Shown = [&] { return std::array{Mail->IsShowWindow(0) != 0, Map->IsShowWindow(0) != 0}; };
    const struct
    {
        const TCHAR* Command;
        std::array<bool, 2> After;
    } Cases[] = {
        {TEXT("ShowGFxWindow Name=Mail"), {false, true}},
        {TEXT("ShowGFxWindow Name="), {false, true}},
        {TEXT("ShowGFxWindow Name=Unknown"), {false, true}},
        {TEXT("ToggleAllGFx"), {true, false}},
        {TEXT("ShowGFxWindow Name=Map"), {true, true}},
        {TEXT("ToggleAllGFx"), {false, false}},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Console->ExecuteShortcutCommand(Case.Command, 0, 0.0), 1);
        EXPECT_EQ(Shown(), Case.After) << Utf8(Case.Command);
    }
}

// The engine's interface-focus question looks at the root window's front-most shown child: a
// Flash window holding the input focus or a window that lets left clicks through answers 0.
TEST_F(FlashWindowLifeCycleTest, TheInterfaceFocusFollowsTheFrontWindow)
{
    WriteMovie(TEXT("Bag"));
    GFxFlashWnd* Bag = NewWindow(TEXT("Bag"));
    auto* Plain = new NCWnd;
    Plain->SetPosition(0.f, 0.f, 50.f, 50.f);
    ASSERT_NE(Root()->RegisterChildWindow(Plain, NCWS_Shown), nullptr);
    Plain->BringToFront();
    EXPECT_EQ(Console->IsInterfaceFocused(0, 0), 1);
    Plain->AddWindowStyle(NCWS_Virtual);
    EXPECT_EQ(Console->IsInterfaceFocused(0, 0), 0) << "a window that lets clicks through";
    Plain->RemoveWindowStyle(NCWS_Virtual);
    Bag->ShowWindow();
    Bag->BringToFront();
    ASSERT_TRUE(Bag->IsFocused());
    EXPECT_EQ(Console->IsInterfaceFocused(0, 0), 0) << "a focused Flash window";
    Plain->SetFocus();
    Bag->BringToFront();
    EXPECT_EQ(Console->IsInterfaceFocused(0, 0), 1) << "a Flash window without the focus";
    Plain->AddWindowStyle(NCWS_Virtual);
    Plain->BringToFront();
    Bag->BringToFront();
    Bag->HideWindow();
    EXPECT_EQ(Console->IsInterfaceFocused(0, 0), 0) << "a hidden window is passed over";
}

// A window with a text field that loses the focus in a playing state gives the chat entry its
// input method back, unless the player is typing in chat.
TEST_F(FlashWindowLifeCycleTest, LosingTheFocusGivesTheChatEntryItsInputMethodUnlessThePlayerIsChatting)
{
    ++GTicks;
    Console->SetUIState(TEXT("GamingState"), 1);
    ASSERT_TEXT_EQ(Console->GetUIState(), FString(TEXT("GAMINGSTATE")));
    auto* Chat = new NCIME;
    ASSERT_NE(Root()->RegisterChildWindow(Chat, 0), nullptr);
    NCIME::SetChatEditBoxIME(Chat);
    WriteMovie(TEXT("Entry"));
    WriteMovie(TEXT("Other"));
    GFxFlashWnd* Entry = NewWindow(TEXT("Entry"));
    GFxFlashWnd* Other = NewWindow(TEXT("Other"));
    Entry->SetHasTextField(1);
    for (const UBOOL bChatting : {1, 0})
    {
        GIsEnterChatting = bChatting;
        Entry->ShowWindow();
        ASSERT_FALSE(Chat->IsActive()) << "the focused text field took it";
        Other->ShowWindow();
        EXPECT_EQ(Chat->IsActive(), !bChatting);
        Entry->HideWindow();
        Other->HideWindow();
    }
    GIsEnterChatting = 0;
    NCIME::SetChatEditBoxIME(nullptr);
}
