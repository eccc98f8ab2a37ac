// The party, pawn and player natives of UUIScript: the party members, their pets and summons and
// where they are, the player's own pet, summons and record, the lobby's characters, the name, kind
// and screen position of a character by its server id, the player's store messages and the quest
// target. They read what the client keeps and change nothing.
#include "GameEngine.h"
#include "PetRecord.h"
#include "SceneNode.h"
#include "UserRecord.h"
#include "Binding/ScriptNative.h"
#include "Binding/ScriptStructsCharacter.h"
#include "Binding/UIScript.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ConsoleInfoCache.h"

// Answers script queries from records reached through the console window, GConsoleWnd. Each native
// reads its inputs, if it has any, binds an out parameter where there is one, finishes the list
// and then looks the record up, so a missing console or record ends in false, zero or an empty
// value. Party data has two sources: the data manager's member records serve the member, pet and
// summon queries, while the party info map serves the count and the locations. Out parameters are
// written only on paths that return true.
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPartyMemberCount)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPartyMemberInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPartyMemberPetInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPartyMemberSummonedInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPartyMemberLocation)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPartyMemberLocationWithID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPetInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSummonInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPlayerInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetSelectedCharacterInfo)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPlayerPosition)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPawnNameFromServerID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPawnType)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPawnLocFromServerID)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetPrivateShopMessage)
IMPLEMENT_SCRIPT_NATIVE(UUIScript, GetQuestLocation)

namespace
{
// What GetPawnType answers.
constexpr INT PawnTypeNone = 0;
// These numbers reach scripts through GetPawnType's result, so changing one changes what the
// scripts see.
constexpr INT PawnTypeNpc = 1;
constexpr INT PawnTypePlayer = 2;
constexpr INT PawnTypeServant = 3;

// Null without a console, and possibly null with one, so callers test the map before using it. Its
// keys are the member ids that GetPartyMemberLocationWithID looks up.
const TMap<INT, PartyInfo*>* PartyNativesInfoMap()
{
    return GConsoleWnd ? GConsoleWnd->GetPartyInfoMap() : nullptr;
}

// Looks in the data manager's records, not in the party info map. The result is null when the
// console or the data manager is missing, and callers test it before use.
NCPartyMemberInfo* PartyNativesMember(INT MemberID)
{
    const NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    return Data ? Data->GetPartyMemberInfoWithCreatureID(MemberID) : nullptr;
}

// The pet and summon structs given to scripts are separate types with the same field names, so a
// template fills both from the shared base record. A new TInfo must have the eight fields set
// here; note that ServantID becomes ID and CurHP becomes HP.
template <typename TInfo>
void PartyNativesCopyServant(const PartyMemberServantBase& Servant, TInfo& Info)
{
    Info.MasterID = Servant.MasterID;
    Info.ID = Servant.ServantID;
    Info.ClassID = Servant.ClassID;
    Info.Type = Servant.ServantType;
    Info.HP = Servant.CurHP;
    Info.MaxHP = Servant.MaxHP;
    Info.MP = Servant.CurMP;
    Info.MaxMP = Servant.MaxMP;
}

FVector PartyNativesLocation(const PartyInfo& Record)
{
    // Braces refuse narrowing conversions, so the casts state the change to FLOAT openly.
    return FVector{static_cast<FLOAT>(Record.X), static_cast<FLOAT>(Record.Y), static_cast<FLOAT>(Record.Z)};
}

User* PartyNativesUser(INT ServerID)
{
    return GConsoleWnd ? GConsoleWnd->GetUserDataInfo(ServerID) : nullptr;
}

// Where the character's pawn shows on the game viewport's canvas, through the player's camera;
// zero without the record, its pawn, the viewport or its camera.
FVector PartyNativesScreenLocation(INT ServerID)
{
    const User* Record = PartyNativesUser(ServerID);
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    const AQuorvanePlayerController* Camera = Viewport ? Viewport->Actor : nullptr;
    // Camera is set only if the viewport was found, so this test covers Viewport and Engine as
    // well.
    if (!Record || !Record->Pawn || !Camera)
        return FVector();
    // The scene node takes the camera's place, rotation and field of view as they are now. Project
    // turns the pawn's world location into clip space, and ClipToScreen turns that into canvas
    // coordinates, so the two calls cannot change places.
    const FCameraSceneNode Scene(Viewport, Camera->Location, Camera->Rotation, Camera->FovAngle);
    return Viewport->GetCanvas()->ClipToScreen(Scene.Project(Record->Pawn->Location));
}

// The player's store message of the kind: the selling, buying or bulk-selling one.
FString PartyNativesStoreMessage(const FString& Kind)
{
    // Maps the script's word to a slot in the pawn's StoreMessages: "bulksell" reads slot 3. Slot
    // 2 has no word here, so the numbers are not simply the row order.
    static constexpr struct
    {
        const TCHAR* Kind;
        INT Message;
    } Kinds[] = {{TEXT("sell"), 0}, {TEXT("buy"), 1}, {TEXT("bulksell"), 3}};
    const User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    // The messages are kept on the pawn, so a player record without a pawn has none to give.
    if (!Player || !Player->Pawn)
        return FString();
    for (const auto& Entry : Kinds)
    {
        if (Kind == Entry.Kind)
            return Player->Pawn->StoreMessages[Entry.Message];
    }
    // An unknown word ends here with the same empty string as a missing player.
    return FString();
}
}

void UUIScript::execGetPartyMemberCount(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPartyMemberCount);
    FinishParams(Stack);
    const TMap<INT, PartyInfo*>* Infos = PartyNativesInfoMap();
    // Counts map entries, including any whose record is null, so the result is the upper bound for
    // the index of GetPartyMemberLocation: a count of 3 allows 0 to 2.
    ReturnValue<INT>(Result, Infos ? Infos->Num() : 0);
    unguard;
}

void UUIScript::execGetPartyMemberInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPartyMemberInfo);
    const INT MemberID = ReadParam<INT>(Stack);
    TOutParam<FPartyMemberInfo> Info(Stack);
    FinishParams(Stack);
    const NCPartyMemberInfo* Member = PartyNativesMember(MemberID);
    // A record can exist without a valid id: an id of 0 or below is reported as no member, and
    // Info is not filled.
    if (!Member || Member->GetCreatureID() < 1)
    {
        ReturnBool(Result, false);
        return;
    }
    Info->ID = Member->GetCreatureID();
    Info->Name = Member->Name.GetRealName();
    Info->CurHP = Member->CurHP;
    Info->MaxHP = Member->MaxHP;
    Info->CurMP = Member->CurMP;
    Info->MaxMP = Member->MaxMP;
    Info->CurCP = Member->CurCP;
    Info->MaxCP = Member->MaxCP;
    Info->Vitality = Member->Vitality;
    Info->ClassID = Member->ClassID;
    Info->Level = Member->Level;
    // The script struct takes the flag as a number, so the answer is written as 1 or 0.
    Info->bHasPet = Member->HasPet() ? 1 : 0;
    Info->SummonCount = Member->GetPartyMemberSummonCount();
    Info->Substitute = Member->Substitute;
    ReturnBool(Result, true);
    unguard;
}

void UUIScript::execGetPartyMemberPetInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPartyMemberPetInfo);
    const INT MemberID = ReadParam<INT>(Stack);
    TOutParam<FPartyMemberPetInfo> Info(Stack);
    FinishParams(Stack);
    const NCPartyMemberInfo* Member = PartyNativesMember(MemberID);
    const bool bHasPet = Member && Member->HasPet();
    // GetPet is called only after HasPet has confirmed that there is one; otherwise Info is not
    // written and the script gets false.
    if (bHasPet)
        PartyNativesCopyServant(Member->GetPet(), *Info);
    ReturnBool(Result, bHasPet);
    unguard;
}

void UUIScript::execGetPartyMemberSummonedInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPartyMemberSummonedInfo);
    const INT MemberID = ReadParam<INT>(Stack);
    const INT SummonID = ReadParam<INT>(Stack);
    TOutParam<FPartyMemberSummonedInfo> Info(Stack);
    FinishParams(Stack);
    const NCPartyMemberInfo* Member = PartyNativesMember(MemberID);
    // The summon is looked up within this member's own record, so the script needs both ids; an
    // unknown member and an unknown summon both give false.
    const PartyMemberSummonInfo* Summon = Member ? Member->GetPartyMemberSummonInfo(SummonID) : nullptr;
    if (Summon)
        PartyNativesCopyServant(*Summon, *Info);
    ReturnBool(Result, Summon != nullptr);
    unguard;
}

void UUIScript::execGetPartyMemberLocation(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPartyMemberLocation);
    const INT Index = ReadParam<INT>(Stack);
    TOutParam<FVector> Location(Stack);
    FinishParams(Stack);
    const TMap<INT, PartyInfo*>* Infos = PartyNativesInfoMap();
    // With 3 entries, an index of 3 or -1 is refused, so past this point the walk below is sure to
    // reach the entry.
    if (!Infos || Index < 0 || Index >= Infos->Num())
    {
        ReturnBool(Result, false);
        return;
    }
    // The map is keyed by id and has no access by position, so the entries are counted in
    // iteration order. For index 1 the first entry compares 0 and is skipped, and the second
    // compares 1 and is taken. An index is therefore a place in that order and not a lasting name
    // for a member.
    INT Position = 0;
    for (const auto& Pair : *Infos)
    {
        if (Position++ != Index)
            continue;
        // An entry without a record still counts as found; the location stays as it was.
        if (Pair.Value)
            *Location = PartyNativesLocation(*Pair.Value);
        break;
    }
    ReturnBool(Result, true);
    unguard;
}

void UUIScript::execGetPartyMemberLocationWithID(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPartyMemberLocationWithID);
    const INT MemberID = ReadParam<INT>(Stack);
    TOutParam<FVector> Location(Stack);
    FinishParams(Stack);
    const TMap<INT, PartyInfo*>* Infos = PartyNativesInfoMap();
    // A missing id and an entry with a null record both give null here, so both return false,
    // unlike the lookup by index.
    const PartyInfo* Record = Infos ? Infos->FindRef(MemberID) : nullptr;
    if (Record)
        *Location = PartyNativesLocation(*Record);
    ReturnBool(Result, Record != nullptr);
    unguard;
}

void UUIScript::execGetPetInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPetInfo);
    TOutParam<FPetInfo> Info(Stack);
    FinishParams(Stack);
    const PetInfo* Pet = GConsoleWnd ? GConsoleWnd->GetPetInfo() : nullptr;
    // A pet record whose server id is below 1 counts as no pet, so the record's mere presence is
    // not enough.
    const bool bHasPet = Pet && ConsoleInfoCache::GetServerID(*Pet) >= 1;
    if (bHasPet)
        Pet2FPetInfo(Pet, &*Info);
    ReturnBool(Result, bHasPet);
    unguard;
}

void UUIScript::execGetSummonInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetSummonInfo);
    const INT SummonID = ReadParam<INT>(Stack);
    TOutParam<FSummonInfo> Info(Stack);
    FinishParams(Stack);
    const SummonInfo* Summon = GConsoleWnd ? GConsoleWnd->GetSummonInfo(SummonID) : nullptr;
    // Here the record's presence alone decides; there is no id test like the one for the pet.
    if (Summon)
        Pet2FSummonInfo(Summon, &*Info);
    ReturnBool(Result, Summon != nullptr);
    unguard;
}

void UUIScript::execGetPlayerInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPlayerInfo);
    TOutParam<FUserInfo> Info(Stack);
    FinishParams(Stack);
    // Tested on its own because the failure path further down prints through the console window.
    if (!GConsoleWnd)
    {
        ReturnBool(Result, false);
        return;
    }
    // In the lobby, before a character is in the world, the selected character answers.
    const User* Player = GConsoleWnd->GetPlayerInfo();
    if (!Player)
        Player = GConsoleWnd->GetLobbySelectedCharacterInfo();
    if (!Player)
    {
        // Reached only when neither a player in the world nor a selected lobby character exists.
        GConsoleWnd->PrintMsgUIDebugWnd(TEXT("Warning - UserInfo is NULL!!!"), 0, 0);
        ReturnBool(Result, false);
        return;
    }
    User2FUserInfo(Player, &*Info);
    ReturnBool(Result, true);
    unguard;
}

void UUIScript::execGetSelectedCharacterInfo(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetSelectedCharacterInfo);
    const INT Index = ReadParam<INT>(Stack);
    TOutParam<FUserInfo> Info(Stack);
    FinishParams(Stack);
    // The index picks a character of the lobby, not of the party; the range is left to
    // GetLobbyUser, and a null answer becomes false.
    const User* Character = GConsoleWnd ? GConsoleWnd->GetLobbyUser(Index) : nullptr;
    if (Character)
        User2FUserInfo(Character, &*Info);
    ReturnBool(Result, Character != nullptr);
    unguard;
}

void UUIScript::execGetPlayerPosition(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPlayerPosition);
    FinishParams(Stack);
    // There is no success flag: without a console the script gets a default vector.
    ReturnValue<FVector>(Result, GConsoleWnd ? GConsoleWnd->GetPlayerPawnPosition() : FVector());
    unguard;
}

void UUIScript::execGetPawnNameFromServerID(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPawnNameFromServerID);
    const INT ServerID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const User* Record = PartyNativesUser(ServerID);
    // An unknown server id gives an empty string, and both arms are made FString so that the
    // choice has one type.
    ReturnValue<FString>(Result, Record ? FString(Record->GetName()) : FString());
    unguard;
}

void UUIScript::execGetPawnType(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPawnType);
    const INT ServerID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    const User* Record = PartyNativesUser(ServerID);
    INT Type = PawnTypeNone;
    // The servant flag is tested first, so a record marked both servant and NPC answers 3, not 1.
    // With neither flag the record is taken for a player, and an id without a record keeps 0.
    if (Record)
        Type = Record->bServant ? PawnTypeServant : Record->bNPC ? PawnTypeNpc : PawnTypePlayer;
    ReturnValue<INT>(Result, Type);
    unguard;
}

void UUIScript::execGetPawnLocFromServerID(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPawnLocFromServerID);
    const INT ServerID = ReadParam<INT>(Stack);
    FinishParams(Stack);
    // The result is a position on the canvas, not in the world, unlike the party member locations,
    // which give the record's own coordinates.
    ReturnValue<FVector>(Result, PartyNativesScreenLocation(ServerID));
    unguard;
}

void UUIScript::execGetPrivateShopMessage(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetPrivateShopMessage);
    const FString Kind = ReadParam<FString>(Stack);
    FinishParams(Stack);
    ReturnValue<FString>(Result, PartyNativesStoreMessage(Kind));
    unguard;
}

void UUIScript::execGetQuestLocation(FFrame& Stack, void* const Result)
{
    guard(UUIScript::execGetQuestLocation);
    TOutParam<FVector> Location(Stack);
    FinishParams(Stack);
    const NCDataManager* Data = GConsoleWnd ? GConsoleWnd->GetDataManager() : nullptr;
    // A target equal to the default vector means that none is set, so a target at exactly that
    // point would also be reported as unknown.
    const bool bKnown = Data && !(Data->TargetPos == FVector());
    if (bKnown)
        *Location = Data->TargetPos;
    ReturnBool(Result, bKnown);
    unguard;
}
