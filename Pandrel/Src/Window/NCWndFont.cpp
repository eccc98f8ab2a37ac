// NCWnd: the window's own font drawing record as a definition hands it down the tree.
#include "Window/NCVirtualWndMain.h"
#include "Window/NCWnd.h"

// A window whose record already holds a valid font keeps it, and so do the windows below it:
// a font set on a control is never overridden by the font of its container.
void NCWnd::SetFontDrawInfo(const FontDrawInfo& Info, UBOOL bRecursive)
{
    guard(NCWnd::SetFontDrawInfo);
    if (m_pFontDrawInfo && m_pFontDrawInfo->Font.IsValid())
        return;
    if (!m_pFontDrawInfo)
        m_pFontDrawInfo = new FontDrawInfo;
    *m_pFontDrawInfo = Info;
    if (!bRecursive)
        return;
    for (NCChildNode* Node = m_pChildHead; Node; Node = Node->Next)
    {
        if (NCWnd* Child = Cast<NCWnd>(Node->Handle->Window))
            Child->SetFontDrawInfo(Info, 1);
    }
    unguard;
}

void NCWnd::SetFontColor(const FColor& Color)
{
    if (!m_pFontDrawInfo)
        m_pFontDrawInfo = new FontDrawInfo;
    m_pFontDrawInfo->Color = Color.DWColor();
}
