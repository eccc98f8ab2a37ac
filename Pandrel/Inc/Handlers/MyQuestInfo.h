// MyQuestInfo: the quests the player is doing with their step flags, and the one-time quests the
// player has cleared. The engine fills it from the server's quest list; the console replays it
// to the quest windows and answers the scripts' questions about it.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class PANDREL_API MyQuestInfo
{
public:
    DECLARE_GMALLOC_NEW

    static constexpr INT OnetimeQuestBytes = 256;

    // Sets the quest's step value, replacing the one it had.
    void AddQuestID(INT QuestID, INT StepFlags) { Quests.Set(QuestID, StepFlags); }
    void Clear();
    // Step 0: whether the quest is listed at all; else whether the quest's current step (the
    // highest of bits 0 to 29 of its flags, from 1; 1 when none is set) is that step.
    UBOOL IsDoingQuest(INT QuestID, INT Step) const;
    // Ids 0 to 254 are their own bit index, ids 10255 to 12047 use the id minus 10000; false for
    // any other id, else true with the index written back.
    static UBOOL ConvertToValidateOnetimeQuestId(INT& QuestID);
    UBOOL IsClearedOnetimeQuest(INT QuestID) const;
    void SetOnetimeQuestBits(const BYTE* Bits);

    const TMap<INT, INT>& GetQuests() const { return Quests; }

private:
    TMap<INT, INT> Quests;
    BYTE ClearedOnetimeQuests[OnetimeQuestBytes] = {};
};

// The step numbers a step value stands for, ascending: 0 or more is the quest's step with every
// earlier one done (at most 31 steps); below 0, bit k of bits 0 to 30 marks step k + 1.
PANDREL_API void ConvertQuestLevelFlagToLevelList(TArray<INT>& Levels, INT StepValue);
