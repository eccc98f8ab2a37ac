// The numbers of the UI events the module raises (ExecuteUIEvent): the script UI registers for
// them by number, so each is fixed.
#pragma once

#include "CoreTypes.h"

// Game states and the console.
inline constexpr INT EnterGameEvent = 150;
inline constexpr INT LeaveGameEvent = 160;
inline constexpr INT LeavingGameEvent = 161;
inline constexpr INT ServerAgeLimitEvent = 170;
inline constexpr INT TypingKeyEvent = 570;
inline constexpr INT UIMessageEvent = 581;
inline constexpr INT JoypadEx1OnEvent = 590;
inline constexpr INT JoypadEx1OffEvent = 600;
inline constexpr INT JoypadEx2OnEvent = 610;
inline constexpr INT JoypadEx2OffEvent = 620;
inline constexpr INT JoypadStatusEvent = 660;
inline constexpr INT QuestOnEvent = 1820;
inline constexpr INT QuestOffEvent = 1830;
inline constexpr INT LanguageChangedEvent = 1900;
inline constexpr INT ResolutionChangedEvent = 2900;
inline constexpr INT UIEvent3340 = 3340;
inline constexpr INT GameStateChangedEvent = 3411;
inline constexpr INT EffectViewerEvent = 4881;
inline constexpr INT OlympiadObserverEvent = 5030;
inline constexpr INT VideoCaptureStartEvent = 5420;
inline constexpr INT VideoCaptureEndEvent = 5430;
inline constexpr INT VideoCaptureFailDiskSpaceEvent = 5440;
inline constexpr INT MovieStoppedEvent = 5624;
inline constexpr INT LoginScreenEvent = 5630;
inline constexpr INT LoginTypingKeyEvent = 5700;
inline constexpr INT FullScreenChangedEvent = 5871;

// Web pages: a page's "file" call, a page finished loading (its URL), a page's title changed.
inline constexpr INT WebFileCallBackEvent = 5740;
inline constexpr INT WebPageLoadedEvent = 5750;
inline constexpr INT WebTitleChangedEvent = 5751;
// The player entered or left a zone drawn in the single-mesh display mode.
inline constexpr INT SingleMeshZoneEnterEvent = 9540;
inline constexpr INT SingleMeshZoneLeaveEvent = 9541;
// An NPC's quest mark for the radar map (to the Flash UI).
inline constexpr INT RadarQuestMarkEvent = 6120;
// The radar window's background fade ended.
inline constexpr INT RadarFadeEndEvent = 80;
// The objects around the player, one event each, asked for by the radar map's script.
inline constexpr INT RadarObjectAroundEvent = 2970;
// The minimap: a zone map shown ("ZoneID" when opened by its town button), the world map shown,
// the game minute, the layers of the map shown or none, an arrow clicked, a travel click and a
// region marker clicked.
inline constexpr INT MinimapZoneMapShownEvent = 1870;
inline constexpr INT MinimapWorldMapShownEvent = 1880;
inline constexpr INT MinimapGameTimeEvent = 1890;
inline constexpr INT MinimapLayerEvent = 1891;
inline constexpr INT MinimapNoLayerEvent = 1892;
inline constexpr INT MinimapArrowClickEvent = 1893;
inline constexpr INT MinimapTravelEvent = 2980;
inline constexpr INT MinimapRegionClickEvent = 2990;
// Text pasted into the game window outside any edit box.
inline constexpr INT PastedTextEvent = 20;

// Windows, controls and the definition loader.
inline constexpr INT ChatWndResizedEvent = 555;
// Raised to the scripts (not to the Flash UI) when the loader's CreateWindows ends.
inline constexpr INT EndOfCreateWindowsEvent = 691;
inline constexpr INT QuestEffectEvent = 730;
// The UI editor's selection: a window became the last selected one; the selection emptied.
inline constexpr INT EditorTrackerAttachedEvent = 2920;
inline constexpr INT EditorTrackerClearedEvent = 2930;
// The property grid's notice that the user changed a property ("PropertyName": its full name).
inline constexpr INT EditorPropertyItemChangedEvent = 2940;
// The UI editor's notice that a window's properties changed.
inline constexpr INT EditorPropertyChangedEvent = 2950;
// A tooltip's content is asked of the scripts; they answer through ReturnTooltipInfo.
inline constexpr INT TooltipRequestEvent = 2960;
inline constexpr INT MouseOverEvent = 3060;
inline constexpr INT MouseOutEvent = 3070;

// System messages and chat.
inline constexpr INT ChatMessageEvent = 540;
inline constexpr INT ScreenMessageEvent = 542;
inline constexpr INT ScriptMessageEvent = 580;
inline constexpr INT SayStartEvent = 1920;
inline constexpr INT SayEvent = 1930;
// The chat limit of a match counting down and ending.
inline constexpr INT MatchChatEvent = 1600;

// Shortcuts and item names.
// A shortcut slot changed: "ShortcutType", "ClassID", "ServerID", "ShortcutID".
inline constexpr INT ShortcutSlotChangedEvent = 630;
inline constexpr INT KeyMappingReceivedEvent = 692;
inline constexpr INT ShortcutItemCommandSetEvent = 693;
inline constexpr INT StateChangedEvent = 3410;

// Input methods.
inline constexpr INT InputMethodEvent = 1500;

// Links in text: a left click on any link, a right click, a click on a web link.
inline constexpr INT TextLinkClickedEvent = 3000;
inline constexpr INT TextLinkRightClickedEvent = 3010;
inline constexpr INT WebLinkClickedEvent = 4960;

// The console core: the login accepted, the command-line login waiting, a character's context
// menu (Flash UI only), a page's in-game web action.
inline constexpr INT LoginOKEvent = 5650;
inline constexpr INT LoginWaitEvent = 5660;
inline constexpr INT CharacterContextMenuEvent = 9860;
inline constexpr INT InGameWebEvent = 10120;

// The cut-scene editor: the scene's step list, one step changed, a slide shown, a scene started
// and a step reached while it plays.
inline constexpr INT SceneListEvent = 4500;
inline constexpr INT SceneStepEvent = 4530;
inline constexpr INT SceneSlideEvent = 4550;
inline constexpr INT ScenePlayStartEvent = 4560;
inline constexpr INT ScenePlayEvent = 4570;

// The debugging events: raising one that no script takes logs no warning.
inline constexpr INT FirstDebuggingEvent = 9990;
inline constexpr INT LastDebuggingEvent = 9994;
