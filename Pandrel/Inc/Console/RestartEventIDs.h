// The UI events of the restart, the death screen's restart points and the movie screens.
#pragma once

#include "CoreTypes.h"

inline constexpr INT RestartBeginEvent = 40;
inline constexpr INT RestartPointEvent = 50;
inline constexpr INT ShowRestartMenuEvent = 1430;
inline constexpr INT HideRestartMenuEvent = 1440;
inline constexpr INT MoviePlayEvent = 5620;
inline constexpr INT MoviePacketEvent = 5622;
inline constexpr INT FullScreenMoviePlayEvent = 5623;
inline constexpr INT ShortcutResetEvent = 691;
