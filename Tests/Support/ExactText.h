// Exact comparison of host texts. FString's == ignores letter case, so EXPECT_EQ on texts would
// let a wrong case pass; these compare code unit for code unit and print both sides on failure:
//   EXPECT_TEXT_EQ(Window->GetName(), TEXT("Main"));
//   EXPECT_TEXT_EQ(Journal(), Lines({TEXT("OnLoad"), TEXT("OnShow")}));
#pragma once

#include "Printers.h"

inline UBOOL TextsEqual(const FString& A, const FString& B)
{
    return A.Equals(B);
}

// Equal means the same texts in the same order; two empty lists are equal. The count is compared
// first, which also keeps B[Index] in range in the loop.
inline UBOOL TextsEqual(const TArray<FString>& A, const TArray<FString>& B)
{
    if (A.Num() != B.Num())
        return 0;
    for (INT Index = 0; Index < A.Num(); ++Index)
    {
        if (!A[Index].Equals(B[Index]))
            return 0;
    }
    return 1;
}

// Shared by the comparisons below; TText selects the TextsEqual overload, for one text or a list.
// bWantEqual is compared directly with that overload's result, so it must be exactly 1 or 0.
template <typename TText>
::testing::AssertionResult TextComparison(UBOOL bWantEqual, const char* AExpression, const char* BExpression,
                                          const TText& A, const TText& B)
{
    if (TextsEqual(A, B) == bWantEqual)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "Expected " << (bWantEqual ? "equal" : "different")
                                         << " texts (letter case counts)\n  " << AExpression
                                         << "\n    Which is: " << ::testing::PrintToString(A) << "\n  " << BExpression
                                         << "\n    Which is: " << ::testing::PrintToString(B);
}

// Plain overloads rather than a template, so that a literal such as TEXT("Main") converts to
// FString; template deduction would refuse two arguments of different types.
inline ::testing::AssertionResult TextsAreEqual(const char* AExpression, const char* BExpression, const FString& A,
                                                const FString& B)
{
    return TextComparison(1, AExpression, BExpression, A, B);
}

inline ::testing::AssertionResult TextsAreEqual(const char* AExpression, const char* BExpression,
                                                const TArray<FString>& A, const TArray<FString>& B)
{
    return TextComparison(1, AExpression, BExpression, A, B);
}

inline ::testing::AssertionResult TextsDiffer(const char* AExpression, const char* BExpression, const FString& A,
                                              const FString& B)
{
    return TextComparison(0, AExpression, BExpression, A, B);
}

// The macros pass the source text of both arguments along with their values, which is how a
// failure can name the expressions. The EXPECT forms let the test go on, while the ASSERT form
// returns from the current function, so it fits only functions returning void.
#define EXPECT_TEXT_EQ(A, B) EXPECT_PRED_FORMAT2(TextsAreEqual, A, B)
#define ASSERT_TEXT_EQ(A, B) ASSERT_PRED_FORMAT2(TextsAreEqual, A, B)
#define EXPECT_TEXT_NE(A, B) EXPECT_PRED_FORMAT2(TextsDiffer, A, B)
