// Where a character record (User::ItemClassIDs) keeps the weapons that the viewer tools put in a
// character's hands, apart from the slots the paperdoll numbers.
#pragma once

#include "CoreTypes.h"

inline constexpr INT UserRightHandWeaponSlot = 5;
inline constexpr INT UserLeftHandWeaponSlot = 6;
