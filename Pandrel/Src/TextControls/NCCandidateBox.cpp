#include "TextControls/NCCandidateBox.h"

#include <algorithm>

IMPLEMENT_SCRIPT_CLASS(NCCandidateBox)
IMPLEMENT_SCRIPT_CLASS(NCCompositeBox)

void NCCandidateBox::ShowWindow()
{
    guard(NCCandidateBox::ShowWindow);
    NCWnd::ShowWindow();
    m_bShownMark = 1;
    unguard;
}

UBOOL NCCandidateBox::TakeShownMark()
{
    const UBOOL bShown = m_bShownMark;
    m_bShownMark = 0;
    return bShown;
}

void NCCompositeBox::SetString(const TCHAR* Text)
{
    if (!Text)
        return;
    m_strText = Text;
    m_nCursor = std::min(m_nCursor, m_strText.Len());
}

void NCCompositeBox::MoveCursorLeft()
{
    if (m_nCursor > 0)
        --m_nCursor;
}

void NCCompositeBox::MoveCursorRight()
{
    if (m_nCursor < m_strText.Len())
        ++m_nCursor;
}
