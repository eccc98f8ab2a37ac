// The Flash head display: the frame's characters handed to the movie sixteen at a time, and each
// drawn from its cell of the movie's 4 x 4 texture.
#include "NamePlateTest.h"

#include "Canvas.h"
#include "ExactText.h"
#include "Flash/GFxFlashObj.h"
#include "GFxMovie.h"
#include "SceneNode.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

using Scaleform::GFx::Value;

// Fixture for the Flash head display. Frame queues characters and runs the reserved pass, Counts
// tells how many characters each event handed to the movie, and Tiles lists what was drawn from
// its texture.
class FlashHeadDisplayTest : public FNamePlateFolderTest
{
protected:
    void SetUp() override
    {
        FNamePlateFolderTest::SetUp();
        // A 512 x 256 movie that keeps the "Count" of every "onEvent".
        Scaleform::GFx::RegisterMovieProgram("heads", [](Scaleform::GFx::Movie& New) {
            New.SetFrameSize(512.f, 256.f);
            New.Root().SetMember("log", New.CreateArray());
            New.DefineFunction("onEvent", [](Scaleform::GFx::Movie& Self, const Value* Args, UINT, Value*) {
                Value Count, Log;
                Args[0].GetMember("Count", &Count);
                Self.Root().GetMember("log", &Log);
                Log.PushBack(Value(Count.GetInt()));
                return true;
            });
        });
        WriteMovie("ArenaHeadDisplay", "heads");
        GIsDaDerIzive = 1;
        GQvServerType = 3;
    }
    void TearDown() override
    {
        // The characters point to a pawn inside the scene, so they go before the base class takes
        // its own things down.
        Characters.clear();
        FNamePlateFolderTest::TearDown();
    }

    // Characters in a row 500 units ahead of the camera, one plate each, then the reserved pass.
    void Frame(INT Count)
    {
        // The list grows on demand and is kept between frames, so repeated frames reuse the same
        // characters. Each is held by pointer, which keeps its address when the vector grows.
        while (static_cast<INT>(Characters.size()) < Count)
        {
            auto Added = std::make_unique<User>();
            Added->ID = 300 + static_cast<INT>(Characters.size());
            Added->Name = TEXT("Orc");
            Added->Pawn = &Scene->OtherPawn;
            Characters.push_back(std::move(Added));
        }
        FCameraSceneNode Camera(Engine.GetFirstViewport(), FVector{0.f, 0.f, 0.f}, FRotator{}, 90.f);
        // Opens the frame's reservations. The DrawTargetName calls then reserve plates, and
        // DrawReservedTargetName draws them together at the end.
        Console->ReadyForReservedTargetName();
        for (INT Index = 0; Index < Count; ++Index)
        {
            DWORD NameColor = 0xFFFFFFFF, NickColor = 0xFFFFFFFF;
            Console->DrawTargetName(&Camera, &RenderInterface, FVector{500.f, 10.f * Index, 0.f}, NameColor,
                                    Characters[Index].get(), 0, 0, NickColor);
        }
        // Cleared right before the reserved pass, so that what Tiles and the render calls show
        // comes from that pass alone.
        Canvas()->ClearCalls();
        RenderInterface.Calls.Empty();
        Console->DrawReservedTargetName(&Camera, &RenderInterface);
    }

    // Reading also empties the log, so a second call gives just the events since the first. The
    // Flash object must exist by then.
    TArray<INT> Counts()
    {
        TArray<INT> Found;
        GFxFlashObj* Flash = Plates()->GetGFxHeadDisplayFlash();
        Value Log;
        Flash->GetMovie()->Root().GetMember("log", &Log);
        for (INT Index = 0; Index < Log.GetArraySize(); ++Index)
        {
            Value Count;
            Log.GetElement(Index, &Count);
            Found.AddItem(Count.GetInt());
        }
        Flash->GetMovie()->Root().SetMember("log", Flash->GetMovie()->CreateArray());
        return Found;
    }

    // The pointers refer to the canvas's recorded calls and last until the next Frame clears them.
    TArray<const FCanvasCall*> Tiles() const
    {
        TArray<const FCanvasCall*> Found;
        for (const FCanvasCall& Call : Calls())
        {
            if (Call.Op == COP_DrawTileFloat)
                Found.AddItem(&Call);
        }
        return Found;
    }

    std::vector<std::unique_ptr<User>> Characters;
    FRenderInterface RenderInterface;
};

TEST_F(FlashHeadDisplayTest, SeventeenCharactersTakeTwoBatches)
{
    Frame(17);
    EXPECT_EQ(Counts(), (TArray<INT>{16, 1}));
    const TArray<const FCanvasCall*> Drawn = Tiles();
    ASSERT_EQ(Drawn.Num(), 17);
    // Cell 5 of the 512 x 256 texture: column 1, row 1, 128 x 64, centred 20 pixels above.
    const FCanvasCall& Cell5 = *Drawn[5];
    EXPECT_EQ(Cell5.U, 128.f);
    EXPECT_EQ(Cell5.V, 64.f);
    EXPECT_EQ(Cell5.UL, 128.f);
    EXPECT_EQ(Cell5.VL, 64.f);
    EXPECT_EQ(Cell5.Width, 128.f);
    EXPECT_EQ(Cell5.Height, 64.f);
    // Character 16 is the first of the second batch, so it uses cell 0 again, at the texture's top
    // left corner. Its height on screen still equals that of character 5, since the cell affects
    // the source and not the place.
    const FCanvasCall& Last = *Drawn[16];
    EXPECT_EQ(Last.U, 0.f);
    EXPECT_EQ(Last.V, 0.f);
    EXPECT_EQ(Cell5.Y, Last.Y);
}

TEST_F(FlashHeadDisplayTest, ModesByCase)
{
    // An event, a render and a tile are switched separately: mode 4 skips the event, mode 5 does
    // nothing but send it, mode 6 skips the render, and mode 7 skips the tile. Modes 0 and 8 do
    // all three.
    struct FCase
    {
        INT Mode;
        UBOOL bInvoked, bRendered;
        INT Tiles;
    } const Cases[] = {
        {0, 1, 1, 1}, {4, 0, 1, 1}, {5, 1, 0, 0}, {6, 1, 0, 1}, {7, 1, 1, 0}, {8, 1, 1, 1},
    };
    for (const FCase& Case : Cases)
    {
        // A frame in mode 0 comes first, so that the movie is in place whatever the tested mode
        // does; Counts then throws its event away.
        GQvRenderGFxHeadDisplay = 0;
        Frame(1);
        Counts();
        GQvRenderGFxHeadDisplay = Case.Mode;
        Frame(1);
        EXPECT_EQ(Counts().Num(), Case.bInvoked ? 1 : 0) << "mode " << Case.Mode;
        EXPECT_EQ(RenderInterface.Calls.FindItemIndex(TEXT("Begin")) != INDEX_NONE, Case.bRendered) << "mode " << Case.Mode;
        EXPECT_EQ(Tiles().Num(), Case.Tiles) << "mode " << Case.Mode;
    }
    // The last case was mode 8, whose single tile is the full 512 wide instead of a 128 wide cell.
    EXPECT_EQ(Tiles()[0]->Width, 512.f);
}

TEST_F(FlashHeadDisplayTest, TheLayoutPassRunsInMode2OnServerType3)
{
    GQvRenderGFxHeadDisplay = 2;
    Frame(3);
    // No event reaches the movie in this mode, with the server type 3 that SetUp chose.
    EXPECT_EQ(Counts().Num(), 0);
}
