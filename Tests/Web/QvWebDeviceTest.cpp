// The second web device on the scripted engine: its buffer copies, its request record, the parked
// first load, request shaping, page functions, titles, input with its modifiers and click counts,
// compositions, popups, cookies, painting and the shutdown's wait.
#include "WebTest.h"
#include "Threads.h"
#include "WinInput.h"
#include "Web/QvWebDevice.h"

#include <vector>

namespace
{
// A host's receiver that journals every event.
class FJournalingBrowser : public QvWebBrowser
{
public:
    explicit FJournalingBrowser(INT InWidth = 4, INT InHeight = 3) : QvWebBrowser(InWidth, InHeight) {}
    void OnFocusedNodeChanged(bool bEditable) override { Journal.AddItem(FString::Printf(TEXT("focus %d"), bEditable)); }
    void OnTitleChange(const FString& Title) override { Journal.AddItem(TEXT("title ") + Title); }
    void OnCallBackJavaScriptFunc(const FString& Name, QvParamStack& Stack) override
    {
        FString Line = TEXT("call ") + Name;
        while (Stack.Remaining() > 0)
            Line += TEXT(" ") + (Stack.IsNextText() ? Stack.TopText() : FString::Printf(TEXT("%I64d"), Stack.Top()));
        Journal.AddItem(Line);
    }
    void OnLoadEnd(const FString& Url) override { Journal.AddItem(TEXT("loaded ") + Url); }
    void OnCaretPositionChanged(double X, double Y, double W, double H) override
    {
        Journal.AddItem(FString::Printf(TEXT("caret %g %g %g %g"), X, Y, W, H));
    }
    TArray<FString> Journal;
};

// Count lines of Journal from From on.
TArray<FString> JournalPart(const TArray<FString>& Journal, INT From, INT Count)
{
    TArray<FString> Part;
    for (INT Index = From; Index < From + Count && Index < Journal.Num(); ++Index)
        Part.AddItem(Journal[Index]);
    return Part;
}

PTRINT PackedPoint(INT X, INT Y) { return static_cast<PTRINT>((static_cast<DWORD>(Y) << 16) | (static_cast<DWORD>(X) & 0xFFFF)); }

class QvWebDeviceTest : public WebTest
{
protected:
    void SetUp() override
    {
        WebTest::SetUp();
        Win32Stub_ResetInput();
    }

    void TearDown() override
    {
        Browser.reset();
        {
            // The shutdown's wait for the released view is not slept here.
            FSleepCapture Sleeps;
            QvWebDeviceCef::Shutdown();
        }
        Win32Stub_ResetInput();
        WebTest::TearDown();
    }

    // A device whose first load has been played, showing Url, its owner Width x Height.
    QvWebDeviceCef& ShowPage(QvWebBrowser::QvURLRequest& Request, INT Width = 4, INT Height = 3)
    {
        Browser = std::make_unique<FJournalingBrowser>(Width, Height);
        auto* Device = new QvWebDeviceCef(Browser.get());
        Browser->SetDevice(Device);
        Device->LoadURL(Request);
        QvWebDeviceCef::DoMessageLoopWork();
        QvWebDeviceCef::DoMessageLoopWork();
        return *Device;
    }
    FFakeWebView* View() const { return static_cast<FFakeWebView*>(static_cast<QvWebDeviceCef*>(Browser->GetDevice())->GetView()); }
    QvWebDeviceCef& ShowBlankPage(INT Width = 4, INT Height = 3)
    {
        QvWebBrowser::QvURLRequest Request;
        Request.URL = TEXT("https://event.test/");
        return ShowPage(Request, Width, Height);
    }
    // The owner's buffer pixel at (X, Y) is the fake's pattern pixel (PatternX, PatternY).
    bool OwnerPixelIsPattern(INT X, INT Y, INT PatternX, INT PatternY) const
    {
        BYTE Expected[4];
        FFakeWebView::PatternPixel(PatternX, PatternY, Expected);
        return std::memcmp(Browser->GetBuffer() + (Y * Browser->Width + X) * 4, Expected, 4) == 0;
    }

    std::unique_ptr<FJournalingBrowser> Browser;
};
} // namespace

TEST(QvWebBrowserTest, CopyBufCopiesTheOverlapOfTheImageAtItsOffset)
{
    // A 3 x 2 image of pixels numbered 1..6 (each pixel's four bytes that number) into 4 x 3.
    std::vector<BYTE> Image;
    for (BYTE Pixel = 1; Pixel <= 6; ++Pixel)
        Image.insert(Image.end(), 4, Pixel);
    struct FCase
    {
        INT OffsetX, OffsetY;
        bool bCopied;
        const char* Rows; // one digit a destination pixel, 0 untouched
    };
    const FCase Cases[] = {
        {0, 0, true, "1230 4560 0000"},
        {1, 1, true, "0000 0123 0456"},
        {-1, 0, true, "2300 5600 0000"},
        {2, -1, true, "0045 0000 0000"},
        {4, 0, false, "0000 0000 0000"},
        {0, -2, false, "0000 0000 0000"},
    };
    for (const FCase& Case : Cases)
    {
        std::vector<BYTE> Dest(4 * 3 * 4, 0);
        EXPECT_EQ(QvWebBrowser::CopyBuf(Dest.data(), 4, 3, Image.data(), 3, 2, Case.OffsetX, Case.OffsetY), Case.bCopied)
            << Case.OffsetX << "," << Case.OffsetY;
        std::string Rows;
        for (INT Pixel = 0; Pixel < 12; ++Pixel)
            Rows += (Pixel && Pixel % 4 == 0 ? " " : "") + std::to_string(Dest[Pixel * 4]);
        EXPECT_EQ(Rows, Case.Rows) << Case.OffsetX << "," << Case.OffsetY;
    }
    std::vector<BYTE> Same(3 * 2 * 4, 0);
    EXPECT_TRUE(QvWebBrowser::CopyBuf(Same.data(), 3, 2, Image.data(), 3, 2, 0, 0));
    EXPECT_EQ(Same, Image);
    EXPECT_FALSE(QvWebBrowser::CopyBuf(nullptr, 3, 2, Image.data(), 3, 2, 0, 0));
    EXPECT_FALSE(QvWebBrowser::CopyBuf(Same.data(), 3, 2, nullptr, 3, 2, 0, 0));
    EXPECT_FALSE(QvWebBrowser::CopyBuf(Same.data(), 0, 2, Image.data(), 3, 2, 0, 0));
}

// The pairs are written as they are given: the caller encodes what needs encoding.
TEST(QvWebBrowserTest, TheRequestRecordJoinsThePairsAsGivenAndClears)
{
    const struct
    {
        std::initializer_list<std::pair<const TCHAR*, const TCHAR*>> Pairs;
        const TCHAR* Expected;
    } Cases[] = {
        {{{TEXT("a"), TEXT("1")}, {TEXT("b"), TEXT("2")}}, TEXT("a=1&b=2")},
        {{{TEXT("q"), TEXT("a%20b")}}, TEXT("q=a%20b")},
        {{{TEXT("name"), TEXT("hello world")}, {TEXT("k"), TEXT("x=y")}}, TEXT("name=hello world&k=x=y")},
        {{}, TEXT("")},
    };
    for (const auto& Case : Cases)
    {
        QvWebBrowser::QvURLRequest Request;
        for (const auto& [Name, Value] : Case.Pairs)
            Request.Params.AddItem({FString(Name), FString(Value)});
        EXPECT_TEXT_EQ(Request.GetFullRequestParamString(), Case.Expected);
    }

    QvWebBrowser::QvURLRequest Request;
    Request.Method = QvWebBrowser::QvURLRequest::MethodPost;
    Request.URL = TEXT("https://event.test/");
    Request.Params.AddItem({FString(TEXT("n")), FString(TEXT("7"))});
    Request.JavaScriptFunctions.AddItem(FString(TEXT("onGift")));
    Request.Clear();
    EXPECT_EQ(Request.Method, 0);
    EXPECT_TRUE(Request.URL.IsEmpty());
    EXPECT_EQ(Request.Params.Num() + Request.JavaScriptFunctions.Num(), 0);
}

// The first load parks the request behind the blank page; once that has finished the request goes
// out shaped: POST with its form body, its headers on its own navigation only.
TEST_F(QvWebDeviceTest, TheParkedRequestGoesOutShapedAfterTheBlankPage)
{
    QvWebBrowser::QvURLRequest Request;
    Request.Method = QvWebBrowser::QvURLRequest::MethodPost;
    Request.URL = TEXT("https://event.test/enter");
    Request.Params.AddItem({FString(TEXT("id")), FString(TEXT("7"))});
    Request.Headers.AddItem({FString(TEXT("X-Key")), FString(TEXT("k1"))});
    Request.JavaScriptFunctions.AddItem(FString(TEXT("onGift")));
    FLogCapture Log;
    ShowPage(Request);
    FFakeWebView* Fake = View();
    ASSERT_NE(Fake, nullptr);
    EXPECT_TRUE(Fake->Journal.ContainsItem(FString(TEXT("load_url https://event.test/enter"))));
    EXPECT_TRUE(Fake->Journal.ContainsItem(FString(TEXT("set_object_callback window onGift"))));
    const awe_resource_request& Sent = Fake->SentRequests.Last();
    EXPECT_TEXT_EQ(Sent.Method, TEXT("POST"));
    EXPECT_EQ(Sent.Body(), "id=7");
    EXPECT_TEXT_EQ(Sent.ExtraHeaders, TEXT("Content-Type: application/x-www-form-urlencoded;charset=UTF-8\r\nX-Key: k1"));
    EXPECT_TEXT_EQ(Browser->Journal, Lines({TEXT("loaded https://event.test/enter")}));
    EXPECT_TRUE(Log.Contains(TEXT("Method:POST\r\nURL:https://event.test/enter\r\nPostData:1 parameters")));

    // The page's own next navigation goes out as it is.
    Fake->LoadURL(FString(TEXT("https://other.test/")));
    QvWebDeviceCef::DoMessageLoopWork();
    EXPECT_TEXT_EQ(Fake->SentRequests.Last().Method, TEXT("GET"));
    EXPECT_TEXT_EQ(Fake->SentRequests.Last().ExtraHeaders, TEXT(""));

    // A GET carries its parameters as given after "?", or after "&" behind a query of its own.
    const struct
    {
        const TCHAR* Url;
        const TCHAR* Value;
        const TCHAR* Sent;
    } Gets[] = {
        {TEXT("https://event.test/list"), TEXT("2"), TEXT("https://event.test/list?p=2")},
        {TEXT("https://event.test/list"), TEXT("a%20b"), TEXT("https://event.test/list?p=a%20b")},
        {TEXT("https://event.test/list?x=1"), TEXT("2"), TEXT("https://event.test/list?x=1&p=2")},
    };
    for (const auto& Case : Gets)
    {
        QvWebBrowser::QvURLRequest Get;
        Get.URL = Case.Url;
        Get.Params.AddItem({FString(TEXT("p")), FString(Case.Value)});
        Browser->GetDevice()->LoadURL(Get);
        QvWebDeviceCef::DoMessageLoopWork();
        EXPECT_TEXT_EQ(Fake->SentRequests.Last().Url, Case.Sent);
        EXPECT_TEXT_EQ(Browser->GetDevice()->GetLoadedUrl(), Case.Sent);
    }
}

TEST_F(QvWebDeviceTest, PageEventsReachTheOwner)
{
    QvWebBrowser::QvURLRequest Request;
    Request.URL = TEXT("https://event.test/");
    Request.JavaScriptFunctions.AddItem(FString(TEXT("onGift")));
    ShowPage(Request);
    FFakeWebView* Fake = View();
    Browser->Journal.Empty();
    EXPECT_TRUE(Fake->CallFromPage(FString(TEXT("window")), FString(TEXT("onGift")),
                                   Arguments({awe_jsvalue::MakeBoolean(true), awe_jsvalue::MakeInteger(5),
                                              awe_jsvalue::MakeDouble(2.9), awe_jsvalue(),
                                              awe_jsvalue::MakeString(FString(TEXT("box")))})));
    Fake->FireReceiveTitle(FString(TEXT("https://event.test/")));
    Fake->FireReceiveTitle(FString(TEXT("event.test/")));
    Fake->FireReceiveTitle(FString(TEXT("Winter event")));
    Fake->FireChangeKeyboardFocus(true);
    Fake->FireUpdateIME(AWE_IME_UPDATE, awe_rect{3, 4, 1, 12});
    EXPECT_TEXT_EQ(Browser->Journal, Lines({TEXT("call onGift 1 5 2 box"), TEXT("title Winter event"), TEXT("focus 1"),
                                            TEXT("caret 3 4 1 12")}));
}

// Mouse messages are placed relative to the owner and carry their modifiers; presses count the
// clicks of a run while they stay within half the double-click rectangle and time of the run, a
// double-click message counting as a press; another button, a move away or a pause starts again.
TEST_F(QvWebDeviceTest, MouseEventsCarryModifiersAndClickCounts)
{
    QvWebDeviceCef& Device = ShowBlankPage();
    Browser->X = 100;
    Browser->Y = 50;
    FFakeWebView* Fake = View();
    Fake->Journal.Empty();
    Win32Stub_SetKeyDown(VK_MENU, 1);
    Win32Stub_SetKeyToggled(VK_NUMLOCK, 1);
    Win32Stub_SetKeyToggled(VK_CAPITAL, 1);
    struct FStep
    {
        LONG Time;
        UINT Message;
        PTRINT Flags;
        INT X, Y;
    };
    const FStep Steps[] = {
        {1000, 512, 0x00, 90, 60},   // move: no run yet
        {1000, 513, 0x09, 110, 70},  // Control and the left button: a run starts
        {1010, 514, 0x00, 110, 70},
        {1100, 515, 0x01, 112, 72},  // the double click, 2 px away: the run's second click
        {1110, 514, 0x00, 112, 72},
        {1200, 513, 0x05, 113, 70},  // 3 px from the run's first click, Shift held: a new run
        {1800, 513, 0x01, 113, 70},  // more than the double-click time later: a new run
        {1850, 516, 0x02, 113, 70},  // the right button: a new run
        {1900, 517, 0x00, 113, 70},
        {1950, 512, 0x10, 140, 90},  // a move away ends the run, the middle button held
        {1960, 519, 0x10, 140, 90},  // the middle button: a new run
        {1970, 520, 0x00, 140, 90},
        {1980, 518, 0x00, 140, 90},  // right and middle double clicks do nothing
        {1980, 521, 0x00, 140, 90},
    };
    for (const FStep& Step : Steps)
    {
        Win32Stub_SetMessageTime(Step.Time);
        Device.SendMouseEvent(Step.Message, Step.Flags, PackedPoint(Step.X, Step.Y));
    }
    Device.SendMouseEvent(522, static_cast<PTRINT>(static_cast<DWORD>(-120) << 16), PackedPoint(105, 55));
    Win32Stub_SetKeyDown(VK_SHIFT, 1);
    Device.SendMouseEvent(522, static_cast<PTRINT>(120 << 16), PackedPoint(105, 55));
    EXPECT_TEXT_EQ(Fake->Journal,
                   Lines({TEXT("mouse move -10 10 1 0x109 0 0 0"), TEXT("mouse down 10 20 0 0x11d 1 0 0"),
                          TEXT("mouse up 10 20 0 0x109 1 0 0"), TEXT("mouse down 12 22 0 0x119 2 0 0"),
                          TEXT("mouse up 12 22 0 0x109 2 0 0"), TEXT("mouse down 13 20 0 0x11b 1 0 0"),
                          TEXT("mouse down 13 20 0 0x119 1 0 0"), TEXT("mouse down 13 20 2 0x149 1 0 0"),
                          TEXT("mouse up 13 20 2 0x109 1 0 0"), TEXT("mouse move 40 40 1 0x129 0 0 0"),
                          TEXT("mouse down 40 40 1 0x129 1 0 0"), TEXT("mouse up 40 40 1 0x109 1 0 0"),
                          TEXT("mouse wheel 5 5 1 0x109 0 0 -120"), TEXT("mouse wheel 5 5 1 0x109 0 120 0")}));
}

// Key messages become key events with the modifiers of the key states and of the key's place: the
// numeric pad (its Enter has the extended bit, its navigation keys have not) and the side of a
// Shift, Control, Alt or Windows key.
TEST_F(QvWebDeviceTest, KeyEventsCarryTheirModifiersAndPlace)
{
    QvWebDeviceCef& Device = ShowBlankPage();
    constexpr PTRINT Extended = PTRINT(1) << 24;
    struct FCase
    {
        UINT Message;
        PTRINT WParam, LParam;
        std::initializer_list<INT> Held;
        const TCHAR* Expected;
    };
    const FCase Cases[] = {
        {256, 37, 0, {}, TEXT("key down 37 0x200 0 0")},
        {256, 37, Extended, {}, TEXT("key down 37 0x0 16777216 0")},
        {257, 46, 0, {}, TEXT("key up 46 0x200 0 0")},
        {256, 13, Extended, {}, TEXT("key down 13 0x200 16777216 0")},
        {256, 13, 0, {}, TEXT("key down 13 0x0 0 0")},
        {256, 96, 0, {}, TEXT("key down 96 0x200 0 0")},
        {256, 12, 0, {}, TEXT("key down 12 0x200 0 0")},
        {256, 108, 0, {}, TEXT("key down 108 0x0 0 0")},
        {256, 16, 0, {VK_SHIFT, VK_RSHIFT}, TEXT("key down 16 0x802 0 0")},
        {256, 17, 0, {VK_CONTROL, VK_LCONTROL}, TEXT("key down 17 0x404 0 0")},
        {260, 18, 0, {VK_MENU, VK_RMENU}, TEXT("key down 18 0x808 0 1")},
        {256, 'A', 0, {VK_CONTROL, VK_LCONTROL}, TEXT("key down 65 0x4 0 0")},
        {256, 91, 0, {}, TEXT("key down 91 0x400 0 0")},
        {257, 92, 0, {}, TEXT("key up 92 0x800 0 0")},
        {262, 'x', 0, {VK_MENU}, TEXT("key char 120 0x8 0 1")},
    };
    for (const FCase& Case : Cases)
    {
        Win32Stub_ResetInput();
        for (const INT Key : Case.Held)
            Win32Stub_SetKeyDown(Key, 1);
        View()->Journal.Empty();
        Device.SendKeyEvent(Case.Message, Case.WParam, Case.LParam);
        EXPECT_TEXT_EQ(View()->Journal, Lines({Case.Expected}));
    }
    Win32Stub_ResetInput();
    Win32Stub_SetKeyToggled(VK_CAPITAL, 1);
    Win32Stub_SetKeyToggled(VK_NUMLOCK, 1);
    View()->Journal.Empty();
    Device.SendKeyEvent(258, 'a', 0);
    EXPECT_TEXT_EQ(View()->Journal, Lines({TEXT("key char 97 0x101 0 0")}));
}

// A composition is typed, then selected: the caret goes back over it with Left, Shift is held in
// the keyboard state while Right selects it forward, and the keyboard state is as it was after.
// The next composition erases the selected one with a Backspace; the result replaces it.
TEST_F(QvWebDeviceTest, CompositionsAreTypedAndSelected)
{
    QvWebDeviceCef& Device = ShowBlankPage();
    FFakeWebView* Fake = View();
    for (const bool bShiftHeld : {false, true})
    {
        Win32Stub_ResetInput();
        Win32Stub_SetKeyDown(VK_SHIFT, bShiftHeld);
        Device.ResetIMEComposition();
        Fake->Journal.Empty();
        Device.SendIMEComposition(FString(TEXT("ka")));
        Device.SendIMEComposition(FString(TEXT("ka")));
        EXPECT_TEXT_EQ(Fake->Journal,
                       bShiftHeld ? Lines({TEXT("key char 107 0x2 0 0"), TEXT("key char 97 0x2 0 0"),
                                           TEXT("key down 37 0x200 0 0"), TEXT("key down 37 0x200 0 0"),
                                           TEXT("key up 37 0x200 0 0"), TEXT("key down 39 0x202 0 0"),
                                           TEXT("key down 39 0x202 0 0"), TEXT("key up 39 0x202 0 0")})
                                  : Lines({TEXT("key char 107 0x0 0 0"), TEXT("key char 97 0x0 0 0"),
                                           TEXT("key down 37 0x200 0 0"), TEXT("key down 37 0x200 0 0"),
                                           TEXT("key up 37 0x200 0 0"), TEXT("key down 39 0x202 0 0"),
                                           TEXT("key down 39 0x202 0 0"), TEXT("key up 39 0x202 0 0")}))
            << "Shift held before: " << bShiftHeld;
        EXPECT_EQ(GetKeyState(VK_SHIFT) < 0, bShiftHeld);
    }
    Win32Stub_ResetInput();
    Fake->Journal.Empty();
    Device.SendIMEComposition(FString(TEXT("kan")));
    Device.SendIMECompositionResult(FString(TEXT("K")));
    EXPECT_TEXT_EQ(JournalPart(Fake->Journal, 0, 4), Lines({TEXT("key down 8 0x0 0 0"), TEXT("key char 8 0x0 0 0"),
                                                    TEXT("key up 8 0x0 0 0"), TEXT("key char 107 0x0 0 0")}));
    EXPECT_TEXT_EQ(JournalPart(Fake->Journal, Fake->Journal.Num() - 4, 4),
                   Lines({TEXT("key down 8 0x0 0 0"), TEXT("key char 8 0x0 0 0"), TEXT("key up 8 0x0 0 0"),
                          TEXT("key char 75 0x0 0 0")}));
}

// A popup that would cross the view's right or bottom edge is moved inside it; input over the moved
// popup goes to where the page has it, and a release over it after a press outside it is dropped.
// The popup is painted over the page at its moved place, again whenever the page is painted.
TEST_F(QvWebDeviceTest, APopupIsKeptInsideTheViewAndPaintedOverThePage)
{
    QvWebDeviceCef& Device = ShowBlankPage(20, 10);
    FFakeWebView* Fake = View();
    struct FPlacement
    {
        awe_rect Reported, Placed;
    };
    const FPlacement Placements[] = {
        {{2, 1, 8, 5}, {2, 1, 8, 5}},
        {{15, 6, 8, 5}, {12, 5, 8, 5}},
        {{5, 2, 30, 12}, {0, 0, 30, 12}},
    };
    for (const FPlacement& Case : Placements)
    {
        Fake->ShowPopup(Case.Reported);
        const awe_rect& Placed = Device.GetPopupRect();
        EXPECT_EQ(FString::Printf(TEXT("%d %d %d %d"), Placed.x, Placed.y, Placed.width, Placed.height),
                  FString::Printf(TEXT("%d %d %d %d"), Case.Placed.x, Case.Placed.y, Case.Placed.width, Case.Placed.height));
    }
    Fake->ShowPopup(awe_rect{15, 6, 8, 5});
    EXPECT_TRUE(Device.IsOverPopupWidget(12, 5));
    EXPECT_TRUE(Device.IsOverPopupWidget(19, 9));
    EXPECT_FALSE(Device.IsOverPopupWidget(20, 5));
    EXPECT_FALSE(Device.IsOverPopupWidget(11, 5));
    INT X = 13, Y = 6;
    Device.ApplyPopupOffset(X, Y);
    EXPECT_EQ(X * 100 + Y, 1607);

    Fake->Journal.Empty();
    Device.SendMouseEvent(513, 0, PackedPoint(1, 1));
    Device.SendMouseEvent(514, 0, PackedPoint(13, 6));
    Device.SendMouseEvent(512, 0, PackedPoint(13, 6));
    Device.SendMouseEvent(513, 0, PackedPoint(13, 6));
    Device.SendMouseEvent(514, 0, PackedPoint(14, 6));
    EXPECT_TEXT_EQ(Fake->Journal, Lines({TEXT("mouse down 1 1 0 0x0 1 0 0"), TEXT("mouse move 16 7 1 0x0 0 0 0"),
                                         TEXT("mouse down 16 7 0 0x0 1 0 0"), TEXT("mouse up 17 7 0 0x0 1 0 0")}));

    Fake->Journal.Empty();
    QvWebDeviceCef::DoMessageLoopWork();
    EXPECT_TRUE(OwnerPixelIsPattern(13, 6, 1, 1)) << "the popup at its place";
    Fake->bDirty = true;
    QvWebDeviceCef::DoMessageLoopWork();
    EXPECT_TEXT_EQ(Fake->Journal, Lines({TEXT("render_popup"), TEXT("render"), TEXT("invalidate 1"), TEXT("render_popup")}));
    EXPECT_TRUE(OwnerPixelIsPattern(13, 6, 1, 1)) << "the popup stays on top";
    EXPECT_TRUE(OwnerPixelIsPattern(11, 6, 11, 6)) << "the page beside it";

    Fake->Journal.Empty();
    Fake->HidePopup();
    EXPECT_EQ(Device.GetPopupRect().width, 0);
    EXPECT_TEXT_EQ(Fake->Journal, Lines({TEXT("invalidate 0")}));
    Device.SendMouseEvent(514, 0, PackedPoint(13, 6));
    EXPECT_TEXT_EQ(Fake->Journal.Last(), TEXT("mouse up 13 6 0 0x0 1 0 0"));
}

TEST_F(QvWebDeviceTest, CookiesAreReadByNameAndSetForADayWithoutLoggingValues)
{
    QvWebBrowser::QvURLRequest Request;
    Request.URL = TEXT("https://event.test/");
    QvWebDeviceCef& Device = ShowPage(Request);
    FakeCore()->CookieTexts[u"https://event.test/"] = FString(TEXT("lang=en; ticket=9f2"));
    FLogCapture Log;
    EXPECT_TEXT_EQ(Device.GetUrlCookie(FString(TEXT("https://event.test/")), FString(TEXT("ticket"))), TEXT("9f2"));
    EXPECT_TEXT_EQ(Device.GetUrlCookie(FString(TEXT("https://event.test/")), FString(TEXT("none"))), TEXT(""));
    EXPECT_TRUE(Log.Contains(TEXT("CookieSize:2")));
    EXPECT_TRUE(Log.Contains(TEXT("Found Cookie!!\r\nKey:ticket")));
    EXPECT_FALSE(Log.Contains(TEXT("9f2")));
    EXPECT_TRUE(Device.SetUrlCookie(FString(TEXT("https://event.test/")), FString(TEXT("seen")), FString(TEXT("1"))));
    EXPECT_TEXT_EQ(FakeCore()->Journal.Last(), TEXT("set_cookie_fields https://event.test/ [seen] [1] 86400"));

    // The name and value go to the store as parts: any text is set but one holding a semicolon or
    // a control character, which would end the cookie, or a name holding "=", which would end the
    // name; that one is refused and nothing reaches the store.
    const struct
    {
        const TCHAR* Name;
        const TCHAR* Value;
        bool bSet;
    } Cases[] = {
        {TEXT("seen"), TEXT("\"quoted\""), true},
        {TEXT("seen"), TEXT(""), true},
        {TEXT("seen"), TEXT("hello world"), true},
        {TEXT("seen"), TEXT("{\"a\":1,\"b\":\"x\\y\"}"), true},
        {TEXT("s\u00e9en"), TEXT("caf\u00e9"), true},
        {TEXT("seen"), TEXT("1; Path=/elsewhere"), false},
        {TEXT("seen"), TEXT("x\r\nSet-Cookie: y=1"), false},
        {TEXT("seen"), TEXT("tab\there"), false},
        {TEXT("seen"), TEXT("del\x7f"), false},
        {TEXT("se;en"), TEXT("1"), false},
        {TEXT("a=b"), TEXT("c"), false},
        {TEXT("seen="), TEXT("1"), false},
        {TEXT("seen"), TEXT("a=b"), true},
    };
    for (const auto& Case : Cases)
    {
        FakeCore()->Journal.Empty();
        FLogCapture Refusal;
        EXPECT_EQ(Device.SetUrlCookie(FString(TEXT("https://event.test/")), FString(Case.Name), FString(Case.Value)), Case.bSet)
            << FString(Case.Name).ToUtf8() << " = " << FString(Case.Value).ToUtf8();
        EXPECT_EQ(FakeCore()->Journal.Num(), Case.bSet ? 1 : 0);
        EXPECT_EQ(Refusal.Contains(TEXT("refused a cookie")), !Case.bSet);
    }

    // A cookie store that does not answer within the wait gives nothing, and says so once.
    FakeCore()->bCookiesTimeOut = true;
    FLogCapture Late;
    EXPECT_TEXT_EQ(Device.GetUrlCookie(FString(TEXT("https://event.test/")), FString(TEXT("ticket"))), TEXT(""));
    EXPECT_FALSE(Device.SetUrlCookie(FString(TEXT("https://event.test/")), FString(TEXT("seen")), FString(TEXT("2"))));
    EXPECT_EQ(Late.Count(789), 2);
    EXPECT_TRUE(Late.Contains(TEXT("[WebBrowser] QvCefEventWaiter::WaitForEvent() - Timeout occurred waiting for event!")));
    EXPECT_FALSE(Late.Contains(TEXT("CookieSize")));
}

TEST_F(QvWebDeviceTest, AChangedPagePaintsTheOwnersBufferAndShutdownReleasesEveryDevice)
{
    QvWebBrowser::QvURLRequest Request;
    Request.URL = TEXT("https://event.test/");
    QvWebDeviceCef& Device = ShowPage(Request);
    Device.Resize();
    QvWebDeviceCef::DoMessageLoopWork();
    ASSERT_TRUE(Browser->IsPainted());
    BYTE Expected[4];
    FFakeWebView::PatternPixel(3, 2, Expected);
    EXPECT_EQ(std::memcmp(Browser->GetBuffer() + (2 * 4 + 3) * 4, Expected, 4), 0);
    EXPECT_TRUE(Device.ExecuteJavaScriptCode(FString(TEXT("go()"))));

    EXPECT_EQ(QvWebDeviceCef::NumDevices(), 1);
    FSleepCapture Sleeps;
    QvWebDeviceCef::Shutdown();
    EXPECT_EQ(QvWebDeviceCef::NumDevices(), 0);
    EXPECT_EQ(QvWebDeviceCef::NumLiveBrowsers(), 0);
    EXPECT_EQ(Device.GetView(), nullptr);
    EXPECT_FALSE(Device.ExecuteJavaScriptCode(FString(TEXT("go()"))));
    EXPECT_TEXT_EQ(Device.GetLoadedUrl(), TEXT(""));
}

// Shutdown steps the engine in rounds of 0.1 s until the released views have closed, and stops
// waiting after 31 rounds.
TEST_F(QvWebDeviceTest, ShutdownWaitsForTheReleasedViewsToClose)
{
    for (const bool bViewsHang : {false, true})
    {
        ShowBlankPage();
        const INT Live = QvWebDeviceCef::NumLiveBrowsers();
        EXPECT_GE(Live, 1);
        FakeCore()->bHoldCloses = bViewsHang;
        Browser.reset();
        EXPECT_EQ(QvWebDeviceCef::NumLiveBrowsers(), Live) << "closed at the engine's next step";
        FSleepCapture Sleeps;
        FLogCapture Log;
        QvWebDeviceCef::Shutdown();
        EXPECT_EQ(Sleeps.Waits().Num(), bViewsHang ? 31 : 1);
        EXPECT_DOUBLE_EQ(Sleeps.Waits()[0], 0.1);
        EXPECT_TRUE(Log.Contains(TEXT("[WebBrowser] QvWebDeviceCef::Shutdown() - Wait for closing cef browser...(loop count:0)")));
        EXPECT_EQ(Log.Contains(TEXT("(loop count:30)")), bViewsHang);
        EXPECT_EQ(Log.Contains(TEXT("[WebBrowser] QvWebDeviceCef::Shutdown() - Wait for closing cef browser, too long. Forced stopped!")),
                  bViewsHang);
        EXPECT_EQ(QvWebDeviceCef::NumLiveBrowsers(), 0) << "the engine's shutdown closes what is left";
    }
}

TEST(QvWebBrowserTest, NetworkErrorsHaveTheirNames)
{
    const std::pair<INT, const TCHAR*> Cases[] = {{0, TEXT("NONE")},
                                                  {-2, TEXT("ERR_FAILED")},
                                                  {-3, TEXT("ERR_ABORTED")},
                                                  {-105, TEXT("ERR_NAME_NOT_RESOLVED")},
                                                  {-302, TEXT("ERR_UNKNOWN_URL_SCHEME")},
                                                  {-501, TEXT("ERR_INSECURE_RESPONSE")},
                                                  {-12, TEXT("UNKNOWN")},
                                                  {7, TEXT("UNKNOWN")}};
    for (const auto& [Code, Name] : Cases)
        EXPECT_TEXT_EQ(QvWebDeviceCef::ErrorName(Code), Name) << Code;
}

// A failed load shows the error page, with the address and the text escaped; cancelled loads,
// "spotify:" addresses that no one handles here and the blank page are left alone; any other
// address of a scheme no one handles shows the page.
TEST_F(QvWebDeviceTest, AFailedLoadShowsTheEscapedErrorPage)
{
    QvWebBrowser::QvURLRequest Request;
    Request.URL = TEXT("https://event.test/");
    ShowPage(Request);
    FFakeWebView* Fake = View();
    Fake->Journal.Empty();
    Fake->FireLoadError(FString(TEXT("https://event.test/a")), -3, FString());
    Fake->FireLoadError(FString(TEXT("spotify:track:1")), -302, FString());
    Fake->FireLoadError(FString(TEXT("about:blank")), -2, FString());
    EXPECT_EQ(Fake->Journal.Num(), 0);
    Fake->FireLoadError(FString(TEXT("mailto:someone")), -302, FString());
    ASSERT_EQ(Fake->Journal.Num(), 1);
    EXPECT_EQ(Fake->Journal[0].InStr(TEXT("load_url data:text/html;base64,")), 0);
    Fake->Journal.Empty();

    const FString Failed(TEXT("https://event.test/?q=\"><script>x()</script>"));
    Fake->FireLoadError(Failed, -105, FString(TEXT("no <host>")));
    ASSERT_EQ(Fake->Journal.Num(), 1);
    EXPECT_EQ(Fake->Journal[0].InStr(TEXT("load_url data:text/html;base64,")), 0);
    EXPECT_TEXT_EQ(QvWebDeviceCef::MakeErrorPage(Failed, -105, FString(TEXT("no <host>"))),
                   TEXT("<html><head><title>Page failed to load</title></head><body bgcolor=\"white\">"
                        "<h2>Page failed to load.</h2>URL: <a href=\"https://event.test/?q=&quot;&gt;&lt;script&gt;x()&lt;/script&gt;\">"
                        "https://event.test/?q=&quot;&gt;&lt;script&gt;x()&lt;/script&gt;</a><br/>"
                        "Error: ERR_NAME_NOT_RESOLVED (-105)<br/>no &lt;host&gt;</body></html>"));
    EXPECT_EQ(QvWebDeviceCef::MakeErrorPage(FString(TEXT("https://a.test/")), -2, FString()).InStr(TEXT("(-2)</body>")) > 0, true);
}
