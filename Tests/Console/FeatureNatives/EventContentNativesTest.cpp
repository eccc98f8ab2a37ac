// The event content natives: the event match read from the console's cache and the observer's
// selection marked on the team's pawns, the hero tower's record bypass and words, and the
// olympiad and command channel requests.
#include "FeatureNativesTest.h"

#include "UserRecord.h"
#include "WorldView.h"
#include "Binding/EventContentAPI.h"
#include "Binding/ScriptStructsContent.h"
#include "GameData/NCEventMatchData.h"

#include <memory>

// Exercises the event match, hero tower, olympiad and command channel natives. The match tests
// call FillMatch first, which fills both teams in the console's cache and puts a user record with
// a pawn into the world view for each user id. That id is the link between the two: a native can
// go from a team and place in the cache to a pawn in the world. The reading test compares returned
// data, the selection test looks at the pawns' effects, and the request tests need no match.
class EventContentNativesTest : public FeatureNativesTest
{
protected:
    static constexpr INT MatchID = 4;
    // The cases below rely on this being 9: place 8 is the last valid one and place 9 the first
    // refused.
    static constexpr INT UserCount = FEventMatchTeamData::UserCount;

    // Both teams full, user ids 100 + place in team 0 and 200 + place in team 1, each with a pawn
    // in the world.
    void FillMatch()
    {
        NCEventMatchData* Cache = Console->GetEventMatchData();
        ASSERT_NE(Cache, nullptr);
        Cache->SetMatchID(MatchID);
        Cache->SetTeamName(0, TEXT("Lions"));
        Cache->SetScore(1, 7);
        for (INT Team = 0; Team < 2; ++Team)
        {
            // Start names the team and UpdateTeamInfo only a place, so one team's updates must all
            // fall between its Start and End.
            Cache->UpdateTeamInfoStart(MatchID, Team, UserCount);
            for (INT Place = 0; Place < UserCount; ++Place)
            {
                // Team 0 place 3 becomes 103 and team 1 place 2 becomes 202, so an id tells where
                // it came from.
                const INT UserID = (Team + 1) * 100 + Place;
                const INT Status[NCEventMatchData::StatusValueCount] = {};
                Cache->UpdateTeamInfo(Place, UserID, TEXT("Fighter"), Status);
                Pawns[Team][Place] = std::make_unique<APawn>();
                Users[Team][Place] = std::make_unique<User>();
                // The record and the world view get plain pointers; the fixture's arrays keep
                // ownership.
                Users[Team][Place]->Pawn = Pawns[Team][Place].get();
                Engine.GetWorldView()->Users.Set(UserID, Users[Team][Place].get());
            }
            Cache->UpdateTeamInfoEnd();
        }
    }

    void TearDown() override
    {
        // Must come before the fixture's members are destroyed, or the world view would hold
        // pointers to freed users.
        Engine.GetWorldView()->Users.Empty();
        FeatureNativesTest::TearDown();
    }

    std::unique_ptr<APawn> Pawns[2][UserCount];
    std::unique_ptr<User> Users[2][UserCount];
};

TEST_F(EventContentNativesTest, TheMatchIsReadFromTheCache)
{
    FillMatch();
    EXPECT_EQ((CallOn<UEventMatchAPI, INT>(TEXT("GetScore"), Ints({1}))), 7);
    EXPECT_TEXT_EQ((CallOn<UEventMatchAPI, FString>(TEXT("GetTeamName"), Ints({0}))), FString(TEXT("Lions")));
    EXPECT_TEXT_EQ((CallOn<UEventMatchAPI, FString>(TEXT("GetTeamName"), Ints({2}))), FString());
    // Team and place are each tried outside their range, one at a time, so neither check can hide
    // the lack of the other.
    const struct
    {
        INT Team;
        INT Place;
        bool bFound;
    } Cases[] = {{0, 3, true}, {1, 8, true}, {2, 0, false}, {0, 9, false}, {-1, 0, false}};
    for (const auto& Case : Cases)
    {
        FEventMatchUserData Data;
        // No filled user has id -7, so finding it afterwards proves that a refused call leaves the
        // struct alone. A found one, such as team 1 place 8, gives 208.
        Data.UserID = -7;
        const UBOOL bFound = CallOn<UEventMatchAPI, UBOOL>(TEXT("GetUserData"), [&](FScriptCall& Call) {
            Call.Int(Case.Team).Int(Case.Place).Variable(Data);
        });
        EXPECT_EQ(bFound != 0, Case.bFound) << Case.Team << "/" << Case.Place;
        EXPECT_EQ(Data.UserID, Case.bFound ? (Case.Team + 1) * 100 + Case.Place : -7);
    }
    FEventMatchData Match;
    EXPECT_TRUE((CallOn<UEventMatchAPI, UBOOL>(TEXT("GetEventMatchData"),
                                               [&](FScriptCall& Call) { Call.Variable(Match); })));
    EXPECT_TEXT_EQ(Match.Teams[0].TeamName, FString(TEXT("Lions")));
    EXPECT_EQ(Match.Teams[1].Users[2].UserID, 202);
}

TEST_F(EventContentNativesTest, TheSelectedUserAloneCarriesItsTeamsMark)
{
    FillMatch();
    // Effect 32 marks team 0 and effect 16 marks team 1. The last row selects place 9, which does
    // not exist, so the whole team must end up without a mark.
    const struct
    {
        INT Team;
        INT Place;
        INT Effect;
    } Cases[] = {{0, 3, 32}, {1, 0, 16}, {0, 9, 32}};
    for (const auto& Case : Cases)
    {
        // Every pawn starts with the mark, so the native has to take it off the unselected ones
        // and not just add it to one.
        for (INT Place = 0; Place < UserCount; ++Place)
            Pawns[Case.Team][Place]->AddAppendixEffect(Case.Effect);
        RunOn<UEventMatchAPI>(TEXT("SetSelectedUser"), Ints({Case.Team, Case.Place}));
        for (INT Place = 0; Place < UserCount; ++Place)
        {
            const APawn& Pawn = *Pawns[Case.Team][Place];
            const bool bSelected = Place == Case.Place;
            EXPECT_EQ(Pawn.AppendixEffects.ContainsItem(Case.Effect) != 0, bSelected) << Case.Team << "/" << Place;
            // The flag bit must follow the selection together with the effect list.
            EXPECT_EQ((Pawn.AppendixEffectFlags & 0x8) != 0, bSelected) << Case.Team << "/" << Place;
        }
    }
    // The other team is not touched.
    for (INT Place = 0; Place < UserCount; ++Place)
        EXPECT_EQ(Pawns[1][Place]->AppendixEffects.ContainsItem(32), 0);
}

TEST_F(EventContentNativesTest, HeroTowerRequests)
{
    GQvGameData->AddFilteredWord(TEXT("curse"));
    GQvGameData->SetFilterReplacement(TEXT("*****"));
    // Longer than the limit on purpose: only the first 1023 of the 1500 characters are sent.
    const FString Long = Repeated(1500, u'w');
    // The script passes just the class, 88; the native adds page=1 itself. The filter replaces the
    // word inside the sentence and keeps the text around it.
    ExpectSendsOn<UHeroTowerAPI>({
        {TEXT("RequestHeroMatchRecord"), Ints({88}), {TEXT("RequestBypassToServer _match?class=88&page=1")}},
        {TEXT("RequestWriteHeroWords"), Text(TEXT("no curse here")), {TEXT("RequestWriteHeroWords no ***** here")}},
        {TEXT("RequestWriteHeroWords"), Text(*Long), {TEXT("RequestWriteHeroWords ") + Repeated(1023, u'w')}},
    });
}

TEST_F(EventContentNativesTest, OlympiadAndCommandChannelRequests)
{
    ExpectSendsOn<UOlympiadAPI>({
        {TEXT("RequestOlympiadMatchList"), {}, {TEXT("RequestOlympiadMatchList")}},
        {TEXT("RequestOlympiadObserverEnd"), {}, {TEXT("RequestOlympiadObserverEnd")}},
    });
    // Info and withdraw share one request and differ only in its number, 97 or 96. The party
    // number -4 is passed on unchecked.
    ExpectSendsOn<UCommandChannelAPI>({
        {TEXT("RequestCommandChannelInfo"), {}, {TEXT("RequestCommandChannelAction 97")}},
        {TEXT("RequestCommandChannelWithdraw"), {}, {TEXT("RequestCommandChannelAction 96")}},
        {TEXT("RequestCommandChannelBanParty"), Text(TEXT("Brenna")), {TEXT("RequestCommandChannelBanParty Brenna")}},
        {TEXT("RequestCommandChannelPartyMembersInfo"), Ints({-4}),
         {TEXT("RequestExMPCCShowPartyMembersInfo -4")}},
    });
    ExpectSendsOn<UEventMatchAPI>({
        {TEXT("RequestEventMatchObserverEnd"), Ints({3}), {TEXT("RequestEventMatchObserverEnd 3")}},
    });
}
