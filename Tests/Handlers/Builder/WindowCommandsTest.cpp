// The builder commands of windows, web pages, chat and input: windows shown and hidden, the web
// browser's window and its operations, the page source file, events and requests by table, the
// settings files' round trip, the text console, the input method and the chat windows.
#include "ToolCommandTest.h"

#include "Imm.h"
#include "Journal.h"
#include "Chat/NCChatManager.h"
#include "Chat/WebBrowserOperations.h"
#include "Html/NCHtmlViewer.h"
#include "TextControls/NCEditBox.h"
#include "Tools/NConsoleManager.h"
#include "WinConsole.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// A browser control that notes what it is asked in the journal and answers scripts with Result.
class NCRecordingBrowserWnd : public NCWnd, public IWebBrowserOperations
{
    // Goes together with the IMPLEMENT_CLASS below, which has to stand outside the class at file
    // level.
    DECLARE_SCRIPT_CLASS(NCRecordingBrowserWnd, NCWnd)

public:
    void NavigateAsGet(const FString& URL) override { Note(TEXT("Navigate ") + URL); }
    // No script is run: the answer is whatever the test stored in Result, which is how the page
    // source tests supply their page.
    FString ExecuteJavaScriptWithResult(const FString& Script) override
    {
        Note(TEXT("Script ") + Script);
        return Result;
    }
    void ClearCookie() override { Note(TEXT("ClearCookie")); }
    // The answer is always empty, so a test can check only that the cookie was asked for, and with
    // which address and name.
    FString GetCookie(const FString& URL, const FString& Name) override
    {
        Note(FString::Printf(TEXT("Cookie %s %s"), *URL, *Name));
        return FString();
    }

    // Set it before running a "source" command. While it is empty, that command has no page to
    // save and creates no file.
    FString Result;
};

IMPLEMENT_CLASS(NCRecordingBrowserWnd, 0, TEXT("BuilderTests"))

namespace
{
// Binary mode keeps the bytes as they are on disk, without newline conversion. A file that can't
// be opened gives an empty vector, so comparing it with expected bytes fails instead of crashing.
std::vector<unsigned char> FileBytes(const std::filesystem::path& Path)
{
    std::ifstream File(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}
}

// Adds two records to the base fixture: the journal, where the recording browser notes its calls,
// and the input method stub's calls. Tests compare them whole, so leftovers from another test
// would break them.
class WindowCommandsTest : public ToolCommandTest
{
protected:
    void SetUp() override
    {
        ToolCommandTest::SetUp();
        // Emptied after the base set-up, so that nothing noted while it ran shows up in a test's
        // comparison.
        Journal().Empty();
        ImmStub_Reset();
    }
    void TearDown() override
    {
        Journal().Empty();
        ToolCommandTest::TearDown();
    }

    // The browser window, hidden, with its browser control.
    NCRecordingBrowserWnd* AddBrowser()
    {
        // Style 0 leaves the window hidden, which the Show test depends on: a window already shown
        // is not sent to a new address. Having no parent, it is also entered in the UI manager's
        // name map.
        NCWnd* Window = AddWnd(TEXT("webbrowserwnd"), 0);
        return AddWnd(TEXT("webbrowser"), NCWS_Shown, Window, new NCRecordingBrowserWnd);
    }
};

// "sw" is a toggle, so the same line first hides the window and then shows it. An unknown name, or
// none, changes nothing here but the line still counts as taken.
TEST_F(WindowCommandsTest, ShowWindowHidesAShownWindowAndShowsItAgain)
{
    NCWnd* Inventory = AddWnd(TEXT("InventoryWnd"));
    EXPECT_EQ(Run(TEXT("sw name=InventoryWnd")), 1);
    EXPECT_FALSE(Inventory->IsShowWindow(0));
    EXPECT_EQ(Run(TEXT("sw name=InventoryWnd")), 1);
    EXPECT_TRUE(Inventory->IsShowWindow(0));
    EXPECT_EQ(Run(TEXT("sw name=NoSuchWnd")), 1);
    EXPECT_EQ(Run(TEXT("sw")), 1);
}

TEST_F(WindowCommandsTest, TheBrowserWindowIsSizedAndShownOnceAndItsBrowserAsked)
{
    NCRecordingBrowserWnd* Browser = AddBrowser();
    // Looked up by name because AddBrowser returns only the control inside it.
    NCWnd* Window = XMLUIManager::GetObj()->GetWindowPtr(TEXT("webbrowserwnd"));
    ASSERT_NE(Window, nullptr);

    // Here x and y act as a size. For 100 by 100 the window becomes 150 by 150, and the browser in
    // it is 20 narrower and 60 lower, 130 by 90. AddWnd had made both 100 by 100, so all four
    // numbers come from the command.
    EXPECT_EQ(Run(TEXT("webbrowser Show x=100 y=100 url=http://one.test")), 1);
    EXPECT_TRUE(Window->IsShowWindow(0));
    EXPECT_EQ(Window->GetWindowRect().Width, 150.f);
    EXPECT_EQ(Window->GetWindowRect().Height, 150.f);
    EXPECT_EQ(Browser->GetWindowRect().Width, 130.f);
    EXPECT_EQ(Browser->GetWindowRect().Height, 90.f);
    // Already shown: no new address.
    EXPECT_EQ(Run(TEXT("webbrowser Show url=http://two.test")), 1);

    // A null Asked means that the line is taken without the browser being asked anything, as with
    // no address or one of blanks only. The cookie's name and the script are not in the lines; the
    // command supplies them.
    const struct
    {
        const TCHAR* Line;
        const TCHAR* Asked;
    } Cases[] = {
        {TEXT("webbrowser url=http://three.test"), TEXT("Navigate http://three.test")},
        {TEXT("webbrowser url=\"   \""), nullptr},
        {TEXT("webbrowser"), nullptr},
        {TEXT("webbrowser ClearCookie"), TEXT("ClearCookie")},
        {TEXT("webbrowser Cookie url=http://four.test"), TEXT("Cookie http://four.test test")},
        {TEXT("webbrowser JavaScript"), TEXT("Script getTest()")},
    };
    // The journal is compared whole at the end, so the missing two.test entry is what proves that
    // the second Show did not navigate.
    TArray<FString> Expected = {TEXT("Navigate http://one.test")};
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Run(Case.Line), 1) << Utf8(Case.Line);
        if (Case.Asked)
            Expected.AddItem(Case.Asked);
    }
    EXPECT_TEXT_EQ(Journal(), Expected);
}

TEST_F(WindowCommandsTest, ThePageSourceIsWrittenAsLittleEndianUTF16InTheClientsFolder)
{
    NCRecordingBrowserWnd* Browser = AddBrowser();
    Browser->Result = TEXT("<b>\u00E9\u4E2D</b>");
    // Without a path the source goes to webbrowser.html; "viewsource" does the same work and here
    // names its own file.
    EXPECT_EQ(Run(TEXT("webbrowser source")), 1);
    EXPECT_EQ(Run(TEXT("webbrowser viewsource path=page.htm")), 1);
    // First the byte order mark FF FE, then two bytes for each character with the low one first:
    // U+00E9 gives E9 00 and U+4E2D gives 2D 4E. Nothing follows the last character, neither a
    // newline nor a zero.
    const std::vector<unsigned char> Expected = {0xFF, 0xFE, '<', 0, 'b', 0, '>', 0, 0xE9, 0x00, 0x2D, 0x4E,
                                                 '<', 0, '/', 0, 'b', 0, '>', 0};
    EXPECT_EQ(FileBytes(TempFolder / "webbrowser.html"), Expected);
    EXPECT_EQ(FileBytes(TempFolder / "page.htm"), Expected);

    for (const TCHAR* Refused : {TEXT("webbrowser source path=../out.html"), TEXT("webbrowser source path=/tmp/out.html")})
        EXPECT_EQ(Run(Refused), 1) << Utf8(Refused);
    // One notice for each refused path. The two successful lines above are counted as well, so 2
    // also means that a written file is not announced.
    EXPECT_EQ(TakeNotices().Num(), 2);

    // An empty page leaves no file behind, not even one holding just the byte order mark.
    Browser->Result = FString();
    EXPECT_EQ(Run(TEXT("webbrowser source path=empty.html")), 1);
    EXPECT_FALSE(std::filesystem::exists(TempFolder / "empty.html"));
    EXPECT_FALSE(std::filesystem::exists(TempFolder.parent_path() / "out.html"));
}

// A name that reads as a file of the current folder but leads out of it through a link there (in
// any letter case, with either separator) writes nothing.
TEST_F(WindowCommandsTest, ThePageSourceIsNotWrittenThroughALinkOutOfTheClientsFolder)
{
    NCRecordingBrowserWnd* Browser = AddBrowser();
    Browser->Result = TEXT("<b>x</b>");
    // Joined as text, not with the path operator, so the folder lies beside TempFolder and not in
    // it.
    const std::filesystem::path Outside = TempFolder.string() + "-outside";
    std::filesystem::create_directories(Outside);
    std::filesystem::create_directory_symlink(Outside, TempFolder / "Interface");
    // The link's target does not exist. Writing through the link would create page.html in the
    // outside folder, which the emptiness check below would notice.
    std::filesystem::create_symlink(Outside / "page.html", TempFolder / "linked.html");
    std::filesystem::create_directories(TempFolder / "Pages");
    // In order: a file below the linked folder, the same in capitals with a backslash, a link that
    // is itself the file, and the linked folder's own name.
    for (const TCHAR* Refused :
         {TEXT("webbrowser source path=Interface/x.html"), TEXT("webbrowser source path=INTERFACE\\x.html"),
          TEXT("webbrowser source path=linked.html"), TEXT("webbrowser source path=Interface")})
        EXPECT_EQ(Run(Refused), 1) << Utf8(Refused);
    EXPECT_EQ(TakeNotices().Num(), 4);
    EXPECT_TRUE(std::filesystem::is_empty(Outside));
    // The counterpart: a real subfolder is allowed, and "pages" with a backslash finds the folder
    // "Pages". The refusals above are therefore due to the links and not to subfolders, letter
    // case or separators.
    EXPECT_EQ(Run(TEXT("webbrowser source path=pages\\inside.html")), 1);
    EXPECT_EQ(TakeNotices().Num(), 0);
    EXPECT_TRUE(std::filesystem::exists(TempFolder / "Pages" / "inside.html"));
    // This folder is outside TempFolder, so removing TempFolder would not take it along.
    std::filesystem::remove_all(Outside);
}

TEST_F(WindowCommandsTest, CommandsWithoutTheirWindowLetTheLineGoOn)
{
    // A return of 0 means that the command did not take the line, which is then free for later
    // stages. The other tests mostly expect 1, even for lines with bad arguments.
    EXPECT_EQ(Run(TEXT("webbrowser Show")), 0);
    EXPECT_EQ(Run(TEXT("DidovidEdir")), 0);
    EXPECT_EQ(Run(TEXT("autocom")), 0);
    EXPECT_EQ(Run(TEXT("html file=page.htm")), 0);
    AddWnd(TEXT("webbrowserwnd"), 0);
    // A window without its browser still shows, but nothing can be asked of the browser.
    EXPECT_EQ(Run(TEXT("webbrowser Show")), 1);
    EXPECT_EQ(Run(TEXT("webbrowser url=http://one.test")), 0);
}

TEST_F(WindowCommandsTest, AnHtmlFileMustStayInTheClientsFolder)
{
    NCWnd* Dialog = AddWnd(TEXT("NPCDialogWnd"), 0);
    NCHtmlViewer* Viewer = AddWnd(TEXT("HtmlViewer"), NCWS_Shown, Dialog, new NCHtmlViewer);
    // Pages are read from the "Html" folder beside the client's current folder.
    std::filesystem::create_directories(TempFolder / "System");
    std::filesystem::create_directories(TempFolder / "Html");
    // The working folder moves into System, so that Html becomes its sibling, where the command
    // looks for pages.
    std::filesystem::current_path(TempFolder / "System");
    // The unnamed stream is destroyed at the end of this statement, which closes the file; the
    // page is complete on disk before the command reads it.
    std::ofstream(TempFolder / "Html" / "page.htm") << "<html><body>Welcome</body></html>";

    // The result is 0 although the line has an effect: the dialog, added hidden, is now shown.
    EXPECT_EQ(Run(TEXT("html")), 0);
    EXPECT_TRUE(Dialog->IsShowWindow(0));
    // Three ways out of the folder: a step up, an absolute path, and a drive letter without a
    // slash, which Windows resolves against that drive's current folder. Each one shows a notice,
    // leaves the line untaken and loads nothing.
    for (const TCHAR* Refused : {TEXT("html file=..\\page.htm"), TEXT("html file=/etc/passwd"), TEXT("html file=C:page.htm")})
        EXPECT_EQ(Run(Refused), 0) << Utf8(Refused);
    EXPECT_EQ(TakeNotices().Num(), 3);
    EXPECT_FALSE(Viewer->IsLoaded());
    EXPECT_EQ(Run(TEXT("html file=page.htm")), 1);
    EXPECT_TRUE(Viewer->IsLoaded());
}

TEST_F(WindowCommandsTest, EventsAndRequestsOfTheWindowCommands)
{
    Recorder.Listen({10120, 5160});
    // Missing keys of InGameWeb still raise the event, with empty values. For openDecoNPCUI a
    // missing AgitID counts like 0: the line is taken but no request is sent.
    const struct
    {
        const TCHAR* Line;
        TArray<FString> Events;
        TArray<FString> Requests;
    } Cases[] = {
        {TEXT("InGameWeb Category=7 Message=hello"), {TEXT("10120 Category=|7| Message=|hello|")}, {}},
        {TEXT("InGameWeb"), {TEXT("10120 Category=|| Message=||")}, {}},
        {TEXT("Sheathe"), {TEXT("5160")}, {}},
        {TEXT("PCCafe"), {}, {TEXT("OnPCCafeRequestOpenWindowWithoutNPC")}},
        {TEXT("openDecoNPCUI AgitID=21"), {}, {TEXT("OnRequestOpenDecoNPCUI 21")}},
        {TEXT("openDecoNPCUI AgitID=0"), {}, {}},
        {TEXT("openDecoNPCUI"), {}, {}},
    };
    for (const auto& Case : Cases)
    {
        Recorder.Clear();
        Engine.GetNetworkHandler()->ClearRequests();
        EXPECT_EQ(Run(Case.Line), 1) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(Recorder.Lines(), Case.Events) << Utf8(Case.Line);
        EXPECT_TEXT_EQ(Requests(), Case.Requests) << Utf8(Case.Line);
    }
}

TEST_F(WindowCommandsTest, SettingsFilesAreSentOrTheirTestCopyPlayedAsTheServersAnswer)
{
    // This adds to the events already listened to: the usage notices below still arrive through
    // the fixture's chat event.
    Recorder.Listen({6210});
    // Both words are needed and both must be known: nothing given, an action alone, a file alone,
    // and an unknown file all end in the usage.
    for (const TCHAR* Usage : {TEXT("ini"), TEXT("ini send"), TEXT("ini w"), TEXT("ini r x")})
    {
        EXPECT_EQ(Run(Usage), 1) << Utf8(Usage);
        EXPECT_TEXT_EQ(TakeNotices(), Lines({TEXT("Usage: ///ini [s|r] [w|c|o]")})) << Utf8(Usage);
    }
    EXPECT_TEXT_EQ(Requests(), Lines({}));

    EXPECT_EQ(Run(TEXT("ini s w")), 1);
    const TArray<FString> Sent = Requests();
    ASSERT_EQ(Sent.Num(), 1);
    // Position 0 means that the request begins with this text; the rest of it is not compared.
    EXPECT_EQ(Sent[0].InStr(TEXT("CS_ClientINI")), 0);

    // No test file: nothing arrives.
    EXPECT_EQ(Run(TEXT("ini receive chatfilter")), 1);
    EXPECT_EQ(Recorder.Count(6210), 0);
    // Written only now, so the same request, spelled "r c" this time, goes from no event to
    // exactly one. The unnamed stream closes the file before the command looks for it.
    std::ofstream(TempFolder / "chAtFilteR_test.ini") << "[Filter]\nShout=0\n";
    EXPECT_EQ(Run(TEXT("ini r c")), 1);
    EXPECT_EQ(Recorder.Count(6210), 1);
    // Starts at the opposite of the file's 0, so the check can pass only if the value was really
    // read. It is asked of ChatFilter.ini: the test copy's content has arrived in the client's own
    // settings.
    INT Shout = 1;
    EXPECT_TRUE(GConfig->GetInt(TEXT("Filter"), TEXT("Shout"), Shout, TEXT("ChatFilter.ini")));
    EXPECT_EQ(Shout, 0);
}

TEST_F(WindowCommandsTest, TheTextConsolePrintsToTheLogUntilItIsShown)
{
    FLogCapture Log;
    EXPECT_EQ(Run(TEXT("console print hello")), 1);
    EXPECT_EQ(Run(TEXT("console print")), 1);
    EXPECT_TRUE(Log.Contains(TEXT("PrintConsole: hello")));
    EXPECT_TRUE(Log.Contains(TEXT("PrintConsole: ")));

    // Reset first, then record, and only then show the console: the writes compared below must all
    // come from this test's lines.
    ConsoleStub_Reset();
    ConsoleStub_Record();
    EXPECT_EQ(Run(TEXT("console show")), 1);
    Run(TEXT("console print shown"));
    Run(TEXT("console clear"));
    TArray<FString> Written;
    for (const FConsoleStubWrite& Write : ConsoleStub_Writes())
        Written.AddItem(Write.Text);
    // Once the console is shown, printed text is written to it. Clearing appears in the record as
    // a written newline.
    EXPECT_EQ(Written, TArray<FString>({TEXT("shown"), TEXT("\n")}));
    EXPECT_EQ(Run(TEXT("console hide")), 1);
    EXPECT_FALSE(NConsoleManager::GetObj()->IsOpen());
    ConsoleStub_Reset();
}

TEST_F(WindowCommandsTest, TheInputMethodsContextIsReadAndAssociated)
{
    // The value has to come back in the log as dwConversion = 9, which shows that the status was
    // read from the stub.
    ImmStub_SetConversionMode(9);
    FLogCapture Log;
    EXPECT_EQ(Run(TEXT("ime gc")), 1);
    EXPECT_EQ(Run(TEXT("ime ace true")), 1);
    EXPECT_EQ(Run(TEXT("ime ace")), 1);
    // The context that "gc" gets is released again after the status is read, as the Windows API
    // requires. "ace true" and a bare "ace" differ only in the flag, 0x10 against 0x0; neither
    // passes a context.
    EXPECT_TEXT_EQ(ImmStub_GetCalls(), Lines({TEXT("ImmGetContext"), TEXT("ImmGetConversionStatus"),
                                              TEXT("ImmReleaseContext"), TEXT("ImmAssociateContextEx none 0x10"),
                                              TEXT("ImmAssociateContextEx none 0x0")}));
    EXPECT_EQ(ImmStub_GetAssociatedContext(), nullptr);
    for (const TCHAR* Line : {TEXT("PrintConsole: ImmGetConversionStatus = true"), TEXT("PrintConsole: dwConversion = 9"),
                              TEXT("PrintConsole: dwSentence = 0"), TEXT("PrintConsole: AssociateContextEx : true"),
                              TEXT("PrintConsole: AssociateContextEx : false")})
        EXPECT_TRUE(Log.Contains(Line)) << Utf8(Line);
}

TEST_F(WindowCommandsTest, TheChatWindowsCommands)
{
    NCXMLChatManager* Chat = Console->GetChatManager();
    EXPECT_EQ(Run(TEXT("chat resize on")), 1);
    EXPECT_EQ(Chat->IsChatWndResizing(), 1);
    // Without on or off the command is taken but leaves the switch as it was; it does not toggle.
    EXPECT_EQ(Run(TEXT("chat resize")), 1);
    EXPECT_EQ(Chat->IsChatWndResizing(), 1);
    EXPECT_EQ(Run(TEXT("chat resize off")), 1);
    EXPECT_EQ(Chat->IsChatWndResizing(), 0);
    EXPECT_EQ(Run(TEXT("chat debug 2")), 1);
    EXPECT_EQ(Chat->GetDebugLevel(NCXMLChatManager::CLB_System), 2);
    EXPECT_EQ(Run(TEXT("chat ecfa")), 1);
    EXPECT_EQ(Run(TEXT("chat clear")), 1);
    // The chat commands work inside the client: none of the lines above may have sent a request.
    EXPECT_TEXT_EQ(Requests(), Lines({}));
}

TEST_F(WindowCommandsTest, TheUIEventLogAndTheAutoCompleteSwitch)
{
    // Each "uilog" flips the switch, so the same line gives On and then Off in the notices.
    EXPECT_EQ(Run(TEXT("uilog")), 1);
    EXPECT_EQ(GQvShowUIScriptDebugInfo, 1);
    EXPECT_EQ(XMLUIManager::GetObj()->IsViewEventMsg(), 1);
    EXPECT_EQ(Run(TEXT("uilog")), 1);
    EXPECT_EQ(XMLUIManager::GetObj()->IsViewEventMsg(), 0);
    EXPECT_TEXT_EQ(TakeNotices(),
                   Lines({TEXT("DBG : UI event log [On|ff00ff00]"), TEXT("DBG : UI event log [Off|ffff0000]")}));

    // "autocom" needs the edit box inside the chat window. Without them it returns 0, as the test
    // of missing windows shows; with them it toggles the box's setting from 0 to 1 and back.
    NCWnd* ChatWnd = AddWnd(TEXT("ChatWnd"));
    NCEditBox* EditBox = AddWnd(TEXT("ChatEditBox"), NCWS_Shown, ChatWnd, new NCEditBox(0, 0, 1, 0, 0, 0));
    EXPECT_EQ(Run(TEXT("autocom")), 1);
    EXPECT_EQ(EditBox->GetAutoComplete(), 1);
    EXPECT_EQ(Run(TEXT("autocom")), 1);
    EXPECT_EQ(EditBox->GetAutoComplete(), 0);
}
