/*
 * Records a requested skill effect as a line of text in Calls, writing 0 for a null caster or
 * target.
 */
#include "SkillEffect.h"

#include "UserRecord.h"

void UQvSkillEffect::TransientEffect(APawn* Caster, APawn* Target, INT SkillID, INT Level, INT SubLevel)
{
    Calls.AddItem(FString::Printf(TEXT("TransientEffect %d %d %d %d %d"), Caster ? Caster->ObjectID : 0,
                                  Target ? Target->ObjectID : 0, SkillID, Level, SubLevel));
}
