/*
 * Keeps item pointers in order and finds them by class id, server id or both through three maps.
 * The maps are built at the first lookup, then kept up to date by additions and by removals at
 * either end, while other changes drop them for the next lookup to rebuild. They hold slot
 * numbers, not positions: taking the front item raises m_FrontSlot, and the stored slots stay
 * right. Items are not deleted here, and Remove reads the ids of an end item, so an item must
 * outlive its removal.
 */
#include "ItemWindows/NCItemList.h"

#include "ItemWindows/NCItem.h"

namespace
{
QWORD IdKey(INT ID)
{
    // The DWORD step stops sign extension: -1 becomes 0xFFFFFFFF, where a direct widening would
    // set the upper 32 bits too and spoil the class half of a PairKey.
    return static_cast<DWORD>(ID);
}
}

void NCItemList::AddItem(NCItem* Item)
{
    m_Items.push_back(Item);
    // A null item takes a position but gets no index entry.
    if (m_bIndexed && Item)
        IndexItem(*Item, m_FrontSlot + Num() - 1);
}

void NCItemList::Remove(INT Index)
{
    NCItem* Item = m_Items[static_cast<SIZE_T>(Index)];
    if (Index == 0)
    {
        // DropFront compares against m_FrontSlot, so it has to run before the increment.
        if (m_bIndexed && Item)
            DropFront(*Item);
        ++m_FrontSlot;
        m_Items.pop_front();
        return;
    }
    if (Index == Num() - 1)
    {
        // DropBack works out the last slot from Num(), so the item must still be in the row.
        if (m_bIndexed && Item)
            DropBack(*Item);
        m_Items.pop_back();
        return;
    }
    // Items behind the gap move down by one, which no shift of m_FrontSlot can express.
    Invalidate();
    m_Items.erase(m_Items.begin() + Index);
}

void NCItemList::Set(INT Index, NCItem* Item)
{
    Invalidate();
    m_Items[static_cast<SIZE_T>(Index)] = Item;
}

void NCItemList::Swap(INT Index1, INT Index2)
{
    Invalidate();
    std::swap(m_Items[static_cast<SIZE_T>(Index1)], m_Items[static_cast<SIZE_T>(Index2)]);
}

void NCItemList::Empty()
{
    Invalidate();
    m_Items.clear();
}

INT NCItemList::FindItem(INT ClassID, INT ServerID) const
{
    return FindItem(ClassID, ServerID, [](const NCItem&) { return true; });
}

INT NCItemList::FindServerID(INT ServerID) const
{
    // An item's ServerID may have changed since it was indexed. A first hit that no longer matches
    // drops the index, and the second pass searches a fresh one.
    for (INT Pass = 0; Pass < 2; ++Pass)
    {
        Index();
        const auto Found = m_ByServer.find(IdKey(ServerID));
        if (Found == m_ByServer.end())
            return -1;
        const FSlots& Slots = Found->second;
        for (SIZE_T Next = Slots.Head; Next < Slots.Slots.size(); ++Next)
        {
            const INT Position = PositionOf(Slots.Slots[Next]);
            if (Position < 0)
                continue;
            if (m_Items[static_cast<SIZE_T>(Position)]->ServerID == ServerID)
                return Position;
            break;
        }
        Invalidate();
    }
    return -1;
}

UBOOL NCItemList::HasIdentity(const NCItem& Item, INT ClassID, INT ServerID)
{
    // An id of zero or less matches any item.
    return (ClassID <= 0 || Item.ClassID == ClassID) && (ServerID <= 0 || Item.ServerID == ServerID);
}

QWORD NCItemList::PairKey(INT ClassID, INT ServerID)
{
    // Class 5 and server 7 give 0x0000000500000007.
    return IdKey(ClassID) << 32 | IdKey(ServerID);
}

const NCItemList::FSlots* NCItemList::Candidates(INT ClassID, INT ServerID) const
{
    Index();
    const FSlotMap& Map = ClassID > 0 && ServerID > 0 ? m_ByPair : ClassID > 0 ? m_ByClass : m_ByServer;
    const QWORD Key = ClassID > 0 && ServerID > 0 ? PairKey(ClassID, ServerID)
                      : ClassID > 0               ? IdKey(ClassID)
                                                  : IdKey(ServerID);
    const auto Found = Map.find(Key);
    return Found == Map.end() ? nullptr : &Found->second;
}

INT NCItemList::PositionOf(SQWORD Slot) const
{
    // With m_FrontSlot at 3, slot 5 is position 2, and slot 2, already removed, gives -1.
    const SQWORD Position = Slot - m_FrontSlot;
    return Position >= 0 && Position < Num() ? static_cast<INT>(Position) : -1;
}

void NCItemList::Index() const
{
    if (m_bIndexed)
        return;
    // The maps are empty here because Invalidate clears them with the flag, so numbering can
    // restart at 0. Walking forward leaves each list in ascending slot order.
    m_FrontSlot = 0;
    for (INT Position = 0; Position < Num(); ++Position)
    {
        if (const NCItem* Item = m_Items[static_cast<SIZE_T>(Position)])
            IndexItem(*Item, Position);
    }
    m_bIndexed = 1;
}

void NCItemList::Invalidate() const
{
    m_bIndexed = 0;
    m_ByPair.clear();
    m_ByClass.clear();
    m_ByServer.clear();
}

void NCItemList::IndexItem(const NCItem& Item, SQWORD Slot) const
{
    m_ByPair[PairKey(Item.ClassID, Item.ServerID)].Slots.push_back(Slot);
    m_ByClass[IdKey(Item.ClassID)].Slots.push_back(Slot);
    m_ByServer[IdKey(Item.ServerID)].Slots.push_back(Slot);
}

// The front cell's slot is the first of each of its ids' lists; an id left without cells goes.
void NCItemList::DropFront(const NCItem& Item) const
{
    for (auto [Map, Key] : {std::pair{&m_ByPair, PairKey(Item.ClassID, Item.ServerID)},
                            std::pair{&m_ByClass, IdKey(Item.ClassID)}, std::pair{&m_ByServer, IdKey(Item.ServerID)}})
    {
        const auto Found = Map->find(Key);
        if (Found == Map->end() || Found->second.Head >= Found->second.Slots.size() ||
            Found->second.Slots[Found->second.Head] != m_FrontSlot)
        {
            // The ids no longer lead to this slot, so the maps can't be mended piecemeal. Clearing
            // them also ends the use of Found.
            Invalidate();
            return;
        }
        FSlots& Slots = Found->second;
        // With 8 slots, the fifth removal makes Head 5, and 10 > 8 erases those five.
        if (++Slots.Head == Slots.Slots.size())
            Map->erase(Found);
        else if (Slots.Head * 2 > Slots.Slots.size())
        {
            // The slots passed go once they are the greater part, so a list worked as a queue
            // keeps its size.
            Slots.Slots.erase(Slots.Slots.begin(), Slots.Slots.begin() + static_cast<PTRINT>(Slots.Head));
            Slots.Head = 0;
        }
    }
}

void NCItemList::DropBack(const NCItem& Item) const
{
    const SQWORD Slot = m_FrontSlot + Num() - 1;
    for (auto [Map, Key] : {std::pair{&m_ByPair, PairKey(Item.ClassID, Item.ServerID)},
                            std::pair{&m_ByClass, IdKey(Item.ClassID)}, std::pair{&m_ByServer, IdKey(Item.ServerID)}})
    {
        const auto Found = Map->find(Key);
        if (Found == Map->end() || Found->second.Slots.size() <= Found->second.Head ||
            Found->second.Slots.back() != Slot)
        {
            Invalidate();
            return;
        }
        Found->second.Slots.pop_back();
        // What is left before Head was removed earlier, so the id has no items.
        if (Found->second.Slots.size() == Found->second.Head)
            Map->erase(Found);
    }
}
