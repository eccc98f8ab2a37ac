// NMagicSkillDataManager: the UI-side skill data, a process-wide singleton. Every frame it applies
// a changed skill condition set; the conditions come with the skill handlers.
#pragma once

#include "Core.h"

struct FQvMagicSkillData;

class NMagicSkillDataManager : public TSingleton<NMagicSkillDataManager>
{
public:
    // Applies the condition set when it has changed; nothing can change it yet.
    void ApplyCondition() {}
    // Forgets the cached skill conditions (after a language change); none are cached yet.
    void ResetCache() {}

    // The game data's row of the skill at that level and sub-level, or null.
    const FQvMagicSkillData* GetMagicSkillData(INT SkillID, INT Level, INT SubLevel) const;
    // The skill's icon texture name; null when the game data has no such skill or it names none.
    const TCHAR* GetMSIcon(INT SkillID, INT Level, INT SubLevel) const;
    // The client keeps no ultimate skill levels: 0 for every skill.
    INT GetMSUltimateSkillLevel(INT, INT, INT) const { return 0; }
};
