// The console's castle information: per castle id the castle's morality as the server last sent
// it. The console makes the map when it initialises and empties it when it finalises.
#pragma once

#include "Core.h"

struct FCastleInfo
{
    INT CastleID = 0;
    INT Morality = 0;
};

using FCastleInfoMap = TMap<INT, FCastleInfo>;
