// NMagicSkillDataManager: the UI-side skill data, a process-wide singleton. Every frame it applies
// a changed skill condition set; the conditions come with the skill handlers.
#pragma once

#include "Core.h"

class NMagicSkillDataManager : public TSingleton<NMagicSkillDataManager>
{
public:
    // Applies the condition set when it has changed; nothing can change it yet.
    void ApplyCondition() {}
    // Forgets the cached skill conditions (after a language change); none are cached yet.
    void ResetCache() {}
};
