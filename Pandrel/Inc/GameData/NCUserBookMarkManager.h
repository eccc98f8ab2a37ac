// NCUserBookMarkManager: the player's teleport bookmarks, a process-wide singleton: numbered slots
// (from 1) as the server last sent them, each empty or holding a saved location with a title and
// an icon. It sends them to the UI scripts as one event and answers a slot's values.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

struct UserBookMarkSlot
{
    DECLARE_GMALLOC_NEW
    UBOOL bEmpty = 1;
    INT SlotID = 0;
    FVector Position;
    FString Title;
    INT IconID = 0;
    FString IconTitle;
};

class PANDREL_API NCUserBookMarkManager : public TSingleton<NCUserBookMarkManager>
{
public:
    // The UI event of the bookmark list.
    static constexpr INT BookMarkListEvent = 3450;
    // The most slots a server's count is taken for; a larger count is refused. Kept for an obvious
    // fault: the count comes alone, so no message size bounds it, and each slot is allocated and
    // listed in the bookmark event, so a count in the billions would exhaust memory and stop the
    // client. The bound is far above any list a server keeps (a million slots already make an
    // event of some 20 MB), so no real list is refused.
    static constexpr INT MaxSlots = 1000000;

    NCUserBookMarkManager() = default;
    NCUserBookMarkManager(const NCUserBookMarkManager&) = delete;
    NCUserBookMarkManager& operator=(const NCUserBookMarkManager&) = delete;
    ~NCUserBookMarkManager() { deleteAllSlot(); }

    // Throws the slots away and makes SlotCount empty ones; none for a count below 0 or above
    // MaxSlots.
    void initialize(INT SlotCount, INT UsedCount);
    void deleteAllSlot();
    // Fills slot N (1..slot count); ignored outside.
    void addBookMarkSlot(INT N, const FVector& Position, const FString& Title, INT IconID, const FString& IconTitle);
    // Raises the list event: the count, then per slot whether it is empty and a filled slot's values.
    void HandleBookMarkList() const;
    // A slot's values; zeros and empty texts outside 1..slot count.
    FVector getBookMarkPos(INT N) const;
    FString getBookMarkSlotTitle(INT N) const;
    FString getBookMarkIconTitle(INT N) const;
    FString getBookMarkIconTextureName(INT N) const;
    INT GetSlotCount() const { return m_nSlotCount; }

private:
    const UserBookMarkSlot* GetSlot(INT N) const;

    TArray<UserBookMarkSlot*>* m_pSlots = nullptr;
    INT m_nSlotCount = 0;
    INT m_nUsedCount = 0;
};
