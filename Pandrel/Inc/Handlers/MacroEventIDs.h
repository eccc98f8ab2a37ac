// The UI events of the macros and of the bound-command executor.
#pragma once

#include "Core.h"

// A macro's command line goes to the chat input.
inline constexpr INT MacroCommandLineEvent = 572;
inline constexpr INT MacroListEndEvent = 1240;
// The macro list the scripts asked for, and a macro the scripts asked to delete ("ClassID").
inline constexpr INT MacroListEvent = 1250;
inline constexpr INT MacroDeletedEvent = 1270;

// What the bound-command executor raises.
inline constexpr INT UnknownShortcutCommandEvent = 90;
inline constexpr INT UseShortcutItemEvent = 91;
inline constexpr INT ShowPartyBuffEvent = 1000;
inline constexpr INT ShowBoardWindowEvent = 1190;
inline constexpr INT ShowMacroListWindowEvent = 1230;
inline constexpr INT ApplyMinFrameEvent = 510;
inline constexpr INT ShowPCCafeEvent = 531;
inline constexpr INT ShowShortcutWndEvent = 690;
inline constexpr INT ShowGMWindowEvent = 2280;
inline constexpr INT ShowInventoryWindowEvent = 2631;
inline constexpr INT ShowWindowByNameEvent = 3080;
inline constexpr INT ReserveShortcutItemEvent = 3801;

// The system messages a macro shows.
inline constexpr INT MacroInMacroMessage = 1339;
inline constexpr INT TextMacroRepeatMessage = 4411;
