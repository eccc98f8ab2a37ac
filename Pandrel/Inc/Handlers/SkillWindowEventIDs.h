// The UI events of the dye, shot, combat, alter-skill, skill learning and class receivers.
#pragma once

#include "Core.h"

// Dyes (hennas): the shop lists, a dye's details, the player's own dyes and a game master's view.
inline constexpr INT HennaInfoEvent = 260;
inline constexpr INT HennaEquipListEvent = 1640;
inline constexpr INT HennaEquipInfoEvent = 1650;
inline constexpr INT HennaItemInfoEvent = 1660;
inline constexpr INT HennaUnequipListEvent = 1670;
inline constexpr INT HennaUnequipNoneEvent = 1671;
inline constexpr INT HennaUnequipInfoEvent = 1680;
inline constexpr INT HennaUnequipItemInfoEvent = 1690;
inline constexpr INT GMHennaSlotEvent = 2403;
inline constexpr INT GMHennaInfoEvent = 2404;
inline constexpr INT GMPremiumHennaEvent = 2405;
inline constexpr INT HennaSlotEvent = 2630;
inline constexpr INT PremiumHennaEvent = 2632;
inline constexpr INT PremiumHennaClearedEvent = 2633;
// Two window events the host raises.
inline constexpr INT ShowInventoryWndEvent = 2631;
inline constexpr INT HostWindowEvent3400 = 3400;

// Automatic shots.
inline constexpr INT SoulShotSlotEvent = 20180;
inline constexpr INT PetSummonShotEvent = 20181;
inline constexpr INT SoulShotWeaponEvent = 20182;

// Combat feedback.
inline constexpr INT RegenStatusEvent = 70;
inline constexpr INT AttackEvent = 280;
inline constexpr INT MagicSkillUseEvent = 290;

// Alter skills (Flash windows only).
inline constexpr INT ActivateAlterSkillEvent = 5130;
inline constexpr INT InactivateAlterSkillEvent = 5131;
inline constexpr INT UseActiveAlterSkillEvent = 5132;

// Skill learning and enchanting.
inline constexpr INT TrainListEvent = 2010;
inline constexpr INT TrainWndHiddenEvent = 2020;
inline constexpr INT AcquireSkillInfoEvent = 2030;
inline constexpr INT TrainInfoEvent = 2040;
inline constexpr INT TrainInfoHiddenEvent = 2050;
inline constexpr INT AcquireSkillItemEvent = 2051;
inline constexpr INT LearningTabBeginEvent = 2055;
inline constexpr INT LearningTabSkillEvent = 2056;
inline constexpr INT LearningTabEndEvent = 2057;
inline constexpr INT LearningDetailEvent = 2058;
inline constexpr INT LearningNewArrivalEvent = 2059;
inline constexpr INT SkillEnchantInfoEvent = 2064;
inline constexpr INT SkillEnchantSkillEvent = 2065;
inline constexpr INT SkillEnchantDetailEvent = 2067;
inline constexpr INT EnchantSkillResultEvent = 4600;

// Class change, abilities, subjobs and basic actions.
inline constexpr INT BasicActionListEvent = 1311;
inline constexpr INT NotifySubjobEvent = 5310;
inline constexpr INT CreatedSubjobEvent = 5311;
inline constexpr INT ChangedSubjobEvent = 5312;
inline constexpr INT CallToChangeClassEvent = 5470;
inline constexpr INT ChangeToAwakenedClassEvent = 5480;
inline constexpr INT AbilityListEvent = 9720;
inline constexpr INT AbilityEntryEvent = 9721;
inline constexpr INT ShowAbilityWndEvent = 9730;
inline constexpr INT CloseAbilityWndEvent = 9731;
