// NAlterTimeIcon: the timer overlay of a skill icon while an alter skill replaces the skill (the
// base class id) by another (the altered class id) for a number of seconds, on the host's
// high-resolution clock. An invalidated overlay still counts down but does not count as active.
#pragma once

#include "Core.h"

class UTexture;

class PANDREL_API NAlterTimeIcon
{
public:
    DECLARE_GMALLOC_NEW

    // Loads the overlay's textures and clears its state.
    void Create();
    // The skills it stands for; loads the altered skill's icon.
    void SetClassID(INT BaseClassID, INT AlteredClassID);
    // Runs the timer for the whole seconds of Seconds from now.
    void Start(DOUBLE Seconds);
    void SetInvalid(UBOOL bInvalid) { m_bInvalid = bInvalid; }
    UBOOL IsInvalid() const { return m_bInvalid; }
    // Whether the time is over (or never started).
    UBOOL IsInactivityTime() const { return GetRemainingTime() <= 0; }
    // Whole seconds left.
    INT GetRemainingTime() const;
    INT GetBaseClassID() const { return m_nBaseClassID; }
    INT GetAlteredClassID() const { return m_nAlteredClassID; }
    UTexture* GetAlteredIcon() const { return m_pAlteredIcon; }

private:
    UTexture* m_pStartTexture = nullptr;
    UTexture* m_pOnTexture = nullptr;
    UTexture* m_pAlteredIcon = nullptr;
    INT m_nBaseClassID = 0;
    INT m_nAlteredClassID = 0;
    DOUBLE m_StartTime = 0.0;
    INT m_nDuration = 0;
    INT m_nState = 0;
    UBOOL m_bInvalid = 0;
};
