// Everything of the host's Core module that the module uses.
#pragma once

#include "App.h"
#include "Array.h"
#include "CoreRecords.h"
#include "CoreTypes.h"
#include "Globals.h"
#include "Guard.h"
#include "Log.h"
#include "Malloc.h"
#include "Map.h"
#include "ParamStack.h"
#include "Parse.h"
#include "Singleton.h"
#include "String.h"
#include "Time.h"
