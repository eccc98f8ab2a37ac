/*
 * Checks that an item request's values have the right number, type and range before it is sent.
 * The stack checks read a copy from its start, so the caller's stack keeps its read position. Each
 * value is measured against its expected kind, and the first mismatch ends the check with a logged
 * reason and 0.
 */
#include "Handlers/NCItemRequestCheck.h"

#include <limits>

namespace
{
const TCHAR* KindName(NCItemRequestCheck::EValue Kind)
{
    switch (Kind)
    {
    case NCItemRequestCheck::Amount:
        return TEXT("an amount of 1 or more");
    case NCItemRequestCheck::Index:
        return TEXT("an index of 0 or more");
    case NCItemRequestCheck::Price:
        return TEXT("a price of 0 or more");
    default:
        return TEXT("a 32-bit id");
    }
}
}

// Expects the lead values, a count, and then that many entries. Entry must not be empty, since its
// size is used as a divisor.
UBOOL NCItemRequestCheck::CheckList(const TCHAR* Request, const QvParamStack& Stack,
                                    std::initializer_list<EValue> Lead, std::initializer_list<EValue> Entry)
{
    QvParamStack Values = Stack;
    Values.Restart();
    const INT LeadCount = static_cast<INT>(Lead.size());
    const INT EntrySize = static_cast<INT>(Entry.size());
    // The extra one is the count itself, so a list with a count of 0 and no entries passes.
    if (Values.Num() < LeadCount + 1)
        return Refuse(Request, FString::Printf(TEXT("it holds %d values, fewer than %d"), Values.Num(), LeadCount + 1));
    for (INT Position = 0; Position < Values.Num(); ++Position)
    {
        if (Values.IsNextText())
            return Refuse(Request, FString::Printf(TEXT("value %d is a text"), Position + 1));
        const SQWORD Value = Values.Top();
        if (Position < LeadCount)
        {
            if (!Fits(Lead.begin()[Position], Value))
                return Refuse(Request, FString::Printf(TEXT("value %d (%I64d) is not %s"), Position + 1, Value,
                                                       KindName(Lead.begin()[Position])));
        }
        else if (Position == LeadCount)
        {
            const INT Entries = (Values.Num() - LeadCount - 1) / EntrySize;
            // The division rounds down, so the second test catches an incomplete last entry: five
            // values after the count with entries of two give 2 entries, but 2 * 2 is not 5.
            if (Value != Entries || Entries * EntrySize != Values.Num() - LeadCount - 1)
                return Refuse(Request, FString::Printf(TEXT("the count %I64d does not match the %d values after it"),
                                                       Value, Values.Num() - LeadCount - 1));
        }
        else
        {
            // Maps the position back to its place within an entry. With one lead value and entries
            // of two, position 4 gives (4 - 1 - 1) % 2 = 0, the first value of the second entry.
            const EValue Kind = Entry.begin()[(Position - LeadCount - 1) % EntrySize];
            if (!Fits(Kind, Value))
                return Refuse(Request,
                              FString::Printf(TEXT("value %d (%I64d) is not %s"), Position + 1, Value, KindName(Kind)));
        }
    }
    return 1;
}

UBOOL NCItemRequestCheck::CheckValues(const TCHAR* Request, const QvParamStack& Stack,
                                      std::initializer_list<EValue> Expected)
{
    QvParamStack Values = Stack;
    Values.Restart();
    if (Values.Num() != static_cast<INT>(Expected.size()))
        return Refuse(Request, FString::Printf(TEXT("it holds %d values, not %d"), Values.Num(), INT(Expected.size())));
    for (const EValue Kind : Expected)
    {
        // Counted from 1 for the log, and taken before Top moves on to the next value: with three
        // values and three remaining it is 1.
        const INT Position = Values.Num() - Values.Remaining() + 1;
        if (Values.IsNextText())
            return Refuse(Request, FString::Printf(TEXT("value %d is a text"), Position));
        const SQWORD Value = Values.Top();
        if (!Fits(Kind, Value))
            return Refuse(Request, FString::Printf(TEXT("value %d (%I64d) is not %s"), Position, Value, KindName(Kind)));
    }
    return 1;
}

UBOOL NCItemRequestCheck::CheckAmount(const TCHAR* Request, SQWORD Value)
{
    return Fits(Amount, Value) ? 1 : Refuse(Request, FString::Printf(TEXT("the amount %I64d is not 1 or more"), Value));
}

// Compares at 64 bits, before any narrowing. Amounts and prices have no upper limit here, while an
// index and an id must fit an INT; an id may be negative.
UBOOL NCItemRequestCheck::Fits(EValue Kind, SQWORD Value)
{
    switch (Kind)
    {
    case Amount:
        return Value >= 1;
    case Index:
        return Value >= 0 && Value <= std::numeric_limits<INT>::max();
    case Price:
        return Value >= 0;
    default:
        return Value >= std::numeric_limits<INT>::min() && Value <= std::numeric_limits<INT>::max();
    }
}

UBOOL NCItemRequestCheck::Refuse(const TCHAR* Request, const FString& Reason)
{
    debugf(NAME_Warning, TEXT("NConsoleWnd::%s: %s; the request is not sent"), Request, *Reason);
    return 0;
}
