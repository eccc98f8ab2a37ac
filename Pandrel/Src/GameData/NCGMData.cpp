#include "GameData/NCGMData.h"

IMPLEMENT_SCRIPT_CLASS(NCGMData)
