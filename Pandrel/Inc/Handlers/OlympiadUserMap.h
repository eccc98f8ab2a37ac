// OlympiadUserMap: the participants of the olympiad match being shown, by id, in the order each
// was first added; a later update of the same id overwrites its record in place.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

struct OlympiadUserRecord
{
    // The participant's side.
    INT PlayerNum = 0;
    INT ID = 0;
    FString Name;
    INT ClassID = 0;
    INT CurHP = 0;
    INT MaxHP = 0;
    INT CurCP = 0;
    INT MaxCP = 0;
};

class PANDREL_API OlympiadUserMap
{
public:
    // The record of the id, added with every number 0 when new.
    OlympiadUserRecord& FindOrAdd(INT ID);
    const TArray<OlympiadUserRecord>& GetRecords() const { return m_Records; }
    INT Num() const { return m_Records.Num(); }
    void Empty() { m_Records.Empty(); }

private:
    TArray<OlympiadUserRecord> m_Records;
};
