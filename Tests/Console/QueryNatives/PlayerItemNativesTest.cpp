// The player's item natives: the accessories, agathions and decorations the player wears,
// alchemy grades and the shots the automatic shot use may take.
#include "QueryNativesTest.h"
#include "WorldPlayer.h"

#include "ItemData.h"
#include "Binding/ScriptStructsItem.h"
#include "GameData/NCInventoryManager.h"

namespace
{
// Checks natives that answer from the player's record, the inventory and the item and alchemy
// tables. The player exists as a record from the start but is unknown to the world until
// EnterWorld is called, so a test can first ask without a player and then with one. For the shot
// list an item needs both a row that describes its class and a stack in the inventory. As the
// calls start from marker values, an answer of -1 or an emptied list is known to come from the
// native.
class PlayerItemNativesTest : public QueryNativesTest
{
protected:
    static constexpr INT PlayerID = 11;

    // The record's own id, its key in the user table and the id given to PlayerBody have to agree,
    // so all three come from PlayerID.
    void EnterWorld()
    {
        Player.ID = PlayerID;
        Engine.GetWorldView()->Users.Set(PlayerID, &Player);
        PlayerBody.Place(Engine, PlayerID);
    }

    // The class id is the same for every item, so only the server id can decide which slot is
    // found. The id is captured by copy because the arguments are written after this method has
    // returned.
    static FArguments Item(INT ServerID)
    {
        FItemID Id;
        Id.ClassID = 900;
        Id.ServerID = ServerID;
        return [=](FScriptCall& Call) { Call.Struct(Id); };
    }

    // Equipped stacks get item type 0 and the others 5: the worn weapon of the shot test is stored
    // with 0, its shots with 5.
    void AddInventoryItem(INT ClassID, INT ServerID, SQWORD Count, UBOOL bEquipped = 0)
    {
        ItemSlotRecord Record;
        Record.ClassID = ClassID;
        Record.ServerID = ServerID;
        Record.ItemNum = Count;
        Record.ItemType = bEquipped ? 0 : 5;
        Record.Equipped = bEquipped;
        Console->GetInventoryManager()->AddItem(Record);
    }

    // A ShotType of 0 makes a row that is no shot; any other value also sets the item type that
    // marks shots. Every row gets the same crystal type, so a weapon and a shot made here agree in
    // it.
    static void AddItemRow(INT ClassID, BYTE Kind, INT ShotType)
    {
        FQvItemDataBase Row;
        Row.ItemKind = Kind;
        Row.Name = FString::Printf(TEXT("Item%d"), ClassID);
        Row.CrystalType = 2;
        Row.SoulshotCount = 1;
        Row.WeaponType = 1;
        Row.EtcItemType = ShotType ? FQvGameData::ShotEtcItemType : 0;
        Row.SoulShotType = ShotType;
        GQvItemData->SetItemData(ClassID, Row);
    }

    // Declared before PlayerBody, so the record is destroyed after it.
    User Player;
    FWorldPlayerPawn PlayerBody;
};
}

TEST_F(PlayerItemNativesTest, AccessoriesAreWrittenCrosswiseOnlyOnceThePlayerIsInTheWorld)
{
    FItemID Out[4];
    // Each id gets its own negative marker, from -1 to -4, so both an unwanted write and a swap
    // between the variables would show.
    for (INT Index = 0; Index < 4; ++Index)
        Out[Index].ClassID = Out[Index].ServerID = -(Index + 1);
    const auto Accessories = [&] {
        return CallInt(TEXT("GetAccessoryItemID"),
                       [&](FScriptCall& Call) { Call.Variable(Out[0]).Variable(Out[1]).Variable(Out[2]).Variable(Out[3]); });
    };
    EXPECT_EQ(Accessories(), 0);
    for (INT Index = 0; Index < 4; ++Index)
        EXPECT_EQ(Out[Index].ServerID, -(Index + 1)) << Index;

    EnterWorld();
    const INT Worn[] = {101, 102, 103, 104};
    std::copy(std::begin(Worn), std::end(Worn), Player.AccessoryIDs);
    EXPECT_EQ(Accessories(), 1);
    // Within each pair the two ids change places: the first variable gets the second accessory,
    // 102, and the second gets 101; the third and fourth get 104 and 103 in the same way.
    const INT Expected[] = {102, 101, 104, 103};
    for (INT Index = 0; Index < 4; ++Index)
    {
        EXPECT_EQ(Out[Index].ServerID, Expected[Index]) << Index;
        EXPECT_EQ(Out[Index].ClassID, -(Index + 1)) << "the class id is left as it was";
    }
}

TEST_F(PlayerItemNativesTest, AgathionAndDecorationSlotsAnswerTheFirstSlotHoldingTheItem)
{
    const auto Index = [&](const TCHAR* Native, INT ServerID) { return CallInt(Native, Item(ServerID)); };
    EXPECT_EQ(Index(TEXT("GetAgathionIndex"), 0), -1) << "before the player is in the world";
    EXPECT_EQ(Index(TEXT("GetDecoIndex"), 0), -1);

    EnterWorld();
    const INT Agathions[] = {0, 0, 0, 77, 77};
    std::copy(std::begin(Agathions), std::end(Agathions), Player.AgathionIDs);
    Player.DecorationIDs[5] = 88;
    // Item 77 sits in agathion slots 3 and 4, and the lower one is answered. Server id 0 matches
    // an empty slot like any other value and so gives slot 0, though it gave -1 before the player
    // entered. The decorations are searched apart from the agathions, so 77 is not found there.
    const struct
    {
        const TCHAR* Native;
        INT ServerID;
        INT Slot;
    } Cases[] = {
        {TEXT("GetAgathionIndex"), 77, 3}, {TEXT("GetAgathionIndex"), 55, -1}, {TEXT("GetAgathionIndex"), 0, 0},
        {TEXT("GetDecoIndex"), 88, 5},     {TEXT("GetDecoIndex"), 77, -1},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Index(Case.Native, Case.ServerID), Case.Slot) << Utf8(Case.Native) << " " << Case.ServerID;
}

TEST_F(PlayerItemNativesTest, AnAlchemySkillsGradeTypeIsThatOfItsFirstRecordAtTheLevel)
{
    const auto Grade = [&](INT SkillID, INT Level) {
        return CallInt(TEXT("GetAlchemySkillGradeType"), [=](FScriptCall& Call) { Call.Int(SkillID).Int(Level); });
    };
    EXPECT_EQ(Grade(17, 1), -1) << "no alchemy table";
    // Skill 17 at level 2 is recorded twice, with grades 5 and 9, and the earlier record wins. The
    // record of skill 18 at level 2 stands before both, so a search by level alone would answer 6.
    const INT Records[][3] = {{17, 1, 4}, {18, 2, 6}, {17, 2, 5}, {17, 2, 9}};
    for (const auto& [SkillID, Level, GradeType] : Records)
    {
        FQvAlchemySkillData Record;
        Record.SkillID = SkillID;
        Record.SkillLevel = Level;
        Record.GradeType = GradeType;
        GQvGameData->GetAlchemyTables().AddAlchemySkill(Record);
    }
    const struct
    {
        INT SkillID, Level, GradeType;
    } Cases[] = {{17, 1, 4}, {17, 2, 5}, {18, 2, 6}, {17, 3, -1}, {19, 1, -1}};
    for (const auto& Case : Cases)
        EXPECT_EQ(Grade(Case.SkillID, Case.Level), Case.GradeType) << Case.SkillID << " " << Case.Level;
}

TEST_F(PlayerItemNativesTest, TheShotListHoldsTheFirstStackOfEachShotTheWeaponCanFire)
{
    constexpr INT Weapon = 100;
    constexpr INT Soulshot = 1835;
    AddItemRow(Weapon, QVITEM_Weapon, 0);
    AddItemRow(Soulshot, QVITEM_Etc, 1);
    AddInventoryItem(Weapon, 9100, 1, 1);
    AddInventoryItem(Soulshot, 5001, 40);
    // A second, larger stack of the same shot. The list must still hold one entry, server id 5001,
    // because the first stack counts and not the fullest.
    AddInventoryItem(Soulshot, 5002, 60);
    TArray<FItemInfo> Shots;
    // An entry left from before: if the native appended instead of replacing, the count below
    // would be 2.
    Shots.AddItem(FItemInfo());
    CallInt(TEXT("GetAutoEquipShotList"), [&](FScriptCall& Call) { Call.Int(1).Variable(Shots); });
    // Stops the test on a wrong count, as the next lines read the first entry.
    ASSERT_EQ(Shots.Num(), 1);
    EXPECT_EQ(Shots[0].ClassID, Soulshot);
    EXPECT_EQ(Shots[0].ServerID, 5001);

    // The list still holds the soulshot from the first call, so a count of 0 shows that finding
    // nothing also clears it.
    CallInt(TEXT("GetAutoEquipShotList"), [&](FScriptCall& Call) { Call.Int(2).Variable(Shots); });
    EXPECT_EQ(Shots.Num(), 0) << "no spiritshot is held";
}
