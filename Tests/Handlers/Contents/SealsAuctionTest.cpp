// The cursed weapon, Seal Contest and item auction receivers: weapon names and positions cut toward
// zero over arrays of unequal length, the Seal Contest's nested keys, the auction's start time
// (full year, months from 1; none before 1970), the missing next auction and items the game data
// lacks, and the requests.
#include "ContentsTest.h"

#include "ScopedTimeZone.h"

namespace
{
// The event's text up to the first of the item's keys.
FString BeforeItemKeys(const FString& Line, const TCHAR* FirstItemKey)
{
    const INT At = Line.InStr(FirstItemKey);
    return At < 0 ? Line : Line.Left(At);
}

ItemSlotRecord AuctionItem(INT ClassID)
{
    ItemSlotRecord Item;
    Item.ServerID = 9001;
    Item.ClassID = ClassID;
    Item.ItemNum = 1;
    return Item;
}
}

TEST_F(ContentsTest, CursedWeaponsAreNamedAndPlacedInWholeUnits)
{
    SetItemName(8190, TEXT("Blade of Ash"));
    SetItemName(8689, TEXT("Spear of Dusk"));
    Play(TEXT("ReceiveCursedWeaponList"), {2, 8190, 8689});
    Console->ReceiveCursedWeaponLocation({8190, 8689}, {1, 0}, {FVector{-10.7f, 3.9f, 0.5f}, FVector{100.f, -0.2f, 7.f}});
    // Only the weapons every array describes.
    Console->ReceiveCursedWeaponLocation({8190, 8689}, {1}, {FVector{1.f, 2.f, 3.f}, FVector{4.f, 5.f, 6.f}});
    // The engine's positions are decimals: the message carries them as decimal texts.
    Play(TEXT("ReceiveCursedWeaponLocation"), {1, 8190, 1, 0, 1, TEXT("5"), TEXT("-6"), TEXT("7")});
    Play(TEXT("ReceiveCursedWeaponLocation"), {1, 8190, 1, 1, 1, TEXT("-10.7"), TEXT("3.9"), TEXT("0.5")});
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("1850 NUM=2 ID0=8190 NAME0=|Blade of Ash| ID1=8689 NAME1=|Spear of Dusk|"),
                          TEXT("1860 NUM=2 ID0=8190 NAME0=|Blade of Ash| ISOWNED0=1 X0=-10 Y0=3 Z0=0 ID1=8689 "
                               "NAME1=|Spear of Dusk| ISOWNED1=0 X1=100 Y1=0 Z1=7"),
                          TEXT("1860 NUM=1 ID0=8190 NAME0=|Blade of Ash| ISOWNED0=1 X0=1 Y0=2 Z0=3"),
                          TEXT("1860 NUM=1 ID0=8190 NAME0=|Blade of Ash| ISOWNED0=0 X0=5 Y0=-6 Z0=7"),
                          TEXT("1860 NUM=1 ID0=8190 NAME0=|Blade of Ash| ISOWNED0=1 X0=-10 Y0=3 Z0=0")}));
}

TEST_F(ContentsTest, SealContestValuesArePassedOnWithTheirNestedKeys)
{
    PlayCases({
        {TEXT("SetSSQStatus"),
         {1, 2, 3, 4, 1, 2, SQWORD(10), SQWORD(5000000000LL), SQWORD(11), SQWORD(12), SQWORD(13), SQWORD(14), 40, 60,
          SQWORD(100), SQWORD(200)},
         {TEXT("740 SSQStatus=1 Period=2 MsgNum1=3 MsgNum2=4 SSQTeam=1 SelectedSeal=2 Contribution=|10| "
               "SealStoneZovuz=|5000000000| Team1HuntingMark=|11| Team1MainEventMark=|12| Team2HuntingMark=|13| "
               "Team2MainEventMark=|14| Team1Per=40 Team2Per=60 Team1TotalMark=|100| Team2TotalMark=|200|")}},
        // The first value is not read: "Winner" is the second.
        {TEXT("SetSSQPreStatus"), {9, 2, 1, 3, 1, 77},
         {TEXT("770 Winner=2 RoomNum=1 SealNum_0=3 Winner_0=1 Msg_0=77")}},
        {TEXT("SetSSQSealStatus"), {1, 10, 20, 1, 3, 2, 50, 40},
         {TEXT("760 SSQStatus=1 NeedPoint1=10 NeedPoint2=20 SealNum=1 SealID_0=3 OwnerTeamID_0=2 Team2Mark_0=50 "
               "Team1Mark_0=40")}},
        // One event of two rooms; the second side's score and members come first.
        {TEXT("SetSSQMainEvent"),
         {1, 1, 5, 2, 100, 3, SQWORD(70), 1, TEXT("Aldo"), SQWORD(60), 2, TEXT("Bree"), TEXT("Cato"), 101, 4,
          SQWORD(0), 0, SQWORD(1), 0},
         {TEXT("750 SSQStatus=1 EventNum=1 EventType_0=5 RoomNum_0=2 EventNo_0_0=100 WinPoint_0_0=3 "
               "Team2Score_0_0=|70| Team2Num_0_0=1 Team2MemberName_0_0_0=|Aldo| Team1Score_0_0=|60| Team1Num_0_0=2 "
               "Team1MemberName_0_0_0=|Bree| Team1MemberName_0_0_1=|Cato| EventNo_0_1=101 WinPoint_0_1=4 "
               "Team2Score_0_1=|0| Team2Num_0_1=0 Team1Score_0_1=|1| Team1Num_0_1=0")}},
        // A member count beyond the message: nothing is raised.
        {TEXT("SetSSQMainEvent"), {1, 1, 5, 1, 100, 3, SQWORD(70), 4, TEXT("Aldo"), SQWORD(60), 0}, {}},
    });
}

TEST_F(ContentsTest, AuctionEventsCarryTheItemOnlyWhenTheGameDataKnowsIt)
{
    const FScopedTimeZone Zone("UTC0");
    SetItemName(57, TEXT("Crown of Reeds"));
    // 31 January 2019, 23:05:00 UTC.
    const INT StartTime = 1548975900;
    Console->OnItemAuctionInfo(1, 12, SQWORD(5000000000LL), 3600, AuctionItem(57));
    Console->OnItemAuctionInfo(1, 13, 10, 3600, AuctionItem(58));
    Console->OnItemAuctionNextInfo(0, StartTime, AuctionItem(57));
    Console->OnItemAuctionNextInfo(-1, StartTime, AuctionItem(58));
    Console->OnItemAuctionNextInfo(100, StartTime, AuctionItem(58));
    Console->OnItemAuctionNextInfo(-1, -1, AuctionItem(58));
    Play(TEXT("OnItemAuctionUpdatedBiddingInfo"), {SQWORD(5000000001LL)});
    Play(TEXT("OnReceiveExItemAuctionStatus"), {100, -200, 300, 9, 0xFF});
    const TArray<FString> Raised = TakeLines();
    ASSERT_EQ(Raised.Num(), 6);
    EXPECT_TEXT_EQ(BeforeItemKeys(Raised[0], TEXT("classID=")),
                   FString(TEXT("3050 ShowUI=1 AuctionID=12 CurrentPrice=|5000000000| RemainSecond=3600 ")));
    EXPECT_GE(Raised[0].InStr(TEXT("classID=57 name=|Crown of Reeds|")), 0);
    EXPECT_TEXT_EQ(BeforeItemKeys(Raised[1], TEXT("classID=")),
                   FString(TEXT("3051 startTimeYear=2019 startTimeMonth=1 startTimeDay=31 startTimeHour=23 "
                                "startTimeMinute=5 startPrice=|0| ")));
    EXPECT_TEXT_EQ(Raised[2], FString(TEXT("3052 startTimeYear=2019 startTimeMonth=1 startTimeDay=31 startTimeHour=23 "
                                           "startTimeMinute=5")));
    // A start time before 1970 does not convert: no time keys.
    EXPECT_TEXT_EQ(Raised[3], FString(TEXT("3052")));
    EXPECT_TEXT_EQ(Raised[4], FString(TEXT("3053 CurrentPrice=|5000000001|")));
    EXPECT_TEXT_EQ(Raised[5], FString(TEXT("10183 WorldLocX=100 WorldLocY=-200 WorldLocZ=300 State=-1")));
}

TEST_F(ContentsTest, CursedWeaponSealAndAuctionRequestsSendTheirValues)
{
    SendCases({
        {[](NConsoleWnd& C) { C.RequestCursedWeaponList(); }, TEXT("RequestCursedWeaponList")},
        {[](NConsoleWnd& C) { C.RequestCursedWeaponLocation(); }, TEXT("RequestCursedWeaponLocation")},
        {[](NConsoleWnd& C) { C.RequestSSQStatus(3); }, TEXT("RequestSSQStatus 3")},
        {[](NConsoleWnd& C) { C.RequestInfoItemAuction(12); }, TEXT("RequestInfoItemAuction 12")},
        {[](NConsoleWnd& C) { C.RequestBidItemAuction(12, SQWORD(5000000000LL)); },
         TEXT("RequestBidItemAuction 12|5000000000")},
    });
}
