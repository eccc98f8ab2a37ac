/*
 * Registers UInteractions as a native class of the Engine package.
 */
#include "Interactions.h"

IMPLEMENT_CLASS(UInteractions, 0, TEXT("Engine"))
