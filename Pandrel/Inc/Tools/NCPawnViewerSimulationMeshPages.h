// The pawn viewer's pages that tune the simulation mesh worn by the player's pawn: "Force" shows
// the per-vertex force vectors as a grid of boxes, one axis at a time, and writes edits back;
// "Offset" keeps, per chest mesh, the offset the simulated mesh is shifted by, applies it to the
// simulated components at once and saves the package that holds the mesh. Neither page owns the
// mesh or its instance.
#pragma once

#include "Array.h"
#include "Name.h"
#include "Window/NCWnd.h"

class APawn;
class NCButton;
class NCComboBox;
class NCEditBox;
class USimulationMesh;
class USimulationMeshInstance;

class PANDREL_API NCPawnViewer_SimulationMeshForce : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_SimulationMeshForce, NCWnd)

public:
    static constexpr INT LoadButtonID = 304;
    static constexpr INT UpdateButtonID = 305;
    static constexpr INT GridBoxID = 306;
    static constexpr INT ResetButtonID = 307;
    static constexpr INT AxisComboID = 308;

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Forgets the mesh, removes the grid and empties the axis list.
    void Clear() override;
    // The mesh's name in yellow, or a red hint to press "LOAD".
    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;
    // The framework deletes the children: the page forgets its grid and controls.
    INT OnDestroy() override;

    // Enter in a grid box (value 1) writes the grid back.
    virtual INT OnEditBox(INT Value);
    // Shows the axis's component (0 X, 1 Y, 2 Z) of every force in the grid; another axis leaves
    // the boxes empty.
    virtual INT OnXYZCombo(INT Axis);
    // Finds the pawn's simulation mesh and builds one box per simulated vertex.
    virtual INT OnLoadBtnClick();
    // Writes every box into the selected axis of its force.
    virtual INT OnSaveBtnClick();
    // Restarts the simulation.
    virtual INT OnResetBtnClick();

    USimulationMesh* GetSimulationMesh() const { return m_pSimulationMesh; }
    USimulationMeshInstance* GetSimulationInstance() const { return m_pSimulationInstance; }
    const TArray<NCEditBox*>& GetGridBoxes() const { return m_GridBoxes; }
    NCComboBox* GetAxisCombo() const { return m_pAxisCombo; }

private:
    void RemoveGrid();
    // The grid's columns (at least 1) and its box count: the simulated vertices that have a force.
    INT GridColumns() const;
    INT GridSize() const;

    USimulationMesh* m_pSimulationMesh = nullptr;
    USimulationMeshInstance* m_pSimulationInstance = nullptr;
    TArray<NCEditBox*> m_GridBoxes;
    NCComboBox* m_pAxisCombo = nullptr;
    NCButton* m_pLoadButton = nullptr;
    NCButton* m_pResetButton = nullptr;
    NCButton* m_pUpdateButton = nullptr;
};

class PANDREL_API NCPawnViewer_SimulationMeshOffset : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_SimulationMeshOffset, NCWnd)

public:
    static constexpr INT LoadButtonID = 331;
    static constexpr INT SaveButtonID = 332;
    static constexpr INT XPlusID = 334;
    static constexpr INT XMinusID = 335;
    static constexpr INT YPlusID = 336;
    static constexpr INT YMinusID = 337;
    static constexpr INT ZPlusID = 338;
    static constexpr INT ZMinusID = 339;
    static constexpr INT XBoxID = 340;
    static constexpr INT YBoxID = 341;
    static constexpr INT ZBoxID = 342;
    static constexpr FLOAT Step = 0.5f;

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Forgets the mesh, chest mesh and flags and shows "0.0" in the three boxes.
    void Clear() override;
    // Finds the simulation mesh and the chest mesh the pawn wears, shows and applies the offset
    // kept for that chest mesh, and loads the mesh's package. 0 when no chest mesh is found.
    INT OnLoad() override;
    INT OnPaint(NCGDevice* Device) override;
    INT OnCreate() override;

    // Saves the mesh's package; on failure saves a copy beside it and flags the page.
    INT OnSave();
    // Stores the three boxes as the chest mesh's offset and moves the simulated components.
    void Update();
    // Adds Delta to the box's value, shows it and runs Update.
    void StepValue(NCEditBox* Box, FLOAT Delta);

    USimulationMesh* GetSimulationMesh() const { return m_pSimulationMesh; }
    FName GetChestMeshName() const { return m_ChestMeshName; }
    INT HasOffset() const { return m_bHasOffset; }
    INT HasSaveFailed() const { return m_bSaveFailed; }
    NCEditBox* GetValueBox(INT Axis) const { return Axis >= 0 && Axis < 3 ? m_pValueBoxes[Axis] : nullptr; }

private:
    NCButton* m_pMinusButtons[3] = {};
    NCButton* m_pPlusButtons[3] = {};
    NCEditBox* m_pValueBoxes[3] = {};
    NCButton* m_pLoadButton = nullptr;
    NCButton* m_pSaveButton = nullptr;
    USimulationMesh* m_pSimulationMesh = nullptr;
    USimulationMeshInstance* m_pSimulationInstance = nullptr;
    FName m_ChestMeshName;
    INT m_bHasOffset = 0;
    INT m_bSaveFailed = 0;
};
