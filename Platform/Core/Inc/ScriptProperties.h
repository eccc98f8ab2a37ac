// The script variables of objects: each a name (letter case ignored) with a value of one type
// (bool, int, float or string). A script sets its variables here; the host's property lookups
// read them, each answering only a variable of its own type. An object's variables go when the
// object is destroyed. Game thread only.
#pragma once

#include "CoreTypes.h"
#include "String.h"

class UObject;

CORE_API void SetBoolProperty(const UObject* Object, const TCHAR* Name, UBOOL Value);
CORE_API void SetIntProperty(const UObject* Object, const TCHAR* Name, INT Value);
CORE_API void SetFloatProperty(const UObject* Object, const TCHAR* Name, FLOAT Value);
CORE_API void SetStrProperty(const UObject* Object, const TCHAR* Name, const FString& Value);

// The variable's value into Out; false, and Out kept, when the object has no variable of that
// name and type.
CORE_API UBOOL FindBoolProperty(const UObject* Object, const TCHAR* Name, UBOOL& Out);
CORE_API UBOOL FindIntProperty(const UObject* Object, const TCHAR* Name, INT& Out);
CORE_API UBOOL FindFloatProperty(const UObject* Object, const TCHAR* Name, FLOAT& Out);
CORE_API UBOOL FindStrProperty(const UObject* Object, const TCHAR* Name, FString& Out);

// Drops every variable of the object.
CORE_API void ForgetScriptProperties(const UObject* Object);
