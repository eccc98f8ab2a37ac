// The chat line's variables on the console the host makes: "%pet", "%partyN" and "%summonN" name
// the pet, party members and summons whose records the receivers keep.
#include "../HandlerTest.h"
#include "PlayerPawn.h"

#include "PetRecord.h"
#include "Chat/NCChatManager.h"
#include "GameData/NCDataManager.h"

namespace
{
constexpr INT ChatVariablesTargetCommand = 12;
constexpr INT ChatVariablesBlockCommand = 44;

// Each case types one line into the console's chat manager and compares the requests the network
// handler collected, so a variable is checked by what goes out: a name in a block or say request,
// an id in a target request.
class ChatVariablesTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // Targeting asks for the player's pawn.
        SetPlayerPawn(Engine, &PlayerPawn);
        GQvGameData->SetCommand(ChatVariablesTargetCommand, TEXT("target"));
        GQvGameData->SetCommand(ChatVariablesBlockCommand, TEXT("block"));
        Play(TEXT("PartyAddMemberPacket"), {268451, 501, 1, TEXT("Brann"), 300, 400, 900, 1000, 50, 60, 7, 52, 88, 0, 0,
                                            0, 0, 0, 0});
        // The second value, 900, is the id that "/target %pet" must send.
        Play(TEXT("SetPetInfo"), {2, 900, 0, 0, 0});
        Name(*Console->GetPetInfo(), TEXT("Rex"));
        // 31 is the key under which the record is looked up and later deleted, while 310 is the id
        // that "/target %summon1" sends.
        Play(TEXT("SetSummonInfo"), {31, 1, 310, 0, 0, 0});
        Name(*Console->GetSummonInfo(31), TEXT("Imp"));
    }

    // The pawn is a member of this fixture, so the engine's pointer to it is cleared before the
    // base teardown and before the pawn is destroyed.
    void TearDown() override
    {
        SetPlayerPawn(Engine, nullptr);
        HandlerTest::TearDown();
    }

    // The engine writes a servant's name into its record.
    static void Name(FQvServantRecord& Record, const TCHAR* Text)
    {
        // The terminator is not copied, so the name ends correctly only where the rest of the
        // array is already zero, and the text must fit the array.
        for (INT Index = 0; Text[Index]; ++Index)
            Record.Name[Index] = Text[Index];
    }

    // The requests that typing the line sends.
    TArray<FString> Type(const TCHAR* Line)
    {
        // Dropping earlier requests first makes the result hold only what this one line sent.
        Engine.GetNetworkHandler()->ClearRequests();
        Console->GetChatManager()->ProcessChatLine(Line, 0);
        return Requests();
    }

    APawn PlayerPawn;
};
}

TEST_F(ChatVariablesTest, VariablesNameThePetThePartyMembersAndTheSummons)
{
    // Short and long forms lead to the same record: "%p1" like "%party1", "%sm1" like "%summon1".
    // In the spoken line the comma after "%party1" is gone from the expected text, which reads
    // "Brann Rex and Imp come".
    const struct
    {
        const TCHAR* Line;
        const TCHAR* Request;
    } Cases[] = {
        {TEXT("/block %party1"), TEXT("RequestBlock 0|Brann")},
        {TEXT("/block %pet"), TEXT("RequestBlock 0|Rex")},
        {TEXT("/block %sm1"), TEXT("RequestBlock 0|Imp")},
        {TEXT("/target %p1"), TEXT("RequestAction 501|(0,0,0)|0")},
        {TEXT("/target %pet"), TEXT("RequestAction 900|(0,0,0)|0")},
        {TEXT("/target %summon1"), TEXT("RequestAction 310|(0,0,0)|0")},
        {TEXT("%party1, %pet and %summon1 come"), TEXT("RequestSay 0|Brann Rex and Imp come|")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Type(Case.Line), Lines({Case.Request})) << Utf8(Case.Line);
}

TEST_F(ChatVariablesTest, AMissingCreatureNamesNoOne)
{
    EXPECT_TEXT_EQ(Type(TEXT("/target %party2")), TArray<FString>());
    EXPECT_TEXT_EQ(Type(TEXT("/target %summon2")), TArray<FString>());
    // The second value is the summon's key from SetUp, so after this no summon is left.
    Play(TEXT("DeleteServant"), {1, 31});
    // The two kinds differ when nothing is found: a missing summon leaves "%sm1" as typed, but a
    // missing party member is replaced by nothing, so "%party2 x" becomes " x".
    EXPECT_TEXT_EQ(Type(TEXT("/block %sm1 x")), Lines({TEXT("RequestBlock 0|%sm1 x")}));
    EXPECT_TEXT_EQ(Type(TEXT("/block %party2 x")), Lines({TEXT("RequestBlock 0| x")}));
}
