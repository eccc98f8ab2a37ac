// The command channel: each receiver's event with its keys in order (the lower-case "classID" and
// "location", names numbered from 1), the invitation dialog keeping the server's value for both
// answers, and the channel requests.
#include "PartyTest.h"

// Every test here plays messages into the receivers or calls the console's requests, then compares
// text: one recorded line for an event, its number followed by "Key=value" pairs, and one line for
// a request, its values joined by "|". Dialog answers are given by pressing the invitation box's
// buttons.
class CommandChannelTest : public PartyTest
{
protected:
    void SetUp() override
    {
        PartyTest::SetUp();
        // A case that expects no lines proves something only for events listened to here, so a new
        // receiver's event has to join this list as well.
        Recorder.Listen({CommandChannelOpenEvent, CommandChannelCloseEvent, CommandChannelInfoEvent,
                         CommandChannelPartyEvent, CommandChannelPartyUpdateEvent, CommandChannelRoutingEvent,
                         CommandChannelPartyMembersEvent, MpccRoomInfoEvent, MpccWaitingStartEvent,
                         MpccWaitingRoomEvent, MpccWaitingCountEvent, MpccRoomDismissedEvent,
                         MpccRoomMemberChangedEvent, MpccRoomMemberStartEvent, MpccRoomMemberEvent,
                         MpccPartyMasterListEvent});
    }
};

// Each case gives a receiver's name, the message values in reading order and the exact lines
// expected. Key spelling and order are part of the comparison: the member change writes "classID"
// and "location", while the member entry writes "ClassID" and "Location" for the same values.
TEST_F(CommandChannelTest, EachReceiverRaisesItsEventWithItsKeysInOrder)
{
    // The party member list starts with its count and then has three values per member, numbered
    // from 0. A count of 3 followed by a single member raises nothing, not even a partial list.
    // The party master list has no count in its message: the count is taken from how many names
    // arrive, so two names give PartyMasterCnt=2 and an empty message gives 0.
    PlayCases({
        {TEXT("OnExOpenMPCC"), {}, {TEXT("1360")}},
        {TEXT("OnExCloseMPCC"), {}, {TEXT("1370")}},
        {TEXT("OnExMultiPartyCommandChannelInfo"), {TEXT("Brann"), 1, 3, 18},
         {TEXT("1380 OwnerName=|Brann| RoutingType=1 PartyNum=3 PartyMemberNum=18")}},
        {TEXT("OnExMultiPartyCommandChannelInfoAddMember"), {TEXT("Cora"), 502, 2},
         {TEXT("1390 MasterName=|Cora| MasterID=502 PartyNum=2")}},
        {TEXT("OnExMultiPartyCommandChannelInfoAddPartyMember"), {2, TEXT("Cora"), 7, 90, TEXT("Dain"), 8, 91},
         {TEXT("1420 MemberCount=2 Name_0=|Cora| ServerID_0=7 ClassID_0=90 Name_1=|Dain| ServerID_1=8 ClassID_1=91")}},
        {TEXT("OnExMultiPartyCommandChannelInfoAddPartyMember"), {3, TEXT("Cora"), 7, 90}, {}},
        {TEXT("OnExMPCCPartyInfoUpdate"), {TEXT("Cora"), 502, 6, 1},
         {TEXT("1395 MasterName=|Cora| MasterID=502 MemberCount=6 Type=1")}},
        {TEXT("OnExSetMpccRouting"), {2}, {TEXT("1400 RoutingType=2")}},
        {TEXT("OnMpccRoomInfo"), {11, 50, 60, 80, 1, 7, TEXT("Raid")},
         {TEXT("4000 RoomNum=11 MaxMemberLimit=50 MinLevelLimit=60 MaxLevelLimit=80 PartyRouting=1 Location=7 "
               "Title=|Raid|")}},
        {TEXT("OnListMpccWaitingStart"), {1, 4}, {TEXT("4010 Page=1 listCount=4")}},
        {TEXT("OnListMpccWaitingRoomInfo"), {11, TEXT("Raid"), 7, 60, 80, 12, 50, TEXT("Brann")},
         {TEXT("4020 RoomNum=11 Title=|Raid| Location=7 MinLevelLimit=60 MaxLevelLimit=80 CurrentJoinMemberCnt=12 "
               "MaxMemberLimit=50 MasterName=|Brann|")}},
        {TEXT("OnListMpccWaitingCount"), {9, 54}, {TEXT("4021 TotalPartyCount=9 TotalPartyMemberCount=54")}},
        {TEXT("OnDissmissMpccRoom"), {}, {TEXT("4030")}},
        {TEXT("OnManageMpccRoomMemeber"), {1, 502, TEXT("Cora"), 40, 90, 7, 2},
         {TEXT("4040 Type=1 ID=502 Name=|Cora| Level=40 classID=90 location=7 partyRoomStatus=2")}},
        {TEXT("OnMpccRoomMemberStart"), {1, 3}, {TEXT("4050 MyPartyRoomStatus=1 MemberCount=3")}},
        {TEXT("OnMpccRoomMemberInfo"), {502, TEXT("Cora"), 40, 90, 7, 2},
         {TEXT("4060 ID=502 Name=|Cora| Level=40 ClassID=90 Location=7 partyRoomStatus=2")}},
        {TEXT("OnMpccPartyMasterList"), {TEXT("Brann"), TEXT("Cora")},
         {TEXT("4080 PartyMasterCnt=2 Name1=|Brann| Name2=|Cora|")}},
        {TEXT("OnMpccPartyMasterList"), {}, {TEXT("4080 PartyMasterCnt=0")}},
    });
}

TEST_F(CommandChannelTest, ReceiversThatRestartReadTheirMessageFromItsFirstValue)
{
    // A stack keeps its reading position. The two Top calls use up "Brann" and 1, so a receiver
    // that did not go back to the start would take 3 for the owner's name.
    QvParamStack Stack = MakeStack({TEXT("Brann"), 1, 3, 18});
    Stack.Top();
    Stack.Top();
    // The receiver is called directly with the half-read stack, and the expected line is the same
    // as for a fresh one.
    Console->OnExMultiPartyCommandChannelInfo(Stack);
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("1380 OwnerName=|Brann| RoutingType=1 PartyNum=3 PartyMemberNum=18")}));
}

TEST_F(CommandChannelTest, TheInvitationKeepsTheServersValueForBothAnswers)
{
    // The number after the name is not shown in the dialog. It has to come back as the second
    // value of the answer, so the two invitations carry different numbers, and a value left over
    // from the first would show in the second answer.
    Play(TEXT("OnExAskJoinMPCC"), {TEXT("Brann"), 4242});
    // An ASSERT is used because pressing a button on some other dialog would make the later checks
    // meaningless.
    ASSERT_EQ(InvitationBox()->GetDialogID(), JoinCommandChannelDialogID);
    EXPECT_TEXT_EQ(InvitationBox()->GetMessage(), TEXT("message 1529 Brann "));
    EXPECT_TRUE(InvitationBox()->IsShowingProgress());
    InvitationBox()->OnOKBtnClick();
    Play(TEXT("OnExAskJoinMPCC"), {TEXT("Brann"), 4243});
    InvitationBox()->OnCancelBtnClick();
    // A number stands where the inviter's name belongs, so this message must neither open the
    // dialog nor send an answer.
    QvParamStack Zero = MakeStack({0, 4244});
    NCReceiverRegistry::Invoke(*Console, TEXT("OnExAskJoinMPCC"), Zero);
    // The cancel button has already closed the second invitation, so finding the dialog's id here
    // would mean that the malformed message had opened it again.
    EXPECT_NE(InvitationBox()->GetDialogID(), JoinCommandChannelDialogID);
    // The list is compared whole: exactly two answers, 1 for OK and 0 for cancel, which also shows
    // that the malformed message was not answered.
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("AnswerJoinMPCC 1|4242"), TEXT("AnswerJoinMPCC 0|4243")}));
}

// Each case pairs a call on the console with the one request it should send. The values must leave
// in the order of the arguments, for example RequestJoinMpccRoom(11, 1) as "11|1".
TEST_F(CommandChannelTest, ChannelRequestsSendTheirValuesInOrder)
{
    SendCases({
        {[](NConsoleWnd& C) {
             // This request takes its argument from a parameter stack, unlike the others here,
             // which take plain values.
             QvParamStack Stack = MakeStack({2});
             C.RequestExMPCCShowPartyMembersInfo(Stack);
         },
         TEXT("RequestExMPCCShowPartyMembersInfo 2")},
        {[](NConsoleWnd& C) { C.RequestMpccPartymasterList(); }, TEXT("RequestMpccPartymasterList")},
        {[](NConsoleWnd& C) { C.RequestWithdrawMpccRoom(); }, TEXT("RequestWithdrawMpccRoom")},
        {[](NConsoleWnd& C) { C.RequestDismissMpccRoom(); }, TEXT("RequestDismissMpccRoom")},
        {[](NConsoleWnd& C) { C.RequestOustFromMpccRoom(502); }, TEXT("RequestOustFromMpccRoom 502")},
        {[](NConsoleWnd& C) { C.RequestJoinMpccRoom(11, 1); }, TEXT("RequestJoinMpccRoom 11|1")},
        {[](NConsoleWnd& C) { C.RequestManageMpccRoom(11, 50, 60, 80, 1, TEXT("Raid")); },
         TEXT("RequestManageMpccRoom 11|50|60|80|1|Raid")},
        {[](NConsoleWnd& C) { C.RequestListMpccWaiting(1, 0, 60); }, TEXT("RequestListMpccWaiting 1|0|60")},
    });
}
