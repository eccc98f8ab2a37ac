// Components that pages call through the page object, and the arguments they read.
#include "WebTest.h"

#include <algorithm>
#include <memory>

// Follows a page's call from the view's callback, through the manager's lookup by name, to the
// component that runs with the page's arguments. The recording components write their runs and
// their deletions to one shared list, so comparing that list checks both dispatch and lifetime.
// The manager owns what is registered with it and hands a displaced component back to its caller;
// the controller instead keeps a displaced one until it is destroyed. Arguments are read through a
// cursor that the reader moves forward itself.
TEST_F(WebTest, APageCallRunsTheComponentOfThatNameWithItsStringArguments)
{
    WebBrowserController& Controller = MakeController(&Listener);
    FFakeWebView* View = ViewOf(Controller);
    EXPECT_TRUE(View->Journal.ContainsItem(FString(TEXT("set_object_callback QvApp searchBBS"))));
    const FString Object(TEXT("QvApp"));

    EXPECT_TRUE(View->CallFromPage(Object, FString(TEXT("searchBBS")),
                                   Arguments({awe_jsvalue::MakeString(FString(TEXT("board"))), awe_jsvalue::MakeInteger(7),
                                              awe_jsvalue::MakeString(FString(TEXT("a&b c")))})));
    EXPECT_TRUE(View->CallFromPage(Object, FString(TEXT("file")), Arguments({})));
    EXPECT_FALSE(View->CallFromPage(Object, FString(TEXT("launch")), Arguments({})))
        << "the page object has only the members bound";
    // Fired straight at the listener, past the check for bound members: another letter case still
    // finds the component, and an unknown name runs nothing.
    View->FireJSCallback(Object, FString(TEXT("SEARCHbbs")), Arguments({awe_jsvalue::MakeBoolean(true)}));
    View->FireJSCallback(Object, FString(TEXT("unknown")), Arguments({}));
    // Each line holds the registered name, the argument count and the arguments, with "-" for one
    // that is not a string: the 7 and the boolean.
    EXPECT_TEXT_EQ(FRecordingComponent::Runs(),
                   Lines({TEXT("searchBBS 3 board - a&b c"), TEXT("file 0"), TEXT("searchBBS 1 -")}));

    Controller.UnregisterListener();
    Controller.Destroy();
    Controllers.clear();
    EXPECT_TEXT_EQ(FRecordingComponent::Runs().Last(), TEXT("searchBBS deleted"));
}

TEST_F(WebTest, TheManagerFindsNamesInAnyLetterCaseAndRunsNothingAfterDestroy)
{
    JavaScriptComponentManager Manager;
    auto* Search = new FRecordingComponent;
    Search->Initialize(TEXT("searchBBS"));
    // Null means that nothing was displaced. The manager now owns the component, so the test must
    // not delete it.
    EXPECT_EQ(Manager.Register(Search), nullptr);
    EXPECT_EQ(Search->GetManager(), &Manager);
    EXPECT_EQ(Manager.FindComponent(FString(TEXT("SEARCHBBS"))), Search);
    // The whole name has to match; a leading part of it is not enough.
    EXPECT_EQ(Manager.FindComponent(FString(TEXT("search"))), nullptr);

    // A second component under the name takes its place; the first is handed back detached, to
    // the caller, and registering the holder again hands back nothing.
    auto* Replacement = new FRecordingComponent;
    Replacement->Initialize(TEXT("SearchBbs"));
    std::unique_ptr<JavaScriptComponent> Former = Manager.Register(Replacement);
    EXPECT_EQ(Former.get(), Search);
    EXPECT_EQ(Search->GetManager(), nullptr);
    EXPECT_EQ(Manager.Num(), 1);
    EXPECT_EQ(Manager.FindComponent(FString(TEXT("searchBBS"))), Replacement);
    // Handing the holder back here would give it two owners and delete it twice.
    EXPECT_EQ(Manager.Register(Replacement), nullptr);
    EXPECT_EQ(Manager.FindComponent(FString(TEXT("searchBBS"))), Replacement);
    EXPECT_EQ(FRecordingComponent::Runs().Num(), 0);
    // Deletes the first component, so Search dangles from here on.
    Former.reset();
    EXPECT_TEXT_EQ(FRecordingComponent::Runs(), Lines({TEXT("searchBBS deleted")}));

    Manager.Destroy();
    EXPECT_EQ(Manager.Num(), 0);
    const awe_jsarray None;
    // The name is gone from the manager, so this run must add nothing; the list below gains only
    // the deletion made by Destroy.
    Manager.Run(FString(TEXT("searchBBS")), &None);
    EXPECT_TEXT_EQ(FRecordingComponent::Runs(), Lines({TEXT("searchBBS deleted"), TEXT("SearchBbs deleted")}));
}

// The controller keeps a component replaced under its name alive until it is destroyed, so the
// pointer its creation handed out stays usable; page calls reach the newer one.
TEST_F(WebTest, AComponentReplacedUnderItsNameLivesUntilTheControllerIsDestroyed)
{
    WebBrowserController& Controller = MakeController(&Listener);
    JavaScriptComponent* First = Controller.GetComponentManager().FindComponent(FString(TEXT("searchBBS")));
    ASSERT_NE(First, nullptr);
    auto* Second = Controller.CreateComponent<FRecordingComponent>(TEXT("SEARCHBBS"));
    EXPECT_EQ(Controller.GetComponentManager().FindComponent(FString(TEXT("searchBBS"))), Second);
    // The displaced component is detached but still alive, so its name can be read below.
    EXPECT_EQ(First->GetManager(), nullptr);
    EXPECT_TEXT_EQ(First->GetName(), TEXT("searchBBS"));
    ViewOf(Controller)->FireJSCallback(FString(TEXT("QvApp")), FString(TEXT("searchBBS")), Arguments({}));
    EXPECT_TEXT_EQ(FRecordingComponent::Runs(), Lines({TEXT("SEARCHBBS 0")}));

    Controller.UnregisterListener();
    Controller.Destroy();
    Controllers.clear();
    // Each deleted once, in the map's order: compared sorted by their exact texts.
    TArray<FString> Deleted = FRecordingComponent::Runs();
    // In byte order capitals come before small letters, and "0" before "d". That puts "SEARCHBBS
    // 0" first, then "SEARCHBBS deleted", "file deleted" and "searchBBS deleted".
    std::sort(Deleted.begin(), Deleted.end(),
              [](const FString& A, const FString& B) { return A.ToUtf8() < B.ToUtf8(); });
    EXPECT_TEXT_EQ(Deleted, Lines({TEXT("SEARCHBBS 0"), TEXT("SEARCHBBS deleted"), TEXT("file deleted"),
                                   TEXT("searchBBS deleted")}));
}

TEST_F(WebTest, AParameterReadsStringsAtItsCursorOnly)
{
    const awe_jsarray Values = Arguments({awe_jsvalue::MakeString(FString(TEXT("one"))), awe_jsvalue::MakeDouble(2.0)});
    JavaScriptParameter Parameter(&Values);
    EXPECT_EQ(Parameter.Size(), 2);
    FString Out(TEXT("default"));
    Parameter.GetString(Out);
    EXPECT_TEXT_EQ(Out, TEXT("one"));
    Parameter.Next();
    // The cursor is on the double 2.0, which is not turned into text, so Out keeps "one".
    Parameter.GetString(Out);
    EXPECT_TEXT_EQ(Out, TEXT("one"));
    Parameter.Next();
    // A fresh marker, since "one" could not show whether a read past the end had written anything.
    Out = TEXT("past the end");
    Parameter.GetString(Out);
    EXPECT_TEXT_EQ(Out, TEXT("past the end"));
    // Without an argument array the size is 0, so a reader can ask for it before touching the null
    // pointer.
    const JavaScriptParameter Empty;
    EXPECT_EQ(Empty.Size(), 0);
    EXPECT_EQ(Empty.Arguments, nullptr);
}
