// The pawn viewer's simulation page: finding the simulation mesh on the player's pawn (or the pawn
// linked to it), and its anchors, collisions and notifies as the page shows and changes them.
#include "ViewerTest.h"

#include "Canvas.h"
#include "Controls/NCCheckBox.h"
#include "Controls/NCComboBox.h"
#include "TextControls/NCEditBox.h"
#include "MeshContainer.h"
#include "SimulationMesh.h"
#include "Tools/NCPawnViewerSimulationMesh.h"
#include "Window/NCGDevice.h"

namespace
{
// Copies the box's buffer into a string of its own, so the result can be compared after the box's
// text changes.
FString EditText(NCEditBox* Box)
{
    return FString(Box->GetBuffer());
}
}

// Each test starts from the same pawn: a plain mesh component and a cloth one in one group, with
// the cloth data holding two anchors and two shapes. Tests drive the page through control messages
// only, then check both what its boxes and lists show and what the mesh, data and instance objects
// hold.
class PawnViewerSimulationMeshTest : public ViewerTest
{
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        Package = UObject::CreatePackage(nullptr, TEXT("ClothPack"));
        // The outers form a chain from package to mesh to data to shapes. Later tests compare the
        // outer of objects the page makes with this chain, and expect the package's name in the
        // load and save calls.
        Mesh = new (Package, TEXT("ClothMesh")) USimulationMesh;
        Data = new (Mesh) USimulationData;
        Instance = new USimulationMeshInstance;
        PlainMesh = new ULodMesh;
        Skeleton = new USkeletalMeshInstance;
        Data->Anchors = {5, 9};
        Sphere = new (Data) USimulationSphereCollision;
        Sphere->BoneA = 3;
        Sphere->Radius = 2.5f;
        Cylinder = new (Data) USimulationCylinderCollision;
        Cylinder->BoneA = 1;
        Cylinder->BoneB = 2;
        Cylinder->Radius = 4.f;
        // Both end-sphere bits are set, so showing this shape must tick both sphere checks.
        Cylinder->Flags = 0x3;
        // The order matters: the page lists shapes by index, so 0 is the sphere and 1 the cylinder
        // in the tests below.
        Data->Collisions = {Sphere, Cylinder};
        Mesh->DataList = {Data};
        PlainComponent.Mesh = PlainMesh;
        ClothComponent.Mesh = Mesh;
        ClothComponent.MeshInstance = Instance;
        // The plain component comes first, so the page has to pass over a mesh of another class to
        // reach the cloth one.
        Container.ComponentGroups.Set(36, {&PlainComponent, &ClothComponent});
        PlayerPawn.MeshContainer = &Container;
        // The page shows only the notifies filed under this sequence name, so tests pick "Walk" or
        // change it before loading.
        Skeleton->CurrentSequence = FName(TEXT("Walk"));
        PlayerPawn.MeshInstance = Skeleton;
        Page = AddToolPage(new NCPawnViewer_SimulationMesh);
        // Only the page's package loads and saves count.
        UObject::PackageFileCalls.Empty();
        // A fatal failure here keeps the test body from running, so the tests can use Page without
        // checking it again.
        ASSERT_NE(Page, nullptr);
    }
    void TearDown() override
    {
        // The pawn is not a member of this fixture, while the container, the linked pawn and the
        // skeleton it points to go away with the test. These pointers are therefore cleared before
        // anything is deleted.
        PlayerPawn.MeshContainer = nullptr;
        Linked.MeshContainer = nullptr;
        PlayerPawn.MeshInstance = nullptr;
        PlayerPawn.LinkedPawn = nullptr;
        // The shapes and notifies, the fixture's and those the page made, then the rest.
        for (const UClass* Class : {USimulationCollision::StaticClass(), USimulationNotify::StaticClass()})
            for (UObject* Object : UObject::GetObjectsOfClass(Class))
                delete Object;
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (UObject* Object : {static_cast<UObject*>(Mesh), static_cast<UObject*>(Data),
                                static_cast<UObject*>(Instance), static_cast<UObject*>(PlainMesh),
                                static_cast<UObject*>(Skeleton)})
            delete Object;
        ViewerTest::TearDown();
    }
    // Files a notify under a sequence name and returns it so the test can set more fields. Adding
    // the same name again keeps both entries, which the sorting test relies on. Tests call it
    // before the load button, since the page gathers its notifies then.
    USimulationNotify* AddNotify(const TCHAR* Sequence, FLOAT Frame)
    {
        auto* Notify = new (Mesh) USimulationNotify;
        Notify->Frame = Frame;
        Mesh->NotifyMap.Add(FName(Sequence), Notify);
        return Notify;
    }
    // Sends the page the message a control would send. Value carries the control's number, such as
    // the chosen index for a list, and is left at 0 for buttons.
    void Press(INT ControlID, INT Value = 0) { Page->DispatchWndMsg(WM_NC_NOTIFY, ControlID, Value); }
    // The texts painted, each with its position in the page and its colour.
    TArray<FString> PaintedTexts()
    {
        UCanvas* Canvas = Engine.GetFirstViewport()->GetCanvas();
        Canvas->SetRasterize(0);
        // Drops calls recorded by earlier drawing, so only the paint below is read.
        Canvas->ClearCalls();
        auto* Device = new NCGDevice;
        Device->RegisterDevice(Canvas);
        Page->OnPaint(Device);
        Device->UnRegisterDevice();
        delete Device;
        // Recorded positions are relative to the canvas. Subtracting the window's corner makes the
        // expected text independent of where the page sits.
        const NCRect Rect = Page->GetWindowRect();
        TArray<FString> Texts;
        for (const FCanvasCall& Call : Canvas->GetCalls())
        {
            // Only text starting less than 20 units below the page's top is kept, which leaves the
            // heading and drops labels further down. A text 10 units from the left edge in opaque
            // yellow reads "10 ClothMesh FFFFFF00".
            if (Call.Op == COP_DrawText && Call.Y - Rect.Y < 20.f)
                Texts.AddItem(FString::Printf(TEXT("%g %s %08X"), Call.X - Rect.X, *Call.Text,
                                              static_cast<DWORD>(Call.Color.DWColor())));
        }
        return Texts;
    }

    UPackage* Package = nullptr;
    USimulationMesh* Mesh = nullptr;
    USimulationData* Data = nullptr;
    USimulationSphereCollision* Sphere = nullptr;
    USimulationCylinderCollision* Cylinder = nullptr;
    USimulationMeshInstance* Instance = nullptr;
    ULodMesh* PlainMesh = nullptr;
    // The components are declared before the container that points to them, so they are destroyed
    // after it.
    UMeshComponent PlainComponent;
    UMeshComponent ClothComponent;
    UMeshContainer Container;
    USkeletalMeshInstance* Skeleton = nullptr;
    // Takes no part until a test sets it as the player pawn's linked pawn.
    APawn Linked;
    NCPawnViewer_SimulationMesh* Page = nullptr;
};

TEST_F(PawnViewerSimulationMeshTest, LoadingWithoutASimulationMeshLeavesThePageEmpty)
{
    // Replaces the group with one that has no cloth component, so the search finds nothing
    // although Mesh still exists.
    Container.ComponentGroups.Set(36, {&PlainComponent});
    // Leftover text, there to show that a failed load still clears the box.
    Page->GetVertexBox()->SetString(TEXT("12"));
    Press(NCPawnViewer_SimulationMesh::LoadButtonID);
    EXPECT_EQ(Page->GetSimulationMesh(), nullptr);
    EXPECT_TEXT_EQ(EditText(Page->GetVertexBox()), TEXT(""));
    EXPECT_EQ(Page->GetAnchorList()->GetNumOfItems(), 0);
    EXPECT_EQ(UObject::PackageFileCalls.Num(), 0);
    EXPECT_TEXT_EQ(PaintedTexts(), Lines({TEXT("10 No SimulationMesh, Press LOAD button FFFF0000")}));

    // The handlers do nothing without a mesh.
    Press(NCPawnViewer_SimulationMesh::AnchorAddButtonID);
    Press(NCPawnViewer_SimulationMesh::NotifyAddButtonID);
    Press(NCPawnViewer_SimulationMesh::CollisionAddButtonID);
    // The data cannot be reached from the pawn here, so it is checked directly against the counts
    // made in SetUp.
    EXPECT_EQ(Data->Anchors.Num(), 2);
    EXPECT_EQ(Mesh->NotifyMap.Num(), 0);
    EXPECT_EQ(Data->Collisions.Num(), 2);
}

TEST_F(PawnViewerSimulationMeshTest, LoadingShowsTheMeshAnchorsCollisionsAndSortedNotifies)
{
    // The latest frame is added first, so plain insertion order would fail the check below.
    USimulationNotify* Late = AddNotify(TEXT("Walk"), 2.f);
    USimulationNotify* FirstEarly = AddNotify(TEXT("Walk"), 1.f);
    USimulationNotify* SecondEarly = AddNotify(TEXT("Walk"), 1.f);
    // Frame 0 would sort ahead of the others if notifies of another sequence were let in.
    AddNotify(TEXT("Run"), 0.f);
    FirstEarly->Stiffness = 0.5f;
    FirstEarly->Coefficient = 0.25f;
    FirstEarly->Force = FVector{1.f, -2.f, 3.5f};
    FirstEarly->Flags = USimulationNotify::UseForceFlag;

    Press(NCPawnViewer_SimulationMesh::LoadButtonID);
    EXPECT_EQ(Page->GetSimulationMesh(), Mesh);
    EXPECT_EQ(Page->GetSimulationInstance(), Instance);
    EXPECT_TEXT_EQ(ComboTexts(Page->GetAnchorList()), Lines({TEXT("5"), TEXT("9")}));
    EXPECT_EQ(Page->GetAnchorList()->GetSelectedNum(), 0);
    EXPECT_TEXT_EQ(ComboTexts(Page->GetCollisionTypeList()), Lines({TEXT("Sphere"), TEXT("Cylinder")}));
    EXPECT_TEXT_EQ(ComboTexts(Page->GetCollisionList()), Lines({TEXT("0"), TEXT("1")}));
    EXPECT_TEXT_EQ(EditText(Page->GetRadiusBox()), TEXT("2.5"));
    EXPECT_TEXT_EQ(EditText(Page->GetBoneABox()), TEXT("3"));

    // Frames 1, 1, 2: the two equal frames keep the order they were added in.
    const TArray<USimulationNotify*> Sorted = {FirstEarly, SecondEarly, Late};
    EXPECT_EQ(Page->GetNotifies(), Sorted);
    EXPECT_TEXT_EQ(ComboTexts(Page->GetNotifyList()), Lines({TEXT("0"), TEXT("1"), TEXT("2")}));
    const TArray<FString> Shown = {EditText(Page->GetFrameBox()),       EditText(Page->GetStiffnessBox()),
                                   EditText(Page->GetCoefficientBox()), EditText(Page->GetForceBox(0)),
                                   EditText(Page->GetForceBox(1)),      EditText(Page->GetForceBox(2))};
    // Frame and force are shown with one decimal, stiffness and coefficient with two.
    EXPECT_TEXT_EQ(Shown, Lines({TEXT("1.0"), TEXT("0.50"), TEXT("0.25"), TEXT("1.0"), TEXT("-2.0"), TEXT("3.5")}));
    EXPECT_TRUE(Page->GetUseForceCheck()->IsChecked());
    EXPECT_FALSE(Page->GetTerrainCollisionCheck()->IsChecked());
    // Loading also reads the mesh's package from its file, and does so once.
    EXPECT_TEXT_EQ(UObject::PackageFileCalls, Lines({TEXT("LoadPackage ClothPack ../Animations/ClothPack.uix 1")}));
    EXPECT_TEXT_EQ(PaintedTexts(), Lines({TEXT("10 ClothMesh FFFFFF00")}));

    // A cylinder shows its second bone and its end spheres; an index past the list shows the last.
    Press(NCPawnViewer_SimulationMesh::CollisionListID, 7);
    EXPECT_EQ(Page->GetCollisionList()->GetSelectedNum(), 1);
    EXPECT_EQ(Page->GetCollisionTypeList()->GetSelectedNum(), 1);
    EXPECT_TEXT_EQ(EditText(Page->GetRadiusBox()), TEXT("4.0"));
    EXPECT_TEXT_EQ(EditText(Page->GetBoneBBox()), TEXT("2"));
    EXPECT_TRUE(Page->GetSphereACheck()->IsChecked());
    EXPECT_TRUE(Page->GetSphereBCheck()->IsChecked());
}

TEST_F(PawnViewerSimulationMeshTest, AnchorsAreAddedOnceAndRemovedByTheSelectedNumber)
{
    Press(NCPawnViewer_SimulationMesh::LoadButtonID);
    // The steps build on each other, so their order matters. Adding 9 again leaves the list alone
    // but selects the existing entry, index 1. Removing index 1 from 5, 9, 12 leaves 5, 12 and
    // moves the selection back to 0.
    const struct
    {
        INT ControlID;
        const TCHAR* Vertex;
        INT Selected;
        TArray<FString> Anchors;
        INT ShownSelection;
        // A running total of the calls the mesh has received, not a count per step. The repeated
        // anchor still raises it to 1, while the last removal, from an empty list, leaves it at 5.
        INT Responses;
    } Steps[] = {
        {NCPawnViewer_SimulationMesh::AnchorAddButtonID, TEXT("9"), 0, Lines({TEXT("5"), TEXT("9")}), 1, 1},
        {NCPawnViewer_SimulationMesh::AnchorAddButtonID, TEXT("12"), 0, Lines({TEXT("5"), TEXT("9"), TEXT("12")}), 2,
         2},
        {NCPawnViewer_SimulationMesh::AnchorRemoveButtonID, TEXT(""), 1, Lines({TEXT("5"), TEXT("12")}), 0, 3},
        {NCPawnViewer_SimulationMesh::AnchorRemoveButtonID, TEXT(""), 1, Lines({TEXT("5")}), 0, 4},
        {NCPawnViewer_SimulationMesh::AnchorRemoveButtonID, TEXT(""), 0, TArray<FString>(), 0, 5},
        // Nothing is left to remove: nothing changes.
        {NCPawnViewer_SimulationMesh::AnchorRemoveButtonID, TEXT(""), 0, TArray<FString>(), 0, 5},
    };
    for (const auto& Step : Steps)
    {
        Page->GetVertexBox()->SetString(Step.Vertex);
        // Set on every step, because the previous press moved the selection.
        Page->GetAnchorList()->SetSelectedNum(Step.Selected);
        Press(Step.ControlID);
        EXPECT_TEXT_EQ(ComboTexts(Page->GetAnchorList()), Step.Anchors);
        EXPECT_EQ(Page->GetAnchorList()->GetSelectedNum(), Step.ShownSelection);
        EXPECT_EQ(Mesh->Calls.Num(), Step.Responses);
    }
    EXPECT_EQ(Data->Anchors.Num(), 0);
}

TEST_F(PawnViewerSimulationMeshTest, ANotifyAddedWithEmptyBoxesTakesTheDefaults)
{
    // No notify is filed under "Idle", so loading leaves the notify boxes empty.
    Skeleton->CurrentSequence = FName(TEXT("Idle"));
    Press(NCPawnViewer_SimulationMesh::LoadButtonID);
    Press(NCPawnViewer_SimulationMesh::NotifyAddButtonID);
    ASSERT_EQ(Page->GetNotifies().Num(), 1);
    const USimulationNotify* Added = Page->GetNotifies()[0];
    EXPECT_EQ(Added->Frame, -1.f);
    EXPECT_FLOAT_EQ(Added->Stiffness, 0.85f);
    EXPECT_FLOAT_EQ(Added->Coefficient, 0.3f);
    EXPECT_EQ(Added->Force, (FVector{0.f, -10.f, -50.f}));
    EXPECT_EQ(Added->Flags, USimulationNotify::UseForceFlag);
    // The terrain bit lives in a second flag field, apart from the use-force bit.
    EXPECT_EQ(Added->Flags2, USimulationNotify::TerrainCollisionFlag);
    EXPECT_EQ(Added->GetOuter(), Mesh);
    TArray<USimulationNotify*> Mapped;
    Mesh->NotifyMap.MultiFind(FName(TEXT("Idle")), Mapped);
    EXPECT_EQ(Mapped.Num(), 1);
    // Exactly one restart, so adding a notify restarts the instance and loading does not.
    EXPECT_TEXT_EQ(Instance->Calls, Lines({TEXT("InitSimulationMeshInstance")}));

    // With a frame, the use-force box decides; the added notify sorts before the first.
    Page->GetFrameBox()->SetString(TEXT("-3"));
    Page->GetForceBox(1)->SetString(TEXT("4"));
    // Unticked to show the difference from the first add, which set the use-force flag with the
    // boxes empty.
    Page->GetUseForceCheck()->SetChecked(0);
    Press(NCPawnViewer_SimulationMesh::NotifyAddButtonID);
    ASSERT_EQ(Page->GetNotifies().Num(), 2);
    // Frame -3 sorts before the first notify's -1, so the new one is at index 0.
    const USimulationNotify* Framed = Page->GetNotifies()[0];
    EXPECT_EQ(Framed->Frame, -3.f);
    // Only the second component was typed; the others come out as 0 and -50, as in the first
    // notify.
    EXPECT_EQ(Framed->Force, (FVector{0.f, 4.f, -50.f}));
    EXPECT_EQ(Framed->Flags, 0u);
}

TEST_F(PawnViewerSimulationMeshTest, NotifiesAreUpdatedAndRemovedForTheCurrentSequence)
{
    USimulationNotify* First = AddNotify(TEXT("Walk"), 1.f);
    USimulationNotify* Second = AddNotify(TEXT("Walk"), 2.f);
    USimulationNotify* Other = AddNotify(TEXT("Run"), 5.f);
    Press(NCPawnViewer_SimulationMesh::LoadButtonID);

    // An update writes the boxes as they are (empty is 0) and keeps the order.
    Page->GetNotifyList()->SetSelectedNum(0);
    Page->GetFrameBox()->SetString(TEXT("7"));
    // Unlike adding, where an empty box gave 0.85, updating stores 0.
    Page->GetStiffnessBox()->SetString(TEXT(""));
    Press(NCPawnViewer_SimulationMesh::NotifyUpdateButtonID);
    EXPECT_EQ(First->Frame, 7.f);
    EXPECT_EQ(First->Stiffness, 0.f);
    // Frame 7 is now past the second notify's 2, yet the list is not sorted again, so index 1
    // below still means Second.
    EXPECT_EQ(Page->GetNotifies(), (TArray<USimulationNotify*>{First, Second}));

    Page->GetNotifyList()->SetSelectedNum(1);
    Press(NCPawnViewer_SimulationMesh::NotifyRemoveButtonID);
    EXPECT_EQ(Page->GetNotifies(), (TArray<USimulationNotify*>{First}));
    EXPECT_TEXT_EQ(ComboTexts(Page->GetNotifyList()), Lines({TEXT("0")}));
    TArray<USimulationNotify*> Walk, Run;
    // The map is checked as well as the page's list: the removal must take out one entry under
    // "Walk" and leave "Run" alone.
    Mesh->NotifyMap.MultiFind(FName(TEXT("Walk")), Walk);
    Mesh->NotifyMap.MultiFind(FName(TEXT("Run")), Run);
    EXPECT_EQ(Walk, (TArray<USimulationNotify*>{First}));
    EXPECT_EQ(Run, (TArray<USimulationNotify*>{Other}));
    // One restart for the update and one for the removal.
    EXPECT_EQ(Instance->Calls.Num(), 2);
}

TEST_F(PawnViewerSimulationMeshTest, UpdatingWithAnotherTypeReplacesTheCollision)
{
    Press(NCPawnViewer_SimulationMesh::LoadButtonID);
    // The sphere at index 0 is still the selected collision; only the type wanted for it changes.
    Page->GetCollisionTypeList()->SetSelectedNum(1);
    Page->GetBoneBBox()->SetString(TEXT("8"));
    Page->GetSphereBCheck()->SetChecked(1);
    Press(NCPawnViewer_SimulationMesh::CollisionUpdateButtonID);
    ASSERT_EQ(Data->Collisions.Num(), 2);
    // The cast gives null if the entry is still a sphere, so the next check proves the class
    // changed.
    const auto* Replaced = dynamic_cast<const USimulationCylinderCollision*>(Data->Collisions[0]);
    ASSERT_NE(Replaced, nullptr);
    // Bone 3 and radius 2.5 were not typed here: they carry over from the sphere through the
    // boxes.
    EXPECT_EQ(Replaced->BoneA, 3);
    EXPECT_EQ(Replaced->BoneB, 8);
    EXPECT_EQ(Replaced->Radius, 2.5f);
    EXPECT_EQ(Replaced->Flags, USimulationCylinderCollision::SphereBFlag);
    EXPECT_EQ(Replaced->GetOuter(), Data);
    EXPECT_EQ(Data->Collisions[1], Cylinder);

    // The same type is written in place.
    Press(NCPawnViewer_SimulationMesh::CollisionListID, 1);
    Page->GetRadiusBox()->SetString(TEXT("9.5"));
    Press(NCPawnViewer_SimulationMesh::CollisionUpdateButtonID);
    // The pointer is unchanged, so the shape was edited and not replaced.
    EXPECT_EQ(Data->Collisions[1], Cylinder);
    EXPECT_EQ(Cylinder->Radius, 9.5f);
}

TEST_F(PawnViewerSimulationMeshTest, WithALinkedPawnTheCollisionsAreTheOwnersAndHandedBackWhole)
{
    // Moves the cloth and the skeleton to the linked pawn, so the page must follow the link for
    // the mesh and the current sequence, while the player pawn keeps its own collisions.
    PlayerPawn.MeshContainer = nullptr;
    Linked.MeshContainer = &Container;
    Linked.MeshInstance = Skeleton;
    PlayerPawn.MeshInstance = nullptr;
    PlayerPawn.LinkedPawn = &Linked;
    PlayerPawn.ClassName = TEXT("Pawns.Rider");
    // The same cylinder is also in the mesh's data, so removing it from the pawn must not touch
    // the other list.
    PlayerPawn.SimulationCollisions = {Cylinder};
    AddNotify(TEXT("Walk"), 1.f);

    Press(NCPawnViewer_SimulationMesh::LoadButtonID);
    EXPECT_EQ(Page->GetCollisionOwner(), &PlayerPawn);
    EXPECT_EQ(Page->GetNotifies().Num(), 1);
    // One entry, not the two in the mesh's data, shows which list the page reads.
    EXPECT_TEXT_EQ(ComboTexts(Page->GetCollisionList()), Lines({TEXT("0")}));
    EXPECT_TEXT_EQ(PaintedTexts(), Lines({TEXT("10 Pawns.Rider FFFFFF00"), TEXT("100 ClothMesh FFFFFF00")}));

    Page->GetCollisionTypeList()->SetSelectedNum(0);
    Press(NCPawnViewer_SimulationMesh::CollisionAddButtonID);
    ASSERT_EQ(PlayerPawn.SimulationCollisions.Num(), 2);
    // The pawn is no host object here: a shape of its own list goes to the transient package.
    EXPECT_EQ(PlayerPawn.SimulationCollisions[1]->GetOuter(), UObject::GetTransientPackage());
    EXPECT_TEXT_EQ(ComboTexts(Page->GetCollisionList()), Lines({TEXT("0"), TEXT("1")}));
    EXPECT_EQ(Page->GetCollisionList()->GetSelectedNum(), 1);

    Page->GetCollisionList()->SetSelectedNum(0);
    Press(NCPawnViewer_SimulationMesh::CollisionRemoveButtonID);
    EXPECT_EQ(PlayerPawn.SimulationCollisions.Num(), 1);
    // Each change passes the pawn the whole list, and the number is its length: 2 after the add, 1
    // after the removal.
    EXPECT_TEXT_EQ(PlayerPawn.Calls, Lines({TEXT("SetSimulationCollision 2"), TEXT("SetSimulationCollision 1")}));
    // The mesh's own collisions stay as they were.
    EXPECT_EQ(Data->Collisions, (TArray<USimulationCollision*>{Sphere, Cylinder}));
    // The pawn's list still points at a shape that TearDown deletes, so it is emptied first.
    PlayerPawn.SimulationCollisions.Empty();
}

TEST_F(PawnViewerSimulationMeshTest, ResetRestartsAndSaveWritesThePackageOrReportsTheFailure)
{
    // Before a load, reset and save have nothing to act on, so no call may be recorded.
    Press(NCPawnViewer_SimulationMesh::ResetButtonID);
    Press(NCPawnViewer_SimulationMesh::PackageSaveButtonID);
    EXPECT_EQ(Instance->Calls.Num(), 0);
    EXPECT_EQ(UObject::PackageFileCalls.Num(), 0);

    Press(NCPawnViewer_SimulationMesh::LoadButtonID);
    // Drops the load's own entry, so the check after saving sees the save alone.
    UObject::PackageFileCalls.Empty();
    Press(NCPawnViewer_SimulationMesh::ResetButtonID);
    EXPECT_TEXT_EQ(Instance->Calls, Lines({TEXT("InitSimulationMeshInstance")}));
    Press(NCPawnViewer_SimulationMesh::PackageSaveButtonID);
    EXPECT_TEXT_EQ(UObject::PackageFileCalls,
                   Lines({TEXT("SavePackage ClothPack ../Animations/ClothPack.uix 0x80000 1")}));

    FLogCapture Log;
    // The path must match the one the page saves to, as in the call checked above, for this save
    // to fail.
    UObject::FailingPackageSaves.AddItem(TEXT("../Animations/ClothPack.uix"));
    Press(NCPawnViewer_SimulationMesh::PackageSaveButtonID);
    EXPECT_TRUE(Log.Contains(TEXT("    Err : Failed to save Package [ ClothPack ].")));
}
