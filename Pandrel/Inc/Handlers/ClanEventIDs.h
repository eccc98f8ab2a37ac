// The UI events of the clan and duel handlers.
#pragma once

#include "Core.h"

// A clan or alliance crest picture arrived: {"PledgeID", "CrestID"}.
inline constexpr INT ImportedCrestImageEvent = 9220;
// Duels.
inline constexpr INT DuelAskStartEvent = 2700;
inline constexpr INT DuelReadyEvent = 2710;
inline constexpr INT DuelStartEvent = 2720;
inline constexpr INT DuelEndEvent = 2730;
inline constexpr INT DuelUpdateUserInfoEvent = 2740;
inline constexpr INT DuelEnemyRelationEvent = 2750;
