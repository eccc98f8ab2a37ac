// The party, clan, faction, mail and petition request natives: the values each request reaches
// the network object with, the clan packets' bytes, and the petition flows.
#include "RequestNativesTest.h"

#include "OptionGlobals.h"
#include "Binding/ScriptStructsItem.h"

// Uses the base fixture as it is. Most tests compare request lines; the clan packets are compared
// byte by byte, and the petition test also reads the raised events.
class SocialRequestNativesTest : public RequestNativesTest
{
};

TEST_F(SocialRequestNativesTest, PartyClanAndFactionRequests)
{
    // An invitation carries this global next to the name, so 3 must be set before the table runs
    // to tell it from a default.
    GQvPartyLooting = 3;
    // An empty name is still sent, leaving nothing before the bar in "|3".
    // RequestRegistWaitingSubstitute reads its argument but sends no request. Surrendering a war
    // is recorded under a name ending in EX.
    ExpectSends({
        {TEXT("RequestInviteParty"), Text(TEXT("Brenna")), {TEXT("RequestInviteParty Brenna|3")}},
        {TEXT("RequestInviteParty"), Text(TEXT("")), {TEXT("RequestInviteParty |3")}},
        {TEXT("RequestInviteMpcc"), Text(TEXT("Brenna")), {TEXT("RequestInviteMpcc Brenna")}},
        {TEXT("RequestPartyLootingModify"), Ints({2}), {TEXT("RequestPartyLootingModify 2")}},
        {TEXT("RequestPartyLootingModifyAgreement"), Ints({1}), {TEXT("RequestPartyLootingModifyAgreement 1")}},
        {TEXT("RequestPartyMatchWaitList"),
         [](FScriptCall& Call) { Call.Int(1).Int(2).Int(3).Int(4).String(TEXT("hunt")); },
         {TEXT("RequestPartyMatchWaitList 1|2|3|4|hunt")}},
        {TEXT("RequestRegistPartySubstitute"), Ints({6}), {TEXT("RequestRegistPartySubstitute 6")}},
        {TEXT("RequestRegistWaitingSubstitute"), Ints({6}), {}},
        {TEXT("RequestMenteeWaitingList"), Ints({1, 40, 85}), {TEXT("RequestMenteeWaitingList 1|40|85")}},
        {TEXT("RequestPledgeMissionInfo"), {}, {TEXT("RequestPledgeMissionInfo")}},
        {TEXT("RequestPledgeWar"), Text(TEXT("Ravens")), {TEXT("RequestPledgeWar Ravens")}},
        {TEXT("RequestSurrenderPledgeWar"), Text(TEXT("Ravens")), {TEXT("RequestSurrenderPledgeWarEX Ravens")}},
        {TEXT("RequestUserFactionInfo"), Ints({0, 17}), {TEXT("RequestUserFactionInfo 0|17")}},
    });
    // The looting value is a global that outlives the fixture object, so it is put back for the
    // tests that follow.
    appResetOptionGlobals();
}

// These natives write a packet, so the test reads the recorded request itself and compares its
// bytes, where Sent() would give text lines. Each integer takes four bytes, lowest first: 258 is
// 0x0102 and becomes 2, 1, 0, 0, and -2 becomes FE FF FF FF. The item list takes no argument but
// still writes one zero byte.
TEST_F(SocialRequestNativesTest, ClanPacketsCarryTheirValuesLittleEndian)
{
    const struct
    {
        const TCHAR* Native;
        FArguments Arguments;
        const TCHAR* Operation;
        TArray<BYTE> Bytes;
    } Cases[] = {
        {TEXT("RequestPledgeItemList"), {}, TEXT("RequestExPledgeItemList"), {0}},
        {TEXT("RequestPledgeItemInfo"), Ints({258}), TEXT("RequestExPledgeItemInfo"), {2, 1, 0, 0}},
        {TEXT("RequestPledgeItemActivate"), Ints({-2}), TEXT("RequestExPledgeItemActivate"), {0xFE, 0xFF, 0xFF, 0xFF}},
        {TEXT("RequestPledgeItemBuy"), Ints({7, 3}), TEXT("RequestExPledgeItemBuy"), {7, 0, 0, 0, 3, 0, 0, 0}},
        {TEXT("RequestPledgeMissionReward"), Ints({9}), TEXT("RequestExPledgeMissionReward"), {9, 0, 0, 0}},
    };
    for (const auto& Case : Cases)
    {
        Run(Case.Native, Case.Arguments);
        // A fatal check, because the next line indexes the first request. It also proves that the
        // native sent one request and no more.
        ASSERT_EQ(Network().GetRequests().Num(), 1) << Utf8(Case.Native);
        const FNetworkRequest& Request = Network().GetRequests()[0];
        EXPECT_TEXT_EQ(Request.Operation, FString(Case.Operation));
        EXPECT_TRUE(Request.bPacketWritten);
        EXPECT_EQ(Request.PacketBytes, Case.Bytes) << Utf8(Case.Native);
        // Without this the next case would find two requests and fail its count.
        Network().ClearRequests();
    }
}

TEST_F(SocialRequestNativesTest, MailRequests)
{
    // The entries and the empty array are captured by reference, so they must stay alive until
    // ExpectSends has run the table. The amounts 2^32 and -1 show that all 64 bits and the sign
    // are kept.
    TArray<FPostEntry> Entries;
    Entries.AddItem(FPostEntry{5, FINT64(1LL << 32)});
    Entries.AddItem(FPostEntry{6, FINT64(-1)});
    TArray<FPostEntry> NoEntries;
    // In the line the entry count comes before the entries: 2, then 5|4294967296 and 6|-1, then
    // the closing amount 2^32 + 5. With no entries the count 0 is followed directly by that
    // amount, giving "|0|||0|0", where the gaps are the empty texts.
    ExpectSends({
        {TEXT("RequestSendPost"),
         [&](FScriptCall& Call) {
             Call.String(TEXT("Brenna")).Int(1).String(TEXT("Title")).String(TEXT("Body")).Variable(Entries).Struct(
                 FINT64(4294967296LL + 5));
         },
         {TEXT("RequestSendPost Brenna|1|Title|Body|2|5|4294967296|6|-1|4294967301")}},
        {TEXT("RequestSendPost"),
         [&](FScriptCall& Call) {
             Call.String(TEXT("")).Int(0).String(TEXT("")).String(TEXT("")).Variable(NoEntries).Struct(FINT64());
         },
         {TEXT("RequestSendPost |0|||0|0")}},
        {TEXT("RequestReceivePost"), Ints({11}), {TEXT("RequestReceivePost 11")}},
        {TEXT("RequestRejectPost"), Ints({12}), {TEXT("RequestRejectPost 12")}},
        {TEXT("RequestRequestReceivedPost"), Ints({13}), {TEXT("RequestRequestReceivedPost 13")}},
        {TEXT("RequestRequestReceivedPostList"), {}, {TEXT("RequestRequestReceivedPostList")}},
        {TEXT("RequestRequestSentPost"), Ints({14}), {TEXT("RequestRequestSentPost 14")}},
        {TEXT("RequestRequestSentPostList"), {}, {TEXT("RequestRequestSentPostList")}},
        {TEXT("RequestPostItemList"), {}, {TEXT("RequestPostItemList")}},
        {TEXT("RequestShowNewUserPetition"), {}, {TEXT("RequestShowNewUserPetition")}},
        {TEXT("RequestShowStepTwo"), Ints({2}), {TEXT("RequestShowStepTwo 2")}},
        {TEXT("RequestShowStepThree"), Ints({3}), {TEXT("RequestShowStepThree 3")}},
    });
}

// One native has four outcomes, chosen by a global: method 0 raises event 1921, 1 sends a request,
// 2 raises 9450 and 3 does nothing. Each case checks both events and requests, so a method that
// did both would fail.
TEST_F(SocialRequestNativesTest, ThePetitionFlowFollowsTheHostsMethod)
{
    Listen({1921, 9450});
    const struct
    {
        INT Method;
        TArray<INT> Events;
        TArray<FString> Sent;
    } Cases[] = {
        {0, {1921}, {}},
        {1, {}, {TEXT("RequestShowNewUserPetition")}},
        {2, {9450}, {}},
        {3, {}, {}},
    };
    for (const auto& Case : Cases)
    {
        // Raised events pile up across calls, so the list is emptied before each method.
        Events.Empty();
        GQvPetitionMethod = Case.Method;
        Run(TEXT("RequestShowPetitionAsMethod"));
        TArray<INT> Raised;
        for (const FRaisedEvent& Event : Events)
        {
            Raised.AddItem(Event.EventID);
            // Both events come without parameters; the id alone tells the UI what to open.
            EXPECT_TRUE(Event.Param.IsEmpty());
        }
        EXPECT_EQ(Raised, Case.Events) << Case.Method;
        EXPECT_TEXT_EQ(Sent(), Case.Sent) << Case.Method;
    }
    // Puts the petition method back, since the last case leaves the global at 3.
    appResetHostGlobals();
}
