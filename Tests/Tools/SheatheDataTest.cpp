// The sheath settings of the player's weapon: each change reaches the mesh container of the
// player's pawn for the weapon type it holds, and nothing happens without a pawn or container.
#include "ViewerTest.h"

#include "MeshContainer.h"
#include "Tools/NSheatheDataManager.h"

class SheatheDataTest : public ViewerTest
{
protected:
    void TearDown() override
    {
        PlayerPawn.MeshContainer = nullptr;
        ViewerTest::TearDown();
    }
    static void ApplyAll()
    {
        NSheatheDataManager* Sheathe = NSheatheDataManager::GetObjPtr();
        Sheathe->ApplySheathingHide(1, 1);
        Sheathe->ApplyAttachOffset(0, FVector{1.5f, -2.f, 3.f});
        Sheathe->ApplyAttachRotation(1, FRotator{100, 200, 300});
        Sheathe->ApplyAttachBoneName(0, TEXT("Bip01 Spine"));
        Sheathe->ApplySheathingHide(2, 1);
    }
    UMeshContainer Container;
};

TEST_F(SheatheDataTest, ChangesReachThePlayersContainerForTheWeaponItHolds)
{
    Container.HeldWeaponType = 6;
    PlayerPawn.MeshContainer = &Container;
    ApplyAll();
    EXPECT_TEXT_EQ(Container.Calls,
                   Lines({TEXT("SetWeaponHide 6 1 1"), TEXT("SetWeaponAttachOffset 6 0 (1.5,-2,3)"),
                          TEXT("SetWeaponAttachRotation 6 1 (100,200,300)"),
                          TEXT("SetWeaponAttachBoneName 6 0 Bip01 Spine")}));
}

TEST_F(SheatheDataTest, WithoutPlayerPawnOrContainerNothingHappens)
{
    ApplyAll();
    PlayerPawn.MeshContainer = &Container;
    RemovePlayer();
    ApplyAll();
    EXPECT_EQ(Container.Calls.Num(), 0);
}
