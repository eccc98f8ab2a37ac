// Where a character record (User::ItemClassIDs) keeps the weapon that the viewer tools put in a
// character's right hand, apart from the slots the paperdoll numbers.
#pragma once

#include "CoreTypes.h"

inline constexpr INT UserRightHandWeaponSlot = 5;
