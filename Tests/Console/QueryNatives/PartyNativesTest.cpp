// The party, pawn and player natives: members, their servants and places, characters by their
// server id and where they show on the screen, the player's store messages and the quest target.
#include "QueryNativesTest.h"
#include "WorldPlayer.h"

#include "GameEngine.h"
#include "PlayerController.h"
#include "UserRecord.h"
#include "Binding/ScriptStructsCharacter.h"
#include "GameData/NCDataManager.h"
#include "Handlers/ConsoleInfoCache.h"

#include <memory>
#include <vector>

namespace
{
// Puts party, world and quest state in place by hand, calls the natives on it as a script would,
// and checks both the returned value and what landed in the out variables. Location records go to
// the console, party members to its data manager and characters to the world view's user table,
// and each test fills just the stores its natives read. Out variables start with marker values, so
// a query that finds nothing can be told from one that wrote zeros. The character records belong
// to the fixture while the world view refers to them by address, which makes the order of cleaning
// up matter.
class PartyNativesTest : public QueryNativesTest
{
protected:
    // The world view's table was given bare addresses by AddUser, so the entries are taken out
    // here while the records still exist. Users itself is freed later, when the fixture object is
    // destroyed.
    void TearDown() override
    {
        for (const auto& Record : Users)
            Engine.GetWorldView()->Users.Remove(Record->ID);
        QueryNativesTest::TearDown();
    }

    // The order of the calls matters to a test, as GetPartyMemberLocation counts places in the
    // order the records were added. The record is handed to the console and not deleted here.
    void AddLocation(INT MemberID, INT X, INT Y, INT Z)
    {
        auto* Record = new PartyInfo;
        Record->MemberID = MemberID;
        Record->X = X;
        Record->Y = Y;
        Record->Z = Z;
        Console->AddPartyInfo(Record);
    }

    // The numbers differ from one another so that a mixed-up field shows in the answers: 60 comes
    // back as MaxCP, 8 as Level and the last 1 as Substitute. The returned pointer lets a test
    // give the member servants after it has joined the party.
    NCPartyMemberInfo* AddMember(INT CreatureID, const TCHAR* Name)
    {
        auto* Member = new NCPartyMemberInfo;
        Member->SetCreatureID(CreatureID);
        NCUserName Shown;
        Shown.RealName = Name;
        Shown.ServerName = TEXT("Corvale");
        Member->UpdatePartyInfo(Shown, 10, 20, 30, 40, 50, 60, 7, 8, 9, 1);
        EXPECT_EQ(Console->GetDataManager()->AddPartyMember(Member), 1);
        return Member;
    }

    // Each record is allocated on its own, so its address in the world view stays valid when a
    // later call makes the vector grow.
    void AddUser(INT ServerID, const TCHAR* Name, UBOOL bNPC, UBOOL bServant)
    {
        auto& Record = *Users.emplace_back(std::make_unique<User>());
        Record.ID = ServerID;
        Record.Name = Name;
        Record.bNPC = bNPC;
        Record.bServant = bServant;
        Engine.GetWorldView()->Users.Set(ServerID, &Record);
    }

    std::vector<std::unique_ptr<User>> Users;
};

// Marks a vector nobody has written. It differs from the zero vector and from each location the
// tests expect on success.
const FVector Untouched{-1.f, -1.f, -1.f};
}

TEST_F(PartyNativesTest, MemberLocationsAreFoundByPlaceOrByIdAndOtherwiseLeftAlone)
{
    AddLocation(501, 10, 5, 0);
    AddLocation(502, 20, -5, 7);
    EXPECT_EQ(CallInt(TEXT("GetPartyMemberCount")), 2);
    // Places count from zero in the order of adding, so key 1 is member 502 at 20, -5, 7. Keys 2
    // and -1 lie just past either end of the two records, and no record has the id 777.
    const struct
    {
        const TCHAR* Native;
        INT Key;
        UBOOL bFound;
        FVector Expected;
    } Cases[] = {
        {TEXT("GetPartyMemberLocation"), 1, 1, {20.f, -5.f, 7.f}},
        {TEXT("GetPartyMemberLocation"), 0, 1, {10.f, 5.f, 0.f}},
        {TEXT("GetPartyMemberLocation"), 2, 0, Untouched},
        {TEXT("GetPartyMemberLocation"), -1, 0, Untouched},
        {TEXT("GetPartyMemberLocationWithID"), 502, 1, {20.f, -5.f, 7.f}},
        {TEXT("GetPartyMemberLocationWithID"), 777, 0, Untouched},
    };
    for (const auto& Case : Cases)
    {
        // Set anew for each case, or the location found by an earlier case could hide a write made
        // by a failing one.
        FVector Location = Untouched;
        EXPECT_EQ(CallInt(Case.Native, [&](FScriptCall& Call) { Call.Int(Case.Key).Variable(Location); }), Case.bFound)
            << Utf8(Case.Native) << " " << Case.Key;
        EXPECT_TRUE(Location == Case.Expected) << Utf8(Case.Native) << " " << Case.Key;
    }
}

TEST_F(PartyNativesTest, AMemberAnswersItsRecordAndItsServantsOnlyWhenTheyArePresent)
{
    NCPartyMemberInfo* Member = AddMember(501, TEXT("Ysolde"));
    // A member with id 0 is really in the party, so the 0 answered for that id below shows that
    // the native refuses it, not that the list lacks it.
    AddMember(0, TEXT("Nobody"));
    const auto MemberInfo = [&](INT ID, FPartyMemberInfo& Info) {
        return CallInt(TEXT("GetPartyMemberInfo"), [&](FScriptCall& Call) { Call.Int(ID).Variable(Info); });
    };
    const auto PetInfo = [&](FPartyMemberPetInfo& Info) {
        return CallInt(TEXT("GetPartyMemberPetInfo"), [&](FScriptCall& Call) { Call.Int(501).Variable(Info); });
    };
    const auto SummonInfo = [&](INT SummonID, FPartyMemberSummonedInfo& Info) {
        return CallInt(TEXT("GetPartyMemberSummonedInfo"),
                       [&](FScriptCall& Call) { Call.Int(501).Int(SummonID).Variable(Info); });
    };

    FPartyMemberInfo Info;
    Info.Level = -3;
    EXPECT_EQ(MemberInfo(0, Info), 0);
    EXPECT_EQ(MemberInfo(502, Info), 0);
    EXPECT_EQ(Info.Level, -3);
    FPartyMemberPetInfo Pet;
    Pet.ClassID = 44;
    // Member 501 exists but has no pet yet: the query answers 0 and leaves the 44 in place.
    EXPECT_EQ(PetInfo(Pet), 0);
    EXPECT_EQ(Pet.ClassID, 44);

    // The servants are set on the member after it was added, and the natives see them because the
    // data manager was given this same object. The summon is first added by its id and then filled
    // in under that id.
    Member->UpdatePartyPetInfo(9001, 12077, 2, 100, 200, 30, 60);
    Member->AddPartyMemberSummonInfo(9002);
    Member->UpdatePartySummonInfo(9002, 14001, 1, 50, 80, 5, 9);
    EXPECT_EQ(MemberInfo(501, Info), 1);
    EXPECT_TEXT_EQ(Info.Name, TEXT("Ysolde"));
    EXPECT_EQ(Info.ID, 501);
    EXPECT_EQ(Info.MaxCP, 60);
    EXPECT_EQ(Info.Level, 8);
    EXPECT_TRUE(Info.bHasPet);
    EXPECT_EQ(Info.SummonCount, 1);
    EXPECT_EQ(Info.Substitute, 1);
    EXPECT_EQ(PetInfo(Pet), 1);
    EXPECT_EQ(Pet.ID, 9001);
    EXPECT_EQ(Pet.ClassID, 12077);
    EXPECT_EQ(Pet.MaxMP, 60);
    FPartyMemberSummonedInfo Summon;
    // The member does have a summon, but under another id, so the summon id has to match as well
    // as the member's.
    EXPECT_EQ(SummonInfo(9003, Summon), 0);
    EXPECT_EQ(SummonInfo(9002, Summon), 1);
    EXPECT_EQ(Summon.ClassID, 14001);
    EXPECT_EQ(Summon.Type, 1);
    EXPECT_EQ(Summon.MaxHP, 80);
}

TEST_F(PartyNativesTest, ACharacterByServerIdAnswersItsNameAndKind)
{
    AddUser(11, TEXT("Aldric"), 0, 0);
    AddUser(12, TEXT("Gatekeeper"), 1, 0);
    AddUser(13, TEXT("Wolf"), 1, 1);
    // Kind 2 is a character with neither flag, 1 an NPC and 3 a servant. Record 13 has both flags
    // set and still answers 3, so the servant flag goes before the NPC flag. The unknown id 99
    // gives an empty name and kind 0.
    const struct
    {
        INT ServerID;
        const TCHAR* Name;
        INT Type;
    } Cases[] = {{11, TEXT("Aldric"), 2}, {12, TEXT("Gatekeeper"), 1}, {13, TEXT("Wolf"), 3}, {99, TEXT(""), 0}};
    for (const auto& Case : Cases)
    {
        const auto Id = [&](FScriptCall& Call) { Call.Int(Case.ServerID); };
        EXPECT_TEXT_EQ(CallText(TEXT("GetPawnNameFromServerID"), Id), Case.Name);
        EXPECT_EQ(CallInt(TEXT("GetPawnType"), Id), Case.Type) << Case.ServerID;
    }
}

TEST_F(PartyNativesTest, ThePlayerQueriesAnswerThePlayerInTheWorldOrNothing)
{
    FUserInfo Info;
    Info.nLevel = -3;
    const auto PlayerInfo = [&] { return CallInt(TEXT("GetPlayerInfo"), [&](FScriptCall& Call) { Call.Variable(Info); }); };
    EXPECT_EQ(PlayerInfo(), 0);
    EXPECT_EQ(CallInt(TEXT("GetSelectedCharacterInfo"), [&](FScriptCall& Call) { Call.Int(0).Variable(Info); }), 0);
    EXPECT_EQ(Info.nLevel, -3);
    // The result starts as Untouched, so a zero vector here was written by the native: without a
    // player the position is answered as zero, unlike the info queries, which leave their variable
    // alone.
    EXPECT_TRUE(Call<FVector>(TEXT("GetPlayerPosition"), {}, Untouched) == FVector());

    AddUser(11, TEXT("Aldric"), 0, 0);
    Users.back()->Level = 40;
    // Makes record 11 the player: the same query that answered 0 now answers 1, with the id and
    // the level of that record.
    const FWorldPlayerPawn PlayerBody(Engine, 11);
    EXPECT_EQ(PlayerInfo(), 1);
    EXPECT_EQ(Info.nID, 11);
    EXPECT_EQ(Info.nLevel, 40);
}

TEST_F(PartyNativesTest, ACharacterShowsWhereThePlayersCameraSeesIt)
{
    AddUser(11, TEXT("Ahead"), 0, 0);
    AddUser(12, TEXT("Right"), 0, 0);
    AddUser(13, TEXT("NoPawn"), 0, 0);
    APawn AheadPawn, RightPawn;
    // Both pawns are 500 away along X, the way the default camera looks, and the second also
    // stands 200 to the side along Y. Record 13 is left without a pawn on purpose.
    AheadPawn.Location = FVector{500.f, 0.f, 0.f};
    RightPawn.Location = FVector{500.f, 200.f, 0.f};
    Users[0]->Pawn = &AheadPawn;
    Users[1]->Pawn = &RightPawn;
    UViewport* Viewport = Engine.GetFirstViewport();
    AQuorvanePlayerController Camera;
    const auto Screen = [&](INT ServerID) {
        return Call<FVector>(TEXT("GetPawnLocFromServerID"), [&](FScriptCall& Run) { Run.Int(ServerID); }, Untouched);
    };
    // The records and pawns are ready by now, but the viewport has no actor to look through, so
    // the answer is the zero vector.
    EXPECT_TRUE(Screen(11) == FVector()) << "no camera";

    Viewport->Actor = &Camera;
    const FLOAT CenterX = Viewport->GetCanvas()->GetWidth() / 2.f;
    const FLOAT CenterY = Viewport->GetCanvas()->GetHeight() / 2.f;
    const FVector Ahead = Screen(11);
    EXPECT_FLOAT_EQ(Ahead.X, CenterX);
    EXPECT_FLOAT_EQ(Ahead.Y, CenterY);
    // Only the side is checked for X, since the exact distance from the center depends on the
    // camera's field of view. Y stays at the center because both pawns are at the same height.
    const FVector Right = Screen(12);
    EXPECT_GT(Right.X, CenterX);
    EXPECT_FLOAT_EQ(Right.Y, CenterY);
    EXPECT_TRUE(Screen(13) == FVector()) << "no pawn";
    EXPECT_TRUE(Screen(99) == FVector()) << "no record";
    // The viewport outlives this test's local camera, so it must let go of it before the test
    // ends.
    Viewport->Actor = nullptr;
}

TEST_F(PartyNativesTest, ThePlayersStoreMessagesAreSelectedByKind)
{
    const auto Message = [&](const TCHAR* Kind) {
        return CallText(TEXT("GetPrivateShopMessage"), [&](FScriptCall& Call) { Call.String(Kind); });
    };
    EXPECT_TEXT_EQ(Message(TEXT("sell")), TEXT("")); // no player
    AddUser(11, TEXT("Aldric"), 0, 0);
    // The player id alone is not enough: the record is found now, but it has no pawn to carry a
    // message.
    Engine.GetWorldView()->PlayerID = 11;
    EXPECT_TEXT_EQ(Message(TEXT("sell")), TEXT("")); // no pawn
    FWorldPlayerPawn PlayerBody(Engine, 11);
    APawn& Pawn = PlayerBody.Pawn;
    // All four messages are filled with different texts, so a wrong index shows. The kinds read
    // index 0 for sell, 1 for buy and 3 for bulksell; an unknown or empty kind gives an empty text
    // and not one of these.
    Pawn.StoreMessages[0] = TEXT("Selling swords");
    Pawn.StoreMessages[1] = TEXT("Buying arrows");
    Pawn.StoreMessages[2] = TEXT("Crafting");
    Pawn.StoreMessages[3] = TEXT("All at once");
    Users.back()->Pawn = &Pawn;
    const struct
    {
        const TCHAR* Kind;
        const TCHAR* Text;
    } Cases[] = {{TEXT("sell"), TEXT("Selling swords")},
                 {TEXT("buy"), TEXT("Buying arrows")},
                 {TEXT("bulksell"), TEXT("All at once")},
                 {TEXT("trade"), TEXT("")},
                 {TEXT(""), TEXT("")}};
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Message(Case.Kind), Case.Text);
    // The pawn is part of the local PlayerBody, so the record, which lives on until the fixture
    // goes, must stop pointing at it first.
    Engine.GetWorldView()->PlayerID = 0;
    Users.back()->Pawn = nullptr;
}

TEST_F(PartyNativesTest, TheQuestLocationIsKnownAwayFromTheOrigin)
{
    FVector Location = Untouched;
    const auto QuestLocation = [&] {
        return CallInt(TEXT("GetQuestLocation"), [&](FScriptCall& Call) { Call.Variable(Location); });
    };
    // A target at the origin counts as no target: the native answers 0 and leaves the variable
    // alone.
    Console->GetDataManager()->TargetPos = FVector();
    EXPECT_EQ(QuestLocation(), 0);
    EXPECT_TRUE(Location == Untouched);
    // Only Z differs from zero, and it is negative, so a check of X and Y alone, or one for
    // positive values, would miss this target.
    Console->GetDataManager()->TargetPos = FVector{0.f, 0.f, -4.5f};
    EXPECT_EQ(QuestLocation(), 1);
    EXPECT_TRUE(Location == (FVector{0.f, 0.f, -4.5f}));
}
