/*
 * Keeps server records and a separate list of server IDs that gives their order. Adding and
 * clearing change both lists, while sorting rearranges only the IDs.
 */
#include "ServerManager.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

// The pointer leads into Records, so do not keep it across AddServer or ClearServers.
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
    // Each listed server is looked up once, as GetServerInfoData finds it: its first record.
    std::unordered_map<INT, const ServerInfoData*> FirstRecords;
    for (const ServerInfoData& Record : Records)
        FirstRecords.emplace(Record.ServerID, &Record);
    using FEntry = std::pair<INT, const ServerInfoData*>;
    std::vector<FEntry> Order;
    Order.reserve(static_cast<size_t>(ServerIDs.Num()));
    for (INT ID : ServerIDs)
    {
        const auto Found = FirstRecords.find(ID);
        Order.emplace_back(ID, Found == FirstRecords.end() ? nullptr : Found->second);
    }
    std::stable_sort(Order.begin(), Order.end(), [](const FEntry& Left, const FEntry& Right) {
        const ServerInfoData* A = Left.second;
        const ServerInfoData* B = Right.second;
        // IDs without a record go last, and the stable sort keeps their order.
        if (!A || !B)
            return A && !B;
        // More characters come first, then the lower ID: servers 3, 1, 2 with counts 0, 2, 2
        // become 1, 2, 3.
        if (A->CharacterCount != B->CharacterCount)
            return A->CharacterCount > B->CharacterCount;
        return A->ServerID < B->ServerID;
    });
    ServerIDs.Empty();
    for (const FEntry& Entry : Order)
        ServerIDs.AddItem(Entry.first);
}

INT ServerManager::IsForbiddenServer(INT ID) const
{
    // Shifting a 64-bit value by 64 or more is undefined.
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
