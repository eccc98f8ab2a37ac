// The alchemy and VIP callback sets: the mix cube's reward rules, the tables as Flash events, the
// alchemy packets for good and bad item lists, and the VIP queries and requests.
#include "GlobalDelegateTest.h"

#include "Config.h"
#include "DelegateNames.h"
#include "GameData.h"
#include "Globals.h"
#include "NetworkRequests.h"
#include "Flash/AlchemyGFxDelegate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using Scaleform::GFx::Value;

namespace
{
// The IDs under which the tables reach Flash. The case table further down uses 0 for "no event".
constexpr INT MixCubeInfoEvent = 9875;
constexpr INT AlchemySkillInfoEvent = 9900;
constexpr INT MixCubePushEvent = 9910;
constexpr INT MixCubeAdditionEvent = 9920;

class FAlchemyDelegateTest : public FGlobalDelegateTest
{
protected:
    void SetUp() override
    {
        FGlobalDelegateTest::SetUp();
        // Starts the count at what the base setup already raised, so the first TakeFlashEvents
        // returns only the test's own events.
        SeenEvents = Manager()->GetValueEventCount();
        for (const INT Type : {GFxUIManager::EDHandler_Alchemy, GFxUIManager::EDHandler_VipSystem})
            Caller->GetDelegate()->RegisterHandler(Manager()->GetDelegateHandler(Type));
        // The one mix cube row, found by key 100 and ID 2. Its price of 5000000000 does not fit in
        // 32 bits, so a narrowing on the way to Flash would show in the event text, and 0.25 is
        // exact in a float.
        FQvMixCubeData Row;
        Row.ID = 2;
        Row.RewardItemClassID = 57;
        Row.RewardItemModifyPrice = 5000000000LL;
        Row.AdditionalRewardGainRate = 0.25f;
        GQvGameData->GetAlchemyTables().AddMixCubeData(100, Row);
        // Drops whatever setup sent, so the first Sent() of a test starts from nothing.
        Engine.GetNetworkHandler()->ClearRequests();
    }
    void TearDown() override
    {
        GQvGameData->Clear();
        // The VIP request test changes this global, and a value left behind would alter what other
        // tests send.
        GQvServerType = 0;
        FGlobalDelegateTest::TearDown();
    }

    // What was sent since the last look, then forgotten.
    TArray<FString> Sent()
    {
        // The lines are copied out before the handler forgets its requests; the other order would
        // return nothing.
        const TArray<FString> Lines = NetworkRequestLinesWithPackets(*Engine.GetNetworkHandler());
        Engine.GetNetworkHandler()->ClearRequests();
        return Lines;
    }
    static Value Array(std::initializer_list<Value> Elements)
    {
        Value Result = Value::CreateArray();
        for (const Value& Element : Elements)
            Result.PushBack(Element);
        return Result;
    }

    // The Flash events raised since the last look, each as "ID PARAMETERS".
    TArray<FString> TakeFlashEvents()
    {
        const TArray<GFxUIManager::FValueEvent>& Recent = Manager()->GetRecentValueEvents();
        // The recent list may hold fewer events than were raised since the last look, so the
        // smaller number wins. With 3 new events and 10 kept ones, the loop below reads indices 7
        // to 9.
        const INT New = std::min(Manager()->GetValueEventCount() - SeenEvents, Recent.Num());
        SeenEvents = Manager()->GetValueEventCount();
        TArray<FString> Lines;
        for (INT Index = Recent.Num() - New; Index < Recent.Num(); ++Index)
            Lines.AddItem(FString::Printf(TEXT("%d "), Recent[Index].EventID) + Text(Recent[Index].Params));
        return Lines;
    }
    // The members, then each element in brackets.
    static FString Text(const GFxParamObject& Params)
    {
        // Recurses into each element, so a table inside a table appears as brackets inside
        // brackets.
        FString Result = Params.ToString();
        for (INT Index = 0; Index < Params.NumElements(); ++Index)
            Result += TEXT(" [") + Text(Params.GetElement(Index)) + TEXT("]");
        return Result;
    }

    INT SeenEvents = 0;
};
}

TEST_F(FAlchemyDelegateTest, TheSetsRegisterTheirNamesInOrder)
{
    // The comparison is of whole lists, so a name added, dropped or moved fails here.
    const std::vector<std::string> Alchemy = {
        "RequestAlchemySkillInfoFromScript", "RequestAlchemySkillList", "RequestMixCubeInfo",
        "RequestPushItemOnMixCube", "RequestAdditionPushItemOnMixCube", "RequestAlchemyTryMixCube",
        "RequestAlchemyConversion", "IsAlchemySkill"};
    const std::vector<std::string> Vip = {
        "IsVipInfoSystemEnable", "IsVipProductDailyGift", "RequestVipInfo", "RequestVipProductList",
        "RequestVipProductBuy", "RequestVipLuckyGameInfo", "RequestVipLuckyGameBonus", "RequestVipLuckyGameItemList",
        "RequestVipIconBtnWnd", "RequestVipGamePoint", "RequestVipLuckyGameStartInfo"};
    EXPECT_EQ(DelegateNames(*Manager()->GetDelegateHandler(GFxUIManager::EDHandler_Alchemy)), Alchemy);
    EXPECT_EQ(DelegateNames(*Manager()->GetDelegateHandler(GFxUIManager::EDHandler_VipSystem)), Vip);
}

TEST_F(FAlchemyDelegateTest, TheRewardCountRule)
{
    // Kind 1 with divisor 3 and amount 1000 gives 99. A negative divisor is accepted and gives 0
    // with success, while a divisor of 0 is refused. Kinds 0 and 5 lie outside the accepted ones,
    // and the amount has to be above 0.
    const struct
    {
        INT Kind;
        SQWORD Divisor;
        SQWORD Amount;
        bool bOk;
        SQWORD Count;
    } Cases[] = {
        {1, 3, 1000, true, 99},  {4, 4, 10, true, 1},  {2, 1, 10, true, 3},   {3, -2, 10, true, 0},
        {5, 3, 1000, false, 0},  {0, 3, 1000, false, 0}, {1, 3, 0, false, 0}, {1, 0, 1000, false, 0},
        {1, 3, -5, false, 0},
    };
    for (const auto& Case : Cases)
    {
        // Starts at 0, the count expected of the refused cases as well, so a refusal must not
        // leave a partial result behind.
        SQWORD Count = 0;
        EXPECT_EQ(Alchemy_GFxDelegate::CalcRewardItemCountByPushItem(Case.Kind, Case.Divisor, Case.Amount, Count),
                  Case.bOk)
            << Case.Kind << " " << Case.Divisor << " " << Case.Amount;
        EXPECT_EQ(Count, Case.Count) << Case.Kind << " " << Case.Divisor << " " << Case.Amount;
    }
}

TEST_F(FAlchemyDelegateTest, TheAdditionRuleCapsAndRefusesOverflow)
{
    // Half the 64-bit maximum: it fits by itself, but three times it is about one and a half times
    // the maximum, so the product with a count of 3 overflows.
    const SQWORD Huge = std::numeric_limits<SQWORD>::max() / 2;
    // The gain rate is a thousandth for each item, so 3 gives 0.003, but 900 gives 0.49 where 0.9
    // would follow: that is the cap. A price of 1000 succeeds with a multiple of 0.0. A zero
    // price, a zero count and an overflowing product are refused with both outputs at 0.
    const struct
    {
        SQWORD Price;
        SQWORD Count;
        bool bOk;
        DOUBLE Multiple;
        DOUBLE GainRate;
    } Cases[] = {
        {5000000, 3, true, 1.0, 0.003},  {10000000, 900, true, 2.0, 0.49}, {1000, 1, true, 0.0, 0.001},
        {5000000, 0, false, 0.0, 0.0},   {0, 3, false, 0.0, 0.0},          {Huge, 3, false, 0.0, 0.0},
    };
    for (const auto& Case : Cases)
    {
        DOUBLE Multiple = 0.0;
        DOUBLE GainRate = 0.0;
        // The overload is picked by the argument types: two integers in and two DOUBLE references
        // out, unlike the reward count rule of the same name.
        EXPECT_EQ(Alchemy_GFxDelegate::CalcRewardItemCountByPushItem(Case.Price, Case.Count, Multiple, GainRate),
                  Case.bOk)
            << Case.Price << " x " << Case.Count;
        // Compared with a small rounding tolerance, since thousandths have no exact binary form.
        EXPECT_DOUBLE_EQ(Multiple, Case.Multiple) << Case.Price << " x " << Case.Count;
        EXPECT_DOUBLE_EQ(GainRate, Case.GainRate) << Case.Price << " x " << Case.Count;
    }
}

TEST_F(FAlchemyDelegateTest, MixCubeQueriesAnswerAndRaiseTheirEvents)
{
    // Each refusal differs from a good call in one respect where it can: a row ID of 3 or a key of
    // 101 that no row has, kind 5, a missing last argument, or a count of 0. The amount pushed on
    // the cube is accepted as the text "1000" too. A refused call must answer "false" and raise
    // nothing.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Answer;
        INT Event;
    } Cases[] = {
        {"RequestMixCubeInfo", {Value(100), Value(2)}, TEXT("true"), MixCubeInfoEvent},
        {"RequestMixCubeInfo", {Value(100), Value(3)}, TEXT("false"), 0},
        {"RequestMixCubeInfo", {Value(100)}, TEXT("false"), 0},
        {"RequestPushItemOnMixCube", {Value(100), Value(2), Value(1), Value(3), Value("1000")}, TEXT("true"),
         MixCubePushEvent},
        {"RequestPushItemOnMixCube", {Value(100), Value(2), Value(5), Value(3), Value(1000)}, TEXT("false"), 0},
        {"RequestPushItemOnMixCube", {Value(101), Value(2), Value(1), Value(3), Value(1000)}, TEXT("false"), 0},
        {"RequestPushItemOnMixCube", {Value(100), Value(2), Value(1), Value(3)}, TEXT("false"), 0},
        {"RequestAdditionPushItemOnMixCube", {Value(0), Value(0), Value(5000000), Value(3)}, TEXT("true"),
         MixCubeAdditionEvent},
        {"RequestAdditionPushItemOnMixCube", {Value(0), Value(0), Value(5000000), Value(0)}, TEXT("false"), 0},
        {"RequestAdditionPushItemOnMixCube", {Value(true), Value(0), Value(1), Value(1)}, TEXT("false"), 0},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Call(Case.Name, Case.Args), Case.Answer) << Case.Name << " " << Case.Args.size();
        // Taken for every case, also the refused ones, so an unexpected event is charged to the
        // call that raised it.
        const TArray<FString> Raised = TakeFlashEvents();
        EXPECT_EQ(Raised.Num(), Case.Event ? 1 : 0) << Case.Name << " " << Case.Args.size();
        if (Case.Event && Raised.Num() == 1)
        {
            // Position 0 means the line begins with the ID. The blank in the pattern closes the
            // number, so 9875 can't match a longer ID that starts with the same digits.
            EXPECT_EQ(Raised[0].InStr(FString::Printf(TEXT("%d "), Case.Event)), 0) << Utf8(Raised[0]);
        }
    }
}

TEST_F(FAlchemyDelegateTest, EventsCarryTheRowAndTheComputedValues)
{
    // The calls are deliberately not in the order of their IDs; the expected list follows the
    // order in which they were raised.
    Call("RequestPushItemOnMixCube", {Value(100), Value(2), Value(1), Value(3), Value("1000")});
    Call("RequestMixCubeInfo", {Value(100), Value(2)});
    Call("RequestAdditionPushItemOnMixCube", {Value(0), Value(0), Value(10000000), Value(900)});
    // The numbers come from the rules tested above: kind 1, divisor 3 and amount 1000 give 99, and
    // price 10000000 with count 900 gives 2.0 and the capped 0.49. The rest is the row from SetUp,
    // with its unset members as 0.
    const TArray<FString> Expected = {
        TEXT("9910 nRewardItemClassID=57,nRewardItemNum=99"),
        TEXT("9875 RewardItemClassID=57,n64RewardItemModifyPrice=5000000000,AdditionalItemClassID=0,"
             "AdditionalRewardItemClassID=0,AdditionalRewardItemNum=0,AdditionalRewardGainRate=0.250000"),
        TEXT("9920 Multiple=2.000000,GainRate=0.490000")};
    EXPECT_EQ(TakeFlashEvents(), Expected);
}

TEST_F(FAlchemyDelegateTest, TheSkillTableIsRaisedOnlyWhenThereIsOne)
{
    // The table is still empty here, and an empty table raises no event at all, not an event
    // without elements.
    Call("RequestAlchemySkillInfoFromScript");
    EXPECT_EQ(TakeFlashEvents().Num(), 0);
    FQvAlchemySkillData Row;
    Row.SkillID = 17943;
    Row.RecipeItems.AddItem(FQvAlchemyItem{1111, 3});
    Row.ResultItem = FQvAlchemyItem{2222, 1};
    GQvGameData->GetAlchemyTables().AddAlchemySkill(Row);
    // The total level is stored beside the rows and is not derived from them: one row with a total
    // of 4 must arrive as exactly that.
    GQvGameData->GetAlchemyTables().TotalAlchemyLevel = 4;
    Call("RequestAlchemySkillInfoFromScript");
    // Two levels of nesting: the skill is an element of the event, and its recipe item is an
    // element of the skill. The result item is flattened into the skill's own members.
    const TArray<FString> Expected = {
        TEXT("9900 nTotalLevel=4,Elements(1) [SkillID=17943,SkillLevel=0,SkillMaxLevel=0,GradeType=0,CategoryType=0,"
             "StringID=0,ResultItemClassID=2222,ResultItemNum=1,FailResultItemClassID=0,FailResultItemNum=0,"
             "Elements(1) [RecipeItemClassID=1111,RecipeItemNum=3]]")};
    EXPECT_EQ(TakeFlashEvents(), Expected);
}

TEST_F(FAlchemyDelegateTest, AlchemyPacketsNeedMatchingItemLists)
{
    const Value Ids = Array({Value(7), Value(8)});
    // The packets are little-endian. A list is a 4-byte count, then a 4-byte class ID and an
    // 8-byte amount for each item: 2, then 7 with 5, then 8 with 1. The conversion puts its third
    // argument, the try count 3, first, then two bytes 10,0 that come from no argument, then 1, 2
    // and the list. An amount of -1 becomes eight bytes of 255. Text amounts pass for the mix cube
    // but not for the conversion.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        TArray<FString> Sent;
    } Cases[] = {
        {"RequestAlchemyTryMixCube", {Ids, Array({Value("5"), Value(1.0)})},
         {TEXT("RequestAlchemyTryMixCube #2,0,0,0,7,0,0,0,5,0,0,0,0,0,0,0,8,0,0,0,1,0,0,0,0,0,0,0")}},
        // Amounts below 1 go as the movie gives them.
        {"RequestAlchemyTryMixCube", {Array({Value(7)}), Array({Value(0)})},
         {TEXT("RequestAlchemyTryMixCube #1,0,0,0,7,0,0,0,0,0,0,0,0,0,0,0")}},
        {"RequestAlchemyConversion", {Value(1), Value(2), Value(3), Array({Value(7)}), Array({Value(-1)})},
         {TEXT("RequestAlchemyConversion #3,0,0,0,10,0,1,0,0,0,2,0,0,0,1,0,0,0,7,0,0,0,255,255,255,255,255,255,255,255")}},
        {"RequestAlchemyTryMixCube", {Ids, Array({Value(5)})}, {}},
        {"RequestAlchemyTryMixCube", {Ids, Array({Value(5), Value(true)})}, {}},
        {"RequestAlchemyTryMixCube", {Ids}, {}},
        {"RequestAlchemyConversion", {Value(1), Value(2), Value(3), Array({Value(7)}), Array({Value(4)})},
         {TEXT("RequestAlchemyConversion #3,0,0,0,10,0,1,0,0,0,2,0,0,0,1,0,0,0,7,0,0,0,4,0,0,0,0,0,0,0")}},
        {"RequestAlchemyConversion", {Value(1), Value(2), Value(0), Array({Value(7)}), Array({Value(4)})}, {}},
        {"RequestAlchemyConversion", {Value(1), Value(2), Value(3), Ids, Array({Value(4)})}, {}},
        {"RequestAlchemyConversion", {Value(1), Value(2), Value(3), Array({Value(7)}), Array({Value("4")})}, {}},
        {"RequestAlchemyConversion", {Value(1), Value(2), Value(3), Array({Value(7)})}, {}},
        {"RequestAlchemySkillList", {}, {TEXT("RequestAlchemySkillList")}},
    };
    for (const auto& Case : Cases)
    {
        Call(Case.Name, Case.Args);
        // Sent() also clears the handler, so a request from one case can't be counted for the
        // next, and an empty list really means that this call sent nothing.
        EXPECT_EQ(Sent(), Case.Sent) << Case.Name << " " << Case.Args.size();
    }
}

TEST_F(FAlchemyDelegateTest, ConversionFaultsAreLogged)
{
    FLogCapture Log;
    // A try count of 0 with matching lists, then two IDs against three amounts with a good try
    // count, so that each call trips one check.
    Call("RequestAlchemyConversion", {Value(1), Value(2), Value(0), Array({Value(7)}), Array({Value(4)})});
    Call("RequestAlchemyConversion",
         {Value(1), Value(2), Value(3), Array({Value(7), Value(8)}), Array({Value(4), Value(5), Value(6)})});
    TArray<FString> Faults;
    for (const FLogCapture::FLine& Line : Log.Lines())
    {
        // Other lines may be logged meanwhile; only this kind carries the faults the test
        // compares.
        if (Line.Kind == 767)
            Faults.AddItem(Line.Text);
    }
    EXPECT_TEXT_EQ(Faults, (TArray<FString>{TEXT("RequestAlchemyConversion() :: Packet.nTryCount <= 0"),
                                           TEXT("RequestAlchemyConversion() :: Check ItemClass and Amount Count!!")}));
}

TEST_F(FAlchemyDelegateTest, AlchemySkillsAreThoseOfOperateKindFour)
{
    // Stored for level 1 only. The query for level 2 therefore finds no row and answers "false",
    // as does a call that leaves the level out.
    FQvMagicSkillData Skill;
    Skill.SkillID = 17943;
    Skill.SkillLevel = 1;
    Skill.OperateType = 4;
    GQvGameData->SetMagicSkillData(Skill);
    EXPECT_EQ(Call("IsAlchemySkill", {Value(17943), Value(1)}), TEXT("true"));
    EXPECT_EQ(Call("IsAlchemySkill", {Value(17943), Value(2)}), TEXT("false"));
    EXPECT_EQ(Call("IsAlchemySkill", {Value(17943)}), TEXT("false"));
}

TEST_F(FAlchemyDelegateTest, VipQueries)
{
    // The daily gifts run from 100001 to 100007, and the values just outside both ends are tested.
    // The number as text, or a second argument, turns a good ID into "false".
    const struct
    {
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Gifts[] = {
        {{Value(100000)}, TEXT("false")}, {{Value(100001)}, TEXT("true")}, {{Value(100007)}, TEXT("true")},
        {{Value(100008)}, TEXT("false")}, {{Value("100001")}, TEXT("false")},
        {{Value(100001), Value(1)}, TEXT("false")},
    };
    for (const auto& Case : Gifts)
        EXPECT_EQ(Call("IsVipProductDailyGift", Case.Args), Case.Answer) << Case.Args.size();
    EXPECT_EQ(Call("IsVipInfoSystemEnable"), TEXT("false"));
    // The answer follows the setting between two calls on the same handler, so the setting must
    // not be remembered from the first call.
    GConfig->SetBool(TEXT("VipSystem"), TEXT("UseVipInfoWnd"), 1, TEXT("qv.ini"));
    EXPECT_EQ(Call("IsVipInfoSystemEnable"), TEXT("true"));
    // The configuration is global; without this the system would stay switched on for later tests.
    GConfig->SetBool(TEXT("VipSystem"), TEXT("UseVipInfoWnd"), 0, TEXT("qv.ini"));
}

TEST_F(FAlchemyDelegateTest, VipRequestsSendTheirArguments)
{
    // With server type 0 the product list sends nothing; with type 2 it sends the lucky game
    // request first and the list second. Buying ignores its third argument, 9, but needs the
    // second. The item list takes exactly one argument, and NaN is refused as a number.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        INT ServerType;
        TArray<FString> Sent;
    } Cases[] = {
        {"RequestVipInfo", {}, 0, {TEXT("RequestVipInfo")}},
        {"RequestVipProductList", {}, 0, {}},
        {"RequestVipProductList", {}, 2, {TEXT("RequestVipLuckyGameInfo"), TEXT("RequestVipProductList")}},
        {"RequestVipProductBuy", {Value(5), Value(2), Value(9)}, 0, {TEXT("RequestZB_BuyProduct 5|2")}},
        {"RequestVipProductBuy", {Value(5)}, 0, {}},
        {"RequestVipLuckyGameBonus", {Value(1), Value(2)}, 0, {TEXT("RequestVipLuckyGameBonus 1|2")}},
        {"RequestVipLuckyGameItemList", {Value(3)}, 0, {TEXT("RequestVipLuckyGameItemList 3")}},
        {"RequestVipLuckyGameItemList", {Value(3), Value(4)}, 0, {}},
        {"RequestVipLuckyGameStartInfo", {Value(std::nan(""))}, 0, {}},
        {"RequestVipGamePoint", {}, 0, {TEXT("RequestZB_GamePoint")}},
    };
    for (const auto& Case : Cases)
    {
        // Set before the call, because the handler's choice depends on it at that moment.
        GQvServerType = Case.ServerType;
        Call(Case.Name, Case.Args);
        EXPECT_EQ(Sent(), Case.Sent) << Case.Name << " " << Case.Args.size();
    }
}
