// The clan recruit board and its lists as Flash object events, the crests a board item asks for,
// the waiting-list alarm, the recruit requests' values; the clan bonus, missions and small clan
// notices with their keys in order.
#include "ClanEventTest.h"

#include "PledgeRecords.h"

// Plays clan messages with made-up values into the console and compares the events it raises,
// written out as text, with expected lines. Lines that begin with "obj" are Flash objects, while
// lines that begin with a bare number are text events. Two tests also depend on the console's clan
// cache, which they fill beforehand to decide whether a board item is stored or an alarm is
// raised. Another test goes the other way: it calls the console's request methods and reads back
// what reached the network as one ordered text.
class PledgeRecruitTest : public ClanEventTest
{
};

TEST_F(PledgeRecruitTest, RecruitAnswersBecomeFlashObjectsWithTheirKeysInOrder)
{
    // A row holds a receiver, the values of its message and the lines it must raise, so both the
    // key order and the pairing of value and key are checked. The board item's second value, 12,
    // appears in no key: it is the alliance id, which goes to the clan cache instead. Its two
    // crest ids are zero, so this row asks for no crest.
    PlayCases({
        {TEXT("ReceivePledgeRecruitInfo"), {TEXT("Ravens"), TEXT("Aldric"), 5, 40, 2},
         {TEXT("obj 9582 Name=Ravens,Master=Aldric,Level=5,Member=40,Count=2")}},
        {TEXT("ReceivePledgeRecruitInfoItem"), {100, TEXT("Guard")}, {TEXT("obj 9583 ID=100,Name=Guard")}},
        {TEXT("ReceivePledgeRecruitApplyInfo"), {1, 0, 1}, {TEXT("obj 9640 PledgeAccess=1,WaitingApply=0,DraftApply=1")}},
        {TEXT("ReceivePledgeRecruitBoardStart"), {1, 4, 0}, {TEXT("obj 9580 CurrentPage=1,TotalPage=4,Count=0")}},
        {TEXT("ReceivePledgeRecruitBoardItem"),
         {77, 12, 0, 0, TEXT("Ravens"), TEXT("Aldric"), 5, 40, 2, TEXT("Join us"), 1, 0},
         {TEXT("obj 9581 PledgeID=77,PledgeCrestID=0,AllyCrestID=0,Name=Ravens,Master=Aldric,Level=5,Member=40,"
               "Trend=2,Title=Join us,JoiningMethod=1,PledgeSubType=0")}},
        {TEXT("ReceivePledgeRecruitBoardDetail"), {77, 2, TEXT("Join us"), TEXT("Daily raids"), 1, 0},
         {TEXT("obj 9590 PledgeID=77,Trend=2,Title=Join us,Describe=Daily raids,JoiningMethod=1,PledgeSubType=0")}},
        {TEXT("ReceivePledgeWaitingApplied"),
         {77, TEXT("Ravens"), TEXT("Aldric"), 5, 40, 2, TEXT("Join us"), TEXT("Archer, level 80")},
         {TEXT("obj 9591 PledgeID=77,Name=Ravens,Master=Aldric,Level=5,Member=40,Trend=2,Title=Join us,"
               "Resume=Archer, level 80")}},
        {TEXT("ReceivePledgeWaitingListStart"), {2}, {TEXT("obj 9600 Count=2")}},
        {TEXT("ReceivePledgeWaitingListItem"), {5001, TEXT("Brenna"), 88, 80},
         {TEXT("obj 9601 UserID=5001,Name=Brenna,Class=88,Level=80")}},
        {TEXT("ReceivePledgeWaitingUser"), {5001, TEXT("Archer")}, {TEXT("obj 9610 UserID=5001,Resume=Archer")}},
        {TEXT("ReceivePledgeDraftListStart"), {1}, {TEXT("obj 9620 Count=1")}},
        {TEXT("ReceivePledgeDraftListItem"), {5002, TEXT("Cora"), 3, 90, 85},
         {TEXT("obj 9621 UserID=5002,Name=Cora,Trend=3,Class=90,Level=85")}},
        {TEXT("ReceivePledgeSigninForOpenJoiningMethod"), {1}, {TEXT("obj 9631 Result=1")}},
    });
}

// A board item goes to the cache when a crest id that is not zero has no texture in the clan's
// record. One missing crest is enough: crests 5 and 6 with just the clan's texture known still
// count as missing. A crest id of zero means there is nothing to fetch, so 0 and 6 with the
// alliance texture known leaves the cache alone.
TEST_F(PledgeRecruitTest, ABoardItemWithAMissingCrestHandsTheClanToTheCache)
{
    const struct
    {
        INT CrestID;
        INT AllianceCrestID;
        // The two known flags choose which textures are put in the record before the message. If
        // both are zero, the clan has no record at all when the item arrives.
        UBOOL bCrestKnown;
        UBOOL bAllianceCrestKnown;
        // The expected outcome: whether the board item reached the cache.
        UBOOL bCached;
    } Cases[] = {
        {0, 0, 0, 0, 0},
        {5, 0, 1, 0, 0},
        {5, 0, 0, 0, 1},
        {5, 6, 1, 0, 1},
        {0, 6, 0, 1, 0},
        {5, 6, 1, 1, 0},
    };
    // Raised before use, so the six cases run on clans 101 to 106 and no record from one case can
    // affect the next.
    INT ClanID = 100;
    for (const auto& Case : Cases)
    {
        ++ClanID;
        if (Case.bCrestKnown || Case.bAllianceCrestKnown)
        {
            // The texture needs a record to sit in, so the clan is added first.
            Console->AddPledgeInfo(ClanID, Case.CrestID, 300, Case.AllianceCrestID, 0, 0, 1);
            if (Case.bCrestKnown)
                Record(ClanID)->CrestTexture = MakeCrest(0, 1, Case.CrestID);
            if (Case.bAllianceCrestKnown)
                Record(ClanID)->AllianceCrestTexture = MakeCrest(1, 1, Case.AllianceCrestID);
            // Replaces the alliance id with one the board item does not carry. If 300 is found
            // afterwards, it can have come only from the message.
            Record(ClanID)->AllianceID = 1;
        }
        Play(TEXT("ReceivePledgeRecruitBoardItem"),
             {ClanID, 300, Case.CrestID, Case.AllianceCrestID, TEXT("Ravens"), TEXT("Aldric"), 5, 40, 2, TEXT(""), 1, 0});
        // Looked up after the message, because the board item itself may create the record. It is
        // null for the first case, which has no crests and no record, so the comparison below
        // tests the pointer first.
        const PledgeInfo* Cached = Record(ClanID);
        // The cache takes the board's alliance id only when the board item went to it.
        EXPECT_EQ(Cached && Cached->AllianceID == 300, Case.bCached) << ClanID;
        if (Case.bCached)
        {
            // A clan that already had a record keeps world 1, as crests 5 and 6 with the clan
            // texture known show. A clan first met through the board item gets -1.
            EXPECT_EQ(Cached->WorldID, Case.bCrestKnown ? 1 : -1) << ClanID;
        }
    }
}

// The alarm is held back when the player is in the world and the console has a record of the
// player's clan. Clan 0 and clan 78, which has no record, both let it through, and so does a
// player who has not entered the world.
TEST_F(PledgeRecruitTest, TheWaitingListAlarmIsForPlayersOutsideAKnownClan)
{
    // Makes 77 a known clan; 78 is left out on purpose for the third case.
    Console->AddPledgeInfo(77, 0, 0, 0, 0, 0, 1);
    const struct
    {
        UBOOL bInWorld;
        INT ClanID;
        // How many times event 9630 must be raised.
        INT Alarms;
    } Cases[] = {{0, 0, 1}, {1, 0, 1}, {1, 78, 1}, {1, 77, 0}};
    for (const auto& Case : Cases)
    {
        Player.ClanID = Case.ClanID;
        if (Case.bInWorld)
            EnterWorld();
        Play(TEXT("ReceivePledgeWaitingListAlarm"), {});
        EXPECT_EQ(Recorder.Count(9630), Case.Alarms) << Case.ClanID;
        // Clearing the recorder and leaving the world gives the next case a count of zero and a
        // player outside the world, whatever this case did.
        Recorder.Clear();
        LeaveWorld();
    }
}

// The calls are compared as a single list, so a request that is lost, doubled or sent out of turn
// fails the test along with a wrong value. Arguments of one call differ from one another, so two
// swapped values show up: waiting user 77 and 5001 must come out as 77|5001.
TEST_F(PledgeRecruitTest, RecruitAndBonusRequestsPassTheirValuesInOrder)
{
    Console->RequestPledgeRecruitInfo(77);
    Console->RequestPledgeRecruitApplyInfo();
    Console->RequestPledgeRecruitBoardSearch(1, 2, 3, TEXT("Rav"), 4, 5, 6, 7);
    Console->RequestPledgeRecruitBoardAccess(1, 2, TEXT("Title"), TEXT("Text"), 3, 4);
    Console->RequestPledgeRecruitBoardDetail(77);
    Console->RequestPledgeWaitingApply(1, 77, TEXT("Archer"));
    Console->RequestPledgeWaitingApplied();
    Console->RequestPledgeWaitingList(77);
    Console->RequestPledgeWaitingUser(77, 5001);
    Console->RequestPledgeWaitingUserAccept(1, 5001, 0);
    Console->RequestPledgeDraftListSearch(1, 2, 3, TEXT("Cor"), 4, 5);
    Console->RequestPledgeDraftListApply(1, 2);
    Console->RequestPledgeSignInForOpenJoiningMethod(77);
    Console->RequestPledgeBonusOpen();
    Console->RequestPledgeBonusReward(1);
    Console->RequestPledgeBonusRewardList();
    Console->RequestCreatePledge(0);
    EXPECT_TEXT_EQ(Requests(), Lines({
                                   TEXT("RequestPledgeRecruitInfo 77"),
                                   TEXT("RequestPledgeRecruitApplyInfo"),
                                   TEXT("RequestPledgeRecruitBoardSearch 1|2|3|Rav|4|5|6|7"),
                                   TEXT("RequestPledgeRecruitBoardAccess 1|2|Title|Text|3|4"),
                                   TEXT("RequestPledgeRecruitBoardDetail 77"),
                                   TEXT("RequestPledgeWaitingApply 1|77|Archer"),
                                   TEXT("RequestPledgeWaitingApplied"),
                                   TEXT("RequestPledgeWaitingList 77"),
                                   TEXT("RequestPledgeWaitingUser 77|5001"),
                                   TEXT("RequestPledgeWaitingUserAccept 1|5001|0"),
                                   TEXT("RequestPledgeDraftListSearch 1|2|3|Cor|4|5"),
                                   TEXT("RequestPledgeDraftListApply 1|2"),
                                   TEXT("RequestPledgeSignInForOpenJoiningMethod 77"),
                                   TEXT("RequestPledgeBonusOpen"),
                                   TEXT("RequestPledgeBonusReward 1"),
                                   TEXT("RequestPledgeBonusRewardList"),
                                   TEXT("RequestCreatePledge 0"),
                               }));
}

// Covers messages whose keys do not simply follow the order of arrival, and messages with counted
// lists. A message that ends too early raises nothing, not even the part that could be read.
TEST_F(PledgeRecruitTest, BonusMissionAndNoticeMessagesRaiseTheirKeysInOrder)
{
    // In the bonus message the fifth value is the reward level and the sixth the button, yet the
    // button's key is written first; the same holds for values eleven and twelve. Eleven values
    // are one short and raise nothing. The raid message names two skills in one row but brings
    // one, so it is dropped as well, while zero skills still raise the event. Missions raise one
    // event per entry, so a count of zero raises none, and state 255 is read as a signed byte, -1.
    // The amount 5000000000 needs 64 bits.
    PlayCases({
        {TEXT("ReceiveUnReadMainCount"), {3}, {TEXT("obj 9550 UnReadMailCount=3")}},
        {TEXT("ReceivePledgeCount"), {12}, {TEXT("obj 9560 PledgeCount=12")}},
        {TEXT("ReceiveZovuzInvenCount"), {SQWORD(5000000000LL), 80}, {TEXT("9570 Zovuz=|5000000000| InvenCount=80")}},
        {TEXT("ReceivePledgeBonusOpen"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {TEXT("20190 AccessBonusMax=1 AccessBonusCurr=2 AccessRewardType=3 AccessRewardID=4 AccessBtnActive=6 "
               "AccessRewardLV=5 HuntBonusMax=7 HuntBonusCurr=8 HuntRewardType=9 HuntRewardID=10 HuntBtnActive=12 "
               "HuntRewardLV=11")}},
        {TEXT("ReceivePledgeBonusOpen"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}},
        {TEXT("ReceivePledgeBonusRewardList"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         {TEXT("20191 AccessType=1 AccessReward1=2 AccessReward2=3 AccessReward3=4 AccessReward4=5 HuntType=6 "
               "HuntReward1=7 HuntReward2=8 HuntReward3=9 HuntReward4=10")}},
        {TEXT("ReceivePledgeBonusMarkReset"), {}, {TEXT("20192")}},
        {TEXT("ReceivePledgeBonusUpdate"), {1, 450}, {TEXT("20193 MissionType=1 CurrPoint=450")}},
        {TEXT("ReceivePledgeVintrelRaidInfo"), {3, 0}, {TEXT("20194 LastRaidPhase=3 SkillCount=0")}},
        {TEXT("ReceivePledgeVintrelRaidInfo"), {3, 2, 4001, 1, 4002, 2},
         {TEXT("20194 LastRaidPhase=3 SkillCount=2 SkillID_0=4001 SkillLV_0=1 SkillID_1=4002 SkillLV_1=2")}},
        {TEXT("ReceivePledgeVintrelRaidInfo"), {3, 2, 4001, 1}, {}},
        {TEXT("OnReceiveExPledgeMissionInfo"), {3, 11, 5, 0, 12, 0, 255, 13, 7, 1},
         {TEXT("10440 MissionID=11 ProgressCount=5 CurState=0"), TEXT("10440 MissionID=12 ProgressCount=0 CurState=-1"),
          TEXT("10440 MissionID=13 ProgressCount=7 CurState=1")}},
        {TEXT("OnReceiveExPledgeMissionInfo"), {0}, {}},
        {TEXT("OnReceiveExPledgeMissionRewardCount"), {2, 5}, {TEXT("10441 CurRewardCount=2 MaxRewardCount=5")}},
        {TEXT("OnReceiveExTutorialShowID"), {14}, {TEXT("10700 ID=14")}},
        {TEXT("OnReceivePledgeCreateShow"), {}, {TEXT("10800")}},
    });
}
