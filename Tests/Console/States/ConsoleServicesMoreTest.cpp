/*
 * These tests call console services and check the effect where it lands: chat events, the flash
 * option window, the first viewport, the device and resolution notices, the joypad helpers, the
 * key bindings and the quest switch. The fixture supplies Console and Engine, and the results are
 * read back as recorded events, audio calls, viewport commands, canvas calls or data manager
 * fields. Where events are checked, Listen names their ids before the service is called.
 * Recordings that earlier work may have touched are cleared first, so exact comparisons count only
 * the calls under test.
 */
#include "StatesTest.h"
#include "PlayerPawn.h"

#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCDataManager.h"
#include "Window/NCParam.h"

#include <iterator>

namespace
{
// The same id has to be given to Listen and to the reader, EventParams or EventCount.
constexpr INT KeyMappingReceived = 692;
constexpr INT QuestOn = 1820;
constexpr INT QuestOff = 1830;
constexpr INT ResolutionChanged = 2900;
}

class ConsoleServicesMoreTest : public StatesTest
{
protected:
    FQvWorldView& World() { return *Engine.GetWorldView(); }
};

TEST_F(ConsoleServicesMoreTest, StyledPiecesArePrintedAsOneSystemLine)
{
    Listen({ChatMessage});
    EXPECT_EQ(Console->AddStyledMessage(TEXT("3DArrow : "), 1, 0xFFB09B79, 1), 0);
    // Each call returns the index of the piece it added. The second kind is counted like the
    // others and takes index 1, but its text does not appear in the expected line.
    EXPECT_EQ(Console->AddStyledMessage(TEXT("hidden "), 2, 0xFFFFFFFF, 1), 1);
    EXPECT_EQ(Console->AddStyledMessage(TEXT("Target "), 3, 0xFFFFFF00, 1), 2);
    Console->PrintStyledMessage();
    // Printing cleared the pieces: a second print has no line to show.
    Console->PrintStyledMessage();
    // The coloured piece travels as a styled link in its colour, underlined by its flag.
    FString Line = TEXT("3DArrow : ");
    const FString Colored = StyledChatPiece(TEXT("Target "), 0xFFFFFF00, 1);
    // An array of exactly one line also proves that the second print raised no event.
    EXPECT_EQ(EventParams(ChatMessage), TArray<FString>{ChatSystemLine(Line + Colored)});
}

TEST_F(ConsoleServicesMoreTest, ClearedStyledPiecesAreNotPrinted)
{
    Listen({ChatMessage});
    Console->AddStyledMessage(TEXT("old"), 1, 0, 1);
    Console->ClearStyledMessage();
    // Index 0 again shows that clearing emptied the list instead of only hiding the old piece.
    EXPECT_EQ(Console->AddStyledMessage(TEXT("new"), 1, 0, 1), 0);
    Console->PrintStyledMessage();
    EXPECT_EQ(EventParams(ChatMessage), TArray<FString>{ChatSystemLine(TEXT("new"))});
}

TEST_F(ConsoleServicesMoreTest, TheFlashOptionWindowTogglesWithItsSounds)
{
    // No option window is registered yet, so the call must do nothing and play no sound.
    Console->ShowOptionWnd();
    EXPECT_EQ(Engine.GetAudioSubsystem()->GetCalls().Num(), 0);

    auto* Option = new (UObject::GetTransientPackage(), TEXT("OptionWnd"), GFxFlashWnd::ObjectFlags) GFxFlashWnd;
    ASSERT_NE(Console->GetConsole()->RegisterChildWindow(Option, 0), nullptr);
    // The call toggles on the window's present visibility, so it starts hidden to make the next
    // call open it.
    Option->HideWindow();
    Console->ShowOptionWnd();
    EXPECT_TRUE(Option->IsShowWindow(0));
    EXPECT_EQ(NCWindowBase::GetFocusedHandle(), Option->GetHandle());
    Console->ShowOptionWnd();
    EXPECT_FALSE(Option->IsShowWindow(0));

    // One sound for each toggle, in order. The first call, made without a window, adds none.
    const TArray<FString> Sounds = {TEXT("PlaySound itemsound.window_open 0"),
                                    TEXT("PlaySound itemsound.window_close 0")};
    EXPECT_EQ(Engine.GetAudioSubsystem()->GetCalls(), Sounds);
}

TEST_F(ConsoleServicesMoreTest, CommandsRunThroughTheFirstViewportsOwnExecution)
{
    UViewport* Viewport = Engine.GetFirstViewport();
    Viewport->Commands.Empty();
    Viewport->GetInput()->ClearCommands();
    // Fullscreen is on beforehand so that ENDFULLSCREEN has an effect to observe.
    Viewport->SetFullscreen(1);
    Viewport->UnknownCommands.AddItem(TEXT("nosuchcommand"));

    EXPECT_EQ(Console->PassCommandToUnreal(TEXT("stat fps")), 1);
    EXPECT_EQ(Console->PassCommandToUnreal(TEXT("ENDFULLSCREEN")), 1);
    EXPECT_FALSE(Viewport->IsFullscreen());
    // The viewport's answer is the call's: an unknown command is 0.
    EXPECT_EQ(Console->PassCommandToUnreal(TEXT("nosuchcommand")), 0);
    // The refused command is recorded too, because it reached the viewport before being answered
    // with 0.
    EXPECT_TEXT_EQ(Viewport->Commands, Lines({TEXT("stat fps"), TEXT("ENDFULLSCREEN"), TEXT("nosuchcommand")}));
    // The input object's own list stays empty, so the commands did not go through it.
    EXPECT_EQ(Viewport->GetInput()->GetCommands().Num(), 0);
}

TEST_F(ConsoleServicesMoreTest, DeviceAndResolutionChangesReachTheFlashUIAndTheScripts)
{
    Listen({ResolutionChanged});
    // Serves only as a non-null address to hand to the reset call.
    int DeviceParameters = 0;
    GFxUIManager* FlashUI = GFxUIManager::GetObj();
    ASSERT_TRUE(FlashUI->Init(Engine.GetClient()->GetRenderDevice()));
    Console->NotifyLostDevice();
    // Losing the device drops the state block, and the reset must create one again before the UI
    // is ready to display.
    EXPECT_EQ(FlashUI->GetStateBlock(), nullptr);
    EXPECT_EQ(Console->NotifyResetDevice(&DeviceParameters), 1);
    EXPECT_NE(FlashUI->GetStateBlock(), nullptr);
    EXPECT_TRUE(FlashUI->IsReadyToDisplay());

    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    Canvas->ClearCalls();
    Console->NotifyResolutionChanged(1280, 720);
    ASSERT_EQ(Canvas->GetCalls().Num(), 1);
    EXPECT_EQ(Canvas->GetCalls()[0].Op, COP_HandleResolutionChange);
    // The parameter text is compared whole, so width has to be added before height.
    NCParam Expected;
    Expected.AddParam(TEXT("NewWidth"), 1280);
    Expected.AddParam(TEXT("NewHeight"), 720);
    EXPECT_EQ(EventParams(ResolutionChanged), TArray<FString>{Expected.GetText()});
}

TEST_F(ConsoleServicesMoreTest, TheJoypadRadarIsKeptAsPlaceAndSize)
{
    // The arguments are two corners, while the stored rectangle is a place and a size: 110 - 10 =
    // 100 wide and 80 - 20 = 60 high.
    Console->SetJoypadRadar(10, 20, 110, 80);
    const NCConsole::FJoypadRadarRect& Radar = Console->GetConsole()->GetJoypadRadar();
    EXPECT_EQ(Radar.X, 10);
    EXPECT_EQ(Radar.Y, 20);
    EXPECT_EQ(Radar.Width, 100);
    EXPECT_EQ(Radar.Height, 60);
}

TEST_F(ConsoleServicesMoreTest, TheJoypadTargetMovesAlongTheHits)
{
    APawn Self;
    APawn Pawns[3];
    User Users[3];
    ULevel Level;
    for (INT Index = 0; Index < 3; ++Index)
    {
        // Hit index and object ID differ by one: hit 0 is ID 1, and hit 2 is ID 3.
        Pawns[Index].ObjectID = Index + 1;
        World().Users.Set(Index + 1, &Users[Index]);
        Level.Hits.AddItem(&Pawns[Index]);
    }
    SetPlayerPawn(Engine, &Self);
    World().Level = &Level;

    struct FCase
    {
        INT CurrentTargetID;
        INT Direction;
        INT ExpectedHit;
    };
    // Direction 1 steps forward and 0 steps back, both wrapping: from ID 3 forward to hit 0, from
    // ID 1 back to hit 2. No target (0) or one not among the hits (9) gives hit 0, and direction 7
    // from ID 2 gives the same hit as direction 0.
    const FCase Cases[] = {
        {0, 1, 0}, {2, 1, 2}, {3, 1, 0}, {2, 0, 0}, {1, 0, 2}, {2, 7, 0}, {9, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Console->GetJoypadTargetUser(12.7f, Case.CurrentTargetID, Case.Direction, 1, 2, 3, 4),
                  &Users[Case.ExpectedHit])
            << Case.CurrentTargetID << " " << Case.Direction;
    }
    ASSERT_EQ(Level.Queries.Num(), static_cast<INT>(std::size(Cases)));
    // The range is cut to a whole number, not rounded: 12.7 becomes 12.
    EXPECT_EQ(Level.Queries[0].Range, 12);
    EXPECT_EQ(Level.Queries[0].Aim[3], 4);

    // From here one requirement at a time is missing: the hits, then the player's pawn, then the
    // level. The others are put back in between, so each null result has a single cause.
    Level.Hits.Empty();
    EXPECT_EQ(Console->GetJoypadTargetUser(1.f, 0, 1, 0, 0, 0, 0), nullptr);
    Level.Hits.AddItem(&Pawns[0]);
    SetPlayerPawn(Engine, nullptr);
    EXPECT_EQ(Console->GetJoypadTargetUser(1.f, 0, 1, 0, 0, 0, 0), nullptr);
    SetPlayerPawn(Engine, &Self);
    World().Level = nullptr;
    EXPECT_EQ(Console->GetJoypadTargetUser(1.f, 0, 1, 0, 0, 0, 0), nullptr);
    // Self is a local, so the engine must not keep its address after the test.
    SetPlayerPawn(Engine, nullptr);
}

TEST_F(ConsoleServicesMoreTest, TheServersKeyBindingsAreAnnouncedOnlyWithData)
{
    Listen({KeyMappingReceived});
    const BYTE Data[] = {8, 0, 0, 0};
    // A null pointer with a size and a buffer with size 0 are both ignored, so only the third call
    // is counted.
    Console->ReceiveKeyMapping(nullptr, 4);
    Console->ReceiveKeyMapping(Data, 0);
    Console->ReceiveKeyMapping(Data, 4);
    EXPECT_EQ(EventCount(KeyMappingReceived), 1);
}

TEST_F(ConsoleServicesMoreTest, TheQuestSwitchSetsTheFlagAndDropsTheArrowWhenOff)
{
    Listen({QuestOn, QuestOff});
    NCDataManager* Data = Console->GetDataManager();
    ASSERT_NE(Data, nullptr);
    Console->SetQuestOn(5);
    // Any non-zero argument would do for on; 5 is stored as 1.
    EXPECT_EQ(Data->bQuestOn, 1);
    // A non-zero type is set by hand so that the reset to 0 can be seen.
    Data->Arrow3DTargetType = 4;
    Console->SetQuestOn(0);
    EXPECT_EQ(Data->bQuestOn, 0);
    EXPECT_EQ(Data->Arrow3DTargetType, 0);
    EXPECT_EQ(EventCount(QuestOn), 1);
    EXPECT_EQ(EventCount(QuestOff), 1);
}
