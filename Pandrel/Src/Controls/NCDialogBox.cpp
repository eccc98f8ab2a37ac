// NCDialogBox and the warning box: modal membership, sizing, the OK button and paint.
#include "Controls/NCDialogBox.h"

#include "Controls/NCButton.h"
#include "Window/NCGDevice.h"
#include "Window/WindowMessages.h"

IMPLEMENT_SCRIPT_CLASS(NCDialogBox)
IMPLEMENT_SCRIPT_CLASS(NCWarningDialogBox)

namespace
{
using namespace DialogBoxLooks;
constexpr BYTE WarningAlpha = 255;
}

INT NCDialogBox::DoModal()
{
    guard(NCDialogBox::DoModal);
    // Shown, then entered in the modal list, then focused. The call returns 1 at once and does not
    // wait for an answer; the dialog's end comes later through CloseDialog.
    ShowWindow();
    AddModalWindow(GetHandle());
    SetFocus();
    return 1;
    unguard;
}

INT NCDialogBox::CloseDialog()
{
    guard(NCDialogBox::CloseDialog);
    // The base version is called by name because this class's own HideWindow does nothing while
    // the dialog is marked as modal.
    NCWnd::HideWindow();
    DeleteModalWindow(GetHandle());
    return 1;
    unguard;
}

void NCDialogBox::HideWindow()
{
    // An ordinary hide request is ignored for a modal dialog, which would otherwise vanish while
    // still in the modal list. CloseDialog is the way out.
    if (!(GetWindowStyle() & NCWS_InModalList))
        NCWnd::HideWindow();
}

INT NCDialogBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return NCWnd::DispatchWndMsg(Msg, wParam, lParam) != 0;
}

INT NCDialogBox::OnCreate()
{
    NCWnd::OnCreate();
    return 1;
}

INT NCDialogBox::OnDestroy()
{
    NCWnd::OnDestroy();
    return 1;
}

INT NCDialogBox::OnPaint(NCGDevice*)
{
    return 1;
}

NCWarningDialogBox* NCWarningDialogBox::Create(NCWindowBase* Parent)
{
    guard(NCWarningDialogBox::Create);
    auto* Box = new NCWarningDialogBox;
    Box->SetWindowName(TEXT("WarningDialogBox"), 0);
    // Centred on the screen at size 0: on a screen 1024 wide, a box 300 wide starts at 362.
    Box->SetPosition(static_cast<FLOAT>((GSEKScreenX - Widths[0]) / 2), static_cast<FLOAT>((GSEKScreenY - Heights[0]) / 2),
                     static_cast<FLOAT>(Widths[0]), static_cast<FLOAT>(Heights[0]), 1, 2, 2);
    // The box belongs to the caller's window tree only once registered. Without a parent, or if
    // registration fails, it is deleted and the caller gets null. It is registered without
    // NCWS_Shown, so it does not ask to be visible yet.
    if (!Parent || !Parent->RegisterChildWindow(Box, 0))
    {
        delete Box;
        return nullptr;
    }
    return Box;
    unguard;
}

INT NCWarningDialogBox::OnOKBtnClick()
{
    guard(NCWarningDialogBox::OnOKBtnClick);
    if (m_bExitOnOK)
    {
        // This asks for an unforced exit, so the code below still runs and the dialog is not
        // closed first.
        appRequestExit(0);
    }
    else
    {
        CloseDialog();
        m_bExitOnOK = 0;
    }
    // Goes back to the first size, so a larger size chosen for one message does not stay for the
    // next.
    SetWarningSizeOnce(0);
    return 1;
    unguard;
}

void NCWarningDialogBox::SetWarningSizeOnce(INT Index)
{
    guard(NCWarningDialogBox::SetWarningSizeOnce);
    // A negative index is refused as one above the table is: it would read outside the two-entry
    // size table.
    if (Index == m_nSizeIndex || Index < 0 || Index >= SizeCount)
        return;
    // The index is remembered so that a repeated call returns early. It also means that asking for
    // the current size does not centre the box again.
    m_nSizeIndex = Index;
    const INT Width = Widths[Index];
    const INT Height = Heights[Index];
    SetPosition(static_cast<FLOAT>((GSEKScreenX - Width) / 2), static_cast<FLOAT>((GSEKScreenY - Height) / 2),
                static_cast<FLOAT>(Width), static_cast<FLOAT>(Height));
    ReArrange();
    unguard;
}

void NCWarningDialogBox::ReArrange()
{
    if (!m_pOKButton)
        return;
    // Centred across and five pixels above the bottom edge: a box of 300 by 150 with a button of
    // 80 by 24 puts it at 110, 121. The position depends on the window size, so this must follow
    // SetPosition.
    const INT X = static_cast<INT>(m_fWidth * 0.5f) - m_nButtonWidth / 2;
    const INT Y = static_cast<INT>(m_fHeight) - m_nButtonHeight - 5;
    m_pOKButton->SetPosition(static_cast<FLOAT>(X), static_cast<FLOAT>(Y), static_cast<FLOAT>(m_nButtonWidth),
                             static_cast<FLOAT>(m_nButtonHeight));
}

INT NCWarningDialogBox::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCWarningDialogBox::DispatchWndMsg);
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_NOTIFY && wParam == OKButtonID)
        return OnOKBtnClick() != 0;
    return 0;
    unguard;
}

INT NCWarningDialogBox::OnCreate()
{
    guard(NCWarningDialogBox::OnCreate);
    NCWnd::OnCreate();
    m_pBackTexture = LoadTexture(BackTexture, 1);
    m_pIconTexture = LoadTexture(IconTexture, 1);
    m_pOKButton = new NCButton(ButtonTexture, ButtonPushedTexture, 0);
    m_pOKButton->SetControlID(OKButtonID);
    // Needs m_pOKButton to be assigned already, since it returns at once on null.
    ReArrange();
    m_pOKButton->SetButtonName(OKCaptionStringID);
    if (!RegisterChildWindow(m_pOKButton, NCWS_Shown))
    {
        // The button never joined the window tree, so it is deleted here. The null pointer then
        // makes later ReArrange calls do nothing.
        delete m_pOKButton;
        m_pOKButton = nullptr;
    }
    return 1;
    unguard;
}

INT NCWarningDialogBox::OnDestroy()
{
    // Dropped before the base teardown, so a resize from then on finds null and not a button that
    // may be gone.
    m_pOKButton = nullptr;
    return NCDialogBox::OnDestroy();
}

INT NCWarningDialogBox::OnPaint(NCGDevice* Device)
{
    guard(NCWarningDialogBox::OnPaint);
    const INT Width = static_cast<INT>(m_fWidth);
    const INT Height = static_cast<INT>(m_fHeight);
    Device->SetClip(GetWindowRect());
    Device->SetOrg(m_fX, m_fY);
    Device->DrawTexture(0, 0, Width, Height, 0, 0, Width, Height, m_pBackTexture, WarningAlpha, 0);
    Device->DrawTexture(11, 15, IconExtent, IconExtent, 0, 0, IconExtent, IconExtent, m_pIconTexture, WarningAlpha, 0);
    // Text starts at 56, right of the icon, and wraps at Width - 74, which leaves 18 pixels free
    // on the right.
    if (!m_strMessage.IsEmpty())
        Device->DrawTextTTF(56, 16, *m_strMessage, GetFontDrawInfo(), Width - 74, 0, nullptr, WarningAlpha, nullptr);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}
