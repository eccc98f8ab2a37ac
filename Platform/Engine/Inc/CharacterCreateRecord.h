// FCharacterCreateRecord: a new character as the creation window hands it to the network object:
// the name in 24 wide characters (zero padded) and twelve values in the window's order.
#pragma once

#include "CoreTypes.h"

struct FCharacterCreateRecord
{
    static constexpr INT NameLength = 24;
    static constexpr INT ValueCount = 12;

    TCHAR Name[NameLength] = {};
    INT Values[ValueCount] = {};
};
