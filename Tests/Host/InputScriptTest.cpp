// The host's input scripts as the host reads them: scripts that must be refused, with the reason
// the host prints.
#include "InputScript.h"
#include "Globals.h"
#include "Imm.h"
#include "TempFolder.h"
#include "Win32Types.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
std::string Repeated(const std::string& Line, int Count)
{
    std::string Text;
    for (int Index = 0; Index < Count; ++Index)
        Text += Line;
    return Text;
}

bool HasControlBytes(const std::string& Text)
{
    for (const unsigned char Ch : Text)
    {
        if (Ch < 0x20 || Ch >= 0x7F)
            return true;
    }
    return false;
}
}

TEST(InputScriptTest, WaitsUpToTheLastFrameTheHostRunsAreKept)
{
    FTempFolder Folder;
    Folder.WriteText("Long.input", Repeated("wait 1000000\n", MaxHostFrames / 1000000) + "move 1 1\n");
    FInputScript Script;
    std::string Error;
    ASSERT_TRUE(Script.Load(Folder.File("Long.input").ToUtf8(), Error)) << Error;
    EXPECT_EQ(Script.LastFrame(), MaxHostFrames);
}

TEST(InputScriptTest, ABadScriptIsRefusedWithItsLineAndAPrintableReason)
{
    struct FCase
    {
        const char* Label;
        std::string Text;
        std::string Reason;
    };
    const FCase Cases[] = {
        {"waits past the last frame", Repeated("wait 1000000\n", 11) + "click\n", ":11: the waits reach past frame 10000000"},
        {"one frame past the last frame", Repeated("wait 1000000\n", 10) + "wait\n", ":11: the waits reach past frame"},
        {"control bytes", "move 1 1\nmove \x01\x1B[2J\x7F\xFF\\ 2\n", ":2: cannot read \"move \\x01\\x1B[2J\\x7F\\xFF\\x5C 2\""},
        {"a terminal title sequence", "\x1B]0;title\x07\n", ":1: cannot read \"\\x1B]0;title\\x07\""},
        {"a move without its Y", "move 10\n", ":1: cannot read \"move 10\": move takes X Y, whole numbers"},
        {"a wait of no frames", "wait 0\n", ":1: cannot read \"wait 0\": wait takes nothing, or N frames from 1"},
        {"an unknown command", "jump 3\n", ":1: cannot read \"jump 3\": the commands are move, down, up,"},
    };
    for (const FCase& Case : Cases)
    {
        FTempFolder Folder;
        Folder.WriteText("Bad.input", Case.Text);
        FInputScript Script;
        std::string Error;
        EXPECT_FALSE(Script.Load(Folder.File("Bad.input").ToUtf8(), Error)) << Case.Label;
        EXPECT_NE(Error.find(Case.Reason), std::string::npos) << Case.Label << ": " << Error;
        EXPECT_FALSE(HasControlBytes(Error)) << Case.Label;
    }
}

TEST(InputScriptTest, TheSampleScriptsOfTheReadmeLoad)
{
    for (const char* Name : {"SampleClick.input", "SampleType.input", "SampleComplete.input", "SampleGameChat.input",
                             "SampleGameShortcut.input", "SampleGameTooltip.input",
                             "SampleGameEscape.input", "SampleGameInventory.input", "SampleGameMenu.input",
                             "SampleLobby.input", "SampleCompose.input", "SampleHangul.input"})
    {
        FInputScript Script;
        std::string Error;
        EXPECT_TRUE(Script.Load(std::string(PANDREL_FIXTURES) + "/../../Host/" + Name, Error)) << Name << ": " << Error;
    }
}

namespace
{
// A console that keeps the keyboard's and the input method's window messages the host delivers,
// as "message code" lines ("ime 271 0" for the input method's, with their number and wParam).
class UKeyMessageRecorder : public UQvConsoleWnd
{
public:
    INT DispatchWndMsg(HWND, UINT Msg, WPARAM wParam, LPARAM) override
    {
        if (Msg == WM_KEYDOWN || Msg == WM_KEYUP || Msg == WM_CHAR)
            Lines.push_back((Msg == WM_CHAR ? "char " : Msg == WM_KEYDOWN ? "down " : "up ") + std::to_string(wParam));
        else if (Msg == WM_IME_STARTCOMPOSITION || Msg == WM_IME_COMPOSITION || Msg == WM_IME_NOTIFY)
            Lines.push_back("ime " + std::to_string(Msg) + " " + std::to_string(wParam));
        return 0;
    }
    std::vector<std::string> Lines;
};

// The client language of the host for the time of a test.
class FScopedClientLanguage
{
public:
    explicit FScopedClientLanguage(INT Language) : Saved(GLanguageType) { GLanguageType = Language; }
    ~FScopedClientLanguage() { GLanguageType = Saved; }

private:
    INT Saved;
};
}

// A composition is played on the keyboard layout of the input method the client's players
// compose with, and in the Korean client the Hangul key switches that input method to Hangul and
// back, telling the window each time.
TEST(InputScriptTest, ComposingPlaysTheInputMethodOfTheClientLanguage)
{
    const struct
    {
        INT Language;
        DWORD Layout;
        DWORD Conversion;
        std::vector<std::string> Messages;
    } Cases[] = {
        {0, 0x04120412, IME_CMODE_NATIVE,
         {"down 21", "ime 642 6", "up 21", "ime 269 0", "ime 271 0", "down 21", "ime 642 6", "up 21"}},
        {2, 0x04110411, 0, {"down 21", "up 21", "ime 269 0", "ime 271 0", "down 21", "up 21"}},
        {3, 0xE0020404, 0, {"down 21", "up 21", "ime 269 0", "ime 271 0", "down 21", "up 21"}},
        {4, 0xE00E0804, 0, {"down 21", "up 21", "ime 269 0", "ime 271 0", "down 21", "up 21"}},
    };
    FTempFolder Folder;
    Folder.WriteText("Compose.input", "key 21\ncompose ab\nwait\nkey 21\n");
    for (const auto& Case : Cases)
    {
        const FScopedClientLanguage Client(Case.Language);
        ImmStub_Reset();
        FInputScript Script;
        std::string Error;
        ASSERT_TRUE(Script.Load(Folder.File("Compose.input").ToUtf8(), Error)) << Error;
        UKeyMessageRecorder Console;
        UViewport Viewport(nullptr, 16, 16, nullptr);
        Script.Apply(0, &Console, &Viewport);
        EXPECT_EQ(static_cast<DWORD>(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0))), Case.Layout) << Case.Language;
        EXPECT_EQ(ImmStub_GetConversionMode(), Case.Conversion) << Case.Language;
        Script.Apply(1, &Console, &Viewport);
        EXPECT_EQ(ImmStub_GetConversionMode(), 0u) << Case.Language;
        EXPECT_EQ(Console.Lines, Case.Messages) << Case.Language;
    }
    ImmStub_Reset();
}

// A typed text keeps its blanks, and the space bar types the blank as the system's key translation
// does; other keys type nothing of their own.
TEST(InputScriptTest, TypedTextKeepsItsBlanksAndTheSpaceBarTypesOne)
{
    FTempFolder Folder;
    Folder.WriteText("Type.input", "char Hi you  # a greeting\nkey Space\nkey A\nchar  x \n");
    FInputScript Script;
    std::string Error;
    ASSERT_TRUE(Script.Load(Folder.File("Type.input").ToUtf8(), Error)) << Error;
    UKeyMessageRecorder Console;
    UViewport Viewport(nullptr, 16, 16, nullptr);
    Script.Apply(0, &Console, &Viewport);
    const std::vector<std::string> Expected = {"char 72", "char 105", "char 32", "char 121", "char 111",
                                               "char 117", "down 32",  "char 32", "up 32",    "down 65",
                                               "up 65",    "char 120"};
    EXPECT_EQ(Console.Lines, Expected);
}
