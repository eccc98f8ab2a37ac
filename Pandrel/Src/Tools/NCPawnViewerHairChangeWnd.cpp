// The pawn viewer's hair page: the style, colour and face lists, their changes to the selected
// character, and the placement of the hair accessory or of the rider.
#include "Tools/NCPawnViewerHairChangeWnd.h"

#include "Console/NConsoleWnd.h"
#include "GameData.h"
#include "MeshContainer.h"
#include "Tools/NCPawnViewCharacterSelectWnd.h"
#include "Tools/NCPawnViewerWnd.h"
#include "Tools/PawnViewerPageControls.h"
#include "UserRecord.h"
#include "Window/NCConsole.h"

// Changes the hair style, hair colour and face of the selected character and moves its hair
// accessory or its rider by typed numbers. A list handler turns the chosen row into an ID, binds
// the player's pawn to the selected record, stores the ID there and has the record refresh the
// pawn. Style and colour lists start with base values, where row and ID are equal, and go on with
// extra IDs from the game data unless the server type leaves them out. Extra colours belong to a
// style, so the colour list is rebuilt after each style change. The six placement boxes are
// shared, and a check box decides whether they move the accessory or the rider.
IMPLEMENT_SCRIPT_CLASS(NCPawnViewer_HairChangeWnd)

namespace
{
namespace PawnPage = PawnViewerPageControls;

constexpr INT HairChangeRaceCount = 20;
constexpr INT HairChangeInfoCaption = 203;
const TCHAR* const HairChangeAxisLabels[NCPawnViewer_HairChangeWnd::PlacementBoxCount] = {
    TEXT("X"), TEXT("Y"), TEXT("Z"), TEXT("Pitch"), TEXT("Yaw"), TEXT("Roll"),
};
// The placement boxes: X, Y, Z in the first column, Pitch, Yaw, Roll in the second.
constexpr FLOAT HairChangeBoxColumns[2] = {35.f, 150.f};
constexpr INT HairChangeLabelColumns[2] = {20, 120};
constexpr INT HairChangeRows[3] = {170, 190, 210};

NCPawnViewerWnd* HairChangeViewer()
{
    NCConsole* Root = GConsoleWnd ? GConsoleWnd->GetConsole() : nullptr;
    return Root ? Cast<NCPawnViewerWnd>(Root->GetPawnViewerWnd()) : nullptr;
}

APawn* HairChangePlayerPawn()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
}

// Accepts races 0 to 19. The -1 that callers use when there is no pawn fails the test, so they can
// pass it on unchecked.
const FQvGameData::FRaceAppearance* HairChangeRaceLists(INT Race)
{
    if (Race < 0 || Race >= HairChangeRaceCount || !GQvGameData)
        return nullptr;
    return GQvGameData->GetRaceAppearance(Race);
}

UBOOL HairChangeListsExtras()
{
    return GQvServerType != NCPawnViewer_HairChangeWnd::ServerTypeWithoutExtras;
}

// The first component of the group; null for none or without the pawn's mesh container.
UMeshComponent* HairChangeFirstComponent(UMeshContainer* Container, INT Group)
{
    const TArray<UMeshComponent*> Components =
        Container ? Container->GetMeshComponents(Group) : TArray<UMeshComponent*>();
    return Components.Num() > 0 ? Components(0) : nullptr;
}

// Each row's text equals its row number, which is why the handlers can use a row below
// BaseValueCount directly as the ID.
void HairChangeAddBaseValues(NCComboBox* List)
{
    for (INT Value = 0; Value < NCPawnViewer_HairChangeWnd::BaseValueCount; ++Value)
        List->AddString(*FString::Printf(TEXT("%d"), Value));
}
}

// Index counts from the first extra, not from the first row of the list. A race without data or an
// index out of range gives -1.
INT NCPawnViewer_HairChangeWnd::ExtraStyleID(INT Race, INT Index)
{
    const FQvGameData::FRaceAppearance* Lists = HairChangeRaceLists(Race);
    return Lists && Index >= 0 && Index < Lists->ExtraHairStyleIDs.Num() ? Lists->ExtraHairStyleIDs(Index) : -1;
}

// Extra colours are looked up by hair style, not by race; a style without a list gives -1.
INT NCPawnViewer_HairChangeWnd::ExtraColorID(INT HairStyle, INT Index)
{
    const TArray<INT>* Colors = GQvGameData ? GQvGameData->GetExtraHairColorList(HairStyle) : nullptr;
    return Colors && Index >= 0 && Index < Colors->Num() ? (*Colors)(Index) : -1;
}

// Adds exactly Count rows. Row BaseValueCount + 2 asks for extra 2, and an extra that does not
// exist is shown as -1. Race matters only for styles and HairStyle only for colours.
void NCPawnViewer_HairChangeWnd::FillBaseAndExtras(NCComboBox* List, INT Count, INT Race, INT HairStyle, UBOOL bColors)
{
    if (!List)
        return;
    for (INT Index = 0; Index < Count; ++Index)
    {
        const INT Value = Index < BaseValueCount ? Index
                          : bColors              ? ExtraColorID(HairStyle, Index - BaseValueCount)
                                                 : ExtraStyleID(Race, Index - BaseValueCount);
        List->AddString(*FString::Printf(TEXT("%d"), Value));
    }
}

INT NCPawnViewer_HairChangeWnd::OnCreate()
{
    guard(NCPawnViewer_HairChangeWnd::OnCreate);
    NCWnd::OnCreate();
    // Before a player pawn exists there is no race or hair style: the extras read -1.
    const APawn* Pawn = HairChangePlayerPawn();
    const INT Race = Pawn ? Pawn->Race : -1;
    const INT HairStyle = Pawn ? Pawn->HairStyle : -1;
    // On the server type without extras the lists stop after the base values.
    const INT Count = HairChangeListsExtras() ? ListEntryCount : BaseValueCount;
    m_pStyleCombo = PawnPage::AddComboBox(this, StyleComboID, 70.f, 25.f, 65.f, 16.f);
    FillBaseAndExtras(m_pStyleCombo, Count, Race, HairStyle, 0);
    m_pColorCombo = PawnPage::AddComboBox(this, ColorComboID, 200.f, 25.f, 65.f, 16.f);
    FillBaseAndExtras(m_pColorCombo, Count, Race, HairStyle, 1);
    m_pFaceCombo = PawnPage::AddComboBox(this, FaceComboID, 70.f, 125.f, 200.f, 16.f);
    // Boxes 0 to 2 fill the first column and 3 to 5 the second. Box 4, for example, has 4 / 3 = 1
    // and 4 % 3 = 1, so it stands at 150, 190 and holds the yaw.
    for (INT Box = 0; Box < PlacementBoxCount; ++Box)
        m_pPlacementBoxes[Box] = PawnPage::AddEditBox(this, FirstPlacementID + Box, HairChangeBoxColumns[Box / 3],
                                                      static_cast<FLOAT>(HairChangeRows[Box % 3]), 80.f, 16.f);
    // A second loop, because a box can only be linked once its neighbours exist. The links form a
    // ring: after box 5 comes (5 + 1) % 6 = 0, and before box 0 comes (0 + 6 - 1) % 6 = 5.
    for (INT Box = 0; Box < PlacementBoxCount; ++Box)
    {
        NCEditBox* Next = m_pPlacementBoxes[(Box + 1) % PlacementBoxCount];
        NCEditBox* Previous = m_pPlacementBoxes[(Box + PlacementBoxCount - 1) % PlacementBoxCount];
        if (m_pPlacementBoxes[Box])
            m_pPlacementBoxes[Box]->SetTabOrder(Next, Previous);
    }
    m_pAccessoryModeCheck =
        PawnPage::AddCheckBox(this, AccessoryModeID, TEXT("헤어악세사리"), 1, 20.f, 150.f, 100.f, 16.f);
    m_pPriorityCheck = PawnPage::AddCheckBox(this, PriorityCheckID, TEXT("헤어or뷰티샵"), 1, 20.f, 110.f, 100.f, 16.f);
    m_pInfoButton = PawnPage::AddButton(this, InfoButtonID, FString(), 140.f, 150.f, 60.f, 16.f);
    if (m_pInfoButton)
        m_pInfoButton->SetButtonName(HairChangeInfoCaption);
    return 1;
    unguard;
}

INT NCPawnViewer_HairChangeWnd::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPawnViewer_HairChangeWnd::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    const INT ControlID = static_cast<INT>(wParam);
    const INT Value = static_cast<INT>(lParam);
    // The six boxes share one handler that is not told which of them changed, so it always reads
    // them all.
    if (ControlID >= FirstPlacementID && ControlID <= LastPlacementID)
        return OnHairAcceEditBox(Value) ? 1 : 0;
    // The accessory-mode check box has no case here. Its state is read when a placement box is
    // completed or the info button is clicked.
    switch (ControlID)
    {
    case StyleComboID:
        return OnStyleNoCombo(Value) ? 1 : 0;
    case FaceComboID:
        return OnFaceTexCombo(Value) ? 1 : 0;
    case ColorComboID:
        return OnColorNoCombo(Value) ? 1 : 0;
    case InfoButtonID:
        return OnHairAcceInfoBtnClick() ? 1 : 0;
    case PriorityCheckID:
        return OnHairAccePriorityCheckBox() ? 1 : 0;
    default:
        return 0;
    }
    unguard;
}

// Uses the row selected in the name box as the roster index, whereas GetSelectedRosterRecord asks
// the selection window for its own index.
User* NCPawnViewer_HairChangeWnd::GetSelectedRecord()
{
    NCPawnViewerWnd* Viewer = HairChangeViewer();
    NCPawnView_CharacterSelectWnd* Selection = Viewer ? Viewer->GetCharacterSelectWnd() : nullptr;
    NCComboBox* Names = Selection ? Selection->GetNameComboBox() : nullptr;
    return Names ? Viewer->GetRosterRecord(Names->GetSelectedNum()) : nullptr;
}

User* NCPawnViewer_HairChangeWnd::GetSelectedRosterRecord()
{
    NCPawnViewerWnd* Viewer = HairChangeViewer();
    NCPawnView_CharacterSelectWnd* Selection = Viewer ? Viewer->GetCharacterSelectWnd() : nullptr;
    return Selection ? Viewer->GetRosterRecord(Selection->GetSelectedRosterIndex()) : nullptr;
}

// Gives null for an NPC pawn too, which is how the style, colour and face handlers leave NPCs
// unchanged.
APawn* NCPawnViewer_HairChangeWnd::GetChangeablePawn()
{
    APawn* Pawn = HairChangePlayerPawn();
    return Pawn && !(Pawn->PawnFlags & APawn::NpcPawnFlag) ? Pawn : nullptr;
}

// Finds the record and also binds the pawn to it. A result that is not null means that both exist,
// so callers test only the record and then use the pawn freely. With a null pawn no record is
// touched.
User* NCPawnViewer_HairChangeWnd::TakeRecordFor(APawn* Pawn)
{
    User* Record = Pawn ? GetSelectedRecord() : nullptr;
    if (Record)
        Record->Pawn = Pawn;
    return Record;
}

void NCPawnViewer_HairChangeWnd::PrepareHairComboBox(INT HairStyle)
{
    guard(NCPawnViewer_HairChangeWnd::PrepareHairComboBox);
    if (!m_pStyleCombo)
        return;
    // Cleared before the race is checked, so the list stays empty when there is no player pawn or
    // its race is out of range.
    m_pStyleCombo->Clear();
    const APawn* Pawn = HairChangePlayerPawn();
    const INT Race = Pawn ? Pawn->Race : -1;
    if (Race >= 0 && Race < HairChangeRaceCount)
    {
        HairChangeAddBaseValues(m_pStyleCombo);
        const FQvGameData::FRaceAppearance* Lists = HairChangeRaceLists(Race);
        if (Lists && HairChangeListsExtras())
        {
            for (const INT StyleID : Lists->ExtraHairStyleIDs)
                m_pStyleCombo->AddString(*FString::Printf(TEXT("%d"), StyleID));
        }
    }
    // The selection comes last because it refers to the rows just added.
    m_nPreparedStyleIndex = StyleIndexOf(HairStyle);
    m_pStyleCombo->SetSelectedNum(m_nPreparedStyleIndex);
    unguard;
}

// Needs the style as well as the colour, because the extra rows are those of the style. The base
// values are added whatever the race.
void NCPawnViewer_HairChangeWnd::PrepareHairColorComboBox(INT HairStyle, INT HairColor)
{
    guard(NCPawnViewer_HairChangeWnd::PrepareHairColorComboBox);
    if (!m_pColorCombo)
        return;
    m_pColorCombo->Clear();
    HairChangeAddBaseValues(m_pColorCombo);
    const TArray<INT>* Colors = GQvGameData ? GQvGameData->GetExtraHairColorList(HairStyle) : nullptr;
    if (Colors && HairChangeListsExtras())
    {
        for (const INT ColorID : *Colors)
            m_pColorCombo->AddString(*FString::Printf(TEXT("%d"), ColorID));
    }
    m_nColorIndex = ColorIndexOf(HairColor);
    m_pColorCombo->SetSelectedNum(m_nColorIndex);
    unguard;
}

void NCPawnViewer_HairChangeWnd::BindFaceTexCombo()
{
    guard(NCPawnViewer_HairChangeWnd::BindFaceTexCombo);
    const APawn* Pawn = HairChangePlayerPawn();
    // For an NPC pawn the list and m_FaceIDs stay as they were; without any pawn both are emptied.
    if (!m_pFaceCombo || (Pawn && (Pawn->PawnFlags & APawn::NpcPawnFlag)))
        return;
    m_pFaceCombo->Clear();
    // m_FaceIDs runs parallel to the rows of the list: each string added gets one ID in the same
    // order. OnFaceTexCombo relies on this to turn a row into a face.
    m_FaceIDs.Empty();
    const FQvGameData::FRaceAppearance* Lists = Pawn ? HairChangeRaceLists(Pawn->Race) : nullptr;
    if (!Lists)
        return;
    for (INT Index = 0; Index < Lists->FaceTextureNames.Num(); ++Index)
    {
        // The face's name is what follows the last full stop (package and groups go).
        const FString& Name = Lists->FaceTextureNames(Index);
        // In "Pkg.Group.Face01" the last stop is at 9, so the row shows the text from 10 on,
        // "Face01". A name without a stop, or with its only stop at the front, is shown whole.
        const INT Stop = Name.InStr(TEXT("."), 1);
        m_pFaceCombo->AddString(*(Stop > 0 ? Name.Mid(Stop + 1) : Name));
        m_FaceIDs.AddItem(Index);
    }
    if (!HairChangeListsExtras())
        return;
    // Here row and ID part ways: with two textures and an extra face 20, m_FaceIDs holds 0, 1, 20,
    // and row 2 means face 20.
    for (const INT FaceID : Lists->ExtraFaceIDs)
    {
        m_pFaceCombo->AddString(*FString::Printf(TEXT("%d"), FaceID));
        m_FaceIDs.AddItem(FaceID);
    }
    unguard;
}

// Fills the page from the selected record; without one the controls keep what they showed. The
// lists are rebuilt before a row is selected, since clearing a list discards its rows.
void NCPawnViewer_HairChangeWnd::LoadUserAppearance()
{
    guard(NCPawnViewer_HairChangeWnd::LoadUserAppearance);
    User* Record = GetSelectedRecord();
    if (!Record)
        return;
    PrepareHairComboBox(Record->GetHairStyle());
    PrepareHairColorComboBox(Record->GetHairStyle(), Record->GetHairColor());
    BindFaceTexCombo();
    const INT FaceIndex = FaceIndexOf(Record->GetFaceStyle());
    if (m_pFaceCombo)
        m_pFaceCombo->SetSelectedNum(FaceIndex);
    // Called directly so that loading takes the same path as a choice by hand. It therefore also
    // writes to the record: for a changeable pawn it binds the pawn, stores the face and refreshes
    // the pawn.
    OnFaceTexCombo(FaceIndex);
    PawnPage::SetChecked(m_pPriorityCheck, Record->HairAccessoryPriority != 0);
    unguard;
}

INT NCPawnViewer_HairChangeWnd::OnStyleNoCombo(INT Index)
{
    guard(NCPawnViewer_HairChangeWnd::OnStyleNoCombo);
    APawn* Pawn = GetChangeablePawn();
    User* Record = TakeRecordFor(Pawn);
    if (!Record)
        return 1;
    m_nStyleIndex = Index;
    // Row BaseValueCount + 1 takes the race's extra style 1. A negative row fails the first test
    // and then the range test in ExtraStyleID, which gives -1.
    const INT Style = Index >= 0 && Index < BaseValueCount ? Index : ExtraStyleID(Pawn->Race, Index - BaseValueCount);
    Record->SetHairStyle(Style);
    Record->SetPawnResource(0);
    // The colour list follows the new style.
    PrepareHairColorComboBox(Record->GetHairStyle(), Record->GetHairColor());
    return 1;
    unguard;
}

INT NCPawnViewer_HairChangeWnd::OnColorNoCombo(INT Index)
{
    guard(NCPawnViewer_HairChangeWnd::OnColorNoCombo);
    APawn* Pawn = GetChangeablePawn();
    User* Record = TakeRecordFor(Pawn);
    if (!Record)
        return 1;
    m_nColorIndex = Index;
    // Extra colours are looked up by the style on the pawn. Pawn cannot be null here, because
    // TakeRecordFor returned a record.
    const INT Color =
        Index >= 0 && Index < BaseValueCount ? Index : ExtraColorID(Pawn->HairStyle, Index - BaseValueCount);
    Record->SetHairColor(Color);
    Record->SetPawnResource(0);
    return 1;
    unguard;
}

INT NCPawnViewer_HairChangeWnd::OnFaceTexCombo(INT Index)
{
    guard(NCPawnViewer_HairChangeWnd::OnFaceTexCombo);
    User* Record = TakeRecordFor(GetChangeablePawn());
    if (!Record)
        return 1;
    INT Face = Index >= 0 && Index < m_FaceIDs.Num() ? m_FaceIDs(Index) : -1;
    // A row without an ID falls back to face 0, and the list is moved to its first row to agree
    // with it.
    if (Face < 0)
    {
        Face = 0;
        if (m_pFaceCombo)
            m_pFaceCombo->SetSelectedNum(0);
    }
    m_nFaceValue = Face;
    Record->SetFaceStyle(Face);
    Record->SetPawnResource(0);
    return 1;
    unguard;
}

INT NCPawnViewer_HairChangeWnd::OnHairAccePriorityCheckBox()
{
    guard(NCPawnViewer_HairChangeWnd::OnHairAccePriorityCheckBox);
    // Works on the record alone: no pawn is needed or bound, and the pawn is not refreshed here.
    if (User* Record = GetSelectedRosterRecord())
        Record->SetHairAccessoryPriority(PawnPage::IsChecked(m_pPriorityCheck) ? 1 : 0);
    return 1;
    unguard;
}

// Copies the accessory's current placement into the boxes, so that it can be adjusted from there.
// It does nothing unless accessory mode is checked and the pawn has a mesh container.
INT NCPawnViewer_HairChangeWnd::OnHairAcceInfoBtnClick()
{
    guard(NCPawnViewer_HairChangeWnd::OnHairAcceInfoBtnClick);
    APawn* Pawn = HairChangePlayerPawn();
    UMeshContainer* Container = Pawn ? Pawn->GetMeshContainer() : nullptr;
    if (!PawnPage::IsChecked(m_pAccessoryModeCheck) || !Container)
        return 1;
    // Cleared before the component is looked up, so that boxes left empty mean no accessory mesh
    // was found, instead of showing old numbers.
    for (NCEditBox* Box : m_pPlacementBoxes)
        PawnPage::ClearBox(Box);
    UMeshComponent* Component = HairChangeFirstComponent(Container, AccessoryGroup);
    const ULodMesh* Mesh = Component ? dynamic_cast<const ULodMesh*>(Component->GetMesh()) : nullptr;
    if (!Mesh)
        return 1;
    const FVector& OwnOffset = Component->Offset;
    // One axis other than 0 is enough to use the component's whole offset: (0, 0, 2.5) is shown as
    // it is, while (0, 0, 0) shows the mesh's origin instead.
    const FVector& Offset = OwnOffset.X != 0.f || OwnOffset.Y != 0.f || OwnOffset.Z != 0.f ? OwnOffset : Mesh->Origin;
    // A rotation counts as the component's own when a value is not 0 in the 16-bit angle units.
    const FRotator& OwnRotation = Component->Rotation;
    // Only the low 16 bits count, so a full turn of 65536 is taken as 0 and a quarter turn of
    // 16384 is not. When all three are 0, the mesh's own rotation is shown.
    const FRotator& Rotation = static_cast<SWORD>(OwnRotation.Pitch) != 0 || static_cast<SWORD>(OwnRotation.Yaw) != 0 ||
                                       static_cast<SWORD>(OwnRotation.Roll) != 0
                                   ? OwnRotation
                                   : Mesh->RotOrigin;
    const FLOAT Offsets[3] = {Offset.X, Offset.Y, Offset.Z};
    const INT Angles[3] = {Rotation.Pitch, Rotation.Yaw, Rotation.Roll};
    for (INT Axis = 0; Axis < 3; ++Axis)
    {
        PawnPage::SetBoxText(m_pPlacementBoxes[Axis], FString::Printf(TEXT("%f"), Offsets[Axis]));
        PawnPage::SetBoxText(m_pPlacementBoxes[3 + Axis], FString::Printf(TEXT("%d"), Angles[Axis]));
    }
    return 1;
    unguard;
}

INT NCPawnViewer_HairChangeWnd::OnHairAcceEditBox(INT Value)
{
    // Other notices from a box are taken as handled without moving anything, so a placement is
    // applied only once the entry is complete.
    if (Value != NCEditBox::NOTIFY_Complete)
        return 1;
    return PawnPage::IsChecked(m_pAccessoryModeCheck) ? OnHairAcceBtnClick() : OnRideControlBtnClick();
}

INT NCPawnViewer_HairChangeWnd::OnHairAcceBtnClick()
{
    guard(NCPawnViewer_HairChangeWnd::OnHairAcceBtnClick);
    APawn* Pawn = HairChangePlayerPawn();
    // The 0 returned here makes DispatchWndMsg report the notice as unhandled; a pawn without an
    // accessory still returns 1.
    if (!Pawn)
        return 0;
    UMeshContainer* Container = Pawn->GetMeshContainer();
    UMeshComponent* Component = HairChangeFirstComponent(Container, AccessoryGroup);
    // The second accessory group is tried only when the first has no component, so one component
    // at most is moved.
    if (!Component)
        Component = HairChangeFirstComponent(Container, SecondAccessoryGroup);
    if (!Component)
        return 1;
    // All six boxes are read each time, so completing one also applies the values standing in the
    // other five.
    Component->Offset = FVector{PawnPage::BoxFloat(m_pPlacementBoxes[0]), PawnPage::BoxFloat(m_pPlacementBoxes[1]),
                                PawnPage::BoxFloat(m_pPlacementBoxes[2])};
    Component->Rotation = FRotator{PawnPage::BoxInt(m_pPlacementBoxes[3]), PawnPage::BoxInt(m_pPlacementBoxes[4]),
                                   PawnPage::BoxInt(m_pPlacementBoxes[5])};
    return 1;
    unguard;
}

INT NCPawnViewer_HairChangeWnd::OnRideControlBtnClick()
{
    guard(NCPawnViewer_HairChangeWnd::OnRideControlBtnClick);
    APawn* Pawn = HairChangePlayerPawn();
    // The values go to the pawn returned by GetCharPawn, not to the player's own pawn, and only
    // while that pawn is riding.
    APawn* Rider = Pawn && Pawn->IsRide() ? Pawn->GetCharPawn() : nullptr;
    if (!Rider)
        return 1;
    Rider->RidePlacementOffset =
        FVector{PawnPage::BoxFloat(m_pPlacementBoxes[0]), PawnPage::BoxFloat(m_pPlacementBoxes[1]),
                PawnPage::BoxFloat(m_pPlacementBoxes[2])};
    Rider->RidePlacementRotation =
        FRotator{PawnPage::BoxInt(m_pPlacementBoxes[3]), PawnPage::BoxInt(m_pPlacementBoxes[4]),
                 PawnPage::BoxInt(m_pPlacementBoxes[5])};
    return 1;
    unguard;
}

INT NCPawnViewer_HairChangeWnd::OnPaint(NCGDevice* Device)
{
    guard(NCPawnViewer_HairChangeWnd::OnPaint);
    NCWnd::OnPaint(Device);
    const NCRect Rect = GetWindowRect();
    Device->SetClip(Rect);
    Device->SetOrg(Rect.X, Rect.Y);
    PawnPage::DrawLabel(Device, 15, 25, TEXT("STYLE:"));
    PawnPage::DrawLabel(Device, 140, 25, TEXT("COLOR:"));
    APawn* Pawn = HairChangePlayerPawn();
    // The names are read again on each paint, so they follow a hair change without a notice.
    // Without a container the names from the last paint stay.
    if (UMeshContainer* Container = Pawn ? Pawn->GetMeshContainer() : nullptr)
    {
        // The order matches the rows below: the second hair group fills names 0 and 1, drawn at 45
        // and 60, and the hair group fills 2 and 3, drawn at 80 and 95.
        const INT Groups[2] = {SecondHairGroup, HairGroup};
        for (INT Group = 0; Group < 2; ++Group)
        {
            const UMeshComponent* Component = HairChangeFirstComponent(Container, Groups[Group]);
            m_HairMeshNames[Group * 2] = Component ? Component->ComponentName : FName();
            // The component's first entry in Names is optional; an empty list gives a default
            // name, so the old one does not linger.
            m_HairMeshNames[Group * 2 + 1] = Component && Component->Names.Num() > 0 ? Component->Names(0) : FName();
        }
    }
    const INT NameRows[HairMeshNameCount] = {45, 60, 80, 95};
    for (INT Name = 0; Name < HairMeshNameCount; ++Name)
        PawnPage::DrawLabel(Device, 15, NameRows[Name], FString(*m_HairMeshNames[Name]));
    const INT FaceCount = m_pFaceCombo ? m_pFaceCombo->GetNumOfItems() : 0;
    PawnPage::DrawCentredLabel(Device, 20, 125, 40, PawnPage::RowHeight, FString::Printf(TEXT("FACE(%d):"), FaceCount));
    for (INT Box = 0; Box < PlacementBoxCount; ++Box)
        PawnPage::DrawRowLabel(Device, HairChangeLabelColumns[Box / 3], HairChangeRows[Box % 3],
                               HairChangeAxisLabels[Box]);
    // Undoes the window origin set above, so that later drawing is not shifted.
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}
