// The constant manager: four id spaces, a later value of an id replaces the earlier one.
#include "ExactText.h"
#include "Console/NCConstantManager.h"

#include <gtest/gtest.h>

// The same id, 7, is used for each kind, so a store shared between kinds would show up as a found
// value.
TEST(ConstantManagerTest, EachKindKeepsItsOwnIdsAndTheLaterValueWins)
{
    NCConstantManager Constants;
    Constants.SetConstantInt(7, 1);
    Constants.SetConstantInt(7, 2);
    INT Int = 0;
    EXPECT_TRUE(Constants.GetConstantInt(7, Int));
    EXPECT_EQ(Int, 2);

    // Start values that no lookup would produce: a failed Get must return false and leave its
    // argument untouched.
    FLOAT Float = -1.f;
    FString String = TEXT("kept");
    INT Bool = -5;
    EXPECT_FALSE(Constants.GetConstantFloat(7, Float));
    EXPECT_FALSE(Constants.GetConstantString(7, String));
    EXPECT_FALSE(Constants.GetConstantBool(7, Bool));
    EXPECT_EQ(Float, -1.f);
    EXPECT_TEXT_EQ(String, TEXT("kept"));
    EXPECT_EQ(Bool, -5);
}

TEST(ConstantManagerTest, ManyConstantsStayRetrievableUntilCleared)
{
    NCConstantManager Constants;
    // All hundred are stored before the first is read, so each value must survive the insertions
    // after it.
    for (INT Id = 0; Id < 100; ++Id)
        Constants.SetConstantString(Id, FString::Printf(TEXT("c%d"), Id));
    for (INT Id = 0; Id < 100; ++Id)
    {
        FString Value;
        ASSERT_TRUE(Constants.GetConstantString(Id, Value)) << Id;
        EXPECT_TEXT_EQ(Value, FString::Printf(TEXT("c%d"), Id));
    }
    Constants.Clear();
    FString Value;
    // Id 5 was found in the loop above, so only Clear can have removed it.
    EXPECT_FALSE(Constants.GetConstantString(5, Value));
}
