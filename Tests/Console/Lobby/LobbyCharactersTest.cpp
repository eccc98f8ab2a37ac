/*
 * Drives the console's character lobby through the calls that the server, the keyboard, the mouse
 * and the login make, and checks what they leave in the records, the level and the network. The
 * usual path is a map of User records from MakeList, handed to AddAllLobbyCharacter, then read
 * back through GetLobbyUser and its pawn and controller. The console, the level, the event
 * recorder and the request record are shared within a test, so steps that would add noise are
 * followed by emptying them. Listen has to come before the action whose events are counted. The
 * console state matters too: the same list that fills the lobby in character selection is ignored
 * in the game.
 */
#include "LobbyTest.h"

#include "Controller.h"
#include "Printers.h"
#include "Console/NCLobbyWnd.h"
#include "Controls/NCModalessDialogBox.h"

#include <cmath>

class LobbyCharactersTest : public LobbyTest
{
};

// The two lists agree only up to Ann, so she keeps her pawn while the characters from Bob onwards
// are taken out and Cid, Dee and Eve are placed afresh, one spot nearer the start than before.
TEST_F(LobbyCharactersTest, AShorterListRemovesFromTheFirstMissingOneAndPlacesTheNewOnes)
{
    Console->SetState(QCS_CharacterSelect);
    Console->AddAllLobbyCharacter(MakeList({TEXT("Ann"), TEXT("Bob"), TEXT("Cid"), TEXT("Dee"), TEXT("Eve")}));
    // Kept to compare addresses later: the same pointer after the second list shows that Ann's
    // pawn was left standing and not spawned again.
    APawn* FirstPawn = Console->GetLobbyUser(0)->Pawn;
    ASSERT_NE(FirstPawn, nullptr);
    ASSERT_EQ(Level.GetPawns().Num(), 5);

    // Bob was deleted: the server's new list holds the other four, and Ann's level changed.
    TMap<FString, User> NewList = MakeList({TEXT("Ann"), TEXT("Cid"), TEXT("Dee"), TEXT("Eve")});
    // A changed level with the same name must refresh the record at index 0 without replacing the
    // pawn.
    NewList.Find(TEXT("Ann"))->Level = 40;
    // Listening starts after the first list, so the four events expected below belong to the
    // second one alone.
    Listen({3021});
    Console->AddAllLobbyCharacter(NewList);

    EXPECT_TEXT_EQ(LobbyNames(), (TArray<FString>{TEXT("Ann"), TEXT("Cid"), TEXT("Dee"), TEXT("Eve")}));
    EXPECT_EQ(Console->GetLobbyUser(0)->Pawn, FirstPawn);
    EXPECT_EQ(Console->GetLobbyUser(0)->Level, 40);
    EXPECT_EQ(Level.GetPawns().Num(), 4);
    EXPECT_EQ(Level.GetControllers().Num(), 4);
    // Spot 0 is covered by Ann's unchanged pawn. Cid, Dee and Eve stood on spots 2 to 4 and must
    // now stand on 1 to 3, so a pawn left at its old place fails here. Height is not compared,
    // because placing a pawn also settles it on the floor.
    for (INT Spot = 1; Spot <= 3; ++Spot)
    {
        const APawn* Pawn = Console->GetLobbyUser(Spot)->Pawn;
        ASSERT_NE(Pawn, nullptr);
        EXPECT_EQ(Pawn->Location.X, GQvLobbySpots[Spot].X);
        EXPECT_EQ(Pawn->Location.Y, GQvLobbySpots[Spot].Y);
        // Ties the pawn to the record at the same index; a pawn left over from another character
        // would carry that one's class name.
        EXPECT_TEXT_EQ(Pawn->ClassName, Console->GetLobbyUser(Spot)->PawnClassName);
    }
    EXPECT_EQ(EventCount(3021), 4);
}

TEST_F(LobbyCharactersTest, TheListIsIgnoredInTheGame)
{
    Console->SetState(QCS_Game);
    Listen({3021, 3022, 3027});
    Console->AddAllLobbyCharacter(MakeList({TEXT("Ann"), TEXT("Bob")}));
    EXPECT_EQ(Console->GetLobbyCharacterCount(), 0);
    EXPECT_EQ(Level.GetPawns().Num(), 0);
    EXPECT_TRUE(Events.Num() == 0);
}

// The right arrow (0x27) asks for (Selected + 1) % Count and the left arrow (0x25) for (Selected -
// 1 + Count) % Count. With three characters, left from 0 gives 2 and right from 2 gives 0. With
// nothing selected (-1), right gives 0 and left gives (-1 - 1 + 3) % 3 = 1, not the last
// character.
TEST_F(LobbyCharactersTest, ArrowKeysAskForTheNeighbourModuloTheCount)
{
    struct FCase
    {
        INT Count;
        // Index selected before the key is pressed; -1 stands for no selection.
        INT Selected;
        INT Key;
        INT Expected;
    };
    const FCase Cases[] = {
        {3, -1, 0x27, 0}, {3, -1, 0x25, 1}, {3, 0, 0x25, 2}, {3, 2, 0x27, 0}, {1, 0, 0x27, 0}, {4, 1, 0x27, 2},
    };
    const TCHAR* const Names[] = {TEXT("Ann"), TEXT("Bob"), TEXT("Cid"), TEXT("Dee")};
    Listen({3022});
    for (const FCase& Case : Cases)
    {
        // The cases share names, and a new list keeps the characters it has in common with the old
        // one, so the lobby is emptied to give every case a fresh start.
        Console->ClearAllLobbyCharacter();
        TMap<FString, User> List;
        for (INT Index = 0; Index < Case.Count; ++Index)
            List.Set(Names[Index], MakeCharacter(Names[Index]));
        Console->SetState(QCS_CharacterSelect);
        Console->AddAllLobbyCharacter(List);
        // Filling the lobby selects a character by itself, so the case's selection is set
        // explicitly and then asserted before the key is tried.
        Console->SelectLobbyCharacter(Case.Selected);
        ASSERT_EQ(Console->GetLobbySelectedIndex(), Case.Selected);
        // Drops what filling and selecting may have recorded, leaving the key's own event as the
        // only one compared.
        Events.Empty();
        Console->LobbyKeyDown(Case.Key);
        EXPECT_TEXT_EQ(EventParams(3022), (TArray<FString>{FString::Printf(TEXT("index=%d"), Case.Expected)}))
            << Case.Count << " characters, selected " << Case.Selected << ", key " << Case.Key;
    }
}

// An empty lobby has no neighbour to compute, as the count that the index is wrapped by is zero.
// The arrow must therefore raise no 3022, though it still closes the popup, while Enter raises
// 3024 without needing a character.
TEST_F(LobbyCharactersTest, ArrowsWithoutCharactersOnlyHideThePopupAndEnterAsksForTheGame)
{
    NCLobbyWnd* Lobby = Console->GetLobbyWnd();
    ASSERT_NE(Lobby, nullptr);
    Lobby->GetDialogBox()->ShowWindow();
    Listen({3022, 3024});
    Console->LobbyKeyDown(0x25);
    EXPECT_FALSE(Lobby->GetDialogBox()->IsShowWindow(0));
    EXPECT_EQ(EventCount(3022), 0);
    Console->LobbyKeyDown(0x0D);
    EXPECT_TEXT_EQ(EventParams(3024), (TArray<FString>{FString()}));
}

TEST_F(LobbyCharactersTest, SelectionWalksToTheFrontAndBackAndAsksForTheBanInformation)
{
    Console->SetState(QCS_CharacterSelect);
    TMap<FString, User> List = MakeList({TEXT("Ann"), TEXT("Bob")});
    List.Find(TEXT("Bob"))->CharacterID = 77;
    Console->AddAllLobbyCharacter(List);
    // Ann is selected by the filling itself, which already gives her controller one move, towards
    // the front.
    ASSERT_EQ(Console->GetLobbySelectedIndex(), 0);
    AController* AnnController = Console->GetLobbyUser(0)->Pawn->Controller;
    AController* BobController = Console->GetLobbyUser(1)->Pawn->Controller;
    // Only the requests made by the selections below are to be counted, not those from filling the
    // lobby.
    Network().ClearRequests();

    Console->SelectLobbyCharacter(1);
    // Ann's second move is the way back to her own spot, made because Bob takes over the
    // selection; his first move is the walk to the front.
    ASSERT_EQ(AnnController->Moves.Num(), 2);
    EXPECT_EQ(AnnController->Moves.Last().Target, GQvLobbySpots[0].Location());
    ASSERT_EQ(BobController->Moves.Num(), 1);
    // Past the front spot by three quarters of the collision radius, along the walk.
    const FVector Front = GQvLobbySpots[LobbyFrontSpot].Location();
    const FVector Target = BobController->Moves[0].Target;
    // Distance on the floor plane only; the height of the target is left out.
    const FLOAT Beyond = std::hypot(Target.X - Front.X, Target.Y - Front.Y);
    EXPECT_NEAR(Beyond, 0.75f * Console->GetLobbyUser(1)->Pawn->CollisionRadius, 0.01f);
    EXPECT_EQ(BobController->LobbyState, 1);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestUserBanInfo")), (TArray<FString>{TEXT("77")}));

    // Selecting the character that is already selected must not start another walk, so Bob's move
    // count stays at 1.
    Console->SelectLobbyCharacter(1);
    EXPECT_EQ(BobController->Moves.Num(), 1);

    // Clearing the selection sends Bob back to his own spot. The request count stays at 1, so
    // neither the repeated selection nor the clearing asked for ban information again.
    Console->SelectLobbyCharacter(-1);
    EXPECT_EQ(Console->GetLobbySelectedIndex(), -1);
    ASSERT_EQ(BobController->Moves.Num(), 2);
    EXPECT_EQ(BobController->Moves.Last().Target, GQvLobbySpots[1].Location());
    EXPECT_EQ(Requests(TEXT("RequestUserBanInfo")).Num(), 1);
}

// A character without a pawn (its model class unknown) is not selected, yet the server is still
// asked for its ban information.
TEST_F(LobbyCharactersTest, ACharacterWithoutAPawnIsNotSelectedButItsBanInformationIsAskedFor)
{
    Console->SetState(QCS_CharacterSelect);
    // MakeCharacter builds the class name as "Lobby." plus the character's name, so this entry
    // makes the level refuse Bob's pawn and leaves Ann's alone. It must be in place before the
    // list is added.
    Level.UnknownClasses.AddItem(TEXT("Lobby.Bob"));
    TMap<FString, User> List = MakeList({TEXT("Ann"), TEXT("Bob")});
    List.Find(TEXT("Bob"))->CharacterID = 77;
    Console->AddAllLobbyCharacter(List);
    ASSERT_EQ(Console->GetLobbyUser(1)->Pawn, nullptr);
    ASSERT_EQ(Console->GetLobbySelectedIndex(), 0);
    Network().ClearRequests();

    Console->SelectLobbyCharacter(1);
    // The refused selection leaves Ann selected, yet the request carries 77, Bob's character ID
    // and not his lobby index.
    EXPECT_EQ(Console->GetLobbySelectedIndex(), 0);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestUserBanInfo")), (TArray<FString>{TEXT("77")}));
}

// In character selection a key no window took reaches the lobby only through its window; the key
// is answered either way.
TEST_F(LobbyCharactersTest, AKeyNoWindowTookMovesTheSelectionOnlyWithTheLobbyWindow)
{
    constexpr WPARAM RightArrow = 0x27;
    // The pass with the window runs first, because the restart takes the native windows away and
    // nothing in the loop brings them back.
    for (const UBOOL bLobbyWindow : {1, 0})
    {
        if (!bLobbyWindow)
        {
            Console->ClearAllLobbyCharacter();
            RestartWithoutNativeWindows();
            ASSERT_EQ(Console->GetLobbyWnd(), nullptr);
        }
        // State, characters and listener are set up on both passes after the possible restart, so
        // the two differ only in the lobby window.
        Console->SetState(QCS_CharacterSelect);
        Console->AddAllLobbyCharacter(MakeList({TEXT("Ann"), TEXT("Bob")}));
        Listen({3022});
        Events.Empty();
        EXPECT_EQ(Console->DispatchWndMsg(GConsoleHwnd, WM_KEYDOWN, RightArrow, 0), 1) << bLobbyWindow;
        // With Ann at 0 selected out of two, the right arrow asks for (0 + 1) % 2 = 1. Without the
        // window no event may appear, although the message is still answered with 1.
        EXPECT_TEXT_EQ(EventParams(3022), bLobbyWindow ? TArray<FString>{TEXT("index=1")} : TArray<FString>())
            << bLobbyWindow;
    }
}

// A click only asks for a character through event 3022 and does not move the selection. That is
// why Ann, selected by the filling, is still the selected one after the click on Bob, and why her
// own click plays the animation.
TEST_F(LobbyCharactersTest, ClicksSelectLobbyPawnsAndTheSelectedOnePlaysItsSocialAnimation)
{
    Console->SetState(QCS_CharacterSelect);
    Console->AddAllLobbyCharacter(MakeList({TEXT("Ann"), TEXT("Bob")}));
    APawn* Ann = Console->GetLobbyUser(0)->Pawn;
    APawn* Bob = Console->GetLobbyUser(1)->Pawn;
    // Belongs to no lobby record, so a click on it must find no index to ask for.
    APawn Stranger;
    Listen({3022});

    Console->LobbyCharacterClicked(&Stranger);
    EXPECT_EQ(EventCount(3022), 0);
    Console->LobbyCharacterClicked(Bob);
    EXPECT_FALSE(Bob->Calls.ContainsItem(TEXT("PlayAnim Social03 0.3")));
    Console->LobbyCharacterClicked(Ann);
    // Both clicks ask, the one on the already selected Ann included; the stranger's click added
    // nothing.
    EXPECT_TEXT_EQ(EventParams(3022), (TArray<FString>{TEXT("index=1"), TEXT("index=0")}));
    EXPECT_TEXT_EQ(Ann->Calls.Last(), FString(TEXT("PlayAnim Social03 0.3")));
}

// In these cases a pawn is grey when deletion time is left, when Discipline is set, or when
// ActivateState is anything but 1. The controller's state goes its own way: 2 with Discipline set,
// 0 for a time left of -1, otherwise 1. So {3600, 0, 1} is grey in state 1, while {-1, 0, 1} keeps
// its colour in state 0.
TEST_F(LobbyCharactersTest, GreyingAndLobbyStateFollowTheRecord)
{
    struct FCase
    {
        SQWORD DeleteTimeLeft;
        INT Discipline;
        INT ActivateState;
        UBOOL bGrey;
        BYTE State;
    };
    const FCase Cases[] = {
        {0, 0, 1, 0, 1}, {3600, 0, 1, 1, 1}, {0, 1, 1, 1, 2}, {0, 0, 0, 1, 1}, {0, 0, 3, 1, 1}, {-1, 0, 1, 0, 0},
    };
    Console->SetState(QCS_CharacterSelect);
    for (const FCase& Case : Cases)
    {
        // Without this Bob would be in both the old and the new list and could keep the pawn made
        // for the previous case.
        Console->ClearAllLobbyCharacter();
        TMap<FString, User> List = MakeList({TEXT("Ann"), TEXT("Bob")});
        User& Bob = *List.Find(TEXT("Bob"));
        Bob.DeleteTimeLeft = Case.DeleteTimeLeft;
        Bob.Discipline = Case.Discipline;
        Bob.ActivateState = Case.ActivateState;
        Console->AddAllLobbyCharacter(List);
        const APawn* Pawn = Console->GetLobbyUser(1)->Pawn;
        EXPECT_EQ(Pawn->bColorScaled, Case.bGrey) << Case.DeleteTimeLeft << " " << Case.Discipline << " "
                                                  << Case.ActivateState;
        EXPECT_EQ(Pawn->Controller->LobbyState, Case.State);
    }
}

TEST_F(LobbyCharactersTest, ThePlacedPawnSettlesOnTheFloorWithTheRecordsWeapon)
{
    Console->SetState(QCS_CharacterSelect);
    // The floor is met at a tenth of the way down. Starting 60 units above the spot, the pawn
    // drops 0.1 * 60 = 6 and is left 54 above it, before the small lift that follows.
    Level.FloorHitTime = 0.1f;
    TMap<FString, User> List = MakeList({TEXT("Ann")});
    // Slot 40 of the record's items is where the placed pawn's weapon is expected to come from.
    List.Find(TEXT("Ann"))->ItemClassIDs[40] = 2001;
    Console->AddAllLobbyCharacter(List);
    const User& Ann = *Console->GetLobbyUser(0);
    // 0.1 of the 60 units down, then up by 2.15 - 1.2.
    EXPECT_NEAR(Ann.Pawn->Location.Z, GQvLobbySpots[0].Z + 54.f + 0.95f, 0.001f);
    EXPECT_EQ(Ann.Pawn->WeaponClassID, 2001);
    EXPECT_TRUE(Ann.Pawn->PawnFlags & APawn::LobbyPawnFlag);
    // The arrays are compared in order, so the sequence of the three calls is part of what is
    // checked, not just their presence.
    EXPECT_TEXT_EQ(Ann.EngineCalls, (TArray<FString>{TEXT("UpdateAttackItemVariationOption"), TEXT("SetPawnResource 0"),
                                                     TEXT("UpdateFullArmorEnchanedEffect")}));
}

TEST_F(LobbyCharactersTest, AnUnknownPawnClassLeavesTheCharacterWithoutAModel)
{
    Console->SetState(QCS_CharacterSelect);
    Level.UnknownClasses.AddItem(TEXT("Lobby.Bob"));
    // The capture has to exist before the list is added, since the failed check is logged while
    // Bob is being placed.
    FLogCapture Log;
    Console->AddAllLobbyCharacter(MakeList({TEXT("Ann"), TEXT("Bob")}));
    EXPECT_EQ(Console->GetLobbyCharacterCount(), 2);
    EXPECT_EQ(Console->GetLobbyUser(1)->Pawn, nullptr);
    // The one controller left is Ann's; Bob's failed placement must leave none behind in the
    // level, although his record still counts as a character.
    EXPECT_EQ(Level.GetControllers().Num(), 1);
    EXPECT_TRUE(Log.Contains(TEXT("Assertion failed: pController->Pawn ")));
}

// Without a level, or with a controller class the level does not know, the character has no
// model and the failed check is logged.
TEST_F(LobbyCharactersTest, ACharacterWithoutALevelOrControllerIsLeftWithoutAModel)
{
    Console->SetState(QCS_CharacterSelect);
    const struct
    {
        UBOOL bLevel;
        const TCHAR* UnknownClass;
        const TCHAR* Check;
    } Cases[] = {
        {0, TEXT(""), TEXT("Assertion failed: Level ")},
        {1, TEXT("Engine.PlayerController"), TEXT("Assertion failed: pController ")},
    };
    // The order of the rows matters: class names added to UnknownClasses are not taken out again,
    // so the pass that makes the controller class unknown comes last.
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Utf8(Case.Check));
        Engine.GetWorldView()->Level = Case.bLevel ? &Level : nullptr;
        Level.UnknownClasses.AddItem(Case.UnknownClass);
        FLogCapture Log;
        Console->AddAllLobbyCharacter(MakeList({TEXT("Ann")}));
        ASSERT_EQ(Console->GetLobbyCharacterCount(), 1);
        EXPECT_EQ(Console->GetLobbyUser(0)->Pawn, nullptr);
        EXPECT_TRUE(Log.Contains(Case.Check));
        // Empties the lobby so that the next pass places Ann anew; otherwise she would already be
        // there under the same name.
        Console->ClearAllLobbyCharacter();
    }
    EXPECT_EQ(Level.GetControllers().Num(), 0);
}

// The character list arrives before the login is complete, so it is stored and the login start
// time set. Once the login status is 3, the next frame passes the list to the lobby, empties the
// store and puts the start time back to -1.
TEST_F(LobbyCharactersTest, TheStoredListReachesTheLobbyWhenThePlatformLoginCompletes)
{
    // Characters are numbered from zero here, so with two of them 2 lies just past the last valid
    // number, 1.
    SetIniText(TEXT("AutoLogin.ini"), "[QvAutoLogin]\nCharacterNum=2\n");
    GQvAutoLogin = 1;
    const TMap<FString, User> List = MakeList({TEXT("Ann"), TEXT("Bob")});
    FCharacterSelectionInfo Info;
    Info.Count = 2;
    Info.AccountKind = 1;
    Info.PremiumLevel = 3;
    // The info holds only a pointer, so List has to stay alive during the call that reads it.
    Info.Users = &List;
    Console->OnCharacterSelectionInfo(Info);
    EXPECT_GE(Console->GetLoginStartTime(), 0.0);
    EXPECT_EQ(Console->GetStoredCharacterUsers().Num(), 2);

    Network().SetLoginStatus(3);
    TickFrames(1);
    EXPECT_EQ(Console->GetLoginStartTime(), -1.0);
    EXPECT_TEXT_EQ(LobbyNames(), (TArray<FString>{TEXT("Ann"), TEXT("Bob")}));
    EXPECT_EQ(Console->GetStoredCharacterUsers().Num(), 0);
    EXPECT_EQ(Console->GetState(), QCS_CharacterSelect);
    EXPECT_EQ(GQvUserPremiumLevel, 3);
    // Character 2 of two is not in the list: the automatic login is switched off.
    EXPECT_EQ(GQvAutoLogin, 0);
}

// The second request is swallowed because the first is still open. Adding a list closes it, so
// three calls make two requests in total.
TEST_F(LobbyCharactersTest, TheLobbyIsAskedForOnceUntilTheListIsRebuilt)
{
    Console->RequestGotoLobby();
    Console->RequestGotoLobby();
    EXPECT_EQ(Requests(TEXT("RequestCharacterList")).Num(), 1);
    Console->SetState(QCS_CharacterSelect);
    Console->AddAllLobbyCharacter(MakeList({TEXT("Ann")}));
    Console->RequestGotoLobby();
    EXPECT_EQ(Requests(TEXT("RequestCharacterList")).Num(), 2);
}

TEST_F(LobbyCharactersTest, AcceptingTheGameStartEntersTheGamingStateOfTheServerType)
{
    struct FCase
    {
        INT ServerType;
        const TCHAR* State;
    };
    const FCase Cases[] = {{3, TEXT("ArenaGamingState")}, {1, TEXT("GamingState")}};
    Listen({9750});
    for (const FCase& Case : Cases)
    {
        GQvServerType = Case.ServerType;
        // Events are emptied for each case but the network requests are not, which is why the
        // manor list count after the loop is 2, one for each accepted start.
        Events.Empty();
        Console->AcceptGameStart();
        // The UI state is read only after a frame has passed, as a state change may wait for the
        // next one.
        TickFrames(1);
        EXPECT_TRUE(Console->GetUIState() == Case.State) << Case.ServerType;
        EXPECT_EQ(Console->GetState(), QCS_Game);
        EXPECT_EQ(EventCount(9750), 1);
    }
    EXPECT_EQ(Requests(TEXT("RequestManorList")).Num(), 2);
}

// The time is above 2147483647, the largest signed 32-bit value; cut to 32 bits it would turn into
// -2085935296. Year counts from 1900, so 2040 gives 140. Noon on the first of January falls in
// 2040 in every time zone, so the year does not depend on where the test runs.
TEST_F(LobbyCharactersTest, TheEnterWorldTimeKeepsSixtyFourBitsPast2038)
{
    Listen({10230});
    // 2040-01-01 12:00:00 UTC.
    const SQWORD Time = 2209032000LL;
    Console->OnReceiveExEnterWorldPacket(Time);
    ASSERT_EQ(EventCount(10230), 1);
    EXPECT_TEXT_EQ(ParamValue(EventParams(10230)[0], TEXT("ServerTime")), FString(TEXT("2209032000")));
    EXPECT_TEXT_EQ(ParamValue(EventParams(10230)[0], TEXT("Year")), FString(TEXT("140")));
}
