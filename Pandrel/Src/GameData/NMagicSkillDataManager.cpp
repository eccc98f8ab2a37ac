#include "GameData/NMagicSkillDataManager.h"

#include "GameData.h"
#include "MagicSkillData.h"

const FQvMagicSkillData* NMagicSkillDataManager::GetMagicSkillData(INT SkillID, INT Level, INT SubLevel) const
{
    return GQvGameData ? GQvGameData->GetMagicSkillData(SkillID, Level, SubLevel) : nullptr;
}

const TCHAR* NMagicSkillDataManager::GetMSIcon(INT SkillID, INT Level, INT SubLevel) const
{
    const FQvMagicSkillData* Skill = GetMagicSkillData(SkillID, Level, SubLevel);
    return Skill && !Skill->TexName.IsEmpty() ? *Skill->TexName : nullptr;
}
