// NCPropertyController: the UI editor's property grid: building its rows for a target window,
// the script operations by path, and the write of a changed value into the target.
#include "Tools/NCPropertyController.h"

#include "Binding/UIScript.h"
#include "Elements/XMLUIData.h"
#include "Handles/UPropertyControllerHandle.h"
#include "Loader/XMLDataManager.h"
#include "Loader/XMLSchemaCollection.h"
#include "Loader/XMLUIManager.h"
#include "Tools/NCPropertyGroup.h"
#include "Tools/NCPropertyGroupCtrl.h"
#include "Tools/NCPropertyItemCtrl.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/NCParam.h"
#include "Window/NWndUtil.h"
#include "Window/UIEvent.h"
#include "Window/UIEventIDs.h"
#include "Window/WindowMessages.h"

// Shows the schema properties of one target window as rows, and carries values between those rows
// and the window. SetProperty fills the group tree from a cached schema type, hands the tree to
// the root row and has the row read the target through m_pAccessor. The script calls look a row up
// by its dotted path and act on it. Edits come back as WM_NC_NOTIFY messages in DispatchWndMsg,
// which leads to a queued task for a changed value, a group deletion in the target, or a new grid
// height. OnCreate has to run first, since the root row and the group tree are made there.
IMPLEMENT_SCRIPT_CLASS(NCPropertyController)

namespace
{
// An empty path gives an empty list, so callers can test Num() == 0 for it; "Font.Size" gives two
// parts.
TArray<FString> PropertyControllerSplit(const FString& Path)
{
    TArray<FString> Parts;
    if (Path.Len() > 0)
        Path.ParseIntoArray(TEXT("."), &Parts);
    return Parts;
}
}

NCPropertyController::NCPropertyController() = default;

// The caller owns the result: SetProperty keeps it in m_ComplexTypes and OnDestroy deletes it. The
// collection itself is a local that ends with this call, while the type is used for as long as the
// grid lives. Null means that the control type has no element name, that neither schema file
// loaded, or that the lookup gave nothing.
XMLSchemaComplexType* NCPropertyController::LoadComplexType(INT ControlType)
{
    guard(NCPropertyController::LoadComplexType);
    const FString ElementName = XMLUIManager::GetXMLControlString(ControlType);
    if (ElementName.Len() == 0)
        return nullptr;
    // The schema of the interface folder, else of the current folder, as the editor's documents use.
    XMLSchemaCollection Schema;
    if (!Schema.Load(FString::Printf(TEXT("%s\\Schema.xsd"), *NWndUtil::GetInterfaceDir())) && !Schema.Load(TEXT("Schema.xsd")))
    {
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("NCPropertyController:no Schema.xsd to show the properties of %s with"),
                                              *ElementName);
        return nullptr;
    }
    return Schema.GetComplexType(ElementName);
    unguard;
}

// Returns 1 even when the root row cannot be registered. m_pRootGroupCtrl then keeps its old value
// while the group tree exists, so the other methods test the row pointer before they use it.
INT NCPropertyController::OnCreate()
{
    guard(NCPropertyController::OnCreate);
    NControl::OnCreate();
    m_pRootGroup = new NCPropertyGroup;
    NCPropertyGroupCtrl* Root = new NCPropertyGroupCtrl;
    // DispatchWndMsg compares wParam with this same ID, so a notification sent under it is taken
    // as a change of an item or group.
    Root->SetControlID(NCPropertyGroupCtrl::RootGroupID);
    Root->SetPosition(0.f, 0.f, m_fWidth, static_cast<FLOAT>(RootRowHeight));
    // A row that was not registered has no parent to destroy it, so it is deleted here.
    if (!RegisterChildWindow(Root, 0))
    {
        delete Root;
        return 1;
    }
    // The row takes the grid's width and keeps its own height: the grid follows the row's height
    // (UpdateHeight), never the other way round.
    Root->SetWindowSizeRel(1.f, 0.f, 0, RootRowHeight, nullptr);
    // Stored only once the row is registered, so that the member does not point at the row deleted
    // above.
    m_pRootGroupCtrl = Root;
    Root->SetExpandState(1);
    return 1;
    unguard;
}

// The group tree goes before the schema types, because its groups hold plain pointers to the
// cached types and do not own them. Each slot is set to null after its delete, so a later pass
// over the cache finds nothing to free twice.
INT NCPropertyController::OnDestroy()
{
    guard(NCPropertyController::OnDestroy);
    delete m_pRootGroup;
    m_pRootGroup = nullptr;
    for (XMLSchemaComplexType*& Type : m_ComplexTypes)
    {
        delete Type;
        Type = nullptr;
    }
    // Passing null deletes the accessor that is held.
    SetXMLUIData(nullptr);
    m_pTargetWnd = nullptr;
    // The root row goes with the other children.
    m_pRootGroupCtrl = nullptr;
    return NCWnd::OnDestroy();
    unguard;
}

void NCPropertyController::CreateScriptHandle()
{
    guard(NCPropertyController::CreateScriptHandle);
    CreateScriptHandleT<UPropertyControllerHandle>();
    unguard;
}

// Takes ownership of the accessor and deletes the one held before. Passing the pointer already
// held changes nothing; without that test the object would be deleted and then kept.
void NCPropertyController::SetXMLUIData(XMLUIData* Accessor)
{
    if (m_pAccessor != Accessor)
        delete m_pAccessor;
    m_pAccessor = Accessor;
}

// Empties the grid but keeps the accessor and the cached schema types. Clearing the root group
// also drops its type, which SetProperty depends on: NCPropertyGroup::SetComplexType does nothing
// on a group that already has one.
void NCPropertyController::Clear()
{
    guard(NCPropertyController::Clear);
    m_nCurrentControlType = 0;
    m_pTargetWnd = nullptr;
    if (m_pRootGroup)
        m_pRootGroup->Clear();
    if (m_pRootGroupCtrl)
    {
        m_pRootGroupCtrl->HideWindow();
        m_pRootGroupCtrl->Clear();
    }
    UpdateHeight();
    unguard;
}

// When the control type is the one already shown, the rows stay and only their values are cleared
// and read again. Another type rebuilds the tree and its rows. A null target or a type outside 0
// to MaxControlType leaves the grid as it was.
void NCPropertyController::SetProperty(INT ControlType, NCWnd* Target)
{
    guard(NCPropertyController::SetProperty);
    if (!m_pRootGroup || !m_pRootGroupCtrl || !Target)
        return;
    // The cache has a slot for each control type; others have no rows to show.
    if (ControlType < 0 || ControlType > MaxControlType)
        return;
    const FString ElementName = XMLUIManager::GetXMLControlString(ControlType);
    if (ControlType == m_nCurrentControlType)
    {
        m_pRootGroupCtrl->ClearValue();
        m_pTargetWnd = Target;
    }
    else
    {
        Clear();
        // These two are set after Clear, which resets both of them.
        m_nCurrentControlType = ControlType;
        m_pTargetWnd = Target;
        // The schema is loaded on the first use of a control type; later calls take the type from
        // its slot.
        if (!m_ComplexTypes[ControlType])
        {
            XMLSchemaComplexType* Type = LoadComplexType(ControlType);
            if (!Type)
                return;
            m_ComplexTypes[ControlType] = Type;
        }
        // With an empty parent path the root's full name is the type name alone. For a type named
        // Button with an attribute width, the item's full name becomes "Button.width", and that is
        // the name the accessor is asked for.
        m_pRootGroup->SetComplexType(m_ComplexTypes[ControlType], FString());
        m_pRootGroupCtrl->SetPropertyGroup(m_pRootGroup);
        m_pRootGroupCtrl->ArrangeGroupCtrlAnchor();
        m_pRootGroupCtrl->InitExpandState();
    }
    // A new accessor is made on each call that gets this far, also for an unchanged control type,
    // and the former one is deleted by the setter.
    SetXMLUIData(XMLDataManager::CreateUIData(ElementName));
    if (m_pAccessor)
        m_pRootGroupCtrl->GetControlValue(m_pAccessor, Target, 1);
    m_pRootGroupCtrl->ShowWindow();
    UpdateHeight();
    unguard;
}

// AddWindowSize takes a difference, not a size: with rows 120 high and a grid of 90 it gets 30.
// Without a root row the height counts as 0, so the grid shrinks by all it has. The script is told
// the new height after the window has been resized.
void NCPropertyController::UpdateHeight()
{
    guard(NCPropertyController::UpdateHeight);
    const INT Height = m_pRootGroupCtrl ? m_pRootGroupCtrl->GetGroupCtrlHeight() : 0;
    AddWindowSize(0.f, static_cast<FLOAT>(Height) - m_fHeight);
    if (UUIScript* Script = GetUIScript())
        Script->eventOnPropertyControllerResize(Cast<UPropertyControllerHandle>(GetScriptHandle()), Height);
    unguard;
}

INT NCPropertyController::GetPropertyHeight()
{
    return m_pRootGroupCtrl ? m_pRootGroupCtrl->GetGroupCtrlHeight() : 0;
}

void NCPropertyController::ClearValue()
{
    if (m_pRootGroupCtrl)
        m_pRootGroupCtrl->ClearValue();
}

// The path starts below the root row, whose own name is not part of it; an empty path means the
// root row itself. Each part is compared with GetGroupName(0) of the rows on one level, and the
// first match wins. Since that name carries no instance number, a path to a repeated group leads
// to its first instance.
NCPropertyGroupCtrl* NCPropertyController::FindPropertyGroupCtrl(const FString& GroupPath)
{
    guard(NCPropertyController::FindPropertyGroupCtrl);
    if (GroupPath.Len() == 0 || !m_pRootGroupCtrl)
        return m_pRootGroupCtrl;
    const TArray<FString> Parts = PropertyControllerSplit(GroupPath);
    NCPropertyGroupCtrl* Found = nullptr;
    const TArray<NCPropertyGroupCtrl*>* Rows = &m_pRootGroupCtrl->GetChildPropertyGroupCtrlList();
    INT Matched = 0;
    // The loop also ends at a row without child rows, which may leave parts of the path unmatched.
    while (Matched < Parts.Num() && Rows->Num() > 0)
    {
        NCPropertyGroupCtrl* Next = nullptr;
        for (NCPropertyGroupCtrl* Row : *Rows)
        {
            NCPropertyGroup* Group = Row->GetPropertyGroup();
            if (Group && Group->GetGroupName(0) == Parts[Matched])
            {
                Next = Row;
                break;
            }
        }
        if (!Next)
            return nullptr;
        Found = Next;
        ++Matched;
        Rows = &Next->GetChildPropertyGroupCtrlList();
    }
    // For "A.B" where row A has no children, one part of two is matched, and the result is null
    // rather than row A.
    return Matched == Parts.Num() ? Found : nullptr;
    unguard;
}

// The last part names the item and the parts before it name the group. A path of one part is
// looked up among the items of the root row.
NCPropertyItemCtrl* NCPropertyController::FindPropertyItemCtrl(const FString& ItemPath)
{
    guard(NCPropertyController::FindPropertyItemCtrl);
    const TArray<FString> Parts = PropertyControllerSplit(ItemPath);
    if (Parts.Num() == 0)
        return nullptr;
    const FString& Name = Parts.Last();
    NCPropertyGroupCtrl* GroupRow = m_pRootGroupCtrl;
    // Cuts off the item name and the dot before it: "Font.Size" has 9 characters and "Size" has 4,
    // so Left(4) leaves "Font".
    if (Parts.Num() > 1)
        GroupRow = FindPropertyGroupCtrl(ItemPath.Left(ItemPath.Len() - Name.Len() - 1));
    if (!GroupRow)
        return nullptr;
    for (NCPropertyItemCtrl* Row : GroupRow->GetPropertyItemCtrlList())
    {
        NCPropertyItem* Item = Row->GetPropertyItem();
        if (Item && Item->GetItemName(0) == Name)
            return Row;
    }
    return nullptr;
    unguard;
}

void NCPropertyController::UpdatePropertyGroup(const FString& GroupPath)
{
    UpdatePropertyGroup(FindPropertyGroupCtrl(GroupPath));
}

// Reads the values of one row again from the target. A null row is accepted, so callers can pass
// the result of a failed search or cast directly.
void NCPropertyController::UpdatePropertyGroup(NCPropertyGroupCtrl* Row)
{
    if (Row && m_pAccessor)
        Row->GetControlValue(m_pAccessor, m_pTargetWnd, 0);
}

INT NCPropertyController::GetGroupCtrlType(const FString& GroupPath)
{
    NCPropertyGroupCtrl* Row = FindPropertyGroupCtrl(GroupPath);
    NCPropertyGroup* Group = Row ? Row->GetPropertyGroup() : nullptr;
    return Group ? Group->GetGroupType() : 0;
}

void NCPropertyController::SetGroupCheck(const FString& GroupPath, UBOOL bCheck)
{
    if (NCPropertyGroupCtrl* Row = FindPropertyGroupCtrl(GroupPath))
        Row->SetSelect(bCheck);
}

UBOOL NCPropertyController::GetGroupCheck(const FString& GroupPath)
{
    NCPropertyGroupCtrl* Row = FindPropertyGroupCtrl(GroupPath);
    return Row && Row->GetSelect();
}

// Only an instance of a repeating group can be deleted. For a group that the schema places once,
// or an unknown path, the call does nothing.
void NCPropertyController::DeleteGroup(const FString& GroupPath)
{
    NCPropertyGroupCtrl* Row = FindPropertyGroupCtrl(GroupPath);
    NCPropertyGroup* Group = Row ? Row->GetPropertyGroup() : nullptr;
    if (Group && Group->IsMultipleGroupType())
        Row->DeleteMe();
}

// The new instance goes under the root row. Its name is returned without an instance number, so it
// does not tell two instances apart; empty text means that nothing was added.
FString NCPropertyController::AddGroup()
{
    NCPropertyGroupCtrl* Row = m_pRootGroupCtrl ? m_pRootGroupCtrl->AddMultipleTypeGroupCtrl() : nullptr;
    NCPropertyGroup* Group = Row ? Row->GetPropertyGroup() : nullptr;
    return Group ? Group->GetGroupName(0) : FString();
}

void NCPropertyController::SetGroupExpandState(const FString& GroupPath, UBOOL bExpanded)
{
    if (NCPropertyGroupCtrl* Row = FindPropertyGroupCtrl(GroupPath))
        Row->SetExpandState(bExpanded);
}

void NCPropertyController::SetGroupVisible(const FString& GroupPath, UBOOL bVisible)
{
    NCPropertyGroupCtrl* Row = FindPropertyGroupCtrl(GroupPath);
    if (!Row)
        return;
    // Only the hidden flag: the row's shown state and the heights stay until the next update.
    Row->SetHidden(!bVisible);
    if (m_pRootGroupCtrl)
        m_pRootGroupCtrl->ArrangeGroupCtrlAnchor();
}

INT NCPropertyController::GetItemType(const FString& ItemPath)
{
    NCPropertyItemCtrl* Row = FindPropertyItemCtrl(ItemPath);
    NCPropertyItem* Item = Row ? Row->GetPropertyItem() : nullptr;
    return Item ? Item->GetItemType() : 0;
}

void NCPropertyController::SetItemStringValue(const FString& ItemPath, const FString& Value)
{
    if (NCPropertyItemCtrl* Row = FindPropertyItemCtrl(ItemPath))
        Row->SetStringValue(Value);
}

void NCPropertyController::SetItemIntegerValue(const FString& ItemPath, INT Value)
{
    if (NCPropertyItemCtrl* Row = FindPropertyItemCtrl(ItemPath))
        Row->SetIntegerValue(Value);
}

void NCPropertyController::SetItemBooleanValue(const FString& ItemPath, UBOOL bValue)
{
    if (NCPropertyItemCtrl* Row = FindPropertyItemCtrl(ItemPath))
        Row->SetBooleanValue(bValue);
}

// Unlike the integer and boolean getters this one does not test the item's type, so it passes on
// whatever text the row gives.
FString NCPropertyController::GetItemStringValue(const FString& ItemPath)
{
    NCPropertyItemCtrl* Row = FindPropertyItemCtrl(ItemPath);
    return Row && Row->GetPropertyItem() ? Row->GetCurrentStringValue() : FString();
}

// The type test also guards the dereference: GetItemType gives 0 for a path without a row, so this
// relies on ITEM_Integer being a value other than 0. GetItemBooleanValue relies on the same for
// ITEM_Boolean.
INT NCPropertyController::GetItemIntegerValue(const FString& ItemPath)
{
    return GetItemType(ItemPath) == NCPropertyItem::ITEM_Integer ? FindPropertyItemCtrl(ItemPath)->GetCurrentIntegerValue()
                                                                 : 0;
}

UBOOL NCPropertyController::GetItemBooleanValue(const FString& ItemPath)
{
    return GetItemType(ItemPath) == NCPropertyItem::ITEM_Boolean && FindPropertyItemCtrl(ItemPath)->GetCurrentBooleanValue();
}

// Takes the value from the row and hands it to the task manager as a change of the target, instead
// of calling the accessor's setter here. The item's full name tells the task which property is
// meant.
void NCPropertyController::UpdatePropertyItem(NCPropertyItemCtrl* Row)
{
    guard(NCPropertyController::UpdatePropertyItem);
    NCPropertyItem* Item = Row ? Row->GetPropertyItem() : nullptr;
    if (!Item || !m_pAccessor)
        return;
    // One record serves all types: Boolean and Integer use Number, String uses Text, and the other
    // field keeps its initial value.
    NUIEditorPropertyValue Value;
    switch (Item->GetItemType())
    {
    case NCPropertyItem::ITEM_Boolean:
        Value.Number = Row->GetCurrentBooleanValue();
        break;
    case NCPropertyItem::ITEM_Integer:
        Value.Number = Row->GetCurrentIntegerValue();
        break;
    case NCPropertyItem::ITEM_String:
        Value.Text = Row->GetCurrentStringValue();
        break;
    default:
        break;
    }
    NUIEditorTaskManager::GetObj()->AddTask(NUIEditorTaskManager::TASK_PropertyChanged, m_pTargetWnd, Item->GetItemName(1),
                                            Value);
    // Reads the whole group back, so the rows beside the changed one are refreshed with it. A
    // parent that is not a group row becomes null in the cast and is skipped.
    if (m_pAccessor)
        UpdatePropertyGroup(Cast<NCPropertyGroupCtrl>(Row->GetParentWnd()));
    unguard;
}

// Deletes the group's data in the target through the accessor, by full name. The row and its
// NCPropertyGroup are not touched here.
void NCPropertyController::DeletePropertyGroup(NCPropertyGroupCtrl* Row)
{
    NCPropertyGroup* Group = Row ? Row->GetPropertyGroup() : nullptr;
    if (m_pAccessor && Group)
        m_pAccessor->DeletePropertyGroup(m_pTargetWnd, Group->GetGroupName(1));
}

// The kind of window decides the meaning: an item row reports a changed value, a group row reports
// that its group is to be deleted. Null or another kind of window gives 0, which leaves the
// message unhandled.
INT NCPropertyController::OnPropertyItemChanged(LPARAM RowParam)
{
    guard(NCPropertyController::OnPropertyItemChanged);
    // The sender must have put an NCWindowBase pointer into the message, because this conversion
    // checks nothing; the casts below then find the real class.
    NCWindowBase* Window = reinterpret_cast<NCWindowBase*>(RowParam);
    if (!Window)
        return 0;
    if (NCPropertyItemCtrl* Row = Cast<NCPropertyItemCtrl>(Window))
    {
        UpdatePropertyItem(Row);
        if (NCPropertyItem* Item = Row->GetPropertyItem())
        {
            // Listeners get the full property name but not the value, and are called after
            // UpdatePropertyItem has run.
            NCParam Param;
            Param.AddParam(TEXT("PropertyName"), Item->GetItemName(1));
            ExecuteUIEvent(EditorPropertyItemChangedEvent, Param.GetText());
        }
        return 1;
    }
    if (NCPropertyGroupCtrl* Row = Cast<NCPropertyGroupCtrl>(Window))
    {
        DeletePropertyGroup(Row);
        return 1;
    }
    return 0;
    unguard;
}

INT NCPropertyController::OnPropertySizeChanged()
{
    UpdateHeight();
    return 1;
}

// The base class goes first, and a message it handles does not reach the grid. The two codes share
// wParam, so RootGroupID and SizeChangedCode must stay different, or size messages would be read
// as item changes.
INT NCPropertyController::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPropertyController::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    if (wParam == static_cast<WPARAM>(NCPropertyGroupCtrl::RootGroupID))
        return OnPropertyItemChanged(lParam) ? 1 : 0;
    if (wParam == static_cast<WPARAM>(NCPropertyGroupCtrl::SizeChangedCode))
        return OnPropertySizeChanged() ? 1 : 0;
    return 0;
    unguard;
}
