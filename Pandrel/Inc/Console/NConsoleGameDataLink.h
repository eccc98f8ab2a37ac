// NConsoleGameDataLink: what the console asks of the game-data caches that it does not hold
// itself: the data manager's iterators and the quest data, reset when the game data is reloaded,
// and the server's item data, which a plain item tooltip needs. The caches register their
// link with the console; without one there is nothing to reset and no item data is known.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API NConsoleGameDataLink
{
public:
    virtual ~NConsoleGameDataLink() = default;

    // The data manager's iterators over the NPC data, the skill ids, the items and the topping
    // skills start again from the first record.
    virtual void NPCDataIteratorClear() = 0;
    virtual void SkillIDDataIteratorClear() = 0;
    virtual void ItemDataIteratorClear() = 0;
    virtual void ToppingSkillDataIteratorClear() = 0;
    // Forgets every quest record.
    virtual void ClearQuestData() = 0;
    // Whether the server's item data of the server item id is known.
    virtual UBOOL HasServerItemData(INT ServerItemID) = 0;
};
