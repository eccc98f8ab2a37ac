// The substitute, duel, post, membership and advertisement block list request natives: the
// values each request reaches the network object with.
#include "RequestNativesTest.h"

// Runs each native with scripted arguments and compares what the network object recorded with the
// expected operation name and values, joined by bars. The fixture adds nothing of its own: each
// ExpectSends row holds a native, a filler for its arguments and the requests it should cause, and
// an empty filler stands for a native called without arguments.
class DuelPostRequestNativesTest : public RequestNativesTest
{
};

TEST_F(DuelPostRequestNativesTest, EachNativeSendsItsValuesInOrder)
{
    // Zero and negative values reach the network object unchanged, as -4 does for
    // RequestDeletePartySubstitute.
    ExpectSends({
        {TEXT("RequestAcceptWaitingSubstitute"), Ints({1, 2, 3}), {TEXT("RequestAcceptWaitingSubstitute 1|2|3")}},
        {TEXT("RequestDeletePartySubstitute"), Ints({-4}), {TEXT("RequestDeletePartySubstitute -4")}},
        {TEXT("RequestExchangeSubstitute"), Ints({0, 0, 0}), {TEXT("RequestExchangeSubstitute 0|0|0")}},
        {TEXT("RequestDuelStart"), [](FScriptCall& Call) { Call.String(TEXT("Brenna")).Int(1); },
         {TEXT("RequestDuelStart Brenna|1")}},
        {TEXT("RequestDuelAnswerStart"), Ints({1, 0, -1}), {TEXT("RequestDuelAnswerStart 1|0|-1")}},
        {TEXT("RequestDuelSurrender"), {}, {TEXT("RequestDuelSurrender")}},
        {TEXT("RequestCancelSentPost"), Ints({31}), {TEXT("RequestCancelSentPost 31")}},
        {TEXT("RequestAskMemberShip"), {}, {TEXT("RequestAskMemberShip")}},
        {TEXT("RequestBlockListForAD"), [](FScriptCall& Call) { Call.String(TEXT("Brenna")).String(TEXT("spam")); },
         {TEXT("RequestBlockListForAD Brenna|spam")}},
    });
}

TEST_F(DuelPostRequestNativesTest, PostDeletionSendsTheCountThenEveryId)
{
    // The array is flattened into the request with its length in front, so the ids 7, 9 and 12
    // become 3|7|9|12.
    TArray<INT> Three;
    for (const INT Id : {7, 9, 12})
        Three.AddItem(Id);
    // An empty array still causes a request: a count of 0 with no ids after it.
    TArray<INT> None;
    ExpectSends({
        {TEXT("RequestDeleteReceivedPost"), [&](FScriptCall& Call) { Call.Variable(Three); },
         {TEXT("RequestDeleteReceivedPost 3|7|9|12")}},
        {TEXT("RequestDeleteSentPost"), [&](FScriptCall& Call) { Call.Variable(Three); },
         {TEXT("RequestDeleteSentPost 3|7|9|12")}},
        {TEXT("RequestDeleteSentPost"), [&](FScriptCall& Call) { Call.Variable(None); },
         {TEXT("RequestDeleteSentPost 0")}},
    });
}
