// NCPawnViewerWnd: the pawn viewer, a developer tool window that turns the player's own character
// into any character kind, dresses it and plays its animations. It holds the roster of character
// records that its child windows work on, creates the character selection window, the six tool
// pages and the eight item tabs (each a grid and a text pane), keeps the item panes filled from the
// game data, saves and loads the dressed character in ".\Qv.ini" (section "QvPawnViewer"), and
// acts on the world around the player (map, time of day, camera, attacks, copies).
#pragma once

#include "UserRecord.h"
#include "Window/NCWnd.h"

class NCButton;
class NCCheckBox;
class NCColorSelectionCtrl;
class NCComboBox;
class NCEditBox;
class NCItemInfo;
class NCPawnView_CharacterSelectWnd;
class NCPawnView_InvenItemWnd;
class NCPawnView_InvenTextWnd;
class NCTabControl;
class UTexture;
struct FQvItemDataBase;

class PANDREL_API NCPawnViewerWnd : public NCWnd
{
    DECLARE_SCRIPT_CLASS(NCPawnViewerWnd, NCWnd)

public:
    static constexpr INT RosterSize = 82;
    static constexpr INT ItemTabCount = 8;
    // The tab that shows the results of a search.
    static constexpr INT SearchTab = 7;
    static constexpr INT ToolPageCount = 6;
    static constexpr INT HandKindCount = 15;
    static constexpr INT NameLength = 256;
    // The section and file the dressed character is kept in.
    static constexpr const TCHAR* IniSection = TEXT("QvPawnViewer");
    static constexpr const TCHAR* IniFile = TEXT(".\\Qv.ini");

    // The controls' ids (the notifications 0x501 carry them).
    enum EControlID : INT
    {
        ID_CloseButton = 243,
        ID_GraphicViewCheck = 244,
        ID_FindButton = 258,
        ID_ReloadItemButton = 259,
        ID_HandKindCombo = 276,
        ID_EquipWeaponButton = 277,
        ID_FindEdit = 278,
        ID_DuplicateButton = 279,
        ID_AttackModeButton = 280,
        ID_TeleportButton = 281,
        ID_MapXEdit = 282,
        ID_MapYEdit = 283,
        ID_FaceRotationCheck = 284,
        ID_TargetAttackedButton = 285,
        ID_SaveButton = 286,
        ID_LoadButton = 287,
        ID_InfiniteZoomCheck = 301,
        ID_ColorSelection = 329,
        ID_UseColorCheck = 330,
        ID_ResetButton = 352,
        ID_ItemTabControl = 0xFE001A,
        ID_ToolTabControl = 0xFE002A,
        ID_ChangeCharacterButton = 0xFE0107,
        ID_TimeStopCheck = 0xFE0108,
        ID_HourEdit = 0xFE0109,
        ID_ChangeTimeButton = 0xFE010A,
    };

    NCPawnViewerWnd();

    // Shows the character selection window, then the viewer with the current tab's item pane, and
    // lays out both tab controls.
    void ShowWindow() override;
    // Hides the character selection window, then the viewer.
    void HideWindow() override;
    // Builds the children, lifts the camera limit as the infinite-zoom box says and fills the
    // roster.
    INT OnCreate() override;
    // Forgets the character selection window, which the root window owns.
    INT OnDestroy() override;
    // The bands, the item's mesh and texture names and the map name separators.
    INT OnPaint(NCGDevice* Device) override;
    // Control notifications by id to the handlers below; other ids answer 0.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;

    // Notification handlers, each 1 (handled).
    virtual INT OnFaceRotationCheck();
    virtual INT OnCloseBtnClick();
    virtual INT OnItemTabChanged(INT Tab);
    virtual INT OnGraphicViewCheck();
    virtual INT OnFindBtnClick();
    virtual INT OnReloadItemBtnClick();
    virtual INT OnEquipWeaponTypeBtnClick();
    virtual INT OnFindEditBox(INT Notification);
    virtual INT OnTeleportEditBox(INT Notification);
    virtual INT OnDuplicateBtnClick();
    virtual INT OnAttackModeBtnClick();
    virtual INT OnTargetAttackedBtnClick();
    virtual INT OnTeleportMapBtnClick();
    virtual INT OnItemSaveBtnClick();
    virtual INT OnItemLoadBtnClick();
    virtual INT OnItemResetBtnClick();
    virtual INT OnInfiniteZoomCheck();
    virtual INT OnChangeCharacterBtnClick();
    virtual INT OnTimeStopCheck();
    virtual INT OnChangeTimeBtnClick();
    virtual INT OnColorVariationColorSelected(DWORD Color);
    virtual INT OnColorVariationUseSelectedColor();

    // Empties the roster's records (each takes its class types from GPawnClassType) and fills the
    // character selection window's name list.
    void AddAllCharacter();
    // The start-up load: spawns the saved character ("LoadItem" set, "Race") or record 0, and
    // with "LoadItem" dresses it as saved.
    void InitCharacter();
    // Once per load cycle: every item of the game data into its tab (a nameless one as an empty
    // item).
    void AddAllItem();
    // Adds the item to the tab's grid and, when the grid takes it, a row to the tab's text pane.
    // Tabs above 7 add nothing. Always 1.
    INT AddItem(UINT Tab, const NCItemInfo& Info);
    // The mesh and texture names of the item, for the mesh type of the record's row.
    void SetItemInfo(INT ClassID, INT RosterIndex);
    // Spawns a dressed copy of the name list's selected character beside the player.
    void DuplicatePawn();
    void HideAllItemPanes();
    // The item-window record of a game-data item, with the no-image icon when its own icon does
    // not load; 0 (Out untouched) for an item without a name.
    static UBOOL MakeItemInfo(INT ClassID, const FQvItemDataBase& Item, NCItemInfo& Out);
    // The item tab (0 to 6) of an item; a weapon is also remembered as the first of its hand kind.
    INT GetItemTabIndex(INT ClassID, const FQvItemDataBase& Item);

    // The roster's record at the index; null outside 0 to RosterSize - 1.
    User* GetRosterRecord(INT RosterIndex);
    // The character selection window, which keeps the selected roster index.
    NCPawnView_CharacterSelectWnd* GetCharacterSelectWnd() const;
    // The record of the selected roster index; null while none is selected.
    User* GetSelectedRecord();
    INT GetCurrentTab() const { return m_nCurrentTab; }
    UBOOL IsItemsLoaded() const { return m_bItemsLoaded; }
    INT GetFirstWeapon(INT HandKind) const
    {
        return HandKind >= 0 && HandKind < HandKindCount ? m_FirstWeapons[HandKind] : -1;
    }
    NCPawnView_InvenItemWnd* GetItemGrid(INT Tab) const;
    NCPawnView_InvenTextWnd* GetItemTextPane(INT Tab) const;
    NCWnd* GetToolPage(INT Index) const;
    const TCHAR* GetMeshNameText() const { return m_MeshName; }
    const TCHAR* GetTexNameText(INT Index) const { return m_TexNames[Index & 1]; }
    NCEditBox* GetSearchEdit() const { return m_pSearchEdit; }
    NCEditBox* GetMapXEdit() const { return m_pMapXEdit; }
    NCEditBox* GetMapYEdit() const { return m_pMapYEdit; }
    NCEditBox* GetHourEdit() const { return m_pHourEdit; }
    NCCheckBox* GetGraphicViewCheck() const { return m_pGraphicViewCheck; }
    NCCheckBox* GetFaceRotationCheck() const { return m_pFaceRotationCheck; }
    NCCheckBox* GetInfiniteZoomCheck() const { return m_pInfiniteZoomCheck; }
    NCCheckBox* GetTimeStopCheck() const { return m_pTimeStopCheck; }
    NCCheckBox* GetUseColorCheck() const { return m_pUseColorCheck; }
    NCComboBox* GetHandKindCombo() const { return m_pHandKindCombo; }
    NCTabControl* GetItemTabControl() const { return m_pItemTabs; }
    NCTabControl* GetToolTabControl() const { return m_pToolTabs; }

    // The process's first map change opens the map by name even in the seamless world; a test
    // may start over.
    static void ResetFirstMapChange();

private:
    // Shows the current tab's grid or text pane, as the graphic-view box says.
    void ShowCurrentItemPane();
    // The button with the small-button textures, registered with flag 2; null when refused.
    NCButton* AddButton(INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, const FString& Caption);
    NCButton* AddButton(INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, INT SystemStringID);
    NCCheckBox* AddCheckBox(INT ControlID, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height, const TCHAR* Caption,
                            UBOOL bChecked);
    NCEditBox* AddEditBox(INT ControlID, INT EditType, FLOAT X, FLOAT Y, FLOAT Width, FLOAT Height);
    // Registers the child with the style; deletes it and answers 0 when refused.
    UBOOL RegisterControl(NCWindowBase* Child, DWORD Style);
    void CreateToolPages();
    void CreateItemPanes();
    // The nine equipment keys read into the record; those missing leave their slot alone.
    void ReadEquipment(User& Record) const;
    // The record put on the player's pawn and dressed.
    void ApplyRecord(User& Record);
    // Clears the tab's grid and text pane.
    void ClearItemPane(INT Tab);

    TCHAR m_MeshName[NameLength] = {};
    TCHAR m_TexNames[2][NameLength] = {};
    NCPawnView_InvenItemWnd* m_pItemGrids[ItemTabCount] = {};
    NCPawnView_InvenTextWnd* m_pItemTexts[ItemTabCount] = {};
    NCPawnView_CharacterSelectWnd* m_pCharacterSelectWnd = nullptr;
    NCWnd* m_pToolPages[ToolPageCount] = {};
    UTexture* m_pBandA = nullptr;
    UTexture* m_pBandB = nullptr;
    NCEditBox* m_pSearchEdit = nullptr;
    NCEditBox* m_pMapXEdit = nullptr;
    NCEditBox* m_pMapYEdit = nullptr;
    NCEditBox* m_pHourEdit = nullptr;
    NCTabControl* m_pItemTabs = nullptr;
    NCTabControl* m_pToolTabs = nullptr;
    NCCheckBox* m_pGraphicViewCheck = nullptr;
    NCCheckBox* m_pFaceRotationCheck = nullptr;
    NCCheckBox* m_pInfiniteZoomCheck = nullptr;
    NCCheckBox* m_pTimeStopCheck = nullptr;
    NCCheckBox* m_pUseColorCheck = nullptr;
    NCColorSelectionCtrl* m_pColorSelection = nullptr;
    // The roster's records, made with the window.
    TArray<User> m_Roster;
    INT m_nCurrentTab = 0;
    INT m_bItemsLoaded = 0;
    NCComboBox* m_pHandKindCombo = nullptr;
    NCButton* m_pEquipWeaponButton = nullptr;
    INT m_FirstWeapons[HandKindCount] = {};
};
