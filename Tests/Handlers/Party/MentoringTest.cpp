// The party substitute's receivers and waiting flag, the exchange count-down's start and stop as
// the engine calls them, mentoring with its waiting list, the division of zovuz as Flash objects,
// and the mentoring requests.
#include "PartyTest.h"

// Most receivers here are checked through the recorder's event lines, but the zovuz division goes
// out as Flash objects, which the recorder does not show, so those are read back from the Flash
// manager. The waiting flag and the count-down keep state in the console between calls, so the
// order of calls in their tests matters.
class MentoringTest : public PartyTest
{
protected:
    void SetUp() override
    {
        PartyTest::SetUp();
        // 9212 is listened to although no test expects it, so the count-down test would fail if it
        // were raised there.
        Recorder.Listen({SubstituteWaitEvent, SubstituteWaitCancelEvent, SubstituteRegisteredEvent,
                         PartySubstituteRegisteredEvent, PartySubstituteDeletedEvent, PartySubstituteTimeOverEvent,
                         SubstituteExchangeEvent, 9212, 9213, 9214, MenteeConfirmEvent, MentorListStartEvent,
                         MentorMenteeInfoEvent, MenteeWaitingStartEvent, MenteeWaitingEvent, MenteeWaitingEndEvent});
    }

    // The last Flash object event as "ID {member=value ...}".
    static std::string LastFlashObject()
    {
        // Only the latest object is available, so each message must be checked before the next one
        // is played.
        const GFxUIManager::FValueEvent& Event = GFxUIManager::GetObj()->GetLastValueEvent();
        return std::to_string(Event.EventID) + " " + DescribeFlashParams(Event.Params);
    }
};

TEST_F(MentoringTest, SubstituteAndMentoringReceiversRaiseTheirKeysInOrder)
{
    // The registration message starts with a position, not a zone name. (1100, 1900) lies about
    // 141 units from zone 7 and about 6389 from zone 8, and the expected ZoneName is zone 7's. The
    // second zone makes the choice a real one.
    FQvHuntingZoneData Zone;
    Zone.ZoneID = 7;
    Zone.Name = TEXT("Orc Barracks");
    Zone.WorldLocation = FVector{1000.f, 2000.f, 0.f};
    GQvGameData->SetHuntingZoneData(Zone);
    Zone.ZoneID = 8;
    Zone.Name = TEXT("Mirewood Vale");
    Zone.WorldLocation = FVector{-5000.f, 0.f, 0.f};
    GQvGameData->SetHuntingZoneData(Zone);
    // The mentee waiting list sends three lists one after another, each with its own count: names,
    // then classes, then levels. Entry i is put together from the i-th value of each, so Cora gets
    // 90 and 40. With two names but one class the lists don't match, and only the start and end
    // events come, with no entry between them.
    PlayCases({
        {TEXT("OnRegistWaitingSubstituteOk"), {1100, 1900, 10, 3, 88, 12, 501},
         {TEXT("9180 ZoneName=|Orc Barracks| InzoneID=3 ClassID=88 PartyID=12 ChangeUserID=501")}},
        {TEXT("OnRegistPartySubstitute"), {1, 501}, {TEXT("9190 OK=1 UserID=501")}},
        {TEXT("OnDeletePartySubstitute"), {0, 501}, {TEXT("9200 OK=0 UserID=501")}},
        {TEXT("OnTimeOverPartySubstitute"), {501}, {TEXT("9210 UserID=501")}},
        {TEXT("OnExchangeSubstitute"), {1, 2, 3},
         {TEXT("9211 PartyMemberServerID=1 PartyChangeMemberServerID=2 WaitingPlayerServerID=3")}},
        {TEXT("OnConfirmMentee"), {TEXT("Brann"), 88, 86}, {TEXT("5800 MentorName=|Brann| ClassID=88 Level=86")}},
        {TEXT("OnMentorMenteeListStart"), {1, 3600}, {TEXT("5810 Role=1 DisableTimeInSec=3600")}},
        {TEXT("OnMentorMenteeInfo"), {77, TEXT("Cora"), 90, 40, 1},
         {TEXT("5820 DbId=77 Name=|Cora| ClassID=90 Level=40 Status=1")}},
        {TEXT("OnListMenteeWaiting"), {1, 3, 2, TEXT("Cora"), TEXT("Dain"), 2, 90, 91, 2, 40, 41},
         {TEXT("5830 CurPage=1 TotalPage=3"), TEXT("5840 Name=|Cora| Class=90 Level=40"),
          TEXT("5840 Name=|Dain| Class=91 Level=41"), TEXT("5850")}},
        {TEXT("OnListMenteeWaiting"), {1, 3, 2, TEXT("Cora"), TEXT("Dain"), 1, 90, 2, 40, 41},
         {TEXT("5830 CurPage=1 TotalPage=3"), TEXT("5850")}},
    });
}

TEST_F(MentoringTest, TheWaitingFlagFollowsTheTwoWaitingReceivers)
{
    // The flag starts at 0, becomes 1 after the cancel receiver and returns to 0 after the wait
    // receiver, which is the reverse of what their names suggest. Code that reads the flag must go
    // by these values.
    EXPECT_EQ(Console->GetSubstituteWaitFlag(), 0);
    Play(TEXT("OnCancelWaitingSubstituteInfo"), {});
    EXPECT_EQ(Console->GetSubstituteWaitFlag(), 1);
    Play(TEXT("OnWaitWaitingSubstituteInfo"), {});
    EXPECT_EQ(Console->GetSubstituteWaitFlag(), 0);
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("9175"), TEXT("9170")}));
}

TEST_F(MentoringTest, TheExchangeCountDownRunsFromTheEnginesStartToItsStop)
{
    // One tick falls between start and stop and one after the stop. The four calls together may
    // raise only 9213 and 9214, so neither tick may add a line of its own.
    Play(TEXT("StartSubstituteExchange"), {});
    Console->CalculateSubstitueWaitandChange(100.f);
    Play(TEXT("StopSubstituteExchange"), {});
    Console->CalculateSubstitueWaitandChange(100.f);
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("9213"), TEXT("9214")}));
}

TEST_F(MentoringTest, ZovuzDivisionCarriesAmountsExactlyAsDecimalTexts)
{
    Play(TEXT("ReceiveDivideZovuzStart"), {});
    EXPECT_EQ(LastFlashObject(), "9690 {}");
    // The type is the low byte read as a signed number: 0xFF gives -1, and 0x102 loses its upper
    // part and gives 2.
    Play(TEXT("ReceiveDivideZovuzCancel"), {0xFF});
    EXPECT_EQ(LastFlashObject(), "9700 {CancelType=-1}");
    Play(TEXT("ReceiveDivideZovuzCancel"), {0x102});
    EXPECT_EQ(LastFlashObject(), "9700 {CancelType=2}");
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, and Flash numbers
    // are doubles. Sent as a number it would lose its last digit, hence the quoted texts. The
    // total is three times that amount with a minus sign, so the sign and the larger size are
    // checked too.
    Play(TEXT("ReceiveDivideZovuzDone"), {1, 0, 3, SQWORD(9007199254740993LL), SQWORD(-27021597764222979LL),
                                          TEXT("Brann")});
    EXPECT_EQ(LastFlashObject(), "9710 {IsMaster=1 IsMPCC=0 MemberCount=3 EachZovuz='9007199254740993' "
                                 "TotalZovuz='-27021597764222979' MasterName='Brann'}");
}

TEST_F(MentoringTest, MentoringRequestsSendTheirValuesInOrder)
{
    // Names and numbers appear in either order among these requests: the cancel sends the number
    // first, the confirmation sends the name first.
    SendCases({
        {[](NConsoleWnd& C) { C.RequestMenteeWaitingList(1, 40, 50); }, TEXT("RequestMenteeWaitingList 1|40|50")},
        {[](NConsoleWnd& C) { C.RequestMentorCancel(1, TEXT("Cora")); }, TEXT("RequestMentorCancel 1|Cora")},
        {[](NConsoleWnd& C) { C.ConfirmMenteeAdd(TEXT("Brann"), 1); }, TEXT("ConfirmMenteeAdd Brann|1")},
        {[](NConsoleWnd& C) { C.RequestMentorList(); }, TEXT("RequestMentorList")},
        {[](NConsoleWnd& C) { C.RequestMenteeAdd(TEXT("Dain")); }, TEXT("RequestMenteeAdd Dain")},
    });
}
