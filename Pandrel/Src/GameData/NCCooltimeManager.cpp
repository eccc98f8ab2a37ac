#include "GameData/NCCooltimeManager.h"

IMPLEMENT_SCRIPT_CLASS(NCCooltimeManager)
