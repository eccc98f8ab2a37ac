// The conversions of delegate callbacks: readers that take one Flash argument as a host type, and
// writers that make Flash arrays of host arrays. A reader returns false, and leaves Out alone, for
// a value of a type it does not read; numbers that are NaN or infinite are refused, and others
// are clamped to the target's range before they are truncated toward zero.
#pragma once

#include "Core.h"
#include "CoreRecords.h"
#include "GFxMovie.h"
#include "Binding/Package.h"

// Int and unsigned int as their 32 bits; number truncated toward zero.
PANDREL_API bool GFxValueToInt(const Scaleform::GFx::Value& Value, INT& Out);
// String (UTF-8) and wide string.
PANDREL_API bool GFxValueToFString(const Scaleform::GFx::Value& Value, FString& Out);
// Boolean; int and unsigned int as non-zero.
PANDREL_API bool GFxValueToBool(const Scaleform::GFx::Value& Value, bool& Out);
// Int (signed), unsigned int and number.
PANDREL_API bool GFxValueToDouble(const Scaleform::GFx::Value& Value, DOUBLE& Out);
// Int (sign-extended), unsigned int, number truncated toward zero, and both string kinds parsed
// as a decimal integer (0 for a text without digits).
PANDREL_API bool GFxValueToInt64(const Scaleform::GFx::Value& Value, SQWORD& Out);

// A new array of the movie with one element per entry: 64-bit values as their decimal text, 16-bit
// values and ints as ints, texts as wide strings.
PANDREL_API void TArrayToGFxArray(const TArray<FINT64>& From, Scaleform::GFx::Movie* Movie, Scaleform::GFx::Value& Out);
PANDREL_API void TArrayToGFxArray(const TArray<WORD>& From, Scaleform::GFx::Movie* Movie, Scaleform::GFx::Value& Out);
PANDREL_API void TArrayToGFxArray(const TArray<INT>& From, Scaleform::GFx::Movie* Movie, Scaleform::GFx::Value& Out);
PANDREL_API void TArrayToGFxArray(const TArray<FString>& From, Scaleform::GFx::Movie* Movie, Scaleform::GFx::Value& Out);
