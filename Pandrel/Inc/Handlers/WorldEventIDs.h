// The UI events of the world object, pet, summon, quest, airship and sheathing receivers, of the
// radar and map, of fishing and of the viewers.
#pragma once

#include "Core.h"

inline constexpr INT PetStatusInfoEvent = 250;
inline constexpr INT SummonStatusInfoEvent = 251;
inline constexpr INT ShowPetStatusEvent = 1010;
inline constexpr INT ShowPetNameBtnEvent = 1020;
inline constexpr INT ShowPetPartyEvent = 1040;
inline constexpr INT ShowSummonStatusEvent = 1090;
inline constexpr INT ShowSummonPartyEvent = 1100;
inline constexpr INT SummonRemainTimeEvent = 1120;
inline constexpr INT HidePetEvent = 1130;
inline constexpr INT HideSummonEvent = 1131;
inline constexpr INT SummonDeletedEvent = 1132;
inline constexpr INT NicknameColorEvent = 3440;
inline constexpr INT FlightTransformEvent = 3800;
inline constexpr INT QuestListStartEvent = 700;
inline constexpr INT QuestListStepEvent = 710;
inline constexpr INT QuestListEndEvent = 720;
inline constexpr INT QuestMarkEvent = 1520;
inline constexpr INT StartableQuestListEvent = 2840;
inline constexpr INT StartableQuestEvent = 2850;
inline constexpr INT ExpandQuestAlarmEvent = 4930;
inline constexpr INT ExpandQuestAlarmSub1Event = 4931;
inline constexpr INT ExpandQuestAlarmSub2Event = 4932;
inline constexpr INT AirShipUpdateEvent = 3530;
inline constexpr INT AirShipStateEvent = 3540;
inline constexpr INT AirShipAltitudeEvent = 3541;
inline constexpr INT AirShipTeleportHeaderEvent = 3542;
inline constexpr INT AirShipTeleportEvent = 3543;
inline constexpr INT SheathingSettingsEvent = 5170;
// Radar marks of the radar (1730 to 1750) and of the minimap (1790 to 1810): a mark shown, a
// mark deleted, the marks cleared.
inline constexpr INT RadarMarkEvent = 1730;
inline constexpr INT RadarDeleteMarkEvent = 1740;
inline constexpr INT RadarClearMarksEvent = 1750;
inline constexpr INT MinimapMarkEvent = 1790;
inline constexpr INT MinimapDeleteMarkEvent = 1800;
inline constexpr INT MinimapClearMarksEvent = 1810;
inline constexpr INT ShowTownMapEvent = 1770;
inline constexpr INT ShowMinimapEvent = 1780;
inline constexpr INT ChangeMapEvent = 1840;
inline constexpr INT ObserverModeOnEvent = 2450;
inline constexpr INT ObserverModeOffEvent = 2460;
inline constexpr INT ReplayQuitEvent = 310;
inline constexpr INT PawnViewerItemEvent = 4300;
inline constexpr INT PathMapMessageEvent = 10010;
// Flash events of fishing.
inline constexpr INT FishingStartedEvent = 2471;
inline constexpr INT FishingEndedEvent = 2481;
inline constexpr INT AutoFishAvailableEvent = 2490;
inline constexpr INT FlyMoveMarkFocusEvent = 9230;
inline constexpr INT FlyMoveStartEvent = 9231;

// Servant kinds as the engine passes them.
inline constexpr INT ServantSummon = 1;
inline constexpr INT ServantPet = 2;
// The console sound of a closing pet or summon window.
inline constexpr INT PetWindowCloseSound = 6;
