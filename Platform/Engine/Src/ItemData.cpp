/*
 * Holds item rows by ClassID in one shared table that owns them; name and description look-ups
 * give an empty string for an unknown ID.
 */
#include "ItemData.h"

#include <utility>

namespace
{
FQvItemDataTable GItemDataInstance;
}

FQvItemDataTable* GQvItemData = &GItemDataInstance;

FString FQvItemDataTable::GetItemName(INT ClassID) const
{
    const FQvItemDataBase* Row = GetItemData(ClassID);
    return Row ? Row->Name : FString();
}

FString FQvItemDataTable::GetItemDescription(INT ClassID) const
{
    const FQvItemDataBase* Row = GetItemData(ClassID);
    return Row ? Row->Description : FString();
}

void FQvItemDataTable::SetItemData(INT ClassID, FQvItemDataBase&& Row)
{
    // A known row is overwritten in place, so pointers to it stay valid and see the new data.
    if (FQvItemDataBase** Kept = Rows.Find(ClassID))
        **Kept = std::move(Row);
    else
        Rows.Set(ClassID, new FQvItemDataBase(std::move(Row)));
}

void FQvItemDataTable::Clear()
{
    // The map holds plain pointers, so the rows must be deleted before it is emptied.
    for (auto& Pair : Rows)
        delete Pair.Value;
    Rows.Empty();
    UseCountRows.Empty();
}
