// FUIEventRegistry: which scripts listen to which UI event ids. At most one entry per id and
// script; a lookup lists the scripts of an id with the newest registration first.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class UUIScript;

class PANDREL_API FUIEventRegistry
{
public:
    // A null script or a pair already present is ignored.
    void Register(INT EventID, UUIScript* Script);
    void Unregister(UUIScript* Script);
    UBOOL IsRegistered(INT EventID, UUIScript* Script) const { return m_Entries.FindPair(EventID, Script); }
    // Appends the scripts of the id, newest first: a copy that later changes do not touch.
    void GetListeners(INT EventID, TArray<UUIScript*>& Out) const { m_Entries.MultiFind(EventID, Out); }

private:
    TMultiMap<INT, UUIScript*> m_Entries;
};
