// The UI events of the contents receivers: the arena and match groups, the olympiad and heroes,
// the manor, the event match, castles, fortresses, agits and sieges, raids, factions and the
// monster book, cursed weapons, the Seal Contest and the item auction, and the small contents:
// team matches, the dominion war, the curious house, token events, the training room, vitality,
// statistics, dynamic contents and elemental spirits.
#pragma once

#include "Core.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <initializer_list>
#include <utility>

// Arena and match groups (Flash object events, but the NPC viewport pages).
inline constexpr INT MatchGroupEvent = 8200;
inline constexpr INT MatchGroupAskEvent = 8210;
inline constexpr INT MatchGroupWithdrawEvent = 8220;
inline constexpr INT MatchGroupOustEvent = 8230;
inline constexpr INT ArenaRequestMatchEvent = 8300;
inline constexpr INT ArenaCompleteMatchEvent = 8310;
inline constexpr INT ArenaConfirmMatchEvent = 8320;
inline constexpr INT ArenaCancelMatchEvent = 8330;
inline constexpr INT ArenaStartChooseClassEvent = 8340;
inline constexpr INT ArenaChangeClassEvent = 8350;
inline constexpr INT ArenaConfirmClassEvent = 8360;
inline constexpr INT ArenaStartBattleReadyEvent = 8370;
inline constexpr INT ArenaBattleReadyEvent = 8380;
inline constexpr INT ArenaBattleResultEvent = 8400;
inline constexpr INT ArenaBattleRewardsEvent = 8401;
inline constexpr INT ArenaBattleUsersEvent = 8402;
inline constexpr INT ArenaExitEvent = 8410;
inline constexpr INT ArenaClosingEvent = 8420;
inline constexpr INT ArenaClosedEvent = 8430;
inline constexpr INT ArenaDashboardEvent = 8500;
inline constexpr INT ArenaEquipSlotEvent = 8510;
inline constexpr INT ArenaKillInfoEvent = 8520;
inline constexpr INT ArenaCustomNotificationEvent = 8600;
inline constexpr INT ArenaEnemyPartyLocationEvent = 8610;
inline constexpr INT ArenaRankAllEvent = 8650;
inline constexpr INT ArenaMyRankEvent = 8660;
inline constexpr INT NpcViewportHtmlEvent = 8700;
inline constexpr INT NpcViewportCloseEvent = 8701;
// The arena states that the receivers set: closed, in battle, watching.
inline constexpr INT ArenaStateClosed = 0;
inline constexpr INT ArenaStateBattle = 5;
inline constexpr INT ArenaStateObserver = 7;
// The answer to a match-group invitation that the console sends by itself.
inline constexpr INT MatchGroupAutoRefusal = 2;

// Olympiad and heroes.
inline constexpr INT HeroListEvent = 880;
inline constexpr INT OlympiadPlayerNumEvent = 900;
inline constexpr INT OlympiadMatchEndEvent = 910;
inline constexpr INT OlympiadUserInfoEvent = 920;
inline constexpr INT OlympiadSpelledInfoEvent = 940;
inline constexpr INT RecStateOnEvent = 5020;
inline constexpr INT RecStateOffEvent = 5021;
inline constexpr INT OlympiadGameListEvent = 5080;
inline constexpr INT OlympiadResultEvent = 5081;

// Manor.
inline constexpr INT ManorSeedInfoEvent = 2650;
inline constexpr INT ManorSeedEntryEvent = 2651;
inline constexpr INT ManorCropInfoEvent = 2652;
inline constexpr INT ManorCropEntryEvent = 2653;
inline constexpr INT ManorDefaultInfoEvent = 2654;
inline constexpr INT ManorDefaultEntryEvent = 2655;
inline constexpr INT ManorSeedSettingEvent = 2656;
inline constexpr INT ManorSeedSettingEntryEvent = 2657;
inline constexpr INT ManorSeedSettingEndEvent = 2658;
inline constexpr INT ManorCropSettingEvent = 2665;
inline constexpr INT ManorCropSettingEntryEvent = 2666;
inline constexpr INT ManorCropSettingEndEvent = 2667;
inline constexpr INT ManorSellCropListEvent = 2640;
inline constexpr INT ManorSellCropEntryEvent = 2645;
inline constexpr INT ManorProcureDetailEvent = 2647;
inline constexpr INT ManorProcureDetailEntryEvent = 2648;

// Event match.
inline constexpr INT EventMatchGMTestEvent = 2180;
inline constexpr INT EventMatchCreateEvent = 2190;
inline constexpr INT EventMatchManageEvent = 2210;
inline constexpr INT EventMatchManageAddMemberEvent = 2211;
inline constexpr INT EventMatchObserverEvent = 2220;
inline constexpr INT EventMatchObserverStartEvent = 2230;
inline constexpr INT EventMatchScoreEvent = 2240;
inline constexpr INT EventMatchTeamInfoEvent = 2250;
inline constexpr INT EventMatchUserInfoEvent = 2260;
inline constexpr INT EventMatchMessageEvent = 2270;

// Castles, fortresses, agits and sieges.
inline constexpr INT CastleSiegeInfoEvent = 1450;
inline constexpr INT CastleSiegeListStartEvent = 1460;
inline constexpr INT CastleSiegeListItemEvent = 1470;
inline constexpr INT CastleSiegeListEndEvent = 1480;
inline constexpr INT CastleSiegeTimeEvent = 1490;
inline constexpr INT ShowCastleInfoEvent = 3140;
inline constexpr INT CastleInfoEvent = 3150;
inline constexpr INT ShowFortressInfoEvent = 3160;
inline constexpr INT FortressInfoEvent = 3170;
inline constexpr INT ShowAgitInfoEvent = 3180;
inline constexpr INT AgitInfoEvent = 3190;
inline constexpr INT FortressSiegeInfoEvent = 3200;
inline constexpr INT FortressMapInfoEvent = 3201;
inline constexpr INT FortressBarrackEvent = 3202;
inline constexpr INT PVPMatchRecordEvent = 3370;
inline constexpr INT PVPMatchUserInfoEvent = 3380;
inline constexpr INT PVPMatchUserDieEvent = 3390;
inline constexpr INT CastleWarSeasonResultEvent = 10070;
inline constexpr INT CastleWarSeasonRewardEvent = 10071;
inline constexpr INT AgitSiegeInfoEvent = 10180;
// The two castle siege lists, by their "Type".
inline constexpr INT CastleSiegeAttackerList = 0;
inline constexpr INT CastleSiegeDefenderList = 1;

// Raids, factions, the monster book and small event notices.
inline constexpr INT XMasSealEvent = 3330;
inline constexpr INT FactionInfoEvent = 10080;
inline constexpr INT AIContentEvent = 10130;
inline constexpr INT GotoWorldRaidServerEvent = 10140;
inline constexpr INT MonsterBookUpdateStartEvent = 10150;
inline constexpr INT MonsterBookUpdateEvent = 10151;
inline constexpr INT MonsterBookUpdateEndEvent = 10152;
inline constexpr INT MonsterBookRewardIconEvent = 10160;
inline constexpr INT MonsterBookOpenResultEvent = 10161;
inline constexpr INT MonsterBookCloseForceEvent = 10162;
inline constexpr INT FactionRewardIconEvent = 10170;
inline constexpr INT FactionLevelUpEvent = 10171;
inline constexpr INT RaidBossSpawnInfoEvent = 10181;
inline constexpr INT RaidServerInfoEvent = 10182;
inline constexpr INT DuzaroEventStepEvent = 10200;
inline constexpr INT DuzaroEventPointEvent = 10210;

// Cursed weapons, the Seal Contest and the item auction.
inline constexpr INT SSQStatusEvent = 740;
inline constexpr INT SSQMainEventEvent = 750;
inline constexpr INT SSQSealStatusEvent = 760;
inline constexpr INT SSQPreStatusEvent = 770;
inline constexpr INT CursedWeaponListEvent = 1850;
inline constexpr INT CursedWeaponLocationEvent = 1860;
inline constexpr INT ItemAuctionInfoEvent = 3050;
inline constexpr INT ItemAuctionNextInfoEvent = 3051;
inline constexpr INT ItemAuctionNoNextEvent = 3052;
inline constexpr INT ItemAuctionBiddingEvent = 3053;
inline constexpr INT ItemAuctionStatusEvent = 10183;

// Byte-wide and 16-bit server values that come in 32-bit arguments: the sign-extended low byte or
// half.
inline INT LowSignedByte(INT Value)
{
    return static_cast<signed char>(Value);
}
inline INT LowSigned16(INT Value)
{
    return static_cast<SWORD>(Value);
}

// Raises the event with int keys in the order given.
inline void RaiseIntKeysEvent(INT EventID, std::initializer_list<std::pair<const TCHAR*, INT>> Keys)
{
    NCParam Param;
    for (const auto& [Key, Value] : Keys)
        Param.AddParam(Key, Value);
    ExecuteUIEvent(EventID, Param.GetText());
}

// The team matches: the cleft and the block game.
inline constexpr INT CleftListInfoEvent = 3690;
inline constexpr INT CleftListStartEvent = 3700;
inline constexpr INT CleftListAddEvent = 3710;
inline constexpr INT CleftListRemoveEvent = 3720;
inline constexpr INT CleftListCloseEvent = 3730;
inline constexpr INT CleftStateTeamEvent = 3740;
inline constexpr INT CleftStatePlayerEvent = 3750;
inline constexpr INT CleftStateResultEvent = 3760;
inline constexpr INT BlockGameRemainTimeEvent = 3820;
inline constexpr INT BlockGameListStartEvent = 3830;
inline constexpr INT BlockGameListAddEvent = 3840;
inline constexpr INT BlockGameListRemoveEvent = 3850;
inline constexpr INT BlockGameListCloseEvent = 3860;
inline constexpr INT BlockGameListVoteEvent = 3870;
inline constexpr INT BlockGameListTimeUpsetEvent = 3880;
inline constexpr INT BlockGameStateTeamEvent = 3890;
inline constexpr INT BlockGameStatePlayerEvent = 3900;
inline constexpr INT BlockGameStateResultEvent = 3910;

// The Darede cube record board, the AI timer event and the dominion war.
inline constexpr INT DaredeCubeRecordBeginEvent = 3470;
inline constexpr INT DaredeCubeRecordItemEvent = 3480;
inline constexpr INT DaredeCubeRecordEndEvent = 3490;
inline constexpr INT DaredeCubeRecordMyItemEvent = 3500;
inline constexpr INT DaredeCubeRecordRetireEvent = 3501;
inline constexpr INT AITimerEvent = 3550;
inline constexpr INT DominionWarJoinListStartEvent = 3570;
inline constexpr INT DominionWarJoinListEnemyEvent = 3571;
inline constexpr INT DominionWarJoinListEndEvent = 3572;
inline constexpr INT DominionInfoCntEvent = 3590;
inline constexpr INT DominionInfoEvent = 3600;
inline constexpr INT DominionsOwnPosEvent = 3610;
inline constexpr INT DominionWarChannelSetEvent = 3620;
inline constexpr INT DominionWarStartEvent = 3630;
inline constexpr INT DominionWarEndEvent = 3640;

// The curious house and the token events (Flash object events).
inline constexpr INT CuriousHouseStateEvent = 9310;
inline constexpr INT CuriousHouseEnterEvent = 9320;
inline constexpr INT CuriousHouseLeaveEvent = 9330;
inline constexpr INT CuriousHouseMemberListStartEvent = 9340;
inline constexpr INT CuriousHouseMemberListEvent = 9341;
inline constexpr INT CuriousHouseMemberListEndEvent = 9342;
inline constexpr INT CuriousHouseMemberUpdateEvent = 9350;
inline constexpr INT CuriousHouseRemainTimeEvent = 9360;
inline constexpr INT CuriousHouseResultIsVictoryEvent = 9370;
inline constexpr INT CuriousHouseResultStartEvent = 9380;
inline constexpr INT CuriousHouseResultEvent = 9381;
inline constexpr INT CuriousHouseResultEndEvent = 9382;
inline constexpr INT CuriousHouseObserveListStartEvent = 9390;
inline constexpr INT CuriousHouseObserveListEvent = 9391;
inline constexpr INT CuriousHouseObserveListEndEvent = 9392;
inline constexpr INT CuriousHouseObserverModeEvent = 9400;
inline constexpr INT CuriousHouseObserverEndEvent = 9401;
inline constexpr INT EventRozevStateEvent = 9430;
inline constexpr INT EventRozevJackpotEvent = 9431;
inline constexpr INT EventZazavarStateEvent = 9433;
inline constexpr INT EventZazavarJackpotEvent = 9434;
// The buffs that mark a player done with a token event.
inline constexpr INT EventRozevBuffID = 9705;
inline constexpr INT EventZazavarBuffID = 39171;

// Small contents: PC cafe points, the compass zone, the boss record, vitality, the seed map, the
// Halloween event, in-zone waiting times, the wish card, the lucky game and the training room.
inline constexpr INT CompassZoneCodeEvent = 110;
inline constexpr INT BossRecordEvent = 120;
inline constexpr INT AdventurerGuideBookEvent = 130;
inline constexpr INT PCCafePointInfoEvent = 1910;
inline constexpr INT BirthdayItemAlarmEvent = 3560;
inline constexpr INT VitalityPointInfoEvent = 4100;
inline constexpr INT VitalityEffectInfoEvent = 4110;
inline constexpr INT VitalityEffectInfoFlaggedEvent = 4111;
inline constexpr INT LoginVitalityEffectInfoEvent = 4120;
inline constexpr INT SeedMapInfoEvent = 4200;
inline constexpr INT InzoneWaitingInfoEvent = 5860;
inline constexpr INT HalloweenEventEvent = 9101;
inline constexpr INT HalloweenRankerListEvent = 9102;
inline constexpr INT HalloweenMyRankerListEvent = 9103;
inline constexpr INT XMasWishCardEvent = 9650;
inline constexpr INT LuckyGameStartEvent = 10022;
inline constexpr INT LuckyGameBettingResultEvent = 10023;
inline constexpr INT TrainingRoomStartEvent = 10031;
inline constexpr INT TrainingRoomMaxTimeEvent = 10034;
// The Halloween event whose ranker lists the window shows.
inline constexpr INT HalloweenEventID = 20091031;

// Statistics.
inline constexpr INT StatisticWndShowEvent = 5590;
inline constexpr INT StatisticHotLinkEvent = 5591;
inline constexpr INT StatisticWorldRecordEvent = 5594;
inline constexpr INT StatisticUserRecordEvent = 5595;

// Dynamic contents: campaigns and zone quests.
inline constexpr INT CampaignStartEvent = 5210;
inline constexpr INT ZoneQuestStartEvent = 5220;
inline constexpr INT CampaignProgressEvent = 5230;
inline constexpr INT ZoneQuestProgressEvent = 5240;
inline constexpr INT CampaignFinishEvent = 5250;
inline constexpr INT ZoneQuestFinishEvent = 5260;
inline constexpr INT CampaignRewardStartEvent = 5270;
inline constexpr INT ZoneQuestRewardStartEvent = 5280;
inline constexpr INT CampaignResultEvent = 5301;
inline constexpr INT ZoneQuestResultEvent = 5302;
// Event campaigns and the account premium level.
inline constexpr INT AccountPremiumLevelEvent = 3028;
inline constexpr INT EventCampaignStartEvent = 9500;
inline constexpr INT EventCampaignProgressEvent = 9510;
inline constexpr INT EventCampaignFinishEvent = 9520;
inline constexpr INT EventCampaignResultEvent = 9530;

// Elemental spirits (Flash object events).
inline constexpr INT ElementalSpiritInfoEvent = 10860;
inline constexpr INT ElementalSpiritExtractInfoEvent = 10870;
inline constexpr INT ElementalSpiritEvolutionInfoEvent = 10880;
inline constexpr INT ElementalSpiritEvolutionEvent = 10890;
inline constexpr INT ElementalSpiritSetTalentEvent = 10900;
inline constexpr INT ElementalSpiritAbsorbInfoEvent = 10910;
inline constexpr INT ElementalSpiritAbsorbEvent = 10920;
