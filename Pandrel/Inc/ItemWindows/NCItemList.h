// NCItemList: the items of an item grid in cell order (it does not own them), with the lookup of
// the first item of a class id, a server id or both. Items are added at the end and taken from
// either end at constant cost; the lookup follows those changes and is made again after a change
// in the middle, so that finds cost the same whatever the grid holds. An item's ids are taken to
// change only through the list (a new item in its cell).
#pragma once

#include "Core.h"
#include "Binding/Package.h"

#include <deque>
#include <unordered_map>
#include <vector>

class NCItem;

class PANDREL_API NCItemList
{
public:
    using FStorage = std::deque<NCItem*, TStdAllocator<NCItem*>>;

    INT Num() const { return static_cast<INT>(m_Items.size()); }
    UBOOL IsValidIndex(INT Index) const { return Index >= 0 && Index < Num(); }
    NCItem* operator[](INT Index) const { return m_Items[static_cast<SIZE_T>(Index)]; }
    FStorage::const_iterator begin() const { return m_Items.begin(); }
    FStorage::const_iterator end() const { return m_Items.end(); }

    void AddItem(NCItem* Item);
    // Takes the entry out; later items move up one cell.
    void Remove(INT Index);
    // Puts another item into the cell.
    void Set(INT Index, NCItem* Item);
    void Swap(INT Index1, INT Index2);
    void Empty();

    // The first item whose class id is ClassID where it is above 0 and whose server id is ServerID
    // where it is above 0; -1 when none matches or both are 0 or less.
    INT FindItem(INT ClassID, INT ServerID) const;
    // The first item of that server id, whatever its value; -1 for none.
    INT FindServerID(INT ServerID) const;
    // The first item that FindItem's ids name and that Accept takes; -1 for none.
    template <typename TAccept>
    INT FindItem(INT ClassID, INT ServerID, TAccept Accept) const
    {
        if (ClassID <= 0 && ServerID <= 0)
            return -1;
        for (INT Pass = 0; Pass < 2; ++Pass)
        {
            UBOOL bStale = 0;
            const FSlots* Slots = Candidates(ClassID, ServerID);
            for (SIZE_T Next = Slots ? Slots->Head : 0; Slots && Next < Slots->Slots.size(); ++Next)
            {
                const INT Index = PositionOf(Slots->Slots[Next]);
                if (Index < 0)
                    continue;
                if (!HasIdentity(*m_Items[static_cast<SIZE_T>(Index)], ClassID, ServerID))
                {
                    bStale = 1;
                    break;
                }
                if (Accept(*m_Items[static_cast<SIZE_T>(Index)]))
                    return Index;
            }
            if (!bStale)
                return -1;
            Invalidate();
        }
        return -1;
    }

private:
    // The cells an id names, as slots: a cell's slot is its index plus the count of items taken
    // from the front since the lookup was made. Head skips the slots taken from the front.
    struct FSlots
    {
        std::vector<SQWORD, TStdAllocator<SQWORD>> Slots;
        SIZE_T Head = 0;
    };
    using FSlotMap = std::unordered_map<QWORD, FSlots, std::hash<QWORD>, std::equal_to<QWORD>,
                                        TStdAllocator<std::pair<const QWORD, FSlots>>>;

    static UBOOL HasIdentity(const NCItem& Item, INT ClassID, INT ServerID);
    static QWORD PairKey(INT ClassID, INT ServerID);
    // The slots of the ids asked for (the index made first); null for none.
    const FSlots* Candidates(INT ClassID, INT ServerID) const;
    // The index of a slot still in the list; -1 for one taken from the back.
    INT PositionOf(SQWORD Slot) const;
    void Index() const;
    void Invalidate() const;
    void IndexItem(const NCItem& Item, SQWORD Slot) const;
    void DropFront(const NCItem& Item) const;
    void DropBack(const NCItem& Item) const;

    FStorage m_Items;
    mutable UBOOL m_bIndexed = 0;
    mutable SQWORD m_FrontSlot = 0;
    mutable FSlotMap m_ByPair;
    mutable FSlotMap m_ByClass;
    mutable FSlotMap m_ByServer;
};
