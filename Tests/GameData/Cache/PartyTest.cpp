// The central cache's party: members in the party window's order, their pets and summons, the
// tactical signs, the names shown and the party's leader.
#include "../GameDataTest.h"

#include "UserRecord.h"
#include "WorldView.h"
#include "GameData/NCDataManager.h"
#include "GameData/NCPartyMemberInfo.h"

namespace
{
// The server name differs from the names used for members, so a test can tell which of the two
// parts was returned.
NCUserName PartyName(const TCHAR* Real, const TCHAR* Server = TEXT("Corvale"))
{
    NCUserName Name;
    Name.RealName = Real;
    Name.ServerName = Server;
    return Name;
}

// The caller owns the new object until AddPartyMember answers 1. When it is refused, the caller
// still has it and must delete it, as the duplicate cases below do. The creature id is set
// separately because the update call does not carry it.
NCPartyMemberInfo* NewMember(INT CreatureID, const TCHAR* Name)
{
    auto* Member = new NCPartyMemberInfo;
    Member->SetCreatureID(CreatureID);
    Member->UpdatePartyInfo(PartyName(Name), 10, 20, 30, 40, 50, 60, 7, 8, 9, 0);
    return Member;
}
}

class FPartyTest : public FGameDataTest
{
protected:
    void SetUp() override
    {
        FGameDataTest::SetUp();
        Data = new NCDataManager;
    }
    void TearDown() override
    {
        delete Data;
        FGameDataTest::TearDown();
    }
    // ASSERT_EQ leaves the function with a plain return, so this helper has to stay void.
    void AddMembers(std::initializer_list<std::pair<INT, const TCHAR*>> Members)
    {
        for (const auto& [ID, Name] : Members)
            ASSERT_EQ(Data->AddPartyMember(NewMember(ID, Name)), 1);
    }
    // Joins the real names in list order, so "AB" means A at index 0 and B at index 1. One-letter
    // names keep the result unambiguous.
    FString Order() const
    {
        FString Names;
        for (INT Index = 0; Index < Data->GetPartyMemberCount(); ++Index)
            Names += Data->GetPartyMemberName(Index, 0, 0);
        return Names;
    }

    NCDataManager* Data = nullptr;
};

TEST_F(FPartyTest, MembersAreListedOnceByCreatureIdAndLookedUpByIt)
{
    AddMembers({{1, TEXT("A")}, {2, TEXT("B")}});
    // Only the creature id decides what a duplicate is; the different name does not let it in.
    NCPartyMemberInfo* Duplicate = NewMember(2, TEXT("X"));
    EXPECT_EQ(Data->AddPartyMember(Duplicate), 0);
    delete Duplicate;
    EXPECT_EQ(Data->AddPartyMember(nullptr), 0);
    EXPECT_TEXT_EQ(Order(), TEXT("AB"));

    EXPECT_EQ(Data->GetPartyMemberIndexWithCreatureID(2), 1);
    EXPECT_EQ(Data->GetPartyMemberIndexWithCreatureID(9), -1);
    EXPECT_FALSE(Data->IsPartyMember(9));
    EXPECT_EQ(Data->GetPartyMemberCreatureID(1), 2);
    EXPECT_EQ(Data->GetPartyMemberCreatureID(2), -1);
    EXPECT_EQ(Data->GetPartyMemberInfoWithCreatureID(9), nullptr);

    // An update changes the values but not the sign.
    Data->SetPartyMemberTacticalSign(1, 4);
    Data->UpdatePartyData(1, PartyName(TEXT("A2")), 1, 2, 3, 4, 5, 6, 70, 80, 90, 1);
    const NCPartyMemberInfo* A = Data->GetPartyMemberInfoWithCreatureID(1);
    EXPECT_EQ(A->ClassID, 70);
    EXPECT_EQ(A->Substitute, 1);
    EXPECT_EQ(A->TacticalSign, 4);
    // An update for a creature that is not in the party is ignored and adds no member: after A
    // leaves, the order below is just "B".
    Data->UpdatePartyData(9, PartyName(TEXT("Z")), 1, 2, 3, 4, 5, 6, 7, 8, 9, 0);

    EXPECT_EQ(Data->DeletePartyMember(1), 1);
    // Deleting a member that is already gone also answers 1, so the result does not tell whether
    // anyone was removed.
    EXPECT_EQ(Data->DeletePartyMember(1), 1);
    EXPECT_TEXT_EQ(Order(), TEXT("B"));
    EXPECT_EQ(Data->GetPartyMemberInfoWithCreatureID(1), nullptr);
    // A member that left may join again, also after the whole party is gone; a duplicate is
    // still refused.
    AddMembers({{1, TEXT("C")}});
    // The returning member was appended, giving "BC"; moving index 1 to 0 makes it "CB".
    Data->MovePartyMember(1, 0);
    EXPECT_TEXT_EQ(Order(), TEXT("CB"));
    EXPECT_TEXT_EQ(Data->GetPartyMemberInfoWithCreatureID(1)->Name.GetRealName(), TEXT("C"));
    EXPECT_EQ(Data->DeleteAllPartyMember(), 1);
    EXPECT_EQ(Data->GetPartyMemberCount(), 0);
    EXPECT_FALSE(Data->IsPartyMember(2));
    AddMembers({{2, TEXT("D")}});
    NCPartyMemberInfo* Again = NewMember(2, TEXT("E"));
    EXPECT_EQ(Data->AddPartyMember(Again), 0);
    delete Again;
    EXPECT_TEXT_EQ(Order(), TEXT("D"));
}

// The member is taken out and put back so that it ends at index To, while the others close up.
// Moving 2 to 0 turns ABC into CAB, where a swap would give CBA. Both indices must lie between 0
// and the count minus 1; with -1 or 3 the list stays as it was.
TEST_F(FPartyTest, MovingAMemberKeepsTheOthersInOrder)
{
    struct FCase
    {
        INT From, To;
        const TCHAR* Expected;
    };
    for (const FCase& Case : {FCase{2, 0, TEXT("CAB")}, FCase{0, 2, TEXT("BCA")}, FCase{1, 1, TEXT("ABC")},
                              FCase{-1, 0, TEXT("ABC")}, FCase{0, 3, TEXT("ABC")}})
    {
        Data->DeleteAllPartyMember();
        AddMembers({{1, TEXT("A")}, {2, TEXT("B")}, {3, TEXT("C")}});
        Data->MovePartyMember(Case.From, Case.To);
        EXPECT_TEXT_EQ(Order(), Case.Expected) << Case.From << " to " << Case.To;
    }
}

TEST_F(FPartyTest, PetsAndSummonsAreKeptPerMasterWithTheirSigns)
{
    AddMembers({{1, TEXT("A")}, {2, TEXT("B")}});
    PartyMemberPetInfo Pet;
    Pet.SetServant(2, PartyMemberServantBase::PetType, 200, 12077, 5, 10, 6, 12);
    EXPECT_EQ(Data->AddPartyPet(2, &Pet), 1);
    // No member has creature id 9, so the pet has no master to go to and is refused, just as a
    // null pet is.
    EXPECT_EQ(Data->AddPartyPet(9, &Pet), 0);
    EXPECT_EQ(Data->AddPartyPet(2, nullptr), 0);
    PartyMemberSummonInfo Summon;
    Summon.SetServant(2, PartyMemberServantBase::SummonType, 300, 14001, 1, 2, 3, 4);
    EXPECT_EQ(Data->AddPartySummon(2, &Summon), 1);

    // A sign set on the pet's creature id is read back through its master.
    EXPECT_EQ(Data->SetPartyMemberTacticalSign(200, 3), 1);
    // A value no sign has here: it shows that a successful look-up writes the sign, and later that
    // a failed one leaves the caller's variable alone.
    INT Sign = -7;
    EXPECT_EQ(Data->GetPartyMemberTacticalSign(200, Sign), 1);
    EXPECT_EQ(Sign, 3);
    // Summons are reached by their own creature id too, so one setter serves members, pets and
    // summons.
    EXPECT_EQ(Data->SetPartyMemberTacticalSign(300, 5), 1);
    EXPECT_EQ(Data->GetPartyMemberInfoWithCreatureID(2)->GetPartyMemberSummonInfo(300)->TacticalSign, 5);
    Sign = -7;
    EXPECT_EQ(Data->SetPartyMemberTacticalSign(999, 1), 0);
    EXPECT_EQ(Data->GetPartyMemberTacticalSign(999, Sign), 0);
    EXPECT_EQ(Sign, -7);

    // A pet is addressed by its master alone, so the update may replace its id, here 200 by 201. A
    // summon needs its own id as well, since the calls below name both master and summon.
    Data->UpdatePartyPetData(2, 201, 12078, 2, 7, 8, 9, 10);
    const NCPartyMemberInfo* B = Data->GetPartyMemberInfoWithCreatureID(2);
    EXPECT_EQ(B->GetPet().ServantID, 201);
    EXPECT_EQ(B->GetPet().MasterID, 2);
    Data->UpdatePartySummonData(2, 300, 14002, 1, 11, 12, 13, 14);
    EXPECT_EQ(B->GetPartyMemberSummonInfo(300)->ClassID, 14002);
    Data->DeletePartySummmonData(2, 300);
    EXPECT_EQ(B->GetPartyMemberSummonInfo(300), nullptr);
    Data->DeletePartyPetData(2);
    EXPECT_FALSE(B->HasPet());
    // After the deletion the pet record can still be read, but its id is back to -1 and not the
    // last pet's 201.
    EXPECT_EQ(B->GetPet().ServantID, -1);
}

TEST_F(FPartyTest, NamesShowTheVirtualNameOnlyWhenAskedAndUsed)
{
    GQvGameData->SetTableName(QVNAMES_DominionWarName, 81, TEXT("Ashford Knight"));
    // The second member has creature id 0. Its name is answered as empty although it holds
    // "Nobody", the same answer as for index 5, which is outside the list.
    AddMembers({{1, TEXT("A")}, {0, TEXT("Nobody")}});
    NCPartyMemberInfo* A = Data->GetPartyMemberInfoWithCreatureID(1);
    // Both settings are needed: the dominion id supplies the name from the table, and the flag
    // lets it be shown.
    A->SetUseVirtualName(1);
    A->SetDominionIDForVName(81);

    EXPECT_TEXT_EQ(Data->GetPartyMemberName(0, 0, 1), TEXT("Ashford Knight"));
    EXPECT_TEXT_EQ(Data->GetPartyMemberName(0, 0, 0), TEXT("A"));
    EXPECT_TEXT_EQ(Data->GetPartyMemberName(0, 1, 0), TEXT("Corvale"));
    EXPECT_TEXT_EQ(Data->GetPartyMemberName(1, 0, 0), TEXT(""));
    EXPECT_TEXT_EQ(Data->GetPartyMemberName(5, 0, 0), TEXT(""));
    EXPECT_TEXT_EQ(Data->GetPartyMemberVirtualNameByRealName(TEXT("A")), TEXT("Ashford Knight"));
    // The cache's own look-up falls back to the party.
    EXPECT_TEXT_EQ(Data->VirtualNameGet(TEXT("A")), TEXT("Ashford Knight"));
    // Switching the flag off is enough to hide the name, though the dominion id is still set. The
    // member's name falls back to the real one, while the cache's look-up answers an empty string.
    A->SetUseVirtualName(0);
    EXPECT_TEXT_EQ(Data->GetPartyMemberName(0, 0, 1), TEXT("A"));
    EXPECT_TEXT_EQ(Data->VirtualNameGet(TEXT("A")), TEXT(""));
}

// Setting a dominion id fills the member's virtual name from the table, and the summons' name as
// well if there are servants. Without servants the summons' name is not touched, neither by 81 nor
// by 0.
TEST_F(FPartyTest, ADominionOfZeroEmptiesTheSummonNameOnlyForAMemberWithServants)
{
    GQvGameData->SetTableName(QVNAMES_DominionWarName, 81, TEXT("Ashford Knight"));
    NCPartyMemberInfo Alone;
    Alone.SetSummonVirtualName(TEXT("kept"));
    Alone.SetDominionIDForVName(81);
    EXPECT_TEXT_EQ(Alone.GetVitualName(), TEXT("Ashford Knight"));
    EXPECT_TEXT_EQ(Alone.GetSummonVirtualName(), TEXT("kept"));
    Alone.SetDominionIDForVName(0);
    EXPECT_TEXT_EQ(Alone.GetVitualName(), TEXT(""));
    EXPECT_TEXT_EQ(Alone.GetSummonVirtualName(), TEXT("kept"));

    NCPartyMemberInfo WithSummon;
    WithSummon.AddPartyMemberSummonInfo(300)->ServantID = 300;
    WithSummon.SetDominionIDForVName(81);
    EXPECT_TEXT_EQ(WithSummon.GetSummonVirtualName(), TEXT("Ashford Knight"));
    // -1 is stored as the id but leaves the names as they were; only 0 empties them.
    WithSummon.SetDominionIDForVName(-1);
    EXPECT_EQ(WithSummon.GetDominionIDForVName(), -1);
    EXPECT_TEXT_EQ(WithSummon.GetVitualName(), TEXT("Ashford Knight"));
    WithSummon.SetDominionIDForVName(0);
    EXPECT_TEXT_EQ(WithSummon.GetSummonVirtualName(), TEXT(""));
}

class FPartyLeaderTest : public FGameDataConsoleTest
{
protected:
    // The id is also the index into Records, so it must be below 3. The world's table receives the
    // address of the record, which is why the records are fixture members and not locals of this
    // helper.
    User& AddUser(INT ID)
    {
        User& Record = Records[ID];
        Record.ID = ID;
        Engine.GetWorldView()->Users.Set(ID, &Record);
        return Record;
    }

    User Records[3];
};

TEST_F(FPartyLeaderTest, TheLeaderIsFoundThroughTheRelationWords)
{
    NCDataManager* Data = Console->GetDataManager();
    // The cache compares against this id to tell the player's own record from the other members'.
    Data->SetMyUserID(1);
    Data->AddPartyMember(NewMember(1, TEXT("Me")));
    Data->AddPartyMember(NewMember(2, TEXT("Other")));
    User& Me = AddUser(1);
    User& Other = AddUser(2);
    // Both members are in the party and have user records, but none carries the leader relation
    // yet: being listed first does not make a leader.
    EXPECT_FALSE(Data->AmIMaster());
    EXPECT_EQ(Data->GetMyPartyMaster(), nullptr);

    Other.Relations[0] = User::PartyLeaderRelation;
    EXPECT_EQ(Data->GetMyPartyMaster(), &Other);
    // The other's flag is cleared first, so that only one leader is marked at a time. The player's
    // own is then set in word 1 instead of word 0, which shows that the search is not limited to
    // the first word.
    Other.Relations[0] = 0;
    Me.Relations[1] = User::PartyLeaderRelation;
    EXPECT_TRUE(Data->AmIMaster());
    EXPECT_EQ(Data->GetMyPartyMaster(), &Me);
}
