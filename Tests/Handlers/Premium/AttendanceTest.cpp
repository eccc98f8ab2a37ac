// Attendance and card rewards: the check's type from the days last stored, the table's day bits
// (shifted with their sign past 32 days), the stamp card and card events as Flash objects, the
// cost string and the requests.
#include "PremiumTest.h"

// Takes its whole harness from PremiumTest and adds no state. The tests play a receiver by name
// with the values a server message would carry, then compare what the console raised: TakeLines
// gives text events as id and keys, LastFlash the newest Flash event, and SendCases pairs a
// console call with the request it should send.
class AttendanceTest : public PremiumTest
{
};

// The days are compared with those stored before, so the cases form one sequence on one console
// and cannot be reordered.
TEST_F(AttendanceTest, TheChecksTypeSaysWhichOfTheStoredDaysChanged)
{
    struct FCase
    {
        INT NormalDay, PcCafeDays, VipDays;
        const TCHAR* Expected;
    };
    // CheckType adds 1 for a changed normal day, 2 for PC-cafe days and 4 for VIP days. From the
    // stored 0, 0, 4 the third row changes all three, 1 + 2 + 4 = 7; the fourth then moves the
    // PC-cafe days alone from 1 to 2, giving 2.
    const FCase Cases[] = {
        {0, 0, 0, TEXT("10051 CheckDay=0 CheckType=0")},  {0, 0, 4, TEXT("10051 CheckDay=0 CheckType=4")},
        {3, 1, 5, TEXT("10051 CheckDay=3 CheckType=7")},  {3, 2, 5, TEXT("10051 CheckDay=3 CheckType=2")},
        {4, 2, 5, TEXT("10051 CheckDay=4 CheckType=1")},
    };
    for (const FCase& Case : Cases)
    {
        Play(TEXT("ReceiveVipAttendanceCheck"), {Case.NormalDay, Case.PcCafeDays, Case.VipDays});
        EXPECT_TEXT_EQ(TakeLines(), Lines({Case.Expected}));
    }
}

TEST_F(AttendanceTest, ATableWithoutItemsStillStoresTheDays)
{
    // The second to fourth values are the days, and the last is an item count of zero, which
    // raises no event.
    Play(TEXT("ReceiveVipAttendanceItemList"), {9, 6, 5, 3, 1, 1, 1, 0});
    EXPECT_EQ(Recorder.Lines().Num(), 0);
    // The same days come back as unchanged. Had the empty table not stored them, all three would
    // differ from zero and the type would be 7.
    Play(TEXT("ReceiveVipAttendanceCheck"), {6, 5, 3});
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("10051 CheckDay=6 CheckType=0")}));
}

TEST_F(AttendanceTest, TheTablesDayKeysAreTheStoredBitsFromTheLowest)
{
    // PC-cafe days 1 and 3; three items, one VIP item.
    Play(TEXT("ReceiveVipAttendanceItemList"),
         {9, 2, 5, 1, 0, 1, 0, 3, 57, SQWORD(5000000000LL), 1, 0, 58, SQWORD(2), 2, 1, 59, SQWORD(3), 1, 0, 1, 1, 90, 4, 1,
          1, 40});
    // PcCafeDay keys run to the item count and VipDay keys to the VIP item count: 5 is binary 101,
    // so three items give 1, 0, 1. The first amount exceeds 32 bits and must arrive whole.
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("10050 Today=9 Type=0 NormalAttendanceEnable=1 VipAttendanceEnable=0 ItemCount=3 ItemID_1=57 "
                               "Amount_1=|5000000000| Multiple_1=1 HighLight_1=0 ItemID_2=58 Amount_2=|2| Multiple_2=2 "
                               "HighLight_2=1 ItemID_3=59 Amount_3=|3| Multiple_3=1 HighLight_3=0 VipItemCount=1 "
                               "VipDayInfo_1=1 VipItemID_1=90 VipAmount_1=4 VipLevel_1=1 VipHighLight_1=1 "
                               "MinimumLevel=40 NormalDay=2 PcCafeDay_1=1 PcCafeDay_2=0 PcCafeDay_3=1 VipDay_1=1")}));
}

TEST_F(AttendanceTest, DaysPastThirtyTwoRepeatTheSignBit)
{
    QvParamStack Message;
    // Bits 0 and 31 are set, so days 1 and 32 are on. Days 33 and 34 lie past the 32 bits and must
    // read the sign, 1; a shift count wrapping at 32 would read bit 1 for day 34 and give 0.
    const INT PcCafeDays = static_cast<INT>(0x80000001u);
    for (const SQWORD Value : {1, 0, PcCafeDays, 0, 0, 1, 0, 34})
        Message.PushBack(Value);
    for (INT Item = 0; Item < 34; ++Item)
        for (const SQWORD Value : {57, 1, 1, 0})
            Message.PushBack(Value);
    Message.PushBack(SQWORD(0));
    Message.PushBack(SQWORD(1));
    ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, TEXT("ReceiveVipAttendanceItemList"), Message));
    ASSERT_EQ(Recorder.Count(10050), 1);
    const FString Keys = Recorder.Params(10050)[0];
    for (const auto& [Key, Value] : {std::pair{TEXT("PcCafeDay_1"), TEXT("1")}, std::pair{TEXT("PcCafeDay_2"), TEXT("0")},
                                     std::pair{TEXT("PcCafeDay_31"), TEXT("0")}, std::pair{TEXT("PcCafeDay_32"), TEXT("1")},
                                     std::pair{TEXT("PcCafeDay_33"), TEXT("1")}, std::pair{TEXT("PcCafeDay_34"), TEXT("1")}})
        EXPECT_TEXT_EQ(ChatParam(Keys, Key), Value) << Utf8(Key);
}

TEST_F(AttendanceTest, TheStampCardAndCardRewardsAreFlashObjects)
{
    Play(TEXT("OnReceiveAccountAttendanceInfo"), {20, 4, 0, 0});
    EXPECT_EQ(LastFlash(), "6000 {TotalStampCnt=20 AttendanceCnt=4 AttendanceRewardCnt=0 AvailableButtonCnt=0}");
    // Each count stands right before its own list in the message: 2 with buttons 1 and 3, then 1
    // with button 2. The object puts both counts ahead of the entries.
    Play(TEXT("OnReceiveAccountAttendanceInfo"), {20, 4, 2, 1, 3, 1, 2});
    EXPECT_EQ(LastFlash(), "6000 {TotalStampCnt=20 AttendanceCnt=4 AttendanceRewardCnt=2 AvailableButtonCnt=1 "
                           "{RewardButtonNumber=1} {RewardButtonNumber=3} {AvailableButtonNumber=2}}");
    Play(TEXT("ReceiveCardRewardListNum"), {6, 2});
    EXPECT_EQ(LastFlash(), "9660 {CardEventType=2 RewardListNum=6}");
    Play(TEXT("ReceiveCurrentListRewardProperty"), {11, 3, 1});
    EXPECT_EQ(LastFlash(), "9670 {RewardListID=11 RewardCardNum=3 IsEnableReward=1}");
    Play(TEXT("ReceiveCurrentCardProperty"), {5, 4, 2});
    EXPECT_EQ(LastFlash(), "9680 {CardID=5 CardNeededNum=4 CardNum=2}");
}

TEST_F(AttendanceTest, CostStringsGroupDigitsByThree)
{
    for (const auto& [Digits, Expected] : {std::pair{TEXT("1234567"), TEXT("1,234,567")}, std::pair{TEXT("123"), TEXT("123")},
                                           std::pair{TEXT("12345"), TEXT("12,345")}})
    {
        FString Out;
        Console->MakeCostString(&Out, Digits);
        EXPECT_TEXT_EQ(Out, Expected);
    }
    // Null or empty digits must leave the target as it was, and a null target must be tolerated.
    FString Untouched = TEXT("kept");
    Console->MakeCostString(&Untouched, nullptr);
    Console->MakeCostString(&Untouched, TEXT(""));
    Console->MakeCostString(nullptr, TEXT("12"));
    EXPECT_TEXT_EQ(Untouched, TEXT("kept"));
}

TEST_F(AttendanceTest, RequestsSendTheirValues)
{
    SendCases({
        {[](NConsoleWnd& C) { C.OnPCCafeRequestOpenWindowWithoutNPC(); }, TEXT("OnPCCafeRequestOpenWindowWithoutNPC")},
        {[](NConsoleWnd& C) { C.RequestAccountAttendanceInfo(); }, TEXT("RequestAccountAttendanceInfo")},
        {[](NConsoleWnd& C) { C.RequestAccountAttendanceReward(3); }, TEXT("RequestAccountAttendanceReward 3")},
        {[](NConsoleWnd& C) { C.RequestEntireCardRewardList(); }, TEXT("RequestEntireCardRewardList")},
        {[](NConsoleWnd& C) { C.RequestCardReward(11); }, TEXT("RequestCardReward 11")},
        {[](NConsoleWnd& C) { C.RequestVipAttendanceItemList(); }, TEXT("RequestVipAttendanceItemList")},
        {[](NConsoleWnd& C) { C.RequestVipAttendanceCheck(); }, TEXT("RequestVipAttendanceCheck")},
    });
}
