// NCPropertyItemCtrl: one item row of the UI editor's property grid: the attribute's name on the
// left and, 150 pixels wide on the right, a combo box (booleans and enumerations) or an edit box
// (integers and other strings). The setters fill the editor without reporting; a finished edit
// of the user (Enter, loss of focus, a combo box choice) is reported to the group row.
#pragma once

#include "Window/NCWnd.h"

class NCComboEditBox;
class NCEditBox;
class NCPropertyItem;

class PANDREL_API NCPropertyItemCtrl : public NControl
{
    DECLARE_SCRIPT_CLASS(NCPropertyItemCtrl, NControl)

public:
    static constexpr INT EditBoxID = 0x2A2B3F;
    static constexpr INT ComboBoxID = 0x2A2B4F;
    static constexpr INT EditorWidth = 150;
    static constexpr INT RowHeight = 17;
    static constexpr INT IntegerLimit = 9;
    static constexpr INT StringLimit = 128;
    static constexpr DWORD LabelColor = 0xFFC8C8C8;

    NCPropertyItemCtrl();

    // The editor's notifications: 0x501 from the edit box or the combo box.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // Unregisters and destroys the editor.
    void Clear() override;
    INT OnDestroy() override;
    // The label: the short name, "*" before it for a required item.
    INT OnPaint(NCGDevice* Device) override;

    // Any choice of the combo box reports the row to the group row.
    virtual INT OnChangeComboBox(LPARAM Value);
    // Enter (0 and 1) and loss of focus (10) report the row; other notifications nothing.
    virtual INT OnChangeEditBox(LPARAM Value);

    // Makes the row's editor for the item (not owned); null leaves the row without one.
    void SetPropertyItem(NCPropertyItem* Item);
    NCPropertyItem* GetPropertyItem() const { return m_pItem; }
    // The editor's value for an item of the getter's type; empty, 0 or false otherwise.
    FString GetCurrentStringValue();
    INT GetCurrentIntegerValue();
    UBOOL GetCurrentBooleanValue();
    // Into the editor and the item, for an item of the setter's type; no report.
    void SetStringValue(const FString& Text);
    void SetIntegerValue(INT Value);
    void SetBooleanValue(UBOOL bValue);
    // Empties the editor and the item's value.
    void ClearValue();

    NCComboEditBox* GetComboBox() const { return m_pComboBox; }
    NCEditBox* GetEditBox() const { return m_pEditBox; }

private:
    // The combo box's entry for the text (FindItem), else the empty entry 0.
    void SelectComboEntry(const FString& Text);

    NCPropertyItem* m_pItem = nullptr;
    NCComboEditBox* m_pComboBox = nullptr;
    NCEditBox* m_pEditBox = nullptr;
};
