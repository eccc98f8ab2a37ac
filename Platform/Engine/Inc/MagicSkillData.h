// FQvMagicSkillData: the game data's row of one skill at one level and sub-level, as the UI
// reads it. Its text makers compose the skill's texts; the stand-in keeps them ready-made.
#pragma once

#include "CoreTypes.h"
#include "Malloc.h"
#include "String.h"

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

    FString Name;
    FString Description;
    FString EnchantName;
    FString EnchantDescription;
};
