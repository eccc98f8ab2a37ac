// The chat, input and container callback sets: typed lines and links of the chat window, key
// names and modifier keys, and the container's load reports, text-field and pass-through wishes.
#include "GlobalDelegateTest.h"

#include "DelegateNames.h"
#include "Imm.h"
#include "Log.h"
#include "LaunchURL.h"
#include "NetworkRequests.h"
#include "WinInput.h"
#include "Flash/ChatWndGFxDelegate.h"
#include "Flash/ContainerGFxDelegate.h"
#include "Flash/InputAPIGFxDelegate.h"
#include "TextControls/NCIME.h"
#include "Window/NWndUtil.h"

#include <cmath>
#include <string>
#include <vector>

using Scaleform::GFx::Value;

namespace
{
// Adds the three callback sets to the delegate of the window Caller, so that Call can reach them
// by name and the tests can check answers, network requests, logs and the window's own flags.
class FChatInputContainerDelegateTest : public FGlobalDelegateTest
{
protected:
    void SetUp() override
    {
        // The lines below use Caller and the manager, so the base set-up has to run first.
        FGlobalDelegateTest::SetUp();
        for (const INT Type : {GFxUIManager::EDHandler_ChatWnd, GFxUIManager::EDHandler_InputAPI,
                               GFxUIManager::EDHandler_Container})
            Caller->GetDelegate()->RegisterHandler(Manager()->GetDelegateHandler(Type));
        // Drops whatever was requested during set-up, so that Sent() holds only what the test
        // caused.
        Engine.GetNetworkHandler()->ClearRequests();
    }
    void TearDown() override
    {
        // The stub keeps key state outside the fixture. A modifier left down would turn a later
        // test's expected "false" into "true".
        for (const INT Key : {VK_SHIFT, VK_CONTROL, VK_MENU})
            Win32Stub_SetKeyDown(Key, 0);
        FGlobalDelegateTest::TearDown();
    }

    TArray<FString> Sent() { return NetworkRequestLines(*Engine.GetNetworkHandler()); }
};
}

TEST_F(FChatInputContainerDelegateTest, TheSetsRegisterTheirNamesInOrder)
{
    const struct
    {
        INT Type;
        std::vector<std::string> Names;
    } Cases[] = {
        {GFxUIManager::EDHandler_ChatWnd,
         {"ProcessChatMessage", "ClipboardCopy", "ClipboardPaste", "OpenGivenURL", "ShowTooltip", "HideTooltip"}},
        {GFxUIManager::EDHandler_InputAPI,
         {"IsShiftPressed", "IsCtrlPressed", "IsAltPressed", "GetKeyString", "GetInputKey"}},
        {GFxUIManager::EDHandler_Container,
         {"OnLoadComplete", "SetHasTextField", "SetGFxPassThrough", "SetRequestLoadResult"}},
    };
    // The name lists are compared as whole vectors, so a callback that is added, dropped or moved
    // within its set fails here.
    for (const auto& Case : Cases)
        EXPECT_EQ(DelegateNames(*Manager()->GetDelegateHandler(Case.Type)), Case.Names) << Case.Type;
}

TEST_F(FChatInputContainerDelegateTest, ChatLinesNeedATextAndAType)
{
    // The text may be wide or narrow and the type an integer or a double. A missing type, swapped
    // arguments or a NaN type must send nothing.
    const struct
    {
        std::vector<Value> Args;
        bool bSends;
    } Cases[] = {
        {{Value(TEXT("hello")), Value(0)}, true},
        {{Value("hello"), Value(0.0)}, true},
        {{Value(TEXT("hello"))}, false},
        {{Value(0), Value(TEXT("hello"))}, false},
        {{Value(TEXT("hello")), Value(std::nan(""))}, false},
    };
    for (const auto& Case : Cases)
    {
        // Cleared for each row, or the request sent by the first row would still be counted in the
        // rows that must send nothing.
        Engine.GetNetworkHandler()->ClearRequests();
        Call("ProcessChatMessage", Case.Args);
        EXPECT_EQ(Sent().Num() > 0, Case.bSends) << Case.Args.size();
    }
}

TEST_F(FChatInputContainerDelegateTest, OnlyWebAddressesOpen)
{
    // Stands before the first call so that the list compared at the end covers every launch.
    FLaunchURLCapture Launched;
    for (const char* Address : {"https://example.org/a", "file:///etc/passwd", "javascript:alert(1)", "mailto:x@y"})
        Call("OpenGivenURL", {Value(Address)});
    // A number is not an address and must be ignored, while the wide string after it opens just as
    // the narrow one did.
    Call("OpenGivenURL", {Value(1)});
    Call("OpenGivenURL", {Value(TEXT("http://example.org"))});
    // The whole list is compared in order, so an extra launch of the file, javascript or mailto
    // address fails as well as a missing one.
    EXPECT_EQ(Launched.URLs(), (TArray<FString>{TEXT("https://example.org/a"), TEXT("http://example.org")}));
}

TEST_F(FChatInputContainerDelegateTest, ModifierKeysAnswerTheirOwnState)
{
    // Only one modifier is down, so a callback that reads the wrong key gives a wrong answer in
    // one of the three checks.
    Win32Stub_SetKeyDown(VK_CONTROL, 1);
    EXPECT_EQ(Call("IsShiftPressed"), TEXT("false"));
    EXPECT_EQ(Call("IsCtrlPressed"), TEXT("true"));
    EXPECT_EQ(Call("IsAltPressed"), TEXT("false"));
    Win32Stub_SetKeyDown(VK_MENU, 1);
    // The surplus argument must not disturb the answer.
    EXPECT_EQ(Call("IsAltPressed", {Value(1)}), TEXT("true"));
}

TEST_F(FChatInputContainerDelegateTest, KeyNamesAndCodesConvertBothWays)
{
    const INT Shift = NWndUtil::GetInputKeyFromKeyString(TEXT("SHIFT"));
    // 0 is also the answer for an unknown name. If Shift were 0, the rows that look up "shift"
    // would pass without finding anything.
    ASSERT_GT(Shift, 0);
    const FString ShiftCode = FString::Printf(TEXT("%d"), Shift);
    // GetInputKey ignores case but takes narrow strings only: the wide "SHIFT" answers 0, like an
    // unknown or absent name. GetKeyString takes an integer or a double and answers empty text for
    // codes without a name and for text such as "16". 1e300 does not fit an INT, so it must be
    // turned away before any conversion.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        FString Answer;
    } Cases[] = {
        {"GetInputKey", {Value("shift")}, ShiftCode},
        {"GetInputKey", {Value("SHIFT")}, ShiftCode},
        {"GetInputKey", {Value(TEXT("SHIFT"))}, TEXT("0")},
        {"GetInputKey", {Value("NoSuchKey")}, TEXT("0")},
        {"GetInputKey", {}, TEXT("0")},
        {"GetKeyString", {Value(Shift)}, TEXT("SHIFT")},
        {"GetKeyString", {Value(static_cast<DOUBLE>(Shift))}, TEXT("SHIFT")},
        {"GetKeyString", {Value(-1)}, TEXT("")},
        {"GetKeyString", {Value(255)}, TEXT("")},
        {"GetKeyString", {Value(1e300)}, TEXT("")},
        {"GetKeyString", {Value("16")}, TEXT("")},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Call(Case.Name, Case.Args), Case.Answer) << Case.Name << " " << Case.Args.size();
}

TEST_F(FChatInputContainerDelegateTest, TextFieldsTakeTheInputMethodOnlyWhenAsked)
{
    // The first argument has to be a real bool: 1.0 does not make a text field. The second is
    // looser, as 1 switches the input method on, but it counts only together with a text field.
    // The window keeps its state between rows, so the fourth row also shows that false clears what
    // the third switched on.
    const struct
    {
        std::vector<Value> Args;
        UBOOL bTextField;
        UBOOL bIME;
        // Null where the row makes no claim about the association.
        const TCHAR* Associated;
    } Cases[] = {
        {{Value(true)}, 1, 0, TEXT("ImmAssociateContext none")},
        {{Value(true), Value(true)}, 1, 1, TEXT("ImmAssociateContext module")},
        {{Value(true), Value(1)}, 1, 1, TEXT("ImmAssociateContext module")},
        {{Value(false), Value(true)}, 0, 0, nullptr},
        {{Value(1.0), Value(true)}, 0, 0, nullptr},
    };
    for (const auto& Case : Cases)
    {
        // Starts each row with no recorded calls; otherwise the "module" line of the second row
        // could satisfy the third.
        ImmStub_Reset();
        Call("SetHasTextField", Case.Args);
        EXPECT_EQ(Caller->HasTextField(), Case.bTextField) << Case.Args.size();
        EXPECT_EQ(Caller->IsIMEEnabled(), Case.bIME) << Case.Args.size();
        if (Case.Associated)
        {
            EXPECT_TRUE(ImmStub_GetCalls().ContainsItem(Case.Associated)) << Utf8(Case.Associated);
        }
    }
}

TEST_F(FChatInputContainerDelegateTest, TextFieldChangesAreTracedWhenTheInputMethodConsoleIsOn)
{
    FLogCapture Log;
    // Leaves no trace while the console is off, but does switch the input method on, which is why
    // the next call reports a previous state of TRUE.
    Call("SetHasTextField", {Value(true), Value(true)});
    EXPECT_FALSE(Log.Contains(TEXT("SetHasTextField")));
    GQvIMEShowConsole = 1;
    // The second argument is left out and is traced as FALSE.
    Call("SetHasTextField", {Value(false)});
    for (const TCHAR* Line : {TEXT("PrintConsole: Container_GFxDelegate::SetHasTextField"),
                              TEXT("PrintConsole: \tbTextField : FALSE"), TEXT("PrintConsole: \tbEnabledIME : FALSE"),
                              TEXT("PrintConsole: \tbPreviousEnabledIME : TRUE")})
        EXPECT_TRUE(Log.Contains(Line)) << Utf8(Line);
    GQvIMEShowConsole = 0;

    // The call is traced before the input method changes: the text-services layer traces its
    // own steps after it.
    NCIME::Uninitialize();
    // Changed while the input method layer is down, so that Initialize runs with the new value.
    // The same order is used to put it back below.
    GUseTSF = 1;
    NCIME::Initialize();
    FLogCapture Ordered;
    GQvIMEShowConsole = 1;
    Call("SetHasTextField", {Value(true), Value(true)});
    GQvIMEShowConsole = 0;
    NCIME::Uninitialize();
    GUseTSF = 0;
    NCIME::Initialize();
    TArray<FString> Traces;
    for (const FLogCapture::FLine& Line : Ordered.Lines())
    {
        // The prefix "PrintConsole: " is 14 characters long; other log lines are skipped and the
        // rest is kept in order.
        if (Line.Text.Left(14) == TEXT("PrintConsole: "))
            Traces.AddItem(Line.Text.Mid(14));
    }
    // Guards the indexing below: the call's name, three values and the first step of the text
    // services make five lines.
    ASSERT_GE(Traces.Num(), 5);
    EXPECT_TEXT_EQ(Traces(0), TEXT("Container_GFxDelegate::SetHasTextField"));
    // FALSE because the earlier call with a lone false had switched the input method off.
    EXPECT_TEXT_EQ(Traces(3), TEXT("\tbPreviousEnabledIME : FALSE"));
    EXPECT_TEXT_EQ(Traces(4), TEXT("GFxIME ENABLE"));
}

TEST_F(FChatInputContainerDelegateTest, PassThroughTakesABool)
{
    Call("SetGFxPassThrough", {Value(true)});
    EXPECT_TRUE(Caller->IsPassThrough());
    // The flag is already set, so this shows that a nonzero number does not clear it; 0 then does.
    // Numbers are thus read as bools here, unlike the first argument of SetHasTextField.
    Call("SetGFxPassThrough", {Value(2.0)});
    EXPECT_TRUE(Caller->IsPassThrough());
    Call("SetGFxPassThrough", {Value(0)});
    EXPECT_FALSE(Caller->IsPassThrough());
}

TEST_F(FChatInputContainerDelegateTest, LoadReportsLogBadArgumentsAndUnknownWindows)
{
    // Too few arguments and a number in place of the window name are both invalid. The "Nowhere"
    // call to SetRequestLoadResult appears twice because it logs two lines, one for the script and
    // one for the window, and each row looks for one.
    const struct
    {
        const char* Name;
        std::vector<Value> Args;
        const TCHAR* Logged;
    } Cases[] = {
        {"SetRequestLoadResult", {Value("Caller")}, TEXT("Invalid parameters!")},
        {"SetRequestLoadResult", {Value(1), Value(1)}, TEXT("Invalid parameters!")},
        {"SetRequestLoadResult", {Value("Nowhere"), Value(1)}, TEXT("Can't find Nowhere script!")},
        {"SetRequestLoadResult", {Value("Nowhere"), Value(1)}, TEXT("Can't find Nowhere Wnd!")},
        {"OnLoadComplete", {Value("Caller"), Value::CreateObject()}, TEXT("Invalid parameters!")},
        {"OnLoadComplete", {Value("Nowhere"), Value::CreateObject(), Value::CreateObject()},
         TEXT("Can't find Nowhere script!")},
    };
    for (const auto& Case : Cases)
    {
        // A new capture for each row, or "Invalid parameters!" from an earlier row could satisfy a
        // later one.
        FLogCapture Log;
        Call(Case.Name, Case.Args);
        EXPECT_TRUE(Log.Contains(Case.Logged)) << Case.Name << " " << Case.Args.size();
    }
}

TEST_F(FChatInputContainerDelegateTest, ALoadCompleteForALoadedWindowChangesNothing)
{
    const INT MovieID = Caller->GetMovieID();
    KitCalls(Caller);
    Call("OnLoadComplete", {Value("Caller"), Value::CreateObject(), Value::CreateObject()});
    // An unchanged movie ID shows that the loaded movie was not replaced by the reported one.
    EXPECT_EQ(Caller->GetMovieID(), MovieID);
    EXPECT_FALSE(Caller->IsLoadedFromContainer());
}
