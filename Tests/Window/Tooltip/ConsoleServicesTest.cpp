// The console's tooltip services beside the window tooltips: the XML and Flash tooltips it draws
// in the paint pass, and its small event services.
#include "TooltipTest.h"

#include "GameData.h"
#include "NetworkHandler.h"
#include "ItemWindows/NCItem.h"
#include "Window/UIEventIDs.h"

TEST_F(TooltipTest, TheFlashTooltipIsDrawnInItsRectangleWhileShown)
{
    Answer = SizedAnswer(60, 20);
    EXPECT_EQ(Console->ShowGFxTextTooltip(300, 400, 80, 30, FString(TEXT("Go")), FString(TEXT("Map"))), 1);
    Paint();
    // Above the rectangle's top-left corner.
    EXPECT_TRUE(PaintedClips(*Canvas()).FindItemIndex(FCanvasClip{300, 370, 70, 30}) != INDEX_NONE);

    Console->HideGFxTooltip();
    Paint();
    EXPECT_EQ(PaintedClips(*Canvas()).FindItemIndex(FCanvasClip{300, 370, 70, 30}), INDEX_NONE);

    Answer.reset();
    EXPECT_EQ(Console->ShowGFxTextTooltip(300, 400, 80, 30, FString(TEXT("Go")), FString(TEXT("Map"))), 0);
    EXPECT_FALSE(Manager()->IsGfxTooltipShown());
}

TEST_F(TooltipTest, TheXMLTooltipShowsAnItemsContentAtThePointer)
{
    NCItem* Item = Cast<NCItem>(UObject::StaticConstructObject(NCItem::StaticClass(), UObject::GetTransientPackage(),
                                                               FName(), 0, nullptr, GError, nullptr));
    Item->Tooltip.SetTooltipInfo(SizedAnswer(90, 40));
    Engine.GetFirstViewport()->MouseX = 500.f;
    Engine.GetFirstViewport()->MouseY = 300.f;
    Console->ShowXMLTooltip(Item);
    Paint();
    EXPECT_TRUE(PaintedClips(*Canvas()).FindItemIndex(FCanvasClip{500, 250, 100, 50}) != INDEX_NONE);
    Console->HideXMLTooltip();
    Paint();
    EXPECT_EQ(PaintedClips(*Canvas()).FindItemIndex(FCanvasClip{500, 250, 100, 50}), INDEX_NONE);

    Console->ShowTooltip(77);
    EXPECT_EQ(Console->GetPlainTooltipItem(), 77);
    Console->HideTooltip();
    EXPECT_EQ(Console->GetPlainTooltipItem(), 0);
    Item->ConditionalDestroy();
    delete Item;
}

TEST_F(TooltipTest, SingleMeshModeAndZones)
{
    FQvSystemMsgData On;
    On.Format = TEXT("Single mesh on");
    GQvGameData->SetSystemMsgData(4045, On);
    XMLUIManager::GetObj()->RegisterUIEvent(ScriptMessageEvent, Scripts.Add(TooltipAnswerClass()));
    XMLUIManager::GetObj()->RegisterUIEvent(SingleMeshZoneEnterEvent, Scripts.Add(TooltipAnswerClass()));
    Engine.GetNetworkHandler()->SetResult(TEXT("RefreshMesh"), 1);

    EXPECT_EQ(Console->OnSwitchSingleMeshMode(2), 1);
    EXPECT_EQ(GQvUseSingleMeshRendering, 2);
    ASSERT_EQ(Engine.GetNetworkHandler()->GetRequests().Num(), 1);
    EXPECT_TEXT_EQ(Engine.GetNetworkHandler()->GetRequests()[0].Operation, TEXT("RefreshMesh"));
    EXPECT_TEXT_EQ(Engine.GetNetworkHandler()->GetRequests()[0].Arguments, Lines({TEXT("1")}));
    EXPECT_EQ(JournalCount(FString::Printf(TEXT("event %d"), ScriptMessageEvent)), 1);

    Console->ExecuteGFxEventForSingleMeshZone(1);
    EXPECT_EQ(JournalCount(FString::Printf(TEXT("event %d"), SingleMeshZoneEnterEvent)), 1);
    EXPECT_TEXT_EQ(LastEventValue(SingleMeshZoneEnterEvent, TEXT("SingleMeshState")), TEXT("1"));
}

TEST_F(TooltipTest, ALevelIsPurgeableOutsideTheBeautyShop)
{
    const std::pair<QvConsoleState, bool> Cases[] = {
        {QCS_Game, true}, {QCS_BeautyShop, false}, {QCS_TrainingRoom, true}};
    for (const auto& [State, bPurgeable] : Cases)
    {
        Console->SetState(State);
        EXPECT_EQ(Console->IsLevelPurgeable(), bPurgeable) << State;
    }
}
