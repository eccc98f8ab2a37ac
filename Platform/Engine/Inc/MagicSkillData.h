// FQvMagicSkillData: the game data's row of one skill at one level and sub-level, as the UI
// reads it. Its text makers compose the skill's texts; the stand-in keeps them ready-made.
// MagicSkillUniqueKey names a skill at a level and sub-level; FQvMSConditionData is what a skill
// needs before it can be used.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Malloc.h"
#include "String.h"

struct MagicSkillUniqueKey
{
    INT SkillID = 0;
    WORD Level = 0;
    WORD SubLevel = 0;

    bool operator==(const MagicSkillUniqueKey&) const = default;
    // A key found (a buff, a learned skill) covers a required one of the same skill at that level
    // and sub-level or above.
    UBOOL Covers(const MagicSkillUniqueKey& Required) const
    {
        return SkillID == Required.SkillID && Level >= Required.Level && SubLevel >= Required.SubLevel;
    }
};

inline DWORD GetTypeHash(const MagicSkillUniqueKey& Key)
{
    return static_cast<DWORD>(Key.SkillID) * 31u + (static_cast<DWORD>(Key.Level) << 16) + Key.SubLevel;
}

// What a skill needs: a stat of the caster or target above or below a share, an equipped item,
// its costs and status effects on the caster or target.
struct FQvMSConditionData
{
    DECLARE_GMALLOC_NEW

    // 0 none; 1 to 3 the caster's HP, MP or CP; 4 to 6 the target's.
    BYTE StatKind = 0;
    // The share in percent, and 0 for "below it", anything else for "at or above it".
    BYTE StatPercent = 0;
    BYTE StatMode = 0;
    // 0 none; 1 an item in the second hand's slot; 2 a weapon of one of the types.
    BYTE EquipKind = 0;
    TArray<BYTE> WeaponTypes;
    WORD HpCost = 0;
    WORD FixedMpCost = 0;
    WORD ScaledMpCost = 0;
    WORD ItemCost = 0;
    // 0 when the skill uses up no item.
    INT ItemCostClassID = 0;
    // One of each list is enough; an empty list needs nothing.
    TArray<MagicSkillUniqueKey> CasterEffects;
    TArray<MagicSkillUniqueKey> TargetEffects;
};

// A row of the game database's table "MSAffectData": the area of a skill aimed at the ground at
// one level ("skill_id", "skill_level"), the decal that marks it ("decal") and its size
// ("affect_range").
struct FQvMSAffectData
{
    INT SkillID = 0;
    INT SkillLevel = 0;
    FString Decal;
    INT AffectRange = 0;
};

struct CORE_API FQvMagicSkillData
{
    DECLARE_GMALLOC_NEW

    const TCHAR* GetName() const { return *Name; }
    // Each appends its text to Out.
    void MakeDescription(FString& Out) const { Out += Description; }
    void MakeEnchantName(FString& Out) const { Out += EnchantName; }
    void MakeEnchantDescription(FString& Out) const { Out += EnchantDescription; }

    WORD SkillID = 0;
    BYTE SkillLevel = 0;
    WORD SkillSubLevel = 0;
    BYTE OperateType = 0;
    SWORD MpConsume = 0;
    SWORD HpConsume = 0;
    INT CastRange = 0;
    BYTE CastStyle = 0;
    FLOAT HitTime = 0.f;
    FLOAT CoolTime = 0.f;
    FLOAT ReuseDelay = 0.f;
    BYTE IsMagic = 0;
    BYTE IsDouble = 0;
    // Empty when the skill has none.
    FString AnimName;
    // The name of the skill's visual effect; empty when it has none.
    FString VisualEffect;
    FString SkillPresetName;
    FString TexName;
    FString IconPanel;
    BYTE IconType = 0;
    BYTE Debuff = 0;
    BYTE EnchantSkillLevel = 0;
    FString EnchantIcon;
    int8_t RumbleSelf = 0;
    int8_t RumbleTarget = 0;
    BYTE MagicType = 0;
    // The attribute (1 earth to 6 unholy) of a toggle skill that mixes magic attributes; 0 for
    // every other skill.
    BYTE MixMagicAttribute = 0;
    UBOOL IsMixMagicToggle() const { return MixMagicAttribute != 0; }
    // The skill becomes another with the magic attribute state (its icon shows the state).
    BYTE bMagicToChangeByAttribute = 0;
    UBOOL IsMagicToChangeByAttribute() const { return bMagicToChangeByAttribute != 0; }

    // The skill's target type (12, 23 and 25 aim at a spot on the ground).
    BYTE TargetType = 0;
    // A skill that stands in for another while a status effect lasts.
    UBOOL bAlterSkill = 0;
    UBOOL IsMagicAlterSkill() const { return bAlterSkill; }
    // Whether the cast can be resisted (the target window marks it).
    UBOOL bResistCast = 0;
    UBOOL IsResistCast() const { return bResistCast; }
    FString Name;
    FString Description;
    FString EnchantName;
    FString EnchantDescription;
    // The skill whose use this one reports as its own (a skill a macro names may be used as another).
    WORD RelatedSkillID = 0;
};
