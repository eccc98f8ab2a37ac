// NConsoleWnd: the clan records the engine reports and their crest pictures. Every record added,
// or whose crest ids or world change, has its crests asked for through the crest request manager;
// each texture that arrives is stored in every record that carries its crest id.
#include "Console/NConsoleWnd.h"
#include "GameEngine.h"
#include "Handlers/ClanEventIDs.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <algorithm>
#include <vector>

namespace
{
// Texture flag bits: a crest texture a record uses is kept; an emblem a record let go is marked
// so; a locked texture is left alone.
constexpr DWORD CrestKeptFlag = 0x4000000;
// Kept and released are separate bits, so RemoveUnusedPledgeCrest has to clear the one and set the
// other; setting released alone would leave a texture marked as both.
constexpr DWORD CrestReleasedFlag = 0x8000000;
constexpr DWORD LockedTextureFlag = 0x800000;
// The engine's package of the crests it has made or loaded.
const TCHAR* const CrestPackage = TEXT("Crest");

void StoreIfGiven(INT& Field, INT Value)
{
    // A negative value means "not given" and leaves the field alone, while 0 is a real value. With
    // 57 stored, -1 keeps 57 and 0 replaces it.
    if (Value >= 0)
        Field = Value;
}

void StoreClanNameValue(PledgeInfo& Record, INT Value)
{
    // The name value has a marker of its own for "not given", so a negative number other than that
    // marker is stored, unlike in StoreIfGiven.
    if (Value != PledgeInfo::NoClanNameValue)
        Record.ClanNameValue = Value;
}
}

void NConsoleWnd::ClearPledgeInfoMap()
{
    guard(NConsoleWnd::ClearPledgeInfoMap);
    if (!m_pInfoCache)
        return;
    // The queue and the records are cleared together: emptying the records alone would leave
    // requests waiting for clans that are no longer listed. A pointer obtained earlier from
    // GetPledgeInfo must not be used after this call.
    m_pInfoCache->CrestRequests.ClearCrestRequestQueue();
    m_pInfoCache->Pledges.Empty();
    unguard;
}

void NConsoleWnd::AddPledgeInfo(INT ClanID, INT CrestID, INT AllianceID, INT AllianceCrestID, INT EmblemID,
                                INT ClanNameValue, INT WorldID)
{
    guard(NConsoleWnd::AddPledgeInfo);
    // In replay mode, for a clan id of 0 or less, or without a cache, nothing is stored and
    // nothing is sent.
    if (GQvReplayMode || ClanID <= 0 || !m_pInfoCache)
        return;
    PledgeInfo* Record = m_pInfoCache->Pledges.Find(ClanID);
    // Whether the clan is new has to be remembered now, because Record is set by the Add below and
    // the question comes up again after the stores.
    const UBOOL bNew = !Record;
    if (bNew)
        Record = m_pInfoCache->Pledges.Add(ClanID);
    else if (AllianceID >= 0 && AllianceID != Record->AllianceID && m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("NotifyPledgeUpdated"), ClanID);
    // The alliance test above has to come before these stores, which overwrite the old id. With
    // alliance 5 stored, an incoming 7 sends NotifyPledgeUpdated, while 5 or -1 sends nothing.
    Record->ClanID = ClanID;
    StoreIfGiven(Record->CrestID, CrestID);
    StoreIfGiven(Record->AllianceID, AllianceID);
    StoreIfGiven(Record->AllianceCrestID, AllianceCrestID);
    StoreIfGiven(Record->EmblemID, EmblemID);
    StoreIfGiven(Record->WorldID, WorldID);
    StoreClanNameValue(*Record, ClanNameValue);
    // A new clan is announced after its fields are filled. The alliance notice above is for known
    // clans, so one call sends at most one NotifyPledgeUpdated.
    if (bNew && m_pEngine)
        m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("NotifyPledgeUpdated"), ClanID);
    // The stored ids are passed, not the arguments, so an argument of -1 does not reach the
    // request: with crest 57 stored and -1 given, the request still carries 57.
    m_pInfoCache->CrestRequests.ConditionalRequestCrestTexture(*this, Record->WorldID, ClanID, Record->CrestID,
                                                               Record->AllianceID, Record->AllianceCrestID,
                                                               Record->EmblemID);
    unguard;
}

void NConsoleWnd::AddPledgeInfo(const PledgeInfo* Incoming)
{
    guard(NConsoleWnd::AddPledgeInfo);
    // The same conditions as in the other overload, plus a null record, which is ignored.
    if (GQvReplayMode || !Incoming || Incoming->ClanID <= 0 || !m_pInfoCache)
        return;
    PledgeInfo* Record = m_pInfoCache->Pledges.Find(Incoming->ClanID);
    if (!Record)
    {
        // A new clan takes the incoming record whole, so its negative ids are not filtered by
        // StoreIfGiven as they are for a known clan. The names are then fitted on the stored
        // record, because the incoming one is const.
        Record = m_pInfoCache->Pledges.Add(*Incoming);
        Record->Name = PledgeInfo::FitName(Record->Name);
        Record->AllianceName = PledgeInfo::FitName(Record->AllianceName);
        if (m_pEngine)
            m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("NotifyPledgeUpdated"), Incoming->ClanID);
    }
    else
    {
        // The comparison needs the old alliance id, so it stands before the stores below.
        if (Incoming->AllianceID != Record->AllianceID && m_pEngine)
            m_pEngine->GetNetworkHandler()->RequestWithValue(TEXT("NotifyPledgeUpdated"), Incoming->ClanID);
        Record->ClanID = Incoming->ClanID;
        // The world id, and the fields from JoinDominionWarID to InWar further down, are replaced
        // with no test for "not given". A caller has to fill them all, or the values stored before
        // are lost.
        Record->WorldID = Incoming->WorldID;
        StoreIfGiven(Record->CrestID, Incoming->CrestID);
        StoreIfGiven(Record->EmblemID, Incoming->EmblemID);
        StoreIfGiven(Record->AllianceID, Incoming->AllianceID);
        StoreIfGiven(Record->AllianceCrestID, Incoming->AllianceCrestID);
        StoreClanNameValue(*Record, Incoming->ClanNameValue);
        Record->JoinDominionWarID = Incoming->JoinDominionWarID;
        Record->SkillLevel = Incoming->SkillLevel;
        Record->FortressID = Incoming->FortressID;
        Record->CastleID = Incoming->CastleID;
        Record->AgitType = Incoming->AgitType;
        Record->AgitID = Incoming->AgitID;
        Record->ClanRank = Incoming->ClanRank;
        Record->Status = Incoming->Status;
        Record->Guilty = Incoming->Guilty;
        // The alliance name is replaced, but the clan's own Name is left as it was; for a known
        // clan, SetPledgeName is the method here that changes it.
        Record->AllianceName = PledgeInfo::FitName(Incoming->AllianceName);
        Record->InWar = Incoming->InWar;
    }
    m_pInfoCache->CrestRequests.ConditionalRequestCrestTexture(*this, Record->WorldID, Record->ClanID, Record->CrestID,
                                                               Record->AllianceID, Record->AllianceCrestID,
                                                               Record->EmblemID);
    unguard;
}

INT NConsoleWnd::IsExistPledgeInfo(INT ClanID)
{
    return GetPledgeInfo(ClanID) ? 1 : 0;
}

void NConsoleWnd::SetPledgeName(INT ClanID, const TCHAR* ClanName, const TCHAR* AllianceName)
{
    guard(NConsoleWnd::SetPledgeName);
    PledgeInfo* Record = GetPledgeInfo(ClanID);
    if (!Record)
        return;
    // A null pointer keeps the stored name, while an empty text replaces it. The two names are
    // handled apart, so one can change without the other.
    if (ClanName)
        Record->Name = PledgeInfo::FitName(ClanName);
    if (AllianceName)
        Record->AllianceName = PledgeInfo::FitName(AllianceName);
    unguard;
}

void NConsoleWnd::SetPledgeWorldID(INT ClanID, INT WorldID)
{
    guard(NConsoleWnd::SetPledgeWorldID);
    PledgeInfo* Record = GetPledgeInfo(ClanID);
    if (!Record)
        return;
    Record->WorldID = WorldID;
    // GetPledgeInfo gives a record only when the cache exists, so m_pInfoCache needs no test of
    // its own here. The new world id is stored first, which keeps the record and the request in
    // agreement.
    m_pInfoCache->CrestRequests.ConditionalRequestCrestTexture(*this, WorldID, ClanID, Record->CrestID,
                                                               Record->AllianceID, Record->AllianceCrestID,
                                                               Record->EmblemID);
    unguard;
}

INT NConsoleWnd::GetPledgeWorldID(INT ClanID)
{
    // An unknown clan is taken to be of the player's own world, as the network handler reports it;
    // without an engine the answer is 0.
    if (const PledgeInfo* Record = GetPledgeInfo(ClanID))
        return Record->WorldID;
    return m_pEngine ? m_pEngine->GetNetworkHandler()->GetMyWorldID() : 0;
}

void NConsoleWnd::RequestToDownloadPledgeEmblemUsingURL(INT, INT, INT, const FString&)
{
}

void NConsoleWnd::ForceToRequestPledgeEmblem(INT WorldID, INT ClanID, INT EmblemID)
{
    guard(NConsoleWnd::ForceToRequestPledgeEmblem);
    // The ids go to the request manager as given. No clan record is looked up, so this works for a
    // clan that has not been added.
    if (m_pInfoCache)
        m_pInfoCache->CrestRequests.RequestPledgeEmblem(*this, WorldID, ClanID, EmblemID);
    unguard;
}

void NConsoleWnd::FinishMakingCrest(INT Kind, INT WorldID, INT CrestID)
{
    guard(NConsoleWnd::FinishMakingCrest);
    if (m_pInfoCache)
        m_pInfoCache->CrestRequests.FinishMakingCrest(*this, Kind, WorldID, CrestID);
    unguard;
}

void NConsoleWnd::SetImportedCrestID(INT Kind, INT CrestID, UTexture* Texture)
{
    guard(NConsoleWnd::SetImportedCrestID);
    // An id below 1 is no crest. Without this test, a texture given for id 0 would be stored in
    // every record whose id of that kind is 0.
    if (CrestID < 1 || !m_pInfoCache)
        return;
    // The scan does not stop at the first match, because several records can carry one crest id,
    // as clans of one alliance do.
    for (const auto& Pair : m_pInfoCache->Pledges.GetRecords())
    {
        PledgeInfo& Record = *Pair.Value;
        // The kind is tested before GetCrestID and GetCrestTextureSlot use it. As the test is
        // inside the loop, an unknown kind is logged once per record, and not at all when there
        // are no records.
        if (!PledgeInfo::IsValidCrestType(Kind))
        {
            debugf(TEXT("Error - Unknown PledgeInfo::CrestType"));
            continue;
        }
        if (Record.GetCrestID(Kind) != CrestID)
            continue;
        *Record.GetCrestTextureSlot(Kind) = Texture;
        // An emblem is stored without a notice. For the other kinds each matching record raises
        // its own event: three clans sharing alliance crest 12 give three events with different
        // clan ids and the same crest id.
        if (Kind != PledgeInfo::CREST_Emblem)
            SendUIEventNotifyImportedCrestImage(Record.ClanID, CrestID);
    }
    unguard;
}

void NConsoleWnd::RemoveUnusedPledgeCrest(const TArray<INT>& ClanIDsInUse)
{
    guard(NConsoleWnd::RemoveUnusedPledgeCrest);
    if (!m_pInfoCache)
        return;
    // The clans in use are looked up in a sorted copy: many clans against a long list cost N log N.
    std::vector<INT> InUse(ClanIDsInUse.begin(), ClanIDsInUse.end());
    // binary_search needs this order. Duplicate ids do no harm, and an empty list means that no
    // clan is in use, so every emblem that is not locked is let go.
    std::sort(InUse.begin(), InUse.end());
    for (const auto& Pair : m_pInfoCache->Pledges.GetRecords())
    {
        PledgeInfo& Record = *Pair.Value;
        UTexture* Emblem = Record.EmblemTexture;
        // The null test has to stand before the flags are read; the || stops there when the record
        // has no emblem.
        if (std::binary_search(InUse.begin(), InUse.end(), Record.ClanID) || !Emblem ||
            (Emblem->ObjectFlags & LockedTextureFlag))
            continue;
        // The other flag bits stay as they are: 0x4000001 becomes 0x8000001. The record then drops
        // its pointer but keeps its EmblemID; crest and alliance crest textures are not touched.
        Emblem->ObjectFlags = (Emblem->ObjectFlags & ~CrestKeptFlag) | CrestReleasedFlag;
        Record.EmblemTexture = nullptr;
    }
    unguard;
}

PledgeInfo* NConsoleWnd::GetPledgeInfo(INT ClanID)
{
    // Null means either no cache or an unknown clan, and callers cannot tell which. The record
    // still belongs to the cache.
    return m_pInfoCache ? m_pInfoCache->Pledges.Find(ClanID) : nullptr;
}

UTexture* NConsoleWnd::GetPledgeCrestTex(INT ClanID)
{
    return m_pInfoCache ? m_pInfoCache->Pledges.FindPledgeCrestTexture(ClanID) : nullptr;
}

UTexture* NConsoleWnd::GetAllyCrestTex(INT ClanID)
{
    return m_pInfoCache ? m_pInfoCache->Pledges.FindAllyCrestTexture(ClanID) : nullptr;
}

UTexture* NConsoleWnd::GetPledgeCrestTexFromPledgeCrestID(INT CrestID)
{
    // The first record with the id answers for the rest, since SetImportedCrestID stores an
    // arriving texture in all that match. Null means that no record has the id, or that this one
    // holds no texture.
    const PledgeInfo* Record =
        m_pInfoCache ? m_pInfoCache->Pledges.FindFirstWithCrestID(PledgeInfo::CREST_Pledge, CrestID) : nullptr;
    return Record ? Record->CrestTexture : nullptr;
}

UTexture* NConsoleWnd::GetAllianceCrestTexFromAllianceCrestID(INT AllianceCrestID)
{
    const PledgeInfo* Record = m_pInfoCache ? m_pInfoCache->Pledges.FindFirstWithCrestID(PledgeInfo::CREST_Alliance,
                                                                                           AllianceCrestID)
                                            : nullptr;
    return Record ? Record->AllianceCrestTexture : nullptr;
}

void NConsoleWnd::SendUIEventNotifyImportedCrestImage(INT ClanID, INT CrestID)
{
    NCParam Param;
    Param.AddParam(TEXT("PledgeID"), ClanID);
    // SetImportedCrestID sends this for alliance crests too, so the id can be of either kind; the
    // event does not say which.
    Param.AddParam(TEXT("CrestID"), CrestID);
    ExecuteUIEvent(ImportedCrestImageEvent, Param.GetText());
}

void NConsoleWnd::SaveCrestPackage()
{
    guard(NConsoleWnd::SaveCrestPackage);
    // The save is tried only for a changed package, because && stops at the first false. A failed
    // save is logged and not reported to the caller.
    if (appIsEngineTexturePackageChanged(CrestPackage) && !appSaveEngineTexturePackage(CrestPackage))
        debugf(NAME_Warning, TEXT("The crest package could not be saved"));
    unguard;
}

namespace
{
// The engine gives a clan's names as they arrive: the clan id, the clan name and the alliance
// name; a name the message leaves out (a number in its place) is kept as it is.
void PlaySetPledgeName(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const INT ClanID = Values.ReadInt();
    FString ClanName;
    FString AllianceName;
    const UBOOL bClanName = Values.ReadOptionalText(ClanName);
    const UBOOL bAllianceName = Values.ReadOptionalText(AllianceName);
    // A name left out has to go on as nullptr, because an empty text would wipe the stored one.
    // The pointers lead into the local strings, which live until the call is over.
    if (Values.IsValid())
        Console.SetPledgeName(ClanID, bClanName ? *ClanName : nullptr, bAllianceName ? *AllianceName : nullptr);
}

// The engine made a crest texture from the server's answer: the crest kind, the crest id and the
// texture's name among the engine's textures. A texture the engine does not have stores nothing.
void PlaySetImportedCrestID(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const INT Kind = Values.ReadInt();
    const INT CrestID = Values.ReadInt();
    const FString TextureName = Values.ReadText();
    // The texture is looked up only once all three values have been read, so a bad message cannot
    // load one by a broken name.
    if (!Values.IsValid())
        return;
    if (UTexture* Texture = LoadEngineTexture(*TextureName))
        Console.SetImportedCrestID(Kind, CrestID, Texture);
    else
        debugf(NAME_Warning, TEXT("%s: the engine has no texture \"%s\"; no crest is stored"), Name, *TextureName);
}

// The engine names the clans whose emblems are still shown: the count, then the clan ids.
void PlayRemoveUnusedPledgeCrest(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    const TArray<INT> ClanIDs = Values.ReadIntList();
    // A list cut short must not get through: each clan missing from it would lose an emblem that
    // is still shown.
    if (Values.IsValid())
        Console.RemoveUnusedPledgeCrest(ClanIDs);
}

const UBOOL PledgeInfoReceiversRegistered = [] {
    for (const FReceiverEntry& Entry : {
             // Entries with a Play function read the message themselves, where a value is
             // optional, a texture has to be found or a list follows. AddPledgeInfo has two
             // overloads, so its entry casts to the seven-INT form; without the cast the compiler
             // could not tell which is meant.
             FReceiverEntry{TEXT("SetPledgeName"), TEXT("i+"), PlaySetPledgeName},
             FReceiverEntry{TEXT("SetImportedCrestID"), TEXT("iit"), PlaySetImportedCrestID},
             ArgsReceiver<static_cast<void (NConsoleWnd::*)(INT, INT, INT, INT, INT, INT, INT)>(
                 &NConsoleWnd::AddPledgeInfo)>(TEXT("AddPledgeInfo")),
             ArgsReceiver<&NConsoleWnd::SetPledgeWorldID>(TEXT("SetPledgeWorldID")),
             ArgsReceiver<&NConsoleWnd::RequestToDownloadPledgeEmblemUsingURL>(
                 TEXT("RequestToDownloadPledgeEmblemUsingURL")),
             ArgsReceiver<&NConsoleWnd::ForceToRequestPledgeEmblem>(TEXT("ForceToRequestPledgeEmblem")),
             ArgsReceiver<&NConsoleWnd::FinishMakingCrest>(TEXT("FinishMakingCrest")),
             FReceiverEntry{TEXT("RemoveUnusedPledgeCrest"), TEXT("i+"), PlayRemoveUnusedPledgeCrest},
             ArgsReceiver<&NConsoleWnd::SaveCrestPackage>(TEXT("SaveCrestPackage")),
             ArgsReceiver<&NConsoleWnd::ClearPledgeInfoMap>(TEXT("ClearPledgeInfoMap")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
