// The pawn viewer's simulation page: finding the simulation mesh of the player's pawn, and editing
// its anchors, collisions and notifies.
#include "Tools/NCPawnViewerSimulationMesh.h"

#include "Console/NConsoleWnd.h"
#include "MeshContainer.h"
#include "SimulationMesh.h"
#include "Tools/PawnViewerPageControls.h"
#include "UserRecord.h"

#include <algorithm>

// Lets a developer edit the soft-body simulation data of the player's pawn in place and restart
// the running simulation with it. Loading comes first: it finds the mesh and its instance, picks
// where collisions are kept, and fills the lists and boxes that the other handlers read. Button
// and list notices reach one dispatcher, which hands them to a handler; most handlers read the
// selected index, change the data and refresh the controls. Collisions pass through a read/write
// pair that hides whether the pawn or the mesh data holds them. Notifies are edited in a
// frame-sorted list for the current sequence and written back to the mesh's map.
IMPLEMENT_SCRIPT_CLASS(NCPawnViewer_SimulationMesh)

namespace
{
namespace PawnPage = PawnViewerPageControls;

// Load and save both build their file name from this pattern, so a saved package is read back from
// the same place.
const TCHAR* const SimulationPackagePath = TEXT("../Animations/%s.uix");
constexpr DWORD SimulationPackageLoadFlags = 1;
// The host's standalone object flag, given to a package save as its top-level flags.
constexpr DWORD SimulationStandaloneFlag = 0x80000;
// Index of the sphere entry in the type list. It has to match the order in which OnLoadBtnClick
// adds the strings: "Sphere" first gives 0, "Cylinder" second gives 1.
constexpr INT SimulationSphereType = 0;
constexpr DWORD SimulationYellow = 0xFFFFFF00;
constexpr DWORD SimulationRed = 0xFFFF0000;

// Null while there is no console window, so callers must test the result before using it.
APawn* SimulationPlayerPawn()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
}

// Puts the package name into the pattern: a package named Body gives "../Animations/Body.uix".
FString SimulationPackagePathOf(const UPackage* Package)
{
    return FString::Printf(SimulationPackagePath, Package->GetName());
}

// A missing list reads as -1, the value handlers treat as no selection. A result of 0 or more
// therefore also proves that the list pointer is valid.
INT SimulationSelected(const NCComboBox* List)
{
    return List ? List->GetSelectedNum() : -1;
}

void SimulationSelect(NCComboBox* List, INT Index)
{
    if (List)
        List->SetSelectedNum(Index);
}

void SimulationClearList(NCComboBox* List)
{
    if (List)
        List->Clear();
}

// A box's number, or the default while the box is empty.
FLOAT SimulationBoxOr(NCEditBox* Box, FLOAT Default)
{
    return PawnPage::BoxText(Box).IsEmpty() ? Default : PawnPage::BoxFloat(Box);
}

// Sets or clears only the given bit and keeps the others: with Flags 5 and Bit 4, clearing gives 1
// and setting leaves 5.
void SimulationSetBit(DWORD& Flags, DWORD Bit, UBOOL bSet)
{
    Flags = bSet ? (Flags | Bit) : (Flags & ~Bit);
}
}

// Walks the components of the simulation group and returns the first whose mesh really is a
// USimulationMesh; null components and other mesh kinds are skipped. A null pawn, or one without a
// container, gives null. Instance is optional.
USimulationMesh* NCPawnViewer_SimulationMesh::FindSimulationMesh(APawn* Pawn, USimulationMeshInstance** Instance)
{
    // Cleared before any early return, so the caller never keeps an instance from an earlier
    // search when nothing is found.
    if (Instance)
        *Instance = nullptr;
    UMeshContainer* Container = Pawn ? Pawn->GetMeshContainer() : nullptr;
    if (!Container)
        return nullptr;
    for (UMeshComponent* Component : Container->GetMeshComponents(SimulationMeshGroup))
    {
        auto* Mesh = Component ? dynamic_cast<USimulationMesh*>(Component->GetMesh()) : nullptr;
        if (!Mesh)
            continue;
        // This cast can yield null even though the mesh was found, which is why RestartSimulation
        // tests the instance separately.
        if (Instance)
            *Instance = dynamic_cast<USimulationMeshInstance*>(Component->GetMeshInstance(1));
        return Mesh;
    }
    return nullptr;
}

// Orders by rising frame. The sort is stable, so notifies on the same frame keep their relative
// order: frames 5, 2, 5 become 2, 5, 5 with the two fives unswapped. The comparison dereferences
// both sides, so the array must hold no null entries.
void NCPawnViewer_SimulationMesh::SortSimulationNotify(TArray<USimulationNotify*>& Notifies)
{
    std::stable_sort(Notifies.begin(), Notifies.end(),
                     [](const USimulationNotify* Left, const USimulationNotify* Right)
                     { return Left->Frame < Right->Frame; });
}

// Builds the controls by hand at fixed positions. The IDs given here are what DispatchWndMsg
// switches on, so a new button needs a case there too; controls made with ID 0 are only read or
// set by the handlers.
INT NCPawnViewer_SimulationMesh::OnCreate()
{
    guard(NCPawnViewer_SimulationMesh::OnCreate);
    NCWnd::OnCreate();
    m_pAnchorList = PawnPage::AddComboBox(this, AnchorListID, 130.f, 20.f, 45.f, 16.f);
    m_pVertexBox = PawnPage::AddEditBox(this, 0, 130.f, 40.f, 45.f, 16.f);
    m_pAnchorAddButton = PawnPage::AddButton(this, AnchorAddButtonID, TEXT("ADD"), 200.f, 40.f, 62.f, 16.f);
    m_pAnchorRemoveButton = PawnPage::AddButton(this, AnchorRemoveButtonID, TEXT("REMOVE"), 200.f, 20.f, 62.f, 16.f);
    m_pCollisionList = PawnPage::AddComboBox(this, CollisionListID, 75.f, 60.f, 45.f, 16.f);
    m_pCollisionTypeList = PawnPage::AddComboBox(this, CollisionTypeListID, 170.f, 62.f, 100.f, 16.f);
    m_pBoneABox = PawnPage::AddEditBox(this, 0, 55.f, 80.f, 45.f, 16.f);
    m_pBoneBBox = PawnPage::AddEditBox(this, 0, 145.f, 80.f, 45.f, 16.f);
    m_pRadiusBox = PawnPage::AddEditBox(this, 0, 220.f, 80.f, 55.f, 16.f);
    m_pSphereACheck = PawnPage::AddCheckBox(this, 0, TEXT("SphereA"), 0, 60.f, 100.f, 100.f, 16.f);
    m_pSphereBCheck = PawnPage::AddCheckBox(this, 0, TEXT("SphereB"), 0, 180.f, 100.f, 100.f, 16.f);
    m_pCollisionAddButton = PawnPage::AddButton(this, CollisionAddButtonID, TEXT("ADD"), 60.f, 120.f, 62.f, 16.f);
    m_pCollisionRemoveButton =
        PawnPage::AddButton(this, CollisionRemoveButtonID, TEXT("REMOVE"), 130.f, 120.f, 62.f, 16.f);
    m_pCollisionUpdateButton =
        PawnPage::AddButton(this, CollisionUpdateButtonID, TEXT("UPDATE"), 200.f, 120.f, 62.f, 16.f);
    m_pNotifyList = PawnPage::AddComboBox(this, NotifyListID, 170.f, 140.f, 50.f, 16.f);
    m_pFrameBox = PawnPage::AddEditBox(this, FrameBoxID, 60.f, 160.f, 55.f, 16.f);
    m_pStiffnessBox = PawnPage::AddEditBox(this, StiffnessBoxID, 160.f, 160.f, 55.f, 16.f);
    m_pTerrainCollisionCheck = PawnPage::AddCheckBox(this, 0, TEXT("TerrainColiision"), 0, 220.f, 160.f, 150.f, 16.f);
    m_pCoefficientBox = PawnPage::AddEditBox(this, CoefficientBoxID, 220.f, 140.f, 55.f, 16.f);
    // The three force boxes differ only in their column; index 0, 1 and 2 hold X, Y and Z
    // throughout the page.
    const FLOAT ForceColumns[3] = {60.f, 130.f, 200.f};
    for (INT Axis = 0; Axis < 3; ++Axis)
        m_pForceBoxes[Axis] = PawnPage::AddEditBox(this, CoefficientBoxID, ForceColumns[Axis], 180.f, 55.f, 16.f);
    m_pUseForceCheck = PawnPage::AddCheckBox(this, 0, TEXT("UseForce"), 0, 260.f, 180.f, 150.f, 16.f);
    m_pNotifyAddButton = PawnPage::AddButton(this, NotifyAddButtonID, TEXT("ADD"), 60.f, 200.f, 62.f, 16.f);
    m_pNotifyRemoveButton = PawnPage::AddButton(this, NotifyRemoveButtonID, TEXT("REMOVE"), 130.f, 200.f, 62.f, 16.f);
    m_pNotifyUpdateButton = PawnPage::AddButton(this, NotifyUpdateButtonID, TEXT("UPDATE"), 200.f, 200.f, 62.f, 16.f);
    m_pLoadButton = PawnPage::AddButton(this, LoadButtonID, TEXT("LOAD"), 10.f, 220.f, 62.f, 16.f);
    m_pResetButton = PawnPage::AddButton(this, ResetButtonID, TEXT("RESET"), 80.f, 220.f, 62.f, 16.f);
    m_pPackageSaveButton = PawnPage::AddButton(this, PackageSaveButtonID, TEXT("SAVE"), 200.f, 220.f, 62.f, 16.f);
    // Links the three shape boxes into a ring, BoneA to BoneB to Radius and back to BoneA. It is
    // skipped unless all three exist, because each call names the other two.
    if (m_pBoneABox && m_pBoneBBox && m_pRadiusBox)
    {
        m_pBoneABox->SetTabOrder(m_pBoneBBox, m_pRadiusBox);
        m_pBoneBBox->SetTabOrder(m_pRadiusBox, m_pBoneABox);
        m_pRadiusBox->SetTabOrder(m_pBoneABox, m_pBoneBBox);
    }
    return 1;
    unguard;
}

// The base class gets the message first and a nonzero answer ends the handling. After that only
// WM_NC_NOTIFY matters: wParam carries the control's ID and lParam a value, which the two list
// handlers take as the selected index.
INT NCPawnViewer_SimulationMesh::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPawnViewer_SimulationMesh::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    const INT Value = static_cast<INT>(lParam);
    INT Result = 0;
    switch (static_cast<INT>(wParam))
    {
    case LoadButtonID:
        Result = OnLoadBtnClick();
        break;
    case ResetButtonID:
        Result = OnResetBtnClick();
        break;
    case CollisionListID:
        Result = OnCollisionCombo(Value);
        break;
    case AnchorAddButtonID:
        Result = OnAnchorAddBtnClick();
        break;
    case AnchorRemoveButtonID:
        Result = OnAnchorRemoveBtnClick();
        break;
    case CollisionAddButtonID:
        Result = OnCollisionAddBtnClick();
        break;
    case CollisionRemoveButtonID:
        Result = OnCollisionRemoveBtnClick();
        break;
    case CollisionUpdateButtonID:
        Result = OnCollisionSaveBtnClick();
        break;
    case PackageSaveButtonID:
        Result = OnPackageSaveBtnClick();
        break;
    case NotifyListID:
        Result = OnNotifyCombo(Value);
        break;
    case NotifyAddButtonID:
        Result = OnNotifyAddBtnClick();
        break;
    case NotifyRemoveButtonID:
        Result = OnNotifyRemoveBtnClick();
        break;
    case NotifyUpdateButtonID:
        Result = OnNotifyUpdateBtnClick();
        break;
    // An ID without a case is reported as not handled.
    default:
        return 0;
    }
    return Result ? 1 : 0;
    unguard;
}

// Forgets the loaded mesh and empties the controls. The type list keeps its strings, and
// m_pCollisionOwner is left alone, which lets OnLoadBtnClick set the owner before calling this.
void NCPawnViewer_SimulationMesh::Clear()
{
    guard(NCPawnViewer_SimulationMesh::Clear);
    m_pSimulationMesh = nullptr;
    m_pSimulationInstance = nullptr;
    m_CurrentSequence = FName();
    // The list and box helpers are used here so that a control that was not created does not stop
    // the rest from being cleared.
    for (NCComboBox* List : {m_pAnchorList, m_pCollisionList, m_pNotifyList})
        SimulationClearList(List);
    for (NCEditBox* Box : {m_pVertexBox, m_pBoneABox, m_pBoneBBox, m_pRadiusBox, m_pFrameBox, m_pStiffnessBox,
                           m_pForceBoxes[0], m_pForceBoxes[1], m_pForceBoxes[2], m_pCoefficientBox})
        PawnPage::ClearBox(Box);
    for (NCCheckBox* Box : {m_pSphereACheck, m_pSphereBCheck, m_pTerrainCollisionCheck, m_pUseForceCheck})
        PawnPage::SetChecked(Box, 0);
    unguard;
}

// Draws the status lines and labels in window-relative coordinates. The header shows the collision
// owner's class beside the mesh name when shapes come from the pawn, and the mesh name alone
// otherwise.
INT NCPawnViewer_SimulationMesh::OnPaint(NCGDevice* Device)
{
    guard(NCPawnViewer_SimulationMesh::OnPaint);
    NCWnd::OnPaint(Device);
    const NCRect Rect = GetWindowRect();
    Device->SetClip(Rect);
    // Moves the origin to the window's corner so that the coordinates below match those used in
    // OnCreate. It is put back to zero before the flush, so later drawing does not inherit the
    // offset.
    Device->SetOrg(Rect.X, Rect.Y);
    // Works on a copy, so changing the colour does not alter the font information that the window
    // hands out.
    FontDrawInfo Yellow = *GetFontDrawInfo();
    Yellow.Color = SimulationYellow;
    FontDrawInfo Red = Yellow;
    Red.Color = SimulationRed;
    if (!m_pSimulationMesh)
    {
        Device->DrawTextW(10, 0, TEXT("No SimulationMesh, Press LOAD button"), &Red, 0);
    }
    else if (m_pCollisionOwner)
    {
        Device->DrawTextW(10, 0, *m_pCollisionOwner->ClassName, &Yellow, 0);
        Device->DrawTextW(100, 0, m_pSimulationMesh->GetName(), &Yellow, 0);
    }
    else
    {
        Device->DrawTextW(10, 0, m_pSimulationMesh->GetName(), &Yellow, 0);
    }
    PawnPage::DrawLabel(Device, 10, 20, TEXT("AnchorVertexNo."));
    PawnPage::DrawLabel(Device, 55, 40, TEXT("VertexNo."));
    PawnPage::DrawLabel(Device, 10, 60, TEXT("Collision            Type"));
    PawnPage::DrawLabel(Device, 10, 80, TEXT("BoneA          BoneB         Radius"));
    if (m_CurrentSequence.IsNone())
        Device->DrawTextW(10, 140, TEXT("No AnimationSequence"), &Red, 0);
    else
        Device->DrawTextW(10, 140, *m_CurrentSequence, &Yellow, 0);
    PawnPage::DrawLabel(Device, 10, 160, TEXT("Frame             Stiff"));
    PawnPage::DrawLabel(Device, 10, 180, TEXT("ForceX             Y            Z"));
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

// The page edits only the first entry of DataList. The result is null without a mesh or with an
// empty list, so callers need to check it.
USimulationData* NCPawnViewer_SimulationMesh::GetSimulationData() const
{
    return m_pSimulationMesh && m_pSimulationMesh->DataList.Num() > 0 ? m_pSimulationMesh->DataList(0) : nullptr;
}

// Gives the caller its own array, taken from the owning pawn if there is one and from the
// simulation data otherwise, or empty if neither exists. Adding, removing or replacing entries has
// no effect until the array is passed to WriteCollisions; the entries themselves are pointers to
// the shapes.
TArray<USimulationCollision*> NCPawnViewer_SimulationMesh::ReadCollisions() const
{
    TArray<USimulationCollision*> Collisions;
    if (m_pCollisionOwner)
        m_pCollisionOwner->eventGetSimulationCollision(Collisions);
    else if (USimulationData* Data = GetSimulationData())
        Collisions = Data->Collisions;
    return Collisions;
}

// Counterpart of ReadCollisions and must choose the target by the same test, or shapes read from
// the pawn would end up in the mesh data. Without an owner or data it does nothing.
void NCPawnViewer_SimulationMesh::WriteCollisions(const TArray<USimulationCollision*>& Collisions)
{
    if (m_pCollisionOwner)
        m_pCollisionOwner->eventSetSimulationCollision(Collisions);
    else if (USimulationData* Data = GetSimulationData())
        Data->Collisions = Collisions;
}

// Radius and BoneA are common to both shapes; BoneB and the two end-sphere flags exist only on a
// cylinder, so for a sphere those controls are ignored. Collision must not be null.
void NCPawnViewer_SimulationMesh::WriteBoxesInto(USimulationCollision* Collision)
{
    Collision->Radius = PawnPage::BoxFloat(m_pRadiusBox);
    Collision->BoneA = PawnPage::BoxInt(m_pBoneABox);
    if (auto* Cylinder = dynamic_cast<USimulationCylinderCollision*>(Collision))
    {
        Cylinder->BoneB = PawnPage::BoxInt(m_pBoneBBox);
        SimulationSetBit(Cylinder->Flags, USimulationCylinderCollision::SphereAFlag,
                         PawnPage::IsChecked(m_pSphereACheck));
        SimulationSetBit(Cylinder->Flags, USimulationCylinderCollision::SphereBFlag,
                         PawnPage::IsChecked(m_pSphereBCheck));
    }
}

// Creates a new shape of the type chosen in the list and fills it from the boxes. It does not add
// the shape to any list; the caller has to store it and call WriteCollisions.
USimulationCollision* NCPawnViewer_SimulationMesh::MakeCollisionFromBoxes()
{
    // A shape of the pawn's own list goes to the transient package (the pawn is no host object
    // here); the others belong to the simulation data.
    UObject* Outer = m_pCollisionOwner ? static_cast<UObject*>(UObject::GetTransientPackage())
                                       : static_cast<UObject*>(GetSimulationData());
    // With no owner and no simulation data there is nothing to hold the new object, so the
    // transient package is used here too.
    if (!Outer)
        Outer = UObject::GetTransientPackage();
    USimulationCollision* Collision = nullptr;
    // Any selection other than the sphere entry makes a cylinder, including -1 when nothing is
    // selected.
    if (SimulationSelected(m_pCollisionTypeList) == SimulationSphereType)
        Collision = new (Outer) USimulationSphereCollision;
    else
        Collision = new (Outer) USimulationCylinderCollision;
    WriteBoxesInto(Collision);
    return Collision;
}

// Rebuilds the list from the data's anchors, showing vertex numbers rather than positions.
// OnAnchorRemoveBtnClick relies on that, since it parses the text back into a number. Without data
// the list is left empty.
void NCPawnViewer_SimulationMesh::FillAnchorList(INT Selected)
{
    USimulationData* Data = GetSimulationData();
    if (!m_pAnchorList)
        return;
    m_pAnchorList->Clear();
    if (Data)
    {
        for (const INT Vertex : Data->Anchors)
            m_pAnchorList->AddString(*FString::Printf(TEXT("%d"), Vertex));
    }
    m_pAnchorList->SetSelectedNum(Selected);
}

// Copies the current sequence's notifies out of the map, sorts them and refills the list with
// their indices, so that list entry n is m_Notifies(n). The mesh must be loaded and
// m_CurrentSequence set beforehand.
void NCPawnViewer_SimulationMesh::ReadNotifies()
{
    m_Notifies.Empty();
    // One sequence can have several entries in the map, so the whole map is walked and the keys
    // compared instead of looking up a single value.
    for (const auto& Pair : m_pSimulationMesh->NotifyMap)
    {
        if (Pair.Key == m_CurrentSequence)
            m_Notifies.AddItem(Pair.Value);
    }
    SortSimulationNotify(m_Notifies);
    PawnPage::FillIndexList(m_pNotifyList, m_Notifies.Num());
}

// Replaces what the map holds for the current sequence with the contents of m_Notifies; other
// sequences are untouched. The old entries are removed first, since adding alone would leave each
// notify in the map twice.
void NCPawnViewer_SimulationMesh::WriteNotifies()
{
    m_pSimulationMesh->NotifyMap.Remove(m_CurrentSequence);
    for (USimulationNotify* Notify : m_Notifies)
        m_pSimulationMesh->NotifyMap.Add(m_CurrentSequence, Notify);
}

// Initialises the running instance again so that it starts over with the edited data. It does
// nothing if no instance was found at load.
void NCPawnViewer_SimulationMesh::RestartSimulation()
{
    if (m_pSimulationInstance)
        m_pSimulationInstance->InitSimulationMeshInstance();
}

// Starting point of the page: finds the mesh and refills everything from it. The order matters, as
// each later step uses fields or lists set by the earlier ones. Without a player the page stays as
// it was; without a mesh it ends up cleared.
INT NCPawnViewer_SimulationMesh::OnLoadBtnClick()
{
    guard(NCPawnViewer_SimulationMesh::OnLoadBtnClick);
    APawn* Player = SimulationPlayerPawn();
    if (!Player)
        return 1;
    // When the player has a linked pawn, the mesh and sequence are taken from that linked pawn
    // while the collisions are read from and written to the player itself. Otherwise the player
    // supplies the mesh and the shapes live in its simulation data.
    m_pCollisionOwner = Player->LinkedPawn ? Player : nullptr;
    APawn* MeshPawn = Player->LinkedPawn ? Player->LinkedPawn : Player;
    Clear();
    m_pSimulationMesh = FindSimulationMesh(MeshPawn, &m_pSimulationInstance);
    if (!m_pSimulationMesh)
        return 1;
    FillAnchorList(0);
    // The type strings have to be in place before OnCollisionCombo(0) below, which selects one of
    // them to match the first shape.
    if (m_pCollisionTypeList)
    {
        m_pCollisionTypeList->Clear();
        m_pCollisionTypeList->AddString(TEXT("Sphere"));
        m_pCollisionTypeList->AddString(TEXT("Cylinder"));
        m_pCollisionTypeList->SetSelectedNum(0);
    }
    PawnPage::FillIndexList(m_pCollisionList, ReadCollisions().Num());
    OnCollisionCombo(0);
    // Must come before ReadNotifies, which filters the map by this name. A pawn without a mesh
    // instance gives the empty name, drawn as "No AnimationSequence".
    m_CurrentSequence = MeshPawn->MeshInstance ? MeshPawn->MeshInstance->CurrentSequence : FName();
    ReadNotifies();
    if (m_Notifies.Num() > 0)
        OnNotifyCombo(0);
    if (UPackage* Package = m_pSimulationMesh->GetOutermost())
        UObject::LoadPackage(Package, *SimulationPackagePathOf(Package), SimulationPackageLoadFlags);
    return 1;
    unguard;
}

INT NCPawnViewer_SimulationMesh::OnResetBtnClick()
{
    if (m_pSimulationMesh)
        RestartSimulation();
    return 1;
}

// Saves the whole outermost package that contains the mesh, not just the mesh. A failure is only
// logged; the handler still returns 1.
INT NCPawnViewer_SimulationMesh::OnPackageSaveBtnClick()
{
    guard(NCPawnViewer_SimulationMesh::OnPackageSaveBtnClick);
    if (!m_pSimulationMesh)
        return 1;
    UPackage* Package = m_pSimulationMesh->GetOutermost();
    // A missing package skips the save and goes straight to the warning, which then names the mesh
    // because there is no package name to print.
    if (!Package || !UObject::SavePackage(Package, nullptr, SimulationStandaloneFlag,
                                          *SimulationPackagePathOf(Package), nullptr, nullptr, 1))
        GWarn->Logf(TEXT("    Err : Failed to save Package [ %s ]."),
                    Package ? Package->GetName() : m_pSimulationMesh->GetName());
    return 1;
    unguard;
}

INT NCPawnViewer_SimulationMesh::OnAnchorAddBtnClick()
{
    guard(NCPawnViewer_SimulationMesh::OnAnchorAddBtnClick);
    USimulationData* Data = GetSimulationData();
    if (!Data)
        return 1;
    // A vertex that is already an anchor is not added again. The selection goes to the last entry
    // either way: with anchors 4, 9, adding 12 selects index 2, and adding 4 selects index 1.
    Data->Anchors.AddUniqueItem(PawnPage::BoxInt(m_pVertexBox));
    FillAnchorList(Data->Anchors.Num() - 1);
    // Hands the changed anchors to the mesh; adding and removing both do this after the edit.
    m_pSimulationMesh->SetResponsiveness(m_pSimulationMesh->LODModel, Data);
    return 1;
    unguard;
}

// Takes the vertex number from the selected list text and removes the anchor with that value, so
// it depends on the labels and not on list and array sharing positions.
INT NCPawnViewer_SimulationMesh::OnAnchorRemoveBtnClick()
{
    guard(NCPawnViewer_SimulationMesh::OnAnchorRemoveBtnClick);
    USimulationData* Data = GetSimulationData();
    FString Text;
    const INT Selected = SimulationSelected(m_pAnchorList);
    // Nothing is selected, or the selected number is not an anchor: nothing changes.
    if (!Data || !m_pAnchorList || !m_pAnchorList->GetString(Selected, Text) || Text.IsEmpty())
        return 1;
    const INT Found = Data->Anchors.FindItemIndex(appAtoi(*Text));
    if (Found == INDEX_NONE)
        return 1;
    Data->Anchors.Remove(Found);
    // Selects the entry before the removed one: removing index 2 selects 1, and removing index 0
    // stays at 0.
    FillAnchorList(Selected > 0 ? Selected - 1 : 0);
    m_pSimulationMesh->SetResponsiveness(m_pSimulationMesh->LODModel, Data);
    return 1;
    unguard;
}

// Shows one shape in the boxes. It also serves as the refresh after loading and removing, so it
// accepts an index that is out of range and handles an empty collection.
INT NCPawnViewer_SimulationMesh::OnCollisionCombo(INT Index)
{
    guard(NCPawnViewer_SimulationMesh::OnCollisionCombo);
    if (!m_pSimulationMesh)
        return 1;
    // Everything is reset first, so a sphere does not show the BoneB value or flags left by a
    // cylinder viewed before it.
    for (NCEditBox* Box : {m_pRadiusBox, m_pBoneABox, m_pBoneBBox})
        PawnPage::ClearBox(Box);
    PawnPage::SetChecked(m_pSphereACheck, 0);
    PawnPage::SetChecked(m_pSphereBCheck, 0);
    const TArray<USimulationCollision*> Collisions = ReadCollisions();
    const INT Count = Collisions.Num();
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With 3 shapes an index of 7 becomes 2 and -1 becomes 0; with none, the bounds are
    // 0 and 0.
    Index = std::clamp(Index, 0, std::max(Count - 1, 0));
    SimulationSelect(m_pCollisionList, Index);
    if (Count == 0)
    {
        SimulationClearList(m_pCollisionList);
        return 1;
    }
    const USimulationCollision* Collision = Collisions(Index);
    if (!Collision)
        return 1;
    const auto* Cylinder = dynamic_cast<const USimulationCylinderCollision*>(Collision);
    SimulationSelect(m_pCollisionTypeList, Cylinder ? 1 : SimulationSphereType);
    PawnPage::SetBoxText(m_pRadiusBox, FString::Printf(TEXT("%2.1f"), Collision->Radius));
    PawnPage::SetBoxText(m_pBoneABox, FString::Printf(TEXT("%d"), Collision->BoneA));
    if (Cylinder)
    {
        PawnPage::SetBoxText(m_pBoneBBox, FString::Printf(TEXT("%d"), Cylinder->BoneB));
        PawnPage::SetChecked(m_pSphereACheck, (Cylinder->Flags & USimulationCylinderCollision::SphereAFlag) != 0);
        PawnPage::SetChecked(m_pSphereBCheck, (Cylinder->Flags & USimulationCylinderCollision::SphereBFlag) != 0);
    }
    return 1;
    unguard;
}

// Appends a shape built from the boxes and selects its new list entry. Taking the label after the
// append makes it the shape's index: with 3 shapes present, the count becomes 4 and the label is
// "3".
INT NCPawnViewer_SimulationMesh::OnCollisionAddBtnClick()
{
    guard(NCPawnViewer_SimulationMesh::OnCollisionAddBtnClick);
    if (!m_pSimulationMesh)
        return 1;
    TArray<USimulationCollision*> Collisions = ReadCollisions();
    Collisions.AddItem(MakeCollisionFromBoxes());
    if (m_pCollisionList)
    {
        m_pCollisionList->AddString(*FString::Printf(TEXT("%d"), Collisions.Num() - 1));
        m_pCollisionList->SetSelectedNum(m_pCollisionList->GetNumOfItems() - 1);
    }
    WriteCollisions(Collisions);
    return 1;
    unguard;
}

INT NCPawnViewer_SimulationMesh::OnCollisionRemoveBtnClick()
{
    guard(NCPawnViewer_SimulationMesh::OnCollisionRemoveBtnClick);
    const INT Selected = SimulationSelected(m_pCollisionList);
    if (!m_pSimulationMesh || Selected < 0)
        return 1;
    TArray<USimulationCollision*> Collisions = ReadCollisions();
    if (Selected < Collisions.Num())
        Collisions.Remove(Selected);
    // The list pointer needs no test here, because Selected would be -1 for a missing list and the
    // handler would have returned above.
    if (Selected < m_pCollisionList->GetNumOfItems())
        m_pCollisionList->RemoveItem(Selected);
    WriteCollisions(Collisions);
    // Called after WriteCollisions because it reads the shapes again; it then shows the first one,
    // or empties the list when none remain.
    OnCollisionCombo(0);
    return 1;
    unguard;
}

// Applies the boxes to the selected shape, keeping the object when its kind already matches the
// type list and replacing it otherwise.
INT NCPawnViewer_SimulationMesh::OnCollisionSaveBtnClick()
{
    guard(NCPawnViewer_SimulationMesh::OnCollisionSaveBtnClick);
    const INT Selected = SimulationSelected(m_pCollisionList);
    TArray<USimulationCollision*> Collisions = ReadCollisions();
    if (!m_pSimulationMesh || Selected < 0 || Selected >= Collisions.Num())
        return 1;
    USimulationCollision* Collision = Collisions(Selected);
    const UBOOL bWantsSphere = SimulationSelected(m_pCollisionTypeList) == SimulationSphereType;
    const UBOOL bIsSphere = dynamic_cast<USimulationSphereCollision*>(Collision) != nullptr;
    const UBOOL bIsCylinder = dynamic_cast<USimulationCylinderCollision*>(Collision) != nullptr;
    // An object's class cannot change, so turning a sphere into a cylinder means putting a new
    // object in the same slot. A null entry fails both casts and is replaced as well.
    if ((bWantsSphere && bIsSphere) || (!bWantsSphere && bIsCylinder))
        WriteBoxesInto(Collision);
    else
        Collisions(Selected) = MakeCollisionFromBoxes();
    WriteCollisions(Collisions);
    return 1;
    unguard;
}

// Shows one notify in the boxes. An index past the end changes nothing, while a negative one
// clears the boxes and stops; OnNotifyRemoveBtnClick passes -1 for that purpose once the list is
// empty.
INT NCPawnViewer_SimulationMesh::OnNotifyCombo(INT Index)
{
    guard(NCPawnViewer_SimulationMesh::OnNotifyCombo);
    if (!m_pSimulationMesh || Index >= m_Notifies.Num())
        return 1;
    for (NCEditBox* Box :
         {m_pFrameBox, m_pStiffnessBox, m_pForceBoxes[0], m_pForceBoxes[1], m_pForceBoxes[2], m_pCoefficientBox})
        PawnPage::ClearBox(Box);
    PawnPage::SetChecked(m_pTerrainCollisionCheck, 0);
    PawnPage::SetChecked(m_pUseForceCheck, 0);
    SimulationSelect(m_pNotifyList, Index);
    if (Index < 0)
        return 1;
    const USimulationNotify* Notify = m_Notifies(Index);
    PawnPage::SetBoxText(m_pFrameBox, FString::Printf(TEXT("%.1f"), Notify->Frame));
    PawnPage::SetBoxText(m_pStiffnessBox, FString::Printf(TEXT("%.2f"), Notify->Stiffness));
    // The terrain bit is kept in Flags2 and the force bit in Flags. Reading, adding and updating
    // must all use the same word for each.
    PawnPage::SetChecked(m_pTerrainCollisionCheck, (Notify->Flags2 & USimulationNotify::TerrainCollisionFlag) != 0);
    PawnPage::SetBoxText(m_pCoefficientBox, FString::Printf(TEXT("%.2f"), Notify->Coefficient));
    const FLOAT Force[3] = {Notify->Force.X, Notify->Force.Y, Notify->Force.Z};
    for (INT Axis = 0; Axis < 3; ++Axis)
        PawnPage::SetBoxText(m_pForceBoxes[Axis], FString::Printf(TEXT("%.1f"), Force[Axis]));
    PawnPage::SetChecked(m_pUseForceCheck, (Notify->Flags & USimulationNotify::UseForceFlag) != 0);
    SimulationSelect(m_pNotifyList, Index);
    return 1;
    unguard;
}

// Creates a notify for the current sequence, owned by the mesh, with defaults standing in for
// empty boxes. Updating differs: it reads the boxes directly, without defaults.
INT NCPawnViewer_SimulationMesh::OnNotifyAddBtnClick()
{
    guard(NCPawnViewer_SimulationMesh::OnNotifyAddBtnClick);
    if (!m_pSimulationMesh)
        return 1;
    // Ticked before the box is read below, so a new notify starts with terrain collision on
    // whatever the box showed before. It can be turned off afterwards with UPDATE.
    PawnPage::SetChecked(m_pTerrainCollisionCheck, 1);
    auto* Notify = new (m_pSimulationMesh) USimulationNotify;
    const UBOOL bNoFrame = PawnPage::BoxText(m_pFrameBox).IsEmpty();
    Notify->Frame = SimulationBoxOr(m_pFrameBox, DefaultFrame);
    Notify->Stiffness = SimulationBoxOr(m_pStiffnessBox, DefaultStiffness);
    SimulationSetBit(Notify->Flags2, USimulationNotify::TerrainCollisionFlag,
                     PawnPage::IsChecked(m_pTerrainCollisionCheck));
    Notify->Coefficient = SimulationBoxOr(m_pCoefficientBox, DefaultCoefficient);
    Notify->Force =
        FVector{SimulationBoxOr(m_pForceBoxes[0], DefaultForce.X), SimulationBoxOr(m_pForceBoxes[1], DefaultForce.Y),
                SimulationBoxOr(m_pForceBoxes[2], DefaultForce.Z)};
    // An empty frame box turns the force on even if UseForce is not ticked; once a frame is typed
    // in, the tick box decides.
    SimulationSetBit(Notify->Flags, USimulationNotify::UseForceFlag, bNoFrame || PawnPage::IsChecked(m_pUseForceCheck));
    m_pSimulationMesh->NotifyMap.Add(m_CurrentSequence, Notify);
    // Reading back from the map puts the new notify in its place by frame. The first notify is
    // then shown, which need not be the new one: adding frame 20 to a list with frame 5 displays
    // frame 5.
    ReadNotifies();
    if (m_Notifies.Num() > 0)
        OnNotifyCombo(0);
    RestartSimulation();
    return 1;
    unguard;
}

// Removes the selected notify from the working list, then rewrites the map from that list. Without
// a valid selection nothing is removed, but the list is still sorted, written and shown again.
INT NCPawnViewer_SimulationMesh::OnNotifyRemoveBtnClick()
{
    guard(NCPawnViewer_SimulationMesh::OnNotifyRemoveBtnClick);
    if (!m_pSimulationMesh || m_Notifies.Num() == 0 || m_pSimulationMesh->NotifyMap.Num() == 0)
        return 1;
    const INT Selected = SimulationSelected(m_pNotifyList);
    if (Selected >= 0 && Selected < m_Notifies.Num())
        m_Notifies.Remove(Selected);
    SortSimulationNotify(m_Notifies);
    WriteNotifies();
    PawnPage::FillIndexList(m_pNotifyList, m_Notifies.Num());
    OnNotifyCombo(m_Notifies.Num() > 0 ? 0 : -1);
    RestartSimulation();
    return 1;
    unguard;
}

// Changes the selected notify object itself, so no new one is created and its list index stays the
// same.
INT NCPawnViewer_SimulationMesh::OnNotifyUpdateBtnClick()
{
    guard(NCPawnViewer_SimulationMesh::OnNotifyUpdateBtnClick);
    const INT Selected = SimulationSelected(m_pNotifyList);
    if (!m_pSimulationMesh || Selected < 0 || Selected >= m_Notifies.Num())
        return 1;
    USimulationNotify* Notify = m_Notifies(Selected);
    Notify->Frame = PawnPage::BoxFloat(m_pFrameBox);
    Notify->Stiffness = PawnPage::BoxFloat(m_pStiffnessBox);
    SimulationSetBit(Notify->Flags2, USimulationNotify::TerrainCollisionFlag,
                     PawnPage::IsChecked(m_pTerrainCollisionCheck));
    Notify->Coefficient = PawnPage::BoxFloat(m_pCoefficientBox);
    Notify->Force = FVector{PawnPage::BoxFloat(m_pForceBoxes[0]), PawnPage::BoxFloat(m_pForceBoxes[1]),
                            PawnPage::BoxFloat(m_pForceBoxes[2])};
    SimulationSetBit(Notify->Flags, USimulationNotify::UseForceFlag, PawnPage::IsChecked(m_pUseForceCheck));
    WriteNotifies();
    // The simulation is restarted after the map has been rewritten, so that it begins with the new
    // values.
    RestartSimulation();
    return 1;
    unguard;
}
