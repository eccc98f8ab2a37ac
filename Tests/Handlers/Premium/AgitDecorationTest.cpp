// Clan hall decorations: the hall's decorations with their game-data details and domains, the
// entries the received counts name taken out of the lists, the availability answer and the requests.
#include "PremiumTest.h"

// Feeds hall records to the console and checks two results: the event line built from them, and
// what is left in the record's lists. The details of a decoration come from the shop data that
// SetUp stores, matched by NPC id. Most tests build the record by hand, so that counts and entries
// can disagree; the last one plays it from stack values. Each list has a Head and a Count, and the
// receiver changes both as it takes entries out.
class AgitDecorationTest : public PremiumTest
{
protected:
    void SetUp() override
    {
        PremiumTest::SetUp();
        // The five values come out as Level, NPCType, FactionType and SubType, and the number of
        // the description text. Number 17 has a text; 10000 has none, so 9002 shows an empty Desc.
        Shop().SetAgitDecoData(9001, FQvAgitDecoData{2, 3, 1, 4, 17});
        Shop().SetAgitDecoData(9002, FQvAgitDecoData{1, 3, 1, 5, 10000});
        Shop().SetAgitDecoDesc(17, TEXT("Restores strength"));
    }

    static FAgitDecoEntry Decoration(INT Slot, INT NpcID, INT Period)
    {
        FAgitDecoEntry Entry;
        Entry.SlotNum = Slot;
        Entry.DecoNPCId = NpcID;
        Entry.RemainingPeriod = Period;
        return Entry;
    }
    static FAgitDomainEntry Domain(INT Value)
    {
        FAgitDomainEntry Entry;
        Entry.Domain = Value;
        return Entry;
    }
};

// The four decorations cover the possible lookups: known with a text, NPC id 0, known without a
// text, and 9003, which has no data. Those without data raise only their id and slot, not even the
// remaining period.
TEST_F(AgitDecorationTest, DecorationsCarryTheirDetailsAndTheListsAreEmptiedAfter)
{
    FAgitFunctionInfo Info;
    Info.AgitID = 21;
    // Slot, grade and domain come out as signed bytes: 0xFF is 255 - 256 = -1, 0x82 is 130 - 256 =
    // -126, and 0xFE is -2.
    Info.Decorations.Add(Decoration(0xFF, 9001, 3600));
    Info.Decorations.Add(Decoration(2, 0, 5));
    Info.Decorations.Add(Decoration(3, 9002, 60));
    Info.Decorations.Add(Decoration(4, 9003, 60));
    Info.Grade = 0x82;
    Info.Domains.Add(Domain(1));
    Info.Domains.Add(Domain(0xFE));
    Console->OnSendAgitFucntionInfo(0, Info);
    EXPECT_TEXT_EQ(TakeLines(),
                   Lines({TEXT("10100 AgitID=21 TotalCnt=4 DecoNPCId_0=9001 SlotNum_0=-1 Level_0=2 NPCType_0=3 "
                               "FactionType_0=1 SubType_0=4 Desc_0=|Restores strength| RemainingPeriod_0=3600 "
                               "DecoNPCId_1=0 SlotNum_1=2 DecoNPCId_2=9002 SlotNum_2=3 Level_2=1 NPCType_2=3 "
                               "FactionType_2=1 SubType_2=5 Desc_2=|| RemainingPeriod_2=60 DecoNPCId_3=9003 SlotNum_3=4 "
                               "Grade=-126 DomainCnt=2 Domain_0=1 Domain_1=-2")}));
    // Head and Count must be reset together, or a later reader would trust a count with no entries
    // behind it.
    EXPECT_EQ(Info.Decorations.Head, nullptr);
    EXPECT_EQ(Info.Decorations.Count, 0);
    EXPECT_EQ(Info.Domains.Head, nullptr);
    EXPECT_EQ(Info.Domains.Count, 0);
}

// A record whose lists the receiver emptied takes new entries, read in the order they were added.
TEST_F(AgitDecorationTest, ListsEmptiedByTheReceiverTakeNewEntriesInOrder)
{
    FAgitFunctionInfo Info;
    Info.AgitID = 21;
    Info.Decorations.Add(Decoration(1, 0, 5));
    Info.Domains.Add(Domain(1));
    Console->OnSendAgitFucntionInfo(0, Info);
    // Takes the first record's line away, so that the comparison below sees the second alone.
    TakeLines();
    // Adding after the emptying must start a fresh list: the new entries are numbered from 0
    // again, with nothing left of slot 1 or domain 1.
    Info.Decorations.Add(Decoration(2, 0, 6));
    Info.Decorations.Add(Decoration(3, 0, 7));
    Info.Domains.Add(Domain(4));
    Info.Domains.Add(Domain(5));
    Console->OnSendAgitFucntionInfo(0, Info);
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("10100 AgitID=21 TotalCnt=2 DecoNPCId_0=0 SlotNum_0=2 DecoNPCId_1=0 SlotNum_1=3 "
                                            "Grade=0 DomainCnt=2 Domain_0=4 Domain_1=5")}));
}

TEST_F(AgitDecorationTest, AHallWithoutDecorationsLeavesItsListsAsTheyAre)
{
    for (const INT Count : {0, -1})
    {
        FAgitFunctionInfo Info;
        Info.AgitID = 21;
        Info.Decorations.Add(Decoration(2, 9001, 5));
        // The count is overwritten after Add, so the list still holds an entry while the count
        // says 0 or -1. The line then ends after TotalCnt, with no Grade or domain keys, and
        // neither list is touched.
        Info.Decorations.Count = Count;
        Info.Domains.Add(Domain(1));
        Console->OnSendAgitFucntionInfo(0, Info);
        EXPECT_TEXT_EQ(TakeLines(), Lines({*FString::Printf(TEXT("10100 AgitID=21 TotalCnt=%d"), Count)}));
        ASSERT_NE(Info.Decorations.Head, nullptr);
        EXPECT_EQ(Info.Decorations.Head->DecoNPCId, 9001);
        ASSERT_NE(Info.Domains.Head, nullptr);
        EXPECT_EQ(Info.Domains.Count, 1);
    }
}

// The counts as received decide how many entries are read: entries past them stay in the list; a
// list shorter than its count is read to its end and logged.
TEST_F(AgitDecorationTest, TheReceivedCountsDecideHowManyEntriesAreRead)
{
    FAgitFunctionInfo Info;
    Info.AgitID = 21;
    Info.Decorations.Add(Decoration(1, 0, 5));
    Info.Decorations.Add(Decoration(2, 0, 6));
    // One list is now longer than its count and the other shorter. Of the two decorations only
    // slot 1 is read, and slot 2 becomes the head. The single domain is read, yet DomainCnt still
    // shows the received 3.
    Info.Decorations.Count = 1;
    Info.Domains.Add(Domain(7));
    Info.Domains.Count = 3;
    // The capture has to exist before the call whose log line it is to hold.
    FLogCapture Log;
    Console->OnSendAgitFucntionInfo(0, Info);
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("10100 AgitID=21 TotalCnt=1 DecoNPCId_0=0 SlotNum_0=1 Grade=0 DomainCnt=3 "
                                            "Domain_0=7")}));
    ASSERT_NE(Info.Decorations.Head, nullptr);
    EXPECT_EQ(Info.Decorations.Head->SlotNum, 2);
    EXPECT_EQ(Info.Domains.Head, nullptr);
    EXPECT_TRUE(Log.Contains(TEXT("OnSendAgitFucntionInfo : the domain list ends after 1 of its 3 entries")));
}

TEST_F(AgitDecorationTest, TheAvailabilityAnswerAndTheRequests)
{
    // The result is played first and the slot second, while the event names the slot first.
    Play(TEXT("OnReponseCheckAvailability"), {1, 0xFF, 9001, 86400});
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("10110 SlotNum=-1 Result=1 DecoNPCId=9001 ExpireTime=86400")}));
    // The flat values are the hall 21, one decoration (slot 2, NPC 9001, period 10), grade 3, then
    // one domain, 5. Each count stands directly before its entries.
    Play(TEXT("OnSendAgitFucntionInfo"), {21, 1, 2, 9001, 10, 3, 1, 5});
    EXPECT_TEXT_EQ(TakeLines(), Lines({TEXT("10100 AgitID=21 TotalCnt=1 DecoNPCId_0=9001 SlotNum_0=2 Level_0=2 NPCType_0=3 "
                                            "FactionType_0=1 SubType_0=4 Desc_0=|Restores strength| "
                                            "RemainingPeriod_0=10 Grade=3 DomainCnt=1 Domain_0=5")}));
    SendCases({
        {[](NConsoleWnd& C) { C.OnRequestOpenDecoNPCUI(4); }, TEXT("OnRequestOpenDecoNPCUI 4")},
        {[](NConsoleWnd& C) { C.OnRequestCheckAvailability(2); }, TEXT("OnRequestCheckAvailability 2")},
    });
}
