#include "GameData/NCHennaData.h"

IMPLEMENT_SCRIPT_CLASS(NCHennaData)
