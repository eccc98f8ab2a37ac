// The small per-window callback sets: their names in order, the requests they send for good
// arguments and the nothing they send for bad ones, and their answers.
#include "WindowDelegateTest.h"

#include "GameData.h"
#include "Journal.h"
#include "RepeatText.h"
#include "Flash/SmallWindowGFxDelegates.h"
#include "GameData/NCInventoryManager.h"
#include "Handlers/LuckyGameResult.h"

#include <cmath>

using Scaleform::GFx::Value;

namespace
{
using SmallSetManager = GFxUIManager;

// SetUp registers these sets for every test here. The calls below go by function name alone, so a
// new set has to be added to this list as well as to the table of names.
const INT SmallSetIDs[] = {SmallSetManager::EDHandler_OlympiadArenaListWnd, SmallSetManager::EDHandler_UseSkill,         SmallSetManager::EDHandler_DamageText,
                           SmallSetManager::EDHandler_StatisticWnd,         SmallSetManager::EDHandler_NotifyUSMEnd,     SmallSetManager::EDHandler_ClanUnionAction,
                           SmallSetManager::EDHandler_EventRozevWnd,        SmallSetManager::EDHandler_EventChristmasWnd, SmallSetManager::EDHandler_LoginPIAgreementWnd,
                           SmallSetManager::EDHandler_EventCardWnd,         SmallSetManager::EDHandler_ZovuzDistributionWnd, SmallSetManager::EDHandler_GFxDebug,
                           SmallSetManager::EDHandler_LuckyGameWnd,         SmallSetManager::EDHandler_TrainingRoomWnd,  SmallSetManager::EDHandler_FishWnd};

// Registers all the small sets on one caller, so a test can call any of their functions by name
// without saying which set it belongs to.
class FSmallWindowDelegateTest : public FWindowDelegateTest
{
protected:
    void SetUp() override
    {
        // The base fixture must be up before the sets are registered with it.
        FWindowDelegateTest::SetUp();
        for (const INT ID : SmallSetIDs)
            RegisterSet(ID);
    }
    void TearDown() override
    {
        // The game data is global; the agreement text one test puts there must not reach the next.
        GQvGameData->Clear();
        FWindowDelegateTest::TearDown();
    }
};
}

TEST_F(FSmallWindowDelegateTest, EverySetRegistersItsNamesInOrder)
{
    // Each row holds the exact list of a set in order. ClanUnionAction registers no names, so its
    // list is empty.
    const struct
    {
        INT ID;
        std::vector<std::string> Names;
    } Cases[] = {
        {SmallSetManager::EDHandler_OlympiadArenaListWnd, {"EnterArena", "RefreshArenaList"}},
        {SmallSetManager::EDHandler_UseSkill, {"UseSkill"}},
        {SmallSetManager::EDHandler_DamageText, {"NotifyDamageTextDisappear"}},
        {SmallSetManager::EDHandler_StatisticWnd, {"RequestWorldStatistics", "RequestUserStatistics", "RequestHotLinkStatistics"}},
        {SmallSetManager::EDHandler_NotifyUSMEnd, {"NotifyUSMEnd"}},
        {SmallSetManager::EDHandler_ClanUnionAction, {}},
        {SmallSetManager::EDHandler_EventRozevWnd, {"GetRewardItem", "GetEventRozevToken", "GetEventZazavarToken"}},
        {SmallSetManager::EDHandler_EventChristmasWnd, {"RequestRegisterXMasWishCard"}},
        {SmallSetManager::EDHandler_LoginPIAgreementWnd, {"GetPIAgreementText", "AgreePI"}},
        {SmallSetManager::EDHandler_EventCardWnd, {"RequestCardReward", "RequestEntireCardRewardList"}},
        {SmallSetManager::EDHandler_ZovuzDistributionWnd,
         {"RequestDivideZovuzStart", "RequestDivideZovuz", "RequestDivideZovuzCancel", "GetZovuzStr"}},
        {SmallSetManager::EDHandler_GFxDebug, {"GetVar", "GetChild", "GetChildrenName", "ToString"}},
        {SmallSetManager::EDHandler_LuckyGameWnd, {"RequestLuckyGamePlay", "GetLuckyGameResult"}},
        {SmallSetManager::EDHandler_TrainingRoomWnd, {"RequestTrainingRoomStatusUpdate", "RequestTrainingRoomEnd"}},
        {SmallSetManager::EDHandler_FishWnd, {"RequestAutoFish"}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(SetNames(Case.ID), Case.Names) << Case.ID;
}

// Calls each function with good and bad arguments and compares the list of requests sent. Bad
// means a missing argument, one of the wrong type, a number that is NaN or, for some functions,
// one argument too many.
TEST_F(FSmallWindowDelegateTest, RequestsSendTheirArgumentsAndBadArgumentsSendNothing)
{
    // One text above the limit of 256 characters and one exactly on it: the 300 are cut to 256 and
    // the 256 go out whole, so both rows expect the same request.
    const FString Wish300 = RepeatText(TEXT("w"), 300);
    const FString Wish256 = RepeatText(TEXT("w"), 256);
    const struct
    {
        const char* Name;
        // The type of a value matters as much as its content. RequestDivideZovuz wants its amount
        // as wide text, because 9007199254740993 is 2^53 + 1 and a double cannot hold it; the
        // plain number 5 is refused. RequestAutoFish takes a boolean or an integer, so true sends
        // 1 and 0 sends 0, but the double 1.0 sends nothing.
        std::vector<Value> Args;
        // One text per request: the name, then the arguments joined by a bar. An empty list means
        // that nothing may be sent. A text shows what is really passed on: UseSkill called with
        // 1177 and 2 sends 1177|0|0, so the second argument does not reach the request, and 1e300
        // is clamped to 2147483647, the largest 32-bit integer.
        TArray<FString> Sent;
    } Cases[] = {
        {"RefreshArenaList", {Value(1)}, {TEXT("RequestOlympiadMatchList")}},
        {"EnterArena", {}, {}},
        {"EnterArena", {Value(TEXT("3"))}, {}},
        {"UseSkill", {Value(1177), Value(2)}, {TEXT("RequestMagicSkillUse 1177|0|0")}},
        {"UseSkill", {Value(std::nan(""))}, {}},
        {"UseSkill", {}, {}},
        {"RequestWorldStatistics", {Value(4)}, {TEXT("RequestWorldStatistics 4")}},
        {"RequestWorldStatistics", {Value(true)}, {}},
        {"RequestUserStatistics", {}, {TEXT("RequestUserStatistics")}},
        {"RequestHotLinkStatistics", {Value(1e300)}, {TEXT("RequestHotLinkStatistics 2147483647")}},
        {"RequestHotLinkStatistics", {}, {}},
        {"NotifyUSMEnd", {Value(1)}, {}},
        {"GetRewardItem", {Value(1)}, {}},
        {"GetEventRozevToken", {}, {TEXT("RequestEventRozevToken")}},
        {"GetEventZazavarToken", {}, {TEXT("RequestEventZazavarToken")}},
        {"RequestRegisterXMasWishCard", {Value(*Wish300)}, {TEXT("RequestRegisterXMasWishCard ") + Wish256}},
        {"RequestRegisterXMasWishCard", {Value(*Wish256)}, {TEXT("RequestRegisterXMasWishCard ") + Wish256}},
        {"RequestRegisterXMasWishCard", {Value(5)}, {}},
        {"AgreePI", {Value(true)}, {TEXT("RequestPIAgreement")}},
        {"AgreePI", {Value(TEXT("yes"))}, {}},
        {"AgreePI", {}, {}},
        {"RequestCardReward", {Value(6)}, {TEXT("RequestCardReward 6")}},
        {"RequestCardReward", {Value(TEXT("6"))}, {}},
        {"RequestEntireCardRewardList", {}, {TEXT("RequestEntireCardRewardList")}},
        {"RequestDivideZovuzStart", {}, {TEXT("RequestDivideZovuzStart")}},
        {"RequestDivideZovuz", {Value(2), Value(TEXT("9007199254740993"))}, {TEXT("RequestDivideZovuz 2|9007199254740993")}},
        {"RequestDivideZovuz", {Value(2)}, {}},
        {"RequestDivideZovuz", {Value(2), Value(5)}, {}},
        {"RequestDivideZovuzCancel", {Value(1)}, {TEXT("RequestDivideZovuzCancel 1")}},
        {"RequestDivideZovuzCancel", {}, {}},
        {"RequestLuckyGamePlay", {Value(1), Value(3)}, {TEXT("RequestLuckyGamePlay 1|3")}},
        {"RequestLuckyGamePlay", {Value(1)}, {}},
        {"RequestTrainingRoomStatusUpdate", {}, {TEXT("RequestTrainingRoomStatusUpdate")}},
        {"RequestTrainingRoomEnd", {}, {TEXT("RequestTrainingRoomEnd")}},
        {"RequestAutoFish", {Value(true)}, {TEXT("RequestAutoFish 1")}},
        {"RequestAutoFish", {Value(0)}, {TEXT("RequestAutoFish 0")}},
        {"RequestAutoFish", {Value(true), Value(true)}, {}},
        {"RequestAutoFish", {Value(1.0)}, {}},
    };
    // The argument count is printed as well, since several rows share a name.
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(SentBy(Case.Name, Case.Args), Case.Sent) << Case.Name << " " << Case.Args.size();
}

TEST_F(FSmallWindowDelegateTest, TheOlympiadWatchAndTheDamageTextReachTheirTargets)
{
    // The counterpart of the two refused EnterArena rows above: a numeric argument sends one
    // request. Only the number of requests is checked.
    EXPECT_EQ(SentBy("EnterArena", {Value(3)}).Num(), 1);
    Call("NotifyDamageTextDisappear", {Value(77)});
    // Wide text is not read as a number, so 78 must be missing from the engine's list below, which
    // holds 77 alone.
    Call("NotifyDamageTextDisappear", {Value(TEXT("78"))});
    EXPECT_EQ(Engine.RemovedDamageTextPawnIDs, TArray<INT>({77}));
}

TEST_F(FSmallWindowDelegateTest, RefusedAgreementStopsTheLoginAndReturnsToTheLoginState)
{
    // Refusing is an answer too, unlike a missing or non-boolean argument, which sends nothing:
    // false cancels the login where true sends RequestPIAgreement.
    EXPECT_TEXT_EQ(SentBy("AgreePI", {Value(false)}), TArray<FString>({TEXT("RequestLoginCancel")}));
    // The cancel request alone is not enough; the console must also have gone back to the login
    // state.
    EXPECT_EQ(Console->GetState(), QCS_Login);
}

TEST_F(FSmallWindowDelegateTest, AnswersOfTheAgreementTheMoneyAndTheLuckyGame)
{
    GQvGameData->SetPIAgreementText(TEXT("We keep your name."));
    EXPECT_TEXT_EQ(Call("GetPIAgreementText"), FString(TEXT("We keep your name.")));
    ItemSlotRecord Coins;
    Coins.ServerID = 1;
    Coins.ClassID = NCInventoryManager::ZovuzClassID;
    // More than 32 bits can hold: cut to 32 bits the amount would read 705032704, so the answer
    // shows that the full 64-bit count reaches the text.
    Coins.ItemNum = 5000000000LL;
    Console->GetInventoryManager()->AddItem(Coins);
    EXPECT_TEXT_EQ(Call("GetZovuzStr"), FString(TEXT("5000000000")));

    FLuckyGameResultReward Reward;
    Reward.RewardType = 1;
    Reward.ItemID = 57;
    Reward.ItemAmount = 3;
    // The same reward twice, so the answer has to list both entries and not merge equal ones.
    Console->OnReceiveBettingLuckyGameResult(1, 0, 0, TArray<FLuckyGameResultReward>({Reward, Reward}));
    const FString Two = TEXT("{[0]={RewardType=1,ItemID=57,ItemAmount=3}[1]={RewardType=1,ItemID=57,ItemAmount=3}}");
    EXPECT_TEXT_EQ(Call("GetLuckyGameResult"), Two);
    // Reading the result uses it up, so a second call finds an empty list and a movie cannot show
    // the same rewards twice.
    EXPECT_TEXT_EQ(Call("GetLuckyGameResult"), FString(TEXT("{}")));
}

TEST_F(FSmallWindowDelegateTest, TheInspectorReadsValuesOfMoviesAndArguments)
{
    // The two objects are nested: Outer holds Inner under "list" beside a plain text "name", and
    // Inner holds count = 3.
    Value Inner = Value::CreateObject();
    Inner.SetMember("count", Value(3));
    Value Outer = Value::CreateObject();
    Outer.SetMember("list", Inner);
    Outer.SetMember("name", Value(TEXT("x")));
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        // "none" stands for a refused call or nothing found, while an empty text is a real answer:
        // an object without members has no names to list, but the number 3 is no object. GetChild
        // also looks below the first level, since "count" is a member of Inner and is still found
        // from Outer. ToString accepts a boolean as its second argument and refuses a text there.
        const TCHAR* Answer;
    } Cases[] = {
        {"GetChildrenName", {Outer}, TEXT("list,name")},
        {"GetChildrenName", {Value::CreateObject()}, TEXT("")},
        {"GetChildrenName", {Value(3)}, TEXT("none")},
        {"GetChildrenName", {}, TEXT("none")},
        {"GetChild", {Outer, Value(TEXT("count"))}, TEXT("3")},
        {"GetChild", {Outer, Value(TEXT("missing"))}, TEXT("none")},
        {"GetChild", {Value(TEXT("x")), Value(TEXT("count"))}, TEXT("none")},
        {"GetChild", {Outer}, TEXT("none")},
        {"ToString", {Value(5)}, TEXT("5")},
        {"ToString", {Inner, Value(false)}, TEXT("{count=3}")},
        {"ToString", {Inner, Value(TEXT("no"))}, TEXT("none")},
        {"ToString", {}, TEXT("none")},
        {"GetVar", {Value(TEXT("NoSuchMovie"))}, TEXT("none")},
        {"GetVar", {}, TEXT("none")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call(Case.Name, Case.Args), FString(Case.Answer)) << Case.Name << " " << Case.Args.size();
    // The calling movie is known by the name Caller, so here GetVar must find something. What it
    // prints is not compared, only that it differs from the answer for an unknown movie.
    EXPECT_TEXT_NE(Call("GetVar", {Value(TEXT("Caller"))}), FString(TEXT("none")));
}
