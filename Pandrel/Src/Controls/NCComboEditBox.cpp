// NCComboEditBox: the combo box with an edit field over its header.
#include "Controls/NCComboBox.h"

#include "TextControls/NCEditBox.h"
#include "Window/WindowMessages.h"

IMPLEMENT_SCRIPT_CLASS(NCComboEditBox)

namespace
{
enum EComboEditNotify : INT
{
    COMBOEDIT_Enter = 1,
    COMBOEDIT_Escape = 7,
    COMBOEDIT_DoubleClick = 9,
    COMBOEDIT_LostFocus = 10,
};
}

INT NCComboEditBox::OnCreate()
{
    guard(NCComboEditBox::OnCreate);
    NCComboBox::OnCreate();
    NCEditBox* Edit = new NCEditBox(0, 0, 1, 0, 0, 0);
    Edit->SetControlID(EditBoxID);
    Edit->SetWindowSizeRel(1.f, 0.f, -17, 17, nullptr);
    Edit->MoveWindow(0.f, 1.f, 0.f);
    // Registered with style 0, where the expand button gets NCWS_Shown: SetEditMode shows the
    // field on demand. If registration fails the field is deleted, and the combo works on without
    // it.
    if (RegisterChildWindow(Edit, 0))
        m_pEditBox = Edit;
    else
        delete Edit;
    return 1;
    unguard;
}

INT NCComboEditBox::OnDestroy()
{
    m_pEditBox = nullptr;
    return NCComboBox::OnDestroy();
}

void NCComboEditBox::SetEditBoxText()
{
    if (!m_pEditBox)
        return;
    // Cleared first, so with nothing selected the field opens empty instead of showing the
    // previous text.
    m_pEditBox->Clear();
    FString Text;
    if (m_nSelected > -1 && GetString(m_nSelected, Text))
        m_pEditBox->AddString(*Text, 1);
}

void NCComboEditBox::SetEditMode(UBOOL bOn)
{
    guard(NCComboEditBox::SetEditMode);
    if (!m_pEditBox)
        return;
    // Acting only on a change of visibility means a repeated call with 1 does not overwrite what
    // the user is typing, and a repeated call with 0 does nothing.
    const UBOOL bShown = m_pEditBox->IsShowWindow(0);
    if (bOn && !bShown)
    {
        SetEditBoxText();
        m_pEditBox->ShowWindow();
        m_pEditBox->SetFocus();
    }
    else if (!bOn && bShown)
    {
        m_pEditBox->HideWindow();
    }
    unguard;
}

void NCComboEditBox::SetEnableCopynPaste(INT)
{
    if (m_pEditBox)
        m_pEditBox->SetEnableCopynPaste(1);
}

INT NCComboEditBox::OnLButtonDown(WPARAM, LPARAM)
{
    guard(NCComboEditBox::OnLButtonDown);
    if (!IsEnabled())
        return 1;
    // Unlike the plain combo box, a header click starts editing and leaves the list alone; the
    // expand button is what opens the list.
    if (m_nHover < 0)
    {
        SetEditMode(1);
        return 1;
    }
    if (m_pEditBox)
        m_pEditBox->HideWindow();
    SelectHoveredItem();
    return 1;
    unguard;
}

INT NCComboEditBox::OnEditNotify(INT Code)
{
    guard(NCComboEditBox::OnEditNotify);
    switch (Code)
    {
    case COMBOEDIT_Enter:
    {
        const TCHAR* Typed = m_pEditBox ? m_pEditBox->GetBuffer() : nullptr;
        // FindItem takes prefixes, so typing the start of an entry is enough to select it. Empty
        // text is kept away from it because it would match a blank entry. Without a match the
        // selection stays, and the field closes either way.
        const INT Found = Typed && *Typed ? FindItem(Typed) : -1;
        if (Found != -1)
        {
            SetSelectedNum(Found);
            SendEventMessage(Found);
        }
        SetEditMode(0);
        break;
    }
    case COMBOEDIT_Escape:
    case COMBOEDIT_LostFocus:
        SetEditMode(0);
        break;
    case COMBOEDIT_DoubleClick:
        if (GetNumOfItems() >= 2)
        {
            // Steps forward and wraps: three entries go 0, 1, 2, 0, and -1 goes to 0. The field
            // stays open and is refilled with the new entry.
            m_nSelected = m_nSelected + 1 >= GetNumOfItems() ? 0 : m_nSelected + 1;
            SetEditBoxText();
            SendEventMessage(m_nSelected);
        }
        break;
    default:
        break;
    }
    return 1;
    unguard;
}

INT NCComboEditBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCComboEditBox::DispatchWndMsg);
    if (NCComboBox::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_NOTIFY && static_cast<INT>(wParam) == EditBoxID)
        return OnEditNotify(static_cast<INT>(lParam));
    return 0;
    unguard;
}
