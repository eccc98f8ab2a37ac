// NAlterTimeManager: the timers of the alter skills that replace a skill for a while, one overlay
// per base class id, kept by the data manager (made with it, deleted in its Destroy). A group-wide
// invalidation marks every overlay invalid under one alter type.
#pragma once

#include "Core.h"
#include "Binding/ScriptClass.h"

class NAlterTimeIcon;

class PANDREL_API NAlterTimeManager : public UObject
{
    DECLARE_SCRIPT_CLASS(NAlterTimeManager, UObject)

    void Destroy() override;

    // Makes the overlay of the base id when it has none and sets it up for the altered id; 1.
    INT Add(INT BaseClassID, INT AlteredClassID);
    // Starts (or restarts) the overlay's timer and clears its invalid mark; 0 without an overlay.
    INT Start(INT BaseClassID, DOUBLE Seconds);
    // Deletes the overlay; 0 without one.
    INT Remove(INT BaseClassID);
    NAlterTimeIcon* Find(INT BaseClassID) const;
    // The overlay's time is not over.
    UBOOL IsExist(INT BaseClassID) const;
    // The overlay's time is not over and it is not invalid.
    UBOOL IsActivate(INT BaseClassID) const;
    // The altered ids of every overlay; the base ids of the invalid ones. Both empty Out first; 1.
    INT GetAlterdSkillItemList(TArray<INT>& Out) const;
    INT GetInvalidItemList(TArray<INT>& Out) const;
    // Whether the type may invalidate the overlays now: type 0, the current type, or no overlay
    // left valid (which forgets the current type).
    UBOOL CheckValidAlterType(INT Type);
    // Invalidates every overlay under the type; 0, and nothing changed, when the type may not.
    INT SetInvalidItem(INT Type);
    INT GetInvalidAlterType() const { return m_nInvalidAlterType; }

private:
    TMap<INT, NAlterTimeIcon*> m_AlterTimes;
    INT m_nInvalidAlterType = 0;
};
