// The framed window around an HTML viewer.
#include "Html/NCNPCHtmlViewer.h"

#include "Html/NCHtmlViewer.h"
#include "Window/NCGDevice.h"
#include "Window/NCObject.h"

IMPLEMENT_SCRIPT_CLASS(NCNPCHtmlViewer)

namespace
{
constexpr UINT XMLLoadedMsg = 0x511;
constexpr DWORD ViewerStyle = 2;
const TCHAR* const FrameBackground = TEXT("QvUI_CT1.Windows.Windows_DF_Large_Bg");
const TCHAR* const GroupBoxTexture = TEXT("QvUI_CT1.GroupBox.GroupBox_DF");
}

INT NCNPCHtmlViewer::OnCreate()
{
    guard(NCNPCHtmlViewer::OnCreate);
    NCFrameWnd::OnCreate();
    AddFrame(1, 0, 0);
    SetBackTexture(FrameBackground);
    m_pGroupBox = NCObject::LoadTexture(GroupBoxTexture, 1);
    NCHtmlViewer* Viewer = new NCHtmlViewer;
    Viewer->SetPosition(7.f, 36.f, m_fWidth - 14.f, m_fHeight - 44.f);
    // A viewer that fails to register is deleted here, and m_pViewer is set only on success, so it
    // is not left pointing at the deleted object.
    if (RegisterChildWindow(Viewer, ViewerStyle))
        m_pViewer = Viewer;
    else
        delete Viewer;
    return 1;
    unguard;
}

INT NCNPCHtmlViewer::OnPaint(NCGDevice* Device)
{
    guard(NCNPCHtmlViewer::OnPaint);
    NCFrameWnd::OnPaint(Device);
    Device->SetOrg(m_fX, m_fY);
    Device->SetClip(GetWindowRect());
    // The box lies just behind the viewer. In a 300 by 400 window it is 288 by 358 at (5, 35), so
    // it reaches 293 and 393, while the viewer placed in OnCreate covers 7 to 293 and 36 to 392.
    // Change both sets of numbers together.
    const INT Width = static_cast<INT>(m_fWidth) - 12;
    const INT Height = static_cast<INT>(m_fHeight) - 42;
    Device->DrawTexture(5, 35, Width, Height, 0, 0, 8, 8, m_pGroupBox, static_cast<BYTE>(255), 0);
    Device->SetOrg(0.f, 0.f);
    Device->Flush();
    return 1;
    unguard;
}

INT NCNPCHtmlViewer::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    guard(NCNPCHtmlViewer::DispatchWndMsg);
    // The base handler goes first, and a message it takes does not reach the two cases below.
    if (NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == XMLLoadedMsg)
        return OnXMLLoad() ? 1 : 0;
    if (Msg == NCHtmlViewer::HideHostMsg)
        return OnHideMsg(wParam, lParam);
    return 0;
    unguard;
}

INT NCNPCHtmlViewer::OnHideMsg(WPARAM, LPARAM)
{
    HideWindow();
    return 1;
}

INT NCNPCHtmlViewer::OnDestroy()
{
    // Drops only the pointer; the viewer is not deleted here.
    m_pViewer = nullptr;
    return NCWnd::OnDestroy();
}
