// The clan, alliance and war answers and requests: the messages of the answers, the alliance
// questions as dialogs or answered at once, the plain requests' values and the packets' bytes.
#include "ClanTest.h"

#include "Controls/NCModalessDialogBox.h"
#include "UserRecord.h"
#include "Window/NCConsole.h"
#include "WorldView.h"

#include <functional>
#include <vector>

// Checks both directions of the clan, alliance, war and duel traffic. Answers from the server are
// played into the console and must end as system messages, a dialog box, an immediate reply or a
// duel event. Requests are called on the console directly and compared either as text, with the
// operation followed by its values, or as the exact bytes of the packet. The tests share the
// console, the recorder and the network's request list, so loops clear the recorder or the list
// before the next case.
class PledgeRequestsTest : public ClanTest
{
protected:
    void SetUp() override
    {
        ClanTest::SetUp();
        // The recorder must know these message numbers before a test plays anything. 527, 665 and
        // 666 are in no expected list below.
        ListenMessages({189, 190, 308, 517, 518, 519, 520, 521, 522, 523, 524, 527, 665, 666});
    }
    // May be null when no such box exists, so callers check the pointer before using it.
    NCModalessDialogBox* SecondBox() { return Console->GetConsole()->GetModalessDialogBox(0); }
};

// Most answers choose between two messages by a success value, but creating a clan succeeds with 0
// and fails with -4. The join answer is a 64-bit value: 0x500000000 has 5 in its upper half and 0
// in its lower half and shows 308, while plain 1 shows nothing.
TEST_F(PledgeRequestsTest, AnswersShowTheirMessages)
{
    const struct
    {
        const TCHAR* Receiver;
        FStackValue Value;
        // The exact messages expected, in order; an empty list means the answer must stay silent.
        TArray<INT> Messages;
    } Cases[] = {
        {TEXT("ReceiveCreatePledge"), 0, {190}},
        {TEXT("ReceiveCreatePledge"), -4, {189}},
        {TEXT("ReceiveJoinPledge"), SQWORD(0x500000000LL), {308}},
        {TEXT("ReceiveJoinPledge"), 1, {}},
        {TEXT("ReceiveDismissAlly"), 1, {523}},
        {TEXT("ReceiveDismissAlly"), 0, {524}},
        {TEXT("ReceiveJoinAlly"), 2, {517}},
        {TEXT("ReceiveJoinAlly"), 0, {518}},
        {TEXT("ReceiveOustAlly"), 1, {521}},
        {TEXT("ReceiveOustAlly"), 0, {522}},
        {TEXT("ReceiveWithdrawAlly"), 1, {519}},
        {TEXT("ReceiveWithdrawAlly"), 0, {520}},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Play(Case.Receiver, {Case.Value});
        EXPECT_EQ(ShownMessages(), Case.Messages) << Utf8(Case.Receiver);
    }
    // Checked once after the loop: none of these answers may cause a request to be sent back.
    EXPECT_EQ(Requests().Num(), 0);
}

// The inviter counts as known when the world view has a user under the id in the message. The
// player is then asked, and nothing is sent until a button is pressed.
TEST_F(PledgeRequestsTest, AnAllianceInvitationFromAKnownPlayerAsks)
{
    User Inviter;
    Inviter.ID = 404;
    // The world view gets a pointer to a local object. The entry is removed right after the
    // message, ahead of the assertion that can end the test early, so no pointer to a dead object
    // stays behind.
    Engine.GetWorldView()->Users.Set(404, &Inviter);
    Play(TEXT("ReceiveAskJoinAlly"), {404, TEXT("Brenna"), 0, TEXT("Ravens")});
    Engine.GetWorldView()->Users.Remove(404);
    NCModalessDialogBox* Box = SecondBox();
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->GetDialogID(), 37);
    EXPECT_TRUE(Box->IsShowingProgress());
    EXPECT_EQ(Requests().Num(), 0);
    // Cancelling sends 0, the same answer a stranger's invitation gets without a dialog.
    Box->OnCancelBtnClick();
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("AnswerJoinAlly 0")}));
}

// The message is the same as in the test above; the one difference is that user 404 is not in the
// world view.
TEST_F(PledgeRequestsTest, AnAllianceInvitationFromAStrangerIsDeclinedAtOnce)
{
    Play(TEXT("ReceiveAskJoinAlly"), {404, TEXT("Brenna"), 0, TEXT("Ravens")});
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("AnswerJoinAlly 0")}));
    // Passes both when there is no box and when a box exists but is hidden.
    EXPECT_FALSE(SecondBox() && SecondBox()->IsShowWindow(0));
}

TEST_F(PledgeRequestsTest, AllianceWarQuestionsWithATextMissingAreAnsweredAtOnce)
{
    // The server leaves a text out with a number in its place.
    Play(TEXT("ReceiveStopAllinceWar"), {TEXT("Ravens"), 0});
    // The reply carries the second value as its name. Here that is Crows, while in the stop
    // question above the number in its place is sent as the text 0. The result is -1, where
    // pressing OK would give 1.
    Play(TEXT("ReceiveStartAllinceWar"), {0, TEXT("Crows")});
    EXPECT_TEXT_EQ(Requests(), Lines({TEXT("ReplyStopAllianceWar 0|-1"), TEXT("ReplyStartAllianceWar Crows|-1")}));
    EXPECT_FALSE(SecondBox() && SecondBox()->IsShowWindow(0));
    // A message cut short asks nothing and answers nothing.
    Play(TEXT("ReceiveStartAllinceWar"), {TEXT("Ravens")});
    // Still the two replies from before, so the short message added none.
    EXPECT_EQ(Requests().Num(), 2);
}

// The answer names the second text of the question, Crows, and not the first, Ravens. That name
// has to be kept from the message until OK is pressed, when it is sent with 1.
TEST_F(PledgeRequestsTest, AllianceWarQuestionsAskAndAnswerWithTheReservedName)
{
    const struct
    {
        const TCHAR* Receiver;
        INT DialogID;
        // The question that starts a war runs with a progress display; the one that stops a war
        // does not.
        UBOOL bProgress;
        const TCHAR* Answer;
    } Cases[] = {
        {TEXT("ReceiveStartAllinceWar"), 38, 1, TEXT("ReplyStartAllianceWar Crows|1")},
        {TEXT("ReceiveStopAllinceWar"), 39, 0, TEXT("ReplyStopAllianceWar Crows|1")},
    };
    for (const auto& Case : Cases)
    {
        // The first case leaves its reply in the list, which would break the check below that
        // nothing is sent before OK.
        Network().ClearRequests();
        Play(Case.Receiver, {TEXT("Ravens"), TEXT("Crows")});
        NCModalessDialogBox* Box = SecondBox();
        ASSERT_NE(Box, nullptr);
        EXPECT_EQ(Box->GetDialogID(), Case.DialogID);
        EXPECT_EQ(Box->IsShowingProgress(), Case.bProgress);
        EXPECT_EQ(Requests().Num(), 0);
        Box->OnOKBtnClick();
        EXPECT_TEXT_EQ(Requests(), Lines({Case.Answer}));
    }
}

TEST_F(PledgeRequestsTest, PlainRequestsPassTheirValuesOn)
{
    const struct
    {
        // Wraps calls with different parameters in one type, so a single loop can run them.
        std::function<void(NConsoleWnd&)> Call;
        const TCHAR* Expected;
    } Cases[] = {
        {[](NConsoleWnd& C) { C.RequestExPledgeLevelUp(); }, TEXT("RequestExPledgeLevelUp")},
        {[](NConsoleWnd& C) { C.RequestPCCafeCouponUse(TEXT("AB-12")); }, TEXT("RequestPCCafeCouponUse AB-12")},
        {[](NConsoleWnd& C) { C.RequestPledgeWarList(2, -1); }, TEXT("RequestPledgeWarList 2|-1")},
        {[](NConsoleWnd& C) { C.RequestPledgeMemberInfo(100, TEXT("Brenna")); },
         TEXT("RequestPledgeMemberInfo 100|Brenna")},
        {[](NConsoleWnd& C) { C.RequestPledgeSetMemberPowerGrade(TEXT("Brenna"), 6); },
         TEXT("RequestPledgeSetMemberPowerGrade Brenna|6")},
        {[](NConsoleWnd& C) { C.RequestPledgeSetAcademyMasterPupil(1, TEXT("Ana"), TEXT("Bo")); },
         TEXT("RequestPledgeSetAcademyMasterPupil 1|Ana|Bo")},
        {[](NConsoleWnd& C) { C.RequestJoinPledgeByName(TEXT("Ravens"), 0); }, TEXT("RequestJoinPledgeByName Ravens|0")},
        {[](NConsoleWnd& C) {
             // The request takes a message stack instead of plain values, so one is built in a
             // named variable first.
             QvParamStack Stack = MakeStack({77});
             C.RequestJoinPledge(Stack);
         },
         TEXT("RequestJoinPledge 77")},
        {[](NConsoleWnd& C) {
             QvParamStack Stack = MakeStack({TEXT("Crows")});
             C.RequestPledgeWar(Stack);
         },
         TEXT("RequestPledgeWar Crows")},
        {[](NConsoleWnd& C) { C.RequestAllyCommandB(); }, TEXT("RequestAllyCommandB")},
        {[](NConsoleWnd& C) { C.RequestDuelAnswerStart(1, 0, 7); }, TEXT("RequestDuelAnswerStart 1|0|7")},
    };
    for (const auto& Case : Cases)
    {
        Network().ClearRequests();
        Case.Call(*Console);
        EXPECT_TEXT_EQ(Requests(), Lines({Case.Expected}));
    }
}

// Numbers are written with the lowest byte first, so 0x0102 becomes 2, 1, 0, 0 and -1 becomes four
// bytes of 0xFF. One-byte fields keep just the low byte: 256 is sent as 0 and 0x102 as 2. A text
// starts with its length in characters as two bytes, then two bytes per character, so "Go" is 2,
// 0, 'G', 0, 'o', 0 and an empty text is 0, 0.
TEST_F(PledgeRequestsTest, PacketRequestsBytes)
{
    using FBytes = std::vector<BYTE>;
    const struct
    {
        std::function<void(NConsoleWnd&)> Call;
        const TCHAR* Operation;
        FBytes Bytes;
    } Cases[] = {
        {[](NConsoleWnd& C) { C.RequestExPledgeAnnounceSet(TEXT(""), 1); }, TEXT("RequestExPledgeAnnounceSet"),
         {0, 0, 1}},
        {[](NConsoleWnd& C) { C.RequestExPledgeAnnounceSet(TEXT("Go"), 0x102); }, TEXT("RequestExPledgeAnnounceSet"),
         {2, 0, 'G', 0, 'o', 0, 2}},
        {[](NConsoleWnd& C) { C.RequestExPledgeItemList(256); }, TEXT("RequestExPledgeItemList"), {0}},
        {[](NConsoleWnd& C) { C.RequestExPledgeContributionRank(1); }, TEXT("RequestExPledgeContributionRank"), {1}},
        {[](NConsoleWnd& C) { C.RequestExPledgeItemBuy(3, -1); }, TEXT("RequestExPledgeItemBuy"),
         {3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {[](NConsoleWnd& C) { C.RequestExPledgeSkillInfo(0x0102, 5); }, TEXT("RequestExPledgeSkillInfo"),
         {2, 1, 0, 0, 5, 0, 0, 0}},
        {[](NConsoleWnd& C) { C.RequestExPledgeMasterySet(258); }, TEXT("RequestExPledgeMasterySet"), {2, 1, 0, 0}},
    };
    for (const auto& Case : Cases)
    {
        Network().ClearRequests();
        Case.Call(*Console);
        // Ends the test if there is no request, since the next line reads the first one.
        ASSERT_EQ(Network().GetRequests().Num(), 1);
        const FNetworkRequest& Request = Network().GetRequests()[0];
        EXPECT_TEXT_EQ(Request.Operation, Case.Operation);
        // Copied into a standard vector so that both sides of the comparison have the same type.
        EXPECT_EQ(FBytes(Request.PacketBytes.begin(), Request.PacketBytes.end()), Case.Bytes) << Utf8(Case.Operation);
    }
}

// Values go through as they came, even when they look impossible: 900 current HP stays above a
// maximum of 800, and 7 CP above 6. An empty name is written as two bars with nothing between
// them.
TEST_F(PledgeRequestsTest, DuelMessagesBecomeEventsWithTheirValuesUnchanged)
{
    Recorder.Listen({DuelAskStartEvent, DuelReadyEvent, DuelStartEvent, DuelEndEvent, DuelUpdateUserInfoEvent,
                     DuelEnemyRelationEvent});
    const struct
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        // Null means that no event may be raised, as for the enemy relation that lacks its last
        // value.
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("ReceiveDuelAskStart"), {TEXT(""), 1}, TEXT("2700 userName=|| type=1")},
        {TEXT("ReceiveDuelReady"), {0}, TEXT("2710 type=0")},
        {TEXT("ReceiveDuelStart"), {1}, TEXT("2720 type=1")},
        {TEXT("ReceiveDuelEnd"), {1}, TEXT("2730 type=1")},
        {TEXT("ReceiveDuelUpdateUserInfo"), {TEXT("Brenna"), 300, 12, 40, 900, 800, 5, 10, 7, 6},
         TEXT("2740 userName=|Brenna| ID=300 class=12 level=40 currentHP=900 maxHP=800 currentMP=5 maxMP=10 "
              "currentCP=7 maxCP=6")},
        {TEXT("ReceiveDuelEnemyRelation"), {TEXT("Brenna"), 300, 1}, TEXT("2750 userName=|Brenna| id=300 bEnemy=1")},
        {TEXT("ReceiveDuelEnemyRelation"), {TEXT("Brenna"), 300}, nullptr},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Play(Case.Receiver, Case.Values);
        EXPECT_TEXT_EQ(Recorder.Lines(), Case.Expected ? Lines({Case.Expected}) : TArray<FString>())
            << Utf8(Case.Receiver);
    }
}
