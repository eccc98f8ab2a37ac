/*
 * Tests the lobby window itself: the deletion countdown, its buttons, the game start, the name
 * plates, the secondary password and the dialog that asks for a new name. Records enter through
 * the console, then the window's methods are called directly and judged by the network requests,
 * UI messages and events they cause. Much of the behaviour hangs on pending requests: after a game
 * start or a new character request, further tries send nothing until an answer or another release
 * comes. Several tests therefore call the same method twice and count one request.
 */
#include "LobbyTest.h"

#include "AudioSubsystem.h"
#include "CanvasSpecial.h"
#include "Console/NCLobbyWnd.h"
#include "Controls/NCModalessDialogBox.h"
#include "TextControls/NCEditBox.h"

class LobbyWndTest : public LobbyTest
{
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        Lobby = Console->GetLobbyWnd();
        ASSERT_NE(Lobby, nullptr);
        // The window is expected to show once the console is in character selection and the UI
        // state has followed; the assertion stops a test that would otherwise work on a hidden
        // window.
        Console->SetState(QCS_CharacterSelect);
        Console->SetUIState(TEXT("CharacterSelectState"), 1);
        ASSERT_TRUE(Lobby->IsShowWindow(0));
    }

    // The lobby with the named characters, deletions waiting by the seconds given (0: none).
    void FillLobby(std::initializer_list<std::pair<const TCHAR*, SQWORD>> Characters)
    {
        TMap<FString, User> List;
        for (const auto& [Name, Seconds] : Characters)
        {
            User Character = MakeCharacter(Name);
            Character.DeleteTimeLeft = Seconds;
            List.Set(Name, Character);
        }
        Console->AddAllLobbyCharacter(List);
    }

    NCLobbyWnd* Lobby = nullptr;
};

// Only the first character with time left counts down, so Bob goes from 100 to 97 in three ticks
// while Cid stays at 50. Parts of a second are carried over: 0.5 alone changes nothing, then 0.5 +
// 2.75 = 3.25 takes three seconds off, 97 to 94, and leaves 0.25.
TEST_F(LobbyWndTest, EachWholeSecondGoesToTheFirstCharacterCountingDown)
{
    FillLobby({{TEXT("Ann"), 0}, {TEXT("Bob"), 100}, {TEXT("Cid"), 50}});
    for (INT Tick = 0; Tick < 3; ++Tick)
        Lobby->Tick(1.0f);
    EXPECT_EQ(Console->GetLobbyUser(1)->DeleteTimeLeft, 97);
    EXPECT_EQ(Console->GetLobbyUser(2)->DeleteTimeLeft, 50);
    Lobby->Tick(0.5f);
    EXPECT_EQ(Console->GetLobbyUser(1)->DeleteTimeLeft, 97);
    Lobby->Tick(2.75f);
    EXPECT_EQ(Console->GetLobbyUser(1)->DeleteTimeLeft, 94);
    EXPECT_NEAR(Lobby->GetTickTime(), 0.25f, 0.0001f);
}

TEST_F(LobbyWndTest, ACounterReachingZeroAsksForTheLobbyOnce)
{
    FillLobby({{TEXT("Ann"), 1}, {TEXT("Bob"), 0}});
    Network().ClearRequests();
    Lobby->Tick(1.0f);
    // The counter is already at zero here, so this tick must neither take it below zero nor ask
    // for the list again.
    Lobby->Tick(1.0f);
    EXPECT_EQ(Console->GetLobbyUser(0)->DeleteTimeLeft, 0);
    EXPECT_EQ(Requests(TEXT("RequestCharacterList")).Num(), 1);
}

// With Flag 1, seven characters are refused with message 77 and six are let through, the limit
// reading 7 although Count is 3. With Flag 0 and Count 5, five characters are refused with message
// 2037.
TEST_F(LobbyWndTest, TheNewCharacterButtonKeepsToTheLimit)
{
    SetMessage(77, TEXT("No more characters."));
    SetMessage(2037, TEXT("The limit is reached."));
    struct FCase
    {
        INT Count;
        INT Flag;
        INT Characters;
        const TCHAR* Message;
    };
    // The row that sends a request stands last, because it leaves that request pending and a
    // further click would then return 0.
    const FCase Cases[] = {
        {0, 1, 7, TEXT("No more characters.")},
        {5, 0, 5, TEXT("The limit is reached.")},
        {3, 1, 6, nullptr},
    };
    const TCHAR* const Names[] = {TEXT("A"), TEXT("B"), TEXT("C"), TEXT("D"), TEXT("E"), TEXT("F"), TEXT("G")};
    Listen({UIMessageEvent});
    for (const FCase& Case : Cases)
    {
        Console->ClearAllLobbyCharacter();
        TMap<FString, User> List;
        for (INT Index = 0; Index < Case.Characters; ++Index)
            List.Set(Names[Index], MakeCharacter(Names[Index]));
        Console->AddAllLobbyCharacter(List);
        Console->ReceiveCharacterCreateInfo(Case.Count, Case.Flag);
        Events.Empty();
        Network().ClearRequests();
        // The click is answered with 1 whether it ends in a message or in a request; only a
        // pending request makes it return 0.
        EXPECT_EQ(Lobby->OnNewCharacterBtnClick(), 1);
        if (Case.Message)
        {
            ASSERT_EQ(EventCount(UIMessageEvent), 1);
            EXPECT_TEXT_EQ(ParamValue(EventParams(UIMessageEvent)[0], TEXT("Message")), FString(Case.Message));
            EXPECT_EQ(Requests(TEXT("RequestNewCharacter")).Num(), 0);
        }
        else
        {
            EXPECT_EQ(Lobby->GetCharacterLimit(), 7);
            EXPECT_EQ(Requests(TEXT("RequestNewCharacter")).Num(), 1);
        }
    }
    // A request is pending until the server answers.
    EXPECT_EQ(Lobby->OnNewCharacterBtnClick(), 0);
    // The server's answer releases the pending request, so the next click counts again.
    Lobby->OnReceiveNewCharacter();
    EXPECT_EQ(Lobby->OnNewCharacterBtnClick(), 1);
}

TEST_F(LobbyWndTest, GameStartSendsOneRequestUntilTheServerAnswers)
{
    FillLobby({{TEXT("Ann"), 0}, {TEXT("Bob"), 3600}});
    Network().ClearRequests();
    Lobby->GameStart(0);
    // Repeated on purpose: the first start is still unanswered, so this one must send nothing.
    Lobby->GameStart(0);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestGameStart")), (TArray<FString>{TEXT("0|0|0|0|0")}));
    ASSERT_NE(Console->GetLobbySelectedCharacterInfo(), nullptr);
    EXPECT_TEXT_EQ(Console->GetLobbySelectedCharacterInfo()->Name, FString(TEXT("Ann")));
    EXPECT_TRUE(Engine.GetAudioSubsystem()->GetCalls().Num() > 0);

    Listen({UIMessageEvent});
    Lobby->ShowDeactivateReason(1);
    EXPECT_EQ(EventCount(UIMessageEvent), 0);
    // A character waiting for deletion starts nothing, and blocks further tries until shown again.
    Lobby->GameStart(1);
    Lobby->GameStart(0);
    EXPECT_EQ(Requests(TEXT("RequestGameStart")).Num(), 1);
    // Showing the window again lifts the block that Bob's refused start left behind, and the
    // second request of the test can go out.
    Lobby->ShowWindow();
    Lobby->GameStart(0);
    EXPECT_EQ(Requests(TEXT("RequestGameStart")).Num(), 2);
}

TEST_F(LobbyWndTest, NamePlatesStandOverTheModelsInTheirColours)
{
    GQvGameData->SetSystemString(1108, TEXT("Deleting"));
    GQvGameData->SetSystemString(5099, TEXT("Inactive"));
    GQvGameData->SetSystemString(1109, TEXT("d"));
    GQvGameData->SetSystemString(1110, TEXT("h"));
    GQvGameData->SetSystemString(1111, TEXT("m"));
    TMap<FString, User> List = MakeList({TEXT("Ann"), TEXT("Bob"), TEXT("Cid")});
    List.Find(TEXT("Ann"))->Alignment = 300;
    List.Find(TEXT("Bob"))->Alignment = -5000;
    // One day, one hour and one minute: 86400 + 3600 + 60 = 90060 seconds.
    List.Find(TEXT("Bob"))->DeleteTimeLeft = 90060;
    List.Find(TEXT("Cid"))->ActivateState = 2;
    List.Find(TEXT("Cid"))->MeshType = 14;
    Console->AddAllLobbyCharacter(List);
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    // Drops earlier drawing, so that the recorded calls come from the one render below.
    Canvas->ClearCalls();
    Console->ConsolePostRender(Canvas);

    TArray<FString> Texts;
    TArray<FCanvasSpecialCall> Plates;
    for (const FCanvasSpecialCall& Call : Canvas->GetSpecialCalls())
    {
        // Other special calls may be recorded as well; only text placed in the 3D scene is a name
        // plate.
        if (Call.Op == CSOP_Draw3DCoordText)
            Plates.AddItem(Call);
    }
    // Ann has a name only, Bob a name and his deletion time, Cid a name and the inactive notice: 1
    // + 2 + 2 = 5, in lobby order with the name before its second line.
    ASSERT_EQ(Plates.Num(), 5);
    const APawn* Ann = Console->GetLobbyUser(0)->Pawn;
    // The name stands 14 units above half the collision height. A second line goes higher still,
    // by 10 for the deletion time and 9 for the inactive notice.
    EXPECT_FLOAT_EQ(Plates[0].Location.Z, Ann->Location.Z + Ann->CollisionHeight * 0.5f + 14.f);
    EXPECT_EQ(Plates[0].Color, FColor(0, 103, 0, 255));
    EXPECT_EQ(Plates[1].Color, FColor(150, 0, 0, 255));
    // The time left in days, hours and minutes, zeros included.
    EXPECT_TEXT_EQ(Plates[2].Text, FString(TEXT("Deleting : 1d 1h 1m")));
    EXPECT_FLOAT_EQ(Plates[2].Location.Z, Plates[1].Location.Z + 10.f);
    EXPECT_EQ(Plates[3].Color, FColor(255, 255, 255, 255));
    EXPECT_TEXT_EQ(Plates[4].Text, FString(TEXT("Inactive")));
    EXPECT_FLOAT_EQ(Plates[4].Location.Z, Plates[3].Location.Z + 9.f);
}

// The strength of the colour fits 100 + |Alignment| / 100 in whole numbers, capped at 255: -199
// gives 101, -5000 gives 150, and 16000 would give 260 and is cut to 255. It goes into red for the
// chaotic rows and into green otherwise, while an alignment of 0 is white.
TEST_F(LobbyWndTest, NameColoursFollowTheAlignment)
{
    struct FCase
    {
        INT Alignment;
        UBOOL bChaotic;
        FColor Expected;
    };
    const FCase Cases[] = {
        {-25000, 1, FColor(255, 0, 0, 255)}, {-5000, 1, FColor(150, 0, 0, 255)}, {16000, 0, FColor(0, 255, 0, 255)},
        {0, 0, FColor(255, 255, 255, 255)},  {-199, 1, FColor(101, 0, 0, 255)},
    };
    for (const FCase& Case : Cases)
        EXPECT_EQ(NCLobbyWnd::NameColor(Case.Alignment, Case.bChaotic), Case.Expected) << Case.Alignment;
}

// Starting the process stores an action and a character and asks the server for a check; ending it
// carries the stored action out.
TEST_F(LobbyWndTest, TheSecondaryPasswordCheckRunsTheStoredAction)
{
    FillLobby({{TEXT("Ann"), 0}, {TEXT("Bob"), 0}});
    Network().ClearRequests();
    Lobby->SecondaryAuthBeginProcess(NCLobbyWnd::SAA_Delete, 1);
    // The call with character -1 changes nothing: the delete for character 1 stays stored and no
    // second check is sent.
    Lobby->SecondaryAuthBeginProcess(NCLobbyWnd::SAA_GameStart, -1);
    EXPECT_EQ(Lobby->GetSecondaryAuthAction(), NCLobbyWnd::SAA_Delete);
    EXPECT_EQ(Lobby->GetSecondaryAuthCharacter(), 1);
    EXPECT_EQ(Requests(TEXT("RequestSecondaryAuthCheck")).Num(), 1);

    Listen({5613});
    Lobby->SecondaryAuthEndProcess();
    EXPECT_TEXT_EQ(Requests(TEXT("RequestCharacterDelete")), (TArray<FString>{TEXT("1")}));
    EXPECT_TEXT_EQ(EventParams(5613), (TArray<FString>{TEXT("Type=3")}));

    // The finished delete no longer stands in the way, so a new action can be stored and run, this
    // time a game start for character 0.
    Lobby->SecondaryAuthBeginProcess(NCLobbyWnd::SAA_GameStart, 0);
    Lobby->SecondaryAuthEndProcess();
    EXPECT_TEXT_EQ(Requests(TEXT("RequestGameStart")), (TArray<FString>{TEXT("0|0|0|0|0")}));
}

// The name takes the place of $s1 in the message and is also kept in the box as its reserved
// string, so it is at hand when the answer comes. Dialog 71 identifies the name question.
TEST_F(LobbyWndTest, TheServerAsksForANewNameInTheLobbysDialog)
{
    SetMessage(2109, TEXT("$s1 is taken."));
    Listen({3026});
    Lobby->NeedToChangeName(0, TEXT("Ann"));
    EXPECT_EQ(EventCount(3026), 1);
    NCModalessDialogBox* Box = Lobby->GetDialogBox();
    ASSERT_TRUE(Box->IsShowWindow(0));
    EXPECT_EQ(Box->GetDialogID(), 71);
    EXPECT_TEXT_EQ(Box->GetMessage(), FString(TEXT("Ann is taken.")));
    EXPECT_TEXT_EQ(Box->GetReservedString(), FString(TEXT("Ann")));
    EXPECT_TRUE(Box->IsUsingEditBox());
}

TEST_F(LobbyWndTest, CancelGoesBackToTheLoginAndTheSelectedPacketToTheLoading)
{
    Listen({3023});
    EXPECT_EQ(Lobby->OnGameCancelBtnClick(), 1);
    EXPECT_EQ(Requests(TEXT("RequestLogout")).Num(), 1);
    EXPECT_EQ(EventCount(3023), 1);

    Console->ReceiveCharacterSelectedPacket();
    // The total is 2 because the events are not emptied in between: one came from Cancel, one from
    // the packet.
    EXPECT_EQ(EventCount(3023), 2);
    EXPECT_TRUE(Console->GetEngineCalls().ContainsItem(TEXT("StopIntroMusic")));
    EXPECT_EQ(Console->GetState(), QCS_MapChange);
}

// Giving the name question up, by Cancel or by OK without a name, lets the next game start
// through; OK without a name keeps the question open.
TEST_F(LobbyWndTest, GivingUpTheNameQuestionLetsTheNextGameStartThrough)
{
    FillLobby({{TEXT("Ann"), 0}});
    Network().ClearRequests();
    NCModalessDialogBox* Box = Lobby->GetDialogBox();
    // Cancel comes first and closes the box; OK without a name comes second and leaves it open. In
    // both cases the pending game start must be released.
    for (const INT Button : {NCModalessDialogBox::CancelButtonID, NCModalessDialogBox::OKButtonID})
    {
        // Also proves the previous pass released the start: if it were still pending, no request
        // would go out and the total below would fall short of 3.
        Lobby->GameStart(0);
        Lobby->NeedToChangeName(0, TEXT("Ann"));
        ASSERT_TRUE(Lobby->IsGameStartRequested());
        Box->DispatchWndMsg(WM_NC_NOTIFY, static_cast<WPARAM>(Button), 0);
        EXPECT_FALSE(Lobby->IsGameStartRequested()) << Button;
        EXPECT_EQ(Box->IsShowWindow(0), Button == NCModalessDialogBox::OKButtonID) << Button;
    }
    Lobby->GameStart(0);
    EXPECT_EQ(Requests(TEXT("RequestGameStart")).Num(), 3);
    EXPECT_EQ(Requests(TEXT("RequestChangeCharacterName")).Num(), 0);
}

// A name the client refuses is asked for again in the same box (the refusal's wording); a valid
// one is sent with the lobby character.
TEST_F(LobbyWndTest, ANameTheClientRefusesIsAskedForAgainAndAValidOneIsSent)
{
    SetMessage(2110, TEXT("Choose another name."));
    FillLobby({{TEXT("Ann"), 0}});
    Network().ClearRequests();
    Lobby->NeedToChangeName(0, TEXT("Ann"));
    NCModalessDialogBox* Box = Lobby->GetDialogBox();
    // Types the name letter by letter into the edit box, as the keyboard would, then sends the box
    // the notification of its OK button. Letters are added to what the box already holds, so it
    // has to be empty before a new answer.
    const auto Answer = [&](const TCHAR* Name) {
        for (const TCHAR* Ch = Name; *Ch; ++Ch)
            Box->GetEditBox()->DispatchWndMsg(WM_CHAR, static_cast<WPARAM>(*Ch), 0);
        Box->DispatchWndMsg(WM_NC_NOTIFY, NCModalessDialogBox::OKButtonID, 0);
    };
    // Twenty letters, refused on the client, so no request may reach the server.
    Answer(TEXT("ANameFarTooLongToUse"));
    EXPECT_EQ(Requests(TEXT("RequestChangeCharacterName")).Num(), 0);
    ASSERT_TRUE(Box->IsShowWindow(0));
    EXPECT_EQ(Box->GetDialogID(), 71);
    EXPECT_TEXT_EQ(Box->GetMessage(), FString(TEXT("Choose another name.")));
    // The reserved string is still the character's old name, not the refused one, while the edit
    // box is emptied for the next try.
    EXPECT_TEXT_EQ(Box->GetReservedString(), FString(TEXT("Ann")));
    EXPECT_TEXT_EQ(Box->GetEditText(), FString());

    Answer(TEXT("Aiden"));
    // The first field is the lobby index that NeedToChangeName was given, followed by the new
    // name.
    EXPECT_TEXT_EQ(Requests(TEXT("RequestChangeCharacterName")), (TArray<FString>{TEXT("0|Aiden|0")}));
    EXPECT_FALSE(Box->IsShowWindow(0));
}
