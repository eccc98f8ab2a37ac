// What the developers' message windows share: their line colours, the time stamp that opens each
// line, the slicing of a line into rows as wide as a list box, their message lists and the
// messages they answer.
#pragma once

#include "Core.h"
#include "Binding/Package.h"
#include "Window/NCWnd.h"
#include "Window/WindowMessages.h"

class NCFrameWnd;
class NCListBox;

namespace DebugMessageLines
{
inline constexpr DWORD Red = 0xffff0000;
inline constexpr DWORD Yellow = 0xffffff00;
inline constexpr DWORD White = 0xffffffff;
inline constexpr DWORD Grey = 0xffdcdcdc;
// The close request that the frame decoration passes up.
inline constexpr DWORD CloseRequestID = 0xF000001D;

// Puts "(hh:mm:ss) " of the host's clock in front of the text.
PANDREL_API void AddTimeStamp(FString& Text);
// Adds the text in rows of (list width / 8) characters each, in the colour given; a list too
// narrow for one character adds nothing.
PANDREL_API void AddStringToFitRect(NCListBox* List, const FString& Text, DWORD Colour);
// A message list of the window: registered under it, below the offset Y, following its newest row
// and keeping at most MaxRows rows. A list that cannot be registered is a fatal check naming
// Member at File and Line.
PANDREL_API NCListBox* CreateMessageList(NCFrameWnd* Window, FLOAT HeightRate, FLOAT OffsetY, INT MaxRows,
                                         const ANSICHAR* Member, const ANSICHAR* File, INT Line);

// After the window framework's own handling: the load message to the frame's load and the close
// request to the window's OnReceivedCloseUI. Whether the message was handled.
template <typename TWindow>
INT DispatchWindowMessage(TWindow& Window, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (Window.NCWnd::DispatchWndMsg(Msg, wParam, lParam))
        return 1;
    if (Msg == WM_NC_XMLLOADED)
        return Window.OnXMLLoad() ? 1 : 0;
    if (Msg == WM_NC_NOTIFY && static_cast<DWORD>(wParam) == CloseRequestID)
        return Window.OnReceivedCloseUI();
    return 0;
}
}
