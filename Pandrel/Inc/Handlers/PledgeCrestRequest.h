// PledgeCrestRequest: how the console gets the crest pictures of the clans it knows. For each
// crest kind (PledgeInfo::CrestType) a queue keeps the pictures still to ask the server for, so
// that at most one request of each kind is outstanding and equal requests (same crest id and world
// id) are asked once. The manager finds a texture that is loaded already, loads one from the
// engine's crest package, or queues the picture for the server; every texture that arrives is
// stored in the clan records through NConsoleWnd::SetImportedCrestID.
#pragma once

#include "Core.h"
#include "Binding/Package.h"

#include <unordered_set>

class NConsoleWnd;
struct PledgeInfo;

namespace PledgeCrestRequest
{
class PANDREL_API PledgeCrestRequestQueue
{
public:
    // One picture to ask for: the clan whose record asked, the crest id, the clan's world.
    struct RequestedID
    {
        INT ClanID = 0;
        INT CrestID = 0;
        INT WorldID = -1;
        // No download is ever made.
        INT DownloadHandle = -1;

        // Equal when the crest ids and the world ids are.
        bool operator==(const RequestedID& Other) const
        {
            return CrestID == Other.CrestID && WorldID == Other.WorldID;
        }
    };

    // Appends the request unless an equal one is queued.
    void PushQueue(const RequestedID& Request);
    UBOOL IsExist(const RequestedID& Request) const;
    // Removes every queued request of that crest id and world id.
    void PopQueue(INT WorldID, INT CrestID);
    // A request went to the server: the queue is busy until a picture of its kind finishes.
    void StartMaking() { bIdle = 0; }
    // A picture of the kind finished: the queue is idle, whichever picture it was (so that an
    // answer the queue did not expect never keeps the kind waiting), and the picture's requests
    // are removed.
    void FinishMaking(INT WorldID, INT CrestID);
    // Idle and a request waiting.
    UBOOL IsAbleToRequest() const { return bIdle && Queue.Num() > 0; }
    UBOOL IsIdle() const { return bIdle; }
    const RequestedID& GetCurrentRequestedID() const { return Queue[0]; }
    // The first queued request for which a clan record may be asked for now, or null: requests
    // of clans no longer cached, or whose crest of the kind is gone, are dropped; one whose clan
    // changed its crest or world takes the record's values (Console: where the records are).
    PledgeInfo* ValidateRequestPledgeInfo(NConsoleWnd& Console, INT Kind);
    // Idle and empty.
    void Clear();

    static INT GetCrestID(INT Kind, const PledgeInfo& Record);
    static UBOOL VerifyRequestedID(INT Kind, const RequestedID& Request, const PledgeInfo& Record);
    const TArray<RequestedID>& GetQueue() const { return Queue; }

private:
    // A request's crest id and world id as one value: what makes two requests equal.
    static QWORD KeyOf(const RequestedID& Request);
    void RemoveAt(INT Index);

    TArray<RequestedID> Queue;
    // The keys of the queued requests (no two queued requests are equal), so that a long list of
    // clans from the server is checked for repeats in constant time a clan, not by going through
    // the queue.
    std::unordered_set<QWORD, std::hash<QWORD>, std::equal_to<QWORD>, TStdAllocator<QWORD>> Queued;
    UBOOL bIdle = 1;
};

using RequestedID = PledgeCrestRequestQueue::RequestedID;

class PANDREL_API PledgeCrestRequestManager
{
public:
    // Finds, loads or queues the clan crest, alliance crest and emblem of one clan; nothing for
    // an unknown world (-1).
    void ConditionalRequestCrestTexture(NConsoleWnd& Console, INT WorldID, INT ClanID, INT CrestID, INT AllianceID,
                                        INT AllianceCrestID, INT EmblemID);
    // True when the texture was loaded already or could be loaded from the crest package; it is
    // then marked kept and stored in the clan records.
    UBOOL CheckCrestTexture(NConsoleWnd& Console, INT Kind, INT WorldID, INT CrestID);
    void PushCrestQueue(NConsoleWnd& Console, INT Kind, const RequestedID& Request);
    // Sends the server request of the first valid queued request of the kind.
    void StartMakingCrest(NConsoleWnd& Console, INT Kind);
    // Finds, loads or queues one emblem; a world of -1 is taken from the clan's record.
    void RequestPledgeEmblem(NConsoleWnd& Console, INT WorldID, INT ClanID, INT EmblemID);
    // The engine made a requested picture: the kind's next request is sent.
    void FinishMakingCrest(NConsoleWnd& Console, INT Kind, INT WorldID, INT CrestID);
    // Every queue idle and empty, and the engine's queued address downloads dropped.
    void ClearCrestRequestQueue();

    // Null for a kind outside 0 to 2.
    PledgeCrestRequestQueue* GetQueue(INT Kind);

private:
    PledgeCrestRequestQueue Queues[3];
};
}
