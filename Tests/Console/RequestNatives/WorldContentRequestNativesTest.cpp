// The world and event-content request natives: the requests they send, the dynamic-content and
// event-campaign requests sent only for what the dynamic quest manager knows, and the bypass
// command sent only when it has text. The contest feature APIs: siege requests only for castle
// ids from 1, and the team-match replays of the model as the receivers' events.
#include "RequestNativesTest.h"

#include "Binding/ContestAPI.h"
#include "GameData/NCTeamMatchManager.h"
#include "GameData/NDynamicQuestManager.h"
#include "Handlers/ContentEventIDs.h"
#include "UIEventRecorder.h"

// Adds what the base fixture lacks for this group: quests the manager knows, a way to call natives
// on a feature API object, and short access to the team-match model. The API helpers mirror Run
// and ExpectSends but take the object as an argument.
class WorldContentRequestNativesTest : public RequestNativesTest
{
protected:
    // A campaign of the id at step 1 and an event campaign's goal group (id, step, group).
    static void KnowQuests()
    {
        // The two entries differ in what identifies them: the campaign is looked up by its id, the
        // goal group by id, step and group together. Tests that need known quests must call this
        // first, because SetUp does not.
        auto* Campaign = new CampaignContent;
        Campaign->ID = 100;
        Campaign->Step = 1;
        NDynamicQuestManager::GetObj()->AddDynamicQuest(Campaign);
        auto* Group = new EventContent;
        Group->ID = 200;
        Group->Step = 2;
        Group->GoalGroupID = 3;
        NDynamicQuestManager::GetObj()->AddDynamicQuest(Group);
    }

    // Runs the native of the feature API object, as RequestNativesTest::Run does on the script.
    void RunOn(UObject* Api, const TCHAR* Native, const FArguments& Arguments = {})
    {
        FScriptCall Call;
        if (Arguments)
            Arguments(Call);
        Call.AfterCallToken();
        EXPECT_TRUE(Call.Run(Api, Native)) << Utf8(Native);
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << Utf8(Native);
    }

    // Builds an unnamed object in the transient package. The caller has to see to its deletion,
    // either by passing it to ExpectApiSends or by deleting it itself.
    template <typename TApi>
    TApi* NewApi()
    {
        return Cast<TApi>(UObject::StaticConstructObject(TApi::StaticClass(), UObject::GetTransientPackage(), FName(), 0,
                                                          nullptr, GError, nullptr));
    }

    struct FApiCase
    {
        const TCHAR* Native;
        FArguments Arguments;
        TArray<FString> Expected;
    };
    // Takes over the object and deletes it after the last case. Pass a fresh one from NewApi and
    // do not use it afterwards.
    void ExpectApiSends(UObject* Api, std::initializer_list<FApiCase> Cases)
    {
        Network().ClearRequests();
        for (const FApiCase& Case : Cases)
        {
            RunOn(Api, Case.Native, Case.Arguments);
            EXPECT_TEXT_EQ(Sent(), Case.Expected) << Utf8(Case.Native);
        }
        delete Api;
    }

    // The model is one shared object, so what a test writes here is what the API natives replay.
    static NCTeamMatchManager& Model() { return *NCTeamMatchManager::GetObj(); }
    static TArray<FString> Lines(std::initializer_list<const TCHAR*> Texts)
    {
        TArray<FString> Out;
        for (const TCHAR* Text : Texts)
            Out.AddItem(Text);
        return Out;
    }
};

// Most natives here pass their arguments through unchanged. The bypass is the exception:
// "_bbshome" goes out, and an empty text sends nothing.
TEST_F(WorldContentRequestNativesTest, WorldRequests)
{
    ExpectSends({
        {TEXT("RequestAllAgitInfo"), {}, {TEXT("RequestAllAgitInfo")}},
        {TEXT("RequestAllCastleInfo"), {}, {TEXT("RequestAllCastleInfo")}},
        {TEXT("RequestAllFortressInfo"), {}, {TEXT("RequestAllFortressInfo")}},
        {TEXT("RequestFortressMapInfo"), Ints({101}), {TEXT("RequestFortressMapInfo 101")}},
        {TEXT("RequestFortressSiegeInfo"), {}, {TEXT("RequestFortressSiegeInfo")}},
        {TEXT("RequestDominionInfo"), {}, {TEXT("RequestDominionInfo")}},
        {TEXT("RequestCuriousHouseHtml"), {}, {TEXT("RequestCuriousHouseHtml")}},
        {TEXT("RequestCancelCuriousHouse"), {}, {TEXT("RequestCancelCuriousHouse")}},
        {TEXT("RequestAddExpandQuestAlarm"), Ints({7}), {TEXT("RequestAddExpandQuestAlarm 7")}},
        {TEXT("RequestBBSBoard"), {}, {TEXT("RequestBBSBoard")}},
        {TEXT("RequestBypassToServer"), Text(TEXT("_bbshome")), {TEXT("RequestBypassToServer _bbshome")}},
        {TEXT("RequestBypassToServer"), Text(TEXT("")), {}},
        {TEXT("RequestFlyMoveStart"), {}, {TEXT("RequestFlyMoveStart")}},
    });
}

// Unknown content is dropped before it reaches the network object, so the rejected rows expect an
// empty list.
TEST_F(WorldContentRequestNativesTest, ContentRequestsNeedAQuestOrGroupTheUIKnows)
{
    KnowQuests();
    // For a campaign only the id counts: 100 is known at step 1, yet 100 with 5 is sent, while 101
    // is not. For an event campaign all three values must match 200, 2, 3. Changing the group to
    // 4, the step to 1 or the id to 201 each stops the request.
    ExpectSends({
        {TEXT("RequestDynamicContentHtml"), Ints({100, 5}), {TEXT("RequestDynamicContentHtml 100|5")}},
        {TEXT("RequestDynamicQuestProgressInfo"), Ints({100, 5}), {TEXT("RequestDynamicQuestProgressInfo 100|5")}},
        {TEXT("RequestDynamicQuestScoreInfo"), Ints({100, 5}), {TEXT("RequestDynamicQuestScoreInfo 100|5")}},
        {TEXT("RequestDynamicQuestScoreInfo"), Ints({101, 5}), {}},
        {TEXT("RequestEventCampaignHtml"), Ints({200, 2, 3}), {TEXT("RequestEventCampaignHtml 200|2|3")}},
        {TEXT("RequestEventCampaignHtml"), Ints({200, 2, 4}), {}},
        {TEXT("RequestEventCampaignHtml"), Ints({200, 1, 3}), {}},
        {TEXT("RequestEventCampaignProgressInfo"), Ints({200, 2, 3}),
         {TEXT("RequestEventCampaignProgressInfo 200|2|3")}},
        {TEXT("RequestEventCampaignScoreInfo"), Ints({200, 2, 3}), {TEXT("RequestEventCampaignScoreInfo 200|2|3")}},
        {TEXT("RequestEventCampaignScoreInfo"), Ints({201, 2, 3}), {}},
    });
}

TEST_F(WorldContentRequestNativesTest, SiegeAndSSQRequestsNeedACastleFromOne)
{
    // Only the first argument, the castle, is tested against 1: castles 0 and -3 send nothing and
    // castle 1 is the lowest that does. A 0 in a later place passes, as in 3|0|1.
    ExpectApiSends(NewApi<USiegeAPI>(), {
        {TEXT("RequestCastleSiegeAttackerList"), Ints({0}), {}},
        {TEXT("RequestCastleSiegeAttackerList"), Ints({1}), {TEXT("RequestCastleSiegeAttackerList 1")}},
        {TEXT("RequestCastleSiegeDefenderList"), Ints({-3}), {}},
        {TEXT("RequestCastleSiegeDefenderList"), Ints({2}), {TEXT("RequestCastleSiegeDefenderList 2")}},
        {TEXT("RequestConfirmCastleSiegeWaitingList"), Ints({3, 1, 501}),
         {TEXT("RequestConfirmCastleSiegeWaitingList 3|1|501")}},
        {TEXT("RequestJoinCastleSiege"), Ints({3, 0, 1}), {TEXT("RequestJoinCastleSiege 3|0|1")}},
        {TEXT("RequestJoinCastleSiege"), Ints({0, 0, 1}), {}},
        {TEXT("RequestSetCastleSiegeTime"), Ints({3, 2}), {TEXT("RequestSetCastleSiegeTime 3|2")}},
    });
    ExpectApiSends(NewApi<USSQAPI>(), {{TEXT("RequestSSQStatus"), Ints({2}), {TEXT("RequestSSQStatus 2")}}});
    // The team-match natives pass their values on in argument order, here with a fresh object
    // since the earlier ones are gone.
    ExpectApiSends(NewApi<UTeamMatchAPI>(), {
        {TEXT("RequestExBlockGameEnter"), Ints({5, 1}), {TEXT("RequestExBlockGameEnter 5|1")}},
        {TEXT("RequestExBlockGameVote"), Ints({3, 1}), {TEXT("RequestExBlockGameVote 3|1")}},
        {TEXT("RequestExCleftEnter"), Ints({9}), {TEXT("RequestExCleftEnter 9")}},
    });
}

// Covers natives that send nothing to the server but raise events from the stored model, first
// with an empty model and then with two teams.
TEST_F(WorldContentRequestNativesTest, TheReplaysRaiseTheModelTeamByTeam)
{
    // This local recorder hides the fixture's member of the same name, so every Events below means
    // this one. It must listen before the natives run.
    FUIEventRecorder Events;
    Events.Listen({CleftListInfoEvent, CleftListStartEvent, CleftListAddEvent, CleftStateTeamEvent,
                   CleftStatePlayerEvent, BlockGameListStartEvent, BlockGameListAddEvent, BlockGameStateTeamEvent,
                   BlockGameStatePlayerEvent});
    UTeamMatchAPI* Api = NewApi<UTeamMatchAPI>();
    // Without players only the opening events come: one for the block game, carrying the room
    // number, and two for the cleft game. No team or player event is raised.
    RunOn(Api, TEXT("RequestBlockGameAllData"));
    RunOn(Api, TEXT("RequestCleftAllData"));
    EXPECT_TEXT_EQ(Events.Lines(), Lines({TEXT("3830 RoomNumber=0"), TEXT("3700"),
                                          TEXT("3690 MinMemberCount=0 bBalancedMatch=0")}));
    Events.Clear();

    // Values can change on the way out: the reserved value 7 is read back as RoomNumber=7, and the
    // balanced flag 5 is reduced to bBalancedMatch=1.
    Model().SetReserved(7);
    Model().SetMinMemberCount(6);
    Model().SetBalancedMatch(5);
    Model().UpdateRemainSec(90.f);
    Model().AddPlayer(1, 100, TEXT("Aria"));
    Model().AddPlayer(1, 101, TEXT("Bren"));
    // The same figures serve both games. The 4 appears as PlayerScore in the block game and as
    // KillCount in the cleft game, which also shows the 2 as deaths and the 1 as towers.
    Model().UpdatePlayerInfo(1, 100, 4, 2, 1, 0, 0);
    // The 15 becomes TeamScore or TeamPoint depending on the game. The cat's id 3 and name appear
    // in the cleft replay only.
    Model().UpdateTeamInfo(1, 15, 3, TEXT("Wolf"));
    Model().AddPlayer(2, 200, TEXT("Cato"));
    RunOn(Api, TEXT("RequestBlockGameAllData"));
    // Order matters to this check: each player is added and then given a state before the next
    // player, and a team's own state follows its last player. Player 101 and team 2 were never
    // updated and are still reported, with zeros. The 90 seconds are repeated in every state
    // event.
    EXPECT_TEXT_EQ(Events.Lines(),
                   Lines({TEXT("3830 RoomNumber=7"), TEXT("3840 TeamID=1 PlayerID=100 PlayerName=|Aria|"),
                          TEXT("3900 TeamID=1 PlayerID=100 PlayerScore=4 RemainSec=90.000000"),
                          TEXT("3840 TeamID=1 PlayerID=101 PlayerName=|Bren|"),
                          TEXT("3900 TeamID=1 PlayerID=101 PlayerScore=0 RemainSec=90.000000"),
                          TEXT("3890 TeamID=1 TeamScore=15 RemainSec=90.000000"),
                          TEXT("3840 TeamID=2 PlayerID=200 PlayerName=|Cato|"),
                          TEXT("3900 TeamID=2 PlayerID=200 PlayerScore=0 RemainSec=90.000000"),
                          TEXT("3890 TeamID=2 TeamScore=0 RemainSec=90.000000")}));
    // Clearing does not stop the recorder listening; the next replay is recorded without another
    // Listen.
    Events.Clear();
    RunOn(Api, TEXT("RequestCleftAllData"));
    // The cleft replay walks the teams in the same order, but the minimum count and the balance
    // flag come in a second opening event.
    EXPECT_TEXT_EQ(Events.Lines(),
                   Lines({TEXT("3700"), TEXT("3690 MinMemberCount=6 bBalancedMatch=1"),
                          TEXT("3710 TeamID=1 PlayerID=100 PlayerName=|Aria|"),
                          TEXT("3750 TeamID=1 PlayerID=100 KillCount=4 DeathCount=2 CleftTowerCount=1 "
                               "RemainSec=90.000000"),
                          TEXT("3710 TeamID=1 PlayerID=101 PlayerName=|Bren|"),
                          TEXT("3750 TeamID=1 PlayerID=101 KillCount=0 DeathCount=0 CleftTowerCount=0 "
                               "RemainSec=90.000000"),
                          TEXT("3740 TeamID=1 TeamPoint=15 CatID=3 CatName=|Wolf| RemainSec=90.000000"),
                          TEXT("3710 TeamID=2 PlayerID=200 PlayerName=|Cato|"),
                          TEXT("3750 TeamID=2 PlayerID=200 KillCount=0 DeathCount=0 CleftTowerCount=0 "
                               "RemainSec=90.000000"),
                          TEXT("3740 TeamID=2 TeamPoint=0 CatID=0 CatName=|| RemainSec=90.000000")}));
    delete Api;
}
