/*
 * Holds the quests in progress, each with a packed step value, and one bit per cleared one-time
 * quest.
 */
#include "Handlers/MyQuestInfo.h"

#include <algorithm>

void MyQuestInfo::Clear()
{
    Quests.Empty();
    std::fill(std::begin(ClearedOnetimeQuests), std::end(ClearedOnetimeQuests), BYTE(0));
}

namespace
{
// The highest set bit from 29 down to 1 decides: 0b1011 has bit 3 highest, so step 4.
INT CurrentStep(INT StepFlags)
{
    for (INT Bit = 29; Bit > 0; --Bit)
    {
        if (StepFlags & (1 << Bit))
            return Bit + 1;
    }
    return 1;
}
}

UBOOL MyQuestInfo::IsDoingQuest(INT QuestID, INT Step) const
{
    for (const auto& Pair : Quests)
    {
        if (Pair.Key == QuestID && (Step == 0 || CurrentStep(Pair.Value) == Step))
            return 1;
    }
    return 0;
}

UBOOL MyQuestInfo::ConvertToValidateOnetimeQuestId(INT& QuestID)
{
    if (QuestID >= 0 && QuestID <= 254)
        return 1;
    if (QuestID >= 10255 && QuestID <= 12047)
    {
        // 10255 to 12047 become 255 to 2047, directly after the unshifted 0 to 254.
        QuestID -= 10000;
        return 1;
    }
    return 0;
}

UBOOL MyQuestInfo::IsClearedOnetimeQuest(INT QuestID) const
{
    if (!ConvertToValidateOnetimeQuestId(QuestID))
        return 0;
    // Quest 10300 becomes 300, which is byte 37, bit 4.
    return (ClearedOnetimeQuests[QuestID / 8] >> (QuestID % 8)) & 1;
}

void MyQuestInfo::SetOnetimeQuestBits(const BYTE* Bits)
{
    if (Bits)
        std::copy_n(Bits, OnetimeQuestBytes, ClearedOnetimeQuests);
}

// A non-negative value is a last step (3 gives 1, 2, 3); a negative one is a bit mask (0x80000005
// gives 1, 3).
void ConvertQuestLevelFlagToLevelList(TArray<INT>& Levels, INT StepValue)
{
    if (StepValue >= 0)
    {
        for (INT Step = 1; Step <= StepValue && Step <= 31; ++Step)
            Levels.AddItem(Step);
        return;
    }
    for (INT Bit = 0; Bit <= 30; ++Bit)
    {
        if (StepValue & (1 << Bit))
            Levels.AddItem(Bit + 1);
    }
}
