#include "GameData/NAlterTimeManager.h"

IMPLEMENT_SCRIPT_CLASS(NAlterTimeManager)
