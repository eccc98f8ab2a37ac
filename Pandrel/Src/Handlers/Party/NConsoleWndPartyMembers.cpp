// The console's receivers of the party members' data: members added, updated, renamed and
// deleted, their pets and summons, their buffs, positions and tactical signs, and the party
// information cache (where each member stands).
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/PartyEventIDs.h"
#include "Window/NCParam.h"
#include "Window/UIEvent.h"

#include <memory>

namespace
{
// The id, class, type, nickname, four HP and MP values and the level that PartyAddMemberPacket
// reads for each summon.
constexpr INT SummonEntryValues = 9;

// Buffs of a member or servant: the target kind picks the event block; the entries follow.
void RaiseSpelled(QvParamStack& Stack, const TCHAR* Receiver, const INT (&EventIDs)[3], UBOOL bWithSeconds)
{
    NCReceiverValues Values(Stack, Receiver);
    Values.Restart();
    const INT Kind = Values.ReadInt();
    const INT TargetID = Values.ReadInt();
    // Entries with seconds have a fifth value. The flag must match the message, or the second
    // entry would be read one value off and the rest would shift further.
    const INT EntryValues = bWithSeconds ? 5 : 4;
    const INT Count = Values.ReadCount(EntryValues);
    NCParam Param;
    Param.AddParam(TEXT("Max"), Count);
    Param.AddParam(TEXT("ID"), TargetID);
    // The parameters are filled before the kind is judged, so a message with an unknown kind is
    // read through and then dropped.
    for (INT Index = 0; Index < Count; ++Index)
    {
        Param.AddParam(FString::Printf(TEXT("ClassID_%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("Level_%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("SubLevel_%d"), Index), Values.ReadInt());
        Param.AddParam(FString::Printf(TEXT("SpellerID_%d"), Index), Values.ReadInt());
        if (bWithSeconds)
            Param.AddParam(FString::Printf(TEXT("Sec_%d"), Index), Values.ReadInt());
    }
    // Kind comes from the message and indexes a three-entry array, so it is limited to 0, 1 and 2
    // before use. The array reference in the signature makes the compiler refuse an event block of
    // another length.
    if (!Values.IsValid() || Kind < 0 || Kind > 2)
        return;
    ExecuteUIEvent(EventIDs[Kind], Param.GetText());
}

// The values of a servant window message of a party member's pet or summon.
struct FPartyServant
{
    // The fields stand in message order, the order ReadServant fills them in. They have no initial
    // values, so the struct is meaningful just after a successful read.
    INT ServantID;
    INT ClassID;
    INT Type;
    INT MasterID;
    INT HP;
    INT MaxHP;
    INT MP;
    INT MaxMP;

    // The add and update events of both pets and summons share these keys; the event id tells them
    // apart.
    void AddKeys(NCParam& Param) const
    {
        Param.AddParam(TEXT("ID"), ServantID);
        Param.AddParam(TEXT("ClassID"), ClassID);
        Param.AddParam(TEXT("Type"), Type);
        Param.AddParam(TEXT("MasterID"), MasterID);
        Param.AddParam(TEXT("HP"), HP);
        Param.AddParam(TEXT("MaxHP"), MaxHP);
        Param.AddParam(TEXT("MP"), MP);
        Param.AddParam(TEXT("MaxMP"), MaxMP);
    }
};

// Out is written even when the message is broken, so its contents may be used just when this
// returns nonzero.
UBOOL ReadServant(QvParamStack& Stack, const TCHAR* Receiver, FPartyServant& Out)
{
    NCReceiverValues Values(Stack, Receiver);
    Out.ServantID = Values.ReadInt();
    Out.ClassID = Values.ReadInt();
    Out.Type = Values.ReadInt();
    Out.MasterID = Values.ReadInt();
    Out.HP = Values.ReadInt();
    Out.MaxHP = Values.ReadInt();
    Out.MP = Values.ReadInt();
    Out.MaxMP = Values.ReadInt();
    return Values.IsValid();
}

// Reads the names back from the record, so its virtual name flag and dominion id must be set
// first. SummonVName is left out when the virtual name is off, and a handler must cope with the
// missing key.
void AddVirtualNameKeys(NCParam& Param, const NCPartyMemberInfo& Member)
{
    Param.AddParam(TEXT("UseVName"), Member.GetUseVirtualName());
    Param.AddParam(TEXT("DominionIDForVName"), Member.GetDominionIDForVName());
    Param.AddParam(TEXT("VName"), Member.GetVitualName());
    if (Member.GetUseVirtualName())
        Param.AddParam(TEXT("SummonVName"), Member.GetSummonVirtualName());
}

// Reuses the caller's NCParam. Without the Clear, the keys of the member event raised just before
// would travel along with the count.
void RaiseMemberCount(NCParam& Param, INT Count)
{
    Param.Clear();
    Param.AddParam(TEXT("PartyMemberCount"), Count);
    ExecuteUIEvent(PartyMemberCountEvent, Param.GetText());
}
}

void NConsoleWnd::AddPartySpelled(QvParamStack& Stack)
{
    guard(NConsoleWnd::AddPartySpelled);
    // The last argument announces five values per entry, the seconds included.
    RaiseSpelled(Stack, TEXT("NConsoleWnd::AddPartySpelled"), PartySpelledAddEvents, 1);
    unguard;
}

void NConsoleWnd::DeletePartySpelled(QvParamStack& Stack)
{
    guard(NConsoleWnd::DeletePartySpelled);
    // A deletion carries no remaining time, hence four values per entry.
    RaiseSpelled(Stack, TEXT("NConsoleWnd::DeletePartySpelled"), PartySpelledDeleteEvents, 0);
    unguard;
}

void NConsoleWnd::InsertPartySpelled(QvParamStack& Stack)
{
    guard(NConsoleWnd::InsertPartySpelled);
    // Same layout as AddPartySpelled; just the block of event ids differs.
    RaiseSpelled(Stack, TEXT("NConsoleWnd::InsertPartySpelled"), PartySpelledInsertEvents, 1);
    unguard;
}

// Works in three stages: read the fixed head, fill a new record and the event's keys side by side
// while reading the summons, then hand the record to the data manager and raise the events. A
// broken message leaves through one of the two validity checks before anything is stored or shown.
void NConsoleWnd::PartyAddMemberPacket(QvParamStack& Stack)
{
    guard(NConsoleWnd::PartyAddMemberPacket);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::PartyAddMemberPacket"));
    const INT MasterID = Values.ReadInt();
    const INT MemberID = Values.ReadInt();
    const INT RoutingType = Values.ReadInt();
    const FString Name = Values.ReadText();
    // CP stands ahead of HP and MP in the message, while UpdatePartyInfo below takes it after
    // them.
    const INT CurCP = Values.ReadInt();
    const INT MaxCP = Values.ReadInt();
    const INT CurHP = Values.ReadInt();
    const INT MaxHP = Values.ReadInt();
    const INT CurMP = Values.ReadInt();
    const INT MaxMP = Values.ReadInt();
    const INT Vitality = Values.ReadInt();
    const INT Level = Values.ReadInt();
    const INT ClassID = Values.ReadInt();
    // Two values are not used but have to be stepped over, or the three reads below and the summon
    // count would be taken from the wrong places.
    Values.Skip();
    Values.Skip();
    const INT bUseVirtualName = Values.ReadInt();
    const INT DominionID = Values.ReadInt();
    const INT Substitute = Values.ReadInt();
    const INT SummonCount = Values.ReadCount(SummonEntryValues);
    if (!Values.IsValid())
        return;

    // Owned here until the data manager accepts it, so an early return or a refusal frees the
    // record.
    auto Member = std::make_unique<NCPartyMemberInfo>();
    Member->SetCreatureID(MemberID);
    NCUserName UserName;
    UserName.SetNameFromServer(Name);
    Member->UpdatePartyInfo(UserName, CurHP, MaxHP, CurMP, MaxMP, CurCP, MaxCP, ClassID, Level, Vitality, Substitute);

    NCParam Param;
    Param.AddParam(TEXT("MasterID"), MasterID);
    Param.AddParam(TEXT("RoutingType"), RoutingType);
    Param.AddParam(TEXT("Name"), Name);
    Param.AddParam(TEXT("ID"), MemberID);
    Param.AddParam(TEXT("CurCP"), CurCP);
    Param.AddParam(TEXT("MaxCP"), MaxCP);
    Param.AddParam(TEXT("CurHP"), CurHP);
    Param.AddParam(TEXT("MaxHP"), MaxHP);
    Param.AddParam(TEXT("CurMP"), CurMP);
    Param.AddParam(TEXT("MaxMP"), MaxMP);
    Param.AddParam(TEXT("Vitality"), Vitality);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("Level"), Level);
    Param.AddParam(TEXT("Substitute"), Substitute);
    Param.AddParam(TEXT("SummonCount"), SummonCount);
    // Each pass consumes a whole entry, even for a type not handled below, so that the next entry
    // starts in the right place.
    for (INT Index = 0; Index < SummonCount; ++Index)
    {
        const INT SummonID = Values.ReadInt();
        const INT SummonClassID = Values.ReadInt();
        const INT Type = Values.ReadInt();
        const FString NickName = Values.ReadText();
        const INT HP = Values.ReadInt();
        const INT SummonMaxHP = Values.ReadInt();
        const INT MP = Values.ReadInt();
        const INT SummonMaxMP = Values.ReadInt();
        const INT SummonLevel = Values.ReadInt();
        PartyMemberServantBase* Servant = nullptr;
        // A pet is written into the member's one pet slot, so a second pet entry would overwrite
        // the first. A summon gets a record of its own under its id.
        if (Type == PartyMemberServantBase::PetType)
            Servant = &Member->GetPet();
        else if (Type == PartyMemberServantBase::SummonType)
            Servant = Member->AddPartyMemberSummonInfo(SummonID);
        // Null for a type that is neither pet nor summon, and whenever no summon record was given.
        // The entry is then not stored, but its values still go into the event.
        if (Servant)
            Servant->SetServant(MemberID, Type, SummonID, SummonClassID, HP, SummonMaxHP, MP, SummonMaxMP);
        // The index follows the key directly, as in SummonID0, without the underscore used by the
        // buff keys.
        Param.AddParam(FString::Printf(TEXT("SummonMasterID%d"), Index), MemberID);
        Param.AddParam(FString::Printf(TEXT("SummonID%d"), Index), SummonID);
        Param.AddParam(FString::Printf(TEXT("SummonClassID%d"), Index), SummonClassID);
        Param.AddParam(FString::Printf(TEXT("SummonType%d"), Index), Type);
        Param.AddParam(FString::Printf(TEXT("SummonNickName%d"), Index), NickName);
        Param.AddParam(FString::Printf(TEXT("SummonHP%d"), Index), HP);
        Param.AddParam(FString::Printf(TEXT("SummonMaxHP%d"), Index), SummonMaxHP);
        Param.AddParam(FString::Printf(TEXT("SummonMP%d"), Index), MP);
        Param.AddParam(FString::Printf(TEXT("SummonMaxMP%d"), Index), SummonMaxMP);
        Param.AddParam(FString::Printf(TEXT("SummonLevel%d"), Index), SummonLevel);
    }
    // A summon entry of the wrong kinds (a number for its nickname) leaves the party as it was.
    if (!Values.IsValid())
        return;
    // These come before AddVirtualNameKeys, which reads the names from the record.
    Member->SetUseVirtualName(bUseVirtualName);
    Member->SetDominionIDForVName(DominionID);
    AddVirtualNameKeys(Param, *Member);
    // A member listed already keeps its record; the event still shows the message's values.
    if (m_pDataManager && m_pDataManager->AddPartyMember(Member.get()))
        Member.release();
    // The pointer is empty if the record was accepted, so Member must not be touched from here on.
    // Everything the event needs is already in Param.
    ExecuteUIEvent(PartyAddMemberEvent, Param.GetText());
    // Counted after the insertion, so the number includes a member just added.
    RaiseMemberCount(Param, GetPartyMemberCount());
    unguard;
}

// An update carries just what changed. The missing values come from the stored record, so the
// record and the event both receive a full set.
void NConsoleWnd::PartyUpdateMemberPacket(QvParamStack& Stack)
{
    guard(NConsoleWnd::PartyUpdateMemberPacket);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::PartyUpdateMemberPacket"));
    const INT MemberID = Values.ReadInt();
    // An id that matches no stored member ends the update without an event, as there would be
    // nothing to fill the gaps from.
    const NCPartyMemberInfo* Member =
        Values.IsValid() && m_pDataManager ? m_pDataManager->GetPartyMemberInfoWithCreatureID(MemberID) : nullptr;
    if (!Member)
        return;
    // A field is a flag followed by its value, and a zero flag has no value behind it. The values
    // 0, 1, 500 for CurCP and MaxCP therefore keep the stored CurCP and set MaxCP to 500. Put each
    // Merge in its own statement: as arguments of one call, their reads could run in a different
    // order.
    const auto Merge = [&Values](INT Stored) { return Values.ReadInt() != 0 ? Values.ReadInt() : Stored; };
    // The name follows the same flag pattern, with a text as its value.
    const FString Name = Values.ReadInt() != 0 ? Values.ReadText() : Member->Name.GetNameFString();
    const INT CurCP = Merge(Member->CurCP);
    const INT MaxCP = Merge(Member->MaxCP);
    const INT CurHP = Merge(Member->CurHP);
    const INT MaxHP = Merge(Member->MaxHP);
    const INT CurMP = Merge(Member->CurMP);
    const INT MaxMP = Merge(Member->MaxMP);
    // The order here is level, class, substitute, vitality; PartyAddMemberPacket reads vitality
    // first. The two layouts must not be aligned with each other.
    const INT Level = Merge(Member->Level);
    const INT ClassID = Merge(Member->ClassID);
    const INT Substitute = Merge(Member->Substitute);
    const INT Vitality = Merge(Member->Vitality);
    // Nothing has been written up to here, so a message that breaks off leaves the stored member
    // unchanged.
    if (!Values.IsValid())
        return;
    NCUserName UserName;
    UserName.SetNameFromServer(Name);
    // The data manager is known to exist, since Member was found through it. HP, MP and CP are
    // passed in that order, not in the order read.
    m_pDataManager->UpdatePartyData(MemberID, UserName, CurHP, MaxHP, CurMP, MaxMP, CurCP, MaxCP, ClassID, Level,
                                    Vitality, Substitute);
    NCParam Param;
    Param.AddParam(TEXT("Name"), Name);
    Param.AddParam(TEXT("ID"), MemberID);
    Param.AddParam(TEXT("CurCP"), CurCP);
    Param.AddParam(TEXT("MaxCP"), MaxCP);
    Param.AddParam(TEXT("CurHP"), CurHP);
    Param.AddParam(TEXT("MaxHP"), MaxHP);
    Param.AddParam(TEXT("CurMP"), CurMP);
    Param.AddParam(TEXT("MaxMP"), MaxMP);
    Param.AddParam(TEXT("ClassID"), ClassID);
    Param.AddParam(TEXT("Level"), Level);
    Param.AddParam(TEXT("Vitality"), Vitality);
    Param.AddParam(TEXT("SubStitute"), Substitute);
    ExecuteUIEvent(PartyUpdateMemberEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::PartyDeleteMemberPacket(QvParamStack& Stack)
{
    guard(NConsoleWnd::PartyDeleteMemberPacket);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::PartyDeleteMemberPacket"));
    const INT MemberID = Values.ReadInt();
    // The second value is stepped over and has no effect.
    Values.Skip();
    if (!Values.IsValid())
        return;
    if (m_pDataManager)
        m_pDataManager->DeletePartyMember(MemberID);
    NCParam Param;
    Param.AddParam(TEXT("ID"), MemberID);
    // Raised even if there is no data manager to delete from, so the display can still drop the
    // member.
    ExecuteUIEvent(PartyDeleteMemberEvent, Param.GetText());
    // Taken after the deletion, so the member just removed is no longer counted.
    RaiseMemberCount(Param, GetPartyMemberCount());
    unguard;
}

void NConsoleWnd::PartyDeleteAllPacket()
{
    guard(NConsoleWnd::PartyDeleteAllPacket);
    if (m_pDataManager)
        m_pDataManager->DeleteAllPartyMember();
    ExecuteUIEvent(PartyDeleteAllEvent, FString());
    NCParam Param;
    // Param is still empty here; it exists because RaiseMemberCount needs one to fill.
    RaiseMemberCount(Param, GetPartyMemberCount());
    unguard;
}

// Passes the position straight to the event. The party information cache is not updated here; its
// records come through AddPartyInfo.
void NConsoleWnd::OnPartyMemberPosition(INT MemberID, INT X, INT Y, INT Z)
{
    guard(NConsoleWnd::OnPartyMemberPosition);
    NCParam Param;
    Param.AddParam(TEXT("ID"), MemberID);
    Param.AddParam(TEXT("WorldX"), X);
    Param.AddParam(TEXT("WorldY"), Y);
    Param.AddParam(TEXT("WorldZ"), Z);
    ExecuteUIEvent(PartyMemberPositionEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnPartyMemberReNamed(INT CreatureID, INT bUseVirtualName, INT DominionID)
{
    guard(NConsoleWnd::OnPartyMemberReNamed);
    // Without a stored member there is no record to derive the names from, so the message is
    // ignored.
    NCPartyMemberInfo* Member = m_pDataManager ? m_pDataManager->GetPartyMemberInfoWithCreatureID(CreatureID) : nullptr;
    if (!Member)
        return;
    // Both setters go before AddVirtualNameKeys, which would otherwise report the previous names.
    Member->SetUseVirtualName(bUseVirtualName);
    Member->SetDominionIDForVName(DominionID);
    NCParam Param;
    Param.AddParam(TEXT("ID"), CreatureID);
    AddVirtualNameKeys(Param, *Member);
    ExecuteUIEvent(PartyMemberRenamedEvent, Param.GetText());
    unguard;
}

// Returns the data manager's answer, or 0 when there is none, and raises no event itself.
INT NConsoleWnd::OnPartyMemberUpdateTacticalSign(INT ObjectID, INT Sign)
{
    guard(NConsoleWnd::OnPartyMemberUpdateTacticalSign);
    return m_pDataManager ? m_pDataManager->SetPartyMemberTacticalSign(ObjectID, Sign) : 0;
    unguard;
}

void NConsoleWnd::OnExPartyPetWindowAdd(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExPartyPetWindowAdd);
    FPartyServant Servant;
    if (!ReadServant(Stack, TEXT("NConsoleWnd::OnExPartyPetWindowAdd"), Servant))
        return;
    // Set in both accepted branches; another type returns before it would be used.
    INT EventID = 0;
    if (Servant.Type == PartyMemberServantBase::PetType)
    {
        // A local object passed by address. It is gone when this block ends, so the data manager
        // has to take what it needs during the call.
        PartyMemberPetInfo Pet;
        Pet.SetServant(Servant.MasterID, Servant.Type, Servant.ServantID, Servant.ClassID, Servant.HP, Servant.MaxHP,
                       Servant.MP, Servant.MaxMP);
        if (m_pDataManager)
            m_pDataManager->AddPartyPet(Servant.MasterID, &Pet);
        EventID = PartyPetAddEvent;
    }
    else if (Servant.Type == PartyMemberServantBase::SummonType)
    {
        PartyMemberSummonInfo Summon;
        Summon.SetServant(Servant.MasterID, Servant.Type, Servant.ServantID, Servant.ClassID, Servant.HP,
                          Servant.MaxHP, Servant.MP, Servant.MaxMP);
        if (m_pDataManager)
            m_pDataManager->AddPartySummon(Servant.MasterID, &Summon);
        EventID = PartySummonAddEvent;
    }
    else
        return;
    // The event follows even without a data manager, with the values straight from the message.
    NCParam Param;
    Servant.AddKeys(Param);
    ExecuteUIEvent(EventID, Param.GetText());
    unguard;
}

// The type is checked before anything is written, so below this point a servant that is not a pet
// is a summon.
void NConsoleWnd::OnExPartyPetWindowUpdate(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExPartyPetWindowUpdate);
    FPartyServant Servant;
    if (!ReadServant(Stack, TEXT("NConsoleWnd::OnExPartyPetWindowUpdate"), Servant))
        return;
    const UBOOL bPet = Servant.Type == PartyMemberServantBase::PetType;
    if (!bPet && Servant.Type != PartyMemberServantBase::SummonType)
        return;
    // Both branches test the data manager, so without one just the event is raised. The update
    // calls take the servant's id, class and type in that order, unlike SetServant, which puts the
    // type before the id.
    if (m_pDataManager && bPet)
        m_pDataManager->UpdatePartyPetData(Servant.MasterID, Servant.ServantID, Servant.ClassID, Servant.Type,
                                           Servant.HP, Servant.MaxHP, Servant.MP, Servant.MaxMP);
    else if (m_pDataManager)
        m_pDataManager->UpdatePartySummonData(Servant.MasterID, Servant.ServantID, Servant.ClassID, Servant.Type,
                                              Servant.HP, Servant.MaxHP, Servant.MP, Servant.MaxMP);
    NCParam Param;
    Servant.AddKeys(Param);
    ExecuteUIEvent(bPet ? PartyPetUpdateEvent : PartySummonUpdateEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::OnExPartyPetWindowDelete(QvParamStack& Stack)
{
    guard(NConsoleWnd::OnExPartyPetWindowDelete);
    NCReceiverValues Values(Stack, TEXT("NConsoleWnd::OnExPartyPetWindowDelete"));
    // Shorter than the add and update messages: the id, the type and the master, with no class
    // between the first two.
    const INT ServantID = Values.ReadInt();
    const INT Type = Values.ReadInt();
    const INT MasterID = Values.ReadInt();
    const UBOOL bPet = Type == PartyMemberServantBase::PetType;
    if (!Values.IsValid() || (!bPet && Type != PartyMemberServantBase::SummonType))
        return;
    // The master's id is enough to find a pet, because a member has a single pet slot. A summon
    // needs its own id as well.
    if (m_pDataManager && bPet)
        m_pDataManager->DeletePartyPetData(MasterID);
    else if (m_pDataManager)
        m_pDataManager->DeletePartySummmonData(MasterID, ServantID);
    // The keys are SummonID and SummonMasterID for a pet too, where the add and update events use
    // ID and MasterID.
    NCParam Param;
    Param.AddParam(TEXT("SummonID"), ServantID);
    Param.AddParam(TEXT("SummonMasterID"), MasterID);
    ExecuteUIEvent(bPet ? PartyPetDeleteEvent : PartySummonDeleteEvent, Param.GetText());
    unguard;
}

void NConsoleWnd::ClearPartyInfoMap()
{
    guard(NConsoleWnd::ClearPartyInfoMap);
    if (m_pInfoCache)
        m_pInfoCache->ClearPartyInfos();
    unguard;
}

// Takes ownership of Record: it goes to the cache or, without one, is deleted at once. The caller
// must not use or free the pointer afterwards.
void NConsoleWnd::AddPartyInfo(PartyInfo* Record)
{
    guard(NConsoleWnd::AddPartyInfo);
    if (m_pInfoCache)
        m_pInfoCache->AddPartyInfo(Record);
    else
        delete Record;
    unguard;
}

void NConsoleWnd::DeletePartyInfo(INT MemberID)
{
    guard(NConsoleWnd::DeletePartyInfo);
    if (m_pInfoCache)
        m_pInfoCache->DeletePartyInfo(MemberID);
    unguard;
}

// 0 means an empty cache as well as no cache.
INT NConsoleWnd::GetPartyInfoCount()
{
    return m_pInfoCache ? m_pInfoCache->PartyInfos.Num() : 0;
}

// Null when there is no cache, so callers have to check before reading a position.
PartyInfo* NConsoleWnd::GetPartyInfo(INT MemberID)
{
    return m_pInfoCache ? m_pInfoCache->FindPartyInfo(MemberID) : nullptr;
}

// Gives the cache's own map, not a copy, so later additions and deletions show through the
// pointer. Null without a cache.
const TMap<INT, PartyInfo*>* NConsoleWnd::GetPartyInfoMap()
{
    return m_pInfoCache ? &m_pInfoCache->PartyInfos : nullptr;
}

namespace
{
// The engine hands over a location record; as a message its values come in order: the member
// id, x, y and z.
void PlayAddPartyInfo(NConsoleWnd& Console, QvParamStack& Stack, const TCHAR* Name)
{
    NCReceiverValues Values(Stack, Name);
    // Held by a smart pointer so that a message with missing values frees the record on return.
    auto Record = std::make_unique<PartyInfo>();
    Record->MemberID = Values.ReadInt();
    Record->X = Values.ReadInt();
    Record->Y = Values.ReadInt();
    Record->Z = Values.ReadInt();
    // Ownership passes to AddPartyInfo, which deletes the record itself if there is no cache.
    if (Values.IsValid())
        Console.AddPartyInfo(Record.release());
}

const UBOOL PartyMemberReceiversRegistered = [] {
    // A braced list has one element type, so the helpers and the hand-written entry must all yield
    // FReceiverEntry.
    for (const FReceiverEntry& Entry : {
             // The three fixed numbers of the buff messages are kind, target and entry count.
             // PartyUpdateMemberPacket fixes just the member's id, because its flags decide how
             // many values follow.
             StackReceiver<&NConsoleWnd::AddPartySpelled>(TEXT("AddPartySpelled"), TEXT("iii+")),
             StackReceiver<&NConsoleWnd::DeletePartySpelled>(TEXT("DeletePartySpelled"), TEXT("iii+")),
             StackReceiver<&NConsoleWnd::InsertPartySpelled>(TEXT("InsertPartySpelled"), TEXT("iii+")),
             StackReceiver<&NConsoleWnd::PartyAddMemberPacket>(TEXT("PartyAddMemberPacket"),
                                                               TEXT("iiitiiiiiiiiiiiiiii+")),
             StackReceiver<&NConsoleWnd::PartyUpdateMemberPacket>(TEXT("PartyUpdateMemberPacket"), TEXT("i+")),
             StackReceiver<&NConsoleWnd::PartyDeleteMemberPacket>(TEXT("PartyDeleteMemberPacket"), TEXT("ii")),
             ArgsReceiver<&NConsoleWnd::PartyDeleteAllPacket>(TEXT("PartyDeleteAllPacket")),
             ArgsReceiver<&NConsoleWnd::OnPartyMemberPosition>(TEXT("OnPartyMemberPosition")),
             ArgsReceiver<&NConsoleWnd::OnPartyMemberReNamed>(TEXT("OnPartyMemberReNamed")),
             ArgsReceiver<&NConsoleWnd::OnPartyMemberUpdateTacticalSign>(TEXT("OnPartyMemberUpdateTacticalSign")),
             StackReceiver<&NConsoleWnd::OnExPartyPetWindowAdd>(TEXT("OnExPartyPetWindowAdd"), TEXT("iiiiiiii")),
             StackReceiver<&NConsoleWnd::OnExPartyPetWindowUpdate>(TEXT("OnExPartyPetWindowUpdate"), TEXT("iiiiiiii")),
             StackReceiver<&NConsoleWnd::OnExPartyPetWindowDelete>(TEXT("OnExPartyPetWindowDelete"), TEXT("iii")),
             ArgsReceiver<&NConsoleWnd::ClearPartyInfoMap>(TEXT("ClearPartyInfoMap")),
             FReceiverEntry{TEXT("AddPartyInfo"), TEXT("iiii"), PlayAddPartyInfo},
             ArgsReceiver<&NConsoleWnd::DeletePartyInfo>(TEXT("DeletePartyInfo")),
         })
        NCReceiverRegistry::Register(Entry);
    return 1;
}();
}
