/*
 * Defines the class objects of two types in the package "Engine".
 */
#include "ObjectEngineClasses.h"

IMPLEMENT_CLASS(UInteractions, 0, TEXT("Engine"))
IMPLEMENT_CLASS(UQvConsoleWnd, 0, TEXT("Engine"))
