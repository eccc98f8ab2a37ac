// The bound-command executor: each word's UI event, input command or changed value, the words
// it does not know, the command lock, and a bound key reaching it.
#include "../HandlerTest.h"
#include "PlayerPawn.h"
#include "Journal.h"
#include "Printers.h"
#include "MacroGameServicesRecorder.h"

#include "AudioSubsystem.h"
#include "Console/NCNoticeWnd.h"
#include "Console/NCOptionManager.h"
#include "GameData/NCDataManager.h"
#include "Handlers/MacroEventIDs.h"
#include "Handlers/NCShortcutManager.h"
#include "Input.h"
#include "Overlays/NCTargetNameManager.h"
#include "NetworkHandler.h"
#include "PlayerController.h"
#include "Window/NCConsole.h"
#include "Window/UIEventIDs.h"

#include <vector>

// Feeds command text to the console's ExecuteShortcutCommand, mostly directly and once through a
// bound key, and checks what comes out the other side. An effect can surface as an event line in
// Recorder, a call noted by Game, an input command on the viewport's input object, a network
// request, or a changed field of Controller or a global. SetUp must join Game, Recorder and
// Controller to the console and the viewport before a command runs. The logs keep growing until
// something clears or takes them, so tests that loop over cases reset them between steps or count
// on the accumulated lines.
class ShortcutCommandsTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        Console->SetMacroGameServices(&Game);
        // ShowPartyBuffEvent is not in this list; the test that needs it asks for it itself. A
        // test for a word with another event has to do the same before running the command.
        Recorder.Listen({UnknownShortcutCommandEvent, UseShortcutItemEvent, ReserveShortcutItemEvent,
                         ShowInventoryWindowEvent, ShowBoardWindowEvent, ShowMacroListWindowEvent, ShowShortcutWndEvent,
                         ShowPCCafeEvent, ShowWindowByNameEvent, ShowGMWindowEvent});
        // Camera, roll and air speed words are checked on this controller's fields, so it has to
        // be the viewport's actor before any command runs.
        Engine.GetFirstViewport()->Actor = &Controller;
    }

    void TearDown() override
    {
        // The viewport holds a plain pointer to a member of this fixture, so it is detached before
        // the base class tears down and the member is destroyed.
        Engine.GetFirstViewport()->Actor = nullptr;
        HandlerTest::TearDown();
    }

    UInput* Input() { return Engine.GetFirstViewport()->GetInput(); }

    // The input object's commands as "action command".
    TArray<FString> InputLines()
    {
        TArray<FString> Out;
        for (const FInputCommand& Command : Input()->GetCommands())
            Out.AddItem(FString::Printf(TEXT("%d %s"), Command.ActionState, *Command.Command));
        // Reading drains the list, so each call returns just the commands added since the previous
        // one. A test that needs a command's other fields, such as Delta, must read GetCommands
        // before calling this.
        Input()->ClearCommands();
        return Out;
    }

    FMacroGameServicesRecorder Game;
    AQuorvanePlayerController Controller;
};

// One table covers both outcomes: a known word gives its own event, or none, while an unknown one
// gives event 90 with the text and its two parameters, -1 standing for a parameter that was not
// given.
TEST_F(ShortcutCommandsTest, WordsRaiseTheirEventsAndUnknownWordsGoToTheScripts)
{
    struct FCase
    {
        const TCHAR* Command;
        std::vector<const TCHAR*> Events;
    };
    // The order matters, since Game keeps its state across the rows: "ReserveShortcutItem Num=7"
    // stores slot 7, and the next row uses it as "91 Slot=7". Other rows pin the matching rules:
    // "useshortcutitem" shows that case is ignored, and "ShowMacroListWindowNow" that a longer
    // word is not taken for the known word it starts with. "ReplayRecToggle" and "ScrMsg" are
    // themselves dropped from the text that event 90 carries, while "Dance" stays in it.
    const FCase Cases[] = {
        {TEXT("UseShortcutItem Num=5"), {TEXT("91 Slot=5")}},
        {TEXT("useshortcutitem"), {TEXT("91 Slot=-1")}},
        {TEXT("ReserveShortcutItem Num=7"), {TEXT("3801 Slot=7")}},
        {TEXT("UseReservedShortcutItem"), {TEXT("91 Slot=7")}},
        {TEXT("ShowWindow Name="), {}},
        {TEXT("ShowWindow Name=InventoryWnd"), {TEXT("3080 Name=|InventoryWnd|")}},
        {TEXT("ShowInventoryWindow"), {TEXT("2631")}},
        {TEXT("ShowBoardWindow"), {TEXT("1190 Init=1")}},
        {TEXT("ShowMacroListWindow"), {TEXT("1230")}},
        {TEXT("ShowShortcutWnd"), {TEXT("690")}},
        {TEXT("ShowPCCafeEvent"), {TEXT("531")}},
        {TEXT("ShowGMWindow"), {}},
        {TEXT("EulaWndOKButton"), {}},
        {TEXT("ShowMacroListWindowNow"), {TEXT("90 Command=|ShowMacroListWindowNow| Param1=-1 Param2=-1")}},
        {TEXT("Dance nParam1=1 nParam2=2"), {TEXT("90 Command=|Dance nParam1=1 nParam2=2| Param1=1 Param2=2")}},
        {TEXT("ReplayRecToggle nParam1=3"), {TEXT("90 Command=|nParam1=3| Param1=3 Param2=-1")}},
        {TEXT("ScrMsg msg=Hello"), {TEXT("90 Command=|msg=Hello| Param1=-1 Param2=-1")}},
        {TEXT(""), {}},
    };
    for (const FCase& Case : Cases)
    {
        Recorder.Clear();
        // The result is 1 for every row, including the empty command and the unknown words, so it
        // does not tell whether a word was recognised; only the events do.
        EXPECT_EQ(Console->ExecuteShortcutCommand(Case.Command, 0, 0.0), 1);
        TArray<FString> Expected;
        for (const TCHAR* Event : Case.Events)
            Expected.AddItem(Event);
        EXPECT_TEXT_EQ(Recorder.Lines(), Expected) << Utf8(Case.Command);
    }
    EXPECT_EQ(Game.Reserved, 7);
    // Unlike Recorder, the journal of Game is not cleared per row, so this is the total for the
    // whole table. A new row that reaches the game services changes this expectation too.
    EXPECT_TEXT_EQ(Game.Take(), Lines({TEXT("StopAutoMacro"), TEXT("StopAutoMacro"), TEXT("UseAction 55")}));
}

// After its message a screen message's text runs on through the camera and game words, never
// through the words before them.
TEST_F(ShortcutCommandsTest, AScreenMessageHandsItsRestToTheLaterWordsOnly)
{
    // The start values make a skipped word visible. The camera speed goes from 1 to 1 + 2 = 3
    // because CameraSpeed is still reached after ScrMsg, while the roll stays 9 because DeleteRoll
    // is not and ends up as the text of event 90.
    Controller.Roll = 9;
    Controller.CameraSpeed = 1.f;
    Console->ExecuteShortcutCommand(TEXT("ScrMsg BlockGameVote stage=3 start=4 msg=Hi"), 0, 0.0);
    Console->ExecuteShortcutCommand(TEXT("ScrMsg CameraSpeed SPEED=2 msg=Hi"), 0, 0.0);
    Console->ExecuteShortcutCommand(TEXT("ScrMsg DeleteRoll"), 0, 0.0);
    Console->ExecuteShortcutCommand(TEXT("ScrMsg UseShortcutItem Num=2"), 0, 0.0);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestExBlockGameVote 3|4")}));
    EXPECT_EQ(Controller.CameraSpeed, 3.f);
    EXPECT_EQ(Controller.Roll, 9);
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("90 Command=|DeleteRoll| Param1=-1 Param2=-1"),
                                            TEXT("90 Command=|UseShortcutItem Num=2| Param1=-1 Param2=-1")}));
}

// Slots -1 and 264 lie just outside the accepted range and 263 is its last slot. Recorder is not
// cleared in between, so the single line "91 Slot=263" also proves that the two earlier tries
// raised nothing.
TEST_F(ShortcutCommandsTest, OnlyAReservedSlotOfTheBarIsUsed)
{
    for (const INT Reserved : {-1, 264})
    {
        Game.Reserved = Reserved;
        Console->ExecuteShortcutCommand(TEXT("UseReservedShortcutItem"), 0, 0.0);
    }
    Game.Reserved = 263;
    Console->ExecuteShortcutCommand(TEXT("UseReservedShortcutItem"), 0, 0.0);
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("91 Slot=263")}));
    Console->ExecuteShortcutCommand(TEXT("SetShortcutPage Num=4"), 0, 0.0);
    EXPECT_EQ(Game.Page, 4);
}

TEST_F(ShortcutCommandsTest, MovementAndCameraWordsBecomeInputCommands)
{
    struct FCase
    {
        const TCHAR* Command;
        const TCHAR* Input;
    };
    // The number before each expected command is its ActionState. The calls all pass the same
    // arguments beside the text, so the state follows from the word: the commands ending in
    // OnRelease carry 3, and CAMERAPITCH and ZoomInHold carry 2. "ZOOMINHOLD " keeps a trailing
    // space because no text follows the word, whereas CAMERAPITCH passes its "Speed=3" along.
    const FCase Cases[] = {
        {TEXT("ZoomIn"), TEXT("1 ZoomInPress Speed=20.0")},
        {TEXT("ZoomOut"), TEXT("1 ZoomOutPress Speed=20.0")},
        {TEXT("TurnBack"), TEXT("1 TurnBack")},
        {TEXT("RollClock"), TEXT("1 KeyboardMoveStart Dir=64")},
        {TEXT("RollAntiClock"), TEXT("1 KeyboardMoveStart Dir=128")},
        {TEXT("StopRollClock"), TEXT("3 KeyboardMoveFinishAll OnRelease")},
        {TEXT("StopMove"), TEXT("1 KeyboardBackMoveFinish")},
        {TEXT("StopMoveAll"), TEXT("1 KeyboardMoveFinishAll")},
        {TEXT("AutoMove"), TEXT("1 KeyboardPermanentMove")},
        {TEXT("AutoMovingForward"), TEXT("3 KeyboardPermanentMovingForward OnRelease")},
        {TEXT("MoveDownAirship"), TEXT("1 KeyboardMoveDownAirship")},
        {TEXT("FixedDefaultCamera"), TEXT("1 FixedDefaultCamera")},
        {TEXT("FixedDefaultCamera 2"), TEXT("1 FixedDefaultCamera 2")},
        {TEXT("CAMERAPITCH Speed=3"), TEXT("2 CAMERAPITCH Speed=3")},
        {TEXT("ZoomInHold"), TEXT("2 ZOOMINHOLD ")},
        {TEXT("PawnViewerReload"), TEXT("1 pv r")},
    };
    for (const FCase& Case : Cases)
    {
        Console->ExecuteShortcutCommand(Case.Command, 0, 1.5);
        EXPECT_TEXT_EQ(InputLines(), Lines({Case.Input})) << Utf8(Case.Command);
    }
    // Each command runs with the key's hold time; the input object is left as it was.
    Console->ExecuteShortcutCommand(TEXT("ZoomIn"), 0, 1.5);
    EXPECT_FLOAT_EQ(Input()->GetCommands()[0].Delta, 1.5f);
    EXPECT_EQ(Input()->ActionState, 0);
    EXPECT_EQ(Input()->Delta, 0.f);
    Input()->ClearCommands();

    // With this flag set the word is still known but does nothing: it adds no input command and is
    // not reported as unknown either.
    GIsDaDerIzive = 1;
    Console->ExecuteShortcutCommand(TEXT("NpcViewerReload"), 0, 0.0);
    EXPECT_EQ(InputLines().Num(), 0) << "the viewers reload only off-line";
    EXPECT_EQ(Recorder.Count(UnknownShortcutCommandEvent), 0);
}

TEST_F(ShortcutCommandsTest, CameraValuesChangeByTheirSpeed)
{
    // The two entries show both results of adding -1: 1 - 1 = 0 is replaced by 5, while 3 - 1 = 2
    // is kept.
    Controller.Perspective[0] = 1.f;
    Controller.Perspective[1] = 3.f;
    Controller.Roll = 9;
    Controller.bHasPawn = 1;
    Controller.MovementMode = 3;
    Controller.PawnMaxAirSpeed = 7.f;
    // The second CameraSpeed has no SPEED and leaves the 2.5 of the first in place.
    // CAMERAVIEWHEIGHTADJUST has none either, yet the adjustment ends at 2.
    for (const TCHAR* Command : {TEXT("Perspective SPEED=-1"), TEXT("CameraSpeed SPEED=2.5"), TEXT("CameraSpeed"),
                                 TEXT("CAMERAVIEWHEIGHTADJUST"), TEXT("DeleteRoll"), TEXT("MODMAXAIRSPEEDSTART")})
        Console->ExecuteShortcutCommand(Command, 0, 0.0);
    EXPECT_EQ(Controller.Perspective[0], 5.f) << "a value reaching 0 becomes 5";
    EXPECT_EQ(Controller.Perspective[1], 2.f);
    EXPECT_EQ(Controller.CameraSpeed, 2.5f);
    EXPECT_EQ(Controller.ViewHeightAdjust, 2.f);
    EXPECT_EQ(Controller.Roll, 0);
    EXPECT_EQ(Controller.PawnMaxAirSpeed, 7.f) << "no speed given";

    struct FCase
    {
        BYTE Mode;
        DWORD StateFlags;
        DWORD ControlFlags;
        FLOAT AfterStart;
        FLOAT AfterFinish;
    };
    // Only movement mode 3 lets the speed change: start sets 40 and finish sets 0. The state flag
    // blocks both commands, but the control flag blocks only the start, so finish still takes the
    // speed from 7 to 0.
    const FCase Cases[] = {
        {3, 0, 0, 40.f, 0.f},
        {2, 0, 0, 7.f, 7.f},
        {3, AQuorvanePlayerController::AirSpeedLockStateFlag, 0, 7.f, 7.f},
        {3, 0, AQuorvanePlayerController::AirSpeedLockControlFlag, 7.f, 0.f},
    };
    for (const FCase& Case : Cases)
    {
        Controller.MovementMode = Case.Mode;
        Controller.StateFlags = Case.StateFlags;
        Controller.ControlFlags = Case.ControlFlags;
        // Setting 7 again for each case matters because a finish may have left 0, and an ignored
        // command can only be told by a value that neither command writes.
        Controller.PawnMaxAirSpeed = 7.f;
        Console->ExecuteShortcutCommand(TEXT("MODMAXAIRSPEEDSTART SPEED=40"), 0, 0.0);
        EXPECT_EQ(Controller.PawnMaxAirSpeed, Case.AfterStart);
        Console->ExecuteShortcutCommand(TEXT("MODMAXAIRSPEEDFINISH"), 0, 0.0);
        EXPECT_EQ(Controller.PawnMaxAirSpeed, Case.AfterFinish);
    }

    Controller.CameraModeSelection = 2;
    Console->ExecuteShortcutCommand(TEXT("CAMERAMODESELECTINGCANCEL"), 0, 0.0);
    EXPECT_EQ(Controller.CameraModeSelection, 2) << "not in camera mode";
    Controller.bCameraMode = 1;
    Console->ExecuteShortcutCommand(TEXT("CAMERAMODESELECTINGCANCEL"), 0, 0.0);
    EXPECT_EQ(Controller.CameraModeSelection, 0);
}

TEST_F(ShortcutCommandsTest, SwitchesTurnAndShopMessagesCycle)
{
    // These two switches are compared with the opposite of their value on entry, so the test does
    // not depend on how they start. The other switches are expected to start at 0.
    const UBOOL Terrain = GQvbRenderTerrain;
    const UBOOL Portal = GQvUseAntiPortalClipping;
    // ToggleUpdateSlowly is pressed twice here to reach 2; the third press below wraps to 0, so
    // its states run 0, 1, 2.
    for (const TCHAR* Command : {TEXT("SimpleEmitterToggle"), TEXT("ToggleTerrain"), TEXT("ToggleAnitiportal"),
                                 TEXT("UseYaw"), TEXT("ToggleUpdateSlowly"), TEXT("ToggleUpdateSlowly")})
        Console->ExecuteShortcutCommand(Command, 0, 0.0);
    EXPECT_EQ(GQvbSpawnSimpleEmitter, 1);
    EXPECT_EQ(GQvbRenderTerrain, !Terrain);
    EXPECT_EQ(GQvUseAntiPortalClipping, !Portal);
    EXPECT_EQ(GQvUseServerYaw, 1);
    EXPECT_EQ(GQvUpdateSlowlyState, 2);
    Console->ExecuteShortcutCommand(TEXT("ToggleUpdateSlowly"), 0, 0.0);
    EXPECT_EQ(GQvUpdateSlowlyState, 0);

    NCOptionManager* Options = NCOptionManager::GetObjPtr();
    // Three presses must visit every value and return to the start: from 1 the values seen are 2,
    // 0, 1. After each press the stored option and the global have to agree.
    for (const INT Start : {0, 1, 2})
    {
        Options->SetOptionInt(TEXT("Game"), TEXT("ShowShopMsg"), Start);
        std::vector<INT> Seen;
        for (INT Press = 0; Press < 3; ++Press)
        {
            Console->ExecuteShortcutCommand(TEXT("ShowShopMsg"), 0, 0.0);
            INT Value = -1;
            Options->GetOptionInt(TEXT("Game"), TEXT("ShowShopMsg"), Value);
            EXPECT_EQ(Value, GQvShowShopMsg);
            Seen.push_back(Value);
        }
        EXPECT_EQ(Seen, (std::vector<INT>{(Start + 1) % 3, (Start + 2) % 3, Start}));
    }
    // A stored value outside 0 to 2 restarts the cycle at 0. Plain wrapping would give (9 + 1) % 3
    // = 1 instead.
    Options->SetOptionInt(TEXT("Game"), TEXT("ShowShopMsg"), 9);
    Console->ExecuteShortcutCommand(TEXT("ShowShopMsg"), 0, 0.0);
    EXPECT_EQ(GQvShowShopMsg, 0);
}

TEST_F(ShortcutCommandsTest, NamePlateSwitches)
{
    NCTargetNameManager* Plates = NCTargetNameManager::GetObj();
    Console->ExecuteShortcutCommand(TEXT("EventMatchToggleTargetName"), 0, 0.0);
    Plates->StartBroadcastObserverMode();
    EXPECT_EQ(Plates->GetBroadcastObserverMode(), 2);
    struct FCase
    {
        INT Zone;
        INT ShownAfter;
    } const Cases[] = {{49, 1}, {267, 1}, {50, 0}};
    // The gauge is switched off before each zone, so a 1 can only come from the command. Zones 49
    // and 267 allow it; in zone 50 the press changes nothing.
    for (const FCase& Case : Cases)
    {
        Plates->SetShowHpGaugeAll(0);
        GQvGameData->CurrentZoneID = Case.Zone;
        Console->ExecuteShortcutCommand(TEXT("ToggleHpGauge"), 0, 0.0);
        EXPECT_EQ(Plates->IsShowHpGaugeAll(), Case.ShownAfter) << Case.Zone;
    }
    GQvGameData->CurrentZoneID = 0;
}

TEST_F(ShortcutCommandsTest, TheCommandLockStopsEveryCommandAndABoundKeyRunsItsCommand)
{
    constexpr INT KeyM = 77;
    NCShortcutManager* Keys = Console->GetShortcutManager();
    ASSERT_TRUE(Keys->SetCommand(1, TEXT("ShowMacroListWindow"), KeyM, 0, 0, TEXT("Windows"), TEXT("GamingState"), 0));
    Keys->ActivateGroup(TEXT("Windows"));

    // Under the lock a command still returns 1 but has no effect, and even the unknown "Whatever"
    // raises no event. The bound key is stopped as well, so its event after UnlockCommand shows
    // that the binding itself was sound.
    Keys->LockCommand();
    for (const TCHAR* Command : {TEXT("UseShortcutItem Num=5"), TEXT("ZoomIn"), TEXT("Whatever")})
        EXPECT_EQ(Console->ExecuteShortcutCommand(Command, 0, 0.0), 1);
    Console->HandleKeyboardInput(KeyM, 1);
    EXPECT_EQ(Recorder.Lines().Num(), 0);
    EXPECT_EQ(InputLines().Num(), 0);

    Keys->UnlockCommand();
    EXPECT_EQ(Console->HandleKeyboardInput(KeyM, 1), 1);
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("1230")}));
}

TEST_F(ShortcutCommandsTest, ActionCancelDropsTheAimedAreaFirst)
{
    APawn Pawn;
    SetPlayerPawn(Engine, &Pawn);
    // While the skill area is shown, the press sends no request. Once it is gone, the next press,
    // with PrimeAction set, sends exactly one. The journal is taken after both presses, so its two
    // StopAutoMacro lines cover them together.
    Game.bSkillRegionShown = 1;
    Console->ExecuteShortcutCommand(TEXT("ActionCancel"), 0, 0.0);
    EXPECT_EQ(Requests().Num(), 0);
    Game.bSkillRegionShown = 0;
    Pawn.PrimeAction = 5;
    Console->ExecuteShortcutCommand(TEXT("ActionCancel"), 0, 0.0);
    EXPECT_EQ(Requests().Num(), 1);
    EXPECT_TEXT_EQ(Game.Take(), Lines({TEXT("StopAutoMacro"), TEXT("StopAutoMacro")}));
    Controller.bCameraMode = 1;
    Console->ExecuteShortcutCommand(TEXT("ActionCancel"), 0, 0.0);
    EXPECT_EQ(Game.Take().Num(), 0) << "the camera mode keeps the macros";
    // Pawn is a local object, so the engine must let go of it before the test returns.
    SetPlayerPawn(Engine, nullptr);
}

// The words that ask the game: the minimap's opening, the block-game vote with its stage and
// start, and the arena's target selection, which only the arena server sends and only for a
// finished record with a body.
TEST_F(ShortcutCommandsTest, GameWordsSendTheirRequests)
{
    User Rival;
    Rival.ID = 44;
    APawn RivalPawn;
    // The pawn under the pointer carries the same id, 44, as the user record in Users, and that id
    // is what the arena request has to send.
    RivalPawn.ObjectID = Rival.ID;
    Rival.Pawn = &RivalPawn;
    FQvWorldView* World = Engine.GetWorldView();
    World->Users.Set(Rival.ID, &Rival);
    World->PointedActor = &RivalPawn;
    struct FCase
    {
        const TCHAR* Command;
        INT ServerType;
        UBOOL bValid;
        std::vector<const TCHAR*> Sent;
    };
    // The three ArenaSelectTarget rows differ in one condition at a time: server type 3 with a
    // valid record sends the request, and changing either the type or the validity sends nothing.
    const FCase Cases[] = {
        {TEXT("RequestOpenMinimap"), 0, 1, {TEXT("RequestOpenMinimap")}},
        {TEXT("BlockGameVote stage=2 start=1"), 0, 1, {TEXT("RequestExBlockGameVote 2|1")}},
        {TEXT("ArenaSelectTarget"), 3, 1, {TEXT("RequestArenaTargetSelect 44")}},
        {TEXT("ArenaSelectTarget"), 0, 1, {}},
        {TEXT("ArenaSelectTarget"), 3, 0, {}},
    };
    for (const FCase& Case : Cases)
    {
        Engine.GetNetworkHandler()->ClearRequests();
        GQvServerType = Case.ServerType;
        Rival.bValid = Case.bValid;
        Recorder.Clear();
        EXPECT_EQ(Console->ExecuteShortcutCommand(Case.Command, 0, 0.0), 1);
        TArray<FString> Expected;
        for (const TCHAR* Request : Case.Sent)
            Expected.AddItem(Request);
        EXPECT_TEXT_EQ(Requests(), Expected) << Utf8(Case.Command);
        EXPECT_EQ(Recorder.Lines().Num(), 0) << Utf8(Case.Command) << " is no unknown word";
    }
    GQvServerType = 0;
    // The world still points at the local Rival and RivalPawn, so both links are removed before
    // they go out of scope.
    World->PointedActor = nullptr;
    World->Users.Empty();
}

// "HideAllWindow" hides the whole interface and takes the focus from the window that held it; the
// next press shows it again. The builder command does the same.
TEST_F(ShortcutCommandsTest, HideAllWindowTogglesTheRootsHideAllFlag)
{
    NCConsole* Root = Console->GetConsole();
    NCWnd* Field = new NCWnd;
    Field->SetPosition(10.f, 10.f, 50.f, 20.f);
    ASSERT_NE(Root->RegisterChildWindow(Field, NCWS_Shown), nullptr);
    Field->SetFocus();
    // Without this check the later test for a null focus could pass merely because the field never
    // got it.
    ASSERT_NE(NCWindowBase::GetFocusedHandle(), nullptr);
    Console->ExecuteShortcutCommand(TEXT("HideAllWindow"), 0, 0.0);
    EXPECT_TRUE(Root->IsHideAllWindow());
    EXPECT_EQ(NCWindowBase::GetFocusedHandle(), nullptr) << "the focused window lets the focus go";
    Console->ExecuteShortcutCommand(TEXT("HideAllWindow"), 0, 0.0);
    EXPECT_FALSE(Root->IsHideAllWindow());
    // The builder command is run as a player whose pawn's ObjectID leads to a user record with
    // BuilderLevel 1, so both the record and the pawn are set up first.
    User Builder;
    Builder.ID = 3;
    Builder.BuilderLevel = 1;
    APawn BuilderPawn;
    BuilderPawn.ObjectID = Builder.ID;
    Engine.GetWorldView()->Users.Set(Builder.ID, &Builder);
    SetPlayerPawn(Engine, &BuilderPawn);
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("HideAllWindow")), 1);
    EXPECT_TRUE(Root->IsHideAllWindow());
    SetPlayerPawn(Engine, nullptr);
    Engine.GetWorldView()->Users.Empty();
}

// The scripts show or hide the party's buffs by the cache's flag, and the key inverts it.
TEST_F(ShortcutCommandsTest, ShowPartyBuffAlternatesItsShowValue)
{
    Recorder.Listen({ShowPartyBuffEvent});
    for (INT Press = 0; Press < 3; ++Press)
        Console->ExecuteShortcutCommand(TEXT("ShowPartyBuff"), 0, 0.0);
    // Each event carries the flag as it was before the press, and the flag is inverted as well.
    // Starting at 0, three presses send 0, 1, 0 and leave the flag at 1, the opposite of the last
    // value sent.
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("1000 Show=|0|"), TEXT("1000 Show=|1|"), TEXT("1000 Show=|0|")}));
    EXPECT_EQ(Console->GetDataManager()->bShowPartyBuff, 1);
}

// Leaving the NPC zoom: the NPC page's text is dropped, the zoom flag cleared and the camera mode
// turned off.
TEST_F(ShortcutCommandsTest, NpcZoomModeOffLeavesTheZoomAndTheCameraMode)
{
    // With every bit set beforehand, clearing any one of them makes the value differ, so the check
    // below need not name the zoom bit.
    Controller.ControlFlags = ~0u;
    Engine.CameraCalls.Empty();
    Console->ExecuteShortcutCommand(TEXT("NpcZoomModeOff"), 0, 0.0);
    EXPECT_NE(Controller.ControlFlags, ~0u);
    EXPECT_TEXT_EQ(Engine.CameraCalls, Lines({TEXT("TurnOffCameraMode")}));
    EXPECT_EQ(Recorder.Lines().Num(), 0);
}

// Enter on the shown warning window plays the click and asks for the server list, as its OK
// button does; a hidden one is left alone.
TEST_F(ShortcutCommandsTest, ChinaWarnMsgOKButtonConfirmsTheShownWarning)
{
    Console->CreateLoginWindows();
    NCWarningWnd* Warning = Console->GetWarningWnd();
    ASSERT_NE(Warning, nullptr);
    // The hidden case comes first, while the request log is still empty, so the single
    // RequestServerList at the end must come from the press on the shown window.
    Warning->HideWindow();
    Console->ExecuteShortcutCommand(TEXT("ChinaWarnMsgOKButton"), 0, 0.0);
    EXPECT_EQ(Requests().Num(), 0);
    Warning->ShowWindow();
    Console->ExecuteShortcutCommand(TEXT("ChinaWarnMsgOKButton"), 0, 0.0);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestServerList")}));
    // Last needs at least one entry, so the test stops here if no sound call was made.
    ASSERT_GT(Engine.GetAudioSubsystem()->GetCalls().Num(), 0);
    EXPECT_TEXT_EQ(Engine.GetAudioSubsystem()->GetCalls().Last(), TEXT("PlaySound InterfaceSound.click_01 0"));
}
