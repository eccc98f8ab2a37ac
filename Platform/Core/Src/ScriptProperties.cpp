/*
 * Keeps named script values for objects outside the objects themselves, in one map keyed by the
 * object's address. The Set functions all store through SetScriptProperty and the Find functions
 * read through FindScriptProperty, each fixing the type of the value. An object's values last
 * until ForgetScriptProperties, which has to run before the address is used again, or a new object
 * there would read the old values. Nothing here locks the map.
 */
#include "ScriptProperties.h"

#include <unordered_map>
#include <variant>
#include <vector>

namespace
{
using FScriptPropertyValue = std::variant<UBOOL, INT, FLOAT, FString>;

struct FScriptProperty
{
    FString Name;
    FScriptPropertyValue Value;
};

// Never destroyed: objects in static storage (class objects) forget their variables at exit.
std::unordered_map<const UObject*, std::vector<FScriptProperty>>& ScriptPropertyStore()
{
    static auto* Store = new std::unordered_map<const UObject*, std::vector<FScriptProperty>>;
    return *Store;
}

void SetScriptProperty(const UObject* Object, const TCHAR* Name, FScriptPropertyValue Value)
{
    if (!Object || !Name)
        return;
    std::vector<FScriptProperty>& Properties = ScriptPropertyStore()[Object];
    for (FScriptProperty& Property : Properties)
    {
        // FString compares names without regard to case, so "Speed" and "SPEED" are one variable.
        if (Property.Name == Name)
        {
            // A name holds one value: storing an INT over a FLOAT replaces it, and a later
            // FindFloatProperty fails.
            Property.Value = std::move(Value);
            return;
        }
    }
    Properties.push_back({FString(Name), std::move(Value)});
}

// Out is written only when 1 is returned, so a caller can set its default there beforehand.
template <typename T>
UBOOL FindScriptProperty(const UObject* Object, const TCHAR* Name, T& Out)
{
    const auto Found = ScriptPropertyStore().find(Object);
    if (!Name || Found == ScriptPropertyStore().end())
        return 0;
    for (const FScriptProperty& Property : Found->second)
    {
        if (Property.Name != Name)
            continue;
        const T* Value = std::get_if<T>(&Property.Value);
        // A value of another type counts as not found; nothing is converted.
        if (!Value)
            return 0;
        Out = *Value;
        return 1;
    }
    return 0;
}
}

void SetBoolProperty(const UObject* Object, const TCHAR* Name, UBOOL Value)
{
    // Any nonzero value is kept as 1.
    SetScriptProperty(Object, Name, FScriptPropertyValue(std::in_place_type<UBOOL>, Value ? 1 : 0));
}

void SetIntProperty(const UObject* Object, const TCHAR* Name, INT Value)
{
    SetScriptProperty(Object, Name, FScriptPropertyValue(std::in_place_type<INT>, Value));
}

void SetFloatProperty(const UObject* Object, const TCHAR* Name, FLOAT Value)
{
    SetScriptProperty(Object, Name, FScriptPropertyValue(std::in_place_type<FLOAT>, Value));
}

void SetStrProperty(const UObject* Object, const TCHAR* Name, const FString& Value)
{
    SetScriptProperty(Object, Name, FScriptPropertyValue(std::in_place_type<FString>, Value));
}

UBOOL FindBoolProperty(const UObject* Object, const TCHAR* Name, UBOOL& Out)
{
    return FindScriptProperty(Object, Name, Out);
}

UBOOL FindIntProperty(const UObject* Object, const TCHAR* Name, INT& Out)
{
    return FindScriptProperty(Object, Name, Out);
}

UBOOL FindFloatProperty(const UObject* Object, const TCHAR* Name, FLOAT& Out)
{
    return FindScriptProperty(Object, Name, Out);
}

UBOOL FindStrProperty(const UObject* Object, const TCHAR* Name, FString& Out)
{
    return FindScriptProperty(Object, Name, Out);
}

void ForgetScriptProperties(const UObject* Object)
{
    ScriptPropertyStore().erase(Object);
}
