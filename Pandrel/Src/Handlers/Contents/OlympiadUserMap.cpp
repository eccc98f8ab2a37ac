// The olympiad's participants in the order they first arrived.
#include "Handlers/OlympiadUserMap.h"

OlympiadUserRecord& OlympiadUserMap::FindOrAdd(INT ID)
{
    for (OlympiadUserRecord& Record : m_Records)
    {
        if (Record.ID == ID)
            return Record;
    }
    OlympiadUserRecord& Added = m_Records[m_Records.Add()];
    Added.ID = ID;
    return Added;
}
