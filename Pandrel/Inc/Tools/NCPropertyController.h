// NCPropertyController: the property grid of the UI editor. Given a target window and its control
// type, it builds rows from the UI schema's complex type of that type (group rows for elements,
// item rows for attributes), fills them with the target's current values, and writes a value the
// user changes into the target through the editor's undo history, telling the scripts which
// property changed (UI event 2940). Its height follows its rows; the scripts hear of each change
// (OnPropertyControllerResize). Rows are named for the scripts by dotted paths of short names
// below the root group.
#pragma once

#include "Window/NCWnd.h"

#include <array>

class NCPropertyGroup;
class NCPropertyGroupCtrl;
class NCPropertyItemCtrl;
class XMLSchemaComplexType;
class XMLUIData;

class PANDREL_API NCPropertyController : public NControl
{
    DECLARE_SCRIPT_CLASS(NCPropertyController, NControl)

public:
    // Control types 0 to 42 have a slot in the complex type cache.
    static constexpr INT MaxControlType = 42;
    static constexpr INT RootRowHeight = 17;

    NCPropertyController();

    // Change reports of the root row (0x501 with its id) and size reports (0x501 with the code).
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override;
    // No type or target; the root group emptied and the root row hidden and emptied; the height
    // follows. The accessor and the cache stay.
    void Clear() override;
    INT OnDestroy() override;
    // The root group and the hidden root row, expanded.
    INT OnCreate() override;
    // The UPropertyControllerHandle of a named controller, bound to it.
    void CreateScriptHandle() override;

    // A reporting item row writes its value into the target and raises UI event 2940; a group
    // row removes its element from the target.
    virtual INT OnPropertyItemChanged(LPARAM Row);
    virtual INT OnPropertySizeChanged();

    // Shows the properties of the window, of that control type (0 to 42).
    void SetProperty(INT ControlType, NCWnd* Target);
    INT GetPropertyHeight();
    void ClearValue();
    void UpdatePropertyGroup(const FString& GroupPath);
    INT GetGroupCtrlType(const FString& GroupPath);
    void SetGroupCheck(const FString& GroupPath, UBOOL bCheck);
    UBOOL GetGroupCheck(const FString& GroupPath);
    // Only a repeated group's row goes (at its parent's next tick); the target is not changed.
    void DeleteGroup(const FString& GroupPath);
    // A new instance of the root group's repeated child type: its short name; empty for none.
    FString AddGroup();
    void SetGroupExpandState(const FString& GroupPath, UBOOL bExpanded);
    // Sets the row's hidden flag to the negation (the row leaves or rejoins painting, the pointer
    // and the stacking) and re-stacks the rows; the heights wait for the next update.
    void SetGroupVisible(const FString& GroupPath, UBOOL bVisible);
    INT GetItemType(const FString& ItemPath);
    // Into the row's editor and item only: no report, no undo step, nothing written.
    void SetItemStringValue(const FString& ItemPath, const FString& Value);
    void SetItemIntegerValue(const FString& ItemPath, INT Value);
    void SetItemBooleanValue(const FString& ItemPath, UBOOL bValue);
    FString GetItemStringValue(const FString& ItemPath);
    INT GetItemIntegerValue(const FString& ItemPath);
    UBOOL GetItemBooleanValue(const FString& ItemPath);

    // The row a path names; "" names the root row.
    NCPropertyGroupCtrl* FindPropertyGroupCtrl(const FString& GroupPath);
    NCPropertyItemCtrl* FindPropertyItemCtrl(const FString& ItemPath);
    void UpdatePropertyItem(NCPropertyItemCtrl* Row);
    void UpdatePropertyGroup(NCPropertyGroupCtrl* Row);
    void DeletePropertyGroup(NCPropertyGroupCtrl* Row);
    // The controller's height becomes the root row's; the script hears of it.
    void UpdateHeight();

    XMLUIData* GetXMLUIData() const { return m_pAccessor; }
    // Deletes the previous accessor.
    void SetXMLUIData(XMLUIData* Accessor);
    NCWnd* GetTargetWindow() const { return m_pTargetWnd; }
    void SetTargetWindow(NCWnd* Target) { m_pTargetWnd = Target; }
    INT GetCurrentControlType() const { return m_nCurrentControlType; }
    void SetCurrentControlType(INT ControlType) { m_nCurrentControlType = ControlType; }
    NCPropertyGroup* GetRootGroup() const { return m_pRootGroup; }
    NCPropertyGroupCtrl* GetRootGroupCtrl() const { return m_pRootGroupCtrl; }

    // The schema's complex type of the control type's element, read from the interface folder's
    // "Schema.xsd"; a new tree for the caller, or null.
    static XMLSchemaComplexType* LoadComplexType(INT ControlType);

private:

    INT m_nCurrentControlType = 0;
    NCPropertyGroup* m_pRootGroup = nullptr;
    NCPropertyGroupCtrl* m_pRootGroupCtrl = nullptr;
    NCWnd* m_pTargetWnd = nullptr;
    XMLUIData* m_pAccessor = nullptr;
    std::array<XMLSchemaComplexType*, MaxControlType + 1> m_ComplexTypes{};
};
