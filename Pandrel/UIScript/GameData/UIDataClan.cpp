// UUIDATA_CLAN and UUIDATA_PARTY: the clans the console knows and the engine's clan interface;
// the party members the central cache lists.
#include "GameData/UIDataClasses.h"

#include "ClanInterface.h"
#include "GameEngine.h"
#include "TextureRegistry.h"
#include "GameData/NCPartyMemberInfo.h"
#include "Handlers/PledgeInfo.h"
#include "DataNatives.h"

using namespace DataNatives;

// Answers script calls about clans and party members by looking them up in the console, the
// engine's clan interface and the central cache. Each native takes its parameters off the script
// stack and resolves its source through a small helper that gives null when the owner of the data
// is absent, so a call made too early ends in a default or an untouched result. Clan texts, crests
// and emblems start from the console, skill levels and requests from the clan interface, party
// data from the data manager. No state is kept here between calls.
IMPLEMENT_SCRIPT_CLASS(UUIDATA_CLAN)
IMPLEMENT_SCRIPT_CLASS(UUIDATA_PARTY)

IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, GetAllianceCrestTexture)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, GetAllianceName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, GetCrestTexture)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, GetEmblemTexture)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, GetName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, GetNameValue)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, GetSkillLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, GetSubClanSkillLevel)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, RequestClanInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, RequestClanSkillList)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, RequestOpenUnionWnd)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, RequestSubClanSkillList)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_CLAN, RequestUnionInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PARTY, GetMemberName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PARTY, GetMemberTacticalSign)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PARTY, GetMemberVirtualName)
IMPLEMENT_SCRIPT_NATIVE(UUIDATA_PARTY, MovePartyMember)

namespace
{
// The record is looked up anew for each call and the pointer is not stored. Callers must test it
// for null, and they treat a missing console and a clan without a record alike.
const PledgeInfo* ClanRecord(INT ClanID)
{
    return GConsoleWnd ? GConsoleWnd->GetPledgeInfo(ClanID) : nullptr;
}

FQvClanInterface* ClanInterface()
{
    return GConsoleWnd ? GConsoleWnd->GetClanInterface() : nullptr;
}

// The clan's name texts: empty without a record.
void ReturnClanText(FFrame& Stack, void* const Result, FString PledgeInfo::*Field)
{
    // The parameter is read as the argument of the lookup, before the console is tested, so the
    // script stack moves on even when there is no console. Field is a member pointer, which lets
    // the clan name and the alliance name share this path.
    const PledgeInfo* Record = ClanRecord(ReadIntOnly(Stack));
    ReturnString(Result, Record ? Record->*Field : FString());
}

// The crest textures the console holds: written, and true, when there is one.
void ReturnHeldCrest(FFrame& Stack, void* const Result, UTexture* (NConsoleWnd::*Crest)(INT))
{
    // The reads follow the order of the script function's parameters, with FinishParams after the
    // last one. Swapping them would read one parameter as the other.
    const INT ClanID = ReadParam<INT>(Stack);
    TOutParam<UTexture*> Texture(Stack);
    FinishParams(Stack);
    // The clan crest and the alliance crest natives differ only in the getter they pass as Crest.
    UTexture* Held = GConsoleWnd ? (GConsoleWnd->*Crest)(ClanID) : nullptr;
    // Without a crest the caller's texture variable keeps its old value, so a script must go by
    // the returned bool and not by the texture.
    if (Held)
        *Texture = Held;
    ReturnBool(Result, Held != nullptr);
}

// The emblem of a clan record, by the names the console's engine object gives it: the texture
// made from the server's picture, else the one of the crest package, loaded quietly and without
// warnings (a missing emblem is no fault). Without an engine nothing names it.
UTexture* EmblemTexture(const PledgeInfo& Record)
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Engine)
        return nullptr;
    const INT EmblemID = Record.GetCrestID(PledgeInfo::CREST_Emblem);
    // The two names differ only in the last argument: 0 gives the name to look for among the
    // textures already present, 1 the name to load. Both are built up front, though the second is
    // used only when the first finds nothing.
    const FString FoundName = Engine->GetCrestTextureName(PledgeInfo::CREST_Emblem, Record.WorldID, EmblemID, 0);
    const FString LoadedName = Engine->GetCrestTextureName(PledgeInfo::CREST_Emblem, Record.WorldID, EmblemID, 1);
    UTexture* Texture = FindEngineTexture(*FoundName);
    // The lookup comes first, so a texture already present wins and no load is tried. The load may
    // still give null, which the caller has to test.
    return Texture ? Texture : LoadEngineTexture(*LoadedName, LOAD_NoWarn | LOAD_Quiet);
}

// The clan interface's requests: nothing without it.
void RunClanRequest(FFrame& Stack, void (FQvClanInterface::*Request)())
{
    // The parameters are finished before the interface is tested. If this stood inside the test, a
    // call without the interface would leave the script stack short of the end of the call.
    FinishParams(Stack);
    if (FQvClanInterface* Interface = ClanInterface())
        (Interface->*Request)();
}

const NCPartyMemberInfo* PartyMember(INT CreatureID)
{
    const NCDataManager* Data = DataManager();
    return Data ? Data->GetPartyMemberInfoWithCreatureID(CreatureID) : nullptr;
}
}

// UUIDATA_CLAN.

void UUIDATA_CLAN::execGetName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_CLAN::execGetName);
    ReturnClanText(Stack, Result, &PledgeInfo::Name);
    unguard;
}

void UUIDATA_CLAN::execGetAllianceName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_CLAN::execGetAllianceName);
    ReturnClanText(Stack, Result, &PledgeInfo::AllianceName);
    unguard;
}

void UUIDATA_CLAN::execGetNameValue(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_CLAN::execGetNameValue);
    const INT ClanID = ReadParam<INT>(Stack);
    TOutParam<INT> NameValue(Stack);
    FinishParams(Stack);
    // The record decides both outputs. With one, its value is copied, even if it is 0, and the
    // result is true; without one the out value stays as it was and the result is false.
    const PledgeInfo* Record = ClanRecord(ClanID);
    if (Record)
        *NameValue = Record->ClanNameValue;
    ReturnBool(Result, Record != nullptr);
    unguard;
}

void UUIDATA_CLAN::execGetCrestTexture(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_CLAN::execGetCrestTexture);
    ReturnHeldCrest(Stack, Result, &NConsoleWnd::GetPledgeCrestTex);
    unguard;
}

void UUIDATA_CLAN::execGetAllianceCrestTexture(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_CLAN::execGetAllianceCrestTexture);
    ReturnHeldCrest(Stack, Result, &NConsoleWnd::GetAllyCrestTex);
    unguard;
}

void UUIDATA_CLAN::execGetEmblemTexture(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_CLAN::execGetEmblemTexture);
    const INT ClanID = ReadParam<INT>(Stack);
    TOutParam<UTexture*> Texture(Stack);
    FinishParams(Stack);
    const PledgeInfo* Record = ClanRecord(ClanID);
    // The record is tested before its EmblemID is read. An id of 0 or less counts as no emblem, so
    // neither the texture lookup nor the package load is tried and the script gets false.
    UTexture* Emblem = Record && Record->EmblemID > 0 ? EmblemTexture(*Record) : nullptr;
    if (Emblem)
        *Texture = Emblem;
    ReturnBool(Result, Emblem != nullptr);
    unguard;
}

void UUIDATA_CLAN::execGetSkillLevel(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_CLAN::execGetSkillLevel);
    const INT SkillID = ReadIntOnly(Stack);
    FQvClanInterface* Interface = ClanInterface();
    // Without the clan interface the answer is -1; otherwise the interface's own level is passed
    // on unchanged.
    ReturnValue<INT>(Result, Interface ? Interface->GetClanSkillLevel(SkillID) : -1);
    unguard;
}

void UUIDATA_CLAN::execGetSubClanSkillLevel(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_CLAN::execGetSubClanSkillLevel);
    // The two numbers go to the interface in the order in which the script gives them. The
    // fallback is -1, as for the clan's own skills.
    const INT First = ReadParam<INT>(Stack);
    const INT Second = ReadParam<INT>(Stack);
    FinishParams(Stack);
    FQvClanInterface* Interface = ClanInterface();
    ReturnValue<INT>(Result, Interface ? Interface->GetSubClanSkillLevel(First, Second) : -1);
    unguard;
}

void UUIDATA_CLAN::execRequestClanInfo(FFrame& Stack, void* const)
{
    guard(UUIDATA_CLAN::execRequestClanInfo);
    RunClanRequest(Stack, &FQvClanInterface::RequestClanInfo);
    unguard;
}

void UUIDATA_CLAN::execRequestClanSkillList(FFrame& Stack, void* const)
{
    guard(UUIDATA_CLAN::execRequestClanSkillList);
    RunClanRequest(Stack, &FQvClanInterface::RequestClanSkillList);
    unguard;
}

void UUIDATA_CLAN::execRequestSubClanSkillList(FFrame& Stack, void* const)
{
    guard(UUIDATA_CLAN::execRequestSubClanSkillList);
    // This request carries an argument, so it cannot go through RunClanRequest, which takes
    // requests without one. The read stands outside the test so that the parameter is consumed
    // even without the interface.
    const INT SubClan = ReadIntOnly(Stack);
    if (FQvClanInterface* Interface = ClanInterface())
        Interface->RequestSubClanSkillList(SubClan);
    unguard;
}

// The union window and its information are not asked of the server from here.
void UUIDATA_CLAN::execRequestOpenUnionWnd(FFrame& Stack, void* const)
{
    guard(UUIDATA_CLAN::execRequestOpenUnionWnd);
    // Even a native that does nothing has to finish its parameters, or the script would go on from
    // the middle of the call.
    FinishParams(Stack);
    unguard;
}

void UUIDATA_CLAN::execRequestUnionInfo(FFrame& Stack, void* const)
{
    guard(UUIDATA_CLAN::execRequestUnionInfo);
    FinishParams(Stack);
    unguard;
}

// UUIDATA_PARTY.

void UUIDATA_PARTY::execGetMemberName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PARTY::execGetMemberName);
    // Without the cache or the member the result stays as the caller had it.
    if (const NCPartyMemberInfo* Member = PartyMember(ReadIntOnly(Stack)))
        ReturnString(Result, Member->Name.GetRealName());
    unguard;
}

void UUIDATA_PARTY::execGetMemberVirtualName(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PARTY::execGetMemberVirtualName);
    // Only a member that uses a virtual name writes the result.
    const NCPartyMemberInfo* Member = PartyMember(ReadIntOnly(Stack));
    if (Member && Member->GetUseVirtualName())
        ReturnString(Result, Member->GetVitualName());
    unguard;
}

void UUIDATA_PARTY::execGetMemberTacticalSign(FFrame& Stack, void* const Result)
{
    guard(UUIDATA_PARTY::execGetMemberTacticalSign);
    const INT CreatureID = ReadIntOnly(Stack);
    INT Sign = 0;
    const NCDataManager* Data = DataManager();
    // Sign is set back to 0 when the lookup fails, so nothing a failed call may have left in it
    // reaches the script. A missing cache gives 0 too.
    if (!Data || !Data->GetPartyMemberTacticalSign(CreatureID, Sign))
        Sign = 0;
    ReturnValue<INT>(Result, Sign);
    unguard;
}

void UUIDATA_PARTY::execMovePartyMember(FFrame& Stack, void* const)
{
    guard(UUIDATA_PARTY::execMovePartyMember);
    const INT From = ReadParam<INT>(Stack);
    const INT To = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The pointer is not const here, unlike in the other party natives, because the move changes
    // the cache. The script gets no result, so it cannot tell from this call whether a move took
    // place.
    if (NCDataManager* Data = DataManager())
        Data->MovePartyMember(From, To);
    unguard;
}
