// NCNpcView_CharacterSelectWnd: the character panel of the NPC viewer. It lists the NPCs of the
// game data (filtered by the category of their mesh, searchable by id or text), shows the names
// of the selected NPC, turns the player's character into it or into a plain pawn of a mesh,
// plays its animations and tunes its speed, animation rate, collision, scale, state and effect
// scale, and places NPCs around the player and keeps them in the arrangement file
// (NCLoadNPCFromINISetting).
#pragma once

#include "Tools/NCLoadNPCFromINISetting.h"
#include "Window/NCWnd.h"

class APawn;
class NCButton;
class NCCheckBox;
class NCComboBox;
class NCEditBox;
class NCNpcView_CharacterSelect_List;
class NCNpcViewerWnd;
class NCTextBox;
class UTexture;
struct FQvNpcData;

class PANDREL_API NCNpcView_CharacterSelectWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCNpcView_CharacterSelectWnd, NCWnd)

public:
    // The edit boxes, buttons and check boxes of the panel.
    enum EPanelBox : INT
    {
        BOX_MeshName,
        BOX_Texture1,
        BOX_Texture2,
        BOX_Texture3,
        BOX_Texture4,
        BOX_MeshSpawnHeight,
        BOX_MeshSpawnRadius,
        BOX_Search,
        BOX_AnimRate,
        BOX_Speed,
        BOX_CollisionRadius,
        BOX_CollisionHeight,
        BOX_Scale,
        BOX_PawnState,
        BOX_EffectFactor,
        BOX_EffectX,
        BOX_EffectY,
        BOX_EffectZ,
        BOX_Count
    };
    enum EPanelButton : INT
    {
        BTN_Search,
        BTN_ShowAll,
        BTN_Spawn,
        BTN_Save,
        BTN_Load,
        BTN_MeshSpawn,
        BTN_Apply,
        BTN_EffectApply,
        BTN_Count
    };
    enum EPanelCheck : INT
    {
        CHK_Mesh,
        CHK_Class,
        CHK_Monster,
        CHK_Npc,
        CHK_Pc,
        CHK_Etc,
        CHK_Count
    };
    // Control ids (the notifications the panel dispatches).
    static constexpr INT AniComboID = 7941;
    static constexpr INT MeshCheckID = 251;
    static constexpr INT ClassCheckID = 257;
    static constexpr INT SearchBoxID = 244;
    static constexpr INT SearchButtonID = 245;
    static constexpr INT ShowAllButtonID = 246;
    static constexpr INT AnimRateBoxID = 247;
    static constexpr INT SpeedBoxID = 248;
    static constexpr INT ApplyButtonID = 249;
    static constexpr INT SpawnButtonID = 250;
    static constexpr INT SaveButtonID = 254;
    static constexpr INT LoadButtonID = 256;
    static constexpr INT MeshSpawnButtonID = 4352;
    static constexpr INT ScaleBoxID = 4353;
    static constexpr INT PawnStateBoxID = 4368;
    static constexpr INT EffectApplyButtonID = 4369;
    // The mesh-spawn boxes and the boxes that only hold text.
    static constexpr INT MeshSpawnHeightBoxID = 259;
    static constexpr INT MeshSpawnRadiusBoxID = 260;
    // Boxes that would share their ids with buttons or other boxes get ids of their own, so that
    // their notifications reach no button's handler: the mesh and texture boxes none, the
    // collision boxes the apply of the other value boxes.
    static constexpr INT MeshNameBoxID = 4354;
    static constexpr INT FirstTextureBoxID = 4355;
    static constexpr INT CollisionHeightBoxID = 4359;
    static constexpr INT CollisionRadiusBoxID = 4360;
    static constexpr INT InfoLineCount = 5;
    static constexpr INT InfoLineLength = 256;
    static constexpr const TCHAR* MeshSpawnPawnClass = TEXT("QuorvaneWarrior.QuorvanePawn");

    // Animation rate 1, speed 0, empty info lines.
    NCNpcView_CharacterSelectWnd();

    INT OnCreate() override;
    // Tells the NPC viewer window that the panel goes.
    INT OnDestroy() override;
    INT OnPaint(NCGDevice* Device) override;
    // After the window's own handling, the controls' notifications (0x501) go to their handlers.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;

    // The handlers; each reports the message as handled (1).
    // Turns the player into a plain pawn of the mesh named in the mesh box.
    virtual INT OnMeshSpawnBtnClick();
    // The list of the NPCs whose label (mesh name with "Mesh") holds the search text, up to and
    // ending with the NPC whose id it is; nothing for an empty text.
    virtual INT OnSearchBtnClick();
    // The list of every NPC of the shown categories.
    virtual INT OnShowAllBtnClick();
    // The value boxes' values on the player's pawn.
    virtual INT OnApplyBtnClick();
    // "Mesh" and "Class" exclude each other; the rows follow.
    virtual INT OnMeshCheckBox();
    // Places the selected NPC where the player stands.
    virtual INT OnSpawnBtnClick();
    virtual INT OnSaveNpcSettingBtnClick();
    virtual INT OnLoadNpcSettingBtnClick();
    virtual INT OnClassCheckBox();
    // Enter (1) searches.
    virtual INT OnSearchEditBox(INT Value);
    // Enter (1) applies.
    virtual INT OnApplyEditBox(INT Value);
    // Plays the combo's animation of that row on the player's pawn.
    INT OnAniNameCombo(INT Row);
    // The effect-scale boxes' factor and vector on the player's pawn.
    INT OnEffectScaleApplyBtnClick();

    // The list's own operations: the selected row's names into the info lines, and the player
    // turned into the selected row's NPC.
    void ShowSelectedRowInfo();
    void BecomeSelectedNpc();

    // Fills the list with every NPC of the game data that has a mesh and whose category is
    // shown (with bSkipUnnamed, not those whose class is the none-name either).
    void FillList(UBOOL bSkipUnnamed);
    // Whether the check boxes show an NPC of that mesh.
    UBOOL CheckNpcCategory(const FString& MeshName) const;
    // "[%5d] %s" of the NPC's id and display name.
    static FString GetNpcLabel(INT NpcID);
    // The text of an NPC's row: the mesh name with "Mesh" on, else the class name with "Class" on,
    // else the label.
    static FString GetRowText(INT NpcID, const FQvNpcData& Npc, UBOOL bMesh, UBOOL bClass);

    NCNpcView_CharacterSelect_List* GetList() const { return m_pList; }
    NCComboBox* GetAniCombo() const { return m_pAniCombo; }
    NCEditBox* GetBox(EPanelBox Box) const { return m_pBoxes[Box]; }
    NCButton* GetButton(EPanelButton Button) const { return m_pButtons[Button]; }
    NCCheckBox* GetCheck(EPanelCheck Check) const { return m_pChecks[Check]; }
    const FString& GetInfoLine(INT Line) const { return m_InfoLines[Line]; }
    FLOAT GetAnimRate() const { return m_fAnimRate; }
    INT GetSpeed() const { return m_nSpeed; }
    NCLoadNPCFromINISetting& GetNpcSetting() { return m_NpcSetting; }
    // The NPC viewer window that made the panel, told when the panel goes; null for none.
    void SetOwnerViewer(NCNpcViewerWnd* Viewer) { m_pOwnerViewer = Viewer; }

private:
    // The controls' makers: a registered child at the place (null when refused).
    NCEditBox* AddEditBox(INT ID, INT X, INT Y, INT Width, INT Height);
    NCButton* AddButton(INT ID, INT X, INT Y, INT Width, INT Height, const TCHAR* Normal, const TCHAR* Pushed);
    NCCheckBox* AddCheckBox(INT ID, const TCHAR* Caption, UBOOL bChecked, INT X, INT Y, INT Width, INT Height);
    NCTextBox* AddStaticText(const TCHAR* Text, INT X, INT Y, INT Width, INT Height);
    // The text of a box; empty without the box.
    FString GetBoxText(EPanelBox Box) const;
    void SetBoxText(EPanelBox Box, const FString& Text);
    UBOOL IsChecked(EPanelCheck Check) const;
    // The speed and animation rate boxes from the pawn, and the animation combo from the
    // player's mesh.
    void FillSpeedAndRate(const APawn& Pawn);
    void FillAnimations();

    NCTextBox* m_pEffectTexts[4] = {};
    NCLoadNPCFromINISetting m_NpcSetting;
    NCNpcView_CharacterSelect_List* m_pList = nullptr;
    NCComboBox* m_pAniCombo = nullptr;
    NCEditBox* m_pBoxes[BOX_Count] = {};
    NCButton* m_pButtons[BTN_Count] = {};
    NCCheckBox* m_pChecks[CHK_Count] = {};
    UTexture* m_pTitleTexture = nullptr;
    UTexture* m_pBackTexture = nullptr;
    FLOAT m_fAnimRate = 1.f;
    INT m_nSpeed = 0;
    FString m_InfoLines[InfoLineCount];
    NCNpcViewerWnd* m_pOwnerViewer = nullptr;
};
