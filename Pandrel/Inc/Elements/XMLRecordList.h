// Records of a list of owned definition items: an int32 count, then each item's own record.
// Reading makes a new item per record and appends it; a count that the bytes left cannot hold
// (every record takes at least one byte) sets the archive's error flag and reads nothing.
#pragma once

#include "Core.h"

class XMLNode;

// One item of T per node, in order; an item whose node cannot be read has reported why and is
// left out.
template <typename T>
void ProcessOwnedItems(const TArray<XMLNode*>& Nodes, TArray<T*>& List)
{
    for (XMLNode* Node : Nodes)
    {
        T* Item = new T;
        if (Item->Process(Node))
            List.AddItem(Item);
        else
            delete Item;
    }
}

template <typename T>
void SerializeOwnedList(FArchive& Ar, TArray<T*>& List)
{
    INT Count = List.Num();
    Ar << Count;
    if (Ar.IsLoading() && (Ar.IsError() || Count < 0 || Count > Ar.TotalSize() - Ar.Tell()))
    {
        Ar.SetError();
        return;
    }
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        T* Item = Ar.IsLoading() ? new T : List[Index];
        if (Ar.IsLoading())
            List.AddItem(Item);
        Item->Serialize(Ar);
    }
}

template <typename T>
void DeleteOwnedList(TArray<T*>& List)
{
    for (T* Item : List)
        delete Item;
    List.Empty();
}
