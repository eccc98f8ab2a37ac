// The UI events of the contents receivers: the arena and match groups, the olympiad and heroes,
// the manor, the event match, castles, fortresses, agits and sieges, raids, factions and the
// monster book, cursed weapons, the Seal Contest and the item auction.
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
