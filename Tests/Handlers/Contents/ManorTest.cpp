// The manor receivers: the manor list in the data manager, each window's entries with their two
// reward texts, the procure type's two treatments, opening and closing events for empty lists,
// messages cut short, and the requests passing their stacks on.
#include "ContentsTest.h"

#include "GameData/NCDataManager.h"

// Checks how manor messages become window events. The fixture registers item names and one manor's
// name text, the tests play a message with its values in wire order, and the recorded lines show
// the ids turned into names and the keys in the order each window expects. The manor list is the
// exception: it goes into the data manager and raises no event. Requests are checked the other way
// round, from a console call to the recorded text.
class ManorTest : public ContentsTest
{
protected:
    // The names must be registered before a test plays a message, because the expected lines
    // contain them. 5001 and 6001 serve as the seed and the crop, 7001 to 7004 as rewards.
    void SetUp() override
    {
        ContentsTest::SetUp();
        SetItemName(5001, TEXT("Bluebell Seed"));
        SetItemName(6001, TEXT("Bluebell"));
        SetItemName(7001, TEXT("Oil"));
        SetItemName(7002, TEXT("Cord"));
        SetItemName(7003, TEXT("Twine"));
        SetItemName(7004, TEXT("Wax"));
        // The third manor's name text.
        GQvGameData->SetSystemString(1053, TEXT("Brightwater"));
    }
};

TEST_F(ManorTest, TheManorListIsReplacedWithNamesOfKnownManors)
{
    NCDataManager* Data = Console->GetDataManager();
    // An entry with an id that the message does not contain: if the list were extended instead of
    // replaced, the count would be 3.
    Data->AddManorInfo(4, TEXT("stale"));
    // The count is a 64-bit value, the ids after it are plain integers, and their order is kept.
    Play(TEXT("OnSendManorList"), {SQWORD(2), 12, 3});
    ASSERT_EQ(Data->GetManorCount(), 2);
    EXPECT_EQ(Data->GetManorID(0), 12);
    // Manor 12 has no name text here; it stays in the list with an empty name.
    EXPECT_TEXT_EQ(Data->GetManorName(0), FString());
    EXPECT_EQ(Data->GetManorID(1), 3);
    EXPECT_TEXT_EQ(Data->GetManorName(1), FString(TEXT("Brightwater")));
    // A count of zero is a valid message that empties the list.
    Play(TEXT("OnSendManorList"), {SQWORD(0)});
    EXPECT_EQ(Data->GetManorCount(), 0);
    EXPECT_TRUE(Recorder.Lines().Num() == 0);
}

TEST_F(ManorTest, EntriesCarryTheirRewardTextsAndKeysInTheWindowsOrder)
{
    // The expected name is asked from the console, so the lines below follow whatever text it
    // gives for manor 3. Manor 12 is expected to be empty.
    const FString Manor3 = Console->GetManorName(3);
    const FString Manor12;
    // Fills a manor name into an expected line; each format passed to it must hold exactly one %s.
    auto Line = [](const TCHAR* Format, const FString& Name) { return FString::Printf(Format, *Name); };
    // A reward list: its count as a signed byte, then the item ids; 0x1FF reads as -1.
    Play(TEXT("OnShowSeedInfo"), {0, 3, 99, 1, 5001, SQWORD(10), SQWORD(20), SQWORD(300), 4, 3, 7001, 7002, 7003, 1,
                                  7004});
    // The first crop's type 0xFF is reported as ProcureType=0, and its second reward count of -1
    // gives an empty text just as 0 does. The second crop keeps its type 2, which shows that
    // reading resumed at the right value after the odd count.
    Play(TEXT("OnShowCropInfo"), {1, 12, 99, 2, 6001, SQWORD(1), SQWORD(2), SQWORD(3), 0xFF, 5, 0, 0x1FF, 6001,
                                  SQWORD(4), SQWORD(5), SQWORD(6), 2, 6, 1, 7001, 0});
    Play(TEXT("OnShowManorDefaultInfo"), {1, 1, 6001, 5, 100, 200, 0, 2, 7001, 7002});
    // The limits come before the daily values in the message but not in the event: 1000 and 50 end
    // up last as MaxSeedTotalCnt and DefaultSeedPrice, 10 and 90 as the crop price range.
    Play(TEXT("OnShowSeedSetting"), {3, 1, 5001, 4, 1, 7001, 0, 1000, 50, 10, 90, SQWORD(500), SQWORD(60),
                                     SQWORD(600), SQWORD(70)});
    // Unlike seeds, each day's count and price are followed by a procure type, here 1 for today
    // and 2 for the next day.
    Play(TEXT("OnShowCropSetting"), {3, 1, 6001, 5, 0, 0, 2000, 80, 20, 160, SQWORD(800), SQWORD(90), 1, SQWORD(900),
                                     SQWORD(95), 2});
    // Here 0xFF stays visible as ProcureType=-1, unlike in the crop info above. Each entry names
    // its own manor, and the leading 99 is not reported.
    Play(TEXT("OnShowSellCropList"), {99, 1, 77, 6001, 5, 0, 1, 7004, 3, SQWORD(40), SQWORD(150), 0xFF, SQWORD(12)});
    // The 2647 line in the expected list opens this detail; it does not close the sell list before
    // it.
    Play(TEXT("OnShowProcureCropDetail"), {99, 1, 12, SQWORD(40), SQWORD(150), 2});
    // All messages are compared in one list, so an event raised twice, left out or out of order
    // fails the test.
    EXPECT_TEXT_EQ(
        TakeLines(),
        (TArray<FString>{
            Line(TEXT("2650 ManorID=3 ManorName=|%s| MerchantOrChamberlain=0"), Manor3),
            TEXT("2651 SeedID=5001 SeedName=|Bluebell Seed| SeedRemainCnt=|10| SeedTotalCnt=|20| SeedPrice=|300| "
                 "SeedLevel=4 RewardType1=|Oil,Cord,Twine| RewardType2=|Wax|"),
            TEXT("2652 ManorID=12 ManorName=|| MerchantOrChamberlain=1"),
            TEXT("2653 CropID=6001 CropName=|Bluebell| CropRemainCnt=|1| CropTotalCnt=|2| CropPrice=|3| ProcureType=0 "
                 "CropLevel=5 RewardType1=|| RewardType2=||"),
            TEXT("2653 CropID=6001 CropName=|Bluebell| CropRemainCnt=|4| CropTotalCnt=|5| CropPrice=|6| ProcureType=2 "
                 "CropLevel=6 RewardType1=|Oil| RewardType2=||"),
            TEXT("2654 MerchantOrChamberlain=1"),
            TEXT("2655 CropID=6001 CropName=|Bluebell| CropLevel=5 SeedPrice=100 CropPrice=200 RewardType1=|| "
                 "RewardType2=|Oil,Cord|"),
            Line(TEXT("2656 ManorID=3 ManorName=|%s|"), Manor3),
            TEXT("2657 SeedID=5001 SeedName=|Bluebell Seed| TodaySeedTotalCnt=|500| TodaySeedPrice=|60| "
                 "TodayNextSeedTotalCnt=|600| NextSeedPrice=|70| MinCropPrice=10 MaxCropPrice=90 SeedLevel=4 "
                 "RewardType1=|Oil| RewardType2=|| MaxSeedTotalCnt=1000 DefaultSeedPrice=50"),
            TEXT("2658"),
            Line(TEXT("2665 ManorID=3 ManorName=|%s|"), Manor3),
            TEXT("2666 CropID=6001 CropName=|Bluebell| TodayCropTotalCnt=|800| TodayCropPrice=|90| TodayProcureType=1 "
                 "NextCropTotalCnt=|900| NextCropPrice=|95| NextProcureType=2 MinCropPrice=20 MaxCropPrice=160 "
                 "CropLevel=5 RewardType1=|| RewardType2=|| MaxCropTotalCnt=2000 DefaultCropPrice=80"),
            TEXT("2667"),
            TEXT("2640"),
            Line(TEXT("2645 ManorID=3 CropID=6001 CropServerID=77 CropName=|Bluebell| ManorName=|%s| CropRemainCnt=|40| "
                      "CropPrice=|150| ProcureType=-1 MyCropCnt=|12| CropLevel=5 RewardType1=|| RewardType2=|Wax|"),
                 Manor3),
            TEXT("2647"),
            Line(TEXT("2648 ManorID=12 CropRemainCnt=|40| CropPrice=|150| ProcureType=2 ManorName=|%s|"), Manor12),
        }));
}

TEST_F(ManorTest, EmptyListsRaiseOnlyTheirOpeningAndClosingEvents)
{
    // The two setting windows get an opening and a closing event even without entries, while the
    // sell list and the procure detail only have an opening one. The last row announces two seeds
    // but holds one: even the complete first entry and the opening event must be held back.
    PlayCases({
        {TEXT("OnShowSeedSetting"), {12, 0}, {TEXT("2656 ManorID=12 ManorName=||"), TEXT("2658")}},
        {TEXT("OnShowCropSetting"), {12, 0}, {TEXT("2665 ManorID=12 ManorName=||"), TEXT("2667")}},
        {TEXT("OnShowSellCropList"), {0, 0}, {TEXT("2640")}},
        {TEXT("OnShowProcureCropDetail"), {0, 0}, {TEXT("2647")}},
        // A reward list longer than the message: nothing of the message is raised.
        {TEXT("OnShowManorDefaultInfo"), {1, 1, 6001, 5, 100, 200, 0, 3, 7001, 7002}, {}},
        {TEXT("OnShowSeedInfo"), {0, 3, 99, 2, 5001, SQWORD(10), SQWORD(20), SQWORD(300), 4, 0, 0}, {}},
    });
}

TEST_F(ManorTest, RequestsPassTheirStacksOn)
{
    // The same stack serves all three calls, and each must report all five values, so a request
    // that took values off the stack would fail the next case. The lambdas hold it by reference,
    // so it has to outlive SendCases.
    QvParamStack Stack = MakeStack({1, 77, 6001, 3, SQWORD(12)});
    SendCases({
        {[&](NConsoleWnd& C) { C.RequestProcureCropList(Stack); }, TEXT("RequestProcureCropList 1|77|6001|3|12")},
        {[&](NConsoleWnd& C) { C.RequestSetSeed(Stack); }, TEXT("RequestSetSeed 1|77|6001|3|12")},
        {[&](NConsoleWnd& C) { C.RequestSetCrop(Stack); }, TEXT("RequestSetCrop 1|77|6001|3|12")},
    });
}
