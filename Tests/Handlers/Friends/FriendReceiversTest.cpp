// The friend, block, in-zone party history and post friend receivers: lists delivered whole,
// status flags on login and logout, details, answers with a result, the invitation dialog, and
// who may be written to.
#include "../HandlerTest.h"

#include "Controls/NCModalessDialogBox.h"
#include "GameData.h"
#include "Handlers/FriendEventIDs.h"
#include "Handlers/InzonePartyHistory.h"
#include "Handlers/NCReceiverValues.h"
#include "Handlers/NPersonalConnectionDataManager.h"
#include "ScopedTimeZone.h"
#include "Window/NCConsole.h"
#include "Window/UIEventIDs.h"

// Plays server messages to the friend, block, in-zone history and post friend receivers and
// compares the events they raise with expected lines. Lists arrive as a begin message, one message
// per entry and an end message, and the event lines come only at the end, so many tests check that
// nothing was raised before it. The lists live in the console's personal connection data, which
// the tests also query directly. What the client sends back is checked through the recorded
// requests.
class FriendReceiversTest : public HandlerTest
{
protected:
    // Use times of the in-zone history: 5 March 2018 10:00, 4 March 23:00, 5 March 01:00 and
    // 22:00 (UTC).
    static constexpr INT March5 = 1520244000;
    // Only two hours before March5Early but on the previous date, so the two tell ordering by day
    // apart from ordering by hour.
    static constexpr INT March4 = 1520204400;
    static constexpr INT March5Early = 1520211600;
    // The latest hour of the set, on the same date as March5 and March5Early.
    static constexpr INT March5Late = 1520287200;

    void SetUp() override
    {
        HandlerTest::SetUp();
        // Listening again later adds to this set: a test that also needs chat lines asks only for
        // that event and still receives these.
        Recorder.Listen({FriendListStartEvent, FriendAddedEvent, FriendRemovedEvent, FriendUpdatedEvent,
                         FriendDetailInfoEvent, BlockListStartEvent, BlockAddedEvent, BlockRemovedEvent,
                         BlockDetailInfoEvent, InzonePartyHistoryEvent, PostBoxFriendListEvent, PostFriendConfirmEvent,
                         PostFriendListEvent});
    }

    NPersonalConnectionDataManager& People() { return *Console->GetPersonalConnectionData(); }

    // A friend record as the server sends it: level 20 + status, class 5, no memo.
    void AddFriend(const TCHAR* Name, INT Status) { Play(TEXT("AddFriendList"), {0, Name, Status, 1, 20 + Status, 5, TEXT("")}); }

    // Starts from an empty list each time, because BeginFriendList drops the friends stored
    // before. No end message is needed for the friends to be stored.
    void SetFriends(std::initializer_list<std::pair<const TCHAR*, INT>> Friends)
    {
        Play(TEXT("BeginFriendList"), {});
        for (const auto& [Name, Status] : Friends)
            AddFriend(Name, Status);
        // Drops whatever the setup raised, so a test sees only the events of its own messages.
        Recorder.Clear();
    }

    // The leading 1 is the result of the request; with 0 the receiver blocks nobody. It raises a
    // BlockAddedEvent, so tests that count events clear the recorder afterwards.
    void Block(const TCHAR* Name) { Play(TEXT("ReceiveBlockAddResult"), {1, Name}); }

    static void SetSystemMessage(INT Id, const TCHAR* Format)
    {
        FQvSystemMsgData Message;
        Message.Format = Format;
        // The game data is global, and messages are formatted from it when they are shown, so this
        // must run before the receiver that uses the text.
        GQvGameData->SetSystemMsgData(Id, Message);
    }
};

TEST_F(FriendReceiversTest, AFriendListIsSentWholeAtItsEndWithFlaggedFriendsFirst)
{
    // The statuses arrive as 1, 3, 0, 2 and must leave as 3, 2, 1, 0. The level is 20 plus the
    // status, so each line also shows that a friend's values moved with the name.
    Play(TEXT("BeginFriendList"), {});
    for (const auto& [Name, Status] :
         std::initializer_list<std::pair<const TCHAR*, INT>>{{TEXT("Arn"), 1}, {TEXT("Bel"), 3}, {TEXT("Cor"), 0}, {TEXT("Dag"), 2}})
        AddFriend(Name, Status);
    // Entries are only collected so far; the end message is what sends them.
    EXPECT_EQ(Recorder.Events.Num(), 0);
    Play(TEXT("EndFriendList"), {});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("5390"),
                                            TEXT("5391 Name=|Bel| Level=23 ClassID=5 Status=3 Memo=||"),
                                            TEXT("5391 Name=|Dag| Level=22 ClassID=5 Status=2 Memo=||"),
                                            TEXT("5391 Name=|Arn| Level=21 ClassID=5 Status=1 Memo=||"),
                                            TEXT("5391 Name=|Cor| Level=20 ClassID=5 Status=0 Memo=||")}));

    Recorder.Clear();
    // The post box list is one event with numbered keys and is not ordered by status: Arn with 1
    // stays before Bel with 3.
    People().SendUIEventFriendListForPostBox();
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("4970 NUM=4 Name0=|Arn| FriendClass0=5 FriendLevel0=21 Name1=|Bel| "
                                                 "FriendClass1=5 FriendLevel1=23 Name2=|Cor| FriendClass2=5 "
                                                 "FriendLevel2=20 Name3=|Dag| FriendClass3=5 FriendLevel3=22")}));
    Recorder.Clear();
    Play(TEXT("BeginFriendList"), {});
    // The old friends are gone as soon as a new list begins, without waiting for its end.
    People().SendUIEventFriendListForPostBox();
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("4970 NUM=0")}));
}

TEST_F(FriendReceiversTest, LoginAndLogoutKeepTheStatusFlagAndChangesOfStrangersRaiseNothing)
{
    // Status is two bits: 1 for online and 2 for the flag. Login sets the low bit, so 2 becomes 3,
    // and logout clears it, so 3 becomes 2. The "arn" case shows that names match regardless of
    // case and that the stored spelling is the one reported. A null Expected stands for no event.
    const struct
    {
        INT Before;
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        const TCHAR* Expected;
    } Cases[] = {
        {2, TEXT("ReceiveFriendStatusLogin"), {TEXT("Arn")}, TEXT("5393 Name=|Arn| Level=22 ClassID=5 Status=3 Memo=||")},
        {3, TEXT("ReceiveFriendStatusLogout"), {TEXT("Arn"), 0}, TEXT("5393 Name=|Arn| Level=23 ClassID=5 Status=2 Memo=||")},
        {0, TEXT("ReceiveFriendStatusLogin"), {TEXT("arn")}, TEXT("5393 Name=|Arn| Level=20 ClassID=5 Status=1 Memo=||")},
        {1, TEXT("ReceiveFriendStatusLogout"), {TEXT("Arn"), 0}, TEXT("5393 Name=|Arn| Level=21 ClassID=5 Status=0 Memo=||")},
        {1, TEXT("ReceiveFriendStatusLevel"), {TEXT("Arn"), 60}, TEXT("5393 Name=|Arn| Level=60 ClassID=5 Status=1 Memo=||")},
        {1, TEXT("ReceiveFriendStatusClassID"), {TEXT("Arn"), 88}, TEXT("5393 Name=|Arn| Level=21 ClassID=88 Status=1 Memo=||")},
        {1, TEXT("ReceiveFriendStatusLogin"), {TEXT("Bel")}, nullptr},
        {1, TEXT("ReceiveFriendStatusLevel"), {TEXT("Bel"), 60}, nullptr},
        {1, TEXT("ReceiveFriendStatusClassID"), {TEXT("Bel"), 88}, nullptr},
    };
    for (const auto& Case : Cases)
    {
        // Rebuilding the list for each case keeps a status, level or class changed by one case out
        // of the next.
        SetFriends({{TEXT("Arn"), Case.Before}});
        Play(Case.Receiver, Case.Values);
        EXPECT_TEXT_EQ(Recorder.Lines(), Case.Expected ? Lines({Case.Expected}) : TArray<FString>())
            << Utf8(Case.Receiver) << " from " << Case.Before;
    }
    // A change for an unknown name must not create a friend as a side effect.
    EXPECT_FALSE(People().IsExistFriend(TEXT("Bel")));
}

TEST_F(FriendReceiversTest, DetailsUpdateAStoredFriendAndReportPlainOnlineOnly)
{
    SetFriends({{TEXT("Arn"), 3}});
    // The status is sent as 3 but reported as 0, while Zed's 1 is reported as 1: the detail event
    // calls a friend online only when the status is exactly 1.
    Play(TEXT("ReceiveFriendDetailInfo"), {0, TEXT("Arn"), 3, 2, 77, 9, 500, 600, 4, 9, 3600, TEXT("guild mate")});
    Play(TEXT("ReceiveFriendDetailInfo"), {0, TEXT("Zed"), 1, 2, 10, 9, 0, 0, 1, 1, 0, TEXT("")});
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({TEXT("5394 Name=|Arn| Level=77 ClassID=9 Status=0 PledgeID=500 AllianceID=600 BirthMonth=4 "
                               "BirthDay=9 LogoutDiffSeconds=3600 Memo=|guild mate|"),
                          TEXT("5394 Name=|Zed| Level=10 ClassID=9 Status=1 PledgeID=0 AllianceID=0 BirthMonth=1 "
                               "BirthDay=1 LogoutDiffSeconds=0 Memo=||")}));
    // The 2 after the status in the detail message is the server id, and it is stored although the
    // event does not show it.
    EXPECT_EQ(People().GetFriendServerID(TEXT("Arn")), 2);
    // The memo was empty in the friend record, so this text can only come from the details.
    EXPECT_TEXT_EQ(People().GetFriends().GetFriendData(TEXT("Arn")).GetMemo(), TEXT("guild mate"));
    EXPECT_FALSE(People().IsExistFriend(TEXT("Zed"))) << "details of a stranger are shown, not stored";
}

TEST_F(FriendReceiversTest, AnswersWithAResultOfZeroChangeNothing)
{
    // Two different texts let the chat line tell a refused request from an accepted one.
    SetSystemMessage(FriendAddedMsg, TEXT("Friend added."));
    SetSystemMessage(FriendNotAddedMsg, TEXT("Friend not added."));
    Recorder.Listen({ChatMessageEvent});
    SetFriends({{TEXT("Arn"), 1}});
    Block(TEXT("Bel"));
    // Removes the BlockAddedEvent raised by blocking Bel, which would otherwise spoil the count of
    // 0 below.
    Recorder.Clear();

    // These four answers all start with a result of 0, and each is aimed at something it could
    // change: Cor could be added or blocked, Arn removed, Bel unblocked.
    Play(TEXT("ReceiveFriendAddRequestResult"), {0, 0, TEXT("Cor"), 1, 1, 20, 5, TEXT("")});
    Play(TEXT("ReceiveFriendRemove"), {0, TEXT("Arn")});
    Play(TEXT("ReceiveBlockRemoveResult"), {0, TEXT("Bel")});
    Play(TEXT("ReceiveBlockAddResult"), {0, TEXT("Cor")});
    // The added and list notices carry nothing the lists take.
    Play(TEXT("ReceiveFriendAdd"), {1, TEXT("Dan")});
    Play(TEXT("ReceiveFriendList"), {2, TEXT("Dan"), TEXT("Eda")});
    EXPECT_FALSE(People().IsExistFriend(TEXT("Dan")));
    EXPECT_EQ(Recorder.Count(FriendAddedEvent) + Recorder.Count(FriendRemovedEvent) + Recorder.Count(BlockRemovedEvent) +
                  Recorder.Count(BlockAddedEvent),
              0);
    // Of all the messages above, just one leads to a chat line, the refused friend request.
    ASSERT_EQ(Recorder.Count(ChatMessageEvent), 1);
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(ChatMessageEvent)[0], TEXT("Msg")), TEXT("Friend not added."));
    EXPECT_TRUE(People().IsExistFriend(TEXT("Arn")));
    EXPECT_TRUE(People().GetBlocks().IsExistBlock(TEXT("Bel")));
    EXPECT_FALSE(People().GetBlocks().IsExistBlock(TEXT("Cor")));

    Recorder.Clear();
    // The same messages with a result of 1, which shows that the result alone kept the lists
    // unchanged before.
    Play(TEXT("ReceiveFriendAddRequestResult"), {1, 0, TEXT("Cor"), 1, 1, 20, 5, TEXT("")});
    Play(TEXT("ReceiveFriendRemove"), {1, TEXT("Arn")});
    // Params gives the raw text, where names stand between \x7F characters. The literal is split
    // after \x7F because the C of "Cor" is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_TEXT_EQ(Recorder.Params(FriendAddedEvent), Lines({TEXT("Name=\x7F" "Cor\x7F Level=20 ClassID=5 Status=1 Memo=\x7F\x7F")}));
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(ChatMessageEvent).Last(), TEXT("Msg")), TEXT("Friend added."));
    EXPECT_EQ(Recorder.Count(FriendRemovedEvent), 1);
    EXPECT_FALSE(People().IsExistFriend(TEXT("Arn")));
    EXPECT_TRUE(People().IsExistFriend(TEXT("Cor")));
}

TEST_F(FriendReceiversTest, AnInvitationAsksByItsKindAndTheAnswerCarriesTheKind)
{
    // The kind of the invitation picks the message: kind 4 uses the second format and kind 1 the
    // first. Both $s1 and $s2 are filled with the inviter's name.
    SetSystemMessage(FriendInviteMsg, TEXT("$s1 asks to be your friend."));
    SetSystemMessage(FriendInviteKindFourMsg, TEXT("$s1 asks again; accept $s2?"));
    // The invitation asks in the modeless box and leaves the modal one alone.
    NCModalessDialogBox* Box = Console->GetConsole()->GetModalessDialogBox(0);
    ASSERT_NE(Box, nullptr);
    // Remembers the modal box's dialog before the invitation, to show afterwards that it was not
    // taken over.
    const INT ModalDialog = Console->GetConsole()->GetModalessDialogBox(1)->GetDialogID();

    Play(TEXT("ReceiveFriendAddRequest"), {TEXT("Arn"), 4});
    EXPECT_EQ(Console->GetConsole()->GetModalessDialogBox(1)->GetDialogID(), ModalDialog);
    EXPECT_EQ(Box->GetDialogID(), 72);
    EXPECT_TEXT_EQ(Box->GetMessage(), TEXT("Arn asks again; accept Arn?"));
    // The answer is given before the next invitation because both use the same box.
    Box->OnOKBtnClick();

    Play(TEXT("ReceiveFriendAddRequest"), {TEXT("Bel"), 1});
    // The dialog id differs by kind, 72 for kind 4 and 43 for kind 1.
    EXPECT_EQ(Box->GetDialogID(), 43);
    EXPECT_TEXT_EQ(Box->GetMessage(), TEXT("Bel asks to be your friend."));
    Box->OnCancelBtnClick();
    // Each request holds the kind and then the answer: 4|1 for OK on kind 4, 1|0 for Cancel on
    // kind 1.
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("NotifyRejectState 4|1"), TEXT("NotifyRejectState 1|0")}));
}

TEST_F(FriendReceiversTest, BlockedPlayersArriveWholeAndTheirMemoIsAskedOnlyForBlockedNames)
{
    Play(TEXT("BeginBlockList"), {});
    Play(TEXT("AddBlockList"), {TEXT("Arn"), TEXT("spam")});
    Play(TEXT("AddBlockList"), {TEXT("Bel"), TEXT("")});
    EXPECT_EQ(Recorder.Events.Num(), 0);
    Play(TEXT("EndBlockList"), {});
    // Outside a begin and end pair a new block is reported at once, with an empty memo.
    Block(TEXT("Cor"));
    Play(TEXT("ReceiveBlockDetailInfo"), {TEXT("Cor"), TEXT("rude")});
    // Arn leaves the list here, which is what makes the memo request for Arn fail below.
    Play(TEXT("ReceiveBlockRemoveResult"), {1, TEXT("Arn")});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("5400"), TEXT("5401 Name=|Arn| Memo=|spam|"),
                                            TEXT("5401 Name=|Bel| Memo=||"), TEXT("5401 Name=|Cor| Memo=||"),
                                            TEXT("5404 Name=|Cor| Memo=|rude|"), TEXT("5402 Name=|Arn|")}));
    EXPECT_EQ(Console->RequestBlockDetailInfo(TEXT("Cor")), 1);
    // A name that is not blocked gives 0 and sends nothing, so only Cor's request is recorded.
    EXPECT_EQ(Console->RequestBlockDetailInfo(TEXT("Arn")), 0);
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestBlockMemoInfo Cor")}));
}

TEST_F(FriendReceiversTest, TheHistoryGroupsMembersIntoPartiesNewestDayFirst)
{
    // Use times become calendar dates in the local time zone. An hour or more east of UTC, 4 March
    // 23:00 would already be 5 March and the expected order would change.
    FScopedTimeZone Zone("UTC");
    Play(TEXT("BeginInzonePartyHistory"), {});
    // The values are the party's number, the zone type, the use time, and the member's name, class
    // and status. Records with the same first number form one party.
    Play(TEXT("AddInzonePartyHistory"), {11, 201, March5, TEXT("Arn"), 10, 1});
    Play(TEXT("AddInzonePartyHistory"), {12, 202, March4, TEXT("Bel"), 20, 0});
    // Joins party 11 as second member although its zone type and time differ: the party keeps 201
    // and 5 March from its first record.
    Play(TEXT("AddInzonePartyHistory"), {11, 299, March4, TEXT("Cor"), 30, 1});
    // Arn is already in party 11, so this record adds no member, and the status stays 1 instead of
    // becoming 0.
    Play(TEXT("AddInzonePartyHistory"), {11, 201, March5, TEXT("Arn"), 10, 0});
    // Nine hours before party 11 but on the same date, and it still goes in front: only the date
    // is compared, and the party that arrived later comes first.
    Play(TEXT("AddInzonePartyHistory"), {13, 203, March5Early, TEXT("Dag"), 40, 1});
    Play(TEXT("AddInzonePartyHistory"), {14, 204, March5Late, TEXT("Eve"), 50, 1});
    EXPECT_EQ(Recorder.Events.Num(), 0);
    Play(TEXT("EndInzonePartyHistory"), {});
    // The first end message empties the history, so a second one reports 0 parties.
    Play(TEXT("EndInzonePartyHistory"), {});
    // By number the parties come as 14, 13, 11, 12. The year counts from 1900, so 2018 is 118,
    // while the month is the usual 3 for March.
    EXPECT_TEXT_EQ(
        Recorder.Lines(),
        Lines({TEXT("5410 NumberOfInzoneParty=4 "
                    "InzoneTypeID0=204 InzoneUseTimeYear0=118 InzoneUseTimeMonth0=3 InzoneUseTimeDay0=5 "
                    "NumberOfPartyMember0=1 Inzone0_Name0=|Eve| Inzone0_ClassID0=50 Inzone0_Status0=1 "
                    "InzoneTypeID1=203 InzoneUseTimeYear1=118 InzoneUseTimeMonth1=3 InzoneUseTimeDay1=5 "
                    "NumberOfPartyMember1=1 Inzone1_Name0=|Dag| Inzone1_ClassID0=40 Inzone1_Status0=1 "
                    "InzoneTypeID2=201 InzoneUseTimeYear2=118 InzoneUseTimeMonth2=3 InzoneUseTimeDay2=5 "
                    "NumberOfPartyMember2=2 Inzone2_Name0=|Arn| Inzone2_ClassID0=10 Inzone2_Status0=1 "
                    "Inzone2_Name1=|Cor| Inzone2_ClassID1=30 Inzone2_Status1=1 "
                    "InzoneTypeID3=202 InzoneUseTimeYear3=118 InzoneUseTimeMonth3=3 InzoneUseTimeDay3=4 "
                    "NumberOfPartyMember3=1 Inzone3_Name0=|Bel| Inzone3_ClassID0=20 Inzone3_Status0=0"),
               TEXT("5410 NumberOfInzoneParty=0")}));
}

// Parties added after the history was put in order join it as if added one by one: before the
// stored parties of their date.
TEST_F(FriendReceiversTest, PartiesAddedAfterTheOrderWasAskedKeepTheirPlace)
{
    FScopedTimeZone Zone("UTC");
    Play(TEXT("BeginInzonePartyHistory"), {});
    Play(TEXT("AddInzonePartyHistory"), {11, 201, March5, TEXT("Arn"), 10, 1});
    Play(TEXT("AddInzonePartyHistory"), {12, 202, March4, TEXT("Bel"), 20, 0});
    // A record laid out like those the server sends, used only to ask where party 15 would go. It
    // is never added to the history.
    QvParamStack Stack = MakeStack({15, 205, March5Early, TEXT("Fay"), 60, 1});
    NCReceiverValues Values(Stack, TEXT("probe"));
    PersonalConnection::InzonePartyMemberDetailData Record;
    // Reads the record's values off the stack in order, as for a message that arrives.
    Record.ConvertToInzonePartyMemberDetailData(Values);
    // A reference to the live history, so the later lookups see the parties added in between.
    const PersonalConnection::NInzonePartyHistoryManager& History = People().GetInzoneHistory();
    // Party 15 shares its date with party 11 and would go before it, hence 0. Asking now puts the
    // history in order while more parties are still to come.
    EXPECT_EQ(History.FindSortedIndexOfInzoneParty(PersonalConnection::InzonePartyData(Record)), 0);
    Play(TEXT("AddInzonePartyHistory"), {13, 203, March5Early, TEXT("Dag"), 40, 1});
    // Same date as party 12, so this one must end up just before it and after the parties of 5
    // March.
    Play(TEXT("AddInzonePartyHistory"), {14, 204, March4, TEXT("Eve"), 50, 1});
    // Adds a member to a party that was stored before the order was asked, so the party must still
    // be found by its number.
    Play(TEXT("AddInzonePartyHistory"), {12, 202, March4, TEXT("Cor"), 30, 1});
    EXPECT_EQ(History.FindSortedIndexOfInzoneParty(PersonalConnection::InzonePartyData(Record)), 0);
    // Parties 11 to 14: neither lookup stored party 15, and Cor's record opened no new party.
    EXPECT_EQ(History.GetNumberOfParties(), 4);
    Play(TEXT("EndInzonePartyHistory"), {});
    EXPECT_TEXT_EQ(
        Recorder.Lines(),
        Lines({TEXT("5410 NumberOfInzoneParty=4 "
                    "InzoneTypeID0=203 InzoneUseTimeYear0=118 InzoneUseTimeMonth0=3 InzoneUseTimeDay0=5 "
                    "NumberOfPartyMember0=1 Inzone0_Name0=|Dag| Inzone0_ClassID0=40 Inzone0_Status0=1 "
                    "InzoneTypeID1=201 InzoneUseTimeYear1=118 InzoneUseTimeMonth1=3 InzoneUseTimeDay1=5 "
                    "NumberOfPartyMember1=1 Inzone1_Name0=|Arn| Inzone1_ClassID0=10 Inzone1_Status0=1 "
                    "InzoneTypeID2=204 InzoneUseTimeYear2=118 InzoneUseTimeMonth2=3 InzoneUseTimeDay2=4 "
                    "NumberOfPartyMember2=1 Inzone2_Name0=|Eve| Inzone2_ClassID0=50 Inzone2_Status0=1 "
                    "InzoneTypeID3=202 InzoneUseTimeYear3=118 InzoneUseTimeMonth3=3 InzoneUseTimeDay3=4 "
                    "NumberOfPartyMember3=2 Inzone3_Name0=|Bel| Inzone3_ClassID0=20 Inzone3_Status0=0 "
                    "Inzone3_Name1=|Cor| Inzone3_ClassID1=30 Inzone3_Status1=1")}));
}

TEST_F(FriendReceiversTest, ANegativeUseTimeGivesTheRefusedDate)
{
    const PersonalConnection::InzonePartyData::InzoneUseTime Time(-5);
    // A negative time is not turned into a date of 1969. It gives a fixed date instead, with year
    // 0, month 1 and day 0.
    EXPECT_EQ(Time.GetYear(), 0);
    EXPECT_EQ(Time.GetMonth(), 1);
    EXPECT_EQ(Time.GetDay(), 0);
}

TEST_F(FriendReceiversTest, PostFriendsAreListedWithTheirCount)
{
    // An empty list still raises its event, with NUM=0.
    Play(TEXT("OnExReceiveShowPostFriend"), {0});
    Play(TEXT("OnExReceiveShowPostFriend"), {2, TEXT("Arn"), TEXT("Bel")});
    // Announces three names but holds one, so the message is invalid and raises nothing. That is
    // why four messages give three lines.
    Play(TEXT("OnExReceiveShowPostFriend"), {3, TEXT("Arn")});
    Play(TEXT("OnExConfirmAddingPostFriend"), {TEXT("Cor"), 1});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("4990 NUM=0"), TEXT("4990 NUM=2 Name0=|Arn| Name1=|Bel|"),
                                            TEXT("4980 Name=|Cor| Result=1")}));
}

TEST_F(FriendReceiversTest, MessagesGoToStrangersAndFriendsNotPlainlyOfflineAndNeverToBlockedNames)
{
    // Foe is both a friend who is online and blocked, which shows that the block outweighs the
    // friendship.
    SetFriends({{TEXT("Off"), 0}, {TEXT("On"), 1}, {TEXT("OffFlag"), 2}, {TEXT("OnFlag"), 3}, {TEXT("Foe"), 1}});
    Block(TEXT("Foe"));
    // Pest is blocked without being a friend, so the block also counts for strangers.
    Block(TEXT("Pest"));
    // Only a status of exactly 0 stops a message to a friend: OffFlag has 2, without the online
    // bit, and may still be written to.
    const struct
    {
        const TCHAR* Name;
        INT Expected;
    } Cases[] = {{TEXT("On"), 1},     {TEXT("OnFlag"), 1}, {TEXT("Off"), 0}, {TEXT("OffFlag"), 1},
                 {TEXT("Stranger"), 1}, {TEXT("Foe"), 0},    {TEXT("Pest"), 0}};
    for (const auto& Case : Cases)
        EXPECT_EQ(People().IsSendableMessageOnFriendChat(Case.Name), Case.Expected) << Utf8(Case.Name);
}

TEST_F(FriendReceiversTest, RequestsCarryTheirTextsInOrder)
{
    Console->RequestFriendDetailInfo(TEXT("Arn"));
    // The percent signs must arrive unchanged, which shows that the memo is passed as a value and
    // not used as a format string.
    Console->RequestUpdateFriendMemo(TEXT("Arn"), TEXT("50% off %s"));
    Console->RequestUpdateBlockMemo(TEXT("Bel"), TEXT("spam"));
    // A request without texts is recorded as its bare name.
    Console->RequestInzonePartyInfoHistory();
    Console->SendFriendChatMessage(TEXT("Arn"), TEXT("hi"));
    Console->RequestAddingPostFriend(TEXT("Cor"));
    Console->RequestDeletingPostFriend(TEXT("Cor"));
    Console->RequestPostFriendList();
    Console->RequestBlockListForAD(TEXT("a"), TEXT("b"));
    // The requests are compared as one list, so the order of the calls counts as well as the order
    // of the texts, which are joined by "|".
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("RequestFriendDetailInfo Arn"), TEXT("RequestUpdateFriendMemo Arn|50% off %s"),
                                      TEXT("RequestUpdateBlockMemo Bel|spam"), TEXT("RequestInzonePartyInfoHistory"),
                                      TEXT("SendFriendChatMessage Arn|hi"), TEXT("RequestAddingPostFriend Cor"),
                                      TEXT("RequestDeletingPostFriend Cor"), TEXT("RequestPostFriendList"),
                                      TEXT("RequestBlockListForAD a|b")}));
}
