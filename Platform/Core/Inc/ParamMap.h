// FParamMap: the host's map of named parameters, key text to value text, that scripts pass as a
// whole.
#pragma once

#include "Map.h"
#include "String.h"

class FParamMap : public TMap<FString, FString>
{
};
