// The console's client builder line: the builder authority that allows it, its stages in order,
// the console's own words (ending or continuing the line), the recall list, the host's console
// words and the item amount limits.
#include "../HandlerTest.h"

#include "ItemData.h"
#include "LaunchURL.h"
#include "PostEffEnvManager.h"
#include "TargetingScene.h"
#include "Chat/NCChatManager.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCDataManager.h"
#include "Handlers/NCMacro.h"
#include "ItemWindows/NCCharacterViewportWnd.h"
#include "TextControls/NCListBox.h"
#include "TextControls/TextLinkInfo.h"
#include "Tools/NCGFxDebugWnd.h"
#include "Tools/NCXMLDebugWnd.h"
#include "Window/NCConsole.h"
#include "Window/NCParam.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace
{
// Sends lines to the console's client builder entry and checks the effects through events,
// requests to the server, global switches and window state. The main fixture builds a scene whose
// player has builder level 1 and records the three events numbered here; Notices reads the chat
// texts out of them. A second fixture builds on it for the npcview word and its test window. Many
// words flip a switch or leave a global set, so the order of lines inside a test matters.
constexpr INT BuilderChatLineEvent = 540;
constexpr INT BuilderTextPageEvent = 1210;
constexpr INT BuilderEnvironmentEvent = 9250;
}

class ClientBuilderCommandsTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // The scene is built on Engine, so the base SetUp has to run first.
        Scene = std::make_unique<FTargetingScene>(Engine);
        // Level 1 lets the line run at all; the authority test overrides it per case.
        Scene->Player.BuilderLevel = 1;
        // Tests that look at another event add it themselves, as the HDR one does with 5050.
        Recorder.Listen({BuilderChatLineEvent, BuilderTextPageEvent, BuilderEnvironmentEvent});
    }
    void TearDown() override
    {
        // Released before the base TearDown, in the reverse order of SetUp.
        Scene.reset();
        // The item table is global, so rows set by the amount limit test would otherwise remain
        // for later tests.
        GQvItemData->Clear();
        HandlerTest::TearDown();
    }

    // The notices shown in chat, in order.
    TArray<FString> Notices() const
    {
        TArray<FString> Shown;
        // Keeps the text of each line and leaves out the event's other parameters.
        for (const FString& Param : Recorder.Params(BuilderChatLineEvent))
            Shown.AddItem(ChatParam(Param, TEXT("Msg")));
        return Shown;
    }

    std::unique_ptr<FTargetingScene> Scene;
};

TEST_F(ClientBuilderCommandsTest, OnlyABuilderMayUseTheLineAndLevelNineOnlyForTheFrameRate)
{
    // The rows depend on each other, because HidePet flips a global switch. The fourth row turns
    // it on and the fifth turns it off again, which also shows that case is ignored. A refused row
    // must leave it untouched, and level 9 is refused here just like level 0. An empty line is not
    // taken even from a builder.
    const struct
    {
        INT Authority;
        const TCHAR* Line;
        INT bTaken;
        UBOOL bPetHidden;
    } Cases[] = {
        {0, TEXT("HidePet"), 0, 0},
        {9, TEXT("HidePet"), 0, 0},
        {1, TEXT(""), 0, 0},
        {1, TEXT("HidePet"), 1, 1},
        {1, TEXT("hidepet"), 1, 0},
    };
    for (const auto& Case : Cases)
    {
        Scene->Player.BuilderLevel = Case.Authority;
        EXPECT_EQ(Console->ExecuteClientBuilderCommand(Case.Line), Case.bTaken) << Utf8(Case.Line);
        EXPECT_EQ(GQvHidePet, Case.bPetHidden) << Case.Authority << Utf8(Case.Line);
    }
}

TEST_F(ClientBuilderCommandsTest, TheBuilderCommandsAndTheAliasesComeFirst)
{
    // Collects the address that help launches, so it can be counted.
    FLaunchURLCapture Launched;
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("help")), 1);
    EXPECT_EQ(Launched.URLs().Num(), 1);
    // This Hangul word is an alias: it reaches the server as a use_skill command with its numbers
    // filled in.
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("\uBD80\uD65C")), 1);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestBuilderCommand use_skill 2049 1")}));
}

TEST_F(ClientBuilderCommandsTest, TheRecallListIsShownAndItsLinesRunAgain)
{
    // With nothing stored, the heading and the usage line are still shown.
    Console->ExecuteClientBuilderCommand(TEXT("re"));
    EXPECT_TEXT_EQ(Notices(), Lines({TEXT("SYS: Client Builder Command History."), TEXT("SYS: ///re commandNo")}));

    Console->AddToReCommandList(TEXT("HidePet"));
    Console->AddToReCommandList(TEXT("ReloadUI"));
    // Drops the notices of the empty list, so that only the second listing is compared.
    Recorder.Clear();
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("re")), 1);
    EXPECT_TEXT_EQ(Notices(), Lines({TEXT("SYS: Client Builder Command History."), TEXT("SYS: 1 : HidePet"),
                                     TEXT("SYS: 2 : ReloadUI"), TEXT("SYS: ///re commandNo")}));
    // Entries are numbered from 1 in the order they were added, so this runs HidePet and turns the
    // switch on.
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("re 1")), 1);
    EXPECT_EQ(GQvHidePet, 1);
    // Zero, a number far past the end and the one just past the two entries are taken but run
    // nothing. Had any of them run HidePet, the switch would have flipped back to 0.
    for (const TCHAR* Ignored : {TEXT("re 0"), TEXT("re 9"), TEXT("re 3")})
        EXPECT_EQ(Console->ExecuteClientBuilderCommand(Ignored), 1) << Utf8(Ignored);
    EXPECT_EQ(GQvHidePet, 1);
}

// Some words do their work and pass the rest of the line on instead of ending it.
TEST_F(ClientBuilderCommandsTest, AContinuingWordLetsTheRestOfTheLineGoOn)
{
    // The capture switch is taken and the words after it still run on the rest of the line.
    Console->ExecuteClientBuilderCommand(TEXT("TextCapture OFF refreshsocket"));
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RefreshSocket")}));
    Console->ExecuteClientBuilderCommand(TEXT("ChangePetMode method=3"));
    EXPECT_EQ(GQvPetitionMethod, 3);

    // In the editor the word sends no environment event; the same word sends one as soon as the
    // flag is off.
    GIsEditor = 1;
    Console->ExecuteClientBuilderCommand(TEXT("EnvTest"));
    EXPECT_EQ(Recorder.Count(BuilderEnvironmentEvent), 0);
    // The flag is global and has to be put back before the second half of the test.
    GIsEditor = 0;
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("EnvTest")), 1);
    EXPECT_EQ(Recorder.Count(BuilderEnvironmentEvent), 1);
}

TEST_F(ClientBuilderCommandsTest, ALineNoWordEndsGoesWholeToTheViewportWhoseAnswerIsReturned)
{
    UViewport* Viewport = Engine.GetFirstViewport();
    // Emptied so that the final comparison holds only the lines sent by this test.
    Viewport->Commands.Empty();
    // The viewport answers 0 for a line listed here, which lets the test tell its answer from that
    // of the builder line.
    Viewport->UnknownCommands.AddItem(TEXT("ChangePetMode method=3"));
    // The word sets the petition method and the line still goes on, so the 0 returned is the
    // viewport's and does not mean that nothing happened.
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("ChangePetMode method=3")), 0);
    EXPECT_EQ(GQvPetitionMethod, 3);
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("stat fps")), 1);
    // A word that ends the line keeps it from the viewport.
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("HidePet")), 1);
    EXPECT_TEXT_EQ(Viewport->Commands, Lines({TEXT("ChangePetMode method=3"), TEXT("stat fps")}));
}

TEST_F(ClientBuilderCommandsTest, ATextPageNameStaysInTheTextFolder)
{
    // A null Path marks a name that must open no page: one that climbs out with "..", one that
    // starts at the root, and one with a drive letter. The server type chooses the folder, so the
    // same file name gives two different paths.
    const struct
    {
        INT ServerType;
        const TCHAR* Line;
        const TCHAR* Path;
    } Cases[] = {
        {0, TEXT("loadqvtext help.htm"), TEXT("..\\qvtext\\help.htm")},
        {2, TEXT("loadqvtext help.htm"), TEXT("..\\qvtext_Vintrel\\help.htm")},
        {0, TEXT("loadqvtext ..\\..\\secret.htm"), nullptr},
        {0, TEXT("loadqvtext /etc/passwd"), nullptr},
        {0, TEXT("loadqvtext C:secret.htm"), nullptr},
    };
    for (const auto& Case : Cases)
    {
        GQvServerType = Case.ServerType;
        Recorder.Clear();
        // A refused name still counts as taken, so the line is not tried any further.
        EXPECT_EQ(Console->ExecuteClientBuilderCommand(Case.Line), 1) << Utf8(Case.Line);
        const TArray<FString> Opened = Recorder.Params(BuilderTextPageEvent);
        if (!Case.Path)
        {
            // Without a page event there is no path to compare, so the case ends here.
            EXPECT_EQ(Opened.Num(), 0) << Utf8(Case.Line);
            continue;
        }
        ASSERT_EQ(Opened.Num(), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(ChatParam(Opened[0], TEXT("FilePath")), Case.Path);
    }
}

TEST_F(ClientBuilderCommandsTest, ThePositionOfTheTargetAndItsDistance)
{
    Scene->Select(&Scene->Other);
    // A quarter turn in Unreal's rotation units, where 65536 is a full circle. The notice prints
    // the raw number, not degrees.
    Scene->OtherPawn.Rotation.Yaw = 16384;
    // The Hangul word asks for a position; with a target selected, the target's place and its
    // distance are given.
    Console->ExecuteClientBuilderCommand(TEXT("\uC704\uCE58"));
    EXPECT_TEXT_EQ(Notices(), Lines({TEXT("SYS: ClientPos [110, 20, 30] dist[100]"), TEXT("SYS: dir[16384] mydir[0]")}));
}

TEST_F(ClientBuilderCommandsTest, TheHostsConsoleWords)
{
    EXPECT_EQ(Console->ExecutionConsole(TEXT("SetState GamingState")), 1);
    EXPECT_EQ(Console->ExecutionConsole(TEXT("GameActivate Off")), 1);
    // An unknown line gives 0, so the caller can tell it was not handled.
    EXPECT_EQ(Console->ExecutionConsole(TEXT("Something else")), 0);
}

TEST_F(ClientBuilderCommandsTest, ItemAmountsAreLimitedByConsumeType)
{
    FQvItemDataBase Counted;
    Counted.ItemKind = QVITEM_Etc;
    Counted.ConsumeType = 2;
    GQvItemData->SetItemData(1, Counted);
    // Copied from the first item so that only the consume type differs, which leaves that as the
    // sole cause of the different limits.
    FQvItemDataBase Amount = Counted;
    Amount.ConsumeType = 3;
    GQvItemData->SetItemData(2, Amount);
    const struct
    {
        INT ClassID;
        // 64 bits wide, as 5000000000 does not fit into 32.
        SQWORD Amount;
        // Each limit is tested at its last allowed amount and one above: 1000000 for consume type
        // 2 and 2000000000 for type 3. Class 3 has no item row, so no limit applies to it.
        INT bAllowed;
    } Cases[] = {
        {1, 1000000, 1}, {1, 1000001, 0}, {2, 2000000000, 1}, {2, 2000000001, 0}, {3, 5000000000LL, 1},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Console->CheckItemLimit(Case.ClassID, Case.Amount), Case.bAllowed) << Case.Amount;
}

// Exports two macros and reads them back, comparing the requests that the import sends to make
// them again.
TEST_F(ClientBuilderCommandsTest, MacrosExportedToAFileAreMadeAgainFromIt)
{
    MacroRecord Buffs(1);
    Buffs.Name = TEXT("Buffs");
    Buffs.Description = TEXT("all buffs");
    Buffs.IconWord = 3;
    // Twelve entries pass; the broken file in the next test claims thirteen.
    Buffs.EntryCount = 12;
    for (INT Index = 0; Index < 12; ++Index)
        Buffs.Entries[Index] = MacroRecordEntry{Index + 1, NCMacroItem::KindSkill, 1000 + Index, 0, FString()};
    MacroRecord Rest(2);
    Rest.Name = TEXT("Resting");
    Rest.IconWord = 5;
    Rest.EntryCount = 3;
    // One entry of each remaining kind. In the requests a skill has kind 1, a command 3, a
    // shortcut 4 and an item 5.
    Rest.Entries[0] = MacroRecordEntry{1, NCMacroItem::KindCommand, 0, 0, TEXT("/sit")};
    Rest.Entries[1] = MacroRecordEntry{2, NCMacroItem::KindShortcut, 2, 7, FString()};
    Rest.Entries[2] = MacroRecordEntry{3, NCMacroItem::KindItem, 4411, 0, FString()};
    Console->GetDataManager()->MacroAdd(Buffs);
    Console->GetDataManager()->MacroAdd(Rest);

    // Everything after the word is the file name, including the space.
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("macro_export my macro")), 1);
    ASSERT_TRUE(std::filesystem::exists(TempFolder / "my macro.qvmac"));
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("macro_import my macro")), 1);
    const TArray<FString> Made = Requests();
    ASSERT_EQ(Made.Num(), 2);
    // The leading 0 stands where the record's own id, 1, might be expected. The icon text is cut
    // to four letters of the name, so "Buffs" gives "Buff". Only the first two of the twelve
    // entries are spelled out, so just the beginning is compared.
    const FString FirstMacro = TEXT("RequestMakeMacro 0|Buffs|all buffs|Buff|3|12|1|1|1000|0||2|1|1001|0||");
    EXPECT_TEXT_EQ(Made[0].Left(FirstMacro.Len()), FirstMacro);
    // The shortcut keeps its 2 and 7, but the item entry comes back with 0 in place of 4411.
    EXPECT_TEXT_EQ(Made[1], TEXT("RequestMakeMacro 0|Resting||Rest|5|3|1|3|0|0|/sit|2|4|2|7||3|5|0|0|"));
}

TEST_F(ClientBuilderCommandsTest, AMacroFileOutsideTheFolderOrBrokenMakesNoMacro)
{
    {
        FArchive* Broken = GFileManager->CreateFileWriter(TEXT("broken.qvmac"));
        ASSERT_NE(Broken, nullptr);
        INT Count = 1;
        FString Name = TEXT("Big");
        INT Icon = 0;
        // One more than the twelve commands a macro holds, so the file must be refused by its
        // count; no commands follow it.
        INT Commands = 13;
        *Broken << Count << Name << Name << Name << Icon << Commands;
        // Closed and deleted before the import, so that the whole file is written when it is read.
        Broken->Close();
        delete Broken;
    }
    // A bad count, a path out of the folder when reading, no name, and a path out of the folder
    // when writing. Each line is taken, and together they must give four notices and no request.
    for (const TCHAR* Line : {TEXT("macro_import broken"), TEXT("macro_import ../broken"), TEXT("macro_import"),
                              TEXT("macro_export ../out")})
        EXPECT_EQ(Console->ExecuteClientBuilderCommand(Line), 1) << Utf8(Line);
    EXPECT_TEXT_EQ(Requests(), Lines({}));
    EXPECT_EQ(Notices().Num(), 4);
}

TEST_F(ClientBuilderCommandsTest, AnUnknownDefaultFontIsReported)
{
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("SetFont NoSuchFont")), 1);
    EXPECT_TEXT_EQ(Notices(), Lines({TEXT("SetFont Failed : NoSuchFont")}));
}

TEST_F(ClientBuilderCommandsTest, TheFlashHitTestSwitchesAndSaysItsState)
{
    GFxUIManager* Flash = GFxUIManager::GetObjPtr();
    // The word flips the state, so the expected Off and then On below hold only if the test starts
    // with it on.
    ASSERT_EQ(Flash->IsHitTestEnabled(), 1);
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("gfx hittest")), 1);
    EXPECT_EQ(Flash->IsHitTestEnabled(), 0);
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("gfx hittest")), 1);
    EXPECT_EQ(Flash->IsHitTestEnabled(), 1);
    const TArray<FString> Shown = Notices();
    ASSERT_EQ(Shown.Num(), 2);
    for (INT Index = 0; Index < 2; ++Index)
    {
        TArray<TextLinkInfo> Pieces;
        // The notice is built from separate pieces; parsing it gives the sentence and the state as
        // two titles.
        TextLinkInfo::ParseTextLinks(Shown[Index], Pieces);
        ASSERT_EQ(Pieces.Num(), 2);
        EXPECT_TEXT_EQ(Pieces[0].Title, TEXT("GFx HitTest is now "));
        EXPECT_TEXT_EQ(Pieces[1].Title, Index == 0 ? TEXT("Off") : TEXT("On"));
    }
}

TEST_F(ClientBuilderCommandsTest, TheDebugWindowWordsShowClearAndToggleTheDevelopersWindows)
{
    FNativeWindows& Native = Console->GetConsole()->GetNativeWindows();
    NCXMLDebugWnd* Script = Native.XMLDebugWnd;
    NCGFxDebugWnd* Flash = Native.GFxDebugWnd;
    ASSERT_NE(Script, nullptr);
    ASSERT_NE(Flash, nullptr);
    // Gives the list a row, so that an empty list after "clear" proves something.
    Console->PrintMsgUIDebugWnd(TEXT("line"), 0, 0);
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("UIDebug")), 1);
    EXPECT_TRUE(Script->IsShowWindow(0));
    // With "clear" the word empties the list and leaves the window shown, where the Flash window's
    // plain word would toggle.
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("UIDebug clear")), 1);
    EXPECT_EQ(Script->GetDebugListBox()->GetRowCount(), 0);
    EXPECT_TRUE(Script->IsShowWindow(0));

    // A global flag, set here so that the first toggle is known to turn it on.
    GGFxDebugEnable = 0;
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("gfxdebug")), 1);
    EXPECT_TRUE(Flash->IsShowWindow(0));
    EXPECT_EQ(GGFxDebugEnable, 1);
    // The window and the flag go off together, as they came on.
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("gfxdebug")), 1);
    EXPECT_FALSE(Flash->IsShowWindow(0));
    EXPECT_EQ(GGFxDebugEnable, 0);
    Console->PrintMsgGFxDebugWnd(TEXT("line"), 1);
    // Clearing does not bring up a hidden window.
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("gfxdebug clear")), 1);
    EXPECT_EQ(Flash->GetDebugListBox()->GetRowCount(), 0);
    EXPECT_FALSE(Flash->IsShowWindow(0));
    // A report on a movie turns the debugging on.
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("gfxdebug getvar=NoMovie")), 1);
    EXPECT_EQ(GGFxDebugEnable, 1);
    EXPECT_TRUE(Flash->IsShowWindow(0));
    GGFxDebugEnable = 0;

    // Without the windows the words are taken and do nothing.
    Console->GetConsole()->UnRegisterChildWindow(Script->GetHandle());
    Console->GetConsole()->UnRegisterChildWindow(Flash->GetHandle());
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("UIDebug")), 1);
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("gfxdebug")), 1);
    // The flag stays off too: without its window the word does not switch the debugging on.
    EXPECT_EQ(GGFxDebugEnable, 0);
}

TEST_F(ClientBuilderCommandsTest, TheHDRWordReportsTheEnginesToneMappingAndTheGodRaysSwitch)
{
    Engine.bUseHDR = 1;
    UPostEffEnvManager* PostEffects = UPostEffEnvManager::GetObjPtr();
    // These values have exact binary forms, so the floats read back from the event can be compared
    // with ==.
    PostEffects->FinalCoef = 1.5f;
    PostEffects->GrayLum = 0.25f;
    PostEffects->ClampMin = 0.f;
    PostEffects->ClampMax = 4.f;
    Recorder.Listen({5050});
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("HDR")), 1);
    ASSERT_EQ(Recorder.Params(5050).Num(), 1);
    const NCParam Param(Recorder.Params(5050)[0]);
    INT UseHDR = 0;
    FLOAT FinalCoef = 0.f, ClampMax = 0.f;
    // GetValue tells whether the key was present, so a missing key is not mistaken for a value.
    EXPECT_TRUE(Param.GetValue(TEXT("UseHDR"), UseHDR) && UseHDR == 1);
    EXPECT_TRUE(Param.GetValue(TEXT("FinalCoef"), FinalCoef) && FinalCoef == 1.5f);
    EXPECT_TRUE(Param.GetValue(TEXT("ClampMax"), ClampMax) && ClampMax == 4.f);

    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("GodRayOn")), 1);
    EXPECT_EQ(Engine.bGodRay, 1);
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("GodRayOff")), 1);
    EXPECT_EQ(Engine.bGodRay, 0);
}

// Adds three named NPCs to the game data for the npcview word, and a way to reach its window.
// TestWindow gives null unless there is exactly one window in the list, so a second one opened by
// mistake fails the tests.
class NpcViewWordTest : public ClientBuilderCommandsTest
{
protected:
    void SetUp() override
    {
        ClientBuilderCommandsTest::SetUp();
        for (const INT NpcID : {7, 8, 9})
            GQvGameData->SetNpcData(NpcID, FQvNpcData(FString::Printf(TEXT("Npc%d"), NpcID)));
    }
    NCCharacterViewportWnd* TestWindow() const
    {
        const TArray<NCCharacterViewportWnd*>& List = Console->GetNPCViewportList();
        return List.Num() == 1 ? List[0] : nullptr;
    }
};

TEST_F(NpcViewWordTest, AnIdShowsTheNpcInOneTestWindow)
{
    EXPECT_EQ(Console->ExecuteClientBuilderCommand(TEXT("npcview id=7 w=200")), 1);
    NCCharacterViewportWnd* Window = TestWindow();
    ASSERT_NE(Window, nullptr);
    EXPECT_TEXT_EQ(Window->GetWindowName(), TEXT("NPCViewTest"));
    EXPECT_EQ(Window->GetWindowRect().Width, 200.f);
    // The line gave only the width; the height still has to come out as 316.
    EXPECT_EQ(Window->GetWindowRect().Height, 316.f);
    EXPECT_EQ(Window->GetNpcID(), 7);
    EXPECT_EQ(Window->GetDragRotationRate(), 300);
    EXPECT_TRUE(Window->IsShowWindow(0));

    Console->ExecuteClientBuilderCommand(TEXT("npcview id=8"));
    // A second id must change the existing window instead of opening another.
    EXPECT_EQ(TestWindow(), Window);
    EXPECT_EQ(Window->GetNpcID(), 8);
    // A line without an id or sub-command hides and shows the window.
    Console->ExecuteClientBuilderCommand(TEXT("npcview"));
    EXPECT_FALSE(Window->IsShowWindow(0));
    Console->ExecuteClientBuilderCommand(TEXT("npcview"));
    EXPECT_TRUE(Window->IsShowWindow(0));
}

TEST_F(NpcViewWordTest, SubCommandsAdjustTheWindowAndPrintItsValues)
{
    Console->ExecuteClientBuilderCommand(TEXT("npcview id=7"));
    NCCharacterViewportWnd* Window = TestWindow();
    ASSERT_NE(Window, nullptr);
    // The rows build on each other, each starting from the values the previous one left. A plus or
    // minus moves x and y by 1, s by 0.1, r by 1000 and d by 100, so "s-" takes 1.50 to 1.40.
    // "reset" restores x, y, s and d but leaves r at 1100.
    const struct
    {
        const TCHAR* Line;
        const TCHAR* Printed;
    } Cases[] = {
        {TEXT("x=5"), TEXT("x=5 y=-6 s=1.00 r=34000 d=250")},  {TEXT("x+"), TEXT("x=6 y=-6 s=1.00 r=34000 d=250")},
        {TEXT("y-"), TEXT("x=6 y=-7 s=1.00 r=34000 d=250")},   {TEXT("s=1.5"), TEXT("x=6 y=-7 s=1.50 r=34000 d=250")},
        {TEXT("s-"), TEXT("x=6 y=-7 s=1.40 r=34000 d=250")},   {TEXT("r=100"), TEXT("x=6 y=-7 s=1.40 r=100 d=250")},
        {TEXT("r+"), TEXT("x=6 y=-7 s=1.40 r=1100 d=250")}, {TEXT("d=400"), TEXT("x=6 y=-7 s=1.40 r=1100 d=400")},
        {TEXT("d-"), TEXT("x=6 y=-7 s=1.40 r=1100 d=300")}, {TEXT("reset"), TEXT("x=-2 y=-6 s=1.00 r=1100 d=250")},
    };
    for (const auto& Case : Cases)
    {
        // Leaves only the line printed for this case to be compared.
        Recorder.Clear();
        Console->ExecuteClientBuilderCommand(*(FString(TEXT("npcview ")) + Case.Line));
        Console->ExecuteClientBuilderCommand(TEXT("npcview print"));
        EXPECT_TEXT_EQ(Notices(), Lines({*(FString(TEXT("NPCView : id(7) ")) + Case.Printed)})) << Utf8(Case.Line);
        EXPECT_TRUE(Window->IsShowWindow(0)) << Utf8(Case.Line);
    }
    Console->ExecuteClientBuilderCommand(TEXT("npcview autoattack"));
    EXPECT_TRUE(Window->GetAutoAttacking());
}

// "next" walks the test list of NPCs round and round, whatever the game data holds.
TEST_F(NpcViewWordTest, NextWalksTheTestListRoundAndRound)
{
    // The fixture's game data holds just 7, 8 and 9, so the walk must not depend on these ids
    // being there.
    const INT Ids[] = {23812, 23815, 23384, 23385, 23510, 23511, 23512};
    constexpr INT Count = static_cast<INT>(std::size(Ids));
    Console->ExecuteClientBuilderCommand(TEXT("npcview next"));
    ASSERT_NE(TestWindow(), nullptr);
    // The first place is looked up, not assumed, so the test passes wherever the walk begins.
    const INT* Found = std::find(std::begin(Ids), std::end(Ids), TestWindow()->GetNpcID());
    ASSERT_NE(Found, std::end(Ids));
    INT Place = static_cast<INT>(Found - Ids);
    // Eight steps over seven ids, so the walk passes the end of the list from any starting place.
    for (INT Step = 0; Step <= Count; ++Step)
    {
        Console->ExecuteClientBuilderCommand(TEXT("npcview next"));
        // After place 6 the remainder gives 0, the first id again.
        Place = (Place + 1) % Count;
        EXPECT_EQ(TestWindow()->GetNpcID(), Ids[Place]) << Step;
    }
}
