// A list of names in the definition cache: an int32 count, then that many strings. Reading
// refuses a count that the bytes left cannot hold (the archive's error flag is set).
#pragma once

#include "Core.h"
#include "Binding/Package.h"

PANDREL_API void SerializeNameList(FArchive& Ar, TArray<FString>& Names);
