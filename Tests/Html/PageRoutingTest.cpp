// The console's routing of pages by packet (dialogs, the NPC zoom camera's screen lines, tutorial
// pages, the board window) and of the link texts clicked in pages.
#include "HtmlViewerTest.h"

#include "Console/NConsoleWnd.h"
#include "Handlers/NCReceiverRegistry.h"

namespace
{
using FPageRoutingTest = FHtmlViewerTest;

// Plays the server and the page viewer towards the console, then checks what comes out: UI events,
// read as "id name=value" lines, or the requests noted by the recording network object. Messages
// enter either through the receiver registry, by name with a parameter stack, or by calling the
// console's method directly. A stack's values are pushed in the order in which the receiver reads
// them. Events are listened for before the call that raises them, and both recorders keep adding
// up until cleared, so a test clears them between steps that it checks apart.
QvParamStack StackOf(std::initializer_list<const TCHAR*> Texts)
{
    QvParamStack Stack;
    for (const TCHAR* Text : Texts)
        Stack.PushBack(Text);
    return Stack;
}

// What the console answers on whether the screen lines are over, asked while each line's event
// is raised.
TArray<INT> GZoomEndedWhileShowing;

// Declares a script class whose OnEvent notes the console's answer at the moment of the event. The
// class is held in a local static, so it is declared on the first call and shared by later ones.
UClass* ZoomLineListenerClass()
{
    static UClass* Class = [] {
        struct FParms
        {
            INT EventID;
            FString Param;
        };
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("ZoomLineListener"), UUIScript::StaticClass());
        // The handler captures nothing and ignores its parameters, so its answers go to the
        // namespace's array; FParms serves only to give the size of the parameters.
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FParms), [](UObject*, void*) {
            GZoomEndedWhileShowing.AddItem(GConsoleWnd->IsNpcZoomModeEnded());
        });
        return Declared;
    }();
    return Class;
}

class FZoomLineTest : public FPageRoutingTest
{
protected:
    void TearDown() override
    {
        // The listeners go first, while the console and the singletons that the base TearDown
        // destroys still exist.
        Scripts.DeleteAll();
        // The array outlives the test, and answers left in it would upset the count in a later
        // one.
        GZoomEndedWhileShowing.Empty();
        FPageRoutingTest::TearDown();
    }
    FTestScripts Scripts;
};

// A page viewer's form values from a table.
class FFormValues : public FHtmlActionViewer
{
public:
    INT GetViewType() const override { return ViewType; }
    // Any name but edit1 gives an empty text, which stands for a field the page does not have.
    FString GetFormValue(const FString& Name) const override { return Name.Equals(TEXT("edit1")) ? Value : FString(); }

    INT ViewType = 0;
    FString Value = TEXT("abc");
};
}

TEST_F(FPageRoutingTest, PagesOpenTheirDialogByKindAndItemPagesCarryTheItemName)
{
    Events.Listen({3270, 3290, 3300, 3310, 3320, 3321, 3322, 3323, 141});
    QvParamStack Stack;
    Stack.PushBack(static_cast<SQWORD>(0));
    Stack.PushBack(TEXT("<html>hi</html>"));
    Stack.PushBack(static_cast<SQWORD>(0));
    // Goes in by the message's name, so the registration of the receiver is tested along with the
    // events.
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("ReceiveHtmlMessage"), Stack));
    EXPECT_TEXT_EQ(Events.Lines(), HtmlLines({TEXT("3290 HTMLString=|<html>hi</html>|"), TEXT("3270")}));

    Events.Clear();
    Console->ReceiveHtmlMessage(1, TEXT("<html>x</html>"), -1);
    EXPECT_TRUE(Events.Lines().Num() == 0) << "a page of no window raises nothing";
    // The page comes first, then the event without values, and the quest's id last.
    Console->ReceiveQuestHtmlMessage(1, TEXT("<html>q</html>"), 7);
    EXPECT_TEXT_EQ(Events.Lines(), HtmlLines({TEXT("3322 HTMLString=|<html>q</html>|"), TEXT("3323"),
                                              TEXT("3321 QuestID=7")}))
        << "mode 1 outside the zoom zone is a dialog";
}

TEST_F(FPageRoutingTest, InTheZoomZoneAPageIsShownLineByLineAsScreenMessages)
{
    AQuorvanePlayerController Player;
    // The viewport now points at a local object, so the pointer has to be taken back before the
    // test returns.
    Engine.GetFirstViewport()->Actor = &Player;
    Events.Listen({3270, 3290, 141});
    Console->ReceiveHtmlMessage(1, TEXT("<html>out</html>"), 0);
    EXPECT_EQ(Player.ControlFlags, 0u) << "outside the zoom zone the camera stays";
    Events.Clear();
    // The zone code is what turns the same mode 1 message from a dialog into screen lines.
    Console->SetCompassZoneCode(12);
    Console->ReceiveHtmlMessage(1, TEXT("<html>one<br>two<br>three</html>"), 0);
    EXPECT_EQ(Events.Count(3290), 0);
    EXPECT_EQ(Player.ControlFlags, 1u) << "the player's controller is marked for the zoom camera";
    // Reset ahead of the first ASSERT, which may leave the test early and would leave the viewport
    // pointing at a destroyed player.
    Engine.GetFirstViewport()->Actor = nullptr;
    ASSERT_NE(Console->GetNpcScreenLines(), nullptr);
    const INT Lines = Console->GetNpcScreenLines()->Num();
    ASSERT_GE(Lines, 1);
    // The call itself shows a line, and its result tells when to stop, so the body stays empty.
    while (Console->DisplayNextNpcHtmlScreenMsg())
    {
    }
    EXPECT_TRUE(Console->IsNpcZoomModeEnded());
    // A further call after the end shows nothing: the events counted below must still equal the
    // number of lines.
    EXPECT_EQ(Console->DisplayNextNpcHtmlScreenMsg(), 0);
    const TArray<FString> Shown = Events.Params(141);
    ASSERT_EQ(Shown.Num(), Lines);
    for (INT Index = 0; Index < Shown.Num(); ++Index)
    {
        INT MsgType = 0;
        NCParamParse(Shown[Index]).GetValue(TEXT("MsgType"), MsgType);
        // Every line but the last carries type 2 and the last carries 1; three lines would give 2,
        // 2, 1.
        EXPECT_EQ(MsgType, Index + 1 < Shown.Num() ? 2 : 1) << Index;
    }
    // The zone code is still 12 here, so the mode alone decides.
    Console->ReceiveHtmlMessage(0, TEXT("<html>d</html>"), 0);
    EXPECT_EQ(Events.Count(3290), 1) << "mode 0 is always a dialog";
}

// The cursor moves on after the line is shown: a handler of the line's event still has it current.
TEST_F(FZoomLineTest, EachScreenLineIsShownBeforeTheCursorMovesPastIt)
{
    UUIScript* Listener = Scripts.Add(ZoomLineListenerClass());
    ASSERT_NE(Listener, nullptr);
    Listener->SetWindowExists(1);
    XMLUIManager::GetObj()->RegisterUIEvent(141, Listener);
    // Fills the screen lines directly, so this test needs neither a zone code nor a player.
    Console->LoadStringsFromHTML(TEXT("<html>one<br>two<br>three</html>"));
    ASSERT_NE(Console->GetNpcScreenLines(), nullptr);
    const INT Lines = Console->GetNpcScreenLines()->Num();
    ASSERT_GE(Lines, 1);

    while (Console->DisplayNextNpcHtmlScreenMsg())
    {
    }
    ASSERT_EQ(GZoomEndedWhileShowing.Num(), Lines);
    for (INT Index = 0; Index < Lines; ++Index)
        EXPECT_EQ(GZoomEndedWhileShowing[Index], 0) << "line " << Index;
    EXPECT_TRUE(Console->IsNpcZoomModeEnded());
}

TEST_F(FPageRoutingTest, TheServersScreenMessagesRaiseEvent140WithTheirValuesInOrder)
{
    Events.Listen({140, 141});
    for (const TCHAR* Receiver : {TEXT("OnExShowScreenMessage"), TEXT("OnExShowScreenMessageNPCString")})
    {
        QvParamStack Stack;
        // Each value equals its position, so two fields read in the wrong order would show in the
        // event's text.
        for (SQWORD Value = 1; Value <= 10; ++Value)
            Stack.PushBack(Value);
        Stack.PushBack(TEXT("Beware"));
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, Receiver, Stack)) << Utf8(Receiver);
    }
    const FString Line = TEXT("140 MsgType=1 MsgNo=2 WindowType=3 FontSize=4 FontType=5 MsgColor=6 ShadowType=7 "
                              "BackgroundType=8 LifeTime=9 AnimationType=10 Msg=|Beware|");
    EXPECT_TEXT_EQ(Events.Lines(), HtmlLines({*Line, *Line}));
}

TEST_F(FPageRoutingTest, BypassTextsGoToTheServerWithTheFormValues)
{
    FFormValues Page;
    // The result is 2 when a -h was taken out, 1 when the text was sent without one, and 0 when
    // nothing was sent. Only one -h is taken out, so "npc_1 -h -h" still sends "npc_1 -h". $edit1
    // becomes abc, while $other becomes nothing and leaves no blank at the end. A null Sent means
    // that no request is expected.
    const struct
    {
        const TCHAR* Text;
        INT Result;
        const TCHAR* Sent;
    } Cases[] = {
        {TEXT("BYPASS -h npc_1 talk"), 2, TEXT("RequestBypassToServer npc_1 talk")},
        {TEXT("bypass npc_1 -h -h"), 2, TEXT("RequestBypassToServer npc_1 -h")},
        {TEXT("BYPASS quest $edit1"), 1, TEXT("RequestBypassToServer quest abc")},
        {TEXT("BYPASS quest $other"), 1, TEXT("RequestBypassToServer quest")},
        {TEXT("BYPASS"), 0, nullptr},
    };
    for (const auto& Case : Cases)
    {
        Network().ClearRequests();
        EXPECT_EQ(Console->ControllerExecution(Case.Text, &Page, 0), Case.Result) << Utf8(Case.Text);
        EXPECT_TEXT_EQ(Requests(), Case.Sent ? HtmlLines({Case.Sent}) : TArray<FString>()) << Utf8(Case.Text);
    }
    Network().ClearRequests();
    // The view type passed in decides, not the page's own, which is 0 here: type 2 turns the
    // bypass into the tutorial request.
    EXPECT_EQ(Console->ControllerExecution(TEXT("bypass tutorial_step"), &Page, 2), 1);
    EXPECT_TEXT_EQ(Requests(), HtmlLines({TEXT("RequestTutorialBypassToServer tutorial_step")}));
    Network().ClearRequests();
    EXPECT_EQ(Console->ControllerExecution(TEXT("url file:///etc/passwd"), &Page, 0), 0);
    EXPECT_TRUE(Requests().Num() == 0) << "other texts go to the root window";
}

// Without a view type the viewer's own is taken, and type 0 when there is no viewer: a link still
// goes to the server, without the page's form values.
TEST_F(FPageRoutingTest, ALinkWithoutAViewTypeTakesTheViewersAndNoViewerCountsAsTypeZero)
{
    FFormValues Tutorial;
    Tutorial.ViewType = 2;
    // The first case gets its type 2 from the viewer and so goes out as a tutorial request with
    // the form value. With no viewer, $edit1 has nowhere to take a value from and drops out, and
    // the link is still sent.
    const struct
    {
        const TCHAR* Text;
        FHtmlActionViewer* Viewer;
        INT Result;
        const TCHAR* Sent;
    } Cases[] = {
        {TEXT("BYPASS tutorial_step $edit1"), &Tutorial, 1, TEXT("RequestTutorialBypassToServer tutorial_step abc")},
        {TEXT("BYPASS -h npc_1 $edit1"), nullptr, 2, TEXT("RequestBypassToServer npc_1")},
        {TEXT("Link shop.htm"), nullptr, 1, TEXT("RequestLinkHtml shop.htm")},
    };
    for (const auto& Case : Cases)
    {
        Network().ClearRequests();
        EXPECT_EQ(Console->ControllerExecution(Case.Text, Case.Viewer), Case.Result) << Utf8(Case.Text);
        EXPECT_TEXT_EQ(Requests(), HtmlLines({Case.Sent})) << Utf8(Case.Text);
    }
}

TEST_F(FPageRoutingTest, ATutorialEventIsReportedOnceWhileTheMaskHoldsItsBits)
{
    QvParamStack Stack;
    // 0x5 holds the bits 0x1 and 0x4, so 0x2 is outside the mask.
    Stack.PushBack(static_cast<SQWORD>(0x5));
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("SetTutorialEventMask"), Stack));
    Console->ReportTutorialEvent(0x2);
    EXPECT_EQ(Requests().Num(), 0) << "a bit outside the mask sends nothing";
    Console->ReportTutorialEvent(0x4);
    // The first report took 0x4 out of the mask, leaving 0x1, so this second one sends nothing.
    Console->ReportTutorialEvent(0x4);
    EXPECT_TEXT_EQ(Requests(), HtmlLines({TEXT("RequestTutorialClientEvent 4")}));
    EXPECT_EQ(Console->GetTutorialEventMask(), 0x1);
}

TEST_F(FPageRoutingTest, TutorialPagesAndTheBoardWindowRaiseTheirEvents)
{
    Events.Listen({1200, 2430, 2431, 2440});
    // Kind 1 carries the page itself and kind 2 the name of a file; kind 3 raises no event.
    Console->ReceiveTutorialShowHtml(1, TEXT("<html>t</html>"));
    Console->ReceiveTutorialShowHtml(2, TEXT("tut.htm"));
    Console->ReceiveTutorialShowHtml(3, TEXT("ignored"));
    Console->ReceiveTutorialCloseHtml();
    QvParamStack Empty;
    Console->ShowBoardPacket(0, Empty);
    // Eight commands and then the address, told apart only by their order.
    QvParamStack Board = StackOf({TEXT("c1"), TEXT("c2"), TEXT("c3"), TEXT("c4"), TEXT("c5"), TEXT("c6"), TEXT("c7"),
                                  TEXT("c8"), TEXT("addr")});
    Console->ShowBoardPacket(1, Board);
    EXPECT_TEXT_EQ(Events.Lines(),
                   HtmlLines({TEXT("2430 ViewerType=1 HtmlString=|<html>t</html>|"),
                              TEXT("2431 ViewerType=2 HtmlFile=|tut.htm|"), TEXT("2440"), TEXT("1200 OK=0"),
                              TEXT("1200 OK=1 Command1=|c1| Command2=|c2| Command3=|c3| Command4=|c4| Command5=|c5| "
                                   "Command6=|c6| Command7=|c7| Command8=|c8| Address=|addr|")}));
}

// A short board raises its event with the texts that came, up to the first missing one or the
// first value that is no text; the message arriving from the server as well.
TEST_F(FPageRoutingTest, AShortBoardRaisesItsEventWithTheTextsThatCame)
{
    Events.Listen({1200});
    QvParamStack Five = StackOf({TEXT("c1"), TEXT("c2"), TEXT("c3"), TEXT("c4"), TEXT("c5")});
    Console->ShowBoardPacket(1, Five);
    QvParamStack Mixed = StackOf({TEXT("c1")});
    // The number ends the reading: c3 after it is dropped and does not move up to become Command2.
    Mixed.PushBack(static_cast<SQWORD>(7));
    Mixed.PushBack(TEXT("c3"));
    Console->ShowBoardPacket(1, Mixed);
    QvParamStack None;
    Console->ShowBoardPacket(1, None);
    QvParamStack Message;
    // Coming from the server, the stack starts with the value that is otherwise passed as the
    // first argument, and the texts follow it.
    Message.PushBack(static_cast<SQWORD>(1));
    Message.PushBack(TEXT("list"));
    Message.PushBack(TEXT("read"));
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("ShowBoardPacket"), Message));
    EXPECT_TEXT_EQ(Events.Lines(),
                   HtmlLines({TEXT("1200 OK=1 Command1=|c1| Command2=|c2| Command3=|c3| Command4=|c4| Command5=|c5|"),
                              TEXT("1200 OK=1 Command1=|c1|"), TEXT("1200 OK=1"),
                              TEXT("1200 OK=1 Command1=|list| Command2=|read|")}));
}

TEST_F(FPageRoutingTest, ArrivingAtATutorialRaisesItsIdTypeAndNameFromTheTutorialTable)
{
    // Only the row with id 3 counts towards the result of 1; the heading and the row whose id is
    // no number are left out.
    EXPECT_EQ(GQvGameData->ImportTutorialTable(TEXT("# TutorialID\tname\n3\tYour First Weapon\nx\tbad id\n"),
                                               TEXT("Tutorials.tsv")),
              1);
    Events.Listen({1511});
    // The type is passed first and the id second, while the event names the id first.
    Console->SendUIEvent_ArriveTutorial(2, 3);
    Console->SendUIEvent_ArriveTutorial(1, 99);
    EXPECT_TEXT_EQ(Events.Lines(), HtmlLines({TEXT("1511 ID=3 Type=2 Name=|Your First Weapon|"),
                                              TEXT("1511 ID=99 Type=1 Name=||")}))
        << "an unknown tutorial has an empty name";
}

TEST_F(FPageRoutingTest, ArrivingAtATutorialWithoutGameDataRaisesNothing)
{
    Events.Listen({1511});
    FQvGameData* const GameData = GQvGameData;
    GQvGameData = nullptr;
    Console->SendUIEvent_ArriveTutorial(2, 3);
    // Put back before the check, since TearDown clears the game data through this pointer.
    GQvGameData = GameData;
    EXPECT_TRUE(Events.Lines().Num() == 0);
}
