// The messenger: conversations opened by the player or by a received message, the task bar and
// its alarms, closed windows reused oldest first, sending and the notices of refused and received
// kinds, and the limits of the task rows and chat lines. The font advances 10 pixels a character.
#include "../HandlerTest.h"

#include "Canvas.h"
#include "Font.h"
#include "GameData.h"
#include "Handlers/NPersonalConnectionDataManager.h"
#include "Handlers/QvChatWnd.h"
#include "Handlers/QvTaskWnd.h"
#include "TextControls/NCEditBox.h"
#include "UserRecord.h"
#include "WorldPlayer.h"
#include "Window/NCGDevice.h"
#include "Window/NCVirtualWndMain.h"

// Adds to the base fixture a font of known width and a canvas registered as the window device, so
// wrapping and painting give exact numbers. The helpers drive the messenger through received
// messages and typed text, then read back alarms and chat rows as plain values.
class MessengerTest : public HandlerTest
{
protected:
    static constexpr INT Advance = 10;

    // The font is made and set as default before the base SetUp, which initialises the console and
    // its windows. The device and the system messages come after it: the device is reached through
    // Console, which the base creates, and the base TearDown clears the game data, so each test
    // sets its messages again.
    void SetUp() override
    {
        Engine.GetFontManager()->CreateFixedFont(TEXT("Fixed"), Advance, 12);
        Engine.GetFontManager()->SetDefault(TEXT("Fixed"), 0xFFFFFFFF);
        HandlerTest::SetUp();
        Engine.GetFirstViewport()->GetCanvas()->SetRasterize(0);
        Console->GetVirtualWndMain()->GetGDevice()->RegisterDevice(Engine.GetFirstViewport()->GetCanvas());
        SetSystemMessage(QvChatBox::SenderLineMsg, TEXT("$s1 says:"));
        SetSystemMessage(QvChatWnd::NotSendableMsg, TEXT("Not sent."));
        SetSystemMessage(486, TEXT("Left the game."));
    }

    // The device is unregistered first because it is reached through Console, which the base
    // TearDown deletes.
    void TearDown() override
    {
        Console->GetVirtualWndMain()->GetGDevice()->UnRegisterDevice();
        HandlerTest::TearDown();
    }

    static void SetSystemMessage(INT Id, const TCHAR* Format)
    {
        FQvSystemMsgData Message;
        Message.Format = Format;
        GQvGameData->SetSystemMsgData(Id, Message);
    }

    NPersonalConnectionDataManager& People() { return *Console->GetPersonalConnectionData(); }
    PersonalConnection::FriendChatManager& Chat() { return People().GetFriendChat(); }
    QvTaskWnd* TaskBar() { return Chat().GetTaskWnd(); }

    void Receive(const TCHAR* Sender, const TCHAR* Text, INT Kind = 0) { Play(TEXT("ReceiveFriendChat"), {Kind, Sender, Text}); }

    // Gives -1 when there is no task bar or no task of that name, so a missing task can't pass for
    // a silent one, which gives 0.
    INT Alarm(const TCHAR* Name)
    {
        QvTask* Task = TaskBar() ? TaskBar()->FindTask(Name) : nullptr;
        return Task ? Task->GetAlarm() : -1;
    }

    // Writes each row as its colour in eight hex digits, a space and its text, so one comparison
    // covers colour, wording and order. In "FFDCDCDC    hello" the first space is from this format
    // and the other three are the row's own indent.
    static TArray<FString> ChatLines(const QvChatWnd* Window)
    {
        TArray<FString> Found;
        const QvChatBox* Box = Window->GetChatBox();
        for (INT Row = 0; Row < Box->GetRowCount(); ++Row)
            Found.AddItem(FString::Printf(TEXT("%08X %s"), Box->GetRow(Row)->Color, *Box->GetRow(Row)->Text));
        return Found;
    }

    // Setting the text alone sends nothing. The notification carrying the edit control's ID is
    // what makes the window take the text from its box and try to send it.
    void Type(QvChatWnd* Window, const TCHAR* Text)
    {
        Window->GetEditBox()->SetString(Text);
        Window->DispatchWndMsg(WM_NC_NOTIFY, QvChatWnd::EditControlID, 1);
    }
};

TEST_F(MessengerTest, TheFirstMessageWaitsInAHiddenWindowWithItsAlarmAndTheTaskBarShows)
{
    Receive(TEXT("Arn"), TEXT("hello"));
    QvChatWnd* Window = Chat().FindChatWindow(TEXT("Arn"));
    ASSERT_NE(Window, nullptr);
    EXPECT_FALSE(Window->IsShowWindow(0));
    EXPECT_EQ(Alarm(TEXT("Arn")), 1);
    EXPECT_TRUE(TaskBar()->IsShowWindow(0));
    EXPECT_TEXT_EQ(ChatLines(Window), Lines({TEXT("FF929292 Arn says:"), TEXT("FFDCDCDC    hello")}));

    // The alarm is silenced by hand, so the 1 found below can only come from the second message.
    TaskBar()->FindTask(TEXT("Arn"))->SetAlarm(0);
    Receive(TEXT("Arn"), TEXT("still there?"));
    EXPECT_EQ(Alarm(TEXT("Arn")), 1) << "a further message to a hidden window rings again";

    Console->GetPersonalConnectionData()->RequestFriendChat(TEXT("Arn"));
    EXPECT_TRUE(Window->IsShowWindow(0));
    EXPECT_EQ(Alarm(TEXT("Arn")), 0) << "opening the conversation silences it";
    Receive(TEXT("Arn"), TEXT("good"));
    EXPECT_EQ(Alarm(TEXT("Arn")), 0) << "a shown window does not ring";
    EXPECT_EQ(TaskBar()->GetNumberOfTasks(), 1);
}

// There is no limit on the number of chat windows: the 101st sender gets a window and a task.
TEST_F(MessengerTest, EveryReceivedConversationGetsItsWindow)
{
    constexpr INT Senders = 101;
    for (INT Index = 0; Index < Senders; ++Index)
        Receive(*FString::Printf(TEXT("Friend%d"), Index), TEXT("hi"));
    // Senders are numbered from 0, so the 101st is Friend100.
    const FString Last = FString::Printf(TEXT("Friend%d"), Senders - 1);
    QvChatWnd* Window = Chat().FindChatWindow(Last);
    ASSERT_NE(Window, nullptr);
    EXPECT_TEXT_EQ(ChatLines(Window), Lines({*(TEXT("FF929292 ") + Last + TEXT(" says:")), TEXT("FFDCDCDC    hi")}));
    EXPECT_EQ(Alarm(*Last), 1);
    EXPECT_EQ(TaskBar()->GetNumberOfTasks(), Senders);
}

TEST_F(MessengerTest, AConversationThePlayerOpensShowsAtOnceWithoutAlarm)
{
    EXPECT_EQ(People().RequestFriendChat(TEXT("Bel")), 1);
    QvChatWnd* Window = Chat().FindChatWindow(TEXT("Bel"));
    ASSERT_NE(Window, nullptr);
    EXPECT_TRUE(Window->IsShowWindow(0));
    EXPECT_EQ(Alarm(TEXT("Bel")), 0);

    // Blocking comes before the request: the request then returns 0 and no window is made for the
    // name.
    const PersonalConnection::BlockData Foe(TEXT("Cor"), TEXT(""));
    People().GetBlocks().AddBlock(&Foe);
    EXPECT_EQ(People().RequestFriendChat(TEXT("Cor")), 0);
    EXPECT_EQ(Chat().FindChatWindow(TEXT("Cor")), nullptr);
}

// The friend chat shows what a blocked sender writes: only sending to a blocked name is refused.
TEST_F(MessengerTest, ABlockedSendersMessageReachesTheChat)
{
    // Two names are blocked so that each way in starts without a window: Cor's message goes
    // through the receiver, Dax's straight to the handler, whose result can then be checked.
    for (const TCHAR* Name : {TEXT("Cor"), TEXT("Dax")})
    {
        const PersonalConnection::BlockData Foe(Name, TEXT(""));
        People().GetBlocks().AddBlock(&Foe);
    }
    Receive(TEXT("Cor"), TEXT("let me in"));
    QvChatWnd* Window = Chat().FindChatWindow(TEXT("Cor"));
    ASSERT_NE(Window, nullptr);
    EXPECT_TEXT_EQ(ChatLines(Window), Lines({TEXT("FF929292 Cor says:"), TEXT("FFDCDCDC    let me in")}));
    EXPECT_EQ(Alarm(TEXT("Cor")), 1);
    EXPECT_EQ(People().HandleReceiveFriendChat(0, TEXT("Dax"), TEXT("hello")), 1);
    EXPECT_NE(Chat().FindChatWindow(TEXT("Dax")), nullptr);
}

TEST_F(MessengerTest, AClickOnATaskRowOpensItsWindowAndClearsTheAlarm)
{
    Receive(TEXT("Arn"), TEXT("hello"));
    QvTaskBox* Box = TaskBar()->GetTaskBox();
    const NCRect Rect = Box->GetWindowRect();
    // A mouse message packs x in the low 16 bits and y in the next 16. With the box at 100,200 the
    // point is 110,205, packed as 205 * 65536 + 110 = 13434990. Ten right and five down from the
    // corner falls in the first row, which is Arn's.
    const LPARAM Point = static_cast<LPARAM>(static_cast<INT>(Rect.X) + 10) |
                         (static_cast<LPARAM>(static_cast<INT>(Rect.Y) + 5) << 16);
    Box->DispatchWndMsg(WM_LBUTTONDOWN, 0, Point);
    Box->DispatchWndMsg(WM_LBUTTONUP, 0, Point);
    EXPECT_TRUE(Chat().FindChatWindow(TEXT("Arn"))->IsShowWindow(0));
    EXPECT_EQ(Alarm(TEXT("Arn")), 0);
    // The click acts on the row without leaving it selected.
    EXPECT_EQ(Box->GetSelectedRow(), -1);
}

TEST_F(MessengerTest, ClosedWindowsAreReusedOldestFirstAtTheirPlace)
{
    People().RequestFriendChat(TEXT("Arn"));
    People().RequestFriendChat(TEXT("Bel"));
    QvChatWnd* First = Chat().FindChatWindow(TEXT("Arn"));
    QvChatWnd* Second = Chat().FindChatWindow(TEXT("Bel"));
    // Read before the window is closed, to compare with its position once another conversation has
    // taken it over.
    const NCRect Place = First->GetWindowRect();
    // Clear ends the conversation: the window is hidden and kept for reuse, and its task goes. Arn
    // is closed before Bel, and that order decides which window is handed out first below.
    First->Clear();
    EXPECT_TRUE(TaskBar()->IsShowWindow(0));
    Second->Clear();
    EXPECT_FALSE(TaskBar()->IsShowWindow(0)) << "the last closed conversation hides the bar";
    EXPECT_FALSE(First->IsShowWindow(0));
    TaskBar()->ShowWindow();
    EXPECT_FALSE(TaskBar()->IsShowWindow(0)) << "an empty bar stays hidden";

    // Arn's window was closed first, so Cor gets that same object, renamed and at its old
    // position. Dag then gets Bel's, which leaves the pool empty.
    Receive(TEXT("Cor"), TEXT("hi"));
    EXPECT_EQ(Chat().FindChatWindow(TEXT("Cor")), First);
    EXPECT_TEXT_EQ(First->GetFriendName(), TEXT("Cor"));
    EXPECT_EQ(First->GetWindowRect().X, Place.X);
    EXPECT_EQ(First->GetWindowRect().Y, Place.Y);
    People().RequestFriendChat(TEXT("Dag"));
    EXPECT_EQ(Chat().FindChatWindow(TEXT("Dag")), Second);
    EXPECT_EQ(Chat().GetPool().Num(), 0);

    // The pointer is taken before Release so that the last check looks at the same bar that held
    // the tasks.
    QvTaskWnd* Bar = TaskBar();
    Chat().Release();
    EXPECT_EQ(Chat().GetNumberOfChatWindows(), 0);
    EXPECT_EQ(Chat().GetPool().Num(), 0);
    EXPECT_EQ(Bar->GetNumberOfTasks(), 0);
}

TEST_F(MessengerTest, SendingGoesOutOnlyWhenTheFriendMayBeWrittenTo)
{
    // The line above a sent text names the player, so a user called Me is entered in the world
    // under ID 7 and the player's pawn is placed with that ID. "Me says:" below comes from this.
    User Player;
    FWorldPlayerPawn PlayerBody;
    Player.ID = 7;
    Player.Name = TEXT("Me");
    Engine.GetWorldView()->Users.Set(Player.ID, &Player);
    PlayerBody.Place(Engine, Player.ID);
    Play(TEXT("BeginFriendList"), {});
    Play(TEXT("AddFriendList"), {0, TEXT("Arn"), 1, 1, 20, 5, TEXT("")});
    People().RequestFriendChat(TEXT("Arn"));
    QvChatWnd* Window = Chat().FindChatWindow(TEXT("Arn"));
    // The percent signs check that typed text is not used as a format string: it must reach both
    // the network request and the chat row unchanged.
    Type(Window, TEXT("50% of %s"));
    // The logout is the only change between the two sends. The second text makes no request and
    // gets no sender line; it appears under the refusal notice, both in the notice colour.
    Play(TEXT("ReceiveFriendStatusLogout"), {TEXT("Arn"), 0});
    Type(Window, TEXT("gone?"));
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("SendFriendChatMessage Arn|50% of %s")}));
    EXPECT_TEXT_EQ(ChatLines(Window), Lines({TEXT("FF929292 Me says:"), TEXT("FFDCDCDC    50% of %s"),
                                             TEXT("FFE37171 Not sent."), TEXT("FFE37171    gone?")}));
    // The edit box is emptied even though the last text was refused.
    EXPECT_EQ(Window->GetEditBox()->GetBuffer(), nullptr);
}

TEST_F(MessengerTest, ReceivedKindsShowTheirNoticesAndASenderLineWithoutPlaceholderIsTheName)
{
    // Kind 3 adds no row at all. Kind 486 shows the system message of that number in place of the
    // text sent, so "ignored" must not appear in either case.
    Receive(TEXT("Arn"), TEXT("ignored"), 3);
    Receive(TEXT("Arn"), TEXT("ignored"), 486);
    // Without $s1 there is nowhere to put the name, so the format is dropped and the row is just
    // "Arn".
    SetSystemMessage(QvChatBox::SenderLineMsg, TEXT("Someone says:"));
    Receive(TEXT("Arn"), TEXT("hi"));
    EXPECT_TEXT_EQ(ChatLines(Chat().FindChatWindow(TEXT("Arn"))),
                   Lines({TEXT("FFE37171 Left the game."), TEXT("FF929292 Arn"), TEXT("FFDCDCDC    hi")}));
}

TEST_F(MessengerTest, TheTaskRowsAndChatLinesDropTheirOldestPastTheirCapacity)
{
    // The message creates the bar and its first row. The 300 rows added next make 301, so Arn's
    // row falls out and T1 moves to row 0, T300 to row 299.
    Receive(TEXT("Arn"), TEXT("x"));
    QvTaskBox* Box = TaskBar()->GetTaskBox();
    for (INT Index = 1; Index <= 300; ++Index)
        Box->AddString(*FString::Printf(TEXT("T%d"), Index), static_cast<QvTask*>(nullptr), 0xFFDCDCDC);
    ASSERT_EQ(Box->GetRowCount(), 300);
    FString Text;
    Box->GetText(0, Text);
    EXPECT_TEXT_EQ(Text, TEXT("T1")) << "the 301st row dropped the first";
    Box->GetText(299, Text);
    EXPECT_TEXT_EQ(Text, TEXT("T300"));

    QvChatBox* ChatBox = Chat().FindChatWindow(TEXT("Arn"))->GetChatBox();
    ChatBox->Clear();
    // One line more than the 200 kept: L1 is dropped and L2 becomes row 0.
    for (INT Index = 1; Index <= 201; ++Index)
        ChatBox->AddText(FString::Printf(TEXT("L%d"), Index), 0xFFDCDCDC, 0);
    ASSERT_EQ(ChatBox->GetRowCount(), 200);
    ChatBox->GetText(0, Text);
    EXPECT_TEXT_EQ(Text, TEXT("L2"));

    ChatBox->Clear();
    FString Long;
    // With no spaces there is no word break to wrap at, and at 10 pixels a character the text is
    // 30000 pixels wide, so it has to be split inside the word over many rows.
    for (INT Index = 0; Index < 3000; ++Index)
        Long += TEXT('w');
    ChatBox->AddText(Long, 0xFFDCDCDC, 1);
    INT Kept = 0;
    for (INT Row = 0; Row < ChatBox->GetRowCount(); ++Row)
    {
        ChatBox->GetText(Row, Text);
        // Each row starts with three characters of indent that the wrap width does not count,
        // hence the allowance here and the subtraction below. A row of 23 characters is 230
        // pixels, fits a wrap width of 200 or more, and adds 20 to Kept.
        EXPECT_LE(Text.Len() * Advance, ChatBox->GetWrapWidth(1) + 3 * Advance);
        Kept += Text.Len() - 3;
    }
    EXPECT_EQ(Kept, QvChatBox::MaxLineLength) << "a text past the line buffer is cut";
}

TEST_F(MessengerTest, TaskNamesAreFittedToTheRow)
{
    // Eleven characters pass whole; from twelve on, the first ten are kept and "..." is added. A
    // line break ends the kept part early, so "Ab\n" is followed directly by the dots.
    const struct
    {
        const TCHAR* Name;
        const TCHAR* Shown;
    } Cases[] = {
        {TEXT("Elevenchars"), TEXT("Elevenchars")},
        {TEXT("Twelve chars"), TEXT("Twelve cha...")},
        {TEXT("A name far too long"), TEXT("A name far...")},
        {TEXT("Ab\ncdefghijklmnop"), TEXT("Ab\n...")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(QvTaskBox::FitTextToWidth(Case.Name), Case.Shown) << Utf8(Case.Name);
}

TEST_F(MessengerTest, OnlyTheBlinkTimerTogglesTheBlink)
{
    Receive(TEXT("Arn"), TEXT("hello"));
    QvTask* Task = TaskBar()->FindTask(TEXT("Arn"));
    ASSERT_NE(Task, nullptr);
    // Person lists differ here: they find a name whatever its letter case.
    EXPECT_EQ(TaskBar()->FindTask(TEXT("arn")), nullptr) << "task names compare with their letter case";
    Task->OnTimer(QvTask::BlinkTimerID + 1);
    EXPECT_FALSE(Task->IsBlinking());
    Task->OnTimer(QvTask::BlinkTimerID);
    EXPECT_TRUE(Task->IsBlinking());
}

TEST_F(MessengerTest, ATaskRowPaintsItsAlarmOnlyWhileItBlinks)
{
    Receive(TEXT("Arn"), TEXT("hi"));
    Receive(TEXT("Bel"), TEXT("hi"));
    QvTask* Quiet = TaskBar()->FindTask(TEXT("Arn"));
    QvTask* Ringing = TaskBar()->FindTask(TEXT("Bel"));
    // Both tasks are put in the blinking state and only Bel keeps its alarm, so the highlighted
    // back must depend on the alarm as well as on the blink.
    Quiet->SetAlarm(0);
    Quiet->OnTimer(QvTask::BlinkTimerID);
    Ringing->OnTimer(QvTask::BlinkTimerID);

    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    // Forgets earlier drawing, so that the calls read below belong to this one paint.
    Canvas->ClearCalls();
    QvTaskBox* Box = TaskBar()->GetTaskBox();
    Box->OnPaint(Console->GetVirtualWndMain()->GetGDevice());
    TArray<UMaterial*> Backs;
    TArray<FString> Texts;
    for (const FCanvasCall& Call : Canvas->GetCalls())
    {
        // Tiles are the row backs and texts the names, each collected in paint order. Text
        // positions are taken relative to the box, so they do not depend on where the bar stands.
        if (Call.Op == COP_DrawTile)
            Backs.AddItem(Call.Material);
        else if (Call.Op == COP_DrawText)
            Texts.AddItem(FString::Printf(TEXT("%s at %g,%g"), *Call.Text, Call.X - Box->GetWindowRect().X,
                                          Call.Y - Box->GetWindowRect().Y));
    }
    ASSERT_EQ(Backs.Num(), 2);
    EXPECT_EQ(Backs[0], NCObject::LoadTexture(TEXT("QvUI_CT1.Button.Button_df_msn"), 1));
    EXPECT_EQ(Backs[1], NCObject::LoadTexture(TEXT("QvUI_CT1.Button.Button_df_msn_over"), 1));
    // A texture that fails to load would be null on both sides and compare equal, so the first is
    // also checked to exist.
    EXPECT_NE(Backs[0], nullptr);
    // The rows are 21 pixels apart: 4 + 21 = 25.
    EXPECT_TEXT_EQ(Texts, Lines({TEXT("Arn at 7,4"), TEXT("Bel at 7,25")}));
}

TEST_F(MessengerTest, ChatLinesAreDrawnWithinTheWrapWidthWithLineBreaking)
{
    Receive(TEXT("Arn"), TEXT("hi"));
    const QvChatWnd* Window = Chat().FindChatWindow(TEXT("Arn"));
    ASSERT_NE(Window, nullptr);
    QvChatBox* Box = Window->GetChatBox();
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    Canvas->ClearCalls();
    Box->OnPaint(Console->GetVirtualWndMain()->GetGDevice());
    INT Drawn = 0;
    for (const FCanvasCall& Call : Canvas->GetCalls())
    {
        if (Call.Op != COP_DrawText)
            continue;
        ++Drawn;
        // The wrap width handed to the canvas is the box width less 22, so a box 300 wide wraps at
        // 278.
        EXPECT_EQ(Call.WrapWidth, static_cast<INT>(Box->GetWindowRect().Width) - 22) << Utf8(*Call.Text);
        EXPECT_EQ(Call.Font.Flags, 1);
        EXPECT_EQ(Call.Font.bUseLineBreak, 1);
    }
    EXPECT_EQ(Drawn, Box->GetRowCount());
    // Without this, an empty box would pass: no rows, no draws, and none of the checks in the loop
    // run.
    EXPECT_GT(Drawn, 0);
}

