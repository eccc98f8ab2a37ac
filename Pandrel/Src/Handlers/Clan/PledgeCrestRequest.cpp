#include "Handlers/PledgeCrestRequest.h"

#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/PledgeInfo.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "URLDownloader.h"

#include <algorithm>

namespace PledgeCrestRequest
{
namespace
{
// The texture flag of a crest texture that a record uses.
constexpr DWORD CrestKeptFlag = 0x4000000;
}

QWORD PledgeCrestRequestQueue::KeyOf(const RequestedID& Request)
{
    return (QWORD(DWORD(Request.CrestID)) << 32) | DWORD(Request.WorldID);
}

void PledgeCrestRequestQueue::RemoveAt(INT Index)
{
    Queued.erase(KeyOf(Queue[Index]));
    Queue.Remove(Index);
}

void PledgeCrestRequestQueue::PushQueue(const RequestedID& Request)
{
    if (Queued.insert(KeyOf(Request)).second)
        Queue.AddItem(Request);
}

UBOOL PledgeCrestRequestQueue::IsExist(const RequestedID& Request) const
{
    return Queued.count(KeyOf(Request)) != 0;
}

void PledgeCrestRequestQueue::PopQueue(INT WorldID, INT CrestID)
{
    RequestedID Finished;
    Finished.WorldID = WorldID;
    Finished.CrestID = CrestID;
    // No two queued requests are equal: one at most goes.
    if (IsExist(Finished))
        RemoveAt(Queue.FindItemIndex(Finished));
}

void PledgeCrestRequestQueue::FinishMaking(INT WorldID, INT CrestID)
{
    bIdle = 1;
    PopQueue(WorldID, CrestID);
}

void PledgeCrestRequestQueue::Clear()
{
    bIdle = 1;
    Queue.Empty();
    Queued.clear();
}

INT PledgeCrestRequestQueue::GetCrestID(INT Kind, const PledgeInfo& Record)
{
    return Record.GetCrestID(Kind);
}

UBOOL PledgeCrestRequestQueue::VerifyRequestedID(INT Kind, const RequestedID& Request, const PledgeInfo& Record)
{
    return Request.CrestID == GetCrestID(Kind, Record) && Request.WorldID == Record.WorldID;
}

PledgeInfo* PledgeCrestRequestQueue::ValidateRequestPledgeInfo(NConsoleWnd& Console, INT Kind)
{
    // Each pass chooses, drops the first request or brings it in line with its record, after
    // which it verifies on the next pass: two passes a request at most. The bound is taken before
    // the queue shrinks, so that a request brought in line behind dropped ones is still checked
    // again; it keeps a request that cannot verify from being checked forever.
    const INT MaxPasses = 2 * Queue.Num();
    for (INT Pass = 0; IsAbleToRequest() && Pass < MaxPasses; ++Pass)
    {
        RequestedID& First = Queue[0];
        PledgeInfo* Record = Console.GetPledgeInfo(First.ClanID);
        if (Record && VerifyRequestedID(Kind, First, *Record))
            return Record;
        const INT CrestID = Record ? GetCrestID(Kind, *Record) : 0;
        if (CrestID <= 0)
        {
            RemoveAt(0);
            continue;
        }
        Queued.erase(KeyOf(First));
        First.CrestID = CrestID;
        First.WorldID = Record->WorldID;
        // The changed request may now equal a later one, which it replaces.
        if (!Queued.insert(KeyOf(First)).second)
            Queue.Remove(static_cast<INT>(std::find(Queue.begin() + 1, Queue.end(), First) - Queue.begin()));
    }
    return nullptr;
}

void PledgeCrestRequestManager::ConditionalRequestCrestTexture(NConsoleWnd& Console, INT WorldID, INT ClanID,
                                                               INT CrestID, INT AllianceID, INT AllianceCrestID,
                                                               INT EmblemID)
{
    if (WorldID == -1)
        return;
    PledgeInfo* Record = Console.GetPledgeInfo(ClanID);
    if (ClanID > 0 && CrestID > 0)
    {
        if (!CheckCrestTexture(Console, PledgeInfo::CREST_Pledge, WorldID, CrestID))
            PushCrestQueue(Console, PledgeInfo::CREST_Pledge, RequestedID{ClanID, CrestID, WorldID});
    }
    else if (CrestID == 0 && Record)
        Record->CrestTexture = nullptr;
    if (AllianceID > 0 && AllianceCrestID > 0)
    {
        if (!CheckCrestTexture(Console, PledgeInfo::CREST_Alliance, WorldID, AllianceCrestID))
            PushCrestQueue(Console, PledgeInfo::CREST_Alliance, RequestedID{ClanID, AllianceCrestID, WorldID});
    }
    else if (AllianceCrestID == 0 && Record)
        Record->AllianceCrestTexture = nullptr;
    if (!Console.GetEngine() || !Console.GetEngine()->GetNetworkHandler()->IsWorldRaidServer())
        RequestPledgeEmblem(Console, WorldID, ClanID, EmblemID);
}

// The engine object the console was given names the textures; without one no texture is present.
UBOOL PledgeCrestRequestManager::CheckCrestTexture(NConsoleWnd& Console, INT Kind, INT WorldID, INT CrestID)
{
    UGameEngine* Engine = Console.GetEngine();
    if (!Engine)
        return 0;
    const FString LoadedName = Engine->GetCrestTextureName(Kind, WorldID, CrestID, 0);
    const FString PackageName = Engine->GetCrestTextureName(Kind, WorldID, CrestID, 1);
    UTexture* Texture = FindEngineTexture(*LoadedName);
    if (!Texture)
    {
        // The line is the only trace of a crest that is then asked of the server.
        debugf(TEXT("Load crest '%s'..."), *PackageName);
        Texture = LoadEngineTexture(*PackageName, LOAD_NoWarn | LOAD_Quiet);
    }
    if (!Texture)
        return 0;
    Texture->ObjectFlags |= CrestKeptFlag;
    Console.SetImportedCrestID(Kind, CrestID, Texture);
    return 1;
}

void PledgeCrestRequestManager::PushCrestQueue(NConsoleWnd& Console, INT Kind, const RequestedID& Request)
{
    PledgeCrestRequestQueue* Queue = GetQueue(Kind);
    if (!Queue)
        return;
    Queue->PushQueue(Request);
    if (Queue->IsAbleToRequest())
        StartMakingCrest(Console, Kind);
}

void PledgeCrestRequestManager::StartMakingCrest(NConsoleWnd& Console, INT Kind)
{
    PledgeCrestRequestQueue* Queue = GetQueue(Kind);
    PledgeInfo* Record = Queue ? Queue->ValidateRequestPledgeInfo(Console, Kind) : nullptr;
    if (!Record)
        return;
    Queue->StartMaking();
    if (!Console.GetEngine())
        return;
    UNetworkHandler* Network = Console.GetEngine()->GetNetworkHandler();
    switch (Kind)
    {
    case PledgeInfo::CREST_Pledge:
        Network->RequestWithInts(TEXT("RequestPledgeCrest"), {Record->ClanID, Record->CrestID});
        break;
    case PledgeInfo::CREST_Alliance:
        Network->RequestWithInts(TEXT("RequestAllyCrest"), {Record->WorldID, Record->AllianceID, Record->AllianceCrestID});
        break;
    default:
        Network->RequestWithInts(TEXT("RequestPledgeEmblem"), {Record->ClanID, Record->EmblemID});
        break;
    }
}

void PledgeCrestRequestManager::RequestPledgeEmblem(NConsoleWnd& Console, INT WorldID, INT ClanID, INT EmblemID)
{
    if (ClanID < 1 || EmblemID < 1)
        return;
    if (WorldID == -1)
    {
        const PledgeInfo* Record = Console.GetPledgeInfo(ClanID);
        if (!Record || Record->WorldID == -1)
            return;
        WorldID = Record->WorldID;
    }
    if (!CheckCrestTexture(Console, PledgeInfo::CREST_Emblem, WorldID, EmblemID))
        PushCrestQueue(Console, PledgeInfo::CREST_Emblem, RequestedID{ClanID, EmblemID, WorldID});
    else if (Console.GetEngine())
        Console.GetEngine()->GetNetworkHandler()->RequestWithInts(TEXT("NotifyPledgeEmblemExist"),
                                                                {0, ClanID, EmblemID, WorldID});
}

void PledgeCrestRequestManager::FinishMakingCrest(NConsoleWnd& Console, INT Kind, INT WorldID, INT CrestID)
{
    PledgeCrestRequestQueue* Queue = GetQueue(Kind);
    if (!Queue)
        return;
    Queue->FinishMaking(WorldID, CrestID);
    if (Queue->IsAbleToRequest())
        StartMakingCrest(Console, Kind);
}

// The engine's address downloads go with the queues (a downloader never made has none).
void PledgeCrestRequestManager::ClearCrestRequestQueue()
{
    for (PledgeCrestRequestQueue& Queue : Queues)
        Queue.Clear();
    if (URLDownload::URLDownloader::Exists())
        URLDownload::URLDownloader::GetObj()->Reset();
}

PledgeCrestRequestQueue* PledgeCrestRequestManager::GetQueue(INT Kind)
{
    return PledgeInfo::IsValidCrestType(Kind) ? &Queues[Kind] : nullptr;
}
}
