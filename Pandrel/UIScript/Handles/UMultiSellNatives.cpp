// UUIAPI_MULTISELLITEMINFO and UUIAPI_MULTISELLNEEDEDITEM natives: the multisell shop's panes named
// first; nothing for a missing window or one of another class.
#include "Handles/UUIAPI_WINDOW.h"

#include "Binding/ScriptStructsItem.h"
#include "ItemWindows/NCVIPShopWnd.h"
#include "Window/NCParam.h"
#include "WindowNatives.h"

#include <algorithm>

using namespace WindowNatives;

IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MULTISELLITEMINFO, Clear)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MULTISELLITEMINFO, SetItemInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MULTISELLNEEDEDITEM, AddData)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_MULTISELLNEEDEDITEM, Clear)

namespace
{
template <typename T>
T ValueOf(const NCParam& Param, const TCHAR* Key)
{
    T Value{};
    Param.GetValue(FString(Key), Value);
    return Value;
}

// The needed item a parameter text describes, its keys read in the order the scripts write them.
MultiSellNeededItemData ParseNeededItem(const NCParam& Param, FString& IconName, FString& IconPanelName)
{
    MultiSellNeededItemData Record;
    Record.Name = ValueOf<FString>(Param, TEXT("Name")).Left(MultiSellNeededItemData::MaxNameLength);
    Record.ID = ValueOf<INT>(Param, TEXT("ID"));
    Record.Num = ValueOf<INT>(Param, TEXT("Num"));
    IconName = ValueOf<FString>(Param, TEXT("Icon"));
    Record.Enchant = ValueOf<INT>(Param, TEXT("Enchant"));
    Record.CrystalType = ValueOf<INT>(Param, TEXT("CrystalType"));
    Record.ItemType = ValueOf<INT>(Param, TEXT("ItemType"));
    IconPanelName = ValueOf<FString>(Param, TEXT("IconPanel"));
    for (INT List = 1; List <= NCItemFields::EnsoulSlotCount; ++List)
    {
        const INT Given = ValueOf<INT>(Param, *FString::Printf(TEXT("EnsoulOptionNum_%d"), List));
        // A missing option id reads 0. A count past the text's own length names ids the text
        // cannot hold; it is cut there, so that a script's absurd count (an obvious fault: it
        // would allocate without end) allocates no more than its text's size.
        const INT Count = std::clamp(Given, 0, Param.GetText().Len());
        TArray<INT>& Options = Record.EnsoulOptions[List - 1];
        for (INT Option = 1; Option <= Count; ++Option)
            Options.AddItem(ValueOf<INT>(Param, *FString::Printf(TEXT("EnsoulOptionID_%d_%d"), List, Option)));
    }
    return Record;
}
}

void UUIAPI_MULTISELLITEMINFO::execClear(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MULTISELLITEMINFO::execClear);
    RunOnControl<NCVIPShopItemInfoWnd>(Stack, Find, [](NCVIPShopItemInfoWnd* Pane) { Pane->Clear(); });
    unguard;
}

void UUIAPI_MULTISELLITEMINFO::execSetItemInfo(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MULTISELLITEMINFO::execSetItemInfo);
    const INT Index = ReadParam<INT>(Stack);
    RunOnControlWith<NCVIPShopItemInfoWnd, FItemInfo>(
        Stack, Find, [Index](NCVIPShopItemInfoWnd* Pane, const FItemInfo& Info) { Pane->SetItemInfo(Index, Info); });
    unguard;
}

void UUIAPI_MULTISELLNEEDEDITEM::execAddData(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MULTISELLNEEDEDITEM::execAddData);
    RunOnControlWith<NCVIPShopNeededItemWnd, FString>(Stack, Find, [](NCVIPShopNeededItemWnd* Pane, const FString& Text) {
        FString IconName;
        FString IconPanelName;
        const MultiSellNeededItemData Record = ParseNeededItem(NCParam(Text), IconName, IconPanelName);
        Pane->AddData(Record, IconName, IconPanelName);
    });
    unguard;
}

void UUIAPI_MULTISELLNEEDEDITEM::execClear(FFrame& Stack, void* const)
{
    FNamedWindow Find(Stack);
    guard(UUIAPI_MULTISELLNEEDEDITEM::execClear);
    RunOnControl<NCVIPShopNeededItemWnd>(Stack, Find, [](NCVIPShopNeededItemWnd* Pane) { Pane->Clear(); });
    unguard;
}
