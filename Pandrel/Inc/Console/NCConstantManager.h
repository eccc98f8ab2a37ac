// NCConstantManager: the UI definition's typed constants, owned by the console. Four separate id
// spaces (integer, string, boolean, float): one id may name a constant of each kind. The
// definition's Constant elements fill it each time the UI's windows are created; the scripts read
// it by id.
#pragma once

#include "Core.h"
#include "Map.h"

class NCConstantManager
{
public:
    DECLARE_GMALLOC_NEW

    NCConstantManager() { Init(); }
    ~NCConstantManager() { Destroy(); }

    // Store or replace the constant of the id in its kind.
    void SetConstantInt(INT ID, INT Value);
    void SetConstantString(INT ID, const FString& Value);
    void SetConstantBool(INT ID, INT Value);
    void SetConstantFloat(INT ID, FLOAT Value);
    // Found or not; the out value is written only when found.
    UBOOL GetConstantInt(INT ID, INT& Value) const;
    UBOOL GetConstantString(INT ID, FString& Value) const;
    UBOOL GetConstantBool(INT ID, INT& Value) const;
    UBOOL GetConstantFloat(INT ID, FLOAT& Value) const;

    // Each empties the four kinds.
    void Init() { Clear(); }
    void Clear();
    void Destroy() { Clear(); }

private:
    TMap<INT, INT> m_IntConstants;
    TMap<INT, FString> m_StringConstants;
    TMap<INT, INT> m_BoolConstants;
    TMap<INT, FLOAT> m_FloatConstants;
};
