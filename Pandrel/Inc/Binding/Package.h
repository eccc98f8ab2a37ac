// The module's package: its name as the host knows it.
#pragma once

#include "Core.h"

#define PANDREL_API __attribute__((visibility("default")))

// The package name as a NUL-terminated text, exported as data.
PANDREL_API extern const TCHAR GPackage[];
