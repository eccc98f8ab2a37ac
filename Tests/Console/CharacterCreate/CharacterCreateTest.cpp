/*
 * Drives the console through character creation and checks the sample pawn in the level, the
 * requests sent, the events raised and the console's state. Tests write the global sample tables,
 * call the console as the screen or the server's answer would, and read back the level, the
 * recorded requests and the events they listen for. Console state changes at once, while the UI
 * state and the lobby reload are checked after a frame has ticked. The tables, the console and the
 * level are shared state, so the fixture resets the tables around each test and removes the sample
 * before the lobby is torn down.
 */
#include "../Lobby/LobbyTest.h"

#include "ClassNatives.h"
#include "DefaultCharacters.h"
#include "Time.h"
#include "Binding/UIScript.h"
#include "Console/CharacterCreateEventIDs.h"
#include "Console/NCLobbyWnd.h"
#include "Window/NCConsole.h"
#include "Controls/NCDialogBox.h"
#include "Window/UIEventIDs.h"

#include <functional>

class CharacterCreateTest : public LobbyTest
{
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        // Tests overwrite entries of the global sample tables, so each starts from the defaults
        // whatever ran before.
        appResetDefaultCharacters();
        // Forgets what the lobby's own setup may have requested, so tests count only their own
        // requests.
        Network().ClearRequests();
    }

    void TearDown() override
    {
        // The sample has to go while the console and the level still stand, hence before the base
        // class tears them down.
        Console->ClearAllDefaultCharacters();
        appResetDefaultCharacters();
        LobbyTest::TearDown();
    }

    // Null while no sample stands. Read it anew after each change, since clearing or changing the
    // sample replaces the pawn.
    APawn* SamplePawn() { return Console->GetDefaultCharacter()->Pawn; }
};

TEST_F(CharacterCreateTest, TheSampleCharacterIsPlacedOnceFromTheTables)
{
    // The three values come back below as race, sex and original class id.
    GPawnClassType[5] = NPawnClassType{3, 1, 44};
    GQvDefaultCharacters[5].X = 10.f;
    GQvDefaultCharacters[5].Y = 20.f;
    GQvDefaultCharacters[5].Z = 30.f;
    GQvDefaultCharacters[5].Appearance[2] = 7;

    // A refused index neither places a pawn nor changes the shown index, which stays at -1.
    Console->ShowDefaultCharacter(82);
    EXPECT_EQ(SamplePawn(), nullptr);
    EXPECT_EQ(Console->GetShownDefaultCharacterIndex(), -1);

    Console->ShowDefaultCharacter(5);
    ASSERT_NE(SamplePawn(), nullptr);
    const User* Sample = Console->GetDefaultCharacter();
    EXPECT_EQ(Sample->Race, 3);
    EXPECT_EQ(Sample->Sex, 1);
    EXPECT_EQ(Sample->OriginalClassID, 44);
    EXPECT_EQ(Sample->Appearance[2], 7);
    // The pawn's class name is put together from the race and the sex in the table.
    EXPECT_TEXT_EQ(SamplePawn()->ClassName, TEXT("Pawn.Race3Sex1"));
    EXPECT_EQ(SamplePawn()->Location, (FVector{10.f, 20.f, 30.f}));
    // The sample faces a fixed way: 16384 is a quarter of the 65536 units in a full turn.
    EXPECT_EQ(SamplePawn()->Rotation, (FRotator{0, 16384, 0}));
    EXPECT_EQ(SamplePawn()->PawnFlags2 & APawn::PlacedPawnFlag, APawn::PlacedPawnFlag);
    EXPECT_EQ(Sample->EngineCalls, TArray<FString>{TEXT("SetPawnResource 0")});

    APawn* First = SamplePawn();
    // Showing another index while a sample stands keeps the pawn and moves only the shown index;
    // ChangeShowingDefaultCharacter below is the call that replaces it.
    Console->ShowDefaultCharacter(7);
    EXPECT_EQ(SamplePawn(), First);
    EXPECT_EQ(Console->GetShownDefaultCharacterIndex(), 7);
    EXPECT_EQ(Level.GetPawns().Num(), 1);

    Console->ChangeShowingDefaultCharacter(9, 0);
    EXPECT_NE(SamplePawn(), nullptr);
    // Still one pawn and one controller: the old pair has to leave the level when the new one is
    // placed, or each change would add another.
    EXPECT_EQ(Level.GetPawns().Num(), 1);
    EXPECT_EQ(Level.GetControllers().Num(), 1);
    EXPECT_EQ(Console->GetShownDefaultCharacterIndex(), 9);

    Console->ClearAllDefaultCharacters();
    EXPECT_EQ(SamplePawn(), nullptr);
    EXPECT_EQ(Level.GetPawns().Num(), 0);
    EXPECT_EQ(Level.GetControllers().Num(), 0);
    EXPECT_EQ(Console->GetShownDefaultCharacterIndex(), -1);
}

TEST_F(CharacterCreateTest, TheSamplesOutfitIsOnePieceWhenBothItemsAreTheSame)
{
    struct FCase
    {
        INT ItemA, ItemB;
        INT OnePiece, Upper, Lower;
    };
    // Equal items are one garment, so 500 and 500 fill the one-piece slot as well as the upper and
    // lower slots. With 1101 and 1104 the one-piece slot stays 0.
    const FCase Cases[] = {{500, 500, 500, 500, 500}, {1101, 1104, 0, 1101, 1104}};
    for (const FCase& Case : Cases)
    {
        // A sample is placed only when none stands, so without this reset the second case would
        // keep the first case's pawn and outfit.
        Console->InitializeDefaultCharacters();
        GQvDefaultCharacters[0].ItemA = Case.ItemA;
        GQvDefaultCharacters[0].ItemB = Case.ItemB;
        Console->ShowDefaultCharacter(0);
        const User* Sample = Console->GetDefaultCharacter();
        EXPECT_EQ(Sample->OnePieceItemID, Case.OnePiece);
        EXPECT_EQ(Sample->UpperItemID, Case.Upper);
        EXPECT_EQ(Sample->LowerItemID, Case.Lower);
        EXPECT_NE(SamplePawn(), nullptr);
    }
    // The reset takes the shown pawn with it: none is left behind in the level.
    Console->InitializeDefaultCharacters();
    EXPECT_EQ(Level.GetPawns().Num(), 0);
    EXPECT_EQ(Level.GetControllers().Num(), 0);
}

// Without a level the sample is neither placed nor shown; the client goes on and says why.
TEST_F(CharacterCreateTest, WithoutALevelTheSampleIsNotPlacedAndTheClientGoesOn)
{
    Engine.GetWorldView()->Level = nullptr;
    // Has to exist before the calls below, as it is what catches their log line.
    FLogCapture Log;
    Console->ShowDefaultCharacter(5);
    Console->ChangeShowingDefaultCharacter(6, 0);
    Console->ClearAllDefaultCharacters();
    // Put back before the fixture's teardown, which clears the sample and needs the level.
    Engine.GetWorldView()->Level = &Level;
    EXPECT_EQ(SamplePawn(), nullptr);
    EXPECT_EQ(Level.GetPawns().Num(), 0);
    EXPECT_EQ(Console->GetShownDefaultCharacterIndex(), -1);
    EXPECT_TRUE(Log.Contains(TEXT("The creation screen's sample character needs a level; there is none")));
}

TEST_F(CharacterCreateTest, TurningTheSampleKeepsItsYawInOneTurn)
{
    struct FCase
    {
        INT From;
        FLOAT Delta;
        INT Expected;
    };
    // The sum is cut to a whole number and brought into -32768 to 32767: 32700 + 100 = 32800, less
    // 65536 gives -32736, and 100 + 50.9 gives 150. For 1.5e9, taking off 22888 full turns of
    // 65536 leaves 12032.
    const FCase Cases[] = {
        {32700, 100.f, -32736}, {-32700, -100.f, 32736}, {100, 50.9f, 150},
        // A large turn still has an int yaw and is brought into one turn; one beyond the int range
        // has none and leaves the yaw.
        {0, 1.5e9f, 12032}, {0, -1.5e9f, -12032}, {0, 1.0e12f, 0},
    };
    Console->ShowDefaultCharacter(0);
    APawn* Pawn = SamplePawn();
    ASSERT_NE(Pawn, nullptr);
    for (const FCase& Case : Cases)
    {
        // Pitch 3 and roll 4 are marks that have to survive, as the mouse turns only the yaw. The
        // flags are set to other values so that the turn has to change them.
        Pawn->Rotation = FRotator{3, Case.From, 4};
        Pawn->TurnFlags = APawn::TurnRotateFlag;
        Pawn->AnimFlags = 1;
        Console->DefaultCharacterMouseTurn(Case.Delta);
        EXPECT_EQ(Pawn->Rotation, (FRotator{3, Case.Expected, 4})) << Case.From << " " << Case.Delta;
    }
    // The last case is the turn beyond the int range, so even a turn that leaves the yaw switches
    // the pawn to turning towards and clears its animation flags.
    EXPECT_EQ(Pawn->TurnFlags, APawn::TurnTowardsFlag);
    EXPECT_EQ(Pawn->AnimFlags, 0u);

    Console->DefaultCharacterTurn(-700.7f);
    EXPECT_EQ(Pawn->TurnFlags, APawn::TurnContinuousFlag);
    // The fraction is cut towards zero, so -700.7 becomes -700 and not -701.
    EXPECT_EQ(Pawn->TurnRate, -700);
    Console->DefaultCharacterStop();
    EXPECT_EQ(Pawn->TurnFlags, 0u);
    // The wanted rotation has to equal the current one, or the pawn would still have somewhere to
    // turn after the stop.
    EXPECT_EQ(Pawn->DesiredRotation, Pawn->Rotation);
}

TEST_F(CharacterCreateTest, NewCharacterAnswersOpenTheCreationScreenOrReportInTheLobby)
{
    struct FCase
    {
        INT Kind;
        const TCHAR* Message;
        INT Event;
        QvConsoleState State;
    };
    // The state carries over from case to case, so -1, which opens the creation screen, has to
    // stay last; the refusals before it check that the lobby is kept. Kind 2 is refused without a
    // word to the player.
    const FCase Cases[] = {
        {0, TEXT("Creation failed"), 0, QCS_CharacterSelect},
        {8, TEXT("Too many characters"), CharacterCreateRefusedEvent, QCS_CharacterSelect},
        {1, TEXT("Name taken"), CharacterCreateNameRefusedEvent, QCS_CharacterSelect},
        {2, nullptr, 0, QCS_CharacterSelect},
        {-1, nullptr, CharacterCreateScreenEvent, QCS_CharacterCreate},
    };
    SetMessage(128, TEXT("Creation failed"));
    SetMessage(4053, TEXT("Too many characters"));
    SetMessage(77, TEXT("Name taken"));
    GQvGameData->SetSystemString(0, TEXT("Pick a look"));
    Listen({UIMessageEvent, CharacterCreateScreenEvent, CharacterCreateNameRefusedEvent, CharacterCreateRefusedEvent});
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Kind);
        Events.Empty();
        Console->AcceptNewCharacter(Case.Kind);
        TArray<INT> Raised;
        for (const FRaisedEvent& Event : Events)
            Raised.AddItem(Event.EventID);
        TArray<INT> Expected;
        if (Case.Message)
            Expected.AddItem(UIMessageEvent);
        if (Case.Event)
            Expected.AddItem(Case.Event);
        // Compares the order too: the message comes before the event of its kind.
        EXPECT_EQ(Raised, Expected);
        if (Case.Message)
        {
            EXPECT_TEXT_EQ(ParamValue(EventParams(UIMessageEvent)[0], TEXT("Message")), Case.Message);
        }
        EXPECT_EQ(Console->GetState(), Case.State);
    }
    // The events still hold the last case, the one that opened the screen.
    EXPECT_TEXT_EQ(ParamValue(EventParams(CharacterCreateScreenEvent)[0], TEXT("Description")), TEXT("Pick a look"));
    // The UI state is checked a frame later, unlike the console state above.
    TickFrames(1);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("CHARACTERCREATESTATE"));
}

TEST_F(CharacterCreateTest, CreationRefusalsReportByReasonAndStayInTheCreationScreen)
{
    struct FCase
    {
        UINT Reason;
        const TCHAR* Message;
        INT Event;
    };
    // Reasons without a text of their own stay silent. The last one has its top bit set and would
    // be negative as an INT, so it also checks that an unsigned reason is not mistaken for a known
    // one.
    const FCase Cases[] = {
        {0, TEXT("Creation failed"), 0},
        {1, TEXT("Name taken"), CharacterCreateNameRefusedEvent},
        {4, TEXT("Bad name"), CharacterCreateRefusedEvent},
        {7, nullptr, 0},
        {0x80000000u, nullptr, 0},
    };
    SetMessage(128, TEXT("Creation failed"));
    SetMessage(77, TEXT("Name taken"));
    SetMessage(204, TEXT("Bad name"));
    Listen({UIMessageEvent, CharacterCreateNameRefusedEvent, CharacterCreateRefusedEvent});
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Reason);
        Events.Empty();
        // A sent creation request leaves the console in this state, so a refusal has to lead back
        // from here to the creation screen.
        Console->SetState(QCS_MapChange);
        Console->RefuseCharacterCreate(Case.Reason);
        EXPECT_EQ(EventCount(UIMessageEvent), Case.Message ? 1 : 0);
        if (Case.Message)
        {
            EXPECT_TEXT_EQ(ParamValue(EventParams(UIMessageEvent)[0], TEXT("Message")), Case.Message);
        }
        // The total is checked as well as the single counts, so an extra event among those
        // listened for fails the case.
        EXPECT_EQ(Events.Num(), (Case.Message ? 1 : 0) + (Case.Event ? 1 : 0));
        if (Case.Event)
        {
            EXPECT_EQ(EventCount(Case.Event), 1);
        }
        EXPECT_EQ(Console->GetState(), QCS_CharacterCreate);
    }
}

TEST_F(CharacterCreateTest, CreatingSendsTheRecordAndTheAnswerReloadsTheLobby)
{
    FCharacterCreateRecord Record;
    // The 24 letters fill the whole name field with no room for a terminator, so the sender has to
    // stop at the field's length.
    const FString Name = TEXT("ABCDEFGHIJKLMNOPQRSTUVWX");
    for (INT Index = 0; Index < FCharacterCreateRecord::NameLength; ++Index)
        Record.Name[Index] = Name[Index];
    // Every value differs, so a swapped or skipped one shows in the sent record.
    for (INT Index = 0; Index < FCharacterCreateRecord::ValueCount; ++Index)
        Record.Values[Index] = Index + 1;
    Console->SetState(QCS_CharacterCreate);
    EXPECT_EQ(Console->RequestCharacterCreate(Record), 1);
    EXPECT_EQ(Requests(TEXT("RequestCharacterCreate")),
              TArray<FString>{TEXT("ABCDEFGHIJKLMNOPQRSTUVWX|1|2|3|4|5|6|7|8|9|10|11|12")});
    EXPECT_EQ(Console->GetState(), QCS_MapChange);

    // Now the network refuses to send. The console then has to stay in the creation screen, since
    // no answer would come to lead it out of the map change.
    Network().SetResult(TEXT("RequestCharacterCreate"), 0);
    Console->SetState(QCS_CharacterCreate);
    EXPECT_EQ(Console->RequestCharacterCreate(Record), 0);
    EXPECT_EQ(Console->GetState(), QCS_CharacterCreate);

    SetMessage(128, TEXT("Creation failed"));
    constexpr INT CreationWindowCleared = 3240;
    Listen({UIMessageEvent, CreationWindowCleared});
    // A sample has to stand here, or the check that the reload removes it would prove nothing.
    Console->ShowDefaultCharacter(3);
    Console->AcceptCharacterCreate(0);
    EXPECT_EQ(EventCount(CreationWindowCleared), 1);
    // The reload is checked after one frame: by then the sample is gone, the lobby map is loading
    // and the character list has been asked for once.
    TickFrames(1);
    EXPECT_EQ(SamplePawn(), nullptr);
    EXPECT_EQ(Console->GetShownDefaultCharacterIndex(), -1);
    EXPECT_EQ(Engine.TravelCalls, TArray<FString>{TEXT("MapChange Lobby01.unr")});
    EXPECT_EQ(Requests(TEXT("RequestCharacterList")).Num(), 1);
    EXPECT_EQ(EventCount(UIMessageEvent), 1);
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOADINGSTATE"));

    Console->AddAllLobbyCharacter(MakeList({TEXT("Ayla")}));
    // Empties the list just filled, since the lobby is loaded again with the new character in it.
    Console->SuccessNewCharacter();
    EXPECT_EQ(Console->GetLobbyCharacterCount(), 0);
    EXPECT_EQ(Console->GetState(), QCS_MapChange);
}

// A name outside 1 to 24 characters is not sent and raises no event.
TEST_F(CharacterCreateTest, NamesOutsideOneToTwentyFourCharactersAreNotSent)
{
    struct FCase
    {
        const TCHAR* Name;
        INT Sent;
    };
    const FCase Cases[] = {
        {TEXT(""), 0},
        {TEXT("A"), 1},
        {TEXT("ABCDEFGHIJKLMNOPQRSTUVWX"), 1},
        {TEXT("ABCDEFGHIJKLMNOPQRSTUVWXY"), 0},
    };
    Listen({CharacterNameCreatableEvent});
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Name).ToUtf8());
        Events.Empty();
        // Requests pile up over the cases, and the count below is that of one case.
        Network().ClearRequests();
        EXPECT_EQ(Console->RequestCharacterNameCreatable(Case.Name), Case.Sent);
        EXPECT_EQ(Requests(TEXT("RequestCharacterNameCreatable")).Num(), Case.Sent);
        EXPECT_EQ(EventParams(CharacterNameCreatableEvent).Num(), 0);
    }
    Events.Empty();
    // The event comes from the server's answer and carries its result unchanged; sending the
    // request raises none.
    Console->OnCharacterNameCreatable(3);
    EXPECT_EQ(EventParams(CharacterNameCreatableEvent), TArray<FString>{TEXT("CreateFailType=3")});
}

TEST_F(CharacterCreateTest, SecondaryPasswordsOverEightCharactersAreDroppedSilently)
{
    Listen({SecondaryAuthErrorEvent});
    // Only the upper length is limited, so even an empty password is sent.
    EXPECT_EQ(Console->RequestSecondaryAuthCreate(TEXT("")), 1);
    EXPECT_EQ(Console->RequestSecondaryAuthCreate(TEXT("12345678")), 1);
    EXPECT_EQ(Console->RequestSecondaryAuthCreate(TEXT("123456789")), 0);
    EXPECT_EQ(Console->RequestSecondaryAuthModify(TEXT("1234"), TEXT("87654321")), 1);
    // The new password is one character too long, which is enough to drop the whole request
    // although the old one fits.
    EXPECT_EQ(Console->RequestSecondaryAuthModify(TEXT("1234"), TEXT("987654321")), 0);
    EXPECT_EQ(Console->RequestSecondaryAuthVerify(TEXT("123456789")), 0);
    EXPECT_EQ(Console->RequestSecondaryAuthVerify(TEXT("4321")), 1);
    // Each entry is the type, the password and the new password: type 0 creates and has "null" for
    // the last, type 2 modifies and carries both. The dropped calls leave no entry.
    EXPECT_EQ(Requests(TEXT("RequestSecondaryAuthCreateOrModify")),
              (TArray<FString>{TEXT("0||null"), TEXT("0|12345678|null"), TEXT("2|1234|87654321")}));
    EXPECT_EQ(Requests(TEXT("RequestSecondaryAuthVerify")), TArray<FString>{TEXT("4321")});
    EXPECT_EQ(EventParams(SecondaryAuthErrorEvent).Num(), 0);
}

TEST_F(CharacterCreateTest, SecondaryPasswordAnswersRaiseTheirEvents)
{
    struct FCase
    {
        const char* Name;
        std::function<void(NConsoleWnd*)> Answer;
        INT Event;
        const TCHAR* Param;
    };
    // An acknowledgement takes type, result and count. Result 0 reports the type, so (7, 0, 0)
    // gives "Type=7". Result 1 depends on the type: 0 raises the created event, 2 the
    // verify-failed event, and 1 raises nothing. Result 9 is an error, reported by its code alone.
    // An Event of 0 marks a case that raises none.
    const FCase Cases[] = {
        {"ack 0", [](NConsoleWnd* C) { C->OnExSecondaryAuthAck(7, 0, 0); }, SecondaryAuthAckEvent, TEXT("Type=7")},
        {"ack created", [](NConsoleWnd* C) { C->OnExSecondaryAuthAck(0, 1, 3); }, SecondaryAuthCreatedEvent,
         TEXT("Result=1 Count=3")},
        {"ack modified", [](NConsoleWnd* C) { C->OnExSecondaryAuthAck(2, 1, 4); }, SecondaryAuthVerifyFailedEvent,
         TEXT("Result=1 Count=4")},
        {"ack other type", [](NConsoleWnd* C) { C->OnExSecondaryAuthAck(1, 1, 3); }, 0, nullptr},
        {"ack error", [](NConsoleWnd* C) { C->OnExSecondaryAuthAck(0, 9, 0); }, SecondaryAuthErrorEvent,
         TEXT("ErrorCode=9")},
        {"verify failed", [](NConsoleWnd* C) { C->OnExSecondaryAuthVerify(1, 2); }, SecondaryAuthVerifyFailedEvent,
         TEXT("Count=2")},
        {"verify error", [](NConsoleWnd* C) { C->OnExSecondaryAuthVerify(5, 2); }, SecondaryAuthErrorEvent,
         TEXT("ErrorCode=5")},
        {"check create", [](NConsoleWnd* C) { C->OnExSecondaryAuthCheck(0, 0); }, SecondaryAuthCreateEvent, TEXT("")},
        {"check again", [](NConsoleWnd* C) { C->OnExSecondaryAuthCheck(1, 0); }, SecondaryAuthCheckAgainEvent,
         TEXT("")},
        {"check error", [](NConsoleWnd* C) { C->OnExSecondaryAuthCheck(3, 0); }, SecondaryAuthErrorEvent,
         TEXT("ErrorCode=3")},
    };
    Listen({SecondaryAuthCreateEvent, SecondaryAuthCheckAgainEvent, SecondaryAuthAckEvent, SecondaryAuthCreatedEvent,
            SecondaryAuthVerifyFailedEvent, SecondaryAuthErrorEvent});
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Events.Empty();
        Case.Answer(Console);
        // An ASSERT, because Events[0] is read below and must exist.
        ASSERT_EQ(Events.Num(), Case.Event ? 1 : 0);
        if (!Case.Event)
            continue;
        EXPECT_EQ(Events[0].EventID, Case.Event);
        EXPECT_TEXT_EQ(Events[0].Param, Case.Param);
    }
}

TEST_F(CharacterCreateTest, DeletionAnswersReturnToTheLobbyOnType4)
{
    Listen({CharacterDeleteEvent});
    EXPECT_EQ(Console->RequestCharacterDelete(2), 1);
    EXPECT_EQ(Console->RequestCharacterRestore(3), 1);
    EXPECT_EQ(Requests(TEXT("RequestCharacterDelete")), TArray<FString>{TEXT("2")});
    EXPECT_EQ(Requests(TEXT("RequestCharacterRestore")), TArray<FString>{TEXT("3")});

    Console->SetState(QCS_CharacterCreate);
    // Type 1 raises the event but keeps the screen; only type 4 below also changes the state, from
    // creation back to the lobby.
    Console->AcceptCharacterDelete(1);
    EXPECT_EQ(Console->GetState(), QCS_CharacterCreate);
    Console->AcceptCharacterDelete(4);
    EXPECT_EQ(Console->GetState(), QCS_CharacterSelect);
    EXPECT_EQ(EventParams(CharacterDeleteEvent), (TArray<FString>{TEXT("type=1"), TEXT("type=4")}));
}

TEST_F(CharacterCreateTest, SecondaryPasswordAnswersReachTheLobbyWindow)
{
    NCLobbyWnd* Lobby = Console->GetLobbyWnd();
    ASSERT_NE(Lobby, nullptr);
    Console->AddAllLobbyCharacter(MakeList({TEXT("Ann"), TEXT("Bob")}));
    // Starts a deletion of the character in place 1 that waits for the password. The deletion
    // itself is sent only once the verification is answered with 0.
    Lobby->SecondaryAuthBeginProcess(NCLobbyWnd::SAA_Delete, 1);
    // Clears whatever beginning the process sent, so the request found below comes from the
    // answer.
    Network().ClearRequests();
    Console->OnExSecondaryAuthVerify(0, 0);
    EXPECT_EQ(Requests(TEXT("RequestCharacterDelete")), TArray<FString>{TEXT("1")});

    SetMessage(3316, TEXT("The client closes"));
    NCWarningDialogBox* Warning = Console->GetConsole()->GetWarningDialogBox();
    ASSERT_NE(Warning, nullptr);
    struct FCase
    {
        const char* Name;
        std::function<void(NConsoleWnd*)> Answer;
    };
    const FCase Cases[] = {
        {"ack", [](NConsoleWnd* C) { C->OnExSecondaryAuthAck(0, 2, 0); }},
        {"verify", [](NConsoleWnd* C) { C->OnExSecondaryAuthVerify(2, 0); }},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Taken back for each case, or the flag set by the first would let the second pass
        // untested.
        Warning->SetExitOnOK(0);
        Case.Answer(Console);
        EXPECT_TRUE(Warning->IsExitOnOK());
        EXPECT_TEXT_EQ(Warning->GetWarningMessage(), TEXT("The client closes"));
    }
}

// The scripts see the sample character through their native while it stands, and step back from
// creation through theirs.
TEST_F(CharacterCreateTest, TheScriptsSeeTheSampleCharacterAndStepBackFromCreation)
{
    // An address no pawn has and that is never dereferenced. It fills the result beforehand, so a
    // native that writes nothing cannot pass for one that answers null.
    APawn* const Unwritten = reinterpret_cast<APawn*>(0x1);
    const auto SelectionActor = [&] {
        return TClassNatives<UUIScript>::Call<APawn*>(TEXT("GetCharacterSelectionActor"),
                                                       [](FScriptCall& Call) { Call.Int(0); }, Unwritten);
    };
    // No sample has been placed yet, so the script has to get null.
    EXPECT_EQ(SelectionActor(), nullptr);
    GPawnClassType[5] = NPawnClassType{3, 1, 44};
    Console->ShowDefaultCharacter(5);
    ASSERT_NE(SamplePawn(), nullptr);
    EXPECT_EQ(SelectionActor(), SamplePawn());

    ASSERT_NE(Console->GetConsole()->GetNativeWindows().PawnCreateWnd, nullptr);
    ++GTicks;
    // Runs the native as a script would. The sample is gone when it returns, with no frame ticked
    // between.
    TClassNatives<UUIScript>::Run(TEXT("RequestPrevState"), {});
    EXPECT_EQ(SamplePawn(), nullptr) << "leaving creation takes the sample away";
    EXPECT_EQ(Console->GetUIState(), FString(TEXT("LoadingState")));
}
