// UArenaAPI: the match-group requests, their user names and the answer's low byte.
#include "RequestNativesTest.h"

#include "NetworkRequests.h"
#include "Binding/ArenaAPI.h"

#include <memory>

// Runs the match-group natives on a UArenaAPI object and compares the request lines, packet bytes
// included, that reach the network object. The fixture owns the object and names it as the target
// of the calls during set-up.
class ArenaAPITest : public RequestNativesTest
{
protected:
    void SetUp() override
    {
        // The base sets up first and Self is assigned afterwards, so the base's own set-up cannot
        // replace the target.
        RequestNativesTest::SetUp();
        Self = Arena.get();
    }

    static FArguments Name(const TCHAR* Text)
    {
        return [=](FScriptCall& Call) { Call.String(Text); };
    }
    static FArguments Answer(INT Value)
    {
        return [=](FScriptCall& Call) { Call.Int(Value); };
    }

    std::unique_ptr<UArenaAPI> Arena = std::make_unique<UArenaAPI>();
};

TEST_F(ArenaAPITest, MatchGroupRequestsCarryANonEmptyNameOrTheAnswersLowByte)
{
    // A name travels as a two-byte length and two bytes per character, low byte first: Ab gives
    // 2,0, then 65,0 and 98,0. An empty name sends nothing. An answer keeps its low byte, so 0x102
    // arrives as 2.
    const struct
    {
        const TCHAR* Native;
        FArguments Arguments;
        TArray<FString> Expected;
    } Cases[] = {
        {TEXT("RequestMatchGroup"), {}, {TEXT("RequestExMatchGroup")}},
        {TEXT("RequestMatchGroupWithdraw"), {}, {TEXT("RequestExMatchGroupWithdraw")}},
        {TEXT("RequestMatchGroupAsk"), Name(TEXT("Ab")), {TEXT("RequestExMatchGroupAsk #2,0,65,0,98,0")}},
        {TEXT("RequestMatchGroupAsk"), Name(TEXT("")), {}},
        {TEXT("RequestMatchGroupOust"), Name(TEXT("Ab")), {TEXT("RequestExMatchGroupOust #2,0,65,0,98,0")}},
        {TEXT("RequestMatchGroupOust"), Name(TEXT("")), {}},
        {TEXT("RequestMatchGroupChangeMaster"), Name(TEXT("Ab")),
         {TEXT("RequestExMatchGroupChangeMaster #2,0,65,0,98,0")}},
        {TEXT("RequestMatchGroupChangeMaster"), Name(TEXT("")), {}},
        {TEXT("RequestMatchGroupAnswer"), Answer(1), {TEXT("RequestExMatchGroupAnswer #1")}},
        {TEXT("RequestMatchGroupAnswer"), Answer(0x102), {TEXT("RequestExMatchGroupAnswer #2")}},
    };
    for (const auto& Case : Cases)
    {
        // Cleared for each case, so an empty expected list proves that nothing was sent.
        Network().ClearRequests();
        Run(Case.Native, Case.Arguments);
        EXPECT_TEXT_EQ(NetworkRequestLinesWithPackets(Network()), Case.Expected) << Utf8(Case.Native);
    }
}
