// The console's start-up state and command-line login, its deferred actions in the tick, the
// keyboard movement commands and its small entries.
#include "StatesTest.h"
#include "HostConsole.h"
#include "ScriptCompilerRecorder.h"
#include "UIEventRecorder.h"

#include "Chat/NCChatManager.h"
#include "Commandlet.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCDataManager.h"
#include "Input.h"
#include "Log.h"
#include "ParamStack.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/UIEventIDs.h"
#include "WinInput.h"

#include <sys/stat.h>

#include <fstream>
#include <limits>

namespace
{
constexpr INT CoreLoginOK = 5650;
constexpr INT CoreLoginWait = 5660;
// The event's parameter text is the name of the state that was entered.
constexpr INT CoreStateChanged = 3411;

// The same path is written again for each case, so an earlier file is replaced. The stream is a
// temporary and closes at the end of its statement. The mode is set by chmod afterwards, because
// the mode given at creation depends on the process's umask and an existing file would keep its
// old one.
std::string CoreWritePasswordFile(const std::filesystem::path& Folder, const char* Text, mode_t Mode)
{
    const std::filesystem::path Path = Folder / "password";
    std::ofstream(Path, std::ios::binary) << Text;
    chmod(Path.c_str(), Mode);
    return Path.string();
}
}

// The script compiler of this test executable (ScriptCompilerRecorder.h).
IMPLEMENT_CLASS(UMakeCommandlet, 0, TEXT("Editor"))

class ConsoleCoreTest : public StatesTest
{
protected:
    // Starts a new console, as the host does after setting its globals and command line.
    void RestartConsole()
    {
        // The engine stays the same across the restart: the old console is destroyed and freed
        // before the new one is initialised on it. Globals and the command line must be set before
        // the call, because the start-up reads them.
        Console->ConditionalDestroy();
        delete Console;
        Console = ConstructHostConsole(Engine);
        // A failed assertion leaves this helper and not the test that called it; the test runs on
        // with the console as it is.
        ASSERT_EQ(Console->Init(&Engine), 1);
        ++GTicks;
    }

    void TearDown() override
    {
        // The command line outlives the test, and an account left in it could reach the next
        // console that starts.
        appSetCmdLine(FString());
        StatesTest::TearDown();
    }

    UInput* Input() { return Engine.GetFirstViewport()->GetInput(); }
};

TEST_F(ConsoleCoreTest, TheFirstUIStateFollowsTheHostMode)
{
    // Flag points to the host global that the case switches on; null leaves them all off, and then
    // no state is requested.
    struct FCase
    {
        UBOOL* Flag;
        UBOOL bOnlyConsole;
        UBOOL bEditor;
        const TCHAR* Expected;
    };
    const FCase Cases[] = {
        {&GIsQvConsole, 0, 0, TEXT("LOGINSTATE")},
        {&GIsDaDerIzive, 0, 0, TEXT("LOGINSTATE")},
        // A tool mode asks for its state after the login state: the later request wins, a frame on.
        {&GIsQvConsole, 1, 0, TEXT("DEBUGSTATE")},
        {&GIsQvConsole, 1, 1, TEXT("EDITORSTATE")},
        {nullptr, 0, 0, TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        // The globals keep their values between cases, so they are reset before the case sets its
        // own.
        appResetHostGlobals();
        if (Case.Flag)
            *Case.Flag = 1;
        GIsOnlyQvConsole = Case.bOnlyConsole;
        GQvIsUIEditor = Case.bEditor;
        RestartConsole();
        // Two frames are needed: in a tool mode the first may still show the login state, and the
        // tool's own state follows on the next.
        TickFrames(2);
        EXPECT_TEXT_EQ(Console->GetUIState(), Case.Expected);
    }
}

TEST_F(ConsoleCoreTest, CommandLineLoginReadsThePasswordFromAnOwnerOnlyFileAndNeverFromTheArguments)
{
    // The line feed at the end of the file is not part of the password: the request below carries
    // "s3cret" without it.
    const std::string Private = CoreWritePasswordFile(TempFolder, "s3cret\n", 0600);
    GQvCmdLineLogin = 1;
    // PASSWORD= is given on purpose next to the file. Its value must not be used for the login,
    // and neither password may appear in the log.
    appSetCmdLine(FString::FromUtf8(("ACCOUNT=hero PASSWORD=visible PASSWORDFILE=" + Private).c_str()));
    // Gives message 2030 a text, which the login wait event must then carry as its WaitMsg.
    DefineMessages({2030});
    // The capture has to exist before the restart, since the command line and the password file
    // are read from there on.
    FLogCapture Log;
    Listen({CoreLoginWait});
    RestartConsole();
    TickFrames(1);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestAuthLogin")), Lines({TEXT("hero|s3cret|0")}));
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOGINWAITSTATE"));
    // The login screen waits with the game data's waiting text.
    ASSERT_EQ(EventCount(CoreLoginWait), 1);
    FString WaitMsg;
    NCParam(EventParams(CoreLoginWait)[0]).GetValue(FString(TEXT("WaitMsg")), WaitMsg);
    EXPECT_TEXT_EQ(WaitMsg, TEXT("message 2030"));
    for (const FLogCapture::FLine& Line : Log.Lines())
    {
        EXPECT_EQ(Line.Text.InStr(TEXT("s3cret")), -1) << Line.Text.ToUtf8();
        EXPECT_EQ(Line.Text.InStr(TEXT("visible")), -1) << Line.Text.ToUtf8();
    }
}

TEST_F(ConsoleCoreTest, CommandLineLoginWithoutAUsablePasswordOrAccountShowsTheLoginScreen)
{
    struct FCase
    {
        const char* Arguments;
        mode_t Mode;
    };
    // Each case lacks one thing. The first two have an account, but their file can be read by the
    // group (0640) or by others (0604). The last two have an owner-only file, but the account is
    // empty or not given at all.
    const FCase Cases[] = {
        {"ACCOUNT=hero PASSWORDFILE=", 0640},
        {"ACCOUNT=hero PASSWORDFILE=", 0604},
        {"ACCOUNT= PASSWORDFILE=", 0600},
        {"PASSWORDFILE=", 0600},
    };
    for (const FCase& Case : Cases)
    {
        appResetHostGlobals();
        GQvCmdLineLogin = 1;
        const std::string File = CoreWritePasswordFile(TempFolder, "s3cret", Case.Mode);
        appSetCmdLine(FString::FromUtf8((std::string(Case.Arguments) + File).c_str()));
        // The network handler belongs to the engine and outlives the restart, so requests of an
        // earlier case would be counted again.
        Engine.GetNetworkHandler()->ClearRequests();
        RestartConsole();
        TickFrames(1);
        EXPECT_EQ(Requests(TEXT("RequestAuthLogin")).Num(), 0) << Case.Arguments << std::oct << Case.Mode;
        EXPECT_TEXT_EQ(Console->GetUIState(), TEXT("LOGINSTATE"));
    }
}

TEST_F(ConsoleCoreTest, DeferredActionsRunOnTheNextTickBeforeTheWindowTicks)
{
    // A window that ticks puts an entry in the tick list, so the empty list after the reload means
    // something.
    NCStateJournalWnd* Window = AddWnd(TEXT("Ticker"), NCWS_Shown);
    NConsoleWnd::EnableTick(Window);
    Console->RequestReloadUI();
    Console->GotoLoginNextTick();
    // A reload requested without options skips the compile. Up to the next tick the request is
    // just noted, as the empty UI state below shows.
    EXPECT_TEXT_EQ(Console->GetReloadOptions(), TEXT("SkipCompile"));
    EXPECT_TEXT_EQ(Console->GetUIState(), TEXT(""));
    Listen({CoreStateChanged});
    // The window is there to be removed: its disappearance after the tick is the sign that the
    // reload began.
    GFxUIManager::GetObjPtr()->CreateWindowByName(TEXT("NoSuchMovie"));
    ASSERT_EQ(GFxUIManager::GetObjPtr()->GetGFxWnds().Num(), 1);
    TickFrames(1);
    EXPECT_FALSE(Console->IsReloadUIPending());
    EXPECT_FALSE(Console->IsGotoLoginPending());
    EXPECT_TRUE(Console->GetReloadOptions().IsEmpty());
    // The reload emptied the tick list.
    EXPECT_EQ(Console->GetTickingWindows().Num(), 0);
    EXPECT_TEXT_EQ(EventParams(CoreStateChanged), Lines({TEXT("LOGINSTATE")}));
    // This console has no UI definition: the reload began (the Flash windows went) and stopped.
    EXPECT_EQ(GFxUIManager::GetObjPtr()->GetGFxWnds().Num(), 0);
}

TEST_F(ConsoleCoreTest, TheFlashBuildIsSkippedOnRequestAndFailsWithoutItsConverter)
{
    FLogCapture Log;
    // Skipping counts as success, so a reload that does not want the Flash build can go on.
    EXPECT_EQ(Console->BuildGFxPackage(TEXT("SkipCompile")), 1);
    EXPECT_EQ(Console->BuildGFxPackage(FString()), 0);
    EXPECT_EQ(Console->ReloadFlash(FString()), 0);
    // The recompile flag must not stay set after a failed build.
    EXPECT_FALSE(GIsDynamicRecompile);
    EXPECT_TRUE(Log.Contains(TEXT("Skipped packaging. No flash change detected.")));
    EXPECT_TRUE(Log.Contains(TEXT("Failed packaging!!")));
    EXPECT_TRUE(Log.Contains(TEXT("Failed to build GFx System")));
}

TEST_F(ConsoleCoreTest, ConversionCompilesTheScriptsFirstAndStopsWhenTheCompileFails)
{
    FLogCapture Log;
    // The recorder stands in for the compiler and returns this value from its next run; a negative
    // one means that the compile failed.
    UMakeCommandlet::NextResult = -1;
    EXPECT_EQ(Console->XMLConvert(), 0);
    EXPECT_TEXT_EQ(UMakeCommandlet::LastParams, TEXT("-dynamic group=UIScriptCompile name=Interface"));
    EXPECT_TRUE(Log.Contains(TEXT("Failed to compile!!")));
    EXPECT_TRUE(Log.Contains(TEXT("NConsoleWnd:Failed to compile scripts")));
    // The missing message shows that the conversion was not tried after the failed compile.
    EXPECT_FALSE(Log.Contains(TEXT("NConsoleWnd:Failed to load XML")));
    EXPECT_FALSE(GIsDynamicRecompile);

    // Compiled, or nothing to compile: the definition is converted next (here it has no documents).
    for (const INT Result : {1, 0})
    {
        Log.Clear();
        UMakeCommandlet::NextResult = Result;
        EXPECT_EQ(Console->XMLConvert(), 0);
        EXPECT_FALSE(Log.Contains(TEXT("Failed to compile!!"))) << Result;
        EXPECT_TRUE(Log.Contains(TEXT("NConsoleWnd:Failed to load XML"))) << Result;
    }
    // The result is static and would carry over into later tests.
    UMakeCommandlet::NextResult = 1;
}

TEST_F(ConsoleCoreTest, AMovementKeyReleasedUnseenSendsItsReleaseOnceAtTheNextTick)
{
    // Returns 1 for a command it handles as a movement and remembers the key with it. "Jump" is no
    // movement command and gives 0, which leaves the input object with one command and not two.
    EXPECT_EQ(Console->ExecuteKeyboardShortcutCommand(TEXT("MoveLeft"), 'A', 0.0), 1);
    EXPECT_EQ(Console->ExecuteKeyboardShortcutCommand(TEXT("Jump"), 'J', 0.0), 0);
    // While the key is held, the tick finds nothing to release, and the start command stays the
    // only one.
    Win32Stub_SetKeyDown('A', 1);
    TickFrames(1);
    ASSERT_EQ(Input()->GetCommands().Num(), 1);
    EXPECT_TEXT_EQ(Input()->GetCommands()[0].Command, TEXT("KeyboardMoveStart Dir=8"));
    // The key goes up without any release command reaching the console. The first of the two ticks
    // notices this and sends the finish command; the second shows that it is not sent again.
    Win32Stub_SetKeyDown('A', 0);
    TickFrames(2);
    ASSERT_EQ(Input()->GetCommands().Num(), 2);
    const FInputCommand& Release = Input()->GetCommands()[1];
    EXPECT_TEXT_EQ(Release.Command, TEXT("KeyboardMoveFinish OnRelease Dir=8"));
    EXPECT_EQ(Release.ActionState, 3);
    EXPECT_EQ(Input()->ActionState, 0);
    // A key of 0 marks the entry as free, so later ticks have no release left to send.
    EXPECT_EQ(Console->GetKeyboardCommand(4).Key, 0);
}

// The input object runs a movement command with the action state (1 pressed, 3 released) and the
// amount as its delta; a press stops the running macros first. Aliases match in any letter case.
TEST_F(ConsoleCoreTest, MovementCommandsRunWithTheirActionStateAndAmount)
{
    NCDataManager* Macros = Console->GetDataManager();
    ASSERT_NE(Macros, nullptr);
    Macros->MacroAdd(MacroRecord{5});
    // Marks the macro as running, so the test can see which of the two commands stops it.
    Macros->MacroSetUsed(5);
    // The release comes first on purpose: after a press the macro would already have stopped, and
    // the test could not show that a release spares it.
    EXPECT_EQ(Console->ExecuteKeyboardShortcutCommand(TEXT("stopmoveforward"), 'W', 0.5), 1);
    EXPECT_TRUE(Macros->MacroGetNth(0)->IsRunning()); // a release leaves the macro running
    EXPECT_EQ(Console->ExecuteKeyboardShortcutCommand(TEXT("MOVEFORWARD"), 'W', 2.5), 1);
    EXPECT_FALSE(Macros->MacroGetNth(0)->IsRunning());
    EXPECT_EQ(Console->GetKeyboardCommand(0).Key, 'W');

    const TArray<FInputCommand>& Commands = Input()->GetCommands();
    ASSERT_EQ(Commands.Num(), 2);
    EXPECT_TEXT_EQ(Commands[0].Command, TEXT("KeyboardMoveFinish OnRelease Dir=1"));
    EXPECT_EQ(Commands[0].ActionState, 3);
    // 0.5 and 2.5 have exact float values, so the amounts can be compared without a tolerance.
    EXPECT_EQ(Commands[0].Delta, 0.5f);
    EXPECT_TEXT_EQ(Commands[1].Command, TEXT("KeyboardMoveStart Dir=1"));
    EXPECT_EQ(Commands[1].ActionState, 1);
    EXPECT_EQ(Commands[1].Delta, 2.5f);
    // The action state and the delta are set for the length of a command and are back at zero
    // afterwards. A value left behind would be taken for that of the next command.
    EXPECT_EQ(Input()->ActionState, 0);
    EXPECT_EQ(Input()->Delta, 0.f);

    // A console without an engine has no input object: nothing is run.
    auto* Bare = Cast<NConsoleWnd>(UObject::StaticConstructObject(NConsoleWnd::StaticClass(),
                                                                  UObject::GetTransientPackage(), FName(), 0, nullptr,
                                                                  GError, nullptr));
    ASSERT_NE(Bare, nullptr);
    EXPECT_EQ(Bare->ExecuteKeyboardShortcutCommand(TEXT("MoveLeft"), 'A', 1.0), 0);
    Bare->ConditionalDestroy();
    delete Bare;
}

TEST_F(ConsoleCoreTest, AutoSoulShotCoolDownsCountDownOnlyWhileNotNegative)
{
    GQvServerType = 2;
    GQvUseAutoEquipSoulShotVintrel = 1;
    Console->SetAutoSoulShotCoolTime(0, 0.25f);
    Console->SetAutoSoulShotCoolTime(4, 9.f);
    EXPECT_EQ(Console->IsAutoSoulShotCooling(0), 1);
    // The cool time runs 0.25, 0.125, -0.375. The value is checked before the subtraction, so a
    // tick may carry it below zero. From then on it is negative and the third tick leaves it
    // alone. These fractions are exact in a float.
    Console->Tick(0.125f);
    Console->Tick(0.5f);
    EXPECT_FLOAT_EQ(Console->GetAutoSoulShotCoolTime(0), -0.375f);
    Console->Tick(0.5f);
    EXPECT_FLOAT_EQ(Console->GetAutoSoulShotCoolTime(0), -0.375f);
    EXPECT_EQ(Console->IsAutoSoulShotCooling(0), 0);
    EXPECT_EQ(Console->GetAutoSoulShotState(7), 0);
}

TEST_F(ConsoleCoreTest, SmallEntriesAnswerAndRaiseAsTheHostExpects)
{
    Listen({CoreLoginOK});
    Console->OnLoginOK();
    EXPECT_TEXT_EQ(EventParams(CoreLoginOK), Lines({TEXT("")}));
    EXPECT_EQ(Console->IsGotoLobby(15), 0);
    EXPECT_EQ(Console->IsGotoLobby(14), 1);
    // One code is stored, so being in zone 12 rules out zone 11.
    Console->SetCompassZoneCode(12);
    EXPECT_EQ(Console->IsCompassZone12(), 1);
    EXPECT_EQ(Console->IsCompassZone11(), 0);

    Engine.GetFirstViewport()->SetFullscreen(1);
    EXPECT_EQ(Console->IsFullScreen(), 1);
    Console->EndFullScreen();
    EXPECT_EQ(Console->IsFullScreen(), 0);

    // With the Flash switch off, neither of the two calls may touch the render state, so the
    // number of captures stays at 0. Switched on, the same pair of calls captures it once.
    GGFxEnable = 0;
    GFxUIManager* FlashUI = GFxUIManager::GetObjPtr();
    ASSERT_TRUE(FlashUI->Init(Engine.GetClient()->GetRenderDevice()));
    Console->RenderPureFlashes();
    Console->ConsolePostUpdate();
    EXPECT_EQ(FlashUI->GetStateBlock()->CaptureCount, 0);
    GGFxEnable = 1;
    Console->RenderPureFlashes();
    Console->ConsolePostUpdate();
    EXPECT_EQ(FlashUI->GetStateBlock()->CaptureCount, 1);

    // With a canvas bound, the pending 2D drawing is flushed before the movies draw.
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    Console->GetVirtualWndMain()->SetGDevice(Canvas);
    // Drops the calls recorded so far, so the first entry afterwards comes from drawing the
    // movies.
    Canvas->ClearCalls();
    Console->RenderPureFlashes();
    Console->GetVirtualWndMain()->ReleaseGDevice();
    ASSERT_GT(Canvas->GetCalls().Num(), 0);
    EXPECT_EQ(Canvas->GetCalls()[0].Op, COP_Flush);
}

TEST_F(ConsoleCoreTest, AnNPCSpeechGoesToTheChatUnderTheNPCsName)
{
    // The record is stored under 7, while the speech carries 1000007: 1,000,000 is taken off
    // before the name is looked up.
    GQvGameData->SetNpcData(7, FQvNpcData{TEXT("Gatekeeper")});
    FUIEventRecorder Events;
    Events.Listen({ChatMessageEvent});
    QvParamStack Empty;
    Empty.PushBack(SQWORD(1));
    Empty.PushBack(SQWORD(0));
    Empty.PushBack(SQWORD(1000007));
    Empty.PushBack(TEXT(""));
    // A speech without text is refused and raises nothing. The recorder is already listening, so
    // the single line counted below proves it.
    EXPECT_EQ(Console->OnNPCSay(Empty), 0);
    QvParamStack Say;
    Say.PushBack(SQWORD(42));
    Say.PushBack(SQWORD(3));
    Say.PushBack(SQWORD(1000007));
    Say.PushBack(TEXT("Halt!"));
    EXPECT_EQ(Console->OnNPCSay(Say), 1);
    const TArray<FString> Lines = Events.Params(ChatMessageEvent);
    ASSERT_EQ(Lines.Num(), 1);
    EXPECT_TEXT_EQ(ChatParam(Lines[0], TEXT("FilteredMsg")), TEXT("Gatekeeper: Halt!"));
    EXPECT_TEXT_EQ(ChatParam(Lines[0], TEXT("Type")), TEXT("3"));
    // The speaker's name is a link to the speaker, of the NPC's class.
    TArray<TextLinkInfo> Pieces;
    TextLinkInfo::ParseTextLinks(ChatParam(Lines[0], TEXT("Msg")), Pieces);
    ASSERT_EQ(Pieces.Num(), 2);
    EXPECT_EQ(Pieces[0].ID, 42);
    // The link keeps the id as it travelled, with the 1,000,000 still in it. The lookup by kind 2
    // further down takes the plain 7.
    EXPECT_EQ(Pieces[0].ClassID, 1000007);
    EXPECT_TEXT_EQ(Pieces[0].Title, TEXT("Gatekeeper"));
    EXPECT_TEXT_EQ(Console->GetNameBySayFStrIDType(2, 7, 0), TEXT("Gatekeeper"));
    // A kind with no meaning here gives an empty name, not an error.
    EXPECT_TEXT_EQ(Console->GetNameBySayFStrIDType(9, 7, 0), TEXT(""));
}

// The id travels with 1,000,000 added: the smallest ids still name their NPC, and an id below
// them names nobody instead of overflowing.
TEST_F(ConsoleCoreTest, AnNPCSpeechWithTheSmallestIdsNamesItsNPCOrNobody)
{
    constexpr INT Lowest = std::numeric_limits<INT>::min();
    GQvGameData->SetNpcData(Lowest, FQvNpcData{TEXT("Deepest")});
    // Taking 1,000,000 off the first id gives exactly the smallest INT, which has a record. The
    // other two would fall below the range, by 1 and by 1,000,000. Their lines are still shown,
    // with nothing before the colon; wrapped around, they would have asked for some large positive
    // id.
    const struct
    {
        INT NpcID;
        const TCHAR* Line;
    } Cases[] = {{Lowest + 1000000, TEXT("Deepest: Halt!")}, {Lowest + 999999, TEXT(": Halt!")}, {Lowest, TEXT(": Halt!")}};
    for (const auto& Case : Cases)
    {
        // A fresh recorder for each case keeps the count at the one line of that case.
        FUIEventRecorder Events;
        Events.Listen({ChatMessageEvent});
        QvParamStack Say;
        Say.PushBack(SQWORD(42));
        Say.PushBack(SQWORD(3));
        Say.PushBack(SQWORD(Case.NpcID));
        Say.PushBack(TEXT("Halt!"));
        EXPECT_EQ(Console->OnNPCSay(Say), 1);
        ASSERT_EQ(Events.Count(ChatMessageEvent), 1);
        EXPECT_TEXT_EQ(ChatParam(Events.Params(ChatMessageEvent)[0], TEXT("FilteredMsg")), Case.Line) << Case.NpcID;
    }
}

TEST_F(ConsoleCoreTest, ASayTextNamesItsSkillAtLevelOneAndItsQuestAtTheGivenLevel)
{
    // The same record is filled twice, so level 2 differs from level 1 in its level and name
    // alone.
    FQvMagicSkillData Skill;
    Skill.SkillID = 30;
    Skill.SkillLevel = 1;
    Skill.Name = TEXT("Blaze");
    GQvGameData->SetMagicSkillData(Skill);
    Skill.SkillLevel = 2;
    Skill.Name = TEXT("Blaze II");
    GQvGameData->SetMagicSkillData(Skill);
    // Quest names come from the usable records of the quest-name table.
    for (const auto& [Step, Name] : {std::pair{1, TEXT("The First Road")}, {2, TEXT("The Second Road")}})
    {
        FQvQuestNameData Row;
        Row.bUsed = 1;
        Row.QuestID = 400;
        Row.Level = Step;
        Row.Name = Name;
        GQvGameData->AddQuestNameData(Row);
    }
    struct FCase
    {
        INT Kind, ID, ID2;
        const TCHAR* Expected;
    };
    // Kind 3 is a skill and ignores ID2: asked for level 2, it still gives "Blaze" and not "Blaze
    // II". Kind 4 is a quest and uses ID2 as the level, so level 3, which has no record, gives an
    // empty name.
    const FCase Cases[] = {
        {3, 30, 2, TEXT("Blaze")},
        {3, 31, 1, TEXT("")},
        {4, 400, 2, TEXT("The Second Road")},
        {4, 400, 3, TEXT("")},
    };
    for (const FCase& Case : Cases)
        EXPECT_TEXT_EQ(Console->GetNameBySayFStrIDType(Case.Kind, Case.ID, Case.ID2), Case.Expected)
            << Case.Kind << " " << Case.ID << " " << Case.ID2;
    GQvGameData->Clear();
    // Clearing the game data takes the quest names with it: the same question that was answered
    // above now gives nothing.
    EXPECT_TEXT_EQ(Console->GetNameBySayFStrIDType(4, 400, 2), TEXT(""));
}

TEST_F(ConsoleCoreTest, ThePlayersInformationAndEquipmentUpdatesRaiseTheirEvents)
{
    Listen({180, 181, 182});
    Console->OnUserInfoUpdate();
    Console->OnUserEquipSlotUpdate();
    TArray<INT> Raised;
    // The ids are gathered over both calls in the order they were raised. The comparison therefore
    // fails on a missing event, an extra one among the three listened to, or a changed order, with
    // 182 expected first.
    for (const FRaisedEvent& Event : Events)
        Raised.AddItem(Event.EventID);
    const TArray<INT> Expected = {182, 180, 181};
    EXPECT_EQ(Raised, Expected);
}
