// The web browser control's script handle: every native run through the call builder as compiled
// script code runs it, on the control "webbrowserwnd.webbrowser", on another window and on a name
// that has no window.
#include "BrowserCtrlTest.h"

#include "Binding/ScriptStructsClientData.h"
#include "Handles/UWebBrowserHandle.h"
#include "Loader/WindowHandleManager.h"
#include "Script.h"

#include <functional>

namespace
{
// Runs the script natives of a web browser handle through a call builder and reads their effect in
// the control's request, in the calls the fake view records and in the script's own variables. The
// fixture looks the handle up by its full window name once the base set-up has built the control,
// and the tests share that handle, the control and the view's record. Taking the record also
// empties it, so a test takes it before the calls it wants to count. Results start at values the
// native would not write, so a missing write shows.
FString Repeated(INT Count, TCHAR Ch) { return FString(std::u16string(static_cast<size_t>(Count), Ch)); }

class WebBrowserHandleTest : public BrowserCtrlTest
{
protected:
    void SetUp() override
    {
        // The base goes first because it supplies Browser. A fatal failure in there leaves only
        // the base's own function, so it has to be asked for here before Browser is used.
        BrowserCtrlTest::SetUp();
        if (HasFatalFailure())
            return;
        Handle = HandleOf(TEXT("webbrowserwnd.webbrowser"));
        ASSERT_NE(Handle, nullptr);
        ASSERT_EQ(Handle->GetTargetWnd(), Browser);
    }

    // The result is null when the handle found is not a web browser handle, so callers assert on
    // it. A name without a window still yields a handle, which the test without the control relies
    // on.
    static UWebBrowserHandle* HandleOf(const TCHAR* Name)
    {
        return Cast<UWebBrowserHandle>(WindowHandleManager::GetObj()->GetHandle(Name, UWebBrowserHandle::StaticClass()));
    }
    // Arguments adds the native's arguments in the order of its parameters. Result points at a
    // variable of the native's return type and stays null where no return value is wanted. A
    // failed ASSERT leaves Run only; the calling test goes on.
    static void Run(UObject* Self, const TCHAR* Native, const std::function<void(FScriptCall&)>& Arguments,
                    void* Result = nullptr)
    {
        FScriptCall Call;
        Arguments(Call);
        ASSERT_TRUE(Call.Run(Self, Native, Result)) << FString(Native).ToUtf8();
        // The native must have read exactly its own arguments: one read too few or too many would
        // leave the script position somewhere other than the end of the call.
        EXPECT_EQ(Call.StoppedAt(), Call.EndOfCall()) << FString(Native).ToUtf8();
    }
    static FString Encoded(UWebBrowserHandle* Self, const TCHAR* Text)
    {
        // The starting text tells a native that wrote nothing from one that wrote an empty
        // encoding.
        FString Result(TEXT("unwritten"));
        Run(Self, TEXT("GetURLEncodedAsUTF8"), [Text](FScriptCall& Call) { Call.String(Text); }, &Result);
        return Result;
    }
    TArray<FString> TakeLoads() const
    {
        TArray<FString> Loads;
        // This empties the whole record, so view calls other than loads are dropped too. The
        // prefix "load_url " is nine characters long, hence the 9 in both Left and Mid.
        for (const FString& Call : TakeViewCalls())
        {
            if (Call.Left(9) == FString(TEXT("load_url ")))
                Loads.AddItem(Call.Mid(9));
        }
        return Loads;
    }

    UWebBrowserHandle* Handle = nullptr;
};
}

TEST_F(WebBrowserHandleTest, RequestNativesBuildAndSendTheControlsRequest)
{
    // Drops what the set-up left in the record, so that the loads compared below are this test's
    // alone.
    TakeViewCalls();
    Run(Handle, TEXT("BeginParam"), [](FScriptCall& Call) { Call.String(TEXT("UTF-8")); });
    Run(Handle, TEXT("PushParam"), [](FScriptCall& Call) { Call.String(TEXT("q")).String(TEXT("sword")); });
    Run(Handle, TEXT("WithWebSession"), [](FScriptCall&) {});
    EXPECT_EQ(Browser->IsWebSessionUsing(), 1u);
    Run(Handle, TEXT("WithoutWebSession"), [](FScriptCall&) {});
    EXPECT_EQ(Browser->IsWebSessionUsing(), 0u);
    EXPECT_EQ(Browser->GetRequest().UseUTF8Charset, 1);

    struct FCase
    {
        const TCHAR* Native;
        const TCHAR* Url;
        INT Type;
    };
    // The parameter q=sword, pushed once above, serves all three navigations; none of them clears
    // it.
    const FCase Cases[] = {
        {TEXT("NavigateAsGet"), TEXT("https://shop.test/a"), WebBrowserUrlRequest::RequestGet},
        {TEXT("NavigateAsPost"), TEXT("https://shop.test/b"), WebBrowserUrlRequest::RequestPost},
        {TEXT("NavigateAsGetJson"), TEXT("https://shop.test/c"), WebBrowserUrlRequest::RequestJson},
    };
    for (const FCase& Case : Cases)
    {
        Run(Handle, Case.Native, [&](FScriptCall& Call) { Call.String(Case.Url); });
        EXPECT_EQ(Browser->GetRequest().RequestType, Case.Type) << FString(Case.Native).ToUtf8();
        // The request keeps the bare address. The query is joined on only in what the view is told
        // to load.
        EXPECT_TEXT_EQ(Browser->GetRequest().URL, Case.Url);
    }
    // GET and JSON carry the parameter in the address, while the POST address stays without it.
    EXPECT_EQ(TakeLoads(), Lines({TEXT("https://shop.test/a?q=sword"), TEXT("https://shop.test/b"),
                                  TEXT("https://shop.test/c?q=sword")}));

    // Navigate reads its request and loads nothing; the history native moves nothing.
    FWebRequestInfo Info;
    Run(Handle, TEXT("Navigate"), [&](FScriptCall& Call) { Call.Struct(Info); });
    Run(Handle, TEXT("GoToHistoryOffset"), [](FScriptCall& Call) { Call.Int(-1); });
    EXPECT_EQ(TakeViewCalls().Num(), 0);
    // The address is still the last case's, so the default request handed to Navigate did not
    // replace it.
    EXPECT_TEXT_EQ(Browser->GetRequest().URL, TEXT("https://shop.test/c"));
}

TEST_F(WebBrowserHandleTest, ScriptNativesWriteTheVariableOnlyWhenTheValueIsRead)
{
    // The fake view's answers are keyed by the script text: running "half" gives the double 2.5,
    // "count" the integer 4 and "word" a string.
    View()->ScriptResults[u"half"] = awe_jsvalue::MakeDouble(2.5);
    View()->ScriptResults[u"count"] = awe_jsvalue::MakeInteger(4);
    View()->ScriptResults[u"word"] = awe_jsvalue::MakeString(FString(TEXT("kim")));
    ShowPage(TEXT("https://shop.test/"));

    UBOOL bDone = 0;
    // No answer is stored for "go()", yet the native returns 1: without a typed result there is no
    // value whose type could be wrong.
    Run(Handle, TEXT("ExecuteJavaScript"), [](FScriptCall& Call) { Call.String(TEXT("go()")); }, &bDone);
    EXPECT_EQ(bDone, 1u);
    FLOAT Real = -1.f;
    // Variable passes the script variable itself as an out argument, so the native writes straight
    // into Real.
    Run(Handle, TEXT("ExecuteJavaScriptWithFloatResult"),
        [&](FScriptCall& Call) { Call.String(TEXT("half")).Variable(Real); }, &bDone);
    EXPECT_EQ(bDone, 1u);
    EXPECT_FLOAT_EQ(Real, 2.5f);
    INT Number = -1;
    Run(Handle, TEXT("ExecuteJavaScriptWithIntegerResult"),
        [&](FScriptCall& Call) { Call.String(TEXT("count")).Variable(Number); }, &bDone);
    EXPECT_EQ(bDone, 1u);
    EXPECT_EQ(Number, 4);
    FString Text(TEXT("old"));
    Run(Handle, TEXT("ExecuteJavaScriptWithStringResult"),
        [&](FScriptCall& Call) { Call.String(TEXT("word")).Variable(Text); }, &bDone);
    EXPECT_EQ(bDone, 1u);
    EXPECT_TEXT_EQ(Text, TEXT("kim"));

    // A result of another type: false, and each script variable keeps what it held.
    Number = -7;
    // The double 2.5 is not cut down to 2 for an integer variable.
    Run(Handle, TEXT("ExecuteJavaScriptWithIntegerResult"),
        [&](FScriptCall& Call) { Call.String(TEXT("half")).Variable(Number); }, &bDone);
    EXPECT_EQ(bDone, 0u);
    EXPECT_EQ(Number, -7);
    Real = -1.5f;
    // The integer 4 is refused as a float as well, although it would convert without loss. The
    // types must match exactly.
    Run(Handle, TEXT("ExecuteJavaScriptWithFloatResult"),
        [&](FScriptCall& Call) { Call.String(TEXT("count")).Variable(Real); }, &bDone);
    EXPECT_EQ(bDone, 0u);
    EXPECT_FLOAT_EQ(Real, -1.5f);
    // Nor is a number turned into text: Text keeps "kim" from the earlier call.
    Run(Handle, TEXT("ExecuteJavaScriptWithStringResult"),
        [&](FScriptCall& Call) { Call.String(TEXT("count")).Variable(Text); }, &bDone);
    EXPECT_EQ(bDone, 0u);
    EXPECT_TEXT_EQ(Text, TEXT("kim"));
}

TEST_F(WebBrowserHandleTest, CookieAndAddressNativesAnswerFromTheView)
{
    FakeCore()->CookieTexts[u"https://shop.test/"] = FString(TEXT("a=1; lang=en"));
    FString Value(TEXT("unwritten"));
    Run(Handle, TEXT("GetCookie"), [](FScriptCall& Call) { Call.String(TEXT("https://shop.test/")).String(TEXT("lang")); },
        &Value);
    EXPECT_TEXT_EQ(Value, TEXT("en"));
    // An address of blanks gives an empty text. Value still held "en", so the native did write it.
    Run(Handle, TEXT("GetCookie"), [](FScriptCall& Call) { Call.String(TEXT("  ")).String(TEXT("lang")); }, &Value);
    EXPECT_TEXT_EQ(Value, TEXT(""));
    // The native answers 0 even with the control present; starting at 1 shows that the answer was
    // written.
    UBOOL bSet = 1;
    Run(Handle, TEXT("SetCookie"),
        [](FScriptCall& Call) { Call.String(TEXT("https://shop.test/")).String(TEXT("x")).String(TEXT("1")); }, &bSet);
    EXPECT_EQ(bSet, 0u);

    ShowPage(TEXT("https://shop.test/"));
    FString Url(TEXT("unwritten"));
    Run(Handle, TEXT("GetUrl"), [](FScriptCall&) {}, &Url);
    EXPECT_TEXT_EQ(Url, TEXT("https://shop.test/"));
}

TEST_F(WebBrowserHandleTest, WithoutTheControlNothingHappensAndNothingIsWritten)
{
    // A web browser handle whose name is a plain window's.
    UWebBrowserHandle* OnPlain = HandleOf(TEXT("webbrowserwnd.plain"));
    NCWnd* Other = new NCWnd;
    Other->SetWindowName(TEXT("plain"), 0);
    Other->SetFullPathName(TEXT("webbrowserwnd.plain"));
    ASSERT_NE(Frame->RegisterChildWindow(Other, NCWS_Shown), nullptr);
    // Two ways to lack the control: a window of another class under the name, and no window at
    // all.
    for (UWebBrowserHandle* Missing : {OnPlain, HandleOf(TEXT("webbrowserwnd.gone"))})
    {
        ASSERT_NE(Missing, nullptr);
        TakeViewCalls();
        // Run's position check holds here too: a native must read its arguments even when it has
        // no control to act on, or the script would go on from the wrong place.
        Run(Missing, TEXT("NavigateAsGet"), [](FScriptCall& Call) { Call.String(TEXT("https://shop.test/")); });
        Run(Missing, TEXT("BeginParam"), [](FScriptCall& Call) { Call.String(TEXT("UTF-8")); });
        Run(Missing, TEXT("PushParam"), [](FScriptCall& Call) { Call.String(TEXT("a")).String(TEXT("1")); });
        Run(Missing, TEXT("WithWebSession"), [](FScriptCall&) {});
        EXPECT_EQ(TakeViewCalls().Num(), 0);
        // Neither 7 nor 9 is a value the natives would give. Both calls below share bResult, so
        // the 7 at the end clears both of them.
        UBOOL bResult = 7;
        INT Number = 9;
        Run(Missing, TEXT("ExecuteJavaScriptWithIntegerResult"),
            [&](FScriptCall& Call) { Call.String(TEXT("x")).Variable(Number); }, &bResult);
        Run(Missing, TEXT("SetCookie"), [](FScriptCall& Call) { Call.String(TEXT("u")).String(TEXT("n")).String(TEXT("v")); },
            &bResult);
        EXPECT_EQ(bResult, 7u);
        EXPECT_EQ(Number, 9);
        FString Text(TEXT("unwritten"));
        Run(Missing, TEXT("GetUrl"), [](FScriptCall&) {}, &Text);
        Run(Missing, TEXT("GetCookie"), [](FScriptCall& Call) { Call.String(TEXT("u")).String(TEXT("n")); }, &Text);
        EXPECT_TEXT_EQ(Text, TEXT("unwritten"));
        // The encoding needs no window.
        EXPECT_TEXT_EQ(Encoded(Missing, TEXT("a b")), TEXT("a%20b"));
    }
    // The real control is untouched as well: BeginParam and WithWebSession did not fall through to
    // it.
    EXPECT_EQ(Browser->GetRequest().UseUTF8Charset, 0);
    EXPECT_EQ(Browser->IsWebSessionUsing(), 0u);
}

TEST_F(WebBrowserHandleTest, TheUrlEncodingKeepsOnlyAsciiLettersAndDigits)
{
    // Every other byte of the UTF-8 text becomes a percent sign and two lowercase hex digits, even
    // the marks . _ - ~ that URLs may carry unescaped. U+AC00 is the bytes EA B0 80, so one
    // character becomes nine.
    const std::pair<const TCHAR*, const TCHAR*> Cases[] = {
        {TEXT(""), TEXT("")},
        {TEXT("Az09"), TEXT("Az09")},
        {TEXT(" ._-~"), TEXT("%20%2e%5f%2d%7e")},
        {TEXT("a=1&b"), TEXT("a%3d1%26b")},
        {TEXT("\uAC00"), TEXT("%ea%b0%80")},
        {TEXT("\u00E9"), TEXT("%c3%a9")},
    };
    for (const auto& [Text, Expected] : Cases)
        EXPECT_TEXT_EQ(Encoded(Handle, Text), Expected);

    // 2,083 bytes with the terminating zero fit; one more does not.
    const FString Fits = Repeated(2083, TEXT('a'));
    EXPECT_TEXT_EQ(Encoded(Handle, *Fits), Fits);
    const FString TooLong = Repeated(2084, TEXT('a'));
    // A text over the limit gives an empty result, not a shortened one.
    EXPECT_TEXT_EQ(Encoded(Handle, *TooLong), TEXT(""));
    // Three bytes a syllable: 694 syllables are 2,082 bytes, 695 are 2,085.
    EXPECT_EQ(Encoded(Handle, *Repeated(694, TEXT('\uAC00'))).Len(), 694 * 9);
    // The limit counts UTF-8 bytes before escaping, not characters or output: 694 syllables pass
    // although their encoding is 6,246 characters long.
    EXPECT_TEXT_EQ(Encoded(Handle, *Repeated(695, TEXT('\uAC00'))), TEXT(""));
}
