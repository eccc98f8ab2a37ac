// The input method given to every WebKitGTK view: a GObject type of WebKit's input-method context.
#include "WebKitImeContext.h"

#include <algorithm>

// Keeps one view's composition text and cursor, which the app functions at the end change and
// announce by signals, and which WebKit reads back through the class's virtual methods. The flow
// runs the other way for the caret, whose area WebKit reports and the stored callback passes on.
// State is updated before each signal, so a handler that asks for the preedit gets the new text.
G_DECLARE_FINAL_TYPE(PandrelImeContext, pandrel_ime_context, PANDREL, IME_CONTEXT, WebKitInputMethodContext)

struct _PandrelImeContext
{
    WebKitInputMethodContext Parent;
    // Owned copy, null at first and after a reset; an ended composition leaves an empty string
    // instead.
    gchar* Preedit;
    // Counted in characters, not bytes.
    guint CursorOffset;
    bool bComposing;
    FWebKitCaretArea* OnCaretArea;
};

G_DEFINE_TYPE(PandrelImeContext, pandrel_ime_context, WEBKIT_TYPE_INPUT_METHOD_CONTEXT)

namespace
{
void ImeGetPreedit(WebKitInputMethodContext* Context, gchar** Text, GList** Underlines, guint* CursorOffset)
{
    PandrelImeContext* Self = PANDREL_IME_CONTEXT(Context);
    const gchar* Preedit = Self->Preedit ? Self->Preedit : "";
    if (Text)
        *Text = g_strdup(Preedit);
    if (Underlines)
    {
        // Underline ends are in characters: "né" is three bytes but gives a range of 0 to 2. Empty
        // text gets a null list.
        const glong Length = g_utf8_strlen(Preedit, -1);
        *Underlines = Length > 0 ? g_list_prepend(nullptr, webkit_input_method_underline_new(0, static_cast<guint>(Length)))
                                 : nullptr;
    }
    if (CursorOffset)
        *CursorOffset = Self->CursorOffset;
}

// FALSE reports the key as not handled here, so WebKit goes on processing it.
gboolean ImeFilterKey(WebKitInputMethodContext*, GdkEventKey*) { return FALSE; }

void ImeCaretArea(WebKitInputMethodContext* Context, int X, int Y, int Width, int Height)
{
    PandrelImeContext* Self = PANDREL_IME_CONTEXT(Context);
    // Calling an empty std::function would throw, so both the pointer and its target are checked.
    if (Self->OnCaretArea && *Self->OnCaretArea)
        (*Self->OnCaretArea)(X, Y, Width, Height);
}

// The page dropped the composition (a click, a lost focus): it is forgotten here too.
void ImeReset(WebKitInputMethodContext* Context)
{
    PandrelImeContext* Self = PANDREL_IME_CONTEXT(Context);
    g_clear_pointer(&Self->Preedit, g_free);
    Self->CursorOffset = 0;
    // With this cleared, the next composition emits "preedit-started" again, and a cancel before
    // then emits nothing.
    Self->bComposing = false;
}

void ImeFinalize(GObject* Object)
{
    PandrelImeContext* Self = PANDREL_IME_CONTEXT(Object);
    g_free(Self->Preedit);
    delete Self->OnCaretArea;
    // Chained last, after this type's own fields are released, so that the base classes can
    // release theirs.
    G_OBJECT_CLASS(pandrel_ime_context_parent_class)->finalize(Object);
}

void SetPreedit(PandrelImeContext* Self, const char* Text, guint CursorOffset)
{
    // The old text goes before the new is copied, so Text must not point into Preedit.
    g_free(Self->Preedit);
    Self->Preedit = g_strdup(Text ? Text : "");
    Self->CursorOffset = CursorOffset;
}
} // namespace

static void pandrel_ime_context_class_init(PandrelImeContextClass* Class)
{
    WebKitInputMethodContextClass* ImeClass = WEBKIT_INPUT_METHOD_CONTEXT_CLASS(Class);
    ImeClass->get_preedit = ImeGetPreedit;
    ImeClass->filter_key_event = ImeFilterKey;
    ImeClass->notify_cursor_area = ImeCaretArea;
    ImeClass->reset = ImeReset;
    G_OBJECT_CLASS(Class)->finalize = ImeFinalize;
}

static void pandrel_ime_context_init(PandrelImeContext* Self)
{
    Self->Preedit = nullptr;
    Self->CursorOffset = 0;
    Self->bComposing = false;
    Self->OnCaretArea = nullptr;
}

WebKitInputMethodContext* appNewWebKitImeContext(FWebKitCaretArea OnCaretArea)
{
    auto* Self = PANDREL_IME_CONTEXT(g_object_new(pandrel_ime_context_get_type(), nullptr));
    // Held by pointer because GObject allocates the struct without running C++ constructors;
    // ImeFinalize deletes it.
    Self->OnCaretArea = new FWebKitCaretArea(std::move(OnCaretArea));
    return WEBKIT_INPUT_METHOD_CONTEXT(Self);
}

void appSetWebKitComposition(WebKitInputMethodContext* Context, const char* Text, int CursorOffset)
{
    PandrelImeContext* Self = PANDREL_IME_CONTEXT(Context);
    const glong Length = g_utf8_strlen(Text ? Text : "", -1);
    // A negative offset means the end, and a larger one is clamped: for five characters, -1 and 9
    // both give 5, while 2 stays 2.
    SetPreedit(Self, Text, static_cast<guint>(CursorOffset < 0 ? Length : std::min<glong>(CursorOffset, Length)));
    if (!Self->bComposing)
    {
        Self->bComposing = true;
        g_signal_emit_by_name(Self, "preedit-started");
    }
    g_signal_emit_by_name(Self, "preedit-changed");
}

void appCommitWebKitComposition(WebKitInputMethodContext* Context, const char* Text)
{
    PandrelImeContext* Self = PANDREL_IME_CONTEXT(Context);
    // Saved first, since the flag is cleared before the signals that depend on it.
    const bool bWasComposing = Self->bComposing;
    SetPreedit(Self, "", 0);
    Self->bComposing = false;
    // Without text to commit, "preedit-changed" makes the page drop what it was showing.
    if (Text && *Text)
        g_signal_emit_by_name(Self, "committed", Text);
    else if (bWasComposing)
        g_signal_emit_by_name(Self, "preedit-changed");
    if (bWasComposing)
        g_signal_emit_by_name(Self, "preedit-finished");
}

void appCancelWebKitComposition(WebKitInputMethodContext* Context) { appCommitWebKitComposition(Context, nullptr); }
