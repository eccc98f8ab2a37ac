// NCPropertyGroupCtrl: a group row of the property grid: its header, its child rows, their layout
// and heights, selection, repeated instances and the reports that climb to the controller.
#include "Tools/NCPropertyGroupCtrl.h"

#include "Controls/NCButton.h"
#include "Controls/NCCheckBox.h"
#include "Elements/XMLUIData.h"
#include "Loader/XMLSchemaCollection.h"
#include "Tools/NCPropertyGroup.h"
#include "Tools/NCPropertyItemCtrl.h"
#include "Window/NCGDevice.h"
#include "Window/NWndUtil.h"
#include "Window/WindowMessages.h"

// Shows one property group as a header row with nested item rows and child group rows, mirroring
// the tree held in m_pGroup. SetPropertyGroup builds the rows depth first, and GetControlValue
// fills them from a UI definition, adding or removing repeated instances on the way. Heights are
// computed from the expanded state and positions come from anchors, so a change to the set of
// child rows needs both UpdateHeight and ArrangeGroupCtrlAnchor. Clicks and edits arrive in
// DispatchWndMsg and climb from parent to parent as WM_NC_NOTIFY messages. A closed row is only
// queued on its parent, whose Tick removes it later.
IMPLEMENT_SCRIPT_CLASS(NCPropertyGroupCtrl)

namespace
{
const TCHAR* const PropertyGroupHeaderTexture = TEXT("QvUI_CH3.etc.IconSelect2");
const TCHAR* const PropertyGroupPlusTexture = TEXT("QvUI.RecipeWnd.TreePlus");
const TCHAR* const PropertyGroupMinusTexture = TEXT("QvUI.RecipeWnd.TreeMinus");
const TCHAR* const PropertyGroupAddTexture = TEXT("QvUI_CH3.QUESTWND.QuestWndPlusBtn");
const TCHAR* const PropertyGroupCloseTexture = TEXT("QvUI_CH3.FrameCtrl.FrameCloseBtn");
const TCHAR* const PropertyGroupCloseOnTexture = TEXT("QvUI_CH3.FrameCtrl.FrameCloseOnBtn");
constexpr INT PropertyGroupButtonExtent = 15;
const TCHAR* const PropertyGroupCheckCaption = TEXT("default");
}

NCPropertyGroupCtrl::NCPropertyGroupCtrl() = default;

INT NCPropertyGroupCtrl::OnCreate()
{
    guard(NCPropertyGroupCtrl::OnCreate);
    NControl::OnCreate();
    m_pHeaderTexture = LoadTexture(PropertyGroupHeaderTexture, 1);
    // The buttons are 15 wide, so this leaves one unit free at the right edge: in a row 200 wide
    // they start at 184 and end at 199.
    const INT Right = static_cast<INT>(m_fWidth) - 16;
    m_pCheckBox = new NCCheckBox(PropertyGroupCheckCaption, 0, 0, 0);
    // The check box, option button and close button share this one position, so at most one of
    // them may be visible at a time. SetPropertyGroup chooses which.
    RegisterHeaderControl(m_pCheckBox, CheckBoxID, Right, 1, 0);
    m_pOptionButton = new NCRadioButton;
    RegisterHeaderControl(m_pOptionButton, OptionButtonID, Right, 1, 0);
    m_pExpandButton = new NCButton(PropertyGroupPlusTexture, PropertyGroupPlusTexture, PropertyGroupPlusTexture, 0);
    RegisterHeaderControl(m_pExpandButton, ExpandButtonID, 2, 2, NCWS_Shown);
    m_pAddButton = new NCButton(PropertyGroupAddTexture, PropertyGroupAddTexture, 0);
    RegisterHeaderControl(m_pAddButton, AddButtonID, Right, 1, 0);
    m_pCloseButton = new NCButton(PropertyGroupCloseTexture, PropertyGroupCloseOnTexture, 0);
    RegisterHeaderControl(m_pCloseButton, CloseButtonID, Right, 1, NCWS_Shown);
    // Rows queued for deletion are only removed in Tick, so without ticking a closed row would
    // stay.
    EnableTick();
    return 1;
    unguard;
}

// Gives the control its ID before registering it, because DispatchWndMsg tells the header controls
// apart by that ID alone. A Style without NCWS_Shown leaves the decision to show the control to
// SetPropertyGroup.
void NCPropertyGroupCtrl::RegisterHeaderControl(NControl* Control, INT ID, INT X, INT Y, DWORD Style)
{
    Control->SetControlID(ID);
    Control->SetPosition(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(PropertyGroupButtonExtent),
                         static_cast<FLOAT>(PropertyGroupButtonExtent));
    RegisterChildWindow(Control, Style);
}

// Destroys the nested rows while this window still exists, then drops the header control pointers
// without deleting the controls here. The other methods test most of these pointers for null
// before use.
INT NCPropertyGroupCtrl::OnDestroy()
{
    guard(NCPropertyGroupCtrl::OnDestroy);
    Clear();
    m_pCloseButton = nullptr;
    m_pExpandButton = nullptr;
    m_pAddButton = nullptr;
    m_pCheckBox = nullptr;
    m_pOptionButton = nullptr;
    return NCWnd::OnDestroy();
    unguard;
}

// Frees a row that the caller has already taken out of its list and unregistered. The cast gives
// null for an item row, so only group rows are looked up in the deletion queue.
void NCPropertyGroupCtrl::DestroyRow(NCWnd* Row)
{
    if (!Row)
        return;
    // A row queued for deletion that goes another way must not be destroyed again at the tick.
    if (NCPropertyGroupCtrl* GroupRow = Cast<NCPropertyGroupCtrl>(Row))
        m_RowsToDelete.RemoveItem(GroupRow);
    delete Row;
}

void NCPropertyGroupCtrl::Clear()
{
    guard(NCPropertyGroupCtrl::Clear);
    // The list is copied and emptied before any row is destroyed, so code that runs during the
    // teardown finds an empty list and not pointers to freed rows. The group rows below are
    // handled the same way.
    TArray<NCPropertyItemCtrl*> Items = m_ItemRows;
    m_ItemRows.Empty();
    for (NCPropertyItemCtrl* Row : Items)
    {
        UnRegisterPropertyCtrl(Row);
        DestroyRow(Row);
    }
    TArray<NCPropertyGroupCtrl*> Groups = m_ChildRows;
    m_ChildRows.Empty();
    for (NCPropertyGroupCtrl* Row : Groups)
    {
        UnRegisterPropertyCtrl(Row);
        DestroyRow(Row);
    }
    m_RowsToDelete.Empty();
    unguard;
}

void NCPropertyGroupCtrl::UnRegisterPropertyCtrl(NCWnd* Row)
{
    if (Row && Row->GetHandle())
        UnRegisterChildWindow(Row->GetHandle());
}

// Rebuilds the whole row for Group, and can be called again with another one. Old rows go first. A
// null Group leaves a row without children and with its header controls as they were. Each child
// group passes through AddPropertyGroupCtrl, which calls this method on the new row, so the full
// depth of the tree is built in one call.
void NCPropertyGroupCtrl::SetPropertyGroup(NCPropertyGroup* Group)
{
    guard(NCPropertyGroupCtrl::SetPropertyGroup);
    Clear();
    m_pGroup = Group;
    if (!Group)
        return;
    // All three are hidden first because they occupy the same spot and a previous group may have
    // left a different one showing.
    for (NControl* Control : {static_cast<NControl*>(m_pCloseButton), static_cast<NControl*>(m_pCheckBox),
                              static_cast<NControl*>(m_pOptionButton)})
    {
        if (Control)
            Control->HideWindow();
    }
    NControl* Shown = nullptr;
    switch (Group->GetGroupType())
    {
    case NCPropertyGroup::GROUP_Optional:
        Shown = m_pCheckBox;
        break;
    case NCPropertyGroup::GROUP_Multiple:
    case NCPropertyGroup::GROUP_RequiredMultiple:
        Shown = m_pCloseButton;
        break;
    case NCPropertyGroup::GROUP_Choice:
        Shown = m_pOptionButton;
        break;
    // Other group types, such as GROUP_Required, get no selector and no close button, so the user
    // can neither deselect nor remove them from the header.
    default:
        break;
    }
    if (Shown)
        Shown->ShowWindow();
    if (m_pAddButton)
    {
        // Only a group that has a repeatable child type offers the add button.
        if (Group->GetMultipleChildComplexType())
        {
            m_pAddButton->ShowWindow();
            // Left of the close button when that shows, else at the row's right edge; the anchor
            // only places the button.
            if (Shown && Shown == m_pCloseButton)
                m_pAddButton->SetAnchor(ANCHOR_TopRight, ANCHOR_TopLeft, m_pCloseButton, NCPoint{-1.f, 1.f});
            else
                m_pAddButton->SetAnchor(ANCHOR_TopRight, ANCHOR_TopRight, this, NCPoint{-1.f, 1.f});
            m_pAddButton->ClearAnchor();
        }
        else
            m_pAddButton->HideWindow();
    }
    for (NCPropertyItem* Item : Group->GetPropertyItemList())
    {
        // Name 0 is the one shown to the user, here and in the painted labels. GetControlValue
        // looks values up under name 1.
        if (NCPropertyItemCtrl* Row = AddPropertyItemCtrl(Item))
            Row->SetTooltipText(Item->GetItemName(0));
    }
    for (NCPropertyGroup* Child : Group->GetChildPropertyGroupList())
    {
        // Applies the plus texture and hides the nested rows even if the row already counts as
        // collapsed, because SetExpandState skips only the resizing when the state is unchanged.
        if (NCPropertyGroupCtrl* Row = AddPropertyGroupCtrl(Child))
            Row->SetExpandState(0);
    }
    unguard;
}

// Creates a child row for Group and builds its subtree. Returns null for a null Group or a failed
// registration. In the latter case the row is freed but Group is left alone, so a caller that has
// just created it must remove it again.
NCPropertyGroupCtrl* NCPropertyGroupCtrl::AddPropertyGroupCtrl(NCPropertyGroup* Group)
{
    guard(NCPropertyGroupCtrl::AddPropertyGroupCtrl);
    if (!Group)
        return nullptr;
    NCPropertyGroupCtrl* Row = new NCPropertyGroupCtrl;
    Row->SetControlID(GroupRowID);
    // The width shrinks by the indent, so the child's right edge lines up with that of its parent.
    // The final vertical position comes from ArrangeGroupCtrlAnchor.
    Row->SetPosition(static_cast<FLOAT>(ChildIndent), static_cast<FLOAT>(HeaderHeight), m_fWidth - ChildIndent,
                     static_cast<FLOAT>(HeaderHeight));
    if (!RegisterChildWindow(Row, NCWS_Shown))
    {
        delete Row;
        return nullptr;
    }
    m_ChildRows.AddItem(Row);
    Row->SetPropertyGroup(Group);
    return Row;
    unguard;
}

// Item rows take the full width and the same height as a header, which GetGroupCtrlHeight relies
// on. A null Item still yields a row, only without an editor.
NCPropertyItemCtrl* NCPropertyGroupCtrl::AddPropertyItemCtrl(NCPropertyItem* Item)
{
    guard(NCPropertyGroupCtrl::AddPropertyItemCtrl);
    NCPropertyItemCtrl* Row = new NCPropertyItemCtrl;
    Row->SetControlID(ItemRowID);
    Row->SetPosition(0.f, static_cast<FLOAT>(HeaderHeight), m_fWidth, static_cast<FLOAT>(HeaderHeight));
    if (!RegisterChildWindow(Row, NCWS_CustomTooltip | NCWS_Shown))
    {
        delete Row;
        return nullptr;
    }
    m_ItemRows.AddItem(Row);
    if (Item)
        Row->SetPropertyItem(Item);
    return Row;
    unguard;
}

// Adds one more instance of the repeatable child type, first to the group data and then as a row.
// Returns null if either step fails, with the data put back as it was.
NCPropertyGroupCtrl* NCPropertyGroupCtrl::AddMultipleTypeGroupCtrl()
{
    guard(NCPropertyGroupCtrl::AddMultipleTypeGroupCtrl);
    NCPropertyGroup* Group = m_pGroup ? m_pGroup->AddMultipleTypeGroup() : nullptr;
    if (!Group)
        return nullptr;
    NCPropertyGroupCtrl* Row = AddPropertyGroupCtrl(Group);
    if (!Row)
    {
        // Without a row nobody could see or close the new group, so it is taken out of the data
        // again.
        m_pGroup->DeletePropertyGroup(Group);
        return nullptr;
    }
    Row->SetExpandState(0);
    ArrangeGroupCtrlAnchor();
    UpdateHeight();
    return Row;
    unguard;
}

// Asks the parent to remove this row and returns 1 once it is queued. Returns 0 if the group has
// no complex type, if the parent is not a group row, or if this is the last instance of a type
// that needs at least one.
UBOOL NCPropertyGroupCtrl::DeleteMe()
{
    guard(NCPropertyGroupCtrl::DeleteMe);
    NCPropertyGroupCtrl* Parent = Cast<NCPropertyGroupCtrl>(GetParentWnd());
    if (!m_pGroup || !m_pGroup->GetComplexType() || !Parent)
        return 0;
    if (m_pGroup->GetGroupType() == NCPropertyGroup::GROUP_RequiredMultiple)
    {
        const FString TypeName = m_pGroup->GetComplexType()->GetComplexTypeName();
        INT Count = 0;
        for (NCPropertyGroupCtrl* Sibling : Parent->m_ChildRows)
        {
            NCPropertyGroup* Group = Sibling->GetPropertyGroup();
            // This row counts itself, so a result of 1 means no other instance is left. With two
            // rows of the same type the count is 2 and closing is allowed.
            Count += Group && Group->GetComplexType() && Group->GetComplexType()->GetComplexTypeName() == TypeName;
        }
        if (Count == 1)
            return 0;
    }
    // The request usually comes from this row's own close button, so the row is still executing.
    // Deleting it here would free the object under its own handler.
    Parent->AddDeleteGroupCtrlByNextTime(this);
    return 1;
    unguard;
}

void NCPropertyGroupCtrl::AddDeleteGroupCtrlByNextTime(NCPropertyGroupCtrl* Row)
{
    // Unique, so that a second click before the next tick does not queue the same row twice.
    if (Row)
        m_RowsToDelete.AddUniqueItem(Row);
}

// Detaches a child row from the list, the window and the group data, but does not free it: the
// caller must follow with DestroyRow. A row that is not a direct child is ignored.
void NCPropertyGroupCtrl::DeletePropertyGroupCtrl(NCPropertyGroupCtrl* Row)
{
    guard(NCPropertyGroupCtrl::DeletePropertyGroupCtrl);
    if (!Row || !m_ChildRows.ContainsItem(Row))
        return;
    m_ChildRows.RemoveItem(Row);
    UnRegisterPropertyCtrl(Row);
    if (m_pGroup)
        m_pGroup->DeletePropertyGroup(Row->GetPropertyGroup());
    // The group has just been deleted from the data, so the row must not keep pointing at it for
    // the rest of its life.
    Row->m_pGroup = nullptr;
    UpdateHeight();
    ArrangeGroupCtrlAnchor();
    unguard;
}

void NCPropertyGroupCtrl::Tick(FLOAT Delta)
{
    guard(NCPropertyGroupCtrl::Tick);
    NCWnd::Tick(Delta);
    // Working on a copy keeps the loop stable, since DestroyRow also removes entries from
    // m_RowsToDelete. Rows queued during the loop wait for the next tick.
    TArray<NCPropertyGroupCtrl*> Queued = m_RowsToDelete;
    m_RowsToDelete.Empty();
    for (NCPropertyGroupCtrl* Row : Queued)
    {
        // Rows already taken out by a clear or rebuild were destroyed then.
        if (!m_ChildRows.ContainsItem(Row))
            continue;
        DeletePropertyGroupCtrl(Row);
        DestroyRow(Row);
    }
    unguard;
}

UBOOL NCPropertyGroupCtrl::GetSelect() const
{
    return m_pGroup ? m_pGroup->GetSelect() : 0;
}

// Stores the selection in the group, updates both selector controls and passes the change on.
// Selecting climbs through the parents until one has no group or is no group row, because a
// selected group needs its ancestors selected too. Deselecting does not climb.
void NCPropertyGroupCtrl::SetSelect(UBOOL bSelect)
{
    guard(NCPropertyGroupCtrl::SetSelect);
    if (!m_pGroup)
        return;
    m_pGroup->SetSelect(bSelect);
    if (m_pCheckBox)
        m_pCheckBox->SetChecked(bSelect);
    if (m_pOptionButton)
        m_pOptionButton->SetCheck(bSelect);
    NCPropertyGroupCtrl* Parent = Cast<NCPropertyGroupCtrl>(GetParentWnd());
    if (m_pGroup->GetGroupType() == NCPropertyGroup::GROUP_Choice)
    {
        if (!bSelect)
            return;
        if (Parent)
        {
            // Choices exclude each other. Selecting B among A, B and C calls SetSelect(0) on A and
            // C, which ends there because deselecting reaches neither siblings nor parents, and
            // then selects the parent.
            for (NCPropertyGroupCtrl* Sibling : Parent->m_ChildRows)
            {
                if (Sibling != this)
                    Sibling->SetSelect(0);
            }
        }
    }
    if (bSelect && Parent)
        Parent->SetSelect(1);
    unguard;
}

// Switches the row between its bare header and its full height. The new state must be stored
// before Target is computed, because GetGroupCtrlHeight reads m_bExpanded.
void NCPropertyGroupCtrl::SetExpandState(UBOOL bExpanded)
{
    guard(NCPropertyGroupCtrl::SetExpandState);
    const UBOOL bOld = m_bExpanded;
    m_bExpanded = bExpanded ? 1 : 0;
    const INT Target = m_bExpanded ? GetGroupCtrlHeight() : HeaderHeight;
    const TCHAR* Texture = m_bExpanded ? PropertyGroupMinusTexture : PropertyGroupPlusTexture;
    if (m_pExpandButton)
    {
        m_pExpandButton->SetForeground(Texture);
        m_pExpandButton->SetBackground(Texture);
        m_pExpandButton->SetHighlight(Texture);
    }
    ShowHideChildGroupCtrl(m_bExpanded);
    if (m_bExpanded != bOld)
    {
        // Target was measured before the child rows changed visibility. UpdateHeight measures
        // again now that they have, and carries the result to the ancestors.
        AddWindowSize(0.f, static_cast<FLOAT>(Target) - m_fHeight);
        UpdateHeight();
    }
    unguard;
}

// Opens the required child groups and continues inside them. It stops at the first group of
// another type on each branch, and leaves this row's own state alone.
void NCPropertyGroupCtrl::InitExpandState()
{
    for (NCPropertyGroupCtrl* Row : m_ChildRows)
    {
        NCPropertyGroup* Group = Row->GetPropertyGroup();
        if (Group && Group->GetGroupType() == NCPropertyGroup::GROUP_Required)
        {
            Row->SetExpandState(1);
            Row->InitExpandState();
        }
    }
}

// Touches direct rows only. Deeper rows keep their own m_bExpanded, so reopening a group brings
// back the layout it had inside.
void NCPropertyGroupCtrl::ShowHideChildGroupCtrl(UBOOL bShow)
{
    for (NCPropertyItemCtrl* Row : m_ItemRows)
        bShow ? Row->ShowWindow() : Row->HideWindow();
    for (NCPropertyGroupCtrl* Row : m_ChildRows)
        bShow ? Row->ShowWindow() : Row->HideWindow();
}

INT NCPropertyGroupCtrl::GetGroupCtrlHeight()
{
    if (!m_bExpanded)
        return HeaderHeight;
    // Every item row is as tall as a header. An expanded group with two items, a collapsed child
    // and an expanded child with three items has 1 + 2 + 1 + 4 = 8 header heights.
    INT Height = HeaderHeight + HeaderHeight * m_ItemRows.Num();
    for (NCPropertyGroupCtrl* Row : m_ChildRows)
    {
        if (Row->IsVisible())
            Height += Row->GetGroupCtrlHeight();
    }
    return Height;
}

// Resizes this row and every group row above it, then reports the new size beyond them. The
// heights are computed from rows and expanded states and not from the current window sizes, so the
// order of resizing does not matter.
void NCPropertyGroupCtrl::UpdateHeight()
{
    guard(NCPropertyGroupCtrl::UpdateHeight);
    // AddWindowSize takes a difference, hence the subtraction of the current height. The walk ends
    // at the first parent that is not a group row.
    for (NCPropertyGroupCtrl* Row = this; Row; Row = Cast<NCPropertyGroupCtrl>(Row->GetParentWnd()))
        Row->AddWindowSize(0.f, static_cast<FLOAT>(Row->GetGroupCtrlHeight()) - Row->m_fHeight);
    SendMessageToParent(WM_NC_NOTIFY, static_cast<WPARAM>(SizeChangedCode), 0);
    unguard;
}

// Stacks the rows from top to bottom: items first, then visible child groups, each hung from the
// bottom of the one before. Nested groups are arranged before their parent. An invisible row does
// nothing, so it has to be arranged after it is shown.
void NCPropertyGroupCtrl::ArrangeGroupCtrlAnchor()
{
    guard(NCPropertyGroupCtrl::ArrangeGroupCtrlAnchor);
    if (!IsVisible())
        return;
    for (NCPropertyGroupCtrl* Row : m_ChildRows)
    {
        if (Row->IsVisible())
            Row->ArrangeGroupCtrlAnchor();
    }
    // Starts at 1 because the first item keeps the place just under the header that
    // AddPropertyItemCtrl gave it.
    for (INT Index = 1; Index < m_ItemRows.Num(); ++Index)
        m_ItemRows[Index]->SetAnchor(ANCHOR_TopLeft, ANCHOR_BottomLeft, m_ItemRows[Index - 1],
                                     NCPoint{0.f, 0.f});
    NCPropertyGroupCtrl* Previous = nullptr;
    for (NCPropertyGroupCtrl* Row : m_ChildRows)
    {
        if (!Row->IsVisible())
            continue;
        // Only the first visible child adds the indent. Later ones hang from a row that is already
        // indented, so a further offset would push them ever more to the right.
        if (Previous)
            Row->SetAnchor(ANCHOR_TopLeft, ANCHOR_BottomLeft, Previous, NCPoint{0.f, 0.f});
        else if (m_ItemRows.Num() == 0)
            Row->SetAnchor(ANCHOR_TopLeft, ANCHOR_TopLeft, this,
                           NCPoint{static_cast<FLOAT>(ChildIndent), static_cast<FLOAT>(HeaderHeight)});
        else
            Row->SetAnchor(ANCHOR_TopLeft, ANCHOR_BottomLeft, m_ItemRows.Last(),
                           NCPoint{static_cast<FLOAT>(ChildIndent), 0.f});
        Previous = Row;
    }
    // Item anchors are needed only while placing the rows. Going backwards releases each item
    // before the one it hangs from.
    for (INT Index = m_ItemRows.Num() - 1; Index >= 0; --Index)
        m_ItemRows[Index]->ClearAnchor();
    unguard;
}

// Loads the values that Definition holds for Window into this row and everything below it. With
// bRebuildMultiple set, repeated instances are thrown away and created anew from the definition;
// otherwise they are treated like other child groups.
void NCPropertyGroupCtrl::GetControlValue(XMLUIData* Definition, NCWnd* Window, UBOOL bRebuildMultiple)
{
    guard(NCPropertyGroupCtrl::GetControlValue);
    if (!Definition || !Window || !m_pGroup)
        return;
    for (NCPropertyItemCtrl* Row : m_ItemRows)
    {
        NCPropertyItem* Item = Row->GetPropertyItem();
        if (!Item)
            continue;
        Row->ClearValue();
        if (!Definition->GetProperty(Window, Item->GetItemName(1), Item->GetValue()))
        {
            SetSelect(0);
            continue;
        }
        SetSelect(1);
        const INT Number = Item->GetValue().Number;
        // A zero is shown only for a required item. An optional Boolean of 0 stays on the blank
        // entry, while a required one shows False.
        const UBOOL bShowNumber = Number != 0 || Item->GetItemRequired();
        switch (Item->GetItemType())
        {
        case NCPropertyItem::ITEM_Boolean:
            if (bShowNumber)
                Row->SetBooleanValue(Number != 0);
            break;
        case NCPropertyItem::ITEM_Integer:
            if (bShowNumber)
                Row->SetIntegerValue(Number);
            break;
        case NCPropertyItem::ITEM_String:
            Row->SetStringValue(Item->GetValue().Text);
            break;
        default:
            break;
        }
    }
    for (INT Index = 0; Index < m_ChildRows.Num();)
    {
        NCPropertyGroupCtrl* Row = m_ChildRows[Index];
        NCPropertyGroup* Group = Row->GetPropertyGroup();
        if (!Group)
        {
            ++Index;
            continue;
        }
        if (bRebuildMultiple && Group->IsMultipleGroupType())
        {
            // Index is not advanced after a removal, because the next row has moved into this
            // slot.
            DeletePropertyGroupCtrl(Row);
            DestroyRow(Row);
            continue;
        }
        if (Definition->CheckPropertyGroup(Window, Group->GetGroupName(1)))
        {
            Row->SetSelect(1);
            Row->SetExpandState(1);
            // Deeper levels always rebuild their repeated instances, whatever flag this call
            // received.
            Row->GetControlValue(Definition, Window, 1);
        }
        else
        {
            Row->SetSelect(0);
            Row->SetExpandState(0);
        }
        ++Index;
    }
    XMLSchemaComplexType* Multiple = m_pGroup->GetMultipleChildComplexType();
    if (bRebuildMultiple && Multiple)
    {
        // Instances are found by counting up until a path is missing. For a group named A.B with
        // child type T it tries A.B.T.0, A.B.T.1 and so on; if A.B.T.2 does not exist, two rows
        // are made. A gap in the numbers ends the search.
        for (INT Number = 0;; ++Number)
        {
            const FString Path =
                FString::Printf(TEXT("%s.%s.%d"), *m_pGroup->GetGroupName(1), *Multiple->GetComplexTypeName(), Number);
            if (!Definition->CheckPropertyGroup(Window, Path))
                break;
            NCPropertyGroupCtrl* Row = AddMultipleTypeGroupCtrl();
            if (!Row)
                break;
            Row->SetSelect(1);
            Row->SetExpandState(1);
            Row->GetControlValue(Definition, Window, 1);
        }
    }
    unguard;
}

// Empties the items, deletes repeated instances and resets the remaining child groups to cleared,
// deselected and collapsed. The selection and expansion of this row itself stay unchanged.
void NCPropertyGroupCtrl::ClearValue()
{
    guard(NCPropertyGroupCtrl::ClearValue);
    for (NCPropertyItemCtrl* Row : m_ItemRows)
        Row->ClearValue();
    for (INT Index = 0; Index < m_ChildRows.Num();)
    {
        NCPropertyGroupCtrl* Row = m_ChildRows[Index];
        NCPropertyGroup* Group = Row->GetPropertyGroup();
        if (Group && Group->IsMultipleGroupType())
        {
            DeletePropertyGroupCtrl(Row);
            DestroyRow(Row);
            continue;
        }
        Row->ClearValue();
        Row->SetSelect(0);
        Row->SetExpandState(0);
        ++Index;
    }
    unguard;
}

// The base class sees each message first, and anything it handles goes no further. For
// WM_NC_NOTIFY, wParam names the sender by control ID. SizeChangedCode travels in the same
// parameter, so it must differ from all the IDs.
INT NCPropertyGroupCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPropertyGroupCtrl::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    INT Result = 0;
    switch (static_cast<INT>(wParam))
    {
    case CloseButtonID:
        Result = OnBtnCloseClick();
        break;
    case ExpandButtonID:
        Result = OnBtnExpandClick();
        break;
    case AddButtonID:
        Result = OnBtnAddGroupClick();
        break;
    case CheckBoxID:
        Result = OnChkSelectClick();
        break;
    case OptionButtonID:
        Result = OnOptSelectClick();
        break;
    case SizeChangedCode:
        Result = OnPropertySizeChanged();
        break;
    // Changes reported by direct items and by nested groups are treated alike: both are passed up
    // with their row pointer intact.
    case ItemRowID:
    case GroupRowID:
        Result = OnPropertyItemChanged(lParam);
        break;
    default:
        break;
    }
    return Result ? 1 : 0;
    unguard;
}

INT NCPropertyGroupCtrl::OnBtnCloseClick()
{
    // This sends the group row itself, whereas an edit sends an item row, so the receiver can get
    // either kind in lParam. The pointer is still valid during the message because the deletion
    // waits for the parent's Tick.
    if (DeleteMe())
        SendMessageToParent(WM_NC_NOTIFY, static_cast<WPARAM>(GetControlID()), reinterpret_cast<LPARAM>(this));
    return 1;
}

INT NCPropertyGroupCtrl::OnBtnExpandClick()
{
    SetExpandState(!m_bExpanded);
    return 1;
}

INT NCPropertyGroupCtrl::OnBtnAddGroupClick()
{
    guard(NCPropertyGroupCtrl::OnBtnAddGroupClick);
    NCPropertyGroupCtrl* Row = AddMultipleTypeGroupCtrl();
    if (!Row)
        return 0;
    // The new instance's first item is written into the target, which makes its element there.
    if (Row->m_ItemRows.Num() > 0)
    {
        SendMessageToParent(WM_NC_NOTIFY, static_cast<WPARAM>(GetControlID()), reinterpret_cast<LPARAM>(Row->m_ItemRows[0]));
        // Selecting the instance also selects this row and its ancestors. An instance without
        // items skips this block, so it stays collapsed and nothing is reported.
        Row->SetSelect(1);
        Row->SetExpandState(1);
        SetExpandState(1);
    }
    return 1;
    unguard;
}

INT NCPropertyGroupCtrl::OnChkSelectClick()
{
    SetSelect(m_pCheckBox && m_pCheckBox->IsChecked());
    return 1;
}

// A click on an option that is already selected changes nothing, so the button cannot deselect its
// own group. Picking a sibling does that.
INT NCPropertyGroupCtrl::OnOptSelectClick()
{
    if (!GetSelect())
        SetSelect(1);
    return 1;
}

INT NCPropertyGroupCtrl::OnPropertySizeChanged()
{
    return SendMessageToParent(WM_NC_NOTIFY, static_cast<WPARAM>(SizeChangedCode), 0);
}

// Each level puts its own control ID in wParam but leaves Row as it is, so the top receiver still
// learns which row started the report.
INT NCPropertyGroupCtrl::OnPropertyItemChanged(LPARAM Row)
{
    return SendMessageToParent(WM_NC_NOTIFY, static_cast<WPARAM>(GetControlID()), Row);
}

INT NCPropertyGroupCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCPropertyGroupCtrl::OnPaint);
    Device->SetClip(GetWindowRect());
    Device->SetOrg(m_fX, m_fY);
    Device->DrawTexture(0, 0, static_cast<INT>(m_fWidth), HeaderHeight, 0, 0, 32, 40, m_pHeaderTexture, static_cast<BYTE>(255), 0);
    if (m_pGroup)
    {
        // Repeated instances share a name, so their index is added to it: index 2 of Entry reads
        // Entry.2.
        const FString Label = m_pGroup->IsMultipleGroupType()
                                  ? FString::Printf(TEXT("%s.%d"), *m_pGroup->GetGroupName(0), m_pGroup->GetMultipleIndex())
                                  : m_pGroup->GetGroupName(0);
        // The expand button covers 2 to 17, so the label starts just right of it.
        Device->DrawTextTTF(19, 2, *Label, GetFontDrawInfo(), 0, 0, nullptr, 255, nullptr);
    }
    // The line runs down the left edge for the full height, nested rows included, and so marks how
    // far the group reaches.
    Device->DrawLine(0, 0, 0, static_cast<INT>(m_fHeight), FColor::FromDWORD(LineColor), 0);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}
