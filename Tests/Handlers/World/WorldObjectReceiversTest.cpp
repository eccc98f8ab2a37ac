// The world object receivers: the owner names shown over servants and the virtual names of
// characters the engine removes, and the pet and summon events they raise.
#include "../HandlerTest.h"

#include "GameData/NCDataManager.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/WorldEventIDs.h"
#include "Controller.h"
#include "GameData.h"
#include "WorldView.h"

// Plays receivers that name a world object by id and checks how they rewrite nicknames and virtual
// names. The fixture puts Owner and Servant into the world view, which keeps plain pointers to
// them, and the receivers look them up there. Virtual names live in the data manager, keyed by the
// real name, so most tests store one before playing a message. The results are read from the
// changed User, the data manager, the recorded events and the requests sent to the engine.
class WorldObjectReceiversTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        Recorder.Listen({PetStatusInfoEvent, SummonStatusInfoEvent});
        Owner.ID = 10;
        Owner.Name = TEXT("Anna");
        Servant.ID = 4001;
        Servant.Name = TEXT("Wolf");
        Servant.bServant = 1;
        AddToWorld(Owner);
        AddToWorld(Servant);
    }

    // The world view still points at the fixture's users, and in one test at a local that is
    // already gone. The map is emptied before the base fixture tears down, so nothing follows
    // those pointers.
    void TearDown() override
    {
        Engine.GetWorldView()->Users.Empty();
        HandlerTest::TearDown();
    }

    // Stores the address, not a copy, so the record must outlive its use by the receivers. Changes
    // a test makes to it afterwards are seen by the next message.
    void AddToWorld(User& Record) { Engine.GetWorldView()->Users.Set(Record.ID, &Record); }

    // Plays the receiver as a message naming the world object by its id.
    void Play(const TCHAR* Receiver, INT ObjectID)
    {
        QvParamStack Stack = MakeStack({ObjectID});
        // Invoke must report success even when the world has no such object; the test with id 999
        // relies on that. Wrong messages are therefore sent through the registry directly.
        ASSERT_TRUE(NCReceiverRegistry::Invoke(*Console, Receiver, Stack)) << Utf8(Receiver);
    }

    NCDataManager& Data() { return *Console->GetDataManager(); }

    User Owner;
    User Servant;
};

TEST_F(WorldObjectReceiversTest, ServantsShowTheirOwnersVirtualNameAndLoseAnOwnerNobodyKnows)
{
    // A second user who really bears the name Knight, which is also Anna's virtual name below. The
    // owner can then be found in the world under the virtual name too.
    User Disguised;
    Disguised.ID = 11;
    Disguised.Name = TEXT("Knight");
    AddToWorld(Disguised);
    // OnNpcInfo only swaps in a virtual name: Anna becomes Knight, and Bob stays although nobody
    // has that name. The pet and summon updates also clear the name of an owner the world does not
    // know, so there Bob becomes empty. Neither happens when the object is not a servant. The pet
    // and summon events are raised in each of their rows, whatever became of the name.
    const struct
    {
        const char* Name;
        const TCHAR* Receiver;
        UBOOL bServant;
        const TCHAR* NickName;
        const TCHAR* ExpectedNickName;
        const TCHAR* ExpectedEvent;
    } Cases[] = {
        {"npc info, a virtual name", TEXT("OnNpcInfo"), 1, TEXT("Anna"), TEXT("Knight"), nullptr},
        {"npc info, no virtual name", TEXT("OnNpcInfo"), 1, TEXT("Bob"), TEXT("Bob"), nullptr},
        {"npc info, not a servant", TEXT("OnNpcInfo"), 0, TEXT("Anna"), TEXT("Anna"), nullptr},
        {"pet, owner known under the virtual name", TEXT("OnPetInfoUpdate"), 1, TEXT("Anna"), TEXT("Knight"),
         TEXT("250")},
        {"pet, owner known", TEXT("OnPetInfoUpdate"), 1, TEXT("Knight"), TEXT("Knight"), TEXT("250")},
        {"pet, owner unknown", TEXT("OnPetInfoUpdate"), 1, TEXT("Bob"), TEXT(""), TEXT("250")},
        {"pet, not a servant", TEXT("OnPetInfoUpdate"), 0, TEXT("Bob"), TEXT("Bob"), TEXT("250")},
        {"pet, no owner name", TEXT("OnPetInfoUpdate"), 1, TEXT(""), TEXT(""), TEXT("250")},
        {"summon, owner unknown", TEXT("OnSummonInfoUpdate"), 1, TEXT("Bob"), TEXT(""),
         TEXT("251 ServerID=4001")},
        {"summon, owner known", TEXT("OnSummonInfoUpdate"), 1, TEXT("Anna"), TEXT("Knight"),
         TEXT("251 ServerID=4001")},
    };
    // The virtual name comes before the real one: Anna is to be shown as Knight.
    Data().SetVirtualName(nullptr, TEXT("Knight"), TEXT("Anna"));
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Servant.bServant = Case.bServant;
        // The receivers rewrite the nickname in place, so it has to be set again for each row.
        Servant.SetNickName(Case.NickName);
        Play(Case.Receiver, Servant.ID);
        EXPECT_TEXT_EQ(FString(Servant.GetNickName()), Case.ExpectedNickName) << Case.Name;
        EXPECT_TEXT_EQ(Recorder.Lines(), Case.ExpectedEvent ? TArray<FString>({Case.ExpectedEvent}) : TArray<FString>())
            << Case.Name;
    }
}

TEST_F(WorldObjectReceiversTest, AnErasedCharacterTakesItsVirtualNameWithIt)
{
    Data().SetVirtualName(&Owner, TEXT("Knight"), TEXT("Anna"));
    // A second entry under another real name, to show that erasing Anna leaves it alone.
    Data().SetVirtualName(nullptr, TEXT("Baron"), TEXT("Wolf"));
    Play(TEXT("OnUserErase"), Owner.ID);
    EXPECT_TEXT_EQ(Data().VirtualNameGet(TEXT("Anna")), TEXT(""));
    EXPECT_TEXT_EQ(Data().VirtualNameGet(TEXT("Wolf")), TEXT("Baron"));
    // With an empty name there is no key to remove, and the entry for Wolf must survive.
    Owner.Name = FString();
    Play(TEXT("OnUserErase"), Owner.ID);
    EXPECT_TEXT_EQ(Data().VirtualNameGet(TEXT("Wolf")), TEXT("Baron"));
    EXPECT_TEXT_EQ(Recorder.Lines(), TArray<FString>());
}

TEST_F(WorldObjectReceiversTest, AnObjectTheWorldDoesNotHoldOrABadMessageChangesNothing)
{
    Data().SetVirtualName(nullptr, TEXT("Knight"), TEXT("Anna"));
    Servant.SetNickName(TEXT("Anna"));
    for (const TCHAR* Receiver :
         {TEXT("OnNpcInfo"), TEXT("OnPetInfoUpdate"), TEXT("OnSummonInfoUpdate"), TEXT("OnUserErase")})
    {
        // An id the world does not hold is not part of the warning count, because the log capture
        // starts after this call.
        Play(Receiver, 999);
        FLogCapture Log;
        // Text is refused even though it spells the id of Owner; it must not be converted to 10.
        QvParamStack Text = MakeStack({TEXT("10")});
        NCReceiverRegistry::Invoke(*Console, Receiver, Text);
        QvParamStack Empty = MakeStack({});
        NCReceiverRegistry::Invoke(*Console, Receiver, Empty);
        // One warning for the text and one for the empty message. Each names its receiver, which
        // the next check looks for.
        EXPECT_EQ(Log.Count(NAME_Warning), 2) << Utf8(Receiver);
        EXPECT_TRUE(Log.Contains(*(FString(TEXT("NConsoleWnd::")) + Receiver + TEXT(": ")))) << Utf8(Receiver);
    }
    EXPECT_TEXT_EQ(Recorder.Lines(), TArray<FString>());
    // Had any of the messages reached the servant, its nickname would now be Knight.
    EXPECT_TEXT_EQ(FString(Servant.GetNickName()), TEXT("Anna"));
    EXPECT_TEXT_EQ(Data().VirtualNameGet(TEXT("Anna")), TEXT("Knight"));
}

TEST_F(WorldObjectReceiversTest, AnAssignedCharacterTakesOrDropsItsVirtualNameAndTellsTheEngine)
{
    GQvGameData->SetTableName(QVNAMES_DominionWarName, 81, TEXT("Ashford Knight"));
    GQvGameData->SetNpcData(31000, FQvNpcData(TEXT("Bloodfang")));
    // Ties transform 8 with value 2 to npc 31000. An owner with TransformID 8 and UserValue1 2
    // thus gets the name Bloodfang when its disguise type is 5.
    GQvGameData->SetTransformData(FQvTransformData{8, 2, 31000});
    AController Controller;
    APawn Pawn;
    Pawn.Controller = &Controller;
    struct FCase
    {
        INT Disguise;
        INT Castle;
        const TCHAR* Stored;
        DWORD ControllerFlags;
        const TCHAR* Request;
        const TCHAR* VirtualName;
    };
    // The first two rows take a name from the transform and from the castle. The next two start
    // with Baron stored: with the controller's flag it is kept and sent again, without it the
    // engine is told to go from Baron back to Anna and the entry is dropped. In the last row there
    // is nothing to take or drop, so no request is sent.
    const FCase Cases[] = {
        {5, 0, nullptr, 0, TEXT("ChangeUserName Anna|Bloodfang"), TEXT("Bloodfang")},
        {0, 81, nullptr, 0, TEXT("ChangeUserName Anna|Ashford Knight"), TEXT("Ashford Knight")},
        {0, 0, TEXT("Baron"), AController::KeepsDisguiseFlag, TEXT("ChangeUserName Anna|Baron"), TEXT("Baron")},
        {0, 0, TEXT("Baron"), 0, TEXT("ChangeUserName Baron|Anna"), TEXT("")},
        {0, 0, nullptr, 0, nullptr, TEXT("")},
    };
    for (const FCase& Case : Cases)
    {
        Engine.GetNetworkHandler()->ClearRequests();
        // The previous row may have left a name behind, and a null Stored has to mean that none
        // exists.
        Data().VirtualNameRemove(TEXT("Anna"));
        if (Case.Stored)
            Data().SetVirtualName(nullptr, Case.Stored, TEXT("Anna"));
        // The name is held in two places, on the user and in the data manager. Both are reset here
        // and both are checked after the message.
        Owner.SetVirtualName(FString());
        Owner.DisguiseType = Case.Disguise;
        // The transform values are the same in all rows, including those with no disguise, so it
        // is Disguise that decides whether they count.
        Owner.TransformID = 8;
        Owner.UserValue1 = 2;
        Owner.DominionCastleID = Case.Castle;
        Owner.Pawn = &Pawn;
        Controller.ControllerFlags = Case.ControllerFlags;
        Play(TEXT("OnUserAssign"), Owner.ID);
        TArray<FString> Expected;
        if (Case.Request)
            Expected.AddItem(Case.Request);
        EXPECT_TEXT_EQ(Requests(), Expected) << Case.Disguise << " " << Case.Castle;
        EXPECT_TEXT_EQ(Owner.GetVirtualName(), Case.VirtualName);
        EXPECT_TEXT_EQ(Data().VirtualNameGet(TEXT("Anna")), Case.VirtualName);
    }
    // Owner is a member and outlives the local Pawn, so the pointer is cleared before the test
    // ends.
    Owner.Pawn = nullptr;
    GQvGameData->Clear();
}
