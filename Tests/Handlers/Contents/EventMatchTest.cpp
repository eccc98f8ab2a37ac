// The event match receivers: the observer kinds and their UI states, team and buff fills into the
// event-match data with their end events, member slots as "UserID", the management window with
// team numbers outside 1 and 2, and the observer-end request.
#include "ContentsTest.h"

#include "GameData/NCDataManager.h"
#include "GameData/NCEventMatchData.h"

// Plays event match messages into the console by receiver name, then checks the UI state, the
// event match data and the recorded event lines they leave behind. Values are positional, so their
// order in a Play call is the message's layout. A team fill runs as start, members, end, while
// later user and spell messages find their member by user id alone. Where a test compares
// TakeLines at its end, the list covers the whole run in order, so it also shows which messages
// stayed silent.
class EventMatchTest : public ContentsTest
{
protected:
    NCEventMatchData& Data() { return *Console->GetEventMatchData(); }

    // A team member message: slot, user id, name and the ten values.
    void PlayMember(INT Slot, INT UserID, const TCHAR* Name)
    {
        // The values run from 1 to 10, so a fresh member has UserValues[i] equal to i + 1; later
        // checks rely on that to tell untouched values from overwritten ones.
        Play(TEXT("OnEventMatchTeamInfo"), {Slot, UserID, Name, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    }
};

TEST_F(EventMatchTest, ObserverKindsSwitchStatesAndNameTheTeams)
{
    Console->SetUIState(TEXT("GamingState"), 0);
    // Kind 3 leaves the state set above as it was.
    Play(TEXT("OnEventMatchObserver"), {40, 3, 0, TEXT("Larks"), TEXT("Owls")});
    ExpectUIState(TEXT("GamingState"));
    Play(TEXT("OnEventMatchObserver"), {40, 1, 0, TEXT("Larks"), TEXT("Owls")});
    ExpectUIState(TEXT("EventMatchObserverState"));
    EXPECT_EQ(Data().GetMatchID(), 40);
    EXPECT_TEXT_EQ(Data().GetTeamName(1), FString(TEXT("Owls")));
    // Only the low byte of the kind counts: 0x102 is read as 2, which gives Builder=2 and the
    // broadcast state.
    Play(TEXT("OnEventMatchObserver"), {41, 0x102, 0, TEXT("Larks"), TEXT("Owls")});
    ExpectUIState(TEXT("BroadcastUserObserverState"));
    Play(TEXT("OnEventMatchObserver"), {42, 0, 0, TEXT("Wrens"), TEXT("Jays")});
    ExpectUIState(TEXT("GamingState"));
    // Kind 0 returns to the gaming state without storing its match id: the message carried 42, the
    // data still holds 41.
    EXPECT_EQ(Data().GetMatchID(), 41);
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("2220 Builder=1 MatchID=40"), TEXT("2230"), TEXT("2220 Builder=2 MatchID=41"),
                                       TEXT("2230")}));
}

TEST_F(EventMatchTest, SmallReceiversRaiseTheirKeys)
{
    // An empty expected list means that the message must raise nothing. The rows share one
    // console, so the data they store is still there for the checks below.
    PlayCases({
        {TEXT("OnEventMatchMessage"), {0xFF, TEXT("Round two")}, {TEXT("2270 Type=-1 Message=|Round two|")}},
        {TEXT("OnEventMatchScore"), {0, 3, 5}, {TEXT("2240")}},
        {TEXT("OnEventMatchCreate"), {44}, {TEXT("2190 MatchID=44")}},
        {TEXT("OnEventMatchGMTest"), {}, {TEXT("2180")}},
        {TEXT("OnEventMatchTeamUnlocked"), {1, 2}, {}},
        // Each team's redraw with only its key.
        {TEXT("OnEventMatchManageEnd"), {}, {TEXT("2250 TeamID=0"), TEXT("2250 TeamID=1")}},
        // Without a team update the end tells no team.
        {TEXT("OnEventMatchTeamInfoEnd"), {}, {TEXT("2250 TeamID=-1")}},
    });
    // The 2240 event carries no score, so the two scores have to be read from the data.
    EXPECT_EQ(Data().GetScore(0), 3);
    EXPECT_EQ(Data().GetScore(1), 5);
    EXPECT_EQ(Data().GetMatchID(), 44);
}

TEST_F(EventMatchTest, TeamsFillByKindAndMembersAreFoundBySlot)
{
    Play(TEXT("OnEventMatchCreate"), {44});
    // Kinds 0 and 1 fill the first team, kind 2 the second.
    Play(TEXT("OnEventMatchTeamInfoStart"), {44, 1, 2});
    // Slots 0 and 4 leave a gap on purpose: Bree arrives second but must be found at slot 4, not
    // at index 1.
    PlayMember(0, 501, TEXT("Aldo"));
    PlayMember(4, 502, TEXT("Bree"));
    Play(TEXT("OnEventMatchTeamInfoEnd"), {});
    Play(TEXT("OnEventMatchTeamInfoStart"), {44, 2, 1});
    PlayMember(3, 601, TEXT("Cato"));
    Play(TEXT("OnEventMatchTeamInfoEnd"), {});
    EXPECT_TEXT_EQ(Data().GetUserData(0, 4)->UserName, FString(TEXT("Bree")));
    EXPECT_EQ(Data().GetUserData(1, 3)->UserID, 601);

    // This message names neither team nor slot; id 601 leads to team index 1, slot 3. Its eight
    // values replace UserValues[0] to [7], so [7] becomes 18 while [8] keeps the 9 from
    // PlayMember.
    Play(TEXT("OnEventMatchUserInfo"), {601, TEXT("Cato the Bold"), 11, 12, 13, 14, 15, 16, 17, 18});
    // An id in neither team changes nothing and raises no 2260 line.
    Play(TEXT("OnEventMatchUserInfo"), {999, TEXT("Nobody"), 11, 12, 13, 14, 15, 16, 17, 18});
    EXPECT_EQ(Data().GetUserData(1, 3)->UserValues[7], 18);
    EXPECT_EQ(Data().GetUserData(1, 3)->UserValues[8], 9);

    Play(TEXT("OnEventMatchSpellInfoStart"), {44, 502, 2});
    // The second value goes to UserList1 and the last to UserList2, so equal indexes in the two
    // lists belong to the same entry.
    Play(TEXT("OnEventMatchSpellInfo"), {0, 1204, 0, 0, 30});
    Play(TEXT("OnEventMatchSpellInfo"), {0, 1205, 0, 0, 31});
    Play(TEXT("OnEventMatchSpellInfoEnd"), {});
    // A user in neither team: the update closes without an event.
    Play(TEXT("OnEventMatchSpellInfoStart"), {44, 999, 1});
    Play(TEXT("OnEventMatchSpellInfo"), {0, 1206, 0, 0, 32});
    Play(TEXT("OnEventMatchSpellInfoEnd"), {});
    // Exactly two entries also prove that the update for user 999 did not spill 1206 and 32 into
    // the member updated before it.
    EXPECT_EQ(Data().GetUserData(0, 4)->UserList1, (TArray<INT>{1204, 1205}));
    EXPECT_EQ(Data().GetUserData(0, 4)->UserList2, (TArray<INT>{30, 31}));
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("2190 MatchID=44"), TEXT("2250 TeamID=0"), TEXT("2250 TeamID=1"),
                                       TEXT("2260 TeamID=1 UserID=3"), TEXT("2260 TeamID=0 UserID=4")}));
}

TEST_F(EventMatchTest, ManagementClearsTheDataAndAddsMembersOnlyToTheTwoTeams)
{
    // Puts one member into the first team, so that the count of 0 below shows the management
    // message clearing it.
    Play(TEXT("OnEventMatchTeamInfoStart"), {0, 0, 1});
    PlayMember(0, 501, TEXT("Aldo"));
    Play(TEXT("OnExEventMatchManage"), {45, 1, 0xFF, TEXT("Larks"), 2, TEXT("Owls"), 3});
    EXPECT_EQ(Data().GetPartyMemberCount(0), 0);
    EXPECT_EQ(Data().GetMatchID(), 45);
    // Ten messages go to team number 2, which is index 1 in the data, yet its count ends at 9.
    // Only the first has 1 as its third value, and only that one raises a 2211 line.
    for (INT Member = 0; Member < 10; ++Member)
        Play(TEXT("OnExEventMatchManageAddMember"), {45, 2, Member == 0 ? 1 : 0, 700 + Member, TEXT("Dara"), 5, 6});
    // Team number 3 still raises its event because its third value is 1, but no member is added to
    // either team.
    Play(TEXT("OnExEventMatchManageAddMember"), {45, 3, 1, 800, TEXT("Eryn"), 5, 6});
    Play(TEXT("OnExEventMatchManageAddMember"), {45, 0, 0, 801, TEXT("Fenn"), 5, 6});
    EXPECT_EQ(Data().GetPartyMemberCount(1), 9);
    EXPECT_EQ(Data().GetPartyMemberCount(0), 0);
    // Value A is the eighth value, value B the seventh.
    EXPECT_EQ(Data().GetUserData(1, 0)->UserValues[6], 6);
    EXPECT_EQ(Data().GetUserData(1, 0)->UserValues[7], 5);
    // TeamIndex repeats the number from the message, 2 or 3, not the data's index from 0.
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("2210 MatchID=45 MatchStat=1 FenceStat=-1 Team1Name=|Larks| "
                                            "Team2Name=|Owls| Team1Stat=2 Team2Stat=3"),
                                       TEXT("2211 TeamIndex=2 UserName=|Dara|"),
                                       TEXT("2211 TeamIndex=3 UserName=|Eryn|")}));
}

TEST_F(EventMatchTest, ObservationEndsByRequest)
{
    SendCases({{[](NConsoleWnd& C) { C.RequestEventMatchObserverEnd(45); }, TEXT("RequestEventMatchObserverEnd 45")}});
}
