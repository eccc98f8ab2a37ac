#include "GameData/NCInventoryManager.h"

#include "Console/NConsoleWnd.h"

namespace
{
constexpr SWORD QuestItemType = 3;
}

void NCInventoryManager::AddItem(const ItemSlotRecord& Record)
{
    const INT Kind = Record.Equipped ? LIST_Equip : Record.ItemType == QuestItemType ? LIST_Quest : LIST_Inventory;
    m_Lists[Kind].AddItem(new ItemSlotRecord(Record));
}

void NCInventoryManager::Clear()
{
    for (TArray<ItemSlotRecord*>& List : m_Lists)
    {
        for (ItemSlotRecord* Record : List)
            delete Record;
        List.Empty();
    }
}

INT NCInventoryManager::FindFirst(INT Kind, INT ItemSlotRecord::*Field, INT Value) const
{
    if (Kind < 0 || Kind >= LIST_Count)
        return -1;
    for (INT Index = 0; Index < m_Lists[Kind].Num(); ++Index)
    {
        if (m_Lists[Kind][Index]->*Field == Value)
            return Index;
    }
    return -1;
}

INT NCInventoryManager::FindItem(INT Kind, INT ServerID) const
{
    return FindFirst(Kind, &ItemSlotRecord::ServerID, ServerID);
}

INT NCInventoryManager::FindItemByClassID(INT Kind, INT ClassID) const
{
    return FindFirst(Kind, &ItemSlotRecord::ClassID, ClassID);
}

UBOOL NCInventoryManager::GetEquipItem(INT Index, ItemSlotRecord& Out) const
{
    if (!m_Lists[LIST_Equip].IsValidIndex(Index))
        return 0;
    Out = *m_Lists[LIST_Equip][Index];
    return 1;
}

UBOOL NCInventoryManager::FindAnyItemByClassID(INT ClassID, ItemSlotRecord& Out) const
{
    for (const INT Kind : {LIST_Inventory, LIST_Equip, LIST_Quest})
    {
        const INT Index = FindItemByClassID(Kind, ClassID);
        if (Index != INDEX_NONE)
        {
            Out = *m_Lists[Kind][Index];
            return 1;
        }
    }
    return 0;
}

UBOOL NCInventoryManager::GetItemEnergy(INT ServerID, INT& Energy, INT& MaxEnergy) const
{
    for (const INT Kind : {LIST_Inventory, LIST_Equip})
    {
        const INT Index = FindItem(Kind, ServerID);
        if (Index != INDEX_NONE)
        {
            Energy = m_Lists[Kind][Index]->CurrentEnergy;
            MaxEnergy = m_Lists[Kind][Index]->MaxEnergy;
            return 1;
        }
    }
    return Energy > -1 && MaxEnergy > 0;
}

SQWORD NCInventoryManager::GetItemCount(INT ClassID)
{
    const NCInventoryManager* Manager = GConsoleWnd ? GConsoleWnd->GetInventoryManager() : nullptr;
    if (!Manager)
        return 0;
    SQWORD Count = 0;
    for (const INT Kind : {LIST_Quest, LIST_Inventory})
    {
        for (const ItemSlotRecord* Record : Manager->m_Lists[Kind])
        {
            if (Record->ClassID == ClassID)
                Count += Record->ItemNum;
        }
    }
    return Count;
}
