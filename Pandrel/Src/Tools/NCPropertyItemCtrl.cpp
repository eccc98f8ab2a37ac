// NCPropertyItemCtrl: an item row of the property grid, its editor and the conversions between the
// editor and the item's value.
#include "Tools/NCPropertyItemCtrl.h"

#include "Controls/NCComboBox.h"
#include "TextControls/NCEditBox.h"
#include "Tools/NCPropertyGroup.h"
#include "Tools/NCPropertyGroupCtrl.h"
#include "Window/NCGDevice.h"
#include "Window/WindowMessages.h"

// Shows one property item as a label with an editor at the right: a combo box for Booleans and
// word lists, an edit box for the rest. SetPropertyItem creates the editor, and at most one of the
// two exists at a time. The Set methods write to both the editor and the item, while the
// GetCurrent methods read only the editor. An edit by the user is not stored here; it is reported
// to the parent together with this row's pointer.
IMPLEMENT_SCRIPT_CLASS(NCPropertyItemCtrl)

namespace
{
// These texts serve both as combo entries and as the values that are searched for and compared, so
// the code must use the same constants throughout.
const TCHAR* const PropertyItemTrueText = TEXT("True");
const TCHAR* const PropertyItemFalseText = TEXT("False");
// Shown, and kept in front of its siblings.
constexpr DWORD PropertyItemEditorStyle = NCWS_AlwaysOnTop | NCWS_Shown;
}

NCPropertyItemCtrl::NCPropertyItemCtrl()
{
    Clear();
}

// Removes whichever editor exists and leaves m_pItem alone. Each one is unregistered while it
// still has its handle, then deleted, and its pointer is reset so that a repeated call does
// nothing.
void NCPropertyItemCtrl::Clear()
{
    guard(NCPropertyItemCtrl::Clear);
    if (m_pComboBox)
    {
        UnRegisterChildWindow(m_pComboBox->GetHandle());
        delete m_pComboBox;
        m_pComboBox = nullptr;
    }
    if (m_pEditBox)
    {
        UnRegisterChildWindow(m_pEditBox->GetHandle());
        delete m_pEditBox;
        m_pEditBox = nullptr;
    }
    unguard;
}

INT NCPropertyItemCtrl::OnDestroy()
{
    guard(NCPropertyItemCtrl::OnDestroy);
    Clear();
    return NCWnd::OnDestroy();
    unguard;
}

// Replaces the editor with one that suits Item; a null Item leaves the row without any. If
// registration fails, the row keeps its item but has no editor, and then the setters do nothing
// and the getters return empty, 0 or false.
void NCPropertyItemCtrl::SetPropertyItem(NCPropertyItem* Item)
{
    guard(NCPropertyItemCtrl::SetPropertyItem);
    Clear();
    m_pItem = Item;
    if (!Item)
        return;
    const INT Type = Item->GetItemType();
    // Restriction type 2 selects the word list. The string getter and setter test the same number
    // to decide which editor to use.
    const UBOOL bEnumeration = Item->GetRestrictionType() == 2;
    const FLOAT EditorX = m_fWidth - EditorWidth;
    if (Type == NCPropertyItem::ITEM_Boolean || bEnumeration)
    {
        NCComboEditBox* Combo = new NCComboEditBox;
        Combo->SetControlID(ComboBoxID);
        Combo->SetPosition(EditorX, 0.f, static_cast<FLOAT>(EditorWidth), static_cast<FLOAT>(RowHeight));
        if (!RegisterChildWindow(Combo, PropertyItemEditorStyle))
        {
            delete Combo;
            return;
        }
        Combo->SetEnableCopynPaste(1);
        m_pComboBox = Combo;
    }
    else
    {
        NCEditBox* Edit = new NCEditBox;
        Edit->SetControlID(EditBoxID);
        Edit->SetPosition(EditorX, 0.f, static_cast<FLOAT>(EditorWidth), static_cast<FLOAT>(RowHeight));
        if (!RegisterChildWindow(Edit, PropertyItemEditorStyle))
        {
            delete Edit;
            return;
        }
        Edit->SetEnableCopynPaste(1);
        m_pEditBox = Edit;
    }
    if (Type == NCPropertyItem::ITEM_Boolean && m_pComboBox)
    {
        // Entry 0 is blank and stands for no value, so True is entry 1 and False entry 2.
        // ClearValue and the fallback in SelectComboEntry both depend on the blank entry being
        // first.
        m_pComboBox->AddString(TEXT(""));
        m_pComboBox->AddString(PropertyItemTrueText);
        m_pComboBox->AddString(PropertyItemFalseText);
        m_pComboBox->SetSelectedNum(0);
        m_pComboBox->ShowWindow();
    }
    else if (bEnumeration && m_pComboBox)
    {
        // Without words the combo box stays empty: the value reads as "".
        if (Item->GetRestrictionEnumList().Num() == 0)
            return;
        // The blank entry comes first here too: the words Left and Right end up at 1 and 2.
        m_pComboBox->AddString(TEXT(""));
        for (const FString& Word : Item->GetRestrictionEnumList())
            m_pComboBox->AddString(*Word);
        m_pComboBox->SetSelectedNum(0);
        m_pComboBox->ShowWindow();
    }
    else if (Type == NCPropertyItem::ITEM_Integer && m_pEditBox)
    {
        m_pEditBox->SetType(NCEditBox::EDIT_SignedDecimal);
        m_pEditBox->SetLimitedCharNum(IntegerLimit);
        m_pEditBox->ShowWindow();
    }
    else if (Type == NCPropertyItem::ITEM_String && m_pEditBox)
    {
        m_pEditBox->SetType(NCEditBox::EDIT_Default);
        m_pEditBox->SetLimitedCharNum(StringLimit);
        m_pEditBox->ShowWindow();
    }
    unguard;
}

// Reads what the editor shows now, which may differ from the value stored in the item. Any other
// item type, or a missing editor, gives an empty string.
FString NCPropertyItemCtrl::GetCurrentStringValue()
{
    if (!m_pItem || m_pItem->GetItemType() != NCPropertyItem::ITEM_String)
        return FString();
    if (m_pItem->GetRestrictionType() == 2 && m_pComboBox)
    {
        FString Text;
        m_pComboBox->GetString(m_pComboBox->GetSelectedNum(), Text);
        return Text;
    }
    const TCHAR* Buffer = m_pEditBox ? m_pEditBox->GetBuffer() : nullptr;
    return Buffer ? FString(Buffer) : FString();
}

// Blank text converts to 0, so the caller cannot tell an empty field from a typed 0.
INT NCPropertyItemCtrl::GetCurrentIntegerValue()
{
    if (!m_pItem || m_pItem->GetItemType() != NCPropertyItem::ITEM_Integer || !m_pEditBox)
        return 0;
    const TCHAR* Buffer = m_pEditBox->GetBuffer();
    return Buffer ? appAtoi(Buffer) : 0;
}

// Only the True entry gives 1. The blank entry and False both give 0.
UBOOL NCPropertyItemCtrl::GetCurrentBooleanValue()
{
    if (!m_pItem || m_pItem->GetItemType() != NCPropertyItem::ITEM_Boolean || !m_pComboBox)
        return 0;
    FString Text;
    m_pComboBox->GetString(m_pComboBox->GetSelectedNum(), Text);
    return Text == PropertyItemTrueText;
}

// Selects the matching entry, or the blank one at 0 if there is none. Callers must have checked
// that m_pComboBox exists.
void NCPropertyItemCtrl::SelectComboEntry(const FString& Text)
{
    const INT Found = m_pComboBox->FindItem(*Text);
    m_pComboBox->SetSelectedNum(Found >= 0 ? Found : 0);
}

// Shows Text in whichever editor is present and stores it in the item. The item receives Text as
// given, even if the word list lacks it and the combo box falls back to its blank entry. Without
// an editor nothing is stored.
void NCPropertyItemCtrl::SetStringValue(const FString& Text)
{
    guard(NCPropertyItemCtrl::SetStringValue);
    if (!m_pItem || m_pItem->GetItemType() != NCPropertyItem::ITEM_String)
        return;
    // An empty text matches every entry's beginning: it selects the empty entry.
    if (m_pItem->GetRestrictionType() == 2 && m_pComboBox)
        SelectComboEntry(Text);
    else if (m_pEditBox)
    {
        m_pEditBox->Clear();
        m_pEditBox->AddString(*Text, 1);
    }
    else
        return;
    m_pItem->SetStringValue(Text);
    unguard;
}

// Ignored unless the item is an integer with an edit box, so the item never changes without the
// editor showing it.
void NCPropertyItemCtrl::SetIntegerValue(INT Value)
{
    guard(NCPropertyItemCtrl::SetIntegerValue);
    if (!m_pItem || m_pItem->GetItemType() != NCPropertyItem::ITEM_Integer || !m_pEditBox)
        return;
    m_pEditBox->Clear();
    m_pEditBox->AddString(*appItoa(Value), 1);
    m_pItem->SetIntegerValue(Value);
    unguard;
}

void NCPropertyItemCtrl::SetBooleanValue(UBOOL bValue)
{
    guard(NCPropertyItemCtrl::SetBooleanValue);
    if (!m_pItem || m_pItem->GetItemType() != NCPropertyItem::ITEM_Boolean || !m_pComboBox)
        return;
    SelectComboEntry(bValue ? PropertyItemTrueText : PropertyItemFalseText);
    m_pItem->SetBooleanValue(bValue);
    unguard;
}

// Needs no type check: it resets the editor that exists and then the item. Unlike the Set methods,
// it clears the item even if there is no editor.
void NCPropertyItemCtrl::ClearValue()
{
    if (m_pEditBox)
        m_pEditBox->Clear();
    if (m_pComboBox)
        m_pComboBox->SetSelectedNum(0);
    if (m_pItem)
        m_pItem->ClearValue();
}

// After the base class has passed on a message, wParam names the editor that sent it. For the edit
// box, lParam carries a notification code.
INT NCPropertyItemCtrl::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCPropertyItemCtrl::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg != WM_NC_NOTIFY)
        return 0;
    if (wParam == static_cast<WPARAM>(EditBoxID))
        return OnChangeEditBox(lParam) ? 1 : 0;
    if (wParam == static_cast<WPARAM>(ComboBoxID))
        return OnChangeComboBox(lParam) ? 1 : 0;
    return 0;
    unguard;
}

// Reports only when an entry is finished: on enter with empty text, on completion or on loss of
// focus. Other codes count as handled but stay here, so the parent does not get a report for them.
INT NCPropertyItemCtrl::OnChangeEditBox(LPARAM Value)
{
    switch (Value)
    {
    case NCEditBox::NOTIFY_EnterEmpty:
    case NCEditBox::NOTIFY_Complete:
    case NCEditBox::NOTIFY_FocusLost:
        return SendMessageToParent(WM_NC_NOTIFY, static_cast<WPARAM>(GetControlID()), reinterpret_cast<LPARAM>(this));
    default:
        return 1;
    }
}

// The notification code is ignored, so each message from the combo box is reported.
INT NCPropertyItemCtrl::OnChangeComboBox(LPARAM)
{
    return SendMessageToParent(WM_NC_NOTIFY, static_cast<WPARAM>(GetControlID()), reinterpret_cast<LPARAM>(this));
}

INT NCPropertyItemCtrl::OnPaint(NCGDevice* Device)
{
    guard(NCPropertyItemCtrl::OnPaint);
    Device->SetClip(GetWindowRect());
    Device->SetOrg(m_fX, m_fY);
    if (m_pItem)
    {
        // A required item gets a star in front, so Width reads *Width.
        const FString Label = m_pItem->GetItemRequired() ? TEXT("*") + m_pItem->GetItemName(0) : m_pItem->GetItemName(0);
        if (FontDrawInfo* Info = GetFontDrawInfo())
        {
            // The colour is set on a copy, because the font information is reached through a
            // pointer and changing it there could recolour other text.
            FontDrawInfo Colored = *Info;
            Colored.Color = LabelColor;
            Device->DrawTextTTF(1, 1, *Label, &Colored, 0, 0, nullptr, 255, nullptr);
        }
    }
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}
