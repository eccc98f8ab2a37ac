#include "GameData/NCEventMatchData.h"

IMPLEMENT_SCRIPT_CLASS(NCEventMatchData)
