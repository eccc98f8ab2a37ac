// UUIDataManager through the call builder: its fixed counts and the class tables; and the
// parameter stack it makes for the scripts.
#include "DataNativesTest.h"

#include "ParamStackObject.h"

namespace
{
using ClassTableNativesTest = FDataNativesTest;

// The answers come straight from the natives, with no class or string table filled first, so the
// expected values are limits and not counts of stored rows.
TEST_F(ClassTableNativesTest, FixedCountsWhateverTheDataHolds)
{
    EXPECT_EQ(BaseNatives::Call<INT>(TEXT("GetClassTypeMaxCount")), 192);
    EXPECT_EQ(BaseNatives::Call<INT>(TEXT("GetSysStringMaxCount")), 10000);
    EXPECT_EQ(BaseNatives::Call<INT>(TEXT("GetSystemMsgMaxCount")), 10000);
    // Every game-data class answers them as its base does.
    EXPECT_EQ(ItemNatives::Call<INT>(TEXT("GetClassTypeMaxCount")), 192);
}

TEST_F(ClassTableNativesTest, ClassNamesOutsideTheTableAreZero)
{
    // Class 140 has a name entry. Class 60 lies inside the 192 indices but answers 0 as well, and
    // -1 and 192 are the first indices past either end.
    for (const auto& [ClassIndex, Expected] : {std::pair{140, 2478}, std::pair{60, 0}, std::pair{-1, 0}, std::pair{192, 0}})
    {
        // None of the expected answers is 77, so a result that still held it would fail the case.
        EXPECT_EQ(BaseNatives::Call<INT>(TEXT("GetClassnameSysstringIndexByClassIndex"), Ints({ClassIndex}), 77),
                  Expected)
            << ClassIndex;
    }
}

TEST_F(ClassTableNativesTest, EnabledClassesAreAppended)
{
    // The array is shared by both calls and is not emptied in between, which is how the test tells
    // appending from replacing.
    TArray<INT> Enabled;
    const auto List = [&](INT ClassIndex) {
        Run<UUIDataManager>(TEXT("GetEnableClassIndexList"),
                            [&](FScriptCall& Call) { Call.Int(ClassIndex).Variable(Enabled); });
    };
    List(94);
    const INT Once = Enabled.Num();
    ASSERT_GT(Once, 0);
    EXPECT_EQ(Enabled[0], 10);
    List(94);
    // This has to be an assertion that stops the test, because the loop below reads up to index 2
    // * Once - 1.
    ASSERT_EQ(Enabled.Num(), 2 * Once);
    for (INT Index = 0; Index < Once; ++Index)
        EXPECT_EQ(Enabled[Index], Enabled[Once + Index]);
}

TEST_F(ClassTableNativesTest, TheScriptsStackIsBoundToARootedObjectUntilFreed)
{
    UUIDataManager* Manager = new UUIDataManager;
    // Destroying first gives a known start without a stack, whatever was bound before. The getters
    // are static, so the stack belongs to the class and not to this manager.
    Manager->UIDataManagerDestroy();
    EXPECT_EQ(UUIDataManager::GetParamStack(), nullptr);
    // Without a stack there is nothing to free.
    Manager->UIDataManagerDestroy();

    Manager->Initialize();
    UParamStack* Object = UUIDataManager::GetParamStackObject();
    QvParamStack* Stack = UUIDataManager::GetParamStack();
    ASSERT_NE(Object, nullptr);
    ASSERT_NE(Stack, nullptr);
    EXPECT_TRUE(Object->IsRooted());
    // The rooted object only points at the native stack. Both getters must lead to the same stack,
    // or scripts and native code would use different ones.
    EXPECT_EQ(Object->NativeStack, Stack);

    // A value is left on the stack, so the destroy below runs on a stack that is not empty.
    Stack->PushBack(5);
    Manager->UIDataManagerDestroy();
    EXPECT_EQ(UUIDataManager::GetParamStack(), nullptr);
    // Destroying clears the pointer inside the object but leaves the object itself rooted, so the
    // object can still be read here without pointing at a freed stack.
    EXPECT_EQ(Object->NativeStack, nullptr);
    EXPECT_TRUE(Object->IsRooted());
    delete Manager;
}
}
