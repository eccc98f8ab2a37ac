// The UI events of the HTML page receivers: NPC, item and quest dialogs, screen messages,
// tutorial pages and the board window.
#pragma once

#include "Core.h"

inline constexpr INT ExShowScreenMessageEvent = 140;
inline constexpr INT ExShowScreenMessageNpcStringEvent = 141;
inline constexpr INT ShowBoardEvent = 1200;
inline constexpr INT ArriveTutorialEvent = 1511;
inline constexpr INT TutorialHtmlStringEvent = 2430;
inline constexpr INT TutorialHtmlFileEvent = 2431;
inline constexpr INT TutorialCloseHtmlEvent = 2440;
inline constexpr INT NpcHtmlShowEvent = 3270;
inline constexpr INT NpcHtmlStringEvent = 3290;
inline constexpr INT ItemHtmlShowEvent = 3300;
inline constexpr INT ItemHtmlStringEvent = 3310;
inline constexpr INT ItemHtmlTitleEvent = 3320;
inline constexpr INT QuestHtmlIDEvent = 3321;
inline constexpr INT QuestHtmlStringEvent = 3322;
inline constexpr INT QuestHtmlShowEvent = 3323;

// The console sound of an opening dialog page.
inline constexpr INT HtmlDialogOpenSound = 5;
