// UPartyMatchAPI: the values each party-room and command-channel room request reaches the network
// object with, the room settings corrected and the title cut and filtered, and the window opened
// without a request.
#include "RequestNativesTest.h"

#include "ClassNatives.h"
#include "GameData.h"
#include "OptionGlobals.h"
#include "Binding/PartyMatchAPI.h"
#include "Handlers/PartyEventIDs.h"
#include "Handlers/TargetingEventIDs.h"

#include <memory>

namespace
{
// Runs the party match natives on a UPartyMatchAPI object and compares the requests they cause.
// Most pass the script's numbers straight on, while managing a party room corrects levels, adds
// the looting setting and cuts and filters the title, which is where the long texts built here are
// used. The filter word, replacement and default title live in the global game data, filled per
// test and cleared afterwards. The last test checks only that native names are bound, including
// those of the union class.
FString Repeated(INT Count, const TCHAR* Letter)
{
    FString Text;
    for (INT Index = 0; Index < Count; ++Index)
        Text += Letter;
    return Text;
}
}

class PartyMatchAPITest : public RequestNativesTest
{
protected:
    void SetUp() override
    {
        RequestNativesTest::SetUp();
        // Self is the object the natives are run on. It is a plain pointer, and API keeps the
        // ownership.
        Self = API.get();
        GQvGameData->AddFilteredWord(TEXT("BadWord"));
        GQvGameData->SetFilterReplacement(TEXT("***"));
    }

    void TearDown() override
    {
        // The game data is global, so the filter word and any system string set by a test would
        // otherwise reach later tests.
        GQvGameData->Clear();
        RequestNativesTest::TearDown();
    }

    // Title is captured as a copy of the string, so the text is still there when the filler runs,
    // even if the caller passed a temporary.
    static FArguments Room(INT Number, INT MaxMembers, INT MinLevel, INT MaxLevel, const FString& Title)
    {
        return [=](FScriptCall& Call) { Call.Int(Number).Int(MaxMembers).Int(MinLevel).Int(MaxLevel).String(*Title); };
    }

    std::unique_ptr<UPartyMatchAPI> API = std::make_unique<UPartyMatchAPI>();
};

TEST_F(PartyMatchAPITest, RoomRequestsCarryTheScriptsValuesInTheirOrder)
{
    // Joining by number fills the other three values with zeros. Joining automatically sends room
    // number 0 and moves the script's first value to the end: 7, 8, 9 becomes 0|8|9|7. Several
    // operations have a name other than the native's, so a search for one will not find the other.
    ExpectSends({
        {TEXT("RequestPartyRoomList"), Ints({1, 2, 3}), {TEXT("RequestListPartyWating 1|2|3")}},
        {TEXT("RequestJoinPartyRoom"), Ints({12}), {TEXT("RequestJoinPartyRoom 12|0|0|0")}},
        {TEXT("RequestJoinPartyRoomAuto"), Ints({7, 8, 9}), {TEXT("RequestJoinPartyRoom 0|8|9|7")}},
        {TEXT("RequestAskJoinPartyRoom"), Text(TEXT("Brenna")), {TEXT("RequestAskJoinPartyRoom Brenna")}},
        {TEXT("RequestBanFromPartyRoom"), Ints({-4}), {TEXT("RequestOustFromPartyRoom -4")}},
        {TEXT("RequestDismissPartyRoom"), Ints({5}), {TEXT("RequestDismissPartyRoom 5")}},
        {TEXT("RequestWithdrawPartyRoom"), Ints({6}), {TEXT("RequestWithdrawPartyRoom 6")}},
        {TEXT("RequestPartyMatchWaitList"), Ints({1, 0, 85, 2}), {TEXT("SendPartyMatchWaitListRequest 1|0|85|2")}},
        {TEXT("RequestExitPartyMatchingWaitingRoom"), {}, {TEXT("RequestExitPartyMatchingWaitingRoom")}},
        {TEXT("RequestPartyMatchingHistory"), {}, {TEXT("RequestPartyMatchingHistory")}},
    });
}

TEST_F(PartyMatchAPITest, CommandChannelRoomRequestsCarryTheScriptsValues)
{
    // Holds the word that SetUp registered with the filter, which a party room title would lose.
    const FArguments ManageMpcc = [](FScriptCall& Call) {
        Call.Int(1).Int(2).Int(3).Int(4).Int(5).String(TEXT("Raid BadWord"));
    };
    ExpectSends({
        {TEXT("RequestListMpccWaiting"), Ints({1, 2, 3}), {TEXT("RequestListMpccWaiting 1|2|3")}},
        // The command channel's title goes out as the script wrote it.
        {TEXT("RequestManageMpccRoom"), ManageMpcc, {TEXT("RequestManageMpccRoom 1|2|3|4|5|Raid BadWord")}},
        {TEXT("RequestJoinMpccRoom"), Ints({8, 9}), {TEXT("RequestJoinMpccRoom 8|9")}},
        {TEXT("RequestOustFromMpccRoom"), Ints({44}), {TEXT("RequestOustFromMpccRoom 44")}},
        {TEXT("RequestDismissMpccRoom"), {}, {TEXT("RequestDismissMpccRoom")}},
        {TEXT("RequestWithdrawMpccRoom"), {}, {TEXT("RequestWithdrawMpccRoom")}},
        {TEXT("RequestMpccPartymasterList"), {}, {TEXT("RequestMpccPartymasterList")}},
    });
}

TEST_F(PartyMatchAPITest, ARoomIsSentWithSaneLevelsTheLootingAndAFilteredTitle)
{
    // Expected as the fifth value of each request below. It comes from this global, since the
    // script passes only number, members, levels and title.
    GQvPartyLooting = 2;
    // Used in place of an empty title.
    GQvGameData->SetSystemString(DefaultPartyRoomNameString, TEXT("Let's hunt together"));
    // 1020 + 7 + 473 = 1500 characters. The cut at 1023 leaves just "Bad" of the word, which the
    // filter does not match. Filtering first would replace the whole word and give a different
    // text.
    const FString Long = Repeated(1020, TEXT("x")) + TEXT("BadWord") + Repeated(473, TEXT("y"));
    ASSERT_EQ(Long.Len(), 1500);
    // The lower level is raised to at least 1, then the upper level to at least the lower: 0 and 0
    // become 1|1, and 50 and 40 become 50|50. A range in order, such as 20 to 60, is left alone.
    ExpectSends({
        {TEXT("RequestManagePartyRoom"), Room(3, 6, 0, 0, TEXT("Fun")), {TEXT("RequestManagePartyRoom 3|6|1|1|2|Fun")}},
        {TEXT("RequestManagePartyRoom"), Room(3, 6, 50, 40, TEXT("Fun")), {TEXT("RequestManagePartyRoom 3|6|50|50|2|Fun")}},
        {TEXT("RequestManagePartyRoom"), Room(3, 6, 20, 60, TEXT("Fun")), {TEXT("RequestManagePartyRoom 3|6|20|60|2|Fun")}},
        {TEXT("RequestManagePartyRoom"), Room(0, 12, 1, 1, TEXT("")),
         {TEXT("RequestManagePartyRoom 0|12|1|1|2|Let's hunt together")}},
        {TEXT("RequestManagePartyRoom"), Room(0, 12, 1, 1, TEXT("No BadWord here")),
         {TEXT("RequestManagePartyRoom 0|12|1|1|2|No *** here")}},
        // Cut at 1,023 characters before the filter: the word cut in two stays as it is.
        {TEXT("RequestManagePartyRoom"), Room(0, 12, 1, 1, Long),
         {FString(TEXT("RequestManagePartyRoom 0|12|1|1|2|")) + Long.Left(1023)}},
    });
    // 1007 characters stay under the cut, so the word is whole and gets replaced. This shows that
    // the filter does work on long titles and that the case above is due to the cut.
    const FString Whole = Repeated(1000, TEXT("x")) + TEXT("BadWord");
    ExpectSends({{TEXT("RequestManagePartyRoom"), Room(0, 12, 1, 1, Whole),
                  {FString(TEXT("RequestManagePartyRoom 0|12|1|1|2|")) + Repeated(1000, TEXT("x")) + TEXT("***")}}});
}

TEST_F(PartyMatchAPITest, OpeningTheWindowSendsNothing)
{
    Listen({PartyMatchingEvent});
    ExpectSends({{TEXT("RequestOpenPartyMatch"), {}, {}}});
    // One event with empty parameters is expected, which is not the same as no event.
    EXPECT_TEXT_EQ(EventParams(PartyMatchingEvent), TArray<FString>({TEXT("")}));
}

TEST_F(PartyMatchAPITest, BothClassesBindEveryNative)
{
    // The names must match the script's exactly, since binding is looked up by name. The failing
    // name is printed, as the loop alone would not tell which one is missing.
    for (const TCHAR* Native :
         {TEXT("RequestAskJoinPartyRoom"), TEXT("RequestBanFromPartyRoom"), TEXT("RequestDismissMpccRoom"),
          TEXT("RequestDismissPartyRoom"), TEXT("RequestExitPartyMatchingWaitingRoom"), TEXT("RequestJoinMpccRoom"),
          TEXT("RequestJoinPartyRoom"), TEXT("RequestJoinPartyRoomAuto"), TEXT("RequestListMpccWaiting"),
          TEXT("RequestManageMpccRoom"), TEXT("RequestManagePartyRoom"), TEXT("RequestMpccPartymasterList"),
          TEXT("RequestOpenPartyMatch"), TEXT("RequestOustFromMpccRoom"), TEXT("RequestPartyMatchWaitList"),
          TEXT("RequestPartyMatchingHistory"), TEXT("RequestPartyRoomList"), TEXT("RequestWithdrawMpccRoom"),
          TEXT("RequestWithdrawPartyRoom")})
        EXPECT_TRUE(TClassNatives<UPartyMatchAPI>::Binds(Native)) << Utf8(Native);
    // For the union class only the binding is checked here, not the values its natives send.
    for (const TCHAR* Native : {TEXT("RequestUnionAdjust"), TEXT("RequestUnionChange"), TEXT("RequestUnionJoin"),
                                TEXT("RequestUnionRequest"), TEXT("RequestUnionStart"), TEXT("RequestUnionSummon"),
                                TEXT("RequestUnionWithdraw")})
        EXPECT_TRUE(TClassNatives<UUnionActionAPI>::Binds(Native)) << Utf8(Native);
}
