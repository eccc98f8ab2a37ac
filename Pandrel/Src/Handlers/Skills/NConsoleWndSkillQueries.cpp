// NConsoleWnd: the console's queries of the player's skills, its door to the skill data cache,
// and the ground areas of skills in the game database.
#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "GameData/NCDataManager.h"
#include "GameData/NMagicSkillDataManager.h"

namespace
{
// The level whose area rows aim a skill.
constexpr INT AreaSkillLevel = 1;

// The queries below dereference the result directly, so the manager has to exist whenever one of
// them runs.
NMagicSkillDataManager* Skills()
{
    return NMagicSkillDataManager::GetObj();
}

// Level and sublevel are narrowed to 16 bits, so callers must pass values from 0 to 65535; a
// larger one would wrap and name another level.
MagicSkillUniqueKey Key(INT SkillID, INT Level, INT SubLevel)
{
    return {SkillID, static_cast<WORD>(Level), static_cast<WORD>(SubLevel)};
}
}

// Walks the active buffs held by the data manager and stops at the first with this skill's class
// id. The level plays no part, and without a data manager the skill counts as off.
INT NConsoleWnd::IsToggleOn(INT SkillID)
{
    if (!m_pDataManager)
        return 0;
    for (INT Index = 0; Index < m_pDataManager->BuffGetCount(); ++Index)
    {
        if (m_pDataManager->BuffGetClassID(Index) == SkillID)
            return 1;
    }
    return 0;
}

const TCHAR* NConsoleWnd::GetMSName(INT SkillID, INT Level, INT SubLevel)
{
    return Skills()->GetMSName(Key(SkillID, Level, SubLevel));
}

INT NConsoleWnd::GetDeBuffType(INT SkillID, INT Level, INT SubLevel)
{
    return Skills()->GetDeBuffType(SkillID, Level, SubLevel);
}

const TCHAR* NConsoleWnd::GetMSIcon(INT SkillID, INT Level, INT SubLevel)
{
    return Skills()->GetMSIcon(SkillID, Level, SubLevel);
}

void NConsoleWnd::MakeMSItemDescription(INT SkillID, INT Level, INT SubLevel, FString& Out)
{
    Skills()->MakeMSItemDescription(Key(SkillID, Level, SubLevel), Out);
}

UBOOL NConsoleWnd::IsSongDance(INT SkillID, INT Level, INT SubLevel)
{
    return Skills()->IsSongDance(SkillID, Level, SubLevel);
}

UBOOL NConsoleWnd::IsTriggerSkill(INT SkillID, INT Level, INT SubLevel)
{
    return Skills()->IsTriggerSkill(SkillID, Level, SubLevel);
}

UBOOL NConsoleWnd::IsToggleSkill(INT SkillID, INT Level, INT SubLevel)
{
    return Skills()->IsToggleSkill(SkillID, Level, SubLevel);
}

const TCHAR* NConsoleWnd::GetMSOperateType(INT SkillID, INT Level, INT SubLevel)
{
    return Skills()->GetMSOperateType(SkillID, Level, SubLevel);
}

INT NConsoleWnd::GetMSHpConsume(INT SkillID, INT Level, INT SubLevel)
{
    return Skills()->GetMSHpConsume(SkillID, Level, SubLevel);
}

INT NConsoleWnd::GetMSMpConsume(INT SkillID, INT Level, INT SubLevel)
{
    return Skills()->GetMSMpConsume(SkillID, Level, SubLevel);
}

INT NConsoleWnd::GetMSCastRange(INT SkillID, INT Level, INT SubLevel)
{
    return Skills()->GetMSCastRange(SkillID, Level, SubLevel);
}

INT NConsoleWnd::GetMSUltimateSkillLevel(INT SkillID, INT Level, INT SubLevel)
{
    return Skills()->GetMSUltimateSkillLevel(SkillID, Level, SubLevel);
}

// The level argument has no name because it is ignored: the rows are selected by skill id alone.
// Success does not mean the outputs were written. A skill with just a level 2 row returns 1 and
// leaves both untouched, so the caller must give them start values.
UBOOL NConsoleWnd::GetMSAffectData(INT SkillID, INT, FString& OutDecal, INT& OutAffectRange)
{
    if (!GQvGameData)
        return 0;
    TArray<FQvMSAffectData> Rows;
    GQvGameData->SelectMSAffectData(SkillID, Rows);
    // Any row of the skill counts as found; only the level-1 rows carry the ground area.
    for (const FQvMSAffectData& Row : Rows)
    {
        if (Row.SkillLevel != AreaSkillLevel)
            continue;
        // The loop does not stop here, so with several level 1 rows the last one decides both
        // outputs.
        OutDecal = Row.Decal;
        OutAffectRange = Row.AffectRange;
    }
    return Rows.Num() > 0;
}
