// Chat balloons: the balloon records' states, the frame's depth layers, and what the balloon movie
// is told per layer.
#include "NamePlateTest.h"

#include "ExactText.h"
#include "Flash/GFxFlashObj.h"
#include "Flash/GFxUIManager.h"
#include "GFxMovie.h"
#include "Overlays/HeadDisplayChatBox.h"
#include "Chat/NCChatManager.h"

#include <filesystem>
#include <unistd.h>
#include <fstream>

using namespace HeadDisplay;
using namespace HeadDisplay::ChatBox;
using Scaleform::GFx::Value;

// Fixture that puts a scripted movie in the place of the balloon movie, drives whole frames
// through the ChatBoxManager and reads back what the movie was told. Tests that use MovieLog write
// their movie before the first frame, because the log lives inside that movie.
class ChatBalloonTest : public FNamePlateFolderTest
{
protected:
    // The balloon movie: each "onEvent" is kept as "DISTANCE CREATED UPDATED" (the ids of the
    // entries, comma-separated).
    void WriteBalloonMovie()
    {
        Scaleform::GFx::RegisterMovieProgram("balloons", [](Scaleform::GFx::Movie& New) {
            // The log hangs on the movie's root, where both the event handler and MovieLog can
            // find it by name.
            New.Root().SetMember("log", New.CreateArray());
            New.DefineFunction("onEvent", [](Scaleform::GFx::Movie& Self, const Value* Args, UINT Count, Value*) {
                // The event's data object is the last argument, whatever comes before it, hence
                // Count - 1.
                Value Distance, Created, Updated, Log;
                Args[Count - 1].GetMember("distance", &Distance);
                Args[Count - 1].GetMember("createObj", &Created);
                Args[Count - 1].GetMember("updateObj", &Updated);
                // Joins the ids of one list. An empty list becomes "-", so that a log line keeps
                // its three columns.
                auto Ids = [](const Value& List)
                {
                    FString Text;
                    for (INT Index = 0; Index < List.GetArraySize(); ++Index)
                    {
                        Value Entry, ID;
                        List.GetElement(Index, &Entry);
                        Entry.GetMember("bID", &ID);
                        // The comma goes in front of every entry but the first: ids 7 and 8 give
                        // "7,8".
                        Text += FString::Printf(Index ? TEXT(",%g") : TEXT("%g"), ID.GetNumber());
                    }
                    return Text.IsEmpty() ? FString(TEXT("-")) : Text;
                };
                Self.Root().GetMember("log", &Log);
                const FString Line = FString::Printf(TEXT("%g %s %s"), Distance.GetNumber(), *Ids(Created), *Ids(Updated));
                // Log refers to the movie's own array, so the line pushed here is what MovieLog
                // later finds.
                Log.PushBack(Value(*Line));
                return true;
            });
        });
        WriteMovie("speechBubbles", "balloons");
    }

    // Gives every line since the movie was loaded, as nothing here empties the log between frames.
    // Without a Flash object the list is empty.
    TArray<FString> MovieLog()
    {
        TArray<FString> Lines;
        GFxFlashObj* Flash = Balloons().GetChatBoxFlash();
        if (!Flash)
            return Lines;
        Value Log;
        Flash->GetMovie()->Root().GetMember("log", &Log);
        for (INT Index = 0; Index < Log.GetArraySize(); ++Index)
        {
            Value Line;
            Log.GetElement(Index, &Line);
            Lines.AddItem(Line.GetStringW());
        }
        return Lines;
    }

    static ChatBoxManager& Balloons() { return Plates()->GetChatBoxes(); }

    // One frame: the plates take part in the split, then each (depth, id) gets its balloon.
    void Frame(std::initializer_list<std::pair<FLOAT, INT>> Plates)
    {
        // Sized up front, so that no record moves in memory after Setup has been given it. The
        // parameter hides the fixture's Plates() in this body; the manager is reached through
        // Balloons() instead.
        std::vector<FPlateRecord> Records(Plates.size());
        INT Index = 0;
        for (const auto& [Depth, ID] : Plates)
        {
            Records[Index].InitializeActor(ScreenLocation{0.f, 0.f, Depth}, 0);
            Balloons().Setup(Records[Index++]);
        }
        // Begin needs the depths of all plates to place the layer borders, so every Setup comes
        // before it. The layer lookups, Draw and Update then belong between Begin and End.
        Balloons().Begin(Canvas(), nullptr);
        for (const auto& [Depth, ID] : Plates)
        {
            // The same layer goes to Draw and into the description, so the balloon is filed under
            // the layer it is drawn in.
            const INT Layer = Balloons().ScopeChatBoxLocation(Depth);
            Balloons().Draw(Layer, Depth);
            Description Balloon;
            Balloon.ID = ID;
            Balloon.Layer = Layer;
            Balloons().Update(Balloon);
        }
        Balloons().End();
    }

};

TEST_F(ChatBalloonTest, TheStateMachineByCase)
{
    // The first eight cases move the state; the last six are events that the state does not take
    // and that leave it as it was. A balloon goes from New to Updated, ages at the frame's end,
    // and returns to Updated if it is updated again. Otherwise the next frame end makes it Stale,
    // Unregister makes it Empty, and Reuse makes it New.
    struct FCase
    {
        INT Event, From, To;
    } const Cases[] = {
        {CE_Register, CS_New, CS_Updated},    {CE_Update, CS_Aged, CS_Updated},     {CE_FrameEnd, CS_Updated, CS_Aged},
        {CE_FrameEnd, CS_Changed, CS_Aged},   {CE_FrameEnd, CS_Aged, CS_Stale},     {CE_Change, CS_Updated, CS_Changed},
        {CE_Unregister, CS_Stale, CS_Empty},  {CE_Reuse, CS_Empty, CS_New},         {CE_Register, CS_Aged, CS_Aged},
        {CE_Update, CS_New, CS_New},          {CE_FrameEnd, CS_New, CS_New},        {CE_Change, CS_Aged, CS_Aged},
        {CE_Unregister, CS_Updated, CS_Updated}, {CE_Reuse, CS_Stale, CS_Stale},
    };
    for (const FCase& Case : Cases)
    {
        ChatBoxObject Record;
        // The state is set directly, so a case does not depend on the transitions that would lead
        // there.
        Record.State = Case.From;
        Record.Input(Case.Event);
        EXPECT_EQ(Record.State, Case.To) << "event " << Case.Event << " from " << Case.From;
    }
}

TEST_F(ChatBalloonTest, DepthLayersOfAFrame)
{
    // With plates at 10, 20 and 40 and no player in view, the first border is (10 + 40) / 2 = 25
    // and the second (25 + 40) / 2 = 32.5. A player in view replaces the first border with its own
    // depth: at 20 the second one is (20 + 40) / 2 = 30, at 35 it is 37.5. A depth equal to the
    // first border still counts as near, as the plate at 20 shows.
    struct FCase
    {
        const char* Name;
        FLOAT PlayerDepth;
        FLOAT NearMiddle, MiddleFar;
        INT LayerAt10, LayerAt20, LayerAt40;
    } const Cases[] = {
        {"without the player", -1.f, 25.f, 32.5f, LL_Near, LL_Near, LL_Far},
        {"the player at 20", 20.f, 20.f, 30.f, LL_Near, LL_Near, LL_Far},
        {"the player at 35", 35.f, 35.f, 37.5f, LL_Near, LL_Near, LL_Far},
    };
    for (const FCase& Case : Cases)
    {
        FPlateRecord Records[3];
        const FLOAT Depths[3] = {10.f, 20.f, 40.f};
        for (INT Index = 0; Index < 3; ++Index)
        {
            Records[Index].InitializeActor(ScreenLocation{0.f, 0.f, Depths[Index]}, 0);
            Balloons().Setup(Records[Index]);
        }
        FPlateRecord Player;
        Player.bPlayer = 1;
        // A depth of -1 takes the player out of the split, which is how the first case works.
        Player.InitializeActor(ScreenLocation{0.f, 0.f, Case.PlayerDepth}, 0);
        Balloons().Setup(Player);
        Balloons().Begin(Canvas(), nullptr);
        // The borders are read after Begin, which works them out from the plates set up before it.
        const ChatBoxManager::LayerDepth& Split = Balloons().GetLayerDepth();
        EXPECT_EQ(Split.Distance[LL_Middle], Case.NearMiddle) << Case.Name;
        EXPECT_EQ(Split.Distance[LL_Far], Case.MiddleFar) << Case.Name;
        EXPECT_EQ(Balloons().ScopeChatBoxLocation(10.f), Case.LayerAt10) << Case.Name;
        EXPECT_EQ(Balloons().ScopeChatBoxLocation(20.f), Case.LayerAt20) << Case.Name;
        EXPECT_EQ(Balloons().ScopeChatBoxLocation(40.f), Case.LayerAt40) << Case.Name;
        // A negative depth belongs to no layer at all.
        EXPECT_EQ(Balloons().ScopeChatBoxLocation(-0.5f), LL_None) << Case.Name;
        Balloons().End();
    }
}

TEST_F(ChatBalloonTest, EachLayerIsToldItsNewAndMovedBalloons)
{
    WriteBalloonMovie();
    // Frame 1: balloon 7 far (40), 8 near (10); frame 2: 7 has come near, 8 is gone; frame 3: 8
    // is back.
    Frame({{40.f, 7}, {10.f, 8}});
    // Balloon 7 was known in the far layer, yet the near layer is told to create it: a change of
    // layer counts as a new balloon there.
    Frame({{40.f, 9}, {10.f, 7}});
    Frame({{10.f, 8}});
    // Each line is the distance, the created ids and the updated ids. A new balloon appears in
    // both lists, and the far layer is 3 while the near one is 1.
    EXPECT_TEXT_EQ(MovieLog(), Lines({TEXT("3 7 7"), TEXT("1 8 8"), TEXT("3 9 9"), TEXT("1 7 7"), TEXT("1 8 8")}));
    // One balloon is live after the last frame, but three records remain, since a record outlasts
    // the balloon it was used for.
    EXPECT_EQ(Balloons().GetValidCount(), 1);
    EXPECT_EQ(Balloons().GetRecordCount(), 3);
}

TEST_F(ChatBalloonTest, ClearingEmptiesEveryLayerOfTheMovie)
{
    WriteBalloonMovie();
    Frame({{10.f, 7}});
    Plates()->NotifyClearedChatBox();
    const TArray<FString> Log = MovieLog();
    // One line comes from the frame and five from the clearing, one for each of the layers 0 to 4.
    // The count is asserted first because the lines are then read by index.
    ASSERT_EQ(Log.Num(), 6);
    EXPECT_TEXT_EQ(Log[5], TEXT("4 - -"));
    // The offset of 1 skips the line that balloon 7 left in the log.
    for (INT Layer = 0; Layer < 5; ++Layer)
        EXPECT_TEXT_EQ(Log[1 + Layer], FString::Printf(TEXT("%d - -"), Layer));
}

// Tearing the Flash windows down lets go of the balloon values first.
TEST_F(ChatBalloonTest, TheFlashTearDownReleasesTheBalloonValues)
{
    WriteBalloonMovie();
    Frame({{10.f, 7}});
    // Without this check the last one would also pass if no values had ever been held.
    ASSERT_TRUE(Balloons().HoldsGfxValues());
    GFxUIManager::GetObj()->DestroyAllWindows();
    EXPECT_FALSE(Balloons().HoldsGfxValues());
}

TEST_F(ChatBalloonTest, AChangedTextRegistersTheBalloonAnew)
{
    WriteBalloonMovie();
    Frame({{10.f, 7}});
    Plates()->NotifyChangedChatText(7);
    // The changed text drops the record at once, so the next frame creates the balloon again and
    // the log holds the same line twice.
    EXPECT_FALSE(Balloons().IsExist(7));
    Frame({{10.f, 7}});
    EXPECT_TEXT_EQ(MovieLog(), Lines({TEXT("1 7 7"), TEXT("1 7 7")}));
}

// A line that arrives while the balloons are Flash's tells them the speaker's text changed.
TEST_F(ChatBalloonTest, AnArrivingLineRegistersItsSpeakersFlashBalloonAnew)
{
    WriteBalloonMovie();
    NCXMLChatManager* Chat = Console->GetChatManager();
    // The speaker needs a balloon record before the first message arrives; otherwise neither check
    // below would tell anything.
    Frame({{10.f, FTargetingScene::OtherID}});
    // With the Flash balloons switched off, the message leaves the record alone; the same call
    // with them switched on drops it.
    Plates()->UseGFxChatBox(0);
    Chat->AddChatMessage(FTargetingScene::OtherID, TEXT("Brenna"), TEXT("hi"), 0, 0, -1, 0);
    EXPECT_TRUE(Balloons().IsExist(FTargetingScene::OtherID));
    Plates()->UseGFxChatBox(1);
    Chat->AddChatMessage(FTargetingScene::OtherID, TEXT("Brenna"), TEXT("hi again"), 0, 0, -1, 0);
    EXPECT_FALSE(Balloons().IsExist(FTargetingScene::OtherID));
}

// With the shop messages of matched stores only, a store's balloon shows its message only while
// the store's mark names its kind; an unmatched store gets the plain balloon, without text, and a
// store whose message matched nothing (mark -1) gets it turned off.
TEST_F(ChatBalloonTest, AStoreBalloonCarriesItsMessageOnlyWhenTheStoresMarkMatches)
{
    // The balloon movie keeps each new balloon as "ID BUBBLETYPE TEXT ENABLED" (whether it is
    // on comes with the balloon's update).
    Scaleform::GFx::RegisterMovieProgram("storeBalloons", [](Scaleform::GFx::Movie& New) {
        New.Root().SetMember("log", New.CreateArray());
        New.DefineFunction("onEvent", [](Scaleform::GFx::Movie& Self, const Value* Args, UINT Count, Value*) {
            Value Created, Updated, Log;
            Args[Count - 1].GetMember("createObj", &Created);
            Args[Count - 1].GetMember("updateObj", &Updated);
            Self.Root().GetMember("log", &Log);
            for (INT Index = 0; Index < Created.GetArraySize(); ++Index)
            {
                Value Entry, ID, Type, Text;
                Created.GetElement(Index, &Entry);
                Entry.GetMember("bID", &ID);
                Entry.GetMember("bubbleType", &Type);
                Entry.GetMember("TXT", &Text);
                // Stays "?" if no update carries this balloon's id, which keeps a missing update
                // apart from an Enable of 0.
                FString Enabled = TEXT("?");
                for (INT Other = 0; Other < Updated.GetArraySize(); ++Other)
                {
                    // Created and updated entries are separate lists, so they are matched by id
                    // and not by position.
                    Value Update, UpdateID, Enable;
                    Updated.GetElement(Other, &Update);
                    Update.GetMember("bID", &UpdateID);
                    Update.GetMember("Enable", &Enable);
                    if (UpdateID.GetNumber() == ID.GetNumber())
                        Enabled = FString::Printf(TEXT("%g"), Enable.GetNumber());
                }
                Log.PushBack(Value(*FString::Printf(TEXT("%g %g %s %s"), ID.GetNumber(), Type.GetNumber(),
                                                    Text.GetStringW(), *Enabled)));
            }
            return true;
        });
    });
    WriteMovie("speechBubbles", "storeBalloons");
    APawn Body;
    // Store mode 1 takes its message from slot 0 and mode 8 from slot 3, as the expected log
    // shows.
    Body.StoreMessages[0] = TEXT("Selling swords");
    Body.StoreMessages[3] = TEXT("All at once");
    User Seller;
    Seller.Pawn = &Body;
    FPlateRecord Plate;
    Plate.Target = &Seller;
    Plate.Condition.ChatBox = 1;
    // The value 1 asks for shop messages of matched stores only.
    GQvShowShopMsg = 1;
    // Mark 1 matches store mode 1, and mark 4 matches mode 8. Mark -1 turns the balloon off, while
    // mark 1 on mode 8 leaves a plain balloon that is on.
    const struct
    {
        SWORD StoreMode;
        INT StoreMark;
        // The balloon cell that shows for the store: "PrivateStoreMessageBox" 2 or "" 0.
        INT CellType;
    } Cases[] = {{1, 1, 2}, {1, -1, 0}, {8, 4, 2}, {8, 1, 0}};
    INT NextID = 0;
    for (const auto& Case : Cases)
    {
        // A new id for each case makes its balloon a new one; the movie logs created entries only,
        // so a repeated id could go unlogged.
        Seller.ID = ++NextID;
        Seller.StoreMode = Case.StoreMode;
        Seller.StoreMark = Case.StoreMark;
        // A layout of one row with one chat-box cell, so nothing but the balloon is laid out for
        // the plate.
        Layout Rows;
        Rows.AddRow(Row{{}, 0});
        Rows.AddCell(0, Cell{ET_ChatBox, Case.CellType});
        Plates()->MakeLayout(Rows);
        // One plate through the frame's balloon pass, as the sorted pass draws it.
        Plate.InitializeActor(ScreenLocation{200.f, 100.f, 10.f}, 0);
        Balloons().Setup(Plate);
        Balloons().Begin(Canvas(), nullptr);
        Balloons().Draw(Balloons().ScopeChatBoxLocation(10.f), 10.f);
        Plates()->DrawLayout(Canvas(), nullptr, Plate, 0);
        Balloons().End();
    }
    // The columns are id, bubble type, text and enabled. The two spaces in "2 0  0" enclose an
    // empty text.
    EXPECT_TEXT_EQ(MovieLog(), Lines({TEXT("1 3 Selling swords 1"), TEXT("2 0  0"), TEXT("3 6 All at once 1"),
                                      TEXT("4 0  1")}));
}
