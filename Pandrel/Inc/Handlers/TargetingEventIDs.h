// The basic actions of the player and the UI events of the skill, status-effect and target
// handlers.
#pragma once

#include "Core.h"

// Basic actions the console handles itself; any other id goes to the server as an action.
enum EBasicAction : INT
{
    ACTION_Attack = 2,
    ACTION_Trade = 3,
    ACTION_NextTarget = 4,
    ACTION_PickUp = 5,
    ACTION_Assist = 6,
    ACTION_PartyInvite = 7,
    ACTION_LeaveParty = 8,
    ACTION_Dismiss = 9,
    ACTION_PartyMatching = 11,
    ACTION_TargetNearest = 18,
    ACTION_Recommend = 40,
    ACTION_ChangeLeader = 50,
    ACTION_Replay = 55,
    ACTION_CommandChannelInvite = 56,
    ACTION_MatchedStore = 57,
    ACTION_Duel = 58,
    ACTION_DuelSurrender = 59,
    ACTION_PartyDuel = 60,
    ACTION_Action63 = 63,
    ACTION_Action64 = 64,
    ACTION_ShowAllNames = 74,
    ACTION_FriendInvite = 76,
    ACTION_RenderDevice = 77,
    ACTION_PrevTarget = 92,
};

inline constexpr INT PartyMatchingEvent = 4870;
inline constexpr INT Action63Event = 3520;
inline constexpr INT Action64Event = 3451;

// Skills.
inline constexpr INT ShowSkillWndEvent = 1280;
inline constexpr INT RegisterSkillEvent = 1290;
inline constexpr INT SkillListEvent = 1291;
inline constexpr INT UltimateSkillPointEvent = 5150;
inline constexpr INT UseSkillGFxEvent = 6130;

// Status effects.
inline constexpr INT AbnormalStatusEvent = 950;
inline constexpr INT EtcStatusEvent = 960;
inline constexpr INT ShortStatusEvent = 970;
inline constexpr INT TargetAbnormalStatusEvent = 5120;

// The target window, the gauges (base id; base + 1 for the other kind of owner) and cast bars.
inline constexpr INT TargetLevelDiffEvent = 300;
inline constexpr INT MyTargetUpdateEvent = 980;
inline constexpr INT TargetSkillInfoEvent = 981;
inline constexpr INT TargetSkillCancelEvent = 982;
inline constexpr INT OwnSkillInfoEvent = 5330;
inline constexpr INT OwnSkillCancelEvent = 5340;
inline constexpr INT HPGaugeEvent = 190;
inline constexpr INT MaxHPGaugeEvent = 200;
inline constexpr INT MPGaugeEvent = 210;
inline constexpr INT MaxMPGaugeEvent = 220;
inline constexpr INT CPGaugeEvent = 230;
inline constexpr INT MaxCPGaugeEvent = 240;
