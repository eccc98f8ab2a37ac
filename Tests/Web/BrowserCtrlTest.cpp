// The browser control on the scripted engine: its creation, texture and paint pass, input, focus,
// input method, title event, hiding, and its element in a UI definition.
#include "BrowserCtrlTest.h"

#include "Elements/XMLWebBrowserWndData.h"
#include "Loader/XMLDataManager.h"
#include "Texture.h"
#include "Tools/NUIEditorTaskManager.h"
#include "Window/NCGDevice.h"

// The registration defines the class's static data, so it has to stand in one source file and not
// in a header that several include.
IMPLEMENT_CLASS(NCWebTestIME, 0, WEB_TEST_PACKAGE)

namespace
{
// Packs a position as mouse messages carry it: X in the low word, Y in the high word. Point(50,
// 70) is 70 * 65536 + 50 = 4587570. The masks keep a negative X from spilling into Y.
LPARAM Point(INT X, INT Y)
{
    return static_cast<LPARAM>((static_cast<DWORD>(Y & 0xFFFF) << 16) | static_cast<DWORD>(X & 0xFFFF));
}

// A render interface of another kind than the static texture.
class FOtherRenderInterface : public FTextureRenderInterface
{
};
}

TEST_F(BrowserCtrlTest, CreationBuildsTheViewOnABlankPageUnfocusedAtTheWindowsSize)
{
    const TArray<FString> Core = FakeCore()->Journal;
    EXPECT_TRUE(Core.ContainsItem(FString(TEXT("create_webview 0 0"))));
    EXPECT_TEXT_EQ(FakeCore()->Settings.UserAgent, TEXT("Quorvane2"));
    // A reference, unlike the copy of the core's journal above, so it must not be used after the
    // view is gone.
    const TArray<FString>& Calls = View()->Journal;
    EXPECT_TRUE(Calls.ContainsItem(FString(TEXT("resize 300 200"))));
    EXPECT_TRUE(Calls.ContainsItem(FString(TEXT("set_transparent 1"))));
    EXPECT_TRUE(Calls.ContainsItem(FString(TEXT("load_url about:blank"))));
    // Unfocused last: the view's input method is off.
    EXPECT_GT(Calls.FindItemIndex(FString(TEXT("unfocus"))), Calls.FindItemIndex(FString(TEXT("load_url about:blank"))));
    // The loop overwrites the text with each match, so the last activate_ime call remains; earlier
    // ones may have had another argument. The prefix is 12 characters long.
    FString LastIme;
    for (const FString& Call : Calls)
        if (Call.Left(12) == FString(TEXT("activate_ime")))
            LastIme = Call;
    EXPECT_TEXT_EQ(LastIme, TEXT("activate_ime 0"));
    EXPECT_TEXT_EQ(Browser->GetRequest().URL, TEXT("about:blank"));
    EXPECT_EQ(Browser->IsBrowserFocused(), 0u);
    ASSERT_NE(Browser->GetIMEManager(), nullptr);
    EXPECT_EQ(Browser->GetIMEManager()->GetParentWnd(), Browser);
    // The page object offers the three game functions, in order.
    EXPECT_EQ(View()->Objects[u"QvApp"], Lines({TEXT("file"), TEXT("launchURLOutside"), TEXT("searchBBS")}));

    // Every frame's tick updates the web core.
    const INT Updates = FakeCore()->Journal.Num();
    Browser->Tick(0.016f);
    // The last entry could already have been an update before the tick. Only together with the
    // larger count does it show that this tick added one.
    EXPECT_EQ(FakeCore()->Journal.Last(), FString(TEXT("update")));
    EXPECT_GT(FakeCore()->Journal.Num(), Updates);
}

TEST_F(BrowserCtrlTest, ThePageObjectCallsReachTheGameFunctions)
{
    // The recorder has to listen before the page calls, or the event would pass unrecorded.
    Recorder.Listen({WebFileCallBackEvent});
    ASSERT_TRUE(View()->CallFromPage(FString(TEXT("QvApp")), FString(TEXT("file")),
                                     Arguments({awe_jsvalue::MakeString(FString(TEXT("done")))})));
    ASSERT_EQ(Recorder.Count(WebFileCallBackEvent), 1);
    EXPECT_TEXT_EQ(ChatParam(Recorder.Params(WebFileCallBackEvent).Last(), TEXT("CallBack")), TEXT("done"));
}

TEST_F(BrowserCtrlTest, TheTextureIsThePowerOfTwoAboveTheWindowAndChangesOnlyWhenAPowerIsCrossed)
{
    // GetPow gives the smallest power of two that is not below N: 1024 stays 1024 and 1025 becomes
    // 2048. Zero and negative numbers give 1.
    const std::pair<INT, INT> Pows[] = {{-3, 1}, {0, 1}, {1, 1}, {5, 8}, {1000, 1024}, {1024, 1024}, {1025, 2048}};
    for (const auto& [N, Pow] : Pows)
        EXPECT_EQ(NCWebBrowserCtrl::GetPow(N), Pow) << N;

    UTexture* Texture = Browser->GetWebViewImage();
    ASSERT_NE(Texture, nullptr);
    // The window is 300 x 200, and each side is rounded up on its own: 300 to 512 and 200 to 256.
    EXPECT_EQ(Texture->GetUSize(), 512);
    EXPECT_EQ(Texture->GetVSize(), 256);
    EXPECT_EQ(Texture->GetFormat(), TEXF_BGRA8);
    EXPECT_EQ(Texture->TextureFlags & 2u, 2u);
    // Masked before comparing, so that both bits must be set while other flags are free to vary.
    EXPECT_EQ(Texture->ObjectFlags & 0x4008000u, 0x4008000u);
    EXPECT_NE(dynamic_cast<FStaticTexture*>(Texture->GetRenderInterface()), nullptr);

    TakeViewCalls();
    // 400 x 250 still rounds to 512 x 256, so the same texture object is kept. The view is resized
    // all the same, as the journal below shows.
    Browser->SetWindowSize(400.f, 250.f);
    EXPECT_EQ(Browser->GetWebViewImage(), Texture);
    // 600 crosses 512 and needs a width of 1024, while 200 stays within 256. The pointer held in
    // Texture is out of date from here until it is fetched again.
    Browser->SetWindowSize(600.f, 200.f);
    ASSERT_NE(Browser->GetWebViewImage(), nullptr);
    EXPECT_EQ(Browser->GetWebViewImage()->GetUSize(), 1024);
    EXPECT_EQ(Browser->GetWebViewImage()->GetVSize(), 256);
    EXPECT_EQ(TakeViewCalls(), Lines({TEXT("resize 400 250"), TEXT("resize 600 200")}));

    // A request with both sides negative changes nothing; one negative side is the window's 0.
    Texture = Browser->GetWebViewImage();
    Browser->SetWindowSize(-1.f, -1.f);
    EXPECT_EQ(Browser->GetWebViewImage(), Texture);
    EXPECT_EQ(TakeViewCalls().Num(), 0);
    Browser->SetWindowSize(-1.f, 100.f);
    EXPECT_EQ(TakeViewCalls(), Lines({TEXT("resize 0 100")}));
    // GetPow would turn a width of 0 into 1, but the control drops the texture instead of making
    // one that is a single texel wide.
    EXPECT_EQ(Browser->GetWebViewImage(), nullptr) << "a window without width has no texture";
    Canvas()->ClearCalls();
    // Painting has to cope with the missing texture: it draws nothing.
    Browser->OnPaint(Device());
    EXPECT_EQ(Calls().Num(), 0);
}

TEST_F(BrowserCtrlTest, PaintCopiesThePageIntoTheTextureOnlyWhenItChangedAndDrawsTheUsedPart)
{
    UTexture* Texture = Browser->GetWebViewImage();
    ASSERT_NE(Texture, nullptr);
    auto* Static = dynamic_cast<FStaticTexture*>(Texture->GetRenderInterface());
    ASSERT_NE(Static, nullptr);
    // The page must be marked as changed before painting, since an unchanged page is not copied.
    View()->bDirty = true;
    Canvas()->ClearCalls();
    Browser->OnPaint(Device());

    // Each loan of the texture's memory has to be matched by one return, and the texture is told
    // of the edit once per copy.
    EXPECT_EQ(Static->Lent, 1);
    EXPECT_EQ(Static->Returned, 1);
    EXPECT_EQ(Texture->EditChanges, 1);
    BYTE Expected[4];
    // The page's last pixel is at (299, 199). A wrong row length in the copy, such as 300 in place
    // of the texture's 512, would put it elsewhere.
    FFakeWebView::PatternPixel(299, 199, Expected);
    const FColor Corner = Texture->GetPixels().At(299, 199);
    // The page's bytes come as blue, green, red, alpha, while FColor takes red first, so indexes 0
    // and 2 change places.
    EXPECT_EQ(Corner, FColor(Expected[2], Expected[1], Expected[0], Expected[3]));
    EXPECT_EQ(Texture->GetPixels().At(300, 0).A, 0) << "texels beyond the page stay empty";
    ASSERT_EQ(Calls().Num(), 1);
    const FCanvasCall& Draw = Calls()[0];
    EXPECT_EQ(Draw.Op, COP_DrawTile);
    EXPECT_EQ(Draw.Material, Texture);
    EXPECT_FLOAT_EQ(Draw.X, 10.f);
    EXPECT_FLOAT_EQ(Draw.Y, 20.f);
    EXPECT_FLOAT_EQ(Draw.Width, 300.f);
    EXPECT_FLOAT_EQ(Draw.Height, 200.f);
    EXPECT_FLOAT_EQ(Draw.U, 0.f);
    EXPECT_FLOAT_EQ(Draw.V, 0.f);
    // The drawn part is given in texels of the page, 300 x 200. Using the texture's 512 x 256
    // would shrink the page and show its empty border.
    EXPECT_FLOAT_EQ(Draw.UL, 300.f);
    EXPECT_FLOAT_EQ(Draw.VL, 200.f);
    EXPECT_EQ(Draw.Alpha, 255);

    // Unchanged page: drawn again without a copy.
    TakeViewCalls();
    Browser->OnPaint(Device());
    EXPECT_EQ(Static->Lent, 1);
    EXPECT_FALSE(TakeViewCalls().ContainsItem(FString(TEXT("render"))));
    // The canvas calls are not cleared between the paints, so the count grows by one with each: 1,
    // 2, then 3.
    EXPECT_EQ(Calls().Num(), 2);

    // A texture whose render interface is not a static one is drawn as it is.
    FOtherRenderInterface Other;
    Texture->SetRenderInterface(&Other);
    View()->bDirty = true;
    Browser->OnPaint(Device());
    EXPECT_EQ(Texture->EditChanges, 1);
    EXPECT_EQ(Calls().Num(), 3);
    // Other is a local object, and the texture outlives this test body. The static interface has
    // to be back before Other goes out of scope.
    Texture->SetRenderInterface(Static);
}

TEST_F(BrowserCtrlTest, AViewLargerThanItsTextureCopiesOnlyWhatFits)
{
    UTexture* Texture = Browser->GetWebViewImage();
    ASSERT_NE(Texture, nullptr);
    // The view sized past the texture behind the control's back.
    Browser->GetController().Resize(700, 400);
    View()->bDirty = true;
    Browser->OnPaint(Device());
    BYTE Expected[4];
    // The last texel holds the page's pixel of the same position, so the page is cut off at the
    // texture's edge and not scaled down to fit.
    FFakeWebView::PatternPixel(511, 255, Expected);
    EXPECT_EQ(Texture->GetPixels().At(511, 255), FColor(Expected[2], Expected[1], Expected[0], Expected[3]));
}

TEST_F(BrowserCtrlTest, MouseAndKeysReachThePageAndKeysCountAsHandledOnlyInAnEditableElement)
{
    struct FCase
    {
        UINT Message;
        WPARAM WParam;
        LPARAM LParam;
        UBOOL bEditable;
        INT Result;
        // What reaches the view, if anything.
        const TCHAR* Call;
    };
    // The control stands at (10, 20), so the point (50, 70) reaches the page as (40, 50). The
    // wheel step is the signed high word of WParam: 0xFF88 is 65416, and minus 65536 that is -120.
    // Message 515 is handled without reaching the page, and 260 and 261 arrive there as 256 and
    // 257.
    const FCase Cases[] = {
        {512, 0, Point(50, 70), 0, 1, TEXT("mouse_move 40 50")},
        {513, 1, Point(50, 70), 0, 1, TEXT("mouse_down 0")},
        {514, 0, Point(50, 70), 0, 1, TEXT("mouse_up 0")},
        {515, 1, Point(50, 70), 0, 1, nullptr},
        {522, static_cast<WPARAM>(120u << 16), 0, 0, 1, TEXT("mouse_wheel 120 0")},
        {522, static_cast<WPARAM>(0xFF88u << 16), 0, 0, 1, TEXT("mouse_wheel -120 0")},
        {256, 65, 7, 0, 0, TEXT("keyboard 256 65 7")},
        {256, 65, 7, 1, 1, TEXT("keyboard 256 65 7")},
        {260, 18, 9, 1, 1, TEXT("keyboard 256 18 9")},
        {257, 65, 7, 0, 0, TEXT("keyboard 257 65 7")},
        {261, 18, 9, 1, 1, TEXT("keyboard 257 18 9")},
        {258, 97, 1, 0, 0, TEXT("keyboard 258 97 1")},
        {258, 97, 1, 1, 1, TEXT("keyboard 258 97 1")},
    };
    for (const FCase& Case : Cases)
    {
        // Set for every case, since the state stays from one case to the next. The view's calls
        // are dropped only afterwards, so that nothing this call may cause is counted with the
        // message.
        Browser->onChangeKeyboardFocus(Case.bEditable);
        TakeViewCalls();
        EXPECT_EQ(Browser->DispatchWndMsg(Case.Message, Case.WParam, Case.LParam), Case.Result) << Case.Message;
        EXPECT_EQ(TakeViewCalls(), Case.Call ? Lines({Case.Call}) : TArray<FString>()) << Case.Message;
    }
    // The wheel of a disabled control does not scroll the page.
    Browser->SetEnable(0);
    // The message still counts as handled, so a disabled control swallows the wheel and does not
    // pass it on.
    EXPECT_EQ(Browser->DispatchWndMsg(522, static_cast<WPARAM>(120u << 16), 0), 1);
    EXPECT_EQ(TakeViewCalls().Num(), 0);
}

TEST_F(BrowserCtrlTest, TheControlsOwnKeyAndInputMethodOperationsReachThePage)
{
    Browser->onChangeKeyboardFocus(0);
    TakeViewCalls();
    // Called directly, the system key operations keep their own numbers 260 and 261, unlike the
    // same keys sent through DispatchWndMsg. The result is 0 because no editable element has the
    // focus.
    EXPECT_EQ(Browser->OnSysKeyDown(18, 3), 0);
    EXPECT_EQ(Browser->OnSysKeyUp(18, 3), 0);
    // The character reaches the page as 44032, which is 0xAC00 in decimal. The two calls after it
    // are answered with 1 but send the page nothing.
    EXPECT_EQ(Browser->OnImeChar(0xAC00, 1), 1);
    EXPECT_EQ(Browser->OnImeComposition(1, 2), 1);
    EXPECT_EQ(Browser->OnImeSetContext(1, 2), 1);
    EXPECT_EQ(TakeViewCalls(), Lines({TEXT("keyboard 260 18 3"), TEXT("keyboard 261 18 3"), TEXT("keyboard 646 44032 1")}));
}

TEST_F(BrowserCtrlTest, FocusFollowsTheWindowAndAnEditableElementTakesTheInputMethod)
{
    NCWebTestIME* IME = AttachIME();
    TakeViewCalls();
    // The window's focus turns on the view's input method by itself; the game's input method also
    // waits for an editable element.
    Browser->OnGotFocus();
    EXPECT_EQ(Browser->IsBrowserFocused(), 1u);
    EXPECT_EQ(TakeViewCalls(), Lines({TEXT("focus"), TEXT("activate_ime 1")}));
    EXPECT_EQ(IME->Journal.Num(), 0) << "no editable element yet";

    View()->FireChangeKeyboardFocus(true);
    EXPECT_EQ(Browser->IsHasEditAbility(), 1u);
    EXPECT_EQ(IME->Journal, Lines({TEXT("SetIME")}));
    View()->FireChangeKeyboardFocus(false);
    EXPECT_EQ(Browser->IsHasEditAbility(), 0u);
    // The journal was not emptied in between, so it lists both calls in order.
    EXPECT_EQ(IME->Journal, Lines({TEXT("SetIME"), TEXT("ReleaseIME")}));

    // An editable element while unfocused takes no input method until the focus comes.
    Browser->OnLostFocus();
    EXPECT_EQ(Browser->IsBrowserFocused(), 0u);
    // Emptied after the focus is lost, so that only what the page's change causes is counted.
    IME->Journal.Empty();
    View()->FireChangeKeyboardFocus(true);
    EXPECT_EQ(IME->Journal.Num(), 0);
    // The control remembers the editable element while unfocused, so gaining the focus is enough
    // to take the input method without a new event from the page.
    Browser->OnGotFocus();
    EXPECT_EQ(IME->Journal, Lines({TEXT("SetIME")}));
}

TEST_F(BrowserCtrlTest, APressInATextFieldResetsTheInputMethodBeforeReachingThePage)
{
    NCWebTestIME* IME = AttachIME();
    // The focus and an editable element are both needed before the input method is taken, and only
    // then is there something to reset.
    Browser->OnGotFocus();
    View()->FireChangeKeyboardFocus(true);
    // Checked first, because the box found hidden after the press would otherwise prove nothing.
    ASSERT_TRUE(IME->CandidateBox->IsShowWindow(0));
    IME->Journal.Empty();
    TakeViewCalls();
    Browser->DispatchWndMsg(513, 1, Point(20, 30));
    EXPECT_FALSE(IME->CandidateBox->IsShowWindow(0));
    EXPECT_FALSE(IME->CompositeBox->IsShowWindow(0));
    EXPECT_EQ(IME->Journal, Lines({TEXT("ReleaseIME"), TEXT("SetIME")}));
    // The released input method's empty composition clears the page's before the press.
    EXPECT_EQ(TakeViewCalls(), Lines({TEXT("ime_composition  0 -1 -1"), TEXT("mouse_down 0")}));
}

TEST_F(BrowserCtrlTest, CompositionMessagesReachThePageOnlyWhileFocusedOnAnEditableElement)
{
    NCWebTestIME* IME = AttachIME();
    // Text is waiting in the input method before any message is sent, so the refusals below come
    // from the missing focus and not from empty text.
    IME->Compose(TEXT("\uAC00\uB098\uB2E4\uB77C\uB9C8"), 0);
    IME->Commit(TEXT("\uAC00"));
    // Not ready: left for other windows.
    TakeViewCalls();
    for (const UINT Message : {WM_NIME_COMPSTR, WM_NIME_RESULTSTR, WM_NIME_GETCANDBOXPOS, WM_NIME_ENDCOMPOSITION,
                               WM_NIME_STARTCOMPOSITION})
        EXPECT_EQ(Browser->DispatchWndMsg(Message, 0, 0), 0) << Message;
    EXPECT_EQ(TakeViewCalls().Num(), 0);

    Browser->OnGotFocus();
    View()->FireChangeKeyboardFocus(true);
    TakeViewCalls();
    // The cursor sent to the page is one less than the input method's, but not below 0: 0 and 1
    // both give 0, and 5 gives 4. It is not limited to the text, which is only two characters
    // long.
    const std::pair<INT, INT> Cursors[] = {{0, 0}, {1, 0}, {5, 4}};
    for (const auto& [Cursor, Sent] : Cursors)
    {
        IME->Compose(TEXT("\uAC00\uB098"), Cursor);
        EXPECT_EQ(Browser->DispatchWndMsg(WM_NIME_COMPSTR, 0, 0), 1);
        EXPECT_EQ(TakeViewCalls(), Lines({*FString::Printf(TEXT("ime_composition \uAC00\uB098 %d -1 -1"), Sent)}));
    }
    // Sends the text committed at the start of the test; the compositions since then have not
    // replaced it.
    EXPECT_EQ(Browser->DispatchWndMsg(WM_NIME_RESULTSTR, 0, 0), 1);
    EXPECT_EQ(TakeViewCalls(), Lines({TEXT("ime_confirm \uAC00")}));
    EXPECT_EQ(Browser->DispatchWndMsg(WM_NIME_STARTCOMPOSITION, 0, 0), 1);
    // This message is left unhandled even while the control is focused on an editable element.
    EXPECT_EQ(Browser->DispatchWndMsg(WM_NIME_RESERVED, 0, 0), 0);
    EXPECT_EQ(TakeViewCalls().Num(), 0);
    EXPECT_EQ(Browser->DispatchWndMsg(WM_NIME_ENDCOMPOSITION, 0, 0), 1);
    EXPECT_EQ(TakeViewCalls(), Lines({TEXT("ime_cancel")}));
    EXPECT_FALSE(IME->CandidateBox->IsShowWindow(0));
    EXPECT_FALSE(IME->CompositeBox->IsShowWindow(0));

    // The candidate box goes under the caret's left end.
    View()->FireUpdateIME(0, awe_rect{40, 100, 2, 18});
    EXPECT_EQ(Browser->GetCaretFrame().X, 40);
    EXPECT_EQ(Browser->GetCaretFrame().Height, 18);
    IME->Journal.Empty();
    EXPECT_EQ(Browser->DispatchWndMsg(WM_NIME_GETCANDBOXPOS, reinterpret_cast<WPARAM>(IME->GetHandle()), 0), 1);
    EXPECT_EQ(IME->Journal, Lines({TEXT("ShowCandidateBox 40 118")}));
    // Without a window handle in WParam there is no box to place: the message counts as handled
    // and the journal stays at one entry.
    EXPECT_EQ(Browser->DispatchWndMsg(WM_NIME_GETCANDBOXPOS, 0, 0), 1);
    EXPECT_EQ(IME->Journal.Num(), 1);
}

TEST_F(BrowserCtrlTest, ATitleChangeNamesTheParentWindowAndAControlWithoutParentRaisesNothing)
{
    View()->FireReceiveTitle(FString(TEXT("Shop")));
    ASSERT_EQ(Recorder.Count(WebTitleChangedEvent), 1);
    const FString Param = Recorder.Params(WebTitleChangedEvent).Last();
    // The parameter carries the parent's name, so a listener can tell which window to retitle
    // without knowing the control.
    EXPECT_TEXT_EQ(ChatParam(Param, TEXT("WindowName")), TEXT("webbrowserwnd"));
    EXPECT_TEXT_EQ(ChatParam(Param, TEXT("Title")), TEXT("Shop"));

    // Never registered with a parent, so no window takes it over and the test deletes it itself.
    auto* Loose = new NCWebBrowserCtrl;
    Loose->OnReceiveTitle(FString(TEXT("Nobody")));
    EXPECT_EQ(Recorder.Count(WebTitleChangedEvent), 1);
    delete Loose;
}

TEST_F(BrowserCtrlTest, HidingLoadsABlankPageAndShowingDoesNotReload)
{
    ShowPage(TEXT("https://shop.test/"));
    TakeViewCalls();
    Browser->HideWindow();
    EXPECT_TEXT_EQ(Browser->GetRequest().URL, TEXT("about:blank"));
    EXPECT_EQ(TakeViewCalls(), Lines({TEXT("load_url about:blank")}));
    Browser->ShowWindow();
    // The earlier address is not restored: after hiding, the control stays on the blank page until
    // someone loads another.
    EXPECT_EQ(TakeViewCalls().Num(), 0);
}

TEST_F(BrowserCtrlTest, DestroyingTheControlLetsGoOfItsTextureAndView)
{
    // Counted before the removal, so the check holds however many other views the core has.
    const INT Views = FakeCore()->Views.Num();
    RemoveWnd(Frame);
    // The removed frame must not be reached through this pointer again.
    Frame = nullptr;
    XMLUIManager::GetObj()->RemoveWindow(TEXT("webbrowserwnd"));
    EXPECT_EQ(FakeCore()->Views.Num(), Views - 1);
    EXPECT_TRUE(FakeCore()->Journal.ContainsItem(FString(TEXT("destroy_webview"))));
}

// The element's editor rows are the shared ones; every request counts as handled.
TEST_F(BrowserCtrlTest, TheElementMakesABrowserControlAndReportsEveryEditorRequestHandled)
{
    // The caller owns the created definition, which is why the test deletes it at the end.
    XMLUIData* Data = XMLDataManager::CreateUIData(TEXT("WebBrowserCtrl"));
    ASSERT_NE(dynamic_cast<XMLWebBrowserWndData*>(Data), nullptr);
    NUIEditorPropertyValue Value;
    // An unknown row also returns 1, so the result does not tell whether a row exists. The next
    // request therefore checks the text as well.
    EXPECT_EQ(Data->AccessProperty(Browser, FString(TEXT("NoSuchRow")), Value, XMLPropertyMode{0, 0, 0}), 1);
    EXPECT_EQ(Data->AccessProperty(Browser, FString(TEXT("DefaultProperty.name")), Value, XMLPropertyMode{0, 0, 0}), 1);
    EXPECT_TEXT_EQ(Value.Text, Browser->GetWindowName());
    delete Data;
}
