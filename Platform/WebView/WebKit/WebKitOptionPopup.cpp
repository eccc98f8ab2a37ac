// The drop-down's option list: one row an option, group labels in bold with their options
// indented, disabled options greyed, the highlighted one on blue. A long list shows a window of
// rows that the wheel and the keys scroll, and a very wide option is cut at the popup's widest:
// the popup's buffer stays a size the painter can make. The popup grows, never shrinks, to the
// widest option scrolled into view.
#include "WebKitOptionPopup.h"

#include <algorithm>
#include <cstring>
#include <pango/pangocairo.h>

namespace
{
// A popup with the full 20 rows is 20 * 18 + 2 * 1 = 362 pixels high. VisibleRows works back from
// that height, so Show and VisibleRows must use the same row height and border.
constexpr int OptionRowHeight = 18;
constexpr int OptionBorder = 1;
constexpr int OptionPadding = 4;
constexpr int GroupIndent = 10;
constexpr const char* OptionFont = "Sans 10";
constexpr int MaxVisibleRows = 20;
constexpr int MaxPopupWidth = 1024;
// Rows scrolled by one notch of the wheel (120 units).
constexpr int WheelRows = 3;
constexpr int WheelNotch = 120;
// Virtual-key codes of the keys that work the list.
constexpr int ReturnKey = 13;
constexpr int EscapeKey = 27;
constexpr int UpKey = 38;
constexpr int DownKey = 40;

// Used both to measure a row and to paint it, so the width WidenToShownRows computes is that of
// the text Render draws. The caller owns the layout and must unref it. The layout keeps its own
// copy of the font, so the description is freed here.
PangoLayout* OptionLayout(cairo_t* Context, WebKitOptionMenuItem* Item)
{
    PangoLayout* Layout = pango_cairo_create_layout(Context);
    PangoFontDescription* Font = pango_font_description_from_string(OptionFont);
    if (webkit_option_menu_item_is_group_label(Item))
        pango_font_description_set_weight(Font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(Layout, Font);
    pango_font_description_free(Font);
    const char* Label = webkit_option_menu_item_get_label(Item);
    pango_layout_set_text(Layout, Label ? Label : "", -1);
    return Layout;
}

// Gives 4 for an ordinary option or a label and 14 for an option inside a group.
int OptionIndent(WebKitOptionMenuItem* Item)
{
    return OptionPadding + (webkit_option_menu_item_is_group_child(Item) ? GroupIndent : 0);
}
} // namespace

// The close handler is disconnected before the menu is closed. Otherwise Forget would run and call
// OnHidden on an owner that is itself being destroyed.
FWebKitOptionPopup::~FWebKitOptionPopup()
{
    if (Menu)
    {
        g_signal_handlers_disconnect_by_data(Menu, this);
        webkit_option_menu_close(Menu);
        g_object_unref(Menu);
    }
}

void FWebKitOptionPopup::Show(WebKitOptionMenu* InMenu, const GdkRectangle& Anchor)
{
    // Closing a list still open emits "close", which runs Forget: the old reference is dropped and
    // OnHidden is reported before the new list shows.
    if (Menu)
        webkit_option_menu_close(Menu);
    // The popup holds a reference of its own until Forget or the destructor drops it.
    Menu = WEBKIT_OPTION_MENU(g_object_ref(InMenu));
    g_signal_connect(Menu, "close", G_CALLBACK(&FWebKitOptionPopup::OnMenuClosed), this);
    const guint Count = webkit_option_menu_get_n_items(Menu);
    Highlighted = -1;
    // The first selected option wins; with none selected the highlight stays at -1, meaning no
    // row.
    for (guint Index = 0; Index < Count && Highlighted < 0; ++Index)
        if (webkit_option_menu_item_is_selected(webkit_option_menu_get_item(Menu, Index)))
            Highlighted = static_cast<int>(Index);
    // As wide as the drop-down, or as its widest option in view: laying out every label of a long
    // list would hold the game thread for as long as the list is.
    const int Rows = std::min(static_cast<int>(Count), MaxVisibleRows);
    // Five options give a height of 5 * 18 + 2 = 92, fifty give 362, since the rows are capped at
    // 20.
    Rect = awe_rect{Anchor.x, Anchor.y + Anchor.height, std::min<int>(Anchor.width, MaxPopupWidth),
                    Rows * OptionRowHeight + 2 * OptionBorder};
    // The list opens at its top, or scrolled the least that shows the selected option.
    FirstRow = 0;
    // Rect and FirstRow must be set first, because FirstRowShowing reads both. With 20 rows and
    // option 25 selected the result is 25 - 20 + 1 = 6, so rows 6 to 25 show; with nothing
    // selected it stays 0.
    FirstRow = FirstRowShowing(Highlighted);
    WidenToShownRows();
    bDirty = true;
    OnShown(Rect);
}

void FWebKitOptionPopup::OnMenuClosed(WebKitOptionMenu*, gpointer Self) { static_cast<FWebKitOptionPopup*>(Self)->Forget(); }

// Runs when the menu closes, whoever closed it. OnHidden comes last, so that its receiver already
// finds IsShown false.
void FWebKitOptionPopup::Forget()
{
    if (!Menu)
        return;
    g_signal_handlers_disconnect_by_data(Menu, this);
    g_object_unref(Menu);
    Menu = nullptr;
    bDirty = false;
    OnHidden();
}

int FWebKitOptionPopup::ItemAt(int X, int Y) const
{
    // The top border is refused before the division: -1 / 18 rounds to 0 and would count as the
    // first row.
    if (X < Rect.x || X >= Rect.x + Rect.width || Y < Rect.y + OptionBorder)
        return -1;
    // A point 37 pixels below the popup's top gives (37 - 1) / 18 = 2, the third row in view. The
    // bottom border falls out through the row check that follows.
    const int Row = (Y - Rect.y - OptionBorder) / OptionRowHeight;
    if (Row >= VisibleRows())
        return -1;
    const int Index = FirstRow + Row;
    return Index < static_cast<int>(webkit_option_menu_get_n_items(Menu)) ? Index : -1;
}

int FWebKitOptionPopup::VisibleRows() const { return std::max(0, (Rect.height - 2 * OptionBorder) / OptionRowHeight); }

void FWebKitOptionPopup::ScrollBy(int Rows)
{
    // The last allowed first row keeps the popup full: 50 options with 20 rows stop at 30, and a
    // list that fits stays at 0.
    const int Last = std::max(0, static_cast<int>(webkit_option_menu_get_n_items(Menu)) - VisibleRows());
    const int First = std::clamp(FirstRow + Rows, 0, Last);
    if (First == FirstRow)
        return;
    // FirstRow must change before WidenToShownRows, which measures the rows from FirstRow on.
    FirstRow = First;
    bDirty = true;
    if (WidenToShownRows())
        OnResized(Rect);
}

// An option above the window becomes the first row, one below it the last row; one already in
// view, or index -1, leaves the window where it is.
int FWebKitOptionPopup::FirstRowShowing(int Index) const
{
    if (Index < 0)
        return FirstRow;
    if (Index < FirstRow)
        return Index;
    if (Index >= FirstRow + VisibleRows())
        return Index - VisibleRows() + 1;
    return FirstRow;
}

void FWebKitOptionPopup::ScrollTo(int Index) { ScrollBy(FirstRowShowing(Index) - FirstRow); }

bool FWebKitOptionPopup::WidenToShownRows()
{
    // Pango needs a cairo context to measure text; nothing is drawn on this one-pixel surface.
    cairo_surface_t* Measure = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* Context = cairo_create(Measure);
    int Width = Rect.width;
    const int End = std::min(static_cast<int>(webkit_option_menu_get_n_items(Menu)), FirstRow + VisibleRows());
    for (int Index = FirstRow; Index < End; ++Index)
    {
        WebKitOptionMenuItem* Item = webkit_option_menu_get_item(Menu, static_cast<guint>(Index));
        PangoLayout* Layout = OptionLayout(Context, Item);
        int TextWidth = 0;
        pango_layout_get_pixel_size(Layout, &TextWidth, nullptr);
        g_object_unref(Layout);
        // A group option with text 100 pixels wide needs 100 + 14 + 4 + 2 = 120 pixels.
        Width = std::max(Width, TextWidth + OptionIndent(Item) + OptionPadding + 2 * OptionBorder);
    }
    cairo_destroy(Context);
    cairo_surface_destroy(Measure);
    // Capping before the comparison means a popup already at the cap reports no growth, so
    // OnResized is not called again for nothing.
    Width = std::min(Width, MaxPopupWidth);
    if (Width <= Rect.width)
        return false;
    Rect.width = Width;
    bDirty = true;
    return true;
}

// Index may be out of range, so the -1 of ItemAt or of an empty highlight can be passed straight
// in.
bool FWebKitOptionPopup::IsSelectable(int Index) const
{
    if (Index < 0 || Index >= static_cast<int>(webkit_option_menu_get_n_items(Menu)))
        return false;
    WebKitOptionMenuItem* Item = webkit_option_menu_get_item(Menu, static_cast<guint>(Index));
    return webkit_option_menu_item_is_enabled(Item) && !webkit_option_menu_item_is_group_label(Item);
}

void FWebKitOptionPopup::Highlight(int Index)
{
    if (Index != Highlighted)
    {
        Highlighted = Index;
        bDirty = true;
    }
}

// Steps over labels and disabled options to the next selectable one and scrolls it into view.
// There is no wrap: at either end the highlight stays. From -1, Down starts at option 0 and Up
// finds nothing.
void FWebKitOptionPopup::MoveHighlight(int Step)
{
    const int Count = static_cast<int>(webkit_option_menu_get_n_items(Menu));
    for (int Index = Highlighted + Step; Index >= 0 && Index < Count; Index += Step)
    {
        if (IsSelectable(Index))
        {
            Highlight(Index);
            ScrollTo(Index);
            return;
        }
    }
}

// Activating changes the drop-down's value; closing then reports the popup hidden.
void FWebKitOptionPopup::Pick(int Index)
{
    WebKitOptionMenu* Picked = Menu;
    // An index that cannot be selected only closes the list, so Enter without a highlight leaves
    // the drop-down as it was.
    if (IsSelectable(Index))
        webkit_option_menu_activate_item(Picked, static_cast<guint>(Index));
    webkit_option_menu_close(Picked);
}

bool FWebKitOptionPopup::TakeMouse(const awe_mouse_event& Event)
{
    if (!Menu)
        return false;
    const bool bInside = Event.x >= Rect.x && Event.x < Rect.x + Rect.width && Event.y >= Rect.y &&
                         Event.y < Rect.y + Rect.height;
    if (!bInside)
    {
        // The press closes the list yet is reported as not taken, so the caller still passes it on
        // to the page.
        if (Event.type == AWE_MOUSE_DOWN)
            webkit_option_menu_close(Menu);
        return false;
    }
    if (Event.type == AWE_MOUSE_WHEEL)
    {
        // One notch up is 120 units and gives -120 * 3 / 120 = -3 rows, towards the top. Integer
        // division drops turns of less than 40 units.
        ScrollBy(-Event.wheel_y * WheelRows / WheelNotch);
        return true;
    }
    const int Index = ItemAt(Event.x, Event.y);
    // Moving over a label or a disabled option keeps the previous highlight.
    if (Event.type == AWE_MOUSE_MOVE && IsSelectable(Index))
        Highlight(Index);
    else if (Event.type == AWE_MOUSE_UP && Event.button == AWE_MB_LEFT && IsSelectable(Index))
        Pick(Index);
    return true;
}

bool FWebKitOptionPopup::TakeKey(const awe_key_event& Event)
{
    if (!Menu)
        return false;
    // Key releases and characters are swallowed too while the list is open, so the page does not
    // see half of a key stroke.
    if (Event.type != AWE_KEY_RAW_DOWN)
        return true;
    switch (Event.windows_key_code)
    {
    case UpKey: MoveHighlight(-1); break;
    case DownKey: MoveHighlight(1); break;
    case ReturnKey: Pick(Highlighted); break;
    case EscapeKey: webkit_option_menu_close(Menu); break;
    default: break;
    }
    return true;
}

// The result points at the popup's own Buffer, which the next call overwrites.
const awe_renderbuffer* FWebKitOptionPopup::Render()
{
    bDirty = false;
    if (!Menu || Rect.width <= 0 || Rect.height <= 0)
        return nullptr;
    cairo_surface_t* Surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Rect.width, Rect.height);
    // A surface the painter could not make has no pixels to read.
    if (cairo_surface_status(Surface) != CAIRO_STATUS_SUCCESS || !cairo_image_surface_get_data(Surface))
    {
        cairo_surface_destroy(Surface);
        return nullptr;
    }
    cairo_t* Context = cairo_create(Surface);
    // The whole surface is painted grey, then white one pixel further in; the grey left over is
    // the border.
    cairo_set_source_rgb(Context, 0.6, 0.6, 0.6);
    cairo_paint(Context);
    cairo_set_source_rgb(Context, 1, 1, 1);
    cairo_rectangle(Context, OptionBorder, OptionBorder, Rect.width - 2 * OptionBorder, Rect.height - 2 * OptionBorder);
    cairo_fill(Context);
    const int Count = static_cast<int>(webkit_option_menu_get_n_items(Menu));
    const int End = std::min(Count, FirstRow + VisibleRows());
    for (int Index = FirstRow; Index < End; ++Index)
    {
        WebKitOptionMenuItem* Item = webkit_option_menu_get_item(Menu, static_cast<guint>(Index));
        const int Top = OptionBorder + (Index - FirstRow) * OptionRowHeight;
        const bool bHighlighted = Index == Highlighted;
        if (bHighlighted)
        {
            cairo_set_source_rgb(Context, 0.2, 0.45, 0.85);
            cairo_rectangle(Context, OptionBorder, Top, Rect.width - 2 * OptionBorder, OptionRowHeight);
            cairo_fill(Context);
        }
        if (bHighlighted)
            cairo_set_source_rgb(Context, 1, 1, 1);
        else if (webkit_option_menu_item_is_enabled(Item))
            cairo_set_source_rgb(Context, 0, 0, 0);
        else
            cairo_set_source_rgb(Context, 0.55, 0.55, 0.55);
        PangoLayout* Layout = OptionLayout(Context, Item);
        int TextHeight = 0;
        pango_layout_get_pixel_size(Layout, nullptr, &TextHeight);
        // Centres the text in the row: a text 14 pixels high starts (18 - 14) / 2 = 2 pixels below
        // the row's top.
        cairo_move_to(Context, OptionIndent(Item), Top + (OptionRowHeight - TextHeight) / 2);
        pango_cairo_show_layout(Context, Layout);
        g_object_unref(Layout);
    }
    cairo_destroy(Context);
    // Cairo asks for a flush before the pixels of a surface are read directly.
    cairo_surface_flush(Surface);
    // Cairo's ARGB32 is BGRA in memory on this little-endian machine, as the buffer wants.
    const int Stride = cairo_image_surface_get_stride(Surface);
    Buffer.Width = Rect.width;
    Buffer.Height = Rect.height;
    // The buffer's rows are packed at 4 bytes a pixel while cairo may pad its rows, so the copy
    // goes row by row with both strides.
    Buffer.RowSpan = Rect.width * 4;
    Buffer.Pixels.resize(static_cast<size_t>(Buffer.RowSpan) * Rect.height);
    for (int Row = 0; Row < Rect.height; ++Row)
        std::memcpy(&Buffer.Pixels[static_cast<size_t>(Row) * Buffer.RowSpan],
                    cairo_image_surface_get_data(Surface) + static_cast<size_t>(Row) * Stride, static_cast<size_t>(Buffer.RowSpan));
    cairo_surface_destroy(Surface);
    return &Buffer;
}
