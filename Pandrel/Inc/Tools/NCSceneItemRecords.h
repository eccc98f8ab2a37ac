// The five groups of settings of a cut-scene step: its camera, screen and music settings and one
// NPC or player-character action. Init puts a record in its default state; assignment copies
// every member.
#pragma once

#include "Core.h"

struct NCSceneCameraItem
{
    // 0 SpecialView, 1 FixedCamera, 2 FreeCamera.
    INT UseCamera = 0;
    INT TargetIndex = 0, Dist = 0, Yaw = 0, Pitch = 0, Time = 0, Duration = 0, RelYaw = 0, RelPitch = 0, RelRoll = 0;
    INT Wide = 0, RelAngle = 0, ImmTarget = 0;
    FLOAT Fov = 0.f;

    void Init() { *this = NCSceneCameraItem(); }
};

struct NCSceneScreenItem
{
    // 0 None, 1 ScreenFade, 2 ScreenMessage, 3 SlideStart, 4 SlideChange, 5 SlideMove, 6 SlideEnd,
    // 7 PostEffect.
    INT ScreenType = 0;
    // 0 None, 1 AnimNotify, 2 SpawnedPawn.
    INT DelayedFadeType = 0;
    FLOAT FadeOutDuration = 0.f, FadeInDuration = 0.f, BlackOutDuration = 0.f;
    FColor Color;
    // 0 UpperLeft to 8 LowerRight, 9 BottomCenter.
    INT WindowType = 0;
    // 0, 1, 11, 12 or 13.
    INT AnimationType = 0;
    INT FontType = 0, BackgroundType = 0, MsgNo = 0;
    FString MsgText;
    // 0 Alpha, 1 Left, 2 Right, 3 Up, 4 Down.
    INT SlideDirection = 0;
    INT SlidingTime = 0;
    FString SlideTexName;
    INT SlideTexUSize = 0, SlideTexVSize = 0, SlideMoveRatio = 0, SlideWndRatio = 0, PostEffectID = 0;

    // Every number to zero; the texts stay.
    void Init();
};

struct NCSceneMusicItem
{
    INT UseMusic = 0;
    FString MusicName;
    INT Volume = 0;
    INT StopMapMusic = 0, StopMapSoundFx = 0, StopMapAmbient = 0;
    INT FadeInTime = 0, FadeOutTime = 0;
    INT IsSound = 0, IsVoice = 0;

    // Every number and switch to zero; the name stays.
    void Init();
};

struct NCSceneNpcItem
{
    FString NpcDesc;
    // 0 Spawn, 1 Despawn, 2 Move, 3 UseSkill, 4 PlayAnimation, 5 AirshipSpawn, 6 AirshipMove,
    // 7 Abnormal, 8 EffectSpawn.
    INT NpcItemType = 0;
    INT NpcID = 0, Index = 0, TargetIndex = 0;
    INT LocX = 0, LocY = 0, LocZ = 0;
    INT Yaw = 0, SkillID = 0;
    FString AnimName;
    INT IsFly = 0, IsRun = 0, IsLoop = 0, ImmInsight = 0;

    // Every number and switch to zero; the texts stay.
    void Init();
};

struct NCScenePcItem
{
    static constexpr INT ItemSlotCount = 44;
    // The named equipment slots.
    static constexpr INT ItemGloves = 32, ItemChest = 33, ItemLegs = 34, ItemFeets = 35, ItemCloak = 36,
                         ItemHairAcce1 = 37, ItemHairAcce2 = 38, ItemRHand = 39, ItemLHand = 40;

    NCScenePcItem() { Init(); }

    FString PcDesc;
    // 0 Spawn, 1 Despawn, 2 Teleport, 3 SelectTarget, 4 EquipItem, 5 Move, 6 Attack, 7 UseSkill,
    // 8 PlayAnim, 9 Abnormal, 10 SpawnEffect, 11 TeleportToOrigin, 12 Self.
    INT PcItemType = 0;
    INT Index = 0, TargetIndex = 0;
    INT IsSelfPawn = 0;
    // 0 Human, 1 Elf, 2 DarkElf, 3 Orc, 4 Dwarf, 5 Vaskar, 6 Zuroded.
    INT Race = 0;
    INT IsMage = 0;
    // 0 Male, 1 Female.
    INT Sex = 0;
    INT LocX = 0, LocY = 0, LocZ = 0;
    INT Yaw = 0, SkillID = 0;
    FString AnimName;
    // 0 None, 1 ImperialCrusader, 2 DraconicLeather, 3 MajorArcana, 4 Dynasty, 5 Vesper, 6 VesperNoble.
    INT SetItemName = 0;
    // 0 Heavy, 1 Light, 2 Robe.
    INT SetItemType = 0;
    // Item ids by slot, -1 for an empty slot.
    INT Items[ItemSlotCount];
    INT IsRun = 0, IsLoop = 0, UseSpirit = 0, ImmInsight = 0;

    // Every number and switch to zero and every slot empty; the texts stay.
    void Init();
};
