/*
 * Reads the values of a received message off its parameter stack in order, testing the kind of
 * each before taking it. The first value that is missing, of the wrong kind or out of range marks
 * the whole message invalid. From then on the readers take nothing more and hand back zeros or
 * empty values, so a receiver can read everything in a row and test IsValid once before acting.
 * Nothing here clears the mark, so one object serves one message.
 */
#include "Handlers/NCReceiverValues.h"

#include "Handlers/NCItemRecordText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

INT NCReceiverValues::ReadInt()
{
    // Keeps the low 32 bits of the 64-bit value; the count and byte readers use ReadInt64 so that
    // they can test the full range.
    return static_cast<INT>(ReadInt64());
}

SQWORD NCReceiverValues::ReadInt64()
{
    return Expect(0) ? Stack.Top() : 0;
}

FString NCReceiverValues::ReadText()
{
    return Expect(1) ? Stack.TopText() : FString();
}

UBOOL NCReceiverValues::ReadOptionalText(FString& Out)
{
    // A number in the text's place stands for an absent text: it is consumed so that the next read
    // starts after it, Out stays untouched and the message stays valid. An exhausted stack falls
    // through to ReadText, which invalidates.
    if (!bInvalid && Stack.Remaining() > 0 && !Stack.IsNextText())
    {
        Stack.Top();
        return 0;
    }
    Out = ReadText();
    return IsValid();
}

FLOAT NCReceiverValues::ReadDecimal()
{
    // The limit refuses a value such as 1e39, which a DOUBLE holds but a FLOAT does not.
    return static_cast<FLOAT>(ReadDecimalWithin(std::numeric_limits<FLOAT>::max()));
}

DOUBLE NCReceiverValues::ReadDoubleDecimal()
{
    return ReadDecimalWithin(std::numeric_limits<DOUBLE>::max());
}

DOUBLE NCReceiverValues::ReadDecimalWithin(DOUBLE Largest)
{
    if (!Expect(1))
        return 0.0;
    const FString Text = Stack.TopText();
    const std::string Digits = Text.ToUtf8();
    DOUBLE Value = 0.0;
    const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value);
    // The End test refuses trailing characters, as in "1.5x", where parsing stops at the x;
    // isfinite refuses "inf" and "nan", which from_chars accepts.
    if (Error != std::errc() || End != Digits.data() + Digits.size() || !std::isfinite(Value) ||
        std::fabs(Value) > Largest)
    {
        Invalidate(FString::Printf(TEXT("\"%s\" is not a decimal number"), *Text));
        return 0.0;
    }
    return Value;
}

ItemSlotRecord NCReceiverValues::ReadItem()
{
    ItemSlotRecord Record;
    if (!Expect(1))
        return Record;
    FString Error;
    if (!NCItemRecordText::Read(Stack.TopText(), Record, Error))
    {
        Invalidate(Error);
        // Drops anything a failed read may have left in the record.
        Record = ItemSlotRecord();
    }
    return Record;
}

void NCReceiverValues::Skip()
{
    // Asking for the kind the next value already has makes the kind test pass, so just a missing
    // value or an earlier failure stops the skip.
    if (!Expect(Stack.IsNextText()))
        return;
    if (Stack.IsNextText())
        Stack.TopText();
    else
        Stack.Top();
}

INT NCReceiverValues::ReadCount(INT ValuesPerEntry)
{
    return CheckCount(ReadInt64(), ValuesPerEntry);
}

// Bounds a count by the values still on the stack, so a loop over it cannot run past the end. With
// 7 values left and 2 for each entry, at most 7 / 2 = 3 entries pass.
INT NCReceiverValues::CheckCount(SQWORD Count, INT ValuesPerEntry)
{
    check(ValuesPerEntry > 0);
    if (bInvalid)
        return 0;
    if (Count < 0)
    {
        Invalidate(FString::Printf(TEXT("count %I64d is negative"), Count));
        return 0;
    }
    // Divided rather than multiplied, so that no count overflows the comparison.
    if (Count > Stack.Remaining() / ValuesPerEntry)
    {
        Invalidate(FString::Printf(TEXT("count %I64d needs %d values for each entry, %d remain"), Count,
                                   ValuesPerEntry, Stack.Remaining()));
        return 0;
    }
    return static_cast<INT>(Count);
}

INT NCReceiverValues::ReadCountUpTo(INT Max, INT ValuesPerEntry)
{
    const SQWORD Count = ReadInt64();
    // Negative counts pass this test and are refused by CheckCount.
    if (!bInvalid && Count > Max)
    {
        Invalidate(FString::Printf(TEXT("count %I64d is more than the %d entries of the record"), Count, Max));
        return 0;
    }
    return CheckCount(Count, ValuesPerEntry);
}

TArray<INT> NCReceiverValues::ReadIntList()
{
    TArray<INT> List;
    const INT Count = ReadCount(1);
    for (INT Index = 0; Index < Count; ++Index)
        List.AddItem(ReadInt());
    return List;
}

TArray<BYTE> NCReceiverValues::ReadBytes(INT Size)
{
    TArray<BYTE> Block;
    // The block has Size bytes whatever arrives: with Size 4, the values 1 and 2 give 1, 2, 0, 0.
    Block.AddZeroed(Size);
    if (Stack.Remaining() > Size)
        Invalidate(FString::Printf(TEXT("%d values are more than the %d bytes of the block"), Stack.Remaining(), Size));
    for (INT Index = 0; Index < Size && Stack.Remaining() > 0 && !bInvalid; ++Index)
    {
        const SQWORD Value = ReadInt64();
        if (Value < 0 || Value > 255)
            Invalidate(FString::Printf(TEXT("value %I64d of byte %d is no byte"), Value, Index));
        else
            Block[Index] = static_cast<BYTE>(Value);
    }
    return Block;
}

UBOOL NCReceiverValues::Expect(UBOOL bText)
{
    if (bInvalid)
        return 0;
    // The number of values already taken: with 5 in the message and 3 left it is 2, and the log
    // speaks of value 3.
    const INT Position = Stack.Num() - Stack.Remaining();
    if (Stack.Remaining() <= 0)
        Invalidate(FString::Printf(TEXT("value %d is missing (the message holds %d)"), Position + 1, Stack.Num()));
    else if (Stack.IsNextText() != bText)
        Invalidate(FString::Printf(TEXT("value %d is a %s, not a %s"), Position + 1,
                                   bText ? TEXT("number") : TEXT("text"), bText ? TEXT("text") : TEXT("number")));
    return !bInvalid;
}

void NCReceiverValues::Invalidate(const FString& Reason)
{
    bInvalid = 1;
    debugf(NAME_Warning, TEXT("%s: %s; the message is ignored"), Receiver, *Reason);
}
