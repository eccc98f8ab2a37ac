/*
 * Defines the package name as a constant, ready before initialisers run.
 */
#include "Binding/Package.h"

const TCHAR GPackage[] = TEXT("Pandrel");
