// The person records and their owning list: order kept on replace and removal, records destroyed
// when dropped, copies across record classes, the walk's end.
#include "Handlers/NCReceiverValues.h"
#include "Handlers/PersonData.h"

#include "ExactText.h"
#include "Journal.h"

#include <gtest/gtest.h>

using namespace PersonalConnection;

namespace
{
// A blocked-player record that counts its destruction.
struct FCountedFriendBlock : BlockData
{
    // Keeps a reference to the caller's counter, so the counter must outlive every list that holds
    // such a record.
    FCountedFriendBlock(const TCHAR* Name, INT& InDestroyed) : BlockData(Name, TEXT("")), Destroyed(InDestroyed) {}
    ~FCountedFriendBlock() override { ++Destroyed; }
    INT& Destroyed;
};

// Gives "name:memo" for each record in list order, so a replaced record shows by its memo and a
// moved one by its position.
TArray<FString> WalkBlocks(const PersonDataList& List)
{
    TArray<FString> Names;
    List.ForEach<BlockData>([&](const BlockData& Block) { Names.AddItem(Block.GetName() + TEXT(":") + Block.GetMemo()); });
    return Names;
}
}

TEST(PersonDataListTest, ReplacingAndRemovingKeepTheOrderAndDestroyWhatIsDropped)
{
    // Declared outside the inner block, so it can still be read after the list's destructor has
    // run at the block's end.
    INT Destroyed = 0;
    {
        PersonDataList List;
        // The list takes ownership of each record given to Add; nothing here deletes them.
        for (const TCHAR* Name : {TEXT("Arn"), TEXT("Bel"), TEXT("Cor"), TEXT("Dag")})
            List.Add(Name, new FCountedFriendBlock(Name, Destroyed));
        // Names match without regard to letter case, so this replaces Bel in second place and
        // destroys the old record. The new one is a plain BlockData and is not counted: 1 for Bel,
        // 1 for Cor's removal and 2 for Arn and Dag at the end make the final 4.
        List.Add(TEXT("bel"), new BlockData(TEXT("Bel"), TEXT("new")));
        EXPECT_EQ(Destroyed, 1);
        EXPECT_EQ(List.GetNumberOfData(), 4);
        EXPECT_TEXT_EQ(WalkBlocks(List), Lines({TEXT("Arn:"), TEXT("Bel:new"), TEXT("Cor:"), TEXT("Dag:")}));

        EXPECT_EQ(List.Remove(TEXT("Cor")), 1);
        EXPECT_EQ(List.Remove(TEXT("Cor")), 0);
        EXPECT_EQ(Destroyed, 2);
        EXPECT_TEXT_EQ(WalkBlocks(List), Lines({TEXT("Arn:"), TEXT("Bel:new"), TEXT("Dag:")}));
        EXPECT_TRUE(List.IsExist(TEXT("DAG")));
    }
    EXPECT_EQ(Destroyed, 4) << "the list destroys what it still holds";
}

TEST(PersonDataListTest, TheWalkEndsAfterTheLastEntryAndEmptyingAnEmptyListSucceeds)
{
    PersonDataList List;
    EXPECT_EQ(List.Empty(), 1);
    EXPECT_TRUE(List.IsEndIterator(List.BeginIterator()));
    List.Add(TEXT("Arn"), new BlockData(TEXT("Arn"), TEXT("")));
    PersonDataList::Iterator It = List.BeginIterator();
    // The step past the only entry succeeds and lands on the end. A further step returns 0 and
    // leaves the index at 1.
    EXPECT_EQ(List.NextIterator(It), 1);
    EXPECT_TRUE(List.IsEndIterator(It));
    EXPECT_EQ(List.NextIterator(It), 0);
    EXPECT_EQ(It.Index, 1);
    EXPECT_EQ(List.Empty(), 1);
    EXPECT_EQ(List.GetNumberOfData(), 0);
}

TEST(PersonDataListTest, AFriendUpdatedFromDetailsTakesTheFriendFieldsOnly)
{
    PersonDataList List;
    List.Add(TEXT("Arn"), new FriendData);
    EXPECT_TRUE(static_cast<FriendData*>(List.Find(TEXT("Arn")))->IsInvalid());

    // The values are read by position: a leading 0, the name, nine numbers and the memo. Of the
    // numbers, 3, 7, 40 and 12 are status, server, level and class, and the last, 3600, is the
    // seconds checked below.
    QvParamStack Stack;
    Stack.PushBack(SQWORD(0));
    Stack.PushBack(TEXT("Arn"));
    for (const SQWORD Value : {3, 7, 40, 12, 500, 600, 4, 9, 3600})
        Stack.PushBack(Value);
    Stack.PushBack(TEXT("old friend"));
    NCReceiverValues Values(Stack, TEXT("Test"));
    FriendDetailData Details;
    ASSERT_EQ(Details.ConvertToFriendDetailData(Values), 1);
    EXPECT_EQ(Details.GetLogDiffSeconds(), 3600);
    EXPECT_FALSE(Details.IsOnline()) << "status 3 is online with the flag, not plainly online";

    // Update copies into the record already held, so Details can live on the stack and the entry
    // stays a plain FriendData. The pointer read next therefore stays valid through the later
    // update.
    EXPECT_EQ(List.Update(TEXT("Arn"), &Details), 1);
    const FriendData* Stored = static_cast<const FriendData*>(List.Find(TEXT("Arn")));
    EXPECT_FALSE(Stored->IsInvalid());
    EXPECT_EQ(Stored->GetStatus(), 3);
    EXPECT_EQ(Stored->GetServerID(), 7);
    EXPECT_EQ(Stored->GetLevel(), 40);
    EXPECT_EQ(Stored->GetClassID(), 12);
    EXPECT_TEXT_EQ(Stored->GetMemo(), TEXT("old friend"));
    EXPECT_EQ(dynamic_cast<const FriendDetailData*>(Stored), nullptr);

    BlockData Block(TEXT("Arn"), TEXT("memo"));
    // The result tells whether the name was found, not whether anything was copied: 1 here
    // although the memo stays, 0 below for the unknown Bel.
    EXPECT_EQ(List.Update(TEXT("Arn"), &Block), 1);
    EXPECT_TEXT_EQ(Stored->GetMemo(), TEXT("old friend")) << "a record of another class copies nothing";
    EXPECT_EQ(List.Update(TEXT("Bel"), &Details), 0);
}

TEST(PersonDataListTest, AShortMessageLeavesTheRecordAsItWas)
{
    QvParamStack Stack;
    Stack.PushBack(SQWORD(0));
    Stack.PushBack(TEXT("Arn"));
    // The message stops after this value. The conversion fails as a whole, and even the name,
    // which did arrive, is not stored.
    Stack.PushBack(SQWORD(1));
    NCReceiverValues Values(Stack, TEXT("Test"));
    FriendData Friend;
    EXPECT_EQ(Friend.ConvertToFriendData(Values), 0);
    EXPECT_TRUE(Friend.IsInvalid());
    EXPECT_TRUE(Friend.GetName().IsEmpty());
}
