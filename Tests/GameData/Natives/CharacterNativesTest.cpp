// UUIDATA_TARGET, UUIDATA_PLAYER, UUIDATA_USER and UUIDATA_PET through the call builder: the
// characters' records as the console hands them out, and the answers without them.
#include "DataNativesTest.h"
#include "PlayerPawn.h"

#include "Controller.h"
#include "NetworkHandler.h"
#include "PetRecord.h"
#include "../Skills/SkillFixtures.h"

namespace
{
// Calls the natives by name, as a script would, and compares their answers with records set up
// directly in FSkillWorld. A call can start from a preset result such as 77 or "x", which shows
// whether the native wrote its answer or left it alone. The world has a player with id 1 and a
// target user with id 2; World->SelectTarget makes that user the target, while TargetActor puts an
// actor without a record behind the player's controller. Tests that change the engine's pawn or
// the grow classes rely on TearDown to put them back.
class CharacterNativesTest : public FDataNativesTest
{
protected:
    void SetUp() override
    {
        // The base goes first because FSkillWorld is built on its Engine.
        FDataNativesTest::SetUp();
        World = std::make_unique<FSkillWorld>(Engine);
    }
    void TearDown() override
    {
        // The engine lets go of the fixture's pawn first, then the world goes while the Engine
        // still exists, and the base is torn down last. The grow classes are static on User and
        // would otherwise carry over into the next test.
        SetPlayerPawn(Engine, nullptr);
        World.reset();
        User::SetPrologueGrowClasses({});
        FDataNativesTest::TearDown();
    }

    // The player's controller targets Actor, an object the world has no user record of.
    void TargetActor(APawn& Actor)
    {
        // The target is reached from the pawn through its controller, so both links are set before
        // the engine is given the pawn.
        PlayerPawn.Controller = &Controller;
        Controller.Target = &Actor;
        SetPlayerPawn(Engine, &PlayerPawn);
    }

    template <typename TClass>
    static INT IntOf(const TCHAR* Native)
    {
        // A native that wrote no result would give the preset 77 here instead of 0. The word
        // template is needed because Call belongs to a type that depends on TClass.
        return TDataNatives<TClass>::template Call<INT>(Native, {}, 77);
    }

    std::unique_ptr<FSkillWorld> World;
    // Pawn and controller are members and not locals, so the engine's pointer stays good until
    // TearDown clears it.
    APawn PlayerPawn;
    AController Controller;
};

TEST_F(CharacterNativesTest, TargetValuesOrZeroWithoutATarget)
{
    // The record is filled before the first round of calls, so the zeros there come from the
    // missing selection and not from an empty record.
    User& Target = World->Target;
    Target.Name = TEXT("Orc");
    Target.CurrentClassID = 20100;
    Target.HP = 40;
    Target.MaxHP = 90;
    Target.MP = 10;
    Target.MaxMP = 20;
    Target.ClanID = 300;
    Target.UserRank = 4;
    Target.bAttackable = 1;
    Target.bNPC = 1;
    Target.bPet = 1;
    GQvGameData->SetNpcData(20100, FQvNpcData(TEXT("Orc"), 1));
    struct FCase
    {
        const TCHAR* Native;
        // The answer once the target is selected; before that the same natives must all give 0.
        INT Selected;
    };
    const FCase Cases[] = {{TEXT("GetTargetID"), 2},        {TEXT("GetTargetClassID"), 20100}, {TEXT("GetTargetHP"), 40},
                           {TEXT("GetTargetMaxHP"), 90},    {TEXT("GetTargetMP"), 10},         {TEXT("GetTargetMaxMP"), 20},
                           {TEXT("GetTargetPledgeID"), 300}, {TEXT("GetTargetUserRank"), 4},   {TEXT("IsCanBeAttacked"), 1},
                           {TEXT("IsNpc"), 1},              {TEXT("IsPet"), 1},                {TEXT("IsHPShowableNPC"), 1},
                           {TEXT("IsServerObject"), 0},     {TEXT("IsVehicle"), 0}};
    for (const FCase& Case : Cases)
        EXPECT_EQ(IntOf<UUIDATA_TARGET>(Case.Native), 0) << FString(Case.Native).ToUtf8();
    EXPECT_TEXT_EQ(TargetNatives::Call<FString>(TEXT("GetTargetName"), {}, FString(TEXT("x"))), TEXT(""));

    World->SelectTarget();
    for (const FCase& Case : Cases)
        EXPECT_EQ(IntOf<UUIDATA_TARGET>(Case.Native), Case.Selected) << FString(Case.Native).ToUtf8();
    EXPECT_TEXT_EQ(TargetNatives::Call<FString>(TEXT("GetTargetName")), TEXT("Orc"));
}

TEST_F(CharacterNativesTest, ASelectedVehicleIsOneWithARecordToo)
{
    World->TargetPawn.bVehicleClass = 1;
    World->SelectTarget();
    EXPECT_EQ(IntOf<UUIDATA_TARGET>(TEXT("IsVehicle")), 1);
    // The pawn's vehicle flag is still 1, so the 0 that follows comes from the selection being
    // gone.
    World->SelectTarget(0);
    EXPECT_EQ(IntOf<UUIDATA_TARGET>(TEXT("IsVehicle")), 0);
}

TEST_F(CharacterNativesTest, ATargetWithoutARecordIsTheSelectedActor)
{
    APawn Boat;
    Boat.ObjectID = 501;
    Boat.bVehicleClass = 1;
    TargetActor(Boat);
    // With no user record to ask, the id is the actor's own ObjectID.
    EXPECT_EQ(IntOf<UUIDATA_TARGET>(TEXT("GetTargetID")), 501);
    EXPECT_EQ(IntOf<UUIDATA_TARGET>(TEXT("IsVehicle")), 1);
    EXPECT_EQ(IntOf<UUIDATA_TARGET>(TEXT("IsServerObject")), 0);
    // The actor is unchanged; it counts as a server object as soon as its id is a key in the
    // network handler's table.
    Engine.GetNetworkHandler()->ServerObjects.Set(501, FQvServerObjectInfo());
    EXPECT_EQ(IntOf<UUIDATA_TARGET>(TEXT("IsServerObject")), 1);
    Engine.GetNetworkHandler()->ServerObjects.Empty();

    APawn Pointed;
    // GetTargetActor answers with the actor the world view points at, even though the controller
    // still targets Boat.
    Engine.GetWorldView()->PointedActor = &Pointed;
    EXPECT_EQ(TargetNatives::Call<APawn*>(TEXT("GetTargetActor")), &Pointed);
    // Pointed is a local, so the view must drop its address before the test returns.
    Engine.GetWorldView()->PointedActor = nullptr;
}

TEST_F(CharacterNativesTest, NameColoursByLevelDifference)
{
    struct FCase
    {
        INT Difference;
        DWORD Color;
    };
    // Each colour band is tried at both of its edges: -8 to -6, -5 to -3, -2 to 2, 3 to 5 and 6 to
    // 8. The outer bands begin at -9 and 9, and -20 and 40 show that they run on past those
    // values.
    for (const FCase& Case : {FCase{-20, 0xFFFF0000}, FCase{-9, 0xFFFF0000}, FCase{-8, 0xFFFF9191}, FCase{-6, 0xFFFF9191},
                              FCase{-5, 0xFFFAFE91}, FCase{-3, 0xFFFAFE91}, FCase{-2, 0xFFDCDCDC}, FCase{2, 0xFFDCDCDC},
                              FCase{3, 0xFFA2FFAB}, FCase{5, 0xFFA2FFAB}, FCase{6, 0xFFA2A8FC}, FCase{8, 0xFFA2A8FC},
                              FCase{9, 0xFF0000FF}, FCase{40, 0xFF0000FF}})
    {
        EXPECT_EQ(TargetNatives::Call<FColor>(TEXT("GetTargetNameColor"), Ints({Case.Difference})).DWColor(), Case.Color)
            << Case.Difference;
    }
}

TEST_F(CharacterNativesTest, PlayerValuesAndTheirNeutralAnswers)
{
    User& Player = World->Player;
    Player.bHero = 1;
    Player.InventoryLimit = 80;
    Player.CrystallizeAbility = 2;
    Player.ExpPercentRate = 12.5;
    APawn Pawn;
    Pawn.Environment = 2;
    Pawn.MoveType = 1;
    Pawn.RecipeShopMsg = TEXT("Potions made");
    Player.Pawn = &Pawn;
    Console->GetInventoryManager()->AddInvenItem(Record(1, 10));
    Console->GetInventoryManager()->AddQuestItem(Record(2, 11));
    Console->GetInventoryManager()->AddEquipItem(Record(3, 12));

    EXPECT_EQ(IntOf<UUIDATA_PLAYER>(TEXT("GetPlayerID")), 1);
    EXPECT_EQ(IntOf<UUIDATA_PLAYER>(TEXT("IsHero")), 1);
    EXPECT_EQ(IntOf<UUIDATA_PLAYER>(TEXT("GetInventoryLimit")), 80);
    // The ability is stored as 2 but answered as 1: the native tells whether there is one, not its
    // level.
    EXPECT_EQ(IntOf<UUIDATA_PLAYER>(TEXT("HasCrystallizeAbility")), 1);
    // Three records went in, one of each kind, and the count is 2, so one kind is left out of it.
    EXPECT_EQ(IntOf<UUIDATA_PLAYER>(TEXT("GetInventoryCount")), 2);
    EXPECT_EQ(PlayerNatives::Call<FLOAT>(TEXT("GetPlayerEXPRate")), 12.5f);
    EXPECT_TEXT_EQ(PlayerNatives::Call<FString>(TEXT("GetRecipeShopMsg")), TEXT("Potions made"));
    struct FPawnCase
    {
        INT Environment;
        BYTE MoveType;
        INT ScriptEnvironment;
        INT ScriptMoveType;
    };
    // Scripts see the pawn's value plus one, and 0 for a value out of range. Environments 0 to 3
    // become 1 to 4, and move types 0 and 1 become 1 and 2; 4 and -1, like move types 2 and 9,
    // become 0.
    for (const FPawnCase& Case : {FPawnCase{0, 0, 1, 1}, FPawnCase{3, 1, 4, 2}, FPawnCase{4, 2, 0, 0}, FPawnCase{-1, 9, 0, 0}})
    {
        Pawn.Environment = Case.Environment;
        Pawn.MoveType = Case.MoveType;
        EXPECT_EQ(IntOf<UUIDATA_PLAYER>(TEXT("GetPlayerEnvironment")), Case.ScriptEnvironment) << Case.Environment;
        EXPECT_EQ(IntOf<UUIDATA_PLAYER>(TEXT("GetPlayerMoveType")), Case.ScriptMoveType) << Case.MoveType;
    }

    // Pawn is a local, so this also keeps the record from pointing at it after the test. The
    // record itself is still there, and the natives that need a pawn must give 0 or an empty text.
    Player.Pawn = nullptr;
    EXPECT_EQ(IntOf<UUIDATA_PLAYER>(TEXT("GetPlayerEnvironment")), 0);
    EXPECT_TEXT_EQ(PlayerNatives::Call<FString>(TEXT("GetRecipeShopMsg"), {}, FString(TEXT("x"))), TEXT(""));
    // The record still says hero and a limit of 80, so the zeros below show that it is no longer
    // consulted.
    Engine.GetWorldView()->PlayerID = 0;
    SetPlayerPawn(Engine, nullptr);
    for (const TCHAR* Native : {TEXT("GetPlayerID"), TEXT("IsHero"), TEXT("GetInventoryLimit"), TEXT("HasCrystallizeAbility")})
        EXPECT_EQ(IntOf<UUIDATA_PLAYER>(Native), 0) << FString(Native).ToUtf8();
    EXPECT_EQ(PlayerNatives::Call<FLOAT>(TEXT("GetPlayerEXPRate"), {}, 3.f), 0.f);
}

TEST_F(CharacterNativesTest, UsersByServerID)
{
    User& Target = World->Target;
    Target.Name = TEXT("Mira");
    Target.ClanType = 3;
    Target.CurrentClassID = 40;
    User::SetPrologueGrowClasses({40});
    EXPECT_TEXT_EQ(UserNatives::Call<FString>(TEXT("GetUserName"), Ints({2})), TEXT("Mira"));
    EXPECT_TEXT_EQ(UserNatives::Call<FString>(TEXT("GetUserName"), Ints({9}), FString(TEXT("x"))), TEXT(""));

    const auto OutCall = [](const TCHAR* Native, INT ServerID, INT& Out) {
        // The arguments are added in the order the native reads them, the id and then the output
        // variable. The preset 7 shows that a 0 was written by the native.
        return UserNatives::Call<UBOOL>(Native, [&](FScriptCall& Call) { Call.Int(ServerID).Variable(Out); }, 7);
    };
    INT Value = -1;
    // ClanType is already 3, but the user has no ClanID yet, so the call fails and leaves Value
    // alone.
    EXPECT_EQ(OutCall(TEXT("GetClanType"), 2, Value), 0);
    EXPECT_EQ(Value, -1);
    Target.ClanID = 12;
    EXPECT_EQ(OutCall(TEXT("GetClanType"), 2, Value), 1);
    EXPECT_EQ(Value, 3);

    Value = -1;
    EXPECT_EQ(OutCall(TEXT("GetPrologueGrowType"), 9, Value), 0);
    EXPECT_EQ(Value, -1);
    EXPECT_EQ(OutCall(TEXT("GetPrologueGrowType"), 2, Value), 1);
    EXPECT_EQ(Value, 1);
    // This native takes a class id and not a server id: 40 is in the list set above, 41 is not.
    EXPECT_EQ(UserNatives::Call<INT>(TEXT("IsPrologueGrowType"), Ints({40})), 1);
    EXPECT_EQ(UserNatives::Call<INT>(TEXT("IsPrologueGrowType"), Ints({41}), 7), 0);
}

TEST_F(CharacterNativesTest, PetExperienceRateWithinItsLevel)
{
    EXPECT_EQ(PetNatives::Call<UBOOL>(TEXT("IsHavePet"), {}, 7), 0);
    Console->SetPetInfo(1, 700, 0, 0, 0);
    Console->AddSummonInfo(801);
    EXPECT_EQ(PetNatives::Call<UBOOL>(TEXT("IsHavePet"), {}, 7), 1);
    EXPECT_EQ(PetNatives::Call<INT>(TEXT("GetSummonNum")), 1);

    PetInfo* Pet = Console->GetPetInfo();
    ASSERT_NE(Pet, nullptr);
    struct FCase
    {
        SQWORD Exp;
        SQWORD LevelStart;
        SQWORD NextLevel;
        FLOAT Rate;
    };
    // The rate is the part of the level already done: (150 - 100) / (300 - 100) is 25 percent. A
    // level of zero or negative length gives 0, which avoids a division by zero and the 50 percent
    // that (150 - 200) / (100 - 200) would give. In the last case the subtraction must be done in
    // 64 bits first, because a FLOAT near 2^40 moves in steps of 131072 and would lose the 50.
    for (const FCase& Case : {FCase{150, 100, 300, 25.f}, FCase{150, 100, 100, 0.f}, FCase{150, 200, 100, 0.f},
                              FCase{(SQWORD(1) << 40) + 50, SQWORD(1) << 40, (SQWORD(1) << 40) + 200, 25.f}})
    {
        Pet->Exp = Case.Exp;
        Pet->LevelStartExp = Case.LevelStart;
        Pet->NextLevelExp = Case.NextLevel;
        EXPECT_EQ(PetNatives::Call<FLOAT>(TEXT("GetPetEXPRate"), {}, 3.f), Case.Rate) << Case.Exp;
    }
}
}
