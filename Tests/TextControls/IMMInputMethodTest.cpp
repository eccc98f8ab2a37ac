// The IMM input methods against a scripted input context: per language, the system's messages
// give the edit control the protocol's messages in order; candidate lists page and fill the
// candidate box; the Chinese direct pick; the manager's choice of input method; the hand-over of
// the input method between edit boxes and the chat entry.
#include "ExactText.h"
#include "Guard.h"
#include "TestWindows.h"
#include "TextControlsTest.h"

#include "Imm.h"
#include "UserHardWareInformation.h"
#include "WinInput.h"
#include "WinLocale.h"
#include "Log.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/NCIMEMessageInterface.h"
#include "TextControls/NCIMEProtocol.h"
#include "Loader/XMLUIManager.h"
#include "Window/UIEventIDs.h"

#include <stdexcept>

namespace
{
// An edit box that journals each input-method message it receives as "IME 0x12 w l" (the
// message's low byte, wParam in hex, lParam), and fails on the message ThrowOn as a handler that
// throws would.
class NCIMERecordingBox : public NCEditBox
{
    // Pairs with IMPLEMENT_CLASS below, which stands outside the unnamed namespace.
    DECLARE_SCRIPT_CLASS(NCIMERecordingBox, NCEditBox)

public:
    // Listens in on the messages and then hands them to the real edit box, so the text and
    // composition checks of the tests see its normal behaviour.
    INT DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam) override
    {
        // Tested before the journal line is written, so a refused message leaves no entry and
        // never reaches the edit box.
        if (Msg == ThrowOn)
            throw std::runtime_error("input-method message refused");
        // The range covers the input-method messages from WM_NIME_COMPSTR to
        // WM_NIME_STARTCOMPOSITION. The question for the candidate box's position is left out, so
        // the expected lists need not allow for it; ThrowOn can still pick it, because that test
        // comes first.
        if (Msg >= WM_NIME_COMPSTR && Msg <= WM_NIME_STARTCOMPOSITION && Msg != WM_NIME_GETCANDBOXPOS)
            Note(FString::Printf(TEXT("IME 0x%X %x %d"), Msg & 0xFF, static_cast<unsigned>(wParam), static_cast<INT>(lParam)));
        return NCEditBox::DispatchWndMsg(Msg, wParam, lParam);
    }

    // Shared by all recording boxes. It has to go back to 0 after use, or the next box to receive
    // that message would throw too.
    static inline UINT ThrowOn = 0;
};

constexpr LPARAM AllParts = GCS_RESULTSTR | GCS_COMPSTR | GCS_COMPATTR | GCS_COMPCLAUSE | GCS_CURSORPOS;
// An update in the middle of a composition: everything is announced except a finished result.
constexpr LPARAM WithoutResult = AllParts & ~GCS_RESULTSTR;

// Drives input methods by sending them system messages directly, while the stubs supply the
// layout, composition and candidates. The journal then shows what reached the edit box and the
// script.
class IMMInputMethodTest : public TextControlsTest
{
public:
    void SetUp() override
    {
        TextControlsTest::SetUp();
        // Lets the script receive the input-method event, so that raising it leaves a journal line
        // the tests can count.
        XMLUIManager::GetObj()->RegisterUIEvent(InputMethodEvent, Script);
    }

    void TearDown() override
    {
        // Both are globals that outlive the test. ThrowOn is reset before the base teardown, so
        // that messages sent while windows go away cannot throw.
        NCIMERecordingBox::ThrowOn = 0;
        GErrorHist.Empty();
        TextControlsTest::TearDown();
    }

    // Plays the system's message on the box's input method while the box fails on the input-method
    // message FailingOn; the unwind history the failure left.
    static FString FailedUnwind(NCEditBox* Box, UINT Msg, WPARAM wParam, LPARAM lParam, UINT FailingOn)
    {
        // Emptied first, so the returned history belongs to this one failure.
        GErrorHist.Empty();
        NCIMERecordingBox::ThrowOn = FailingOn;
        // The exception has to come back out of the input method: its handlers log their names
        // while it passes and do not swallow it.
        EXPECT_THROW(IMEOf(Box)->DispatchWndMsg(Msg, wParam, lParam), std::runtime_error);
        // Switched off at once, since the caller goes on to remove the box.
        NCIMERecordingBox::ThrowOn = 0;
        return GErrorHist;
    }

    // A focused recording box of the client language, on the layout.
    NCIMERecordingBox* AddClientBox(INT ClientLanguage, DWORD Layout)
    {
        // Language and layout come before the box, because the box's manager chooses its input
        // method by the client language.
        GLanguageType = ClientLanguage;
        ImmStub_SetKeyboardLayout(Layout, FString());
        auto* Box = new NCIMERecordingBox;
        AddBox(Box);
        // Drops what creating and focusing the box journaled, so each test starts from an empty
        // journal.
        Journal().Empty();
        return Box;
    }
    static NCIMEMessageInterface* IMEOf(NCEditBox* Box)
    {
        // An unchecked cast, valid for the message-driven input methods used here. A client
        // language without an input method gives null, which callers have to test for.
        return static_cast<NCIMEMessageInterface*>(Box->GetIMEManager()->GetIME());
    }
    static void Compose(NCEditBox* Box, const FImmComposition& Parts, LPARAM Flags)
    {
        // The parts are put into the context before the message is sent, because the message
        // carries only flags; the input method fetches the strings itself while handling it.
        ImmStub_SetComposition(Parts);
        IMEOf(Box)->DispatchWndMsg(WM_IME_COMPOSITION, 0, Flags);
    }
    static TArray<FString> Candidates(std::initializer_list<const TCHAR*> Texts)
    {
        TArray<FString> List;
        for (const TCHAR* Text : Texts)
            List.AddItem(Text);
        return List;
    }
    // The input-method messages the box received, without "IME ".
    static TArray<FString> Received()
    {
        TArray<FString> Messages;
        // Notifications and script events share the journal with the input-method messages and are
        // skipped here.
        for (const FString& Line : Journal())
            if (Line.Left(4).Equals(TEXT("IME ")))
                Messages.AddItem(Line.Mid(4));
        return Messages;
    }
    // Reads the rows the box holds now, which is one page of the candidate list and not the whole
    // list.
    static TArray<FString> BoxRows(const NCCandidateBox* Box)
    {
        TArray<FString> Rows;
        for (INT Index = 0; Index < Box->GetCount(); ++Index)
            Rows.AddItem(Box->GetCandidate(Index));
        return Rows;
    }
};
}

IMPLEMENT_CLASS(NCIMERecordingBox, 0, TEXT_CONTROLS_TEST_PACKAGE)

TEST_F(IMMInputMethodTest, EachLanguageGivesTheEditControlTheMessagesInTheProtocolsOrder)
{
    // In the first row 0x13 delivers the finished syllable before 0x12 announces the next one,
    // whose wParam is b098. For a longer composition 0x12 carries the last character: 306a for the
    // two kana, 69 for "ni". In the all-converted Japanese row the context's caret is 0, yet 0x19
    // reports 1, the end of the text.
    const struct
    {
        const char* Label;
        INT ClientLanguage;
        DWORD Layout;
        // In order: the result, the composition, its attributes, its clause boundaries and the
        // caret.
        FImmComposition Parts;
        // The parts the message announces. The input method goes by these, so "Korean result only"
        // yields no new composition and 0x12 arrives with 0.
        LPARAM Flags;
        std::initializer_list<const TCHAR*> Expected;
        // The committed text only. A composition that ended without a result leaves the box empty.
        const TCHAR* Text;
    } Cases[] = {
        {"Korean syllable done while the next starts", 0, 0x04120412, {TEXT("\uAC00"), TEXT("\uB098"), {}, {}, 0}, AllParts,
         {TEXT("0x1B 0 0"), TEXT("0x13 0 0"), TEXT("0x12 b098 0")}, TEXT("\uAC00|")},
        {"Korean result only", 0, 0x04120412, {TEXT("\uAC00"), TEXT(""), {}, {}, 0}, GCS_RESULTSTR,
         {TEXT("0x1B 0 0"), TEXT("0x13 0 0"), TEXT("0x12 0 0")}, TEXT("\uAC00|")},
        {"Japanese input with caret", 2, 0x04110411, {TEXT(""), TEXT("\u304B\u306A"), {0, 0}, {0, 2}, 1}, WithoutResult,
         {TEXT("0x1B 0 0"), TEXT("0x12 306a 0"), TEXT("0x18 0 0"), TEXT("0x19 1 0"), TEXT("0x17 0 0")}, TEXT("|")},
        {"Japanese all converted: the caret at the end", 2, 0x04110411, {TEXT("\u4EEE"), TEXT("\u540D"), {2}, {0, 1}, 0},
         AllParts,
         {TEXT("0x1B 0 0"), TEXT("0x13 0 0"), TEXT("0x18 1 1"), TEXT("0x12 540d 0"), TEXT("0x19 1 0"),
          TEXT("0x17 0 0")},
         TEXT("\u4EEE|")},
        {"Chinese", 4, 0xE0010804, {TEXT(""), TEXT("ni"), {0, 0}, {0, 2}, 2}, WithoutResult,
         {TEXT("0x1B 0 0"), TEXT("0x12 69 0"), TEXT("0x18 0 0"), TEXT("0x19 2 0"), TEXT("0x17 0 0")}, TEXT("|")},
        {"Taiwan converted without clauses: the closing notice", 3, 0xE0020404, {TEXT(""), TEXT("\u4F60"), {2}, {}, 1},
         WithoutResult & ~GCS_COMPCLAUSE,
         {TEXT("0x1B 0 0"), TEXT("0x12 4f60 0"), TEXT("0x19 1 0"), TEXT("0x12 1 0")}, TEXT("|")},
        {"Thai compositions are ignored", 5, 0x041E041E, {TEXT("x"), TEXT("y"), {}, {}, 0}, AllParts, {TEXT("0x1B 0 0")},
         TEXT("|")},
    };
    for (const auto& Case : Cases)
    {
        NCIMERecordingBox* Box = AddClientBox(Case.ClientLanguage, Case.Layout);
        NCIMEMessageInterface* IME = IMEOf(Box);
        // The messages below are sent through this pointer, so a missing input method must end the
        // test.
        ASSERT_NE(IME, nullptr) << Case.Label;
        IME->DispatchWndMsg(WM_IME_STARTCOMPOSITION, 0, 0);
        EXPECT_EQ(IME->GetStatus(), NCIME::StatusComposing) << Case.Label;
        Compose(Box, Case.Parts, Case.Flags);
        EXPECT_EQ(IME->DispatchWndMsg(WM_IME_ENDCOMPOSITION, 0, 0), 1);
        EXPECT_EQ(IME->GetStatus(), NCIME::StatusIdle) << Case.Label;
        // The Thai row expects nothing but 0x1B: its composition and its end pass without a
        // message to the box, although the status still changes from composing to idle.
        EXPECT_EQ(Received(), Lines(Case.Expected)) << Case.Label;
        EXPECT_TEXT_EQ(Text(Box), Case.Text) << Case.Label;
        // The box goes before the next row changes the language and layout, so only one input
        // method is in play at a time.
        RemoveWnd(Box);
    }
}

// A failure inside one part of a composition update, or inside the traditional input method's
// candidate section, is logged under that part's own name before the handler's.
TEST_F(IMMInputMethodTest, EachPartOfAnUpdateIsLoggedUnderItsOwnNameWhenAFailurePasses)
{
    // One context in mid-composition and one with only a result; each row takes the one that makes
    // its part run.
    const FImmComposition Converting{TEXT(""), TEXT("\u304B\u306A"), {0, 0}, {0, 2}, 1};
    const FImmComposition Committing{TEXT("\u4EEE"), TEXT(""), {}, {}, 0};
    const struct
    {
        INT ClientLanguage;
        DWORD Layout;
        FImmComposition Parts;
        UINT Msg;
        LPARAM lParam;
        // The box refuses this message, which makes the failure arise inside the part that sends
        // it. WM_NIME_CANDSTR, for example, is sent from the attribute part.
        UINT FailingOn;
        const TCHAR* Section;
        const TCHAR* Handler;
    } Cases[] = {
        {2, 0x04110411, Committing, WM_IME_COMPOSITION, AllParts, WM_NIME_RESULTSTR,
         TEXT("NCJapaneseIME::OnImeComposition::GCS_RESULTSTR::Unicode"), TEXT("NCJapaneseIME::OnImeComposition")},
        {2, 0x04110411, Converting, WM_IME_COMPOSITION, WithoutResult, WM_NIME_COMPSTR,
         TEXT("NCJapaneseIME::OnImeComposition::GCS_COMPSTR::Unicode"), TEXT("NCJapaneseIME::OnImeComposition")},
        {2, 0x04110411, Converting, WM_IME_COMPOSITION, WithoutResult, WM_NIME_CANDSTR,
         TEXT("NCJapaneseIME::OnImeComposition::GCS_COMPATTR::Unicode"), TEXT("NCJapaneseIME::OnImeComposition")},
        {2, 0x04110411, Converting, WM_IME_COMPOSITION, WithoutResult, WM_NIME_CURSORPOS,
         TEXT("NCJapaneseIME::OnImeComposition::GCS_CURSORPOS::Unicode"), TEXT("NCJapaneseIME::OnImeComposition")},
        {4, 0xE0010804, Converting, WM_IME_COMPOSITION, WithoutResult, WM_NIME_COMPSTR,
         TEXT("NCChineseIME::OnImeComposition::GCS_COMPSTR::Unicode"), TEXT("NCChineseIME::OnImeComposition")},
        {3, 0xE0020404, Committing, WM_IME_COMPOSITION, AllParts, WM_NIME_RESULTSTR,
         TEXT("NCTaiwanIME::OnImeComposition::GCS_RESULTSTR::Unicode"), TEXT("NCTaiwanIME::OnImeComposition")},
        {3, 0xE0020404, Converting, WM_IME_NOTIFY, 0, WM_NIME_GETCANDBOXPOS,
         TEXT("NCTaiwanIME::OnImeNotify::IMN_OPENCANDIDATE"), TEXT("NCTaiwanIME::OnImeNotify")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(FString(Case.Section).ToUtf8());
        NCIMERecordingBox* Box = AddClientBox(Case.ClientLanguage, Case.Layout);
        ImmStub_SetComposition(Case.Parts);
        // Set for all rows, but it is the last one, which opens a candidate list, that cannot
        // reach its section without candidates.
        ImmStub_SetCandidates(Candidates({TEXT("a"), TEXT("b")}), 0, 0, 9);
        // The notification needs its command in wParam; the composition messages are sent with 0.
        const WPARAM wParam = Case.Msg == WM_IME_NOTIFY ? IMN_OPENCANDIDATE : 0;
        const FString Unwind = FailedUnwind(Box, Case.Msg, wParam, Case.lParam, Case.FailingOn);
        // The history runs from the innermost name outwards, joined by " <- ". Searching for the
        // two names with that join between them proves that the part was logged directly before
        // its handler.
        EXPECT_NE(Unwind.InStr(FString(Case.Section) + TEXT(" <- ") + Case.Handler), INDEX_NONE) << Unwind.ToUtf8();
        RemoveWnd(Box);
    }
}

// On a system whose input-method calls take byte strings the parts are logged as such.
TEST_F(IMMInputMethodTest, AByteStringSystemsPartsAreLoggedAsNotUnicode)
{
    // The older platform is in place before the box is made, so its input method sees the same
    // system from creation on.
    Win32Stub_SetVersion(VER_PLATFORM_WIN32_WINDOWS, 4, 0);
    NCIMERecordingBox* Box = AddClientBox(2, 0x04110411);
    ImmStub_SetComposition({TEXT(""), TEXT("\u304B"), {0}, {0, 1}, 1});
    const FString Unwind = FailedUnwind(Box, WM_IME_COMPOSITION, 0, WithoutResult, WM_NIME_COMPSTR);
    EXPECT_NE(Unwind.InStr(TEXT("NCJapaneseIME::OnImeComposition::GCS_COMPSTR::NotUnicode <- "
                                "NCJapaneseIME::OnImeComposition")),
              INDEX_NONE)
        << Unwind.ToUtf8();
}

TEST_F(IMMInputMethodTest, TheManagerChoosesTheInputMethodOfTheClientLanguage)
{
    // The English-country flag matters for language 1: set, it gives the Russian input method;
    // clear, it gives none. For language 0 the Korean one is chosen either way.
    const struct
    {
        INT ClientLanguage;
        UBOOL bEnglishCountry;
        UClass* Class;
    } Cases[] = {
        {0, 0, NCKoreanIME::StaticClass()},   {0, 1, NCKoreanIME::StaticClass()},
        {1, 1, NCRussiaIME::StaticClass()},   {2, 0, NCJapaneseIME::StaticClass()},
        {3, 0, NCTaiwanIME::StaticClass()},   {4, 0, NCChineseIME::StaticClass()},
        {5, 0, NCThaiIME::StaticClass()},     {8, 0, NCRussiaIME::StaticClass()},
        {1, 0, nullptr},
    };
    for (const auto& Case : Cases)
    {
        GLanguageType = Case.ClientLanguage;
        GEnglishCountry = Case.bEnglishCountry;
        // The returned object is not attached to any box and belongs to the test, which deletes
        // it. For the last row it is null, which both the comparison and the delete allow for.
        NCIME* IME = NCIMEManager::MakeIME(0);
        EXPECT_EQ(IME ? IME->GetClass() : nullptr, Case.Class) << Case.ClientLanguage;
        delete IME;
    }
}

TEST_F(IMMInputMethodTest, InitializeChoosesTheFrameworkByTheSystemAndTheActiveInputMethod)
{
    // System 16 never uses the framework here and 17 does with MSIME.IME. ATOK20.IME turns it off,
    // but the lower-case atok.ime does not. UNISPIM6.IME turns it off for client language 4 and
    // not for 2.
    const struct
    {
        INT RunningOS;
        INT ClientLanguage;
        const TCHAR* FileName;
        UBOOL bUseTSF;
    } Cases[] = {
        {16, 2, TEXT("MSIME.IME"), 0},  {17, 2, TEXT("MSIME.IME"), 1},    {17, 2, TEXT("ATOK20.IME"), 0},
        {17, 4, TEXT("UNISPIM6.IME"), 0}, {17, 2, TEXT("UNISPIM6.IME"), 1}, {17, 2, TEXT("atok.ime"), 1},
    };
    for (const auto& Case : Cases)
    {
        // Cleared for each row, so that a 1 left by the row before cannot pass for this row's
        // answer.
        GUseTSF = 0;
        GRunningOS = Case.RunningOS;
        GLanguageType = Case.ClientLanguage;
        ImmStub_SetKeyboardLayout(0x04110411, Case.FileName);
        NCIME::Initialize();
        EXPECT_EQ(GUseTSF, Case.bUseTSF) << Case.RunningOS << " " << FString(Case.FileName).ToUtf8();
        NCIME::Uninitialize();
    }
    GUseTSF = 0;
}

TEST_F(IMMInputMethodTest, InitializeHidesTheSystemWindowGivesTheGameWindowTheModulesContextAndReportsInputMethods)
{
    // Undoes the initialization already in place, and the stub's reset then forgets the calls this
    // made. The call list checked below starts with the next Initialize.
    NCIME::Uninitialize();
    ImmStub_Reset();
    // A plain keyboard without an input-method file. It must be missing from the reports, which
    // list the Korean layout alone.
    ImmStub_AddInstalledLayout(0x04090409, TEXT("US"), TEXT(""));
    ImmStub_AddInstalledLayout(0xE0010412, TEXT("Korean"), TEXT("IMEKR.IME"));
    NCIME::Initialize();
    // The game window gets the newly created context only after that context exists, and the
    // system's own input window is hidden before that.
    EXPECT_EQ(ImmStub_GetCalls(), Lines({TEXT("ImmGetContext"), TEXT("ImmReleaseContext"), TEXT("ShowWindow IME 0"),
                                         TEXT("ImmCreateContext"), TEXT("ImmAssociateContext module")}));
    EXPECT_EQ(QvUserHardWareInformation::GetObj()->IMEReports,
              Lines({TEXT("IME 0x0412 0xe0010412 Korean IMEKR.IME")}));
    NCIME::EnableIME();
    NCIME::EnableGFxIME(0);
    NCIME::EnableGFxIME(1);
    NCIME::DisableIME(1);
    NCIME::Uninitialize();
    const TArray<FString>& Calls = ImmStub_GetCalls();
    TArray<FString> Tail;
    // Skips the five calls of Initialize that were compared above.
    for (INT Index = 5; Index < Calls.Num(); ++Index)
        Tail.AddItem(Calls[Index]);
    // One association for each of the four switches: own, none, module, none. Uninitialize then
    // detaches the context once more before destroying it, so the window is never left with a
    // destroyed context.
    EXPECT_EQ(Tail, Lines({TEXT("ImmAssociateContext own"), TEXT("ImmAssociateContext none"),
                           TEXT("ImmAssociateContext module"), TEXT("ImmAssociateContext none"),
                           TEXT("ImmAssociateContext none"), TEXT("ImmDestroyContext")}));
    EXPECT_EQ(JournalCount(TEXT("Event 1500 ")), 4);
}

TEST_F(IMMInputMethodTest, ACandidateListIsPagedAtTheSelectionAndShownWhereTheBoxAsks)
{
    NCIMERecordingBox* Box = AddClientBox(2, 0x04110411);
    NCIMEMessageInterface* IME = IMEOf(Box);
    TArray<FString> Many;
    for (INT Index = 0; Index < 30; ++Index)
        Many.AddItem(FString::Printf(TEXT("c%d"), Index));
    // Selection 23, page start 0, page size 9. The page holding the selection starts at 23 / 9 * 9
    // = 18, so the input method has to ask the system to move there.
    ImmStub_SetCandidates(Many, 23, 0, 9);
    IME->DispatchWndMsg(WM_IME_NOTIFY, IMN_OPENCANDIDATE, 0);
    EXPECT_TRUE(ImmStub_GetCalls().ContainsItem(TEXT("ImmNotifyIME 0x16 0x0 18")));

    // The system moves the page as asked and tells so.
    IME->DispatchWndMsg(WM_IME_NOTIFY, IMN_CHANGECANDIDATE, 0);
    NCCandidateBox* CandBox = IME->GetCandidateBox();
    ASSERT_NE(CandBox, nullptr);
    // Page 18 to 26 of the thirty candidates. The selected c23 is therefore row 23 - 18 = 5.
    EXPECT_EQ(BoxRows(CandBox), Lines({TEXT("c18"), TEXT("c19"), TEXT("c20"), TEXT("c21"), TEXT("c22"),
                                          TEXT("c23"), TEXT("c24"), TEXT("c25"), TEXT("c26")}));
    EXPECT_EQ(CandBox->GetSelected(), 5) << "the selection's row on its page";
    EXPECT_TRUE(CandBox->IsShowWindow(0)) << "the box answered where to show it";
    EXPECT_EQ(CandBox->GetFrameStyle(), 6);
    EXPECT_EQ(CandBox->GetWindowRect().Width, 100.f) << "never narrower than it was";
    // The edit box's top is at FrameY + 20. Nine rows of 15 pixels and 2 more are taken off, so
    // the list ends just above the box.
    EXPECT_EQ(CandBox->GetWindowRect().Y, FrameY + 20.f - 15.f * 9 - 2.f) << "above the box";

    IME->DispatchWndMsg(WM_IME_NOTIFY, IMN_CLOSECANDIDATE, 1);
    // Closing frees the list but only hides the candidate box, which is why CandBox can still be
    // asked afterwards.
    EXPECT_EQ(IME->GetCandList(), nullptr);
    EXPECT_FALSE(CandBox->IsShowWindow(0));

    // The reset forgets the recorded calls, so the layout is set again before the second list.
    ImmStub_Reset();
    ImmStub_SetKeyboardLayout(0x04110411, FString());
    // A page size of 0 must not be used as a divisor when the page start is worked out; the page
    // then simply starts at 0, where the context already is.
    ImmStub_SetCandidates(Candidates({TEXT("a"), TEXT("b")}), 1, 0, 0);
    IME->DispatchWndMsg(WM_IME_NOTIFY, IMN_OPENCANDIDATE, 0);
    EXPECT_EQ(ImmStub_GetCalls().Num(), 0) << "page size 0 starts at 0: nothing to ask";
}

TEST_F(IMMInputMethodTest, TheChineseDirectPickTakesTheSecondCandidateOrTheOneOfThePressedDigit)
{
    NCIMERecordingBox* Box = AddClientBox(4, 0xE0250804);
    NCIMEMessageInterface* IME = IMEOf(Box);
    // The direct pick belongs to this input code, so a layout read as another one would make the
    // rest meaningless.
    ASSERT_EQ(NCIME::GetCurrentInputLanguage(), 12);
    ImmStub_SetCandidates(Candidates({TEXT("1\u4E00"), TEXT("2\u4E8C"), TEXT("3\u4E09")}), 0, 0, 9);
    IME->DispatchWndMsg(WM_IME_NOTIFY, IMN_OPENCANDIDATE, 0);
    // Merely opening the list commits the second candidate's first character, without any key
    // being pressed.
    EXPECT_TEXT_EQ(IME->GetResultStr(), TEXT("2")) << "the second candidate's first character";
    EXPECT_TEXT_EQ(Text(Box), TEXT("2|"));
    // The context says 9 per page, but the box pages by 10 for this input method.
    EXPECT_EQ(IME->GetCandidateBox()->GetPageSize(), 10);

    Journal().Empty();
    // The digit is read from the key state while the private notification is handled, so the key
    // is held only around that message.
    Win32Stub_SetKeyDown('3', 1);
    IME->DispatchWndMsg(WM_IME_NOTIFY, IMN_PRIVATE, 0);
    Win32Stub_SetKeyDown('3', 0);
    // The third candidate is "3" followed by U+4E09. This time the leading digit is dropped and
    // the character after it is committed.
    EXPECT_TEXT_EQ(Text(Box), TEXT("2\u4E09|"));
    EXPECT_EQ(IME->GetCandList(), nullptr);
    EXPECT_EQ(Received(), Lines({TEXT("0x13 0 0"), TEXT("0x18 1 1")}));
}

// With the Chinese input codes 9 and 10 the composition shows in the composition box under the
// edit box, not in the box itself; the composition box's cursor follows the composition as it
// grows and shrinks, and code 10 draws it.
TEST_F(IMMInputMethodTest, AChineseCompositionShowsInTheCompositionBoxWithItsCursor)
{
    NCIMERecordingBox* Box = AddClientBox(4, 0xE0040804);
    ASSERT_EQ(NCIME::GetCurrentInputLanguage(), 10);
    NCIMEMessageInterface* IME = IMEOf(Box);
    NCCompositeBox* Composite = IME->GetCompositeBox();
    ASSERT_NE(Composite, nullptr);
    // Two characters of 10 pixels ahead of the composition, so that the composition box's offset
    // from the text can be seen below.
    Box->SetString(TEXT("ab"));
    IME->DispatchWndMsg(WM_IME_STARTCOMPOSITION, 0, 0);
    // The string grows to three characters and shrinks to two. Only GCS_COMPSTR is announced, so
    // the cursor has to follow the string's length, and it must come back from 3 to 2.
    for (const TCHAR* Typed : {TEXT("n"), TEXT("ni"), TEXT("nih"), TEXT("ni")})
        Compose(Box, {TEXT(""), Typed, {}, {}, 0}, GCS_COMPSTR);
    EXPECT_TEXT_EQ(Composite->GetString(), TEXT("ni"));
    EXPECT_EQ(Composite->GetCursor(), 2);

    Paint();
    ASSERT_TRUE(Composite->IsShowWindow(0));
    // Above the box (the candidate box shows above), after the typed text: 4 + 20 pixels in.
    const NCRect Rect = Composite->GetWindowRect();
    EXPECT_EQ(Rect, (NCRect{FrameX + 20.f + 24.f, FrameY + 20.f - 15.f, 100.f, 15.f}));
    // Positions are taken relative to the composition box, which starts where the typed text ends;
    // "ab" therefore lies at -20. The characters stand 10 pixels apart, at 3 and 13, and the
    // cursor bar at 21, just short of the 23 where a third would start.
    TArray<FString> Drawn;
    for (const FCanvasCall& Call : CallsOf(COP_DrawText))
        Drawn.AddItem(FString::Printf(TEXT("%s@%d,%d"), *Call.Text, static_cast<INT>(Call.X - Rect.X),
                                      static_cast<INT>(Call.Y - Rect.Y)));
    // The edit box draws its own text alone; the composition box the composition and its cursor.
    EXPECT_TEXT_EQ(Drawn, Lines({TEXT("ab@-20,17"), TEXT("n@3,3"), TEXT("i@13,3"), TEXT("|@21,3")}));
}

// The traditional input method looks its reading-string export up when it is made and again when
// the input language changes.
TEST_F(IMMInputMethodTest, TheTraditionalInputMethodsReadingStringComesFromItsExport)
{
    NCIMERecordingBox* Box = AddClientBox(3, 0xE0080404);
    // Changed only after the box exists, so the input method was made on a layout without the
    // module and its export.
    ImmStub_SetKeyboardLayout(0xE0080404, TEXT("PHON.IME"));
    ImmStub_SetReadingString(1, TEXT("\u3105\u3106"), 1);
    IMEOf(Box)->DispatchWndMsg(WM_IME_NOTIFY, IMN_PRIVATE, 0);
    EXPECT_TRUE(Journal().Num() == 0) << "the export was not there when the input method was made";

    // The language change makes the input method look the export up again; the same notification
    // that was silent before now delivers the reading.
    IMEOf(Box)->DispatchWndMsg(WM_INPUTLANGCHANGE, 0, 0);
    IMEOf(Box)->DispatchWndMsg(WM_IME_NOTIFY, IMN_PRIVATE, 0);
    // The reading's length in wParam and the value given to the stub in lParam.
    EXPECT_EQ(Received(), Lines({TEXT("0x1A 2 1")}));
    EXPECT_TEXT_EQ(Box->GetReadingString(), TEXT("\u3105\u3106"));

    Journal().Empty();
    ImmStub_SetReadingString(0, TEXT("\u3105"), -1);
    // Without this message the input method would still hold the export it found earlier.
    IMEOf(Box)->DispatchWndMsg(WM_INPUTLANGCHANGE, 0, 0);
    IMEOf(Box)->DispatchWndMsg(WM_IME_NOTIFY, IMN_PRIVATE, 0);
    EXPECT_TRUE(Journal().Num() == 0) << "no export, no reading";
}

// A reading the input method has emptied is still passed on, so the edit box stops showing it.
TEST_F(IMMInputMethodTest, AnEmptiedReadingStringClearsTheEditBoxsReading)
{
    NCIMERecordingBox* Box = AddClientBox(3, 0xE0080404);
    ImmStub_SetKeyboardLayout(0xE0080404, TEXT("PHON.IME"));
    ImmStub_SetReadingString(1, TEXT("\u3105\u3106"), 1);
    IMEOf(Box)->DispatchWndMsg(WM_INPUTLANGCHANGE, 0, 0);
    IMEOf(Box)->DispatchWndMsg(WM_IME_NOTIFY, IMN_PRIVATE, 0);
    ASSERT_TEXT_EQ(Box->GetReadingString(), TEXT("\u3105\u3106"));

    Journal().Empty();
    ImmStub_SetReadingString(1, TEXT(""), -1);
    IMEOf(Box)->DispatchWndMsg(WM_IME_NOTIFY, IMN_PRIVATE, 0);
    // Length 0 is sent on like any other reading. Skipping it would leave the old two characters
    // showing in the edit box.
    EXPECT_EQ(Received(), Lines({TEXT("0x1A 0 -1")}));
    EXPECT_TEXT_EQ(Box->GetReadingString(), TEXT(""));
}

// The Chinese code-9 input method pages by 10: the tenth candidate of a page is the tenth row.
TEST_F(IMMInputMethodTest, TheSelectionOnATenRowChinesePageIsItsRowFromThePageStart)
{
    NCIMERecordingBox* Box = AddClientBox(4, 0xE0010804);
    ASSERT_EQ(NCIME::GetCurrentInputLanguage(), 9);
    NCIMEMessageInterface* IME = IMEOf(Box);
    TArray<FString> Many;
    for (INT Index = 0; Index < 25; ++Index)
        Many.AddItem(FString::Printf(TEXT("c%d"), Index));
    // 25 candidates, selection 19, page start 10, page size 10. The row is 19 - 10 = 9, the last
    // one; counting in pages of nine would put the selection elsewhere.
    ImmStub_SetCandidates(Many, 19, 10, 10);
    IME->DispatchWndMsg(WM_IME_NOTIFY, IMN_OPENCANDIDATE, 0);
    NCCandidateBox* CandBox = IME->GetCandidateBox();
    ASSERT_NE(CandBox, nullptr);
    ASSERT_EQ(CandBox->GetCount(), 10);
    EXPECT_TEXT_EQ(CandBox->GetCandidate(0), TEXT("c10"));
    EXPECT_EQ(CandBox->GetSelected(), 9);
}

// On a system whose input-method calls take byte strings, compositions come in the code page of
// the input method's language and reach the edit box converted, their attributes and clauses
// fitted to the characters: the simplified and the traditional Chinese input methods take the
// code page of the layout (the traditional one again when the input language changes), the
// others the system's own.
TEST_F(IMMInputMethodTest, AByteStringSystemsCompositionIsConvertedFromItsCodePage)
{
    Win32Stub_SetVersion(VER_PLATFORM_WIN32_WINDOWS, 4, 0);
    // The system's code page differs from both Chinese ones, so a Chinese row converted with it
    // instead of the layout's would not give the expected text.
    Win32Stub_SetAnsiCodePage(932);
    // Each of these characters takes two bytes in its code page, so attributes and clause
    // boundaries counted in bytes have to shrink back to one per character: {1, 2} and {0, 1, 2}.
    const FImmComposition Chinese{TEXT("\u4E2D"), TEXT("\u4F60\u597D"), {1, 2}, {0, 1, 2}, 2};
    const struct
    {
        const char* Label;
        INT ClientLanguage;
        // Differs from ComposedOn only in the traditional row. That one is made on an English
        // layout and gets its code page from the language change.
        DWORD CreatedOn;
        DWORD ComposedOn;
        FImmComposition Parts;
        const TCHAR* Text;
    } Cases[] = {
        {"simplified Chinese, code page 936", 4, 0xE0010804, 0xE0010804, Chinese, TEXT("\u4E2D|")},
        {"traditional Chinese after a language change, code page 950", 3, 0x04090409, 0xE0020404, Chinese,
         TEXT("\u4E2D|")},
        {"Japanese, the system's code page 932", 2, 0x04110411, 0x04110411,
         {TEXT("\u4EEE"), TEXT("\u304B\u306A"), {1, 2}, {0, 1, 2}, 2}, TEXT("\u4EEE|")},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Label);
        NCIMERecordingBox* Box = AddClientBox(Case.ClientLanguage, Case.CreatedOn);
        ImmStub_SetKeyboardLayout(Case.ComposedOn, FString());
        NCIMEMessageInterface* IME = IMEOf(Box);
        // Sent in all rows, after the new layout is set, because the traditional input method
        // reads the layout's code page again on this message.
        IME->DispatchWndMsg(WM_INPUTLANGCHANGE, 0, 0);
        IME->DispatchWndMsg(WM_IME_STARTCOMPOSITION, 0, 0);
        Compose(Box, Case.Parts, AllParts);
        EXPECT_TEXT_EQ(Text(Box), Case.Text);
        EXPECT_TEXT_EQ(Box->GetCompositionString(), Case.Parts.Composition);
        EXPECT_EQ(IME->GetCompositionAttributes(), TArray<BYTE>({1, 2}));
        EXPECT_EQ(IME->GetCompositionClauses(), TArray<INT>({0, 1, 2}));
        RemoveWnd(Box);
    }
}

// A client language without an input method leaves the edit box without one: the log says so
// once, and the box takes typed text as usual.
TEST_F(IMMInputMethodTest, AnEditBoxWithoutAnInputMethodIsReportedOnceAndStillTakesText)
{
    // Started before the box is made, so that a report written during creation or focus is counted
    // too.
    FLogCapture Log;
    NCIMERecordingBox* Box = AddClientBox(1, 0x04090409);
    ASSERT_EQ(Box->GetIMEManager()->GetIME(), nullptr);
    Type(TEXT("ab"));
    // Painted twice with no input method, so that a report repeated on each frame would raise the
    // count above one.
    Paint();
    Paint();
    INT Reports = 0;
    for (const FLogCapture::FLine& Line : Log.Lines())
        Reports += Line.Text.InStr(TEXT("Check failed: m_pIME")) != INDEX_NONE ? 1 : 0;
    EXPECT_EQ(Reports, 1);
    EXPECT_TEXT_EQ(Text(Box), TEXT("ab|"));
}

TEST_F(IMMInputMethodTest, FocusHandsTheInputMethodOverAndTheChatEntryGetsItBack)
{
    ++GTicks;
    // The chat entry gets the input method back only in a playing state, so the console is put
    // into one first.
    Console->SetUIState(TEXT("GamingState"), 1);
    NCIMERecordingBox* Box = AddClientBox(0, 0x04120412);
    NCIME* Chat = new NCKoreanIME(0);
    Box->GetIMEManager()->RegisterChildWindow(Chat, NCWS_Shown);
    // Kept in a static, so it is set back to null at the end; the input method it points to does
    // not outlive the test's windows.
    NCIME::SetChatEditBoxIME(Chat);
    NCIME* IME = IMEOf(Box);
    EXPECT_TRUE(IME->IsActive()) << "the focused box took it";
    Journal().Empty();
    IME->SetIME();
    EXPECT_TRUE(Journal().Num() == 0) << "a second SetIME enables nothing";

    // The edit box's input method gives up its place and the chat's becomes active in the same
    // call, with a single event for the whole hand-over.
    IME->ReleaseIME();
    EXPECT_TRUE(Chat->IsActive()) << "in a playing state the chat entry gets the input method";
    EXPECT_EQ(JournalCount(TEXT("Event 1500 ")), 1);

    Journal().Empty();
    IME->ReleaseIME();
    EXPECT_EQ(JournalCount(TEXT("Event 1500 ")), 0) << "not active: nothing";

    GIsEnterChatting = 1;
    // Forgets the earlier hand-over, so that the association found below can only come from the
    // release of the chat entry.
    ImmStub_Reset();
    // With chatting under way the chat entry's own release must not hand the input method back to
    // itself; the game window is left without a context.
    Chat->ReleaseIME();
    EXPECT_FALSE(Chat->IsActive());
    EXPECT_TRUE(ImmStub_GetCalls().ContainsItem(TEXT("ImmAssociateContext none")));
    EXPECT_EQ(JournalCount(TEXT("Event 1500 ")), 1);
    NCIME::SetChatEditBoxIME(nullptr);
}

TEST_F(IMMInputMethodTest, ConversionAndOpenChangesRaiseTheEventOnlyWhileActive)
{
    NCIMERecordingBox* Box = AddClientBox(0, 0x04120412);
    NCIMEMessageInterface* IME = IMEOf(Box);
    // The sentence mode raises the event with data 0 but not with -1, and opening a candidate list
    // raises none.
    const struct
    {
        WPARAM Command;
        LPARAM Data;
        INT Events;
    } Cases[] = {{IMN_SETCONVERSIONMODE, 0, 1}, {IMN_SETOPENSTATUS, 0, 1}, {IMN_SETSENTENCEMODE, 0, 1},
                 {IMN_SETSENTENCEMODE, -1, 0}, {IMN_OPENCANDIDATE, 0, 0}};
    for (const auto& Case : Cases)
    {
        Journal().Empty();
        // The answer is 0 whether or not the event was raised.
        EXPECT_EQ(IME->DispatchWndMsg(WM_IME_NOTIFY, Case.Command, Case.Data), 0);
        EXPECT_EQ(JournalCount(TEXT("Event 1500 ")), Case.Events) << Case.Command;
    }
    EXPECT_EQ(IME->DispatchWndMsg(WM_IME_CHAR, 'a', 0), 1) << "never turned into characters twice";
    // Losing the focus releases the input method. The conversion change that raised one event in
    // the first row must then raise none.
    Box->DispatchWndMsg(WM_NC_LOSTFOCUS, 0, 0);
    Journal().Empty();
    IME->DispatchWndMsg(WM_IME_NOTIFY, IMN_SETCONVERSIONMODE, 0);
    EXPECT_EQ(JournalCount(TEXT("Event 1500 ")), 0);
    // Two calls on the composition are looked for, 1 to complete it and 4 to cancel it, so nothing
    // half-composed is left behind when the focus moves on.
    EXPECT_TRUE(ImmStub_GetCalls().ContainsItem(TEXT("ImmNotifyIME 0x15 0x1 0")) &&
                ImmStub_GetCalls().ContainsItem(TEXT("ImmNotifyIME 0x15 0x4 0")))
        << "releasing completes and cancels the composition";
}
