// The minimap and attendance event callback sets: the world requests, the raid-boss packet, the
// party members' locations, and the attendance requests with their traces.
#include "GlobalDelegateTest.h"

#include "DelegateNames.h"
#include "NetworkRequests.h"
#include "ParamStack.h"
#include "Flash/Event10thAnniversaryGFxDelegate.h"
#include "Flash/MinimapGFxDelegate.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/NCReceiverRegistry.h"

#include <string>
#include <vector>

using Scaleform::GFx::Value;

namespace
{
// Calls the two callback sets from the caller's movie and compares what reaches the network
// handler. The party helpers fill two separate stores, the member list and the places, so that a
// test can have a member without a place or a place without a member.
class FMinimapDelegateTest : public FGlobalDelegateTest
{
protected:
    void SetUp() override
    {
        FGlobalDelegateTest::SetUp();
        // The sets have to be registered with the caller's delegate before its movie can reach
        // their callbacks by name.
        for (const INT Type : {GFxUIManager::EDHandler_Minimap, GFxUIManager::EDHandler_Event10thAnniversary})
            Caller->GetDelegate()->RegisterHandler(Manager()->GetDelegateHandler(Type));
        Engine.GetNetworkHandler()->ClearRequests();
    }

    // What was sent since the last look, then forgotten.
    TArray<FString> Sent()
    {
        // The lines are copied before the handler is cleared, so each look sees only what was sent
        // since the one before.
        const TArray<FString> Lines = NetworkRequestLinesWithPackets(*Engine.GetNetworkHandler());
        Engine.GetNetworkHandler()->ClearRequests();
        return Lines;
    }

    void SetPlace(INT MemberID, INT X, INT Y, INT Z)
    {
        // The console takes over the new place, and nothing here frees it. TearDown asks the
        // console to drop it by member id.
        PartyInfo* Place = new PartyInfo;
        Place->MemberID = MemberID;
        Place->X = X;
        Place->Y = Y;
        Place->Z = Z;
        Console->AddPartyInfo(Place);
    }
    void TearDown() override
    {
        // This also runs after tests that placed nobody, so deleting an id the console does not
        // hold has to do nothing.
        for (const INT MemberID : {501, 502, 503})
            Console->DeletePartyInfo(MemberID);
        FGlobalDelegateTest::TearDown();
    }

    // A party member as the server adds one, without servants.
    void AddPartyMember(INT MemberID, const TCHAR* Name)
    {
        // The values carry no names, so their position is all that tells them apart: three numbers
        // with the member id second, then the name, then fifteen numbers. Each number is pushed as
        // an SQWORD. Adding or moving one shifts the meaning of those after it.
        QvParamStack Stack;
        for (const SQWORD Value : {268451LL, static_cast<long long>(MemberID), 1LL})
            Stack.PushBack(static_cast<SQWORD>(Value));
        Stack.PushBack(FString(Name));
        for (const SQWORD Value : {300, 400, 900, 1000, 50, 60, 7, 52, 88, 0, 0, 0, 0, 0, 0})
            Stack.PushBack(Value);
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("PartyAddMemberPacket"), Stack));
    }
};
}

TEST_F(FMinimapDelegateTest, TheSetsRegisterTheirNamesInOrder)
{
    const std::vector<std::string> Minimap = {
        "RequestAllCastleInfo", "RequestAllFortressInfo", "RequestShowAgitSiegeInfo", "RequestSeedPhase",
        "RequestInzoneWaitingTime", "RequestRaidBossSpawnInfo", "RequestRaidServerInfo",
        "RequestCursedWeaponLocation", "RequestItemAuctionStatus", "GetPartyMemberLocation"};
    const std::vector<std::string> Attendance = {"RequestAccountAttendanceInfo", "RequestAccountAttendanceReward"};
    // The whole lists are compared, so a callback that is added, dropped or moved fails the test.
    EXPECT_EQ(DelegateNames(*Manager()->GetDelegateHandler(GFxUIManager::EDHandler_Minimap)), Minimap);
    EXPECT_EQ(DelegateNames(*Manager()->GetDelegateHandler(GFxUIManager::EDHandler_Event10thAnniversary)),
              Attendance);
}

TEST_F(FMinimapDelegateTest, RequestsSendTheirArgumentsAndBadArgumentsSendNothing)
{
    // The array mixes an integer, a floating point number, a text and another integer. The text is
    // left out of the packet and does not stop the rest from being sent.
    Value Bosses = Value::CreateArray();
    for (const Value& Element : {Value(25001), Value(2.0), Value("x"), Value(7)})
        Bosses.PushBack(Element);
    // Calls without parameters ignore extra ones, as the castle row shows. The waiting time takes
    // a boolean or an integer, but not 1.0 and not two arguments. In the boss packet each number
    // takes four bytes, lowest first: the count 3, for the elements kept, then 25001 as 169 + 97 *
    // 256, then 2 and 7.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        TArray<FString> Sent;
    } Cases[] = {
        {"RequestAllCastleInfo", {Value(1)}, {TEXT("RequestAllCastleInfo")}},
        {"RequestAllFortressInfo", {}, {TEXT("RequestAllFortressInfo")}},
        {"RequestShowAgitSiegeInfo", {}, {TEXT("RequestShowAgitSiegeInfo")}},
        {"RequestSeedPhase", {}, {TEXT("RequestSeedPhase")}},
        {"RequestRaidServerInfo", {}, {TEXT("RequestRaidServerInfo")}},
        {"RequestCursedWeaponLocation", {}, {TEXT("RequestCursedWeaponLocation")}},
        {"RequestItemAuctionStatus", {}, {TEXT("RequestItemAuctionStatus")}},
        {"RequestInzoneWaitingTime", {Value(true)}, {TEXT("RequestInzoneWaitingTime 1")}},
        {"RequestInzoneWaitingTime", {Value(0)}, {TEXT("RequestInzoneWaitingTime 0")}},
        {"RequestInzoneWaitingTime", {Value(1.0)}, {}},
        {"RequestInzoneWaitingTime", {Value(true), Value(true)}, {}},
        {"RequestRaidBossSpawnInfo", {Bosses},
         {TEXT("RequestRaidBossSpawnInfo #3,0,0,0,169,97,0,0,2,0,0,0,7,0,0,0")}},
        {"RequestRaidBossSpawnInfo", {Bosses, Value(1)}, {}},
        {"RequestRaidBossSpawnInfo", {Value(25001)}, {}},
    };
    for (const auto& Case : Cases)
    {
        Call(Case.Name, Case.Args);
        // Sent() also empties the handler, so a row that expects nothing cannot be failed by the
        // row before it.
        EXPECT_EQ(Sent(), Case.Sent) << Case.Name << " " << Case.Args.size();
    }
}

TEST_F(FMinimapDelegateTest, PartyLocationsListKnownMembersWithAPlace)
{
    EXPECT_EQ(Call("GetPartyMemberLocation"), Call("GetPartyMemberLocation", {Value(1)}));
    Value Answer;
    // With no party the call still succeeds and gives an empty array, which a script can loop over
    // without a check.
    ASSERT_TRUE(Caller->GetMovie()->CallExternal("GetPartyMemberLocation", nullptr, 0, &Answer));
    EXPECT_EQ(Answer.GetArraySize(), 0);

    AddPartyMember(501, TEXT("Brann"));
    AddPartyMember(502, TEXT("Cora"));
    // Where the members stand: 501 and 503 (unknown to the party list) placed, 502 not.
    SetPlace(501, -100, 200, -3);
    // The pair -1, -1 stands for no place, so 502 is left out although the party list knows it.
    // Negative coordinates as such are fine, as 501 at X -100 shows.
    SetPlace(502, -1, -1, 0);
    SetPlace(503, 10, 20, 30);
    ASSERT_TRUE(Caller->GetMovie()->CallExternal("GetPartyMemberLocation", nullptr, 0, &Answer));
    ASSERT_EQ(Answer.GetArraySize(), 1);
    Value Member;
    ASSERT_TRUE(Answer.GetElement(0, &Member));
    FString Text;
    // The members are read by name in a fixed order and joined, each followed by a space, so the
    // expected text ends with one too.
    for (const char* Name : {"szName", "nLocX", "nLocY", "nLocZ"})
    {
        Value Field;
        ASSERT_TRUE(Member.GetMember(Name, &Field)) << Name;
        Text += GFxValueToString(Field, false, false) + TEXT(" ");
    }
    EXPECT_EQ(Text, TEXT("Brann -100 200 -3 "));
}

TEST_F(FMinimapDelegateTest, AttendanceRequestsAreSentAndTraced)
{
    // The traces are written only while this global switch is on. It is put back straight after
    // the calls, so that other tests do not write traces.
    GQvShowUIScriptDebugInfo = 1;
    FLogCapture Log;
    Call("RequestAccountAttendanceInfo");
    Call("RequestAccountAttendanceReward", {Value(65)});
    Call("RequestAccountAttendanceReward");
    GQvShowUIScriptDebugInfo = 0;
    // The reward call without its number sends nothing, so three calls leave two requests.
    const TArray<FString> Expected = {TEXT("RequestAccountAttendanceInfo"), TEXT("RequestAccountAttendanceReward 65")};
    EXPECT_EQ(Sent(), Expected);
    // The trace shows the number twice, as passed and as the character with that code: 65 is A.
    EXPECT_TRUE(Log.Contains(TEXT("called function name : RequestAccountAttendanceReward\r\nparam1 : 65, converted : A\r\n")));
    INT Traces = 0;
    // The comparison takes a line's whole text, so one that goes on with a parameter does not
    // count. Exactly one line has to consist of the name alone.
    for (const FLogCapture::FLine& Line : Log.Lines())
        Traces += Line.Text == TEXT("XMLUI - called function name : RequestAccountAttendanceReward\r\n") ? 1 : 0;
    EXPECT_EQ(Traces, 1);
}
