// Key and pointer events of the web-view library as GTK's own events for a web view widget: key
// values, hardware key codes from the display's key map (GTK finds its key bindings, and so
// WebKit its editing commands, by them), modifier and button state, and press times that give
// WebKit the click count asked for.
#pragma once

#include "WebViewLibrary.h"

#include <gtk/gtk.h>

class FWebKitInput
{
public:
    explicit FWebKitInput(GtkWidget* InTarget) : Target(InTarget) {}

    // False when the event was dropped: a key whose character message brings its text, a
    // control character, half of a surrogate pair.
    bool SendKey(const awe_key_event& Event);
    void SendMouse(const awe_mouse_event& Event);

    int GetPointerX() const { return PointerX; }
    int GetPointerY() const { return PointerY; }
    // The modifier bits of the buttons held now.
    int GetButtonsHeld() const { return ButtonsHeld; }

private:
    bool SendCharacter(const awe_key_event& Event);
    void SendKeyValue(GdkEventType Type, guint KeyValue, guint State, bool bModifierKey);
    GdkEvent* NewPointerEvent(GdkEventType Type) const;
    void SendMotion(int X, int Y, guint State);
    guint32 PressTime(int ClickCount);

    GtkWidget* Target;
    int PointerX = 0;
    int PointerY = 0;
    int ButtonsHeld = 0;
    // The time given to the last press, and how far the press clock runs ahead of the real one.
    guint32 LastPressTime = 0;
    guint32 PressClockLead = 0;
    // The first half of a character outside the basic plane, until its second half comes.
    gunichar2 PendingHighSurrogate = 0;
};
