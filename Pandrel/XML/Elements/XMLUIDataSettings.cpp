// XMLUIData and XMLWindowData: the settings of the creation step that follow the font: scroll-bar
// offsets, the UI editor's record of the window and the relative-drag flag; the window
// definition's drawer and its own part of the editor record.
#include "Elements/XMLWindowData.h"

#include "Window/NCEditorInfo.h"
#include "Controls/NCFrameWnd.h"
#include "Loader/XMLNode.h"

void XMLUIData::ApplyScrollBarOffset()
{
    const INT X = GetScrollBarOffsetX();
    const INT Y = GetScrollBarOffsetY();
    const INT Height = GetScrollBarOffsetHeight();
    if (X != 0 || Y != 0 || Height != 0)
        m_pWnd->SetScrollBarPosition(X, Y, Height);
}

void XMLUIData::ApplyEditorInfo()
{
    if (!GQvIsUIEditor)
        return;
    NCEditorInfo* Info = m_pWnd->GetEditorInfo();
    if (!m_strExtends.Equals(XML_UNDEFINED_STRING))
        Info->Extends = m_strExtends;
    if (m_pFont)
        Info->FontStyle = m_pFont->m_strStyleName;
    if (const XMLUIPosition* Position = GetPosition())
    {
        Info->AnchorPoint = Position->m_iAnchorPoint;
        Info->RelativePoint = Position->m_iRelativePoint;
        Info->RelativeTo = EmptyIfUndefined(Position->m_strRelativeTo);
        Info->OffsetX = ZeroIfUndefined(Position->m_fOffsetX);
        Info->OffsetY = ZeroIfUndefined(Position->m_fOffsetY);
    }
    Info->Anchored = GetAnchored();
}

void XMLUIData::ApplyRelativeDrag()
{
    m_pWnd->SetDragParent(m_iRelativeDrag == XML_TRISTATE_UNSET ? 1 : m_iRelativeDrag);
}

void XMLWindowData::ApplyWindowEditorInfo()
{
    if (!GQvIsUIEditor)
        return;
    NCEditorInfo* Info = m_pWnd->GetEditorInfo();
    Info->Hidden = GetHidden();
    Info->State = GetState();
    Info->Script = GetScript();
    Info->Parent = GetParent();
}

void XMLWindowData::ApplyDrawer(NCFrameWnd* Frame)
{
    if (GetDrawerDirection() != 0)
        Frame->SetDrawerWnd(GetDrawerOwnerWindow(), GetDrawerDirection(), GetDrawerOffsetX(), GetDrawerOffsetY(),
                            GetIsDirectionFixed());
}
