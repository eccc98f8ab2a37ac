#include "ServerManager.h"

#include <algorithm>
#include <vector>

const ServerInfoData* ServerManager::GetServerInfoData(INT ID) const
{
    for (const ServerInfoData& Record : Records)
    {
        if (Record.ServerID == ID)
            return &Record;
    }
    return nullptr;
}

void ServerManager::SortRecommandServer()
{
    ++SortCount;
    std::vector<INT> Order(ServerIDs.begin(), ServerIDs.end());
    std::stable_sort(Order.begin(), Order.end(), [this](INT Left, INT Right) {
        const ServerInfoData* A = GetServerInfoData(Left);
        const ServerInfoData* B = GetServerInfoData(Right);
        if (!A || !B)
            return A && !B;
        if (A->CharacterCount != B->CharacterCount)
            return A->CharacterCount > B->CharacterCount;
        return A->ServerID < B->ServerID;
    });
    ServerIDs.Empty();
    for (INT ID : Order)
        ServerIDs.AddItem(ID);
}

INT ServerManager::IsForbiddenServer(INT ID) const
{
    if (ID < 0 || ID > 63)
        return 0;
    return (static_cast<QWORD>(ForbiddenFlags) >> ID) & 1 ? 1 : 0;
}

void ServerManager::AddServer(const ServerInfoData& Record)
{
    Records.AddItem(Record);
    ServerIDs.AddItem(Record.ServerID);
}

void ServerManager::ClearServers()
{
    ServerIDs.Empty();
    Records.Empty();
}
