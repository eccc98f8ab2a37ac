// The web-view library's C interface: a web core with off-screen views, their input, rendering to
// a buffer, JavaScript, page objects whose members call back into the client, resource-request
// and response hooks, and cookies. Every call runs on the game thread; view callbacks and hooks
// are delivered from inside awe_webcore_update. The calls are served by the engine that
// WebEngine.h selects (WebKitGTK off screen, or the scripted fake of the tests).
#pragma once

#include "CoreTypes.h"

struct awe_string;
struct awe_webview;
struct awe_jsvalue;
struct awe_jsarray;
struct awe_renderbuffer;
struct awe_resource_request;
struct awe_resource_response;

enum awe_jsvalue_type
{
    JSVALUE_TYPE_NULL = 0,
    JSVALUE_TYPE_BOOLEAN = 1,
    JSVALUE_TYPE_INTEGER = 2,
    JSVALUE_TYPE_DOUBLE = 3,
    JSVALUE_TYPE_STRING = 4,
    JSVALUE_TYPE_OBJECT = 5,
    JSVALUE_TYPE_ARRAY = 6,
};

// The input method's state as the page reports it.
enum awe_ime_state
{
    AWE_IME_DISABLE = 0,
    AWE_IME_INTERRUPT = 1,
    AWE_IME_COMPLETE = 2,
    AWE_IME_UPDATE = 3,
};

enum awe_mousebutton
{
    AWE_MB_LEFT = 0,
    AWE_MB_MIDDLE = 1,
    AWE_MB_RIGHT = 2,
};

struct awe_rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The modifier bits of injected input: keys and buttons held, locks on, and where the key of a key
// event sits (the numeric pad, the left or right one of a pair).
enum awe_input_modifier
{
    AWE_MOD_CAPS_LOCK = 0x1,
    AWE_MOD_SHIFT = 0x2,
    AWE_MOD_CONTROL = 0x4,
    AWE_MOD_ALT = 0x8,
    AWE_MOD_LEFT_BUTTON = 0x10,
    AWE_MOD_MIDDLE_BUTTON = 0x20,
    AWE_MOD_RIGHT_BUTTON = 0x40,
    AWE_MOD_NUM_LOCK = 0x100,
    AWE_MOD_KEYPAD = 0x200,
    AWE_MOD_LEFT_SIDE = 0x400,
    AWE_MOD_RIGHT_SIDE = 0x800,
};

enum awe_key_event_type
{
    AWE_KEY_RAW_DOWN = 0,
    AWE_KEY_UP = 1,
    AWE_KEY_CHAR = 2,
};

// A key pressed or released (windows_key_code is its virtual-key code) or a character typed
// (windows_key_code is its UTF-16 unit); native_key_code is the Windows message's lParam.
struct awe_key_event
{
    awe_key_event_type type = AWE_KEY_RAW_DOWN;
    int modifiers = 0;
    int windows_key_code = 0;
    PTRINT native_key_code = 0;
    bool is_system_key = false;
};

enum awe_mouse_event_type
{
    AWE_MOUSE_MOVE = 0,
    AWE_MOUSE_DOWN = 1,
    AWE_MOUSE_UP = 2,
    AWE_MOUSE_WHEEL = 3,
};

// A pointer event at (x, y) in the view.
struct awe_mouse_event
{
    awe_mouse_event_type type = AWE_MOUSE_MOVE;
    int x = 0;
    int y = 0;
    awe_mousebutton button = AWE_MB_LEFT;
    int modifiers = 0;
    // A press's place in a run of clicks (2 for the second click of a double click); 0 lets the
    // view count the clicks itself.
    int click_count = 0;
    // Wheel amounts, 120 a notch; positive is up or left.
    int wheel_x = 0;
    int wheel_y = 0;
};

// Strings.
CORE_API awe_string* awe_string_create_from_wide(const TCHAR* str, size_t len);
CORE_API void awe_string_destroy(awe_string* str);
CORE_API const awe_string* awe_string_empty();
CORE_API int awe_string_get_length(const awe_string* str);
// Copies at most dest_len characters (no terminator added) and returns the count written.
CORE_API int awe_string_to_wide(const awe_string* str, TCHAR* dest, size_t dest_len);

// Web core. Plugins stay off whatever the first setting asks: pages never run native plugin code.
CORE_API void awe_webcore_initialize(bool enable_plugins, bool enable_javascript, bool enable_databases,
                                     const awe_string* package_path, const awe_string* locale_path,
                                     const awe_string* user_data_path, const awe_string* plugin_path,
                                     const awe_string* log_path, int log_level, bool force_single_process,
                                     const awe_string* child_process_path, bool enable_auto_detect_encoding,
                                     const awe_string* accept_language_override,
                                     const awe_string* default_charset_override,
                                     const awe_string* user_agent_override, const awe_string* proxy_server,
                                     const awe_string* proxy_config_script,
                                     const awe_string* auth_server_whitelist, bool save_cache_and_cookies,
                                     int max_cache_size, bool disable_same_origin_policy,
                                     bool disable_win_message_pump, const awe_string* custom_css);
CORE_API void awe_webcore_shutdown();
CORE_API void awe_webcore_update();
CORE_API void awe_webcore_clear_cache();
CORE_API void awe_webcore_clear_cookies();
// The cookies of url as "name=value; name=value", given as the text's UTF-8 bytes one to a
// character (as the library always answered); with exclude_http_only, cookies hidden from scripts
// are left out. Null when the engine's answer did not come in time (1 s). The caller destroys the
// answer.
CORE_API awe_string* awe_webcore_get_cookies(const awe_string* url, bool exclude_http_only);
// Sets one cookie ("name=value" with optional attributes) for url; false when the core is down,
// the cookie is not valid or it was not set in time (1 s).
CORE_API bool awe_webcore_set_cookie(const awe_string* url, const awe_string* cookie_string, bool is_http_only,
                                     bool force_session_cookie);
// Sets the cookie name=value for url's host (no Domain attribute) on url's default path,
// expiring max_age_seconds from now; the parts are never read as attributes. False when the core
// is down, url has no host or the cookie was not set in time (1 s).
CORE_API bool awe_webcore_set_cookie_fields(const awe_string* url, const awe_string* name, const awe_string* value,
                                            int max_age_seconds);
// A view of width x height; null when the core is down or its engine could not start.
CORE_API awe_webview* awe_webcore_create_webview(int width, int height, bool view_source);

// Web views. Loads go only to http, https, the image scheme, data texts and "about:blank";
// any other address is refused and logged.
CORE_API void awe_webview_destroy(awe_webview* webview);
CORE_API void awe_webview_load_url(awe_webview* webview, const awe_string* url, const awe_string* frame_name,
                                   const awe_string* username, const awe_string* password);
CORE_API awe_string* awe_webview_get_url(awe_webview* webview);
CORE_API void awe_webview_execute_javascript(awe_webview* webview, const awe_string* javascript,
                                             const awe_string* frame_name);
// Waits at most timeout_ms for the script's value; null on time-out. The caller destroys the value.
CORE_API awe_jsvalue* awe_webview_execute_javascript_with_result(awe_webview* webview, const awe_string* javascript,
                                                                 const awe_string* frame_name, int timeout_ms);
CORE_API void awe_webview_create_object(awe_webview* webview, const awe_string* object_name);
CORE_API void awe_webview_set_object_callback(awe_webview* webview, const awe_string* object_name,
                                              const awe_string* callback_name);
CORE_API void awe_webview_resize(awe_webview* webview, int width, int height, bool wait_for_repaint,
                                 int repaint_timeout_ms);
CORE_API void awe_webview_focus(awe_webview* webview);
CORE_API void awe_webview_unfocus(awe_webview* webview);
CORE_API void awe_webview_activate_ime(awe_webview* webview, bool activate);
CORE_API void awe_webview_set_transparent(awe_webview* webview, bool is_transparent);
CORE_API bool awe_webview_is_dirty(awe_webview* webview);
// The view's pixels (BGRA, 4 bytes a pixel); null when the view has nothing painted. The buffer
// belongs to the view and lives until its next render or its destruction.
CORE_API const awe_renderbuffer* awe_webview_render(awe_webview* webview);

// Input.
CORE_API void awe_webview_inject_mouse_move(awe_webview* webview, int x, int y);
CORE_API void awe_webview_inject_mouse_down(awe_webview* webview, awe_mousebutton button);
CORE_API void awe_webview_inject_mouse_up(awe_webview* webview, awe_mousebutton button);
CORE_API void awe_webview_inject_mouse_wheel(awe_webview* webview, int scroll_amount_vert, int scroll_amount_horz);
CORE_API void awe_webview_inject_keyboard_event_win(awe_webview* webview, UINT msg, PTRINT wparam, PTRINT lparam);
CORE_API void awe_webview_set_ime_composition(awe_webview* webview, const awe_string* input_string, int cursor_pos,
                                              int target_start, int target_end);
CORE_API void awe_webview_confirm_ime_composition(awe_webview* webview, const awe_string* input_string);
CORE_API void awe_webview_cancel_ime_composition(awe_webview* webview);
// Key and pointer events with their modifiers. A view translates the keyboard messages above into
// key events, and its own pointer calls into pointer events with the modifiers held.
CORE_API void awe_webview_inject_key_event(awe_webview* webview, const awe_key_event* event);
CORE_API void awe_webview_inject_mouse_event(awe_webview* webview, const awe_mouse_event* event);
// A keyboard message (key down and up 256, 257, 260, 261; characters 258, 262, 646) as a key
// event; its modifiers are those of the current key states and, for a key, of its place.
CORE_API awe_key_event awe_key_event_from_win(UINT msg, PTRINT wparam, PTRINT lparam);
// The modifier bits of a keyboard message's key (wparam, lparam) under the current key states:
// Shift, Control, Alt, Num Lock and Caps Lock, the numeric pad, and the side of a Shift,
// Control, Alt or Windows key.
CORE_API int awe_key_modifiers_from_win(PTRINT wparam, PTRINT lparam);

// Popup widgets (the option list of a drop-down) are drawn apart from the page: the view reports
// their showing and place (callbacks below), renders them into a buffer of their own, and passes
// the pointer events that fall on that place to them.
CORE_API bool awe_webview_is_popup_dirty(awe_webview* webview);
// The popup's pixels (as awe_webview_render); null when no popup is shown.
CORE_API const awe_renderbuffer* awe_webview_render_popup(awe_webview* webview);
// Asks for the view, or its popup, to be painted again: it is dirty at the next update.
CORE_API void awe_webview_invalidate(awe_webview* webview, bool popup);
// Closes the view: at the core's next update its before-close callback runs and it is destroyed.
// The handle stays valid until then (its callbacks still run); a view closed while the core
// shuts down is destroyed with the core.
CORE_API void awe_webview_close(awe_webview* webview);

// Render buffers: copies the pixels into dest rows of dest_rowspan bytes.
CORE_API int awe_renderbuffer_get_width(const awe_renderbuffer* buffer);
CORE_API int awe_renderbuffer_get_height(const awe_renderbuffer* buffer);
CORE_API void awe_renderbuffer_copy_to(const awe_renderbuffer* buffer, BYTE* dest_buffer, int dest_rowspan,
                                       int dest_depth, bool convert_to_rgba, bool flip_y);

// JavaScript values and argument arrays.
CORE_API awe_jsvalue_type awe_jsvalue_get_type(const awe_jsvalue* value);
CORE_API awe_string* awe_jsvalue_to_string(const awe_jsvalue* value);
CORE_API int awe_jsvalue_to_integer(const awe_jsvalue* value);
CORE_API double awe_jsvalue_to_double(const awe_jsvalue* value);
CORE_API bool awe_jsvalue_to_boolean(const awe_jsvalue* value);
CORE_API void awe_jsvalue_destroy(awe_jsvalue* value);
CORE_API size_t awe_jsarray_get_size(const awe_jsarray* array);
CORE_API const awe_jsvalue* awe_jsarray_get_element(const awe_jsarray* array, size_t index);

// Resource requests as the hook sees them before they go out.
CORE_API awe_string* awe_resource_request_get_url(awe_resource_request* request);
CORE_API awe_string* awe_resource_request_get_method(awe_resource_request* request);
CORE_API void awe_resource_request_set_method(awe_resource_request* request, const awe_string* method);
CORE_API awe_string* awe_resource_request_get_extra_headers(awe_resource_request* request);
CORE_API void awe_resource_request_set_extra_headers(awe_resource_request* request, const awe_string* headers);
CORE_API void awe_resource_request_clear_upload_elements(awe_resource_request* request);
CORE_API void awe_resource_request_append_upload_bytes(awe_resource_request* request, const awe_string* bytes);

// View callbacks, view first.
using awe_cb_begin_navigation = void (*)(awe_webview*, const awe_string* url, const awe_string* frame_name);
using awe_cb_begin_loading = void (*)(awe_webview*, const awe_string* url, const awe_string* frame_name,
                                      int status_code, const awe_string* mime_type);
using awe_cb_finish_loading = void (*)(awe_webview*);
using awe_cb_js_callback = void (*)(awe_webview*, const awe_string* object_name, const awe_string* callback_name,
                                    const awe_jsarray* arguments);
using awe_cb_receive_title = void (*)(awe_webview*, const awe_string* title, const awe_string* frame_name);
using awe_cb_change_tooltip = void (*)(awe_webview*, const awe_string* tooltip);
using awe_cb_change_cursor = void (*)(awe_webview*, int cursor);
using awe_cb_change_keyboard_focus = void (*)(awe_webview*, bool is_focused);
using awe_cb_change_target_url = void (*)(awe_webview*, const awe_string* url);
using awe_cb_open_external_link = void (*)(awe_webview*, const awe_string* url, const awe_string* source);
using awe_cb_request_download = void (*)(awe_webview*, const awe_string* url);
using awe_cb_web_view_crashed = void (*)(awe_webview*);
using awe_cb_plugin_crashed = void (*)(awe_webview*, const awe_string* plugin_name);
using awe_cb_request_move = void (*)(awe_webview*, int x, int y);
using awe_cb_get_page_contents = void (*)(awe_webview*, const awe_string* url, const awe_string* contents);
using awe_cb_dom_ready = void (*)(awe_webview*);
using awe_cb_request_file_chooser = void (*)(awe_webview*, bool select_multiple, const awe_string* title,
                                             const awe_string* default_path);
using awe_cb_get_scroll_data = void (*)(awe_webview*, int content_width, int content_height, int preferred_width,
                                        int scroll_x, int scroll_y);
using awe_cb_js_console_message = void (*)(awe_webview*, const awe_string* message, int line_number,
                                           const awe_string* source);
using awe_cb_get_find_results = void (*)(awe_webview*, int request_id, int num_matches, awe_rect selection,
                                         int cur_match, bool final_update);
using awe_cb_update_ime = void (*)(awe_webview*, int state, awe_rect caret_rect);
// A page that could not be loaded: its address, a network error code (negative; -3 a load that
// was cancelled, -302 an address scheme no one handles) and the engine's text.
using awe_cb_load_error = void (*)(awe_webview*, const awe_string* url, int error_code, const awe_string* error_text);
// Answers null to let the request go out as the hook left it.
using awe_cb_resource_request = awe_resource_response* (*)(awe_webview*, awe_resource_request*);
using awe_cb_resource_response = void (*)(awe_webview*, const awe_string* url, int status_code, bool was_cached,
                                          SQWORD request_time_ms, SQWORD response_time_ms,
                                          SQWORD expected_content_size, const awe_string* mime_type);
using awe_cb_popup_show = void (*)(awe_webview*, bool show);
// The popup's rectangle in the view, where the view takes its input.
using awe_cb_popup_size = void (*)(awe_webview*, awe_rect rect);
using awe_cb_before_close = void (*)(awe_webview*);

CORE_API void awe_webview_set_callback_begin_navigation(awe_webview*, awe_cb_begin_navigation);
CORE_API void awe_webview_set_callback_begin_loading(awe_webview*, awe_cb_begin_loading);
CORE_API void awe_webview_set_callback_finish_loading(awe_webview*, awe_cb_finish_loading);
CORE_API void awe_webview_set_callback_js_callback(awe_webview*, awe_cb_js_callback);
CORE_API void awe_webview_set_callback_receive_title(awe_webview*, awe_cb_receive_title);
CORE_API void awe_webview_set_callback_change_tooltip(awe_webview*, awe_cb_change_tooltip);
CORE_API void awe_webview_set_callback_change_cursor(awe_webview*, awe_cb_change_cursor);
CORE_API void awe_webview_set_callback_change_keyboard_focus(awe_webview*, awe_cb_change_keyboard_focus);
CORE_API void awe_webview_set_callback_change_target_url(awe_webview*, awe_cb_change_target_url);
CORE_API void awe_webview_set_callback_open_external_link(awe_webview*, awe_cb_open_external_link);
CORE_API void awe_webview_set_callback_request_download(awe_webview*, awe_cb_request_download);
CORE_API void awe_webview_set_callback_web_view_crashed(awe_webview*, awe_cb_web_view_crashed);
CORE_API void awe_webview_set_callback_plugin_crashed(awe_webview*, awe_cb_plugin_crashed);
CORE_API void awe_webview_set_callback_request_move(awe_webview*, awe_cb_request_move);
CORE_API void awe_webview_set_callback_get_page_contents(awe_webview*, awe_cb_get_page_contents);
CORE_API void awe_webview_set_callback_dom_ready(awe_webview*, awe_cb_dom_ready);
CORE_API void awe_webview_set_callback_request_file_chooser(awe_webview*, awe_cb_request_file_chooser);
CORE_API void awe_webview_set_callback_get_scroll_data(awe_webview*, awe_cb_get_scroll_data);
CORE_API void awe_webview_set_callback_js_console_message(awe_webview*, awe_cb_js_console_message);
CORE_API void awe_webview_set_callback_get_find_results(awe_webview*, awe_cb_get_find_results);
CORE_API void awe_webview_set_callback_update_ime(awe_webview*, awe_cb_update_ime);
CORE_API void awe_webview_set_callback_load_error(awe_webview*, awe_cb_load_error);
CORE_API void awe_webview_set_callback_resource_request(awe_webview*, awe_cb_resource_request);
CORE_API void awe_webview_set_callback_resource_response(awe_webview*, awe_cb_resource_response);
CORE_API void awe_webview_set_callback_popup_show(awe_webview*, awe_cb_popup_show);
CORE_API void awe_webview_set_callback_popup_size(awe_webview*, awe_cb_popup_size);
CORE_API void awe_webview_set_callback_before_close(awe_webview*, awe_cb_before_close);
