/*
 * Stores teleport bookmarks in a fixed number of slots, reports them to the interface and answers
 * lookups by slot number. Slot numbers start at 1, while the array and the event's parameter names
 * start at 0; GetSlot does the conversion and the range check for access by number. initialize
 * must run before slots can be filled, and it discards what was there.
 */
#include "GameData/NCUserBookMarkManager.h"

#include "Window/NCParam.h"
#include "Window/UIEvent.h"

// Old slots go first, so a count that is negative or above MaxSlots leaves no slots at all rather
// than the previous ones.
void NCUserBookMarkManager::initialize(INT SlotCount, INT UsedCount)
{
    deleteAllSlot();
    if (SlotCount < 0)
        return;
    if (SlotCount > MaxSlots)
    {
        debugf(TEXT("Teleport bookmarks: the server's %d slots are more than %d; none are kept"), SlotCount, MaxSlots);
        return;
    }
    m_nSlotCount = SlotCount;
    m_nUsedCount = UsedCount;
    m_pSlots = new TArray<UserBookMarkSlot*>;
    for (INT Index = 0; Index < SlotCount; ++Index)
        m_pSlots->AddItem(new UserBookMarkSlot);
}

// The counts drop to 0 with the array, because HandleBookMarkList goes by m_nSlotCount alone and
// would otherwise follow a null m_pSlots.
void NCUserBookMarkManager::deleteAllSlot()
{
    if (m_pSlots)
    {
        for (UserBookMarkSlot* Slot : *m_pSlots)
            delete Slot;
        delete m_pSlots;
        m_pSlots = nullptr;
    }
    m_nSlotCount = 0;
    m_nUsedCount = 0;
}

const UserBookMarkSlot* NCUserBookMarkManager::GetSlot(INT N) const
{
    return m_pSlots && N >= 1 && N <= m_nSlotCount ? (*m_pSlots)[N - 1] : nullptr;
}

void NCUserBookMarkManager::addBookMarkSlot(INT N, const FVector& Position, const FString& Title, INT IconID,
                                            const FString& IconTitle)
{
    UserBookMarkSlot* Slot = const_cast<UserBookMarkSlot*>(GetSlot(N));
    if (!Slot)
        return;
    Slot->bEmpty = 0;
    Slot->SlotID = N;
    Slot->Position = Position;
    Slot->Title = Title;
    Slot->IconID = IconID;
    Slot->IconTitle = IconTitle;
    ++m_nUsedCount;
}

void NCUserBookMarkManager::HandleBookMarkList() const
{
    NCParam Param;
    Param.AddParam(TEXT("Count"), m_nSlotCount);
    for (INT Index = 0; Index < m_nSlotCount; ++Index)
    {
        const UserBookMarkSlot& Slot = *(*m_pSlots)[Index];
        Param.AddParam(*FString::Printf(TEXT("EmptySlot_%d"), Index), Slot.bEmpty ? 1 : 0);
        // An empty slot sends just its flag. For a filled slot 3 the names end in _2, while
        // ClassID_2 carries 3.
        if (Slot.bEmpty)
            continue;
        Param.AddParam(*FString::Printf(TEXT("ClassID_%d"), Index), Slot.SlotID);
        Param.AddParam(*FString::Printf(TEXT("SlotName_%d"), Index), Slot.Title);
        Param.AddParam(*FString::Printf(TEXT("IconID_%d"), Index), Slot.IconID);
        Param.AddParam(*FString::Printf(TEXT("IconName_%d"), Index), Slot.IconTitle);
        Param.AddParam(*FString::Printf(TEXT("XPos_%d"), Index), Slot.Position.X);
        Param.AddParam(*FString::Printf(TEXT("YPos_%d"), Index), Slot.Position.Y);
        Param.AddParam(*FString::Printf(TEXT("ZPos_%d"), Index), Slot.Position.Z);
    }
    ExecuteUIEvent(BookMarkListEvent, Param.GetText());
}

FVector NCUserBookMarkManager::getBookMarkPos(INT N) const
{
    const UserBookMarkSlot* Slot = GetSlot(N);
    return Slot ? Slot->Position : FVector();
}

FString NCUserBookMarkManager::getBookMarkSlotTitle(INT N) const
{
    const UserBookMarkSlot* Slot = GetSlot(N);
    return Slot ? Slot->Title : FString();
}

FString NCUserBookMarkManager::getBookMarkIconTitle(INT N) const
{
    const UserBookMarkSlot* Slot = GetSlot(N);
    return Slot ? Slot->IconTitle : FString();
}

FString NCUserBookMarkManager::getBookMarkIconTextureName(INT N) const
{
    const UserBookMarkSlot* Slot = GetSlot(N);
    // The icon number is padded to two digits, so IconID 5 ends the name in 05.
    return Slot ? FString::Printf(TEXT("%s%02d"), TEXT("QvUI_CT1.teleportbookmark.TeleportBookMark_DF_Icon_"), Slot->IconID)
                : FString();
}
