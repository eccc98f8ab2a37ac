// The engine's Flash movie objects (UGFxFlash): movies kept by object name, letter case ignored,
// loaded from "ugx" package files. The stand-in's package file is the line "ugx 1", then for each
// movie a line "<object name> <byte count>" followed by that many bytes and a line break.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

// The movie bytes of a loaded object of that name (any package), or null.
CORE_API const TArray<BYTE>* FindMovieObject(const FString& ObjectName);
// Loads the object of that name from the package file; 1 when it is loaded (or already was), 0 with
// a warning when the file cannot be read, is damaged or has no such object.
CORE_API UBOOL LoadMovieObject(const FString& ObjectName, const FString& PackageFile);
// Destroys the loaded object of that name; 0 when none is loaded.
CORE_API UBOOL DestroyMovieObject(const FString& ObjectName);
