// Creation of live windows from definitions on demand: by name, by a lookup, by UI state and by a
// UI event reaching a script whose window does not exist yet.
#include "DefinitionsTest.h"
#include "ExactText.h"
#include "HostConsole.h"
#include "Journal.h"
#include "TestWindows.h"

#include "GameEngine.h"
#include "Window/NCConsole.h"
#include "Window/NWndUtil.h"
#include "Controls/NCFrameWnd.h"
#include "Console/NConsoleWnd.h"
#include "Binding/UIScript.h"


namespace
{
// Used both when the script registers and when a test raises the event, so the scripts of this
// class are its listeners.
constexpr INT TestEventID = 4242;

// "Interface.CreationTestScript": registers TestEventID and notes its events in the journal.
void DeclareScriptClass()
{
    // The static variable makes the declaration run once for the process, although SetUp calls
    // this function for each test. The functions only write to the journal, so they hold no state
    // that could leak from one test to the next.
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("CreationTestScript"), UUIScript::StaticClass());
        Declared->DeclareScriptFunction(TEXT("OnRegisterEvent"), 0, [](UObject* Self, void*) {
            Note(TEXT("OnRegisterEvent"));
            // Registering the script object itself, not a window, is what lets an event reach a
            // script whose window has not been made yet.
            XMLUIManager::GetObj()->RegisterUIEvent(TestEventID, Self);
        });
        for (const TCHAR* Name : {TEXT("OnLoad"), TEXT("OnShow"), TEXT("OnHide"), TEXT("OnTick")})
        {
            // The lambda captures its own copy of the name, because it runs long after this loop
            // variable is gone.
            const FString Function = Name;
            Declared->DeclareScriptFunction(Name, 0, [Function](UObject*, void*) { Note(Function); });
        }
        // The size tells how many bytes of parameters the call passes, and Parms points at them.
        // The first star reads the FName, the second turns it into text, and an empty state name
        // reads as "None".
        Declared->DeclareScriptFunction(TEXT("OnEnterState"), sizeof(FName), [](UObject*, void* Parms) {
            Note(FString(TEXT("OnEnterState ")) + **static_cast<FName*>(Parms));
        });
        // Declared without a body, so leaving a state adds no line to the journal and the expected
        // lists need not mention it.
        Declared->DeclareScriptFunction(TEXT("OnExitState"), sizeof(FName));
        // The event number comes first in the parameter block and the text follows it, so reading
        // Parms as an INT gives the number.
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(INT) + sizeof(FString), [](UObject*, void* Parms) {
            Note(FString::Printf(TEXT("OnEvent %d"), *static_cast<INT*>(Parms)));
        });
        return Declared;
    }();
    (void)Class;
}

class CreationTest : public DefinitionsConsoleTest
{
protected:
    void SetUp() override
    {
        DefinitionsConsoleTest::SetUp();
        GQvShowUIScriptDebugInfo = 1;
        // The class has to exist before a test defines windows, since the definitions find their
        // script class by name.
        DeclareScriptClass();
        // A failed assertion inside StartConsole only leaves that function. The wrapper ends SetUp
        // as well, so the manager is not used without a console.
        ASSERT_NO_FATAL_FAILURE(StartConsole());
        Manager()->InitializeAllUIScript();
        // Drops whatever was noted while starting up, so that a test sees only the lines it
        // causes.
        Journal().Empty();
    }

    NCConsole* Root() const { return Console->GetConsole(); }

    // Fills the manager's store from one document of these elements and makes the scripts.
    void Define(const std::string& Body)
    {
        // Reading the document only stores the definitions. The scripts are made in the second
        // step, which needs them, and no window exists after either one.
        ASSERT_TRUE(ProcessFile(Store(), WriteDocument("UI.xml", Body)));
        ASSERT_TRUE(Store().CreateFrameWndScript());
    }

    // Finds top-level windows only. A child control, or a window that has moved under a parent,
    // gives null here even though it exists.
    static NCWnd* Named(const TCHAR* Name) { return Manager()->GetCurrentNameMap()->FindRef(Name); }

    static std::string Button(const std::string& Name)
    {
        // The empty Position matters: a control that neither has a position nor inherits one fails
        // to be created, as the tests with a broken button show.
        return "<Button><DefaultProperty name=\"" + Name +
               "\"><Size><AbsoluteSize width=\"20\" height=\"10\"/></Size><Position/></DefaultProperty></Button>";
    }

    static INT CountLines(const FLogCapture& Log, const TCHAR* Text)
    {
        INT Count = 0;
        // Counts lines that contain the text, so a line holding it twice still counts once.
        for (const FLogCapture::FLine& Line : Log.Lines())
            Count += Line.Text.InStr(Text) != INDEX_NONE;
        return Count;
    }
};
}

TEST_F(CreationTest, AWindowByNameIsBuiltWithItsChildrenUnderTheRootAndLoaded)
{
    Define(Window("Main", Window("Inner") + Button("OK"), " script=\"CreationTestScript\""));
    // Making the script already registers its events, before there is any window. The journal is
    // then emptied so that the next comparison covers the creation alone.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnRegisterEvent")}));
    Journal().Empty();

    EXPECT_TRUE(Manager()->CreateWindowByName(TEXT("Main")));

    NCWnd* Main = Named(TEXT("Main"));
    ASSERT_NE(Main, nullptr);
    EXPECT_EQ(Main->GetParentWnd(), Root());
    EXPECT_TRUE(Main->IsXMLWnd());
    // Both bits have to be set, hence the comparison with the whole mask. The higher one,
    // 0x2000000, marks a window that is shown by default.
    EXPECT_EQ(Main->GetWindowStyle() & 0x2000002, 0x2000002u);
    EXPECT_TRUE(static_cast<NCFrameWnd*>(Main)->IsXMLLoaded());
    EXPECT_NE(Main->GetUIScript(), nullptr);
    NCWnd* OK = Manager()->FindChildControl(Main, TEXT("OK"));
    ASSERT_NE(OK, nullptr);
    EXPECT_EQ(OK->GetParentWnd(), Main);
    // The path starts at the top-level window and leaves out the root.
    EXPECT_TEXT_EQ(OK->GetFullPathNameW(), TEXT("Main.OK"));
    EXPECT_NE(Manager()->FindChildControl(Main, TEXT("Inner")), nullptr);
    // Children are not top-level names.
    EXPECT_EQ(Named(TEXT("OK")), nullptr);
    // No state is set yet, and the window has none: it enters the empty one.
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnLoad"), TEXT("OnShow"), TEXT("OnEnterState None")}));
    EXPECT_TRUE(Store().FindWindowData(TEXT("Main"))->IsCreated());

    // A second request selects nothing and makes no second window.
    FLogCapture Log;
    Manager()->CreateWindowByName(TEXT("Main"));
    EXPECT_EQ(CountLines(Log, TEXT("Get window count Name is Main : 0")), 1);
    EXPECT_EQ(Named(TEXT("Main")), Main);
}

TEST_F(CreationTest, AWindowLookedUpByNameBeforeCreationIsCreated)
{
    Define(Window("Main", Button("OK")));
    ASSERT_EQ(Named(TEXT("Main")), nullptr);
    // The path's first part names a window that has only a definition. The lookup makes that
    // window with its children and then finds the button inside it.
    NCWnd* OK = Manager()->GetWindowPtr(TEXT("Main.OK"));
    ASSERT_NE(OK, nullptr);
    EXPECT_EQ(OK->GetParentWnd(), Named(TEXT("Main")));
}

TEST_F(CreationTest, AUIEventReachingAScriptWithoutWindowCreatesItFirst)
{
    Define(Window("Main", std::string(), " script=\"CreationTestScript\""));
    Journal().Empty();
    // The window is made during this call, so the script sees its load, show and state notices
    // before the event that caused them, and it can rely on its window when OnEvent runs.
    EXPECT_TRUE(Manager()->ExecuteUIEvent(TestEventID, FString()));
    ASSERT_NE(Named(TEXT("Main")), nullptr);
    EXPECT_TEXT_EQ(Journal(), TArray<FString>({TEXT("OnLoad"), TEXT("OnShow"), TEXT("OnEnterState None"),
                                               FString::Printf(TEXT("OnEvent %d"), TestEventID)}));
}

// Freeing the definitions silences every script: the one of a window never made dies with its
// definition, a made window keeps its own but no longer hears the events.
TEST_F(CreationTest, DestroyingTheDefinitionsSilencesEveryScriptAndFreesThoseOfWindowsNeverMade)
{
    // Both windows use the same class but get a script object each, which lets the test follow the
    // two objects separately.
    Define(Window("Waiting", std::string(), " script=\"CreationTestScript\"") +
           Window("Made", std::string(), " script=\"CreationTestScript\""));
    ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Made")));
    // No window was made for this definition, so the script is reached through the definition,
    // which is still the one to free it.
    UUIScript* Waiting = Store().FindWindowData(TEXT("Waiting"))->GetScriptObject();
    UUIScript* Made = Named(TEXT("Made"))->GetUIScript();
    ASSERT_NE(Waiting, nullptr);
    Journal().Empty();
    // Has to start before the definitions are destroyed, as it can count only the destructions
    // that happen while it exists.
    FObjectCapture Capture;
    Store().DestroyUIData();
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Waiting), 1);
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Made), 0);
    EXPECT_EQ(Store().GetCreatingData(), nullptr);

    // Nobody is registered any more, so the event reports that it was not handled and the journal
    // stays empty.
    EXPECT_FALSE(Manager()->ExecuteUIEvent(TestEventID, FString()));
    EXPECT_EQ(Journal().Num(), 0);
    EXPECT_EQ(Named(TEXT("Made"))->GetUIScript(), Made);
    // From the moment its window was made, the script lives as long as that window and dies with
    // it here.
    Manager()->DestroyWindows();
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Made), 1);
}

// The reload order: the windows go first, taking their scripts with them; the definitions that
// made them then hold no script to unregister or free.
TEST_F(CreationTest, DefinitionsFreedAfterTheirWindowsTouchNoScriptOfTheWindows)
{
    Define(Window("Made", std::string(), " script=\"CreationTestScript\""));
    ASSERT_TRUE(Manager()->CreateWindowByName(TEXT("Made")));
    UUIScript* Made = Named(TEXT("Made"))->GetUIScript();
    // Definition and window point at the same script object, so only one of them may free it.
    ASSERT_EQ(Store().FindWindowData(TEXT("Made"))->GetScriptObject(), Made);
    FObjectCapture Capture;
    ASSERT_TRUE(Manager()->DestroyWindows());
    EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Made), 1);
    // Destroying the window also clears the definition's pointer. Without that, the DestroyUIData
    // call below would work on a script that has already been freed.
    EXPECT_EQ(Store().FindWindowData(TEXT("Made"))->GetScriptObject(), nullptr);
    Store().DestroyUIData();
    EXPECT_FALSE(Manager()->ExecuteUIEvent(TestEventID, FString()));
}

// Reloading the definitions leaves one script per window: an event reaches it once.
TEST_F(CreationTest, AfterTheDefinitionsAreReadAgainAnEventIsDeliveredOnce)
{
    const std::string Document = Window("Main", std::string(), " script=\"CreationTestScript\"");
    Define(Document);
    ASSERT_TRUE(Manager()->DestroyWindows());
    // Has to come before the second Define. If the first script stayed registered next to the new
    // one, the event would be noted twice.
    Store().DestroyWindowDataList();
    Define(Document);
    Journal().Empty();
    EXPECT_TRUE(Manager()->ExecuteUIEvent(TestEventID, FString()));
    EXPECT_TEXT_EQ(Journal(), TArray<FString>({TEXT("OnLoad"), TEXT("OnShow"), TEXT("OnEnterState None"),
                                               FString::Printf(TEXT("OnEvent %d"), TestEventID)}));
}

// The event is meant for Child only. Since Child names Host as its parent, Host is created and
// Child comes along as one of its children, while Other has no link to them and stays a
// definition.
TEST_F(CreationTest, AScriptWhoseWindowNamesAParentCreatesTheParentWithItsChildren)
{
    Define(Window("Host") + Window("Child", std::string(), " parent=\"Host\" script=\"CreationTestScript\"") +
           Window("Other"));
    FLogCapture Log;
    Manager()->ExecuteUIEvent(TestEventID, FString());

    NCWnd* Host = Named(TEXT("Host"));
    ASSERT_NE(Host, nullptr);
    // Reached through the definition, because a window that has been placed under a parent can no
    // longer be found by its top-level name.
    NCWnd* Child = Store().FindWindowData(TEXT("Child"))->GetWnd();
    ASSERT_NE(Child, nullptr);
    // The child moved under its parent and left the name map; the unrelated window was not made.
    EXPECT_EQ(Child->GetParentWnd(), Host);
    EXPECT_EQ(Named(TEXT("Child")), nullptr);
    EXPECT_EQ(CountLines(Log, TEXT("remove Child in WindowsNameMap")), 1);
    EXPECT_EQ(Named(TEXT("Other")), nullptr);
}

// Windows naming their parents could chain deeper than the tree's walks can recurse: a window that
// would lie, with the windows already below it, past the deepest level stays where it was made.
TEST_F(CreationTest, AChainOfParentsStopsAtTheDeepestLevel)
{
    constexpr INT Deepest = NWndUtil::MaxPlacedWindowDepth;
    // Listed from the last link up, so that each link moves with the links already under it.
    const auto Link = [](INT Index) { return "Link" + std::to_string(Index); };
    std::string Body;
    // The chain is one window longer than the limit even before the root is counted. With a limit
    // of 10 it runs from Link10 down to Link0, which makes eleven windows.
    for (INT Index = Deepest; Index >= 1; --Index)
        Body += Window(Link(Index), std::string(), " state=\"GamingState\" parent=\"" + Link(Index - 1) + "\"");
    Body += Window(Link(0), std::string(), " state=\"GamingState\"");
    Define(Body);
    FLogCapture Log;
    ++GTicks;
    Console->SetUIState(TEXT("GamingState"), 1);

    // Link2 would bring the last link one level too deep: it stays under the root window.
    const auto Made = [&](INT Index) { return Store().FindWindowData(FString::FromUtf8(Link(Index)))->GetWnd(); };
    // With a limit of 10, Link10 to Link2 are nine windows and the root makes ten levels. Putting
    // Link2 under Link1 would make eleven, so it is refused. Link1 has nothing below it and still
    // moves under Link0.
    EXPECT_EQ(Made(2)->GetParentWnd(), Root());
    EXPECT_EQ(Made(3)->GetParentWnd(), Made(2));
    EXPECT_EQ(Made(1)->GetParentWnd(), Made(0));
    INT Level = 0;
    // Counts from the last link up through its parents until there is none, so the root window
    // counts as a level too.
    for (const NCWindowBase* Window = Made(Deepest); Window; Window = Window->GetParentWnd())
        ++Level;
    EXPECT_EQ(Level, Deepest);
    EXPECT_EQ(CountLines(Log, TEXT("is not placed under")), 1);
    EXPECT_EQ(CountLines(Log, *FString::Printf(TEXT("Window 'Link2' is not placed under 'Link1': it would lie deeper "
                                                    "than %d levels"),
                                               Deepest)),
              1);
}

TEST_F(CreationTest, EnteringAStateCreatesItsShownWindowsAndTheirChildrenOfOtherStates)
{
    // Main is shown in the entered state and is created. Popup belongs to another state but names
    // Main as its parent, so it follows Main. Secret is hidden and Login is neither of this state
    // nor a child of Main, so both remain definitions.
    Define(Window("Main", std::string(), " state=\"GamingState\"") +
           Window("Secret", std::string(), " state=\"GamingState\" hidden=\"true\" script=\"CreationTestScript\"") +
           Window("Login", std::string(), " state=\"LoginState\"") +
           Window("Grandchild", std::string(), " state=\"LoginState\" parent=\"Popup\"") +
           Window("Popup", std::string(), " state=\"LoginState\" parent=\"Main\""));
    Journal().Empty();

    ++GTicks;
    Console->SetUIState(TEXT("GamingState"), 1);

    ASSERT_NE(Named(TEXT("Main")), nullptr);
    EXPECT_EQ(Store().FindWindowData(TEXT("Popup"))->GetWnd()->GetParentWnd(), Named(TEXT("Main")));
    // The grandchild comes before its parent in the list and is therefore not selected.
    EXPECT_FALSE(Store().FindWindowData(TEXT("Grandchild"))->IsCreated());
    EXPECT_FALSE(Store().FindWindowData(TEXT("Secret"))->IsCreated());
    EXPECT_FALSE(Store().FindWindowData(TEXT("Login"))->IsCreated());
    // A window of the current state created later enters it at once.
    Journal().Empty();
    // Asking for a window by name creates it even when it is hidden. The list below has no OnShow
    // for that reason, but the state notice still comes.
    Manager()->CreateWindowByName(TEXT("Secret"));
    // The script gets the state's name, spelt as the name table first met it: compared without case.
    EXPECT_EQ(Journal(), Lines({TEXT("OnLoad"), TEXT("OnEnterState GamingState")}));
}

// Before any state is set the current state is the empty one: a window without a state enters
// it, a window of a named state does not.
TEST_F(CreationTest, AWindowWithoutStateEntersTheEmptyStateWhileNoneIsSet)
{
    Define(Window("Plain", std::string(), " script=\"CreationTestScript\"") +
           Window("Gaming", std::string(), " state=\"GamingState\" script=\"CreationTestScript\""));
    ASSERT_TRUE(Console->GetUIState().IsEmpty());
    Journal().Empty();
    // With no state set, a window without one counts as belonging to the current state, so it is
    // shown and enters the state "None".
    Manager()->CreateWindowByName(TEXT("Plain"));
    EXPECT_EQ(Journal(), Lines({TEXT("OnLoad"), TEXT("OnShow"), TEXT("OnEnterState None")}));
    Journal().Empty();
    // This window belongs to a state that is not the current one, so it is only loaded: it is
    // neither shown nor told of a state.
    Manager()->CreateWindowByName(TEXT("Gaming"));
    EXPECT_EQ(Journal(), Lines({TEXT("OnLoad")}));
}

TEST_F(CreationTest, AHiddenWindowWithAStateLacksTheShownByDefaultBit)
{
    Define(Window("Secret", std::string(),
                  " state=\"GamingState\" hidden=\"true\" stuckable=\"true\" draggable=\"true\""));
    Manager()->CreateWindowByName(TEXT("Secret"));
    NCWnd* Secret = Named(TEXT("Secret"));
    ASSERT_NE(Secret, nullptr);
    EXPECT_EQ(Secret->GetWindowStyle() & 0x2000000, 0u);
    // The mask joins 0x200000 for draggable and 0x1000 for stuckable, which shows that being
    // hidden removes only the shown bit and leaves the other attributes working.
    EXPECT_EQ(Secret->GetWindowStyle() & 0x201000, 0x201000u);
    EXPECT_FALSE(Secret->IsShowWindow(0));
}

TEST_F(CreationTest, AFailingWindowIsTakenDownCountedAndCanBeRequestedAgain)
{
    // It extends a name that is not defined, so it inherits no position and its creation fails.
    const std::string Broken = "<Button><DefaultProperty name=\"Broken\" extends=\"Nowhere\"/></Button>";
    // The valid button comes first, so the window already has a finished child when the second one
    // fails, and taking it down has to remove both.
    Define(Window("Main", Button("First") + Broken));
    // Remembered before the first attempt, to show that a failed window leaves nothing behind
    // under the root.
    const TArray<FString> RootChildren = ChildNames(Root());
    // The second round must fail in exactly the same way. A name or window left over from the
    // first would be reported as a duplicate instead.
    for (INT Attempt = 0; Attempt < 2; ++Attempt)
    {
        FLogCapture Log;
        Manager()->CreateWindowByName(TEXT("Main"));
        EXPECT_EQ(CountLines(Log, TEXT("XMLUIData(Broken):position is not defined!!")), 1);
        EXPECT_EQ(CountLines(Log, TEXT("XMLWindowData(Main):failed to create child window(Broken)!!")), 1);
        EXPECT_EQ(CountLines(Log, TEXT("Finished creating windows with 1 errors")), 1);
        EXPECT_EQ(CountLines(Log, TEXT("Duplicated Window name")), 0);
        EXPECT_EQ(Named(TEXT("Main")), nullptr);
        EXPECT_TEXT_EQ(ChildNames(Root()), RootChildren);
        EXPECT_FALSE(Store().FindWindowData(TEXT("Main"))->IsCreated());
    }
}

TEST_F(CreationTest, AWindowWhoseNameIsTakenIsRefusedAndTheHolderStays)
{
    Define(Window("Main"));
    // A window made by hand without a definition. It is put under the root and into the name map,
    // and the name map entry is what makes the name taken.
    NCWnd* Holder = new NCWnd;
    Holder->SetWindowName(TEXT("Main"), 0);
    ASSERT_NE(Root()->RegisterChildWindow(Holder, NCWS_Shown), nullptr);
    Manager()->AddWindow(Holder, TEXT("Main"));

    FLogCapture Log;
    Manager()->CreateWindowByName(TEXT("Main"));
    EXPECT_EQ(CountLines(Log, TEXT("Duplicated Window name=Main!!")), 1);
    EXPECT_EQ(CountLines(Log, TEXT("XMLDataManager:Window(Main) creation failed!!")), 1);
    EXPECT_EQ(CountLines(Log, TEXT("Finished creating windows with 1 errors")), 1);
    EXPECT_EQ(Named(TEXT("Main")), Holder);
    EXPECT_FALSE(Store().FindWindowData(TEXT("Main"))->IsCreated());
}

// A listener whose window cannot be made (no root window, its name taken, a child that fails)
// still hears every event with the same script, and its window is tried again at the next one.
TEST_F(CreationTest, AListenerWhoseWindowCannotBeMadeStillHearsEveryEvent)
{
    const std::string Broken = "<Button><DefaultProperty name=\"Broken\" extends=\"Nowhere\"/></Button>";
    // One listener for each outcome: a name that is taken, a child that fails and a window that
    // can be made. The failing ones come first, so they must not stop the event from reaching the
    // last.
    Define(Window("Taken", std::string(), " script=\"CreationTestScript\"") +
           Window("Failing", Broken, " script=\"CreationTestScript\"") +
           Window("Later", std::string(), " script=\"CreationTestScript\""));
    NCWnd* Holder = new NCWnd;
    Holder->SetWindowName(TEXT("Taken"), 0);
    ASSERT_NE(Root()->RegisterChildWindow(Holder, NCWS_Shown), nullptr);
    Manager()->AddWindow(Holder, TEXT("Taken"));
    const TCHAR* Names[] = {TEXT("Taken"), TEXT("Failing"), TEXT("Later")};
    TArray<UUIScript*> Scripts;
    // The script objects are remembered so that the end of the test can tell the same object from
    // a new one made in its place.
    for (const TCHAR* Name : Names)
        Scripts.AddItem(Store().FindWindowData(Name)->GetScriptObject());
    const FString Heard = FString::Printf(TEXT("OnEvent %d"), TestEventID);
    // Compares whole lines, so load and show notices are left out. One event should give 3, one
    // line for each script.
    auto HeardCount = [&Heard] {
        INT Count = 0;
        for (const FString& Line : Journal())
            Count += Line == Heard;
        return Count;
    };
    FObjectCapture Capture;

    // Without a root window no window is tried.
    NConsoleWnd* Saved = GConsoleWnd;
    // The pointer is global, so it is put back right after the call. Only the event runs in
    // between, and no check there could leave the test early.
    GConsoleWnd = nullptr;
    EXPECT_TRUE(Manager()->ExecuteUIEvent(TestEventID, FString()));
    GConsoleWnd = Saved;
    EXPECT_EQ(HeardCount(), 3);
    EXPECT_EQ(Named(TEXT("Later")), nullptr);

    // The first event makes the window of Later. The second shows that the two failing windows are
    // tried and fail again without their scripts losing the event.
    for (INT Event = 0; Event < 2; ++Event)
    {
        Journal().Empty();
        EXPECT_TRUE(Manager()->ExecuteUIEvent(TestEventID, FString()));
        EXPECT_EQ(HeardCount(), 3) << Event;
        EXPECT_EQ(Named(TEXT("Taken")), Holder);
        EXPECT_EQ(Named(TEXT("Failing")), nullptr);
        EXPECT_NE(Named(TEXT("Later")), nullptr);
        for (const TCHAR* Name : {TEXT("Taken"), TEXT("Failing")})
        {
            EXPECT_FALSE(Store().FindWindowData(Name)->IsCreated()) << Event;
            EXPECT_FALSE(Store().FindWindowData(Name)->GetScriptObject()->IsWindowExists()) << Event;
        }
    }
    for (INT Index = 0; Index < Scripts.Num(); ++Index)
    {
        // A failed creation takes its window down, but the script has to stay with the definition:
        // same object, never destroyed.
        EXPECT_EQ(Store().FindWindowData(Names[Index])->GetScriptObject(), Scripts[Index]);
        EXPECT_EQ(Capture.Count(FObjectCapture::ECall::Destructed, Scripts[Index]), 0);
    }
}

TEST_F(CreationTest, AnExtendingWindowWithoutChildrenGetsTheControlsOfTheExtendedOne)
{
    // Derived lists no controls, so it builds those of Base as its own. The path therefore starts
    // with Derived, and Base itself is not created.
    Define(Window("Base", Button("OK")) +
           "<Window><DefaultProperty name=\"Derived\" extends=\"Base\"/></Window>");
    Manager()->CreateWindowByName(TEXT("Derived"));
    NCWnd* Derived = Named(TEXT("Derived"));
    ASSERT_NE(Derived, nullptr);
    NCWnd* OK = Manager()->FindChildControl(Derived, TEXT("OK"));
    ASSERT_NE(OK, nullptr);
    EXPECT_TEXT_EQ(OK->GetFullPathNameW(), TEXT("Derived.OK"));
    EXPECT_EQ(Named(TEXT("Base")), nullptr);
}

// The extended window's controls are linked to what they extend before the extending window makes
// them, also when the extended window was never created: an inherited button has its size.
TEST_F(CreationTest, AnExtendingWindowCreatedAloneGivesInheritedControlsTheirSize)
{
    const std::string Sized = "<Button><DefaultProperty name=\"Template\"><Size><AbsoluteSize width=\"40\" "
                              "height=\"16\"/></Size><Position/></DefaultProperty></Button>";
    // This button has neither size nor position of its own. It can only be created once its link
    // to Template is in place, and then takes the 40 by 16 from there.
    const std::string Inheriting = "<Button><DefaultProperty name=\"OK\" extends=\"Template\"/></Button>";
    Define(Window("Base", Sized + Inheriting) + "<Window><DefaultProperty name=\"Derived\" extends=\"Base\"/></Window>");
    FLogCapture Log;
    Manager()->CreateWindowByName(TEXT("Derived"));
    // Without the link the button would have no position, and the count of errors would not be
    // zero.
    EXPECT_EQ(CountLines(Log, TEXT("Finished creating windows with no error.")), 1);
    NCWnd* Derived = Named(TEXT("Derived"));
    ASSERT_NE(Derived, nullptr);
    NCWnd* OK = Manager()->FindChildControl(Derived, TEXT("OK"));
    ASSERT_NE(OK, nullptr);
    EXPECT_EQ(OK->GetWindowRect().Width, 40.f);
    EXPECT_EQ(OK->GetWindowRect().Height, 16.f);
    EXPECT_EQ(Named(TEXT("Base")), nullptr);
}

TEST_F(CreationTest, TheScriptClassOfTheLanguageIsUsedOnlyWhenLoaded)
{
    // Only the "_j" variant is declared next to the plain class. Language 2 therefore finds its
    // own class, while language 1 looks for "_e", finds none and gets the plain one.
    UClass::DeclareScriptClass(TEXT("Interface"), TEXT("CreationTestScript_j"), UUIScript::StaticClass());
    const struct
    {
        INT Language;
        const TCHAR* ClassName;
    } Cases[] = {{2, TEXT("CreationTestScript_j")}, {1, TEXT("CreationTestScript")}};
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.Language;
        // The name is put together from the language alone. Whether such a class exists is decided
        // only when the script is made.
        EXPECT_TEXT_EQ(XMLDataManager::GetScriptNameWithLanguage(TEXT("Chat")),
                       Case.Language == 2 ? TEXT("Interface.Chat_j") : TEXT("Interface.Chat_e"));
        UUIScript* Script = XMLDataManager::CreateScript(TEXT("CreationTestScript"));
        ASSERT_NE(Script, nullptr);
        EXPECT_TEXT_EQ(FString(Script->GetClass()->GetName()), Case.ClassName) << Case.Language;
        // The object is named like its class.
        EXPECT_TEXT_EQ(FString(Script->GetName()), Case.ClassName) << Case.Language;
        // The new script is held by the root set, so it is taken out before the test, which owns
        // it here, deletes it.
        Script->RemoveFromRoot();
        delete Script;
    }
    // Neither a missing name nor an unknown class gives a script, so callers have to expect null.
    EXPECT_EQ(XMLDataManager::CreateScript(FString()), nullptr);
    EXPECT_EQ(XMLDataManager::CreateScript(TEXT("NoSuchScript")), nullptr);
}

TEST_F(CreationTest, TheWindowAttributesGiveTheirStyleBits)
{
    const struct
    {
        const char* Attributes;
        DWORD Bit;
    } Cases[] = {{" stuckable=\"true\"", 0x1000},       {" alwaysFullAlpha=\"true\"", 0x1000000},
                 {" draggable=\"true\"", 0x200000},     {" hookKeyInput=\"true\"", 0x10000000},
                 {" iconable=\"true\"", 0x2000}};
    std::string Body;
    // Each attribute gets a window of its own, W0 to W4, so a bit that is set by the wrong
    // attribute cannot hide behind another one.
    for (size_t Index = 0; Index < std::size(Cases); ++Index)
        Body += Window("W" + std::to_string(Index), std::string(), Cases[Index].Attributes);
    Body += Window("Plain");
    Define(Body);
    for (size_t Index = 0; Index < std::size(Cases); ++Index)
    {
        const FString Name = FString::FromUtf8("W" + std::to_string(Index));
        Manager()->CreateWindowByName(Name);
        NCWnd* Created = Named(*Name);
        ASSERT_NE(Created, nullptr) << Cases[Index].Attributes;
        EXPECT_EQ(Created->GetWindowStyle() & Cases[Index].Bit, Cases[Index].Bit) << Cases[Index].Attributes;
    }
    Manager()->CreateWindowByName(TEXT("Plain"));
    // The mask is the sum of the five bits above: 0x10000000 + 0x1000000 + 0x200000 + 0x2000 +
    // 0x1000 = 0x11203000. A window without attributes must have none of them.
    EXPECT_EQ(Named(TEXT("Plain"))->GetWindowStyle() & 0x11203000u, 0u);
}

TEST_F(CreationTest, AChildThatIsAlsoADrawerOfTheWindowIsSelectedTwiceAndCreatedOnce)
{
    // Both qualifies twice, once by its parent attribute and once as a drawer owned by Host.
    Define(Window("Host") + Window("Both", "<Drawer ownerWindow=\"Host\" direction=\"Left\"/>", " parent=\"Host\"") +
           Window("Grand", std::string(), " parent=\"Both\""));
    FLogCapture Log;
    Manager()->CreateWindowByName(TEXT("Host"));
    // The three are Host, Both as a child and Both as a drawer. When the second entry for Both
    // comes up, its window already exists, so it is skipped with a notice and not counted as an
    // error.
    EXPECT_EQ(CountLines(Log, TEXT("Get window count Name is Host : 3")), 1);
    EXPECT_EQ(CountLines(Log, TEXT("Both is already created window, so not create~")), 1);
    EXPECT_EQ(CountLines(Log, TEXT("Finished creating windows with no error.")), 1);
    // Only direct children are selected.
    EXPECT_FALSE(Store().FindWindowData(TEXT("Grand"))->IsCreated());
    EXPECT_EQ(Store().FindWindowData(TEXT("Both"))->GetWnd()->GetParentWnd(), Named(TEXT("Host")));
}

TEST_F(CreationTest, AWindowThatSavesItsPlacementIsMarkedForIt)
{
    Define(Window("Saved", std::string(), " savePosition=\"true\" saveSize=\"true\""));
    Manager()->CreateWindowByName(TEXT("Saved"));
    NCWnd* Saved = Named(TEXT("Saved"));
    ASSERT_NE(Saved, nullptr);
    EXPECT_TRUE(Saved->GetSavePosition());
    EXPECT_TRUE(Saved->GetSaveSize());
}
