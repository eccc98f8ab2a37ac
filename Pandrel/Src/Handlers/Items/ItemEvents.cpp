/*
 * Packs an item record, a single number or nothing into a parameter text and raises a UI event
 * with it; a record that cannot be converted raises no event and returns 0.
 */
#include "Binding/Package.h"
#include "Handlers/ItemEvents.h"

#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"

UBOOL RaiseItemEvent(INT EventID, const ItemSlotRecord& Record)
{
    NCParam Param;
    if (!NWndUtil::ItemInfoToNCParam(Record, Param))
        return 0;
    ExecuteUIEvent(EventID, Param.GetText());
    return 1;
}

void RaiseIntEvent(INT EventID, const TCHAR* Key, INT Value)
{
    NCParam Param;
    Param.AddParam(Key, Value);
    ExecuteUIEvent(EventID, Param.GetText());
}

void RaiseEmptyEvent(INT EventID)
{
    ExecuteUIEvent(EventID, FString());
}
