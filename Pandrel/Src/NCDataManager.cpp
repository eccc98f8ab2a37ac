/*
 * Implements the script class NCDataManager and holds no other logic.
 */
#include "NCDataManager.h"

IMPLEMENT_SCRIPT_CLASS(NCDataManager)
