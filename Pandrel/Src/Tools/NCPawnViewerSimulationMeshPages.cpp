/*
 * Two tool pages for tuning the simulation mesh on the player's pawn: one edits per-vertex forces
 * in a grid of edit boxes, the other an X, Y, Z offset kept per chest mesh. Both find the mesh
 * through FindSimulationMesh when their load button is pressed, keep raw pointers to it and its
 * instance, and receive their controls' notifications in DispatchWndMsg. Without a loaded mesh the
 * editing handlers change nothing. Force edits go into the mesh's data in memory, while offset
 * edits also reach the live components and can be written to the package file.
 */
#include "Tools/NCPawnViewerSimulationMeshPages.h"

#include "Console/NConsoleWnd.h"
#include "Controls/NCButton.h"
#include "Controls/NCComboBox.h"
#include "MeshContainer.h"
#include "SimulationMesh.h"
#include "TextControls/NCEditBox.h"
#include "UserRecord.h"
#include "Window/NCGDevice.h"
#include "Window/WindowMessages.h"

#include <algorithm>

IMPLEMENT_SCRIPT_CLASS(NCPawnViewer_SimulationMeshForce)
IMPLEMENT_SCRIPT_CLASS(NCPawnViewer_SimulationMeshOffset)

namespace
{
const TCHAR* const SimulationButtonTexture = TEXT("QvUI_ch3.button.SmallButton2");
const TCHAR* const SimulationButtonDownTexture = TEXT("QvUI_ch3.button.SmallButton2_Down");
// Both paths take the package name for %s; OnSave turns to the second one when a save to the first
// fails.
const TCHAR* const SimulationPagesPackagePath = TEXT("../Animations/%s.uix");
const TCHAR* const SimulationPackageTmpPath = TEXT("../Animations/%s.uix_tmp");
const TCHAR* const NoSimulationMeshText = TEXT("No SimulationMesh, Press LOAD button");
constexpr DWORD SimulationNameColor = 0xFFFFFF00;
constexpr DWORD SimulationMissingColor = 0xFFFF0000;
// The object flag the package's top-level objects are saved by (standalone objects).
constexpr DWORD SimulationSaveFlags = 0x80000;
constexpr DWORD SimulationLoadFlags = 1;
constexpr INT SimulationAxisCount = 3;
// The order is the axis index shared by the combo box and ForceComponent: 0 is X, 1 is Y, 2 is Z.
const TCHAR* const SimulationAxisNames[SimulationAxisCount] = {TEXT("X"), TEXT("Y"), TEXT("Z")};
// Each step is one unit more than the box size, which leaves a gap of one between neighbouring
// boxes.
constexpr FLOAT ForceBoxWidth = 30.f;
constexpr FLOAT ForceBoxHeight = 16.f;
constexpr FLOAT ForceColumnStep = 31.f;
constexpr FLOAT ForceRowStep = 17.f;
constexpr FLOAT ForceGridLeft = 5.f;
constexpr FLOAT ForceGridTop = 15.f;

APawn* SimulationPagesPlayerPawn()
{
    return GConsoleWnd ? GConsoleWnd->GetPlayerSelfPawn() : nullptr;
}

// A null pawn or a pawn without a container gives an empty array, so callers can loop over the
// result without a test of their own.
TArray<UMeshComponent*> SimulationComponents(const APawn* Pawn, INT Group)
{
    const UMeshContainer* Container = Pawn ? Pawn->GetMeshContainer() : nullptr;
    return Container ? Container->GetMeshComponents(Group) : TArray<UMeshComponent*>();
}

// The first simulation mesh among the pawn's simulated components, and the instance of its
// component when that is a simulation instance.
USimulationMesh* FindSimulationMesh(const APawn* Pawn, USimulationMeshInstance** Instance)
{
    if (Instance)
        *Instance = nullptr;
    // Null components and those with another kind of mesh are skipped. The search ends at the
    // first match, so a second simulation mesh in the group is not looked at.
    for (UMeshComponent* Component : SimulationComponents(Pawn, UMeshContainer::SimulationComponentGroup))
    {
        USimulationMesh* Mesh = Component ? Cast<USimulationMesh>(Component->GetMesh()) : nullptr;
        if (!Mesh)
            continue;
        // The instance can stay null although a mesh is returned, because the cast yields null for
        // another kind of instance. Callers that need it must test it separately.
        if (Instance)
            *Instance = Cast<USimulationMeshInstance>(Component->GetMeshInstance(1));
        return Mesh;
    }
    return nullptr;
}

// Package must not be null, since its name is read without a test; both callers check it first.
FString SimulationPackageFile(const TCHAR* Format, const UPackage* Package)
{
    return FString::Printf(Format, Package->GetName());
}

// One of the viewer's small buttons with its caption, registered shown under the page.
NCButton* AddSimulationButton(NCWnd& Page, INT ControlID, const TCHAR* Caption, FLOAT X, FLOAT Y, FLOAT Width,
                              FLOAT Height)
{
    NCButton* Button = new NCButton(SimulationButtonTexture, SimulationButtonDownTexture, 0);
    Button->SetControlID(ControlID);
    Button->SetPosition(X, Y, Width, Height);
    // A refused button is deleted here and null is returned, so a member that holds the result may
    // be null and needs a test before use.
    if (!Page.RegisterChildWindow(Button, NCWS_Shown))
    {
        delete Button;
        return nullptr;
    }
    Button->SetButtonName(FString(Caption));
    return Button;
}

// Takes over Control: the caller passes a fresh object and must go on with the returned pointer
// only, because the object is already deleted when the result is null. The template lets the
// caller keep the control's own type.
template <typename T>
T* AddSimulationControl(NCWnd& Page, T* Control, INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height)
{
    Control->SetControlID(ControlID);
    Control->SetPosition(X, Y, Width, Height);
    if (!Page.RegisterChildWindow(Control, NCWS_Shown))
    {
        delete Control;
        return nullptr;
    }
    return Control;
}

// Draws the text at (X, Y) of the page in the page's font with the colour replaced.
void DrawSimulationText(NCWnd& Page, NCGDevice* Device, INT X, INT Y, const TCHAR* Text, DWORD Color)
{
    // The page's font is copied so that the new colour does not reach other text drawn with it.
    // Without a page font the default-built record is used.
    FontDrawInfo Info;
    if (const FontDrawInfo* Font = Page.GetFontDrawInfo())
        Info = *Font;
    Info.Color = Color;
    Device->DrawTextW(X, Y, Text, &Info, 0);
}

// Returns a reference, so the same helper serves reading and writing. An axis other than 0 and 1
// lands on Z, so callers must check the range first; -1 or 7 would otherwise change Z.
FLOAT& ForceComponent(FVector& Force, INT Axis)
{
    return Axis == 0 ? Force.X : Axis == 1 ? Force.Y : Force.Z;
}
}

// The force page.

INT NCPawnViewer_SimulationMeshForce::OnCreate()
{
    guard(NCPawnViewer_SimulationMeshForce::OnCreate);
    NCWnd::OnCreate();
    m_pAxisCombo = AddSimulationControl(*this, new NCComboBox, AxisComboID, 170.f, 220.f, 45.f, 16.f);
    if (m_pAxisCombo)
    {
        for (const TCHAR* Axis : SimulationAxisNames)
            m_pAxisCombo->AddString(Axis);
    }
    // The bottom row starts at 220 and is 16 high, so it ends at 236, the height the viewer window
    // gives its tool pages.
    m_pLoadButton = AddSimulationButton(*this, LoadButtonID, TEXT("LOAD"), 10.f, 220.f, 62.f, 16.f);
    m_pResetButton = AddSimulationButton(*this, ResetButtonID, TEXT("RESET"), 80.f, 220.f, 62.f, 16.f);
    m_pUpdateButton = AddSimulationButton(*this, UpdateButtonID, TEXT("UPDATE"), 220.f, 220.f, 62.f, 16.f);
    return 1;
    unguard;
}

// Deletes nothing itself: the base class tears down first, then the pointers are dropped so that
// later calls find no controls.
INT NCPawnViewer_SimulationMeshForce::OnDestroy()
{
    const INT Result = NCWnd::OnDestroy();
    m_GridBoxes.Empty();
    m_pAxisCombo = nullptr;
    m_pLoadButton = nullptr;
    m_pResetButton = nullptr;
    m_pUpdateButton = nullptr;
    return Result;
}

INT NCPawnViewer_SimulationMeshForce::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPawnViewer_SimulationMeshForce::DispatchWndMsg);
    // The base class gets the message first, and what it handles does not reach the page's own
    // controls.
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    switch (static_cast<INT>(wParam))
    {
    case LoadButtonID:
        return OnLoadBtnClick() ? 1 : 0;
    case UpdateButtonID:
        return OnSaveBtnClick() ? 1 : 0;
    // All grid boxes share this one id, so the page cannot tell which box sent the notification;
    // OnEditBox therefore stores the whole grid.
    case GridBoxID:
        return OnEditBox(static_cast<INT>(lParam)) ? 1 : 0;
    case ResetButtonID:
        return OnResetBtnClick() ? 1 : 0;
    case AxisComboID:
        return OnXYZCombo(static_cast<INT>(lParam)) ? 1 : 0;
    default:
        return 0;
    }
    unguard;
}

// Also empties the axis list. OnLoadBtnClick fills it again when it finds no entries, so the two
// must stay in step.
void NCPawnViewer_SimulationMeshForce::Clear()
{
    guard(NCPawnViewer_SimulationMeshForce::Clear);
    m_pSimulationMesh = nullptr;
    m_pSimulationInstance = nullptr;
    RemoveGrid();
    if (m_pAxisCombo)
        m_pAxisCombo->Clear();
    unguard;
}

INT NCPawnViewer_SimulationMeshForce::OnPaint(NCGDevice* Device)
{
    guard(NCPawnViewer_SimulationMeshForce::OnPaint);
    NCWnd::OnPaint(Device);
    Device->SetClip(GetWindowRect());
    // With the origin at the page's corner the text positions below are relative to the page; it
    // goes back to 0, 0 before returning so that later drawing is not shifted.
    Device->SetOrg(m_fX, m_fY);
    if (m_pSimulationMesh)
        DrawSimulationText(*this, Device, 10, 0, m_pSimulationMesh->GetName(), SimulationNameColor);
    else
        DrawSimulationText(*this, Device, 10, 0, NoSimulationMeshText, SimulationMissingColor);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

INT NCPawnViewer_SimulationMeshForce::OnEditBox(INT Value)
{
    if (Value == 1)
        OnSaveBtnClick();
    return 1;
}

void NCPawnViewer_SimulationMeshForce::RemoveGrid()
{
    for (NCEditBox* Box : m_GridBoxes)
    {
        // The box is unregistered before it is deleted, so the page does not keep a child that no
        // longer exists. The list is emptied afterwards for the same reason.
        if (Box && Box->GetHandle())
            UnRegisterChildWindow(Box->GetHandle());
        delete Box;
    }
    m_GridBoxes.Empty();
}

// The result is at least 1, which OnLoadBtnClick relies on when it divides by it and takes the
// remainder.
INT NCPawnViewer_SimulationMeshForce::GridColumns() const
{
    const USimulationData* Data = m_pSimulationMesh ? m_pSimulationMesh->GetSimulationData() : nullptr;
    // A grid needs a column; a missing or broken column count lays the boxes out in one.
    return Data && Data->Columns.Num() > 0 && Data->Columns(0) > 0 ? Data->Columns(0) : 1;
}

// With 120 vertices and 100 forces the grid has 100 boxes. Without a mesh or its data the result
// is 0 and no box is made.
INT NCPawnViewer_SimulationMeshForce::GridSize() const
{
    const USimulationData* Data = m_pSimulationMesh ? m_pSimulationMesh->GetSimulationData() : nullptr;
    if (!Data)
        return 0;
    // Only vertices that have a force get a box.
    return std::max(0, std::min(m_pSimulationMesh->LODModel.NumVertices, Data->Forces.Num()));
}

INT NCPawnViewer_SimulationMeshForce::OnLoadBtnClick()
{
    guard(NCPawnViewer_SimulationMeshForce::OnLoadBtnClick);
    // Without a player pawn the page keeps what it showed; once there is a pawn, the old grid goes
    // even if no simulation mesh is found.
    APawn* Pawn = SimulationPagesPlayerPawn();
    if (!Pawn)
        return 1;
    m_pSimulationMesh = FindSimulationMesh(Pawn, &m_pSimulationInstance);
    RemoveGrid();
    if (!m_pSimulationMesh)
        return 1;
    const INT Columns = GridColumns();
    const INT Count = GridSize();
    for (INT Index = 0; Index < Count; ++Index)
    {
        // Boxes run left to right, then down. With 3 columns, index 7 is column 1 of row 2, which
        // puts it at X = 1 * 31 + 5 = 36 and Y = 2 * 17 + 15 = 49.
        NCEditBox* Box = AddSimulationControl(*this, new NCEditBox, GridBoxID,
                                              static_cast<FLOAT>(Index % Columns) * ForceColumnStep + ForceGridLeft,
                                              static_cast<FLOAT>(Index / Columns) * ForceRowStep + ForceGridTop,
                                              ForceBoxWidth, ForceBoxHeight);
        // Stopping here, instead of skipping the box, keeps box N standing for force N. OnXYZCombo
        // and OnSaveBtnClick depend on that match.
        if (!Box)
            break;
        m_GridBoxes.AddItem(Box);
    }
    // Links each box to the next and the last back to the first, so tabbing goes round the grid. A
    // single box is linked to itself.
    for (INT Index = 1; Index < m_GridBoxes.Num(); ++Index)
        m_GridBoxes(Index - 1)->SetTabOrder(m_GridBoxes(Index), nullptr);
    if (m_GridBoxes.Num() > 0)
        m_GridBoxes.Last()->SetTabOrder(m_GridBoxes(0), nullptr);
    if (m_pAxisCombo)
    {
        // A cleared page gets its axes back.
        if (m_pAxisCombo->GetNumOfItems() == 0)
        {
            for (const TCHAR* Axis : SimulationAxisNames)
                m_pAxisCombo->AddString(Axis);
        }
        m_pAxisCombo->SetSelectedNum(0);
    }
    // Fills the new boxes with the X forces, matching the axis just selected in the combo box.
    OnXYZCombo(0);
    return 1;
    unguard;
}

// Rewrites the boxes from the mesh's data, so values typed for the previous axis are lost unless
// they were stored with UPDATE or Enter before the switch.
INT NCPawnViewer_SimulationMeshForce::OnXYZCombo(INT Axis)
{
    guard(NCPawnViewer_SimulationMeshForce::OnXYZCombo);
    USimulationData* Data = m_pSimulationMesh ? m_pSimulationMesh->GetSimulationData() : nullptr;
    if (!Data)
        return 1;
    for (INT Index = 0; Index < m_GridBoxes.Num() && Index < Data->Forces.Num(); ++Index)
    {
        NCEditBox* Box = m_GridBoxes(Index);
        Box->Clear();
        // An axis out of range, such as -1 for no selection, leaves the boxes empty.
        if (Axis < 0 || Axis >= SimulationAxisCount)
            continue;
        // One decimal is shown, and storing the grid reads this text back: a force of 1.23 appears
        // as 1.2 and becomes 1.2 on UPDATE.
        Box->AddString(*FString::Printf(TEXT("%.1f"), ForceComponent(Data->Forces(Index), Axis)), 1);
        Box->MoveCursorLeft(0);
    }
    return 1;
    unguard;
}

// Stores the chosen axis of every box in the mesh's force data; the other two components stay as
// they are. Only memory changes, no file is written here.
INT NCPawnViewer_SimulationMeshForce::OnSaveBtnClick()
{
    guard(NCPawnViewer_SimulationMeshForce::OnSaveBtnClick);
    USimulationData* Data = m_pSimulationMesh ? m_pSimulationMesh->GetSimulationData() : nullptr;
    if (!Data || !SimulationPagesPlayerPawn())
        return 1;
    const INT Axis = m_pAxisCombo ? m_pAxisCombo->GetSelectedNum() : 0;
    if (Axis < 0 || Axis >= SimulationAxisCount)
        return 1;
    for (INT Index = 0; Index < m_GridBoxes.Num() && Index < Data->Forces.Num(); ++Index)
        ForceComponent(Data->Forces(Index), Axis) = appAtof(m_GridBoxes(Index)->GetBuffer());
    return 1;
    unguard;
}

// Initialises the simulation instance again; the force data and the boxes are not touched. Needs a
// load that found both the mesh and its instance.
INT NCPawnViewer_SimulationMeshForce::OnResetBtnClick()
{
    if (m_pSimulationMesh && m_pSimulationInstance)
        m_pSimulationInstance->InitSimulationMeshInstance();
    return 1;
}

// The offset page.

INT NCPawnViewer_SimulationMeshOffset::OnCreate()
{
    guard(NCPawnViewer_SimulationMeshOffset::OnCreate);
    NCWnd::OnCreate();
    static constexpr INT MinusIDs[3] = {XMinusID, YMinusID, ZMinusID};
    static constexpr INT BoxIDs[3] = {XBoxID, YBoxID, ZBoxID};
    static constexpr INT PlusIDs[3] = {XPlusID, YPlusID, ZPlusID};
    for (INT Axis = 0; Axis < 3; ++Axis)
    {
        // The rows lie at 30, 50 and 70, the same heights at which OnPaint draws the letters X, Y
        // and Z.
        const FLOAT Y = 30.f + 20.f * static_cast<FLOAT>(Axis);
        m_pMinusButtons[Axis] = AddSimulationButton(*this, MinusIDs[Axis], TEXT("-"), 20.f, Y, 20.f, 20.f);
        m_pValueBoxes[Axis] = AddSimulationControl(*this, new NCEditBox, BoxIDs[Axis], 40.f, Y, 50.f, 16.f);
        m_pPlusButtons[Axis] = AddSimulationButton(*this, PlusIDs[Axis], TEXT("+"), 90.f, Y, 20.f, 20.f);
    }
    m_pLoadButton = AddSimulationButton(*this, LoadButtonID, TEXT("Load"), 20.f, 90.f, 40.f, 20.f);
    m_pSaveButton = AddSimulationButton(*this, SaveButtonID, TEXT("Save"), 70.f, 90.f, 40.f, 20.f);
    return 1;
    unguard;
}

INT NCPawnViewer_SimulationMeshOffset::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPawnViewer_SimulationMeshOffset::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    // The step buttons come in plus-minus pairs, one pair per axis from X to Z.
    static_assert(XMinusID == XPlusID + 1 && YPlusID == XPlusID + 2 && ZMinusID == XPlusID + 5);
    const INT ControlID = static_cast<INT>(wParam);
    if (ControlID >= XPlusID && ControlID <= ZMinusID)
    {
        // Dividing by 2 gives the axis and the remainder gives the sign. XPlusID + 3 is pair 1
        // with remainder 1, so it lowers Y by Step.
        const INT Pair = ControlID - XPlusID;
        StepValue(m_pValueBoxes[Pair / 2], Pair % 2 == 0 ? Step : -Step);
        return 1;
    }
    switch (ControlID)
    {
    case LoadButtonID:
        return OnLoad() ? 1 : 0;
    case SaveButtonID:
        return OnSave() ? 1 : 0;
    case XBoxID:
    case YBoxID:
    case ZBoxID:
        // Enter in a value box.
        if (lParam == 1)
            Update();
        return 1;
    default:
        return 0;
    }
    unguard;
}

void NCPawnViewer_SimulationMeshOffset::Clear()
{
    guard(NCPawnViewer_SimulationMeshOffset::Clear);
    m_pSimulationMesh = nullptr;
    m_pSimulationInstance = nullptr;
    m_ChestMeshName = FName();
    m_bHasOffset = 0;
    m_bSaveFailed = 0;
    for (NCEditBox* Box : m_pValueBoxes)
    {
        if (Box)
            Box->SetString(TEXT("0.0"));
    }
    unguard;
}

INT NCPawnViewer_SimulationMeshOffset::OnLoad()
{
    guard(NCPawnViewer_SimulationMeshOffset::OnLoad);
    // Starts from an empty state, so a load that fails leaves no chest name or values of the
    // previous one behind.
    Clear();
    APawn* Pawn = SimulationPagesPlayerPawn();
    if (!Pawn)
        return 1;
    m_pSimulationMesh = FindSimulationMesh(Pawn, &m_pSimulationInstance);
    const TArray<UMeshComponent*> Chest = SimulationComponents(Pawn, UMeshContainer::ChestComponentGroup);
    const UMesh* ChestMesh = Chest.Num() > 0 && Chest(0) ? Chest(0)->GetMesh() : nullptr;
    // The mesh pointer may already be set here, but the chest name is still none, so Update
    // refuses to work after this failure.
    if (!m_pSimulationMesh || !m_pSimulationInstance || !ChestMesh)
    {
        GWarn->Log(TEXT("    Err : Failed to find chest mesh"));
        return 0;
    }
    m_ChestMeshName = ChestMesh->GetFName();
    // Looks for the record of the chest being worn. When there is none the boxes stay at 0.0, and
    // a record is first made when the user changes a value.
    for (const USimulationMesh::FMeshOffset& Offset : m_pSimulationMesh->Offsets)
    {
        if (Offset.ChestMesh != m_ChestMeshName)
            continue;
        const FLOAT Values[3] = {Offset.X, Offset.Y, Offset.Z};
        for (INT Axis = 0; Axis < 3; ++Axis)
        {
            if (m_pValueBoxes[Axis])
                m_pValueBoxes[Axis]->SetString(*FString::Printf(TEXT("%2.1f"), Values[Axis]));
        }
        m_bHasOffset = 1;
        // Applies the stored offset to the pawn's components at once, reading it back from the
        // boxes filled above.
        Update();
        break;
    }
    m_bSaveFailed = 0;
    if (UPackage* Package = m_pSimulationMesh->GetOutermost())
        UObject::LoadPackage(Package, *SimulationPackageFile(SimulationPagesPackagePath, Package), SimulationLoadFlags);
    return 1;
    unguard;
}

// Copies the three boxes into the chest's offset record and onto the pawn. It runs after a load
// that finds a record, after each step button and on Enter in a value box.
void NCPawnViewer_SimulationMeshOffset::Update()
{
    guard(NCPawnViewer_SimulationMeshOffset::Update);
    m_bSaveFailed = 0;
    // Without a chest mesh there is nothing to keep the offset under, and no record without a name.
    if (!m_pSimulationMesh || !m_pSimulationInstance || m_ChestMeshName.IsNone())
        return;
    FLOAT Values[3] = {};
    for (INT Axis = 0; Axis < 3; ++Axis)
        Values[Axis] = m_pValueBoxes[Axis] ? appAtof(m_pValueBoxes[Axis]->GetBuffer()) : 0.f;
    USimulationMesh::FMeshOffset* Record = nullptr;
    for (USimulationMesh::FMeshOffset& Offset : m_pSimulationMesh->Offsets)
    {
        if (Offset.ChestMesh == m_ChestMeshName)
        {
            Record = &Offset;
            break;
        }
    }
    if (!Record)
    {
        m_pSimulationMesh->Offsets.AddItem(USimulationMesh::FMeshOffset{m_ChestMeshName});
        // Fetched after the insertion, because adding to the array may move its elements.
        Record = &m_pSimulationMesh->Offsets.Last();
        debugf(TEXT("Add new MeshOffset"));
    }
    Record->X = Values[0];
    Record->Y = Values[1];
    Record->Z = Values[2];
    // Every component of the simulation group gets the offset, not just the one whose mesh was
    // loaded. With no player pawn the array is empty and only the record changes.
    for (UMeshComponent* Component : SimulationComponents(SimulationPagesPlayerPawn(), UMeshContainer::SimulationComponentGroup))
    {
        if (Component)
            Component->Offset = FVector{Values[0], Values[1], Values[2]};
    }
    unguard;
}

void NCPawnViewer_SimulationMeshOffset::StepValue(NCEditBox* Box, FLOAT Delta)
{
    guard(NCPawnViewer_SimulationMeshOffset::StepValue);
    if (!Box)
        return;
    // The text in the box is the current value, so a step starts from whatever was typed, and the
    // result is rounded to one decimal before Update reads it.
    const FLOAT Value = static_cast<FLOAT>(appAtof(Box->GetBuffer()) + Delta);
    Box->SetString(*FString::Printf(TEXT("%2.1f"), Value));
    Update();
    unguard;
}

INT NCPawnViewer_SimulationMeshOffset::OnSave()
{
    guard(NCPawnViewer_SimulationMeshOffset::OnSave);
    if (!m_pSimulationMesh)
        return 1;
    UPackage* Package = m_pSimulationMesh->GetOutermost();
    if (!Package)
    {
        GWarn->Logf(TEXT("    Err : Failed to save Package [ %s ]."), m_pSimulationMesh->GetName());
        m_bSaveFailed = 1;
        return 1;
    }
    // A failed save is logged and flagged for OnPaint, then tried again under the temporary name,
    // which leaves the regular path for a later attempt.
    if (!UObject::SavePackage(Package, nullptr, SimulationSaveFlags,
                              *SimulationPackageFile(SimulationPagesPackagePath, Package), nullptr, nullptr, 1))
    {
        GWarn->Logf(TEXT("    Err : Failed to save Package [ %s ]."), Package->GetName());
        m_bSaveFailed = 1;
        UObject::SavePackage(Package, nullptr, SimulationSaveFlags,
                             *SimulationPackageFile(SimulationPackageTmpPath, Package), nullptr, nullptr, 1);
    }
    return 1;
    unguard;
}

INT NCPawnViewer_SimulationMeshOffset::OnPaint(NCGDevice* Device)
{
    guard(NCPawnViewer_SimulationMeshOffset::OnPaint);
    NCWnd::OnPaint(Device);
    Device->SetClip(GetWindowRect());
    Device->SetOrg(m_fX, m_fY);
    FontDrawInfo* Font = GetFontDrawInfo();
    Device->DrawTextW(10, 30, TEXT("X"), Font, 0);
    Device->DrawTextW(10, 50, TEXT("Y"), Font, 0);
    Device->DrawTextW(10, 70, TEXT("Z"), Font, 0);
    if (const APawn* Pawn = SimulationPagesPlayerPawn())
    {
        // The pawn changed its simulated mesh: what was loaded is gone.
        if (FindSimulationMesh(Pawn, nullptr) != m_pSimulationMesh)
        {
            // Dropping the pointers turns Update and OnSave into no-ops until the next load, so
            // edits cannot go to a mesh the pawn no longer wears.
            m_pSimulationMesh = nullptr;
            m_pSimulationInstance = nullptr;
            m_ChestMeshName = FName();
        }
        if (m_pSimulationMesh)
            DrawSimulationText(*this, Device, 10, 0, m_pSimulationMesh->GetName(), SimulationNameColor);
        else
            DrawSimulationText(*this, Device, 10, 0, NoSimulationMeshText, SimulationMissingColor);
        if (!m_ChestMeshName.IsNone())
            DrawSimulationText(*this, Device, 10, 15, *m_ChestMeshName, SimulationNameColor);
        else
            DrawSimulationText(*this, Device, 10, 15, TEXT("No Chest"), SimulationMissingColor);
        if (m_bHasOffset)
            DrawSimulationText(*this, Device, 150, 15, TEXT("OffsetData"), SimulationNameColor);
        else
            DrawSimulationText(*this, Device, 150, 15, TEXT("No OffsetData"), SimulationMissingColor);
        if (m_bSaveFailed)
        {
            DrawSimulationText(*this, Device, 10, 130, TEXT("uix Save Failed."), SimulationMissingColor);
            DrawSimulationText(*this, Device, 10, 150, TEXT("Instead saved data to uix_tmp"), SimulationMissingColor);
        }
    }
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}
