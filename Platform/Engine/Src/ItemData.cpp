#include "ItemData.h"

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
