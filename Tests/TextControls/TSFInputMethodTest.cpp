// The Text Services Framework input method: the text store's locks, selection and insertion
// through a recording sink; compositions and candidate lists as the edit control receives them;
// the hand-over of a composition in progress; the keyboard modes and the input language.
#include "ExactText.h"
#include "TestWindows.h"
#include "TextControlsTest.h"

#include "Imm.h"
#include "Log.h"
#include "Console/NConsoleWnd.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/NCIMEProtocol.h"
#include "TextControls/NTSFIME.h"
#include "Window/UIEventIDs.h"

#include <functional>

namespace
{
// The framework's side: journals what the store tells it and runs a test's edit in each granted
// lock.
class FRecordingSink : public ITextStoreACPSink
{
public:
    // Flags come first, then start, old end and new end, so an expected line such as "TextChange 0
    // 0 0 0" reads in that order.
    HRESULT OnTextChange(DWORD Flags, const TS_TEXTCHANGE& Change) override
    {
        Note(FString::Printf(TEXT("TextChange %u %d %d %d"), Flags, Change.acpStart, Change.acpOldEnd, Change.acpNewEnd));
        return S_OK;
    }
    HRESULT OnSelectionChange() override
    {
        Note(TEXT("SelectionChange"));
        return S_OK;
    }
    HRESULT OnLayoutChange(INT Change, DWORD View) override
    {
        Note(FString::Printf(TEXT("LayoutChange %d %u"), Change, View));
        return S_OK;
    }
    // The lock flags are journaled before the queued edit runs, so "Granted" precedes whatever the
    // edit notes. A grant with no edit queued leaves just that line.
    HRESULT OnLockGranted(DWORD LockFlags) override
    {
        Note(FString::Printf(TEXT("Granted 0x%x"), LockFlags));
        if (Edits.empty())
            return S_OK;
        // The edit is copied and taken off the queue before it runs. It may request locks or queue
        // further edits itself, and a grant arriving meanwhile must not find the same edit at the
        // front again.
        auto Edit = Edits.front();
        Edits.erase(Edits.begin());
        Edit();
        return S_OK;
    }

    // Edits waiting for a lock, first in, first out, one for each grant. Queue an edit before
    // calling RequestLock, because the grant can come inside that call.
    std::vector<std::function<void()>> Edits;
};

// Runs the text control fixture with the framework's input method selected and the recording sink
// attached to its store. The tests play the framework by calling the store directly, then read the
// journal or the control.
class TSFInputMethodTest : public TextControlsTest
{
public:
    void SetUp() override
    {
        TextControlsTest::SetUp();
        NCIME::Uninitialize();
        // The switch is set between Uninitialize and Initialize, so the input method is started
        // afresh with the framework in use. GetStore below relies on that and must return a store.
        GUseTSF = 1;
        NCIME::Initialize();
        Store = NTSFIME::GetStore();
        ASSERT_NE(Store, nullptr);
        // The mask asks for text changes alone. Lock grants and layout changes still reach the
        // sink, as the expected journals show, while moving the selection leaves no line.
        ASSERT_EQ(Store->AdviseSink(&Sink, TS_AS_TEXT_CHANGE), S_OK);
        // Script listens for the input method event, which is how a conversion change shows up in
        // the journal as "Event 1500 ".
        XMLUIManager::GetObj()->RegisterUIEvent(InputMethodEvent, Script);
    }

    // The framework writes the composition under a read-write lock.
    void WriteComposition(const TCHAR* Text)
    {
        // The lambda keeps the bare Text pointer. That holds because no lock is in force when the
        // tests call this, so RequestLock below runs the edit before returning. From inside
        // another lock the edit would be postponed.
        Sink.Edits.push_back([this, Text] {
            LONG Start = 0;
            LONG End = 0;
            // Selecting from 0 to the current length makes the insertion replace the whole
            // composition instead of adding to it.
            Store->SetSelection(1, 0, Store->GetText().Len(), TS_AE_END, 0);
            Store->InsertTextAtSelection(0, Text, static_cast<DWORD>(FString(Text).Len()), &Start, &End, nullptr);
            // An insertion does not move the selection, so it is set by hand to an empty one
            // behind the new text. For "ka" in an empty store End is 2, and that 2 is the cursor
            // position the edit box later receives.
            Store->SetSelection(1, End, End, TS_AE_END, 0);
        });
        HRESULT Result = S_OK;
        Store->RequestLock(TS_LF_READWRITE, &Result);
    }
    // The input-method messages an edit box received, as "0x12 w l".
    static TArray<FString> Received(NCEditBox* Box)
    {
        TArray<FString> Messages;
        // The compared prefix includes the blank after the window name, so a box whose name merely
        // begins with the same letters does not match. The prefix is cut off, which leaves lines
        // such as "0x12 61 0".
        for (const FString& Line : Journal())
            if (Line.Left(Box->GetWindowName().Len() + 1).Equals(Box->GetWindowName() + TEXT(" ")))
                Messages.AddItem(Line.Mid(Box->GetWindowName().Len() + 1));
        return Messages;
    }

    // Borrowed from NTSFIME and not deleted by the fixture. The store is given the address of
    // Sink, so the sink has to stay where it is while it is advised.
    TSFImpl* Store = nullptr;
    FRecordingSink Sink;
};

// An edit box that journals each input-method message as "Name 0x12 w l".
class NCTSFRecordingBox : public NCEditBox
{
    DECLARE_SCRIPT_CLASS(NCTSFRecordingBox, NCEditBox)

public:
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override
    {
        // WM_NIME_GETCANDBOXPOS lies inside the range but is left out, so expected lists need no
        // line for it. The message is cut to its low byte, wParam is printed in hexadecimal and
        // lParam in decimal.
        if (Msg >= WM_NIME_COMPSTR && Msg <= WM_NIME_STARTCOMPOSITION && Msg != WM_NIME_GETCANDBOXPOS)
            Note(GetWindowName() + FString::Printf(TEXT(" 0x%X %x %d"), Msg & 0xFF, static_cast<unsigned>(wParam),
                                                   static_cast<INT>(lParam)));
        // The message still goes on to the real edit box after being noted, so the tests can also
        // check the text and status that result from it.
        return NCEditBox::DispatchWndMsg(Msg, wParam, lParam);
    }
};
}

IMPLEMENT_CLASS(NCTSFRecordingBox, 0, TEXT_CONTROLS_TEST_PACKAGE)

TEST_F(TSFInputMethodTest, LocksAreGrantedOneAtATimeAndAWriteDuringAReadWaitsForIt)
{
    FRecordingSink Other;
    // One sink at a time: a second is refused while the first is advised, and a sink that was
    // never accepted cannot be removed either.
    EXPECT_EQ(Store->AdviseSink(&Other, 0), CONNECT_E_ADVISELIMIT);
    EXPECT_EQ(Store->AdviseSink(&Sink, TS_AS_TEXT_CHANGE), S_OK) << "the same sink: only the mask";
    EXPECT_EQ(Store->UnadviseSink(&Other), CONNECT_E_NOCONNECTION);

    HRESULT Nested[2] = {S_OK, S_OK};
    // Both requests are made while the read lock is held. The synchronous one cannot be served at
    // once and fails for good. The other is put off until the edit has returned.
    Sink.Edits.push_back([&] {
        Store->RequestLock(TS_LF_READWRITE | TS_LF_SYNC, &Nested[0]);
        Store->RequestLock(TS_LF_READWRITE, &Nested[1]);
        Note(TEXT("read lock ends"));
    });
    HRESULT Result = E_FAIL;
    EXPECT_EQ(Store->RequestLock(TS_LF_READ, &Result), S_OK);
    EXPECT_EQ(Nested[0], TS_E_SYNCHRONOUS);
    EXPECT_EQ(Nested[1], TS_S_ASYNC);
    // 0x2 is the read lock and 0x6 the read-write lock. The single 0x6 after "read lock ends" is
    // the postponed request, since the refused one leaves no grant. The queue is empty by then, so
    // this grant runs no edit.
    EXPECT_EQ(Journal(), Lines({TEXT("Granted 0x2"), TEXT("read lock ends"), TEXT("Granted 0x6")}));

    EXPECT_EQ(Store->UnadviseSink(&Sink), S_OK);
    EXPECT_EQ(Store->RequestLock(TS_LF_READ, &Result), E_UNEXPECTED) << "no sink";
}

TEST_F(TSFInputMethodTest, TheStoreReadsAndReplacesOnlyInsideItsTextAndUnderALock)
{
    LONG Start = -1;
    LONG End = -1;
    TS_TEXTCHANGE Change{};
    EXPECT_EQ(Store->InsertTextAtSelection(0, TEXT("x"), 1, &Start, &End, &Change), TS_E_NOLOCK);
    // The checks in this edit build on one another: "abc" goes into the empty store, then one
    // character is selected and replaced. Reordering them changes the positions expected further
    // down.
    Sink.Edits.push_back([&] {
        EXPECT_EQ(Store->InsertTextAtSelection(0, TEXT("abc"), 3, &Start, &End, &Change), S_OK);
        EXPECT_EQ(Start, 0);
        EXPECT_EQ(End, 3);
        EXPECT_EQ(Change.acpNewEnd, 3);
        LONG SelStart = -1;
        LONG SelEnd = -1;
        INT ActiveEnd = -1;
        UBOOL bInterim = 1;
        // The variables start at values the store must overwrite, so a call that succeeds without
        // filling them in would be noticed.
        EXPECT_EQ(Store->GetSelection(0, &SelStart, &SelEnd, &ActiveEnd, &bInterim), S_OK);
        EXPECT_EQ(SelEnd, 0) << "the selection does not move";
        EXPECT_EQ(ActiveEnd, TS_AE_START);

        TCHAR Buffer[8] = {};
        DWORD Copied = 0;
        LONG Next = 0;
        // An end of -1 means up to the end of the text: from position 1 of "abc" that is "bc", and
        // the next position is 3. The string is built from the copied count, so it does not depend
        // on a terminator in the buffer.
        EXPECT_EQ(Store->GetText(1, -1, Buffer, 8, &Copied, &Next), S_OK);
        EXPECT_TEXT_EQ(FString(Buffer, static_cast<INT>(Copied)), TEXT("bc"));
        EXPECT_EQ(Next, 3);
        EXPECT_EQ(Store->GetText(0, 99, Buffer, 8, &Copied, &Next), S_OK);
        EXPECT_EQ(Copied, 3u) << "an end past the text is cut";
        EXPECT_EQ(Store->GetText(3, -1, Buffer, 8, &Copied, &Next), TS_E_INVALIDPOS) << "start at the end";
        EXPECT_EQ(Store->SetSelection(1, 1, 9, TS_AE_END, 0), TS_E_INVALIDPOS) << "past the text";
        // The first argument is the number of selections, and a count of two is refused.
        EXPECT_EQ(Store->SetSelection(2, 0, 0, TS_AE_END, 0), E_INVALIDARG);
        // The last argument marks the selection as interim. It is then read back through
        // TS_DEFAULT_SELECTION, which reaches the same selection as index 0.
        EXPECT_EQ(Store->SetSelection(1, 2, 2, TS_AE_END, 1), S_OK);
        EXPECT_EQ(Store->GetSelection(TS_DEFAULT_SELECTION, &SelStart, &SelEnd, &ActiveEnd, &bInterim), S_OK);
        EXPECT_EQ(ActiveEnd, TS_AE_NONE) << "an interim selection has no active end";
        EXPECT_TRUE(bInterim);
        // Selects the "b" of "abc". The query leaves it in place, and the real insertion after it
        // replaces it with "XY", giving "aXYc".
        EXPECT_EQ(Store->SetSelection(1, 1, 2, TS_AE_END, 0), S_OK);
        EXPECT_EQ(Store->GetSelection(0, &SelStart, &SelEnd, &ActiveEnd, &bInterim), S_OK);
        EXPECT_EQ(ActiveEnd, TS_AE_END);
        EXPECT_EQ(Store->InsertTextAtSelection(TS_IAS_QUERYONLY, TEXT("zz"), 2, &Start, &End, nullptr), S_OK);
        EXPECT_EQ(End, 2) << "a query changes nothing";
        EXPECT_EQ(Store->InsertTextAtSelection(0, TEXT("XY"), 2, &Start, &End, &Change), S_OK);
        // The first call asks for an empty range from 1 to 1, the second for view 1, while the
        // store knows view 0 alone. Both are invalid arguments even though the lock is held.
        EXPECT_EQ(Store->GetTextExt(0, 1, 1), E_INVALIDARG);
        EXPECT_EQ(Store->GetTextExt(1, 0, 1), E_INVALIDARG);
    });
    HRESULT Result = S_OK;
    Store->RequestLock(TS_LF_READWRITE, &Result);
    EXPECT_TEXT_EQ(Store->GetText(), TEXT("aXYc"));
    // The two insertions bring no TextChange line, since whoever holds the lock learns of the
    // change from the call's own result. They share one layout change, sent when the lock ends.
    EXPECT_EQ(Journal(), Lines({TEXT("Granted 0x6"), TEXT("LayoutChange 1 0")})) << "the layout change at unlock";
    LONG QueryStart = 0;
    LONG QueryEnd = 0;
    // The text is four characters long, so an end of 5 lies outside it. This is asked without a
    // lock, and the answer concerns the range and not the missing lock.
    EXPECT_EQ(Store->QueryInsert(2, 5, &QueryStart, &QueryEnd), E_INVALIDARG);
}

// What the store tells of itself: its status, its one view in the game window without screen
// extents, no formatted or embedded content, and the one attribute it supports, handed over once
// with its default value.
TEST_F(TSFInputMethodTest, TheStoreReportsItsViewStatusAndItsOneAttribute)
{
    // Status, view and extent start with values other than the expected ones, so zeros afterwards
    // prove that the store wrote them.
    TS_STATUS Status{1, 1};
    EXPECT_EQ(Store->GetStatus(&Status), S_OK);
    EXPECT_EQ(Status.dwDynamicFlags, 0u);
    EXPECT_EQ(Status.dwStaticFlags, TS_SS_REGIONS);
    DWORD View = 7;
    EXPECT_EQ(Store->GetActiveView(&View), S_OK);
    EXPECT_EQ(View, 0u);
    HWND Window = nullptr;
    EXPECT_EQ(Store->GetWnd(0, &Window), S_OK);
    EXPECT_EQ(Window, GConsoleHwnd);
    EXPECT_EQ(Store->GetWnd(1, &Window), E_INVALIDARG);
    RECT Extent{1, 2, 3, 4};
    EXPECT_EQ(Store->GetScreenExt(0, &Extent), S_OK);
    EXPECT_EQ((TArray<LONG>{Extent.left, Extent.top, Extent.right, Extent.bottom}), (TArray<LONG>{0, 0, 0, 0}));
    EXPECT_EQ(Store->GetScreenExt(1, &Extent), E_INVALIDARG);
    IDataObject* Formatted = nullptr;
    EXPECT_EQ(Store->GetFormattedText(0, 0, &Formatted), TS_E_NOLOCK);
    BOOL bInsertable = 1;
    EXPECT_EQ(Store->QueryInsertEmbedded(&bInsertable), S_OK);
    EXPECT_FALSE(bInsertable);
    for (const HRESULT Answer : {Store->GetEmbedded(), Store->InsertEmbedded(), Store->InsertEmbeddedAtSelection(),
                                 Store->GetACPFromPoint(), Store->FindNextAttrTransition(),
                                 Store->RequestAttrsTransitioningAtPosition()})
        EXPECT_EQ(Answer, E_NOTIMPL);

    const FString Supported = TEXT("{372E0716-974F-40AC-A088-08CDC92EBFBC}");
    const TArray<FString> Other = {TEXT("{0F0E0D0C-0B0A-0908-0706-050403020100}")};
    TS_ATTRVAL Values[2];
    DWORD Fetched = 9;
    // The unsupported attribute stands first in the request and is dropped. There is room for two
    // values, yet just one is fetched.
    EXPECT_EQ(Store->RequestSupportedAttrs(0, {Other[0], Supported}), S_OK);
    EXPECT_EQ(Store->RetrieveRequestedAttrs(2, Values, &Fetched), S_OK);
    ASSERT_EQ(Fetched, 1u);
    EXPECT_TEXT_EQ(Values[0].idAttr, Supported);
    EXPECT_EQ(Values[0].dwOverlapId, 0u);
    EXPECT_EQ(Values[0].varValue, static_cast<INT>(TsfRegisterGUID(TEXT("{00000000-0000-0000-0000-000000000000}"))));
    EXPECT_EQ(Store->RetrieveRequestedAttrs(2, Values, &Fetched), S_OK);
    EXPECT_EQ(Fetched, 0u) << "handed over once";
    EXPECT_EQ(Store->RequestAttrsAtPosition(1, {Supported}, 0), TS_E_INVALIDPOS) << "past the empty text";
    EXPECT_EQ(Store->RequestSupportedAttrs(0, Other), S_OK);
    // A request naming no supported attribute still succeeds and leaves nothing to fetch.
    EXPECT_EQ(Store->RetrieveRequestedAttrs(2, Values, &Fetched), S_OK);
    EXPECT_EQ(Fetched, 0u);
}

// The framework shows its own candidate window only until the game draws the lists itself.
TEST_F(TSFInputMethodTest, TheFrameworksOwnListsShowOnlyWithoutTheGamesOwn)
{
    BOOL bShow = 0;
    Store->BeginUIElement(1, &bShow);
    EXPECT_TRUE(bShow);
    AddBox(new NCTSFRecordingBox);
    Store->BeginUIElement(1, &bShow);
    EXPECT_FALSE(bShow) << "an edit control's input method draws them";
}

TEST_F(TSFInputMethodTest, ACompositionReachesTheEditControlAndItsEndBecomesTheText)
{
    // One attribute for each of the two characters of "ka". They come back from the control's
    // input method as the bytes 0 and 1.
    TsfStub_SetDisplayAttributes({COMPATTR_Input, COMPATTR_TargetConverted});
    auto* Box = static_cast<NCTSFRecordingBox*>(AddBox(new NCTSFRecordingBox));
    // Adding the box has already made its input method the store's target, which the messages
    // below depend on.
    ASSERT_EQ(Store->GetTarget(), Box->GetIMEManager()->GetIME());
    Journal().Empty();
    WriteComposition(TEXT("ka"));
    Store->OnStartComposition();
    // The text was written before the start was announced, yet the box sees the start, 0x1B,
    // first. In the next message 0x61 is "a", the last character of "ka", and the 2 in 0x19 is
    // where WriteComposition left the selection.
    EXPECT_EQ(Received(Box), Lines({TEXT("0x1B 0 0"), TEXT("0x12 61 0"), TEXT("0x19 2 0"), TEXT("0x12 0 0")}));
    EXPECT_EQ(Box->GetIMEManager()->GetIME()->GetCompositionAttributes(), TArray<BYTE>({0, 1}));
    EXPECT_EQ(Box->GetIMEManager()->GetIMEStatus(), NCIME::StatusComposing);

    Journal().Empty();
    Store->OnEndComposition();
    // The end arrives as a single message, after which the box holds the text with its caret
    // behind it. The store is emptied for the next composition, and the sink hears of that as a
    // text change.
    EXPECT_EQ(Received(Box), Lines({TEXT("0x13 0 0")}));
    EXPECT_TEXT_EQ(Text(Box), TEXT("ka|"));
    EXPECT_TRUE(Store->GetText().IsEmpty());
    EXPECT_TRUE(Journal().ContainsItem(TEXT("TextChange 0 0 0 0")));
}

TEST_F(TSFInputMethodTest, ACandidateListShowsItsCurrentPageUpToTheCountAndEndsHidden)
{
    // 0x0411 is the Japanese language identifier. It is set before the open notice, so that the
    // input method is already Japanese when the list arrives, which decides the frame style and
    // page size.
    TsfStub_SetLanguage(0x0411, FString());
    Store->OnOpenCloseChange(1);
    auto* Box = static_cast<NCTSFRecordingBox*>(AddBox(new NCTSFRecordingBox));
    FTSFCandidateList List;
    for (INT Index = 0; Index < 12; ++Index)
        List.Candidates.AddItem(FString::Printf(TEXT("c%d"), Index));
    // The pages start at candidates 0 and 9. The second is the last one, so the count of 12 ends
    // it: it holds c9, c10 and c11.
    List.PageStarts = {0, 9};
    List.CurrentPage = 1;
    List.Selection = 10;
    // The 7 identifies the list's user interface element, and hiding the box later depends on the
    // same number.
    Store->UpdateCandidateList(7, List);
    NCCandidateBox* Candidates = Box->GetIMEManager()->GetCandidateBox();
    ASSERT_NE(Candidates, nullptr);
    EXPECT_EQ(Candidates->GetCount(), 3);
    EXPECT_TEXT_EQ(Candidates->GetCandidate(2), TEXT("c11"));
    // The list's selection counts from its first candidate, the box's from the start of the page:
    // 10 - 9 = 1.
    EXPECT_EQ(Candidates->GetSelected(), 1);
    EXPECT_EQ(Candidates->GetFrameStyle(), 6) << "Japanese";
    EXPECT_EQ(Candidates->GetPageSize(), 10);
    EXPECT_TRUE(Candidates->IsShowWindow(0));
    EXPECT_TRUE(Journal().ContainsItem(TEXT("Edit 0x18 0 0")));

    Store->EndUIElement(8);
    EXPECT_TRUE(Candidates->IsShowWindow(0)) << "another element";
    Store->EndUIElement(7);
    EXPECT_FALSE(Candidates->IsShowWindow(0));
}

TEST_F(TSFInputMethodTest, AnotherControlTakingTheInputMethodGetsTheCompositionReplayed)
{
    auto* First = static_cast<NCTSFRecordingBox*>(AddBox(new NCTSFRecordingBox));
    WriteComposition(TEXT("k"));
    Store->OnStartComposition();
    auto* Second = new NCTSFRecordingBox;
    // The second box needs a name of its own, because Received tells the boxes apart by it.
    Second->SetWindowName(TEXT("Other"), 0);
    Second->SetPosition(20.f, 60.f, 200.f, 20.f);
    ASSERT_NE(Frame->RegisterChildWindow(Second, NCWS_Shown), nullptr);
    // Emptied after the box is registered, so what follows comes from the change of focus alone.
    Journal().Empty();
    Second->SetFocus();
    // The same four messages a fresh composition brings, built from the text still in the store:
    // 0x6b is "k" and the cursor stands at 1. The framework sends nothing new for this.
    EXPECT_EQ(Received(Second), Lines({TEXT("0x1B 0 0"), TEXT("0x12 6b 0"), TEXT("0x19 1 0"), TEXT("0x12 0 0")}));
    EXPECT_EQ(Store->GetTarget(), Second->GetIMEManager()->GetIME());
    EXPECT_TRUE(TsfStub_GetCalls().ContainsItem(TEXT("SetFocus")));
    EXPECT_FALSE(First->GetIMEManager()->GetIME()->IsActive());
}

TEST_F(TSFInputMethodTest, KeyboardModesAndTheInputLanguage)
{
    // Both modes are set before the box exists, so the missing full shape afterwards is the work
    // of adding the box.
    ImmStub_SetConversionMode(IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE);
    AddBox(new NCTSFRecordingBox);
    EXPECT_EQ(ImmStub_GetConversionMode(), IME_CMODE_NATIVE) << "a Korean client leaves full shape";
    NCIME::DisableIME(1);
    EXPECT_EQ(ImmStub_GetConversionMode(), 0u) << "native mode remembered and off";
    NCIME::EnableIME();
    EXPECT_EQ(ImmStub_GetConversionMode(), IME_CMODE_NATIVE) << "and back";

    Journal().Empty();
    Store->OnConversionChange(1);
    // The conversion change raises one event with an empty parameter, hence the blank at the end
    // of the line.
    EXPECT_EQ(Journal(), Lines({TEXT("Event 1500 ")}));

    // For Korean, 0x0412, the conversion flag decides: 0 gives code 1 and 1 gives code 0. For
    // Japanese, 0x0411, it is the open state: closed gives 1 and open gives 2. For Chinese the
    // profile counts once the method is open, so 0x0804 yields 8 with a known profile and -1 with
    // an unknown one.
    const struct
    {
        DWORD LangID;
        INT Open;
        INT Conversion;
        const TCHAR* Profile;
        INT Code;
    } Cases[] = {
        {0x0412, 1, 0, TEXT(""), 1},  {0x0412, 1, 1, TEXT(""), 0},  {0x0411, 0, 0, TEXT(""), 1},
        {0x0411, 1, 0, TEXT(""), 2},  {0x0804, 0, 0, TEXT("{F3BA9077-6C7E-11D4-97FA-0080C882687E}"), 1},
        {0x0804, 1, 0, TEXT("{F3BA9077-6C7E-11D4-97FA-0080C882687E}"), 8},
        {0x0404, 1, 0, TEXT("{037B2C25-480C-4D7F-B027-D6CA6B69788A}"), 5}, {0x0804, 1, 0, TEXT("{0}"), -1},
        {0x0419, 1, 0, TEXT(""), -1}, {0x041E, 1, 0, TEXT(""), 14}, {0, 1, 0, TEXT(""), -1},
    };
    for (const auto& Case : Cases)
    {
        // The language is in place before the two notices, so both find the one of this case and
        // nothing from the previous row.
        TsfStub_SetLanguage(Case.LangID, Case.Profile);
        Store->OnOpenCloseChange(Case.Open);
        Store->OnConversionChange(Case.Conversion);
        EXPECT_EQ(NCIME::GetCurrentInputLanguage(), Case.Code) << std::hex << Case.LangID;
    }
    // With the framework switched on the manager makes its variant. The caller owns the object and
    // deletes it.
    NCIME* Made = NCIMEManager::MakeIME(0);
    EXPECT_EQ(Made->GetClass(), NTSFIME::StaticClass());
    delete Made;
}

// With the input method's tracing on, the switches and the keyboard modes leave their trace lines
// on the developers' console (the host log while the console is closed).
TEST_F(TSFInputMethodTest, TheSwitchesTraceWhileTracingIsOn)
{
    // Native mode is on at the start, so the switches have something to remember and restore.
    // Without it the "s_bWasNative : TRUE" lines would not come.
    ImmStub_SetConversionMode(IME_CMODE_NATIVE);
    GQvIMEShowConsole = 1;
    FLogCapture Log;
    NCIME::DisableIME(1);
    NCIME::EnableIME();
    NCIME::EnableGFxIME(1);
    Store->OnOpenCloseChange(1);
    // Tracing ends right after the four calls, so nothing later adds to the captured lines.
    GQvIMEShowConsole = 0;
    TArray<FString> Traces;
    for (const FLogCapture::FLine& Line : Log.Lines())
    {
        // The prefix "PrintConsole: " is 14 characters long and is cut off. With the "\thIMC : "
        // behind it the length is 22. That line goes on with a handle value no test can predict,
        // so it is reduced to "hIMC".
        if (Line.Text.Left(14) == TEXT("PrintConsole: "))
            Traces.AddItem(Line.Text.Left(22).Equals(TEXT("PrintConsole: \thIMC : ")) ? FString(TEXT("hIMC")) : Line.Text.Mid(14));
    }
    // The second RestoreNative has no EnglishToNative after it, because EnableIME has already
    // brought native mode back by then.
    EXPECT_TEXT_EQ(Traces, Lines({TEXT("IME DISABLE"), TEXT("ResetNative"), TEXT("hIMC"), TEXT("IME ENABLE"),
                                  TEXT("RestoreNative"), TEXT("\ts_bWasNative : TRUE"), TEXT("\tEnglishToNative"),
                                  TEXT("GFxIME ENABLE"), TEXT("RestoreNative"), TEXT("\ts_bWasNative : TRUE"),
                                  TEXT("TSFImpl::OnChange - OpenClose = 1")}));
}
