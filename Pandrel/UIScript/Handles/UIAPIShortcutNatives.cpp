// The natives of the shortcut slot API: the named slot, resolved on every call, is cleared or
// shows another shortcut; nothing happens for a missing window or one of another class.
#include "Handles/UUIAPI_WINDOW.h"

#include "ItemWindows/NCShortcutItemWnd.h"
#include "WindowNatives.h"

IMPLEMENT_SCRIPT_NATIVE(UUIAPI_SHORTCUTITEMWINDOW, Clear)
IMPLEMENT_SCRIPT_NATIVE(UUIAPI_SHORTCUTITEMWINDOW, UpdateShortcut)

using namespace WindowNatives;

void UUIAPI_SHORTCUTITEMWINDOW::execClear(FFrame& Stack, void* const)
{
    guard(UUIAPI_SHORTCUTITEMWINDOW::execClear);
    const FNamedWindow Window(Stack);
    RunOnControl<NCShortcutItemWnd>(Stack, Window, [](NCShortcutItemWnd* Slot) { Slot->Clear(); });
    unguard;
}

void UUIAPI_SHORTCUTITEMWINDOW::execUpdateShortcut(FFrame& Stack, void* const)
{
    guard(UUIAPI_SHORTCUTITEMWINDOW::execUpdateShortcut);
    const FNamedWindow Window(Stack);
    RunOnControlWith<NCShortcutItemWnd, INT>(Stack, Window,
                                             [](NCShortcutItemWnd* Slot, INT ShortcutID) { Slot->SetItem(ShortcutID); });
    unguard;
}
