// The UI events of character creation and deletion and of the secondary password.
#pragma once

#include "CoreTypes.h"

inline constexpr INT CharacterCreateScreenEvent = 3210;
inline constexpr INT CharacterCreateNameRefusedEvent = 3230;
inline constexpr INT CharacterCreateRefusedEvent = 3250;
inline constexpr INT SecondaryAuthCreateEvent = 5610;
inline constexpr INT SecondaryAuthCheckAgainEvent = 5611;
inline constexpr INT SecondaryAuthAckEvent = 5613;
inline constexpr INT SecondaryAuthCreatedEvent = 5614;
inline constexpr INT SecondaryAuthVerifyFailedEvent = 5615;
inline constexpr INT SecondaryAuthErrorEvent = 5616;
inline constexpr INT CharacterNameCreatableEvent = 5618;
inline constexpr INT CharacterDeleteEvent = 9740;
