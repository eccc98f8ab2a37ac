/*
 * Checks that FString's operator== ignores case while Equals, by default, respects it.
 */
#include "Core.h"

#include <gtest/gtest.h>

TEST(FStringTest, EqualityIgnoresCaseButEqualsDoesNot)
{
    const FString A(TEXT("Console"));
    EXPECT_TRUE(A == TEXT("CONSOLE"));
    EXPECT_FALSE(A.Equals(FString(TEXT("CONSOLE"))));
}
