/*
 * Defines the global pointer through which the package name is read.
 */
#include "Package.h"

const TCHAR* GPackage = TEXT("Pandrel");
