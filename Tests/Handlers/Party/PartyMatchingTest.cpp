// Party matching rooms: each receiver's event with its keys in order (nested lists numbered room
// then member, member then zone), the invitation dialog with its cut second text, and the room
// requests.
#include "PartyTest.h"

// Messages with lists inside lists are the main subject here: the tests check that well-formed
// ones become numbered keys, that badly counted ones raise nothing, and that the room requests
// adjust or pass on what the caller gives. All of them compare the recorder's lines or the sent
// requests as text.
class PartyMatchingTest : public PartyTest
{
protected:
    void SetUp() override
    {
        PartyTest::SetUp();
        Recorder.Listen({PartyMatchStartEvent, PartyRoomInfoEvent, PartyRoomHistoryEvent, PartyRoomClosedEvent,
                         PartyRoomListEvent, PartyRoomMembersEvent, PartyRoomMemberChangedEvent,
                         PartyWaitingListStartEvent, PartyWaitingPlayerEvent});
    }
};

// Every count sits directly before its entries, and the next field follows right after the last
// entry. Reading one entry too many or too few would therefore shift all later values, and the
// cases put something after each inner list to reveal this.
TEST_F(PartyMatchingTest, EachReceiverRaisesItsEventWithNestedKeysInOrder)
{
    // In the first message, room 31 ends with two pairs of class and name, 88 Cora and 90 Dain,
    // and only then does room 32 begin. The totals 120 and 480 follow the last room, or follow the
    // room count directly when it is 0. CurMember and MemberCnt are separate values and need not
    // agree: room 31 has 3 and 2, room 32 has 1 and 0. Restricted zones nest in the same way, as
    // RestrictZoneID_0_1 for the first member's second zone.
    PlayCases({
        {TEXT("OnListPartyWaiting"),
         {2, 2, 31, TEXT("Brann"), 5, 40, 50, 3, 7, TEXT("Orcs"), 2, 88, TEXT("Cora"), 90, TEXT("Dain"),
          32, TEXT("Elsa"), 6, 1, 99, 1, 9, TEXT("Any"), 0, 120, 480},
         {TEXT("1570 PageNum=2 RoomCount=2 RoomNum_0=31 Leader_0=|Brann| ZoneID_0=5 MinLevel_0=40 MaxLevel_0=50 "
               "CurMember_0=3 MaxMember_0=7 RoomName_0=|Orcs| MemberCnt_0=2 MemberClassID_0_0=88 "
               "MemberName_0_0=|Cora| MemberClassID_0_1=90 MemberName_0_1=|Dain| RoomNum_1=32 Leader_1=|Elsa| "
               "ZoneID_1=6 MinLevel_1=1 MaxLevel_1=99 CurMember_1=1 MaxMember_1=9 RoomName_1=|Any| MemberCnt_1=0 "
               "TotalPartyCount=120 TotalPartyMemberCount=480")}},
        {TEXT("OnListPartyWaiting"), {1, 0, 0, 0}, {TEXT("1570 PageNum=1 RoomCount=0 TotalPartyCount=0 "
                                                         "TotalPartyMemberCount=0")}},
        {TEXT("OnStartPartyMatch"), {}, {TEXT("1540")}},
        {TEXT("OnPartyRoomInfo"), {31, 7, 40, 50, 2, 5, TEXT("Orcs")},
         {TEXT("1550 RoomNum=31 MaxMember=7 MinLevel=40 MaxLevel=50 LootingMethodID=2 ZoneID=5 RoomName=|Orcs|")}},
        {TEXT("OnExPartyRoomMember"),
         {1, 2, 501, TEXT("Brann"), 88, 52, 5, 1, 2, 610, 620, 502, TEXT("Cora"), 90, 40, 6, 2, 0},
         {TEXT("1580 MyMembershipType=1 MemberCount=2 MemberID_0=501 MemberName_0=|Brann| ClassID_0=88 Level_0=52 "
               "ZoneID_0=5 MembershipType_0=1 RestrictZoneCnt_0=2 RestrictZoneID_0_0=610 RestrictZoneID_0_1=620 "
               "MemberID_1=502 MemberName_1=|Cora| ClassID_1=90 Level_1=40 ZoneID_1=6 MembershipType_1=2 "
               "RestrictZoneCnt_1=0")}},
        {TEXT("OnExClosePartyRoom"), {}, {TEXT("1560")}},
        {TEXT("OnExManagePartyRoomMember"), {1, 501, TEXT("Brann"), 88, 52, 5, 1, 1, 610},
         {TEXT("1590 UpdateType=1 MemberID=501 MemberName=|Brann| ClassID=88 Level=52 ZoneID=5 MembershipType=1 "
               "RestrictZoneCnt=1 RestrictZoneID_0=610")}},
        {TEXT("OnExPartyMatchingRoomHistory"), {2, TEXT("Orcs"), TEXT("Brann"), TEXT("Elves"), TEXT("Cora")},
         {TEXT("1551 Count=2 RoomName_0=|Orcs| MasterName_0=|Brann| RoomName_1=|Elves| MasterName_1=|Cora|")}},
        {TEXT("OnExListPartyMatchingWaitingRoomStart"), {40, 10}, {TEXT("1610 AllCount=40 Count=10")}},
        {TEXT("OnExListPartyMatchingWaitingRoom"), {TEXT("Dain"), 90, 44, 7, 2, 610, 620},
         {TEXT("1620 Name=|Dain| ClassID=90 Level=44 LocationZoneID=7 RestrictZoneCnt=2 RestrictZoneID_0=610 "
               "RestrictZoneID_1=620")}},
    });
}

TEST_F(PartyMatchingTest, NestedCountsBeyondTheMessageRaiseNothing)
{
    // A count is checked against what the message holds, and one bad entry drops the whole event.
    // Room 31 claims five members, but only four values follow the count. Two billion rooms and a
    // count of -1 must be refused without looping over them. In the history message the count
    // fits, but a number stands where the master's name belongs.
    PlayCases({
        {TEXT("OnListPartyWaiting"), {1, 1, 31, TEXT("Brann"), 5, 40, 50, 3, 7, TEXT("Orcs"), 5, 88, TEXT("Cora"), 0, 0},
         {}},
        {TEXT("OnListPartyWaiting"), {1, 2000000000, 0, 0}, {}},
        {TEXT("OnExPartyRoomMember"), {1, 1, 501, TEXT("Brann"), 88, 52, 5, 1, 3, 610}, {}},
        {TEXT("OnExPartyRoomMember"), {1, -1}, {}},
        {TEXT("OnExListPartyMatchingWaitingRoom"), {TEXT("Dain"), 90, 44, 7, 2, 610}, {}},
        {TEXT("OnExPartyMatchingRoomHistory"), {1, TEXT("Orcs"), 5}, {}},
    });
}

TEST_F(PartyMatchingTest, TheRoomInvitationCutsALongSecondTextAndAnswersByDialog)
{
    // A second text of 16 characters is shown whole. One of 17 keeps its first 14 and gets "..",
    // so the shown text is again 16 long.
    const struct
    {
        const TCHAR* Second;
        const TCHAR* Shown;
    } Cases[] = {
        {TEXT("SixteenCharsLong"), TEXT("message 1727 Brann SixteenCharsLong")},
        {TEXT("SeventeenCharLong"), TEXT("message 1727 Brann SeventeenCharL..")},
    };
    for (const auto& Case : Cases)
    {
        Play(TEXT("OnExAskJoinPartyRoom"), {TEXT("Brann"), Case.Second});
        ASSERT_EQ(InvitationBox()->GetDialogID(), JoinPartyRoomDialogID);
        EXPECT_TEXT_EQ(InvitationBox()->GetMessage(), Case.Shown);
        EXPECT_TRUE(InvitationBox()->IsShowingProgress());
        // Each pass answers its own invitation, which closes the dialog before the next one opens
        // and adds one "AnswerJoinPartyRoom 1" to the requests.
        InvitationBox()->OnOKBtnClick();
    }
    Play(TEXT("OnExAskJoinPartyRoom"), {TEXT("Brann"), TEXT("Orcs")});
    InvitationBox()->OnCancelBtnClick();
    // As with the channel invitation, a number in place of the inviter's name opens no dialog and
    // sends no answer.
    QvParamStack Zero = MakeStack({0, TEXT("Orcs")});
    NCReceiverRegistry::Invoke(*Console, TEXT("OnExAskJoinPartyRoom"), Zero);
    EXPECT_NE(InvitationBox()->GetDialogID(), JoinPartyRoomDialogID);
    // Two answers come from the loop and one from the cancel button; a fourth would have come from
    // the malformed message.
    EXPECT_TEXT_EQ(Requests(),
                   Lines({TEXT("AnswerJoinPartyRoom 1"), TEXT("AnswerJoinPartyRoom 1"), TEXT("AnswerJoinPartyRoom 0")}));
}

TEST_F(PartyMatchingTest, RoomRequestsSendTheirValuesInOrder)
{
    // The looting scheme is not an argument of RequestManagePartyRoom. It is read from this global
    // and sent as the fifth value.
    GQvPartyLooting = 3;
    // This system string is expected as the room's title in the first case below.
    GQvGameData->SetSystemString(DefaultPartyRoomNameString, TEXT("Let's hunt"));
    // Turns a request that reads a parameter stack into the plain call SendCases expects, so those
    // cases can list their values directly.
    const auto Forward = [](INT (NConsoleWnd::*Request)(QvParamStack&), std::initializer_list<FStackValue> Values) {
        // Capturing an initializer_list copies the view and not the elements. They live until the
        // end of the full SendCases expression, so the returned call must run inside it and must
        // not be stored for later.
        return [Request, Values](NConsoleWnd& C) {
            // The stack is built when the call runs, because requests read values off it and a
            // used one could not serve again.
            QvParamStack Stack = MakeStack(Values);
            (C.*Request)(Stack);
        };
    };
    // The first two cases show the level limits being corrected before they are sent: 0 and 0
    // become 1 and 1, and a maximum of 20 below a minimum of 40 is raised to 40. The other
    // requests send their values unchanged.
    SendCases({
        {[](NConsoleWnd& C) { C.RequestManagePartyRoom(31, 7, 0, 0, TEXT("")); },
         TEXT("RequestManagePartyRoom 31|7|1|1|3|Let's hunt")},
        {[](NConsoleWnd& C) { C.RequestManagePartyRoom(0, 9, 40, 20, TEXT("Orcs")); },
         TEXT("RequestManagePartyRoom 0|9|40|40|3|Orcs")},
        {Forward(&NConsoleWnd::RequestListPartyWating, {1, 0, 52}), TEXT("RequestListPartyWating 1|0|52")},
        {Forward(&NConsoleWnd::RequestJoinPartyRoom, {31, 0, 0, 0}), TEXT("RequestJoinPartyRoom 31|0|0|0")},
        {Forward(&NConsoleWnd::RequestOustFromPartyRoom, {502}), TEXT("RequestOustFromPartyRoom 502")},
        {Forward(&NConsoleWnd::RequestDismissPartyRoom, {31}), TEXT("RequestDismissPartyRoom 31")},
        {Forward(&NConsoleWnd::RequestWithdrawPartyRoom, {31}), TEXT("RequestWithdrawPartyRoom 31")},
        {Forward(&NConsoleWnd::RequestAskJoinPartyRoom, {TEXT("Dain")}), TEXT("RequestAskJoinPartyRoom Dain")},
        {Forward(&NConsoleWnd::SendPartyMatchWaitListRequest, {1, 40, 60, 0}),
         TEXT("SendPartyMatchWaitListRequest 1|40|60|0")},
        {Forward(&NConsoleWnd::RequestExitPartyMatchingWaitingRoom, {}), TEXT("RequestExitPartyMatchingWaitingRoom")},
        {Forward(&NConsoleWnd::AnswerJoinPartyRoom, {0}), TEXT("AnswerJoinPartyRoom 0")},
        {[](NConsoleWnd& C) { C.RequestPartyMatchWaitList(1, 40, 60, 2, TEXT("Dain")); },
         TEXT("RequestPartyMatchWaitList 1|40|60|2|Dain")},
    });
}
