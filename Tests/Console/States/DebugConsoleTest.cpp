// The developers' text console (lines coloured by log kind, the host log while it is closed, one
// console however often it is opened) and the builders' one-line debug console with its prompt.
#include "StatesTest.h"

#include "ExactText.h"
#include "Log.h"
#include "WinConsole.h"
#include "TextControls/NCEditBox.h"
#include "TextControls/NCIME.h"
#include "Tools/NCDebugConsole.h"
#include "Tools/NConsoleManager.h"

namespace
{
class DebugConsoleTest : public StatesTest
{
protected:
    void SetUp() override
    {
        StatesTest::SetUp();
        ConsoleStub_Reset();
        ConsoleStub_Record();
    }
    void TearDown() override
    {
        StatesTest::TearDown();
        ConsoleStub_Reset();
    }

    static NConsoleManager& Manager() { return *NConsoleManager::GetObjPtr(); }

    // The recorded writes as "attribute:text" (attribute in hex).
    static TArray<FString> Writes()
    {
        TArray<FString> Shown;
        for (const FConsoleStubWrite& Write : ConsoleStub_Writes())
            Shown.AddItem(FString::Printf(TEXT("%02X:%s"), Write.Attribute, *Write.Text));
        return Shown;
    }

    NCDebugConsole* DebugConsole() const
    {
        return static_cast<NCDebugConsole*>(Console->GetConsole()->GetNativeWindows().DebugConsole);
    }
    // The debug console's line after the text was typed into its emptied box.
    FString Typed(const TCHAR* Text)
    {
        NCEditBox* Box = DebugConsole()->GetConsoleEditBox();
        Box->Clear();
        Box->AddString(Text, 1);
        const TCHAR* Line = Box->GetBuffer();
        return Line ? FString(Line) : FString();
    }
};
}

TEST_F(DebugConsoleTest, EachLogKindPrintsInItsColourAndALineBreakOnlyWhenAsked)
{
    const struct
    {
        INT Kind;
        WORD Attribute;
    } Cases[] = {
        {634, 0x07}, {767, 0x0E}, {807, 0x0E}, {789, 0x0C}, {802, 0x0C}, {795, 0x0A},
        {803, 0x0A}, {804, 0x69}, {805, 0x0B}, {806, 0x0D}, {0, 0x0F},   {800, 0x0F},
    };
    Manager().ShowConsole();
    TArray<FString> Expected;
    for (const auto& Case : Cases)
    {
        Manager().PrintConsole(TEXT("line"), Case.Kind, 1);
        Expected.AddItem(FString::Printf(TEXT("%02X:line"), Case.Attribute));
        Expected.AddItem(FString::Printf(TEXT("%02X:\n"), Case.Attribute));
    }
    EXPECT_TEXT_EQ(Writes(), Expected);
    Expected.AddItem(TEXT("0C:no break"));
    Expected.AddItem(TEXT("0A:hosted"));
    Expected.AddItem(TEXT("0A:\n"));
    Manager().PrintConsole(TEXT("no break"), 802, 0);
    Manager().PrintConsole(FString(TEXT("hosted")), 795);
    EXPECT_TEXT_EQ(Writes(), Expected);
}

TEST_F(DebugConsoleTest, WithoutAnOpenConsoleLinesGoToTheHostLog)
{
    FLogCapture Log;
    Manager().PrintConsole(TEXT("early"), 802, 1);
    EXPECT_TRUE(Log.Contains(TEXT("PrintConsole: early")));
    EXPECT_EQ(ConsoleStub_Writes().Num(), 0);

    Manager().ShowConsole();
    Manager().HideConsole();
    Log.Clear();
    Manager().PrintConsole(TEXT("late"), 0, 1);
    EXPECT_TRUE(Log.Contains(TEXT("PrintConsole: late")));
    EXPECT_EQ(ConsoleStub_Writes().Num(), 0);
}

TEST_F(DebugConsoleTest, OneConsoleIsOpenedAtATimeAndFailuresAreLoggedAndLeaveItClosed)
{
    FLogCapture Log;
    Manager().ShowConsole();
    Manager().ShowConsole();
    EXPECT_EQ(ConsoleStub_AllocCount(), 1);
    Manager().HideConsole();
    Manager().ShowConsole();
    EXPECT_EQ(ConsoleStub_AllocCount(), 2);
    EXPECT_TRUE(Manager().IsOpen());

    ConsoleStub_FailNextFree();
    Manager().HideConsole();
    EXPECT_TRUE(Log.Contains(TEXT("FreeConsole Failed")));
    EXPECT_FALSE(Manager().IsOpen());

    FreeConsole();
    ConsoleStub_FailNextAlloc();
    Manager().ShowConsole();
    EXPECT_TRUE(Log.Contains(TEXT("AllocConsole Failed")));
    EXPECT_EQ(Log.Count(767), 2);
    EXPECT_FALSE(Manager().IsOpen());
    Manager().PrintConsole(TEXT("still logged"), 0, 1);
    EXPECT_TRUE(Log.Contains(TEXT("PrintConsole: still logged")));
}

TEST_F(DebugConsoleTest, TheInputMethodTracesOnlyWhenAskedAndClosesTheConsoleWhenItStops)
{
    NCIME::Initialize();
    EXPECT_EQ(ConsoleStub_AllocCount(), 0);
    GQvIMEShowConsole = 1;
    GRunningOS = 17;
    NCIME::Initialize();
    EXPECT_TEXT_EQ(Writes(), Lines({TEXT("0F:NCIME::Initialize"), TEXT("0F:\n"),
                                    TEXT("0B:\tOS >= Vista GUseTSF = TRUE"), TEXT("0B:\n")}));
    NCIME::Uninitialize();
    EXPECT_FALSE(Manager().IsOpen());
    // The root window's own input method goes with it.
    GQvIMEShowConsole = 0;
    GUseTSF = 0;
}

TEST(ConsoleColourTest, AttributesBecomeAnsiForegroundAndBackgroundColours)
{
    const struct
    {
        WORD Attribute;
        const char* Sequence;
    } Cases[] = {
        {0x07, "\x1b[37;40m"}, {0x0C, "\x1b[91;40m"}, {0x0E, "\x1b[93;40m"},
        {0x0B, "\x1b[96;40m"}, {0x69, "\x1b[94;43m"}, {0x0F, "\x1b[97;40m"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(appConsoleAnsiColour(Case.Attribute), Case.Sequence) << Case.Attribute;
}

TEST_F(DebugConsoleTest, ThePromptStaysInFrontOfTheTypedLine)
{
    ASSERT_NE(DebugConsole(), nullptr);
    EXPECT_TEXT_EQ(FString(DebugConsole()->GetConsoleEditBox()->GetBuffer()), TEXT("> "));
    const struct
    {
        const TCHAR* Typed;
        const TCHAR* Line;
    } Cases[] = {
        {TEXT("> abc"), TEXT("> abc")}, {TEXT("x> abc"), TEXT("> > abc")}, {TEXT(">abc"), TEXT("> abc")},
        {TEXT(">"), TEXT("> ")},         {TEXT(""), TEXT("> ")},             {TEXT("x"), TEXT("> ")},
    };
    for (const auto& Case : Cases)
        EXPECT_TEXT_EQ(Typed(Case.Typed), Case.Line) << Utf8(Case.Typed);
}

TEST_F(DebugConsoleTest, TheCaretIsKeptBehindThePrompt)
{
    NCEditBox* Box = DebugConsole()->GetConsoleEditBox();
    Typed(TEXT("> go"));
    for (INT Step = 0; Step < 4; ++Step)
        Box->MoveCursorLeft(1);
    EXPECT_TEXT_EQ(Box->GetForeString(), TEXT("> "));
    Box->MoveCursorLeft(1);
    EXPECT_TEXT_EQ(Box->GetForeString(), TEXT("> "));
}

TEST_F(DebugConsoleTest, EnterRunsTheLineAsChatAndEnterOrEscapeHideTheConsoleWithABarePrompt)
{
    NCDebugConsole* Window = DebugConsole();
    Window->ShowWindow();
    Typed(TEXT("> hello"));
    Window->OnConsoleEditBox(NCEditBox::NOTIFY_Complete);
    EXPECT_EQ(Requests(TEXT("RequestSay")), TArray<FString>{TEXT("0|hello|")});
    EXPECT_FALSE(Window->IsShowWindow(0));
    EXPECT_TEXT_EQ(FString(Window->GetConsoleEditBox()->GetBuffer()), TEXT("> "));

    Window->ShowWindow();
    Typed(TEXT("> half typed"));
    Window->OnConsoleEditBox(NCEditBox::NOTIFY_Escape);
    EXPECT_FALSE(Window->IsShowWindow(0));
    EXPECT_TEXT_EQ(FString(Window->GetConsoleEditBox()->GetBuffer()), TEXT("> "));
}
