// Where the engine finds its data files (textures, fonts, cursors): the project's Data folder
// unless the host points elsewhere, and the lookup of a file below a folder.
#pragma once

#include "Array.h"
#include "CoreTypes.h"
#include "String.h"

CORE_API FString appDataDir();
// Replaces the data folder for everything loaded afterwards; an empty path restores the default.
CORE_API void appSetDataDir(const FString& Path);

// The path of the existing file Folder/Parts[0]/.../Parts[n-1], each part matched without regard
// to ASCII letter case (names in the data come from a case-insensitive system), or the empty text
// when there is none. A part that is empty, "." or "..", or holds a path separator, a drive colon
// or a control character, is never matched: names from outside cannot leave Folder.
CORE_API FString appFindDataFile(const FString& Folder, const TArray<FString>& Parts);
