// The camera modes with the UI states they switch to, fishing with its Flash events and the
// equipped lure, the replay's end and the text dialogs, and the console side of the viewers:
// their item list by tab and their windows made anew.
#include "../HandlerTest.h"

#include "FlashParams.h"
#include "Controls/NCModalessDialogBox.h"
#include "Flash/GFxUIManager.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/WorldEventIDs.h"
#include "ItemData.h"
#include "PlayerController.h"
#include "Tools/NCPawnViewerWnd.h"
#include "Viewport.h"
#include "Window/NCConsole.h"

#include <functional>
#include <string>
#include <vector>

// Runs the console's camera, fishing, dialog and viewer operations against the test engine and
// checks the UI state, events and windows that result. Camera operations go through Run, which
// moves the tick on before each call, and their outcome is read back with ExpectUIState. Flash
// events are cut out of a shared log by comparing its counter before and after a call. Item tests
// first write rows into the global item table with SetItem and then ask the console. Tests may
// leave a controller in the viewport or the scene flag set, so TearDown clears both before the
// base teardown.
class CameraModesTest : public HandlerTest
{
protected:
    void TearDown() override
    {
        // A test's controller is a local of the test body and is already gone here, so the
        // viewport must drop its pointer before the base teardown runs.
        Engine.GetFirstViewport()->Actor = nullptr;
        Engine.bPlayingScene = 0;
        HandlerTest::TearDown();
    }

    // Runs the camera operation a frame after the last one: the UI state changes once a frame.
    void Run(void (NConsoleWnd::*Operation)())
    {
        ++GTicks;
        std::invoke(Operation, Console);
    }

    void ExpectUIState(const TCHAR* Name, const char* Case)
    {
        // The expected name is put into capitals here, so the tables can keep the mixed-case
        // spelling of the states.
        EXPECT_TEXT_EQ(Console->GetUIState(), FString(Name).Caps()) << Case;
    }

    // The Flash object events raised by the call, each as "ID {member=value ...}".
    template <typename TCall>
    std::vector<std::string> FlashObjectsOf(TCall&& Call)
    {
        const GFxUIManager& Flash = *GFxUIManager::GetObj();
        const INT Before = Flash.GetValueEventCount();
        Call();
        const TArray<GFxUIManager::FValueEvent>& Recent = Flash.GetRecentValueEvents();
        std::vector<std::string> Raised;
        // The counter's growth tells how many entries at the end of the log belong to this call.
        // With 12 entries logged and the counter going from 40 to 41, the loop reads index 11
        // alone. The log must still hold all events of the call, or the start index would fall
        // below zero.
        for (INT Index = Recent.Num() - (Flash.GetValueEventCount() - Before); Index < Recent.Num(); ++Index)
            Raised.push_back(std::to_string(Recent[Index].EventID) + " " + DescribeFlashParams(Recent[Index].Params));
        return Raised;
    }

    // Names are derived from the class id, so class 200 gets Lure200.Mesh and Lure200.Tex and a
    // test can tell from a name which row was used. BodyPart and WeaponType are cut to a byte, so
    // they have to stay within 0 to 255.
    static void SetItem(INT ClassID, BYTE Kind, INT EtcItemType, INT BodyPart = 0, INT WeaponType = 0)
    {
        FQvItemDataBase Row;
        Row.ItemKind = Kind;
        Row.EtcItemType = EtcItemType;
        Row.BodyPart = static_cast<BYTE>(BodyPart);
        Row.WeaponType = static_cast<BYTE>(WeaponType);
        Row.MeshNames.AddItem(FString::Printf(TEXT("Lure%d.Mesh"), ClassID));
        // Texture names are a list of lists, so the one texture is wrapped in an inner list of its
        // own.
        Row.TexNames.AddItem(TArray<FString>{FString::Printf(TEXT("Lure%d.Tex"), ClassID)});
        GQvItemData->SetItemData(ClassID, Row);
    }
};

TEST_F(CameraModesTest, CameraModesSwitchToTheirStatesAndBackToTheGame)
{
    using FOperation = void (NConsoleWnd::*)();
    // The rows share one console and run in order. Several finish rows have no new start before
    // them, so a finish has to pick its state from the server type, login flag and arena state. On
    // server type 3, arena state 5 turns the special camera's end into ArenaBattleState, while the
    // GM camera's end stays with ArenaGamingState.
    const struct
    {
        const char* Case;
        FOperation Operation;
        INT ServerType;
        UBOOL bNetworkLogin;
        INT ArenaState;
        const TCHAR* State;
    } Cases[] = {
        {"special camera", &NConsoleWnd::StartSpecialCameraMode, 1, 1, 0, TEXT("SpecialCameraState")},
        {"special camera ends", &NConsoleWnd::FinishSpecialCameraMode, 1, 1, 0, TEXT("GamingState")},
        {"special camera ends in the arena", &NConsoleWnd::FinishSpecialCameraMode, 3, 1, 0, TEXT("ArenaGamingState")},
        {"special camera ends in an arena battle", &NConsoleWnd::FinishSpecialCameraMode, 3, 1, 5,
         TEXT("ArenaBattleState")},
        {"special camera ends without login", &NConsoleWnd::FinishSpecialCameraMode, 1, 0, 0, TEXT("PawnViewerState")},
        {"GM camera", &NConsoleWnd::StartGMCameraMode, 1, 1, 0, TEXT("GMCameraState")},
        {"GM camera ends", &NConsoleWnd::FinishGMCameraMode, 1, 1, 0, TEXT("GamingState")},
        {"GM camera ends in the arena", &NConsoleWnd::FinishGMCameraMode, 3, 1, 5, TEXT("ArenaGamingState")},
        {"NPC zoom", &NConsoleWnd::StartNpcZoomMode, 1, 1, 0, TEXT("NpcZoomCameraState")},
        {"NPC zoom ends in the arena", &NConsoleWnd::FinishNpcZoomMode, 3, 1, 0, TEXT("ArenaGamingState")},
    };
    for (const auto& Case : Cases)
    {
        // All three inputs are set for each row because they would otherwise carry over from the
        // row before.
        GQvServerType = Case.ServerType;
        GIsDaDerIzive = Case.bNetworkLogin;
        Console->SetArenaState(Case.ArenaState);
        Run(Case.Operation);
        ExpectUIState(Case.State, Case.Case);
    }
}

TEST_F(CameraModesTest, ASpecialCameraEndingDuringASceneKeepsItsState)
{
    // The last expectation needs this flag: with it at 0, the table above has the finish lead to
    // PawnViewerState.
    GIsDaDerIzive = 1;
    Run(&NConsoleWnd::StartSpecialCameraMode);
    Engine.bPlayingScene = 1;
    Run(&NConsoleWnd::FinishSpecialCameraMode);
    ExpectUIState(TEXT("SpecialCameraState"), "scene playing");
    Engine.bPlayingScene = 0;
    // The finish is called a second time because the one made during the scene left the state
    // alone; clearing the scene flag is not relied on to complete it.
    Run(&NConsoleWnd::FinishSpecialCameraMode);
    ExpectUIState(TEXT("GamingState"), "scene over");
}

TEST_F(CameraModesTest, TheNpcZoomHoldsTheControllersZoomFlag)
{
    // Without a controller the state still changes.
    Run(&NConsoleWnd::StartNpcZoomMode);
    ExpectUIState(TEXT("NpcZoomCameraState"), "no controller");

    AQuorvanePlayerController Controller;
    // Starting from 0x800 shows that the other flags survive: the start adds bit 1 to make 0x801,
    // and the finish takes away that bit alone. From zero, an operation that overwrote the whole
    // field would go unnoticed.
    Controller.ControlFlags = 0x800;
    Engine.GetFirstViewport()->Actor = &Controller;
    // The zoom state is already current from the first start, so the flag has to be set even when
    // the UI state does not change.
    Run(&NConsoleWnd::StartNpcZoomMode);
    EXPECT_EQ(Controller.ControlFlags, 0x801u);
    Run(&NConsoleWnd::FinishNpcZoomMode);
    EXPECT_EQ(Controller.ControlFlags, 0x800u);
}

TEST_F(CameraModesTest, FishingRaisesItsFlashEventsByTheLowByte)
{
    // Value 1 has a low byte of 1 and raises 2471. Value 0x100 is not zero but its low byte is, so
    // it raises 2481; a test of the whole number would get that one wrong. Comparing whole lists
    // also shows that no second event is raised.
    EXPECT_EQ(FlashObjectsOf([&] { Play(TEXT("OnFishing"), {1}); }), std::vector<std::string>{"2471 {}"});
    EXPECT_EQ(FlashObjectsOf([&] { Play(TEXT("OnFishing"), {0x100}); }), std::vector<std::string>{"2481 {}"});
    EXPECT_EQ(FlashObjectsOf([&] { Play(TEXT("OnAutoFishAvailable"), {1}); }),
              std::vector<std::string>{"2490 {Available=true}"});
    EXPECT_EQ(FlashObjectsOf([&] { Play(TEXT("OnAutoFishAvailable"), {0x200}); }),
              std::vector<std::string>{"2490 {Available=false}"});
    // The auto-fish request passes its value as given.
    SendCases({
        {[](NConsoleWnd& C) { C.RequestAutoFish(1); }, TEXT("RequestAutoFish 1")},
        {[](NConsoleWnd& C) { C.RequestAutoFish(2); }, TEXT("RequestAutoFish 2")},
    });
}

TEST_F(CameraModesTest, TheLureIsTheFirstEquippedEtcItemOfTheLureType)
{
    SetItem(100, QVITEM_Etc, 15);
    SetItem(200, QVITEM_Etc, 16);
    SetItem(300, QVITEM_Etc, 16);
    NCInventoryManager& Inventory = *Console->GetInventoryManager();
    // Both names start out filled, so the check on an empty inventory can tell a call that resets
    // them to None from one that leaves them alone.
    FName Mesh(TEXT("Stale"));
    FName Texture(TEXT("Stale"));
    Console->GetFishLureFromInventory(Mesh, Texture);
    EXPECT_TRUE(Mesh.IsNone());
    EXPECT_TRUE(Texture.IsNone());

    // The first two must be passed over: 100 is an etc item of type 15, and 999 is given no row in
    // the item table. Both 200 and 300 have type 16, and the one equipped earlier wins.
    for (const INT ClassID : {100, 999, 200, 300})
    {
        ItemSlotRecord Item;
        // The server id differs from the class id, so looking up the row by the wrong one of the
        // two would miss it.
        Item.ServerID = ClassID + 1;
        Item.ClassID = ClassID;
        Inventory.AddEquipItem(Item);
    }
    Console->GetFishLureFromInventory(Mesh, Texture);
    EXPECT_TEXT_EQ(FString(*Mesh), FString(TEXT("Lure200.Mesh")));
    EXPECT_TEXT_EQ(FString(*Texture), FString(TEXT("Lure200.Tex")));
}

TEST_F(CameraModesTest, ThePawnViewerListsEveryItemWithItsTab)
{
    // A weapon goes to tab 5 and reports its weapon type, 7, as the slot. Armour reports its body
    // part as the slot and gets its tab from it: 32 gives tab 2, 34 gives tab 1, and 8 and 33
    // share tab 0. The etc item has body part 6 like the first armour, yet lands in tab 6 with
    // slot 0, so the body part does not count for it.
    const struct
    {
        INT ClassID;
        BYTE Kind;
        INT BodyPart;
        INT Tab;
        INT Slot;
    } Cases[] = {
        {1, QVITEM_Weapon, 0, 5, 7}, {2, QVITEM_Armor, 6, 4, 6},  {3, QVITEM_Armor, 7, 6, 7},
        {4, QVITEM_Armor, 8, 0, 8},  {5, QVITEM_Armor, 33, 0, 33}, {6, QVITEM_Armor, 32, 2, 32},
        {7, QVITEM_Armor, 34, 1, 34}, {8, QVITEM_Armor, 35, 3, 35}, {9, QVITEM_Etc, 6, 6, 0},
    };
    for (const auto& Case : Cases)
        SetItem(Case.ClassID, Case.Kind, 0, Case.BodyPart, 7);
    Recorder.Listen({PawnViewerItemEvent});
    Console->RequestLoadItemForPawnViewer();
    const TArray<FString> Items = Recorder.Params(PawnViewerItemEvent);
    // The loop below uses the item's index in the table, so a longer list must stop the test here.
    // The count also requires the item table to hold no rows but these, and the events to come in
    // the order of their ids.
    ASSERT_EQ(Items.Num(), static_cast<INT>(std::size(Cases)));
    for (INT Index = 0; Index < Items.Num(); ++Index)
    {
        const auto& Case = Cases[Index];
        EXPECT_EQ(appAtoi(*ChatParam(Items[Index], TEXT("classID"))), Case.ClassID);
        EXPECT_EQ(appAtoi(*ChatParam(Items[Index], TEXT("TabNum"))), Case.Tab) << Case.ClassID;
        EXPECT_EQ(appAtoi(*ChatParam(Items[Index], TEXT("slotBitType"))), Case.Slot) << Case.ClassID;
    }
}

TEST_F(CameraModesTest, TheReplayEndAndTheTextDialogsAskThePlayer)
{
    ListenMessages({1337});
    Recorder.Listen({ReplayQuitEvent, ObserverModeOffEvent, PathMapMessageEvent});
    Play(TEXT("ShowReplayQuitDialogBox"), {});
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("310"), TEXT("2460")}));
    NCModalessDialogBox* Box = Console->GetConsole()->GetModalessDialogBox(1);
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->GetDialogID(), 27);
    EXPECT_TEXT_EQ(Box->GetMessage(), FString(TEXT("message 1337")));

    // The text dialog takes over the box already fetched: its id goes from 27 to 63, and the same
    // pointer is read again.
    Play(TEXT("ShowTextMessageDialogBox"), {TEXT("The gate closes at dusk.")});
    EXPECT_EQ(Box->GetDialogID(), 63);
    EXPECT_TEXT_EQ(Box->GetMessage(), FString(TEXT("The gate closes at dusk.")));
    Play(TEXT("ShowTextMessageDialogBox"), {});
    EXPECT_TEXT_EQ(Box->GetMessage(), FString(TEXT("The gate closes at dusk."))) << "a message without its text";

    Play(TEXT("RequestPathMapAsMethod"), {TEXT("walk")});
    // A call without its text still raises 10010, just with no Message value, unlike the text
    // dialog, which keeps its old message.
    Play(TEXT("RequestPathMapAsMethod"), {});
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("10010 Message=|walk|"), TEXT("10010")}));
}

TEST_F(CameraModesTest, AReloadedViewerReplacesTheOldOneInTheRootWindow)
{
    NCConsole& Root = *Console->GetConsole();
    const struct
    {
        const char* Case;
        const TCHAR* Reload;
        // A pointer to a member names the viewer's slot, so both viewers pass through the same
        // checks.
        NCWnd* FNativeWindows::*Slot;
        FLOAT Width;
        FLOAT Height;
    } Cases[] = {
        {"pawn viewer", TEXT("ReloadPawnViewer"), &FNativeWindows::PawnViewerWnd, 290.f, 630.f},
        {"NPC viewer", TEXT("ReloadNPCViewer"), &FNativeWindows::NpcViewerWnd, 240.f, 275.f},
    };
    for (const auto& Case : Cases)
    {
        // The second round is sure to find the window made by the first, which is the case of a
        // real replacement.
        for (INT Reload = 0; Reload < 2; ++Reload)
        {
            // The old viewer is shrunk: the new one has the viewer's own size, and is the only one.
            if (NCWnd* Old = Root.GetNativeWindows().*Case.Slot)
                Old->SetWindowSize(10.f, 10.f);
            Play(Case.Reload, {});
            NCWnd* Viewer = Root.GetNativeWindows().*Case.Slot;
            ASSERT_NE(Viewer, nullptr) << Case.Case;
            INT Viewers = 0;
            // Counts the root's child windows of the viewer's class, passing over nodes without a
            // handle or window. An old viewer left in the list would make the count 2.
            for (NCChildNode* Node = Root.GetChildHead(); Node; Node = Node->Next)
                Viewers += Node->Handle && Node->Handle->Window && Node->Handle->Window->GetClass() == Viewer->GetClass();
            EXPECT_EQ(Viewers, 1) << Case.Case;
            // Registered with the root window, at its size, free to move.
            EXPECT_NE(Viewer->GetHandle(), nullptr) << Case.Case;
            EXPECT_FLOAT_EQ(Viewer->GetWindowRect().Width, Case.Width) << Case.Case;
            EXPECT_FLOAT_EQ(Viewer->GetWindowRect().Height, Case.Height) << Case.Case;
            EXPECT_FALSE(Viewer->IsAnchored()) << Case.Case;
        }
    }
}
