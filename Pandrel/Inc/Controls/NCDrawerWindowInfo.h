// NCDrawerWindowInfo: the settings of a drawer, a frame window that slides out from behind one
// side of its owner frame window: the owner (by name until it is resolved at load), the side,
// the offsets, whether it currently opens to the opposite side, whether it may flip at all, and
// its slide speed.
#pragma once

#include "Window/NCObject.h"

class NCFrameWnd;
class NCWindowBase;

class PANDREL_API NCDrawerWindowInfo : public NCObject
{
    DECLARE_SCRIPT_CLASS(NCDrawerWindowInfo, NCObject)

    // Sides of the owner.
    enum EDirection : INT
    {
        DIR_Left = 1,
        DIR_Right = 2,
        DIR_Top = 3,
        DIR_Bottom = 4,
    };
    static constexpr INT DefaultSpeed = 500;

    NCDrawerWindowInfo() = default;
    NCDrawerWindowInfo(NCFrameWnd* Drawer, const FString& OwnerName, INT Direction, INT OffsetX, INT OffsetY,
                       INT bFixed);
    NCDrawerWindowInfo(NCFrameWnd* Drawer, NCWindowBase* Owner, INT Direction, INT OffsetX, INT OffsetY, INT bFixed);

    // By name: the owner is resolved later by InitOwnerWnd.
    void Init(NCFrameWnd* Drawer, const FString& OwnerName, INT Direction, INT OffsetX, INT OffsetY, INT bFixed);
    // By window: the drawer moves under the owner at once; the owner stays null when the drawer
    // would lie too deep under it.
    void Init(NCFrameWnd* Drawer, NCWindowBase* Owner, INT Direction, INT OffsetX, INT OffsetY, INT bFixed);
    void Clear();
    // Resolves the owner by name and moves the drawer under it; 0 (with a report) when the
    // window found cannot own the drawer, the drawer would lie too deep under it, or none is found.
    UBOOL InitOwnerWnd();
    // The frame window of the owner name: in the drawer's own frame first, then anywhere.
    NCFrameWnd* FindOwnerWindowFromClone();

    const FString& GetOwnerWndName() const { return m_strOwnerName; }
    NCWindowBase* GetOwnerWnd() const { return m_pOwner; }
    // The side the drawer opens to now: the stored one, flipped while opposite is set.
    INT GetDirection() const;
    INT IsDirectionFixed() const { return m_bDirectionFixed; }
    INT GetOffsetX() const { return m_nOffsetX; }
    INT GetOffsetY() const { return m_nOffsetY; }
    INT GetSpeed() const { return m_nSpeed; }
    INT GetStoredDirection() const { return m_nDirection; }
    void SetOppositeDirection(INT bOpposite) { m_bOpposite = bOpposite; }

private:
    // Links the drawer into the owner's child list (when it is elsewhere) and its drawer list; 0,
    // changing nothing, without an owner or when the drawer would lie too deep under it.
    UBOOL AttachToOwner();

    FString m_strOwnerName;
    NCWindowBase* m_pOwner = nullptr;
    NCFrameWnd* m_pDrawer = nullptr;
    INT m_nOffsetX = 0;
    INT m_nOffsetY = 0;
    INT m_bOpposite = 0;
    INT m_nDirection = 0;
    INT m_bDirectionFixed = 0;
    INT m_nSpeed = DefaultSpeed;
};
