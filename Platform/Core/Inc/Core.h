// Everything of the host's Core module that the module uses.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "Globals.h"
#include "Guard.h"
#include "Log.h"
#include "Malloc.h"
#include "String.h"
