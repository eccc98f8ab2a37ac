#include "ExactText.h"
#include "TestClasses.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
INT NumberAfterPrefix(const FString& Name, INT PrefixLength)
{
    return std::stoi(Name.Mid(PrefixLength).ToUtf8());
}

// Unnamed objects are named "<Class>_<n>" with n counting up per class, and can be found by
// that name like any other.
TEST(ObjectNamingTest, UnnamedObjectsAreNumberedInTurnAndFoundByThatName)
{
    const FString Prefix(TEXT("TestThing_"));
    TArray<UObject*> Objects;
    for (INT i = 0; i < 12; ++i)
        Objects.AddItem(new UTestThing);

    const INT First = NumberAfterPrefix(Objects[0]->GetName(), Prefix.Len());
    for (INT i = 0; i < Objects.Num(); ++i)
    {
        const FString Expected = FString::Printf(TEXT("TestThing_%d"), First + i);
        EXPECT_TEXT_EQ(FString(Objects[i]->GetName()), Expected);
        EXPECT_EQ(UObject::StaticFindObject(UTestThing::StaticClass(), UObject::GetTransientPackage(),
                                            *Expected.Caps()),
                  Objects[i]);
    }
    for (UObject* Object : Objects)
        delete Object;
}
}
