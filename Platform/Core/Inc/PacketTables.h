// The host's packet name tables: the names of the ordinary and of the extended
// server packets, indexed by packet number. Empty (null and 0) until the host
// or a test fills them.
#pragma once

#include "CoreTypes.h"

CORE_API extern const TCHAR* const* GQvUserPacketTableName;
CORE_API extern INT GQvUserPacketTableSize;
CORE_API extern const TCHAR* const* GQvUserExPacketTableName;
CORE_API extern INT GQvUserExPacketTableSize;
