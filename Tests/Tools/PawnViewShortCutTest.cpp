// The pawn viewer's shortcut bar (slots from ".\Qv.ini" in keyboard order, clicks and the console
// command running a slot's command) and its animation list (playing the clicked row's animation on
// the player's pawn, and back to the wait animation).
#include "ViewerTest.h"

#include "Canvas.h"
#include "Input.h"
#include "Texture.h"
#include "Tools/NCPawnViewCharacterSelectList.h"
#include "Tools/NCPawnViewShortCutWnd.h"
#include "Window/NCGDevice.h"

#include <cstring>

// Slots 0, 1 and 9 get a command, and each lacks something different: 0 has neither name nor icon,
// 1 is complete, 9 has a name that is too long and an icon that cannot be found. The other slots
// stay empty.
class PawnViewShortCutTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        // The root window makes the bar as the console starts: its settings must be there first.
        const char* Settings = "[QvPawnViewer]\n"
                               "ShortcutCommand0=slot zero\n"
                               "ShortcutCommand1=slot one\n"
                               "ShortcutName1=One\n"
                               "ShortcutIcon1=Default.WhiteTexture\n"
                               "ShortcutCommand9=slot nine\n"
                               "ShortcutIcon9=QvUI.ShortcutWnd.Missing\n"
                               "ShortcutName9=AVeryLongSlotNameIndeed\n";
        GConfig->LoadFileFromBuffer(TEXT(".\\Qv.ini"), Settings, static_cast<INT>(std::strlen(Settings)));
        ViewerTest::SetUp();
    }
    void TearDown() override
    {
        // GConfig outlives the fixture, so the slots are replaced here to keep them from other
        // tests.
        GConfig->LoadFileFromBuffer(TEXT(".\\Qv.ini"), "", 0);
        ViewerTest::TearDown();
    }
    NCPawnView_ShortCutWnd* Bar() const
    {
        return Cast<NCPawnView_ShortCutWnd>(Console->GetConsole()->GetNativeWindows().PawnViewShortCutWnd);
    }
    // A click at a point relative to the bar's corner.
    void ClickAt(INT X, INT Y)
    {
        const NCRect Rect = Bar()->GetWindowRect();
        const INT ScreenX = static_cast<INT>(Rect.X) + X;
        const INT ScreenY = static_cast<INT>(Rect.Y) + Y;
        // Packs the point as a mouse message does, x in the low 16 bits and y above them. The mask
        // keeps x from spilling into y.
        Bar()->OnLButtonDown(0, static_cast<LPARAM>((ScreenX & 0xFFFF) | (ScreenY << 16)));
    }
    // The commands the engine and the first viewport were offered since the last look.
    TArray<FString> TakeOffered()
    {
        // Lists the engine's commands first and the viewport's after them, so the result shows who
        // was offered what, but not how the two were interleaved.
        TArray<FString> Offered;
        for (const FString& Command : Engine.ExecCommands)
            Offered.AddItem(TEXT("engine ") + Command);
        for (const FString& Command : Engine.GetFirstViewport()->Commands)
            Offered.AddItem(TEXT("viewport ") + Command);
        // Both logs are emptied so that the next call returns just what came after this one.
        Engine.ExecCommands.Empty();
        Engine.GetFirstViewport()->Commands.Empty();
        return Offered;
    }
};

// The 16-character name field includes the terminator, so 15 characters survive:
// AVeryLongSlotNameIndeed becomes AVeryLongSlotNa. A slot without settings reads as an empty
// command, not as an error.
TEST_F(PawnViewShortCutTest, SettingsAreReadIntoTheSlotsAtCreation)
{
    ASSERT_NE(Bar(), nullptr);
    EXPECT_TEXT_EQ(FString(Bar()->GetCommand(1)), TEXT("slot one"));
    EXPECT_TEXT_EQ(FString(Bar()->GetSlotName(1)), TEXT("One"));
    // Names are cut to their 16-character field.
    EXPECT_TEXT_EQ(FString(Bar()->GetSlotName(9)), TEXT("AVeryLongSlotNa"));
    EXPECT_TEXT_EQ(FString(Bar()->GetCommand(2)), TEXT(""));
    ASSERT_NE(Bar()->GetIcon(1), nullptr);
    EXPECT_TEXT_EQ(Bar()->GetIcon(1)->GetName(), TEXT("Default.WhiteTexture"));
    // A missing texture and a missing icon setting both end as a null icon, so code that draws the
    // bar has to expect null.
    EXPECT_EQ(Bar()->GetIcon(9), nullptr);
    EXPECT_EQ(Bar()->GetIcon(0), nullptr);
}

// A position is 33 pixels wide and high and the next begins 37 further on: position p covers x
// from 31 + 37p to 63 + 37p, and y from 6 to 38. Keyboard order puts slot 1 first and slot 0 last,
// so slot 9 starts at 31 + 37 * 8 = 327 and slot 0 at 31 + 37 * 9 = 364.
TEST_F(PawnViewShortCutTest, AClickRunsTheCommandOfTheSlotShownThere)
{
    const struct
    {
        INT X, Y;
        // Null means that the click must offer nothing to anyone.
        const TCHAR* Command;
    } Cases[] = {
        {31, 6, TEXT("slot one")},  // the leftmost position shows slot 1
        {63, 38, TEXT("slot one")}, // its far corner still counts
        {64, 20, nullptr},          // between two positions
        {67, 20, nullptr},
        {40, 5, nullptr},  // above the slots
        {40, 39, nullptr}, // below them
        {68, 20, nullptr}, // slot 2 has no command
        {31 + 37 * 8, 20, TEXT("slot nine")},
        {364, 20, TEXT("slot zero")}, // the rightmost position shows slot 0
        {396, 38, TEXT("slot zero")},
        {397, 20, nullptr},
    };
    ASSERT_NE(Bar(), nullptr);
    // Drops whatever was offered before the first click, so that the first case is compared with
    // its own commands alone.
    TakeOffered();
    for (const auto& Case : Cases)
    {
        ClickAt(Case.X, Case.Y);
        // The engine does not know these commands, so each goes on to the viewport and appears
        // twice.
        const TArray<FString> Expected = Case.Command ? TArray<FString>{FString(TEXT("engine ")) + Case.Command,
                                                                        FString(TEXT("viewport ")) + Case.Command}
                                                      : TArray<FString>();
        EXPECT_TEXT_EQ(TakeOffered(), Expected) << Case.X << "," << Case.Y;
    }
}

TEST_F(PawnViewShortCutTest, ACommandGoesOnlyAsFarAsTheFirstThatHandlesIt)
{
    User Player;
    // The player is registered under id 77 with a builder level, and the world view and the pawn
    // carry the same id, so that the builder commands are open to the shortcut below.
    Player.BuilderLevel = 1;
    Engine.GetWorldView()->Users.Set(77, &Player);
    Engine.GetWorldView()->PlayerID = 77;
    PlayerPawn.ObjectID = 77;
    UInput* Input = Engine.GetFirstViewport()->GetInput();

    // Once the engine handles the command the viewport is not asked, so a single line is left.
    Engine.KnownExecCommands.AddItem(TEXT("slot zero"));
    Bar()->Shortcut(0);
    EXPECT_TEXT_EQ(TakeOffered(), Lines({TEXT("engine slot zero")}));

    // Nobody before the builder commands knows it: no builder word takes it, so they pass it on
    // to the viewport once more.
    Engine.KnownExecCommands.Empty();
    // Now the viewport refuses it as well. The command falls through to the builder step, which
    // hands it to the viewport a second time, hence three lines.
    Engine.GetFirstViewport()->UnknownCommands.AddItem(TEXT("slot zero"));
    Bar()->Shortcut(0);
    EXPECT_TEXT_EQ(TakeOffered(),
                   Lines({TEXT("engine slot zero"), TEXT("viewport slot zero"), TEXT("viewport slot zero")}));

    // A click never reaches the builder commands.
    Engine.GetFirstViewport()->UnknownCommands.AddItem(TEXT("slot one"));
    // The point (40, 20) lies in the leftmost position, x 31 to 63, which is slot 1.
    ClickAt(40, 20);
    EXPECT_TEXT_EQ(TakeOffered(), Lines({TEXT("engine slot one"), TEXT("viewport slot one")}));
    EXPECT_EQ(Input->GetCommands().Num(), 0);
    // Player is a local of this test, so the world view must let go of its address before the test
    // returns.
    Engine.GetWorldView()->Users.Empty();
}

// A number outside 0 to 9 runs nothing. Neither does a line without a number: it must not fall
// back to slot 0, which has a command here and would show up.
TEST_F(PawnViewShortCutTest, TheConsoleCommandRunsTheSlotOfItsNumber)
{
    const struct
    {
        const TCHAR* Line;
        const TCHAR* Command;
    } Cases[] = {
        {TEXT("PawnViewerShortcut 0"), TEXT("slot zero")},
        {TEXT("PawnViewerShortcut 9"), TEXT("slot nine")},
        {TEXT("PawnViewerShortcut 12"), nullptr},
        {TEXT("PawnViewerShortcut -1"), nullptr},
        {TEXT("PawnViewerShortcut"), nullptr},
    };
    TakeOffered();
    for (const auto& Case : Cases)
    {
        Console->ExecuteShortcutCommand(Case.Line, 0, 0.0);
        const TArray<FString> Expected = Case.Command ? TArray<FString>{FString(TEXT("engine ")) + Case.Command,
                                                                        FString(TEXT("viewport ")) + Case.Command}
                                                      : TArray<FString>();
        EXPECT_TEXT_EQ(TakeOffered(), Expected) << Utf8(FString(Case.Line));
    }
}

TEST_F(PawnViewShortCutTest, SlotsAreDrawnInKeyboardOrder)
{
    UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
    // The test reads the recorded canvas calls, so no pixels are needed.
    Canvas->SetRasterize(0);
    Canvas->ClearCalls();
    auto* Device = new NCGDevice;
    // The device draws to the registered canvas, so registering must come before OnPaint, and
    // unregistering before the delete.
    Device->RegisterDevice(Canvas);
    Bar()->OnPaint(Device);
    Device->UnRegisterDevice();
    delete Device;

    const NCRect Rect = Bar()->GetWindowRect();
    TArray<FString> Texts;
    for (const FCanvasCall& Call : Canvas->GetCalls())
    {
        // Takes the bar's corner off, so the expected positions hold wherever the bar is placed.
        if (Call.Op == COP_DrawText)
            Texts.AddItem(FString::Printf(TEXT("%s %g %g"), *Call.Text, Call.X - Rect.X, Call.Y - Rect.Y));
    }
    // Names start at the top left corner of their position, at the same x of 31 and 327 that the
    // click test uses. Slot 0 has a command but no name and so draws no text.
    EXPECT_TEXT_EQ(Texts, Lines({TEXT("One 31 6"), TEXT("AVeryLongSlotNa 327 6")}));
}

class PawnViewAnimationListTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        List = AddToolPage(new NCPawnView_CharacterSelect_List);
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use List
        // without checking it.
        ASSERT_NE(List, nullptr);
        List->AddAnimation(TEXT("Run"), 0xFFFFFFFF, TEXT("Run"));
        List->AddAnimation(TEXT("Jump"), 0xFFFFFFFF, TEXT("Jump"));
        List->AddString(TEXT("No animation"), 0xFFFFFFFF, 0);
        // A speed other than 1 tells the two kinds of play apart: a chosen animation takes the
        // pawn's 1.5, the wait animation runs at 1.
        PlayerPawn.AnimSpeed = 1.5f;
    }
    void LeftClickRow(INT Row)
    {
        const NCRect Rect = List->GetWindowRect();
        const INT X = static_cast<INT>(Rect.X) + 5;
        // Aims 5 pixels inside the row, counted from the top of the window, so it hits the right
        // row only while the list is not scrolled.
        const INT Y = static_cast<INT>(Rect.Y) + NCListBox::RowHeight * Row + 5;
        List->OnLButtonDown(0, static_cast<LPARAM>(X | (Y << 16)));
    }
    // The pawn's plays since the last look, with its two marks after them.
    FString TakePlays()
    {
        // The calls are emptied after reading but the two flags are not reset, so the marks show
        // the pawn's present state, not what changed since the last look.
        FString Text;
        for (const FString& Call : PlayerPawn.Calls)
            Text += Call + TEXT("; ");
        PlayerPawn.Calls.Empty();
        return Text + FString::Printf(TEXT("chosen %d wait %d"), (PlayerPawn.AnimStateFlags & 0x40) ? 1 : 0,
                                      (PlayerPawn.WaitFlags & 0x1) ? 1 : 0);
    }

    NCPawnView_CharacterSelect_List* List = nullptr;
};

TEST_F(PawnViewAnimationListTest, RightClicksPlayTheClickedRowAndThenTheWaitAnimationInTurn)
{
    EXPECT_EQ(List->GetMaxRow(), 500);
    // With no row selected yet, a right click has nothing to play.
    List->OnRButtonDown(0, 0);
    EXPECT_TEXT_EQ(TakePlays(), TEXT("chosen 0 wait 0"));

    LeftClickRow(1);
    List->OnRButtonDown(0, 0);
    EXPECT_TEXT_EQ(TakePlays(), TEXT("PlayAnimation 0 Jump 1.500 0.000 0 1 0; chosen 1 wait 0"));
    // The same row again swaps to the looped wait animation, and the two marks change places; a
    // third click brings Jump back.
    List->OnRButtonDown(0, 0);
    EXPECT_TEXT_EQ(TakePlays(), TEXT("PlayAnimation 0 Wait 1.000 0.000 1 0 0; chosen 0 wait 1"));
    List->OnRButtonDown(0, 0);
    EXPECT_TEXT_EQ(TakePlays(), TEXT("PlayAnimation 0 Jump 1.500 0.000 0 1 0; chosen 1 wait 0"));

    // Another row plays at once, looped on a double click.
    LeftClickRow(0);
    // Jump is still playing here. Since row 0 is not the played row, Run starts without a turn of
    // the wait animation, and the loop argument is 1 instead of 0.
    List->OnLButtonDblClick(0, 0);
    EXPECT_TEXT_EQ(TakePlays(), TEXT("PlayAnimation 0 Run 1.500 0.000 1 1 0; chosen 1 wait 0"));
    EXPECT_EQ(List->GetPlayedRow(), 0);
}

TEST_F(PawnViewAnimationListTest, NothingPlaysWithoutAnAnimationOrAPawn)
{
    // Row 2 was added as plain text without an animation.
    LeftClickRow(2);
    List->OnRButtonDown(0, 0);
    EXPECT_TEXT_EQ(TakePlays(), TEXT("chosen 0 wait 0"));

    LeftClickRow(0);
    // The selected row has an animation this time, so the missing pawn alone must stop the play.
    // PlayerPawn is the fixture's own object and can still be read afterwards.
    RemovePlayer();
    List->OnLButtonDblClick(0, 0);
    EXPECT_TEXT_EQ(TakePlays(), TEXT("chosen 0 wait 0"));
    // A play that did not happen must not be remembered, or the next click on that row would count
    // as its second.
    EXPECT_EQ(List->GetPlayedRow(), -1);
}
