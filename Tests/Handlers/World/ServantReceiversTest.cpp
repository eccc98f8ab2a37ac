// The pet and summon receivers: the console's records of them, and the events the pet, summon and
// character windows hear, with their keys in order.
#include "../HandlerTest.h"

#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/NCReceiverRegistry.h"
#include "Handlers/NCShortcutItemManager.h"
#include "Handlers/WorldEventIDs.h"
#include "ItemData.h"
#include "PlayerController.h"
#include "GameData/NCDataManager.h"

// Plays the pet and summon receivers by name with a list of values, then checks the event lines
// the recorder kept and the records the console holds. The fixture subscribes to the event ids
// before each test, so an expected list speaks for those ids alone. An expected line is the event
// id followed by its keys in the order they were added. SetPetInfo and SetSummonInfo create the
// records that DeleteServant later acts on, so tests of removal play a setter first. Other tests
// cover requests to the network, nickname colours and the console's answers after Finalize.
class ServantReceiversTest : public HandlerTest
{
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // An id left out here does not reach Recorder.Lines(), so a check for no events would pass
        // without proving anything. A test that needs a further event subscribes to it itself, as
        // the nickname colour test does.
        Recorder.Listen({180, 181, 182, PetStatusInfoEvent, SummonStatusInfoEvent, ShowPetStatusEvent,
                         ShowPetNameBtnEvent, ShowPetPartyEvent, ShowSummonStatusEvent, ShowSummonPartyEvent,
                         SummonRemainTimeEvent, HidePetEvent, HideSummonEvent, SummonDeletedEvent,
                         FlightTransformEvent});
    }
};

TEST_F(ServantReceiversTest, RaisesEachEventWithItsKeysInOrder)
{
    // The first value of ShowPetStatusWnd picks the event: 1 raises 1090, 2 raises 1010 and 3
    // raises nothing, while the second value travels as serverID. ShowPetPartyWnd chooses in the
    // same way between 1100 and 1040.
    const struct
    {
        const TCHAR* Receiver;
        std::initializer_list<FStackValue> Values;
        // Null means that the receiver must stay silent; the loop turns it into an empty list.
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("ShowPetStatusWnd"), {1, 55}, TEXT("1090 serverID=55")},
        {TEXT("ShowPetStatusWnd"), {2, 56}, TEXT("1010 serverID=56")},
        {TEXT("ShowPetStatusWnd"), {3, 57}, nullptr},
        {TEXT("ShowPetPartyWnd"), {1}, TEXT("1100")},
        {TEXT("ShowPetPartyWnd"), {2}, TEXT("1040")},
        {TEXT("ShowPetPartyWnd"), {0}, nullptr},
        {TEXT("ShowPetNameBtn"), {7}, TEXT("1020 Show=1")},
        {TEXT("ShowPetNameBtn"), {0}, TEXT("1020 Show=0")},
        {TEXT("ReceivePetStatusInfo"), {123}, TEXT("250")},
        {TEXT("ReceiveSummonStatusInfo"), {4001}, TEXT("251 ServerID=4001")},
        {TEXT("SetSummonRemainTime"), {90, 1800}, TEXT("1120 RemainTime=90 MaxTime=1800")},
        {TEXT("OnFlightTransform"), {1}, TEXT("3800 IsFly=1")},
        {TEXT("OnUserEquipSlotUpdate"), {}, TEXT("181")},
    };
    for (const auto& Case : Cases)
    {
        // Events pile up across plays, so each row starts from an empty record.
        Recorder.Clear();
        Play(Case.Receiver, Case.Values);
        EXPECT_TEXT_EQ(Recorder.Lines(), Case.Expected ? Lines({Case.Expected}) : TArray<FString>())
            << Utf8(Case.Receiver);
    }
    // This receiver raises two events, which the table cannot express with one line per row. Their
    // order counts: 182 comes before 180.
    Recorder.Clear();
    Play(TEXT("OnUserInfoUpdate"), {});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("182"), TEXT("180")}));
}

TEST_F(ServantReceiversTest, AChangeOfBodyForgetsTheReservedShortcutFirst)
{
    NCShortcutItemManager* Bar = Console->GetShortcutItemManager();
    // Any number but -1 would do here, since -1 is what the bar answers once nothing is reserved.
    Bar->SetReservedShortcutItemNo(7);
    Play(TEXT("OnFlightTransform"), {0});
    EXPECT_EQ(Bar->GetReservedShortcutItemNo(), -1);
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("3800 IsFly=0")}));
}

TEST_F(ServantReceiversTest, DeletingTheLastSummonClosesTheSummonWindowsAfterItsOwnEvent)
{
    // The first value is the id the record is kept under and the third is its server id. Both are
    // 11 here, so the id given to DeleteServant matches either way.
    Play(TEXT("SetSummonInfo"), {11, 1, 11, 0, 0, 0});
    Play(TEXT("SetSummonInfo"), {12, 1, 12, 0, 0, 0});
    // The leading 1 selects a summon; a pet is deleted with 2. Summon 12 is still recorded, so
    // 1132 comes alone.
    Play(TEXT("DeleteServant"), {1, 11});
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("1132 serverID=11")}));
    Recorder.Clear();
    Play(TEXT("DeleteServant"), {1, 12});
    // With no summon left, 1131 follows the event of the deleted summon.
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("1132 serverID=12"), TEXT("1131")}));
    EXPECT_EQ(Console->GetSummonNum(), 0);
}

TEST_F(ServantReceiversTest, DismissingThePetKeepsItsRecordWithoutAnId)
{
    // With no pet recorded, even id 0 must not pass for one.
    EXPECT_EQ(Console->IsPet(0), 0);
    Play(TEXT("SetPetInfo"), {2, 900, 1, 2, 3});
    EXPECT_TRUE(Console->IsHavePet());
    EXPECT_EQ(Console->IsPet(900), 1);
    Play(TEXT("DeleteServant"), {2, 900});
    EXPECT_FALSE(Console->IsHavePet());
    EXPECT_EQ(Console->IsPet(900), 0);
    // The record outlives the pet: its kind can still be read, and only the server id falls back
    // to -1. That is why a caller must ask IsHavePet rather than test GetPetInfo for null.
    EXPECT_EQ(Console->GetPetInfo()->GetAt(ConsoleInfoCache::KindPosition), 2);
    EXPECT_EQ(ConsoleInfoCache::GetServerID(*Console->GetPetInfo()), -1);
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("1130")}));
    Recorder.Clear();
    // A kind of 5 is neither summon nor pet, so nothing is raised even though the id is the old
    // pet's.
    Play(TEXT("DeleteServant"), {5, 900});
    EXPECT_TEXT_EQ(Recorder.Lines(), TArray<FString>());
}

TEST_F(ServantReceiversTest, KeepsSummonRecordsByIdUntilTheyAreDeleted)
{
    EXPECT_EQ(Console->IsSummon(31), 0);
    EXPECT_EQ(Console->GetSummonInfo(31), nullptr);
    // Key 31 and server id 310 differ on purpose, to show that lookups go by the first value while
    // GetServerID reads the third. The last value, 6, is found at ValuePositions[2].
    Play(TEXT("SetSummonInfo"), {31, 1, 310, 4, 5, 6});
    EXPECT_EQ(Console->IsSummon(31), 1);
    SummonInfo* Record = Console->GetSummonInfo(31);
    ASSERT_NE(Record, nullptr);
    // Adding an id that is already there returns the existing record, so pointers to it stay good
    // and its values are not reset.
    EXPECT_EQ(Console->AddSummonInfo(31), Record);
    EXPECT_EQ(ConsoleInfoCache::GetServerID(*Record), 310);
    EXPECT_EQ(Record->GetAt(ConsoleInfoCache::ValuePositions[2]), 6);
    Console->DeleteSummonInfo(31);
    EXPECT_EQ(Console->IsSummon(31), 0);
    // A second delete finds nothing and raises nothing, so one 1132 line is expected. No 1131
    // appears although the last summon is gone: that event belongs to the DeleteServant receiver,
    // not to DeleteSummonInfo.
    Console->DeleteSummonInfo(31);
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("1132 serverID=31")}));

    Console->AddSummonInfo(1);
    Console->AddSummonInfo(2);
    ASSERT_NE(Console->GetSummonInfoMap(), nullptr);
    EXPECT_EQ(Console->GetSummonInfoMap()->Num(), 2);
    Play(TEXT("DeleteAllSummonInfo"), {});
    EXPECT_EQ(Console->GetSummonNum(), 0);
}

TEST_F(ServantReceiversTest, SummonPointsAndPawnHidingGoWhereTheyBelong)
{
    Play(TEXT("SetSummonPoint"), {3, 8});
    INT First = 0;
    INT Second = 0;
    Console->GetSummonPoint(First, Second);
    EXPECT_EQ(First, 3);
    EXPECT_EQ(Second, 8);

    // Played once before the viewport is given the controller, to show that the receiver copes
    // without it.
    Play(TEXT("HideMyPawn"), {1});
    AQuorvanePlayerController Controller;
    Engine.GetFirstViewport()->Actor = &Controller;
    Play(TEXT("HideMyPawn"), {1});
    EXPECT_EQ(Controller.bPawnHidden, 1);
    // Controller is a local, so the viewport must let go of it before the test returns.
    Engine.GetFirstViewport()->Actor = nullptr;
}

TEST_F(ServantReceiversTest, WithoutItsCacheTheConsoleAnswersEmptyAndLeavesOutputsAlone)
{
    Console->Finalize();
    // Odd starting values show whether GetSummonPoint wrote to its outputs; zeros could not be
    // told from an empty answer.
    INT First = -5;
    INT Second = -6;
    Console->GetSummonPoint(First, Second);
    EXPECT_EQ(First, -5);
    EXPECT_EQ(Second, -6);
    EXPECT_EQ(Console->GetSummonNum(), 0);
    EXPECT_EQ(Console->AddSummonInfo(4), nullptr);
    EXPECT_EQ(Console->GetPetInfo(), nullptr);
    EXPECT_FALSE(Console->IsHavePet());
    Play(TEXT("HidePetWnd"), {2});
    EXPECT_TEXT_EQ(Recorder.Lines(), TArray<FString>());
}

TEST_F(ServantReceiversTest, PetRequestsReachTheNetworkWithTheirValuesInOrder)
{
    Console->RequestChangePetName(TEXT("Biscuit"));
    // 5000000000 does not fit in 32 bits, so it arrives whole only if the amount stays a 64-bit
    // value all the way to the network.
    QvParamStack Take = MakeStack({501, SQWORD(5000000000LL), 0});
    Console->RequestGetItemFromPet(Take);
    QvParamStack Give = MakeStack({502, SQWORD(3)});
    Console->RequestGiveItemToPet(Give);
    Console->RequestPetUseItem(503);
    EXPECT_TEXT_EQ(Requests(), TArray<FString>({TEXT("RequestChangePetName Biscuit"),
                                                TEXT("RequestGetItemFromPet 501|5000000000|0"),
                                                TEXT("RequestGiveItemToPet 502|3"), TEXT("RequestPetUseItem 503")}));
}

TEST_F(ServantReceiversTest, NicknameColourItemsOfferTheirColoursAndOtherItemsNone)
{
    Recorder.Listen({NicknameColorEvent});
    FQvItemDataBase Row;
    Row.ItemKind = QVITEM_Etc;
    // The item type decides the offer: 62 gives four colours, 61 gives ten and 7 gives none. The
    // same row is changed and registered again under the next id.
    Row.EtcItemType = 62;
    GQvItemData->SetItemData(500, Row);
    Row.EtcItemType = 61;
    GQvItemData->SetItemData(501, Row);
    Row.EtcItemType = 7;
    GQvItemData->SetItemData(502, Row);
    Row.ItemKind = QVITEM_Armor;
    GQvItemData->SetItemData(503, Row);

    Play(TEXT("OnChangeNicknameNColor"), {500});
    EXPECT_TEXT_EQ(Recorder.Lines(),
                   Lines({TEXT("3440 ClassID=500 ColorIndex1=10 ColorSysStringID1=3402 ColorIndex2=11 "
                               "ColorSysStringID2=3403 ColorIndex3=12 ColorSysStringID3=3404 ColorIndex4=13 "
                               "ColorSysStringID4=3405 NumOfColorIndex=4")}));
    Recorder.Clear();
    Play(TEXT("OnChangeNicknameNColor"), {501});
    ASSERT_EQ(Recorder.Count(NicknameColorEvent), 1);
    // Only the tail is compared: the tenth pair and the count. InStr answers -1 when the text is
    // absent.
    EXPECT_NE(Recorder.Lines()[0].InStr(TEXT("ColorIndex10=9 ColorSysStringID10=1760 NumOfColorIndex=10")), -1);
    Recorder.Clear();
    Play(TEXT("OnChangeNicknameNColor"), {502});
    // An Etc item of another type still raises the event, with the class id and no colour keys.
    EXPECT_TEXT_EQ(Recorder.Lines(), Lines({TEXT("3440 ClassID=502")}));
    Recorder.Clear();
    // Armor is refused even with an item type set, and 504 was never registered; neither raises an
    // event.
    Play(TEXT("OnChangeNicknameNColor"), {503});
    Play(TEXT("OnChangeNicknameNColor"), {504});
    EXPECT_EQ(Recorder.Lines().Num(), 0);
    // The item table is global, so these rows would otherwise be seen by later tests.
    GQvItemData->Clear();
}

TEST_F(ServantReceiversTest, TheOwnUserIdGoesToTheDataManager)
{
    Play(TEXT("SetMyUserID"), {77});
    EXPECT_EQ(Console->GetDataManager()->GetMyUserID(), 77);
    // A message without values must leave the stored id at 77 rather than reset it to 0.
    QvParamStack Empty;
    NCReceiverRegistry::Invoke(*Console, TEXT("SetMyUserID"), Empty);
    EXPECT_EQ(Console->GetDataManager()->GetMyUserID(), 77);
}
