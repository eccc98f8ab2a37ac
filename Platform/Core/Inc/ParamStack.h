// QvParamStack: the host's parameter stack for system-message and request parameters. Values
// are read from the front in the order they were pushed; Top takes the next one. Every slot
// is typed: a number is a 64-bit value and a text is a string the stack owns, so a reader never
// sees a pointer to a text that its pusher has freed.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

class CORE_API QvParamStack
{
public:
    void PushBack(SQWORD Value);
    void PushBack(const TCHAR* Text);
    void PushBack(const FString& Text) { PushBack(*Text); }

    // The next value. A text slot, or reading past the end, gives 0 and a log line.
    SQWORD Top();
    // The next text. A number slot, or reading past the end, gives an empty text and a log line.
    FString TopText();
    UBOOL IsNextText() const;

    void Restart() { ReadIndex = 0; }
    void Clear();
    INT Num() const { return Slots.Num(); }
    INT Remaining() const { return Slots.Num() - ReadIndex; }
    // The bytes the values take: 8 per number, a text its characters and a closing zero, 2 bytes
    // each; 0 for an empty stack.
    INT GetBufferSize() const;

private:
    struct FSlot
    {
        SQWORD Value = 0;
        FString Text;
        UBOOL bIsText = 0;
    };

    const FSlot* Next(UBOOL bWantText);

    TArray<FSlot> Slots;
    INT ReadIndex = 0;
};
