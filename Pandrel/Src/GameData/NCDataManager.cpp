#include "GameData/NCDataManager.h"

IMPLEMENT_SCRIPT_CLASS(NCDataManager)
