// Helpers of the game-data natives: where they find the console's caches, and the parameter and
// result shapes that many of them share.
#pragma once

#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsItem.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"
#include "ItemWindows/NCItem.h"

#include <utility>

namespace DataNatives
{
// The console's central cache and inventory cache; null without a console.
inline NCDataManager* DataManager()
{
    return GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
}
inline NCInventoryManager* InventoryManager()
{
    return GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
}

// The script's id of a class, skill or macro: the id as class id, server id 0.
inline FItemID MakeItemID(INT ID)
{
    FItemID Result;
    Result.ClassID = ID;
    Result.ServerID = 0;
    return Result;
}

inline void ReturnItemID(void* const Result, INT ID)
{
    ReturnValue<FItemID>(Result, MakeItemID(ID));
}

inline void ReturnString(void* const Result, const FString& Text)
{
    ReturnValue<FString>(Result, Text);
}

// The natives of the central cache's walks over the engine's tables: the id the step gives (-1
// past the end or without a cache).
inline void ReturnWalkID(FFrame& Stack, void* const Result, INT (NCDataManager::*Step)())
{
    FinishParams(Stack);
    NCDataManager* Data = DataManager();
    ReturnItemID(Result, Data ? (Data->*Step)() : -1);
}

// Reads the one parameter of a native that takes an item's id and finishes: its class id.
inline INT ReadClassIDOnly(FFrame& Stack)
{
    const FItemID ID = ReadParam<FItemID>(Stack);
    FinishParams(Stack);
    return ID.ClassID;
}

// An item as the item windows see it, made in the transient package for one answer and destroyed
// with this object.
class FTempItem
{
public:
    template <typename... TArgs>
    explicit FTempItem(TArgs&&... Args) : Item(new NCItem(std::forward<TArgs>(Args)...))
    {
    }
    ~FTempItem() { delete Item; }
    FTempItem(const FTempItem&) = delete;
    FTempItem& operator=(const FTempItem&) = delete;

    NCItem* operator->() const { return Item; }
    NCItem& operator*() const { return *Item; }

private:
    NCItem* Item;
};

// Reads the one integer parameter of a native and finishes.
inline INT ReadIntOnly(FFrame& Stack)
{
    const INT Value = ReadParam<INT>(Stack);
    FinishParams(Stack);
    return Value;
}
}
