// The faction window's callback set: its names in order, its requests, and its answers from the
// game data and the player's standings, with missing records and bad arguments.
#include "WindowDelegateTest.h"

#include "GameData.h"
#include "UserRecord.h"
#include "WorldView.h"
#include "Flash/FactionWndGFxDelegate.h"

using Scaleform::GFx::Value;

namespace
{
// Calls the faction window's handlers by name and compares their text answers, and the requests
// they send, with expected values. SetUp registers the callback set, then puts two factions into
// the global game data and one user, with a standing in just the first of them, into the world
// view. The tests share that state and add quest names, creatures or book entries as they need.
// TearDown takes it all out again, because the game data is global and the world view was given
// the address of a fixture member.
class FFactionWndDelegateTest : public FWindowDelegateTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the steps below use the registration helper and Engine;
        // TearDown undoes things in the reverse order.
        FWindowDelegateTest::SetUp();
        RegisterSet(GFxUIManager::EDHandler_FactionWnd);
        FQvFactionData Wardens;
        Wardens.FactionID = 3;
        Wardens.Name = TEXT("Wardens");
        Wardens.RegionID = 9;
        Wardens.MonsterBookUse = 1;
        FQvFactionLevelData Level;
        Level.Level = 1;
        Level.IconTexture = TEXT("icon.l1");
        // A quest is stored flat as two items, id then level: 50 and 1 come back as QuestID 50 and
        // QuestLevel 1.
        Level.QuestPairs.AddItem(50);
        Level.QuestPairs.AddItem(1);
        Wardens.Levels.AddItem(Level);
        GQvGameData->SetFactionData(Wardens);
        // This faction has no levels and the user has no standing in it, which gives the list test
        // its all-zero row.
        FQvFactionData Seekers;
        Seekers.FactionID = 5;
        Seekers.Name = TEXT("Seekers");
        GQvGameData->SetFactionData(Seekers);

        Other.ID = 21;
        QvUserFactionInfo Standing;
        Standing.FactionID = 3;
        Standing.Level = 4;
        Standing.PointRate = 0.5f;
        Standing.LevelLimited = 1;
        Standing.RewardIcon = 1;
        Other.FactionInfos.AddItem(Standing);
        // The table gets a pointer to the member Other, so the entry must be removed before the
        // fixture is destroyed.
        Engine.GetWorldView()->Users.Set(Other.ID, &Other);
    }
    void TearDown() override
    {
        Engine.GetWorldView()->Users.Remove(Other.ID);
        GQvGameData->Clear();
        FWindowDelegateTest::TearDown();
    }

    User Other;
};
}

TEST_F(FFactionWndDelegateTest, TheSetRegistersItsNamesInOrder)
{
    const std::vector<std::string> Expected = {"RequestUserFactionInfo",  "GetUserFactionInfoList", "GetFactionData",
                                               "RequestMonsterBookOpen",  "RequestMonsterBookClose",
                                               "RequestMonsterBookReward", "GetMonsterBookIDs",     "GetMonsterBookData"};
    // The vectors are compared element by element, so a changed order fails just as a missing name
    // does.
    EXPECT_EQ(SetNames(GFxUIManager::EDHandler_FactionWnd), Expected);
}

TEST_F(FFactionWndDelegateTest, RequestsSendTheirArgumentsAndBadArgumentsSendNothing)
{
    // An empty Sent means that no request goes out. In the first row 2.9 is cut to 2 and the third
    // argument is ignored; one argument is too few for the same request, and the text "7" is not
    // taken as a number.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        TArray<FString> Sent;
    } Cases[] = {
        {"RequestUserFactionInfo", {Value(1), Value(2.9), Value(3)}, {TEXT("RequestUserFactionInfo 1|2")}},
        {"RequestUserFactionInfo", {Value(1)}, {}},
        {"RequestMonsterBookOpen", {}, {TEXT("RequestMonsterBookOpen")}},
        {"RequestMonsterBookClose", {Value(1)}, {TEXT("RequestMonsterBookClose")}},
        {"RequestMonsterBookReward", {Value(7)}, {TEXT("RequestMonsterBookReward 7")}},
        {"RequestMonsterBookReward", {Value(TEXT("7"))}, {}},
        {"RequestMonsterBookReward", {}, {}},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(SentBy(Case.Name, Case.Args), Case.Sent) << Case.Name << " " << Case.Args.size();
}

TEST_F(FFactionWndDelegateTest, FactionsAndStandingsAnswerTheStructuresValues)
{
    // The name is keyed by quest id and level, matching the pair stored in SetUp.
    GQvGameData->SetQuestName(50, 1, TEXT("Patrol"));
    // An unknown faction or a bad argument still gets the whole structure, with zeros and empty
    // lists in it.
    const FString Empty = TEXT("{FactionID=0,FactionName=,EmblemTexture=,EmblemBigTexture=,FactionDesc=,FactionNPCName={},")
                          TEXT("FactionAreaZoneID={},FactionAreaName={},FactionAreaLevel={},nRegionID=0,")
                          TEXT("MonsterbookUse=FALSE,LevelDataArray={}}");
    // The user's list has a row for both factions, zeros where the standing is missing, whereas an
    // unknown user or a boolean argument gives an empty list. The reward arrays keep five slots
    // even when nothing fills them.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        FString Answer;
    } Cases[] = {
        {"GetFactionData", {Value(3)},
         TEXT("{FactionID=3,FactionName=Wardens,EmblemTexture=,EmblemBigTexture=,FactionDesc=,FactionNPCName={},")
         TEXT("FactionAreaZoneID={},FactionAreaName={},FactionAreaLevel={},nRegionID=9,MonsterbookUse=TRUE,")
         TEXT("LevelDataArray={[0]={FactionLevel=1,IconTexture=icon.l1,QuestID={[0]=50},QuestLevel={[0]=1},")
         TEXT("QuestName={[0]=Patrol},FactionRewardTitle={[0]=[1]=[2]=[3]=[4]=},FactionRewardDesc={[0]=[1]=[2]=[3]=[4]=},")
         TEXT("FactionRewardGroup={[0]=0[1]=0[2]=0[3]=0[4]=0}}}}")},
        {"GetFactionData", {Value(4)}, Empty},
        {"GetFactionData", {Value(TEXT("3"))}, Empty},
        {"GetFactionData", {}, Empty},
        {"GetUserFactionInfoList", {Value(21)},
         TEXT("{[0]={FactionID=3,FactionLevel=4,FactionPointRate=0.500000,IsFactionLevelLimited=1,IsFactionRewardIcon=1}")
         TEXT("[1]={FactionID=5,FactionLevel=0,FactionPointRate=0.000000,IsFactionLevelLimited=0,IsFactionRewardIcon=0}}")},
        {"GetUserFactionInfoList", {Value(22)}, TEXT("{}")},
        {"GetUserFactionInfoList", {Value(true)}, TEXT("{}")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call(Case.Name, Case.Args), Case.Answer) << Case.Name << " " << Case.Args.size();
}

TEST_F(FFactionWndDelegateTest, MonsterBookEntriesKeepTheirLargeNumbersExact)
{
    EXPECT_TEXT_EQ(Call("GetMonsterBookIDs"), FString(TEXT("{}")));
    FQvNpcData Wolf(TEXT("Wolf"));
    Wolf.RewardExp = 1000000.0;
    GQvGameData->SetNpcData(1001, Wolf);
    FQvMonsterBookData Entry;
    Entry.BookID = 8;
    Entry.NpcID = 1001;
    Entry.ExpFactor = 2.0;
    // The pair is the low and high half of a 64-bit number: 0x200000 * 2^32 + 1 =
    // 9007199254740993, which is 2^53 + 1, the first whole number a double cannot hold.
    Entry.Pairs.AddItem(FQvMonsterBookData::FPair{1, 0x200000});
    GQvGameData->SetMonsterBookData(Entry);
    // The smaller id is added second, so the expected 8, 2 shows that the ids come in the order
    // added, not sorted.
    Entry.BookID = 2;
    GQvGameData->SetMonsterBookData(Entry);

    EXPECT_TEXT_EQ(Call("GetMonsterBookIDs"), FString(TEXT("{[0]=8[1]=2}")));
    const FString Answer = Call("GetMonsterBookData", {Value(8)});
    EXPECT_TRUE(Answer.InStr(TEXT("nMonsterBookID=8,")) != INDEX_NONE) << Utf8(Answer);
    EXPECT_TRUE(Answer.InStr(TEXT("strNpcName=Wolf,")) != INDEX_NONE) << Utf8(Answer);
    // The expected figure equals 1000000 * 2.0, the reward times the entry's factor.
    EXPECT_TRUE(Answer.InStr(TEXT("nNpcHP=2000000,nNpcMP=0,")) != INDEX_NONE) << Utf8(Answer);
    EXPECT_TRUE(Answer.InStr(TEXT("arrRewardExp={[0]=9007199254740993}")) != INDEX_NONE) << Utf8(Answer);
    const FString Missing = Call("GetMonsterBookData", {Value(9)});
    // Position 0 means that the answer begins with these zeros; a missing entry is not zero
    // throughout, as nViewDist is 250.
    EXPECT_TRUE(Missing.InStr(TEXT("{nMonsterBookID=0,nSortOrder=0,nNpcID=0,")) == 0) << Utf8(Missing);
    EXPECT_TRUE(Missing.InStr(TEXT("nViewDist=250}")) != INDEX_NONE) << Utf8(Missing);
}
