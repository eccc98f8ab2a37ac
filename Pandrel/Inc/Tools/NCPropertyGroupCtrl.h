// NCPropertyGroupCtrl: one group row of the UI editor's property grid. A 17-pixel header (expand
// button, the group's name, and on the right a check box, option button, add button or close
// button by the group's type) above one item row per item and then one group row per child
// group, indented by 7 pixels. Rows expand and collapse and resize their ancestors, select their
// group, add and close instances of repeated groups, read a window's values, and pass their
// children's notifications (0x501) up to the controller.
#pragma once

#include "Window/NCWnd.h"

class NCButton;
class NCCheckBox;
class NCPropertyGroup;
class NCPropertyItem;
class NCPropertyItemCtrl;
class NCRadioButton;
class UTexture;
class XMLUIData;

class PANDREL_API NCPropertyGroupCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCPropertyGroupCtrl, NControl)

public:
    // Control ids of the grid's rows and the code of a size report.
    static constexpr INT RootGroupID = 0x6A7B8F;
    static constexpr INT SizeChangedCode = 0x3A4B5D;
    static constexpr INT ItemRowID = 0x3A4B5E;
    static constexpr INT GroupRowID = 0x3A4B5F;
    // The header's buttons.
    static constexpr INT CloseButtonID = 0xF1F1;
    static constexpr INT ExpandButtonID = 0xF2F2;
    static constexpr INT AddButtonID = 0xF3F3;
    static constexpr INT CheckBoxID = 0xF4F4;
    static constexpr INT OptionButtonID = 0xF5F5;
    static constexpr INT HeaderHeight = 17;
    static constexpr INT ChildIndent = 7;
    static constexpr DWORD LineColor = 0xFF3C3C64;

    NCPropertyGroupCtrl();

    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Unregisters and destroys every item row and child group row.
    void Clear() override;
    INT OnDestroy() override;
    // Destroys the rows queued for deletion.
    void Tick(FLOAT Delta) override;
    INT OnPaint(NCGDevice* Device) override;
    // The header's texture and buttons, and the tick.
    INT OnCreate() override;

    virtual INT OnBtnCloseClick();
    virtual INT OnBtnExpandClick();
    virtual INT OnBtnAddGroupClick();
    virtual INT OnChkSelectClick();
    virtual INT OnOptSelectClick();
    virtual INT OnPropertySizeChanged();
    virtual INT OnPropertyItemChanged(LPARAM Row);

    // Rebuilds the row for the group (not owned); null leaves it empty.
    void SetPropertyGroup(NCPropertyGroup* Group);
    NCPropertyGroup* GetPropertyGroup() const { return m_pGroup; }
    NCPropertyGroupCtrl* AddPropertyGroupCtrl(NCPropertyGroup* Group);
    NCPropertyItemCtrl* AddPropertyItemCtrl(NCPropertyItem* Item);
    void UnRegisterPropertyCtrl(NCWnd* Row);
    // A row for a new instance of the group's repeated child type, collapsed; null without one.
    NCPropertyGroupCtrl* AddMultipleTypeGroupCtrl();
    // Queues this row on its parent row for deletion at the parent's next tick; refused for a
    // row without a group or type, outside a group row, or the last instance of a required
    // repeated group.
    UBOOL DeleteMe();
    void AddDeleteGroupCtrlByNextTime(NCPropertyGroupCtrl* Row);
    // Takes the child row out (unregistered) and deletes its group; the caller destroys the row.
    void DeletePropertyGroupCtrl(NCPropertyGroupCtrl* Row);
    UBOOL GetSelect() const;
    void SetSelect(UBOOL bSelect);
    UBOOL GetExpandState() const { return m_bExpanded; }
    void SetExpandState(UBOOL bExpanded);
    // Expands every required child group, down the tree.
    void InitExpandState();
    // Shows or hides every item row and every child group row. A row whose hidden flag is set
    // (the controller's SetGroupVisible) is shown too, and still neither drawn nor stacked.
    void ShowHideChildGroupCtrl(UBOOL bShow);
    // 17 collapsed; expanded, 17 per item row plus the heights of the visible child group rows.
    INT GetGroupCtrlHeight();
    // Sets the heights of this row and its group-row ancestors and reports the change upward.
    void UpdateHeight();
    // Stacks the item rows and the visible child group rows; nothing for a row that is not visible.
    void ArrangeGroupCtrlAnchor();
    const TArray<NCPropertyGroupCtrl*>& GetChildPropertyGroupCtrlList() const { return m_ChildRows; }
    const TArray<NCPropertyItemCtrl*>& GetPropertyItemCtrlList() const { return m_ItemRows; }
    // Reads the window's values into the rows; with bRebuildMultiple the rows of repeated
    // groups are made again from the instances the window has.
    void GetControlValue(XMLUIData* Definition, NCWnd* Window, UBOOL bRebuildMultiple);
    // Empties every editor and selection; rows of repeated groups go.
    void ClearValue();

    NCButton* GetCloseButton() const { return m_pCloseButton; }
    NCButton* GetExpandButton() const { return m_pExpandButton; }
    NCButton* GetAddButton() const { return m_pAddButton; }
    NCCheckBox* GetCheckBox() const { return m_pCheckBox; }
    NCRadioButton* GetOptionButton() const { return m_pOptionButton; }

private:
    // Registers a header button or box at (X, Y), 15 by 15.
    void RegisterHeaderControl(NControl* Control, INT ID, INT X, INT Y, DWORD Style);
    // Destroys a child row (or queued row) that is no longer in the lists.
    void DestroyRow(NCWnd* Row);

    NCPropertyGroup* m_pGroup = nullptr;
    TArray<NCPropertyGroupCtrl*> m_ChildRows;
    TArray<NCPropertyItemCtrl*> m_ItemRows;
    TArray<NCPropertyGroupCtrl*> m_RowsToDelete;
    UTexture* m_pHeaderTexture = nullptr;
    NCButton* m_pCloseButton = nullptr;
    NCButton* m_pExpandButton = nullptr;
    NCButton* m_pAddButton = nullptr;
    NCCheckBox* m_pCheckBox = nullptr;
    NCRadioButton* m_pOptionButton = nullptr;
    UBOOL m_bExpanded = 0;
};
