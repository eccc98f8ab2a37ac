/*
 * Answers Flash script calls that ask for the player's data, a creature's data or the context menu
 * for a target. A delegate reads its arguments, finds a User record through the console window and
 * has a helper turn it into a script object, which goes back through Reply. The helpers that take
 * a record by reference rely on the caller having ruled out null. An argument that cannot be read
 * or a missing movie ends the call without a reply, whereas a record that is not found gives an
 * empty object, or a menu of type None.
 */
#include "GlobalDelegateSupport.h"

#include "GameEngine.h"
#include "NetworkHandler.h"
#include "PetRecord.h"
#include "UserRecord.h"
#include "Console/NConsoleWnd.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/NPersonalConnectionDataManager.h"

using namespace GlobalDelegate;
using Scaleform::GFx::Value;

namespace
{
// Scripts pass these numbers as the first argument of GetCreatureInfo, so renumbering them would
// change what existing scripts get. CharactersFindCreature answers null for a number outside the
// list.
enum ECreatureKind
{
    CreatureByID = 0,
    CreatureIsPet = 1,
    CreatureIsSummon = 2,
    CreatureIsTarget = 3,
};

// The engine's pawn kind that makes a player character's pawn count as a creature.
constexpr INT CharactersCreaturePawnKind = 5;
// The bit of another user's relation word that marks a member of a party.
constexpr DWORD CharactersPartyMemberRelation = 0x20;

// Passes a 64-bit number as text, because a script number is a double and is exact for whole
// numbers only up to 2^53. As a number, 9007199254740993 would arrive as 9007199254740992.
Value CharactersDecimal(SQWORD Number)
{
    // The cast gives %lld the argument type it expects, whatever type SQWORD is defined as.
    return Value(*FString::Printf(TEXT("%lld"), static_cast<long long>(Number)));
}

// The position of the record's pawn; the origin without one.
FVector CharactersLocation(const User& Record)
{
    return Record.Pawn ? Record.Pawn->Location : FVector();
}

void CharactersSetLocation(Value& Object, const User& Record)
{
    const FVector Location = CharactersLocation(Record);
    Object.SetMember("locX", Value(static_cast<DOUBLE>(Location.X)));
    Object.SetMember("locY", Value(static_cast<DOUBLE>(Location.Y)));
    Object.SetMember("locZ", Value(static_cast<DOUBLE>(Location.Z)));
}

Value CharactersPlayerObject(const FxDelegateArgs& Params, const User& Player)
{
    // The experience rate is rounded to a 32-bit float before it is widened again, so a rate of
    // 0.1 reaches the script as about 0.100000001.
    Value Object = MakeObject(Params, {{"nID", Value(Player.ID)},
                                       {"nOriginalClassID", Value(Player.OriginalClassID)},
                                       {"nCurrentClassID", Value(Player.CurrentClassID)},
                                       {"Name", Value(Player.GetName())},
                                       {"nRace", Value(Player.Race)},
                                       {"nLevel", Value(Player.Level)},
                                       {"nSP", CharactersDecimal(Player.SP)},
                                       {"nNobless", Value(Player.Nobless)},
                                       {"fExpPercentRate", Value(static_cast<DOUBLE>(static_cast<FLOAT>(Player.GetExpPercentRate())))}});
    CharactersSetLocation(Object, Player);
    // Sent as an int rather than a boolean, so a script that compares strictly has to test for a
    // number.
    Object.SetMember("bHero", Value(static_cast<INT>(Player.bHero)));
    Object.SetMember("nClanID", Value(Player.ClanID));
    // Without a pawn the member is left out altogether, so the script finds it undefined rather
    // than 0. CharactersMenuOfMe differs here and reports Riding as false.
    if (Player.Pawn)
        Object.SetMember("RideType", Value(Player.Pawn->RideType));
    Object.SetMember("nRemainAbilityPoint", Value(static_cast<INT>(Player.RemainAbilityPoint)));
    return Object;
}

// Takes the network handler by reference to ask it for the creature's kind, so GetCreatureInfo has
// to give up before this point when there is no handler.
Value CharactersCreatureObject(const FxDelegateArgs& Params, const User& Creature, const UNetworkHandler& Network)
{
    Value Object = MakeObject(Params, {{"nID", Value(Creature.ID)},
                                       {"Name", Value(Creature.GetName())},
                                       {"nLevel", Value(Creature.Level)},
                                       {"nSP", CharactersDecimal(Creature.SP)}});
    CharactersSetLocation(Object, Creature);
    Object.SetMember("npcType", Value(Creature.NpcType));
    Object.SetMember("networkType", Value(Network.GetCreatureKind(Creature.ID)));
    Object.SetMember("HP", Value(Creature.HP));
    Object.SetMember("MaxHP", Value(Creature.MaxHP));
    Object.SetMember("MP", Value(Creature.MP));
    Object.SetMember("MaxMP", Value(Creature.MaxMP));
    return Object;
}

// The world record of a creature of a kind: by server id, the player's pet, a summon by its server
// id, or the selected target. The pet's and the summons' records hold their server ids.
User* CharactersFindCreature(INT Kind, INT ID)
{
    // ID counts only for CreatureByID and CreatureIsSummon; the pet and the target are found from
    // the console's own state and ignore it.
    switch (Kind)
    {
    case CreatureByID:
        return GConsoleWnd->GetUserDataInfo(ID);
    case CreatureIsPet:
    {
        const PetInfo* Pet = GConsoleWnd->IsHavePet() ? GConsoleWnd->GetPetInfoPtr() : nullptr;
        return Pet ? GConsoleWnd->GetUserDataInfo(ConsoleInfoCache::GetServerID(*Pet)) : nullptr;
    }
    case CreatureIsSummon:
        // The summon list is asked first, so the id of a creature that is not a summon gives null
        // here even when a world record exists for it.
        return GConsoleWnd->GetSummonInfo(ID) ? GConsoleWnd->GetUserDataInfo(ID) : nullptr;
    case CreatureIsTarget:
        return GConsoleWnd->GetSelectedUser();
    default:
        return nullptr;
    }
}

UBOOL CharactersAmIPartyMaster()
{
    // Without a data manager the answer is false, so the menus then show the player as not leading
    // a party.
    const NCDataManager* Data = GConsoleWnd->GetDataManager();
    return Data && Data->AmIMaster();
}

UBOOL CharactersAmIPartyMember()
{
    const NCDataManager* Data = GConsoleWnd->GetDataManager();
    return Data && Data->GetPartyMemberCount() > 0;
}

UBOOL CharactersIsFriend(const User& Target)
{
    const NPersonalConnectionDataManager* Connections = GConsoleWnd->GetPersonalConnectionData();
    return Connections && Connections->IsExistFriend(Target.GetServerName());
}

Value CharactersMenuOfMe(const FxDelegateArgs& Params, const User& Player)
{
    // The != 0 comparisons turn UBOOL, an integer type, into a real bool, so that Value stores a
    // boolean and not a number.
    return MakeObject(Params, {{"Type", Value(TEXT("Me"))},
                               {"Flying", Value(Player.Pawn && Player.Pawn->bFlying)},
                               {"Transform", Value(Player.TransformID >= 1 && Player.UserValue1 >= 1)},
                               {"Riding", Value(Player.Pawn && Player.Pawn->RideType != 0)},
                               {"PrivateShop", Value(Player.IsPrivateShopOpenState() != 0)},
                               {"PartyMaster", Value(CharactersAmIPartyMaster() != 0)},
                               {"PartyMember", Value(CharactersAmIPartyMember() != 0)}});
}

// Mixes facts about two people: PledgeMaster, PartyMaster and PartyMember describe the player, the
// other flags the target. HasParty tests one bit of the target's first relation word: 0x21 & 0x20
// is 0x20, so true, while 0x1F & 0x20 is 0, so false.
Value CharactersMenuOfUser(const FxDelegateArgs& Params, const User& Player, const User& Target)
{
    return MakeObject(Params, {{"Type", Value(TEXT("User"))},
                               {"IsHostile", Value(Target.IsHostileForSkillBarTexture() != 0)},
                               {"PledgeMaster", Value(Player.PledgeMaster != 0)},
                               {"HasPledge", Value(Target.ClanID != 0)},
                               {"PartyMaster", Value(CharactersAmIPartyMaster() != 0)},
                               {"PartyMember", Value(CharactersAmIPartyMember() != 0)},
                               {"HasParty", Value((Target.Relations[0] & CharactersPartyMemberRelation) != 0)},
                               {"IsFriend", Value(CharactersIsFriend(Target) != 0)}});
}

Value CharactersMenuOfPet(const FxDelegateArgs& Params)
{
    const PetInfo* Pet = GConsoleWnd->GetPetInfoPtr();
    return MakeObject(Params, {{"Type", Value(TEXT("Pet"))}, {"Ridable", Value(Pet && Pet->bRidable)}});
}

Value CharactersMenuOfNpc(const FxDelegateArgs& Params, const User& Target)
{
    return MakeObject(Params, {{"Type", Value(TEXT("NPC"))},
                               {"IsHostile", Value(Target.IsHostileForSkillBarTexture() != 0)},
                               {"PartyMember", Value(CharactersAmIPartyMember() != 0)}});
}

// What a context menu on the target offers, by what the target is to the player.
Value CharactersContextMenu(const FxDelegateArgs& Params, INT TargetID)
{
    const User* Player = GConsoleWnd->GetPlayerInfo();
    const User* Target = GConsoleWnd->GetUserDataInfo(TargetID);
    if (!Player || !Target)
        return MakeObject(Params, {{"Type", Value(TEXT("None"))}});
    // Compares record addresses, and has to come before the user test, which the player's own
    // record could pass as well.
    if (Target == Player)
        return CharactersMenuOfMe(Params, *Player);
    // A record that is not an NPC but has no pawn, or has a pawn of kind 5, fails this test and
    // goes on to the pet, summon and NPC cases.
    if (!Target->bNPC && Target->Pawn && Target->Pawn->PawnKind != CharactersCreaturePawnKind)
        return CharactersMenuOfUser(Params, *Player, *Target);
    if (GConsoleWnd->IsPet(TargetID))
        return CharactersMenuOfPet(Params);
    if (GConsoleWnd->IsSummon(TargetID))
        return MakeObject(Params, {{"Type", Value(TEXT("Summon"))}});
    // The last resort: whatever matched no earlier case is offered the NPC menu.
    return CharactersMenuOfNpc(Params, *Target);
}
}

void GlobalGFxDelegate::GetPlayerInfo(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetPlayerInfo);
    if (!Params.GetMovie() || !GConsoleWnd)
        return;
    const User* Player = GConsoleWnd->GetPlayerInfo();
    // With no player in the world, the character selected in the lobby stands in, so the same call
    // works on both screens.
    if (!Player)
        Player = GConsoleWnd->GetLobbySelectedCharacterInfo();
    Reply(Params, Player ? CharactersPlayerObject(Params, *Player) : NewObject(Params), GLOBAL_DELEGATE_NAME(GetPlayerInfo));
    unguard;
}

void GlobalGFxDelegate::GetCreatureInfo(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetCreatureInfo);
    // Both arguments are optional, and the defaults look up id 0 by server id. An argument that is
    // present but cannot be read ends the call without a reply instead of falling back to its
    // default.
    INT Kind = CreatureByID;
    INT ID = 0;
    if (Params.GetArgCount() >= 1 && !Read(Params[0], Kind))
        return;
    if (Params.GetArgCount() >= 2 && !Read(Params[1], ID))
        return;
    const UNetworkHandler* Network = ConsoleNetwork();
    if (!Params.GetMovie() || !Network)
        return;
    const User* Creature = CharactersFindCreature(Kind, ID);
    Reply(Params, Creature ? CharactersCreatureObject(Params, *Creature, *Network) : NewObject(Params),
          GLOBAL_DELEGATE_NAME(GetCreatureInfo));
    unguard;
}

void GlobalGFxDelegate::GetContextMenuInfo(const FxDelegateArgs& Params)
{
    guard(GlobalGFxDelegate::GetContextMenuInfo);
    INT TargetID = 0;
    if (!ReadExactArgs(Params, TargetID) || !Params.GetMovie() || !GConsoleWnd)
        return;
    Reply(Params, CharactersContextMenu(Params, TargetID), GLOBAL_DELEGATE_NAME(GetContextMenuInfo));
    unguard;
}
