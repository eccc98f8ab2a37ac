// AnchorWindow: a window's anchor. One of nine points of the window's rectangle (its own point)
// is tied to one of nine points of a target window's rectangle (the target point), plus an
// offset. The target is a window, the parent when none is given, or, for a lazy anchor, a name
// resolved when the window loads. The record also lists the windows anchored to its owner, so
// that they follow it and are released when it goes.
#pragma once

#include "Window/NCGeometry.h"
#include "Binding/Package.h"

class NCWindowBase;

// Point types: 0 none; 1 to 9 are TopLeft, TopCenter, TopRight, CenterLeft, CenterCenter,
// CenterRight, BottomLeft, BottomCenter, BottomRight.
PANDREL_API UBOOL IsCenterAboutXCoordinate(INT PointType);
PANDREL_API UBOOL IsRightAboutXCoordinate(INT PointType);
PANDREL_API UBOOL IsCenterAboutYCoordinate(INT PointType);
PANDREL_API UBOOL IsBottomAboutYCoordinate(INT PointType);
// The point of the rectangle that the type names; the top-left corner for type 0.
PANDREL_API void GetPointAboutAnchorPointType(INT PointType, const NCRect& Rect, FLOAT& X, FLOAT& Y);

class PANDREL_API AnchorWindow
{
public:
    DECLARE_GMALLOC_NEW

    explicit AnchorWindow(NCWindowBase* InOwner) : m_pOwner(InOwner) {}
    AnchorWindow(const AnchorWindow&) = delete;
    AnchorWindow& operator=(const AnchorWindow&) = delete;
    // Releases the owner's anchor and the anchors of the windows anchored to it.
    virtual ~AnchorWindow();

    // The target window the record holds: null for the parent and for an unresolved lazy anchor.
    virtual NCWindowBase* GetAnchorTargetWindow() { return m_pTarget; }

    // Own point 0 takes the target point for both. Releases the earlier anchor first, and the
    // target's anchor when it is anchored back to the owner. 1.
    INT SetAnchorInfo(INT OwnPoint, INT TargetPoint, NCWindowBase* Target, const NCPoint& Offset);
    // Anchors to a window named Name, resolved at load; the parent stands in until then. False,
    // with nothing stored, when both points are 0.
    UBOOL SetLazyAnchorInfo(INT OwnPoint, INT TargetPoint, const FString& Name, const NCPoint& Offset);
    void CopyAnchorInfo(INT OwnPoint, INT TargetPoint, const FString& Name, NCWindowBase* Target,
                        const NCPoint& Offset);
    void ClearAnchorInfo();
    // Leaves the target's list of anchored windows and clears the record. 1.
    INT ReleaseAnchor();
    // Every window anchored to the owner releases its anchor.
    void ReleaseChildrenAnchor();
    // Resolves a lazy anchor's name, creating the named window when none exists, then applies the
    // anchor; the name is emptied whatever the outcome. False for an empty name.
    UBOOL CreateLazyAnchor();
    // Asks the UI manager to create the window of the lazy anchor's name; whether it exists then.
    UBOOL CreateAnchorTargetWindow();
    // The window of the lazy anchor's name: a Flash window for a Flash owner, else a control found
    // near the owner first, then anywhere.
    NCWindowBase* FindControlInOrder();
    // The move that puts the owner at its anchored place; the given delta when there is no target.
    void GetAnchorPoint(FLOAT& Dx, FLOAT& Dy);
    // The target is anchored and its target is the owner.
    UBOOL IsParentWindowAnchoredEachOther();
    // Both points 0 after the point pair rule.
    static UBOOL IsNotAnchor(INT OwnPoint, INT TargetPoint);
    UBOOL IsAnchored() const { return m_nOwnPoint != 0; }

    const NCPoint& GetAnchorOffset() const { return m_Offset; }
    void SetAnchorOffset(const NCPoint& Offset) { m_Offset = Offset; }
    INT GetOwnPoint() const { return m_nOwnPoint; }
    INT GetTargetPoint() const { return m_nTargetPoint; }
    const FString& GetTargetName() const { return m_strTargetName; }

    // The windows anchored to the owner, without duplicates. 1.
    INT AddAnchorChildWnd(NCWindowBase* Window);
    INT RemoveAnchorChildWnd(NCWindowBase* Window);
    INT GetSizeOfAnchorChildWnd() const { return m_AnchorChildren.Num(); }
    // Null outside 0 .. size - 1.
    NCWindowBase* GetAnchorChildWnd(INT Index) const;

private:
    INT m_nOwnPoint = 0;
    INT m_nTargetPoint = 0;
    FString m_strTargetName;
    NCWindowBase* m_pTarget = nullptr;
    NCWindowBase* const m_pOwner;
    TArray<NCWindowBase*> m_AnchorChildren;
    NCPoint m_Offset;
};
