// TStack: a last-in, first-out stack over a host array.
#pragma once

#include "Array.h"

template <typename T>
class TStack
{
public:
    virtual ~TStack() = default;

    void Push(const T& Item) { Items.AddItem(Item); }
    // The last item pushed, removed; the stack must not be empty.
    T Pop()
    {
        const T Top = Items[Items.Num() - 1];
        Items.Remove(Items.Num() - 1);
        return Top;
    }
    UBOOL IsEmpty() const { return Items.Num() == 0; }
    INT Num() const { return Items.Num(); }
    UBOOL Contains(const T& Item) const { return Items.FindItemIndex(Item) != INDEX_NONE; }
    void Empty() { Items.Empty(); }

private:
    TArray<T> Items;
};
