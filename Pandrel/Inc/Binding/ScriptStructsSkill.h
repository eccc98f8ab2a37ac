// Script structures of skills. The rules of script structures are those of ScriptStructsItem.h.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

// One skill as the game data describes it.
struct PANDREL_API FSkillInfo
{
    FSkillInfo();
    FSkillInfo(const FSkillInfo&);
    FSkillInfo& operator=(const FSkillInfo&);
    ~FSkillInfo();

    FString SkillName;
    FString SkillDesc;
    INT SkillID = 0;
    INT SkillLevel = 0;
    INT SkillSubLevel = 0;
    INT OperateType = 0;
    INT MpConsume = 0;
    INT HpConsume = 0;
    INT CastRange = 0;
    INT CastStyle = 0;
    FLOAT HitTime = 0.f;
    FLOAT CoolTime = 0.f;
    FLOAT ReuseDelay = 0.f;
    // Kept for the scripts; the conversion from the skill data leaves it alone.
    DWORD IsUsed : 1 = 0;
    DWORD FlagWordRest : 31 = 0;
    INT IsMagic = 0;
    INT IsDouble = 0;
    FString AnimName;
    FString SkillPresetName;
    FString TexName;
    FString IconPanel;
    INT IconType = 0;
    INT Debuff = 0;
    FString EnchantName;
    FString EnchantDesc;
    // 1 when the sub-level is not 0.
    INT Enchanted = 0;
    INT EnchantSkillLevel = 0;
    FString EnchantIcon;
    INT RumbleSelf = 0;
    INT RumbleTarget = 0;
    INT MagicType = 0;
};

// Extra data of a buff skill shown on a topping bar: the game-data row found by the three keys.
struct PANDREL_API FToppingSkillExtraInfo
{
    FToppingSkillExtraInfo();
    FToppingSkillExtraInfo(const FToppingSkillExtraInfo&) = default;
    FToppingSkillExtraInfo& operator=(const FToppingSkillExtraInfo&);

    INT Key1 = 0;
    INT Key2 = 0;
    INT Key3 = 0;
    INT ExtraValue = -1;
    DWORD bExtraFlag : 1 = 0;
    DWORD FlagWordRest : 31 = 0;
};
