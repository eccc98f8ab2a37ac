// NCObject: the root of the module's window classes, a host object that carries the host's
// native-object mark while it lives, with conveniences that forward to the console and the
// utilities.
#pragma once

#include "Binding/ScriptClass.h"

class UTexture;

// The host object flag that marks the module's framework objects.
inline constexpr DWORD RF_NativeObject = 0x04000000;

// The drag-cursor lock: while it is non-zero the console ignores cursor changes.
PANDREL_API extern INT GDragCursorLock;

class PANDREL_API NCObject : public UObject
{
    DECLARE_SCRIPT_CLASS(NCObject, UObject)

    NCObject();
    // Clears the native-object mark, then the host's Destroy.
    void Destroy() override;

    // Whether the object's class is the registered class of that name ("CFrameWnd") or derives
    // from it: the test for classes of later subsystems that this one cannot name. Names are
    // compared as names are (letter case ignored); one made once is compared by its index.
    UBOOL IsOfClassNamed(const TCHAR* RegisteredName) const;
    UBOOL IsOfClassNamed(FName RegisteredName) const;

    // The console's cursor request, without a drag texture.
    static void SetQvCursor(INT CursorIndex, UTexture* Texture);
    // The texture of that name (NWndUtil::LoadTexture).
    static UTexture* LoadTexture(const FString& Name, INT Flag);
    // The pointer position the engine keeps in its first viewport, in whole pixels; (0, 0)
    // without one. 1.
    static INT GetViewportSize(INT& X, INT& Y);
    // The console's time of the last frame in seconds; 0 without a console.
    static FLOAT GetDeltaTime();
    // UI timers of the console owned by this object (windows are notified when they fire).
    INT NSetTimer(INT TimerID, INT IntervalMs);
    INT NKillTimer(INT TimerID);
    static void SetDragCursorLock() { GDragCursorLock = 1; }
    static void ClearDragCursorLock() { GDragCursorLock = 0; }
    // Writes nothing; 0.
    static INT DebugMessage(const TCHAR* Format, ...);
};
