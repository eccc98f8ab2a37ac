/*
 * Keeps constants by integer ID in four separate maps, one per value type, so the same ID can hold
 * an int, a string, a bool and a float without clashing. Each setter writes to its own map and
 * replaces an earlier value under that ID. The getters share one template lookup and report
 * through their return value whether the ID was found. Clear empties the four maps together.
 */
#include "Console/NCConstantManager.h"

namespace
{
template <typename V>
UBOOL ConstantManagerGet(const TMap<INT, V>& Map, INT ID, V& Value)
{
    const V* Found = Map.Find(ID);
    // On a miss Value is left untouched, so a default the caller put there beforehand survives.
    if (!Found)
        return 0;
    Value = *Found;
    return 1;
}
}

void NCConstantManager::SetConstantInt(INT ID, INT Value)
{
    guard(NCConstantManager::SetConstantInt);
    m_IntConstants.Set(ID, Value);
    unguard;
}

void NCConstantManager::SetConstantString(INT ID, const FString& Value)
{
    guard(NCConstantManager::SetConstantString);
    m_StringConstants.Set(ID, Value);
    unguard;
}

void NCConstantManager::SetConstantBool(INT ID, INT Value)
{
    guard(NCConstantManager::SetConstantBool);
    // The flag is kept as a plain INT and is not reduced to 0 or 1.
    m_BoolConstants.Set(ID, Value);
    unguard;
}

void NCConstantManager::SetConstantFloat(INT ID, FLOAT Value)
{
    guard(NCConstantManager::SetConstantFloat);
    m_FloatConstants.Set(ID, Value);
    unguard;
}

UBOOL NCConstantManager::GetConstantInt(INT ID, INT& Value) const
{
    guard(NCConstantManager::GetConstantInt);
    return ConstantManagerGet(m_IntConstants, ID, Value);
    unguard;
}

UBOOL NCConstantManager::GetConstantString(INT ID, FString& Value) const
{
    guard(NCConstantManager::GetConstantString);
    return ConstantManagerGet(m_StringConstants, ID, Value);
    unguard;
}

UBOOL NCConstantManager::GetConstantBool(INT ID, INT& Value) const
{
    guard(NCConstantManager::GetConstantBool);
    return ConstantManagerGet(m_BoolConstants, ID, Value);
    unguard;
}

UBOOL NCConstantManager::GetConstantFloat(INT ID, FLOAT& Value) const
{
    guard(NCConstantManager::GetConstantFloat);
    return ConstantManagerGet(m_FloatConstants, ID, Value);
    unguard;
}

void NCConstantManager::Clear()
{
    guard(NCConstantManager::Clear);
    m_IntConstants.Empty();
    m_StringConstants.Empty();
    m_BoolConstants.Empty();
    m_FloatConstants.Empty();
    unguard;
}
