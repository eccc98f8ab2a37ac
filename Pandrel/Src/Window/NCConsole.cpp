#include "Controls/NCDialogBox.h"
#include "Controls/NCFrameCtrl.h"
#include "Controls/NCModalessDialogBox.h"
#include "Window/NCConsole.h"
#include "Window/NCVirtualWndMain.h"

IMPLEMENT_SCRIPT_CLASS(NCConsole)

NCConsole* NCConsole::CreateRootWindow(NCVirtualWndMain* Main)
{
    guard(NCConsole::CreateRootWindow);
    NCConsole* Root = new NCConsole;
    Root->SetWindowName(TEXT("Console"), 0);
    Root->SetPosition(0.f, 0.f, static_cast<FLOAT>(GSEKScreenX), static_cast<FLOAT>(GSEKScreenY));
    NCWndHandle* Handle = Main ? Main->RegisterPandrel(Root, RootWindowStyle, nullptr) : nullptr;
    if (!Handle)
    {
        delete Root;
        return nullptr;
    }
    Root->SetHandle(Handle);
    return Root;
    unguard;
}

void NCConsole::CreateDialogBoxes()
{
    m_pWarningDialogBox = NCWarningDialogBox::Create(this);
    m_pDialogBoxes[0] = NCModalessDialogBox::Create(this, TEXT("DialogBox"), 140, 141);
    m_pDialogBoxes[1] = NCModalessDialogBox::Create(this, TEXT("DialogBox2"), 184, 185);
}

void NCConsole::SetFrameClickPoint(NCFrameCtrl* Frame, FLOAT X, FLOAT Y)
{
    m_pClickedFrame = Frame;
    m_FrameClickPoint = NCPoint{X, Y};
}

NCPoint NCConsole::GetFrameClickPoint(NCWindowBase* Window) const
{
    if (!m_pClickedFrame || m_pClickedFrame == Window || !Window)
        return m_FrameClickPoint;
    const NCRect Frame = m_pClickedFrame->GetWindowRect();
    const NCRect Target = Window->GetWindowRect();
    return NCPoint{Frame.X - Target.X + m_FrameClickPoint.X, Frame.Y - Target.Y + m_FrameClickPoint.Y};
}

void NCConsole::ForgetFrameClickPoint(NCFrameCtrl* Frame)
{
    if (m_pClickedFrame == Frame)
        m_pClickedFrame = nullptr;
}
