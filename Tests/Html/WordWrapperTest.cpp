// The Thai word-wrap tool against a word-break server of the test's own on a free local port:
// markers at the line ends the server gives, the span repair, malformed replies, and the
// conversion of a folder without a server.
#include "HtmlTest.h"
#include "TempFolder.h"

#include "Console/NCServerSelectWnd.h"
#include "Controls/NCButton.h"
#include "Html/NCHtmlViewer.h"
#include "Html/QvWordWrapperWnd.h"
#include "Window/NCConsole.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace
{
// Answers each request with the next scripted reply: Count is the count it sends, Text the
// characters (fewer than Count for a reply that breaks off).
struct FScriptedReply
{
    INT Count;
    std::u16string Text;
};

class FWordBreakServer
{
public:
    explicit FWordBreakServer(std::vector<FScriptedReply> InReplies) : Replies(std::move(InReplies))
    {
        Listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in Address{};
        Address.sin_family = AF_INET;
        Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(Listener, reinterpret_cast<sockaddr*>(&Address), sizeof(Address));
        socklen_t Length = sizeof(Address);
        getsockname(Listener, reinterpret_cast<sockaddr*>(&Address), &Length);
        Port = ntohs(Address.sin_port);
        listen(Listener, 1);
        Worker = std::thread([this] { Serve(); });
    }
    ~FWordBreakServer()
    {
        shutdown(Listener, SHUT_RDWR);
        close(Listener);
        Worker.join();
    }

    INT Port = 0;
    // The widths and texts of the requests received.
    std::vector<std::pair<INT, std::u16string>> Requests;

private:
    static bool Read(int Socket, void* Buffer, size_t Size)
    {
        size_t Done = 0;
        while (Done < Size)
        {
            const ssize_t Count = recv(Socket, static_cast<char*>(Buffer) + Done, Size - Done, 0);
            if (Count <= 0)
                return false;
            Done += size_t(Count);
        }
        return true;
    }

    void Serve()
    {
        const int Client = accept(Listener, nullptr, nullptr);
        if (Client < 0)
            return;
        for (const FScriptedReply& Reply : Replies)
        {
            int32_t Header[2];
            if (!Read(Client, Header, sizeof(Header)))
                break;
            std::u16string Text(size_t(Header[1]), u'\0');
            if (!Read(Client, Text.data(), Text.size() * 2))
                break;
            Requests.emplace_back(Header[0], Text);
            std::string Bytes(reinterpret_cast<const char*>(&Reply.Count), 4);
            Bytes.append(reinterpret_cast<const char*>(Reply.Text.data()), Reply.Text.size() * 2);
            send(Client, Bytes.data(), Bytes.size(), MSG_NOSIGNAL);
        }
        close(Client);
    }

    int Listener = -1;
    std::vector<FScriptedReply> Replies;
    std::thread Worker;
};

FScriptedReply Reply(const std::u16string& Text)
{
    return FScriptedReply{INT(Text.size()), Text};
}

// The bytes of an ASCII text as UTF-16 without a byte-order mark, as the tool reads and writes pages.
std::string WideBytes(const std::string& Text)
{
    std::string Bytes;
    for (char Ch : Text)
        Bytes += std::string(1, Ch) + '\0';
    return Bytes;
}

void WriteWidePage(const FString& Path, const std::string& Text)
{
    std::ofstream(Path.ToUtf8(), std::ios::binary) << WideBytes(Text);
}

std::string ReadPage(const FString& Path)
{
    std::ifstream Written(Path.ToUtf8(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(Written)), std::istreambuf_iterator<char>());
}

// The process's current folder for a scope.
class FScopedCurrentFolder
{
public:
    explicit FScopedCurrentFolder(const std::filesystem::path& Folder) : Previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(Folder);
    }
    ~FScopedCurrentFolder() { std::filesystem::current_path(Previous); }

private:
    std::filesystem::path Previous;
};

class FWordWrapperTest : public FHtmlTest
{
protected:
    void TearDown() override
    {
        delete Tool;
        FHtmlTest::TearDown();
    }
    QvWordWrapperWnd* Tool = new QvWordWrapperWnd;
};
}

TEST_F(FWordWrapperTest, MarkersLandAfterEachLineTheServerEndsEvenAcrossFontTags)
{
    FWordBreakServer Server({Reply(u"abcdef<br1>ghi jkl<br1>mno"), Reply(u"x<br1>yz")});
    ASSERT_TRUE(Tool->Connect(Server.Port));
    Tool->SetDocument(TEXT("<html>abc<font color=1>def</font>ghi jkl mno</html>"));
    Tool->RequestWordBreak(TEXT("abcdefghi jklmno"), 200);
    EXPECT_TEXT_EQ(Tool->GetDocument(), TEXT("<html>abc<font color=1>def<br1></font>ghi jkl<br1> mno</html>"));
    Tool->RequestWordBreak(TEXT("xyz"), 100);
    EXPECT_TEXT_EQ(Tool->GetDocument(), TEXT("<html>abc<font color=1>def<br1></font>ghi jkl<br1> mno</html>"))
        << "a line of one character is never found";
    ASSERT_EQ(Server.Requests.size(), 2u);
    EXPECT_EQ(Server.Requests[0].first, 200);
    EXPECT_EQ(Server.Requests[0].second, u"abcdefghi jklmno");

    Tool->RepairSpans();
    EXPECT_TEXT_EQ(Tool->GetDocument(),
                   TEXT("<html>abc<font color=1>def</font><br1><font color=1></font>ghi jkl<br1> mno</html>"));
}

TEST_F(FWordWrapperTest, AFontSpanWithTwoBreaksBecomesThreeSpans)
{
    Tool->SetDocument(TEXT("<font color=2>aa<br1>bb<br1>cc</font> <a action=x>d<br1>e</a>"));
    Tool->RepairSpans();
    EXPECT_TEXT_EQ(Tool->GetDocument(), TEXT("<font color=2>aa</font><br1><font color=2>bb</font><br1><font color=2>cc"
                                             "</font> <a action=x>d</a><br1><a action=x>e</a>"));
}

// Only markers after the opening tag are repaired, at most one a pass for the twenty passes: an
// opening tag that holds a marker itself brings no new work with each copy of it.
TEST_F(FWordWrapperTest, TheRepairEndsWhateverTheSpansHold)
{
    const struct
    {
        const TCHAR* Page;
        const TCHAR* Repaired;
    } Cases[] = {
        {TEXT("<font <br1></font>"), TEXT("<font <br1></font>")},
        {TEXT("<a <br1></a>"), TEXT("<a <br1></a>")},
        {TEXT("<font <br1>x<br1>y</font>"), TEXT("<font <br1>x</font><br1><font <br1>y</font>")},
        {TEXT("<font x</font><br1>>"), TEXT("<font x</font><br1>>")},
    };
    for (const auto& Case : Cases)
    {
        Tool->SetDocument(Case.Page);
        Tool->RepairSpans();
        EXPECT_TEXT_EQ(Tool->GetDocument(), Case.Repaired) << Utf8(Case.Page);
    }

    FString Many = TEXT("<font c>");
    FString Repaired = TEXT("<font c>");
    for (INT Line = 0; Line < 25; ++Line)
    {
        Many += TEXT("w<br1>");
        Repaired += Line < QvWordWrapperWnd::RepairPasses ? TEXT("w</font><br1><font c>") : TEXT("w<br1>");
    }
    Tool->SetDocument(Many + TEXT("</font>"));
    Tool->RepairSpans();
    EXPECT_TEXT_EQ(Tool->GetDocument(), Repaired + TEXT("</font>"));
}

TEST_F(FWordWrapperTest, AMalformedOrBrokenReplyGivesNoMarkersAndClosesTheConnection)
{
    for (const FScriptedReply& Bad : {FScriptedReply{5000, u"ab<br1>cd"}, FScriptedReply{-1, u""},
                                      FScriptedReply{20, u"ab<br1>cd"}})
    {
        FWordBreakServer Server({Bad});
        ASSERT_TRUE(Tool->Connect(Server.Port));
        Tool->SetDocument(TEXT("abcd"));
        Tool->RequestWordBreak(TEXT("abcd"), 50);
        EXPECT_TEXT_EQ(Tool->GetDocument(), TEXT("abcd")) << Bad.Count;
        EXPECT_FALSE(Tool->IsConnected()) << Bad.Count;
    }
}

TEST_F(FWordWrapperTest, WithoutAServerTheConvertedFilesAreTheInputWithDoubleSpacesReduced)
{
    FTempFolder Folder;
    WriteWidePage(Folder.File("In/page.htm"), "<html>a    b  c</html>");
    Folder.File("Out/x");
    EXPECT_FALSE(Tool->IsConnected());
    EXPECT_EQ(Tool->Convert(Folder.Get() + TEXT("/In"), Folder.Get() + TEXT("/Out"), QvWordWrapperWnd::PAGE_Help), 1);
    EXPECT_EQ(Tool->GetConvertedCount(), 1);
    EXPECT_EQ(ReadPage(Folder.File("Out/page.htm")), WideBytes("<html>a b c</html>"));
}

// The folders are found through the host's file manager, in any letter case; a link in the output
// folder is replaced by the page, and the file it pointed to stays as it was; a folder among the
// pages is passed over.
TEST_F(FWordWrapperTest, FoldersAreFoundInAnyLetterCaseAndALinkInTheOutputIsReplaced)
{
    FTempFolder Folder;
    WriteWidePage(Folder.File("Input/page.htm"), "<html>a  b</html>");
    Folder.File("Input/Folder/x");
    WriteWidePage(Folder.File("Kept.htm"), "kept");
    const std::filesystem::path Linked = Folder.GetPath() / "Output" / "page.htm";
    std::filesystem::create_directories(Linked.parent_path());
    std::filesystem::create_symlink(Folder.GetPath() / "Kept.htm", Linked);
    EXPECT_EQ(Tool->Convert(Folder.Get() + TEXT("\\INPUT"), Folder.Get() + TEXT("\\output"), QvWordWrapperWnd::PAGE_Help), 1);
    EXPECT_FALSE(std::filesystem::is_symlink(Linked));
    EXPECT_FALSE(std::filesystem::exists(Folder.GetPath() / "Output" / "Folder")) << "a folder is no page";
    EXPECT_EQ(ReadPage(Folder.File("Output/page.htm")), WideBytes("<html>a b</html>"));
    EXPECT_EQ(ReadPage(Folder.File("Kept.htm")), WideBytes("kept"));
}

// A console started in the Thai word-wrap mode, which makes its tool window.
class FThaiLayoutTest : public FHtmlTest
{
protected:
    void SetHostGlobals() override { GQvThaiHtmlMode = 1; }
};

TEST_F(FThaiLayoutTest, TheLayoutSendsEachRunOfTextWithTheFrameWidth)
{
    QvWordWrapperWnd* Tool = Console->GetWordWrapperWnd();
    ASSERT_NE(Tool, nullptr);
    FWordBreakServer Server({Reply(u"Hello the<br1>world"), Reply(u"x")});
    ASSERT_TRUE(Tool->Connect(Server.Port));
    const TCHAR* const Page = TEXT("<html>Hello the world<br>x</html>");
    Tool->SetDocument(Page);
    Layout(Page);
    Tool->Disconnect();
    ASSERT_EQ(Server.Requests.size(), 2u);
    EXPECT_EQ(Server.Requests[0].first, 300);
    EXPECT_EQ(Server.Requests[0].second, u"Hello the world");
    EXPECT_TEXT_EQ(Tool->GetDocument(), TEXT("<html>Hello the<br1> world<br>x</html>"));
}

// The tool searches forward through the page source: a run of text before a table goes out
// before the table's cells send theirs, so every line of the page is found.
TEST_F(FThaiLayoutTest, RunsGoOutInPageOrderAroundATable)
{
    QvWordWrapperWnd* Tool = Console->GetWordWrapperWnd();
    ASSERT_NE(Tool, nullptr);
    FWordBreakServer Server({Reply(u"aa<br1>bb"), Reply(u"cc<br1>dd"), Reply(u"ee<br1>ff")});
    ASSERT_TRUE(Tool->Connect(Server.Port));
    const TCHAR* const Page = TEXT("<html>aa bb<table><tr><td>cc dd</td></tr></table>ee ff</html>");
    Tool->SetDocument(Page);
    Layout(Page);
    Tool->Disconnect();
    ASSERT_EQ(Server.Requests.size(), 3u);
    EXPECT_EQ(Server.Requests[0].second, u"aa bb");
    EXPECT_EQ(Server.Requests[1].second, u"cc dd");
    EXPECT_EQ(Server.Requests[2].second, u"ee ff");
    EXPECT_TEXT_EQ(Tool->GetDocument(),
                   TEXT("<html>aa<br1> bb<table><tr><td>cc<br1> dd</td></tr></table>ee<br1> ff</html>"));
}

// A server information page is shown in the root window's server information window, whose viewer
// lays it out: its lines come back marked in the converted file.
TEST_F(FThaiLayoutTest, AServerInformationPageIsLaidOutInTheServerInformationWindow)
{
    QvWordWrapperWnd* Tool = Console->GetWordWrapperWnd();
    ASSERT_NE(Tool, nullptr);
    auto* Info = Cast<NCServerInfoWnd>(Console->GetConsole()->GetNativeWindows().ServerInfoWnd);
    ASSERT_NE(Info, nullptr);
    ASSERT_NE(Info->GetViewer(), nullptr);
    EXPECT_FALSE(Info->GetViewer()->IsLoaded());
    FTempFolder Folder;
    WriteWidePage(Folder.File("In/info.htm"), "<html>Hello the world</html>");
    Folder.File("Out/x");
    FWordBreakServer Server({Reply(u"Hello the<br1>world")});
    ASSERT_TRUE(Tool->Connect(Server.Port));
    EXPECT_EQ(Tool->Convert(Folder.Get() + TEXT("/In"), Folder.Get() + TEXT("/Out"), QvWordWrapperWnd::PAGE_ServerInfo),
              1);
    Tool->Disconnect();
    EXPECT_TRUE(Info->GetViewer()->IsLoaded());
    ASSERT_EQ(Server.Requests.size(), 1u);
    EXPECT_EQ(Server.Requests[0].second, u"Hello the world");
    EXPECT_EQ(ReadPage(Folder.File("Out/info.htm")), WideBytes("<html>Hello the<br1> world</html>"));
}

// The Generate button converts the pages of the input folder beside the game's current folder into
// the output folder there, whatever the letter case of their names on disk.
TEST_F(FThaiLayoutTest, GenerateConvertsThePagesOfTheFolderBesideTheCurrentOne)
{
    QvWordWrapperWnd* Tool = Console->GetWordWrapperWnd();
    ASSERT_NE(Tool, nullptr);
    auto* Generate = Cast<NCButton>(Tool->GetChildWindowWithClassName(TEXT("Button"), 0));
    ASSERT_NE(Generate, nullptr);
    FTempFolder Folder;
    WriteWidePage(Folder.File("input_thai_html/one.htm"), "<html>x  y</html>");
    Folder.File("Output_Thai_Html/x");
    Folder.File("System/x");
    {
        const FScopedCurrentFolder Current(Folder.GetPath() / "System");
        Generate->OnClickButton();
    }
    EXPECT_EQ(Tool->GetConvertedCount(), 1);
    EXPECT_EQ(ReadPage(Folder.File("Output_Thai_Html/one.htm")), WideBytes("<html>x y</html>"));
}
