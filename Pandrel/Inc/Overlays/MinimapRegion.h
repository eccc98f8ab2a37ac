// Minimap regions as scripts describe them: a region record read from a region's parameter text,
// and the check every region passes before the minimap adds it.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Binding/ScriptStructsContent.h"

class NCParamParse;

// The minimap refuses a region while it holds more than this many.
inline constexpr INT MaxMinimapRegions = 1000;

// Reads the region keys present in Param into Out (a missing key leaves its value). The kind
// keeps its low byte; "DescFontColor" is "r,g,b" in decimal, anything else gives opaque black.
PANDREL_API void ReadMinimapRegionInfo(const NCParamParse& Param, FMinimapRegionInfo& Out);
// TRUE when the region may join PresentCount regions; else FALSE, with an error line for too
// many regions or a kind the minimap has no layer for.
PANDREL_API UBOOL CanAddMinimapRegion(const FMinimapRegionInfo& Region, INT PresentCount);
