// The Flash control: its movie's life in the engine's Flash player, the pointer in movie pixels,
// painting the movie's material and the movie's messages to the window's script.
#include "ControlsTest.h"

#include "Controls/NCFlashCtrl.h"
#include "FlashPlayer.h"
#include "Handles/UWindowHandle.h"

namespace
{
// Parameter block of the script function OnFlashCtrlMsg. SetUp registers its size and the lambda
// casts the raw block to it, so the order and types of the two fields must stay in step with what
// the control passes.
struct FFlashMsgParms
{
    UWindowHandle* Handle;
    FString Message;
};

// Each test gets a player that knows two movies and a script function that writes movie messages
// to the journal. Tests add controls with AddFlash, act on them, then compare the player's call
// log, the canvas or the journal with exact lines, so an extra call fails a test just as a lost
// one does.
class FlashCtrlTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        // The lambda captures nothing: it finds the sender through the handle in the block and
        // writes through Note. A null handle, or one without a window, is noted as "null" instead
        // of being followed.
        ControlsScriptClass()->DeclareScriptFunction(TEXT("OnFlashCtrlMsg"), sizeof(FFlashMsgParms),
                                                     [](UObject*, void* Parms) {
                                                         const auto& Msg = ParmsAs<FFlashMsgParms>(Parms);
                                                         NCWnd* Target = Msg.Handle ? Msg.Handle->GetTargetWnd() : nullptr;
                                                         Note(TEXT("OnFlashCtrlMsg ") +
                                                              (Target ? Target->GetWindowName() : FString(TEXT("null"))) +
                                                              TEXT(" ") + Msg.Message);
                                                     });
        ControlsTest::SetUp();
        // 24 frames of 800 x 600, twice the 400 x 300 of the control, so an unscaled pointer or
        // texture rectangle would show in the results.
        Player()->RegisterMovie(TEXT("Intro.swf"), FFlashMovieInfo{24, 800, 600}, FColor(0, 0, 255));
        // The final 1 gives a movie that opens but whose information cannot be read. Its frame
        // count of 1 differs from Intro's 24, which shows whether a failed read changed anything.
        Player()->RegisterMovie(TEXT("NoInfo.swf"), FFlashMovieInfo{1, 10, 10}, FColor(0, 0, 255), 1);
    }

    UFlashPlayer* Player() { return Engine.GetFlashPlayer(); }

    // A Flash control of 400 x 300 at (100, 50) under Parent (the root window when null).
    NCFlashCtrl* AddFlash(const TCHAR* File, NCWindowBase* Parent = nullptr)
    {
        auto* Flash = new NCFlashCtrl(File);
        NameAsLoaded(Flash, TEXT("Movie"), Parent);
        Flash->SetPosition(100.f, 50.f, 400.f, 300.f);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_NE((Parent ? Parent : Root())->RegisterChildWindow(Flash, NCWS_Shown), nullptr);
        return Flash;
    }
};
}

TEST_F(FlashCtrlTest, CreatingOpensTheMovieAndTheControlsCallsReachThePlayer)
{
    NCFlashCtrl* Flash = AddFlash(TEXT("Intro.swf"));
    EXPECT_EQ(Flash->GetMovieHandle(), 1);
    EXPECT_EQ(Flash->GetTotalFrameCnt(), 24);
    EXPECT_EQ(Flash->Play(), 1);
    EXPECT_EQ(Flash->GotoFrame(7), 1);
    EXPECT_EQ(Flash->GetCurrentFrame(), 7);
    EXPECT_EQ(Flash->Pause(), 1);
    EXPECT_EQ(Flash->Stop(), 1);
    // The map reaches the player flattened to Name=Ann after the function's name.
    FParamMap Params;
    Params.Set(TEXT("Name"), TEXT("Ann"));
    EXPECT_EQ(Flash->Invoke(TEXT("Greet"), Params), 1);
    RemoveWnd(Flash);
    // The log is read after RemoveWnd so that it includes the Close. Open and GetInfo come from
    // AddFlash; the lines between follow the calls above one for one.
    EXPECT_TEXT_EQ(Player()->GetCalls(),
                   Lines({TEXT("Open Intro.swf"), TEXT("GetInfo 1"), TEXT("Play 1"), TEXT("GotoFrame 1 7"),
                          TEXT("GetCurrentFrame 1"), TEXT("Pause 1"), TEXT("Stop 1"), TEXT("Invoke 1 Greet Name=Ann"),
                          TEXT("Close 1")}));
}

TEST_F(FlashCtrlTest, OpeningFailuresLeaveTheControlWithoutAMovieOrWithoutItsInformation)
{
    NCFlashCtrl* Flash = AddFlash(TEXT("Intro.swf"));
    // Drops the Open and GetInfo of the creation, so the next comparison sees the change of movie
    // alone.
    Player()->ClearCalls();
    // The old movie is closed before the new one is opened, so a failed opening cannot fall back
    // on it: the file name is empty and the handle 0.
    EXPECT_FALSE(Flash->SetFlashFile(TEXT("Missing.swf")));
    EXPECT_TRUE(Flash->GetFlashFile().IsEmpty());
    EXPECT_EQ(Flash->GetMovieHandle(), 0);
    EXPECT_TEXT_EQ(Player()->GetCalls(), Lines({TEXT("Close 1"), TEXT("Open Missing.swf")}));

    // Here opening works and reading the information fails. The result is false although the
    // handle is live, so false does not mean that no movie is open.
    EXPECT_FALSE(Flash->SetFlashFile(TEXT("NoInfo.swf")));
    EXPECT_TRUE(Player()->IsOpen(Flash->GetMovieHandle())) << "the movie stays open under its handle";
    EXPECT_EQ(Flash->GetTotalFrameCnt(), 24) << "the information of the last movie read";

    Engine.bHasFlashPlayer = 0;
    EXPECT_FALSE(Flash->SetFlashFile(TEXT("Intro.swf")));
    EXPECT_FALSE(Flash->InitFlash());
    // The player is back before the empty name is tried, so that failure is due to the name.
    Engine.bHasFlashPlayer = 1;
    EXPECT_FALSE(Flash->SetFlashFile(TEXT("")));
}

TEST_F(FlashCtrlTest, ThePointerReachesThePlayerInMoviePixelsOnlyWhileAMovieIsOpen)
{
    NCFlashCtrl* Flash = AddFlash(TEXT("Intro.swf"));
    Player()->ClearCalls();
    // The window's offset is taken off and the rest scaled: (300 - 100) * 800 / 400 = 400 and (200
    // - 50) * 600 / 300 = 300. The button calls carry no position, so the player relies on the
    // move before them.
    MoveTo(300, 200);
    Press(300, 200);
    Release(300, 200);
    EXPECT_TEXT_EQ(Player()->GetCalls(),
                   Lines({TEXT("MouseMove 400 300"), TEXT("MouseButton 0 1"), TEXT("MouseButton 0 0")}));

    Flash->SetFlashFile(TEXT("Missing.swf"));
    // The failed change logged a Close and an Open of its own, which must not count as pointer
    // calls.
    Player()->ClearCalls();
    MoveTo(310, 210);
    Press(310, 210);
    Release(310, 210);
    EXPECT_TEXT_EQ(Player()->GetCalls(), Lines({}));
}

TEST_F(FlashCtrlTest, PaintingStretchesTheMoviesMaterialOverTheWindow)
{
    NCFlashCtrl* Flash = AddFlash(TEXT("Intro.swf"));
    Canvas()->SetRasterize(1);
    // Each call paints afresh. The result points into the canvas's own list of calls, so read it
    // before painting again.
    auto MaterialTiles = [&] {
        Paint();
        TArray<const FCanvasCall*> Found;
        for (const FCanvasCall& Call : Canvas()->GetCalls())
        {
            if (Call.Op == COP_DrawMaterialTile)
                Found.AddItem(&Call);
        }
        return Found;
    };
    TArray<const FCanvasCall*> Tiles = MaterialTiles();
    ASSERT_EQ(Tiles.Num(), 1);
    EXPECT_EQ(Tiles[0]->Material, Player()->GetMaterial(Flash->GetMovieHandle()));
    EXPECT_EQ((NCRect{Tiles[0]->X, Tiles[0]->Y, Tiles[0]->Width, Tiles[0]->Height}),
              (NCRect{100.f, 50.f, 400.f, 300.f}));
    // The source rectangle is the whole movie in its own pixels, the target half that size each
    // way.
    EXPECT_EQ((NCRect{Tiles[0]->U, Tiles[0]->V, Tiles[0]->UL, Tiles[0]->VL}), (NCRect{0.f, 0.f, 800.f, 600.f}));
    EXPECT_EQ(Canvas()->GetImage().At(300, 200), FColor(0, 0, 255)) << "the player's rendering";

    Engine.bHasFlashPlayer = 0;
    EXPECT_EQ(MaterialTiles().Num(), 0);
    Engine.bHasFlashPlayer = 1;
}

TEST_F(FlashCtrlTest, AMovieMessageReachesTheScriptOnlyWhenTheWindowHasOne)
{
    // Both controls are named Movie and differ in their parent: Loose sits under the root window,
    // Inside under a frame with a script. The journal can therefore tell them apart by the message
    // text alone.
    NCFlashCtrl* Loose = AddFlash(TEXT("Intro.swf"));
    NCControlsTestFrame* Frame = AddFrame(TEXT("Frame"), NewScript(), 0.f, 0.f, 600.f, 400.f);
    NCFlashCtrl* Inside = AddFlash(TEXT("Intro.swf"), Frame);
    // Sending succeeds for both, so the loss of the first message shows in the journal and not in
    // the result. The script gets the text "done" but not the word "fscommand".
    EXPECT_TRUE(Player()->SendMovieMessage(Loose->GetMovieHandle(), TEXT("fscommand"), TEXT("lost")));
    EXPECT_TRUE(Player()->SendMovieMessage(Inside->GetMovieHandle(), TEXT("fscommand"), TEXT("done")));
    EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnFlashCtrlMsg Movie done")}));
}
