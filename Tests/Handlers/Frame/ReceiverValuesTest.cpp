// Reading a server message's values: each kind, the bounds of counts, and a message that is short
// or of the wrong kinds, which is invalid, logged once with the receiver's name and read no further.
#include "../HandlerTest.h"

#include "Handlers/NCReceiverValues.h"

#include <functional>

namespace
{
// Checks how NCReceiverValues reads a message stack value by value. A table pairs a stack with a
// small reader function, and the reader's output is compared as text, so one loop can cover
// numbers, texts and counts alike. The same loop then checks validity and the log, which depend on
// the reads already done. A last test feeds long lists to show that a count is limited by the
// values present and not by a fixed maximum.
struct FValuesCase
{
    const char* Name;
    std::initializer_list<FStackValue> Stack;
    // Reads the values and writes what it read, one word each.
    std::function<FString(NCReceiverValues&)> Read;
    const TCHAR* Expected;
    UBOOL bValid;
};

// The trailing space separates the words, which is why the expected texts end in one. The 64-bit
// format lets narrow and wide reads share this helper.
FString Word(SQWORD Value)
{
    return FString::Printf(TEXT("%I64d "), Value);
}

// The words joined; a braced list reads its values from left to right.
FString Words(std::initializer_list<FString> Parts)
{
    FString Joined;
    for (const FString& Part : Parts)
        Joined += Part;
    return Joined;
}
}

TEST(ReceiverValues, ReadsEachKindAndRejectsShortOrWrongMessagesOnce)
{
    // Narrow reads keep the low bits and their sign: 0x1FFFFFFFE has the low half 0xFFFFFFFE,
    // which is -2; 0x1FF gives the byte 0xFF, -1; and 0x18000 gives 0x8000, -32768. In the
    // overflow case, 0x4000000000000001 entries of 4 values make 2 to the power 64 plus 4, which
    // wraps to 4 in 64 bits, so a plain product would look small.
    const FValuesCase Cases[] = {
        {"int is the signed low half", {SQWORD(0x1FFFFFFFELL)}, [](auto& V) { return Word(V.ReadInt()); }, TEXT("-2 "), 1},
        {"64-bit is the whole slot", {SQWORD(0x123456789LL)}, [](auto& V) { return Word(V.ReadInt64()); },
         TEXT("4886718345 "), 1},
        {"text is copied", {TEXT("Fenwick")}, [](auto& V) { return V.ReadText(); }, TEXT("Fenwick"), 1},
        {"signed byte and 16-bit", {0x1FF, 0x18000},
         [](auto& V) { return Words({Word(V.ReadSignedByte()), Word(V.ReadSigned16())}); }, TEXT("-1 -32768 "), 1},
        {"bool is not 0", {2, 0}, [](auto& V) { return Words({Word(V.ReadBool()), Word(V.ReadBool())}); }, TEXT("1 0 "), 1},
        {"a skipped value of either kind", {TEXT("x"), 5, 7},
         [](auto& V) {
             // Skip moves past one value whatever its kind, here a text and then a number, which
             // leaves the 7 to be read.
             V.Skip();
             V.Skip();
             return Word(V.ReadInt());
         },
         TEXT("7 "), 1},
        {"restart reads the first value again", {4, 9},
         [](auto& V) {
             const INT First = V.ReadInt();
             // Goes back to the first value, so the next read gives 4 again and not the 9.
             V.Restart();
             return Word(First) + Word(V.ReadInt());
         },
         TEXT("4 4 "), 1},
        {"a count of 0", {0}, [](auto& V) { return Word(V.ReadCount(2)); }, TEXT("0 "), 1},
        {"a count its entries fill", {2, 1, 2, 3, 4}, [](auto& V) { return Word(V.ReadCount(2)); }, TEXT("2 "), 1},
        {"a count within its record", {2, 1, 2}, [](auto& V) { return Word(V.ReadCountUpTo(12, 1)); }, TEXT("2 "), 1},
        {"a missing value", {1}, [](auto& V) { return Words({Word(V.ReadInt()), Word(V.ReadInt()), Word(V.ReadInt())}); },
         TEXT("1 0 0 "), 0},
        {"a text where a number belongs", {TEXT("9")}, [](auto& V) { return Word(V.ReadInt()); }, TEXT("0 "), 0},
        {"a number where a text belongs", {9}, [](auto& V) { return Words({V.ReadText(), Word(V.ReadInt())}); }, TEXT("0 "), 0},
        {"a count above its record", {13}, [](auto& V) { return Word(V.ReadCountUpTo(12, 1)); }, TEXT("0 "), 0},
        {"a negative count", {-1}, [](auto& V) { return Word(V.ReadCount(1)); }, TEXT("0 "), 0},
        {"a count longer than the message", {3, 1, 2}, [](auto& V) { return Word(V.ReadCount(1)); }, TEXT("0 "), 0},
        {"a huge count", {SQWORD(0x100000001LL)}, [](auto& V) { return Word(V.ReadCount(1)); }, TEXT("0 "), 0},
        {"a count whose values would overflow", {SQWORD(0x4000000000000001LL), 1, 2},
         [](auto& V) { return Word(V.ReadCount(4)); }, TEXT("0 "), 0},
    };
    for (const FValuesCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        QvParamStack Stack = MakeStack(Case.Stack);
        // The capture has to exist before the values are read, because the warning is written
        // during a read.
        FLogCapture Log;
        NCReceiverValues Values(Stack, TEXT("NConsoleWnd::Sample"));
        // Must come before the checks below: a message is found invalid only when a read fails.
        EXPECT_TEXT_EQ(Case.Read(Values), Case.Expected);
        EXPECT_EQ(Values.IsValid(), Case.bValid);
        // One warning however many reads fail: "a missing value" fails twice and still logs once.
        EXPECT_EQ(Log.Count(NAME_Warning), Case.bValid ? 0 : 1);
        EXPECT_EQ(Log.Contains(TEXT("NConsoleWnd::Sample: ")), !Case.bValid);
    }
}

// A count has no bound of its own: the values the message holds bound it.
TEST(ReceiverValues, ACountIsBoundedOnlyByTheValuesItsMessageHolds)
{
    for (const INT Count : {1000, 1001, 5000})
    {
        // The count is itself the first value on the stack, and the entries follow it.
        QvParamStack Stack = MakeStack({Count});
        for (INT Index = 0; Index < Count; ++Index)
            Stack.PushBack(SQWORD(Index));
        NCReceiverValues Values(Stack, TEXT("NConsoleWnd::Sample"));
        const TArray<INT> List = Values.ReadIntList();
        // ASSERT here and on the length guards the indexing below, which would run past the end of
        // a refused, shorter list.
        ASSERT_TRUE(Values.IsValid()) << Count;
        ASSERT_EQ(List.Num(), Count);
        // Entry n holds n, so for a count of 1001 the last element, at index 1000, must be 1000.
        EXPECT_EQ(List[Count - 1], Count - 1);
    }
}
