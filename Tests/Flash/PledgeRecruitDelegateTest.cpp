// The clan-recruitment callback set: its names in order and the console requests it sends for
// good arguments, and the nothing it sends for too few arguments or ones of the wrong type.
#include "WindowDelegateTest.h"

#include "Flash/PledgeRecruitGFxDelegate.h"

#include <cmath>

using Scaleform::GFx::Value;

namespace
{
// Adds just the registration of this callback set to the shared window fixture. The tests change
// no settings, so there is nothing to restore.
class FPledgeRecruitDelegateTest : public FWindowDelegateTest
{
protected:
    void SetUp() override
    {
        FWindowDelegateTest::SetUp();
        // Has to follow the base SetUp, which prepares what the registration works on.
        RegisterSet(GFxUIManager::EDHandler_PledgeRecruit);
    }
};
}

TEST_F(FPledgeRecruitDelegateTest, TheSetRegistersItsNamesInOrder)
{
    // Compared as a whole, so a name that is added, dropped or moved fails the test.
    const std::vector<std::string> Expected = {
        "PledgeRecruitInfo",   "PledgeRecruitApplyInfo",  "PledgeRecruitBoardSearch", "PledgeRecruitBoardAccess",
        "PledgeRecruitBoardDetail", "PledgeWaitingApply", "PledgeWaitingApplied",     "PledgeWaitingList",
        "PledgeWaitingUser",   "PledgeWaitingUserAccept", "PledgeDraftListSearch",    "PledgeDraftListApply",
        "PledgeSignInForOpenJoiningMethod"};
    EXPECT_EQ(SetNames(GFxUIManager::EDHandler_PledgeRecruit), Expected);
}

TEST_F(FPledgeRecruitDelegateTest, RequestsSendTheirArgumentsInOrder)
{
    // One text shared by the rows. In a place meant for a number it serves as the wrong type, as
    // in the second PledgeWaitingUser row.
    const Value Text(TEXT("Ravens"));
    // An empty Sent means that no request may go out. Surplus arguments are dropped:
    // PledgeRecruitInfo with 4 and 9 sends only 4, and PledgeRecruitApplyInfo sends none of its
    // two. One argument too few or of the wrong type stops the whole request. Numbers out of range
    // are clamped, so -1e300 goes out as -2147483648, but NaN stops the request.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        // The complete list of requests for the call, each with its arguments joined by "|" in the
        // order sent, so swapped arguments or a second request fail.
        TArray<FString> Sent;
    } Cases[] = {
        {"PledgeRecruitInfo", {Value(4), Value(9)}, {TEXT("RequestPledgeRecruitInfo 4")}},
        {"PledgeRecruitInfo", {}, {}},
        {"PledgeRecruitApplyInfo", {Value(1), Value(2)}, {TEXT("RequestPledgeRecruitApplyInfo")}},
        {"PledgeRecruitBoardSearch",
         {Value(1), Value(2), Value(3), Text, Value(4), Value(5), Value(6), Value(7)},
         {TEXT("RequestPledgeRecruitBoardSearch 1|2|3|Ravens|4|5|6|7")}},
        {"PledgeRecruitBoardSearch", {Value(1), Value(2), Value(3), Text, Value(4), Value(5), Value(6)}, {}},
        {"PledgeRecruitBoardSearch", {Value(1), Value(2), Value(3), Value(8), Value(4), Value(5), Value(6), Value(7)}, {}},
        {"PledgeRecruitBoardAccess",
         {Value(1), Value(2), Text, Value(TEXT("Join")), Value(3), Value(4)},
         {TEXT("RequestPledgeRecruitBoardAccess 1|2|Ravens|Join|3|4")}},
        {"PledgeRecruitBoardAccess", {Value(1), Value(2), Text, Value(TEXT("Join")), Value(3)}, {}},
        {"PledgeRecruitBoardDetail", {Value(12)}, {TEXT("RequestPledgeRecruitBoardDetail 12")}},
        {"PledgeRecruitBoardDetail", {Value(std::nan(""))}, {}},
        {"PledgeWaitingApply", {Value(1), Value(2), Text}, {TEXT("RequestPledgeWaitingApply 1|2|Ravens")}},
        {"PledgeWaitingApply", {Value(1), Value(2), Value(3)}, {}},
        {"PledgeWaitingApplied", {}, {TEXT("RequestPledgeWaitingApplied")}},
        {"PledgeWaitingList", {Value(-1e300)}, {TEXT("RequestPledgeWaitingList -2147483648")}},
        {"PledgeWaitingUser", {Value(1), Value(2)}, {TEXT("RequestPledgeWaitingUser 1|2")}},
        {"PledgeWaitingUser", {Value(1), Text}, {}},
        {"PledgeWaitingUserAccept", {Value(1), Value(2), Value(3)}, {TEXT("RequestPledgeWaitingUserAccept 1|2|3")}},
        {"PledgeWaitingUserAccept", {Value(1), Value(2)}, {}},
        {"PledgeDraftListSearch",
         {Value(1), Value(2), Value(3), Text, Value(4), Value(5)},
         {TEXT("RequestPledgeDraftListSearch 1|2|3|Ravens|4|5")}},
        {"PledgeDraftListSearch", {Value(1), Value(2), Value(3), Value(true), Value(4), Value(5)}, {}},
        {"PledgeDraftListApply", {Value(1), Value(2)}, {TEXT("RequestPledgeDraftListApply 1|2")}},
        {"PledgeDraftListApply", {Value(1)}, {}},
        {"PledgeSignInForOpenJoiningMethod", {Value(1)}, {TEXT("RequestPledgeSignInForOpenJoiningMethod 1")}},
        {"PledgeSignInForOpenJoiningMethod", {Value(TEXT("1"))}, {}},
    };
    // The argument count in the message tells apart the rows for one callback, such as the
    // searches with eight and with seven arguments.
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(SentBy(Case.Name, Case.Args), Case.Sent) << Case.Name << " " << Case.Args.size();
}
