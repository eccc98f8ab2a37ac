/*
 * Keeps one window placed relative to another: a point of the owner's rectangle is tied to a point
 * of the target's, and GetAnchorPoint yields the shift that brings them together. The link is kept
 * on both sides, in the owner's m_pTarget and in the target's list of anchor children, so setting
 * and releasing have to update both. A lazy anchor holds only the target's name until
 * CreateLazyAnchor finds or creates that window and joins its list. Point types 1 to 9 run row by
 * row from the top left to the bottom right.
 */
#include "Window/AnchorWindow.h"

#include "Flash/GFxFlashWnd.h"
#include "Flash/GFxUIManager.h"
#include "Window/NCWnd.h"
#include "Loader/XMLUIManager.h"

UBOOL IsCenterAboutXCoordinate(INT PointType)
{
    return PointType == 2 || PointType == 5 || PointType == 8;
}

UBOOL IsRightAboutXCoordinate(INT PointType)
{
    return PointType == 3 || PointType == 6 || PointType == 9;
}

UBOOL IsCenterAboutYCoordinate(INT PointType)
{
    return PointType >= 4 && PointType <= 6;
}

UBOOL IsBottomAboutYCoordinate(INT PointType)
{
    return PointType >= 7 && PointType <= 9;
}

// A type outside 1 to 9, such as 0, falls back to the top left corner. For a Rect at (100, 50) of
// 200 by 80, point 6 gives X = 100 + 200 = 300 and Y = 50 + 40 = 90.
void GetPointAboutAnchorPointType(INT PointType, const NCRect& Rect, FLOAT& X, FLOAT& Y)
{
    X = Rect.X;
    if (IsCenterAboutXCoordinate(PointType))
        X += Rect.Width * 0.5f;
    else if (IsRightAboutXCoordinate(PointType))
        X += Rect.Width;
    Y = Rect.Y;
    if (IsCenterAboutYCoordinate(PointType))
        Y += Rect.Height * 0.5f;
    else if (IsBottomAboutYCoordinate(PointType))
        Y += Rect.Height;
}

// An unresolved lazy anchor is in no target's list, so the known target is enough here.
AnchorWindow::~AnchorWindow()
{
    if (m_pTarget)
        m_pTarget->RemoveAnchorChildWnd(m_pOwner);
    ReleaseChildrenAnchor();
}

INT AnchorWindow::SetAnchorInfo(INT OwnPoint, INT TargetPoint, NCWindowBase* Target, const NCPoint& Offset)
{
    guard(AnchorWindow::SetAnchorInfo);
    // Leaves the old target's list while m_pTarget still names it; CopyAnchorInfo overwrites the
    // pointer.
    ReleaseAnchor();
    CopyAnchorInfo(OwnPoint, TargetPoint, FString(), Target, Offset);
    // Two windows never anchor each other: the target's anchor to the owner goes.
    if (IsParentWindowAnchoredEachOther())
        m_pTarget->ClearAnchor();
    if (m_pTarget)
        m_pTarget->AddAnchorChildWnd(m_pOwner);
    return 1;
    unguard;
}

UBOOL AnchorWindow::SetLazyAnchorInfo(INT OwnPoint, INT TargetPoint, const FString& Name, const NCPoint& Offset)
{
    guard(AnchorWindow::SetLazyAnchorInfo);
    ReleaseAnchor();
    // The old anchor is already released here, so (0, 0) acts as a plain clear and returns 0.
    if (IsNotAnchor(OwnPoint, TargetPoint))
        return 0;
    CopyAnchorInfo(OwnPoint, TargetPoint, Name, nullptr, Offset);
    return 1;
    unguard;
}

// Own point 0 anchors the target point to the same point: (0, p) is (p, p) and (0, 0) clears.
void AnchorWindow::CopyAnchorInfo(INT OwnPoint, INT TargetPoint, const FString& Name, NCWindowBase* Target,
                                  const NCPoint& Offset)
{
    m_nOwnPoint = OwnPoint == 0 ? TargetPoint : OwnPoint;
    m_nTargetPoint = TargetPoint;
    m_strTargetName = Name;
    m_pTarget = Target;
    m_Offset = Offset;
}

void AnchorWindow::ClearAnchorInfo()
{
    m_nOwnPoint = 0;
    m_nTargetPoint = 0;
    m_strTargetName.Empty();
    m_pTarget = nullptr;
    m_Offset = NCPoint();
}

INT AnchorWindow::ReleaseAnchor()
{
    guard(AnchorWindow::ReleaseAnchor);
    // A lazy anchor joins its target's list only when it is resolved (and its name forgotten): an
    // unresolved one is in no list, and looking its name up would only report a missing window or
    // make it.
    if (m_pTarget)
        m_pTarget->RemoveAnchorChildWnd(m_pOwner);
    ClearAnchorInfo();
    return 1;
    unguard;
}

void AnchorWindow::ReleaseChildrenAnchor()
{
    guard(AnchorWindow::ReleaseChildrenAnchor);
    while (m_AnchorChildren.Num() > 0)
    {
        NCWindowBase* Child = m_AnchorChildren[0];
        // The child leaves the list before ClearAnchor, which may come back to this list through
        // RemoveAnchorChildWnd. Taking the first entry until none is left stays valid even if the
        // list shrinks meanwhile.
        m_AnchorChildren.Remove(0);
        Child->ClearAnchor();
    }
    unguard;
}

// Returns 1 whenever a name was pending, even if no window was found for it, and 0 when there was
// nothing to resolve.
UBOOL AnchorWindow::CreateLazyAnchor()
{
    guard(AnchorWindow::CreateLazyAnchor);
    if (m_strTargetName.Len() == 0)
        return 0;
    NCWindowBase* Target = FindControlInOrder();
    if (!Target && CreateAnchorTargetWindow())
        Target = FindControlInOrder();
    if (Target)
    {
        m_pTarget = Target;
        Target->AddAnchorChildWnd(m_pOwner);
        m_pOwner->ApplyAnchor();
    }
    else
        XMLUIManager::GetObj()->PrintErrorMsg(TEXT("Anchor RelativeTo window(name=%s) not found!!"), *m_strTargetName);
    // The name is dropped on success and failure alike, so a missing window is reported once and
    // not looked up again.
    m_strTargetName = FString();
    return 1;
    unguard;
}

UBOOL AnchorWindow::CreateAnchorTargetWindow()
{
    guard(AnchorWindow::CreateAnchorTargetWindow);
    XMLUIManager::GetObj()->CreateWindowByName(m_strTargetName);
    return FindControlInOrder() != nullptr;
    unguard;
}

NCWindowBase* AnchorWindow::FindControlInOrder()
{
    guard(AnchorWindow::FindControlInOrder);
    // A flash window's target is looked up by name alone among the flash windows; for other owners
    // the search also takes the owner itself.
    if (m_pOwner->IsGFxFlashWnd())
        return GFxUIManager::GetObj()->GetFlashWndFromName(m_strTargetName);
    return XMLUIManager::GetObj()->FindControlInOrder(m_pOwner, m_strTargetName);
    unguard;
}

// Without a target Dx and Dy stay untouched, so the caller has to set them beforehand. With the
// target point at (300, 90), the own point at (280, 100) and an offset of (5, 0), the shift is
// (25, -10).
void AnchorWindow::GetAnchorPoint(FLOAT& Dx, FLOAT& Dy)
{
    guard(AnchorWindow::GetAnchorPoint);
    NCWindowBase* Target = m_pOwner->GetAnchorTarget();
    if (!Target)
        return;
    FLOAT TargetX, TargetY, OwnX, OwnY;
    GetPointAboutAnchorPointType(m_nTargetPoint, Target->GetWindowRect(), TargetX, TargetY);
    GetPointAboutAnchorPointType(m_nOwnPoint, m_pOwner->GetWindowRect(), OwnX, OwnY);
    Dx = TargetX - OwnX + m_Offset.X;
    Dy = TargetY - OwnY + m_Offset.Y;
    unguard;
}

UBOOL AnchorWindow::IsParentWindowAnchoredEachOther()
{
    return m_pTarget && m_pTarget->IsAnchored() && m_pTarget->GetAnchorTarget() == m_pOwner;
}

UBOOL AnchorWindow::IsNotAnchor(INT OwnPoint, INT TargetPoint)
{
    return OwnPoint == 0 && TargetPoint == 0;
}

INT AnchorWindow::AddAnchorChildWnd(NCWindowBase* Window)
{
    // Added once at most, so ReleaseChildrenAnchor does not meet the same child twice.
    m_AnchorChildren.AddUniqueItem(Window);
    return 1;
}

INT AnchorWindow::RemoveAnchorChildWnd(NCWindowBase* Window)
{
    m_AnchorChildren.RemoveItem(Window);
    return 1;
}

NCWindowBase* AnchorWindow::GetAnchorChildWnd(INT Index) const
{
    return Index >= 0 && Index < m_AnchorChildren.Num() ? m_AnchorChildren[Index] : nullptr;
}
