// The arena and card game callback sets: the requests each sends for good arguments and the
// nothing it sends for bad ones, the match-group packets, and the enchanted skill queries.
#include "GlobalDelegateTest.h"

#include "DelegateNames.h"
#include "GameData.h"
#include "NetworkRequests.h"
#include "Flash/ArenaGFxDelegate.h"
#include "Flash/CardUpdownGameGFxDelegate.h"

#include <cmath>
#include <string>
#include <vector>

using Scaleform::GFx::Value;

namespace
{
class FArenaDelegateTest : public FGlobalDelegateTest
{
protected:
    void SetUp() override
    {
        FGlobalDelegateTest::SetUp();
        // Both sets are registered on the one caller, so a test can call names of either without
        // saying which set they belong to.
        for (const INT Type : {GFxUIManager::EDHandler_Arena, GFxUIManager::EDHandler_CardUpdownGame})
            Caller->GetDelegate()->RegisterHandler(Manager()->GetDelegateHandler(Type));
        Engine.GetNetworkHandler()->ClearRequests();
    }
    void TearDown() override
    {
        // The enchant test stores skill rows in the shared game data; they must not outlive it.
        GQvGameData->Clear();
        FGlobalDelegateTest::TearDown();
    }

    // What was sent since the last look, then forgotten.
    TArray<FString> Sent()
    {
        // Read before the requests are cleared, since the list is built from the handler's current
        // content.
        const TArray<FString> Lines = NetworkRequestLinesWithPackets(*Engine.GetNetworkHandler());
        Engine.GetNetworkHandler()->ClearRequests();
        return Lines;
    }
};
}

TEST_F(FArenaDelegateTest, TheSetsRegisterTheirNamesInOrder)
{
    // Whole lists are compared, so the order of registration counts as well as the names.
    const std::vector<std::string> Arena = {
        "RequestMatchGroup", "RequestMatchGroupAsk", "RequestMatchGroupAnswer", "RequestMatchGroupWithdraw",
        "RequestMatchGroupOust", "RequestMatchGroupChangeMaster", "RequestMatchArena", "ConfirmMatchArena",
        "CancelMatchArena", "ChangeClassArena", "ConfirmClassArena", "ExitArena", "RequestExEnchantSkillInfo",
        "RequestExEnchantSkill", "GetEnchantIcon", "GetEnchantName", "ArenaCustomNotification",
        "RequestArenaRankAll", "RequestArenaMyRank"};
    const std::vector<std::string> Cards = {"CardUpdownGamePickNumber", "CardUpdownGameRewardRequest",
                                            "CardUpdownGameRetry", "CardUpdownGameQuit"};
    EXPECT_EQ(DelegateNames(*Manager()->GetDelegateHandler(GFxUIManager::EDHandler_Arena)), Arena);
    EXPECT_EQ(DelegateNames(*Manager()->GetDelegateHandler(GFxUIManager::EDHandler_CardUpdownGame)), Cards);
}

TEST_F(FArenaDelegateTest, RequestsSendTheirArgumentsAndBadArgumentsSendNothing)
{
    // A name travels as a 2-byte length and 2-byte characters, so "Ab" is 2,0,65,0,98,0 from
    // either string width, and an empty name is 0,0. The group answer accepts a whole number or a
    // boolean but not 1.0, while the class change cuts 3.7 to 3. Surplus arguments are dropped:
    // six given to the notification send five. Too few arguments, a wrong type or NaN send
    // nothing.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        TArray<FString> Sent;
    } Cases[] = {
        {"RequestMatchGroup", {Value(1)}, {TEXT("RequestExMatchGroup")}},
        {"RequestMatchGroupAsk", {Value(TEXT("Ab"))}, {TEXT("RequestExMatchGroupAsk #2,0,65,0,98,0")}},
        {"RequestMatchGroupAsk", {Value("")}, {TEXT("RequestExMatchGroupAsk #0,0")}},
        {"RequestMatchGroupAsk", {Value(3)}, {}},
        {"RequestMatchGroupAnswer", {Value(1)}, {TEXT("RequestExMatchGroupAnswer #1")}},
        {"RequestMatchGroupAnswer", {Value(false)}, {TEXT("RequestExMatchGroupAnswer #0")}},
        {"RequestMatchGroupAnswer", {Value(1.0)}, {}},
        {"RequestMatchGroupOust", {Value("Ab")}, {TEXT("RequestExMatchGroupOust #2,0,65,0,98,0")}},
        {"RequestMatchGroupChangeMaster", {}, {}},
        {"ChangeClassArena", {Value(3.7)}, {TEXT("RequestExChangeClassArena 3")}},
        {"ChangeClassArena", {Value("3")}, {}},
        {"ArenaCustomNotification", {Value(1), Value(2), Value(3), Value(4)}, {}},
        {"ArenaCustomNotification", {Value(1), Value(2), Value(3), Value(4), Value(5), Value(6)},
         {TEXT("RequestExArenaCustomNotification 1|2|3|4|5")}},
        {"RequestExEnchantSkillInfo", {Value(10), Value(2), Value(3)}, {TEXT("RequestExEnchantSkillInfo 10|2|3")}},
        {"RequestExEnchantSkillInfo", {Value(10), Value(2)}, {}},
        {"RequestExEnchantSkill", {Value(10), Value(2), Value(3), Value(std::nan(""))}, {}},
        {"RequestExEnchantSkill", {Value(10), Value(2), Value(3), Value(4)}, {TEXT("RequestExEnchantSkill 10|2|3|4")}},
        {"CardUpdownGamePickNumber", {Value(7), Value(8)}, {TEXT("CardUpdownGamePickNumber 7")}},
        {"CardUpdownGamePickNumber", {}, {}},
        {"CardUpdownGameQuit", {}, {TEXT("CardUpdownGameQuit")}},
    };
    for (const auto& Case : Cases)
    {
        // Good and bad calls alike answer "none", so the movie can't tell them apart; only the
        // list of requests shows the difference.
        EXPECT_EQ(Call(Case.Name, Case.Args), TEXT("none")) << Case.Name;
        EXPECT_EQ(Sent(), Case.Sent) << Case.Name << " " << Case.Args.size();
    }
}

TEST_F(FArenaDelegateTest, EnchantQueriesAnswerOnlyForEnchantedRows)
{
    FQvMagicSkillData Enchanted;
    Enchanted.SkillID = 10;
    Enchanted.SkillLevel = 2;
    Enchanted.SkillSubLevel = 1001;
    Enchanted.EnchantSkillLevel = 1;
    Enchanted.EnchantName = TEXT("Power +1");
    Enchanted.EnchantIcon = TEXT("icon.power");
    GQvGameData->SetMagicSkillData(Enchanted);
    // A copy at sub level 0 that keeps the enchant name and icon. When the query for it answers
    // "none", that is due to the row not being enchanted, not to a missing text.
    FQvMagicSkillData Plain = Enchanted;
    Plain.SkillSubLevel = 0;
    Plain.EnchantSkillLevel = 0;
    GQvGameData->SetMagicSkillData(Plain);
    EXPECT_EQ(Call("GetEnchantName", {Value(10), Value(2), Value(1001)}), TEXT("Power +1"));
    EXPECT_EQ(Call("GetEnchantIcon", {Value(10), Value(2), Value(1001)}), TEXT("icon.power"));
    EXPECT_EQ(Call("GetEnchantName", {Value(10), Value(2), Value(0)}), TEXT("none"));
    // Level 3 has no row, even though skill 10 and sub level 1001 exist: all three numbers have to
    // match.
    EXPECT_EQ(Call("GetEnchantName", {Value(10), Value(3), Value(1001)}), TEXT("none"));
    // Without the sub level the query can't choose between the two rows and gives no icon.
    EXPECT_EQ(Call("GetEnchantIcon", {Value(10), Value(2)}), TEXT("none"));
}
