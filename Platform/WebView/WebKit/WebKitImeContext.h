// The input method of a WebKitGTK view as the web-view library's client drives it: the client's
// composition is the page's preedit text (underlined, with composition events), its result is
// committed, and where the page's caret stands is reported back. Keys pass unfiltered.
#pragma once

#include <functional>
#include <webkit2/webkit2.h>

// Told where the caret stands in the view (x, y, width, height).
using FWebKitCaretArea = std::function<void(int X, int Y, int Width, int Height)>;

// A new input method for a view, to give to webkit_web_view_set_input_method_context.
WebKitInputMethodContext* appNewWebKitImeContext(FWebKitCaretArea OnCaretArea);
// The composition is Text (UTF-8) with the cursor CursorOffset characters into it.
void appSetWebKitComposition(WebKitInputMethodContext* Context, const char* Text, int CursorOffset);
// The composition ends with Text typed in its place (an empty Text keeps nothing).
void appCommitWebKitComposition(WebKitInputMethodContext* Context, const char* Text);
void appCancelWebKitComposition(WebKitInputMethodContext* Context);
