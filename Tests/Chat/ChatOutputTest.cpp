// Arriving chat and system lines as the UI events the chat window's script answers, styled
// notices, the debug levels of the chat lists, and the text capture file.
#include "ChatTest.h"

#include "TempCurrentFolderTest.h"
#include "Time.h"
#include "WinLocale.h"
#include "Chat/NCChatManager.h"
#include "TextControls/TextLinkInfo.h"
#include "Window/NCParam.h"

#include <filesystem>

namespace
{
// The journalled UI events as (id, parameter text).
struct FChatEvent
{
    INT ID;
    FString Param;

    FString Value(const TCHAR* Key) const
    {
        FString Found;
        NCParam(Param).GetValue(Key, Found);
        return Found;
    }
};

TArray<FChatEvent> ChatEvents()
{
    TArray<FChatEvent> Events;
    for (const FString& Line : Journal())
    {
        if (Line.Left(6) != TEXT("Event "))
            continue;
        const FString Rest = Line.Mid(6);
        // The number ends at the first blank and the rest is the parameter text. An event with no
        // blank after its number gets an empty text.
        const INT Blank = Rest.InStr(TEXT(" "));
        Events.AddItem(FChatEvent{appAtoi(*Rest), Blank < 0 ? FString() : Rest.Mid(Blank + 1)});
    }
    return Events;
}

class ChatOutputTest : public ChatTest
{
protected:
    NCXMLChatManager Chat{&Recorder};
};
}

TEST_F(ChatOutputTest, ArrivingChatGoesToTheEventOfItsType)
{
    // Events lists the ids in the order they must arrive, and Key is read from the last one. With
    // a speaker id, "Msg" of event 540 holds a link for the name, so the plain "Bob: hi" is looked
    // for in "FilteredMsg"; with id 0 "Msg" itself is plain. Types 6 and 7 raise 1920 without
    // parameters and then 1930 with the line.
    const struct
    {
        const char* Label;
        INT SpeakerID;
        INT Type;
        TArray<INT> Events;
        const TCHAR* Key;
        const TCHAR* Shown;
    } Cases[] = {
        {"type 10 shows the text alone", 12345, 10, {540}, TEXT("Msg"), TEXT("hi")},
        {"a speaker without id keeps the plain name", 0, 0, {540}, TEXT("Msg"), TEXT("Bob: hi")},
        {"the filtered line has the plain name", 12345, 0, {540}, TEXT("FilteredMsg"), TEXT("Bob: hi")},
        {"match chat", 12345, 14, {1600}, TEXT("Msg"), TEXT("Bob: hi")},
        {"type 21", 12345, 21, {4070}, TEXT("Msg"), TEXT("Bob: hi")},
        {"a say line of type 6 shows the filtered line", 12345, 6, {1920, 1930}, TEXT("Message"), TEXT("Bob: hi")},
        {"a say line of type 7 keeps its text", 0, 7, {1920, 1930}, TEXT("Message"), TEXT("Bob: hi")},
    };
    for (const auto& Case : Cases)
    {
        Journal().Empty();
        Chat.AddChatMessage(Case.SpeakerID, TEXT("Bob"), TEXT("hi"), Case.Type, 0, -1, 0);
        const TArray<FChatEvent> Events = ChatEvents();
        ASSERT_EQ(Events.Num(), Case.Events.Num()) << Case.Label;
        for (INT Index = 0; Index < Events.Num(); ++Index)
            EXPECT_EQ(Events[Index].ID, Case.Events[Index]) << Case.Label;
        EXPECT_TEXT_EQ(Events.Last().Value(Case.Key), Case.Shown) << Case.Label;
        if (Case.Events[0] == 540)
        {
            EXPECT_TEXT_EQ(Events.Last().Value(TEXT("Type")), FString::Printf(TEXT("%d"), Case.Type)) << Case.Label;
        }
        if (Case.Events[0] == 1920)
        {
            EXPECT_TEXT_EQ(Events[0].Param, TEXT("")) << Case.Label;
        }
    }
}

TEST_F(ChatOutputTest, ASpeakersNameBecomesALinkToTheSpeaker)
{
    Recorder.Player = Creature(77, TEXT("Me"));
    // Both calls pass relation 3 and level 40. For the first speaker they arrive as given; for the
    // one whose id is the player's own, 77, the relation gains the bit 0x20, so 3 + 32 = 35 =
    // 0x23, and the level becomes -1.
    const struct
    {
        const char* Label;
        INT SpeakerID;
        const TCHAR* Name;
        INT ClassID;
        INT Relation;
        INT Level;
    } Cases[] = {
        {"another player's whisper", 12, TEXT("Bob"), 5, 3, 40},
        {"the echo of the player's own whisper", 77, TEXT("->Bob"), 0, 0x23, -1},
    };
    for (const auto& Case : Cases)
    {
        Journal().Empty();
        Chat.AddChatMessage(Case.SpeakerID, Case.Name, TEXT("psst"), CHAT_Whisper, 3, 40, Case.ClassID);
        const TArray<FChatEvent> Events = ChatEvents();
        ASSERT_EQ(Events.Num(), 1) << Case.Label;
        TArray<TextLinkInfo> Pieces;
        TextLinkInfo::ParseTextLinks(Events[0].Value(TEXT("Msg")), Pieces);
        ASSERT_EQ(Pieces.Num(), 2) << Case.Label;
        EXPECT_EQ(Pieces[0].ID, Case.SpeakerID) << Case.Label;
        EXPECT_TEXT_EQ(Pieces[0].Title, Case.Name) << Case.Label;
        EXPECT_EQ(Pieces[0].ClassID, Case.ClassID) << Case.Label;
        EXPECT_EQ(Pieces[0].Relation, Case.Relation) << Case.Label;
        EXPECT_EQ(Pieces[0].Level, Case.Level) << Case.Label;
        EXPECT_TEXT_EQ(Pieces[1].Title, TEXT(": psst")) << Case.Label;
        // The event carries the relation and level the link shows.
        EXPECT_TEXT_EQ(Events[0].Value(TEXT("Relation")), FString::Printf(TEXT("%d"), Case.Relation)) << Case.Label;
        EXPECT_TEXT_EQ(Events[0].Value(TEXT("Level")), FString::Printf(TEXT("%d"), Case.Level)) << Case.Label;
    }
}

TEST_F(ChatOutputTest, SystemLinesGoToTheSystemTabOrTheSayList)
{
    // The third argument sorts the lines. Type 1 gives one event 540, whose chat type is 5. The
    // empty line gives none. Type 6 gives 1920 and 1930, so the three lines make 1 + 0 + 2 = 3
    // events.
    Chat.AddSystemMessage(TEXT("Welcome"), 34, 1);
    Chat.AddSystemMessage(TEXT(""), 35, 1);
    Chat.AddSystemMessage(TEXT("Shout"), 36, 6);
    const TArray<FChatEvent> Events = ChatEvents();
    ASSERT_EQ(Events.Num(), 3);
    EXPECT_EQ(Events[0].ID, 540);
    EXPECT_TEXT_EQ(Events[0].Value(TEXT("Type")), TEXT("5"));
    EXPECT_TEXT_EQ(Events[0].Value(TEXT("Msg")), TEXT("Welcome"));
    EXPECT_TEXT_EQ(Events[0].Value(TEXT("SysMsgIndex")), TEXT("34"));
    EXPECT_TEXT_EQ(Events[0].Value(TEXT("SysType")), TEXT("1"));
    // The key is looked for in the raw text, since an empty value would not prove that it is
    // absent.
    EXPECT_FALSE(Events[0].Param.InStr(TEXT("FilteredMsg")) >= 0);
    EXPECT_EQ(Events[1].ID, 1920);
    EXPECT_EQ(Events[2].ID, 1930);
    EXPECT_TEXT_EQ(Events[2].Value(TEXT("SayType")), TEXT("7"));
    EXPECT_TEXT_EQ(Events[2].Value(TEXT("Message")), TEXT("Shout"));
}

TEST_F(ChatOutputTest, ASwitchNoticeIsItsLabelAndAColouredState)
{
    Chat.AddSimpleOnOffMessage(TEXT("Fog: "), 0);
    ASSERT_EQ(Journal().Num(), 1);
    const FString Line = Journal()[0];
    // The fixed start of the journal line is 13 characters long; what follows is the notice
    // itself.
    ASSERT_EQ(Line.Left(13), FString(TEXT("Message -1 2 ")));
    TArray<TextLinkInfo> Pieces;
    TextLinkInfo::ParseTextLinks(Line.Mid(13), Pieces);
    ASSERT_EQ(Pieces.Num(), 2);
    EXPECT_TEXT_EQ(Pieces[0].Title, TEXT("Fog: "));
    EXPECT_EQ(Pieces[1].Kind, TEXTLINK_Styled);
    EXPECT_TEXT_EQ(Pieces[1].Title, TEXT("Off"));
    EXPECT_EQ(static_cast<DWORD>(Pieces[1].Color), 0xFFFF0000u);
    EXPECT_EQ(Pieces[1].Underline, 1);
}

namespace
{
const char* GChatFailedCheck = nullptr;
void RecordChatFailedCheck(const ANSICHAR* Expr, const ANSICHAR*, INT)
{
    // The pointer is kept and not a copy, so the text has to outlive the check.
    GChatFailedCheck = Expr;
}
}

// The chat input method comes from the chat window's edit box: a UI without it fails the internal
// check, and the list boxes are still looked up.
TEST_F(ChatOutputTest, AUIWithoutTheChatEditBoxFailsTheInternalCheck)
{
    GChatFailedCheck = nullptr;
    // The hook is in place for this one call, and the previous one is restored before an assertion
    // can leave the test. The hook returns, so the method carries on past the failed check.
    const FFailAssertHook Previous = appSetFailAssertHook(&RecordChatFailedCheck);
    Chat.InitChatWndInfo();
    appSetFailAssertHook(Previous);
    ASSERT_NE(GChatFailedCheck, nullptr);
    EXPECT_STREQ(GChatFailedCheck, "pChatEditBox && pChatEditBox->m_pIMEManager");
}

TEST_F(ChatOutputTest, DebugLevelsStepForOneListOrAll)
{
    // Each step starts from the levels the one before it left. A level goes 0, 1, 2 and back to 0,
    // so "trade" after "trade 2" gives 0. A number sets the level directly, for the named list or,
    // without a name, for all. Where the levels differ, the empty argument brings them all to 0:
    // after "system" the 1 does not become 2.
    const struct
    {
        const TCHAR* Arguments;
        TArray<INT> Levels;
    } Steps[] = {
        {TEXT(""), {1, 1, 1, 1, 1, 1}},
        {TEXT(""), {2, 2, 2, 2, 2, 2}},
        {TEXT(""), {0, 0, 0, 0, 0, 0}},
        {TEXT("trade 2"), {0, 2, 0, 0, 0, 0}},
        {TEXT("trade"), {0, 0, 0, 0, 0, 0}},
        {TEXT("system"), {0, 0, 0, 0, 0, 1}},
        {TEXT(""), {0, 0, 0, 0, 0, 0}},
        {TEXT("2"), {2, 2, 2, 2, 2, 2}},
    };
    for (const auto& Step : Steps)
    {
        Chat.ShowDebug(Step.Arguments);
        TArray<INT> Levels;
        for (INT List = 0; List < NCXMLChatManager::CLB_Count; ++List)
            Levels.AddItem(Chat.GetDebugLevel(List));
        EXPECT_EQ(Levels, Step.Levels) << FString(Step.Arguments).ToUtf8();
    }
}

namespace
{
class ChatCaptureTest : public FTempCurrentFolderTest
{
protected:
    void SetUp() override
    {
        FTempCurrentFolderTest::SetUp();
        Journal().Empty();
        // 3 March 2026, 14:05:09 in the local time of the test's clock.
        appUseFakeClock(0.0, 1772546709);
        // The parts are read back from the faked clock, so the expected names and header hold in
        // whatever time zone the test runs.
        appLocalTime(Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
    }
    void TearDown() override
    {
        // The clock, the code page and the journal outlive a test, so each is reset here; one of
        // the tests sets code page 949.
        appUseRealClock();
        Win32Stub_ResetLocale();
        Journal().Empty();
        FTempCurrentFolderTest::TearDown();
    }

    // The stamp goes down to the minute and leaves out the year and the seconds: 3 March, 14:05
    // gives "Qv_03_03_14_05".
    FString Stamp() const { return FString::Printf(TEXT("Qv_%02d_%02d_%02d_%02d"), Month, Day, Hour, Min); }

    FChatConsoleRecorder Recorder;
    NCXMLChatManager Chat{&Recorder};
    INT Year = 0, Month = 0, DayOfWeek = 0, Day = 0, Hour = 0, Min = 0, Sec = 0, MSec = 0;
};
}

TEST_F(ChatCaptureTest, TheFileIsNamedInsideTheLogFolderWhateverTheNames)
{
    // Slashes, backslashes, dots and blanks each become one underscore, so "../B o\b" turns into
    // "___B_o_b". A given name replaces both the player's name and the stamp.
    const struct
    {
        const char* Label;
        const TCHAR* Player;
        const TCHAR* Given;
        FString File;
    } Cases[] = {
        {"the date after the player's name", TEXT("Bob"), TEXT(""), TEXT("Bob_") + Stamp()},
        {"no player", nullptr, TEXT(""), Stamp()},
        {"separators and dots in the player's name", TEXT("../B o\\b"), TEXT(""), TEXT("___B_o_b_") + Stamp()},
        {"a given name", TEXT("Bob"), TEXT("../../etc/x"), TEXT("______etc_x")},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Player = Case.Player ? ChatTest::Creature(1, Case.Player) : FChatCreature();
        ASSERT_TRUE(Chat.OpenTextCapture(Case.Given)) << Case.Label;
        const FString Expected = FString(NCXMLChatManager::CaptureFolder) + TEXT("/") + Case.File + TEXT(".log");
        EXPECT_TEXT_EQ(Chat.GetCaptureFileName(), Expected) << Case.Label;
        EXPECT_TRUE(std::filesystem::exists(Expected.ToUtf8())) << Case.Label;
        EXPECT_TRUE(Chat.CloseTextCapture());
    }
    // The current folder holds one entry, the log folder, so none of the names has put a file next
    // to it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
}

TEST_F(ChatCaptureTest, LinesForTheChatWindowAreWrittenAsTheyCame)
{
    Recorder.Player = ChatTest::Creature(1, TEXT("Bob"));
    // Lines are refused while no capture is open, and a second opening is refused while one is;
    // the first file stays in use.
    EXPECT_FALSE(Chat.CaptureString(TEXT("before")));
    ASSERT_TRUE(Chat.OpenTextCapture(FString()));
    EXPECT_FALSE(Chat.OpenTextCapture(TEXT("again")));
    EXPECT_TRUE(Chat.IsTextCapturing());
    // The percent signs must reach the file as typed and not be read as a format. The next two
    // lines do not belong to the chat window: system type 6 goes to the say list and chat type 14
    // to event 1600, so the expected text leaves them out.
    Chat.AddChatMessage(0, TEXT("Eve"), TEXT("%s%n 100%"), 0, 0, -1, 0);
    Chat.AddSystemMessage(TEXT("Say it"), 10, 6);
    Chat.AddChatMessage(5, TEXT("Max"), TEXT("gg"), 14, 0, -1, 0);
    Chat.AddSystemMessage(TEXT("Welcome"), 34, 1);
    EXPECT_TRUE(Chat.CloseTextCapture());
    EXPECT_FALSE(Chat.CloseTextCapture());
    EXPECT_FALSE(Chat.IsTextCapturing());

    const std::string Expected =
        FString::Printf(TEXT("[ Qv Text Capture] [ %02d/%02d %02d:%02d:%02d ]\r\n"), Month, Day, Hour, Min, Sec)
            .ToUtf8() +
        "Eve: %s%n 100%\r\nWelcome\r\n";
    EXPECT_EQ(ReadBytes("Logs/Bob_" + Stamp().ToUtf8() + ".log"), Expected);
    // The switches show as notices of the chat window; only the one that opens comes before the
    // file takes lines.
    const TArray<FString> Notices = {TEXT("TextCapture On"), TEXT("TextCapture Off")};
    TArray<FString> Shown;
    for (const FString& Line : Journal())
    {
        if (Line.InStr(TEXT("TextCapture")) >= 0)
            Shown.AddItem(Line.InStr(TEXT("On")) >= 0 ? Notices[0] : Notices[1]);
    }
    EXPECT_TEXT_EQ(Shown, Notices);
}

// A Korean system writes its code page 949; a character the code page lacks becomes "?".
TEST_F(ChatCaptureTest, LinesAreWrittenInTheSystemsCodePage)
{
    Win32Stub_SetAnsiCodePage(949);
    ASSERT_TRUE(Chat.OpenTextCapture(TEXT("ko")));
    Chat.AddSystemMessage(TEXT("\uC548\uB155 caf\u00E9 \u0E01"), 34, 1);
    EXPECT_TRUE(Chat.CloseTextCapture());
    const std::string Bytes = ReadBytes("Logs/ko.log");
    // The header ends at the first line break and is skipped. The first two characters take two
    // bytes each, and the two that are not in the code page give one "?" each.
    EXPECT_EQ(Bytes.substr(Bytes.find("\r\n") + 2), "\xBE\xC8\xB3\xE7 caf? ?\r\n");
}

TEST_F(ChatCaptureTest, AFileThatCannotBeWrittenLeavesCaptureOff)
{
    // The stream is a temporary and closes at the end of the statement, which leaves a file called
    // Logs where the folder would have to be made.
    std::ofstream("Logs") << "a file where the folder should be";
    EXPECT_FALSE(Chat.OpenTextCapture(TEXT("x")));
    EXPECT_FALSE(Chat.IsTextCapturing());
    EXPECT_FALSE(Chat.CloseTextCapture());
    // A failed opening gives no notice, so the chat window does not claim that capture is on.
    EXPECT_EQ(Journal().Num(), 0);
}
