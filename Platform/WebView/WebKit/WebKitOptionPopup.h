// The option list of a page's drop-down, shown as a popup apart from the page: placed under the
// drop-down, painted into a buffer of its own, and worked by the pointer and the keys that reach
// the view while it is open (a click or Enter picks an option, Escape or a click elsewhere closes
// it unchanged, the wheel scrolls a list longer than the popup's rows). Only the rows in view are
// laid out, so opening a list of any length costs the game thread the same few rows.
#pragma once

#include "WebEngine.h"

#include <functional>
#include <webkit2/webkit2.h>

class FWebKitOptionPopup
{
public:
    // Told when the popup shows (with its place in the view), when it widens for a wider option
    // scrolled into view (with its new place) and when it hides.
    using FShown = std::function<void(const awe_rect& Rect)>;
    using FHidden = std::function<void()>;

    FWebKitOptionPopup(FShown InOnShown, FShown InOnResized, FHidden InOnHidden)
        : OnShown(std::move(InOnShown)), OnResized(std::move(InOnResized)), OnHidden(std::move(InOnHidden))
    {
    }
    ~FWebKitOptionPopup();
    FWebKitOptionPopup(const FWebKitOptionPopup&) = delete;
    FWebKitOptionPopup& operator=(const FWebKitOptionPopup&) = delete;

    // The page asks for the list of Menu under the drop-down at Anchor (view coordinates).
    void Show(WebKitOptionMenu* Menu, const GdkRectangle& Anchor);
    bool IsShown() const { return Menu != nullptr; }
    // True when the event was the popup's: on its place, or a key while it is open. A press
    // elsewhere closes it and is not taken.
    bool TakeMouse(const awe_mouse_event& Event);
    bool TakeKey(const awe_key_event& Event);

    bool IsDirty() const { return bDirty; }
    void Invalidate() { bDirty = IsShown(); }
    // Paints the popup; null when it is not shown.
    const awe_renderbuffer* Render();

private:
    static void OnMenuClosed(WebKitOptionMenu* Menu, gpointer Self);
    void Forget();
    int ItemAt(int X, int Y) const;
    // The rows the popup shows, from FirstRow on.
    int VisibleRows() const;
    void ScrollBy(int Rows);
    // The first row that shows the option scrolling the least from FirstRow.
    int FirstRowShowing(int Index) const;
    void ScrollTo(int Index);
    // Widens the popup to the widest option in view, up to the widest a popup gets; true when it
    // grew.
    bool WidenToShownRows();
    bool IsSelectable(int Index) const;
    void Highlight(int Index);
    void MoveHighlight(int Step);
    void Pick(int Index);

    FShown OnShown;
    FShown OnResized;
    FHidden OnHidden;
    WebKitOptionMenu* Menu = nullptr;
    awe_rect Rect;
    int Highlighted = -1;
    int FirstRow = 0;
    bool bDirty = false;
    awe_renderbuffer Buffer;
};
