// NCPawnViewer_SimulationMesh: the pawn viewer's page for the cloth and hair simulation mesh of the
// viewed pawn. "LOAD" finds the simulation mesh that hangs on the player's own pawn (or on the pawn
// linked to it) and shows its anchor vertices, its collision shapes and the simulation notifies
// of the animation sequence the pawn plays; the page's buttons change them in memory at once,
// "RESET" restarts the simulation and "SAVE" saves the mesh's package to
// "../Animations/<package>.uix". When the player pawn has a linked pawn, the collisions are the
// player pawn's own (the collision owner): read from it and handed back whole after every change.
#pragma once

#include "Name.h"
#include "Window/NCWnd.h"

class APawn;
class NCButton;
class NCCheckBox;
class NCComboBox;
class NCEditBox;
class USimulationCollision;
class USimulationData;
class USimulationMesh;
class USimulationMeshInstance;
class USimulationNotify;

class PANDREL_API NCPawnViewer_SimulationMesh : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewer_SimulationMesh, NCWnd)

public:
    static constexpr INT LoadButtonID = 304;
    static constexpr INT ResetButtonID = 307;
    static constexpr INT AnchorListID = 308;
    static constexpr INT CollisionListID = 309;
    static constexpr INT AnchorAddButtonID = 310;
    static constexpr INT AnchorRemoveButtonID = 311;
    static constexpr INT CollisionAddButtonID = 313;
    static constexpr INT CollisionRemoveButtonID = 314;
    static constexpr INT CollisionUpdateButtonID = 315;
    static constexpr INT CollisionTypeListID = 316;
    static constexpr INT PackageSaveButtonID = 317;
    static constexpr INT NotifyListID = 318;
    static constexpr INT FrameBoxID = 319;
    static constexpr INT StiffnessBoxID = 320;
    static constexpr INT CoefficientBoxID = 321;
    static constexpr INT NotifyAddButtonID = 324;
    static constexpr INT NotifyRemoveButtonID = 325;
    static constexpr INT NotifyUpdateButtonID = 326;
    // The component group of the simulated mesh.
    static constexpr INT SimulationMeshGroup = 36;
    // A new notify's values for its empty boxes.
    static constexpr FLOAT DefaultFrame = -1.f;
    static constexpr FLOAT DefaultStiffness = 0.85f;
    static constexpr FLOAT DefaultCoefficient = 0.3f;
    static constexpr FVector DefaultForce{0.f, -10.f, -50.f};

    // The first mesh component of the pawn's group SimulationMeshGroup whose mesh is a simulation
    // mesh: that mesh, and into Instance the component's simulation instance (null when its
    // instance is of another kind). Null when the pawn has none.
    static USimulationMesh* FindSimulationMesh(APawn* Pawn, USimulationMeshInstance** Instance);
    // Orders the notifies by frame; notifies of equal frames keep their order.
    static void SortSimulationNotify(TArray<USimulationNotify*>& Notifies);

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Forgets the mesh, its instance and sequence, and empties the lists, boxes and check boxes
    // (the collision type list and the collision owner stay).
    void Clear() override;
    INT OnPaint(NCGDevice* Device) override;
    // The page's controls and the Tab cycle of the bone and radius boxes. 1.
    INT OnCreate() override;

    // Every handler returns 1 and changes nothing while no simulation mesh is loaded.
    virtual INT OnAnchorAddBtnClick();
    virtual INT OnAnchorRemoveBtnClick();
    virtual INT OnCollisionCombo(INT Index);
    virtual INT OnCollisionAddBtnClick();
    virtual INT OnCollisionRemoveBtnClick();
    virtual INT OnCollisionSaveBtnClick();
    virtual INT OnNotifyCombo(INT Index);
    virtual INT OnNotifyAddBtnClick();
    virtual INT OnNotifyRemoveBtnClick();
    virtual INT OnNotifyUpdateBtnClick();
    virtual INT OnLoadBtnClick();
    virtual INT OnResetBtnClick();
    virtual INT OnPackageSaveBtnClick();

    USimulationMesh* GetSimulationMesh() const { return m_pSimulationMesh; }
    USimulationMeshInstance* GetSimulationInstance() const { return m_pSimulationInstance; }
    FName GetAnimSequence() const { return m_CurrentSequence; }
    const TArray<USimulationNotify*>& GetNotifies() const { return m_Notifies; }
    APawn* GetCollisionOwner() const { return m_pCollisionOwner; }

    NCComboBox* GetAnchorList() const { return m_pAnchorList; }
    NCEditBox* GetVertexBox() const { return m_pVertexBox; }
    NCComboBox* GetCollisionList() const { return m_pCollisionList; }
    NCComboBox* GetCollisionTypeList() const { return m_pCollisionTypeList; }
    NCEditBox* GetBoneABox() const { return m_pBoneABox; }
    NCEditBox* GetBoneBBox() const { return m_pBoneBBox; }
    NCEditBox* GetRadiusBox() const { return m_pRadiusBox; }
    NCCheckBox* GetSphereACheck() const { return m_pSphereACheck; }
    NCCheckBox* GetSphereBCheck() const { return m_pSphereBCheck; }
    NCComboBox* GetNotifyList() const { return m_pNotifyList; }
    NCEditBox* GetFrameBox() const { return m_pFrameBox; }
    NCEditBox* GetStiffnessBox() const { return m_pStiffnessBox; }
    NCEditBox* GetCoefficientBox() const { return m_pCoefficientBox; }
    NCEditBox* GetForceBox(INT Axis) const { return m_pForceBoxes[Axis]; }
    NCCheckBox* GetTerrainCollisionCheck() const { return m_pTerrainCollisionCheck; }
    NCCheckBox* GetUseForceCheck() const { return m_pUseForceCheck; }

private:
    USimulationData* GetSimulationData() const;
    // The collisions edited: the owner's when there is one, else the simulation data's.
    TArray<USimulationCollision*> ReadCollisions() const;
    void WriteCollisions(const TArray<USimulationCollision*>& Collisions);
    // A new collision of the selected type filled from the boxes, held by the owner or the data.
    USimulationCollision* MakeCollisionFromBoxes();
    void WriteBoxesInto(USimulationCollision* Collision);
    // The anchor list's entries anew, with Selected selected.
    void FillAnchorList(INT Selected);
    // The notify list from the map under the current sequence, sorted, and its list box.
    void ReadNotifies();
    // The map's pairs of the current sequence replaced by the notify list.
    void WriteNotifies();
    void RestartSimulation();

    USimulationMesh* m_pSimulationMesh = nullptr;
    USimulationMeshInstance* m_pSimulationInstance = nullptr;
    FName m_CurrentSequence;
    TArray<USimulationNotify*> m_Notifies;
    APawn* m_pCollisionOwner = nullptr;

    NCComboBox* m_pAnchorList = nullptr;
    NCEditBox* m_pVertexBox = nullptr;
    NCButton* m_pAnchorAddButton = nullptr;
    NCButton* m_pAnchorRemoveButton = nullptr;
    NCComboBox* m_pCollisionList = nullptr;
    NCComboBox* m_pCollisionTypeList = nullptr;
    NCEditBox* m_pBoneABox = nullptr;
    NCEditBox* m_pBoneBBox = nullptr;
    NCEditBox* m_pRadiusBox = nullptr;
    NCCheckBox* m_pSphereACheck = nullptr;
    NCCheckBox* m_pSphereBCheck = nullptr;
    NCButton* m_pCollisionAddButton = nullptr;
    NCButton* m_pCollisionRemoveButton = nullptr;
    NCButton* m_pCollisionUpdateButton = nullptr;
    NCComboBox* m_pNotifyList = nullptr;
    NCEditBox* m_pFrameBox = nullptr;
    NCEditBox* m_pStiffnessBox = nullptr;
    NCCheckBox* m_pTerrainCollisionCheck = nullptr;
    NCEditBox* m_pCoefficientBox = nullptr;
    NCEditBox* m_pForceBoxes[3] = {};
    NCCheckBox* m_pUseForceCheck = nullptr;
    NCButton* m_pNotifyAddButton = nullptr;
    NCButton* m_pNotifyRemoveButton = nullptr;
    NCButton* m_pNotifyUpdateButton = nullptr;
    NCButton* m_pLoadButton = nullptr;
    NCButton* m_pResetButton = nullptr;
    NCButton* m_pPackageSaveButton = nullptr;
};
