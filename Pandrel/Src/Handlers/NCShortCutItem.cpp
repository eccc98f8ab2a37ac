/*
 * Registers NCShortCutItem as a script class and adds no methods.
 */
#include "Handlers/NCShortCutItem.h"

IMPLEMENT_SCRIPT_CLASS(NCShortCutItem)
