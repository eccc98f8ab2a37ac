// Key and pointer events for a WebKitGTK view. A key whose press types a character (letters,
// digits, punctuation, the space bar, the numeric pad's digits and signs) is sent by the character
// message that follows it, unless Control or Alt alone is held: then it is a shortcut (Ctrl+A) and
// goes as the key. Every other key goes as itself, with its place (numeric pad, left or right).
#include "WebKitInput.h"

#include <algorithm>
#include <chrono>

namespace
{
struct FVirtualKeyMapping
{
    int VirtualKey;
    guint KeyValue;
    // The key value of the numeric pad's key of the pair, when there is one.
    guint PadKeyValue;
    bool bTypesText;
};

constexpr FVirtualKeyMapping VirtualKeyMappings[] = {
    {8, GDK_KEY_BackSpace, 0, false},      {9, GDK_KEY_Tab, 0, false},
    {12, GDK_KEY_Clear, GDK_KEY_KP_Begin, false}, {13, GDK_KEY_Return, GDK_KEY_KP_Enter, false},
    {16, GDK_KEY_Shift_L, 0, false},       {17, GDK_KEY_Control_L, 0, false},
    {18, GDK_KEY_Alt_L, 0, false},         {19, GDK_KEY_Pause, 0, false},
    {20, GDK_KEY_Caps_Lock, 0, false},     {27, GDK_KEY_Escape, 0, false},
    {32, GDK_KEY_space, 0, true},          {33, GDK_KEY_Page_Up, GDK_KEY_KP_Page_Up, false},
    {34, GDK_KEY_Page_Down, GDK_KEY_KP_Page_Down, false}, {35, GDK_KEY_End, GDK_KEY_KP_End, false},
    {36, GDK_KEY_Home, GDK_KEY_KP_Home, false}, {37, GDK_KEY_Left, GDK_KEY_KP_Left, false},
    {38, GDK_KEY_Up, GDK_KEY_KP_Up, false}, {39, GDK_KEY_Right, GDK_KEY_KP_Right, false},
    {40, GDK_KEY_Down, GDK_KEY_KP_Down, false}, {44, GDK_KEY_Print, 0, false},
    {45, GDK_KEY_Insert, GDK_KEY_KP_Insert, false}, {46, GDK_KEY_Delete, GDK_KEY_KP_Delete, false},
    {91, GDK_KEY_Super_L, 0, false},       {92, GDK_KEY_Super_R, 0, false},
    {93, GDK_KEY_Menu, 0, false},          {106, GDK_KEY_KP_Multiply, 0, true},
    {107, GDK_KEY_KP_Add, 0, true},        {108, GDK_KEY_KP_Separator, 0, true},
    {109, GDK_KEY_KP_Subtract, 0, true},   {110, GDK_KEY_KP_Decimal, 0, true},
    {111, GDK_KEY_KP_Divide, 0, true},     {144, GDK_KEY_Num_Lock, 0, false},
    {145, GDK_KEY_Scroll_Lock, 0, false},  {160, GDK_KEY_Shift_L, 0, false},
    {161, GDK_KEY_Shift_R, 0, false},      {162, GDK_KEY_Control_L, 0, false},
    {163, GDK_KEY_Control_R, 0, false},    {164, GDK_KEY_Alt_L, 0, false},
    {165, GDK_KEY_Alt_R, 0, false},        {186, GDK_KEY_semicolon, 0, true},
    {187, GDK_KEY_equal, 0, true},         {188, GDK_KEY_comma, 0, true},
    {189, GDK_KEY_minus, 0, true},         {190, GDK_KEY_period, 0, true},
    {191, GDK_KEY_slash, 0, true},         {192, GDK_KEY_grave, 0, true},
    {219, GDK_KEY_bracketleft, 0, true},   {220, GDK_KEY_backslash, 0, true},
    {221, GDK_KEY_bracketright, 0, true},  {222, GDK_KEY_apostrophe, 0, true},
};

// The key value of a virtual key at its place (0 for a key without one), and whether it types.
guint KeyValueOf(int VirtualKey, int Modifiers, bool& bTypesText)
{
    bTypesText = true;
    if (VirtualKey >= '0' && VirtualKey <= '9')
        return GDK_KEY_0 + static_cast<guint>(VirtualKey - '0');
    if (VirtualKey >= 'A' && VirtualKey <= 'Z')
        return GDK_KEY_a + static_cast<guint>(VirtualKey - 'A');
    if (VirtualKey >= 96 && VirtualKey <= 105)
        return GDK_KEY_KP_0 + static_cast<guint>(VirtualKey - 96);
    bTypesText = false;
    if (VirtualKey >= 112 && VirtualKey <= 135)
        return GDK_KEY_F1 + static_cast<guint>(VirtualKey - 112);
    const auto* Mapping = std::find_if(std::begin(VirtualKeyMappings), std::end(VirtualKeyMappings),
                                       [VirtualKey](const FVirtualKeyMapping& Entry) { return Entry.VirtualKey == VirtualKey; });
    if (Mapping == std::end(VirtualKeyMappings))
        return 0;
    bTypesText = Mapping->bTypesText;
    if (Mapping->PadKeyValue && (Modifiers & AWE_MOD_KEYPAD))
        return Mapping->PadKeyValue;
    if (Modifiers & AWE_MOD_RIGHT_SIDE)
    {
        switch (VirtualKey)
        {
        case 16: return GDK_KEY_Shift_R;
        case 17: return GDK_KEY_Control_R;
        case 18: return GDK_KEY_Alt_R;
        default: break;
        }
    }
    if (VirtualKey == 9 && (Modifiers & AWE_MOD_SHIFT))
        return GDK_KEY_ISO_Left_Tab;
    return Mapping->KeyValue;
}

bool IsModifierKey(guint KeyValue)
{
    return (KeyValue >= GDK_KEY_Shift_L && KeyValue <= GDK_KEY_Hyper_R) || KeyValue == GDK_KEY_Num_Lock ||
           KeyValue == GDK_KEY_Scroll_Lock;
}

guint KeyboardState(int Modifiers)
{
    guint State = 0;
    if (Modifiers & AWE_MOD_SHIFT)
        State |= GDK_SHIFT_MASK;
    if (Modifiers & AWE_MOD_CONTROL)
        State |= GDK_CONTROL_MASK;
    if (Modifiers & AWE_MOD_ALT)
        State |= GDK_MOD1_MASK;
    if (Modifiers & AWE_MOD_CAPS_LOCK)
        State |= GDK_LOCK_MASK;
    return State;
}

guint ButtonState(int Buttons)
{
    guint State = 0;
    if (Buttons & AWE_MOD_LEFT_BUTTON)
        State |= GDK_BUTTON1_MASK;
    if (Buttons & AWE_MOD_MIDDLE_BUTTON)
        State |= GDK_BUTTON2_MASK;
    if (Buttons & AWE_MOD_RIGHT_BUTTON)
        State |= GDK_BUTTON3_MASK;
    return State;
}

int ButtonBit(awe_mousebutton Button)
{
    switch (Button)
    {
    case AWE_MB_MIDDLE: return AWE_MOD_MIDDLE_BUTTON;
    case AWE_MB_RIGHT: return AWE_MOD_RIGHT_BUTTON;
    default: return AWE_MOD_LEFT_BUTTON;
    }
}

guint ButtonNumber(awe_mousebutton Button)
{
    switch (Button)
    {
    case AWE_MB_MIDDLE: return 2;
    case AWE_MB_RIGHT: return 3;
    default: return 1;
    }
}

GdkKeymap* DisplayKeymap(GdkWindow* Window) { return gdk_keymap_get_for_display(gdk_window_get_display(Window)); }

// The hardware key that gives KeyValue on the display's key map (0 when none does).
GdkKeymapKey HardwareKeyOf(GdkKeymap* Keymap, guint KeyValue)
{
    GdkKeymapKey Found{0, 0, 0};
    GdkKeymapKey* Keys = nullptr;
    gint Count = 0;
    if (gdk_keymap_get_entries_for_keyval(Keymap, KeyValue, &Keys, &Count) && Count > 0)
    {
        Found = Keys[0];
        for (gint Index = 0; Index < Count; ++Index)
        {
            if (Keys[Index].group == 0)
            {
                Found = Keys[Index];
                break;
            }
        }
    }
    g_free(Keys);
    return Found;
}

guint32 ClockMs()
{
    return static_cast<guint32>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

// Longer than any double-click time: a press this long after the last one starts a new click run.
constexpr guint32 ClickRunGapMs = 10000;
} // namespace

bool FWebKitInput::SendKey(const awe_key_event& Event)
{
    if (Event.type == AWE_KEY_CHAR)
        return SendCharacter(Event);
    bool bTypesText = false;
    guint KeyValue = KeyValueOf(Event.windows_key_code, Event.modifiers, bTypesText);
    const bool bControl = (Event.modifiers & AWE_MOD_CONTROL) != 0;
    const bool bAlt = (Event.modifiers & AWE_MOD_ALT) != 0;
    if (!KeyValue || (bTypesText && bControl == bAlt))
        return false;
    GdkWindow* Window = gtk_widget_get_window(Target);
    const guint State = KeyboardState(Event.modifiers);
    if (bTypesText && Window)
    {
        // The shortcut's key value under Shift and Caps Lock (Ctrl+Shift+Z gives "Z").
        const GdkKeymapKey Key = HardwareKeyOf(DisplayKeymap(Window), KeyValue);
        guint Translated = 0;
        if (Key.keycode && gdk_keymap_translate_keyboard_state(DisplayKeymap(Window), Key.keycode,
                                                               static_cast<GdkModifierType>(State & (GDK_SHIFT_MASK | GDK_LOCK_MASK)),
                                                               Key.group, &Translated, nullptr, nullptr, nullptr))
            KeyValue = Translated;
    }
    SendKeyValue(Event.type == AWE_KEY_UP ? GDK_KEY_RELEASE : GDK_KEY_PRESS, KeyValue, State, IsModifierKey(KeyValue));
    return true;
}

// A character, typed as a press and release of its key value; Control and Alt are left out so
// that a character an AltGr combination typed is text, not a shortcut.
bool FWebKitInput::SendCharacter(const awe_key_event& Event)
{
    const auto Unit = static_cast<gunichar2>(Event.windows_key_code);
    gunichar Character = Unit;
    if (Unit >= 0xD800 && Unit <= 0xDBFF)
    {
        PendingHighSurrogate = Unit;
        return false;
    }
    if (Unit >= 0xDC00 && Unit <= 0xDFFF)
    {
        if (!PendingHighSurrogate)
            return false;
        Character = 0x10000 + ((static_cast<gunichar>(PendingHighSurrogate) - 0xD800) << 10) + (Unit - 0xDC00);
    }
    PendingHighSurrogate = 0;
    if (Character < 0x20 || Character == 0x7F)
        return false;
    const guint KeyValue = gdk_unicode_to_keyval(Character);
    const guint State = KeyboardState(Event.modifiers & (AWE_MOD_SHIFT | AWE_MOD_CAPS_LOCK));
    SendKeyValue(GDK_KEY_PRESS, KeyValue, State, false);
    SendKeyValue(GDK_KEY_RELEASE, KeyValue, State, false);
    return true;
}

void FWebKitInput::SendKeyValue(GdkEventType Type, guint KeyValue, guint State, bool bModifierKey)
{
    GdkWindow* Window = gtk_widget_get_window(Target);
    if (!Window)
        return;
    GdkEvent* Key = gdk_event_new(Type);
    Key->key.window = GDK_WINDOW(g_object_ref(Window));
    Key->key.send_event = TRUE;
    gdk_event_set_device(Key, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_window_get_display(Window))));
    const GdkKeymapKey Hardware = HardwareKeyOf(DisplayKeymap(Window), KeyValue);
    Key->key.keyval = KeyValue;
    Key->key.state = State;
    Key->key.hardware_keycode = static_cast<guint16>(Hardware.keycode);
    Key->key.group = static_cast<guint8>(Hardware.group);
    Key->key.is_modifier = bModifierKey ? 1 : 0;
    Key->key.time = GDK_CURRENT_TIME;
    gtk_widget_event(Target, Key);
    gdk_event_free(Key);
}

GdkEvent* FWebKitInput::NewPointerEvent(GdkEventType Type) const
{
    GdkWindow* Window = gtk_widget_get_window(Target);
    if (!Window)
        return nullptr;
    GdkEvent* Pointer = gdk_event_new(Type);
    Pointer->any.window = GDK_WINDOW(g_object_ref(Window));
    Pointer->any.send_event = TRUE;
    gdk_event_set_device(Pointer, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_window_get_display(Window))));
    return Pointer;
}

void FWebKitInput::SendMotion(int X, int Y, guint State)
{
    PointerX = X;
    PointerY = Y;
    GdkEvent* Motion = NewPointerEvent(GDK_MOTION_NOTIFY);
    if (!Motion)
        return;
    Motion->motion.x = X;
    Motion->motion.y = Y;
    Motion->motion.state = State;
    Motion->motion.time = GDK_CURRENT_TIME;
    gtk_widget_event(Target, Motion);
    gdk_event_free(Motion);
}

// WebKit counts the clicks of a run by the presses' times: a second click comes 1 ms after the
// first, a first click long after the last press; with no count asked for, the real time counts.
guint32 FWebKitInput::PressTime(int ClickCount)
{
    guint32 Time = ClockMs() + PressClockLead;
    if (ClickCount > 1)
        Time = LastPressTime + 1;
    else if (ClickCount == 1 && Time - LastPressTime < ClickRunGapMs)
    {
        PressClockLead += LastPressTime + ClickRunGapMs - Time;
        Time = LastPressTime + ClickRunGapMs;
    }
    else if (ClickCount <= 0 && Time <= LastPressTime)
        Time = LastPressTime + 1;
    LastPressTime = Time;
    return Time;
}

void FWebKitInput::SendMouse(const awe_mouse_event& Event)
{
    const int Buttons = ButtonsHeld | (Event.modifiers & (AWE_MOD_LEFT_BUTTON | AWE_MOD_MIDDLE_BUTTON | AWE_MOD_RIGHT_BUTTON));
    const guint Keys = KeyboardState(Event.modifiers);
    if (Event.type == AWE_MOUSE_MOVE || Event.x != PointerX || Event.y != PointerY)
        SendMotion(Event.x, Event.y, Keys | ButtonState(Buttons));
    if (Event.type == AWE_MOUSE_DOWN || Event.type == AWE_MOUSE_UP)
    {
        const bool bPress = Event.type == AWE_MOUSE_DOWN;
        GdkEvent* Button = NewPointerEvent(bPress ? GDK_BUTTON_PRESS : GDK_BUTTON_RELEASE);
        if (!Button)
            return;
        Button->button.x = Event.x;
        Button->button.y = Event.y;
        Button->button.button = ButtonNumber(Event.button);
        // A press's state holds the buttons held before it, a release's the button it releases.
        Button->button.state = Keys | ButtonState(bPress ? Buttons & ~ButtonBit(Event.button) : Buttons | ButtonBit(Event.button));
        Button->button.time = bPress ? PressTime(Event.click_count) : LastPressTime;
        ButtonsHeld = bPress ? ButtonsHeld | ButtonBit(Event.button) : ButtonsHeld & ~ButtonBit(Event.button);
        gtk_widget_event(Target, Button);
        gdk_event_free(Button);
    }
    else if (Event.type == AWE_MOUSE_WHEEL)
    {
        GdkEvent* Scroll = NewPointerEvent(GDK_SCROLL);
        if (!Scroll)
            return;
        Scroll->scroll.x = Event.x;
        Scroll->scroll.y = Event.y;
        Scroll->scroll.direction = GDK_SCROLL_SMOOTH;
        // 120 a notch; a page scrolls down and right for negative amounts. The direction is already
        // chosen: Shift does not turn it again.
        Scroll->scroll.delta_x = -Event.wheel_x / 120.0;
        Scroll->scroll.delta_y = -Event.wheel_y / 120.0;
        Scroll->scroll.state = (Keys & ~GDK_SHIFT_MASK) | ButtonState(Buttons);
        Scroll->scroll.time = GDK_CURRENT_TIME;
        gtk_widget_event(Target, Scroll);
        gdk_event_free(Scroll);
    }
}
