// The private window messages between an input-method object and the text-entry control that
// owns it through its input-method manager. The input method never writes into the control's
// text: it announces a change, and the control reads the strings back through the manager.
#pragma once

enum : unsigned int
{
    // Input method to control (the manager passes them on).
    // The composition changed: wParam its last character, 0 when it is empty.
    WM_NIME_COMPSTR = 0xF0000012,
    // A result string is ready to be inserted at the caret.
    WM_NIME_RESULTSTR = 0xF0000013,
    // Sent by nobody; the manager swallows it.
    WM_NIME_RESERVED = 0xF0000014,
    // The candidate box is filled: wParam the input method's registry handle, which asks where
    // to show it.
    WM_NIME_GETCANDBOXPOS = 0xF0000015,
    // Control to input method: show the candidate box at (wParam, lParam) of the control.
    WM_NIME_SHOWCANDBOX = 0xF0000016,
    WM_NIME_ENDCOMPOSITION = 0xF0000017,
    // (1, 1): the composition was committed; (0, 0): show the composition itself.
    WM_NIME_CANDSTR = 0xF0000018,
    // wParam: the caret's position inside the composition.
    WM_NIME_CURSORPOS = 0xF0000019,
    // A reading string is ready: wParam its length, lParam the error index in it.
    WM_NIME_BOPOMOFOSTR = 0xF000001A,
    WM_NIME_STARTCOMPOSITION = 0xF000001B,
};
