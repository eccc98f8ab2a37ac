// The console's tooltip services beside the window tooltips: the XML and Flash tooltips it draws
// in the paint pass, and its small event services.
#include "TooltipTest.h"

#include "GameData.h"
#include "GameData/NServerItemManager.h"
#include "ItemRecords.h"
#include "NetworkHandler.h"
#include "UIEventRecorder.h"
#include "Flash/GFxUIManager.h"
#include "ItemWindows/NCItem.h"
#include "Window/UIEventIDs.h"

TEST_F(TooltipTest, TheFlashTooltipIsDrawnInItsRectangleWhileShown)
{
    // The clip painted below is this size plus 10 each way, 70 by 30, and its bottom edge meets
    // the rectangle's top: 400 - 30 = 370.
    Answer = SizedAnswer(60, 20);
    EXPECT_EQ(Console->ShowGFxTextTooltip(300, 400, 80, 30, FString(TEXT("Go")), FString(TEXT("Map"))), 1);
    Paint();
    // Above the rectangle's top-left corner.
    EXPECT_TRUE(PaintedClips(*Canvas()).FindItemIndex(FCanvasClip{300, 370, 70, 30}) != INDEX_NONE);

    Console->HideGFxTooltip();
    Paint();
    EXPECT_EQ(PaintedClips(*Canvas()).FindItemIndex(FCanvasClip{300, 370, 70, 30}), INDEX_NONE);

    // Without an answer there is no content to show, so the call returns 0 and no tooltip is left
    // up.
    Answer.reset();
    EXPECT_EQ(Console->ShowGFxTextTooltip(300, 400, 80, 30, FString(TEXT("Go")), FString(TEXT("Map"))), 0);
    EXPECT_FALSE(Manager()->IsGfxTooltipShown());
}

TEST_F(TooltipTest, TheXMLTooltipShowsAnItemsContentAtThePointer)
{
    // The test owns this item and deletes it at the end, after the console has stopped showing it.
    NCItem* Item = Cast<NCItem>(UObject::StaticConstructObject(NCItem::StaticClass(), UObject::GetTransientPackage(),
                                                               FName(), 0, nullptr, GError, nullptr));
    Item->Tooltip.SetTooltipInfo(SizedAnswer(90, 40));
    Engine.GetFirstViewport()->MouseX = 500.f;
    Engine.GetFirstViewport()->MouseY = 300.f;
    Console->ShowXMLTooltip(Item);
    Paint();
    // Content of 90 by 40 becomes a clip of 100 by 50 whose bottom-left corner is at the pointer:
    // 300 - 50 = 250.
    EXPECT_TRUE(PaintedClips(*Canvas()).FindItemIndex(FCanvasClip{500, 250, 100, 50}) != INDEX_NONE);
    Console->HideXMLTooltip();
    Paint();
    EXPECT_EQ(PaintedClips(*Canvas()).FindItemIndex(FCanvasClip{500, 250, 100, 50}), INDEX_NONE);

    // The plain tooltip is tracked by item id, apart from the XML one; 0 means that none is shown.
    Console->ShowTooltip(77);
    EXPECT_EQ(Console->GetPlainTooltipItem(), 77);
    Console->HideTooltip();
    EXPECT_EQ(Console->GetPlainTooltipItem(), 0);
    Item->ConditionalDestroy();
    delete Item;
}

// The plain tooltip asks the server for an item whose data the server item manager does not hold.
TEST_F(TooltipTest, ThePlainTooltipAsksTheServerForAnItemItDoesNotKnow)
{
    ItemSlotRecord Known;
    Known.ServerID = 77;
    Known.ClassID = 1;
    NServerItemManager::GetObj()->AddServerItemData(Known);
    // The manager holds server id 77 alone, so 78 and 79 each cause one request, in the order they
    // are shown.
    Console->ShowTooltip(77);
    Console->ShowTooltip(78);
    Console->ShowTooltip(79);
    // The manager is shared, so it is emptied before the assertions: a failed ASSERT leaves the
    // test at once and would skip a later cleanup.
    NServerItemManager::GetObj()->Clear();
    const TArray<FNetworkRequest>& Requests = Engine.GetNetworkHandler()->GetRequests();
    ASSERT_EQ(Requests.Num(), 2);
    EXPECT_TEXT_EQ(Requests[0].Operation, TEXT("RequestLinkedItemInfo"));
    EXPECT_TEXT_EQ(Requests[0].Arguments, Lines({TEXT("78")}));
    EXPECT_TEXT_EQ(Requests[1].Arguments, Lines({TEXT("79")}));
    EXPECT_EQ(Console->GetPlainTooltipItem(), 79);
}

// Flash events of the console: one without parameters, and the radar map's quest mark, which
// names the quest whenever the game data holds it at that level (an empty name too). With Flash debugging on, each
// routed event is reported as the debug event "Event" with its parameters as text.
TEST_F(TooltipTest, FlashEventsCarryTheirValues)
{
    FUIEventRecorder Recorder;
    Recorder.Listen({9990});
    // The recorder sees routed events only through the debug event 9990, so debugging must be on
    // before the first one is sent. The flag is global and is set back at the end.
    GGFxDebugEnable = 1;
    // Joins the Method and Msg of the newest report, such as 4321 void for an event without
    // parameters; the result is empty when nothing was reported.
    const auto LastParams = [&Recorder] {
        const TArray<FString> Events = Recorder.Params(9990);
        return Events.Num() ? ChatParam(Events.Last(), TEXT("Method")) + TEXT(" ") + ChatParam(Events.Last(), TEXT("Msg"))
                            : FString();
    };
    Console->ExecuteGFxEventWithConsoleWindow(4321);
    EXPECT_TEXT_EQ(LastParams(), TEXT("4321 void"));

    FQvNpcData Npc;
    Npc.Name = TEXT("Guard Bren");
    GQvGameData->SetNpcData(30001, Npc);
    GQvGameData->SetQuestName(255, 3, TEXT("Lost Letters"));
    Console->SendQuestMarkTypeToRadarMap(30001, 2, 255, 3, FVector{100.5f, -20.f, 7.25f});
    EXPECT_TEXT_EQ(LastParams(), TEXT("6120 NpcId=30001,NPCName=Guard Bren,MarkType=2,QuestName=Lost Letters,"
                                      "QuestTargetX=100.500000,QuestTargetY=-20.000000,QuestTargetZ=7.250000"));
    // NPC 30002 has no data, yet NPCName stays in the text with an empty value. Quest 255 is known
    // at level 3 but not at 4, so QuestName is left out altogether until the empty name is set
    // below.
    Console->SendQuestMarkTypeToRadarMap(30002, 1, 255, 4, FVector());
    EXPECT_TEXT_EQ(LastParams(), TEXT("6120 NpcId=30002,NPCName=,MarkType=1,QuestTargetX=0.000000,"
                                      "QuestTargetY=0.000000,QuestTargetZ=0.000000"));
    GQvGameData->SetQuestName(255, 4, FString());
    Console->SendQuestMarkTypeToRadarMap(30002, 1, 255, 4, FVector());
    EXPECT_TEXT_EQ(LastParams(), TEXT("6120 NpcId=30002,NPCName=,MarkType=1,QuestName=,QuestTargetX=0.000000,"
                                      "QuestTargetY=0.000000,QuestTargetZ=0.000000"));
    GGFxDebugEnable = 0;
}

TEST_F(TooltipTest, SingleMeshModeAndZones)
{
    FQvSystemMsgData On;
    On.Format = TEXT("Single mesh on");
    GQvGameData->SetSystemMsgData(4045, On);
    XMLUIManager::GetObj()->RegisterUIEvent(ScriptMessageEvent, Scripts.Add(TooltipAnswerClass()));
    XMLUIManager::GetObj()->RegisterUIEvent(SingleMeshZoneEnterEvent, Scripts.Add(TooltipAnswerClass()));
    Engine.GetNetworkHandler()->SetResult(TEXT("RefreshMesh"), 1);

    // This one call stores mode 2 in the global, sends a single RefreshMesh request with the
    // argument 1, and raises one script message event.
    EXPECT_EQ(Console->OnSwitchSingleMeshMode(2), 1);
    EXPECT_EQ(GQvUseSingleMeshRendering, 2);
    ASSERT_EQ(Engine.GetNetworkHandler()->GetRequests().Num(), 1);
    EXPECT_TEXT_EQ(Engine.GetNetworkHandler()->GetRequests()[0].Operation, TEXT("RefreshMesh"));
    EXPECT_TEXT_EQ(Engine.GetNetworkHandler()->GetRequests()[0].Arguments, Lines({TEXT("1")}));
    EXPECT_EQ(JournalCount(FString::Printf(TEXT("event %d"), ScriptMessageEvent)), 1);

    // The zone state reaches the script as text under SingleMeshState, here 1.
    Console->ExecuteGFxEventForSingleMeshZone(1);
    EXPECT_EQ(JournalCount(FString::Printf(TEXT("event %d"), SingleMeshZoneEnterEvent)), 1);
    EXPECT_TEXT_EQ(LastEventValue(SingleMeshZoneEnterEvent, TEXT("SingleMeshState")), TEXT("1"));
}

TEST_F(TooltipTest, ALevelIsPurgeableOutsideTheBeautyShop)
{
    // The same console is moved from state to state, so the answer has to follow the current one:
    // purgeable in the game, not in the beauty shop, and purgeable again in the training room.
    const std::pair<QvConsoleState, bool> Cases[] = {
        {QCS_Game, true}, {QCS_BeautyShop, false}, {QCS_TrainingRoom, true}};
    for (const auto& [State, bPurgeable] : Cases)
    {
        Console->SetState(State);
        EXPECT_EQ(Console->IsLevelPurgeable(), bPurgeable) << State;
    }
}
