/*
 * Implements the script class NCObject and holds no other logic.
 */
#include "NCObject.h"

IMPLEMENT_SCRIPT_CLASS(NCObject)
