// The frame steps of the GM change server sequence, the purchased-goods count-down and the party
// substitute exchange count-down.
#include "StatesTest.h"

#include "ServerManager.h"
#include "GameData/NCPeriodItemManager.h"

namespace
{
constexpr INT FeatureSystemLine = 540;
constexpr INT FeatureLobbyStart = 3024;
constexpr INT FeatureGoodsList = 5601;
constexpr INT FeatureSubstituteEnd = 9212;
constexpr INT FeatureSubstituteStart = 9213;
constexpr INT FeatureSubstituteStop = 9214;
}

class FrameFeaturesTest : public StatesTest
{
protected:
    void SetUp() override
    {
        StatesTest::SetUp();
        ServerManager::GetObjPtr()->ClearServers();
    }
    void TearDown() override
    {
        ServerManager::GetObjPtr()->ClearServers();
        StatesTest::TearDown();
    }

    // The console tick with a frame of Seconds.
    void TickSeconds(FLOAT Seconds)
    {
        Console->Tick(Seconds);
        ++GTicks;
    }
};

TEST_F(FrameFeaturesTest, TheGMChangeServerSequenceActsOnEachStateOnceOnTheFrameAfterIt)
{
    ServerInfoData Server;
    Server.ServerID = 5;
    Server.LoginValue1 = 70;
    Server.LoginValue2 = 80;
    Server.AgeLimit = 18;
    ServerManager::GetObjPtr()->AddServer(Server);
    ASSERT_NE(Console->GetConsole()->GetNativeWindows().LobbyWnd, nullptr);
    Listen({FeatureSystemLine, FeatureLobbyStart});

    Console->BeginGMChangeServer(5, 1.7f, 2.2f, -3.9f);
    EXPECT_EQ(GQvDisableGCLobby, 1);
    INT X = 0, Y = 0, Z = 0;
    Console->GetGMChangeServerLocation(X, Y, Z);
    EXPECT_EQ(X, 1);
    EXPECT_EQ(Y, 2);
    EXPECT_EQ(Z, -3);

    TickFrames(1);
    EXPECT_EQ(Console->GetGMChangeServerState(), 2);
    EXPECT_EQ(Requests(TEXT("RequestRestart")).Num(), 0);
    TickFrames(2);
    EXPECT_EQ(Requests(TEXT("RequestRestart")).Num(), 1);

    // Only the next state is taken; the server answers move the sequence on.
    Console->SetGMChangeServerState(5);
    EXPECT_EQ(Console->GetGMChangeServerState(), 2);
    Console->SetGMChangeServerState(3);
    TickFrames(1);
    ASSERT_EQ(EventCount(FeatureSystemLine), 1);
    Console->SetGMChangeServerState(4);
    TickFrames(1);
    EXPECT_EQ(Requests(TEXT("RequestServerList")).Num(), 1);
    Console->SetGMChangeServerState(5);
    TickFrames(1);
    EXPECT_EQ(Console->GetServerAgeLimit(), 1);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestServerLogin")), Lines({TEXT("5|70|80")}));

    Console->SetGMChangeServerState(6);
    TickFrames(1);
    EXPECT_EQ(EventCount(FeatureLobbyStart), 1);
    EXPECT_EQ(Console->GetGMChangeServerState(), 7);
    TickFrames(29);
    EXPECT_EQ(Requests(TEXT("RequestBuilderCommand")).Num(), 0);
    TickFrames(1);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestBuilderCommand")), Lines({TEXT("gmon")}));
    TickFrames(1);
    EXPECT_EQ(Console->IsGMChangeServerPending(), 0);
    EXPECT_EQ(Console->GetGMChangeServerState(), 0);
}

TEST_F(FrameFeaturesTest, AnUnknownTargetServerEndsTheLoginStateWithoutARequest)
{
    Console->BeginGMChangeServer(9, 0.f, 0.f, 0.f);
    TickFrames(1);
    Console->SetGMChangeServerState(3);
    Console->SetGMChangeServerState(4);
    Console->SetGMChangeServerState(5);
    TickFrames(2);
    EXPECT_EQ(Requests(TEXT("RequestServerLogin")).Num(), 0);
    EXPECT_EQ(Console->GetGMChangeServerState(), 5);
}

// The server's answers move the sequence on: the restart's end, the notice (which is read no
// further), the server list's end and the character list; the game start goes to the target
// location, and a refused login steps back two states without a target.
TEST_F(FrameFeaturesTest, TheLoginAnswersMoveTheGMChangeServerSequenceOn)
{
    Console->BeginGMChangeServer(5, 1.7f, 2.2f, -3.9f);
    TickFrames(1);
    ASSERT_EQ(Console->GetGMChangeServerState(), 2);

    Console->RestartEnd(0);
    EXPECT_EQ(Console->GetGMChangeServerState(), 3);
    QvParamStack Notice;
    Console->ReceiveNotice(Notice);
    EXPECT_EQ(Console->GetGMChangeServerState(), 4);
    Console->EndServerList();
    EXPECT_EQ(Console->GetGMChangeServerState(), 5);
    Console->ReceiveCharacterInfo(1);
    EXPECT_EQ(Console->GetGMChangeServerState(), 6);
    Console->RequestGameStart(2);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestGameStart")), Lines({TEXT("2|1|1|2|-3")}));

    Console->RefuseLogOn(15);
    EXPECT_EQ(Console->GetGMChangeServerState(), 4);
    Console->RefuseLogOn_ZQ(3716, TEXT(""));
    EXPECT_EQ(Console->GetGMChangeServerState(), 2);
}

TEST_F(FrameFeaturesTest, GoodsRaiseTheListWhenTheShownTimeChangesAndAreFetchedAgainInTheirLastHour)
{
    NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
    Goods.ClearItemList();
    Goods.AddItem(1, 100, 7, TEXT("Lantern"), 3602, NCGoodsInventoryManager::TimedCondition);
    Goods.AddItem(1, 101, 8, TEXT("Untimed"), 10, 1);
    Goods.SetState(NCGoodsInventoryManager::GIS_Current);
    Listen({FeatureGoodsList});

    // 3,601.5 s left shows one hour: nothing changed that the list shows.
    TickSeconds(0.5f);
    EXPECT_EQ(EventCount(FeatureGoodsList), 0);
    EXPECT_EQ(Requests(TEXT("RequestGoodsInventoryItemList")).Num(), 0);
    // 3,600.5 s left shows 59 minutes: the last hour began, so the list is asked for again.
    TickSeconds(1.f);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestGoodsInventoryItemList")), Lines({TEXT("0")}));
    EXPECT_EQ(Goods.GetState(), NCGoodsInventoryManager::GIS_Requested);
    // A minute later the shown time changes: the list is raised, with the entry still counting.
    TickSeconds(60.f);
    ASSERT_EQ(EventCount(FeatureGoodsList), 1);
    FString Condition;
    NCParam(EventParams(FeatureGoodsList)[0]).GetValue(FString(TEXT("goodsCondition_0")), Condition);
    EXPECT_TEXT_EQ(Condition, TEXT("1"));
    // Running out makes a fetch due again; the untimed entry never counts.
    TickSeconds(4000.f);
    EXPECT_EQ(Requests(TEXT("RequestGoodsInventoryItemList")).Num(), 2);
    EXPECT_EQ(Goods.GetItem(0).Remain, 0.f);
    EXPECT_EQ(Goods.GetItem(1).Remain, 10.f);
}

TEST_F(FrameFeaturesTest, TheGoodsListHoldsAtMostTwentyFiveEntries)
{
    NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
    Goods.ClearItemList();
    for (INT Index = 0; Index < NCGoodsInventoryManager::MaxItems; ++Index)
        EXPECT_EQ(Goods.AddItem(1, Index, 0, TEXT("Item"), 0, 1), Index);
    EXPECT_EQ(Goods.AddItem(1, 99, 0, TEXT("Extra"), 0, 1), -1);
}

TEST_F(FrameFeaturesTest, TimedItemsLoseWholeSecondsAsTheFramesAddUpAndAreForgottenBelowZero)
{
    NCPeriodItemManager* Periods = NCPeriodItemManager::GetObjPtr();
    Periods->UpdatePeriodItem(1, -5);
    Periods->UpdatePeriodItem(2, 10);
    Periods->UpdatePeriodItem(3, 10);
    Periods->UpdateWareHousePeriodItem(2, 10);
    EXPECT_TRUE(Periods->DeleteWareHousePeriodItem(2));
    EXPECT_FALSE(Periods->DeleteWareHousePeriodItem(2));
    Periods->UpdateWareHousePeriodItem(2, 4);
    struct FStep
    {
        FLOAT Seconds;
        INT Inventory1;
        INT Inventory2;
        INT WareHouse2;
    };
    // A second taken off only once the fraction is above 1; a long frame takes several at once.
    const FStep Steps[] = {
        {1.f, 0, 10, 4},
        {1.f, -1, 8, 2},
        {3.5f, -1, 5, -1},
        {0.5f, -1, 5, -1},
        {0.6f, -1, 4, -1},
    };
    for (const FStep& Step : Steps)
    {
        TickSeconds(Step.Seconds);
        EXPECT_EQ(Periods->RemainPeriodSecond(1), Step.Inventory1) << Step.Seconds;
        EXPECT_EQ(Periods->RemainPeriodSecond(2), Step.Inventory2) << Step.Seconds;
        EXPECT_EQ(Periods->RemainWareHousePeriodSecond(2), Step.WareHouse2) << Step.Seconds;
    }
    EXPECT_FALSE(Periods->IsExistPeriodItem(1));
    // A fresh update restarts the count but keeps the fraction.
    Periods->UpdatePeriodItem(2, 20);
    TickSeconds(0.5f);
    EXPECT_EQ(Periods->RemainPeriodSecond(2), 19);
    EXPECT_TRUE(Periods->DeletePeriodItem(3));
    EXPECT_EQ(Periods->RemainPeriodSecond(3), -1);
}

TEST_F(FrameFeaturesTest, TheSubstituteExchangeEndsAfterMoreThan175SecondsUnlessStopped)
{
    Listen({FeatureSubstituteEnd, FeatureSubstituteStart, FeatureSubstituteStop});
    TickSeconds(500.f);
    EXPECT_EQ(EventCount(FeatureSubstituteEnd), 0);

    Console->StartSubstituteExchange();
    EXPECT_EQ(EventCount(FeatureSubstituteStart), 1);
    TickSeconds(100.f);
    TickSeconds(75.f);
    EXPECT_EQ(EventCount(FeatureSubstituteEnd), 0);
    TickSeconds(0.1f);
    EXPECT_EQ(EventCount(FeatureSubstituteEnd), 1);
    EXPECT_EQ(Console->GetSubstituteExchangeTime(), -1.f);

    Console->StartSubstituteExchange();
    TickSeconds(100.f);
    Console->StopSubstituteExchange();
    EXPECT_EQ(EventCount(FeatureSubstituteStop), 1);
    TickSeconds(100.f);
    EXPECT_EQ(EventCount(FeatureSubstituteEnd), 1);
}
