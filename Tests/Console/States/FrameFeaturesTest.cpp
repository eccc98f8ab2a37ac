// The frame steps of the GM change server sequence, the purchased-goods count-down and the party
// substitute exchange count-down; the purchased-goods list and descriptions the scripts ask for,
// and the timed items' countdowns.
#include "StatesTest.h"

#include "ServerManager.h"
#include "Window/NCParam.h"

#include <utility>
#include "GameData/NCPeriodItemManager.h"

namespace
{
// Event numbers the tests pass to Listen and then count; they must match the numbers the console
// raises.
constexpr INT FeatureSystemLine = 540;
constexpr INT FeatureLobbyStart = 3024;
constexpr INT FeatureGoodsList = 5601;
constexpr INT FeatureGoodsDesc = 5602;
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
        // The server list belongs to a shared object that outlives a test, so it is emptied before
        // and after each one. A server left behind would let a login find a target that the test
        // never added.
        ServerManager::GetObjPtr()->ClearServers();
    }
    void TearDown() override
    {
        ServerManager::GetObjPtr()->ClearServers();
        StatesTest::TearDown();
    }

    // The remaining-time messages of the goods list, each showing its parameters.
    static void DefineGoodsDateMessages()
    {
        // Each format shows its parameters and units, so the resulting text tells which message
        // was chosen and with what values. A message left undefined here could not be told apart
        // by its text.
        const std::pair<INT, const TCHAR*> Formats[] = {
            {3326, TEXT("$s1d $s2h")}, {3327, TEXT("$s1d")},      {3328, TEXT("$s1h")},
            {3329, TEXT("expired")},   {3487, TEXT("$s1h $s2m")}, {3488, TEXT("$s1m")},
        };
        for (const auto& [ID, Format] : Formats)
        {
            FQvSystemMsgData Message;
            Message.Format = Format;
            GQvGameData->SetSystemMsgData(ID, Message);
        }
    }
    // A parameter text with its string delimiters shown as "~".
    static FString Readable(const FString& Param)
    {
        // Parameter strings are enclosed in the character 0x7F, which is hard to write and read in
        // an expected text. The other characters are copied one by one unchanged.
        FString Out;
        for (INT Index = 0; Index < Param.Len(); ++Index)
            Out += Param[Index] == 0x7F ? FString(TEXT("~")) : Param.Mid(Index, 1);
        return Out;
    }

    // The console tick with a frame of Seconds.
    void TickSeconds(FLOAT Seconds)
    {
        // Passes the length of the frame directly, so a test can let minutes go by in one step;
        // GTicks then moves on, making each call one frame.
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
    // The start-game event of state 6 needs the lobby window, so the test has no meaning without
    // it.
    ASSERT_NE(Console->GetConsole()->GetNativeWindows().LobbyWnd, nullptr);
    Listen({FeatureSystemLine, FeatureLobbyStart});

    Console->BeginGMChangeServer(5, 1.7f, 2.2f, -3.9f);
    // Set as soon as the sequence begins, before any frame has run.
    EXPECT_EQ(GQvDisableGCLobby, 1);
    INT X = 0, Y = 0, Z = 0;
    Console->GetGMChangeServerLocation(X, Y, Z);
    // The location is cut towards zero and not rounded: 1.7 becomes 1, and -3.9 becomes -3 rather
    // than -4.
    EXPECT_EQ(X, 1);
    EXPECT_EQ(Y, 2);
    EXPECT_EQ(Z, -3);

    // The first frame only moves the sequence to state 2; the restart is sent on a later one.
    TickFrames(1);
    EXPECT_EQ(Console->GetGMChangeServerState(), 2);
    EXPECT_EQ(Requests(TEXT("RequestRestart")).Num(), 0);
    // Two frames pass in state 2 but one restart is sent: a state acts once and then waits for an
    // answer, however many frames go by.
    TickFrames(2);
    EXPECT_EQ(Requests(TEXT("RequestRestart")).Num(), 1);

    // Only the next state is taken; the server answers move the sequence on.
    Console->SetGMChangeServerState(5);
    // From state 2 only 3 is accepted, so the 5 was ignored without any change.
    EXPECT_EQ(Console->GetGMChangeServerState(), 2);
    Console->SetGMChangeServerState(3);
    TickFrames(1);
    ASSERT_EQ(EventCount(FeatureSystemLine), 1);
    Console->SetGMChangeServerState(4);
    TickFrames(1);
    EXPECT_EQ(Requests(TEXT("RequestServerList")).Num(), 1);
    Console->SetGMChangeServerState(5);
    TickFrames(1);
    // The login takes the age limit from the server's entry as well. An AgeLimit of 18 is reported
    // as 1, so the value is translated and not handed on as it is.
    EXPECT_EQ(Console->GetServerAgeLimit(), 1);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestServerLogin")), Lines({TEXT("5|70|80")}));

    Console->SetGMChangeServerState(6);
    TickFrames(1);
    EXPECT_EQ(EventCount(FeatureLobbyStart), 1);
    // State 6 needs no answer from the server: the frame that raises the event also moves on to 7.
    EXPECT_EQ(Console->GetGMChangeServerState(), 7);
    // Frames 1 to 29 of the wait send nothing and the 30th sends the command. The wait counts
    // frames, not seconds.
    TickFrames(29);
    EXPECT_EQ(Requests(TEXT("RequestBuilderCommand")).Num(), 0);
    TickFrames(1);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestBuilderCommand")), Lines({TEXT("gmon")}));
    // One more frame closes the sequence, and state 0 then means that none is running.
    TickFrames(1);
    EXPECT_EQ(Console->IsGMChangeServerPending(), 0);
    EXPECT_EQ(Console->GetGMChangeServerState(), 0);
}

// Without the lobby window only the start-game event is left out: the sequence still waits its 30
// frames, sends "gmon" and ends.
TEST_F(FrameFeaturesTest, WithoutTheLobbyWindowTheGMChangeServerSequenceStillRunsToItsEnd)
{
    // The console is started again without its native windows, so the lobby window is null from
    // the beginning.
    RestartWithoutNativeWindows();
    ASSERT_EQ(Console->GetConsole()->GetNativeWindows().LobbyWnd, nullptr);
    Listen({FeatureLobbyStart});
    Console->BeginGMChangeServer(5, 0.f, 0.f, 0.f);
    // Brings the sequence to state 2, so that the first value of the loop, 3, is the next state
    // and is accepted.
    TickFrames(1);
    // Each state gets its own frame to act in. On the last pass the frame takes 6 on to 7 by
    // itself, which is why the loop stops at 6.
    for (INT State = 3; State <= 6; ++State)
    {
        Console->SetGMChangeServerState(State);
        TickFrames(1);
    }
    EXPECT_EQ(Console->GetGMChangeServerState(), 7);
    EXPECT_EQ(EventCount(FeatureLobbyStart), 0);
    TickFrames(29);
    EXPECT_EQ(Requests(TEXT("RequestBuilderCommand")).Num(), 0);
    TickFrames(1);
    EXPECT_TEXT_EQ(Requests(TEXT("RequestBuilderCommand")), Lines({TEXT("gmon")}));
    // State 8 lasts a single frame, between the sending of the command and the end of the
    // sequence.
    EXPECT_EQ(Console->GetGMChangeServerState(), 8);
    TickFrames(1);
    EXPECT_EQ(Console->IsGMChangeServerPending(), 0);
    EXPECT_EQ(Console->GetGMChangeServerState(), 0);
}

TEST_F(FrameFeaturesTest, AnUnknownTargetServerEndsTheLoginStateWithoutARequest)
{
    Console->BeginGMChangeServer(9, 0.f, 0.f, 0.f);
    TickFrames(1);
    Console->SetGMChangeServerState(3);
    // No frame runs between these calls, so states 3 and 4 are passed through without their
    // actions; only 5 is left to act.
    Console->SetGMChangeServerState(4);
    Console->SetGMChangeServerState(5);
    TickFrames(2);
    EXPECT_EQ(Requests(TEXT("RequestServerLogin")).Num(), 0);
    // The sequence neither ends nor moves on: it stays in state 5 after two frames, and a target
    // that is not in the server list sends nothing.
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

    // No frame is run from here on, so each change of state below comes from the answer alone.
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
    // The first 2 is the argument given to the call, and the last three numbers are the target
    // location, cut towards zero as when the sequence began.
    EXPECT_TEXT_EQ(Requests(TEXT("RequestGameStart")), Lines({TEXT("2|1|1|2|-3")}));

    // Both kinds of refusal step back by two, here from 6 to 4 and then from 4 to 2.
    Console->RefuseLogOn(15);
    EXPECT_EQ(Console->GetGMChangeServerState(), 4);
    Console->RefuseLogOn_ZQ(3716, TEXT(""));
    EXPECT_EQ(Console->GetGMChangeServerState(), 2);
}

TEST_F(FrameFeaturesTest, GoodsRaiseTheListWhenTheShownTimeChangesAndAreFetchedAgainInTheirLastHour)
{
    NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
    Goods.ClearItemList();
    // Two seconds above the hour, so that short frames are enough to cross into the last hour.
    Goods.AddItem(1, 100, 7, TEXT("Lantern"), FString(), 3602, NCGoodsInventoryManager::TimedCondition, 0, FString(),
                  FString());
    // Its condition is not TimedCondition, so its 10 seconds must never run down.
    Goods.AddItem(1, 101, 8, TEXT("Untimed"), FString(), 10, 1, 0, FString(), FString());
    Goods.SetState(NCGoodsInventoryManager::GIS_Current);
    Listen({FeatureGoodsList});

    // 3,601.5 s left shows one hour: nothing changed that the list shows.
    TickSeconds(0.5f);
    EXPECT_EQ(EventCount(FeatureGoodsList), 0);
    EXPECT_EQ(Requests(TEXT("RequestGoodsInventoryItemList")).Num(), 0);
    // 3,600.5 s left shows 59 minutes: the last hour began, so the list is asked for again.
    TickSeconds(1.f);
    // A fetch started by the count-down sends 0, while one asked for by the scripts sends 1.
    EXPECT_TEXT_EQ(Requests(TEXT("RequestGoodsInventoryItemList")), Lines({TEXT("0")}));
    EXPECT_EQ(Goods.GetState(), NCGoodsInventoryManager::GIS_Requested);
    // A minute later the shown time changes: the list is raised, with the entry still counting.
    TickSeconds(60.f);
    // The list is raised although the request above is still open: the entries already held keep
    // counting while an answer is awaited.
    ASSERT_EQ(EventCount(FeatureGoodsList), 1);
    FString Condition;
    NCParam(EventParams(FeatureGoodsList)[0]).GetValue(FString(TEXT("goodsCondition_0")), Condition);
    EXPECT_TEXT_EQ(Condition, TEXT("1"));
    // Running out makes a fetch due again; the untimed entry never counts.
    TickSeconds(4000.f);
    // The second fetch goes out even though the first was never answered. The 4,000 seconds
    // overshoot the end by far, and the remaining time stops at 0 instead of going negative.
    EXPECT_EQ(Requests(TEXT("RequestGoodsInventoryItemList")).Num(), 2);
    EXPECT_EQ(Goods.GetItem(0).Remain, 0.0);
    EXPECT_EQ(Goods.GetItem(1).Remain, 10.0);
}

TEST_F(FrameFeaturesTest, AGoodsEntrysRemainingTimeReadsInDaysHoursOrMinutes)
{
    DefineGoodsDateMessages();
    struct FCase
    {
        INT Seconds;
        const TCHAR* Date;
    };
    // The two largest units are shown and a zero second unit is left out: 90,061 is a day, an hour
    // and 61 seconds, giving "1d 1h", while 86,400 gives "1d". Parts of a minute are dropped, so
    // 125 gives "2m", but 59 still shows "1m". Zero and below are expired.
    const FCase Cases[] = {
        {90061, TEXT("1d 1h")}, {86400, TEXT("1d")},  {3700, TEXT("1h 1m")}, {7200, TEXT("2h")},
        {125, TEXT("2m")},      {59, TEXT("1m")},     {0, TEXT("expired")},  {-4, TEXT("expired")},
    };
    NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
    Goods.ClearItemList();
    for (const FCase& Case : Cases)
    {
        const INT Index = Goods.AddItem(1, Case.Seconds, 0, TEXT("Item"), FString(), Case.Seconds,
                                        NCGoodsInventoryManager::TimedCondition, 0, FString(), FString());
        EXPECT_TEXT_EQ(Goods.GetItem(Index).GoodsDate, Case.Date);
    }
    // The count-down rewrites the text when the shown time changes, and at the end.
    Goods.ClearItemList();
    Goods.AddItem(1, 1, 0, TEXT("Item"), FString(), 3700, NCGoodsInventoryManager::TimedCondition, 0, FString(),
                  FString());
    // 3,699 seconds left are still an hour and a whole minute, so the text stays as it was.
    TickSeconds(1.f);
    EXPECT_TEXT_EQ(Goods.GetItem(0).GoodsDate, TEXT("1h 1m"));
    // 3,639 seconds left are an hour and 39 seconds: the minute is gone, and another message
    // without minutes is chosen.
    TickSeconds(60.f);
    EXPECT_TEXT_EQ(Goods.GetItem(0).GoodsDate, TEXT("1h"));
    TickSeconds(4000.f);
    EXPECT_TEXT_EQ(Goods.GetItem(0).GoodsDate, TEXT("expired"));
}

// The longest remaining time the server can give (beyond 2^31 - 1 seconds it is taken as that)
// still counts down after a frame: 24,855 days and 3 hours left, the entry counting.
TEST_F(FrameFeaturesTest, TheLongestRemainingTimeStillShowsItsDaysAfterAFrame)
{
    DefineGoodsDateMessages();
    NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
    Goods.ClearItemList();
    Console->GoodsInventroyAddItem(1, 100, 7, TEXT("Lantern"), FString(), -1, 0, NCGoodsInventoryManager::TimedCondition,
                                   0, FString(), FString());
    Goods.SetState(NCGoodsInventoryManager::GIS_Current);
    // Selects the entry before Listen starts, so this description is not counted. The selection is
    // what makes the raised list bring a description with it below.
    Goods.OnGoodsInventoryItemDesc(0);
    Listen({FeatureGoodsList, FeatureGoodsDesc});
    // 2,147,483,647 has no exact FLOAT; the nearest is 2^31, one past what an INT holds. Taking a
    // sixtieth of a second off it therefore shows whether the count keeps its precision.
    TickSeconds(1.f / 60.f);
    ASSERT_EQ(EventCount(FeatureGoodsList), 1);
    ASSERT_EQ(EventCount(FeatureGoodsDesc), 1);
    FString Condition, Date;
    NCParam(EventParams(FeatureGoodsList)[0]).GetValue(FString(TEXT("goodsCondition_0")), Condition);
    NCParam(EventParams(FeatureGoodsDesc)[0]).GetValue(FString(TEXT("goodsDate")), Date);
    EXPECT_TEXT_EQ(Condition, TEXT("1"));
    // 24,855 days are 2,147,472,000 seconds, which leaves about 11,646: three hours and some
    // minutes, and the minutes are not shown beside days.
    EXPECT_TEXT_EQ(Date, TEXT("24855d 3h"));
    EXPECT_EQ(Requests(TEXT("RequestGoodsInventoryItemList")).Num(), 0);
}

TEST_F(FrameFeaturesTest, AGoodsDescriptionNamesTheEntryAndItsItemsAndBecomesTheSelection)
{
    DefineGoodsDateMessages();
    NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
    Goods.ClearItemList();
    Goods.AddItem(1, 100, 7, TEXT("Spring Box"), TEXT("A gift box"), 90061, NCGoodsInventoryManager::TimedCondition,
                  1, TEXT("Aria"), TEXT("Enjoy it"));
    Goods.AddItem(0, 101, 57, TEXT("Potion X3"), TEXT("Heals"), 0, 1, 0, TEXT("Shop"), FString());
    // One item more than an entry can hold, so the last is refused. The quantities are above 2^32
    // and would be cut if they passed through 32 bits.
    for (INT Item = 0; Item < NCGoodsInventoryManager::MaxContainItems + 1; ++Item)
        Goods.AddContainItem(0, 500 + Item, 5000000000LL + Item);
    // A premium-item entry gives one item only; a bad index is ignored.
    Goods.AddContainItem(1, 57, 3);
    // Ignored, because entry 1 has goods type 0 and already holds its one item.
    Goods.AddContainItem(1, 58, 4);
    Goods.AddContainItem(-1, 59, 5);
    EXPECT_EQ(Goods.GetItem(0).ContainItems.Num(), NCGoodsInventoryManager::MaxContainItems);
    Listen({FeatureGoodsList, FeatureGoodsDesc});

    Goods.OnGoodsInventoryItemDesc(1);
    // Strings are enclosed in delimiters even when empty, and numbers are not, except the item
    // quantity, which is sent as a string. The entry has no time left, so its date reads "expired"
    // although its condition is not the timed one.
    EXPECT_TEXT_EQ(Readable(EventParams(FeatureGoodsDesc)[0]),
                   TEXT("index=1 goodsType=0 goodsIconID=57 goodsName=~Potion X3~ goodsCondition=0 goodsDesc=~Heals~ "
                        "goodsGift=0 goodsSender=~Shop~ goodsSenderMessage=~~ goodsDate=~expired~ gameItemCount=1 "
                        "gameItemClassID_0=57 gameItemQuantity_0=~3~"));
    EXPECT_EQ(Goods.GetSelectedIndex(), 1);
    Goods.OnGoodsInventoryItemDesc(0);
    NCParam First(EventParams(FeatureGoodsDesc)[1]);
    FString Value;
    First.GetValue(FString(TEXT("goodsDate")), Value);
    EXPECT_TEXT_EQ(Value, TEXT("1d 1h"));
    First.GetValue(FString(TEXT("gameItemQuantity_9")), Value);
    // The tenth item, 5,000,000,000 + 9, arrives with all its digits.
    EXPECT_TEXT_EQ(Value, TEXT("5000000009"));
    // Another index outside the list changes nothing; -1 sends the index alone and selects none.
    Goods.OnGoodsInventoryItemDesc(2);
    EXPECT_EQ(EventCount(FeatureGoodsDesc), 2);
    // Index 2 is one past the last of the two entries, so the selection stays on 0.
    EXPECT_EQ(Goods.GetSelectedIndex(), 0);
    Goods.OnGoodsInventoryItemDesc(-1);
    EXPECT_TEXT_EQ(EventParams(FeatureGoodsDesc)[2], TEXT("index=-1"));
    EXPECT_EQ(Goods.GetSelectedIndex(), -1);
    // Asking for a description never raises the list itself.
    EXPECT_EQ(EventCount(FeatureGoodsList), 0);
}

TEST_F(FrameFeaturesTest, TheScriptsListRequestFetchesRaisesTheKeptListOrWaitsByTheListState)
{
    NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
    Goods.ClearItemList();
    Goods.AddItem(1, 100, 7, TEXT("Lantern"), FString(), 0, 1, 0, FString(), FString());
    // With an entry selected, raising the list also sends its description, so both events share
    // one expected count below.
    Goods.SetSelectedIndex(0);
    Listen({FeatureGoodsList, FeatureGoodsDesc});
    struct FCase
    {
        INT State;
        INT Fetches;
        INT Raises;
    };
    // A fetch goes out when there is no list or a change was announced. When one is already due or
    // requested the call does nothing, and only a current list is raised at once. GIS_Current has
    // to stay last, since the checks after the loop read the events it leaves.
    const FCase Cases[] = {
        {NCGoodsInventoryManager::GIS_NoList, 1, 0},    {NCGoodsInventoryManager::GIS_FetchDue, 0, 0},
        {NCGoodsInventoryManager::GIS_ChangeAnnounced, 1, 0}, {NCGoodsInventoryManager::GIS_Requested, 0, 0},
        {NCGoodsInventoryManager::GIS_Current, 0, 1},
    };
    for (const FCase& Case : Cases)
    {
        // Events and requests are emptied for each case, so the counts belong to that state alone.
        Events.Empty();
        Engine.GetNetworkHandler()->ClearRequests();
        Goods.SetState(Case.State);
        Goods.RequestItemList();
        EXPECT_EQ(Requests(TEXT("RequestGoodsInventoryItemList")).Num(), Case.Fetches) << Case.State;
        EXPECT_EQ(EventCount(FeatureGoodsList), Case.Raises) << Case.State;
        EXPECT_EQ(EventCount(FeatureGoodsDesc), Case.Raises) << Case.State;
        if (Case.Fetches)
        {
            EXPECT_TEXT_EQ(Requests(TEXT("RequestGoodsInventoryItemList")), Lines({TEXT("1")}));
        }
    }
    // The list is followed by the selected entry's description.
    ASSERT_EQ(Events.Num(), 2);
    EXPECT_EQ(Events[0].EventID, FeatureGoodsList);
    // Only the first seven characters are compared, which is enough to show that the description
    // is of the selected entry.
    EXPECT_TEXT_EQ(Events[1].Param.Left(7), TEXT("index=0"));
}

TEST_F(FrameFeaturesTest, TheGoodsListHoldsAtMostTwentyFiveEntries)
{
    NCGoodsInventoryManager& Goods = Console->GetGoodsInventory();
    Goods.ClearItemList();
    for (INT Index = 0; Index < NCGoodsInventoryManager::MaxItems; ++Index)
        EXPECT_EQ(Goods.AddItem(1, Index, 0, TEXT("Item"), FString(), 0, 1, 0, FString(), FString()), Index);
    // A full list refuses the entry and returns -1; while there is room, AddItem returns the new
    // entry's index.
    EXPECT_EQ(Goods.AddItem(1, 99, 0, TEXT("Extra"), FString(), 0, 1, 0, FString(), FString()), -1);
}

TEST_F(FrameFeaturesTest, TimedItemsLoseWholeSecondsAsTheFramesAddUpAndAreForgottenBelowZero)
{
    NCPeriodItemManager* Periods = NCPeriodItemManager::GetObjPtr();
    // A negative time is taken as 0: the entry exists and reads 0 after the first step.
    Periods->UpdatePeriodItem(1, -5);
    Periods->UpdatePeriodItem(2, 10);
    Periods->UpdatePeriodItem(3, 10);
    Periods->UpdateWareHousePeriodItem(2, 10);
    // The warehouse keeps its own count under the same ID, so deleting there leaves the
    // inventory's item 2 alone. The second delete finds nothing and returns false.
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
    // The first frame adds up to exactly 1, which is not above 1, so nothing is taken. The second
    // makes 2 and takes both. Then 3.5 takes 3 and keeps 0.5, the next 0.5 makes exactly 1 again,
    // and 0.6 makes 1.6, which takes 1 and keeps 0.6.
    for (const FStep& Step : Steps)
    {
        TickSeconds(Step.Seconds);
        EXPECT_EQ(Periods->RemainPeriodSecond(1), Step.Inventory1) << Step.Seconds;
        EXPECT_EQ(Periods->RemainPeriodSecond(2), Step.Inventory2) << Step.Seconds;
        EXPECT_EQ(Periods->RemainWareHousePeriodSecond(2), Step.WareHouse2) << Step.Seconds;
    }
    // The -1 above stands for an item that is not known, not for a time that went on below zero.
    EXPECT_FALSE(Periods->IsExistPeriodItem(1));
    // A fresh update restarts the count but keeps the fraction.
    Periods->UpdatePeriodItem(2, 20);
    // The 0.6 kept from the last step and this 0.5 make 1.1, so a second is taken at once and 20
    // becomes 19.
    TickSeconds(0.5f);
    EXPECT_EQ(Periods->RemainPeriodSecond(2), 19);
    EXPECT_TRUE(Periods->DeletePeriodItem(3));
    EXPECT_EQ(Periods->RemainPeriodSecond(3), -1);
}

TEST_F(FrameFeaturesTest, TheSubstituteExchangeEndsAfterMoreThan175SecondsUnlessStopped)
{
    Listen({FeatureSubstituteEnd, FeatureSubstituteStart, FeatureSubstituteStop});
    // With no exchange running, even a very long frame must not raise the end event.
    TickSeconds(500.f);
    EXPECT_EQ(EventCount(FeatureSubstituteEnd), 0);

    Console->StartSubstituteExchange();
    EXPECT_EQ(EventCount(FeatureSubstituteStart), 1);
    TickSeconds(100.f);
    // Exactly 175 seconds are not enough; the limit has to be passed, which the next 0.1 does.
    TickSeconds(75.f);
    EXPECT_EQ(EventCount(FeatureSubstituteEnd), 0);
    TickSeconds(0.1f);
    EXPECT_EQ(EventCount(FeatureSubstituteEnd), 1);
    // A time of -1 stands for no exchange running, which keeps later frames from raising the end
    // event again.
    EXPECT_EQ(Console->GetSubstituteExchangeTime(), -1.f);

    Console->StartSubstituteExchange();
    TickSeconds(100.f);
    Console->StopSubstituteExchange();
    EXPECT_EQ(EventCount(FeatureSubstituteStop), 1);
    // Without the stop this would make 200 seconds and a second end event; the count stays at the
    // one from the first run.
    TickSeconds(100.f);
    EXPECT_EQ(EventCount(FeatureSubstituteEnd), 1);
}
