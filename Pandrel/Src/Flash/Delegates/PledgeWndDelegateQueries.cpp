// The clan window's callbacks that answer: the player's clan crests, names and textures from the
// clan information cache, the clan manager's data, the ini switch of the clan bonus, and the clan
// records of the game data.
#include "GlobalDelegateSupport.h"

#include "Config.h"
#include "GameData.h"
#include "GameEngine.h"
#include "Globals.h"
#include "PledgeManagerBase.h"
#include "Texture.h"
#include "TextureRegistry.h"
#include "UserRecord.h"
#include "Console/NConsoleWnd.h"
#include "Flash/PledgeWndGFxDelegate.h"
#include "Handlers/PledgeInfo.h"

using Scaleform::GFx::Value;
using namespace GlobalDelegate;

// The # operator turns the callback's name into a literal that the compiler joins to the class
// prefix: GetPledgeName gives "PledgeWnd_GFxDelegate::GetPledgeName". The argument is not checked
// against a real method, so it has to be kept in step by hand when a callback is renamed.
#define PLEDGE_DELEGATE_NAME(Callback) TEXT("PledgeWnd_GFxDelegate::" #Callback)

namespace
{
// The two values of GQvServerType that IsUserPledgeBonus knows. Under any other value it picks no
// ini key and answers 0.
constexpr INT PledgeBonusVintrelServer = 2;
constexpr INT PledgeBonusLiveServer = 1;
const TCHAR* const PledgeBonusIni = TEXT("Qv.ini");
// The answer for a readable zone id that has no name, or when the game data is absent. An
// unreadable argument gets a null value instead.
const TCHAR* const UnknownZoneText = TEXT("Invalid inzone ID");

// The privileges every grade has by default, and the ones the master grade has besides.
constexpr INT DefaultPrivileges[] = {1, 3, 8, 11, 12, 14, 16, 19, 20};
// Both lists hold positions in the privilege array of GetPledgeDefaultAuth, which writes to them
// without a bounds check, so PrivilegeCount must stay above the highest one, 24. The lists share
// no position: the master grade ends up with 9 + 6 = 15 privileges set.
constexpr INT MasterOnlyPrivileges[] = {4, 6, 9, 15, 18, 24};

// The cached record of the player's clan; null without a player, a clan or a record.
const PledgeInfo* PlayerPledge()
{
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    // A non-null Player can only have come from a non-null GConsoleWnd, so the console is not
    // tested again before the lookup. A clan id of 0 or less counts as no clan and never reaches
    // the cache.
    return Player && Player->ClanID >= 1 ? GConsoleWnd->GetPledgeInfo(Player->ClanID) : nullptr;
}

// The member pointer selects which id field of the record decides the answer, so one body serves
// the clan crest, the emblem and the alliance crest.
void ReplyPlayerCrest(const FxDelegateArgs& Params, INT PledgeInfo::*CrestID, const TCHAR* Name)
{
    const PledgeInfo* Record = PlayerPledge();
    // An id of 0 means no picture. A missing record gives false too, so the script gets a reply in
    // either case.
    Reply(Params, Value(Record && Record->*CrestID > 0), Name);
}

// The clan record of the call's first argument (a clan id above 0); null when it is missing or
// the clan is unknown.
const PledgeInfo* ArgumentPledge(const FxDelegateArgs& Params)
{
    INT ClanID = 0;
    // The conditional operator binds more loosely than &&, so the whole chain is its condition.
    // ClanID is compared only after the read succeeded, and the console is tested before it is
    // used.
    return ReadArgs(Params, ClanID) && ClanID > 0 && GConsoleWnd ? GConsoleWnd->GetPledgeInfo(ClanID) : nullptr;
}

// A crest texture's object name; no text when the clan's picture has not come.
void ReplyCrestTexture(const FxDelegateArgs& Params, UTexture* (NConsoleWnd::*Crest)(INT), const TCHAR* Name)
{
    INT ClanID = 0;
    // An unreadable argument ends the call with no reply at all, whereas a readable id below 1
    // goes on and is answered with a null value.
    if (!ReadArgs(Params, ClanID))
        return;
    // Crest is a pointer to a console method, so the parentheses around GConsoleWnd->*Crest are
    // required: the call operator would otherwise bind first.
    const UTexture* Texture = ClanID >= 1 && GConsoleWnd ? (GConsoleWnd->*Crest)(ClanID) : nullptr;
    Reply(Params, Texture ? Value(*Texture->GetName()) : Value::Null(), Name);
}

// The name of the clan's emblem texture, as the console's engine object names it: the texture the
// engine made, else the one loaded quietly from the crest package (a clan without an emblem file is
// usual); empty when neither is there (or no engine names it).
FString EmblemTextureName(const PledgeInfo& Record)
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    if (!Engine)
        return FString();
    // The last argument selects between two names for the same emblem: 0 gives the name looked up
    // and returned here, 1 the name used for loading from the package.
    const FString MadeName = Engine->GetCrestTextureName(PledgeInfo::CREST_Emblem, Record.WorldID, Record.EmblemID, 0);
    if (FindEngineTexture(*MadeName))
        return MadeName;
    const FString PackageName =
        Engine->GetCrestTextureName(PledgeInfo::CREST_Emblem, Record.WorldID, Record.EmblemID, 1);
    // The package name serves for the load alone. A successful load is still answered with the
    // made name, and a failed one with an empty text.
    return LoadEngineTexture(*PackageName, LOAD_NoWarn | LOAD_Quiet) ? MadeName : FString();
}

// Order is kept, so an element's position in the script's array equals its position in Values.
// GetPledgeDefaultAuth depends on this, because there the position is the privilege's number. An
// empty list gives an empty array.
Value IntArray(const FxDelegateArgs& Params, const TArray<INT>& Values)
{
    Value Array = NewArray(Params);
    for (const INT Element : Values)
        Array.PushBack(Value(Element));
    return Array;
}

// Skill id and level pairs as objects {"SkillID", "SkillLev"}; an odd last id is left out.
Value SkillArray(const FxDelegateArgs& Params, const TArray<INT>& Pairs)
{
    Value Array = NewArray(Params);
    // Testing Index + 1 keeps the read of the level inside the list. With five values, the steps
    // at 0 and 2 each make an object, and at 4 the test 5 < 5 fails, so the fifth value is
    // dropped.
    for (INT Index = 0; Index + 1 < Pairs.Num(); Index += 2)
        Array.PushBack(MakeObject(Params, {{"SkillID", Value(Pairs[Index])}, {"SkillLev", Value(Pairs[Index + 1])}}));
    return Array;
}

// The property names below are what the script reads from the object, so renaming one here
// silently breaks its reader. The numbers and texts are passed on unchanged; the two skill lists
// become nested arrays through SkillArray.
Value MasteryObject(const FxDelegateArgs& Params, const FQvPledgeMasteryData& Mastery)
{
    // The nested array is filled first because MakeObject takes finished values. A mastery without
    // prerequisites gets an empty array, not a missing property.
    Value Required = NewArray(Params);
    for (const WORD MasteryID : Mastery.ReqMastery)
        Required.PushBack(Value(static_cast<INT>(MasteryID)));
    return MakeObject(Params, {
                                  {"MasteryID", Value(static_cast<INT>(Mastery.MasteryID))},
                                  {"MasteryType", Value(static_cast<INT>(Mastery.MasteryType))},
                                  {"MasteryName", Value(*Mastery.Name)},
                                  {"ReqMastery", Required},
                                  {"ReqPoint", Value(Mastery.ReqPoint)},
                                  {"ReqNameValue", Value(Mastery.ReqNameValue)},
                                  {"AndOr", Value(Mastery.AndOr)},
                                  {"PledgeSkill", SkillArray(Params, Mastery.PledgeSkills)},
                                  {"MasterySkill", SkillArray(Params, Mastery.MasterySkills)},
                                  {"Duration", Value(Mastery.Duration)},
                                  {"Merit", Value(*Mastery.Merit)},
                                  {"Desc", Value(*Mastery.Desc)},
                              });
}
}

void PledgeWnd_GFxDelegate::HasPledgeCrest(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::HasPledgeCrest);
    // The answer concerns the player's own clan; arguments of the call are not looked at.
    ReplyPlayerCrest(Params, &PledgeInfo::CrestID, PLEDGE_DELEGATE_NAME(HasPledgeCrest));
    unguard;
}

void PledgeWnd_GFxDelegate::HasPledgeEmblem(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::HasPledgeEmblem);
    ReplyPlayerCrest(Params, &PledgeInfo::EmblemID, PLEDGE_DELEGATE_NAME(HasPledgeEmblem));
    unguard;
}

void PledgeWnd_GFxDelegate::HasAllyCrest(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::HasAllyCrest);
    // The alliance's crest id is read from the clan's record, so a player without a clan gets
    // false here as well.
    ReplyPlayerCrest(Params, &PledgeInfo::AllianceCrestID, PLEDGE_DELEGATE_NAME(HasAllyCrest));
    unguard;
}

void PledgeWnd_GFxDelegate::GetPledgeName(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetPledgeName);
    const PledgeInfo* Record = ArgumentPledge(Params);
    // An unreadable argument, an id of 0 or less and an unknown clan all give the same empty text,
    // so the script cannot tell them apart.
    Reply(Params, Value(Record ? *Record->Name : TEXT("")), PLEDGE_DELEGATE_NAME(GetPledgeName));
    unguard;
}

void PledgeWnd_GFxDelegate::GetPledgeNameValue(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetPledgeNameValue);
    INT ClanID = 0;
    // Unlike GetPledgeName, this leaves the call unanswered when the argument cannot be read. The
    // id is also handed to the cache without a test for being above 0.
    if (!ReadArgs(Params, ClanID))
        return;
    const PledgeInfo* Record = GConsoleWnd ? GConsoleWnd->GetPledgeInfo(ClanID) : nullptr;
    // The answer is -1 when there is no console or no record for the id.
    Reply(Params, Value(Record ? Record->ClanNameValue : -1), PLEDGE_DELEGATE_NAME(GetPledgeNameValue));
    unguard;
}

void PledgeWnd_GFxDelegate::GetAllianceName(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetAllianceName);
    const PledgeInfo* Record = ArgumentPledge(Params);
    Reply(Params, Value(Record ? *Record->AllianceName : TEXT("")), PLEDGE_DELEGATE_NAME(GetAllianceName));
    unguard;
}

void PledgeWnd_GFxDelegate::GetPledgeInfo(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::GetPledgeInfo);
    // The manager is null both without a console and when the console has none, so the one test
    // covers both. Nothing is replied here: the callback just passes the wish to the manager.
    if (QvPledgeManagerBase* Manager = GConsoleWnd ? GConsoleWnd->GetPledgeManager() : nullptr)
        Manager->HandleUIRequestRenewPledgeInfo();
    unguard;
}

void PledgeWnd_GFxDelegate::GetPledgeSkillList(const FxDelegateArgs&)
{
    guard(PledgeWnd_GFxDelegate::GetPledgeSkillList);
    if (QvPledgeManagerBase* Manager = GConsoleWnd ? GConsoleWnd->GetPledgeManager() : nullptr)
        Manager->HandleUIRequestGetPledgeSkill();
    unguard;
}

void PledgeWnd_GFxDelegate::GetPledgeSkillLevel(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetPledgeSkillLevel);
    INT SkillID = 0;
    if (!ReadArgs(Params, SkillID))
        return;
    QvPledgeManagerBase* Manager = GConsoleWnd ? GConsoleWnd->GetPledgeManager() : nullptr;
    // A skill id below 1 or a missing manager gives -1 without a lookup; otherwise the manager's
    // result is passed on as it is.
    const INT Level = SkillID >= 1 && Manager ? Manager->GetSkillLevel(SkillID) : -1;
    Reply(Params, Value(Level), PLEDGE_DELEGATE_NAME(GetPledgeSkillLevel));
    unguard;
}

void PledgeWnd_GFxDelegate::GetCrestTexture(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetCrestTexture);
    // The getter passed here decides which picture is meant; the argument handling and the null
    // answer are the same as for the alliance crest.
    ReplyCrestTexture(Params, &NConsoleWnd::GetPledgeCrestTex, PLEDGE_DELEGATE_NAME(GetCrestTexture));
    unguard;
}

void PledgeWnd_GFxDelegate::GetAllianceCrestTexture(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetAllianceCrestTexture);
    ReplyCrestTexture(Params, &NConsoleWnd::GetAllyCrestTex, PLEDGE_DELEGATE_NAME(GetAllianceCrestTexture));
    unguard;
}

void PledgeWnd_GFxDelegate::GetEmblemTexture(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetEmblemTexture);
    const PledgeInfo* Record = ArgumentPledge(Params);
    // ArgumentPledge tested the id that was asked for; this tests the id stored in the record
    // itself. When there is no name the reply is an empty text, not the null value that the crest
    // textures use.
    const FString Name = Record && Record->ClanID > 0 ? EmblemTextureName(*Record) : FString();
    Reply(Params, Value(*Name), PLEDGE_DELEGATE_NAME(GetEmblemTexture));
    unguard;
}

void PledgeWnd_GFxDelegate::IsUserPledgeBonus(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::IsUserPledgeBonus);
    const TCHAR* Key = GQvServerType == PledgeBonusVintrelServer ? TEXT("UsePledgeBonusVintrel")
                       : GQvServerType == PledgeBonusLiveServer  ? TEXT("UsePledgeBonusLive")
                                                          : nullptr;
    // Starting at 0 makes "off" the answer when the server type selected no key.
    UBOOL bOn = 0;
    if (Key)
        GConfig->GetBool(TEXT("Localize"), Key, bOn, PledgeBonusIni);
    // The reply is the number 1 or 0, not a boolean as in HasPledgeCrest, so a strict comparison
    // in the script has to use a number.
    Reply(Params, Value(bOn ? 1 : 0), PLEDGE_DELEGATE_NAME(IsUserPledgeBonus));
    unguard;
}

void PledgeWnd_GFxDelegate::GetCastleName(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetCastleName);
    INT CastleID = 0;
    // The lookup is a static call and works without a console window. Extra arguments make the
    // read fail and lead to the null answer, just like an id without a name.
    const TCHAR* Name = ReadExactArgs(Params, CastleID) ? NConsoleWnd::GetCastleName(CastleID) : nullptr;
    Reply(Params, Name ? Value(Name) : Value::Null(), PLEDGE_DELEGATE_NAME(GetCastleName));
    unguard;
}

void PledgeWnd_GFxDelegate::GetInZoneNameWithZoneID(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetInZoneNameWithZoneID);
    INT ZoneID = 0;
    if (!ReadExactArgs(Params, ZoneID))
    {
        // The script gets a reply even for a wrong argument list; the null value keeps this case
        // apart from an id that has no name.
        Reply(Params, Value::Null(), PLEDGE_DELEGATE_NAME(GetInZoneNameWithZoneID));
        return;
    }
    const FString* Name = GQvGameData ? GQvGameData->GetInstantZoneData(ZoneID) : nullptr;
    // The first star follows the pointer to the FString and the second gives that string's
    // characters.
    Reply(Params, Value(Name ? **Name : UnknownZoneText), PLEDGE_DELEGATE_NAME(GetInZoneNameWithZoneID));
    unguard;
}

void PledgeWnd_GFxDelegate::GetPledgeMasteryInfo(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetPledgeMasteryInfo);
    // Scaleform creates arrays and objects through a movie, so this has to come before NewArray.
    if (!Params.GetMovie())
        return;
    Value List = NewArray(Params);
    // Without game data the reply is an empty list, so the script can loop over the result either
    // way.
    if (GQvGameData)
    {
        for (const FQvPledgeMasteryData& Mastery : GQvGameData->GetPledgeMasteryTable())
            List.PushBack(MasteryObject(Params, Mastery));
    }
    Reply(Params, List, PLEDGE_DELEGATE_NAME(GetPledgeMasteryInfo));
    unguard;
}

void PledgeWnd_GFxDelegate::GetPledgeLevelDesc(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetPledgeLevelDesc);
    if (!Params.GetMovie())
        return;
    INT Level = 0;
    if (!ReadExactArgs(Params, Level))
    {
        // A wrong argument list is answered with an empty object, while a level without a record,
        // tested below, gets no reply. Code that reads the result has to cope with both.
        Reply(Params, NewObject(Params), PLEDGE_DELEGATE_NAME(GetPledgeLevelDesc));
        return;
    }
    const FQvPledgeLevelDesc* Desc = GQvGameData ? GQvGameData->GetPledgeLevelDesc(Level) : nullptr;
    if (!Desc)
        return;
    Reply(Params,
          MakeObject(Params, {
                                 {"PledgeLevel", Value(static_cast<INT>(Desc->PledgeLevel))},
                                 {"NumGeneral", Value(static_cast<INT>(Desc->NumGeneral))},
                                 {"NumElite", Value(static_cast<INT>(Desc->NumElite))},
                                 {"LevelDesc", IntArray(Params, Desc->LevelDesc)},
                             }),
          PLEDGE_DELEGATE_NAME(GetPledgeLevelDesc));
    unguard;
}

void PledgeWnd_GFxDelegate::GetPledgeDefaultAuth(const FxDelegateArgs& Params)
{
    guard(PledgeWnd_GFxDelegate::GetPledgeDefaultAuth);
    INT Grade = 0;
    // Grades run from 1 to MasterGrade inclusive; anything outside that range gets no reply.
    if (!ReadExactArgs(Params, Grade) || Grade < 1 || Grade > MasterGrade)
        return;
    TArray<INT> Privileges;
    // The array gets its full length of zeros first, so the loops below can write by position, and
    // privileges that are not listed stay 0.
    Privileges.AddZeroed(PrivilegeCount);
    for (const INT Index : DefaultPrivileges)
        Privileges[Index] = 1;
    // Grades below the master grade keep just the nine default privileges. The master grade adds
    // its own six on top of them, so DefaultPrivileges must not be treated as the list for lower
    // grades alone.
    if (Grade == MasterGrade)
    {
        for (const INT Index : MasterOnlyPrivileges)
            Privileges[Index] = 1;
    }
    Reply(Params, IntArray(Params, Privileges), PLEDGE_DELEGATE_NAME(GetPledgeDefaultAuth));
    unguard;
}
