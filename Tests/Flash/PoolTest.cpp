/*
 * Exercises the recycling behind the flash manager: script values, handles and duplication IDs.
 * Each pool hands something out, takes it back and must offer it again without giving it to two
 * holders at once. The tests free in a known order and then allocate, so the next result shows
 * what the pool remembered. Wrong releases must leave that memory unchanged.
 */
#include "FlashTest.h"

using Scaleform::GFx::Value;

class FlashPoolTest : public FFlashTest
{
protected:
    GFxUIManager::IGFxValueManager Values;
};

TEST_F(FlashPoolTest, TheValuePoolGrowsByTwentyAndKeepsAddresses)
{
    EXPECT_EQ(Values.GetCapacity(), 20);
    TArray<Value*> Taken;
    for (INT Count = 0; Count < 20; ++Count)
        Taken.AddItem(Values.AllocValue());
    // Taking the twentieth value uses the pool up but does not grow it; the next request does.
    EXPECT_EQ(Values.GetCapacity(), 20);
    Value* TwentyFirst = Values.AllocValue();
    EXPECT_EQ(Values.GetCapacity(), 40);
    EXPECT_FALSE(Taken.ContainsItem(TwentyFirst));
    EXPECT_EQ(Taken[0]->GetRawType(), static_cast<DWORD>(Value::VT_Undefined));
}

TEST_F(FlashPoolTest, AFreedValueIsReusedFirstEmptiedAndItsObjectReleased)
{
    Scaleform::GFx::ObjectInterface Movie;
    Value* First = Values.AllocValue();
    Value* Second = Values.AllocValue();
    *First = Value(3);
    *Second = Value::CreateManaged(Value::VT_Object, &Movie);
    EXPECT_TRUE(Second->IsManagedValue());

    Values.DeallocValue(First);
    Values.DeallocValue(Second);
    // Freeing releases the managed object at once, not at the next reuse.
    EXPECT_EQ(Movie.GetReleaseCount(), 1);
    // Second was freed last, so it comes back first.
    EXPECT_EQ(Values.AllocValue(), Second);
    EXPECT_EQ(Second->GetRawType(), static_cast<DWORD>(Value::VT_Undefined));
    EXPECT_EQ(Values.AllocValue(), First);
    EXPECT_EQ(First->GetType(), Value::VT_Undefined);
}

TEST_F(FlashPoolTest, ForeignOrTwiceFreedValuesChangeNothing)
{
    Value Foreign(7);
    Values.DeallocValue(&Foreign);
    EXPECT_EQ(Foreign.GetInt(), 7);
    Value* Taken = Values.AllocValue();
    Values.DeallocValue(Taken);
    Values.DeallocValue(Taken);
    Value* Again = Values.AllocValue();
    EXPECT_EQ(Again, Taken);
    // Had the second release been stored, this allocation would return Taken again.
    EXPECT_NE(Values.AllocValue(), Taken);
}

TEST_F(FlashPoolTest, HandlesCountFromOneAndReuseTheLastFreed)
{
    GFxUIManager::IGFxHandleManager Handles;
    EXPECT_EQ(Handles.AllocHandle(), 1);
    EXPECT_EQ(Handles.AllocHandle(), 2);
    EXPECT_EQ(Handles.AllocHandle(), 3);
    Handles.ReleaseHandle(2);
    EXPECT_EQ(Handles.AllocHandle(), 2);
    // With 2 back in use, counting goes on after the highest handle given, 3.
    EXPECT_EQ(Handles.AllocHandle(), 4);
    Handles.Reset();
    EXPECT_EQ(Handles.AllocHandle(), 1);
}

TEST_F(FlashPoolTest, AHandleReleasedTwiceIsHandedOutOnce)
{
    GFxUIManager::IGFxHandleManager Handles;
    Handles.AllocHandle();
    const SWORD Second = Handles.AllocHandle();
    FLogCapture Log;
    Handles.ReleaseHandle(Second);
    Handles.ReleaseHandle(Second);
    Handles.ReleaseHandle(9);
    // One warning for the repeated release, one for 9, which was never handed out.
    EXPECT_EQ(Log.Count(NAME_Warning), 2);
    EXPECT_EQ(Handles.AllocHandle(), Second);
    EXPECT_EQ(Handles.AllocHandle(), 3);
}

TEST_F(FlashPoolTest, DuplicationIDsStartAtOneAndKnowWhenAllAreFree)
{
    GFxUIManager::IDuplicatedGFxIDManager IDs;
    EXPECT_EQ(IDs.AllocID(), 1);
    EXPECT_EQ(IDs.AllocID(), 2);
    IDs.ReleaseID(1);
    // ID 2 is still held.
    EXPECT_FALSE(IDs.IsAllFree());
    IDs.ReleaseID(2);
    EXPECT_TRUE(IDs.IsAllFree());
}
