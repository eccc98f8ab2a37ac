/*
 * Defines the skill structures' special members as memberwise defaults; FToppingSkillExtraInfo has
 * just its constructor and assignment here.
 */
#include "Binding/ScriptStructsSkill.h"

FSkillInfo::FSkillInfo() = default;
FSkillInfo::FSkillInfo(const FSkillInfo&) = default;
FSkillInfo& FSkillInfo::operator=(const FSkillInfo&) = default;
FSkillInfo::~FSkillInfo() = default;

FToppingSkillExtraInfo::FToppingSkillExtraInfo() = default;
FToppingSkillExtraInfo& FToppingSkillExtraInfo::operator=(const FToppingSkillExtraInfo&) = default;
