/*
 * Tests what a movie is told about characters: the player, a creature picked by kind, and the
 * facts behind a context menu. The fixture keeps five user records and their pawns as members and
 * puts pointers to the records into the world view, the pet and summon caches and the target
 * selection. Tests change a record or pawn directly and ask again, since the answers are built
 * from the current state. An empty object means nobody was found, while "none" means the arguments
 * were refused.
 */
#include "GlobalDelegateTest.h"
#include "WorldPlayer.h"

#include "NetworkHandler.h"
#include "PetRecord.h"
#include "WorldView.h"
#include "Handlers/ConsoleInfoCache.h"

#include <cmath>
#include <limits>

using Scaleform::GFx::Value;

namespace
{
// The player (id 1, with a pawn), another player character (2), a creature (3), the player's pet
// (4) and a summon (5), all in the world view; the creature is the target.
class FGlobalCharactersTest : public FGlobalDelegateTest
{
protected:
    void SetUp() override
    {
        FGlobalDelegateTest::SetUp();
        Player.ID = 1;
        Player.Name = TEXT("Anna");
        Player.OriginalClassID = 10;
        Player.CurrentClassID = 11;
        Player.Race = 2;
        Player.Level = 40;
        // Larger than 32 bits can hold (4294967295 at most), so the answer proves that the value
        // is not cut.
        Player.SP = 5000000000LL;
        Player.Nobless = 1;
        Player.ExpPercentRate = 12.5;
        Player.bHero = 1;
        Player.ClanID = 7;
        Player.RemainAbilityPoint = 3;
        Player.Pawn = &PlayerPawn;
        PlayerPawn.Location = FVector(1.f, 2.f, 3.f);
        PlayerPawn.RideType = 2;

        Other.ID = 2;
        Other.Name = TEXT("Bert");
        Other.Pawn = &OtherPawn;
        // No pawn is set on this record, which is why its location is answered as zeros;
        // CreaturePawn is tied to it by ObjectID below.
        Creature.ID = 3;
        Creature.Name = TEXT("Wolf");
        Creature.bNPC = 1;
        Creature.NpcType = 4;
        Creature.Level = 12;
        Creature.HP = 30;
        Creature.MaxHP = 90;
        Creature.MP = 5;
        Creature.MaxMP = 10;
        Pet.ID = 4;
        Pet.Name = TEXT("Fido");
        Pet.bNPC = 1;
        Summon.ID = 5;
        Summon.Name = TEXT("Imp");
        Summon.bNPC = 1;

        FQvWorldView& World = *Engine.GetWorldView();
        // The view holds pointers to fixture members, so TearDown has to empty it before they are
        // destroyed.
        for (User* Record : {&Player, &Other, &Creature, &Pet, &Summon})
            World.Users.Set(Record->ID, Record);
        PlayerBody.Place(Engine, Player.ID);
        CreaturePawn.ObjectID = Creature.ID;
        // Makes the creature the target, which GetCreatureInfo finds with kind 3 and no ID.
        PlayerBody.Select(&CreaturePawn);
        // The source of networkType=9 in the creature's answer; the pet and the summon have no
        // entry and show 0.
        Engine.GetNetworkHandler()->CreatureKinds.Set(Creature.ID, 9);
        ConsoleInfoCache::SetServant(Console->GetInfoCache()->Pet, 2, Pet.ID, 0, 0, 0);
        Console->GetInfoCache()->AddSummon(Summon.ID);
    }
    void TearDown() override
    {
        Engine.GetWorldView()->Users.Empty();
        Engine.GetWorldView()->PlayerID = 0;
        FGlobalDelegateTest::TearDown();
    }

    User Player, Other, Creature, Pet, Summon;
    APawn PlayerPawn, OtherPawn, CreaturePawn;
    FWorldPlayerPawn PlayerBody;
};
}

TEST_F(FGlobalCharactersTest, ThePlayerIsDescribedFromItsRecordAndPawn)
{
    EXPECT_TEXT_EQ(Call("GetPlayerInfo"),
                   FString(TEXT("{nID=1,nOriginalClassID=10,nCurrentClassID=11,Name=Anna,nRace=2,nLevel=40,"
                                "nSP=5000000000,nNobless=1,fExpPercentRate=12.500000,locX=1.000000,locY=2.000000,"
                                "locZ=3.000000,bHero=1,nClanID=7,RideType=2,nRemainAbilityPoint=3}")));
    Player.Pawn = nullptr;
    // Without a pawn the RideType key is missing altogether, rather than present with 0.
    EXPECT_EQ(Call("GetPlayerInfo").InStr(TEXT("RideType")), INDEX_NONE) << "only a player with a pawn rides";
    SetPlayerPawn(Engine, nullptr);
    EXPECT_TEXT_EQ(Call("GetPlayerInfo"), FString(TEXT("{}"))) << "no player and no lobby choice";
}

TEST_F(FGlobalCharactersTest, CreaturesAreFoundByKind)
{
    const auto Described = [](INT ID, const TCHAR* Name, const TCHAR* Rest) {
        return FString::Printf(TEXT("{nID=%d,Name=%s,%s}"), ID, Name, Rest);
    };
    const FString Wolf = Described(3, TEXT("Wolf"), TEXT("nLevel=12,nSP=0,locX=0.000000,locY=0.000000,locZ=0.000000,"
                                                         "npcType=4,networkType=9,HP=30,MaxHP=90,MP=5,MaxMP=10"));
    // The pet and the summon have just an ID, a name and the bNPC mark, so the remaining fields
    // show zeros.
    const TCHAR* const Plain =
        TEXT("nLevel=0,nSP=0,locX=0.000000,locY=0.000000,locZ=0.000000,npcType=0,networkType=0,HP=0,MaxHP=0,MP=0,MaxMP=0");
    // The first argument is a kind: 0 looks up the ID given second, 1 is the pet, 2 a summon by ID
    // and 3 the target. Kind 2 with ID 3 finds nobody, because the wolf is not a summon. Unknown
    // kinds, and no arguments at all, give an empty object. A text in either place or a NaN gives
    // "none", even where the other argument is usable.
    const struct
    {
        std::vector<Value> Args;
        FString Answer;
    } Cases[] = {
        {{Value(0), Value(3)}, Wolf},
        {{Value(3)}, Wolf},
        {{Value(1)}, Described(4, TEXT("Fido"), Plain)},
        {{Value(2), Value(5)}, Described(5, TEXT("Imp"), Plain)},
        {{Value(2), Value(3)}, TEXT("{}")},
        {{Value(0), Value(99)}, TEXT("{}")},
        {{Value(4)}, TEXT("{}")},
        {{Value(-1)}, TEXT("{}")},
        {{Value(1e300), Value(3)}, TEXT("{}")},
        {{}, TEXT("{}")},
        {{Value(3.9), Value(TEXT("3"))}, TEXT("none")},
        {{Value(std::nan(""))}, TEXT("none")},
        {{Value(TEXT("0")), Value(3)}, TEXT("none")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call("GetCreatureInfo", Case.Args), Case.Answer) << Case.Args.size();
}

TEST_F(FGlobalCharactersTest, AContextMenuOffersWhatTheTargetIsToThePlayer)
{
    // These marks are set for this test alone and turn up in the answers: the player's in the Me
    // row, the creature's as IsHostile and the pet's as Ridable.
    Player.TransformID = 1;
    Player.UserValue1 = 1;
    Player.bPrivateShopOpen = 1;
    Player.PledgeMaster = 1;
    Other.ClanID = 8;
    Other.Relations[0] = 0x20;
    Creature.bHostileForSkillBar = 1;
    Console->GetPetInfoPtr()->bRidable = 1;
    // Exactly one finite number is accepted. An unknown ID such as 99 is still a valid question
    // and answers Type=None, unlike the refused calls, which answer "none".
    const struct
    {
        std::vector<Value> Args;
        const TCHAR* Answer;
    } Cases[] = {
        {{Value(1)},
         TEXT("{Type=Me,Flying=FALSE,Transform=TRUE,Riding=TRUE,PrivateShop=TRUE,PartyMaster=FALSE,PartyMember=FALSE}")},
        {{Value(2)},
         TEXT("{Type=User,IsHostile=FALSE,PledgeMaster=TRUE,HasPledge=TRUE,PartyMaster=FALSE,PartyMember=FALSE,"
              "HasParty=TRUE,IsFriend=FALSE}")},
        {{Value(3)}, TEXT("{Type=NPC,IsHostile=TRUE,PartyMember=FALSE}")},
        {{Value(4)}, TEXT("{Type=Pet,Ridable=TRUE}")},
        {{Value(5)}, TEXT("{Type=Summon}")},
        {{Value(99)}, TEXT("{Type=None}")},
        {{Value(TEXT("2"))}, TEXT("none")},
        {{Value(2), Value(2)}, TEXT("none")},
        {{Value(std::numeric_limits<DOUBLE>::infinity())}, TEXT("none")},
        {{}, TEXT("none")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Call("GetContextMenuInfo", Case.Args), FString(Case.Answer)) << Case.Args.size();

    // Changes just the pawn, not the record, to show that the pawn's kind decides between User and
    // NPC.
    OtherPawn.PawnKind = 5;
    EXPECT_TEXT_EQ(Call("GetContextMenuInfo", {Value(2)}), FString(TEXT("{Type=NPC,IsHostile=FALSE,PartyMember=FALSE}")))
        << "a player character whose pawn is of kind 5 is a creature to the menu";
    // With no pawn there is no kind to read, and the menu falls back to the NPC form.
    Other.Pawn = nullptr;
    EXPECT_TEXT_EQ(Call("GetContextMenuInfo", {Value(2)}), FString(TEXT("{Type=NPC,IsHostile=FALSE,PartyMember=FALSE}")));
    // Character 2 is still in the view, so Type=None here comes from the missing player.
    Engine.GetWorldView()->PlayerID = 0;
    SetPlayerPawn(Engine, nullptr);
    EXPECT_TEXT_EQ(Call("GetContextMenuInfo", {Value(2)}), FString(TEXT("{Type=None}")));
}
