/*
 * Builds a started console with one recorded viewport and a frame window, then drives text
 * controls by sending window messages into that console. What happens comes back through one
 * shared journal: the frame writes the notifications it receives, and native functions on a script
 * class write the script and UI events. The input-method double sets its own state and sends
 * protocol messages to its parent, as a running input method would. Much of the state behind this
 * is global, so it is reset before and after each test. A test adds its box first, since attaching
 * an input method needs a box.
 */
#include "TextControlsTest.h"
#include "HostConsole.h"

#include "Clipboard.h"
#include "Imm.h"
#include "WinLocale.h"
#include "Tsf.h"
#include "Loader/XMLUIManager.h"
#include "TextControls/NCCandidateBox.h"
#include "TextControls/NCIMEManager.h"
#include "TextControls/NCIMEProtocol.h"
#include "Window/NCVirtualWndMain.h"
#include "WinInput.h"

#include <map>
#include <string>

IMPLEMENT_CLASS(NCTextTestFrame, 0, TEXT_CONTROLS_TEST_PACKAGE)
IMPLEMENT_CLASS(NCTestIME, 0, TEXT_CONTROLS_TEST_PACKAGE)

namespace
{
// The parameter block of OnEvent. The handler casts the raw block to this struct, so field order
// and types must match what the caller lays out.
struct FEventParms
{
    INT EventID;
    FString Param;
};

// The parameter block shared by the three list box handlers, read by the same kind of cast.
struct FListItemParms
{
    FString WindowName;
    INT Index;
};

// The static initializer runs the declarations once per process; later calls return the same
// class, so no function is declared twice although each SetUp calls this.
UClass* ScriptClass()
{
    static UClass* Class = [] {
        UClass* Declared =
            UClass::DeclareScriptClass(TEXT("Interface"), TEXT("TextControlsTestScript"), UUIScript::StaticClass());
        for (const TCHAR* Name : {TEXT("OnChangeEditBox"), TEXT("OnCompleteEditBox"), TEXT("OnChatMarkedEditBox"),
                                  TEXT("OnClickListCtrlRecord"), TEXT("OnDBClickListCtrlRecord")})
        {
            // The handler runs long after this loop has ended, so it captures its own copy of the
            // name.
            const FString Event = Name;
            Declared->DeclareScriptFunction(Name, sizeof(FString), [Event](UObject*, void* Parms) {
                Journal().AddItem(Event + TEXT(" ") + *static_cast<const FString*>(Parms));
            });
        }
        Declared->DeclareScriptFunction(TEXT("OnEvent"), sizeof(FEventParms), [](UObject*, void* Parms) {
            const auto* Block = static_cast<const FEventParms*>(Parms);
            Journal().AddItem(FString::Printf(TEXT("Event %d "), Block->EventID) + Block->Param);
        });
        // List box rows: "OnX Window Row".
        for (const TCHAR* Name :
             {TEXT("OnLButtonClickListBoxItem"), TEXT("OnRButtonClickListBoxItem"), TEXT("OnDBClickListBoxItem")})
        {
            const FString Event = Name;
            Declared->DeclareScriptFunction(Name, sizeof(FListItemParms), [Event](UObject*, void* Parms) {
                const auto* Item = static_cast<const FListItemParms*>(Parms);
                Journal().AddItem(Event + FString::Printf(TEXT(" %s %d"), *Item->WindowName, Item->Index));
            });
        }
        // The window's generic events are not journaled.
        for (const TCHAR* Name : {TEXT("OnKeyDown"), TEXT("OnKeyUp"), TEXT("OnSetFocus"), TEXT("OnLButtonDown"),
                                  TEXT("OnLButtonUp"), TEXT("OnMouseMove"), TEXT("OnMouseOver"), TEXT("OnMouseOut"),
                                  TEXT("OnTimer"), TEXT("OnLButtonDblClick")})
            Declared->DeclareScriptFunction(Name, 16);
        return Declared;
    }();
    return Class;
}

// Runs at both ends of a test: before, so leftovers of an earlier test do not count, and after, so
// this test leaves none.
void ResetState()
{
    appDestroyAllSingletons();
    appResetHostGlobals();
    Win32Stub_ResetInput();
    ImmStub_Reset();
    Win32Stub_ResetLocale();
    TsfStub_Reset();
    ClipboardStub_Reset();
    NCEditBox::StaticExit();
    // The focused handle is static and PressKey follows it, so it must not outlive the windows of
    // the test that set it.
    NCWindowBase::SetFocusedHandle(nullptr);
    Journal().Empty();
}

// Windows virtual-key codes; a letter key has the code of its upper-case character, so C is 67.
// Type looks names up with at(), which throws on a name not listed here.
const std::map<std::u16string, INT> KeyCodes = {
    {u"Back", 8},  {u"Enter", 13}, {u"Shift", 16}, {u"Ctrl", 17},  {u"Caps", 20},   {u"Escape", 27},
    {u"End", 35},  {u"Home", 36},  {u"Left", 37},  {u"Up", 38},    {u"Right", 39},  {u"Down", 40},
    {u"Delete", 46}, {u"C", 67},   {u"V", 86},     {u"X", 88},
};
}

INT NCTextTestFrame::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    // Answering 1 without calling the base class ends the notification here, so the journal line
    // is its only effect.
    if (Msg == WM_NC_NOTIFY)
    {
        Journal().AddItem(FString::Printf(TEXT("0x501 %d %d"), static_cast<INT>(wParam), static_cast<INT>(lParam)));
        return 1;
    }
    return Super::DispatchWndMsg(Msg, wParam, lParam);
}

// The input-method double.

void NCTestIME::StartComposition()
{
    // The status changes before the message goes out, so a parent that looks at it while handling
    // the message already finds a composition.
    m_nStatus = StatusComposing;
    SendMessageToParent(WM_NIME_STARTCOMPOSITION, 0, 0);
}

void NCTestIME::Compose(const TCHAR* Text, std::initializer_list<BYTE> Attributes)
{
    // The attributes go in first, so they are in place when the new text arrives.
    SetCompositionAttributes(TArray<BYTE>(Attributes));
    SetCompositionStr(Text, appStrlen(Text));
}

void NCTestIME::Commit(const TCHAR* Text)
{
    SetResultStr(Text, appStrlen(Text));
}

// With bNotify 0 the status goes idle without the parent being told.
void NCTestIME::EndComposition(UBOOL bNotify)
{
    m_nStatus = StatusIdle;
    if (bNotify)
        SendMessageToParent(WM_NIME_ENDCOMPOSITION, 0, 0);
}

NCCandidateBox* NCTestIME::AddCandidateBox(FLOAT Width)
{
    auto* Box = new NCCandidateBox;
    Box->SetPosition(0.f, 0.f, Width, 135.f);
    // Registered without NCWS_Shown, unlike the frame and the edit box.
    RegisterChildWindow(Box, 0);
    m_pCandidateBox = Box;
    return Box;
}

NCCompositeBox* NCTestIME::AddCompositeBox()
{
    m_pCompositeBox = new NCCompositeBox;
    RegisterChildWindow(m_pCompositeBox, 0);
    return m_pCompositeBox;
}

void NCTestIME::AskCandidateBoxPosition()
{
    // Passes its own handle so that the control can answer; the answer comes back as
    // WM_NIME_SHOWCANDBOX in DispatchWndMsg.
    SendMessageToParent(WM_NIME_GETCANDBOXPOS, reinterpret_cast<WPARAM>(GetHandle()), 0);
}

INT NCTestIME::DispatchWndMsg(UINT Msg, WPARAM wParam, LPARAM lParam)
{
    // Only the position is kept. The base class does not see the message.
    if (Msg == WM_NIME_SHOWCANDBOX)
    {
        ShownAtX = static_cast<INT>(wParam);
        ShownAtY = static_cast<INT>(lParam);
        return 1;
    }
    return Super::DispatchWndMsg(Msg, wParam, lParam);
}

// The fixture.

void TextControlsTest::SetUp()
{
    ResetState();
    GLog->bEchoToStderr = 0;
    GGFxEnable = 1;
    ScriptClass();
    // The address of a static int serves as the window handle: it is not null and stays valid for
    // the whole run.
    Engine.OpenViewport(reinterpret_cast<HWND>(&GameWindow), GSEKScreenX, GSEKScreenY);
    // Tests read the recorded canvas calls, not pixels.
    Canvas()->SetRasterize(0);
    UFontManager* Fonts = Engine.GetFontManager();
    Fonts->CreateFixedFont(TEXT("__SystemEditBoxFont"), CharWidth, FontHeight);
    Fonts->SetDefault(TEXT("__SystemEditBoxFont"), 0xFFFFFFFF);
    Console = ConstructHostConsole(Engine);
    ASSERT_NE(Console, nullptr);
    ASSERT_EQ(Console->Init(&Engine), 1);
    XMLUIManager::GetObj()->InitializeAllUIScript();
    Script = Cast<UUIScript>(UObject::StaticConstructObject(ScriptClass(), UObject::GetTransientPackage(), FName(), 0,
                                                            nullptr, GError, nullptr));
    Frame = new NCTextTestFrame(Script);
    Frame->SetWindowName(TEXT("TextFrame"), 0);
    Frame->SetFullPathName(TEXT("TextFrame"));
    Frame->SetPosition(static_cast<FLOAT>(FrameX), static_cast<FLOAT>(FrameY), 400.f, 200.f);
    ASSERT_NE(Console->GetConsole()->RegisterChildWindow(Frame, NCWS_Shown), nullptr);
    // Drops whatever starting the console and registering the frame wrote, so a test sees only its
    // own entries.
    Journal().Empty();
}

void TextControlsTest::TearDown()
{
    // Google Test runs TearDown even when an assertion stopped SetUp, so the console may still be
    // null.
    if (Console)
    {
        Console->ConditionalDestroy();
        delete Console;
        Console = nullptr;
    }
    ResetState();
}

NCEditBox* TextControlsTest::AddBox(NCEditBox* Box, FLOAT Width, FLOAT Height, FLOAT X, FLOAT Y)
{
    Box->SetWindowName(TEXT("Edit"), 0);
    Box->SetFullPathName(TEXT("TextFrame.Edit"));
    Box->SetControlID(BoxId);
    Box->SetPosition(X, Y, Width, Height);
    EXPECT_NE(Frame->RegisterChildWindow(Box, NCWS_Shown), nullptr);
    Box->SetFocus();
    // Registering and focusing the box can write entries of their own; they are dropped here.
    Journal().Empty();
    return Box;
}

NCTestIME* TextControlsTest::AttachIME(NCEditBox* Box)
{
    auto* IME = new NCTestIME;
    Box->GetIMEManager()->AttachIME(IME);
    // An EXPECT, because the ASSERT macros need a function that returns void.
    EXPECT_EQ(Box->GetIMEManager()->GetIME(), IME);
    // The focused box gives its new input method the input.
    Box->SetFocus();
    return IME;
}

// A plain character sends WM_CHAR alone, and a named key sends key messages alone.
// "a{+Shift}{Left}{-Shift}" gives the character a, Shift down, Left down and up, then Shift up, so
// Left arrives while Shift is held.
void TextControlsTest::Type(const TCHAR* Script)
{
    UInput* Input = Engine.GetFirstViewport()->GetInput();
    for (const TCHAR* Ch = Script; *Ch; ++Ch)
    {
        if (*Ch != TEXT('{'))
        {
            Console->DispatchWndMsg(GConsoleHwnd, WM_CHAR, *Ch, 1);
            continue;
        }
        const TCHAR* End = Ch;
        while (*End && *End != TEXT('}'))
            ++End;
        std::u16string Name(Ch + 1, End);
        // Leaves Ch on the closing brace; the loop's increment then steps past it.
        Ch = End;
        const TCHAR Mode = Name[0] == TEXT('+') || Name[0] == TEXT('-') ? Name[0] : 0;
        if (Mode)
            Name.erase(0, 1);
        const INT Key = KeyCodes.at(Name);
        if (Mode != TEXT('-'))
        {
            // Both key states change before the message is sent, so a handler that asks for a held
            // Shift or Ctrl gets the current answer from either source.
            Win32Stub_SetKeyDown(Key, 1);
            Input->SetKeyDown(Key, 1);
            Console->DispatchWndMsg(GConsoleHwnd, WM_KEYDOWN, static_cast<WPARAM>(Key), 1);
        }
        if (Mode != TEXT('+'))
        {
            Win32Stub_SetKeyDown(Key, 0);
            Input->SetKeyDown(Key, 0);
            Console->DispatchWndMsg(GConsoleHwnd, WM_KEYUP, static_cast<WPARAM>(Key), 1);
        }
    }
}

INT TextControlsTest::PressKey(INT Key)
{
    // Goes straight to the focused window, past the console, and changes no key state. The result
    // is that window's own answer, or 0 when nothing has the focus.
    NCWndHandle* Focused = NCWindowBase::GetFocusedHandle();
    return Focused && Focused->Window ? Focused->Window->DispatchWndMsg(WM_KEYDOWN, static_cast<WPARAM>(Key), 1) : 0;
}

void TextControlsTest::Click(INT X, INT Y)
{
    // Points are in screen coordinates: a box at its default place starts at (120, 120). The
    // button mask is set on the press and already clear on the release.
    Console->DispatchWndMsg(GConsoleHwnd, WM_LBUTTONDOWN, MK_LBUTTON, MakePointLParam(X, Y));
    Console->DispatchWndMsg(GConsoleHwnd, WM_LBUTTONUP, 0, MakePointLParam(X, Y));
}

void TextControlsTest::DragTo(INT X, INT Y)
{
    // Sends only a move with the button held, no press or release, and then runs the console's
    // step that follows a message.
    Console->DispatchWndMsg(GConsoleHwnd, WM_MOUSEMOVE, MK_LBUTTON, MakePointLParam(X, Y));
    Console->PostProcessMessage();
}

void TextControlsTest::Paint()
{
    // Clears first, so the recorded calls belong to this one paint.
    Canvas()->ClearCalls();
    Console->ConsolePostRender(Canvas());
}

TArray<FCanvasCall> TextControlsTest::CallsOf(ECanvasOp Op) const
{
    TArray<FCanvasCall> Calls;
    for (const FCanvasCall& Call : Canvas()->GetCalls())
    {
        if (Call.Op == Op)
            Calls.AddItem(Call);
    }
    return Calls;
}
