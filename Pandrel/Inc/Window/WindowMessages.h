// The window tree's private message numbers, above the system's own (Win32Types.h). Windows send
// them to each other through DispatchWndMsg; none of them leaves the module.
#pragma once

#include "Win32Types.h"

enum : unsigned int
{
    WM_NC_NOTIFY = 0x501,
    // A button's report of its disable period to its parent: wParam the control id, lParam 0 at
    // the start and 1 at the end.
    WM_NC_BUTTONTIMER = 0x502,
    WM_NC_DRAGITEM = 0x503,
    WM_NC_DRAGITEMEND = 0x504,
    WM_NC_DROPITEM = 0x505,
    WM_NC_DROPITEMSOURCE = 0x506,
    WM_NC_MOUSEOVER = 0x507,
    WM_NC_MOUSEOUT = 0x508,
    WM_NC_POSTPAINT = 0x50C,
    // The two load messages that follow a window's creation from its definition.
    WM_NC_LOAD = 0x510,
    WM_NC_XMLLOADED = 0x511,
    WM_NC_LANGUAGECHANGED = 0x513,
    WM_NC_GOTFOCUS = 0x514,
    WM_NC_LOSTFOCUS = 0x515,
    WM_NC_ENTERSTATE = 0x516,
    WM_NC_LEAVESTATE = 0x517,
    WM_NC_LBUTTONDRAG = 0x519,
};
