// Automatic shots: the states requested, the enable-request cool-down, the shot chosen for the
// weapon and for the pet and summons, the server's message, and the pet action and agathion
// requests.
#include "SkillWindowTest.h"

#include "Handlers/ConsoleInfoCache.h"
#include "Handlers/NCShortcutItemManager.h"

// Puts the console into a known situation and checks the shot requests that reach the network
// handler and the slot events that reach the recorder. SetUp writes the item rows of five shots;
// Equip, Hold and Servants then supply a weapon, a stock of shots and the servants that fire them.
// ServerSays plays the server's message, which stores a state per shot type that later choices
// read. Cases of a table share one console, so Reset comes before the new situation, and InformAll
// after it, since it also drops whatever building the situation recorded.
class SoulShotsTest : public SkillWindowTest
{
protected:
    static constexpr INT Weapon = 100;
    static constexpr INT BowOfType10 = 101;
    static constexpr INT Soulshot = 1835;
    static constexpr INT Spiritshot = 1836;
    // Same shot type as Soulshot but crystal 4, while Equip makes weapons of crystal 2, so this is
    // the shot that has to be passed over.
    static constexpr INT HighSoulshot = 1837;
    static constexpr INT BeastSoulshot = 6645;
    static constexpr INT BeastSpiritshot = 6646;

    void SetUp() override
    {
        SkillWindowTest::SetUp();
        // Server type 1 together with the option at 1 is how the feature counts as on here. Tests
        // switch it off either with server type 3 or by clearing the option.
        GQvServerType = 1;
        GQvUseAutoEquipSoulShotLive = 1;
        // With the feature on, ActivateSoulShot sends nothing outside this state, so the fixture
        // has to enter it before a test asks for anything.
        EnterUIState(TEXT("GamingState"));
        // The arguments are class ID, shot type and crystal. Types 1 and 2 serve the weapon, 3 and
        // 4 the servants, whose rows carry crystal 0.
        AddShotRow(Soulshot, 1, 2);
        AddShotRow(Spiritshot, 2, 2);
        AddShotRow(HighSoulshot, 1, 4);
        AddShotRow(BeastSoulshot, 3, 0);
        AddShotRow(BeastSpiritshot, 4, 0);
    }

    // The UI state changes at most once a frame: the next frame's.
    void EnterUIState(const TCHAR* Name)
    {
        ++GTicks;
        Console->SetUIState(Name, 1);
        // The console reports the state's name in capitals, hence Caps() on the expected name. A
        // failed ASSERT leaves this helper only; the calling test carries on, marked as failed.
        ASSERT_TEXT_EQ(Console->GetUIState(), FString(Name).Caps());
    }

    // Stores a complete row, so a second call for the same class ID replaces the first. Crystal is
    // narrowed to a byte and must stay within 0 to 255.
    static void AddShotRow(INT ClassID, INT ShotType, INT Crystal)
    {
        FQvItemDataBase Row = ItemRow(ClassID);
        Row.EtcItemType = FQvGameData::ShotEtcItemType;
        Row.SoulShotType = ShotType;
        Row.CrystalType = static_cast<BYTE>(Crystal);
        GQvItemData->SetItemData(ClassID, Row);
    }

    // Writes the weapon's row and then adds an equipped inventory record pointing at it. Server
    // IDs are 9000 plus the class ID, so weapon 100 becomes 9100, apart from the IDs Hold gives
    // out.
    void Equip(INT ClassID, INT WeaponType, INT SoulshotCount = 2)
    {
        FQvItemDataBase Row = ItemRow(ClassID, QVITEM_Weapon);
        // Grade 2 matches Soulshot and Spiritshot, whose rows also have crystal 2, and rules out
        // HighSoulshot with its 4.
        Row.CrystalType = 2;
        Row.SoulshotCount = static_cast<BYTE>(SoulshotCount);
        Row.SpiritshotCount = 1;
        Row.WeaponType = static_cast<BYTE>(WeaponType);
        GQvItemData->SetItemData(ClassID, Row);
        ItemSlotRecord Record;
        Record.ServerID = 9000 + ClassID;
        Record.ClassID = ClassID;
        Record.ItemType = 0;
        Record.Equipped = 1;
        Inventory()->AddItem(Record);
    }

    // Adds an unequipped stack with server ID 5000 plus the class ID, 6835 for Soulshot; the
    // shortcut test refers to the item by that number. Two calls for one class without a Reset
    // between them would produce two records with the same server ID.
    void Hold(INT ClassID, SQWORD Count)
    {
        ItemSlotRecord Record;
        Record.ServerID = 5000 + ClassID;
        Record.ClassID = ClassID;
        Record.ItemType = 5;
        Record.ItemNum = Count;
        Inventory()->AddItem(Record);
    }

    // Summons get the IDs 700, 701 and so on, and the pet is set up with 900. One shot per servant
    // is entered as the consumption, so three summons and a pet need four shots together. A
    // PetCount of 0 leaves pet data in place that does not count as a servant.
    void Servants(INT Summons, UBOOL bPet, INT PetCount = 1)
    {
        for (INT Index = 0; Index < Summons; ++Index)
        {
            Console->SetSummonInfo(700 + Index, 1, 700 + Index, 0, 0, 0);
            // The entry has to be created by SetSummonInfo first; this line then writes into it.
            Console->GetSummonInfo(700 + Index)->SetAt(ConsoleInfoCache::ShotConsumptionPosition, 1);
        }
        if (bPet)
        {
            Console->SetPetInfo(2, 900, 0, 0, 0);
            Console->GetPetInfo()->SetAt(ConsoleInfoCache::PetCountPosition, PetCount);
            Console->GetPetInfo()->SetAt(ConsoleInfoCache::ShotConsumptionPosition, 1);
        }
    }

    // No items, servants or loaded shots, for the next case of a table.
    void Reset()
    {
        Inventory()->Clear();
        Console->DeleteAllSummonInfo();
        Console->SetPetInfo(2, -1, 0, 0, 0);
        // Slot types count from 1 to TypeCount, whereas the server's message counts from 0. The
        // states the server sent are not touched here; InformAll overwrites them.
        for (INT Type = 1; Type <= NCAutoSoulShots::TypeCount; ++Type)
            Console->UpdateSoulShotSlot(ItemSlotRecord(), 0, Type, 0);
        // Cleared last, so that nothing raised by emptying the slots is counted in the next case.
        Recorder.Clear();
        Engine.GetNetworkHandler()->ClearRequests();
    }

    // Index is the shot type less one: index 0 speaks of type 1, index 3 of type 4.
    void ServerSays(INT ClassID, INT State, INT Index) { Play(TEXT("OnExAutoSoulShot"), MakeStack({ClassID, State, Index})); }

    // The server has sent every type's state (with no shot named).
    void InformAll(INT State)
    {
        for (INT Index = 0; Index < NCAutoSoulShots::TypeCount; ++Index)
            ServerSays(0, State, Index);
        // The messages themselves can show slots or send requests, so both records are emptied
        // before the call under test.
        Recorder.Clear();
        Engine.GetNetworkHandler()->ClearRequests();
    }

    // The shown slots as "type have activate classID".
    TArray<FString> Slots()
    {
        // Reading is destructive: the Clear below drops every recorded event, not just the slot
        // events. Counts or parameters of other events must be taken before calling this. An empty
        // slot has no class ID and leaves a trailing space, as in "2 0 1 ".
        TArray<FString> Lines;
        for (const FString& Param : Recorder.Params(SoulShotSlotEvent))
            Lines.AddItem(ChatParam(Param, TEXT("type")) + TEXT(" ") + ChatParam(Param, TEXT("have")) + TEXT(" ") +
                          ChatParam(Param, TEXT("activate")) + TEXT(" ") + ChatParam(Param, TEXT("classID")));
        Recorder.Clear();
        return Lines;
    }
};

TEST_F(SoulShotsTest, ActivationRequestsTheStateOfKindAndForce)
{
    struct FCase
    {
        INT State, Kind, bForce, Requested;
    };
    // Kind 1 flips the lowest bit and keeps the other, so state 2 asks for 3 and state 3 for 2.
    // Kind 2 removes the 2 and keeps the lowest bit: 3 becomes 1 and 0 stays 0. Kind 0 repeats the
    // state, and force asks for 3 even from state 0.
    const FCase Cases[] = {{0, 1, 0, 1}, {1, 1, 0, 0}, {2, 1, 0, 3}, {3, 1, 0, 2}, {2, 2, 0, 0},
                           {3, 2, 0, 1}, {0, 2, 0, 0}, {1, 2, 0, 1}, {1, 0, 0, 1}, {0, 2, 1, 3}};
    for (const FCase& Case : Cases)
    {
        // Index 1 is type 2, the type activated below, so this sets the state the request is
        // worked out from.
        ServerSays(0, Case.State, 1);
        Engine.GetNetworkHandler()->ClearRequests();
        Console->ActivateSoulShot(2, Case.Kind, Spiritshot, 77, Case.bForce);
        EXPECT_TEXT_EQ(Requests(), Lines({*FString::Printf(TEXT("RequestAutoSoulShot %d|%d|1"), Spiritshot, Case.Requested)}))
            << Case.State << " kind " << Case.Kind;
    }
    EnterUIState(TEXT("LoginState"));
    Engine.GetNetworkHandler()->ClearRequests();
    // Type 5 lies past the four types. Type 1 is valid, so for the second call it is the login
    // state that stops the request.
    Console->ActivateSoulShot(5, 1, Soulshot, 0, 0);
    Console->ActivateSoulShot(1, 1, Soulshot, 0, 0);
    EXPECT_EQ(Requests().Num(), 0) << "no type 5, and nothing outside the gaming state";
    // The console is still in LoginState; clearing the option is the one change that lets the same
    // call through.
    GQvUseAutoEquipSoulShotLive = 0;
    Console->ActivateSoulShot(1, 1, Soulshot, 0, 0);
    EXPECT_EQ(Requests().Num(), 1) << "without the feature the state does not matter";
}

TEST_F(SoulShotsTest, AnEnableRequestRepeatWaitsForTheServerOrTenSeconds)
{
    struct FStep
    {
        const TCHAR* What;
        INT Index;
        SQWORD ItemID;
        INT bForce;
        INT Expected;
    };
    // The steps build on each other, so their order matters. A wait belongs to an index and
    // remembers the item asked for: the same pair is held back, while force, another item or
    // another index gets through. Index 4 is refused because indices end at 3.
    const FStep Steps[] = {
        {TEXT("first"), 0, 5001835, 0, 1},       {TEXT("repeat"), 0, 5001835, 0, 0},
        {TEXT("forced"), 0, 5001835, 1, 1},      {TEXT("other item"), 0, 5001836, 0, 1},
        {TEXT("other index"), 1, 5001836, 0, 1}, {TEXT("index 4"), 4, 5001836, 0, 0},
    };
    for (const FStep& Step : Steps)
        EXPECT_EQ(Console->SoulShotEnableRequest(Step.Index, Step.ItemID, Step.bForce), Step.Expected) << Utf8(Step.What);
    // Answers index 1 alone. Its cool time then reads -1, meaning no wait, while index 0 goes on
    // waiting.
    ServerSays(0, 0, 1);
    EXPECT_FLOAT_EQ(Console->GetAutoSoulShotCoolTime(1), -1.f);
    EXPECT_EQ(Console->SoulShotEnableRequest(1, 5001836, 0), 1) << "the answer ended the wait";
    // Index 0 last asked for 5001836 and has had no answer, so the next request is a plain repeat
    // that gets through because 10.5 seconds exceed the ten.
    Console->Tick(10.5f);
    EXPECT_EQ(Console->SoulShotEnableRequest(0, 5001836, 0), 1) << "ten seconds passed";
}

TEST_F(SoulShotsTest, EachTypeGetsTheShotItsOwnerCanUse)
{
    struct FCase
    {
        const TCHAR* What;
        INT WeaponType, Summons, bPet, State, Type;
        const TCHAR* Slot;
        const TCHAR* Request;
    };
    // With state 0 a usable shot appears in an inactive slot. With state 1 it is requested from
    // the server instead and no slot is shown. If there is no usable shot, an empty slot is shown
    // even in state 1.
    const FCase Cases[] = {
        {TEXT("weapon, automatic use off"), 1, 0, 0, 0, 1, TEXT("1 1 0 1835"), nullptr},
        {TEXT("weapon, automatic use on"), 1, 0, 0, 1, 1, nullptr, TEXT("RequestAutoSoulShot 1835|1|0")},
        {TEXT("spiritshot"), 1, 0, 0, 0, 2, TEXT("2 1 0 1836"), nullptr},
        {TEXT("weapon type 10 takes no spiritshot"), 10, 0, 0, 1, 2, TEXT("2 0 1 "), nullptr},
        {TEXT("no servant"), 1, 0, 0, 1, 3, TEXT("3 0 1 "), nullptr},
        {TEXT("a summon, automatic use on"), 1, 1, 0, 1, 3, nullptr, TEXT("RequestAutoSoulShot 6645|1|2")},
        {TEXT("a pet, automatic use off"), 1, 0, 1, 0, 4, TEXT("4 1 0 6646"), nullptr},
    };
    for (const FCase& Case : Cases)
    {
        Reset();
        Equip(Case.WeaponType == 10 ? BowOfType10 : Weapon, Case.WeaponType);
        // The shot of the wrong grade is added first and in the larger number, so a result of 1835
        // shows that the grade decides, not stock or order.
        Hold(HighSoulshot, 500);
        Hold(Soulshot, 100);
        Hold(Spiritshot, 100);
        Hold(BeastSoulshot, 100);
        Hold(BeastSpiritshot, 100);
        Servants(Case.Summons, Case.bPet);
        InformAll(Case.State);
        Console->AutoSetSoulShotSlot(Case.Type, 0, 0);
        // Counted before Slots() is called, because Slots() empties the recorder.
        EXPECT_EQ(Recorder.Count(SoulShotWeaponEvent), 1) << Utf8(Case.What);
        EXPECT_TEXT_EQ(Slots(), Case.Slot ? Lines({Case.Slot}) : TArray<FString>()) << Utf8(Case.What);
        EXPECT_TEXT_EQ(Requests(), Case.Request ? Lines({Case.Request}) : TArray<FString>()) << Utf8(Case.What);
    }
}

// The weapon and the matching shot are in place and only InformAll is left out. After InformAll(0)
// the same situation fills slot 1, as the first case of the table above shows.
TEST_F(SoulShotsTest, NoShotIsChosenBeforeTheServerSentTheTypesState)
{
    Equip(Weapon, 1);
    Hold(Soulshot, 100);
    Console->AutoSetSoulShotSlot(0, 0, 0);
    EXPECT_EQ(Recorder.Count(SoulShotSlotEvent), 0);
    EXPECT_EQ(Requests().Num(), 0);
}

TEST_F(SoulShotsTest, PetShotsAreListedWhenEveryServantCanFire)
{
    struct FCase
    {
        INT Summons, bPet, PetCount;
        SQWORD Held;
        UBOOL bListed;
    };
    // Three summons and a pet need four shots, so 3 held are too few and 4 are enough. With a pet
    // count of 0 the need drops to three. Without servants even 100 shots are not listed.
    const FCase Cases[] = {{3, 1, 1, 3, 0}, {3, 1, 1, 4, 1}, {3, 1, 0, 3, 1}, {0, 0, 0, 100, 0}};
    for (const FCase& Case : Cases)
    {
        Reset();
        Hold(BeastSoulshot, Case.Held);
        Servants(Case.Summons, Case.bPet, Case.PetCount);
        // The leftover 42 checks that the list is emptied first; otherwise the unlisted cases
        // would return one entry instead of none.
        TArray<INT> Listed = {42};
        Console->GetSoulShotList(3, Listed);
        EXPECT_EQ(Listed.Num(), Case.bListed ? 1 : 0) << Case.Summons << " summons, held " << Case.Held;
    }
}

TEST_F(SoulShotsTest, WeaponShotsAreListedInTheWeaponsGradeWithEnoughForAShot)
{
    GQvServerType = 3;
    // Three soulshots a shot makes the 3 held below just enough. The weapon's spiritshot count
    // stays 1, so the 2 spiritshots would suffice by that count, yet they are measured against 3
    // and left out.
    Equip(Weapon, 1, 3);
    Hold(Soulshot, 3);
    Hold(HighSoulshot, 100);
    Hold(Spiritshot, 2);
    TArray<INT> Listed;
    Console->GetSoulShotList(1, Listed);
    ASSERT_EQ(Listed.Num(), 1) << "the feature being off does not matter";
    EXPECT_EQ(Listed[0], Soulshot);
    Console->GetSoulShotList(2, Listed);
    EXPECT_EQ(Listed.Num(), 0) << "both types need the soulshot count";
}

// A weapon's shot that lists the weapon types it serves is a shot only for a weapon of a listed
// type; a servant's shot does not look at the weapon.
TEST_F(SoulShotsTest, AWeaponShotServesOnlyTheWeaponTypesItLists)
{
    // Row is a copy, so a changed list takes effect only once it is stored again with SetItemData.
    FQvItemDataBase Row = *GQvItemData->GetItemData(Soulshot);
    Row.ShotWeaponTypes = {3, 4};
    GQvItemData->SetItemData(Soulshot, Row);
    Row = *GQvItemData->GetItemData(BeastSoulshot);
    Row.ShotWeaponTypes = {3};
    GQvItemData->SetItemData(BeastSoulshot, Row);
    EXPECT_EQ(NConsoleWnd::GetSoulShotType(Soulshot), -1) << "no weapon";
    EXPECT_EQ(NConsoleWnd::GetSoulShotType(BeastSoulshot), 3);
    // Without a list there is nothing to compare with a weapon, so the type is returned even
    // though none is equipped.
    EXPECT_EQ(NConsoleWnd::GetSoulShotType(HighSoulshot), 1) << "a shot without a list";
    Equip(Weapon, 4);
    Hold(Soulshot, 10);
    EXPECT_EQ(NConsoleWnd::GetSoulShotType(Soulshot), 1);
    TArray<INT> Listed;
    Console->GetSoulShotList(1, Listed);
    EXPECT_EQ(Listed, TArray<INT>{Soulshot});
    // Empties the inventory but leaves the item rows alone, so Soulshot still lists types 3 and 4
    // when the weapon of type 5 is equipped.
    Reset();
    Equip(Weapon, 5);
    Hold(Soulshot, 10);
    EXPECT_EQ(NConsoleWnd::GetSoulShotType(Soulshot), -1);
    Console->GetSoulShotList(1, Listed);
    EXPECT_EQ(Listed.Num(), 0);
}

TEST_F(SoulShotsTest, TheServersMessageShowsTheNamedShotAndEndsTheWait)
{
    Equip(Weapon, 1);
    Hold(Soulshot, 100);
    Hold(HighSoulshot, 100);
    // Starts a wait on index 0, so that the cool time of -1 checked further down is the work of
    // the server's message.
    Console->SoulShotEnableRequest(0, 5001835, 0);
    ServerSays(Soulshot, 1, 0);
    EXPECT_TEXT_EQ(Slots(), Lines({TEXT("1 1 1 1835")}));
    EXPECT_EQ(Console->GetAutoSoulShots().IsAutoLoaded(Soulshot), 1) << "a shortcut slot sees it loaded";
    EXPECT_FLOAT_EQ(Console->GetAutoSoulShotCoolTime(0), -1.f);

    ServerSays(HighSoulshot, 1, 0);
    EXPECT_EQ(Slots().Num(), 0) << "a shot of another grade than the weapon's is not shown";
    ServerSays(Spiritshot, 1, 1);
    EXPECT_TEXT_EQ(Slots(), Lines({TEXT("2 0 1 ")})) << "a shot not held shows an empty slot";

    // Depends on the messages above, which left type 1 in state 1. The slot shown is that of the
    // named shot's own type; index 7, by contrast, is outside the range and shows nothing.
    ServerSays(Soulshot, 1, -1);
    EXPECT_TEXT_EQ(Slots(), Lines({TEXT("1 1 1 1835")})) << "index -1 for a type in state 1";
    ServerSays(Soulshot, 1, 7);
    EXPECT_EQ(Slots().Num(), 0);

    GQvServerType = 3;
    ServerSays(Soulshot, 0, 0);
    EXPECT_EQ(Slots().Num(), 0) << "without the feature the message is the shortcut bar's";
    // The message just played carried state 0, yet the stored state is still the 1 from before, so
    // with the feature off the message leaves it alone.
    EXPECT_EQ(Console->GetAutoSoulShotState(0), 1);
}

TEST_F(SoulShotsTest, WithoutTheFeatureTheServersMessageMarksTheShortcutSlotsOfTheShot)
{
    Hold(Soulshot, 100);
    // The third value is the server ID Hold gave the soulshots, which ties the shortcut to that
    // stack. The shortcut must exist before the server's message, which marks slots already there.
    Play(TEXT("AddShortCutItem"), MakeStack({1, 5, 5000 + Soulshot, 1, -1, 0, 0, 0, 0, 0}));
    GQvServerType = 3;
    ServerSays(Soulshot, 1, 0);
    EXPECT_EQ(Console->GetShortcutItemManager()->IsAutoEquipItem(Soulshot), 1);
    ServerSays(Soulshot, 0, 0);
    EXPECT_EQ(Console->GetShortcutItemManager()->IsAutoEquipItem(Soulshot), 0);
}

TEST_F(SoulShotsTest, ASlotOutsideTheFourTypesIsNotShown)
{
    ItemSlotRecord Record;
    Record.ClassID = Soulshot;
    // 0 and 5 are the values just outside the valid types 1 to 4. Slot 1 must still be empty
    // afterwards; the same record is then accepted with type 1, so it was the type that was
    // refused.
    for (const INT Type : {0, 5})
        Console->UpdateSoulShotSlot(Record, 1, Type, 1);
    EXPECT_EQ(Recorder.Count(SoulShotSlotEvent), 0);
    EXPECT_EQ(Console->GetEquipedSoulShot(1).ClassID, 0);
    Console->UpdateSoulShotSlot(Record, 1, 1, 1);
    EXPECT_EQ(Console->GetEquipedSoulShot(1).ClassID, Soulshot);
}

TEST_F(SoulShotsTest, APetOrSummonComingChoosesEveryTypeAgain)
{
    Hold(BeastSoulshot, 10);
    Servants(1, 0);
    // Without a state for each type no shot would be chosen. State 0 makes the choice visible as
    // slots rather than as requests.
    InformAll(0);
    Console->MyPetSummonEvent(1, 700, 3);
    // Read before Slots(), which would clear this event too. Only beast soulshots are held, so
    // type 3 alone is filled and the other types show empty slots.
    EXPECT_TEXT_EQ(Recorder.Params(PetSummonShotEvent), Lines({TEXT("isSummon=1 petId=700 petType=3")}));
    EXPECT_TEXT_EQ(Slots(), Lines({TEXT("1 0 0 "), TEXT("2 0 0 "), TEXT("3 1 0 6645"), TEXT("4 0 0 ")}));
}

TEST_F(SoulShotsTest, APetActionStartsItsActionCoolTime)
{
    Data()->CoolTimeAddItem(1001, NCCooltimeManager::COOLTIME_Action, -1);
    Console->SetPetActionSkill(1001, 30, 0);
    EXPECT_TRUE(Data()->IsCoolTimeProgressing(1001, NCCooltimeManager::COOLTIME_Action));
}

TEST_F(SoulShotsTest, SwappingAgathionSlotsSendsItsPacket)
{
    // The first value does not fit in 32 bits, so the comparison fails if it is narrowed on its
    // way into the packet.
    QvParamStack Stack = MakeStack({SQWORD(5000000000), 2, 7, 4});
    EXPECT_EQ(Console->RequestSwapAgathionSlotItems(Stack), 1);
    // A reference to the live list, so the last check sees whether the call with too few values
    // added a request.
    const TArray<FNetworkRequest>& Sent = Engine.GetNetworkHandler()->GetRequests();
    ASSERT_EQ(Sent.Num(), 1);
    const BYTE Expected[] = {0x00, 0xF2, 0x05, 0x2A, 0x01, 0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0};
    ASSERT_EQ(Sent[0].PacketBytes.Num(), 24);
    for (INT Index = 0; Index < 24; ++Index)
        EXPECT_EQ(Sent[0].PacketBytes[Index], Expected[Index]) << Index;
    // Three values where four are needed: the call returns 0 and sends nothing.
    QvParamStack Short = MakeStack({1, 2, 3});
    EXPECT_EQ(Console->RequestSwapAgathionSlotItems(Short), 0);
    EXPECT_EQ(Sent.Num(), 1);
}
