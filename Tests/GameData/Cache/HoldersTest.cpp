// The cache's data holders: the event match being watched with its team and buff updates, the
// user a game master observes, the dyes with the premium dye, and the console's clan holder.
#include "../GameDataTest.h"

#include "UserRecord.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCEventMatchData.h"
#include "GameData/NCGMData.h"
#include "GameData/NCHennaData.h"
#include "GameData/NCPledgeDataManager.h"

// The watched match is number 7, and the tests use other numbers to show that foreign updates are
// refused. Match is a companion owned by Data: it is never deleted here and must not be used after
// Data is gone.
class FEventMatchTest : public FGameDataTest
{
protected:
    void SetUp() override
    {
        FGameDataTest::SetUp();
        Data = new NCDataManager;
        Match = Data->GetEventMatchData();
        Match->SetMatchID(7);
    }
    void TearDown() override
    {
        // The cache goes before the base fixture is torn down, the reverse of the order in SetUp.
        delete Data;
        FGameDataTest::TearDown();
    }
    void AddTeamMember(INT Member, INT UserID)
    {
        // Each value is its index plus one, so a shifted copy would show: slot 9 must hold 10.
        const INT Values[NCEventMatchData::StatusValueCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        Match->UpdateTeamInfo(Member, UserID, TEXT("Fighter"), Values);
    }

    NCDataManager* Data = nullptr;
    NCEventMatchData* Match = nullptr;
};

TEST_F(FEventMatchTest, ATeamUpdateTakesOnlyTheAnnouncedMembersOfItsMatch)
{
    // Match 8 is not the watched one, so no update starts. The member sent after it has no team to
    // go to, and the slot still reads -1.
    Match->UpdateTeamInfoStart(8, 0, 2);
    EXPECT_FALSE(Match->IsUpdatingTeamInfo());
    AddTeamMember(0, 100);
    EXPECT_EQ(Match->GetUserData(0, 0)->UserID, -1);

    // The start call fixes team 1 and its size at once: the count is 2 before any member has
    // arrived. Members 0 and 1 fit, while member 2 lies outside the announced size and is dropped.
    Match->UpdateTeamInfoStart(7, 1, 2);
    EXPECT_EQ(Match->GetUpdatingTeamID(), 1);
    EXPECT_EQ(Match->GetPartyMemberCount(1), 2);
    AddTeamMember(0, 100);
    AddTeamMember(1, 101);
    AddTeamMember(2, 102);
    Match->UpdateTeamInfoEnd();
    EXPECT_EQ(Match->GetUserData(1, 1)->UserID, 101);
    EXPECT_EQ(Match->GetUserData(1, 1)->UserValues[9], 10);
    EXPECT_EQ(Match->GetUserData(1, 2)->UserID, -1);
    EXPECT_EQ(Match->GetUpdatingTeamID(), -1);

    // Both start at 5, a value neither outcome produces, so the writes are visible: 1 and 1 when
    // the user is found, -1 and -1 when not. Despite the method's name, the look-up here goes by
    // the user id given to AddTeamMember.
    INT Team = 5, Member = 5;
    ASSERT_NE(Match->GetUserDataWithClassID(101, &Team, &Member), nullptr);
    EXPECT_EQ(Team, 1);
    EXPECT_EQ(Member, 1);
    EXPECT_EQ(Match->GetUserDataWithClassID(555, &Team, &Member), nullptr);
    EXPECT_EQ(Team, -1);
    EXPECT_EQ(Member, -1);
}

// Valid teams are 0 and 1, and valid members 0 to 8. Outside these the setters do nothing and the
// getters answer null, an empty name or 0, so only the user data needs a null check.
TEST_F(FEventMatchTest, InvalidTeamsAndMembersAreIgnoredAndAnsweredEmpty)
{
    Match->SetTeamName(5, TEXT("Red"));
    Match->SetScore(-1, 3);
    EXPECT_EQ(Match->GetUserData(2, 0), nullptr);
    EXPECT_EQ(Match->GetUserData(0, 9), nullptr);
    EXPECT_TEXT_EQ(Match->GetTeamName(5), TEXT(""));
    EXPECT_EQ(Match->GetScore(5), 0);
    Match->SetTeamName(0, TEXT("Red"));
    Match->SetScore(1, 3);
    EXPECT_TEXT_EQ(Match->GetTeamName(0), TEXT("Red"));
    EXPECT_EQ(Match->GetScore(1), 3);
}

// Each call takes the next free slot, so user 9 lands in slot 8 and user 10 finds the team full
// and is dropped. The last two arguments go to values 6 and 7.
TEST_F(FEventMatchTest, MembersAddedOneByOneStopAtNine)
{
    for (INT UserID = 1; UserID <= 10; ++UserID)
        Match->UpdateTeamMemberInfo(0, UserID, TEXT("F"), 70, 80);
    EXPECT_EQ(Match->GetPartyMemberCount(0), 9);
    EXPECT_EQ(Match->GetUserData(0, 8)->UserID, 9);
    EXPECT_EQ(Match->GetUserData(0, 8)->UserValues[6], 70);
    EXPECT_EQ(Match->GetUserData(0, 8)->UserValues[7], 80);

    const INT Values[8] = {11, 12, 13, 14, 15, 16, 17, 18};
    INT Team = 0, Member = 0;
    // The user is found by id and the slot is handed back: ids started at 1, so user 4 sits in
    // slot 3. The eight new values overwrite the first eight, and value 7 changes from 80 to 18.
    Match->UpdateUserInfo(4, TEXT("Renamed"), Values, &Team, &Member);
    EXPECT_EQ(Member, 3);
    EXPECT_TEXT_EQ(Match->GetUserData(0, 3)->UserName, TEXT("Renamed"));
    EXPECT_EQ(Match->GetUserData(0, 3)->UserValues[7], 18);
}

TEST_F(FEventMatchTest, BuffsFillTheStartedMemberOnlyAndAnUnknownUserStartsNothing)
{
    Match->UpdateTeamMemberInfo(1, 300, TEXT("F"), 0, 0);
    Match->UpdateBuffInfoStart(7, 999, 2);
    EXPECT_FALSE(Match->IsUpdatingBuffInfo());
    // With no buff update running, this call must do nothing; it would otherwise write to a member
    // nobody chose.
    Match->UpdateBuffInfo(1, 2);

    // One buff is announced, so 1001 is taken and 1002 is dropped.
    Match->UpdateBuffInfoStart(7, 300, 1);
    EXPECT_EQ(Match->GetUpdatingBuffTeamID(), 1);
    // The updating user is given as the slot within the team, 0, and not as the user id 300.
    EXPECT_EQ(Match->GetUpdatingBuffUserID(), 0);
    Match->UpdateBuffInfo(1001, 5);
    Match->UpdateBuffInfo(1002, 6);
    const FEventMatchUserData* Fighter = Match->GetUserData(1, 0);
    EXPECT_EQ(Fighter->UserList1.Num(), 1);
    EXPECT_EQ(Fighter->UserList2[0], 5);
    Match->UpdateBuffInfoEnd();
    EXPECT_EQ(Match->GetUpdatingBuffTeamID(), -1);

    // A clear marks members 0 and empties the buffs; a team update start marks them -1.
    Match->Clear();
    EXPECT_EQ(Match->GetUserData(1, 0)->UserID, 0);
    EXPECT_EQ(Match->GetUserData(1, 0)->UserList1.Num(), 0);
    Match->UpdateTeamInfoStart(7, 1, 0);
    EXPECT_EQ(Match->GetUserData(1, 0)->UserID, -1);
}

// Clearing the cache does not reach the match holder; its data stays until the holder's own Clear
// is called.
TEST_F(FEventMatchTest, ARestartLeavesTheMatch)
{
    Match->SetTeamName(0, TEXT("Red"));
    Data->Clear();
    EXPECT_TEXT_EQ(Match->GetTeamName(0), TEXT("Red"));
}

// The empty subclass only gives its tests a suite name of their own.
class FHoldersConsoleTest : public FGameDataConsoleTest
{
};

TEST_F(FHoldersConsoleTest, EveryObservedUserIsAnnounced)
{
    NCGMData* GM = Console->GetDataManager()->GetGMData();
    EXPECT_NE(GM->GetFlags() & 0x4000000, 0u);
    User Observed;
    Observed.Name = TEXT("Anna");
    Observed.Level = 40;
    // The recorder has to listen before the calls, or the events would not be counted.
    Recorder.Listen({2290});
    GM->SetObservingUser(Observed);
    // Setting the same user again must announce again; the holder may not skip a value that has
    // not changed.
    GM->SetObservingUser(Observed);
    EXPECT_EQ(Recorder.Count(2290), 2);
    EXPECT_TEXT_EQ(GM->GetObservingUser().Name, TEXT("Anna"));
    EXPECT_EQ(GM->GetObservingUser().Level, 40);
}

// The cache is a local here, so it is destroyed at the end of the body, before the fixture's
// TearDown runs.
TEST_F(FGameDataTest, DyesKeepTheirActiveFlagsAndTheClearTakesThePremiumDye)
{
    NCDataManager Data;
    NCHennaData* Henna = Data.GetHennaData();
    // For ordinary dyes the active argument is reduced to 0 or 1: 5 is stored as 1.
    Henna->AddHennaInfo(10, 5);
    Henna->AddHennaInfo(11, 0);
    EXPECT_EQ(Henna->GetHennaInfoCount(), 2);
    EXPECT_EQ(Henna->GetHennaInfo(0)->bActive, 1);
    EXPECT_EQ(Henna->GetHennaInfo(1)->bActive, 0);
    EXPECT_EQ(Henna->GetHennaInfo(2), nullptr);

    // An update alone does not create the premium dye; it has to be added first.
    Henna->UpdatePremiumHennaInfo(20, 100, 1);
    EXPECT_EQ(Henna->GetPremiumHennaInfo(), nullptr);
    // A newly added premium dye is present but inactive, even with 2 as the last argument. The
    // update below does store its 2 unchanged, unlike the ordinary dyes.
    Henna->AddPremiumHennaInfo(20, 100, 2);
    EXPECT_EQ(Henna->GetPremiumHennaInfo()->bActive, 0);
    EXPECT_EQ(Henna->GetPremiumHennaInfo()->bPresent, 1);
    Henna->UpdatePremiumHennaInfo(21, 200, 2);
    EXPECT_EQ(Henna->GetPremiumHennaInfo()->bActive, 2);
    EXPECT_EQ(Henna->GetPremiumHennaInfo()->HennaID, 21);
    EXPECT_EQ(Henna->GetPremiumHennaInfo()->ExpireTime, 200);

    Henna->ClearHennaInfo();
    EXPECT_EQ(Henna->GetHennaInfoCount(), 0);
    EXPECT_EQ(Henna->GetPremiumHennaInfo(), nullptr);
}

// No fixture is needed, as the holder is built without the engine or a console. Its eight units
// exist before any data arrives, and -1 stands for no index.
TEST(FPledgeDataTest, ANewHolderHasEightClanUnitsAndNoIndex)
{
    NCPledgeDataManager Pledge;
    EXPECT_EQ(Pledge.GetClanInfos().Num(), 8);
    EXPECT_EQ(Pledge.GetEntries().Num(), 0);
    EXPECT_EQ(Pledge.GetIndex(), -1);
}
