// NCItemRecordText: an item record as it travels on a receiver's parameter stack: one text of
// "name=value" words separated by blanks ("serverID=1001 classID=57 itemNum=120000"). A field
// left out keeps a new record's value. The names are those of the item's event keys where it has
// one ("serverID", "classID", "itemNum", "equipped", "currentPeriod", "Order" ...; "usable" is
// the record's own flag, the opposite of the key "disabled").
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "ItemRecords.h"

class PANDREL_API NCItemRecordText
{
public:
    // Every field whose value differs from a new record's, in the table's order.
    static FString Write(const ItemSlotRecord& Record);
    // Out starts as a new record and takes the fields of the text. False, with the reason in
    // Error, for a word that is not "name=value", an unknown name, a repeated one, or a value that
    // is not a whole number within the field's range (counts and prices are never negative).
    static UBOOL Read(const FString& Text, ItemSlotRecord& Out, FString& Error);
};
