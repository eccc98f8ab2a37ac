// Typing, selecting, clicking and composing in a real page: the second web device on WebKitGTK (on
// the suite's virtual display) shows one page with a text field and two drop-downs, shared by the
// suite's tests, and the field is read back through JavaScript. The browser control's own key and
// composition calls are checked on the same page. Every wait is bounded.
#include "ExactText.h"
#include "VirtualDisplay.h"
#include "WebKitWebEngine.h"
#include "WinInput.h"
#include "Web/QvWebDevice.h"
#include "Web/WebBrowserString.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace
{
using inGameBrowser::awesomium::ScopedAweString;
using inGameBrowser::awesomium::TakeAweString;

constexpr INT PageWidth = 300;
constexpr INT PageHeight = 200;
constexpr PTRINT ExtendedKey = PTRINT(1) << 24;
enum : INT
{
    BackspaceKey = 8,
    ReturnKey = 13,
    EndKey = 35,
    HomeKey = 36,
    LeftKey = 37,
    RightKey = 39,
    DownKey = 40,
    DeleteKey = 46,
};

// A text field at the top; a drop-down under it, and one at the bottom whose options would open
// past the view's lower edge.
const TCHAR InputPage[] =
    TEXT("data:text/html,<html><body style='margin:0'>"
         "<input id='t' style='position:absolute;left:0;top:0;width:280px;height:24px;font:16px monospace'>"
         "<select id='s' style='position:absolute;left:0;top:60px;width:100px;height:24px'>"
         "<option>one</option><option>two</option><option>three</option></select>"
         "<select id='b' style='position:absolute;left:150px;top:170px;width:100px;height:24px'>"
         "<option>red</option><option>green</option><option>blue</option></select></body></html>");

class FInputPageBrowser : public QvWebBrowser
{
public:
    FInputPageBrowser() : QvWebBrowser(PageWidth, PageHeight) {}
    void OnLoadEnd(const FString& Url) override { LoadedUrl = Url; }
    void OnCaretPositionChanged(double X, double, double, double Height) override
    {
        CaretX = X;
        CaretHeight = Height;
    }
    FString LoadedUrl;
    double CaretX = -1;
    double CaretHeight = 0;
};
} // namespace

class WebKitInputTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::string Error;
        if (!FVirtualDisplay::Start(Error))
        {
            SuiteError = "the real web engine needs a display: " + Error;
            return;
        }
        awe_webcore_shutdown();
        Former = appSetWebEngineFactory(&appMakeWebKitEngine);
        Browser = new FInputPageBrowser;
        Device = new QvWebDeviceCef(Browser);
        Browser->SetDevice(Device);
        QvWebBrowser::QvURLRequest Request;
        Request.URL = InputPage;
        Device->LoadURL(Request);
        if (!Device->GetView())
            SuiteError = "WebKitGTK did not start (see the log)";
        else if (!StepUntil([] { return !Browser->LoadedUrl.IsEmpty(); }, 20000))
            SuiteError = "the page did not finish loading within 20 s";
        Device->SendFocusEvent(true);
    }

    static void TearDownTestSuite()
    {
        if (!Browser)
            return;
        delete Browser;
        Browser = nullptr;
        Device = nullptr;
        QvWebDeviceCef::Shutdown();
        appSetWebEngineFactory(Former);
        Win32Stub_ResetInput();
    }

    void SetUp() override
    {
        ASSERT_TRUE(SuiteError.empty()) << SuiteError;
        Win32Stub_ResetInput();
        Run(TEXT("var t = document.getElementById('t'); t.value = ''; t.focus();"));
        ASSERT_TEXT_EQ(FieldWhenItReads(TEXT("|0,0")), TEXT("|0,0"));
    }

    // Steps the engine, as a host does every frame, until Done holds or Milliseconds pass.
    static bool StepUntil(const std::function<bool()>& Done, int Milliseconds = 5000)
    {
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Milliseconds);
        while (!Done())
        {
            if (std::chrono::steady_clock::now() >= Deadline)
                return false;
            QvWebDeviceCef::DoMessageLoopWork();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static void Run(const TCHAR* Script) { Device->ExecuteJavaScriptCode(FString(Script)); }

    static FString Evaluate(const TCHAR* Script)
    {
        awe_jsvalue* Value = awe_webview_execute_javascript_with_result(
            Device->GetView(), ScopedAweString(FString(Script)), awe_string_empty(), 1000);
        const FString Result = Value ? TakeAweString(awe_jsvalue_to_string(Value)) : FString(TEXT("(no answer)"));
        awe_jsvalue_destroy(Value);
        return Result;
    }

    // The popup's grey border painted at its place over the page, within 5 s.
    static bool IsPopupPainted(const awe_rect& Popup)
    {
        const BYTE* Corner = Browser->GetBuffer() + (Popup.y * PageWidth + Popup.x) * 4;
        return StepUntil([&] { return Corner[3] == 255 && Corner[0] == Corner[1] && Corner[1] == Corner[2] && Corner[0] > 100; });
    }

    // The drop-down of that id reads Expected within 5 s, and its popup closes.
    static void ExpectPickedAndClosed(const TCHAR* Select, const TCHAR* Expected)
    {
        const FString Script = FString::Printf(TEXT("document.getElementById('%s').value"), Select);
        FString Picked;
        EXPECT_TRUE(StepUntil([&] {
            Picked = Evaluate(*Script);
            return Picked == Expected;
        })) << Picked.ToUtf8();
        EXPECT_TRUE(StepUntil([] { return Device->GetPopupRect().width == 0; })) << "the popup closes";
    }

    // The field as "value|selection start,selection end", once it reads Expected or after 5 s.
    static FString FieldWhenItReads(const TCHAR* Expected)
    {
        FString Field;
        StepUntil([&] {
            Field = Evaluate(TEXT("var t = document.getElementById('t'); t.value + '|' + t.selectionStart + ',' + t.selectionEnd"));
            return Field.View() == std::u16string_view(Expected);
        });
        return Field;
    }

    // A key pressed and released: its key messages, Windows-style.
    static void Press(INT Key, PTRINT LParam = ExtendedKey)
    {
        Device->SendKeyEvent(256, Key, LParam);
        Device->SendKeyEvent(257, Key, LParam);
    }

    // The keys of Text as Windows sends them: a letter's key down, its character, its key up;
    // capitals with Shift held.
    static void Type(const char* Text)
    {
        for (const char* Ch = Text; *Ch; ++Ch)
        {
            const bool bCapital = *Ch >= 'A' && *Ch <= 'Z';
            const INT Key = bCapital ? *Ch : (*Ch >= 'a' && *Ch <= 'z' ? *Ch - 'a' + 'A' : 0);
            if (bCapital)
                Hold(VK_SHIFT, VK_LSHIFT, true);
            if (Key)
                Device->SendKeyEvent(256, Key, 0);
            Device->SendKeyEvent(258, *Ch, 0);
            if (Key)
                Device->SendKeyEvent(257, Key, 0);
            if (bCapital)
                Hold(VK_SHIFT, VK_LSHIFT, false);
        }
    }

    // A modifier key pressed (its key down sent) or released (its key up sent).
    static void Hold(INT Key, INT SideKey, bool bDown)
    {
        if (bDown)
        {
            Win32Stub_SetKeyDown(Key, 1);
            Win32Stub_SetKeyDown(SideKey, 1);
        }
        Device->SendKeyEvent(bDown ? 256 : 257, Key, 0);
        if (!bDown)
        {
            Win32Stub_SetKeyDown(Key, 0);
            Win32Stub_SetKeyDown(SideKey, 0);
        }
    }

    static void Click(UINT Down, INT X, INT Y, LONG Time)
    {
        const PTRINT At = static_cast<PTRINT>((static_cast<DWORD>(Y) << 16) | static_cast<DWORD>(X));
        Win32Stub_SetMessageTime(Time);
        Device->SendMouseEvent(512, 0, At);
        Device->SendMouseEvent(Down, 0x01, At);
        Win32Stub_SetMessageTime(Time + 10);
        Device->SendMouseEvent(514, 0, At);
    }

    static inline std::string SuiteError;
    static inline FWebEngineFactory Former = nullptr;
    static inline FInputPageBrowser* Browser = nullptr;
    static inline QvWebDeviceCef* Device = nullptr;
};

TEST_F(WebKitInputTest, ArrowsMoveTheCaretAndBackspaceHomeEndAndDeleteEdit)
{
    Type("ab");
    Press(LeftKey);
    Type("X");
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("aXb|2,2")), TEXT("aXb|2,2"));
    Press(BackspaceKey, 0);
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("ab|1,1")), TEXT("ab|1,1"));
    Press(HomeKey);
    Press(DeleteKey);
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("b|0,0")), TEXT("b|0,0"));
    Press(EndKey);
    Type("cd");
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("bcd|3,3")), TEXT("bcd|3,3"));
    // The caret's place reaches the owner as the input method's report.
    EXPECT_TRUE(StepUntil([] { return Browser->CaretX > 0 && Browser->CaretHeight > 0; }));
}

TEST_F(WebKitInputTest, ShiftWithArrowsSelectsAndCtrlASelectsAll)
{
    Type("hello");
    Hold(VK_SHIFT, VK_LSHIFT, true);
    Press(LeftKey);
    Press(LeftKey);
    Hold(VK_SHIFT, VK_LSHIFT, false);
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("hello|3,5")), TEXT("hello|3,5"));
    Hold(VK_CONTROL, VK_LCONTROL, true);
    Device->SendKeyEvent(256, 'A', 0);
    Device->SendKeyEvent(258, 1, 0);
    Device->SendKeyEvent(257, 'A', 0);
    Hold(VK_CONTROL, VK_LCONTROL, false);
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("hello|0,5")), TEXT("hello|0,5"));
    Type("z");
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("z|1,1")), TEXT("z|1,1"));
}

TEST_F(WebKitInputTest, ADoubleClickSelectsAWord)
{
    Run(TEXT("t.value = 'hello world'; t.setSelectionRange(11, 11);"));
    ASSERT_TEXT_EQ(FieldWhenItReads(TEXT("hello world|11,11")), TEXT("hello world|11,11"));
    Click(513, 20, 12, 1000);
    Click(515, 21, 12, 1100);
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("hello world|0,5")), TEXT("hello world|0,5"));
    // Two clicks further apart than the double-click time only place the caret.
    Click(513, 30, 12, 3000);
    Click(513, 30, 12, 4000);
    const auto Collapsed = [] { return Evaluate(TEXT("t.selectionStart == t.selectionEnd")) == TEXT("true"); };
    EXPECT_TRUE(StepUntil(Collapsed));
    StepUntil([] { return false; }, 300);
    EXPECT_TRUE(Collapsed()) << Evaluate(TEXT("t.selectionStart + ',' + t.selectionEnd")).ToUtf8();
}

// The bottom drop-down's options would open past the view's lower edge: they are painted moved up
// into the view, and a click there picks the option under it.
TEST_F(WebKitInputTest, ADropDownOpensAsAPopupAndAClickPicksAnOption)
{
    Click(513, 200, 182, 1000);
    ASSERT_TRUE(StepUntil([] { return Device->GetPopupRect().width > 0; })) << "no popup within 5 s";
    const awe_rect Popup = Device->GetPopupRect();
    EXPECT_EQ(Popup.x, 150);
    EXPECT_EQ(Popup.y + Popup.height, PageHeight) << "moved up to end at the view's lower edge";
    EXPECT_GE(Popup.height, 3 * 12);
    // Its grey border is painted at the moved place, over the page.
    EXPECT_TRUE(IsPopupPainted(Popup)) << "no popup painted at " << Popup.x << "," << Popup.y;

    // The third option's row, where the popup is painted.
    const INT RowHeight = (Popup.height - 2) / 3;
    Click(513, Popup.x + 20, Popup.y + 1 + 2 * RowHeight + RowHeight / 2, 5000);
    ExpectPickedAndClosed(TEXT("b"), TEXT("blue"));
}

// A drop-down of thousands of options, one of them far wider than any screen, opens as a window
// of rows the painter can make; the wheel scrolls it, and a click picks the option under it.
TEST_F(WebKitInputTest, ALongDropDownOpensAsAScrolledWindowOfRows)
{
    Run(TEXT("var l = document.createElement('select'); l.id = 'l';"
             "l.style.cssText = 'position:absolute;left:0;top:120px;width:100px;height:24px';"
             "for (var i = 0; i < 3000; ++i) { var o = document.createElement('option');"
             "o.text = i == 5 ? 'W'.repeat(6000) : 'o' + i; o.value = 'o' + i; l.add(o); }"
             "document.body.appendChild(l);"));
    ASSERT_TRUE(StepUntil([] { return Evaluate(TEXT("document.getElementById('l').length")) == TEXT("3000"); }));
    Click(513, 50, 132, 20000);
    ASSERT_TRUE(StepUntil([] { return Device->GetPopupRect().width > 0; })) << "no popup within 5 s";
    const awe_rect Popup = Device->GetPopupRect();
    EXPECT_LE(Popup.width, 1024);
    EXPECT_GT(Popup.height, 3 * 12);
    EXPECT_LE(Popup.height, 400) << "a window of rows, not the whole list";
    EXPECT_TRUE(IsPopupPainted(Popup)) << "no popup painted at " << Popup.x << "," << Popup.y;

    // One notch down scrolls three rows: the first row shown is then the fourth option.
    const INT RowHeight = 18;
    const INT FirstRowY = Popup.y + 1 + RowHeight / 2;
    const PTRINT Over = static_cast<PTRINT>((static_cast<DWORD>(FirstRowY) << 16) | static_cast<DWORD>(Popup.x + 20));
    Device->SendMouseEvent(522, static_cast<PTRINT>(static_cast<DWORD>(static_cast<WORD>(-120)) << 16), Over);
    Click(513, Popup.x + 20, FirstRowY, 25000);
    ExpectPickedAndClosed(TEXT("l"), TEXT("o3"));
    Run(TEXT("document.body.removeChild(document.getElementById('l'));"));
}

// A drop-down of 20,000 options opens scrolled to its selected option, as wide as the drop-down
// while every option in view fits; the keys move past a disabled option, the popup widens when a
// wider option comes into view, and Enter picks the highlighted one.
TEST_F(WebKitInputTest, ADropDownOfTwentyThousandOptionsOpensAtItsSelectedOption)
{
    Run(TEXT("var m = document.createElement('select'); m.id = 'm';"
             "m.style.cssText = 'position:absolute;left:0;top:120px;width:100px;height:24px';"
             "for (var i = 0; i < 20000; ++i) { var o = document.createElement('option');"
             "o.text = i == 15005 ? 'W'.repeat(40) : 'o' + i; o.value = 'o' + i; o.disabled = i == 15002; m.add(o); }"
             "m.selectedIndex = 15000; document.body.appendChild(m);"));
    ASSERT_TRUE(StepUntil([] { return Evaluate(TEXT("document.getElementById('m').length")) == TEXT("20000"); }));
    Click(513, 50, 132, 30000);
    ASSERT_TRUE(StepUntil([] { return Device->GetPopupRect().width > 0; }, 20000)) << "no popup within 20 s";
    const awe_rect Popup = Device->GetPopupRect();
    EXPECT_EQ(Popup.width, 100) << "the options in view are narrower than the drop-down";
    EXPECT_GT(Popup.height, 3 * 12);
    EXPECT_LE(Popup.height, 400) << "a window of rows, not the whole list";

    for (int Step = 0; Step < 4; ++Step)
        Press(DownKey);
    EXPECT_TRUE(StepUntil([] { return Device->GetPopupRect().width > 300; }))
        << "the wide option in view widens the popup: " << Device->GetPopupRect().width;
    EXPECT_LE(Device->GetPopupRect().width, 1024);
    Press(ReturnKey, 0);
    ExpectPickedAndClosed(TEXT("m"), TEXT("o15005"));
    Run(TEXT("document.body.removeChild(document.getElementById('m'));"));
}

// A cookie is set in the engine's store from its name and value and read back, blanks, commas,
// quotes and "=" in the value included; a name or value that would end the cookie and carry
// attributes or a second cookie, or a name that would end at its "=", is refused and leaves the
// store as it was.
TEST_F(WebKitInputTest, ACookieIsSetFromItsPartsAndOneThatWouldEndItIsRefused)
{
    const FString Site(TEXT("http://127.0.0.1/shop/"));
    for (const TCHAR* Value : {TEXT("1"), TEXT("hello world"), TEXT("{\"a\":1,\"b\":\"c d\"}"), TEXT("b=c")})
    {
        ASSERT_TRUE(Device->SetUrlCookie(Site, FString(TEXT("seen")), FString(Value))) << FString(Value).ToUtf8();
        EXPECT_TEXT_EQ(Device->GetUrlCookie(Site, FString(TEXT("seen"))), Value);
    }
    ASSERT_TRUE(Device->SetUrlCookie(Site, FString(TEXT("seen")), FString(TEXT("1"))));
    for (const auto& [Name, Value] : {std::pair{TEXT("seen"), TEXT("2; Path=/elsewhere")}, std::pair{TEXT("seen"), TEXT("3; Secure")},
                                      std::pair{TEXT("seen=4; other"), TEXT("5")}, std::pair{TEXT("seen"), TEXT("6\r\nother=7")},
                                      std::pair{TEXT("seen=9"), TEXT("other")}, std::pair{TEXT("other=b"), TEXT("c")}})
    {
        EXPECT_FALSE(Device->SetUrlCookie(Site, FString(Name), FString(Value))) << FString(Value).ToUtf8();
        EXPECT_TEXT_EQ(Device->GetUrlCookie(Site, FString(TEXT("seen"))), TEXT("1"));
        EXPECT_TEXT_EQ(Device->GetUrlCookie(Site, FString(TEXT("other"))), TEXT(""));
    }
    EXPECT_TRUE(Device->SetUrlCookie(Site, FString(TEXT("seen")), FString(TEXT("8"))));
    EXPECT_TEXT_EQ(Device->GetUrlCookie(Site, FString(TEXT("seen"))), TEXT("8"));
}

TEST_F(WebKitInputTest, ACompositionIsReplacedByTheNextAndItsResult)
{
    Type("x");
    Device->SendIMEComposition(FString(TEXT("ka")));
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("xka|1,3")), TEXT("xka|1,3"));
    Device->SendIMEComposition(FString(TEXT("kan")));
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("xkan|1,4")), TEXT("xkan|1,4"));
    Device->SendIMECompositionResult(FString(TEXT("KAN")));
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("xKAN|4,4")), TEXT("xKAN|4,4"));
}

// The browser control passes the window's key messages and its input method's composition to the
// view as they are; they work in the page as the device's do.
TEST_F(WebKitInputTest, TheBrowserControlsKeysAndCompositionsWorkInThePage)
{
    awe_webview* View = Device->GetView();
    for (const char Ch : {'a', 'b', 'c'})
        awe_webview_inject_keyboard_event_win(View, 258, Ch, 0);
    Win32Stub_SetKeyDown(VK_SHIFT, 1);
    awe_webview_inject_keyboard_event_win(View, 256, LeftKey, ExtendedKey);
    awe_webview_inject_keyboard_event_win(View, 257, LeftKey, ExtendedKey);
    Win32Stub_SetKeyDown(VK_SHIFT, 0);
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("abc|2,3")), TEXT("abc|2,3"));
    awe_webview_inject_keyboard_event_win(View, 256, RightKey, ExtendedKey);
    awe_webview_set_ime_composition(View, ScopedAweString(FString(TEXT("ka"))), 2, -1, -1);
    awe_webview_set_ime_composition(View, ScopedAweString(FString(TEXT("kan"))), 3, -1, -1);
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("abckan|6,6")), TEXT("abckan|6,6"));
    awe_webview_confirm_ime_composition(View, ScopedAweString(FString(TEXT("KAN"))));
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("abcKAN|6,6")), TEXT("abcKAN|6,6"));
    awe_webview_set_ime_composition(View, ScopedAweString(FString(TEXT("zz"))), 2, -1, -1);
    awe_webview_cancel_ime_composition(View);
    EXPECT_TEXT_EQ(FieldWhenItReads(TEXT("abcKAN|6,6")), TEXT("abcKAN|6,6"));
}
