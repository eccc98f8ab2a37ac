// FQvNameable: what a static world object that carries a name answers the name plates: whether
// it is shown with a name at all, its name and nickname texts and its object id.
#pragma once

#include "CoreTypes.h"

class CORE_API FQvNameable
{
public:
    virtual ~FQvNameable() = default;
    // Not 0 while the object shows a name plate.
    virtual INT IsNameable() const = 0;
    // Null for none.
    virtual const TCHAR* GetName() const = 0;
    virtual const TCHAR* GetNickName() const = 0;
    virtual INT GetObjectID() const = 0;
};
