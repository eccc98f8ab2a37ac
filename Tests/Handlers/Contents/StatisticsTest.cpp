// The statistics receivers: the ranking layout of the world and hot-link records with 64-bit values
// written whole, the player's values over every statistic type of the game data in its order,
// and the requests.
#include "ContentsTest.h"

class StatisticsTest : public ContentsTest
{
protected:
    void SetUp() override
    {
        ContentsTest::SetUp();
        Recorder.Listen({StatisticWndShowEvent, StatisticHotLinkEvent, StatisticWorldRecordEvent,
                         StatisticUserRecordEvent});
    }
};

// A message holds an ID, the number of month rows, those rows, the number of total rows and those
// rows. Each row has five values: name, value, difference, clan ID and crest ID.
TEST_F(StatisticsTest, RankingsListTheMonthRowsThenTheTotalRows)
{
    // Too large for 32 bits, so a value cut on its way would show. The small values are given as
    // SQWORD too, because the message carries them as 64-bit.
    const SQWORD Large = 5000000000LL;
    PlayCases({
        {TEXT("SendUIEventStatisticWndShow"), {}, {TEXT("5590")}},
        {TEXT("SendUIEventStatisticWorldRecord"),
         {7, 1, TEXT("Aldo"), Large, -2, 301, 9, 2, TEXT("Bree"), SQWORD(12), 0, 0, 0, TEXT("Cato"), SQWORD(3), 1, 302, 8},
         {TEXT("5594 ID=7 SizeOfMonth=1 MonthName_0=|Aldo| MonthValue_0=|5000000000| MonthDiff_0=-2 "
               "MonthPledgeID_0=301 MonthPledgeCrestID_0=9 SizeOfTotal=2 TotalName_0=|Bree| TotalValue_0=|12| "
               "TotalDiff_0=0 TotalPledgeID_0=0 TotalPledgeCrestID_0=0 TotalName_1=|Cato| TotalValue_1=|3| "
               "TotalDiff_1=1 TotalPledgeID_1=302 TotalPledgeCrestID_1=8")}},
        {TEXT("SendUIEventStatisticHotLinkWndShow"), {8, 0, 1, TEXT("Bree"), SQWORD(12), 0, 0, 0},
         {TEXT("5591 ID=8 SizeOfMonth=0 SizeOfTotal=1 TotalName_0=|Bree| TotalValue_0=|12| TotalDiff_0=0 "
               "TotalPledgeID_0=0 TotalPledgeCrestID_0=0")}},
        {TEXT("SendUIEventStatisticHotLinkWndShow"), {8, 0, 0}, {TEXT("5591 ID=8 SizeOfMonth=0 SizeOfTotal=0")}},
        // A row count the message cannot hold changes nothing.
        {TEXT("SendUIEventStatisticWorldRecord"), {7, 2, TEXT("Aldo"), Large, 0, 0, 0, 0}, {}},
    });
}

TEST_F(StatisticsTest, UserRecordListsEveryGameDataTypeInItsOrder)
{
    // Deliberately not sorted, so the expected 30, 10, 20 shows that the list's own order is kept.
    GQvGameData->SetStatisticTypeIDList(TArray<INT>{30, 10, 20});
    // The record always has a row for each listed type, whatever the message holds. Type 10 gets
    // the sent 4 and 3000000000, the types not sent get 0, and 99, which the list does not know,
    // is dropped.
    PlayCases({
        {TEXT("SendUIEventStatisticUserRecord"), {0},
         {TEXT("5595 SizeOfRecord=3 ID_0=30 MonthValue_0=|0| TotalValue_0=|0| ID_1=10 MonthValue_1=|0| "
               "TotalValue_1=|0| ID_2=20 MonthValue_2=|0| TotalValue_2=|0|")}},
        {TEXT("SendUIEventStatisticUserRecord"), {2, 10, SQWORD(4), SQWORD(3000000000LL), 99, SQWORD(1), SQWORD(1)},
         {TEXT("5595 SizeOfRecord=3 ID_0=30 MonthValue_0=|0| TotalValue_0=|0| ID_1=10 MonthValue_1=|4| "
               "TotalValue_1=|3000000000| ID_2=20 MonthValue_2=|0| TotalValue_2=|0|")}},
    });
    // The game data is global, so emptying the list also keeps these types from later tests.
    GQvGameData->SetStatisticTypeIDList(TArray<INT>());
    PlayCases({{TEXT("SendUIEventStatisticUserRecord"), {0}, {TEXT("5595 SizeOfRecord=0")}}});
}

TEST_F(StatisticsTest, RequestsGoToTheNetworkObject)
{
    SendCases({
        {[](NConsoleWnd& Console) { Console.RequestUserStatistics(); }, TEXT("RequestUserStatistics")},
        {[](NConsoleWnd& Console) { Console.RequestHotLinkStatistics(7); }, TEXT("RequestHotLinkStatistics 7")},
        {[](NConsoleWnd& Console) { Console.RequestWorldStatistics(8); }, TEXT("RequestWorldStatistics 8")},
    });
}
