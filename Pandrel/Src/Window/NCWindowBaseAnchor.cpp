// NCWindowBase: anchoring and the default position from the UI definition.
#include "Window/NCPositionInfo.h"
#include "Window/NCWnd.h"
#include "Elements/XMLDefaultPositionData.h"
#include "Loader/XMLUIManager.h"

namespace
{
const NCPoint NoOffset;
}

INT NCWindowBase::SetAnchor(INT OwnPoint, INT TargetPoint, NCWindowBase* Target, const NCPoint& Offset)
{
    guard(NCWindowBase::SetAnchor);
    m_Anchor.SetAnchorInfo(OwnPoint, TargetPoint, Target ? Target : GetParentWnd(), Offset);
    m_bAnchorOnceWhenLoaded = 0;
    ApplyAnchor();
    return 1;
    unguard;
}

// The parent serves as target through GetAnchorTarget, without entering its anchored list.
INT NCWindowBase::SetAnchor(INT Point, const NCPoint& Offset)
{
    guard(NCWindowBase::SetAnchor);
    m_Anchor.SetAnchorInfo(Point, Point, nullptr, Offset);
    ApplyAnchor();
    return 1;
    unguard;
}

INT NCWindowBase::SetAnchor(INT OwnPoint, INT TargetPoint, const FString& TargetName, const NCPoint& Offset)
{
    guard(NCWindowBase::SetAnchor);
    m_Anchor.SetLazyAnchorInfo(OwnPoint, TargetPoint, TargetName, Offset);
    m_bAnchorOnceWhenLoaded = 0;
    ApplyAnchor();
    return 1;
    unguard;
}

UBOOL NCWindowBase::SetAnchorOnceWhenLoaded(INT OwnPoint, INT TargetPoint, const FString& TargetName,
                                            const NCPoint& Offset)
{
    guard(NCWindowBase::SetAnchorOnceWhenLoaded);
    if (!m_Anchor.SetLazyAnchorInfo(OwnPoint, TargetPoint, TargetName, Offset))
        return 0;
    m_bAnchorOnceWhenLoaded = 1;
    ApplyAnchor();
    if (TargetName.Len() == 0)
    {
        // Placed against its parent; the anchor held no target or name to release.
        m_Anchor.ClearAnchorInfo();
        m_bAnchorOnceWhenLoaded = 0;
    }
    return 1;
    unguard;
}

INT NCWindowBase::CreateAnchorWindowOnLoad()
{
    guard(NCWindowBase::CreateAnchorWindowOnLoad);
    m_Anchor.CreateLazyAnchor();
    if (m_bAnchorOnceWhenLoaded)
    {
        // The window keeps the place the anchor gave it.
        SetAnchor(0, NoOffset);
        m_bAnchorOnceWhenLoaded = 0;
    }
    return 1;
    unguard;
}

UBOOL NCWindowBase::ApplyAnchor()
{
    guard(NCWindowBase::ApplyAnchor);
    if (!IsAnchored())
        return 0;
    if (m_bApplyingAnchor)
    {
        debugf(NAME_Warning, TEXT("Anchors of window(%s) form a cycle; the cycle is not followed"), *m_strName);
        return 1;
    }
    m_bApplyingAnchor = 1;
    MoveChildWindow(0.f, 0.f);
    m_bApplyingAnchor = 0;
    return 1;
    unguard;
}

INT NCWindowBase::ClearAnchor()
{
    return m_Anchor.ReleaseAnchor();
}

void NCWindowBase::DestroyAnchor()
{
    guard(NCWindowBase::DestroyAnchor);
    m_Anchor.ReleaseAnchor();
    m_Anchor.ReleaseChildrenAnchor();
    unguard;
}

NCWindowBase* NCWindowBase::GetAnchorTarget()
{
    NCWindowBase* Target = m_Anchor.GetAnchorTargetWindow();
    return Target ? Target : GetParentWnd();
}

INT NCWindowBase::SetAnchorOffset(const NCPoint& Offset)
{
    m_Anchor.SetAnchorOffset(Offset);
    return 1;
}

// Default position.

void NCWindowBase::SetDefaultPositionInfo(INT Point, INT Anchored, INT OffsetX, INT OffsetY, INT Width, INT Height)
{
    guard(NCWindowBase::SetDefaultPositionInfo);
    if (!m_pDefaultPositionInfo)
    {
        m_pDefaultPositionInfo = new NCPositionInfo(Point, Anchored, OffsetX, OffsetY, Width, Height);
        return;
    }
    m_pDefaultPositionInfo->SetRelativePoint(Point);
    m_pDefaultPositionInfo->SetAnchored(Anchored);
    m_pDefaultPositionInfo->SetOffset(OffsetX, OffsetY);
    m_pDefaultPositionInfo->SetWidth(Width);
    m_pDefaultPositionInfo->SetHeight(Height);
    unguard;
}

// The first default-position definition of the UI definition gives the window its entry, if any.
void NCWindowBase::LoadDefaultPositionInfo()
{
    guard(NCWindowBase::LoadDefaultPositionInfo);
    if (!XMLUIManager::Exists())
        return;
    const TArray<XMLDefaultPositionData*>& Definitions = XMLUIManager::GetObj()->GetDataManager().GetDefaultPositions();
    if (Definitions.Num() > 0)
        Definitions[0]->CreateDefaultPostionWnd(this);
    unguard;
}

// Anchors the window to its parent at the record's point and offset, which places it; a record
// that is not anchored drops the anchor again and leaves the window there.
void NCWindowBase::MoveWindowToDefaultPosition()
{
    guard(NCWindowBase::MoveWindowToDefaultPosition);
    if (!m_pDefaultPositionInfo)
        return;
    INT OffsetX, OffsetY;
    m_pDefaultPositionInfo->GetOffset(OffsetX, OffsetY);
    SetAnchor(m_pDefaultPositionInfo->GetRelativePoint(),
              NCPoint{static_cast<FLOAT>(OffsetX), static_cast<FLOAT>(OffsetY)});
    if (!m_pDefaultPositionInfo->GetAnchored())
        SetAnchor(0, NoOffset);
    unguard;
}

void NCWindowBase::SetDefaultPosition()
{
    guard(NCWindowBase::SetDefaultPosition);
    if (!m_pDefaultPositionInfo)
        LoadDefaultPositionInfo();
    if (m_pDefaultPositionInfo)
        MoveWindowToDefaultPosition();
    unguard;
}
