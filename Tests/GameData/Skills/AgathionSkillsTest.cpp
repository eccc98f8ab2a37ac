// The skills of the worn sub-agathions that the player cannot use: granted by a sub-agathion's
// first list and by neither the main agathion nor any sub-agathion's second list.
#include "../GameDataTest.h"
#include "SkillFixtures.h"

#include "GameData/NCDataManager.h"
#include "GameData/NCInventoryManager.h"

namespace
{
FQvAgathionData Agathion(std::initializer_list<INT> FirstSkills, std::initializer_list<INT> SecondSkills)
{
    FQvAgathionData Record;
    for (const INT ID : FirstSkills)
        Record.FirstSkills.AddItem({ID, 1});
    for (const INT ID : SecondSkills)
        Record.SecondSkills.AddItem({ID, 1});
    return Record;
}

class FAgathionSkillsTest : public FGameDataConsoleTest
{
protected:
    void SetUp() override
    {
        FGameDataConsoleTest::SetUp();
        World = std::make_unique<FSkillWorld>(Engine);
        for (const INT ID : {1, 2, 3, 4, 5, 6})
            GQvGameData->SetMagicSkillData(SkillRow(ID, 1));
    }
    void TearDown() override
    {
        World.reset();
        FGameDataConsoleTest::TearDown();
    }

    // Wears an agathion item of class ClassID (server id Slot) in the slot.
    void Wear(INT Slot, INT ClassID, const FQvAgathionData& Record)
    {
        GQvGameData->SetAgathionData(ClassID, 0, Record);
        ItemSlotRecord Item = ::Record(Slot, ClassID);
        Item.Equipped = 1;
        Console->GetInventoryManager()->AddItem(Item);
        World->Player.ItemServerIDs[Slot] = Slot;
    }
    TArray<INT> Unusable() const
    {
        TArray<INT> IDs;
        for (const INT ID : {1, 2, 3, 4, 5, 6, 7})
        {
            if (Console->GetDataManager()->UnusableAgathionSkill(ID, 1))
                IDs.AddItem(ID);
        }
        return IDs;
    }

    std::unique_ptr<FSkillWorld> World;
};
}

TEST_F(FAgathionSkillsTest, SubAgathionSkillsThatNothingElseGrantsAreUnusable)
{
    Wear(27, 500, Agathion({2}, {3}));
    Wear(28, 501, Agathion({1, 2, 3, 7}, {}));
    Wear(30, 502, Agathion({4, 5, 1}, {5}));
    NCDataManager* Data = Console->GetDataManager();
    Data->MakeUnusableAgathionSkillList();
    // 7 has no skill row; 2 and 3 come with the main agathion; 5 with a sub-agathion's second list.
    EXPECT_EQ(Unusable(), (TArray<INT>{1, 4}));

    // Without the main agathion its skills are unusable too; a rebuild starts afresh.
    Console->GetInventoryManager()->DeleteEquipItem(27);
    Data->MakeUnusableAgathionSkillList();
    EXPECT_EQ(Unusable(), (TArray<INT>{1, 2, 3, 4}));
    World->World.PlayerID = 0;
    SetPlayerPawn(Engine, nullptr);
    Data->MakeUnusableAgathionSkillList();
    EXPECT_EQ(Unusable(), TArray<INT>());
}
