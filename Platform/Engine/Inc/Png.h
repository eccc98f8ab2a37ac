// Reading and writing PNG files (libpng). Failures are logged as warnings and reported by the
// result; a file that cannot be read leaves the picture empty.
#pragma once

#include "CoreTypes.h"
#include "Image.h"
#include "String.h"

// The largest width or height accepted from a file, so that a forged header cannot demand gigabytes.
constexpr INT PNG_MAX_SIDE = 8192;

CORE_API UBOOL appReadPng(const FString& Path, FImage& Out);
CORE_API UBOOL appWritePng(const FString& Path, const FImage& Image);
