// NAlterTimeIcon: the overlay of a skill that another skill replaces for a limited period: a
// start animation, then an "on" frame with the remaining seconds printed during the last nine.
// Every update reads the host clock (appSecondsQPC).
#pragma once

#include "Core.h"
#include "Binding/Package.h"

class NCGDevice;
class UTexture;

class PANDREL_API NAlterTimeIcon
{
public:
    DECLARE_GMALLOC_NEW

    enum EState
    {
        STATE_Idle = 0,
        STATE_StartAnimation = 1,
        STATE_On = 2,
        STATE_Stopped = 3,
    };

    NAlterTimeIcon() = default;

    // Clear, the start and on textures, the overlay box; valid.
    void Create();
    // Times, state and both ids back to 0; textures, box and validity stay.
    void Clear();
    // Stores both ids and loads the altered skill's icon.
    void SetClassID(INT InClassID, INT InAlteredClassID);
    // The altered skill's icon at level 1: 0, keeping the previous icon, when it has no name.
    INT LoadAlterSkillIconTexture();
    void Start(DOUBLE Seconds);
    void Stop();
    void SetInvalid(INT bInvalid) { m_bInvalid = bInvalid; }
    INT IsInvalid() const { return m_bInvalid != 0; }
    INT IsInactivityTime() const { return m_Remaining <= 0; }
    INT GetClassID() const { return m_ClassID; }
    INT GetAlteredClassID() const { return m_AlteredClassID; }
    UTexture* GetAlterSkillIconTexture() const { return m_AlterSkillIcon; }
    INT GetState() const { return m_State; }
    INT GetRemaining() const { return m_Remaining; }
    DOUBLE GetDeltaTime() const;
    // 0 while idle; else the remaining time and the state are brought up to date, 1.
    INT Update();
    void UpdateTime();
    INT UpdateState();
    void UpdateStartState();
    // The start texture while the start animation runs, the on texture while on, else null.
    UTexture* GetCurrentTexture() const;
    INT IsEnableDrawAlterTimeText() const { return m_State == STATE_On && m_Remaining <= 9; }
    FString GetRemainTimeConvertFString() const;
    // The current texture over the box at (X, Y), then the digits when they show; 0 without a
    // device.
    INT DrawAlterTimeIcon(NCGDevice* Device, INT X, INT Y, INT Unused = 0);
    void DrawAlterTimeText(NCGDevice* Device, INT X, INT Y);

private:
    DOUBLE m_StartTime = 0.0;
    INT m_Total = 0;
    INT m_Remaining = 0;
    INT m_State = STATE_Idle;
    INT m_bInvalid = 1;
    UTexture* m_StartTexture = nullptr;
    UTexture* m_OnTexture = nullptr;
    UTexture* m_AlterSkillIcon = nullptr;
    INT m_ClassID = 0;
    INT m_AlteredClassID = 0;
    INT m_BoxX = 0;
    INT m_BoxY = 0;
    INT m_BoxWidth = 0;
    INT m_BoxHeight = 0;
};
