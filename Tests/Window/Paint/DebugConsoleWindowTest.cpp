// The builders' debug console: opened by Ctrl+Shift+Tab, a line typed behind the prompt runs as
// a chat line on Enter, the prompt mends itself, and the caret blinks only while the console is
// typed in.
#include "PaintTest.h"

#include "UserRecord.h"
#include "WorldPlayer.h"
#include "TextControls/NCEditBox.h"
#include "Tools/NCDebugConsole.h"
#include "Tools/NCXMLDebugWnd.h"

namespace
{
constexpr WPARAM DebugConsoleKeyTab = 9;
constexpr WPARAM DebugConsoleKeyEnter = 13;
constexpr WPARAM DebugConsoleKeyEscape = 27;
constexpr WPARAM DebugConsoleKeyHome = 36;
constexpr WPARAM DebugConsoleKeyBack = 8;
}

// Puts a builder into the world as user 9 and drives the console as a player would, with key and
// character messages. Open() must come before Type(), because the characters go to whichever
// window has the focus.
class DebugConsoleWindowTest : public PaintTest
{
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        // The world view is given the address of a member of this fixture, so TearDown empties the
        // user list before the member is gone.
        Engine.GetWorldView()->Users.Set(9, &Player);
        PlayerBody.Place(Engine, 9);
        Player.BuilderLevel = 1;
    }
    void TearDown() override
    {
        Engine.GetWorldView()->Users.Empty();
        PaintTest::TearDown();
    }

    NCDebugConsole* DebugConsole() { return static_cast<NCDebugConsole*>(Root()->GetNativeWindows().DebugConsole); }
    NCEditBox* Box() { return DebugConsole()->GetConsoleEditBox(); }
    FString Text()
    {
        // The edit box may have no buffer at all, which counts as empty text here.
        const TCHAR* Buffer = Box()->GetBuffer();
        return Buffer ? FString(Buffer) : FString();
    }
    void Open()
    {
        // The Tab message says nothing about Ctrl and Shift, so both must be down before it is
        // sent. They are released afterwards so that later keys are not taken as combinations.
        Win32Stub_SetKeyDown(VK_CONTROL, 1);
        Win32Stub_SetKeyDown(VK_SHIFT, 1);
        Send(WM_KEYDOWN, DebugConsoleKeyTab, 0);
        Win32Stub_SetKeyDown(VK_CONTROL, 0);
        Win32Stub_SetKeyDown(VK_SHIFT, 0);
    }
    void Type(const TCHAR* Typed)
    {
        for (const TCHAR* Char = Typed; *Char; ++Char)
            Send(WM_CHAR, *Char, 0);
    }
    // The live timers of the console's edit box.
    INT BoxTimers()
    {
        INT Count = 0;
        // A killed timer can still be in the list with its flag set, so it is left out of the
        // count.
        for (const NCTimerInfo& Timer : Console->GetTimers())
            Count += Timer.Owner == Box() && !Timer.bKilled;
        return Count;
    }

    User Player;
    FWorldPlayerPawn PlayerBody;
};

TEST_F(DebugConsoleWindowTest, EnterRunsTheLineBehindThePromptAsAChatLineAndHidesTheConsole)
{
    ASSERT_NE(DebugConsole(), nullptr);
    EXPECT_TEXT_EQ(Text(), TEXT("> "));
    EXPECT_EQ(BoxTimers(), 0) << "no caret blinks in the hidden console";

    Open();
    ASSERT_TRUE(DebugConsole()->IsShowWindow(0));
    EXPECT_EQ(NCWindowBase::GetFocusedHandle(), Box()->GetHandle());
    EXPECT_EQ(BoxTimers(), 1);
    // The line opens the XML debug window, which shows below that it ran as a command and without
    // the prompt in front of it.
    Type(TEXT("///UIDebug"));
    EXPECT_TEXT_EQ(Text(), TEXT("> ///UIDebug"));
    Send(WM_KEYDOWN, DebugConsoleKeyEnter, 0);

    EXPECT_TRUE(Root()->GetNativeWindows().XMLDebugWnd->IsShowWindow(0));
    EXPECT_FALSE(DebugConsole()->IsShowWindow(0));
    EXPECT_TEXT_EQ(Text(), TEXT("> "));
    EXPECT_EQ(BoxTimers(), 0);
}

TEST_F(DebugConsoleWindowTest, EscapeHidesTheConsoleAndForgetsTheLine)
{
    Open();
    Type(TEXT("half"));
    Send(WM_KEYDOWN, DebugConsoleKeyEscape, 0);
    EXPECT_FALSE(DebugConsole()->IsShowWindow(0));
    EXPECT_TEXT_EQ(Text(), TEXT("> "));
    EXPECT_EQ(BoxTimers(), 0);
}

TEST_F(DebugConsoleWindowTest, ThePromptMendsItselfWhileTheCaretStaysWhereItIsMoved)
{
    Open();
    // The results are those of replacing the first character with the whole prompt: "x> abc"
    // becomes "> > abc" and ">abc" becomes "> abc". A lone ">" or an empty text becomes "> ".
    const struct
    {
        const TCHAR* Name;
        void (*Edit)(NCEditBox* Box);
        const TCHAR* Expected;
    } Cases[] = {
        {TEXT("a character typed before the prompt"), [](NCEditBox* Box) { Box->AddString(TEXT("x"), 0); },
         TEXT("> > abc")},
        {TEXT("the prompt's blank deleted"),
         [](NCEditBox* Box) {
             // Three steps left from the end of "> abc" put the caret right behind the blank, so
             // Backspace removes the blank.
             for (INT Step = 0; Step < 3; ++Step)
                 Box->MoveCursorLeft(0);
             Box->HandleKeyDown(static_cast<INT>(DebugConsoleKeyBack), 0);
         },
         TEXT("> abc")},
        {TEXT("everything but the '>' deleted"),
         [](NCEditBox* Box) {
             // Four Backspaces from the end take "abc" and the blank, leaving ">".
             for (INT Step = 0; Step < 4; ++Step)
                 Box->HandleKeyDown(static_cast<INT>(DebugConsoleKeyBack), 0);
         },
         TEXT("> ")},
        {TEXT("everything deleted"),
         [](NCEditBox* Box) {
             Box->Clear();
             // The change is announced by hand so that the mending sees the empty text.
             Box->NotifyEditBoxChange();
         },
         TEXT("> ")},
    };
    for (const auto& Case : Cases)
    {
        // The console stays open for all cases, so each starts by putting the text back to the
        // bare prompt.
        DebugConsole()->ClearCommand();
        Type(TEXT("abc"));
        Case.Edit(Box());
        EXPECT_TEXT_EQ(Text(), Case.Expected) << FString(Case.Name).ToUtf8();
    }

    // A line longer than the prompt keeps the caret where Home put it.
    DebugConsole()->ClearCommand();
    Type(TEXT("abc"));
    Box()->HandleKeyDown(static_cast<INT>(DebugConsoleKeyHome), 0);
    // Nothing stands before the caret, so it is in front of the prompt and was not pushed behind
    // it.
    EXPECT_TEXT_EQ(Box()->GetForeString(), TEXT(""));
    EXPECT_TEXT_EQ(Text(), TEXT("> abc"));
}
