/*
 * Gives window objects their common services: a class test by name, cursor setting, mouse
 * position, texture loading, frame time and timers. Most of them forward to the console window or
 * its helpers, and those that read GConsoleWnd do nothing or give zero while it is null. The
 * native flag set at construction is cleared in Destroy before the base class runs.
 */
#include "Window/NCObject.h"

#include "GameEngine.h"
#include "Window/NCWnd.h"
#include "Console/NConsoleWnd.h"
#include "Window/NWndUtil.h"

IMPLEMENT_SCRIPT_CLASS(NCObject)

INT GDragCursorLock = 0;

NCObject::NCObject()
{
    SetFlags(RF_NativeObject);
}

void NCObject::Destroy()
{
    guard(NCObject::Destroy);
    ClearFlags(RF_NativeObject);
    Super::Destroy();
    unguard;
}

// A name the table does not hold is no class's.
UBOOL NCObject::IsOfClassNamed(const TCHAR* RegisteredName) const
{
    return IsOfClassNamed(FName(RegisteredName, FNAME_Find));
}

UBOOL NCObject::IsOfClassNamed(FName RegisteredName) const
{
    // The walk starts at the object's own class and climbs to the root, so an object also matches
    // the name of any class it derives from.
    for (const UClass* Class = GetClass(); Class; Class = Class->SuperClass)
    {
        if (Class->GetFName() == RegisteredName)
            return 1;
    }
    return 0;
}

void NCObject::SetQvCursor(INT CursorIndex, UTexture* Texture)
{
    if (GConsoleWnd)
        GConsoleWnd->SetQvCursor(CursorIndex, Texture, nullptr);
}

INT NCObject::GetViewportSize(INT& X, INT& Y)
{
    UGameEngine* Engine = GConsoleWnd ? GConsoleWnd->GetEngine() : nullptr;
    const UViewport* Viewport = Engine ? Engine->GetFirstViewport() : nullptr;
    // Gives the mouse position cut to whole pixels, or 0, 0 without a console, engine or viewport.
    // The result is 1 either way, so a caller cannot tell the two apart.
    X = Viewport ? static_cast<INT>(Viewport->MouseX) : 0;
    Y = Viewport ? static_cast<INT>(Viewport->MouseY) : 0;
    return 1;
}

UTexture* NCObject::LoadTexture(const FString& Name, INT Flag)
{
    return NWndUtil::LoadTexture(Name, Flag);
}

FLOAT NCObject::GetDeltaTime()
{
    return GConsoleWnd ? GConsoleWnd->GetDeltaTime() : 0.f;
}

// Timers notify windows only: another owner's timer fires without an owner to tell.
INT NCObject::NSetTimer(INT TimerID, INT IntervalMs)
{
    return NConsoleWnd::NSetTimer(TimerID, static_cast<UINT>(IntervalMs), Cast<NCWindowBase>(this));
}

INT NCObject::NKillTimer(INT TimerID)
{
    // Passes the same owner as NSetTimer does, so the id and owner match those the timer was set
    // with.
    return NConsoleWnd::NKillTimer(TimerID, Cast<NCWindowBase>(this));
}

INT NCObject::DebugMessage(const TCHAR*, ...)
{
    return 0;
}
