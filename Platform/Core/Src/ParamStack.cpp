/*
 * Holds numbers and texts that are read back in the order they were pushed, first in, first out.
 * Top and TopText move a read position through Next and remove nothing, so Clear is what empties
 * the slots and starts over.
 */
#include "ParamStack.h"

#include "Log.h"
#include "ParamStackObject.h"

IMPLEMENT_CLASS(UParamStack, 0, TEXT("Core"))

void QvParamStack::PushBack(SQWORD Value)
{
    Slots.AddItem(FSlot{Value, FString(), 0});
}

void QvParamStack::PushBack(const TCHAR* Text)
{
    Slots.AddItem(FSlot{0, FString(Text), 1});
}

const QvParamStack::FSlot* QvParamStack::Next(UBOOL bWantText)
{
    if (ReadIndex >= Slots.Num())
    {
        debugf(NAME_Warning, TEXT("QvParamStack: read past the end (%d values)"), Slots.Num());
        return nullptr;
    }
    const FSlot& Slot = Slots[ReadIndex++];
    // The position has already moved, so a value of the wrong kind is used up; IsNextText lets a
    // caller check first.
    if (Slot.bIsText != bWantText)
    {
        debugf(NAME_Warning, TEXT("QvParamStack: value %d is not a %s"), ReadIndex - 1,
               bWantText ? TEXT("text") : TEXT("number"));
        return nullptr;
    }
    // Points into Slots, so it must be used before the next PushBack or Clear.
    return &Slot;
}

SQWORD QvParamStack::Top()
{
    const FSlot* Slot = Next(0);
    // A stored 0 and a failed read look the same to the caller.
    return Slot ? Slot->Value : 0;
}

FString QvParamStack::TopText()
{
    const FSlot* Slot = Next(1);
    return Slot ? Slot->Text : FString();
}

UBOOL QvParamStack::IsNextText() const
{
    return ReadIndex < Slots.Num() && Slots[ReadIndex].bIsText;
}

void QvParamStack::Clear()
{
    Slots.Empty();
    ReadIndex = 0;
}

INT QvParamStack::GetBufferSize() const
{
    INT Size = 0;
    // Counts slots already read as well. A text includes its terminator: "abc" takes 4 characters
    // of 2 bytes, and a number after it brings the total to 16.
    for (const FSlot& Slot : Slots)
        Size += Slot.bIsText ? (Slot.Text.Len() + 1) * static_cast<INT>(sizeof(TCHAR)) : static_cast<INT>(sizeof(SQWORD));
    return Size;
}
