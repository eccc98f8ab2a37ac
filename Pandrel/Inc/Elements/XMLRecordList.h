// An owned list of records of a document-level definition, read from the children of one name
// and kept in the definition cache as an int32 count, then each record.
#pragma once

#include "Core.h"
#include "Loader/XMLNode.h"
#include "Loader/XMLUIManager.h"

// Appends one new record per child of that name, in document order, and reads it. 0 when the
// children cannot be listed (reported with ListFailure) or when a record fails: that record is
// freed, the records before it stay.
template <typename T>
UBOOL ProcessRecordList(XMLNode* Node, const TCHAR* ChildName, TArray<T*>& List, const TCHAR* ListFailure)
{
    TArray<XMLNode*> Children;
    if (!Node->GetChildNodeList(ChildName, &Children))
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("%s"), ListFailure);
        return 0;
    }
    for (XMLNode* Child : Children)
    {
        T* Item = new T;
        if (!Item->Process(Child))
        {
            delete Item;
            return 0;
        }
        List.AddItem(Item);
    }
    return 1;
}

// Appends one new item per node, in order, and reads it; an item whose node cannot be read has
// reported why and is kept all the same, with what it read and its initial values for the rest.
template <typename T>
void ProcessOwnedItems(const TArray<XMLNode*>& Nodes, TArray<T*>& List)
{
    for (XMLNode* Node : Nodes)
    {
        T* Item = new T;
        Item->Process(Node);
        List.AddItem(Item);
    }
}

// Reading appends one new record (default-constructed) per entry and refuses a count that the
// bytes left cannot hold (every record takes at least one byte): the archive's error flag is set.

template <typename T>
void SerializeRecordList(FArchive& Ar, TArray<T*>& List)
{
    INT Count = List.Num();
    Ar << Count;
    if (!Ar.IsLoading())
    {
        for (T* Item : List)
            Item->Serialize(Ar);
        return;
    }
    if (Ar.IsError() || Count < 0 || Count > Ar.TotalSize() - Ar.Tell())
    {
        Ar.SetError();
        return;
    }
    for (INT Index = 0; Index < Count && !Ar.IsError(); ++Index)
    {
        T* Item = new T;
        List.AddItem(Item);
        Item->Serialize(Ar);
    }
}

template <typename T>
void DeleteRecordList(TArray<T*>& List)
{
    for (T* Item : List)
        delete Item;
    List.Empty();
}
